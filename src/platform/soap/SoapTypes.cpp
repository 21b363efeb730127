/*
 * Keeps the descriptions of classes, arrays and enums, and holds the data they describe.
 * TypeRegistry lists pointers to descriptions, either its own copies or objects owned elsewhere,
 * and looks them up under one mutex. A Remotable stores one Value per property of its ClassInfo,
 * matched by index, and a Value may in turn hold a Remotable or further Values, so copying and
 * cloning call each other down the tree.
 */
#include "platform/soap/SoapTypes.h"

#include "platform/soap/SoapError.h"

#include <QRegularExpression>

#include <stdexcept>
#include <utility>

namespace soap {

// Exact, case-sensitive match; -1 tells the caller that the class has no such property.
int ClassInfo::indexOf(const QString& prop) const {
    for (size_t i = 0; i < props.size(); ++i)
        if (props[i].name == prop) return static_cast<int>(i);
    return -1;
}

QMap<QString, QString> parseAttributes(const QString& text) {
    // Finds each name="value" pair wherever it stands, skipping brackets and commas:
    // [Namespace="urn:a", ArrayItemName="item"] gives two entries. A value cannot contain a double
    // quote. A repeated name keeps its last value, and text without pairs gives an empty map.
    static const QRegularExpression par(QStringLiteral(R"re((\w+)\s*=\s*"([^"]*)")re"));
    QMap<QString, QString> attributes;
    for (auto it = par.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        attributes.insert(m.captured(1), m.captured(2));
    }
    return attributes;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::registerXSClass(ClassInfo info) {
    if (info.xmlName.isEmpty()) info.xmlName = info.id;
    std::lock_guard lock(mutex_);
    // The lookup list stores the address of the element just added, so the owning container must
    // keep its elements in place as it grows.
    classes_.push_back(&ownedClasses_.emplace_back(std::move(info)));
}

void TypeRegistry::registerXSInfo(ArrayInfo info) {
    if (info.xmlName.isEmpty()) info.xmlName = info.id;
    std::lock_guard lock(mutex_);
    arrays_.push_back(&ownedArrays_.emplace_back(std::move(info)));
}

void TypeRegistry::registerXSInfo(EnumInfo info) {
    if (info.xmlName.isEmpty()) info.xmlName = info.id;
    std::lock_guard lock(mutex_);
    enums_.push_back(&ownedEnums_.emplace_back(std::move(info)));
}

// Stores the address and makes no copy, so the description must outlive the registry's use of it.
// Its xmlName is taken as it stands, with no fallback to the id.
void TypeRegistry::registerDescribed(const ClassInfo& info) {
    std::lock_guard lock(mutex_);
    classes_.push_back(&info);
}

void TypeRegistry::registerDescribed(const ArrayInfo& info) {
    std::lock_guard lock(mutex_);
    arrays_.push_back(&info);
}

void TypeRegistry::registerDescribed(const EnumInfo& info) {
    std::lock_guard lock(mutex_);
    enums_.push_back(&info);
}

TypeRegistry::Counts TypeRegistry::counts() const {
    std::lock_guard lock(mutex_);
    return {classes_.size(), arrays_.size(), enums_.size()};
}

void TypeRegistry::registerExternalPropName(const QString& classId, const QString& prop,
                                            const QString& attributes) {
    std::lock_guard lock(mutex_);
    // Searches the registry's own copies, which it may modify. A class added through
    // registerDescribed is held as const and ends in the exception below.
    for (ClassInfo& info : ownedClasses_) {
        if (info.id != classId) continue;
        const int i = info.indexOf(prop);
        if (i < 0) throw std::invalid_argument("no property " + prop.toStdString() + " in " + classId.toStdString());
        // Replaces the earlier item name; attributes without ArrayItemName clear it.
        info.props[static_cast<size_t>(i)].itemName = parseAttributes(attributes).value(QStringLiteral("ArrayItemName"));
        return;
    }
    throw std::invalid_argument("class not registered: " + classId.toStdString());
}

namespace {

// With duplicate ids the earliest registration wins. The callers hold the mutex while the list is
// walked.
template <typename T>
const T* firstWithId(const std::vector<const T*>& list, const QString& id) {
    for (const T* info : list)
        if (info->id == id) return info;
    return nullptr;
}

// Being noreturn, it lets the lookups below end without a return statement after calling it.
[[noreturn]] void naoRegistrado(const QString& id) {
    throw SoapError(QStringLiteral("Tipo SOAP não registrado: %1").arg(id));
}

}  // namespace

const ClassInfo* TypeRegistry::classById(const QString& id) const {
    std::lock_guard lock(mutex_);
    return firstWithId(classes_, id);
}

const ArrayInfo* TypeRegistry::arrayById(const QString& id) const {
    std::lock_guard lock(mutex_);
    return firstWithId(arrays_, id);
}

const EnumInfo* TypeRegistry::enumById(const QString& id) const {
    std::lock_guard lock(mutex_);
    return firstWithId(enums_, id);
}

const ClassInfo* TypeRegistry::findClass(const QString& ns, const QString& xmlName) const {
    std::lock_guard lock(mutex_);
    for (const ClassInfo* info : classes_)
        if (info->ns == ns && info->xmlName == xmlName) return info;
    return nullptr;
}

// The lock is taken and released inside classById, so the reference is used afterwards without it.
const ClassInfo& TypeRegistry::classInfo(const QString& id) const {
    if (const ClassInfo* info = classById(id)) return *info;
    naoRegistrado(id);
}

const ArrayInfo& TypeRegistry::arrayInfo(const QString& id) const {
    if (const ArrayInfo* info = arrayById(id)) return *info;
    naoRegistrado(id);
}

const EnumInfo& TypeRegistry::enumInfo(const QString& id) const {
    if (const EnumInfo* info = enumById(id)) return *info;
    naoRegistrado(id);
}

// A description carried by the type itself is preferred and needs no registration; the id is
// looked up when there is none, and an unknown id throws SoapError.
const ClassInfo& classOf(const TypeRef& type) {
    return type.classInfo ? *type.classInfo : TypeRegistry::instance().classInfo(type.id);
}

const ArrayInfo& arrayOf(const TypeRef& type) {
    return type.arrayInfo ? *type.arrayInfo : TypeRegistry::instance().arrayInfo(type.id);
}

const EnumInfo& enumOf(const TypeRef& type) {
    return type.enumInfo ? *type.enumInfo : TypeRegistry::instance().enumInfo(type.id);
}

Value::Value(const QVariant& simple) : kind_(simple.isNull() ? Kind::Null : Kind::Simple), simple_(simple) {}

// kind_ is set by testing the pointer before it is moved into object_. Members are initialised in
// declaration order, so kind_ must stay declared ahead of object_.
Value::Value(std::unique_ptr<Remotable> object)
    : kind_(object ? Kind::Object : Kind::Null), object_(std::move(object)) {}

Value Value::array(std::vector<Value> items) {
    Value v;
    // An empty list still gives an Array, which stays distinct from Null.
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

// The object is not copied, so it must outlive this value and any copies of it that still borrow
// it. A null pointer leaves a default Value.
Value Value::borrowed(const Remotable* object) {
    Value v;
    if (object) {
        v.kind_ = Kind::Object;
        v.borrowed_ = object;
    }
    return v;
}

// An owned object is cloned, while a borrowed one is shared by pointer, so the copy depends on the
// same lender. Items are copied by this same rule.
Value::Value(const Value& other)
    : kind_(other.kind_), simple_(other.simple_), object_(other.object_ ? other.object_->clone() : nullptr),
      borrowed_(other.borrowed_), items_(other.items_) {}

Remotable* Value::object() {
    // Mutable access turns a borrowed object into an owned clone first, so that changes do not
    // reach the lender. Later calls return that same clone.
    if (borrowed_) object_ = std::exchange(borrowed_, nullptr)->clone();
    return object_.get();
}

Value& Value::operator=(const Value& other) {
    // The full copy is made before this value changes. A clone that throws therefore leaves it
    // intact, and the source may even be one of its own items.
    if (this != &other) *this = Value(other);
    return *this;
}

// The caller gets ownership in either case: a borrowed object is cloned, an owned one handed over.
// A value holding no object returns a null pointer, and also becomes Null.
std::unique_ptr<Remotable> Value::takeObject() {
    kind_ = Kind::Null;
    if (borrowed_) return std::exchange(borrowed_, nullptr)->clone();
    return std::move(object_);
}

std::vector<Value> Value::takeItems() {
    kind_ = Kind::Null;
    return std::exchange(items_, {});
}

// Destroying the unique_ptr member needs Remotable to be a complete type, as it is here. Moves
// being noexcept, a growing vector moves its Values instead of cloning their objects. A moved-from
// Value keeps its kind_ although its object is gone, so assign to it before reading it again.
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Both vectors get one slot per property, so an index from ClassInfo::indexOf fits either. The
// address of info is kept, so the description must outlive the object.
Remotable::Remotable(const ClassInfo& info)
    : info_(&info), values_(info.props.size()), specified_(info.props.size(), false) {}

std::unique_ptr<Remotable> Remotable::create(const QString& classId) {
    return create(TypeRegistry::instance().classInfo(classId));
}

std::unique_ptr<Remotable> Remotable::create(const ClassInfo& info) {
    // A factory lets a class supply its own Remotable subclass; without one a plain Remotable
    // carries the values.
    return info.factory ? info.factory() : std::make_unique<Remotable>(info);
}

std::unique_ptr<Remotable> Remotable::clone() const {
    // Going through create() gives the copy the type the factory builds. Just the property values
    // and their specified marks are carried over.
    std::unique_ptr<Remotable> copy = create(*info_);
    copy->values_ = values_;
    copy->specified_ = specified_;
    return copy;
}

// The index is not checked and must come from a successful indexOf. Storing a Null value also
// marks the property as specified, which separates "set to null" from "not set".
void Remotable::setAt(int index, Value value) {
    const auto i = static_cast<size_t>(index);
    values_[i] = std::move(value);
    specified_[i] = true;
}

Value Remotable::replaceAt(int index, Value value) {
    const auto i = static_cast<size_t>(index);
    specified_[i] = true;
    // Hands the previous value to the caller, who can keep it or let it be destroyed.
    return std::exchange(values_[i], std::move(value));
}

// An unknown property is treated as a programming error, hence std::invalid_argument and not the
// SoapError meant for the user.
int Remotable::indexOrThrow(const QString& prop) const {
    const int i = info_->indexOf(prop);
    if (i < 0) throw std::invalid_argument("no property " + prop.toStdString() + " in " + info_->id.toStdString());
    return i;
}

void Remotable::set(const QString& prop, Value value) { setAt(indexOrThrow(prop), std::move(value)); }

const Value& Remotable::get(const QString& prop) const { return values_[static_cast<size_t>(indexOrThrow(prop))]; }

QString Remotable::text(const QString& prop) const {
    const Value& v = get(prop);
    // Null, object and array values all give an empty string, so this alone cannot tell them from
    // empty text.
    return v.kind() == Value::Kind::Simple ? v.simple().toString() : QString();
}

bool Remotable::isSpecified(const QString& prop) const { return specified_[static_cast<size_t>(indexOrThrow(prop))]; }


}  // namespace soap
