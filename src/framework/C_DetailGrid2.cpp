/*
 * Adapts the record window to its own captions and to a save that first runs the focused edit's
 * exit handler. The buttons and the closing question both reach the database through the virtual
 * Grava, so a descendant's override takes part in each save.
 */
#include "framework/C_DetailGrid2.h"

#include "platform/widgets/Dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid2"));
    // Replaces the fixed-size window flags set by the base constructor with ones that offer
    // minimizing and maximizing.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Grava e insere um novo registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Grava e fecha a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    // Overrides the plain Return that the base gives this entry.
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid2::ExcluiRegistro(db::Query& query) {
    if (Dialogs::confirm(tr("Deseja excluir registro?"), {}, Dialogs::YesNo) == Dialogs::Button::Yes)
        ExcluiRegistroConfirmado(query);
}

void TF_DetailGrid2::ConsultaRegistro(db::Query& query) {
    TF_DetailGrid5::ConsultaRegistro(query);
    // The base call has just put back the earlier states; this turns the four on whatever those
    // were.
    for (QPushButton* b : {B_Grava, B_Novo}) b->setEnabled(true);
    for (QAction* a : {Grava1, Novo1}) a->setEnabled(true);
}

void TF_DetailGrid2::Grava() {
    // Must come first: if the exit handler throws, nothing has been posted yet.
    ExecutaOnExit();
    TF_DetailGrid5::Grava();
}

// A control that cannot take the focus now is simply left alone.
void TF_DetailGrid2::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible() &&
        (FirstTabField->focusPolicy() & Qt::TabFocus))
        FirstTabField->setFocus();
}

void TF_DetailGrid2::FormClose(QCloseEvent* event) {
    if (!MainTable || NO_Update) return;
    if (!SalvaAoFechar(tr("Dados alterados. Deseja gravar o registro?"))) event->ignore();
}

void TF_DetailGrid2::B_NovoClick() {
    Grava();
    // Reached only when the save did not throw, so a failed record stays on the screen.
    Novo();
    if (FormShowAtivo) FormShow();
}

void TF_DetailGrid2::B_GravaClick() {
    Grava();
    close();
}
