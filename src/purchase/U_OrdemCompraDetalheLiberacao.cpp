// The release of a slaughter lot for invoicing and its undo, the checks before the release
// (pens, closing at slaughter, discount tables, price lines, species, live and dead heads,
// commission, quota and price release), the lot's cancel and return for invoicing under
// the daily purchase authority, and the link of the order to a receipt order.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/Transacao.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

#include <memory>

namespace {

std::unique_ptr<db::Query> consulta(const char* sql) {
    return std::make_unique<db::Query>(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
}

// A refusal of the release: its warning, then the silent abort.
[[noreturn]] void recusa(const QString& texto) {
    Dialogs::warning(texto, QCoreApplication::translate("TF_OrdemCompraDetalhe", "Atenção"));
    throw Abort();
}

QString interrompido(const QString& texto) {
    return texto + u'\n' + QCoreApplication::translate("TF_OrdemCompraDetalhe", "Processo Interrompido");
}

// What the quota and price release check reads besides the lines the window shows, each a
// handful of rows: the day's quota per species in the order's state (the latest quota row of
// the day), the order's latest release per species and payment kind for the day, and the
// latest released price of each of the lot's lines that has one. The lines themselves are
// the shown dataset's; their 2,000 rows are not read again.
const char* const kCotasDoDia = R"SQL(SELECT /*PRG# 3362*/ DISTINCT ON (I.ID_ESPECIE_GADO) I.ID_ESPECIE_GADO, I.PRECO_AVISTA, I.PRECO_APRAZO
  FROM ZORVE_PEC.ITEM_COTA_COMPRA_GADO I
 INNER JOIN ZORVE_PEC.COTA_COMPRA_GADO C ON C.ID_COTA_COMPRA_GADO = I.ID_COTA_COMPRA_GADO
 WHERE C.DATA = DATE_TRUNC('day', CAST(:DATA AS TIMESTAMP))
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND I.UF = :UF
 ORDER BY I.ID_ESPECIE_GADO, C.ID_COTA_COMPRA_GADO DESC)SQL";

const char* const kLiberacoesDaOrdem = R"SQL(SELECT /*PRG# 3362*/ DISTINCT ON (L.ID_ESPECIE_GADO, L.FORMA_PAGAMENTO)
       L.ID_ESPECIE_GADO, L.FORMA_PAGAMENTO, L.ID_LIBERACAO_COTA AS CHAVE, L.VALOR_ARROBA_LIBERADO AS VALOR
  FROM ZORVE_PEC.LIBERACAO_COTA L
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.FORMA_PAGAMENTO IN ('VI', 'PR')
   AND L.DATA_VENCIMENTO = DATE_TRUNC('day', CAST(:DATA AS TIMESTAMP))
 ORDER BY L.ID_ESPECIE_GADO, L.FORMA_PAGAMENTO, L.ID_LIBERACAO_COTA DESC)SQL";

const char* const kLiberacoesDasLinhas = R"SQL(SELECT /*PRG# 3362*/ DISTINCT ON (P.ID_LOTE_ABATE_PRECO)
       P.ID_LOTE_ABATE_PRECO, P.ID_LOTE_ABATE_PRECO_LIBERADO AS CHAVE, P.PRECO_LIBERADO AS VALOR
  FROM ZORVE_PEC.LOTE_ABATE_PRECO_LIBERADO P
 INNER JOIN ZORVE_PEC.LOTE_ABATE_PRECO LAP ON LAP.ID_LOTE_ABATE_PRECO = P.ID_LOTE_ABATE_PRECO
 WHERE LAP.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND LAP.TIPO_PESO = :TIPO_PESO
 ORDER BY P.ID_LOTE_ABATE_PRECO, P.ID_LOTE_ABATE_PRECO_LIBERADO DESC)SQL";

// A price release: its key (the latest wins) and the released price.
struct Liberacao {
    Decimal chave;
    Decimal valor;
};

qint64 chaveDe(const db::Field& f) { return f.asDecimal().toInt64(); }

