#pragma once
#include "platform/net/Mail.h"

#include <QString>

#include <functional>

namespace db {
class Database;
}

// A stand-in of the server-side sender of the notification queue: every unsent e-mail
// notification (ZORVE.NOTIFICACAO, TIPO 'E', ENVIADO 0) goes out through its company's mail
// server, with its attachments under their NOME_ARQUIVO, to the recipients separated by
// ";"; a row is marked sent only after the server accepted the message.
namespace notificacao {

struct Opcoes {
    net::MailOptions correio;
    // The mail password of a sender whose company logs in to its server and keeps no sealed
    // password: asked on the terminal by default. Empty: that message is not sent.
    std::function<QString(const QString& usuario)> perguntaSenha;
};

struct Resultado {
    int enviadas = 0;
    int falhas = 0;
};

// Sends the queue once. A message the server refused, or one whose company has no mail
// server, stays unsent and is reported on standard error without any credential.
Resultado EnviaPendentes(db::Database& database, const Opcoes& opcoes);

}  // namespace notificacao
