// The child lists of the parameters detail window: their checks, their lookups, what is
// written at once, what a save writes in its transaction, and the registers shared by
// every company.
#include "ParametrosFixture.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosListasAbate.h"
#include "parameters/U_ParametrosListasFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBGrid.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using K = Dialogs::Kind;

// Drives the child lists through an opened detail window. Lookup rows are seeded once for the
// suite, and SetUp empties the five child tables and resets the flags before each test, so the
// tests can reuse ids such as 1001 and count whole tables.
class ParametrosListasTest : public ParametrosJanelaFixture {
protected:
    // A static SetUpTestSuite hides the inherited one, so the base version has to be called by
    // hand, and first, before the seeds go in.
    static void SetUpTestSuite() {
        ParametrosFixture::SetUpTestSuite();
        // Many rows are here to be left out by a lookup. Categories 8 to 11 each differ from 6 in
        // one column: visibility, return flag 0, inactive, return flag null. Supplier 202 has
        // situation I, employee 213 is in situation A but tied to an inactive entity, and 214 is
        // in situation D with no entity. ON CONFLICT DO NOTHING keeps a row already present under
        // the same key as it is.
        sql(QStringLiteral(R"SQL(
INSERT INTO zorve_pec.especie_gado (id_especie_gado, descricao, sexo, ativo)
VALUES (1, 'BOI', 'M', 1), (2, 'VACA', 'F', 1), (3, 'BÚFALO', 'M', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'MACHOS'), (2, 'FÊMEAS'), (3, 'BÚFALOS')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, visibilidade,
       imprime_nota_devolucao)
VALUES (6, 'TRANSFERÊNCIA', 1, 'F', 1), (7, 'RECRIA', 1, 'F', 1), (8, 'OCULTA', 1, 'O', 1), (9, 'SEM DEVOLUÇÃO', 1, 'F', 0),
       (10, 'INATIVA F', 0, 'F', 1), (11, 'SEM FLAG', 1, 'F', NULL) ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, ativa)
VALUES (201, 1201, 'FORNECEDOR ATIVO', 'J', 1), (202, 1202, 'FORNECEDOR INATIVO', 'J', 1),
       (203, 1203, 'FORNECEDOR ISENTO', 'J', 1), (211, 1211, 'ANA', 'F', 1), (212, 1212, 'BETO', 'F', 1),
       (213, 1213, 'CAIO', 'F', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao)
VALUES (201, 201, 'FORNECEDOR ATIVO', 'A'), (202, 202, 'FORNECEDOR INATIVO', 'I'), (203, 203, 'FORNECEDOR ISENTO', 'A')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, codigo_empresa, username, id_entidade, situacao)
VALUES (211, 'ANA', 1, 'ANA', 211, 'A'), (212, 'BETO', 1, 'BETO', 212, 'A'), (213, 'CAIO', 1, 'CAIO', 213, 'A'),
       (214, 'DITO', 1, 'DITO', NULL, 'D') ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.estado (uf, descricao, nome) VALUES ('MS', 'MATO GROSSO DO SUL', 'MATO GROSSO DO SUL'),
       ('GO', 'GOIÁS', 'GOIÁS') ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.produto (sequencial_produto, codigo_produto, descricao, produto_cupim)
VALUES (1, '1001', 'CUPIM', 1), (2, '2001', 'PICANHA', 0) ON CONFLICT DO NOTHING;
)SQL"));
    }
    void SetUp() override {
        ParametrosJanelaFixture::SetUp();
        // The GTA flag goes back to null rather than 0, which the test of the shared registers
        // needs for its check that an empty flag reads as 0. TFSA and Fundesa are switched on in
        // every stored parameters row.
        sql(QStringLiteral("DELETE FROM zorve_pec.parametros_natureza_operacao; DELETE FROM zorve_pec.parametros_tfsa;"
                           "DELETE FROM zorve_pec.parametros_fundesa; DELETE FROM zorve_pec.parametros_fundeinfra;"
                           "DELETE FROM zorve_pec.parametros_permite_alt_pesagem;"
                           "UPDATE zorve_mat.estado SET imprime_gta_nota = NULL;"
                           "UPDATE zorve_rh.funcionario SET permite_valor_adicional_frete = 0;"
                           "UPDATE zorve_pec.parametros SET tfsa_utiliza = 1, fundesa_calcular = 1;"));
    }

    // Both accessors go through detalhe, so the tests use them only after abre().
    TListasFiscais& fiscais() { return *detalhe->ListasFiscais; }
    TListasAbate& abate() { return *detalhe->ListasAbate; }
    // Reads the stored table instead of the list's dataset, so an expectation built on it is about
    // what reached the database.
    static QString valor(const QString& consulta) { return TestDatabase::instance().adminValue(consulta); }

    // Clicks `botao`, which opens the lookup dialog; chooses the row whose first column is
    // `escolha` (a null one cancels). Gives the first column of every row offered.
    QStringList pesquisa(QPushButton* botao, const QVariant& escolha = {}) {
        QStringList oferecidos;
        // The driver has to exist before the click, since the lookup is modal and click() returns
        // only after it closes. The lambda fills oferecidos by reference during that call.
        ModalDriver motorista([&](QWidget* w) {
            auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
            // A failed ASSERT here leaves only the lambda, not the test that called pesquisa.
            ASSERT_NE(d, nullptr);
            db::Query& q = d->Query();
            // The rows are gathered before locate moves the cursor to the chosen one.
            for (q.first(); !q.eof(); q.next()) oferecidos << q.field(0).asString();
            // A choice that is not among the rows cancels, just as a null one does, so the dialog
            // is closed either way and the caller sees the miss in its own expectations.
            if (escolha.isNull() || !q.locate(q.field(0).fieldName(), {escolha})) d->B_Cancela->click();
            else d->B_OK->click();
        });
        botao->click();
        // Tells a dialog that offered no rows from one that was not opened; both would give an
        // empty list.
        EXPECT_TRUE(motorista.ran());
        // The sort is by text, so expected lists don't depend on the query's order, and "10" would
        // come before "2".
        oferecidos.sort();
        return oferecidos;
    }
    // Appends an operation nature; the post is left to the caller.
    void naturezaNova(int categoria, const QVariant& dentro = 1101, const QVariant& fora = 2101) {
        // Only the category and the two natures are set here. The company and gera_financeiro are
        // left to the list, and a null variant for a nature leaves that field empty.
        db::Query& q = fiscais().Q_Paramentros_Natureza_Operacao;
        q.append();
        q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsInteger(categoria);
        q.fieldByName(QStringLiteral("NATUREZA_DENTRO_ESTADO")).setValue(dentro);
        q.fieldByName(QStringLiteral("NATUREZA_FORA_ESTADO")).setValue(fora);
    }
    // Only Abort counts as a refusal. A DatabaseError passes through and fails the test, so a
    // server error is not mistaken for a check of the list. False means the row was posted.
    static bool recusado(db::Query& q) {
        try {
            q.post();
        } catch (const Abort&) {
            return true;
        }
        return false;
    }
};

