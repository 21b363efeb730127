/*
 * Prints a slaughter lot's reports as pages of characters: the slaughter romaneio with or without
 * destination, the weighing report and the carcass weighing romaneio. The report methods pass
 * executa a function that opens the lot's statements and prints them; executa opens and closes the
 * printer around it, then finishes a print job or writes a text file. The sections of the
 * slaughter romaneio and of the weighing report share linha_ and coluna_, the current place on the
 * page. They must therefore run as header, carcasses, summary, since the summary starts from the
 * line where the carcasses ended.
 */
#include "purchase/C_RomaneioAbate.h"

#include "framework/C_FuncoesTexto.h"
#include "framework/C_Global.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Query.h"
#include "platform/report/DotMatrixSetup.h"
#include "purchase/C_RomaneioPesagem.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Style = report::DotMatrixPrinter::Style;

// The line at which a page is full. executa gives a page 66 lines, so a rule or heading printed
// just after a check still has room below this one. The weighing report also derives its rows per
// column from it: 64 - 8 = 56.
constexpr int kQuebra = 64;
// A carcass line of the weighing report has 46 condensed characters. On paper two of them
// fit 80 columns of the default pitch; on the page of characters the right column starts
// one blank after the left one's line, so that neither hides the other.
constexpr int kLinhaCarcaca = 46;
constexpr int kColunaDireita = kLinhaCarcaca + 1;

// The lot header of the slaughter romaneio; the user is the one the server proved.
const char* const kCabecalhoRomaneio = R"SQL(SELECT /*PRG# 3362*/
       EM.RAZAO_SOCIAL AS RAZAO_EMPRESA, L.NUMERO_LOTE AS LOTE, CURRENT_DATE AS DATA_IMPRESSA, O.DATA_ABATE,
       PE.NOME AS PECUARISTA, TRIM(CAST(SESSION_USER AS text)) AS USUARIO, AS_.NOME AS ASSESSOR,
       PR.DESCRICAO AS FAZENDA, CI.DESCRICAO AS CIDADE, O.ID_ORDEM_COMPRA_GADO AS CONTRATO
  FROM ZORVE_PEC.LOTE_ABATE L
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 INNER JOIN ZORVE_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 INNER JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN ZORVE_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN ZORVE_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN ZORVE_VEN.ENTIDADE AS_ ON AS_.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN ZORVE_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL";

// The carcass weighings of the lot that the romaneio prints: those of a quality (its foreign
// key makes the quality row exist), of a lot whose order's company has its parameters row.
// That lot, order and company are the same for every carcass, so they are asked once, not
// joined to each carcass.
const char* const kFiltroCarcacasRomaneio = R"SQL(
 WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND C.ID_QUALIDADE_CARCACA IS NOT NULL
   AND EXISTS (SELECT 1
                 FROM ZORVE_PEC.LOTE_ABATE L
                INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
                INNER JOIN ZORVE_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE))SQL";

// A carcass's weights after its own discount, each rounded once (a hundredth of the weight
// times the rate is the same number as their product over 100, and cheaper to reach).
const char* const kCarcacasRomaneio = R"SQL(SELECT /*PRG# 3362*/
       R.SEQUENCIA_ABATE, E.DESCRICAO AS ESPECIE, C.PESO1, C.PESO2, C.PESO2 + C.PESO1 AS PESO_TOTAL,
       C.PESO1 - ROUND(C.PESO1 * C.PERCENTUAL_DESCONTO_PESO * 0.01, 2) AS PESO1_DESCONTADO,
       C.PESO2 - ROUND(C.PESO2 * C.PERCENTUAL_DESCONTO_PESO * 0.01, 2) AS PESO2_DESCONTADO,
       (C.PESO2 + C.PESO1) - ROUND((C.PESO2 + C.PESO1) * C.PERCENTUAL_DESCONTO_PESO * 0.01, 2) AS PESO_TOTAL_DESCONTADO,
       T.DESCRICAO AS CLASSIFICACAO, CL.DESCRICAO AS FAIXA_PESO,
       ROUND(((C.PESO2 + C.PESO1) - ROUND((C.PESO2 + C.PESO1) * C.PERCENTUAL_DESCONTO_PESO * 0.01, 2)) / 15, 2) AS PESO_ARROBA
  FROM ZORVE_PEC.CARCACA_PESAGEM C
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
 INNER JOIN ZORVE_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO
  LEFT JOIN ZORVE_PEC.REGISTRO_ABATE R ON R.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM)SQL";
// The carcass key settles the order of rows whose slaughter sequence is equal or missing, so that
// two prints of a lot list them alike.
const char* const kOrdemCarcacasRomaneio = R"SQL(
 ORDER BY R.SEQUENCIA_ABATE, C.ID_CARCACA_PESAGEM)SQL";

// Groups by species, weight class, destination and discount, the discount rounded once a
// group; every row also carries the lot's totals. A carcass without a discount loses
// nothing here, so that the lot's net weight and break stay whole. The carcasses are first
// summed by the keys of species, class and destination (numbers, cheap to group), then by
// their descriptions (two keys may share one).
const char* const kPorChavesResumoRomaneio = R"SQL(WITH M AS (SELECT /*PRG# 3362*/
       C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM, C.ID_TIPIFICACAO_GADO,
       COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0) AS DESCONTO, COUNT(*) AS QTDE_CABECAS, SUM(C.PESO1 + C.PESO2) AS PESO_BRUTO
  FROM ZORVE_PEC.CARCACA_PESAGEM C
  LEFT JOIN ZORVE_PEC.REGISTRO_ABATE R ON R.ID_CARCACA_PESAGEM = C.ID_CARCACA_PESAGEM)SQL";
// Follows the filter directly: its first line closes the WITH part M that kPorChavesResumoRomaneio
// opens. For a group of 4 heads, 1000.50 kg and a 2 % discount, QUEBRA_PESO is 20.01, PESO_LIQUIDO
// 980.49, MEDIA_KG 245.12 and MEDIA_KG_ARROBA 16.34. MEDIA_KG_TOTAL divides the lot's net weight
// by its heads; it is not a mean of the group averages, which would ignore the size of the groups.
const char* const kTotaisResumoRomaneio = R"SQL(
 GROUP BY C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM, C.ID_TIPIFICACAO_GADO, COALESCE(C.PERCENTUAL_DESCONTO_PESO, 0)),
