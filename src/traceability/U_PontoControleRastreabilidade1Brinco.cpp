// Who the animal is: its ear tag, found among the individual documents of the lot's
// transit documents (or one of the destination's acronyms for an animal without one), the
// badge that follows the carcass, and the RFID tag. A reading writes nothing but the
// session's own IN-list rows.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "platform/core/Abort.h"
#include "traceability/U_Aviso.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace PontoControle;

namespace PontoControle {

// The document of an ear tag (its full number or its short number) among the lot's pens,
// or among the transit documents linked to the lot when the company registers them per lot.
const char* const kSqlDocumento = R"SQL(SELECT /*PRG#7413*/ D.ID_DIA, D.SEXO,
       NVL(D.IDADE_MESES, TRUNC(MONTHS_BETWEEN(ZORVE.SYSDATE(), D.DATA_NASCIMENTO))) IDADE_MESES, D.ID_RACA,
       RACA.DESCRICAO DESCRICAO_RACA
  FROM ZORVE_PEC.LOTE_ABATE_CURRAL C
  JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
  JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON R.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.PARAMETROS PR ON PR.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  JOIN ZORVE_PEC.GTA G ON G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
  JOIN ZORVE_PEC.DIA D ON D.ID_GTA = G.ID_GTA
  LEFT JOIN ZORVE_PEC.RACA ON D.ID_RACA = RACA.ID_RACA
 WHERE PR.CADASTRAR_GTA_LOTE_ABATE = 0
   AND C.ID_LOTE_ABATE = :LOTE
   AND ((D.NUMERO_DIA = :DIA) OR (SUBSTR(D.NUMERO_DIA, 10, 6) = :DIA))
UNION ALL
SELECT /*PRG#7413*/ D.ID_DIA, D.SEXO,
       NVL(D.IDADE_MESES, TRUNC(MONTHS_BETWEEN(ZORVE.SYSDATE(), D.DATA_NASCIMENTO))) IDADE_MESES, D.ID_RACA,
       RACA.DESCRICAO DESCRICAO_RACA
  FROM ZORVE_PEC.GTA G
  JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON R.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.PARAMETROS PR ON PR.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  JOIN ZORVE_PEC.DIA D ON D.ID_GTA = G.ID_GTA
  LEFT JOIN ZORVE_PEC.RACA ON D.ID_RACA = RACA.ID_RACA
 WHERE PR.CADASTRAR_GTA_LOTE_ABATE = 1
   AND G.ID_LOTE_ABATE = :LOTE
   AND ((D.NUMERO_DIA = :DIA) OR (SUBSTR(D.NUMERO_DIA, 10, 6) = :DIA)))SQL";

// A record of the slaughter date with the same document, or, for an ear tag without one,
// with the same ear tag in the lot; the destination's acronyms are never duplicates.
const char* const kSqlDuplicado = R"SQL(SELECT V.*, COUNT(1) OVER () QUANTIDADE FROM (
SELECT R.ID_REGISTRO_ABATE
  FROM ZORVE_PEC.REGISTRO_ABATE R
 WHERE :TIPO = 'BRINCO'
   AND R.DATA_ABATE = :DATA_ABATE
   AND R.NUMERO_BRINCO = :NUMERO_BRINCO
   AND R.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND R.NUMERO_BRINCO NOT IN (SELECT V.IDENTIFICACAO_SIGLA
                                 FROM ZORVE_PEC.V_SIGLA_IDENT_RASTREABILIDADE V
                                 JOIN ZORVE_PEC.LOTE_ABATE L ON V.ID_DESTINO_PROCEDENCIA = L.ID_DESTINO_ABATE
                                WHERE L.ID_LOTE_ABATE = R.ID_LOTE_ABATE)
UNION ALL
SELECT R.ID_REGISTRO_ABATE
  FROM ZORVE_PEC.REGISTRO_ABATE R
 WHERE :TIPO = 'DIA'
   AND R.DATA_ABATE = :DATA_ABATE
   AND R.ID_DIA = :ID_DIA) V)SQL";

