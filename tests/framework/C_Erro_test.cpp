// The error dialog: a failure is shown in the server's words with its technical text kept
// for the clipboard; an accounting posting failure lists this session's inconsistencies
// and clears them.
#include "framework/C_Erro.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ErroTest : public DataModuleFixture {
protected:
    // Hands a failure to the dialog; returns what it showed, closing it as `close` says.
    QString shown(const std::exception_ptr& failure, const std::function<void(TF_Erro&)>& close) {
        QString text;
        ModalDriver driver([&](QWidget*) {
            text = dialog.Memo1->toPlainText();
            close(dialog);
        });
        dialog.Translate(failure);
        EXPECT_TRUE(driver.ran());
        return text;
    }

    std::exception_ptr serverFailure(const QString& sql) {
        try {
            db::Query(DataModule_Library->Database1, {sql}).execSql();
        } catch (...) {
            return std::current_exception();
        }
        ADD_FAILURE() << "no failure from " << sql.toStdString();
        return {};
    }

    int inconsistencies() {
        db::Query q(DataModule_Library->Database1, {QStringLiteral("SELECT count(*) AS n FROM zorve_fis.inconsistencia_contabilizacao")});
        q.open();
        return static_cast<int>(q.fieldByName(QStringLiteral("n")).asInteger());
    }

    TF_Erro dialog;
};

TEST_F(ErroTest, ShowsTheServersWordsAndCopiesBothTexts) {
    const auto failure = serverFailure(QStringLiteral(
        "DO $$ BEGIN RAISE EXCEPTION 'Empresa não permitida!' USING DETAIL = 'empresa 9', HINT = 'veja os parâmetros'; END $$"));
    const QString text = shown(failure, [](TF_Erro& d) {
        d.Copiarinformaestcnicas1->trigger();
        d.Fechar1->trigger();
    });
    EXPECT_EQ(text, QStringLiteral("Empresa não permitida!"));
    const QString technical = dialog.mensagemTecnica();
    EXPECT_TRUE(technical.contains(QStringLiteral("DETAIL:  empresa 9"))) << technical.toStdString();
    EXPECT_TRUE(technical.contains(QStringLiteral("SQLSTATE: P0001")));
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\r\nEmpresa não permitida!\r\n\r\n"
                             "****** Mensagem Técnica ******\r\n") + technical);
}

TEST_F(ErroTest, EnterAndOkCloseTheDialog) {
    const auto failure = std::make_exception_ptr(std::runtime_error("Sequence X não existe!"));
    EXPECT_EQ(shown(failure, [](TF_Erro& d) { QTest::keyClick(d.Memo1, Qt::Key_Return); }), QStringLiteral("Sequence X não existe!"));
    EXPECT_FALSE(dialog.isVisible());
    shown(failure, [](TF_Erro& d) { d.SpeedButton1->click(); });
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ErroTest, WithoutTheServerTheRawMessageIsShown) {
    DataModule_Library->Database1.detach();
    const auto failure = std::make_exception_ptr(db::DatabaseError(QStringLiteral("relation \"zorve.x\" does not exist"), QStringLiteral("42P01")));
    EXPECT_EQ(shown(failure, [](TF_Erro& d) { d.Fechar1->trigger(); }), QStringLiteral("relation \"zorve.x\" does not exist"));
}

// The server cannot be asked for its words: asking would have reconnected (and said so)
// before the user learnt of the loss. The technical text keeps what libpq said.
TEST_F(ErroTest, ALostConnectionIsToldInTheModulesWordsWithoutAskingTheServer) {
    TestDatabase::instance().endSession(conn);
    const auto failure = serverFailure(QStringLiteral("SELECT 1"));
    const QString text = shown(failure, [](TF_Erro& d) {
        d.Copiarinformaestcnicas1->trigger();
        d.SpeedButton1->click();
    });
    EXPECT_EQ(text, QStringLiteral("A conexão com o banco de dados foi perdida. A operação não foi concluída; "
                                   "a próxima ação tentará reconectar."));
    EXPECT_EQ(PQstatus(conn), CONNECTION_BAD) << "no reconnection was tried";
    const QString technical = dialog.mensagemTecnica();
    EXPECT_TRUE(technical.contains(QStringLiteral("SQLSTATE: 08006"))) << technical.toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\r\n") + text +
                  QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\n") + technical);
}

TEST_F(ErroTest, PostingInconsistenciesAreListedAndClearedForThisSessionOnly) {
    // Another desk's inconsistencies stay where they are.
    PGconn* other = TestDatabase::instance().connect(TestDatabase::instance().userB());
    PQclear(PQexec(other, "SELECT zorve_fis.pkg_inconsistencia_contabil_grava_inconsistencia("
                          "'CTB_ONLINE [{\"codigo_empresa\": 2, \"chave\": \"B-1\", \"descricao_erro\": \"outra mesa\"}]')"));

    const auto failure = serverFailure(QStringLiteral(
        "DO $$ BEGIN RAISE EXCEPTION 'CTB_ONLINE: lançamento sem conta' USING DETAIL = "
        "'[{\"codigo_empresa\": 1, \"data\": \"2026-12-01\", \"chave\": \"NF 123\", \"especie\": \"NFE\", "
        "\"documento\": \"123\", \"descricao_erro\": \"Conta contábil não informada\"}]'; END $$"));
    int listed = -1;
    ModalDriver driver([&](QWidget* w) {
        listed = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.recordCount();
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.fieldByName(QStringLiteral("descricao")).asString(),
                  QStringLiteral("Conta contábil não informada"));
        w->close();
    });
    dialog.Translate(failure);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(inconsistencies(), 0);

    PGresult* r = PQexec(other, "SELECT count(*) FROM zorve_fis.inconsistencia_contabilizacao");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    PQfinish(other);
}

TEST_F(ErroTest, PostingFailureWithoutInconsistenciesShowsNothing) {
    ModalDriver driver([](QWidget* w) {
        ADD_FAILURE() << "nothing should come up";
        w->close();
    }, 300);
    dialog.Translate(std::make_exception_ptr(std::runtime_error("CTB_ONLINE")));
    EXPECT_FALSE(driver.ran());
    EXPECT_EQ(inconsistencies(), 0);
}

}  // namespace
