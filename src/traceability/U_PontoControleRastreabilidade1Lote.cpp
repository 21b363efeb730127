// The control point's slaughter lot: chosen by hand (F3) or by the schedule, reloaded after
// each animal, and the slaughter sequence number of the next animal.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "platform/db/Database.h"
#include "platform/widgets/Guard.h"
#include "traceability/U_PontoControlePesquisaLote.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace PontoControle;

namespace PontoControle {

// The lot that owns the next sequence number of the day. A lot's range follows those of the
// lots before it in the schedule; lots of the same schedule sequence are taken in lot
// number and id order, in the running total and in the result, so the same lot comes first
// every time. The day's highest number is the company's, or (0) the plant's over every
// company: two plain maxima, so that one plan, kept for the session, fits both.
const char* const kSqlEscala = R"SQL(SELECT /*PRG #8445*/ V.*,
       (SELECT COUNT(RA.SEQUENCIA_ABATE) FROM ZORVE_PEC.REGISTRO_ABATE RA
         WHERE RA.DATA_ABATE = :DATA_ABATE AND RA.ID_LOTE_ABATE = V.ID_LOTE_ABATE) QUANTIDADE_CABECAS_ABATIDAS
  FROM (SELECT V.*, (V.MAXIMA_SEQ_LOTE - V.QUANTIDADE_CABECAS + 1) MINIMA_SEQ,
               (CASE WHEN V.SEQUENCIA_LIDA BETWEEN (V.MAXIMA_SEQ_LOTE - V.QUANTIDADE_CABECAS + 1) AND V.MAXIMA_SEQ_LOTE
                     THEN 1 ELSE 0 END) ACHOU
          FROM (SELECT V.ID_LOTE_ABATE, V.SEQUENCIA_LOTE, V.NUMERO_LOTE, V.QUANTIDADE_CABECAS, V.ID_ORDEM_COMPRA_GADO,
                       V.SIGLA_DESTINO SIGLA_DESTINO, NVL(D.SIGLA, V.SIGLA_DESTINO) SIGLA_DESTINO_REBAIXADA,
                       V.DESTINO_UTILIZA_CRONOLOGIA DESTINO_UTILIZA_CRONOLOGIA,
                       V.FORMA_CLASSIFICACAO_CRONOLOGIA FORMA_CLASSIFICACAO_CRONOLOGIA,
                       V.EXIGENCIA_CRONOLOGIA EXIGENCIA_CRONOLOGIA, V.MES_MININO_CRONOLOGIA MES_MININO_CRONOLOGIA,
                       V.MES_MAXIMO_CRONOLOGIA MES_MAXIMO_CRONOLOGIA, V.MOTIVO_DESCLASS_CRONOLOGIA MOTIVO_DESCLASS_CRONOLOGIA,
                       SUM(V.QUANTIDADE_CABECAS) OVER (ORDER BY V.SEQUENCIA_LOTE, V.NUMERO_LOTE, V.ID_LOTE_ABATE
                                                       ROWS UNBOUNDED PRECEDING) MAXIMA_SEQ_LOTE,
                       (SELECT NVL(MAX(M.SEQUENCIA_ABATE), 0) + 1
                          FROM (SELECT MAX(R.SEQUENCIA_ABATE) SEQUENCIA_ABATE FROM ZORVE_PEC.REGISTRO_ABATE R
                                 WHERE R.DATA_ABATE = :DATA_ABATE AND R.CODIGO_EMPRESA = :EMPRESA_SEQUENCIA
                                UNION ALL
                                SELECT MAX(R.SEQUENCIA_ABATE) FROM ZORVE_PEC.REGISTRO_ABATE R
                                 WHERE :EMPRESA_SEQUENCIA = 0 AND R.DATA_ABATE = :DATA_ABATE
                                   AND R.CODIGO_EMPRESA IS NOT NULL) M) SEQUENCIA_LIDA,
                       V.QTDE_MACHO, V.QTDE_FEMEA, V.IMPRIMIR_ETIQUETA_COURO
                  FROM (SELECT DISTINCT L.ID_LOTE_ABATE, L.SEQUENCIA SEQUENCIA_LOTE, L.NUMERO_LOTE,
                               SUM(C.QUANTIDADE) OVER (PARTITION BY L.ID_LOTE_ABATE) QUANTIDADE_CABECAS,
                               L.ID_ORDEM_COMPRA_GADO, DL.SIGLA SIGLA_DESTINO, DL.UTILIZA_CRONOLOGIA DESTINO_UTILIZA_CRONOLOGIA,
                               DL.FORMA_CLASSIFICACAO_CRONOLOGIA, DL.EXIGENCIA_CRONOLOGIA, DL.MES_MININO_CRONOLOGIA,
                               DL.MES_MAXIMO_CRONOLOGIA, DL.MOTIVO_DESCLASS_CRONOLOGIA,
                               (ZORVE_PEC.PKG_HISTORICO_ANOMALIA_DIA_RETORNA_PROXIMA_PROCEDENCIA(0, 0, L.ID_LOTE_ABATE))
                                 ID_DESTINO_ABATE_REBAIXADO,
                               SUM(CASE WHEN E.SEXO = 'M' THEN C.QUANTIDADE ELSE 0 END) OVER (PARTITION BY L.ID_LOTE_ABATE) QTDE_MACHO,
                               SUM(CASE WHEN E.SEXO = 'F' THEN C.QUANTIDADE ELSE 0 END) OVER (PARTITION BY L.ID_LOTE_ABATE) QTDE_FEMEA,
                               CASE WHEN NVL(P.IMPRIMIR_ETIQUETA_COURO_P1, 0) = 0 THEN 0
                                    ELSE NVL(O.IMPRIMIR_ETIQUETA_COURO, 0) END IMPRIMIR_ETIQUETA_COURO
                          FROM ZORVE_PEC.RECEBIMENTO_GADO R
                          JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO I ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                          JOIN ZORVE_PEC.LOTE_ABATE_CURRAL C ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                          JOIN ZORVE_PEC.LOTE_ABATE L ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                          JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                          JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
                          JOIN ZORVE_PEC.ESPECIE_GADO E ON I.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
                          LEFT JOIN ZORVE_PEC.DESTINO_ABATE DL ON L.ID_DESTINO_ABATE = DL.ID_DESTINO_ABATE
                         WHERE O.CODIGO_EMPRESA = :EMPRESA
                           AND L.DATA = :DATA_ABATE) V
                  LEFT JOIN ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = V.ID_DESTINO_ABATE_REBAIXADO) V) V
 WHERE V.ACHOU = 1
 ORDER BY V.SEQUENCIA_LOTE, V.NUMERO_LOTE, V.ID_LOTE_ABATE)SQL";

}  // namespace PontoControle