// ---- operation natures --------------------------------------------------------------------------

TEST_F(ParametrosListasTest, NaturezaDeCategoriaDoRegistroRecusadaComSuaMensagem) {
    abre(Estado::Altera);
    // Categories 1, 2 and 4 are already used by the parameters row itself, for purchases on term,
    // purchases in cash and returns. Each message names the field that holds the category, and the
    // texts are written out with their line break and trailing blank.
    const std::pair<int, QString> casos[] = {
        {1, QStringLiteral("Categoria já cadastrada Para Faturamento Entrada - A Prazo. \nNa Aba Faturamento -  Natureza da "
                           "Operação / Categoria - Faturamento Entrada - Grupo Categoria - Campo A Prazo. ")},
        {2, QStringLiteral("Categoria já cadastrada Para Faturamento Entrada - A Vista. \nNa Aba Faturamento -  Natureza da "
                           "Operação / Categoria - Faturamento Entrada - Grupo Categoria - A Vista. ")},
        {4, QStringLiteral("Categoria já cadastrada Para Devolução - NF Entrada. \nNa Aba Faturamento -  Natureza da Operação "
                           "/ Categoria - Devolução - Grupo Categoria - NF Entrada. ")},
    };
    for (const auto& [categoria, mensagem] : casos) {
        // Each case has its own script, so a message belongs to one category only.
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, mensagem);
        naturezaNova(categoria);
        EXPECT_TRUE(recusado(fiscais().Q_Paramentros_Natureza_Operacao)) << categoria;
        // A refusal keeps the row in insert with its values, so it has to be cancelled before the
        // next case appends another.
        EXPECT_EQ(fiscais().Q_Paramentros_Natureza_Operacao.state(), db::Dataset::State::Insert);
        fiscais().Q_Paramentros_Natureza_Operacao.cancel();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros_natureza_operacao")), QStringLiteral("0"));
}

