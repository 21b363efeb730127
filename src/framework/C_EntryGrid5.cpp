/*
 * Builds a list window that owns its main query, together with free functions that read a form's
 * rights and sort a query by rewriting its SQL. FormShow opens the filter criteria, reads the
 * rights and then opens the main query, whose events keep buttons and menu entries in step with
 * the rows. The criteria dataset outlives each filter dialog, so the next dialog starts from the
 * last accepted criteria. Title clicks go through OrdenaPeloTitulo, which replaces the sort lines
 * at the end of the SQL and reopens the query.
 */
#include "framework/C_EntryGrid5.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_SingleFormKeys.h"
#include "framework/U_FiltroGlobal2.h"
#include "framework/U_Listagem5.h"
#include "framework/U_Preview.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include <memory>

namespace {

// Both markers are looked up literally in the SQL text. They show where the optional parts begin,
// so a later sort can replace its own lines without parsing the statement.
const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Only the value 1 denies a right.
bool negado(const db::Query& direitos, const char* coluna) {
    return direitos.fieldByName(QLatin1String(coluna)).asInteger() == 1;
}

// `botao` must not be null here. A click on a disabled button does nothing, so the entry can't get
// round the button's state.
QAction* entradaDeMenu(QWidget* janela, QMenu* menu, const QString& nome, const QString& texto,
                       const QKeySequence& atalho, QPushButton* botao) {
    auto* entrada = new QAction(texto, janela);
    entrada->setObjectName(nome);
    entrada->setShortcut(atalho);
    entrada->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(entrada);
    janela->addAction(entrada);
    QObject::connect(entrada, &QAction::triggered, botao, &QPushButton::click);
    return entrada;
}

}  // namespace

// Asks the database for all three denials of one form in a single row; the :form parameter is set
// once for its three uses. NVL turns a null answer into 0, which means the action is not denied.
// The result is filled by position, so the order of the values must match the members of Direitos.
Direitos LeDireitos(const QString& form) {
    db::Query direitos(Data_Base(),
                       {QStringLiteral("SELECT NVL(zorve.pkg_zorve_get_no_insert(:form),0) NO_INSERT, "
                                       "NVL(zorve.pkg_zorve_get_no_update(:form),0) NO_UPDATE, "
                                       "NVL(zorve.pkg_zorve_get_no_delete(:form),0) NO_DELETE from DUAL")});
    direitos.paramByName(QStringLiteral("form")).setAsString(form);
    direitos.open();
    return {negado(direitos, "NO_INSERT"), negado(direitos, "NO_UPDATE"), negado(direitos, "NO_DELETE")};
}

// Expects `linhas` without an earlier sort part, since it only appends. With an empty `direcao` no
// direction word is written, and the database sorts ascending by default.
void ReabreOrdenada(db::Query& query, QStringList linhas, const QString& campo, const QString& direcao) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    linhas << kClausulaOrderBy
           << QStringLiteral("ORDER BY ") + db::quotedIdentifier(campo) + (direcao.isEmpty() ? QString() : u' ' + direcao);
    query.sql().setLines(linhas);
    query.open();
}

void OrdenaPeloTitulo(db::Query& query, const QString& campo, MarcaWhere marca, const QString& direcao) {
    QStringList linhas = query.sql().lines();
    const bool temWhere = query.sql().text().contains(kClausulaWhere);
    int ordem = -1;
    for (int i = static_cast<int>(linhas.size()) - 1; i >= 1 && ordem < 0; --i)
        if (linhas[i].contains(kClausulaOrderBy)) ordem = i;
    if (ordem >= 0) linhas = linhas.mid(0, ordem);
    // Under QuandoFalta the marker is added when the text has none; under the other choice, only
    // when the query had no sort part yet.
    const bool poeWhere = marca == MarcaWhere::QuandoFalta ? !temWhere : ordem < 0;
    if (poeWhere) linhas << kClausulaWhere;
    ReabreOrdenada(query, linhas, campo, direcao);
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_Global_Form5(parent), MainTable(Data_Base(), {}, QStringLiteral("MainTable")), DS_MainTable(&MainTable) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    MainTable.setUpdateObject(&UPD_MainTable);
    MainTable.setFetchInPages(true);
    // These handlers use the buttons and menu entries, so the query must not be opened before
    // MontaBotoes and MontaMenu have run.
    MainTable.afterOpen = [this](db::Dataset&) { MainTableAfterOpen(); };
    MainTable.afterPost = [this](db::Dataset&) { MainTableAfterPost(); };
    MainTable.afterDelete = [this](db::Dataset&) { MainTableAfterDelete(); };

    // CopiaCriterios matches fields by position, so the order of these five must follow the
    // criteria dataset of the filter dialog.
    Q_Criterio_Filtro2.setName(QStringLiteral("Q_Criterio_Filtro2"));
    Q_Criterio_Filtro2.addField(QStringLiteral("conector"), db::FieldType::String, 2);
    Q_Criterio_Filtro2.addField(QStringLiteral("campo"), db::FieldType::String, 30);
    Q_Criterio_Filtro2.addField(QStringLiteral("operador"), db::FieldType::String, 15);
    Q_Criterio_Filtro2.addField(QStringLiteral("valor1"), db::FieldType::String, 40);
    Q_Criterio_Filtro2.addField(QStringLiteral("valor2"), db::FieldType::String, 40);

    MontaBotoes();
    MontaMenu();
    LogAuditoriaAtivo = true;
}

