/*
 * Client of the SMGEO web service: it asks for the monitoring of cattle purchase orders and
 * registers or edits producers, properties, links, files, GTA and NFe records. An operation
 * usually logs in through autenticacao, loads its resource with BuscaRecurso, sends through
 * EnviaJson or EnviaMultipart and writes a row with RegistraLogIntegracao. BuscaRecurso keeps
 * address and resource id in members that the next lookup replaces, so it has to run right before
 * the request it serves. Failures travel as exceptions; obterMonitoramento and Registra turn them
 * into result fields, while the searches by document or CAR let them out.
 */
#include "integrations/U_NicePlanetAPI.h"

#include "integrations/C_SenhaIntegracao.h"
#include "platform/widgets/Dialogs.h"

#include <QCoreApplication>
#include <QUrl>

#include <stdexcept>

namespace {

// The free functions here have no class context of their own, so their texts are looked up under
// the client's name, together with those of its methods.
QString tr(const char* texto) { return QCoreApplication::translate("tNicePlanetAPI", texto); }

// Values for the log's situacao. Registra and obterMonitoramento write kFalha when they fail,
// whereas autenticacao, listarPecuarista and the link search in listarPropriedade write
// kFalhaNaExecucao, so a filter on failed rows has to accept both.
const QString kExecutada = QStringLiteral("Executada");
const QString kFalha = QStringLiteral("Falha");
const QString kFalhaNaExecucao = QStringLiteral("Falha na Execução");

// A failure of an operation, with the text the user reads.
class Falha : public std::runtime_error {
public:
    // what() carries bytes, so the text is stored as UTF-8; mensagemDe decodes it the same way,
    // which keeps the accents of the Portuguese messages.
    explicit Falha(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

QString mensagemDe(const std::exception& e) { return QString::fromUtf8(e.what()); }

QString textoDe(const Json& json) { return QString::fromStdString(json.dump()); }

std::string utf8(const QString& texto) { return texto.toStdString(); }

QString foraDoFormato() { return tr("Resposta do SMGEO fora do formato esperado."); }

Json objetoDe(const QString& texto) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // is not an object either, so broken JSON and a wrong type end in the same message.
    const Json lido = Json::parse(utf8(texto), nullptr, false);
    if (!lido.is_object()) throw Falha(foraDoFormato());
    return lido;
}

// An empty array passes here; callers that need an element check for it or use primeiroDe.
Json listaDe(const QString& texto) {
    const Json lido = Json::parse(utf8(texto), nullptr, false);
    if (!lido.is_array()) throw Falha(foraDoFormato());
    return lido;
}

// Stricter than listaDe: an empty array, or one whose first element is not an object, counts as
// out of format. Later elements are not looked at.
Json primeiroDe(const QString& texto) {
    const Json lista = listaDe(texto);
    if (lista.empty() || !lista.front().is_object()) throw Falha(foraDoFormato());
    return lista.front();
}

// A member of any JSON type as text: numbers with the decimal comma, nothing for a missing
// or null member.
QString textoLivre(const Json& objeto, const char* nome) {
    const auto it = objeto.find(nome);
    if (it == objeto.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    // Fifteen significant digits hide the noise of binary fractions: -12.3456 becomes "-12,3456".
    // A number that arrives as a JSON string was returned above and keeps its point.
    if (it->is_number_float()) return QString::number(it->get<double>(), 'g', 15).replace(u'.', u',');
    // Integers, booleans and nested values come out as their JSON text: 15 gives "15", true gives
    // "true", and an array keeps its brackets.
    return QString::fromStdString(it->dump());
}

// A member that must be a JSON string when present.
QString textoEstrito(const Json& objeto, const char* nome) {
    const auto it = objeto.find(nome);
    if (it == objeto.end() || it->is_null()) return {};
    if (!it->is_string()) throw Falha(foraDoFormato());
    return QString::fromStdString(it->get<std::string>());
}

QString numeroEstrito(const Json& objeto, const char* nome) {
    const auto it = objeto.find(nome);
    // Unlike the text readers, a missing or null member is an error here. 42 gives "42", while the
    // string "42" and the number 42.0 are refused.
    if (it == objeto.end() || !it->is_number_integer()) throw Falha(foraDoFormato());
    return QString::number(it->get<qint64>());
}

// Only the JSON value true counts as an error; a missing member, 1 or the string "true" is read as
// no error.
bool erroVerdadeiro(const Json& objeto) {
    const auto it = objeto.find("error");
    return it != objeto.end() && it->is_boolean() && it->get<bool>();
}

// A date as the users write it (dd/mm/yyyy, with the time when given); a null date when it
// cannot be read.
QDateTime dataLocal(const QString& texto) {
    // The whole text has to match a format, so "05/03/2024" fails the first two and is read by the
    // third, at midnight.
    for (const char* formato : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy"}) {
        const QDateTime lida = QDateTime::fromString(texto.trimmed(), QLatin1String(formato));
        if (lida.isValid()) return lida;
    }
    return {};
}

// Turns the year-first text round with ConverteDataHoraIso and reads it with dataLocal. A missing,
// null or blank member gives a null date, a member that is not a string throws, and text that
// forms no valid date gives a null date as well.
QDateTime dataIso(const Json& objeto, const char* nome) {
    const QString texto = textoEstrito(objeto, nome);
    return texto.trimmed().isEmpty() ? QDateTime() : dataLocal(ConverteDataHoraIso(texto));
}

// Codes of a request's status. Besides what the service sends, obterMonitoramento itself sets "0"
// when the answer brings no status and "3" when a new request fails. An unknown code gives an
// empty description.
QString descricaoSolicitacao(const QString& status) {
    if (status == u"0") return QStringLiteral("Em Aberto");
    if (status == u"1") return QStringLiteral("Em Análise");
    if (status == u"2") return QStringLiteral("Respondida");
    if (status == u"3") return QStringLiteral("Dados Insuficientes");
    return {};
}

// Codes of the monitoring result, a separate scale from the request's: "1" means "Em Análise"
// there and "Liberado" here.
QString descricaoMonitoramento(const QString& status) {
    if (status == u"0") return QStringLiteral("Em Aberto");
    if (status == u"1") return QStringLiteral("Liberado");
    if (status == u"2") return QStringLiteral("Alerta");
    if (status == u"3") return QStringLiteral("Bloqueado");
    return {};
}

QByteArray nomeDoMetodo(tMetodo metodo) {
    switch (metodo) {
    case tMetodo::POST: return "POST";
    case tMetodo::PUT: return "PUT";
    case tMetodo::GET: break;
    }
    return "GET";
}

// Surrounding blanks are accepted, so " 123 " gives 123; empty text, letters or a value beyond 64
// bits throws, with the original text in the message.
qint64 numeroDoTexto(const QString& texto) {
    bool ok = false;
    const qint64 numero = texto.trimmed().toLongLong(&ok);
    if (!ok) throw Falha(tr("\"%1\" não é um número válido.").arg(texto));
    return numero;
}

}  // namespace

// Drops whatever follows the JSON object: {"insert_id":7} followed by stray text is cut back to
// the object. Without a brace the result is empty, which objetoDe then refuses.
QString CortaAposUltimaChave(const QString& texto) {
    const qsizetype ultima = texto.lastIndexOf(u'}');
    return ultima < 0 ? QString() : texto.left(ultima + 1);
}

// Works by position and does not check that the text is a date: "2024-03-05 14:30:00.123" gives
// "05/03/2024 14:30:00". Nothing past the 19th character is kept, and a bare date gives just
// "05/03/2024".
QString ConverteDataHoraIso(const QString& texto) {
    if (texto.trimmed().isEmpty()) return {};
    return texto.mid(8, 2) + u'/' + texto.mid(5, 2) + u'/' + texto.mid(0, 4) + texto.mid(10, 9);
}

// Goes through Json rather than joining strings, so quotes and line breaks in the message are
// escaped and the result stays valid JSON.
QString JsonErro(const QString& mensagem) {
    Json erro = Json::object();
    erro["Erro"] = utf8(mensagem);
    return textoDe(erro);
}

// --- configuration, transport and log -----------------------------------------------------

net::HttpOptions tNicePlanetAPI::OpcoesHttp() {
    net::HttpOptions opcoes;
    opcoes.connectTimeoutMs = 10000;
    opcoes.readTimeoutMs = 30000;
    opcoes.keepCookies = true;
    return opcoes;
}

// The query is only prepared here; BuscaRecurso opens it. NVL brings in the resources of the
// configured API and those of the APIs that name it as their principal. MIN reduces the parameter
// table to one row, so resources are not repeated; if that table is empty the value is null,
// nothing matches, and each lookup ends as "não parametrizado".
tNicePlanetAPI::tNicePlanetAPI(db::Database& dataBase, const net::HttpOptions& opcoesHttp)
    : FDataBase(dataBase),
      DMKorbinelAPI(dataBase),
      FHttp(opcoesHttp),
      QBuscaRecurso(dataBase,
                    {QStringLiteral("SELECT R.ID_INTEGRACAO_RECURSO, R.NOME_RECURSO, R.STORED_PROCEDURE, A.URL HOST,"),
                     QStringLiteral("       SUBSTR(A.URL, INSTR(A.URL, ':', 1, 2) + 1, LENGTH(A.URL)) PORTA,"),
                     QStringLiteral("       A.USUARIO, A.SENHA, A.DOMINIO"),
                     QStringLiteral("  FROM ZORVE_MAT.INTEGRACAO_RECURSO R"),
                     QStringLiteral("  JOIN ZORVE_MAT.INTEGRACAO_API A ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API"),
                     QStringLiteral("  JOIN (SELECT MIN(P.NICEPLANET_ID_API) NICEPLANET_ID_API"),
                     QStringLiteral("          FROM ZORVE_PEC.PARAMETRO_ORDEM_COMPRA_GADO P) P"),
                     QStringLiteral("    ON NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) = P.NICEPLANET_ID_API"),
                     QStringLiteral(" ORDER BY R.ID_INTEGRACAO_RECURSO")},
                    QStringLiteral("QBuscaRecurso")) {}

// Points the client at one resource: the members set below feed the requests and log rows that
// follow, until the next call. Names are compared without regard to case, and the lowest resource
// id wins among equal names. When it throws, only FServico has been cleared; the other members,
// FServicoIdRecurso among them, still belong to the resource loaded before.
void tNicePlanetAPI::BuscaRecurso(const QString& nomeRecurso) {
    // The monitoring API's resources, with their API rows, are read once per client.
    if (!QBuscaRecurso.active()) QBuscaRecurso.open();
    FServico.clear();
    bool achou = false;
    for (QBuscaRecurso.first(); !QBuscaRecurso.eof(); QBuscaRecurso.next()) {
        achou = QBuscaRecurso.fieldByName(QStringLiteral("NOME_RECURSO")).asString().toUpper() == nomeRecurso.toUpper();
        // Leaving the loop here keeps the cursor on the matching row, from which the fields are
        // read below.
        if (achou) break;
    }
    // Nothing is sent to an address that is not the resource's own.
    if (!achou)
        throw Falha(tr("Recurso %1 não parametrizado na KorbinelAPI! Por farvor verifique").arg(nomeRecurso));
    if (QBuscaRecurso.fieldByName(QStringLiteral("HOST")).asString().isEmpty())
        throw Falha(tr("URL API não informado."));
    FHost = QBuscaRecurso.fieldByName(QStringLiteral("HOST")).asString();
    FPorta = QBuscaRecurso.fieldByName(QStringLiteral("PORTA")).asString();
    FUsuario = QBuscaRecurso.fieldByName(QStringLiteral("USUARIO")).asString();
    FSenha = QBuscaRecurso.fieldByName(QStringLiteral("SENHA")).asString();  // sealed: opened only to log in
    FDominio = QBuscaRecurso.fieldByName(QStringLiteral("DOMINIO")).asString();
    FServicoIdRecurso = QBuscaRecurso.fieldByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).asInteger();
    FServico = QBuscaRecurso.fieldByName(QStringLiteral("STORED_PROCEDURE")).asString().trimmed();
    // The STORED_PROCEDURE column holds the resource's path. The two parts are joined as they are,
    // so the slash between them has to come from one of the columns.
    FServicoHost = FHost + FServico;
}

// Encoding keeps the id a single path segment: "12/3" becomes "12%2F3" instead of adding a level
// to the address.
QString tNicePlanetAPI::enderecoComId(const QString& id) const {
    return FServicoHost + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// Returns for any 2xx status, even with an empty body, and for an error status that has a body;
// the caller then judges the content. It throws only when the connection fails or an error status
// comes with no body.
void tNicePlanetAPI::Envia(const net::HttpRequest& requisicao, QString& jsonRetorno) {
    Json erro = Json::object();
    erro["status"] = "error";
    try {
        const net::HttpReply resposta = FHttp.send(requisicao);
        jsonRetorno = QString::fromUtf8(resposta.body);
        if (resposta.status >= 200 && resposta.status <= 299) return;
        // An error status with a body is the service's own answer, read by each operation's
        // rules; without one it is a failure like a lost connection.
        if (!resposta.body.isEmpty()) return;
        erro["message"] = utf8(QStringLiteral("HTTP %1 %2").arg(resposta.status).arg(QString::fromLatin1(resposta.reason)));
    } catch (const net::HttpError& e) {
        erro["message"] = utf8(e.message());
    }
    // Set before the throw because callers pass the jsonRetorno of their own log row by reference:
    // their catch blocks then find a {"status":"error","message":...} to log in place of an
    // answer.
    jsonRetorno = textoDe(erro);
    throw Falha(QString::fromStdString(erro["message"].get<std::string>()));
}

// Sends one request and leaves the raw answer in jsonRetorno. The token travels in the X-Token
// header; the login passes an empty one, and then the header is left out.
void tNicePlanetAPI::EnviaJson(const QString& url, const QString& jsonEnvio, QString& jsonRetorno, tMetodo metodo,
                               const QString& token) {
    net::HttpRequest requisicao;
    requisicao.method = nomeDoMetodo(metodo);
    requisicao.url = url;
    // On a GET jsonEnvio is ignored, so callers pass an empty one and put the id into the address.
    if (metodo != tMetodo::GET) {
        requisicao.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        requisicao.body = jsonEnvio.toUtf8();
    }
    if (!token.isEmpty()) requisicao.headers.append({QByteArray("X-Token"), token.toUtf8()});
    Envia(requisicao, jsonRetorno);
}

// Sends the members of a flat JSON object as the fields of a form, with the member "file" as its
// attachment. The JSON is thus only the carrier between caller and form, and must be an object.
void tNicePlanetAPI::EnviaMultipart(const QString& url, const QString& jsonEnvio, QString& jsonRetorno,
                                    tMetodo metodo, const QString& token) {
    net::HttpRequest requisicao;
    requisicao.url = url;
    if (!token.isEmpty()) requisicao.headers.append({QByteArray("X-Token"), token.toUtf8()});
    // A GET carries just the address and the token, which is why it leaves before the check for an
    // empty jsonEnvio.
    if (metodo == tMetodo::GET) {
        Envia(requisicao, jsonRetorno);
        return;
    }
    if (jsonEnvio.isEmpty()) throw Falha(tr("JSON de Envio está vazio."));
    const Json envio = objetoDe(jsonEnvio);
    // Whatever is not a GET goes out as POST; the two operations that use a form both ask for
    // POST.
    requisicao.method = "POST";
    for (const auto& [nome, valor] : envio.items()) {
        // The attachment is added separately after the loop, so it must not also go out as a text
        // field.
        if (QString::fromStdString(nome).compare(QStringLiteral("file"), Qt::CaseInsensitive) == 0) continue;
        // Values take the form of textoLivre: 1.5 is sent as "1,5", and a null member as an empty
        // field.
        requisicao.form.fields.append({QString::fromStdString(nome), textoLivre(envio, nome.c_str())});
    }
    // Without a "file" member, or with an empty one, the form goes out with its fields alone.
    if (const QString arquivo = textoLivre(envio, "file"); !arquivo.isEmpty())
        requisicao.form.files.append({QStringLiteral("file"), arquivo});
    Envia(requisicao, jsonRetorno);
}

// Writes one log row. chave is the short form, such as "PEC 12", and identificador the readable
// one, such as "Pecuarista - 12"; both are texts, so the compiler won't notice them swapped. An
// error of the database leaves this method as an exception.
void tNicePlanetAPI::RegistraLogIntegracao(const QString& chave, const QString& identificador,
                                           const TResultado& resultado, qint64 idRecurso) {
    // The same query object serves all rows of this client, so all nine parameters are set on each
    // call; one left out could carry over the value of the previous row.
    db::Query& q = DMKorbinelAPI.Q_InsereLog;
    q.paramByName(QStringLiteral("p_id_integracao_recurso")).setAsInteger(idRecurso);
    q.paramByName(QStringLiteral("p_identificador")).setAsString(identificador);
    q.paramByName(QStringLiteral("p_chave")).setAsString(chave);
    q.paramByName(QStringLiteral("p_situacao")).setAsString(resultado.situacaoIntegracao);
    q.paramByName(QStringLiteral("p_jsonenvio")).setAsString(resultado.jsonEnvio);
    q.paramByName(QStringLiteral("p_jsonretorno")).setAsString(resultado.jsonRetorno);
    q.paramByName(QStringLiteral("p_mensagemretorno")).setAsString(resultado.mensagemRetorno);
    q.paramByName(QStringLiteral("p_resolve_pendencia")).setAsInteger(0);
    q.paramByName(QStringLiteral("p_id_korbinelapi_contingencia")).setAsInteger(0);
    q.execSql();
}

// --- authentication -------------------------------------------------------------------------

TAutenticacao tNicePlanetAPI::autenticacao(const QString& chave, const QString& prefixo) {
    // Logs in and records the attempt. A login the service refuses returns normally, with an empty
    // token and the service's text in smessage, so callers have to test the token. A missing
    // resource, a lost connection or an unreadable answer is logged and thrown. Afterwards the
    // members point at "autenticacao", and the caller needs its own BuscaRecurso before sending.
    TAutenticacao autenticacao;
    TResultado linha;
    try {
        BuscaRecurso(QStringLiteral("autenticacao"));
        Json pedido = Json::object();
        pedido["email"] = utf8(FUsuario);
        pedido["dominio"] = utf8(FDominio);
        // Two versions of the request exist: pedido, without the password, is what the log and the
        // caller get, and comSenha is only sent.
        autenticacao.jsonEnviado = textoDe(pedido);
        linha.jsonEnvio = autenticacao.jsonEnviado;
        Json comSenha = Json::object();
        comSenha["email"] = pedido["email"];
        // Opened inside the try, so a stored password that cannot be opened is logged and reported
        // like any other failed login.
        comSenha["senha"] = utf8(SenhaIntegracaoApi(FSenha));
        comSenha["dominio"] = pedido["dominio"];
        EnviaJson(FServicoHost, textoDe(comSenha), linha.jsonRetorno, tMetodo::POST, {});

        const Json resposta = objetoDe(linha.jsonRetorno);
        const QString token = textoLivre(resposta, "X-Token");
        if (!token.isEmpty()) {
            autenticacao.status = QStringLiteral("Autenticado");
            autenticacao.token = token;
            // autenticacao.token already has the real value, so the answer can be masked. This
            // must come before jsonRetorno is copied below, because callers write that copy to
            // their own log rows.
            linha.jsonRetorno.replace(token, QStringLiteral("****"));
            linha.situacaoIntegracao = kExecutada;
        } else {
            autenticacao.smessage = textoLivre(resposta, "message");
            linha.situacaoIntegracao = kFalhaNaExecucao;
            linha.mensagemRetorno = autenticacao.smessage;
        }
        autenticacao.jsonRetorno = linha.jsonRetorno;
    } catch (const std::exception& e) {
        linha.situacaoIntegracao = kFalhaNaExecucao;
        linha.mensagemRetorno = tr("Autenticação SMGEO - %1").arg(mensagemDe(e));
        // Logged here because the throw below skips the call after the try. The new Falha carries
        // the prefixed text, so the user can tell a login failure from one of the operation
        // itself.
        RegistraLogIntegracao(prefixo + u' ' + chave, prefixo + QStringLiteral(" - ") + chave, linha, FServicoIdRecurso);
        throw Falha(linha.mensagemRetorno);
    }
    RegistraLogIntegracao(prefixo + u' ' + chave, prefixo + QStringLiteral(" - ") + chave, linha, FServicoIdRecurso);
    return autenticacao;
}

// --- monitoring -----------------------------------------------------------------------------

TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const QString& id_ordem_compra_gado,
                                                   const QString& id_propriedade_rural) {
    // The owner of the property asked about comes first: a receiving property belongs to
    // another producer than the order's.
    db::Query q(FDataBase, {QStringLiteral(" SELECT P.ID_INTEGRACAO, 1 AS ORDEM"),
                            QStringLiteral("   FROM ZORVE_PEC.PROPRIEDADE_RURAL PR,"),
                            QStringLiteral("        ZORVE_PEC.PECUARISTA P"),
                            QStringLiteral("  WHERE P.ID_INTEGRACAO IS NOT NULL"),
                            QStringLiteral("    AND P.ID_PECUARISTA = PR.ID_ENTIDADE"),
                            QStringLiteral("    AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
                            QStringLiteral("  UNION ALL"),
                            QStringLiteral(" SELECT P.ID_INTEGRACAO, 2 AS ORDEM"),
                            QStringLiteral("   FROM ZORVE_PEC.ORDEM_COMPRA_GADO OC,"),
                            QStringLiteral("        ZORVE_PEC.PECUARISTA P"),
                            QStringLiteral("  WHERE P.ID_INTEGRACAO IS NOT NULL"),
                            QStringLiteral("    AND P.ID_PECUARISTA = OC.ID_ENTIDADE_PROPRIETARIO"),
                            QStringLiteral("    AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                            QStringLiteral("  ORDER BY ORDEM")});
    // Both ids are converted before the query opens, so a blank or non-numeric one throws instead
    // of finding nothing.
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsInteger(numeroDoTexto(id_ordem_compra_gado));
    q.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsInteger(numeroDoTexto(id_propriedade_rural));
    q.open();
    TPecuarista pecuarista;
    // Only the first row is read, and ORDEM decides which it is. If the property's owner has no
    // ID_INTEGRACAO, the WHERE drops that row and the order's owner answers. The result has either
    // an id or a status text.
    if (q.isEmpty())
        pecuarista.status = tr("Pecuarista não encontrado para este domínio!");
    else
        pecuarista.idPecuarista = q.fieldByName(QStringLiteral("ID_INTEGRACAO")).asString();
    return pecuarista;
}

TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const QString& id_ordem_compra_gado,
                                                     const QString& id_propriedade_rural) {
    // The property asked about comes first (the order's receiving property is not the
    // order's own); the order's own property stands in when that one has no service id.
    db::Query q(FDataBase, {QStringLiteral(" SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO,"),
                            QStringLiteral("        PR.ID_INTEGRACAO_VINCULO, 1 AS ORDEM"),
                            QStringLiteral("   FROM ZORVE_PEC.PROPRIEDADE_RURAL PR"),
                            QStringLiteral("  WHERE PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL"),
                            QStringLiteral("    AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
                            QStringLiteral("  UNION ALL"),
                            QStringLiteral(" SELECT PR.CODIGO_FAZENDA_INTEGRACAO ID_INTEGRACAO,"),
                            QStringLiteral("        PR.ID_INTEGRACAO_VINCULO, 2 AS ORDEM"),
                            QStringLiteral("   FROM ZORVE_PEC.ORDEM_COMPRA_GADO OC,"),
                            QStringLiteral("        ZORVE_PEC.PROPRIEDADE_RURAL PR"),
                            QStringLiteral("  WHERE PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL"),
                            QStringLiteral("    AND PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL"),
                            QStringLiteral("    AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                            QStringLiteral("  ORDER BY ORDEM")});
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsInteger(numeroDoTexto(id_ordem_compra_gado));
    q.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsInteger(numeroDoTexto(id_propriedade_rural));
    q.open();
    TPropriedade propriedade;
    // As in listarPecuaristaOffline, the first row wins: the property asked about if it has a code
    // in the service, otherwise the order's own. Code and link come from the same row, so they
    // belong together.
    if (q.isEmpty()) {
        propriedade.status = tr("Propriedade Rural não encontrado para este domínio!");
    } else {
        propriedade.idPropriedade = q.fieldByName(QStringLiteral("ID_INTEGRACAO")).asString();
        propriedade.idVinculo = q.fieldByName(QStringLiteral("ID_INTEGRACAO_VINCULO")).asString();
    }
    // Looked up even when the property was not found. The two results are independent, each with
    // its own status, and obterMonitoramento tests both ids.
    propriedade.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return propriedade;
}

// Reads an existing request in two steps: its state from "solicitacao_consulta", then the
// monitoring result from "monitoramento". The first step logs a row of its own; the second leaves
// its data in linha for obterMonitoramento to log, under the resource loaded last. On an exception
// m keeps what had been read so far.
void tNicePlanetAPI::LeMonitoramento(TMonitoramento& m, const QString& idSolicitacao, const QString& token,
                                     const QString& id_ordem_compra_gado, TResultado& linha) {
    const QString enviado = QStringLiteral("idSolicitacao: ") + idSolicitacao;
    BuscaRecurso(QStringLiteral("solicitacao_consulta"));
    // Success can be written in advance because this row is logged only after the request and the
    // reads below have passed. If one of them throws, the row is dropped and the caller logs linha
    // instead.
    TResultado consulta{false, enviado, {}, tr("Operação realizada com sucesso!"), kExecutada, {}, {}};
    // The answer goes into linha rather than consulta, so that it still reaches the caller's log
    // row if reading it fails.
    EnviaJson(enderecoComId(idSolicitacao), {}, linha.jsonRetorno, tMetodo::GET, token);
    const Json estado = primeiroDe(linha.jsonRetorno);
    m.status_servico = textoEstrito(estado, "status");
    m.status_solicitacao = textoEstrito(estado, "status_solicitacao");
    try {
        // A parecer that is not text must not stop the reading, so only this member has its own
        // catch; the other strict members make the whole operation fail.
        m.parecer = textoEstrito(estado, "parecer");
    } catch (const Falha&) {
        m.parecer.clear();
    }
    m.data_conclusao = dataIso(estado, "data_conclusao");
    m.idSolicitacao = idSolicitacao;
    consulta.jsonRetorno = linha.jsonRetorno;
    if (FServicoIdRecurso != 0)
        RegistraLogIntegracao(enviado, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, consulta,
                              FServicoIdRecurso);

    BuscaRecurso(QStringLiteral("monitoramento"));
    linha.jsonEnvio = enviado;
    EnviaJson(enderecoComId(idSolicitacao), {}, linha.jsonRetorno, tMetodo::GET, token);
    const Json lista = listaDe(linha.jsonRetorno);
    // An empty list means there is no monitoring to show. If the request stands at "3" (Dados
    // Insuficientes) and has a parecer, the user reads that as the reason; otherwise the general
    // text.
    if (lista.empty()) {
        m.status_monitoramento = QStringLiteral("0");
        if (m.status_solicitacao == u"3" && !m.parecer.isEmpty()) throw Falha(m.parecer);
        throw Falha(tr("Monitoramento não localizado!"));
    }
    const Json& v = lista.front();
    if (!v.is_object()) throw Falha(foraDoFormato());
    // From here the members are read with textoLivre, so numbers and texts are both accepted: a
    // latitude sent as the number -12.5 is kept as "-12,5".
    m.monitoramento = textoLivre(v, "id");
    m.bioma = textoLivre(v, "biomas");
    m.latitude = textoLivre(v, "latitude");
    m.longitude = textoLivre(v, "longitude");
    m.coordenadas_alteradas = textoLivre(v, "coordenadas_alteradas");
    m.tipo_monitoramento = textoLivre(v, "tipo_monitoramento");
    // The dates of this answer are read day first, hence dataLocal directly and not dataIso as for
    // the request. Text it cannot read becomes a null date, not an error.
    m.data_monitoramento = dataLocal(textoLivre(v, "data_monitoramento"));
    m.analista = textoLivre(v, "analista");
    m.anotacoes = textoLivre(v, "anotacoes");
    m.status = textoLivre(v, "status");
    m.status_monitoramento = textoLivre(v, "situacao");
    m.latitudeDecimal = textoLivre(v, "latitudeDecimal");
    m.longitudeDecimal = textoLivre(v, "longitudeDecimal");
    m.id_smba = textoLivre(v, "id_smba");
    m.nao_teve_comercializacao = textoLivre(v, "nao_teve_comercializacao");
    m.data_cadastro_partida = dataLocal(textoLivre(v, "data_cadastro_partida"));
    m.user_alteracao_partida = textoLivre(v, "user_alteracao_partida");
    m.blockChainHash = textoLivre(v, "blockChainHash");
    m.analise_cartografica_complemento = textoLivre(v, "analise_cartografica_complemento");
    m.analise_cartografica_parecer = textoLivre(v, "analise_cartografica_parecer");
    // Backslashes still present after JSON decoding are removed, so a doubly escaped a\/b.pdf
    // reads a/b.pdf.
    m.pdf = textoLivre(v, "PDF").remove(u'\\');
    // Replaces the request's parecer read in the first step, which was needed only for the message
    // about an empty list; it becomes empty if the monitoring has none.
    m.parecer = textoLivre(v, "parecer");
    m.status_monitoramento_descricao = descricaoMonitoramento(m.status_monitoramento);
}

TMonitoramento tNicePlanetAPI::obterMonitoramento(const QString& car, const QString& unidade_origem,
                                                  const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                                  bool exibirMensagem, const QString& prioridade,
                                                  const QString& observacao, const QString& id_propriedade_rural) {
    // An empty idSolicitacao opens a new request at the service; a given one reads that request's
    // state and result. What fails inside the try is not thrown but returned in smessage and
    // status_servico, so callers have to look there. The final log write is outside the try and
    // can still throw.
    TMonitoramento m;
    TResultado linha;
    try {
        if (car.isEmpty()) throw Falha(tr("Monitoramento Propriedade Rural - CAR não Informado"));
        const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        // The login has already logged its own row; its request and masked answer are copied so
        // that this operation's row shows the cause too.
        if (autenticado.token.isEmpty()) {
            linha.jsonEnvio = autenticado.jsonEnviado;
            linha.jsonRetorno = autenticado.jsonRetorno;
            throw Falha(autenticado.smessage);
        }
        if (idSolicitacao.isEmpty()) {
            // The ids come from the local tables, not from a search at the service. The CAR is
            // only checked for presence and quoted in the message below.
            const TPropriedade propriedade = listarPropriedadeOffline(id_ordem_compra_gado, id_propriedade_rural);
            if (propriedade.idPropriedade.isEmpty()) throw Falha(propriedade.status);
            if (propriedade.pecuarista.idPecuarista.isEmpty())
                throw Falha(tr("Vínculo não localizado para a propriedade CAR %1").arg(car));
            BuscaRecurso(QStringLiteral("solicitacao"));
            Json pedido = Json::object();
            pedido["pecuarista"] = utf8(propriedade.pecuarista.idPecuarista);
            pedido["propriedade"] = utf8(propriedade.idPropriedade);
            pedido["unidade_origem"] = utf8(unidade_origem);
            pedido["prioridade"] = utf8(prioridade);
            pedido["observacoes"] = utf8(observacao);
            linha.jsonEnvio = textoDe(pedido);
            EnviaJson(FServicoHost, linha.jsonEnvio, linha.jsonRetorno, tMetodo::POST, autenticado.token);
            const Json resposta = objetoDe(linha.jsonRetorno);
            // The service may refuse with a readable answer that Envia lets through, so the error
            // flag has to be tested before the members are read.
            if (erroVerdadeiro(resposta)) {
                m.smessage = textoEstrito(resposta, "message");
                throw Falha(m.smessage);
            }
            m.status_solicitacao = textoEstrito(resposta, "status_solicitacao");
            // The id is needed to ask for the result later, so an answer without an integer
            // insert_id makes the whole operation fail.
            m.idSolicitacao = numeroEstrito(resposta, "insert_id");
            m.data_solicitacao = dataIso(resposta, "data_solicitacao");
            m.data_conclusao = dataIso(resposta, "data_conclusao");
            m.status_servico = textoEstrito(resposta, "status");
        } else {
            LeMonitoramento(m, idSolicitacao, autenticado.token, id_ordem_compra_gado, linha);
            linha.jsonEnvio = QStringLiteral("idSolicitacao: ") + idSolicitacao;
        }
        // An answer without a status counts as "0", so a request just made shows as "Em Aberto".
        if (m.status_solicitacao.isEmpty()) m.status_solicitacao = QStringLiteral("0");
        m.status_solicitacao_descricao = descricaoSolicitacao(m.status_solicitacao);
        linha.situacaoIntegracao = kExecutada;
        linha.mensagemRetorno = tr("Operação realizada com sucesso!");
        if (exibirMensagem) Dialogs::information(linha.mensagemRetorno);
    } catch (const std::exception& e) {
        const QString mensagem = mensagemDe(e);
        m.status_servico = mensagem;
        m.status_monitoramento = QStringLiteral("0");
        m.smessage = mensagem;
        // Only a request that was to be created is marked "3". For an existing one the status read
        // before the failure stays: if the service said "1" and the list was then empty, "1" is
        // returned along with the error text.
        if (idSolicitacao.isEmpty()) m.status_solicitacao = QStringLiteral("3");
        linha.situacaoIntegracao = kFalha;
        linha.mensagemRetorno = mensagem;
        if (exibirMensagem) Dialogs::warning(mensagem);
    }
    const QString chave = m.idSolicitacao.isEmpty() ? QStringLiteral("OC ") + id_ordem_compra_gado
                                                    : QStringLiteral("idSolicitacao: ") + idSolicitacao;
    // A log row hangs on a resource id, so with 0 none is written, as when the CAR is missing
    // before any resource has been loaded.
    if (FServicoIdRecurso != 0)
        RegistraLogIntegracao(chave, QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado, linha,
                              FServicoIdRecurso);
    return m;
}

// --- registrations and look-ups -------------------------------------------------------------

// How a registration reads the service's answer:
// A: "dados" (an array) gives id and status, also with "error" true; else "insert_id".
// B: "insert_id" and "url", or both from "dados" (an object).
// C: "insert_id".
// D: nothing but the error.
enum class Regra { A, B, C, D };

// One line of the table that drives Registra, filled by position. recurso is the name BuscaRecurso
// looks for; prefixo opens the log key ("PEC 12") and identificador the readable text ("Pecuarista
// - 12"). A new kind of registration needs a line here and a thin method that calls Registra.
struct tNicePlanetAPI::Operacao {
    const char* prefixo;
    const char* recurso;
    bool multipart;
    tMetodo metodo;
    bool cortaResposta;  // only the text up to the last "}" is read
    Regra regra;
    const char* identificador;
};

namespace {

using Operacao = tNicePlanetAPI::Operacao;

// clang-format off
const Operacao kInserirPecuarista          {"PEC", "pecuarista_novo",          false, tMetodo::POST, false, Regra::A, "Pecuarista - "};
const Operacao kInserirPropriedade         {"PRO", "propriedade_nova",         false, tMetodo::POST, false, Regra::A, "Propriedade - "};
const Operacao kInserirVinculo             {"VCL", "vinculo_novo",             false, tMetodo::POST, false, Regra::A, "Vinculo - "};
// New files go out as a form with the file attached, whereas the edits of the same records further
// down go out as plain JSON.
const Operacao kInserirArquivoPecuarista   {"APC", "pecuarista_files_novo",    true,  tMetodo::POST, false, Regra::B, "Arquivo Pecuarista - "};
const Operacao kInserirArquivoPropriedade  {"APR", "propriedade_files_novo",   true,  tMetodo::POST, false, Regra::B, "Arquivo Propriedade - "};
// The answers to GTA and NFe registrations, and to the NFe edit below, are cut after the last
// brace before they are parsed.
const Operacao kInserirGTA                 {"GTA", "gta_nova",                 false, tMetodo::POST, true,  Regra::C, "GTA - "};
const Operacao kInserirNFe                 {"NFe", "nfe_nova",                 false, tMetodo::POST, true,  Regra::C, "NFe - "};
// The edits are all PUT with rule D: no id is read from the answer, and Registra returns the one
// it was given.
const Operacao kAlterarPecuarista          {"PEC", "pecuarista_editar",        false, tMetodo::PUT,  false, Regra::D, "Pecuarista - "};
const Operacao kAlterarPropriedade         {"PRO", "propriedade_editar",       false, tMetodo::PUT,  false, Regra::D, "Propriedade - "};
const Operacao kAlterarVinculo             {"VCL", "vinculo_editar",           false, tMetodo::PUT,  false, Regra::D, "Vinculo - "};
const Operacao kAlterarArquivoPecuarista   {"APC", "pecuarista_files_editar",  false, tMetodo::PUT,  false, Regra::D, "Arquivo Pecuarista - "};
const Operacao kAlterarArquivoPropriedade  {"APR", "propriedade_files_editar", false, tMetodo::PUT,  false, Regra::D, "Arquivo Proprietario - "};
const Operacao kAlterarNFe                 {"NFe", "nfe_editar",               false, tMetodo::PUT,  true,  Regra::D, "NFe - "};
// clang-format on

void falhaSeErro(const Json& resposta) {
    // The service's message becomes the text the user reads; if the answer has none, that text is
    // empty.
    if (erroVerdadeiro(resposta)) throw Falha(textoLivre(resposta, "message"));
}

}  // namespace

tNicePlanetAPI::Lido tNicePlanetAPI::Registra(const Operacao& operacao, const QString& id, const QString& jsonEnvio,
                                              QString& jsonRetorno) {
    // The common path of the registrations and edits: check, log in, send, read by the operation's
    // rule, log. What fails inside the try comes back as an empty id with the text in status.
    // jsonRetorno is filled in both cases for the caller to keep.
    const QString prefixo = QString::fromLatin1(operacao.prefixo);
    Lido lido;
    TResultado linha;
    try {
        if (jsonEnvio.isEmpty()) throw Falha(tr("JSON de Envio está vazio."));
        // An edit returns the caller's own id, since its answer is not searched for one. If
        // something fails later, the catch clears it again.
        if (operacao.metodo == tMetodo::PUT) lido.id = id;
        const TAutenticacao autenticado = autenticacao(id, prefixo);
        if (autenticado.token.isEmpty()) {
            linha.jsonEnvio = autenticado.jsonEnviado;
            linha.jsonRetorno = autenticado.jsonRetorno;
            throw Falha(autenticado.smessage);
        }
        linha.jsonEnvio = jsonEnvio;
        if (!id.isEmpty()) {
            BuscaRecurso(QString::fromLatin1(operacao.recurso));
            if (operacao.multipart)
                EnviaMultipart(FServicoHost, jsonEnvio, linha.jsonRetorno, operacao.metodo, autenticado.token);
            else
                EnviaJson(FServicoHost, jsonEnvio, linha.jsonRetorno, operacao.metodo, autenticado.token);
            // Only the parsed text is cut; the log and the caller get the answer as it arrived.
            const Json resposta =
                objetoDe(operacao.cortaResposta ? CortaAposUltimaChave(linha.jsonRetorno) : linha.jsonRetorno);
            switch (operacao.regra) {
            case Regra::A:
                // With "dados" present the error flag is not looked at:
                // {"error":true,"dados":[{"id":7,"status":"1"}]} gives id "7" and status "1". An
                // empty or malformed "dados" is refused as out of format. Only without it does the
                // error message count.
                if (const auto dados = resposta.find("dados"); dados != resposta.end()) {
                    if (!dados->is_array() || dados->empty() || !dados->front().is_object()) throw Falha(foraDoFormato());
                    lido.id = textoLivre(dados->front(), "id");
                    lido.status = textoLivre(dados->front(), "status");
                } else {
                    falhaSeErro(resposta);
                    lido.id = textoLivre(resposta, "insert_id");
                }
                break;
            case Regra::B: {
                falhaSeErro(resposta);
                const auto dados = resposta.find("dados");
                // A "dados" that is not an object, such as null or an array, is passed over and
                // the members are read from the top level. origem refers into resposta and copies
                // nothing.
                const Json& origem = dados != resposta.end() && dados->is_object() ? *dados : resposta;
                lido.id = textoLivre(origem, "insert_id");
                lido.url = textoLivre(origem, "url").remove(u'\\');
                break;
            }
            case Regra::C:
                falhaSeErro(resposta);
                lido.id = textoLivre(resposta, "insert_id");
                break;
            case Regra::D:
                falhaSeErro(resposta);
                break;
            }
        }
        linha.situacaoIntegracao = kExecutada;
        linha.mensagemRetorno = tr("Operação realizada com sucesso!");
    } catch (const std::exception& e) {
        // Replaces the whole result in the order id, status, url, so an id read or preset before
        // the failure does not look like a success.
        lido = {{}, mensagemDe(e), {}};
        linha.situacaoIntegracao = kFalha;
        linha.mensagemRetorno = lido.status;
        // An answer that did arrive is worth more than our own text and is kept; only when there
        // is none does the caller get a made-up {"Erro": ...}.
        if (linha.jsonRetorno.isEmpty()) linha.jsonRetorno = JsonErro(lido.status);
    }
    jsonRetorno = linha.jsonRetorno;
    if (FServicoIdRecurso != 0)
        RegistraLogIntegracao(prefixo + u' ' + id, QString::fromLatin1(operacao.identificador) + id, linha,
                              FServicoIdRecurso);
    return lido;
}

TPecuarista tNicePlanetAPI::inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                              QString& jsonRetorno) {
    // The id passed in only names the record in the log and must not be empty, since Registra
    // sends nothing without it; the id returned is the service's, read by rule A. After a failure
    // the id is empty and status holds the error text.
    const Lido lido = Registra(kInserirPecuarista, idPecuarista, jsonEnvio, jsonRetorno);
    return {lido.id, lido.status};
}

TPropriedade tNicePlanetAPI::inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                                QString& jsonRetorno) {
    const Lido lido = Registra(kInserirPropriedade, idPropriedade, jsonEnvio, jsonRetorno);
    // Filled by name because the type also holds the link and the producer, which stay empty: the
    // answer says nothing of them.
    TPropriedade propriedade;
    propriedade.idPropriedade = lido.id;
    propriedade.status = lido.status;
    return propriedade;
}

TVinculo tNicePlanetAPI::inserirVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno) {
    const Lido lido = Registra(kInserirVinculo, idVinculo, jsonEnvio, jsonRetorno);
    return {lido.id, lido.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                                  QString& jsonRetorno) {
    const Lido lido = Registra(kInserirArquivoPecuarista, idArquivo, jsonEnvio, jsonRetorno);
    // The order here is id, url, status, while Lido has the status second. All three are texts, so
    // a swap would compile.
    return {lido.id, lido.url, lido.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                                   QString& jsonRetorno) {
    const Lido lido = Registra(kInserirArquivoPropriedade, idArquivo, jsonEnvio, jsonRetorno);
    return {lido.id, lido.url, lido.status};
}

TGTA tNicePlanetAPI::inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno) {
    const Lido lido = Registra(kInserirGTA, idGTA, jsonEnvio, jsonRetorno);
    // Rule C reads no status, so a text in it can only be the message of a failure.
    return {lido.id, lido.status};
}

TNFe tNicePlanetAPI::inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno) {
    const Lido lido = Registra(kInserirNFe, idNFe, jsonEnvio, jsonRetorno);
    return {lido.id, lido.status};
}

TPecuarista tNicePlanetAPI::alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio,
                                              QString& jsonRetorno) {
    // Success gives back idPecuarista itself with an empty status; a failure gives an empty id and
    // the message.
    const Lido lido = Registra(kAlterarPecuarista, idPecuarista, jsonEnvio, jsonRetorno);
    return {lido.id, lido.status};
}

TPropriedade tNicePlanetAPI::alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio,
                                                QString& jsonRetorno) {
    const Lido lido = Registra(kAlterarPropriedade, idPropriedade, jsonEnvio, jsonRetorno);
    TPropriedade propriedade;
    propriedade.idPropriedade = lido.id;
    propriedade.status = lido.status;
    return propriedade;
}

TVinculo tNicePlanetAPI::alterarVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno) {
    const Lido lido = Registra(kAlterarVinculo, idVinculo, jsonEnvio, jsonRetorno);
    return {lido.id, lido.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio,
                                                  QString& jsonRetorno) {
    const Lido lido = Registra(kAlterarArquivoPecuarista, idArquivo, jsonEnvio, jsonRetorno);
    // Rule D reads no url, so it stays empty even after a successful edit; callers should keep the
    // address they have.
    return {lido.id, lido.url, lido.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio,
                                                   QString& jsonRetorno) {
    const Lido lido = Registra(kAlterarArquivoPropriedade, idArquivo, jsonEnvio, jsonRetorno);
    return {lido.id, lido.url, lido.status};
}

TNFe tNicePlanetAPI::alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno) {
    const Lido lido = Registra(kAlterarNFe, idNFE, jsonEnvio, jsonRetorno);
    return {lido.id, lido.status};
}

TPecuarista tNicePlanetAPI::listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado) {
    // Searches a producer at the service by document. A missing CPF or a refused login comes back
    // as a status text; from the request on, errors are logged and thrown, so callers must be
    // ready for both.
    TPecuarista pecuarista;
    if (cpf.isEmpty()) {
        pecuarista.status = tr("CPF não Informado");
        return pecuarista;
    }
    const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
    if (autenticado.token.isEmpty()) {
        pecuarista.status = autenticado.smessage;
        return pecuarista;
    }
    const QString chave = QStringLiteral("OC ") + id_ordem_compra_gado;
    const QString identificador = QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado;
    TResultado linha;
    Json pedido = Json::object();
    pedido["cpf"] = utf8(cpf);
    linha.jsonEnvio = textoDe(pedido);
    // Failure is assumed until a record has been read, so the other ways through the code below
    // need not set it.
    linha.situacaoIntegracao = kFalhaNaExecucao;
    try {
        BuscaRecurso(QStringLiteral("pecuarista"));
        EnviaJson(FServicoHost, linha.jsonEnvio, linha.jsonRetorno, tMetodo::POST, autenticado.token);
        // The service says "not found" with a bare false instead of an object or array. The text
        // goes to the log only, and the caller gets an empty producer with no status.
        if (linha.jsonRetorno.toUpper() == u"FALSE") {
            linha.mensagemRetorno = tr("Pecuarista não localizado!");
        } else if (const Json lido = Json::parse(utf8(linha.jsonRetorno), nullptr, false); lido.is_array()) {
            // The parse above only tells an array from an object; primeiroDe then checks the
            // contents, so an empty array ends in the catch below.
            const Json primeiro = primeiroDe(linha.jsonRetorno);
            pecuarista.idPecuarista = textoLivre(primeiro, "id");
            pecuarista.status = textoLivre(primeiro, "status");
            linha.situacaoIntegracao = kExecutada;
        } else {
            // What is not an array should be an object with a message; anything else makes
            // objetoDe throw into the catch.
            pecuarista.status = tr("Listar Pecuarista - %1 - CPF: %2")
                                    .arg(textoLivre(objetoDe(linha.jsonRetorno), "message"), cpf);
        }
    } catch (const std::exception& e) {
        linha.mensagemRetorno = mensagemDe(e);
        RegistraLogIntegracao(chave, identificador, linha, FServicoIdRecurso);
        // Passes the original exception on with its type and text, unlike autenticacao, which
        // wraps it in a new one.
        throw;
    }
    RegistraLogIntegracao(chave, identificador, linha, FServicoIdRecurso);
    return pecuarista;
}

TPropriedade tNicePlanetAPI::listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                               const QString& tokenMonitoramento) {
    TPropriedade propriedade;
    // A token from an earlier login saves one here. Only a refused login returns a status; later
    // errors are thrown, and the search is logged once the property has been read.
    QString token = tokenMonitoramento;
    if (token.isEmpty()) {
        const TAutenticacao autenticado = autenticacao(id_ordem_compra_gado, QStringLiteral("OC"));
        token = autenticado.token;
        if (token.isEmpty()) {
            propriedade.status = autenticado.smessage;
            return propriedade;
        }
    }
    const QString chave = QStringLiteral("OC ") + id_ordem_compra_gado;
    const QString identificador = QStringLiteral("Ordem Compra Gado - ") + id_ordem_compra_gado;
    TResultado linha;
    Json pedido = Json::object();
    pedido["car"] = utf8(car);
    linha.jsonEnvio = textoDe(pedido);
    BuscaRecurso(QStringLiteral("propriedade"));
    EnviaJson(FServicoHost, linha.jsonEnvio, linha.jsonRetorno, tMetodo::POST, token);
    if (linha.jsonRetorno.toUpper() == u"FALSE")
        throw Falha(tr("Propriedade não encontrada para o car %1! Por forvor verifique").arg(car));
    const Json primeiro = primeiroDe(linha.jsonRetorno);
    propriedade.idPropriedade = textoLivre(primeiro, "id");
    propriedade.status = textoLivre(primeiro, "status");
    linha.situacaoIntegracao = kExecutada;
    RegistraLogIntegracao(chave, identificador, linha, FServicoIdRecurso);

    db::Query q(FDataBase,
                {QStringLiteral(" SELECT CASE WHEN LENGTH(NVL(pe.cpf_cnpj, e.cpf_cnpj)) > 14"),
                 QStringLiteral("             THEN zorve.formata_cnpj(zorve.so_numero(NVL(pe.cpf_cnpj, e.cpf_cnpj)))"),
                 QStringLiteral("             ELSE zorve.formata_cpf(zorve.so_numero(NVL(pe.cpf_cnpj, e.cpf_cnpj))) END cpf"),
                 QStringLiteral("   FROM zorve_pec.ordem_compra_gado o, zorve_ven.entidade e,"),
                 QStringLiteral("        zorve_pec.propriedade_rural p, zorve_pec.pecuarista pe"),
                 QStringLiteral("  WHERE e.id_entidade = p.id_entidade"),
                 QStringLiteral("    AND o.id_entidade_proprietario = e.id_entidade"),
                 QStringLiteral("    AND pe.id_pecuarista = p.id_entidade"),
                 QStringLiteral("    AND p.numero_car = :numero_car"),
                 QStringLiteral("    AND o.id_ordem_compra_gado = :id_ordem_compra_gado")});
    // Finds the document of the order's owner, provided that owner also holds the property with
    // this CAR; the producer's own document goes before the entity's. The comparison with 14
    // relies on stored punctuation: a formatted CPF has 14 characters and a formatted CNPJ 18.
    q.paramByName(QStringLiteral("numero_car")).setAsString(car);
    q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsInteger(numeroDoTexto(id_ordem_compra_gado));
    q.open();
    // Without a row the CPF is empty, and listarPecuarista returns at once without asking the
    // service. Otherwise it logs in on its own, whatever token is held here.
    propriedade.pecuarista = listarPecuarista(q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("cpf")).asString(),
                                              id_ordem_compra_gado);
    if (!propriedade.pecuarista.idPecuarista.isEmpty()) return propriedade;

