#include "framework/U_FiltroGlobal.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString kDesc = QStringLiteral(" desc");

bool nomeSimples(const QString& nome) {
    static const QRegularExpression simples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return simples.match(nome).hasMatch();
}

// A quote at `i` opens an escape string (E'...', where a backslash escapes the next
// character) when an E stands alone before it, not as the end of a longer name.
bool abreStringEstendida(const QString& s, qsizetype i) {
    if (i == 0 || (s[i - 1] != u'e' && s[i - 1] != u'E')) return false;
    if (i == 1) return true;
    const QChar antes = s[i - 2];
    const bool parteDeNome = (antes.unicode() < 128 && antes.isLetter()) || antes == u'_' || antes == u'$' ||
                             antes.unicode() >= 128;
    return !parteDeNome;
}

// Index of the quote that closes the quoted run opened at `i`; -1 when it never closes.
qsizetype fimDoQuoted(const QString& s, qsizetype i, QChar aspa, bool barraEscapa) {
    for (++i; i < s.size(); ++i) {
        if (barraEscapa && s[i] == u'\\') {
            ++i;
        } else if (s[i] == aspa) {
            if (i + 1 < s.size() && s[i + 1] == aspa) ++i;
            else return i;
        }
    }
    return -1;
}

// Whether a condition stays inside "WHERE (...)": outside quoted text it has no ";", no
// comment, no dollar quote or positional marker, and its parentheses pair up without ever
// closing one it did not open.
bool condicaoConfinada(const QString& s) {
    int nivel = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            i = fimDoQuoted(s, i, c, c == u'\'' && abreStringEstendida(s, i));
            if (i < 0) return false;
        } else if (c == u';' || c == u'$') {
            return false;
        } else if (s.mid(i, 2) == QLatin1String("--") || s.mid(i, 2) == QLatin1String("/*")) {
            return false;
        } else if (c == u'(') {
            ++nivel;
        } else if (c == u')' && --nivel < 0) {
            return false;
        }
    }
    return nivel == 0;
}

QLabel* rotulo(const QString& nome, const QString& texto, QWidget* parent) {
    auto* label = new QLabel(texto, parent);
    label->setObjectName(nome);
    return label;
}

QListWidget* listaDeCampos(const QString& nome, QWidget* parent, bool ordenada) {
    auto* lista = new QListWidget(parent);
    lista->setObjectName(nome);
    lista->setSortingEnabled(ordenada);
    return lista;
}

QPushButton* botao(const QString& nome, const QString& texto, QWidget* parent) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent)
    : TF_Global_Form(parent), Query1(Data_Base(), {}, QStringLiteral("Query1")) {
    Query1.setReadOnly(true);
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowTitle(tr("Filtro"));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), tr("Aplicar o filtro"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), tr("Fechar sem filtrar"));

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, tr("Critério de Seleção"));
    PageControl1->addTab(TabSheet2, tr("Classificação"));
    MontaPaginaCriterio();
    MontaPaginaClassificacao();
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(8, 8, 8, 8);
    area->addWidget(PageControl1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { reject(); }));
}

