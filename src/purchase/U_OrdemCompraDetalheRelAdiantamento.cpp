// The settlement statement of an order's slaughter lots, its preview and printing, and the
// e-mail to the producer queued in the notification tables for the server-side sender.
#include "purchase/U_OrdemCompraDetalheRelAdiantamento.h"

#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/C_RelatorioCampos.h"
#include "purchase/C_RomaneioAbate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

using relatorio::campo;
using relatorio::rotulo;

namespace {

// Turns a raw SQL literal into the list of lines that db::Query takes as its text. The literal is
// read as UTF-8 so that accented text such as the ' até ' in layout A's weight range survives the
// conversion.
QStringList linhas(const char* sql) { return QString::fromUtf8(sql).split(u'\n'); }

// The order, its weight type and purchase unit, and the lots reported.
const char* const kBase = R"SQL(WITH OC AS (
  SELECT O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.FUNRURAL_LIVRE, O.ID_PROPRIEDADE_RURAL,
         O.ID_ENTIDADE_PROPRIETARIO, O.ID_ENTIDADE_ACESSOR, O.CODIGO_INDICE,
         CAST(CASE WHEN O.PESO_MORTO = 1 THEN 'M' ELSE 'V' END AS VARCHAR(1)) AS TIPO_PESO,
         CASE WHEN ZORVE_PEC.PKG_PARAM_ORDEM_COMPRA_GADO_UNIDADE_COMPRA(O.CODIGO_EMPRESA) = '@' THEN 15 ELSE 1 END AS DIVISOR
    FROM ZORVE_PEC.ORDEM_COMPRA_GADO O
   WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO),
LOTES AS (
  SELECT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.SEQUENCIA, L.DATA_INICIO, L.OBSERVACOES_ACERTO
    FROM ZORVE_PEC.LOTE_ABATE L JOIN OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
   WHERE CAST(:FILTRA_LOTE_ABATE AS NUMERIC) = 0
      OR L.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM ZORVE.CLAUSULA_IN CI WHERE CI.CHAVE = 1)),
ACERTOS AS (
  SELECT A.* FROM ZORVE_PEC.ACERTO A JOIN OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
   WHERE COALESCE(A.SITUACAO_ACERTO, ' ') <> 'C'),
LOTE_ACERTO AS (
  SELECT AL.ID_LOTE_ABATE, AL.ID_ACERTO, A.ALIQUOTA_FUNRURAL, A.VALOR_FUNRURAL, A.VALOR_FUNDESA_CABECA,
         MIN(AL.ID_LOTE_ABATE) OVER (PARTITION BY AL.ID_ACERTO) AS PRIMEIRO_LOTE
    FROM ZORVE_PEC.ACERTO_LOTE AL JOIN ACERTOS A ON A.ID_ACERTO = AL.ID_ACERTO),
PRECOS AS (
  SELECT P.*, L.ID_ORDEM_COMPRA_GADO,
         COALESCE(P.PESO_LIQUIDO, 0) * COALESCE(P.VALOR_UNITARIO, 0) / OC.DIVISOR AS TOTAL,
         P.TIPO_PESO = OC.TIPO_PESO AS DO_TIPO, COALESCE(T.GRAXARIA, 0) AS GRAXARIA,
         C.DESCRICAO AS CLASSIFICACAO, C.PESO_INICIAL, C.PESO_FINAL, C.PERCENTUAL_DESCONTO, E.ID_ESPECIE_GADO,
         E.DESCRICAO AS ESPECIE, T.SIGLA, T.DESCRICAO AS TIPIFICACAO, T.DESCONTO AS DESCONTO_TIPIFICACAO,
         Q.DESCRICAO AS QUALIDADE, I.DESCRICAO AS IDADE
    FROM ZORVE_PEC.LOTE_ABATE_PRECO P
    JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE
    JOIN OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
    JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM
    JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
    LEFT JOIN ZORVE_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
    LEFT JOIN ZORVE_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA
    LEFT JOIN ZORVE_PEC.IDADE I ON I.ID_IDADE = P.ID_IDADE
   WHERE P.QUANTIDADE > 0),
-- A settled lot's Funrural: its lines at the settlement's rate, the settlement's first lot
-- taking the difference to the settlement's value.
FUNRURAL_LOTE AS (
  SELECT LA.ID_LOTE_ABATE, LA.ID_ACERTO, LA.PRIMEIRO_LOTE, LA.VALOR_FUNRURAL,
         ROUND(COALESCE((SELECT SUM(P.TOTAL) FROM PRECOS P WHERE P.ID_LOTE_ABATE = LA.ID_LOTE_ABATE AND P.DO_TIPO), 0)
               * COALESCE(LA.ALIQUOTA_FUNRURAL, 0) / 100, 2) AS VALOR
    FROM LOTE_ACERTO LA WHERE LA.VALOR_FUNRURAL > 0),
FUNRURAL_ACERTADO AS (
  SELECT F.ID_LOTE_ABATE,
         F.VALOR + CASE WHEN F.ID_LOTE_ABATE = F.PRIMEIRO_LOTE
                        THEN F.VALOR_FUNRURAL - SUM(F.VALOR) OVER (PARTITION BY F.ID_ACERTO) ELSE 0 END AS VALOR
    FROM FUNRURAL_LOTE F),
-- The state list value per head times the company's rate, over every lot of the order.
FUNDOS AS (
  SELECT COALESCE(SUM(ROUND(P.QUANTIDADE * COALESCE(PA.VALOR, 0) * COALESCE(PAR.ALIQUOTA_FUNDEPEC, 0) / 100, 2)), 0) AS FUNDEPEC,
         COALESCE(SUM(ROUND(P.QUANTIDADE * COALESCE(PA.VALOR, 0) * COALESCE(PAR.ALIQUOTA_FUNDEINFRA, 0) / 100, 2)), 0) AS FUNDEINFRA
    FROM PRECOS P
    JOIN OC ON TRUE
    LEFT JOIN ZORVE_PEC.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
    LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
    LEFT JOIN ZORVE_FIN.CEP CE ON CE.CEP = PR.CEP
    LEFT JOIN ZORVE_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
    LEFT JOIN ZORVE_PEC.PAUTA_COMPRA_GADO PA ON PA.UF = CI.UF AND PA.ID_ESPECIE_GADO = P.ESPECIE_PAUTA),
FUNDESA AS (
  SELECT LA.ID_LOTE_ABATE, ROUND(SUM(P.QUANTIDADE) * MAX(LA.VALOR_FUNDESA_CABECA), 2) AS VALOR
    FROM LOTE_ACERTO LA JOIN PRECOS P ON P.ID_LOTE_ABATE = LA.ID_LOTE_ABATE AND P.DO_TIPO
   GROUP BY LA.ID_LOTE_ABATE),
ADIANTAMENTO AS (
  SELECT CASE WHEN CAST(:INFORMA_ADTO AS NUMERIC) = 1 THEN CAST(:ADIANTAMENTO AS NUMERIC)
              ELSE COALESCE((SELECT SUM(A.VALOR_ADIANTAMENTO) FROM ACERTOS A), 0) END AS VALOR),
CABECALHO AS (
  SELECT ASS.NOME AS ASSESSOR, ZORVE_PEC.PKG_LOTE_ABATE_NOME_PECUARISTA(OC.ID_ORDEM_COMPRA_GADO) AS PECUARISTA,
         PR.DESCRICAO AS PROPRIEDADE, CI.DESCRICAO AS CIDADE, ES.DESCRICAO AS ESTADO, IND.DESCRICAO AS DESCRICAO_MOEDA,
         CAST(CONCAT_WS(';', NULLIF(TRIM(PEC.E_MAIL), ''),
                        (SELECT STRING_AGG(EE.E_MAIL, ';' ORDER BY EE.E_MAIL) FROM ZORVE_VEN.ENTIDADE_EMAIL EE
                          WHERE EE.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO AND EE.TIPO = 'PE')) AS VARCHAR(1000)) AS E_MAIL_PECUARISTA,
         EMP.E_MAIL_COMPRADOR, EMP.NOME_FANTASIA AS NOME_FANTASIA_EMPRESA, EMP.CIDADE AS CIDADE_EMPRESA, EMP.UF AS UF_EMPRESA,
         (SELECT STRING_AGG(DISTINCT CAST(L.NUMERO_LOTE AS VARCHAR), ', ') FROM LOTES L) AS LOTES,
         (SELECT MIN(L.ID_LOTE_ABATE) FROM LOTES L) AS ID_LOTE_ABATE,
         (SELECT MIN(L.DATA_INICIO) FROM LOTES L) AS DATA_INICIO
    FROM OC
    JOIN ZORVE_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
    LEFT JOIN ZORVE_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = OC.ID_ENTIDADE_ACESSOR
    LEFT JOIN ZORVE_VEN.ENTIDADE PEC ON PEC.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
    LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
    LEFT JOIN ZORVE_FIN.CEP CE ON CE.CEP = PR.CEP
    LEFT JOIN ZORVE_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
    LEFT JOIN ZORVE_MAT.ESTADO ES ON ES.UF = CI.UF
    LEFT JOIN ZORVE_FIN.INDICE IND ON IND.CODIGO_INDICE = OC.CODIGO_INDICE))SQL";

