// Socio-environmental monitoring on the purchase order record window: new requests through
// the priority dialog, consults and refreshes of both properties' requests against a
// monitoring service on loopback, the captions of the request buttons, and the close that
// needs the TAC number.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "support/LocalHttpServer.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's order: company 1, pending, producer 103 on property 1003 (CAR from the demo),
// receiving its cattle on property 1002 of producer 102, paid 100 % in cash. Both properties
// and producers carry the service's ids.
constexpr int kOrdem = 950701;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.ordem_compra_monitoramento
 WHERE id_ordem_compra_gado = 950701 OR (id_ordem_compra_gado IS NULL AND id_propriedade_rural IN (1002, 1003));
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950701;
DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = 950701;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950701;
UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = NULL;
DELETE FROM zorve_mat.integracao_log;
DELETE FROM zorve_mat.integracao_recurso WHERE id_integracao_api = 300;
DELETE FROM zorve_mat.integracao_api WHERE id_integracao_api = 300;
UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 0, ativa_alcada_compra = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1, obrigat_numero_monitoramento = 0,
       niceplanet_codigo_unidade = 'UN-7', validar_cota_oc = 0, aprovacao_preco_acima_wf = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.propriedade_rural SET codigo_fazenda_integracao = 'FAZ-' || id_propriedade_rural,
       numero_car = 'MS-' || id_propriedade_rural WHERE id_propriedade_rural IN (1002, 1003);
UPDATE zorve_pec.pecuarista SET id_integracao = 'PEC-' || id_pecuarista WHERE id_pecuarista IN (102, 103);
)SQL";

const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, id_entidade_proprietario_receb, id_propriedade_rural_receb, codigo_funcionario, usuario,
       cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto, prioridade_solicitacao)
VALUES (950701, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 102, 1002, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 0);
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (96001, 'TESTE A VISTA')
  ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, porcentagem, data)
VALUES (950711, 950701, 96001, 100, current_date);
)SQL";

LocalHttpServer::Reply resposta(const QByteArray& corpo, int status = 200) {
    return {status, status == 200 ? "OK" : "Erro", {{"Content-Type", "application/json"}}, corpo, 0};
}

const LocalHttpServer::Reply kAutenticado = resposta(R"({"X-Token":"tok-1","message":"ok"})");

// A request the service has answered: monitoring `numero`, "Liberado".
LocalHttpServer::Reply respondida(const char* numero) {
    return resposta(QByteArray(R"([{"id":)") + numero +
                    R"(,"biomas":"Cerrado","situacao":"1","latitude":"-20.5","PDF":"https:\/\/laudo\/)" + numero +
                    R"(.pdf","parecer":"Apta"}])");
}

class OrdemCompraMonitoramentoTest : public JanelaDeDetalhe {
protected:
    OrdemCompraMonitoramentoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    void SetUp() override {
        JanelaDeDetalhe::SetUp();
        admin(QStringLiteral(
                  "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, usuario, dominio)"
                  " VALUES (300, 'SMGEO', '%1/api', 'compras@planta.com.br', 'planta');"
                  "INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                  " stored_procedure) VALUES (301, 300, 'autenticacao', '/autenticacao'),"
                  " (302, 300, 'solicitacao', '/solicitacao'), (303, 300, 'solicitacao_consulta', '/solicitacao'),"
                  " (304, 300, 'monitoramento', '/monitoramento');"
                  "UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = 300")
                  .arg(servidor.baseUrl()));
    }

    // A request row of the order (or of none), by its key.
    static void solicitacao(int chave, const char* ordem, int propriedade, const char* id, int situacao,
                            const char* monitoramento = "NULL") {
        admin(QStringLiteral("INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento,"
                             " id_ordem_compra_gado, id_propriedade_rural, id_solicitacao, situacao_solicitacao,"
                             " id_monitoramento, data_solicitacao) VALUES (%1, %2, %3, '%4', %5, %6, current_date)")
                  .arg(chave)
                  .arg(QLatin1String(ordem))
                  .arg(propriedade)
                  .arg(QLatin1String(id))
                  .arg(situacao)
                  .arg(QLatin1String(monitoramento)));
    }
    static QString linha(int chave) {
        return adminValor(QStringLiteral(
                              "SELECT concat_ws('|', coalesce(CAST(id_ordem_compra_gado AS text), '-'), id_solicitacao,"
                              " situacao_solicitacao, descricao_solicitacao, coalesce(id_monitoramento, '-'),"
                              " coalesce(descricao_monitoramento, '-'), coalesce(bioma, '-'), coalesce(link_pdf_resultado, '-'))"
                              " FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_monitoramento = %1")
                              .arg(chave));
    }
    static QString tacs() {
        return adminValor(QStringLiteral("SELECT concat_ws('|', coalesce(numero_monitoramento_tac, '-'),"
                                         " coalesce(numero_monit_tac_receb, '-')) FROM zorve_pec.ordem_compra_gado"
                                         " WHERE id_ordem_compra_gado = %1")
                              .arg(kOrdem));
    }
    static QString pedidosDaOrdem() {
        return adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_gado = %1"
                                         " OR (id_ordem_compra_gado IS NULL AND id_propriedade_rural IN (1002, 1003))")
                              .arg(kOrdem));
    }
    QByteArrayList alvos() const {
        QByteArrayList lista;
        for (const auto& pedido : servidor.requests()) lista << pedido.method + ' ' + pedido.target;
        return lista;
    }
    // Clicks `botao` with the service answering that the request was answered with monitoring
    // `numero`, and the client telling so.
    void consultaRespondida(QPushButton* botao, const char* numero) {
        servidor.enqueue(kAutenticado);
        servidor.enqueue(resposta(R"([{"status":"ok","status_solicitacao":"2","data_conclusao":"2026-12-17 10:00:00"}])"));
        servidor.enqueue(respondida(numero));
        ScriptedDialogs caixas;
        caixas.expect(Kind::Information, QStringLiteral("Operação realizada com sucesso!"));
        botao->click();
    }
    TF_OrdemCompraDetalhePrioridadeMonitoramento* dialogo() { return detalhe->F_OrdemCompraDetalhePrioridadeMonitoramento; }

    LocalHttpServer servidor;
};

