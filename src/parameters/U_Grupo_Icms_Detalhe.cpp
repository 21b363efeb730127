/*
 * Edits one ICMS group together with its items. The header edits write into the group row of the
 * list window's query, while the items have a query of their own that takes the current group's
 * key whenever it opens. A new group is stored and read back before an item is added, because the
 * items carry its key. Items are edited in a window made for one use and deleted afterwards.
 * Posting an item runs a fixed sequence of checks, which stop the post by telling the user and
 * throwing Abort; configuration values read in FormShow decide whether some of them apply.
 */
#include "parameters/U_Grupo_Icms_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_Grupo_Icms.h"
#include "parameters/U_Grupo_Icms_Detalhe_Copiar.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

// Set by the list's constructor; the product window reads the current item's group through it.
TF_Grupo_Icms_Detalhe* F_Grupo_Icms_Detalhe = nullptr;

namespace {

// With Qt::NoFocus a mouse click leaves the keyboard focus in the edit the user was in.
QPushButton* botaoLateral(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A number read from the database as an integer; Null is 0.
int inteiro(const QVariant& valor) { return static_cast<int>(db::decimalOf(valor).toInt64()); }

// Null counts as zero, so checks built on this treat an empty rate and a rate of 0 alike.
Decimal decimal(const db::Field& f) { return f.isNull() ? Decimal() : f.asDecimal(); }

// Null passes as not filled in, and both limits are allowed: 0 and 100 pass, -1 and 100.01 do not.
bool foraDe0a100(const db::Field& f) {
    if (f.isNull()) return false;
    const Decimal v = f.asDecimal();
    return v < Decimal() || v > Decimal::fromInt(100);
}

// The rate less its reduction, exactly.
Decimal aliquotaEfetiva(const db::Field& aliquota, const db::Field& reducao) {
    // A rate of 18 with a reduction of 10 gives 18 - (10 * 18) / 100 = 16.2. A null reduction
    // leaves the rate as it is, and a null rate gives 0.
    const Decimal a = decimal(aliquota);
    return a - (decimal(reducao) * a).divide(Decimal::fromInt(100), Decimal::MaxScale / 2);
}

}  // namespace

// Items are read from the view and written with the statements of ItemGrupoIcmsSql. The report
// query uses inner joins, so an item whose category or tax situation has no row of its own is left
// out of it. It casts the tax situation to a number and prints it with at least three digits, so
// 060 becomes 60 and comes out as 060 again; a code that is not numeric would make the statement
// fail. Q_R_ImpostosAgregados takes an item key, so its rows belong to one item at a time.
TF_Grupo_Icms_Detalhe::TF_Grupo_Icms_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner),
      Q_Item_Grupo_Icms(Data_Base(),
                        {QStringLiteral("select * from("), QStringLiteral("Select /*PRG# 4433*/ *"),
                         QStringLiteral("   from Zorve_Ven.V_Item_Grupo_Icms "),
                         QStringLiteral("   where sequencial_grupo_icms = :sequencial_grupo_icms"),
                         QStringLiteral("   order by destino, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, "
                                        "CODIGO_SITUACAO_TRIBUTARIA, NOME"),
                         QStringLiteral(") X")},
                        QStringLiteral("Q_Item_Grupo_Icms")),
      DS_Item_Grupo_Icms(&Q_Item_Grupo_Icms),
      Upd_Item_Grupo_Icms{ItemGrupoIcmsSql::modifySql(), ItemGrupoIcmsSql::insertSql(), ItemGrupoIcmsSql::deleteSql()},
      Q_Relatorio(Data_Base(),
                  {QStringLiteral("SELECT /*PRG# 4433*/ G.SEQUENCIAL_GRUPO_ICMS, G.CODIGO_GRUPO_ICMS, G.DESCRICAO, IGI.DESTINO,"),
                   QStringLiteral("       TRIM(TO_CHAR(CP.SEQUENCIAL_CATEGORIA_PEDIDO,'99999999')) || ' - ' || CP.DESCRICAO DESC_CATEGORIA,"),
                   QStringLiteral("       IGI.SEQUENCIAL_CATEGORIA_PEDIDO, IGI.CODIGO_NATUREZA_OPERACAO,"),
                   QStringLiteral("       TRIM(TO_CHAR(CAST(IGI.CODIGO_SITUACAO_TRIBUTARIA AS NUMERIC),'99999000')) || ' - ' || ST.DESCRICAO "
                                  "DESC_SITUACAO_TRIBUTARIA,"),
                   QStringLiteral("       IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.ALIQUOTA, IGI.REDUCAO, IGI.GERA_COMISSAO,"),
                   QStringLiteral("       IGI.GERA_CONTAS_RECEBER, IGI.GERA_SAIDA_ESTOQUE, SUBSTR(IGI.OBSERVACAO, 1, 255) OBSERVACAO,"),
                   QStringLiteral("       IGI.SEQUENCIAL_ITEM_GRUPO_ICMS"),
                   QStringLiteral("  FROM ZORVE_VEN.GRUPO_ICMS G"),
                   QStringLiteral("  JOIN ZORVE_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS"),
                   QStringLiteral("  JOIN ZORVE_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = IGI.SEQUENCIAL_CATEGORIA_PEDIDO"),
                   QStringLiteral("  JOIN ZORVE_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = IGI.CODIGO_SITUACAO_TRIBUTARIA"),
                   QStringLiteral(" WHERE G.SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS"),
                   QStringLiteral(" ORDER BY G.CODIGO_GRUPO_ICMS, IGI.DESTINO, IGI.SEQUENCIAL_CATEGORIA_PEDIDO, IGI.CODIGO_NATUREZA_OPERACAO")},
                  QStringLiteral("Q_Relatorio")),
      Q_R_ImpostosAgregados(Data_Base(),
                            {QStringLiteral("SELECT /*PRG# 4433*/ IP.ORDEM, IP.CODIGO_TIPO_IMPOSTO, T.DESCRICAO, IP.ALIQUOTA"),
                             QStringLiteral("  FROM ZORVE_VEN.ITEM_GRUPO_ICMS_IMPOSTO IP"),
                             QStringLiteral("  JOIN ZORVE_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = IP.CODIGO_TIPO_IMPOSTO"),
                             QStringLiteral(" WHERE IP.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS"),
                             QStringLiteral(" ORDER BY IP.ORDEM")},
                            QStringLiteral("Q_R_ImpostosAgregados")) {
    setObjectName(QStringLiteral("F_Grupo_Icms_Detalhe"));
    setWindowTitle(tr("Grupo Icms Detalhe"));
    // The cast gives null when the owner is not the list window; the header edits then stay
    // unbound.
    auto* lista = qobject_cast<TF_Grupo_Icms*>(owner);
    db::DataSource* grupoFonte = lista ? &lista->DS_Grupo_Icms : nullptr;

    auto* cabecalho = new QGridLayout;
    DBEdit1 = new DBEdit(ClientArea);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setFixedWidth(90);
    DBEdit2 = new DBEdit(ClientArea);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    if (grupoFonte) {
        DBEdit1->bind(grupoFonte, QStringLiteral("CODIGO_GRUPO_ICMS"));
        DBEdit2->bind(grupoFonte, QStringLiteral("DESCRICAO"));
    }
    cabecalho->addWidget(new QLabel(tr("Grupo Icms"), ClientArea), 0, 0);
    cabecalho->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    cabecalho->addWidget(new QLabel(tr("Descrição"), ClientArea), 1, 0);
    cabecalho->addWidget(DBEdit2, 1, 1);

    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Item_Grupo_Icms);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be marked at once, which is why SpeedButton2Click counts them before it
    // copies.
    DBGrid1->setMultiSelect(true);
    DBGrid1->addColumn(QStringLiteral("DESTINO"), tr("Destino"), 60);
    DBGrid1->addColumn(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), tr("Categoria Pedido"), 110);
    DBGrid1->addColumn(QStringLiteral("CODIGO_NATUREZA_OPERACAO"), tr("Nat. Operação"), 90);
    DBGrid1->addColumn(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), tr("Situação Trib."), 90);
    DBGrid1->addColumn(QStringLiteral("NOME"), tr("Nome"), 240);
    DBGrid1->addColumn(QStringLiteral("ALIQUOTA"), tr("Alíquota"), 90);
    DBGrid1->addColumn(QStringLiteral("REDUCAO"), tr("Redução"), 80);

    auto* lateral = new QVBoxLayout;
    b_adiciona = botaoLateral(ClientArea, "b_adiciona", tr("A&diciona"));
    b_modifica = botaoLateral(ClientArea, "b_modifica", tr("M&odifica"));
    b_exclui = botaoLateral(ClientArea, "b_exclui", tr("E&xclui"));
    SpeedButton2 = botaoLateral(ClientArea, "SpeedButton2", tr("&Copiar"));
    for (QPushButton* b : {b_adiciona, b_modifica, b_exclui, SpeedButton2}) lateral->addWidget(b);
    lateral->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(DBGrid1, 1);
    corpo->addLayout(lateral);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(cabecalho);
    layout->addLayout(corpo, 1);

    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), tr("&Imprime"), tr("Imprime relatório de conferência"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Imprime1 = new QAction(tr("&Imprime"), this);
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addAction(Imprime1);
    // Added to the window as well as to the menu, so that Ctrl+P works while the menu is closed.
    addAction(Imprime1);

    // The grid's pop-up menu: the side buttons' commands.
    auto* menuItens = new QMenu(this);
    menuItens->setObjectName(QStringLiteral("PopupMenuItens"));
    for (QPushButton* b : {b_adiciona, b_modifica, b_exclui, SpeedButton2}) {
        // The entry clicks the side button instead of calling the handler, so both take the same
        // guarded path, and the entry has no effect while its button is disabled.
        QAction* a = menuItens->addAction(b->text());
        connect(a, &QAction::triggered, b, &QPushButton::click);
    }
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, menuItens,
            [this, menuItens](const QPoint& p) { menuItens->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(Imprime1, &QAction::triggered, this, guard([this] { SpeedButton1Click(); }));

    // A large group shows its first items at once; the grid reads the rest as it scrolls.
    Q_Item_Grupo_Icms.setFetchInPages(true);
    Q_Item_Grupo_Icms.setUpdateObject(&Upd_Item_Grupo_Icms);
    Q_Item_Grupo_Icms.setKeyFields(QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS"));
    Q_Item_Grupo_Icms.beforeOpen = [this](db::Dataset&) { Q_Item_Grupo_IcmsBeforeOpen(); };
    Q_Item_Grupo_Icms.afterOpen = [this](db::Dataset&) { Q_Item_Grupo_IcmsAfterOpen(); };
    Q_Item_Grupo_Icms.afterInsert = [this](db::Dataset&) { Q_Item_Grupo_IcmsAfterInsert(); };
    Q_Item_Grupo_Icms.beforePost = [this](db::Dataset&) { Q_Item_Grupo_IcmsBeforePost(); };

    connect(b_adiciona, &QPushButton::clicked, this, guard([this] { b_adicionaClick(); }));
    connect(b_modifica, &QPushButton::clicked, this, guard([this] { b_modificaClick(); }));
    connect(b_exclui, &QPushButton::clicked, this, guard([this] { b_excluiClick(); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { b_modificaClick(); }));
    connect(DBGrid1, &DBGrid::titleClicked, this,
            guard([this](const GridColumn& coluna) { OrdenaGridPorColuna(DBGrid1, coluna); }));
    resize(960, 520);
}

TF_Grupo_Icms_Detalhe::~TF_Grupo_Icms_Detalhe() {
    // The list's destructor clears the pointer too; this covers a window that is deleted in
    // another way.
    if (F_Grupo_Icms_Detalhe == this) F_Grupo_Icms_Detalhe = nullptr;
}

// Callers spell the same column in different cases, such as Reducao and REDUCAO, and rely on
// fieldByName to accept either. The method is const, yet the field it returns can be written.
db::Field& TF_Grupo_Icms_Detalhe::item(const char* nome) const { return Q_Item_Grupo_Icms.fieldByName(QLatin1String(nome)); }

db::Field& TF_Grupo_Icms_Detalhe::grupo(const char* nome) const { return MainTable->fieldByName(QLatin1String(nome)); }

void TF_Grupo_Icms_Detalhe::FormShow() {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    // The window lives as long as the list and is shown again for other groups, so the query may
    // still hold the items of the group shown before.
    Q_Item_Grupo_Icms.close();
    Q_Item_Grupo_Icms.open();
    // Read at every show, so a changed setting takes effect the next time the window is opened. A
    // setting without a value counts as 0, which leaves the checks that depend on it switched off.
    plano_contas_unificado = inteiro(ValorConfiguracao(QStringLiteral("plano_contas_unificado")));
    utiliza_credito_presumido = inteiro(ValorConfiguracao(QStringLiteral("utiliza_credito_presumido")));
    utiliza_ICMS_ST_antecipado = inteiro(ValorConfiguracao(QStringLiteral("UTILIZA_ICMS_ST_ANTECIPADO")));
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsBeforeOpen() {
    // The key is null when there is no list, when its query is closed or when the group has no key
    // yet. In SQL a comparison with null is true for no row, so the items then open empty instead
    // of failing.
    const db::Field* chave =
        F_Grupo_Icms && F_Grupo_Icms->Q_Grupo_Icms.active() ? F_Grupo_Icms->Q_Grupo_Icms.findField(QStringLiteral("Sequencial_Grupo_Icms"))
                                                             : nullptr;
    Q_Item_Grupo_Icms.paramByName(QStringLiteral("Sequencial_Grupo_icms"))
        .setValue(chave && !chave->isNull() ? QVariant(chave->asInteger()) : QVariant());
}

void TF_Grupo_Icms_Detalhe::GravaGrupoNovo() {
    // A key that is null or 0 marks a group that is not in the database yet; a stored group goes
    // straight on.
    if (!grupo("sequencial_grupo_icms").isNull() && grupo("sequencial_grupo_icms").asInteger() != 0) return;
    // Taken before the query is closed, because after reopening the code is what finds the row
    // again. The list's check on new groups keeps two of them from having the same one.
    const QVariant codigo = grupo("codigo_grupo_icms").value();
    Grava();
    MainTable->close();
    // Reading again brings in the key, which the insert statement does not supply.
    MainTable->open();
    MainTable->locate(QStringLiteral("codigo_grupo_icms"), {codigo});
    // Back to editing, so that the user can go on changing the header after the item is done.
    MainTable->edit();
}

void TF_Grupo_Icms_Detalhe::b_adicionaClick() {
    // Must come before the item window opens: a new item copies the group's key as soon as its row
    // is inserted.
    GravaGrupoNovo();
    F_Grupo_Icms_Item = new TF_Grupo_Icms_Item(this);
    // Runs however the method is left, including by an exception. The pointer is reset as well,
    // because the checks before a post test it to know whether there are item controls to read or
    // to focus.
    const auto libera = qScopeGuard([] {
        delete F_Grupo_Icms_Item;
        F_Grupo_Icms_Item = nullptr;
    });
    // An item row that is already being inserted or edited is carried on with, instead of a second
    // one being started.
    if (Q_Item_Grupo_Icms.isEditing()) F_Grupo_Icms_Item->AlteraRegistro(Q_Item_Grupo_Icms);
    else F_Grupo_Icms_Item->NovoRegistro(Q_Item_Grupo_Icms);
}

void TF_Grupo_Icms_Detalhe::b_modificaClick() {
    GravaGrupoNovo();
    Q_Item_Grupo_Icms.paramByName(QStringLiteral("sequencial_grupo_icms")).setValue(grupo("sequencial_grupo_icms").value());
    // Tested before the window is made, so with no item there is nothing to release.
    if (Q_Item_Grupo_Icms.isEmpty()) return;
    F_Grupo_Icms_Item = new TF_Grupo_Icms_Item(this);
    const auto libera = qScopeGuard([] {
        delete F_Grupo_Icms_Item;
        F_Grupo_Icms_Item = nullptr;
    });
    F_Grupo_Icms_Item->AlteraRegistro(Q_Item_Grupo_Icms);
}

// Straight to the database; a row that others still refer to is refused there and stays.
void TF_Grupo_Icms_Detalhe::b_excluiClick() {
    if (Q_Item_Grupo_Icms.isEmpty()) return;
    if (Dialogs::confirm(tr("Deseja excluir registro?"), {}, Dialogs::YesNo) != Dialogs::Button::Yes) return;
    db::Query exclui(Data_Base(), {QStringLiteral("delete from zorve_ven.item_grupo_icms where sequencial_item_grupo_icms = "
                                                  ":sequencial_item_grupo_icms")});
    exclui.paramByName(QStringLiteral("sequencial_item_grupo_icms")).setAsInteger(item("sequencial_item_grupo_icms").asInteger());
    exclui.execSql();
    // The delete went past the item query, which would otherwise go on showing the row. When the
    // database refuses the delete, the exception leaves before this point and the list stays as it
    // was.
    Q_Item_Grupo_Icms.close();
    Q_Item_Grupo_Icms.open();
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsAfterInsert() {
    // The key is drawn when the row is created, not when it is written, so it is known while the
    // item window is still open. An item given up afterwards leaves its number unused.
    item("sequencial_item_grupo_icms").setValue(static_cast<qint64>(ProximoSequencial(QStringLiteral("zorve_ven.sq_item_grupo_icms"))));
    item("Sequencial_Grupo_icms").setAsInteger(grupo("Sequencial_Grupo_Icms").asInteger());
    // These columns start at 0 instead of null. ALIQUOTA_SIMPLES_NACIONAL and
    // REDUCAO_SIMPLES_NACIONAL are left out and stay null, which lets VerificaSimplesNacional see
    // that they were not filled in; RETENCAO_SIMPLES_NACIONAL and PRESUMIDO_SIMPLES_NACIONAL start
    // at 0 and satisfy that check unless they are emptied. A new column that needs a value has to
    // be added here.
    for (const char* zero :
         {"Reducao", "REDUCAO_ST_ANTECIPADO", "Gera_Comissao", "Gera_Contas_Receber", "Gera_Saida_Estoque",
          "REGIME_RICMS_DECRETO_49113", "desconto_suframa", "ALIQUOTA_RETENCAO", "GERAR_TITULO_PAGAR_RETENCAO", "IVA",
          "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO", "GERAR_TITULO_PAGAR_ICMSST_ANT", "DESCONTA_ICMS_ISENTO",
          "ALIQUOTA_DESCONTO_ICMS_ISENTO", "AGREGAR_IPI_ICMS", "ALIQUOTA_CREDITO_PRESUMIDO_MT", "ALIQUOTA_INTERNA_DEST_DIFAL",
          "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL", "ALIQUOTA_DESONERACAO_BENEFICIO", "ALIQUOTA_FUNDERSUL",
          "GERAR_TITULO_PAGAR_FUNDERSUL", "CALCULA_ICMSST_RETIDO_ANT", "POSSUI_EXCEC_SIMPLES_NACIONAL",
          "RETENCAO_SIMPLES_NACIONAL", "PRESUMIDO_SIMPLES_NACIONAL", "MARGEM_LUCRO_SSN", "REDUCAO_SUBSTITUICAO_SSN",
          "ANULACAO_PROPORCIONAL_SSN", "ICMS_INTERNO_SSN", "CALCULA_ICMSST_RETIDO_SSN", "MARGEM_LUCRO_SSC",
          "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC", "CALCULA_ICMSST_RETIDO_SSC",
          "ICMS_DIFERIDO", "ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL",
          "POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
          "DEDUZ_FECP_BASE_COFINS", "ALIQUOTA_FUNDEINFRA", "ADREMICMSRET", "ALIQUOTA_DESTINO", "NAO_UTILIZAR_PAUTA_ICMS",
          "NAO_UTILIZAR_PAUTA_ICMS_ST"})
        item(zero).setAsInteger(0);
    item("TIPO_FUNDO_POBREZA_DIFAL").setAsString(QStringLiteral("G"));
    // CODIGO_DAE is required only for type D, so a new item starts without needing one.
    item("TIPO_DOCUMENTO_ICMSST_ANTEC").setAsString(QStringLiteral("G"));
    item("FORMA_DIFAL_NAO_CONTRIBUINTE").setAsString(QStringLiteral("U"));
    item("FORMA_DIFAL_CONSUMIDOR_FINAL").setAsString(QStringLiteral("N"));
    item("MOTREDADREM").setAsInteger(9);
}

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsAfterOpen() {
    // Sets how the values are shown, not what is stored. It runs after each open and looks every
    // name up in the result, so a column named here has to exist in the view.
    auto formato = [this](std::initializer_list<const char*> campos, const QString& f) {
        for (const char* c : campos) item(c).setDisplayFormat(f);
    };
    // At least two decimals and at most ten: a rate of 18 is shown with two zeros, while 0.3333
    // keeps its four digits.
    formato({"aliquota", "ADREMICMSRET", "ALIQUOTA_DESTINO"}, QStringLiteral(",0.00########"));
    formato({"reducao", "reducao_substituicao", "REDUCAO_ST_ANTECIPADO", "ICMS_DIFERIDO", "ICMS_DIFERIDO_SIMPLES_NACIONAL",
             "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "ALIQUOTA_FUNDEINFRA"},
            QStringLiteral(",0.0000"));
    formato({"anulacao_proporcional"}, QStringLiteral(",0.000"));
    // Two fixed decimals: an icms_interno of 17.125 is displayed shortened, while the field keeps
    // its third decimal.
    formato({"margem_lucro", "icms_interno", "desconto_suframa", "IVA", "ICMS_INTERNO_DESTINO", "ICMS_OPERACAO",
             "ALIQUOTA_DESCONTO_ICMS_ISENTO", "ALIQUOTA_CREDITO_PRESUMIDO_MT", "ALIQUOTA_INTERNA_DEST_DIFAL",
             "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL", "ALIQUOTA_CONSUMIDOR_FINAL",
             "REDUCAO_CONSUMIDOR_FINAL", "ALIQUOTA_DESONERACAO_BENEFICIO", "ALIQUOTA_SIMPLES_NACIONAL",
             "REDUCAO_SIMPLES_NACIONAL", "RETENCAO_SIMPLES_NACIONAL", "PRESUMIDO_SIMPLES_NACIONAL", "MARGEM_LUCRO_SSN",
             "REDUCAO_SUBSTITUICAO_SSN", "ANULACAO_PROPORCIONAL_SSN", "ICMS_INTERNO_SSN", "MARGEM_LUCRO_SSC",
             "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC"},
            QStringLiteral(",0.00"));
}

// ---- the checks before an item is stored, in order ------------------------------------------

namespace {

// Does not return, so the code after a call can rely on the condition it tested. The default kind
// is an error; callers pass Information for the milder box.
[[noreturn]] void recusa(const QString& mensagem, QWidget* foco = nullptr, Dialogs::Kind tipo = Dialogs::Kind::Error) {
    if (tipo == Dialogs::Kind::Information) Dialogs::information(mensagem);
    else Dialogs::error(mensagem);
    // In Qt a control on a tab page that is not in front is not visible, so the focus then stays
    // where it is and the message alone names the field.
    if (foco && foco->isVisible() && foco->isEnabled()) foco->setFocus();
    throw Abort();
}

}  // namespace

void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsBeforePost() {
    TF_Grupo_Icms_Item* janela = F_Grupo_Icms_Item;
    db::Field& categoria = item("Sequencial_Categoria_Pedido");
    const bool novo = Q_Item_Grupo_Icms.state() == db::Dataset::State::Insert;
    // Only a new item or a changed category is tested, so an item whose category was deactivated
    // later can still be edited. A null category is passed as 0.
    if (novo || categoria.value() != categoria.oldValue()) {
        if (!ValidaCategoriaPedidoAtiva(categoria.isNull() ? 0 : categoria.asInteger())) {
            if (janela && janela->DBEdit1->isVisible() && janela->DBEdit1->isEnabled()) janela->DBEdit1->setFocus();
            // No message here, because ValidaCategoriaPedidoAtiva has already told the user what
            // is wrong.
            throw Abort();
        }
    }
    if (janela) janela->verificarRed();
    // The key is looked up from the code again at each post, so a changed code takes its matching
    // key along.
    if (!item("Codigo_especie").isNull())
        item("ESPECIE_RETENCAO")
            .setValue(PesquisaValor(QStringLiteral("ZORVE_FIN.ESPECIE_TITULO"), QStringLiteral("sequencial_especie_titulo"),
                                    QStringLiteral("Codigo_especie"), item("Codigo_especie").value()));
    // A disabled check box counts as not ticked, whatever state it shows.
    const bool descontoLigado = janela && janela->dbcheckDescontaIcmsIsento->isEnabled();
    const bool descontoMarcado = descontoLigado && janela->dbcheckDescontaIcmsIsento->isChecked();
    if (descontoMarcado && decimal(item("ALIQUOTA_DESCONTO_ICMS_ISENTO")).isZero())
        recusa(tr("É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! "));
    // A rate left over from a box that is no longer ticked is dropped: with 5 in the rate and the
    // box cleared, both columns are written as 0.
    if (!descontoMarcado && decimal(item("ALIQUOTA_DESCONTO_ICMS_ISENTO")) > Decimal()) {
        item("ALIQUOTA_DESCONTO_ICMS_ISENTO").setAsInteger(0);
        item("DESCONTA_ICMS_ISENTO").setAsInteger(0);
    }
    // Needs both settings at 1; either one alone leaves the account unchecked here.
    if (plano_contas_unificado == 1 && utiliza_credito_presumido == 1) VerificaContaCreditoPresumido();
    if (utiliza_ICMS_ST_antecipado == 1) VerificaStAntecipado();
    // Does not depend on plano_contas_unificado, so it also applies where the account check above
    // is skipped. A retention rate of 0 counts as missing, just like a null one.
    if (utiliza_credito_presumido == 1 && decimal(item("GERAR_TITULO_PAGAR_RETENCAO")) == Decimal::fromInt(1)) {
        const bool completo = !item("EMPRESA_LOCAL_RETENCAO").isNull() && !item("CODIGO_ESPECIE").isNull() &&
                              !item("FORNECEDOR_RETENCAO").isNull() && !item("CONTA").isNull() &&
                              !decimal(item("ALIQUOTA_RETENCAO")).isZero();
        if (!completo)
            recusa(tr("Quando marcar o campo \"Gerar Título a Pagar\" na aba Crédito Presumido, é necessário informar os "
                      "campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! "));
    }
    // Null or 0 means the item does not use this rate, and its related fields are then not looked
    // at.
    if (decimal(item("ALIQUOTA_INTERNA_DEST_DIFAL")) > Decimal()) VerificaDifal();
    if (decimal(item("POSSUI_EXCEC_SIMPLES_NACIONAL")) == Decimal::fromInt(1)) VerificaSimplesNacional();
    // The code belongs to type D alone: for another type it is cleared, for D it is required. A
    // code made up of blanks counts as missing in both branches.
    if (item("TIPO_DOCUMENTO_ICMSST_ANTEC").asString() != QLatin1String("D")) {
        if (!item("CODIGO_DAE").asString().trimmed().isEmpty()) item("CODIGO_DAE").clear();
    } else if (item("CODIGO_DAE").asString().trimmed().isEmpty()) {
        // Written out instead of calling recusa, because the tab page has to be brought to the
        // front between the message and the focus; until then the edit is not visible and could
        // not take it.
        Dialogs::error(tr("Para o Tipo Documento DAE o Código do DAE deve ser Informado! "));
        if (janela) {
            janela->PageControl1->setCurrentWidget(janela->TabSheet2);
            if (janela->DBEdit_CODIGO_DAE->isVisible() && janela->DBEdit_CODIGO_DAE->isEnabled()) janela->DBEdit_CODIGO_DAE->setFocus();
        }
        throw Abort();
    }
    if (!item("DESTINO").isNull()) item("DESTINO").setAsString(item("DESTINO").asString().trimmed());
    // Comes last and may still fill in a field, which works because the row has not been written
    // yet.
    VerificaSituacaoTributaria();
}

void TF_Grupo_Icms_Detalhe::VerificaContaCreditoPresumido() {
    TF_Grupo_Icms_Item* janela = F_Grupo_Icms_Item;
    // The account's properties are read through the item window's Q_ContaContabil, so the check
    // needs that window.
    if (!janela) return;
    janela->verifica_conta_contabil(item("CONTA").value());
    db::Query& conta = janela->Q_ContaContabil;
    // A closed query, an empty one, a missing column and a null value all read as 0, so when no
    // account was found neither of the two requirements below applies.
    auto numero = [&conta](const char* nome) {
        const db::Field* f = conta.active() && !conta.isEmpty() ? conta.findField(QLatin1String(nome)) : nullptr;
        return f && !f->isNull() ? f->asInteger() : 0;
    };
    if (numero("possui_centro_custo") == 1 && item("OBJETO_CUSTO_RETENCAO").isNull())
        recusa(tr("É necessário informar o Objeto de Custo na Aba Crédito Presumido! "));
    // The cost object must be active and linked to this account in conta_contabil_objeto_custo.
    if (numero("possui_objeto_custo") >= 1) {
        db::Query permitido(
            Data_Base(),
            {QStringLiteral("SELECT /*PRG# 4049*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM "
                            "ZORVE_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 "),
             QStringLiteral("   AND EXISTS (SELECT 1 FROM zorve_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
                            "o.codigo_objeto_custo "),
             QStringLiteral("                  AND co.codigo_conta_contabil = :codigo_conta_contabil)"),
             QStringLiteral("   AND O.codigo_objeto_custo = :codigo_objeto_custo")});
        permitido.paramByName(QStringLiteral("codigo_conta_contabil")).setAsInteger(numero("codigo_conta_contabil"));
        // A null cost object matches no row, so leaving it empty is refused in the same way as a
        // wrong one.
        permitido.paramByName(QStringLiteral("codigo_objeto_custo")).setValue(item("OBJETO_CUSTO_RETENCAO").value());
        permitido.open();
        if (permitido.isEmpty())
            recusa(tr("Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
    }
    // An account without cost centre must not keep a cost object in the window's account row. The
    // query is tested again because numero also answers 0 when there is no row, and then there
    // would be nothing to edit.
    if (numero("possui_centro_custo") == 0 && conta.active() && !conta.isEmpty() &&
        !conta.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull()) {
        if (!conta.isEditing()) conta.edit();
        conta.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).clear();
        conta.post();
    }
    // The account may be left empty; the remaining test concerns only one that was entered.
    if (item("CONTA").isNull()) return;
    // Accepts an active account, visible in finance and without child accounts, that belongs to
    // the current company or to the company it is a branch of. If FILIAL links branch 5 to company
    // 1, a user in company 5 can use the accounts of both.
    db::Query valida(Data_Base(),
                     {QStringLiteral("SELECT 1 FROM ZORVE_FIS.CONTA_CONTABIL CC"),
                      QStringLiteral(" WHERE CC.CONTA = :conta AND CC.ATIVA = 1 AND CC.VISIVEL_FINANCEIRO = 1"),
                      QStringLiteral("   AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"),
                      QStringLiteral("   AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN"),
                      QStringLiteral("        (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
                                     ":codigo_empresa))")});
    valida.paramByName(QStringLiteral("conta")).setValue(item("CONTA").value());
    // The name appears twice in the statement and is set once, so both places receive the same
    // company.
    valida.paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    valida.open();
    if (valida.isEmpty())
        recusa(tr("Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                  "É necessário configurá-la no cadastro de Plano de Contas! "));
}

void TF_Grupo_Icms_Detalhe::VerificaStAntecipado() {
    const Decimal interno = decimal(item("ICMS_INTERNO_DESTINO"));
    const Decimal operacao = decimal(item("ICMS_OPERACAO"));
    const Decimal cem = Decimal::fromInt(100);
    // Works in one direction only: 18 with an operation rate of 0 is refused here, while 0 with an
    // operation rate of 12 goes on to the next tests.
    if (interno > Decimal() && operacao.isZero())
        recusa(tr("Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver preenchido, o "
                  "campo \"ICMS Sobre Operação\" também deverá conter valor ! "));
    if (interno < Decimal() || interno > cem || operacao < Decimal() || operacao > cem)
        recusa(tr("Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem "
                  "ser preenchidos com valor entre 1 e 100! "));
    // With a title to be generated both rates are needed, so this also catches the internal rate
    // of 0 that the first test lets through.
    if (decimal(item("GERAR_TITULO_PAGAR_ICMSST_ANT")) == Decimal::fromInt(1) && (interno.isZero() || operacao.isZero()))
        recusa(tr("Quando marcar o campo \"Gerar Título a Pagar\" na aba Substituição Tributária Antecipada, é necessário "
                  "informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! "));
}

// Rates are exact here: equal effective rates pass.
void TF_Grupo_Icms_Detalhe::VerificaDifal() {
    TF_Grupo_Icms_Item* janela = F_Grupo_Icms_Item;
    const auto info = Dialogs::Kind::Information;
    // The caller has already made sure that this rate is above 0, so here only a value over 100
    // can be refused. The range checks come before the comparison, which therefore works on
    // percentages within bounds.
    if (foraDe0a100(item("ALIQUOTA_INTERNA_DEST_DIFAL")))
        recusa(tr("O valor do campo alíquota interna destino deve ser entre 0 e 100!"), janela ? janela->edtAliquotaInternaDestino : nullptr,
               info);
    if (foraDe0a100(item("ALIQ_INT_REDUCAO_DEST_DIFAL")))
        recusa(tr("O valor do campo alíquota interna redução destino deve ser entre 0 e 100!"),
               janela ? janela->edtAliquotaInternaReducaoDestino : nullptr, info);
    if (foraDe0a100(item("ALIQUOTA_FUNDO_POBREZA_DIFAL")))
        recusa(tr("O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!"), janela ? janela->edtAliquotaFundoPobreza : nullptr,
               info);
    // Compares the rates after their reductions. An item rate of 18 passes against 20 reduced by
    // 10, as both come to 18; against 20 reduced by 15 it is refused, since that leaves 17.
    if (aliquotaEfetiva(item("ALIQUOTA"), item("REDUCAO")) >
        aliquotaEfetiva(item("ALIQUOTA_INTERNA_DEST_DIFAL"), item("ALIQ_INT_REDUCAO_DEST_DIFAL")))
        recusa(tr("O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!"),
               janela ? janela->edtAliquotaInternaDestino : nullptr, info);
}

void TF_Grupo_Icms_Detalhe::VerificaSimplesNacional() {
    TF_Grupo_Icms_Item* janela = F_Grupo_Icms_Item;
    // The order of the entries decides which missing field is reported first. The texts are only
    // marked for translation here and translated when shown; without an item window the focus
    // targets are null, which recusa accepts.
    const struct {
        const char* coluna;
        const char* mensagem;
        QWidget* foco;
    } obrigatorios[] = {
        {"ALIQUOTA_SIMPLES_NACIONAL", QT_TR_NOOP("Informar o Alíquota referente a Aba Simples Nacional ! "),
         janela ? janela->edtAliquotaSimplesNacional : nullptr},
        {"REDUCAO_SIMPLES_NACIONAL", QT_TR_NOOP("Informar o Redução referente a Aba Simples Nacional ! "),
         janela ? janela->edtReducaoSimplesNacional : nullptr},
        {"OBSERVACAO_SIMPLES_NACIONAL", QT_TR_NOOP("Informar o Observação referente a Aba Simples Nacional ! "),
         janela ? janela->memObsSimplesNacional : nullptr},
        {"RETENCAO_SIMPLES_NACIONAL", QT_TR_NOOP("Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! "),
         janela ? janela->edtRetencaoSimplesNacional : nullptr},
        {"PRESUMIDO_SIMPLES_NACIONAL", QT_TR_NOOP("Informar o Crédito Presumido referente a Aba Simples Nacional ! "),
         janela ? janela->edtPresumidoSimplesNacional : nullptr},
    };
    // Only null or empty text counts as missing, so an entered 0 is accepted, unlike in the checks
    // that go through decimal().
    for (const auto& o : obrigatorios)
        if (item(o.coluna).isNull() || item(o.coluna).asString().isEmpty()) recusa(tr(o.mensagem), o.foco);
}

void TF_Grupo_Icms_Detalhe::VerificaSituacaoTributaria() {
    const QString cst = item("CODIGO_SITUACAO_TRIBUTARIA").asString();
    // Null and 0 both count as not filled in, so a field that AfterInsert set to 0 still has to be
    // given a value where it is required.
    auto vazio = [this](const char* nome) { return decimal(item(nome)).isZero(); };
    // The code is compared as text with its leading zero, so it has to be stored with three
    // digits. Codes not named in these branches pass without a check.
    if (cst == QLatin1String("002") || cst == QLatin1String("015") || cst == QLatin1String("053")) {
        if (vazio("ALIQUOTA")) recusa(tr("Atenção! O campo \"Valor ad rem ICMS\" deve ser informado."));
        // The destination rate is filled in instead of being refused; since a new item starts with
        // 0 here, this applies unless the user enters a value, which is kept.
        if (cst == QLatin1String("015") && vazio("ALIQUOTA_DESTINO"))
            item("ALIQUOTA_DESTINO").setAsDecimal(Decimal::parse("0.3333"));
    } else if (cst == QLatin1String("061")) {
        // This code needs the retained rate alone; ALIQUOTA may stay empty.
        if (vazio("ADREMICMSRET")) recusa(tr("Atenção! O campo \"Alíquota ad rem ICMS Retido anteriormente\" deve ser informado."));
    } else if (cst == QLatin1String("070") || cst == QLatin1String("170") || cst == QLatin1String("010") ||
               cst == QLatin1String("110")) {
        // These codes need both fields, and with both empty the user hears about ALIQUOTA first.
        if (vazio("ALIQUOTA")) recusa(tr("Atenção! O campo \"Aliquota\" deve ser informado."));
        if (vazio("ICMS_INTERNO"))
            recusa(tr("Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição Tributária\" da aba "
                      "\"Geral\" deve ser informado."));
    }
}

// ---- copy ------------------------------------------------------------------------------------

void TF_Grupo_Icms_Detalhe::SpeedButton2Click() {
    // Exactly one row must be marked: with none, or with several, the user is asked to select one
    // and nothing is opened.
    if (DBGrid1->selectedRows().size() != 1) {
        Dialogs::information(tr("Selecione um registro!!!"));
        return;
    }
    F_Grupo_Icms_Detalhe_Copiar = new TF_Grupo_Icms_Detalhe_Copiar(this);
    // The copy window is released on every way out, and the global pointer never keeps the address
    // of a deleted window.
    const auto libera = qScopeGuard([] {
        delete F_Grupo_Icms_Detalhe_Copiar;
        F_Grupo_Icms_Detalhe_Copiar = nullptr;
    });
    // Blocks until the copy window is closed, so the guard above deletes it only after the user
    // has finished.
    F_Grupo_Icms_Detalhe_Copiar->exec();
}
