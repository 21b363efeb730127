/*
 * Exchanges JSON documents with receivers configured in the database and keeps a log row for an
 * exchange whose service matches a resource. RequestJson drives it: LeDadosApi finds the receiver,
 * MontaRequisicao builds the request, idHTTP sends it, and a 200-299 reply goes on to
 * TrataResposta. Failures to send, and whatever TrataResposta throws, pass through Falha, which
 * logs them and throws. Two connections are in play: resource names and log ids come from
 * Data_Base, while the API row, the resource id and the log writes use Conexao, so the constructor
 * must have opened Conexao before anything is sent.
 */
#include "integrations/webhooks/Webhooks.API.Conn.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "integrations/C_SenhaIntegracao.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The text reaches both the caller, as the exception's message, and the log row's
// mensagem_retorno.
const QString kForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Korbinel ERP! Campos esperados: status e message, por favor verifique!");

// The status logged for a failure that brought no HTTP status: a refused connection, or
// anything else.
constexpr int kConexaoRecusada = 10061;
// 404 lies in the 300 to 414 range of situacaoPorStatus, so a failure logged with it is worded as
// pending on the client side.
constexpr int kFalhaSemStatus = 404;

// The API and resource conditions RecursoApiConfigurado applies: the API's name contains
// the one asked for (strpos: "%" and "_" are plain characters) and the API has a url.
const QString kRecursoDaApi = QStringLiteral(
    "  FROM zorve_mat.integracao_recurso r"
    "  JOIN zorve_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api"
    " WHERE strpos(upper(a.nome), upper(coalesce(:nome_api, ''))) > 0"
    "   AND a.url IS NOT NULL");

// What a status means in the log: situacao and resolve go to the new log row, mensagemRecurso to
// the resource row.
struct Situacao {
    QString situacao;
    QString mensagemRecurso;  // what the resource row records as its last outcome
    int resolve;              // 1: pending
};

// Only 200 to 299 gives resolve 0. Every other status leaves the row pending, so that a later
// exchange of the same resource, identifier and key can settle it. A status in no listed range,
// such as 422, is pending too, under the last wording.
Situacao situacaoPorStatus(int status) {
    if (status >= 200 && status <= 299) return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), 1};
    if (status == kConexaoRecusada)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), 1};
}

// The word is stored and also compared: GravaLogIntegracao settles only pending rows with the same
// identificador. Changing a word here would leave the pending rows already written under the old
// one unmatched.
QString identificadorDe(TTipoMetodo tipo) {
    switch (tipo) {
    case TTipoMetodo::tmInsert: return QStringLiteral("INCLUSÃO");
    case TTipoMetodo::tmUpdate: return QStringLiteral("ALTERAÇÃO");
    case TTipoMetodo::tmGet: return QStringLiteral("CONSULTA");
    case TTipoMetodo::tmDelete: return QStringLiteral("EXCLUSÃO");
    case TTipoMetodo::tmPatch: break;
    }
    return QStringLiteral("PATCH");
}

// The HTTP method of a kind; empty for the kinds that send nothing.
QByteArray metodoHttp(TTipoMetodo tipo) {
    switch (tipo) {
    case TTipoMetodo::tmInsert: return "POST";
    case TTipoMetodo::tmUpdate: return "PUT";
    case TTipoMetodo::tmDelete: return "DELETE";
    case TTipoMetodo::tmGet:
    case TTipoMetodo::tmPatch: break;
    }
    // RequestJson tests for this empty method and skips the send, so no request goes out with a
    // blank method.
    return {};
}

// Must cover the same range as the first line of situacaoPorStatus; otherwise a reply could be
// logged as concluded and still be handled as an error, or the reverse.
bool statusDeSucesso(int status) { return status >= 200 && status <= 299; }

// A JSON string comes out without its quotes, so "OK" compares equal to OK; any other value comes
// out as its JSON text, the number 5 as 5.
QString textoJson(const Json& valor) {
    return QString::fromStdString(valor.is_string() ? valor.get<std::string>() : valor.dump());
}

QString textoDe(const Json& json) { return QString::fromStdString(json.dump()); }

