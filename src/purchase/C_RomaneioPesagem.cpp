/*
 * Prints the weighing romaneio of one lot on the dot-matrix printer: a heading, one entry per
 * carcass, then totals by species and for the lot. Three of the Imprime methods share imprime()
 * and differ in the detail argument and in cabecasInteiras_; ImprimeRomaneioPesagem composes its
 * own page with prices and arroba figures. In both paths faixa() has to open the carcass query and
 * settle the carcass range before abreTotais() binds that range to the totals queries. All of them
 * move one cursor, linha_, which VerificaQuebraPagina() resets on a new page, and share the
 * queries in dados_, so reopening one replaces the rows an earlier step read.
 */
#include "purchase/C_RomaneioPesagem.h"

#include "framework/C_FuncoesTexto.h"
#include "platform/core/DisplayFormat.h"

#include <set>

namespace {

constexpr int kQuebra = 64;

// The masks in this unit are plain ASCII, so Latin-1 is enough for them; field names carry accents
// and go through fromUtf8 in the helpers below.
QString formata(const char* padrao, const Decimal& valor) { return DisplayFormat(QString::fromLatin1(padrao)).format(valor); }

// Reads the row the query stands on at the moment of the call, so the caller has to position the
// query first.
QString campo(const db::Query& q, const char* nome) { return q.fieldByName(QString::fromUtf8(nome)).asString(); }
Decimal numero(const db::Query& q, const char* nome) { return q.fieldByName(QString::fromUtf8(nome)).asDecimal(); }
QString formatado(const db::Query& q, const char* nome, const char* padrao) { return formata(padrao, numero(q, nome)); }

QString esquerda(const QString& texto, int n) { return AlinhaEsquerda(texto, n); }
QString direita(const QString& texto, int n) { return AlinhaDireita(texto, n); }

}  // namespace

// Runs no query and prints nothing. The lot, layout, company name and carcass range are members
// read while printing, so they have to be set before an Imprime call. No method here opens or
// closes the print job either; that is left to the caller.
C_RomaneioPesagem::C_RomaneioPesagem(report::DotMatrixPrinter& printer, const DadosRomaneioPesagem& dados)
    : printer_(printer), dados_(dados) {}

// Each entry method sets cabecasInteiras_ itself, because the flag is a member and would otherwise
// keep the value of the previous print.
void C_RomaneioPesagem::ImprimeRomaneioPesagemLayout() {
    cabecasInteiras_ = false;
    imprime(false);
}

void C_RomaneioPesagem::ImprimeRomaneioPesagemDetalhe() {
    cabecasInteiras_ = false;
    imprime(true);
}

// With the flag on, imprime() takes the heading with date and destination instead of cabecalho(),
// while the rows and totals are those of the detail variant.
void C_RomaneioPesagem::ImprimeRomaneioPesagemLote() {
    cabecasInteiras_ = true;
    imprime(true);
}

// Does not go through imprime(): it ignores the layout, prints one carcass per line with linhaL(),
// and adds the arroba totals and the priced classes to each species block.
void C_RomaneioPesagem::ImprimeRomaneioPesagem() {
    const QString total = QStringLiteral("########0.00");
    cabecasInteiras_ = false;
    linha_ = 1;
    unicas_ = 0;
    cabecalhoComData(true);
    faixa();
    // cabecalhoComData() ends on its rule without stepping past it, so the column titles need this
    // step or they would print over the rule.
    ++linha_;
    imp(1, QStringLiteral("Seq."));
    imp(7, QStringLiteral("Especie"));
    imp(20, QStringLiteral("Banda A"));
    imp(29, QStringLiteral("Peso A"));
    imp(38, QStringLiteral("Banda B"));
    imp(46, QStringLiteral("Peso B"));
    imp(53, QStringLiteral("="));
    imp(56, QStringLiteral("Total(KG)"));
    imp(68, QStringLiteral("Peso @"));
    ++linha_;
    tracos();
    ++linha_;
    db::Query& q = dados_.Q_Principal;
    for (q.first(); !q.eof(); q.next()) {
        VerificaQuebraPagina();
        linhaL();
    }
    VerificaQuebraPagina();
    tracos();
    VerificaQuebraPagina();
    ++linha_;
    VerificaQuebraPagina();
    ++linha_;
    imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++linha_;
    VerificaQuebraPagina();

    db::Query& especies = dados_.Q_TotalEspecie;
    // Species 0 stands for no species filter, so this lists the species of the whole range and the
    // loop then narrows the other queries to one at a time.
    abreTotais(especies, QStringLiteral("ID_LOTE_ABATE"), 0);
    for (especies.first(); !especies.eof(); especies.next()) {
        const qint64 especie = especies.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asInteger();
        db::Query& t = dados_.Q_Totalizacao;
        // Has to come before linhaAnimais() and the arroba line, which read the row this leaves
        // open. This query names its lot parameter LOTE_ABATE, where the other totals queries use
        // ID_LOTE_ABATE.
        abreTotais(t, QStringLiteral("LOTE_ABATE"), especie);
        linha_ += 2;
        VerificaQuebraPagina();
        imp(1, campo(especies, "DESCRICAO"));
        VerificaQuebraPagina();
        ++linha_;
        tracos();
        ++linha_;
        VerificaQuebraPagina();
        linhaAnimais(total);
        ++linha_;
        imp(29, QStringLiteral("TOTAL@:"));
        imp(35, direita(formatado(t, "TOTAL@", "########0.00"), 10));
        imp(47, QStringLiteral("@"));
        imp(51, QStringLiteral("MÉDIA POR CAB.:"));
        imp(63, direita(formatado(t, "Média Arroba", "########0.00") + u'@', 10));
        linha_ += 2;
        VerificaQuebraPagina();
        classesComPreco(especie);
        tabelasTipificacaoQualidade(especie, total);
    }
    resumo(true);
}