// Layout A: one line per remark, classification, species, typification, quality, age and
// unit value of the reported lots' lines of the order's weight type, with the order's sums.
const char* const kRelatorioA = R"SQL(,
REL AS (
  SELECT P.*, L.OBSERVACOES_ACERTO FROM PRECOS P JOIN LOTES L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE
   WHERE P.DO_TIPO AND (CAST(:GRAXARIA AS NUMERIC) = 1 OR P.TIPO_PESO <> 'M' OR P.GRAXARIA = 0)),
LINHAS AS (
  SELECT R.OBSERVACOES_ACERTO, R.CLASSIFICACAO, R.PESO_INICIAL, R.PESO_FINAL, R.ID_ESPECIE_GADO, R.ESPECIE, R.SIGLA,
         R.TIPIFICACAO, R.QUALIDADE, R.IDADE, R.VALOR_UNITARIO,
         MAX(COALESCE(R.DESCONTO, R.DESCONTO_TIPIFICACAO)) AS DESCONTO_EFETUADO,
         SUM(R.QUANTIDADE) AS QUANTIDADE, SUM(R.PESO) AS PESO, SUM(R.PESO_LIQUIDO) AS PESO_LIQUIDO, SUM(R.TOTAL) AS TOTAL
    FROM REL R
   GROUP BY R.OBSERVACOES_ACERTO, R.CLASSIFICACAO, R.PESO_INICIAL, R.PESO_FINAL, R.ID_ESPECIE_GADO, R.ESPECIE, R.SIGLA,
            R.TIPIFICACAO, R.QUALIDADE, R.IDADE, R.VALOR_UNITARIO),
ACERTADO AS (
  SELECT EXISTS (SELECT 1 FROM FUNRURAL_ACERTADO F JOIN LOTES L ON L.ID_LOTE_ABATE = F.ID_LOTE_ABATE) AS TEM,
         (SELECT COALESCE(SUM(F.VALOR), 0) FROM FUNRURAL_ACERTADO F JOIN LOTES L ON L.ID_LOTE_ABATE = F.ID_LOTE_ABATE) AS VALOR),
SOMAS AS (
  SELECT COALESCE(SUM(LI.TOTAL), 0) AS TOTAL, COALESCE(SUM(LI.PESO_LIQUIDO), 0) AS PESO_LIQUIDO,
         CASE WHEN (SELECT FUNRURAL_LIVRE FROM OC) = 1 THEN 0
              WHEN (SELECT TEM FROM ACERTADO) THEN (SELECT VALOR FROM ACERTADO)
              ELSE COALESCE(SUM(ROUND(LI.TOTAL * CAST(:ALIQUOTA_FUNRURAL AS NUMERIC) / 100, 2)), 0) END AS FUNRURAL,
         (SELECT COALESCE(SUM(A.VALOR_DESPESAS), 0) FROM ACERTOS A
           WHERE A.ID_ACERTO IN (SELECT LA.ID_ACERTO FROM LOTE_ACERTO LA JOIN LOTES L ON L.ID_LOTE_ABATE = LA.ID_LOTE_ABATE))
           AS DESPESAS,
         (SELECT COALESCE(MAX(NE.DESCONTO_TFSA), 0) FROM ZORVE_MAT.NOTA_ENTRADA NE JOIN ACERTOS A ON A.ID_ACERTO = NE.ID_ACERTO)
           AS DESCONTO_TFSA,
         (SELECT COALESCE(SUM(F.VALOR), 0) FROM FUNDESA F JOIN LOTES L ON L.ID_LOTE_ABATE = F.ID_LOTE_ABATE) AS FUNDESA
    FROM LINHAS LI)
SELECT /*PRG# 3363*/ LI.*, CAST(TO_CHAR(LI.PESO_INICIAL, 'FM999G990D00') || ' até ' || TO_CHAR(LI.PESO_FINAL, 'FM999G990D00')
           AS VARCHAR(60)) AS FAIXA_PESO,
       CASE LI.ESPECIE WHEN 'NOVILLOS' THEN 1 WHEN 'TOROS' THEN 2 WHEN 'VAQUILLAS' THEN 3 WHEN 'VACAS' THEN 4 END AS ORDEM,
       S.TOTAL AS VALOR_TOTAL, S.PESO_LIQUIDO AS PESO_LIQUIDO_TOTAL, S.FUNRURAL, S.FUNRURAL + S.DESCONTO_TFSA AS VALOR_FUNRURAL,
       S.DESPESAS, S.DESCONTO_TFSA, AD.VALOR AS ADIANTAMENTO, S.FUNDESA,
       CASE WHEN S.FUNDESA > 0 THEN 0 ELSE F.FUNDEPEC END AS FUNDEPEC, F.FUNDEINFRA,
       CASE WHEN S.FUNDESA > 0 THEN S.FUNDESA ELSE F.FUNDEPEC END AS VALOR_FUNDEPEC,
       ROUND(S.TOTAL - S.DESPESAS - AD.VALOR
             - CASE WHEN COALESCE(PAR.IMPRIME_INSS, 0) = 1 THEN S.FUNRURAL ELSE 0 END - S.DESCONTO_TFSA, 2)
         - CASE WHEN S.FUNDESA > 0 THEN 0 ELSE F.FUNDEPEC END - S.FUNDESA - F.FUNDEINFRA AS VALOR_TOTAL_GERAL,
       CASE WHEN S.PESO_LIQUIDO > 0 THEN ROUND(S.TOTAL / S.PESO_LIQUIDO * (SELECT DIVISOR FROM OC), 4) END AS VALOR_MEDIO,
       CB.*
  FROM LINHAS LI CROSS JOIN SOMAS S CROSS JOIN FUNDOS F CROSS JOIN ADIANTAMENTO AD CROSS JOIN CABECALHO CB
  JOIN OC ON TRUE
  LEFT JOIN ZORVE_PEC.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
 ORDER BY LI.SIGLA, LI.TIPIFICACAO, LI.ESPECIE DESC)SQL";

// Layouts B and C: one line per lot price line of the reported lots, grouped per lot or in
// one statement, always by arroba.
const char* const kRelatorioB = R"SQL(,
REL AS (
  SELECT P.*, L.NUMERO_LOTE, L.SEQUENCIA, L.OBSERVACOES_ACERTO FROM PRECOS P JOIN LOTES L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE
   WHERE CAST(:GRAXARIA AS NUMERIC) = 1 OR P.GRAXARIA = 0),
LOTE_FUNRURAL AS (
  SELECT R.ID_LOTE_ABATE,
         ROUND(SUM(CASE WHEN R.DO_TIPO THEN R.TOTAL ELSE 0 END)
               * COALESCE(MAX(CASE WHEN LA.VALOR_FUNRURAL > 0 THEN LA.ALIQUOTA_FUNRURAL END),
                          CAST(:ALIQUOTA_FUNRURAL AS NUMERIC)) / 100, 2) AS VALOR_FUNRURAL,
         SUM(ROUND(R.PESO_LIQUIDO / 15 * R.VALOR_UNITARIO, 4)) AS VALOR_LOTE
    FROM REL R LEFT JOIN LOTE_ACERTO LA ON LA.ID_LOTE_ABATE = R.ID_LOTE_ABATE
   GROUP BY R.ID_LOTE_ABATE),
TOTAIS AS (
  SELECT SUM(R.QUANTIDADE) AS QUANTIDADE, SUM(R.PESO_LIQUIDO) AS PESO_LIQUIDO,
         SUM(ROUND(R.PESO_LIQUIDO / 15 * R.VALOR_UNITARIO, 4)) AS VALOR FROM REL R),
UNICO AS (
  SELECT SUM(LF.VALOR_FUNRURAL) AS FUNRURAL, SUM(LF.VALOR_LOTE) AS VALOR,
         (SELECT COALESCE(SUM(F.VALOR), 0) FROM FUNDESA F JOIN LOTES L ON L.ID_LOTE_ABATE = F.ID_LOTE_ABATE) AS FUNDESA
    FROM LOTE_FUNRURAL LF)
