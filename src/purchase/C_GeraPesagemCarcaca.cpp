/*
 * Builds the window that asks for the data of a carcass weighing generation, and rearranges the
 * inherited tool bar for it. The base's B_Sair button is cut from its closing role and relabelled
 * to execute, while a new SpeedButton1 takes over leaving. The order's data sits in read-only
 * fields above the ones the operator fills in. Nothing here connects the execute or undo buttons
 * to an action.
 */
#include "purchase/C_GeraPesagemCarcaca.h"

#include "framework/C_NumEdit.h"
#include "platform/widgets/DateEdit.h"

#include <QAction>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

// T must have a constructor that takes just the parent widget, which then owns the control.
template <class T>
T* cria(QWidget* pai, const char* nome) {
    auto* w = new T(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Without focus the field is skipped by Tab and by clicks, so its text can come only from code.
QLineEdit* somenteLeitura(QWidget* pai, const char* nome) {
    auto* e = cria<QLineEdit>(pai, nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

TNumEdit* numero(QWidget* pai, const char* nome, int decimais, bool separador) {
    auto* e = cria<TNumEdit>(pai, nome);
    e->setDecimals(decimais);
    e->setShowSeparator(separador);
    e->setFixedWidth(90);
    return e;
}

// The stretch at the end takes the spare width, so the controls stay together on the left.
QHBoxLayout* lado(std::initializer_list<QWidget*> controles) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : controles) l->addWidget(w);
    l->addStretch();
    return l;
}

}  // namespace

TCF_GeraPesagemCarcaca::TCF_GeraPesagemCarcaca(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_GeraPesagemCarcaca"));
    setWindowTitle(tr("Gera Pesagem das Carcaças"));
    // "&Executa" runs the generation; Esc and "&Sair" close.
    disconnect(B_Sair, nullptr, this, nullptr);
    // Sair1 has to let go of B_Sair as well; otherwise the leave action would still trigger the
    // button that now executes. It is connected to SpeedButton1 once that button exists.
    disconnect(Sair1, nullptr, B_Sair, nullptr);
    B_Sair->setText(tr("&Executa"));
    B_Sair->setToolTip(tr("Executa"));
    SpeedButton2 = addToolButton(QStringLiteral("SpeedButton2"), tr("&Desfazer"), tr("Desfazer"));
    auto* divisor = new QFrame(ToolBar1);
    divisor->setFrameShape(QFrame::VLine);
    // The cast is unchecked, so the tool bar's layout must really be a QHBoxLayout. The divider
    // goes in before the last item: with five items it takes index 4 and the fifth moves to index
    // 5.
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    barra->insertWidget(barra->count() - 1, divisor);
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), tr("&Sair"), tr("Sair do programa"));
    connect(Sair1, &QAction::triggered, SpeedButton1, &QPushButton::click);

    EditOrdemCompra = somenteLeitura(ClientArea, "EditOrdemCompra");
    EditDataAbate = somenteLeitura(ClientArea, "EditDataAbate");
    EditLoteAbate = somenteLeitura(ClientArea, "EditLoteAbate");
    // Heads and species are whole numbers without a thousands separator; the average weight in
    // NumEdit2 has two decimals and the separator.
    NumEdit1 = numero(ClientArea, "NumEdit1", 0, false);
    NumEdit3 = numero(ClientArea, "NumEdit3", 0, false);
    Label9 = cria<QLabel>(ClientArea, "Label9");
    Label9->setText(QStringLiteral("-"));
    SpeedButton12 = cria<QPushButton>(ClientArea, "SpeedButton12");
    SpeedButton12->setText(QStringLiteral("..."));
    SpeedButton12->setToolTip(tr("Pesquisa Espécie Gado"));
    SpeedButton12->setFixedWidth(26);
    SpeedButton12->setFocusPolicy(Qt::NoFocus);
    NumEdit2 = numero(ClientArea, "NumEdit2", 2, true);
    AdrockDateTimeEdit1 = cria<DateEdit>(ClientArea, "AdrockDateTimeEdit1");
    AdrockDateTimeEdit1->setFixedWidth(90);
    HoraInicio = cria<QTimeEdit>(ClientArea, "HoraInicio");
    HoraInicio->setDisplayFormat(QStringLiteral("HH:mm"));

    auto* form = new QFormLayout(ClientArea);
    form->addRow(tr("Ordem Compra"), lado({EditOrdemCompra}));
    form->addRow(tr("Data Abate"), lado({EditDataAbate}));
    form->addRow(tr("Lote"), lado({EditLoteAbate}));
    form->addRow(tr("Quantidade Cabeças"), lado({NumEdit1}));
    form->addRow(tr("Espécie"), lado({NumEdit3, SpeedButton12, Label9}));
    auto* kg = new QLabel(tr("Kg"), ClientArea);
    form->addRow(tr("Média"), lado({NumEdit2, kg}));
    // This second date row can be edited, unlike the one above it. The day and the time are
    // separate controls, and code that needs the start moment has to combine them.
    form->addRow(tr("Data Abate"), lado({AdrockDateTimeEdit1, HoraInicio}));
    resize(420, 300);
}
