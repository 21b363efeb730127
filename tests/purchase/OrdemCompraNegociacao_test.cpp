// The negotiation of an order (prices per species against the price table, live weight per
// lot) and its copies of the company's discount tables, on a pending live-weight order of
// its own that negotiates against the demo's price table 1.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBControls.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/U_TabelaDescontoDetalhe.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The scripts below and several queries in the tests spell this number out as 970701, so a change
// here has to be made in each of them too.
constexpr int kOrdem = 970701;

// Rows that hang on the order or its lots go before the lots and the order itself. The constraint
// is dropped first because one test adds it to the shared table, where it would refuse copies in
// later tests; IF EXISTS covers the runs where it was not added. Classification 970721 is left in
// place, which is why the creation script inserts it with ON CONFLICT DO NOTHING. The last update
// undoes the controle_desconto = 1 that two tests set.
const char* const kLimpa = R"SQL(
ALTER TABLE zorve_pec.ordem_compra_tabela_desconto DROP CONSTRAINT IF EXISTS teste_copia_falha;
DELETE FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = 970701;
DELETE FROM zorve_pec.preco_originacao_item_oc WHERE id_ordem_compra_gado = 970701;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (970711, 970712);
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (970711, 970712);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 970701;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 970701;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 970701;
UPDATE zorve_pec.parametro_ordem_compra_gado SET controle_desconto = 0 WHERE codigo_empresa = 1;
)SQL";

// Order 970701 negotiates on price table 1 (species 1: 310.00 with a tolerance of 5.00;
// species 2: 285.00 and 5.00). Lot 970711: 10,000 kg at the farm at a yield of 52 %, ten
// carcasses of 500 kg, one live price line of 10,000 kg; lot 970712 is released.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, valor_total, id_preco_originacao)
VALUES (970701, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 10, 1, 'P', 'C', 0, 0, 0, 1);
SELECT zorve_pec.pkg_preco_originacao_carregar_precos_negociacao(970701);
UPDATE zorve_pec.preco_originacao_item_oc o SET valor_negociado = CASE i.id_especie_gado WHEN 1 THEN 315.00 ELSE 290.01 END
  FROM zorve_pec.preco_originacao_item i
 WHERE i.id_preco_originacao_item = o.id_preco_originacao_item AND o.id_ordem_compra_gado = 970701;
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, peso_fazenda,
       rendimento_negociado, data_liberacao_fat)
VALUES (970711, 970701, current_date, 1, 1, 10000, 52, NULL), (970712, 970701, current_date, 2, 2, 8000, 50, current_date);
INSERT INTO zorve_pec.carcaca_pesagem (id_lote_abate, sequencia, peso1, peso2)
SELECT 970711, n, 250, 250 FROM generate_series(1, 10) n;
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
VALUES (970721, 1, 1, 'TESTE NEGOCIACAO', 0, 9999) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
       quantidade, peso, peso_liquido, desconto_peso, desconto, percentual_aproveitamento)
VALUES (97071101, 970711, 'V', 970721, 10, 10000, 5200, 0, 0, 52);
)SQL";

