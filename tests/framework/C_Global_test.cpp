// The global database routines on the test's own database, logged in as an ordinary user.
#include "framework/C_Global.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"
#include "support/QtPrinters.h"
#include "support/RoundTrips.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QSysInfo>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// These run outside the session under test and see only what has been committed, which the
// transaction tests below depend on.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
// Gives the single value of a query as text, so a count compares with "1" and a boolean with "t".
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The message of what `acao` throws; empty when it throws nothing.
QString mensagemDe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        // The messages contain accented letters, so what() is decoded as UTF-8.
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A real PNG of 4 by 3 pixels, a size by which the logo test can recognise it after the trip
// through the database.
QByteArray imagemPng() {
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// Routines run on Database1 of the module's data module, attached to a connection of
// user A; a test may move it to another connection with useConnection.
class GlobalTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so tests that change these rows have to put them back. Entity
    // 2001 is active; 2002 is inactive, has no razao_social and has an apostrophe in its name.
    // Company 1 has no logo, company 2 has a PNG and company 3 has bytes that are not an image.
    static void SetUpTestSuite() {
        DataModule_Library = new TDataModule_Library();
        admin(QStringLiteral(
            "INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, ativa) VALUES "
            "(1, 2001, 'PRODUTOR UM', 'Produtor Um Ltda', 1), (2, 2002, 'D''ÁVILA & FILHOS', NULL, 0)"));
        // The picture travels as hex text inside the statement and is turned back into bytes by
        // decode().
        admin(QStringLiteral("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES "
                             "(1, 'Frigorífico Boa Vista Ltda', NULL), (2, 'Filial Dois', decode('%1', 'hex')), "
                             "(3, 'Filial Três', decode('00ff00ff', 'hex'))")
                  .arg(QString::fromLatin1(imagemPng().toHex())));
        // API 10 has a URL and API 11 has none, which is the difference RecursoApiConfigurado has
        // to notice.
        admin(QStringLiteral(
            "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url) VALUES "
            "(10, 'KorbinelWebhooks', 'https://127.0.0.1:9/'), (11, 'SemUrl', NULL);"
            "INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES "
            "(10, 10, 'OrdemCompraAnimais'), (11, 11, 'Recurso')"));
    }
    static void TearDownTestSuite() {
        delete DataModule_Library;
        // The global pointer is cleared so that nothing that runs later finds the deleted module.
        DataModule_Library = nullptr;
    }

    // Each test gets a new session, so values kept per session do not carry over. The audit switch
    // is a global that a test may have left on, hence the reset.
    void SetUp() override {
        LogAuditoriaAtivo = false;
        useConnection(TestDatabase::instance().userA());
    }
    void TearDown() override { closeConnection(); }

    // The fixture keeps ownership of the connection; Database1 only uses it between attach and
    // detach.
    void useConnection(const TestDatabase::Login& login) {
        closeConnection();
        conexao_ = TestDatabase::instance().connect(login);
        Data_Base().attach(conexao_);
    }
    // The order matters: the rollback needs the connection still attached, and it must be detached
    // before PQfinish frees it. Setting the pointer to null lets TearDown call this again after a
    // test has already closed the connection.
    void closeConnection() {
        if (Data_Base().inTransaction()) Data_Base().rollback();
        Data_Base().detach();
        if (conexao_) PQfinish(conexao_);
        conexao_ = nullptr;
    }

    // The session's own IN-list values of a key, as text.
    static QStringList valoresDaChave(int chave) {
        // Only one of the three columns is filled in a row, and concat() skips nulls, so the
        // result is that one value as text. ORDER BY sorts these texts, so numbers come in text
        // order.
        db::Query q(Data_Base(), {QStringLiteral("SELECT concat(CAST(numero AS varchar), to_char(data, 'DD/MM/YYYY HH24:MI:SS'), caracter) AS valor"),
                                  QStringLiteral("  FROM zorve.clausula_in WHERE chave = :chave ORDER BY 1")});
        q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
        q.open();
        QStringList valores;
        for (; !q.eof(); q.next()) valores << q.fieldByName(QStringLiteral("valor")).asString();
        return valores;
    }

    // Counts from outside the session, so a row written in a transaction that is still open is not
    // included.
    static int linhasDeLog(const QString& form) {
        return adminValor(QStringLiteral("SELECT count(*) FROM zorve.log_zorve WHERE form = '%1'").arg(form)).toInt();
    }

private:
    // Owned by the fixture; null when there is no connection.
    PGconn* conexao_ = nullptr;
};

