#include "platform/soap/SoapEnvelope.h"

#include "platform/core/Decimal.h"
#include "platform/soap/SoapError.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <map>
#include <stdexcept>

namespace soap {

namespace {

const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

QString xsdName(XsKind kind) {
    switch (kind) {
    case XsKind::String: return QStringLiteral("string");
    case XsKind::Int: return QStringLiteral("int");
    case XsKind::Long: return QStringLiteral("long");
    case XsKind::Short: return QStringLiteral("short");
    case XsKind::UnsignedByte: return QStringLiteral("unsignedByte");
    case XsKind::Boolean: return QStringLiteral("boolean");
    case XsKind::Double: return QStringLiteral("double");
    case XsKind::Decimal: return QStringLiteral("decimal");
    case XsKind::DateTime: return QStringLiteral("dateTime");
    case XsKind::Base64: return QStringLiteral("base64Binary");
    default: return QStringLiteral("anyType");
    }
}

bool isSimple(XsKind kind) { return kind != XsKind::Class && kind != XsKind::Array; }

// Whether a missing value of the type is sent as nil: objects, arrays, dates and
// decimals are held by reference and may be absent; plain values are then sent empty
// (their default: empty text, zero, false).
bool nilWhenMissing(XsKind kind) {
    return !isSimple(kind) || kind == XsKind::DateTime || kind == XsKind::Decimal;
}

QVariant defaultOf(XsKind kind) {
    switch (kind) {
    case XsKind::Int:
    case XsKind::Long:
    case XsKind::Short:
    case XsKind::UnsignedByte:
    case XsKind::Double: return 0;
    case XsKind::Boolean: return false;
    default: return QString();
    }
}

QString doubleText(double d) {
    if (std::isnan(d)) return QStringLiteral("NaN");
    if (std::isinf(d)) return d > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return QString::number(d, 'g', 17);
}

// A simple value in the XML Schema lexical form of its type.
QString lexical(const TypeRef& type, const QVariant& v) {
    switch (type.kind) {
    case XsKind::Boolean: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case XsKind::Double: return doubleText(v.toDouble());
    case XsKind::Decimal:
        return v.canConvert<Decimal>() && v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>().toString()
                                                                                 : v.toString();
    case XsKind::DateTime:
        return v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODateWithMs) : v.toString();
    case XsKind::Base64: return QString::fromLatin1(v.toByteArray().toBase64());
    case XsKind::Enum:
        if (v.typeId() == QMetaType::Int) {
            const QStringList& values = TypeRegistry::instance().enumInfo(type.id).values;
            const int i = v.toInt();
            return i >= 0 && i < values.size() ? values[i] : QString();
        }
        return v.toString();
    default: return v.toString();
    }
}

QVariant fromLexical(XsKind kind, const QString& text) {
    switch (kind) {
    case XsKind::Int:
    case XsKind::Short:
    case XsKind::UnsignedByte: return text.trimmed().toInt();
    case XsKind::Long: return text.trimmed().toLongLong();
    case XsKind::Boolean: return text.trimmed() == QLatin1String("true") || text.trimmed() == QLatin1String("1");
    case XsKind::Double: return text.trimmed().toDouble();
    case XsKind::Decimal: return QVariant::fromValue(Decimal::parse(text.trimmed()));
    case XsKind::DateTime: return QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    case XsKind::Base64: return QByteArray::fromBase64(text.toLatin1());
    default: return text;
    }
}

// ---------------------------------------------------------------- writing

class RequestWriter {
public:
    RequestWriter(const InterfaceInfo& intf, QByteArray* out) : intf_(intf), w_(out) {}

    void write(const OperationInfo& op, const std::vector<Value>& args) {
        collectNamespaces(op);
        w_.writeStartDocument();
        w_.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
        w_.writeNamespace(kXsd, QStringLiteral("xsd"));
        w_.writeNamespace(kXsi, QStringLiteral("xsi"));
        if (!intf_.isDocument()) w_.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
        w_.writeStartElement(kEnv, QStringLiteral("Envelope"));
        for (const auto& [ns, prefix] : prefixes_) w_.writeNamespace(ns, prefix);
        w_.writeStartElement(kEnv, QStringLiteral("Body"));
        if (!intf_.isDocument()) w_.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);
        w_.writeStartElement(intf_.ns, op.name);
        for (size_t i = 0; i < op.params.size(); ++i) {
            const ParamInfo& p = op.params[i];
            const Value& v = i < args.size() ? args[i] : nullValue_;
            if (intf_.isDocument())
                writeLiteral(intf_.ns, p.name, p.type, v, p.ns, p.itemName);
            else
                writeEncoded(p.name, p.type, v);
        }
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndDocument();
    }

private:
    void addNamespace(const QString& ns) {
        if (ns.isEmpty() || prefixes_.count(ns)) return;
        prefixes_[ns] = QStringLiteral("NS%1").arg(prefixes_.size() + 1);
    }

