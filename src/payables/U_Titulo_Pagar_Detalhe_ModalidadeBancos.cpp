// Payee banks of the modality window: the paying bank looked up and checked when its edit is
// left, the supplier's bank on every account and slip tab (its name, and on the slip tabs the
// bank's default bar-code type), the lookups of both, the bank register buttons and the
// bank-745 branch over the constant branch list.
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "payables/U_Banco.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

double numeroDe(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

QString L(const char* nome) { return QLatin1String(nome); }

// How leaving a supplier-bank edit of an account tab treats the bank:
// Recusa (banks 41, 422, 637, 756): an unregistered bank is refused and keeps the focus;
// Nome (33, 341, 356, 409, 745): the name, or none, without a message;
// Brasil (1): as Nome for a code typed, and bank 1 itself takes no clearing house;
// Avisa (237 CNAB 240): as Nome, and an unregistered bank is said so (the exit goes on).
enum class Saida { Recusa, Nome, Brasil, Avisa };

struct EditConta {
    const char* edit;
    const char* botao;
    Saida saida;
};
const EditConta kContas[] = {
    {"dbeCodBancoForn", "psqBancoBB1", Saida::Brasil},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", Saida::Nome},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", Saida::Recusa},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", Saida::Avisa},
    {"dbeCodBancoFornItau", "psqBancoItau1", Saida::Nome},
    {"dbeCodBancoFornReal", "psqBancoReal1", Saida::Nome},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", Saida::Nome},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", Saida::Recusa},
    {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", Saida::Recusa},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", Saida::Nome},
    {"DBEdit156", "SpeedButton29", Saida::Recusa},
};

