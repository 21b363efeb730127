// The purchase order message, read inside the caller's transaction and posted to a receiver
// on loopback.
#include "integrations/webhooks/Webhooks.API.OrdemCompraAnimais.h"

#include "WebhookFixture.h"
#include "support/QtPrinters.h"

namespace {

// Order 960001 has every value, two monitoring requests on its latest day and an older one
// with a higher id, two payment forms and two items; order 960002 has only what an order
// must have, two payment forms and no items.
const char* const kOrdens = R"SQL(
INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
VALUES (301, 3001, 'AGROPECUÁRIA CONCEIÇÃO', '23.456.789/0001-55'), (302, 3002, 'SEM DOCUMENTO', NULL);
INSERT INTO zorve_pec.destino_abate (id_destino_abate, sigla, descricao) VALUES (7, 'MS', 'Mato Grosso do Sul');
INSERT INTO zorve_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento)
VALUES (1, 'BOI', 5001), (2, 'VACA', NULL);
INSERT INTO zorve_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 1, 'NELORE');
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (10, 'A VISTA'), (11, 'PRAZO');
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (20, 'DP', 'Duplicata');
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_emissao, data_embarque,
       data_abate, id_entidade_proprietario, tipo_abate, rastreado, id_destino_abate, peso_morto, pesar_balanca)
VALUES (960001, 1, '2026-03-02 00:00:00', '2026-03-04 06:30:15', '2026-03-05', 301, 'P', 1, 7, 0, 1),
       (960002, 1, NULL, NULL, NULL, 302, NULL, NULL, NULL, NULL, NULL);
INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado, data, id_monitoramento)
VALUES (96001, 960001, '2026-03-03 10:00:00', 'MON-A'), (96002, 960001, '2026-03-03 10:00:00', 'MON-B'),
       (96009, 960001, '2026-03-01 10:00:00', 'MON-ANTIGO');
INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, sequencial_especie_titulo, data, porcentagem)
VALUES (960011, 960001, 10, 20, '2026-03-05', 60), (960012, 960001, 11, NULL, NULL, 40),
       (960021, 960002, 10, NULL, NULL, 50), (960022, 960002, 11, NULL, NULL, 50);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       id_raca, quantidade, peso_medio, valor_arroba)
VALUES (960031, 960001, 1, 1, 10, 16.5, 310.25), (960032, 960001, 2, NULL, 3, 12.125, 299.9);
)SQL";

// Holds what the tests share: the orders are inserted once for the suite, while the webhook object
// is made afresh for each test, so no dataset or connection state inside it carries over from one
// test to the next.
class OrdemCompraAnimaisTest : public WebhookFixture {
protected:
    // Runs once, before the first test of the suite, so every test reads the same rows. A change
    // to an order in kOrdens can therefore affect the expectations of several tests at once. The
    // text has accented names, hence the explicit UTF-8 decoding.
    static void SetUpTestSuite() { admin(QString::fromUtf8(kOrdens)); }

    void SetUp() override {
        // The base fixture is set up before the webhook is made, and TearDown goes in the reverse
        // order, so the webhook never outlives what the base prepares.
        WebhookFixture::SetUp();
        webhook = std::make_unique<TOrdemCompraAnimais>(opcoesCurtas());
    }
    void TearDown() override {
        webhook.reset();
        WebhookFixture::TearDown();
    }

    std::unique_ptr<TOrdemCompraAnimais> webhook;
};

