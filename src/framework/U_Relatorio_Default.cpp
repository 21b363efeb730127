/*
 * Adjusts the inherited layout after the base constructor has built it.
 */
#include "framework/U_Relatorio_Default.h"

TF_Relatorio_Default::TF_Relatorio_Default() {
    title.clear();
    printWhenEmpty = false;
    QRLabel4->setText(tr("ZORVE - Sistemas Corporativos"));
    PageHeaderBand1->beforePrint = nullptr;
}
