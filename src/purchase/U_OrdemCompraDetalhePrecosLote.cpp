// Editing the lot price lines of the purchase order detail window: the editing mode behind
// a login, which cells each line opens, what follows an accepted cell, the checks before a
// line is stored, and the writing of a posted line or lot row at once, each in its own
// transaction.
#include "framework/C_DataModule_Library.h"
#include "framework/U_LoginOrdemCompra.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheJustificativa.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

std::unique_ptr<db::Query> consulta(std::initializer_list<const char*> sql) {
    QStringList linhas;
    for (const char* l : sql) linhas << QString::fromUtf8(l);
    return std::make_unique<db::Query>(Data_Base(), linhas);
}

Decimal decimal(const db::Dataset& d, const char* campo) { return d.fieldByName(QLatin1String(campo)).asDecimal(); }

// A key compared as the lines compare them: empty counts as 0.
qint64 chave(const QVariant& valor) { return valor.isNull() ? 0 : db::decimalOf(valor).toInt64(); }

// Runs `passos` in a transaction of its own, committed when they all succeed and rolled
// back otherwise.
void EmTransacaoPropria(const std::function<void()>& passos) {
    db::Database& base = Data_Base();
    base.startTransaction();
    try {
        passos();
        base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        throw;
    }
}

}  // namespace

void TF_OrdemCompraDetalhe::LigaPrecosLote() {
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    Q_LoteAbatePreco.afterScroll = [this](db::Dataset&) { Q_LoteAbatePrecoAfterScroll(); };
    Q_LoteAbatePreco.beforeInsert = [](db::Dataset&) { throw Abort(); };
    Q_LoteAbatePreco.beforePost = [this](db::Dataset&) { Q_LoteAbatePrecoBeforePost(); };
    Q_LoteAbatePreco.afterPost = [this](db::Dataset&) { Q_LoteAbatePrecoAfterPost(); };
    Q_LoteAbate.afterPost = [this](db::Dataset&) { Q_LoteAbateAfterPost(); };

    DBGrid* g = cxGrid1DBBandedTableView1;
    auto aceito = [g](const char* campo, std::function<void()> efeito) {
        g->columnByField(QString::fromUtf8(campo))->setOnAccepted(std::move(efeito));
    };
    // A new head count or weight changes what the lot allows and the settled heads follow it.
    auto pesoOuDesconto = [this] {
        LeTotaisDoLote();
        Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE_ACERTO"))
            .setValue(Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE")).value());
        AtualizaPesoLiquido();
        TotalDaLinha();
    };
    aceito("QUANTIDADE", [this] {
        LeTotaisDoLote();
        Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE_ACERTO"))
            .setValue(Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE")).value());
        AtualizaPesoLiquido();
    });
    aceito("PESO", pesoOuDesconto);
    aceito("DESCONTO EFETUADO", pesoOuDesconto);
    aceito("QUANTIDADE_ACERTO", [this] {
        AtualizaPesoLiquido();
        TotalDaLinha();
    });
    aceito("VALOR_UNITARIO", [this] { TotalDaLinha(); });
    for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "ESPECIE PESAGEM"})
        aceito(campo, [this] { AtualizaPesoLiquido(); });
    connect(g, &DBGrid::buttonClicked, this,
            guard([this](int, const GridColumn& coluna) { PesquisaDaColuna(coluna.fieldName()); }));
}

bool TF_OrdemCompraDetalhe::PesoVivo() const {
    return MainTable->fieldByName(QStringLiteral("Peso Morto")).asInteger() != 1;
}

// ---- the editing mode -----------------------------------------------------------------------

