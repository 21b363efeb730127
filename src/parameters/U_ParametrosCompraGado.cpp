/*
 * Shows the companies' parameter rows in a read-only grid and opens a detail window to insert,
 * change or delete one. The detail window works on the same dataset as the grid, through the
 * shared data source, so a post made there comes back to this window's before-post and after-post
 * handlers. Two invoice texts are written by a separate statement after the row itself, and a flag
 * tells the after-post handler whether a save already holds the transaction or it must open one.
 * Showing the window triggers the search, which is what loads the rows.
 */
#include "parameters/U_ParametrosCompraGado.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosCompraGadoSql.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

// The constructor does not set this pointer; whoever creates the window assigns it, and the
// destructor clears it.
TF_ParametrosCompraGado* F_ParametrosCompraGado = nullptr;

// Both lookup queries get their text here and are not opened. In Q_Empenho the account may belong
// to the company itself or to a company that lists it as a branch in FILIAL, so a branch can use
// the accounts of the company above it.
TF_ParametrosCompraGado::TF_ParametrosCompraGado(QWidget* owner)
    : TF_EntryGrid5(owner),
      Q_Empenho(Data_Base(),
                {QStringLiteral("SELECT /*PRG# 6101*/ E.CODIGO_EMPENHO"),
                 QStringLiteral("  FROM ZORVE_GER.EMPENHO E"),
                 QStringLiteral("  JOIN ZORVE_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"),
                 QStringLiteral(" WHERE E.ATIVO = 1"),
                 QStringLiteral("   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
                 QStringLiteral("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 QStringLiteral("        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F"),
                 QStringLiteral("                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
                 QStringLiteral("   AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                 QStringLiteral("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO")},
                QStringLiteral("Q_Empenho")),
      Q_validaCategoriaAtiva(Data_Base(),
                             {QStringLiteral("select ativa"), QStringLiteral("  from zorve_mat.categoria_nota_entrada"),
                              QStringLiteral("where sequencial_categoria_entrada = :sequencial_categoria_entrada")},
                             QStringLiteral("Q_validaCategoriaAtiva")) {
    setObjectName(QStringLiteral("F_ParametrosCompraGado"));
    MainTable.sql().setLines(ParametrosCompraGadoSql::mainTable());
    // Some sixty outer joins hanging from the row, written in the order they are best run:
    // planning them as written takes milliseconds instead of seconds.
    MainTable.setPlannerSettings({{"join_collapse_limit", "1"}});
    // The select joins many tables, so the statement that writes the row is supplied separately.
    // CODIGO_EMPRESA, set as the key below, identifies the row.
    UPD_MainTable = ParametrosCompraGadoSql::updateMainTable();
    MainTable.setKeyFields(QStringLiteral("CODIGO_EMPRESA"));
    MainTable.afterInsert = [](db::Dataset& d) { ParametrosCompraGadoSql::valoresNovoRegistro(d); };
    MainTable.beforePost = [this](db::Dataset&) { MainTableBeforePost(); };

    B_Print->hide();
    Imprime1->setVisible(false);
    // New is connected here, while change and delete arrive through the overridden button
    // handlers; all three end in B_NovoClick with a different action.
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(Acao::Novo); }));

    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_MainTable);
    // The grid takes no typing: rows change through the detail window, which a double click opens
    // as the change button does.
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("CODIGO_EMPRESA"), {}, 80);
    DBGrid1->addColumn(QStringLiteral("RAZAO_SOCIAL"), {}, 420);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    coluna->addWidget(DBGrid1);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { B_NovoClick(Acao::Altera); }));

    resize(640, 480);
    // Must follow the addColumn calls, because it sets the titles of columns 0 and 1 by position.
    retranslate();
}

TF_ParametrosCompraGado::~TF_ParametrosCompraGado() {
    // Another instance may have taken the pointer since, so it is cleared only when it still
    // refers to this one.
    if (F_ParametrosCompraGado == this) F_ParametrosCompraGado = nullptr;
}

void TF_ParametrosCompraGado::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_EntryGrid5::changeEvent(event);
}

void TF_ParametrosCompraGado::retranslate() {
    setWindowTitle(tr("Parâmetros"));
    DBGrid1->column(0).setTitle(tr("Código"));
    DBGrid1->column(1).setTitle(tr("Empresa"));
}

void TF_ParametrosCompraGado::FormShow() {
    TF_EntryGrid5::FormShow();
    // Goes through the button, so the list is filled as if the user had asked for it; Qt ignores
    // click() on a disabled button.
    B_Localiza->click();
}

void TF_ParametrosCompraGado::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    // Closed first so that open() runs the query again and picks up rows changed since the last
    // search.
    MainTable.close();
    MainTable.open();
}

void TF_ParametrosCompraGado::B_AlteraClick() { B_NovoClick(Acao::Altera); }
void TF_ParametrosCompraGado::B_ExcluiClick() { B_NovoClick(Acao::Exclui); }

