/*
 * Shows one settlement of the list and lets the user keep two things about it: the ICMS statement,
 * edited in the list's own row, and the payment forms, held in a query of this window. Adding,
 * changing or deleting a form opens an item window over that query; afterwards the query is
 * reopened and the settlement is put back into editing. Hooks on the query fill a new row and
 * check its commitment before it is posted. That check reads a switch from the item window, so
 * item_ points to the window while it is in use and is null otherwise.
 */
#include "purchase/U_AcertoDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "purchase/C_ControlesRegistro.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_Acerto.h"
#include "purchase/U_AcertoDetalheItem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

// Gives one list entry per line of SQL; reading the text as UTF-8 keeps accented column names
// intact.
QStringList linhas(const char* texto) { return QString::fromUtf8(texto).split(u'\n'); }

// The quoted aliases are the field names the grid and the item window ask for, so renaming one
// here breaks them. The title type and the commitment are left joins and may be null, while a row
// without its payment form is not listed.
const char* const kFormasPagamento = R"SQL(SELECT /*PRG# 7346*/ AF.ID_ACERTO_FORMA_PAGAMENTO, AF.ID_ACERTO, AF.CODIGO_FORMA_PAGAMENTO,
       FP.DESCRICAO AS "Forma Pagamento", FP.DIAS, AF.SEQUENCIAL_ESPECIE_TITULO,
       ET.CODIGO_ESPECIE AS "Especie Titulo", ET.DESCRICAO AS "Descrição Espécie Titulo",
       AF.DATA, AF.PERCENTAGEM, AF.VALOR, AF.CODIGO_EMPENHO, EM.DESCRICAO AS "Empenho",
       AF.SITUACAO_PAGAMENTO, AF.SEQUENCIAL_TITULO_PAGAR
  FROM ZORVE_PEC.ACERTO_FORMA_PAGAMENTO AF
 INNER JOIN ZORVE_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = AF.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN ZORVE_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = AF.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ZORVE_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = AF.CODIGO_EMPENHO
 WHERE AF.ID_ACERTO = :ID_ACERTO
   AND AF.SITUACAO_PAGAMENTO = 'C'
 ORDER BY AF.ID_ACERTO_FORMA_PAGAMENTO)SQL";

// Writes the columns of the payment form's own table that can change. The settlement and the
// situation are left out, so a change cannot move a form to another settlement or alter its
// situation.
const char* const kAltera = R"SQL(UPDATE ZORVE_PEC.ACERTO_FORMA_PAGAMENTO
   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,
       DATA = :DATA, PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO)SQL";

// Unlike the update, this also writes the key, the settlement and the situation, which
// Q_FormaPagamentoAfterInsert fills in; a row inserted without that hook would lack them.
const char* const kInclui = R"SQL(INSERT INTO ZORVE_PEC.ACERTO_FORMA_PAGAMENTO
       (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, PERCENTAGEM, VALOR,
        CODIGO_EMPENHO, SITUACAO_PAGAMENTO)
VALUES (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO, :DATA, :PERCENTAGEM, :VALOR,
        :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO))SQL";

const char* const kExclui = R"SQL(DELETE FROM ZORVE_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO)SQL";

// The commitment as a leaf ledger account of the company (or of a company it is a branch
// of), active and visible to finance.
const char* const kContaContabil = R"SQL(SELECT /*PRG# 7346*/ 1
  FROM ZORVE_GER.EMPENHO E
  JOIN ZORVE_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
 LIMIT 1)SQL";

}  // namespace

using namespace registro;