// The login proves a user, and that user's right decides whether a carcass-weight line's
// adjusted price may change. A failed login ends the mode.
void TF_OrdemCompraDetalhe::SpeedButton1Click() {
    if (!SpeedButton1->isEnabled()) return;
    if (AbaVisivel(TabSheetPesoVivo) && PageControlPrecosLote->currentWidget() != TabSheetPesoVivo) {
        if (Q_LoteAbate.isEditing()) Q_LoteAbate.post();
        if (Q_LoteAbatePreco.isEditing()) Q_LoteAbatePreco.post();
        PageControlPrecosLote->setCurrentWidget(TabSheetPesoVivo);
    }
    auto login = std::make_unique<TF_LoginOrdemCompra>(this);
    login->exec();
    login_alteracao_LoteAbatePreco = login->conectou == 1;
    if (login_alteracao_LoteAbatePreco) {
        db::Query funcionario(Data_Base(), OrdemCompraDetalheSql::Q_Funcionario());
        funcionario.paramByName(QStringLiteral("USUARIO")).setAsString(login->current_user);
        funcionario.open();
        permite_alterar_precos_lote = !funcionario.isEmpty() &&
                                      funcionario.fieldByName(QStringLiteral("PERMITE_ALTERAR_PRECOS_LOTE")).asInteger() == 1 &&
                                      ParametroCompra("CONTROLE_DESCONTO") == 0;
        RegrasDaLinha(true);
        cxGrid1DBBandedTableView1->setFocus();
        const QModelIndex atual = cxGrid1DBBandedTableView1->currentIndex();
        if (const GridColumn* ras = cxGrid1DBBandedTableView1->columnByField(QStringLiteral("RASTREADO")); atual.isValid() && ras)
            cxGrid1DBBandedTableView1->setCurrentIndex(atual.siblingAtColumn(ras->index()));
    } else {
        permite_alterar_precos_lote = false;
        TravaColunasDoModo();
    }
    cxGrid1DBBandedTableView1->setFocus();
}

// Out of the editing mode no cell of the price lines takes a value; the list-value species
// keeps the focus it has from the start.
void TF_OrdemCompraDetalhe::TravaColunasDoModo() {
    for (const char* campo : {"VALOR_UNITARIO", "PESO", "CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "QUANTIDADE",
                              "QUANTIDADE_ACERTO", "DESCONTO EFETUADO", "ID_ESPECIE_GADO_NOTA", "VALOR_DESCONTO_FUNRURAL"})
        Trava(campo, false);
    cxGrid1DBBandedTableView1->columnByField(QStringLiteral("ESPECIE_PAUTA"))->setReadOnly(true).setFocusable(true);
}

// "Editable" is editable and focusable, "locked" neither.
void TF_OrdemCompraDetalhe::Trava(const char* campo, bool editavel) {
    if (GridColumn* c = cxGrid1DBBandedTableView1->columnByField(QString::fromUtf8(campo)))
        c->setReadOnly(!editavel).setFocusable(editavel);
}

// The adjusted unit price of a line: locked while prices above the daily quota need a
// release that is not used; with the price table as control, open only to a user whose
// right was read on entering the mode.
bool TF_OrdemCompraDetalhe::UnitarioAjustadoEditavel(bool entrando) {
    const int cota = ParametroCompra("VALIDAR_COTA_OC");
    if (cota == 1 && ParametroCompra("UTILIZA_LIBERACAO_PRECO") == 0) return false;
    if (!PesoVivo()) return permite_alterar_precos_lote && cota != 2;
    if (cota == 2) return entrando && permite_alterar_precos_lote;
    return ParametroCompra("CONTROLE_DESCONTO") == 0;
}

// Which cells of the current line open, while the editing mode is on; on entering the
// mode (`entrando`) the staff right counts for a live-weight order's price table control.
void TF_OrdemCompraDetalhe::RegrasDaLinha(bool entrando) {
    db::Query& p = Q_LoteAbatePreco;
    const bool linha = p.active() && !p.isEmpty();
    if (linha) quantidade_anterior = p.fieldByName(QStringLiteral("QUANTIDADE_ACERTO")).asFloat();
    if (!login_alteracao_LoteAbatePreco) return;
    const bool descontoLivre = ParametroCompra("CONTROLE_DESCONTO") == 0;
    const bool liberado = Q_LoteAbate.active() && !Q_LoteAbate.isEmpty() &&
                          !Q_LoteAbate.fieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).isNull();
    for (const char* campo : {"ESPECIE PESAGEM", "DESCONTO", "PESO_LIQUIDO", "VALOR_UNITARIO", "PESO", "CLASSIFICACAO",
                              "TIPIFICACAO", "DESCRICAO", "QUANTIDADE", "TOTAL"})
        Trava(campo, false);
    Trava("ESPECIE_PAUTA", !liberado);
    Trava("ID_ESPECIE_GADO_NOTA", !liberado);
    Trava("DESCONTO EFETUADO", descontoLivre);
    Trava("QUANTIDADE_ACERTO", true);
    Trava("VALOR_DESCONTO_FUNRURAL", true);
    if (!linha) return;
    Trava("VALOR_UNITARIO", UnitarioAjustadoEditavel(entrando));
    if (PesoVivo() && p.fieldByName(QStringLiteral("TIPO_PESO")).asString() == QLatin1String("Vivo")) {
        const bool condenada = !p.fieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO_CONDENACAO")).isNull();
        const bool pesagemNoRecebimento = lista_->Q_Empresa.active() && !lista_->Q_Empresa.isEmpty() &&
                                          lista_->Q_Empresa.fieldByName(QStringLiteral("PESAGEM_ITEM_RECEBIMENTO")).asInteger() != 0;
        for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "QUANTIDADE"}) Trava(campo, !condenada);
        Trava("PESO", !pesagemNoRecebimento);
        if (pesagemNoRecebimento) Trava("QUANTIDADE", false);
        if (condenada) Trava("DESCONTO EFETUADO", false);
        Trava("QUANTIDADE_ACERTO", !condenada);
    }
    if (PesoVivo() && ParametroCompra("SEGMENTAR_ACERTO_VIVO_DESTINO") == 1)
        for (const char* campo : {"TIPIFICACAO", "QUANTIDADE", "PESO"}) Trava(campo, false);
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterScroll() { RegrasDaLinha(false); }

