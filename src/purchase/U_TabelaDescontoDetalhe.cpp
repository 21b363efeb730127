/*
 * Edits one row of MainTable: four keys, with a code field, a search button and a description
 * apiece, plus a discount percentage. Typing and searching meet in the key's exit handler: leaving
 * the field runs it, and Pesquisado writes a chosen code and then calls it directly. The handler
 * looks the code up and fills the description through Campo; an unknown code is cleared and the
 * handler throws Abort. The keys are enabled only while the row is being inserted, and the
 * classification search needs a species first.
 */
#include "purchase/U_TabelaDescontoDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_TabelaDescontoDetalhe"));
    setWindowTitle(tr("Tabela Desconto Detalhe"));
    setMinimumWidth(560);
    auto* grade = new QGridLayout(ClientArea);
    grade->addWidget(new QLabel(tr("Empresa"), ClientArea), 0, 0);
    txtEmpresa = new DBText(ClientArea);
    txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    txtEmpresa->bind(&DataSource1, QStringLiteral("DESC_EMPRESA"));
    grade->addWidget(txtEmpresa, 0, 1, 1, 3);
    // The first three members are references to the class's own pointers, so assigning through
    // them in the loop below sets edtEspecie, btnEspecie and so on. The pointers hold nothing
    // usable until then.
    struct Chave {
        DBEdit*& edit;
        QPushButton*& botao;
        DBText*& texto;
        const char* nome;
        const char* titulo;
        const char* campo;
        const char* descricao;
        void (TF_TabelaDescontoDetalhe::*saida)();
        void (TF_TabelaDescontoDetalhe::*pesquisa)();
    };
    // The order here is the order on screen: rows 1 to 4 of the grid, under the company on row 0.
    // Species comes before classification because the classification search depends on it.
    const Chave chaves[] = {
        {edtEspecie, btnEspecie, txtEspecie, "Especie", QT_TR_NOOP("Espécie"), "ID_ESPECIE_GADO", "DESC_ESPECIE_GADO",
         &TF_TabelaDescontoDetalhe::edtEspecieExit, &TF_TabelaDescontoDetalhe::btnEspecieClick},
        {edtClassificacao, btnClassificacao, txtClassificacao, "Classificacao", QT_TR_NOOP("Classificação"),
         "ID_CLASSIFICACAO_PESAGEM", "DESC_CLASSIFICACAO_PESAGEM", &TF_TabelaDescontoDetalhe::edtClassificacaoExit,
         &TF_TabelaDescontoDetalhe::btnClassificacaoClick},
        {edtTipificacao, btnTipificacao, txtTipificacao, "Tipificacao", QT_TR_NOOP("Tipificação"), "ID_TIPIFICACAO_GADO",
         "DESC_TIPIFICACAO_GADO", &TF_TabelaDescontoDetalhe::edtTipificacaoExit, &TF_TabelaDescontoDetalhe::btnTipificacaoClick},
        {edtQualidade, btnQualidade, txtQualidade, "Qualidade", QT_TR_NOOP("Qualidade"), "ID_QUALIDADE_CARCACA",
         "DESC_QUALIDADE_CARCACA", &TF_TabelaDescontoDetalhe::edtQualidadeExit, &TF_TabelaDescontoDetalhe::btnQualidadeClick},
    };
    int linha = 1;
    for (const Chave& c : chaves) {
        grade->addWidget(new QLabel(tr(c.titulo), ClientArea), linha, 0);
        c.edit = new DBEdit(ClientArea);
        c.edit->setObjectName(QStringLiteral("edt") + QLatin1String(c.nome));
        c.edit->bind(&DataSource1, QLatin1String(c.campo));
        c.botao = new QPushButton(QStringLiteral("..."), ClientArea);
        c.botao->setObjectName(QStringLiteral("btn") + QLatin1String(c.nome));
        c.botao->setFixedWidth(26);
        c.edit->setLookupButton(c.botao);
        c.texto = new DBText(ClientArea);
        c.texto->setObjectName(QStringLiteral("txt") + QLatin1String(c.nome));
        c.texto->bind(&DataSource1, QLatin1String(c.descricao));
        grade->addWidget(c.edit, linha, 1);
        grade->addWidget(c.botao, linha, 2);
        grade->addWidget(c.texto, linha, 3);
        // The handlers run long after this loop and its array are gone, so the lambdas copy the
        // two method pointers instead of capturing c.
        const auto saida = c.saida;
        const auto pesquisa = c.pesquisa;
        c.edit->onExit = [this, saida] { (this->*saida)(); };
        // The search handler can end in an exit handler that throws Abort, so the exception comes
        // out through this slot, inside guard.
        connect(c.botao, &QPushButton::clicked, this, guard([this, pesquisa] { (this->*pesquisa)(); }));
        ++linha;
    }
    // After the four keys linha is 5, so the percentage takes the row below them.
    grade->addWidget(new QLabel(tr("% Desconto"), ClientArea), linha, 0);
    edtDesconto = new DBEdit(ClientArea);
    edtDesconto->setObjectName(QStringLiteral("edtDesconto"));
    edtDesconto->bind(&DataSource1, QStringLiteral("PERCENTUAL_DESCONTO"));
    grade->addWidget(edtDesconto, linha, 1);
    grade->setColumnStretch(3, 1);
}

