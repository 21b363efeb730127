/*
 * Generates the carcass weighings of a slaughter lot by drawing random weights around a typed
 * average. B_SairClick drives a run: it derives the weight limits, counts the lot's existing
 * weighings and then fills an empty lot, overwrites the rows or appends to them. Each of these
 * paths is one transaction that loads the weight classes, writes the heads and finally spreads
 * qualities over the lightest ones. The steps share the running carcass number, the weight limits
 * and the loaded classes through members, so their order matters. SpeedButton2Click deletes the
 * newest rows of the lot again.
 */
#include "purchase/U_GeraPesagemCarcaca.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Values.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/Transacao.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimeEdit>

#include <algorithm>

namespace {

QStringList linhas(const QString& texto) { return texto.split(u'\n'); }

Decimal dec(qint64 v) { return Decimal::fromInt(v); }

// The three overloads send numbers as text, so a decimal keeps its exact digits instead of passing
// through a binary floating-point value.
db::BoundValue valor(const Decimal& v) { return db::boundText(v.toString().toUtf8()); }
db::BoundValue valor(qint64 v) { return db::boundText(QByteArray::number(v)); }
db::BoundValue valor(const QVariant& v) { return valor(db::decimalOf(v)); }

// Writes of one statement travel in batches, one round trip each: a thousand heads cost a
// few waits for the server instead of a thousand. What is left is sent by envia().
class Remessa {
public:
    explicit Remessa(const char* sql) : sql_(QString::fromUtf8(sql)) {}
    // Sends by itself as soon as the batch is full, so at most 249 statements are waiting between
    // calls.
    void adiciona(std::vector<db::BoundValue> valores) {
        lote_.push_back({sql_, std::move(valores)});
        if (lote_.size() == kPorRemessa) envia();
    }
    // Has to be called after the last adiciona(), as no destructor sends the rest: of 600
    // statements, 500 leave from adiciona() and 100 wait for this call. An empty batch costs no
    // round trip.
    void envia() {
        if (!lote_.empty()) Data_Base().executeTogether(lote_);
        lote_.clear();
    }

private:
    static constexpr size_t kPorRemessa = 250;
    QString sql_;
    db::Statements lote_;
};

// The new heads of a run in one statement, their keys given in the heads' order.
const char* const kInsere = R"SQL(INSERT /*PRG# 7012*/ INTO ZORVE_PEC.CARCACA_PESAGEM
       (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, ID_ESPECIE_GADO, CARCACA1, CARCACA2, PESO1, PESO2,
        ID_CLASSIFICACAO_PESAGEM, ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, ORIGEM, MODIFICADO)
SELECT nextval('zorve_pec.sq_carcaca_pesagem'), $1, $2, C.CARCACA1, C.CARCACA2, C.PESO1, C.PESO2, C.CLASSE, 24, 54, 'M', 0
  FROM unnest(CAST($3 AS NUMERIC[]), CAST($4 AS NUMERIC[]), CAST($5 AS NUMERIC[]), CAST($6 AS NUMERIC[]),
              CAST($7 AS NUMERIC[])) WITH ORDINALITY AS C(CARCACA1, CARCACA2, PESO1, PESO2, CLASSE, ORDEM)
 ORDER BY C.ORDEM)SQL";

// The parameter order is that of the list built in SobrepoeCarcacas. Quality goes back to 24, the
// one Q_Qualidades leaves out, so a mark from an earlier run doesn't survive on an overwritten
// head until UpdateCarcacas marks anew.
const char* const kSobrepoe = R"SQL(UPDATE /*PRG# 7012*/ ZORVE_PEC.CARCACA_PESAGEM
   SET CARCACA1 = $1, CARCACA2 = $2, PESO1 = $3, PESO2 = $4, ID_CLASSIFICACAO_PESAGEM = $5,
       ID_QUALIDADE_CARCACA = 24, ID_TIPIFICACAO_GADO = 54, ID_ESPECIE_GADO = $6, MODIFICADO = 0
 WHERE ID_CARCACA_PESAGEM = $7)SQL";

// The marked heads and their qualities in one statement.
const char* const kQualifica = R"SQL(UPDATE /*PRG# 7012*/ ZORVE_PEC.CARCACA_PESAGEM CP
   SET ID_QUALIDADE_CARCACA = M.QUALIDADE, ID_TIPIFICACAO_GADO = 54
  FROM unnest(CAST($1 AS NUMERIC[]), CAST($2 AS NUMERIC[])) AS M(ID, QUALIDADE)
 WHERE CP.ID_CARCACA_PESAGEM = M.ID)SQL";