SELECT /*PRG# 3363*/ R.ID_LOTE_ABATE, R.OBSERVACOES_ACERTO, R.ESPECIE, R.CLASSIFICACAO, R.PERCENTUAL_DESCONTO,
       R.PESO_INICIAL, R.TIPIFICACAO, R.QUALIDADE, R.IDADE,
       R.QUANTIDADE, R.PESO_LIQUIDO, ROUND(R.PESO_LIQUIDO / 15, 2) AS ARROBA,
       CASE WHEN R.QUANTIDADE > 0 THEN ROUND(R.PESO_LIQUIDO / 15 / R.QUANTIDADE, 2) END AS ARROBA_MEDIA,
       R.VALOR_UNITARIO, ROUND(R.PESO_LIQUIDO / 15 * R.VALOR_UNITARIO, 4) AS VALOR_TOTAL,
       CAST(CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN CAST(CB.LOTES AS VARCHAR)
                 ELSE R.NUMERO_LOTE || ' / ' || R.SEQUENCIA END AS VARCHAR(400)) AS LOTE,
       CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN 0 ELSE R.SEQUENCIA END AS SEQUENCIA_LOTE,
       CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNRURAL ELSE LF.VALOR_FUNRURAL END AS FUNRURAL,
       CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNDESA ELSE COALESCE(FD.VALOR, 0) END AS VALOR_FUNDESA,
       F.FUNDEPEC AS VALOR_FUNDEPEC_TMP, F.FUNDEINFRA AS VALOR_FUNDEINFRA,
       CASE WHEN (CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNDESA ELSE COALESCE(FD.VALOR, 0) END) > 0
            THEN (CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNDESA ELSE COALESCE(FD.VALOR, 0) END)
            ELSE F.FUNDEPEC END AS VALOR_FUNDEPEC,
       AD.VALOR AS ADIANTAMENTO,
       (SELECT MAX(FP.DATA) FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA FP
         WHERE FP.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) AS VENCIMENTO,
       CASE WHEN TT.QUANTIDADE > 0 THEN ROUND(TT.PESO_LIQUIDO / TT.QUANTIDADE / 15, 2) END AS TOTAL_ARROBA,
       CASE WHEN TT.PESO_LIQUIDO > 0 THEN ROUND(TT.VALOR / (TT.PESO_LIQUIDO / 15), 4) END AS MEDIA_VALOR_UNITARIO,
       ROUND(TT.VALOR, 4) AS VALOR_TOTAL_BRUTO,
       (CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.VALOR ELSE LF.VALOR_LOTE END)
         - COALESCE(CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNRURAL ELSE LF.VALOR_FUNRURAL END, 0)
         - (CASE WHEN (CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNDESA ELSE COALESCE(FD.VALOR, 0) END) > 0
                 THEN 0 ELSE F.FUNDEPEC END)
         - (CASE WHEN CAST(:IMPRIME_RECIBO_UNICO AS NUMERIC) = 1 THEN U.FUNDESA ELSE COALESCE(FD.VALOR, 0) END)
         - AD.VALOR - F.FUNDEINFRA AS VALOR_LIQUIDO,
       CB.ASSESSOR, CB.PECUARISTA, CB.PROPRIEDADE, CB.CIDADE, CB.ESTADO, CB.DESCRICAO_MOEDA, CB.E_MAIL_PECUARISTA,
       CB.E_MAIL_COMPRADOR, CB.NOME_FANTASIA_EMPRESA, CB.CIDADE_EMPRESA, CB.UF_EMPRESA, CB.LOTES, CB.DATA_INICIO
  FROM REL R
  JOIN LOTE_FUNRURAL LF ON LF.ID_LOTE_ABATE = R.ID_LOTE_ABATE
  LEFT JOIN FUNDESA FD ON FD.ID_LOTE_ABATE = R.ID_LOTE_ABATE
  CROSS JOIN UNICO U CROSS JOIN TOTAIS TT CROSS JOIN FUNDOS F CROSS JOIN ADIANTAMENTO AD CROSS JOIN CABECALHO CB
 ORDER BY SEQUENCIA_LOTE, R.ID_LOTE_ABATE, R.ESPECIE, R.PESO_INICIAL DESC, R.QUALIDADE)SQL";

// kBase ends right after the closing parenthesis of its last WITH table, and each body begins with
// a comma, so the two join into one WITH list followed by the body's SELECT. A new body has to
// keep that leading comma and can use the base's tables (LOTES, PRECOS, FUNDOS, ADIANTAMENTO,
// CABECALHO) by name. Changing a column in kBase affects both report queries.
QStringList consultaDoRelatorio(const char* corpo) { return linhas(kBase) + linhas(corpo); }

// The row is found through the order's company, so the order number is the one parameter needed.
// LAYOUT_ACERTO decides which report query is opened and which design is printed; the other
// columns set captions and hide or show lines just before printing.
const char* const kParametros = R"SQL(SELECT /*PRG# 3363*/ P.LAYOUT_ACERTO, P.DESCRICAO_FUNRURAL, P.DESCRICAO_CAMPO_FUNDEPEC,
       P.DESCRICAO_CAMPO_FUNDEINFRA, P.IMPRIME_INSS, P.IMPR_FRETE_COMISS_DESPESA_GTA, P.DIGITA_FUNRURAL_ORDEM_COMPRA
  FROM ZORVE_PEC.PARAMETROS P
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL";

const char* const kParametroCompra = R"SQL(SELECT /*PRG# 3363*/ PC.CONTA_BANCARIA_FAVORECIDO, PC.PROGRAMA_BONUS
  FROM ZORVE_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.CODIGO_EMPRESA = PC.CODIGO_EMPRESA
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL";

// The aggregate returns one row even when the order has no settlement, and COALESCE makes it 0
// then. Settlements in situation 'C' are left out, while a null situation counts because it is
// read as ' '. The condition repeats that of ACERTOS in kBase, and the two must stay the same:
// otherwise the amount suggested in the window would differ from the one the statement sums
// itself. Two settlements of 1,000 and 500 suggest 1,500.
const char* const kAdiantamento = R"SQL(SELECT /*PRG# 3363*/ COALESCE(SUM(A.VALOR_ADIANTAMENTO), 0) AS VALOR_ADIANTAMENTO
  FROM ZORVE_PEC.ACERTO A
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND COALESCE(A.SITUACAO_ACERTO, ' ') <> 'C')SQL";

// Weighings of a single lot in slaughter order, without those marked ESTORNADO. The producer is a
// left join, so an order with no owner still lists its weighings.
const char* const kPesagemFeto = R"SQL(SELECT /*PRG# 3363*/ F.PESO, F.TARA, F.PESO_BRUTO, F.SEQUENCIA_ABATE, L.NUMERO_LOTE,
       PEC.CODIGO_ENTIDADE AS CODIGO_PECUARISTA, L.DATA_INICIO AS DATA_ABATE
  FROM ZORVE_PEC.PESAGEM_FETO F
  JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = F.ID_LOTE_ABATE
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ZORVE_VEN.ENTIDADE PEC ON PEC.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
 WHERE F.ID_LOTE_ABATE = :ID_LOTE_ABATE AND F.ESTORNADO = 0
 ORDER BY F.SEQUENCIA_ABATE)SQL";

// The due date of each reported lot, repeated dates printed once, joined in a single text: two
// lots due on the same day and a third on another give two dates. Lots without a date add nothing.
// The lot filter is the same as in LOTES of kBase, so that the dates belong to the lots printed
// above them.
const char* const kAcertoFormaPagamento = R"SQL(SELECT /*PRG# 3363*/
       CAST(STRING_AGG(DISTINCT TO_CHAR(V.VENCIMENTO, 'DD/MM/YYYY'), ', ') AS VARCHAR(4000)) AS VENCIMENTOS
  FROM (SELECT ZORVE_PEC.PKG_LOTE_ABATE_VENCIMENTO_ACERTO(L.ID_LOTE_ABATE) AS VENCIMENTO
          FROM ZORVE_PEC.LOTE_ABATE L
         WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND (CAST(:FILTRA_LOTE_ABATE AS NUMERIC) = 0
                OR L.ID_LOTE_ABATE IN (SELECT CI.NUMERO FROM ZORVE.CLAUSULA_IN CI WHERE CI.CHAVE = 1))) V)SQL";

// The notification process is fixed at 8. The text is a left join, so the default sender is still
// read when the process has no text attached; subject and message are then null.
const char* const kParametrosEmail = R"SQL(SELECT /*PRG# 3363*/ PN.REMETENTE_DEFAULT AS EMAIL_REMETENTE, AT.ASSUNTO, AT.NOME,
       AT.MENSAGEM, PN.ID_PROCESSO_NOTIFICACAO
  FROM ZORVE.PROCESSO_NOTIFICACAO PN
  LEFT JOIN ZORVE.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = PN.ID_AUTO_TEXTO
 WHERE PN.ID_PROCESSO_NOTIFICACAO = 8)SQL";

// Reads key 1 of ZORVE.CLAUSULA_IN, the list that LOTES also filters on when FILTRA_LOTE_ABATE is
// not 0. It is walked twice in one e-mail: once to write the romaneio files and once to attach
// them.
const char* const kLotes = R"SQL(SELECT /*PRG# 3363*/ CI.NUMERO AS ID_LOTE_ABATE FROM ZORVE.CLAUSULA_IN CI
 WHERE CI.CHAVE = 1 ORDER BY CI.NUMERO)SQL";

// An INSERT from a SELECT on the order, so that the company comes from the order itself; an order
// number that is not found inserts no row. ENVIADO starts at 0. The id is a parameter, not a
// sequence call, because the attachments inserted afterwards have to carry the same number.
const char* const kNotificacao = R"SQL(INSERT /*PRG# 3363*/ INTO ZORVE.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO,
       DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
