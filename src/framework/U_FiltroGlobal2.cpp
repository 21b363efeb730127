/*
 * Builds a WHERE clause from rows of field, operator and values, and puts it into a list query's
 * text. Filtro drives it: it saves the query's parameters, runs the dialog, cuts the earlier
 * filter out of the SQL, turns the rows into lines and parameters, tries them in QryTeste and only
 * then touches the caller's query. Q_Criterio feeds both the grid and the SQL, and
 * ParametersValues carries the saved parameters to the trial and to the final query.
 */
#include "framework/U_FiltroGlobal2.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/TypedComparison.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// These comments are the cutting points of the list query's text. MontaCriterios writes the WHERE
// one above its clause and SeparaSql looks for it on the next run, so a new filter replaces the
// earlier one. The ORDER BY one is only looked for here, so the list query has to bring it.
const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// How many values an operator takes.
enum class Valores { Um, Dois, Nenhum, Lista };

// `nome` is both the text offered in the grid and the key stored in OPERADOR. OperadorAlterado and
// AjustaColunasValor compare with NULO and ENTRE as literals, so renaming those entries means
// changing both methods too.
struct Operador {
    const char* nome;
    const char* sql;
    Valores valores;
    std::optional<db::TextMatch> like;  // a LIKE-type search: how the typed text is matched
};

// In the order the drop-down list shows them.
const Operador kOperadores[] = {
    {"CONTENDO", "LIKE", Valores::Um, db::TextMatch::Contains},
    {"DENTRO", "IN", Valores::Lista, {}},
    {"DIFERENTE", "<>", Valores::Um, {}},
    {"ENTRE", "BETWEEN", Valores::Dois, {}},
    {"FINALIZADO", "LIKE", Valores::Um, db::TextMatch::EndsWith},
    {"IGUAL", "=", Valores::Um, {}},
    {"INICIADO", "LIKE", Valores::Um, db::TextMatch::StartsWith},
    {"MAIOR", ">", Valores::Um, {}},
    {"MAIOR IGUAL", ">=", Valores::Um, {}},
    {"MENOR", "<", Valores::Um, {}},
    {"MENOR IGUAL", "<=", Valores::Um, {}},
    {"NULO", "IS NULL", Valores::Nenhum, {}},
};

const Operador* operadorChamado(const QString& nome) {
    for (const Operador& o : kOperadores)
        if (nome == QLatin1String(o.nome)) return &o;
    return nullptr;
}

// A DENTRO list is split at semicolons when it holds one, so that its elements may hold a
// comma ("1,5; 2,25"); otherwise at commas.
QStringList elementosDaLista(const QString& texto) {
    // Empty parts are kept, so even an empty text gives one element and the IN list never comes
    // out as "()".
    return texto.split(texto.contains(u';') ? u';' : u',');
}

// Emptying first makes a refill replace the old values: ListaCampo is filled again on each call of
// Filtro.
void preencheLista(db::MemTable& lista, const QStringList& valores) {
    lista.emptyTable();
    for (const QString& valor : valores) {
        lista.append();
        lista.fieldByName(QStringLiteral("VALOR")).setAsString(valor);
        lista.post();
    }
}

}  // namespace

