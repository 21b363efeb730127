/*
 * Edits one record of a query that a list passes in, and saves it together with its detail
 * queries. The entry methods store the query in MainTable, prepare it and run the window modally;
 * the buttons then lead to Grava, which writes everything in one transaction. Closing passes
 * through closeEvent, FormClose and SalvaAoFechar, which may save, discard or keep the window
 * open. For users without the update right, AlteraRegistro raises SaveObjectsNow, FormActivate
 * acts on it by switching the controls off, and RestauraObjetos puts them back when a new record
 * is started.
 */
#include "framework/C_DetailGrid5.h"

#include "framework/C_EntryGrid2.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Global.h"
#include "framework/C_SingleFormKeys.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

namespace {

// The answer that makes ExcluiRegistro delete; a caller that suppresses the question passes this
// number as Retorno.
constexpr int kSim = 6;

// The window becomes the entry's parent: it frees the entry, and SalvaObjetos recognises the
// window's own entries by that parent.
QAction* entradaDeMenu(QWidget* janela, QMenu* menu, const QString& nome, const QString& texto, const QKeySequence& atalho) {
    auto* entrada = new QAction(texto, janela);
    entrada->setObjectName(nome);
    entrada->setShortcut(atalho);
    menu->addAction(entrada);
    return entrada;
}

// The read-only run switches off exactly these classes, not their subclasses: the window's
// push buttons (tool bar and side buttons), the menu entries it owns, and its data grids.
bool ehBotao(const QObject* o) { return o->metaObject() == &QPushButton::staticMetaObject; }
bool ehGrade(const QObject* o) { return o->metaObject() == &DBGrid::staticMetaObject; }

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The buttons come first because MontaMenus connects its entries to them.
    MontaBotoes();
    MontaMenus();
    new EnterMovesOn(this, true, EnterMovesOn::InGrid::NextColumnSameRow);
    // A handler that does nothing, so that saving and deleting can call OnCommit without testing
    // for one. Its argument is true for a delete and false for a save.
    OnCommit = [](bool) {};
}

void TF_DetailGrid5::MontaBotoes() {
    B_Novo = addToolButton(QStringLiteral("B_Novo"), tr("&Novo"), tr("Gravar e inserir um registro"));
    B_Grava = addToolButton(QStringLiteral("B_Grava"), tr("&Grava"), tr("Gravar e fechar a tela"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    // Tool bar buttons never take the focus: the control being edited keeps it until the
    // button's handler hands its text over.
    for (QPushButton* b : ToolBar1->findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(); }));
    connect(B_Grava, &QPushButton::clicked, this, guard([this] { B_GravaClick(); }));
    connect(B_Sair, &QPushButton::clicked, this, guard([this] { B_SairClick(); }));
}

