#pragma once
#include "platform/soap/SoapTypes.h"

#include <QString>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// The SOAP runtime's interface side: a service interface as declared (its operations with
// their parameters and result) and what its registrations add to it (namespace, encoding,
// SOAP action pattern, document style, element names of results and parameters).
namespace soap {

// Invoke options of an interface.
enum InvokeOption : unsigned {
    ioDocument = 0x1,  // document style, literal use; without it RPC style, SOAP encoding
};

// Flags of a method's result or of a parameter.
namespace ParamFlag {
enum : unsigned {
    Optional = 0x1,
    Nillable = 0x2,
    Secret = 0x4,  // its value is masked in the texts for logs
    Var = 0x8,     // RPC: sent, and its value in the reply comes back to the caller
    Out = 0x10,    // RPC: not sent; its value in the reply comes back to the caller
    Unqualified = 0x20,  // document style: its element carries no namespace
};
}

// How an interface's calls travel: SOAP envelopes, or the operation's parameters as text in
// the query string (GET) or in a form body (POST) of "<address>/<operation>", answered by
// the bare result element.
enum class Binding { Soap, HttpGet, HttpPost };

struct ParamInfo {
    QString name;      // element name on the wire
    TypeRef type;
    unsigned flags = 0;
    QString ns = {};        // namespace of the parameter's content, when registered
    QString itemName = {};  // element name of the items when the parameter is an array
};

struct OperationInfo {
    QString name;
    std::vector<ParamInfo> params;  // in declaration order, all input values
    std::optional<TypeRef> result;
    QString returnName = {};  // element name of the result; "return" until registered
    unsigned resultFlags = 0;
    QString resultNs = {};  // namespace of the result's content, when registered
};

struct InterfaceInfo {
    QString name;
    QString ns;        // namespace of the request and response elements
    QString encoding;  // "utf-8" when none was given; "ISO-8859-1" writes the envelope in it
    QString soapActionPattern;  // may hold "%operationName%"; empty: no SOAPAction value
    unsigned options = 0;
    std::vector<OperationInfo> operations;
    Binding binding = Binding::Soap;

    bool isDocument() const { return options & ioDocument; }
    // Throws SoapError when the interface has no such operation.
    const OperationInfo& operation(const QString& name) const;
    // The SOAPAction value of an operation: the pattern with the operation's name in
    // place of "%operationName%".
    QString soapAction(const QString& operationName) const;
};

// Registrations are kept for the life of the process; descriptions handed out stay valid.
class InvokableRegistry {
public:
    static InvokableRegistry& instance();

    // The interface as declared: its name and its operations. A second registration of
    // the same name is ignored.
    void registerInterface(InterfaceInfo declared, const QString& ns, const QString& encoding);
    void registerDefaultSOAPAction(const QString& interfaceName, const QString& pattern);
    // Adds the options to the interface's.
    void registerInvokeOptions(const QString& interfaceName, unsigned options);
    // `attributes`: "[ReturnName="..."]".
    void registerMethodInfo(const QString& interfaceName, const QString& operation,
                            const QString& attributes, unsigned flags);
    // `attributes`: "[Namespace="...", ArrayItemName="..."]", either or both, or empty.
    // Named by the operation's return name, it registers the result's namespace and flags.
    void registerParamInfo(const QString& interfaceName, const QString& operation, const QString& param,
                           const QString& attributes, unsigned flags);

    // nullptr when the interface is not registered.
    const InterfaceInfo* find(const QString& interfaceName) const;
    // Throws SoapError when the interface is not registered.
    const InterfaceInfo& interfaceInfo(const QString& interfaceName) const;

private:
    InterfaceInfo& registered(const QString& interfaceName);
    OperationInfo& registeredOperation(const QString& interfaceName, const QString& operation);

    mutable std::mutex mutex_;
    std::deque<InterfaceInfo> interfaces_;
};

}  // namespace soap
