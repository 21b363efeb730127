// Confirming the animal: the checks, then one transaction that numbers it, writes its slaughter
// record and anomaly history, prints its identification label and reports it to the
// traceability platform, so that a failure anywhere leaves none of them. The hide label
// follows the commit; the window then moves on to the next animal.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "traceability/UFMXAutenticacao.h"
#include "traceability/UMetodosECOTRACE.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <stdexcept>

using namespace PontoControle;

namespace PontoControle {

// Every parameter is bound by name in GravaRegistroAbate, so a column added here needs its binding
// there too.
const char* const kSqlRegistroAbate = R"SQL(INSERT /*PRG #8445*/ INTO ZORVE_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, DATA_ABATE, CODIGO_EMPRESA,
       CRACHA, NUMERO_BRINCO, ID_DIA, ID_LOTE_ABATE, SEQUENCIA_ABATE, SEXO, ID_IDADE, IDADE_MESES, ID_RACA,
       RESULTADO_CLASSIFICACAO, MANUAL, ID_LINHA_ABATE, ID_ESPECIE, ID_RECEBIMENTO_GADO, TAG_RFID, ID_TIPIFICACAO,
       ID_QUALIDADE)
VALUES (:ID_REGISTRO_ABATE, :DATA_ABATE, :CODIGO_EMPRESA, :CRACHA, :NUMERO_BRINCO, :ID_DIA, :ID_LOTE_ABATE,
        :SEQUENCIA_ABATE, :SEXO, :ID_IDADE, :IDADE_MESES, :ID_RACA, :RESULTADO_CLASSIFICACAO, :MANUAL, :ID_LINHA_ABATE,
        :ID_ESPECIE, :ID_RECEBIMENTO_GADO, :TAG_RFID, :ID_TIPIFICACAO, :ID_QUALIDADE))SQL";

// A row only when the record has none for the motive at the control point.
const char* const kSqlHistoricoAnomalia = R"SQL(INSERT INTO ZORVE_PEC.HISTORICO_ANOMALIA (ID_HISTORICO_ANOMALIA, ID_REGISTRO_ABATE,
       RESULTADO_CLASSIFICACAO, MOTIVO_DESCLASSIFICACAO, PONTO_CONTROLE)
SELECT NEXTVAL('zorve_pec.sq_historico_anomalia'), CAST(:ID_REGISTRO_ABATE AS NUMERIC),
       CAST(:RESULTADO_CLASSIFICACAO AS VARCHAR), CAST(:MOTIVO_DESCLASSIFICACAO AS VARCHAR),
       NVL(CAST(:PONTO_CONTROLE AS VARCHAR), 'CAL')
 WHERE NOT EXISTS (SELECT 1
                     FROM ZORVE_PEC.HISTORICO_ANOMALIA H
                    WHERE H.ID_REGISTRO_ABATE = CAST(:ID_REGISTRO_ABATE AS NUMERIC)
                      AND H.MOTIVO_DESCLASSIFICACAO = CAST(:MOTIVO_DESCLASSIFICACAO AS VARCHAR)
                      AND H.PONTO_CONTROLE = NVL(CAST(:PONTO_CONTROLE AS VARCHAR), 'CAL')))SQL";

}  // namespace PontoControle

namespace {

// Returns no row when the motive is not listed for the destination or has been deactivated; a Null
// ATIVO counts as active. DesclassificaNoDestino passes the missing row on as Null.
const char* const kSqlDesclassificaDestino = R"SQL(SELECT DM.DESCLASSIFICA
  FROM ZORVE_PEC.DESTINO_ABATE_MOTIVO DM
  JOIN ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE
  JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M ON M.SIGLA = DM.MOTIVO_DESCLASSIFICACAO
 WHERE DM.MOTIVO_DESCLASSIFICACAO = :SIGLA_MOTIVO
   AND D.SIGLA = :SIGLA_DESTINO
   AND NVL(M.ATIVO, 1) = 1)SQL";

// An Abort yields no text, so callers cannot take an empty message as a sign of success.
QString mensagemDe(const std::exception& e) {
    if (dynamic_cast<const Abort*>(&e)) return {};
    return QString::fromUtf8(e.what());
}