QString formataCota(const Decimal& valor) { return DisplayFormat(QStringLiteral("###,###0.00")).format(valor); }

}  // namespace

void TF_OrdemCompraDetalhe::LigaLiberacao() {
    Q_LoteAbate.setKeyFields(QStringLiteral("ID_LOTE_ABATE"));
    ImageAvanca = style()->standardIcon(QStyle::SP_ArrowForward);
    ImageRetorna = style()->standardIcon(QStyle::SP_ArrowBack);
    connect(b_LiberaFaturamento, &QPushButton::clicked, this, guard([this] { b_LiberaFaturamentoClick(); }));
    connect(btnCancelaLote, &QPushButton::clicked, this, guard([this] { btnCancelaLoteClick(); }));
    connect(btnRetornaLote, &QPushButton::clicked, this, guard([this] { btnRetornaLoteClick(); }));
    connect(bPesquisaOrdemRecebimento, &QPushButton::clicked, this, guard([this] { bPesquisaOrdemRecebimentoClick(); }));
    connect(b_vincularOrdemRecebimento, &QPushButton::clicked, this, guard([this] { b_vincularOrdemRecebimentoClick(); }));
    DBEditOrdemRecebimento->onExit = [this] { DBEditOrdemRecebimentoExit(); };
    DBEditOrdemRecebimento->setLookupButton(bPesquisaOrdemRecebimento);
    btnCancelaLote->setToolTip(tr("Cancelar o Lote para o faturamento"));
    btnRetornaLote->setToolTip(tr("Retornar o Lote para o faturamento"));
}

// ---- release for invoicing --------------------------------------------------------------------

void TF_OrdemCompraDetalhe::b_LiberaFaturamentoClick() {
    vLiberandoFaturamento = true;
    const auto fim = qScopeGuard([this] { vLiberandoFaturamento = false; });
    if (Q_LoteAbatePreco.isEditing()) Q_LoteAbatePreco.post();
    // What the user changed is saved, with the save's checks, before the release; an order
    // with nothing to write is not saved again.
    if (MainTable->state() == db::Dataset::State::Edit) GravaAntesDaOperacao();
    if (liberado_faturamento) LiberaFaturamento();
    else DesfazLiberacaoFaturamento();
    HabilitaVinculoRecebimento(false);
}

// The checks in their order, then the items' release mark and the server's release of the
// lot in one transaction: a failing release leaves lot and items as they were.
void TF_OrdemCompraDetalhe::LiberaFaturamento() {
    const QVariant lote = Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    if (VerificaCurraisNaoAlocados(NumeroOrdem(), lista_->CodigoEmpresa(), MainTable->fieldByName(QStringLiteral("Data Abate")).value()))
        throw Abort();
    if (!ValidaLoteEncerrado(lote)) throw Abort();
    if (Dialogs::confirm(tr("Deseja liberar a ordem de compra para o faturamento?")) != Dialogs::Button::Yes) return;
    VerificaTabelaDescontoNegociada();
    VerificaPrecosDoLote(lote);
    VerificaEspeciesDasLinhas();
    VerificaQuantidadesVivoMorto(lote);
    if (DBE_Comissao->isVisible() && MainTable->fieldByName(QStringLiteral("VALOR_COMISSAO")).isNull())
        recusa(interrompido(tr("É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!")));
    const bool marcaItens = ValidaPrecoLiberacaoCota();

    EmUmaTransacao([&] {
        if (marcaItens) AtualizaSituacaoItens(QStringLiteral("L"));
        auto libera = consulta("SELECT ZORVE_PEC.PKG_LOTE_ABATE_LIBERAR_FATURAMENTO(:ID_LOTE_ABATE)");
        libera->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
        libera->execSql();
    });
    login_alteracao_LoteAbatePreco = false;
    ReabreLotes();
    BloqueiaEdicaoPrecosLote();
    SpeedButton1->setEnabled(false);
    b_LiberaFaturamento->setIcon(ImageRetorna);
    b_LiberaFaturamento->setToolTip(tr("Desfaz Liberação da Ordem de Compra para o Faturamento."));
    liberado_faturamento = false;
    liberaDadosNegociacao(false);
    HabilitaValorComissao(false);
}

