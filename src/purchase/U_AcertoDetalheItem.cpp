/*
 * Edits one payment form of a settlement, directly in the current row of the detail window's
 * query. Leaving the payment form code fills its description, due date and commitment; leaving the
 * percentage works out a value still empty; leaving the commitment code checks that it may be
 * used. The search buttons write the chosen code and then run the same exit step, so picked and
 * typed codes are treated alike. The switch plano_contas_unificado, read when the window is shown,
 * steers the commitment search here and the detail window's check before posting.
 */
#include "purchase/U_AcertoDetalheItem.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_Acerto.h"
#include "purchase/U_AcertoDetalhe.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kFormaLivre = 99;  // the payment form whose due date the user types

const char* const kEspecieTitulo = R"SQL(SELECT /*PRG# 7347*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO, CONTABILIZAR,
       CODIGO_FORNECEDOR, OBRIGATORIO_RATEIO_CUSTO_PAGAR
  FROM ZORVE_FIN.ESPECIE_TITULO
 ORDER BY CODIGO_ESPECIE)SQL";

// The form's days and the due date they give from the server's date.
const char* const kVencimento = R"SQL(SELECT /*PRG# 7347*/ DIAS,
       CAST(CAST(ZORVE.SYSDATE() AS DATE) + CAST(COALESCE(DIAS, 0) AS INTEGER) AS TIMESTAMP) AS VENCIMENTO
  FROM ZORVE_MAT.FORMA_PAGAMENTO
 WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO)SQL";

const char* const kFormasPagamento =
    "SELECT /*PRG# 7347*/ CODIGO_FORMA_PAGAMENTO AS \"Código\", DESCRICAO AS \"Descrição\" FROM ZORVE_MAT.FORMA_PAGAMENTO";

// Active financial commitments of the configured group; with the unified chart of accounts
// only leaf accounts of the company or of a company it is a branch of.
const char* const kEmpenhos = R"SQL(SELECT /*PRG# 7347*/ E.CODIGO_EMPENHO AS "Código", E.DESCRICAO AS "Descrição"
  FROM ZORVE_GER.EMPENHO E
 WHERE E.CODIGO_GRUPO_EMPENHO = :GRUPO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND (CAST(:PLANO_UNIFICADO AS INTEGER) <> 1
        OR EXISTS (SELECT 1 FROM ZORVE_FIS.CONTA_CONTABIL CC
                    WHERE CC.CONTA = E.CODIGO_EMPENHO
                      AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                           OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F
                                                     WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
                      AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)))SQL";

// Null, blank and zero all count as not filled. The blank test comes before asDecimal, so an empty
// text is not converted to a number.
bool vazioOuZero(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty() || f.asDecimal().isZero(); }

}  // namespace