// The detail window lives just for this call: it is destroyed on return, also when an exception
// leaves the function, and its destructor clears the global pointer.
void TF_ParametrosCompraGado::B_NovoClick(Acao acao) {
    const std::unique_ptr<TF_ParametrosCompraGadoDetalhe> detalhe =
        std::make_unique<TF_ParametrosCompraGadoDetalhe>(&DS_MainTable, this);
    // Set before the window is shown, because HabilitaDesabilitaCheckLote reaches the window
    // through this pointer while it opens.
    F_ParametrosCompraGadoDetalhe = detalhe.get();
    // Inside a save the texts go with the row, before its single commit.
    detalhe->OnCommit = [this](bool exclusao) {
        // After a deletion there is no row left to hold the texts, so nothing is written.
        if (!exclusao) GravaTextosFunrural();
    };
    switch (acao) {
    case Acao::Novo: detalhe->NovoRegistro(MainTable); break;
    case Acao::Altera: detalhe->AlteraRegistro(MainTable); break;
    case Acao::Exclui: detalhe->ExcluiRegistro(MainTable, true, 0); break;
    }
}

void TF_ParametrosCompraGado::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    // Display formats belong to the fields of the opened result, so they are applied after each
    // open.
    ParametrosCompraGadoSql::formatosExibicao(MainTable);
}

// A post outside a save writes the row and its texts in a transaction of its own; a save
// (TF_DetailGrid5::Grava) applies the row itself and writes the texts in its commit hook.
void TF_ParametrosCompraGado::MainTableAfterPost() {
    // Without an outer transaction, the row and its texts succeed or fail together: an error in
    // either one rolls both back and is passed on to the caller.
    if (!postEmTransacao_) {
        db::Database& base = Data_Base();
        base.startTransaction();
        try {
            MainTable.applyUpdates();
            GravaTextosFunrural();
            base.commit();
        } catch (...) {
            base.rollback();
            throw;
        }
        // Pending changes are cleared only after the database commit. Clearing them earlier would
        // lose the edit if the texts or the commit failed.
        MainTable.commitUpdates();
    }
    TF_EntryGrid5::MainTableAfterPost();
}

// A row whose stored texts are already these is left as it is: rewriting it would leave its
// version other than the one the row's save read back, and the next save would take the
// slower full check.
void TF_ParametrosCompraGado::GravaTextosFunrural() {
    // IS DISTINCT FROM treats null as a comparable value: null against null counts as equal and
    // skips the update, while null against a text counts as different and writes it. A plain <>
    // would yield null there and miss the change.
    db::Query q(Data_Base(), {QStringLiteral("UPDATE ZORVE_PEC.PARAMETROS"),
                              QStringLiteral("   SET OBSERVACAO_FUNRURAL_FOLHA = :OBSERVACAO_FUNRURAL_FOLHA,"),
                              QStringLiteral("       OBSERVACAO_FUNRURAL_RECEITA = :OBSERVACAO_FUNRURAL_RECEITA"),
                              QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                              QStringLiteral("   AND (OBSERVACAO_FUNRURAL_FOLHA IS DISTINCT FROM :OBSERVACAO_FUNRURAL_FOLHA"),
                              QStringLiteral("        OR OBSERVACAO_FUNRURAL_RECEITA IS DISTINCT FROM :OBSERVACAO_FUNRURAL_RECEITA)")});
    // The type is set explicitly because a null value does not tell which type the parameter has.
    // Each parameter appears twice in the statement but is filled once, by name.
    for (const char* texto : {"OBSERVACAO_FUNRURAL_FOLHA", "OBSERVACAO_FUNRURAL_RECEITA"}) {
        db::Param& p = q.paramByName(QLatin1String(texto));
        p.setDataType(db::FieldType::String);
        p.setValue(MainTable.fieldByName(QLatin1String(texto)).value());
    }
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    q.execSql();
}

void TF_ParametrosCompraGado::AtualizaPermissaoUsuarioValorAdicionalFrete(const QString& usuario,
                                                                         TPermissaoUsuario permissao) {
    db::Query q(Data_Base(),
                {QStringLiteral("UPDATE ZORVE_RH.FUNCIONARIO F "),
                 QStringLiteral("   SET PERMITE_VALOR_ADICIONAL_FRETE = :PERMITE_VALOR_ADICIONAL_FRETE "),
                 QStringLiteral(" WHERE F.USERNAME = DECODE(NVL(CAST(:USERNAME AS varchar), 'TODOS'), 'TODOS', F.USERNAME, CAST(:USERNAME AS varchar)) "),
                 QStringLiteral("   AND F.USERNAME IS NOT NULL")});
    q.paramByName(QStringLiteral("PERMITE_VALOR_ADICIONAL_FRETE")).setAsInteger(permissao == puIncluir ? 1 : 0);
    q.paramByName(QStringLiteral("USERNAME")).setAsString(usuario);
    q.execSql();
}

// Does nothing when no detail window is open or the window has no such control, so it may be
// called at any time.
void TF_ParametrosCompraGado::HabilitaDesabilitaCheckLote() {
    if (!F_ParametrosCompraGadoDetalhe) return;
    auto* reserva = F_ParametrosCompraGadoDetalhe->findChild<QWidget*>(QStringLiteral("dbcbLoteAbateReservaPecuarista"));
    if (!reserva) return;
    // Both conditions are needed: setting 1 with lot type "M" shows the box, while setting 1 with
    // another type, or "M" with setting 0, hides it.
    reserva->setVisible(db::decimalOf(ValorConfiguracao(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS"))).toInt64() == 1 &&
                        MainTable.fieldByName(QStringLiteral("TIPO_LOTE_ABATE")).asString() == QLatin1String("M"));
}
