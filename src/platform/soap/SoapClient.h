#pragma once
#include "platform/net/HttpClient.h"
#include "platform/soap/SoapInterfaces.h"
#include "platform/soap/SoapTypes.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace soap {

// Calls the operations of a registered interface at one endpoint through HttpClient, one
// request per call: a SOAP envelope posted with the interface's SOAPAction, or for the HTTP
// GET and POST bindings the parameters as text to "<address>/<operation>". A fault comes
// back as SoapFault, an unreadable reply or an unexpected HTTP status as SoapError, and a
// call that got no reply at all as net::HttpError. The texts for logs carry the values of
// secret parameters masked.
class SoapClient {
public:
    SoapClient(const InterfaceInfo& intf, const QString& url, net::HttpOptions options = {});

    // `outputs`, when given, receives the reply values of the var and out parameters, at
    // their parameters' indexes.
    Value invoke(const QString& operation, const std::vector<Value>& args, std::vector<Value>* outputs = nullptr);

    // The texts of the last call, for the callers' logs; written when first asked for.
    QString lastRequest() const;
    QString lastReply() const;

private:
    net::HttpRequest request(const OperationInfo& op, const std::vector<Value>& args) const;

    const InterfaceInfo& intf_;
    QString url_;
    net::HttpClient http_;
    // The last call's request (its secret values masked) and reply, described on demand.
    std::optional<net::HttpRequest> lastSent_;
    std::optional<net::HttpReply> lastReceived_;
    mutable QString lastRequest_;
    mutable QString lastReply_;
};

}  // namespace soap