void TF_OrdemCompraDetalhe::DesfazLiberacaoFaturamento() {
    if (Dialogs::confirm(tr("Deseja desfazer a liberação da ordem de compra para o faturamento?")) != Dialogs::Button::Yes)
        return;
    auto desfaz = consulta("SELECT ZORVE_PEC.PKG_LOTE_ABATE_DESFAZER_LIBERACAO_FATURAMENTO(:ID_LOTE_ABATE)");
    desfaz->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    desfaz->execSql();
    ReabreLotes();
    SpeedButton1->setEnabled(true);
    b_LiberaFaturamento->setIcon(ImageAvanca);
    b_LiberaFaturamento->setToolTip(tr("Libera Ordem de Compra para o Faturamento."));
    liberado_faturamento = true;
    liberaDadosNegociacao(true);
    HabilitaValorComissao(true);
}

// The current lot's release and situation read again, with the buttons and fields they set:
// the release, its undo, the cancel and the return write nothing else of the lot row, and
// its price lines did not change. The lot list's statement is not planned and run again for
// the one row.
void TF_OrdemCompraDetalhe::ReabreLotes() {
    if (!Q_LoteAbate.active() || Q_LoteAbate.isEmpty()) return;
    Q_LoteAbate.refreshFields(OrdemCompraDetalheSql::Q_LoteAbateSituacao());
    BotoesDoLote();
    HabilitaBotoesCancelaRetornaLote();
}

// Every lot price line of the order has the negotiated discount of its species,
// classification, typification and quality.
void TF_OrdemCompraDetalhe::VerificaTabelaDescontoNegociada() {
    if (ParametroCompra("CONTROLE_DESCONTO") != 1) return;
    Q_VerificaTabelaDesconto.close();
    Q_VerificaTabelaDesconto.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    Q_VerificaTabelaDesconto.open();
    if (Q_VerificaTabelaDesconto.isEmpty()) return;
    auto campo = [this](const char* nome) { return Q_VerificaTabelaDesconto.fieldByName(QLatin1String(nome)).asString(); };
    recusa(interrompido(tr("Operação não permitida! Não existe negociação de desconto cadastrada para a ") + u'\n' +
                        tr("Espécie: ") + campo("ESPECIE") + u'\n' + tr("Classificação: ") + campo("CLASSIFICACAO") + u'\n' +
                        tr("Tipificação: ") + campo("TIPIFICACAO") + u'\n' + tr("Qualidade: ") + campo("QUALIDADE")));
}

// The lot's priced lines of the order's weight type, in one statement; a line discounted
// whole is checked only for its discount.
void TF_OrdemCompraDetalhe::VerificaPrecosDoLote(const QVariant& lote) {
    Q_VerificaPrecos.close();
    Q_VerificaPrecos.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    Q_VerificaPrecos.paramByName(QStringLiteral("TIPO_PESO"))
        .setAsString(MainTable->fieldByName(QStringLiteral("Peso Morto")).asInteger() != 0 ? QStringLiteral("M") : QStringLiteral("V"));
    Q_VerificaPrecos.open();
    auto ha = [this](const char* contagem) { return Q_VerificaPrecos.fieldByName(QLatin1String(contagem)).asInteger() > 0; };
    if (ha("SEM_VALOR_UNITARIO"))
        recusa(interrompido(tr("Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.")));
    if (ha("SEM_ESPECIE_NOTA") && Q_VerificaPrecos.fieldByName(QStringLiteral("SITUACAO_LOTE")).asString() == QLatin1String("C"))
        recusa(interrompido(tr("Existe Classificação sem Espécie Nota Preenchida.")));
    if (ha("SEM_ESPECIE_PAUTA")) recusa(interrompido(tr("Existe Classificação sem Espécie Pauta Preenchida.")));
    if (ha("SEM_DESCONTO")) recusa(interrompido(tr("Existe Classificação sem Desconto Preenchido.")));
    if (ha("SEM_PESO_LIQUIDO"))
        recusa(interrompido(tr("Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.")));
}

