// The slaughter romaneios and the weighing report of a lot: the pages as text, their page
// breaks, the lot without weighings, and the lots page's button printing them.
#include "purchase/C_RomaneioAbate.h"

#include "framework/C_DataModule_Library.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/LinhasImpressas.h"

#include "support/EstacaoMatricial.h"
#include "support/ModalDriver.h"
#include "support/PrinterSink.h"
#include "support/ScriptedDialogs.h"
#include "platform/db/DatabaseError.h"
#include "platform/report/DotMatrixSetup.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Each call may carry several statements separated by semicolons. The tests use it to bend the
// fixture's rows after they are created, so a change stays for the rest of that test.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }

// Rows that carry another row's id go before the row they point at: slaughter records before
// weighings, pen rows before the receipt items, the lot before its order. A new table in kCria
// needs its DELETE here at the matching place.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 979001;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = 979001;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 979001;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 979001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 979001;
)SQL";

// Lot 979101 (number 8) of order 979001, slaughtered on 05/03/2026 from 06:30 to 09:15.
// Weighings: 979201 ox 140,00 + 135,50 of quality NORMAL, discount 2,5 %, slaughter sequence 2;
// 979202 ox 150,00 + 150,00 of quality REGULAR condemned TF, no discount, sequence 1;
// 979203 cow 100,25 + 100,25 condemned CONSERVA, discount 1 %, no slaughter record.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, id_destino_abate)
VALUES (979001, 1, 1, 'PE', current_date, current_date, current_date, DATE '2026-03-04', 201, 103, 1003, 501,
        'TESTE', 3, 1, 'P', 'C', 1, 0, 1);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (979001, 1, 3);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio, data_fim)
VALUES (979101, 979001, DATE '2026-03-05', 1, 8, TIMESTAMP '2026-03-05 06:30', TIMESTAMP '2026-03-05 09:15');
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_entidade_proprietario, id_propriedade_rural)
VALUES (979001, 979001, 103, 1003);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (979001, 979001, 1, 3);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('C8', 979101, 979001, 3);
INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
       id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, percentual_desconto_peso, origem)
VALUES (979201, 979101, 1, 1, 2, 140, 135.5, 90002, 24, 54, 2.5, 'B'),
       (979202, 979101, 1, 3, 4, 150, 150, 90002, 25, 55, NULL, 'B'),
       (979203, 979101, 2, 5, 6, 100.25, 100.25, 90004, 24, 56, 1, 'B');
INSERT INTO zorve_pec.registro_abate (id_lote_abate, id_carcaca_pesagem, sequencia_abate)
VALUES (979101, 979202, 1), (979101, 979201, 2);
)SQL";

// Selects the report `imprime` runs. The test of failing statements has its own enum, because it
// also covers a fourth report that takes one more argument.
enum class Relatorio { ComDestino, SemDestino, Pesagens };

// Hands the base class the scripts that clear and create the order and its lot. GoogleTest builds
// a new object for each test, so no test sees another's output folder.
class RomaneioAbateTest : public JanelaDeDetalhe {
protected:
    RomaneioAbateTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // `n` ox weighings of 140 + 135 kg with slaughter sequences 1 to n, in place of the fixture's.
    static void pesagens(int n) {
        // The old rows must go first: the ids start again at 979201 on each call, so a second call
        // in the same test would collide with the first. The n-th ox holds carcasses 2n-1 and 2n,
        // weighs 275 kg and has no discount, which makes totals easy to foresee: 60 oxen give
        // 16500 kg, 100 give 27500 kg. Both %1 markers are filled by the one arg(n).
        admin(QStringLiteral(
                  "DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 979101;"
                  "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 979101;"
                  "INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2,"
                  " peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem)"
                  " SELECT 979200 + i, 979101, 1, 2 * i - 1, 2 * i, 140, 135, 90002, 24, 54, 'B' FROM generate_series(1, %1) i;"
                  "INSERT INTO zorve_pec.registro_abate (id_lote_abate, id_carcaca_pesagem, sequencia_abate)"
                  " SELECT 979101, 979200 + i, i FROM generate_series(1, %1) i")
                  .arg(n));
    }

