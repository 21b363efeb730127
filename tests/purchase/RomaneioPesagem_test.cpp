// The weighing packing list of a slaughter lot on the dot-matrix page, over an order and lot
// of its own: the header, the lines in one and two columns, the page breaks, the totals of
// each variant and the summary.
#include "purchase/C_RomaneioPesagem.h"

#include "purchase/C_RomaneioAbate.h"

#include "framework/C_DataModule_Library.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/LinhasImpressas.h"
#include "purchase/PreviewEmTexto.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include "support/EstacaoMatricial.h"
#include "support/ModalDriver.h"
#include "support/PrinterSink.h"
#include "support/ScriptedDialogs.h"
#include "platform/report/DotMatrixSetup.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

namespace Sql = OrdemCompraDetalheSql;

// Runs SQL through the test database's administrative connection. Callers also pass several
// statements in one string, separated by semicolons, and rely on them running in the order
// written.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }

// Rows are deleted from the dependent tables up to the order itself: weighings before their lot,
// received items before the receipt, the order last. The lot goes by its order's id and not by its
// own, so another lot a test added to order 978001 would go too. The weighings go by lot, which
// also covers the extra ones `pesagens` inserts.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 978101;
DELETE FROM zorve_pec.abate_sanitario WHERE id_lote_abate = 978101;
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 978101;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 978101;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = 978101;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 978001;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = 978001;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 978001;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 978001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 978001;
)SQL";

// Lot 978101 (number 7, sequence 2) of order 978001, slaughtered on 05/03/2026 from 06:30,
// destination MI, its pen received 4 heads. Weighings: 978201 ox 0001/0002 140,00 + 135,50;
// 978202 ox 0003/0004 150,00 + 150,00 typification TF, half B of quality FRACO, slaughter
// record 12; 978203 cow 0005/0006 100,25 + 100,25 in the heavy class. A sanitary slaughter
// of a cow of 180 kg; the heavy ox class priced at 312,50 an arroba.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, id_destino_abate)
VALUES (978001, 1, 1, 'PE', DATE '2026-03-04', DATE '2026-03-04', DATE '2026-03-04', DATE '2026-03-04', 201, 103, 1003, 501,
        'TESTE', 4, 1, 'P', 'C', 1, 0, 1);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (978001, 1, 4);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
       observacoes_acerto)
VALUES (978101, 978001, DATE '2026-03-05', 2, 7, TIMESTAMP '2026-03-05 06:30', 'CURTA');
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_entidade_proprietario, id_propriedade_rural)
VALUES (978001, 978001, 103, 1003);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (978001, 978001, 1, 4);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('C9', 978101, 978001, 4);
INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
       id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_qualidade_carcaca_b, origem)
VALUES (978201, 978101, 1, 1, 2, 140, 135.5, 90002, 24, 54, NULL, 'B'),
       (978202, 978101, 1, 3, 4, 150, 150, 90002, 24, 55, 26, 'B'),
       (978203, 978101, 2, 5, 6, 100.25, 100.25, 90004, 24, 54, NULL, 'B');
INSERT INTO zorve_pec.registro_abate (id_lote_abate, id_carcaca_pesagem, sequencia_abate) VALUES (978101, 978202, 12);
INSERT INTO zorve_pec.abate_sanitario (id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, peso_medio)
VALUES (978101, 2, 54, 24, 180);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate, id_classificacao_pesagem, valor_unitario) VALUES (978101, 90002, 312.5);
)SQL";

// Shares one order and lot between two ways of printing: `imprime` drives C_RomaneioPesagem
// directly with queries of its own, and `romaneioDoLote` goes through C_RomaneioAbate to a text
// file. Neither needs the window; the derived RomaneioDaJanelaTest prints the same data through
// it. A test that changes the data must do so before it prints.
class RomaneioPesagemTest : public JanelaDeDetalhe {
protected:
    // The base receives the clean-up script first and the creation script second; both are plain
    // strings, so swapping them would still compile.
    RomaneioPesagemTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // `n` ox weighings of 140 + 135 kg in place of the fixture's.
    static void pesagens(int n) {
        // Weighing i gets the halves 2i - 1 and 2i, so a line's first number tells which weighing
        // it is: the 54th starts with 0107, the 55th with 0109. Slaughter records are deleted
        // before the weighings they refer to. The sanitary slaughter goes as well, leaving n heads
        // of 275 kg in the lot, while the order still says 4 heads.
        admin(QStringLiteral(
                  "DELETE FROM zorve_pec.abate_sanitario WHERE id_lote_abate = 978101;"
                  "DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 978101;"
                  "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 978101;"
                  "INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2,"
                  " peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem)"
                  " SELECT 978200 + i, 978101, 1, 2 * i - 1, 2 * i, 140, 135, 90002, 24, 54, 'B' FROM generate_series(1, %1) i")
                  .arg(n));
    }