// Each line shown: its official-list species is the species slaughtered and its weighings
// are typified. A line without heads holds nothing to invoice and is not checked. The lines
// are read by row, the grid's current row left where it is: a walk would run the row's
// scroll rules on each of them.
void TF_OrdemCompraDetalhe::VerificaEspeciesDasLinhas() {
    const db::Query& q = Q_LoteAbatePreco;
    if (!q.active()) return;
    const int quantidade = q.fieldByName(QStringLiteral("QUANTIDADE")).index();
    const int pauta = q.fieldByName(QStringLiteral("ESPECIE_PAUTA")).index();
    const int abatida = q.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).index();
    const int tipificacao = q.fieldByName(QStringLiteral("TIPIFICACAO")).index();
    for (int linha = 0, linhas = q.recordCount(); linha < linhas; ++linha) {
        if (db::decimalOf(q.valueAt(linha, quantidade)) <= Decimal()) continue;
        if (db::decimalOf(q.valueAt(linha, pauta)).toInt64() != db::decimalOf(q.valueAt(linha, abatida)).toInt64())
            recusa(interrompido(tr("Existe Espécie Pauta diferente da Espécie Abatida.")));
        if (db::displayText(q.valueAt(linha, tipificacao)).trimmed().isEmpty())
            recusa(interrompido(tr("Tipificação das Pesagens não informada.")));
    }
}

// A live-weight order invoices, per species of the invoice, no more dead heads than live ones.
void TF_OrdemCompraDetalhe::VerificaQuantidadesVivoMorto(const QVariant& lote) {
    if (MainTable->fieldByName(QStringLiteral("Peso Morto")).asInteger() != 0) return;
    auto q = consulta(R"SQL(SELECT /*PRG# 3362*/ E.DESCRICAO
  FROM ZORVE_PEC.LOTE_ABATE_PRECO P
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA
 WHERE P.ID_LOTE_ABATE = :ID_LOTE_ABATE
 GROUP BY E.DESCRICAO
HAVING SUM(CASE WHEN P.TIPO_PESO = 'M' AND P.PESO > 0 THEN P.QUANTIDADE ELSE 0 END)
     > SUM(CASE WHEN P.TIPO_PESO = 'V' THEN P.QUANTIDADE ELSE 0 END)
 ORDER BY E.DESCRICAO
 LIMIT 1)SQL");
    q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    q->open();
    if (!q->isEmpty())
        recusa(interrompido(tr("Quantidades divergentes entre peso vivo e peso morto da Espécie ") +
                            q->fieldByName(QStringLiteral("DESCRICAO")).asString() + u'.'));
}

// ---- the checks the release shares (pens, closing, quota and price release) ---------------------

bool TF_OrdemCompraDetalhe::VerificaCurraisNaoAlocados(double id_ordem_compra, double codigo_empresa, const QVariant& data_abate) {
    auto q = consulta(R"SQL(SELECT /*PRG# 3362*/ LAC.NUMERO_CURRAL || ' - ' || '( ' || E.DESCRICAO || ' )' AS CURRAL_NAO_ALOCADO
  FROM ZORVE_PEC.LOTE_ABATE_CURRAL LAC
 INNER JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO IRG ON IRG.ID_ITEM_RECEBIMENTO_GADO = LAC.ID_ITEM_RECEBIMENTO_GADO
 INNER JOIN ZORVE_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = IRG.ID_RECEBIMENTO_GADO
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = RG.ID_ORDEM_COMPRA_GADO
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND DATE_TRUNC('day', OC.DATA_ABATE) = DATE_TRUNC('day', CAST(:DATA_ABATE AS TIMESTAMP))
   AND LAC.ID_LOTE_ABATE IS NULL
 ORDER BY LAC.NUMERO_CURRAL)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(id_ordem_compra);
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo_empresa);
    q->paramByName(QStringLiteral("DATA_ABATE")).setValue(data_abate);
    q->open();
    if (q->isEmpty()) return false;
    QStringList currais;
    for (q->first(); !q->eof(); q->next()) currais << q->fieldByName(QStringLiteral("CURRAL_NAO_ALOCADO")).asString();
    Dialogs::warning(tr("Atenção!") + QStringLiteral("\n\n") + tr("Existe Curral não alocado para o Abate:") + u'\n' +
                         currais.join(u'\n') + QStringLiteral("\n\n") + tr("Verifique a Escala do Abate!"),
                     tr("Atenção"));
    return true;
}

