#pragma once
// What every module export does at the boundary: an export's body runs here, and a failure is
// written into the host's handle (or, without one, to standard error), never thrown across.
#include "frame/HostHandle.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"

#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>

namespace frame {

inline void reportFailure(SuiteDbHandle* handle, SuiteFailureKind kind, const QString& message, const char* prefix) {
    if (!handle) {
        std::fprintf(stderr, "%s%s\n", prefix, message.toLocal8Bit().constData());
        return;
    }
    handle->failureKind = kind;
    const QByteArray text = message.toUtf8();
    std::strncpy(handle->failureMessage, text.constData(), sizeof handle->failureMessage - 1);
    handle->failureMessage[sizeof handle->failureMessage - 1] = '\0';
}

// `prefix` starts a line written to standard error (the module's name, or nothing).
inline void runAtBoundary(SuiteDbHandle* handle, const std::function<void()>& body, const char* prefix) noexcept {
    if (handle) {
        handle->failureKind = SUITE_OK;
        handle->failureMessage[0] = '\0';
    }
    try {
        body();
    } catch (const Abort&) {
    } catch (const db::DatabaseError& e) {
        QString text = e.message();
        if (!e.sqlState().isEmpty()) text += QStringLiteral(" [SQLSTATE %1]").arg(e.sqlState());
        reportFailure(handle, SUITE_DATABASE_FAILURE, text, prefix);
    } catch (const std::exception& e) {
        reportFailure(handle, SUITE_FAILURE, QString::fromUtf8(e.what()), prefix);
    } catch (...) {
        reportFailure(handle, SUITE_FAILURE, QStringLiteral("Erro desconhecido."), prefix);
    }
}

}  // namespace frame
