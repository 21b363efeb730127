#include "platform/soap/SoapClient.h"

#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"

namespace soap {

SoapClient::SoapClient(const InterfaceInfo& intf, const QString& url, net::HttpOptions options)
    : intf_(intf), url_(url), http_(options) {}

Value SoapClient::invoke(const QString& operation, const std::vector<Value>& args) {
    const OperationInfo& op = intf_.operation(operation);
    net::HttpRequest request;
    request.method = "POST";
    request.url = url_;
    // The envelope is always written in UTF-8, whatever encoding the interface registered.
    request.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                       {"SOAPAction", '"' + intf_.soapAction(operation).toUtf8() + '"'}};
    request.body = writeRequest(intf_, op, args);
    lastRequest_ = net::HttpClient::describe(request);
    lastReply_.clear();
    const net::HttpReply reply = http_.send(request);
    lastReply_ = net::HttpClient::describe(reply);
    // A fault comes with status 500; any other status than these is no SOAP answer.
    if (reply.status != 200 && reply.status != 500)
        throw SoapError(QStringLiteral("O serviço SOAP respondeu HTTP %1 %2")
                            .arg(reply.status)
                            .arg(QString::fromLatin1(reply.reason)));
    return readResponse(intf_, op, reply.body);
}

}  // namespace soap