// The reply with its first quoted key "mensagem" spelled "message".
QString comChaveMessage(QString resposta) {
    // TrataResposta looks for the word "message", which "mensagem" does not contain.
    // {"status":"OK","mensagem":"x"} becomes {"status":"OK","message":"x"} and passes; the log and
    // the caller also get the changed spelling.
    const QString mensagem = QStringLiteral("\"mensagem\"");
    const qsizetype at = resposta.indexOf(mensagem);
    return at < 0 ? resposta : resposta.replace(at, mensagem.size(), QStringLiteral("\"message\""));
}

// An empty key therefore matches nothing in "chave = $5", since a comparison with NULL is never
// true: such an exchange settles no earlier row.
db::BoundValue valor(const QString& texto) {
    db::BoundValue v;
    v.null = texto.isEmpty();  // an empty text is NULL, as everywhere in the suite
    v.text = texto.toUtf8();
    return v;
}

db::BoundValue valor(qint64 numero) { return valor(QString::number(numero)); }

}  // namespace

net::HttpOptions TConexao::OpcoesHttp() {
    net::HttpOptions opcoes;
    opcoes.connectTimeoutMs = 10000;
    opcoes.readTimeoutMs = 30000;
    // A redirect is taken as the answer itself: a 302 lies outside 200-299, so RequestJson logs it
    // as pending and returns its body.
    opcoes.followRedirects = false;
    opcoes.keepCookies = true;
    opcoes.http11Only = true;
    return opcoes;
}

TConexao::TConexao(const net::HttpOptions& opcoesHttp) : conexaoPropria_(nullptr, PQfinish), idHTTP(opcoesHttp) {
    const db::Database& base = Data_Base();
    // The hand-over rows carry no password: the host session's own, as libpq holds it.
    const char* senha = base.connection() ? PQpass(base.connection()) : nullptr;
    conexaoPropria_.reset(db::Database::connect(base.paramValue(QStringLiteral("SERVER NAME")),
                                                base.paramValue(QStringLiteral("USER NAME")),
                                                senha ? QString::fromUtf8(senha) : QString()));
    // The hook is called by hand once the connection is attached, so the role is in force before
    // LeDadosApi or the log uses Conexao.
    Conexao.afterConnect = [](db::Database& conexao) { conexao.execute(QStringLiteral("SET ROLE zorve_user")); };
    Conexao.attach(conexaoPropria_.get());
    Conexao.afterConnect(Conexao);
}

// The PGconn belongs to conexaoPropria_, whose PQfinish closes it. Conexao lets go of it first, so
// it is not left holding a connection it does not own.
TConexao::~TConexao() { Conexao.detach(); }

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) const {
    return RecursoApiConfigurado(ANomeApi, ANomeRecurso);
}

// The API name matches by containment, so several rows can qualify; the lowest
// id_integracao_recurso wins.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) const {
    db::Query q(Data_Base(), {QStringLiteral("SELECT r.stored_procedure"), kRecursoDaApi,
                              QStringLiteral("   AND upper(r.nome_recurso) = upper(:nome_recurso)"),
                              QStringLiteral(" ORDER BY r.id_integracao_recurso")});
    q.paramByName(QStringLiteral("nome_api")).setAsString(ANomeApi);
    q.paramByName(QStringLiteral("nome_recurso")).setAsString(ANomeRecurso);
    q.open();
    return q.isEmpty() ? ANomeRecurso : q.fieldByName(QStringLiteral("stored_procedure")).asString().trimmed();
}

// The way back from RetornaNomeServico: the log knows only the service path and needs the
// resource's name to find its row. Both sides are trimmed because RetornaNomeServico hands out the
// path trimmed.
QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) const {
    db::Query q(Data_Base(), {QStringLiteral("SELECT r.nome_recurso"), kRecursoDaApi,
                              QStringLiteral("   AND upper(trim(r.stored_procedure)) = upper(trim(:servico))"),
                              QStringLiteral(" ORDER BY r.id_integracao_recurso")});
    q.paramByName(QStringLiteral("nome_api")).setAsString(ANomeApi);
    q.paramByName(QStringLiteral("servico")).setAsString(AServico);
    q.open();
    return q.isEmpty() ? AServico : q.fieldByName(QStringLiteral("nome_recurso")).asString();
}