namespace {

// Window sums are computed after the WHERE, so the partition by L.SEQUENCIA sees the rows of the
// requested lot alone. There is no DISTINCT: the result has a row per LOTE_ABATE_CURRAL row, with
// the lot's totals repeated on each. A lot held as 30 + 20 head gives two rows that both say 50,
// so the caller reads the first row and must not add them up. D_REBAIXA gives no row when the
// function finds no destination, and the NVL then falls back to the lot's own acronym.
const char* const kSqlLote = R"SQL(SELECT /*PRG #8445*/ L.ID_LOTE_ABATE, L.SEQUENCIA SEQUENCIA_LOTE, L.NUMERO_LOTE, L.ID_ORDEM_COMPRA_GADO,
       DL.SIGLA SIGLA_DESTINO, NVL(D_REBAIXA.SIGLA, DL.SIGLA) SIGLA_DESTINO_REBAIXADA,
       DL.UTILIZA_CRONOLOGIA DESTINO_UTILIZA_CRONOLOGIA, DL.FORMA_CLASSIFICACAO_CRONOLOGIA FORMA_CLASSIFICACAO_CRONOLOGIA,
       DL.EXIGENCIA_CRONOLOGIA EXIGENCIA_CRONOLOGIA, DL.MES_MININO_CRONOLOGIA MES_MININO_CRONOLOGIA,
       DL.MES_MAXIMO_CRONOLOGIA MES_MAXIMO_CRONOLOGIA, DL.MOTIVO_DESCLASS_CRONOLOGIA MOTIVO_DESCLASS_CRONOLOGIA,
       SUM(C.QUANTIDADE) OVER (PARTITION BY L.SEQUENCIA) QUANTIDADE_CABECAS,
       (SELECT COUNT(RA.SEQUENCIA_ABATE) FROM ZORVE_PEC.REGISTRO_ABATE RA
         WHERE RA.ID_LOTE_ABATE = L.ID_LOTE_ABATE) QUANTIDADE_CABECAS_ABATIDAS,
       SUM(CASE WHEN E.SEXO = 'M' THEN C.QUANTIDADE ELSE 0 END) OVER (PARTITION BY L.ID_LOTE_ABATE) QTDE_MACHO,
       SUM(CASE WHEN E.SEXO = 'F' THEN C.QUANTIDADE ELSE 0 END) OVER (PARTITION BY L.ID_LOTE_ABATE) QTDE_FEMEA,
       CASE WHEN NVL(P.IMPRIMIR_ETIQUETA_COURO_P1, 0) = 0 THEN 0 ELSE NVL(O.IMPRIMIR_ETIQUETA_COURO, 0) END
         IMPRIMIR_ETIQUETA_COURO
  FROM ZORVE_PEC.LOTE_ABATE_CURRAL C
  JOIN ZORVE_PEC.LOTE_ABATE L ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO IT ON IT.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN ZORVE_PEC.ESPECIE_GADO E ON IT.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
  LEFT JOIN ZORVE_PEC.DESTINO_ABATE DL ON L.ID_DESTINO_ABATE = DL.ID_DESTINO_ABATE
  LEFT JOIN (SELECT CAST(:ID_LOTE_ABATE AS NUMERIC) ID_LOTE_ABATE, D.SIGLA
               FROM ZORVE_PEC.DESTINO_ABATE D
              WHERE D.ID_DESTINO_ABATE = ZORVE_PEC.PKG_HISTORICO_ANOMALIA_DIA_RETORNA_PROXIMA_PROCEDENCIA(0, 0, :ID_LOTE_ABATE))
       D_REBAIXA ON D_REBAIXA.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL";

// Gives the highest number already recorded in the lot (0 for none) and the first number of its
// range in the schedule. With lots of 40 and 25 head, the running totals are 40 and 65, so the
// second lot starts at 65 - 25 + 1 = 41. The inner DISTINCT folds the repeated rows of a lot kept
// in several pens; without it the running total would count that lot's head more than once. The
// order of the running total must stay the same as in kSqlEscala, or the two would give a lot
// different ranges.
const char* const kSqlSequenciaLote = R"SQL(SELECT /*PRG #8445*/ SEQ_LIDA_LOTE, (MAXIMA_SEQ_LOTE - QUANTIDADE + 1) MINIMA_SEQ
  FROM (SELECT V.*,
               SUM(QUANTIDADE) OVER (ORDER BY V.SEQUENCIA, V.NUMERO_LOTE, V.ID_LOTE_ABATE ROWS UNBOUNDED PRECEDING) MAXIMA_SEQ_LOTE,
               (SELECT NVL(MAX(SEQUENCIA_ABATE), 0) FROM ZORVE_PEC.REGISTRO_ABATE R
                 WHERE R.ID_LOTE_ABATE = V.ID_LOTE_ABATE) SEQ_LIDA_LOTE
          FROM (SELECT DISTINCT L.SEQUENCIA, L.NUMERO_LOTE, L.ID_LOTE_ABATE, R.ID_ORDEM_COMPRA_GADO,
                       SUM(C.QUANTIDADE) OVER (PARTITION BY L.ID_LOTE_ABATE) QUANTIDADE
                  FROM ZORVE_PEC.RECEBIMENTO_GADO R
                  JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO I ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
                  JOIN ZORVE_PEC.LOTE_ABATE_CURRAL C ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
                  JOIN ZORVE_PEC.LOTE_ABATE L ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                 WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA
                   AND O.DATA_ABATE = :DATA) V) V
 WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL";

}  // namespace