// The anomalies found before slaughter on the document's transit document or on the document
// itself that disqualify for the destination; motives and descriptions joined, cut to 40
// and 100 characters.
const char* const kSqlAnomalias = R"SQL(SELECT DISTINCT MOTIVO, CAST(STRING_AGG(MOTIVO, ',') OVER () AS VARCHAR(40)) MOTIVOS_AB,
       CAST(STRING_AGG(DESCRICAO, ',') OVER () AS VARCHAR(100)) DESCRICAO, RESULTADO_CLASSIFICACAO,
       COUNT(1) OVER () QTDE_LINHAS
  FROM (SELECT HD.MOTIVO_DESCLASSIFICACAO MOTIVO, HD.RESULTADO_CLASSIFICACAO, M.DESCRICAO
          FROM ZORVE_PEC.DIA DIA
          JOIN ZORVE_PEC.GTA GTA ON GTA.ID_GTA = DIA.ID_GTA
          JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO IT ON GTA.ID_RECEBIMENTO_GADO = IT.ID_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.LOTE_ABATE_CURRAL LC ON IT.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.HISTORICO_ANOMALIA_GTA HD ON HD.ID_GTA = GTA.ID_GTA
          JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M ON HD.MOTIVO_DESCLASSIFICACAO = M.SIGLA
          JOIN ZORVE_PEC.DESTINO_ABATE_MOTIVO DM ON HD.MOTIVO_DESCLASSIFICACAO = DM.MOTIVO_DESCLASSIFICACAO
          JOIN ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE
         WHERE LC.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND DIA.ID_DIA = :DIA
           AND GTA.DESCLASSIFICADO = 1
           AND D.SIGLA = :SIGLA_DESTINO
           AND DM.DESCLASSIFICA = 1
        UNION ALL
        SELECT HD.MOTIVO_DESCLASSIFICACAO MOTIVO, HD.RESULTADO_CLASSIFICACAO, M.DESCRICAO
          FROM ZORVE_PEC.DIA DIA
          JOIN ZORVE_PEC.HISTORICO_ANOMALIA_DIA HD ON HD.ID_DIA = DIA.ID_DIA
          JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M ON HD.MOTIVO_DESCLASSIFICACAO = M.SIGLA
          JOIN ZORVE_PEC.DESTINO_ABATE_MOTIVO DM ON HD.MOTIVO_DESCLASSIFICACAO = DM.MOTIVO_DESCLASSIFICACAO
          JOIN ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE
         WHERE DIA.ID_DIA = :DIA
           AND DIA.DESCLASSIFICADO = 1
           AND D.SIGLA = :SIGLA_DESTINO
           AND DM.DESCLASSIFICA = 1) A)SQL";

// What the pen registration says of the animal, over its document.
const char* const kSqlRegistroCurral = R"SQL(SELECT RC.ID_DIA, RC.SEXO, I.CODIGO_IDADE,
       NVL(RC.IDADE_MESES, TRUNC(MONTHS_BETWEEN(ZORVE.SYSDATE(), D.DATA_NASCIMENTO))) IDADE_MESES, RC.ID_RACA, RC.ID_IDADE,
       RACA.DESCRICAO DESCRICAO_RACA
  FROM ZORVE_PEC.REGISTRO_CURRAL RC
  JOIN ZORVE_PEC.DIA D ON RC.ID_DIA = D.ID_DIA
  JOIN ZORVE_PEC.IDADE I ON RC.ID_IDADE = I.ID_IDADE
  LEFT JOIN ZORVE_PEC.RACA ON RC.ID_RACA = RACA.ID_RACA
 WHERE RC.ID_LOTE_ABATE = :LOTE
   AND ((D.NUMERO_DIA = :DIA) OR (SUBSTR(D.NUMERO_DIA, 10, 6) = :DIA)))SQL";

}  // namespace PontoControle

namespace {

// The unslaughtered documents of a short number (positions 8 to 13 of 14 digits, 10 to 15
// of 16), on the latest slaughter date that has one, and how many share that date.
const char* const kSqlNumeroCurto = R"SQL(SELECT T.* FROM (
SELECT /*PRG#7413*/ NUMERO_DIA, SISBOV, DATA_ABATE, COUNT(*) OVER (PARTITION BY DATA_ABATE) QTDE_DATA
  FROM (SELECT NUMERO_DIA, SUBSTR(D.NUMERO_DIA, 8, 6) SISBOV, O.DATA_ABATE
          FROM ZORVE_PEC.DIA D
          JOIN ZORVE_PEC.GTA GTA ON D.ID_GTA = GTA.ID_GTA
          JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON GTA.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
         WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.REGISTRO_ABATE R WHERE R.ID_DIA = D.ID_DIA)
           AND LENGTH(D.NUMERO_DIA) = 14
        UNION ALL
        SELECT NUMERO_DIA, SUBSTR(D.NUMERO_DIA, 10, 6) SISBOV, O.DATA_ABATE
          FROM ZORVE_PEC.DIA D
          JOIN ZORVE_PEC.GTA GTA ON D.ID_GTA = GTA.ID_GTA
          JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON GTA.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
         WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.REGISTRO_ABATE R WHERE R.ID_DIA = D.ID_DIA)
           AND LENGTH(NUMERO_DIA) = 16) X
 WHERE SISBOV = :SISBOV
 ORDER BY DATA_ABATE DESC) T
 LIMIT 1)SQL";