// Null and the empty string both become a Null parameter, which is given its type explicitly
// because there is no value to take it from. A numeric 0 is not empty and is bound as 0. Types
// other than Float and Integer are bound as text.
void vincula(db::Param& p, const QVariant& valor, db::FieldType tipo) {
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty())) {
        p.clear();
        p.setDataType(tipo);
        return;
    }
    switch (tipo) {
    case db::FieldType::Float: p.setAsFloat(valor.toDouble()); break;
    case db::FieldType::Integer: p.setAsInteger(valor.toLongLong()); break;
    default: p.setAsString(valor.toString()); break;
    }
}

}  // namespace

namespace PontoControle {

// Two control points number the same slaughter date and scope one after the other: the
// second waits for the first's commit (bounded by the session's lock_timeout) before it
// reads the highest number.
const char* const kSqlTravaNumeracao =
    "SELECT pg_advisory_xact_lock(hashtextextended(concat('zorve_pec.registro_abate.sequencia_abate ', "
    "CAST(:DATA_ABATE AS VARCHAR), ' ', CAST(:ESCOPO AS VARCHAR)), 0))";

// The lot's last number is its lowest recorded sequence plus its head count minus 1: starting at
// 101 with 20 head it ends at 120. The filter on the single record stays outside the subquery
// because inside it MIN would see only that record. Ordering the window by its own partition key
// makes all rows peers, so MIN covers the whole lot. Producer data comes from the property first
// and from the supplier when Null.
const char* const kSqlCorrelacionamento = R"SQL(SELECT T.* FROM (
SELECT R.DATA_ABATE, NVL(PR.CNPJ_PROPRIEDADE, FORNECEDOR.CPF_CNPJ) ST_FORN_CPF_CNPJ,
       NVL(PR.INSCRICAO_PRODUTOR, FORNECEDOR.RG_INSCRICAO) ST_FORN_IE,
       ZORVE_PEC.PKG_NOTA_FISCAL_PRODUTOR_CONCATENA_NOTA_PRODUTOR(OC.ID_ORDEM_COMPRA_GADO) FORN_NFS,
       LOTE.ID_ORDEM_COMPRA_GADO || '-' || LOTE.SEQUENCIA NR_LOTE_ABATE, R.SEQUENCIA_ABATE NR_SEQUENCIAL,
       MIN(R.SEQUENCIA_ABATE) OVER (PARTITION BY LOTE.ID_LOTE_ABATE ORDER BY LOTE.ID_LOTE_ABATE) + LOTE.QUANTIDADE_CABECAS - 1
         NR_SEQUENCIAL_FINAL,
       LOTE.SEQUENCIA ID_ESCALA_ABATE, R.ID_REGISTRO_ABATE
  FROM ZORVE_PEC.REGISTRO_ABATE R
  JOIN (SELECT LL.ID_LOTE_ABATE, LL.ID_ORDEM_COMPRA_GADO, LL.NUMERO_LOTE, LL.SEQUENCIA, SUM(LC.QUANTIDADE) QUANTIDADE_CABECAS
          FROM ZORVE_PEC.LOTE_ABATE_CURRAL LC
          JOIN ZORVE_PEC.LOTE_ABATE LL ON LC.ID_LOTE_ABATE = LL.ID_LOTE_ABATE
         WHERE LL.ID_LOTE_ABATE = :ID_LOTE_ABATE_1
         GROUP BY LL.ID_LOTE_ABATE, LL.ID_ORDEM_COMPRA_GADO, LL.NUMERO_LOTE, LL.SEQUENCIA) LOTE
    ON LOTE.ID_LOTE_ABATE = R.ID_LOTE_ABATE
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON LOTE.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
  JOIN ZORVE_VEN.ENTIDADE FORNECEDOR ON OC.ID_ENTIDADE_PROPRIETARIO = FORNECEDOR.ID_ENTIDADE
  LEFT JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = R.ID_ESPECIE
 WHERE R.ID_LOTE_ABATE = :ID_LOTE_ABATE_2) T
 WHERE ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE)SQL";
}  // namespace PontoControle

// Works on copies of the label's palette and font, so that only the text colour and point size
// change.
void TF_PontoControleRastreabilidade1::MensagemTecnica(const QString& texto, const QColor& cor, int tamanho) {
    QPalette p = lblMensagemTecnica->palette();
    p.setColor(QPalette::WindowText, cor);
    lblMensagemTecnica->setPalette(p);
    QFont f = lblMensagemTecnica->font();
    f.setPointSize(tamanho);
    lblMensagemTecnica->setFont(f);
    lblMensagemTecnica->setText(texto);
}