    // The printout's lines, page after page (66 each).
    // `layoutL`: the layout with prices per arroba.
    QStringList imprime(const QString& variante, bool detalhe = false, bool layoutL = false) {
        // A new printer for every call, so the text read at the end holds this printout alone.
        report::DotMatrixPrinter impressora;
        // The statements come from the shared SQL constants, so a change to one of them shows up
        // in these expected lines.
        db::Query cabecalho(Data_Base(), Sql::Q_PesagemCarcaca()), principal(Data_Base(), Sql::Q_Principal()),
            especies(Data_Base(), Sql::Q_TotalEspecie()), totais(Data_Base(), Sql::Q_Totalizacao()),
            classes(Data_Base(), Sql::Q_CalcTotalClassif()), tipos(Data_Base(), Sql::Q_TotalTipificacao()),
            qualidades(Data_Base(), Sql::Q_TotalQualidade()), layoutD(Data_Base(), Sql::Q_TotalLayout_D());
        // Only the header and the weighings are opened here, once their lot parameter is set. The
        // six totals queries are handed over closed; the romaneio has the lot's id to run them
        // with.
        for (db::Query* q : {&cabecalho, &principal}) {
            q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(978101);
            q->open();
        }
        // The queries are matched by position, and all of them have the same type: a swapped pair
        // would compile and print the wrong block.
        C_RomaneioPesagem romaneio(impressora, {cabecalho, principal, especies, totais, classes, tipos, qualidades, layoutD});
        romaneio.id_lote_abate = 978101;
        // The order's slaughter date, one day before the lot's start of 05/03/2026. The difference
        // lets a test tell which of the two was printed: 04/03/2026 appears when the lot has no
        // start.
        romaneio.data_abate = QDate(2026, 3, 4);
        romaneio.empresa = QStringLiteral("FRIGORIFICO DEMO");
        romaneio.layout_pesagem_carcaca = variante;
        impressora.open();
        // The layout with prices is tested first, so `layoutL` wins if both flags are set. With
        // neither flag, `variante` chooses among the forms of the standard layout.
        if (layoutL) romaneio.ImprimeRomaneioPesagem();
        else if (detalhe) romaneio.ImprimeRomaneioPesagemDetalhe();
        else romaneio.ImprimeRomaneioPesagemLayout();
        impressora.close();
        // The text ends with a line break, so the split yields one empty piece after the last
        // line. It is removed below; otherwise a single page would count 67 lines instead of 66.
        QStringList linhas = QString::fromUtf8(impressora.text()).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }
};

using Linhas = std::vector<std::pair<int, const char*>>;

// A rule across the page: 74 dashes in the standard layout. The rules of "LAYOUT_D" have 80 and
// are written out in its expected lines.
QString tracos(int n) { return QString(n, u'-'); }

// The lines expected, written as `linhasImpressas` writes the printed ones.
QStringList previstas(const Linhas& linhas) {
    // Each entry becomes the line number, a blank and the text, as in "8 OBS:         CURTA", so a
    // line printed one row too low fails even when its text is right. The text is inserted last,
    // so a percent sign in it is not taken for a placeholder.
    QStringList saida;
    for (const auto& [n, texto] : linhas) saida << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(texto));
    return saida;
}

// Every printed line of the standard layout; blank lines are blank.
TEST_F(RomaneioPesagemTest, LayoutPadraoLinhaALinha) {
    // The totals follow from the fixture. Oxen: 275,50 + 300,00 = 575,50 over 2 heads, mean
    // 287,75. The ox with half B of another quality splits in two: FRACO gets 0,5 head and 150,00
    // kg, mean 300,00; NORMAL gets 1,5 heads and 425,50 kg, mean 283,67. Cows: 200,50 + 180,00
    // from the sanitary slaughter = 380,50. That slaughter has no class, so VACA PESADA counts 1
    // head where the species counts 2. Summary: 956,00 / 4 = 239,00.
    const Linhas esperadas = {
        {2, "PECUARISTA:  JOAQUIM FONSECA                                    LOTE:7"},
        {3, "PROPRIEDADE: FAZENDA CACHOEIRINHA                          SEQUENCIA:2"},
        {4, "CIDADE:      Cassilândia                                        OC:  978001"},
        {5, "QUANTIDADE:  4                                                  UF:  MS"},
        {6, "ESPECIE:     BOI                                                DATA:05/03/2026"},
        {7, "DESTINO:     MI - MERCADO INTERNO                               HORA:06:30"},
        {8, "OBS:         CURTA"},
        {9, "--------------------------------------------------------------------------"},
        {10, "0001    140,00                 0002    135,50 = 275,50   BOI"},
        {11, "0003    150,00                 0004    150,00 = 300,00   BOI       TF 0012"},
        {12, "0005    100,25                 0006    100,25 = 200,50   VACA"},
        {13, "--------------------------------------------------------------------------"},
        {15, "                                  TOTAL GERAL"},
        {18, "BOI"},
        {19, "--------------------------------------------------------------------------"},
        {20, "QUANT. DE ANIMAIS: 00002,0  TOTAL:    575,50  Kg  MEDIA:    287,75  Kg"},
        {22, "CLASSIFICACAO      QTD.           PESO          MEDIA"},
        {23, "--------------------------------------------------------------------------"},
        {24, "BOI PESADO       0002,0         575,50         287,75"},
        {26, "TIPIFICACAO        QTD.           PESO"},
        {27, "--------------------------------------------------------------------------"},
        {28, "NORMAL           0001,0         275,50"},
        {29, "TF - TUBERCULOS  0001,0         300,00"},
        {31, "QUALIDADE          QTD.           PESO          MEDIA"},
        {32, "--------------------------------------------------------------------------"},
        {33, "FRACO            0000,5         150,00         300,00"},
        {34, "NORMAL           0001,5         425,50         283,67"},
        {37, "VACA"},
        {38, "--------------------------------------------------------------------------"},
        {39, "QUANT. DE ANIMAIS: 00002,0  TOTAL:    380,50  Kg  MEDIA:    190,25  Kg"},
        {41, "CLASSIFICACAO      QTD.           PESO          MEDIA"},
        {42, "--------------------------------------------------------------------------"},
        {43, "VACA PESADA      0001,0         200,50         200,50"},
        {45, "TIPIFICACAO        QTD.           PESO"},
        {46, "--------------------------------------------------------------------------"},
        {47, "NORMAL           0002,0         380,50"},
        {49, "QUALIDADE          QTD.           PESO          MEDIA"},
        {50, "--------------------------------------------------------------------------"},
        {51, "NORMAL           0002,0         380,50         190,25"},
        {54, "RESUMO"},
        {55, "--------------------------------------------------------------------------"},
        {56, "QUANT. DE ANIMAIS: 00004,0  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"},
    };
    const QStringList linhas = imprime(QString());
    // A hard stop: with another number of lines the page itself is wrong, and the line by line
    // comparison would only add noise.
    ASSERT_EQ(linhas.size(), 66);
    EXPECT_EQ(linhasImpressas(linhas), previstas(esperadas));
}

