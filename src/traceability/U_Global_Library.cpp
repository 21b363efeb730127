#include "traceability/U_Global_Library.h"

#include "platform/db/DatabaseError.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <stdexcept>

TGlobal_Library* Global_Library = nullptr;

db::Database& DBXConnection() {
    if (!Global_Library) throw db::DatabaseError(QStringLiteral("Biblioteca de rastreabilidade não criada."));
    return Global_Library->DBXConnection;
}

namespace {

const QString kEmpresaPadrao = QStringLiteral("DEFAULT COMPANY");

// The value of the first line whose key is `chave` (case ignored); empty when none.
QString valorDaChave(const QStringList& linhas, const QString& chave) {
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual).compare(chave, Qt::CaseInsensitive) == 0) return linha.mid(igual + 1);
    }
    return {};
}

std::pair<QString, std::vector<db::BoundValue>> setEmpresa(double codigo_empresa) {
    return {QStringLiteral("SELECT zorve.pkg_zorve_set_empresa($1)"), {db::boundText(QByteArray::number(codigo_empresa, 'g', 17))}};
}

}  // namespace

TGlobal_Library::TGlobal_Library() {
    DBXConnection.afterConnect = [this](db::Database& sender) { DBXConnectionAfterConnect(sender); };
}

QStringList TGlobal_Library::ParametrosConexao(const QString& textoConexao) {
    QStringList linhas = textoConexao.split(u'\n');
    for (QString& linha : linhas)
        if (linha.endsWith(u'\r')) linha.chop(1);
    QStringList parametros;
    for (const QString& chave : {QStringLiteral("SERVER NAME"), QStringLiteral("USER NAME"), QStringLiteral("PASSWORD"), kEmpresaPadrao})
        parametros << chave + u'=' + valorDaChave(linhas, chave);
    return parametros;
}

void TGlobal_Library::Conecta(const QString& textoConexao) {
    DBXConnection.close();
    DBXConnection.setParams(ParametrosConexao(textoConexao));
    DBXConnection.open();
    // The control point's grid and the lookups read through the reader: it connects while
    // the first window is built.
    DBXConnection.openReaderAhead();
}

// The role carries the module's rights (users are its members; a role takes no password),
// then the session's national formats and the company of the connection text.
void TGlobal_Library::DBXConnectionAfterConnect(db::Database& sender) {
    bool numero = false;
    double empresa = sender.paramValue(kEmpresaPadrao).trimmed().toDouble(&numero);
    if (!numero) empresa = 0;
    // One round trip: the three run in order and the first failure fails the opening.
    sender.executeTogether({
        {QStringLiteral("SET ROLE zorve_user"), {}},
        {QStringLiteral("SELECT zorve.set_nls_parameters()"), {}},
        setEmpresa(empresa),
    });
}

void TGlobal_Library::SetEmpresa(double codigo_empresa) {
    const auto [sql, valores] = setEmpresa(codigo_empresa);
    DBXConnection.execute(sql, valores);
}

QString TGlobal_Library::PastaLog() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LogPDV")) + u'/';
}

void TGlobal_Library::SaveLog(const QString& msg, const QString& Nome) const {
    const QString pasta = PastaLog();
    if (!QDir().mkpath(pasta)) return;
    const QString dia = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    QFile arquivo(pasta + (Nome.isEmpty() ? QStringLiteral("Notificacoes_") : Nome) + dia + QStringLiteral(".txt"));
    if (!arquivo.open(QIODevice::Append | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
    QTextStream saida(&arquivo);
    if (msg.contains(QStringLiteral("INICIO")))
        saida << msg << '\n';
    else if (msg.contains(QStringLiteral("FIM")))
        saida << msg << "\n\n";
    else
        saida << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) << " - " << msg << '\n';
    saida.flush();
    if (saida.status() != QTextStream::Ok || !arquivo.flush())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo.fileName(), arquivo.errorString()).toStdString());
}
