/*
 * Runs a lookup over a SELECT with optional parameters and an optional first order. Open builds
 * the text, binds the values, opens the query and prepares the search panel before showing the
 * dialog. Searches reopen the query through Pesquisa, and the afterOpen handler hides ROWID after
 * each opening.
 */
#include "framework/U_PesquisaGlobal5.h"

#include "platform/db/SqlText.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QLineEdit>
#include <QPushButton>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
const QString kRowid = QStringLiteral("ROWID");
}

// DefaultOperator counts this list from 1: here 1 is "Iniciado" and 3 is "Contendo", unlike in
// TF_PesquisaGlobal2.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaOperador(parent, QStringLiteral("B_Localiza"),
                          {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                           QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                           QStringLiteral(">="), QStringLiteral("<>")}) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = botaoPesquisa_;
    habilitaBuscaPeloTexto();
    connect(DBGrid1, &DBGrid::titleClicked, this, guard([this](const GridColumn& coluna) { ordenaPorTitulo(coluna); }));
    retranslate();
}

void TF_PesquisaGlobal5::retranslate() {
    TF_PesquisaOperador::retranslate();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    return Open(SQL, {}, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const std::vector<std::pair<QString, QVariant>>& Valores,
                                  int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                                  const QString& OrderField) {
    db::Query& q = Query();
    const FechaConsulta fecha{q};
    QStringList linhas = consultaEnvolvida(SQL);
    // Added after the wrapped SELECT, so it orders the outer query; a name made only of blanks
    // adds no line.
    if (!OrderField.trimmed().isEmpty()) linhas << QStringLiteral("ORDER BY ") + db::quotedIdentifier(OrderField.trimmed());
    q.sql().setLines(linhas);
    // Bound after the text is set, because the parameters are named in that text, and before the
    // open that uses them.
    for (const auto& [nome, valor] : Valores) q.paramByName(nome).setValue(valor);
    // Set before the first open so that this one is covered too.
    q.afterOpen = [this](db::Dataset&) { escondeRowid(); };
    q.open();
    mostraPesquisa(Panel_Pesquisa, Style == pgWordSearch);
    if (Style == pgWordSearch) {
        preencheCampos();
        selecionaPadroes(DefaultField, DefaultOperator);
        // Removed after the defaults are chosen, because DefaultField counts ROWID: with ROWID,
        // CODE and NAME, 3 means NAME, but would lie past the end of a list already cut to two.
        removeCampo(kRowid);
        focaPesquisaSelecionada();
    } else {
        DBGrid1->setFocus();
    }
    if (exec() != Accepted) return {};
    return q.field(ResultField - 1).value();
}

void TF_PesquisaGlobal5::escondeRowid() {
    if (GridColumn* coluna = DBGrid1->columnByField(kRowid)) coluna->setVisible(false);
}

void TF_PesquisaGlobal5::Pesquisa() {
    const CursorEspera espera;
    abreComCondicao(Query().sql().lines());
    // Belongs to a search only: Open does not call Pesquisa, so a first result of one row is still
    // shown.
    aceitaRegistroUnico();
}
