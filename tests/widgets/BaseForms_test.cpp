// The dialog bases: Esc closes through "&Sair", Enter moves to the next control, except
// in a memo of the current generation.
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "platform/widgets/Windows.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Sends simulated keys to small dialogs and checks focus, text and visibility afterwards; the last
// test checks where showModal places a window. Dialog wraps either form base around a line edit, a
// memo and a second line edit, then shows it, activates it and focuses the first control, so a
// test can start typing at once.
template <class Form>
struct Dialog {
    Form form;
    QLineEdit* first = new QLineEdit(form.ClientArea);
    QPlainTextEdit* memo = new QPlainTextEdit(form.ClientArea);
    QLineEdit* last = new QLineEdit(form.ClientArea);

    Dialog() {
        auto* layout = new QVBoxLayout(form.ClientArea);
        layout->addWidget(first);
        layout->addWidget(memo);
        layout->addWidget(last);
        form.show();
        QApplication::setActiveWindow(&form);
        first->setFocus();
        // Lets pending activation and focus events be handled before the first key is sent.
        QApplication::processEvents();
    }
};

TEST(BaseForms, EscClosesThroughSair) {
    Dialog<TF_Single_Form5> current;
    // The spy shows that Esc presses the button, so its click handlers run, rather than closing
    // the form directly.
    QSignalSpy sair(current.form.B_Sair, &QPushButton::clicked);
    QTest::keyClick(current.first, Qt::Key_Escape);
    EXPECT_EQ(sair.count(), 1);
    EXPECT_FALSE(current.form.isVisible());

    Dialog<TF_Single_Form> older;
    QTest::keyClick(older.memo, Qt::Key_Escape);
    EXPECT_FALSE(older.form.isVisible());
    EXPECT_EQ(older.form.Sair1->text(), QStringLiteral("&Salir"));
}

TEST(BaseForms, EnterMovesOnButAMemoOfTheCurrentGenerationKeepsIt) {
    Dialog<TF_Single_Form5> current;
    QTest::keyClick(current.first, Qt::Key_Return);
    EXPECT_TRUE(current.memo->hasFocus());
    // Typing on both sides of Enter shows that the key put a line break at the cursor: "a\nb".
    QTest::keyClicks(current.memo, QStringLiteral("a"));
    QTest::keyClick(current.memo, Qt::Key_Return);
    QTest::keyClicks(current.memo, QStringLiteral("b"));
    EXPECT_EQ(current.memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(current.memo->hasFocus());
    EXPECT_TRUE(current.form.isVisible()) << "Enter never presses a default button";

    Dialog<TF_Single_Form> older;
    older.memo->setFocus();
    QTest::keyClick(older.memo, Qt::Key_Return);
    EXPECT_TRUE(older.last->hasFocus());
    EXPECT_TRUE(older.memo->toPlainText().isEmpty());
}

// A window of a list that is never shown comes up over the window the user works in, whole
// on the screen, not at the hidden list's corner.
TEST(BaseForms, JanelaDeListaEscondidaAbreSobreAJanelaAtiva) {
    QWidget ativa;
    ativa.setGeometry(300, 200, 700, 500);
    ativa.show();
    QApplication::setActiveWindow(&ativa);
    QWidget lista;  // never shown
    // Qt::Window makes it a top-level window while lista stays its parent, which is the situation
    // being tested.
    auto* janela = new QWidget(&lista, Qt::Window);
    janela->resize(400, 300);
    QRect mostrada;
    ModalDriver motorista([&](QWidget* w) {
        // The frame is recorded before close(), which ends the modal loop and lets showModal
        // return.
        mostrada = w->frameGeometry();
        w->close();
    });
    showModal(janela);
    // Without a run of the driver, mostrada would still be an empty rectangle and the position
    // checks would mean nothing.
    ASSERT_TRUE(motorista.ran());
    // The true argument asks for a centre strictly inside the frame, not on its edge.
    EXPECT_TRUE(ativa.frameGeometry().contains(mostrada.center(), true)) << mostrada.x() << "," << mostrada.y();
    EXPECT_TRUE(ativa.screen()->availableGeometry().contains(mostrada.topLeft()));
}

}  // namespace
