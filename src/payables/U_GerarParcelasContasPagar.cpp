/*
 * Adds installments to a payable title as new titles copied from it, and runs the dialog that
 * collects how many, when they fall due and whether they keep the source's origin or become
 * forecasts. ParcelasTitulo works out numbers, dates and values and writes the rows; the form
 * fills its fields from the current record of detalhe_ and from the widgets. On OK the path goes
 * from Numeros through NumeroExistente to Gera, which asks VencimentoDaParcela for the dates. The
 * source must be stored beforehand, because the queries reach it by chave. It is not updated:
 * asking for 3 adds 3 titles beside it.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal2.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A code as the lookup or the database gives it, as text (numbers arrive as Decimal).
QString textoDe(const QVariant& v) {
    // QVariant has no built-in way to turn a Decimal into text, so that type is unpacked first.
    return v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().toString() : v.toString();
}

}  // namespace

// ---- the installments ---------------------------------------------------------------------

QStringList ParcelasTitulo::Numeros(const QString& numero, int quantidade) {
    // Both separators are treated alike, so the number splits into prefix, counter and suffix at
    // the first two dashes. "NF10-1/3" becomes "NF10-1-3": prefix "NF10", counter "1", suffix "3".
    // With quantidade 2 the result is "NF10-2/3" and "NF10-3/3".
    const QString texto = QString(numero).replace(u'/', u'-');
    const qsizetype primeiro = texto.indexOf(u'-');
    const qsizetype segundo = primeiro < 0 ? -1 : texto.indexOf(u'-', primeiro + 1);
    const QString prefixo = primeiro < 0 ? QString() : texto.left(primeiro);
    // Whatever follows the second dash stays in the suffix, further dashes included: "A-1-2-3" has
    // the suffix "2-3".
    const QString sufixo = segundo < 0 ? QString() : texto.mid(segundo + 1);
    QString atual = primeiro < 0 ? texto : segundo < 0 ? texto.mid(primeiro + 1) : texto.mid(primeiro + 1, segundo - primeiro - 1);
    // An empty counter, as in "NF10-", counts as installment 1, so the first new one is 2.
    if (atual.isEmpty()) atual = QStringLiteral("1");
    bool inteiro = false;
    const qlonglong p = atual.toLongLong(&inteiro);
    // The source holds its own place in the sequence, so counting goes on from the next number. A
    // counter that is no whole number, as in "NF10-A", starts the new ones at 1. Leading zeros are
    // lost: "01" is followed by "2".
    qlonglong contador = inteiro ? p + 1 : 1;
    QStringList numeros;
    for (int i = 0; i < quantidade; ++i, ++contador)
        numeros << prefixo + u'-' + QString::number(contador) + (sufixo.isEmpty() ? QString() : u'/' + sufixo);
    return numeros;
}

// i counts from 1, since the source title stands for position 0. Each date is worked out from
// inicio and not from the previous installment, so a short month does not pull the later dates
// back.
QDate ParcelasTitulo::VencimentoDaParcela(int i) const {
    switch (modo) {
    case Vencimento::DataFixa: return inicio;
    // The product is taken in 64 bits so that a large interval times i does not overflow an int.
    // With dias 30, installment 2 falls 60 days after inicio.
    case Vencimento::ProjecaoDias: return inicio.addDays(static_cast<qint64>(dias) * i);
    case Vencimento::DiaFixo: {
        const QDate mes = inicio.addMonths(i);
        // The day is cut to the length of the month. With inicio on 31 January 2023 and diaFixo
        // 31, installment 1 falls on 28 February and installment 2 on 31 March. diaFixo must be at
        // least 1, as a day of 0 makes an invalid QDate; B_OKClick checks this.
        return QDate(mes.year(), mes.month(), std::min(diaFixo, mes.daysInMonth()));
    }
    }
    // Reached when modo holds none of the three values; the installment then falls due on inicio.
    return inicio;
}

// Joins the source title to the titles of the same company, kind and supplier, and looks for the
// proposed numbers among them. When several are taken, array_position picks the one that comes
// first in numeros. An empty result means that none was found.
QString ParcelasTitulo::NumeroExistente(const QStringList& numeros) const {
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG#6123*/ n.numero_titulo"),
                              QStringLiteral("  FROM zorve_fin.titulo_pagar t"),
                              QStringLiteral("  JOIN zorve_fin.titulo_pagar n ON n.codigo_empresa = t.codigo_empresa"),
                              QStringLiteral("   AND n.sequencial_especie_titulo = t.sequencial_especie_titulo"),
                              QStringLiteral("   AND n.codigo_fornecedor = t.codigo_fornecedor"),
                              QStringLiteral("   AND n.numero_titulo = ANY (string_to_array(CAST(:NUMEROS AS varchar), chr(31)))"),
                              QStringLiteral(" WHERE t.sequencial_titulo_pagar = :CHAVE"),
                              QStringLiteral(" ORDER BY array_position(string_to_array(CAST(:NUMEROS AS varchar), chr(31)),"
                                             " CAST(n.numero_titulo AS text)) LIMIT 1")});
    // Character 31 is the separator that chr(31) splits on in the query. Title numbers are free
    // text that may hold commas or slashes, so a printable separator could cut one in two.
    q.paramByName(QStringLiteral("NUMEROS")).setAsString(numeros.join(QChar(31)));
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// The values first (the invoice's last installment takes what is left of the invoice), then
// every title and every cost line in one statement each, inside one transaction.
double ParcelasTitulo::Gera(const QStringList& numeros, Decimal* valorUltima) const {
    // numeros needs at least quantidade entries: the error message reads them by position, and the
    // insert pairs them with dates and values. Returns the highest key created.
    db::Database& banco = Data_Base();
    // The source's lines (their sum and the last one, which takes the difference of each copy)
    // and what its invoice still lacks.
    db::Query fonte(banco, {QStringLiteral("SELECT COALESCE(SUM(c.valor), 0) total,"),
                            QStringLiteral("       (SELECT l.valor FROM zorve_fin.custo_titulo_pagar l WHERE l.sequencial_titulo_pagar"
                                           " = :CHAVE ORDER BY l.id_custo_titulo_pagar DESC LIMIT 1) ultima,"),
                            QStringLiteral("       (SELECT /*PRG#6123*/ n.valor_total - COALESCE((SELECT SUM(o.valor) FROM zorve_fin.titulo_pagar o"),
                            QStringLiteral("                 WHERE o.sequencial_nota_entrada = n.id_nota_entrada), 0)"),
                            QStringLiteral("          FROM zorve_fin.titulo_pagar t JOIN zorve_mat.nota_entrada n"),
                            QStringLiteral("            ON n.id_nota_entrada = t.sequencial_nota_entrada"),
                            QStringLiteral("         WHERE t.sequencial_titulo_pagar = :CHAVE) resto_nota"),
                            QStringLiteral("  FROM zorve_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = :CHAVE")});
    fonte.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    // An aggregate without GROUP BY yields one row even when the source has no cost lines: the
    // total is then 0 and the last line null. The third column is null when the title has no
    // invoice.
    fonte.open();
    const Decimal zero = Decimal::fromInt(0);
    const Decimal total = fonte.field(0).asDecimal();
    const bool temLinhas = !fonte.field(1).isNull();
    const Decimal ultima = temLinhas ? fonte.field(1).asDecimal() : zero;

    QStringList vencimentos, valores;
    // Starts at the title's value so that valorUltima has a meaning even if the loop does not run.
    Decimal ultimaParcela = valor;
    for (int i = 1; i <= quantidade; ++i) {
        Decimal v = valor;
        // Invoice of 1000, source title of 300 already counted, quantidade 3: the invoice lacks
        // 700, the first two installments take 600 and the last becomes 100. Forecasts and titles
        // without an invoice keep the same value throughout.
        if (i == quantidade && !previsao && !fonte.field(2).isNull()) {
            // What the invoice lacks once the installments before this one are written.
            Decimal resto = fonte.field(2).asDecimal();
            for (int k = 1; k < quantidade; ++k) resto = resto - valor;
            // An invoice already covered leaves zero or less, and the last installment then keeps
            // the title's value.
            if (resto > zero) v = resto;
        }
        // Applies the same sum as the insert below, before anything is written. With source lines
        // of 60 and 40, an installment of 50 would leave the last line at 40 + (50 - 100) = -10,
        // so the run stops here. A result of exactly zero is accepted.
        if (temLinhas && ultima + (v - total) < zero)
            throw std::runtime_error(
                QObject::tr("A distribuição financeira do título soma mais que o valor da parcela %1 e a última linha ficaria "
                            "negativa. Ajuste a distribuição antes de gerar as parcelas.")
                    .arg(numeros.at(i - 1))
                    .toStdString());
        vencimentos << VencimentoDaParcela(i).toString(Qt::ISODate);
        valores << v.toString();
        ultimaParcela = v;
    }

    // One statement writes titles and cost lines. unnest pairs the three lists by position, and a
    // shorter list would be filled up with nulls. The cost lines take their keys from RETURNING in
    // novos, because parts of one statement do not see each other's new rows in the table. Source
    // lines of 60 and 40 copied to an installment of 80 become 60 and 40 + (80 - 100) = 20. A
    // source without cost lines gives titles without cost lines.
    db::Query escrita(banco, {
        QStringLiteral("WITH parcelas AS (SELECT p.numero, CAST(p.vencimento AS timestamp(0)) vencimento,"
                       " CAST(p.valor AS numeric) valor, p.n"),
        QStringLiteral("       FROM unnest(string_to_array(CAST(:NUMEROS AS varchar), chr(31)),"
                       " string_to_array(CAST(:VENCIMENTOS AS varchar), ','),"),
        QStringLiteral("                   string_to_array(CAST(:VALORES AS varchar), ',')) WITH ORDINALITY AS p(numero, vencimento, valor, n)),"),
        QStringLiteral("novos AS ("),
        QStringLiteral("INSERT INTO zorve_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento_original,"),
        QStringLiteral("  data_vencimento, valor, origem, codigo_usuario, usuario_criacao, data_emissao, codigo_empresa_local,"),
        QStringLiteral("  codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto, tipo_desconto, data_desconto,"),
        QStringLiteral("  sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice, numero_titulo_banco,"),
        QStringLiteral("  codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,"),
        QStringLiteral("  id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor,"),
        QStringLiteral("  digito_agencia_fornecedor, codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,"),
        QStringLiteral("  tipo_documento, finalidade_doc, tipo_conta, instrucao, carteira, fator_vencimento, digito_codigo_barra,"),
        QStringLiteral("  nosso_numero)"),
        QStringLiteral("SELECT nextval('zorve_fin.sq_titulo_pagar'), p.numero, p.vencimento, p.vencimento, p.valor,"),
        QStringLiteral("       COALESCE(CAST(:ORIGEM AS varchar), t.origem),"),
        QStringLiteral("       (SELECT u.user_id FROM zorve.all_users u WHERE u.username = upper(session_user)), upper(session_user),"),
        QStringLiteral("       COALESCE(CAST(:EMISSAO AS timestamp), t.data_emissao), COALESCE(CAST(:EMPRESA_LOCAL AS numeric),"
                       " t.codigo_empresa_local),"),
        QStringLiteral("  t.codigo_empenho, t.codigo_fornecedor, t.multa, t.mora_diaria, t.desconto, t.tipo_desconto, t.data_desconto,"),
        QStringLiteral("  t.sequencial_especie_titulo, t.abatimento, t.despesas, t.codigo_empresa, t.codigo_indice, t.numero_titulo_banco,"),
        QStringLiteral("  t.codigo_objeto_custo, t.codigo_banco, t.desconto_diario, t.sequencial_nota_entrada, t.juros_multa, t.juros_mora,"),
        QStringLiteral("  t.id_contrato, t.valor_juros, t.observacao, t.modalidade_pagamento, t.campo_livre, t.codigo_agencia_fornecedor,"),
        QStringLiteral("  t.digito_agencia_fornecedor, t.codigo_banco_fornecedor, t.conta_corrente_fornecedor, t.digito_conta_fornecedor,"),
        QStringLiteral("  t.tipo_documento, t.finalidade_doc, t.tipo_conta, t.instrucao, t.carteira, t.fator_vencimento,"
                       " t.digito_codigo_barra,"),
        QStringLiteral("  t.nosso_numero"),
        QStringLiteral("  FROM zorve_fin.titulo_pagar t CROSS JOIN parcelas p WHERE t.sequencial_titulo_pagar = :CHAVE ORDER BY p.n"),
        QStringLiteral("RETURNING sequencial_titulo_pagar, valor),"),
        // The source's lines in order for each installment; the last takes the difference.
        QStringLiteral("linhas AS ("),
        QStringLiteral("INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"),
        QStringLiteral("  codigo_objeto_custo, codigo_empenho, origem, id_historico, valor)"),
        QStringLiteral("SELECT nextval('zorve_fin.sq_custo_titulo_pagar'), n.sequencial_titulo_pagar, x.codigo_objeto_custo,"),
        QStringLiteral("       x.codigo_empenho, x.origem, x.id_historico,"),
        QStringLiteral("       CASE WHEN x.n = x.quantos THEN x.valor + (n.valor - x.total) ELSE x.valor END"),
        QStringLiteral("  FROM novos n"),
        QStringLiteral(" CROSS JOIN (SELECT c.*, row_number() OVER (ORDER BY c.id_custo_titulo_pagar) n, COUNT(*) OVER () quantos,"),
        QStringLiteral("                    SUM(c.valor) OVER () total"),
        QStringLiteral("               FROM zorve_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = :CHAVE) x"),
        QStringLiteral(" ORDER BY n.sequencial_titulo_pagar, x.n"),
        QStringLiteral("RETURNING 1)"),
        QStringLiteral("SELECT MAX(sequencial_titulo_pagar), (SELECT COUNT(*) FROM linhas) FROM novos")});
    escrita.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    // Cut to quantidade so that the list is no longer than the dates and values built in the loop.
    escrita.paramByName(QStringLiteral("NUMEROS")).setAsString(numeros.mid(0, quantidade).join(QChar(31)));
    escrita.paramByName(QStringLiteral("VENCIMENTOS")).setAsString(vencimentos.join(u','));
    // The query splits this list on commas, so the text of a value must not contain one.
    escrita.paramByName(QStringLiteral("VALORES")).setAsString(valores.join(u','));
    // In the three parameters from here on, null makes COALESCE fall back to the source's own
    // value; forecasts replace origin, issue date and local company.
    escrita.paramByName(QStringLiteral("ORIGEM")).setValue(previsao ? QVariant(QStringLiteral("P")) : QVariant());
    escrita.paramByName(QStringLiteral("EMISSAO")).setValue(previsao ? QVariant(emissao.startOfDay()) : QVariant());
    escrita.paramByName(QStringLiteral("EMPRESA_LOCAL")).setValue(previsao ? empresaLocal : QVariant());
    banco.startTransaction();
    double novo = 0;
    try {
        // The statement inserts but ends in a SELECT, so it is opened like a query to get the new
        // key back.
        escrita.open();
        novo = escrita.field(0).asFloat();
        banco.commit();
    } catch (...) {
        // Undoes titles and cost lines together, then passes the error on so that the caller does
        // not go on to report success.
        banco.rollback();
        throw;
    }
    // Set after the commit, so a failed run leaves the caller's variable as it was.
    if (valorUltima) *valorUltima = ultimaParcela;
    return novo;
}

