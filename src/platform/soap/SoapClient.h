#pragma once
#include "platform/net/HttpClient.h"
#include "platform/soap/SoapInterfaces.h"
#include "platform/soap/SoapTypes.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace soap {

// Calls the operations of a registered interface at one endpoint, SOAP over HTTP(S)
// through HttpClient: one POST per call, with the interface's SOAPAction. A fault comes
// back as SoapFault, an unreadable reply or an unexpected HTTP status as SoapError, and a
// call that got no reply at all as net::HttpError.
class SoapClient {
public:
    SoapClient(const InterfaceInfo& intf, const QString& url, net::HttpOptions options = {});

    Value invoke(const QString& operation, const std::vector<Value>& args);

    // The texts of the last call, for the callers' logs.
    QString lastRequest() const { return lastRequest_; }
    QString lastReply() const { return lastReply_; }

private:
    const InterfaceInfo& intf_;
    QString url_;
    net::HttpClient http_;
    QString lastRequest_;
    QString lastReply_;
};

}  // namespace soap