// The slip tabs: the page, the supplier-bank edit (built here for the banks with a fixed
// entry-form list, already on the page for the others), its name label, lookup and register
// buttons.
struct EditBoleto {
    int banco;
    const char* pagina;
    const char* edit;
    const char* rotulo;
    const char* botao;
    const char* cadastro;
};
const EditBoleto kBoletos[] = {
    {1, "TabDupBancariaBB", "dbtCodBancoFornBB", "lblBancoForn", "psqBancoBB", "cadBanco"},
    {33, "TabDupBancariaSantander", "dbtCodBancoFornSantander", "lblBancoFornSantander", "psqBancoSantander", "SpeedButton14"},
    {41, "tabBanrisulTT", "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "btnBanrisulBancoTT", "SpeedButton35"},
    {237, "TabDupBancariaBradesco", "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "psqBancoBradesco1", "SpeedButton25"},
    {341, "TabDupBancariaItau", "dbtCodBancoFornItau", "lblBancoFornItau", "psqBancoItau", "SpeedButton21"},
    {356, "TabDupBancariaReal", "dbtCodBancoFornReal", "lblBancoFornReal", "psqBancoReal", "SpeedButton15"},
    {409, "TabDupBancariaUnb", "dbtCodBancoFornUnb", "lblBancoFornUnb", "psqBancoUnb", "SpeedButton17"},
    {422, "tabSafraTitulo", "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "btnSafraBancoTT", "btnCadastraBancoSafra"},
    {637, "tabSofisaTT", "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "btnSofisaBancoTT", "SpeedButton36"},
    {745, "TabDupBancariaCtb", "dbtCodBancoFornCtb", "lblBancoFornCtb", "psqBancoCtb", "SpeedButton19"},
    {756, "TbSDupBancariaSicoob", "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "SpBBancoFornSicoob", "SpeedButton31"},
};

// The supplier-bank edits of the older layouts of banks 237 and 399, built with their tabs,
// and their lookups: a bank picked runs the edit's own exit.
struct EditLeiauteAntigo {
    const char* edit;
    const char* botao;
};
const EditLeiauteAntigo kLeiautesAntigos[] = {{"DBEdit19", "SpeedButton2"}, {"DBEdit26", "SpeedButton3"},
                                              {"DBEdit115", "SpeedButton4"}, {"edBanco", "B_Banco_Pagfor"},
                                              {"DBEdit6", "SpeedButton8"},   {"DBEdit13", "SpeedButton10"}};

bool bancoDaLista(int banco) { return banco == 41 || banco == 422 || banco == 637 || banco == 756; }

const EditConta* contaDe(const QString& edit) {
    for (const EditConta& c : kContas)
        if (edit == QLatin1String(c.edit)) return &c;
    return nullptr;
}

const EditBoleto* boletoDe(const QString& edit) {
    for (const EditBoleto& b : kBoletos)
        if (edit == QLatin1String(b.edit)) return &b;
    return nullptr;
}

// The lookup buttons a favoured party's own account locks.
const char* const kPesquisasTravadas[] = {"SpeedButton29", "SpeedButton2",  "SpeedButton8",       "psqBancoBB1",
                                          "psqBancoReal1", "psqBancoUnb1",  "psqBancoCtb1",       "psqBancoItau1",
                                          "psqBancoSantander1", "psqBancoBradesco"};

}  // namespace

bool TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaDeBancoConstruida(const QString& nome) {
    for (const EditConta& c : kContas)
        if (nome == QLatin1String(c.botao)) return true;
    for (const EditLeiauteAntigo& c : kLeiautesAntigos)
        if (nome == QLatin1String(c.botao)) return true;
    return nome == u"psqFilialCitiBank";
}

// ---- building -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaBancos() {
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    auto botao = [this](QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(L(nome));
        b->setToolTip(dica);
        b->setFixedWidth(26);
        Registra(b);
        return b;
    };
    for (const EditBoleto& b : kBoletos) {
        QWidget* pagina = Controle(L(b.pagina));
        if (!pagina) continue;
        auto* edit = Controle<DBEdit>(L(b.edit));
        QBoxLayout* linha = nullptr;
        int depoisDoEdit = 0;
        if (!edit) {
            // The banks with a fixed entry-form list: a row of its own at the top of the page.
            auto* w = new QWidget(pagina);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            auto* legenda = new QLabel(tr("Banco"), w);
            h->addWidget(legenda);
            edit = new DBEdit(w);
            edit->setObjectName(L(b.edit));
            edit->bind(ds, QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            edit->setFixedWidth(60);
            legenda->setBuddy(edit);
            h->addWidget(edit);
            auto* nome = new QLabel(w);
            nome->setObjectName(L(b.rotulo));
            nome->setMinimumWidth(260);
            h->addWidget(nome);
            h->addStretch();
            static_cast<QBoxLayout*>(pagina->layout())->insertWidget(0, w);
            Registra(edit);
            Registra(nome);
            linha = h;
            depoisDoEdit = 2;
        } else {
            linha = qobject_cast<QBoxLayout*>(edit->parentWidget()->layout());
            depoisDoEdit = linha->indexOf(edit) + 1;
        }
        QWidget* pai = edit->parentWidget();
        QPushButton* pesquisa = botao(pai, b.botao, QStringLiteral("..."), tr("Pesquisa Banco"));
        linha->insertWidget(depoisDoEdit, pesquisa);
        QPushButton* cadastro = botao(pai, b.cadastro, QStringLiteral("+"), tr("Cadastrar Bancos"));
        QLabel* nome = Controle<QLabel>(L(b.rotulo));
        linha->insertWidget(nome ? linha->indexOf(nome) + 1 : linha->count() - 1, cadastro);
    }
    // Bank 745's branch: its lookup and name beside the edit.
    if (QWidget* painel = Controle(QStringLiteral("pnlFilialCCCtb"))) {
        auto* h = static_cast<QBoxLayout*>(painel->layout());
        QPushButton* pesquisa = botao(painel, "psqFilialCitiBank", QStringLiteral("..."), tr("Pesquisa Filial"));
        h->insertWidget(h->count() - 1, pesquisa);
        auto* nome = new QLabel(painel);
        nome->setObjectName(QStringLiteral("lblFilialCitiBank"));
        nome->setMinimumWidth(200);
        h->insertWidget(h->count() - 1, nome);
        Registra(nome);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaBancos() {
    DBEdit2->onEnter = [this] { DBEdit2Enter(); };
    auto* pagador = Controle<QPushButton>(QStringLiteral("SpeedButton6"));
    DBEdit2->setLookupButton(pagador);
    connect(pagador, &QPushButton::clicked, this, guard([this] { SpeedButton6Click(); }));
    for (const EditConta& c : kContas) {
        auto* e = Controle<DBEdit>(L(c.edit));
        auto* b = Controle<QPushButton>(L(c.botao));
        if (!e || !b) continue;
        const QString nome = L(c.edit);
        e->onExit = [this, nome] { BancoFornecedorContaExit(nome); };
        e->setLookupButton(b);
        connect(b, &QPushButton::clicked, this, guard([this, nome] { PesquisaBancoFornecedor(nome); }));
    }
    for (const EditBoleto& s : kBoletos) {
        auto* e = Controle<DBEdit>(L(s.edit));
        auto* b = Controle<QPushButton>(L(s.botao));
        if (!e || !b) continue;
        const QString nome = L(s.edit);
        e->onExit = [this, nome] { BancoFornecedorBoletoExit(nome); };
        e->setLookupButton(b);
        connect(b, &QPushButton::clicked, this, guard([this, nome] { PesquisaBancoFornecedor(nome); }));
        connect(Controle<QPushButton>(L(s.cadastro)), &QPushButton::clicked, this, guard([this] { cadBancoClick(); }));
    }
    for (const EditLeiauteAntigo& c : kLeiautesAntigos) {
        auto* e = Controle<DBEdit>(L(c.edit));
        auto* b = Controle<QPushButton>(L(c.botao));
        if (!e || !b) continue;
        const QString nome = L(c.edit);
        e->setLookupButton(b);
        connect(b, &QPushButton::clicked, this, guard([this, nome] { PesquisaBancoFornecedor(nome); }));
    }
    if (auto* dda = Controle<DBEdit>(QStringLiteral("DBEdit115"))) dda->onExit = [this] { DBEdit115Exit(); };
    if (auto* filial = Controle<DBEdit>(QStringLiteral("dbeFilialCitiBank"))) {
        auto* b = Controle<QPushButton>(QStringLiteral("psqFilialCitiBank"));
        filial->onExit = [this] { dbeFilialCitiBankExit(); };
        filial->setLookupButton(b);
        connect(b, &QPushButton::clicked, this, guard([this] { psqFilialCitiBankClick(); }));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraBancos() {
    bancoNaEntrada_ = Campo("CODIGO_BANCO_MODALIDADE").value();
    dbeFilialCitiBankExit();
    const bool favorecido = numeroDe(Titulo("CODIGO_FAVORECIDO")) > 0;
    B_AtualizaCadForn->setEnabled(!favorecido);
    if (!favorecido) return;
    for (const char* nome : kPesquisasTravadas)
        if (QWidget* b = Controle(L(nome)); b && b->isEnabled()) {
            b->setEnabled(false);
            travados_ << b;
        }
}

// ---- the paying bank --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Enter() {
    if (MainTable && MainTable->active()) bancoNaEntrada_ = Campo("CODIGO_BANCO_MODALIDADE").value();
}

// The paying bank: a bank changed on this exit first brings back the row's supplier bank
// (stored, else the supplier's, else its first active account's); then the bank's name and
// remittance layout; a bank without an electronic remittance or layout is refused and shows
// no tab.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit() {
    const QVariant banco = Campo("CODIGO_BANCO_MODALIDADE").value();
    const bool mudou = numeroDe(banco) != numeroDe(bancoNaEntrada_) || banco.isNull() != bancoNaEntrada_.isNull();
    bancoNaEntrada_ = banco;
    if (numeroDe(banco) != 0) {
        if (Editando() && mudou) AtualizaBancoDoFornecedor();
        const QString condicao = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");
        const QVariant nome =
            PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), banco, condicao);
        Atribui("BANCO_MODALIDADE", nome);
        leiaute_pagfor = PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                       QStringLiteral("CODIGO_BANCO"), banco, condicao)
                             .toString();
        Atribui("LEIAUTE_PAGFOR", leiaute_pagfor.isEmpty() ? QVariant() : QVariant(leiaute_pagfor));
        if (leiaute_pagfor.trimmed().isEmpty()) {
            Dialogs::error(tr("Banco não Localizado! Por favor, verifique!"));
            for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, false);
            throw Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaBancoDoFornecedor() {
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT /*PRG #6018 */ COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR"),
                 QStringLiteral("                                    FROM ZORVE_FIN.TITULO_PAGAR_MODALIDADE M"),
                 QStringLiteral("                                   WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade LIMIT 1),"),
                 QStringLiteral("                                 F.CODIGO_BANCO,"),
                 QStringLiteral("                                 (SELECT CC.CODIGO_BANCO FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CC"),
                 QStringLiteral("                                   WHERE CC.ID_ENTIDADE = F.ID_ENTIDADE AND CC.ATIVA = 1"),
                 QStringLiteral("                                   ORDER BY CC.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1), 0) CODIGO_BANCO_FORNECEDOR"),
                 QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR PAG"),
                 QStringLiteral("  JOIN ZORVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR"),
                 QStringLiteral(" WHERE PAG.SEQUENCIAL_TITULO_PAGAR = :titulo")});
    q.paramByName(QStringLiteral("titulo")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.paramByName(QStringLiteral("titulo_modalidade")).setValue(Campo("ID_TITULO_PAGAR_MODALIDADE").value());
    q.open();
    if (q.isEmpty()) return;
    if (!Inserindo() || Vazio("CODIGO_BANCO_FORNECEDOR")) Campo("CODIGO_BANCO_FORNECEDOR").setValue(q.field(0).value());
    Campo("BANCO_CREDITO").setValue(NomeDoBancoFornecedor());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click() {
    if (!Editando() || DBEdit2->isReadOnly() || !DBEdit2->isEnabled()) return;
    DBEdit2->setFocus();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query().close();
    p->Query().sql().setLines({QStringLiteral("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\""),
                               QStringLiteral("  FROM Zorve_Fin.Banco"),
                               QStringLiteral(" WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :WordSearch"),
                               QStringLiteral(" ORDER BY Nome")});
    p->ResultField = 2;
    p->WordSearch = true;
    const QVariant valor = p->Open();
    if (valor.isNull() || !Editando()) return;
    bancoNaEntrada_ = Campo("CODIGO_BANCO_MODALIDADE").value();
    Campo("CODIGO_BANCO_MODALIDADE").setValue(static_cast<qlonglong>(numeroDe(valor)));
    DBEdit2Exit();
}

// ---- the supplier's bank --------------------------------------------------------------------

// The name of the row's supplier bank; null for an empty code or an unregistered bank.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::NomeDoBancoFornecedor() const {
    if (Vazio("CODIGO_BANCO_FORNECEDOR")) return {};
    const QVariant nome = PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                        Campo("CODIGO_BANCO_FORNECEDOR").value());
    return nome.toString().isEmpty() ? QVariant() : nome;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorContaExit(const QString& edit) {
    const EditConta* c = contaDe(edit);
    if (!c || !MainTable || !MainTable->active()) return;
    auto* e = Controle<DBEdit>(edit);
    const bool digitado = !Texto("CODIGO_BANCO_FORNECEDOR").isEmpty();
    switch (c->saida) {
    case Saida::Recusa: {
        if (e->text().trimmed().isEmpty()) return;
        const QVariant nome = NomeDoBancoFornecedor();
        Atribui("BANCO_CREDITO", nome);
        if (nome.isNull()) {
            Dialogs::error(tr("Banco do Fornecedor não Localizado! Por favor, verifique!"));
            throw Abort();
        }
        return;
    }
    case Saida::Brasil:
        if (!digitado) return;
        Atribui("BANCO_CREDITO", NomeDoBancoFornecedor());
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) == 1) Esvazia({"CODIGO_COMPENSACAO"});
        return;
    case Saida::Nome:
    case Saida::Avisa: {
        const QVariant nome = digitado ? NomeDoBancoFornecedor() : QVariant();
        Atribui("BANCO_CREDITO", nome);
        if (c->saida == Saida::Avisa && digitado && nome.isNull()) {
            Dialogs::error(tr("Banco não encontrado. Verifique!"));
            e->setFocus();
        }
        return;
    }
    }
}

// A slip's bank: its name in the tab's label, and, for a bank other than the one last
// applied (or a row without a bar-code type), the bank's default bar-code type; a type chosen
// by hand for the same bank stays. Then the bar-code type's own exit.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorBoletoExit(const QString& edit) {
    const EditBoleto* b = boletoDe(edit);
    if (!b || !MainTable || !MainTable->active()) return;
    auto* e = Controle<DBEdit>(edit);
    QVariant nome;
    if (bancoDaLista(b->banco)) {
        nome = NomeDoBancoFornecedor();
    } else {
        // The name is only shown: a failed lookup leaves it empty.
        try {
            nome = NomeDoBancoFornecedor();
        } catch (const std::exception&) {
        }
    }
    if (auto* l = Controle<QLabel>(L(b->rotulo))) l->setText(nome.toString());
    if (b->banco == 237 && nome.isNull() && !Vazio("CODIGO_BANCO_FORNECEDOR")) {
        Dialogs::error(tr("Banco não encontrado. Verifique!"));
        if (e) e->setFocus();
    }
    const double banco = numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value());
    if ((e && !e->text().trimmed().isEmpty() && banco != NovoCodBanco) || Vazio("ID_TIPO_CODBAR")) {
        const int tipo = TipoCodBarPadrao(static_cast<int>(banco));
        NovoCodBanco = banco;
        if (tipo > 0) Atribui("ID_TIPO_CODBAR", tipo);
    }
    TipoCodBarExit();
}

