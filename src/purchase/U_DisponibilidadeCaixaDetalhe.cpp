/*
 * Builds a consultation window that lists a company's purchase cash day by day and reads it on
 * request. The constructor creates the date editor and the grid, takes today's date from the
 * server and only then starts to watch the editor for changes. A changed date passes through a
 * check that puts today back when the date lies in the past, while the search button hands company
 * and date to the query. The grid follows that query through its data source, so opening the query
 * is what fills the rows.
 */
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Part A: the company's stored days, numbered in date order; part B: every calendar day,
// at zero. Each keeps its first seven business days from the base date up to the business
// day of the base date + 30; a day found in both shows the stored amounts.
const char* const kAlcadaCompraDiaria = R"SQL(SELECT /*PRG# 3362*/ X.DATA AS "data",
       SUM(X.CAIXA_PREVISTO) AS "caixa_previsto",
       SUM(X.VALOR_COMPRADO) AS "valor_comprado",
       SUM(X.VALOR_FATURADO) AS "valor_faturado",
       SUM(X.VALOR_TOTAL) AS "valor_total",
       SUM(COALESCE(X.REALIZADO, 0)) AS "Realizado",
       SUM(X.CAIXA_DISPONIVEL) AS "caixa_disponivel"
  FROM (SELECT A.DATA, A.CAIXA_PREVISTO, A.VALOR_COMPRADO, A.VALOR_FATURADO, A.REALIZADO, A.VALOR_TOTAL,
               A.CAIXA_DISPONIVEL, ROW_NUMBER() OVER (ORDER BY A.DATA) AS N
          FROM (SELECT CAST(AC.DATA AS TIMESTAMP(0)) AS DATA, AC.CAIXA_PREVISTO, AC.VALOR_COMPRADO, AC.VALOR_FATURADO,
                       COALESCE(AC.REALIZADO, 0) AS REALIZADO,
                       COALESCE(AC.VALOR_COMPRADO, 0) + COALESCE(AC.VALOR_FATURADO, 0) AS VALOR_TOTAL,
                       AC.CAIXA_DISPONIVEL
                  FROM ZORVE_PEC.ALCADA_COMPRA_DIARIA AC
                 CROSS JOIN (SELECT DATE_TRUNC('day', CAST(:data_base AS TIMESTAMP)) AS INICIO,
                                    ZORVE_FIN.PKG_FINANCEIRO_DIA_UTIL(CAST(:codigo_empresa AS NUMERIC),
                                                                      CAST(:data_base AS TIMESTAMP) + INTERVAL '30 days') AS FIM) P
                 WHERE AC.CODIGO_EMPRESA = :codigo_empresa
                   AND AC.DATA BETWEEN P.INICIO AND P.FIM
                   AND ZORVE.DIAS_UTEIS(AC.CODIGO_EMPRESA, AC.DATA, AC.DATA) = 1) A
        UNION
        SELECT G.DATA, 0, 0, 0, 0, 0, 0, ROW_NUMBER() OVER (ORDER BY G.DATA) AS N
          FROM (SELECT CAST(D AS TIMESTAMP(0)) AS DATA
                  FROM (SELECT DATE_TRUNC('day', CAST(:data_base AS TIMESTAMP)) AS INICIO,
                               ZORVE_FIN.PKG_FINANCEIRO_DIA_UTIL(CAST(:codigo_empresa AS NUMERIC),
                                                                 CAST(:data_base AS TIMESTAMP) + INTERVAL '30 days') AS FIM) P
                 CROSS JOIN GENERATE_SERIES(P.INICIO, P.FIM, INTERVAL '1 day') D
                 WHERE ZORVE.DIAS_UTEIS(CAST(:codigo_empresa AS NUMERIC), D, D) = 1) G) X
 WHERE X.N <= 7
 GROUP BY X.DATA
 ORDER BY X.DATA)SQL";

}  // namespace