// ---- what follows an accepted cell ----------------------------------------------------------

// The lot's settled heads and weights, read with `outras`; the heads the lot allows follow
// them.
void TF_OrdemCompraDetalhe::LeTotaisDoLote(std::initializer_list<db::Query*> outras) {
    Q_TotalLoteAbatePreco.close();
    Q_TotalLoteAbatePreco.paramByName(QStringLiteral("ID_LOTE_ABATE"))
        .setValue(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    Q_TotalLoteAbatePreco.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    std::vector<db::Query*> consultas{&Q_TotalLoteAbatePreco};
    consultas.insert(consultas.end(), outras);
    db::Query::openTogether(consultas);
    quantidade_inicial = Q_TotalLoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asFloat();
}

// The line's total at the purchase unit (the arroba is 15 kg) and its Funrural value.
void TF_OrdemCompraDetalhe::TotalDaLinha() {
    db::Query& p = Q_LoteAbatePreco;
    if (!p.isEditing()) return;
    Decimal valor = decimal(p, "PESO_LIQUIDO") * decimal(p, "VALOR_UNITARIO");
    if (lista_->Q_Parametro_Compra.fieldByName(QStringLiteral("UNIDADE_COMPRA")).asString() == QLatin1String("@"))
        valor = valor.divide(Decimal::fromInt(15), 10);
    p.fieldByName(QStringLiteral("TOTAL")).setAsDecimal(Arredonda(2, valor));
    p.fieldByName(QStringLiteral("VALOR_DESCONTO_FUNRURAL")).setAsDecimal(Arredonda(2, CalculaValorFunrural()));
}

// A live-weight order's line: the net weight the window's close checks it against, so the
// cell shows what will be stored. The weight discount comes off the gross weight with the
// line's discount, then the yield applies.
void TF_OrdemCompraDetalhe::PesoLiquidoVivo() {
    db::Query& p = Q_LoteAbatePreco;
    const Decimal cem = Decimal::fromInt(100);
    const Decimal peso = decimal(p, "PESO");
    const Decimal liquido = (peso - decimal(p, "DESCONTO_PESO") - (peso * decimal(p, "DESCONTO EFETUADO")).divide(cem, 10)) *
                            decimal(p, "PERCENTUAL_APROVEITAMENTO");
    p.fieldByName(QStringLiteral("PESO_LIQUIDO")).setAsDecimal(liquido.divide(cem, 3));
}

// A live-weight order's line as stored; a carcass-weight order's from the lot's carcass
// weighings of the line's class, less the line's discount and the weight discount.
void TF_OrdemCompraDetalhe::AtualizaPesoLiquido() {
    db::Query& p = Q_LoteAbatePreco;
    if (!p.isEditing()) return;
    if (PesoVivo()) {
        PesoLiquidoVivo();
        return;
    }
    db::Query busca(Data_Base(), OrdemCompraDetalheSql::Q_BuscaPeso());
    for (const char* campo : {"ID_LOTE_ABATE", "ID_CLASSIFICACAO_PESAGEM", "ID_TIPIFICACAO_GADO", "ID_ESPECIE_GADO",
                              "ID_QUALIDADE_CARCACA"})
        busca.paramByName(QLatin1String(campo)).setValue(p.fieldByName(QLatin1String(campo)).value());
    busca.paramByName(QStringLiteral("QUANTIDADE")).setAsInteger(decimal(p, "QUANTIDADE_ACERTO").toInt64());
    busca.open();
    // Without weighings of its class the line keeps its net weight.
    if (busca.isEmpty()) return;
    const Decimal soma = decimal(busca, "PESO");
    const Decimal liquido = soma - (soma * decimal(p, "DESCONTO EFETUADO")).divide(Decimal::fromInt(100), 10);
    p.fieldByName(QStringLiteral("PESO_LIQUIDO")).setAsDecimal((liquido - decimal(p, "DESCONTO_PESO")).round(3));
}

// ---- lookups of the weighing's classes ------------------------------------------------------

// Only a live-weight order's lines change class here; the typification's discount then
// changes the net weight.
void TF_OrdemCompraDetalhe::PesquisaDaColuna(const QString& campo) {
    if (!PesoVivo()) return;
    db::Query& p = Q_LoteAbatePreco;
    QVariant escolhido;
    if (campo == QLatin1String("CLASSIFICACAO")) {
        escolhido = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM AS \"Código\", DESCRICAO AS \"Descrição\" "
                           "FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO "
                           "AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            {{QStringLiteral("ID_ESPECIE_GADO"), p.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value()},
             {QStringLiteral("CODIGO_EMPRESA"), MainTable->fieldByName(QStringLiteral("Empresa")).value()}},
            1, 2, 3, pgWordSearch);
        if (escolhido.isNull()) return;
        auto c = consulta({"SELECT C.ID_CLASSIFICACAO_PESAGEM, C.DESCRICAO, C.ID_ESPECIE_GADO, E.DESCRICAO AS ESPECIE",
                           "  FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM C",
                           "  LEFT JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO",
                           " WHERE C.ID_CLASSIFICACAO_PESAGEM = :ID"});
        c->paramByName(QStringLiteral("ID")).setValue(escolhido);
        c->open();
        if (c->isEmpty()) return;
        p.edit();
        p.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).setValue(escolhido);
        p.fieldByName(QStringLiteral("CLASSIFICACAO")).setValue(c->fieldByName(QStringLiteral("DESCRICAO")).value());
        p.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(c->fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value());
        p.fieldByName(QStringLiteral("ESPECIE PESAGEM")).setValue(c->fieldByName(QStringLiteral("ESPECIE")).value());
    } else if (campo == QLatin1String("TIPIFICACAO")) {
        escolhido = F_PesquisaGlobal5->Open(QStringLiteral("SELECT ID_TIPIFICACAO_GADO AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                           "FROM ZORVE_PEC.TIPIFICACAO_GADO"),
                                            1, 2, 3, pgWordSearch);
        if (!escolhido.isNull()) {
            auto t = consulta({"SELECT DESCRICAO, COALESCE(DESCONTO, 0) AS DESCONTO FROM ZORVE_PEC.TIPIFICACAO_GADO",
                               " WHERE ID_TIPIFICACAO_GADO = :ID"});
            t->paramByName(QStringLiteral("ID")).setValue(escolhido);
            t->open();
            if (!t->isEmpty()) {
                p.edit();
                p.fieldByName(QStringLiteral("ID_TIPIFICACAO_GADO")).setValue(escolhido);
                p.fieldByName(QStringLiteral("TIPIFICACAO")).setAsString(t->fieldByName(QStringLiteral("DESCRICAO")).asString().left(3));
                p.fieldByName(QStringLiteral("DESCONTO")).setValue(t->fieldByName(QStringLiteral("DESCONTO")).value());
            }
        }
        AtualizaPesoLiquido();
    } else if (campo == QLatin1String("DESCRICAO")) {
        escolhido = F_PesquisaGlobal5->Open(QStringLiteral("SELECT ID_QUALIDADE_CARCACA AS \"Código\", DESCRICAO AS \"Descrição\" "
                                                           "FROM ZORVE_PEC.QUALIDADE_CARCACA"),
                                            1, 2, 3, pgWordSearch);
        if (escolhido.isNull()) return;
        auto q = consulta({"SELECT DESCRICAO FROM ZORVE_PEC.QUALIDADE_CARCACA WHERE ID_QUALIDADE_CARCACA = :ID"});
        q->paramByName(QStringLiteral("ID")).setValue(escolhido);
        q->open();
        if (q->isEmpty()) return;
        p.edit();
        p.fieldByName(QStringLiteral("ID_QUALIDADE_CARCACA")).setValue(escolhido);
        p.fieldByName(QStringLiteral("DESCRICAO")).setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    }
}

