/*
 * Edits one item directly in the detail window's items dataset, so what the handlers write is at
 * once in that window's current row. FormShow loads the commission settings and decides which
 * controls are enabled or visible; the exit handlers then turn typed codes into names, rates and
 * prices. The lookup buttons write the chosen code and call the same exit handlers, so both ways
 * of entry meet the same rules. Grava wraps the inherited save to keep the order's totals in step
 * with its outcome.
 */
#include "purchase/U_OrdemCompraItens.h"

#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

TF_OrdemCompraItens::TF_OrdemCompraItens(TF_OrdemCompraDetalhe* detalhe)
    : TCF_OrdemCompraItens(&detalhe->DS_Item_Ordem_Compra_Gado, detalhe), detalhe_(detalhe) {
    connect(SpeedButton12, &QPushButton::clicked, this, guard([this] { SpeedButton12Click(); }));
    connect(b_raca, &QPushButton::clicked, this, guard([this] { b_racaClick(); }));
    DBEdit1->onExit = [this] { DBEdit1Exit(); };
    DBEdit5->onExit = [this] { DBEdit5Exit(); };
    DBEdit2->onEnter = [this] { DBEdit2Enter(); };
}

db::Query& TF_OrdemCompraItens::Itens() const { return detalhe_->Q_Item_Ordem_Compra_Gado; }

// Returns the dataset's own field, not a copy, so setting it changes the item being edited.
db::Field& TF_OrdemCompraItens::Campo(const QString& nome) const { return Itens().fieldByName(nome); }

// A changed item of an order under modification, or of an approved order still taking items
// without negotiated-species control, keeps its species, breed and weight.
bool TF_OrdemCompraItens::Bloqueado() {
    // The lock applies only to an existing item being changed; a new one in Insert state stays
    // open for entry.
    if (Itens().state() != db::Dataset::State::Edit) return false;
    db::Query& pedido = *detalhe_->MainTable;
    // An order in FE with ID_MODIFICA_OC 12 is locked here; one in FE with 0 is locked only if the
    // second condition holds.
    const bool modificacao = pedido.fieldByName(QStringLiteral("Situação")).asString() == QLatin1String("FE") &&
                             pedido.fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat() > 0;
    return modificacao || (detalhe_->habilitaBotaoInclui() && detalhe_->Parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") == 0);
}

void TF_OrdemCompraItens::FormShow() {
    TCF_OrdemCompraItens::FormShow();
    Label7->setText(detalhe_->ParametroCompraTexto("UNIDADE_COMPRA"));
    // Must be read before the commission edit is set up below and before DBEdit1Exit runs, since
    // both rely on comissao_.
    comissao_ = detalhe_->ComissaoEspecie(detalhe_->MainTable->fieldByName(QStringLiteral("Código Assessor")).asString());
    const bool porEspecie = comissao_.utiliza == 1;
    DBEdit6->setVisible(porEspecie);
    LabelComissao->setVisible(porEspecie);

    const bool bloqueado = Bloqueado();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit5, b_raca, DBEdit1, SpeedButton12, DBEdit3, B_Novo})
        w->setEnabled(!bloqueado);
    Novo1->setEnabled(!bloqueado);
    // DBEdit2 is only ever switched on here; under the lock it keeps the state the inherited
    // FormShow left it in.
    if (!bloqueado) DBEdit2->setEnabled(true);
    // Editing the rate needs all three: no lock, commission by species in use, and permission to
    // alter the rate.
    DBEdit6->setEnabled(!bloqueado && porEspecie && comissao_.permite_alterar_aliquota == 1);

    // While items can still be added, a new item shows the justification, and an existing one only
    // if it already has text other than blanks. The window grows from 256 to 344 to make room for
    // it.
    const bool justifica = detalhe_->habilitaBotaoInclui() &&
                           (!Campo(QStringLiteral("JUSTIFICATIVA")).asString().trimmed().isEmpty() ||
                            Itens().state() == db::Dataset::State::Insert);
    LabelJustificativa->setVisible(justifica);
    mmJustificativa->setVisible(justifica);
    setFixedHeight(justifica ? 344 : 256);

    // Under this pair of parameters DBEdit1Exit fills the price from the negotiated species, so it
    // can't be typed. The same pair is tested there and the two must change together.
    DBEditValorUnitario->setEnabled(!(detalhe_->ParametroCompra("VALIDAR_COTA_OC") == 2 &&
                                      detalhe_->ParametroCompra("INFORMAR_PRECO_TABELA_OC") == 1));
}