// The same short number looked up for one company on one slaughter date. It reads positions 10 to
// 15 whatever the length, so a 14-digit number yields only five characters there and can't equal a
// six-character one. QUANTIDADE repeats on each row how many documents share the number, so the
// first row is enough to tell whether it is ambiguous.
const char* const kSqlNumeroCurtoDoDia = R"SQL(SELECT /*PRG#7413*/ NUMERO_DIA, SISBOV, COUNT(NUMERO_DIA) OVER () QUANTIDADE
  FROM (SELECT NUMERO_DIA, SUBSTR(D.NUMERO_DIA, 10, 6) SISBOV
          FROM ZORVE_PEC.DIA D
         WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.REGISTRO_ABATE R WHERE R.ID_DIA = D.ID_DIA)
           AND D.ID_GTA IN (SELECT G.ID_GTA
                              FROM ZORVE_PEC.GTA G
                              JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
                              JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                             WHERE O.DATA_ABATE = :DATA_ABATE
                               AND O.CODIGO_EMPRESA = :EMPRESA)) X
 WHERE SISBOV = :SISBOV)SQL";

// Settles a short number that several documents of the day share, by keeping those whose receipt
// has an item in the pens of the lot. A receipt with two items in those pens returns its document
// twice, so the number of rows is not a number of animals; the caller reads the first row only.
const char* const kSqlNumeroCurtoDoLote = R"SQL(SELECT /*PRG#7413*/ NUMERO_DIA
  FROM (SELECT NUMERO_DIA, SUBSTR(D.NUMERO_DIA, 10, 6) SISBOV
          FROM ZORVE_PEC.DIA D
          JOIN ZORVE_PEC.GTA G ON D.ID_GTA = G.ID_GTA
          JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO I ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO
          JOIN ZORVE_PEC.LOTE_ABATE_CURRAL C ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
         WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.REGISTRO_ABATE R WHERE R.ID_DIA = D.ID_DIA)
           AND C.ID_LOTE_ABATE = :LOTE) X
 WHERE SISBOV = :SISBOV)SQL";

}  // namespace

// Compares the whole text exactly, so a tag with anything after the acronym is not one until
// NormalizaBrinco has reduced it.
bool TF_PontoControleRastreabilidade1::EhSigla(const QString& brinco) const {
    return brinco == SiglaRastreabilidade.SB || brinco == SiglaRastreabilidade.NR || brinco == SiglaRastreabilidade.SB_EX;
}

// ---- steps F2 and F4

void TF_PontoControleRastreabilidade1::PassoBrinco() {
    // Without a lot the ear tag can't be searched, since the document queries filter by it, so the
    // step is changed to 114 and the field stays as it was.
    if (!operacaoTela.selecionouLoteAbate) {
        operacaoTela.atalhoAcionado = 114;
        Mensagem(tr("Selecione o Lote para informar o Brinco!"), Qt::white);
        return;
    }
    lblAguardandoBrinco->setVisible(false);
    // The field is enabled before it is given the focus because Qt ignores setFocus on a disabled
    // widget. Selecting the old text lets the next typing replace it instead of adding to it.
    edtBrinco->setEnabled(true);
    edtBrinco->setFocus();
    edtBrinco->selectAll();
}

void TF_PontoControleRastreabilidade1::PassoCracha() {
    // Two parameters decide the outcome: whether the badge belongs to this point
    // (pontoLeituraCracha equal to 1) and how the animal is identified, "C" for a badge or "E" for
    // a label. The field opens only for "C" at this point with the ear tag already read; at this
    // point a method that is neither "C" nor "E" does nothing.
    const bool cracha = igual(Parametros.metodoIdentificaAnimalAbate, "C");
    if (!igual(Parametros.pontoLeituraCracha, 1)) {
        if (!cracha) {
            Mensagem(tr("A Etiqueta será impressa no 2º PONTO!"), Qt::white);
            return;
        }
        MostraAviso(tr("O Crachá será lido no 2º Ponto de Controle!"), 15, false);
        // With the badge left to the second point, an animal whose ear tag was read skips the
        // badge and goes on to step 116; otherwise it goes back to 113, the step in which
        // ConfirmaDigitacao takes the ear tag.
        if (operacaoTela.leuBrinco) {
            operacaoTela.atalhoAcionado = 116;
        } else {
            Mensagem(tr("É necessário LER O BRINCO antes!"), Qt::white);
            operacaoTela.atalhoAcionado = 113;
        }
        return;
    }
    if (igual(Parametros.metodoIdentificaAnimalAbate, "E")) {
        Mensagem(tr("A Etiqueta será impressa ao CONFIRMAR com F12!"), Qt::white);
    } else if (cracha && operacaoTela.leuBrinco) {
        edtCracha->setEnabled(true);
        edtCracha->setFocus();
        edtCracha->selectAll();
    } else if (cracha) {
        operacaoTela.atalhoAcionado = 113;
        Mensagem(tr("É necessário LER O BRINCO antes!"), Qt::white);
    }
}

