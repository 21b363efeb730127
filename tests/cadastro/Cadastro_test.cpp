// The postal-code lookup against a SOAP endpoint on loopback, and the taxpayer-registry
// lookup against a document manager on loopback (plain and TLS), with the real database.
#include "framework/U_CEP.h"
#include "framework/U_SEFAZ.h"

#include "platform/db/SqlText.h"
#include "platform/secret/SecretStore.h"
#include "platform/widgets/Guard.h"
#include "support/DataModuleFixture.h"
#include "support/LocalHttpServer.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The lookup must add this path to the configured host by itself, since ws_cep_host holds just the
// server's base address.
const QString kCaminhoCep = QStringLiteral("/WS/ConsultaCepWS.dll/soap/ITRVCep");

// One address row of the service's answer as raw UTF-8 bytes. The rows are filled by position, so
// the order of the fields matters. The code is given as digits only, 01001000, while the program
// works with the masked 01001-000.
struct Cep {
    QByteArray cod_munic, cep, endereco, uf, nome_munic, bairro;
};

// The prefixes xsi, enc and ns2 are declared here for the body to use; ns1 is not, so a body that
// needs it declares it itself. The body goes in as it stands and must already be well-formed XML.
QByteArray envelope(const QByteArray& body) {
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/")"
           R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:enc="http://schemas.xmlsoap.org/soap/encoding/")"
           R"( xmlns:ns2="urn:ActionWebService"><soap:Body>)" + body + "</soap:Body></soap:Envelope>";
}

// The service's answer: a CepStructArray in SOAP encoding.
LocalHttpServer::Reply respostaCep(const QByteArray& operacao, const QList<Cep>& ceps) {
    // The items are built before the envelope because the array's start tag carries their count:
    // two rows give ns2:CepStruct[2], and an empty list gives ns2:CepStruct[0] with no item at
    // all.
    QByteArray itens;
    for (const Cep& c : ceps)
        itens += R"(<item xsi:type="ns2:CepStruct"><cod_munic xsi:type="xsd:string">)" + c.cod_munic + "</cod_munic><cep>" + c.cep +
                 "</cep><endereco>" + c.endereco + "</endereco><uf>" + c.uf + "</uf><nome_munic>" + c.nome_munic +
                 "</nome_munic><bairro>" + c.bairro + "</bairro></item>";
    // The element names follow the operation, so ConsultaCep is answered by ConsultaCepResponse.
    // The operation passed must be the one the client is expected to call.
    return {200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}},
            envelope("<ns1:" + operacao + R"(Response xmlns:ns1="urn:U_TRV-ITRVCep"><return xsi:type="enc:Array" enc:arrayType="ns2:CepStruct[)" +
                     QByteArray::number(ceps.size()) + R"(]">)" + itens + "</return></ns1:" + operacao + "Response>")};
}

