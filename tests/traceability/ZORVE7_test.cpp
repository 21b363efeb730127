// pctrace's global routines on the module's own connection.
#include "TraceabilityFixture.h"

#include "platform/db/DatabaseError.h"
#include "traceability/U_ZORVE7.h"

#include <QDate>

namespace {

// Runs the U_ZORVE7 routines and checks what they return or leave in the database. In the fixture
// tests adminExec prepares rows or sequences, the routine works through the library that the base
// fixture connected and set as Global_Library, and the outcome is read from the return value or
// with valor. The ZORVE7Texto tests need no database and cover text conversion, digit checking and
// the station name.
class ZORVE7 : public TraceabilityFixture {
protected:
    QString valor(const QString& sql) {
        const db::PgResult r = library->DBXConnection.execute(sql);
        return PQntuples(r.get()) ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) : QStringLiteral("<none>");
    }
};

TEST_F(ZORVE7, PesquisaValorBindsTheKeyWithItsTypeAndReadsText) {
    TestDatabase::instance().adminExec(QStringLiteral(
        "INSERT INTO zorve_ven.layout_exp (id_layout_exp, descricao, ativo, sql) VALUES"
        " (7, 'Identificação', 1, 'SELECT 1 FROM dual'), (8, 'Inativa', 0, NULL), (9, 'Sem SQL', 1, NULL)"));
    const QString tabela = QStringLiteral("zorve_ven.layout_exp");
    // The last argument narrows the lookup: row 7 has ativo 1 and is found, while row 8, with
    // ativo 0, is filtered out below although its key exists.
    EXPECT_EQ(U_ZORVE7::PesquisaValor(tabela, QStringLiteral("sql"), QStringLiteral("id_layout_exp"), 7, QStringLiteral("ATIVO = 1")),
              QVariant(QStringLiteral("SELECT 1 FROM dual")));
    // A number read as text; no row, Null; a null column, an empty text.
    EXPECT_EQ(U_ZORVE7::PesquisaValor(tabela, QStringLiteral("ativo"), QStringLiteral("id_layout_exp"), 8.0),
              QVariant(QStringLiteral("0")));
    EXPECT_TRUE(U_ZORVE7::PesquisaValor(tabela, QStringLiteral("sql"), QStringLiteral("id_layout_exp"), 8, QStringLiteral("ATIVO = 1")).isNull());
    // Callers can therefore use isNull() to tell a missing row from a row whose column is blank.
    const QVariant vazio = U_ZORVE7::PesquisaValor(tabela, QStringLiteral("sql"), QStringLiteral("id_layout_exp"), 9);
    EXPECT_FALSE(vazio.isNull());
    EXPECT_EQ(vazio.toString(), QString());
    // A text key with an apostrophe is bound, never spliced.
    EXPECT_TRUE(U_ZORVE7::PesquisaValor(tabela, QStringLiteral("sql"), QStringLiteral("descricao"), QStringLiteral("D'Avila")).isNull());
}