G AS (SELECT E.DESCRICAO AS ESPECIE, T.DESCRICAO AS DESTINO, CL.DESCRICAO AS CLASSIFICACAO, M.DESCONTO,
       CAST(SUM(M.QTDE_CABECAS) AS BIGINT) AS QTDE_CABECAS, SUM(M.PESO_BRUTO) AS PESO_BRUTO,
       ROUND(SUM(M.PESO_BRUTO) * M.DESCONTO / 100, 2) AS QUEBRA_PESO
  FROM M
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = M.ID_ESPECIE_GADO
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = M.ID_CLASSIFICACAO_PESAGEM
 INNER JOIN ZORVE_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = M.ID_TIPIFICACAO_GADO
 GROUP BY E.DESCRICAO, CL.DESCRICAO, T.DESCRICAO, M.DESCONTO),
L AS (SELECT G.*, PESO_BRUTO - QUEBRA_PESO AS PESO_LIQUIDO, ROUND((PESO_BRUTO - QUEBRA_PESO) / QTDE_CABECAS, 2) AS MEDIA_KG FROM G)
SELECT L.*, ROUND(MEDIA_KG / 15, 2) AS MEDIA_KG_ARROBA,
       SUM(QTDE_CABECAS) OVER () AS QTDE_CABECAS_TOTAL, SUM(PESO_BRUTO) OVER () AS PESO_BRUTO_TOTAL,
       SUM(PESO_LIQUIDO) OVER () AS PESO_LIQUIDO_TOTAL,
       SUM(PESO_BRUTO) OVER () - SUM(PESO_LIQUIDO) OVER () AS QUEBRA_PESO_TOTAL,
       ROUND(SUM(PESO_LIQUIDO) OVER () / SUM(QTDE_CABECAS) OVER (), 2) AS MEDIA_KG_TOTAL
  FROM L
 ORDER BY ESPECIE, DESTINO, CLASSIFICACAO, DESCONTO)SQL";

// The assessor and the rancher are joined on the left, so an order without one of them still gives
// the header its date, lot and times.
const char* const kCabecalhoPesagens = R"SQL(SELECT /*PRG# 3362*/
       O.DATA_ABATE, AS_.NOME AS ASSESSOR, PE.NOME AS PECUARISTA, L.NUMERO_LOTE AS LOTE,
       TO_CHAR(L.DATA_INICIO, 'HH24:MI') AS HORA_INICIO, TO_CHAR(L.DATA_FIM, 'HH24:MI') AS HORA_FIM
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO O
 INNER JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ZORVE_VEN.ENTIDADE AS_ ON AS_.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN ZORVE_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL";

// A carcass of the weighing report: its product (species and weight class, or its quality
// when that is not NORMAL), whether it is condemned, and its place in the report's order:
// NORMAL, REGULAR and FRACO carcasses, then condemned TF and CONSERVA ones, then the rest.
const char* const kCarcacasDoRelatorio = R"SQL(
WITH P AS (
SELECT C.ID_CARCACA_PESAGEM, C.PESO1, C.PESO2, T.DESCRICAO AS TIPIFICACAO, T.GRAXARIA,
       SUBSTR(E.DESCRICAO || ' ' || CASE WHEN Q.DESCRICAO = 'NORMAL' THEN CL.DESCRICAO ELSE Q.DESCRICAO END, 1, 18) AS PRODUTO,
       CASE WHEN T.CONDENACAO = 1 AND T.DESCONTO > 0 THEN 1 ELSE 0 END AS CONDENADO,
       CASE WHEN NOT (T.CONDENACAO = 1 AND T.DESCONTO > 0) THEN
                 CASE Q.DESCRICAO WHEN 'NORMAL' THEN 0 WHEN 'REGULAR' THEN 1 WHEN 'FRACO' THEN 2 ELSE 5 END
            ELSE CASE T.DESCRICAO WHEN 'TF' THEN 3 WHEN 'CONSERVA' THEN 4 ELSE 5 END END AS ORDENACAO
  FROM ZORVE_PEC.CARCACA_PESAGEM C
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
 INNER JOIN ZORVE_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA
 INNER JOIN ZORVE_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO
 WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE))SQL";

// Begins with a comma because it continues the WITH of kCarcacasDoRelatorio. RPAD pads and also
// cuts ROTULO to 20 characters, which keeps the weights after it in one column; a product of 18
// characters leaves room for a blank and one letter of the typification. ROW_NUMBER and the final
// ORDER BY must keep the same keys, or the printed numbers would not run in sequence.
// MAIOR_CARCACA is the count of carcasses, from which carcacasPesagens splits its pages.
const char* const kCarcacasPesagens = R"SQL(,
R AS (
SELECT RPAD(PRODUTO || ' ' || CASE WHEN CONDENADO = 1 THEN TIPIFICACAO ELSE '' END, 20) AS ROTULO,
       PESO1 AS "Peso", PESO2 AS "Peso2", PESO1 + PESO2 AS TOTAL, ORDENACAO, ID_CARCACA_PESAGEM
  FROM P)
SELECT /*PRG# 3362*/ R.*, ROW_NUMBER() OVER (ORDER BY ORDENACAO, ROTULO, TOTAL DESC, ID_CARCACA_PESAGEM) AS NUMERO_CARCACA,
       COUNT(*) OVER () AS MAIOR_CARCACA
  FROM R
 ORDER BY ORDENACAO, ROTULO, TOTAL DESC, ID_CARCACA_PESAGEM)SQL";

// Normal carcasses by product; condemned ones by product and typification. Group totals by
// condemnation and the lot's grand total on every row.
const char* const kResumoPesagens = R"SQL(,
G AS (
SELECT CASE WHEN CONDENADO = 1 THEN SUBSTR(PRODUTO || '-' || TIPIFICACAO, 1, 18) ELSE PRODUTO END AS ROTULO,
       CONDENADO, ORDENACAO, CASE WHEN CONDENADO = 1 THEN TIPIFICACAO ELSE ' ' END AS TIPIFICACAO,
       ROUND(SUM(PESO1 + PESO2), 1) AS PESO, COUNT(*) AS QUANTIDADE, SUM(CASE WHEN CONDENADO = 1 THEN GRAXARIA ELSE 0 END) AS GRAXARIA
  FROM P
 GROUP BY 1, 2, 3, 4)
