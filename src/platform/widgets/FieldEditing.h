#pragma once
#include <QString>
#include <QVariant>

#include <functional>

namespace db {
class Field;
}

// Writes a value a control or a grid cell commits into its field, putting the dataset
// into edit first when it is browsing. A refusal (an Abort from a before-edit handler, or
// a value the field does not take) has been reported once through the module's handler;
// the caller keeps the typed text and the focus when this returns false. The message names
// the field by `caption`, the control's label or the column's title, when there is one.
bool writeField(db::Field& field, const QVariant& value, const QString& caption = {}) noexcept;

// Runs what follows a value a control committed; an exception is reported as writeField
// reports a refusal, and the answer is false.
bool runAccepted(const std::function<void()>& hook) noexcept;
