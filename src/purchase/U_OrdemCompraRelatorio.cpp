/*
 * Builds two printed reports of one cattle purchase order, the order itself and its approval
 * annex, entirely in code, with positions in millimetres. The constructor creates four queries and
 * lays out the bands once, binding elements to fields by name; nothing is read then. Abre stores
 * the order id, binds it and the translated captions to the four queries and opens them, so it has
 * to run before either report prints. Both reports share these queries, so they show the same
 * order. What depends on the data, such as titles, hidden bands and the print time, is settled in
 * beforePrint callbacks while printing.
 */
#include "purchase/U_OrdemCompraRelatorio.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"

#include <vector>

namespace {

// The company's mail settings stay out: the e-mail of the order reads them itself.
const char* const kRelatorio = R"SQL(SELECT EMP.RAZAO_SOCIAL AS FORNECEDOR, EMP.RAZAO_SOCIAL,
       CONCAT_WS(', ', EMP.ENDERECO, EMP.NUMERO) AS ENDERECO_EMPRESA,
       CONCAT_WS(' - ', EMP.CIDADE, EMP.UF) AS CIDADE_EMPRESA,
       CONCAT_WS(' / ', EMP.TELEFONE, EMP.FAX) AS FONE_FAX,
       CONCAT_WS(' / ', ZORVE.FORMATA_CNPJ(EMP.CNPJ), EMP.INSCRICAO_ESTADUAL) AS CNPJ_INSCRICAO,
       TRIM(SESSION_USER) AS USUARIO,
       OC.ID_ORDEM_COMPRA_GADO, OC.DATA_EMISSAO, OC.DATA_COMPRA, OC.DATA_EMBARQUE, OC.DATA_ABATE,
       OC.OBSERVACAO, OC.OBSERVACAO_RECEBIMENTO, OC.QUANTIDADE_CAMINHAO, OC.JUSTIFICATIVA_ACIMA_TABELA,
       (SELECT SUM(D) FROM ZORVE_PEC.PKG_PROPRIEDADE_RURAL_DISTANC_DISTANCIA_PROPRIEDADE_RURAL(
                               OC.ID_PROPRIEDADE_RURAL, OC.CODIGO_EMPRESA, 'T') D)
     + (SELECT SUM(D) FROM ZORVE_PEC.PKG_PROPRIEDADE_RURAL_DISTANC_DISTANCIA_PROPRIEDADE_RURAL(
                               OC.ID_PROPRIEDADE_RURAL, OC.CODIGO_EMPRESA, 'A') D) AS KM_FRETE,
       TO_CHAR(OC.ID_ENTIDADE_ACESSOR, 'FM00000000') AS ID_ENTIDADE_ACESSOR,
       TO_CHAR(OC.ID_ENTIDADE_PROPRIETARIO, 'FM00000000') AS ID_ENTIDADE_PROPRIETARIO,
       TO_CHAR(OC.ID_PROPRIEDADE_RURAL, 'FM00000000') AS ID_PROPRIEDADE_RURAL,
       TO_CHAR(OC.SEQUENCIAL_TRANSPORTADORA, 'FM00000000') AS SEQUENCIAL_TRANSPORTADORA,
       ASS.NOME AS NOME_ASSESSOR, PEC.NOME AS NOME_PECUARISTA, PEC.E_MAIL AS E_MAIL_PECUARISTA, PEC.FONE, PEC.FAX,
       PR.DESCRICAO AS DESCRICAO_PROPRIEDADE_RURAL, PR.INSCRICAO_PRODUTOR,
       CONCAT_WS(', ', PR.ENDERECO, PR.NUMERO) AS ENDERECO, PR.CEP, CID.DESCRICAO AS DESCRICAO_CIDADE, CID.UF,
       COALESCE(PR.CNPJ_PROPRIEDADE,
                CASE WHEN CP.TIPO_ENTIDADE = 'F' AND CP.POSSUI_CNPJ = 1 THEN CP.CNPJ END,
                CP.CPF_CNPJ, PEC.CPF_CNPJ) AS CPF_CNPJ,
       TR.RAZAO_SOCIAL AS RAZAO_TRANSPORTADORA,
       CASE WHEN OC.TIPO_FRETE = 'C' THEN :FRETE_COMPRADOR ELSE :FRETE_PRODUTOR END AS TIPO_FRETE,
       CASE WHEN OC.PESO_MORTO = 1 THEN :PESO_MORTO ELSE :PESO_VIVO END AS TIPO_PESO,
       ESP.DESCRICAO AS DESCRICAO_ESPECIE, I.QUANTIDADE, I.PESO_MEDIO, I.VALOR_PAUTA, I.VALOR_ARROBA,
       I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE AS VALOR_ITEM,
       SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE) OVER () AS VALOR_TOTAL,
       SUM(I.QUANTIDADE) OVER () AS QUANTIDADE_CABECAS,
       PA.APROVACAO_ORDEM_COMPRA, TAB.VALOR_BASE AS VALOR_TABELA_PRECO,
       TAB.VALOR_MARGEM_NEGOCIACAO AS VALOR_TABELA_TOLERANCIA, POC.TERMO_DE_ACEITE
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO OC
  JOIN ZORVE_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.ESPECIE_GADO ESP ON ESP.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
  JOIN ZORVE_VEN.ENTIDADE PEC ON PEC.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
  JOIN ZORVE_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  JOIN ZORVE_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  LEFT JOIN ZORVE_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = OC.ID_ENTIDADE_ACESSOR
  LEFT JOIN ZORVE_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = OC.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN ZORVE_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN ZORVE_FIN.CIDADE CID ON CID.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN ZORVE_PEC.PECUARISTA CP ON CP.ID_PECUARISTA = OC.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN ZORVE_PEC.PARAMETRO_ORDEM_COMPRA_GADO POC ON POC.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT T.VALOR_BASE, T.VALOR_MARGEM_NEGOCIACAO
                       FROM ZORVE_PEC.PRECO_ORIGINACAO_ITEM T
                      WHERE T.ID_PRECO_ORIGINACAO = OC.ID_PRECO_ORIGINACAO
                        AND T.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
                      ORDER BY T.ID_PRECO_ORIGINACAO_ITEM
                      LIMIT 1) TAB ON TRUE
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY OC.ID_ORDEM_COMPRA_GADO, I.ID_ITEM_ORDEM_COMPRA_GADO)SQL";