TEST_F(ParametrosListasTest, NaturezaIncompletaDuplicadaOuComCfopDesconhecido) {
    abre(Estado::Altera);
    db::Query& q = fiscais().Q_Paramentros_Natureza_Operacao;
    // The null variant leaves the nature inside the state empty, while the one outside keeps its
    // default 2101.
    naturezaNova(6, {});
    EXPECT_TRUE(recusado(q));  // silently: no box is scripted
    q.cancel();

    naturezaNova(6);
    q.post();  // written at once, outside any save
    // Company 1 and gera_financeiro 0 were not set by naturezaNova, so the list supplied them.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', codigo_empresa, sequencial_categoria_entrada, natureza_dentro_estado, "
                                   "natureza_fora_estado, gera_financeiro) FROM zorve_pec.parametros_natureza_operacao")),
              QStringLiteral("1|6|1101|2101|0"));
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Esta Categoria Entrada ja está parametrizada!"));
        // The same category 6 as the row just stored, this time on a new row.
        naturezaNova(6);
        EXPECT_TRUE(recusado(q));
        q.cancel();
    }
    // Category 7 is free, so this row goes in and can then be changed to 6, which leaves two
    // stored rows with category 6.
    naturezaNova(7);
    q.post();
    // changing a row to a category already used is not checked by that rule
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), {7}));
    q.edit();
    q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsInteger(6);
    q.post();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros_natureza_operacao WHERE sequencial_categoria_entrada = 6")),
              QStringLiteral("2"));
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("CFOP Fora do Estado Não Cadastrada! Por Favor Verifique"));
        // 1101 is known and only 9999 is not, so the message has to name the nature outside the
        // state.
        naturezaNova(9, 1101, 9999);
        EXPECT_TRUE(recusado(q));
        EXPECT_EQ(q.fieldByName(QStringLiteral("NATUREZA_FORA_ESTADO")).asInteger(), 9999);  // nothing typed is lost
    }
}

// ---- TFSA, Fundesa, Fundeinfra -------------------------------------------------------------------

