#pragma once
#include "framework/C_Global_Form.h"

class QAction;
class QMenu;
class QPushButton;

// The older single dialog window: as the current one, but Enter moves on from memos too.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    QPushButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
