/*
 * Turns calls and objects into SOAP XML, and replies back into values. For writing, RequestWriter
 * walks the type descriptions together with the values and drives XmlOut, which gathers the
 * document in one buffer and encodes it at the end. Reading takes two stages: the XML becomes a
 * tree of Node, then ResponseReader walks that tree with the expected type and builds the values.
 * Prefix lists and class layouts are worked out once and kept in static caches, each behind its
 * own mutex. Unreadable replies end in SoapError, arguments of the wrong kind in
 * std::invalid_argument.
 */
#include "platform/soap/SoapEnvelope.h"

#include "platform/core/Decimal.h"
#include "platform/soap/SoapError.h"

#include <QDateTime>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>
#include <optional>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <stdexcept>

namespace soap {

namespace {

// The SOAP 1.1 envelope namespace; parse() compares it as exact text, so an envelope in another
// namespace is refused.
const QString kEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kNoNamespace;

// Used both ways: for the xsi:type written and, through simpleKindNamed, for the one read. Kinds
// without a simple schema type of their own fall to anyType.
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

// Whether a missing value of the type is sent as nil: objects, arrays, dates, decimals
// and anyType values are held by reference and may be absent; plain values are then sent empty
// (their default: empty text, zero, false).
bool nilWhenMissing(XsKind kind) {
    return !isSimple(kind) || kind == XsKind::DateTime || kind == XsKind::Decimal || kind == XsKind::AnyType;
}

// Needed for a null value only when nilWhenMissing says no. The empty text also serves
// enumerations and Base64, where lexical() turns it into empty content.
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
    // Seventeen significant digits bring every finite double back unchanged; 0.1 is written as
    // 0.10000000000000001.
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
    // An enumeration travels as its name. Held as an int it is the index into the values, so 1
    // gives the second name and an index outside the list gives empty text; held as anything else
    // it goes out as its own text.
    case XsKind::Enum:
        if (v.typeId() == QMetaType::Int) {
            const QStringList& values = enumOf(type).values;
            const int i = v.toInt();
            return i >= 0 && i < values.size() ? values[i] : QString();
        }
        return v.toString();
    default: return v.toString();
    }
}

[[noreturn]] void respostaInvalida(const QString& why) {
    throw SoapError(QStringLiteral("Resposta SOAP inválida: %1").arg(why));
}

[[noreturn]] void valorInvalido(const QString& element, XsKind kind, const QString& text) {
    respostaInvalida(QStringLiteral("o elemento %1 não traz um valor %2 válido: \"%3\"").arg(element, xsdName(kind), text));
}

// The simple value of an element or attribute; text that is not of the type, or a number
// beyond its type's range, is refused with the element's name.
QVariant fromLexical(const TypeRef& type, const QString& raw, const QString& element) {
    // Blanks around a number, date or enumeration name carry no meaning and are dropped, so 42
    // between two spaces reads as 42; in a string they are content and stay.
    const QString text = type.kind == XsKind::String ? raw : raw.trimmed();
    bool ok = true;
    QVariant v;
    switch (type.kind) {
    case XsKind::Int: v = text.toInt(&ok); break;
    case XsKind::Short: v = static_cast<int>(text.toShort(&ok)); break;
    case XsKind::UnsignedByte: {
        // Read wider than the type and then limited: 255 passes, 256 is refused, and a negative
        // number already fails in toUInt.
        const uint n = text.toUInt(&ok);
        ok = ok && n <= 255;
        v = static_cast<int>(n);
        break;
    }
    case XsKind::Long: v = text.toLongLong(&ok); break;
    case XsKind::Boolean:
        ok = text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("false") ||
             text == QLatin1String("0");
        v = text == QLatin1String("true") || text == QLatin1String("1");
        break;
    case XsKind::Double:
        if (text == QLatin1String("INF")) v = std::numeric_limits<double>::infinity();
        else if (text == QLatin1String("-INF")) v = -std::numeric_limits<double>::infinity();
        else if (text == QLatin1String("NaN")) v = std::numeric_limits<double>::quiet_NaN();
        else v = text.toDouble(&ok);
        break;
    case XsKind::Decimal:
        // A std::exception from parse becomes the same refusal as for the other types, with the
        // element's name.
        try {
            v = QVariant::fromValue(Decimal::parse(text));
        } catch (const std::exception&) {
            ok = false;
        }
        break;
    case XsKind::DateTime: {
        const QDateTime d = QDateTime::fromString(text, Qt::ISODateWithMs);
        ok = d.isValid();
        v = d;
        break;
    }
    case XsKind::Base64: v = QByteArray::fromBase64(text.toLatin1()); break;
    case XsKind::Enum: {
        // The inverse of lexical(): the name becomes its index in the values, held as an int.
        // indexOf gives -1 for an unknown name, which is refused; upper and lower case count as
        // different.
        const int i = static_cast<int>(enumOf(type).values.indexOf(text));
        ok = i >= 0;
        v = i;
        break;
    }
    default: v = text;
    }
    if (!ok) valorInvalido(element, type.kind, text);
    return v;
}

// The XML Schema type of a value held in an anyType field.
XsKind kindOfAny(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QString: return XsKind::String;
    case QMetaType::Int: return XsKind::Int;
    case QMetaType::LongLong: return XsKind::Long;
    case QMetaType::Bool: return XsKind::Boolean;
    case QMetaType::Double: return XsKind::Double;
    case QMetaType::QDateTime: return XsKind::DateTime;
    case QMetaType::QByteArray: return XsKind::Base64;
    default:
        // Decimal's type id is registered at run time and so cannot be a case label.
        if (v.typeId() == qMetaTypeId<Decimal>()) return XsKind::Decimal;
        throw std::invalid_argument(std::string("no XML Schema type for a value of type ") + v.typeName());
    }
}

