#pragma once
#include "framework/C_Global_Form5.h"

// The base of pctrace's windows: the tool bar frame of the dialog windows, a fixed
// 615 x 335 client area, and Enter acting as Tab (in a data grid, the next column of the
// row, the last wrapping to the first).
class TCF_Global_Form7 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);
};
