// The smaller SOAP units registered at pcorder's load, each called against a local peer: the
// freight payment transaction, the provider operations with var and out parameters, the
// ISO-8859-1 envelopes of the cargo insurance service and the document-style lookups.
#include "framework/WS_CEP.h"
#include "framework/WS_MDE.h"
#include "integrations/soap/ServicosSoap.h"
#include "integrations/soap/UnidadesSoap.h"
#include "platform/soap/SoapClient.h"
#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"
#include "soap_contracts/Infoset.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

// Apart from one registry check, each test queues an answer wrapped by envelope, calls a proxy,
// then inspects the typed result and the raw request the server kept. envelope declares the soap,
// xsi, xsd and enc prefixes once, so the bodies can use xsi:type as they stand, and ok adds the
// status and content type. The fixture runs three registrations before each test. Where a test
// makes several calls, the requests pile up in call order and are told apart by index.
QByteArray envelope(const QByteArray& corpo) {
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/")"
           R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")"
           R"( xmlns:enc="http://schemas.xmlsoap.org/soap/encoding/"><soap:Body>)" +
           corpo + "</soap:Body></soap:Envelope>";
}

LocalHttpServer::Reply ok(const QByteArray& corpo) { return {200, "OK", {{"Content-Type", "text/xml"}}, envelope(corpo)}; }

class UnidadesSoap : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraServicosSoap();
        RegistraWS_CEP();
        RegistraWS_MDE();
    }
    LocalHttpServer server;
};

}  // namespace

TEST_F(UnidadesSoap, AFreightPaymentTransactionSendsUnqualifiedFieldsAndReadsTheAnswersPairs) {
    const QString ns = NamespacePamCard();
    // Only executeResponse carries the namespace; return, fields, key and value have none, and the
    // reader must find them that way.
    server.enqueue(ok(("<ns1:executeResponse xmlns:ns1=\"" + ns + "\"><return><fields><key>viagem.id</key>"
                       "<value>991</value></fields><fields><key>mensagem.codigo</key><value>0</value></fields>"
                       "</return></ns1:executeResponse>").toUtf8()));
    WSTransacional servico(server.baseUrl() + "/pamcard");
    // The values are plain strings, so 150,00 goes out with its decimal comma as given.
    const std::vector<fieldTO> campos{{QStringLiteral("viagem.cartao"), QStringLiteral("4321")},
                                      {QStringLiteral("viagem.valor"), QStringLiteral("150,00")}};
    const auto resposta = servico.execute(QStringLiteral("InsertFreightContract"), &campos);

    const auto visto = server.requests().value(0);
    // The expected text binds the namespace to the prefix p on purpose: as a default namespace it
    // would also cover arg0 and its children, which must stay unqualified.
    EXPECT_EQ(infoset(visto.body),
              infoset(("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><p:execute xmlns:p=\"" + ns +
                       "\"><arg0><context>InsertFreightContract</context><fields><key>viagem.cartao</key><value>4321</value>"
                       "</fields><fields><key>viagem.valor</key><value>150,00</value></fields></arg0></p:execute></s:Body>"
                       "</s:Envelope>")
                          .toUtf8()))
        << visto.body.toStdString();
    // The header is present and holds an empty quoted string, which is not the same as leaving it
    // out.
    EXPECT_EQ(visto.header("SOAPAction"), "\"\"");
    ASSERT_EQ(resposta.size(), 2u);
    EXPECT_EQ(resposta[0].key, "viagem.id");
    EXPECT_EQ(resposta[0].value, "991");

    // An empty vector and a null pointer must give the same request, with no fields element at
    // all.
    server.enqueue(ok(("<ns1:executeResponse xmlns:ns1=\"" + ns + "\"><return/></ns1:executeResponse>").toUtf8()));
    const std::vector<fieldTO> nenhum;
    servico.execute(QStringLiteral("Consulta"), &nenhum);
    server.enqueue(ok(("<ns1:executeResponse xmlns:ns1=\"" + ns + "\"><return/></ns1:executeResponse>").toUtf8()));
    servico.execute(QStringLiteral("Consulta"), nullptr);
    // Index 0 is the transaction sent first; these are the two queries after it.
    for (int i : {1, 2}) {
        const QByteArray corpo = server.requests().value(i).body;
        EXPECT_TRUE(corpo.contains("<arg0><context>Consulta</context></arg0>")) << corpo.toStdString();
    }
}