// The simple type named by an xsi:type in the XML Schema namespace; String when none is.
std::optional<XsKind> simpleKindNamed(const QString& ns, const QString& name) {
    // A name from another namespace is no XML Schema type even when it reads int. Enumerations,
    // classes and arrays are not among the kinds tried, so the anyType that xsdName gives them
    // matches nothing.
    if (ns != kXsd) return std::nullopt;
    for (XsKind k : {XsKind::String, XsKind::Int, XsKind::Long, XsKind::Short, XsKind::UnsignedByte, XsKind::Boolean,
                     XsKind::Double, XsKind::Decimal, XsKind::DateTime, XsKind::Base64})
        if (xsdName(k) == name) return k;
    return std::nullopt;
}

// ---------------------------------------------------------------- writing

// One well-formed element, without XML declaration or DTD, with the namespace declarations
// it uses; SoapError naming the field when the text is anything else.
QString elementText(const QString& xml, const QString& field) {
    QXmlStreamReader r(xml);
    QString out;
    QXmlStreamWriter w(&out);
    int depth = 0, roots = 0;
    // Copies token by token, so the parser checks the text on the way. After a syntax error
    // atEnd() turns true, the loop ends and hasError() below reports it.
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            throw SoapError(QStringLiteral("O campo %1 não é um elemento XML aceito: DTD ou entidade").arg(field));
        // The XML declaration is dropped because the result is placed inside another document,
        // where it would be malformed.
        if (token == QXmlStreamReader::StartDocument || token == QXmlStreamReader::EndDocument ||
            token == QXmlStreamReader::Invalid)
            continue;
        // The depth before the step tells a root from a nested element: for an element a holding
        // an empty b, depth goes 1, 2, 1, 0 and roots stays 1.
        if (token == QXmlStreamReader::StartElement && depth++ == 0) ++roots;
        if (token == QXmlStreamReader::EndElement) --depth;
        if (depth == 0 && token == QXmlStreamReader::Characters) continue;  // nothing but blanks, or an error
        w.writeCurrentToken(r);
    }
    if (r.hasError() || roots != 1)
        throw SoapError(QStringLiteral("O campo %1 não traz um elemento XML: %2")
                            .arg(field, r.hasError() ? r.errorString() : QStringLiteral("um único elemento esperado")));
    return out;
}

// The namespaces of the classes and arrays a value of the type reaches, in the order first
// met; `enumerations`: theirs too.
void collectReached(const TypeRef& type, std::set<const void*>& seen, std::vector<QString>& out, bool enumerations) {
    auto add = [&out](const QString& ns) {
        if (!ns.isEmpty() && std::find(out.begin(), out.end(), ns) == out.end()) out.push_back(ns);
    };
    if (type.kind == XsKind::Class) {
        const ClassInfo& c = classOf(type);
        // A type already visited ends the walk here, so classes that contain themselves, directly
        // or through arrays, do not recurse for ever.
        if (!seen.insert(&c).second) return;
        add(c.ns);
        for (const PropInfo& p : c.props) collectReached(p.type, seen, out, enumerations);
    } else if (type.kind == XsKind::Array) {
        const ArrayInfo& a = arrayOf(type);
        if (!seen.insert(&a).second) return;
        add(a.ns);
        collectReached(a.item, seen, out, enumerations);
    } else if (type.kind == XsKind::Enum && enumerations) {
        add(enumOf(type).ns);
    }
}

// The namespaces of the classes and arrays an object of the class may hold, each with
// its prefix, declared once at the top of a written element; worked out once per class.
const std::vector<std::pair<QString, QString>>& declarationsFor(const ClassInfo& info) {
    // The lock covers the search and the insertion; the returned reference stays good after it,
    // since std::map never moves its entries and none is removed.
    static std::mutex mutex;
    static std::map<const ClassInfo*, std::vector<std::pair<QString, QString>>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(&info);
    if (it == cache.end()) {
        std::set<const void*> seen;
        std::vector<QString> reached;
        // Enumerations are left out: their namespaces matter only to the xsi:type of encoded
        // values, and writeElement writes its members as literal ones.
        collectReached(TypeRef{XsKind::Class, info.id, &info}, seen, reached, false);
        std::vector<std::pair<QString, QString>> declarations;
        // size() is taken before the entry is added, so numbering starts at NS1.
        for (const QString& ns : reached) declarations.emplace_back(ns, QStringLiteral("NS%1").arg(declarations.size() + 1));
        it = cache.emplace(&info, std::move(declarations)).first;
    }
    return it->second;
}

// The namespaces a request parameter of the type may name (its classes, arrays and
// enumerations), in the order first met; worked out once per type.
const std::vector<QString>& requestNamespaces(const TypeRef& type) {
    static const std::vector<QString> none;
    // The key is the address of the type's description, not of the TypeRef, so all references to
    // one class share an entry. Types without such a description have no namespace to declare and
    // get the empty list.
    const void* key = type.kind == XsKind::Class   ? static_cast<const void*>(&classOf(type))
                    : type.kind == XsKind::Array ? static_cast<const void*>(&arrayOf(type))
                    : type.kind == XsKind::Enum  ? static_cast<const void*>(&enumOf(type))
                                                 : nullptr;
    if (!key) return none;
    static std::mutex mutex;
    static std::map<const void*, std::vector<QString>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(key);
    if (it == cache.end()) {
        std::set<const void*> seen;
        std::vector<QString> reached;
        collectReached(type, seen, reached, true);
        // Each text once, where first met: many classes share a namespace.
        std::vector<QString> distinct;
        std::set<QString> met;
        for (QString& ns : reached)
            if (met.insert(ns).second) distinct.push_back(std::move(ns));
        it = cache.emplace(key, std::move(distinct)).first;
    }
    return it->second;
}

// ---------------------------------------------------------------- XML text

