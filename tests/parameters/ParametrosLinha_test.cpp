// The parameters row as the list window reads and stores it: the descriptions of its
// codes, what a new row receives and what the statements write.
#include "ParametrosFixture.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoSql.h"
#include "platform/core/Decimal.h"

namespace {

using ParametrosLinhaTest = ParametrosFixture;

// The query's columns that describe a code of the row.
const char* const kDescricoes[] = {
    "DESCRICAO_OBJETO_CUSTO", "DESC_OBJETO_CUSTO_ADIANT", "DESCRICAO_ESPECIE_TITULO", "CODIGO_ESPECIE",
    "DESCRICAO_ESPECIE_TRANSF", "CODIGO_ESPECIE_TRANSF", "DESC_NATUREZA_DENTRO_ESTADO", "DESC_NATUREZA_FORA_ESTADO",
    "DESC_NAT_DEV_DENTRO_ESTADO", "DESC_NAT_DEV_FORA_ESTADO", "TRANSF_FORA_ESTADO", "DESCRICAO_CATEGORIA_PRAZO",
    "DESCRICAO_CATEGORIA_VISTA", "DESCRICAO_CATEGORIA_COMPL", "DESCR_CATEGORIA_DEV_ENTRADA", "DESCR_CATEGORIA_DEV_SAIDA",
    "DESCRICAO_EMPENHO_FUNRURAL", "DESCRICAO_EMPENHO_ADIANTAMENTO", "DESCRICAO_EMPENHO_TRANSF",
    "DESCRICAO_EMPENHO_ADIANT_ICMS", "RAZAO_SOCIAL_EMPRESA_COBRANCA", "ETIQUETA", "DESCRICAO_LAYOUT_ABATE",
    "DESCRICAO_LAYOUT_ID", "DESCRICAO_LAYOUT_COURO", "DESCRICAO_ALMOXARIFADO", "DESCRICAO_TIPO_MOVIMENTACAO",
    "DESCRICAO_TIPO_MOV_SAIDA", "DESCRICAO_TIPO_MOV_ENTRADA", "DESC_MOV_DEV_SAIDA", "DESC_MOV_CL_ENT", "DESC_MOV_CL_SAI",
    "CODIGO_GRUPO_ICMS", "DESCRICAO_GRUPO_ICMS", "DESCRICAO_MOTIVO_DESCLASSIFICA", "DESCRICAO_HISTORICO",
    "CODIGO_HISTORICO", "DESCRICAO_OCORRENCIA_PAGAR", "DESCRICAO_OCORRENCIA_ACERTO", "DESCRICAO_IMPOSTO_FUNRURAL",
    "DESC_IMPOSTO_CONTRIBUICAO_PREV", "DESC_TIPO_IMPOSTO_GILRAT", "DESC_TIPO_IMPOSTO_SENAR", "DESCRICAO_IMPOSTO_FUNDEPEC",
    "DESCRICAO_IMPOSTO_FUNDEINFRA", "DESCRICAO_UNIDADE_MEDIDA", "NOME_PECUARISTA", "DESCRICAO_PROPRIEDADE",
    "Descrição Ocorrência", "Descrição Índice", "DESCRICAO_DESTINO_MORTOS", "DESCRICAO_QUALIDADE_MORTOS",
    "DESCRICAO_DESTINO_SEQUEST", "DESCRICAO_QUALIDADE_SEQUEST", "DESC_API_CLASS_AUTO_CARCACA",
    "DESCR_QUAL_PADRAO_CARCACA", "FUNDESA_DESCRICAO_INDICE", "FUNDESA_DESCRICAO_TP_IMPOSTO", "FUNDESA_COTACAO_INDICE",
};

// Runs one list of columns against two extremes: company 1, whose codes all point to seeded rows,
// and company 2, whose row has no code except a print form that matches nothing. A description
// missing from the first or filled in the second shows a wrong join.
TEST_F(ParametrosLinhaTest, DescricoesPreenchidasComCadaCodigoEVaziasSemNenhum) {
    // Added on top of the fixture's row; the DELETE in the next test's SetUp removes it.
    TestDatabase::instance().adminExec(QStringLiteral(
        "INSERT INTO zorve_pec.parametros (codigo_empresa, forma_impressao_etiqueta) VALUES (2, 'XX')"));
    TF_ParametrosCompraGado lista;
    lista.MainTable.open();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {1}));
    // EXPECT goes on after a failure, and the column name in the message tells which ones failed.
    for (const char* coluna : kDescricoes)
        EXPECT_FALSE(lista.MainTable.fieldByName(QString::fromUtf8(coluna)).isNull()) << coluna;
    // The row stores 'UN', which the query turns into the text shown to the user.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("DESCRICAO_FORMA_IMPRESSAO_ETQ")).asString(), QStringLiteral("Única"));
    // Description and today's quotation in one text: 'REAL' and 1.5 from the seeded index.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("FUNDESA_DESCRICAO_INDICE")).asString(), QStringLiteral("REAL - 1.5"));
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("FUNDESA_DESCRICAO_INDICE_GRID")).asString(), QStringLiteral("Valor R$"));
    // The parts 1.2, 0.1 and 1.0 of the seeded row add up to this 2.3.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("FUNRURAL_PF_TOTAL")).asDecimal(), Decimal::parse("2.3"));

    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {2}));
    for (const char* coluna : kDescricoes)
        EXPECT_TRUE(lista.MainTable.fieldByName(QString::fromUtf8(coluna)).isNull()) << coluna;
    // 'XX' is no known print form, so it gives null and not some default text.
    EXPECT_TRUE(lista.MainTable.fieldByName(QStringLiteral("DESCRICAO_FORMA_IMPRESSAO_ETQ")).isNull());
    // Without an index the title falls back to a general word, where company 1 had the symbol.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("FUNDESA_DESCRICAO_INDICE_GRID")).asString(), QStringLiteral("Valor Índice"));
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("FUNRURAL_PJ_TOTAL")).asDecimal(), Decimal());
}

