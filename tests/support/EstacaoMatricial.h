#pragma once
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The station's printer settings file naming its dot-matrix printer "MATRICIAL" as a file of
// a folder of its own, for as long as it lives.
class EstacaoMatricial {
public:
    EstacaoMatricial() {
        QFile portas(pasta_.filePath(QStringLiteral("portas.ini")));
        if (portas.open(QIODevice::WriteOnly)) portas.write("[Portas]\nMATRICIAL=" + arquivo().toUtf8() + "\n");
        qputenv("ZORVE_PORTAS_SERIAIS", portas.fileName().toUtf8());
    }
    ~EstacaoMatricial() { qunsetenv("ZORVE_PORTAS_SERIAIS"); }
    EstacaoMatricial(const EstacaoMatricial&) = delete;
    EstacaoMatricial& operator=(const EstacaoMatricial&) = delete;

    // What the printer received.
    QString arquivo() const { return pasta_.filePath(QStringLiteral("matricial.prn")); }

private:
    QTemporaryDir pasta_;
};