// SUM(...) OVER () repeats the grand total on each row, so the summary band can read it as a plain
// field: advances of 1000 and 500 both carry 1500. With no advances there is no row and thus no
// total. The LEFT JOIN keeps an advance whose bank is not registered.
const char* const kAdiantamento = R"SQL(SELECT /*PRG# 3362*/ A.DATA_PAGAMENTO, A.TIPO, A.FAVORECIDO, A.CODIGO_BANCO,
       B.NOME AS NOME_BANCO, A.AGENCIA, A.CONTA_CORRENTE, A.VALOR,
       CASE WHEN A.DEDUZ_ACERTO_FINAL = 0 THEN :NAO ELSE :SIM END AS DEDUZIR,
       SUM(A.VALOR) OVER () AS TOTAL_ADIANTAMENTO
  FROM ZORVE_PEC.ADIANTAMENTO_COMPRA_GADO A
  LEFT JOIN ZORVE_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY A.DATA_PAGAMENTO, A.ID_ADIANTAMENTO_COMPRA_GADO)SQL";

// The database fills the %1 of the caption, since the days are known only there: 30 days gives
// "... Prazo Mínimo de 30 dias". Zero or null days fall to the ELSE caption. The caption is the
// same on each row, because it depends on the order alone, so the sub-report's title can take it
// from whichever row is current.
const char* const kNegociacao = R"SQL(SELECT N.VALOR_TABELA, N.VALOR_NEGOCIADO, T.UNIDADE_COMPRA, T.VALOR_MARGEM_NEGOCIACAO,
       T.ID_ESPECIE_GADO, E.DESCRICAO,
       CASE WHEN OC.DIAS_PRAZO_NEGOCIADO > 0 THEN REPLACE(:COM_PRAZO, '%1', OC.DIAS_PRAZO_NEGOCIADO::TEXT)
            ELSE :SEM_PRAZO END AS LABEL_PRECOS_NEGOCIADOS
  FROM ZORVE_PEC.PRECO_ORIGINACAO_ITEM_OC N
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = N.ID_ORDEM_COMPRA_GADO
  JOIN ZORVE_PEC.PRECO_ORIGINACAO_ITEM T ON T.ID_PRECO_ORIGINACAO_ITEM = N.ID_PRECO_ORIGINACAO_ITEM
  JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = T.ID_ESPECIE_GADO
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY T.ID_ESPECIE_GADO, N.ID_PRECO_ORIGINACAO_ITEM)SQL";