SELECT /*PRG# 3362*/ G.*, ROUND(PESO / QUANTIDADE, 1) AS MEDIA,
       COUNT(*) OVER (PARTITION BY CONDENADO) AS TOTAL_LINHA,
       SUM(PESO) OVER (PARTITION BY CONDENADO) AS PESO_GRUPO,
       SUM(QUANTIDADE) OVER (PARTITION BY CONDENADO) AS QUANTIDADE_GRUPO,
       ROUND(SUM(PESO) OVER (PARTITION BY CONDENADO) / SUM(QUANTIDADE) OVER (PARTITION BY CONDENADO), 1) AS MEDIA_GRUPO,
       SUM(PESO) OVER () AS PESO_TOTAL, SUM(QUANTIDADE) OVER () AS QUANTIDADE_TOTAL,
       ROUND(SUM(PESO) OVER () / SUM(QUANTIDADE) OVER (), 1) AS MEDIA_TOTAL,
       COUNT(*) OVER () AS ULTIMA_LINHA
  FROM G
 ORDER BY CONDENADO, ORDENACAO, ROTULO, TIPIFICACAO)SQL";

// The carcass weighing romaneio of a lot: its weighings with what a line prints (the
// typification's code with them), and its totals by typification, by quality and by species,
// class, typification and quality, each carcass and each sanitary slaughter a whole head.
const char* const kCarcacasPesagemLote = R"SQL(SELECT /*PRG# 3362*/ DISTINCT
       C.ID_CARCACA_PESAGEM, C.ID_ESPECIE_GADO, E.DESCRICAO AS "Espécie", C.CARCACA1 AS "Número Carcaça1",
       C.PESO1 AS "Peso", C.CARCACA2 AS "Número Carcaça2", C.PESO2 AS "Peso2", C.PESO1 + COALESCE(C.PESO2, 0) AS "Total",
       C.ID_TIPIFICACAO_GADO, T.SIGLA, E.PESAGEM AS PESAGEM_UNICA
  FROM ZORVE_PEC.CARCACA_PESAGEM C
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CL ON CL.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
 INNER JOIN ZORVE_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA
 INNER JOIN ZORVE_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = C.ID_TIPIFICACAO_GADO
 WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
 ORDER BY C.ID_CARCACA_PESAGEM)SQL";

// The lot's carcasses in range and its sanitary slaughters of a species (0: all), one head each.
const char* const kCabecasPesagemLote = R"SQL(
  FROM (SELECT C.ID_ESPECIE_GADO, C.ID_CLASSIFICACAO_PESAGEM, C.ID_TIPIFICACAO_GADO, C.ID_QUALIDADE_CARCACA,
               C.PESO1 + COALESCE(C.PESO2, 0) AS PESO
          FROM ZORVE_PEC.CARCACA_PESAGEM C
         WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND (:ID_ESPECIE_GADO = 0 OR C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)
           AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA
        UNION ALL
        SELECT S.ID_ESPECIE_GADO, NULL, S.ID_TIPIFICACAO_GADO, S.ID_QUALIDADE_CARCACA, S.PESO_MEDIO
          FROM ZORVE_PEC.ABATE_SANITARIO S
         WHERE S.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND (:ID_ESPECIE_GADO = 0 OR S.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)) M)SQL";

// The opening part of a statement in three pieces: this list of columns, the heads of
// kCabecasPesagemLote under the alias M, then the joins and grouping. The two statements after it
// are built the same way, so a change to the shared middle piece reaches all three totals.
const char* const kTipificacaoPesagemLote = R"SQL(SELECT /*PRG# 3362*/
       TG.ID_TIPIFICACAO_GADO, TG.DESCRICAO, SUM(M.PESO) AS "Peso", COUNT(*) AS "Quantidade")SQL";
// The inner join leaves out heads without a typification. Grouping by the key as well as the
// description keeps two typifications of the same name on separate rows.
const char* const kPorTipificacaoPesagemLote = R"SQL(
 INNER JOIN ZORVE_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = M.ID_TIPIFICACAO_GADO
 GROUP BY TG.ID_TIPIFICACAO_GADO, TG.DESCRICAO
 ORDER BY TG.DESCRICAO, TG.ID_TIPIFICACAO_GADO)SQL";

// The average is taken over heads, sanitary slaughters included: 3 heads weighing 700.00 together
// give 233.33.
const char* const kQualidadePesagemLote = R"SQL(SELECT /*PRG# 3362*/
       QC.DESCRICAO, COUNT(*) AS "Quantidade", SUM(M.PESO) AS "Peso", ROUND(SUM(M.PESO) / COUNT(*), 2) AS "Média")SQL";
// Groups by description alone, so qualities that share a name fall into one row, unlike the
// typifications above. Heads without a quality are left out.
const char* const kPorQualidadePesagemLote = R"SQL(
 INNER JOIN ZORVE_PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = M.ID_QUALIDADE_CARCACA
 GROUP BY QC.DESCRICAO
 ORDER BY QC.DESCRICAO)SQL";

// The ORDER BY of the closing piece names columns 1 to 4 by position, so the four descriptions
// must stay first and in this order.
const char* const kLayoutDPesagemLote = R"SQL(SELECT /*PRG# 3362*/
       E.DESCRICAO AS "Espécie", CP.DESCRICAO AS "Classificação", TG.DESCRICAO AS "Tipificação",
       QC.DESCRICAO AS "Qualidade", COUNT(*) AS "Quantidade", SUM(M.PESO) AS "Peso",
       ROUND(SUM(M.PESO) / COUNT(*), 2) AS "Média")SQL";
// Left joins are needed here: the sanitary slaughters come with a null weight class, and an inner
// join would drop them from the count and the weight.
const char* const kPorLayoutDPesagemLote = R"SQL(
  LEFT JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = M.ID_ESPECIE_GADO
  LEFT JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CP ON CP.ID_CLASSIFICACAO_PESAGEM = M.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = M.ID_TIPIFICACAO_GADO
  LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = M.ID_QUALIDADE_CARCACA
 GROUP BY E.DESCRICAO, CP.DESCRICAO, TG.DESCRICAO, QC.DESCRICAO
 ORDER BY 1, 2, 3, 4)SQL";

