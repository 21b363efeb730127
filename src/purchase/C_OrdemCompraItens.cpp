/*
 * Builds the entry form for one purchase order item in code, with no separate form file. The
 * constructor first creates the controls and binds the data ones to fields of the same `itens`
 * data source, so they all follow one record. It then stacks them in a two-column grid, captions
 * on the left and controls on the right, using a running row counter. The last steps pair the two
 * code fields with their search buttons and set where focus starts. Slots, validation and the
 * search itself are not set up here.
 */
#include "purchase/C_OrdemCompraItens.h"

#include "platform/widgets/DBControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// `campo` has to match the dataset's field name exactly, accents included; callers pass it without
// tr() so that a translation cannot break the binding.
DBEdit* edit(QWidget* pai, const char* nome, db::DataSource* ds, const QString& campo, int largura) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->bind(ds, campo);
    e->setFixedWidth(largura);
    return e;
}

// NoFocus keeps Tab moving from one field to the next without stopping on the button, and
// autoDefault is off so that Enter in a dialog does not press it.
QPushButton* pesquisa(QWidget* pai, const char* nome, const QString& hint) {
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFixedSize(26, 24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

DBText* texto(QWidget* pai, const char* nome, db::DataSource* ds, const QString& campo) {
    auto* t = new DBText(pai);
    t->setObjectName(QLatin1String(nome));
    t->bind(ds, campo);
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(200);
    return t;
}

// The buddy lets a mnemonic in the caption move focus to the field, so the field must already
// exist when its label is made.
QLabel* rotulo(const QString& texto, QWidget* campo, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

}  // namespace

TCF_OrdemCompraItens::TCF_OrdemCompraItens(db::DataSource* itens, QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_OrdemCompraItens"));
    setWindowTitle(tr("Itens da Compra de Gado"));
    QWidget* area = ClientArea;
    auto* l = new QGridLayout(area);

    DBEdit5 = edit(area, "DBEdit5", itens, QStringLiteral("CODIGO_RACA"), 80);
    b_raca = pesquisa(area, "b_raca", tr("Pesquisa Raça"));
    DBTextRaca = texto(area, "DBTextRaca", itens, QStringLiteral("DESCRICAO_RACA"));
    DBEdit1 = edit(area, "DBEdit1", itens, QStringLiteral("Código"), 80);
    SpeedButton12 = pesquisa(area, "SpeedButton12", tr("Pesquisa Espécie"));
    DBTextEspecie = texto(area, "DBTextEspecie", itens, QStringLiteral("Espécie do Gado"));
    DBEdit2 = edit(area, "DBEdit2", itens, QStringLiteral("Quantidade"), 100);
    DBEdit3 = edit(area, "DBEdit3", itens, QStringLiteral("Média de Peso"), 100);
    DBEditValorUnitario = edit(area, "DBEditValorUnitario", itens, QStringLiteral("Valor Arroba"), 100);
    // Gets no text or binding here, so it shows blank beside the unit price until its text is set.
    Label7 = new QLabel(area);
    Label7->setObjectName(QStringLiteral("Label7"));
    rdgFormaPagamento = new DBRadioGroup(area);
    rdgFormaPagamento->setObjectName(QStringLiteral("rdgFormaPagamento"));
    // The two lists pair by position: choosing "A vista" stands for VI and "A prazo" for PR. Only
    // the captions are translated; the codes must stay as they are stored.
    rdgFormaPagamento->setItems({tr("A vista"), tr("A prazo")}, {QStringLiteral("VI"), QStringLiteral("PR")}, 2);
    rdgFormaPagamento->bind(itens, QStringLiteral("FORMA_PAGAMENTO"));
    DBEdit6 = edit(area, "DBEdit6", itens, QStringLiteral("ALIQUOTA_COMISSAO"), 100);
    LabelComissao = rotulo(tr("Comissáo (%)"), DBEdit6, area);
    mmJustificativa = new DBMemo(area);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    mmJustificativa->bind(itens, QStringLiteral("JUSTIFICATIVA"));
    LabelJustificativa = rotulo(tr("Justificativa"), mmJustificativa, area);

    // Next free grid row, shared by reference with both lambdas. Each row reads it for the caption
    // and increments it on the last widget, so calls must follow the order on screen: breed takes
    // row 0, species row 1, and the justification row 7.
    int linha = 0;
    auto codigo = [&](const QString& titulo, DBEdit* e, QPushButton* b, DBText* t) {
        l->addWidget(rotulo(titulo, e, area), linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        h->addWidget(t, 1);
        l->addLayout(h, linha++, 1);
    };
    // `extra` is optional and sits right after the field; the trailing stretch keeps both at the
    // left.
    auto campo = [&](QLabel* r, QWidget* w, QWidget* extra = nullptr) {
        l->addWidget(r, linha, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(w);
        if (extra) h->addWidget(extra);
        h->addStretch();
        l->addLayout(h, linha++, 1);
    };
    codigo(tr("Raça"), DBEdit5, b_raca, DBTextRaca);
    codigo(tr("Espécie"), DBEdit1, SpeedButton12, DBTextEspecie);
    campo(rotulo(tr("Quantidade"), DBEdit2, area), DBEdit2);
    campo(rotulo(tr("Média de Peso"), DBEdit3, area), DBEdit3);
    campo(rotulo(tr("Valor Unitário"), DBEditValorUnitario, area), DBEditValorUnitario, Label7);
    l->addWidget(rdgFormaPagamento, linha++, 1);
    campo(LabelComissao, DBEdit6);
    l->addWidget(LabelJustificativa, linha, 0, Qt::AlignTop);
    l->addWidget(mmJustificativa, linha++, 1);
    // `linha` is now 8, an empty row that absorbs spare height so the rows above stay together at
    // the top.
    l->setRowStretch(linha, 1);
    DBEdit5->setLookupButton(b_raca);
    DBEdit1->setLookupButton(SpeedButton12);
    FirstTabField = DBEdit5;
}
