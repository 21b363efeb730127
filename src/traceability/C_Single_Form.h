#pragma once
#include "traceability/C_Global_Form7.h"

class QAction;
class QMenu;
class QPushButton;

// pctrace's single window: "&Sair" closes it, and its pop-up menu. The menu's
// "Localizar" and "Limpar Filtro" serve a search-and-filter panel that no window of the
// module holds, so they stay hidden.
class TCF_Single_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Single_Form7(QWidget* parent = nullptr);

    QPushButton* B_Sair;
    QMenu* Main_PopupMenu;
    QAction* Localizar;
    QAction* LimparFiltro;
    QAction* Sair1;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
