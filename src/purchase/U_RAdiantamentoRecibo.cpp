/*
 * Fills the labels of the advance receipt just before they print, reading three datasets that the
 * caller owns and keeps on the rows to be printed. The report hook sets the logo, the user, the
 * company name and the place with the issue date. The band hooks then set the company block, the
 * amount in figures and words, and the producer's data.
 */
#include "purchase/U_RAdiantamentoRecibo.h"

#include "framework/C_Global.h"
#include "platform/core/ValorExtenso.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"

namespace {

// The name is converted from UTF-8 because some field names carry accents, such as "Endereço".
QString texto(const db::Dataset& d, const char* campo) { return d.fieldByName(QString::fromUtf8(campo)).asString(); }

}  // namespace

// The datasets are kept by reference and read again at each hook, so they must outlive this
// object.
TF_RAdiantamentoRecibo::TF_RAdiantamentoRecibo(db::Dataset& empresa, db::Dataset& adiantamento, db::Dataset& ordem,
                                               QObject* owner)
    : QObject(owner), empresa_(empresa), adiantamento_(adiantamento), ordem_(ordem) {
    QuickRep.beforePrint = [this] { QuickRepBeforePrint(); };
    QRBand1->beforePrint = [this] { QRBand1BeforePrint(); };
    QRBand2->beforePrint = [this] { QRBand2BeforePrint(); };
    QRBand3->beforePrint = [this] { QRBand3BeforePrint(); };
}

void TF_RAdiantamentoRecibo::QuickRepBeforePrint() {
    LoadLogoTipo();
    QuickRep.userName = UsuarioBanco();
    const QString firma = texto(empresa_, "RAZAO_SOCIAL");
    QRLabelEmpresa->setText(firma);
    QRLabelFirma->setText(firma);
    QRLabelLocalData->setText(texto(empresa_, "CIDADE") + QStringLiteral(", ") +
                              ordem_.fieldByName(QStringLiteral("Emissão")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
}

// Read once for both copies; a company without a logo prints none.
void TF_RAdiantamentoRecibo::LoadLogoTipo() {
    // The flag, not the picture, records that the logo was read, so a company without one is not
    // looked up again.
    if (logoCarregado_) return;
    QRImage1->picture = LogotipoEmpresa();
    logoCarregado_ = true;
}

void TF_RAdiantamentoRecibo::QRBand1BeforePrint() {
    QRLabelFilial->setText(texto(empresa_, "Filial"));
    QRLabelEndereco->setText(texto(empresa_, "Endereço"));
    QRLabelInscricao->setText(texto(empresa_, "INSCRICAO_ESTADUAL"));
    QRLabelFone->setText(texto(empresa_, "FAX"));
    QRLabelCnpj->setText(texto(empresa_, "CGC"));
    QRLabelValor->setText(adiantamento_.fieldByName(QStringLiteral("Valor")).asDecimal().round(2).toPtBrString());
    // Copies count from 0: copy 0 prints "1ª Via" with an empty mark, a later one prints "2ª Via"
    // and "Cópia".
    const bool primeira = QuickRep.currentCopy() == 0;
    QRLabelVia->setText(primeira ? tr("1ª Via") : tr("2ª Via"));
    QRLabelCopia->setText(primeira ? QString() : tr("Cópia"));
}

void TF_RAdiantamentoRecibo::QRBand2BeforePrint() {
    // Rounded once before both uses, so the figures and the words state the same amount: 1234.567
    // becomes 1234.57 in both.
    const Decimal valor = adiantamento_.fieldByName(QStringLiteral("Valor")).asDecimal().round(2);
    QRLabelImportancia->setText(valor.toPtBrString());
    QRLabelExtenso->setText(u'(' + ValorPorExtenso(valor).toUpper() + u')');
    QRLabelPecuarista->setText(texto(ordem_, "Pecuarista") + QStringLiteral("   ") + tr("I.E. Nº") + u' ' +
                               texto(ordem_, "RG_INSCRICAO") + QStringLiteral("   ") + tr("UF") + u' ' + texto(ordem_, "UF"));
}

void TF_RAdiantamentoRecibo::QRBand3BeforePrint() {
    QRLabelNome->setText(texto(ordem_, "Pecuarista"));
    QRLabelPropriedade->setText(texto(ordem_, "Propriedade Rural"));
    QRLabelCidade->setText(texto(ordem_, "Cidade"));
    QRLabelCpfCnpj->setText(texto(ordem_, "CPF_CNPJ"));
}