// The checks in their order: the first that fails shows its message and moves the shortcut
// to what is missing.
bool TF_PontoControleRastreabilidade1::ConfereAnimal() {
    // Returns false so that a check can show its message, move the shortcut and leave in one
    // statement. An empty text moves the shortcut without replacing the message on screen.
    const auto recusa = [this](const QString& texto, const QColor& cor, int atalho) {
        if (!texto.isEmpty()) Mensagem(texto, cor);
        operacaoTela.atalhoAcionado = atalho;
        AtualizaAtalhos();
        return false;
    };
    const TRegistroAbate& r = RegistroAbate;
    const bool crachaAqui = igual(Parametros.pontoLeituraCracha, 1);
    const bool genero = igual(Parametros.informa_genero_primeiro_ponto, 1);
    if (!operacaoTela.selecionouLoteAbate) return recusa(tr("Selecione o LOTE para poder CONFIRMAR!"), Qt::white, 114);
    // A number shorter than two characters after trimming counts as missing, so a lone "A" is
    // refused even when leuBrinco is set.
    if (!operacaoTela.leuBrinco || r.numeroBrinco.toString().trimmed().size() < 2)
        return recusa(tr("Informe o BRINCO para poder CONFIRMAR!"), Qt::white, 113);
    const QString cracha = edtCracha->text().trimmed();
    // The badge is demanded only where this point reads it and animals are identified by method
    // "C". A "?" in the field counts as not read.
    if (crachaAqui && igual(Parametros.metodoIdentificaAnimalAbate, "C") &&
        !(operacaoTela.leuCracha && cracha != QLatin1String("?") && !cracha.isEmpty()))
        return recusa(tr("Informe o CRACHÁ para poder CONFIRMAR!"), Qt::white, 115);
    if (crachaAqui && r.sexo.value.toString().trimmed().isEmpty())
        return recusa(tr("Informe o SEXO para poder CONFIRMAR!"), Qt::white, 116);
    // A missing band has three causes, told apart here: nothing typed, a code not in the table, or
    // a registered code that has not been read into the record. The last is refused without a
    // message and only returns the operator to the age.
    if (crachaAqui && r.idade.idFaixa.isNull()) {
        const QString idade = edtIdade->text().trimmed();
        if (idade.isEmpty()) return recusa(tr("Informe a IDADE para poder CONFIRMAR!"), Qt::white, 117);
        if (!IdadeCadastrada(idade)) return recusa(tr("IDADE informada não cadastrada!!"), Qt::white, 117);
        return recusa(QString(), Qt::white, 117);
    }
    if (igual(Parametros.obriga_raca_primeiro_ponto, 1) && r.raca.idRaca.isNull())
        return recusa(tr("Informe a RAÇA para poder CONFIRMAR!"), Qt::white, 118);
    // The missing genus is refused before the two lookups below, which would otherwise search for
    // genus 0.
    if (genero && r.especie.idEspecieGado.isNull())
        return recusa(tr("Informe o GÊNERO para poder CONFIRMAR!"), Qt::white, 120);
    if (genero && !ExisteClassificacaoPesagem(Parametros.defaultCompany, r.especie.idEspecieGado))
        return recusa(tr("Não existe Classificação Pesagem para o Gênero Selecionado!"), Qt::red, 120);
    if (genero && !SexoConfereGenero(r.especie.idEspecieGado, r.sexo.value.toString()))
        return recusa(tr("Sexo informado difere do Sexo do Gênero Selecionado!"), Qt::red, 116);
    if (igual(Parametros.informar_veiculo_ponto1, 1) && r.id_recebimento_gado.isNull())
        return recusa(tr("Informe o CARIMBO para poder CONFIRMAR!"), Qt::red, 121);
    return true;
}

