#pragma once
#include "integrations/C_DadosJson.h"
#include "platform/db/Database.h"
#include "platform/net/HttpClient.h"

#include <QString>

#include <memory>
#include <optional>

// What an operation letter asks for: the HTTP method of a request and the wording of its
// log rows.
enum class TTipoMetodo { tmInsert, tmUpdate, tmGet, tmDelete, tmPatch };

// The web hook connection: sends a JSON document to an outside receiver configured in
// zorve_mat.integracao_api and zorve_mat.integracao_recurso, checks the reply and records
// every exchange in zorve_mat.integracao_log.
//
// It runs inside the caller's transaction on "Data_Base" (the lookups and the log's
// sequence go there) but writes the log on a connection of its own, `Conexao`, opened as
// the host session's user, so the log stays when the caller rolls back. `Conexao` writes
// only the log and resource rows, which the caller's transaction never holds, so it never
// waits on the caller's locks.
//
// One object serves one piece of work: created, used, destroyed. Its HTTP client keeps the
// receiver's cookies for as long as the object lives.
class TConexao {
    // Declared before Conexao, which uses it, so it closes after Conexao is gone.
    std::unique_ptr<PGconn, void (*)(PGconn*)> conexaoPropria_;

public:
    // The connection of its own: the API row is read and the log written there.
    db::Database Conexao{QStringLiteral("Conexao")};

    // Connect and read time-outs of the receiver (10 s and 30 s): the caller holds its
    // transaction's locks while it waits.
    static net::HttpOptions OpcoesHttp();

    // Opens `Conexao` with the "SERVER NAME" and "USER NAME" of "Data_Base" and the password
    // of the host session's connection (held in memory, never in a parameter line), then
    // takes the application role. A failure throws db::DatabaseError with the server's
    // message.
    explicit TConexao(const net::HttpOptions& opcoesHttp = OpcoesHttp());
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // Whether the API whose name contains ANomeApi has a url and a resource ANomeRecurso
    // (case ignored): RecursoApiConfigurado.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) const;
    // The service path (stored_procedure) of that resource; ANomeRecurso when there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) const;
    // "delete" for "D", "insert" for "I", "update" for anything else.
    static QString RetornaOperacao(const QString& AOperacao);
    // The envelope head: "documento", "operacao" and "id_integracao" as a JSON integer. An
    // id that is not an integer throws std::invalid_argument.
    static Json RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);
    // {"errorCode":"404","status":"Erro","message":AMensagem}
    static Json RetornaJsonErro(const QString& AMensagem);

    // Sends AJson to the API named ANomeApi (exactly, case ignored) at its url + "/" +
    // AServico with the method of the letter AOperacao, logs the exchange under the letter
    // AMetodoLog and the key Aid_integracao, and returns:
    // - the error object "URL API não informado." when the API has no url (nothing sent or
    //   logged);
    // - for a status outside 200-299, the reply's body (the error object "403 : Permissão
    //   negada" for a 403 without one); AStatusCode gets the status; nothing is thrown;
    // - with AJsonRetorno "N", "OK" when the reply's "status" is "OK"; the whole reply when
    //   it has no "status";
    // - otherwise the whole reply.
    // A reply without the words "status" and "message", one with them that is not a JSON
    // object, a "status" other than "OK" (with or without "message"), and a failure to
    // reach the receiver throw std::runtime_error after a log row explains them.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const Json& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // One row of zorve_mat.integracao_api as RequestJson uses it: the url without one
    // trailing "/", the user trimmed, the password as stored (sealed).
    struct DadosApi {
        QString url;
        QString usuario;
        QString senhaArmazenada;
    };
    // The request RequestJson sends to an API: the password is opened here.
    net::HttpRequest MontaRequisicao(const DadosApi& api, TTipoMetodo tipo, const QString& servico,
                                     const QByteArray& corpo) const;

private:
    // What every log row of one exchange repeats.
    struct Troca {
        QString servico;
        TTipoMetodo tipoLog;
        QString chave;
        QString enviado;
        QString nomeApi;
    };

    static TTipoMetodo RetornaTipoMetodo(const QString& AOperacao);
    std::optional<DadosApi> LeDadosApi(const QString& ANomeApi);
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) const;
    std::optional<qint64> RecursoDoLog(const QString& nomeRecurso, const QString& servico);
    // Writes one log row of the exchange with its status and reply (and, when given, a
    // message of its own in mensagem_retorno). In the same transaction on `Conexao` it
    // settles the earlier pending rows of the same resource, identifier and key or, when
    // there are none, records the outcome on the resource. Without a resource row for the
    // service nothing is written. A write the database refuses is undone whole and not
    // reported.
    void GravaLogIntegracao(const Troca& troca, int AStatus, const QString& AJsonRetorno, const QString& AMensagem);
    // The reply of a status 200-299 as RequestJson returns it; a reply not in the expected
    // form is put in `foraDoPadrao` before the failure is thrown.
    QString TrataResposta(const Troca& troca, int status, const QString& resposta, const QString& AJsonRetorno,
                          QString& foraDoPadrao);
    // Logs a failed exchange and throws its message again.
    [[noreturn]] void Falha(const Troca& troca, const QString& mensagem, int status, const QString& foraDoPadrao);

    net::HttpClient idHTTP;
};