// What each variant changes, line by line (1-based).
TEST_F(RomaneioPesagemTest, VariantesMudamCabecalhoLinhasETotais) {
    // `detalhe` selects the separate detailed printout, which ignores no data of the lot but has
    // its own header; the other cases differ only in the variant's name.
    struct Caso {
        const char* variante;
        bool detalhe;
        Linhas linhas;
    };
    const Caso casos[] = {
        {"LAYOUT_A", false,
         {{1, "                                FRIGORIFICO DEMO"},
          {2, ""},
          {3, "PECUARISTA:  JOAQUIM FONSECA                                    LOTE:7"},
          {11, "0001 140,00 0002 135,50 = 275,50 BO    0003 150,00 0004 150,00 = 300,00 BO TF"},
          {12, "0005 100,25 0006 100,25 = 200,50 VA"},
          {13, "--------------------------------------------------------------------------"},
          {34, "NORMAL           0001,5         425,50         283,67"}}},
        {"LAYOUT_B", false,
         {{14, "Total Pecas: 00006,         776,00  Kg   Media Arroba:    17,24"},
          {23, "CLASSIFICACAO          QTD.              PESO                MEDIA"},
          {25, "BOI PESADO           0002,0            575,50               287,75"},
          {30, "TF - TUBERCULOS      0001,0            300,00"},
          {33, "VACA"},
          {48, "QUANT. DE ANIMAIS: 00004,0  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"}}},
        {"LAYOUT_C", false,
         {{14, "Total Pecas: 00006,         776,00  Kg   Media Arroba:    17,24"},
          {32, "QUALIDADE          QTD.           PESO          MEDIA"},
          {57, "QUANT. DE ANIMAIS: 00004,0  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"}}},
        {"LAYOUT_D", false,
         {{9, "--------------------------------------------------------------------------------"},
          {18, "ESPECIE        CLASSIFICACAO  TIPIFICACAO QUALIDADE   QTD.      PESO     MEDIA"},
          {21, "BOI            BOI PESADO     TF - TUBERCUNORMAL    0001,0    300,00    300,00"},
          {23, "VACA                          NORMAL      NORMAL    0001,0    180,00    180,00"},
          {24, ""},
          {26, "RESUMO"},
          {27, "--------------------------------------------------------------------------------"},
          {28, "QUANT. DE ANIMAIS: 00004,0  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"}}},
        {"", true,
         {{3, "PROPRIEDADE: FAZENDA CACHOEIRINHA                               OC:  978001"},
          {4, "CIDADE:      Cassilândia                                        UF:  MS"},
          {5, "QUANTIDADE:  4                    DATA: 05/03/2026              HORA:06:30"},
          {6, "ESPECIE:     BOI"},
          {7, "OBS:         CURTA"},
          {10, "0003    150,00                 0004    150,00 = 300,00   BOI        TF"},
          {14, "                                  TOTAL GERAL"}}},
    };
    for (const Caso& c : casos) {
        // Each case prints the lot anew, so no variant depends on the one before it.
        const QStringList linhas = imprime(QString::fromLatin1(c.variante), c.detalhe);
        // Only the lines listed are compared. `value` gives an empty string past the end of the
        // list, so a printout that comes out short fails on its text instead of reading out of
        // range.
        for (const auto& [n, texto] : c.linhas)
            EXPECT_EQ(linhas.value(n - 1), QString::fromUtf8(texto)) << c.variante << (c.detalhe ? " K" : "") << " linha " << n;
    }
}

// The layout with prices: titles over the lines, arrobas per line, the arroba totals of each
// species and its priced classes (the cows' class has no price line: no class table).
TEST_F(RomaneioPesagemTest, LayoutComPrecoPorArroba) {
    // An arroba is 15 kg: 275,50 / 15 = 18,37 and 200,50 / 15 = 13,37, both rounded. The species
    // totals are cut instead: 575,50 / 15 = 38,366... is expected as 38,36, and 380,50 / 15 =
    // 25,366... as 25,36. The means per head are 19,18 and 12,68. BOI PESADO shows the fixture's
    // price of 312,50. For the cows, two blank lines and the typification table follow the arroba
    // total directly, where the oxen have their class table.
    const Linhas esperadas = {
        {1, "                                FRIGORIFICO DEMO"},
        {2, ""},
        {3, "PECUARISTA:  JOAQUIM FONSECA                                    LOTE:7"},
        {6, "QUANTIDADE:  4                    DATA: 05/03/2026              HORA:06:30"},
        {8, "DESTINO:     MI - MERCADO INTERNO"},
        {10, "--------------------------------------------------------------------------"},
        {11, "Seq.  Especie      Banda A  Peso A   Banda B Peso B =  Total(KG)   Peso @"},
        {13, "1     BOI          0001     140,00   0002    135,50 =  275,50      18,37 @"},
        {15, "3     VACA         0005     100,25   0006    100,25 =  200,50      13,37 @"},
        {16, "--------------------------------------------------------------------------"},
        {18, "                                  TOTAL GERAL"},
        {24, "                            TOTAL@     38,36  @   MÉDIA POR CA    19,18@"},
        {26, "CLASSIFICACAO      QTD.        PESO       MEDIA      MEDIA@      VALOR@"},
        {28, "BOI PESADO         0002      575,50      287,75       19,18      312,50"},
        {44, "                            TOTAL@     25,36  @   MÉDIA POR CA    12,68@"},
        {45, ""},
        {46, ""},
        {47, "TIPIFICACAO        QTD.           PESO"},
        {58, "QUANT. DE ANIMAIS: 00004,0  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"},
    };
    // The variant is left empty and the last flag alone picks this layout.
    const QStringList linhas = imprime(QString(), false, true);
    for (const auto& [n, texto] : esperadas) EXPECT_EQ(linhas.value(n - 1), QString::fromUtf8(texto)) << "linha " << n;
}

