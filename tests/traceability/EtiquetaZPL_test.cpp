// The label builder: layouts read per resolution, placeholders replaced, one label per row
// sent byte-exact to a file or a network printer, and every refusal before anything is sent.
#include "TraceabilityFixture.h"

#include "framework/C_Global.h"
#include "platform/db/Query.h"
#include "support/PrinterSink.h"
#include "traceability/U_EtiquetaZPLD7.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace U_EtiquetaZPLD7;

// Runs each test inside a temporary directory, so a relative port name such as etq.prn becomes a
// file there. Two environment variables supply the port map and the station name, and the tests
// insert the layouts and resolution rows they need.
class EtiquetaZPL : public TraceabilityFixture {
protected:
    void SetUp() override {
        TraceabilityFixture::SetUp();
        // The current directory belongs to the whole process, so it is remembered here and put
        // back in TearDown, before the temporary directory is removed along with the fixture.
        anterior_ = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        // Sets the path alone; the file does not exist until a test calls portas().
        qputenv("ZORVE_PORTAS_SERIAIS", pasta.filePath(QStringLiteral("portas.ini")).toUtf8());
        // Written in lower case while the rows use ESTACAO01, so the tests also depend on the
        // station name being upper-cased.
        qputenv("ClientName", "estacao01");
        admin(QStringLiteral("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'ESTACAO01'"));
        // Ids 900 to 999 are reserved for these tests. Id 999 is never inserted and serves as the
        // missing layout.
        admin(QStringLiteral("DELETE FROM zorve_ven.layout_exp WHERE id_layout_exp BETWEEN 900 AND 999"));
    }
    void TearDown() override {
        QDir::setCurrent(anterior_);
        qunsetenv("ZORVE_PORTAS_SERIAIS");
        qunsetenv("ClientName");
        TraceabilityFixture::TearDown();
    }
    static void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
    // Builds an SQL literal: a null string becomes NULL, an empty one becomes '', and inner quotes
    // are doubled, so O'x becomes 'O''x'.
    static QString literal(const QString& texto) {
        return texto.isNull() ? QStringLiteral("NULL") : u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    // A template layout; the same template for the three resolutions unless given.
    static void layout(int id, const QString& sql, const QString& zpl203, const QString& zpl300 = QStringLiteral("300:<<CRACHA>>"),
                       const QString& zpl600 = QStringLiteral("600:<<CRACHA>>"), int novo = 1) {
        // The two numbers are substituted first and the four texts together in one call. Chained
        // one by one, a percent sign followed by a digit inside a template could be taken for a
        // later placeholder.
        admin(QStringLiteral("INSERT INTO zorve_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, ativo, novo_layout, sql,"
                             " layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES (%1, 1, 'TESTE', 1, %2, %3, %4, %5, %6)")
                  .arg(id)
                  .arg(novo)
                  .arg(literal(sql), literal(zpl203), literal(zpl300), literal(zpl600)));
    }
    static void resolucao(const QString& valor) {
        admin(QStringLiteral("INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra)"
                             " VALUES (1, 'ESTACAO01', %1)")
                  .arg(literal(valor)));
    }
    // Tells whether the layout carries a usage date. A layout that does not exist counts zero rows
    // and therefore reads as not used.
    static bool usado(int id) {
        return TestDatabase::instance().adminValue(
                   QStringLiteral("SELECT count(*) FROM zorve_ven.layout_exp WHERE id_layout_exp = %1 AND data_utilizacao IS NOT NULL").arg(id)) ==
               QStringLiteral("1");
    }
    // Replaces the whole port map, so a test needing several ports passes them in one call, each
    // line with its own line break. The file is flushed when f goes out of scope, before the code
    // under test reads it.
    void portas(const QByteArray& linhas) {
        QFile f(pasta.filePath(QStringLiteral("portas.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Portas]\n" + linhas);
    }
    // The quantity becomes the upper bound of the series in kLinhas, so it decides how many rows,
    // and so how many labels, come out. Its lower-case name still has to match :QUANTIDADE.
    static TParametrosEtiquetaList parametros(int quantidade = 1) {
        TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("CRACHA"), QStringLiteral("B7"), db::FieldType::String});
        lista.Add({QStringLiteral("quantidade"), quantidade, db::FieldType::Integer});
        return lista;
    }
    // Hands back the exception text, decoded as UTF-8 because the expected messages carry accents.
    // The marker returned otherwise cannot be mistaken for one of them.
    static QString mensagem(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("<no failure>");
    }
    QByteArray arquivo(const QString& nome) const { return PrinterSink::readFile(pasta.filePath(nome)); }
    bool existe(const QString& nome) const { return QFile::exists(pasta.filePath(nome)); }

    QTemporaryDir pasta;
    // With CRACHA B7 and quantity 3 this yields B7-1, B7-2 and B7-3; quantity 0 yields no row. The
    // name column carries a non-ASCII letter so that the encoding of the output can be checked.
    const QString kLinhas = QStringLiteral(
        "SELECT CAST(:CRACHA AS varchar) || '-' || g AS cracha, 'pão' AS nome FROM generate_series(1, :QUANTIDADE) g");

private:
    QString anterior_;
};

TEST_F(EtiquetaZPL, OneLabelPerRowAndConnectionInUtf8WithCrLf) {
    PrinterSink impressora;
    portas("ZEBRA=" + impressora.address().toUtf8() + "\n");
    layout(901, kLinhas, QStringLiteral("^XA^FD<<CRACHA>> <<NOME>>^FS^XZ"));
    EXPECT_TRUE(ImprimeLayoutZPL(parametros(3), QStringLiteral("ZEBRA"), 901));
    // Expects three separate connections with one label each, not one connection with three. The
    // accented letter travels as the two UTF-8 bytes C3 A3, and each label ends in CR LF.
    EXPECT_EQ(impressora.connections(3), (QList<QByteArray>{"^XA^FDB7-1 p\xC3\xA3o^FS^XZ\r\n", "^XA^FDB7-2 p\xC3\xA3o^FS^XZ\r\n",
                                                            "^XA^FDB7-3 p\xC3\xA3o^FS^XZ\r\n"}));
    EXPECT_TRUE(usado(901));

    // A file is truncated for every label: it keeps the last one.
    ImprimeLayoutZPL(parametros(2), QStringLiteral("etiqueta.prn"), 901);
    EXPECT_EQ(arquivo(QStringLiteral("etiqueta.prn")), QByteArray("^XA^FDB7-2 p\xC3\xA3o^FS^XZ\r\n"));
}

TEST_F(EtiquetaZPL, AQueryWithoutRowsSendsNothingAndStillStampsTheUse) {
    layout(902, kLinhas, QStringLiteral("^XA<<CRACHA>>^XZ"));
    // The series from 1 to 0 is empty, so no label is built and the file is not even created. The
    // call still returns true, and the layout still gets its usage date.
    EXPECT_TRUE(ImprimeLayoutZPL(parametros(0), QStringLiteral("etiqueta.prn"), 902));
    EXPECT_FALSE(existe(QStringLiteral("etiqueta.prn")));
    EXPECT_TRUE(usado(902));
}

TEST_F(EtiquetaZPL, PlaceholdersFoundAsWrittenAreReplacedInAnyCase) {
    // The pairs 41 00 E3 00 in hexa come out as two characters, A and ã. The template given here
    // is a filler, since each case below writes its own.
    layout(903, QStringLiteral("SELECT 'Ana' AS nome, '4100E300' AS hexa, '<<FIM>>' AS eco, NULL AS nada, '  ' AS branco, 'z' AS fim"),
           QStringLiteral("-"));
    struct Caso {
        QString modelo;
        QByteArray enviado;  // empty: nothing sent
    };
    const Caso casos[] = {
        {QStringLiteral("<<nome>>"), "<<nome>>\r\n"},                 // only in lower case: not found
        {QStringLiteral("<<NOME>>/<<nome>>/<<Nome>>"), "Ana/Ana/Ana\r\n"},
        {QStringLiteral("<<UNICODE HEXA>>"), "A\xC3\xA3\r\n"},
        {QStringLiteral("<<ECO>>"), "z\r\n"},                         // a value's own placeholder, replaced in turn
        {QStringLiteral("[<<NADA>>]<<OUTRA>>"), "[]<<OUTRA>>\r\n"},   // null is empty; no column, kept
        {QStringLiteral("  <<BRANCO>> "), ""},                        // blanks only: not sent
    };
    for (const Caso& c : casos) {
        // Without this, a case that sends nothing would find the previous case's file and be
        // judged on it.
        QFile::remove(pasta.filePath(QStringLiteral("etq.prn")));
        admin(QStringLiteral("UPDATE zorve_ven.layout_exp SET layout_etiqueta = %1 WHERE id_layout_exp = 903").arg(literal(c.modelo)));
        ImprimeLayoutZPL(TParametrosEtiquetaList(), QStringLiteral("etq.prn"), 903);
        // Existence is checked apart from the content, because a missing file and an empty one
        // both read as no bytes.
        EXPECT_EQ(existe(QStringLiteral("etq.prn")), !c.enviado.isEmpty()) << c.modelo.toStdString();
        EXPECT_EQ(arquivo(QStringLiteral("etq.prn")), c.enviado) << c.modelo.toStdString();
    }
}

TEST_F(EtiquetaZPL, TheStationsResolutionChoosesTheTemplate) {
    layout(904, kLinhas, QStringLiteral("203:<<CRACHA>>"), QStringLiteral("300:<<CRACHA>>"), QStringLiteral("600:<<CRACHA>>"));
    struct Caso {
        QString resolucao;  // null string: no station row
        QByteArray enviado;
    };
    // A station without a row gets the 203 dpi template, the same as value 1; 2 picks the 300 dpi
    // template and 3 the 600 dpi one. Each template begins with its own number, so the output
    // shows which was used.
    for (const Caso& c : {Caso{QString(), "203:B7-1\r\n"}, Caso{QStringLiteral("1"), "203:B7-1\r\n"},
                          Caso{QStringLiteral("2"), "300:B7-1\r\n"}, Caso{QStringLiteral("3"), "600:B7-1\r\n"}}) {
        // Clears the row of the previous pass, so that the case without a row really has none and
        // the others have exactly one.
        admin(QStringLiteral("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'ESTACAO01'"));
        if (!c.resolucao.isNull()) resolucao(c.resolucao);
        ImprimeLayoutZPL(parametros(), QStringLiteral("etq.prn"), 904);
        EXPECT_EQ(arquivo(QStringLiteral("etq.prn")), c.enviado) << c.resolucao.toStdString();
    }
}

TEST_F(EtiquetaZPL, LayoutAndResolutionErrorsRefuseBeforeAnythingIsSent) {
    // Each layout has one defect: 905 has blank SQL, 906 a blank 300 dpi template, and 907 is not
    // marked as a new layout. 908 is sound, so its failures come from the resolution alone.
    layout(905, QStringLiteral("  "), QStringLiteral("x"));
    layout(906, kLinhas, QStringLiteral("x"), QStringLiteral(" "));
    layout(907, kLinhas, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), 0);
    layout(908, kLinhas, QStringLiteral("x"));
    struct Caso {
        int id;
        QString resolucao;
        QString mensagem;
    };
    const Caso casos[] = {
        {999, QString(), QStringLiteral("Layout Etiqueta (999) não localizado. Por favor verifique.")},
        {907, QString(), QStringLiteral("Layout Etiqueta (907) não localizado. Por favor verifique.")},  // a line layout
        {905, QString(), QStringLiteral("O campo Comando SQL do Layout Etiqueta (905) está vazio. Por favor verifique.")},
        {906, QStringLiteral("2"), QStringLiteral("O campo Código ZPL 300 dpi do Layout Etiqueta (906) está vazio. Por favor verifique.")},
        {908, QStringLiteral(""), QStringLiteral("Resolução da impressora () da estação ESTACAO01 não prevista: informe 1 (203 dpi), "
                                                 "2 (300 dpi) ou 3 (600 dpi). Por favor verifique.")},
        {908, QStringLiteral("4"), QStringLiteral("Resolução da impressora (4) da estação ESTACAO01 não prevista: informe 1 (203 dpi), "
                                                  "2 (300 dpi) ou 3 (600 dpi). Por favor verifique.")},
    };
    for (const Caso& c : casos) {
        admin(QStringLiteral("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'ESTACAO01'"));
        // NULLIF turns an empty value into a row whose resolution is null. That is refused with
        // empty parentheses in the message, whereas a station with no row falls back to 203 dpi.
        if (!c.resolucao.isNull()) admin(QStringLiteral("INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, resolucao_impressora_zebra)"
                                                        " VALUES (1, 'ESTACAO01', NULLIF(%1, ''))").arg(literal(c.resolucao)));
        EXPECT_EQ(mensagem([&] { ImprimeLayoutZPL(parametros(), QStringLiteral("etq.prn"), c.id); }), c.mensagem);
        EXPECT_FALSE(existe(QStringLiteral("etq.prn")));
        // These refusals leave no usage date, unlike the parameter and port failures tested below,
        // which come after the stamp.
        EXPECT_FALSE(usado(c.id)) << c.id;
    }
}

