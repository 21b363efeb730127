/*
 * Lays out, opens and fills the payment receipts of payable titles, and runs the small dialog that
 * asks for the payment date. The constructor draws all the reports once; later calls pick one by
 * layout name, open the queries behind it and let the print hooks fill it. Layouts B to F share
 * one drawing routine and take Q_Recibo as dataset: when a receipt header is about to print, its
 * hook reopens the detail queries for the current payee and writes the labels kept in Rotulos.
 * Layout A has a query of its own and prints mostly through bound fields. `layout` must be set
 * before Q_Recibo opens, because the date parameter depends on it, and AbreEmpresa must come
 * before printing, because the hooks read the company queries without opening them.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "payables/U_Titulo_Pagar_DataPagamentoSql.h"
#include "platform/core/Abort.h"
#include "platform/core/ValorExtenso.h"
#include "platform/db/Field.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

// The texts and values of one receipt layout that its hooks fill for each payee.
struct TF_Titulo_Pagar_DataPagamento::Rotulos {
    report::Report* relatorio = nullptr;
    // Selects the variations of the shared drawing and filling code, 'B' to 'F'.
    char letra = 'B';
    report::Image* logo = nullptr;
    report::Label *valorRecebido = nullptr, *via = nullptr;
    report::Label *empresa = nullptr, *filial = nullptr, *endereco = nullptr, *fone = nullptr, *inscricao = nullptr,
                  *cnpj = nullptr;
    report::Label *firma = nullptr, *importancia = nullptr, *extenso = nullptr, *referente = nullptr;
    // vencimento is created for layout E alone and observacao for F alone; elsewhere they stay
    // null, so the filling code tests them before writing.
    report::Label *titulos = nullptr, *emissao = nullptr, *vencimento = nullptr, *observacao = nullptr;
    report::Label *fechamento = nullptr, *localData = nullptr;
    report::Label *nome = nullptr, *enderecoFavorecido = nullptr, *cidade = nullptr, *documento = nullptr;
    // Layout C: the first four payment descriptions, and the observations beside their titles.
    std::array<report::Label*, 4> formas{};
    // The three arrays stay null outside layout C, and PreencheHistoricoPagamento returns before
    // touching them for D.
    std::array<report::Label*, 4> obsTitulos{};
    std::array<report::Label*, 4> obs{};
};

namespace {

// The name is decoded as UTF-8 because one of the columns read through here, "Endereço", is not
// plain ASCII; Latin-1 decoding would garble it and the lookup would miss.
QString texto(const db::Dataset& d, const char* campo) { return d.fieldByName(QString::fromUtf8(campo)).asString(); }

// A null amount counts as zero, so the callers can round and print it without a test of their own.
// Names are taken as Latin-1 here, so pass plain ASCII ones.
Decimal decimal(const db::Dataset& d, const char* campo) {
    const db::Field& f = d.fieldByName(QLatin1String(campo));
    return f.isNull() ? Decimal::fromInt(0) : f.asDecimal();
}

QString dinheiro(const Decimal& valor) { return valor.round(2).toPtBrString(); }

// Adds a fixed text, or an empty label to be filled at print time, and returns it so the caller
// can keep or adjust it. The default height of 4 is one line; anything taller is taken as a block
// that wraps from its top left corner.
report::Label* rotulo(report::Band* banda, const QString& conteudo, double x, double y, double largura, double altura = 4,
                      int pontos = 8, bool negrito = false) {
    auto* l = banda->add<report::Label>(QStringLiteral("Label"), conteudo);
    l->geometry = QRectF(x, y, largura, altura);
    l->font.setPointSize(pontos);
    l->font.setBold(negrito);
    if (altura > 4) {
        l->wordWrap = true;
        l->alignment = Qt::AlignLeft | Qt::AlignTop;
    }
    return l;
}

// Adds a field bound to a column of `d`, so it needs no hook to follow the current row. The height
// is fixed at 4, and the last argument is the font size, not a height.
report::DBText* campo(report::Band* banda, db::Dataset* d, const char* nome, double x, double y, double largura, int pontos = 8) {
    auto* t = banda->add<report::DBText>(QStringLiteral("DBText"), d, QLatin1String(nome));
    t->geometry = QRectF(x, y, largura, 4);
    t->font.setPointSize(pontos);
    return t;
}

}  // namespace

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* owner)
    : TFilter(owner),
      Q_Empresa_Report(Data_Base(), ReciboSql::empresaReport(), QStringLiteral("Q_Empresa_Report")),
      Q_Firma(Data_Base(), ReciboSql::firma(), QStringLiteral("Q_Firma")),
      Q_Recibo(Data_Base(), ReciboSql::recibo(), QStringLiteral("Q_Recibo")),
      Q_HistoricoPagamento(Data_Base(), ReciboSql::historicoPagamento(), QStringLiteral("Q_HistoricoPagamento")),
      Q_Recibo_layoutA(Data_Base(), ReciboSql::reciboLayoutA(), QStringLiteral("Q_Recibo_layoutA")),
      Q_FormaPagamento(Data_Base(), ReciboSql::formaPagamento(), QStringLiteral("Q_FormaPagamento")),
      Q_Pagamento(Data_Base(), ReciboSql::pagamento(), QStringLiteral("Q_Pagamento")) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    setWindowTitle(tr("Informe a data"));
    // Drops every connection already made to the button's click, so that B_OKClick alone decides
    // whether the dialog closes. Without this an earlier handler could accept it before the date
    // is checked.
    disconnect(B_OK, &QPushButton::clicked, nullptr, nullptr);
    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
    disconnect(B_Cancela, &QPushButton::clicked, nullptr, nullptr);
    connect(B_Cancela, &QPushButton::clicked, this, [this] { reject(); });

    auto* linha = new QHBoxLayout(ClientArea);
    auto* legenda = new QLabel(tr("Data Pagamento"), ClientArea);
    data_pagamento = new DateEdit(ClientArea);
    data_pagamento->setObjectName(QStringLiteral("data_pagamento"));
    legenda->setBuddy(data_pagamento);
    linha->addWidget(legenda);
    linha->addWidget(data_pagamento);
    linha->addStretch();

    // Hooked to the opening itself, so whoever reopens Q_Recibo gets the date for the layout and
    // dialog value of that moment.
    Q_Recibo.beforeOpen = [this](db::Dataset&) { Q_ReciboBeforeOpen(); };
    v_valor_titulo = Decimal::fromInt(0);

    // The numbers in the report names do not follow the letters: ppReport3 is D and ppReport5 is
    // E. ppReport4 is missing here because it is layout A, drawn separately. Keep these pairs in
    // step with RelatorioDoLayout.
    const std::pair<report::Report*, char> layouts[] = {
        {&ppReport1, 'B'}, {&ppReport2, 'C'}, {&ppReport3, 'D'}, {&ppReport5, 'E'}, {&ppRLayout_F, 'F'}};
    for (const auto& [relatorio, letra] : layouts) MontaRecibo(*relatorio, letra);
    MontaLayoutA();
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

// Throwing Abort skips accept(), so the dialog stays open with the focus on the date until a date
// is given or the user cancels.
void TF_Titulo_Pagar_DataPagamento::B_OKClick() {
    if (data_pagamento->date().isNull()) {
        Dialogs::error(tr("Informe uma data válida !"));
        data_pagamento->setFocus();
        throw Abort();
    }
    accept();
}

// Any name not listed, an empty one included, falls back to layout A.
report::Report& TF_Titulo_Pagar_DataPagamento::RelatorioDoLayout(const QString& nome) {
    if (nome == QLatin1String("LAYOUT_B")) return ppReport1;
    if (nome == QLatin1String("LAYOUT_F")) return ppRLayout_F;
    if (nome == QLatin1String("LAYOUT_E")) return ppReport5;
    if (nome == QLatin1String("LAYOUT_C")) return ppReport2;
    if (nome == QLatin1String("LAYOUT_D")) return ppReport3;
    return ppReport4;
}

// Both queries get the same company, and each is closed first so that the new parameter takes
// effect on opening.
void TF_Titulo_Pagar_DataPagamento::AbreEmpresa(const QVariant& codigo_empresa) {
    for (db::Query* q : {&Q_Empresa_Report, &Q_Firma}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo_empresa);
        q->open();
    }
}

// Uses a query of its own, so the receipt queries keep their rows. A null first column gives a
// null QDate, which callers must test for; otherwise the time of day is dropped.
QDate TF_Titulo_Pagar_DataPagamento::UltimoPagamento(const QVariant& sequencial_titulo_pagar) {
    db::Query q(Data_Base(), ReciboSql::ultimoPagamento());
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(sequencial_titulo_pagar);
    q.open();
    return q.field(0).isNull() ? QDate() : q.field(0).asDateTime().date();
}

// Layouts B, E and F are receipts of the titles as they stand and are always dated today;
// only the receipts of one day's payments take the date asked in the dialog.
QVariant TF_Titulo_Pagar_DataPagamento::DataDoRecibo() const {
    if (layout != QLatin1String("LAYOUT_C") && layout != QLatin1String("LAYOUT_D")) return {};
    const QDate data = data_pagamento->date();
    // A date outside the range counts as not given, and the parameter is left without a value. The
    // upper limit is measured from the server's date, not the workstation's: 3650 days ahead still
    // passes, 3651 does not.
    if (!data.isValid() || data < QDate(1970, 1, 1) || data > DataServidor().date().addDays(3650)) return {};
    return QDateTime(data, QTime(0, 0));
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen() {
    Q_Recibo.paramByName(QStringLiteral("data")).setValue(DataDoRecibo());
}

// The queries of one payee for Q_Recibo's current row.
void TF_Titulo_Pagar_DataPagamento::AbrePorFavorecido(db::Query& q) {
    // Q_Recibo must be open and on the payee's row, since all four parameters come from it. The
    // day is the row's DATA_RECIBO rather than the dialog's date, so the details stay on the same
    // day as the receipt they belong to.
    q.close();
    q.paramByName(QStringLiteral("TIPO_FAVORECIDO")).setValue(Q_Recibo.fieldByName(QStringLiteral("TIPO_FAVORECIDO")).value());
    q.paramByName(QStringLiteral("CODIGO_FAVORECIDO")).setValue(Q_Recibo.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).value());
    q.paramByName(QStringLiteral("BAIXA_LIQUIDADA")).setValue(Q_Recibo.fieldByName(QStringLiteral("BAIXA_LIQUIDADA")).value());
    q.paramByName(QStringLiteral("DATA")).setValue(Q_Recibo.fieldByName(QStringLiteral("DATA_RECIBO")).value());
    q.open();
}

// Opens the receipts for the current layout and date and returns the amount paid to the first
// payee only, not a total over all of them. With no receipt it returns zero and leaves Q_Pagamento
// untouched.
Decimal TF_Titulo_Pagar_DataPagamento::AbreRecibo() {
    Q_Recibo.close();
    Q_Recibo.open();
    if (Q_Recibo.isEmpty()) return Decimal::fromInt(0);
    Q_Recibo.first();
    AbrePorFavorecido(Q_Pagamento);
    return decimal(Q_Pagamento, "VALOR_PAGO");
}

void TF_Titulo_Pagar_DataPagamento::AbreReciboLayoutA() {
    Q_Recibo_layoutA.close();
    Q_Recibo_layoutA.open();
}

void TF_Titulo_Pagar_DataPagamento::CarregaLogotipo() {
    if (logotipoCarregado_) return;
    // Set before the attempt, so a failed load is not repeated at each print; the logo is tried
    // once in the life of this dialog.
    logotipoCarregado_ = true;
    try {
        logotipo_ = LogotipoEmpresa();
    } catch (const std::exception&) {
        logotipo_ = QImage();  // the receipt prints without the logo
    }
}

// ---- layouts B to F ---------------------------------------------------------------------------

// One page per payee and settlement status, in two copies: the company and the amount paid,
// the declaration with the titles, what each layout adds (due dates, the payment lines), and
// the place, date and the payee's signature block.
void TF_Titulo_Pagar_DataPagamento::MontaRecibo(report::Report& relatorio, char letra) {
    // 'B' takes slot 0 and 'F' slot 4. The labels live on the heap because the header hook below
    // keeps a raw pointer to them; calling this again for the same letter would free what the
    // earlier hook still points to.
    auto& vaga = rotulos_[static_cast<size_t>(letra - 'B')];
    vaga = std::make_unique<Rotulos>();
    Rotulos& r = *vaga;
    r.relatorio = &relatorio;
    r.letra = letra;
    relatorio.title = tr("Recibo");
    relatorio.dataset = &Q_Recibo;
    relatorio.copiesOnPage = 2;
    relatorio.printWhenEmpty = false;
    relatorio.margins = QMarginsF(12, 8, 12, 8);
    relatorio.beforePrint = [this] { CarregaLogotipo(); };
    const bool f = letra == 'F';

    const bool comFormas = letra == 'C' || letra == 'D' || f;
    // Each height is the bottom of the last header row. B ends with the issue dates at 60 + 4 =
    // 64, and E adds the due dates at 64 + 4 = 68. C, D and F end with the payment caption at 68,
    // plus 1 of space. Moving a row means changing these.
    const double alturaCabecalho = letra == 'B' ? 64 : (letra == 'E' ? 68 : 69);
    // The footer's last row starts at y + 37 and is 4 high, which gives 41. In F the observation
    // block pushes everything down by 8, hence 49.
    report::Group& grupo = relatorio.addGroup(QStringLiteral("CHAVE_RECIBO"), alturaCabecalho, f ? 49 : 41);
    report::Band* cab = grupo.header;
    cab->newPageBefore = true;  // each payee on a page of its own
    report::Band* rod = grupo.footer;
    // Zero height suits B and E, which print nothing between header and footer. C raises it below,
    // and D and F place a sub-report in it.
    report::Band* det = relatorio.addBand(report::BandType::Detail, 0);

    r.logo = cab->add<report::Image>(QStringLiteral("LogotipoEmpresa"));
    r.logo->geometry = QRectF(0, 0, 28, 14);
    rotulo(cab, tr("Empresa"), 30, 0, 28, 4, 8, true);
    r.empresa = rotulo(cab, {}, 58, 0, 82, 4, 8, true);
    rotulo(cab, tr("Filial"), 30, 4, 28);
    r.filial = rotulo(cab, {}, 58, 4, 82);
    rotulo(cab, tr("Endereço"), 30, 8, 28);
    r.endereco = rotulo(cab, {}, 58, 8, 82);
    rotulo(cab, tr("Fone/Fax"), 30, 12, 28);
    r.fone = rotulo(cab, {}, 58, 12, 82);
    rotulo(cab, f ? tr("Inscrição Estadual") : tr("Inscr. Est."), 30, 16, 28);
    r.inscricao = rotulo(cab, {}, 58, 16, 82);
    rotulo(cab, tr("CNPJ"), 30, 20, 28);
    r.cnpj = rotulo(cab, {}, 58, 20, 82);
    // The height of 7 made rotulo turn wrapping on; the heading must stay on one line.
    rotulo(cab, tr("  Recibo"), 140, 0, 46, 7, 14, true)->wordWrap = false;
    rotulo(cab, tr("Valor Recebido"), 140, 8, 46);
    rotulo(cab, tr("R$"), 140, 12, 8, 4, 10, true);
    r.valorRecebido = rotulo(cab, {}, 148, 12, 38, 4, 10, true);
    r.valorRecebido->alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.via = rotulo(cab, {}, 140, 17, 46, 4, 8, true);
    auto* linha = cab->add<report::Shape>(QStringLiteral("Linha"), report::Shape::Kind::Line);
    linha->geometry = QRectF(0, 26, 186, 0);

    rotulo(cab, f ? tr("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
                  : tr("DECLARO, para os devidos fins de direito, ter recebido da firma"),
           0, 28, 110);
    r.firma = rotulo(cab, {}, 110, 28, 76, 8, 8, true);
    rotulo(cab, tr("a importância líquida de R$"), 0, 36, 45);
    r.importancia = rotulo(cab, {}, 45, 36, 40, 4, 8, true);
    r.extenso = rotulo(cab, {}, 0, 40, 186, 8, 8, true);
    r.referente = rotulo(cab, tr("referente ao pagamento do(s):"), 0, 48, 186);
    rotulo(cab, tr("Título(s):"), 0, 52, 30);
    r.titulos = rotulo(cab, {}, 30, 52, 156, 8, 8, true);
    rotulo(cab, f ? tr("Data de Emissão:") : tr("Emissão(ões):"), 0, 60, 30);
    r.emissao = rotulo(cab, {}, 30, 60, 156, 4, 8, true);
    if (letra == 'E') {
        rotulo(cab, tr("Vencimento(s):"), 0, 64, 30);
        r.vencimento = rotulo(cab, {}, 30, 64, 156, 4, 8, true);
    }
    if (comFormas) rotulo(cab, f ? tr("Através das formas de Pagamento:") : tr("Através das formas de pagamento:"), 0, 64, 186);

    // The payment lines: a sub-report of their own in F and D, four fixed lines in C with the
    // observations in a parallel column.
    if (f || letra == 'D') {
        auto* sub = det->add<report::SubReport>(f ? QStringLiteral("SubFormaPagamento") : QStringLiteral("SubHistoricoPagamento"));
        sub->geometry = QRectF(0, 0, 186, 0);
        report::Report& s = sub->report();
        // These queries are opened for each payee by the header's hook, so the header has to be
        // filled before the detail prints, or the lines would belong to the previous payee.
        s.dataset = f ? &Q_FormaPagamento : &Q_HistoricoPagamento;
        s.printWhenEmpty = false;
        report::Band* linhaForma = s.addBand(report::BandType::Detail, 4);
        if (f) {
            campo(linhaForma, &Q_FormaPagamento, "TIPO", 4, 0, 52);
            campo(linhaForma, &Q_FormaPagamento, "DOCUMENTO", 56, 0, 64);
            campo(linhaForma, &Q_FormaPagamento, "DATA", 120, 0, 28);
            campo(linhaForma, &Q_FormaPagamento, "VALOR", 148, 0, 38);
        } else {
            campo(linhaForma, &Q_HistoricoPagamento, "DESCRICAO", 4, 0, 182);
        }
    } else if (letra == 'C') {
        // Eight rows of 3.5: payments start at 0, 3.5, 7 and 10.5, and observations at 14 to 24.5,
        // the last ending at 28.
        det->height = 28;
        for (size_t i = 0; i < 4; ++i) {
            const double y = 3.5 * static_cast<double>(i);
            r.formas[i] = rotulo(det, {}, 4, y, 182, 3.5, 7);
            r.obsTitulos[i] = rotulo(det, {}, 4, 14 + y, 50, 3.5, 7);
            r.obs[i] = rotulo(det, {}, 56, 14 + y, 130, 3.5, 7);
        }
    }

    // Offset of all footer rows below the observation block that only F has.
    double y = 0;
    if (f) {
        rotulo(rod, tr("Observação:"), 0, 0, 30);
        r.observacao = rotulo(rod, {}, 30, 0, 156, 8);
        y = 8;
    }
    r.fechamento = rotulo(rod, {}, 0, y, 186, 8);
    r.localData = rotulo(rod, {}, 0, y + 9, 120);
    auto* assinatura = rod->add<report::Shape>(QStringLiteral("Assinatura"), report::Shape::Kind::Line);
    assinatura->geometry = QRectF(100, y + 20, 86, 0);
    rotulo(rod, tr("Assinatura"), 130, y + 21, 30);
    rotulo(rod, tr("Nome"), 0, y + 25, 22);
    r.nome = rotulo(rod, {}, 22, y + 25, 164);
    rotulo(rod, tr("Endereço"), 0, y + 29, 22);
    r.enderecoFavorecido = rotulo(rod, {}, 22, y + 29, 164);
    rotulo(rod, tr("Cidade"), 0, y + 33, 22);
    r.cidade = rotulo(rod, {}, 22, y + 33, 164);
    rotulo(rod, tr("CPF/CNPJ:"), 0, y + 37, 22);
    r.documento = rotulo(rod, {}, 22, y + 37, 100);

    Rotulos* p = &r;
    cab->beforePrint = [this, p] { PreencheRecibo(*p); };
}

// Runs as a receipt header is about to print, with Q_Recibo on that payee's row. The labels are
// reused from one receipt to the next, so each one must be written again or it would keep the
// previous payee's text.
void TF_Titulo_Pagar_DataPagamento::PreencheRecibo(Rotulos& r) {
    r.logo->picture = logotipo_;
    const bool primeira = r.relatorio->currentCopy() == 0;
    r.via->setText(primeira ? tr("1ª Via") : tr("2ª Via"));
    // AbreRecibo positioned this query on the first payee only; without reopening it here, later
    // pages would repeat that payee's amount.
    AbrePorFavorecido(Q_Pagamento);
    r.valorRecebido->setText(dinheiro(decimal(Q_Pagamento, "VALOR_PAGO")));

    const db::Dataset& e = Q_Empresa_Report;
    r.empresa->setText(texto(e, "RAZAO_SOCIAL"));
    r.filial->setText(texto(e, "Filial"));
    r.endereco->setText(texto(e, "Endereço"));
    r.fone->setText(texto(e, "FAX"));
    r.inscricao->setText(r.letra == 'F' ? texto(e, "INSCRICAO_ESTADUAL_FORMATADO") : texto(e, "INSCRICAO_ESTADUAL"));
    r.cnpj->setText(r.letra == 'F' ? texto(e, "CGC_FORMATADO") : texto(e, "CGC"));
    r.firma->setText(texto(Q_Firma, "RAZAO_SOCIAL"));

    // B, E and F declare the value of the titles. C and D replace it below with the net total of
    // the day's payments, which PreencheHistoricoPagamento leaves in v_valor_titulo.
    Decimal valor = decimal(Q_Recibo, "VALOR_TITULO");
    // Restores the neutral wording first, because PreencheHistoricoPagamento changes it only when
    // it finds payments. The order matters: the other way round would erase its wording.
    r.referente->setText(tr("referente ao pagamento do(s):"));
    if (r.letra == 'C' || r.letra == 'D') {
        PreencheHistoricoPagamento(r);
        valor = v_valor_titulo;
    }
    // The value is not read here; this prepares the rows that F's sub-report prints in the detail.
    if (r.letra == 'F') AbrePorFavorecido(Q_FormaPagamento);
    r.importancia->setText(dinheiro(valor));
    // Rounded to two places just as dinheiro does, so the words and the figures state the same
    // amount.
    r.extenso->setText(u'(' + ValorPorExtenso(valor.round(2)) + u')');
    r.titulos->setText(texto(Q_Recibo, "NUMERO_TITULO"));
    r.emissao->setText(texto(Q_Recibo, "EMISSAO"));
    if (r.vencimento) r.vencimento->setText(texto(Q_Recibo, "VENCIMENTO"));
    if (r.observacao) r.observacao->setText(texto(Q_Recibo, "OBSERVACAO"));

    // Only F can withhold the full discharge: with BAIXA_LIQUIDADA at 0 it prints the short
    // sentence. The other layouts use the full text whatever the status.
    const bool quitacao = r.letra != 'F' || Q_Recibo.fieldByName(QStringLiteral("BAIXA_LIQUIDADA")).asInteger() != 0;
    r.fechamento->setText(quitacao ? tr("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                                        "nada mais tendo a receber. ")
                                   : tr("Por ser verdade, firmo o presente recibo. "));
    r.localData->setText((r.letra == 'F' ? texto(Q_Firma, "CIDADE_UF") : texto(Q_Firma, "CIDADE")) + QStringLiteral(", ") +
                         texto(Q_Recibo, "ATUAL_EMISSAO"));
    r.nome->setText(texto(Q_Recibo, "RAZAO_SOCIAL_FORNECEDOR"));
    r.enderecoFavorecido->setText(texto(Q_Recibo, "ENDERECO_FORNECEDOR"));
    r.cidade->setText(texto(Q_Recibo, "CIDADE_FORNECEDOR"));
    r.documento->setText(texto(Q_Recibo, "CGC"));
}

// Layouts C and D: the payments of the receipt's day, their total and what they settle.
void TF_Titulo_Pagar_DataPagamento::PreencheHistoricoPagamento(Rotulos& r) {
    // Cleared first so that a payee without payments gets zero instead of the previous payee's
    // total.
    v_valor_titulo = Decimal::fromInt(0);
    AbrePorFavorecido(Q_HistoricoPagamento);
    db::Query& h = Q_HistoricoPagamento;
    if (!h.isEmpty()) {
        h.first();
        const QDate baixa = h.fieldByName(QStringLiteral("DATA_BAIXA")).asDateTime().date();
        const QDate pagamento = h.fieldByName(QStringLiteral("DATA_PAGAMENTO")).asDateTime().date();
        // The first row alone decides the wording. Different dates give "parcial" whatever the
        // count. Equal dates give "total" with a QTD_BAIXAS of 1 and "final" with, say, 3.
        const bool parcial = baixa != pagamento;
        if (h.fieldByName(QStringLiteral("QTD_BAIXAS")).asInteger() > 1)
            r.referente->setText(parcial ? tr("referente ao pagamento parcial do(s):") : tr("referente ao pagamento final do(s):"));
        else
            r.referente->setText(parcial ? tr("referente ao pagamento parcial do(s):") : tr("referente ao pagamento total do(s):"));
        // Read once from the first row, not added up over the rows.
        v_valor_titulo = decimal(h, "TOTAL_VALOR_LIQUIDO");
    }
    if (r.letra != 'C') return;
    // At most four payment lines, and four observations each beside its title's number
    // when the title changes.
    QStringList formas, titulos, observacoes;
    // Starts without a value, so the first observation shows its title's number. It moves on only
    // with rows whose observation is kept, so the comparison is between neighbouring printed
    // lines.
    QVariant tituloAnterior;
    for (h.first(); !h.eof(); h.next()) {
        // The loop does not stop after four payments, since a later row may still bring an
        // observation.
        if (formas.size() < 4) formas << texto(h, "DESCRICAO");
        const QString observacao = texto(h, "OBSERVACAO").trimmed();
        // For example, title 10 with "a", title 10 with a blank, title 10 with "b" and title 11
        // with "c" give three lines: the number of 10 beside "a", nothing beside "b", and the
        // number of 11 beside "c".
        if (observacao.isEmpty() || observacoes.size() >= 4) continue;
        const QVariant titulo = h.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
        titulos << (titulo != tituloAnterior ? texto(h, "NUMERO_TITULO") : QString());
        observacoes << observacao;
        tituloAnterior = titulo;
    }
    // Writes all four rows, blanks included, to wipe what the previous payee left there.
    for (qsizetype i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        r.formas[k]->setText(i < formas.size() ? formas[i] : QString());
        r.obsTitulos[k]->setText(i < titulos.size() ? titulos[i] : QString());
        r.obs[k]->setText(i < observacoes.size() ? observacoes[i] : QString());
    }
    // Has to follow the loop, which would otherwise overwrite the prefix. It shares the first line
    // with the title's number, as the layout has no row for a heading.
    if (!observacoes.isEmpty()) r.obsTitulos[0]->setText(tr("Observações:") + u' ' + r.obsTitulos[0]->text());
}

// ---- layout A ---------------------------------------------------------------------------------

// One receipt per selected title: its value, additions, discounts and net value, the amount
// in words, the supplier's bank account and the place and due date.
void TF_Titulo_Pagar_DataPagamento::MontaLayoutA() {
    report::Report& r = ppReport4;
    r.title = tr("Recibo");
    r.dataset = &Q_Recibo_layoutA;
    r.printWhenEmpty = false;
    r.margins = QMarginsF(12, 8, 12, 8);
    db::Dataset* d = &Q_Recibo_layoutA;
    // One band per title, tall enough for the whole receipt down to the signature line at 112.
    report::Band* b = r.addBand(report::BandType::Detail, 130);
    rotulo(b, tr("R E C I B O"), 60, 0, 66, 8, 16, true)->alignment = Qt::AlignCenter;
    const std::pair<QString, const char*> valores[] = {{tr("VALOR ....................."), "VALOR"},
                                                        {tr("ACRÉSCIMOS.........."), "ACRESCIMOS"},
                                                        {tr("DESCONTOS..........."), "DESCONTOS"},
                                                        {tr("LÍQUIDO..................."), "VALOR_LIQUIDO"}};
    // The four amounts fall at 14, 19, 24 and 29, clear of the amount in words at 38.
    double y = 14;
    for (const auto& [legenda, nome] : valores) {
        rotulo(b, legenda, 120, y, 36);
        rotulo(b, tr("R$"), 156, y, 6);
        auto* v = campo(b, d, nome, 162, y, 24);
        v->displayFormat = QStringLiteral("#,0.00;-#,0.00");
        v->alignment = Qt::AlignRight | Qt::AlignVCenter;
        y += 5;
    }
    rotulo(b, tr("A Importância de :"), 0, 38, 30);
    auto* extenso = rotulo(b, {}, 30, 38, 156, 8, 8, true);
    rotulo(b, tr("Referente a:"), 0, 48, 30);
    campo(b, d, "NUMERO_TITULO", 30, 48, 156);
    rotulo(b, tr("BANCO"), 0, 56, 20);
    campo(b, d, "CODIGO_BANCO", 20, 56, 20);
    rotulo(b, tr("AGENCIA"), 45, 56, 20);
    campo(b, d, "CODIGO_AGENCIA", 65, 56, 25);
    rotulo(b, tr("C/ CORRENTE"), 95, 56, 22);
    campo(b, d, "CONTA_CORRENTE_FORNECEDOR", 117, 56, 40);
    // The 9 is the font size; the row keeps the fixed height of 4, which leaves a gap before the
    // address at 71.
    campo(b, d, "RAZAO_SOCIAL_FORNECEDOR", 0, 66, 186, 9)->font.setBold(true);
    campo(b, d, "ENDERECO_FORNECEDOR", 0, 71, 186);
    campo(b, d, "CIDADE_FORNECEDOR", 0, 75, 80);
    campo(b, d, "UF", 82, 75, 10);
    rotulo(b, tr("CNPJ/CPF:"), 0, 79, 18);
    campo(b, d, "CGC", 18, 79, 50);
    rotulo(b, tr("FONE:"), 70, 79, 12);
    campo(b, d, "FONE", 82, 79, 40);
    campo(b, d, "RECEBEMOS_DE", 0, 88, 186);
    campo(b, d, "DATA_VENCIMENTO_DESC", 0, 96, 186);
    auto* assinatura = b->add<report::Shape>(QStringLiteral("Assinatura"), report::Shape::Kind::Line);
    assinatura->geometry = QRectF(100, 112, 86, 0);
    // The words are computed, not stored in a column, so they cannot be a bound field and are
    // rewritten for each title before its band prints.
    b->beforePrint = [d, extenso] {
        extenso->setText(u'(' + ValorPorExtenso(decimal(*d, "VALOR").round(2)) + u')');
    };
}
