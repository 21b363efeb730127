/*
 * Keeps the registered widgets and actions disabled by undoing each attempt to enable them,
 * through an event filter for widgets and the enabledChanged signal for actions.
 */
#include "framework/C_NaoConstruidos.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

TNaoConstruidos::TNaoConstruidos(QObject* janela) : QObject(janela) {}

void TNaoConstruidos::adiciona(std::initializer_list<QWidget*> controles) {
    for (QWidget* w : controles) {
        controles_.insert(w);
        w->setEnabled(false);
        w->installEventFilter(this);
    }
}

void TNaoConstruidos::adiciona(std::initializer_list<QAction*> entradas) {
    for (QAction* a : entradas) {
        controles_.insert(a);
        a->setEnabled(false);
        // Disabling the action here emits the signal once more, with false, so the reaction ends
        // there.
        connect(a, &QAction::enabledChanged, this, [a](bool ativo) {
            if (ativo) a->setEnabled(false);
        });
    }
}

// A widget is told of every change of its enabled state, its own or its parent's.
bool TNaoConstruidos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::EnabledChange) {
        auto* w = static_cast<QWidget*>(objeto);
        // The EnabledChange that this call causes finds the widget disabled, so the filter does
        // not loop.
        if (w->isEnabled()) w->setEnabled(false);
    }
    return QObject::eventFilter(objeto, evento);
}