// Values as an array literal for one parameter.
db::BoundValue lista(const QList<QByteArray>& valores) { return db::boundText('{' + valores.join(',') + '}'); }
// lista() joins these texts without quotes, which works because a number's text holds no comma or
// brace.
QByteArray texto(const Decimal& v) { return v.toString().toUtf8(); }

}  // namespace

// Only the message shows the weight rounded to two decimals; the search for a class uses the exact
// total. The three texts are filled in by one arg() call, so a percent sign inside a description
// isn't taken for a placeholder.
QString ClassificacaoNaoLocalizada(const QString& especie, const Decimal& peso, const QString& empresa) {
    return QCoreApplication::translate("ClassificacaoNaoLocalizada",
                                       "Atenção! Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3")
        .arg(especie, peso.round(2).toPtBrString(), empresa);
}

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(const LoteParaPesagem& lote, QWidget* parent)
    : TCF_GeraPesagemCarcaca(parent),
      lote_(lote),
      Q_Existentes(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7012*/ COUNT(*) AS QTDE,
       MIN(ID_CARCACA_PESAGEM) AS PRIMEIRA, MAX(ID_CARCACA_PESAGEM) AS ULTIMA,
       COALESCE(MAX(CARCACA1), 0) AS CARCACA1, COALESCE(MAX(CARCACA2), 0) AS CARCACA2
  FROM ZORVE_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL")), QStringLiteral("Q_Existentes")),
      Q_Pesagens(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7012*/ ID_CARCACA_PESAGEM, CARCACA1, CARCACA2
  FROM ZORVE_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA AND :ULTIMA
 ORDER BY ID_CARCACA_PESAGEM)SQL")), QStringLiteral("Q_Pesagens")),
      Q_Classificacao(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7012*/ ID_CLASSIFICACAO_PESAGEM, PESO_INICIAL, PESO_FINAL
  FROM ZORVE_PEC.CLASSIFICACAO_PESAGEM
 WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND ATIVO = 1
 ORDER BY ID_CLASSIFICACAO_PESAGEM)SQL")), QStringLiteral("Q_Classificacao")),
      Q_PorPeso(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7012*/ ID_CARCACA_PESAGEM
  FROM ZORVE_PEC.CARCACA_PESAGEM
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
 ORDER BY PESO2, ID_CARCACA_PESAGEM)SQL")), QStringLiteral("Q_PorPeso")),
      Q_Qualidades(Data_Base(), linhas(QStringLiteral(R"SQL(SELECT /*PRG# 7012*/ ID_QUALIDADE_CARCACA
  FROM ZORVE_PEC.QUALIDADE_CARCACA
 WHERE ID_QUALIDADE_CARCACA <> 24
 ORDER BY ID_QUALIDADE_CARCACA)SQL")), QStringLiteral("Q_Qualidades")),
      Q_Desfaz(Data_Base(), linhas(QStringLiteral(R"SQL(DELETE /*PRG# 7012*/ FROM ZORVE_PEC.CARCACA_PESAGEM
 WHERE ID_CARCACA_PESAGEM IN (SELECT ID_CARCACA_PESAGEM
                                FROM ZORVE_PEC.CARCACA_PESAGEM
                               WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE
                                 AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO
                               ORDER BY ID_CARCACA_PESAGEM DESC
                               LIMIT :QUANTIDADE))SQL")), QStringLiteral("Q_Desfaz")) {
    // The weights are drawn through this replaceable function rather than from the generator
    // directly, so another source of numbers can be put in its place.
    Sorteio = [this](qint64 n) { return aleatorio_.next(n); };
    EditOrdemCompra->setText(lote_.ordemCompra);
    EditDataAbate->setText(lote_.dataAbate.toString(QStringLiteral("dd/MM/yyyy")));
    EditLoteAbate->setText(QString::number(lote_.idLoteAbate));
    NumEdit1->onExit = [this] { NumEdit1Exit(); };
    NumEdit3->onExit = [this] { NumEdit3Exit(); };
    NumEdit3->onKeyDown = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_F3) SpeedButton12Click();
    };
    connect(SpeedButton12, &QPushButton::clicked, this, guard([this] { SpeedButton12Click(); }));
    // Despite its name, B_Sair starts the generation; SpeedButton1 is the button that closes the
    // window.
    connect(B_Sair, &QPushButton::clicked, this, guard([this] { B_SairClick(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, &QWidget::close);
}

void TF_GeraPesagemCarcaca::showEvent(QShowEvent* event) {
    TCF_GeraPesagemCarcaca::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would overwrite the typed head count.
    if (!event->spontaneous()) FormShow();
}

void TF_GeraPesagemCarcaca::FormShow() {
    NumEdit1->setValue(dec(lote_.quantidadePrevista));
    aleatorio_.seed(UniformDraw::clockSeed());
}

// Returns true when the count is over the lot's planned quantity, having already shown the error
// and moved the focus, so callers only need to stop. A count equal to the plan passes.
bool TF_GeraPesagemCarcaca::UltrapassaPrevisto(int cabecas) {
    if (cabecas <= lote_.quantidadePrevista) return false;
    Dialogs::error(tr("Valor ultrapassa a Quantidade de Cabeças existente no Lote!"));
    NumEdit1->setFocus();
    return true;
}

// Checks the typed count alone. B_SairClick checks again, because heads already weighed can count
// too.
void TF_GeraPesagemCarcaca::NumEdit1Exit() { UltrapassaPrevisto(static_cast<int>(NumEdit1->value().toInt64())); }

// Shows the description of the typed species; a zero code leaves the label as it was.
void TF_GeraPesagemCarcaca::NumEdit3Exit() {
    if (NumEdit3->value().isZero()) return;
    Label9->setText(PesquisaValor(QStringLiteral("ZORVE_PEC.ESPECIE_GADO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ID_ESPECIE_GADO"), NumEdit3->value().toInt64())
                        .toString());
}

// Borrows the shared search window, so its statement and options are set anew before each opening.
// The chosen code is the first column of the SELECT, and a null result keeps the species already
// entered.
void TF_GeraPesagemCarcaca::SpeedButton12Click() {
    NumEdit3->setFocus();
    F_PesquisaGlobal->Query().close();
    F_PesquisaGlobal->Query().sql().setLines(linhas(QStringLiteral(R"SQL(SELECT ID_ESPECIE_GADO AS "Código", DESCRICAO AS "Descrição", SEXO AS "Sexo"
  FROM ZORVE_PEC.ESPECIE_GADO
 WHERE UPPER(DESCRICAO) LIKE :WordSearch
 ORDER BY DESCRICAO)SQL")));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhida = F_PesquisaGlobal->Open();
    if (escolhida.isNull()) return;
    NumEdit3->setValue(dec(escolhida.toLongLong()));
    // Fills in the description at once instead of waiting for the field to be left.
    NumEdit3Exit();
}

// Rounds a non-negative weight up to the next half kilo: 121.3 becomes 121.5, 121.7 becomes 122,
// while 121.5 and 121 stay as they are.
Decimal TF_GeraPesagemCarcaca::MeioQuiloAcima(const Decimal& peso) {
    const Decimal inteiro = peso.trunc(0);
    const Decimal fracao = peso - inteiro;
    if (fracao.isZero()) return peso;
    if (fracao > Decimal::parse("0.5")) return inteiro + dec(1);
    return inteiro + Decimal::parse("0.5");
}

// Half A from 80 % of the average up to 36 % above that in steps of 0.1 kg; half B is half
// A's unrounded weight plus under 1 % of it in steps of 0.01 kg.
void TF_GeraPesagemCarcaca::SorteiaPesos(Decimal& peso1, Decimal& peso2) {
    // With an average of 120 the minimum is 96 and the maximum 144, so the bound passed is 432. A
    // draw of 253 gives 25.3 + 96 = 121.3, which is stored as 121.5.
    ValorRandomico = Sorteio((peso_maximo * dec(3)).toInt64());
    ValorCalculado = dec(ValorRandomico).divide(dec(10), 1) + peso_minimo;
    peso1 = MeioQuiloAcima(ValorCalculado);
    // ValorCalculado still holds half A before rounding, and both the bound and the sum depend on
    // that. Continuing with 121.3, a draw of 80 out of 121 adds 0.80, and 122.1 is stored as
    // 122.5. Half B therefore never weighs less than half A.
    ValorRandomico = Sorteio(ValorCalculado.toInt64());
    ValorCalculado = dec(ValorRandomico).divide(dec(100), 2) + ValorCalculado;
    peso2 = MeioQuiloAcima(ValorCalculado);
}

// Loads the species' active classes once per run, so that classifying a head needs no query of its
// own. It must run before GeraPesagens or SobrepoeCarcacas, which reach classes_ through
// Classificacao.
void TF_GeraPesagemCarcaca::LeClassificacoes() {
    Q_Classificacao.close();
    Q_Classificacao.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsInteger(NumEdit3->value().toInt64());
    Q_Classificacao.open();
    // The species may differ from that of the previous run, so its classes must not linger.
    classes_.clear();
    for (Q_Classificacao.first(); !Q_Classificacao.eof(); Q_Classificacao.next())
        classes_.push_back({Q_Classificacao.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).value(),
                            Q_Classificacao.fieldByName(QStringLiteral("PESO_INICIAL")).asDecimal(),
                            Q_Classificacao.fieldByName(QStringLiteral("PESO_FINAL")).asDecimal()});
}

// The first active class of the species whose range holds the total; without one the run
// is refused, and the caller's transaction undoes what it wrote.
QVariant TF_GeraPesagemCarcaca::Classificacao(const Decimal& pesoTotal) {
    // Both limits are inclusive and the list is ordered by key. A total of 240 that fits both 200
    // to 240 and 240 to 280 therefore gets the class with the lower key.
    for (const Classe& c : classes_)
        if (c.inicial <= pesoTotal && pesoTotal <= c.final) return c.id;
    const QString especie = PesquisaValor(QStringLiteral("ZORVE_PEC.ESPECIE_GADO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("ID_ESPECIE_GADO"), NumEdit3->value().toInt64())
                                .toString();
    Dialogs::error(ClassificacaoNaoLocalizada(especie, pesoTotal, lote_.codigoEmpresa));
    // The message has been shown by now, so the exception only has to end the run.
    throw Abort();
}

// Writes the slaughter start only when the lot has none yet and a valid date was entered; a start
// already known is never replaced.
void TF_GeraPesagemCarcaca::GravaInicioDoAbate() {
    if (!lote_.dataInicio.isNull() || !AdrockDateTimeEdit1->date().isValid()) return;
    const QDateTime inicio(AdrockDateTimeEdit1->date(), HoraInicio->time());
    db::Query q(Data_Base(), {QStringLiteral("UPDATE /*PRG# 7012*/ ZORVE_PEC.LOTE_ABATE SET DATA_INICIO = :DATA_INICIO"),
                              QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE")});
    q.paramByName(QStringLiteral("DATA_INICIO")).setAsDateTime(inicio);
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote_.idLoteAbate);
    q.execSql();
    // Keeping the copy in step stops a second run in the same window from writing the start again.
    lote_.dataInicio = inicio;
}

// Zero in the count, the average or the species ends the run before anything is read or written.
// The later checks against the planned quantity depend on the path chosen, so they come after the
// questions.
void TF_GeraPesagemCarcaca::B_SairClick() {
    const Decimal n = NumEdit1->value();
    const Decimal media = NumEdit2->value();
    if (n.isZero() || media.isZero() || NumEdit3->value().isZero()) {
        Dialogs::error(tr("É necessário informar os parâmetros!"));
        return;
    }
    // From here on each way out enables the undo button, be it a declined question, a refused
    // count or an exception.
    const auto habilitaDesfazer = qScopeGuard([this] { SpeedButton2->setEnabled(true); });
    ValorRandomico = 0;
    ValorCalculado = Decimal();
    quantidade_cabecas = static_cast<int>(n.toInt64());
    // A fifth of the average is the margin on either side: 120 gives 24, hence limits of 96 and
    // 144.
    ValorPercentual = (media * dec(20)).divide(dec(100), 4);
    peso_minimo = media - ValorPercentual;
    peso_maximo = media + ValorPercentual;
    GravaInicioDoAbate();

    // Read afresh for each run and left open, since the overwriting and appending paths take the
    // key range and the highest carcass numbers from it. The aggregate returns one row even for an
    // empty lot, so the count can be read without a check.
    Q_Existentes.close();
    Q_Existentes.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote_.idLoteAbate);
    Q_Existentes.open();
    const int existentes = Q_Existentes.fieldByName(QStringLiteral("QTDE")).asInteger();
    if (Dialogs::confirm(tr("Deseja Gerar Pesagens para o Lote selecionado?")) != Dialogs::Button::Yes) return;
    if (existentes == 0) {
        if (UltrapassaPrevisto(quantidade_cabecas)) return;
        // GeraPesagens increments before use, so the first head of an empty lot gets numbers 1 and
        // 2.
        numero_carcaca = 0;
        EmUmaTransacao([this] {
            LeClassificacoes();
            GeraPesagens();
            UpdateCarcacas();
        });
    } else if (Dialogs::confirm(tr("Já existem Pesagens para o Lote selecionado, deseja substituí-las?")) ==
               Dialogs::Button::Yes) {
        if (UltrapassaPrevisto(quantidade_cabecas + (quantidade_cabecas - existentes))) return;
        // numero_carcaca isn't set on this path because SobrepoeCarcacas derives it from the first
        // row.
        EmUmaTransacao([this] {
            LeClassificacoes();
            SobrepoeCarcacas();
            UpdateCarcacas();
        });
    } else {
        // Appended heads count on top of the existing ones: with 100 planned and 60 weighed, up to
        // 40 more pass.
        if (UltrapassaPrevisto(quantidade_cabecas + existentes)) return;
        // Numbering continues after the highest number on either half: if that is 120, the next
        // head gets 121 and 122.
        numero_carcaca = static_cast<int>(std::max(Q_Existentes.fieldByName(QStringLiteral("CARCACA1")).asInteger(),
                                                   Q_Existentes.fieldByName(QStringLiteral("CARCACA2")).asInteger()));
        EmUmaTransacao([this] {
            LeClassificacoes();
            GeraPesagens();
            UpdateCarcacas();
        });
    }
    Dialogs::information(tr("Processamento Concluído com Sucesso! "));
}

// Collects all heads in memory and inserts them with a single statement after the loop. A head
// without a class therefore ends the run before any row is inserted.
void TF_GeraPesagemCarcaca::GeraPesagens() {
    const Decimal media = NumEdit2->value();
    QList<QByteArray> carcacas1, carcacas2, pesos1, pesos2, classes;
    for (int i = 0; i < quantidade_cabecas; ++i) {
        Decimal peso1 = media, peso2 = media;
        // A single head isn't drawn: both halves get the average exactly as typed, without
        // rounding to half kilos.
        if (quantidade_cabecas != 1) SorteiaPesos(peso1, peso2);
        carcacas1 << QByteArray::number(++numero_carcaca);
        carcacas2 << QByteArray::number(++numero_carcaca);
        pesos1 << texto(peso1);
        pesos2 << texto(peso2);
        // The class is chosen by the weight of both halves together. Each pass appends one entry
        // to all five lists, which must stay equally long because unnest fills the gaps of a
        // shorter array with nulls.
        classes << texto(db::decimalOf(Classificacao(peso1 + peso2)));
    }
    if (quantidade_cabecas <= 0) return;
    Data_Base().execute(QString::fromUtf8(kInsere), {valor(lote_.idLoteAbate), valor(NumEdit3->value().toInt64()), lista(carcacas1),
                                                     lista(carcacas2), lista(pesos1), lista(pesos2), lista(classes)});
}

// One row per head from the lot's first weighing on; heads beyond the last row overwrite
// that row again.
void TF_GeraPesagemCarcaca::SobrepoeCarcacas() {
    Q_Pesagens.close();
    Q_Pesagens.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote_.idLoteAbate);
    // The key range comes from the count made before the questions, so rows added to the lot since
    // then with higher keys aren't overwritten.
    Q_Pesagens.paramByName(QStringLiteral("PRIMEIRA")).setValue(Q_Existentes.fieldByName(QStringLiteral("PRIMEIRA")).value());
    Q_Pesagens.paramByName(QStringLiteral("ULTIMA")).setValue(Q_Existentes.fieldByName(QStringLiteral("ULTIMA")).value());
    Q_Pesagens.open();
    Q_Pesagens.first();
    // Going back by two lets the first head keep its numbers: a first row with 41 and 42 starts
    // from 40, and the increments give 41 and 42 again.
    numero_carcaca = static_cast<int>(std::max(Q_Pesagens.fieldByName(QStringLiteral("CARCACA1")).asInteger(),
                                               Q_Pesagens.fieldByName(QStringLiteral("CARCACA2")).asInteger())) -
                     2;
    const qint64 especie = NumEdit3->value().toInt64();
    Remessa sobrepoe(kSobrepoe);
    for (int i = 0; i < quantidade_cabecas; ++i) {
        Decimal peso1, peso2;
        SorteiaPesos(peso1, peso2);
        const qint64 carcaca1 = ++numero_carcaca;
        const qint64 carcaca2 = ++numero_carcaca;
        // The values follow the parameter order of kSobrepoe. Classificacao may throw here after
        // earlier batches were sent, so this method has to run inside a transaction.
        sobrepoe.adiciona({valor(carcaca1), valor(carcaca2), valor(peso1), valor(peso2), valor(Classificacao(peso1 + peso2)),
                           valor(especie), valor(Q_Pesagens.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).value())});
        Q_Pesagens.next();
        if (Q_Pesagens.eof()) Q_Pesagens.last();
    }
    // Sends the last batch, which adiciona() leaves waiting when it isn't full.
    sobrepoe.envia();
}

// The lightest 30 % of the lot's heads (by half B) take the qualities in their order; the
// last quality goes to every head past the end of the list.
void TF_GeraPesagemCarcaca::UpdateCarcacas() {
    // The share is taken from the count typed in NumEdit1, and integer division drops the
    // fraction: 55 heads give 16 marks, and 3 heads give none.
    const qint64 marcadas = NumEdit1->value().toInt64() * 30 / 100;
    Q_PorPeso.close();
    Q_Qualidades.close();
    Q_PorPeso.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote_.idLoteAbate);
    // Runs after the heads were written in the same transaction, so the order by weight already
    // includes them.
    db::Query::openTogether({&Q_PorPeso, &Q_Qualidades});
    if (Q_PorPeso.isEmpty() || Q_Qualidades.isEmpty()) return;
    Q_PorPeso.first();
    Q_Qualidades.first();
    // A head given a quality again (past the end of the heads) keeps the last one.
    QList<QByteArray> ids, qualidades;
    // Heads and qualities advance in step. With 16 marks and 5 qualities, the first five heads get
    // one each and the other eleven get the fifth.
    for (qint64 i = 0; i < marcadas; ++i) {
        const QByteArray id = texto(Q_PorPeso.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asDecimal());
        const QByteArray qualidade = texto(Q_Qualidades.fieldByName(QStringLiteral("ID_QUALIDADE_CARCACA")).asDecimal());
        // Each head may appear once only: if an UPDATE with FROM finds two source rows for one
        // target, PostgreSQL doesn't define which of them it uses.
        if (const qsizetype j = ids.indexOf(id); j >= 0) qualidades[j] = qualidade;
        else {
            ids << id;
            qualidades << qualidade;
        }
        for (db::Query* q : {&Q_PorPeso, &Q_Qualidades}) {
            q->next();
            if (q->eof()) q->last();
        }
    }
    if (!ids.isEmpty()) Data_Base().execute(QString::fromUtf8(kQualifica), {lista(ids), lista(qualidades)});
}

// Deletes up to the typed number of rows with the highest keys among the lot's rows of the typed
// species. Count and species are taken from the fields as they stand now, not from the last run.
void TF_GeraPesagemCarcaca::SpeedButton2Click() {
    const qint64 quantidade = NumEdit1->value().round(0, RoundingMode::HalfEven).toInt64();
    if (Dialogs::confirm(tr("Deseja Desfazer o Processo? ")) != Dialogs::Button::Yes) return;
    Q_Desfaz.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote_.idLoteAbate);
    Q_Desfaz.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsInteger(NumEdit3->value().toInt64());
    // PostgreSQL rejects a negative LIMIT, so a negative count becomes zero and deletes nothing.
    Q_Desfaz.paramByName(QStringLiteral("QUANTIDADE")).setAsInteger(std::max<qint64>(quantidade, 0));
    EmUmaTransacao([this] { Q_Desfaz.execSql(); });
    Dialogs::information(tr("Processamento Concluído com Sucesso! "));
    // Stays disabled until B_SairClick enables it, so a second click can't go on to delete older
    // rows. The line is reached only when the deletion didn't throw.
    SpeedButton2->setEnabled(false);
}