// The patterns are few and the rows many: each pattern is read once.
QString formata(const char* padrao, const Decimal& valor) {
    // Kept between calls and keyed by the characters of the pattern, not by its address, so equal
    // literals at different places share one entry.
    static std::map<std::string, DisplayFormat> formatos;
    auto it = formatos.find(padrao);
    if (it == formatos.end()) it = formatos.emplace(padrao, DisplayFormat(QString::fromLatin1(padrao))).first;
    return it->second.format(valor);
}

// A field of the current row; an empty query reads as null.
const db::Field* campo(const db::Query& q, const char* nome) {
    // Gives a pointer to the query's own field, which follows its current row; callers test it for
    // null before use. Names are read as UTF-8 because some aliases in these statements carry
    // accents.
    return q.isEmpty() ? nullptr : &q.fieldByName(QString::fromUtf8(nome));
}
QString texto(const db::Query& q, const char* nome) {
    const db::Field* f = campo(q, nome);
    return f ? f->asString() : QString();
}
// A null field and a query without rows both give a default Decimal, so the callers format a value
// without asking first. A carcass with no slaughter record, for example, has a null
// SEQUENCIA_ABATE and still goes through its pattern.
Decimal numero(const db::Query& q, const char* nome) {
    const db::Field* f = campo(q, nome);
    return f && !f->isNull() ? f->asDecimal() : Decimal();
}
QString formatado(const db::Query& q, const char* nome, const char* padrao) { return formata(padrao, numero(q, nome)); }
// A missing date gives an empty text, so its label prints with nothing beside it.
QString data(const db::Query& q, const char* nome) {
    const db::Field* f = campo(q, nome);
    return f && !f->isNull() ? f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// An arroba is 15 kg. Six decimals are kept so that the visible rounding is left to the display
// pattern: 250 kg becomes 16.666667 here. Used for the figures the summary statement doesn't bring
// in arrobas.
Decimal emArrobas(const Decimal& peso) { return peso.divide(Decimal::fromInt(15), 6, RoundingMode::HalfAwayFromZero); }

QString regua(char c, int n) { return QString(n, QLatin1Char(c)); }

// Joins the pieces with nothing between them, so a piece that follows another must bring its own
// line break or comma at its start, as the constants above do.
QString sql(std::initializer_list<const char*> partes) {
    QString texto;
    for (const char* parte : partes) texto += QString::fromUtf8(parte);
    return texto;
}

// The filter goes between the joins and the ORDER BY, and names the carcass table by the alias C;
// a statement that uses it must keep that alias.
QString sqlCarcacasRomaneio() { return sql({kCarcacasRomaneio, kFiltroCarcacasRomaneio, kOrdemCarcacasRomaneio}); }
// Uses the same filter as the carcass rows, and the same inner joins to species, class and
// typification and left join to the slaughter records. The heads and weights of the summary thus
// cover the rows printed above it; a change to the joins of one statement has to be made in the
// other.
QString sqlResumoRomaneio() { return sql({kPorChavesResumoRomaneio, kFiltroCarcacasRomaneio, kTotaisResumoRomaneio}); }

// A report's statements for the lot, opened in one round trip.
std::vector<std::unique_ptr<db::Query>> abre(db::Database& database, const QStringList& textos, qint64 lote) {
    // The vector owns the queries and returns them in the order of the texts, which is how the
    // callers tell them apart. The plain pointers in juntas only serve the joint opening.
    std::vector<std::unique_ptr<db::Query>> consultas;
    std::vector<db::Query*> juntas;
    for (const QString& texto : textos) {
        consultas.push_back(std::make_unique<db::Query>(database, QStringList{texto}));
        // Each text passed in must have the parameter ID_LOTE_ABATE, and it is bound before the
        // queries are opened together.
        consultas.back()->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote);
        juntas.push_back(consultas.back().get());
    }
    db::Query::openTogether(juntas);
    return consultas;
}

}  // namespace

// The order is fixed: romaneioAbate takes the header from position 0, the carcasses from 1 and the
// summary from 2.
QStringList ConsultasRomaneioAbate() {
    return {QString::fromUtf8(kCabecalhoRomaneio), sqlCarcacasRomaneio(), sqlResumoRomaneio()};
}

// The printer's name starts as the default one; executa uses it only when the job goes through the
// setup.
C_RomaneioAbate::C_RomaneioAbate(db::Database& database, report::DotMatrixPrinter& printer, QWidget* parent)
    : impressora(report::defaultDotMatrixPrinter()), database_(database), printer_(printer), parent_(parent) {}

// The frame shared by all the reports. The page is set before open, and compoe then writes to the
// open printer; 66 lines at six per inch make a page of 11 inches. With setup the job is finished
// for impressora and arquivo is not used; without it the pages are written as text to arquivo and
// impressora is not used.
void C_RomaneioAbate::executa(int colunas, bool setup, const QString& arquivo, const std::function<void()>& compoe) {
    printer_.setLines(66);
    printer_.setColumns(colunas);
    printer_.setLineSpacing(report::DotMatrixPrinter::LineSpacing::SixPerInch);
    printer_.open();
    // A failure while composing, such as a statement that can't be opened, must still close the
    // printer. The exception then goes on to the caller before a job is finished or a file
    // written, so half a report doesn't go out.
    try {
        compoe();
    } catch (...) {
        printer_.close();
        throw;
    }
    // Closed before either kind of output, so that both work on the finished pages.
    printer_.close();
    if (setup) report::finishDotMatrixJob(printer_, impressora, parent_);
    else printer_.writeText(arquivo);
}

// ---------------------------------------------------------------------------------------
// Carcass weighing romaneio of a lot