// Only the first character counts, and only in upper case: "I" and "INSERT" are inserts, "i" is
// tmPatch. RequestJson calls this twice, for the method and for the log wording, so AOperacao "I"
// with AMetodoLog "U" sends a POST logged as ALTERAÇÃO.
TTipoMetodo TConexao::RetornaTipoMetodo(const QString& AOperacao) {
    if (AOperacao.startsWith(u'I')) return TTipoMetodo::tmInsert;
    if (AOperacao.startsWith(u'U')) return TTipoMetodo::tmUpdate;
    if (AOperacao.startsWith(u'G')) return TTipoMetodo::tmGet;
    if (AOperacao.startsWith(u'D')) return TTipoMetodo::tmDelete;
    return TTipoMetodo::tmPatch;
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    if (AOperacao.startsWith(u'D')) return QStringLiteral("delete");
    if (AOperacao.startsWith(u'I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

Json TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao) {
    // Eighteen digits always fit a qint64, so toLongLong below cannot overflow. " 42 " is trimmed
    // and gives 42; an empty text or one of 19 digits is refused.
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,18}$"));
    const QString id = Aid_integracao.trimmed();
    if (!inteiro.match(id).hasMatch())
        throw std::invalid_argument(
            QCoreApplication::translate("TConexao", "Identificador de integração \"%1\" não é um número inteiro.")
                .arg(Aid_integracao)
                .toStdString());
    Json head = Json::object();
    head["documento"] = ADocumento.toStdString();
    head["operacao"] = AOperacao.toStdString();
    head["id_integracao"] = id.toLongLong();
    return head;
}

Json TConexao::RetornaJsonErro(const QString& AMensagem) {
    Json erro = Json::object();
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = AMensagem.toStdString();
    return erro;
}

// Unlike the resource lookups, this one wants the whole API name. It reads on Conexao, so changes
// to the API row that the caller has not committed are not seen here.
std::optional<TConexao::DadosApi> TConexao::LeDadosApi(const QString& ANomeApi) {
    db::Query TDadosAPI(Conexao, {QStringLiteral("SELECT url, usuario, senha"),
                                  QStringLiteral("  FROM zorve_mat.integracao_api"),
                                  QStringLiteral(" WHERE upper(nome) = upper(:nome_api)"),
                                  QStringLiteral(" ORDER BY id_integracao_api")});
    TDadosAPI.paramByName(QStringLiteral("nome_api")).setAsString(ANomeApi);
    TDadosAPI.open();
    if (TDadosAPI.isEmpty()) return std::nullopt;
    DadosApi api;
    api.url = TDadosAPI.fieldByName(QStringLiteral("url")).asString();
    // MontaRequisicao adds the slash itself: "base/" is kept as "base" and becomes "base/servico",
    // not "base//servico".
    if (api.url.endsWith(u'/')) api.url.chop(1);
    api.usuario = TDadosAPI.fieldByName(QStringLiteral("usuario")).asString().trimmed();
    api.senhaArmazenada = TDadosAPI.fieldByName(QStringLiteral("senha")).asString();
    return api;
}

net::HttpRequest TConexao::MontaRequisicao(const DadosApi& api, TTipoMetodo tipo, const QString& servico,
                                           const QByteArray& corpo) const {
    net::HttpRequest requisicao;
    requisicao.method = metodoHttp(tipo);
    requisicao.url = api.url + u'/' + servico;
    // No Content-Encoding: the body is plain UTF-8, which the charset says; a strict
    // receiver reads an encoding it does not know as a compression it cannot undo.
    requisicao.headers = {{"Content-Type", "application/json; charset=utf-8"},
                          {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                          {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
    requisicao.body = corpo;
    requisicao.user = api.usuario;
    requisicao.password = SenhaIntegracaoApi(api.senhaArmazenada);
    return requisicao;
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const Json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    const QByteArray corpo = QByteArray::fromStdString(AJson.dump());
    const TTipoMetodo tipo = RetornaTipoMetodo(AOperacao);
    // Holds the same bytes that are sent, as text, so json_envio shows the actual body. The log
    // kind comes from AMetodoLog, not from the operation.
    const Troca troca{AServico, RetornaTipoMetodo(AMetodoLog), Aid_integracao, QString::fromUtf8(corpo), ANomeApi};

    const std::optional<DadosApi> api = LeDadosApi(ANomeApi);
    // AStatusCode keeps the caller's value here, as it does when the send fails.
    if (!api || api->url.isEmpty()) return textoDe(RetornaJsonErro(QStringLiteral("URL API não informado.")));

    // Stays empty when nothing was sent, which differs from a reply with any status.
    std::optional<net::HttpReply> resposta;
    try {
        if (!metodoHttp(tipo).isEmpty()) resposta = idHTTP.send(MontaRequisicao(*api, tipo, AServico, corpo));
    } catch (const net::HttpError& e) {
        // Falha throws from inside this handler, and the handler below does not catch that, so a
        // failed send is logged once.
        Falha(troca, e.message(), e.kind() == net::HttpErrorKind::ConnectionRefused ? kConexaoRecusada : kFalhaSemStatus,
              {});
    } catch (const std::exception& e) {
        // Also takes what MontaRequisicao throws before anything is sent.
        Falha(troca, QString::fromUtf8(e.what()), kFalhaSemStatus, {});
    }

    if (resposta && !statusDeSucesso(resposta->status)) {
        AStatusCode = resposta->status;
        // The reply is passed empty, so json_retorno and mensagem_retorno are NULL in this row;
        // the body goes only to the caller.
        GravaLogIntegracao(troca, resposta->status, {}, {});
        const QString corpoErro = QString::fromUtf8(resposta->body);
        if (resposta->status == 403 && corpoErro.trimmed().isEmpty())
            return textoDe(RetornaJsonErro(QStringLiteral("403 : Permissão negada")));
        return corpoErro;
    }

    // A query or patch sends nothing: its empty reply fails the format check below.
    if (resposta) AStatusCode = resposta->status;
    const QString texto = comChaveMessage(resposta ? QString::fromUtf8(resposta->body) : QString());
    QString foraDoPadrao;
    try {
        // TrataResposta may already have logged the exchange when it throws. With "N", status 200
        // and {"status":"Erro","message":"x"}, a concluded row is written first, then Falha adds a
        // pending one with 404 and throws "x"; AStatusCode stays 200.
        return TrataResposta(troca, AStatusCode, texto, AJsonRetorno, foraDoPadrao);
    } catch (const std::exception& e) {
        Falha(troca, QString::fromUtf8(e.what()), kFalhaSemStatus, foraDoPadrao);
    }
}

QString TConexao::TrataResposta(const Troca& troca, int status, const QString& resposta, const QString& AJsonRetorno,
                                QString& foraDoPadrao) {
    // A search of the raw text, not of keys: the words may stand anywhere, even inside a value.
    // The reply is parsed only when AJsonRetorno is "N".
    if (!resposta.contains(QStringLiteral("status")) || !resposta.contains(QStringLiteral("message"))) {
        foraDoPadrao = resposta;
        throw std::runtime_error(kForaDoPadrao.toStdString());
    }
    GravaLogIntegracao(troca, status, resposta, {});
    if (AJsonRetorno != QStringLiteral("N")) return resposta;

    const Json lida = Json::parse(resposta.toStdString(), nullptr, false);
    if (!lida.is_object()) {  // a parse failure is "discarded", not an object
        foraDoPadrao = resposta;
        throw std::runtime_error(kForaDoPadrao.toStdString());
    }
    // Looks at the top level only. {"dados":{"status":"OK","message":""}} passed the text search
    // but has no "status" here, so it is returned whole.
    const auto situacao = lida.find("status");
    if (situacao == lida.end()) return resposta;
    const QString valor = textoJson(*situacao);
    // The comparison is exact: "ok" counts as a failure and goes on to the message.
    if (valor == QStringLiteral("OK")) return valor;
    const auto mensagem = lida.find("message");
    if (mensagem == lida.end()) {
        foraDoPadrao = resposta;
        throw std::runtime_error(kForaDoPadrao.toStdString());
    }
    // foraDoPadrao stays empty here, so Falha logs the receiver's message wrapped in the error
    // object rather than the raw reply.
    throw std::runtime_error(textoJson(*mensagem).toStdString());
}

void TConexao::Falha(const Troca& troca, const QString& mensagem, int status, const QString& foraDoPadrao) {
    // Without a malformed reply, the error object fills both json_retorno and mensagem_retorno.
    // With one, json_retorno keeps the raw reply and mensagem_retorno explains it.
    if (foraDoPadrao.isEmpty())
        GravaLogIntegracao(troca, status, textoDe(RetornaJsonErro(mensagem)), {});
    else
        GravaLogIntegracao(troca, status, foraDoPadrao, mensagem);
    throw std::runtime_error(mensagem.toStdString());
}

// servico need only be part of the stored path, case ignored, and the lowest id wins. An empty
// servico matches every resource of that name that has a path.
std::optional<qint64> TConexao::RecursoDoLog(const QString& nomeRecurso, const QString& servico) {
    db::Query TIntegracaoRecurso(
        Conexao, {QStringLiteral("SELECT id_integracao_recurso"), QStringLiteral("  FROM zorve_mat.integracao_recurso"),
                  QStringLiteral(" WHERE upper(nome_recurso) = upper(:nome_recurso)"),
                  QStringLiteral("   AND strpos(upper(stored_procedure), upper(coalesce(:stored_procedure, ''))) > 0"),
                  QStringLiteral(" ORDER BY id_integracao_recurso"), QStringLiteral(" LIMIT 1")});
    TIntegracaoRecurso.paramByName(QStringLiteral("nome_recurso")).setAsString(nomeRecurso);
    TIntegracaoRecurso.paramByName(QStringLiteral("stored_procedure")).setAsString(servico);
    TIntegracaoRecurso.open();
    if (TIntegracaoRecurso.isEmpty()) return std::nullopt;
    return TIntegracaoRecurso.fieldByName(QStringLiteral("id_integracao_recurso")).asInteger();
}

void TConexao::GravaLogIntegracao(const Troca& troca, int AStatus, const QString& AJsonRetorno,
                                  const QString& AMensagem) {
    const QString identificador = identificadorDe(troca.tipoLog);
    // Settling does not depend on success. If row 10 is pending and a retry fails as row 15, row
    // 10 gets id_resolve_integracao 15 and resolve_integracao 0, row 15 stays pending, and the
    // resource row is left alone because something was settled.
    const Situacao situacao = situacaoPorStatus(AStatus);
    // One statement, so one transaction: the earlier pending rows are settled by the new
    // row, the new row is written, and the resource records the outcome only when nothing
    // was pending. Either all of it is written or none.
    static const QString grava = QStringLiteral(
        "WITH resolvidos AS ("
        "  UPDATE zorve_mat.integracao_log"
        "     SET id_resolve_integracao = $1, resolve_integracao = 0"
        "   WHERE id_integracao_recurso = $2 AND id_integracao_log < $1"
        "     AND identificador = $4 AND resolve_integracao = 1 AND chave = $5"
        "  RETURNING 1),"
        " novo AS ("
        "  INSERT INTO zorve_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log,"
        "         identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"
        "  VALUES ($1, $2, CAST($3 AS timestamp(0)), $4, $5, $6, $7, $8, $9, $10)"
        "  RETURNING 1)"
        "UPDATE zorve_mat.integracao_recurso"
        "   SET ponteiro_integracao = CAST($3 AS timestamp(0)), ultima_mensagem = $11"
        " WHERE id_integracao_recurso = $2"
        "   AND NOT EXISTS (SELECT 1 FROM resolvidos) AND EXISTS (SELECT 1 FROM novo)");
    try {
        const std::optional<qint64> recurso =
            RecursoDoLog(RetornaNomeRecurso(troca.nomeApi, troca.servico), troca.servico);
        // Leaves before a sequence value is drawn, so an unlogged exchange uses up no id.
        if (!recurso) return;
        // A sequence value survives the caller's rollback, so no later row reuses the id. A
        // missing sequence is not a database refusal: its failure goes on to the caller.
        const auto id = qint64(ProximoSequencial(QStringLiteral("zorve_mat.sq_integracao_log")));
        // Taken once, so the log row's timestamp_log and the resource's ponteiro_integracao carry
        // the same local time, to the second.
        const QString agora = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The values bind by position, $1 to $11, and several are used more than once in the
        // statement, so their order here must follow its numbering.
        Conexao.execute(grava, {valor(id), valor(*recurso), valor(agora), valor(identificador), valor(troca.chave),
                                valor(situacao.situacao), valor(troca.enviado), valor(AJsonRetorno),
                                valor(AMensagem.isEmpty() ? AJsonRetorno : AMensagem), valor(qint64(situacao.resolve)),
                                valor(situacao.mensagemRecurso)});
    } catch (const db::DatabaseError&) {
        // A log the database cannot read or write changes nothing of the exchange's outcome.
    }
}