    void collectType(const TypeRef& type, QSet<QString>& seen) {
        if (isSimple(type.kind) && type.kind != XsKind::Enum) return;
        if (seen.contains(type.id)) return;
        seen.insert(type.id);
        const TypeRegistry& reg = TypeRegistry::instance();
        if (type.kind == XsKind::Class) {
            const ClassInfo& c = reg.classInfo(type.id);
            addNamespace(c.ns);
            for (const PropInfo& p : c.props) collectType(p.type, seen);
        } else if (type.kind == XsKind::Array) {
            const ArrayInfo& a = reg.arrayInfo(type.id);
            addNamespace(a.ns);
            collectType(a.item, seen);
        } else {
            addNamespace(reg.enumInfo(type.id).ns);
        }
    }

    void collectNamespaces(const OperationInfo& op) {
        addNamespace(intf_.ns);
        QSet<QString> seen;
        for (const ParamInfo& p : op.params) {
            addNamespace(p.ns);
            collectType(p.type, seen);
        }
    }

    QString qualified(const QString& ns, const QString& name) const {
        const auto it = prefixes_.find(ns);
        return it == prefixes_.end() ? name : it->second + u':' + name;
    }

    QString typeName(const TypeRef& type) const {
        const TypeRegistry& reg = TypeRegistry::instance();
        switch (type.kind) {
        case XsKind::Class: {
            const ClassInfo& c = reg.classInfo(type.id);
            return qualified(c.ns, c.xmlName);
        }
        case XsKind::Array: return QStringLiteral("SOAP-ENC:Array");
        case XsKind::Enum: {
            const EnumInfo& e = reg.enumInfo(type.id);
            return qualified(e.ns, e.xmlName);
        }
        default: return QStringLiteral("xsd:") + xsdName(type.kind);
        }
    }

    // A value that is not of its declared kind is the caller's mistake, not the wire's.
    static void checkKind(const TypeRef& type, const Value& v) {
        const bool ok = type.kind == XsKind::Class   ? v.kind() == Value::Kind::Object
                      : type.kind == XsKind::Array ? v.kind() == Value::Kind::Array
                                                   : v.kind() == Value::Kind::Simple;
        if (!ok) throw std::invalid_argument("SOAP value of the wrong kind for " + type.id.toStdString());
    }