bool TF_OrdemCompraDetalhe::ValidaLoteEncerrado(const QVariant& id_lote_abate) {
    auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.LOTE_ABATE
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE AND DATA_ENCERRAMENTO IS NOT NULL AND USUARIO_ENCERRAMENTO IS NOT NULL)SQL");
    q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(id_lote_abate);
    q->open();
    if (!q->isEmpty()) return true;
    Dialogs::warning(tr("Atenção!! ") + QStringLiteral("\n\n") +
                         tr("Este lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate."),
                     tr("Atenção"));
    return false;
}

// Every item of the order takes the price situation, in one statement (inside the caller's
// transaction when one is open).
void TF_OrdemCompraDetalhe::AtualizaSituacaoItens(const QString& situacao) {
    Q_AtualizaItem.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
    Q_AtualizaItem.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    Q_AtualizaItem.execSql();
}

// A refusal marks the order's items as waiting for a price release, committed on its own so
// that the items grid shows them red; then its warning and the abort.
void TF_OrdemCompraDetalhe::RecusaPrecoLote(const QString& texto) {
    EmUmaTransacao([&] { AtualizaSituacaoItens(QStringLiteral("A")); });
    AtivaQuery();
    recusa(texto);
}

bool TF_OrdemCompraDetalhe::ValidaPrecoLiberacaoCota() {
    const int validarCota = ParametroCompra("VALIDAR_COTA_OC");
    const bool porMetodo = validarCota == 1 && ParametroCompraTexto("VALIDAR_COTA_METODO") == QLatin1String("F");
    if (ParametroCompra("UTILIZA_LIBERACAO_PRECO") != 1 && !porMetodo) return false;

    auto formas = consulta(R"SQL(SELECT /*PRG# 3362*/
       COUNT(DISTINCT FORMA_PAGAMENTO) FILTER (WHERE FORMA_PAGAMENTO = 'VI') AS AVISTA,
       COUNT(DISTINCT FORMA_PAGAMENTO) FILTER (WHERE FORMA_PAGAMENTO = 'PR') AS APRAZO
  FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL");
    formas->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    const QVariant referencia =
        MainTable->fieldByName(ParametroCompra("COTA_ABATE_DATA_DIGITACAO") != 0 ? QStringLiteral("Data") : QStringLiteral("Data Abate")).value();
    db::Query& q = Q_LoteAbatePreco;
    auto cotas = consulta(kCotasDoDia);
    auto daOrdem = consulta(kLiberacoesDaOrdem);
    auto dasLinhas = consulta(kLiberacoesDasLinhas);
    for (db::Query* c : {cotas.get(), daOrdem.get()}) {
        c->paramByName(QStringLiteral("DATA")).setValue(referencia);
        c->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(lista_->CodigoEmpresa());
    }
    cotas->paramByName(QStringLiteral("UF")).setAsString(MainTable->fieldByName(QStringLiteral("UF")).asString());
    daOrdem->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    dasLinhas->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(q.paramByName(QStringLiteral("ID_LOTE_ABATE")).value());
    dasLinhas->paramByName(QStringLiteral("TIPO_PESO")).setValue(q.paramByName(QStringLiteral("TIPO_PESO")).value());
    // Everything the check reads travels in one round trip; the quota only when it is checked.
    std::vector<db::Query*> leituras{formas.get(), daOrdem.get(), dasLinhas.get()};
    if (validarCota == 1) leituras.push_back(cotas.get());
    db::Query::openTogether(leituras);

    const int avista = formas->fieldByName(QStringLiteral("AVISTA")).asInteger();
    const int aprazo = formas->fieldByName(QStringLiteral("APRAZO")).asInteger();
    if (avista == 0 && aprazo == 0) recusa(tr("É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!"));
    const bool vista = avista == 1;

    // Per species: whether the day has its quota (a cash price), and the quota's prices.
    struct Cota {
        bool ha;
        Decimal vista, prazo;
    };
    QHash<qint64, Cota> cotaDaEspecie;
    for (cotas->first(); cotas->active() && !cotas->eof(); cotas->next()) {
        const db::Field& vistaDaCota = cotas->fieldByName(QStringLiteral("PRECO_AVISTA"));
        cotaDaEspecie.insert(chaveDe(cotas->fieldByName(QStringLiteral("ID_ESPECIE_GADO"))),
                             {!vistaDaCota.isNull(), vistaDaCota.asDecimal(), cotas->fieldByName(QStringLiteral("PRECO_APRAZO")).asDecimal()});
    }
    const QString forma = vista ? QStringLiteral("VI") : QStringLiteral("PR");
    QHash<qint64, Liberacao> liberacaoDaEspecie, liberacaoDaLinha;
    for (daOrdem->first(); !daOrdem->eof(); daOrdem->next())
        if (daOrdem->fieldByName(QStringLiteral("FORMA_PAGAMENTO")).asString() == forma)
            liberacaoDaEspecie.insert(chaveDe(daOrdem->fieldByName(QStringLiteral("ID_ESPECIE_GADO"))),
                                      {daOrdem->fieldByName(QStringLiteral("CHAVE")).asDecimal(),
                                       daOrdem->fieldByName(QStringLiteral("VALOR")).asDecimal()});
    for (dasLinhas->first(); !dasLinhas->eof(); dasLinhas->next())
        liberacaoDaLinha.insert(chaveDe(dasLinhas->fieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO"))),
                                {dasLinhas->fieldByName(QStringLiteral("CHAVE")).asDecimal(),
                                 dasLinhas->fieldByName(QStringLiteral("VALOR")).asDecimal()});

    // The lines shown, read by row as in VerificaEspeciesDasLinhas.
    const int chave = q.fieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).index();
    const int especie = q.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).index();
    const int negociado = q.fieldByName(QStringLiteral("VALOR_UNITARIO_ORIGINAL")).index();
    const int ajustado = q.fieldByName(QStringLiteral("VALOR_UNITARIO")).index();
    const int calculado = q.fieldByName(QStringLiteral("UNITARIO_CALCULADO")).index();
    for (int linha = 0, linhas = q.recordCount(); linha < linhas; ++linha) {
        // A line without a species has neither a quota nor a release of the order.
        const QVariant daLinha = q.valueAt(linha, especie);
        const bool comEspecie = !db::isNullValue(daLinha);
        const qint64 daEspecie = comEspecie ? db::decimalOf(daLinha).toInt64() : 0;
        Decimal cotaVista, cotaPrazo;
        if (validarCota == 1) {
            const auto c = comEspecie ? cotaDaEspecie.constFind(daEspecie) : cotaDaEspecie.constEnd();
            if (c == cotaDaEspecie.constEnd() || !c->ha) RecusaPrecoLote(tr("Não Existe Cota Cadastrada para esta Data!"));
            cotaVista = c->vista;
            cotaPrazo = c->prazo;
        }
        const Decimal cota = vista ? cotaVista : cotaPrazo;
        if (validarCota == 1 && db::decimalOf(q.valueAt(linha, negociado)) > cota)
            RecusaPrecoLote(tr("O Valor Negociado Ultrapassa o valor da cota ") + formataCota(cota) + QStringLiteral(" !"));
        // The later of the order's release of the species and the line's own released price.
        const auto daOrdemDaEspecie = comEspecie ? liberacaoDaEspecie.constFind(daEspecie) : liberacaoDaEspecie.constEnd();
        const Liberacao* lo = daOrdemDaEspecie == liberacaoDaEspecie.constEnd() ? nullptr : &*daOrdemDaEspecie;
        const Liberacao* ll = nullptr;
        if (!liberacaoDaLinha.isEmpty()) {
            const auto daPropria = liberacaoDaLinha.constFind(db::decimalOf(q.valueAt(linha, chave)).toInt64());
            if (daPropria != liberacaoDaLinha.constEnd()) ll = &*daPropria;
        }
        const Liberacao* vale = !ll || (lo && lo->chave > ll->chave) ? lo : ll;
        const bool liberacao = vale != nullptr;
        Decimal liberado = liberacao ? vale->valor : Decimal();
        const Decimal unitario = db::decimalOf(q.valueAt(linha, ajustado));
        const bool excede = unitario > db::decimalOf(q.valueAt(linha, calculado));
        if (unitario > cota && excede && !liberacao) RecusaPrecoLote(tr("É Necessário Fazer a Liberação de Preço para este Lote!"));
        if (!liberacao && excede) liberado = cota;
        if (excede && unitario > liberado)
            RecusaPrecoLote((vista ? tr("Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é ")
                                   : tr("Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é ")) +
                            formataCota(liberado));
    }
    return true;
}

