#pragma once
#include "integrations/C_DadosJson.h"
#include "integrations/U_DataModuleKorbinelAPI.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"

#include <QDateTime>
#include <QString>

// One row of the integration log.
struct TResultado {
    bool result = false;
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagemRetorno;
    QString situacaoIntegracao;
    QString chave;
    QString situacao;
};

struct TAutenticacao {
    QString status;
    QString smessage;
    QString token;
    QString jsonEnviado;
    QString jsonRetorno;
};

struct TPecuarista {
    QString idPecuarista;
    QString status;
};

struct TArquivo {
    QString idArquivo;
    QString url;
    QString status;
};

struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo;
    QString status;
    QString jsonEnvio;
    QString jsonRetorno;
};

struct TNFe {
    QString idNFe;
    QString status;
};

struct TGTA {
    QString idGTA;
    QString status;
};

struct TVinculo {
    QString idVinculo;
    QString status;
};

// A monitoring request and, once answered, its verdict. A null date is the zero date.
struct TMonitoramento {
    QString idSolicitacao;
    QDateTime data_solicitacao;
    QString observacoes;
    QString parecer;
    QString status_solicitacao;
    QString status_solicitacao_descricao;
    QDateTime data_conclusao;
    QString status_compra;
    QString status_servico;
    QString status_monitoramento;
    QString status_monitoramento_descricao;
    QString smessage;
    QString monitoramento;
    QString bioma;
    QString latitude;
    QString longitude;
    QString coordenadas_alteradas;
    QString tipo_monitoramento;
    QDateTime data_monitoramento;
    QString analista;
    QString anotacoes;
    QString status;
    QString latitudeDecimal;
    QString longitudeDecimal;
    QString id_smba;
    QString nao_teve_comercializacao;
    QDateTime data_cadastro_partida;
    QString user_alteracao_partida;
    QString blockChainHash;
    QString analise_cartografica_complemento;
    QString analise_cartografica_parecer;
    QString pdf;
};

enum class tMetodo { POST, GET, PUT };

// The client of the socio-environmental monitoring service (the API "SMGEO"): it asks the
// service to monitor a rural property and reads the verdict, and registers producers,
// properties, their links, files, GTAs and NF-es there. The monitoring API is the lowest
// NICEPLANET_ID_API of the purchase parameters; its resources, and those of the API rows
// whose main API it is, are read with their API rows at the first operation and kept for
// the client's life (one client serves one piece of work). Every operation authenticates
// anew (e-mail and password for a token), sends one or two requests and writes its rows of
// zorve_mat.integracao_log on the given database, inside the caller's transaction. A
// resource that is not configured, or whose API has no url, fails the operation before
// anything is sent. The password stays sealed in memory and is opened only for the login
// request; no log row carries it or the token.
//
// Requests block the caller until the service answers: 10 s to connect, 30 s of silence
// at most while waiting for the answer. A failure to reach the service, or an error status
// without a body, is the answer {"status":"error","message":...} and fails the operation.
class tNicePlanetAPI {
public:
    explicit tNicePlanetAPI(db::Database& dataBase, const net::HttpOptions& opcoesHttp = OpcoesHttp());

    static net::HttpOptions OpcoesHttp();

    // The token of the service for the key prefixo + " " + chave; a refused login gives an
    // empty token and the service's message. Any other failure throws
    // "Autenticação SMGEO - " + its message.
    TAutenticacao autenticacao(const QString& chave, const QString& prefixo);

