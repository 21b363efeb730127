#pragma once
#include "traceability/C_Single_Form.h"

#include <optional>

class QComboBox;
class QFrame;
class QGroupBox;

// The GRF printer port lives in "PORT.INI" of the working directory (not the serial
// settings file of the same name): one line, "[PORTA] " and the port name, in the
// station's 8-bit code page, with no line end.
QString ArquivoPortaImpressao();
// The port name: the first line from its eighth character on, trimmed; none when the file
// does not exist. An unreadable file throws.
std::optional<QString> LePortaImpressao();
// Replaces the file; a failure to write it throws.
void GravaPortaImpressao(const QString& porta);

// The GRF printer port dialog: a known port chosen or any name typed, kept in the file.
class TF_PortaImpressao7 : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao7(QWidget* parent = nullptr);

    QFrame* ToolButton1;
    QPushButton* B_OK;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void B_OKClick();
};
