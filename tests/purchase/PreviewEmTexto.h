#pragma once
// A report previewed by a button, read back: the preview window that the click opens is
// written to a PDF file and closed, and the file's text comes back with its blanks folded.
#include "framework/U_Preview.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"

#include <QAbstractButton>
#include <QPushButton>

#include <gtest/gtest.h>

// Empty (and a failure) when no preview opened.
inline QString previewEmTexto(QAbstractButton* botao, const QString& pdf) {
    ModalDriver visualiza([&](QWidget* w) {
        auto* preview = qobject_cast<TF_Preview*>(w);
        ASSERT_NE(preview, nullptr);
        report::writePdf(*preview->ppViewer1->report(), pdf);
        preview->B_Sair->click();
    });
    botao->click();
    EXPECT_TRUE(visualiza.ran());
    return visualiza.ran() ? pdfText(pdf).simplified() : QString();
}