// Wires the payment query to its statements and hooks, then builds three areas: the figures, the
// ICMS statement and the payment forms. The controls of the first two are bound to the list's
// DS_MainTable, the payment grid to DS_FormaPagamento. That source takes the address of
// Q_FormaPagamento, which is declared before it and therefore already built.
TF_AcertoDetalhe::TF_AcertoDetalhe(TF_Acerto& lista)
    : TF_DetailGrid5(&lista),
      Q_FormaPagamento(Data_Base(), linhas(kFormasPagamento), QStringLiteral("Q_FormaPagamento")),
      DS_FormaPagamento(&Q_FormaPagamento),
      lista_(lista) {
    setObjectName(QStringLiteral("F_AcertoDetalhe"));
    setWindowTitle(tr("Detalhe Acerto"));
    // The select joins several tables, so each kind of change gets its own statement against the
    // payment form table alone.
    Upd_FormaPagamento.modifySql = linhas(kAltera);
    Upd_FormaPagamento.insertSql = linhas(kInclui);
    Upd_FormaPagamento.deleteSql = linhas(kExclui);
    Q_FormaPagamento.setUpdateObject(&Upd_FormaPagamento);
    Q_FormaPagamento.setKeyFields(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"));
    // The hooks are in place before FormShow first opens the query, so the first opening already
    // sets the display formats.
    Q_FormaPagamento.afterOpen = [this](db::Dataset&) { Q_FormaPagamentoAfterOpen(); };
    Q_FormaPagamento.afterInsert = [this](db::Dataset&) { Q_FormaPagamentoAfterInsert(); };
    Q_FormaPagamento.beforePost = [this](db::Dataset&) { Q_FormaPagamentoBeforePost(); };

    db::DataSource* ds = &lista.DS_MainTable;
    QWidget* area = ClientArea;
    auto* l = new QGridLayout(area);
    int n = 0;
    // Puts the title in column 0 and the content in column 1, then moves the row counter on. The
    // counter is passed by reference, so each grid needs its own: n, m and k.
    auto campo = [&](QGridLayout* g, int& linhaAtual, QWidget* pai, const QString& titulo, QLayout* conteudo) {
        g->addWidget(new QLabel(titulo, pai), linhaAtual, 0);
        g->addLayout(conteudo, linhaAtual++, 1);
    };
    campo(l, n, area, tr("Data"), linha({texto(area, "DBTextData", ds, "DATA", 90)}));
    campo(l, n, area, tr("Pecuarista"),
          linha({texto(area, "DBTextPecuarista", ds, "CODIGO_ENTIDADE", 80), texto(area, "DBTextNome", ds, "PROPRIETARIO", 300)}));
    campo(l, n, area, tr("Propriedade Rural"),
          linha({texto(area, "DBTextPropriedade", ds, "ID_PROPRIEDADE_RURAL", 80),
                 texto(area, "DBTextDescricao", ds, "DESCRICAO", 300)}));

    auto* faturamento = new QGroupBox(tr("Faturamento"), area);
    faturamento->setObjectName(QStringLiteral("GroupBoxFaturamento"));
    auto* f = new QGridLayout(faturamento);
    int m = 0;
    campo(f, m, faturamento, tr("Valor Bruto"), linha({texto(faturamento, "DBTextValorBruto", ds, "VALOR_BRUTO", 120)}));
    campo(f, m, faturamento, tr("ICMS Origem"), linha({texto(faturamento, "DBTextIcmsOrigem", ds, "ICMS_ORIGEM", 120)}));
    campo(f, m, faturamento, tr("NFP"), linha({texto(faturamento, "DBTextNFP", ds, "NFP", 240)}));
    auto* aliquota = texto(faturamento, "DBTextAliquota", ds, "ALIQUOTA_FUNRURAL", 60);
    campo(f, m, faturamento, tr("Desconto"),
          linha({texto(faturamento, "DBTextFunrural", ds, "VALOR_FUNRURAL", 120), aliquota, new QLabel(QStringLiteral("%"), faturamento)}));
    campo(f, m, faturamento, tr("Adiantamentos"), linha({texto(faturamento, "DBTextAdiantamentos", ds, "VALOR_ADIANTAMENTO", 120)}));
    campo(f, m, faturamento, tr("IRRF"), linha({texto(faturamento, "DBTextIRRF", ds, "VALOR_IRRF", 120)}));
    campo(f, m, faturamento, tr("CSLL"), linha({texto(faturamento, "DBTextCSLL", ds, "VALOR_CSLL", 120)}));
    campo(f, m, faturamento, tr("Líquido"), linha({texto(faturamento, "DBTextLiquido", ds, "VALOR_LIQUIDO", 120)}));
    // Here n is 3, after the three rows above. It is not moved on, because the ICMS group goes
    // into the same row, beside this one in column 2, and only then does n become 4.
    l->addWidget(faturamento, n, 0, 1, 2);

    auto* icms = new QGroupBox(tr("Demonstrativo de ICMS"), area);
    icms->setObjectName(QStringLiteral("GroupBoxIcms"));
    auto* g = new QGridLayout(icms);
    int k = 0;
    auto* dataIcms = new DBDateEdit(icms);
    dataIcms->setObjectName(QStringLiteral("DBDateEditIcms"));
    dataIcms->bind(ds, QStringLiteral("DATA_ICMS"));
    campo(g, k, icms, tr("Data"), linha({dataIcms}));
    DBEdit* maiusculas[] = {edit(icms, "DBEditCidade", ds, "CIDADE_ICMS", 220), edit(icms, "DBEditEspecie", ds, "ESPECIE_ICMS", 120),
                            edit(icms, "DBEditSerie", ds, "SERIE_ICMS", 60)};
    campo(g, k, icms, tr("Cidade"), linha({maiusculas[0]}));
    campo(g, k, icms, tr("Espécie"), linha({maiusculas[1]}));
    campo(g, k, icms, tr("Série"), linha({maiusculas[2]}));
    for (DBEdit* e : maiusculas) {
        // The statement is kept in capitals, as it is written on the tax form.
        e->onExit = [e] {
            // The field is looked up at each exit and may be absent. A null one stays null instead
            // of turning into an empty text; a typed "nf" is stored as "NF".
            db::Field* campoIcms = e->link().field();
            if (campoIcms && !campoIcms->isNull()) campoIcms->setValue(campoIcms->asString().toUpper());
        };
    }
    // The documents are not part of the loop above, so their text stays as it was typed.
    DBMemo1 = new DBMemo(icms);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->bind(ds, QStringLiteral("DOCUMENTO_ICMS"));
    DBMemo1->setFixedHeight(70);
    g->addWidget(new QLabel(tr("Documentos"), icms), k, 0);
    g->addWidget(DBMemo1, k++, 1);
    l->addWidget(icms, n++, 2, 1, 1);

    auto* pagamento = new QGroupBox(tr("Pagamento"), area);
    pagamento->setObjectName(QStringLiteral("GroupBoxPagamento"));
    auto* p = new QHBoxLayout(pagamento);
    DBGrid2 = new DBGrid(pagamento);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(&DS_FormaPagamento);
    // The grid only displays; changes to a payment form go through the item window and the hooks
    // of the query.
    DBGrid2->setReadOnly(true);
    DBGrid2->addColumn(QStringLiteral("Forma Pagamento"), tr("Forma"), 200);
    DBGrid2->addColumn(QStringLiteral("Descrição Espécie Titulo"), tr("Espécie"), 160);
    DBGrid2->addColumn(QStringLiteral("PERCENTAGEM"), tr("Porcentagem"), 90);
    DBGrid2->addColumn(QStringLiteral("DATA"), tr("Vencimento"), 90);
    DBGrid2->addColumn(QStringLiteral("VALOR"), tr("Valor"), 110);
    p->addWidget(DBGrid2, 1);
    auto* botoes = new QVBoxLayout;
    auto botao = [&](const char* nome, const QString& texto, const QString& hint) {
        auto* b = new QPushButton(texto, pagamento);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(hint);
        // Without auto-default, Enter in a dialog does not press one of these buttons, and without
        // a focus policy neither Tab nor a click moves the focus onto them.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
        return b;
    };
    SpeedButton1 = botao("SpeedButton1", tr("Incluir"), tr("Inclui Forma Pagamento"));
    SpeedButton2 = botao("SpeedButton2", tr("Alterar"), tr("Altera Forma Pagamento"));
    SpeedButton3 = botao("SpeedButton3", tr("Excluir"), tr("Exclui Forma Pagamento"));
    botoes->addStretch();
    p->addLayout(botoes);
    l->addWidget(pagamento, n++, 0, 1, 3);
    // n has already moved past the payment group, so n - 1 is that group's row, 4, and it takes
    // the spare height when the window grows.
    l->setRowStretch(n - 1, 1);

    // The buttons share one handler and differ in the action they pass; a double click on the grid
    // acts as Alterar.
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(Acao::Inclui); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(Acao::Altera); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(Acao::Exclui); }));
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, guard([this] { SpeedButton1Click(Acao::Altera); }));
    // The date is the first control that can be edited, as the figures before it are plain text.
    FirstTabField = dataIcms;
    resize(900, 620);
}

