/*
 * Builds and previews the slaughter romaneio of one lot: a row per registration, then the weights
 * and yields, the occurrences that discount kilos, the price lines by class and the negotiation.
 * Sums, averages, yields and money are worked out in the four SQL texts; the report just places
 * their columns. The constructor lays out the report once, bound to the query members.
 * visualizarRomaneio then sets the lot, opens the queries and runs the preview, so the queries
 * must be open before the report is executed. During the run, the beforePrint handlers fill the
 * labels that depend on the session or on the negotiation's rows.
 */
#include "purchase/U_OrdemCompraDetalheRomaneioAbate.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "platform/report/Report.h"
#include "purchase/C_RelatorioCampos.h"

#include <QCoreApplication>
#include <QDateTime>

using relatorio::campo;
using relatorio::rotulo;

namespace {

// The queries take their text as a list of lines. The conversion is from UTF-8 because the SQL
// holds accented literals such as 'FÊMEA' and 'Não', which end up printed.
QStringList linhas(const char* sql) { return QString::fromUtf8(sql).split(u'\n'); }

// One row per slaughter registration, with the lot's weights and yields on every row. The
// descriptions are read outer so that a registration missing one still counts as a head; a
// lot without a farm weight has no farm net weight either (its discount is not taken off 0).
const char* const kRelatorio = R"SQL(/*PRG# 3356*/
WITH X AS (
SELECT OC.ID_ORDEM_COMPRA_GADO, L.DATA AS DATA_ABATE, L.SEQUENCIA, L.NUMERO_LOTE, L.ID_LOTE_ABATE,
       LPAD(CAST(EP.CODIGO_ENTIDADE AS VARCHAR), 8, '0') AS CODIGO_FORNECEDOR,
       LPAD(CAST(EP.CODIGO_ENTIDADE AS VARCHAR), 8, '0') || ' - ' || EP.NOME AS NOME_FORNECEDOR,
       LPAD(CAST(EA.CODIGO_ENTIDADE AS VARCHAR), 8, '0') AS CODIGO_ASSESSOR,
       LPAD(CAST(EA.CODIGO_ENTIDADE AS VARCHAR), 8, '0') || ' - ' || EA.NOME AS NOME_ASSESSOR,
       SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_PROPRIEDADE_RURAL_LOTE(L.ID_LOTE_ABATE), 1, 200) AS PROCEDENCIA,
       ZORVE_PEC.PKG_LOTE_ABATE_NOTAS_FISCAIS(L.ID_LOTE_ABATE) AS NOTAS_PRODUTOR,
       ZORVE_PEC.PKG_REGISTRO_ABATE_GTA_LOTE_ABATE(OC.ID_ORDEM_COMPRA_GADO, L.ID_LOTE_ABATE, 0) AS GTAS,
       RA.SEQUENCIA_ABATE,
       CASE WHEN RA.SEXO = 'F' THEN 'FÊMEA' ELSE 'MACHO' END AS SEXO,
       I.CODIGO_IDADE || ' - ' || I.DESCRICAO AS IDADE,
       TC.DESCRICAO AS TIPIFICACAO,
       Q.ID_QUALIDADE_CARCACA || ' - ' || Q.DESCRICAO AS QUALIDADE,
       CL.DESCRICAO AS CLASSIFICACAO_PESAGEM,
       TG.DESCRICAO AS DESTINO,
       CASE WHEN EXISTS (SELECT 1 FROM ZORVE_PEC.REGISTRO_ABATE_OCORRENCIA O
                          WHERE O.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE) THEN 'Sim' ELSE 'Não' END AS OCORRENCIA,
       CM.CODIGO_CAMARA || ' - ' || CM.DESCRICAO AS CAMARA,
       COALESCE(CP.PESO1, 0) + COALESCE(CP.PESO2, 0) AS PESO_CARCACA,
       COALESCE(L.PESO_FAZENDA, 0) AS PESO_PROPRIEDADE_BRUTO,
       CASE WHEN L.PESO_FAZENDA > 0 THEN L.PESO_FAZENDA - COALESCE(L.DESCONTO_QUILOS_LOTE, 0) ELSE 0 END AS PESO_PROPRIEDADE_LIQUIDO,
       COALESCE(B.BALANCAO_LOTE_BRUTO, 0) AS PESO_FRIGORIFICO_BRUTO,
       COALESCE(B.BALANCAO_LOTE_LIQUIDO, 0) AS PESO_FRIGORIFICO_LIQUIDO,
       COALESCE(TG.GRAXARIA, 0) AS GRAXARIA
  FROM ZORVE_PEC.REGISTRO_ABATE RA
  JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = RA.ID_LOTE_ABATE
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN ZORVE_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = OC.ID_ENTIDADE_ACESSOR
  LEFT JOIN ZORVE_PEC.CARCACA_PESAGEM CP ON CP.ID_CARCACA_PESAGEM = RA.ID_CARCACA_PESAGEM
  LEFT JOIN ZORVE_PEC.V_CARCACA_PESAGEM_BALANCAO B ON B.ID_CARCACA_PESAGEM = CP.ID_CARCACA_PESAGEM
  LEFT JOIN ZORVE_PEC.IDADE I ON I.ID_IDADE = RA.ID_IDADE
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_CARCACA TC ON TC.ID_TIPIFICACAO_CARCACA = CP.ID_TIPIFICACAO_GADO
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = RA.ID_TIPIFICACAO
  LEFT JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = CP.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = RA.ID_QUALIDADE
  LEFT JOIN ZORVE_MAT.ENDERECO_ALMOXARIFADO EN ON EN.CODIGO_ALMOXARIFADO = RA.CODIGO_ALMOXARIFADO
                                              AND EN.ENDERECO = RA.ENDERECO_ALMOXARIFADO
  LEFT JOIN ZORVE_MAT.CAMARA CM ON CM.ID_CAMARA = EN.ID_CAMARA
 WHERE RA.ID_LOTE_ABATE = :id_lote_abate
), T AS (
SELECT X.*,
       SUM(X.PESO_CARCACA) OVER () AS PESO_CARCACAS,
       COUNT(*) OVER () AS CABECAS,
       SUM(CASE WHEN X.GRAXARIA = 1 THEN X.PESO_CARCACA ELSE 0 END) OVER () AS PESO_GRAXARIA,
       CASE WHEN X.PESO_PROPRIEDADE_BRUTO > 0 THEN X.PESO_PROPRIEDADE_BRUTO - X.PESO_FRIGORIFICO_BRUTO ELSE 0 END AS QUEBRA
  FROM X
)
SELECT T.*,
       T.PESO_CARCACAS AS PESO_CARCACAS_LIQUIDO,
       CASE WHEN T.PESO_FRIGORIFICO_LIQUIDO > 0
            THEN REPLACE(TO_CHAR(ROUND((T.PESO_CARCACAS - T.PESO_GRAXARIA) / T.PESO_FRIGORIFICO_LIQUIDO * 100, 2), 'FM999999990.00'), '.', ',')
            ELSE '0' END || ' %' AS RENDIMENTO_FRIGORIFICO,
       CASE WHEN T.PESO_PROPRIEDADE_LIQUIDO > 0
            THEN REPLACE(TO_CHAR(ROUND(T.PESO_CARCACAS / T.PESO_PROPRIEDADE_LIQUIDO * 100, 2), 'FM999999990.00'), '.', ',')
            ELSE '0' END || ' %' AS RENDIMENTO_PROPRIEDADE,
       ROUND(T.PESO_PROPRIEDADE_LIQUIDO / T.CABECAS, 2) AS MEDIA_PROPRIEDADE,
       ROUND(T.PESO_FRIGORIFICO_LIQUIDO / T.CABECAS, 2) AS MEDIA_FRIGORIFICO,
       ROUND(T.PESO_CARCACAS / T.CABECAS, 2) AS MEDIA_ABATE,
       ROUND(T.QUEBRA / T.CABECAS, 2) AS MEDIA_QUEBRA,
       CASE WHEN T.PESO_PROPRIEDADE_BRUTO > 0
            THEN REPLACE(TO_CHAR(ROUND(T.QUEBRA / T.PESO_PROPRIEDADE_BRUTO * 100, 2), 'FM999999990.00'), '.', ',')
            ELSE '0' END || ' %' AS PERCENTUAL_QUEBRA
  FROM T
 ORDER BY T.ID_LOTE_ABATE, T.SEQUENCIA_ABATE)SQL";