class XmlOut {
public:
    // The whole document grows as UTF-16 in buf_ and reaches *out only in writeEndDocument, so
    // `out` must live until then and stays untouched if writing throws before.
    explicit XmlOut(QByteArray* out) : out_(out) { buf_.reserve(largestDocument_.load(std::memory_order_relaxed)); }

    // `latin1`: the document is declared and written in ISO-8859-1, every character beyond
    // it as a character reference.
    void writeStartDocument(bool latin1 = false) {
        latin1_ = latin1;
        buf_ += latin1 ? u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" : u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    }
    // Declared on the next element started, in force until the end of the document.
    void writeNamespace(const QString& ns, const QString& prefix) { pending_.push_back({ns, prefix}); }

    void writeStartElement(const QString& ns, const QString& name) {
        // The parent's start tag is left open until now because attributes may still have been
        // added to it; its first child or text closes it.
        closeStartTag();
        const size_t firstNew = declared_.size();
        // Made known before the name is written, so that an element can use a prefix it declares
        // itself, as Envelope does with SOAP-ENV.
        declared_.insert(declared_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        buf_ += u'<';
        const size_t nameStart = buf_.size();
        const std::optional<Declaration> local = qualify(ns, name);
        open_.push_back({nameStart, buf_.size() - nameStart});
        // Only this start tag declares it. It does not enter declared_, so a child in the same
        // namespace gets a new prefix of its own.
        if (local) appendDeclaration(*local);
        for (size_t i = firstNew; i < declared_.size(); ++i) appendDeclaration(declared_[i]);
        startTagOpen_ = true;
    }

    void writeStartElement(const QString& name) { writeStartElement(QString(), name); }

    // Call it right after writeStartElement, before any text or child: it appends to the start tag
    // that is still open.
    void writeAttribute(const QString& ns, const QString& name, const QString& value) {
        buf_ += u' ';
        const std::optional<Declaration> local = qualify(ns, name);
        buf_ += u"=\"";
        appendEscaped(value, true);
        buf_ += u'"';
        if (local) appendDeclaration(*local);
    }

    void writeAttribute(const QString& name, const QString& value) { writeAttribute(QString(), name, value); }

    void writeCharacters(const QString& text) {
        closeStartTag();
        appendEscaped(text, false);
    }

    // Text that is already XML markup, as it stands.
    void writeRaw(const QString& xml) {
        closeStartTag();
        put(xml);
    }

    void writeNumber(qint64 n) {
        closeStartTag();
        // The longest value, -9223372036854775808, takes 20 of the 24 places. Digits are filled in
        // from the end, because the last one is the first to be known.
        char16_t digits[24];
        char16_t* end = digits + std::size(digits);
        char16_t* d = end;
        const bool negative = n < 0;
        // Negated as unsigned, because the smallest qint64 has no positive counterpart and
        // negating it as signed would overflow.
        quint64 rest = negative ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
        do {
            *--d = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest);
        if (negative) *--d = u'-';
        buf_.append(d, static_cast<size_t>(end - d));
    }

    void writeEndElement() {
        const Open element = open_.back();
        open_.pop_back();
        if (startTagOpen_) {
            buf_ += u"/>";
            startTagOpen_ = false;
            return;
        }
        buf_ += u"</";
        buf_.append(buf_, element.nameStart, element.nameLength);
        buf_ += u'>';
    }

    void writeEndDocument() {
        while (!open_.empty()) writeEndElement();
        // The next document starts with room for the largest written so far (up to a limit),
        // instead of growing its text several times over.
        const size_t size = std::min<size_t>(buf_.size(), 1 << 20);
        // The size is only a hint for reserving: an update lost between threads costs no more than
        // a reallocation later, hence no lock or stronger ordering.
        if (size > largestDocument_.load(std::memory_order_relaxed)) largestDocument_.store(size, std::memory_order_relaxed);
        *out_ = latin1_ ? latin1Text() : QStringView(buf_).toUtf8();
    }

private:
    struct Declaration {
        QString ns;
        QString prefix;
    };
    // A namespace string met before, by where its text lies, and its declaration.
    struct Known {
        QString ns;
        // An index into declared_, whose entries may move when it grows.
        size_t declaration;
    };
    // Where the element's qualified name stands in its start tag: the end tag repeats it.
    struct Open {
        size_t nameStart;
        size_t nameLength;
    };

    // Appends the qualified name. A namespace nobody collected gets a prefix of its own,
    // returned for the caller to declare on that start tag alone.
    std::optional<Declaration> qualify(const QString& ns, const QString& name) {
        // The callers declare every namespace with a prefix, so a bare name is in no namespace.
        if (ns.isEmpty()) {
            put(name);
            return std::nullopt;
        }
        // Siblings share their namespace, most often as the very same string.
        if ((ns.constData() == lastNs_.constData() && ns.size() == lastNs_.size()) || ns == lastNs_) {
            appendQualified(lastPrefix_, name);
            return std::nullopt;
        }
        // The descriptions hold each namespace in several string objects of equal text: the
        // ones met before are known by where their text lies, without comparing it again.
        // Each kept entry holds its string, so that text cannot be freed and its place taken
        // by another while the document is written.
        for (const Known& k : known_)
            if (k.ns.constData() == ns.constData() && k.ns.size() == ns.size()) {
                lastNs_ = ns;
                lastPrefix_ = declared_[k.declaration].prefix;
                appendQualified(lastPrefix_, name);
                return std::nullopt;
            }
        // The slow path, by text, for a string not met before; it records the string for the
        // quicker tests above.
        for (size_t i = 0; i < declared_.size(); ++i)
            if (declared_[i].ns == ns) {
                const Declaration& d = declared_[i];
                known_.push_back({ns, i});
                lastNs_ = ns;
                lastPrefix_ = d.prefix;
                appendQualified(d.prefix, name);
                return std::nullopt;
            }
        // Lower-case ns1, ns2 and so on cannot clash with the NS1, NS2 of the collected
        // namespaces, since XML names are case-sensitive.
        Declaration local{ns, QStringLiteral("ns%1").arg(++undeclared_)};
        appendQualified(local.prefix, name);
        return local;
    }

    void appendQualified(const QString& prefix, const QString& name) {
        if (!prefix.isEmpty()) {
            put(prefix);
            buf_ += u':';
        }
        put(name);
    }

    void appendDeclaration(const Declaration& d) {
        buf_ += u" xmlns:";
        put(d.prefix);
        buf_ += u"=\"";
        appendEscaped(d.ns, true);
        buf_ += u'"';
    }

    QByteArray latin1Text() const {
        QByteArray out;
        out.reserve(static_cast<qsizetype>(buf_.size()));
        const QString text = QString::fromStdU16String(buf_);
        for (auto it = text.cbegin(); it != text.cend(); ++it) {
            char32_t c = it->unicode();
            // Characters beyond U+FFFF take two units and must become one reference, not two:
            // U+1F600 is written by the single number 128512. The euro sign, one unit but beyond
            // ISO-8859-1, is written as 8364.
            if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate())
                c = QChar::surrogateToUcs4(*it, *(it + 1)), ++it;
            if (c <= 0xFF)
                out += static_cast<char>(c);
            else
                out += "&#" + QByteArray::number(static_cast<uint>(c)) + ';';
        }
        return out;
    }

    void put(const QString& text) { put(text.constData(), text.size()); }
    void put(const QChar* text, qsizetype size) {
        buf_.append(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(size));
    }

    void closeStartTag() {
        if (!startTagOpen_) return;
        buf_ += u'>';
        startTagOpen_ = false;
    }

    void appendEscaped(const QString& text, bool attribute) {
        // `begin` marks the first character not yet copied, so a run without special characters is
        // copied in one piece. For a<b the a is copied, then the entity, and `begin` moves on to
        // the b.
        const QChar* begin = text.constData();
        const QChar* const end = begin + text.size();
        // The characters that need a reference, as bits by code: & < > and CR in text, " LF
        // and TAB in attributes too. Everything else (letters, digits, punctuation, anything
        // from '?' on) goes as it stands.
        constexpr quint64 kText = (1ULL << '&') | (1ULL << '<') | (1ULL << '>') | (1ULL << '\r');
        constexpr quint64 kAttribute = kText | (1ULL << '"') | (1ULL << '\n') | (1ULL << '\t');
        const quint64 special = attribute ? kAttribute : kText;
        for (const QChar* c = begin; c != end; ++c) {
            const char16_t u = c->unicode();
            if (u >= 64 || !((special >> u) & 1)) continue;
            const char* entity = u == '&'     ? "&amp;"
                                 : u == '<'   ? "&lt;"
                                 : u == '>'   ? "&gt;"
                                 : u == '\r'  ? "&#13;"
                                 : !attribute ? nullptr
                                 : u == '"'   ? "&quot;"
                                 : u == '\n'  ? "&#10;"
                                 : u == '\t'  ? "&#9;"
                                              : nullptr;
            if (!entity) continue;
            put(begin, c - begin);
            while (*entity) buf_ += static_cast<char16_t>(*entity++);
            begin = c + 1;
        }
        put(begin, end - begin);
    }

    static inline std::atomic<size_t> largestDocument_{16384};

    QByteArray* out_;
    std::u16string buf_;
    std::vector<Declaration> declared_;
    std::vector<Known> known_;  // only of declarations in force to the end (declared_ never shrinks)
    std::vector<Declaration> pending_;
    std::vector<Open> open_;
    bool startTagOpen_ = false;
    bool latin1_ = false;
    int undeclared_ = 0;
    QString lastNs_;
    QString lastPrefix_;
};

class RequestWriter {
public:
    explicit RequestWriter(QByteArray* out) : w_(out) {}