// Without monitoring there is no TAC panel and no monitoring page, and the close asks for no
// TAC number even when the company demands one of monitored orders.
TEST_F(OrdemCompraMonitoramentoTest, SemMonitoramentoNadaApareceEOFechamentoNaoPedeTac) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 0,"
                         " obrigat_numero_monitoramento = 1 WHERE codigo_empresa = 1"));
    abreOrdem(kOrdem);
    EXPECT_FALSE(detalhe->pnlNumeroMonitoramentoTac->isVisible());
    EXPECT_FALSE(TCF_OrdemCompraDetalhe::AbaVisivel(detalhe->tabMonitoramento));
    EXPECT_FALSE(TCF_OrdemCompraDetalhe::AbaVisivel(detalhe->tbPropriedadeRecebimento));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Dialogs::Button::Yes);
    EXPECT_TRUE(detalhe->Fechar(lista->MainTable));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT situacao FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")
                             .arg(kOrdem)),
              QStringLiteral("FE"));
}

// The monitoring page's button offers both properties: the chosen one, the priority and the
// observation reach the service, and the answer becomes a request row of the user.
TEST_F(OrdemCompraMonitoramentoTest, NovaSolicitacaoPeloDialogoLevaPropriedadePrioridadeEObservacao) {
    abreOrdem(kOrdem);
    servidor.enqueue(kAutenticado);
    servidor.enqueue(resposta(R"({"insert_id": 77, "status_solicitacao": "0", "status": "ok"})"));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Information, QStringLiteral("Operação realizada com sucesso!"));
    ModalDriver escolhe([&](QWidget* janela) {
        auto* d = qobject_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento*>(janela);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->pnlPropriedade->isVisible());
        ASSERT_EQ(d->cmbPropriedade->count(), 2);
        d->cmbPropriedade->setCurrentIndex(d->cmbPropriedade->findText(adminValor(QStringLiteral(
            "SELECT descricao FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1002"))));
        d->rdgPrioridade->findChildren<QRadioButton*>().at(1)->click();
        d->edtObservacao->setPlainText(QStringLiteral("Gado de \"cria\""));
        d->btnSolicitar->click();
    });
    detalhe->bNovaSolicitacao->click();
    EXPECT_TRUE(escolhe.ran());
    EXPECT_TRUE(erros.isEmpty());

    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[1].body, R"({"pecuarista":"PEC-102","propriedade":"FAZ-1002","unidade_origem":"UN-7",)"
                               R"("prioridade":"1","observacoes":"Gado de \"cria\""})");
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', id_ordem_compra_gado, id_propriedade_rural, id_solicitacao,"
                                        " situacao_solicitacao, descricao_solicitacao, usuario_solicitacao,"
                                        " data_solicitacao IS NOT NULL) FROM zorve_pec.ordem_compra_monitoramento"
                                        " WHERE id_ordem_compra_gado = %1")
                             .arg(kOrdem)),
              QStringLiteral("950701|1002|77|0|Em Aberto|%1|t").arg(TestDatabase::instance().userA().user.toUpper()));
    EXPECT_EQ(lista->MainTable.fieldByName(QStringLiteral("PRIORIDADE_SOLICITACAO")).asInteger(), 1);
    EXPECT_EQ(detalhe->Q_OrdemCompraMonitoramento.recordCount(), 1);
}

