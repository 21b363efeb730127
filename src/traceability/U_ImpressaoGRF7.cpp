/*
 * Runs the dialog that picks GRF packages and hands their files to the sending dialog. Each show
 * reloads the package and layout lists and ticks the packages used by the layouts under IN-list
 * key 99, so that key has to be filled before the dialog is shown. The tick column of Q_Grf is the
 * shared state: the grid and the selection buttons change it, and the confirm button copies the
 * ticked ids into IN-list key 1, from which Q_GrfItem takes its packages. Leaving through B_Sair
 * empties key 99 again.
 */
#include "traceability/U_ImpressaoGRF7.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "traceability/U_ImpressaoGRF7_Enviar.h"
#include "traceability/U_PortaImpressao7.h"
#include "traceability/U_ZORVE7.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TF_ImpressaoGRF7::TF_ImpressaoGRF7(QWidget* parent) : TCF_Single_Form7(parent) {
    setObjectName(QStringLiteral("F_ImpressaoGRF7"));
    setWindowTitle(tr("Impressão Etiquetas GRF"));
    btnConfirmar = addToolButton(QStringLiteral("btnConfirmar"), tr("&Arquivos"), tr("Envia .GRF para a Impressora"));
    btnPorta = addToolButton(QStringLiteral("btnPorta"), tr("&Porta"), tr("Porta Impressora"));

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Both pages are made without a parent; addTab below hands them to the tab widget, which then
    // owns them.
    tabPacotes = new QWidget;
    tabPacotes->setObjectName(QStringLiteral("tabPacotes"));
    tabLayoutsUtilizados = new QWidget;
    tabLayoutsUtilizados->setObjectName(QStringLiteral("tabLayoutsUtilizados"));
    PageControl1->addTab(tabPacotes, tr("Pacotes"));
    PageControl1->addTab(tabLayoutsUtilizados, tr("Layouts Utilizados"));
    (new QVBoxLayout(ClientArea))->addWidget(PageControl1);

    grdGRF = new DBGrid(tabPacotes);
    grdGRF->setObjectName(QStringLiteral("grdGRF"));
    grdGRF->setDataSource(&DS_Grf);
    // The check values 1 and 0 must match the constant selected in Q_Grf and the test for 1 in
    // btnConfirmarClick. The other columns are read-only, so the tick is all a user can edit here.
    grdGRF->addColumn(QStringLiteral("SELECIONADO"), QString(), 24).setCheck(1, 0).setTitle(QString());
    grdGRF->addColumn(QStringLiteral("ID_PACOTE_GRF"), tr("Código Pacote"), 90).setReadOnly(true);
    grdGRF->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição Pacote"), 400).setReadOnly(true);
    const auto botao = [this](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, tabPacotes);
        b->setObjectName(QString::fromLatin1(nome));
        // Push buttons in a QDialog are auto-default; without this, Enter could press one of them
        // while the user works in the grid.
        b->setAutoDefault(false);
        return b;
    };
    b_InverterSelecao = botao("b_InverterSelecao", tr("Inverter Seleção"));
    b_DesmarcarTodos = botao("b_DesmarcarTodos", tr("Desmarcar Todos"));
    b_SelecionarTodos = botao("b_SelecionarTodos", tr("Selecionar Todos"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {b_InverterSelecao, b_DesmarcarTodos, b_SelecionarTodos}) botoes->addWidget(b);
    auto* pacotes = new QVBoxLayout(tabPacotes);
    pacotes->addWidget(grdGRF, 1);
    pacotes->addLayout(botoes);

    cxGridLayout = new DBGrid(tabLayoutsUtilizados);
    cxGridLayout->setObjectName(QStringLiteral("cxGridLayout"));
    cxGridLayout->setDataSource(&DS_Layout);
    cxGridLayout->addColumn(QStringLiteral("ID_LAYOUT_EXP"), tr("Código"), 90);
    cxGridLayout->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 400);
    cxGridLayout->setReadOnly(true);
    (new QVBoxLayout(tabLayoutsUtilizados))->addWidget(cxGridLayout);

    // Esc leaves through "Sair", so the layouts' IN-list is emptied.
    Sair2 = new QAction(tr("&Sair"), this);
    Sair2->setObjectName(QStringLiteral("Sair2"));
    Sair2->setShortcut(Qt::Key_Escape);
    Sair2->setShortcutContext(Qt::WindowShortcut);
    Main_PopupMenu->addAction(Sair2);
    // The window holds the action too, so the shortcut works without the menu being open.
    addAction(Sair2);
    // click() has no effect on a disabled button, so disabling B_Sair would disable Escape as
    // well.
    connect(Sair2, &QAction::triggered, B_Sair, &QPushButton::click);

    connect(btnConfirmar, &QPushButton::clicked, this, guard([this] { btnConfirmarClick(); }));
    connect(btnPorta, &QPushButton::clicked, this, guard([this] { btnPortaClick(); }));
    connect(B_Sair, &QPushButton::clicked, this, guard([this] { B_SairClick(); }));
    connect(b_SelecionarTodos, &QPushButton::clicked, this, guard([this] { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, guard([this] { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QPushButton::clicked, this, guard([this] { b_InverterSelecaoClick(); }));
}

void TF_ImpressaoGRF7::showEvent(QShowEvent* event) {
    TCF_Single_Form7::showEvent(event);
    // Qt sends a show event each time the dialog appears, so a second showing starts from fresh
    // lists and not from the earlier ticks.
    guard([this] { FormShow(); })();
}

void TF_ImpressaoGRF7::FormShow() {
    // Closing first makes the reopening read the rows again. Q_Grf selects a constant 0 as the
    // tick, so earlier marks are gone after this.
    Q_Grf.close();
    Q_Layout.close();
    db::Query::openTogether({&Q_Grf, &Q_Layout});
    // "&Arquivos", "&Porta", then "&Sair".
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    // count() is read after the removal, so the button lands just before the last item left in the
    // bar: with four items left, at index 3. Repeating this on a later show gives the same order.
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->count() - 1, B_Sair);
    btnConfirmar->setEnabled(!Q_Grf.isEmpty());
    if (!Q_Grf.isEmpty()) MarcaPacotesDosLayouts();
    PageControl1->setCurrentWidget(tabPacotes);
}

// Both lists ascend by package: one walk over the packages ticks those the layouts use.
void TF_ImpressaoGRF7::MarcaPacotesDosLayouts() {
    // Reopened so that it reads key 99 as it stands now.
    Q_ExpGRF.close();
    Q_ExpGRF.open();
    Q_Grf.disableControls();
    Q_Grf.first();
    const int pacotes = Q_Grf.recordCount();
    for (int i = 0; i < pacotes; ++i) {
        // Q_ExpGRF moves on only after a match, while Q_Grf moves on every turn, so both ORDER BY
        // clauses must stay on the package id. With packages 3, 5, 8 and layouts using 5 and 8,
        // row 3 is passed over, 5 is ticked and the used list moves to 8, then 8 is ticked.
        if (!Q_ExpGRF.isEmpty() &&
            Q_Grf.fieldByName(QStringLiteral("ID_PACOTE_GRF")).asString() == Q_ExpGRF.fieldByName(QStringLiteral("ID_PACOTE_GRF")).asString()) {
            Q_Grf.edit();
            Q_Grf.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(1);
            Q_Grf.post();
            Q_ExpGRF.next();
        }
        Q_Grf.next();
    }
    Q_Grf.first();
    Q_Grf.enableControls();
}

void TF_ImpressaoGRF7::btnConfirmarClick() {
    // Key 1 is emptied first, so ids from an earlier click are not taken along; it stays empty
    // when a missing port ends the method.
    U_ZORVE7::LimpaClausulaIn(1);
    const std::optional<QString> porta = LePortaImpressao();
    if (!porta) {
        Dialogs::error(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    Q_Grf.disableControls();
    for (Q_Grf.first(); !Q_Grf.eof(); Q_Grf.next())
        if (Q_Grf.fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 1)
            U_ZORVE7::InsereClausulaIn(1, Q_Grf.fieldByName(QStringLiteral("ID_PACOTE_GRF")).asFloat());
    Q_Grf.first();
    Q_Grf.enableControls();
    // Has to follow the inserts, because the query takes its packages from key 1; closing it first
    // makes it run again.
    Q_GrfItem.close();
    Q_GrfItem.open();
    // Empty either because no package is ticked or because the ticked ones hold no files.
    if (Q_GrfItem.isEmpty()) {
        Dialogs::warning(tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    // The sending dialog works directly on this dialog's Q_GrfItem, so the query must stay open
    // until exec() returns. It does not look up the port itself, so sPorta is set before that.
    TF_ImpressaoGRF7_Enviar enviar(*this);
    enviar.sPorta = *porta;
    enviar.exec();
}

void TF_ImpressaoGRF7::btnPortaClick() {
    TF_PortaImpressao7 porta(this);
    porta.exec();
}

void TF_ImpressaoGRF7::B_SairClick() {
    // Emptied before closing, so these layouts are not still listed at the next use.
    U_ZORVE7::LimpaClausulaIn(99);
    close();
}

void TF_ImpressaoGRF7::InverteSelecao() {
    Q_Grf.disableControls();
    for (Q_Grf.first(); !Q_Grf.eof(); Q_Grf.next()) {
        db::Field& marca = Q_Grf.fieldByName(QStringLiteral("SELECIONADO"));
        Q_Grf.edit();
        // Any value other than 0 counts as ticked and becomes 0; 0 becomes 1.
        marca.setAsInteger(marca.asInteger() != 0 ? 0 : 1);
        Q_Grf.post();
    }
    Q_Grf.first();
    Q_Grf.enableControls();
}

// Overwrites the tick of each row whatever it was: 1 selects all, 0 clears all. The cursor ends on
// the first package, as it does after an inversion.
void TF_ImpressaoGRF7::MarcaTodos(int marca) {
    Q_Grf.disableControls();
    for (Q_Grf.first(); !Q_Grf.eof(); Q_Grf.next()) {
        Q_Grf.edit();
        Q_Grf.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(marca);
        Q_Grf.post();
    }
    Q_Grf.first();
    Q_Grf.enableControls();
}
