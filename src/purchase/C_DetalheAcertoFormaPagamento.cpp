/*
 * Lays out the entry form for one payment form of a settlement as a grid of captions and bound
 * controls. Every data control is bound to the one data source the caller passes in, so they show
 * and edit the same record. Controls are created first, then placed row by row, and last tied to
 * their lookup buttons.
 */
#include "purchase/C_DetalheAcertoFormaPagamento.h"

#include "platform/widgets/DBControls.h"
#include "purchase/C_ControlesRegistro.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace registro;

TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(db::DataSource* ds, QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_AcertoDetalheItem"));
    setWindowTitle(tr("Itens do Acerto Forma de Pagamento"));
    QWidget* area = ClientArea;
    auto* l = new QGridLayout(area);

    // Qt's default Tab order is the order of creation, so the controls are made in the order of
    // the rows: DBEdit2 comes after DBEdit4 because its row is the last.
    DBEdit1 = edit(area, "DBEdit1", ds, "CODIGO_FORMA_PAGAMENTO", 80);
    SpeedButton12 = pesquisa(area, "SpeedButton12", tr("Pesquisa Forma Pagamento"));
    DBTextFormaPagamento = texto(area, "DBTextFormaPagamento", ds, "Forma Pagamento");
    DBLookupComboBox1 = new DBLookupComboBox(area);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(160);
    DBLookupComboBox1->bind(ds, QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBDateEdit1 = new DBDateEdit(area);
    DBDateEdit1->setObjectName(QStringLiteral("DBDateEdit1"));
    DBDateEdit1->bind(ds, QStringLiteral("DATA"));
    DBEdit3 = edit(area, "DBEdit3", ds, "PERCENTAGEM", 90);
    DBEdit4 = edit(area, "DBEdit4", ds, "VALOR", 120);
    LabelEmpenho = new QLabel(tr("Empenho"), area);
    LabelEmpenho->setObjectName(QStringLiteral("LabelEmpenho"));
    DBEdit2 = edit(area, "DBEdit2", ds, "CODIGO_EMPENHO", 90);
    SpeedButton1 = pesquisa(area, "SpeedButton1", tr("Pesquisa Empenho"));
    DBTextEmpenho = texto(area, "DBTextEmpenho", ds, "Empenho");

    int n = 0;
    // Puts a caption and its controls on row n and then moves to the next. The increment belongs
    // in the second call; in the first it would push the controls one row below their caption.
    auto campo = [&](QWidget* titulo, QLayout* conteudo) {
        l->addWidget(titulo, n, 0);
        l->addLayout(conteudo, n++, 1);
    };
    campo(new QLabel(tr("Forma Pagamento"), area), linha({DBEdit1, SpeedButton12, DBTextFormaPagamento}));
    campo(new QLabel(tr("Espécie Título"), area), linha({DBLookupComboBox1}));
    campo(new QLabel(tr("Vencimento"), area), linha({DBDateEdit1}));
    campo(new QLabel(tr("Porcentagem"), area), linha({DBEdit3, new QLabel(QStringLiteral("%"), area)}));
    campo(new QLabel(tr("Valor"), area), linha({DBEdit4}));
    campo(LabelEmpenho, linha({DBEdit2, SpeedButton1, DBTextEmpenho}));
    // After six rows n is 6, an empty row that takes the spare height and keeps the fields
    // together at the top.
    l->setRowStretch(n, 1);

    DBEdit1->setLookupButton(SpeedButton12);
    DBEdit2->setLookupButton(SpeedButton1);
    FirstTabField = DBEdit1;
    resize(560, 300);
}
