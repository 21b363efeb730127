/*
 * Client side of a SOAP service for reading and updating data through named providers.
 * OperacoesProvedorAS describes the operations, and each ProvedorAS method invokes one of them by
 * name, with its arguments in the order of that description. Values that come back are picked from
 * the output list by parameter position, so a change to a parameter list has to be made in the
 * description, the argument list and the indexes together.
 */
#include "framework/ProvedorAS.h"

#include "platform/soap/SoapClient.h"

using namespace soap;

namespace {

const TypeRef kTexto = TypeRef::simple(XsKind::String);
const TypeRef kInteiro = TypeRef::simple(XsKind::Int);
const TypeRef kVariante = TypeRef::simple(XsKind::AnyType);

// Unwraps a simple SOAP value into the QVariant that callers work with.
QVariant variante(const Value& v) { return v.simple(); }

}  // namespace

// Each entry holds the operation's name, its parameters in call order and its result type. Var
// marks a parameter that is sent and also comes back, Out one that only comes back, and nullopt an
// operation without a result.
std::vector<OperationInfo> OperacoesProvedorAS() {
    const QString provider = QStringLiteral("ProviderName");
    return {
        {QStringLiteral("AS_ApplyUpdates"),
         {{provider, kTexto}, {QStringLiteral("Delta"), kVariante}, {QStringLiteral("MaxErrors"), kInteiro},
          {QStringLiteral("OwnerData"), kVariante, ParamFlag::Var}, {QStringLiteral("ErrorCount"), kInteiro, ParamFlag::Out}},
         kVariante},
        {QStringLiteral("AS_GetRecords"),
         {{provider, kTexto}, {QStringLiteral("Count"), kInteiro}, {QStringLiteral("Options"), kInteiro},
          {QStringLiteral("CommandText"), kTexto}, {QStringLiteral("Params"), kVariante, ParamFlag::Var},
          {QStringLiteral("OwnerData"), kVariante, ParamFlag::Var}, {QStringLiteral("RecsOut"), kInteiro, ParamFlag::Out}},
         kVariante},
        {QStringLiteral("AS_DataRequest"), {{provider, kTexto}, {QStringLiteral("Data"), kVariante}}, kVariante},
        {QStringLiteral("AS_GetProviderNames"), {}, kVariante},
        {QStringLiteral("AS_GetParams"), {{provider, kTexto}, {QStringLiteral("OwnerData"), kVariante, ParamFlag::Var}},
         kVariante},
        {QStringLiteral("AS_RowRequest"),
         {{provider, kTexto}, {QStringLiteral("Row"), kVariante}, {QStringLiteral("RequestType"), kInteiro},
          {QStringLiteral("OwnerData"), kVariante, ParamFlag::Var}},
         kVariante},
        {QStringLiteral("AS_Execute"),
         {{provider, kTexto}, {QStringLiteral("CommandText"), kTexto}, {QStringLiteral("Params"), kVariante, ParamFlag::Var},
          {QStringLiteral("OwnerData"), kVariante, ParamFlag::Var}},
         std::nullopt},
    };
}

// Takes over the client, which lives as long as this object.
ProvedorAS::ProvedorAS(std::unique_ptr<SoapClient> client) : client_(std::move(client)) {}
// Defaulted here, where SoapClient is a complete type, as unique_ptr needs that to delete it.
ProvedorAS::~ProvedorAS() = default;

QVariant ProvedorAS::AS_ApplyUpdates(const QString& ProviderName, const QVariant& Delta, int MaxErrors,
                                     QVariant& OwnerData, int& ErrorCount) {
    std::vector<Value> saidas;
    // The empty Value() holds the place of ErrorCount, which is only returned, so that the
    // arguments keep their positions.
    const Value r = client_->invoke(QStringLiteral("AS_ApplyUpdates"), {ProviderName, Delta, MaxErrors, OwnerData, Value()}, &saidas);
    // Positions count from 0 and include the plain inputs: ProviderName is 0, Delta 1, MaxErrors
    // 2, OwnerData 3 and ErrorCount 4. If invoke throws, the caller's variables are still
    // untouched.
    OwnerData = variante(saidas[3]);
    ErrorCount = saidas[4].simple().toInt();
    return variante(r);
}

QVariant ProvedorAS::AS_GetRecords(const QString& ProviderName, int Count, int Options, const QString& CommandText,
                                   QVariant& Params, QVariant& OwnerData, int& RecsOut) {
    std::vector<Value> saidas;
    const Value r = client_->invoke(QStringLiteral("AS_GetRecords"),
                                    {ProviderName, Count, Options, CommandText, Params, OwnerData, Value()}, &saidas);
    // Params, OwnerData and RecsOut follow four plain inputs, hence 4, 5 and 6. The caller's
    // Params and OwnerData are overwritten with what the server returned.
    Params = variante(saidas[4]);
    OwnerData = variante(saidas[5]);
    RecsOut = saidas[6].simple().toInt();
    return variante(r);
}

QVariant ProvedorAS::AS_DataRequest(const QString& ProviderName, const QVariant& Data) {
    // No parameter of this operation comes back, so no output list is passed.
    return variante(client_->invoke(QStringLiteral("AS_DataRequest"), {ProviderName, Data}));
}

QVariant ProvedorAS::AS_GetProviderNames() { return variante(client_->invoke(QStringLiteral("AS_GetProviderNames"), {})); }

QVariant ProvedorAS::AS_GetParams(const QString& ProviderName, QVariant& OwnerData) {
    std::vector<Value> saidas;
    const Value r = client_->invoke(QStringLiteral("AS_GetParams"), {ProviderName, OwnerData}, &saidas);
    // OwnerData is the second parameter here, so its index is 1, not 3 as in AS_RowRequest.
    OwnerData = variante(saidas[1]);
    return variante(r);
}

QVariant ProvedorAS::AS_RowRequest(const QString& ProviderName, const QVariant& Row, int RequestType, QVariant& OwnerData) {
    std::vector<Value> saidas;
    const Value r = client_->invoke(QStringLiteral("AS_RowRequest"), {ProviderName, Row, RequestType, OwnerData}, &saidas);
    OwnerData = variante(saidas[3]);
    return variante(r);
}

void ProvedorAS::AS_Execute(const QString& ProviderName, const QString& CommandText, QVariant& Params, QVariant& OwnerData) {
    std::vector<Value> saidas;
    // The operation is described without a result, so the return value is dropped; what the caller
    // gets back arrives through Params and OwnerData.
    client_->invoke(QStringLiteral("AS_Execute"), {ProviderName, CommandText, Params, OwnerData}, &saidas);
    Params = variante(saidas[2]);
    OwnerData = variante(saidas[3]);
}
