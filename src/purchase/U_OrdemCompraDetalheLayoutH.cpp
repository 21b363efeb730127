// The slaughter romaneio by half-carcass (layout H): the lot's weighings with both halves
// numbered, and the species and class summaries, previewed.
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "platform/core/Abort.h"
#include "platform/report/Report.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/C_RelatorioCampos.h"
#include "purchase/C_RomaneioAbateH.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QCoreApplication>
#include <QDateTime>

using relatorio::campo;
using relatorio::rotulo;

namespace {

const QString kPeso = QStringLiteral("##,###,##0.00");

// One report column: the dataset field, its untranslated title, its width and an optional display
// mask. The strings are plain pointers, so they must be literals or outlive the call to colunas.
struct Coluna {
    const char* campo;
    const char* titulo;
    double largura;
    const char* formato;
};

QFont negrito(int pontos = 8) {
    QFont f;
    f.setPointSize(pontos);
    f.setBold(true);
    return f;
}

// Titles in one band and fields in another, side by side in the same columns.
void colunas(report::Band* titulos, report::Band* linhas, db::Dataset* dados, std::initializer_list<Coluna> lista,
             double yTitulo = 0) {
    // Running left edge: each column moves it by its width plus a gap of 1. In the weighing list
    // the widths 32, 30 and 16 put the fourth column, PESO, at 33 + 31 + 17 = 81.
    double x = 0;
    for (const Coluna& c : lista) {
        // A free function has no tr() of its own, so the title is looked up in the translation
        // context of TF_OrdemCompraDetalhe.
        auto* t = rotulo(titulos, QCoreApplication::translate("TF_OrdemCompraDetalhe", c.titulo), x, yTitulo, c.largura, true);
        const QString formato = c.formato ? QString::fromUtf8(c.formato) : QString();
        // A mask marks a numeric column here, so its title is right-aligned; text columns pass
        // nullptr and keep the label's default alignment.
        if (!formato.isEmpty()) t->alignment = Qt::AlignRight | Qt::AlignVCenter;
        // A column without a field still prints its title and takes up its width. The name is
        // decoded as UTF-8 because one field, TIPIFICAÇÃO, has accented letters.
        if (c.campo) campo(linhas, dados, QString::fromUtf8(c.campo), x, 0, c.largura, formato);
        x += c.largura + 1;
    }
}

}  // namespace

// Brings both summary queries to the lot the weighings were opened with. The lot is read back from
// the parameter of Q_RomaneioAbate and not from the current row of Q_LoteAbate, so the three
// datasets describe the same lot.
void TF_OrdemCompraDetalhe::Q_RomaneioAbateAfterOpen() {
    const QVariant lote = Q_RomaneioAbate.paramByName(QStringLiteral("ID_LOTE_ABATE")).value();
    for (db::Query* q : {&Q_ResumoRomaneioAbate, &Q_ResumoRomaneioAbate2}) {
        q->close();
        q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
    }
    // Opened only after the loop, when both queries have been closed and given the new lot.
    db::Query::openTogether({&Q_ResumoRomaneioAbate, &Q_ResumoRomaneioAbate2});
}

// Layout H: nothing to print for a lot without weighings of an order with a property and a
// currency.
void TF_OrdemCompraDetalhe::ImprimeRomaneioAbateH() {
    // The query is closed and reopened with the current lot's key, so the weighings are read again
    // at each print. The summaries follow at once through Q_RomaneioAbateAfterOpen, before the
    // test for an empty result.
    Q_RomaneioAbate.close();
    Q_RomaneioAbate.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    Q_RomaneioAbate.open();
    Q_RomaneioAbateAfterOpen();
    if (Q_RomaneioAbate.isEmpty()) {
        Dialogs::information(tr("Não há dados para impressão do relatório!"));
        // Ends the print before any report is built or any preview appears.
        throw Abort();
    }
    // The report lives only for this call, while the datasets it points to are members of the
    // window and outlive it.
    report::Report rbRelatorioRomaneioAbate;
    MontaRomaneioAbateH(rbRelatorioRomaneioAbate);
    TF_Preview preview(this);
    preview.Execute(rbRelatorioRomaneioAbate);
}

