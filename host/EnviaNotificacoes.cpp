/*
 * Works through the unsent e-mail notifications one at a time, each in a transaction of its own,
 * so that a failure costs one message and not the run. EnviaPendentes collects the ids first, and
 * EnviaUma then locks each row, builds the message with its attachments and server settings, sends
 * it and marks the row. An exception raised on the way rolls that transaction back and is counted
 * and reported by the loop.
 */
#include "EnviaNotificacoes.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/secret/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace notificacao {
namespace {

// Read without a lock, so an id may be sent by someone else before its turn; kNotificacao
// therefore tests ENVIADO = 0 again.
const char* const kPendentes = R"SQL(SELECT N.ID_NOTIFICACAO FROM ZORVE.NOTIFICACAO N
 WHERE N.TIPO = 'E' AND N.ENVIADO = 0 ORDER BY N.ID_NOTIFICACAO)SQL";

// The row locked while its message goes out: another sender skips it.
const char* const kNotificacao = R"SQL(SELECT N.REMETENTE, N.DESTINATARIO, N.ASSUNTO, N.MENSAGEM,
       E.SMTP, E.PORTA, E.POSSUI_CONEXAO_SEGURA_SSL, E.UTILIZA_AUTENTICACAO_SERVIDOR,
       E.GRAVAR_SENHA_AUTENTICACAO, E.SENHA_AUTENTICACAO
  FROM ZORVE.NOTIFICACAO N
  LEFT JOIN ZORVE_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.ID_NOTIFICACAO = :ID_NOTIFICACAO AND N.ENVIADO = 0
   FOR UPDATE OF N SKIP LOCKED)SQL";

const char* const kAnexos = R"SQL(SELECT A.NOME_ARQUIVO, A.ANEXO FROM ZORVE.NOTIFICACAO_ANEXO A
 WHERE A.ID_NOTIFICACAO = :ID_NOTIFICACAO ORDER BY A.ID_NOTIFICACAO_ANEXO)SQL";

// LOCALTIMESTAMP is the start of the transaction, so DATA_ENVIO tells when work on the message
// began, to the second, and not when the server accepted it.
const char* const kMarcaEnviada = R"SQL(UPDATE ZORVE.NOTIFICACAO SET ENVIADO = 1, DATA_ENVIO = LOCALTIMESTAMP(0)
 WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO)SQL";

QString texto(const db::Query& q, const char* campo) { return q.fieldByName(QLatin1String(campo)).asString(); }

// The company's mail server; the password is the sealed one it keeps, else asked.
net::MailServer Servidor(const db::Query& n, const Opcoes& opcoes) {
    // The left join keeps a notification whose company row is missing; its server columns are then
    // null.
    if (texto(n, "SMTP").trimmed().isEmpty()) throw std::runtime_error("a empresa da notificação não tem servidor de e-mail");
    net::MailServer s;
    s.host = texto(n, "SMTP").trimmed();
    s.port = n.fieldByName(QStringLiteral("PORTA")).isNull() ? 25 : int(n.fieldByName(QStringLiteral("PORTA")).asInteger());
    // Port 465 means TLS from the first byte, whatever the flag says. Elsewhere the flag decides:
    // port 587 with flag 1 requires TLS, port 25 with flag 0 uses it only if offered.
    s.tls = s.port == 465 ? net::MailTls::Implicit
                          : (n.fieldByName(QStringLiteral("POSSUI_CONEXAO_SEGURA_SSL")).asInteger() == 1 ? net::MailTls::Required
                                                                                                       : net::MailTls::IfOffered);
    // Without authentication the user and password stay empty; with it, the sender's address is
    // the login.
    if (n.fieldByName(QStringLiteral("UTILIZA_AUTENTICACAO_SERVIDOR")).asInteger() != 1) return s;
    s.user = texto(n, "REMETENTE").trimmed();
    // The sealed password needs both the flag and a stored text; otherwise the callback is asked,
    // if one is set. An empty outcome ends in the exception below.
    if (n.fieldByName(QStringLiteral("GRAVAR_SENHA_AUTENTICACAO")).asInteger() == 1 && !texto(n, "SENHA_AUTENTICACAO").isEmpty())
        s.password = secret::SecretStore::configured().open(texto(n, "SENHA_AUTENTICACAO"), QStringLiteral("senha_autenticacao"));
    else if (opcoes.perguntaSenha)
        s.password = opcoes.perguntaSenha(s.user);
    if (s.password.isEmpty()) throw std::runtime_error("sem senha para o servidor de e-mail da empresa");
    return s;
}