namespace PontoControle {

// An aggregate without GROUP BY, so it gives exactly one row, with null sums when the lot has no
// transit document. DISTINCT GT.* is what keeps the bands right: the join repeats a GTA for each
// pen row of the lot that comes from the same receipt, and each repetition would otherwise be
// added again.
const char* const kSqlFaixasGta = R"SQL(SELECT SUM(FAIXA1_M) FAIXA1_M, SUM(FAIXA1_F) FAIXA1_F, SUM(FAIXA2_M) FAIXA2_M, SUM(FAIXA2_F) FAIXA2_F,
       SUM(FAIXA3_M) FAIXA3_M, SUM(FAIXA3_F) FAIXA3_F, SUM(FAIXA4_M) FAIXA4_M, SUM(FAIXA4_F) FAIXA4_F,
       SUM(FAIXA5_M) FAIXA5_M, SUM(FAIXA5_F) FAIXA5_F,
       SUM(FAIXA1_M + FAIXA2_M + FAIXA3_M + FAIXA4_M + FAIXA5_M) QTD_MACHO,
       SUM(FAIXA1_F + FAIXA2_F + FAIXA3_F + FAIXA4_F + FAIXA5_F) QTD_FEMEA, SUM(QUANTIDADE_DIA) QUANTIDADE_DIA
  FROM (SELECT DISTINCT GT.*,
               NVL((SELECT COUNT(1)
                      FROM ZORVE_PEC.DIA DIA, ZORVE_PEC.GTA GTA, ZORVE_PEC.ITEM_RECEBIMENTO_GADO IT,
                           ZORVE_PEC.LOTE_ABATE_CURRAL LC
                     WHERE DIA.ID_GTA = GTA.ID_GTA AND GTA.ID_GTA = GT.ID_GTA AND LC.ID_LOTE_ABATE = :ID_LOTE_ABATE
                       AND GTA.ID_RECEBIMENTO_GADO = IT.ID_RECEBIMENTO_GADO
                       AND LC.ID_ITEM_RECEBIMENTO_GADO = IT.ID_ITEM_RECEBIMENTO_GADO), 0) QUANTIDADE_DIA
          FROM ZORVE_PEC.LOTE_ABATE LA
          JOIN ZORVE_PEC.LOTE_ABATE_CURRAL LC ON LA.ID_LOTE_ABATE = LC.ID_LOTE_ABATE
          JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO IR ON LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.RECEBIMENTO_GADO RG ON IR.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.GTA GT ON GT.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
         WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE) FAIXAS)SQL";

}  // namespace PontoControle

// Fields of the lot from a row of the lot dialog, the schedule or the lot query.
void TF_PontoControleRastreabilidade1::LoteEscolhido(db::Query& q) {
    // Fields are looked up by name on the query's current row, so the caller must position the
    // query first. kSqlEscala and kSqlLote both supply the column names used below; a column added
    // here has to be added to those queries and to the dialog's query as well.
    const auto campo = [&q](const char* nome) -> const db::Field& { return q.fieldByName(QLatin1String(nome)); };
    TRegistroAbate& r = RegistroAbate;
    r.idOrdemCompraGado = inteiroDe(campo("ID_ORDEM_COMPRA_GADO"));
    r.ImprimirEtiquetaCouro = static_cast<int>(campo("IMPRIMIR_ETIQUETA_COURO").asInteger());
    // The queries give 0 here when the company's IMPRIMIR_ETIQUETA_COURO_P1 is 0 or null, whatever
    // the purchase order says, so the notice needs both settings to be on.
    lblEtiquetaCouroAtiva->setVisible(r.ImprimirEtiquetaCouro == 1);
    r.idLoteAbate = inteiroDe(campo("ID_LOTE_ABATE"));
    r.numeroLoteAbate = inteiroDe(campo("NUMERO_LOTE"));
    r.quantidadeCbLote = inteiroDe(campo("QUANTIDADE_CABECAS"));
    r.quantidadeCbAbatidaLote = inteiroDe(campo("QUANTIDADE_CABECAS_ABATIDAS"));
    r.sequenciaLote = inteiroDe(campo("SEQUENCIA_LOTE"));
    // Both acronyms take the downgraded one, which the queries replace by the lot's own when there
    // is no downgrade. VerificaMotivosDestino looks up the motives by this acronym, so a
    // downgraded lot is judged by the motives of the destination it was downgraded to.
    r.destino.siglaDestinoAbate = textoDe(campo("SIGLA_DESTINO_REBAIXADA"));
    r.destino.siglaDestinoRebaixada = r.destino.siglaDestinoAbate;
    r.destino.exigenciaCronologia = valorDe(campo("EXIGENCIA_CRONOLOGIA"));
    // The column alias is spelled MES_MININO in the queries too; the name has to change in all of
    // them together or not at all.
    r.destino.mesMinimoCronologia = valorDe(campo("MES_MININO_CRONOLOGIA"));
    r.destino.mesMaximoCronologia = valorDe(campo("MES_MAXIMO_CRONOLOGIA"));
    r.destino.motivoDesclassCronologia = textoDe(campo("MOTIVO_DESCLASS_CRONOLOGIA"));
    r.qtdeFemeaRecebimento = campo("QTDE_FEMEA").asFloat();
    r.qtdeMachoRecebimento = campo("QTDE_MACHO").asFloat();
}

