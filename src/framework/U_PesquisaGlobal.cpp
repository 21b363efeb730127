/*
 * Runs a lookup over a query its caller has written, and sorts a grid's query when a column title
 * is clicked. Open clears the typed text, runs the query through FormShow and Pesquisa, and only
 * then shows the dialog. A search changes nothing but the value of :WordSearch before reopening,
 * while a title click rewrites the SQL text through OrdenaPorColuna. The caller and the dialog
 * share Query(), ResultField and WordSearch, so these must be set before Open.
 */
#include "framework/U_PesquisaGlobal.h"

#include "platform/db/SqlText.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : TF_PesquisaBase(parent, QStringLiteral("B_Pesquisa")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    B_Pesquisa = botaoPesquisa_;

    Panel_Pesquisa = new QFrame(ClientArea);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    Word_Search = new QLineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Label1 = new QLabel(Panel_Pesquisa);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = new QRadioButton(Panel_Pesquisa);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    // The starting mode only: FormShow does not set the buttons back, so the mode last chosen
    // applies the next time too.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(Panel_Pesquisa);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(Panel_Pesquisa);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));

    auto* modos = new QHBoxLayout;
    modos->addWidget(Label1);
    modos->addWidget(RadioButton1);
    modos->addWidget(RadioButton2);
    modos->addWidget(RadioButton3);
    modos->addStretch();
    auto* painel = new QVBoxLayout(Panel_Pesquisa);
    painel->setContentsMargins(0, 0, 0, 0);
    painel->addWidget(Word_Search);
    painel->addLayout(modos);
    layoutCliente_->insertWidget(0, Panel_Pesquisa);

    ligaTextoPesquisa(Word_Search);
    connect(DBGrid1, &DBGrid::titleClicked, this,
            guard([this](const GridColumn& coluna) { OrdenaPorColuna(DBGrid1, coluna); }));
    // Comes last because it writes to the widgets made above; the base constructor cannot reach
    // this override.
    retranslate();
}

void TF_PesquisaGlobal::retranslate() {
    TF_PesquisaBase::retranslate();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("Pesquisar"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
}

QVariant TF_PesquisaGlobal::Open() {
    db::Query& q = Query();
    const FechaConsulta fecha{q};
    FormShow();
    if (exec() != Accepted) return {};
    // Reached only on acceptance, which is why a cancel leaves the earlier row available to
    // GetResults.
    Results.clear();
    for (int i = 0; i < q.fieldCount(); ++i) Results << q.field(i).value();
    return q.field(ResultField - 1).value();
}

// Runs before the dialog comes up, so that a failure of the caller's SQL goes back to the
// caller and nothing is shown.
void TF_PesquisaGlobal::FormShow() {
    mostraPesquisa(Panel_Pesquisa, WordSearch);
    Word_Search->clear();
    Pesquisa();
    if (WordSearch) Word_Search->setFocus();
    else DBGrid1->setFocus();
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // After a row of three columns, 1 to 3 are valid and 0 or 4 throws; before the first accepted
    // row the list is empty and any index throws.
    if (index < 1 || index > Results.size()) throw std::out_of_range("GetResults: índice fora da lista");
    return Results.at(index - 1);
}

void TF_PesquisaGlobal::Pesquisa() {
    // The typed text goes through likeLiteral before the wildcards are added around it. Typing "
    // ana " gives "%ANA%" by default, "ANA%" with RadioButton2 and "%ANA" with RadioButton3. As
    // the text is put in upper case, the caller's SQL has to compare it with upper-case values
    // wherever the database distinguishes case.
    const QString texto = db::likeLiteral(Word_Search->text().toUpper().trimmed());
    QString padrao = u'%' + texto + u'%';
    if (RadioButton2->isChecked()) padrao = texto + u'%';
    else if (RadioButton3->isChecked()) padrao = u'%' + texto;
    db::Query& q = Query();
    q.close();
    // A lookup without the search panel may have no :WordSearch in its SQL.
    if (db::Param* busca = q.findParam(QStringLiteral("WordSearch"))) busca->setAsString(padrao);
    q.open();
}

namespace {

// Cuts a query's text as the sort rebuilds it: what comes before its first "where" (or
// "order by"), the condition after "where", and the order after "order by". Each word is
// followed by one character (a blank or a line break) that belongs to neither part.
struct PartesConsulta {
    QString cabeca, condicao, ordem;
};

// The searches run on a lower-case copy, but the parts are cut from the original text. For "select
// A from T where B = 1 order by A" plus its line break, "where" is at 16 and "order by" at 28: the
// head is "select A from T ", the condition starts at 22 ("B = 1 ") and the order at 37 ("A").
PartesConsulta partesDe(const QString& texto) {
    const QString minusculo = texto.toLower();
    const qsizetype a = minusculo.indexOf(QLatin1String("where"));
    const qsizetype b = minusculo.indexOf(QLatin1String("order by"));
    const qsizetype fim = texto.size() - 1;  // the trailing line break stays out
    // A length below zero becomes zero, since mid takes -1 as "up to the end".
    const auto trecho = [&texto](qsizetype inicio, qsizetype ate) { return texto.mid(inicio, std::max<qsizetype>(0, ate - inicio)); };

    PartesConsulta partes;
    partes.cabeca = a >= 0 ? texto.left(a) : b >= 0 ? texto.left(b) : texto;
    if (a >= 0) partes.condicao = trecho(a + 6, b >= 0 ? b : fim);
    if (b >= 0) partes.ordem = trecho(b + 9, fim);
    return partes;
}

}  // namespace

void OrdenaPorColuna(DBGrid* grid, const GridColumn& coluna) {
    auto* query = dynamic_cast<db::Query*>(grid->dataset());
    if (!query) return;
    const CursorEspera espera;
    const QStringList anterior = query->sql().lines();
    const QString texto = anterior.join(u'\n') + u'\n';
    const PartesConsulta partes = partesDe(texto);

    QString novo = partes.cabeca;
    if (!partes.condicao.trimmed().isEmpty()) novo += QStringLiteral(" where ") + partes.condicao.trimmed();
    const QString campo = db::quotedIdentifier(coluna.fieldName());
    const QString ascendente = QStringLiteral(" ASC /* ORDER ASC */");
    // The direction is remembered in the SQL text itself: finding this exact ascending clause
    // means the last click sorted the same column upwards, so this one goes down. The spelling and
    // blanks here must match what is written below, or the toggle stops working.
    const bool eraAscendente = texto.contains(QStringLiteral(" order by ") + campo + ascendente);
    if (partes.ordem != campo)
        novo += QStringLiteral(" order by ") + campo + (eraAscendente ? QStringLiteral(" DESC /* ORDER DESC */") : ascendente);

    // Parameters keep their values across the new text: they keep their names.
    query->sql().setLines({novo});
    // On success the new text stays in the query, so later searches keep the sort. On failure the
    // old lines are put back and reopened; an error from that second open goes on to the caller.
    try {
        query->open();
    } catch (const std::exception&) {
        Dialogs::error(QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"));
        query->sql().setLines(anterior);
        query->open();
    }
}
