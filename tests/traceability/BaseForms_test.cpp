// The base windows of pctrace: Enter as Tab (in a grid, the next column of the row), the
// close button and the pop-up menu.
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/widgets/DBGrid.h"
#include "support/ModalDriver.h"
#include "traceability/C_Single_Form.h"
#include "traceability/U_Aviso.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Focus checks need an active window, and the pending show and activation events must be handled
// before keys are sent.
void mostra(QWidget& janela) {
    janela.show();
    QApplication::setActiveWindow(&janela);
    QApplication::processEvents();
}

TEST(BaseForms, EnterMovesToTheNextControlAndInAGridToTheNextColumnWrapping) {
    // One blank row is posted so that the grid has cells to move between. Its contents do not
    // matter.
    db::MemTable tabela;
    for (const char* nome : {"A", "B", "C"}) tabela.addField(QString::fromLatin1(nome), db::FieldType::String, 10);
    tabela.open();
    tabela.append();
    tabela.post();
    db::DataSource fonte(&tabela);

    TCF_Single_Form7 janela;
    auto* layout = new QVBoxLayout(janela.ClientArea);
    auto* primeiro = new QLineEdit(janela.ClientArea);
    auto* segundo = new QLineEdit(janela.ClientArea);
    auto* grade = new DBGrid(janela.ClientArea);
    for (QWidget* w : std::initializer_list<QWidget*>{primeiro, segundo, grade}) layout->addWidget(w);
    grade->setDataSource(&fonte);
    for (const char* nome : {"A", "B", "C"}) grade->addColumn(QString::fromLatin1(nome));
    mostra(janela);

    // The spy proves that the window takes Enter before the line edit acts on it: focus moves on,
    // yet returnPressed is never emitted.
    QSignalSpy enterNoEdit(primeiro, &QLineEdit::returnPressed);
    primeiro->setFocus();
    QTest::keyClick(primeiro, Qt::Key_Return);
    EXPECT_TRUE(segundo->hasFocus());
    EXPECT_EQ(enterNoEdit.count(), 0);

    grade->setFocus();
    // Starting in the middle column, index 1, the first Enter reaches 2, the last one, and the
    // second wraps to 0 while the grid keeps the focus.
    grade->setCurrentIndex(grade->model()->index(0, 1));
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentIndex().column(), 2);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(grade->currentIndex().column(), 0);
    EXPECT_TRUE(grade->hasFocus());
}

TEST(BaseForms, SearchEntriesStayHiddenAndSairCloses) {
    TCF_Single_Form7 janela;
    EXPECT_EQ(janela.size(), QSize(615, 335));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("<coloque um título aqui>"));
    EXPECT_FALSE(janela.Localizar->isVisible());
    EXPECT_FALSE(janela.LimparFiltro->isVisible());
    mostra(janela);
    QTest::keyClick(&janela, Qt::Key_F9);  // a hidden entry does nothing
    EXPECT_TRUE(janela.isVisible());
    // Ctrl+F4 is the key that closes the window, so it must work without the button being clicked.
    QTest::keyClick(&janela, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(janela.isVisible());
}

}  // namespace

namespace {

TEST(Aviso, ShowsTheTrimmedTextWithOnlyOK) {
    struct Caso {
        bool som;
        QString arquivo;  // the sound setting: missing file, or none
    };
    // The second case asks for a sound whose file does not exist, and the box must still appear
    // and answer as in the silent one.
    for (const Caso& c : {Caso{false, {}}, Caso{true, QStringLiteral("/nao/existe/Erro.wav")}}) {
        qputenv("ZORVE_SOM_ERRO", c.arquivo.toUtf8());
        QString texto;
        bool soOk = false;
        int tamanho = 0;
        // MostraAviso blocks until the box is closed, so the driver has to exist before the call.
        // It copies out what the checks below need, then clicks OK to let the call return.
        ModalDriver responde([&](QWidget* janela) {
            auto* aviso = qobject_cast<TF_Aviso*>(janela);
            ASSERT_NE(aviso, nullptr);
            texto = aviso->lblAviso->text();
            tamanho = aviso->lblAviso->font().pointSize();
            soOk = aviso->btnOk->isVisible() && !aviso->btnSim->isVisible() && !aviso->btnNao->isVisible();
            aviso->btnOk->click();
        });
        // The blanks and the newline around the text must be gone on the label, and 15 must arrive
        // as its font's point size.
        MostraAviso(QStringLiteral("  Lote encerrado!  \n"), 15, c.som);
        EXPECT_TRUE(responde.ran());
        EXPECT_EQ(texto, QStringLiteral("Lote encerrado!"));
        EXPECT_EQ(tamanho, 15);
        EXPECT_TRUE(soOk);
    }
    // The variable belongs to the whole process, so it is removed before later tests run.
    qunsetenv("ZORVE_SOM_ERRO");
}

TEST(Aviso, ButtonsAnswer) {
    struct Caso {
        const char* botao;
        int resposta;
    };
    // OK answers with the dialog code Accepted, while the other two use QMessageBox values, so
    // callers must not compare all three with one enumeration.
    for (const Caso& c : {Caso{"btnSim", QMessageBox::Yes}, Caso{"btnOk", QDialog::Accepted}, Caso{"btnNao", QMessageBox::No}}) {
        TF_Aviso aviso;
        ModalDriver clica([&](QWidget*) { aviso.findChild<QPushButton*>(QString::fromLatin1(c.botao))->click(); });
        EXPECT_EQ(aviso.exec(), c.resposta) << c.botao;
        // The answer is also kept in the field, which must agree with what exec() returned.
        EXPECT_EQ(aviso.resposta, c.resposta);
    }
}

}  // namespace