// Including a TFSA rate on a new company stores its parameters row first; the new rate is of
// type "A", and a second rate for the species is refused.
TEST_F(ParametrosListasTest, TfsaNaNovaEmpresaGravaOsParametrosAntes) {
    // Company 2 must have no parameters row, or storing the new one would meet an existing row.
    sql(QStringLiteral("DELETE FROM zorve_pec.parametros WHERE codigo_empresa = 2"));
    abre(Estado::Novo, [this] {
        campo("CODIGO_EMPRESA").setAsInteger(2);
        // Adding a rate stores the parameters row, so that row must satisfy the checks made before
        // a post. The place has at least five characters, one slaughter summary is on, TFSA has
        // its index, and the Funrural parts add up: 1.2 + 0.1 + 1 = 2.3, equal to the total and to
        // the individual's rate.
        for (const auto& [coluna, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"EXIBIR_RESUMO_ABATE_DESTINO", 1}, {"LOCAL_RECEBIMENTO_ANIMAIS", QStringLiteral("CURRAL 9")},
                 {"TIPO_IMPOSTO_FUNRURAL", 10}, {"FUNRURAL_PF_CONTRIBUICAO", 1.2}, {"FUNRURAL_PF_GILRAL", 0.1},
                 {"FUNRURAL_PF_SENAR", 1}, {"FUNRURAL_PF_TOTAL", 2.3}, {"FUNRURAL_PESSOA_FISICA", 2.3}, {"TFSA_UTILIZA", 1},
                 {"TFSA_CODIGO_OCORRENCIA", 1}, {"TFSA_CODIGO_INDICE", 1}})
            campo(coluna).setValue(v);
    });
    detalhe->controle<QPushButton>("bAdicionaTFSA")->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros WHERE codigo_empresa = 2")), QStringLiteral("1"));
    // The stored row is back in edit and no longer in insert, so the user goes on in the same
    // window and a later save updates it.
    EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Edit);
    db::Query& q = fiscais().Q_TFSA;
    ASSERT_EQ(q.state(), db::Dataset::State::Insert);
    // Type and company are filled in as the row is appended, before anything is typed.
    EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("A"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 2);

    auto* grade = detalhe->controle<DBGrid>("grdTFSA");
    // Set up before the signal, because the grid's button opens a modal lookup.
    ModalDriver motorista([](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_TRUE(d->Query().locate(QStringLiteral("Código"), {1}));
        d->B_OK->click();
    });
    // Emitting the grid's signal stands for a click on the button in the species cell of the
    // current row.
    emit grade->buttonClicked(q.currentRow(), *grade->columnByField(QStringLiteral("ID_ESPECIE_GADO")));
    EXPECT_TRUE(motorista.ran());
    // Choosing the species fills its description as well as its code.
    EXPECT_EQ(q.fieldByName(QStringLiteral("Descrição Espécie")).asString(), QStringLiteral("BOI"));
    q.fieldByName(QStringLiteral("ALIQUOTA")).setAsDecimal(Decimal::parse("2.5"));
    q.post();
    // The rate 2.5 comes back with six decimals, as 2.500000.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', id_especie_gado, aliquota, tipo) FROM zorve_pec.parametros_tfsa "
                                   "WHERE codigo_empresa = 2")),
              QStringLiteral("1|2.500000|A"));

    ScriptedDialogs caixas;
    caixas.expect(K::Warning, QStringLiteral("Somente é permitido um parametro para cada Espécie de Gado!"));
    detalhe->controle<QPushButton>("bAdicionaTFSA")->click();
    // The species is set on the field directly, without the lookup, so the refusal comes from the
    // post and not from what the lookup offers.
    q.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).setAsInteger(1);
    EXPECT_TRUE(recusado(q));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros_tfsa")), QStringLiteral("1"));
}

TEST_F(ParametrosListasTest, FundesaSoOfereceGrupoSemLinhaEArredondaOValorPorCabeca) {
    // The index value has five decimals so that rounding shows: 2 x 1.00005 is exactly 2.0001,
    // while 1 x 1.00005 = 1.00005 has to go up to 1.0001. The second row gives group 3 to company
    // 2.
    sql(QStringLiteral("UPDATE zorve_fin.valor_indice SET valor = 1.00005 WHERE codigo_indice = 1;"
                       "INSERT INTO zorve_pec.parametros_fundesa (id_parametros_fundesa, codigo_empresa, id_grupo_especie, "
                       "valor_indice) VALUES (1001, 1, 1, 2), (1002, 2, 3, 2)"));
    abre(Estado::Altera);
    db::Query& q = fiscais().Q_Fundesa;
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_CABECA")).asDecimal().toString(), QStringLiteral("2.0001"));
    // Group 1 already has a row for company 1, so it is not offered. Picking group 2 also appends
    // the new row, with no other click.
    const QStringList oferecidos = pesquisa(fiscais().bfundesaGrupoEspecie, 2);
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));  // another company's group stays offered
    ASSERT_EQ(q.state(), db::Dataset::State::Insert);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_GRUPO_ESPECIE")).asString(), QStringLiteral("FÊMEAS"));
    q.fieldByName(QStringLiteral("VALOR_INDICE")).setAsInteger(1);
    q.post();
    // Right after the post the value comes from the list's own calculation, with no reload in
    // between.
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_CABECA")).asDecimal().toString(), QStringLiteral("1.0001"));
    // Reopening replaces the rows in memory by those of the query, so the next value is the one
    // the query computes. Both must round alike, or the figure would change on reopening.
    fiscais().Abre();
    ASSERT_TRUE(q.locate(QStringLiteral("ID_GRUPO_ESPECIE"), {2}));
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR_CABECA")).asDecimal().toString(), QStringLiteral("1.0001"));  // the query agrees
}

