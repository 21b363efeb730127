// The carcass weighings of the current lot: their generation, reached once "Visualizar
// Tudo" showed its button after a billing login, and their reclassification.
#include "framework/U_LoginFaturamento.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_GeraPesagemCarcaca.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_ReclassificacaoPesagens.h"

#include <QAction>
#include <QPushButton>

#include <memory>

void TF_OrdemCompraDetalhe::LigaCarcacas() {
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton4, &QPushButton::clicked, this, guard([this] { SpeedButton4Click(); }));
    connect(Visualizar1, &QAction::triggered, this, guard([this] { Visualizar1Click(); }));
}

void TF_OrdemCompraDetalhe::PostaLoteEPreco() {
    for (db::Query* q : {&Q_LoteAbate, &Q_LoteAbatePreco})
        if (q->isEditing()) q->post();
}

// The lot's price lines and buttons are read again however the generation ends.
void TF_OrdemCompraDetalhe::SpeedButton2Click() {
    PostaLoteEPreco();
    LoteParaPesagem lote;
    lote.idLoteAbate = Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asDecimal().toInt64();
    lote.quantidadePrevista = Q_LoteAbate.fieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).asInteger();
    lote.dataInicio = Q_LoteAbate.fieldByName(QStringLiteral("DATA_INICIO")).asDateTime();
    lote.ordemCompra = MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).asString();
    lote.dataAbate = MainTable->fieldByName(QStringLiteral("Data Abate")).asDateTime().date();
    lote.codigoEmpresa = MainTable->fieldByName(QStringLiteral("Empresa")).asString();
    auto reabre = [this] {
        AbrePrecosDoLote();
        BotoesDoLote();
    };
    try {
        const auto dialogo = std::make_unique<TF_GeraPesagemCarcaca>(lote, this);
        dialogo->exec();
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
}

// Only a login the server accepted shows or hides the generation button.
void TF_OrdemCompraDetalhe::Visualizar1Click() {
    const auto login = std::make_unique<TF_LoginFaturamento>(this);
    login->exec();
    if (login->conectou == 1) SpeedButton2->setVisible(SpeedButton2->isHidden());
}

// The weighings of the current price line's lot; its price lines are read again however
// the reclassification ends.
void TF_OrdemCompraDetalhe::SpeedButton4Click() {
    PostaLoteEPreco();
    const qint64 lote = Q_LoteAbatePreco.active() && !Q_LoteAbatePreco.isEmpty()
                            ? Q_LoteAbatePreco.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asDecimal().toInt64()
                            : Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asDecimal().toInt64();
    try {
        const auto dialogo = std::make_unique<TF_ReclassificacaoPesagens>(lote, Parametro("INFORMAR_ANIMAIS_MORTOS"), this);
        dialogo->exec();
    } catch (...) {
        AbrePrecosDoLote();
        throw;
    }
    AbrePrecosDoLote();
}
