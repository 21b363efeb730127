// The Ravex routing service: its contracts as registered (required fields, nil without opt,
// the ranges of short and unsignedByte, the XML Schema of a data set) and its SOAP, GET and
// POST interfaces called against a local peer.
#include "integrations/soap/Ravex.h"
#include "integrations/soap/ServicosSoap.h"
#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"
#include "soap_contracts/Infoset.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace {

// Most tests queue a canned answer on the local server, call a proxy pointed at its base URL, then
// check both the typed result and the request the server recorded. Three others go straight to
// soap::writeElement and soap::readElement with no network, and the last one only inspects the
// registries. The fixture registers the services before each test, because types are then looked
// up by name, and holds the server and the namespace the tests share. XML whose prefixes or
// attribute order may vary is compared through infoset, short fixed fragments by substring.
const QString kSchema = QStringLiteral(
    R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:msdata="urn:schemas-microsoft-com:xml-msdata" id="NewDataSet">)"
    R"(<xs:element name="NewDataSet" msdata:IsDataSet="true"><xs:complexType><xs:sequence>)"
    R"(<xs:element name="Carga" type="xs:string" minOccurs="0"/></xs:sequence></xs:complexType></xs:element></xs:schema>)");

// Takes the namespace and root name from the object's own ClassInfo, with no envelope around it,
// so the bytes can go back through readElement with the same info.
QByteArray elementos(const soap::Remotable& obj) {
    return soap::writeElement(obj.info().ns, obj.info().xmlName, obj);
}

// The names of the root's children, in order.
QStringList filhos(const QByteArray& xml) {
    QStringList nomes;
    QXmlStreamReader r(xml);
    int depth = 0;
    // atEnd also turns true on a parse error, so a malformed document ends the loop and leaves
    // just the names met before the error.
    while (!r.atEnd()) {
        const auto token = r.readNext();
        // The increment sits behind the && so that only start tokens raise the depth. For
        // <V><A><B/></A><C/></V> the starts of V, A, B and C give 1, 2, 3 and 2, so A and C are
        // kept.
        if (token == QXmlStreamReader::StartElement && ++depth == 2) nomes << r.name().toString();
        if (token == QXmlStreamReader::EndElement) --depth;
    }
    return nomes;
}

class RavexTest : public ::testing::Test {
protected:
    // Runs once per test within one process, so the registration has to tolerate being repeated.
    void SetUp() override { RegistraServicosSoap(); }
    // Initialised when the fixture is constructed, before SetUp, so NamespaceRavex must not rely
    // on the registration done there.
    const QString ns = NamespaceRavex();
    LocalHttpServer server;
};

}  // namespace