TEST_F(ParametrosListasTest, IsencoesFundeinfraOferecemSoOsCandidatos) {
    // One table holds both kinds of exemption: a row carries either a category or a supplier, and
    // the other column is null.
    sql(QStringLiteral("INSERT INTO zorve_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, "
                       "categoria_entrada_isenta, codigo_fornecedor_isento) VALUES (1001, 1, 7, NULL), (1002, 1, NULL, 203)"));
    abre(Estado::Altera);
    // Of the seeded categories 7 is exempt already, 8 has visibility O, 9 and 11 lack the return
    // flag and 10 is inactive, which leaves 6. A null flag therefore counts as not set.
    EXPECT_EQ(pesquisa(fiscais().btnInsertCategoriaEntrada, 6), (QStringList{QStringLiteral("6")}));
    EXPECT_EQ(pesquisa(fiscais().btnInsertFornecedor, 201), (QStringList{QStringLiteral("201")}));
    // concat_ws skips nulls, so each row gives a single number without a colon. Nulls sort last,
    // which puts the category rows 6 and 7 before the supplier rows.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(concat_ws(':', categoria_entrada_isenta, codigo_fornecedor_isento), ',' "
                                   "ORDER BY categoria_entrada_isenta, codigo_fornecedor_isento) "
                                   "FROM zorve_pec.parametros_fundeinfra WHERE codigo_empresa = 1")),
              QStringLiteral("6,7,201,203"));
    // The table now has four rows for the company, but the category list shows only the two with a
    // category.
    EXPECT_EQ(fiscais().Q_Fundeinfra_Categoria.recordCount(), 2);
    EXPECT_TRUE(fiscais().btnDeleteCategoriaEntrada->isEnabled());
}

// Exemptions ask before a delete; natures, TFSA rates and Fundesa rows do not.
TEST_F(ParametrosListasTest, QuaisExclusoesPerguntam) {
    // One row for each list, all of company 1. Three of the inserts name no columns, so their
    // values follow the column order of the tables.
    sql(QStringLiteral(
        "INSERT INTO zorve_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, categoria_entrada_isenta) "
        "VALUES (1001, 1, 7);"
        "INSERT INTO zorve_pec.parametros_natureza_operacao VALUES (1001, 1, 6, 1101, 2101, 1);"
        "INSERT INTO zorve_pec.parametros_tfsa VALUES (1001, 1, 1, 2.5, 'A');"
        "INSERT INTO zorve_pec.parametros_fundesa VALUES (1001, 1, 1, 2);"));
    // on a new row nothing is locked: the natures' buttons are open
    abre(Estado::Novo, [this] {
        // The new parameters row takes company 1 because the seeded child rows belong to it.
        campo("CODIGO_EMPRESA").setAsInteger(1);
        campo("TFSA_UTILIZA").setAsInteger(1);
        campo("FUNDESA_CALCULAR").setAsInteger(1);
    });
    {
        ScriptedDialogs caixas;
        // No keeps the row and Yes removes it, so both answers are tried on the same row.
        caixas.expect(K::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::No);
        fiscais().btnDeleteCategoriaEntrada->click();
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros_fundeinfra")), QStringLiteral("1"));
        caixas.expect(K::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::Yes);
        fiscais().btnDeleteCategoriaEntrada->click();
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros_fundeinfra")), QStringLiteral("0"));
        // That was the only exempt category, and an empty list switches its delete button off.
        EXPECT_FALSE(fiscais().btnDeleteCategoriaEntrada->isEnabled());
    }
    // No box is scripted for these three clicks. The single sum after them is 0 only if all three
    // tables are empty.
    for (QPushButton* excluir : {fiscais().SpeedButton19, fiscais().b_Exclui, fiscais().SpeedButton25}) excluir->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT (SELECT count(*) FROM zorve_pec.parametros_natureza_operacao) + "
                                   "(SELECT count(*) FROM zorve_pec.parametros_tfsa) + (SELECT count(*) FROM zorve_pec.parametros_fundesa)")),
              QStringLiteral("0"));
}