// ---- lookups -------------------------------------------------------------------------

TEST_F(GlobalTest, PesquisaValorReadsTheFirstColumnOrNull) {
    // The same key is given as an integer, a double, a decimal and a string and must find the same
    // row each time. A missing row and a null column both give Null and cannot be told apart. The
    // condition with OR checks that an extra condition does not loosen the match on the key.
    struct Case {
        const char* tabela;
        const char* campo;
        const char* chave;
        QVariant valor;
        const char* condicao;
        const char* esperado;  // nullptr: Null
    };
    const Case cases[] = {
        {"zorve_ven.entidade", "nome", "codigo_entidade", 2001, "", "PRODUTOR UM"},
        {"zorve_ven.entidade", "nome", "codigo_entidade", 2001.0, "", "PRODUTOR UM"},
        {"zorve_ven.entidade", "nome", "codigo_entidade", QVariant::fromValue(Decimal::parse("2001.00")), "", "PRODUTOR UM"},
        {"zorve_ven.entidade", "nome", "codigo_entidade", QStringLiteral("2001"), "", "PRODUTOR UM"},
        {"zorve_ven.entidade", "codigo_entidade", "nome", QString::fromUtf8("D'ÁVILA & FILHOS"), "", "2002"},
        {"zorve_ven.entidade", "nome", "codigo_entidade", 9999, "", nullptr},
        {"zorve_ven.entidade", "razao_social", "codigo_entidade", 2002, "", nullptr},
        {"zorve_ven.entidade E", "E.nome", "E.codigo_entidade", 2002, "E.ativa = 1", nullptr},
        {"zorve_ven.entidade E", "E.nome", "E.codigo_entidade", 2001, "E.ativa = 1 OR E.ativa = 0", "PRODUTOR UM"},
        {"zorve_ven.entidade E, zorve_fis.empresa F", "F.razao_social", "E.codigo_entidade", 2001,
         "F.codigo_empresa = E.id_entidade", "Frigorífico Boa Vista Ltda"},
    };
    for (const Case& c : cases) {
        const QVariant valor = PesquisaValor(QString::fromUtf8(c.tabela), QString::fromUtf8(c.campo),
                                             QString::fromUtf8(c.chave), c.valor, QString::fromUtf8(c.condicao));
        if (c.esperado)
            EXPECT_EQ(db::displayText(valor), QString::fromUtf8(c.esperado)) << c.campo << " = " << c.valor.toString().toStdString();
        else
            EXPECT_TRUE(db::isNullValue(valor)) << c.campo << " = " << c.valor.toString().toStdString();
    }
    // The other results are compared as text, so the type of the value needs a check of its own.
    const QVariant numero = PesquisaValor(QStringLiteral("zorve_ven.entidade"), QStringLiteral("id_entidade"),
                                          QStringLiteral("codigo_entidade"), 2001);
    EXPECT_EQ(numero.value<Decimal>(), Decimal::fromInt(1)) << "NUMERIC comes back as Decimal";
}

// A value can be sent as a parameter, but table and column names become part of the SQL text, so
// they are checked before anything is sent. The refusal is an invalid_argument and not a
// DatabaseError.
TEST_F(GlobalTest, TableAndKeyNamesThatAreNotPlainNamesAreRefused) {
    const QString entidade = QStringLiteral("zorve_ven.entidade");
    EXPECT_THROW(PesquisaValor(QStringLiteral("zorve_ven.entidade; DELETE FROM zorve.log_zorve"), QStringLiteral("nome"),
                               QStringLiteral("codigo_entidade"), 1),
                 std::invalid_argument);
    EXPECT_THROW(PesquisaValor(entidade, QStringLiteral("nome"), QStringLiteral("codigo_entidade = 1 OR 1"), 1),
                 std::invalid_argument);
    EXPECT_THROW(PesquisaRegistro(entidade, QStringLiteral("nome"), QStringLiteral("1=1 --"), 1), std::invalid_argument);
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("ativa_log_auditoria FROM pg_roles --")), std::invalid_argument);
    // A line break at the end is refused too; a pattern that merely ends in $ would accept it.
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("ativa_log_auditoria\n")), std::invalid_argument);
}