// The TAC panel's button asks about the order's own property only: the dialog hides the
// property panel, keeps nothing of an earlier show, and a cancel after "Urgente" sends
// nothing and writes nothing.
TEST_F(OrdemCompraMonitoramentoTest, DialogoComUmaPropriedadeECanceladoNaoEnviaNada) {
    abreOrdem(kOrdem);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ModalDriver cancela([&](QWidget* janela) {
            auto* d = qobject_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento*>(janela);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->pnlPropriedade->isVisible());
            EXPECT_EQ(db::decimalOf(d->PropriedadeEscolhida()).toString(), QStringLiteral("1003"));
            EXPECT_TRUE(d->edtObservacao->toPlainText().isEmpty());
            EXPECT_EQ(d->Prioridade(), 0);
            d->rdgPrioridade->findChildren<QRadioButton*>().at(1)->click();
            d->edtObservacao->setPlainText(QStringLiteral("esquecida"));
            d->B_Sair->click();
        });
        detalhe->btnIntegracaoNicePlanet->click();
        EXPECT_TRUE(cancela.ran());
        EXPECT_FALSE(dialogo()->vConfirmaSolicitacao);
    }
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_EQ(pedidosDaOrdem(), QStringLiteral("0"));
}

// What refuses before anything is sent: a property without CAR, a request of the property
// still without its monitoring number. A failing service writes nothing either.
TEST_F(OrdemCompraMonitoramentoTest, SemCarPendenteOuServicoComFalhaNadaEGravado) {
    abreOrdem(kOrdem);
    auto confirma = [&] {
        return std::make_unique<ModalDriver>([](QWidget* janela) {
            static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento*>(janela)->btnSolicitar->click();
        });
    };
    admin(QStringLiteral("UPDATE zorve_pec.propriedade_rural SET numero_car = NULL WHERE id_propriedade_rural = 1002"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning,
                      QStringLiteral("É Necessário informar o número do car, verifique o cadastro da propriedade rural!"));
        auto motorista = confirma();
        detalhe->btnSolicitacaoReceb->click();
        EXPECT_TRUE(motorista->ran());
    }
    solicitacao(950791, "950701", 1003, "SOL-1", 3);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Operação não permitida! Já existe uma Solicitação Pendente"));
        auto motorista = confirma();
        detalhe->btnIntegracaoNicePlanet->click();
        EXPECT_TRUE(motorista->ran());
    }
    EXPECT_TRUE(servidor.requests().isEmpty());
    admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_gado = %1").arg(kOrdem));
    servidor.enqueue(kAutenticado);
    servidor.enqueue(resposta(R"({"error": true, "message": "Propriedade sem vínculo ativo"})"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Propriedade sem vínculo ativo"));
        auto motorista = confirma();
        detalhe->btnIntegracaoNicePlanet->click();
        EXPECT_TRUE(motorista->ran());
    }
    EXPECT_EQ(servidor.requests().size(), 2);
    EXPECT_EQ(pedidosDaOrdem(), QStringLiteral("0"));
    EXPECT_EQ(tacs(), QStringLiteral("-|-"));
}

// A consult of the open request of each property: the answer goes into the request row and
// its monitoring number into that property's TAC number, and the order is saved with it. A
// request made elsewhere for the property is shown and adopted by the order. The captions
// then read "Consultar".
TEST_F(OrdemCompraMonitoramentoTest, ConsultaRespondidaPreencheOTacDaPropriedadeEAdotaAOrdem) {
    solicitacao(950791, "950701", 1003, "SOL-1", 1);
    solicitacao(950792, "NULL", 1002, "SOL-2", 0);
    abreOrdem(kOrdem);
    EXPECT_EQ(detalhe->Q_OrdemCompraMonitoramento.recordCount(), 2);
    EXPECT_EQ(detalhe->btnIntegracaoNicePlanet->text(), QStringLiteral("Solicitar Monitoramento"));
    struct Caso {
        QPushButton* botao;
        int chave;
        const char* solicitacao;
        const char* numero;
        const char* linha;
        const char* tacs;
    };
    const Caso casos[] = {
        {detalhe->btnIntegracaoNicePlanet, 950791, "SOL-1", "881", "950701|SOL-1|2|Respondida|881|Liberado|Cerrado|https://laudo/881.pdf",
         "881|-"},
        {detalhe->btnSolicitacaoReceb, 950792, "SOL-2", "882", "950701|SOL-2|2|Respondida|882|Liberado|Cerrado|https://laudo/882.pdf",
         "881|882"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.solicitacao);
        consultaRespondida(c.botao, c.numero);
        EXPECT_EQ(linha(c.chave), QLatin1String(c.linha));
        EXPECT_EQ(tacs(), QLatin1String(c.tacs));
        EXPECT_EQ(c.botao->text(), QStringLiteral("Consultar Monitoramento"));
    }
    EXPECT_EQ(alvos().mid(1, 2), QByteArrayList({"GET /api/solicitacao/SOL-1", "GET /api/monitoramento/SOL-1"}));
    EXPECT_FALSE(lista->MainTable.updatesPending());
    // The result grid follows the current request.
    ASSERT_TRUE(detalhe->Q_OrdemCompraMonitoramento.locate(QStringLiteral("ID_SOLICITACAO"), {QStringLiteral("SOL-1")}));
    EXPECT_EQ(detalhe->Q_Monitoramento.fieldByName(QStringLiteral("Bioma")).asString(), QStringLiteral("Cerrado"));
}