// ---- the dialog ---------------------------------------------------------------------------

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_Single_Form(detalhe), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(tr("Gerar Parcelas Contas Pagar"));
    // Creates the widgets, so it has to come before the connections below.
    MontaJanela();
    // idClicked reports clicks and not setChecked, which is why showEvent sets up the dependent
    // widgets itself.
    connect(AdrockRadioGroup1, &QButtonGroup::idClicked, this, guard([this] { AdrockRadioGroup1Click(); }));
    connect(cxRadioGroup1, &QButtonGroup::idClicked, this, guard([this] { cxRadioGroup1Click(); }));
    connect(Edit1, &QLineEdit::editingFinished, this, guard([this] { Edit1Exit(); }));
    connect(EditEmpresaLocal, &QLineEdit::editingFinished, this, guard([this] { EditEmpresaLocalExit(); }));
    connect(B_Local, &QPushButton::clicked, this, guard([this] { B_LocalClick(); }));
    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
    auto* f3 = new QAction(EditEmpresaLocal);
    f3->setShortcut(Qt::Key_F3);
    // Limits F3 to the moments when the local company field has the focus.
    f3->setShortcutContext(Qt::WidgetShortcut);
    EditEmpresaLocal->addAction(f3);
    connect(f3, &QAction::triggered, this, guard([this] { B_LocalClick(); }));
}