// ---- before a line is stored ----------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforePost() {
    db::Query& p = Q_LoteAbatePreco;
    itensAguardamLiberacao_ = false;
    motivoReclassificacao_ = QVariant();

    // The lot's release and its totals, read together.
    auto liberacao = consulta({"SELECT COALESCE(DATA_LIBERACAO_FAT, DATA_LIBERACAO_FAT_WF) AS LIBERACAO",
                               "  FROM ZORVE_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE"});
    liberacao->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(p.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    LeTotaisDoLote({liberacao.get()});
    if (!liberacao->isEmpty() && !liberacao->fieldByName(QStringLiteral("LIBERACAO")).isNull()) {
        Dialogs::error(tr("Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. "
                          "Por favor, verifique."));
        p.cancel();
        throw Abort();
    }

    if (PesoVivo()) PesoLiquidoVivo();
    TotalDaLinha();
    if (!p.modified() || ParametroCompra("VALIDAR_COTA_OC") == 2) return;

    NegociadoDaEspecie();
    const Decimal calculado = decimal(p, "UNITARIO_CALCULADO");
    const QString metodo = lista_->Q_Parametro_Compra.fieldByName(QStringLiteral("VALIDAR_COTA_METODO")).asString();
    if (ParametroCompra("VALIDAR_COTA_OC") == 1 &&
        (ParametroCompra("UTILIZA_LIBERACAO_PRECO") == 1 || metodo == QLatin1String("F")) &&
        calculado < decimal(p, "VALOR_UNITARIO")) {
        Q_LoteAbatePrecoLiberado.close();
        Q_LoteAbatePrecoLiberado.paramByName(QStringLiteral("ID_LOTE_ABATE_PRECO"))
            .setValue(p.fieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).value());
        Q_LoteAbatePrecoLiberado.open();
        itensAguardamLiberacao_ = Q_LoteAbatePrecoLiberado.isEmpty();
    }

    const double acertada = Q_TotalLoteAbatePreco.isEmpty() ? 0 : Q_TotalLoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
    if (acertada - quantidade_anterior + p.fieldByName(QStringLiteral("QUANTIDADE_ACERTO")).asFloat() > quantidade_inicial) {
        Dialogs::warning(tr("Quantidade maior que a permitida! "));
        cxGrid1DBBandedTableView1->setFocus();
        if (const GridColumn* c = cxGrid1DBBandedTableView1->columnByField(QStringLiteral("QUANTIDADE_ACERTO")))
            cxGrid1DBBandedTableView1->setCurrentIndex(cxGrid1DBBandedTableView1->currentIndex().siblingAtColumn(c->index()));
        throw Abort();
    }

    const db::Field& unitario = p.fieldByName(QStringLiteral("VALOR_UNITARIO"));
    if (!PesoVivo() && Parametro("UTILIZA_MOTIVO_RECLASSIFICACAO") == 1 &&
        db::decimalOf(unitario.value()) != db::decimalOf(unitario.oldValue())) {
        auto justificativa = std::make_unique<TF_OrdemCompraDetalheJustificativa>(this);
        if (justificativa->exec() != QDialog::Accepted) {
            Dialogs::error(tr("Para alterar o Valor unitário, é necessário informar a Justificativa! "));
            throw Abort();
        }
        motivoReclassificacao_ = justificativa->Motivo();
    }
}

