// What disqualifies the animal for its lot's destination: sex, age band, breed and chronology
// judged against its document (or the transit documents' counts), by hand or automatically,
// the manual disqualification on the line, and the steps that complete the animal.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace PontoControle;

namespace PontoControle {
// One query serves two lookups. With :MES = 1 it finds the band whose month range holds
// :IDADE_MESES, both ends included; with :MES = 0 it finds the band by its code. Both values are
// bound in either mode and the WHERE ignores the one that does not apply: at 20 months with :MES =
// 1, a band of 13 to 24 matches whatever the code.
const char* const kSqlIdade = R"SQL(SELECT /*PRG #8445*/ I.* FROM ZORVE_PEC.IDADE I
 WHERE ((:MES = 1) AND (:IDADE_MESES BETWEEN I.MESES_INICIO AND I.MESES_FIM))
    OR ((:MES = 0) AND (I.CODIGO_IDADE = :CODIGO_IDADE)))SQL";
}  // namespace PontoControle

namespace {

// Starts from a default QFont, so only the size is set and the label's own family and weight are
// not kept, unlike MensagemTecnica, which copies the label's font first.
QFont fonteTecnica(int pontos) {
    QFont f;
    f.setPointSize(pontos);
    return f;
}

}  // namespace

// ---- steps F1 and F5 to F11

bool TF_PontoControleRastreabilidade1::ExigeBrinco(bool voltaAoBrinco) {
    // The gate of the steps: callers leave on false before they enable or read their field.
    if (operacaoTela.leuBrinco) return true;
    Mensagem(tr("É necessário LER O BRINCO antes !"), Qt::white);
    // Only stored here, not executed. It is the same code that ConfereAnimal sets when the ear tag
    // is missing.
    if (voltaAoBrinco) operacaoTela.atalhoAcionado = 113;
    return false;
}