// SOAP 1.1 over HTTP sends a fault with status 500, so the client has to read the body of a failed
// reply to get at the text. The search test expects exactly this text in its error handler.
LocalHttpServer::Reply faltaSoap(const QByteArray& texto) {
    return {500, "Internal Server Error", {},
            envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>" + texto + "</faultstring></soap:Fault>")};
}

const Cep kSe{"3550308", "01001000", "PRAÇA DA SÉ", "SP", "SÃO PAULO", "SÉ"};

// A registry reply with the given status and registrations (insides of infCad).
LocalHttpServer::Reply respostaCadastro(const QByteArray& cStat, const QByteArray& xMotivo, const QList<QByteArray>& infCads = {}) {
    // With the default empty list the reply has a status and a reason but no registration, which
    // is how the tests build a "several found" answer that lists none.
    QByteArray cadastros;
    for (const QByteArray& i : infCads) cadastros += "<infCad>" + i + "</infCad>";
    // The UF is MS whatever state was asked for, so a test that queries GO or PR tells its replies
    // apart by the registrations, not by this element.
    return {200, "OK", {{"Content-Type", "text/xml"}},
            R"(<retConsCad xmlns="http://www.portalfiscal.inf.br/nfe" versao="2.00"><infCons><verAplic>SP_NFE</verAplic><cStat>)" +
                cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo><UF>MS</UF>" + cadastros + "</infCons></retConsCad>"};
}

// The address part is appended unchanged: an empty one yields a registration without any ender
// element. Names and addresses must arrive with their entities already written, as in "&amp;".
QByteArray registro(const QByteArray& ie, const QByteArray& cSit, const QByteArray& nome, const QByteArray& ender) {
    return "<IE>" + ie + "</IE><CNPJ>98765432000198</CNPJ><UF>MS</UF><cSit>" + cSit + "</cSit><xNome>" + nome +
           "</xNome><xRegApur>NORMAL</xRegApur><CNAE>1011201</CNAE>" + ender;
}

// Other tests derive their variants by replacing exact pieces of this text, such as the xMun or
// CEP element. A replace that finds nothing changes nothing, so after an edit here those tests
// would go on with the full address.
const QByteArray kEnderCompleto =
    "<ender><xLgr>RUA DAS ACÁCIAS &amp; PALMEIRAS</xLgr><nro>120</nro><xCpl>SALA 2</xCpl><xBairro>CENTRO</xBairro>"
    "<cMun>5002704</cMun><xMun>CAMPO GRANDE</xMun><CEP>79002000</CEP></ender>";

// Every test starts from emptied tables, one company with code 1, and both lookups configured to
// reach the same loopback server. A test queues replies in the order the program will ask for
// them, runs the lookup, then checks the result fields, the rows written and the requests the
// server recorded.
class CadastroTest : public DataModuleFixture {
protected:
    void SetUp() override {
        DataModuleFixture::SetUp();
        // Exceptions that reach the handler are kept as text in erros, where a test can count
        // them. The lambda holds this, so TearDown has to remove it before the fixture is
        // destroyed.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
        const auto& db = TestDatabase::instance();
        // The cache must be empty too: a reply stored by an earlier test would answer the same
        // document and state without any request.
        db.adminExec("DELETE FROM zorve.cache_cadastro; DELETE FROM zorve_fin.cep; DELETE FROM zorve_fin.cidade;"
                     "DELETE FROM zorve_fin.cliente; DELETE FROM zorve_nfe.parametros; DELETE FROM zorve_fis.empresa");
        db.adminExec("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'FRIGO', '12345678000190')");
        // The port is what follows the last colon of the server's address, so an address ending in
        // :40123 gives 40123. The manager's host and port are stored in separate columns.
        configuraGerenciador(QStringLiteral("127.0.0.1"), server.baseUrl().section(u':', -1).toInt());
        // The hash is stored sealed, as the program expects to find it. Both values go in through
        // one arg call, so a percent sign inside either is not taken for a placeholder.
        db.adminExec(QStringLiteral("UPDATE zorve.config_zorve SET ws_cep_host = %1, ws_cep_hash_aut = %2")
                         .arg(::db::quotedLiteral(server.baseUrl()), ::db::quotedLiteral(selado("H4SH-1"))));
        // The last argument, false, makes the setting last for the session; with true it would end
        // with the statement's own transaction.
        PQclear(PQexec(conn, "SELECT set_config('zorve.empresa', '1', false)"));
    }
    void TearDown() override {
        // The handler goes first because it points at this fixture, which is destroyed soon after.
        setExceptionHandler(nullptr);
        DataModuleFixture::TearDown();
    }

    // The password as the database keeps it: encrypted with the run's key.
    static void configuraGerenciador(const QString& host, int porta, const QString& senhaGravada = selado("S3nh@")) {
        // Delete and insert go together so that a test can call this again and still leave a
        // single row for company 1. The host is put between quotes here, while quotedLiteral
        // brings its own for the password.
        TestDatabase::instance().adminExec(
            QStringLiteral("DELETE FROM zorve_nfe.parametros; INSERT INTO zorve_nfe.parametros"
                           " (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha)"
                           " VALUES (1, '%1', %2, 'GRUPO 1', 'consulta', %3)").arg(host).arg(porta).arg(db::quotedLiteral(senhaGravada)));
    }
    // Sealing uses the same configured store as the program, so what is written here can be opened
    // there. The tests about unreadable secrets pass their own text instead.
    static QString selado(const QString& valor) { return secret::SecretStore::configured().seal(valor); }
    static QString valor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

    // A member, and so built before SetUp runs, which needs its address. Each test has a new
    // fixture and with it an empty list of requests.
    LocalHttpServer server;
    QStringList erros;
};

// ---- postal-code lookup --------------------------------------------------------------------

TEST_F(CadastroTest, ConsultaAsksForTheDigitsAndAddsTheCityAndTheCodeOnce) {
    // One reply for each of the two lookups below.
    server.enqueue(respostaCep("ConsultaCep", {kSe}));
    server.enqueue(respostaCep("ConsultaCep", {kSe}));
    TF_CEP cep;

    ASSERT_EQ(cep.Consulta("01001-000"), 0);
    EXPECT_EQ(cep.Dados.CEP, "01001-000");
    EXPECT_EQ(cep.Dados.Endereco, "PRAÇA DA SÉ");
    EXPECT_EQ(cep.Dados.Municipio, "SÃO PAULO");
    EXPECT_EQ(cep.Dados.CodigoMunicipio, "3550308");
    EXPECT_GT(cep.Dados.IDCidade, 0);
    const double idCidade = cep.Dados.IDCidade;
    // The second lookup must find the city stored by the first and reuse its number; a new id here
    // would mean a duplicate city.
    ASSERT_EQ(cep.Consulta("01001-000"), 0);
    EXPECT_EQ(cep.Dados.IDCidade, idCidade);

    EXPECT_EQ(valor("SELECT count(*) FROM zorve_fin.cidade"), "1");
    // The city's id and its codigo are the same generated number, hence %1 twice in the expected
    // text.
    EXPECT_EQ(valor("SELECT id_cidade || '/' || codigo || '/' || descricao || '/' || uf || '/' || codigo_municipio_ibge FROM zorve_fin.cidade"),
              QStringLiteral("%1/%1/SÃO PAULO/SP/3550308").arg(idCidade));
    EXPECT_EQ(valor("SELECT count(*) FROM zorve_fin.cep"), "1");
    // The table keeps the masked code, and its codigo_cidade is the id of the city row checked
    // above.
    EXPECT_EQ(valor("SELECT cep || '/' || logradouro || '/' || codigo_cidade || '/' || bairro FROM zorve_fin.cep"),
              QStringLiteral("01001-000/PRAÇA DA SÉ/%1/SÉ").arg(idCidade));

    const auto pedido = server.requests().first();
    EXPECT_EQ(pedido.target, kCaminhoCep.toUtf8());
    // The quotes are part of the header's value, which joins the service's namespace and the
    // operation with "#".
    EXPECT_EQ(pedido.header("SOAPAction"), "\"urn:U_TRV-ITRVCep#ConsultaCep\"");
    // The request carries the opened hash although the database holds it sealed, and the digits
    // without the hyphen. Comparing one continuous piece also fixes the order of the two
    // parameters.
    EXPECT_TRUE(pedido.body.contains(R"(<pHashAut xsi:type="xsd:string">H4SH-1</pHashAut><cep xsi:type="xsd:string">01001000</cep>)"))
        << pedido.body.constData();
}

TEST_F(CadastroTest, ConsultaResults) {
    // Listening and closing at once yields a port number that was free a moment ago, so connecting
    // to it should be refused.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 portaFechada = fechado.serverPort();
    fechado.close();
    // The result -1 means the service answered but knows no such address, while 9 covers each kind
    // of failure: a fault, a reply that is not SOAP, a refused connection and a blank host. The
    // blank host is written as one space because an empty one selects the local server.
    const struct {
        const char* caso;
        std::optional<LocalHttpServer::Reply> resposta;
        QString host;  // empty: the local server
        int resultado;
    } casos[] = {
        {"no address", respostaCep("ConsultaCep", {}), {}, -1},
        {"fault", faltaSoap("Hash inválido"), {}, 9},
        {"not SOAP", LocalHttpServer::Reply{200, "OK", {}, "<html/>"}, {}, 9},
        {"closed port", std::nullopt, QStringLiteral("http://127.0.0.1:%1").arg(portaFechada), 9},
        {"no host configured", std::nullopt, QStringLiteral(" "), 9},
    };
    for (const auto& c : casos) {
        // A reply is queued only for cases that reach the local server. One left over would be
        // served to the next case.
        if (c.resposta) server.enqueue(*c.resposta);
        TestDatabase::instance().adminExec(
            QStringLiteral("UPDATE zorve.config_zorve SET ws_cep_host = '%1'").arg(c.host.isEmpty() ? server.baseUrl() : c.host));
        TF_CEP cep;
        EXPECT_EQ(cep.Consulta("01001-000"), c.resultado) << c.caso;
    }
    // None of the five outcomes may leave a row behind, not even the well-formed empty answer.
    EXPECT_EQ(valor("SELECT count(*) FROM zorve_fin.cep"), "0");
}

TEST_F(CadastroTest, SearchWindowListsTheServiceRowsAndOkLooksTheChosenOneUp) {
    // Listed first, so that the test has to move to the second row and proves that OK takes the
    // current row rather than the first.
    const Cep outro{"3550308", "01002000", "RUA DIREITA", "SP", "SÃO PAULO", "SÉ"};
    server.enqueue(respostaCep("ConsultaEndereco", {outro, kSe}));
    server.enqueue(respostaCep("ConsultaCep", {kSe}));
    TF_CEP cep;
    cep.spnLimite->setValue(5);
    int resultado = 0;
    // Pesquisa blocks in a modal window, so the actions are handed to the driver beforehand and
    // run while the window is open.
    ModalDriver driver([&](QWidget*) {
        QTest::keyClicks(cep.edtEnd, "rua direita");
        QTest::keyClicks(cep.edtUf, "sp");
        QTest::keyClick(&cep, Qt::Key_F3);
        EXPECT_EQ(cep.CDS.recordCount(), 2);
        cep.CDS.next();
        EXPECT_EQ(cep.CDS.fieldByName("Cep").asString(), "01001-000");
        cep.B_OK->click();
    });
    resultado = cep.Pesquisa();

    // Without this check a window that never opened would skip every expectation inside the lambda
    // and could go unnoticed.
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(resultado, 0);
    EXPECT_EQ(cep.Dados.CEP, "01001-000");
    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"urn:U_TRV-ITRVCep#ConsultaEndereco\"");
    // The text typed in lower case is sent in upper case, fields left blank are still sent as
    // empty elements, and the limit is the 5 set in the spin box.
    EXPECT_TRUE(pedidos[0].body.contains(
        R"(<endereco xsi:type="xsd:string">RUA DIREITA</endereco><bairro xsi:type="xsd:string"></bairro><nome_munic xsi:type="xsd:string"></nome_munic><uf xsi:type="xsd:string">SP</uf><limit xsi:type="xsd:int">5</limit>)"))
        << pedidos[0].body.constData();
    // OK does not copy the row from the grid: it looks the chosen code up again, which accounts
    // for the second request.
    EXPECT_TRUE(pedidos[1].body.contains(R"(<cep xsi:type="xsd:string">01001000</cep>)"));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(CadastroTest, SearchFailureReachesTheErrorHandlerAndKeepsTheGrid) {
    // Three replies for three clicks: one row, a fault, and an empty answer. The fault must keep
    // the row already shown, whereas the empty answer is a valid result and clears the grid.
    server.enqueue(respostaCep("ConsultaEndereco", {kSe}));
    server.enqueue(faltaSoap("Serviço fora do ar"));
    server.enqueue(respostaCep("ConsultaEndereco", {}));
    TF_CEP cep;
    int resultado = 0;
    ModalDriver driver([&](QWidget*) {
        cep.B_Localizar->click();
        cep.B_Localizar->click();
        EXPECT_EQ(cep.CDS.recordCount(), 1);
        cep.B_Localizar->click();
        EXPECT_EQ(cep.CDS.recordCount(), 0);
        QTest::keyClick(&cep, Qt::Key_Escape);
    });
    resultado = cep.Pesquisa();

    // Leaving with Escape gives -2, distinct from the -1 and 9 of a lookup.
    EXPECT_EQ(resultado, -2);
    EXPECT_EQ(erros, QStringList{"Serviço fora do ar"});
}

TEST_F(CadastroTest, HashThatCannotBeOpenedIsNamedAndNeverSent) {
    QString alterado = selado("H4SH-1");
    // The swap always changes the character: an A becomes B, and anything else becomes A. The
    // length stays the same, so only the content of the sealed value is damaged.
    alterado[4] = alterado[4] == u'A' ? u'B' : u'A';
    for (const QString& gravado : {QStringLiteral("H4SH-1"), alterado}) {
        SCOPED_TRACE(gravado.toStdString());
        erros.clear();
        TestDatabase::instance().adminExec(
            QStringLiteral("UPDATE zorve.config_zorve SET ws_cep_hash_aut = %1").arg(::db::quotedLiteral(gravado)));
        TF_CEP cep;

        // The direct lookup turns the failure into 9 and reports nothing, while the search lets
        // the exception reach the handler. That is why exactly one error is expected after both.
        EXPECT_EQ(cep.Consulta("01001-000"), 9);
        ModalDriver driver([&](QWidget*) {
            cep.B_Localizar->click();
            QTest::keyClick(&cep, Qt::Key_Escape);
        });
        cep.Pesquisa();

        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].contains("zorve.config_zorve.ws_cep_hash_aut")) << erros[0].toStdString();
        EXPECT_FALSE(erros[0].contains("H4SH")) << erros[0].toStdString();
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

// ---- taxpayer-registry lookup --------------------------------------------------------------

TEST_F(CadastroTest, ActiveRegistrationIsAskedExactlyAndReadWithItsEntities) {
    // The reply mixes named HTML entities, which plain XML does not define, with a numeric one and
    // &amp;. &#195; is the letter Ã, so the name must read FAZENDA SÃO JOÃO & CIA.
    server.enqueue(respostaCadastro("111", "Consulta cadastro com uma ocorr&ecirc;ncia",
                                    {registro("283456789", "1", "FAZENDA S&Atilde;O JO&#195;O &amp; CIA", kEnderCompleto)}));
    TF_SEFAZ sefaz;

    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 0);

    const TXMLCadastro& r = sefaz.XMLCadastro;
    EXPECT_EQ(r.SituacaoRetorno, "111");
    EXPECT_EQ(r.SituacaoCadastro, "1");
    EXPECT_EQ(r.Nome.toStdString(), "FAZENDA SÃO JOÃO & CIA");
    // Street and complement are joined by a comma into one field, while the number stays apart in
    // Numero.
    EXPECT_EQ(r.Endereco, "RUA DAS ACÁCIAS & PALMEIRAS, SALA 2");
    EXPECT_EQ(r.Numero, "120");
    EXPECT_EQ(r.Cidade, "CAMPO GRANDE");
    EXPECT_EQ(r.CEP, "79002-000");
    EXPECT_EQ(r.IE, "283456789");
    EXPECT_EQ(r.CNAE, "1011201");
    EXPECT_EQ(sefaz.R_endereco1->text(), "RUA DAS ACÁCIAS & PALMEIRAS, SALA 2 120 CENTRO CAMPO GRANDE-MS");
    EXPECT_EQ(sefaz.L_cep->text(), "79002-000");

    const auto pedido = server.requests().first();
    EXPECT_EQ(pedido.method, "GET");
    // Here cnpj is the company that asks, taken from its table, and CNPJConsCad the one asked
    // about. The blank in the group is encoded as %20 in the address but sent as it is in the
    // header.
    EXPECT_EQ(pedido.target, "/ManagerAPIWeb/nfe/conscad?grupo=GRUPO%201&cnpj=12345678000190&CNPJConsCad=98765432000198&UF=MS");
    EXPECT_EQ(pedido.header("encode"), "true");
    EXPECT_EQ(pedido.header("cnpj"), "12345678000190");
    EXPECT_EQ(pedido.header("grupo"), "GRUPO 1");
    EXPECT_EQ(pedido.header("Authorization"), "Basic " + QByteArray("consulta:S3nh@").toBase64());
}

TEST_F(CadastroTest, RepliesAreCachedOneDayUnlessTooLong) {
    // A cSit of 0 makes the lookup return 1, and an active registration returns 0. The different
    // results show below whether an answer came from the cache or from the new reply.
    const auto inativo = respostaCadastro("111", "ok", {registro("1", "0", "X", kEnderCompleto)});
    server.enqueue(inativo);
    TF_SEFAZ sefaz;
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 1);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 1);
    // Still one request after two calls: the second answer came from the stored row.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(valor("SELECT count(*) FROM zorve.cache_cadastro"), "1");

    // A day later the manager is asked again and the row replaced; rows older than two
    // days are purged with it.
    TestDatabase::instance().adminExec("UPDATE zorve.cache_cadastro SET data = data - interval '25 hours';"
                                       "INSERT INTO zorve.cache_cadastro (cnpj, uf, xml, data) VALUES ('1', 'SP', '<cStat>111</cStat>', localtimestamp - interval '3 days')");
    server.enqueue(respostaCadastro("111", "ok", {registro("1", "1", "X", kEnderCompleto)}));
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 0);
    EXPECT_EQ(server.requests().size(), 2);
    // A count of 1 proves both effects at once: the 3-day-old row is gone, and the 25-hour-old one
    // was replaced by a row with a fresh time, not joined by a second.
    EXPECT_EQ(valor("SELECT count(*) || ':' || min(cnpj) || ':' || bool_and(data > localtimestamp - interval '1 hour') FROM zorve.cache_cadastro"), "1:98765432000198:true");

    auto longo = respostaCadastro("111", "ok", {registro("1", "1", "X", kEnderCompleto)});
    // Padding the reply by 4000 characters makes it too long to be stored, though it is still read
    // normally. Both calls therefore go to the manager, and the requests rise from 2 to 4.
    longo.body.replace("<verAplic>", "<verAplic>" + QByteArray(4000, 'x'));
    server.enqueue(longo);
    server.enqueue(longo);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "11111111000111", "MS"), 0);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "11111111000111", "MS"), 0);
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(CadastroTest, SeveralRegistrationsStopAtTheActiveOneOrTheClients) {
    // The client's document and registration are stored with punctuation, so they match only when
    // digits are compared: 28.000.002-2 is 280000022.
    TestDatabase::instance().adminExec(
        "INSERT INTO zorve_fin.cliente (codigo_cliente, cgc, inscricao_estadual) VALUES (1, '98.765.432/0001-98', '28.000.002-2')");
    const QByteArray semEnder = "";
    const auto duas = respostaCadastro("112", "varias", {registro("280000011", "0", "PRIMEIRA", kEnderCompleto),
                                                         registro("280000022", "1", "SEGUNDA", semEnder)});
    // The client's own registration, second in the list, is inactive, and an active one follows
    // it. The search must stop at the client's and return 1 instead of going on to the third.
    const auto daCliente = respostaCadastro("112", "varias", {registro("280000011", "0", "PRIMEIRA", kEnderCompleto),
                                                              registro("280000022", "0", "DO CLIENTE", kEnderCompleto),
                                                              registro("280000033", "1", "TERCEIRA", kEnderCompleto)});
    TF_SEFAZ sefaz;

    server.enqueue(duas);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, "SEGUNDA");
    EXPECT_EQ(sefaz.XMLCadastro.IE, "280000022");
    EXPECT_EQ(sefaz.XMLCadastro.Endereco, "");  // no ender part
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, "112");

    server.enqueue(daCliente);
    // Another state is asked so that the reply cached for MS does not answer.
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "GO"), 1);
    EXPECT_EQ(sefaz.XMLCadastro.Nome, "DO CLIENTE");
    EXPECT_EQ(sefaz.XMLCadastro.CEP, "79002-000");

    server.enqueue(respostaCadastro("112", "varias"));
    // A status of 112 with no registration in the reply counts as nothing found.
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "PR"), -1);
}