QString TF_PontoControleRastreabilidade1::ResultadoClassificacao() const {
    // The ear tag decides first: SB and NR give "NR" and SB_EX gives "EX" whatever anomalies are
    // flagged. For other tags, one item both flagged and set to be validated is enough for "NE"; a
    // flagged item with validar off still gives "EX". Receipt sex and the manual flag are not
    // consulted and show only in the history.
    const QString brinco = RegistroAbate.numeroBrinco.toString();
    if (brinco == SiglaRastreabilidade.SB || brinco == SiglaRastreabilidade.NR) return QStringLiteral("NR");
    if (brinco == SiglaRastreabilidade.SB_EX) return QStringLiteral("EX");
    const TAnomalia& a = RegistroAbate.anomalias;
    const auto desclassifica = [](const TAnomaliaItem& item) { return item.validar && item.desclassificado; };
    if ((a.validarPreAbate && a.desclassificadoPreAbate) || desclassifica(a.DIA) || desclassifica(a.sexo) ||
        desclassifica(a.idade) || desclassifica(a.raca) || desclassifica(a.cronologia))
        return QStringLiteral("NE");
    return QStringLiteral("EX");
}

// The lock lasts until the transaction ends, so this must run after startTransaction and before
// the highest number is read. Without an open transaction it would be released as soon as the
// statement finished, and two points could take the same number.
void TF_PontoControleRastreabilidade1::TravaNumeracao() {
    db::Query q(DBXConnection(), {QString::fromLatin1(kSqlTravaNumeracao)});
    q.paramByName(QStringLiteral("DATA_ABATE")).setAsString(DataAbate().toString(Qt::ISODate));
    // With "E" each company numbers on its own, so company 3 locks scope "3" and does not hold up
    // company 4. Otherwise all companies share scope "0". The date is part of the key, so
    // different slaughter dates do not wait for each other.
    const bool daEmpresa = igual(Parametros.tipo_sequencia_abate, "E");
    q.paramByName(QStringLiteral("ESCOPO")).setAsString(daEmpresa ? Parametros.defaultCompany.toString() : QStringLiteral("0"));
    q.open();
}

// Expects the record id and the classification result to be set already, as btnConfirmaClick does.
// Missing values go in as Null through vincula. A database error is not handled here but reaches
// the caller, which rolls back.
void TF_PontoControleRastreabilidade1::GravaRegistroAbate() {
    using db::FieldType;
    TRegistroAbate& r = RegistroAbate;
    db::Query q(DBXConnection(), linhas(kSqlRegistroAbate));
    const auto p = [&q](const char* nome) -> db::Param& { return q.paramByName(QLatin1String(nome)); };
    vincula(p("ID_REGISTRO_ABATE"), r.idRegistroAbate, FieldType::Float);
    p("DATA_ABATE").setAsDate(DataAbate());
    vincula(p("CODIGO_EMPRESA"), Parametros.defaultCompany, FieldType::Float);
    vincula(p("NUMERO_BRINCO"), r.numeroBrinco, FieldType::String);
    vincula(p("ID_DIA"), r.DIA.idDIA, FieldType::Integer);
    vincula(p("ID_LOTE_ABATE"), r.idLoteAbate, FieldType::Float);
    // A number already calculated under the lock is kept; only a sequence still at 0 is calculated
    // here, before it is bound.
    if (r.sequenciaAbate.toLongLong() == 0) CalculaSequenciaAbate();
    vincula(p("SEQUENCIA_ABATE"), r.sequenciaAbate, FieldType::Float);
    // With labels printed here the label number is the sequence, at least four digits.
    if (igual(Parametros.metodoIdentificaAnimalAbate, "E") && igual(Parametros.pontoLeituraCracha, 1))
        r.numeroCracha = QString::number(r.sequenciaAbate.toLongLong()).rightJustified(4, u'0');
    // Bound after the assignment above, which may have just replaced the badge: sequence 57
    // becomes "0057", while 12345 keeps its five digits because rightJustified only pads.
    vincula(p("CRACHA"), r.numeroCracha, FieldType::String);
    vincula(p("SEXO"), r.sexo.value, FieldType::String);
    vincula(p("ID_IDADE"), r.idade.idFaixa, FieldType::Float);
    vincula(p("IDADE_MESES"), r.idade.meses, FieldType::Integer);
    vincula(p("ID_RACA"), r.raca.idRaca, FieldType::Integer);
    vincula(p("RESULTADO_CLASSIFICACAO"), r.resultadoClassificacao, FieldType::String);
    p("MANUAL").setAsInteger(operacaoTela.brincoManual);
    vincula(p("ID_LINHA_ABATE"), r.idLinhaAbate, FieldType::Float);
    vincula(p("ID_ESPECIE"), r.especie.idEspecieGado, FieldType::Float);
    vincula(p("ID_RECEBIMENTO_GADO"), r.id_recebimento_gado, FieldType::Float);
    vincula(p("TAG_RFID"), r.tagRFID, FieldType::String);
    vincula(p("ID_TIPIFICACAO"), r.Tipificacao.idTipificacao, FieldType::Float);
    vincula(p("ID_QUALIDADE"), r.Qualidade.idQualidade, FieldType::Float);
    q.execSql();
}