// The lot's quality occurrences that discount kilos.
const char* const kOcorrencias = R"SQL(/*PRG# 3356*/
SELECT RA.SEQUENCIA_ABATE, E.DESCRICAO AS DESCRICAO_ESPECIE, T.DESCRICAO, OQ.CODIGO, RO.DESCONTO_QUILOS,
       SUM(RO.DESCONTO_QUILOS) OVER () AS TOTAL_DESCONTO_QUILOS
  FROM ZORVE_PEC.REGISTRO_ABATE RA
  JOIN ZORVE_PEC.REGISTRO_ABATE_OCORRENCIA RO ON RO.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE
  JOIN ZORVE_PEC.OCORRENCIA_QUALIDADE OQ ON OQ.ID_OCORRENCIA_QUALIDADE = RO.ID_OCORRENCIA_QUALIDADE
  JOIN ZORVE_PEC.TIPO_OCORRENCIA_QUALIDADE T ON T.ID_TIPO_OCORRENCIA_QUALIDADE = OQ.ID_TIPO_OCORRENCIA_QUALIDADE
  LEFT JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = RA.ID_ESPECIE
 WHERE RA.ID_LOTE_ABATE = :id_lote_abate
   AND OQ.DESCONTO_QUILOS > 0
 ORDER BY RA.SEQUENCIA_ABATE, OQ.CODIGO)SQL";