// Closed in the destructor's body, while all the members that the query refers to still exist.
TF_EntryGrid5::~TF_EntryGrid5() { MainTable.close(); }

void TF_EntryGrid5::MontaBotoes() {
    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Cria um novo registro"));
    B_Altera = addToolButton(QStringLiteral("B_Altera"), tr("&Altera"), tr("Altera o registro corrente"));
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), tr("&Exclui"), tr("Exclui o registro corrente"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), tr("&Localiza"), tr("Localiza um registro"));
    B_Pesquisa_Principal = addToolButton(QStringLiteral("B_Pesquisa_Principal"), tr("&Pesquisa"), tr("Localiza um registro"));
    B_Pesquisa_Principal->hide();
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), tr("&Filtro"), tr("Filtra os dados"));
    B_Print = addToolButton(QStringLiteral("B_Print"), tr("&Imprime"), tr("Imprime relatório de conferência"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));

    // Tool bar buttons never take the focus: the control being edited keeps it until the
    // button's handler hands its text over.
    for (QPushButton* b : ToolBar1->findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);
    connect(B_Altera, &QPushButton::clicked, this, guard([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QPushButton::clicked, this, guard([this] { B_ExcluiClick(); }));
    connect(B_Localiza, &QPushButton::clicked, this, guard([this] { B_LocalizaClick(); }));
    connect(B_Filtro, &QPushButton::clicked, this, guard([this] { B_FiltroClick(); }));
    connect(B_Print, &QPushButton::clicked, this, guard([this] { B_PrintClick(); }));
    connect(B_Sair, &QPushButton::clicked, this, &QWidget::close);
}

// Needs the buttons from MontaBotoes, since each entry is connected to one of them.
void TF_EntryGrid5::MontaMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Altera1"), tr("&Altera"),
                            QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Exclui1"), tr("&Exclui"),
                            QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Filtro1"), tr("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Imprime1"), tr("&Imprime"),
                             QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
}

void TF_EntryGrid5::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) event->ignore();
    else TF_Global_Form5::keyPressEvent(event);
}

// Keeps at most one EnterMovesOn: repeating the same value changes nothing. The pointer is cleared
// after the delete so that switching on again creates a new one.
void TF_EntryGrid5::setKeyPreview(bool on) {
    if (on && !keyPreview_) keyPreview_ = new EnterMovesOn(this, false, EnterMovesOn::InGrid::NextColumnSameRow);
    if (!on && keyPreview_) {
        delete keyPreview_;
        keyPreview_ = nullptr;
    }
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (!event->spontaneous()) guard([this] { FormShow(); })();
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    guard([this] { FormClose(); })();
    TF_Global_Form5::closeEvent(event);
}

// The rights are read before AbreMainTable because opening MainTable already triggers
// Ativa_Desativa_Botoes, which uses them. The last call sets the buttons even if the query wasn't
// opened.
void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2.open();
    const Direitos direitos = LeDireitos(objectName());
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    AbreMainTable();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() { Q_Criterio_Filtro2.close(); }

