/*
 * Builds a small input window in its constructor alone; both buttons run the same close(), so
 * nothing here records which was clicked.
 */
#include "framework/C_Filter.h"

#include "framework/C_SingleFormKeys.h"
#include "platform/widgets/Guard.h"

#include <QPushButton>

TFilter::TFilter(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(tr("Filter"));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    connect(B_OK, &QPushButton::clicked, this, guard([this] { close(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { close(); }));
    // True leaves Enter to memos; TFilter5 passes false.
    new EnterMovesOn(this, true);
}
