/*
 * Runs a module's life inside the host. Start-up builds the shared dialogs, the error form and the
 * data module; DBSync then attaches the host's connection and applies the handed-over parameters,
 * ExibeFormulario shows a window, and LibExit frees what start-up built, apart from the report
 * lookup. DataModule_Library doubles as the sign that the module is alive: runExport refuses a
 * body while it is null, as it is before start-up and after LibExit.
 */
#include "frame/ModuleFrame.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Erro.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "platform/db/Query.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"
#include "frame/ExportBoundary.h"

#include <memory>

#include <QCoreApplication>
#include <QWidget>

#include <cstdio>

namespace {

// Set by DBSync and cleared by LibExit; while it is null, failures go to standard error. LibExit
// can still report its own failure, because runExport received the handle before the body cleared
// this variable.
SuiteDbHandle* lastHandle = nullptr;

}  // namespace

namespace frame {

SuiteDbHandle* hostHandle() { return lastHandle; }

void runExport(SuiteDbHandle* handle, const std::function<void()>& body) noexcept {
    runAtBoundary(handle, [&] {
        // Thrown inside the body so that the boundary turns it into a reported SUITE_FAILURE.
        if (!DataModule_Library) throw std::runtime_error("O módulo não foi iniciado.");
        body();
    }, "");
}

void IniciaBiblioteca() {
    F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report();
    for (QWidget* dialog : std::initializer_list<QWidget*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                                           F_PesquisaGlobal5Report})
        ownByApplication(dialog);
    F_Erro = new TF_Erro();
    DataModule_Library = new TDataModule_Library();
}

void DBSync(SuiteDbHandle* handle) {
    lastHandle = handle;
    setExceptionHandler([](const std::exception_ptr& error) { F_Erro->Translate(error); });

    db::Database& database = DataModule_Library->Database1;
    // A repeated DBSync starts here too, so whatever the previous one left open is closed first.
    database.closeDatasets();
    database.close();
    database.attach(handle->connection);

    const QString lines = ParametrosSessaoBde();

    // The parameters can be read only over the host's session, hence the first attach; they are
    // then set while detached, and the second attach follows with them in place.
    database.detach();
    // Splitting an empty string would give a list with one empty line, so no rows is mapped to an
    // empty list.
    database.setParams(lines.isEmpty() ? QStringList() : lines.split(u'\n'));
    database.attach(handle->connection);
    // The module's windows read their lists through the reader: it connects while the first
    // window is built.
    database.openReaderAhead();

    bool ok = false;
    const int language = database.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(ok ? language : 1);
}

QString ParametrosSessaoBde() {
    db::Query q(Data_Base(), {QStringLiteral("select * from zorve.zorve_session where name like '*BDE*%' order by n_value")});
    q.open();
    QStringList lines;
    for (; !q.eof(); q.next()) {
        // The asterisks are literal in the LIKE pattern; the percent sign is the wildcard. A row
        // named *BDE*LANGUAGE with c_value 2 becomes "LANGUAGE=2". A value must not hold a line
        // break, since DBSync splits the result on it.
        lines << q.fieldByName(QStringLiteral("name")).asString().remove(QStringLiteral("*BDE*")) + u'=' +
                     q.fieldByName(QStringLiteral("c_value")).asString();
    }
    q.sql().setText(QStringLiteral("delete from zorve.zorve_session where name like '*BDE*%'"));
    q.execSql();
    return lines.join(u'\n');
}

void ExibeFormulario(QWidget* window, bool modal) {
    // Freed here unless it is shown without waiting, also when reading the clock fails.
    std::unique_ptr<QWidget> pending(window);
    // The server keeps whole seconds; the local clock is compared at the same precision.
    const QDateTime server = DataServidor();
    QDateTime local = QDateTime::currentDateTime();
    // Dropping the milliseconds makes 10:00:00.750 equal to a server time of 10:00:00.
    local.setTime(QTime(local.time().hour(), local.time().minute(), local.time().second()));
    if (!modal) {
        pending.release()->show();
        return;
    }
    const qint64 limit = qint64(3) * 60 * 60 * 1000;  // 0.125 day
    const qint64 difference = local.msecsTo(server);
    // The limit itself passes: local 09:00:00 against server 12:00:00 still shows the window,
    // while 12:00:01 brings the warning and the window is freed unshown.
    if (difference > limit || difference < -limit)
        Dialogs::warning(QCoreApplication::translate("ModuleFrame", "Data/hora do servidor é muito diferente do computador local."));
    else
        showModal(window);
}

// Clears the module-wide variable before freeing what it held.
template <class T>
void release(T*& variable) {
    T* object = variable;
    variable = nullptr;
    delete object;
}

// The report lookup is not freed here: it goes with the application object.
void LibExit() {
    // The handler uses F_Erro, so it is removed before that form is freed.
    setExceptionHandler(nullptr);
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
    release(F_Erro);
    release(DataModule_Library);
    lastHandle = nullptr;
}

}  // namespace frame