TEST_F(ZORVE7, ConfigurationSequenceAndServerClock) {
    EXPECT_FALSE(U_ZORVE7::ValorConfiguracao(QStringLiteral("ativa_log_auditoria")).isNull());
    // PostgreSQL lets a role call nextval only with USAGE or UPDATE on the sequence, and this one
    // is created by the administrator, hence the grant.
    TestDatabase::instance().adminExec(QStringLiteral("CREATE SEQUENCE zorve_pec.sq_trace_test; GRANT USAGE ON SEQUENCE zorve_pec.sq_trace_test TO zorve_user"));
    // The name is trimmed before use: the padded and the plain form draw from the same sequence,
    // so the next call gives exactly one more. The error text further down shows the trimmed name
    // too.
    const double primeiro = U_ZORVE7::ProximoSequencial(QStringLiteral("  zorve_pec.sq_trace_test "));
    EXPECT_EQ(U_ZORVE7::ProximoSequencial(QStringLiteral("zorve_pec.sq_trace_test")), primeiro + 1);
    try {
        U_ZORVE7::ProximoSequencial(QStringLiteral(" zorve_pec.nao_ha "));
        ADD_FAILURE() << "an unknown sequence should fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sequence zorve_pec.nao_ha não existe!");
    }
    // Up to five seconds of difference is accepted in either direction, so the test relies on the
    // server and this machine having nearly the same time.
    EXPECT_LE(qAbs(U_ZORVE7::DataServidor().secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(ZORVE7, ConfigurationWithoutARowIsNull) {
    TestDatabase::instance().adminExec(QStringLiteral("DELETE FROM zorve.config_zorve"));
    EXPECT_TRUE(U_ZORVE7::ValorConfiguracao(QStringLiteral("ativa_log_auditoria")).isNull());
    // Puts a row back because ConfigurationSequenceAndServerClock expects a value from it. The
    // check above is an EXPECT, so its failure does not skip this step.
    TestDatabase::instance().adminExec(QStringLiteral("INSERT INTO zorve.config_zorve (id_config_zorve, ativa_log_auditoria) VALUES (1, 1)"));
}

TEST_F(ZORVE7, InListTakesNumbersDatesAndTextsOnly) {
    U_ZORVE7::LimpaClausulaIn(10);
    U_ZORVE7::InsereClausulaIn(10, QVariant::fromValue<signed char>(3));
    U_ZORVE7::InsereClausulaIn(10, 2.5);
    U_ZORVE7::InsereClausulaIn(10, QDate(2024, 3, 5));
    U_ZORVE7::InsereClausulaIn(10, QStringLiteral("M"));
    // Each value fills one of three columns and concat turns the null ones into nothing, so 2.5
    // reads "2.5||" and the date ";|05/03/2024|". Numbers sort first; of the two rows without a
    // number, the date precedes the text, whose date is null.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(concat(numero, '|', to_char(data, 'DD/MM/YYYY'), '|', caracter), ';' "
                                   "ORDER BY numero NULLS LAST, data) FROM zorve.clausula_in WHERE chave = 10")),
              QStringLiteral("2.5||;3||;|05/03/2024|;||M"));
    // The type decides, not the value: a 64-bit 1 is refused although signed char and double are
    // accepted above, so such a key must be converted by the caller.
    for (const QVariant& recusado : {QVariant(true), QVariant(qlonglong(1)), QVariant()}) {
        try {
            U_ZORVE7::InsereClausulaIn(10, recusado);
            ADD_FAILURE() << recusado.typeName();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    U_ZORVE7::LimpaClausulaIn(10);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve.clausula_in WHERE chave = 10")), QStringLiteral("0"));
}

TEST_F(ZORVE7, MarcaUsoLayoutStampsTheDateOfUse) {
    TestDatabase::instance().adminExec(QStringLiteral("INSERT INTO zorve_ven.layout_exp (id_layout_exp, ativo) VALUES (21, 1)"));
    U_ZORVE7::MarcaUsoLayout(21);
    // Both sides of the comparison use the server's clock, so this machine's time does not matter.
    // A stamp left null would fail the condition and give 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_ven.layout_exp WHERE id_layout_exp = 21 "
                                   "AND data_utilizacao >= zorve.sysdate() - interval '1 minute'")),
              QStringLiteral("1"));
}

TEST(ZORVE7Texto, HexParaTexto) {
    struct Caso {
        const char* hexa;
        QString texto;
    };
    // Four digits make one character, low byte first: 4100 is 0x0041, A. An incomplete group at
    // the end is dropped, so 4100420 gives only A and 410 nothing. Conversion stops at the first
    // group that is not hexadecimal, which is why the 4200 after zz00 adds no B.
    for (const Caso& c : {Caso{"41004200", QStringLiteral("AB")}, Caso{"4100420", QStringLiteral("A")}, Caso{"410", QString()},
                          Caso{"", QString()}, Caso{"e300", QStringLiteral("ã")}, Caso{"4100zz004200", QStringLiteral("A")}})
        EXPECT_EQ(U_ZORVE7::HexParaTexto(QByteArray(c.hexa)), c.texto) << c.hexa;
}

TEST(ZORVE7Texto, PossuiNaoNumerico) {
    EXPECT_FALSE(U_ZORVE7::PossuiNaoNumerico(QStringLiteral("0123456789")));
    EXPECT_TRUE(U_ZORVE7::PossuiNaoNumerico(QStringLiteral("12A4")));
    EXPECT_TRUE(U_ZORVE7::PossuiNaoNumerico(QStringLiteral("12 ")));
    EXPECT_TRUE(U_ZORVE7::PossuiNaoNumerico(QStringLiteral("١٢")));  // digits of another script
}

TEST(ZORVE7Texto, NomeEstacao) {
    const QByteArray anterior = qgetenv("ClientName");
    qputenv("ClientName", "terminal01");
    EXPECT_EQ(U_ZORVE7::NomeEstacao(), QStringLiteral("TERMINAL01"));
    qputenv("ClientName", "abc");
    // "abc" is passed over and another name comes back. That name depends on the machine, so only
    // its form is checked: upper case and at most 15 characters.
    const QString computador = U_ZORVE7::NomeEstacao();
    EXPECT_NE(computador, QStringLiteral("ABC"));
    EXPECT_LE(computador.size(), 15);
    EXPECT_EQ(computador, computador.toUpper());
    qputenv("ClientName", anterior);
}

}  // namespace