// The SQL text is split at its line breaks because the query takes its statement as a list of
// lines. The data source points at the query member, which the class declares first, so the query
// is built before it and destroyed after it.
TF_DisponibilidadeCaixaDetalhe::TF_DisponibilidadeCaixaDetalhe(QWidget* parent)
    : TF_Consult_Form5(parent),
      Q_AlcadaCompraDiaria(Data_Base(), QString::fromUtf8(kAlcadaCompraDiaria).split(u'\n'), QStringLiteral("Q_AlcadaCompraDiaria")),
      DS_AlcadaCompraDiaria(&Q_AlcadaCompraDiaria) {
    setObjectName(QStringLiteral("F_DisponibilidadeCaixaDetalhe"));
    setWindowTitle(tr("Detalhes Disponibilidade Caixa para os próximos 7 dias úteis"));
    b_detalhe->hide();
    b_imprime->hide();

    auto* coluna = new QVBoxLayout(ClientArea);
    auto* painel = new QHBoxLayout;
    auto* rotulo = new QLabel(tr("Data Base"), ClientArea);
    cxDatalInicioVigencia = new QDateEdit(ClientArea);
    cxDatalInicioVigencia->setObjectName(QStringLiteral("cxDatalInicioVigencia"));
    // In Qt's notation MM is the month, while mm would be read as minutes.
    cxDatalInicioVigencia->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxDatalInicioVigencia->setCalendarPopup(true);
    // A typed date counts once it is complete.
    cxDatalInicioVigencia->setKeyboardTracking(false);
    // Widgets and layouts created here belong to ClientArea through Qt's parent chain, so nothing
    // deletes them by hand.
    rotulo->setBuddy(cxDatalInicioVigencia);
    painel->addWidget(rotulo);
    painel->addWidget(cxDatalInicioVigencia);
    painel->addStretch();
    coluna->addLayout(painel);
    view_CompraDiaria = new DBGrid(ClientArea);
    view_CompraDiaria->setObjectName(QStringLiteral("view_CompraDiaria"));
    coluna->addWidget(view_CompraDiaria);
    // Needs view_CompraDiaria to exist already, since MontaGrade works on that member.
    MontaGrade();
    resize(860, 380);

    vCodigoEmpresa = EmpresaAtual().toDouble();
    const QDateTime agora = DataServidor();
    // The check on the base date compares with this stored day, so it has to be set before any
    // date change can reach the handler.
    hoje_ = agora.date();
    // Set before the signal is connected, so filling in the first date doesn't run the check.
    cxDatalInicioVigencia->setDate(hoje_);
    connect(cxDatalInicioVigencia, &QDateEdit::dateChanged, this,
            guard([this](const QDate&) { cxDatalInicioVigenciaPropertiesEditValueChanged(); }));
    // The formats are applied after every opening, because the result's fields are looked up by
    // name on the dataset that has just been opened. The names are the quoted aliases of the
    // SELECT, including the capital in "Realizado".
    Q_AlcadaCompraDiaria.afterOpen = [](db::Dataset& d) {
        for (const char* campo : {"caixa_previsto", "valor_comprado", "valor_faturado", "valor_total", "Realizado", "caixa_disponivel"})
            d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
}

// Lays the grid out by hand: bands first, then the columns that refer to them by the index addBand
// returned. The date format comes last because columnByField can find a column only after it was
// added.
void TF_DisponibilidadeCaixaDetalhe::MontaGrade() {
    DBGrid* g = view_CompraDiaria;
    g->setDataSource(&DS_AlcadaCompraDiaria);
    g->setReadOnly(true);
    // The untitled bands carry the columns that belong to no group. Only the bought, invoiced and
    // total columns share a titled band.
    const int data = g->addBand(QString());
    const int aPagar = g->addBand(tr("Valor a Pagar"));
    const int realizado = g->addBand(QString());
    const int disponivel = g->addBand(QString());
    struct Coluna {
        const char* campo;
        const char* titulo;
        int banda;
    };
    // QT_TR_NOOP only marks the titles for the translation tools; the tr() call in the loop below
    // translates them at run time. A new column needs a matching alias in the SELECT.
    const Coluna colunas[] = {
        {"data", QT_TR_NOOP("Data"), data},
        {"caixa_previsto", QT_TR_NOOP("Caixa Previsto"), data},
        {"valor_comprado", QT_TR_NOOP("Valor Comprado"), aPagar},
        {"valor_faturado", QT_TR_NOOP("Valor Faturado"), aPagar},
        {"valor_total", QT_TR_NOOP("Total a Pagar"), aPagar},
        {"Realizado", QT_TR_NOOP("Realizado "), realizado},
        {"caixa_disponivel", QT_TR_NOOP("Caixa Disponível"), disponivel},
    };
    for (const Coluna& c : colunas) g->addColumn(QString::fromUtf8(c.campo), tr(c.titulo), 115).setBand(c.banda);
    g->columnByField(QStringLiteral("data"))->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

QDate TF_DisponibilidadeCaixaDetalhe::dataBase() const { return cxDatalInicioVigencia->date(); }

// Goes through the editor, so a date that differs from the shown one raises dateChanged and meets
// the same check as a typed one. Setting the date already shown raises no signal.
void TF_DisponibilidadeCaixaDetalhe::setDataBase(const QDate& data) { cxDatalInicioVigencia->setDate(data); }

// The days are read only here, never when the date changes.
void TF_DisponibilidadeCaixaDetalhe::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    // The previous result is closed first, so that open() runs with the company and date now held
    // by the window. vCodigoEmpresa is public and may have been changed since the last search.
    Q_AlcadaCompraDiaria.close();
    Q_AlcadaCompraDiaria.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(vCodigoEmpresa);
    // The editor holds a date without a time, so the parameter gets the start of that day.
    Q_AlcadaCompraDiaria.paramByName(QStringLiteral("data_base")).setAsDateTime(dataBase().startOfDay());
    Q_AlcadaCompraDiaria.open();
}

// Refuses a base date before hoje_; today itself passes. The day is read from the server again
// before it is put back, so a window left open past midnight returns to the new day rather than to
// the one it was opened on.
void TF_DisponibilidadeCaixaDetalhe::cxDatalInicioVigenciaPropertiesEditValueChanged() {
    if (dataBase() >= hoje_) return;
    Dialogs::warning(tr("A Data Base não pode ser menor que a data de hoje!"));
    hoje_ = DataServidor().date();
    // This raises dateChanged again and re-enters this handler. The nested call ends at its first
    // line because the date now equals hoje_, which is why hoje_ must be updated before the
    // editor.
    setDataBase(hoje_);
}