TEST_F(GlobalTest, PesquisaRegistroGivesTheRowAsTextParametersOrNothing) {
    // The quoted alias keeps its capital letter, which shows that the parameters are named after
    // the result's columns and not after the table's.
    const auto registro = PesquisaRegistro(QStringLiteral("zorve_ven.entidade"),
                                           QStringLiteral("id_entidade, nome, razao_social, ativa AS \"Ativa\""),
                                           QStringLiteral("nome"), QString::fromUtf8("D'ÁVILA & FILHOS"));
    ASSERT_TRUE(registro.has_value());
    ASSERT_EQ(registro->size(), 4u);
    QStringList nomes, textos;
    for (const db::Param& p : *registro) {
        nomes << p.name();
        textos << p.value().toString();
    }
    EXPECT_EQ(nomes, QStringList({"id_entidade", "nome", "razao_social", "Ativa"}));
    // The null razao_social comes back as an empty text.
    EXPECT_EQ(textos, QStringList({"2", QString::fromUtf8("D'ÁVILA & FILHOS"), "", "0"}));
    EXPECT_EQ(registro->at(0).dataType(), db::FieldType::Decimal);
    EXPECT_EQ(registro->at(1).dataType(), db::FieldType::String);

    EXPECT_TRUE(PesquisaRegistro(QStringLiteral("zorve_ven.entidade"), QStringLiteral("nome"),
                                 QStringLiteral("codigo_entidade"), qint64(2001)).has_value());
    // The row exists, but the extra condition excludes it, and the result is empty just as for an
    // unknown key. Entity 2001 is active, so ativa = 0 rules it out.
    EXPECT_FALSE(PesquisaRegistro(QStringLiteral("zorve_ven.entidade"), QStringLiteral("nome"),
                                  QStringLiteral("codigo_entidade"), 2001, QStringLiteral("ativa = 0")).has_value());
}

TEST_F(GlobalTest, ValorConfiguracaoReadsAColumnOfTheConfigurationRow) {
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("ativa_log_auditoria")).value<Decimal>(), Decimal::fromInt(1));
    EXPECT_TRUE(db::isNullValue(ValorConfiguracao(QStringLiteral("layout_pesagem_carcaca"))));
    // The name is well formed and so reaches the server, which refuses it. That is why the
    // exception differs from the one for malformed names.
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("coluna_inexistente")), db::DatabaseError);

    admin(QStringLiteral("DELETE FROM zorve.config_zorve"));
    // The result is kept and checked only after the row is back, because the tests that follow
    // need the configuration row.
    const QVariant semLinha = ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
    admin(QStringLiteral("INSERT INTO zorve.config_zorve (id_config_zorve, ativa_log_auditoria) VALUES (1, 1)"));
    EXPECT_TRUE(db::isNullValue(semLinha));
}

// The session's user and the configuration row are read once per session: later asks send
// nothing, and a change reaches the next session (another connection, or this one
// re-established) while ValorConfiguracao always reads the row as it is.
TEST_F(GlobalTest, TheSessionsUserAndConfigurationAreReadOncePerSession) {
    // The setting is changed several times below; this puts it back to 1 however the test ends.
    const auto restaura = qScopeGuard([] { admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = 1")); });
    {
        // The inner block ends the counting before the statements that follow.
        RoundTrips idas(Data_Base().connection());
        for (int vez = 0; vez < 3; ++vez) {
            EXPECT_EQ(UsuarioBanco(), TestDatabase::instance().userA().user.toUpper());
            // Asked for in capitals here and in small letters below, with the same result.
            EXPECT_EQ(ConfiguracaoDaSessao(QStringLiteral("ATIVA_LOG_AUDITORIA")).value<Decimal>(), Decimal::fromInt(1));
        }
        // One trip for the user and one for the configuration row; the second and third pass of
        // the loop add none.
        EXPECT_EQ(idas.count(), 2) << idas.report().toStdString();
    }
    admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = 0"));
    // The session still answers with the 1 it read first, while ValorConfiguracao on the next line
    // fetches the new 0.
    EXPECT_EQ(ConfiguracaoDaSessao(QStringLiteral("ativa_log_auditoria")).value<Decimal>(), Decimal::fromInt(1));
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("ativa_log_auditoria")).value<Decimal>(), Decimal::fromInt(0));
    // An unknown column gives null when looked up in the row already read, whereas
    // ValorConfiguracao throws for the same name.
    EXPECT_TRUE(ConfiguracaoDaSessao(QStringLiteral("coluna_inexistente")).isNull());

    // The same connection, re-established after the server ended its session.
    // The new session's steps (role, national formats, company) travel in one round trip.
    PGconn* conexao = Data_Base().connection();
    // Only the server's side is ended. The connection is restored in place, so the same pointer
    // serves for counting the trips and for the cleanup in TearDown.
    TestDatabase::instance().endSession(conexao);
    {
        RoundTrips idas(conexao);
        ScriptedDialogs caixas;
        // Restoring the session is announced in a message box, which has to be scripted because
        // nobody is there to answer it.
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("A conexão com o banco de dados foi restabelecida."));
        // The first statement after the loss sets off the reconnection and then has to succeed on
        // the new session.
        ValorConfiguracao(QStringLiteral("ativa_log_auditoria"));
        // The connection's start, the three steps, the read.
        EXPECT_EQ(idas.count(), 3) << idas.report().toStdString();
    }
    // The new session reads the row afresh and finds the 0 that the old one never saw.
    EXPECT_EQ(ConfiguracaoDaSessao(QStringLiteral("ativa_log_auditoria")).value<Decimal>(), Decimal::fromInt(0));

    // Another user's session.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = 1"));
    // The other way to get a new session: a different connection, which also has to change the
    // user's name that was kept.
    useConnection(TestDatabase::instance().userB());
    EXPECT_EQ(UsuarioBanco(), TestDatabase::instance().userB().user.toUpper());
    EXPECT_EQ(ConfiguracaoDaSessao(QStringLiteral("ativa_log_auditoria")).value<Decimal>(), Decimal::fromInt(1));
}

