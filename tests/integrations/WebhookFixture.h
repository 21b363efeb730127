#pragma once
// The web hook's world in a test: the module's data module attached to a connection of user
// A with the hand-over's "SERVER NAME" and "USER NAME" lines, a transaction open on it as an
// approval would have, a receiver on loopback configured as the API "KorbinelWebhooks" with
// the resource "OrdemCompraAnimais" and a sealed password.
#include "framework/C_DataModule_Library.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/secret/SecretStore.h"
#include "support/LocalHttpServer.h"
#include "support/TestDatabase.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

class WebhookFixture : public ::testing::Test {
protected:
    static constexpr const char* kServico = "webhooks/ordem-compra";
    static constexpr const char* kUsuario = "integrador";
    static constexpr const char* kSenha = "s3nha-do-Teste:42";

    static void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
    static QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

    void SetUp() override {
        const TestDatabase& banco = TestDatabase::instance();
        admin(QStringLiteral("DELETE FROM zorve_mat.integracao_log; DELETE FROM zorve_mat.integracao_recurso;"
                             " DELETE FROM zorve_mat.integracao_api"));
        configuraApi(servidor.baseUrl());
        dataModule = std::make_unique<TDataModule_Library>();
        DataModule_Library = dataModule.get();
        conn = banco.connect(banco.userA());
        db::Database& base = DataModule_Library->Database1;
        base.setParams({QStringLiteral("SERVER NAME=") + banco.server(),
                        QStringLiteral("USER NAME=") + banco.userA().user, QStringLiteral("DEFAULT COMPANY=1")});
        base.attach(conn);
        base.startTransaction();
    }
    void TearDown() override {
        db::Database& base = DataModule_Library->Database1;
        if (base.inTransaction()) base.rollback();
        base.close();
        DataModule_Library = nullptr;
        dataModule.reset();
        PQfinish(conn);
    }

    // The API row (with the credentials between blanks, as typed) and its resource.
    static void configuraApi(const QString& url, const QString& nome = QStringLiteral("KorbinelWebhooks")) {
        admin(QStringLiteral("INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                             " VALUES (100, '%1', %2, '  %3 ', '%4') ON CONFLICT (id_integracao_api) DO UPDATE"
                             " SET nome = excluded.nome, url = excluded.url, usuario = excluded.usuario,"
                             " senha = excluded.senha;"
                             "INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                             " nome_recurso, stored_procedure) VALUES (100, 100, 'OrdemCompraAnimais', '%5')"
                             " ON CONFLICT DO NOTHING")
                  .arg(nome, url.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + url + QLatin1Char('\''),
                       QLatin1String(kUsuario),
                       secret::SecretStore::configured().seal(QStringLiteral(" ") + QLatin1String(kSenha) + QStringLiteral(" ")),
                       QLatin1String(kServico)));
    }

    // Short waits: a silent receiver fails in about a second.
    static net::HttpOptions opcoesCurtas(const QString& caFile = {}) {
        net::HttpOptions opcoes = TConexao::OpcoesHttp();
        opcoes.connectTimeoutMs = 2000;
        opcoes.readTimeoutMs = 1000;
        opcoes.caFile = caFile;
        return opcoes;
    }

    // An address on loopback where nothing listens.
    static QString portaFechada() {
        QTcpServer sonda;
        sonda.listen(QHostAddress::LocalHost);
        const quint16 porta = sonda.serverPort();
        sonda.close();
        return QStringLiteral("http://127.0.0.1:%1").arg(porta);
    }

    // The log rows, oldest first, one line each: "situacao|resolve|id_resolve (as an offset
    // from the row's own id)|identificador|chave|json_retorno|mensagem_retorno".
    static QStringList linhasDoLog() {
        const QString linhas = adminValor(QStringLiteral(
            "SELECT string_agg(concat_ws('|', situacao, resolve_integracao,"
            " coalesce(CAST(id_resolve_integracao - id_integracao_log AS text), '-'), identificador, chave,"
            " coalesce(json_retorno, ''), coalesce(mensagem_retorno, '')), E'\\n' ORDER BY id_integracao_log)"
            " FROM zorve_mat.integracao_log"));
        return linhas.isEmpty() ? QStringList() : linhas.split(u'\n');
    }

    LocalHttpServer servidor;
    std::unique_ptr<TDataModule_Library> dataModule;
    PGconn* conn = nullptr;
};