TEST_F(CadastroTest, CityComesFromTheCityTableWhenTheReplyHasNone) {
    // Both cities carry the same code and differ only in state, so a search by code alone could
    // pick the wrong one.
    TestDatabase::instance().adminExec(
        "INSERT INTO zorve_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES"
        " (1, 1, 'CAMPO GRANDE', 'MS', 5002704), (2, 2, 'OUTRA UF', 'GO', 5002704)");
    QByteArray ender = kEnderCompleto;
    // The reply gives a lone hyphen as the city's name, which has to count as no name.
    ender.replace("<xMun>CAMPO GRANDE</xMun>", "<xMun>-</xMun>");
    server.enqueue(respostaCadastro("111", "ok", {registro("1", "1", "X", ender)}));
    TF_SEFAZ sefaz;

    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 0);
    EXPECT_EQ(sefaz.XMLCadastro.Cidade, "CAMPO GRANDE");
}

TEST_F(CadastroTest, FailuresGiveMinusOneWithTheReason) {
    TF_SEFAZ sefaz;
    sefaz.OpcoesHttp.readTimeoutMs = 1000;

    // The expected reason shows what is cut: the exception's class name, the "EXCEPTION|" mark and
    // the closing semicolon.
    server.enqueue({200, "OK", {}, "br.com.EspdManNFeException: EXCEPTION|Certificado vencido;"});
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, "br.com.: Certificado vencido");
    // A failure must not be stored, or it would be repeated for a day after its cause was gone.
    EXPECT_EQ(valor("SELECT count(*) FROM zorve.cache_cadastro"), "0");

    // The reply is held back 2500 ms against a read limit of 1000 ms. The status must stay empty,
    // although a late 111 was on its way.
    server.enqueue({200, "OK", {}, respostaCadastro("111", "ok").body, 2500});
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), -1);
    EXPECT_TRUE(sefaz.XMLCadastro.MotivoRetorno.startsWith("Tempo esgotado")) << sefaz.XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, "");

    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    configuraGerenciador(QStringLiteral("127.0.0.1"), porta);
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), -1);
    EXPECT_TRUE(sefaz.XMLCadastro.MotivoRetorno.contains("conexão recusada")) << sefaz.XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_FALSE(sefaz.XMLCadastro.MotivoRetorno.contains("S3nh@")) << sefaz.XMLCadastro.MotivoRetorno.toStdString();

    TestDatabase::instance().adminExec("DELETE FROM zorve_nfe.parametros");
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), -1);
    EXPECT_EQ(sefaz.XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

// A password left in clear, altered since it was sealed or sealed under another key is
// refused before anything is sent; the reason names the column, never a value.
TEST_F(CadastroTest, PasswordThatCannotBeOpenedIsNamedAndNeverSent) {
    QString alterado = selado("S3nh@");
    alterado[4] = alterado[4] == u'A' ? u'B' : u'A';
    // Well formed and undamaged, but sealed under another key, so it passes any check of form and
    // fails only on opening.
    const QString outraChave = secret::SecretStore(std::array<unsigned char, 32>{7}).seal("S3nh@");
    const int porta = server.baseUrl().section(u':', -1).toInt();
    for (const QString& gravado : {QStringLiteral("S3nh@"), alterado, outraChave}) {
        SCOPED_TRACE(gravado.toStdString());
        configuraGerenciador(QStringLiteral("127.0.0.1"), porta, gravado);
        TF_SEFAZ sefaz;

        EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), -1);
        const QString motivo = sefaz.XMLCadastro.MotivoRetorno;
        EXPECT_TRUE(motivo.contains("zorve_nfe.parametros.edoc_senha")) << motivo.toStdString();
        EXPECT_FALSE(motivo.contains("S3nh@")) << motivo.toStdString();
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

TEST_F(CadastroTest, HttpsAddressKeepsItsSchemeAndTheCertificateIsVerified) {
    // Declared before the server so that the folder with the certificate's files is removed only
    // after the server is gone.
    QTemporaryDir pasta;
    const TestCertificate certificado = generateTestCertificate(pasta.path());
    LocalHttpServer seguro(certificado);
    // The configured host has a scheme and blanks around it: the blanks must be dropped, and https
    // must not be replaced by http.
    configuraGerenciador(QStringLiteral(" https://127.0.0.1 "), seguro.baseUrl().section(u':', -1).toInt());
    seguro.enqueue(respostaCadastro("111", "ok", {registro("1", "1", "X", kEnderCompleto)}));
    TF_SEFAZ sefaz;

    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), -1);  // not trusted
    // The connection fails before any request is sent, so the queued reply is still there for the
    // second call.
    EXPECT_TRUE(seguro.requests().isEmpty());

    sefaz.OpcoesHttp.caFile = certificado.certFile;
    EXPECT_EQ(sefaz.ConsultaCNPJ(1, "98765432000198", "MS"), 0);
    ASSERT_EQ(seguro.requests().size(), 1);
    EXPECT_TRUE(seguro.requests().first().target.startsWith("/ManagerAPIWeb/nfe/conscad?"));
}

