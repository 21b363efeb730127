#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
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
    Xml,    // an XML document element held as its text (a QString); with Mark::Ref it stands
            // in the message as that element itself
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

struct ClassInfo;
struct ArrayInfo;
struct EnumInfo;
class Remotable;

struct TypeRef {
    XsKind kind = XsKind::String;
    QString id;  // identifier of the registered class, array or enumeration
    // The description itself, where the one who describes the type resolved it (the
    // generated contracts do); otherwise it is looked up by identifier when used.
    const ClassInfo* classInfo = nullptr;
    const ArrayInfo* arrayInfo = nullptr;
    const EnumInfo* enumInfo = nullptr;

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
    QString ns = {};  // the namespace its element is qualified with, when not its class's own
                      // (a field a base contract declares)
};

struct ClassInfo {
    QString id;       // the class identifier; never on the wire
    QString ns;
    QString xmlName;  // the identifier when registered without one
    std::vector<PropInfo> props;  // in declaration order, the order on the wire
    // Creates an empty object of the class's own C++ type; without it, a plain Remotable.
    std::unique_ptr<Remotable> (*factory)() = nullptr;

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
    // A description that lives for the whole process (a generated one), registered as it
    // stands, not copied: registering it twice gives a class its element form.
    void registerDescribed(const ClassInfo& info);
    void registerDescribed(const ArrayInfo& info);
    void registerDescribed(const EnumInfo& info);

    struct Counts {
        size_t classes = 0;
        size_t arrays = 0;
        size_t enums = 0;
        bool operator==(const Counts&) const = default;
    };
    Counts counts() const;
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
    std::deque<ClassInfo> ownedClasses_;
    std::deque<ArrayInfo> ownedArrays_;
    std::deque<EnumInfo> ownedEnums_;
    std::vector<const ClassInfo*> classes_;  // in registration order
    std::vector<const ArrayInfo*> arrays_;
    std::vector<const EnumInfo*> enums_;
};

// The description a type reference names: resolved, or the first registered under its
// identifier (SoapError when none).
const ClassInfo& classOf(const TypeRef& type);
const ArrayInfo& arrayOf(const TypeRef& type);
const EnumInfo& enumOf(const TypeRef& type);

// One SOAP value: nothing (written as nil), a simple value, an object or an array. An
// object and the items of an array belong to the value that holds them, except a borrowed
// object (a call's argument), which its caller keeps alive while the value is used.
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
    // Refers to the caller's object without copying it (null for nullptr). The object is
    // copied into the value the first time it is reached for change.
    static Value borrowed(const Remotable* object);
    // A copy holds copies of the object and of the items.
    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&&) noexcept;
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    const QVariant& simple() const { return simple_; }
    const Remotable* object() const { return object_ ? object_.get() : borrowed_; }
    Remotable* object();
    const std::vector<Value>& items() const { return items_; }
    // Hands over the object (nullptr for a value that holds none), leaving the value null.
    std::unique_ptr<Remotable> takeObject();
    // Hands over the items, leaving the value null.
    std::vector<Value> takeItems();

private:
    Kind kind_ = Kind::Null;
    QVariant simple_;
    std::unique_ptr<Remotable> object_;
    const Remotable* borrowed_ = nullptr;
    std::vector<Value> items_;
};

// A list of objects held by a property: none (nullopt, written nil) or the objects in order.
template <typename T>
using ObjectList = std::optional<std::vector<std::unique_ptr<T>>>;

// A message object of a registered class. Assigning a property stores the value and
// marks it specified; an optional property (Mark::Opt) is written only once assigned,
// others always. Nothing clears a flag once set.
class Remotable {
public:
    explicit Remotable(const ClassInfo& info);
    virtual ~Remotable() = default;
    // An empty object of the class registered with that identifier.
    static std::unique_ptr<Remotable> create(const QString& classId);
    // An empty object of the class, of its own C++ type where the description says it.
    static std::unique_ptr<Remotable> create(const ClassInfo& info);
    // A deep copy, of the same C++ type.
    std::unique_ptr<Remotable> clone() const;

    const ClassInfo& info() const { return *info_; }

    // Each throws std::invalid_argument for a property the class does not have.
    void set(const QString& prop, Value value);
    const Value& get(const QString& prop) const;
    // The simple value as text; empty for a value that is not simple.
    QString text(const QString& prop) const;
    bool isSpecified(const QString& prop) const;
    // Whether the property is written: assigned, or not optional.
    bool stored(int index) const {
        const auto i = static_cast<size_t>(index);
        return !(info_->props[i].marks & Mark::Opt) || specified_[i];
    }
    const Value& valueAt(int index) const { return values_[static_cast<size_t>(index)]; }
    bool specifiedAt(int index) const { return specified_[static_cast<size_t>(index)]; }
    // Stores the value at the property's index and marks it specified.
    void setAt(int index, Value value);

    Remotable(const Remotable&) = delete;
    Remotable& operator=(const Remotable&) = delete;

protected:
    // What the generated setters build on: each stores the value at the property's index,
    // marks it specified and hands back what the property held.
    Value replaceAt(int index, Value value);
    template <typename T>
    std::unique_ptr<T> replaceObjectAt(int index, std::unique_ptr<T> object) {
        return std::unique_ptr<T>(static_cast<T*>(replaceAt(index, Value(std::move(object))).takeObject().release()));
    }

    template <typename T>
    ObjectList<T> replaceObjectsAt(int index, ObjectList<T> objects) {
        Value value;
        if (objects) {
            std::vector<Value> items;
            items.reserve(objects->size());
            for (auto& object : *objects) items.emplace_back(std::unique_ptr<Remotable>(std::move(object)));
            value = Value::array(std::move(items));
        }
        Value former = replaceAt(index, std::move(value));
        if (former.kind() != Value::Kind::Array) return std::nullopt;
        std::vector<std::unique_ptr<T>> list;
        for (Value& item : former.takeItems()) list.emplace_back(static_cast<T*>(item.takeObject().release()));
        return list;
    }

    template <typename T>
    std::vector<const T*> objectsAt(int index) const {
        std::vector<const T*> list;
        for (const Value& item : valueAt(index).items()) list.push_back(static_cast<const T*>(item.object()));
        return list;
    }

    // A list of plain values (text, numbers, enumeration ordinals held as int).
    template <typename T>
    void setValuesAt(int index, std::optional<QList<T>> values) {
        Value value;
        if (values) {
            std::vector<Value> items;
            items.reserve(static_cast<size_t>(values->size()));
            for (const T& v : *values) {
                if constexpr (std::is_enum_v<T>)
                    items.emplace_back(static_cast<int>(v));
                else
                    items.emplace_back(QVariant::fromValue(v));
            }
            value = Value::array(std::move(items));
        }
        setAt(index, std::move(value));
    }

    template <typename T>
    std::optional<QList<T>> valuesAt(int index) const {
        const Value& value = valueAt(index);
        if (value.kind() != Value::Kind::Array) return std::nullopt;
        QList<T> list;
        list.reserve(static_cast<qsizetype>(value.items().size()));
        for (const Value& item : value.items()) {
            if constexpr (std::is_enum_v<T>)
                list.push_back(static_cast<T>(item.simple().toInt()));
            else
                list.push_back(item.simple().value<T>());
        }
        return list;
    }

private:
    int indexOrThrow(const QString& prop) const;

    const ClassInfo* info_;
    std::vector<Value> values_;
    std::vector<bool> specified_;
};

}  // namespace soap