// The leading :: is required: without it the name would resolve to this one-argument member and
// the call with four arguments would not compile.
void TF_OrdemCompraDetalhe::MontaRomaneioAbateH(report::Report& r) {
    ::MontaRomaneioAbateH(r, Q_RomaneioAbate, Q_ResumoRomaneioAbate, Q_ResumoRomaneioAbate2);
}

// Builds the whole layout into r: page header, weighing lines, a summary band with two subreports,
// and page footer. It opens no dataset and keeps the addresses of the three it gets, so they must
// be open when printed and outlive r. Any datasets with the same field names will do.
void MontaRomaneioAbateH(report::Report& r, db::Dataset& romaneio, db::Dataset& resumo1, db::Dataset& resumo2) {
    const auto tr = [](const char* texto) { return QCoreApplication::translate("TF_OrdemCompraDetalhe", texto); };
    db::Dataset* dados = &romaneio;
    r.dataset = dados;
    r.title = tr("Romaneio de Abate");
    r.margins = QMarginsF(8, 8, 8, 8);

    report::Band* cabecalho = r.addBand(report::BandType::PageHeader, 52);
    auto* logo = cabecalho->add<report::Image>(QStringLiteral("ppImage1"));
    logo->geometry = QRectF(0, 0, 32, 15);
    auto* titulo = rotulo(cabecalho, tr("Romaneio de Abate"), 60, 2, 90);
    titulo->font = negrito(14);
    titulo->geometry.setHeight(8);
    // One label and value pair of the page header, with its position in the band.
    struct Dado {
        const char* titulo;
        const char* campo;
        double x;
        double y;
        const char* formato;
    };
    const Dado dadosCabecalho[] = {
        {QT_TR_NOOP("Pecuarista:"), "PECUARISTA", 0, 17, nullptr},    {QT_TR_NOOP("Lote:"), "NUMERO_LOTE", 130, 17, nullptr},
        {QT_TR_NOOP("Propriedade:"), "PROPRIEDADE", 0, 22, nullptr},  {QT_TR_NOOP("OC:"), "ID_ORDEM_COMPRA_GADO", 130, 22, nullptr},
        {QT_TR_NOOP("Endereço:"), "ENDERECO", 0, 27, nullptr},        {QT_TR_NOOP("Moeda:"), "MOEDA", 130, 27, nullptr},
        {QT_TR_NOOP("Cidade:"), "CIDADE", 0, 32, nullptr},            {QT_TR_NOOP("Quantidade:"), "QUANTIDADE_CABECA", 130, 32, nullptr},
        {QT_TR_NOOP("Data de Abate:"), "DATA_ABATE", 0, 37, "dd/mm/yyyy"}, {QT_TR_NOOP("Curral:"), "CURRAL", 130, 37, nullptr},
        {QT_TR_NOOP("Estabelecimento:"), "ESTABELECIMENTO", 0, 42, nullptr},
    };
    for (const Dado& d : dadosCabecalho) {
        rotulo(cabecalho, tr(d.titulo), d.x, d.y, 25, true);
        // The value starts 26 after its label, which is 25 wide. Left-hand values run from 26 to
        // 126 and so stop short of the right-hand labels at 130; right-hand ones start at 156 and
        // get 48.
        auto* t = campo(cabecalho, dados, QString::fromUtf8(d.campo), d.x + 26, d.y, d.x == 0 ? 100 : 48);
        if (d.formato) t->displayFormat = QString::fromUtf8(d.formato);
    }
    auto* regua = cabecalho->add<report::Shape>(QStringLiteral("ppLine1"), report::Shape::Kind::Line);
    regua->geometry = QRectF(0, 47.5, r.printableWidth(), 0);

    report::Band* detalhe = r.addBand(report::BandType::Detail, 4.5);
    // The titles go into the page header at 48, just under the rule at 47.5, and not into the
    // detail band, so they appear once per page and not per weighing. They fill the last 4 of the
    // band's height of 52.
    colunas(cabecalho, detalhe, dados,
            {{"DESCRICAO_ESPECIE", QT_TR_NOOP("Categoria"), 32, nullptr},
             {"TIPIFICAÇÃO", QT_TR_NOOP("CG"), 30, nullptr},
             {"SEQBANDA1", QT_TR_NOOP("Banda Um"), 16, nullptr},
             {"PESO", QT_TR_NOOP("Kilos"), 18, "##,###,##0.00"},
             {"SEQBANDA2", QT_TR_NOOP("Banda Dois"), 16, nullptr},
             {"PESO2", QT_TR_NOOP("Kilos"), 18, "##,###,##0.00"},
             {"TOTAL", QT_TR_NOOP("Total"), 20, "##,###,##0.00"},
             {"PESO_INICIAL", QT_TR_NOOP("Desde"), 16, "#0.00"},
             {"PESO_FINAL", QT_TR_NOOP("Até"), 16, "#0.00;;  -    "}},
            48);

    report::Band* resumo = r.addBand(report::BandType::Summary, 20);
    rotulo(resumo, tr("TOTAL"), 0, 1, 30, true);
    // The totals arrive ready as dataset fields; nothing is added up here. Their positions 81, 117
    // and 136 are the left edges colunas works out for PESO, PESO2 and TOTAL, so a change to any
    // earlier column width means moving them by hand.
    campo(resumo, dados, QStringLiteral("PESO_TOTAL1"), 81, 1, 18, kPeso)->font = negrito();
    campo(resumo, dados, QStringLiteral("PESO_TOTAL2"), 117, 1, 18, kPeso)->font = negrito();
    campo(resumo, dados, QStringLiteral("TOTAL_GERAL"), 136, 1, 20, kPeso)->font = negrito();

    // Per species, class, typification and quality.
    auto* classes = resumo->add<report::SubReport>(QStringLiteral("ppSubReport1"));
    classes->geometry = QRectF(0, 8, r.printableWidth(), 5);
    report::Report& sub1 = classes->report();
    // The subreport runs over its own dataset, independent of the weighings that drive the outer
    // report.
    sub1.dataset = &resumo1;
    report::Band* titulos1 = sub1.addBand(report::BandType::Title, 6);
    report::Band* linhas1 = sub1.addBand(report::BandType::Detail, 4.5);
    // The column lists below repeat these masks as literals, because Coluna holds const char*
    // while campo takes a QString. Change both places together.
    const QString quantidade = QStringLiteral("#,0.0;-#,0.0");
    const QString peso = QStringLiteral("#,0.00;-#,0.00");
    colunas(titulos1, linhas1, &resumo1,
            {{"DESCRICAO_ESPECIE", QT_TR_NOOP("Espécie"), 30, nullptr},
             {"CLASSIFICACAO", QT_TR_NOOP("Classificação Kg"), 40, nullptr},
             {"TIPIFICACAO", QT_TR_NOOP("CG"), 30, nullptr},
             {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 20, "#,0.0;-#,0.0"},
             {"PESO", QT_TR_NOOP("Peso"), 22, "#,0.00;-#,0.00"},
             {"MEDIA", QT_TR_NOOP("Média"), 20, "#,0.00;-#,0.00"}},
            1);
    // Groups the rows by species, with no header and a footer of 5.5. The rows need to arrive
    // ordered by species, since a group ends when its field changes. The footer prints the species
    // figures, which the dataset supplies on its rows.
    report::Group& especie = sub1.addGroup(QStringLiteral("DESCRICAO_ESPECIE"), 0, 5.5);
    rotulo(especie.footer, tr("Total Geral"), 31, 0.5, 40, true);
    campo(especie.footer, &resumo1, QStringLiteral("QUANTIDADE_ESPECIE"), 133, 0.5, 20, quantidade)->font = negrito();
    campo(especie.footer, &resumo1, QStringLiteral("PESO_ESPECIE"), 154, 0.5, 22, peso)->font = negrito();
    campo(especie.footer, &resumo1, QStringLiteral("MEDIA_ESPECIE"), 177, 0.5, 20, peso)->font = negrito();

    // Per species.
    auto* especies = resumo->add<report::SubReport>(QStringLiteral("ppSubReport2"));
    especies->geometry = QRectF(0, 14, r.printableWidth(), 5);
    report::Report& sub2 = especies->report();
    sub2.dataset = &resumo2;
    report::Band* titulos2 = sub2.addBand(report::BandType::Title, 8);
    report::Band* linhas2 = sub2.addBand(report::BandType::Detail, 4.5);
    colunas(titulos2, linhas2, &resumo2,
            {{"DESCRICAO_ESPECIE", QT_TR_NOOP("Espécie"), 40, nullptr},
             {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 22, "#,0.0;-#,0.0"},
             {"PESO", QT_TR_NOOP("Peso"), 26, "#,0.00;-#,0.00"},
             {"MEDIA", QT_TR_NOOP("Média"), 22, "#,0.00;-#,0.00"}},
            3);
    // Two lines of totals, at 1 and 6. Quantity and weight start at 41 and 64, the left edges of
    // their columns above; the average starts at 100 because the unit label takes 91 to 99.
    report::Band* totais2 = sub2.addBand(report::BandType::Summary, 11);
    rotulo(totais2, tr("Quantidade de Animais"), 0, 1, 40, true);
    campo(totais2, &resumo2, QStringLiteral("QUANTIDADE_TOTAL"), 41, 1, 22, quantidade)->font = negrito();
    rotulo(totais2, tr("Total"), 0, 6, 40, true);
    campo(totais2, &resumo2, QStringLiteral("PESO_TOTAL"), 64, 6, 26, peso)->font = negrito();
    rotulo(totais2, tr("Kg"), 91, 6, 8, true);
    campo(totais2, &resumo2, QStringLiteral("MEDIA_TOTAL"), 100, 6, 22, peso)->font = negrito();
    rotulo(totais2, tr("Kg"), 123, 6, 8, true);

    report::Band* rodape = r.addBand(report::BandType::PageFooter, 7);
    auto* linha = rodape->add<report::Shape>(QStringLiteral("ppLine2"), report::Shape::Kind::Line);
    linha->geometry = QRectF(0, 0.5, r.printableWidth(), 0);
    rotulo(rodape, QStringLiteral("Korbinel - Sistemas Corporativos"), 0, 1.5, 60);
    // User and issue time are left empty here and filled in by the beforePrint callback below.
    auto* usuario = rotulo(rodape, QString(), 62, 1.5, 50);
    auto* emissao = rotulo(rodape, QString(), 113, 1.5, 45);
    auto* pagina = rodape->add<report::SystemText>(QStringLiteral("ppSystemVariable2"), report::SystemValue::PageOfPages);
    // The width is what remains right of 160, so the page number ends at the right margin whatever
    // the paper; a printable width of 194 would leave 34.
    pagina->geometry = QRectF(160, 1.5, r.printableWidth() - 160, 4.5);
    pagina->font.setPointSize(8);
    pagina->alignment = Qt::AlignRight | Qt::AlignVCenter;

    // rbRelatorioRomaneioAbateBeforePrint and ppHeaderBand1BeforePrint.
    const QImage logotipo = LogotipoEmpresa();
    // Everything is captured by value because the callback runs after this function has returned,
    // when references to its locals would dangle. Setting the texts here makes the time that of
    // the printing, not of the building.
    r.beforePrint = [tr, usuario, emissao] {
        usuario->setText(tr("Usuário: ") + UsuarioBanco());
        emissao->setText(tr("Emissão:") + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    };
    cabecalho->beforePrint = [logo, logotipo] { logo->picture = logotipo; };
}
