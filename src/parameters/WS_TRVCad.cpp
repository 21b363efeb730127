/*
 * Describes the ITRVCad SOAP interface and its TPessoa answer class to the runtime's two
 * registries. One function does it in a single run: it builds the interface with its operations
 * and typed parameters, registers it with its namespace and default action, then registers the
 * class. The two halves meet in the name TPessoa, which ConsultaPessoa gives as its return type
 * and the class registration must spell the same way.
 */
#include "parameters/WS_TRVCad.h"

#include "platform/soap/SoapInterfaces.h"
#include "platform/soap/SoapTypes.h"

#include <mutex>

using namespace soap;

void RegistraWS_TRVCad() {
    // The flag is shared by all calls, so a second call, even from another thread, registers
    // nothing again. If the lambda throws, the flag stays unset and the next call starts over.
    static std::once_flag once;
    std::call_once(once, [] {
        const auto texto = TypeRef::simple(XsKind::String);
        const auto inteiro = TypeRef::simple(XsKind::Int);
        const auto variante = TypeRef::simple(XsKind::AnyType);
        auto p = [](const char* nome, TypeRef tipo) { return ParamInfo{QString::fromLatin1(nome), tipo}; };
        // Parameters in declaration order, out and in/out ones included: the runtime sends
        // them as the interface declares them.
        InterfaceInfo declarada;
        declarada.name = QStringLiteral("ITRVCad");
        // AS_Execute has nullopt where the others give a return type: it returns nothing.
        declarada.operations = {
            {QStringLiteral("AS_ApplyUpdates"),
             {p("ProviderName", texto), p("Delta", variante), p("MaxErrors", inteiro), p("ErrorCount", inteiro),
              p("OwnerData", variante)},
             variante, {}, 0},
            {QStringLiteral("AS_GetRecords"),
             {p("ProviderName", texto), p("Count", inteiro), p("Options", inteiro), p("CommandText", texto),
              p("Params", variante), p("OwnerData", variante), p("RecsOut", inteiro)},
             variante, {}, 0},
            {QStringLiteral("AS_DataRequest"), {p("ProviderName", texto), p("Data", variante)}, variante, {}, 0},
            {QStringLiteral("AS_GetProviderNames"), {}, variante, {}, 0},
            {QStringLiteral("AS_GetParams"), {p("ProviderName", texto), p("OwnerData", variante)}, variante, {}, 0},
            {QStringLiteral("AS_RowRequest"),
             {p("ProviderName", texto), p("Row", variante), p("RequestType", inteiro), p("OwnerData", variante)},
             variante, {}, 0},
            {QStringLiteral("AS_Execute"),
             {p("ProviderName", texto), p("CommandText", texto), p("Params", variante), p("OwnerData", variante)},
             std::nullopt, {}, 0},
            {QStringLiteral("ConsultaPessoa"),
             {p("pHashAut", texto), p("pTipoDocumento", texto), p("pCNPJ", texto), p("pUF", texto), p("pInfo", texto)},
             TypeRef::classType(QStringLiteral("TPessoa")), {}, 0},
        };
        InvokableRegistry& interfaces = InvokableRegistry::instance();
        interfaces.registerInterface(std::move(declarada), QStringLiteral("urn:U_TRV-ITRVCad"), QStringLiteral("utf-8"));
        // The operation name replaces the placeholder, so ConsultaPessoa is sent with
        // urn:U_TRV-ITRVCad#ConsultaPessoa.
        interfaces.registerDefaultSOAPAction(QStringLiteral("ITRVCad"), QStringLiteral("urn:U_TRV-ITRVCad#%operationName%"));

        // The properties are all strings, CNPJ and CEP included, so leading zeros survive.
        std::vector<PropInfo> propriedades;
        for (const char* nome : {"XML", "SituacaoRetorno", "MotivoRetorno", "SituacaoCadastro", "Nome", "CNPJ", "IE",
                                 "Endereco", "Numero", "Bairro", "Cidade", "CEP", "UF", "RegimeApuracao", "CNAE"})
            propriedades.push_back({QString::fromLatin1(nome), texto});
        TypeRegistry::instance().registerXSClass(
            {QStringLiteral("TPessoa"), QStringLiteral("urn:U_TRV"), QStringLiteral("TPessoa"), std::move(propriedades)});
    });
}