SELECT :ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, DATE_TRUNC('day', ZORVE.SYSDATE()), TRIM(SESSION_USER), 'E', :REMETENTE,
       :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ZORVE_PEC.LOTE_ABATE', 0, OC.CODIGO_EMPRESA
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO OC
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL";

// The attachment takes its own id from its sequence inside the statement, since nothing else
// refers to it; ID_NOTIFICACAO is the id already used for the notification row in the same
// transaction.
const char* const kAnexo = R"SQL(INSERT /*PRG# 3363*/ INTO ZORVE.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO,
       NOME_ARQUIVO)
VALUES (NEXTVAL('ZORVE.SQ_NOTIFICACAO_ANEXO'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))SQL";

// Format of the amounts in the closing lines of both designs. The net total of layout A starts
// with it too and gets the format of the order's currency in ppRelatorioABeforePrint.
const QString kMoeda = QStringLiteral("#,##0.00");

// Writes an id kept in a double as plain digits for file names. QString::number on the double
// itself would use six significant digits, turning 1234567 into 1.23457e+06; going through qint64
// avoids the exponent and drops any fraction.
QString numero(double valor) { return QString::number(qint64(valor)); }

}  // namespace

// The queries receive their text here but are not opened: the order, the lot filter and the rate
// are bound when the window is shown or a report is prepared. The report designs are not built
// here either, but on first use in RelatorioDoLayout.
TF_OrdemCompraDetalheRelAdiantamento::TF_OrdemCompraDetalheRelAdiantamento(QWidget* parent)
    : TF_Print_Form5(parent),
      Q_Parametros(Data_Base(), linhas(kParametros), QStringLiteral("Q_Parametros")),
      Q_Parametro_Compra(Data_Base(), linhas(kParametroCompra), QStringLiteral("Q_Parametro_Compra")),
      Q_Adiantamento(Data_Base(), linhas(kAdiantamento), QStringLiteral("Q_Adiantamento")),
      Q_RelatorioA(Data_Base(), consultaDoRelatorio(kRelatorioA), QStringLiteral("Q_RelatorioA")),
      Q_RelatorioB(Data_Base(), consultaDoRelatorio(kRelatorioB), QStringLiteral("Q_RelatorioB")),
      Q_PesagemFeto(Data_Base(), linhas(kPesagemFeto), QStringLiteral("Q_PesagemFeto")),
      Q_AcertoFormaPagamento(Data_Base(), linhas(kAcertoFormaPagamento), QStringLiteral("Q_AcertoFormaPagamento")),
      Q_ParametrosEmail(Data_Base(), linhas(kParametrosEmail), QStringLiteral("Q_ParametrosEmail")),
      QLotes(Data_Base(), linhas(kLotes), QStringLiteral("QLotes")) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalheRelAdiantamento"));
    setWindowTitle(tr("Relatório de Acerto"));
    B_Envia->setVisible(true);

    auto* coluna = new QVBoxLayout(ClientArea);
    ckbInformaValorAdiantamento = new QCheckBox(tr("Valor do Adiantamento"), ClientArea);
    ckbInformaValorAdiantamento->setObjectName(QStringLiteral("ckbInformaValorAdiantamento"));
    edtValorAdiantamento = new TNumEdit(ClientArea);
    edtValorAdiantamento->setObjectName(QStringLiteral("edtValorAdiantamento"));
    edtValorAdiantamento->setDecimals(2);
    edtValorAdiantamento->setToolTip(tr("Informe o Valor do Adiantamento"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(ckbInformaValorAdiantamento);
    linha->addWidget(edtValorAdiantamento);
    coluna->addLayout(linha);
    // Makes a check box owned by ClientArea and appends it to the column, so the order of the
    // calls below is the order on screen.
    auto caixa = [&](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, ClientArea);
        c->setObjectName(QLatin1String(nome));
        coluna->addWidget(c);
        return c;
    };
    ckbImprimirGraxaria = caixa("ckbImprimirGraxaria", tr("Imprimir Graxaria"));
    ckbImprimirContasBancarias = caixa("ckbImprimirContasBancarias", tr("Imprimir Contas Bancárias do Pecuarista no Cabeçalho"));
    // The producer's bank accounts are not printed on the statement yet.
    ckbImprimirContasBancarias->setEnabled(false);
    chkRomaneioDoAbate = caixa("chkRomaneioDoAbate", tr("Enviar o Romaneio do Abate por e-mail"));
    coluna->addStretch();

    // QCheckBox::clicked is emitted for the user's action and not for setChecked, so the
    // setChecked(true) in FormShow does not run this handler and FormShow has to set the edit and
    // vINFORMA_ADTO itself. textChanged, on the next line, does fire when the program changes the
    // text. The handlers can throw Abort, and Qt does not support an exception leaving a slot,
    // hence the guard around each.
    connect(ckbInformaValorAdiantamento, &QCheckBox::clicked, this, guard([this] { ckbInformaValorAdiantamentoClick(); }));
    connect(edtValorAdiantamento, &QLineEdit::textChanged, this, guard([this] { edtValorAdiantamentoChange(); }));
    connect(B_Envia, &QPushButton::clicked, this, guard([this] { B_EnviaClick(); }));
}

// The defaults are loaded on show and not in the constructor, because the order number is a member
// of the window that may change between two uses. vORDEM_COMPRA has to be set before the window is
// shown.
void TF_OrdemCompraDetalheRelAdiantamento::showEvent(QShowEvent* event) {
    TF_Print_Form5::showEvent(event);
    guard([this] { FormShow(); })();
}

// Puts the window back to its starting state for the current order: advance typed by the user and
// pre-filled with the sum of the order's settlements, no graxaria, no romaneio names left from an
// earlier sending.
void TF_OrdemCompraDetalheRelAdiantamento::FormShow() {
    ckbInformaValorAdiantamento->setChecked(true);
    edtValorAdiantamento->setReadOnly(false);
    edtValorAdiantamento->setEnabled(true);
    vINFORMA_ADTO = 1;
    ckbImprimirGraxaria->setChecked(false);
    // The query is closed before the new order number is bound, so a window shown again for
    // another order does not keep the earlier sum. The aggregate always gives a row, which is why
    // the field is read without testing for empty.
    Q_Adiantamento.close();
    Q_Adiantamento.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(vORDEM_COMPRA);
    Q_Adiantamento.open();
    edtValorAdiantamento->setValue(Q_Adiantamento.fieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).asDecimal());
    // EnviarEmail decides by these names whether there are romaneios to attach, so none may
    // survive from another order.
    nomeArquivoRomaneio.clear();
    nomeArquivoRomaneioLotes.clear();
}

// The box chooses the source of the advance in the statement. With settlements adding up to 1,500:
// ticked with 1,200 in the edit, the statement deducts 1,200; unticked, INFORMA_ADTO is 0 and the
// SQL deducts the 1,500 of the settlements, not the zero now displayed. Ticking the box again does
// not bring the suggested amount back; the edit stays at zero until a value is typed.
void TF_OrdemCompraDetalheRelAdiantamento::ckbInformaValorAdiantamentoClick() {
    const bool informa = ckbInformaValorAdiantamento->isChecked();
    if (!informa) edtValorAdiantamento->setValue(Decimal());
    edtValorAdiantamento->setReadOnly(!informa);
    edtValorAdiantamento->setEnabled(informa);
    vINFORMA_ADTO = informa ? 1 : 0;
}

void TF_OrdemCompraDetalheRelAdiantamento::edtValorAdiantamentoChange() { vVALOR_ADIANTAMENTO = edtValorAdiantamento->value(); }

// Copies the controls into the members the queries are bound from, right before each preview,
// print or e-mail, so the statement follows what is on screen whichever handler ran last. The
// flags are numbers because the SQL compares them as NUMERIC. The lot filter, the single-receipt
// flag and the Funrural rate have no control here and keep the values they already hold.
void TF_OrdemCompraDetalheRelAdiantamento::LeValoresDaJanela() {
    vVALOR_ADIANTAMENTO = edtValorAdiantamento->value();
    vINFORMA_ADTO = ckbInformaValorAdiantamento->isChecked() ? 1 : 0;
    vIMPRIME_GRAXARIA = ckbImprimirGraxaria->isChecked() ? 1 : 0;
}

// Depends on Q_Parametros having been opened for the current order by PreparaRelatorio. A company
// without parameters gives an empty text, which RelatorioDoLayout refuses; blanks around the
// stored letter are ignored.
QString TF_OrdemCompraDetalheRelAdiantamento::Layout() const {
    return Q_Parametros.isEmpty() ? QString() : Q_Parametros.fieldByName(QStringLiteral("LAYOUT_ACERTO")).asString().trimmed();
}