TEST_F(GlobalTest, CurrentCompanyItsNameAndItsLogo) {
    DataModule_Library->SetEmpresa(2);
    EXPECT_EQ(EmpresaAtual(), QVariant(qint64(2)));
    const QImage logotipo = LogotipoEmpresa();
    // The size is enough to tell that the stored PNG was decoded.
    EXPECT_EQ(logotipo.size(), QSize(4, 3));

    for (const double semLogotipo : {1.0, 3.0, 99.0}) {  // null, not an image, no company
        DataModule_Library->SetEmpresa(semLogotipo);
        EXPECT_TRUE(LogotipoEmpresa().isNull()) << semLogotipo;
    }

    // Zero and negative codes stand for all companies. Company 1 comes back in capitals, accents
    // included, and an unknown code gives an empty name.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(1), QString::fromUtf8("FRIGORÍFICO BOA VISTA LTDA"));
    EXPECT_EQ(NomeEmpresa(99), QString());
}

TEST_F(GlobalTest, DatabaseUserNameAndId) {
    const QString usuario = TestDatabase::instance().userA().user;
    EXPECT_EQ(UsuarioBanco(), usuario.toUpper());

    // Looks the role up by its name as created, not in the capitals that UsuarioBanco returns. An
    // oid is an unsigned 32-bit number, so the cast to bigint keeps large ones positive.
    db::Query oid(Data_Base(), {QStringLiteral("SELECT CAST(oid AS bigint) AS id FROM pg_roles WHERE rolname = :nome")});
    oid.paramByName(QStringLiteral("nome")).setAsString(usuario);
    oid.open();
    EXPECT_EQ(CodigoUsuarioBanco(), oid.fieldByName(QStringLiteral("id")).asInteger());
}

// Entity 2 is inactive and 999 does not exist; both give 0, so the result does not say which it
// was.
TEST_F(GlobalTest, EntidadeAtivaIsTheFlagOrZero) {
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(999), 0);
}

