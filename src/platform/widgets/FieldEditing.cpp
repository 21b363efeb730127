/*
 * Runs field writes and follow-up hooks for controls, turning an exception into a reported false.
 */
#include "platform/widgets/FieldEditing.h"

#include "platform/db/Dataset.h"
#include "platform/widgets/Guard.h"

bool writeField(db::Field& field, const QVariant& value, const QString& caption) noexcept {
    try {
        db::Dataset& dataset = field.dataset();
        if (!dataset.isEditing()) dataset.edit();
        field.setValue(value, caption);
        return true;
    } catch (...) {
        // The exception has to end here: leaving a noexcept function would terminate the program.
        // The same holds in runAccepted.
        handleException(std::current_exception());
        return false;
    }
}

bool runAccepted(const std::function<void()>& hook) noexcept {
    try {
        hook();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}