// The instalment's status against the cash it was given; the cash shown is the day's of
// the order's company.
const char* const kFormaPagamento = R"SQL(SELECT /*PRG# 3362*/ P.CODIGO_FORMA_PAGAMENTO AS CODIGO, F.DESCRICAO, P.DATA,
       P.PORCENTAGEM AS PERCENTUAL, P.ID_FORMA_PAGAMEN_ORDEM_COMPRA, P.ID_ORDEM_COMPRA_GADO,
       ET.CODIGO_ESPECIE AS ESPECIE_TITULO, P.FORMA_PAGAMENTO, F.DIAS,
       CASE P.FORMA_PAGAMENTO WHEN 'VI' THEN :A_VISTA WHEN 'PR' THEN :A_PRAZO END AS DESCRICAO_FORMA_PAGAMENTO,
       COALESCE(P.VALOR_PARCELA, 0) AS VALOR_PARCELA, COALESCE(A.CAIXA_DISPONIVEL, 0) AS CAIXA_DISPONIVEL,
       CASE WHEN COALESCE(P.VALOR_PARCELA, 0) <= COALESCE(P.CAIXA_DISPONIVEL, 0) THEN :CAIXA_OK
            ELSE :CAIXA_EXCEDIDO END AS STATUS_CX
  FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ZORVE_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN ZORVE_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ZORVE_PEC.ALCADA_COMPRA_DIARIA A ON A.CODIGO_EMPRESA = OC.CODIGO_EMPRESA AND A.DATA = DATE_TRUNC('day', P.DATA)
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY F.DIAS, P.DATA, P.ID_FORMA_PAGAMEN_ORDEM_COMPRA)SQL";

// Serves both as the parameter name of the four queries and as the field the report groups break
// on, so the two must keep the same spelling.
const QString kId = QStringLiteral("ID_ORDEM_COMPRA_GADO");
// A mask for the report fields, not for Qt's date functions, where lowercase mm means minutes. Its
// first letter also matters: campo tells dates from numbers by the 'd'.
const char* const kData = "dd/mm/yyyy";
const char* const kValor = ",0.00";

// The band owns the new element; the pointer returned is borrowed, for setting further properties,
// and must not be deleted.
template <class E, class... Args>
E* poe(report::Band* band, const QRectF& onde, Args&&... args) {
    E* e = band->add<E>(std::forward<Args>(args)...);
    e->geometry = onde;
    return e;
}

// The element is named "L" plus its text, so a label created with empty text is called just "L".
// Callers that fill the text later therefore give it a name of their own.
report::Label* rotulo(report::Band* band, const QRectF& onde, const QString& texto, bool negrito = true) {
    auto* l = poe<report::Label>(band, onde, QStringLiteral("L") + texto, texto);
    l->font.setBold(negrito);
    return l;
}

// The field name doubles as the element's name. The format must not be null, as its first
// character is read; "" stands for no format.
report::DBText* campo(report::Band* band, const QRectF& onde, db::Dataset* dados, const char* nome, const char* formato = "") {
    auto* t = poe<report::DBText>(band, onde, QLatin1String(nome), dados, QLatin1String(nome));
    if (*formato) t->displayFormat = QLatin1String(formato);
    // A mask starting with 'd' is taken for a date and keeps the default alignment, while ",0.00"
    // and "0.00 %" go to the right. A new numeric mask must therefore not start with 'd'.
    if (*formato && *formato != 'd') t->alignment = Qt::AlignRight | Qt::AlignVCenter;
    return t;
}

// "Caption: value" on one line of a band, the value `recuo` millimetres after the caption.
report::DBText* linha(report::Band* band, double x, double y, double largura, const QString& texto, db::Dataset* dados,
                      const char* nome, double recuo = 31, const char* formato = "") {
    // The caption takes `recuo` of the width and the value the rest, so `recuo` must stay below
    // `largura`. With x 125, width 72 and recuo 12, the caption spans 125 to 137 and the value 137
    // to 197.
    rotulo(band, QRectF(x, y, recuo, 4.5), texto);
    return campo(band, QRectF(x + recuo, y, largura - recuo, 4.5), dados, nome, formato);
}

// One column of a list, its width in millimetres. The two C strings are not copied here, so they
// should be literals, and `formato` is "" rather than null when there is no mask.
struct Coluna {
    QString titulo;
    const char* campo;
    double largura;
    const char* formato;
};