// Opens the data of one statement. It has to run before RelatorioDoLayout and before any direct
// use of Layout(), since both read the parameters opened here. Only the query of the configured
// layout is run; for a layout that matches neither branch no report query is opened.
void TF_OrdemCompraDetalheRelAdiantamento::PreparaRelatorio(double graxaria, double reciboUnico, double informaAdto,
                                                            double filtraLote, const Decimal& adiantamento, double ordem) {
    // Parameters come first because the layout read from them selects the branch below. They are
    // reopened for each statement, as another order may belong to another company.
    for (db::Query* q : {&Q_Parametros, &Q_Parametro_Compra}) {
        q->close();
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem);
        q->open();
    }
    const QString layout = Layout();
    // Binds what both report queries have in common, after closing the query so that it runs again
    // with the new values. IMPRIME_RECIBO_UNICO exists only in the text of layouts B and C and is
    // therefore bound in their branch.
    auto parametros = [&](db::Query& q) {
        q.close();
        q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem);
        q.paramByName(QStringLiteral("FILTRA_LOTE_ABATE")).setAsFloat(filtraLote);
        // These two go together: with INFORMA_ADTO at 1 the SQL takes ADIANTAMENTO as typed, even
        // when it is zero, and with any other value it ignores it and sums the settlements that
        // are not in situation 'C'.
        q.paramByName(QStringLiteral("INFORMA_ADTO")).setAsFloat(informaAdto);
        q.paramByName(QStringLiteral("ADIANTAMENTO")).setAsDecimal(adiantamento);
        // This percentage is a fallback for lots whose settlement has no Funrural above zero.
        // Layout A uses it only when none of the reported lots has a settled amount, and rounds
        // line by line: 1,000.33 and 2,000.33 at 1.5 give 15.00 + 30.00 = 45.00, whereas the rate
        // on the sum would give 45.01. An order marked FUNRURAL_LIVRE gets zero in layout A
        // whatever the rate.
        q.paramByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setAsDecimal(vALIQUOTA_FUNRURAL);
        q.paramByName(QStringLiteral("GRAXARIA")).setAsFloat(graxaria);
    };
    if (layout == QLatin1String("A")) {
        // Layout A prices by the company's purchase unit. A line of 300 kg at 150.00 is worth
        // 3,000.00 when the unit is '@', because the weight is divided by 15, and 45,000.00 for
        // any other unit.
        parametros(Q_RelatorioA);
        Q_RelatorioA.open();
        // The due dates are one text for the whole statement and come from their own query, which
        // the summary band prints. It needs the same order and lot filter as the report query, or
        // the dates would be of other lots.
        Q_AcertoFormaPagamento.close();
        Q_AcertoFormaPagamento.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem);
        Q_AcertoFormaPagamento.paramByName(QStringLiteral("FILTRA_LOTE_ABATE")).setAsFloat(filtraLote);
        Q_AcertoFormaPagamento.open();
    } else if (layout.startsWith(u'B') || layout.startsWith(u'C')) {
        // Layouts B and C share this query, which always divides by 15: 300 kg are 20.00 arrobas,
        // worth 3,000.00 at 150.00 each, whatever the company's purchase unit.
        parametros(Q_RelatorioB);
        // Layout C reports every lot of the order.
        if (layout == QLatin1String("C")) Q_RelatorioB.paramByName(QStringLiteral("FILTRA_LOTE_ABATE")).setAsFloat(0);
        // At 1, every line carries the full list of lots as LOTE and a zero sequence, so the lines
        // fall into one group whose Funrural, Fundesa and value are summed over the lots.
        // Otherwise LOTE is number and sequence, such as 12 / 1, and these amounts are those of
        // the line's own lot.
        Q_RelatorioB.paramByName(QStringLiteral("IMPRIME_RECIBO_UNICO")).setAsFloat(reciboUnico);
        Q_RelatorioB.open();
    }
}

// Gives the design for the configured layout: layout A has its own, B and C share the other. It
// must follow PreparaRelatorio, and callers need no check of their own because an unusable layout
// never returns.
report::Report& TF_OrdemCompraDetalheRelAdiantamento::RelatorioDoLayout() {
    const QString layout = Layout();
    if (layout != QLatin1String("A") && layout != QLatin1String("B") && layout != QLatin1String("C")) {
        Dialogs::warning(tr("O layout de acerto \"%1\" dos parâmetros de compra não é \"A\", \"B\" nem \"C\": nada foi impresso.")
                             .arg(layout),
                         tr("Atenção"));
        // The message has been shown, so Abort just ends the action. In EnviarEmail this happens
        // before the transaction is started, so nothing has to be undone there.
        throw Abort();
    }
    // The designs are built once and kept. The builders append bands to the member reports, so
    // running them again would print each band twice. The bands point to the member queries, and
    // reopening those is enough to print another order.
    if (!montado_) {
        MontaRelatorioA();
        MontaRelatorioB();
        montado_ = true;
    }
    return layout == QLatin1String("A") ? ppRelatorioA : ppRelatorioB;
}

// The order of the three steps matters: the window's values are bound by PreparaRelatorio, and the
// layout checked by RelatorioDoLayout is the one PreparaRelatorio has just read.
void TF_OrdemCompraDetalheRelAdiantamento::B_VisualizaClick(QObject* Sender) {
    LeValoresDaJanela();
    PreparaRelatorio(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO,
                     vORDEM_COMPRA);
    Preview(Sender, RelatorioDoLayout());
}

void TF_OrdemCompraDetalheRelAdiantamento::B_ImprimeClick(QObject*) {
    LeValoresDaJanela();
    PreparaRelatorio(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO,
                     vORDEM_COMPRA);
    report::Report& r = RelatorioDoLayout();
    // Device and dialog are set on every print because the same report object is also used to
    // write the PDF for the e-mail.
    r.device = report::Report::Device::Printer;
    r.showPrintDialog = true;
    r.print();
}

// ---- layouts ----------------------------------------------------------------------------

void TF_OrdemCompraDetalheRelAdiantamento::AbrePesagemFeto(const QVariant& lote) {
    // Called from the bands' beforePrint, while a report is running, so that the sub-report placed
    // in the band finds the weighings of the right lot already open when it prints.
    Q_PesagemFeto.close();
    Q_PesagemFeto.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    Q_PesagemFeto.open();
}

