/*
 * Asks for a day and runs one of two database routines on it, after a confirmation and a check of
 * that day's orders. The caller sets vDataAbate, vIdLinhaProducao and the caption of btnFechar
 * before showing the dialog; showEvent copies the date into the edit and the click handler reads
 * the caption to choose its path. Both checks go through contaOrdens, which counts the orders and
 * whatever stands in the way. Executa comes last, and the dialog is accepted only once its commit
 * has gone through.
 */
#include "purchase/U_OrdemCompraFecharPrevisaoEscala.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(QWidget* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_OrdemCompraFecharPrevisaoEscala"));
    setWindowTitle(tr("Fechar Previsão de Abate"));
    setMinimumWidth(360);
    btnFechar = addToolButton(QStringLiteral("btnFechar"), tr("&Fechar Escala"), {});
    btnFechar->setMinimumWidth(150);
    // "&Sair" stays the last button of the bar.
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    // B_Sair is taken out first so that the index of btnFechar is counted without it. With the bar
    // holding B_Sair then btnFechar, removal leaves btnFechar at 0 and B_Sair goes back in at 1.
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->indexOf(btnFechar) + 1, B_Sair);

    Label1 = new QLabel(tr("Data Abate"), ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtDataAbate = new DateEdit(ClientArea);
    edtDataAbate->setObjectName(QStringLiteral("edtDataAbate"));
    Label1->setBuddy(edtDataAbate);
    auto* linha = new QHBoxLayout(ClientArea);
    linha->addWidget(Label1);
    linha->addWidget(edtDataAbate);
    linha->addStretch();

    connect(btnFechar, &QPushButton::clicked, this, guard([this] { btnFecharClick(); }));
}

void TF_OrdemCompraFecharPrevisaoEscala::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // The date is copied here and not in the constructor because vDataAbate is assigned after
    // construction. Each show also discards a day typed earlier.
    edtDataAbate->setDate(vDataAbate);
}

void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick() {
    const QDate data = edtDataAbate->date();
    if (!data.isValid()) {
        Dialogs::warning(tr("É Necessário informar a Data do Abate!"));
        return;
    }
    // The caption must equal this translated text, ampersand included, to take the closing path;
    // any other caption takes the reopening path.
    if (btnFechar->text() == tr("&Fechar Previsão Abate")) {
        if (Dialogs::confirm(tr("Deseja Fechar a Previsão da Escala de Abate?")) != Dialogs::Button::Yes) return;
        if (!PodeFechar(data)) return;
        Executa("PKG_ESCALA_ORDEM_COMPRA_FECHAR_PREVISAO_ESCALA", data);
    } else {
        if (Dialogs::confirm(tr("Deseja Reabrir a Previsão da Escala de Abate?")) != Dialogs::Button::Yes) return;
        if (!PodeReabrir(data)) return;
        Executa("PKG_ESCALA_ORDEM_COMPRA_REABRIR_PREVISAO_ESCALA", data);
    }
}

namespace {

// The line's orders of one slaughter day: how many, and how many are the condition's.
std::pair<qint64, qint64> contaOrdens(double id_linha, const QDate& data, const QStringList& condicao) {
    // The join repeats an order once per lot, so orders are counted DISTINCT: one with three lots
    // counts once, and one with no lots still counts through the LEFT JOIN. The caller's condition
    // must supply the column RECUSAM, which is read below.
    QStringList sql{QStringLiteral("SELECT COUNT(DISTINCT O.ID_ORDEM_COMPRA_GADO) AS QUANTIDADE,")};
    sql << condicao;
    sql << QStringLiteral("  FROM ZORVE_PEC.ORDEM_COMPRA_GADO O")
        << QStringLiteral("  LEFT JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO")
        << QStringLiteral(" WHERE O.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")
        << QStringLiteral("   AND O.DATA_ABATE >= :DATA AND O.DATA_ABATE < CAST(:DATA AS TIMESTAMP) + INTERVAL '1 day'");
    db::Query q(Data_Base(), sql);
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(id_linha);
    q.paramByName(QStringLiteral("DATA")).setAsDate(data);
    q.open();
    return {q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger(), q.fieldByName(QStringLiteral("RECUSAM")).asInteger()};
}

}  // namespace

bool TF_OrdemCompraFecharPrevisaoEscala::PodeFechar(const QDate& data) {
    // With orders in AP, FE and PE the counts are 3 and 1, so the PE order refuses the closing.
    const auto [ordens, abertas] = contaOrdens(
        vIdLinhaProducao, data,
        {QStringLiteral("       COUNT(DISTINCT O.ID_ORDEM_COMPRA_GADO) FILTER (WHERE O.SITUACAO NOT IN ('AP', 'FE', 'RE', 'CA')) AS RECUSAM")});
    if (ordens == 0) {
        Dialogs::warning(tr("Não possui ordem de compra para esta data informada!"));
        return false;
    }
    if (abertas > 0) {
        Dialogs::warning(tr("É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! "));
        return false;
    }
    return true;
}

bool TF_OrdemCompraFecharPrevisaoEscala::PodeReabrir(const QDate& data) {
    // COUNT skips null dates, so lots still open and orders without lots add nothing. A closed lot
    // is reached only through an order, so both refusals below can't apply at once.
    const auto [ordens, lotesFechados] =
        contaOrdens(vIdLinhaProducao, data, {QStringLiteral("       COUNT(L.DATA_FECHAMENTO) AS RECUSAM")});
    if (lotesFechados > 0) {
        Dialogs::warning(tr("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! "));
        return false;
    }
    if (ordens == 0) {
        Dialogs::warning(tr("Não possui ordem de compra para esta data informada!"));
        return false;
    }
    return true;
}

void TF_OrdemCompraFecharPrevisaoEscala::Executa(const char* rotina, const QDate& data) {
    // A routine name can't be a bound parameter, so it is put into the text; both callers pass a
    // literal. The line and the day are bound.
    db::Query q(Data_Base(), {QStringLiteral("SELECT ZORVE_PEC.%1(:ID_LINHA_PRODUCAO, :DATA_ABATE)").arg(QLatin1String(rotina))});
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(vIdLinhaProducao);
    q.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(data);
    try {
        q.execSql();
        // The commit sits inside the try so that its failure is shown like one of the routine and
        // accept() is not reached.
        Data_Base().commit();
    } catch (const db::DatabaseError& e) {
        // A lost connection is passed on to the caller instead of being shown here as a failure of
        // the routine.
        if (e.connectionLost()) throw;
        Dialogs::error(tr("Erro ao Fechar Escala: ") + e.message());
        return;
    }
    accept();
}