// The column titles and the detail line of a list: numbers and dates to the right.
void colunas(report::Band* titulos, report::Band* detalhe, db::Dataset* dados, const std::vector<Coluna>& lista) {
    // Columns are laid side by side, x being the sum of the widths so far. The lists in this
    // report each add up to 197, the width of the lines and boxes around them.
    double x = 0;
    for (const Coluna& c : lista) {
        // Titles occupy the last 5 mm of their band, so its height must be final before this runs:
        // in a band of 12 they start at 7, in one of 7 at 2.
        auto* t = rotulo(titulos, QRectF(x, titulos->height - 5, c.largura, 5), c.titulo);
        auto* d = campo(detalhe, QRectF(x, 0, c.largura, detalhe->height), dados, c.campo, c.formato);
        // The title copies the alignment campo chose for the field, which keeps a number's heading
        // over its figures.
        t->alignment = d->alignment;
        t->padding = d->padding = 0.5;
        x += c.largura;
    }
    // Drawn after the loop because x then holds the full width of the columns.
    auto* sob = poe<report::Shape>(titulos, QRectF(0, titulos->height - 0.2, x, 0), QStringLiteral("Sublinhado"),
                                   report::Shape::Kind::Line);
    sob->penWidth = 0.2;
}

// A sub-report over `dados` with a title, its columns and one line per row.
report::Report& sublista(report::Band* banda, double y, const QString& nome, db::Dataset* dados, const QString& titulo,
                         const std::vector<Coluna>& lista) {
    auto* sub = poe<report::SubReport>(banda, QRectF(0, y, 197, 10), nome);
    report::Report& r = sub->report();
    r.dataset = dados;
    // Without rows the title and column headings still print. A caller that wants nothing in that
    // case has to hide the sub-report itself.
    r.printWhenEmpty = true;
    report::Band* cabecalho = r.addBand(report::BandType::Title, 12);
    // Must stay the first element added to this band: MontaNegociacao finds the title through
    // elements().front(). It takes 1 to 6 mm, leaving 7 to 12 for the column titles.
    auto* t = rotulo(cabecalho, QRectF(0, 1, 197, 5), titulo);
    // Named after the sub-report because the title may be empty here, which would leave the label
    // as plain "L".
    t->name = nome + QStringLiteral("Titulo");
    colunas(cabecalho, r.addBand(report::BandType::Detail, 4.5), dados, lista);
    return r;
}

}  // namespace

// The reports and their callbacks keep the addresses of this object and of its queries, so it has
// to stay in place for as long as they are used.
TRelatorioOrdemCompra::TRelatorioOrdemCompra()
    : Q_Relatorio(Data_Base(), {QString::fromUtf8(kRelatorio)}, QStringLiteral("Q_Relatorio")),
      Q_RelatorioAdiantamento(Data_Base(), {QString::fromUtf8(kAdiantamento)}, QStringLiteral("Q_RelatorioAdiantamento")),
      QNegociacaoEspecie(Data_Base(), {QString::fromUtf8(kNegociacao)}, QStringLiteral("QNegociacaoEspecie")),
      Q_Forma_Pagamento(Data_Base(), {QString::fromUtf8(kFormaPagamento)}, QStringLiteral("Q_Forma_Pagamento")) {
    MontaRelatorio(ppReport1, Tipo::Ordem);
    MontaRelatorio(ppReportAnexo, Tipo::Anexo);
}

void TRelatorioOrdemCompra::Abre(double id_ordem_compra) {
    // Kept apart from the queries because the page title prints this number even when Q_Relatorio
    // returns no row.
    id_ordem_compra_ = id_ordem_compra;
    for (db::Query* q : {&Q_Relatorio, &Q_RelatorioAdiantamento, &QNegociacaoEspecie, &Q_Forma_Pagamento}) {
        // Each query is closed before its parameter changes, so rows of the previously opened
        // order cannot be mixed with the new one.
        q->close();
        q->paramByName(kId).setAsFloat(id_ordem_compra);
    }
    // Captions that the SQL chooses between are bound as parameters, which keeps them translatable
    // through tr and out of the SQL text. They are bound again on each call, before the queries
    // open.
    auto texto = [](db::Query& q, const char* nome, const QString& valor) { q.paramByName(QLatin1String(nome)).setAsString(valor); };
    texto(Q_Relatorio, "FRETE_COMPRADOR", tr("A Cargo do Comprador"));
    texto(Q_Relatorio, "FRETE_PRODUTOR", tr("A Cargo do Produtor"));
    texto(Q_Relatorio, "PESO_MORTO", tr("Morto"));
    texto(Q_Relatorio, "PESO_VIVO", tr("Vivo"));
    texto(Q_RelatorioAdiantamento, "NAO", tr("Não"));
    texto(Q_RelatorioAdiantamento, "SIM", tr("Sim"));
    // The %1 is deliberately left in place: REPLACE in the query puts the number of days there.
    texto(QNegociacaoEspecie, "COM_PRAZO", tr("Preços Negociados com Prazo Mínimo de %1 dias"));
    texto(QNegociacaoEspecie, "SEM_PRAZO", tr("Preços Negociados"));
    texto(Q_Forma_Pagamento, "A_VISTA", tr("A Vista"));
    texto(Q_Forma_Pagamento, "A_PRAZO", tr("A Prazo"));
    texto(Q_Forma_Pagamento, "CAIXA_OK", tr("OK"));
    texto(Q_Forma_Pagamento, "CAIXA_EXCEDIDO", tr("Excedido"));
    // Has to come last, once the ids and captions above are bound.
    db::Query::openTogether({&Q_Relatorio, &Q_RelatorioAdiantamento, &QNegociacaoEspecie, &Q_Forma_Pagamento});
}