// ---- written at once, or with the save -----------------------------------------------------------

// A save refused by a check writes none of the rows it posted; corrected, it writes them all.
TEST_F(ParametrosListasTest, GravacaoRecusadaNaoGravaAsListasECorrigidaGravaTudo) {
    abre(Estado::Altera);
    // The nature is left in insert and the state below in edit, so it is the save that has to post
    // both rows.
    naturezaNova(6);
    db::Query& estados = abate().Q_Imprime_GTA;
    ASSERT_TRUE(estados.locate(QStringLiteral("UF"), {QStringLiteral("GO")}));
    estados.edit();
    estados.fieldByName(QStringLiteral("IMPRIME_GTA_NOTA")).setAsInteger(1);
    // TFSA is in use since SetUp, so an empty index makes the check of the parameters row refuse
    // the save.
    campo("TFSA_CODIGO_INDICE").setValue(QVariant());
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA"));
        detalhe->B_Grava->click();
    }
    EXPECT_TRUE(detalhe->isVisible());
    // Neither row may reach the database, although the save had already posted both in their
    // lists.
    EXPECT_EQ(valor(QStringLiteral("SELECT (SELECT count(*) FROM zorve_pec.parametros_natureza_operacao) + "
                                   "(SELECT count(*) FROM zorve_mat.estado WHERE imprime_gta_nota = 1)")),
              QStringLiteral("0"));
    // Posted but not written: the rows wait in their lists, which is what lets the next save write
    // them without typing them again.
    EXPECT_TRUE(fiscais().Q_Paramentros_Natureza_Operacao.updatesPending());
    EXPECT_TRUE(estados.updatesPending());

    campo("TFSA_CODIGO_INDICE").setAsInteger(1);
    detalhe->B_Grava->click();
    // string_agg would show a row twice if the second save had written it twice. The expected text
    // holds the nature's category, the state and the corrected index.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', (SELECT string_agg(CAST(sequencial_categoria_entrada AS varchar), ',') "
                                   "FROM zorve_pec.parametros_natureza_operacao), (SELECT string_agg(uf, ',') FROM zorve_mat.estado "
                                   "WHERE imprime_gta_nota = 1), (SELECT tfsa_codigo_indice FROM zorve_pec.parametros "
                                   "WHERE codigo_empresa = 1))")),
              QStringLiteral("6|GO|1"));
}

// A row the database refuses when written at once stays pending in its list.
TEST_F(ParametrosListasTest, RecusaDoBancoDeixaALinhaPendente) {
    abre(Estado::Altera);
    // The row is given a group and a value, so that the refusal comes from the server as a
    // DatabaseError and not from a check of the list as an Abort.
    db::Query& q = fiscais().Q_Fundesa;
    q.append();
    q.fieldByName(QStringLiteral("ID_GRUPO_ESPECIE")).setAsInteger(99);  // no such group
    q.fieldByName(QStringLiteral("VALOR_INDICE")).setAsInteger(1);
    EXPECT_THROW(q.post(), db::DatabaseError);
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros_fundesa")), QStringLiteral("0"));
}