void TF_DetailGrid5::MontaMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Grava1"), tr("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1->addSeparator();
    Sair1 = entradaDeMenu(this, PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::Key_Escape));
    // Adding the entries to the window makes their keys work while the menu is closed. They click
    // the button instead of calling the handler, so a disabled button also silences its key, and
    // errors go through the same guard.
    for (auto [entrada, botao] : {std::pair{Novo1, B_Novo}, std::pair{Grava1, B_Grava}, std::pair{Sair1, B_Sair}}) {
        entrada->setShortcutContext(Qt::WindowShortcut);
        addAction(entrada);
        connect(entrada, &QAction::triggered, botao, &QPushButton::click);
    }

    // Descendants add these to their detail grids, where the keys then apply.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = entradaDeMenu(this, PopupMenu2, QStringLiteral("Adiciona1"), tr("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = entradaDeMenu(this, PopupMenu2, QStringLiteral("Modifica1"), tr("&Modifica"), QKeySequence(Qt::Key_Return));
    Exclui1 = entradaDeMenu(this, PopupMenu2, QStringLiteral("Exclui1"), tr("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // The keys act only while the focus is in a widget the entry was added to, or in one of its
    // children.
    for (QAction* entrada : PopupMenu2->actions()) entrada->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

void TF_DetailGrid5::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

// Esc is "&Sair": closing asks about pending changes like any other close.
void TF_DetailGrid5::reject() { guard([this] { B_SairClick(); })(); }

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and must not move the focus back to the first field.
    if (!event->spontaneous() && FormShowAtivo) guard([this] { FormShow(); })();
}

// Activation happens many times in a window's life, for instance after a message box closes;
// FormActivate returns at once unless SaveObjectsNow is set.
bool TF_DetailGrid5::event(QEvent* event) {
    const bool tratado = TF_Global_Form5::event(event);
    if (event->type() == QEvent::WindowActivate) guard([this] { FormActivate(); })();
    return tratado;
}

// A window is always left: when the connection is lost on the way out (the save the user
// chose included), what was not saved is dropped and the window closes.
void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
    // Accepted beforehand, so that FormClose only has to act when the window must stay open.
    event->accept();
    try {
        FormClose(event);
    } catch (...) {
        const std::exception_ptr falha = std::current_exception();
        if (db::connectionLost(falha)) {
            DescartaSemConexao();
            return;
        }
        // After any other failure the window stays open with the record, and the error is shown.
        event->ignore();
        handleException(falha);
    }
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->isVisible() && FirstTabField->isEnabled()) FirstTabField->setFocus();
}

// ---- rights and the read-only run -------------------------------------------------------