void TF_GerarParcelasContasPagar::MontaJanela() {
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), tr("Grava e fecha a tela"));
    auto* l = new QGridLayout(ClientArea);
    auto rotulo = [this](const char* nome, const QString& texto) {
        auto* r = new QLabel(texto, ClientArea);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    Edit1 = new QLineEdit(ClientArea);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(60);
    Label7 = rotulo("Label7", {});
    Label5 = rotulo("Label5", tr("Valor Total Parcela"));
    Label6 = rotulo("Label6", tr("Valor Contrato"));
    Label8 = rotulo("Label8", {});
    DBText1 = rotulo("DBText1", {});

    auto* vencimento = new QGroupBox(ClientArea);
    auto* v = new QVBoxLayout(vencimento);
    AdrockRadioGroup1 = new QButtonGroup(this);
    int id = 0;
    // The order of the texts gives the ids 0, 1 and 2, which AdrockRadioGroup1Click tests and
    // B_OKClick casts to the due date mode. Reordering them changes the meaning of the choice.
    for (const QString& texto : {tr("Data Fixa"), tr("Dia Fixo"), tr("Projeção Dias")}) {
        auto* r = new QRadioButton(texto, vencimento);
        r->setObjectName(QStringLiteral("AdrockRadioGroup1_%1").arg(id));
        AdrockRadioGroup1->addButton(r, id++);
        v->addWidget(r);
    }
    cxDateEdit1 = new DateEdit(ClientArea);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    Edit2 = new QLineEdit(QStringLiteral("30"), ClientArea);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(60);
    edtDiaFixo = new TNumEdit(ClientArea);
    edtDiaFixo->setObjectName(QStringLiteral("edtDiaFixo"));
    edtDiaFixo->setDecimals(0);
    edtDiaFixo->setMaximumWidth(60);

    auto* origem = new QGroupBox(ClientArea);
    auto* o = new QHBoxLayout(origem);
    cxRadioGroup1 = new QButtonGroup(this);
    id = 0;
    // Id 0 keeps the source's origin and id 1 marks a forecast; both handlers test for 1.
    for (const QString& texto : {tr("Manter  Origem"), tr("Previsão")}) {
        auto* r = new QRadioButton(texto, origem);
        r->setObjectName(QStringLiteral("cxRadioGroup1_%1").arg(id));
        cxRadioGroup1->addButton(r, id++);
        o->addWidget(r);
    }
    Panel2 = new QWidget(ClientArea);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p = new QGridLayout(Panel2);
    p->setContentsMargins(0, 0, 0, 0);
    EditEmpresaLocal = new QLineEdit(Panel2);
    EditEmpresaLocal->setObjectName(QStringLiteral("EditEmpresaLocal"));
    EditEmpresaLocal->setMaximumWidth(60);
    B_Local = new QPushButton(QStringLiteral("..."), Panel2);
    B_Local->setObjectName(QStringLiteral("B_Local"));
    B_Local->setFixedSize(26, 24);
    // Clicking the button does not take the focus away from the field being edited.
    B_Local->setFocusPolicy(Qt::NoFocus);
    Label10 = new QLabel(Panel2);
    Label10->setObjectName(QStringLiteral("Label10"));
    cxDateEdit2 = new DateEdit(Panel2);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
    p->addWidget(new QLabel(tr("Local"), Panel2), 0, 0);
    p->addWidget(EditEmpresaLocal, 0, 1);
    p->addWidget(B_Local, 0, 2);
    p->addWidget(Label10, 0, 3);
    p->addWidget(new QLabel(tr("Emissão"), Panel2), 1, 0);
    p->addWidget(cxDateEdit2, 1, 1);

    int n = 0;
    l->addWidget(new QLabel(tr("Parcelas"), ClientArea), n, 0);
    l->addWidget(Edit1, n++, 1);
    l->addWidget(new QLabel(tr("Valor Parcela"), ClientArea), n, 0);
    l->addWidget(Label7, n++, 1);
    l->addWidget(Label6, n, 0);
    l->addWidget(DBText1, n++, 1);
    l->addWidget(Label5, n, 0);
    l->addWidget(Label8, n++, 1);
    // Spans three rows, so that the three due date editors stand beside the choices.
    l->addWidget(vencimento, n, 0, 3, 1);
    l->addWidget(cxDateEdit1, n++, 1);
    l->addWidget(Edit2, n++, 1);
    l->addWidget(edtDiaFixo, n++, 1);
    l->addWidget(origem, n++, 0, 1, 2);
    l->addWidget(Panel2, n++, 0, 1, 2);
    l->setRowStretch(n, 1);
}

