#pragma once
#include <QString>
#include <stdexcept>

namespace soap {

// A call that could not be made or whose reply could not be read; the message is for
// the user, in Portuguese.
class SoapError : public std::runtime_error {
public:
    explicit SoapError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

// The service answered with a SOAP fault.
class SoapFault : public SoapError {
public:
    SoapFault(const QString& faultCode, const QString& faultString, const QString& detail)
        : SoapError(faultString.isEmpty() ? faultCode : faultString),
          faultCode_(faultCode), faultString_(faultString), detail_(detail) {}
    QString faultCode() const { return faultCode_; }
    QString faultString() const { return faultString_; }
    QString detail() const { return detail_; }  // the detail element's text

private:
    QString faultCode_;
    QString faultString_;
    QString detail_;
};

}  // namespace soap
