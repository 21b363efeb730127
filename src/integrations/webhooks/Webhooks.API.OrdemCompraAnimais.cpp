/*
 * Builds the JSON message for one animal purchase order and posts it through TConexao to the
 * receiver set up for this API and resource. Post_OrdemCompraAnimais first asks whether the
 * receiver is enabled, then has MontaMensagem read the order and assemble the message, and hands
 * that to the request. The three queries are members opened for one order at a time, so each
 * message replaces the rows the last one left in them. Exceptions raised while building or sending
 * become the returned text, while those from the connection and the enabled check pass to the
 * caller.
 */
#include "integrations/webhooks/Webhooks.API.OrdemCompraAnimais.h"

#include "framework/C_DataModule_Library.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

// This pair identifies the receiver: the enabled check and the service name lookup both take it.
// The resource name also goes into the message head, so changing it alters the message as well as
// the lookup.
const QString kApi = QStringLiteral("KorbinelWebhooks");
const QString kRecurso = QStringLiteral("OrdemCompraAnimais");

// The order's head row. The parameters table has its own alias: the owner entity is `p`; a
// producer is keyed by its entity.
// "id_monitoramento" is the order's latest monitoring request (by date, then id), of which
// an order may have several.
const QStringList kDadosOrdemCompraAnimais{
    QStringLiteral("SELECT c.codigo_empresa,"),
    QStringLiteral("       CAST(c.id_ordem_compra_gado AS varchar) AS documento,"),
    QStringLiteral("       p.cpf_cnpj AS cnpj,"),
    QStringLiteral("       c.id_propriedade_rural,"),
    QStringLiteral("       c.data_emissao,"),
    QStringLiteral("       c.data_embarque,"),
    QStringLiteral("       c.data_abate,"),
    QStringLiteral("       c.tipo_abate,"),
    QStringLiteral("       nvl(c.rastreado, 0) AS rastreado,"),
    QStringLiteral("       dl.id_destino_abate AS id_procedencia,"),
    QStringLiteral("       c.peso_morto,"),
    QStringLiteral("       c.pesar_balanca AS pesar_balancao,"),
    QStringLiteral("       c.funrural_livre,"),
    QStringLiteral("       nvl(m.id_monitoramento, '') AS id_monitoramento"),
    QStringLiteral("  FROM zorve_pec.ordem_compra_gado c"),
    QStringLiteral("  LEFT JOIN zorve_pec.destino_abate dl ON c.id_destino_abate = dl.id_destino_abate"),
    QStringLiteral("  LEFT JOIN zorve_ven.entidade a ON c.id_entidade_acessor = a.id_entidade"),
    QStringLiteral("  LEFT JOIN zorve_ven.entidade p ON c.id_entidade_proprietario = p.id_entidade"),
    QStringLiteral("  LEFT JOIN zorve_pec.propriedade_rural pr ON c.id_propriedade_rural = pr.id_propriedade_rural"),
    QStringLiteral("  LEFT JOIN zorve_ven.transportadora tr ON tr.sequencial_transportadora = c.sequencial_transportadora"),
    QStringLiteral("  LEFT JOIN zorve_pec.pecuarista pc ON p.id_entidade = pc.id_pecuarista"),
    QStringLiteral("  JOIN zorve_pec.parametros pa ON c.codigo_empresa = pa.codigo_empresa"),
    QStringLiteral("  LEFT JOIN zorve_pec.ordem_compra_gado orecebimento ON c.id_ordem_recebimento = orecebimento.id_ordem_compra_gado"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT o.id_monitoramento"),
    QStringLiteral("                       FROM zorve_pec.ordem_compra_monitoramento o"),
    QStringLiteral("                      WHERE o.id_ordem_compra_gado = c.id_ordem_compra_gado"),
    QStringLiteral("                      ORDER BY o.data DESC, o.id_ordem_compra_monitoramento DESC"),
    QStringLiteral("                      LIMIT 1) m ON true"),
    QStringLiteral(" WHERE c.id_ordem_compra_gado = :id_ordem_compra_gado"),
};

// All three queries name their parameter id_ordem_compra_gado, which lets AbreConsultas bind them
// in one loop. The column aliases are what the later code has to go by, so a renamed alias is a
// change for its readers too.
const QStringList kFormaPagamentoOrdemCompraAnimais{
    QStringLiteral("SELECT foc.codigo_forma_pagamento,"),
    QStringLiteral("       foc.sequencial_especie_titulo AS codigo_especie_titulo,"),
    QStringLiteral("       foc.data AS data_pagamento,"),
    QStringLiteral("       foc.porcentagem"),
    QStringLiteral("  FROM zorve_pec.forma_pagamento_ordem_compra foc"),
    QStringLiteral("  JOIN zorve_pec.ordem_compra_gado oc ON foc.id_ordem_compra_gado = oc.id_ordem_compra_gado"),
    QStringLiteral(" WHERE oc.id_ordem_compra_gado = :id_ordem_compra_gado"),
    QStringLiteral(" ORDER BY foc.id_forma_pagamen_ordem_compra"),
};

// The window sum is partitioned by the item's own id, so rows are not collapsed and every item
// keeps its own total: average weight 18.5, price 300 and quantity 10 give 55500.00. The inner
// join on especie_gado supplies the product code, and an item whose species has no row there is
// left out. The ordering by item id keeps the sequence of the items stable between messages.
const QStringList kItemOrdemCompraAnimal{
    QStringLiteral("SELECT i.id_raca,"),
    QStringLiteral("       e.codigo_material_recebimento AS codigo_produto,"),
    QStringLiteral("       i.quantidade,"),
    QStringLiteral("       i.peso_medio AS media_peso,"),
    QStringLiteral("       i.valor_arroba AS valor_unitario,"),
    QStringLiteral("       round(sum((i.peso_medio * i.valor_arroba) * i.quantidade)"),
    QStringLiteral("             OVER (PARTITION BY i.id_item_ordem_compra_gado), 2) AS valor_total"),
    QStringLiteral("  FROM zorve_pec.item_ordem_compra_gado i"),
    QStringLiteral("  JOIN zorve_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado"),
    QStringLiteral("  LEFT JOIN zorve_pec.classificacao_pesagem cde ON cde.id_classificacao_pesagem = i.de_classificacao"),
    QStringLiteral("  LEFT JOIN zorve_pec.classificacao_pesagem cpara ON cpara.id_classificacao_pesagem = i.para_classificacao"),
    QStringLiteral("  LEFT JOIN zorve_pec.raca r ON r.id_raca = i.id_raca"),
    QStringLiteral(" WHERE i.id_ordem_compra_gado = :id_ordem_compra_gado"),
    QStringLiteral(" ORDER BY i.id_item_ordem_compra_gado"),
};

// The id as the order number; 0, which no order has, when it is not a number.
double numeroDaOrdem(const QString& id) {
    // The text "1530" with blanks around it gives 1530, while "12a" clears ok and gives 0. A
    // malformed id therefore ends in the same "not found" error as an unknown order, not in a
    // conversion error of its own.
    bool ok = false;
    const double numero = id.trimmed().toDouble(&ok);
    return ok ? numero : 0;
}

}  // namespace