    void writeNil() { w_.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true")); }

    void writeEncoded(const QString& name, const TypeRef& type, const Value& v) {
        w_.writeStartElement(name);
        if (v.isNull() && nilWhenMissing(type.kind)) {
            writeNil();
            w_.writeEndElement();
            return;
        }
        if (!v.isNull()) checkKind(type, v);
        if (type.kind == XsKind::Class) {
            w_.writeAttribute(kXsi, QStringLiteral("type"), typeName(type));
            const Remotable& obj = *v.object();
            for (size_t i = 0; i < obj.info().props.size(); ++i) {
                if (!obj.stored(static_cast<int>(i))) continue;
                const PropInfo& p = obj.info().props[i];
                writeEncoded(p.name, p.type, obj.valueAt(static_cast<int>(i)));
            }
        } else if (type.kind == XsKind::Array) {
            const TypeRef item = TypeRegistry::instance().arrayInfo(type.id).item;
            w_.writeAttribute(kXsi, QStringLiteral("type"), typeName(type));
            w_.writeAttribute(kEnc, QStringLiteral("arrayType"),
                              QStringLiteral("%1[%2]").arg(typeName(item)).arg(v.items().size()));
            for (const Value& it : v.items()) writeEncoded(QStringLiteral("item"), item, it);
        } else {
            w_.writeAttribute(kXsi, QStringLiteral("type"), typeName(type));
            w_.writeCharacters(lexical(type, v.isNull() ? defaultOf(type.kind) : v.simple()));
        }
        w_.writeEndElement();
    }

    void startElement(const QString& ns, const QString& name) {
        if (ns.isEmpty())
            w_.writeStartElement(name);
        else
            w_.writeStartElement(ns, name);
    }

    // `contentNs` and `itemName` override the type's own namespace and item name.
    void writeLiteral(const QString& ns, const QString& name, const TypeRef& type, const Value& v,
                      const QString& contentNs, const QString& itemName) {
        const TypeRegistry& reg = TypeRegistry::instance();
        startElement(ns, name);
        if (v.isNull() && nilWhenMissing(type.kind)) {
            writeNil();
            w_.writeEndElement();
            return;
        }
        if (!v.isNull()) checkKind(type, v);
        if (type.kind == XsKind::Class) {
            writeMembers(*v.object(), contentNs.isEmpty() ? v.object()->info().ns : contentNs);
        } else if (type.kind == XsKind::Array) {
            const ArrayInfo& a = reg.arrayInfo(type.id);
            writeItems(a, v, contentNs.isEmpty() ? a.ns : contentNs, itemName);
        } else {
            w_.writeCharacters(lexical(type, v.isNull() ? defaultOf(type.kind) : v.simple()));
        }
        w_.writeEndElement();
    }

    QString defaultItemName(const ArrayInfo& a) const {
        if (a.item.kind == XsKind::Class) return TypeRegistry::instance().classInfo(a.item.id).xmlName;
        if (a.item.kind == XsKind::Enum) return TypeRegistry::instance().enumInfo(a.item.id).xmlName;
        return xsdName(a.item.kind);
    }

    void writeItems(const ArrayInfo& a, const Value& v, const QString& ns, const QString& itemName) {
        const QString name = itemName.isEmpty() ? defaultItemName(a) : itemName;
        for (const Value& item : v.items()) writeLiteral(ns, name, a.item, item, {}, {});
    }

    void writeMembers(const Remotable& obj, const QString& ns) {
        const auto& props = obj.info().props;
        for (size_t i = 0; i < props.size(); ++i) {  // attributes before any child
            const PropInfo& p = props[i];
            if ((p.marks & Mark::Attr) && obj.stored(static_cast<int>(i)) && !obj.valueAt(static_cast<int>(i)).isNull())
                w_.writeAttribute(p.name, lexical(p.type, obj.valueAt(static_cast<int>(i)).simple()));
        }
        for (size_t i = 0; i < props.size(); ++i) {
            const PropInfo& p = props[i];
            const Value& v = obj.valueAt(static_cast<int>(i));
            if (!obj.stored(static_cast<int>(i)) || (p.marks & Mark::Attr)) continue;
            if (p.marks & Mark::Text) {
                if (!v.isNull()) w_.writeCharacters(lexical(p.type, v.simple()));
                continue;
            }
            const QString elementNs = (p.marks & Mark::Unqualified) ? QString() : ns;
            if ((p.marks & Mark::Unbounded) && p.type.kind == XsKind::Array) {
                const ArrayInfo& a = TypeRegistry::instance().arrayInfo(p.type.id);
                for (const Value& item : v.items()) writeLiteral(elementNs, p.name, a.item, item, {}, {});
                continue;
            }
            writeLiteral(elementNs, p.name, p.type, v, {}, p.itemName);
        }
    }

    const InterfaceInfo& intf_;
    QXmlStreamWriter w_;
    std::map<QString, QString> prefixes_;
    Value nullValue_;
};

// ---------------------------------------------------------------- reading

struct Node {
    QString ns;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Node> children;

    const Node* child(const QString& childNs, const QString& childName) const {
        for (const Node& c : children)
            if (c.name == childName && (childNs.isNull() || c.ns == childNs)) return &c;
        return nullptr;
    }
    QString attribute(const QString& attrNs, const QString& attrName) const {
        return attributes.value(attrNs, attrName).toString();
    }
};

[[noreturn]] void respostaInvalida(const QString& why) {
    throw SoapError(QStringLiteral("Resposta SOAP inválida: %1").arg(why));
}

void readChildren(QXmlStreamReader& r, Node& node) {
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node c{r.namespaceUri().toString(), r.name().toString(), r.attributes(), {}, {}};
            readChildren(r, c);
            node.children.push_back(std::move(c));
            break;
        }
        case QXmlStreamReader::Characters: node.text += r.text(); break;
        case QXmlStreamReader::EndElement: return;
        case QXmlStreamReader::DTD: respostaInvalida(QStringLiteral("DTD não é aceita"));
        case QXmlStreamReader::EntityReference: respostaInvalida(QStringLiteral("entidade não declarada"));
        default: break;
        }
    }
}

Node parse(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    Node document;
    readChildren(r, document);
    if (r.hasError()) respostaInvalida(r.errorString());
    if (document.children.size() != 1) respostaInvalida(QStringLiteral("sem elemento raiz"));
    Node root = std::move(document.children.front());
    if (root.ns != kEnv || root.name != QLatin1String("Envelope")) respostaInvalida(QStringLiteral("não é um envelope SOAP"));
    return root;
}

