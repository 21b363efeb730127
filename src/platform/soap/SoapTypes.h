#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

// The SOAP runtime's type side: how message types are described (classes with their
// properties in wire order, arrays, enumerations), the registry they are registered in
// under an XML name and a namespace, and the generic message object (`Remotable`) whose
// fields follow its class's description. A service unit describes its types as data and
// registers them once; the envelope writer and reader work from the descriptions alone.
namespace soap {

// XML Schema types a property, parameter or array item can have.
enum class XsKind {
    String, Int, Long, Short, UnsignedByte, Boolean, Double, Decimal, DateTime, AnyType, Base64,
    Class,  // a registered class (TypeRef::id)
    Array,  // a registered array type (TypeRef::id)
    Enum,   // a registered enumeration (TypeRef::id); written by its value's name
};

// The marks of a property, as bits of its index.
namespace Mark {
enum : unsigned {
    Opt = 0x0001,          // has a "specified" flag; written only once assigned
    Unbounded = 0x0002,    // repeated element without a wrapper
    Nil = 0x0004,          // may be sent as an empty element with xsi:nil="true"
    Unqualified = 0x0008,  // written without a namespace
    Attr = 0x0010,         // written as an attribute
    Text = 0x0020,         // written as the element's text
    Ref = 0x0080,          // a reference to a global element
    Qualified = 0x0100,    // written qualified
};
}

struct TypeRef {
    XsKind kind = XsKind::String;
    QString id;  // identifier of the registered class, array or enumeration

    static TypeRef simple(XsKind kind) { return {kind, {}}; }
    static TypeRef classType(const QString& id) { return {XsKind::Class, id}; }
    static TypeRef arrayType(const QString& id) { return {XsKind::Array, id}; }
    static TypeRef enumType(const QString& id) { return {XsKind::Enum, id}; }
};

struct PropInfo {
    QString name;      // element name on the wire, case included
    TypeRef type;
    unsigned marks = 0;
    QString itemName = {};  // element name of array items (RegisterExternalPropName)
};

struct ClassInfo {
    QString id;       // the class identifier; never on the wire
    QString ns;
    QString xmlName;  // the identifier when registered without one
    std::vector<PropInfo> props;  // in declaration order, the order on the wire

    int indexOf(const QString& prop) const;  // -1 when the class has no such property
};

struct ArrayInfo {
    QString id;
    QString ns;
    QString xmlName;
    TypeRef item;
};

struct EnumInfo {
    QString id;
    QString ns;
    QString xmlName;
    QStringList values;
};

// The options text of the registrations: "[Name="value", Name2="value2"]".
QMap<QString, QString> parseAttributes(const QString& text);

// Registrations are kept for the life of the process; nothing is unregistered, so the
// descriptions handed out stay valid. Access is serialised.
class TypeRegistry {
public:
    static TypeRegistry& instance();

    // `info.xmlName` empty means the identifier is the XML name.
    void registerXSClass(ClassInfo info);
    void registerXSInfo(ArrayInfo info);
    void registerXSInfo(EnumInfo info);
    // Names the items of a registered class's array property ("[ArrayItemName="X"]").
    void registerExternalPropName(const QString& classId, const QString& prop, const QString& attributes);

    // The first registration with that identifier; nullptr when none.
    const ClassInfo* classById(const QString& id) const;
    const ArrayInfo* arrayById(const QString& id) const;
    const EnumInfo* enumById(const QString& id) const;
    // The first class registered under that namespace and XML name; nullptr when none.
    const ClassInfo* findClass(const QString& ns, const QString& xmlName) const;

    // Each throws SoapError when the type is not registered.
    const ClassInfo& classInfo(const QString& id) const;
    const ArrayInfo& arrayInfo(const QString& id) const;
    const EnumInfo& enumInfo(const QString& id) const;

private:
    mutable std::mutex mutex_;
    std::deque<ClassInfo> classes_;
    std::deque<ArrayInfo> arrays_;
    std::deque<EnumInfo> enums_;
};

class Remotable;

// One SOAP value: nothing (written as nil), a simple value, an object or an array. An
// object and the items of an array belong to the value that holds them.
class Value {
public:
    enum class Kind { Null, Simple, Object, Array };

    Value() = default;
    Value(const QVariant& simple);  // NOLINT: plain values convert
    Value(const QString& text) : Value(QVariant(text)) {}  // NOLINT
    Value(const char* text) : Value(QString::fromUtf8(text)) {}  // NOLINT
    Value(int v) : Value(QVariant(v)) {}  // NOLINT
    Value(qint64 v) : Value(QVariant(v)) {}  // NOLINT
    Value(double v) : Value(QVariant(v)) {}  // NOLINT
    Value(bool v) : Value(QVariant(v)) {}  // NOLINT
    Value(std::unique_ptr<Remotable> object);  // NOLINT
    static Value array(std::vector<Value> items);
    // A copy holds copies of the object and of the items.
    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    const QVariant& simple() const { return simple_; }
    Remotable* object() const { return object_.get(); }
    const std::vector<Value>& items() const { return items_; }

private:
    Kind kind_ = Kind::Null;
    QVariant simple_;
    std::unique_ptr<Remotable> object_;
    std::vector<Value> items_;
};

// A message object of a registered class. Assigning a property stores the value and
// marks it specified; an optional property (Mark::Opt) is written only once assigned,
// others always. Nothing clears a flag once set.
class Remotable {
public:
    explicit Remotable(const ClassInfo& info);
    // An empty object of the class registered with that identifier.
    static std::unique_ptr<Remotable> create(const QString& classId);

    const ClassInfo& info() const { return *info_; }

    // Each throws std::invalid_argument for a property the class does not have.
    void set(const QString& prop, Value value);
    const Value& get(const QString& prop) const;
    // The simple value as text; empty for a value that is not simple.
    QString text(const QString& prop) const;
    bool isSpecified(const QString& prop) const;
    // Whether the property is written: assigned, or not optional.
    bool stored(int index) const;
    const Value& valueAt(int index) const { return values_[static_cast<size_t>(index)]; }

private:
    int indexOrThrow(const QString& prop) const;

    const ClassInfo* info_;
    std::vector<Value> values_;
    std::vector<bool> specified_;
};

}  // namespace soap