TEST_F(CadastroTest, DialogOffersThePostalServiceAddressAndTakesIt) {
    // The registry is asked first and the postal service second; both replies come from the same
    // queue.
    server.enqueue(respostaCadastro("111", "ok", {registro("1", "1", "FAZENDA", kEnderCompleto)}));
    server.enqueue(respostaCep("ConsultaCep", {{"5002704", "79002000", "RUA 14 DE JULHO", "MS", "CAMPO GRANDE", "CENTRO"}}));
    TF_SEFAZ sefaz;
    ModalDriver driver([&](QWidget*) {
        EXPECT_EQ(sefaz.edDocumento->text(), "98765432000198");
        EXPECT_FALSE(sefaz.Panel1->isVisible());
        sefaz.cmbUF->setCurrentText("MS");
        sefaz.B_Prosseguir->click();
        EXPECT_TRUE(sefaz.Panel1->isVisible());
        EXPECT_EQ(sefaz.R_endereco2->text(), "RUA 14 DE JULHO CENTRO CAMPO GRANDE-MS");
        EXPECT_EQ(sefaz.LProgresso->text(), "Escolha o endereço e clique em \"Confirmar\".");
        // Choosing the postal address replaces the registry's street and also empties Numero,
        // because the postal service gives no number and the registry's 120 belongs to the other
        // address.
        sefaz.R_endereco2->setChecked(true);
        sefaz.B_Confirmar->click();
    });
    EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, "98765432000198"), 0);

    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(sefaz.XMLCadastro.Endereco, "RUA 14 DE JULHO");
    EXPECT_EQ(sefaz.XMLCadastro.Numero, "");
    EXPECT_EQ(sefaz.XMLCadastro.Cidade, "CAMPO GRANDE");
    EXPECT_EQ(server.requests().at(1).header("SOAPAction"), "\"urn:U_TRV-ITRVCep#ConsultaCep\"");
    EXPECT_TRUE(server.requests().at(1).body.contains("<cep xsi:type=\"xsd:string\">79002000</cep>"));
}

