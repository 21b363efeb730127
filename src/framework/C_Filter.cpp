#include "framework/C_Filter.h"

#include "platform/widgets/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

TFilter::TFilter(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(tr("Filter"));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    connect(B_OK, &QPushButton::clicked, this, guard([this] { close(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { close(); }));
    // The window sees Enter before its controls do.
    qApp->installEventFilter(this);
}

bool TFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    auto* alvo = qobject_cast<QWidget*>(watched);
    if (!alvo || !isAncestorOf(alvo)) return false;
    if (qobject_cast<QPlainTextEdit*>(alvo) || qobject_cast<QTextEdit*>(alvo)) return false;
    for (QWidget* w = alvo; w && w != this; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView*>(w)) return false;
    focusNextChild();
    return true;
}
