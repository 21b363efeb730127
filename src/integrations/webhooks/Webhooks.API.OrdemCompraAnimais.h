#pragma once
#include "integrations/C_DadosJson.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"

#include <QString>

// The purchase order web hook message: an approved order, or an order whose approval was
// undone, announced to the receiver configured as the API "KorbinelWebhooks" with the
// resource "OrdemCompraAnimais". It runs inside the approval's transaction on "Data_Base",
// which reads the order as the approval left it.
class TOrdemCompraAnimais {
public:
    explicit TOrdemCompraAnimais(const net::HttpOptions& opcoesHttp);
    TOrdemCompraAnimais();

    // Posts the order AId_OrdemCompraAnimais (its id as text) with the operation letter
    // AOperacao ("I" approval, "D" undoing it) and returns "OK" when the receiver took it or
    // is not configured; otherwise the failure's text (the order not found, a database
    // error, the receiver's refusal). Only a failure to open the web hook connection or to
    // ask whether the receiver is configured is thrown.
    QString Post_OrdemCompraAnimais(const QString& AId_OrdemCompraAnimais, const QString& AOperacao,
                                    const QString& AJsonRetorno);

    // The message of the order: reads the order's head row, payment forms and items and
    // builds "documento", "operacao", "id_integracao" and "dados". An order that is not
    // there throws std::runtime_error "Ordem de Compra Animais não foi encontrada, Verifique.".
    Json MontaMensagem(const QString& AId_OrdemCompraAnimais, const QString& AOperacao);

    db::Query TDadosOrdemCompraAnimais;
    db::Query TFormaPagamentoOrdemCompraAnimais;
    db::Query TItemOrdemCompraAnimal;

private:
    void TItemOrdemCompraAnimalAfterOpen(db::Dataset& DataSet);
    void AbreConsultas(double id_ordem_compra_gado);

    net::HttpOptions opcoesHttp_;
};