QString allText(const Node& node) {
    QString text = node.text;
    for (const Node& c : node.children) text += allText(c);
    return text.trimmed();
}

void throwIfFault(const Node& body) {
    const Node* fault = body.child(kEnv, QStringLiteral("Fault"));
    if (!fault) return;
    auto texto = [fault](const char* name) {
        const Node* n = fault->child(QString(), QString::fromLatin1(name));
        return n ? allText(*n) : QString();
    };
    throw SoapFault(texto("faultcode"), texto("faultstring"), texto("detail"));
}

class ResponseReader {
public:
    explicit ResponseReader(const Node& body) { indexIds(body); }

    Value read(const Node& node, const TypeRef& type) {
        const Node& target = resolve(node);
        const QString nil = target.attribute(kXsi, QStringLiteral("nil"));
        if (nil == QLatin1String("true") || nil == QLatin1String("1")) return {};
        if (type.kind == XsKind::Class) return Value(readObject(target, type.id));
        if (type.kind == XsKind::Array) {
            const TypeRef item = TypeRegistry::instance().arrayInfo(type.id).item;
            std::vector<Value> items;
            for (const Node& c : target.children) items.push_back(read(c, item));
            return Value::array(std::move(items));
        }
        return Value(fromLexical(type.kind, target.text));
    }

private:
    // Multi-reference values of SOAP encoding: href="#id" points at an element with that id.
    void indexIds(const Node& node) {
        const QString id = node.attribute(QString(), QStringLiteral("id"));
        if (!id.isEmpty()) ids_.insert(id, &node);
        for (const Node& c : node.children) indexIds(c);
    }

    const Node& resolve(const Node& node) const {
        const QString href = node.attribute(QString(), QStringLiteral("href"));
        if (!href.startsWith(u'#')) return node;
        const Node* target = ids_.value(href.mid(1));
        if (!target) respostaInvalida(QStringLiteral("referência %1 sem destino").arg(href));
        return *target;
    }

    std::unique_ptr<Remotable> readObject(const Node& node, const QString& classId) {
        auto obj = Remotable::create(classId);
        const auto& props = obj->info().props;
        std::map<int, std::vector<Value>> repeated;
        for (size_t i = 0; i < props.size(); ++i) {
            const PropInfo& p = props[i];
            if ((p.marks & Mark::Attr) && node.attributes.hasAttribute(p.name))
                obj->set(p.name, Value(fromLexical(p.type.kind, node.attribute(QString(), p.name))));
            else if (p.marks & Mark::Text)
                obj->set(p.name, Value(fromLexical(p.type.kind, node.text)));
        }
        for (const Node& c : node.children) {
            const int i = obj->info().indexOf(c.name);
            if (i < 0) continue;
            const PropInfo& p = props[static_cast<size_t>(i)];
            if ((p.marks & Mark::Unbounded) && p.type.kind == XsKind::Array)
                repeated[i].push_back(read(c, TypeRegistry::instance().arrayInfo(p.type.id).item));
            else
                obj->set(p.name, read(c, p.type));
        }
        for (auto& [i, items] : repeated) obj->set(props[static_cast<size_t>(i)].name, Value::array(std::move(items)));
        return obj;
    }

    QHash<QString, const Node*> ids_;
};

const Node& bodyOf(const Node& envelope) {
    const Node* body = envelope.child(kEnv, QStringLiteral("Body"));
    if (!body) respostaInvalida(QStringLiteral("sem Body"));
    return *body;
}

}  // namespace

QByteArray writeRequest(const InterfaceInfo& intf, const OperationInfo& op, const std::vector<Value>& args) {
    QByteArray out;
    RequestWriter(intf, &out).write(op, args);
    return out;
}

Value readResponse(const InterfaceInfo& intf, const OperationInfo& op, const QByteArray& xml) {
    const Node envelope = parse(xml);
    const Node& body = bodyOf(envelope);
    throwIfFault(body);
    if (body.children.empty()) respostaInvalida(QStringLiteral("Body vazio"));
    const Node& response = body.children.front();
    if (!op.result) return {};
    const Node* result = nullptr;
    if (intf.isDocument())
        result = response.child(QString(), op.returnName);
    else if (!response.children.empty())
        result = &response.children.front();
    if (!result) return {};
    return ResponseReader(body).read(*result, *op.result);
}

}  // namespace soap
