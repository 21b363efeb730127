/*
 * Builds a list window around a query that the descendant supplies: tool bar, context menu,
 * filtering, sorting by title and printing. Showing the window runs FormShow, which keeps the
 * query's SQL as the base for filters, reads the user's rights, sets the buttons and opens the
 * query. Filtering and title sorting both rewrite the SQL text and reopen the query. They share
 * the stored criterion, order and extra condition, so a later filter starts from what the previous
 * one left. MainTable must be assigned before the window is first shown.
 */
#include "framework/C_EntryGrid2.h"

#include "framework/C_EntryGrid5.h"
#include "framework/C_Global.h"
#include "framework/C_SingleFormKeys.h"
#include "framework/U_FiltroGlobal.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include <memory>

namespace {

// Starts the sort part of a rewritten SQL text. OnCliqueTitulo cuts the text at this marker, so it
// must be matched literally and nothing that has to survive a sort may come after it.
const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The entry is added to the window as well as to the menu, because a shortcut works only for an
// action attached to a widget of the active window, not for one living in a closed popup.
// Triggering it clicks the button, so a disabled button also blocks its entry. A null `botao`
// leaves the entry unconnected.
QAction* entradaDeMenu(QWidget* janela, QMenu* menu, const QString& nome, const QString& texto,
                       const QKeySequence& atalho, QPushButton* botao) {
    auto* entrada = new QAction(texto, janela);
    entrada->setObjectName(nome);
    entrada->setShortcut(atalho);
    entrada->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(entrada);
    janela->addAction(entrada);
    if (botao) QObject::connect(entrada, &QAction::triggered, botao, &QPushButton::click);
    return entrada;
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    // The buttons come first, since MontaMenu connects its entries to them.
    MontaBotoes();
    MontaMenu();
    new EnterMovesOn(this, false, EnterMovesOn::InGrid::NextControl);
    LogAuditoriaAtivo = true;
}

void TF_EntryGrid2::MontaBotoes() {
    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Cria um novo registro"));
    B_Altera = addToolButton(QStringLiteral("B_Altera"), tr("&Altera"), tr("Altera o registro corrente"));
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), tr("&Exclui"), tr("Exclui o registro corrente"));
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), tr("&Filtro"), tr("Filtra os dados"));
    B_Print = addToolButton(QStringLiteral("B_Print"), tr("&Imprime"),
                            tr("Imprime relatório de conferência"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));

    // Tool bar buttons never take the focus: the control being edited keeps it until the
    // button's handler hands its text over.
    for (QPushButton* b : ToolBar1->findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);
    connect(B_Altera, &QPushButton::clicked, this, guard([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QPushButton::clicked, this, guard([this] { B_ExcluiClick(); }));
    connect(B_Filtro, &QPushButton::clicked, this, guard([this] { B_FiltroClick(); }));
    connect(B_Print, &QPushButton::clicked, this, guard([this] { B_PrintClick(); }));
    connect(B_Sair, &QPushButton::clicked, this, &QWidget::close);
}

void TF_EntryGrid2::MontaMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Altera1"), tr("&Altera"),
                            QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Exclui1"), tr("&Exclui"),
                            QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Filtro1"), tr("&Filtro"),
                            QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Imprime1"), tr("&Imprime"),
                             QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"),
                          QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    Permisses1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Permisses1"), tr("Permissões"), {}, nullptr);
}

void TF_EntryGrid2::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

// Esc is marked as ignored and never reaches the base handler; every other key does.
void TF_EntryGrid2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) event->ignore();
    else TF_Global_Form5::keyPressEvent(event);
}

void TF_EntryGrid2::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored, and must not reread the rights or reopen the query.
    if (!event->spontaneous()) guard([this] { FormShow(); })();
}

void TF_EntryGrid2::FormShow() {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // Taken before the query is opened or filtered in this showing; Filtra hands this text to the
    // dialog as the statement to build on.
    SQL_INICIAL_Filtro = MainTableFiltro->sql().text();
    const Direitos direitos = LeDireitos(objectName());
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    // Without the update right the button stays enabled and only its caption changes, so the row
    // can still be looked at.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Exclui->setEnabled(!NO_Delete);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    // Set before opening, so that the first fetch already works in pages.
    MainTable->setFetchInPages(true);
    MainTable->open();
}

