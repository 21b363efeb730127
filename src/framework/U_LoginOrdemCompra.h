#pragma once
#include "framework/C_Login.h"

// The login asked before an order's approval or a change of its negotiated terms: a
// wrong user or password is told and the dialog waits for another try.
class TF_LoginOrdemCompra : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginOrdemCompra(QWidget* parent = nullptr);

protected:
    void B_OkClick() override;
};