// Changing, deleting and printing need a current row; inserting needs only the right. A missing
// update right doesn't disable B_Altera here. The menu entries copy the buttons' state at the end,
// so they must come after the buttons.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool temRegistro = MainTable.active() && !MainTable.isEmpty();
    // isHidden tells whether the button itself was hidden, whereas isVisible would also be false
    // while the window isn't shown yet. A hidden button keeps its enabled state, and its menu
    // entry follows that.
    if (!B_Altera->isHidden()) B_Altera->setEnabled(temRegistro);
    if (!B_Exclui->isHidden()) B_Exclui->setEnabled(temRegistro && !NO_Delete);
    if (!B_Print->isHidden()) B_Print->setEnabled(temRegistro);
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }
// Deleting the last row leaves the list empty, which must switch off the actions that need a row.
void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::B_LocalizaClick() {
    // The tool bar button doesn't take the focus, so the control being edited is made to lose it
    // here and its focus-out handling runs.
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
}

// The dialog works on its own copy of the criteria, and the copy comes back only after OK, so
// cancelling leaves the stored ones as they were.
void TF_EntryGrid5::B_FiltroClick() {
    const std::unique_ptr<TF_FiltroGlobal2> dialogo = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialogo.get();
    // Declared after `dialogo`, so it runs first on leaving: the member is cleared before the
    // dialog is destroyed, also when an exception is thrown.
    const auto solta = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK) CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
}

// Reopens `destino` to start over and then copies row by row, matching fields by position up to
// the shorter field count. `origem` must be open and is left past its last row.
void TF_EntryGrid5::CopiaCriterios(db::Dataset& destino, db::Dataset& origem) {
    destino.close();
    destino.open();
    for (origem.first(); !origem.eof(); origem.next()) {
        destino.append();
        for (int i = 0; i < destino.fieldCount() && i < origem.fieldCount(); ++i)
            destino.field(i).setValue(origem.field(i).value());
        destino.post();
    }
}

void TF_EntryGrid5::CliqueTitulo(const GridColumn& Column) {
    const db::Field* campo = Column.field();
    if (!campo) return;
    auto* query = dynamic_cast<db::Query*>(&campo->dataset());
    const QString nome = campo->fieldName();  // the field goes when the query closes
    if (query) OrdenaPeloTitulo(*query, nome, MarcaWhere::QuandoFalta);
}

// Sorts by the column of the current cell, using the header's sort arrow as the memory of the last
// direction. The first call on a column sorts ascending, the next descending, then ascending
// again; moving to another column starts with ascending.
void TF_EntryGrid5::CliqueTituloCxGrid(DBGrid* pGrid) {
    const int coluna = pGrid->currentIndex().column();
    // Without a current cell the column is -1, and nothing is sorted.
    if (coluna < 0 || coluna >= pGrid->columnCount()) return;
    const db::Field* campo = pGrid->column(coluna).field();
    auto* query = campo ? dynamic_cast<db::Query*>(&campo->dataset()) : nullptr;
    if (!query) return;
    QHeaderView* titulos = pGrid->horizontalHeader();
    const bool ascendente = titulos->isSortIndicatorShown() && titulos->sortIndicatorSection() == coluna &&
                            titulos->sortIndicatorOrder() == Qt::AscendingOrder;
    const QString nome = campo->fieldName();  // the field goes when the query closes
    OrdenaPeloTitulo(*query, nome, MarcaWhere::QuandoFalta, ascendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    // The arrow changes only after the query has reopened, so an exception while opening leaves
    // the old arrow in place.
    titulos->setSortIndicatorShown(true);
    titulos->setSortIndicator(coluna, ascendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString TF_EntryGrid5::TituloListagem() const { return tr("Listagem ") + windowTitle(); }

// The first grid set is printed, in the order Grid, cxGridTV, cxGridBandTV; the report is used
// only without a grid. With nothing set, the click has no effect.
void TF_EntryGrid5::B_PrintClick() {
    DBGrid* grade = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (grade) ImprimeListagem5(*grade, TituloListagem());
    else if (Report) TF_Preview().Execute(*Report);
}

void TF_EntryGrid5::ImprimeListagem5(DBGrid& grade, const QString& titulo) {
    auto listagem = std::make_unique<TF_Listagem5>();
    // The view follows from which member the grid is: one that is neither cxGridTV nor
    // cxGridBandTV is printed as a plain Grade.
    listagem->CriaRelatorio(&grade, &grade == cxGridTV       ? TF_Listagem5::Visao::TableView
                                    : &grade == cxGridBandTV ? TF_Listagem5::Visao::BandedTableView
                                                             : TF_Listagem5::Visao::Grade,
                            ReportFields);
    listagem->QRLabel1->setText(titulo);
    listagem->Preview();
}