// Leaves the lot id null, which is how the other methods recognise that there is no lot. The
// selecionouLoteAbate flag is not touched here: SelecionaLoteEscala derives it from the id
// afterwards.
void TF_PontoControleRastreabilidade1::LimpaLote() {
    TRegistroAbate& r = RegistroAbate;
    for (QVariant* v : {&r.idOrdemCompraGado, &r.idLoteAbate, &r.numeroLoteAbate, &r.quantidadeCbLote, &r.quantidadeCbAbatidaLote,
                        &r.sequenciaLote, &r.qtdeMachoRecebimento, &r.qtdeFemeaRecebimento})
        *v = QVariant();
    r.destino = TDestino();
    r.ImprimirEtiquetaCouro = 0;
    lblEtiquetaCouroAtiva->setVisible(false);
}

// Picks the lot by hand in a modal dialog. Nothing here clears the lot when the dialog is
// cancelled, so the fields of the lot chosen before are not overwritten and the closing steps run
// on whatever id RegistroAbate holds.
void TF_PontoControleRastreabilidade1::SelecionaLote() {
    LimpaAnimal();
    LimpaRFID();
    auto* dialogo = new TF_PontoControlePesquisaLote(this);
    // The closing steps, shared by the normal path and the exception path. They also free the
    // dialog, so they must run exactly once, and the dialog's query cannot be read after them.
    const auto depois = [this, dialogo] {
        // Set before anything else because VerificaMotivosDestino, called further down, skips the
        // destination's motives while this flag is false.
        operacaoTela.selecionouLoteAbate = !RegistroAbate.idLoteAbate.isNull();
        // With reader type L the shortcut is run from here, before the bands and motives are
        // loaded. PassoLote leaves out its own numbering step for this reader type.
        if (igual(Parametros.tipo_leitor, "L")) {
            operacaoTela.atalhoAcionado = 113;
            ExecutaAtalho();
        }
        delete dialogo;
        CarregaFaixasGta();
        VerificaMotivosDestino();
        CarregaGeneros();
        AtualizaSequenciasGeradas();
    };
    try {
        dialogo->Q_PesquisaLote.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Parametros.defaultCompany.toDouble());
        dialogo->Q_PesquisaLote.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(DataAbate());
        dialogo->Q_PesquisaLote.open();
        // An accepted dialog over an empty list counts as no choice. The query is read without
        // first(), so the lot taken is the row the dialog left current.
        if (dialogo->exec() == QDialog::Accepted && !dialogo->Q_PesquisaLote.isEmpty()) {
            LoteEscolhido(dialogo->Q_PesquisaLote);
            // A row without an id is stored as 0, which is not null, so selecionouLoteAbate still
            // becomes true in the closing steps.
            if (RegistroAbate.idLoteAbate.isNull()) RegistroAbate.idLoteAbate = 0;
            CarregaSiglasRastreabilidade(RegistroAbate.idLoteAbate);
        }
    } catch (...) {
        // Runs before the rethrow so that the dialog is freed and the flag and the lists match the
        // lot held, even when opening the query failed.
        depois();
        throw;
    }
    // Called outside the try on purpose of order: an exception raised by the closing steps
    // themselves does not reach the catch above, which would run them again on a dialog already
    // deleted.
    depois();
}

// Takes the lot whose range holds the next number of the day. With lots of 40 and 25 head and 40
// as the highest number recorded, the next is 41 and the second lot (41 to 65) is chosen; after 65
// the next is 66, no range holds it, and the lot is cleared.
void TF_PontoControleRastreabilidade1::SelecionaLoteEscala() {
    LimpaAnimal();
    LimpaRFID();
    Consulta q(DBXConnection(), linhas(kSqlEscala));
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Parametros.defaultCompany.toDouble());
    q.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(DataAbate());
    // The schedule itself is restricted to this company by EMPRESA; this parameter decides only
    // whose highest number is continued. CalculaSequenciaAbate makes the same choice from
    // tipo_sequencia_abate in its day-wide branch, and the two must agree, or the number given
    // would not belong to the lot shown.
    q.paramByName(QStringLiteral("EMPRESA_SEQUENCIA"))
        .setAsFloat(igual(Parametros.tipo_sequencia_abate, "E") ? Parametros.defaultCompany.toDouble() : 0);
    q.open();
    if (!q.isEmpty()) {
        q.first();
        LoteEscolhido(q);
        CarregaSiglasRastreabilidade(RegistroAbate.idLoteAbate);
    } else {
        LimpaLote();
    }
    q.close();
    // Derived from the id so that both branches above are covered, a lot found and a lot cleared.
    // It has to precede VerificaMotivosDestino, which reads the flag.
    operacaoTela.selecionouLoteAbate = !RegistroAbate.idLoteAbate.isNull();
    if (!RegistroAbate.idLoteAbate.isNull()) {
        CarregaFaixasGta();
        CarregaGeneros();
        VerificaMotivosDestino();
    }
}

