// pctrace's lookup dialogs run on the module's own connection (no data module exists in
// the module) with their own control names; the search itself is the framework's.
#include "TraceabilityFixture.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/Values.h"
#include "support/ModalDriver.h"
#include "traceability/C_PesquisaGlobal7.h"
#include "traceability/C_PesquisaGlobal7Report.h"
#include "platform/widgets/DBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// ctid is PostgreSQL's physical address of a row. Cast to text and named rowid, it gives the
// dialog a row identifier column to hide.
const QString kTabela = QStringLiteral("SELECT CAST(ctid AS text) AS rowid, codigo, nome, ativo FROM zorve.teste_pesquisa7");

class PesquisaGlobal7 : public TraceabilityFixture {
protected:
    // Runs once for the suite. A table left by an earlier run is dropped first, and the GRANT is
    // needed because the library's session works as zorve_user, not as the table's owner.
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DROP TABLE IF EXISTS zorve.teste_pesquisa7;"
            "CREATE TABLE zorve.teste_pesquisa7 (codigo numeric(6) PRIMARY KEY, nome varchar(40), ativo numeric(1));"
            "GRANT SELECT ON zorve.teste_pesquisa7 TO zorve_user;"
            "INSERT INTO zorve.teste_pesquisa7 VALUES (1, 'Boi Gordo', 1), (2, 'boi magro', 1), (3, 'D''AVILA & FILHOS', 0)"));
    }
    void SetUp() override {
        TraceabilityFixture::SetUp();
        // The lookups must find their connection without a data module, so each test first makes
        // sure that none exists.
        ASSERT_EQ(DataModule_Library, nullptr);
    }
};

// Runs `acao` on the next modal dialog; a dialog it leaves open is cancelled.
ModalDriver conduz(std::function<void(QDialog&)> acao) {
    // The action is copied into the driver, because this function returns before the dialog opens.
    return ModalDriver([acao](QWidget* janela) {
        auto& dialogo = static_cast<QDialog&>(*janela);
        // Key strokes and focus need an active window, so the action waits for that.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        acao(dialogo);
        // Open blocks until the dialog closes, so cancelling one that was left open keeps a failed
        // step from hanging the run.
        if (dialogo.isVisible()) dialogo.reject();
    });
}

// Setting the text alone does not search: the Return key starts it, as it would for an operator.
void pesquisa(QLineEdit* texto, const QString& valor) {
    texto->setFocus();
    texto->setText(valor);
    QTest::keyClick(texto, Qt::Key_Return);
}

TEST_F(PesquisaGlobal7, ApostropheSingleMatchRowidAndCancel) {
    TF_PesquisaGlobal7 dialogo;
    ASSERT_NE(dialogo.findChild<QFrame*>(QStringLiteral("Panel1")), nullptr);
    QStringList campos;
    // Starts as true so that the later check fails if the driver never reached the dialog.
    bool rowidVisivel = true;
    auto aceita = conduz([&](QDialog&) {
        for (int i = 0; i < dialogo.ComboBox1->count(); ++i) campos << dialogo.ComboBox1->itemText(i);
        rowidVisivel = dialogo.DBGrid1->columnByField(QStringLiteral("rowid"))->visible();
        // The typed text differs in case from the stored name and holds an apostrophe, which must
        // not break the SQL.
        pesquisa(dialogo.Word_Search, QStringLiteral("D'Avila"));  // one row: accepted at once
    });
    // ROWID counts for the result column (3 is nome) but is neither shown nor offered.
    EXPECT_EQ(dialogo.Open(kTabela, 3, 3, 3, pgWordSearch).toString(), QStringLiteral("D'AVILA & FILHOS"));
    EXPECT_TRUE(aceita.ran());
    EXPECT_EQ(campos, QStringList({QStringLiteral("codigo"), QStringLiteral("nome"), QStringLiteral("ativo")}));
    EXPECT_FALSE(rowidVisivel);

    auto cancela = conduz([&](QDialog&) { dialogo.B_Cancela->click(); });
    EXPECT_TRUE(dialogo.Open(kTabela, 2, 3, 3, pgWordSearch).isNull());
    EXPECT_TRUE(cancela.ran());
}

TEST_F(PesquisaGlobal7, ReportCancelIsNothingAndOneRowComesBackUnticked) {
    TF_PesquisaGlobal7Report dialogo;
    for (const char* nome : {"pnlAtivo", "pnlMultiplasSelecao"})
        EXPECT_NE(dialogo.findChild<QFrame*>(QString::fromLatin1(nome)), nullptr) << nome;
    for (const char* nome : {"chkAtivos", "chkInativos"})
        EXPECT_NE(dialogo.findChild<QCheckBox*>(QString::fromLatin1(nome)), nullptr) << nome;
    for (const char* nome : {"b_SelecionarTodos", "b_DesmarcarTodos", "b_InverterSelecao"})
        EXPECT_NE(dialogo.findChild<QPushButton*>(QString::fromLatin1(nome)), nullptr) << nome;

    // Three rows match, so the dialog has to wait and can be cancelled. Cancelling gives no value
    // at all, which differs from an empty list.
    dialogo.parametrosPesquisa.Sql = QStringLiteral("SELECT codigo, nome FROM zorve.teste_pesquisa7");
    auto cancela = conduz([&](QDialog&) { dialogo.B_Cancela->click(); });
    EXPECT_FALSE(dialogo.Open().has_value());
    EXPECT_TRUE(cancela.ran());

    // One row in the result: it comes back without waiting for the operator, ticked or not.
    dialogo.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 AS sel, codigo, nome FROM zorve.teste_pesquisa7 WHERE codigo = 2");
    dialogo.parametrosPesquisa.utilizaMultiplasSelecao = true;
    // Field 1 is codigo here, not the leading sel column, as the expected "2" shows.
    dialogo.parametrosPesquisa.ResultField = 1;
    // No driver is set up for this call, since the dialog must return by itself.
    const std::optional<QStringList> um = dialogo.Open();
    ASSERT_TRUE(um.has_value());
    EXPECT_EQ(*um, QStringList({QStringLiteral("2")}));
}

}  // namespace