// Reads the list's current row at the moment of the call, so the window holds no copy of the
// settlement. The name has to be a column or alias of the list's statement.
QVariant TF_AcertoDetalhe::Acerto(const char* nome) const { return lista_.MainTable.fieldByName(QString::fromUtf8(nome)).value(); }

// The window is built once and used for one settlement after another, so the payment forms are
// loaded at each showing.
void TF_AcertoDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    AbreFormasPagamento();
}

// An open query would keep the rows of the settlement shown before, so it is closed, given the
// current id and opened again.
void TF_AcertoDetalhe::AbreFormasPagamento() {
    Q_FormaPagamento.close();
    Q_FormaPagamento.paramByName(QStringLiteral("ID_ACERTO")).setValue(Acerto("ID_ACERTO"));
    Q_FormaPagamento.open();
}

// Runs at each opening, including the one after each item window, because the formats sit on the
// fields.
void TF_AcertoDetalhe::Q_FormaPagamentoAfterOpen() {
    for (const char* nome : {"PERCENTAGEM", "VALOR"})
        Q_FormaPagamento.fieldByName(QString::fromUtf8(nome)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// A new payment form belongs to this settlement and is still to be paid.
void TF_AcertoDetalhe::Q_FormaPagamentoAfterInsert() {
    // The key is drawn while the row is still new, since the insert statement expects it as a
    // parameter.
    Q_FormaPagamento.fieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"))
        .setValue(ProximoSequencial(QStringLiteral("zorve_pec.sq_acerto_forma_pagamento")));
    Q_FormaPagamento.fieldByName(QStringLiteral("ID_ACERTO")).setValue(Acerto("ID_ACERTO"));
    // The query selects on this same 'C'; with another value the new row would be missing from the
    // grid after the next reopening.
    Q_FormaPagamento.fieldByName(QStringLiteral("SITUACAO_PAGAMENTO")).setValue(QStringLiteral("C"));
}

// Checks the commitment against the chart of accounts before a payment form is posted. One row
// from kContaContabil is enough to accept it; with none, the message is shown and Abort keeps the
// row from being posted.
void TF_AcertoDetalhe::Q_FormaPagamentoBeforePost() {
    const db::Field& empenho = Q_FormaPagamento.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // The check applies only with the unified chart of accounts and a commitment filled in. item_
    // must be tested first, as it is null outside SpeedButton1Click.
    if (!item_ || item_->plano_contas_unificado != 1 || empenho.isNull()) return;
    db::Query conta(Data_Base(), linhas(kContaContabil));
    conta.paramByName(QStringLiteral("CODIGO_EMPENHO")).setValue(empenho.value());
    // The company is that of the purchase order, taken from the list's row.
    conta.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Acerto("Empresa"));
    conta.open();
    if (!conta.isEmpty()) return;
    Dialogs::error(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                      "É necessário configurá-la no cadastro de Plano de Contas! "));
    throw Abort();
}

