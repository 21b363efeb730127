/*
 * Turns calls to a postal-code web service into typed C++ results. GetITRVCep registers the
 * interface description, settles the endpoint and builds the client; each lookup then sends its
 * arguments through that client, and cepsDe converts the generic reply into CepStruct records.
 * Registration has to come before the client is built, because the client is made from the
 * registered interface entry. The operation and field names used in the calls and in cepsDe must
 * stay the same strings as those registered.
 */
#include "framework/WS_CEP.h"

#include "framework/C_Global.h"
#include "platform/soap/SoapClient.h"
#include "platform/soap/SoapError.h"

#include <QCoreApplication>

#include <mutex>

using namespace soap;

namespace {

const QString kInterface = QStringLiteral("ITRVCep");
const QString kCaminhoSoap = QStringLiteral("/WS/ConsultaCepWS.dll/soap/ITRVCep");

// Shared by both lookups. Items that hold no object are skipped, so the result can be shorter than
// the reply, and a reply without items gives an empty vector. The six values fill CepStruct by
// position; all are QString, so a swapped pair would still compile and put, say, the district in
// the city field.
CepStructArray cepsDe(const Value& resultado) {
    CepStructArray ceps;
    for (const Value& item : resultado.items()) {
        const Remotable* c = item.object();
        if (!c) continue;
        ceps.push_back({c->text(QStringLiteral("cod_munic")), c->text(QStringLiteral("cep")),
                        c->text(QStringLiteral("endereco")), c->text(QStringLiteral("uf")),
                        c->text(QStringLiteral("nome_munic")), c->text(QStringLiteral("bairro"))});
    }
    return ceps;
}

QString EnderecoPadraoITRVCep() {
    // Surrounding blanks are trimmed before the emptiness test, so a setting of blanks only counts
    // as not configured. Trailing slashes are dropped because kCaminhoSoap begins with one:
    // "servidor//" gives "servidor/WS/...", not "servidor///WS/...".
    QString host = ValorConfiguracao(QStringLiteral("ws_cep_host")).toString().trimmed();
    if (host.isEmpty())
        throw SoapError(QCoreApplication::translate("WS_CEP", "Endereço do serviço de CEP não configurado."));
    while (host.endsWith(u'/')) host.chop(1);
    return host + kCaminhoSoap;
}

}  // namespace

void RegistraWS_CEP() {
    static std::once_flag once;
    // Concurrent first callers wait here until the registration has finished; if it throws, the
    // flag stays unset and the next call tries again.
    std::call_once(once, [] {
        const auto texto = TypeRef::simple(XsKind::String);
        const auto array = TypeRef::arrayType(QStringLiteral("CepStructArray"));
        InvokableRegistry& interfaces = InvokableRegistry::instance();
        InterfaceInfo declarada;
        declarada.name = kInterface;
        declarada.operations = OperacoesProvedorAS();
        // The lookups pass their arguments as a list without names, so the parameter order here
        // must match the order in the invoke calls below.
        declarada.operations.insert(declarada.operations.end(), {
            {QStringLiteral("ConsultaCep"),
             {{QStringLiteral("pHashAut"), texto}, {QStringLiteral("cep"), texto}, {QStringLiteral("pInfo"), texto}},
             array, {}, 0},
            {QStringLiteral("ConsultaEndereco"),
             {{QStringLiteral("pHashAut"), texto}, {QStringLiteral("endereco"), texto}, {QStringLiteral("bairro"), texto},
              {QStringLiteral("nome_munic"), texto}, {QStringLiteral("uf"), texto},
              {QStringLiteral("limit"), TypeRef::simple(XsKind::Int)}, {QStringLiteral("pInfo"), texto}},
             array, {}, 0},
        });
        interfaces.registerInterface(std::move(declarada), QStringLiteral("urn:U_TRV-ITRVCep"), QStringLiteral("utf-8"));
        interfaces.registerDefaultSOAPAction(kInterface, QStringLiteral("urn:U_TRV-ITRVCep#%operationName%"));

        TypeRegistry& tipos = TypeRegistry::instance();
        const QString ns = QStringLiteral("urn:ActionWebService");
        tipos.registerXSClass({QStringLiteral("CepStruct"), ns, {},
                               {{QStringLiteral("cod_munic"), texto}, {QStringLiteral("cep"), texto},
                                {QStringLiteral("endereco"), texto}, {QStringLiteral("uf"), texto},
                                {QStringLiteral("nome_munic"), texto}, {QStringLiteral("bairro"), texto}}});
        // The array refers to its element class by name, and both lookups name this array as their
        // result type; renaming one means renaming all.
        tipos.registerXSInfo(ArrayInfo{QStringLiteral("CepStructArray"), ns, {}, TypeRef::classType(QStringLiteral("CepStruct"))});
    });
}

ITRVCep::ITRVCep(std::unique_ptr<SoapClient> client) : ProvedorAS(std::move(client)) {}

CepStructArray ITRVCep::ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo) {
    return cepsDe(cliente().invoke(QStringLiteral("ConsultaCep"), {pHashAut, cep, pInfo}));
}

CepStructArray ITRVCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco, const QString& bairro,
                                         const QString& nome_munic, const QString& uf, int limit, const QString& pInfo) {
    return cepsDe(cliente().invoke(QStringLiteral("ConsultaEndereco"), {pHashAut, endereco, bairro, nome_munic, uf, limit, pInfo}));
}

std::unique_ptr<ITRVCep> GetITRVCep(const QString& Addr) {
    RegistraWS_CEP();
    // A given Addr is used whole, without the service path being appended. The configuration is
    // read only when Addr is empty.
    const QString endereco = Addr.isEmpty() ? EnderecoPadraoITRVCep() : Addr;
    return std::make_unique<ITRVCep>(
        std::make_unique<SoapClient>(InvokableRegistry::instance().interfaceInfo(kInterface), endereco));
}
