#include "framework/C_Filter5.h"

#include "platform/widgets/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(tr("Filter5"));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { B_CancelaClick(); }));
    // The window sees Enter before its controls do.
    qApp->installEventFilter(this);
}

// Taking the focus off the active control makes a pending edit run its exit checks.
void TFilter5::LimpaControleAtivo() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
}

void TFilter5::B_OKClick() {
    LimpaControleAtivo();
    accept();
}

void TFilter5::B_CancelaClick() {
    LimpaControleAtivo();
    reject();
}

bool TFilter5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* alvo = qobject_cast<QWidget*>(watched);
    if (!alvo || !isAncestorOf(alvo)) return false;
    for (QWidget* w = alvo; w && w != this; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView*>(w)) return false;
    focusNextChild();
    return true;
}