// Ties the three queries to the shared Data_Base() connection, which is how they see changes made
// earlier in the same transaction. The HTTP options are only stored here; a connection is created
// from them on each post.
TOrdemCompraAnimais::TOrdemCompraAnimais(const net::HttpOptions& opcoesHttp)
    : TDadosOrdemCompraAnimais(Data_Base(), kDadosOrdemCompraAnimais, QStringLiteral("TDadosOrdemCompraAnimais")),
      TFormaPagamentoOrdemCompraAnimais(Data_Base(), kFormaPagamentoOrdemCompraAnimais,
                                        QStringLiteral("TFormaPagamentoOrdemCompraAnimais")),
      TItemOrdemCompraAnimal(Data_Base(), kItemOrdemCompraAnimal, QStringLiteral("TItemOrdemCompraAnimal")),
      opcoesHttp_(opcoesHttp) {
    // The handler captures this, so it is bound to this very object and must not outlive it or be
    // carried over to another one.
    TItemOrdemCompraAnimal.afterOpen = [this](db::Dataset& DataSet) { TItemOrdemCompraAnimalAfterOpen(DataSet); };
}

TOrdemCompraAnimais::TOrdemCompraAnimais() : TOrdemCompraAnimais(TConexao::OpcoesHttp()) {}

// Runs after each opening of the item query. The two names looked up are aliases from
// kItemOrdemCompraAnimal, so they have to change together with that select list.
void TOrdemCompraAnimais::TItemOrdemCompraAnimalAfterOpen(db::Dataset& DataSet) {
    DataSet.fieldByName(QStringLiteral("valor_unitario")).setDisplayFormat(QStringLiteral("###,##0.00"));
    DataSet.fieldByName(QStringLiteral("valor_total")).setDisplayFormat(QStringLiteral("###,##0.00"));
}