    // The report's text file, line by line (66 lines a page).
    QStringList imprime(Relatorio relatorio) {
        // The same file name serves every call, so a test that prints several times reads the
        // latest run and must compare it before printing again.
        const QString arquivo = pasta.filePath(QStringLiteral("romaneio.txt"));
        // The printer and the report object are local to the call, so no state passes from one
        // printing to the next.
        report::DotMatrixPrinter impressora;
        C_RomaneioAbate romaneio(Data_Base(), impressora);
        // `false` leaves the set-up dialog out and sends the text straight to `arquivo`.
        switch (relatorio) {
        case Relatorio::ComDestino: romaneio.ImprimeRomaneioAbateComDestino(false, arquivo, 979101); break;
        case Relatorio::SemDestino: romaneio.ImprimeRomaneioAbateSemDestino(false, arquivo, 979101); break;
        case Relatorio::Pesagens: romaneio.ImprimeRelatorioPesagensLote(false, arquivo, 979101); break;
        }
        // The report must have closed its job by the time it returns; the file is read only after
        // that.
        EXPECT_FALSE(impressora.isOpen());
        // The text ends with a line break, so the split yields one empty piece too many: a page of
        // 66 lines gives 67 pieces. Dropping the last one keeps the size a multiple of 66, which
        // the page checks rely on.
        QStringList linhas = QString::fromUtf8(PrinterSink::readFile(arquivo)).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }

    // The login expected in the romaneio's USUARIO field.
    static QString usuario() {
        return TestDatabase::instance().userA().user;
    }

    // Deleted with its contents when the fixture object goes away.
    QTemporaryDir pasta;
};

using Linhas = std::vector<std::pair<int, QString>>;

// A rule of `n` equal characters. The reports tell their sections apart by both character and
// width, so both are part of the expectation.
QString regua(char c, int n) { return QString(n, QLatin1Char(c)); }

// Writes each expected line as its number, a blank and its text, the form in which
// `linhasImpressas` gives the printed page. A number left out of the list, such as 14 between 13
// and 15, stands for a blank line.
QStringList previstas(const Linhas& linhas) {
    QStringList saida;
    for (const auto& [n, texto] : linhas) saida << QStringLiteral("%1 %2").arg(n).arg(texto);
    return saida;
}

}  // namespace

namespace {

// A line made of texts at their columns (1-based).
QString em(std::initializer_list<std::pair<int, QString>> partes) {
    QString linha;
    // Parts are laid down in the order given. {1, "SEQ"}, {5, "DESCRICAO"} first pads the 3
    // characters to 4, then puts the second text at index 4. Nothing is padded after the last
    // text, so an expected line ends where its last text ends.
    for (const auto& [coluna, texto] : partes) {
        if (linha.size() < coluna - 1) linha = linha.leftJustified(coluna - 1, u' ');
        // A text placed over an earlier one replaces just the characters it covers; the rest of
        // the line stays.
        linha = linha.left(coluna - 1) + texto + linha.mid(coluna - 1 + texto.size());
    }
    return linha;
}

// Decodes the literal as UTF-8, which accented texts such as FRIGORÍFICO and Cassilândia need to
// compare equal to the printed file.
QString s(const char* texto) { return QString::fromUtf8(texto); }

Linhas cabecalhoRomaneio(const QString& usuario) {
    return {
        {1, em({{2, s("FRIGORÍFICO BOA VISTA LTDA")}})},
        {2, em({{25, s("ROMANEIO DE ABATE")}})},
        {3, em({{1, s("LOTE......:")}, {13, s("00008")}, {20, s("DATA:")}, {27, s("04/03/2026")}, {50, s("IMPRESSO EM:")},
                {63, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))}})},
        {4, em({{1, s("PECUARISTA:")}, {13, s("JOAQUIM FONSECA")}, {50, s("USUARIO....:")}, {63, usuario}})},
        {5, em({{1, s("FAZENDA...:")}, {13, s("FAZENDA CACHOEIRINHA")}, {50, s("CIDADE.....:")}, {63, s("Cassilândia")}})},
        {6, em({{1, s("COMPRADOR.:")}, {13, s("CARLOS EDUARDO NUNES")}, {50, s("CONTRATO...:")}, {63, s("979001")}})},
        {7, regua('-', 90)},
    };
}

