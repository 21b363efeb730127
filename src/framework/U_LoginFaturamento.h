#pragma once
#include "framework/C_Login.h"

// The blind login: the window stays on top but shows nothing of itself, the user name is
// already filled in and the focus is in the password, which is typed and confirmed with
// Enter (or the prompt dismissed with Esc). A failed login closes it without a message.
class TF_LoginFaturamento : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginFaturamento(QWidget* parent = nullptr);

protected:
    void B_OkClick() override;
    void showEvent(QShowEvent* event) override;
};
