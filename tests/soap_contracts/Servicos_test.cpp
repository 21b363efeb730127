// The cargo platform's four services called through their proxies against a local peer:
// the requests compared as infosets with golden files, the envelopes read from canned
// answers, and what the module initialisations register.
#include "integrations/soap/DIZ_WebService.h"
#include "integrations/soap/Embarcador_Enumeradores.h"
#include "integrations/soap/Embarcador_Filial.h"
#include "integrations/soap/Embarcador_Frete.h"
#include "integrations/soap/Enumeradores.h"
#include "integrations/soap/Registration.h"
#include "integrations/soap/Services.h"
#include "integrations/soap/ServicosSoap.h"
#include "integrations/soap/WebService_CTe.h"
#include "integrations/soap/WebService_Carga.h"
#include "platform/net/HttpClient.h"
#include "platform/soap/SoapError.h"
#include "soap_contracts/Infoset.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>

using namespace cargas;

namespace {

// The proxy tests queue an answer, make the call, then check the recorded request against a golden
// file or a fragment and the typed envelope against the queued values. Answers are built by
// resposta and sucesso; esperaPedido checks action, content type and body of the fixture server's
// single request, so tests with several calls read the request list themselves. The registration
// tests need no server: they query the process-wide type and interface registries that
// RegistraServicosSoap fills. Since those keep their contents between tests, the per-module counts
// are taken in separate processes.
const QString kServico = QStringLiteral("http://tempuri.org/");
const QString kDiz = QStringLiteral("http://schemas.datacontract.org/2004/07/DIZ.WebService");

QByteArray golden(const QString& nome) {
    QFile f(QStringLiteral(ZORVE_SOURCE_DIR "/tests/soap_contracts/golden/%1.xml").arg(nome));
    // A file that cannot be opened is reported here by name; the function still returns, with an
    // empty array, so the caller's comparison fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// A WCF answer: the response element in the service namespace holding the result element,
// whose content is the envelope given (its fields in DIZ.WebService under the prefix "a").
LocalHttpServer::Reply resposta(const QByteArray& operacao, const QByteArray& envelope) {
    // Declaring a and i on the result element lets the envelope text use a: names and i:nil
    // freely. A further prefix, such as b in the tests, has to be declared inside that text.
    return {200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}},
            R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
            "<" + operacao + R"(Response xmlns="http://tempuri.org/">)"
            "<" + operacao + R"(Result xmlns:a="http://schemas.datacontract.org/2004/07/DIZ.WebService")"
            R"( xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)" + envelope +
            "</" + operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>"};
}

// Fits operations whose Objeto can be read from the text true; the others need resposta with a
// matching object.
LocalHttpServer::Reply sucesso(const QByteArray& operacao) {
    return resposta(operacao, "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>true</a:Objeto><a:Status>true</a:Status>");
}

class ServicosCargas : public ::testing::Test {
protected:
    void SetUp() override { RegistraServicosSoap(); }

    // The one request the peer saw: SOAPAction and body.
    LocalHttpServer::Request pedido() {
        // Reading the list does not consume it, so a test may call this twice. With no request
        // recorded the EXPECT fails and value(0) still returns an empty one.
        const auto pedidos = server.requests();
        EXPECT_EQ(pedidos.size(), 1);
        return pedidos.value(0);
    }

