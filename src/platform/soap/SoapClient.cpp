/*
 * Builds one HTTP request per call from an operation's description, sends it and reads the reply
 * back as a Value. invoke() builds the request first, then drops the state of the call before,
 * stores the request for the logs and sends it; the reply goes to readResponse for SOAP and to
 * readBareResult for the plain HTTP bindings. The log texts are made only on demand from the
 * stored request and reply, and are kept until the next call.
 */
#include "platform/soap/SoapClient.h"

#include "platform/soap/SoapEnvelope.h"
#include "platform/soap/SoapError.h"

#include <QUrl>

#include <stdexcept>

namespace soap {

namespace {

const QString kMask = QStringLiteral("****");

bool hasSecret(const OperationInfo& op) {
    for (const ParamInfo& p : op.params)
        if (p.flags & ParamFlag::Secret) return true;
    return false;
}

// The arguments with the values of secret parameters masked, for the texts of the logs.
std::vector<Value> masked(const OperationInfo& op, const std::vector<Value>& args) {
    std::vector<Value> copy = args;
    for (size_t i = 0; i < op.params.size() && i < copy.size(); ++i)
        if (op.params[i].flags & ParamFlag::Secret) copy[i] = Value(kMask);
    return copy;
}

// The parameters of an HTTP GET or POST call, every one as text.
net::QueryItems textItems(const OperationInfo& op, const std::vector<Value>& args) {
    net::QueryItems items;
    for (size_t i = 0; i < op.params.size(); ++i) {
        // Missing trailing arguments count as null; the reference keeps the temporary alive to the
        // end of the pass.
        const Value& v = i < args.size() ? args[i] : Value();
        if (v.kind() != Value::Kind::Simple && !v.isNull())
            throw std::invalid_argument("HTTP parameter " + op.params[i].name.toStdString() + " is not a text");
        items.append({op.params[i].name, v.simple().toString()});
    }
    return items;
}

QByteArray formBody(const net::QueryItems& items) {
    QByteArray body;
    for (const auto& [name, value] : items) {
        if (!body.isEmpty()) body += '&';
        // Names and values are encoded but the separators are not, so a value x&y for a goes out
        // as a=x%26y and cannot end its own pair.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

}  // namespace

// Only a reference to the interface is kept: it must outlive the client.
SoapClient::SoapClient(const InterfaceInfo& intf, const QString& url, net::HttpOptions options)
    : intf_(intf), url_(url), http_(options) {}

net::HttpRequest SoapClient::request(const OperationInfo& op, const std::vector<Value>& args) const {
    net::HttpRequest request;
    request.method = "POST";
    if (intf_.binding == Binding::Soap) {
        request.url = url_;
        // The charset named here and the encoding writeRequest produces both follow isLatin1, so
        // they agree.
        request.headers = {{"Content-Type", isLatin1(intf_) ? "text/xml; charset=ISO-8859-1" : "text/xml; charset=utf-8"},
                           {"SOAPAction", '"' + intf_.soapAction(op.name).toUtf8() + '"'}};
        request.body = writeRequest(intf_, op, args);
        return request;
    }
    request.url = url_ + u'/' + op.name;
    if (intf_.binding == Binding::HttpGet) {
        request.method = "GET";
        request.query = textItems(op, args);
    } else {
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        request.body = formBody(textItems(op, args));
    }
    return request;
}

Value SoapClient::invoke(const QString& operation, const std::vector<Value>& args, std::vector<Value>* outputs) {
    const OperationInfo& op = intf_.operation(operation);
    // Built before the old state is dropped: arguments that cannot be written throw here and leave
    // the last call's texts as they were.
    net::HttpRequest sent = request(op, args);
    lastRequest_.clear();
    lastReply_.clear();
    lastReceived_.reset();
    // Stored before sending, so that a failed send still leaves the request for the logs, with no
    // reply. A second, masked request is built only for operations that have a secret parameter.
    lastSent_ = hasSecret(op) ? request(op, masked(op, args)) : sent;
    lastReceived_ = http_.send(sent);
    const net::HttpReply& reply = *lastReceived_;
    // A SOAP fault comes with status 500; any other status than these is no answer.
    const bool soap = intf_.binding == Binding::Soap;
    if (reply.status != 200 && !(soap && reply.status == 500))
        throw SoapError(QStringLiteral("O serviço SOAP respondeu HTTP %1 %2")
                            .arg(reply.status)
                            .arg(QString::fromLatin1(reply.reason)));
    return soap ? readResponse(intf_, op, reply.body, outputs) : readBareResult(op, reply.body);
}

QString SoapClient::lastRequest() const {
    if (lastRequest_.isEmpty() && lastSent_) lastRequest_ = net::HttpClient::describe(*lastSent_);
    return lastRequest_;
}

QString SoapClient::lastReply() const {
    if (lastReply_.isEmpty() && lastReceived_) lastReply_ = net::HttpClient::describe(*lastReceived_);
    return lastReply_;
}

}  // namespace soap
