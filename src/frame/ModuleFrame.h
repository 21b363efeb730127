#pragma once
#include "frame/HostHandle.h"

#include <QString>

#include <functional>

class QWidget;

namespace frame {

// The frame every module of the suite's generation runs: start-up at load, the session
// hand-over, the show routine of its window and the tear-down.

// Run once when the host loads the module.
void IniciaBiblioteca();
void DBSync(SuiteDbHandle* handle);
// Shows a freshly created window; modal: checks the clocks, shows and frees it.
void ExibeFormulario(QWidget* window, bool modal);
void LibExit();
// Reads and deletes the host's hand-over rows; returns them as "NAME=value" lines.
QString ParametrosSessaoBde();

// Runs an export's body; a failure is written into the host's handle, never thrown.
void runExport(SuiteDbHandle* handle, const std::function<void()>& body) noexcept;
// The handle of the last DBSync, where exports without a handle argument report.
SuiteDbHandle* hostHandle();

}  // namespace frame