    void write(const InterfaceInfo& intf, const OperationInfo& op, const std::vector<Value>& args) {
        collectNamespaces(intf, op);
        w_.writeStartDocument(isLatin1(intf));
        w_.writeNamespace(kEnv, QStringLiteral("SOAP-ENV"));
        w_.writeNamespace(kXsd, QStringLiteral("xsd"));
        w_.writeNamespace(kXsi, QStringLiteral("xsi"));
        if (!intf.isDocument()) w_.writeNamespace(kEnc, QStringLiteral("SOAP-ENC"));
        w_.writeStartElement(kEnv, QStringLiteral("Envelope"));
        // These go on Body, the next element started, and so are in force for the call and all its
        // values.
        for (const auto& [ns, prefix] : *prefixes_) w_.writeNamespace(ns, prefix);
        w_.writeStartElement(kEnv, QStringLiteral("Body"));
        if (!intf.isDocument()) w_.writeAttribute(kEnv, QStringLiteral("encodingStyle"), kEnc);
        w_.writeStartElement(intf.ns, op.name);
        for (size_t i = 0; i < op.params.size(); ++i) {
            const ParamInfo& p = op.params[i];
            if (p.flags & ParamFlag::Out) continue;  // only comes back
            // Fewer arguments than parameters are allowed: the rest go as null, that is as nil or
            // as their default. nullValue_ is a member and not a temporary, so that no Value is
            // copied here.
            const Value& v = i < args.size() ? args[i] : nullValue_;
            // Document style names elements by namespace; the other style leaves parameters
            // unqualified and gives those that are not nil an xsi:type.
            if (intf.isDocument())
                writeLiteral((p.flags & ParamFlag::Unqualified) ? kNoNamespace : intf.ns, p.name, p.type, v, p.ns, p.itemName);
            else
                writeEncoded(p.name, p.type, v);
        }
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndElement();
        w_.writeEndDocument();
    }