// Reads the lot already chosen again by its id, mainly for the count of animals slaughtered, which
// grows with each confirmed animal. When the query gives no row the fields held are kept as they
// are.
void TF_PontoControleRastreabilidade1::CarregaLote() {
    if (operacaoTela.selecionouLoteAbate) {
        Consulta q(DBXConnection(), linhas(kSqlLote));
        q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
        q.open();
        CarregaGeneros();
        if (!q.isEmpty()) {
            q.first();
            LoteEscolhido(q);
            AtualizaRotulosLote();
        }
    }
    // Outside the test, so it runs without a lot too: VerificaMotivosDestino then switches the
    // checks off and leaves GTA as the form of classification.
    CarregaFaixasGta();
    VerificaMotivosDestino();
}

// Goes by the destination recorded on the lot itself, ID_DESTINO_ABATE, and not by the downgraded
// one. A null id is sent as 0. AguardaBrinco compares the last animal's document with the values
// loaded here.
void TF_PontoControleRastreabilidade1::CarregaSiglasRastreabilidade(const QVariant& idLoteAbate) {
    Consulta q(DBXConnection(), linhas(R"SQL(SELECT V.SIGLA, V.IDENTIFICACAO_SIGLA
  FROM ZORVE_PEC.V_SIGLA_IDENT_RASTREABILIDADE V
  JOIN ZORVE_PEC.LOTE_ABATE LO ON V.ID_DESTINO_PROCEDENCIA = LO.ID_DESTINO_ABATE
 WHERE LO.ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL"));
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate.isNull() ? 0 : idLoteAbate.toDouble());
    q.open();
    // Every lot starts from the defaults, so a destination that names only some acronyms
    // never keeps another destination's others.
    SiglaRastreabilidade = TSiglaRastreabilidade();
    // Acronyms other than these three are ignored. The query has no ORDER BY, so an acronym that
    // appeared in two rows would keep the value of whichever row came last.
    for (q.first(); !q.eof(); q.next()) {
        const QString sigla = q.fieldByName(QStringLiteral("SIGLA")).asString();
        const QString identificacao = q.fieldByName(QStringLiteral("IDENTIFICACAO_SIGLA")).asString();
        if (sigla == QLatin1String("NR")) SiglaRastreabilidade.NR = identificacao;
        else if (sigla == QLatin1String("SB")) SiglaRastreabilidade.SB = identificacao;
        else if (sigla == QLatin1String("SB-EX")) SiglaRastreabilidade.SB_EX = identificacao;
    }
}

// Reads the single row of kSqlFaixasGta without testing isEmpty, since an aggregate query without
// GROUP BY gives a row even when nothing matches. With no lot the null id is sent as 0.
void TF_PontoControleRastreabilidade1::CarregaFaixasGta() {
    Consulta q(DBXConnection(), linhas(kSqlFaixasGta));
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.open();
    TGta& g = RegistroAbate.Gta;
    const auto n = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome)).asFloat(); };
    g.qtdMacho = static_cast<int>(q.fieldByName(QStringLiteral("QTD_MACHO")).asInteger());
    g.qtdFemea = static_cast<int>(q.fieldByName(QStringLiteral("QTD_FEMEA")).asInteger());
    g.faixa1_m = n("FAIXA1_M");
    g.faixa1_f = n("FAIXA1_F");
    g.faixa2_m = n("FAIXA2_M");
    g.faixa2_f = n("FAIXA2_F");
    g.faixa3_m = n("FAIXA3_M");
    g.faixa3_f = n("FAIXA3_F");
    g.faixa4_m = n("FAIXA4_M");
    g.faixa4_f = n("FAIXA4_F");
    g.faixa5_m = n("FAIXA5_M");
    g.faixa5_f = n("FAIXA5_F");
    g.qtdDIAGTA = n("QUANTIDADE_DIA");
}

// Fills the list of reception stamps of the lot, with the receipt id as the data of each item.
// Unless informar_veiculo_ponto1 is 1, the list is left untouched.
void TF_PontoControleRastreabilidade1::CarregaCarimbos(const QVariant& idLoteAbate) {
    if (!igual(Parametros.informar_veiculo_ponto1, 1)) return;
    Q_Carimbos.close();
    Q_Carimbos.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAbate.toDouble());
    Q_Carimbos.open();
    cbCarimbo->clear();
    for (Q_Carimbos.first(); !Q_Carimbos.eof(); Q_Carimbos.next())
        cbCarimbo->addItem(Q_Carimbos.fieldByName(QStringLiteral("CARIMBO_RECEPCAO")).asString(),
                           inteiroDe(Q_Carimbos.fieldByName(QStringLiteral("ID_RECEBIMENTO_GADO"))));
    // Qt selects the first item added to an empty combo box. Undoing that makes the operator
    // choose a stamp, instead of having the first receipt taken by default.
    cbCarimbo->setCurrentIndex(-1);
}