// A new invoice species, or a new list-value species under the same invoice species, takes
// the order item's negotiated value; the calculated value takes the typification's discount.
void TF_OrdemCompraDetalhe::NegociadoDaEspecie() {
    db::Query& p = Q_LoteAbatePreco;
    const db::Field& nota = p.fieldByName(QStringLiteral("ID_ESPECIE_GADO_NOTA"));
    const db::Field& pauta = p.fieldByName(QStringLiteral("ESPECIE_PAUTA"));
    const bool notaMudou = chave(nota.value()) != chave(nota.oldValue());
    const bool pautaMudou = chave(pauta.value()) != chave(pauta.oldValue());
    if (!notaMudou && !pautaMudou) return;
    Q_ValorNegociado.close();
    Q_ValorNegociado.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    Q_ValorNegociado.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(nota.isNull() ? pauta.value() : nota.value());
    Q_ValorNegociado.open();
    if (Q_ValorNegociado.isEmpty()) return;
    const Decimal negociado = decimal(Q_ValorNegociado, "VALOR_ARROBA");
    const Decimal cem = Decimal::fromInt(100);
    const Decimal bonus = p.fieldByName(QStringLiteral("TIPO_BONUS")).asString() == QLatin1String("V")
                              ? decimal(p, "VALOR_BONUS")
                              : (negociado * decimal(p, "VALOR_BONUS")).divide(cem, 10);
    const Decimal calculado = negociado - (negociado * decimal(p, "DESCONTO")).divide(cem, 2) + bonus.round(2);
    p.fieldByName(QStringLiteral("VALOR_UNITARIO_ORIGINAL")).setAsDecimal(negociado);
    p.fieldByName(QStringLiteral("UNITARIO_CALCULADO")).setAsDecimal(calculado);
    if (notaMudou && decimal(p, "VALOR_UNITARIO").isZero()) {
        p.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsDecimal(calculado);
        TotalDaLinha();
    }
}