// A new row stored through the insert reads back with its defaults and the NVL forms; the
// update moves it to another company and keeps what only the insert writes.
TEST_F(ParametrosLinhaTest, NovaLinhaGravadaEMovidaDeEmpresa) {
    // Frees company 1 for the new row and leaves the table empty, so the last query of the test
    // sees nothing but what the test stored.
    TestDatabase::instance().adminExec(QStringLiteral("DELETE FROM zorve_pec.parametros"));
    TF_ParametrosCompraGado lista;
    lista.MainTable.open();
    lista.MainTable.insert();
    db::Query& P = lista.MainTable;
    // These values are there right after insert(), before the test assigns anything.
    EXPECT_EQ(P.fieldByName(QStringLiteral("FUNRURAL_PESSOA_FISICA")).asDecimal(), Decimal::parse("2.3"));
    EXPECT_EQ(P.fieldByName(QStringLiteral("DESCRICAO_FORMA_IMPRESSAO_ETQ")).asString(), QStringLiteral("Única"));
    EXPECT_EQ(P.fieldByName(QStringLiteral("IDENTIFICACAO_EMPRESA_ESCALA")).asString(), QStringLiteral("0"));
    // Still null in the dataset, yet stored as 0.0000 further down: the zero comes from the insert
    // statement, not from a default in the row.
    EXPECT_TRUE(P.fieldByName(QStringLiteral("FUNRURAL_PF_SENAR")).isNull());
    int comValor = 0;
    for (int i = 0; i < P.fieldCount(); ++i) comValor += P.field(i).isNull() ? 0 : 1;
    // Counts the fields that a new row starts with. Adding or dropping a default changes the
    // number, even for a field that no other line here looks at.
    EXPECT_EQ(comValor, 127);

    // Straight to the server: the checks are another test's business.
    P.beforePost = nullptr;
    // The test assigns only these three fields; the other stored values come from the new row or
    // the statement.
    P.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
    P.fieldByName(QStringLiteral("UTILIZA_PISTOLA_CLASSIFICADORA")).setAsInteger(1);
    P.fieldByName(QStringLiteral("OBSERVACAO_FUNRURAL_FOLHA")).setAsString(QStringLiteral("texto da folha"));
    P.post();
    // concat_ws leaves out nulls, so a column stored as null would shorten the text and fail the
    // comparison. The 30 and the U were not assigned by the test.
    EXPECT_EQ(adminValue(QStringLiteral(
                  "SELECT concat_ws('|', dias_limite_abate, funrural_pf_senar, funrural_pj_gilral, tipo_sequencia_abate, "
                  "utiliza_pistola_classificadora, observacao_funrural_folha, funrural_pessoa_fisica) "
                  "FROM zorve_pec.parametros WHERE codigo_empresa = 1")),
              QStringLiteral("30|0.0000|0.0000|U|1|texto da folha|2.3000"));

    P.edit();
    // The company is what identifies the row, so the update has to find it by the old value 1
    // while writing 2.
    P.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(2);
    // The X is assigned to show that it is not written: the update leaves this column out and the
    // stored U stays. The pistol flag below is the contrast, going from 1 to 0.
    P.fieldByName(QStringLiteral("TIPO_SEQUENCIA_ABATE")).setAsString(QStringLiteral("X"));
    P.fieldByName(QStringLiteral("UTILIZA_PISTOLA_CLASSIFICADORA")).setAsInteger(0);
    P.post();
    // Has no WHERE, so a row left behind for company 1 would appear as a second part after a ';'.
    // A single part proves that the row was moved and not copied.
    EXPECT_EQ(adminValue(QStringLiteral("SELECT string_agg(concat_ws('|', codigo_empresa, tipo_sequencia_abate, "
                                        "utiliza_pistola_classificadora), ';') FROM zorve_pec.parametros")),
              QStringLiteral("2|U|0"));
}

}  // namespace