void TF_DetailGrid5::LeDireitosDaJanela() {
    // Needs MainTable to be set already, since JanelaDaLista looks for the list that owns that
    // query.
    const Direitos direitos = LeDireitos(JanelaDaLista());
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

// Finds the window name under which the rights are looked up. A list showing the same query wins;
// otherwise the parents are climbed, and a parent record window repeats the search with its own
// query. A record opened from another record therefore gets the rights of the list behind the
// first one. With neither found, the window's own name is used.
QString TF_DetailGrid5::JanelaDaLista() const {
    for (QWidget* w : QApplication::allWidgets()) {
        if (!MainTable) break;
        // This list holds its query as a member, so its address is compared; the other kind holds
        // a pointer.
        if (auto* lista = qobject_cast<TF_EntryGrid5*>(w); lista && &lista->MainTable == MainTable) return lista->objectName();
        if (auto* lista = qobject_cast<TF_EntryGrid2*>(w); lista && lista->MainTable == MainTable) return lista->objectName();
    }
    for (QWidget* dono = parentWidget(); dono; dono = dono->parentWidget()) {
        if (auto* registro = qobject_cast<TF_DetailGrid5*>(dono)) return registro->JanelaDaLista();
        if (qobject_cast<TF_EntryGrid5*>(dono) || qobject_cast<TF_EntryGrid2*>(dono)) return dono->objectName();
    }
    return objectName();
}

// Ends a read-only run by putting back the states that SalvaObjetos recorded. For grids that is
// the read-only flag alone, because their enabled state was not changed.
void TF_DetailGrid5::RestauraObjetos() {
    FormShowAtivo = true;
    for (const TSavedObject& salvo : SavedObjects_) {
        if (!salvo.SavedObject) continue;
        if (auto* botao = qobject_cast<QAbstractButton*>(salvo.SavedObject)) botao->setEnabled(salvo.Enabled);
        else if (auto* entrada = qobject_cast<QAction*>(salvo.SavedObject)) entrada->setEnabled(salvo.Enabled);
        else if (auto* grade = qobject_cast<DBGrid*>(salvo.SavedObject)) grade->setReadOnly(salvo.ReadOnly);
    }
    SavedObjects_.clear();
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    raise();
    FormShowAtivo = false;
    SalvaObjetos();
    // Cleared so that the next activation in the same run does not record the switched-off states
    // over the real ones.
    SaveObjectsNow = false;
}

// Every button but "&Sair", every menu entry but "&Sair" and every data grid of the
// window, in the order they were created; as many as the window has.
void TF_DetailGrid5::SalvaObjetos() {
    SavedObjects_.clear();
    for (QObject* o : findChildren<QObject*>()) {
        const QString classe = QString::fromLatin1(o->metaObject()->className());
        if (ehBotao(o) && o != B_Sair) {
            auto* botao = static_cast<QAbstractButton*>(o);
            // The state is recorded before the button is switched off; the same order holds for
            // the entries and grids below.
            SavedObjects_.push_back({o, classe, botao->isEnabled(), false});
            botao->setEnabled(false);
        } else if (o->metaObject() == &QAction::staticMetaObject && o->parent() == this && o != Sair1) {
            auto* entrada = static_cast<QAction*>(o);
            SavedObjects_.push_back({o, classe, entrada->isEnabled(), false});
            entrada->setEnabled(false);
        } else if (ehGrade(o)) {
            auto* grade = static_cast<DBGrid*>(o);
            SavedObjects_.push_back({o, classe, grade->isEnabled(), grade->isReadOnly()});
            grade->setReadOnly(true);
        }
    }
}

// ---- what the list calls ------------------------------------------------------------------

void TF_DetailGrid5::NovoRegistro(db::Query& query) {
    // The order matters: the rights depend on MainTable, and the controls must be restored before
    // the new row is shown for editing.
    MainTable = &query;
    LeDireitosDaJanela();
    RestauraObjetos();
    Novo();
    showModal(this);
    // A row still in edit mode once the window has closed was not saved, so the edit is dropped
    // and the list gets its query back in browse state.
    if (MainTable->isEditing()) MainTable->cancel();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& query) {
    MainTable = &query;
    LeDireitosDaJanela();
    FormShowAtivo = true;
    // Only a request: the controls are switched off in FormActivate, once the window is activated.
    SaveObjectsNow = NO_Update;
    Altera();
    showModal(this);
    if (MainTable->isEditing()) MainTable->cancel();
}

// With Pergunta false the dialog is skipped and Retorno decides, so 6 deletes and 0 does not. With
// Pergunta true Retorno is ignored, and Yes yields 6 while any other answer yields 0.
void TF_DetailGrid5::ExcluiRegistro(db::Query& query, bool Pergunta, int Retorno) {
    const int resposta = !Pergunta ? Retorno
                         : Dialogs::confirm(tr("Deseja excluir registro?"), {}, Dialogs::YesNo) == Dialogs::Button::Yes
                             ? kSim
                             : 0;
    if (resposta == kSim) ExcluiRegistroConfirmado(query);
}

// Deletes the current row on the server. A transaction that is already open is joined, and is also
// committed or rolled back here, so a caller must not count on it staying open.
void TF_DetailGrid5::ExcluiRegistroConfirmado(db::Query& query) {
    MainTable = &query;
    db::Database& base = *MainTable->database();
    if (!base.inTransaction()) base.startTransaction();
    try {
        MainTable->remove();
        MainTable->applyUpdates();
        // Runs before the commit, so what the handler writes on this connection belongs to the
        // same transaction, and an exception from it undoes the delete.
        OnCommit(true);
        if (base.inTransaction()) base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& query) {
    MainTable = &query;
    // The state is read from the menu entries and later given to both the entry and its button.
    const bool gravaAtivo = Grava1->isEnabled();
    const bool novoAtivo = Novo1->isEnabled();
    for (QPushButton* b : {B_Grava, B_Novo}) b->setEnabled(false);
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(false);
    // A scope guard, so the states come back even if the modal run throws.
    const auto restaura = qScopeGuard([&] {
        B_Grava->setEnabled(gravaAtivo);
        Grava1->setEnabled(gravaAtivo);
        B_Novo->setEnabled(novoAtivo);
        Novo1->setEnabled(novoAtivo);
    });
    showModal(this);
}

// ---- editing and saving -------------------------------------------------------------------

void TF_DetailGrid5::Novo() { MainTable->insert(); }

void TF_DetailGrid5::Altera() { MainTable->edit(); }

// Saves the record and its details as one unit: either all of it is committed, or the server is
// rolled back and the cached changes stay for another try.
void TF_DetailGrid5::Grava() {
    const std::vector<db::Query*> detalhes = DetalhesGravados();
    // Open detail edits are posted before the transaction starts, so a value refused here leaves
    // nothing to roll back.
    for (db::Query* q : detalhes)
        if (q->isEditing()) q->post();
    db::Database& base = *MainTable->database();
    if (!base.inTransaction()) base.startTransaction();
    try {
        MainTable->post();
        // The main row goes to the server before the details, so detail rows that refer to a new
        // record find it there.
        MainTable->applyUpdates();
        for (db::Query* q : detalhes)
            if (q->active() && q->updatesPending()) q->applyUpdates();
        OnCommit(false);
        if (base.inTransaction()) base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        // The post above may have ended the edit; this reopens the record so the user can correct
        // it and save again.
        Altera();
        throw;
    }
    // The cached changes are marked as done only after the commit. Any earlier, a rollback would
    // leave nothing to send again.
    MainTable->commitUpdates();
    for (db::Query* q : detalhes)
        if (q->active()) q->commitUpdates();
}

void TF_DetailGrid5::Cancela() { MainTable->cancelUpdates(); }

void TF_DetailGrid5::CancelaAlteracoes() {
    Cancela();
    for (db::Query* q : DetalhesGravados())
        if (q->active()) q->cancelUpdates();
}

// Called from closeEvent with the event already accepted, so the window closes after the warning.
void TF_DetailGrid5::DescartaSemConexao() {
    if (MainTable) CancelaAlteracoes();
    Dialogs::warning(tr("A conexão com o banco de dados foi perdida. As alterações não gravadas foram descartadas."));
}

// Makes the focused control hand over its text as if the user had left it, then gives the focus
// back. An exception from the exit handler reaches the caller, which stops before saving.
void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* ativo = focusWidget();
    if (!ativo) return;
    auto* edit = qobject_cast<DBEdit*>(ativo);
    std::function<void()> saida;
    // The handler is taken out of the edit so that losing the focus does not run it too; it is
    // called once, directly, further down.
    if (edit) std::swap(saida, edit->onExit);
    // Runs on an exception as well, so the edit never loses its handler.
    const auto devolve = qScopeGuard([&] {
        if (edit) edit->onExit = saida;
        if (ativo->isVisible() && ativo->isEnabled() && (ativo->focusPolicy() & Qt::TabFocus)) ativo->setFocus();
    });
    ativo->clearFocus();
    if (saida) saida();
}

void TF_DetailGrid5::CliqueTitulo(const GridColumn& Column) {
    const db::Field* campo = Column.field();
    auto* query = campo ? dynamic_cast<db::Query*>(&campo->dataset()) : nullptr;
    if (!query) return;
    const QString nome = campo->fieldName();  // the field goes when the query closes
    OrdenaPeloTitulo(*query, nome, MarcaWhere::QuandoSemOrdem);
}

// ---- buttons and closing ------------------------------------------------------------------

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    if (FormShowAtivo) FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    // Needed here because this class's Grava does not run the exit handler itself.
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() { close(); }

void TF_DetailGrid5::FormClose(QCloseEvent* event) {
    if (!MainTable || NO_Update) return;
    // Done before the check for changes, so that text still being typed counts as a change.
    if (MainTable->isEditing()) ExecutaOnExit();
    if (!SalvaAoFechar(tr("Dados alterados. Deseja gravar o registro?"))) event->ignore();
}

// Tells whether the window may close. An unchanged record closes without a question.
bool TF_DetailGrid5::SalvaAoFechar(const QString& pergunta) {
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable)) return true;
    switch (Dialogs::confirm(pergunta, {}, Dialogs::YesNoCancel)) {
    case Dialogs::Button::Yes:
        // If the save throws, the exception travels up to closeEvent, which keeps the window open
        // unless the connection was lost.
        Grava();
        return true;
    case Dialogs::Button::No:
        Cancela();
        return true;
    default:
        return false;
    }
}
