#pragma once
#include "platform/net/Mail.h"

#include <QString>

// The mail library the order list sends its orders with: one message with one attachment
// over SMTP (net::sendMail), and the cipher of the remembered mail password (the platform's
// secret store).
namespace mailrelay {

// Whether a password can be remembered on this desk: the secret store has its key.
bool CifraDisponivel();
// The password sealed for storing, and back. Both throw secret::SecretError: no key, or a
// stored value that does not open with it.
QString Encrypt(const QString& senha);
QString Decrypt(const QString& cifrada);

// Sends `anexo` (a file's path; the message names it by its base name) to `destinatario`
// and returns 1 once the server accepted the message; a failure throws net::MailError.
// Only SMTP is spoken: the incoming-server arguments, the sender's display name and the
// last two are not used. With `autenticacao` = 1 the server is logged in to with the
// outgoing user and password. `conexao_segura` = 1 requires TLS; otherwise STARTTLS is used
// whenever the server offers it. Port 465 speaks TLS from the first byte (SMTPS).
int Enviar(const QString& host_pop3, int porta_pop3, const QString& usuario_pop3, const QString& senha_pop3,
           const QString& host_smtp, int porta_smtp, const QString& usuario_smtp, const QString& senha_smtp,
           const QString& remetente, const QString& nome_remetente, const QString& destinatario, const QString& assunto,
           const QString& anexo, const QString& corpo, int autenticacao, int conexao_segura, const QString& tipo_conteudo,
           int reservado1, int reservado2, const net::MailOptions& opcoes = {});

}  // namespace mailrelay