    void writeElement(const QString& ns, const QString& name, const Remotable& obj) {
        w_.writeStartDocument();
        w_.writeNamespace(kXsd, QStringLiteral("xsd"));
        w_.writeNamespace(kXsi, QStringLiteral("xsi"));
        for (const auto& [uri, prefix] : declarationsFor(obj.info())) w_.writeNamespace(uri, prefix);
        startElement(ns, name);
        writeMembers(obj, obj.info().ns);
        w_.writeEndElement();
        w_.writeEndDocument();
    }

private:
    using Prefixes = std::map<QString, QString>;

    static void addNamespace(Prefixes& prefixes, const QString& ns) {
        if (ns.isEmpty() || prefixes.count(ns)) return;
        // Since C++17 the right side is evaluated before prefixes[ns] inserts the key, so the
        // first namespace is NS1.
        prefixes[ns] = QStringLiteral("NS%1").arg(prefixes.size() + 1);
    }

    // What the prefixes of an operation's request were made from: its interface's
    // namespace, and each parameter's own and the list its type reaches.
    struct PrefixSource {
        QString intfNs;
        std::vector<std::pair<QString, const std::vector<QString>*>> params;

        // The lists are compared by address; requestNamespaces keeps one list per type description
        // for good, so the same address means the same list.
        bool operator==(const PrefixSource&) const = default;
    };

    static PrefixSource sourceOf(const InterfaceInfo& intf, const OperationInfo& op) {
        PrefixSource source{intf.ns, {}};
        for (const ParamInfo& p : op.params) source.params.push_back({p.ns, &requestNamespaces(p.type)});
        return source;
    }

    // The prefixes of an operation's request, worked out once per operation and again only
    // when a registration changed what they come from.
    void collectNamespaces(const InterfaceInfo& intf, const OperationInfo& op) {
        static std::mutex mutex;
        static std::map<const OperationInfo*, std::pair<PrefixSource, std::shared_ptr<const Prefixes>>> cache;
        PrefixSource source = sourceOf(intf, op);
        std::lock_guard lock(mutex);
        auto& entry = cache[&op];
        // An operation's address alone is not enough as a key, since what is described there can
        // change; the source is compared as well.
        if (!entry.second || !(entry.first == source)) {
            auto prefixes = std::make_shared<Prefixes>();
            addNamespace(*prefixes, intf.ns);
            for (const auto& [ns, reached] : source.params) {
                addNamespace(*prefixes, ns);
                for (const QString& r : *reached) addNamespace(*prefixes, r);
            }
            entry = {std::move(source), std::move(prefixes)};
        }
        // Shared ownership: another thread may replace the entry while this document is still
        // being written with the old prefixes.
        prefixes_ = entry.second;
    }

    QString qualified(const QString& ns, const QString& name) const {
        const auto it = prefixes_->find(ns);
        return it == prefixes_->end() ? name : it->second + u':' + name;
    }

    QString typeName(const TypeRef& type) const {
        switch (type.kind) {
        case XsKind::Class: {
            const ClassInfo& c = classOf(type);
            return qualified(c.ns, c.xmlName);
        }
        case XsKind::Array: return QStringLiteral("SOAP-ENC:Array");
        case XsKind::Enum: {
            const EnumInfo& e = enumOf(type);
            return qualified(e.ns, e.xmlName);
        }
        default: return QStringLiteral("xsd:") + xsdName(type.kind);
        }
    }

    // A value that is not of its declared kind is the caller's mistake, not the wire's.
    static void checkKind(const TypeRef& type, const Value& v) {
        // Has to run before the object or the items of a value are used. The callers leave out
        // null, which nil or a default stands for.
        const bool ok = type.kind == XsKind::Class   ? v.kind() == Value::Kind::Object
                      : type.kind == XsKind::Array ? v.kind() == Value::Kind::Array
                                                   : v.kind() == Value::Kind::Simple;
        if (!ok) throw std::invalid_argument("SOAP value of the wrong kind for " + type.id.toStdString());
    }

    void writeNil() { w_.writeAttribute(kXsi, QStringLiteral("nil"), QStringLiteral("true")); }