// Gives the base class the cleanup and creation scripts. The tests act through the record window
// `detalhe` and its datasets, then read the tables with their own SELECTs, so a value that merely
// sits in a dataset does not pass for a stored one.
class OrdemCompraNegociacaoTest : public JanelaDeDetalhe {
protected:
    OrdemCompraNegociacaoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // Opens the order and then runs the lot query again for it, closing it first so that the new
    // parameter counts at the open. A fatal assertion leaves just the function it stands in, so
    // callers wrap this in ASSERT_NO_FATAL_FAILURE to stop as well.
    void abreNegociacaoPorLote() {
        ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
        db::Query& q = detalhe->Q_LoteAbateNegociacao;
        q.close();
        q.paramByName(QStringLiteral("ID_ORDEM_COMPRA")).setAsInteger(kOrdem);
        q.open();
    }
    // Posts the current row; a refusal is silent for the caller.
    static void posta(db::Query& q) {
        // Only Abort is swallowed, so a database error or another exception still fails the test.
        // As the caller gets no sign of a refusal, it has to check the warning, the dataset state
        // or the stored row.
        try {
            q.post();
        } catch (const Abort&) {
        }
    }
    // `colunas` goes into the SELECT as it stands, so it can be an expression: "peso_fazenda ||
    // '/' || rendimento_negociado" gives "10000.000/50.00". The result is text with the column's
    // own decimals, which the expected strings must carry.
    static QString lote(const char* colunas, int id = 970711) {
        return adminValor(QStringLiteral("SELECT %1 FROM zorve_pec.lote_abate WHERE id_lote_abate = %2").arg(QLatin1String(colunas)).arg(id));
    }
    static QString copias() {
        return adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = %1")
                              .arg(kOrdem));
    }
    // The species of a discount table is found through its weighing classification. Counting at
    // run time keeps the tests independent of how many tables the demo data holds.
    static QString tabelasDaEspecie(int especie) {
        return adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.tabela_desconto t JOIN zorve_pec.classificacao_pesagem c "
                                         "ON c.id_classificacao_pesagem = t.id_classificacao_pesagem "
                                         "WHERE t.codigo_empresa = 1 AND c.id_especie_gado = %1")
                              .arg(especie));
    }
    // Writes the item straight into the table, past the window, so the tests that need the
    // species' discount copies call InsereTabelaDescontoEspecie themselves.
    static void item(int id, int especie) {
        admin(QStringLiteral("INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
                             "id_especie_gado, quantidade, peso_medio, valor_arroba, id_raca, forma_pagamento, situacao) "
                             "VALUES (%1, 970701, %2, 5, 18, 300, 1, 'VI', 'O')")
                  .arg(id)
                  .arg(especie));
    }
};

// A negotiated value exactly at table + tolerance is black; one cent above, red.
TEST_F(OrdemCompraNegociacaoTest, ToleranciaNoLimitePretoUmCentavoAcimaVermelho) {
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    db::Query& q = detalhe->QNegociacaoEspecie;
    q.close();
    q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsInteger(kOrdem);
    q.open();
    ASSERT_EQ(q.recordCount(), 4);
    const GridColumn& coluna = detalhe->cxGridDBTableView1->column(0);
    // Places the query on the species' row and asks the draw handler for that row's text colour.
    // recNo() counts from 1 and the handler takes an index from 0, hence the minus one. The locate
    // is checked with EXPECT because ASSERT cannot be used in a function that returns a value.
    auto cor = [&](int especie) {
        EXPECT_TRUE(q.locate(QStringLiteral("ID_ESPECIE_GADO"), {especie}));
        CellStyle estilo;
        detalhe->cxGridDBTableView1CustomDrawCell(q.recNo() - 1, coluna, estilo);
        return estilo.text;
    };
    // Species 1 was negotiated at 315.00, exactly 310.00 + 5.00, and species 2 at 290.01 against
    // 285.00 + 5.00 = 290.00. Together they pin the comparison as strictly greater than the limit.
    EXPECT_EQ(cor(1), QColor(Qt::black));
    EXPECT_EQ(cor(2), QColor(Qt::red));
}

// Negotiated prices change while the order has no item, each written at once.
TEST_F(OrdemCompraNegociacaoTest, PrecoNegociadoGravaNaHoraSemItens) {
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    db::Query& q = detalhe->QNegociacaoEspecie;
    // Reads the stored price and not the dataset's, which would show the new value even if nothing
    // had been written.
    auto negociado = [] {
        return adminValor(QStringLiteral("SELECT o.valor_negociado FROM zorve_pec.preco_originacao_item_oc o "
                                         "JOIN zorve_pec.preco_originacao_item i USING (id_preco_originacao_item) "
                                         "WHERE o.id_ordem_compra_gado = 970701 AND i.id_especie_gado = 1"));
    };
    // Reopening the query on each call makes the edit start from the stored row and not from what
    // an earlier call left in the dataset.
    auto altera = [&](const char* valor) {
        q.close();
        q.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsInteger(kOrdem);
        q.open();
        ASSERT_TRUE(q.locate(QStringLiteral("ID_ESPECIE_GADO"), {1}));
        q.edit();
        q.fieldByName(QStringLiteral("VALOR_NEGOCIADO")).setAsDecimal(Decimal::parse(valor));
        posta(q);
    };
    // No save follows the post, so the new value can be in the table only if the post itself wrote
    // it. It differs from the 315.00 of the creation script, so an edit that went nowhere would
    // show.
    altera("312.50");
    EXPECT_EQ(negociado(), QStringLiteral("312.50"));
    // A single item is enough to lock the negotiation. From here the same edit must end in the
    // warning and leave 312.50 stored.
    item(970731, 1);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! Não é possível alterar a negociação existem itens lançados!"));
        altera("320.00");
    }
    EXPECT_EQ(negociado(), QStringLiteral("312.50"));
}

