/*
 * Runs a lookup over a SELECT given as text. Open wraps it with consultaEnvolvida and opens it
 * before anything is shown, since the search panel is prepared from the open query. Searches hand
 * the query's current lines to abreComCondicao, and title clicks go to ordenaPorTitulo.
 */
#include "framework/U_PesquisaGlobal2.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QLineEdit>
#include <QPushButton>

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

// DefaultOperator in Open counts this list from 1, so 1 is "Contendo" and 4 is "="; a change of
// order changes what callers' numbers select.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaOperador(parent, QStringLiteral("B_Pesquisa"),
                          {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                           QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                           QStringLiteral(">="), QStringLiteral("<>")}) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = botaoPesquisa_;
    connect(DBGrid1, &DBGrid::titleClicked, this, guard([this](const GridColumn& coluna) { ordenaPorTitulo(coluna); }));
    retranslate();
}

void TF_PesquisaGlobal2::retranslate() {
    TF_PesquisaOperador::retranslate();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("Pesquisar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    db::Query& q = Query();
    const FechaConsulta fecha{q};
    q.sql().setLines(consultaEnvolvida(SQL));
    q.open();
    mostraPesquisa(Panel_Pesquisa, Style == pgWordSearch);
    if (Style == pgWordSearch) {
        preencheCampos();
        selecionaPadroes(DefaultField, DefaultOperator);
        Word_Search->setFocus();
    } else {
        DBGrid1->setFocus();
    }
    if (exec() != Accepted) return {};
    // ResultField 1 reads field 0, from the row that is current on acceptance.
    return q.field(ResultField - 1).value();
}

void TF_PesquisaGlobal2::Pesquisa() {
    const CursorEspera espera;
    abreComCondicao(Query().sql().lines());
}
