// The slaughter romaneio with per-species classification, typification, quality and
// condemned-carcass summaries (layout M), previewed.
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "platform/core/Abort.h"
#include "platform/report/Report.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/C_RelatorioCampos.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QDateTime>

using relatorio::campo;
using relatorio::rotulo;

namespace {

// Builds a report as a tree of bands and nested reports over several queries of the form and shows
// it in a preview. ImprimeLayoutM opens Q_LayoutM first, then the queries that take their
// parameters from its row, and only then lets MontaLayoutM lay out the bands. Opening has to come
// before building, because building already looks at the condemned rows to choose what is visible.
// The three lists per species are the exception: a callback on the species header reopens them
// during printing, for the species Q_TotalGeral then stands on. Printing works on the form's own
// queries, so their current row matters throughout.
const QString kKg = QStringLiteral("##,###,##0.00");
const QString kArroba = QStringLiteral("##,###,##0.000");

// Runs a query again with new parameter values, closing it first so that rows left from an earlier
// print or species are not reused. The names given must be parameters of that query's statement.
void reabre(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.close();
    for (const auto& [nome, valor] : parametros) q.paramByName(QString::fromUtf8(nome)).setValue(valor);
    q.open();
}

// A nested list: a title line, column titles, one line per row.
report::Report& lista(report::Band* banda, const QString& nome, double y, db::Dataset* dados, const QString& titulo) {
    // The title band is 10 high although the title takes only its upper part: colunasDe later
    // fetches this same band and puts the column titles at 5. The reference returned is to the
    // report held by the nested element, not to a copy, so bands added to it by the caller appear
    // in the list.
    auto* sub = banda->add<report::SubReport>(nome);
    sub->geometry = QRectF(10, y, 170, 4);
    report::Report& r = sub->report();
    r.dataset = dados;
    rotulo(r.addBand(report::BandType::Title, 10), titulo, 0, 0, 60, true);
    return r;
}

}  // namespace

// Opens the queries that need nothing but the lot. The lot comes from the current row of
// Q_LayoutM, so that query must be open and have a row.
void TF_OrdemCompraDetalhe::Q_LayoutMAfterOpen() {
    const QVariant lote = Q_LayoutM.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    for (db::Query* q : {&Q_TotalGeral_Classi, &Q_Animais_Detalhe, &Q_Condenados}) reabre(*q, {{"id_lote_abate", lote}});
}

// Layout M: called once the weighing rows were read (ultima_cabeca).
void TF_OrdemCompraDetalhe::ImprimeLayoutM() {
    // The lot printed is the one Q_LoteAbate currently stands on. An empty result ends in a
    // message and an Abort before any dependent query is opened or any band built, so the caller
    // does not continue as if something had been printed.
    Q_LayoutM.close();
    Q_LayoutM.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    Q_LayoutM.open();
    if (Q_LayoutM.isEmpty()) {
        Dialogs::information(tr("Não há dados para impressão do relatório!"));
        throw Abort();
    }
    // Comes after the empty test because it reads the lot from the row just opened. It also opens
    // Q_Condenados, whose emptiness MontaLayoutM checks.
    Q_LayoutMAfterOpen();
    // The totals are limited to the range of heads, from first to last, that the Q_LayoutM row
    // carries.
    reabre(Q_TotalGeral, {{"lote_abate", Q_LayoutM.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value()},
                          {"primeira_cabeca", Q_LayoutM.fieldByName(QStringLiteral("PRIMEIRA_CABECA")).value()},
                          {"ultima_cabeca", Q_LayoutM.fieldByName(QStringLiteral("ULTIMA_CABECA")).value()}});
    // The report is declared before the preview and so outlives it: the preview works on this
    // object, and its callbacks hold pointers to elements inside it.
    report::Report ppLayout_M;
    MontaLayoutM(ppLayout_M);
    TF_Preview preview(this);
    preview.Execute(ppLayout_M);
}

