#pragma once
#include <QDialog>

class QComboBox;
class QPushButton;
class SerialPort;

// The set-up of a serial port's line: its name (the station's names from the port file, or
// any typed), rate (a standard one or any typed), data bits, stop bits, parity and flow
// control. OK writes them into the port; Cancel leaves it as it was.
class SerialPortSetup : public QDialog {
    Q_OBJECT
public:
    explicit SerialPortSetup(SerialPort& port, QWidget* parent = nullptr);

    // Shows the set-up modally; true when the operator confirmed it.
    static bool Configura(SerialPort& port, QWidget* parent = nullptr);

    QComboBox* Porta;
    QComboBox* Velocidade;
    QComboBox* BitsDados;
    QComboBox* BitsParada;
    QComboBox* Paridade;
    QComboBox* ControleFluxo;
    QPushButton* B_OK;
    QPushButton* B_Cancela;

private:
    void Aplica();
    SerialPort& port_;
};