// Both reports: the company and the order at the top of each page; per order its header,
// the items, the totals and advances; the order report ends with the acceptance terms, the
// approval report adds the price justification, the negotiated prices and the payment forms.
void TRelatorioOrdemCompra::MontaRelatorio(report::Report& relatorio, Tipo tipo) {
    relatorio.dataset = &Q_Relatorio;
    // On a sheet 210 mm wide these margins leave 197.3 mm, enough for the 197 mm the bands are
    // drawn to.
    relatorio.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    MontaCabecalhoPagina(relatorio, tipo);
    // Groups on the order, outermost first; their footers print innermost first.
    report::Group& ordem = relatorio.addGroup(kId, 60, 0);
    // The groups break on the same field, so they do not subdivide the order; they only stack
    // headers and footers around its items. The approval report thus runs: order header,
    // justification, item titles, items, totals with advances, negotiated prices, payment forms.
    // Adding a group in another place changes that sequence.
    MontaCabecalhoOrdem(ordem.header);
    if (tipo == Tipo::Anexo) {
        MontaFormasPagamento(ordem.footer);
        // Created between the outer group and the item group, so its header falls after the order
        // header and its footer after the totals.
        report::Group& justificativa = relatorio.addGroup(kId, 14, 0);
        MontaJustificativa(justificativa.header);
        MontaNegociacao(justificativa.footer);
    }
    // Innermost in both reports, which puts the column titles directly above the detail lines and
    // the totals directly below them.
    report::Group& itens = relatorio.addGroup(kId, 7, 0);
    MontaItens(relatorio, itens.header, tipo);
    MontaTotaisEAdiantamentos(itens.footer, tipo);
    if (tipo == Tipo::Ordem) {
        report::Band* termo = relatorio.addBand(report::BandType::Summary, 8);
        auto* texto = campo(termo, QRectF(0, 3, 197, 5), &Q_Relatorio, "TERMO_DE_ACEITE");
        // The terms can be of any length, so the field wraps and grows beyond its 5 mm.
        texto->stretch = texto->wordWrap = true;
        relatorio.beforePrint = [this] { ppReport1BeforePrint(); };
    }
    MontaRodape(relatorio);
}

void TRelatorioOrdemCompra::MontaCabecalhoPagina(report::Report& relatorio, Tipo tipo) {
    report::Band* b = relatorio.addBand(report::BandType::PageHeader, 34);
    auto* imagem = poe<report::Image>(b, QRectF(0, 0, 35, 22), QStringLiteral("Logotipo"));
    // Kept for ppReport1BeforePrint, which sets the picture when printing starts.
    if (tipo == Tipo::Ordem) logotipo_ = imagem;
    auto* nome = campo(b, QRectF(40, 0, 85, 6), &Q_Relatorio, "RAZAO_SOCIAL");
    nome->font.setBold(true);
    nome->font.setPointSizeF(11);
    // FORNECEDOR and RAZAO_SOCIAL are the same company column in the query, so this line repeats
    // the name of the heading.
    linha(b, 40, 7, 100, tr("Empresa:"), &Q_Relatorio, "FORNECEDOR");
    linha(b, 40, 11.5, 100, tr("Endereço:"), &Q_Relatorio, "ENDERECO_EMPRESA");
    linha(b, 40, 16, 100, tr("Município:"), &Q_Relatorio, "CIDADE_EMPRESA");
    linha(b, 40, 20.5, 100, tr("Fone/Fax:"), &Q_Relatorio, "FONE_FAX");
    linha(b, 40, 25, 100, tr("CNPJ / I.E."), &Q_Relatorio, "CNPJ_INSCRICAO");
    // Created empty and filled by the band's beforePrint, since the order is not known while the
    // layout is built.
    auto* titulo = rotulo(b, QRectF(125, 0, 72, 8), {});
    titulo->name = QStringLiteral("Titulo");
    titulo->font.setPointSizeF(11);
    titulo->alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Only the wording differs by report; the number is put in at print time. It is cast to an
    // integer because arg on a double keeps six significant digits, which would turn 1234567 into
    // 1.23457e+06.
    const QString texto = tipo == Tipo::Ordem ? tr("Ordem de Compra %1") : tr("Ordem de Compra Nº %1");
    // The order asked for, also when it has no items to print.
    b->beforePrint = [this, titulo, texto] { titulo->setText(texto.arg(static_cast<qint64>(id_ordem_compra_))); };
    poe<report::Shape>(b, QRectF(0, 32, 197, 0), QStringLiteral("Linha"), report::Shape::Kind::Line);
}