// Carries one action through a fresh item window and then brings this window back to a known
// state, whether the action succeeded or failed.
void TF_AcertoDetalhe::SpeedButton1Click(Acao acao) {
    // A double click arrives here without passing through a button, so the enabled state has to be
    // tested here; SpeedButton1 stands for all three.
    if (!SpeedButton1->isEnabled()) return;
    const auto item = std::make_unique<TF_AcertoDetalheItem>(*this);
    // item keeps the ownership; item_ only lends the window to Q_FormaPagamentoBeforePost. It is
    // cleared on both ways out before the window is destroyed, so it does not dangle.
    item_ = item.get();
    // The pointer is cleared first, so it is null even if reopening the query throws. The
    // reopening then shows what the table now holds.
    auto depois = [this] {
        item_ = nullptr;
        AbreFormasPagamento();
        // The ICMS statement is edited in the settlement's row, so that row must be in editing
        // again; an edit already under way is left alone.
        if (!lista_.MainTable.isEditing()) lista_.MainTable.edit();
    };
    try {
        switch (acao) {
        case Acao::Inclui: item->NovoRegistro(Q_FormaPagamento); break;
        case Acao::Altera:
            // Changing and deleting need a current row. On an empty list they do nothing, yet the
            // steps in depois still run.
            if (!Q_FormaPagamento.isEmpty()) item->AlteraRegistro(Q_FormaPagamento);
            break;
        case Acao::Exclui:
            if (!Q_FormaPagamento.isEmpty()) item->ExcluiRegistro(Q_FormaPagamento, true, 0);
            break;
        }
    } catch (...) {
        // The same closing steps run before the failure goes on to the caller, so item_ is null
        // and the list reloaded by then.
        depois();
        throw;
    }
    depois();
}