// The detail window's packing list over statements of the lot given: its header row, its
// weighings and totals asked for that lot also when it has no header row (no cattle received
// in its pens).
void C_RomaneioAbate::ImprimeRomaneioPesagemLote(bool setup, const QString& arquivo, qint64 empresa, qint64 lote) {
    namespace Sql = OrdemCompraDetalheSql;
    // The function captures by reference, which holds because executa calls it before returning.
    executa(90, setup, arquivo, [&] {
        db::Query cabecalho(database_, Sql::Q_PesagemCarcaca()), carcacas(database_, {QString::fromUtf8(kCarcacasPesagemLote)}),
            especies(database_, Sql::Q_TotalEspecie()), totais(database_, Sql::Q_Totalizacao()),
            classes(database_, Sql::Q_CalcTotalClassif()),
            tipos(database_, {sql({kTipificacaoPesagemLote, kCabecasPesagemLote, kPorTipificacaoPesagemLote})}),
            qualidades(database_, {sql({kQualidadePesagemLote, kCabecasPesagemLote, kPorQualidadePesagemLote})}),
            layoutD(database_, {sql({kLayoutDPesagemLote, kCabecasPesagemLote, kPorLayoutDPesagemLote})});
        // Only the header and the weighings are bound and opened here. The species, totals,
        // classes, typifications, qualities and layout D queries are handed to the romaneio still
        // unopened and without parameters.
        for (db::Query* q : {&cabecalho, &carcacas}) q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote);
        db::Query::openTogether({&cabecalho, &carcacas});
        // The queries are passed by position, so two of them exchanged would still compile. They
        // are declared before the romaneio and are therefore destroyed after it.
        C_RomaneioPesagem romaneio(printer_, {cabecalho, carcacas, especies, totais, classes, tipos, qualidades, layoutD});
        // Set from the argument and not from the header row, which may not exist for this lot.
        romaneio.id_lote_abate = lote;
        // Without a header row the date is left as the romaneio's constructor set it.
        if (!cabecalho.isEmpty()) romaneio.data_abate = cabecalho.fieldByName(QStringLiteral("DATA_ABATE")).asDateTime().date();
        romaneio.empresa = PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("SUBSTR(RAZAO_SOCIAL, 1, 30)"),
                                         QStringLiteral("CODIGO_EMPRESA"), empresa, {}, database_)
                               .toString();
        romaneio.layout_pesagem_carcaca = ValorConfiguracao(QStringLiteral("layout_pesagem_carcaca"), database_).toString();
        romaneio.ImprimeRomaneioPesagemLote();
    });
}

// The text file the settlement e-mail attaches for one lot, by the plant's romaneio layout.
void C_RomaneioAbate::ImprimeRomaneioLoteEmail(const QString& layout, const QString& arquivo, qint64 empresa, qint64 lote) {
    // Upper case makes the choice independent of how the layout name was typed: layout_g and
    // LAYOUT_G lead to the same report. A name that matches none of the three, an empty one
    // included, gets the carcass weighing romaneio, the only one of the four that needs the
    // company.
    const QString nome = layout.toUpper();
    if (nome == QLatin1String("LAYOUT_I")) ImprimeRomaneioAbateSemDestino(false, arquivo, lote);
    else if (nome == QLatin1String("LAYOUT_J")) ImprimeRomaneioAbateComDestino(false, arquivo, lote);
    else if (nome == QLatin1String("LAYOUT_G")) ImprimeRelatorioPesagensLote(false, arquivo, lote);
    else ImprimeRomaneioPesagemLote(false, arquivo, empresa, lote);
}

// ---------------------------------------------------------------------------------------
// Slaughter romaneio

void C_RomaneioAbate::ImprimeRomaneioAbateComDestino(bool setup, const QString& arquivo, qint64 lote) {
    romaneioAbate(setup, arquivo, lote, true);
}

void C_RomaneioAbate::ImprimeRomaneioAbateSemDestino(bool setup, const QString& arquivo, qint64 lote) {
    romaneioAbate(setup, arquivo, lote, false);
}

// Both variants run the same statements and the same three sections; destino only chooses the
// columns. The statements are opened inside the function given to executa, so that an error in
// them closes the printer, and consultas keeps them alive until the last section is done.
void C_RomaneioAbate::romaneioAbate(bool setup, const QString& arquivo, qint64 lote, bool destino) {
    // At 12 characters per inch the 90 columns take 7.5 inches.
    printer_.setPitch(report::DotMatrixPrinter::Pitch::Cpi12);
    printer_.setTitle(QStringLiteral("ROMANEIO DE ABATE"));
    executa(90, setup, arquivo, [&] {
        const auto consultas = abre(database_, ConsultasRomaneioAbate(), lote);
        const db::Query& cabecalho = *consultas[0];
        cabecalhoRomaneio(cabecalho);
        carcacasRomaneio(cabecalho, *consultas[1], destino);
        resumoRomaneio(cabecalho, *consultas[2], destino);
    });
}

// Lines 1 to 7; the next line is 8. Both variants print the printed lot's rancher, property
// and city.
void C_RomaneioAbate::cabecalhoRomaneio(const db::Query& h) {
    // Sets the place from the start because the method also runs after a page break, when linha_
    // still holds the end of the page before.
    linha_ = 1;
    coluna_ = 0;
    imp(2, texto(h, "RAZAO_EMPRESA"), Style::Expanded);
    linha_ = 2;
    imp(25, QStringLiteral("ROMANEIO DE ABATE"), Style::Expanded);
    linha_ = 3;
    imp(1, QStringLiteral("LOTE......:"));
    imp(13, formatado(h, "LOTE", "00000"));
    imp(20, QStringLiteral("DATA:"));
    imp(27, data(h, "DATA_ABATE"));
    imp(50, QStringLiteral("IMPRESSO EM:"));
    imp(63, data(h, "DATA_IMPRESSA"));
    linha_ = 4;
    imp(1, QStringLiteral("PECUARISTA:"));
    // Cut to 36 characters: from column 13 the text ends at 48 at the latest and stays clear of
    // the label at 50. The property and the buyer below are cut for the same reason.
    imp(13, texto(h, "PECUARISTA").left(36));
    imp(50, QStringLiteral("USUARIO....:"));
    imp(63, texto(h, "USUARIO"));
    linha_ = 5;
    imp(1, QStringLiteral("FAZENDA...:"));
    imp(13, texto(h, "FAZENDA").left(36));
    imp(50, QStringLiteral("CIDADE.....:"));
    imp(63, texto(h, "CIDADE").left(24));
    linha_ = 6;
    imp(1, QStringLiteral("COMPRADOR.:"));
    imp(13, texto(h, "ASSESSOR").left(36));
    imp(50, QStringLiteral("CONTRATO...:"));
    imp(63, texto(h, "CONTRATO"));
    linha_ = 7;
    imp(1, regua('-', 90));
    linha_ = 8;
}