// Takes `a` by value, so a shared header can be extended several times without changing. The order
// counts, because the pages are compared as lists.
Linhas mais(Linhas a, const Linhas& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first BANDA1, BANDA2 and PESO are the weights as taken; the second three are the same
// weights after the discount.
const QString kTitulosComDestino = em({{1, s("SEQ")}, {5, s("DESCRICAO")}, {15, s("BANDA1")}, {22, s("BANDA2")}, {29, s("PESO")},
                                       {36, s("BANDA1")}, {43, s("BANDA2")}, {50, s("PESO")}, {57, s("@/CAB")},
                                       {63, s("DESTINO")}, {73, s("CLASSIFICACAO")}});
const QString kResumoComDestino = em({{1, s("ESPECIE")}, {9, s("DESTINO")}, {19, s("CLASSIFICACAO")}, {37, s("CBCS")},
                                      {42, s("PESO BRUTO")}, {54, s("QUEBRA")}, {62, s("PESO LIQUIDO")}, {76, s("MED. KG")},
                                      {84, s("MED. @")}});
// The weighing report prints this rule twice on a line, from columns 1 and 48, once over each
// column of carcasses.
const QString kRegua40 = regua('=', 40);
const QString kTitulosCarcacas = s("SEQ  PRODUTO             PESO KGS");

Linhas cabecalhoPesagens(const char* inicio) {
    return {
        {1, em({{20, s("RELATORIO DE PESAGENS")}})},
        {3, em({{1, s("DATA......:")}, {14, s("04/03/2026")}, {60, s("LOTE...:")}, {70, s("0008")}})},
        {4, em({{1, s("FORNECEDOR:")}, {14, s("CARLOS EDUARDO NUNES")}, {60, s("INICIO.:")}, {70, s(inicio)}})},
        {5, em({{1, s("PECUARISTA:")}, {14, s("JOAQUIM FONSECA")}, {60, s("TERMINO:")}, {70, s("09:15")}})},
    };
}

Linhas tituloResumoPesagens(int linha, bool condenados) {
    const QString titulos = em({{1, s("TIPO")}, {21, s("QTD.ANIMAIS")}, {41, s("PESO KGS")}, {60, s(" MEDIA")}});
    return {{linha, condenados ? em({{10, s("RESUMO DE ANIMAIS SEQUESTRADOS")}}) : em({{20, s("RESUMO DE PESAGENS")}})},
            {linha + 1, regua('=', 80)},
            {linha + 2, titulos},
            {linha + 3, regua('=', 80)}};
}

// One row of a weighing summary. The quantity stands at column 25, four to the right of its
// heading.
QString valores(const char* rotulo, const char* quantidade, const char* peso, const char* media) {
    return em({{1, s(rotulo)}, {25, s(quantidade)}, {41, s(peso)}, {60, s(media)}});
}

// Every printed line of each report over the three weighings of the fixture (the discount
// of 2,005 kg rounds half away from zero to 2,01; a carcass without a discount prints zeros
// in its discounted columns and loses nothing in the summary) and over the lot without
// weighings.
TEST_F(RomaneioAbateTest, CadaRelatorioLinhaALinha) {
    const QString eu = usuario();
    // Rows follow the slaughter sequence, so 979202 comes first; the cow without a slaughter
    // record prints 000 and comes last. For the ox of 275,50 the discount is 6,8875, rounded to
    // 6,89, leaving 268,61, and 268,61 / 15 gives 17,91. For the cow 200,50 - 2,01 gives 198,49,
    // although its two halves print 99,25 each: the discounted total is not the sum of the rounded
    // halves.
    const Linhas comDestino = mais(
        cabecalhoRomaneio(eu),
        {{8, kTitulosComDestino},
         {9, regua('-', 90)},
         {10, em({{1, s("001")}, {5, s("BOI")}, {15, s("150,00")}, {22, s("150,00")}, {29, s("300,00")}, {36, s("000,00")},
                  {43, s("000,00")}, {50, s("000,00")}, {57, s("00,00")}, {63, s("TF - TUBE")}, {73, s("BOI PESADO")}})},
         {11, em({{1, s("002")}, {5, s("BOI")}, {15, s("140,00")}, {22, s("135,50")}, {29, s("275,50")}, {36, s("136,50")},
                  {43, s("132,11")}, {50, s("268,61")}, {57, s("17,91")}, {63, s("NORMAL")}, {73, s("BOI PESADO")}})},
         {12, em({{1, s("000")}, {5, s("VACA")}, {15, s("100,25")}, {22, s("100,25")}, {29, s("200,50")}, {36, s("099,25")},
                  {43, s("099,25")}, {50, s("198,49")}, {57, s("13,23")}, {63, s("CONSERVA")}, {73, s("VACA PESADA")}})},
         {13, regua('-', 90)},
         {15, em({{36, s("RESUMO DO ROMANEIO")}})},
         {16, kResumoComDestino},
         {17, em({{1, s("BOI")}, {9, s("NORMAL")}, {19, s("BOI PESADO")}, {37, s("0001")}, {42, s("0275,50")}, {54, s("006,89")},
                  {62, s("0268,61")}, {76, s("268,61")}, {84, s("17,91")}})},
         {18, em({{1, s("BOI")}, {9, s("TF - TUBE")}, {19, s("BOI PESADO")}, {37, s("0001")}, {42, s("0300,00")},
                  {54, s("000,00")}, {62, s("0300,00")}, {76, s("300,00")}, {84, s("20,00")}})},
         {19, em({{1, s("VACA")}, {9, s("CONSERVA")}, {19, s("VACA PESADA")}, {37, s("0001")}, {42, s("0200,50")},
                  {54, s("002,01")}, {62, s("0198,49")}, {76, s("198,49")}, {84, s("13,23")}})},
         {20, regua('-', 90)},
         {21, em({{19, s("TOTAL:")}, {37, s("0003")}, {42, s("0776,00")}, {54, s("008,90")}, {62, s("0767,10")},
                  {76, s("255,70")}})}});
    // The two BOI PESADO rows of the summary stay apart although the destination that separates
    // them is not printed. The "@" column divides the gross weight by 15, while both averages use
    // the net weight: 275,50 / 15 = 18,37, but 268,61 / 15 = 17,91. In the total, 776,00 / 15 =
    // 51,73 and 255,70 / 15 = 17,05.
    const Linhas semDestino = mais(
        cabecalhoRomaneio(eu),
        {{8, em({{1, s("SEQ")}, {5, s("DESCRICAO")}, {15, s("BANDA1")}, {22, s("BANDA2")}, {29, s("PESO")}, {36, s("@/CAB")},
                 {44, s("CLASSIFICACAO")}})},
         {9, regua('-', 90)},
         {10, em({{1, s("001")}, {5, s("BOI")}, {15, s("150,00")}, {22, s("150,00")}, {29, s("300,00")}, {36, s("00,00")},
                  {44, s("BOI PESADO")}})},
         {11, em({{1, s("002")}, {5, s("BOI")}, {15, s("140,00")}, {22, s("135,50")}, {29, s("275,50")}, {36, s("17,91")},
                  {44, s("BOI PESADO")}})},
         {12, em({{1, s("000")}, {5, s("VACA")}, {15, s("100,25")}, {22, s("100,25")}, {29, s("200,50")}, {36, s("13,23")},
                  {44, s("VACA PESADA")}})},
         {13, regua('-', 90)},
         {15, em({{36, s("RESUMO DO ROMANEIO")}})},
         {16, em({{1, s("ESPECIE")}, {9, s("CLASSIFICACAO")}, {27, s("CBCS")}, {32, s("PESO BRUTO")}, {46, s("@")},
                  {54, s("MED. KG")}, {62, s("MED. @")}})},
         {17, em({{1, s("BOI")}, {9, s("BOI PESADO")}, {27, s("0001")}, {32, s("0275,50")}, {46, s("18,37")}, {54, s("268,61")},
                  {62, s("17,91")}})},
         {18, em({{1, s("BOI")}, {9, s("BOI PESADO")}, {27, s("0001")}, {32, s("0300,00")}, {46, s("20,00")}, {54, s("300,00")},
                  {62, s("20,00")}})},
         {19, em({{1, s("VACA")}, {9, s("VACA PESADA")}, {27, s("0001")}, {32, s("0200,50")}, {46, s("13,37")},
                  {54, s("198,49")}, {62, s("13,23")}})},
         {20, regua('-', 90)},
         {21, em({{9, s("TOTAL:")}, {27, s("0003")}, {32, s("0776,00")}, {46, s("51,73")}, {54, s("255,70")}, {62, s("17,05")}})}});
    // The numbering here does not follow the slaughter sequence: 979201 is 001, though the
    // romaneio prints it as 002. The description is cut at 20 characters, so a long one runs into
    // the weights. Weights are rounded to one decimal one by one, hence 100,3 + 100,3 = 200,5. The
    // condemned animals are left out of the first summary and have their own; TOTAL GERAL joins
    // both: 776,0 / 3 = 258,7.
    const Linhas pesagens = mais(
        mais(cabecalhoPesagens("06:30"),
             {{6, em({{1, kRegua40}, {48, kRegua40}})},
              {7, em({{1, kTitulosCarcacas}, {48, kTitulosCarcacas}})},
              {8, em({{1, kRegua40}, {48, kRegua40}})},
              {9, em({{1, s("001  BOI BOI PESADO      140,0 + 135,5 = 275,5")},
                      {48, s("003  BOI REGULAR TF - TUB150,0 + 150,0 = 300,0")}})},
              {10, s("002  VACA VACA PESADA CON100,3 + 100,3 = 200,5")},
              {11, regua('=', 80)}}),
        mais(mais(tituloResumoPesagens(12, false),
                  {{16, valores("BOI BOI PESADO", "0001,0", "00275,5", "0275,5")},
                   {17, regua('-', 80)},
                   {18, valores("TOTAIS:", "0001,0", "00275,5", "0275,5")},
                   {19, regua('=', 80)}}),
             mais(tituloResumoPesagens(20, true),
                  {{24, valores("VACA VACA PESADA-C", "0001,0", "00200,5", "0200,5")},
                   {25, valores("BOI REGULAR-TF - T", "0001,0", "00300,0", "0300,0")},
                   {26, regua('-', 80)},
                   {27, valores("TOTAIS:", "0002,0", "00500,5", "0250,3")},
                   {28, regua('=', 80)},
                   {29, valores("TOTAL GERAL:", "0003,0", "00776,0", "0258,7")},
                   {30, regua('*', 80)}})));
    // With no rows the closing rule follows the column headings' rule directly and the summary
    // moves up by three lines. The averages print as zero, so an empty count must not end in a
    // division by zero.
    const Linhas comDestinoVazio = mais(
        cabecalhoRomaneio(eu),
        {{8, kTitulosComDestino},
         {9, regua('-', 90)},
         {10, regua('-', 90)},
         {12, em({{36, s("RESUMO DO ROMANEIO")}})},
         {13, kResumoComDestino},
         {14, regua('-', 90)},
         {15, em({{19, s("TOTAL:")}, {37, s("0000")}, {42, s("0000,00")}, {54, s("000,00")}, {62, s("0000,00")},
                  {76, s("000,00")}})}});

    struct Caso {
        const char* nome;
        Relatorio relatorio;
        bool vazio;
        Linhas linhas;
    };
    // The empty cases come last because their rows are deleted and not restored; a case with
    // weighings placed after them would find none.
    const Caso casos[] = {
        {"com destino", Relatorio::ComDestino, false, comDestino},
        {"sem destino", Relatorio::SemDestino, false, semDestino},
        {"pesagens", Relatorio::Pesagens, false, pesagens},
        {"com destino, lote vazio", Relatorio::ComDestino, true, comDestinoVazio},
        {"pesagens, lote vazio", Relatorio::Pesagens, true, cabecalhoPesagens("06:30")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.vazio) admin(QStringLiteral("DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 979101;"
                                          "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 979101"));
        const QStringList linhas = imprime(c.relatorio);
        // The page is filled up with blank lines to its full length, even when the report uses
        // just its first lines.
        EXPECT_EQ(linhas.size(), 66);
        EXPECT_EQ(linhasImpressas(linhas), previstas(c.linhas));
    }
}

// The romaneio's page holds its carcasses on lines 10 to 63; the next page repeats the lot
// header and goes on from line 8 without the column headings.
TEST_F(RomaneioAbateTest, RomaneioDe60CarcacasQuebraEm54) {
    pesagens(60);
    const QStringList linhas = imprime(Relatorio::ComDestino);
    ASSERT_EQ(linhas.size(), 2 * 66);
    EXPECT_TRUE(linhas[9].startsWith(QStringLiteral("001 BOI"))) << linhas[9].toStdString();
    EXPECT_TRUE(linhas[62].startsWith(QStringLiteral("054 BOI"))) << linhas[62].toStdString();
    EXPECT_EQ(linhas[63], QString());
    // From here on an index is the line of the second page minus one.
    const QStringList pagina2 = linhas.mid(66);
    const Linhas cabecalho = cabecalhoRomaneio(usuario());
    for (const auto& [n, texto] : cabecalho) EXPECT_EQ(pagina2[n - 1], texto) << "linha " << n;
    EXPECT_TRUE(pagina2[7].startsWith(QStringLiteral("055 BOI"))) << pagina2[7].toStdString();
    EXPECT_TRUE(pagina2[12].startsWith(QStringLiteral("060 BOI"))) << pagina2[12].toStdString();
    EXPECT_EQ(pagina2[13], regua('-', 90));
    EXPECT_EQ(pagina2[15], em({{36, s("RESUMO DO ROMANEIO")}}));
    // 60 x 275 kg = 16500 kg needs five digits before the comma, one more than the zero-padded
    // width, and must print in full.
    EXPECT_TRUE(pagina2[19].startsWith(em({{19, s("TOTAL:")}, {37, s("0060")}, {42, s("16500,00")}})))
        << pagina2[19].toStdString();
}

// A weighing without a quality is neither a line nor part of the summary.
TEST_F(RomaneioAbateTest, PesagemSemQualidadeFicaDeFora) {
    // This weighing also lacks a slaughter record, but so does the fixture's cow, which is
    // printed. The missing quality alone keeps it out.
    admin(QStringLiteral("INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1,"
                         " carcaca2, peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem)"
                         " VALUES (979204, 979101, 1, 7, 8, 120, 120, 90002, NULL, 54, 'B')"));
    const QStringList linhas = imprime(Relatorio::ComDestino);
    ASSERT_GE(linhas.size(), 21);
    EXPECT_EQ(linhas[12], regua('-', 90));
    EXPECT_TRUE(linhas[20].startsWith(em({{19, s("TOTAL:")}, {37, s("0003")}, {42, s("0776,00")}}))) << linhas[20].toStdString();
}

// The weighing report's two columns: the left one holds the larger half of the last page,
// every earlier page 56 a column; the closing rule goes under the left column, also when the
// last carcass stands on line 64 (the summary then starts on the next page, under its header).
TEST_F(RomaneioAbateTest, RelatorioDePesagensEmDuasColunas) {
    // One lot size with the number of pages it prints, some lines to sample and the place of the
    // rule that closes the carcasses.
    struct Caso {
        int carcacas;
        int paginas;
        // (page, line, left, right): the carcass numbers a line holds; 0 for none.
        std::vector<std::array<int, 4>> linhas;
        int paginaDaRegua;
        int linhaDaRegua;
    };
    const Caso casos[] = {
        {7, 1, {{1, 9, 1, 5}, {1, 11, 3, 7}, {1, 12, 4, 0}}, 1, 13},
        {112, 2, {{1, 9, 1, 57}, {1, 64, 56, 112}}, 1, 65},
        {200, 2, {{1, 64, 56, 112}, {2, 9, 113, 157}, {2, 52, 156, 200}}, 2, 53},
        {100, 2, {{1, 9, 1, 51}, {1, 58, 50, 100}}, 1, 59},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carcacas);
        pesagens(c.carcacas);
        const QStringList linhas = imprime(Relatorio::Pesagens);
        // An assertion that stops the test, since the lines below are read by index. The count
        // includes the page that only the summary reaches, as with 112 carcasses.
        ASSERT_EQ(linhas.size(), 66 * c.paginas);
        for (const auto& [pagina, linha, esquerda, direita] : c.linhas) {
            const QString texto = linhas[(pagina - 1) * 66 + linha - 1];
            EXPECT_EQ(texto.left(3), QStringLiteral("%1").arg(esquerda, 3, 10, QLatin1Char('0'))) << texto.toStdString();
            // Index 47 is column 48, where the right column starts. Without a right carcass the
            // line ends before it and the piece is empty.
            EXPECT_EQ(texto.mid(47, 3), direita ? QStringLiteral("%1").arg(direita, 3, 10, QLatin1Char('0')) : QString())
                << texto.toStdString();
        }
        const int regua80 = (c.paginaDaRegua - 1) * 66 + c.linhaDaRegua - 1;
        EXPECT_EQ(linhas[regua80], regua('=', 80));
        const int resumo = c.carcacas == 112 ? 66 + 6 : regua80 + 1;
        EXPECT_EQ(linhas[resumo], em({{20, s("RESUMO DE PESAGENS")}})) << c.carcacas;
    }
    // The 100 carcasses' summary row stands on line 64: its group's closing lines would run
    // past the page, so they go on under the next page's header.
    const QStringList linhas = imprime(Relatorio::Pesagens);
    EXPECT_TRUE(linhas[63].startsWith(QStringLiteral("BOI BOI PESADO"))) << linhas[63].toStdString();
    EXPECT_EQ(linhas[64], QString());
    EXPECT_EQ(linhas[66 + 6], regua('-', 80));
    EXPECT_EQ(linhas[66 + 7], valores("TOTAIS:", "0100,0", "27500,0", "0275,0"));
    EXPECT_EQ(linhas[66 + 9], valores("TOTAL GERAL:", "0100,0", "27500,0", "0275,0"));
}

