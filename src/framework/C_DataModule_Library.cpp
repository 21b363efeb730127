#include "framework/C_DataModule_Library.h"

#include "platform/db/DatabaseError.h"
#include "platform/widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDataModule_Library* DataModule_Library = nullptr;

db::Database& Data_Base() {
    if (!DataModule_Library) throw db::DatabaseError(QStringLiteral("Módulo de dados não criado."));
    return DataModule_Library->Database1;
}

namespace {

// A parameter line read as a number; `fallback` when absent or not a number.
double numericParam(const db::Database& database, const QString& name, double fallback) {
    bool ok = false;
    const double value = database.paramValue(name).trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// The statement that makes `codigo_empresa` the session's company.
std::pair<QString, std::vector<db::BoundValue>> setEmpresa(double codigo_empresa) {
    return {QStringLiteral("SELECT zorve.pkg_zorve_set_empresa($1)"), {db::boundText(QByteArray::number(codigo_empresa, 'g', 17))}};
}

}  // namespace

TDataModule_Library::TDataModule_Library() : cxLocalizer(gridLocalizer()) {
    Database1.setParams({QStringLiteral("DEFAULT COMPANY=1")});
    Database1.afterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
    Database1.afterReconnect = [this](db::Database& sender) { Database1AfterReconnect(sender); };
    DataModuleCreate();
}

void TDataModule_Library::DataModuleCreate() {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (QFileInfo::exists(path)) cxLocalizer.load(path);
}

// The three steps travel in one round trip: every new session, the reader's included, waits
// for them before its first statement.
void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
    // A new session after a lost one works for the company the module last chose.
    const double empresa = empresa_ ? *empresa_ : numericParam(sender, QStringLiteral("DEFAULT COMPANY"), 1);
    sender.executeTogether({
        // The application role carries the module's rights; users are members of it.
        {QStringLiteral("SET ROLE zorve_user"), {}},
        {QStringLiteral("SELECT zorve.set_nls_parameters()"), {}},
        setEmpresa(empresa),
    });
}

// The user was told the connection was lost; now that the next action found it again, the
// user is told that too, once.
void TDataModule_Library::Database1AfterReconnect(db::Database&) {
    EsqueceSessao();
    Dialogs::information(QCoreApplication::translate("TDataModule_Library", "A conexão com o banco de dados foi restabelecida."));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    const auto [sql, values] = setEmpresa(codigo_empresa);
    Database1.execute(sql, values);
    empresa_ = codigo_empresa;
    Database1.sessionChanged();
}

QVariant TDataModule_Library::LidoNaSessao(const QString& chave, const std::function<QVariant()>& le) {
    PGconn* conexao = Database1.connection();
    const int processo = conexao ? PQbackendPID(conexao) : 0;
    if (conexao != conexaoLida_ || processo != processoLido_) {
        EsqueceSessao();
        conexaoLida_ = conexao;
        processoLido_ = processo;
    }
    const auto kept = lidoNaSessao_.constFind(chave);
    if (kept != lidoNaSessao_.cend()) return *kept;
    QVariant valor = le();
    lidoNaSessao_.insert(chave, valor);
    return valor;
}

void TDataModule_Library::EsqueceSessao() {
    lidoNaSessao_.clear();
    conexaoLida_ = nullptr;
    processoLido_ = 0;
}
