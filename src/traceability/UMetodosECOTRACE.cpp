/*
 * Sends slaughter and weighing data to the Ecotrace platform and records the outcome of the calls
 * in the database. An operation sets FIntegracao and FServico, turns dataset rows into JSON
 * through a mapping list, logs in for a token and sends the request; the reply arrives in
 * FMSGRetorno. The login must come before EnviaRequisicao, because it also fills FServidor and
 * sets FMetodo to POST. Failures travel as exceptions up to the retry loops, which log each failed
 * attempt and try up to three times. Log rows go through a connection of their own, shared by the
 * whole process.
 */
#include "traceability/UMetodosECOTRACE.h"

#include "integrations/C_SenhaIntegracao.h"
#include "mapping/UMapeamentoDadosParaJSON.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "traceability/FMXUtils.h"
#include "traceability/UFMXAutenticacao.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

QString tr(const char* texto) { return QCoreApplication::translate("TFMXEcoTrace", texto); }

const QString kNomeApi = QStringLiteral("ECOTRACE");
const QString kExecutada = QStringLiteral("Executada");
const QString kFalhaNaExecucao = QStringLiteral("Falha na Execução");

// One log connection for the whole process, created on first use by ConexaoLogEcotrace and
// destroyed by FechaConexaoLogEcotrace.
std::unique_ptr<db::Database> conexaoLog;

std::string utf8(const QString& texto) { return texto.toStdString(); }
QString textoDe(const Json& json) { return QString::fromStdString(json.dump()); }
QString mensagemDe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Parsing runs without exceptions: malformed text and JSON that is not an object both come back as
// a null value. Looking up a member in that null value finds nothing, so callers need no check of
// their own.
Json objetoOuNada(const QString& texto) {
    Json lido = Json::parse(utf8(texto), nullptr, false);
    return lido.is_object() ? lido : Json();
}