// On a new page the header repeats and the rows go on from line 8, without headings.
void C_RomaneioAbate::quebraRomaneio(const db::Query& cabecalho) {
    // Does nothing until linha_ reaches 64, so callers can ask after every row. After a break
    // linha_ is 8, and the caller must print there without setting the line itself.
    if (linha_ < kQuebra) return;
    printer_.newPage();
    cabecalhoRomaneio(cabecalho);
}

void C_RomaneioAbate::carcacasRomaneio(const db::Query& cabecalho, db::Query& q, bool destino) {
    linha_ = 8;
    imp(1, QStringLiteral("SEQ"));
    imp(5, QStringLiteral("DESCRICAO"));
    imp(15, QStringLiteral("BANDA1"));
    imp(22, QStringLiteral("BANDA2"));
    imp(29, QStringLiteral("PESO"));
    if (destino) {
        imp(36, QStringLiteral("BANDA1"), Style::Bold);
        imp(43, QStringLiteral("BANDA2"), Style::Bold);
        imp(50, QStringLiteral("PESO"), Style::Bold);
        imp(57, QStringLiteral("@/CAB"));
        imp(63, QStringLiteral("DESTINO"));
        imp(73, QStringLiteral("CLASSIFICACAO"));
    } else {
        imp(36, QStringLiteral("@/CAB"));
        imp(44, QStringLiteral("CLASSIFICACAO"));
    }
    linha_ = 9;
    imp(1, regua('-', 90));
    linha_ = 10;

    for (q.first(); !q.eof(); q.next()) {
        imp(1, formatado(q, "SEQUENCIA_ABATE", "000"));
        imp(5, texto(q, "ESPECIE").left(10));
        imp(15, formatado(q, "PESO1", "000.00"));
        imp(22, formatado(q, "PESO2", "000.00"));
        imp(29, formatado(q, "PESO_TOTAL", "000.00"));
        if (destino) {
            imp(36, formatado(q, "PESO1_DESCONTADO", "000.00"), Style::Bold);
            imp(43, formatado(q, "PESO2_DESCONTADO", "000.00"), Style::Bold);
            imp(50, formatado(q, "PESO_TOTAL_DESCONTADO", "000.00"), Style::Bold);
            // Comes from the discounted weight: halves of 120.00 and 130.00 kg at 2 % make 250.00
            // - 5.00 = 245.00 kg, or 16.33 arrobas.
            imp(57, formatado(q, "PESO_ARROBA", "00.00"));
            // The aliases of this statement differ from the headings: its CLASSIFICACAO is the
            // description of the typification, printed under DESTINO, and its FAIXA_PESO is the
            // weight class, printed under CLASSIFICACAO. The summary's statement names the same
            // two DESTINO and CLASSIFICACAO.
            imp(63, texto(q, "CLASSIFICACAO").left(9));
            imp(73, texto(q, "FAIXA_PESO").left(17));
        } else {
            imp(36, formatado(q, "PESO_ARROBA", "00.00"));
            imp(44, texto(q, "FAIXA_PESO").left(17));
        }
        ++linha_;
        quebraRomaneio(cabecalho);
    }
    imp(1, regua('-', 90));
    ++linha_;
}

void C_RomaneioAbate::resumoRomaneio(const db::Query& cabecalho, db::Query& q, bool destino) {
    // The title and the headings aren't checked again. If linha_ is 63 here, they land on 64 and
    // 65, still within the 66 lines, and the first row of the summary moves to the next page.
    quebraRomaneio(cabecalho);
    ++linha_;
    imp(36, QStringLiteral("RESUMO DO ROMANEIO"), Style::Bold);
    ++linha_;
    if (destino) {
        imp(1, QStringLiteral("ESPECIE"));
        imp(9, QStringLiteral("DESTINO"));
        imp(19, QStringLiteral("CLASSIFICACAO"));
        imp(37, QStringLiteral("CBCS"));
        imp(42, QStringLiteral("PESO BRUTO"));
        imp(54, QStringLiteral("QUEBRA"));
        imp(62, QStringLiteral("PESO LIQUIDO"));
        imp(76, QStringLiteral("MED. KG"));
        imp(84, QStringLiteral("MED. @"));
    } else {
        imp(1, QStringLiteral("ESPECIE"));
        imp(9, QStringLiteral("CLASSIFICACAO"));
        imp(27, QStringLiteral("CBCS"));
        imp(32, QStringLiteral("PESO BRUTO"));
        imp(46, QStringLiteral("@"));
        imp(54, QStringLiteral("MED. KG"));
        imp(62, QStringLiteral("MED. @"));
    }
    ++linha_;
    for (q.first(); !q.eof(); q.next()) {
        quebraRomaneio(cabecalho);
        imp(1, texto(q, "ESPECIE").left(8));
        if (destino) {
            imp(9, texto(q, "DESTINO").left(9));
            imp(19, texto(q, "CLASSIFICACAO").left(17));
            imp(37, formatado(q, "QTDE_CABECAS", "0000"));
            imp(42, formatado(q, "PESO_BRUTO", "0000.00"));
            imp(54, formatado(q, "QUEBRA_PESO", "000.00"));
            imp(62, formatado(q, "PESO_LIQUIDO", "0000.00"));
            imp(76, formatado(q, "MEDIA_KG", "000.00"));
            imp(84, formatado(q, "MEDIA_KG_ARROBA", "00.00"));
        } else {
            imp(9, texto(q, "CLASSIFICACAO").left(17));
            imp(27, formatado(q, "QTDE_CABECAS", "0000"));
            imp(32, formatado(q, "PESO_BRUTO", "0000.00"));
            // The statement has no gross weight in arrobas, so it is worked out here: 1200.00 kg
            // give 80.00. The averages beside it come from the net weight.
            imp(46, formata("00.00", emArrobas(numero(q, "PESO_BRUTO"))));
            imp(54, formatado(q, "MEDIA_KG", "000.00"));
            imp(62, formatado(q, "MEDIA_KG_ARROBA", "00.00"));
        }
        ++linha_;
    }
    imp(1, regua('-', 90));
    ++linha_;
    quebraRomaneio(cabecalho);
    // The loop has left the query past its end. The lot's totals are the same on every row, so
    // going back to the first one is enough to read them.
    q.first();
    if (destino) {
        imp(19, QStringLiteral("TOTAL:"), Style::Bold);
        imp(37, formatado(q, "QTDE_CABECAS_TOTAL", "0000"));
        imp(42, formatado(q, "PESO_BRUTO_TOTAL", "0000.00"));
        imp(54, formatado(q, "QUEBRA_PESO_TOTAL", "000.00"));
        imp(62, formatado(q, "PESO_LIQUIDO_TOTAL", "0000.00"));
        imp(76, formatado(q, "MEDIA_KG_TOTAL", "000.00"));
    } else {
        imp(9, QStringLiteral("TOTAL:"), Style::Bold);
        imp(27, formatado(q, "QTDE_CABECAS_TOTAL", "0000"));
        imp(32, formatado(q, "PESO_BRUTO_TOTAL", "0000.00"));
        imp(46, formata("00.00", emArrobas(numero(q, "PESO_BRUTO_TOTAL"))));
        imp(54, formatado(q, "MEDIA_KG_TOTAL", "000.00"));
        imp(62, formata("00.00", emArrobas(numero(q, "MEDIA_KG_TOTAL"))));
    }
}