TEST_F(EtiquetaZPL, AnUndeclaredParameterIsNamedBeforeAnythingIsSent) {
    // The added condition brings in :LOTE, which parametros() does not supply. The message has to
    // name that parameter and the layout.
    layout(909, kLinhas + QStringLiteral(" WHERE :LOTE IS NOT NULL"), QStringLiteral("<<CRACHA>>"));
    EXPECT_EQ(mensagem([&] { ImprimeLayoutZPL(parametros(), QStringLiteral("etq.prn"), 909); }),
              QStringLiteral("Parâmetro (LOTE) informado no SQL do Layout de Etiqueta (909) não previsto na Rotina de Impressão"));
    EXPECT_FALSE(existe(QStringLiteral("etq.prn")));
    // The usage date is set even though nothing was sent, so it records an attempt that passed the
    // layout checks, not a printed label.
    EXPECT_TRUE(usado(909));
}

TEST_F(EtiquetaZPL, EachStageOfThePortFailsWithItsMessageAndStampsTheUse) {
    PrinterSink recusa;
    recusa.refuse();
    // Each entry fails at a different stage: COM2 has an address without a port, COM1 a
    // well-formed address that refuses the connection, and LPT1 the Linux device that opens
    // normally but fails on write with no space left.
    portas("COM1=" + recusa.address().toUtf8() + "\nCOM2=tcp://sem-porta\nLPT1=/dev/full\n");
    layout(910, kLinhas, QStringLiteral("<<CRACHA>>"));
    struct Caso {
        QString porta, mensagem;
    };
    // The third name is not in the port map and is taken as a file path. Its folder does not exist
    // in the temporary directory, so opening fails with the same message as a refused connection.
    for (const Caso& c : {Caso{QStringLiteral("COM2"), QStringLiteral("Problemas ao abrir conexão com a porta COM2 da impressora !")},
                          Caso{QStringLiteral("COM1"), QStringLiteral("Problemas ao abrir a porta COM1 da impressora !")},
                          Caso{QStringLiteral("sem/pasta.prn"), QStringLiteral("Problemas ao abrir a porta sem/pasta.prn da impressora !")},
                          Caso{QStringLiteral("LPT1"), QStringLiteral("Problemas ao enviar dados para a impressora !")}}) {
        // Clears the date left by the previous pass; otherwise one stamp would satisfy the check
        // for all four ports.
        admin(QStringLiteral("UPDATE zorve_ven.layout_exp SET data_utilizacao = NULL WHERE id_layout_exp = 910"));
        EXPECT_EQ(mensagem([&] { ImprimeLayoutZPL(parametros(), c.porta, 910); }), c.mensagem);
        EXPECT_TRUE(usado(910)) << c.porta.toStdString();
    }
}

