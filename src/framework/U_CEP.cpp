#include "framework/U_CEP.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/db/Query.h"
#include "platform/secret/SecretStore.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

QString CepComTraco(const QString& cep) {
    if (cep.size() < 6) return cep;
    return cep.left(5) + u'-' + cep.mid(5);
}

TF_CEP::TF_CEP(QWidget* parent) : TF_Global_Form5(parent), DS(&CDS) {
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(tr("Pesquisa CEP"));
    resize(700, 440);

    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    B_Localizar = addToolButton(QStringLiteral("B_Localizar"), tr("&Localizar"), QString());

    edtEnd = campoMaiusculo(QStringLiteral("edtEnd"));
    edtBairro = campoMaiusculo(QStringLiteral("edtBairro"));
    edtMunic = campoMaiusculo(QStringLiteral("edtMunic"));
    edtUf = campoMaiusculo(QStringLiteral("edtUf"));
    edtUf->setMaxLength(2);
    spnLimite = new QSpinBox(ClientArea);
    spnLimite->setObjectName(QStringLiteral("spnLimite"));
    spnLimite->setRange(1, 9999);
    spnLimite->setValue(30);

    CDS.setName(QStringLiteral("CDS"));
    CDS.addField(QStringLiteral("Cep"), db::FieldType::String, 9);
    CDS.addField(QStringLiteral("Endereco"), db::FieldType::String, 200);
    CDS.addField(QStringLiteral("Bairro"), db::FieldType::String, 100);
    CDS.addField(QStringLiteral("Municipio"), db::FieldType::String, 100);
    CDS.addField(QStringLiteral("Uf"), db::FieldType::String, 2);
    CDS.open();

    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS);
    DBGrid1->addColumn(QStringLiteral("Cep"), tr("CEP"), 80);
    DBGrid1->addColumn(QStringLiteral("Endereco"), tr("Endereco"), 230);
    DBGrid1->addColumn(QStringLiteral("Bairro"), tr("Bairro"), 130);
    DBGrid1->addColumn(QStringLiteral("Municipio"), tr("Municipio"), 130);
    DBGrid1->addColumn(QStringLiteral("Uf"), tr("UF"), 30);
    DBGrid1->setReadOnly(true);

    auto* campos = new QGridLayout;
    const struct {
        const char* rotulo;
        QLineEdit* campo;
    } linhas[] = {{QT_TR_NOOP("Endereço"), edtEnd}, {QT_TR_NOOP("Bairro"), edtBairro},
                  {QT_TR_NOOP("Município"), edtMunic}, {QT_TR_NOOP("UF"), edtUf}};
    int linha = 0;
    for (const auto& l : linhas) {
        auto* rotulo = new QLabel(tr(l.rotulo), ClientArea);
        rotulo->setBuddy(l.campo);
        campos->addWidget(rotulo, linha, 0);
        campos->addWidget(l.campo, linha++, 1);
    }
    auto* limite = new QHBoxLayout;
    limite->addWidget(new QLabel(tr("Limitar ao máximo"), ClientArea));
    limite->addWidget(spnLimite);
    limite->addWidget(new QLabel(tr("Resultados"), ClientArea));
    limite->addStretch();
    campos->addLayout(limite, linha, 1);
    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->addLayout(campos);
    coluna->addWidget(DBGrid1, 1);

    OK1 = new QAction(this);
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = new QAction(this);
    Cancela1->setShortcut(Qt::Key_Escape);
    Localizar1 = new QAction(this);
    Localizar1->setShortcut(Qt::Key_F3);
    for (QAction* a : {OK1, Cancela1, Localizar1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(OK1, &QAction::triggered, B_OK, &QPushButton::click);
    connect(Cancela1, &QAction::triggered, B_Cancela, &QPushButton::click);
    connect(Localizar1, &QAction::triggered, B_Localizar, &QPushButton::click);
    connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(B_Localizar, &QPushButton::clicked, this, guard([this] { B_LocalizaClick(); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, B_OK, &QPushButton::click);
}

QLineEdit* TF_CEP::campoMaiusculo(const QString& objectName) {
    auto* campo = new QLineEdit(ClientArea);
    campo->setObjectName(objectName);
    connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& texto) {
        const int cursor = campo->cursorPosition();
        campo->setText(texto.toUpper());
        campo->setCursorPosition(cursor);
    });
    return campo;
}

void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

QString TF_CEP::hashAutenticacao() {
    return secret::SecretStore::configured().open(ValorConfiguracao(QStringLiteral("ws_cep_hash_aut")).toString(),
                                                  QStringLiteral("zorve.config_zorve.ws_cep_hash_aut"));
}

int TF_CEP::Consulta(const QString& pCEP) {
    Inicializa();
    try {
        // The callers give 00000-000; a code in another form is sent as it is.
        QString cep = pCEP;
        if (cep.size() > 5 && cep[5] == u'-') cep.remove(5, 1);
        const CepStructArray ceps = GetITRVCep()->ConsultaCep(hashAutenticacao(), cep, QString());
        if (ceps.empty()) return -1;
        const CepStruct& c = ceps.front();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = CepComTraco(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        SincronizaTabelas();
        return 0;
    } catch (const std::exception&) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas() {
    db::Query Q_Cidade(Data_Base(), {QStringLiteral("SELECT id_cidade FROM zorve_fin.cidade"),
                                     QStringLiteral(" WHERE uf = :uf AND descricao = :descricao")});
    Q_Cidade.paramByName(QStringLiteral("uf")).setAsString(Dados.UF);
    Q_Cidade.paramByName(QStringLiteral("descricao")).setAsString(Dados.Municipio);
    Q_Cidade.open();
    if (!Q_Cidade.isEmpty()) {
        Dados.IDCidade = Q_Cidade.fieldByName(QStringLiteral("id_cidade")).asFloat();
    } else {
        bool numero = false;
        const qint64 ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&numero);
        if (!numero) throw std::runtime_error("código de município inválido: " + Dados.CodigoMunicipio.toStdString());
        Dados.IDCidade = ProximoSequencial(QStringLiteral("ZORVE_FIN.SQ_CIDADE"));
        db::Query insere(Data_Base(), {QStringLiteral("INSERT INTO zorve_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"),
                                       QStringLiteral("VALUES (:id_cidade, :id_cidade, :descricao, :uf, :ibge)")});
        insere.paramByName(QStringLiteral("id_cidade")).setAsFloat(Dados.IDCidade);
        insere.paramByName(QStringLiteral("descricao")).setAsString(Dados.Municipio);
        insere.paramByName(QStringLiteral("uf")).setAsString(Dados.UF);
        insere.paramByName(QStringLiteral("ibge")).setAsInteger(ibge);
        insere.execSql();
    }

    db::Query Q_CEP(Data_Base(), {QStringLiteral("SELECT cep FROM zorve_fin.cep WHERE cep = :cep")});
    Q_CEP.paramByName(QStringLiteral("cep")).setAsString(Dados.CEP);
    Q_CEP.open();
    if (!Q_CEP.isEmpty()) return;
    db::Query insere(Data_Base(), {QStringLiteral("INSERT INTO zorve_fin.cep (cep, logradouro, codigo_cidade, bairro)"),
                                   QStringLiteral("VALUES (:cep, :logradouro, :codigo_cidade, :bairro)")});
    insere.paramByName(QStringLiteral("cep")).setAsString(Dados.CEP);
    insere.paramByName(QStringLiteral("logradouro")).setAsString(Dados.Endereco);
    insere.paramByName(QStringLiteral("codigo_cidade")).setAsFloat(Dados.IDCidade);
    insere.paramByName(QStringLiteral("bairro")).setAsString(Dados.Bairro);
    insere.execSql();
}

int TF_CEP::Pesquisa() {
    if (exec() != QDialog::Accepted) return -2;
    const QString cep = CDS.isEmpty() ? QString() : CDS.fieldByName(QStringLiteral("Cep")).asString();
    return Consulta(cep);
}

void TF_CEP::B_LocalizaClick() {
    const CepStructArray ceps = GetITRVCep()->ConsultaEndereco(hashAutenticacao(), edtEnd->text(), edtBairro->text(),
                                                               edtMunic->text(), edtUf->text(), spnLimite->value(), QString());
    preencheResultado(ceps);
    DBGrid1->setFocus();
}

void TF_CEP::preencheResultado(const CepStructArray& ceps) {
    CDS.emptyTable();
    for (const CepStruct& c : ceps) {
        CDS.append();
        CDS.fieldByName(QStringLiteral("Cep")).setAsString(CepComTraco(c.cep));
        CDS.fieldByName(QStringLiteral("Endereco")).setAsString(c.endereco);
        CDS.fieldByName(QStringLiteral("Bairro")).setAsString(c.bairro);
        CDS.fieldByName(QStringLiteral("Municipio")).setAsString(c.nome_munic);
        CDS.fieldByName(QStringLiteral("Uf")).setAsString(c.uf);
        CDS.post();
    }
    CDS.commitUpdates();
    CDS.first();
}
