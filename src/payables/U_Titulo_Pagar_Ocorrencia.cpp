/*
 * Builds a window filled by one read-only text box; it loads nothing itself, so the code that
 * opens it must put the text into mObservacao.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(tr("Observação"));
    mObservacao = new QPlainTextEdit(ClientArea);
    mObservacao->setObjectName(QStringLiteral("mObservacao"));
    mObservacao->setReadOnly(true);
    auto* l = new QVBoxLayout(ClientArea);
    l->addWidget(mObservacao);
    resize(520, 300);
}