// Two ways to number. With a lot search configured and numbering per company (E), the number
// continues inside the lot's own range; otherwise it follows the highest number of the day. The
// first way depends on RegistroAbate.idLoteAbate, so the lot must be loaded or reloaded before
// this is called.
void TF_PontoControleRastreabilidade1::CalculaSequenciaAbate() {
    const QVariant busca = Parametros.buscaSequenciaRastreabilidade;
    bool inteiro = false;
    // The setting is read as text: an empty value, a text that is not an integer, and 0 all lead
    // to the day-wide numbering.
    const qlonglong valorBusca = busca.toString().trimmed().toLongLong(&inteiro);
    if (inteiro && valorBusca != 0 && igual(Parametros.tipo_sequencia_abate, "E")) {
        Consulta q(DBXConnection(), linhas(kSqlSequenciaLote));
        q.paramByName(QStringLiteral("DATA")).setAsDate(DataAbate());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Parametros.defaultCompany.toDouble());
        q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
        q.open();
        const qint64 lida = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("SEQ_LIDA_LOTE")).asInteger();
        const qint64 minima = q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("MINIMA_SEQ")).asInteger();
        // A lot whose range starts at 41 gets 41 while it has no animal recorded, and 48 once 47
        // is its highest number. The start of the range is used only for the lot's first animal.
        RegistroAbate.sequenciaAbate = lida != 0 ? lida + 1 : minima;
    } else {
        // A company of 0 compares CODIGO_EMPRESA with itself, which accepts every row where it is
        // not null, so the maximum then covers the whole plant.
        Consulta q(DBXConnection(), {QStringLiteral("SELECT /*PRG #8445*/ NVL(MAX(RA.SEQUENCIA_ABATE), 0) SEQUENCIAL_ABATE"),
                                      QStringLiteral("  FROM ZORVE_PEC.REGISTRO_ABATE RA WHERE DATA_ABATE = :DATA"),
                                      QStringLiteral("   AND CODIGO_EMPRESA = CASE WHEN :CODIGO_EMPRESA = 0 THEN CODIGO_EMPRESA ELSE :CODIGO_EMPRESA END")});
        q.paramByName(QStringLiteral("DATA")).setAsDate(DataAbate());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setAsFloat(igual(Parametros.tipo_sequencia_abate, "E") ? Parametros.defaultCompany.toDouble() : 0);
        q.open();
        // NVL turns a day without records into 0, so the first animal gets 1; a highest number of
        // 47 gives 48.
        RegistroAbate.sequenciaAbate = q.isEmpty() ? 1 : q.fieldByName(QStringLiteral("SEQUENCIAL_ABATE")).asInteger() + 1;
    }
    // For this code the ear tag number is the sequence number itself, so it has to be renewed
    // whenever the sequence is calculated.
    if (codigoPaisEmpresa_ == QLatin1String("5860"))
        RegistroAbate.numeroBrinco = RegistroAbate.sequenciaAbate.toString();
    lblSeqAbate->setText(RegistroAbate.sequenciaAbate.toString());
}

// Shows the animals slaughtered and the lot's total as "12 - 40". Null values become empty text,
// so after LimpaLote the quantity reads just " - ". It reads RegistroAbate alone, so it must
// follow any change of lot.
void TF_PontoControleRastreabilidade1::AtualizaRotulosLote() {
    const TRegistroAbate& r = RegistroAbate;
    lblLoteSequencia->setText(r.sequenciaLote.toString());
    lblLoteQuantidade->setText(r.quantidadeCbAbatidaLote.toString() + QStringLiteral(" - ") + r.quantidadeCbLote.toString());
    lblLoteHabilitacao->setText(r.destino.siglaDestinoRebaixada.toString());
}

// Sex, age and breed of the last animal stay for the next one when it had no ear tag.
void TF_PontoControleRastreabilidade1::LimpaCamposDoAnimal() {
    // The clearing here is unconditional. The case where the last animal's data stay is decided by
    // AguardaBrinco, which then does not call this method.
    edtBrinco->setText(QStringLiteral("?"));
    edtCracha->setText(QStringLiteral("?"));
    edtIdentificadorRFID->setText(QStringLiteral("?"));
    edtSexo->clear();
    edtIdade->clear();
    lblIdadeMeses->clear();
    for (QComboBox* lista : {cbRaca, cbTipificacao, cbQualidade}) lista->setCurrentIndex(-1);
    for (int i = 0; i < clbDesclassificacaoManual->count(); ++i) clbDesclassificacaoManual->item(i)->setCheckState(Qt::Unchecked);
}

// Puts the screen in wait for the next ear tag and decides whether the last animal's fields
// survive.
void TF_PontoControleRastreabilidade1::AguardaBrinco() {
    edtBrinco->setText(QStringLiteral("?"));
    lblAguardandoBrinco->setVisible(true);
    const QString& ultimo = vDIAOld;
    // The three acronyms stand in place of a document number for an animal without an ear tag. If
    // the last document equals one of them, the fields are kept; any other value, an ordinary
    // number included, clears them.
    if (ultimo != SiglaRastreabilidade.SB && ultimo != SiglaRastreabilidade.NR && ultimo != SiglaRastreabilidade.SB_EX) {
        // LimpaCamposDoAnimal writes the tag field as well, so its text is taken first and put
        // back afterwards.
        const QString brinco = edtBrinco->text();
        LimpaCamposDoAnimal();
        edtBrinco->setText(brinco);
    }
}

// F3: the lot, by hand or by the schedule, and the first number to give.
void TF_PontoControleRastreabilidade1::PassoLote() {
    LimpaMensagens();
    // With utilizaSeqLoteAutomatica at 1 the operator gets no dialog; the message tells them that
    // the schedule chose the lot.
    if (igual(Parametros.utilizaSeqLoteAutomatica, 1)) {
        SelecionaLoteEscala();
        Mensagem(tr("Está parametrizado para seguir a sequência da ESCALA DE ABATE."), Qt::white);
    } else {
        SelecionaLote();
    }
    // The number is calculated only once a lot is held, since it may depend on the lot's range.
    // For reader type L this block is skipped, and in the manual path SelecionaLote has already
    // run the shortcut.
    if (operacaoTela.selecionouLoteAbate && !igual(Parametros.tipo_leitor, "L")) {
        operacaoTela.atalhoAcionado = 113;
        CalculaSequenciaAbate();
        AguardaBrinco();
    }
    AtualizaRotulosLote();
    if (!RegistroAbate.idLoteAbate.isNull()) CarregaCarimbos(RegistroAbate.idLoteAbate);
    // The receipt chosen earlier may belong to another lot. It is dropped together with the
    // selection in the stamp list, which CarregaCarimbos leaves empty.
    RegistroAbate.id_recebimento_gado = QVariant();
}

