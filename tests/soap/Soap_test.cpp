/*
 * Tests the SOAP layer from both ends: the XML that writeRequest builds from values, and the
 * values that SoapClient reads from canned replies of a local HTTP server. registraTipos first
 * fills the process-wide registries with an RPC/encoded and a document/literal interface, and the
 * tests look their interface up there. A test of a call queues the reply before it invokes, then
 * inspects the returned Value and, where it matters, the request the server recorded.
 * Registrations outlive a test, so the one that changes them works on an interface of its own.
 */
#include "platform/soap/SoapClient.h"
#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"
#include "support/LocalHttpServer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <mutex>

using namespace soap;

namespace {

// The expected XML and the canned replies spell these namespaces out as literals, so a change here
// has to be repeated there.
const QString kRpcNs = QStringLiteral("urn:Teste-IEndereco");
const QString kTypesNs = QStringLiteral("urn:TesteTipos");
const QString kDocNs = QStringLiteral("http://teste.invalid/servico/");
const QString kPedidoNs = QStringLiteral("http://teste.invalid/2004/07/Pedido");
const QString kArraysNs = QStringLiteral("http://teste.invalid/2003/10/Serialization/Arrays");

// One RPC/encoded interface and one document/literal interface with a contract that has
// optional, nillable, unqualified and list fields.
void registraTipos() {
    // The registries are singletons shared by all tests in the process, while this runs in each
    // SetUp. The flag keeps a second pass from registering everything again under the same names.
    static std::once_flag once;
    std::call_once(once, [] {
        TypeRegistry& types = TypeRegistry::instance();
        InvokableRegistry& intfs = InvokableRegistry::instance();
        const auto str = TypeRef::simple(XsKind::String);

        // The result type is referred to by name, which is why EnderecoArray can be used here and
        // registered further down.
        intfs.registerInterface({QStringLiteral("IEndereco"), {}, {}, {}, 0,
                                 {{QStringLiteral("Consulta"),
                                   {{QStringLiteral("chave"), str}, {QStringLiteral("limite"), TypeRef::simple(XsKind::Int)}},
                                   TypeRef::arrayType(QStringLiteral("EnderecoArray")), {}, 0}}},
                                kRpcNs, QStringLiteral("utf-8"));
        // The placeholder is replaced by the operation called, so Consulta is sent with the action
        // urn:Teste-IEndereco#Consulta.
        intfs.registerDefaultSOAPAction(QStringLiteral("IEndereco"), kRpcNs + QStringLiteral("#%operationName%"));
        types.registerXSClass({QStringLiteral("Endereco"), kTypesNs, {},
                               {{QStringLiteral("cep"), str, 0, {}}, {QStringLiteral("uf"), str, 0, {}}}});
        types.registerXSInfo(ArrayInfo{QStringLiteral("EnderecoArray"), kTypesNs, {}, TypeRef::classType(QStringLiteral("Endereco"))});

        types.registerXSInfo(ArrayInfo{QStringLiteral("ArrayOfProduto"), kPedidoNs, {}, TypeRef::classType(QStringLiteral("Produto2"))});
        types.registerXSInfo(ArrayInfo{QStringLiteral("ArrayOfstring"), kArraysNs, {}, str});
        // The first name is the id used in code, the third the name in XML. They differ here, so
        // Remotable::create takes Produto2 while a lookup by namespace and XML name goes by
        // Produto.
        types.registerXSClass({QStringLiteral("Produto2"), kPedidoNs, QStringLiteral("Produto"),
                               {{QStringLiteral("Codigo"), str, Mark::Opt | Mark::Nil, {}}}});
        // The order of the fields is the order in which they are written, so moving one changes
        // the expected XML. Opt leaves out a field that was not assigned, Nil lets an assigned
        // null be written as xsi:nil, and Unqualified drops the namespace prefix, as for local.
        types.registerXSClass({QStringLiteral("Nota2"), kPedidoNs, QStringLiteral("Nota"),
                               {{QStringLiteral("Chave"), str, Mark::Opt | Mark::Nil, {}},
                                {QStringLiteral("Emitente"), TypeRef::classType(QStringLiteral("Produto2")), Mark::Opt | Mark::Nil, {}},
                                {QStringLiteral("Numero"), TypeRef::simple(XsKind::Int), Mark::Opt, {}},
                                {QStringLiteral("Produtos"), TypeRef::arrayType(QStringLiteral("ArrayOfProduto")), Mark::Opt | Mark::Nil, {}},
                                {QStringLiteral("Serie"), str, Mark::Opt | Mark::Nil, {}},
                                {QStringLiteral("Tags"), TypeRef::arrayType(QStringLiteral("ArrayOfstring")), Mark::Opt | Mark::Nil, {}},
                                {QStringLiteral("Volumes"), TypeRef::simple(XsKind::Int), Mark::Opt, {}},
                                {QStringLiteral("local"), str, Mark::Opt | Mark::Unqualified, {}}}});
        // The item name belongs to the field, not to the array type: it names the element around
        // each entry, Produto in one list and string in the other.
        types.registerExternalPropName(QStringLiteral("Nota2"), QStringLiteral("Produtos"), QStringLiteral(R"([ArrayItemName="Produto"])"));
        types.registerExternalPropName(QStringLiteral("Nota2"), QStringLiteral("Tags"), QStringLiteral(R"([ArrayItemName="string"])"));
        // The element form: a second registration under the same name, found after the type class.
        types.registerXSClass({QStringLiteral("Nota"), kPedidoNs, {}, {}});

        intfs.registerInterface({QStringLiteral("INotas"), {}, {}, {}, 0,
                                 {{QStringLiteral("Envia"), {{QStringLiteral("nota"), TypeRef::classType(QStringLiteral("Nota2"))}},
                                   TypeRef::classType(QStringLiteral("Nota2")), {}, 0}}},
                                kDocNs, QStringLiteral("utf-8"));
        intfs.registerDefaultSOAPAction(QStringLiteral("INotas"), kDocNs + QStringLiteral("INotas/%operationName%"));
        // Switches the interface to document style, in which parameters carry a namespace prefix
        // and no xsi:type.
        intfs.registerInvokeOptions(QStringLiteral("INotas"), ioDocument);
        // ReturnName tells the reader which element of the reply holds the result, EnviaResult
        // here.
        intfs.registerMethodInfo(QStringLiteral("INotas"), QStringLiteral("Envia"), QStringLiteral(R"([ReturnName="EnviaResult"])"),
                                 ParamFlag::Optional | ParamFlag::Nillable);
        // Only the content moves to the other namespace: the nota element itself stays in that of
        // the service, so requests show NS1:nota around NS2 fields. Nillable lets a null argument
        // be sent as xsi:nil.
        intfs.registerParamInfo(QStringLiteral("INotas"), QStringLiteral("Envia"), QStringLiteral("nota"),
                                QStringLiteral(R"([Namespace="%1"])").arg(kPedidoNs), ParamFlag::Nillable);
    });
}

// The body is inserted as it is, so it must be well-formed XML already. It may use the prefixes
// soap, xsi and enc, declared here. Requests use other prefixes for the same namespaces, so
// replies can be understood only by namespace, not by prefix.
QByteArray envelope(const QByteArray& body) {
    return R"(<?xml version="1.0" encoding="utf-8"?>)"
           R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/")"
           R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
           R"( xmlns:enc="http://schemas.xmlsoap.org/soap/encoding/"><soap:Body>)" +
           body + "</soap:Body></soap:Envelope>";
}

std::unique_ptr<Remotable> nota() { return Remotable::create(QStringLiteral("Nota2")); }

// Takes the object over and moves it into the argument list, so the caller can't use it
// afterwards. No server is involved.
QString escrita(std::unique_ptr<Remotable> n) {
    std::vector<Value> args;
    args.emplace_back(std::move(n));
    const InterfaceInfo& intf = InvokableRegistry::instance().interfaceInfo(QStringLiteral("INotas"));
    return QString::fromUtf8(writeRequest(intf, intf.operation(QStringLiteral("Envia")), args));
}

// The content of the "nota" parameter element.
QString conteudoDaNota(const QString& xml) {
    // A nota without assigned fields is written as an empty element, which has no closing tag to
    // search for. The empty result compares equal to an empty text.
    if (xml.contains(QStringLiteral("<NS1:nota/>"))) return {};
    const qsizetype inicio = xml.indexOf(QStringLiteral("<NS1:nota>"));
    const qsizetype fim = xml.indexOf(QStringLiteral("</NS1:nota>"));
    // If the element isn't found, the whole request is returned, so the failed comparison prints
    // what was really written.
    if (inicio < 0 || fim < 0) return xml;
    // 10 is the length of the opening tag, brackets included.
    return xml.mid(inicio + 10, fim - inicio - 10);
}

class SoapTest : public ::testing::Test {
protected:
    void SetUp() override { registraTipos(); }
    // A new server for each test, so the first recorded request is the test's own.
    LocalHttpServer server;
};

}  // namespace