// The lot's carcass-weight price lines by class.
const char* const kResumoAbate = R"SQL(/*PRG# 3356*/
SELECT E.DESCRICAO, I.DESCRICAO AS DESCRICAO_IDADE, Q.DESCRICAO AS DESCRICAO_QUALIDADE,
       C.DESCRICAO AS DESCRICAO_CLASSIFICACAO, TG.DESCRICAO AS DESCRICAO_DESTINO, P.QUANTIDADE, P.PESO_LIQUIDO,
       P.ID_LOTE_ABATE_PRECO, C.ID_CLASSIFICACAO_PESAGEM, E.ID_ESPECIE_GADO, P.ID_QUALIDADE_CARCACA,
       P.ID_TIPIFICACAO_GADO, P.ID_IDADE,
       SUM(P.QUANTIDADE) OVER () AS TOTAL_QUANTIDADE, SUM(P.PESO_LIQUIDO) OVER () AS TOTAL_PESO_LIQUIDO
  FROM ZORVE_PEC.LOTE_ABATE_PRECO P
  JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
  JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
  LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
  LEFT JOIN ZORVE_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE
 WHERE P.ID_LOTE_ABATE = :id_lote_abate
   AND P.TIPO_PESO = 'M'
 ORDER BY P.ID_LOTE_ABATE_PRECO)SQL";

// The negotiation of the lot's price lines of the order's weight type, grouped by invoice
// species, unit value and destination; no rows unless the company groups items by unit value.
// The company's purchase unit is "@" (price per arroba) or "KG".
const char* const kNegociacao = R"SQL(/*PRG# 3356*/
WITH PAR AS (
SELECT OC.ID_ORDEM_COMPRA_GADO, OC.PESO_MORTO,
       CASE WHEN ZORVE_PEC.PKG_PARAM_ORDEM_COMPRA_GADO_UNIDADE_COMPRA(OC.CODIGO_EMPRESA) = '@' THEN '@' ELSE 'KG' END AS UNIDADE_COMPRA,
       ZORVE_PEC.PKG_PARAMETROS_ALIQUTA_FUNRURAL_PECUARISTA(OC.ID_ORDEM_COMPRA_GADO) AS ALIQUOTA
  FROM ZORVE_PEC.LOTE_ABATE L
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = OC.CODIGO_EMPRESA AND PA.AGRUPAR_ITENS_VALOR_UNITARIO = 1
 WHERE L.ID_LOTE_ABATE = :id_lote_abate
), G AS (
SELECT 'Negociação ' || CASE WHEN PAR.PESO_MORTO = 1 THEN 'Peso de Carcaça (Morto)' ELSE 'Peso Vivo' END AS DESCRICAO_NEGOCIACAO,
       PAR.UNIDADE_COMPRA, E.ID_ESPECIE_GADO, E.DESCRICAO AS DESCRICAO_ESPECIE, TG.DESCRICAO AS DESTINO,
       SUM(P.QUANTIDADE) AS QUANTIDADE_CABECA, SUM(P.PESO) AS PESO_BRUTO, SUM(P.DESCONTO_PESO) AS DESCONTO_PESO,
       SUM(COALESCE(P.PESO_LIQUIDO, 0)) AS PESO_LIQUIDO, P.VALOR_UNITARIO,
       ROUND(SUM(P.VALOR_UNITARIO * COALESCE(P.PESO_LIQUIDO, 0) / CASE WHEN PAR.UNIDADE_COMPRA = 'KG' THEN 1 ELSE 15 END), 2) AS VALOR_BRUTO,
       PAR.ALIQUOTA,
       ZORVE_PEC.PKG_PARAMETROS_VALOR_FUNDESA_CABECA(PAR.ID_ORDEM_COMPRA_GADO, E.ID_ESPECIE_GADO) AS FUNDESA
  FROM ZORVE_PEC.LOTE_ABATE_PRECO P
 CROSS JOIN PAR
  JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
  JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = COALESCE(P.ID_ESPECIE_GADO_NOTA, C.ID_ESPECIE_GADO)
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
 WHERE P.ID_LOTE_ABATE = :id_lote_abate
   AND P.PESO > 0
   AND P.TIPO_PESO = CASE WHEN PAR.PESO_MORTO = 1 THEN 'M' ELSE 'V' END
 GROUP BY PAR.PESO_MORTO, PAR.UNIDADE_COMPRA, PAR.ALIQUOTA, PAR.ID_ORDEM_COMPRA_GADO, E.ID_ESPECIE_GADO, E.DESCRICAO,
          P.VALOR_UNITARIO, TG.DESCRICAO
), V AS (
SELECT G.*,
       ROUND(G.VALOR_BRUTO * G.ALIQUOTA / 100, 2) AS VALOR_FUNRURAL,
       G.QUANTIDADE_CABECA * G.FUNDESA AS VALOR_FUNDESA,
       'R$ ' || REPLACE(TO_CHAR(G.FUNDESA, 'FM999999990.00'), '.', ',') AS FUNDESA_CABECA,
       REPLACE(TO_CHAR(G.ALIQUOTA, 'FM999999990.00'), '.', ',') || '%' AS ALIQUOTA_FUNRURAL
  FROM G
), N AS (
SELECT V.*, V.VALOR_BRUTO - V.VALOR_FUNRURAL - V.VALOR_FUNDESA AS VALOR_LIQUIDO FROM V
)
SELECT N.*,
       SUM(N.QUANTIDADE_CABECA) OVER () AS TOTAL_QUANTIDADE_CABECA, SUM(N.PESO_BRUTO) OVER () AS TOTAL_PESO_BRUTO,
       SUM(N.DESCONTO_PESO) OVER () AS TOTAL_DESCONTO_PESO, SUM(N.PESO_LIQUIDO) OVER () AS TOTAL_PESO_LIQUIDO,
       SUM(N.VALOR_BRUTO) OVER () AS TOTAL_VALOR_BRUTO, SUM(N.VALOR_FUNRURAL) OVER () AS TOTAL_VALOR_FUNRURAL,
       SUM(N.VALOR_FUNDESA) OVER () AS TOTAL_VALOR_FUNDESA, SUM(N.VALOR_LIQUIDO) OVER () AS TOTAL_VALOR_LIQUIDO
  FROM N
 ORDER BY N.DESCRICAO_ESPECIE, N.DESTINO, N.VALOR_UNITARIO)SQL";