// ---------------------------------------------------------------------------------------
// Weighing report

void C_RomaneioAbate::ImprimeRelatorioPesagensLote(bool setup, const QString& arquivo, qint64 lote) {
    printer_.setTitle(QStringLiteral("RELATORIO DE PESAGENS"));
    // The page must hold both columns of carcasses: 47 + 46 = 93 characters.
    executa(kColunaDireita + kLinhaCarcaca, setup, arquivo, [&] { ImprimeRelatorioPesagensDetalhe(lote); });
}

void C_RomaneioAbate::ImprimeRelatorioPesagensDetalhe(qint64 lote) {
    // The carcasses and the summary start from the same WITH text, so product, condemnation and
    // order are decided once for both. The three results are used by position, as in the slaughter
    // romaneio.
    const auto consultas = abre(database_,
                                {QString::fromUtf8(kCabecalhoPesagens), sql({kCarcacasDoRelatorio, kCarcacasPesagens}),
                                 sql({kCarcacasDoRelatorio, kResumoPesagens})},
                                lote);
    const db::Query& cabecalho = *consultas[0];
    cabecalhoPesagens(cabecalho);
    carcacasPesagens(cabecalho, *consultas[1]);
    resumoPesagens(cabecalho, *consultas[2]);
}

// Lines 1 to 5; the next line is 6. A lot without a start prints no start time.
void C_RomaneioAbate::cabecalhoPesagens(const db::Query& h) {
    linha_ = 1;
    coluna_ = 0;
    imp(20, QStringLiteral("RELATORIO DE PESAGENS"), Style::Expanded);
    linha_ = 3;
    imp(1, QStringLiteral("DATA......:"));
    imp(14, data(h, "DATA_ABATE"));
    imp(60, QStringLiteral("LOTE...:"));
    imp(70, formatado(h, "LOTE", "0000"));
    linha_ = 4;
    imp(1, QStringLiteral("FORNECEDOR:"));
    imp(14, texto(h, "ASSESSOR"));
    imp(60, QStringLiteral("INICIO.:"));
    imp(70, texto(h, "HORA_INICIO"));
    linha_ = 5;
    imp(1, QStringLiteral("PECUARISTA:"));
    imp(14, texto(h, "PECUARISTA"));
    // Unlike the start, the end time prints its label only when the lot has one.
    const QString fim = texto(h, "HORA_FIM");
    if (!fim.isEmpty()) {
        imp(60, QStringLiteral("TERMINO:"));
        imp(70, fim);
    }
    linha_ = 6;
}

// Leaves linha_ on 6 and coluna_ on 0; a caller in the middle of the carcass columns must also
// reset its own row count and side.
void C_RomaneioAbate::novaPaginaPesagens(const db::Query& cabecalho) {
    printer_.newPage();
    cabecalhoPesagens(cabecalho);
}

void C_RomaneioAbate::quebraPesagens(const db::Query& cabecalho) {
    if (linha_ >= kQuebra) novaPaginaPesagens(cabecalho);
}

// A block of the summary that would run past the page's last line starts a new page
// instead: nothing is lost under the paper's edge.
void C_RomaneioAbate::cabeNaPagina(const db::Query& cabecalho, int linhas) {
    // The last line of the block is linha_ + linhas - 1. With 66 lines a page, a block of 5
    // starting on 62 ends on 66 and fits; starting on 63 it would end on 67 and goes to a new
    // page.
    if (linha_ + linhas - 1 > printer_.lines()) novaPaginaPesagens(cabecalho);
}