// Loads one order into the three member queries, or throws when its head row is missing.
void TOrdemCompraAnimais::AbreConsultas(double id_ordem_compra_gado) {
    for (db::Query* consulta : {&TDadosOrdemCompraAnimais, &TFormaPagamentoOrdemCompraAnimais, &TItemOrdemCompraAnimal}) {
        // Closed before the new id is bound, so an object used for a second order does not go on
        // showing the first one's rows.
        consulta->close();
        consulta->paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(id_ordem_compra_gado);
    }
    db::Query::openTogether({&TDadosOrdemCompraAnimais, &TFormaPagamentoOrdemCompraAnimais, &TItemOrdemCompraAnimal});
    // Only the head row is required; an order with no payment forms or no items is still
    // announced. The head query has an inner join on parametros, so an order whose company has no
    // row there also ends up here as not found.
    if (TDadosOrdemCompraAnimais.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("TOrdemCompraAnimais",
                                                             "Ordem de Compra Animais não foi encontrada, Verifique.")
                                     .toStdString());
}

// AbreConsultas has to come first because everything below reads the open queries. It also throws
// before any JSON is built, so no partial message is returned for a missing order.
Json TOrdemCompraAnimais::MontaMensagem(const QString& AId_OrdemCompraAnimais, const QString& AOperacao) {
    AbreConsultas(numeroDaOrdem(AId_OrdemCompraAnimais));
    Json dados = RegistroJson(TDadosOrdemCompraAnimais);
    // A dataset without rows gives no member.
    if (!TFormaPagamentoOrdemCompraAnimais.isEmpty())
        dados["forma_pagamento"] = RegistrosJson(TFormaPagamentoOrdemCompraAnimais);
    if (!TItemOrdemCompraAnimal.isEmpty()) dados["itens"] = RegistrosJson(TItemOrdemCompraAnimal);
    // The head receives the id text just as the caller passed it, not the number parsed for the
    // queries.
    Json mensagem = TConexao::RetornaHeadJson(kRecurso, TConexao::RetornaOperacao(AOperacao), AId_OrdemCompraAnimais);
    mensagem["dados"] = std::move(dados);
    return mensagem;
}

// Ties the steps together and turns their outcome into one text, which callers compare with "OK".
QString TOrdemCompraAnimais::Post_OrdemCompraAnimais(const QString& AId_OrdemCompraAnimais, const QString& AOperacao,
                                                     const QString& AJsonRetorno) {
    // Created outside the try block, as is the check below, so an exception from either reaches
    // the caller instead of becoming a returned text.
    TConexao conexao(opcoesHttp_);
    // Returns before the order is read, so with the receiver disabled even an id that matches no
    // order gives "OK".
    if (!conexao.RecursoHabilitado(kApi, kRecurso)) return QStringLiteral("OK");
    try {
        const Json mensagem = MontaMensagem(AId_OrdemCompraAnimais, AOperacao);
        const QString servico = conexao.RetornaNomeServico(kApi, kRecurso);
        int status = 0;
        // Always a POST: the log records the order's own operation.
        return conexao.RequestJson(kApi, QStringLiteral("I"), servico, AId_OrdemCompraAnimais, mensagem, status, AOperacao,
                                   AJsonRetorno);
    } catch (const std::exception& e) {
        // The not-found text was made with toStdString, which encodes as UTF-8, so decoding it the
        // same way keeps accented words such as "não" intact.
        return QString::fromUtf8(e.what());
    }
}
