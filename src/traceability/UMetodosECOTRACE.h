#pragma once
#include "mapping/UDeDadosParaJSON.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/net/HttpClient.h"
#include "traceability/UFMXRecursosAPI.h"

#include <QDate>
#include <QString>

#include <memory>

// The kind of the operation in progress, which the call log uses.
enum class TIntegracao {
    tiCorrelacionamento,
    tiClassificacaoAbate,
    tiCodigoDeBarra,
    tiPesoResgate,
    tiEscalaAbate,
    tiCancelaPeso,
    tiCancelaPesoMorto,
    tiAtualizaPeso,
    tiConsultaSequencialIA
};

// The client of the traceability platform ("ECOTRACE" in the integration configuration):
// it reports the slaughter schedule, each animal's correlation with its lot and supplier,
// carcass classifications and weights, and asks for carcass bar codes. Every call waits for
// the reply on the calling thread, at most 1 s to connect and 1 s of silence after; every
// attempt authenticates again (the token is never kept) and every call is written to
// zorve_mat.integracao_log on a connection of its own, so a log row stays when the caller
// rolls its transaction back. Address, credentials and paths are read from the
// configuration at each call; the password is opened only to build a login request and
// neither it nor the login body is ever logged.
//
// Use: create; set CodigoEmpresaAutenticacao (and IdApiIntegracao); set SQLConexao; set
// Identificador; call an operation.
class TFMXEcoTrace {
public:
    // ABaseURL and APorta are accepted for the callers' sake; the address comes from the
    // configuration. opcoes: the time-outs above and, for a platform with its own CA, the
    // trusted certificate (caFile).
    TFMXEcoTrace(const QString& ABaseURL, int APorta, const net::HttpOptions& opcoes = OpcoesHttp());

    static net::HttpOptions OpcoesHttp();

    QString MSGRetorno() const { return FMSGRetorno; }
    db::Database* SQLConexao() const { return FSQLConnection; }
    // The connection of the configuration, the bar codes and the caller's data; the log
    // goes through a second connection opened from the same connection text.
    void setSQLConexao(db::Database* conexao);
    bool IsDBX() const { return FSQLConnection != nullptr; }
    int CodigoEmpresaAutenticacao() const { return FCodigoEmpresaAutenticacao; }
    void setCodigoEmpresaAutenticacao(int codigo) { FCodigoEmpresaAutenticacao = codigo; }
    // 0 (the default) selects the platform by name; set it before SQLConexao.
    int IdApiIntegracao() const { return FIdApiIntegracao; }
    void setIdApiIntegracao(int id) { FIdApiIntegracao = id; }
    QString SeqCodBarras() const { return FSeqCodBarras; }
    QString LoteCodBarras() const { return FLoteCodBarras; }
    QString BandaCodBarras() const { return FBandaCodBarras; }
    QString Identificador() const { return FIdentificador; }
    void setIdentificador(const QString& identificador) { FIdentificador = identificador; }

    // Tokens. By CNPJ, e-mail and password: the retrying form makes up to three attempts,
    // logging each failure, and returns an empty token after the third; the other raises
    // its failure. By e-mail and password (the platform's newer service): raises.
    QString AutenticacaoEcoTraceMETODO();
    QString AutenticacaoExceptionEcoTraceMETODO();
    QString AutenticacaoExceptionEcoTraceMETODO_IA();

    // One request of the operation in progress, with the token in "x-access-token" (kind 0)
    // or as a bearer token (kind 1); the reply goes to MSGRetorno. A failure raises the
    // platform's message or the transport's.
    bool EnviaRequisicao(int tipoToken, const QString& token, const QString& corpo);
    // The same on the newer service: a status other than 200 is a failure.
    bool EnviaRequisicaoREST(int tipoToken, const QByteArray& metodo, const QString& token, const QString& corpo);
    // {"msg": mensagem, "success": false}
    static QString MontaRetornoErro(const QString& mensagem);
    // One row of the call log for a sent text and its reply; nothing for an empty reply. A
    // failure to log is ignored: the log never stops an operation.
    void RegistraLogEcotrace(const QString& enviado, const QString& retorno);

    // The operations. Each returns true when the platform accepted at least one request.
    // The current row, as the control point passes it; raises the last failure after three.
    bool EnviaCorrelacionamentoAbateEcotraceMETODO(db::Dataset* ADataSet);
    // Every row from the current one, one request each.
    bool EnviaClassificaoAbateEcotraceMETODO(db::Dataset* ADataSet);
    // Every row from the first, one request each; each code received is stored.
    bool SolicitaCodigoBarrasEcotraceMETODO(db::Dataset* ADataSet);
    // All schedule rows in one array, each carrying every invoice row.
    bool EscalaAbateEcotraceMETODO(db::Dataset* ADataSet, db::Dataset* ANotaFiscalDS);
    bool CancelaPesoEcotraceMETODO(db::Dataset* ADataSet);  // the last row
    bool CancelaPesoMortoEcotraceMETODO();
    bool AtualizaPesoResgateEcotraceMETODO(db::Dataset* ADataSet);
    bool AtualizaPesoEcotraceMETODO(db::Dataset* ADataSet);
    bool ConsultaSequencialMETODO_IA(const QDate& ADataAbate, const QString& ASequencia, int ABanda, QString& ARetorno);

    // The current row as a JSON object by a mapping list (with the invoices under
    // "notas_fiscais" when given); every row from the first as an array. Empty without a
    // dataset. A value that does not convert to its entry's kind throws.
    QString MontaJSONRegistro(db::Dataset* ADataSet, const TListaMapeamento& lista, const QString& notasFiscais = {});
    QString MontaJSONLista(db::Dataset* ADataSet, const TListaMapeamento& lista);
    // The bar-code query from a row's JSON, its values percent-encoded; sets the parts of
    // the identifier the log records.
    QString MontaParametrosCodigoBarras(const QString& json);
    // Stores the bar code of a reply for the carcass weighing that asked for it.
    void GravaCarcacaPesagem(const QString& retorno, qint64 idCarcacaPesagem);

private:
    TFMXRecursosAPI& Recursos();
    // The address of a path: on the server of the last authentication, unless it is a URL.
    QString EnderecoDe(const QString& caminho) const;
    // Up to three attempts of: authenticate, send, log. A failed attempt is logged with its
    // error; `erro` keeps the last one.
    bool EnviaComTentativas(const QString& corpo, QString& erro);
    // An operation's body could not be built: logged (with `retorno`, or the standard error
    // reply when it is empty), and the operation gives up.
    void RegistraProblemaJson(const QString& rotina, const QString& retorno = {});

    QString FSeqCodBarras;
    QString FLoteCodBarras;
    QString FBandaCodBarras;
    QString FIdentificador;
    net::HttpClient FRestClient;  // the plain requests and the newer service's alike
    QString FMSGRetorno;
    QString FServico;
    std::unique_ptr<TFMXRecursosAPI> FRecursoAPI;
    int FCodigoEmpresaAutenticacao = 0;
    int FIdApiIntegracao = 0;
    db::Database* FSQLConnection = nullptr;
    TIntegracao FIntegracao = TIntegracao::tiCorrelacionamento;
    QByteArray FMetodo = "POST";  // of the plain requests
    QString FServidor;            // scheme, host and port of the last authentication
};

// The module's connection for the call log, opened at its first use from the parameters
// and after-connect steps of `principal`; closed by FechaConexaoLogEcotrace (at unload).
db::Database& ConexaoLogEcotrace(db::Database& principal);
void FechaConexaoLogEcotrace();