// Reads the detail form's record at each call, so a value changed there is seen without reopening
// this dialog.
QVariant TF_GerarParcelasContasPagar::Titulo(const char* nome) const {
    return detalhe_->MainTable->fieldByName(QLatin1String(nome)).value();
}

void TF_GerarParcelasContasPagar::showEvent(QShowEvent* event) {
    TF_Single_Form::showEvent(event);
    bool ok = false;
    const int n = Edit1->text().toInt(&ok);
    // Rewrites the number in plain form, "03" as "3"; text that is no whole number is left for
    // Quantidade to refuse.
    if (ok) Edit1->setText(QString::number(n));
    v_new_sequencial = 0;
    // Each showing goes back to keeping the origin with the forecast panel hidden, whatever was
    // chosen before. The due date choice is not reset.
    cxRadioGroup1->button(0)->setChecked(true);
    Panel2->setVisible(false);
    AdrockRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click() {
    const int modo = AdrockRadioGroup1->checkedId();
    cxDateEdit1->setVisible(modo == 0);
    // Choosing the fixed date again puts back the title's original due date over a date typed
    // earlier.
    if (modo == 0) cxDateEdit1->setDate(Titulo("DATA_VENCIMENTO_ORIGINAL").toDateTime().date());
    edtDiaFixo->setVisible(modo == 1);
    Edit2->setVisible(modo == 2);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click() {
    const bool previsao = cxRadioGroup1->checkedId() == 1;
    // Must be read before setVisible changes it. The fields are filled when the panel goes from
    // hidden to shown, so a second click on the forecast choice keeps what the user typed.
    const bool aparece = previsao && !Panel2->isVisible();
    Panel2->setVisible(previsao);
    if (!aparece) return;
    EditEmpresaLocal->setText(detalhe_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asString());
    // The company name is an optional column of the record: findField tests for it before it is
    // read.
    Label10->setText(detalhe_->MainTable->findField(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
                         ? detalhe_->MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).asString()
                         : QString());
    cxDateEdit2->setDate(Titulo("DATA_EMISSAO").toDateTime().date());
}

// Gives a count of 1 or more, or shows a message and throws Abort, so callers need no check of
// their own. Empty text, "0" and "2.5" are refused.
int TF_GerarParcelasContasPagar::Quantidade() {
    bool ok = false;
    const int n = Edit1->text().trimmed().toInt(&ok);
    if (ok && n > 0) return n;
    Dialogs::error(tr("Digite a quantidade de parcelas !"));
    Edit1->setFocus();
    throw Abort();
}

void TF_GerarParcelasContasPagar::Edit1Exit() {
    // editingFinished can also arrive while the window is being hidden, when a message about the
    // count would be out of place.
    if (!isVisible()) return;
    Quantidade();
    Label7->setVisible(true);
}

void TF_GerarParcelasContasPagar::B_LocalClick() {
    EditEmpresaLocal->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from zorve_fis.empresa"
                       " where codigo_empresa in (select * from zorve.empresas_permitidas)"),
        1, 2, 1, pgWordSearch);
    // A null code means that nothing was picked, and the field keeps its text.
    if (codigo.isNull()) return;
    EditEmpresaLocal->setText(textoDe(codigo));
    // setText does not emit editingFinished, so the name is looked up by a direct call.
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit() {
    if (EditEmpresaLocal->text().trimmed().isEmpty()) return;
    Label10->setText(PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                   QStringLiteral("Codigo_Empresa"), EditEmpresaLocal->text().trimmed())
                         .toString());
}