TEST_F(SoapTest, RpcCallSendsEncodedParametersAndReadsAnArrayOfObjects) {
    // The second item is a reference: its content stands in a multiRef element beside the
    // response, joined by the id id2. The reader has to follow it to find 20040002, and the nil uf
    // in it must come back as null, not as an empty text.
    server.enqueue({200, "OK", {{"Content-Type", "text/xml"}}, envelope(R"(
        <ns1:ConsultaResponse xmlns:ns1="urn:Teste-IEndereco"><return xsi:type="enc:Array">
          <item><cep>01001000</cep><uf>SP</uf></item>
          <item href="#id2"/>
        </return></ns1:ConsultaResponse>
        <multiRef id="id2"><cep>20040002</cep><uf xsi:nil="true"/></multiRef>)")});
    SoapClient client(InvokableRegistry::instance().interfaceInfo(QStringLiteral("IEndereco")), server.baseUrl() + "/soap/IEndereco");

    const Value result = client.invoke(QStringLiteral("Consulta"), {QStringLiteral("a<b&c"), 30});

    ASSERT_EQ(result.kind(), Value::Kind::Array);
    ASSERT_EQ(result.items().size(), 2u);
    EXPECT_EQ(result.items()[0].object()->text(QStringLiteral("cep")), "01001000");
    EXPECT_EQ(result.items()[0].object()->text(QStringLiteral("uf")), "SP");
    EXPECT_EQ(result.items()[1].object()->text(QStringLiteral("cep")), "20040002");
    EXPECT_TRUE(result.items()[1].object()->get(QStringLiteral("uf")).isNull());

    const auto seen = server.requests().first();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/soap/IEndereco");
    EXPECT_EQ(seen.header("SOAPAction"), "\"urn:Teste-IEndereco#Consulta\"");
    EXPECT_EQ(seen.header("Content-Type"), "text/xml; charset=utf-8");
    const QString body = QString::fromUtf8(seen.body);
    EXPECT_TRUE(body.contains(R"(SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/")")) << body.toStdString();
    // In RPC style the operation element has the prefix and the parameters have none, but each
    // states its type. The markup characters in the text must arrive escaped.
    EXPECT_TRUE(body.contains(R"(<NS1:Consulta><chave xsi:type="xsd:string">a&lt;b&amp;c</chave><limite xsi:type="xsd:int">30</limite></NS1:Consulta>)"))
        << body.toStdString();
    EXPECT_TRUE(body.contains(R"(xmlns:NS1="urn:Teste-IEndereco")")) << body.toStdString();
}

TEST_F(SoapTest, EncodedArraysCarryTheirItemTypeAndCount) {
    const InterfaceInfo& intf = InvokableRegistry::instance().interfaceInfo(QStringLiteral("IEndereco"));
    // The operation is built by hand because the registered interface has none that takes an
    // array. writeRequest uses the interface for its namespace and style and this description for
    // the parameters.
    OperationInfo op{QStringLiteral("Envia"), {{QStringLiteral("lista"), TypeRef::arrayType(QStringLiteral("EnderecoArray"))}}, {}, {}, 0};
    std::vector<Value> itens;
    itens.emplace_back(Remotable::create(QStringLiteral("Endereco")));
    itens[0].object()->set(QStringLiteral("cep"), "01001000");
    std::vector<Value> args;
    args.push_back(Value::array(std::move(itens)));

    const QString xml = QString::fromUtf8(writeRequest(intf, op, args));

    // The count in brackets is the number of items, 1 here. uf was never assigned but isn't
    // optional, so it is written as an empty text. NS2 stands for the namespace of the types, as
    // NS1 is the interface's.
    EXPECT_TRUE(xml.contains(R"(<lista xsi:type="SOAP-ENC:Array" SOAP-ENC:arrayType="NS2:Endereco[1]"><item xsi:type="NS2:Endereco"><cep xsi:type="xsd:string">01001000</cep><uf xsi:type="xsd:string"></uf></item></lista>)"))
        << xml.toStdString();
}

TEST_F(SoapTest, DocumentStyleWritesOnlyAssignedFieldsInDeclarationOrder) {
    EXPECT_EQ(conteudoDaNota(escrita(nota())), "");

    auto n = nota();
    // Assigned out of order on purpose; the output follows the declaration. Being assigned is what
    // counts, not the value: 0 and the empty text are written, and the null Emitente becomes a nil
    // element, while the untouched Chave, Produtos and Tags are left out.
    n->set(QStringLiteral("Volumes"), 3);
    n->set(QStringLiteral("Serie"), QString(""));
    n->set(QStringLiteral("Numero"), 0);
    n->set(QStringLiteral("Emitente"), Value());
    n->set(QStringLiteral("local"), "x");
    EXPECT_EQ(conteudoDaNota(escrita(std::move(n))),
              R"(<NS2:Emitente xsi:nil="true"/><NS2:Numero>0</NS2:Numero><NS2:Serie></NS2:Serie><NS2:Volumes>3</NS2:Volumes><local>x</local>)");
}

TEST_F(SoapTest, DocumentStyleListsBearTheirItemNamesAndNamespaces) {
    const InterfaceInfo& intf = InvokableRegistry::instance().interfaceInfo(QStringLiteral("INotas"));
    auto n = nota();
    std::vector<Value> produtos;
    produtos.emplace_back(Remotable::create(QStringLiteral("Produto2")));
    produtos[0].object()->set(QStringLiteral("Codigo"), "P1");
    n->set(QStringLiteral("Produtos"), Value::array(std::move(produtos)));
    std::vector<Value> tags;
    tags.emplace_back("a");
    n->set(QStringLiteral("Tags"), Value::array(std::move(tags)));
    std::vector<Value> args;
    args.emplace_back(std::move(n));

    const QString xml = QString::fromUtf8(writeRequest(intf, intf.operation(QStringLiteral("Envia")), args));

    // A list's own element takes the namespace of the class it is a field of, its items that of
    // the array type. Both are the same for Produtos, but Tags is in NS2 and its string items are
    // in NS3.
    EXPECT_TRUE(xml.contains(R"(<NS1:Envia><NS1:nota><NS2:Produtos><NS2:Produto><NS2:Codigo>P1</NS2:Codigo></NS2:Produto></NS2:Produtos><NS2:Tags><NS3:string>a</NS3:string></NS2:Tags></NS1:nota></NS1:Envia>)"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(xmlns:NS1="http://teste.invalid/servico/")"));
    EXPECT_TRUE(xml.contains(R"(xmlns:NS2="http://teste.invalid/2004/07/Pedido")"));
    EXPECT_TRUE(xml.contains(R"(xmlns:NS3="http://teste.invalid/2003/10/Serialization/Arrays")"));
}

TEST_F(SoapTest, ABorrowedArgumentIsWrittenAsItStandsAndNeverChangedThroughTheValue) {
    const InterfaceInfo& intf = InvokableRegistry::instance().interfaceInfo(QStringLiteral("INotas"));
    auto n = nota();
    n->set(QStringLiteral("Serie"), "A");
    std::vector<Value> args;
    // The value holds a pointer to n, not a copy, so n must live until the request is written.
    // That is also why Volumes, assigned on the next line, still appears in the XML.
    args.push_back(Value::borrowed(n.get()));
    n->set(QStringLiteral("Volumes"), 2);  // the caller's object as it is when the request is written
    EXPECT_EQ(conteudoDaNota(QString::fromUtf8(writeRequest(intf, intf.operation(QStringLiteral("Envia")), args))),
              "<NS2:Serie>A</NS2:Serie><NS2:Volumes>2</NS2:Volumes>");

    Value copia = args[0];
    copia.object()->set(QStringLiteral("Serie"), "B");  // reached for change: the value's own copy
    // The result is owned by a second unique_ptr, so it must be a different object from n, or both
    // would delete the same one. Taking it leaves the value null.
    const std::unique_ptr<Remotable> tomado = args[0].takeObject();
    EXPECT_NE(tomado.get(), n.get());
    EXPECT_EQ(tomado->text(QStringLiteral("Serie")), "A");
    EXPECT_EQ(n->text(QStringLiteral("Serie")), "A");
    EXPECT_EQ(copia.object()->text(QStringLiteral("Serie")), "B");
    EXPECT_TRUE(args[0].isNull());
    EXPECT_TRUE(Value::borrowed(nullptr).isNull());
}

TEST_F(SoapTest, DocumentReplyIsReadThroughTheReturnNameAndSetsTheFlagsOfWhatIsPresent) {
    // The prefix a and the default namespace differ from the prefixes used in requests. The second
    // Produto is empty yet still counts as an item, giving two.
    server.enqueue({200, "OK", {}, envelope(R"(
        <EnviaResponse xmlns="http://teste.invalid/servico/"><EnviaResult xmlns:a="http://teste.invalid/2004/07/Pedido">
          <a:Numero>12</a:Numero><a:Produtos><a:Produto><a:Codigo>X</a:Codigo></a:Produto><a:Produto/></a:Produtos>
          <a:Serie i:nil="true" xmlns:i="http://www.w3.org/2001/XMLSchema-instance"/>
        </EnviaResult></EnviaResponse>)")});
    SoapClient client(InvokableRegistry::instance().interfaceInfo(QStringLiteral("INotas")), server.baseUrl() + "/svc");

    // The null argument is what produces the nil nota element checked at the end.
    const Value result = client.invoke(QStringLiteral("Envia"), {Value()});

    const Remotable* r = result.object();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->info().id, "Nota2");
    EXPECT_EQ(r->get(QStringLiteral("Numero")).simple(), QVariant(12));
    // Serie came as nil, so it is specified and null at once; Chave wasn't in the reply, so it is
    // not specified. The flag is what tells the two apart.
    EXPECT_TRUE(r->isSpecified(QStringLiteral("Serie")));
    EXPECT_TRUE(r->get(QStringLiteral("Serie")).isNull());
    EXPECT_FALSE(r->isSpecified(QStringLiteral("Chave")));
    ASSERT_EQ(r->get(QStringLiteral("Produtos")).items().size(), 2u);
    EXPECT_EQ(r->get(QStringLiteral("Produtos")).items()[0].object()->text(QStringLiteral("Codigo")), "X");
    EXPECT_EQ(server.requests().first().header("SOAPAction"), "\"http://teste.invalid/servico/INotas/Envia\"");
    EXPECT_TRUE(server.requests().first().body.contains(R"(<NS1:nota xsi:nil="true"/>)"));
}

TEST_F(SoapTest, FaultsAndUnreadableRepliesAreErrors) {
    SoapClient client(InvokableRegistry::instance().interfaceInfo(QStringLiteral("IEndereco")), server.baseUrl() + "/soap");
    // Status 500 doesn't hide the envelope: the fault in its body is read and thrown as SoapFault.
    // The detail is the text inside its child element, d1.
    server.enqueue({500, "Internal Server Error", {}, envelope(R"(<soap:Fault><faultcode>soap:Server</faultcode>)"
                                                               R"(<faultstring>Hash de autenticação inválido</faultstring>)"
                                                               R"(<detail><x>d1</x></detail></soap:Fault>)")});
    try {
        client.invoke(QStringLiteral("Consulta"), {"1", 1});
        ADD_FAILURE() << "no fault";
    } catch (const SoapFault& fault) {
        EXPECT_EQ(fault.faultCode(), "soap:Server");
        EXPECT_EQ(fault.message(), "Hash de autenticação inválido");
        EXPECT_EQ(fault.detail(), "d1");
    }

    // Four ways a reply can be unreadable: an error status without an envelope, HTML with status
    // 200, text that isn't XML, and a document that declares an entity. The same client is used
    // for all of them, so a failed call must leave it usable.
    const QList<LocalHttpServer::Reply> ruins{
        {404, "Not Found", {}, "<html>no</html>"},
        {200, "OK", {}, "<html>no</html>"},
        {200, "OK", {}, "not xml"},
        {200, "OK", {}, R"(<?xml version="1.0"?><!DOCTYPE e [<!ENTITY x "boom">]>)" + envelope("<r>&x;</r>")},
    };
    for (const auto& reply : ruins) {
        server.enqueue(reply);
        EXPECT_THROW(client.invoke(QStringLiteral("Consulta"), {"1", 1}), SoapError) << reply.body.constData();
    }
}

TEST(SoapRegistry, LookupByNameYieldsTheFirstRegistration) {
    // Called directly, because this test doesn't use the fixture whose SetUp does it.
    registraTipos();
    const ClassInfo* c = TypeRegistry::instance().findClass(kPedidoNs, QStringLiteral("Nota"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id, "Nota2");
    EXPECT_EQ(parseAttributes(QStringLiteral(R"([ReturnName="r", Namespace="urn:x"])")).value("Namespace"), "urn:x");
}

// The namespaces a request declares are worked out once per operation, and again when a
// later registration changes where its parameter's content belongs.
TEST_F(SoapTest, ARequestsNamespacesFollowALaterParameterRegistration) {
    InvokableRegistry& intfs = InvokableRegistry::instance();
    // A separate interface, so that the namespace registered below doesn't alter INotas for the
    // other tests, whatever order they run in.
    intfs.registerInterface({QStringLiteral("IPrefixos"), {}, {}, {}, 0,
                             {{QStringLiteral("Envia"), {{QStringLiteral("nota"), TypeRef::classType(QStringLiteral("Nota2"))}},
                               TypeRef::classType(QStringLiteral("Nota2")), {}, 0}}},
                            kDocNs, QStringLiteral("utf-8"));
    intfs.registerInvokeOptions(QStringLiteral("IPrefixos"), ioDocument);
    // Held as a reference across the later registration, so the second request is built from the
    // changed entry.
    const InterfaceInfo& intf = intfs.interfaceInfo(QStringLiteral("IPrefixos"));
    // Builds the same content each time, so a difference between two requests can come only from
    // the registry.
    const auto escreve = [&] {
        auto n = nota();
        n->set(QStringLiteral("Serie"), "A");
        std::vector<Value> args;
        args.emplace_back(std::move(n));
        return QString::fromUtf8(writeRequest(intf, intf.operation(QStringLiteral("Envia")), args));
    };
    const QString antes = escreve();
    // The second request goes through the namespaces already worked out and must come out
    // identical.
    EXPECT_EQ(escreve(), antes);
    EXPECT_FALSE(antes.contains(QStringLiteral("http://teste.invalid/outro"))) << antes.toStdString();

    intfs.registerParamInfo(QStringLiteral("IPrefixos"), QStringLiteral("Envia"), QStringLiteral("nota"),
                            QStringLiteral(R"([Namespace="http://teste.invalid/outro"])"), ParamFlag::Nillable);
    const QString depois = escreve();
    // declared with the envelope's own prefixes, not as a namespace the writer met unannounced
    EXPECT_TRUE(depois.contains(QRegularExpression(QStringLiteral(R"(xmlns:NS\d+="http://teste.invalid/outro")"))))
        << depois.toStdString();
    EXPECT_NE(depois, antes);
}