// ---- the ear tag

void TF_PontoControleRastreabilidade1::ProcessaBrinco(const QString& brinco) {
    // Runs before the checks, so it happens for a refused reading too. After it, a reading passes
    // through a fixed sequence: document, age band, screen, duplicate, anomalies, pen
    // registration. The later steps work on what LeDocumento left in RegistroAbate.DIA, so they
    // can't be moved ahead of it.
    LimpaAnimal();
    lblAguardandoBrinco->setVisible(false);
    const QString texto = brinco.trimmed();
    if (!operacaoTela.selecionouLoteAbate) {
        Mensagem(tr("Selecione o Lote para informar o Brinco!"), Qt::red);
    } else if (RegistroAbate.quantidadeCbAbatidaLote.toInt() >= RegistroAbate.quantidadeCbLote.toInt()) {
        // A quantity that doesn't convert counts as 0 in toInt, so a lot without a quantity is
        // treated as full. With 39 of 40 head slaughtered the reading goes on; with 40 of 40 it
        // stops here.
        Mensagem(tr("Lote Esgotado !"), Qt::red);
    } else if (texto == QLatin1String("?") || texto.isEmpty()) {
        // Of the three refusals only this one sets the step, so that the operator is back at the
        // ear tag. All three still reach the refresh at the end of the method.
        operacaoTela.atalhoAcionado = 113;
        Mensagem(tr("Informe o Número do BRINCO antes!"), Qt::white);
    } else {
        // Must come before FaixaDoDocumento, which derives the band from the months read here. A
        // null idDIA afterwards is the sign, used further down, that the tag has no document.
        LeDocumento(brinco);
        FaixaDoDocumento();
        RegistroAbate.numeroBrinco = brinco;
        const TDia& dia = RegistroAbate.DIA;
        // An acronym stands for an animal without its own tag, so the empty values of its missing
        // document are not copied over the record and the screen. A numbered tag without a
        // document does get them: a null QVariant becomes empty text and the fields are blanked.
        if (!EhSigla(brinco)) {
            RegistroAbate.sexo.value = dia.sexo;
            RegistroAbate.idade.idFaixa = dia.idade.idFaixa;
            RegistroAbate.idade.codigoFaixa = dia.idade.codigoFaixa;
            RegistroAbate.idade.meses = dia.idade.meses;
            RegistroAbate.raca = dia.Raca;
            edtIdade->setText(dia.idade.codigoFaixa.toString());
            lblIdadeMeses->setText(dia.idade.meses.toString());
            edtSexo->setText(dia.sexo.toString());
            EscolheNaLista(cbRaca, dia.Raca.idRaca);
            // Index -1 leaves the list with no breed selected, so a breed chosen for an earlier
            // animal doesn't stay on screen for a document that has none.
            if (dia.Raca.idRaca.isNull()) cbRaca->setCurrentIndex(-1);
        }
        TAnomalia& a = RegistroAbate.anomalias;
        if (!dia.idDIA.isNull()) {
            // With a document the duplicate is sought by its id over the whole slaughter date, in
            // whatever lot, so typing the short number once and the full number the next time
            // still finds the same animal.
            if (BrincoJaLido(QStringLiteral("DIA"), brinco)) {
                // A duplicate must leave leuBrinco false: PassoCracha and ProcessaCracha both test
                // it before they accept a badge.
                operacaoTela.leuBrinco = false;
                Mensagem(tr("Brinco já foi lido"), Qt::red);
            } else {
                operacaoTela.leuBrinco = true;
                // Only a document that is not a duplicate gets here, since the query for anomalies
                // starts from the document's id. Anomalies found don't undo leuBrinco; the animal
                // goes on, marked as disqualified.
                AnomaliasPreAbate();
            }
        } else {
            // No document backs the sex, age or breed, so these are disqualified together with the
            // document itself. It is done before the duplicate test and therefore applies to
            // acronyms, unknown numbers and duplicates alike.
            for (TAnomaliaItem* item : {&a.DIA, &a.sexo, &a.idade, &a.raca}) item->desclassificado = true;
            // Without a document only the tag's text is left to compare, and only within the lot:
            // the same number in another lot of the date doesn't count.
            if (BrincoJaLido(QStringLiteral("BRINCO"), brinco)) {
                operacaoTela.leuBrinco = false;
                Mensagem(tr("Brinco já foi lido"), Qt::red);
            } else {
                operacaoTela.leuBrinco = true;
                if (brinco == SiglaRastreabilidade.SB_EX) Mensagem(tr("Animal sem Brinco - Exportável!"), Qt::white);
                else if (brinco == SiglaRastreabilidade.SB) Mensagem(tr("Animal Sem Brinco!"), Qt::white);
                else if (brinco == SiglaRastreabilidade.NR) Mensagem(tr("Animal Não Rastreado!"), Qt::white);
                else lblMensagem->setText(tr("D.I.A. Não Localizado!"));
            }
        }
        // Comes after the document's values are on screen, because the pen's values replace them,
        // and before the sex and genus steps, so that these run after any replacement. It is
        // reached for duplicates as well.
        AplicaRegistroCurral(brinco);
        ClassificaSexo();
        LeGenero();
    }
    // Common to accepted and refused readings, so the colours, the confirm button and the pending
    // messages follow the new state in either case.
    AtualizaCores();
    HabilitaConfirma();
    DefineLinhaAbate();
    ProcessaMensagensPendentes();
}

