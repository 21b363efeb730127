/*
 * Lays out a receipt for an advance on cattle purchases as three bands: a title with company data
 * and amount, a detail with the declaration, and a summary with the signature and the payee's
 * data. The constructor places fixed wording and empty labels at absolute positions. The empty
 * labels are kept in members, which must be filled before the report is printed. No data is read
 * here.
 */
#include "purchase/C_RFaturamentoEntradaReciboRelatorio.h"

#include <QCoreApplication>

namespace {

// Supplies the translation context by hand for the helpers and constructor; changing that string
// would detach the existing translations.
QString tr(const char* texto) { return QCoreApplication::translate("TCF_RFaturamentoEntradaReciboRelatorio", texto); }

// Positions are relative to the band. Height is always 5, so a caller needing more changes the
// returned label. Every label gets the same object name, so the returned pointer is the way to
// reach one later.
report::Label* texto(report::Band* banda, const QString& conteudo, double x, double y, double largura, int pontos = 9,
                     bool negrito = false) {
    auto* l = banda->add<report::Label>(QStringLiteral("QRLabel"), conteudo);
    l->geometry = QRectF(x, y, largura, 5);
    l->font.setPointSize(pontos);
    l->font.setBold(negrito);
    return l;
}

}  // namespace

TCF_RFaturamentoEntradaReciboRelatorio::TCF_RFaturamentoEntradaReciboRelatorio() {
    QuickRep.title = tr("Recibo");
    // Each sheet carries the receipt twice, so band heights count double when judging whether it
    // still fits.
    QuickRep.copiesOnPage = 2;
    QuickRep.margins = QMarginsF(12, 8, 12, 8);

    // Band heights must cover their lowest label: here the last one starts at 27 and ends at 32,
    // within 34.
    QRBand1 = QuickRep.addBand(report::BandType::Title, 34);
    QRImage1 = QRBand1->add<report::Image>(QStringLiteral("QRImage1"));
    QRImage1->geometry = QRectF(0, 0, 30, 15);
    texto(QRBand1, tr("Empresa:"), 32, 0, 18, 9, true);
    QRLabelEmpresa = texto(QRBand1, {}, 50, 0, 90, 9, true);
    texto(QRBand1, tr("Filial:"), 32, 5, 18);
    QRLabelFilial = texto(QRBand1, {}, 50, 5, 90);
    QRLabelEndereco = texto(QRBand1, {}, 50, 10, 90);
    texto(QRBand1, tr("Inscr. Est."), 32, 15, 18);
    QRLabelInscricao = texto(QRBand1, {}, 50, 15, 40);
    texto(QRBand1, tr("Fone/Fax"), 92, 15, 16);
    QRLabelFone = texto(QRBand1, {}, 108, 15, 40);
    texto(QRBand1, tr("CNPJ"), 32, 20, 18);
    QRLabelCnpj = texto(QRBand1, {}, 50, 20, 50);
    // The 14-point heading needs more than the helper's height of 5, hence 8; it still ends before
    // the next label at 10.
    texto(QRBand1, tr("Recibo"), 150, 0, 36, 14, true)->geometry.setHeight(8);
    texto(QRBand1, tr("Valor Recebido"), 150, 10, 36);
    texto(QRBand1, tr("R$"), 150, 15, 8, 10, true);
    QRLabelValor = texto(QRBand1, {}, 158, 15, 28, 10, true);
    // Right alignment holds the last digit at the edge, 158 + 28 = 186, whatever the length of the
    // amount.
    QRLabelValor->alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRLabelVia = texto(QRBand1, {}, 150, 22, 36, 9, true);
    QRLabelCopia = texto(QRBand1, {}, 150, 27, 36);

    QRBand2 = QuickRep.addBand(report::BandType::Detail, 52);
    // The sentence is assembled from adjoining boxes: this one ends at 120, where the bold name
    // begins and runs to 186. Longer wording here means moving the next box too.
    texto(QRBand2, tr("DECLARO, para os devidos fins de direito, ter recebido da firma"), 0, 0, 120);
    QRLabelFirma = texto(QRBand2, {}, 120, 0, 66, 9, true);
    texto(QRBand2, tr("a importância líquida de R$"), 0, 6, 46);
    QRLabelImportancia = texto(QRBand2, {}, 46, 6, 28, 9, true);
    QRLabelExtenso = texto(QRBand2, {}, 0, 11, 186, 9, true);
    // May run past one line even at the full width of 186, so it wraps and is allowed to stretch.
    QRLabelExtenso->wordWrap = true;
    QRLabelExtenso->stretch = true;
    texto(QRBand2, tr("referente ao pagamento de:"), 0, 18, 46);
    texto(QRBand2, tr("adiantamento para compras futuras"), 46, 18, 100, 9, true);
    texto(QRBand2, tr("relativo ao negócio de compra de gado de"), 0, 24, 70);
    QRLabelPecuarista = texto(QRBand2, {}, 70, 24, 116, 9, true);
    texto(QRBand2, tr("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a "
                      "receber."),
          0, 32, 186)
        ->wordWrap = true;

    QRBand3 = QuickRep.addBand(report::BandType::Summary, 40);
    QRLabelLocalData = texto(QRBand3, {}, 0, 0, 120);
    auto* linha = QRBand3->add<report::Shape>(QStringLiteral("QRShape1"), report::Shape::Kind::Line);
    // Zero height makes this a horizontal rule from 100 to 186, with its caption starting one unit
    // below.
    linha->geometry = QRectF(100, 12, 86, 0);
    texto(QRBand3, tr("Assinatura"), 130, 13, 30);
    texto(QRBand3, tr("Nome:"), 0, 19, 22);
    QRLabelNome = texto(QRBand3, {}, 22, 19, 164);
    texto(QRBand3, tr("Endereço:"), 0, 24, 22);
    QRLabelPropriedade = texto(QRBand3, {}, 22, 24, 164);
    texto(QRBand3, tr("Cidade:"), 0, 29, 22);
    QRLabelCidade = texto(QRBand3, {}, 22, 29, 100);
    texto(QRBand3, tr("CPF/CNPJ:"), 0, 34, 22);
    QRLabelCpfCnpj = texto(QRBand3, {}, 22, 34, 60);
}