void TF_EntryGrid2::B_FiltroClick() { Filtra(ULTIMA_CONDICAO_EXTRA, false); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { Filtra(Condicao, true); }

// Runs the filter dialog, visibly or hidden, over the SQL kept by FormShow and seeds it with the
// last criterion and order. If the resulting text equals the current one, nothing is stored and
// the query is not reopened. Otherwise the dialog's state is saved for the next call before the
// new command is applied.
void TF_EntryGrid2::Filtra(const QString& condicaoExtra, bool oculto) {
    const QString anterior = MainTableFiltro->sql().text();

    auto dialogo = std::make_unique<TF_FiltroGlobal>(this);
    dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dialogo->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
    dialogo->CONDICAO_EXTRA = condicaoExtra;
    dialogo->ListFieldOrderSelect->addItems(SeparaTextoVirgulas(ULTIMO_ORDER_BY_Filtro));

    const QString novo = dialogo->Filtro(*MainTableFiltro, oculto);
    if (novo.compare(anterior, Qt::CaseInsensitive) == 0) return;
    ULTIMO_CRITERIO_Filtro = dialogo->MemoWhere->toPlainText();
    QStringList ordem;
    for (int i = 0; i < dialogo->ListFieldOrderSelect->count(); ++i) ordem << dialogo->ListFieldOrderSelect->item(i)->text();
    ULTIMO_ORDER_BY_Filtro = JuntaTextoVirgulas(ordem);
    // Only a hidden run, which comes from AplicaFiltro, changes the extra condition; the visible
    // dialog merely receives the stored one.
    if (oculto) ULTIMA_CONDICAO_EXTRA = dialogo->CONDICAO_EXTRA;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, including an exception from opening the query.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    dialogo->AplicaComando(*MainTableFiltro);
    dialogo.reset();
    MainTableFiltro->open();
}

// Sorts by rewriting the SQL. For a column NOME, "SELECT * FROM T" first becomes "SELECT * FROM
// (SELECT * FROM T) X", followed by the marker line and an ascending ORDER BY. The next click
// finds that ascending clause, cuts the text at the marker and adds a descending one; a third
// click goes back to ascending. The wrapping happens only while no marker is present, so repeated
// clicks don't nest the query.
void TF_EntryGrid2::OnCliqueTitulo(const GridColumn& Column) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const db::Field* campo = Column.field();
    auto* query = campo ? dynamic_cast<db::Query*>(&campo->dataset()) : nullptr;
    if (!query) return;
    const QString nome = db::quotedIdentifier(campo->fieldName());

    QString texto = query->sql().text();
    const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
    // The trailing comment is part of the match, so only a clause written by this method for this
    // very column counts as ascending.
    const QString direcao = texto.contains(QStringLiteral("ORDER BY ") + nome + ascendente)
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : ascendente;
    const qsizetype marca = texto.indexOf(kClausulaOrderBy);
    texto = marca >= 0 ? texto.left(marca) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    if (texto.endsWith(u'\n')) texto.chop(1);  // the line the marker started is not kept empty
    query->sql().setText(texto);
    query->sql().add(kClausulaOrderBy);
    query->sql().add(QStringLiteral("ORDER BY ") + nome + direcao);
    query->open();
    // Sorting some other query of the window leaves the filter's order alone. The direction is not
    // stored.
    if (query == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = nome;
}

// The key fields stay set on MainTable after the call.
void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    MainTable->setKeyFields(pChaveUnica);
    MainTable->refreshRecord();
}

// The first one set wins: Grid with the older listing, then cxGridTV, then cxGridBandTV, then the
// report. With none set, nothing happens.
void TF_EntryGrid2::B_PrintClick() {
    const QString titulo = QStringLiteral("Listagem ") + windowTitle();
    if (Grid) ImprimeListagem(*Grid, titulo);
    else if (DBGrid* grade = cxGridTV ? cxGridTV : cxGridBandTV) ImprimeListagem5(*grade, titulo);
    else if (Report) TF_Preview().Execute(*Report);
}

void TF_EntryGrid2::ImprimeListagem(DBGrid& grade, const QString& titulo) {
    auto listagem = std::make_unique<TF_Listagem>();
    listagem->CriaRelatorio(&grade, ReportFields);
    listagem->QRLabel1->setText(titulo);
    listagem->Preview();
}

void TF_EntryGrid2::ImprimeListagem5(DBGrid& grade, const QString& titulo) {
    auto listagem = std::make_unique<TF_Listagem5>();
    // The view is chosen by comparing pointers: a grid other than cxGridTV is laid out as a banded
    // one.
    listagem->CriaRelatorio(&grade, &grade == cxGridTV ? TF_Listagem5::Visao::TableView
                                                       : TF_Listagem5::Visao::BandedTableView,
                            ReportFields);
    listagem->QRLabel1->setText(titulo);
    listagem->Preview();
}

// Example: the items NOME, DATA NASC and A"B give NOME,"DATA NASC","A""B". An empty item is
// written without quotes, and SeparaTextoVirgulas drops it when reading back.
QString TF_EntryGrid2::JuntaTextoVirgulas(const QStringList& itens) {
    QStringList partes;
    for (QString item : itens) {
        if (item.contains(u' ') || item.contains(u',') || item.contains(u'"'))
            item = u'"' + item.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        partes << item;
    }
    return partes.join(u',');
}

// Reads the text one character at a time, tracking whether it is between quotes and whether an
// item has begun. A,,B gives two items, while A,"",B gives three, because an opening quote alone
// begins an item. Blanks at the ends of an item are trimmed.
QStringList TF_EntryGrid2::SeparaTextoVirgulas(const QString& texto) {
    QStringList itens;
    QString atual;
    bool entreAspas = false, temItem = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (entreAspas) {
            // A doubled quote inside quotes stands for one quote; the index skips the second so
            // that it doesn't close the item.
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') {
                atual += c;
                ++i;
            } else if (c == u'"') {
                entreAspas = false;
            } else {
                atual += c;
            }
        } else if (c == u'"') {
            entreAspas = temItem = true;
        } else if (c == u',') {
            if (temItem) itens << atual.trimmed();
            atual.clear();
            temItem = false;
        } else if (!c.isSpace() || temItem) {
            atual += c;
            temItem = true;
        }
    }
    // The last item has no comma after it and is added here; with an unclosed quote it runs to the
    // end of the text.
    if (temItem) itens << atual.trimmed();
    return itens;
}