// MainTable must already be set when the window is shown, since it is dereferenced here. The
// company is read once per showing, and btnClassificacaoClick uses that stored value.
void TF_TabelaDescontoDetalhe::FormShow() {
    DataSource1.setDataset(MainTable);
    TF_DetailGrid5::FormShow();
    vCodigoEmpresa = static_cast<int>(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger());
    HabilitaCamposChave(MainTable->state() == db::Dataset::State::Insert);
}

// The base handler goes first because the test looks at the state it leaves: if no insert follows,
// the keys stay locked.
void TF_TabelaDescontoDetalhe::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
    HabilitaCamposChave(MainTable->state() == db::Dataset::State::Insert);
}

// Enabling comes before focusing because a disabled widget can't take the focus. On an insert the
// cursor starts in the species; otherwise it goes to the percentage, the one edit left open.
void TF_TabelaDescontoDetalhe::HabilitaCamposChave(bool habilita) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtEspecie, edtClassificacao, edtTipificacao, edtQualidade, btnEspecie,
                                                      btnClassificacao, btnTipificacao, btnQualidade})
        w->setEnabled(habilita);
    (habilita ? edtEspecie : edtDesconto)->setFocus();
}

// Puts the row into edit mode before the first write and leaves a row already being edited as it
// is, so callers needn't check the state.
void TF_TabelaDescontoDetalhe::Campo(const char* nome, const QVariant& valor) {
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QLatin1String(nome)).setValue(valor);
}

void TF_TabelaDescontoDetalhe::Pesquisado(DBEdit* edit, const QVariant& codigo) {
    // A null or invalid code means nothing was chosen: the row keeps its values and isn't put into
    // edit mode.
    if (codigo.isNull() || !codigo.isValid()) return;
    // The field is written before the exit handler is called because the handler reads the code
    // back from the edit's text. The temporary Latin-1 bytes live until the call ends, so the
    // pointer stays valid.
    Campo(edit->link().fieldName().toLatin1().constData(), codigo);
    edit->setFocus();
    edit->onExit();
}

void TF_TabelaDescontoDetalhe::DescricaoDoCodigo(DBEdit* edit, const char* tabela, const char* chave, const char* descricao) {
    const QString codigo = edit->text().trimmed();
    // An empty code returns before the lookup and writes no field, so an unfilled key doesn't hold
    // the user in it.
    if (codigo.isEmpty()) return;
    const QVariant texto = PesquisaValor(QLatin1String(tabela), QStringLiteral("DESCRICAO"), QLatin1String(chave), codigo);
    // The description is written even when the result is null, so an unknown code doesn't leave
    // the previous code's description behind. A record whose DESCRICAO is null is treated like an
    // unknown code.
    Campo(descricao, texto);
    if (!texto.isNull()) return;
    Campo(edit->link().fieldName().toLatin1().constData(), QVariant());
    edit->setFocus();
    // Abort unwinds the caller, so nothing that would follow the exit runs after the code has been
    // cleared.
    throw Abort();
}

void TF_TabelaDescontoDetalhe::edtEspecieExit() {
    DescricaoDoCodigo(edtEspecie, "ZORVE_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO", "DESC_ESPECIE_GADO");
}

void TF_TabelaDescontoDetalhe::edtTipificacaoExit() {
    DescricaoDoCodigo(edtTipificacao, "ZORVE_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO", "DESC_TIPIFICACAO_GADO");
}