// Two decimals with thousands separators, used for the totals and the summary's weights. Head
// counts are placed without it.
const QString kPeso = QStringLiteral("#,##0.00");

// A column of a list: its field, its title and, for numbers, their display format.
struct Coluna {
    // The name must match a column alias of the query given to colunas.
    const char* campo;
    const char* titulo;
    double largura;
    // Null marks a text column, which wraps. A format marks a number, which stays on one line with
    // its title aligned to the right.
    const char* formato = nullptr;
};

// Free functions have no tr(), so the class name is given as the context. It must stay equal to
// the class's name, under which the QT_TR_NOOP titles of MontaRelatorio are collected.
QString traduz(const char* texto) { return QCoreApplication::translate("TF_OrdemCompraDetalheRomaneioAbate", texto); }

// Column titles in one band and the row's fields in another, in the same columns; returns
// the titles, left to right.
QList<report::Label*> colunas(report::Band* titulos, double yTitulo, report::Band* linhas, db::Dataset* dados,
                              std::initializer_list<Coluna> lista) {
    QList<report::Label*> rotulos;
    // Running left edge of the columns, shared by title and field so that the two stay aligned.
    double x = 0;
    for (const Coluna& c : lista) {
        auto* t = rotulo(titulos, traduz(c.titulo), x, yTitulo, c.largura, true);
        t->font.setPointSize(7);
        t->wordWrap = t->stretch = true;
        const QString formato = c.formato ? QString::fromUtf8(c.formato) : QString();
        // A number's title is right-aligned, so that it stands over the digits.
        if (!formato.isEmpty()) t->alignment = Qt::AlignRight | Qt::AlignVCenter;
        // Long descriptions wrap in their column rather than being cut.
        auto* f = campo(linhas, dados, QString::fromUtf8(c.campo), x, 0, c.largura, formato);
        f->font.setPointSize(7);
        // Numbers neither wrap nor stretch, so a value is not split over two lines.
        f->wordWrap = f->stretch = formato.isEmpty();
        rotulos << t;
        // A gap of 1 separates the columns: widths 9, 15 and 12 start at 0, 10 and 26.
        x += c.largura + 1;
    }
    return rotulos;
}

// The field named here must be a SUM(...) OVER () column. Such a column repeats the full total on
// every row, so the band can print it from whichever row is current and the report adds up nothing
// itself.
report::DBText* total(report::Band* banda, db::Dataset* dados, const char* nome, double x, double y, double largura) {
    auto* t = campo(banda, dados, QString::fromUtf8(nome), x, y, largura, kPeso);
    t->font.setBold(true);
    return t;
}

// The report returned belongs to the subreport element inside the band, so callers fill it by
// reference and do not delete it. It gets its own dataset, separate from the one of the main
// report.
report::Report& subRelatorio(report::Band* banda, const QString& nome, double y, double largura, db::Dataset* dados) {
    auto* sub = banda->add<report::SubReport>(nome);
    sub->geometry = QRectF(0, y, largura, 4);
    report::Report& r = sub->report();
    r.dataset = dados;
    return r;
}

}  // namespace

// The queries get their SQL here and their lot later, in AbreConsultas. ppReport must exist before
// MontaRelatorio runs, and the layout keeps pointers to the query members, so report and queries
// have to live together in this object.
TF_OrdemCompraDetalheRomaneioAbate::TF_OrdemCompraDetalheRomaneioAbate(QWidget* parent)
    : TF_Print_Form5(parent),
      QRelatorio(Data_Base(), linhas(kRelatorio), QStringLiteral("QRelatorio")),
      Q_Ocorrencias(Data_Base(), linhas(kOcorrencias), QStringLiteral("Q_Ocorrencias")),
      Q_ResumoAbate(Data_Base(), linhas(kResumoAbate), QStringLiteral("Q_ResumoAbate")),
      Q_Negociacao(Data_Base(), linhas(kNegociacao), QStringLiteral("Q_Negociacao")),
      ppReport(std::make_unique<report::Report>()) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalheRomaneioAbate"));
    setWindowTitle(tr("Romaneio Abate"));
    MontaRelatorio();
}