// A member as text: strings as they are, other values as JSON writes them, nothing when
// missing or null.
QString membroTexto(const Json& objeto, const char* nome) {
    const auto it = objeto.find(nome);
    if (it == objeto.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// Stricter than membroTexto: a number, an object or null counts as absent, while an empty string
// counts as present.
std::optional<QString> membroString(const Json& objeto, const char* nome) {
    const auto it = objeto.find(nome);
    if (it == objeto.end() || !it->is_string()) return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

// The platform's own words in an error reply: the first of these string members it has.
std::optional<QString> mensagemDaPlataforma(const QByteArray& corpo, std::initializer_list<const char*> membros) {
    // Because only strings count, a reply such as {"error":{"id":5},"message":"x"} skips the
    // object under "error" and gives "x".
    const Json resposta = objetoOuNada(QString::fromUtf8(corpo));
    for (const char* membro : membros)
        if (auto mensagem = membroString(resposta, membro)) return mensagem;
    return std::nullopt;
}

// What the user reads for a request that got no reply: a refused connection or an unknown
// host is a server that cannot be found.
QString mensagemDoTransporte(const net::HttpError& e) {
    if (e.kind() == net::HttpErrorKind::ConnectionRefused || e.kind() == net::HttpErrorKind::HostNotFound)
        return tr("Socket Error - Servidor não Localizado");
    return e.message();
}

// Any 2xx status is a success here. EnviaRequisicaoREST and the IA login are stricter and accept
// 200 alone, so a 201 would pass here and fail there.
bool sucesso(const net::HttpReply& resposta) { return resposta.status >= 200 && resposta.status <= 299; }

// The token of a login reply; an empty reply gives none, a reply without one is a failure.
QString tokenDe(const QByteArray& corpo) {
    // A blank body returns an empty token without an exception. The missing token below throws a
    // plain runtime_error rather than FalhaAutenticacao, which is why AutenticacaoEcoTraceMETODO
    // does not repeat the login for it.
    if (corpo.trimmed().isEmpty()) return {};
    const auto token = membroString(objetoOuNada(QString::fromUtf8(corpo)), "token");
    if (!token) throw std::runtime_error(utf8(tr("Resposta da autenticação sem \"token\": %1").arg(QString::fromUtf8(corpo))));
    return *token;
}

// Joins the two parts whether or not they bring a slash: "srv/api//" with "/x" and "srv/api" with
// "x" both give "srv/api/x".
QString juntaCaminho(const QString& base, const QString& recurso) {
    QString url = base;
    while (url.endsWith(u'/')) url.chop(1);
    return recurso.startsWith(u'/') ? url + recurso : url + u'/' + recurso;
}

// Needed for each value put into a query string: "a b&c" becomes "a%20b%26c", so the "&" cannot
// start another parameter.
QByteArray codifica(const QString& valor) { return QUrl::toPercentEncoding(valor); }

QDate dataDoCampo(const db::Field& campo) {
    // Typed date columns are taken directly; the formats below serve columns that hold the date as
    // text.
    if (campo.dataType() == db::FieldType::DateTime || campo.dataType() == db::FieldType::Date)
        return campo.asDateTime().date();
    const QString texto = campo.asString().trimmed();
    // The whole text must match a format, so a date followed by a time fails the first two and is
    // read by one of the last two.
    for (const char* formato : {"dd/MM/yyyy", "yyyy-MM-dd", "dd/MM/yyyy hh:mm:ss", "yyyy-MM-ddThh:mm:ss"}) {
        const QDateTime lida = QDateTime::fromString(texto, QLatin1String(formato));
        if (lida.isValid()) return lida.date();
    }
    // This is an invalid_argument, not a runtime_error. In the operations that build the body
    // without a try around it, a bad date therefore goes straight to the caller and nothing is
    // sent.
    throw std::invalid_argument(utf8(tr("'%1' não é uma data válida").arg(texto)));
}

// Works like dataDoCampo but keeps the time; a text with only a date gives midnight.
QDateTime dataHoraDoCampo(const db::Field& campo) {
    if (campo.dataType() == db::FieldType::DateTime || campo.dataType() == db::FieldType::Date)
        return campo.asDateTime();
    const QString texto = campo.asString().trimmed();
    for (const char* formato : {"dd/MM/yyyy hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDateTime lida = QDateTime::fromString(texto, QLatin1String(formato));
        if (lida.isValid()) return lida;
    }
    throw std::invalid_argument(utf8(tr("'%1' não é uma data válida").arg(texto)));
}

// Decides whether a tpNumeric entry is written as 5 or as 5.0. A decimal column counts as whole
// only with scale 0 and a known size, so one that reports size 0 goes out as a floating-point
// value.
bool colunaInteira(const db::Field& campo) {
    return campo.dataType() == db::FieldType::Integer ||
           (campo.dataType() == db::FieldType::Decimal && campo.scale() == 0 && campo.size() > 0);
}

// The JSON value of one list entry for the current row; nothing for a money entry.
std::optional<Json> valorDaEntrada(const db::Dataset& dados, const TDeDadosParaJSON& item) {
    using enum TJSONTipoCampo;
    // A mapped column the dataset does not have is no error: the member is still sent, with the
    // neutral value of its type.
    const db::Field* campo = dados.findField(item.NomeColunaDataSet());
    if (!campo) {
        switch (item.TipoDoCampoJSON()) {
        case tpString: return Json("");
        case tpBoolean: return Json(false);
        case tpDate: case tpDateTime: return Json(nullptr);
        case tpNumeric: case tpInteger: return Json(0);
        case tpMoney: return std::nullopt;
        }
    }
    switch (item.TipoDoCampoJSON()) {
    case tpString: return Json(utf8(campo->asString()));
    case tpNumeric:
        if (colunaInteira(*campo)) return Json(campo->asInteger());
        return Json(campo->asFloat());
    case tpInteger: return Json(campo->asInteger());
    case tpBoolean: return Json(campo->asBoolean());
    case tpDate:
        // Blank text becomes JSON null here, before dataDoCampo, which would throw on it.
        if (campo->asString().trimmed().isEmpty()) return Json(nullptr);
        return Json(utf8(dataDoCampo(*campo).toString(QStringLiteral("yyyy-MM-dd"))));
    case tpDateTime:
        if (campo->asString().trimmed().isEmpty()) return Json(nullptr);
        // The milliseconds are part of the output format. Values read from text have none in the
        // accepted formats and end in ".000".
        return Json(utf8(dataHoraDoCampo(*campo).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"))));
    case tpMoney: break;
    }
    // Reached for tpMoney, which produces no value; objetoDaLinha then leaves the member out
    // altogether.
    return std::nullopt;
}

// Reads only the current row and does not move the cursor. Members keep the order of the list,
// since Json is the ordered variant.
Json objetoDaLinha(const db::Dataset& dados, const TListaMapeamento& lista) {
    Json objeto = Json::object();
    for (int i = 0; i < lista.Count(); ++i) {
        const TDeDadosParaJSON& item = lista.Objects(i);
        // An empty optional skips the member, while a JSON null is still a value and is written.
        // If two entries share an API name, the later value replaces the earlier one in its place.
        if (auto valor = valorDaEntrada(dados, item)) objeto[utf8(item.NomeColunaAPI())] = std::move(*valor);
    }
    return objeto;
}

// The lists must be built before an operation runs. The logic_error is not a runtime_error, so a
// handler for failed requests does not take it for one.
const TListaMapeamento& mapa(const TListaMapeamento* carregado) {
    if (!carregado) throw std::logic_error("mapping lists not built");
    return *carregado;
}

QString semJson(const QString& rotina) { return QStringLiteral("Não foi possível gerar o JSON em %1.").arg(rotina); }

// The correlation's failure reply, whose "success" is the text "false".
QString retornoFalhaCorrelacao(const QString& mensagem) {
    // RegistraLogEcotrace compares "success" as text, so this "false" string and the boolean
    // written by MontaRetornoErro are logged alike.
    Json erro = Json::object();
    erro["msg"] = utf8(mensagem);
    erro["success"] = "false";
    return textoDe(erro);
}

// A login request that got no reply or was refused: the retrying login tries again.
class FalhaAutenticacao : public std::runtime_error {
public:
    // Deriving from runtime_error lets EnviaComTentativas catch it with its other failures, while
    // AutenticacaoEcoTraceMETODO can single it out.
    explicit FalhaAutenticacao(const QString& mensagem) : std::runtime_error(utf8(mensagem)) {}
};

}  // namespace

// Gives the log a connection apart from the principal one, so log rows do not share a transaction
// with the caller's work. It is rebuilt when the principal's parameters differ from those it was
// made with, and reopened when it has dropped. A rebuild destroys the old object, so callers
// should not keep the returned reference.
db::Database& ConexaoLogEcotrace(db::Database& principal) {
    if (!conexaoLog || conexaoLog->params() != principal.params()) {
        conexaoLog = std::make_unique<db::Database>(QStringLiteral("EcotraceLog"));
        conexaoLog->setParams(principal.params());
        // The hook is copied before the connection is opened below, so that it is already in place
        // for the first connect.
        conexaoLog->afterConnect = principal.afterConnect;
    }
    if (!conexaoLog->connected()) conexaoLog->open();
    return *conexaoLog;
}

// The next log entry creates the connection again, so closing it does not switch logging off.
void FechaConexaoLogEcotrace() { conexaoLog.reset(); }

// --- core -----------------------------------------------------------------------------------

net::HttpOptions TFMXEcoTrace::OpcoesHttp() {
    // Both limits are one second. A retried operation can make six requests in a row, three logins
    // and three sends, so raising a limit here can lengthen the user's wait six times over.
    net::HttpOptions opcoes;
    opcoes.connectTimeoutMs = 1000;
    opcoes.readTimeoutMs = 1000;
    return opcoes;
}

// The address and port arguments are ignored; the server comes from the platform's row each time a
// login reads it.
TFMXEcoTrace::TFMXEcoTrace(const QString& /*ABaseURL*/, int /*APorta*/, const net::HttpOptions& opcoes)
    : FRestClient(opcoes) {}

// Setting the same connection again keeps the current resources. A new one rebuilds them with
// FIdApiIntegracao as it stands at this moment, and null drops them, after which Recursos()
// throws.
void TFMXEcoTrace::setSQLConexao(db::Database* conexao) {
    if (conexao == FSQLConnection) return;
    FSQLConnection = conexao;
    FRecursoAPI = conexao ? std::make_unique<TFMXRecursosAPI>(*conexao, kNomeApi, FIdApiIntegracao) : nullptr;
}

// The logic_error passes through the loops that catch only runtime_error, so a missing connection
// is not retried.
TFMXRecursosAPI& TFMXEcoTrace::Recursos() {
    if (!FRecursoAPI) throw std::logic_error("TFMXEcoTrace used without a connection");
    return *FRecursoAPI;
}

// An absolute path is used as it is, and so is any path while no login has filled FServidor.
// Otherwise the path is joined to the server root.
QString TFMXEcoTrace::EnderecoDe(const QString& caminho) const {
    if (caminho.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        caminho.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) || FServidor.isEmpty())
        return caminho;
    return juntaCaminho(FServidor, caminho);
}

// Logs in once and returns the token, or throws. As side effects it sets FServidor and FMetodo,
// and the following EnviaRequisicao depends on both.
QString TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO() {
    // The id 0 selects the platform by name, whatever FIdApiIntegracao holds; the IA login passes
    // the id instead.
    const TFMXAutenticacao autenticacao(Recursos().SQLConnection(), FCodigoEmpresaAutenticacao, kNomeApi, 0);
    const QString url = juntaCaminho(autenticacao.BASEURL(), QStringLiteral("/Ecotrace/Autenticacao"));
    const QUrl lida(url);
    // Only scheme, host and port are kept. A path inside the base URL serves the login address but
    // is not part of FServidor, so a relative resource path must bring its own.
    FServidor = lida.scheme() + QStringLiteral("://") + lida.authority();
    // Operations that do not set a method of their own get POST from here. One that needs GET must
    // set it after the login, or this line overwrites it.
    FMetodo = "POST";
    Json corpo = Json::object();
    corpo["cnpj"] = utf8(autenticacao.CNPJ());
    corpo["email"] = utf8(autenticacao.EMAIL());
    corpo["password"] = utf8(SenhaIntegracaoApi(autenticacao.SENHA()));
    net::HttpReply resposta;
    try {
        resposta = FRestClient.post(url, QByteArray::fromStdString(corpo.dump()),
                                    {{"Cache-Control", "no-cache"}, {"Content-Type", "application/json"}});
    } catch (const net::HttpError& e) {
        throw FalhaAutenticacao(tr("Autenticação falhou: %1").arg(mensagemDoTransporte(e)));
    }
    if (!sucesso(resposta)) {
        // The platform's own message is preferred; without one, the raw body is shown to the user.
        const auto mensagem = mensagemDaPlataforma(resposta.body, {"error", "message"});
        throw FalhaAutenticacao(mensagem ? *mensagem : tr("Autenticação falhou: %1").arg(QString::fromUtf8(resposta.body)));
    }
    return tokenDe(resposta.body);
}

// Logs in up to three times and writes a log row for each failed try. It does not throw for a
// refused login, so callers have to test the token.
QString TFMXEcoTrace::AutenticacaoEcoTraceMETODO() {
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Only a failed request is tried again; a reply that cannot be read goes to the caller.
        try {
            return AutenticacaoExceptionEcoTraceMETODO();
        } catch (const FalhaAutenticacao& e) {
            RegistraLogEcotrace(
                QStringLiteral("Não foi possível autenticar o serviço. Verifique as credenciais cadastradas. "),
                MontaRetornoErro(mensagemDe(e)));
        }
    }
    // An empty token therefore means either three failed requests or a login reply with a blank
    // body.
    return {};
}

// Unlike the other login, it leaves FServidor and FMetodo alone, because EnviaRequisicaoREST
// builds its address from the base URL and receives the method as an argument.
QString TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO_IA() {
    const TFMXAutenticacao autenticacao(Recursos().SQLConnection(), FCodigoEmpresaAutenticacao, kNomeApi,
                                        FIdApiIntegracao);
    Json corpo = Json::object();
    corpo["email"] = utf8(autenticacao.EMAIL());
    corpo["password"] = utf8(SenhaIntegracaoApi(autenticacao.SENHA()));
    net::HttpReply resposta;
    try {
        resposta = FRestClient.post(juntaCaminho(autenticacao.BASEURL(), QStringLiteral("/auth/get-token")),
                                    QByteArray::fromStdString(corpo.dump()), {{"Content-Type", "application/json"}});
    } catch (const net::HttpError& e) {
        throw std::runtime_error(utf8(mensagemDoTransporte(e)));
    }
    // The status is always part of the message. When the body is not blank but has no "message"
    // member, the text after "Mensagem:" stays empty.
    if (resposta.status != 200) {
        if (resposta.body.trimmed().isEmpty())
            throw std::runtime_error(
                utf8(tr("Autenticação falhou. Código: %1 Mensagem:  Erro desconhecido").arg(resposta.status)));
        throw std::runtime_error(utf8(tr("Autenticação falhou. Código: %1 Mensagem: %2")
                                          .arg(resposta.status)
                                          .arg(membroTexto(objetoOuNada(QString::fromUtf8(resposta.body)), "message"))));
    }
    return tokenDe(resposta.body);
}

// Returns true or throws, never false. FMSGRetorno changes only on success, so after an exception
// it still holds an earlier reply. Token type 0 uses the x-access-token header, any other value a
// Bearer authorization.
bool TFMXEcoTrace::EnviaRequisicao(int tipoToken, const QString& token, const QString& corpo) {
    net::HttpRequest requisicao;
    requisicao.method = FMetodo;
    requisicao.headers = {{"Cache-Control", "no-cache"}, {"Content-type", "application/json"}};
    if (tipoToken == 0)
        requisicao.headers.append({QByteArray("x-access-token"), token.toUtf8()});
    else
        requisicao.headers.append({QByteArray("Authorization"), "Bearer " + token.toUtf8()});
    // For GET, corpo is an already encoded query string and goes into the address; for other
    // methods it is the JSON body.
    if (FMetodo == "GET") {
        requisicao.url = EnderecoDe(FServico) + u'?' + corpo;
    } else {
        requisicao.url = EnderecoDe(FServico);
        requisicao.body = corpo.toUtf8();
    }
    QString falha;
    try {
        const net::HttpReply resposta = FRestClient.send(requisicao);
        if (sucesso(resposta)) {
            FMSGRetorno = QString::fromUtf8(resposta.body);
            return true;
        }
        // The failure text is chosen in steps: a string member of the reply, then the raw body,
        // and for a blank body the status line, such as "HTTP 503 Service Unavailable".
        const auto mensagem = mensagemDaPlataforma(resposta.body, {"error", "message", "code"});
        falha = mensagem                         ? *mensagem
                : !resposta.body.trimmed().isEmpty() ? QString::fromUtf8(resposta.body)
                                                     : QStringLiteral("HTTP %1 %2").arg(resposta.status).arg(QString::fromLatin1(resposta.reason));
    } catch (const net::HttpError& e) {
        falha = mensagemDoTransporte(e);
    }
    // Closing the slaughter schedule puts a sentence for the user in front, with the technical
    // cause after a carriage return. Both parts also end up in the log.
    if (FIntegracao == TIntegracao::tiEscalaAbate)
        falha = tr("Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, contacte o "
                   "Setor de TI!") +
                u'\r' + falha;
    throw std::runtime_error(utf8(falha));
}

// Differs from EnviaRequisicao in that it reads the address from the database on each call, joins
// FServico to the whole base URL including its path, and ignores FMetodo. It also returns true or
// throws.
bool TFMXEcoTrace::EnviaRequisicaoREST(int tipoToken, const QByteArray& metodo, const QString& token,
                                       const QString& corpo) {
    const TFMXAutenticacao autenticacao(Recursos().SQLConnection(), FCodigoEmpresaAutenticacao, kNomeApi,
                                        FIdApiIntegracao);
    net::HttpRequest requisicao;
    requisicao.method = metodo;
    requisicao.url = juntaCaminho(autenticacao.BASEURL(), FServico);
    if (tipoToken == 0)
        requisicao.headers.append({QByteArray("x-access-token"), token.toUtf8()});
    else
        requisicao.headers.append({QByteArray("Authorization"), "Bearer " + token.toUtf8()});
    if (metodo == "GET") {
        requisicao.url += u'?' + corpo;
    } else {
        requisicao.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        requisicao.body = corpo.toUtf8();
    }
    net::HttpReply resposta;
    try {
        resposta = FRestClient.send(requisicao);
    } catch (const net::HttpError& e) {
        throw std::runtime_error(utf8(mensagemDoTransporte(e)));
    }
    // Only status 200 gets past this point, so FMSGRetorno is left untouched by any other reply.
    if (resposta.status != 200) {
        if (resposta.body.trimmed().isEmpty())
            throw std::runtime_error(
                utf8(tr("O Serviço (%1) falhou. Código: %2 Mensagem: Erro desconhecido").arg(FServico).arg(resposta.status)));
        throw std::runtime_error(utf8(tr("O Serviço (%1) falhou. Código: %2 Mensagem: %3")
                                          .arg(FServico)
                                          .arg(resposta.status)
                                          .arg(membroTexto(objetoOuNada(QString::fromUtf8(resposta.body)), "message"))));
    }
    FMSGRetorno = QString::fromUtf8(resposta.body);
    return true;
}

// Gives local failures the shape of a platform reply, so that RegistraLogEcotrace can read "msg"
// and "success" from either.
QString TFMXEcoTrace::MontaRetornoErro(const QString& mensagem) {
    Json erro = Json::object();
    erro["msg"] = utf8(mensagem);
    erro["success"] = false;
    return textoDe(erro);
}

// Writes one row for a call. A blank reply or a missing connection writes nothing.
void TFMXEcoTrace::RegistraLogEcotrace(const QString& enviado, const QString& retorno) {
    if (retorno.trimmed().isEmpty() || !FSQLConnection) return;
    QString jsonRetorno;
    QString mensagem;
    // Failure is the starting assumption: a reply that is not an object, or has no "success", is
    // logged as failed. Any text other than "false" counts as executed, so {"success":1} reads as
    // "1" and is a success.
    QString situacaoTexto = QStringLiteral("false");
    const Json resposta = objetoOuNada(retorno);
    if (resposta.is_object()) {
        jsonRetorno = retorno;
        // Without a "msg" member the whole reply serves as the message.
        mensagem = resposta.contains("msg") ? membroTexto(resposta, "msg") : retorno;
        const QString lido = membroTexto(resposta, "success");
        if (!lido.isEmpty()) situacaoTexto = lido;
    } else {
        mensagem = retorno;
    }
    const bool executada = situacaoTexto != u"false";
    QString identificador = FIdentificador;
    if (FIntegracao == TIntegracao::tiCodigoDeBarra) {
        // The parts were left by MontaParametrosCodigoBarras. For sequence 12, side 1 and lot 7
        // this gives "Sequência: 12 Banda: 1 Lote: 7".
        identificador = FSeqCodBarras + FBandaCodBarras + FLoteCodBarras;
        if (executada) mensagem = QStringLiteral("Código Solicitado com Sucesso");
    }
    // The id comes from the most recent resource lookup, so the operation must resolve its path
    // before it logs.
    const qint64 idRecurso = FRecursoAPI ? FRecursoAPI->ULTIMOIDINTEGRACAO() : 0;
    // Opening the log connection is inside the try as well. A log failure ends as a warning,
    // because an exception thrown after a successful send would make the retry loops send the same
    // data again.
    try {
        db::Query log(ConexaoLogEcotrace(*FSQLConnection),
                      {QStringLiteral("SELECT zorve_mat.pkg_integracao_log_inserir_log_ecotrace(:id_integracao_recurso,"),
                       QStringLiteral("  :datahora,"), QStringLiteral("  :identificador,"), QStringLiteral("  :chave,"),
                       QStringLiteral("  :situacao,"), QStringLiteral("  CAST(:json_envio AS text),"),
                       QStringLiteral("  CAST(:json_retorno AS text),"), QStringLiteral("  CAST(:mensagem_retorno AS text))")});
        log.paramByName(QStringLiteral("id_integracao_recurso")).setAsInteger(idRecurso);
        log.paramByName(QStringLiteral("chave")).setAsString(QString::number(idRecurso));
        log.paramByName(QStringLiteral("datahora"))
            .setAsString(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss")));
        log.paramByName(QStringLiteral("json_envio")).setAsString(enviado);
        log.paramByName(QStringLiteral("json_retorno")).setAsString(jsonRetorno);
        log.paramByName(QStringLiteral("mensagem_retorno")).setAsString(mensagem);
        log.paramByName(QStringLiteral("situacao")).setAsString(executada ? kExecutada : kFalhaNaExecucao);
        log.paramByName(QStringLiteral("identificador")).setAsString(identificador);
        log.execSql();
    } catch (const std::exception& e) {
        qWarning("pctrace: call log not written: %s", e.what());
    }
}

// --- bodies ---------------------------------------------------------------------------------

QString TFMXEcoTrace::MontaJSONRegistro(db::Dataset* ADataSet, const TListaMapeamento& lista,
                                        const QString& notasFiscais) {
    // The empty string tells callers that there was no dataset. An existing dataset gives at least
    // "{}", even when no entry yields a value.
    if (!ADataSet) return {};
    Json objeto = objetoDaLinha(*ADataSet, lista);
    // The notes are parsed again so that they are embedded as a JSON array and not as a quoted
    // string.
    if (!notasFiscais.isEmpty()) objeto["notas_fiscais"] = Json::parse(utf8(notasFiscais));
    return textoDe(objeto);
}

// Rewinds the dataset and leaves it at the end. With no rows the result is "[]", which is not
// empty text.
QString TFMXEcoTrace::MontaJSONLista(db::Dataset* ADataSet, const TListaMapeamento& lista) {
    if (!ADataSet) return {};
    Json linhas = Json::array();
    for (ADataSet->first(); !ADataSet->eof(); ADataSet->next()) linhas.push_back(objetoDaLinha(*ADataSet, lista));
    return textoDe(linhas);
}

// Takes the row as JSON, so the mapping list must supply these four names; a missing one gives an
// empty parameter. It also keeps the labelled parts that the log uses as identifier.
QString TFMXEcoTrace::MontaParametrosCodigoBarras(const QString& json) {
    const Json linha = objetoOuNada(json);
    const QString data = membroTexto(linha, "in_dt_abate");
    const QString sequencial = membroTexto(linha, "in_nr_sequencial");
    const QString lote = membroTexto(linha, "in_nr_lote_abate");
    const QString lado = membroTexto(linha, "in_nr_lado");
    FSeqCodBarras = QStringLiteral("Sequência: ") + sequencial;
    FLoteCodBarras = QStringLiteral(" Lote: ") + lote;
    FBandaCodBarras = QStringLiteral(" Banda: ") + lado;
    return QString::fromLatin1("in_dt_abate=" + codifica(data) + "&in_nr_sequencial=" + codifica(sequencial) +
                               "&in_nr_lote_abate=" + codifica(lote) + "&in_nr_lado=" + codifica(lado));
}

// Stores the bar code the platform returned against the weighing. It throws on a reply it cannot
// parse or one without "msg", and the caller's loop then treats the attempt as failed.
void TFMXEcoTrace::GravaCarcacaPesagem(const QString& retorno, qint64 idCarcacaPesagem) {
    const Json resposta = Json::parse(utf8(retorno));
    const auto msg = resposta.find("msg");
    if (msg == resposta.end()) throw std::runtime_error(utf8(tr("Resposta sem o código de barras: %1").arg(retorno)));
    // "msg" may hold the object itself or the same object written as a string; the string needs a
    // second parse.
    const Json codigo = msg->is_string() ? Json::parse(msg->get<std::string>()) : *msg;
    // The platform writes the date as yyyy-mm-dd, possibly with a time after "T".
    const QString data = membroTexto(codigo, "dt_abate").section(u'T', 0, 0);
    // A missing carcass weight is stored as "0", while the other missing values are stored as
    // empty text.
    const QString pesoCarcaca = codigo.contains("pesoCarcaca") ? membroTexto(codigo, "pesoCarcaca") : QStringLiteral("0");
    db::Query grava(Recursos().SQLConnection(),
                    {QStringLiteral("INSERT INTO ZORVE_PEC.CARCACA_PESAGEM_ECOTRACE(ID_CARCACA_PESAGEM, CODIGO_BARRA,"
                                    " DATA_ABATE, SEQUENCIAL, NUMERO_LOTE_ABATE, TIPO_SELO,PESO_VIVO, PESO_CARCACA,"
                                    " PESO_PAGADORIA, NUMERO_LADO)"),
                     QStringLiteral(" VALUES (:ID_CARCACA_PESAGEM, :CODIGO_BARRA, :DATA_ABATE, :SEQUENCIAL,"
                                    " :NUMERO_LOTE_ABATE, :TIPO_SELO,:PESO_VIVO, :PESO_CARCACA, :PESO_PAGADORIA,"
                                    " :NUMERO_LADO)")});
    grava.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setAsInteger(idCarcacaPesagem);
    grava.paramByName(QStringLiteral("CODIGO_BARRA")).setAsString(membroTexto(codigo, "cod_barra"));
    // Reorders the date by position: characters 8 and 9 are the day, 5 and 6 the month, and the
    // first four the year, giving dd/mm/yyyy. An empty date stays empty.
    grava.paramByName(QStringLiteral("DATA_ABATE"))
        .setAsString(data.isEmpty() ? QString() : data.mid(8, 2) + u'/' + data.mid(5, 2) + u'/' + data.left(4));
    grava.paramByName(QStringLiteral("SEQUENCIAL")).setAsString(membroTexto(codigo, "nr_sequencial"));
    grava.paramByName(QStringLiteral("NUMERO_LOTE_ABATE")).setAsString(membroTexto(codigo, "nr_lote_abate"));
    grava.paramByName(QStringLiteral("TIPO_SELO")).setAsString(membroTexto(codigo, "tipo_selo"));
    grava.paramByName(QStringLiteral("PESO_VIVO")).setAsString(membroTexto(codigo, "pesoVivo"));
    grava.paramByName(QStringLiteral("PESO_CARCACA")).setAsString(pesoCarcaca);
    grava.paramByName(QStringLiteral("PESO_PAGADORIA")).setAsString(membroTexto(codigo, "pesoPagadoria"));
    grava.paramByName(QStringLiteral("NUMERO_LADO")).setAsString(membroTexto(codigo, "nr_lado"));
    grava.execSql();
}

// --- operations -----------------------------------------------------------------------------

bool TFMXEcoTrace::EnviaComTentativas(const QString& corpo, QString& erro) {
    // Each attempt logs in again, so no token is reused, and leaves its own log row. The HTTP
    // status decides success: a 2xx reply whose "success" is false still returns true, though its
    // row is marked as failed.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            const QString token = AutenticacaoExceptionEcoTraceMETODO();
            EnviaRequisicao(0, token, corpo);
            RegistraLogEcotrace(corpo, FMSGRetorno);
            return true;
        } catch (const std::runtime_error& e) {
            // Each failure overwrites erro, so the caller gets the reason of the last attempt.
            erro = mensagemDe(e);
            RegistraLogEcotrace(corpo, MontaRetornoErro(erro));
        }
    }
    return false;
}

// An operation without its own failure reply leaves retorno empty and gets the standard one; the
// correlation passes its own.
void TFMXEcoTrace::RegistraProblemaJson(const QString& rotina, const QString& retorno) {
    RegistraLogEcotrace(QStringLiteral("Problema com a geração do JSON em %1").arg(rotina),
                        retorno.isEmpty() ? MontaRetornoErro(semJson(rotina)) : retorno);
}

// Has two kinds of failure: a body that cannot be built is logged and returns false, while a
// request that fails three times throws the last error.
bool TFMXEcoTrace::EnviaCorrelacionamentoAbateEcotraceMETODO(db::Dataset* ADataSet) {
    const QString rotina = QStringLiteral("EnviaCorrelacionamentoAbateMETODO");
    FIntegracao = TIntegracao::tiCorrelacionamento;
    QString corpo;
    try {
        FServico = Recursos().EnviaCorrelacionamentoAbate();
        FMetodo = "POST";
        corpo = MontaJSONRegistro(ADataSet, mapa(ListaCorrelacionamentoAbate));
    } catch (const std::exception& e) {
        // The catch also covers the resource lookup, so an unregistered path is logged here and
        // does not reach the caller as an exception.
        RegistraProblemaJson(rotina, retornoFalhaCorrelacao(mensagemDe(e)));
        return false;
    }
    if (corpo.isEmpty()) {
        RegistraProblemaJson(rotina, retornoFalhaCorrelacao(semJson(rotina)));
        return false;
    }
    QString erro;
    if (EnviaComTentativas(corpo, erro)) return true;
    throw std::runtime_error(utf8(erro));
}

bool TFMXEcoTrace::EnviaClassificaoAbateEcotraceMETODO(db::Dataset* ADataSet) {
    FIntegracao = TIntegracao::tiClassificacaoAbate;
    FServico = Recursos().EnviaClassificacaoAbate();
    FMetodo = "POST";
    // The resource is looked up first, so an unregistered one throws even when there is no
    // dataset.
    if (!ADataSet) return false;
    bool aceito = false;
    // Starts at the current row, without rewinding, and sends one request per row. A row that
    // fails three times does not stop those after it, and one accepted row is enough to return
    // true.
    for (; !ADataSet->eof(); ADataSet->next()) {
        const QString corpo = MontaJSONRegistro(ADataSet, mapa(ListaClassificacaoAbate));
        QString erro;
        if (EnviaComTentativas(corpo, erro)) aceito = true;
    }
    return aceito;
}

bool TFMXEcoTrace::SolicitaCodigoBarrasEcotraceMETODO(db::Dataset* ADataSet) {
    FIntegracao = TIntegracao::tiCodigoDeBarra;
    FServico = Recursos().SolicitaCodigoBarras();
    if (!ADataSet) return false;
    bool aceito = false;
    try {
        // This loop rewinds first, so all rows are requested wherever the cursor stood.
        for (ADataSet->first(); !ADataSet->eof(); ADataSet->next()) {
            const QString json = MontaJSONRegistro(ADataSet, mapa(ListaCodigoBarras));
            const qint64 idPesagem = ADataSet->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
            for (int tentativa = 0; tentativa < 3; ++tentativa) {
                // These two tell the log how far the attempt got: both are empty if the login
                // failed, only consulta is filled if the request failed, and recebido is filled
                // once a reply arrived.
                QString recebido;
                QString consulta;
                try {
                    const QString token = AutenticacaoExceptionEcoTraceMETODO();
                    // Must follow the login, which sets FMetodo to POST.
                    FMetodo = "GET";
                    consulta = MontaParametrosCodigoBarras(json);
                    EnviaRequisicao(0, token, consulta);
                    recebido = FMSGRetorno;
                    // The code is stored before the success is logged. If storing fails, the
                    // attempt counts as failed and the code is requested again.
                    GravaCarcacaPesagem(FMSGRetorno, idPesagem);
                    RegistraLogEcotrace(consulta, FMSGRetorno);
                    aceito = true;
                    break;
                } catch (const std::exception& e) {
                    // Catches std::exception because JSON parse errors do not derive from
                    // runtime_error. If a reply had arrived, it is logged in place of the query.
                    RegistraLogEcotrace(recebido.isEmpty() ? consulta : recebido, MontaRetornoErro(mensagemDe(e)));
                }
            }
        }
    } catch (const std::exception& e) {
        // Errors outside the attempts, such as an invalid date in a row, end the whole loop. Codes
        // already stored remain, and aceito still reports them.
        RegistraLogEcotrace(QStringLiteral("Ocorreu uma exceção na rotina de \"SolicitaCodigoBarrasEcotraceMETODO\". "),
                            MontaRetornoErro(mensagemDe(e)));
    }
    return aceito;
}

bool TFMXEcoTrace::EscalaAbateEcotraceMETODO(db::Dataset* ADataSet, db::Dataset* ANotaFiscalDS) {
    FIntegracao = TIntegracao::tiEscalaAbate;
    FServico = Recursos().EscalaAbate();
    // The notes dataset is required, unlike ADataSet, whose absence is only logged below.
    if (!ANotaFiscalDS) throw std::invalid_argument(utf8(tr("Escala de abate sem o conjunto de notas fiscais.")));
    QString texto;
    if (ADataSet)
        for (ADataSet->first(); !ADataSet->eof(); ADataSet->next()) {
            // The notes are walked again for each row, so a detail dataset that follows ADataSet
            // contributes the notes of that row.
            const QString notas = MontaJSONLista(ANotaFiscalDS, mapa(ListaNotaFiscal));
            if (!texto.isEmpty()) texto += u',';
            texto += MontaJSONRegistro(ADataSet, mapa(ListaEscalaAbate), notas);
        }
    // The text is empty when there is no dataset or it has no rows; nothing is sent then.
    if (texto.isEmpty()) {
        RegistraProblemaJson(QStringLiteral("EscalaAbateEcotraceMETODO"));
        return false;
    }
    // The rows were joined by commas, and the brackets added here make them one JSON array, sent
    // in a single request.
    const QString corpo = u'[' + TFMXUtils::ReplaceHexToString(texto) + u']';
    QString erro;
    return EnviaComTentativas(corpo, erro);
}

bool TFMXEcoTrace::CancelaPesoEcotraceMETODO(db::Dataset* ADataSet) {
    FIntegracao = TIntegracao::tiCancelaPeso;
    FServico = Recursos().CancelaPeso();
    FMetodo = "POST";
    // Only the last row is cancelled, wherever the cursor stood before.
    if (ADataSet) ADataSet->last();
    const QString corpo = MontaJSONRegistro(ADataSet, mapa(ListaCancelaPeso));
    if (corpo.isEmpty()) {
        RegistraProblemaJson(QStringLiteral("CancelaPesoMETODO"));
        return false;
    }
    QString erro;
    return EnviaComTentativas(corpo, erro);
}

bool TFMXEcoTrace::AtualizaPesoResgateEcotraceMETODO(db::Dataset* ADataSet) {
    FIntegracao = TIntegracao::tiPesoResgate;
    FServico = Recursos().AtualizaPesoResgate();
    // Sends the current row only. The method is not set here, as the login inside
    // EnviaComTentativas makes it POST.
    const QString corpo = MontaJSONRegistro(ADataSet, mapa(ListaPesoResgate));
    if (corpo.isEmpty()) {
        RegistraProblemaJson(QStringLiteral("AtualizaPesoResgateMETODO"));
        return false;
    }
    QString erro;
    return EnviaComTentativas(corpo, erro);
}

bool TFMXEcoTrace::AtualizaPesoEcotraceMETODO(db::Dataset* ADataSet) {
    FIntegracao = TIntegracao::tiAtualizaPeso;
    FServico = Recursos().AtualizaPeso();
    // Builds from the current row and, like the rescue weight, takes POST from the login.
    const QString corpo = MontaJSONRegistro(ADataSet, mapa(ListaAtualizaPeso));
    if (corpo.isEmpty()) {
        RegistraProblemaJson(QStringLiteral("AtualizaPesoMETODO"));
        return false;
    }
    QString erro;
    return EnviaComTentativas(corpo, erro);
}

bool TFMXEcoTrace::CancelaPesoMortoEcotraceMETODO() {
    FIntegracao = TIntegracao::tiCancelaPesoMorto;
    FServico = Recursos().CancelaPesoMorto();
    FMetodo = "POST";
    // Uses the login that retries by itself, because the send below is made only once.
    const QString token = AutenticacaoEcoTraceMETODO();
    if (token.isEmpty()) {
        RegistraLogEcotrace(QStringLiteral("Problema com a geração do Token"), FMSGRetorno);
        return false;
    }
    // The body is empty. A failed send throws to the caller, so the line after it is reached only
    // with a 2xx reply.
    EnviaRequisicao(0, token, {});
    return true;
}

bool TFMXEcoTrace::ConsultaSequencialMETODO_IA(const QDate& ADataAbate, const QString& ASequencia, int ABanda,
                                               QString& ARetorno) {
    FIntegracao = TIntegracao::tiConsultaSequencialIA;
    FServico = Recursos().ConsultaSequencialIA();
    // Cleared first, so that after a false result the caller does not find an old reply in it.
    ARetorno.clear();
    // For sequence 15 and side 2 the query begins "sequenceNr=15&sideNr=2&slaughterDt=", followed
    // by the date as yyyy-MM-dd.
    const QString consulta = QString::fromLatin1("sequenceNr=" + codifica(ASequencia) + "&sideNr=" +
                                                 codifica(QString::number(ABanda)) + "&slaughterDt=" +
                                                 codifica(ADataAbate.toString(QStringLiteral("yyyy-MM-dd"))));
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            const QString token = AutenticacaoExceptionEcoTraceMETODO_IA();
            // Type 1 sends the token as a Bearer authorization, and the method is passed directly,
            // so FMetodo plays no part.
            EnviaRequisicaoREST(1, "GET", token, consulta);
            RegistraLogEcotrace(consulta, FMSGRetorno);
            ARetorno = FMSGRetorno;
            return true;
        } catch (const std::runtime_error& e) {
            // The exception ends here: after three failures the caller sees only false, and the
            // reasons are in the log.
            RegistraLogEcotrace(consulta, MontaRetornoErro(mensagemDe(e)));
        }
    }
    return false;
}