void TF_FiltroGlobal::MontaPaginaCriterio() {
    ListFieldWhere = listaDeCampos(QStringLiteral("ListFieldWhere"), TabSheet1, true);
    ListFieldWhere->setFixedWidth(190);
    MemoWhere = new QPlainTextEdit(TabSheet1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    MemoWhere->setMinimumSize(380, 150);
    B_Limpar = botao(QStringLiteral("B_Limpar"), tr("&Limpar"), TabSheet1);
    B_Restaurar = botao(QStringLiteral("B_Restaurar"), tr("&Restaurar"), TabSheet1);

    GroupBox_Operadores = new QGroupBox(tr("Operadores"), TabSheet1);
    GroupBox_Operadores->setObjectName(QStringLiteral("GroupBox_Operadores"));
    B_Igual = BotaoOperador(QStringLiteral("B_Igual"), QStringLiteral("="), tr("Igual"));
    B_Diferente = BotaoOperador(QStringLiteral("B_Diferente"), QStringLiteral("<>"), tr("Diferente de"));
    B_Menor = BotaoOperador(QStringLiteral("B_Menor"), QStringLiteral("<"), tr("Menor"));
    B_Maior = BotaoOperador(QStringLiteral("B_Maior"), QStringLiteral(">"), tr("Maior"));
    B_MenorIgual = BotaoOperador(QStringLiteral("B_MenorIgual"), QStringLiteral("<="), tr("Menor ou Igual"));
    B_MaiorIgual = BotaoOperador(QStringLiteral("B_MaiorIgual"), QStringLiteral(">="), tr("Maior ou Igual"));
    B_Iniciado = BotaoOperador(QStringLiteral("B_Iniciado"), tr("Iniciado por"), QString());
    B_Contendo = BotaoOperador(QStringLiteral("B_Contendo"), tr("Contendo"), QString());
    B_Finalizado = BotaoOperador(QStringLiteral("B_Finalizado"), tr("Finalizado por"), QString());
    B_E = BotaoOperador(QStringLiteral("B_E"), tr("E"), QString());
    B_OU = BotaoOperador(QStringLiteral("B_OU"), tr("OU"), QString());
    B_AbreParenteses = BotaoOperador(QStringLiteral("B_AbreParenteses"), QStringLiteral("("), tr("Abre Parênteses"));
    B_FechaParenteses = BotaoOperador(QStringLiteral("B_FechaParenteses"), QStringLiteral(")"), tr("Fecha Parênteses"));
    B_Periodo = BotaoOperador(QStringLiteral("B_Periodo"), tr("Período"), QString());

    auto* simbolos = new QHBoxLayout;
    for (QPushButton* b : {B_Igual, B_Diferente, B_Menor, B_Maior, B_MenorIgual, B_MaiorIgual, B_AbreParenteses,
                           B_FechaParenteses})
        simbolos->addWidget(b);
    auto* palavras = new QHBoxLayout;
    for (QPushButton* b : {B_Iniciado, B_Contendo, B_Finalizado, B_E, B_OU, B_Periodo}) palavras->addWidget(b);
    auto* operadores = new QVBoxLayout(GroupBox_Operadores);
    operadores->addLayout(simbolos);
    operadores->addLayout(palavras);

    auto* botoesMemo = new QHBoxLayout;
    botoesMemo->addStretch();
    botoesMemo->addWidget(B_Limpar);
    botoesMemo->addWidget(B_Restaurar);
    auto* campos = new QVBoxLayout;
    campos->addWidget(rotulo(QStringLiteral("Label1"), tr("Campos disponíveis"), TabSheet1));
    campos->addWidget(ListFieldWhere);
    auto* criterio = new QVBoxLayout;
    criterio->addWidget(rotulo(QStringLiteral("Label2"), tr("Critério"), TabSheet1));
    criterio->addWidget(MemoWhere);
    criterio->addLayout(botoesMemo);
    auto* acima = new QHBoxLayout;
    acima->addLayout(campos);
    acima->addLayout(criterio, 1);
    auto* pagina = new QVBoxLayout(TabSheet1);
    pagina->addLayout(acima);
    pagina->addWidget(GroupBox_Operadores);

    connect(B_Limpar, &QPushButton::clicked, this, guard([this] { MemoWhere->clear(); }));
    connect(B_Restaurar, &QPushButton::clicked, this, guard([this] { MemoWhere->setPlainText(StrWhere); }));
    connect(B_Igual, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(Expressao(tr("Valor igual a"), QStringLiteral("="))); }));
    connect(B_Diferente, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(Expressao(tr("Diferente de"), QStringLiteral("<>"))); }));
    connect(B_Menor, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(Expressao(tr("Menor que"), QStringLiteral("<"))); }));
    connect(B_Maior, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(Expressao(tr("Maior que"), QStringLiteral(">"))); }));
    connect(B_MenorIgual, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(Expressao(tr("Menor ou igual a"), QStringLiteral("<="))); }));
    connect(B_MaiorIgual, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(Expressao(tr("Maior ou igual a"), QStringLiteral(">="))); }));
    connect(B_Iniciado, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(ExpressaoLike(1)); }));
    connect(B_Contendo, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(ExpressaoLike(2)); }));
    connect(B_Finalizado, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(ExpressaoLike(3)); }));
    connect(B_E, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(QStringLiteral(" AND ")); }));
    connect(B_OU, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(QStringLiteral(" OR ")); }));
    connect(B_AbreParenteses, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(QStringLiteral(" ( ")); }));
    connect(B_FechaParenteses, &QPushButton::clicked, this, guard([this] { AcrescentaAoMemo(QStringLiteral(" ) ")); }));
    connect(B_Periodo, &QPushButton::clicked, this, guard([this] { B_PeriodoClick(); }));
}