// The answer has three states: Null when the motive does not apply to this destination, 1 when it
// disqualifies, any other value when it is listed without disqualifying. The manual motives need
// all three; the other callers only test for 1.
QVariant TF_PontoControleRastreabilidade1::DesclassificaNoDestino(const QString& motivo) {
    db::Query q(DBXConnection(), linhas(kSqlDesclassificaDestino));
    q.paramByName(QStringLiteral("SIGLA_MOTIVO")).setAsString(motivo);
    q.paramByName(QStringLiteral("SIGLA_DESTINO")).setAsString(RegistroAbate.destino.siglaDestinoAbate.toString());
    q.open();
    if (q.isEmpty()) return {};
    q.first();
    return q.fieldByName(QStringLiteral("DESCLASSIFICA")).asInteger();
}

// Needs the record id, so it runs after the id is assigned. A motive that comes up twice at the
// same control point, for instance found automatically and also ticked by hand, leaves one row:
// the second INSERT selects nothing and is not an error.
void TF_PontoControleRastreabilidade1::InsereHistorico(const QString& resultado, const QString& motivo, const QString& pontoControle) {
    db::Query q(DBXConnection(), linhas(kSqlHistoricoAnomalia));
    q.paramByName(QStringLiteral("ID_REGISTRO_ABATE")).setAsFloat(RegistroAbate.idRegistroAbate.toDouble());
    q.paramByName(QStringLiteral("RESULTADO_CLASSIFICACAO")).setAsString(resultado);
    q.paramByName(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).setAsString(motivo);
    q.paramByName(QStringLiteral("PONTO_CONTROLE")).setAsString(pontoControle);
    q.execSql();
}

// The history of what disqualified the animal, item by item. The chronology row carries the
// record's result, as the other document rows do.
void TF_PontoControleRastreabilidade1::GravaHistoricoAnomalia(const QString& resultado) {
    const TAnomalia& a = RegistroAbate.anomalias;
    const QString brinco = RegistroAbate.numeroBrinco.toString();
    // When EhSigla accepts the ear tag, the document, sex, age, breed and pre-slaughter rows are
    // left out. Receipt sex, chronology and manual motives are still written.
    const bool sigla = EhSigla(brinco);
    const auto marcado = [](const TAnomaliaItem& item) { return item.desclassificado && item.validar; };
    if (marcado(a.DIA) && !sigla) InsereHistorico(resultado, a.DIA.siglaMotivo);
    // Tags SB and SB_EX get their own row when the transit documents count animal documents and
    // the destination disqualifies SB. It is written as "NE" although ResultadoClassificacao gives
    // these animals "NR" or "EX", and it does not depend on validar.
    if (a.DIA.desclassificado && (brinco == SiglaRastreabilidade.SB || brinco == SiglaRastreabilidade.SB_EX) &&
        RegistroAbate.Gta.qtdDIAGTA > 0 && igual(DesclassificaNoDestino(SiglaRastreabilidade.SB), 1))
        InsereHistorico(QStringLiteral("NE"), SiglaRastreabilidade.SB);
    if (marcado(a.sexo) && !sigla) InsereHistorico(resultado, a.sexo.siglaMotivo);
    if (marcado(a.sexoRecebimento)) InsereHistorico(resultado, a.sexoRecebimento.siglaMotivo);
    if (marcado(a.idade) && !sigla) InsereHistorico(resultado, a.idade.siglaMotivo);
    if (marcado(a.cronologia)) InsereHistorico(resultado, a.cronologia.siglaMotivo);
    if (marcado(a.raca) && !sigla) InsereHistorico(resultado, a.raca.siglaMotivo);
    // Each ticked motive is judged by itself against the destination: one it does not list writes
    // nothing, one that disqualifies writes "NE" and the rest "EX". These rows can therefore
    // differ from the result stored in the slaughter record.
    if (a.desclassificadoCanaleta) {
        for (int i = 0; i < clbDesclassificacaoManual->count(); ++i) {
            const QListWidgetItem* item = clbDesclassificacaoManual->item(i);
            if (item->checkState() != Qt::Checked) continue;
            const QVariant desclassifica = DesclassificaNoDestino(item->text());
            if (desclassifica.isNull()) continue;
            InsereHistorico(igual(desclassifica, 1) ? QStringLiteral("NE") : QStringLiteral("EX"), item->text());
        }
    }
    // Pre-slaughter motives keep the result they came with and are filed under "CUR", so the same
    // motive found at this point still gets its own row. Those that do not disqualify at the
    // destination are skipped.
    if (a.desclassificadoPreAbate && a.validarPreAbate && !sigla)
        for (const TAnomaliaItem& entrada : a.preAbate)
            if (igual(DesclassificaNoDestino(entrada.siglaMotivo), 1))
                InsereHistorico(entrada.resultadoClassificacao, entrada.siglaMotivo, QStringLiteral("CUR"));
}

