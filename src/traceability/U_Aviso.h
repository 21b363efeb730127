#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The control point's large notice, readable from a distance on the slaughter line, with
// an optional error sound: the WAV file named by the setting ZORVE_SOM_ERRO, or the
// system's beep when there is none.
class TF_Aviso : public QDialog {
    Q_OBJECT
public:
    explicit TF_Aviso(QWidget* parent = nullptr);

    // The button the operator pressed: QDialog's Accepted for OK, Yes and No as QMessageBox's.
    int resposta = 0;
    bool DisparaSomErro = false;

    QFrame* pnlAviso;
    QLabel* lblAviso;
    QPushButton* btnSim;
    QPushButton* btnOk;
    QPushButton* btnNao;

    // The error sound's file, from the setting.
    static QString ArquivoSomErro();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void TocaSomErro();
    void Responde(int botao);
};

// Shows the text (trimmed) in a notice with only the OK button, at the given point size.
void MostraAviso(const QString& texto, int tamanhoFonte, bool disparaSomErro);