// A TFSA type chosen from the list is written at once; the tare group and the cupim species
// take no typing, only their lookup button.
TEST_F(ParametrosListasTest, TipoEscolhidoGravaNaHoraECodigosSoPeloBotao) {
    // The first row gives the type cell an A to change, and the second gives the tare grid a row
    // to type on.
    sql(QStringLiteral("INSERT INTO zorve_pec.parametros_tfsa VALUES (1001, 1, 1, 2.5, 'A');"
                       "INSERT INTO zorve_pec.tara_grupo_especie VALUES (1001, 1, 10, 1);"));
    abre(Estado::Altera);
    auto* tfsa = detalhe->controle<DBGrid>("grdTFSA");
    const QModelIndex tipo = tfsa->datasetModel()->index(0, tfsa->columnByField(QStringLiteral("TIPO"))->index());
    // The cell gets the focus and becomes current before edit() opens its editor. The combo box is
    // looked up only after that, as the open editor of the cell.
    tfsa->setFocus();
    tfsa->setCurrentIndex(tipo);
    tfsa->edit(tipo);
    // This name hides the fixture's lista until the end of the test.
    auto* lista = tfsa->findChild<QComboBox*>();
    ASSERT_NE(lista, nullptr);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is emitted by hand. Index 1 is type V.
    lista->setCurrentIndex(1);
    emit lista->activated(1);
    EXPECT_EQ(fiscais().Q_TFSA.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("V"));

    // Inside this loop campo is the column name and hides the fixture's method.
    for (const auto& [nome, campo] : {std::pair{"grdTaraGrupoEspecie", "GRUPO_DESCRICAO"},
                                      std::pair{"grdProdutosCupim", "ID_ESPECIE_GADO_CUPIM"}}) {
        auto* grade = detalhe->controle<DBGrid>(nome);
        grade->setFocus();
        grade->setCurrentIndex(grade->datasetModel()->index(0, grade->columnByField(QLatin1String(campo))->index()));
        // An accepted key would put the dataset in edit. Staying in browse shows that the
        // keystroke changed nothing.
        QTest::keyClicks(grade, QStringLiteral("7"));
        EXPECT_EQ(grade->dataset()->state(), db::Dataset::State::Browse) << nome;
    }
}

// Changing a company's row locks the production lines and the GTA states (only their group
// stays on); the slaughter lists stay open.
TEST_F(ParametrosListasTest, TravaDaAlteracaoNasListas) {
    abre(Estado::Altera);
    // isEnabled() also takes the parents into account, so the open group around the closed GTA
    // grid shows that the grid was locked by itself. The Fundesa lookup stays open while
    // SpeedButton17 is locked.
    for (const auto& [nome, aberto] : {std::pair{"grdLinhasProducao", false}, std::pair{"grdEstadosGTA", false},
                                       std::pair{"grpDadosGTA", true}, std::pair{"grdTaraGrupoEspecie", true},
                                       std::pair{"grdProdutosCupim", true}, std::pair{"SpeedButton17", false},
                                       std::pair{"bfundesaGrupoEspecie", true}})
        EXPECT_EQ(detalhe->controle(nome)->isEnabled(), aberto) << nome;
}

// ---- registers shared by every company ----------------------------------------------------------