TF_AcertoDetalheItem::TF_AcertoDetalheItem(TF_AcertoDetalhe& acerto)
    : TCF_DetalheAcertoFormaPagamento(&acerto.DS_FormaPagamento, &acerto),
      Q_EspecieTitulo(Data_Base(), QString::fromUtf8(kEspecieTitulo).split(u'\n'), QStringLiteral("Q_EspecieTitulo")),
      DS_EspecieTitulo(&Q_EspecieTitulo),
      acerto_(acerto) {
    // The box shows the type's code but works with its sequence number, which is the column the
    // payment form stores.
    DBLookupComboBox1->setList(&DS_EspecieTitulo, QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"));
    connect(SpeedButton12, &QPushButton::clicked, this, guard([this] { SpeedButton12Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    // The numbers do not follow the order of use: DBEdit1 is the payment form, DBEdit3 the
    // percentage and DBEdit2 the commitment.
    DBEdit1->onExit = [this] { DBEdit1Exit(); };
    DBEdit3->onExit = [this] { DBEdit3Exit(); };
    DBEdit2->onExit = [this] { DBEdit2Exit(); };
}

// A tie goes to the even digit: with two places 2.345 becomes 2.34 and 2.355 becomes 2.36.
Decimal TF_AcertoDetalheItem::Redonda(const Decimal& VR, int casas) { return VR.round(casas, RoundingMode::HalfEven); }

// Returns the field itself, so setting it changes the row being edited in the detail window's
// query.
db::Field& TF_AcertoDetalheItem::Campo(const char* nome) const {
    return acerto_.Q_FormaPagamento.fieldByName(QString::fromUtf8(nome));
}

QVariant TF_AcertoDetalheItem::Acerto(const char* nome) const {
    return acerto_.Lista().MainTable.fieldByName(QString::fromUtf8(nome)).value();
}

void TF_AcertoDetalheItem::FormShow() {
    TCF_DetalheAcertoFormaPagamento::FormShow();
    Q_EspecieTitulo.close();
    Q_EspecieTitulo.open();
    const bool alterando = acerto_.Q_FormaPagamento.state() == db::Dataset::State::Edit;
    // A new form starts with the due date open. For an existing one it is open only with form 99;
    // otherwise the date was derived from the form.
    LiberaVencimento(!alterando || Campo("CODIGO_FORMA_PAGAMENTO").asInteger() == kFormaLivre);
    // Numbers of the configuration come as Decimal.
    const QVariant plano = ValorConfiguracao(QStringLiteral("plano_contas_unificado"));
    // QVariant cannot turn a custom type into an int without a registered converter, so toInt
    // alone could read a Decimal 1 as 0 and leave the switch off. An absent value gives 0.
    plano_contas_unificado =
        plano.metaType() == QMetaType::fromType<Decimal>() ? static_cast<int>(plano.value<Decimal>().toInt64()) : plano.toInt();
    LabelEmpenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
}

void TF_AcertoDetalheItem::LiberaVencimento(bool livre) {
    DBDateEdit1->setReadOnly(!livre);
    DBDateEdit1->setEnabled(livre);
}

// ---- the payment form -----------------------------------------------------------------------

void TF_AcertoDetalheItem::SpeedButton12Click() {
    const QVariant codigo = F_PesquisaGlobal5->Open(QString::fromUtf8(kFormasPagamento), 1, 2, 1, pgSingle);
    // A null result means nothing was chosen, and the row stays as it was.
    if (codigo.isNull()) return;
    Campo("CODIGO_FORMA_PAGAMENTO").setValue(codigo);
    // Setting the field from code is not an exit from its control, so the exit step is called by
    // hand.
    DBEdit1Exit();
}

// Derives from the form's code whatever depends on it. Each exit with a code sets the commitment
// anew, replacing one chosen earlier.
void TF_AcertoDetalheItem::DBEdit1Exit() {
    const db::Field& forma = Campo("CODIGO_FORMA_PAGAMENTO");
    if (vazioOuZero(forma)) return;
    Campo("Forma Pagamento")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_MAT.FORMA_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_FORMA_PAGAMENTO"), forma.value()));
    db::Query vencimento(Data_Base(), QString::fromUtf8(kVencimento).split(u'\n'));
    vencimento.paramByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).setValue(forma.value());
    vencimento.open();
    const bool existe = !vencimento.isEmpty();
    // Form 99 leaves the date to the user. For another known form it is the server's day plus
    // DIAS: 30 days from 10 March give 9 April. An unknown code changes neither the date nor its
    // lock.
    if (forma.asInteger() == kFormaLivre) {
        LiberaVencimento(true);
    } else if (existe) {
        Campo("DATA").setValue(vencimento.fieldByName(QStringLiteral("VENCIMENTO")).value());
        LiberaVencimento(false);
        // The date has just been disabled, so the focus goes to the title type instead.
        DBLookupComboBox1->setFocus();
    }

    // An unknown form counts as 0 days, which leads to the cash commitment below.
    const int dias = existe ? static_cast<int>(vencimento.fieldByName(QStringLiteral("DIAS")).asInteger()) : 0;
    db::Field& empenho = Campo("CODIGO_EMPENHO");
    const db::Field& transferencia = acerto_.Lista().MainTable.fieldByName(QStringLiteral("COMPRA_TRANSFERENCIA"));
    // A transfer takes its commitment from the company's parameters, or 0 if there is no parameter
    // row. In other purchases the term decides: 10 days still give EMPENHO_A_VISTA, 11 give
    // EMPENHO_A_PRAZO.
    if (!transferencia.isNull() && transferencia.asInteger() != 0) {
        db::Query& parametros = acerto_.Lista().Q_Parametros;
        empenho.setValue(parametros.active() && !parametros.isEmpty()
                             ? parametros.fieldByName(QStringLiteral("EMPENHO_TRANSFERENCIA")).value()
                             : QVariant(0));
    } else {
        empenho.setValue(ValorConfiguracao(dias > 10 ? QStringLiteral("EMPENHO_A_PRAZO") : QStringLiteral("EMPENHO_A_VISTA")));
    }
    // Without a commitment the description is emptied too, so the text of an earlier one does not
    // remain.
    Campo("Empenho").setValue(empenho.isNull() ? QVariant()
                                               : PesquisaValor(QStringLiteral("ZORVE_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                               QStringLiteral("CODIGO_EMPENHO"), empenho.value()));
}

// ---- the percentage ---------------------------------------------------------------------------

void TF_AcertoDetalheItem::DBEdit3Exit() {
    const db::Field& percentagem = Campo("PERCENTAGEM");
    // Only a null or zero value is worked out; an amount already entered stays, even if the
    // percentage changes.
    if (percentagem.isNull() || !vazioOuZero(Campo("VALOR"))) return;
    const Decimal liquido = acerto_.Lista().MainTable.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asDecimal();
    // The product is taken first and rounding to cents comes last: 33.33 % of 1000.10 is 33333.333
    // / 100 = 333.33333, stored as 333.33.
    Campo("VALOR").setAsDecimal(Redonda((percentagem.asDecimal() * liquido).divide(Decimal::fromInt(100), 10), 2));
}

// ---- the commitment ---------------------------------------------------------------------------

void TF_AcertoDetalheItem::SpeedButton1Click() {
    // With the switch at 0, the test for <> 1 in kEmpenhos already holds and the ledger-account
    // condition drops out; with 1 an account has to exist.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QString::fromUtf8(kEmpenhos),
        {{QStringLiteral("GRUPO_EMPENHO"), ValorConfiguracao(QStringLiteral("GRUPO_EMPENHO"))},
         {QStringLiteral("PLANO_UNIFICADO"), plano_contas_unificado},
         {QStringLiteral("CODIGO_EMPRESA"), Acerto("Empresa")}},
        1, 2, 1, pgSingle);
    if (codigo.isNull()) return;
    Campo("CODIGO_EMPENHO").setValue(codigo);
    DBEdit2Exit();
}

void TF_AcertoDetalheItem::DBEdit2Exit() {
    const db::Field& codigo = Campo("CODIGO_EMPENHO");
    if (vazioOuZero(codigo)) return;
    const auto empenho = PesquisaRegistro(QStringLiteral("ZORVE_GER.EMPENHO"), QStringLiteral("DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO"),
                                          QStringLiteral("CODIGO_EMPENHO"), codigo.value());
    // An unknown code just clears the description; the code itself and the focus are left alone.
    if (!empenho) {
        Campo("Empenho").clear();
        return;
    }
    // The indexes follow the column list given to PesquisaRegistro, so reordering that list means
    // changing them too.
    auto valor = [&](int i) { return (*empenho)[static_cast<size_t>(i)].value(); };
    Campo("Empenho").setValue(valor(0));
    QString recusa;
    // The first reason wins when both columns are 0. The comparison is by text, so a null, whose
    // text is empty, does not refuse the commitment.
    if (valor(1).toString() == QLatin1String("0")) recusa = tr("Empenho Desativado!!");
    else if (valor(2).toString() == QLatin1String("0")) recusa = tr("Empenho não ativado para Financeiro!!");
    if (recusa.isEmpty()) return;
    Dialogs::warning(recusa);
    // The focus is back on the code before Abort ends the step, so the user can correct it at
    // once.
    DBEdit2->setFocus();
    throw Abort();
}
