#pragma once
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

class Decimal;

namespace db {

class Dataset;

// One column of a dataset, read (and later written) through the dataset's current row.
// A field keeps its display settings across re-opens of its dataset.
class Field {
public:
    Field(Dataset& dataset, QString name, FieldType type);

    Dataset& dataset() const { return *dataset_; }
    QString fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    int index() const { return index_; }

    QVariant value() const;
    // The value before this row's pending changes (no value for a row being inserted).
    QVariant oldValue() const;
    bool isNull() const;
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    Decimal asDecimal() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBlob() const;

    // Setting a value needs the dataset in edit or insert state. The value is converted to
    // the field's type; a value that is not of it (a letter for a number, an impossible
    // date) or a read-only field throws DatabaseError and changes nothing.
    void setValue(const QVariant& value);
    // The same for a value the user typed into a control or a grid cell: a refusal names the
    // field by `caption`, what the user sees beside the value (when empty, the display label).
    void setValue(const QVariant& value, const QString& caption);
    void setAsString(const QString& v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsDecimal(const Decimal& v);
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void setAsBoolean(bool v) { setValue(v); }
    void setAsBlob(const QByteArray& v) { setValue(v); }
    void clear() { setValue(QVariant()); }
    // Set since the row went into edit or insert (how blob changes are judged).
    bool modified() const;
    bool isBlob() const { return type_ == FieldType::Blob; }

    QString displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString& label) { displayLabel_ = label; }
    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }
    QString editMask() const { return editMask_; }
    void setEditMask(const QString& mask) { editMask_ = mask; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    // Characters for text columns, digits for numbers; 0 when the column gives none.
    int size() const { return size_; }
    int scale() const { return scale_; }

private:
    friend class Dataset;
    Dataset* dataset_;
    QString name_;
    FieldType type_;
    int index_ = -1;
    int size_ = 0;
    int scale_ = 0;
    QString displayLabel_, displayFormat_, editMask_;
    bool readOnly_ = false;
    bool visible_ = true;
};

}  // namespace db