TEST_F(CadastroTest, DialogResultsOfThePostalCheck) {
    QByteArray semCep = kEnderCompleto;
    semCep.replace("<CEP>79002000</CEP>", "");
    const struct {
        const char* caso;
        QByteArray ender;
        std::optional<LocalHttpServer::Reply> cep;
        int resultado;
        QString segundoEndereco;  // empty: the panel stays hidden
    } casos[] = {
        {"unknown code", kEnderCompleto, respostaCep("ConsultaCep", {}), 3, "CEP não encontrado!"},
        {"no postal code to check", semCep, std::nullopt, 0, "Endereço referente ao CEP:"},
        {"service failure", kEnderCompleto, faltaSoap("fora"), 9, {}},
    };
    for (const auto& c : casos) {
        server.enqueue(respostaCadastro("111", "ok", {registro("1", "1", "FAZENDA", c.ender)}));
        if (c.cep) server.enqueue(*c.cep);
        // All three cases ask for the same document and state. Without this the first case's reply
        // would be served from the cache, and the newly queued one would go to the wrong request.
        TestDatabase::instance().adminExec("DELETE FROM zorve.cache_cadastro");
        ScriptedDialogs caixas;
        // Only a failed postal check asks whether to search again. Answering No ends the dialog
        // with 9.
        if (c.segundoEndereco.isEmpty())
            caixas.expect(Dialogs::Kind::Confirmation, "Deseja efetuar nova consulta?", Dialogs::Button::No);
        TF_SEFAZ sefaz;
        bool painel = false;
        ModalDriver driver([&](QWidget*) {
            sefaz.cmbUF->setCurrentText("MS");
            sefaz.B_Prosseguir->click();
            // Read while the window is open, since a panel inside a closed window is no longer
            // visible.
            painel = sefaz.Panel1->isVisible();
            if (painel) {
                EXPECT_FALSE(sefaz.R_endereco2->isEnabled()) << c.caso;
                EXPECT_EQ(sefaz.R_endereco2->text(), c.segundoEndereco) << c.caso;
                QTest::keyClick(&sefaz, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(sefaz.ConsultaNovoCNPJ(1, "98765432000198"), c.resultado) << c.caso;
        EXPECT_EQ(painel, !c.segundoEndereco.isEmpty()) << c.caso;
    }
}

}  // namespace