// Once released, no cell of the lot price grid is edited or takes the focus.
void TF_OrdemCompraDetalhe::BloqueiaEdicaoPrecosLote() {
    DBGrid* g = cxGrid1DBBandedTableView1;
    for (int i = 0; i < g->columnCount(); ++i) {
        g->column(i).setReadOnly(true);
        g->column(i).setFocusable(false);
    }
}

// ---- lot cancel and return for invoicing --------------------------------------------------------

void TF_OrdemCompraDetalhe::btnCancelaLoteClick() {
    MudaSituacaoLote(QStringLiteral("C"), tr("Confirma o cancelamento do Lote "));
}

void TF_OrdemCompraDetalhe::btnRetornaLoteClick() { MudaSituacaoLote(QStringLiteral("A"), tr("Confirma o retono do Lote ")); }

// The lot's situation and, outside a pending or cancelled order, the rebalance of the day's
// purchase authority are written together.
void TF_OrdemCompraDetalhe::MudaSituacaoLote(const QString& situacao, const QString& pergunta) {
    if (Dialogs::confirm(pergunta + Q_LoteAbate.fieldByName(QStringLiteral("NUMERO_LOTE")).asString() + u'?') != Dialogs::Button::Yes)
        return;
    {
        Q_LoteAbate.disableControls();
        const auto volta = qScopeGuard([this] { Q_LoteAbate.enableControls(); });
        EmUmaTransacao([&] {
            auto lote = consulta("UPDATE ZORVE_PEC.LOTE_ABATE SET SITUACAO = :SITUACAO WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE");
            lote->paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
            lote->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
            lote->execSql();
            const QString ordem = Situacao();
            if (ordem == QLatin1String("PE") || ordem == QLatin1String("CA")) return;
            db::Query saldo(Data_Base(), OrdemCompraDetalheSql::reprocessaSaldoPelaOc());
            saldo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
            saldo.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
            saldo.execSql();
        });
    }
    ReabreLotes();
}