void TF_OrdemCompraItens::Grava() {
    // Catches everything, Abort included, because any way out of the save must undo the totals;
    // the rethrow lets the caller see the original failure.
    try {
        TCF_OrdemCompraItens::Grava();
    } catch (...) {
        detalhe_->DesfazTotaisDaOrdem();
        throw;
    }
    detalhe_->ConfirmaTotaisDaOrdem();
}

void TF_OrdemCompraItens::B_NovoClick() {
    if (DBEdit5->isVisible() && DBEdit5->isEnabled()) DBEdit5->setFocus();
    TCF_OrdemCompraItens::B_NovoClick();
}

void TF_OrdemCompraItens::SpeedButton12Click() {
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT id_especie_gado AS \"Código\", descricao AS \"Descrição\" FROM zorve_pec.especie_gado WHERE ativo = 1"),
        1, 2, 3, pgWordSearch);
    // Null means nothing was chosen, and the item stays as it was.
    if (codigo.isNull()) return;
    Campo(QStringLiteral("Código")).setValue(codigo);
    // Called by hand because setting the field in code is not leaving the edit; without it the
    // name, rate and price would stay those of the old code.
    DBEdit1Exit();
}

void TF_OrdemCompraItens::DBEdit1Exit() {
    db::Field& codigo = Campo(QStringLiteral("Código"));
    db::Field& nome = Campo(QStringLiteral("Espécie do Gado"));
    if (codigo.isNull() || codigo.asFloat() == 0) {
        nome.clear();
        return;
    }
    const auto especie = PesquisaRegistro(QStringLiteral("zorve_pec.especie_gado"), QStringLiteral("descricao, ativo"),
                                          QStringLiteral("id_especie_gado"), codigo.asFloat());
    if (especie) {
        const QString descricao = (*especie)[0].asString();
        // The lookup button lists active species only, so this catches inactive codes that were
        // typed. Abort also stops the rate and price below from being filled.
        if ((*especie)[1].asString().toInt() == 0) {
            Dialogs::information(tr("Atenção! Esta espécie %1 está inativado no sistema!").arg(descricao));
            nome.clear();
            DBEdit1->setFocus();
            throw Abort();
        }
        nome.setAsString(descricao);
    }
    db::Field& aliquota = Campo(QStringLiteral("ALIQUOTA_COMISSAO"));
    // Only a null or zero rate is filled in. A rate of 1.5 already on the item survives a change
    // of species.
    if (comissao_.utiliza == 1 && (aliquota.isNull() || aliquota.asDecimal() == Decimal()))
        aliquota.setAsDecimal(detalhe_->aliquotaComissaoEspecie(comissao_.idEspecieComissao, static_cast<int>(codigo.asInteger())));
    if (detalhe_->ParametroCompra("VALIDAR_COTA_OC") == 2 && detalhe_->ParametroCompra("INFORMAR_PRECO_TABELA_OC") == 1) {
        db::Query& negociados = detalhe_->QNegociacaoEspecie;
        // A species missing from the negotiated prices, or a list that isn't open, ends the
        // handler before the price is touched.
        if (!negociados.active() || !negociados.locate(QStringLiteral("id_especie_gado"), {codigo.value()})) {
            Dialogs::warning(tr("Atenção! Espécie não informada em \"Preços Negociados\""));
            throw Abort();
        }
        Campo(QStringLiteral("Valor Arroba")).setValue(negociados.fieldByName(QStringLiteral("VALOR_NEGOCIADO")).value());
    }
}

void TF_OrdemCompraItens::DBEdit2Enter() { quantidade_anterior = Campo(QStringLiteral("Quantidade")).asFloat(); }

void TF_OrdemCompraItens::b_racaClick() {
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT codigo_raca AS \"Código\", descricao AS \"Descrição\" FROM zorve_pec.raca"), 1, 2, 3, pgWordSearch);
    if (codigo.isNull()) return;
    Campo(QStringLiteral("CODIGO_RACA")).setValue(codigo);
    DBEdit5Exit();
}

void TF_OrdemCompraItens::DBEdit5Exit() {
    const db::Field& codigo = Campo(QStringLiteral("CODIGO_RACA"));
    // A null code blanks the description as well, so no breed name is left beside an empty code.
    Campo(QStringLiteral("DESCRICAO_RACA"))
        .setValue(codigo.isNull() ? QVariant()
                                  : PesquisaValor(QStringLiteral("zorve_pec.raca"), QStringLiteral("descricao"),
                                                  QStringLiteral("codigo_raca"), codigo.asFloat()));
}
