/*
 * Builds up the description of each service interface in steps and hands it out by name.
 * registerInterface has to come first; the other registrations then change that stored entry in
 * place, and throw std::invalid_argument when the interface, operation or parameter they name is
 * absent. Lookups for making calls report a missing name as SoapError instead. One mutex guards
 * the list, but a description handed out is read without it, so registrations belong before the
 * first call.
 */
#include "platform/soap/SoapInterfaces.h"

#include "platform/soap/SoapError.h"

#include <stdexcept>

namespace soap {

const OperationInfo& InterfaceInfo::operation(const QString& operationName) const {
    for (const OperationInfo& op : operations)
        if (op.name == operationName) return op;
    throw SoapError(QStringLiteral("A interface %1 não tem a operação %2").arg(name, operationName));
}

QString InterfaceInfo::soapAction(const QString& operationName) const {
    // Copied because replace() edits in place. A pattern "urn:x#%operationName%" with "Get" gives
    // "urn:x#Get"; a pattern without the placeholder comes back unchanged.
    QString action = soapActionPattern;
    return action.replace(QStringLiteral("%operationName%"), operationName);
}

InvokableRegistry& InvokableRegistry::instance() {
    static InvokableRegistry registry;
    return registry;
}

void InvokableRegistry::registerInterface(InterfaceInfo declared, const QString& ns, const QString& encoding) {
    std::lock_guard lock(mutex_);
    // A repeated name leaves the first entry whole: the new namespace, encoding and operations are
    // all dropped.
    for (const InterfaceInfo& info : interfaces_)
        if (info.name == declared.name) return;
    declared.ns = ns;
    declared.encoding = encoding.isEmpty() ? QStringLiteral("utf-8") : encoding;
    // Filled in now so that registerParamInfo can recognise the result by name even when no
    // ReturnName is ever registered.
    for (OperationInfo& op : declared.operations)
        if (op.returnName.isEmpty()) op.returnName = QStringLiteral("return");
    interfaces_.push_back(std::move(declared));
}

// Expects the caller to hold mutex_. It must not lock by itself, since std::mutex is not
// recursive.
InterfaceInfo& InvokableRegistry::registered(const QString& interfaceName) {
    for (InterfaceInfo& info : interfaces_)
        if (info.name == interfaceName) return info;
    throw std::invalid_argument("interface not registered: " + interfaceName.toStdString());
}

OperationInfo& InvokableRegistry::registeredOperation(const QString& interfaceName, const QString& operation) {
    for (OperationInfo& op : registered(interfaceName).operations)
        if (op.name == operation) return op;
    throw std::invalid_argument("no operation " + operation.toStdString() + " in " + interfaceName.toStdString());
}

void InvokableRegistry::registerDefaultSOAPAction(const QString& interfaceName, const QString& pattern) {
    std::lock_guard lock(mutex_);
    registered(interfaceName).soapActionPattern = pattern;
}

void InvokableRegistry::registerInvokeOptions(const QString& interfaceName, unsigned options) {
    std::lock_guard lock(mutex_);
    registered(interfaceName).options |= options;
}

void InvokableRegistry::registerMethodInfo(const QString& interfaceName, const QString& operation,
                                           const QString& attributes, unsigned flags) {
    std::lock_guard lock(mutex_);
    OperationInfo& op = registeredOperation(interfaceName, operation);
    const QString returnName = parseAttributes(attributes).value(QStringLiteral("ReturnName"));
    // Without a ReturnName attribute the earlier name stays. The flags below are replaced, so this
    // call must precede a registerParamInfo that adds flags to the result.
    if (!returnName.isEmpty()) op.returnName = returnName;
    op.resultFlags = flags;
}

void InvokableRegistry::registerParamInfo(const QString& interfaceName, const QString& operation,
                                          const QString& param, const QString& attributes, unsigned flags) {
    std::lock_guard lock(mutex_);
    OperationInfo& op = registeredOperation(interfaceName, operation);
    const auto values = parseAttributes(attributes);
    // Compared with the current return name, so a custom ReturnName must be registered before
    // this. The result is tested first and wins over a parameter of the same name.
    if (param == op.returnName) {
        op.resultNs = values.value(QStringLiteral("Namespace"));
        op.resultFlags |= flags;
        return;
    }
    for (ParamInfo& p : op.params) {
        if (p.name != param) continue;
        // An attribute left out yields an empty string, so registering a parameter again clears
        // what the new text omits.
        p.ns = values.value(QStringLiteral("Namespace"));
        p.itemName = values.value(QStringLiteral("ArrayItemName"));
        p.flags = flags;
        return;
    }
    throw std::invalid_argument("no parameter " + param.toStdString() + " in " + operation.toStdString());
}

const InterfaceInfo* InvokableRegistry::find(const QString& interfaceName) const {
    std::lock_guard lock(mutex_);
    for (const InterfaceInfo& info : interfaces_)
        if (info.name == interfaceName) return &info;
    return nullptr;
}

const InterfaceInfo& InvokableRegistry::interfaceInfo(const QString& interfaceName) const {
    // No lock here, because find() takes it.
    if (const InterfaceInfo* info = find(interfaceName)) return *info;
    throw SoapError(QStringLiteral("Interface SOAP não registrada: %1").arg(interfaceName));
}

}  // namespace soap
