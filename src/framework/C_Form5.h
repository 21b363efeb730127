#pragma once
#include "framework/C_Global_Form5.h"

class QAction;
class QMenu;
class QPushButton;

// The base of the single dialog windows: "&Sair" on the tool bar, Esc closes, Enter moves
// to the next control (a memo keeps Enter for its line breaks).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QPushButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