// Defined here, where Report.h is included, because deleting through the unique_ptr needs the
// complete report::Report type.
TF_OrdemCompraDetalheRomaneioAbate::~TF_OrdemCompraDetalheRomaneioAbate() = default;

// Points all four queries at one lot. They are opened one after the other, so an error in one
// leaves those after it closed.
void TF_OrdemCompraDetalheRomaneioAbate::AbreConsultas(double id_lote_abate) {
    for (db::Query* q : {&QRelatorio, &Q_Ocorrencias, &Q_ResumoAbate, &Q_Negociacao}) {
        // Closing first lets the same window show another lot: the new parameter takes effect at
        // the next open.
        q->close();
        // The id arrives as a double and is cast to an integer, which drops any fraction; whole
        // numbers are exact up to 2^53.
        q->paramByName(QStringLiteral("id_lote_abate")).setValue(static_cast<qint64>(id_lote_abate));
        q->open();
    }
}

// The report reads its rows straight from the queries, so they are opened before the preview
// starts. They stay open afterwards, until the next call closes and reopens them.
void TF_OrdemCompraDetalheRomaneioAbate::visualizarRomaneio(double id_lote_abate) {
    AbreConsultas(id_lote_abate);
    TF_Preview preview(this);
    preview.Execute(*ppReport);
}