// 70 weighings: the separator under the header on line 9, 54 lines on page 1 (10 to 63),
// the 55th on line 2 of page 2; in two columns everything one line lower, and an odd count
// leaves the last line with its left half.
TEST_F(RomaneioPesagemTest, QuebraDePaginaNaLinha64) {
    pesagens(70);
    const QStringList simples = imprime(QString());
    EXPECT_EQ(simples[8], tracos(74));
    EXPECT_TRUE(simples[9].startsWith(QStringLiteral("0001    140,00")));
    EXPECT_TRUE(simples[62].startsWith(QStringLiteral("0107    140,00"))) << simples[62].toStdString();
    EXPECT_EQ(simples[63], QString());
    EXPECT_EQ(simples[66], QString());
    EXPECT_TRUE(simples[67].startsWith(QStringLiteral("0109    140,00"))) << simples[67].toStdString();
    EXPECT_EQ(simples[66 + 17], tracos(74));  // after the 70th on line 17

    pesagens(7);
    const QStringList duas = imprime(QStringLiteral("LAYOUT_A"));
    EXPECT_EQ(duas[9], tracos(74));
    EXPECT_EQ(duas[13], QStringLiteral("0013 140,00 0014 135,00 = 275,00 BO"));
    EXPECT_EQ(duas[14], tracos(74));
}

// Observations under 76 characters print whole; longer ones 75 and then the rest on the next
// line. A lot without a start prints the order's slaughter date and 00:00.
TEST_F(RomaneioPesagemTest, ObservacoesLongasEDataSemInicio) {
    // Set once for all the cases below: each of them checks both its observations and the fallback
    // of date and time.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_inicio = NULL WHERE id_lote_abate = 978101"));
    // `linha8` has 13 blanks where the label and its padding are printed; the label is checked
    // apart, so the comparison of the line starts after its four characters.
    struct Caso {
        int tamanho;
        QString linha8;
        QString linha9;
    };
    // Two different letters mark the cut: every "a" belongs on the first line and every "b" on the
    // second, so a break one character off shows at once.
    const QString texto = QString(75, u'a') + QString(5, u'b');
    for (const Caso& c : {Caso{75, QString(13, u' ') + QString(75, u'a'), tracos(74)},
                          Caso{76, QString(13, u' ') + QString(75, u'a'), QString(13, u' ') + QStringLiteral("b")},
                          Caso{80, QString(13, u' ') + QString(75, u'a'), QString(13, u' ') + QStringLiteral("bbbbb")}}) {
        admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET observacoes_acerto = '%1' WHERE id_lote_abate = 978101")
                  .arg(texto.left(c.tamanho)));
        const QStringList linhas = imprime(QString());
        EXPECT_EQ(linhas[7].mid(0, 4), QStringLiteral("OBS:")) << c.tamanho;
        // The line has 13 + 75 = 88 characters, of which 84 remain after the label, so the limit
        // of 86 leaves the expected text whole.
        EXPECT_EQ(linhas[7].mid(4), c.linha8.mid(4).left(86)) << c.tamanho;
        EXPECT_EQ(linhas[8], c.linha9) << c.tamanho;
        // The date comes from `data_abate`, which `imprime` sets to 04/03/2026, and not from the
        // lot's own date of 05/03/2026. It sits at offset 64, the column of the right-hand labels.
        EXPECT_EQ(linhas[5].mid(64), QStringLiteral("DATA:04/03/2026")) << c.tamanho;
        EXPECT_EQ(linhas[6].mid(64), QStringLiteral("HORA:00:00")) << c.tamanho;
    }
}

// The lot's carcass weighing romaneio of the settlement e-mail, as its text file, in the
// weighing list variant `variante` (null: none).
QStringList romaneioDoLote(const char* variante, qint64 empresa = 1) {
    // Here the variant is not an argument of the printout but a setting in the database. The
    // update has no condition and the value stays after the call; the lot's clean-up script does
    // not touch this table. Every call therefore writes it again, with a real NULL, not an empty
    // string, when no variant is wanted.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET layout_pesagem_carcaca = %1")
              .arg(variante ? QStringLiteral("'%1'").arg(QLatin1String(variante)) : QStringLiteral("NULL")));
    // The folder and the file in it are removed when the function returns, so the file has to be
    // read before that.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC978001LOTE_978101.txt"));
    report::DotMatrixPrinter impressora;
    C_RomaneioAbate(Data_Base(), impressora).ImprimeRomaneioPesagemLote(false, arquivo, empresa, 978101);
    // The job must be closed by the time the call returns, or the file could still be incomplete
    // when it is read on the next line.
    EXPECT_FALSE(impressora.isOpen());
    QStringList linhas = QString::fromUtf8(PrinterSink::readFile(arquivo)).split(QStringLiteral("\r\n"));
    // As in `imprime`, the empty piece after the last line break is dropped, so that a page counts
    // 66 lines.
    linhas.removeLast();
    return linhas;
}