// Lays out the bands on an empty report; the queries must already be open. The fields are bound to
// datasets here, while the class totals, logo, user and issue time are filled in later by the
// beforePrint callbacks.
void TF_OrdemCompraDetalhe::MontaLayoutM(report::Report& r) {
    db::Dataset* m = &Q_LayoutM;
    r.dataset = m;
    r.title = tr("Romaneio de Abate");
    r.margins = QMarginsF(8, 8, 8, 8);
    const double largura = r.printableWidth();

    report::Band* titulo = r.addBand(report::BandType::Title, 44);
    auto* logo = titulo->add<report::Image>(QStringLiteral("ppImage1"));
    logo->geometry = QRectF(0, 0, 32, 15);
    auto* nome = rotulo(titulo, tr("Romaneio de Abate"), 60, 2, 90, true);
    nome->font.setPointSize(14);
    nome->geometry.setHeight(8);
    // One caption and value pair of the heading. The width is that of the value alone: the caption
    // takes 24 from x and the value starts at x + 25, so "Quantidade:" at 130 has its value from
    // 155 to 195.
    struct Dado {
        const char* titulo;
        const char* campo;
        double x;
        double y;
        double largura;
    };
    // QT_TR_NOOP only marks the captions for the translation files; the translation itself happens
    // with tr() in the loop below. A caption added without the mark would not be collected for
    // translation.
    const Dado dados[] = {
        {QT_TR_NOOP("Pecuarista:"), "PECUARISTA", 0, 17, 100},   {QT_TR_NOOP("Quantidade:"), "QUANTIDADE_CABECA", 130, 17, 40},
        {QT_TR_NOOP("Propriedade:"), "PROPRIEDADE", 0, 22, 100}, {QT_TR_NOOP("Lote:"), "NUMERO_LOTE", 130, 22, 40},
        {QT_TR_NOOP("Cidade:"), "CIDADE", 0, 27, 60},            {QT_TR_NOOP("UF:"), "UF", 90, 27, 10},
        {QT_TR_NOOP("OC:"), "ID_ORDEM_COMPRA_GADO", 130, 27, 40}, {QT_TR_NOOP("Data:"), "DATA_INICIO", 0, 32, 30},
        {QT_TR_NOOP("Hora:"), "HORA_INICIO", 60, 32, 20},        {QT_TR_NOOP("Espécie:"), "ESPECIE", 130, 32, 60},
        {QT_TR_NOOP("Destino:"), "DESCRICAO_DESTINO", 0, 37, 100}, {QT_TR_NOOP("OBS:"), "OBSERVACOES", 130, 37, 60},
    };
    for (const Dado& d : dados) {
        rotulo(titulo, tr(d.titulo), d.x, d.y, 24, true);
        campo(titulo, m, QString::fromUtf8(d.campo), d.x + 25, d.y, d.largura);
    }

    // Per species: the carcasses and their totals.
    report::Group& especie = r.addGroup(QStringLiteral("ID_ESPECIE_GADO"), 11, 12);
    campo(especie.header, m, QStringLiteral("ID_ESPECIE_GADO"), 0, 0.5, 12)->font.setBold(true);
    campo(especie.header, m, QStringLiteral("DESCRICAO_ESPECIE"), 13, 0.5, 80)->font.setBold(true);
    const struct {
        const char* titulo;
        double x;
        double largura;
    } colunas[] = {{QT_TR_NOOP("Seq"), 0, 12}, {QT_TR_NOOP("Produto"), 13, 60}, {QT_TR_NOOP("Peso A"), 74, 24},
                   {QT_TR_NOOP("Peso B"), 99, 24}, {QT_TR_NOOP("Peso Liquído"), 124, 26}, {QT_TR_NOOP("Peso @"), 151, 26}};
    // The column's position decides its alignment: from 74 on stand the weights, set to the right
    // like figures, while "Seq" at 0 and "Produto" at 13 stay to the left. Moving the first weight
    // column means changing this limit too.
    for (const auto& c : colunas) rotulo(especie.header, tr(c.titulo), c.x, 6, c.largura, true)->alignment =
        c.x >= 74 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    report::Band* detalhe = r.addBand(report::BandType::Detail, 4.5);
    // The positions repeat those of the column titles above and have to be changed together with
    // them. "Produto", from 13 to 73, covers two fields: the species code up to 23 and its
    // description from 24.
    campo(detalhe, m, QStringLiteral("NUMERO_CARCACA"), 0, 0, 12);
    campo(detalhe, m, QStringLiteral("ID_ESPECIE_GADO"), 13, 0, 10);
    campo(detalhe, m, QStringLiteral("DESCRICAO_ESPECIE"), 24, 0, 49);
    campo(detalhe, m, QStringLiteral("PESO"), 74, 0, 24, kKg);
    campo(detalhe, m, QStringLiteral("PESO2"), 99, 0, 24, kKg);
    campo(detalhe, m, QStringLiteral("TOTAL"), 124, 0, 26, kKg);
    campo(detalhe, m, QStringLiteral("TOTAL_ARROBA"), 151, 0, 26, kArroba);
    // Three totals to a line.
    auto totais = [&](report::Band* banda, std::initializer_list<std::pair<const char*, const char*>> itens) {
        // The index gives the place: i % 3 picks the column, 64 apart, and i / 3 the line, 5
        // apart. The fourth item (i = 3) goes to x 0, y 6 and the fifth to x 64, y 6. Five items
        // thus fill two lines; a seventh would start a third at y 11 and need a taller band than
        // the 12 and 13 used here.
        int i = 0;
        for (const auto& [texto, nomeCampo] : itens) {
            const double x = (i % 3) * 64;
            const double y = 1 + (i / 3) * 5;
            rotulo(banda, tr(texto), x, y, 34, true);
            const QString n = QString::fromUtf8(nomeCampo);
            // The format follows from the field's name. ARROBA is tested first and gives three
            // decimals, counts print without a format, and the rest gets two decimals.
            // MAIOR_CARCACA is named explicitly because it is printed as the number of animals but
            // lacks the QTD prefix; another count without that prefix would print with decimals
            // unless added here.
            const bool contagem = n.startsWith(QLatin1String("QTD")) || n == QLatin1String("MAIOR_CARCACA");
            campo(banda, m, n, x + 35, y, 26, n.contains(QLatin1String("ARROBA")) ? kArroba : contagem ? QString() : kKg)
                ->alignment = Qt::AlignLeft | Qt::AlignVCenter;
            ++i;
        }
    };
    totais(especie.footer, {{QT_TR_NOOP("Qtd. de Animais:"), "QTD_ANIMAL_ESP"}, {QT_TR_NOOP("Total Kg:"), "PESO_KG_ESP"},
                            {QT_TR_NOOP("Total @:"), "PESO_ARROBA_ESP"}, {QT_TR_NOOP("Média por cabeça @:"), "MEDIA_ARROBA_ESP"},
                            {QT_TR_NOOP("Média Kg:"), "MEDIA_KG_ESP"}});

    report::Band* resumo = r.addBand(report::BandType::Summary, 13);
    totais(resumo, {{QT_TR_NOOP("Qtd. de Animais:"), "MAIOR_CARCACA"}, {QT_TR_NOOP("Total Kg:"), "TOTAL_GERAL"},
                    {QT_TR_NOOP("Total @:"), "TOTAL_GERAL_ARROBA"}, {QT_TR_NOOP("Média por cabeça @:"), "TOTAL_MEDIA_ARROBA"},
                    {QT_TR_NOOP("Média Kg:"), "TOTAL_GERAL_MEDIA"}});

    // Per species of the lot: its classes, typifications and qualities.
    auto* porEspecie = resumo->add<report::SubReport>(QStringLiteral("ppSubReport1"));
    porEspecie->geometry = QRectF(0, 13, largura, 4);
    report::Report& totalGeral = porEspecie->report();
    totalGeral.dataset = &Q_TotalGeral;
    report::Group& especieGeral = totalGeral.addGroup(QStringLiteral("ID_ESPECIE_GADO"), 20, 0);
    campo(especieGeral.header, &Q_TotalGeral, QStringLiteral("ID_ESPECIE_GADO"), 0, 0.5, 12)->font.setBold(true);
    campo(especieGeral.header, &Q_TotalGeral, QStringLiteral("DESCRICAO_ESPECIE"), 13, 0.5, 80)->font.setBold(true);
    // The rows of Q_TotalGeral only drive the change of species. What is printed sits in the group
    // header, so the detail band has neither height nor fields.
    totalGeral.addBand(report::BandType::Detail, 0);
    report::Report& classes = lista(especieGeral.header, QStringLiteral("ppSubReport2"), 6, &Q_Classificacao, tr("Classificação"));
    report::Report& tipos = lista(especieGeral.header, QStringLiteral("ppSubReport3"), 11, &Q_Tipificacao, tr("Tipificação"));
    report::Report& qualidades = lista(especieGeral.header, QStringLiteral("ppSubReport4"), 16, &Q_Qualidade, tr("Qualidade"));
    auto colunasDe = [&](report::Report& sub, db::Dataset* dados,
                         std::initializer_list<std::tuple<const char*, const char*, const char*>> lista) {
        // Takes the title band that lista created, so lista must have run on this report first.
        // Captions and fields share the same x, starting at 51 and moving 23 each time: six
        // columns stand at 51, 74, 97, 120, 143 and 166. A null format leaves the value
        // unformatted, as used for the quantities.
        report::Band* titulos = sub.band(report::BandType::Title);
        report::Band* linha = sub.addBand(report::BandType::Detail, 4.5);
        campo(linha, dados, QStringLiteral("DESCRICAO"), 0, 0, 50);
        double x = 51;
        for (const auto& [texto, nomeCampo, formato] : lista) {
            rotulo(titulos, tr(texto), x, 5, 22, true)->alignment = Qt::AlignRight | Qt::AlignVCenter;
            campo(linha, dados, QString::fromUtf8(nomeCampo), x, 0, 22, formato ? QString::fromUtf8(formato) : QString())
                ->alignment = Qt::AlignRight | Qt::AlignVCenter;
            x += 23;
        }
    };
    // The formats are written out because the tuples hold plain character strings, not QString. A
    // change to kKg or kArroba therefore does not reach these columns.
    colunasDe(classes, &Q_Classificacao,
              {{QT_TR_NOOP("Qtd"), "QUANTIDADE", nullptr}, {QT_TR_NOOP("Peso"), "PESO", "##,###,##0.00"},
               {QT_TR_NOOP("Média"), "MEDIA", "##,###,##0.00"}, {QT_TR_NOOP("Média@"), "MEDIA_ARROBA", "##,###,##0.000"},
               {QT_TR_NOOP("Valor@"), "VALOR", "##,###,##0.00"}, {QT_TR_NOOP("Total@"), "TOTAL_ARROBA", "##,###,##0.000"}});
    report::Band* totalProduto = classes.addBand(report::BandType::Summary, 5);
    rotulo(totalProduto, tr("Total Produto:"), 0, 0.5, 50, true);
    campo(totalProduto, &Q_Classificacao, QStringLiteral("QUANTIDADE_ESPECIE"), 51, 0.5, 22)->alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Plain labels, left empty here and filled by the header's callback once the rows have been
    // added up. They sit under "Peso", the second column (51 + 23 = 74), and "Total@", the sixth
    // (51 + 5 × 23 = 166), so they must move if columns are added or reordered.
    auto* somaPeso = totalProduto->add<report::Label>(QStringLiteral("ppDBCalc1"));
    somaPeso->geometry = QRectF(74, 0.5, 22, 4.5);
    auto* somaArroba = totalProduto->add<report::Label>(QStringLiteral("ppDBCalc2"));
    somaArroba->geometry = QRectF(166, 0.5, 22, 4.5);
    for (report::Label* l : {somaPeso, somaArroba}) {
        l->font.setPointSize(8);
        l->font.setBold(true);
        l->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    colunasDe(tipos, &Q_Tipificacao, {{QT_TR_NOOP("Qtd"), "QUANTIDADE", nullptr}, {QT_TR_NOOP("Peso"), "PESO", "##,###,##0.000"}});
    colunasDe(qualidades, &Q_Qualidade,
              {{QT_TR_NOOP("Qtd"), "QUANTIDADE", nullptr}, {QT_TR_NOOP("Peso"), "PESO", "##,###,##0.00"},
               {QT_TR_NOOP("Média"), "MEDIA", "##,###,##0.000"}});
    // ppGroupHeaderBand2BeforePrint: the species' lists, and the class totals summed here.
    especieGeral.header->beforePrint = [this, somaPeso, somaArroba] {
        // Read at print time, not while building, because the species changes with each header.
        // The lot and the head range come from whatever row Q_LayoutM is on at that moment, which
        // relies on them being equal across its rows.
        const QVariant lote = Q_LayoutM.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
        const QVariant especieAtual = Q_TotalGeral.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).value();
        const QVariant primeira = Q_LayoutM.fieldByName(QStringLiteral("PRIMEIRA_CABECA")).value();
        const QVariant ultima = Q_LayoutM.fieldByName(QStringLiteral("ULTIMA_CABECA")).value();
        // The classes are selected by lot and species alone; the typifications and qualities also
        // take the head range. All three are reopened before the header prints because their lists
        // are nested in it.
        reabre(Q_Classificacao, {{"id_lote_abate", lote}, {"id_especie_gado", especieAtual}});
        for (db::Query* q : {&Q_Tipificacao, &Q_Qualidade})
            reabre(*q, {{"id_lote_abate", lote}, {"id_especie_gado", especieAtual}, {"primeira_cabeca", primeira}, {"ultima_cabeca", ultima}});
        // The sums are local, so each species starts again from zero and nothing carries over from
        // the one before. Without classes the loop does not run and both totals print as zero.
        Decimal peso, arroba;
        for (Q_Classificacao.first(); !Q_Classificacao.eof(); Q_Classificacao.next()) {
            peso = peso + Q_Classificacao.fieldByName(QStringLiteral("PESO")).asDecimal();
            arroba = arroba + Q_Classificacao.fieldByName(QStringLiteral("TOTAL_ARROBA")).asDecimal();
        }
        // The loop leaves the query past its last row, while the class list still has to print
        // from it; this puts it back on the first.
        Q_Classificacao.first();
        somaPeso->setText(DisplayFormat(kKg).format(peso));
        somaArroba->setText(DisplayFormat(kArroba).format(arroba));
    };

    auto* totalClassi = resumo->add<report::SubReport>(QStringLiteral("ppSubReport5"));
    totalClassi->geometry = QRectF(0, 14, largura, 4);
    report::Report& classi = totalClassi->report();
    classi.dataset = &Q_TotalGeral_Classi;
    report::Band* linhaGeral = classi.addBand(report::BandType::Detail, 5);
    rotulo(linhaGeral, tr("Total Geral:"), 0, 0.5, 50, true);
    campo(linhaGeral, &Q_TotalGeral_Classi, QStringLiteral("QUANTIDADE_TOTAL"), 51, 0.5, 22)->alignment = Qt::AlignRight | Qt::AlignVCenter;
    campo(linhaGeral, &Q_TotalGeral_Classi, QStringLiteral("TOTAL_GERAL_PESO"), 74, 0.5, 22, kKg);
    rotulo(linhaGeral, tr("Total Geral:"), 120, 0.5, 30, true);
    campo(linhaGeral, &Q_TotalGeral_Classi, QStringLiteral("TOTAL_GERAL_ARROBA"), 151, 0.5, 26, kArroba);

    auto* animais = resumo->add<report::SubReport>(QStringLiteral("ppSubReport6"));
    animais->geometry = QRectF(0, 15, largura, 4);
    report::Report& porAnimal = animais->report();
    porAnimal.dataset = &Q_Animais_Detalhe;
    report::Band* titulosAnimal = porAnimal.addBand(report::BandType::Title, 5);
    rotulo(titulosAnimal, tr("Animal"), 0, 0, 50, true);
    rotulo(titulosAnimal, tr("Valor T."), 51, 0, 30, true)->alignment = Qt::AlignRight | Qt::AlignVCenter;
    report::Band* linhaAnimal = porAnimal.addBand(report::BandType::Detail, 4.5);
    campo(linhaAnimal, &Q_Animais_Detalhe, QStringLiteral("DESCRICAO"), 0, 0, 50);
    campo(linhaAnimal, &Q_Animais_Detalhe, QStringLiteral("VALOR_TOTAL_ARROBA"), 51, 0, 30, kArroba);
    report::Band* totalAnimal = porAnimal.addBand(report::BandType::Summary, 5);
    rotulo(totalAnimal, tr("Total Romaneio"), 0, 0.5, 50, true);
    // Unlike the class totals, this one is not added up here: it is read from a field of the query
    // itself.
    campo(totalAnimal, &Q_Animais_Detalhe, QStringLiteral("TOTAL_GERAL_ARROBA"), 51, 0.5, 30, kArroba)->font.setBold(true);

    // The condemned carcasses; without any, "0" and "0,0" in place of their totals.
    auto* condenados = resumo->add<report::SubReport>(QStringLiteral("ppSubReport7"));
    condenados->geometry = QRectF(0, 16, largura, 4);
    report::Report& cond = condenados->report();
    cond.dataset = &Q_Condenados;
    rotulo(cond.addBand(report::BandType::Title, 5), tr("Condenados"), 0, 0, 50, true);
    report::Group& especieCond = cond.addGroup(QStringLiteral("ID_ESPECIE_GADO"), 10, 0);
    campo(especieCond.header, &Q_Condenados, QStringLiteral("DESCRICAO_ESPECIE"), 0, 0, 80)->font.setBold(true);
    // The first caption is wider than the rest: it takes 50 and moves x by 51, the others take 22
    // and move it by 23, giving 0, 51, 74 and 97. The first one spans both the description and the
    // typification of the detail line.
    double x = 0;
    for (const char* t : {QT_TR_NOOP("Classificação"), QT_TR_NOOP("Qtd"), QT_TR_NOOP("Peso"), QT_TR_NOOP("Media@")}) {
        rotulo(especieCond.header, tr(t), x, 5, x == 0 ? 50 : 22, true);
        x += x == 0 ? 51 : 23;
    }
    report::Band* linhaCond = cond.addBand(report::BandType::Detail, 4.5);
    campo(linhaCond, &Q_Condenados, QStringLiteral("DESCRICAO"), 0, 0, 25);
    campo(linhaCond, &Q_Condenados, QStringLiteral("TIPIFICACAO_DESCRICAO"), 26, 0, 24);
    campo(linhaCond, &Q_Condenados, QStringLiteral("QUANTIDADE"), 51, 0, 22);
    campo(linhaCond, &Q_Condenados, QStringLiteral("PESO"), 74, 0, 22, kKg);
    report::Band* totalCond = cond.addBand(report::BandType::Summary, 6);
    rotulo(totalCond, tr("Total Condenados:"), 0, 1, 50, true);
    auto* qtdCond = campo(totalCond, &Q_Condenados, QStringLiteral("QUANTIDADE_ESPECIE"), 51, 1, 22);
    auto* separador = rotulo(totalCond, QStringLiteral("-"), 73, 1, 4);
    auto* pesoCond = campo(totalCond, &Q_Condenados, QStringLiteral("TOTAL_PESO"), 74, 1, 22, kKg);
    // These share their places with the quantity and weight fields at 51 and 74, so only one of
    // the two sets may be visible at a time.
    auto* zeroQtd = rotulo(totalCond, QStringLiteral("0"), 51, 1, 22);
    auto* zeroPeso = rotulo(totalCond, QStringLiteral("0,0"), 74, 1, 22);
    zeroPeso->alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Q_CondenadosAfterOpen.
    const bool temCondenados = !Q_Condenados.isEmpty();
    // Decided once, while building, and not again during printing, so Q_Condenados must already
    // hold the rows of this lot.
    for (report::Element* e : std::initializer_list<report::Element*>{qtdCond, separador, pesoCond}) e->visible = temCondenados;
    for (report::Element* e : std::initializer_list<report::Element*>{zeroQtd, zeroPeso}) e->visible = !temCondenados;

    report::Band* rodape = r.addBand(report::BandType::PageFooter, 7);
    auto* linha = rodape->add<report::Shape>(QStringLiteral("ppLine1"), report::Shape::Kind::Line);
    linha->geometry = QRectF(0, 0.5, largura, 0);
    rotulo(rodape, QStringLiteral("KORBINEL Software"), 0, 1.5, 40);
    // The issue time and the user's name are created empty, only to fix their place in the footer;
    // the report's beforePrint sets their text.
    auto* emissao = rotulo(rodape, QString(), 42, 1.5, 50);
    auto* pagina = rodape->add<report::SystemText>(QStringLiteral("ppSystemVariable1"), report::SystemValue::PageNumber, tr("Pag.:") + QLatin1Char(' '));
    pagina->geometry = QRectF(95, 1.5, 25, 4.5);
    pagina->font.setPointSize(8);
    auto* usuario = rotulo(rodape, QString(), 122, 1.5, largura - 122);

    // ppLayout_MBeforePrint.
    const QImage logotipo = LogotipoEmpresa();
    // Captures by value: the local pointers of this method are gone when the callback runs, while
    // the elements they point to live on in the report. The logo is fetched once before, but the
    // time is taken when printing starts.
    r.beforePrint = [this, logo, logotipo, usuario, emissao] {
        logo->picture = logotipo;
        usuario->setText(tr("Nome Usuário:") + QLatin1Char(' ') + UsuarioBanco());
        emissao->setText(tr("Emissão:") + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    };
}