// The bank lookup of a supplier-bank edit: the bank picked goes into the row and the edit's
// exit runs. An edit locked (read-only or disabled) is not written.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedor(const QString& edit) {
    auto* e = Controle<DBEdit>(edit);
    if (!e || !Editando() || e->isReadOnly() || !e->isEnabled()) return;
    e->setFocus();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query().close();
    p->Query().sql().setLines({QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\""),
                               QStringLiteral("  FROM ZORVE_FIN.BANCO"), QStringLiteral(" WHERE Nome Like :WordSearch"),
                               QStringLiteral(" ORDER BY NOME")});
    p->ResultField = 2;
    p->WordSearch = true;
    const QVariant valor = p->Open();
    if (valor.isNull() || !Editando()) return;
    Campo("CODIGO_BANCO_FORNECEDOR").setValue(static_cast<qlonglong>(numeroDe(valor)));
    if (contaDe(edit)) {
        BancoFornecedorContaExit(edit);
    } else if (boletoDe(edit)) {
        BancoFornecedorBoletoExit(edit);
    } else if (edit == u"DBEdit26") {
        // The DOC tab's edit has no exit: the credit tab's one names the bank.
        if (auto* credito = Controle<DBEdit>(QStringLiteral("DBEdit19")); credito && !credito->text().trimmed().isEmpty())
            DBEdit19Exit();
    } else if (e->onExit) {
        e->onExit();
    }
}