// The e-mail's romaneio of the fixture's lot, every printed line: the header with the date
// beside the head count, the typification's code at 69 and no slaughter sequence, whole
// heads everywhere (the half B of another quality does not split its carcass), the sanitary
// slaughter a head of the cows' blocks and of the summary.
TEST_F(RomaneioPesagemTest, RomaneioDoLoteLinhaALinha) {
    const Linhas esperadas = {
        {2, "PECUARISTA:  JOAQUIM FONSECA                                    LOTE:7"},
        {3, "PROPRIEDADE: FAZENDA CACHOEIRINHA                               OC:  978001"},
        {4, "CIDADE:      Cassilândia                                        UF:  MS"},
        {5, "QUANTIDADE:  4                    DATA: 05/03/2026              HORA:06:30"},
        {6, "ESPECIE:     BOI"},
        {7, "DESTINO:     MI - MERCADO INTERNO"},
        {8, "OBS:         CURTA"},
        {9, "--------------------------------------------------------------------------"},
        {10, "0001    140,00                 0002    135,50 = 275,50   BOI"},
        {11, "0003    150,00                 0004    150,00 = 300,00   BOI        TF"},
        {12, "0005    100,25                 0006    100,25 = 200,50   VACA"},
        {13, "--------------------------------------------------------------------------"},
        {15, "                                  TOTAL GERAL"},
        {18, "BOI"},
        {19, "--------------------------------------------------------------------------"},
        {20, "QUANT. DE ANIMAIS:   00002  TOTAL:    575,50  Kg  MEDIA:    287,75  Kg"},
        {22, "CLASSIFICACAO      QTD.           PESO          MEDIA"},
        {23, "--------------------------------------------------------------------------"},
        {24, "BOI PESADO         0002         575,50         287,75"},
        {26, "TIPIFICACAO        QTD.           PESO"},
        {27, "--------------------------------------------------------------------------"},
        {28, "NORMAL             0001         275,50"},
        {29, "TF - TUBERCULOS    0001         300,00"},
        {31, "QUALIDADE          QTD.           PESO          MEDIA"},
        {32, "--------------------------------------------------------------------------"},
        {33, "NORMAL             0002         575,50         287,75"},
        {36, "VACA"},
        {37, "--------------------------------------------------------------------------"},
        {38, "QUANT. DE ANIMAIS:   00002  TOTAL:    380,50  Kg  MEDIA:    190,25  Kg"},
        {40, "CLASSIFICACAO      QTD.           PESO          MEDIA"},
        {41, "--------------------------------------------------------------------------"},
        {42, "VACA PESADA        0001         200,50         200,50"},
        {44, "TIPIFICACAO        QTD.           PESO"},
        {45, "--------------------------------------------------------------------------"},
        {46, "NORMAL             0002         380,50"},
        {48, "QUALIDADE          QTD.           PESO          MEDIA"},
        {49, "--------------------------------------------------------------------------"},
        {50, "NORMAL             0002         380,50         190,25"},
        {53, "RESUMO"},
        {54, "--------------------------------------------------------------------------"},
        {55, "QUANT. DE ANIMAIS:   00004  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"},
    };
    const QStringList linhas = romaneioDoLote(nullptr);
    // Checked before the contents, since a different page length would make the comparison below
    // meaningless.
    ASSERT_EQ(linhas.size(), 66);
    EXPECT_EQ(linhasImpressas(linhas), previstas(esperadas));
}

// What each weighing list variant changes in the e-mail's romaneio (1-based lines): the
// company of the code given on top of "LAYOUT_A", cut to 30 characters; "Total Pecas" as two
// pieces a carcass without the sanitary slaughter, which the summary counts.
TEST_F(RomaneioPesagemTest, RomaneioDoLotePorVariante) {
    // The variant's name goes through the database setting, so no flag for a detailed form is
    // needed here.
    struct Caso {
        const char* variante;
        Linhas linhas;
    };
    const Caso casos[] = {
        {"LAYOUT_A",
         {{1, "                         FRIGORÍFICO BOA VISTA LTDA - F"},
          {2, ""},
          {3, "PECUARISTA:  JOAQUIM FONSECA                                    LOTE:7"},
          {9, "OBS:         CURTA"},
          {10, "--------------------------------------------------------------------------"},
          {11, "0001 140,00 0002 135,50 = 275,50 BO    0003 150,00 0004 150,00 = 300,00 BO TF"},
          {12, "0005 100,25 0006 100,25 = 200,50 VA"},
          {13, "--------------------------------------------------------------------------"},
          {14, ""},
          {15, "                                  TOTAL GERAL"},
          {33, "NORMAL             0002         575,50         287,75"}}},
        {"LAYOUT_B",
         {{1, ""},
          {14, "Total Pecas: 00006          776,00  Kg   Media Arroba:    17,24"},
          {23, "CLASSIFICACAO          QTD.              PESO                MEDIA"},
          {25, "BOI PESADO             0002            575,50               287,75"},
          {30, "TF - TUBERCULOS        0001            300,00"},
          {33, "VACA"},
          {48, "QUANT. DE ANIMAIS:   00004  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"}}},
        {"LAYOUT_C",
         {{14, "Total Pecas: 00006          776,00  Kg   Media Arroba:    17,24"},
          {32, "QUALIDADE          QTD.           PESO          MEDIA"},
          {56, "QUANT. DE ANIMAIS:   00004  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"}}},
        {"LAYOUT_D",
         {{9, "--------------------------------------------------------------------------------"},
          {13, "--------------------------------------------------------------------------------"},
          {18, "ESPECIE        CLASSIFICACAO  TIPIFICACAO QUALIDADE   QTD.      PESO     MEDIA"},
          {19, "--------------------------------------------------------------------------------"},
          {21, "BOI            BOI PESADO     TF - TUBERCUNORMAL      0001    300,00    300,00"},
          {22, "VACA           VACA PESADA    NORMAL      NORMAL      0001    200,50    200,50"},
          {23, "VACA                          NORMAL      NORMAL      0001    180,00    180,00"},
          {24, ""},
          {26, "RESUMO"},
          {27, "--------------------------------------------------------------------------------"},
          {28, "QUANT. DE ANIMAIS:   00004  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"}}},
    };
    for (const Caso& c : casos) {
        // Company 2 instead of the default 1, so the name on top can only match if the code passed
        // is the one looked up.
        const QStringList linhas = romaneioDoLote(c.variante, 2);
        for (const auto& [n, texto] : c.linhas)
            EXPECT_EQ(linhas.value(n - 1), QString::fromUtf8(texto)) << c.variante << " linha " << n;
    }
}