    void writeEncoded(const QString& name, const TypeRef& type, const Value& v) {
        w_.writeStartElement(name);
        // Past this point a class, array, date, decimal or anyType value is known not to be null,
        // so the branches below can use its content without asking again.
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
                // A property not stored is left out altogether, in contrast to a null one, which
                // gives a nil element or a default.
                if (!obj.stored(static_cast<int>(i))) continue;
                const PropInfo& p = obj.info().props[i];
                writeEncoded(p.name, p.type, obj.valueAt(static_cast<int>(i)));
            }
        } else if (type.kind == XsKind::Array) {
            const TypeRef item = arrayOf(type).item;
            w_.writeAttribute(kXsi, QStringLiteral("type"), typeName(type));
            // The item type and the count, such as xsd:string[3] for three texts.
            w_.writeAttribute(kEnc, QStringLiteral("arrayType"),
                              QStringLiteral("%1[%2]").arg(typeName(item)).arg(v.items().size()));
            for (const Value& it : v.items()) writeEncoded(QStringLiteral("item"), item, it);
        } else {
            // An anyType value names the type it actually holds, so that the receiver can read it:
            // an int goes as xsd:int.
            const TypeRef written = type.kind == XsKind::AnyType ? TypeRef::simple(kindOfAny(v.simple())) : type;
            w_.writeAttribute(kXsi, QStringLiteral("type"), typeName(written));
            w_.writeCharacters(lexical(written, v.isNull() ? defaultOf(type.kind) : v.simple()));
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
        startElement(ns, name);
        if (v.isNull() && nilWhenMissing(type.kind)) {
            writeNil();
            w_.writeEndElement();
            return;
        }
        if (!v.isNull()) checkKind(type, v);
        if (type.kind == XsKind::Class) {
            // The override names this object's direct members; values nested in them are written
            // with an empty override and fall back to their own type's namespace.
            writeMembers(*v.object(), contentNs.isEmpty() ? v.object()->info().ns : contentNs);
        } else if (type.kind == XsKind::Array) {
            const ArrayInfo& a = arrayOf(type);
            writeItems(a, v, contentNs.isEmpty() ? a.ns : contentNs, itemName);
        } else if (type.kind == XsKind::AnyType) {
            const XsKind kind = kindOfAny(v.simple());
            w_.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("xsd:") + xsdName(kind));
            w_.writeCharacters(lexical(TypeRef::simple(kind), v.simple()));
        } else {
            if (v.isNull())
                writeSimple(type, defaultOf(type.kind));
            else
                writeSimple(type, v.simple());  // the value itself, not a copy
        }
        w_.writeEndElement();
    }

    // Text and whole numbers go into the document as they stand, without a lexical copy.
    void writeSimple(const TypeRef& type, const QVariant& v) {
        // Reading through constData() is valid only when the variant holds exactly that type,
        // hence the test of both kinds; an int property held as text goes through lexical()
        // instead.
        const bool whole = type.kind == XsKind::Int || type.kind == XsKind::Long || type.kind == XsKind::Short ||
                           type.kind == XsKind::UnsignedByte;
        if (type.kind == XsKind::String && v.typeId() == QMetaType::QString)
            w_.writeCharacters(*static_cast<const QString*>(v.constData()));
        else if (whole && v.typeId() == QMetaType::Int)
            w_.writeNumber(*static_cast<const int*>(v.constData()));
        else if (whole && v.typeId() == QMetaType::LongLong)
            w_.writeNumber(*static_cast<const qint64*>(v.constData()));
        else
            w_.writeCharacters(lexical(type, v));
    }

    // A class or enumeration item is named by its XML name, a simple one by its schema type, so an
    // array of strings holds elements named string unless itemName says otherwise.
    QString defaultItemName(const ArrayInfo& a) const {
        if (a.item.kind == XsKind::Class) return classOf(a.item).xmlName;
        if (a.item.kind == XsKind::Enum) return enumOf(a.item).xmlName;
        return xsdName(a.item.kind);
    }

    void writeItems(const ArrayInfo& a, const Value& v, const QString& ns, const QString& itemName) {
        const QString name = itemName.isEmpty() ? defaultItemName(a) : itemName;
        for (const Value& item : v.items()) writeLiteral(ns, name, a.item, item, {}, {});
    }

    // Of each class, once: which properties are optional and whether any is an attribute,
    // so that an object with few of many properties set is walked without reading every
    // property's description.
    struct Layout {
        std::vector<char> optional;  // chars, not bits: read for every property
        bool attributes = false;
    };
    static const Layout& layoutOf(const ClassInfo& info) {
        static std::mutex mutex;
        static std::map<const ClassInfo*, Layout> cache;
        std::lock_guard lock(mutex);
        Layout& layout = cache[&info];
        // A fresh entry is empty and so differs in size from any class with properties; the same
        // test rebuilds the layout when the number of properties has changed.
        if (layout.optional.size() != info.props.size()) {
            layout = {};
            for (const PropInfo& p : info.props) {
                layout.optional.push_back((p.marks & Mark::Opt) ? 1 : 0);
                layout.attributes = layout.attributes || (p.marks & Mark::Attr);
            }
        }
        return layout;
    }

    void writeMembers(const Remotable& obj, const QString& ns) {
        const auto& props = obj.info().props;
        const Layout& layout = layoutOf(obj.info());
        // Attributes can be added only while the start tag is open, so they take a pass of their
        // own, skipped when the class has none.
        for (size_t i = 0; layout.attributes && i < props.size(); ++i) {  // attributes before any child
            const PropInfo& p = props[i];
            if ((p.marks & Mark::Attr) && obj.stored(static_cast<int>(i)) && !obj.valueAt(static_cast<int>(i)).isNull())
                w_.writeAttribute(p.name, lexical(p.type, obj.valueAt(static_cast<int>(i)).simple()));
        }
        for (size_t i = 0; i < props.size(); ++i) {
            // Only optional properties are left out this way. A required one goes on even when
            // null, and for an ordinary element writeLiteral then decides between nil and a
            // default.
            if (layout.optional[i] && !obj.specifiedAt(static_cast<int>(i))) continue;  // not stored
            const PropInfo& p = props[i];
            const Value& v = obj.valueAt(static_cast<int>(i));
            if (p.marks & Mark::Attr) continue;
            // The object's own character content: no element is opened, and null writes nothing.
            if (p.marks & Mark::Text) {
                if (!v.isNull()) w_.writeCharacters(lexical(p.type, v.simple()));
                continue;
            }
            if (p.type.kind == XsKind::Xml) {
                // The markup brings its own root element, so no element is written for the
                // property; p.name serves the error text only.
                if (!v.isNull()) w_.writeRaw(elementText(v.simple().toString(), p.name));
                continue;
            }
            // Unqualified wins over the property's own namespace, which wins over the one passed
            // in.
            const QString& elementNs = (p.marks & Mark::Unqualified) ? kNoNamespace : p.ns.isEmpty() ? ns : p.ns;
            // An unbounded array has no element around its items: two items become two elements
            // named p.name side by side. Other arrays get a wrapper from writeLiteral.
            if ((p.marks & Mark::Unbounded) && p.type.kind == XsKind::Array) {
                const ArrayInfo& a = arrayOf(p.type);
                for (const Value& item : v.items()) writeLiteral(elementNs, p.name, a.item, item, {}, {});
                continue;
            }
            writeLiteral(elementNs, p.name, p.type, v, {}, p.itemName);
        }
    }

    XmlOut w_;
    std::shared_ptr<const Prefixes> prefixes_ = std::make_shared<const Prefixes>();
    Value nullValue_;
};