// After a confirmed animal: the same lot with fresh counts, or the lot that owns the next
// number, and that number.
void TF_PontoControleRastreabilidade1::PassoProximoAnimal() {
    operacaoTela.leuCracha = false;
    LimpaMensagens();
    LimpaAnimal();
    // Comes before the lot is reloaded, so the last document is compared with the acronyms of the
    // lot that animal belonged to; SelecionaLoteEscala may replace them with those of another
    // destination.
    AguardaBrinco();
    // By hand the lot stays the same, even when it is full, until the operator changes it. By the
    // schedule the lot is looked up again and may move on to the next one.
    if (!igual(Parametros.utilizaSeqLoteAutomatica, 1)) CarregaLote();
    else SelecionaLoteEscala();
    AtualizaRotulosLote();
    // Must follow the reload above: in the per-lot numbering the lot's id decides the number.
    CalculaSequenciaAbate();
    // At 40 of 40 the lot is announced as closed, at 39 of 40 the next tag is awaited. This is a
    // message only; the number has already been calculated. When the schedule has run out,
    // LimpaLote has left the total null and the flag false, so neither message appears.
    if (!RegistroAbate.quantidadeCbLote.isNull() &&
        RegistroAbate.quantidadeCbAbatidaLote.toInt() >= RegistroAbate.quantidadeCbLote.toInt())
        Mensagem(tr("LOTE ENCERRADO!"), Qt::red);
    else if (operacaoTela.selecionouLoteAbate)
        Mensagem(tr("Aguardando Leitura do BRINCO!"), Qt::white);
    operacaoTela.leuCracha = false;
    operacaoTela.atalhoAcionado = 113;
}

// Which of the destination's motives disqualify, and so whether the animal is judged by its
// individual document or by the transit documents.
void TF_PontoControleRastreabilidade1::VerificaMotivosDestino() {
    TAnomalia& a = RegistroAbate.anomalias;
    a.validarPreAbate = true;
    // All checks start switched off, so a missing lot, a blank destination or a motive without a
    // row leaves an item unchecked, and nothing carries over from the previous lot.
    for (TAnomaliaItem* item : {&a.DIA, &a.sexo, &a.idade, &a.raca, &a.cronologia, &a.sexoRecebimento}) item->validar = false;
    // LoteEscolhido fills this acronym with the downgraded destination when there is one.
    const QString destino = RegistroAbate.destino.siglaDestinoAbate.toString();
    if (operacaoTela.selecionouLoteAbate && !destino.isEmpty()) {
        // The destination's motives in one statement; each item takes its motive's row.
        Consulta q(DBXConnection(), linhas(R"SQL(SELECT DM.MOTIVO_DESCLASSIFICACAO, DM.DESCLASSIFICA
  FROM ZORVE_PEC.DESTINO_ABATE_MOTIVO DM
  JOIN ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE
  JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M ON M.SIGLA = DM.MOTIVO_DESCLASSIFICACAO
 WHERE D.SIGLA = :SIGLA_DESTINO
   AND NVL(M.ATIVO, 1) = 1)SQL"));
        q.paramByName(QStringLiteral("SIGLA_DESTINO")).setAsString(destino);
        q.open();
        // The chronology motive differs by destination, so its acronym comes from the lot. When
        // the destination names none, the item is left out of the search; it would otherwise be
        // looked up by the acronym left from an earlier lot.
        const QString cronologia = RegistroAbate.destino.motivoDesclassCronologia.toString();
        if (!cronologia.isEmpty()) a.cronologia.siglaMotivo = cronologia;
        std::vector<TAnomaliaItem*> itens{&a.DIA, &a.sexo, &a.sexoRecebimento, &a.idade, &a.raca};
        if (!cronologia.isEmpty()) itens.push_back(&a.cronologia);
        // The item is checked only if its motive has a row and DESCLASSIFICA is 1. The query drops
        // inactive motives, and a null ATIVO counts as active.
        for (TAnomaliaItem* item : itens)
            if (q.locate(QStringLiteral("MOTIVO_DESCLASSIFICACAO"), {item->siglaMotivo}))
                item->validar = q.fieldByName(QStringLiteral("DESCLASSIFICA")).asInteger() == 1;
    }
    // Without a lot or a destination DIA.validar is still false, so the form falls back to GTA.
    a.formaClassificacao = a.DIA.validar ? QStringLiteral("DIA") : QStringLiteral("GTA");
}

// The genders allowed for an age band (0: any) and a genus (0: any); genders without an age
// rule are always allowed.
std::vector<qlonglong> TF_PontoControleRastreabilidade1::GenerosDaIdade(const QVariant& idIdade, const QVariant& idEspecieGado) {
    // The first half gives the genders tied to the band; the second adds those with no row in
    // GENERO_IDADE. Both apply the genus filter, so a genus other than 0 restricts even the
    // genders without an age rule. A parameter of 0 compares the column with itself and filters
    // nothing. DISTINCT is needed because a gender can be reached through several genera and
    // bands.
    Consulta q(DBXConnection(), linhas(R"SQL(SELECT DISTINCT ID_GENERO FROM (
SELECT I.CODIGO_IDADE, I.ID_IDADE, GI.ID_GENERO, E.ID_ESPECIE_GADO
  FROM ZORVE_PEC.GENERO G, ZORVE_PEC.GENERO_IDADE GI, ZORVE_PEC.IDADE I, ZORVE_PEC.ESPECIE_GADO E
 WHERE E.ID_GENERO = G.ID_GENERO
   AND E.ID_ESPECIE_GADO = CASE WHEN :ID_ESPECIE_GADO = 0 THEN E.ID_ESPECIE_GADO ELSE :ID_ESPECIE_GADO END
   AND GI.ID_GENERO = G.ID_GENERO
   AND GI.ID_IDADE = I.ID_IDADE
   AND GI.ID_IDADE = CASE WHEN :ID_IDADE = 0 THEN GI.ID_IDADE ELSE :ID_IDADE END
UNION ALL
SELECT '0' CODIGO_IDADE, 0 ID_IDADE, G.ID_GENERO, E.ID_ESPECIE_GADO
  FROM ZORVE_PEC.GENERO G, ZORVE_PEC.ESPECIE_GADO E
 WHERE E.ID_GENERO = G.ID_GENERO
   AND E.ID_ESPECIE_GADO = CASE WHEN :ID_ESPECIE_GADO = 0 THEN E.ID_ESPECIE_GADO ELSE :ID_ESPECIE_GADO END
   AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.GENERO_IDADE GI WHERE GI.ID_GENERO = G.ID_GENERO)) TMP)SQL"));
    // A null QVariant converts to 0, which here means any band. A caller for whom null means no
    // band has to test for it first, as RenovaGenerosIdade does.
    q.paramByName(QStringLiteral("ID_IDADE")).setAsFloat(idIdade.toDouble());
    q.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(idEspecieGado.toDouble());
    q.open();
    std::vector<qlonglong> generos;
    for (q.first(); !q.eof(); q.next()) generos.push_back(q.fieldByName(QStringLiteral("ID_GENERO")).asInteger());
    return generos;
}

