/*
 * Seeds the registers once per test suite, then rewrites the parameters table before each test, so
 * a test may change or delete the row freely. The window fixture builds on this: its SetUp opens
 * the list over that row, and a test calls abre to put the list's dataset into edit or insert and
 * show the record window on it. Both windows share the one MainTable owned by the list, so the
 * record window has to be destroyed before the list is.
 */
#pragma once
// The purchase parameters on the test's own database: a few rows of each register the
// row points to, company 1 with a complete row that passes every check before saving,
// company 2 without a row.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "support/DataModuleFixture.h"
#include "support/TestDatabase.h"

#include <QApplication>

#include <functional>
#include <memory>

// Runs again for each suite built on the fixture, so the inserts carry ON CONFLICT DO NOTHING and
// a row already there keeps its contents. The ids are fixed because criaLinhaValida names them:
// owner 101 with farm 301, for example, or tax types 10 to 16. Rows that are inactive or not for
// entry, such as category 5, layout 5 and tax type 20, are not used by the valid row and are there
// for tests to pick.
inline void criaCadastrosDosParametros() {
    // The UPDATE of indice sets cifra even when index 1 already existed and its INSERT was
    // skipped. The quotation of 1.5 is dated with the server's current day, so a run on a later
    // day adds its own row.
    TestDatabase::instance().adminExec(QStringLiteral(R"SQL(
INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, cnpj)
VALUES (1, 'FRIGORÍFICO TESTE', '1'), (2, 'FRIGORÍFICO FILIAL', '2') ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, tipo_pessoa, ativa)
VALUES (101, 1101, 'PECUARISTA TESTE', 'F', 1) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao)
VALUES (301, 101, 'FAZENDA TESTE') ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (1, 'ALMOXARIFADO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome) VALUES (7, 'CLASSIFICADOR') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (24, 'NORMAL') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (54, 'NORMAL') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.indice (codigo_indice, descricao, simbolo) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING;
UPDATE zorve_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1;
INSERT INTO zorve_fin.valor_indice (codigo_indice, data, valor) VALUES (1, TRUNC(zorve.sysdate()), 1.5)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.empenho (codigo_empenho, descricao) VALUES (1, 'FUNRURAL'), (2, 'COMPRA'), (3, 'TRANSFERÊNCIA'),
       (4, 'ADIANTAMENTO ICMS') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa)
VALUES (1, 1, 1), (2, 2, 1), (3, 3, 1), (4, 4, 1) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (901, 'TRF', 'TRANSFERÊNCIA'), (902, 'NCT', 'NÃO CONTABILIZAR') ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (10, 'FATURAMENTO'), (11, 'ADIANTAMENTO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.natureza_operacao (codigo_natureza_operacao, nome)
VALUES (1101, 'NO ESTADO'), (2101, 'FORA DO ESTADO'), (5201, 'DEVOLUÇÃO NO ESTADO'), (6201, 'DEVOLUÇÃO FORA'),
       (6151, 'TRANSFERÊNCIA FORA') ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, nota_complemento)