// The order of the steps matters: the fields exist before Q_Criterio opens, and the widgets made
// by MontaTela exist before the connections, which use their pointers and whose handlers set
// columns of the grid.
TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TF_Global_Form5(parent),
      DS_Criterio(&Q_Criterio),
      QryTeste(Data_Base(), {}, QStringLiteral("QryTeste")),
      DS_ListaConector(&ListaConector),
      DS_ListaCampo(&ListaCampo),
      DS_ListaOperador(&ListaOperador) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(tr("Filtro"));
    Q_Criterio.setName(QStringLiteral("Q_Criterio"));
    Q_Criterio.addField(QStringLiteral("CONECTOR"), db::FieldType::String, 2);
    Q_Criterio.addField(QStringLiteral("CAMPO"), db::FieldType::String, 30);
    Q_Criterio.addField(QStringLiteral("OPERADOR"), db::FieldType::String, 15);
    Q_Criterio.addField(QStringLiteral("VALOR1"), db::FieldType::String, 40);
    Q_Criterio.addField(QStringLiteral("VALOR2"), db::FieldType::String, 40);
    Q_Criterio.open();
    Q_Criterio.onNewRecord = [this](db::Dataset&) { Q_CriterioNewRecord(); };
    MontaListas();
    MontaTela();

    connect(&DS_Criterio, &db::DataSource::dataChanged, this, guard([this](int, const db::Field* campo) {
                if (campo && campo->fieldName() == QLatin1String("OPERADOR")) OperadorAlterado();
            }));
    // Read-only is set for a whole column, not per row, so it is worked out again whenever the
    // current row or the layout changes.
    connect(&DS_Criterio, &db::DataSource::scrolled, this, guard([this] { AjustaColunasValor(); }));
    connect(&DS_Criterio, &db::DataSource::layoutChanged, this, guard([this] { AjustaColunasValor(); }));
    connect(nbInsert, &QToolButton::clicked, this, guard([this] { Q_Criterio.insert(); }));
    connect(nbDelete, &QToolButton::clicked, this, guard([this] {
                if (!Q_Criterio.isEmpty()) Q_Criterio.remove();
            }));
    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { reject(); }));
}

void TF_FiltroGlobal2::MontaListas() {
    for (db::MemTable* lista : {&ListaConector, &ListaCampo, &ListaOperador}) {
        lista->addField(QStringLiteral("VALOR"), db::FieldType::String, 30);
        lista->open();
    }
    preencheLista(ListaConector, {QStringLiteral("E"), QStringLiteral("OU")});
    QStringList operadores;
    for (const Operador& o : kOperadores) operadores << QLatin1String(o.nome);
    preencheLista(ListaOperador, operadores);
}

void TF_FiltroGlobal2::MontaTela() {
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), tr("Aplicar o filtro"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), tr("Fechar sem filtrar"));

    GroupBox1 = new QGroupBox(tr("Critério de Seleção"), ClientArea);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));

    DBCtrlGrid1 = new DBGrid(GroupBox1);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setDataSource(&DS_Criterio);
    const QString valor = QStringLiteral("VALOR");
    // The five column widths add up to 700 and are repeated in the minimum width below, so a
    // change to one belongs in both places.
    DBCtrlGrid1->addColumn(QStringLiteral("CONECTOR"), QString(), 50).setTitle(QString()).setLookup(&DS_ListaConector, valor, valor);
    DBCtrlGrid1->addColumn(QStringLiteral("CAMPO"), tr("Campo"), 190).setLookup(&DS_ListaCampo, valor, valor);
    DBCtrlGrid1->addColumn(QStringLiteral("OPERADOR"), tr("Operador"), 120).setLookup(&DS_ListaOperador, valor, valor);
    DBCtrlGrid1->addColumn(QStringLiteral("VALOR1"), tr("Valor"), 170);
    DBCtrlGrid1->addColumn(QStringLiteral("VALOR2"), QString(), 170).setTitle(QString());
    // Eight rows in view.
    DBCtrlGrid1->setFixedHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height() +
                                8 * DBCtrlGrid1->verticalHeader()->defaultSectionSize() + 2 * DBCtrlGrid1->frameWidth());
    // Every column in view, with room for the row marker and a vertical scroll bar.
    DBCtrlGrid1->setMinimumWidth(50 + 190 + 120 + 170 + 170 + 24 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                 2 * DBCtrlGrid1->frameWidth());

    DBNavigator1 = new QWidget(GroupBox1);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    nbInsert = new QToolButton(DBNavigator1);
    nbInsert->setObjectName(QStringLiteral("nbInsert"));
    nbInsert->setText(QStringLiteral("+"));
    nbInsert->setToolTip(tr("Inserir critério"));
    nbDelete = new QToolButton(DBNavigator1);
    nbDelete->setObjectName(QStringLiteral("nbDelete"));
    nbDelete->setText(QStringLiteral("\u2212"));
    nbDelete->setToolTip(tr("Excluir critério"));
    auto* navegador = new QHBoxLayout(DBNavigator1);
    navegador->setContentsMargins(0, 0, 0, 0);
    navegador->addWidget(nbInsert);
    navegador->addWidget(nbDelete);
    navegador->addStretch();

    auto* grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(DBCtrlGrid1);
    grupo->addWidget(DBNavigator1);
    auto* area = new QVBoxLayout(ClientArea);
    area->setContentsMargins(8, 8, 8, 8);
    area->addWidget(GroupBox1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// OK goes back to false first, so a cancel, a refused criterion or an exception leaves it false;
// only AplicaCriterio sets it.
void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    OK = false;
    CarregaCampos(MTable);
    ParametersValues.clear();
    for (int i = 0; i < MTable.paramCount(); ++i) ParametersValues.push_back(MTable.param(i));
    if (!Q_Criterio.isEmpty()) Q_Criterio.first();
    AjustaColunasValor();
    if (exec() != QDialog::Accepted) return;

    const PartesSql partes = SeparaSql(MTable.sql().lines());
    const std::optional<Criterios> criterios = LeCriterios(MTable, PrefixoParametros(partes));
    // The trial runs only when the criteria could be read. An unreadable number and a failed trial
    // share one message, and neither has changed MTable.
    if (criterios && TestaCriterio(partes, *criterios)) AplicaCriterio(MTable, partes, *criterios);
    else Dialogs::error(tr("Erro no Critério de Seleção!"));
}