    // Second way to the producer: with none found by document, the property's links at the service
    // are searched.
    TResultado vinculo;
    vinculo.jsonEnvio = u'/' + propriedade.idPropriedade;
    // Has to be loaded afresh, because listarPecuarista may have pointed the members at another
    // resource.
    BuscaRecurso(QStringLiteral("vinculos"));
    EnviaJson(enderecoComId(propriedade.idPropriedade), {}, vinculo.jsonRetorno, tMetodo::GET, token);
    vinculo.situacaoIntegracao = kFalhaNaExecucao;
    if (!vinculo.jsonRetorno.isEmpty()) {
        for (const Json& item : listaDe(vinculo.jsonRetorno)) {
            // textoLivre makes the number 15 and the text "15" equal to the stored id. The first
            // matching link wins.
            if (item.is_object() && textoLivre(item, "propriedade") == propriedade.idPropriedade) {
                // Only the id is set; the producer's status keeps whatever text the search by
                // document left there.
                propriedade.pecuarista.idPecuarista = textoLivre(item, "pecuarista");
                break;
            }
        }
        // Means that the list was read, not that a link matched: without a match idPecuarista
        // stays empty, and the caller has to test it.
        vinculo.situacaoIntegracao = kExecutada;
    }
    RegistraLogIntegracao(chave, identificador, vinculo, FServicoIdRecurso);
    return propriedade;
}