namespace {

// The fetus weighings of a lot in a band.
void pesagensFeto(report::Band* banda, db::Dataset* fetos, double y) {
    // Adds the weighings as a nested report at height y of the given band. The function only lays
    // them out; the dataset has to be opened by the band's own beforePrint through
    // AbrePesagemFeto.
    auto* sub = banda->add<report::SubReport>(QStringLiteral("ppSubReportFeto"));
    sub->geometry = QRectF(0, y, 190, 4);
    report::Report& r = sub->report();
    r.dataset = fetos;
    // A lot without weighings prints nothing here, not even the headings.
    r.printWhenEmpty = false;
    report::Band* titulo = r.addBand(report::BandType::Title, 5);
    // A free function has no tr(), so the translation context is given by hand. It has to be the
    // class name exactly, or the texts would not be found among those of the window.
    rotulo(titulo, QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento", "Pesagem de Fetos"), 0, 0, 40, true);
    rotulo(titulo, QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento", "Seq. Abate"), 42, 0, 20, true);
    rotulo(titulo, QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento", "Peso Bruto"), 64, 0, 22, true);
    rotulo(titulo, QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento", "Tara"), 88, 0, 22, true);
    rotulo(titulo, QCoreApplication::translate("TF_OrdemCompraDetalheRelAdiantamento", "Peso"), 112, 0, 22, true);
    report::Band* d = r.addBand(report::BandType::Detail, 4.5);
    campo(d, fetos, QStringLiteral("SEQUENCIA_ABATE"), 42, 0, 20);
    campo(d, fetos, QStringLiteral("PESO_BRUTO"), 64, 0, 22, QStringLiteral("#,##0.00"));
    campo(d, fetos, QStringLiteral("TARA"), 88, 0, 22, QStringLiteral("#,##0.00"));
    campo(d, fetos, QStringLiteral("PESO"), 112, 0, 22, QStringLiteral("#,##0.00"));
}

}  // namespace

// Lays out the design of layout A without reading any data. Whatever depends on the order or the
// company, such as captions, currency, logo and hidden lines, is left to the two beforePrint
// handlers, which reach the elements through the label members stored here.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioA() {
    report::Report& r = ppRelatorioA;
    db::Dataset* a = &Q_RelatorioA;
    r.dataset = a;
    r.title = tr("Relatório de Acerto");
    r.margins = QMarginsF(8, 8, 8, 8);
    r.beforePrint = [this] { ppRelatorioABeforePrint(); };
    report::Band* titulo = r.addBand(report::BandType::Title, 34);
    // The logo has to remain the first element added to this band: ppRelatorioABeforePrint takes
    // the front element and loads the picture only if it is an image. A label placed before it
    // would leave the logo blank.
    auto* logo = titulo->add<report::Image>(QStringLiteral("ppImage1"));
    logo->geometry = QRectF(0, 0, 30, 14);
    rotulo(titulo, tr("Relatório de Acerto"), 60, 0, 80, true)->font.setPointSize(12);
    const struct {
        const char* titulo;
        const char* campo;
        double x, y, largura;
    } cabecalho[] = {{QT_TR_NOOP("Assessor:"), "ASSESSOR", 0, 15, 80},       {QT_TR_NOOP("Pecuarista:"), "PECUARISTA", 100, 15, 90},
                     {QT_TR_NOOP("Propriedade:"), "PROPRIEDADE", 0, 20, 80}, {QT_TR_NOOP("Cidade:"), "CIDADE", 100, 20, 50},
                     {QT_TR_NOOP("Estado:"), "ESTADO", 160, 20, 30},         {QT_TR_NOOP("Lotes:"), "LOTES", 0, 25, 80},
                     {QT_TR_NOOP("Abate:"), "DATA_INICIO", 100, 25, 40}};
    // QT_TR_NOOP in the table only marks the captions for translation, and tr() translates them
    // here. The caption takes the first 20 of the given width and the field the rest: for the
    // Assessor line, 80 wide at 0, the caption runs from 0 to 20 and the value from 20 to 80.
    for (const auto& c : cabecalho) {
        rotulo(titulo, tr(c.titulo), c.x, c.y, 20, true);
        campo(titulo, a, QString::fromUtf8(c.campo), c.x + 20, c.y, c.largura - 20);
    }
    const struct {
        const char* titulo;
        const char* campo;
        double largura;
        const char* formato;
    } colunas[] = {{QT_TR_NOOP("Espécie"), "ESPECIE", 24, nullptr},          {QT_TR_NOOP("Classificação"), "CLASSIFICACAO", 26, nullptr},
                   {QT_TR_NOOP("Faixa"), "FAIXA_PESO", 26, nullptr},            {QT_TR_NOOP("Tipificação"), "TIPIFICACAO", 22, nullptr},
                   {QT_TR_NOOP("Qtde"), "QUANTIDADE", 12, "#,##0.0"},          {QT_TR_NOOP("Peso Líquido"), "PESO_LIQUIDO", 22, "#,##0.00"},
                   {QT_TR_NOOP("Valor Unit."), "VALOR_UNITARIO", 20, "#,##0.0000"}, {QT_TR_NOOP("Total"), "TOTAL", 26, "#,##0.00"}};
    report::Band* titulos = r.addBand(report::BandType::ColumnHeader, 5);
    report::Band* detalhe = r.addBand(report::BandType::Detail, 4.5);
    double x = 0;
    // Headings and values are placed from the same running x, so a column can be added or resized
    // in the table alone. Each column starts one unit after the previous one ends: 0, 25, 52, 79
    // and so on, the last ending at 185. A column with a format is numeric and gets its heading
    // aligned to the right.
    for (const auto& c : colunas) {
        auto* t = rotulo(titulos, tr(c.titulo), x, 0, c.largura, true);
        if (c.formato) t->alignment = Qt::AlignRight | Qt::AlignVCenter;
        campo(detalhe, a, QString::fromUtf8(c.campo), x, 0, c.largura, c.formato ? QString::fromUtf8(c.formato) : QString());
        x += c.largura + 1;
    }
    report::Band* resumo = r.addBand(report::BandType::Summary, 52);
    resumo->beforePrint = [this] { ppSummaryBand1BeforePrint(); };
    int linha = 0;
    // Adds one closing line below the previous one and returns its caption and its value, for the
    // lines that change at print time. The lines are 5 apart starting at 2, so the seven calls
    // occupy 2 to 32 and the counter then tells where the weighings can begin.
    auto valor = [&](const QString& texto, const char* nome) {
        auto* l = rotulo(resumo, texto, 100, 2 + linha * 5, 50, true);
        auto* v = campo(resumo, a, QString::fromUtf8(nome), 152, 2 + linha * 5, 38, kMoeda);
        ++linha;
        return std::make_pair(l, v);
    };
    // These fields are order totals that the SQL repeats on every line of the result, so the
    // summary can read them from whatever row the dataset stands on.
    valor(tr("Total"), "VALOR_TOTAL");
    lblDespesas = valor(tr("Despesas"), "DESPESAS").first;
    valor(tr("Adiantamento"), "ADIANTAMENTO");
    // Both elements are kept because the caption and the amount are hidden together when the
    // company does not print this deduction. The amount shown includes DESCONTO_TFSA.
    std::tie(lblFunruralA, txtFunruralA) = valor(tr("Funrural"), "VALOR_FUNRURAL");
    lblFundepecA = valor(tr("Fundepec"), "VALOR_FUNDEPEC").first;
    valor(tr("Fundeinfra"), "FUNDEINFRA");
    // The SQL nets this amount. With a total of 10,000, expenses 200, advance 1,000, Funrural 150,
    // Fundesa 50 and Fundeinfra 30 it gives 8,570; Fundepec is not deducted when there is Fundesa.
    // Funrural is deducted only if IMPRIME_INSS is 1, the same condition that makes its line
    // visible.
    auto total = valor(tr("Total Líquido"), "VALOR_TOTAL_GERAL");
    lblTotalGeral = total.first;
    total.second->font.setBold(true);
    rotulo(resumo, tr("Vencimentos:"), 0, 2, 30, true);
    campo(resumo, &Q_AcertoFormaPagamento, QStringLiteral("VENCIMENTOS"), 30, 2, 60);
    // Placed below the last closing line: after seven lines the position is 2 + 35 + 2 = 39,
    // within the band's height of 52. More lines or a taller block require a higher band.
    pesagensFeto(resumo, &Q_PesagemFeto, 2 + linha * 5 + 2);
    report::Band* rodape = r.addBand(report::BandType::PageFooter, 6);
    rodape->add<report::SystemText>(QStringLiteral("Usuario"), report::SystemValue::UserName, tr("Usuário: "))->geometry =
        QRectF(0, 0, 80, 5);
    rodape->add<report::SystemText>(QStringLiteral("Pagina"), report::SystemValue::PageOfPages)->geometry = QRectF(150, 0, 40, 5);
}

// Runs at the start of each print of layout A and sets again what may differ from the previous
// one: the user, the currency of the net total and its caption. The logo is loaded only while the
// image is still empty.
void TF_OrdemCompraDetalheRelAdiantamento::ppRelatorioABeforePrint() {
    ppRelatorioA.userName = UsuarioBanco();
    if (auto* logo = dynamic_cast<report::Image*>(ppRelatorioA.band(report::BandType::Title)->elements().front().get());
        logo && logo->picture.isNull())
        logo->picture = LogotipoEmpresa();
    // The statement's currency.
    const QString moeda = Q_RelatorioA.isEmpty() ? QString() : Q_RelatorioA.fieldByName(QStringLiteral("DESCRICAO_MOEDA")).asString();
    // The net total is the one amount printed in the order's currency format: a prefix for DOLAR,
    // a prefix and no decimals for GUARANI, and no prefix for any other currency or an empty
    // report.
    QString formato = QStringLiteral(",#0.00##");
    if (moeda == QLatin1String("DOLAR")) formato = QStringLiteral("\"USD \",#0.00##");
    else if (moeda == QLatin1String("GUARANI")) formato = QStringLiteral("\"GS \",#0");
    // The field is looked up by name in the summary band, so renaming VALOR_TOTAL_GERAL in the SQL
    // or in MontaRelatorioA without changing it here would silently leave the default format.
    for (const auto& e : ppRelatorioA.band(report::BandType::Summary)->elements())
        if (auto* t = dynamic_cast<report::DBText*>(e.get()); t && t->fieldName == QLatin1String("VALOR_TOTAL_GERAL"))
            t->displayFormat = formato;
    // The currency name is added to the caption only when the session's country code is set and is
    // not 55. The caption is written in both cases, which keeps a suffix from an earlier print
    // from staying on it.
    const QString pais = ConfiguracaoDaSessao(QStringLiteral("codigo_pais_empresa")).toString().trimmed();
    lblTotalGeral->setText(pais.isEmpty() || pais == QLatin1String("55") ? tr("Total Líquido")
                                                                          : tr("Total Líquido") + u' ' + moeda);
}

// Adjusts the closing lines to the company's parameters before they are printed. It relies on
// PreparaRelatorio having opened Q_Parametros and on the label members filled by MontaRelatorioA.
void TF_OrdemCompraDetalheRelAdiantamento::ppSummaryBand1BeforePrint() {
    if (!Q_RelatorioA.isEmpty()) AbrePesagemFeto(Q_RelatorioA.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    auto parametro = [this](const char* nome) { return Q_Parametros.fieldByName(QString::fromUtf8(nome)); };
    lblDespesas->setText(parametro("DIGITA_FUNRURAL_ORDEM_COMPRA").asInteger() == 1 ? tr("Descontos") : tr("Despesas"));
    // Hiding the Funrural line matches the SQL, which leaves it out of the net total under the
    // same parameter. Changing one without the other would print lines that do not add up to the
    // total.
    const bool inss = parametro("IMPRIME_INSS").asInteger() == 1;
    lblFunruralA->visible = txtFunruralA->visible = inss;
    if (!parametro("DESCRICAO_FUNRURAL").asString().isEmpty()) lblFunruralA->setText(parametro("DESCRICAO_FUNRURAL").asString());
    // VALOR_FUNDEPEC carries the Fundesa amount whenever that is above zero, and Fundepec
    // otherwise, so the caption has to be chosen by the same test. Without Fundesa, the company's
    // own description is preferred to the standard word.
    const bool fundesa = !Q_RelatorioA.isEmpty() && Q_RelatorioA.fieldByName(QStringLiteral("FUNDESA")).asDecimal().sign() > 0;
    lblFundepecA->setText(fundesa ? tr("Fundesa")
                                  : (parametro("DESCRICAO_CAMPO_FUNDEPEC").asString().isEmpty()
                                         ? tr("Fundepec")
                                         : parametro("DESCRICAO_CAMPO_FUNDEPEC").asString()));
}

// Lays out the design that layouts B and C share. They differ in the lots bound in
// PreparaRelatorio, not in the bands. The main block is a group per LOTE, with its own headings,
// deductions and net value.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioB() {
    report::Report& r = ppRelatorioB;
    db::Dataset* b = &Q_RelatorioB;
    r.dataset = b;
    r.title = tr("Relatório de Acerto");
    r.margins = QMarginsF(8, 8, 8, 8);
    r.beforePrint = [this] {
        ppRelatorioB.userName = UsuarioBanco();
        // As in layout A, the logo is reached as the first element of the title band, so nothing
        // may be added to that band before it.
        auto* logo = dynamic_cast<report::Image*>(ppRelatorioB.band(report::BandType::Title)->elements().front().get());
        if (logo && logo->picture.isNull()) logo->picture = LogotipoEmpresa();
    };
    report::Band* titulo = r.addBand(report::BandType::Title, 26);
    auto* logo = titulo->add<report::Image>(QStringLiteral("ppImage2"));
    logo->geometry = QRectF(0, 0, 30, 14);
    rotulo(titulo, tr("Relatório de Acerto"), 60, 0, 80, true)->font.setPointSize(12);
    rotulo(titulo, tr("Pecuarista:"), 0, 15, 20, true);
    campo(titulo, b, QStringLiteral("PECUARISTA"), 20, 15, 80);
    rotulo(titulo, tr("Propriedade:"), 100, 15, 20, true);
    campo(titulo, b, QStringLiteral("PROPRIEDADE"), 120, 15, 70);
    rotulo(titulo, tr("Cidade:"), 0, 20, 20, true);
    campo(titulo, b, QStringLiteral("CIDADE"), 20, 20, 60);
    campo(titulo, b, QStringLiteral("ESTADO"), 80, 20, 30);

    // The query sorts by lot sequence and lot id, which keeps the lines of a lot together as the
    // grouping needs. With a single receipt all lines have the same LOTE text, and the statement
    // comes out as one group.
    report::Group& lote = r.addGroup(QStringLiteral("LOTE"), 10, 40);
    rotulo(lote.header, tr("Lote:"), 0, 0, 12, true);
    campo(lote.header, b, QStringLiteral("LOTE"), 12, 0, 80)->font.setBold(true);
    const struct {
        const char* titulo;
        const char* campo;
        double largura;
        const char* formato;
    } colunas[] = {{QT_TR_NOOP("Espécie"), "ESPECIE", 24, nullptr},       {QT_TR_NOOP("Classificação"), "CLASSIFICACAO", 28, nullptr},
                   {QT_TR_NOOP("Tipificação"), "TIPIFICACAO", 22, nullptr}, {QT_TR_NOOP("Qtde"), "QUANTIDADE", 12, "#,##0.0"},
                   {QT_TR_NOOP("Peso Líquido"), "PESO_LIQUIDO", 22, "#,##0.00"}, {QT_TR_NOOP("Arrobas"), "ARROBA", 18, "#,##0.00"},
                   {QT_TR_NOOP("@/Cab"), "ARROBA_MEDIA", 12, "#,##0.00"},  {QT_TR_NOOP("Valor Unit."), "VALOR_UNITARIO", 20, "#,##0.0000"},
                   {QT_TR_NOOP("Valor"), "VALOR_TOTAL", 26, "#,##0.00"}};
    report::Band* detalhe = r.addBand(report::BandType::Detail, 4.5);
    double x = 0;
    for (const auto& c : colunas) {
        // The column headings sit in the group header, under the lot's caption, so they are
        // printed again for each lot.
        auto* t = rotulo(lote.header, tr(c.titulo), x, 5, c.largura, true);
        if (c.formato) t->alignment = Qt::AlignRight | Qt::AlignVCenter;
        campo(detalhe, b, QString::fromUtf8(c.campo), x, 0, c.largura, c.formato ? QString::fromUtf8(c.formato) : QString());
        x += c.largura + 1;
    }
    lote.footer->beforePrint = [this] { ppGroupFooterBand1BeforePrint(); };
    int linha = 0;
    // Adds one deduction line to the footer and returns its caption. Only the Fundepec caption is
    // kept, since it is the one that changes between lots; five lines put the weighings at 1 + 25
    // + 1 = 27.
    auto valor = [&](const QString& texto, const char* nome) {
        auto* l = rotulo(lote.footer, texto, 100, 1 + linha * 5, 50, true);
        campo(lote.footer, b, QString::fromUtf8(nome), 152, 1 + linha * 5, 38, kMoeda);
        ++linha;
        return l;
    };
    valor(tr("Funrural"), "FUNRURAL");
    lblFundepecB = valor(tr("Fundepec"), "VALOR_FUNDEPEC");
    valor(tr("Fundeinfra"), "VALOR_FUNDEINFRA");
    valor(tr("Adiantamento"), "ADIANTAMENTO");
    // Value of the group less Funrural, Fundesa or else Fundepec, the advance and Fundeinfra.
    // Unlike in layout A, Funrural is deducted here whether or not the company has IMPRIME_INSS
    // set.
    valor(tr("Valor Líquido"), "VALOR_LIQUIDO");
    pesagensFeto(lote.footer, &Q_PesagemFeto, 1 + linha * 5 + 1);

    report::Band* resumo = r.addBand(report::BandType::Summary, 12);
    rotulo(resumo, tr("Total Bruto"), 100, 2, 50, true);
    // Gross total and average cover all reported lines, not the last group. The average is
    // weighted by arrobas: 20 at 150.00 and 10 at 160.00 make 4,600 / 30 = 153.3333, not 155.
    campo(resumo, b, QStringLiteral("VALOR_TOTAL_BRUTO"), 152, 2, 38, kMoeda);
    rotulo(resumo, tr("Média @"), 0, 2, 20, true);
    campo(resumo, b, QStringLiteral("MEDIA_VALOR_UNITARIO"), 20, 2, 30, QStringLiteral("#,##0.0000"));
    report::Band* rodape = r.addBand(report::BandType::PageFooter, 6);
    rodape->add<report::SystemText>(QStringLiteral("Usuario"), report::SystemValue::UserName, tr("Usuário: "))->geometry =
        QRectF(0, 0, 80, 5);
}

// Runs before each group footer, so both the weighings and the caption follow the lot just listed.
// As in layout A, the caption has to use the same Fundesa test by which the SQL fills
// VALOR_FUNDEPEC.
void TF_OrdemCompraDetalheRelAdiantamento::ppGroupFooterBand1BeforePrint() {
    AbrePesagemFeto(Q_RelatorioB.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    const bool fundesa = Q_RelatorioB.fieldByName(QStringLiteral("VALOR_FUNDESA")).asDecimal().sign() > 0;
    const QString fundepec = Q_Parametros.fieldByName(QStringLiteral("DESCRICAO_CAMPO_FUNDEPEC")).asString();
    lblFundepecB->setText(fundesa ? tr("Fundesa") : (fundepec.isEmpty() ? tr("Fundepec") : fundepec));
}

// ---- e-mail ------------------------------------------------------------------------------

void TF_OrdemCompraDetalheRelAdiantamento::B_EnviaClick() {
    LeValoresDaJanela();
    EnviarEmail();
}

// The notification, its statement and romaneios are queued in one transaction: a failure
// queues nothing. The files are written in a private folder removed afterwards.
void TF_OrdemCompraDetalheRelAdiantamento::EnviarEmail() {
    // Any answer other than Yes ends here, before a query is opened or a file written.
    if (Dialogs::currentBackend()->message(Dialogs::Kind::Warning, tr("Atenção"),
                                           tr("Deseja enviar o acerto para o email do Pecuarista?"),
                                           Dialogs::YesNo) != Dialogs::Button::Yes)
        return;
    Q_ParametrosEmail.close();
    Q_ParametrosEmail.open();
    PreparaRelatorio(vIMPRIME_GRAXARIA, vIMPRIME_RECIBO_UNICO, vINFORMA_ADTO, vFILTRA_LOTE_ABATE, vVALOR_ADIANTAMENTO,
                     vORDEM_COMPRA);
    // Taken before the transaction and the temporary folder, so an unsupported layout stops the
    // sending with nothing started.
    report::Report& relatorio = RelatorioDoLayout();
    // The query behind the chosen design also supplies the addresses and the names for the
    // message. These header columns are the same on every row, so the first row is enough, and an
    // empty result gives empty texts.
    db::Query& dados = Layout() == QLatin1String("A") ? Q_RelatorioA : Q_RelatorioB;
    dados.first();
    auto valor = [&dados](const char* nome) { return dados.isEmpty() ? QString() : dados.fieldByName(QString::fromUtf8(nome)).asString(); };
    const QString dataAbate = dados.isEmpty() ? QString()
                                              : dados.fieldByName(QStringLiteral("DATA_INICIO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    // Replaces the tags one after another in the configured subject and message. A value that is
    // missing leaves an empty text in place of its tag, so no tag reaches the producer.
    auto substitui = [&](QString texto) {
        texto = SubstituiTexto(texto, QStringLiteral("<NOME_PECUARISTA>"), valor("PECUARISTA"));
        texto = SubstituiTexto(texto, QStringLiteral("<DATA_ABATE>"), dataAbate);
        texto = SubstituiTexto(texto, QStringLiteral("<NOME_FANTASIA_EMPRESA>"), valor("NOME_FANTASIA_EMPRESA"));
        texto = SubstituiTexto(texto, QStringLiteral("<CIDADE_EMPRESA>"), valor("CIDADE_EMPRESA"));
        return SubstituiTexto(texto, QStringLiteral("<UF_EMPRESA>"), valor("UF_EMPRESA"));
    };
    QString assunto = substitui(Q_ParametrosEmail.fieldByName(QStringLiteral("ASSUNTO")).asString());
    const QString mensagem = substitui(Q_ParametrosEmail.fieldByName(QStringLiteral("MENSAGEM")).asString());

    // The sender is the default of the notification process or, when that is blank, the buyer's
    // address of the order's company. With neither, nothing is queued.
    QString remetente = Q_ParametrosEmail.fieldByName(QStringLiteral("EMAIL_REMETENTE")).asString().trimmed();
    if (remetente.isEmpty()) remetente = valor("E_MAIL_COMPRADOR").trimmed();
    if (remetente.isEmpty()) {
        Dialogs::error(tr("É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet ->  "
                          "E-Mail Setor Compras)"));
        throw Abort();
    }
    // This can be several addresses separated by semicolons: the producer's main one, if filled
    // in, followed by those registered with type 'PE'. It is empty only when there is none of
    // either kind.
    const QString destinatario = valor("E_MAIL_PECUARISTA").trimmed();
    if (destinatario.isEmpty()) {
        Dialogs::error(tr("Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado") +
                       QStringLiteral("\r\n") + tr("nos Dados Gerais da Entidade ou então e-mail do tipo ") +
                       QStringLiteral("\"Pessoal\"") + tr(" na relação de e-mails") + QStringLiteral("\r\n") + tr("cadastrados."));
        throw Abort();
    }
    if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");

    // Declared outside the try block so that the folder lasts until all attachments are read; its
    // destructor removes it with whatever is left in it, also when an exception ends the method.
    QTemporaryDir pasta;
    db::Database& banco = Data_Base();
    try {
        // Thrown inside the try so that it is reported like the other failures. The transaction
        // has not started at this point, which is why the handlers ask inTransaction before
        // rolling back.
        if (!pasta.isValid()) throw std::runtime_error(tr("Não foi possível criar a pasta temporária.").toStdString());
        banco.startTransaction();
        // The id is drawn first because the notification row and each attachment need the same
        // one.
        const double id = ProximoSequencial(QStringLiteral("ZORVE.SQ_NOTIFICACAO"));
        db::Query notificacao(banco, linhas(kNotificacao));
        notificacao.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
        notificacao.paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))
            .setValue(Q_ParametrosEmail.isEmpty() ? QVariant() : Q_ParametrosEmail.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).value());
        notificacao.paramByName(QStringLiteral("REMETENTE")).setAsString(remetente);
        notificacao.paramByName(QStringLiteral("DESTINATARIO")).setAsString(destinatario);
        notificacao.paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
        notificacao.paramByName(QStringLiteral("MENSAGEM")).setAsString(mensagem);
        notificacao.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(vORDEM_COMPRA);
        notificacao.execSql();
        // Loads one file whole into the attachment row, under its bare name without the folder,
        // and then deletes it. The file is closed before the removal because Windows does not
        // delete a file that is still open. An unreadable file throws, and the whole notification
        // is undone.
        auto anexa = [&](const QString& caminho) {
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::ReadOnly))
                throw std::runtime_error(tr("Não foi possível ler o arquivo %1.").arg(QFileInfo(caminho).fileName()).toStdString());
            db::Query anexo(banco, linhas(kAnexo));
            anexo.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
            anexo.paramByName(QStringLiteral("ANEXO")).setAsBlob(arquivo.readAll());
            anexo.paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(caminho).fileName());
            anexo.execSql();
            arquivo.close();
            QFile::remove(caminho);
        };
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("ACERTO_OC") + numero(vORDEM_COMPRA) + QStringLiteral(".PDF"));
        // The design is switched to a PDF file without a dialog for this one print, then set back
        // to the printer. The path has to be the one passed to anexa afterwards; order 1234 gives
        // ACERTO_OC1234.PDF.
        relatorio.device = report::Report::Device::PdfFile;
        relatorio.outputFileName = pdf;
        relatorio.showPrintDialog = false;
        relatorio.print();
        relatorio.device = report::Report::Device::Printer;
        relatorio.showPrintDialog = true;
        anexa(pdf);
        if (chkRomaneioDoAbate->isChecked()) {
            // Cleared so that the tests below see only what GeraRomaneioEmail produces in this
            // sending.
            nomeArquivoRomaneio.clear();
            nomeArquivoRomaneioLotes.clear();
            GeraRomaneioEmail(pasta.path());
            if (!nomeArquivoRomaneio.isEmpty()) {
                anexa(nomeArquivoRomaneio);
            } else if (!nomeArquivoRomaneioLotes.isEmpty()) {
                // nomeArquivoRomaneioLotes holds only the last file's name, so it serves here as a
                // sign that files were written, and each name is rebuilt from the lot id. The
                // pattern must be identical to the one in GeraRomaneioEmail, as in
                // ROMANEIO_DE_ABATE_ACERTO_OC1234LOTE_56.txt; a difference makes anexa fail and
                // cancels the sending. QLotes is still open from that method and is just rewound.
                for (QLotes.first(); !QLotes.eof(); QLotes.next())
                    anexa(QDir(pasta.path()).filePath(QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + numero(vORDEM_COMPRA) +
                                                      QStringLiteral("LOTE_") +
                                                      numero(QLotes.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asFloat()) +
                                                      QStringLiteral(".txt")));
            }
        }
        banco.commit();
    } catch (const Abort&) {
        // An Abort has already told the user why, so it is passed on without a second message,
        // after the rows inserted so far are undone.
        if (banco.inTransaction()) banco.rollback();
        throw;
    } catch (const std::exception& e) {
        // The rollback comes before the message, so the transaction and its locks are not held
        // while the dialog waits for the user. The error then continues as an Abort, which the
        // caller treats as already reported.
        if (banco.inTransaction()) banco.rollback();
        Dialogs::error(tr("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(e.what()));
        throw Abort();
    }
}

// The romaneio of each reported lot as a text file of the configured layout; layout H is
// not written for e-mail (the romaneio by half-carcass is printed from the detail window).
void TF_OrdemCompraDetalheRelAdiantamento::GeraRomaneioEmail(const QString& pasta) {
    // The setting is compared in capitals, so its case does not matter. Refusing the layout here
    // throws Abort inside EnviarEmail's transaction, so the statement is not queued on its own
    // without the romaneio that was asked for.
    const QString layout = ConfiguracaoDaSessao(QStringLiteral("layout_romaneio_ordem_compra")).toString().toUpper();
    if (layout == QLatin1String("LAYOUT_H")) {
        Dialogs::warning(tr("O romaneio do layout \"%1\" não é enviado por e-mail.").arg(layout), tr("Atenção"));
        throw Abort();
    }
    // Reopened for each sending, because the list under key 1 may have changed since the last one.
    // With an empty list the loop does not run, the file name stays empty and EnviarEmail attaches
    // no romaneio.
    QLotes.close();
    QLotes.open();
    const qint64 empresa = EmpresaAtual().toLongLong();
    C_RomaneioAbate romaneio(Data_Base(), RDprint1, this);
    for (QLotes.first(); !QLotes.eof(); QLotes.next()) {
        // The id is taken through the decimal value to a 64-bit integer, with no detour through a
        // double.
        const qint64 lote = QLotes.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asDecimal().toInt64();
        // Each pass overwrites the member, leaving the last name in it. The lot id in the name
        // keeps the files of one order apart within the folder.
        nomeArquivoRomaneioLotes = QDir(pasta).filePath(QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC") + numero(vORDEM_COMPRA) +
                                                        QStringLiteral("LOTE_") + QString::number(lote) + QStringLiteral(".txt"));
        romaneio.ImprimeRomaneioLoteEmail(layout, nomeArquivoRomaneioLotes, empresa, lote);
    }
}