// ---------------------------------------------------------------- reading

struct Node {
    QString ns;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Node> children;
    QString typeNs;    // the xsi:type's namespace and name, when the element has one
    QString typeName;
    // The namespaces it declares; for an XML Schema element, all those in scope, so that
    // it can be written out as a document of its own.
    QXmlStreamNamespaceDeclarations declarations;

    // A null childNs matches any namespace; an empty one that is not null matches only unqualified
    // elements. The first match wins, and the pointer is good only while the tree stays where it
    // is.
    const Node* child(const QString& childNs, const QString& childName) const {
        for (const Node& c : children)
            if (c.name == childName && (childNs.isNull() || c.ns == childNs)) return &c;
        return nullptr;
    }
    QString attribute(const QString& attrNs, const QString& attrName) const {
        return attributes.value(attrNs, attrName).toString();
    }
};

using Scopes = std::vector<QXmlStreamNamespaceDeclarations>;

// The namespace a prefix stands for in the innermost scope that declares it.
QString namespaceOf(const Scopes& scopes, QStringView prefix) {
    // Walked from the innermost element outwards, because an inner declaration hides an outer one
    // of the same prefix. An undeclared prefix gives an empty namespace.
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope)
        for (const QXmlStreamNamespaceDeclaration& d : *scope)
            if (d.prefix() == prefix) return d.namespaceUri().toString();
    return {};
}