// The genders of the band into IN-list key 10, all in one round trip.
void TF_PontoControleRastreabilidade1::CarregaGenerosIdade(const QVariant& idIdade, const QVariant& idEspecieGado) {
    // The first argument is empty, so nothing is deleted: the genders are added to those already
    // under key 10. RenovaGenerosIdade is the one that replaces them.
    InsereGeneros({}, GenerosDaIdade(idIdade, idEspecieGado));
}

// IN-list key 10 emptied and given the genders of an age band (Null: none), in one round trip.
void TF_PontoControleRastreabilidade1::RenovaGenerosIdade(const QVariant& idIdade) {
    // A null band sends the DELETE alone and leaves the key empty; passing the null on to
    // GenerosDaIdade would load the genders of every band instead.
    InsereGeneros(QStringLiteral("DELETE FROM zorve.clausula_in WHERE chave = 10"),
                  idIdade.isNull() ? std::vector<qlonglong>() : GenerosDaIdade(idIdade, 0));
}

// Sends the optional first statement and one INSERT per gender as a single batch. The order
// matters: the DELETE goes first, or it would remove the rows just inserted. Key 10 is written out
// in both statements and must be changed in both.
void TF_PontoControleRastreabilidade1::InsereGeneros(const QString& antes, const std::vector<qlonglong>& generos) {
    static const QString insere = QStringLiteral("INSERT INTO zorve.clausula_in (chave, numero) VALUES (10, $1)");
    db::Statements comandos;
    if (!antes.isEmpty()) comandos.push_back({antes, {}});
    for (const qlonglong genero : generos) comandos.push_back({insere, {db::boundText(QByteArray::number(genero))}});
    // With no DELETE and no genders there is nothing to send, and the round trip is skipped.
    if (!comandos.empty()) DBXConnection().executeTogether(comandos);
}

// Refills the genus list for the sex typed and the lot held, trying to keep the operator's choice.
// It is called after the lot changes as well as on its reload, and does nothing unless
// informa_genero_primeiro_ponto is 1.
void TF_PontoControleRastreabilidade1::CarregaGeneros() {
    if (!igual(Parametros.informa_genero_primeiro_ponto, 1)) return;
    pnlGenero->setVisible(true);
    const QString sexo = edtSexo->text().trimmed();
    Q_Generos.close();
    // A blank sex is sent as X, so the query gets a value even before the operator has typed one.
    Q_Generos.paramByName(QStringLiteral("SEXO")).setAsString(sexo.isEmpty() ? QStringLiteral("X") : sexo);
    Q_Generos.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    Q_Generos.open();
    // Taken before clear(), which discards the items and their data. The choice is remembered by
    // id and not by position, since the same genus may sit in another row of the new list.
    const QVariant escolhido = cbGenero->currentData();
    cbGenero->clear();
    for (Q_Generos.first(); !Q_Generos.eof(); Q_Generos.next())
        cbGenero->addItem(Q_Generos.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                          inteiroDe(Q_Generos.fieldByName(QStringLiteral("ID_ESPECIE_GADO"))));
    // A chosen genus the new list lacks is cleared.
    const int indice = escolhido.isValid() ? cbGenero->findData(escolhido) : -1;
    // Set even when it is -1, because filling the empty list has already made its first item
    // current. A genus chosen before that is now in the third row gives index 2.
    cbGenero->setCurrentIndex(indice);
    // Keeps the record in step with the screen: with nothing selected, a genus held from before
    // would be saved without being shown.
    if (indice < 0 && RegistroAbate.especie.idEspecieGado.toLongLong() > 0) RegistroAbate.especie = TEspecieGado();
}