TEST_F(EtiquetaZPL, TheEntryPointTakesTheQueryParametersByName) {
    layout(911, kLinhas, QStringLiteral("<<CRACHA>>"));
    // The test never opens this query; it just carries parameters. Their names match the layout's
    // in any case, and EXTRA, which has no value and is not used by the layout, does no harm.
    db::Query chamador(library->DBXConnection, {QStringLiteral("SELECT :cracha, :Quantidade, :EXTRA")});
    chamador.paramByName(QStringLiteral("cracha")).setAsString(QStringLiteral("C9"));
    chamador.paramByName(QStringLiteral("Quantidade")).setAsInteger(1);
    EXPECT_TRUE(ImprimeEtiquetaZPL(chamador, QStringLiteral("etq.prn"), 911));
    EXPECT_EQ(arquivo(QStringLiteral("etq.prn")), QByteArray("C9-1\r\n"));

    TParametrosEtiquetaList lista = parametros();
    // The lookup ignores case and returns the stored element itself, here the second one at index
    // 1. An unknown name gives a null pointer, so callers must check before using the result.
    EXPECT_EQ(lista.GetParam(QStringLiteral("Quantidade")), lista.Get(1));
    EXPECT_EQ(lista.GetParam(QStringLiteral("LOTE")), nullptr);
}

TEST(EtiquetaZPLEstacao, TheUnitsStationNameKeepsMarksAndRefusesLongNames) {
    // This test runs without the fixture, so it has to save the process-wide variable itself.
    const QByteArray anterior = qgetenv("ClientName");
    // The question mark must survive; the name is upper-cased and otherwise left as it is.
    qputenv("ClientName", "term?01");
    EXPECT_EQ(U_EtiquetaZPLD7::NomeEstacao(), QStringLiteral("TERM?01"));
    // This name has 16 characters, and at that length it is refused rather than cut: the
    // computer's name is used instead.
    qputenv("ClientName", "terminal-de-16ch");
    EXPECT_EQ(U_EtiquetaZPLD7::NomeEstacao(), NomeComputador());
    // Console as the client name also leads to the computer's name, even though it is short enough
    // to be accepted.
    qputenv("ClientName", "Console");
    EXPECT_EQ(U_EtiquetaZPLD7::NomeEstacao(), NomeComputador());
    qputenv("ClientName", anterior);
}

}  // namespace