// Carcass lines fill page 1 down to line 63 and go on at line 2 of the next page; two a line
// in "LAYOUT_A", the fifth alone with the rule under it. Observations of 75 characters take
// one line, of 76 two; a lot without a start prints the order's date and 00:00.
TEST_F(RomaneioPesagemTest, RomaneioDoLoteQuebrasObservacoesEDataSemInicio) {
    pesagens(70);
    const QStringList simples = romaneioDoLote(nullptr);
    EXPECT_EQ(simples[8], tracos(74));
    EXPECT_TRUE(simples[9].startsWith(QStringLiteral("0001    140,00"))) << simples[9].toStdString();
    EXPECT_TRUE(simples[62].startsWith(QStringLiteral("0107    140,00"))) << simples[62].toStdString();
    EXPECT_EQ(simples[63], QString());
    EXPECT_EQ(simples[66], QString());
    EXPECT_TRUE(simples[67].startsWith(QStringLiteral("0109    140,00"))) << simples[67].toStdString();
    EXPECT_EQ(simples[66 + 17], tracos(74));

    pesagens(5);
    const QStringList duas = romaneioDoLote("LAYOUT_A");
    EXPECT_TRUE(duas[10].startsWith(QStringLiteral("0001 140,00"))) << duas[10].toStdString();
    // The second column starts at offset 39: 35 characters for the first carcass up to its
    // species, then 4 blanks.
    EXPECT_EQ(duas[10].mid(39, 4), QStringLiteral("0003"));
    EXPECT_EQ(duas[12], QStringLiteral("0009 140,00 0010 135,00 = 275,00 BO"));
    EXPECT_EQ(duas[13], tracos(74));

    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_inicio = NULL WHERE id_lote_abate = 978101"));
    // One character over the limit, so cutting it to 75 or leaving it at 76 tests both sides of
    // the break.
    const QString texto = QString(75, u'a') + u'b';
    for (int tamanho : {75, 76}) {
        admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET observacoes_acerto = '%1' WHERE id_lote_abate = 978101")
                  .arg(texto.left(tamanho)));
        const QStringList linhas = romaneioDoLote(nullptr);
        EXPECT_EQ(linhas[7], QStringLiteral("OBS:         ") + QString(75, u'a')) << tamanho;
        // At 75 characters the rule comes directly under the observations; at 76 the last letter
        // takes that line, indented by 13.
        EXPECT_EQ(linhas[8], tamanho == 75 ? tracos(74) : QString(13, u' ') + u'b') << tamanho;
        EXPECT_EQ(linhas[4].mid(34), QStringLiteral("DATA: 04/03/2026              HORA:00:00")) << tamanho;
    }
}

// A lot without cattle received in its pens has no header row: the header prints empty and
// the totals are still those of the lot given.
TEST_F(RomaneioPesagemTest, RomaneioDoLoteSemCabecalhoTotalizaOLoteDado) {
    // The weighings and the sanitary slaughter stay in place; only the row linking the lot to its
    // pen and received cattle is removed.
    admin(QStringLiteral("DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = 978101"));
    const QStringList linhas = romaneioDoLote(nullptr);
    EXPECT_EQ(linhas[1], QStringLiteral("PECUARISTA:                                                     LOTE:"));
    // Without a header row the labels keep their columns and their values stay blank, except for
    // the time, which prints as 00:00.
    EXPECT_EQ(linhas[4], QStringLiteral("QUANTIDADE:                       DATA:                         HORA:00:00"));
    EXPECT_TRUE(linhas[9].startsWith(QStringLiteral("0001    140,00"))) << linhas[9].toStdString();
    EXPECT_EQ(linhas[19], QStringLiteral("QUANT. DE ANIMAIS:   00002  TOTAL:    575,50  Kg  MEDIA:    287,75  Kg"));
    EXPECT_EQ(linhas[54], QStringLiteral("QUANT. DE ANIMAIS:   00004  TOTAL:    956,00  Kg  MEDIA:    239,00  Kg"));
}