// Checks everything first and then writes all installments in one transaction: a refusal
// or a failure leaves no installment behind.
void TF_GerarParcelasContasPagar::B_OKClick() {
    // Checked before the question, so the user is not asked to confirm a run that cannot start.
    const int quantidade = Quantidade();
    if (Dialogs::confirm(tr("Confirma a criação das parcelas?"), {}, Dialogs::YesNo) != Dialogs::Button::Yes) return;
    db::Query& titulo = *detalhe_->MainTable;
    // The new titles are copied from the stored row, so pending changes have to be saved before
    // the key and values are read. The checks further down do not take this save back if they
    // refuse.
    if (detalhe_->AtivaOuDesativa && titulo.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && titulo.isEditing())
        detalhe_->Grava();

    ParcelasTitulo parcelas;
    parcelas.chave = Titulo("SEQUENCIAL_TITULO_PAGAR");
    parcelas.quantidade = quantidade;
    // Relies on the enum values matching the button ids: 0 fixed date, 1 fixed day, 2 projection
    // in days.
    parcelas.modo = static_cast<ParcelasTitulo::Vencimento>(AdrockRadioGroup1->checkedId());
    parcelas.inicio = Titulo("DATA_VENCIMENTO_ORIGINAL").toDateTime().date();
    // The date field counts in the fixed date mode alone; the other modes start from the title's
    // original due date. An empty or invalid date falls back to that one too.
    if (parcelas.modo == ParcelasTitulo::Vencimento::DataFixa && cxDateEdit1->date().isValid()) parcelas.inicio = cxDateEdit1->date();
    parcelas.dias = Edit2->text().trimmed().toInt();
    parcelas.diaFixo = edtDiaFixo->value().toString().toInt();
    // The range matters in this mode alone, as the other two do not use diaFixo. Days 29 to 31 are
    // allowed because VencimentoDaParcela shortens them to fit the month.
    if (parcelas.modo == ParcelasTitulo::Vencimento::DiaFixo && (parcelas.diaFixo < 1 || parcelas.diaFixo > 31)) {
        Dialogs::error(tr("Digite o dia fixo do vencimento, de 1 a 31 !"));
        edtDiaFixo->setFocus();
        throw Abort();
    }
    parcelas.previsao = cxRadioGroup1->checkedId() == 1;
    parcelas.valor = titulo.fieldByName(QStringLiteral("VALOR")).asDecimal();

    // No result is tested here, so this check can stop the run only by throwing.
    detalhe_->Verifica_Rateio();
    if (parcelas.previsao) {
        if (EditEmpresaLocal->text().trimmed().isEmpty()) {
            Dialogs::error(tr("É necessário informar a Empresa Local!  "));
            throw Abort();
        }
        if (!cxDateEdit2->date().isValid()) {
            Dialogs::error(tr("É necessário informar data de Emissão!  "));
            throw Abort();
        }
        // Passed on as text; the CAST in Gera's statement makes it a number, and text that is not
        // numeric fails there and is rolled back.
        parcelas.empresaLocal = EditEmpresaLocal->text().trimmed();
        parcelas.emissao = cxDateEdit2->date();
    }
    const QStringList numeros = ParcelasTitulo::Numeros(titulo.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), quantidade);
    // All proposed numbers are checked at once before writing, so one that is taken refuses the
    // whole run and not just its own installment.
    const QString repetido = parcelas.NumeroExistente(numeros);
    if (!repetido.isEmpty()) {
        // Keeps the number that clashed; when the run goes ahead, the field holds the last new
        // number instead.
        v_numero_titulo = repetido;
        Dialogs::warning(tr("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"));
        return;
    }
    v_numero_titulo = numeros.last();
    // Cleared first so that, if Gera throws, the key of an earlier run does not remain.
    v_new_sequencial = 0;
    Decimal ultima;
    v_new_sequencial = parcelas.Gera(numeros, &ultima);
    // Shows the last installment's value when it took the invoice's remainder, for instance 100
    // where the title has 300. The window stays open afterwards.
    if (ultima != parcelas.valor) Label7->setText(DisplayFormat(QStringLiteral("#,##0.00######")).format(ultima));
    Dialogs::information(tr("Parcelas geradas com sucesso !"));
    Edit1->setFocus();
}
