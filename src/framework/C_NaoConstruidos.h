#pragma once
#include <QObject>

#include <initializer_list>
#include <set>

class QAction;
class QWidget;

// The controls of a window whose action is not built yet. They stay visibly disabled
// whatever the window's enabling code does afterwards (a state table, HabilitaControles,
// a read-only run restoring what it switched off): each attempt to enable one is undone
// at once.
class TNaoConstruidos : public QObject {
public:
    explicit TNaoConstruidos(QObject* janela);

    void adiciona(std::initializer_list<QWidget*> controles);
    void adiciona(std::initializer_list<QAction*> entradas);
    bool contem(const QObject* controle) const { return controles_.count(controle) > 0; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::set<const QObject*> controles_;
};
