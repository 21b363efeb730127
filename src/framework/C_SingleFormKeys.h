#pragma once
#include <QObject>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

// What a single dialog window does with the keyboard: Esc clicks "&Sair" (through the
// pop-up menu's Sair1 entry), and Enter moves to the next control, except in a data grid
// (which moves to its next column itself) and, when memos take Enter, in a memo.
class SingleFormKeys : public QObject {
    Q_OBJECT
public:
    SingleFormKeys(QWidget* window, QPushButton* sair, QMenu* menu, QAction* sair1, bool memoTakesEnter);
    ~SingleFormKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool memoTakesEnter_;
};
