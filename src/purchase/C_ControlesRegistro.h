#pragma once
// Small builders of the record windows' controls: a data edit of a fixed width, the "..."
// lookup button beside a code, a framed data text and a left-aligned row of controls.
#include "platform/widgets/DBControls.h"

#include <QBoxLayout>
#include <QPushButton>

#include <initializer_list>

namespace registro {

inline DBEdit* edit(QWidget* pai, const char* nome, db::DataSource* ds, const char* campo, int largura) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->bind(ds, QString::fromUtf8(campo));
    e->setFixedWidth(largura);
    return e;
}

inline QPushButton* pesquisa(QWidget* pai, const char* nome, const QString& hint) {
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFixedSize(26, 24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

inline DBText* texto(QWidget* pai, const char* nome, db::DataSource* ds, const char* campo, int largura = 220) {
    auto* t = new DBText(pai);
    t->setObjectName(QLatin1String(nome));
    t->bind(ds, QString::fromUtf8(campo));
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(largura);
    return t;
}

inline QHBoxLayout* linha(std::initializer_list<QWidget*> controles) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : controles) h->addWidget(w);
    h->addStretch();
    return h;
}

}  // namespace registro
