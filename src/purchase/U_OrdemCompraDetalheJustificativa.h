#pragma once
#include "framework/C_Filter5.h"
#include "platform/db/Query.h"

#include <QVariant>

class QComboBox;
class QLabel;

// The reason asked when the unit value of a lot price line changes. It only chooses: the
// detail window stores the reason with the line, in the line's own transaction.
class TF_OrdemCompraDetalheJustificativa : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalheJustificativa(QWidget* parent = nullptr);

    // The chosen reason's key; invalid while none is chosen.
    QVariant Motivo() const;

    db::Query Q_MotivoReclassificacao;
    QLabel* Label1;
    QComboBox* cbxMotivo;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void SpeedButton2Click();
};