// The criteria, or none when a value typed for a number cannot be read. A date that cannot
// be read ends the action after its own message.
std::optional<TF_FiltroGlobal2::Criterios> TF_FiltroGlobal2::LeCriterios(const db::Query& MTable, const QString& prefixo) {
    try {
        return MontaCriterios(MTable, prefixo);
    } catch (const db::InvalidTypedValue& e) {
        // A number gets no message here because Filtro shows the general one for an empty result.
        // Other exceptions, such as the DatabaseError for an unknown operator, are not caught and
        // go on to the caller.
        if (e.kind() == db::InvalidTypedValue::Kind::Number) return std::nullopt;
        Dialogs::error(tr("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
        throw Abort();
    }
}

void TF_FiltroGlobal2::CarregaCampos(const db::Query& MTable) {
    QStringList campos;
    for (int i = 0; i < MTable.fieldCount(); ++i) campos << MTable.field(i).fieldName();
    CampoDefault = campos.value(0);
    preencheLista(ListaCampo, campos);
}

void TF_FiltroGlobal2::Q_CriterioNewRecord() {
    Q_Criterio.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    db::Field& campo = Q_Criterio.fieldByName(QStringLiteral("CAMPO"));
    if (campo.isNull()) campo.setAsString(CampoDefault);
}

// Drops values the new operator does not use, so they do not stay in cells that become read-only.
// Going from ENTRE with 10 and 20 to IGUAL keeps 10 and clears 20; going to NULO clears both,
// since NULO is not ENTRE either.
void TF_FiltroGlobal2::OperadorAlterado() {
    const QString operador = Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).asString();
    if (operador == QLatin1String("NULO")) Q_Criterio.fieldByName(QStringLiteral("VALOR1")).clear();
    if (operador != QLatin1String("ENTRE")) Q_Criterio.fieldByName(QStringLiteral("VALOR2")).clear();
    AjustaColunasValor();
}

// VALOR1 takes no value under NULO; VALOR2 only under ENTRE. Both follow the current row.
void TF_FiltroGlobal2::AjustaColunasValor() {
    // Without a current row the operator counts as empty, which leaves VALOR1 open for typing and
    // VALOR2 locked, as for IGUAL.
    const QString operador = Q_Criterio.active() && !Q_Criterio.isEmpty()
                                 ? Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).asString()
                                 : QString();
    DBCtrlGrid1->columnByField(QStringLiteral("VALOR1"))->setReadOnly(operador == QLatin1String("NULO"));
    DBCtrlGrid1->columnByField(QStringLiteral("VALOR2"))->setReadOnly(operador != QLatin1String("ENTRE"));
}