// Two columns of 56 lines (9 to 64) a page; on the last page the left column holds the
// larger half.
void C_RomaneioAbate::carcacasPesagens(const db::Query& cabecalho, db::Query& q) {
    // Without carcasses there are no headings and no closing rule, and linha_ stays on 6 for the
    // summary. The page arithmetic below relies on a total of at least 1.
    if (q.isEmpty()) return;
    const int total = static_cast<int>(numero(q, "MAIOR_CARCACA").toInt64());
    // Two columns of 56 rows: 112 carcasses a page.
    constexpr int porPagina = 2 * (kQuebra - 8);
    const int paginas = (total + porPagina - 1) / porPagina;
    const int naUltima = total - porPagina * (paginas - 1);
    // The number of the last carcass in the left column of the last page. With 149 carcasses there
    // are 2 pages and 37 on the last; 149 - 18 = 131, so 113 to 131 go left, 19 of them, and 132
    // to 149 go right, 18 of them.
    const int divisao = total - naUltima / 2;
    const QString cabecalhoColuna = QStringLiteral("SEQ  PRODUTO             PESO KGS");

    coluna_ = 0;
    int linhasNaColuna = 1;
    bool direita = false;
    int linhaSobEsquerda = 0;
    int indice = 1;
    for (q.first(); !q.eof(); q.next()) {
        if (linhasNaColuna == 1) {
            linha_ = 6;
            imp(coluna_ + 1, regua('=', 40));
            linha_ = 7;
            imp(coluna_ + 1, cabecalhoColuna, Style::Condensed);
            linha_ = 8;
            imp(coluna_ + 1, regua('=', 40));
            linha_ = 9;
        }
        // Makes up the 46 characters of kLinhaCarcaca: 3 for the number, 2 blanks, 20 for the
        // label, and 5 + 3 + 5 + 3 + 5 for the weights and their signs. A wider format here means
        // a larger constant too.
        imp(coluna_ + 1,
            formatado(q, "NUMERO_CARCACA", "000") + QStringLiteral("  ") + texto(q, "ROTULO").left(20) +
                formatado(q, "Peso", "000.0") + QStringLiteral(" + ") + formatado(q, "Peso2", "000.0") + QStringLiteral(" = ") +
                formatado(q, "TOTAL", "000.0"),
            Style::Condensed);
        ++linhasNaColuna;
        if (!direita && ((total + 1) / 2 < linhasNaColuna || linha_ >= kQuebra || indice == divisao)) {
            // Remembers the line below the left column before linha_ goes back up. On the last
            // page the left column is never the shorter one, so this line is free under both.
            linhaSobEsquerda = linha_ + 1;
            // The increment at the end of the loop turns this into 9, and the count of 1 makes the
            // next carcass print the headings of the right column.
            linha_ = 8;
            linhasNaColuna = 1;
            coluna_ = kColunaDireita;
            direita = true;
        }
        // The last carcass closes its columns on their own page even on line 64.
        if (linha_ >= kQuebra && indice < total) {
            novaPaginaPesagens(cabecalho);
            linhasNaColuna = 1;
            coluna_ = 0;
            direita = false;
        }
        ++linha_;
        ++indice;
    }
    // The loop ends with linha_ at the right column, which may be shorter, so the rule takes the
    // line kept from the left one. After a full page that is 65, and the summary then starts on a
    // new page.
    linha_ = linhaSobEsquerda;
    imp(1, regua('=', 80));
}

// Uses four lines and leaves linha_ on the fifth, where the first row goes. The caller reserves 5
// lines on that account, so a line added here must be added there.
void C_RomaneioAbate::tituloGrupoPesagens(bool condenado) {
    if (condenado) imp(10, QStringLiteral("RESUMO DE ANIMAIS SEQUESTRADOS"), Style::Expanded);
    else imp(20, QStringLiteral("RESUMO DE PESAGENS"), Style::Expanded);
    ++linha_;
    imp(1, regua('=', 80));
    ++linha_;
    imp(1, QStringLiteral("TIPO"), Style::Condensed);
    imp(21, QStringLiteral("QTD.ANIMAIS"), Style::Condensed);
    imp(41, QStringLiteral("PESO KGS"), Style::Condensed);
    imp(60, QStringLiteral(" MEDIA"), Style::Condensed);
    ++linha_;
    imp(1, regua('=', 80));
    ++linha_;
}

// Relies on the order of the statement, which puts the rows not condemned first and the condemned
// ones after them. A group's heading is thus printed when its first row comes, its totals when the
// count of its rows is reached, and a group without rows prints neither.
void C_RomaneioAbate::resumoPesagens(const db::Query& cabecalho, db::Query& q) {
    quebraPesagens(cabecalho);
    ++linha_;
    coluna_ = 0;
    int linhasNoGrupo = 1;
    int indice = 1;
    bool tituloNormais = false;
    bool tituloCondenados = false;
    // Reads the current row, where the figures of the row, of its group and of the whole lot stand
    // side by side; the field names passed in choose among them.
    auto linhaDeValores = [&](const QString& rotulo, const char* quantidade, const char* peso, const char* media) {
        imp(1, rotulo, Style::Condensed);
        imp(25, formatado(q, quantidade, "0000.0"), Style::Condensed);
        imp(41, formatado(q, peso, "00000.0"), Style::Condensed);
        imp(60, formatado(q, media, "0000.0"), Style::Condensed);
    };
    for (q.first(); !q.eof(); q.next()) {
        quebraPesagens(cabecalho);
        const bool condenado = numero(q, "CONDENADO").sign() != 0;
        // A reference, so that setting it below marks the heading of this row's group as printed
        // and leaves the other group's flag alone.
        bool& titulo = condenado ? tituloCondenados : tituloNormais;
        if (!titulo) {
            cabeNaPagina(cabecalho, 5);  // the heading's four lines and the first row
            tituloGrupoPesagens(condenado);
            titulo = true;
        }
        linhaDeValores(texto(q, "ROTULO"), "QUANTIDADE", "PESO", "MEDIA");
        // TOTAL_LINHA is the number of rows in the group, so it equals the count on the group's
        // last row.
        if (numero(q, "TOTAL_LINHA").toInt64() == linhasNoGrupo) {
            cabeNaPagina(cabecalho, 4);  // the row and the group's three closing lines
            ++linha_;
            imp(1, regua('-', 80));
            ++linha_;
            linhaDeValores(QStringLiteral("TOTAIS:"), "QUANTIDADE_GRUPO", "PESO_GRUPO", "MEDIA_GRUPO");
            ++linha_;
            imp(1, regua('=', 80));
            // Zero and not one, because the increment at the end of the loop still runs for this
            // row; the next group's first row then counts as 1.
            linhasNoGrupo = 0;
        }
        if (linha_ + 1 >= kQuebra) novaPaginaPesagens(cabecalho);
        // ULTIMA_LINHA is the number of summary rows in both groups together, so this holds once,
        // on the last row, after its group has been closed.
        if (numero(q, "ULTIMA_LINHA").toInt64() == indice) {
            ++linha_;
            linhaDeValores(QStringLiteral("TOTAL GERAL:"), "QUANTIDADE_TOTAL", "PESO_TOTAL", "MEDIA_TOTAL");
            ++linha_;
            imp(1, regua('*', 80));
        }
        ++linhasNoGrupo;
        ++linha_;
        ++indice;
    }
}