TEST_F(ParametrosListasTest, EstadosEProdutosCupimValemParaTodas) {
    abre(Estado::Altera);
    db::Query& estados = abate().Q_Imprime_GTA;
    ASSERT_TRUE(estados.locate(QStringLiteral("UF"), {QStringLiteral("MS")}));
    EXPECT_EQ(estados.fieldByName(QStringLiteral("IMPRIME_GTA_NOTA")).asInteger(), 0);  // empty reads as 0
    // Edited and posted with no save going on, so the row is written at once to a table that has
    // no company column in play.
    estados.edit();
    estados.fieldByName(QStringLiteral("IMPRIME_GTA_NOTA")).setAsInteger(1);
    estados.post();
    EXPECT_EQ(valor(QStringLiteral("SELECT imprime_gta_nota FROM zorve_mat.estado WHERE uf = 'MS'")), QStringLiteral("1"));

    // Product 1001 is flagged as cupim already, so only 2001 is offered, and choosing it makes two
    // rows.
    EXPECT_EQ(pesquisa(abate().btnIncluirProduto, QStringLiteral("2001")), (QStringList{QStringLiteral("2001")}));
    EXPECT_EQ(abate().Q_Produto.recordCount(), 2);
    // The delete acts on the current row, so the cursor has to be on 2001 and not on the seeded
    // 1001.
    ASSERT_TRUE(abate().Q_Produto.locate(QStringLiteral("CODIGO_PRODUTO"), {QStringLiteral("2001")}));
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::Yes);
        abate().btnExcluiProduto->click();
    }
    // Taking a product off the list sets its flag to 0, and the product itself stays registered.
    // It also puts the seed back as it was, which SetUp doesn't do for products.
    EXPECT_EQ(valor(QStringLiteral("SELECT produto_cupim FROM zorve_ven.produto WHERE codigo_produto = '2001'")), QStringLiteral("0"));
    EXPECT_EQ(abate().Q_Produto.recordCount(), 1);
}

TEST_F(ParametrosListasTest, UsuarioDePesagemDeUmaEmpresaNaoEOferecidoAOutra) {
    // The user is taken by company 2, while the window is opened on company 1.
    sql(QStringLiteral("INSERT INTO zorve_pec.parametros_permite_alt_pesagem VALUES (1001, 2, 'ANA')"));
    abre(Estado::Altera);
    const QStringList oferecidos = pesquisa(abate().B_AdicionaUsuario, QStringLiteral("BETO"));
    // The entity of CAIO is inactive and he is still offered, so this lookup goes by the
    // employee's situation alone. The freight permission treats him differently.
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("CAIO")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("ANA")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("DITO")));  // not in situation "A"
    // Each entry is the company code followed by the user, so the new row went to company 1 and
    // that of company 2 is untouched.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(concat(codigo_empresa, usuario), ',' ORDER BY codigo_empresa) "
                                   "FROM zorve_pec.parametros_permite_alt_pesagem")),
              QStringLiteral("1BETO,2ANA"));
}

TEST_F(ParametrosListasTest, PermissaoDeFrete) {
    // DITO is in situation D but holds the permission, so he has to be listed all the same.
    sql(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_valor_adicional_frete = 1 WHERE username IN ('ANA', 'DITO')"));
    abre(Estado::Altera);
    auto* check = abate().ckbUtilizaPermissaoInformarValorAdicionalFrete;
    // The box starts ticked here because some employee already has the permission.
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(abate().qryUsuarioFrete.recordCount(), 2);
    {
        ScriptedDialogs caixas;
        // CAIO can be picked in the lookup, and the refusal comes after the choice, because of his
        // inactive entity.
        caixas.expect(K::Error, QStringLiteral("Atenção! Esse Usuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        pesquisa(abate().BtnIncluirUsuarioValorAdicionalFrete, QStringLiteral("CAIO"));
    }
    pesquisa(abate().BtnIncluirUsuarioValorAdicionalFrete, QStringLiteral("BETO"));
    // CAIO is absent, so the error stopped the grant, while BETO was added to the two who had it.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(username, ',' ORDER BY username) FROM zorve_rh.funcionario "
                                   "WHERE permite_valor_adicional_frete = 1")),
              QStringLiteral("ANA,BETO,DITO"));

    // click() sends the clicked signal as a user's click does, which setChecked() would not.
    check->click();  // unticked: every employee loses it
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_rh.funcionario WHERE permite_valor_adicional_frete = 1")),
              QStringLiteral("0"));
    // With the permission out of use, the list of users is closed rather than just emptied, and no
    // one can be added to it.
    EXPECT_FALSE(abate().qryUsuarioFrete.active());
    EXPECT_FALSE(abate().BtnIncluirUsuarioValorAdicionalFrete->isEnabled());
}

}  // namespace
