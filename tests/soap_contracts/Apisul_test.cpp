// The risk-management service ISMP: generic message objects with base contracts, called
// through its proxy against a local peer.
#include "integrations/soap/Apisul.h"
#include "integrations/soap/ServicosSoap.h"
#include "platform/soap/SoapEnvelope.h"
#include "soap_contracts/Infoset.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");

// The lookup key is the given name with a 2 added: "SMPModeloIntegracao" asks for
// "SMPModeloIntegracao2". The type must be registered beforehand, which the fixture's SetUp does.
// The 2 belongs to the key alone: the last test creates "RetornoInserePreSMP2" and expects an
// element named RetornoInserePreSMP.
std::unique_ptr<soap::Remotable> novo(const char* tipo) { return soap::Remotable::create(QString::fromLatin1(tipo) + u'2'); }

// Wraps the content in Response and Result elements that are both named after the operation. The
// prefixes a and b are declared on the Result element, so content must put fields of
// Modelo.Retorno under a and those of Integracao.Modelo.Retorno under b, and declare further
// prefixes itself.
LocalHttpServer::Reply resposta(const QByteArray& operacao, const QByteArray& conteudo) {
    return {200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}},
            R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
            "<" + operacao + R"(Response xmlns="http://tempuri.org/"><)" + operacao +
            R"(Result xmlns:a="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno")"
            R"( xmlns:b="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno">)" + conteudo +
            "</" + operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>"};
}

class ApisulTest : public ::testing::Test {
protected:
    // Runs before each test, so within one process the registration is repeated and has to
    // tolerate that. Without it novo would have no registered name to look up.
    void SetUp() override { RegistraServicosSoap(); }
    LocalHttpServer server;
};

}  // namespace

TEST_F(ApisulTest, IdRotaIsSentOnlyOnceAssignedEvenWhenZero) {
    apisul::ISMP servico(server.baseUrl() + "/SMP.svc");
    auto smp = novo("SMPModeloIntegracao");
    smp->set(QStringLiteral("NumeroSMP"), 15);
    // One reply is queued for each of the two calls below, before the first is made.
    for (int i = 0; i < 2; ++i) server.enqueue(resposta("InsereSMP", "<a:TransacaoOk>true</a:TransacaoOk><b:NumeroSMP>15</b:NumeroSMP>"));

    const auto primeiro = servico.InsereSMP(77, smp.get());
    // The same object is sent again with a single change. As the value is 0, the second request
    // shows that assignment decides whether the field travels, not whether the number differs from
    // a default.
    smp->set(QStringLiteral("IdRota"), 0);
    servico.InsereSMP(77, smp.get());

    const auto pedidos = server.requests();
    // Fatal on a wrong count, because the lines below index both requests.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_FALSE(pedidos[0].body.contains("IdRota")) << pedidos[0].body.toStdString();
    EXPECT_TRUE(pedidos[1].body.contains(":IdRota>0</")) << pedidos[1].body.toStdString();
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"http://tempuri.org/ISMP/InsereSMP\"");
    // The reply held TransacaoOk under prefix a and NumeroSMP under b; both are read by local name
    // alone.
    EXPECT_TRUE(primeiro->get(QStringLiteral("TransacaoOk")).simple().toBool());
    EXPECT_EQ(primeiro->get(QStringLiteral("NumeroSMP")).simple().toInt(), 15);
}