void TRelatorioOrdemCompra::MontaCabecalhoOrdem(report::Band* b) {
    db::Dataset* d = &Q_Relatorio;
    linha(b, 0, 0, 60, tr("Emissão:"), d, "DATA_EMISSAO", 31, kData);
    // A code beside its name: the code runs from 31 to 50 mm and the name from 51 to the right
    // edge at 197.
    auto codigoENome = [&](double y, const QString& texto, const char* codigo, const char* nome) {
        linha(b, 0, y, 50, texto, d, codigo);
        campo(b, QRectF(51, y, 146, 4.5), d, nome);
    };
    // The codes arrive from the query as text padded to eight digits, 123 as 00000123, so they
    // need no mask and stay on the left. An order without advisor is kept by the LEFT JOIN, with
    // code and name null.
    codigoENome(5, tr("Assessor:"), "ID_ENTIDADE_ACESSOR", "NOME_ASSESSOR");
    codigoENome(10, tr("Pecuarista:"), "ID_ENTIDADE_PROPRIETARIO", "NOME_PECUARISTA");
    codigoENome(15, tr("Propriedade:"), "ID_PROPRIEDADE_RURAL", "DESCRICAO_PROPRIEDADE_RURAL");
    linha(b, 0, 20, 120, tr("Endereço:"), d, "ENDERECO");
    // The query takes the first document that is not null: the property's CNPJ, the producer's
    // CNPJ when he is of type 'F' and flagged as having one, the producer's CPF_CNPJ, and lastly
    // that of the entity.
    linha(b, 125, 20, 72, tr("CNPJ:"), d, "CPF_CNPJ", 12);
    linha(b, 0, 25, 60, tr("I.E.:"), d, "INSCRICAO_PRODUTOR");
    linha(b, 65, 25, 95, tr("Cidade:"), d, "DESCRICAO_CIDADE", 19);
    campo(b, QRectF(160, 25, 12, 4.5), d, "UF");
    linha(b, 0, 30, 60, tr("Cep:"), d, "CEP");
    linha(b, 65, 30, 60, tr("Fone:"), d, "FONE", 19);
    linha(b, 125, 30, 72, tr("Fax:"), d, "FAX", 12);
    codigoENome(35, tr("Transportadora:"), "SEQUENCIAL_TRANSPORTADORA", "RAZAO_TRANSPORTADORA");
    linha(b, 0, 40, 60, tr("Qtde. Veículos:"), d, "QUANTIDADE_CAMINHAO");
    linha(b, 65, 40, 60, tr("Frete:"), d, "TIPO_FRETE", 19);
    // The sum of two distance totals from the query. If either finds no distance, the result is
    // null rather than the other part alone.
    linha(b, 125, 40, 72, tr("KM Total:"), d, "KM_FRETE", 18, kValor);
    // Two boxes of 97 mm at 0 and 100 fill the width up to 197. They run from 46 to 60, the full
    // height given to this header in MontaRelatorio, so a taller box needs a taller group header.
    auto observacao = [&](double x, const QString& texto, const char* nome) {
        auto* caixa = poe<report::Shape>(b, QRectF(x, 46, 97, 14), QStringLiteral("Caixa") + QLatin1String(nome),
                                         report::Shape::Kind::Box);
        caixa->penWidth = 0.2;
        rotulo(b, QRectF(x + 1, 46.5, 95, 4.5), texto);
        auto* t = campo(b, QRectF(x + 1, 51, 95, 8.5), d, nome);
        // The text wraps but does not stretch, because the box around it has a fixed height.
        t->wordWrap = true;
        t->alignment = Qt::AlignLeft | Qt::AlignTop;
    };
    observacao(0, tr("Observações Gerais"), "OBSERVACAO");
    observacao(100, tr("Observações Recebimento"), "OBSERVACAO_RECEBIMENTO");
}