    // operacao also names the golden file, so the caller has to pass the very argument values
    // stored in that file.
    void esperaPedido(const QString& interface, const QString& operacao) {
        const auto visto = pedido();
        EXPECT_EQ(visto.header("SOAPAction"), '"' + (kServico + interface + u'/' + operacao).toUtf8() + '"');
        EXPECT_EQ(visto.header("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(infoset(visto.body), infoset(golden(operacao))) << visto.body.toStdString();
    }

    LocalHttpServer server;
};

}  // namespace

TEST_F(ServicosCargas, AdicionarCargaSendsThePartialLoadAndReadsItsProtocols) {
    // The object's fields belong to another data contract, so Objeto, itself under a, declares b
    // for its contents.
    server.enqueue(resposta("AdicionarCarga",
                            "<a:CodigoMensagem>0</a:CodigoMensagem><a:DataRetorno>18/12/2026 10:00:00</a:DataRetorno>"
                            "<a:Mensagem i:nil=\"true\"/>"
                            "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
                            "<b:Destinatario i:nil=\"true\"/><b:protocoloIntegracaoCarga>771</b:protocoloIntegracaoCarga>"
                            "<b:protocoloIntegracaoPedido>772</b:protocoloIntegracaoPedido></a:Objeto>"
                            "<a:Status>true</a:Status>"));
    WebService_Carga::CargaIntegracao carga;
    auto filial = std::make_unique<Embarcador_Filial::Filial>();
    // Set before the move that follows: afterwards filial is empty and the load holds the branch.
    filial->setCNPJ(QStringLiteral("12345678000199"));
    (void)carga.setFilial(std::move(filial));
    carga.setNumeroCarga(QStringLiteral("C-1001"));
    // Parsed from text, so no binary floating-point value comes between the literal and the
    // decimal.
    carga.setPesoBruto(Decimal::parse("1234.50"));
    (void)carga.setValorFrete(nullptr);

    ICargas servico(server.baseUrl() + "/ICargas.svc");
    const auto retorno = servico.AdicionarCarga(&carga);

    esperaPedido(QStringLiteral("ICargas"), QStringLiteral("AdicionarCarga"));
    ASSERT_TRUE(retorno);
    EXPECT_TRUE(retorno->Status_());
    // Kept as text: 18/12/2026 is not in the XML Schema date format, so it is returned as it came.
    EXPECT_EQ(retorno->DataRetorno(), "18/12/2026 10:00:00");
    // Mensagem arrived as nil. The flag tells that the element was present, not that it had a
    // value.
    EXPECT_TRUE(retorno->MensagemSpecified());
    ASSERT_TRUE(retorno->Objeto());
    EXPECT_EQ(retorno->Objeto()->protocoloIntegracaoCarga(), 771);
    EXPECT_EQ(retorno->Objeto()->protocoloIntegracaoPedido(), 772);
    // The same distinction one level down: Destinatario came as nil and counts as specified,
    // Remetente did not come at all.
    EXPECT_TRUE(retorno->Objeto()->DestinatarioSpecified());
    EXPECT_FALSE(retorno->Objeto()->RemetenteSpecified());
    // The proxy gets a pointer to the caller's object; had writing the request moved the contents
    // out, this would be empty.
    EXPECT_EQ(carga.NumeroCarga(), "C-1001") << "the caller keeps its load";
}

TEST_F(ServicosCargas, OperationsWithoutParametersSendAnEmptyElementAndReadTheirLists) {
    server.enqueue(resposta("BuscarCargasPorTransportador",
                            "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
                            "<b:Carga><b:NumeroCarga>A1</b:NumeroCarga></b:Carga><b:Carga><b:NumeroCarga>A2</b:NumeroCarga></b:Carga>"
                            "</a:Objeto><a:Status>true</a:Status>"));
    ICargas servico(server.baseUrl());
    const auto retorno = servico.BuscarCargasPorTransportador();

    const auto visto = pedido();
    // The operation element is sent even with nothing to put in it, in the service namespace.
    EXPECT_EQ(infoset(visto.body),
              infoset(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
                      R"(<BuscarCargasPorTransportador xmlns="http://tempuri.org/"/></s:Body></s:Envelope>)"))
        << visto.body.toStdString();
    // In this envelope Objeto is the list itself: each b:Carga directly inside it becomes one
    // item, in document order. The size is asserted before the items are indexed.
    const auto cargas = retorno->Objeto();
    ASSERT_EQ(cargas.size(), 2u);
    EXPECT_EQ(cargas[0]->NumeroCarga(), "A1");
    EXPECT_EQ(cargas[1]->NumeroCarga(), "A2");
}

TEST_F(ServicosCargas, PlainParametersEnumerationsByNameAndDecimalsInPlainForm) {
    server.enqueue(sucesso("AverbarCarga"));
    ICargas servico(server.baseUrl());
    // Besides the enumeration and the decimal, the golden file fixes what becomes of two arguments
    // that are easily lost, the 0 and the null string.
    const auto retorno = servico.AverbarCarga(55, 0, QStringLiteral("BK-9"), 7, QString(),
                                              Enumeradores::FormaAverbacaoCTE::Provisoria, Decimal::parse("98765.43"));
    esperaPedido(QStringLiteral("ICargas"), QStringLiteral("AverbarCarga"));
    EXPECT_TRUE(retorno->Objeto());
    EXPECT_EQ(retorno->CodigoMensagem(), 200);
}

TEST_F(ServicosCargas, DecimalsAreSentAlwaysUnlessTheParameterIsNillable) {
    ICargas servico(server.baseUrl());
    server.enqueue(sucesso("CriarFaixaTemperatura"));
    // Decimal() is a real zero and has to be written as 0. The std::nullopt passed to the second
    // operation means no value, and is written as nil.
    servico.CriarFaixaTemperatura(QStringLiteral("F1"), QStringLiteral("Resfriado"), Decimal(), Decimal::parse("-2.5"));
    // An answer names its operation in its elements, so each one is queued just before the call it
    // belongs to.
    server.enqueue(sucesso("AtualizarFaixaTemperatura"));
    servico.AtualizarFaixaTemperatura(QStringLiteral("F1"), QStringLiteral("Resfriado"), std::nullopt, Decimal::parse("4"));

    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2);
    const QString criar = QString::fromUtf8(pedidos[0].body);
    const QString atualizar = QString::fromUtf8(pedidos[1].body);
    EXPECT_TRUE(criar.contains(QStringLiteral(":faixaInicial>0</"))) << criar.toStdString();
    EXPECT_TRUE(criar.contains(QStringLiteral(":faixaFinal>-2.5</"))) << criar.toStdString();
    EXPECT_TRUE(atualizar.contains(QStringLiteral(":faixaInicial xsi:nil=\"true\"/>"))) << atualizar.toStdString();
    // A whole number comes out without a decimal point or trailing zeros.
    EXPECT_TRUE(atualizar.contains(QStringLiteral(":faixaFinal>4</"))) << atualizar.toStdString();
}

TEST_F(ServicosCargas, ListParametersCarryTheirItemsInTheItemNamespace) {
    server.enqueue(sucesso("AtualizarPLPeObejtoPostalCorreios"));
    // std::in_place makes the list exist from the start, though empty; the push_back calls need it
    // to be there.
    soap::ObjectList<WebService_Carga::PostagemCorreios> postagens(std::in_place);
    postagens->push_back(std::make_unique<WebService_Carga::PostagemCorreios>());
    // The two items set different fields, NumeroEtiqueta here and PLP in the second, so merging or
    // swapping them would show in the comparison.
    postagens->back()->setNumeroEtiqueta(QStringLiteral("SX123BR"));
    postagens->push_back(std::make_unique<WebService_Carga::PostagemCorreios>());
    postagens->back()->setPLP(QStringLiteral("PLP-2"));

    // The proxy is a temporary that ends with this statement; the check can still follow because
    // the request is kept by the server.
    ICargas(server.baseUrl()).AtualizarPLPeObejtoPostalCorreios(postagens);
    esperaPedido(QStringLiteral("ICargas"), QStringLiteral("AtualizarPLPeObejtoPostalCorreios"));
}

TEST_F(ServicosCargas, NFeUploadsTheByteStreamAsBase64AndSendsANilDate) {
    server.enqueue(resposta("EnviarStreamImagemCanhoto", "<a:Objeto>token-77</a:Objeto><a:Status>true</a:Status>"));
    INFe servico(server.baseUrl() + "/NFe.svc");
    // The method is given raw bytes; turning them back into Base64 for the request is the proxy's
    // work, not the caller's.
    const auto token = servico.EnviarStreamImagemCanhoto(QByteArray::fromBase64("iVBORw0KGgo="));
    esperaPedido(QStringLiteral("INFe"), QStringLiteral("EnviarStreamImagemCanhoto"));
    EXPECT_EQ(token->Objeto(), "token-77");

    // A second server starts with an empty list, so the two calls below are found at indexes 0 and
    // 1.
    LocalHttpServer outro;
    INFe segundo(outro.baseUrl());
    outro.enqueue(sucesso("EnviarImagemCanhoto"));
    // This call and the next differ in one argument, the date, so that alone accounts for nil in
    // one body and a value in the other.
    segundo.EnviarImagemCanhoto({}, {}, 3, 4, QStringLiteral("tk"), std::nullopt, QStringLiteral("3519"), 10, 1, {});
    outro.enqueue(sucesso("EnviarImagemCanhoto"));
    segundo.EnviarImagemCanhoto({}, {}, 3, 4, QStringLiteral("tk"),
                                QDateTime(QDate(2026, 12, 18), QTime(9, 30), QTimeZone(-3 * 3600)),
                                QStringLiteral("3519"), 10, 1, {});
    const auto pedidos = outro.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0].body.contains(":dataEntregaNotaCliente xsi:nil=\"true\"/>")) << pedidos[0].body.toStdString();
    // The zone was built from seconds, -3 * 3600 = -10800, and is written as an offset after the
    // local time: 09:30 stays 09:30 with -03:00 and is not converted to 12:30 UTC.
    EXPECT_TRUE(pedidos[1].body.contains(":dataEntregaNotaCliente>2026-12-18T09:30:00.000-03:00</")) << pedidos[1].body.toStdString();
}

TEST_F(ServicosCargas, CTePagesAreReadIntoTheirEnvelope) {
    server.enqueue(resposta("BuscarCTesPorCarga",
                            "<a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\">"
                            "<b:CTe><b:CFOP>5353</b:CFOP><b:Chave>3526</b:Chave></b:CTe><b:CTe><b:Chave>3527</b:Chave></b:CTe></a:Itens>"
                            "<a:NumeroTotalDeRegistro>41</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"));
    ICTe servico(server.baseUrl());
    const auto retorno = servico.BuscarCTesPorCarga(900, Embarcador_Enumeradores::TipoDocumentoRetorno::XML, 0, 2);

    const QString corpo = QString::fromUtf8(pedido().body);
    EXPECT_TRUE(corpo.contains(QStringLiteral(":tipoDocumentoRetorno>XML</"))) << corpo.toStdString();
    EXPECT_EQ(pedido().header("SOAPAction"), "\"http://tempuri.org/ICTe/BuscarCTesPorCarga\"");
    // A page object holds the list and the total together. Objeto can be null, hence the ASSERT
    // before it is used.
    const DIZ_WebService::PaginacaoOfCTepIzbOyUQ* pagina = retorno->Objeto();
    ASSERT_TRUE(pagina);
    // The total is the figure the service reports and does not follow from the page: 41 here, with
    // two items delivered.
    EXPECT_EQ(pagina->NumeroTotalDeRegistro(), 41);
    ASSERT_EQ(pagina->Itens().size(), 2u);
    EXPECT_EQ(pagina->Itens()[0]->CFOP(), 5353);
    EXPECT_EQ(pagina->Itens()[1]->Chave(), "3527");
    // The second item had no b:CFOP. As CFOP() returns a number, only the flag can tell absence
    // from a value, and it is held per item.
    EXPECT_FALSE(pagina->Itens()[1]->CFOPSpecified());
}

TEST_F(ServicosCargas, MDFeStatusTravelsByName) {
    server.enqueue(sucesso("AtualizarSituacaoMDFeAquaviario"));
    IMDFe(server.baseUrl())
        .AtualizarSituacaoMDFeAquaviario(QStringLiteral("5019"), Enumeradores::StatusMDFe::Enviado, QStringLiteral("P1"),
                                         QDateTime(QDate(2026, 12, 18), QTime(8, 0), Qt::UTC), {}, {});
    const auto visto = pedido();
    EXPECT_EQ(visto.header("SOAPAction"), "\"http://tempuri.org/IMDFe/AtualizarSituacaoMDFeAquaviario\"");
    EXPECT_TRUE(visto.body.contains(":statusMDFe>Enviado</")) << visto.body.toStdString();
    // A UTC time ends in Z, where the fixed offset of the NFe test ended in -03:00. Milliseconds
    // are written even when they are zero.
    EXPECT_TRUE(visto.body.contains(":dataEvento>2026-12-18T08:00:00.000Z</")) << visto.body.toStdString();
}

TEST_F(ServicosCargas, AnEnvelopeWithoutObjetoLeavesItsFlagFalse) {
    // Objeto is left out altogether; sending it as nil would be a different case, since nil fields
    // elsewhere count as specified.
    server.enqueue(resposta("ConsultarCargaAtivaPorNumero",
                            "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Carga não encontrada</a:Mensagem>"
                            "<a:Status>false</a:Status>"));
    const auto retorno = ICargas(server.baseUrl()).ConsultarCargaAtivaPorNumero(QStringLiteral("X"));
    EXPECT_FALSE(retorno->Status_());
    // Value and flag answer different questions: the element was there, and what it said was
    // false.
    EXPECT_TRUE(retorno->Status_Specified());
    EXPECT_EQ(retorno->Mensagem(), "Carga não encontrada");
    EXPECT_FALSE(retorno->ObjetoSpecified());
    EXPECT_EQ(retorno->Objeto(), nullptr);
}

TEST_F(ServicosCargas, FaultsErrorStatusesBadValuesAndSilenceRaiseAndReturnNothing) {
    ICargas servico(server.baseUrl());
    // SOAP 1.1 delivers faults with status 500, so the body has to be examined before the status
    // alone is taken as the error. That is how the fault text reaches the caller.
    server.enqueue({500, "Internal Server Error", {},
                    R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
                    R"(<faultcode>s:Client</faultcode><faultstring>Token inválido</faultstring></s:Fault></s:Body></s:Envelope>)"});
    // Written out because the fault's text is inspected. ADD_FAILURE covers a call that returns
    // normally, and an exception of another type escapes and fails the test.
    try {
        servico.FecharCarga(1);
        ADD_FAILURE() << "no fault";
    } catch (const soap::SoapFault& fault) {
        EXPECT_EQ(fault.faultString(), "Token inválido");
    }
    // The same proxy goes on after each failure, so a failed call must leave it usable.
    server.enqueue({503, "Service Unavailable", {}, "busy"});
    EXPECT_THROW(servico.FecharCarga(1), soap::SoapError);
    // talvez is not a boolean, nor is the 1.5 below an integer. Reading them as false or 1 would
    // hand the caller a value the service did not send.
    server.enqueue(resposta("FecharCarga", "<a:Objeto>talvez</a:Objeto>"));
    EXPECT_THROW(servico.FecharCarga(1), soap::SoapError);
    server.enqueue(resposta("FecharCarga", "<a:CodigoMensagem>1.5</a:CodigoMensagem>"));
    EXPECT_THROW(servico.FecharCarga(1), soap::SoapError);

    net::HttpOptions curto;
    curto.readTimeoutMs = 1000;
    LocalHttpServer mudo;
    mudo.enqueue({200, "OK", {}, "", 4000});
    // No answer arrives within the second allowed, so there is nothing to parse and the error is
    // the transport's HttpError, not a SoapError.
    EXPECT_THROW(ICargas(mudo.baseUrl(), curto).FecharCarga(1), net::HttpError);
}

TEST(RegistroServicosCargas, EachInterfaceHasItsOperationsParametersAndResultsRegistered) {
    // These tests have no fixture, so each does its own registration and does not depend on the
    // order in which tests run.
    RegistraServicosSoap();
    struct Esperado {
        const char* interface;
        size_t operacoes, parametros;
    };
    for (const Esperado& e : {Esperado{"ICargas", 101, 86}, Esperado{"INFe", 34, 48}, Esperado{"ICTe", 42, 68},
                              Esperado{"IMDFe", 11, 17}}) {
        // Adds the interface to failure messages, which would otherwise be the same for all four
        // rows.
        SCOPED_TRACE(e.interface);
        const soap::InterfaceInfo& intf = soap::InvokableRegistry::instance().interfaceInfo(QString::fromLatin1(e.interface));
        EXPECT_EQ(intf.ns, kServico);
        EXPECT_EQ(intf.encoding, "utf-8");
        EXPECT_TRUE(intf.isDocument());
        // X is no real operation: the action is built from the pattern and the name passed in,
        // without looking the operation up.
        EXPECT_EQ(intf.soapAction(QStringLiteral("X")), kServico + QString::fromLatin1(e.interface) + "/X");
        EXPECT_EQ(intf.operations.size(), e.operacoes);
        size_t parametros = 0, resultados = 0;
        for (const soap::OperationInfo& op : intf.operations) {
            // Counts a parameter only if it has a flag or a namespace of its own, so the 86 of
            // ICargas is not its total number of parameters. The whole || expression is added, as
            // 0 or 1.
            for (const soap::ParamInfo& p : op.params) parametros += p.flags != 0 || !p.ns.isEmpty();
            // The sum must equal the number of operations, so a single result with another
            // namespace, name or set of flags fails its interface. The flags are compared for
            // equality, so an extra one fails too.
            resultados += op.resultNs == kDiz && op.returnName == op.name + "Result" &&
                          op.resultFlags == (soap::ParamFlag::Optional | soap::ParamFlag::Nillable);
        }
        EXPECT_EQ(parametros, e.parametros);
        EXPECT_EQ(resultados, e.operacoes);
    }
}

namespace {

// In a process of its own: registers one module's types and ends with 0 when the registry then
// holds exactly the counts given.
[[noreturn]] void contaModulo(void (*registra)(), size_t classes, size_t listas, size_t enumeracoes) {
    registra();
    const auto c = soap::TypeRegistry::instance().counts();
    // Goes to stderr because that is what the death test captures, so a wrong count shows the
    // actual figures in the failure message.
    std::fprintf(stderr, "%zu classes, %zu lists, %zu enumerations\n", c.classes, c.arrays, c.enums);
    // Ends the process itself, since EXPECT_EXIT judges the exit code: 0 for equal counts, 1 for a
    // difference.
    std::exit(c == soap::TypeRegistry::Counts{classes, listas, enumeracoes} ? 0 : 1);
}

}  // namespace

TEST(RegistroServicosCargasDeathTest, EachModuleRegistersTheTypesOfItsTable) {
    // This style runs the test program again for each child. The fast style only forks, and the
    // child would inherit what earlier tests had registered.
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: empty registries
    // Each line starts from nothing, so a type used by two modules is counted in both and the four
    // rows cannot be added up to a total.
    EXPECT_EXIT(contaModulo(RegistraTiposWSCargas, 468, 89, 91), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(contaModulo(RegistraTiposWSNFe, 174, 30, 50), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(contaModulo(RegistraTiposWSCTe, 238, 49, 62), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(contaModulo(RegistraTiposWSMDFe, 94, 17, 32), ::testing::ExitedWithCode(0), "");
}

TEST(RegistroServicosCargas, ASecondInitialisationChangesNothing) {
    RegistraServicosSoap();
    const auto tipos = soap::TypeRegistry::instance().counts();
    const size_t operacoes = soap::InvokableRegistry::instance().interfaceInfo(QStringLiteral("ICargas")).operations.size();
    RegistraServicosSoap();
    // Initialising one module directly must also change nothing once the whole set is registered;
    // a duplicate would show as a higher count below.
    RegistraWSCargas();
    EXPECT_EQ(soap::TypeRegistry::instance().counts(), tipos);
    EXPECT_EQ(soap::InvokableRegistry::instance().interfaceInfo(QStringLiteral("ICargas")).operations.size(), operacoes);
}

TEST(RegistroServicosCargas, EnvelopesAreFoundUnderTheirNamesInDizWebService) {
    RegistraServicosSoap();
    const soap::ClassInfo* envelope = soap::TypeRegistry::instance().findClass(kDiz, QStringLiteral("RetornoOfboolean"));
    ASSERT_TRUE(envelope);
    // Compares addresses, not contents: the registry has to hand out the class's own static
    // description and not a copy.
    EXPECT_EQ(envelope, &DIZ_WebService::RetornoOfboolean::description);
    // Index 3 depends on the order in which the properties are declared; one inserted before it
    // would move this check to another field.
    EXPECT_EQ(DIZ_WebService::RetornoOfArrayOfstringuHEDJ7Dj::description.props[3].type.arrayInfo->ns,
              "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
}