TEST_F(ApisulTest, InserePontoSMPSendsTokenPointsAndTheLongIdInOrder) {
    server.enqueue(resposta("InserePontoSMP", "<a:TransacaoOk>true</a:TransacaoOk>"));
    auto ponto = novo("SMPPontoModeloIntegracao");
    ponto->set(QStringLiteral("Apelido"), QStringLiteral("Frigorífico"));
    // The list holds plain pointers and owns nothing, so ponto has to outlive the call. Listing it
    // twice must yield two equal items, not one.
    const std::vector<const soap::Remotable*> pontos{ponto.get(), ponto.get()};
    // 8000000000 is beyond the 32-bit maximum of 2147483647, so an id narrowed to int on the way
    // would show up in the body.
    apisul::ISMP(server.baseUrl()).InserePontoSMP(77, &pontos, 8000000000LL);

    // value(0) gives an empty request if none arrived, so the comparison fails instead of indexing
    // out of range.
    const QByteArray corpo = server.requests().value(0).body;
    EXPECT_EQ(infoset(corpo),
              infoset(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                      R"(<InserePontoSMP xmlns="http://tempuri.org/"><token>77</token><listPontoSMP)"
                      R"( xmlns:m="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo">)"
                      R"(<m:SMPPontoModeloIntegracao><m:Apelido>Frigorífico</m:Apelido></m:SMPPontoModeloIntegracao>)"
                      R"(<m:SMPPontoModeloIntegracao><m:Apelido>Frigorífico</m:Apelido></m:SMPPontoModeloIntegracao>)"
                      R"(</listPontoSMP><idSMP>8000000000</idSMP></InserePontoSMP></s:Body></s:Envelope>)"))
        << corpo.toStdString();
}

TEST_F(ApisulTest, BuscaListaSMPTakesTheTokenOnlyAndReadsTheBaseFields) {
    server.enqueue(resposta("BuscaListaSMP",
                            "<a:MensagensErro><a:RetornoMensagem><a:Codigo>4</a:Codigo><a:Mensagem>Aviso</a:Mensagem>"
                            "</a:RetornoMensagem></a:MensagensErro><a:TransacaoOk>true</a:TransacaoOk>"
                            "<b:ListaResumidaSMPs xmlns:m=\"http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo\">"
                            "<m:SMPResumidaModeloIntegracao><m:NumeroSMP>3</m:NumeroSMP><m:Placa>ABC1D23</m:Placa>"
                            "</m:SMPResumidaModeloIntegracao></b:ListaResumidaSMPs>"));
    const auto retorno = apisul::ISMP(server.baseUrl()).BuscaListaSMP(5);

    const QByteArray corpo = server.requests().value(0).body;
    EXPECT_EQ(infoset(corpo), infoset(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                                      R"(<BuscaListaSMP xmlns="http://tempuri.org/"><token>5</token></BuscaListaSMP>)"
                                      R"(</s:Body></s:Envelope>)"))
        << corpo.toStdString();
    ASSERT_TRUE(retorno);
    const auto& erros = retorno->get(QStringLiteral("MensagensErro")).items();
    // The size check is fatal because the next line takes the first item.
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].object()->text(QStringLiteral("Mensagem")), "Aviso");
    const auto& lista = retorno->get(QStringLiteral("ListaResumidaSMPs")).items();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].object()->text(QStringLiteral("Placa")), "ABC1D23");
}

TEST_F(ApisulTest, BaseFieldsComeFirstInTheNamespaceOfTheirContract) {
    auto ponto = novo("SMPPontoReprogramacaoModeloIntegracao");
    const soap::ClassInfo& info = ponto->info();
    // The count covers inherited and own fields together, in writing order: the first entry comes
    // from the base contract and the last from the derived one.
    ASSERT_EQ(info.props.size(), 24u);
    EXPECT_EQ(info.props.front().name, "Apelido");
    EXPECT_EQ(info.props.back().name, "StatusPonto");

    auto retorno = novo("RetornoInserePreSMP");
    retorno->set(QStringLiteral("TransacaoOk"), true);
    retorno->set(QStringLiteral("AnoSMP"), 2026);
    // TransacaoOk is inherited and keeps the namespace of its base contract, here prefix r, while
    // AnoSMP takes the namespace of the element itself.
    EXPECT_EQ(infoset(soap::writeElement(retorno->info().ns, retorno->info().xmlName, *retorno)),
              infoset((R"(<RetornoInserePreSMP xmlns=")" + kDc + R"(ApisulLog.Negocio.Integracao.Modelo.Retorno")"
                       R"( xmlns:r=")" + kDc + R"(ApisulLog.Modelo.Retorno"><r:TransacaoOk>true</r:TransacaoOk>)"
                       R"(<AnoSMP>2026</AnoSMP></RetornoInserePreSMP>)")
                          .toUtf8()));
}