TEST_F(RavexTest, AnEmptyTripWritesItsRequiredFieldsInOrder) {
    const auto viagem = soap::Remotable::create(QStringLiteral("Viagem"));
    const QByteArray xml = elementos(*viagem);
    // The comparison is positional: a field that is missing, extra or moved fails it. An XML
    // Schema sequence fixes the order of its elements, so order is part of the contract.
    EXPECT_EQ(filhos(xml), (QStringList{"EstimativaInicio", "EstimativaFim", "IdCliente", "IdEmbarcador", "IdUnidade",
                                        "IdCooperativa", "IdTransportadora", "TemperaturaMinima", "TemperaturaMaxima",
                                        "Peso", "Valor", "Cubagem", "ViagemPrioritaria", "QtdCaixas",
                                        "PossuiOrdemEspecial", "InicioCarregamento", "FimCarregamento", "InicioPreFrio"}))
        << xml.toStdString();
    // The colon stands for whatever prefix the writer chose. Both fields are unset, yet Peso is
    // written as nil and QtdCaixas as 0.
    EXPECT_TRUE(xml.contains(":Peso xsi:nil=\"true\"/>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(":QtdCaixas>0</")) << xml.toStdString();
}

TEST_F(RavexTest, SequencesAreReadOnlyWithinTheirTypesRange) {
    // Both classes have a property called Sequencia, but with different ranges, so the class
    // passed to readElement decides which text is legal.
    const soap::ClassInfo& item = soap::TypeRegistry::instance().classInfo(QStringLiteral("Item"));
    const soap::ClassInfo& entrega = soap::TypeRegistry::instance().classInfo(QStringLiteral("Entrega"));
    auto lido = [&](const soap::ClassInfo& info, const char* valor) {
        return soap::readElement(QStringLiteral(R"(<%1 xmlns="%2"><Sequencia>%3</Sequencia></%1>)")
                                     .arg(info.xmlName, ns, QString::fromLatin1(valor))
                                     .toUtf8(),
                                 info);
    };
    EXPECT_EQ(lido(item, "255")->get(QStringLiteral("Sequencia")).simple().toInt(), 255);
    // Cut to eight bits, 256 would become 0 and -1 would become 255, both plausible sequences, so
    // the reader has to throw.
    EXPECT_THROW(lido(item, "256"), soap::SoapError);
    EXPECT_THROW(lido(item, "-1"), soap::SoapError);
    // The lower limit itself is accepted. In sixteen bits 32768, one past the upper limit, would
    // wrap to this same -32768.
    EXPECT_EQ(lido(entrega, "-32768")->get(QStringLiteral("Sequencia")).simple().toInt(), -32768);
    EXPECT_THROW(lido(entrega, "32768"), soap::SoapError);
}

TEST_F(RavexTest, TheDataSetSchemaTravelsAsItsOwnElement) {
    auto dataset = soap::Remotable::create(QStringLiteral("ReturnDataset"));
    dataset->set(QStringLiteral("schema"), kSchema);
    const QByteArray xml = elementos(*dataset);
    const auto lido = soap::readElement(xml, dataset->info());
    // The text read back may carry other prefixes or declarations than kSchema; names, namespaces,
    // attributes and order are what must survive the round trip.
    EXPECT_EQ(infoset(lido->text(QStringLiteral("schema")).toUtf8()), infoset(kSchema.toUtf8())) << xml.toStdString();

    // SOAP messages may not contain a document type declaration, so a schema text that brings one
    // is refused on writing, neither passed on nor expanded to boom.
    dataset->set(QStringLiteral("schema"), QStringLiteral(R"(<!DOCTYPE x [<!ENTITY e "boom">]><x>&e;</x>)"));
    EXPECT_THROW(elementos(*dataset), soap::SoapError);
    // Each half is well formed, but together they have two roots, and the property must hold a
    // single element.
    dataset->set(QStringLiteral("schema"), QStringLiteral("<a/><b/>"));
    EXPECT_THROW(elementos(*dataset), soap::SoapError);
}

TEST_F(RavexTest, SoapCallsAreWrappedAndReadTheirResultWithTheSchema) {
    // The result's fields inherit the service namespace from the response element, while kSchema
    // is spliced in as markup with declarations of its own.
    server.enqueue({200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}},
                    (R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"
                     R"(<sgrAdicionarProgramacaoResponse xmlns=")" + ns + R"("><sgrAdicionarProgramacaoResult>)"
                     R"(<ReturnID>1</ReturnID><ReturnDescription>OK</ReturnDescription><ReturnDataset>)" + kSchema +
                     R"(</ReturnDataset></sgrAdicionarProgramacaoResult></sgrAdicionarProgramacaoResponse></soap:Body></soap:Envelope>)")
                        .toUtf8()});
    auto programacao = soap::Remotable::create(QStringLiteral("programacao"));
    // The one field given a value. The four nil elements in the expected request come from fields
    // that are written even when unset.
    programacao->set(QStringLiteral("nrProgramacao"), QStringLiteral("P-1"));

    ravex::SiviraFullWebServiceSoap servico(server.baseUrl() + "/sivirafull/Service.asmx");
    const auto resultado = servico.sgrAdicionarProgramacao(QStringLiteral("usuario"), QStringLiteral("segredo-77"),
                                                           QStringLiteral("12345678000199"), 4, programacao.get());

    // With no request recorded, value(0) gives a default-constructed one, so the checks below fail
    // instead of indexing out of range.
    const auto visto = server.requests().value(0);
    EXPECT_EQ(visto.header("SOAPAction"), '"' + (ns + "/sgrAdicionarProgramacao").toUtf8() + '"');
    // The prefixes s and i need not match the proxy's, since both sides resolve to URIs. The nil
    // markers do count, being attributes and not declarations.
    EXPECT_EQ(infoset(visto.body),
              infoset((R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/" xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><s:Body>)"
                       R"(<sgrAdicionarProgramacao xmlns=")" + ns + R"("><Login>usuario</Login><Senha>segredo-77</Senha>)"
                       R"(<CNPJUnidade>12345678000199</CNPJUnidade><IdUnidade>4</IdUnidade><programacao>)"
                       R"(<nrProgramacao>P-1</nrProgramacao><vlPeso i:nil="true"/><dtPrevIniCarreg i:nil="true"/>)"
                       R"(<dtPrevFimCarreg i:nil="true"/><dtConfirmacao i:nil="true"/></programacao>)"
                       R"(</sgrAdicionarProgramacao></s:Body></s:Envelope>)")
                          .toUtf8()))
        << visto.body.toStdString();
    // The body just compared carried the password in clear, so masking affects only the copy kept
    // for lastRequest. The asterisks show that the value was replaced and not dropped.
    EXPECT_FALSE(servico.client().lastRequest().contains(QStringLiteral("segredo-77")));
    EXPECT_TRUE(servico.client().lastRequest().contains(QStringLiteral("****")));
    ASSERT_TRUE(resultado);
    EXPECT_EQ(resultado->get(QStringLiteral("ReturnID")).simple().toInt(), 1);
    const soap::Remotable* dataset = resultado->get(QStringLiteral("ReturnDataset")).object();
    ASSERT_TRUE(dataset);
    EXPECT_EQ(infoset(dataset->text(QStringLiteral("schema")).toUtf8()), infoset(kSchema.toUtf8()));
}

