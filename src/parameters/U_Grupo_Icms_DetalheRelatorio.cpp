// The conference report of an ICMS group: its items by destination, each with its check
// marks, its observation and, when it has some, its aggregated taxes.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "platform/report/Report.h"

#include <QScopeGuard>

namespace {

// Builds the printed report as a tree of bands in CriaRelatorio and runs it from
// SpeedButton1Click. The click binds the group key and opens Q_Relatorio before the report is
// built; during printing, the detail band's beforePrint rebinds Q_R_ImpostosAgregados to the
// current Q_Relatorio row. Both queries are members of the form, so the report and its callbacks
// point into the form and must not outlive it. The small helpers create an element, place it and
// hand back its pointer for further settings.
constexpr double kPolegada = 25.4;  // millimetres

QFont fonte(double pontos, bool negrito = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Returns the same pointer with its own type E, so a caller can go on to set something only that
// element has, as the rate fields do with displayFormat.
template <class E>
E* coloca(E* e, double x, double y, double largura, double altura, const QFont& f,
          Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    e->geometry = QRectF(x, y, largura, altura);
    e->font = f;
    e->alignment = alinhamento;
    return e;
}

report::Label* rotulo(report::Band* b, const QString& texto, double x, double y, double largura, double altura, const QFont& f,
                      Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    return coloca(b->add<report::Label>(QStringLiteral("lbl"), texto), x, y, largura, altura, f, a);
}

// The column name serves twice: as the element's name and as the field read from ds.
report::DBText* campo(report::Band* b, db::Dataset* ds, const char* nome, double x, double y, double largura, double altura,
                      const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    return coloca(b->add<report::DBText>(QLatin1String(nome), ds, QLatin1String(nome)), x, y, largura, altura, f, a);
}

// The report's columns, in millimetres from the left margin.
struct Coluna {
    double x, largura;
};
// Columns are laid out with a 1 mm gap: kCategoria ends at 40 and kCfop starts at 41. The last one
// ends at 167 + 30.3 = 197.3, which is the A4 width of 210 less two margins of 6.35. Changing the
// margins or widening a column means reworking these numbers.
constexpr Coluna kCategoria{0, 40}, kCfop{41, 12}, kSituacao{54, 40}, kAliquota{95, 14}, kReducao{110, 14},
    kComissao{125, 13}, kReceber{139, 14}, kEstoque{154, 12}, kObservacao{167, 30.3};

}  // namespace

// Neither opens Q_Relatorio nor binds its group key; the caller does both before the report runs.
// The caller owns the result, while the queries stay owned by the form.
std::unique_ptr<report::Report> TF_Grupo_Icms_Detalhe::CriaRelatorio() {
    auto r = std::make_unique<report::Report>();
    r->dataset = &Q_Relatorio;
    r->pageSize = QPageSize(QPageSize::A4);
    r->orientation = QPageLayout::Portrait;
    r->margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->userName = UsuarioBanco();
    r->title = tr("Grupo ICMS");
    r->printWhenEmpty = false;
    // Read only after page size, orientation and margins are set, since the width follows from
    // them. The rules and the centred title span it.
    const double largura = r->printableWidth();

    report::Band* cabecalho = r->addBand(report::BandType::PageHeader, 18);
    auto* logo = cabecalho->add<report::Image>(QStringLiteral("imgLogotipo"));
    logo->geometry = QRectF(0, 0, 36, 15);
    bool logoLido = false;
    // The logo is fetched on the first header that needs it and kept for later pages. The flag
    // lives inside the lambda, hence mutable, and is raised before the attempt so that a failed
    // load is not repeated on every page.
    cabecalho->beforePrint = [logo, logoLido]() mutable {
        if (logoLido || !logo->visible) return;
        logoLido = true;
        try {
            logo->picture = LogotipoEmpresa();
        } catch (...) {
            // A logo that cannot be read leaves an empty picture and the report prints without it.
            logo->picture = QImage();
        }
    };
    rotulo(cabecalho, tr("Grupo ICMS"), 0, 2, largura, 10, fonte(14, true), Qt::AlignHCenter | Qt::AlignVCenter);
    auto* linha = cabecalho->add<report::Shape>(QStringLiteral("linhaCabecalho"), report::Shape::Kind::Line);
    linha->geometry = QRectF(0, 17, largura, 0);

    report::Group& porGrupo = r->addGroup(QStringLiteral("CODIGO_GRUPO_ICMS"), 12, 0);
    report::Band* g = porGrupo.header;
    rotulo(g, tr("Grupo ICMS:"), 0, 0, 22, 5, fonte(9, true));
    campo(g, &Q_Relatorio, "CODIGO_GRUPO_ICMS", 23, 0, 15, 5, fonte(9, true));
    campo(g, &Q_Relatorio, "DESCRICAO", 39, 0, 120, 5, fonte(9, true));
    const QFont titulo = fonte(7, true);
    const std::pair<QString, Coluna> titulos[] = {
        {tr("Categoria"), kCategoria}, {tr("CFOP"), kCfop},           {tr("S.Tribut."), kSituacao},
        {tr("Alíquota"), kAliquota},   {tr("Redução"), kReducao},     {tr("Comissão"), kComissao},
        {tr("A Receber"), kReceber},   {tr("Estoque"), kEstoque},     {tr("Observação"), kObservacao}};
    for (const auto& [texto, c] : titulos) {
        // Columns are told apart by their x, which works because each one starts at a different
        // position. Two columns sharing an x would share an alignment too.
        const bool numero = c.x == kAliquota.x || c.x == kReducao.x;
        const bool marca = c.x == kComissao.x || c.x == kReceber.x || c.x == kEstoque.x;
        rotulo(g, texto, c.x, 6.5, c.largura, 4.5, titulo,
               (numero ? Qt::AlignRight : marca ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    auto* sob = g->add<report::Shape>(QStringLiteral("linhaTitulos"), report::Shape::Kind::Line);
    sob->geometry = QRectF(0, 11.5, largura, 0);

    report::Group& porDestino = r->addGroup(QStringLiteral("DESTINO"), 5.5, 0);
    rotulo(porDestino.header, tr("Destino:"), 2, 0.5, 15, 4.5, fonte(8, true));
    campo(porDestino.header, &Q_Relatorio, "DESTINO", 18, 0.5, 20, 4.5, fonte(8, true));

    // The taller height makes room for the taxes: 0.4375 in is about 11.1 mm, and the sub-report
    // ends at about 7.15 + 3.5 = 10.65 mm. The shorter one, about 8.47 mm, would cut through it.
    const double alturaComImpostos = 0.4375 * kPolegada;
    const double alturaSemImpostos = 0.3333 * kPolegada;
    report::Band* detalhe = r->addBand(report::BandType::Detail, alturaSemImpostos);
    const QFont texto = fonte(7);
    campo(detalhe, &Q_Relatorio, "DESC_CATEGORIA", kCategoria.x, 0.5, kCategoria.largura, 4, texto);
    campo(detalhe, &Q_Relatorio, "CODIGO_NATUREZA_OPERACAO", kCfop.x, 0.5, kCfop.largura, 4, texto);
    campo(detalhe, &Q_Relatorio, "DESC_SITUACAO_TRIBUTARIA", kSituacao.x, 0.5, kSituacao.largura, 4, texto);
    campo(detalhe, &Q_Relatorio, "ALIQUOTA", kAliquota.x, 0.5, kAliquota.largura, 4, texto, Qt::AlignRight | Qt::AlignVCenter)
        ->displayFormat = QStringLiteral(",0.00");
    campo(detalhe, &Q_Relatorio, "REDUCAO", kReducao.x, 0.5, kReducao.largura, 4, texto, Qt::AlignRight | Qt::AlignVCenter)
        ->displayFormat = QStringLiteral(",0.00");
    // The three flags as check boxes: a box, marked when the flag is 1.
    struct Marca {
        // Points to a label owned by the band; the column name is a string literal, so copies of
        // this struct stay valid after the function returns.
        report::Label* x;
        const char* coluna;
    };
    std::vector<Marca> marcas;
    for (const auto& [coluna, c] : {std::pair{"GERA_COMISSAO", kComissao}, std::pair{"GERA_CONTAS_RECEBER", kReceber},
                                    std::pair{"GERA_SAIDA_ESTOQUE", kEstoque}}) {
        // Centres the 3.5 mm box in its column: for kComissao, 125 + 13 / 2 - 1.75 = 129.75.
        const double x = c.x + c.largura / 2 - 1.75;
        auto* caixa = detalhe->add<report::Shape>(QStringLiteral("chk_%1").arg(QLatin1String(coluna)), report::Shape::Kind::Box);
        caixa->geometry = QRectF(x, 0.75, 3.5, 3.5);
        // The label covers exactly the same square as the box and starts empty; its text is
        // decided row by row in beforePrint.
        marcas.push_back({rotulo(detalhe, QString(), x, 0.75, 3.5, 3.5, fonte(7, true), Qt::AlignCenter), coluna});
    }
    auto* observacao = campo(detalhe, &Q_Relatorio, "OBSERVACAO", kObservacao.x, 0.5, kObservacao.largura, 4, texto);
    observacao->wordWrap = true;
    observacao->stretch = true;

    auto* impostos = detalhe->add<report::SubReport>(QStringLiteral("SubReportImpostosAgregados"));
    // Starts under the CFOP column. Positions inside the sub-report count from its own left edge,
    // and its last column ends at 98 + 20 = 118, within the 120 given here.
    impostos->geometry = QRectF(kCfop.x, 0.2813 * kPolegada, 120, 3.5);
    report::Report& sub = impostos->report();
    sub.dataset = &Q_R_ImpostosAgregados;
    sub.printWhenEmpty = false;
    const QFont pequena = fonte(6.5, true);
    report::Band* titulosImpostos = sub.addBand(report::BandType::Title, 4);
    rotulo(titulosImpostos, tr("Impostos Agregados"), 0, 0, 30, 4, pequena);
    report::Band* colunas = sub.addBand(report::BandType::ColumnHeader, 4);
    rotulo(colunas, tr("Ordem"), 0, 0, 12, 4, pequena, Qt::AlignRight | Qt::AlignVCenter);
    rotulo(colunas, tr("Tipo Imposto"), 14, 0, 20, 4, pequena, Qt::AlignRight | Qt::AlignVCenter);
    rotulo(colunas, tr("Nome"), 36, 0, 60, 4, pequena);
    rotulo(colunas, tr("Aliquota"), 98, 0, 20, 4, pequena, Qt::AlignRight | Qt::AlignVCenter);
    report::Band* linhaImposto = sub.addBand(report::BandType::Detail, 3.8);
    const QFont pequenaNormal = fonte(6.5);
    campo(linhaImposto, &Q_R_ImpostosAgregados, "ORDEM", 0, 0, 12, 3.8, pequenaNormal, Qt::AlignRight | Qt::AlignVCenter);
    campo(linhaImposto, &Q_R_ImpostosAgregados, "CODIGO_TIPO_IMPOSTO", 14, 0, 20, 3.8, pequenaNormal,
          Qt::AlignRight | Qt::AlignVCenter);
    campo(linhaImposto, &Q_R_ImpostosAgregados, "DESCRICAO", 36, 0, 60, 3.8, pequenaNormal);
    campo(linhaImposto, &Q_R_ImpostosAgregados, "ALIQUOTA", 98, 0, 20, 3.8, pequenaNormal, Qt::AlignRight | Qt::AlignVCenter)
        ->displayFormat = QStringLiteral(",0.00");

    // Before each item: its taxes reopened, the sub-report shown only when it has some.
    detalhe->beforePrint = [this, detalhe, impostos, marcas, alturaComImpostos, alturaSemImpostos] {
        for (const Marca& m : marcas) {
            const db::Field& f = Q_Relatorio.fieldByName(QLatin1String(m.coluna));
            // Null and any value other than 1 leave the box empty. The text is written for every
            // row because the same labels are reused, and an earlier item's X would otherwise
            // remain.
            m.x->setText(!f.isNull() && f.asInteger() == 1 ? QStringLiteral("X") : QString());
        }
        // Closed before the key changes and reopened after, so the rows belong to the item about
        // to print and not to the previous one.
        Q_R_ImpostosAgregados.close();
        Q_R_ImpostosAgregados.paramByName(QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS"))
            .setValue(Q_Relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS")).value());
        Q_R_ImpostosAgregados.open();
        const bool tem = !Q_R_ImpostosAgregados.isEmpty();
        // Visibility and height are set together and in both cases, as the band is shared by all
        // items and would keep the state of the last one.
        impostos->visible = tem;
        detalhe->height = tem ? alturaComImpostos : alturaSemImpostos;
    };

    report::Band* rodape = r->addBand(report::BandType::PageFooter, 8);
    auto* linhaRodape = rodape->add<report::Shape>(QStringLiteral("linhaRodape"), report::Shape::Kind::Line);
    linhaRodape->geometry = QRectF(0, 0.5, largura, 0);
    rotulo(rodape, tr("Zorve - Sistemas Corporativos"), 0, 1.5, 60, 4.5, fonte(7));
    coloca(rodape->add<report::SystemText>(QStringLiteral("sysUsuario"), report::SystemValue::UserName, tr("Usuário: ")), 62,
           1.5, 60, 4.5, fonte(7));
    coloca(rodape->add<report::SystemText>(QStringLiteral("sysData"), report::SystemValue::Date), 124, 1.5, 40, 4.5,
           fonte(7), Qt::AlignHCenter | Qt::AlignVCenter);
    coloca(rodape->add<report::SystemText>(QStringLiteral("sysPagina"), report::SystemValue::PageNumber), largura - 30, 1.5,
           30, 4.5, fonte(7), Qt::AlignRight | Qt::AlignVCenter);
    return r;
}

void TF_Grupo_Icms_Detalhe::SpeedButton1Click() {
    Q_Relatorio.close();
    // Takes the group key from the current item when the item query is open and has rows,
    // otherwise from the group record, so a group without items still gives a key.
    Q_Relatorio.paramByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS"))
        .setValue(Q_Item_Grupo_Icms.active() && !Q_Item_Grupo_Icms.isEmpty()
                      ? item("SEQUENCIAL_GRUPO_ICMS").value()
                      : grupo("SEQUENCIAL_GRUPO_ICMS").value());
    Q_Relatorio.open();
    Q_R_ImpostosAgregados.close();
    Q_R_ImpostosAgregados.paramByName(QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS"))
        .setValue(Q_Relatorio.isEmpty() ? QVariant() : Q_Relatorio.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS")).value());
    Q_R_ImpostosAgregados.open();
    const std::unique_ptr<report::Report> relatorio = CriaRelatorio();
    relatorio->device = report::Report::Device::Printer;
    auto* preview = new TF_Preview(this);
    // Deletes the preview even if Execute throws. Being declared after relatorio, the guard runs
    // first, so the preview is gone before the report it was given is destroyed.
    const auto libera = qScopeGuard([preview] { delete preview; });
    preview->Execute(*relatorio);
}