TEST_F(GlobalTest, ProximoSequencialTakesTheNextValueOrNamesTheMissingSequence) {
    // The starting value is not assumed; the second call only has to give one more, although the
    // name is now in small letters with blanks around it.
    const double primeiro = ProximoSequencial(QStringLiteral("ZORVE_VEN.SEQ_ENTIDADE"));
    EXPECT_EQ(ProximoSequencial(QStringLiteral(" zorve_ven.seq_entidade ")), primeiro + 1);

    struct Case { const char* nome; const char* mensagem; };
    // The message repeats the name with its outer blanks removed, so a name of blanks alone leaves
    // two spaces in a row.
    const Case cases[] = {
        {"  zorve.seq_inexistente  ", "Sequence zorve.seq_inexistente não existe!"},
        {"zorve.log_zorve", "Sequence zorve.log_zorve não existe!"},  // a table, not a sequence
        {"   ", "Sequence  não existe!"},
        {"x'); DROP TABLE zorve.log_zorve; --", "Sequence x'); DROP TABLE zorve.log_zorve; -- não existe!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mensagemDe([&] { ProximoSequencial(QString::fromUtf8(c.nome)); }), QString::fromUtf8(c.mensagem));
    // The table named in the last case still exists, so that text was taken as a name and not run
    // as SQL.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT to_regclass('zorve.log_zorve') IS NOT NULL")), QStringLiteral("t"));
}

// The two routines differ without a connection: the logo is simply null, whereas the sequence
// gives the same message as for a missing one.
TEST_F(GlobalTest, WithoutAConnectionTheLogoIsNullAndTheSequenceFails) {
    closeConnection();
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    EXPECT_EQ(mensagemDe([] { ProximoSequencial(QStringLiteral("zorve_ven.seq_entidade")); }),
              QString::fromUtf8("Sequence zorve_ven.seq_entidade não existe!"));
}

TEST_F(GlobalTest, RecursoApiConfiguradoNeedsTheResourceAndAnApiWithUrl) {
    struct Case { const char* api; const char* recurso; bool configurado; };
    // An empty API name is contained in any name, so it matches. "%" would match everything if it
    // were used as a LIKE pattern, but here it has to appear literally in the name.
    const Case cases[] = {
        {"KorbinelWebhooks", "OrdemCompraAnimais", true},
        {"korbinel", "ORDEMCOMPRAANIMAIS", true},  // the API name is contained, case ignored
        {"", "OrdemCompraAnimais", true},
        {"Korbinel", "OrdemCompra", false},        // the resource name must be equal
        {"Outra", "OrdemCompraAnimais", false},
        {"%", "OrdemCompraAnimais", false},       // no wildcards
        {"SemUrl", "Recurso", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecursoApiConfigurado(QString::fromUtf8(c.api), QString::fromUtf8(c.recurso)), c.configurado)
            << c.api << " / " << c.recurso;
}

TEST_F(GlobalTest, VerificaLiberacaoVencimentoAnswersForTheReleasedDay) {
    // One release, for company 1, supplier 500, document NF-123 and one user on one day. Each
    // refused case below changes one of these values.
    admin(QStringLiteral("INSERT INTO zorve_fin.liberacao_vencimento_pagar VALUES (1, 500, 'NF-123', 'FULANO', '2024-05-03')"));
    struct Case { double fornecedor; const char* usuario; QDateTime vencimento; int liberacao; };
    const QDate dia(2024, 5, 3);
    // The due date carries a time, and 14:30 on the released day still counts: only the day is
    // compared.
    const Case cases[] = {
        {500, "FULANO", QDateTime(dia, QTime(0, 0)), 1},
        {500, "FULANO", QDateTime(dia, QTime(14, 30)), 1},
        {500, "BELTRANO", QDateTime(dia, QTime(0, 0)), 0},
        {500, "FULANO", QDateTime(dia.addDays(1), QTime(0, 0)), 0},
        {501, "FULANO", QDateTime(dia, QTime(0, 0)), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VerificaLiberacaoVencimento(1, c.fornecedor, QStringLiteral("NF-123"), QString::fromUtf8(c.usuario), c.vencimento),
                  c.liberacao)
            << c.usuario << " " << c.vencimento.toString().toStdString();
}

TEST_F(GlobalTest, AbreConsultaHandsOverAnOpenQuery) {
    // The text has two lines, so this also covers SQL handed over with line breaks.
    const auto consulta = AbreConsulta(QStringLiteral("SELECT nome FROM zorve_ven.entidade\nWHERE codigo_entidade = 2001"));
    ASSERT_TRUE(consulta->active());
    EXPECT_EQ(consulta->recordCount(), 1);
    EXPECT_EQ(consulta->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("PRODUTOR UM"));
    // The query is opened inside the routine, so wrong SQL throws here and not at the first read.
    EXPECT_THROW(AbreConsulta(QStringLiteral("SELECT FROM tabela_inexistente")), db::DatabaseError);
}

// ---- audit log -----------------------------------------------------------------------

TEST_F(GlobalTest, AuditRowOnlyWhenConfiguredToZeroForAnOrdinaryUserAfterAListWindow) {
    // A login named ZORVE, an ordinary member of the application role like the others.
    admin(QStringLiteral("DO $$BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'ZORVE') THEN "
                         "CREATE ROLE \"ZORVE\" LOGIN IN ROLE zorve_user; END IF; END$$"));
    // The role may remain from an earlier run with another password, so a new one is made up each
    // time and set by the ALTER ROLE below. The quotes there keep the name in capitals.
    const TestDatabase::Login zorve{QStringLiteral("ZORVE"), QUuid::createUuid().toString(QUuid::Id128)};
    admin(QStringLiteral("ALTER ROLE \"ZORVE\" PASSWORD '%1'").arg(zorve.password));

    struct Case { const char* config; bool ativo; bool usuarioZorve; int linhas; };
    // A setting of 0 is what turns the log on; 1 and NULL both leave it off. The last two rows
    // repeat the first with one condition changed each.
    const Case cases[] = {
        {"0", true, false, 1},
        {"1", true, false, 0},
        {"NULL", true, false, 0},
        {"0", false, false, 0},  // no list window created yet
        {"0", true, true, 0},
    };
    for (const Case& c : cases) {
        // Every case writes under its own form name, so its rows can be counted alone. The first
        // one becomes F_Caso_0_1_0, which is looked up again at the end.
        const QString form = QStringLiteral("F_Caso_%1_%2_%3").arg(QLatin1String(c.config)).arg(c.ativo).arg(c.usuarioZorve);
        admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = %1").arg(QLatin1String(c.config)));
        // Must follow the update: the setting is read once per session, so the old connection
        // could still hold the value of the case before.
        useConnection(c.usuarioZorve ? zorve : TestDatabase::instance().userA());
        LogAuditoriaAtivo = c.ativo;
        GravaLogAuditoria(QStringLiteral("Item 1 alterado"), QStringLiteral("update"), form);
        EXPECT_EQ(linhasDeLog(form), c.linhas) << form.toStdString();
    }
    admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = 1"));

    // Reads the row of the one case that writes: the user is stored in capitals, the action and
    // the text as given, and the date is filled in.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', usuario, action, observacao, data IS NOT NULL) FROM zorve.log_zorve "
                                        "WHERE form = 'F_Caso_0_1_0'")),
              TestDatabase::instance().userA().user.toUpper() + QStringLiteral("|update|Item 1 alterado|t"));
}

TEST_F(GlobalTest, AuditRowFollowsTheCallersTransaction) {
    // Set before this session first asks for the configuration; after that a change would go
    // unnoticed.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = 0"));
    LogAuditoriaAtivo = true;
    db::Database& banco = Data_Base();

    banco.startTransaction();
    GravaLogAuditoria(QStringLiteral("desfeito"), QStringLiteral("update"), QStringLiteral("F_Desfeito"));
    // The audit row was written in the caller's transaction, so it disappears together with it.
    banco.rollback();
    EXPECT_EQ(linhasDeLog(QStringLiteral("F_Desfeito")), 0);

    // A failing insert (text too long for the column) is ignored and undoes only itself.
    banco.startTransaction();
    // Stands for the caller's own work. In PostgreSQL a failed statement normally spoils the whole
    // transaction, so this row and the later audit row can be committed only if the failed insert
    // was undone by itself.
    db::Query(banco, {QStringLiteral("INSERT INTO zorve_ven.entidade (codigo_entidade, nome) VALUES (3001, 'NA TRANSAÇÃO')")}).execSql();
    GravaLogAuditoria(QString(5000, u'x'), QStringLiteral("update"), QStringLiteral("F_Longo"));
    GravaLogAuditoria(QStringLiteral("curto"), QStringLiteral("update"), QStringLiteral("F_Curto"));
    EXPECT_TRUE(banco.inTransaction());
    // The count comes from outside the session, so 0 means that the row is still waiting for the
    // caller's commit.
    EXPECT_EQ(linhasDeLog(QStringLiteral("F_Curto")), 0) << "nothing is committed by the audit";
    banco.commit();
    admin(QStringLiteral("UPDATE zorve.config_zorve SET ativa_log_auditoria = 1"));

    EXPECT_EQ(linhasDeLog(QStringLiteral("F_Longo")), 0);
    EXPECT_EQ(linhasDeLog(QStringLiteral("F_Curto")), 1);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_ven.entidade WHERE codigo_entidade = 3001")), QStringLiteral("1"));
}

// ---- IN-list -------------------------------------------------------------------------

TEST_F(GlobalTest, InsereClausulaInStoresEachValueInTheColumnOfItsType) {
    struct Case { QVariant valor; const char* guardado; };
    // 9007199254740993 is 2 to the power 53 plus 1, which a double would round to ...992, so
    // integers must not pass through one. The 5th of March would come back as 3 May if day and
    // month were swapped.
    const Case cases[] = {
        {42, "42"},
        {QVariant::fromValue<short>(7), "7"},
        {QVariant::fromValue<uchar>(200), "200"},
        {qint64(9007199254740993), "9007199254740993"},  // beyond a double's precision
        {1.5, "1.5"},
        {QVariant::fromValue(Decimal::parse("1234.56")), "1234.56"},
        {QDate(2024, 3, 5), "05/03/2024 00:00:00"},  // read day first
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)), "05/03/2024 14:30:15"},
        {QStringLiteral("O'Brien"), "O'Brien"},
    };
    for (const Case& c : cases) {
        // The cases share one key, so it is emptied before each; otherwise the values of earlier
        // cases would be listed as well.
        LimpaClausulaIn(7);
        InsereClausulaIn(7, c.valor);
        EXPECT_EQ(valoresDaChave(7), QStringList{QString::fromUtf8(c.guardado)}) << c.valor.typeName();
    }
    // The row of the last case is still there. This checks that a text fills only its own column
    // and leaves the number and the date null.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', numero IS NULL, data IS NULL, caracter) FROM zorve.clausula_in WHERE chave = 7")),
              QStringLiteral("t|t|O'Brien"));
    LimpaClausulaIn(7);
}