// The header with the slaughter date and time beside the head count and the destination on
// a line of its own, under the company's name or an empty line 1.
void C_RomaneioPesagem::cabecalhoComData(bool comEmpresa) {
    const db::Query& h = dados_.Q_PesagemCarcaca;
    if (comEmpresa) imp(1, Centraliza(empresa, 80));
    linha_ = comEmpresa ? 3 : 2;
    imp(1, QStringLiteral("PECUARISTA:"));
    imp(14, campo(h, "Pecuarista"));
    imp(65, QStringLiteral("LOTE:"));
    imp(70, campo(h, "NUMERO_LOTE"));
    ++linha_;
    imp(1, QStringLiteral("PROPRIEDADE:"));
    imp(14, campo(h, "Propriedade Rural"));
    imp(65, QStringLiteral("OC:"));
    imp(70, campo(h, "Ordem Compra"));
    ++linha_;
    imp(1, QStringLiteral("CIDADE:"));
    imp(14, campo(h, "Cidade"));
    imp(65, QStringLiteral("UF:"));
    imp(70, campo(h, "UF"));
    ++linha_;
    imp(1, QStringLiteral("QUANTIDADE:"));
    imp(14, campo(h, "Cabeças"));
    imp(35, QStringLiteral("DATA:"));
    imp(41, dataAbate());
    imp(65, QStringLiteral("HORA:"));
    imp(70, horaAbate());
    ++linha_;
    imp(1, QStringLiteral("ESPECIE:"));
    imp(14, campo(h, "Espécie"));
    ++linha_;
    imp(1, QStringLiteral("DESTINO:"));
    imp(14, campo(h, "DESCRICAO_DESTINO"));
    ++linha_;
    // May advance linha_ by one itself when the remarks are long, which is why the rule is placed
    // relative to the cursor.
    observacoes();
    ++linha_;
    tracos();
}

// A row marked U has a single weight and no carcass numbers: it is numbered by unicas_, which
// counts such rows alone. The third U row prints 0003 however many ordinary rows stand between.
// Other rows print their own Item number and both sides.
void C_RomaneioPesagem::linhaL() {
    const db::Query& q = dados_.Q_Principal;
    if (campo(q, "PESAGEM_UNICA") == u'U') {
        ++unicas_;
        imp(1, formata("0000", Decimal::fromInt(unicas_)));
        imp(6, formatado(q, "Peso", "000.00"));
    } else {
        imp(1, PreencheDireita(formatado(q, "Item", "0"), 5));
        imp(7, campo(q, "Espécie").left(10));
        imp(20, formatado(q, "Número Carcaça1", "0000"));
        imp(29, formatado(q, "Peso", "000.00"));
        imp(38, formatado(q, "Número Carcaça2", "0000"));
        imp(46, formatado(q, "Peso2", "000.00"));
    }
    imp(53, QStringLiteral("="));
    imp(56, formatado(q, "Total", "000.00"));
    imp(68, formatado(q, "Peso@", "00.00") + QStringLiteral(" @"));
    ++linha_;
}

