/*
 * Builds the window for changing a day's slaughter order: filters on top, the lots' grid with its
 * two move buttons in the middle, and a row of totals at the bottom. Two data sources feed the
 * totals, the inherited DS_MainTable and this class's own DS_Total over Q_Total. The constructor
 * only creates, names and places the controls, and it opens no query and connects no button.
 */
#include "purchase/C_AlteraEscalaAbate.h"

#include "framework/C_DataModule_Library.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/U_OrdemCompraSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Adds a caption and a framed data text to the row. Both get pai as parent right away, because the
// row joins the window's layout only after the totals are in it. The field name is read as
// Latin-1, so a name with accents in UTF-8 would not match.
DBText* total(QWidget* pai, QHBoxLayout* linha, const QString& rotulo, const char* nome, db::DataSource* fonte,
              const char* campo) {
    auto* t = new DBText(pai);
    t->setObjectName(QLatin1String(nome));
    t->bind(fonte, QLatin1String(campo));
    t->setMinimumWidth(80);
    t->setFrameShape(QFrame::StyledPanel);
    linha->addWidget(new QLabel(rotulo, pai));
    linha->addWidget(t);
    return t;
}

}  // namespace

// Q_Total starts without SQL, so it needs a statement before it can deliver totals. DS_Total keeps
// Q_Total's address; Q_Total is declared before it in the class and so is built first and
// destroyed last.
TCF_AlteraEscalaAbate::TCF_AlteraEscalaAbate(QWidget* parent)
    : TF_EntryGrid5(parent),
      Q_Empresa(Data_Base(), OrdemCompraSql::empresa(), QStringLiteral("Q_Empresa")),
      Q_Total(Data_Base(), {}, QStringLiteral("Q_Total")),
      DS_Total(&Q_Total) {
    setObjectName(QStringLiteral("F_OrdemCompraAlteraEscalaAbate"));
    setWindowTitle(tr("Altera Escala de Abate"));
    resize(1000, 600);

    auto* coluna = new QVBoxLayout(ClientArea);
    auto* cabecalho = new QHBoxLayout;
    AdrockDateTimeEdit1 = new DateEdit(ClientArea);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    DBLookupComboBox1 = new QComboBox(ClientArea);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(250);
    cabecalho->addWidget(new QLabel(tr("Data do Abate"), ClientArea));
    cabecalho->addWidget(AdrockDateTimeEdit1);
    cabecalho->addSpacing(20);
    cabecalho->addWidget(new QLabel(tr("Linha Produção"), ClientArea));
    cabecalho->addWidget(DBLookupComboBox1);
    cabecalho->addStretch();
    coluna->addLayout(cabecalho);

    auto* meio = new QHBoxLayout;
    cxGrid1DBTableView1 = new DBGrid(ClientArea);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // The stretch of 1 gives the grid the spare width, while the column of buttons keeps its own.
    meio->addWidget(cxGrid1DBTableView1, 1);
    auto* lado = new QVBoxLayout;
    SpeedButton3 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), ClientArea);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setToolTip(tr("Adianta Ordem de Abate do Lote Selecinado"));
    SpeedButton1 = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), ClientArea);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(tr("Retarda a Sequência de Abate do Lote Selecionado"));
    lado->addStretch();
    lado->addWidget(SpeedButton3);
    lado->addWidget(SpeedButton1);
    lado->addStretch();
    meio->addLayout(lado);
    coluna->addLayout(meio, 1);

    auto* rodape = new QHBoxLayout;
    DBText_TotalBoi = total(ClientArea, rodape, tr("Bois"), "DBText_TotalBoi", &DS_Total, "TOTAL_BOI");
    DBText_TotalVaca = total(ClientArea, rodape, tr("Vacas"), "DBText_TotalVaca", &DS_Total, "TOTAL_VACA");
    DBText_TotalGeral = total(ClientArea, rodape, tr("Total de Gado"), "DBText_TotalGeral", &DS_Total, "TOTAL_GERAL");
    // The planned total comes from the main table's current record, unlike the three head counts
    // before it, which come from Q_Total.
    DBText_TotalPrevisto = total(ClientArea, rodape, tr("Total Previsto"), "DBText_TotalPrevisto", &DS_MainTable,
                                 "QUANTIDADE_PREVISTA_TOTAL");
    rodape->addStretch();
    coluna->addLayout(rodape);

    // These two buttons belong to the base window; they are hidden rather than deleted, so base
    // code can still reach them.
    B_Altera->hide();
    B_Print->hide();
    // Points the inherited Grid at this window's grid, which exists only from this constructor on.
    Grid = cxGrid1DBTableView1;
}
