#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

// Enter in a dialog window moves to the next control, except in a data grid and, when
// memos take Enter, in a memo. The window sees the key before its controls do.
class EnterMovesOn : public QObject {
    Q_OBJECT
public:
    // What Enter does in a data grid.
    enum class InGrid {
        GridMovesItself,    // the grid moves to its next column itself
        NextColumnSameRow,  // the cell is written and the next column of the row taken, the last wrapping to the first
        NextControl,        // as anywhere else: the next control
    };
    EnterMovesOn(QWidget* window, bool memoTakesEnter, InGrid inGrid = InGrid::GridMovesItself);
    ~EnterMovesOn() override;
    // Enter inside `control` is left to the control.
    void leaveTo(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool memoTakesEnter_;
    InGrid inGrid_;
    QList<QPointer<QWidget>> leftTo_;
};

// What a single dialog window does with the keyboard: Esc clicks "&Sair" (through the
// pop-up menu's Sair1 entry), and Enter moves on (EnterMovesOn).
void installSingleFormKeys(QWidget* window, QPushButton* sair, QMenu* menu, QAction* sair1, bool memoTakesEnter);
