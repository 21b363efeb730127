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
#include <QScopeGuard>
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
    const auto failure = std::make_exception_ptr(db::DatabaseError(QStringLiteral("server closed the connection"), QStringLiteral("08006")));
    EXPECT_EQ(shown(failure, [](TF_Erro& d) { d.Fechar1->trigger(); }), QStringLiteral("server closed the connection"));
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

// A failure while recording, listing or clearing the inconsistencies reaches the user in
// the error dialog, after the clearing has been tried.
TEST_F(ErroTest, InconsistencyFailuresAreShownAfterTheClearing) {
    const QString valid = QStringLiteral(
        "CTB_ONLINE [{\"codigo_empresa\": 1, \"data\": \"2026-12-01\", \"chave\": \"NF 9\", \"descricao_erro\": \"sem conta\"}]");
    const QString badDate = QStringLiteral("CTB_ONLINE [{\"codigo_empresa\": 1, \"data\": \"ontem\"}]");
    const QString listing = QStringLiteral("F_ProcessarContabilizacaoInconsistencia");
    const QString recordFailure = QStringLiteral("\"ontem\"");
    const QString clearingFailure = QStringLiteral("zera_inconsistencia() does not exist");
    struct Case {
        const char* name;
        QString failure;
        bool clearingBroken;
        bool disconnected;
        QStringList shown;  // what each window that came up showed, in order
    };
    const std::vector<Case> cases{
        {"recording fails", badDate, false, false, {recordFailure}},
        {"clearing fails", valid, true, false, {listing, clearingFailure}},
        {"both fail", badDate, true, false, {recordFailure, clearingFailure}},
        {"the same failure twice is shown once", valid, false, true, {QStringLiteral("não está conectado")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& db = TestDatabase::instance();
        const QString zera = QStringLiteral("zorve_fis.pkg_inconsistencia_contabil_zera_inconsistencia");
        if (c.clearingBroken) db.adminExec(QStringLiteral("ALTER FUNCTION %1() RENAME TO pkg_inconsistencia_contabil_fora").arg(zera));
        const auto restore = qScopeGuard([&] {
            if (c.clearingBroken)
                db.adminExec(QStringLiteral("ALTER FUNCTION zorve_fis.pkg_inconsistencia_contabil_fora() RENAME TO %1")
                                 .arg(zera.section(u'.', 1)));
        });

        // Notes and closes every modal window that comes up.
        QStringList seen;
        std::vector<std::unique_ptr<ModalDriver>> drivers;
        std::function<void(QWidget*)> note = [&](QWidget* w) {
            seen << (w == &dialog ? dialog.Memo1->toPlainText() : w->objectName());
            w->close();
            drivers.push_back(std::make_unique<ModalDriver>(note, 500));
        };
        drivers.push_back(std::make_unique<ModalDriver>(note, 2000));
        if (c.disconnected) DataModule_Library->Database1.detach();
        dialog.Translate(std::make_exception_ptr(std::runtime_error(c.failure.toStdString())));
        if (c.disconnected) DataModule_Library->Database1.attach(conn);

        ASSERT_EQ(seen.size(), c.shown.size()) << seen.join(u'|').toStdString();
        for (qsizetype i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i].contains(c.shown[i])) << seen[i].toStdString();
        EXPECT_EQ(inconsistencies(), c.clearingBroken && c.failure == valid ? 1 : 0);
        db::Query(DataModule_Library->Database1, {QStringLiteral("DELETE FROM zorve_fis.inconsistencia_contabilizacao")}).execSql();
    }
}

}  // namespace