void TF_PontoControleRastreabilidade1::LeDocumento(const QString& brinco) {
    // The tag is bound as text and compared with both the full number and positions 10 to 15, so
    // either form finds the document. A receipt with several items in the lot's pens can repeat
    // the row; only the first is used.
    Consulta q(DBXConnection(), linhas(kSqlDocumento));
    q.paramByName(QStringLiteral("DIA")).setAsString(brinco);
    q.paramByName(QStringLiteral("LOTE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.open();
    TDia& dia = RegistroAbate.DIA;
    if (q.isEmpty()) {
        // Clears the previous document's values, so that nothing of an earlier animal passes for
        // this one's. The band's id and code are not set in this method; FaixaDoDocumento fills
        // them from the months.
        dia.idDIA = dia.sexo = dia.idade.meses = dia.Raca.idRaca = dia.Raca.descricao = QVariant();
        return;
    }
    q.first();
    dia.idDIA = inteiroDe(q.fieldByName(QStringLiteral("ID_DIA")));
    dia.sexo = textoDe(q.fieldByName(QStringLiteral("SEXO")));
    dia.idade.meses = inteiroDe(q.fieldByName(QStringLiteral("IDADE_MESES")));
    dia.Raca.idRaca = inteiroDe(q.fieldByName(QStringLiteral("ID_RACA")));
    dia.Raca.descricao = textoDe(q.fieldByName(QStringLiteral("DESCRICAO_RACA")));
}

// The age band of the document's months, and the genera that band admits.
void TF_PontoControleRastreabilidade1::FaixaDoDocumento() {
    TIdade& idade = RegistroAbate.DIA.idade;
    // Without months there is no band to look up, and the list of genera is left as it stands.
    if (idade.meses.isNull()) return;
    // The lookup goes by months, hence the empty code argument; the band's id is the return value
    // and its code is written through the last pointer.
    idade.idFaixa = FaixaDaIdade(true, idade.meses, QString(), nullptr, nullptr, &idade.codigoFaixa);
    // When no band covers the months, 0 is passed in place of null. The genera are renewed before
    // CarregaGeneros loads them.
    RenovaGenerosIdade(idade.idFaixa.isNull() ? QVariant(0) : idade.idFaixa);
    CarregaGeneros();
}

bool TF_PontoControleRastreabilidade1::BrincoJaLido(const QString& tipo, const QString& brinco) {
    // One statement holds both searches, and TIPO switches off the half that doesn't apply: with
    // "DIA" the ear tag branch returns no rows, and the reverse. All five parameters are bound
    // each time. For "BRINCO" the null document id becomes 0, which has no effect because its
    // branch is off.
    Consulta q(DBXConnection(), linhas(kSqlDuplicado));
    q.paramByName(QStringLiteral("TIPO")).setAsString(tipo);
    q.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(DataAbate());
    q.paramByName(QStringLiteral("NUMERO_BRINCO")).setAsString(brinco);
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.paramByName(QStringLiteral("ID_DIA")).setAsFloat(RegistroAbate.DIA.idDIA.toDouble());
    q.open();
    return !q.isEmpty();
}

void TF_PontoControleRastreabilidade1::AnomaliasPreAbate() {
    Consulta q(DBXConnection(), linhas(kSqlAnomalias));
    q.paramByName(QStringLiteral("DIA")).setAsFloat(RegistroAbate.DIA.idDIA.toDouble());
    q.paramByName(QStringLiteral("SIGLA_DESTINO")).setAsString(RegistroAbate.destino.siglaDestinoAbate.toString());
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.open();
    TAnomalia& a = RegistroAbate.anomalias;
    if (q.isEmpty()) {
        Mensagem(tr("Brinco OK"), Qt::white);
        return;
    }
    q.first();
    // The query repeats the joined descriptions on each row, so the first row already holds the
    // text for all the motives.
    Mensagem(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), Qt::red);
    a.desclassificadoPreAbate = true;
    // The count is taken before DISTINCT drops repeated rows, so it can exceed the rows that
    // follow. If a transit document anomaly joins through two pens, its motive counts twice but
    // comes back once: two slots, one row.
    a.preAbate.assign(static_cast<size_t>(q.fieldByName(QStringLiteral("QTDE_LINHAS")).asInteger()), TAnomaliaItem());
    // Stops at the end of the rows or of the slots, whichever comes first; slots without a row
    // keep a default TAnomaliaItem.
    for (size_t i = 0; !q.eof() && i < a.preAbate.size(); q.next(), ++i) {
        a.preAbate[i].siglaMotivo = q.fieldByName(QStringLiteral("MOTIVO")).asString();
        a.preAbate[i].resultadoClassificacao = q.fieldByName(QStringLiteral("RESULTADO_CLASSIFICACAO")).asString();
    }
}

// Each value of the pen registration that differs from the document's takes its place, and
// the step of the shortcut runs again over it.
void TF_PontoControleRastreabilidade1::AplicaRegistroCurral(const QString& brinco) {
    Consulta q(DBXConnection(), linhas(kSqlRegistroCurral));
    q.paramByName(QStringLiteral("DIA")).setAsString(brinco);
    q.paramByName(QStringLiteral("LOTE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.open();
    if (q.isEmpty()) return;
    q.first();
    // The comparisons are against the document, not against the screen. The band's id must
    // therefore already have been worked out by FaixaDoDocumento; otherwise equal ages would look
    // different.
    const TDia& dia = RegistroAbate.DIA;
    const QVariant sexo = textoDe(q.fieldByName(QStringLiteral("SEXO")));
    const QVariant idIdade = inteiroDe(q.fieldByName(QStringLiteral("ID_IDADE")));
    const QVariant idRaca = inteiroDe(q.fieldByName(QStringLiteral("ID_RACA")));
    const QString codigoIdade = q.fieldByName(QStringLiteral("CODIGO_IDADE")).asString();
    // A null in the pen registration means nothing was recorded, and the document's value stays.
    // For example, a document with M and a pen record with F puts F in the field, while M in both
    // changes nothing.
    if (!sexo.isNull() && sexo != dia.sexo) {
        edtSexo->setText(sexo.toString());
        ExecutaAtalho();
    }
    // The ages are compared by band id, but the field receives the band's code, which is what the
    // operator sees there. The age is classified before the shortcut step runs again.
    if (!idIdade.isNull() && idIdade != dia.idade.idFaixa) {
        edtIdade->setText(codigoIdade);
        ClassificaIdade();
        ExecutaAtalho();
    }
    if (!idRaca.isNull() && idRaca != dia.Raca.idRaca) {
        EscolheNaLista(cbRaca, idRaca);
        ClassificaRaca();
        ExecutaAtalho();
    }
}

QString TF_PontoControleRastreabilidade1::NormalizaBrinco(const QString& texto) {
    const QString s = texto.trimmed();
    // Acronyms and short numbers apply only to the ear tag step, 113. In another step, such as a
    // badge reading, the text is only trimmed, so a six-digit badge is not taken for a short ear
    // tag.
    if (operacaoTela.atalhoAcionado != 113) return s;
    QString resultado = s;
    // The acronyms are tested by prefix and before the length, and what follows them is dropped.
    // "SB 123" has six characters, yet becomes the SB acronym here instead of being searched as a
    // short number.
    if (s.left(3) == QLatin1String("SB ")) {
        resultado = SiglaRastreabilidade.SB;
    } else if (s.left(5) == SiglaRastreabilidade.SB_EX) {
        resultado = SiglaRastreabilidade.SB_EX;
    } else if (s.left(2) == SiglaRastreabilidade.NR) {
        resultado = SiglaRastreabilidade.NR;
    } else if (s.length() == 6) {
        // The first search covers all lots and companies. It prefers the latest slaughter date on
        // which an unslaughtered document has this number.
        Consulta recente(DBXConnection(), linhas(kSqlNumeroCurto));
        recente.paramByName(QStringLiteral("SISBOV")).setAsString(s);
        recente.open();
        if (!recente.isEmpty()) {
            recente.first();
            // Only documents of that latest date compete. One there and three on an earlier date
            // gives the one; two there can't be told apart by six digits, so the operator is asked
            // for the whole tag.
            if (recente.fieldByName(QStringLiteral("QTDE_DATA")).asInteger() > 1) {
                MostraAviso(tr("Operação não permitida! ") + u'\r' + tr("Identificado mais de um brinco com o número informado.") +
                                u'\r' + tr("Informe o brinco inteiro."),
                            15, false);
                // Leaves by exception so that no number goes back to the caller and the ambiguous
                // tag is not processed.
                throw Abort();
            }
            resultado = recente.fieldByName(QStringLiteral("NUMERO_DIA")).asString();
        } else {
            // The first search already covers 14 and 16 characters over the same joins, so what is
            // left for this one is documents whose number has another length, such as 15.
            Consulta doDia(DBXConnection(), linhas(kSqlNumeroCurtoDoDia));
            doDia.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(DataAbate());
            doDia.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Parametros.defaultCompany.toDouble());
            doDia.paramByName(QStringLiteral("SISBOV")).setAsString(s);
            doDia.open();
            if (!doDia.isEmpty()) {
                doDia.first();
                // The first document of the day is taken provisionally. If several share the
                // number, the lot's own replaces it below; when the lot has none, this one stands.
                resultado = doDia.fieldByName(QStringLiteral("NUMERO_DIA")).asString();
                if (doDia.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 1) {
                    Consulta doLote(DBXConnection(), linhas(kSqlNumeroCurtoDoLote));
                    doLote.paramByName(QStringLiteral("LOTE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
                    doLote.paramByName(QStringLiteral("SISBOV")).setAsString(s);
                    doLote.open();
                    if (!doLote.isEmpty()) {
                        doLote.first();
                        resultado = doLote.fieldByName(QStringLiteral("NUMERO_DIA")).asString();
                    }
                }
            }
        }
    }
    // Brings a 15-character number to 16 by a leading zero, which moves each character one place:
    // those at 9 to 14 land at 10 to 15, where the queries look for the short number. It applies
    // to typed and looked-up numbers alike.
    if (resultado.length() == 15) resultado.prepend(u'0');
    return resultado;
}

void TF_PontoControleRastreabilidade1::ConfirmaDigitacao() {
    // Acts only in steps 113 and 115, the ear tag and the badge; in another step a confirmation
    // does nothing.
    if (operacaoTela.atalhoAcionado == 113) {
        const QString brinco = edtBrinco->text().trimmed();
        // The empty test comes first, then the text must pass the numeric check or be a whole
        // acronym. NormalizaBrinco's prefix rule doesn't apply at this point, so an acronym has to
        // be typed exactly.
        const bool valido = brinco != QLatin1String("?") && !brinco.isEmpty() &&
                            (!U_ZORVE7::PossuiNaoNumerico(brinco) || EhSigla(brinco));
        if (!valido) {
            operacaoTela.atalhoAcionado = 113;
            Mensagem(tr("NÚMERO DO BRINCO INVÁLIDO!"), Qt::white);
            return;
        }
        ProcessaLeitura(brinco);
    } else if (operacaoTela.atalhoAcionado == 115) {
        const QString cracha = edtCracha->text().trimmed();
        // Unlike the ear tag, a badge may contain letters; only empty text and "?" are refused.
        if (cracha == QLatin1String("?") || cracha.isEmpty()) {
            operacaoTela.atalhoAcionado = 115;
            Mensagem(tr("NÚMERO DO CRACHÁ INVÁLIDO!"), Qt::white);
            return;
        }
        ProcessaLeitura(cracha);
    }
}

// ---- the badge

void TF_PontoControleRastreabilidade1::ProcessaCracha(const QString& cracha) {
    // Starts as not read, so each way out that doesn't accept the badge leaves it so, even if an
    // earlier badge had been accepted.
    operacaoTela.leuCracha = false;
    // The ear tag has to be read first; without it the step goes back to 113 and the badge is not
    // looked up or stored.
    if (!operacaoTela.leuBrinco) {
        DesativaCampos();
        AtualizaCores();
        operacaoTela.atalhoAcionado = 113;
        Mensagem(tr("Informe o BRINCO para poder continuar!"), Qt::white);
    } else if (igual(Parametros.metodoIdentificaAnimalAbate, "E")) {
        // The label's number comes with the confirmation.
        DesativaCampos();
        AtualizaCores();
        operacaoTela.atalhoAcionado = 116;
    } else {
        // A badge may be used once per slaughter date, in whatever lot, and is free again on
        // another date. The parameter named BRINCO carries the badge number here.
        Consulta q(DBXConnection(), {QStringLiteral("SELECT 1 FROM ZORVE_PEC.REGISTRO_ABATE R WHERE R.CRACHA = :BRINCO AND R.DATA_ABATE = :DATA")});
        q.paramByName(QStringLiteral("BRINCO")).setAsString(cracha);
        q.paramByName(QStringLiteral("DATA")).setAsDate(DataAbate());
        q.open();
        operacaoTela.leuCracha = q.isEmpty();
        if (!operacaoTela.leuCracha) {
            // The stored number is cleared but the step and the fields are left alone, so another
            // badge can be read at once. The message is given the label's present colour, so it
            // doesn't change.
            RegistroAbate.numeroCracha = QVariant();
            Mensagem(tr("Crachá já lido nesta data de abate (%1) !").arg(DataAbate().toString(QStringLiteral("dd/MM/yyyy"))),
                     lblMensagem->palette().color(QPalette::WindowText));
        } else {
            RegistroAbate.numeroCracha = cracha;
            DesativaCampos();
            AtualizaCores();
            operacaoTela.atalhoAcionado = 116;
        }
    }
    HabilitaConfirma();
    ProcessaMensagensPendentes();
}

// ---- the RFID tag

void TF_PontoControleRastreabilidade1::ProcessaRFID(const QString& leitura) {
    if (operacaoTela.atalhoAcionado == 113) {
        KeyPreview = true;
        ExecutaAtalho();
    }
    edtIdentificadorRFID->setText(ExtraiTagRFID(leitura));
    // The record takes the text back from the field, so it holds what the screen shows even if the
    // field shortens it. It must be set before ValidaRFID, which searches by the record's tag.
    RegistroAbate.tagRFID = edtIdentificadorRFID->text();
    ValidaRFID();
}

QString TF_PontoControleRastreabilidade1::ExtraiTagRFID(const QString& leitura) {
    const QString s = leitura.trimmed();
    // The length of the reading decides where the 15 characters of the tag are. From 34 characters
    // up they are the 8th to the 22nd; from 16 to 33 they are the first 15; a shorter reading is
    // returned whole. The characters themselves are not checked.
    if (s.length() >= 34) return s.mid(7, 15);
    if (s.length() > 15) return s.left(15);
    return s;
}

bool TF_PontoControleRastreabilidade1::ValidaRFID() {
    // The error and its colours are reset first, so a good tag wipes the mark left by a refused
    // one.
    operacaoTela.erroLeituraRFID = false;
    Pinta(edtIdentificadorRFID, QApplication::palette().color(QPalette::Button), Qt::blue);
    // With the second reader not active the tag is accepted without a search for duplicates.
    if (parametroPeriferico.AtivaLeitor2 != 1) return true;
    Consulta q(DBXConnection(), {QStringLiteral("SELECT RA.ID_LOTE_ABATE FROM ZORVE_PEC.REGISTRO_ABATE RA"),
                                  QStringLiteral(" WHERE RA.ID_LOTE_ABATE = :LOTE AND RA.TAG_RFID = :TAG_RFID")});
    // The tag must be unique within the lot only; unlike the badge, the slaughter date plays no
    // part.
    q.paramByName(QStringLiteral("LOTE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.paramByName(QStringLiteral("TAG_RFID")).setAsString(RegistroAbate.tagRFID.toString());
    q.open();
    if (q.isEmpty()) return true;
    Mensagem(tr("O Identificador RFID já foi lido neste lote!"), Qt::white);
    operacaoTela.erroLeituraRFID = true;
    Pinta(edtIdentificadorRFID, Qt::red, Qt::white);
    // The refused tag stays visible in red but is removed from the record. The error flag and the
    // record are both set before HabilitaConfirma is called, so it runs on the final state.
    RegistroAbate.tagRFID = QVariant();
    TimerLimpaMensagem->start();
    HabilitaConfirma();
    return false;
}