// The live-weight negotiation of a lot: a farm weight of 0 stores 0 and yields 0; a yield
// changed alone is stored and regenerates the lot's live lines; an untouched row writes
// nothing; a released lot is refused.
TEST_F(OrdemCompraNegociacaoTest, NegociacaoPesoVivoPorLote) {
    ASSERT_NO_FATAL_FAILURE(abreNegociacaoPorLote());
    db::Query& q = detalhe->Q_LoteAbateNegociacao;
    ASSERT_TRUE(q.locate(QStringLiteral("ID_LOTE_ABATE"), {970711}));

    // The live line starts at 5,200 kg net, 52 % of 10,000 kg. With the yield at 50 % it must
    // become 10,000 x 0.50 = 5,000 kg, and it is looked up by its original id, so that id has to
    // survive the regeneration.
    q.edit();
    q.fieldByName(QStringLiteral("RENDIMENTO_NEGOCIADO")).setAsDecimal(Decimal::parse("50"));
    posta(q);
    EXPECT_EQ(lote("peso_fazenda || '/' || rendimento_negociado"), QStringLiteral("10000.000/50.00"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT peso_liquido FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = 97071101")),
              QStringLiteral("5000.000"));

    // RENDIMENTO is the yield reached, not the negotiated 50 %: ten carcasses of 250 + 250 kg make
    // 5,000 kg, and 5,000 / 9,600 = 52.08 %.
    q.edit();
    q.fieldByName(QStringLiteral("PESO_FAZENDA")).setAsDecimal(Decimal::parse("9600"));
    posta(q);
    EXPECT_EQ(q.fieldByName(QStringLiteral("RENDIMENTO")).asDecimal().toString(), QStringLiteral("52.08"));
    EXPECT_EQ(lote("peso_fazenda"), QStringLiteral("9600.000"));

    // A default Decimal is zero. The farm weight is the divisor of the yield, so this case must
    // give 0 and not a division error, and the column must hold 0.000 and not NULL.
    q.edit();
    q.fieldByName(QStringLiteral("PESO_FAZENDA")).setAsDecimal(Decimal());
    posta(q);
    EXPECT_EQ(lote("peso_fazenda"), QStringLiteral("0.000"));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("PESO_FAZENDA_LIQUIDO")).asDecimal().isZero());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("RENDIMENTO")).asDecimal().isZero());

    // posta() hides a refusal, so the Browse state is what shows that the post went through, and
    // the absence of pending updates that it left nothing to write.
    q.edit();
    posta(q);
    EXPECT_EQ(q.state(), db::Dataset::State::Browse);
    EXPECT_FALSE(q.updatesPending());

    // Lot 970712 has its data_liberacao_fat filled by the creation script, which is what makes it
    // released.
    ASSERT_TRUE(q.locate(QStringLiteral("ID_LOTE_ABATE"), {970712}));
    q.edit();
    q.fieldByName(QStringLiteral("PESO_FAZENDA")).setAsDecimal(Decimal::parse("7000"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! Operção não permitida, os dados da negociação não podem ser alterados "
                                                    "com o Lote Liberado para Faturamento!"));
        posta(q);
    }
    // Drops the refused 7,000 from the dataset. The table is then read to show that the lot kept
    // its 8,000 kg.
    q.cancel();
    EXPECT_EQ(lote("peso_fazenda", 970712), QStringLiteral("8000.000"));
}