// Called before the commit: the row it reads is the one GravaRegistroAbate has just inserted, so
// the query must run in that same transaction to see it.
void TF_PontoControleRastreabilidade1::EnviaCorrelacionamento() {
    const int empresa = Parametros.defaultCompany.toInt();
    const TFMXAutenticacao credenciais(DBXConnection(), empresa, QStringLiteral("ECOTRACE"), 0);
    TFMXEcoTrace ecotrace(credenciais.HOST(), credenciais.PORTA().toInt());
    ecotrace.setCodigoEmpresaAutenticacao(empresa);
    ecotrace.setSQLConexao(&DBXConnection());

    // Closed first because the query object is reused for each animal and would otherwise still
    // hold the previous one's row. The lot is bound twice since the SQL names it in two places.
    Q_Correlacionamento.close();
    Q_Correlacionamento.paramByName(QStringLiteral("ID_LOTE_ABATE_1")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    Q_Correlacionamento.paramByName(QStringLiteral("ID_LOTE_ABATE_2")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    Q_Correlacionamento.paramByName(QStringLiteral("ID_REGISTRO_ABATE")).setAsFloat(RegistroAbate.idRegistroAbate.toDouble());
    Q_Correlacionamento.open();
    // Without the record's row, or without a body, the platform would not know the animal:
    // that is a failed correlation, not a sent one.
    const auto falha = [this] {
        // An exception, not a return value, so that btnConfirmaClick undoes the record as well.
        throw std::runtime_error(tr("Não foi possível montar o Correlacionamento do registro de abate %1.")
                                     .arg(RegistroAbate.idRegistroAbate.toString())
                                     .toStdString());
    };
    if (Q_Correlacionamento.isEmpty()) falha();
    Q_Correlacionamento.first();
    // For order 500, lot 2 and sequence 57 this gives "Lote 500-2 - Sequêncial 57".
    ecotrace.setIdentificador(QStringLiteral("Lote %1 - Sequêncial %2")
                                  .arg(Q_Correlacionamento.fieldByName(QStringLiteral("NR_LOTE_ABATE")).asString())
                                  .arg(Q_Correlacionamento.fieldByName(QStringLiteral("NR_SEQUENCIAL")).asInteger()));
    // A false result is turned into the same exception, so a send that did not go through cannot
    // be followed by the commit.
    if (!ecotrace.EnviaCorrelacionamentoAbateEcotraceMETODO(&Q_Correlacionamento)) falha();
}

void TF_PontoControleRastreabilidade1::btnConfirmaClick() {
    // Covers a tag that is in the field but not yet in the record; the checks below look only at
    // the record.
    if (RegistroAbate.numeroBrinco.toString().isEmpty()) RegistroAbate.numeroBrinco = edtBrinco->text();
    vDIAOld = RegistroAbate.numeroBrinco.toString();

    bool conferido = false;
    // A failed RFID check refreshes the shortcuts and skips the remaining checks, so nothing is
    // written.
    if (!ValidaRFID()) AtualizaAtalhos();
    else conferido = ConfereAnimal();

    if (conferido) {
        operacaoTela.leuBrinco = true;
        bool confirmou = false;
        db::Database& banco = DBXConnection();
        try {
            // In mode 2 the age is judged again with what is in the field now. In the other modes
            // ClassificaIdade would flip the operator's decision, so only the band is read again.
            if (igual(Parametros.modoDesclassificacaoRastreab, 2)) ClassificaIdade();
            else LeIdade();

            // A transaction left open on the shared connection is discarded, so the new one holds
            // this animal's work alone and a rollback undoes no more than that.
            if (banco.inTransaction()) banco.rollback();
            banco.startTransaction();
            RegistroAbate.idRegistroAbate =
                static_cast<qlonglong>(U_ZORVE7::ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_REGISTRO_ABATE")));
            // The lock, the calculation and the INSERT must stay in this order within the
            // transaction. Reading the highest number before taking the lock could give two
            // control points the same sequence.
            TravaNumeracao();
            CalculaSequenciaAbate();
            // Worked out once, after the age has been judged, and used for both the record and the
            // history so that the two agree.
            const QString resultado = ResultadoClassificacao();
            RegistroAbate.resultadoClassificacao = resultado;
            // The record goes before the history rows, which carry its id, and before the platform
            // call, which reads it back.
            GravaRegistroAbate();
            GravaHistoricoAnomalia(resultado);
            // The identification label goes before the platform is told: a label that
            // cannot print leaves nothing there.
            vImprimiuEtiqueta = false;
            if (igual(Parametros.metodoIdentificaAnimalAbate, "E")) {
                ImprimeEtiquetaIdentificacao();
                vImprimiuEtiqueta = true;
            }
            // The platform is told only when the integration query is open and has rows; otherwise
            // the animal is confirmed without it.
            if (Q_Integracao.active() && !Q_Integracao.isEmpty()) {
                try {
                    EnviaCorrelacionamento();
                } catch (...) {
                    // The operator's message and the shortcut are set here, where the cause is
                    // known. The rethrow is essential: without it the commit below would keep an
                    // animal the platform did not receive.
                    Mensagem(tr("Falha na Integração Ecotrace - Correlacionamento"), Qt::red);
                    operacaoTela.atalhoAcionado = 123;
                    AtualizaAtalhos();
                    throw;
                }
            }
            banco.commit();
            // Set only after commit returns, so a failing commit is handled as not confirmed. The
            // commit also releases the numbering lock for a waiting control point.
            confirmou = true;
        } catch (const std::exception& e) {
            // The failure may come before startTransaction, for example while the age is read,
            // hence the test. The rollback also releases the numbering lock. With confirmou still
            // false the window does not move on, and the operator can try the same animal again.
            if (banco.inTransaction()) banco.rollback();
            MensagemTecnica(tr("Mensagem Técnica: ") + mensagemDe(e), Qt::white, 11);
        }

        if (confirmou) {
            // The record stays whatever the hide label does; its failure is shown over the
            // next animal's screen, and the label is reprinted with "Segunda Via".
            QString falhaCouro;
            // Kept apart from the text because mensagemDe returns an empty string for an Abort,
            // which would otherwise look like a printed label.
            bool couroFalhou = false;
            // Copied before ExecutaAtalho moves on, so the failure message names the confirmed
            // animal's sequence and not the next one's.
            const QVariant sequencia = RegistroAbate.sequenciaAbate;
            try {
                ImprimeEtiquetaCouro();
            } catch (const std::exception& e) {
                couroFalhou = true;
                falhaCouro = mensagemDe(e);
            }
            // Moves to the next animal before the messages are set, so that preparing the screen
            // cannot overwrite them.
            operacaoTela.atalhoAcionado = 1;
            ExecutaAtalho();
            LimpaRFID();
            if (couroFalhou) {
                Mensagem(tr("Atenção! Falha na Impressão da Etiqueta! Sequência: ") + sequencia.toString(), Qt::red);
                MensagemTecnica(tr("Mensagem Técnica: ") + falhaCouro, Qt::white, 11);
            } else {
                lblMensagem->setText(tr("CONFIRMADO!"));
            }
        }
        // Runs after a rollback as well as after a commit, and is skipped only when the checks
        // refused the animal.
        AtualizaSequenciasGeradas();
    }

    // Outside the confirmation block: with reader type "L" the window returns to the ear tag
    // whether the animal was confirmed, refused or rolled back.
    if (igual(Parametros.tipo_leitor, "L")) {
        operacaoTela.atalhoAcionado = 113;
        ExecutaAtalho();
    }
}