TEST_F(UnidadesSoap, ProviderOperationsReturnTheirVarAndOutValues) {
    server.enqueue(ok(R"(<ns1:AS_GetRecordsResponse xmlns:ns1="urn:U_TRV-ITRVCep">)"
                      R"(<return xsi:type="xsd:base64Binary">AQID</return><Params xsi:type="xsd:string">p2</Params>)"
                      R"(<OwnerData xsi:type="xsd:int">7</OwnerData><RecsOut xsi:type="xsd:int">3</RecsOut>)"
                      R"(</ns1:AS_GetRecordsResponse>)"));
    auto cep = GetITRVCep(server.baseUrl() + "/soap/ITRVCep");
    // params and owner travel both ways: the values set here are sent, and those of the answer
    // replace them. owner even changes type, from a byte array to the integer 7, following
    // xsi:type.
    QVariant params = QStringLiteral("p1");
    QVariant owner = QByteArray("\x01\xff", 2);
    // A starting value that the answer cannot be confused with: only RecsOut turns it into 3.
    int recs = -1;
    const QVariant dados = cep->AS_GetRecords(QStringLiteral("dspCep"), -1, 0, QStringLiteral("select"), params, owner, recs);

    EXPECT_EQ(dados.toByteArray(), QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(params.toString(), "p2");
    EXPECT_EQ(owner.toInt(), 7);
    EXPECT_EQ(recs, 3);
    const auto visto = server.requests().value(0);
    EXPECT_EQ(visto.header("SOAPAction"), "\"urn:U_TRV-ITRVCep#AS_GetRecords\"");
    EXPECT_TRUE(visto.body.contains(R"(<Params xsi:type="xsd:string">p1</Params>)")) << visto.body.toStdString();
    // The type written follows what the QVariant holds: a string became xsd:string above, and here
    // the bytes 01 FF become base64Binary, Af8=.
    EXPECT_TRUE(visto.body.contains(R"(<OwnerData xsi:type="xsd:base64Binary">Af8=</OwnerData>)")) << visto.body.toStdString();
    EXPECT_FALSE(visto.body.contains("RecsOut")) << "an out parameter is not sent";

    // The returned value is nil and the var and out elements are missing, so the call must throw
    // before it touches the caller's variables; recs keeps the 3 of the first call.
    server.enqueue(ok(R"(<ns1:AS_GetRecordsResponse xmlns:ns1="urn:U_TRV-ITRVCep"><return xsi:nil="true"/></ns1:AS_GetRecordsResponse>)"));
    EXPECT_THROW(cep->AS_GetRecords(QStringLiteral("dspCep"), -1, 0, QString(), params, owner, recs), soap::SoapError);
    EXPECT_EQ(recs, 3) << "nothing is half-returned";
}

TEST_F(UnidadesSoap, BothMakerServicesCarryTheNineOperations) {
    for (const char* nome : {"ITRVCep", "ITRV"}) {
        const soap::InterfaceInfo& intf = soap::InvokableRegistry::instance().interfaceInfo(QString::fromLatin1(nome));
        // Asserted, since front() on an empty list would be undefined.
        ASSERT_EQ(intf.operations.size(), 9u) << nome;
        EXPECT_EQ(intf.operations.front().name, "AS_ApplyUpdates");
        EXPECT_FALSE(intf.isDocument());
    }
}

TEST_F(UnidadesSoap, TheInsuranceServiceWritesItsEnvelopeInLatin1) {
    // The answer declares UTF-8 while the request goes out in Latin-1, so each direction has to
    // follow its own encoding.
    server.enqueue(ok(R"(<ns1:averbaCTeResponse xmlns:ns1="urn:ATMWebSvr"><return xsi:type="xsd:string">Averbação 12</return></ns1:averbaCTeResponse>)"));
    ATMWebSvrPortType servico(server.baseUrl() + "/atm");
    const QString resposta = servico.averbaCTe(QStringLiteral("usuário"), QStringLiteral("segredo"), QStringLiteral("123"),
                                               QStringLiteral("<CTe>Açúcar € 5</CTe>"));
    EXPECT_EQ(resposta, "Averbação 12");

    const auto visto = server.requests().value(0);
    EXPECT_EQ(visto.header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(visto.header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe\"");
    EXPECT_TRUE(visto.body.startsWith(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"));
    // In Latin-1 ç and ú are the single bytes E7 and FA; the euro sign is not in that set and goes
    // as the character reference 8364. The literal is split after \xfa because c and a are hex
    // digits and would be read into the escape.
    EXPECT_TRUE(visto.body.contains("A\xe7\xfa""car &#8364; 5")) << visto.body.toStdString();
    EXPECT_TRUE(visto.body.contains("usu\xe1rio"));
    EXPECT_FALSE(servico.client().lastRequest().contains(QStringLiteral("segredo")));
    QXmlStreamReader leitura(visto.body);
    while (!leitura.atEnd()) leitura.readNext();
    // Checked after the loop because a parse error may turn up at any token. The parser goes by
    // the declared encoding, so declaration and bytes have to agree.
    EXPECT_FALSE(leitura.hasError()) << leitura.errorString().toStdString();
}

TEST_F(UnidadesSoap, DocumentLookupsUseTheirNamespacesAndActions) {
    server.enqueue(ok(R"(<ObterDadosNFeResponse xmlns="http://tempuri.org/"><return>dados</return></ObterDadosNFeResponse>)"));
    InvoiceCareServicesSoap notas(server.baseUrl());
    EXPECT_EQ(notas.ObterDadosNFe(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("3519")), "dados");
    EXPECT_EQ(server.requests().value(0).header("SOAPAction"), "\"http://tempuri.org/ObterDadosNFe\"");

    const QString ns = NamespaceSafeTrace();
    // Namespaces are compared character by character, so the final slash belongs to the name.
    EXPECT_TRUE(ns.endsWith(u'/'));
    server.enqueue(ok(("<xmlResponse xmlns=\"" + ns + "\"><return>ok</return></xmlResponse>").toUtf8()));
    EXPECT_EQ(LeitorCarnesWS(server.baseUrl()).xml(QStringLiteral("<x/>"), QStringLiteral("1"), QStringLiteral("s")), "ok");
    // The argument <x/> is text to the service, so it travels escaped. The name xml occurs twice,
    // as the operation and as its first parameter.
    EXPECT_EQ(infoset(server.requests().value(1).body),
              infoset(("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><xml xmlns=\"" + ns +
                       "\"><xml>&lt;x/&gt;</xml><codigoEmpresa>1</codigoEmpresa><senha>s</senha></xml></s:Body></s:Envelope>")
                          .toUtf8()));
}