// The species' copies follow the order's items: copied once with the company's percentage,
// by the database user; kept while another item has the species; gone with the last one.
TEST_F(OrdemCompraNegociacaoTest, CopiasSeguemAsEspeciesDosItens) {
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    const QString tabelas = tabelasDaEspecie(1);
    // With no demo table for species 1, the comparisons below would be 0 against 0 and prove
    // nothing.
    ASSERT_NE(tabelas, QStringLiteral("0"));
    item(970731, 1);
    item(970732, 1);
    // The second, identical call must find the copies already there: the count stays equal to the
    // number of company tables instead of doubling.
    detalhe->InsereTabelaDescontoEspecie(kOrdem, 1, 1);
    detalhe->InsereTabelaDescontoEspecie(kOrdem, 1, 1);
    EXPECT_EQ(copias(), tabelas);
    // Counts just the copies that carry their company table's percentage, the database user and a
    // creation date. As this equals the total checked above, no copy fails these conditions.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_tabela_desconto o "
                                        "JOIN zorve_pec.tabela_desconto t USING (id_tabela_desconto) "
                                        "WHERE o.id_ordem_compra_gado = 970701 AND o.percentual_desconto = t.percentual_desconto "
                                        "AND o.usuario_criacao = '%1' AND o.data_criacao IS NOT NULL")
                             .arg(UsuarioBanco())),
              tabelas);
    // Item 970731 is still stored during both calls, so the method has to leave the item it is
    // given out of its search for others of the species. Here 970732 keeps the copies; once that
    // row is deleted, the same call removes them.
    detalhe->ExcluiTabelaDescontoEspecie(970731, kOrdem, 1, 1);
    EXPECT_EQ(copias(), tabelas);
    admin(QStringLiteral("DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 970732"));
    detalhe->ExcluiTabelaDescontoEspecie(970731, kOrdem, 1, 1);
    EXPECT_EQ(copias(), QStringLiteral("0"));
}

