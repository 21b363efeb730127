#pragma once
#include "traceability/C_Single_Form.h"

#include <optional>

class DBGrid;
class QPlainTextEdit;
class TF_ImpressaoGRF7;

// The files of the chosen GRF packages: each ticked file goes, unchanged, to the port
// `sPorta` ("TSPRN" and "PRN" are the default printer), and each file sent gets a log row.
// Works on the list of the package dialog that opened it; a file sent is unticked, so a
// second "&Enviar" sends only the ones that failed.
class TF_ImpressaoGRF7_Enviar : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_ImpressaoGRF7_Enviar(TF_ImpressaoGRF7& pacotes);

    QString sPorta;

    QPushButton* btnConfirmar;
    DBGrid* grdGRFItem;
    QPlainTextEdit* Memo1;

private:
    void btnConfirmarClick();
    // Sends one file to the port and logs it; raises on failure.
    void EnviaArquivo(const QString& estacao);
    // The current file's status, and its tick when given.
    void MarcaArquivo(std::optional<int> selecionado, const QString& status);

    TF_ImpressaoGRF7& pacotes_;
};