void TF_FiltroGlobal2::B_OKClick() {
    // The open cell is finished before the row, because MontaCriterios reads the stored rows and
    // not the editor. When the cell cannot be finished the dialog stays open.
    if (!DBCtrlGrid1->finishEditing()) return;
    Q_Criterio.checkBrowseMode();
    accept();
}

// The order clause starts at the last ORDER BY marker; the head ends before the last WHERE
// marker above it (what lies between goes: it is the previous filter). A marker on the
// first line does not count.
TF_FiltroGlobal2::PartesSql TF_FiltroGlobal2::SeparaSql(const QStringList& linhas) {
    qsizetype ordem = -1;
    for (qsizetype i = 1; i < linhas.size(); ++i)
        if (linhas[i].contains(kClausulaOrderBy)) ordem = i;
    const qsizetype fimCabeca = ordem < 0 ? linhas.size() : ordem;
    qsizetype where = -1;
    for (qsizetype i = 1; i < fimCabeca; ++i)
        if (linhas[i].contains(kClausulaWhere)) where = i;
    PartesSql partes;
    partes.cabeca = linhas.mid(0, where < 0 ? fimCabeca : where);
    if (ordem >= 0) partes.ordem = linhas.mid(ordem);
    return partes;
}

// The criteria parameters are named with a prefix none of the list query's own names starts with.
QString TF_FiltroGlobal2::PrefixoParametros(const PartesSql& partes) {
    // Only the text that is kept is scanned. The earlier filter has been cut out, so its own
    // FILTRO_ names do not lengthen the prefix on each run.
    const QStringList proprios = db::scanParameters((partes.cabeca + partes.ordem).join(u'\n')).names;
    QString prefixo = QStringLiteral("FILTRO_");
    // `prefixo` is captured by reference, so the loop tests each longer prefix. If the list query
    // has a parameter filtro_ini, FILTRO_ is taken and _FILTRO_ is used.
    auto usado = [&](const QString& nome) { return nome.startsWith(prefixo, Qt::CaseInsensitive); };
    while (std::any_of(proprios.begin(), proprios.end(), usado)) prefixo.prepend(u'_');
    return prefixo;
}

