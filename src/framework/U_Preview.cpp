/*
 * Prepares a report and shows its pages in a maximised modal window, from which the same prepared
 * pages can be printed. Execute stores the report and shows the window; showEvent then sends the
 * focus to the page field, and that focus is what starts generate. The page field is the centre of
 * the keyboard handling: an event filter turns its navigation keys into scrolling and page
 * changes, while the viewer and the page buttons refuse the focus. Executed keeps the report from
 * being prepared twice in one showing, and report_ is a borrowed pointer shared by generate and
 * printReport.
 */
#include "framework/U_Preview.h"

#include "framework/C_NumEdit.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setDeadSpace(30);
    // The viewer never takes the focus on a click, so the keys keep going to NumEdit1, where
    // eventFilter handles them.
    ppViewer1->setFocusPolicy(Qt::NoFocus);

    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setContentsMargins(6, 2, 6, 2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // createToolBar assigns the buttons, NumEdit1 and AdrockComboBox1, so it must run before the
    // connections below use them.
    column->addWidget(createToolBar());
    column->addWidget(ppViewer1, 1);
    column->addWidget(L_Status);

    // The menu must exist before the first addMenuAction, which adds each action to it.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = addMenuAction(QStringLiteral("Imprime1"), tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = addMenuAction(QStringLiteral("IrParaPagina1"), tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = addMenuAction(QStringLiteral("Zoom1"), tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = addMenuAction(QStringLiteral("Sair1"), tr("Sair"), QKeySequence(Qt::Key_Escape));

    connect(B_Sair, &QPushButton::clicked, this, guard([this] { close(); }));
    connect(B_Imprime, &QPushButton::clicked, this, guard([this] { printReport(); }));
    connect(Imprime1, &QAction::triggered, this, guard([this] { printReport(); }));
    // "Go to page" and "Zoom" open no dialog of their own; they only move the focus to the
    // matching tool bar control.
    connect(IrParaPagina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(Qt::ShortcutFocusReason); });
    connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); });
    connect(Sair1, &QAction::triggered, this, [this] { close(); });
    connect(B_PrimeiraPagina, &QToolButton::clicked, ppViewer1, &ReportViewer::firstPage);
    connect(B_PaginaAnterior, &QToolButton::clicked, ppViewer1, &ReportViewer::priorPage);
    connect(B_ProximaPagina, &QToolButton::clicked, ppViewer1, &ReportViewer::nextPage);
    connect(B_UltimaPagina, &QToolButton::clicked, ppViewer1, &ReportViewer::lastPage);
    // Writes the viewer's page back into the field, so that leaving the field later asks for the
    // page on view and not for an older number.
    connect(ppViewer1, &ReportViewer::pageChanged, this, [this](int page) { NumEdit1->setValue(Decimal::fromInt(page)); });
    connect(ppViewer1, &ReportViewer::statusChanged, L_Status, &QLabel::setText);
    connect(AdrockComboBox1, &QComboBox::activated, this, guard([this](int index) { zoomChosen(index); }));
    // Entering the field prepares the report on the first focus of a showing; leaving it goes to
    // the typed page, just as Enter does.
    NumEdit1->onEnter = [this] {
        if (!Executed) generate();
    };
    NumEdit1->onExit = [this] { goToTypedPage(); };
    NumEdit1->installEventFilter(this);
}

TF_Preview::~TF_Preview() = default;