// The list is reloaded before the choice is read, so a typification removed from the table
// meanwhile ends as no choice instead of an old id.
void TF_PontoControleRastreabilidade1::PassoTipificacao() {
    if (!ExigeBrinco()) return;
    ReabreLista(cbTipificacao, Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_CARCACA"));
    lblMensagemTecnica->clear();
    cbTipificacao->setEnabled(true);
    cbTipificacao->setFocus();
    AtualizaTipificacao();
}

// Passes false to the gate, so without an ear tag the message appears but the shortcut stays as it
// was.
void TF_PontoControleRastreabilidade1::PassoSexo() {
    if (!ExigeBrinco(false)) return;
    edtSexo->setEnabled(true);
    edtSexo->setFocus();
    // Each run switches the sex: F becomes M, and anything else, blank included, becomes F. From
    // an empty field the first run gives F and the second M. It must precede ClassificaSexo, which
    // reads the field.
    edtSexo->setText(edtSexo->text().trimmed() == QLatin1String("F") ? QStringLiteral("M") : QStringLiteral("F"));
    ClassificaSexo();
}

// Classifies at once with the code already in the field. Outside mode 2 every run flips the age
// flag, so running the step twice restores it.
void TF_PontoControleRastreabilidade1::PassoIdade() {
    if (!ExigeBrinco()) return;
    edtIdade->setEnabled(true);
    edtIdade->setFocus();
    edtIdade->selectAll();
    ClassificaIdade();
}

void TF_PontoControleRastreabilidade1::PassoRaca() {
    if (!ExigeBrinco()) return;
    cbRaca->setEnabled(true);
    cbRaca->setFocus();
    ClassificaRaca();
}

void TF_PontoControleRastreabilidade1::PassoDesclassificacao() {
    if (!ExigeBrinco()) return;
    clbDesclassificacaoManual->setEnabled(true);
    clbDesclassificacaoManual->setFocus();
    // Tested before MarcaDesclassificacaoManual raises the flag: the first run for an animal
    // unticks motives left in the list, while later runs keep the operator's ticks and only show
    // the motive as a tooltip.
    if (RegistroAbate.anomalias.desclassificadoCanaleta)
        clbDesclassificacaoManual->setToolTip(Parametros.motivoDesclassificacaoCanaleta.toString());
    else
        DesmarcaMotivos();
    MarcaDesclassificacaoManual();
}

// Age comes before genus because the genus list is renewed from the age band in LeIdade. An empty
// or unregistered age stops the step before the ear tag is even asked for.
void TF_PontoControleRastreabilidade1::PassoGenero() {
    const QString idade = edtIdade->text().trimmed();
    // Writes to the technical label, not through Mensagem, and points the shortcut at the age with
    // the code ConfereAnimal uses for it. The label is cleared further down once the checks pass.
    const auto avisa = [this](const QString& texto) {
        operacaoTela.atalhoAcionado = 117;
        QPalette p = lblMensagemTecnica->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        lblMensagemTecnica->setPalette(p);
        lblMensagemTecnica->setFont(fonteTecnica(15));
        lblMensagemTecnica->setText(texto);
    };
    if (idade.isEmpty()) {
        avisa(tr("É necessário informar a Idade antes !"));
        return;
    }
    if (!IdadeCadastrada(idade)) {
        avisa(tr("IDADE informada não cadastrada!!"));
        return;
    }
    if (!ExigeBrinco()) return;
    CarregaGeneros();
    lblMensagemTecnica->clear();
    cbGenero->setEnabled(true);
    cbGenero->setFocus();
    LeGenero();
}

void TF_PontoControleRastreabilidade1::PassoCarimbo() {
    if (!ExigeBrinco()) return;
    cbCarimbo->setEnabled(true);
    // A single stamp leaves nothing to choose, so it is selected before being read. With several,
    // the current row is read as it stands, and no row gives Null.
    if (cbCarimbo->count() == 1) {
        cbCarimbo->setCurrentIndex(0);
        LeCarimbo();
        KeyPreview = true;
    }
    cbCarimbo->setFocus();
    LeCarimbo();
}

void TF_PontoControleRastreabilidade1::PassoQualidade() {
    if (!ExigeBrinco()) return;
    ReabreLista(cbQualidade, Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA"));
    lblMensagemTecnica->clear();
    cbQualidade->setEnabled(true);
    cbQualidade->setFocus();
    AtualizaQualidade();
}

// A lookup's list reopened, keeping the row chosen.
void TF_PontoControleRastreabilidade1::ReabreLista(QComboBox* lista, db::Query& q, const QString& chave) {
    // Taken before clear(), which drops the current item. Rows are matched by id, not by position,
    // so the choice survives a changed order.
    const QVariant escolhida = lista->currentData();
    q.close();
    q.open();
    lista->clear();
    for (q.first(); !q.eof(); q.next())
        lista->addItem(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), inteiroDe(q.fieldByName(chave)));
    // Set explicitly in both cases, because Qt can select the first item added to an empty list. A
    // row that is gone makes findData return -1, which leaves nothing selected.
    lista->setCurrentIndex(escolhida.isValid() ? lista->findData(escolhida) : -1);
}

// ---- sex

void TF_PontoControleRastreabilidade1::ContaSexosRegistrados(int& machos, int& femeas) {
    // Counts the lot's records already in the table, so the animal on screen is not among them;
    // callers add 1 for it. Without a GROUP BY the query returns one row, hence no test for an
    // empty result.
    Consulta q(DBXConnection(), linhas(R"SQL(SELECT SUM(CASE WHEN R.SEXO = 'M' THEN 1 ELSE 0 END) QTD_MACHO,
       SUM(CASE WHEN R.SEXO = 'F' THEN 1 ELSE 0 END) QTD_FEMEA
  FROM ZORVE_PEC.REGISTRO_ABATE R
 WHERE R.ID_LOTE_ABATE = :ID_LOTE_ABATE)SQL"));
    q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(RegistroAbate.idLoteAbate.toDouble());
    q.open();
    machos = static_cast<int>(q.fieldByName(QStringLiteral("QTD_MACHO")).asInteger());
    femeas = static_cast<int>(q.fieldByName(QStringLiteral("QTD_FEMEA")).asInteger());
}

// True means disqualified: this animal would exceed the transit document's count for its sex. With
// 10 males declared and 9 recorded, 10 < 10 is false; with 10 recorded, 10 < 11 is true. The sex
// comes from the record, so ClassificaSexo stores it first. Anything but M or F gives false.
bool TF_PontoControleRastreabilidade1::ValidaQuantidadeSexoGta() {
    int machos = 0, femeas = 0;
    ContaSexosRegistrados(machos, femeas);
    const QString sexo = RegistroAbate.sexo.value.toString();
    if (sexo == QLatin1String("M")) return RegistroAbate.Gta.qtdMacho < machos + 1;
    if (sexo == QLatin1String("F")) return RegistroAbate.Gta.qtdFemea < femeas + 1;
    return false;
}

void TF_PontoControleRastreabilidade1::ClassificaSexo() {
    TAnomalia& a = RegistroAbate.anomalias;
    const QString sexo = edtSexo->text().trimmed();
    RegistroAbate.sexo.value = sexo;
    const QVariant& documento = RegistroAbate.DIA.sexo;
    // Three ways to judge: against the transit counts, against the animal's document (mode 2,
    // where a document without a sex disqualifies nothing), or by hand, where each call flips the
    // flag. In the manual way an extra call undoes the operator's decision.
    if (a.formaClassificacao == QLatin1String("GTA"))
        a.sexo.desclassificado = ValidaQuantidadeSexoGta();
    else if (igual(Parametros.modoDesclassificacaoRastreab, 2))
        a.sexo.desclassificado = !documento.isNull() && sexo != documento.toString();
    else
        a.sexo.desclassificado = !a.sexo.desclassificado;

    // Without a document the sex is also checked against the received quantities, in an item of
    // its own. That item reaches the anomaly history but is not consulted by
    // ResultadoClassificacao. A sex other than M or F leaves it unchanged.
    if (RegistroAbate.DIA.idDIA.isNull() && (sexo == QLatin1String("M") || sexo == QLatin1String("F"))) {
        int machos = 0, femeas = 0;
        ContaSexosRegistrados(machos, femeas);
        a.sexoRecebimento.desclassificado = sexo == QLatin1String("M")
                                                ? RegistroAbate.qtdeMachoRecebimento.toDouble() < machos + 1
                                                : RegistroAbate.qtdeFemeaRecebimento.toDouble() < femeas + 1;
    }
    AtualizaCores();
}

// ---- age

// The band of some months (porMeses) or of a code; Null without one.
QVariant TF_PontoControleRastreabilidade1::FaixaDaIdade(bool porMeses, const QVariant& meses, const QString& codigo,
                                                      QVariant* inicio, QVariant* fim, QVariant* codigoFaixa) {
    Consulta q(DBXConnection(), linhas(kSqlIdade));
    q.paramByName(QStringLiteral("MES")).setAsInteger(porMeses ? 1 : 0);
    q.paramByName(QStringLiteral("IDADE_MESES")).setAsFloat(meses.toDouble());
    q.paramByName(QStringLiteral("CODIGO_IDADE")).setAsString(codigo);
    q.open();
    const bool achou = !q.isEmpty();
    if (achou) q.first();
    // Gives Null when no band was found, so the caller's outputs are overwritten either way and an
    // earlier band's limits cannot linger. Outputs passed as null pointers are skipped.
    const auto coluna = [&](const char* nome) { return achou ? valorDe(q.fieldByName(QLatin1String(nome))) : QVariant(); };
    if (inicio) *inicio = coluna("MESES_INICIO");
    if (fim) *fim = coluna("MESES_FIM");
    if (codigoFaixa) *codigoFaixa = achou ? textoDe(q.fieldByName(QStringLiteral("CODIGO_IDADE"))) : QVariant();
    return achou ? inteiroDe(q.fieldByName(QStringLiteral("ID_IDADE"))) : QVariant();
}

// Looks the band up by the typed code, so the 0 months passed is ignored and idade.meses is left
// alone. An unknown code leaves a Null band. The genus rules are renewed for the band before the
// genus list is loaded.
void TF_PontoControleRastreabilidade1::LeIdade() {
    if (!operacaoTela.leuBrinco) return;
    TIdade& idade = RegistroAbate.idade;
    const QString codigo = edtIdade->text().trimmed();
    idade.codigoFaixa = codigo.isEmpty() ? QVariant() : QVariant(codigo);
    idade.idFaixa = FaixaDaIdade(false, 0, codigo, &idade.faixaInicial, &idade.faixaFinal);
    RenovaGenerosIdade(idade.idFaixa);
    CarregaGeneros();
}

// LeIdade runs first because every comparison below uses the band it stores.
void TF_PontoControleRastreabilidade1::ClassificaIdade() {
    if (!operacaoTela.leuBrinco) return;
    LeIdade();
    TAnomalia& a = RegistroAbate.anomalias;
    const TIdade& idade = RegistroAbate.idade;
    const TIdade& documento = RegistroAbate.DIA.idade;
    // Outside mode 2 the operator decides and each call flips the flag. This is why
    // btnConfirmaClick calls only LeIdade in that case.
    if (!igual(Parametros.modoDesclassificacaoRastreab, 2)) {
        a.idade.desclassificado = !a.idade.desclassificado;
    } else if (Parametros.utiliza_tolerancia_descl_idade.toInt() == 0) {
        a.idade.desclassificado = !documento.idFaixa.isNull() && idade.idFaixa != documento.idFaixa;
    } else {
        // The animal's months must fall in the typed band widened at both ends. For a band of 13
        // to 24 and a tolerance of 2, 11 to 26 months pass and 27 does not. Missing months or band
        // count as outside, but disqualify only when the document has a band.
        const int tolerancia = Parametros.tolerancia_mes.toInt();
        const bool dentro = !idade.meses.isNull() && !idade.faixaInicial.isNull() &&
                            idade.meses.toInt() >= idade.faixaInicial.toInt() - tolerancia &&
                            idade.meses.toInt() <= idade.faixaFinal.toInt() + tolerancia;
        a.idade.desclassificado = !dentro && !documento.idFaixa.isNull();
    }

    const TDestino& destino = RegistroAbate.destino;
    const QString motivo = destino.motivoDesclassCronologia.toString();
    // Judged only when the chronology point is "CAL" and the destination both demands it and names
    // a motive; otherwise the item keeps its state.
    if (igual(Parametros.ponto_desclass_cronologia, "CAL") && igual(destino.exigenciaCronologia, 1) && !motivo.isEmpty()) {
        // The band's first month is compared, and the limit itself is already too old: with a
        // maximum of 30, a band starting at 30 is disqualified and one of 25 to 36 is not.
        // Otherwise motive and flag are both reset, so correcting the age lifts the
        // disqualification.
        const bool acima = !idade.faixaInicial.isNull() && idade.faixaInicial.toInt() >= destino.mesMaximoCronologia.toInt();
        a.cronologia.siglaMotivo = acima ? motivo : QString();
        a.cronologia.desclassificado = acima;
    }
    AtualizaCores();
}

// Asks the table for the typed code without touching the record, which lets callers tell an
// unregistered code from one not yet read into it.
bool TF_PontoControleRastreabilidade1::IdadeCadastrada(const QString& codigo) {
    Consulta q(DBXConnection(), {QStringLiteral(" Select 1"), QStringLiteral("   from zorve_pec.idade i "),
                                  QStringLiteral("  where i.codigo_idade = :id_dade ")});
    q.paramByName(QStringLiteral("id_dade")).setAsString(codigo);
    q.open();
    return !q.isEmpty();
}

// ---- breed and slaughter line

void TF_PontoControleRastreabilidade1::LeRaca() {
    RegistroAbate.raca.idRaca = cbRaca->currentIndex() < 0 ? QVariant() : cbRaca->currentData();
    RegistroAbate.raca.descricao = cbRaca->currentIndex() < 0 ? QVariant() : QVariant(cbRaca->currentText());
}

void TF_PontoControleRastreabilidade1::ClassificaRaca() {
    LeRaca();
    TAnomalia& a = RegistroAbate.anomalias;
    const QVariant& documento = RegistroAbate.DIA.Raca.idRaca;
    // In mode 2 a missing breed reads as 0 and so differs from a document's nonzero breed.
    // DefineLinhaAbate follows because it depends on the breed LeRaca has just stored.
    if (!igual(Parametros.modoDesclassificacaoRastreab, 2))
        a.raca.desclassificado = !a.raca.desclassificado;
    else
        a.raca.desclassificado = !documento.isNull() && RegistroAbate.raca.idRaca.toLongLong() != documento.toLongLong();
    AtualizaCores();
    DefineLinhaAbate();
}

// The breed's slaughter line, or the default line.
void TF_PontoControleRastreabilidade1::DefineLinhaAbate() {
    // The second half of the union answers only when the first finds no line for the breed, so the
    // default never competes with the breed's own line.
    Consulta q(DBXConnection(), linhas(R"SQL(SELECT R.ID_LINHA_ABATE
  FROM ZORVE_PEC.RACA R
  JOIN ZORVE_PEC.LINHA_ABATE L ON L.ID_LINHA_ABATE = R.ID_LINHA_ABATE
 WHERE R.ID_RACA = :ID_RACA
UNION ALL
SELECT L.ID_LINHA_ABATE
  FROM ZORVE_PEC.LINHA_ABATE L
 WHERE L.PADRAO = 1
   AND NOT EXISTS (SELECT 1
                     FROM ZORVE_PEC.RACA RA
                     JOIN ZORVE_PEC.LINHA_ABATE LA ON LA.ID_LINHA_ABATE = RA.ID_LINHA_ABATE
                    WHERE RA.ID_RACA = :ID_RACA))SQL"));
    const QVariant& raca = RegistroAbate.raca.idRaca;
    q.paramByName(QStringLiteral("ID_RACA")).setAsFloat(raca.isNull() ? 0 : raca.toDouble());
    q.open();
    // With neither a breed line nor a default, the line already in the record stays.
    if (q.isEmpty()) return;
    q.first();
    RegistroAbate.idLinhaAbate = inteiroDe(q.fieldByName(QStringLiteral("ID_LINHA_ABATE")));
}

// ---- genus, stamp, typification, quality

void TF_PontoControleRastreabilidade1::LeGenero() {
    // When this point does not ask for the genus, Null is stored even if a row is selected, and
    // the slaughter record is written without one.
    const bool informa = igual(Parametros.informa_genero_primeiro_ponto, 1) && cbGenero->currentIndex() >= 0;
    RegistroAbate.especie.idEspecieGado = informa ? cbGenero->currentData() : QVariant();
    RegistroAbate.especie.descricao = informa ? QVariant(cbGenero->currentText()) : QVariant();
}

// A genus whose age rules exclude the typed band empties the age.
void TF_PontoControleRastreabilidade1::cbGeneroExit() {
    if (cbGenero->currentIndex() < 0) return;
    const QVariant& faixa = RegistroAbate.idade.idFaixa;
    // An empty result means no rule allows this genus in the band; a missing band is looked up as
    // 0. Field and record are then emptied together, so that the screen and the stored band agree.
    if (!GenerosDaIdade(faixa.isNull() ? QVariant(0) : faixa, cbGenero->currentData()).empty()) return;
    edtIdade->clear();
    lblIdadeMeses->clear();
    RegistroAbate.idade.codigoFaixa = QVariant();
    RegistroAbate.idade.idFaixa = QVariant();
}

void TF_PontoControleRastreabilidade1::LeCarimbo() {
    // The item's data is the cattle receipt id written to the record. ConfereAnimal refuses a Null
    // here when the vehicle must be informed.
    RegistroAbate.id_recebimento_gado = igual(Parametros.informar_veiculo_ponto1, 1) && cbCarimbo->currentIndex() >= 0
                                            ? cbCarimbo->currentData()
                                            : QVariant();
}

void TF_PontoControleRastreabilidade1::LeTipificacao() {
    const bool escolhida = cbTipificacao->currentIndex() >= 0;
    RegistroAbate.Tipificacao.idTipificacao = escolhida ? cbTipificacao->currentData() : QVariant();
    RegistroAbate.Tipificacao.descricao = escolhida ? QVariant(cbTipificacao->currentText()) : QVariant();
}

void TF_PontoControleRastreabilidade1::LeQualidade() {
    const bool escolhida = cbQualidade->currentIndex() >= 0;
    RegistroAbate.Qualidade.idQualidade = escolhida ? cbQualidade->currentData() : QVariant();
    RegistroAbate.Qualidade.descricao = escolhida ? QVariant(cbQualidade->currentText()) : QVariant();
}

// Typification and quality are this point's only when it does not keep an earlier point's.
void TF_PontoControleRastreabilidade1::AtualizaTipificacao() {
    // The other branch stores an empty typification, so nothing left over from an earlier choice
    // is written.
    if (igual(Parametros.NaoAlteraClassifPontoAnt, 1)) LeTipificacao();
    else RegistroAbate.Tipificacao = TTipificacao();
}

void TF_PontoControleRastreabilidade1::AtualizaQualidade() {
    if (igual(Parametros.NaoAlteraClassifPontoAnt, 1)) LeQualidade();
    else RegistroAbate.Qualidade = TQualidade();
}

// ---- manual disqualification

void TF_PontoControleRastreabilidade1::MarcaDesclassificacaoManual() {
    // The flag names no motive by itself. GravaHistoricoAnomalia writes a row for each ticked
    // motive the destination lists, so with no ticks it adds none.
    RegistroAbate.anomalias.desclassificadoCanaleta = true;
    AtualizaCores();
}

void TF_PontoControleRastreabilidade1::DesmarcaMotivos() {
    for (int i = 0; i < clbDesclassificacaoManual->count(); ++i) clbDesclassificacaoManual->item(i)->setCheckState(Qt::Unchecked);
}

// ---- checks of the confirmation

bool TF_PontoControleRastreabilidade1::ExisteClassificacaoPesagem(const QVariant& empresa, const QVariant& especie) {
    // Looked up per company and genus. ConfereAnimal calls it after its own test for a missing
    // genus, since a Null would be searched as 0.
    Consulta q(DBXConnection(), {QStringLiteral(" select 1  "), QStringLiteral("   from zorve_pec.classificacao_pesagem c  "),
                                  QStringLiteral("  where c.codigo_empresa = :codigo_empresa  "),
                                  QStringLiteral("    and c.id_especie_gado = :id_especie_gado ")});
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(empresa.toLongLong());
    q.paramByName(QStringLiteral("id_especie_gado")).setAsInteger(especie.toLongLong());
    q.open();
    return !q.isEmpty();
}

bool TF_PontoControleRastreabilidade1::SexoConfereGenero(const QVariant& especie, const QString& sexo) {
    Consulta q(DBXConnection(), {QStringLiteral(" select sexo sexo_genero "), QStringLiteral("   from zorve_pec.especie_gado e "),
                                  QStringLiteral(" where e.id_especie_gado = :id_especie_gado ")});
    q.paramByName(QStringLiteral("id_especie_gado")).setAsFloat(especie.toDouble());
    q.open();
    // A genus not found in the table is not treated as a conflict; only a row with a different sex
    // refuses the animal.
    if (q.isEmpty()) return true;
    q.first();
    return q.fieldByName(QStringLiteral("sexo_genero")).asString() == sexo;
}
