/*
 * Carries caught exceptions to one replaceable handler, drops Abort on the way, and falls back to
 * a Qt warning when no handler is set or the handler itself throws.
 */
#include "platform/widgets/Guard.h"

#include "platform/core/Abort.h"

#include <QtGlobal>

namespace {

void reportToStandardError(const std::exception_ptr& error) {
    qWarning("%s", exceptionText(error));
}

ExceptionHandler& currentHandler() {
    static ExceptionHandler handler = reportToStandardError;
    return handler;
}

}  // namespace

void setExceptionHandler(ExceptionHandler handler) {
    // An empty handler restores the default, so the stored function can be called without a check.
    currentHandler() = handler ? std::move(handler) : ExceptionHandler(reportToStandardError);
}

const char* exceptionText(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void handleException(const std::exception_ptr& error) noexcept {
    try {
        // Rethrowing is how the stored exception's type is found.
        std::rethrow_exception(error);
    } catch (const Abort&) {
        return;
    } catch (...) {
    }
    try {
        currentHandler()(error);
    } catch (...) {
        reportToStandardError(std::current_exception());
    }
}