// Checks the whole message of the complete order: the form of each value, the order of the keys,
// then the two nested lists.
TEST_F(OrdemCompraAnimaisTest, ValuesFollowTheirColumnTypes) {
    const Json mensagem = webhook->MontaMensagem("960001", "I");
    // A reference into mensagem, which must stay alive as long as dados is used.
    const Json& dados = mensagem.at("dados");
    // The expected values are JSON text, compared with dump(), so the type counts as well as the
    // value: documento must be the quoted string "960001", while codigo_empresa must be the bare
    // number 1. The rows also stand in the order the keys must have in the message, as chaves is
    // filled from them below.
    const struct {
        const char* chave;
        const char* valor;
    } casos[] = {
        {"codigo_empresa", "1"},
        {"documento", R"("960001")"},
        {"cnpj", R"("23.456.789/0001-55")"},
        {"id_propriedade_rural", "0"},  // a null number
        {"data_emissao", R"("2026-03-02 00:00:00")"},
        {"data_embarque", R"("2026-03-04 06:30:15")"},
        {"data_abate", R"("2026-03-05 00:00:00")"},
        {"tipo_abate", R"("P")"},
        {"rastreado", "1"},
        {"id_procedencia", "7"},
        {"peso_morto", "0"},
        {"pesar_balancao", "1"},
        {"funrural_livre", "0"},
        {"id_monitoramento", R"("MON-B")"},  // the latest day's last request
    };
    QStringList chaves;
    for (const auto& caso : casos) {
        chaves << caso.chave;
        EXPECT_EQ(dados.at(caso.chave).dump(), caso.valor) << caso.chave;
    }
    // The two lists come after all the single values.
    chaves << "forma_pagamento" << "itens";
    QStringList naMensagem;
    // The expected order is not alphabetical, so this holds only while Json keeps keys in
    // insertion order; a type that sorts its keys would fail here.
    for (const auto& [chave, valor] : dados.items()) naMensagem << QString::fromStdString(chave);
    EXPECT_EQ(naMensagem, chaves) << "keys in the order of the head row";

    // The second form has neither a title type nor a date: the null number is sent as 0, but the
    // null date stays null.
    EXPECT_EQ(dados.at("forma_pagamento").dump(),
              R"([{"codigo_forma_pagamento":10,"codigo_especie_titulo":20,"data_pagamento":"2026-03-05 00:00:00","porcentagem":60},)"
              R"({"codigo_forma_pagamento":11,"codigo_especie_titulo":0,"data_pagamento":null,"porcentagem":40}])");
    // valor_total is quantity by average weight by unit value, rounded to cents: 10 × 16.5 ×
    // 310.25 = 51191.25, and 3 × 12.125 × 299.9 = 10908.8625, sent as 10908.86. The second item
    // has no breed and its species has no material, so both codes are 0.
    EXPECT_EQ(dados.at("itens").dump(),
              R"([{"id_raca":1,"codigo_produto":5001,"quantidade":10,"media_peso":16.5,"valor_unitario":310.25,"valor_total":51191.25},)"
              R"({"id_raca":0,"codigo_produto":0,"quantidade":3,"media_peso":12.125,"valor_unitario":299.9,"valor_total":10908.86}])");
    EXPECT_EQ(webhook->TItemOrdemCompraAnimal.fieldByName("valor_total").displayFormat(), "###,##0.00");
}

TEST_F(OrdemCompraAnimaisTest, OrderWithoutItemsHasNoItemsMember) {
    const Json mensagem = webhook->MontaMensagem("960002", "D");
    // Stops right after the "dados" key, so the comparison covers the fixed head and its key order
    // but not the contents. Here id_integracao is a number, unlike documento inside dados.
    const std::string cabeca = R"({"documento":"OrdemCompraAnimais","operacao":"delete","id_integracao":960002,"dados")";
    EXPECT_EQ(mensagem.dump().substr(0, cabeca.size()), cabeca);
    const Json& dados = mensagem.at("dados");
    // With no items the key is left out altogether, rather than sent as an empty list.
    EXPECT_FALSE(dados.contains("itens"));
    EXPECT_EQ(dados.at("forma_pagamento").size(), 2u);
    // The three groups show how a null column is sent according to its type: text as an empty
    // string, a date as null, a number as 0.
    for (const char* chave : {"cnpj", "tipo_abate", "id_monitoramento"}) EXPECT_EQ(dados.at(chave), "") << chave;
    for (const char* chave : {"data_emissao", "data_embarque", "data_abate"}) EXPECT_TRUE(dados.at(chave).is_null()) << chave;
    for (const char* chave : {"rastreado", "id_procedencia", "peso_morto"}) EXPECT_EQ(dados.at(chave), 0) << chave;
}

