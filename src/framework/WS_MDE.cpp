/*
 * Lets the program query a web service about electronic invoices: whether the XML of a key is
 * stored, and which notes match a taxpayer number and period. GetITRV registers the interface and
 * its types once, then hands a client for the given address to ITRV. Each ITRV method invokes an
 * operation by its registered name and converts the generic reply, with notaDe building one
 * NFeStruct per returned object. The names and argument order in the registration and in the calls
 * have to agree.
 */
#include "framework/WS_MDE.h"

#include "platform/soap/SoapClient.h"

#include <mutex>

using namespace soap;

namespace {

const QString kInterface = QStringLiteral("ITRV");
// Only the leading run of text fields. xmldestinatario and email are text too, but they are
// registered one by one further down because integer fields stand between them and this run.
const QStringList kTextosNFe{"chave", "situacao", "serie", "dtautorizacao", "dtemissao", "dtcancelamento",
                             "docdestinatario", "nomedestinatario", "cnpj"};

// Fills NFeStruct by position, so this order must follow the order of the struct's members. The
// names must match the registered properties; nnf, codnf and eventos are read as integers, the
// rest as text.
NFeStruct notaDe(const Remotable& n) {
    auto texto = [&n](const char* campo) { return n.text(QString::fromLatin1(campo)); };
    auto inteiro = [&n](const char* campo) { return n.get(QString::fromLatin1(campo)).simple().toInt(); };
    return {texto("chave"), texto("situacao"), texto("serie"), texto("dtautorizacao"), texto("dtemissao"),
            texto("dtcancelamento"), texto("docdestinatario"), texto("nomedestinatario"), texto("cnpj"), inteiro("nnf"),
            inteiro("codnf"), texto("xmldestinatario"), inteiro("eventos"), texto("email")};
}

}  // namespace

void RegistraWS_MDE() {
    static std::once_flag once;
    std::call_once(once, [] {
        const auto texto = TypeRef::simple(XsKind::String);
        const auto inteiro = TypeRef::simple(XsKind::Int);
        InvokableRegistry& interfaces = InvokableRegistry::instance();
        InterfaceInfo declarada;
        declarada.name = kInterface;
        // The inherited provider operations go first into the same interface entry, so one client
        // can serve both those and the two added below.
        declarada.operations = OperacoesProvedorAS();
        declarada.operations.push_back({QStringLiteral("XmlArmazenado"),
                                        {{QStringLiteral("grupo"), texto}, {QStringLiteral("chave"), texto}},
                                        TypeRef::simple(XsKind::UnsignedByte)});
        declarada.operations.push_back({QStringLiteral("ConsultaNotasDestinadas"),
                                        {{QStringLiteral("grupo"), texto}, {QStringLiteral("cnpj"), texto},
                                         {QStringLiteral("datainicial"), texto}, {QStringLiteral("datafinal"), texto},
                                         {QStringLiteral("limit"), inteiro}, {QStringLiteral("customwhere"), texto}},
                                        TypeRef::arrayType(QStringLiteral("NFeStructArray"))});
        interfaces.registerInterface(std::move(declarada), QStringLiteral("urn:U_TRV-ITRV"), QStringLiteral("utf-8"));
        interfaces.registerDefaultSOAPAction(kInterface, QStringLiteral("urn:U_TRV-ITRV#%operationName%"));

        TypeRegistry& tipos = TypeRegistry::instance();
        const QString ns = QStringLiteral("urn:U_TRV");
        // The properties are added in the order in which notaDe reads them: the nine texts, nnf,
        // codnf, xmldestinatario, eventos, email. A new field needs an entry here as well as in
        // notaDe.
        ClassInfo nota{QStringLiteral("NFeStruct"), ns, {}, {}};
        for (const QString& campo : kTextosNFe) nota.props.push_back({campo, texto});
        nota.props.push_back({QStringLiteral("nnf"), inteiro});
        nota.props.push_back({QStringLiteral("codnf"), inteiro});
        nota.props.push_back({QStringLiteral("xmldestinatario"), texto});
        nota.props.push_back({QStringLiteral("eventos"), inteiro});
        nota.props.push_back({QStringLiteral("email"), texto});
        tipos.registerXSClass(std::move(nota));
        tipos.registerXSInfo(ArrayInfo{QStringLiteral("NFeStructArray"), ns, {}, TypeRef::classType(QStringLiteral("NFeStruct"))});
    });
}

ITRV::ITRV(std::unique_ptr<SoapClient> client) : ProvedorAS(std::move(client)) {}

// The operation is declared as returning an unsigned byte, so the declared range is 0 to 255,
// widened here to int.
int ITRV::XmlArmazenado(const QString& grupo, const QString& chave) {
    return cliente().invoke(QStringLiteral("XmlArmazenado"), {grupo, chave}).simple().toInt();
}

NFeStructArray ITRV::ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                             const QString& datafinal, int limit, const QString& customwhere) {
    NFeStructArray notas;
    // The reply is kept in a named value because the loop hands notaDe references to objects
    // reached through it. The dates travel as the text the caller gives, with no conversion or
    // check here.
    const Value r = cliente().invoke(QStringLiteral("ConsultaNotasDestinadas"), {grupo, cnpj, datainicial, datafinal, limit, customwhere});
    for (const Value& item : r.items())
        if (item.object()) notas.push_back(notaDe(*item.object()));
    return notas;
}

// Registration comes first, since the client is built from the entry looked up under kInterface.
// Addr is passed on unchanged; an empty one is not replaced here, unlike in GetITRVCep.
std::unique_ptr<ITRV> GetITRV(const QString& Addr) {
    RegistraWS_MDE();
    return std::make_unique<ITRV>(std::make_unique<SoapClient>(InvokableRegistry::instance().interfaceInfo(kInterface), Addr));
}