// A null value and a null date are refused like the wrong types, although QDate itself is accepted
// when it holds a date.
TEST_F(GlobalTest, InsereClausulaInRefusesOtherTypesBeforeWriting) {
    const QVariant recusados[] = {true, QVariant(), QByteArray("x"), QDate(), QTime(1, 2)};
    for (const QVariant& valor : recusados)
        EXPECT_EQ(mensagemDe([&] { InsereClausulaIn(8, valor); }), QString::fromUtf8("Tipo de dado inválido!")) << valor.typeName();
    // The type is checked before the insert, so a refused value leaves no row behind.
    EXPECT_TRUE(valoresDaChave(8).isEmpty());
}

TEST_F(GlobalTest, LimpaClausulaInClearsOnlyItsKey) {
    InsereClausulaIn(1, 10);
    InsereClausulaIn(1, 11);
    InsereClausulaIn(2, 20);
    LimpaClausulaIn(1);
    // Both rows of key 1 are gone, while key 2 keeps its value.
    EXPECT_TRUE(valoresDaChave(1).isEmpty());
    EXPECT_EQ(valoresDaChave(2), QStringList{QStringLiteral("20")});
    LimpaClausulaIn(2);
}

TEST_F(GlobalTest, InListRowsArePrivateToTheSession) {
    LimpaClausulaIn(26);
    InsereClausulaIn(26, 101);
    InsereClausulaIn(26, 102);

    // Closes the first user's session without clearing its two rows, so they stay in the table.
    useConnection(TestDatabase::instance().userB());
    EXPECT_TRUE(valoresDaChave(26).isEmpty());
    // Run by the second user on the same key. It must not remove the first user's rows, which the
    // total below confirms.
    LimpaClausulaIn(26);
    InsereClausulaIn(26, 900);
    EXPECT_EQ(valoresDaChave(26), QStringList{QStringLiteral("900")});
    // Seen from outside there are 2 rows of the first session and 1 of the second.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve.clausula_in WHERE chave = 26")), QStringLiteral("3"));
    // Rows left by a closed session would show to a later one that gets the same process id.
    admin(QStringLiteral("DELETE FROM zorve.clausula_in WHERE chave = 26"));
}