// The DDA tab of bank 237's older layout: the bank's name, and the slip data of another
// bank's slip shown only for a bank other than 237.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit115Exit() {
    DBEdit19Exit();
    Mostra(QStringLiteral("Panel14"),
           !Vazio("CODIGO_BANCO_FORNECEDOR") && numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) != 237);
}

// The bank register, modal; nothing of the row is read again: a bank registered meanwhile is
// found when its code is left again.
void TF_Titulo_Pagar_Detalhe_Modalidade::cadBancoClick() { CadastrarBancos(this); }

// ---- bank 745's branch ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit() {
    auto* l = Controle<QLabel>(QStringLiteral("lblFilialCitiBank"));
    if (!l) return;
    if (!MainTable || !MainTable->active() || Vazio("CODIGO_FILIAL")) {
        l->clear();
        return;
    }
    const QString codigo = Texto("CODIGO_FILIAL").trimmed();
    QString filial;
    db::MemTable& t = SQL_FilialCitiBank;
    for (t.first(); !t.eof(); t.next())
        if (t.field(0).asString() == codigo) filial = t.field(1).asString();
    t.first();
    l->setText(filial);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick() {
    auto* e = Controle<DBEdit>(QStringLiteral("dbeFilialCitiBank"));
    if (!e || !Editando() || e->isReadOnly() || !e->isEnabled()) return;
    e->setFocus();
    QStringList linhas;
    db::MemTable& t = SQL_FilialCitiBank;
    auto literal = [](QString s) { return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\''; };
    for (t.first(); !t.eof(); t.next())
        linhas << QStringLiteral("(%1, %2)").arg(literal(t.field(0).asString()), literal(t.field(1).asString()));
    t.first();
    TF_PesquisaGlobal* p = F_PesquisaGlobal;
    p->Query().close();
    p->Query().sql().setLines({QStringLiteral("SELECT /*PRG #6018 */ * FROM (VALUES %1) T(\"Código\", \"Filial\")")
                                   .arg(linhas.join(QStringLiteral(", ")))});
    p->ResultField = 1;
    p->WordSearch = false;
    const QVariant valor = p->Open();
    if (valor.isNull() || !Editando()) return;
    Campo("CODIGO_FILIAL").setAsString(valor.toString());
    dbeFilialCitiBankExit();
}
