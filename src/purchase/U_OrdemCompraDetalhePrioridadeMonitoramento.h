#pragma once
#include "framework/C_Form5.h"
#include "platform/db/Query.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QPlainTextEdit;

// Asks, before a monitoring request is sent, which rural property is monitored (when the
// order offers more than one: the session's IN-list key 26), the request's priority and an
// observation. The order window creates it once and shows it for each request; every show
// starts with no observation, the first property and the priority the caller set.
class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner);

    // True only when the dialog was closed with "&Solicitar".
    bool vConfirmaSolicitacao = false;

    QPushButton* btnSolicitar;
    QFrame* pnlPropriedade;
    QComboBox* cmbPropriedade;
    QGroupBox* rdgPrioridade;
    QPlainTextEdit* edtObservacao;
    // The candidate properties; its current row is the one chosen in the drop-down.
    db::Query Q_Propriedade;

    // The priority item shown (0 "Normal", 1 "Urgente") and the value of the chosen one.
    void setPrioridade(int indice);
    int Prioridade() const;
    QVariant PropriedadeEscolhida();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnSolicitarClick();
    void cmbPropriedadeChange(int indice);

    QButtonGroup* prioridades_;
};