// ---- SQL text helpers ----------------------------------------------------------------

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning) {
    struct Case { const char* texto; const char* antigo; const char* novo; const char* esperado; };
    // "b" becoming "xb" would never end if inserted text were searched again. In "aaa" the first
    // two letters become "a" and the last one is kept, giving "aa", which is not replaced a second
    // time. Case matters, and an empty search text changes nothing.
    const Case cases[] = {
        {"abcabc", "b", "xb", "axbcaxbc"},
        {"aaa", "aa", "a", "aa"},
        {"aAa", "a", "b", "bAb"},
        {"abc", "", "x", "abc"},
        {"abc", "z", "x", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.texto), QString::fromUtf8(c.antigo), QString::fromUtf8(c.novo)),
                  QString::fromUtf8(c.esperado))
            << c.texto << " " << c.antigo;
}

TEST(SubstituiSql, ReplacesLineByLine) {
    // No connection is needed, because only the text of the query is edited.
    db::Database banco;
    db::Query q(banco, {QStringLiteral("SELECT a FROM t"), QStringLiteral("WHERE x = 'ab"), QStringLiteral("c' AND a = 1")});
    SubstituiSql(q, QStringLiteral("abc"), QStringLiteral("zzz"));
    SubstituiSql(q, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(q.sql().lines(), QStringList({"SELECT b FROM t", "WHERE x = 'bb", "c' AND b = 1"}));
}

// A block that is off is an SQL comment with (R) in both markers, and its parameters are written
// with two colons. FILTRO occurs twice, the second time over two lines.
const QString kSqlComBlocos = QStringLiteral(
    "SELECT * FROM zorve_ven.entidade\n"
    "WHERE 1 = 1\n"
    "/*FILTRO(R) AND ativa = ::ativa FILTRO(R)*/\n"
    "/*NOME(R) AND nome = ::nome NOME(R)*/\n"
    "/*FILTRO(R)\n AND codigo_entidade = ::codigo FILTRO(R)*/");

TEST(AtivaBlocoSql, SwitchesEveryBlockOfTheNameAndBack) {
    db::Database banco;
    db::Query q(banco);
    q.sql().setText(kSqlComBlocos);
    // While the blocks are off, none of the doubled colons counts as a parameter.
    EXPECT_EQ(q.paramCount(), 0);

    // Switching on closes the comment right after the name, so the condition becomes live SQL, and
    // reduces each double colon to one. The two FILTRO blocks bring the parameters ativa and
    // codigo, while NOME stays a comment.
    AtivaBlocoSql(q, {QStringLiteral("FILTRO")}, true);
    EXPECT_EQ(q.sql().text(), QStringLiteral("SELECT * FROM zorve_ven.entidade\n"
                                             "WHERE 1 = 1\n"
                                             "/*FILTRO(I)*/ AND ativa = :ativa /*FILTRO(F)*/\n"
                                             "/*NOME(R) AND nome = ::nome NOME(R)*/\n"
                                             "/*FILTRO(I)*/\n AND codigo_entidade = :codigo /*FILTRO(F)*/"));
    EXPECT_EQ(q.paramCount(), 2);
    EXPECT_NE(q.findParam(QStringLiteral("codigo")), nullptr);

    // NOME was never switched on, so switching it off changes nothing, and FILTRO goes back to
    // exactly the text it started from.
    AtivaBlocoSql(q, {QStringLiteral("FILTRO"), QStringLiteral("NOME")}, false);
    EXPECT_EQ(q.sql().text(), kSqlComBlocos);
}

TEST(AtivaBlocoSql, LeavesABlockWithoutItsEndMarkerAlone) {
    const QString sql = QStringLiteral("SELECT 1 FROM dual\n/*X(R) WHERE a = ::a\nX(R)*/ AND /*Y(R) b = ::b");
    db::Database banco;
    db::Query q(banco);
    q.sql().setText(sql);
    // Y opens but never closes, so neither its marker nor its parameter is touched.
    AtivaBlocoSql(q, {QStringLiteral("Y")}, true);
    EXPECT_EQ(q.sql().text(), sql);
    // The incomplete Y comes first in the list and must not keep X from being switched. The end
    // marker of X stands on the next line, so the search crosses line breaks.
    AtivaBlocoSql(q, {QStringLiteral("Y"), QStringLiteral("X")}, true);
    EXPECT_EQ(q.sql().text(), QStringLiteral("SELECT 1 FROM dual\n/*X(I)*/ WHERE a = :a\n/*X(F)*/ AND /*Y(R) b = ::b"));
}

// ---- workstation ---------------------------------------------------------------------

TEST(NomeEstacao, UsesTheTerminalClientNameOnlyWhenItLooksLikeOne) {
    // The name to fall back on: the first part of the host name, cut to 15 characters and in
    // capitals.
    const QString computador = QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper();
    const QByteArray anterior = qgetenv("ClientName");
    // qgetenv gives an empty result both for an empty variable and for one that is not set, so
    // this is needed to restore the right state at the end.
    const bool tinha = qEnvironmentVariableIsSet("ClientName");
    struct Case { const char* clientName; QString esperado; };
    // Outer blanks are removed and the name is put in capitals. A name of three letters, the word
    // Console, and names with an inner blank, a question mark or an accented letter are passed
    // over for the computer's name.
    const Case cases[] = {
        {nullptr, computador},
        {"", computador},
        {"abc", computador},
        {"  estacao07  ", QStringLiteral("ESTACAO07")},
        {"Console", computador},
        {"MS Sans Serif", computador},
        {"PC?01", computador},
        {"PCÿ01", computador},
    };
    for (const Case& c : cases) {
        // A null case removes the variable, which is not the same as setting it to an empty text;
        // both are covered.
        if (c.clientName) qputenv("ClientName", c.clientName);
        else qunsetenv("ClientName");
        EXPECT_EQ(NomeEstacao(), c.esperado) << (c.clientName ? c.clientName : "(unset)");
    }
    // The variable belongs to the whole process, so later tests must find it as it was, including
    // not being set at all.
    if (tinha) qputenv("ClientName", anterior);
    else qunsetenv("ClientName");
}

}  // namespace
