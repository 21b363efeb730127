#pragma once
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace soap {
class SoapClient;
struct OperationInfo;
}

// The seven operations of the maker's application-server provider, which its SOAP services
// (ITRVCep, ITRV) carry besides their own: RPC style, variants as XML Schema simple values or
// byte arrays (base64) with xsi:type; var parameters are sent and come back with the reply,
// out parameters only come back. A failure raises (soap::SoapError, soap::SoapFault,
// net::HttpError).
std::vector<soap::OperationInfo> OperacoesProvedorAS();

class ProvedorAS {
public:
    explicit ProvedorAS(std::unique_ptr<soap::SoapClient> client);
    virtual ~ProvedorAS();

    QVariant AS_ApplyUpdates(const QString& ProviderName, const QVariant& Delta, int MaxErrors, QVariant& OwnerData,
                             int& ErrorCount);
    QVariant AS_GetRecords(const QString& ProviderName, int Count, int Options, const QString& CommandText,
                           QVariant& Params, QVariant& OwnerData, int& RecsOut);
    QVariant AS_DataRequest(const QString& ProviderName, const QVariant& Data);
    QVariant AS_GetProviderNames();
    QVariant AS_GetParams(const QString& ProviderName, QVariant& OwnerData);
    QVariant AS_RowRequest(const QString& ProviderName, const QVariant& Row, int RequestType, QVariant& OwnerData);
    void AS_Execute(const QString& ProviderName, const QString& CommandText, QVariant& Params, QVariant& OwnerData);

    // The texts of the last call, for the callers' logs.
    const soap::SoapClient& client() const { return *client_; }

protected:
    soap::SoapClient& cliente() { return *client_; }

private:
    std::unique_ptr<soap::SoapClient> client_;
};
