/*
 * Asks the user for a rural property, a normal or urgent priority and a free-text note before a
 * monitoring request, and records whether the request was confirmed. The constructor builds the
 * controls and prepares the property query, but the rows are read only when the window is shown,
 * so the property list is empty until then. The combo box and the query's current record move
 * together, and the property handed back is read from that record, not from the combo.
 * Confirmation is a flag, cleared at each show and raised by the request button alone, so the
 * choices mean something only when it is true.
 */
#include "purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "platform/widgets/Guard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The query lists only properties whose ids stand in CLAUSULA_IN under key 26; with no such rows
// the window has no property to offer.
TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner)
    : TF_Single_Form5(owner),
      Q_Propriedade(Data_Base(),
                    {QStringLiteral("SELECT PR.ID_PROPRIEDADE_RURAL, PR.DESCRICAO AS \"Descrição\", PR.CEP AS \"Cep\","),
                     QStringLiteral("       concat(PR.ENDERECO, ' ', PR.NUMERO) AS \"Endereço\", PR.TELEFONE AS \"Telefone\""),
                     QStringLiteral("  FROM ZORVE_PEC.PROPRIEDADE_RURAL PR"),
                     QStringLiteral(" WHERE PR.ID_PROPRIEDADE_RURAL IN (SELECT CI.NUMERO FROM ZORVE.CLAUSULA_IN CI"),
                     QStringLiteral("                                    WHERE CI.CHAVE = 26)"),
                     QStringLiteral(" ORDER BY PR.ID_PROPRIEDADE_RURAL")},
                    QStringLiteral("Q_Propriedade")) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento"));
    setWindowTitle(tr("Prioridade Solicitação Monitoramento"));
    setMinimumWidth(420);
    btnSolicitar = addToolButton(QStringLiteral("btnSolicitar"), tr("&Solicitar"), tr("Solicitar"));
    btnSolicitar->setProperty("tag", 1);
    B_Sair->setText(tr("&Cancelar"));
    B_Sair->setProperty("tag", 2);

    pnlPropriedade = new QFrame(ClientArea);
    pnlPropriedade->setObjectName(QStringLiteral("pnlPropriedade"));
    cmbPropriedade = new QComboBox(pnlPropriedade);
    cmbPropriedade->setObjectName(QStringLiteral("cmbPropriedade"));
    auto* linhaPropriedade = new QHBoxLayout(pnlPropriedade);
    linhaPropriedade->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(tr("Propriedade Rural"), pnlPropriedade);
    rotulo->setBuddy(cmbPropriedade);
    linhaPropriedade->addWidget(rotulo);
    linhaPropriedade->addWidget(cmbPropriedade, 1);

    rdgPrioridade = new QGroupBox(tr("Prioridade da Consulta"), ClientArea);
    rdgPrioridade->setObjectName(QStringLiteral("rdgPrioridade"));
    prioridades_ = new QButtonGroup(rdgPrioridade);
    auto* linhaPrioridade = new QHBoxLayout(rdgPrioridade);
    // The position in this array becomes the button's id and so the priority value: Normal is 0,
    // Urgente is 1. Reordering the texts would change what Prioridade() returns.
    const char* const itens[] = {QT_TR_NOOP("Normal"), QT_TR_NOOP("Urgente")};
    for (int valor = 0; valor < 2; ++valor) {
        auto* item = new QRadioButton(tr(itens[valor]), rdgPrioridade);
        prioridades_->addButton(item, valor);
        linhaPrioridade->addWidget(item);
    }
    linhaPrioridade->addStretch();
    setPrioridade(0);

    auto* grupoObservacao = new QGroupBox(tr("Observação"), ClientArea);
    edtObservacao = new QPlainTextEdit(grupoObservacao);
    edtObservacao->setObjectName(QStringLiteral("edtObservacao"));
    (new QVBoxLayout(grupoObservacao))->addWidget(edtObservacao);

    auto* corpo = new QVBoxLayout(ClientArea);
    corpo->addWidget(pnlPropriedade);
    corpo->addWidget(rdgPrioridade);
    corpo->addWidget(grupoObservacao, 1);

    connect(btnSolicitar, &QPushButton::clicked, this, guard([this] { btnSolicitarClick(); }));
    connect(cmbPropriedade, &QComboBox::currentIndexChanged, this, guard([this](int i) { cmbPropriedadeChange(i); }));
}

// Any index other than 1 falls back to 0, so 5 selects Normal. FormShow doesn't touch the
// priority, so a value set before the show is kept.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::setPrioridade(int indice) {
    if (QAbstractButton* item = prioridades_->button(indice == 1 ? 1 : 0)) item->setChecked(true);
}

int TF_OrdemCompraDetalhePrioridadeMonitoramento::Prioridade() const { return prioridades_->checkedId() == 1 ? 1 : 0; }

// Returns an invalid QVariant when the query is closed or has no rows. With a single property the
// combo is hidden, yet that property is still returned, since FormShow leaves the query on its
// first record.
QVariant TF_OrdemCompraDetalhePrioridadeMonitoramento::PropriedadeEscolhida() {
    if (!Q_Propriedade.active() || Q_Propriedade.isEmpty()) return {};
    return Q_Propriedade.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value();
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    guard([this] { FormShow(); })();
}

// The state comes from the caller at every show: nothing typed before is kept. The order
// window switches its own controls, these among them, by the order's state: here they are
// always usable.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow() {
    vConfirmaSolicitacao = false;
    for (QWidget* controle : std::initializer_list<QWidget*>{btnSolicitar, B_Sair, cmbPropriedade, rdgPrioridade, edtObservacao})
        controle->setEnabled(true);
    edtObservacao->setReadOnly(false);
    OrganizaBarraFerramentas(ToolBar1);
    edtObservacao->clear();
    // Reopened at each show, so the list follows the ids held at that moment.
    Q_Propriedade.close();
    Q_Propriedade.open();
    // Without the block, the first item added to the empty combo would become current and call
    // cmbPropriedadeChange, moving the query's record in the middle of the loop below. It lasts to
    // the end of the method.
    const QSignalBlocker semTroca(cmbPropriedade);
    cmbPropriedade->clear();
    for (Q_Propriedade.first(); !Q_Propriedade.eof(); Q_Propriedade.next())
        cmbPropriedade->addItem(Q_Propriedade.fieldByName(QStringLiteral("Descrição")).asString());
    // The loop ends past the last row and the combo's signal is blocked, so the record is put back
    // by hand to match index 0.
    Q_Propriedade.first();
    cmbPropriedade->setCurrentIndex(Q_Propriedade.isEmpty() ? -1 : 0);
    // The choice is shown only from two properties up.
    pnlPropriedade->setVisible(Q_Propriedade.recordCount() > 1);
}

// Combo positions count from 0 and records from 1, so index 2 goes to record 3. This holds because
// FormShow adds one item per row in query order. An index of -1, an empty combo, leaves the record
// alone.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::cmbPropriedadeChange(int indice) {
    if (indice >= 0) Q_Propriedade.setRecNo(indice + 1);
}

// The flag is raised before close(), so it is already true when the window goes away.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick() {
    vConfirmaSolicitacao = true;
    close();
}