void TF_FiltroGlobal::MontaPaginaClassificacao() {
    ListFieldOrder = listaDeCampos(QStringLiteral("ListFieldOrder"), TabSheet2, true);
    ListFieldOrderSelect = listaDeCampos(QStringLiteral("ListFieldOrderSelect"), TabSheet2, false);
    B_Adiciona = botao(QStringLiteral("B_Adiciona"), tr("&Adiciona >>"), TabSheet2);
    B_Remove = botao(QStringLiteral("B_Remove"), tr("<< &Remove"), TabSheet2);
    ckDesc = new QCheckBox(tr("Decrescente"), TabSheet2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));

    auto* disponiveis = new QVBoxLayout;
    disponiveis->addWidget(rotulo(QStringLiteral("Label3"), tr("Campos disponíveis"), TabSheet2));
    disponiveis->addWidget(ListFieldOrder);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch();
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Remove);
    botoes->addWidget(ckDesc);
    botoes->addStretch();
    auto* escolhidos = new QVBoxLayout;
    escolhidos->addWidget(rotulo(QStringLiteral("Label4"), tr("Classificar por"), TabSheet2));
    escolhidos->addWidget(ListFieldOrderSelect);
    auto* pagina = new QHBoxLayout(TabSheet2);
    pagina->addLayout(disponiveis, 1);
    pagina->addLayout(botoes);
    pagina->addLayout(escolhidos, 1);

    connect(B_Adiciona, &QPushButton::clicked, this, guard([this] { B_AdicionaClick(); }));
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, guard([this] { B_AdicionaClick(); }));
    connect(B_Remove, &QPushButton::clicked, this, guard([this] { B_RemoveClick(); }));
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this, guard([this] { B_RemoveClick(); }));
}

QPushButton* TF_FiltroGlobal::BotaoOperador(const QString& nome, const QString& texto, const QString& dica) {
    QPushButton* b = botao(nome, texto, GroupBox_Operadores);
    b->setToolTip(dica);
    return b;
}

QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    ParametersValues.clear();
    ParametersCount = MainTable.paramCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const db::Param& p = MainTable.param(i);
        ParametersValues.push_back({p.value(), p.name(), p.dataType()});
    }

    QStringList escolhidos;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) escolhidos << ListFieldOrderSelect->item(i)->text();
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (int i = 0; i < MainTable.fieldCount(); ++i) {
        const QString nome = MainTable.field(i).fieldName();
        ListFieldWhere->addItem(nome);
        if (!escolhidos.contains(nome) && !escolhidos.contains(nome + kDesc)) ListFieldOrder->addItem(nome);
    }
    StrWhere = MemoWhere->toPlainText();

    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    return exec() == QDialog::Accepted ? ResultCommand : MainTable.sql().text();
}

void TF_FiltroGlobal::AcrescentaAoMemo(const QString& fragmento) {
    if (fragmento.isEmpty()) return;
    MemoWhere->moveCursor(QTextCursor::End);
    MemoWhere->insertPlainText(fragmento);
}

QString TF_FiltroGlobal::CampoSelecionado() const {
    const QList<QListWidgetItem*> itens = ListFieldWhere->selectedItems();
    return itens.isEmpty() ? QString() : itens.first()->text();
}

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const std::optional<QString> valor = Dialogs::input(titulo, QString());
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        Dialogs::error(tr("Selecione um campo disponível!"));
        return {};
    }
    if (!valor || valor->isEmpty()) return {};
    return u' ' + db::quotedIdentifier(campo) + u' ' + operador + u' ' + FormataValor(*valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) throw std::runtime_error(tr("Nenhum campo foi selecionado !").toStdString());
    const QString titulo = opcao == 1 ? tr("Iniciado por") : opcao == 2 ? tr("Contendo") : tr("Finalizado por");
    const std::optional<QString> resposta = Dialogs::input(titulo, QString());
    const QString valor = resposta.value_or(QString()).trimmed();
    if (valor.isEmpty()) return {};
    const QString texto = db::likeLiteral(valor);
    const QString padrao = opcao == 1 ? texto + u'%' : opcao == 2 ? u'%' + texto + u'%' : u'%' + texto;
    return u' ' + db::quotedIdentifier(campo) + QStringLiteral(" like ") + db::quotedLiteral(padrao);
}

void TF_FiltroGlobal::B_PeriodoClick() {
    const QString campo = CampoSelecionado();
    if (campo.isEmpty()) {
        Dialogs::error(tr("Selecione um campo disponível!"));
        return;
    }
    const std::optional<QString> inicial = Dialogs::input(tr("Valor Inicial"), QString());
    if (!inicial) return;
    const std::optional<QString> final = Dialogs::input(tr("Valor Final"), QString());
    if (!final) return;
    AcrescentaAoMemo(u' ' + db::quotedIdentifier(campo) + QStringLiteral(" BETWEEN ") + FormataValor(*inicial) +
                     QStringLiteral(" AND ") + FormataValor(*final));
}