// ---- receipt-order link -------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEditOrdemRecebimentoExit() {
    db::Field& id = MainTable->fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO"));
    db::Field& procedencia = MainTable->fieldByName(QStringLiteral("PROCEDENCIA_ORDEM_RECEBIMENTO"));
    if (!MainTable->isEditing()) return;
    if (id.isNull() || id.asFloat() == 0) {
        procedencia.clear();
        return;
    }
    auto q = consulta(R"SQL(SELECT /*PRG# 3362*/ CASE WHEN R.TIPO_PROCEDENCIA = 'C' THEN E.NOME ELSE R.PROCEDENCIA END AS PROCEDENCIA
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO R
  LEFT JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
 WHERE R.ID_ORDEM_COMPRA_GADO = :ID AND R.TIPO_REGISTRO = 'R')SQL");
    q->paramByName(QStringLiteral("ID")).setValue(id.value());
    q->open();
    if (q->isEmpty()) {
        // A code that is no receipt order is dropped and the user stays in the edit.
        id.clear();
        procedencia.clear();
        throw Abort();
    }
    if (!q->fieldByName(QStringLiteral("PROCEDENCIA")).isNull())
        procedencia.setValue(q->fieldByName(QStringLiteral("PROCEDENCIA")).value());
}

void TF_OrdemCompraDetalhe::bPesquisaOrdemRecebimentoClick() {
    DBEditOrdemRecebimento->setFocus();
    GuardaPesquisado(DBEditOrdemRecebimento, F_PesquisaGlobal5->Open(QStringLiteral(R"SQL(SELECT R.ID_ORDEM_COMPRA_GADO AS "Código",
       CASE WHEN R.TIPO_PROCEDENCIA = 'C' THEN E.NOME ELSE R.PROCEDENCIA END AS "Procedência"
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO R
  LEFT JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
 WHERE R.TIPO_REGISTRO = 'R'
   AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_RECEBIMENTO = R.ID_ORDEM_COMPRA_GADO))SQL"),
                                                                    1, 2, 3, pgWordSearch));
}