// Inside the caller's transaction a failing copy leaves neither the copies nor the item
// stored with them.
TEST_F(OrdemCompraNegociacaoTest, CopiaQueFalhaNaoDeixaNemCopiasNemItem) {
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    // NOT VALID spares the rows already in the table, but PostgreSQL still checks new ones, so
    // copying a table with a percentage of 1 or more fails. The cleanup script drops the
    // constraint.
    admin(QStringLiteral("ALTER TABLE zorve_pec.ordem_compra_tabela_desconto ADD CONSTRAINT teste_copia_falha "
                         "CHECK (percentual_desconto < 1) NOT VALID"));
    db::Database& base = Data_Base();
    // The test plays the caller: it opens the transaction, stores the item in it and then asks for
    // the copies, so that both stand or fall together.
    base.startTransaction();
    db::Query insere(base, {QStringLiteral("INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, "
                                           "id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, id_raca) "
                                           "VALUES (970731, 970701, 1, 5, 18, 300, 1)")});
    insere.execSql();
    EXPECT_THROW(detalhe->InsereTabelaDescontoEspecie(kOrdem, 1, 1), std::exception);
    // The failing method must leave the transaction open, because ending it belongs to whoever
    // started it. Had it rolled back or committed by itself, the caller's rollback below would no
    // longer decide the item's fate.
    ASSERT_TRUE(base.inTransaction());
    base.rollback();
    EXPECT_EQ(copias(), QStringLiteral("0"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 970701")),
              QStringLiteral("0"));
}

// "&Confirma" with every filter at 0 copies every company table the order lacks after
// asking with their count; with nothing left it says so and stays open.
TEST_F(OrdemCompraNegociacaoTest, DialogoCopiaTodasAsTabelasQueFaltam) {
    // Set before the order is opened, since the button that includes discount tables is expected
    // to be enabled right after the opening.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET controle_desconto = 1 WHERE codigo_empresa = 1"));
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    ASSERT_TRUE(detalhe->btnIncluirTabelaDesconto->isEnabled());
    // Covers the company's tables of every species. The order has no item here, so the dialog's
    // copying does not depend on the species of the items.
    const QString total =
        adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.tabela_desconto WHERE codigo_empresa = 1"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Existem %1 registro(s) a ser(em) gerados. Deseja continuar?").arg(total),
                      Button::Yes);
        // The driver and the expected question are set up before the click, because the dialog
        // runs its whole course inside that click.
        ModalDriver confirma([](QWidget* w) {
            auto* d = qobject_cast<TF_OrdemCompraDetalheInsereTabelaDesconto*>(w);
            ASSERT_NE(d, nullptr);
            d->btnConfirma->click();
        });
        detalhe->btnIncluirTabelaDesconto->click();
        EXPECT_TRUE(confirma.ran());
    }
    EXPECT_EQ(copias(), total);
    // The test does not reopen the query, so the window itself must have refreshed its list after
    // the copying.
    EXPECT_EQ(QString::number(detalhe->Q_TabelaDesconto.recordCount()), total);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Não existem registros a serem gerado(s)."));
        // Noted inside the driver, between the confirm and the exit click: after B_Sair the dialog
        // is closed in either case and its visibility would tell nothing.
        bool ficou = false;
        ModalDriver confirma([&ficou](QWidget* w) {
            auto* d = qobject_cast<TF_OrdemCompraDetalheInsereTabelaDesconto*>(w);
            ASSERT_NE(d, nullptr);
            d->btnConfirma->click();
            ficou = d->isVisible();
            d->B_Sair->click();
        });
        detalhe->btnIncluirTabelaDesconto->click();
        EXPECT_TRUE(confirma.ran());
        EXPECT_TRUE(ficou);
    }
    EXPECT_EQ(copias(), total);
}

// A copy's percentage changed in the record window stores the date and user of the change
// and keeps its creation.
TEST_F(OrdemCompraNegociacaoTest, AlteraPercentualDaCopia) {
    // The copy gets a fixed past date and the creator CRIADOR, so a change that overwrote the
    // creation data with today's date or the current user would be noticed. One row alone makes it
    // the current one for the change button.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET controle_desconto = 1 WHERE codigo_empresa = 1;"
                         "INSERT INTO zorve_pec.ordem_compra_tabela_desconto (id_tabela_desconto, id_ordem_compra_gado, "
                         "percentual_desconto, data_criacao, usuario_criacao) "
                         "SELECT min(id_tabela_desconto), 970701, 3, DATE '2026-01-02', 'CRIADOR' FROM zorve_pec.tabela_desconto "
                         "WHERE codigo_empresa = 1"));
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    ASSERT_EQ(detalhe->Q_TabelaDesconto.recordCount(), 1);
    ModalDriver altera([](QWidget* w) {
        auto* d = qobject_cast<TF_TabelaDescontoDetalhe*>(w);
        ASSERT_NE(d, nullptr);
        // For a copy, the species stays locked in this dialog and the percentage can be edited.
        EXPECT_FALSE(d->edtEspecie->isEnabled());
        EXPECT_TRUE(d->edtDesconto->isEnabled());
        d->MainTable->fieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).setAsDecimal(Decimal::parse("7.5"));
        d->B_Grava->click();
    });
    detalhe->btnAlterarTabelaDesconto->click();
    ASSERT_TRUE(altera.ran());
    // In SQL, joining with || gives NULL as soon as one part is NULL, so a missing change user or
    // creation date also fails the comparison. The percentage comes back with four decimals, 7.5
    // as 7.5000.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT percentual_desconto || '/' || (data_alteracao IS NOT NULL) || '/' || "
                                        "usuario_alteracao || '/' || data_criacao || '/' || usuario_criacao "
                                        "FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = 970701")),
              QStringLiteral("7.5000/true/%1/2026-01-02 00:00:00/CRIADOR").arg(UsuarioBanco()));
}

}  // namespace
