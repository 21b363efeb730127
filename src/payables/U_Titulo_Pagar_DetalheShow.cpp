// The show steps of the title record window that read what surrounds the title: its side
// tabs, payments, integration with the billing system, cost lines and issue-date rule, and
// the origin group's focus rules.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

QWidget* TF_Titulo_Pagar_Detalhe::MontaDistribuicao() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet2"));
    auto* coluna = new QVBoxLayout(aba);
    auto* botoes = new QHBoxLayout;
    for (QPushButton** b : {&b_adiciona, &b_modifica, &b_exclui}) {
        *b = new QPushButton(aba);
        (*b)->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(*b);
    }
    botoes->addStretch();
    coluna->addLayout(botoes);

    // The cost lines are read by their own piece; the grid already names their columns.
    DBGrid2 = new DBGrid(aba);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->addColumn(QStringLiteral("VALOR"), tr("Valor"), 110);
    DBGrid2->addColumn(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), tr("Objeto Custo"), 260);
    DBGrid2->addColumn(QStringLiteral("DESCRICAO_EMPENHO"), tr("Empenho"), 320);
    DBGrid2->setReadOnly(true);
    coluna->addWidget(DBGrid2, 1);

    Panel12 = new QWidget(aba);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto* tabela = new QHBoxLayout(Panel12);
    tabela->setContentsMargins(0, 0, 0, 0);
    tabela->addWidget(new QLabel(tr("Tabela"), Panel12));
    Edit2 = new QLineEdit(Panel12);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(80);
    tabela->addWidget(Edit2);
    SpeedButton4 = new QPushButton(QStringLiteral("..."), Panel12);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setFixedWidth(26);
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    tabela->addWidget(SpeedButton4);
    Label44 = new QLabel(Panel12);
    Label44->setObjectName(QStringLiteral("Label44"));
    Label44->setMinimumWidth(260);
    tabela->addWidget(Label44);
    SpeedButton5 = new QPushButton(tr("Distribuir"), Panel12);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setFocusPolicy(Qt::NoFocus);
    tabela->addWidget(SpeedButton5);
    tabela->addStretch();
    coluna->addWidget(Panel12);
    return aba;
}

// The histories around the title and its conversion.
void TF_Titulo_Pagar_Detalhe::AbreAbasLaterais() {
    AbreOutrosHistoricos();
    AbreConversao();
}

// With the billing system's calculation, a title that came from its integration keeps its
// collecting company and supplier open; one being edited keeps its collecting company open
// while due in more than a day, or while it comes from an advance or still waits for approval.
void TF_Titulo_Pagar_Detalhe::AplicaMetodoC() {
    if (ConfiguracaoDaSessao(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QStringLiteral("METODO_C")) return;
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #4044*/ numero_recno_dataflex, situacao_aprovacao,"),
                              QStringLiteral("       CAST(:data_vencimento_original AS DATE) - CAST(ZORVE.SYSDATE() AS DATE) dias"),
                              QStringLiteral("  FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = :sequencial")});
    q.paramByName(QStringLiteral("data_vencimento_original")).setValue(Campo("DATA_VENCIMENTO_ORIGINAL").value());
    q.paramByName(QStringLiteral("sequencial")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.open();
    if (q.isEmpty()) return;  // a title not stored yet
    const bool integrado = !q.field(0).isNull();
    if (integrado) Habilita({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
    if (MainTable->state() != db::Dataset::State::Edit) return;
    Habilita({DBEdit13, B_Local}, integrado || q.field(2).asFloat() > 1 || Lista->titulo ||
                                      q.field(1).asString() == QStringLiteral("N"));
}

// The currency of a title with payments cannot change.
void TF_Titulo_Pagar_Detalhe::TravaMoedaComPagamentos() {
    if (!DBEdit4->isEnabled()) return;
    Habilita({DBEdit4, b_indice}, Q_Baixa.isEmpty());
}

void TF_Titulo_Pagar_Detalhe::MostraTabelaRateio() {
    const bool unificado = plano_contas_unificado == 1;
    Panel12->setVisible(unificado);
    DBGrid2->column(2).setTitle(unificado ? tr("Conta Contábil") : tr("Empenho"));
}

void TF_Titulo_Pagar_Detalhe::HabilitaDataEmissao() {
    const bool habilita = Lista->habilitarDataEmissao(*MainTable);
    DBDateEdit1->setEnabled(habilita);
    DBDateEdit1->setStyleSheet(habilita ? QString() : QStringLiteral("background-color: palette(button);"));
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    if (!AtivaOuDesativa || !MainTable || !MainTable->active() || MainTable->isEmpty() || Valor("VALOR") == Decimal::fromInt(0))
        return;
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #4044*/ e.obrigatorio_rateio_custo_pagar,"),
                              QStringLiteral("       (SELECT SUM(c.valor) FROM zorve_fin.custo_titulo_pagar c"),
                              QStringLiteral("         WHERE c.sequencial_titulo_pagar = :sequencial_titulo) total"),
                              QStringLiteral("  FROM zorve_fin.especie_titulo e WHERE e.codigo_especie = :codigo_especie")});
    q.paramByName(QStringLiteral("sequencial_titulo")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.paramByName(QStringLiteral("codigo_especie")).setValue(Campo("CODIGO_ESPECIE").value());
    q.open();
    if (q.isEmpty() || q.field(0).asFloat() != 1) return;
    // The two sums agree when they read the same to the centavo.
    const DisplayFormat formato(QStringLiteral("##,###,###,##0.00"));
    const QString total = formato.format(q.field(1).isNull() ? Decimal::fromInt(0) : q.field(1).asDecimal());
    const QString valor = formato.format(Valor("VALOR"));
    if (total == valor) return;
    if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
    if (!Editando()) MainTable->edit();
    Dialogs::error(tr("O total do rateio custo ( %1 ) não confere com o \nvalor do título ( %2 ) !").arg(total, valor));
    throw Abort();
}

// ---- the origin group's focus --------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::LigaFocoDaOrigem() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const bool estava = antes && RG_Origem->isAncestorOf(antes);
        const bool esta = agora && RG_Origem->isAncestorOf(agora);
        if (esta && !estava) RG_OrigemEnter();
        else if (estava && !esta) RG_OrigemExit();
    });
}

// A refused origin change goes back to the origin the group had when the focus entered it.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter() { oldOrigem = RG_Origem->itemIndex(); }

// A contract title without exchange contracts goes on to its contract number.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit() {
    if (!MainTable || !MainTable->active() || Origem() != QStringLiteral("T") || Valor("CONTRATO_CAMBIO") != Decimal::fromInt(0))
        return;
    if (DBEdit18->isVisible() && DBEdit18->isEnabled()) DBEdit18->setFocus();
}