// In a row being inserted "0" stands for every quality.
void TF_TabelaDescontoDetalhe::edtQualidadeExit() {
    // A typed 0 skips the lookup: the code field keeps its value and only the description is set.
    // In other states 0 is looked up like the rest of the codes.
    if (MainTable->state() == db::Dataset::State::Insert && edtQualidade->text().trimmed() == QLatin1String("0")) {
        Campo("DESC_QUALIDADE_CARCACA", tr("< Todas >"));
        return;
    }
    DescricaoDoCodigo(edtQualidade, "ZORVE_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA", "DESC_QUALIDADE_CARCACA");
}

// Has its own query instead of DescricaoDoCodigo because the classification also brings its weight
// range into the row.
void TF_TabelaDescontoDetalhe::edtClassificacaoExit() {
    const QString codigo = edtClassificacao->text().trimmed();
    if (codigo.isEmpty()) return;
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT DESCRICAO, PESO_INICIAL, PESO_FINAL FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM"),
                 QStringLiteral(" WHERE ID_CLASSIFICACAO_PESAGEM = CAST(:ID AS NUMERIC)")});
    // The code is bound as text and cast by the statement, so text that isn't a number makes the
    // statement fail instead of returning no row.
    q.paramByName(QStringLiteral("ID")).setAsString(codigo);
    q.open();
    const bool achou = !q.isEmpty();
    // With no match all three values become null, so the weights of an earlier classification
    // can't stay beside a cleared code.
    Campo("DESC_CLASSIFICACAO_PESAGEM", achou ? q.fieldByName(QStringLiteral("DESCRICAO")).value() : QVariant());
    Campo("PESO_INICIAL", achou ? q.fieldByName(QStringLiteral("PESO_INICIAL")).value() : QVariant());
    Campo("PESO_FINAL", achou ? q.fieldByName(QStringLiteral("PESO_FINAL")).value() : QVariant());
    if (achou) return;
    Campo("ID_CLASSIFICACAO_PESAGEM", QVariant());
    edtClassificacao->setFocus();
    throw Abort();
}

void TF_TabelaDescontoDetalhe::btnEspecieClick() {
    Pesquisado(edtEspecie, F_PesquisaGlobal5->Open(QStringLiteral("SELECT ID_ESPECIE_GADO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                                  "FROM ZORVE_PEC.ESPECIE_GADO ORDER BY DESCRICAO"),
                                                   1, 2, 3, pgWordSearch));
}

void TF_TabelaDescontoDetalhe::btnClassificacaoClick() {
    // The query below filters by species, so without one the dialog isn't opened and the focus
    // moves to the field to fill.
    if (edtEspecie->text().trimmed().isEmpty()) {
        Dialogs::warning(tr("É necessário informar a Espécie Gado!"));
        edtEspecie->setFocus();
        return;
    }
    Pesquisado(edtClassificacao,
               F_PesquisaGlobal5->Open(
                   QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM AS \"Código\", DESCRICAO AS \"Descrição\", PESO_INICIAL AS "
                                  "\"Peso Inicial\", PESO_FINAL AS \"Peso Final\" FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM "
                                  "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ID_ESPECIE_GADO = CAST(:ID_ESPECIE_GADO AS NUMERIC) "
                                  "ORDER BY DESCRICAO"),
                   {{QStringLiteral("CODIGO_EMPRESA"), vCodigoEmpresa}, {QStringLiteral("ID_ESPECIE_GADO"), edtEspecie->text().trimmed()}},
                   1, 2, 3, pgWordSearch));
}

void TF_TabelaDescontoDetalhe::btnTipificacaoClick() {
    Pesquisado(edtTipificacao, F_PesquisaGlobal5->Open(QStringLiteral("SELECT ID_TIPIFICACAO_GADO AS \"Código\", DESCRICAO AS "
                                                                      "\"Descrição\" FROM ZORVE_PEC.TIPIFICACAO_GADO ORDER BY DESCRICAO"),
                                                       1, 2, 3, pgWordSearch));
}

// Lists the whole table, with no filter by company or species, as the species and typification
// searches do.
void TF_TabelaDescontoDetalhe::btnQualidadeClick() {
    Pesquisado(edtQualidade, F_PesquisaGlobal5->Open(QStringLiteral("SELECT ID_QUALIDADE_CARCACA AS \"Código\", DESCRICAO AS "
                                                                    "\"Descrição\" FROM ZORVE_PEC.QUALIDADE_CARCACA ORDER BY DESCRICAO"),
                                                     1, 2, 3, pgWordSearch));
}