// The attachments written under their base names into `pasta`, which the caller removes.
QList<net::MailAttachment> Anexos(db::Database& database, double id, const QString& pasta) {
    db::Query anexos(database, {QString::fromUtf8(kAnexos)});
    anexos.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
    anexos.open();
    QList<net::MailAttachment> lista;
    for (anexos.first(); !anexos.eof(); anexos.next()) {
        // Folders in the stored name are dropped, so "pedidos/nota.pdf" is written as "nota.pdf".
        // A bare ".." survives fileName() and is refused by the next line.
        const QString nome = QFileInfo(texto(anexos, "NOME_ARQUIVO")).fileName();
        if (nome.isEmpty() || nome == QLatin1String("..")) throw std::runtime_error("anexo sem nome de arquivo");
        // Two attachments of the same name each keep theirs, in folders of their own.
        const QString subpasta = QDir(pasta).filePath(QString::number(lista.size()));
        QDir().mkpath(subpasta);
        QFile arquivo(QDir(subpasta).filePath(nome));
        // The file is closed, and so flushed, when `arquivo` leaves scope at the end of each turn,
        // before the mail is sent.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(anexos.fieldByName(QStringLiteral("ANEXO")).asBlob()) < 0)
            throw std::runtime_error("não foi possível gravar o anexo " + nome.toStdString());
        lista << net::MailAttachment{arquivo.fileName()};
    }
    return lista;
}

// Sends one notification and marks it, in one transaction that keeps the row locked; false
// when another sender has it or it was sent meanwhile.
bool EnviaUma(db::Database& database, double id, const Opcoes& opcoes) {
    database.startTransaction();
    try {
        db::Query n(database, {QString::fromUtf8(kNotificacao)});
        n.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
        n.open();
        if (n.isEmpty()) {
            database.rollback();
            return false;
        }
        net::MailMessage m;
        m.from = texto(n, "REMETENTE").trimmed();
        // Blank entries are skipped: "ana; ;rui" gives two recipients.
        for (const QString& d : texto(n, "DESTINATARIO").split(u';', Qt::SkipEmptyParts))
            if (!d.trimmed().isEmpty()) m.to << d.trimmed();
        if (m.to.isEmpty()) throw std::runtime_error("notificação sem destinatário");
        m.subject = texto(n, "ASSUNTO");
        m.body = texto(n, "MENSAGEM");
        // The attachments are passed as paths, so the folder has to live until sendMail returns;
        // it is removed on leaving the block, also by an exception.
        QTemporaryDir pasta;
        if (!pasta.isValid()) throw std::runtime_error("sem pasta temporária para os anexos");
        m.attachments = Anexos(database, id, pasta.path());
        // A throw here skips the mark and reaches the rollback, so the row stays at ENVIADO 0 for
        // a later run.
        net::sendMail(Servidor(n, opcoes), m, opcoes.correio);
        db::Query marca(database, {QString::fromUtf8(kMarcaEnviada)});
        marca.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
        marca.execSql();
        database.commit();
        return true;
    } catch (...) {
        // Ends the transaction, and with it the row lock, before the caller moves on to the next
        // id.
        database.rollback();
        throw;
    }
}

}  // namespace

Resultado EnviaPendentes(db::Database& database, const Opcoes& opcoes) {
    db::Query pendentes(database, {QString::fromUtf8(kPendentes)});
    pendentes.open();
    // The ids are copied out before the first send, because EnviaUma starts and ends transactions
    // on the same database. A double holds whole numbers exactly up to 2^53.
    QList<double> ids;
    for (pendentes.first(); !pendentes.eof(); pendentes.next())
        ids << pendentes.fieldByName(QStringLiteral("ID_NOTIFICACAO")).asFloat();
    Resultado r;
    for (double id : ids) {
        try {
            // A row skipped by EnviaUma counts neither way: of five ids with one taken elsewhere
            // and one refused, enviadas is 3 and falhas 1.
            if (EnviaUma(database, id, opcoes)) ++r.enviadas;
        } catch (const net::MailError& e) {
            ++r.falhas;
            std::fprintf(stderr, "notificação %.0f não enviada: %s (%s)\n", id, qPrintable(e.message()), qPrintable(e.detail()));
        } catch (const std::exception& e) {
            ++r.falhas;
            std::fprintf(stderr, "notificação %.0f não enviada: %s\n", id, e.what());
        }
    }
    return r;
}

}  // namespace notificacao