// A class without a price line of the lot is left out.
void C_RomaneioPesagem::classesComPreco(qint64 especie) {
    // Gives one row per class and price. The inner join on the price table is what drops classes
    // without a price, and COALESCE keeps a missing second weight from turning the sum null. The @
    // figures divide the kilograms by 15 and are cut, not rounded, to three places: 10 carcasses
    // with 2500 kg give Média 250.00 and Média@ 16.666. BETWEEN includes both ends of the range.
    db::Query classes(*dados_.Q_Principal.database(), {QStringLiteral(R"SQL(SELECT /*PRG# 3362*/
       CP.DESCRICAO,
       P.VALOR_UNITARIO AS "Valor@",
       COUNT(*) AS "Quantidade",
       SUM(C.PESO1 + COALESCE(C.PESO2, 0)) AS "Peso",
       TRUNC(SUM(C.PESO1 + COALESCE(C.PESO2, 0)) / 15, 3) AS "Total@",
       ROUND(SUM(C.PESO1 + COALESCE(C.PESO2, 0)) / COUNT(*), 2) AS "Média",
       TRUNC(SUM(C.PESO1 + COALESCE(C.PESO2, 0)) / 15 / COUNT(*), 3) AS "Média@"
  FROM ZORVE_PEC.CARCACA_PESAGEM C
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CP ON CP.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
 INNER JOIN ZORVE_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = C.ID_LOTE_ABATE
                                        AND P.ID_CLASSIFICACAO_PESAGEM = C.ID_CLASSIFICACAO_PESAGEM
 WHERE C.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND (:ID_ESPECIE_GADO = 0 OR C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)
   AND C.ID_CARCACA_PESAGEM BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA
 GROUP BY CP.DESCRICAO, P.VALOR_UNITARIO
 ORDER BY CP.DESCRICAO, P.VALOR_UNITARIO)SQL")});
    abreTotais(classes, QStringLiteral("ID_LOTE_ABATE"), especie);
    // Leaves before the heading is printed, so a species without priced classes takes no lines
    // here.
    if (classes.isEmpty()) return;
    // The heading is one string whose widths must match the columns of the rows below: 15, 8, 12,
    // 12, 12 and 12 characters from column 1 put the fields at 1, 16, 24, 36, 48 and 60. Change a
    // width and its column together.
    imp(1, esquerda(QStringLiteral("CLASSIFICACAO"), 15) + direita(QStringLiteral("QTD."), 8) + direita(QStringLiteral("PESO"), 12) +
               direita(QStringLiteral("MEDIA"), 12) + direita(QStringLiteral("MEDIA@"), 12) + direita(QStringLiteral("VALOR@"), 12));
    ++linha_;
    VerificaQuebraPagina();
    tracos();
    ++linha_;
    VerificaQuebraPagina();
    for (classes.first(); !classes.eof(); classes.next()) {
        imp(1, esquerda(campo(classes, "DESCRICAO"), 15));
        imp(16, direita(formatado(classes, "Quantidade", "0000"), 8));
        imp(24, direita(formatado(classes, "Peso", "########0.00"), 12));
        imp(36, direita(formatado(classes, "Média", "########0.00"), 12));
        imp(48, direita(formatado(classes, "Média@", "########0.00"), 12));
        imp(60, direita(formatado(classes, "Valor@", "########0.00"), 12));
        ++linha_;
        VerificaQuebraPagina();
    }
}

void C_RomaneioPesagem::VerificaQuebraPagina() {
    if (linha_ < kQuebra) return;
    printer_.newPage();
    printer_.print(1, 1, QString());
    linha_ = 2;
}

// The start date recorded with the weighing wins and is printed as the field gives it; a blank one
// falls back to data_abate.
QString C_RomaneioPesagem::dataAbate() const {
    const QString inicio = campo(dados_.Q_PesagemCarcaca, "DATA_INICIO").trimmed();
    return inicio.isEmpty() ? data_abate.toString(QStringLiteral("dd/MM/yyyy")) : inicio;
}

// A blank start time prints as 00:00, so the HORA label is not left without a value.
QString C_RomaneioPesagem::horaAbate() const {
    const QString hora = campo(dados_.Q_PesagemCarcaca, "HORA_INICIO").trimmed();
    return hora.isEmpty() ? QStringLiteral("00:00") : hora;
}

// The order matters: the heading fixes the starting line, faixa() opens the carcass query and sets
// the range, and only then can the totals be opened. The layout chooses the row form and the
// totals block; `detalhe` chooses the columns and number masks inside them.
void C_RomaneioPesagem::imprime(bool detalhe) {
    // Cursor and counter are reset here because the same object can print more than once.
    linha_ = 1;
    unicas_ = 0;
    if (cabecasInteiras_) {
        cabecalhoComData(layout("LAYOUT_A"));
        // cabecalho() steps past its closing rule and cabecalhoComData() does not, so this brings
        // both branches to the same state.
        ++linha_;
    } else {
        cabecalho(detalhe);
    }
    faixa();
    coluna_ = 0;
    direita_ = false;
    db::Query& q = dados_.Q_Principal;
    for (q.first(); !q.eof(); q.next()) {
        VerificaQuebraPagina();
        if (layout("LAYOUT_A")) meiaLinha();
        else linhaUmaColuna(detalhe);
    }
    if (direita_) ++linha_;
    VerificaQuebraPagina();
    tracos();
    VerificaQuebraPagina();
    // Uses Q_Totalizacao for the whole range, before the species blocks reopen it for one species
    // each.
    if (layout("LAYOUT_B") || layout("LAYOUT_C") || layoutD()) totalPecas();
    ++linha_;
    VerificaQuebraPagina();
    ++linha_;
    imp(1, Centraliza(QStringLiteral("TOTAL GERAL"), 80));
    ++linha_;
    VerificaQuebraPagina();
    // Layout B has wider columns and no quality table, layout D a single table across the species;
    // every other layout gets the species blocks.
    if (layout("LAYOUT_B")) blocosLayoutB();
    else if (layoutD()) tabelaLayoutD();
    else blocosPorEspecie(detalhe);
    resumo(detalhe);
}

void C_RomaneioPesagem::cabecalho(bool detalhe) {
    const db::Query& h = dados_.Q_PesagemCarcaca;
    if (layout("LAYOUT_A")) {
        imp(1, Centraliza(empresa, 80));
        ++linha_;
    }
    ++linha_;
    imp(1, QStringLiteral("PECUARISTA:"));
    imp(14, campo(h, "Pecuarista"));
    imp(65, QStringLiteral("LOTE:"));
    imp(70, campo(h, "NUMERO_LOTE"));
    ++linha_;
    imp(1, QStringLiteral("PROPRIEDADE:"));
    imp(14, campo(h, "Propriedade Rural"));
    if (detalhe) {
        imp(65, QStringLiteral("OC:"));
        imp(70, campo(h, "Ordem Compra"));
    } else {
        imp(60, QStringLiteral("SEQUENCIA:"));
        imp(70, campo(h, "SEQUENCIA"));
    }
    ++linha_;
    imp(1, QStringLiteral("CIDADE:"));
    imp(14, campo(h, "Cidade"));
    imp(65, detalhe ? QStringLiteral("UF:") : QStringLiteral("OC:"));
    imp(70, detalhe ? campo(h, "UF") : campo(h, "Ordem Compra"));
    ++linha_;
    imp(1, QStringLiteral("QUANTIDADE:"));
    imp(14, campo(h, "Cabeças"));
    if (detalhe) {
        imp(35, QStringLiteral("DATA:"));
        imp(41, dataAbate());
        imp(65, QStringLiteral("HORA:"));
        imp(70, horaAbate());
    } else {
        imp(65, QStringLiteral("UF:"));
        imp(70, campo(h, "UF"));
    }
    ++linha_;
    imp(1, QStringLiteral("ESPECIE:"));
    imp(14, campo(h, "Espécie"));
    if (!detalhe) {
        imp(65, QStringLiteral("DATA:"));
        imp(70, dataAbate());
        ++linha_;
        // Time and destination share this line at columns 65 and 1; printing is by position, so
        // the right-hand field can come first.
        imp(65, QStringLiteral("HORA:"));
        imp(70, horaAbate());
        imp(1, QStringLiteral("DESTINO:"));
        imp(14, campo(h, "DESCRICAO_DESTINO"));
    }
    ++linha_;
    observacoes();
    ++linha_;
    tracos();
    ++linha_;
}

// Up to 75 characters stay on one line. Longer remarks put the first 75 here and up to 150 more on
// the next line, so 100 characters split as 75 and 25, and anything past 225 is not printed. The
// cursor ends on the last line used.
void C_RomaneioPesagem::observacoes() {
    const QString obs = campo(dados_.Q_PesagemCarcaca, "OBSERVACOES");
    imp(1, QStringLiteral("OBS:"));
    if (obs.size() < 76) {
        imp(14, obs);
        return;
    }
    imp(14, obs.left(75));
    ++linha_;
    imp(14, obs.mid(75, 150));
}

// Sets the range the totals are limited to. The first row gives primeira_cabeca each time; the
// last row gives ultima_cabeca only while that is 0, so a value already there is kept. Both are
// row positions, not a minimum and maximum, so the query has to be ordered by ID_CARCACA_PESAGEM.
// An empty query leaves both unchanged.
void C_RomaneioPesagem::faixa() {
    db::Query& q = dados_.Q_Principal;
    if (!q.active()) q.open();
    if (ultima_cabeca == 0 && !q.isEmpty()) {
        q.last();
        ultima_cabeca = q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
    }
    // Also undoes the move to the last row above.
    q.first();
    if (!q.isEmpty()) primeira_cabeca = q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
}

// Prints one carcass over the full width. The left part depends on the row: a running number and
// one weight for U rows, the slaughter sequence for LAYOUT_I, both carcass numbers otherwise.
// Total, species and sigla follow at the same columns in all three cases.
void C_RomaneioPesagem::linhaUmaColuna(bool detalhe) {
    const db::Query& q = dados_.Q_Principal;
    if (campo(q, "PESAGEM_UNICA") == u'U') {
        ++unicas_;
        imp(1, formata("0000", Decimal::fromInt(unicas_)));
        imp(9, formatado(q, "Peso", "000.00"));
    } else if (layout_romaneio == QLatin1String("LAYOUT_I")) {
        imp(1, formatado(q, "Sequência Abate", "0000"));
        imp(20, formatado(q, "Peso", "000.00"));
        imp(40, formatado(q, "Peso2", "000.00"));
    } else {
        imp(1, formatado(q, "Número Carcaça1", "0000"));
        imp(9, formatado(q, "Peso", "000.00"));
        imp(32, formatado(q, "Número Carcaça2", "0000"));
        imp(40, formatado(q, "Peso2", "000.00"));
    }
    imp(47, QStringLiteral("="));
    imp(49, formatado(q, "Total", "000.00"));
    imp(58, campo(q, "Espécie").left(10));
    const QString sigla = campo(q, "SIGLA");
    // A sigla of N is left blank on the page.
    if (sigla != u'N') imp(detalhe ? 69 : 68, sigla.left(10));
    // The null test keeps a missing sequence blank instead of printing a number for it; the detail
    // form does not print this column at all.
    if (!detalhe && !q.fieldByName(QStringLiteral("SEQUENCIA_ABATE_REGISTRO")).isNull())
        imp(71, formatado(q, "SEQUENCIA_ABATE_REGISTRO", "0000"));
    ++linha_;
}

// Prints one carcass in half the page width, offset by coluna_. The left half starts at column 1
// and the right one at column 40. The left sigla starts at 37, so it has three columns before it
// meets the right half.
void C_RomaneioPesagem::meiaLinha() {
    const db::Query& q = dados_.Q_Principal;
    const int o = coluna_;
    if (campo(q, "PESAGEM_UNICA") == u'U') {
        ++unicas_;
        imp(o + 1, formata("0000", Decimal::fromInt(unicas_)));
        imp(o + 6, formatado(q, "Peso", "000.00"));
    } else if (layout_romaneio == QLatin1String("LAYOUT_I")) {
        imp(o + 1, formatado(q, "Sequência Abate", "0000"));
        imp(o + 9, formatado(q, "Peso", "000.00"));
        imp(o + 18, formatado(q, "Peso2", "000.00"));
    } else {
        imp(o + 1, formatado(q, "Número Carcaça1", "0000"));
        imp(o + 6, formatado(q, "Peso", "000.00"));
        imp(o + 13, formatado(q, "Número Carcaça2", "0000"));
        imp(o + 18, formatado(q, "Peso2", "000.00"));
    }
    imp(o + 25, QStringLiteral("="));
    imp(o + 27, formatado(q, "Total", "000.00"));
    imp(o + 34, campo(q, "Espécie").left(2));
    const QString sigla = campo(q, "SIGLA");
    if (sigla != u'N') imp(o + 37, sigla);
    // The first call of a pair switches to the right half and stays on the line; the second
    // returns to the left and advances. imprime() resets this state before the list.
    direita_ = !direita_;
    coluna_ = direita_ ? 39 : 0;
    if (!direita_) ++linha_;
}

// `lote` is the name of the lot parameter, not its value, since the queries differ in it. Closing
// first makes open() run the statement again with the new values; the species is bound only where
// the query has such a parameter. faixa() must have run, or the range bound here is not that of
// the current carcasses.
void C_RomaneioPesagem::abreTotais(db::Query& q, const QString& lote, qint64 especie) {
    q.close();
    q.paramByName(lote).setAsInteger(id_lote_abate);
    if (q.findParam(QStringLiteral("ID_ESPECIE_GADO"))) q.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsInteger(especie);
    q.paramByName(QStringLiteral("PRIMEIRA_CABECA")).setAsInteger(primeira_cabeca);
    q.paramByName(QStringLiteral("ULTIMA_CABECA")).setAsInteger(ultima_cabeca);
    q.open();
}

void C_RomaneioPesagem::totalPecas() {
    ++linha_;
    db::Query& t = dados_.Q_Totalizacao;
    abreTotais(t, QStringLiteral("LOTE_ABATE"), 0);
    // Counts two pieces per head, so 40 head print as 80.
    imp(1, QStringLiteral("Total Pecas: ") + formata(formatoCabecas(), Decimal::fromInt(t.fieldByName(QStringLiteral("QTDE_CABECAS_ITENS")).asInteger() * 2)));
    imp(20, direita(formatado(t, "TOTAL_FINAL_ITENS", "########0.00"), 15) + QStringLiteral("  Kg"));
    imp(42, QStringLiteral("Media Arroba: ") + direita(formatado(t, "MEDIA_ARROBA_ITEM", "########0.00"), 8));
}

// Opens nothing: it prints the current row of Q_Totalizacao, so the caller must have opened that
// query for the species or for the whole range just before. The mask for the total comes from the
// caller because the variants differ in digit grouping.
void C_RomaneioPesagem::linhaAnimais(const QString& formatoTotal) {
    const db::Query& t = dados_.Q_Totalizacao;
    imp(1, QStringLiteral("QUANT. DE ANIMAIS:"));
    imp(20, direita(formatado(t, "Qtde Cabeças", formatoCabecas()), 7));
    imp(29, QStringLiteral("TOTAL:"));
    imp(35, direita(DisplayFormat(formatoTotal).format(numero(t, "Total Final")), 10));
    imp(47, QStringLiteral("Kg"));
    imp(51, QStringLiteral("MEDIA:"));
    imp(57, direita(formatado(t, "Média", "########0.00"), 10));
    imp(69, QStringLiteral("Kg"));
}

// Walks the species while the other totals queries are reopened for each one. Q_TotalEspecie
// itself must not be reopened inside the loop, as the walk would lose its place.
void C_RomaneioPesagem::blocosPorEspecie(bool detalhe) {
    // The detail form prints weights without a thousands separator, the other form with one;
    // class, typification and quality weights follow the same mask.
    const QString total = detalhe ? QStringLiteral("########0.00") : QStringLiteral("#,##0.00");
    const auto peso = [&](const db::Query& q) { return DisplayFormat(total).format(numero(q, "Peso")); };
    db::Query& especies = dados_.Q_TotalEspecie;
    abreTotais(especies, QStringLiteral("ID_LOTE_ABATE"), 0);
    for (especies.first(); !especies.eof(); especies.next()) {
        const qint64 especie = especies.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asInteger();
        abreTotais(dados_.Q_Totalizacao, QStringLiteral("LOTE_ABATE"), especie);
        linha_ += 2;
        VerificaQuebraPagina();
        imp(1, campo(especies, "DESCRICAO"));
        VerificaQuebraPagina();
        ++linha_;
        tracos();
        ++linha_;
        VerificaQuebraPagina();
        linhaAnimais(total);
        linha_ += 2;
        VerificaQuebraPagina();

        db::Query& classes = dados_.Q_CalcTotalClassif;
        abreTotais(classes, QStringLiteral("ID_LOTE_ABATE"), especie);
        // The class table is left out whole, heading included, when the species has no class rows.
        if (!classes.isEmpty()) {
            imp(1, esquerda(QStringLiteral("CLASSIFICACAO"), 15) + direita(QStringLiteral("QTD."), 8) +
                       direita(QStringLiteral("PESO"), 15) + direita(QStringLiteral("MEDIA"), 15));
            ++linha_;
            VerificaQuebraPagina();
            tracos();
            ++linha_;
            VerificaQuebraPagina();
            for (classes.first(); !classes.eof(); classes.next()) {
                imp(1, esquerda(campo(classes, "DESCRICAO"), 15));
                imp(16, direita(formatado(classes, "Quantidade", formatoQuantidade()), 8));
                imp(24, direita(peso(classes), 15));
                imp(39, direita(formatado(classes, "Média", "########0.00"), 15));
                ++linha_;
                VerificaQuebraPagina();
            }
        }

        tabelasTipificacaoQualidade(especie, total);
    }
}

// Shared by the species blocks and the romaneio with prices, which pass their own weight mask.
// Both headings are printed before their query is opened, so an empty result still shows a heading
// with no rows, unlike the class table.
void C_RomaneioPesagem::tabelasTipificacaoQualidade(qint64 especie, const QString& formatoPeso) {
    const auto peso = [&](const db::Query& q) { return DisplayFormat(formatoPeso).format(numero(q, "Peso")); };
    ++linha_;
    VerificaQuebraPagina();
    imp(1, esquerda(QStringLiteral("TIPIFICACAO"), 15) + direita(QStringLiteral("QTD."), 8) + direita(QStringLiteral("PESO"), 15));
    ++linha_;
    VerificaQuebraPagina();
    tracos();
    ++linha_;
    VerificaQuebraPagina();
    db::Query& tipos = dados_.Q_TotalTipificacao;
    abreTotais(tipos, QStringLiteral("ID_LOTE_ABATE"), especie);
    for (tipos.first(); !tipos.eof(); tipos.next()) {
        imp(1, esquerda(campo(tipos, "DESCRICAO"), 15));
        imp(16, direita(formatado(tipos, "Quantidade", formatoQuantidade()), 8));
        imp(24, direita(peso(tipos), 15));
        ++linha_;
        VerificaQuebraPagina();
    }

    ++linha_;
    VerificaQuebraPagina();
    imp(1, esquerda(QStringLiteral("QUALIDADE"), 15) + direita(QStringLiteral("QTD."), 8) + direita(QStringLiteral("PESO"), 15) +
               direita(QStringLiteral("MEDIA"), 15));
    ++linha_;
    VerificaQuebraPagina();
    tracos();
    ++linha_;
    VerificaQuebraPagina();
    db::Query& qualidades = dados_.Q_TotalQualidade;
    abreTotais(qualidades, QStringLiteral("ID_LOTE_ABATE"), especie);
    for (qualidades.first(); !qualidades.eof(); qualidades.next()) {
        imp(1, esquerda(campo(qualidades, "DESCRICAO"), 15));
        imp(16, direita(formatado(qualidades, "Quantidade", formatoQuantidade()), 8));
        imp(24, direita(peso(qualidades), 15));
        imp(39, direita(formatado(qualidades, "Média", "########0.00"), 15));
        ++linha_;
        VerificaQuebraPagina();
    }
}

// Same sequence as blocosPorEspecie() with columns at 1, 16, 28 and 46, from widths of 15, 12, 18
// and 21. It has no quality table, and weights are printed without digit grouping.
void C_RomaneioPesagem::blocosLayoutB() {
    const QString total = QStringLiteral("########0.00");
    db::Query& especies = dados_.Q_TotalEspecie;
    abreTotais(especies, QStringLiteral("ID_LOTE_ABATE"), 0);
    for (especies.first(); !especies.eof(); especies.next()) {
        const qint64 especie = especies.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asInteger();
        abreTotais(dados_.Q_Totalizacao, QStringLiteral("LOTE_ABATE"), especie);
        linha_ += 2;
        VerificaQuebraPagina();
        imp(1, campo(especies, "DESCRICAO"));
        VerificaQuebraPagina();
        ++linha_;
        tracos();
        ++linha_;
        VerificaQuebraPagina();
        linhaAnimais(total);
        linha_ += 2;
        VerificaQuebraPagina();

        db::Query& classes = dados_.Q_CalcTotalClassif;
        abreTotais(classes, QStringLiteral("ID_LOTE_ABATE"), especie);
        if (!classes.isEmpty()) {
            imp(1, esquerda(QStringLiteral("CLASSIFICACAO"), 15) + direita(QStringLiteral("QTD."), 12) +
                       direita(QStringLiteral("PESO"), 18) + direita(QStringLiteral("MEDIA"), 21));
            ++linha_;
            VerificaQuebraPagina();
            tracos();
            ++linha_;
            VerificaQuebraPagina();
            for (classes.first(); !classes.eof(); classes.next()) {
                imp(1, esquerda(campo(classes, "DESCRICAO"), 15));
                imp(16, direita(formatado(classes, "Quantidade", formatoQuantidade()), 12));
                imp(28, direita(formatado(classes, "Peso", "########0.00"), 18));
                imp(46, direita(formatado(classes, "Média", "########0.00"), 21));
                ++linha_;
                VerificaQuebraPagina();
            }
        }

        ++linha_;
        VerificaQuebraPagina();
        imp(1, esquerda(QStringLiteral("TIPIFICACAO"), 15) + direita(QStringLiteral("QTD."), 12) + direita(QStringLiteral("PESO"), 18));
        ++linha_;
        VerificaQuebraPagina();
        tracos();
        ++linha_;
        VerificaQuebraPagina();
        db::Query& tipos = dados_.Q_TotalTipificacao;
        abreTotais(tipos, QStringLiteral("ID_LOTE_ABATE"), especie);
        for (tipos.first(); !tipos.eof(); tipos.next()) {
            imp(1, esquerda(campo(tipos, "DESCRICAO"), 15));
            imp(16, direita(formatado(tipos, "Quantidade", formatoQuantidade()), 12));
            imp(28, direita(formatado(tipos, "Peso", "########0.00"), 18));
            ++linha_;
            VerificaQuebraPagina();
        }
    }
}

// One table for the whole range instead of a block per species, which is why the query is opened
// with species 0 and each row names its species. The widths 15, 15, 12, 10, 6, 10 and 10 add up to
// 78 columns, and the row positions below follow from them.
void C_RomaneioPesagem::tabelaLayoutD() {
    ++linha_;
    imp(1, esquerda(QStringLiteral("ESPECIE"), 15) + esquerda(QStringLiteral("CLASSIFICACAO"), 15) +
               esquerda(QStringLiteral("TIPIFICACAO"), 12) + esquerda(QStringLiteral("QUALIDADE"), 10) +
               direita(QStringLiteral("QTD."), 6) + direita(QStringLiteral("PESO"), 10) + direita(QStringLiteral("MEDIA"), 10));
    ++linha_;
    VerificaQuebraPagina();
    tracos();
    ++linha_;
    VerificaQuebraPagina();
    db::Query& d = dados_.Q_TotalLayout_D;
    abreTotais(d, QStringLiteral("ID_LOTE_ABATE"), 0);
    for (d.first(); !d.eof(); d.next()) {
        imp(1, esquerda(campo(d, "Espécie"), 15));
        imp(16, esquerda(campo(d, "Classificação"), 15));
        imp(31, esquerda(campo(d, "Tipificação"), 12));
        imp(43, esquerda(campo(d, "Qualidade"), 10));
        imp(53, direita(formatado(d, "Quantidade", formatoQuantidade()), 6));
        imp(59, direita(formatado(d, "Peso", "########0.00"), 10));
        imp(69, direita(formatado(d, "Média", "########0.00"), 10));
        ++linha_;
        VerificaQuebraPagina();
    }
}

// Counts the distinct species among the carcasses within the range, both ends included; the set
// drops repeats, so 30 carcasses of two species give 2. It runs Q_Principal to its end, so it must
// not be called while another loop is walking that query.
int C_RomaneioPesagem::especiesNaFaixa() {
    db::Query& q = dados_.Q_Principal;
    std::set<qint64> especies;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 id = q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
        if (id >= primeira_cabeca && id <= ultima_cabeca)
            especies.insert(q.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asInteger());
    }
    return static_cast<int>(especies.size());
}

// Closes the romaneio with the totals of the whole range. With no carcass in the range nothing is
// printed, though the cursor has already moved two lines.
void C_RomaneioPesagem::resumo(bool detalhe) {
    linha_ += 2;
    VerificaQuebraPagina();
    if (especiesNaFaixa() == 0) return;
    // Needed again because the species blocks leave this query holding the last species only;
    // species 0 removes that filter.
    abreTotais(dados_.Q_Totalizacao, QStringLiteral("LOTE_ABATE"), 0);
    imp(1, QStringLiteral("RESUMO"));
    ++linha_;
    VerificaQuebraPagina();
    tracos();
    VerificaQuebraPagina();
    ++linha_;
    VerificaQuebraPagina();
    linhaAnimais(detalhe ? QStringLiteral("########0.00") : QStringLiteral("#,##0.00"));
}