// ---- writing at once ------------------------------------------------------------------------

// The posted line is written with what its checks decided (the order's items waiting for a
// price release, the reason for a new unit value) in one transaction; then the lot's totals
// and summary are read again. A write that fails writes nothing and leaves the line in edit
// with what was typed.
void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterPost() {
    db::Query& p = Q_LoteAbatePreco;
    if (!p.updatesPending()) return;
    try {
        // A line alone is written in the transaction its write opens, without a savepoint.
        if (!itensAguardamLiberacao_ && !motivoReclassificacao_.isValid()) p.applyUpdates();
        else EmTransacaoPropria([&] {
            p.applyUpdates();
            if (itensAguardamLiberacao_) {
                Q_AtualizaItem.paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("A"));
                Q_AtualizaItem.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
                Q_AtualizaItem.execSql();
            }
            if (motivoReclassificacao_.isValid()) {
                auto motivo = consulta({"UPDATE /*PRG# 8018*/ ZORVE_PEC.LOTE_ABATE_PRECO",
                                        "   SET ID_MOTIVO_RECLASSIFICACAO = :ID_MOTIVO_RECLASSIFICACAO",
                                        " WHERE ID_LOTE_ABATE_PRECO = :ID_LOTE_ABATE_PRECO"});
                motivo->paramByName(QStringLiteral("ID_MOTIVO_RECLASSIFICACAO")).setValue(motivoReclassificacao_);
                motivo->paramByName(QStringLiteral("ID_LOTE_ABATE_PRECO"))
                    .setValue(p.fieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).value());
                motivo->execSql();
            }
        });
    } catch (...) {
        VoltaLinhaParaEdicao();
        throw;
    }
    p.commitUpdates();
    quantidade_anterior = p.fieldByName(QStringLiteral("QUANTIDADE_ACERTO")).asFloat();
    // The lot's totals are read afresh by every check that uses them (the next line's post, a
    // new head count or weight); only the summary shown follows the line now.
    AbreResumoLote();
}

void TF_OrdemCompraDetalhe::VoltaLinhaParaEdicao() {
    db::Query& p = Q_LoteAbatePreco;
    std::vector<QVariant> digitados;
    for (int i = 0; i < p.fieldCount(); ++i) digitados.push_back(p.field(i).value());
    p.cancelUpdates();
    p.edit();
    for (int i = 0; i < p.fieldCount(); ++i)
        if (p.field(i).value() != digitados[static_cast<size_t>(i)]) p.field(i).setValue(digitados[static_cast<size_t>(i)]);
}

// A lot row is written at once with the purchase authority's rebalance, then the lot's
// summary is read again. A write that fails shows the lot as stored.
void TF_OrdemCompraDetalhe::Q_LoteAbateAfterPost() {
    if (!Q_LoteAbate.updatesPending()) return;
    try {
        EmTransacaoPropria([&] {
            Q_LoteAbate.applyUpdates();
            const QString situacao = Situacao();
            if (Parametro("ATIVA_ALCADA_COMPRA") == 1 && situacao != QLatin1String("PE") && situacao != QLatin1String("CA")) {
                db::Query q(Data_Base(), OrdemCompraDetalheSql::reprocessaSaldoPelaOc());
                q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
                q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
                q.execSql();
            }
        });
    } catch (...) {
        Q_LoteAbate.cancelUpdates();
        throw;
    }
    Q_LoteAbate.commitUpdates();
    AbreResumoLote();
}
