/*
 * Turns one long argument list into a server and a message for net::sendMail, and seals or opens
 * the mail password with the configured secret store. Enviar settles the port first, then the TLS
 * mode that follows from it, and adds the login last and only on request.
 */
#include "purchase/MailRelay.h"

#include "platform/secret/SecretStore.h"

namespace mailrelay {

namespace {

const QString kColunaSenha = QStringLiteral("zorve_fis.empresa.senha_autenticacao");
constexpr int kPortaSmtps = 465;

net::MailTls protecao(int porta, int conexao_segura) {
    // The port outranks conexao_segura: 465 gives Implicit even with 0, while 587 gives Required
    // with 1 and IfOffered with 0.
    if (porta == kPortaSmtps) return net::MailTls::Implicit;
    return conexao_segura == 1 ? net::MailTls::Required : net::MailTls::IfOffered;
}

}  // namespace

bool CifraDisponivel() {
    try {
        // Asking for the store is the whole test: its SecretError means no, and another kind of
        // exception goes on to the caller.
        secret::SecretStore::configured();
        return true;
    } catch (const secret::SecretError&) {
        return false;
    }
}

QString Encrypt(const QString& senha) { return secret::SecretStore::configured().seal(senha); }

QString Decrypt(const QString& cifrada) { return secret::SecretStore::configured().open(cifrada, kColunaSenha); }

int Enviar(const QString& /*host_pop3*/, int /*porta_pop3*/, const QString& /*usuario_pop3*/, const QString& /*senha_pop3*/,
           const QString& host_smtp, int porta_smtp, const QString& usuario_smtp, const QString& senha_smtp,
           const QString& remetente, const QString& /*nome_remetente*/, const QString& destinatario, const QString& assunto,
           const QString& anexo, const QString& corpo, int autenticacao, int conexao_segura, const QString& tipo_conteudo,
           int /*reservado1*/, int /*reservado2*/, const net::MailOptions& opcoes) {
    net::MailServer servidor;
    servidor.host = host_smtp;
    // A port of zero or less becomes 25; the TLS choice below needs this final number.
    servidor.port = porta_smtp > 0 ? porta_smtp : 25;
    servidor.tls = protecao(servidor.port, conexao_segura);
    // Otherwise user and password stay unset, even if the caller passed them.
    if (autenticacao == 1) {
        servidor.user = usuario_smtp;
        servidor.password = senha_smtp;
    }
    net::MailMessage mensagem;
    mensagem.from = remetente;
    mensagem.to = {destinatario};
    mensagem.subject = assunto;
    mensagem.body = corpo;
    mensagem.bodyType = tipo_conteudo.toLatin1();
    mensagem.attachments = {{anexo}};
    net::sendMail(servidor, mensagem, opcoes);
    return 1;
}

}  // namespace mailrelay
