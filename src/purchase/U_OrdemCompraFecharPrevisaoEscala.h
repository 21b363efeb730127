#pragma once
#include "framework/C_Form5.h"

#include <QDate>

class DateEdit;
class QLabel;

// Closes or reopens the slaughter forecast of one production line on one day. The list hands
// over the current order's line and slaughter date and its own button's caption, which
// tells which of the two the dialog does; the user may type another day.
class TF_OrdemCompraFecharPrevisaoEscala : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraFecharPrevisaoEscala(QWidget* owner);

    QDate vDataAbate;
    double vIdLinhaProducao = 0;

    QPushButton* btnFechar;
    QLabel* Label1;
    DateEdit* edtDataAbate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnFecharClick();
    // The day may close when it has orders and every one is closed, approved, received or
    // cancelled; otherwise the refusal is shown.
    bool PodeFechar(const QDate& data);
    // The day may reopen when it has orders and none of their slaughter lots is closed.
    bool PodeReabrir(const QDate& data);
    // Runs the forecast routine for the line and day and commits; a failure is shown and
    // leaves the dialog open.
    void Executa(const char* rotina, const QDate& data);
};
