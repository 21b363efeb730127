#pragma once
#include "framework/C_Global_Form5.h"

class QAction;
class QMenu;

// The base of the search windows of the list windows: a small tool window, without a tool
// bar, that stays on top, centred on its owner, and closes from its title bar. Its pop-up
// menu offers "&Sair" on Esc, which does nothing here, and "&Localizar" on F9, which the
// window connects to its search.
class TF_Pesquisa5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Pesquisa5(QWidget* parent = nullptr);

    QMenu* PopupMenu1;
    QAction* Sair1;
    QAction* Localizar1;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    bool centrada_ = false;
};