VALUES (1, 'A PRAZO', 1, 0), (2, 'À VISTA', 1, 0), (3, 'COMPLEMENTO', 1, 1), (4, 'DEVOLUÇÃO', 1, 0), (5, 'INATIVA', 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (1, 'DEVOLUÇÃO DE COMPRA', 1), (3, 'ANTIGA', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.layout_exp (id_layout_exp, descricao, ativo)
VALUES (1, 'CARCAÇA', 1), (2, 'CLASSIFICAÇÃO', 1), (3, 'CRACHÁ', 1), (4, 'COURO', 1), (5, 'INATIVO', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao)
VALUES (1, 'ENTRADA ABATE'), (2, 'DEVOLUÇÃO'), (3, 'SAÍDA'), (4, 'ENTRADA'), (5, 'RECLASS ENTRADA'), (6, 'RECLASS SAÍDA')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao)
VALUES (1, 100, 'GADO'), (2, 200, 'COUROS') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.motivo_desclassificacao (sigla, descricao) VALUES ('SB', 'SEM BRINCO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.historico (id_historico, codigo_historico, descricao) VALUES (1, 101, 'ADIANTAMENTO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (1, 'PAGAMENTO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, deduzir_acerto)
VALUES (1, 'TFSA', 'D', 1), (2, 'DEVOLUÇÃO', 'D', 1), (3, 'BONIFICAÇÃO', 'C', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada)
VALUES (1, 'ICMS', 1), (10, 'FUNRURAL', 1), (11, 'PREVIDÊNCIA', 1), (12, 'GILRAT', 1), (13, 'SENAR', 1),
       (14, 'FUNDEPEC', 1), (15, 'FUNDEINFRA', 1), (16, 'FUNDESA', 1), (20, 'SAÍDA', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.unidade_medida (codigo_unidade_medida, descricao, visivel_faturamento_entrada)
VALUES ('CB', 'CABEÇA', 1), ('UN', 'UNIDADE', 0) ON CONFLICT DO NOTHING;
)SQL"));
}

// Company 1's row: every reference set, every check passed.
inline void criaLinhaValida() {
    // Deletes the rows of all companies, not just company 1, which is what leaves company 2
    // without one. The two configuration columns go back to NULL in case a test set them. Values
    // match columns by position, so a new column needs its value at the same place. The rates
    // agree with their parts: 1.2 + 0.1 + 1.0 = 2.30 for a natural person and 1.7 + 0.1 + 0.25 =
    // 2.05 for a company.
    TestDatabase::instance().adminExec(QStringLiteral(R"SQL(
DELETE FROM zorve_pec.parametros;
UPDATE zorve.config_zorve SET plano_contas_unificado = NULL, lotes_abate_manual_reservados = NULL;
INSERT INTO zorve_pec.parametros (codigo_empresa, forma_impressao_etiqueta, local_recebimento_animais,
       exibir_resumo_abate_destino, exibir_resumo_abate_peso, rendimento_padrao_carcaca, utiliza_class_auto_carcaca,
       especie_transferencia, especie_nao_contabilizar, objeto_custo_faturamento, objeto_custo_adiantamento,
       natureza_dentro_estado, natureza_fora_estado, natureza_dev_dentro_estado, natureza_dev_fora_estado,
       natureza_transf_fora_uf, categoria_a_prazo, categoria_a_vista, categoria_complemento,
       categoria_devolucao_entrada, categoria_devolucao_saida, empenho_funrural, empenho_adiantamento,
       empenho_transferencia, empenho_adiantamento_icms, empresa_cobranca, layout_etiqueta_classificacao,
       id_layout_etq_abate, id_layout_etq_identifica_abate, id_layout_etiqueta_couro, codigo_almoxarifado_padrao,
       codigo_tipo_movimentacao, tipo_mov_devolucao, tipo_movimentacao_saida, tipo_movimentacao_entrada,
       tipo_movimentacao_class_ent, tipo_movimentacao_class_sai, sequencial_grupo_icms,
       motivo_desclassifica_canaleta, id_historico, id_ocorrencia_pagar, codigo_ocorrencia_dev_pfisica,
       tipo_imposto_funrural, tipo_imposto_contribuicao_prev, tipo_imposto_gilrat, tipo_imposto_senar,
       tipo_imposto_fundepec, tipo_imposto_fundeinfra, unidade_medida_nota_entrada, pecuarista_ordem_recebimento,
       propriedade_ordem_recebimento, tfsa_codigo_ocorrencia, tfsa_codigo_indice, tipificacao_mortos,
       qualidade_mortos, tipificacao_sequestro, qualidade_sequestro, id_api_class_auto_carcaca,
       id_qualidade_carcaca_ia, fundesa_codigo_tipo_imposto, fundesa_codigo_indice,
       funrural_pessoa_fisica, funrural_pf_contribuicao, funrural_pf_gilral, funrural_pf_senar,
       funrural_pessoa_juridica, funrural_pj_contribuicao, funrural_pj_gilral, funrural_pj_senar,
       observacao_funrural_folha, observacao_funrural_receita)
VALUES (1, 'UN', 'CURRAL 1', 1, 1, 0, 2,
        901, 902, 10, 11, 1101, 2101, 5201, 6201, 6151, 1, 2, 3, 4, 1, 1, 2, 3, 4, 1, 2, 1, 3, 4, 1,
        1, 2, 3, 4, 5, 6, 1, 'SB', 1, 1, 2, 10, 11, 12, 13, 14, 15, 'CB', 101, 301, 1, 1, 54, 24, 54, 24, 7,
        24, 16, 1,
        2.30, 1.2, 0.1, 1.0, 2.05, 1.7, 0.1, 0.25,
        'FOLHA', 'RECEITA');
)SQL"));
}

// Base for tests that need only the database and the data module; those that drive the record
// window derive from ParametrosJanelaFixture.
class ParametrosFixture : public DataModuleFixture {
protected:
    // The registers are only read by the parameters row, so once per suite is enough; the row
    // itself is renewed in SetUp.
    static void SetUpTestSuite() { criaCadastrosDosParametros(); }
    void SetUp() override {
        DataModuleFixture::SetUp();
        criaLinhaValida();
    }
    // Reads the database apart from the window's dataset, so a test compares what was stored and
    // not what the dataset still holds in memory.
    static QString adminValue(const QString& sql) { return TestDatabase::instance().adminValue(sql); }
};

// The list window over the rows and its record window, opened as the list opens it.
class ParametrosJanelaFixture : public ParametrosFixture {
protected:
    // The base goes first because the list needs the row in place before its table opens. The
    // search window is a raw global owned by this fixture, while F_ParametrosCompraGado only
    // points at what lista owns.
    void SetUp() override {
        ParametrosFixture::SetUp();
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
        lista = std::make_unique<TF_ParametrosCompraGado>();
        F_ParametrosCompraGado = lista.get();
        lista->MainTable.open();
    }
    void TearDown() override {
        // A test that never called abre has no record window, hence the check.
        if (detalhe) detalhe->hide();
        // A test may end in the middle of a change; cancelling drops the pending row instead of
        // leaving the dataset in edit while it is destroyed.
        if (lista->MainTable.isEditing()) lista->MainTable.cancel();
        // The record window goes before the list, since it holds pointers to the list's MainTable
        // and DS_MainTable.
        detalhe.reset();
        lista.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        ParametrosFixture::TearDown();
    }

    // Altera leads to edit() on the located row, Novo to insert().
    enum class Estado { Altera, Novo };
    // Shows the window on company 1's row being changed, or on a new row; `antes` runs on
    // the row before the window opens.
    void abre(Estado estado, const std::function<void()>& antes = {}) {
        // Lets a test call abre several times: the former window is gone before the table it
        // points to is closed.
        if (detalhe) detalhe->hide();
        detalhe.reset();
        lista->MainTable.close();
        // Reopening runs the query again, so changes made through sql() since the last opening
        // show up in the dataset.
        lista->MainTable.open();
        // Needed for Novo too, so company 1's row must exist in both cases. A failed ASSERT_TRUE
        // leaves only this function, not the test, and detalhe is then still null.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {1}));
        if (estado == Estado::Altera) lista->MainTable.edit();
        else lista->MainTable.insert();
        // The dataset is already in edit or insert here, so `antes` can assign fields through
        // campo() and the window opens with those values.
        if (antes) antes();
        detalhe = std::make_unique<TF_ParametrosCompraGadoDetalhe>(&lista->DS_MainTable, lista.get());
        F_ParametrosCompraGadoDetalhe = detalhe.get();
        // Set before show(), so whatever the window does on opening already finds its table.
        detalhe->MainTable = &lista->MainTable;
        detalhe->show();
        // Qt gives keyboard focus only inside the active window; this makes the window active
        // without waiting for the window system.
        QApplication::setActiveWindow(detalhe.get());
    }
    // Decoding as UTF-8 lets accented column names, such as "Descrição Índice", be written as
    // plain literals.
    db::Field& campo(const char* nome) { return lista->MainTable.fieldByName(QString::fromUtf8(nome)); }
    // An open dataset does not follow such a change until abre reopens it.
    static void sql(const QString& comando) { TestDatabase::instance().adminExec(comando); }

    // Declared before detalhe, because members are destroyed in reverse order and the record
    // window must go first.
    std::unique_ptr<TF_ParametrosCompraGado> lista;
    std::unique_ptr<TF_ParametrosCompraGadoDetalhe> detalhe;
};