// A lot without a start prints its start label without a time; without an end, no end at all.
TEST_F(RomaneioAbateTest, RelatorioDePesagensSemInicioNemFim) {
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_inicio = NULL, data_fim = NULL WHERE id_lote_abate = 979101"));
    const QStringList linhas = imprime(Relatorio::Pesagens);
    // The expected line ends with the label itself, so blanks printed in place of the time would
    // fail the comparison.
    EXPECT_EQ(linhas[3], em({{1, s("FORNECEDOR:")}, {14, s("CARLOS EDUARDO NUNES")}, {60, s("INICIO.:")}}));
    // Here the label TERMINO: is gone as well, unlike the start's.
    EXPECT_EQ(linhas[4], em({{1, s("PECUARISTA:")}, {14, s("JOAQUIM FONSECA")}}));
}

// A statement failing half-way (a table the report reads gone) ends each report: the error
// names it, the job is closed, and neither the text file nor the printer's job appears.
TEST_F(RomaneioAbateTest, ConsultaQueFalhaFechaOTrabalhoSemNadaSair) {
    enum class Lote { ComDestino, SemDestino, Pesagens, PesagemLote };
    struct Caso {
        const char* nome;
        Lote relatorio;
        const char* tabela;
    };
    // Each report is paired with a table it reads. The error must contain that name, so a failure
    // for some other reason does not pass.
    const Caso casos[] = {
        {"com destino", Lote::ComDestino, "registro_abate"},
        {"sem destino", Lote::SemDestino, "registro_abate"},
        {"pesagens", Lote::Pesagens, "tipificacao_gado"},
        {"pesagem do lote", Lote::PesagemLote, "abate_sanitario"},
    };
    // Gives the test the station's printer, whose output file must not appear when the report goes
    // through the set-up.
    EstacaoMatricial estacao;
    for (const Caso& c : casos) {
        // Both ways out are tried: `false` writes to the text file, `true` goes through the set-up
        // to the printer.
        for (const bool setup : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (setup ? ", set-up" : ", arquivo"));
            const QString arquivo = pasta.filePath(QStringLiteral("romaneio.txt"));
            report::DotMatrixPrinter impressora;
            C_RomaneioAbate romaneio(Data_Base(), impressora);
            // The rename makes the report's own statement fail at the database while the rows stay
            // intact. It comes after the report object is built, so the error arises in the
            // printing call.
            admin(QStringLiteral("ALTER TABLE zorve_pec.%1 RENAME TO %1_fora").arg(QLatin1String(c.tabela)));
            QString erro;
            // The driver would accept a set-up that did open, so the test could go on and report
            // it. The failure must come before the dialog, hence `ran()` is expected to be false.
            ModalDriver setupNaoAbre([](QWidget* w) { qobject_cast<report::DotMatrixSetup*>(w)->accept(); });
            try {
                switch (c.relatorio) {
                case Lote::ComDestino: romaneio.ImprimeRomaneioAbateComDestino(setup, arquivo, 979101); break;
                case Lote::SemDestino: romaneio.ImprimeRomaneioAbateSemDestino(setup, arquivo, 979101); break;
                case Lote::Pesagens: romaneio.ImprimeRelatorioPesagensLote(setup, arquivo, 979101); break;
                case Lote::PesagemLote: romaneio.ImprimeRomaneioPesagemLote(setup, arquivo, 1, 979101); break;
                }
            } catch (const db::DatabaseError& e) {
                // When nothing is thrown the text stays empty and the check for the table's name
                // fails.
                erro = QString::fromUtf8(e.what());
            }
            EXPECT_FALSE(setupNaoAbre.ran());
            // The table gets its name back before the checks, because the next round and the
            // fixture's clean-up script use the same tables.
            admin(QStringLiteral("ALTER TABLE zorve_pec.%1_fora RENAME TO %1").arg(QLatin1String(c.tabela)));
            EXPECT_TRUE(erro.contains(QLatin1String(c.tabela))) << erro.toStdString();
            // A job left open would show here, even though the report ended by an exception.
            EXPECT_FALSE(impressora.isOpen());
            EXPECT_FALSE(QFile::exists(arquivo));
            EXPECT_FALSE(QFile::exists(estacao.arquivo()));
        }
    }
}

}  // namespace