TF_FiltroGlobal2::Criterios TF_FiltroGlobal2::MontaCriterios(const db::Query& MTable, const QString& prefixo) {
    // Without rows both lists stay empty and no marker is written, so applying the result removes
    // the earlier filter.
    Criterios criterios;
    auto valor = [this](int linha, const char* campo) {
        return Q_Criterio.valueAt(linha, Q_Criterio.fieldByName(QLatin1String(campo)).index()).toString();
    };
    for (int linha = 0; linha < Q_Criterio.recordCount(); ++linha) {
        const db::Field& campo = MTable.fieldByName(valor(linha, "CAMPO").trimmed());
        const QString nomeOperador = valor(linha, "OPERADOR").trimmed();
        const Operador* operador = operadorChamado(nomeOperador);
        if (!operador) throw db::DatabaseError(tr("Operador inválido: %1").arg(nomeOperador));
        if (linha == 0) criterios.linhas << kClausulaWhere << QStringLiteral("WHERE ");

        // The first row's connector is ignored because WHERE already stands before it. In later
        // rows whatever is not OU counts as AND, an empty connector included.
        const QString conector = linha == 0 ? QString()
                                 : valor(linha, "CONECTOR").trimmed() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                                           : QStringLiteral("AND");
        const QString texto = valor(linha, "VALOR1");
        // A LIKE-type search on a number or a date looks into the text the user reads.
        const QString coluna = operador->like ? db::readableText(db::quotedIdentifier(campo.fieldName()), campo.dataType())
                                              : db::quotedIdentifier(campo.fieldName());
        QStringList marcadores;
        auto acrescenta = [&](const QString& t) {
            AcrescentaValor(criterios, prefixo, campo, t, operador->like);
            marcadores << u':' + criterios.parametros.back().name();
        };
        switch (operador->valores) {
        case Valores::Um:
            acrescenta(texto);
            break;
        case Valores::Dois:
            acrescenta(texto);
            acrescenta(valor(linha, "VALOR2"));
            break;
        case Valores::Lista:
            for (const QString& elemento : elementosDaLista(texto))
                acrescenta(elemento.trimmed());
            break;
        case Valores::Nenhum:
            break;
        }
        // In a first row, ENTRE gives ":FILTRO_1 AND :FILTRO_2" to follow BETWEEN, and DENTRO with
        // "1;2;3" gives "(:FILTRO_1, :FILTRO_2, :FILTRO_3)". A single value gives its marker alone
        // and NULO an empty string.
        const QString valores = operador->valores == Valores::Lista ? u'(' + marcadores.join(QStringLiteral(", ")) + u')'
                                                                     : marcadores.join(QStringLiteral(" AND "));
        // All four texts go in through one arg() call, so a "%1" inside a field name is not taken
        // for a placeholder. Trimming removes the blanks left by a missing connector or value.
        criterios.linhas << QStringLiteral("%1  %2 %3 %4").arg(conector, coluna, QLatin1String(operador->sql), valores).trimmed();
    }
    return criterios;
}

// A LIKE-type search binds the typed text as its pattern; any other comparison binds the
// text as typed for a text field, and the number or date read from it for the others.
void TF_FiltroGlobal2::AcrescentaValor(Criterios& criterios, const QString& prefixo, const db::Field& campo,
                                       const QString& texto, std::optional<db::TextMatch> like) {
    // The number runs on across rows, so each name is used once: after a first row with ENTRE, the
    // next value is FILTRO_3.
    db::Param parametro(prefixo + QString::number(criterios.parametros.size() + 1));
    if (like) parametro.setAsString(db::likePattern(texto, campo.dataType(), *like));
    else db::setTypedValue(parametro, texto, campo.dataType());
    criterios.parametros.push_back(parametro);
}

// Runs the new text with a condition that returns nothing: any error means the criteria
// are not valid.
bool TF_FiltroGlobal2::TestaCriterio(const PartesSql& partes, const Criterios& criterios) {
    QStringList linhas = partes.cabeca + criterios.linhas;
    linhas << (criterios.linhas.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    QryTeste.sql().setLines(linhas);
    // Needed before open(), since the head may use the list query's own parameters as well as the
    // criteria's.
    DevolveParametros(QryTeste, criterios);
    try {
        QryTeste.open();
    } catch (const std::exception&) {
        return false;
    }
    QryTeste.close();
    return true;
}

void TF_FiltroGlobal2::AplicaCriterio(db::Query& MTable, const PartesSql& partes, const Criterios& criterios) {
    MTable.sql().setLines(partes.cabeca + criterios.linhas + partes.ordem);
    // This follows setLines because the values go to the parameters of the new text. OK is set
    // last, so an open() that throws leaves it false.
    DevolveParametros(MTable, criterios);
    MTable.open();
    OK = true;
}

// The list query's own parameters get back the values they had; the criteria parameters
// take the values typed.
void TF_FiltroGlobal2::DevolveParametros(db::Query& query, const Criterios& criterios) const {
    // Saved parameters missing from the text are passed over, such as an earlier filter's FILTRO_3
    // when the new one has two values. This loop runs first because a saved FILTRO_1 may share its
    // name with a new criterion, whose value must win.
    for (const db::Param& salvo : ParametersValues)
        if (db::Param* p = query.findParam(salvo.name())) *p = salvo;
    for (const db::Param& criterio : criterios.parametros) query.paramByName(criterio.name()) = criterio;
}