// The settlement e-mail's text file of a lot follows the plant's romaneio layout, in any case.
TEST_F(RomaneioPesagemTest, RomaneioDoLoteDoEmailPeloLayout) {
    // One line that no other layout in the list prints at that place is enough to recognise the
    // layout; `linha` counts from 1.
    struct Caso {
        const char* layout;
        int linha;
        const char* texto;
    };
    // The mixed case in the names is intentional. "LAYOUT_K" and an empty layout expect the same
    // line: both give the weighing romaneio with the date beside the head count.
    for (const Caso& c : {Caso{"layout_j", 2, "                        ROMANEIO DE ABATE"},
                          Caso{"LAYOUT_I", 8, "SEQ DESCRICAO BANDA1 BANDA2 PESO   @/CAB   CLASSIFICACAO"},
                          Caso{"Layout_G", 1, "                   RELATORIO DE PESAGENS"},
                          Caso{"LAYOUT_K", 5, "QUANTIDADE:  4                    DATA: 05/03/2026              HORA:06:30"},
                          Caso{"", 5, "QUANTIDADE:  4                    DATA: 05/03/2026              HORA:06:30"}}) {
        // Adds the layout's name to any failure in this pass, which the comparison alone would not
        // tell.
        SCOPED_TRACE(c.layout);
        // Each pass writes to a folder of its own, so a layout that wrote nothing could not pass
        // on the file of the one before.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("lote.txt"));
        report::DotMatrixPrinter impressora;
        C_RomaneioAbate(Data_Base(), impressora).ImprimeRomaneioLoteEmail(QString::fromLatin1(c.layout), arquivo, 1, 978101);
        const QStringList linhas = QString::fromUtf8(PrinterSink::readFile(arquivo)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(linhas.value(c.linha - 1), QString::fromUtf8(c.texto));
    }
}

// The lots page's button over the same lot, printing to the station's file printer.
class RomaneioDaJanelaTest : public RomaneioPesagemTest {
protected:
    // The base goes first, as the update needs the order to be there. The order's four dates move
    // to today, while the lot keeps its start of 05/03/2026.
    void SetUp() override {
        RomaneioPesagemTest::SetUp();
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET data_compra = current_date, data_emissao = current_date,"
                             " data_embarque = current_date, data_abate = current_date WHERE id_ordem_compra_gado = 978001"));
    }
    // Hides the base's function of the same name, so the call must be qualified: an unqualified
    // one with three arguments would find only this overload and not compile. A null `layout`
    // stands for the standard one.
    void abreNoLote(const char* layout) { JanelaDeDetalhe::abreNoLote(978001, 978101, layout); }

    // Declared before `arquivo`, which is initialised from it; members are built in the order they
    // are declared.
    EstacaoMatricial estacao;
    const QString arquivo = estacao.arquivo();
    QTemporaryDir pasta;  // the previews' PDF files
};

// The standard layout, "LAYOUT_K" (in any case) and "LAYOUT_L" print; the set-up sends the job whole to
// the station's printer, accents transliterated; a cancelled set-up sends nothing.
TEST_F(RomaneioDaJanelaTest, BotaoImprimeOLotePeloSetupNaImpressoraDaEstacao) {
    // `linha3` is the header's third line in each layout and tells them apart: the sequence in the
    // standard one, the producer pushed down by the company in "LAYOUT_L", the order's number in
    // "LAYOUT_K".
    struct Caso {
        const char* layout;
        const char* linha3;
    };
    for (const Caso& c : {Caso{nullptr, "PROPRIEDADE: FAZENDA CACHOEIRINHA                          SEQUENCIA:2"},
                          Caso{"LAYOUT_L", "PECUARISTA:  JOAQUIM FONSECA                                    LOTE:7"},
                          Caso{"layout_k", "PROPRIEDADE: FAZENDA CACHOEIRINHA                               OC:  978001"}}) {
        SCOPED_TRACE(c.layout ? c.layout : "padrao");
        // Removes the file of the previous pass; otherwise the check after the cancelled set-up
        // would find the last job.
        QFile::remove(arquivo);
        abreNoLote(c.layout);
        // Stops here if the button is disabled, since a click on a disabled button does nothing
        // and the checks below would fail for a misleading reason.
        ASSERT_TRUE(detalhe->SpeedButton3->isEnabled());
        {
            // The driver has to exist before the click, because the set-up is modal and holds up
            // the click until it is answered. The inner block ends its life before the accepting
            // driver is created.
            ModalDriver cancela([](QWidget* w) { qobject_cast<report::DotMatrixSetup*>(w)->reject(); });
            detalhe->SpeedButton3->click();
            // Confirms that the set-up did open: without this, a button that did nothing would
            // also leave no file and seem to pass.
            EXPECT_TRUE(cancela.ran());
        }
        EXPECT_FALSE(QFile::exists(arquivo));
        ModalDriver aceita([](QWidget* w) { qobject_cast<report::DotMatrixSetup*>(w)->accept(); });
        // The second attempt uses the menu item instead of the button, so both ways into the
        // printout are covered on the same lot.
        detalhe->MenuItem12->trigger();
        EXPECT_TRUE(aceita.ran());
        const QByteArray impresso = PrinterSink::readFile(arquivo);
        // The station's file must hold the job's bytes exactly, with nothing lost or added on the
        // way.
        EXPECT_EQ(impresso, detalhe->RDprint1.epson());
        // Searched with its line break, so the line must end there; its position on the page is
        // not checked.
        EXPECT_TRUE(impresso.contains(QByteArray(c.linha3) + "\r\n")) << impresso.left(600).toStdString();
        // The printer's bytes have a plain "a" where the text read by `imprime` keeps the accent
        // of "Cassilândia".
        EXPECT_TRUE(impresso.contains("CIDADE:      Cassilandia")) << impresso.left(600).toStdString();
        // The lowest and highest weighing ids of the lot, which the window keeps as the range of
        // what it printed.
        EXPECT_EQ(detalhe->primeira_cabeca, 978201);
        EXPECT_EQ(detalhe->ultima_cabeca, 978203);
    }
}

