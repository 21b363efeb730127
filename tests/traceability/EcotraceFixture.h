/*
 * Sets up one integration scenario per test on top of the base fixture. A test queues replies on
 * the loopback server, gets a client from novoCliente(), runs an operation on rows from
 * consulta(), and then checks the requests received and the log. Rows for operations come through
 * pctrace's connection, whereas set-up and log reading use the administrator's, which sees only
 * committed data. SetUp() resets the platform's rows, so tests do not depend on one another's log.
 */
#pragma once
// The traceability platform's world in a test: pctrace's connection to the test's own
// database, a platform on loopback configured as the integration row "Ecotrace" with its
// resources and a sealed password, company 1 with a formatted CNPJ, and the mapping lists.
#include "TraceabilityFixture.h"
#include "mapping/UMapeamentoDadosParaJSON.h"
#include "platform/db/Query.h"
#include "platform/secret/SecretStore.h"
#include "support/LocalHttpServer.h"
#include "traceability/UMetodosECOTRACE.h"

#include <QTcpServer>

class EcotraceFixture : public TraceabilityFixture {
protected:
    static constexpr const char* kSenha = "Senha-Ecotrace-9";

    static void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
    static QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

    void SetUp() override {
        TraceabilityFixture::SetUp();
        // The mapping lists are global to the process: they are built before an operation can need
        // them and released in TearDown().
        CriaListasMapeamento();
        // The row may be left from an earlier test in the same database, so a conflict only renews
        // the CNPJ.
        admin(QStringLiteral("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, cnpj)"
                             " VALUES (1, 'Frigorífico Teste', '12.345.678/0001-90')"
                             " ON CONFLICT (codigo_empresa) DO UPDATE SET cnpj = excluded.cnpj"));
        configura(servidor.baseUrl());
    }
    void TearDown() override {
        // The client holds a pointer to the library's connection, so it goes before the base
        // fixture's teardown.
        cliente.reset();
        FechaConexaoLogEcotrace();
        LiberaListasMapeamento();
        TraceabilityFixture::TearDown();
    }

    // The platform row 300 at `url` with its resources.
    static void configura(const QString& url) {
        // Calling this again during a test also empties the log and the stored bar codes, so
        // counts start from zero. A null url is stored as SQL NULL. The first path has blanks
        // around it on purpose: requests must go to the trimmed path. Both arguments are filled in
        // by a single arg() call, so a percent sign in the URL is not taken for a placeholder.
        admin(QStringLiteral(
                  "DELETE FROM zorve_mat.integracao_log; DELETE FROM zorve_pec.carcaca_pesagem_ecotrace;"
                  "DELETE FROM zorve_mat.integracao_recurso WHERE id_integracao_api = 300;"
                  "DELETE FROM zorve_mat.integracao_api WHERE id_integracao_api = 300;"
                  "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                  " VALUES (300, 'Ecotrace', %1, 'abate@planta.com.br', '%2');"
                  "INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                  " stored_procedure) VALUES (301, 300, 'EnviaCorrelacionamentoAbate', ' /v1/correlacionamento '),"
                  " (302, 300, 'EnviaClassificacaoAbate', '/v1/classificacao'),"
                  " (303, 300, 'SolicitaCodigoBarras', '/v1/codigo-barras'), (304, 300, 'EscalaAbate', '/v1/escala'),"
                  " (305, 300, 'ConsultaSequencial', '/ia/sequencial'), (306, 300, 'CancelaPeso', '/v1/peso/cancela'),"
                  " (307, 300, 'AtualizaPeso', '/v1/peso'), (308, 300, 'AtualizaPesoResgate', '/v1/peso/resgate'),"
                  " (309, 300, 'CancelaPesoMorto', '/v1/peso-morto/cancela')")
                  .arg(url.isNull() ? QStringLiteral("NULL") : u'\'' + url + u'\'',
                       secret::SecretStore::configured().seal(QLatin1String(kSenha))));
    }

    // A client as the control point sets it up.
    TFMXEcoTrace& novoCliente(const net::HttpOptions& opcoes = TFMXEcoTrace::OpcoesHttp()) {
        // The previous client is destroyed here, so a reference returned earlier must not be used
        // after another call.
        cliente = std::make_unique<TFMXEcoTrace>(QString(), 0, opcoes);
        cliente->setCodigoEmpresaAutenticacao(1);
        cliente->setSQLConexao(&library->DBXConnection);
        cliente->setIdentificador(QStringLiteral("Lote 77-1 - Sequêncial 12"));
        return *cliente;
    }

    // A dataset of one or more rows from a SELECT on pctrace's connection.
    std::unique_ptr<db::Query> consulta(const QString& sql) {
        // The rows are read on the same connection the client uses, so an open transaction's own
        // changes are visible. The query must be gone before that connection is.
        auto q = std::make_unique<db::Query>(library->DBXConnection, QStringList{sql});
        q->open();
        return q;
    }

    // The committed log rows, oldest first: "recurso|identificador|situacao|mensagem_retorno".
    static QStringList log() {
        // concat_ws leaves out NULL values, so a missing text shortens the line, whereas a missing
        // resource shows as "-". With no rows string_agg gives NULL, which ends up as an empty
        // list.
        const QString linhas = adminValor(QStringLiteral(
            "SELECT string_agg(concat_ws('|', coalesce(CAST(id_integracao_recurso AS text), '-'), identificador,"
            " situacao, mensagem_retorno), E'\\n' ORDER BY id_integracao_log) FROM zorve_mat.integracao_log"));
        return linhas.isEmpty() ? QStringList() : linhas.split(u'\n');
    }

    static LocalHttpServer::Reply resposta(const QByteArray& corpo, int status = 200) {
        return {status, status < 300 ? "OK" : "Erro", {{"Content-Type", "application/json"}}, corpo, 0};
    }
    static LocalHttpServer::Reply token() { return resposta(R"({"token":"tok-77"})"); }

    // An address on loopback where nothing listens.
    static QString portaFechada() {
        // The system picks a free port for the probe, and closing it again leaves an address that
        // refuses connections.
        QTcpServer sonda;
        sonda.listen(QHostAddress::LocalHost);
        const quint16 porta = sonda.serverPort();
        sonda.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(porta);
    }

    LocalHttpServer servidor;
    std::unique_ptr<TFMXEcoTrace> cliente;
};