// Shown only for an order closed with a justification of its prices.
void TRelatorioOrdemCompra::MontaJustificativa(report::Band* b) {
    rotulo(b, QRectF(0, 1, 197, 4.5), tr("Justificativa Negociação Acima da Tolerância da Tabela de Preços"));
    auto* texto = campo(b, QRectF(0, 6, 197, 5), &Q_Relatorio, "JUSTIFICATIVA_ACIMA_TABELA");
    texto->stretch = texto->wordWrap = true;
    // Tested while printing, when the order's row is current, and set both ways, so a band hidden
    // for one order returns for the next. The test is for null: an empty text that is not null
    // still shows the band.
    b->beforePrint = [this, b] { b->visible = !Q_Relatorio.fieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA")).isNull(); };
}

void TRelatorioOrdemCompra::MontaItens(report::Report& relatorio, report::Band* titulos, Tipo tipo) {
    report::Band* detalhe = relatorio.addBand(report::BandType::Detail, 4.5);
    // Both lists add up to 197 mm, but their columns differ in width, and
    // MontaTotaisEAdiantamentos repeats the positions of quantity and value. Changing a width here
    // means changing them there. The approval report adds the table price and its tolerance, taken
    // from the first price row of the item's species.
    if (tipo == Tipo::Ordem)
        colunas(titulos, detalhe, &Q_Relatorio,
                {{tr("Espécie do Gado"), "DESCRICAO_ESPECIE", 52, ""},
                 {tr("Quantidade"), "QUANTIDADE", 25, kValor},
                 {tr("Média de Peso"), "PESO_MEDIO", 28, kValor},
                 {tr("Valor Pauta"), "VALOR_PAUTA", 27, kValor},
                 {tr("Valor Arroba"), "VALOR_ARROBA", 28, kValor},
                 {tr("Valor Item"), "VALOR_ITEM", 37, kValor}});
    else
        colunas(titulos, detalhe, &Q_Relatorio,
                {{tr("Espécie do Gado"), "DESCRICAO_ESPECIE", 36, ""},
                 {tr("Quantidade"), "QUANTIDADE", 22, kValor},
                 {tr("Média de Peso"), "PESO_MEDIO", 29, kValor},
                 {tr("Valor Unitário"), "VALOR_ARROBA", 28, kValor},
                 {tr("Valor Item"), "VALOR_ITEM", 30, kValor},
                 {tr("Valor Tabela"), "VALOR_TABELA_PRECO", 27, kValor},
                 {tr("Tolerância"), "VALOR_TABELA_TOLERANCIA", 25, kValor}});
}

// The totals of the order, then its advances: in the order report only when it has any,
// in the approval report always.
void TRelatorioOrdemCompra::MontaTotaisEAdiantamentos(report::Band* b, Tipo tipo) {
    poe<report::Shape>(b, QRectF(0, 0.5, 197, 0), QStringLiteral("LinhaTotais"), report::Shape::Kind::Line);
    rotulo(b, QRectF(0, 1, 34, 4.5), tr("Totais"));
    // Under the item columns of quantity and value.
    const bool ordem = tipo == Tipo::Ordem;
    // Positions follow from the widths in MontaItens: quantity starts after the species, at 52 or
    // 36. Value starts at 52+25+28+27+28 = 160 in the order report and at 36+22+29+28 = 115 in the
    // approval report.
    campo(b, QRectF(ordem ? 52 : 36, 1, ordem ? 25 : 22, 4.5), &Q_Relatorio, "QUANTIDADE_CABECAS", kValor);
    // Computed by the query as a window sum, so it is the same on each item row and the footer
    // needs no counter of its own. An item of 10 head at 18 and 250 adds 45,000.
    campo(b, QRectF(ordem ? 160 : 115, 1, ordem ? 37 : 30, 4.5), &Q_Relatorio, "VALOR_TOTAL", kValor);
    report::Report& adiantamentos = sublista(b, 7, QStringLiteral("Adiantamentos"), &Q_RelatorioAdiantamento,
                                             tr("Adiantamentos"),
                                             {{tr("Data"), "DATA_PAGAMENTO", 20, kData},
                                              {tr("Tipo"), "TIPO", 15, ""},
                                              {tr("Favorecido"), "FAVORECIDO", 43, ""},
                                              {tr("Banco"), "NOME_BANCO", 48, ""},
                                              {tr("Agência"), "AGENCIA", 17, ""},
                                              {tr("Conta Corrente"), "CONTA_CORRENTE", 30, ""},
                                              {tr("Valor"), "VALOR", 24, kValor}});
    // Printed after the last advance, with the total that the query repeats on its rows.
    report::Band* total = adiantamentos.addBand(report::BandType::Summary, 5);
    rotulo(total, QRectF(0, 0.5, 100, 4.5), tr("Total Adiantamento"));
    campo(total, QRectF(165, 0.5, 32, 4.5), &Q_RelatorioAdiantamento, "TOTAL_ADIANTAMENTO", kValor);
    if (ordem) {
        // Relies on the sub-report being the last element added to the band. Anything added to `b`
        // between sublista and this line would be cast to the wrong type, and the cast does not
        // check it.
        auto* sub = static_cast<report::SubReport*>(b->elements().back().get());
        // Decided at print time, after Abre has opened the query. Hiding the whole sub-report also
        // removes its title and headings, which it would otherwise print without rows.
        b->beforePrint = [this, sub] { sub->visible = !Q_RelatorioAdiantamento.isEmpty(); };
    }
}

void TRelatorioOrdemCompra::MontaNegociacao(report::Band* b) {
    // The title is passed empty because its wording depends on the order's negotiated days.
    report::Report& r = sublista(b, 2, QStringLiteral("Negociacao"), &QNegociacaoEspecie, {},
                                 {{tr("Espécie"), "ID_ESPECIE_GADO", 20, ""},
                                  {tr("Descrição"), "DESCRICAO", 72, ""},
                                  {tr("Valor Tabela"), "VALOR_TABELA", 35, kValor},
                                  {tr("Valor Negociado"), "VALOR_NEGOCIADO", 35, kValor},
                                  {tr("Tolerância"), "VALOR_MARGEM_NEGOCIACAO", 35, kValor}});
    report::Band* cabecalho = r.band(report::BandType::Title);
    // The title label is the first element sublista puts in this band, hence front().
    auto* titulo = static_cast<report::Label*>(cabecalho->elements().front().get());
    cabecalho->beforePrint = [this, titulo] {
        // The caption comes from a row of the query, so with no negotiated prices there is none to
        // read and the plain wording is used.
        titulo->setText(QNegociacaoEspecie.isEmpty() ? tr("Preços Negociados")
                                                     : QNegociacaoEspecie.fieldByName(QStringLiteral("LABEL_PRECOS_NEGOCIADOS")).asString());
    };
}

void TRelatorioOrdemCompra::MontaFormasPagamento(report::Band* b) {
    // Sits in the footer of the outermost group, so it prints below the negotiated prices.
    // Instalments come in the query's order: by days of the payment form, then by date.
    sublista(b, 2, QStringLiteral("Formas"), &Q_Forma_Pagamento, tr("Formas de Pagamento"),
             {{tr("Código"), "CODIGO", 16, ""},
              {tr("Descrição"), "DESCRICAO", 58, ""},
              {tr("Espécie"), "ESPECIE_TITULO", 18, ""},
              {tr("Vencimento Prev."), "DATA", 35, kData},
              {tr("Valor Parcela"), "VALOR_PARCELA", 35, kValor},
              {tr("Percentual"), "PERCENTUAL", 35, "0.00 %"}});
}

// The print date as Brazilian users read it.
void TRelatorioOrdemCompra::MontaRodape(report::Report& relatorio) {
    report::Band* b = relatorio.addBand(report::BandType::PageFooter, 6);
    poe<report::Shape>(b, QRectF(0, 0.5, 197, 0), QStringLiteral("LinhaRodape"), report::Shape::Kind::Line);
    poe<report::SystemText>(b, QRectF(0, 1, 40, 4.5), QStringLiteral("Pagina"), report::SystemValue::PageNumber, tr("Página "));
    // Empty and not bold; the text is set when the footer prints, as the print time does not exist
    // while the layout is built.
    auto* impresso = rotulo(b, QRectF(60, 1, 50, 4.5), {}, false);
    impresso->name = QStringLiteral("Impresso");
    rotulo(b, QRectF(130, 1, 20, 4.5), tr("Emissão"));
    // The database login of the session, from SESSION_USER. It comes with the order's rows, so it
    // is there only when the query returned some.
    campo(b, QRectF(150, 1, 47, 4.5), &Q_Relatorio, "USUARIO");
    // Holds a reference to the report, which must therefore outlive the band; here it is the
    // report that owns it.
    b->beforePrint = [&relatorio, impresso] {
        // This one is a Qt format, unlike kData: MM is the month and mm the minutes.
        impresso->setText(relatorio.printTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    };
}

// The company's logo, read once; a logo that cannot be read prints nothing.
void TRelatorioOrdemCompra::ppReport1BeforePrint() {
    // A hidden logo returns before the flag is set, so it can still be loaded if it is made
    // visible for a later print.
    if (logotipo_carregado_ || !logotipo_->visible) return;
    // Set before reading, so a logo that fails to load is not tried again at each print.
    logotipo_carregado_ = true;
    logotipo_->picture = LogotipoEmpresa();
}