TEST_F(RavexTest, GetAndPostCallsSendTextAndReadTheBareAnswer) {
    server.enqueue({200, "OK", {{"Content-Type", "text/xml"}},
                    (R"(<?xml version="1.0" encoding="utf-8"?><StatusVeiculo xmlns=")" + ns +
                     R"("><Placa>ABC1D23</Placa><Status>Livre</Status><CodigoStatus>2</CodigoStatus></StatusVeiculo>)")
                        .toUtf8()});
    ravex::SiviraFullWebServiceHttpGet get(server.baseUrl() + "/sivirafull/Service.asmx");
    // An ampersand separates pairs in a query: sent raw, this password would arrive as Senha=segr
    // followed by a stray do.
    const auto status = get.RetornarStatusVeiculo(QStringLiteral("usuario"), QStringLiteral("segr&do"), QStringLiteral("ABC1D23"));
    EXPECT_EQ(status->get(QStringLiteral("CodigoStatus")).simple().toInt(), 2);
    EXPECT_EQ(status->info().xmlName, "StatusVeiculo");
    // Percent-encoding leaves letters alone, so the part before the ampersand would be found in
    // the raw and in the encoded form alike.
    EXPECT_FALSE(get.client().lastRequest().contains(QStringLiteral("segr")));

    server.enqueue({200, "OK", {{"Content-Type", "text/xml"}},
                    (R"(<Retorno xmlns=")" + ns + R"("><Id>9</Id><Mensagem>Viagem cancelada</Mensagem></Retorno>)").toUtf8()});
    ravex::SiviraFullWebServiceHttpPost post(server.baseUrl() + "/sivirafull/Service.asmx");
    const auto retorno = post.CancelarViagem(QStringLiteral("usuario"), QStringLiteral("segr&do"), QStringLiteral("31"),
                                             QStringLiteral("V 31"), QStringLiteral("12345678000199"), QStringLiteral("sem carga"));
    EXPECT_EQ(retorno->get(QStringLiteral("Id")).simple().toInt(), 9);
    EXPECT_EQ(retorno->text(QStringLiteral("Mensagem")), "Viagem cancelada");
    EXPECT_FALSE(post.client().lastRequest().contains(QStringLiteral("segr")));

    const auto pedidos = server.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].method, "GET");
    // The target is a path and query without a host; QUrl takes it as a relative reference, which
    // is enough to extract the query.
    const QUrlQuery query(QUrl(QString::fromUtf8(pedidos[0].target)));
    EXPECT_TRUE(pedidos[0].target.startsWith("/sivirafull/Service.asmx/RetornarStatusVeiculo?")) << pedidos[0].target.toStdString();
    // FullyDecoded is needed because the default form leaves an encoded ampersand as %26.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Senha"), QUrl::FullyDecoded), "segr&do");
    EXPECT_EQ(query.queryItemValue(QStringLiteral("Placa")), "ABC1D23");
    EXPECT_EQ(pedidos[1].method, "POST");
    // Equality here, where the GET check used a prefix: the parameters travel in the body, so
    // nothing may follow the operation name.
    EXPECT_EQ(pedidos[1].target, "/sivirafull/Service.asmx/CancelarViagem");
    EXPECT_EQ(pedidos[1].header("Content-Type"), "application/x-www-form-urlencoded");
    const QUrlQuery form(QString::fromUtf8(pedidos[1].body));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("Senha"), QUrl::FullyDecoded), "segr&do");
    // QUrlQuery does not turn a plus sign into a space, so a form sent with + would come back as
    // V+31 and fail here.
    EXPECT_EQ(form.queryItemValue(QStringLiteral("Identificador"), QUrl::FullyDecoded), "V 31");
    EXPECT_EQ(form.queryItemValue(QStringLiteral("IdViagem")), "31");
}

TEST_F(RavexTest, TheAnswerContractIsOneXmlTypeInBothForms) {
    // findClass searches by namespace and XML name, classInfo by id. Two classes share the XML
    // name Retorno, and this search must arrive at the one with the id Retorno2.
    const soap::ClassInfo* tipo = soap::TypeRegistry::instance().findClass(ns, QStringLiteral("Retorno"));
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->id, "Retorno2");
    const soap::ClassInfo& elemento = soap::TypeRegistry::instance().classInfo(QStringLiteral("Retorno"));
    EXPECT_EQ(elemento.xmlName, tipo->xmlName);
    EXPECT_EQ(elemento.props.size(), tipo->props.size());
    EXPECT_EQ(soap::TypeRegistry::instance().classInfo(QStringLiteral("ReturnDataset2")).xmlName, "ReturnDataset");
    const soap::InterfaceInfo& get = soap::InvokableRegistry::instance().interfaceInfo(QStringLiteral("SiviraFullWebServiceHttpGet"));
    EXPECT_EQ(get.operations.size(), 11u);
    // In this form the operation is chosen by the URL path, so there is no action to build.
    EXPECT_TRUE(get.soapActionPattern.isEmpty());
    EXPECT_EQ(soap::InvokableRegistry::instance().interfaceInfo(QStringLiteral("SiviraFullWebServiceSoap")).operations.size(), 27u);
}