    // A new monitoring request for the property of an order (idSolicitacao empty), or the
    // state and verdict of a request. Never throws: a failure is in status_servico and
    // smessage (and, with exibirMensagem, in a warning).
    TMonitoramento obterMonitoramento(const QString& car, const QString& unidade_origem,
                                      const QString& id_ordem_compra_gado, const QString& idSolicitacao,
                                      bool exibirMensagem, const QString& prioridade, const QString& observacao,
                                      const QString& id_propriedade_rural);
    // The service's ids of the property and of its producer as the database keeps them:
    // those of the property passed in first, then the order's own.
    TPropriedade listarPropriedadeOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);
    TPecuarista listarPecuaristaOffline(const QString& id_ordem_compra_gado, const QString& id_propriedade_rural);

    // Registrations: the caller's JSON sent as it is, the service's id read back. They never
    // throw: a failure is the record's status; jsonRetorno gets the answer (or the error).
    TPecuarista inserirPecuarista(const QString& idPecuarista, const QString& jsonEnvio, QString& jsonRetorno);
    TPropriedade inserirPropriedade(const QString& idPropriedade, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo inserirVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TGTA inserirGTA(const QString& idGTA, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe inserirNFe(const QString& idNFe, const QString& jsonEnvio, QString& jsonRetorno);
    TPecuarista alterarPecuarista(const QString& idPecuarista, const QString& jsonEnvio, QString& jsonRetorno);
    TPropriedade alterarPropriedade(const QString& idPropriedade, const QString& jsonEnvio, QString& jsonRetorno);
    TVinculo alterarVinculo(const QString& idVinculo, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString& idArquivo, const QString& jsonEnvio, QString& jsonRetorno);
    TNFe alterarNFe(const QString& idNFE, const QString& jsonEnvio, QString& jsonRetorno);

    // Look-ups on the service, logged under the order's key. They throw when the service
    // cannot be reached or answers out of shape, and listarPropriedade also when the
    // service does not know the CAR.
    TPecuarista listarPecuarista(const QString& cpf, const QString& id_ordem_compra_gado);
    TPropriedade listarPropriedade(const QString& car, const QString& id_ordem_compra_gado,
                                   const QString& tokenMonitoramento);

    // The configuration of the resource resolved last.
    QString porta() const { return FPorta; }
    QString servicoHost() const { return FServicoHost; }
    qint64 servicoIdRecurso() const { return FServicoIdRecurso; }

    // One row of the registration table: key prefix, resource, how it is sent and read, log
    // identifier.
    struct Operacao;

private:
    struct Lido {
        QString id;
        QString status;
        QString url;
    };

    void BuscaRecurso(const QString& nomeRecurso);
    void EnviaJson(const QString& url, const QString& jsonEnvio, QString& jsonRetorno, tMetodo metodo,
                   const QString& token);
    void EnviaMultipart(const QString& url, const QString& jsonEnvio, QString& jsonRetorno, tMetodo metodo,
                        const QString& token);
    void Envia(const net::HttpRequest& requisicao, QString& jsonRetorno);
    void RegistraLogIntegracao(const QString& chave, const QString& identificador, const TResultado& resultado,
                               qint64 idRecurso);
    // The address of the resource resolved last, followed by "/" and the id as one path segment.
    QString enderecoComId(const QString& id) const;
    Lido Registra(const Operacao& operacao, const QString& id, const QString& jsonEnvio, QString& jsonRetorno);
    void LeMonitoramento(TMonitoramento& monitoramento, const QString& idSolicitacao, const QString& token,
                         const QString& id_ordem_compra_gado, TResultado& resultado);

    db::Database& FDataBase;
    TDMKorbinelAPI DMKorbinelAPI;
    net::HttpClient FHttp;
    QString FHost;
    QString FPorta;
    QString FUsuario;
    QString FSenha;
    QString FDominio;
    QString FServico;
    QString FServicoHost;
    qint64 FServicoIdRecurso = 0;
    db::Query QBuscaRecurso;
};

// The text up to and including its last "}" (empty when there is none).
QString CortaAposUltimaChave(const QString& texto);
// "yyyy-mm-dd hh:nn:ss" as "dd/mm/yyyy hh:nn:ss" (by position); empty for a blank text.
QString ConverteDataHoraIso(const QString& texto);
// {"Erro": mensagem}
QString JsonErro(const QString& mensagem);