// The refresh of the current request stores its answer and the TAC number of its property in
// one save; when the order's save fails (another desk changed the order) neither the request
// row nor the order changes. A refresh the service fails changes nothing either.
TEST_F(OrdemCompraMonitoramentoTest, AtualizacaoGravaSolicitacaoEOrdemJuntasOuNada) {
    solicitacao(950792, "950701", 1002, "SOL-2", 1);
    abreOrdem(kOrdem);
    const QString antes = linha(950792);

    servidor.enqueue(resposta(R"({"message":"Usuário bloqueado"})", 401));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Usuário bloqueado"));
        detalhe->btnAtualizaSolicitacao->click();
    }
    EXPECT_EQ(linha(950792), antes);

    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET cabeca = 31 WHERE id_ordem_compra_gado = %1").arg(kOrdem));
    consultaRespondida(detalhe->btnAtualizaSolicitacao, "991");
    ASSERT_EQ(erros.size(), 1);
    erros.clear();
    EXPECT_EQ(linha(950792), antes);
    EXPECT_EQ(tacs(), QStringLiteral("-|-"));
    EXPECT_TRUE(lista->MainTable.fieldByName(QStringLiteral("NUMERO_MONIT_TAC_RECEB")).isNull());

    lista->MainTable.cancel();
    lista->MainTable.cancelUpdates();
    abreOrdem(kOrdem);
    consultaRespondida(detalhe->btnAtualizaSolicitacao, "991");
    EXPECT_EQ(linha(950792), QStringLiteral("950701|SOL-2|2|Respondida|991|Liberado|Cerrado|https://laudo/991.pdf"));
    EXPECT_EQ(tacs(), QStringLiteral("-|991"));
    EXPECT_EQ(detalhe->btnSolicitacaoReceb->text(), QStringLiteral("Consultar Monitoramento"));
}

// The whole road: the TAC number is demanded at the close; a consult of the answered
// request fills it, and the order closes.
TEST_F(OrdemCompraMonitoramentoTest, FechamentoPedeOTacQueAConsultaPreenche) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET obrigat_numero_monitoramento = 1"
                         " WHERE codigo_empresa = 1"));
    solicitacao(950791, "950701", 1003, "SOL-1", 0);
    abreOrdem(kOrdem);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Dialogs::Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" "));
        EXPECT_THROW(detalhe->Fechar(lista->MainTable), Abort);
    }
    consultaRespondida(detalhe->btnIntegracaoNicePlanet, "501");
    EXPECT_EQ(detalhe->DBEdtNumeroMonitoramentoTac->text(), QStringLiteral("501"));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Dialogs::Button::Yes);
    EXPECT_TRUE(detalhe->Fechar(lista->MainTable));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', situacao, numero_monitoramento_tac) FROM zorve_pec.ordem_compra_gado"
                                        " WHERE id_ordem_compra_gado = %1")
                             .arg(kOrdem)),
              QStringLiteral("FE|501"));
}

// A user who may not change orders sees the requests but cannot ask the service.
TEST_F(OrdemCompraMonitoramentoTest, SemDireitoDeAlterarOsBotoesFicamDesligados) {
    abreOrdem(kOrdem);
    for (QPushButton* b : {detalhe->btnIntegracaoNicePlanet, detalhe->btnSolicitacaoReceb, detalhe->bNovaSolicitacao,
                           detalhe->btnAtualizaSolicitacao})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    detalhe->NO_Update = true;
    detalhe->AtivaBotoes(lista->MainTable);
    for (QPushButton* b : {detalhe->btnIntegracaoNicePlanet, detalhe->btnSolicitacaoReceb, detalhe->bNovaSolicitacao,
                           detalhe->btnAtualizaSolicitacao})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

}  // namespace