// The lots' release is read from the database: a lot released on another desk since the
// window opened stops the link.
void TF_OrdemCompraDetalhe::b_vincularOrdemRecebimentoClick() {
    HabilitaVinculoRecebimento(true);
    if (!b_vincularOrdemRecebimento->isEnabled()) return;
    VinculaOrdemRecebimento(MainTable->fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO")).value());
    AbreRecebimentos();
    AbrePelaOrdem(Q_EspecieGado, "ID_ORDEM_COMPRA_GADO");
}

// The link is written by the server and the order row read back, so the window's later save
// meets the stored row.
void TF_OrdemCompraDetalhe::VinculaOrdemRecebimento(const QVariant& id_ordem_recebimento) {
    if (pnlOrdemRecebimento->isHidden()) return;
    const bool vinculada = b_vincularOrdemRecebimento->text() != tr("Vincular Recebimento");
    if (!vinculada && (id_ordem_recebimento.isNull() || db::decimalOf(id_ordem_recebimento) == Decimal())) {
        Dialogs::warning(tr("Informe a Ordem de Recebimento!"));
        DBEditOrdemRecebimento->setFocus();
        return;
    }
    // What else the user typed is saved first; the link itself is the server's to write, so a
    // refused link leaves the order as it is stored.
    if (MainTable->isEditing()) {
        for (const char* campo : {"ID_ORDEM_RECEBIMENTO", "PROCEDENCIA_ORDEM_RECEBIMENTO"}) {
            db::Field& f = MainTable->fieldByName(QLatin1String(campo));
            if (f.value() != f.oldValue()) f.setValue(f.oldValue());
        }
        GravaAntesDaOperacao();
    }
    try {
        EmUmaTransacao([&] {
            if (vinculada) {
                b_vincularOrdemRecebimento->setText(tr("Vincular Recebimento"));
                auto q = consulta("SELECT ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_DESVINCULAR_ORDEM_RECEBIMENTO(:ID_ORDEM_COMPRA_GADO)");
                q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
                q->execSql();
            } else {
                b_vincularOrdemRecebimento->setText(tr("Desfazer Vínculo"));
                auto q = consulta("SELECT ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_VINCULAR_ORDEM_RECEBIMENTO(:ID_ORDEM_COMPRA_GADO, :ID_ORDEM_RECEBIMENTO)");
                q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
                q->paramByName(QStringLiteral("ID_ORDEM_RECEBIMENTO")).setValue(id_ordem_recebimento);
                q->execSql();
            }
        });
    } catch (...) {
        b_vincularOrdemRecebimento->setText(vinculada ? tr("Desfazer Vínculo") : tr("Vincular Recebimento"));
        throw;
    }
    const bool editando = MainTable->isEditing();
    if (editando) MainTable->cancel();
    MainTable->refreshRecord();
    if (editando) MainTable->edit();
}