// A value as SQL for the selected field: a quoted text, a date call, or (numbers) the text
// as typed.
QString TF_FiltroGlobal::FormataValor(const QString& valor) {
    const db::Field* campo = MTable ? MTable->findField(CampoSelecionado()) : nullptr;
    const db::FieldType tipo = campo ? campo->dataType() : db::FieldType::Unknown;
    if (tipo == db::FieldType::String) return db::quotedLiteral(valor);
    if (tipo == db::FieldType::DateTime || tipo == db::FieldType::Date) {
        const QDate data = QDate::fromString(valor.trimmed(), QStringLiteral("d/M/yyyy"));
        if (!data.isValid()) {
            Dialogs::error(tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
            throw Abort();
        }
        return QStringLiteral("TO_DATE('%1', 'DD/MM/YYYY')").arg(data.toString(QStringLiteral("dd/MM/yyyy")));
    }
    return valor;
}

void TF_FiltroGlobal::B_AdicionaClick() {
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item) return;
    ListFieldOrderSelect->addItem(item->text() + (ckDesc->isChecked() ? kDesc : QString()));
    delete item;
}

void TF_FiltroGlobal::B_RemoveClick() {
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item) return;
    QString nome = item->text();
    if (nome.endsWith(kDesc)) nome.chop(kDesc.size());
    ListFieldOrder->addItem(nome);
    delete item;
}

void TF_FiltroGlobal::B_OKClick() {
    RecusaCondicaoSolta();
    const QString condicao = Condicao();
    const QString ordem = AjustaOrdenacao();
    TestaComando(condicao, ordem);
    ComCondicao_ = !condicao.isEmpty();
    ResultCommand = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    if (!condicao.isEmpty()) ResultCommand += QStringLiteral(" where ") + condicao;
    if (!ordem.isEmpty()) ResultCommand += QStringLiteral("/* Clausula ORDER BY */ order by ") + ordem;
    accept();
}

QString TF_FiltroGlobal::Condicao() const {
    const QString memo = MemoWhere->toPlainText().trimmed();
    const QString extra = CONDICAO_EXTRA.trimmed();
    if (!memo.isEmpty() && !extra.isEmpty()) return u'(' + memo + QStringLiteral(") AND (") + extra + u')';
    if (!memo.isEmpty()) return u'(' + memo + u')';
    if (!extra.isEmpty()) return u'(' + extra + u')';
    return {};
}

// The order entries joined by commas. A plain name goes as it is; any other (a name with a
// blank, a descending entry, a name given already quoted) is written as a quoted
// identifier, with " desc" after the closing quote.
QString TF_FiltroGlobal::AjustaOrdenacao() const {
    static const QRegularExpression jaEntreAspas(QStringLiteral("^\"((?:[^\"]|\"\")*)\"$"));
    QStringList partes;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) {
        QString nome = ListFieldOrderSelect->item(i)->text();
        const bool desc = nome.endsWith(kDesc);
        if (desc) nome.chop(kDesc.size());
        const QRegularExpressionMatch aspas = jaEntreAspas.match(nome);
        if (aspas.hasMatch()) nome = aspas.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        const bool nu = !desc && !aspas.hasMatch() && nomeSimples(nome);
        partes << (nu ? nome : db::quotedIdentifier(nome) + (desc ? kDesc : QString()));
    }
    return partes.join(u',');
}

void TF_FiltroGlobal::MostraErroFiltro(const QString& motivo) {
    Dialogs::error(tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r%1").arg(motivo));
    throw Abort();
}

// The memo and the extra condition each go between parentheses of their own, so each must
// stay inside them.
void TF_FiltroGlobal::RecusaCondicaoSolta() {
    if (!condicaoConfinada(MemoWhere->toPlainText()) || !condicaoConfinada(CONDICAO_EXTRA))
        MostraErroFiltro(tr("O critério não pode ter ponto e vírgula, comentários, '$' nem parênteses sem par."));
}

// Runs the command with a condition that returns nothing, read-only, with the list query's
// parameters.
void TF_FiltroGlobal::TestaComando(const QString& condicao, const QString& ordem) {
    QString teste = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
    teste += condicao.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + condicao + QStringLiteral(" and 1 = 0");
    if (!ordem.isEmpty()) teste += QStringLiteral("/* Clausula ORDER BY */ order by ") + ordem;
    Query1.sql().setText(teste);
    DevolveParametros(Query1);
    try {
        Query1.open();
    } catch (const std::exception& e) {
        MostraErroFiltro(QString::fromStdString(e.what()));
    }
    Query1.close();
}

void TF_FiltroGlobal::AplicaComando(db::Query& query) const {
    query.sql().setText(ResultCommand);
    DevolveParametros(query);
    query.setReadOnly(ComCondicao_);
}

void TF_FiltroGlobal::DevolveParametros(db::Query& query) const {
    for (const ParametroSalvo& salvo : ParametersValues) {
        if (db::Param* p = query.findParam(salvo.nome)) {
            p->setValue(salvo.valor);
            p->setDataType(salvo.tipo);
        }
    }
}