namespace {

// The lots page's button on the fixture's lot, printing to the station's file printer.
class RomaneioAbateDaJanelaTest : public RomaneioAbateTest {
protected:
    // The base goes first, since it creates the order this update changes. The new date also
    // alters the DATA printed in the headers, so these tests compare fragments of the page and not
    // whole headers.
    void SetUp() override {
        RomaneioAbateTest::SetUp();
        // The order list shows the orders slaughtered from today on.
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET data_abate = current_date WHERE id_ordem_compra_gado = 979001"));
    }
    // Hides the base's version to fix the order and the lot; the tests choose only the layout.
    void abreNoLote(const char* layout) { JanelaDeDetalhe::abreNoLote(979001, 979101, layout); }

    EstacaoMatricial estacao;
    // Taken from `estacao`, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    const QString arquivo = estacao.arquivo();
};

// "LAYOUT_J", "LAYOUT_I" and "LAYOUT_G" (in any case) print the lot through the set-up to the
// station's printer; a cancelled set-up sends nothing.
TEST_F(RomaneioAbateDaJanelaTest, BotaoImprimeRomaneiosEPesagensPeloSetup) {
    // `linha8` is looked for as the end of some line, not at a fixed line number. `colunas` is the
    // page width each layout must set.
    struct Caso {
        const char* layout;
        const char* linha8;
        int colunas;
    };
    for (const Caso& c : {Caso{"LAYOUT_J", "SEQ DESCRICAO BANDA1 BANDA2 PESO   BANDA1 BANDA2 PESO   @/CAB DESTINO   CLASSIFICACAO", 90},
                          Caso{"layout_i", "SEQ DESCRICAO BANDA1 BANDA2 PESO   @/CAB   CLASSIFICACAO", 90},
                          Caso{"LAYOUT_G", "SEQ  PRODUTO             PESO KGS", 93}}) {
        SCOPED_TRACE(c.layout);
        // Clears the output of the previous layout, so the check after the cancelled set-up speaks
        // for this round alone.
        QFile::remove(arquivo);
        abreNoLote(c.layout);
        ASSERT_TRUE(detalhe->SpeedButton3->isEnabled());
        {
            // The block ends the cancelling driver before the accepting one is created, so each
            // answers one set-up.
            ModalDriver cancela([](QWidget* w) { qobject_cast<report::DotMatrixSetup*>(w)->reject(); });
            detalhe->SpeedButton3->click();
            EXPECT_TRUE(cancela.ran());
        }
        EXPECT_FALSE(QFile::exists(arquivo));
        ModalDriver aceita([](QWidget* w) { qobject_cast<report::DotMatrixSetup*>(w)->accept(); });
        // The second printing starts from the menu item instead of the button, so both ways into
        // the report are covered.
        detalhe->MenuItem12->trigger();
        EXPECT_TRUE(aceita.ran());
        const QByteArray impresso = PrinterSink::readFile(arquivo);
        // The file must hold exactly the bytes the page's printer component built, control codes
        // included; the layout is then checked on its plain text.
        EXPECT_EQ(impresso, detalhe->RDprint1.epson());
        EXPECT_EQ(detalhe->RDprint1.columns(), c.colunas);
        const QString texto = QString::fromUtf8(detalhe->RDprint1.text());
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.linha8) + QStringLiteral("\r\n"))) << texto.left(900).toStdString();
        EXPECT_TRUE(impresso.contains("JOAQUIM FONSECA")) << impresso.left(600).toStdString();
    }
}

// A lot without weighings says so and prints nothing.
TEST_F(RomaneioAbateDaJanelaTest, LoteSemPesagensNaoImprime) {
    // The rows go before the page is opened on the lot, so the page has no weighings from the
    // start.
    admin(QStringLiteral("DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 979101;"
                         "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 979101"));
    for (const char* layout : {"LAYOUT_G", "LAYOUT_I", "LAYOUT_J"}) {
        abreNoLote(layout);
        ScriptedDialogs caixas;
        // The message is announced before the click that brings it up. It comes from the button's
        // path: called directly, the romaneio with destination prints a page of zero totals for
        // such a lot.
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("Não há dados para impressão do relatório!"));
        detalhe->SpeedButton3->click();
    }
    // Checked once after the three layouts; a single one that printed would have left the file.
    EXPECT_FALSE(QFile::exists(arquivo));
}

}  // namespace