// A lot without weighings says so and prints nothing.
TEST_F(RomaneioDaJanelaTest, LoteSemPesagens) {
    // The slaughter record goes before the weighing it refers to. The sanitary slaughter is left
    // in place, so it alone does not count as something to print.
    admin(QStringLiteral("DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 978101;"
                         "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 978101"));
    abreNoLote(nullptr);
    {
        // The answer is set up before the click that opens the message, and the block limits it to
        // that click.
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("Não há dados para impressão do relatório!"));
        detalhe->SpeedButton3->click();
    }
    EXPECT_FALSE(QFile::exists(arquivo));
}

// A statement failing half-way ends the printout: the job is closed, nothing is offered or
// sent, and the error reaches the window's error dialog.
TEST_F(RomaneioDaJanelaTest, ConsultaQueFalhaFechaOTrabalhoSemEnviar) {
    abreNoLote(nullptr);
    // Replaced after the window has opened on the lot, so the failure belongs to the printout. The
    // three parameters keep their names so that they can still be filled in; what fails is the
    // missing table, once the statement runs.
    detalhe->Q_TotalEspecie.sql().setText(QStringLiteral("SELECT * FROM zorve_pec.tabela_que_nao_existe WHERE id = :ID_LOTE_ABATE AND :PRIMEIRA_CABECA < :ULTIMA_CABECA"));
    // No driver waits for the set-up here, because the printout must end before offering it.
    detalhe->SpeedButton3->click();
    EXPECT_FALSE(detalhe->RDprint1.isOpen());
    EXPECT_FALSE(QFile::exists(arquivo));
    // Stops unless there is exactly one error, which makes reading the first entry below valid and
    // also rules out the same failure being reported twice.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("tabela_que_nao_existe"))) << erros[0].toStdString();
    // The error was expected and has been checked, so it is taken off the list the fixture shares
    // with its window.
    erros.clear();
}

// Layout H ("layout_h" in any case) previews the lot's weighings by half-carcass without
// reading the weighing rows: halves numbered 2n - 1 and 2n, a class ending at 999.99 or more
// shows a dash, the footer prints hours and minutes. A lot without rows shows the message.
TEST_F(RomaneioDaJanelaTest, LayoutHPreviewBandasNumeradasSemLerAsPesagens) {
    abreNoLote("layout_h");
    ASSERT_TRUE(detalhe->SpeedButton3->isEnabled());
    // Closed on purpose: if the preview read the weighing rows it would have to open this query
    // again, which the check after the preview would show.
    detalhe->Q_Principal.close();
    // Clicks the button and returns the text of the previewed PDF, on which all the checks below
    // work.
    const QString texto = previewEmTexto(detalhe->SpeedButton3, pasta.filePath(QStringLiteral("layout_h.pdf")));
    ASSERT_FALSE(texto.isEmpty());
    EXPECT_FALSE(detalhe->Q_Principal.active());
    // The columns are the two halves with their numbers, the carcass total and the limits of its
    // class. The third carcass, n = 3, gets the halves 5 and 6.
    EXPECT_TRUE(texto.contains(QStringLiteral("0001 140,00 0002 135,50 275,50 270,00 -"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0005 100,25 0006 100,25 200,50 200,00 -"))) << texto.toStdString();
    // Each half is summed on its own: 140 + 150 + 100,25 = 390,25 and 135,50 + 150 + 100,25 =
    // 385,75, together 776,00. The sanitary slaughter of 180 kg is not included.
    EXPECT_TRUE(texto.contains(QStringLiteral("TOTAL 390,25 385,75 776,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Korbinel - Sistemas Corporativos"))) << texto.toStdString();
    // The negative lookahead rejects a colon after the minutes, so a time printed with seconds
    // does not match.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Emissão: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d(?!:)"))))
        << texto.toStdString();

    // The window stays open on the same lot: the second click has to notice that the rows are gone
    // and not preview them again.
    admin(QStringLiteral("DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 978101;"
                         "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 978101"));
    ScriptedDialogs caixas;
    caixas.expect(Dialogs::Kind::Information, QStringLiteral("Não há dados para impressão do relatório!"));
    detalhe->SpeedButton3->click();
}

// Layout M of 10 carcasses of 240 kg: the lot's totals in kilos and arrobas, the head count
// as "0010.0" and, without condemned carcasses, "0" and "0,0" under their total.
TEST_F(RomaneioDaJanelaTest, LayoutMTotaisDoLoteESemCondenados) {
    // Each carcass is 120 + 120 = 240 kg. The sanitary slaughter is removed so that the condemned
    // total is zero, and everything is changed before the window opens on the lot.
    admin(QStringLiteral("DELETE FROM zorve_pec.abate_sanitario WHERE id_lote_abate = 978101;"
                         "DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 978101;"
                         "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 978101;"
                         "INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2,"
                         " peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem)"
                         " SELECT 978200 + i, 978101, 1, 2 * i - 1, 2 * i, 120, 120, 90002, 24, 54, 'B' FROM generate_series(1, 10) i"));
    abreNoLote("LAYOUT_M");
    ASSERT_TRUE(detalhe->SpeedButton3->isEnabled());
    const QString texto = previewEmTexto(detalhe->SpeedButton3, pasta.filePath(QStringLiteral("layout_m.pdf")));
    // 10 x 240 = 2.400 kg, / 15 = 160 arrobas, / 10 heads = 16 arrobas each. The kilos and arrobas
    // use a decimal comma, while the head count is expected with a point.
    for (const char* esperado : {"Quantidade: 0010.0", "Total Kg: 2.400,00", "Total @: 160,000", "Média por cabeça @: 16,000",
                                 "Média Kg: 240,00", "Total Condenados: 0 0,0", "KORBINEL Software"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

}  // namespace

