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
    bool isNull() const;
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    Decimal asDecimal() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    QByteArray asBlob() const;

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
