#include "purchase/U_OrdemCompra.h"

#include <QEvent>

TF_OrdemCompra* F_OrdemCompra = nullptr;

TF_OrdemCompra::TF_OrdemCompra(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("F_OrdemCompra"));
    resize(1024, 700);
    retranslate();
}

TF_OrdemCompra::~TF_OrdemCompra() {
    if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

void TF_OrdemCompra::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void TF_OrdemCompra::retranslate() {
    setWindowTitle(tr("Ordens de Compra de Matéria Prima"));
}