QWidget* TF_Preview::createToolBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    // A plain child widget does not paint its own background, so the white palette would have no
    // effect without this.
    bar->setAutoFillBackground(true);
    QPalette white = bar->palette();
    white.setColor(QPalette::Window, Qt::white);
    bar->setPalette(white);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);

    auto button = [bar](const QString& name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, bar);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setFixedSize(70, 26);
        b->setFlat(true);
        // Push buttons in a QDialog are auto-default, which would let Enter press one of them.
        b->setAutoDefault(false);
        return b;
    };
    B_Sair = button(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    B_Imprime = button(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    row->addWidget(B_Sair);
    row->addWidget(B_Imprime);

    auto* pages = new QGroupBox(tr("Paginação"), bar);
    pages->setObjectName(QStringLiteral("GB_Paginacao"));
    auto* pageRow = new QHBoxLayout(pages);
    pageRow->setContentsMargins(4, 2, 4, 2);
    auto pageButton = [pages, pageRow](const QString& name, Qt::ArrowType arrow, const QString& text, const QString& hint) {
        auto* b = new QToolButton(pages);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setText(text);
        // The first and last page buttons pass NoArrow and keep their text symbol; the other two
        // show Qt's arrow.
        if (arrow != Qt::NoArrow) b->setArrowType(arrow);
        // If a page button took the focus on the mouse press, NumEdit1 would run onExit and jump
        // to the typed page before the click was handled.
        b->setFocusPolicy(Qt::NoFocus);
        pageRow->addWidget(b);
        return b;
    };
    B_PrimeiraPagina = pageButton(QStringLiteral("B_PrimeiraPagina"), Qt::NoArrow, QStringLiteral("|◀"), tr("Primeira página"));
    B_PaginaAnterior = pageButton(QStringLiteral("B_PaginaAnterior"), Qt::LeftArrow, {}, tr("Página anterior"));
    NumEdit1 = new TNumEdit(pages);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValue(Decimal::fromInt(1));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setFixedWidth(60);
    pageRow->addWidget(NumEdit1);
    B_ProximaPagina = pageButton(QStringLiteral("B_ProximaPagina"), Qt::RightArrow, {}, tr("Próxima página"));
    B_UltimaPagina = pageButton(QStringLiteral("B_UltimaPagina"), Qt::NoArrow, QStringLiteral("▶|"), tr("Última página"));
    row->addWidget(pages);

    auto* zoom = new QGroupBox(tr("Zoom"), bar);
    zoom->setObjectName(QStringLiteral("GB_Zoom"));
    auto* zoomRow = new QHBoxLayout(zoom);
    zoomRow->setContentsMargins(4, 2, 4, 2);
    AdrockComboBox1 = new QComboBox(zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    // zoomChosen works by position in this list, so a change of order or a new entry has to be
    // made there as well.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"), QStringLiteral("10%"),
                               QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    zoomRow->addWidget(AdrockComboBox1);
    row->addWidget(zoom);
    row->addStretch();
    return bar;
}

QAction* TF_Preview::addMenuAction(const QString& objectName, const QString& caption, const QKeySequence& shortcut) {
    auto* action = new QAction(caption, this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well as to the menu, so that the shortcut also works while the popup
    // menu is closed.
    addAction(action);
    PopupMenu1->addAction(action);
    return action;
}

// Keeps only the address of the report, which must stay alive for as long as the window can still
// prepare or print it.
void TF_Preview::Execute(report::Report& report) {
    report_ = &report;
    setWindowState(windowState() | Qt::WindowMaximized);
    showModal(this);
}

// Puts each showing back to its start state. Executed has to be cleared before the focus moves,
// because the focus entering NumEdit1 calls generate only while it is false. Setting the combo
// index in code does not emit activated, so the matching zoom mode is set explicitly.
void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->setZoomMode(ReportViewer::ZoomMode::PageWidth);
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

// The report is produced once per showing, when the page field first takes the focus.
void TF_Preview::generate() {
    // Set before the work starts: if prepare throws, returning to the field does not try again
    // until the window is shown anew.
    Executed = true;
    if (!report_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ppViewer1->setReport(std::make_shared<report::PreparedReport>(report_->prepare()));
    } catch (...) {
        // Override cursors are stacked, so the wait cursor has to be taken off on the failure path
        // too before the exception goes on.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Entries 0 to 2 have fixed meanings; from 3 on, the index minus 3 selects the percentage. Index 3
// gives percents[0], 10%, and index 8 gives percents[5], 150%. Entries 2 and 7 both lead to 100%.
void TF_Preview::zoomChosen(int index) {
    static const int percents[] = {10, 25, 50, 75, 100, 150};
    if (index == 0)
        ppViewer1->setZoomMode(ReportViewer::ZoomMode::PageWidth);
    else if (index == 1)
        ppViewer1->setZoomMode(ReportViewer::ZoomMode::WholePage);
    else if (index == 2)
        ppViewer1->setZoomPercent(100);
    else if (index >= 3 && index < 9)
        ppViewer1->setZoomPercent(percents[index - 3]);
    // Hands the keyboard back to the page field; Executed is already true by then, so the report
    // is not prepared again.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::goToTypedPage() { ppViewer1->gotoPage(static_cast<int>(NumEdit1->value().toDouble())); }

// Prints the pages the viewer already holds instead of preparing the report again, so paper and
// screen show the same data. Before a report has been prepared it does nothing.
void TF_Preview::printReport() {
    if (!ppViewer1->report() || !report_) return;
    report::printPages(*ppViewer1->report(), report_->title, report_->showPrintDialog);
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        bool handled = false;
        // guard returns a callable and the trailing parentheses run it at once, so handled is set
        // before it is returned. It stays false if pageFieldKey does not finish.
        guard([&] { handled = pageFieldKey(key->key(), key->modifiers()); })();
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

// The keys of the page field move the view; false leaves the key to the field.
bool TF_Preview::pageFieldKey(int key, Qt::KeyboardModifiers modifiers) {
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1->horizontalScrollBar();
    // An exact comparison: with Ctrl+Shift held, Home and End act as they do without Ctrl and
    // scroll within the page.
    const bool ctrlAlone = modifiers == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Returning true ends the key here, so Enter does not travel on to the dialog.
        goToTypedPage();
        return true;
    case Qt::Key_PageUp:
        pageUp();
        return true;
    case Qt::Key_PageDown:
        pageDown();
        return true;
    case Qt::Key_End:
        if (ctrlAlone) ppViewer1->lastPage();
        else vertical->setValue(vertical->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrlAlone) ppViewer1->firstPage();
        else vertical->setValue(vertical->minimum());
        return true;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    default:
        return false;
    }
}

// Scrolls up by ten single steps, or, once at the top, turns to the previous page and shows its
// bottom. With a single step of 20, value 150 would become -50; the scroll bar limits that to its
// minimum, and the next press turns the page. A page that fits the view has equal minimum and
// maximum, so each press turns a page.
void TF_Preview::pageUp() {
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    if (vertical->value() == vertical->minimum() && ppViewer1->currentPage() > 1) {
        ppViewer1->priorPage();
        // The maximum is read after the page change, so that it is the range of the page now on
        // view.
        vertical->setValue(vertical->maximum());
        return;
    }
    vertical->setValue(vertical->value() - 10 * vertical->singleStep());
}

// The mirror of pageUp: at the bottom it turns to the next page and starts at its top. On the last
// page it only scrolls, and the scroll bar stops at its maximum.
void TF_Preview::pageDown() {
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    if (vertical->value() == vertical->maximum() && ppViewer1->currentPage() < ppViewer1->pageCount()) {
        ppViewer1->nextPage();
        vertical->setValue(vertical->minimum());
        return;
    }
    vertical->setValue(vertical->value() + 10 * vertical->singleStep());
}