// Fills `node` up to its end tag, with one recursion per open element, so the reader stays at the
// level of the node being filled. On a syntax error atEnd() ends the loop at every level, and
// parseDocument reports it.
void readChildren(QXmlStreamReader& r, Node& node, Scopes& scopes) {
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            Node c{r.namespaceUri().toString(), r.name().toString(), r.attributes(), {}, {}, {}, {}, {}};
            // Pushed before the xsi:type is resolved, since the element may declare that very
            // prefix itself; popped when its subtree is done.
            scopes.push_back(r.namespaceDeclarations());
            if (c.ns == kXsd && c.name == QLatin1String("schema")) {
                for (const auto& scope : scopes) c.declarations += scope;
            } else {
                c.declarations = scopes.back();
            }
            const QString type = c.attribute(kXsi, QStringLiteral("type"));
            if (!type.isEmpty()) {
                // For xsd:int the colon is at 3, giving the prefix xsd and the name int. Without a
                // colon indexOf gives -1: the empty prefix looks up the default namespace, and
                // mid(0) takes the whole text.
                const qsizetype colon = type.indexOf(u':');
                c.typeNs = namespaceOf(scopes, colon < 0 ? QStringView() : QStringView(type).left(colon));
                c.typeName = type.mid(colon + 1);
            }
            readChildren(r, c, scopes);
            scopes.pop_back();
            // Moved in only when complete. No pointer into the tree may be taken before parsing
            // ends, as the growing vector moves its nodes.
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

Node parseDocument(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    Node document;
    Scopes scopes;
    // The document itself acts as a nameless node whose children are the roots.
    readChildren(r, document, scopes);
    // Asked before the root is counted, since broken XML may leave a partial root or none, and the
    // parser's own error says more.
    if (r.hasError()) respostaInvalida(r.errorString());
    if (document.children.size() != 1) respostaInvalida(QStringLiteral("sem elemento raiz"));
    // Moved out explicitly: the element is part of a local, not a local itself, and would
    // otherwise be copied with its whole tree.
    return std::move(document.children.front());
}

Node parse(const QByteArray& xml) {
    Node root = parseDocument(xml);
    if (root.ns != kEnv || root.name != QLatin1String("Envelope")) respostaInvalida(QStringLiteral("não é um envelope SOAP"));
    return root;
}

void writeNode(QXmlStreamWriter& w, const Node& node) {
    for (const QXmlStreamNamespaceDeclaration& d : node.declarations) {
        // writeNamespace makes up a prefix when given an empty one, so the default namespace needs
        // its own call.
        if (d.prefix().isEmpty())
            w.writeDefaultNamespace(d.namespaceUri().toString());
        else
            w.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
    }
    w.writeStartElement(node.ns, node.name);
    for (const QXmlStreamAttribute& a : node.attributes) w.writeAttribute(a);
    // Blanks between child elements are left out. Text goes ahead of the children, as Node keeps
    // no order between them.
    if (!node.text.trimmed().isEmpty()) w.writeCharacters(node.text);
    for (const Node& c : node.children) writeNode(w, c);
    w.writeEndElement();
}

// An element of a reply as a text of its own.
QString nodeXml(const Node& node) {
    QString out;
    QXmlStreamWriter w(&out);
    writeNode(w, node);
    return out;
}

// The node's own text comes before that of its children, each level trimmed; a fault detail with
// nested elements thus becomes one plain text.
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
    // Keeps pointers into the tree, so the node given here must outlive the reader and must not be
    // moved.
    explicit ResponseReader(const Node& body) { indexIds(body); }

    Value read(const Node& node, const TypeRef& type) {
        // The reference is followed first, because nil, attributes and content are all taken from
        // the element it points to.
        const Node& target = resolve(node);
        const QString nil = target.attribute(kXsi, QStringLiteral("nil"));
        if (nil == QLatin1String("true") || nil == QLatin1String("1")) return {};
        if (type.kind == XsKind::Class) return Value(readObject(target, classOf(type)));
        if (type.kind == XsKind::Array) {
            const TypeRef item = arrayOf(type).item;
            std::vector<Value> items;
            items.reserve(target.children.size());
            // Every child is an item, whatever its name; each goes through read() and may itself
            // be a reference.
            for (const Node& c : target.children) items.push_back(read(c, item));
            return Value::array(std::move(items));
        }
        if (type.kind == XsKind::AnyType) return Value(readAny(target));
        if (type.kind == XsKind::Xml) return Value(nodeXml(target));
        return Value(fromLexical(type, target.text, target.name));
    }

    std::unique_ptr<Remotable> readObject(const Node& node, const ClassInfo& info) {
        auto obj = Remotable::create(info);
        const auto& props = info.props;
        // Items of unbounded properties are gathered by property index and set as one array at the
        // end, since they may be spread among other children.
        std::map<int, std::vector<Value>> repeated;
        for (size_t i = 0; i < props.size(); ++i) {
            const PropInfo& p = props[i];
            // A missing attribute leaves the property as create() made it; a text property is read
            // even from an empty element.
            if ((p.marks & Mark::Attr) && node.attributes.hasAttribute(p.name))
                obj->setAt(static_cast<int>(i), Value(fromLexical(p.type, node.attribute(QString(), p.name), p.name)));
            else if (p.marks & Mark::Text)
                obj->setAt(static_cast<int>(i), Value(fromLexical(p.type, node.text, node.name)));
        }
        int next = 0;  // fields mostly come in declaration order: look there first
        for (const Node& c : node.children) {
            const int i = indexFrom(info, c.name, next);
            if (i < 0) continue;
            next = i + 1;
            const PropInfo& p = props[static_cast<size_t>(i)];
            if ((p.marks & Mark::Unbounded) && p.type.kind == XsKind::Array)
                repeated[i].push_back(read(c, arrayOf(p.type).item));
            else
                obj->setAt(i, read(c, p.type));
        }
        for (auto& [i, items] : repeated) obj->setAt(i, Value::array(std::move(items)));
        return obj;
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

    static int indexFrom(const ClassInfo& info, const QString& name, int start) {
        const int n = static_cast<int>(info.props.size());
        // Starts at `start` and wraps round, so the order of the elements never decides whether a
        // name is found. With A, B, C and start 2, C is tried first, then A and B. A start equal
        // to n wraps to 0, and without properties the loop does not run, so n is never a zero
        // divisor.
        for (int k = 0; k < n; ++k) {
            const int i = (start + k) % n;
            if (info.props[static_cast<size_t>(i)].name == name) return i;
        }
        return -1;
    }

    // An anyType value is read only as one of the XML Schema simple types it names.
    static QVariant readAny(const Node& node) {
        const std::optional<XsKind> kind = simpleKindNamed(node.typeNs, node.typeName);
        if (!kind)
            respostaInvalida(QStringLiteral("o elemento %1 não traz um tipo simples do XML Schema").arg(node.name));
        return fromLexical(TypeRef::simple(*kind), node.text, node.name);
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
    // One writer per document, as XmlOut does not reset its buffer or its declarations.
    RequestWriter(&out).write(intf, op, args);
    return out;
}

QByteArray writeElement(const QString& ns, const QString& name, const Remotable& obj) {
    QByteArray out;
    RequestWriter(&out).writeElement(ns, name, obj);
    return out;
}

std::unique_ptr<Remotable> readElement(const QByteArray& xml, const ClassInfo& info) {
    // A named variable, because the reader refers to it until the object is built. The root's name
    // is not compared with anything; only its attributes and content are read.
    const Node root = parseDocument(xml);
    return ResponseReader(root).readObject(root, info);
}

bool isLatin1(const InterfaceInfo& intf) { return intf.encoding.compare(QLatin1String("ISO-8859-1"), Qt::CaseInsensitive) == 0; }

Value readResponse(const InterfaceInfo& intf, const OperationInfo& op, const QByteArray& xml,
                   std::vector<Value>* outputs) {
    // body, response and the reader all refer into this tree, so it has to stay to the end.
    const Node envelope = parse(xml);
    const Node& body = bodyOf(envelope);
    // Done before the response is looked at, since a fault stands in its place and would otherwise
    // be read as one.
    throwIfFault(body);
    if (body.children.empty()) respostaInvalida(QStringLiteral("Body vazio"));
    const Node& response = body.children.front();
    // Built over the whole Body and not just the response, because elements that an href points to
    // may stand beside it.
    ResponseReader reader(body);
    bool returnsParams = false;
    for (size_t i = 0; i < op.params.size(); ++i) {
        const ParamInfo& p = op.params[i];
        if (!(p.flags & (ParamFlag::Var | ParamFlag::Out))) continue;
        // Set even when the caller wants no outputs, because it decides below how the result is
        // found.
        returnsParams = true;
        if (!outputs) continue;
        // Sized to all parameters so that indexes match; entries of parameters that only go in are
        // not written. Repeating it changes nothing.
        outputs->resize(op.params.size());
        const Node* value = response.child(QString(), p.name);
        // A returned parameter that was asked for must be there; a missing result further down
        // gives a null Value instead.
        if (!value) respostaInvalida(QStringLiteral("sem o parâmetro de retorno %1").arg(p.name));
        (*outputs)[i] = reader.read(*value, p.type);
    }
    if (!op.result) return {};
    const Node* result = nullptr;
    // In the other case the result is the only value returned, so the first child is taken
    // whatever its name.
    if (intf.isDocument() || returnsParams)  // beside returned parameters the result goes by its name
        result = response.child(QString(), op.returnName);
    else if (!response.children.empty())
        result = &response.children.front();
    if (!result) return {};
    return reader.read(*result, *op.result);
}

Value readBareResult(const OperationInfo& op, const QByteArray& xml) {
    // An operation without a result leaves the body unparsed, so even a reply that is not XML
    // passes.
    if (!op.result) return {};
    const Node root = parseDocument(xml);
    // The root element itself is the value, with no envelope or wrapper around it and no check of
    // its name.
    return ResponseReader(root).read(root, *op.result);
}

}  // namespace soap
