#pragma once
#include "platform/soap/SoapInterfaces.h"
#include "platform/soap/SoapTypes.h"

#include <QByteArray>

#include <memory>
#include <vector>

// SOAP 1.1 envelopes of a call, written and read from the registered descriptions alone.
//
// RPC style (SOAP encoding): the body holds the operation element in the interface's
// namespace; parameters are unqualified elements carrying xsi:type; objects are written
// with their properties as unqualified children, arrays as SOAP-ENC:Array with "item"
// elements. The result is the first child of the response element.
//
// Document style (literal): the operation element and its parameters lie in the
// interface's namespace; the content of a parameter lies in the namespace registered for
// it, else in its type's; an object's properties are qualified with the namespace of the
// class they belong to (unless marked unqualified); array items bear the item name
// registered for the property or parameter. The result is the response element's child
// named by the operation's return name.
//
// Replies are read without any DTD: a reply that carries one is refused.
//
// An interface registered with the encoding "ISO-8859-1" gets its envelopes in it: declared
// so, every character beyond it written as a character reference.
//
// A field of XsKind::Xml marked as a reference stands as its XML element itself: written as
// the element text it holds (checked to be one well-formed element without DTD), read back as
// the text of that element with the namespace declarations it relies on.
namespace soap {

// One object as a document element in the namespace given, its fields qualified as in a
// document-style message: the form a contract takes inside a message.
QByteArray writeElement(const QString& ns, const QString& name, const Remotable& obj);
// The object of the class that the document's root element holds; throws SoapError
// when the document or a value in it does not fit the class.
std::unique_ptr<Remotable> readElement(const QByteArray& xml, const ClassInfo& info);

QByteArray writeRequest(const InterfaceInfo& intf, const OperationInfo& op, const std::vector<Value>& args);

// The operation's result (a null value for an operation without one). Throws SoapFault
// when the reply is a fault, SoapError when it is not a readable SOAP envelope. `outputs`,
// when given, receives at the index of each var and out parameter its value in the reply.
Value readResponse(const InterfaceInfo& intf, const OperationInfo& op, const QByteArray& xml,
                   std::vector<Value>* outputs = nullptr);

// Whether the interface's envelopes are written in ISO-8859-1.
bool isLatin1(const InterfaceInfo& intf);

// The operation's result from a reply that is the bare result element (the HTTP GET and
// POST bindings). Throws SoapError when it is not readable as the result's type.
Value readBareResult(const OperationInfo& op, const QByteArray& xml);

}  // namespace soap