TEST_F(OrdemCompraAnimaisTest, ApprovalAndItsUndoingArePostedAndLoggedApart) {
    // The approval's own change, not yet committed, holds the order's row.
    Data_Base().execute("UPDATE zorve_pec.ordem_compra_gado SET tipo_abate = 'T' WHERE id_ordem_compra_gado = 960001");
    for (const char* operacao : {"I", "D"}) {
        // The reply has to be queued before the post, which waits for it. Once the post returns,
        // the last request the server recorded is the one of this turn.
        servidor.enqueue({200, "OK", {}, R"({"status":"OK","message":"Recebido"})", 0});
        EXPECT_EQ(webhook->Post_OrdemCompraAnimais("960001", operacao, "N"), "OK") << operacao;
        const LocalHttpServer::Request pedido = servidor.requests().last();
        EXPECT_EQ(pedido.method, "POST") << operacao;
        EXPECT_EQ(pedido.target, QByteArray("/") + kServico);
        const Json enviada = Json::parse(pedido.body.toStdString());
        EXPECT_EQ(enviada.at("operacao"), operacao[0] == 'I' ? "insert" : "delete");
        EXPECT_EQ(enviada.at("dados").at("tipo_abate"), "T") << "read inside the caller's transaction";
    }
    // One row for each post, in the order of the loop. Only the start of each row is compared.
    const QStringList log = linhasDoLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith("Integração Concluida|0|-|INCLUSÃO|960001|"));
    EXPECT_TRUE(log[1].startsWith("Integração Concluida|0|-|EXCLUSÃO|960001|"));
}

TEST_F(OrdemCompraAnimaisTest, FailuresComeBackAsTheResultText) {
    // An order that can't be found ends the call before anything is sent or logged. "960001.5"
    // must fail too: cutting it down to 960001 would post a real order.
    const QString naoEncontrada = QStringLiteral("Ordem de Compra Animais não foi encontrada, Verifique.");
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("999999", "I", "N"), naoEncontrada);
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("abc", "I", "N"), naoEncontrada) << "read as order 0";
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("960001.5", "I", "N"), naoEncontrada);
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(linhasDoLog().isEmpty());

    // An HTTP 200 is not enough for success: the status in the body decides, and the receiver's
    // own text becomes the result. With an error status, as in the next case, the body is returned
    // as it came.
    servidor.enqueue({200, "OK", {}, R"({"status":"Erro","mensagem":"Pecuarista bloqueado"})", 0});
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("960001", "I", "N"), "Pecuarista bloqueado");
    servidor.enqueue({500, "X", {}, "indisponível", 0});
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("960001", "I", "N"), "indisponível");
    const QString fechada = portaFechada();
    configuraApi(fechada);
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("960001", "I", "N"),
              QStringLiteral("Não foi possível conectar a %1: conexão recusada.").arg(fechada.mid(7)));
    // 2 + 1 + 1 rows; the three orders not found above added none.
    EXPECT_EQ(linhasDoLog().size(), 4) << "the refusal's two rows, the error status's, the refused connection's";
}

TEST_F(OrdemCompraAnimaisTest, ReceiverNotConfiguredSendsNothing) {
    configuraApi(QString());
    // Order 999999 does not exist and would give the not-found text if it were looked up, so "OK"
    // shows that the receiver's configuration is checked before the order is read.
    EXPECT_EQ(webhook->Post_OrdemCompraAnimais("999999", "I", "N"), "OK") << "nothing read either";
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

}  // namespace