// Logo, user and time are read when a run of the report starts rather than in the constructor, so
// each run carries its own issue time.
void TF_OrdemCompraDetalheRomaneioAbate::ppReportBeforePrint() {
    ppImage1->picture = LogotipoEmpresa();
    LabelUsuario->setText(UsuarioBanco());
    // Qt's format writes the month as MM and the hour without a leading zero, as in 05/03/2024
    // 9:07.
    LabelEmissao->setText(tr("Emissão:") + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy H:mm")));
}

void TF_OrdemCompraDetalheRomaneioAbate::ppTitleBand2BeforePrint() {
    // The negotiation has no rows unless the company groups items by unit value. There is then
    // nothing to read, and the labels keep the captions MontaRelatorio gave them.
    if (Q_Negociacao.isEmpty()) return;
    // The description and the unit come from the lot's order, not from the price line, so they are
    // the same on every row and the current row is enough.
    LabelNegociacao->setText(Q_Negociacao.fieldByName(QStringLiteral("descricao_negociacao")).asString());
    // Gives "Valor (@)" or "Valor (KG)" over the unit price, in place of the title set in the
    // column list.
    LabelValorUnidade->setText(tr("Valor (") + Q_Negociacao.fieldByName(QStringLiteral("unidade_compra")).asString() +
                               QLatin1Char(')'));
}

// Adds the bands and keeps pointers to the labels that the beforePrint handlers change. It is
// meant to run once per object: a second call would add every band to the same report again.
void TF_OrdemCompraDetalheRomaneioAbate::MontaRelatorio() {
    report::Report& r = *ppReport;
    db::Dataset* dados = &QRelatorio;
    r.dataset = dados;
    r.title = tr("Romaneio Abate");
    // 6.35 is a quarter of an inch in millimetres.
    r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // Read after the margins are set, because the rules, the heading and the page number are
    // placed against this width.
    const double largura = r.printableWidth();

    report::Band* titulo = r.addBand(report::BandType::Title, 50);
    ppImage1 = titulo->add<report::Image>(QStringLiteral("ppImage1"));
    ppImage1->geometry = QRectF(0, 0, 32, 15);
    // Starting 80 before the right edge with a width of 80, the right-aligned heading ends flush
    // with the margin.
    auto* nome = rotulo(titulo, tr("Romaneio Abate"), largura - 80, 2, 80, true);
    nome->font.setPointSize(16);
    nome->alignment = Qt::AlignRight | Qt::AlignVCenter;
    nome->geometry.setHeight(9);
    // One caption and its value. x is where the caption starts, and largura is the width of the
    // value alone.
    struct Dado {
        const char* titulo;
        const char* campo;
        double x;
        double y;
        double largura;
    };
    const Dado dadosTitulo[] = {
        {QT_TR_NOOP("Data Abate"), "data_abate", 0, 18, 20},
        {QT_TR_NOOP("Ordem de Compra"), "id_ordem_compra_gado", 52, 18, 20},
        {QT_TR_NOOP("Lote"), "numero_lote", 104, 18, 15},
        {QT_TR_NOOP("Sequência"), "sequencia", 150, 18, 15},
        {QT_TR_NOOP("Fornecedor"), "nome_fornecedor", 0, 23, 160},
        {QT_TR_NOOP("Município"), "procedencia", 0, 28, 160},
        {QT_TR_NOOP("Assessor Pecuário"), "nome_assessor", 0, 33, 160},
        {QT_TR_NOOP("NF Produtor"), "notas_produtor", 0, 38, 60},
        {QT_TR_NOOP("GTA"), "gtas", 92, 38, 75},
    };
    for (const Dado& d : dadosTitulo) {
        // The caption takes 29 and the value starts 30 after it: "Ordem de Compra" at 52 has its
        // value from 82 to 102, just short of the next caption at 104. A wider value has to be
        // checked against its neighbour.
        rotulo(titulo, tr(d.titulo), d.x, d.y, 29, true);
        auto* t = campo(titulo, dados, QString::fromUtf8(d.campo), d.x + 30, d.y, d.largura);
        // The names are compared by content, since equal literals need not share an address. The
        // report's format writes the month as mm, unlike the Qt format in ppReportBeforePrint.
        if (qstrcmp(d.campo, "data_abate") == 0) t->displayFormat = QStringLiteral("dd/mm/yyyy");
    }
    // The two rules, at 43.5 and 49.5, enclose the column titles placed at 44.5; the three
    // positions move together.
    auto* regua = titulo->add<report::Shape>(QStringLiteral("ppLine1"), report::Shape::Kind::Line);
    regua->geometry = QRectF(0, 43.5, largura, 0);
    auto* regua2 = titulo->add<report::Shape>(QStringLiteral("ppLine2"), report::Shape::Kind::Line);
    regua2->geometry = QRectF(0, 49.5, largura, 0);

    report::Band* detalhe = r.addBand(report::BandType::Detail, 4.5);
    // The ten widths add up to 188 and the nine gaps bring the right edge to 197, so widening one
    // column means narrowing another or checking the printable width. The titles returned are used
    // by position further down, so a change of order here must be followed there.
    const QList<report::Label*> x = colunas(titulo, 44.5, detalhe, dados,
                                    {{"sequencia_abate", QT_TR_NOOP("Seq."), 9},
                                     {"peso_carcaca", QT_TR_NOOP("Peso"), 15, "#,##0.00"},
                                     {"sexo", QT_TR_NOOP("Sexo"), 12},
                                     {"idade", QT_TR_NOOP("Idade"), 26},
                                     {"tipificacao", QT_TR_NOOP("Tipificação"), 20},
                                     {"qualidade", QT_TR_NOOP("Qualidade"), 22},
                                     {"classificacao_pesagem", QT_TR_NOOP("Classificação"), 24},
                                     {"ocorrencia", QT_TR_NOOP("Ocorrência"), 15},
                                     {"destino", QT_TR_NOOP("Destino"), 20},
                                     {"camara", QT_TR_NOOP("Câmara"), 25}});

    report::Band* rodape = r.addBand(report::BandType::PageFooter, 7);
    auto* linha = rodape->add<report::Shape>(QStringLiteral("ppLine3"), report::Shape::Kind::Line);
    linha->geometry = QRectF(0, 0.5, largura, 0);
    rotulo(rodape, QStringLiteral("KORBINEL Software"), 0, 1.5, 50);
    // This label and the next are created empty, and ppReportBeforePrint fills them on each run.
    LabelUsuario = rotulo(rodape, QString(), 52, 1.5, 50);
    LabelEmissao = rotulo(rodape, QString(), 104, 1.5, 55);
    auto* pagina = rodape->add<report::SystemText>(QStringLiteral("ppSystemVariable2"), report::SystemValue::PageNumber,
                                                  tr("Pag.:") + QLatin1Char(' '));
    // The page number takes what is left between 160 and the right margin.
    pagina->geometry = QRectF(160, 1.5, largura - 160, 4.5);
    pagina->font.setPointSize(8);
    pagina->alignment = Qt::AlignRight | Qt::AlignVCenter;

    report::Band* resumo = r.addBand(report::BandType::Summary, 70);
    // The rule and the total beneath it stand in the weight column, x[1], which starts at 10 and
    // is 15 wide. The width is repeated by hand, so it must follow the column list.
    auto* linhaTotal = resumo->add<report::Shape>(QStringLiteral("ppLine4"), report::Shape::Kind::Line);
    linhaTotal->geometry = QRectF(x[1]->geometry.x(), 0.5, 15, 0);
    // A registration without a weighing adds 0 to this total but still counts in the heads, which
    // lowers the average carcass weight.
    total(resumo, dados, "peso_carcacas", x[1]->geometry.x(), 1, 15);

    // The lot's weights compared.
    rotulo(resumo, tr("Resumo"), 0, 8, 40, true);
    // Left edges 32 apart for fields 30 wide, which leaves a gap of 2. The fifth column holds just
    // the head count, placed after the loop.
    const double colunaResumo[] = {36, 68, 100, 132, 164};
    const char* titulosResumo[] = {QT_TR_NOOP("Propriedade"), QT_TR_NOOP("Frigorífico"), QT_TR_NOOP("Quebra"),
                                   QT_TR_NOOP("Peso Carcaça"), QT_TR_NOOP("Cabeças")};
    for (int i = 0; i < 5; ++i) {
        auto* t = rotulo(resumo, tr(titulosResumo[i]), colunaResumo[i], 13, 30, true);
        t->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // The four entries follow the first four column titles, and a null leaves that cell blank.
    struct LinhaResumo {
        const char* titulo;
        const char* campos[4];
    };
    // Example with 20 heads: farm weight 10000 gross and 9800 net, plant weight 9600 gross and
    // 9400 net, carcasses 5000 with 60 of them in destinations flagged GRAXARIA. The loss is 400,
    // or "4,00 %" and 20 per head. The farm yield is 5000 / 9800, "51,02 %". The plant yield
    // leaves the flagged weight out: 4940 / 9400, "52,55 %". When the divisor is not above zero
    // the text is "0 %".
    const LinhaResumo linhasResumo[] = {
        {QT_TR_NOOP("Peso Balança"), {"peso_propriedade_bruto", "peso_frigorifico_bruto", "quebra", nullptr}},
        {QT_TR_NOOP("Peso Liquido"), {"peso_propriedade_liquido", "peso_frigorifico_liquido", nullptr, "peso_carcacas_liquido"}},
        {QT_TR_NOOP("Média Peso Liquido"), {"media_propriedade", "media_frigorifico", "media_quebra", "media_abate"}},
        {QT_TR_NOOP("Rendimento/Quebra"), {"rendimento_propriedade", "rendimento_frigorifico", "percentual_quebra", nullptr}},
    };
    double y = 18;
    for (const LinhaResumo& l : linhasResumo) {
        rotulo(resumo, tr(l.titulo), 0, y, 35, true);
        for (int i = 0; i < 4; ++i) {
            if (!l.campos[i]) continue;
            // The percentages come from the SQL as finished text, with decimal comma and sign, so
            // they get no number format. They are recognised by their names: a new one must
            // contain "rendimento" or "percentual".
            const bool percentual = QByteArray(l.campos[i]).contains("rendimento") || QByteArray(l.campos[i]).contains("percentual");
            auto* t = campo(resumo, dados, QString::fromUtf8(l.campos[i]), colunaResumo[i], y, 30, percentual ? QString() : kPeso);
            t->alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        y += 5;
    }
    // The four rows stand at 18, 23, 28 and 33, so 25.5 centres the head count beside them.
    auto* cabecas = campo(resumo, dados, QStringLiteral("cabecas"), colunaResumo[4], 25.5, 30);
    cabecas->font.setBold(true);
    cabecas->alignment = Qt::AlignRight | Qt::AlignVCenter;

    // Quality occurrences that discount kilos.
    report::Report& ocorrencias = subRelatorio(resumo, QStringLiteral("ppSubReport1"), 40, largura, &Q_Ocorrencias);
    // The rows are chosen by the discount set on the occurrence's type, while the kilos printed
    // and totalled are those recorded for the registration. A head with two such occurrences takes
    // two rows.
    report::Band* tituloOcorrencias = ocorrencias.addBand(report::BandType::Title, 11);
    rotulo(tituloOcorrencias, tr("Ocorrências Abate"), 0, 1, 60, true);
    const QList<report::Label*> xo = colunas(tituloOcorrencias, 6, ocorrencias.addBand(report::BandType::Detail, 4.5), &Q_Ocorrencias,
                                     {{"sequencia_abate", QT_TR_NOOP("Seq."), 12},
                                      {"descricao_especie", QT_TR_NOOP("Espécie"), 35},
                                      {"codigo", QT_TR_NOOP("Ocorrência"), 22},
                                      {"descricao", QT_TR_NOOP("Descrição"), 60},
                                      {"desconto_quilos", QT_TR_NOOP("Desconto (Kg)"), 25, "#,##0.00"}});
    // xo[4] is the discount column, which starts at 133. Its width of 25 is repeated here and must
    // match the list.
    total(ocorrencias.addBand(report::BandType::Summary, 6), &Q_Ocorrencias, "total_desconto_quilos", xo[4]->geometry.x(), 1, 25);

    // The lot's price lines by class.
    report::Report& classes = subRelatorio(resumo, QStringLiteral("ppSubReport2"), 48, largura, &Q_ResumoAbate);
    report::Band* tituloClasses = classes.addBand(report::BandType::Title, 11);
    rotulo(tituloClasses, tr("Resumo do Abate"), 0, 1, 60, true);
    const QList<report::Label*> xr = colunas(tituloClasses, 6, classes.addBand(report::BandType::Detail, 4.5), &Q_ResumoAbate,
                                     {{"descricao", QT_TR_NOOP("Espécie"), 30},
                                      {"descricao_destino", QT_TR_NOOP("Destino"), 30},
                                      {"descricao_classificacao", QT_TR_NOOP("Classificação"), 35},
                                      {"descricao_idade", QT_TR_NOOP("Idade"), 25},
                                      {"descricao_qualidade", QT_TR_NOOP("Qualidade"), 25},
                                      {"quantidade", QT_TR_NOOP("Cabeças"), 18},
                                      {"peso_liquido", QT_TR_NOOP("Peso"), 24, "#,##0.00"}});
    report::Band* totaisClasses = classes.addBand(report::BandType::Summary, 6);
    // Placed with campo rather than total, which would print the heads with two decimals.
    auto* totalCabecas = campo(totaisClasses, &Q_ResumoAbate, QStringLiteral("total_quantidade"), xr[5]->geometry.x(), 1, 18);
    totalCabecas->font.setBold(true);
    total(totaisClasses, &Q_ResumoAbate, "total_peso_liquido", xr[6]->geometry.x(), 1, 24);

    // The negotiation: gross value, Funrural, Fundesa and net value.
    report::Report& negociacao = subRelatorio(resumo, QStringLiteral("ppSubReport3"), 56, largura, &Q_Negociacao);
    // Taller than the other two subreport titles, to leave room at 14 for the Funrural rate and
    // the Fundesa per head.
    report::Band* ppTitleBand2 = negociacao.addBand(report::BandType::Title, 19);
    // This caption remains when the negotiation has no rows; otherwise ppTitleBand2BeforePrint
    // replaces it.
    LabelNegociacao = rotulo(ppTitleBand2, tr("Negociação"), 0, 1, 120, true);
    // Each row is one species, destination and unit price. Under "@" the net kilos are divided by
    // 15: 4500 kg are 300 arrobas, and at 300,00 each give 90.000,00 gross. A Funrural rate of
    // 1,50 takes 1.350,00, and a Fundesa of 1,10 on 20 heads takes 22,00, leaving 88.628,00. Under
    // "KG" the price multiplies the kilos directly. Gross and Funrural are rounded per row before
    // the totals are summed, so the printed rows add up to them.
    const QList<report::Label*> xn = colunas(ppTitleBand2, 6, negociacao.addBand(report::BandType::Detail, 4.5), &Q_Negociacao,
                                     {{"descricao_especie", QT_TR_NOOP("Espécie"), 20},
                                      {"destino", QT_TR_NOOP("Destino"), 18},
                                      {"quantidade_cabeca", QT_TR_NOOP("Cabeças"), 13},
                                      {"peso_bruto", QT_TR_NOOP("Peso Bruto"), 17, "#,##0.00"},
                                      {"desconto_peso", QT_TR_NOOP("Ocorrências (Kg)"), 17, "#,##0.00"},
                                      {"peso_liquido", QT_TR_NOOP("Peso Líquido"), 17, "#,##0.00"},
                                      {"valor_unitario", QT_TR_NOOP("Valor (Kg)"), 15, "#,##0.00"},
                                      {"valor_bruto", QT_TR_NOOP("Total Bruto"), 19, "#,##0.00"},
                                      {"valor_funrural", QT_TR_NOOP("Funrural"), 16, "#,##0.00"},
                                      {"valor_fundesa", QT_TR_NOOP("Fundesa"), 16, "#,##0.00"},
                                      {"valor_liquido", QT_TR_NOOP("Valor Líquido"), 19, "#,##0.00"}});
    // Keeps the unit price's title so that ppTitleBand2BeforePrint can write the company's unit
    // into it. The index must follow the column if the list changes.
    LabelValorUnidade = xn[6];
    // Both values arrive as text such as "1,50%" and "R$ 1,10", so they take no format. They stand
    // in the title, under the headings of the Funrural and Fundesa columns.
    for (const auto& [nomeCampo, coluna] : {std::pair{"aliquota_funrural", 8}, std::pair{"fundesa_cabeca", 9}}) {
        auto* t = campo(ppTitleBand2, &Q_Negociacao, QString::fromUtf8(nomeCampo), xn[coluna]->geometry.x(), 14, 16);
        t->font.setPointSize(6);
        t->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    report::Band* totaisNegociacao = negociacao.addBand(report::BandType::Summary, 6);
    // The numbers are positions in the negotiation's column list. The unit price, 6, has no total,
    // as a sum of prices would mean nothing, and the heads, 2, are placed separately without
    // decimals.
    const std::pair<const char*, int> totais[] = {
        {"total_peso_bruto", 3},     {"total_desconto_peso", 4}, {"total_peso_liquido", 5},
        {"total_valor_bruto", 7},       {"total_valor_funrural", 8}, {"total_valor_fundesa", 9}, {"total_valor_liquido", 10}};
    for (const auto& [nomeCampo, coluna] : totais)
        total(totaisNegociacao, &Q_Negociacao, nomeCampo, xn[coluna]->geometry.x(), 1, xn[coluna]->geometry.width());
    campo(totaisNegociacao, &Q_Negociacao, QStringLiteral("total_quantidade_cabeca"), xn[2]->geometry.x(), 1, 13)->font.setBold(true);
    // The handlers capture this window, which owns the report through ppReport, so the report must
    // not be handed to anything that outlives the window.
    ppTitleBand2->beforePrint = [this] { ppTitleBand2BeforePrint(); };

    r.beforePrint = [this] { ppReportBeforePrint(); };
}
