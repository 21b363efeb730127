#pragma once
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The text typed before an order is cancelled; the cancellation stores it with the state.
class TF_JustificativaOrdemCompraGado : public QDialog {
    Q_OBJECT
public:
    explicit TF_JustificativaOrdemCompraGado(QWidget* parent = nullptr);
    QString Justificativa() const;

    QPlainTextEdit* Memo;
    QPushButton* B_Sair;  // "&Gravar"
};

// The justification of a negotiation above the price table, asked before an order is
// closed. Both buttons only close the dialog: the caller decides by the text alone.
class TF_OrdemCompraJustificativaPreco : public QDialog {
    Q_OBJECT
public:
    explicit TF_OrdemCompraJustificativaPreco(QWidget* parent = nullptr);

    QPlainTextEdit* MemoJustificativa;
    QPushButton* B_Sair;     // "&Confirmar"
    QPushButton* bCancelar;  // "C&ancelar"
};
