// The queries, write statements and server routines of the purchase order record window on
// the demo plant, as an ordinary user.
#include "purchase/U_OrdemCompraDetalheSql.h"

#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/DataModuleFixture.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "purchase/DemoCompra.h"

#include <QMap>
#include <QScopeGuard>

#include <functional>

#include <gtest/gtest.h>

namespace {

namespace S = OrdemCompraDetalheSql;

// Runs SQL through the test database's administrative access, not through the window's own
// session. Nothing here undoes what it writes, so a test that changes a demo row has to put it
// back itself, with a closing statement or a scope guard, or the tests after it read the changed
// row.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

using Parametros = QMap<QString, QVariant>;

// Opens the window's statements on the data module's connection and compares them with demo rows.
// The demo is loaded once for the suite, so the tests share its rows: fixed counts such as 37
// heads or 10 weighings hold as long as each test leaves the rows it touched as the others expect
// them.
class OrdemCompraDetalheSqlTest : public DataModuleFixture {
protected:
    // GoogleTest calls this once, before the first test of the suite, and not before each test. A
    // row changed in one test is therefore still changed in the next one.
    static void SetUpTestSuite() { carregaDemo(); }

    // Binds the given parameters by name, opens the query and hands it over to the caller, who
    // owns it. Several callers read a field straight from the returned query, so they count on the
    // cursor standing on the first row after opening.
    std::unique_ptr<db::Query> abre(const QStringList& sql, const Parametros& parametros) {
        auto q = std::make_unique<db::Query>(DataModule_Library->Database1, sql);
        // Binds just the names present in the map; a parameter of the statement that is not in it
        // is left unset. The price-line test uses this by leaving ADIANTAMENTO out for lot 90001
        // and expecting an advance of 0.
        for (auto p = parametros.begin(); p != parametros.end(); ++p) q->paramByName(p.key()).setValue(p.value());
        q->open();
        return q;
    }

    // Upper case, because the server's records of who asked for or changed something are compared
    // with this text, as in the discount table and the approval history.
    QString usuario() const { return TestDatabase::instance().userA().user.toUpper(); }
};

// Reads a field as text. The name goes through UTF-8 because several columns have accented names,
// such as "Código", which a Latin-1 conversion would not match.
QString texto(const db::Query& q, const char* campo) { return q.fieldByName(QString::fromUtf8(campo)).asString(); }

// Each lot row carries its closed settlement and the order's closed schedule, released
// slaughter and settlement, as the server's own checks answer them.
TEST_F(OrdemCompraDetalheSqlTest, OsLotesDizemOAcertoAEscalaEOAbateDaOrdem) {
    // Lot 90002 belongs to order 1, so this date gives that order a closed schedule and lets the
    // loop below meet a true answer for it.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_fechamento = current_date WHERE id_lote_abate = 90002"));
    // The guard runs on leaving the test by whatever path, also when an ASSERT returns early.
    // Without it the lot would stay closed for the tests that follow.
    const auto restaura = qScopeGuard(
        [] { admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_fechamento = NULL WHERE id_lote_abate = 90002")); });
    // PostgreSQL writes a true boolean as "t" in text form, so another answer, "f" or an empty
    // one, counts as false.
    auto fato = [](const QString& sql) { return adminValor(sql) == QLatin1String("t"); };
    // Each order is compared with facts read from the tables for that same order, so the test does
    // not fix in advance which of the three has a settlement, a closed schedule or released
    // carcasses.
    for (int ordem : {1, 2, 3}) {
        SCOPED_TRACE(ordem);
        auto lotes = abre(S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", ordem}});
        // An order without lots would skip the loop below and pass without comparing anything,
        // hence the fatal check.
        ASSERT_FALSE(lotes->isEmpty());
        const QString n = QString::number(ordem);
        // One closed lot is enough for the whole order: with 90002 dated and its sibling 90001
        // open, both rows of order 1 must still say that the schedule is closed.
        const bool escala = fato(QStringLiteral("SELECT EXISTS (SELECT 1 FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = %1 "
                                                "AND data_fechamento IS NOT NULL)").arg(n));
        // A single carcass with liberado_entrada = 1 in one of the order's lots marks the whole
        // order as released. The join goes through the lot because the weighing row holds the lot
        // and not the order.
        const bool liberado = fato(QStringLiteral("SELECT EXISTS (SELECT 1 FROM zorve_pec.lote_abate l JOIN zorve_pec.carcaca_pesagem c "
                                                  "USING (id_lote_abate) WHERE l.id_ordem_compra_gado = %1 AND c.liberado_entrada = 1)")
                                       .arg(n));
        // A settlement whose cancelado is null counts as valid, which is what the coalesce is for.
        // Unlike the lot's own check further down, this one does not ask for the settlement to be
        // closed.
        const bool acerto = fato(QStringLiteral("SELECT EXISTS (SELECT 1 FROM zorve_pec.acerto WHERE id_ordem_compra_gado = %1 "
                                                "AND coalesce(cancelado, 0) = 0)").arg(n));
        // Walks the lots one by one because the order's three flags are repeated on each row. A
        // query that filled them just on the first row, or from that row's lot alone, would fail
        // here.
        for (lotes->first(); !lotes->eof(); lotes->next()) {
            // Comparing with 1 turns the flag into a boolean, so the check does not distinguish
            // between 0 and null for "no".
            EXPECT_EQ(lotes->fieldByName(QStringLiteral("ORDEM_EXISTE_ACERTO")).asInteger() == 1, acerto);
            EXPECT_EQ(lotes->fieldByName(QStringLiteral("ORDEM_ESCALA_FECHADA")).asInteger() == 1, escala);
            EXPECT_EQ(lotes->fieldByName(QStringLiteral("ORDEM_ABATE_LIBERADO")).asInteger() == 1, liberado);
            const QString lote = lotes->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asString();
            // The lot's flag is stricter than the order's: the settlement must be linked to this
            // lot through acerto_lote, have encerrado = 1 and not be cancelled. An open settlement
            // therefore gives 1 in ORDEM_EXISTE_ACERTO and 0 here.
            EXPECT_EQ(lotes->fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger() == 1,
                      fato(QStringLiteral("SELECT EXISTS (SELECT 1 FROM zorve_pec.acerto a JOIN zorve_pec.acerto_lote al USING (id_acerto) "
                                          "WHERE al.id_lote_abate = %1 AND a.encerrado = 1 AND coalesce(a.cancelado, 0) = 0)")
                               .arg(lote)))
                << lote.toStdString();
        }
    }
    // Lot 90003 of order 2 is settled; order 1 has a closed schedule now.
    EXPECT_EQ(abre(S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", 2}})->fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger(), 1);
    // A fixed answer beside the computed ones: had the UPDATE above matched no row, the loop would
    // still agree with the tables, and this line would show it.
    EXPECT_EQ(abre(S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", 1}})->fieldByName(QStringLiteral("ORDEM_ESCALA_FECHADA")).asInteger(), 1);
}

// Opens the datasets one after the other with the parameters the demo needs and compares the
// number of rows. It catches a statement the server rejects, a parameter name that does not match,
// and a join that drops or doubles rows. It reads without writing, so a wrong count may also come
// from an earlier test that left a row changed.
TEST_F(OrdemCompraDetalheSqlTest, CadaDatasetAbreComAsLinhasDaDemonstracao) {
    // Order 1, kept in a constant because so many of the cases below ask for it.
    const qint64 oc1 = 1;
    // One dataset with its parameters and the exact number of rows. Zero is a valid expectation:
    // entity 3002 has a commission row but is not found as a cattle breeder. Q_Funcionario gets
    // the user in lower case with a trailing blank and must still find its one row, so the match
    // has to ignore both. The bounds 0 and 99999999 for the first and last head take in the whole
    // lot.
    struct Caso {
        const char* nome;
        QStringList sql;
        Parametros parametros;
        int linhas;  // rows the demo gives
    } const casos[] = {
        {"Q_Parametros", S::Q_Parametros(), {{"CODIGO_EMPRESA", 1}}, 1},
        {"Q_Funcionario", S::Q_Funcionario(), {{"USUARIO", usuario().toLower() + QStringLiteral(" ")}}, 1},
        {"permissaoAlterarValorNegociado", S::permissaoAlterarValorNegociado(), {{"USUARIO", usuario()}}, 1},
        {"Q_Tipo_Entidade", S::Q_Tipo_Entidade(), {}, 1},
        {"Q_Entidade", S::Q_Entidade(), {{"CODIGO_ENTIDADE", 2008}}, 1},
        {"pecuaristaPorCodigo", S::pecuaristaPorCodigo(), {{"CODIGO_ENTIDADE", 2008}}, 1},
        {"pecuaristaPorCodigo (assessor)", S::pecuaristaPorCodigo(), {{"CODIGO_ENTIDADE", 3002}}, 0},
        {"destacaFunrural", S::destacaFunrural(), {{"ID_ENTIDADE", 108}}, 1},
        {"comissaoEspecie", S::comissaoEspecie(), {{"CODIGO_ENTIDADE", 3002}}, 1},
        {"Q_PropriedadeRural", S::Q_PropriedadeRural(), {{"ID_PROPRIEDADE_RURAL", 1008}}, 1},
        {"Q_Item_Ordem_Compra_Gado", S::Q_Item_Ordem_Compra_Gado(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 2},
        {"Q_EspecieGado", S::Q_EspecieGado(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 2},
        {"Q_EspecieGadoPauta", S::Q_EspecieGadoPauta(), {}, 4},
        {"QPrecoOriginacao", S::QPrecoOriginacao(), {{"id_preco_originacao", 1}}, 1},
        {"QNegociacaoEspecie", S::QNegociacaoEspecie(), {{"id_ordem_compra_gado", oc1}}, 4},
        {"Q_TotaisNegociacaoPesoVivo", S::Q_TotaisNegociacaoPesoVivo(),
         {{"ID_ORDEM_COMPRA_GADO", 3}, {"PESO_ORIGEM", 12400}, {"RENDIMENTO_NEGOCIADO", 52}}, 1},
        {"Q_Forma_Pagamento", S::Q_Forma_Pagamento(), {{"ID_ORDEM_COMPRA_GADO", oc1}, {"CODIGO_EMPRESA", 1}}, 2},
        {"Q_Adiantamento", S::Q_Adiantamento(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 2},
        {"Q_AcertoContasBancarias", S::Q_AcertoContasBancarias(), {{"id_ordem_compra_gado", oc1}}, 2},
        {"Q_TabelaDesconto", S::Q_TabelaDesconto(), {{"ID_ORDEM_COMPRA_GADO", 151}}, 12},
        {"Q_ContratoVenda", S::Q_ContratoVenda(), {{"id_ordem_compra_gado", oc1}}, 2},
        {"Q_LoteAbate", S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", oc1}}, 2},
        {"Q_LoteAbatePreco", S::Q_LoteAbatePreco(),
         {{"ID_LOTE_ABATE", 90001}, {"TIPO_PESO", QStringLiteral("M")}, {"ID_ORDEM_COMPRA_GADO", oc1},
          {"CODIGO_EMPRESA", 1}, {"ADIANTAMENTO", 0}},
         3},
        {"Q_LoteAbateNegociacao", S::Q_LoteAbateNegociacao(), {{"ID_ORDEM_COMPRA", 3}}, 2},
        {"Q_Recebimento", S::Q_Recebimento(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
        {"Q_GadoRecebido", S::Q_GadoRecebido(), {{"ID_RECEBIMENTO_GADO", 90001}}, 2},
        {"Q_OrdemCompraMonitoramento", S::Q_OrdemCompraMonitoramento(), {{"ID_ORDEM_COMPRA_GADO", 151}}, 1},
        {"Qr_OrdemComprasGuia", S::Qr_OrdemComprasGuia(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 2},
        {"Q_Porcentagem", S::Q_Porcentagem(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
        {"Q_ValidaFormaPagamento", S::Q_ValidaFormaPagamento(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
        {"Q_ValidaFormaPagto", S::Q_ValidaFormaPagto(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 2},
        {"Q_DiaUtil", S::Q_DiaUtil(), {{"codigo_empresa", 1}, {"data", QDateTime(QDate(2026, 12, 19), QTime(0, 0))}}, 1},
        {"Q_CaixaDisponivel", S::Q_CaixaDisponivel(),
         {{"CODIGO_EMPRESA", 1}, {"DATA", QDateTime(QDate(2000, 1, 1), QTime(0, 0))}}, 1},
        {"Q_Total_Adiantamento", S::Q_Total_Adiantamento(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
        {"Q_Titulo_Pagar", S::Q_Titulo_Pagar(), {{"SEQUENCIAL_TITULO_PAGAR", 90001}}, 1},
        {"Q_AllContasBancarias", S::Q_AllContasBancarias(), {{"ID_ENTIDADE", 108}}, 3},
        {"Q_TotalLoteAbatePreco", S::Q_TotalLoteAbatePreco(), {{"ID_LOTE_ABATE", 90001}, {"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
        {"Q_TotalLAPreco", S::Q_TotalLAPreco(),
         {{"programa_bonus", 1}, {"participa_programa_bonus", 1}, {"propriedade_habilitado_ue", 1}, {"codigo_empresa", 1},
          {"aliquota_funrural", 1.5}, {"id_lote_abate", 90001}, {"id_ordem_compra_gado", oc1}},
         1},
        {"Q_VerificaPrecos", S::Q_VerificaPrecos(), {{"ID_LOTE_ABATE", 90001}, {"TIPO_PESO", QStringLiteral("M")}}, 1},
        {"Q_ValorNegociado", S::Q_ValorNegociado(), {{"ID_ORDEM_COMPRA_GADO", oc1}, {"ID_ESPECIE_GADO", 2}}, 1},
        {"Q_LoteAbatePrecoLiberado", S::Q_LoteAbatePrecoLiberado(), {{"ID_LOTE_ABATE_PRECO", 90001}}, 1},
        {"Q_ItemCompraCota", S::Q_ItemCompraCota(), {{"CODIGO_EMPRESA", 1}, {"DATA", QDateTime::currentDateTime()}}, 16},
        {"Q_ValorCota", S::Q_ValorCota(),
         {{"CODIGO_EMPRESA", 1}, {"DATA", QDateTime::currentDateTime()}, {"ID_ESPECIE_GADO", 1}, {"UF", QStringLiteral("MS")}},
         1},
        {"Q_LiberacaoCota", S::Q_LiberacaoCota(),
         {{"CODIGO_EMPRESA", 1}, {"ID_ORDEM_COMPRA_GADO", oc1}, {"ID_ESPECIE_GADO", 3}, {"FORMA_PAGAMENTO", QStringLiteral("VI")},
          {"DATA_VENCIMENTO", QDateTime::currentDateTime()}, {"ID_LOTE_ABATE_PRECO", 90001}},
         1},
        {"Q_ConsultaTolerancia", S::Q_ConsultaTolerancia(), {{"ID_ORDEM_COMPRA_GADO", oc1}, {"ID_ESPECIE_GADO", 1}}, 1},
        {"QPrecoOriginacaoItem", S::QPrecoOriginacaoItem(), {{"id_preco_originacao", 1}, {"id_especie_gado", 1}}, 1},
        {"Q_AdiantamentoAcerto", S::Q_AdiantamentoAcerto(), {{"ID_LOTE_ABATE", 90001}}, 1},
        {"Q_VerificaAcerto", S::Q_VerificaAcerto(), {{"ID_ORDEM_COMPRA_GADO", 2}}, 1},
        {"Q_VerificaLotes", S::Q_VerificaLotes(), {{"ID_ORDEM_COMPRA_GADO", 3}}, 2},
        {"Q_AcertoLote", S::Q_AcertoLote(), {{"ID_LOTE_ABATE", 90003}}, 1},
        {"Q_AcertoLote (dois lotes de um acerto fechado)", S::Q_AcertoLote(), {{"ID_LOTE_ABATE", 90032}}, 2},
        {"Q_ConsultaTabelaDesconto (I)", S::Q_ConsultaTabelaDesconto(),
         {{"TIPO", QStringLiteral("I")}, {"CODIGO_EMPRESA", 1}, {"ID_ESPECIE_GADO", 4}, {"ID_ORDEM_COMPRA_GADO", oc1},
          {"ID_ITEM_ORDEM_COMPRA_GADO", 0}},
         3},
        {"Q_ConsultaTabelaDesconto (D)", S::Q_ConsultaTabelaDesconto(),
         {{"TIPO", QStringLiteral("D")}, {"CODIGO_EMPRESA", 1}, {"ID_ESPECIE_GADO", 2}, {"ID_ORDEM_COMPRA_GADO", oc1},
          {"ID_ITEM_ORDEM_COMPRA_GADO", 0}},
         9},
        {"Q_VerificaTabelaDesconto", S::Q_VerificaTabelaDesconto(), {{"ID_ORDEM_COMPRA_GADO", 2}}, 3},
        {"Q_PesagemCarcaca", S::Q_PesagemCarcaca(), {{"ID_LOTE_ABATE", 90001}}, 1},
        {"Q_Principal", S::Q_Principal(), {{"ID_LOTE_ABATE", 90001}}, 10},
        {"Q_SelecionaPesagem", S::Q_SelecionaPesagem(), {{"ID_LOTE_ABATE", 90001}}, 10},
        {"Q_RetornaPesagens", S::Q_RetornaPesagens(), {{"ID_LOTE_ABATE", 90001}}, 1},
        {"Q_BuscaPeso", S::Q_BuscaPeso(),
         {{"ID_LOTE_ABATE", 90001}, {"ID_CLASSIFICACAO_PESAGEM", 90005}, {"ID_TIPIFICACAO_GADO", 54}, {"ID_ESPECIE_GADO", 3},
          {"ID_QUALIDADE_CARCACA", 24}, {"QUANTIDADE", 3}},
         1},
        {"Q_TotalEspecie", S::Q_TotalEspecie(), {{"ID_LOTE_ABATE", 90001}, {"PRIMEIRA_CABECA", 0}, {"ULTIMA_CABECA", 99999999}}, 1},
        {"Q_Totalizacao", S::Q_Totalizacao(),
         {{"LOTE_ABATE", 90001}, {"ID_ESPECIE_GADO", 0}, {"PRIMEIRA_CABECA", 0}, {"ULTIMA_CABECA", 99999999}}, 1},
        {"Q_CalcTotalClassif", S::Q_CalcTotalClassif(),
         {{"ID_LOTE_ABATE", 90001}, {"ID_ESPECIE_GADO", 0}, {"PRIMEIRA_CABECA", 0}, {"ULTIMA_CABECA", 99999999}}, 1},
        {"Q_TotalTipificacao", S::Q_TotalTipificacao(),
         {{"ID_LOTE_ABATE", 90001}, {"ID_ESPECIE_GADO", 0}, {"PRIMEIRA_CABECA", 0}, {"ULTIMA_CABECA", 99999999}}, 2},
        {"Q_TotalQualidade", S::Q_TotalQualidade(),
         {{"ID_LOTE_ABATE", 90001}, {"ID_ESPECIE_GADO", 0}, {"PRIMEIRA_CABECA", 0}, {"ULTIMA_CABECA", 99999999}}, 1},
        {"Q_TotalLayout_D", S::Q_TotalLayout_D(), {{"ID_LOTE_ABATE", 90001}, {"PRIMEIRA_CABECA", 0}, {"ULTIMA_CABECA", 99999999}},
         3},
        {"Q_RetornaKM", S::Q_RetornaKM(), {{"ID_PROPRIEDADE_RURAL", 1008}, {"CODIGO_EMPRESA", 1}}, 1},
        {"Q_PautaCompraGado", S::Q_PautaCompraGado(), {{"UF", QStringLiteral("MS")}}, 4},
        {"Q_AtualizaPauta", S::Q_AtualizaPauta(), {{"UF", QStringLiteral("MS")}, {"ID_ESPECIE_GADO", 1}}, 1},
        {"Q_Totais", S::Q_Totais(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
        {"Q_PecuaristaCartaoAssinatura", S::Q_PecuaristaCartaoAssinatura(), {{"ID_PECUARISTA", 108}}, 1},
        {"cartaoAssinaturaArquivo", S::cartaoAssinaturaArquivo(), {{"ID_PECUARISTA_ASSINATURA", 90001}}, 1},
        {"Q_Monitoramento", S::Q_Monitoramento(), {{"id_monitoramento", QStringLiteral("MON-55120")}}, 1},
        {"Q_Empresa", S::Q_Empresa(), {{"CODIGO_EMPRESA", 1}}, 1},
        {"Q_AcertoFormaPagamento", S::Q_AcertoFormaPagamento(), {}, 1},
        {"Q_ValorTFSA", S::Q_ValorTFSA(), {{"ID_LOTE_ABATE", 90003}}, 1},
        {"Q_LayoutM", S::Q_LayoutM(), {{"ID_LOTE_ABATE", 90001}}, 10},
        {"Q_TotalGeral", S::Q_TotalGeral(), {{"lote_abate", 90001}, {"primeira_cabeca", 0}, {"ultima_cabeca", 99999999}}, 1},
        {"Q_Classificacao", S::Q_Classificacao(), {{"id_lote_abate", 90001}, {"id_especie_gado", 3}}, 3},
        {"Q_Tipificacao", S::Q_Tipificacao(),
         {{"id_lote_abate", 90001}, {"id_especie_gado", 3}, {"primeira_cabeca", 0}, {"ultima_cabeca", 99999999}}, 2},
        {"Q_Qualidade", S::Q_Qualidade(),
         {{"id_lote_abate", 90001}, {"id_especie_gado", 3}, {"primeira_cabeca", 0}, {"ultima_cabeca", 99999999}}, 1},
        {"Q_TotalGeral_Classi", S::Q_TotalGeral_Classi(), {{"id_lote_abate", 90001}}, 1},
        {"Q_Animais_Detalhe", S::Q_Animais_Detalhe(), {{"id_lote_abate", 90001}}, 1},
        {"Q_Condenados", S::Q_Condenados(), {{"id_lote_abate", 90001}}, 0},
        {"Q_RomaneioAbate", S::Q_RomaneioAbate(), {{"ID_LOTE_ABATE", 90001}}, 10},
        {"Q_ResumoRomaneioAbate", S::Q_ResumoRomaneioAbate(), {{"ID_LOTE_ABATE", 90001}}, 2},
        {"Q_ResumoRomaneioAbate2", S::Q_ResumoRomaneioAbate2(), {{"ID_LOTE_ABATE", 90001}}, 1},
        {"pesosDivergentes", S::pesosDivergentes(), {{"ID_ORDEM_COMPRA_GADO", oc1}}, 1},
    };
    // A wrong count does not stop the loop, so one run reports the datasets that differ together,
    // each under its name from the trace.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto q = abre(caso.sql, caso.parametros);
        // An exact comparison and not a minimum, since a join that repeats a row is as wrong as
        // one that loses it.
        EXPECT_EQ(q->recordCount(), caso.linhas);
    }
}

// The demo plant holds together as a buyer would expect: each finding below lists what
// breaks it, and there is none.
TEST_F(OrdemCompraDetalheSqlTest, ADemonstracaoECoerente) {
    // A rule of the demo with the query that looks for what breaks it. The query returns the ids
    // of the offending orders or properties joined by commas, so a failure says which rows to look
    // at.
    struct Caso {
        const char* nome;
        const char* achados;
    };
    // string_agg over no rows gives null, which arrives as an empty string and means that nothing
    // was found. Comparisons with null are not reported either: a property without numero_car
    // passes the first rule, because NOT LIKE on null is null and the WHERE drops the row.
    const Caso casos[] = {
        {"registro ambiental (CAR) de outro estado que o da propriedade",
         "SELECT string_agg(CAST(pr.id_propriedade_rural AS text), ',') FROM zorve_pec.propriedade_rural pr "
         "JOIN zorve_fin.cep e ON e.cep = pr.cep JOIN zorve_fin.cidade c ON c.codigo = e.codigo_cidade "
         "WHERE pr.numero_car NOT LIKE c.uf || '-%'"},
        {"ordem com duas linhas de itens da mesma espécie",
         "SELECT string_agg(DISTINCT CAST(id_ordem_compra_gado AS text), ',') FROM (SELECT id_ordem_compra_gado "
         "FROM zorve_pec.item_ordem_compra_gado GROUP BY id_ordem_compra_gado, id_especie_gado HAVING count(*) > 1) d"},
        {"gado recebido de espécie que a ordem não comprou",
         "SELECT string_agg(DISTINCT CAST(r.id_ordem_compra_gado AS text), ',') FROM zorve_pec.recebimento_gado r "
         "JOIN zorve_pec.item_recebimento_gado ir ON ir.id_recebimento_gado = r.id_recebimento_gado "
         "WHERE NOT EXISTS (SELECT 1 FROM zorve_pec.item_ordem_compra_gado i "
         "WHERE i.id_ordem_compra_gado = r.id_ordem_compra_gado AND i.id_especie_gado = ir.id_especie_gado)"},
        {"preço de lote de espécie que a ordem não comprou",
         "SELECT string_agg(DISTINCT CAST(l.id_ordem_compra_gado AS text), ',') FROM zorve_pec.lote_abate_preco p "
         "JOIN zorve_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate "
         "JOIN zorve_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem "
         "WHERE NOT EXISTS (SELECT 1 FROM zorve_pec.item_ordem_compra_gado i "
         "WHERE i.id_ordem_compra_gado = l.id_ordem_compra_gado AND i.id_especie_gado = c.id_especie_gado)"},
        {"carcaça pesada de espécie que a ordem não comprou",
         "SELECT string_agg(DISTINCT CAST(l.id_ordem_compra_gado AS text), ',') FROM zorve_pec.carcaca_pesagem cp "
         "JOIN zorve_pec.lote_abate l ON l.id_lote_abate = cp.id_lote_abate "
         "WHERE NOT EXISTS (SELECT 1 FROM zorve_pec.item_ordem_compra_gado i "
         "WHERE i.id_ordem_compra_gado = l.id_ordem_compra_gado AND i.id_especie_gado = cp.id_especie_gado)"},
        {"cabeças recebidas que não são as compradas",
         "SELECT string_agg(CAST(r.id_ordem_compra_gado AS text), ',') FROM (SELECT r.id_ordem_compra_gado, "
         "sum(ir.quantidade) AS recebidas FROM zorve_pec.recebimento_gado r JOIN zorve_pec.item_recebimento_gado ir "
         "ON ir.id_recebimento_gado = r.id_recebimento_gado GROUP BY r.id_ordem_compra_gado) r "
         "WHERE r.recebidas <> (SELECT sum(quantidade) FROM zorve_pec.item_ordem_compra_gado i "
         "WHERE i.id_ordem_compra_gado = r.id_ordem_compra_gado)"},
    };
    // The checks do not stop at the first broken rule, so a change to the demo data shows its
    // consequences in one run.
    for (const Caso& c : casos) {
        const QString achados = adminValor(QString::fromUtf8(c.achados));
        // The message carries the offending ids, for example "34,151", next to the rule's name.
        EXPECT_TRUE(achados.isEmpty()) << c.nome << ": " << achados.toStdString();
    }
}

// Compares the rows each search of the header offers with a count taken directly on the tables.
// The counts repeat the filter a search must apply, such as entity type 6 for advisers or a null
// dismissal date for buyers, so a demo with more rows does not need new numbers here.
TEST_F(OrdemCompraDetalheSqlTest, AsPesquisasDoCabecalhoListamSoOQueCadaBotaoOferece) {
    // esperadas is itself a SELECT that yields one number. Most of them count table rows, while
    // "SELECT 0" stands for owner 140, whose blocked property must not be offered, and "SELECT 3"
    // for the currencies.
    struct Caso {
        const char* nome;
        QString sql;
        QString esperadas;  // the same rows counted on the tables
    } const casos[] = {
        {"assessores", S::pesquisaAssessores(),
         QStringLiteral("SELECT count(*) FROM zorve_ven.relacionamento_entidade WHERE id_tipo_entidade = 6")},
        {"proprietários", S::pesquisaProprietarios(),
         QStringLiteral("SELECT count(*) FROM zorve_pec.pecuarista p JOIN zorve_ven.relacionamento_entidade r "
                        "ON r.id_entidade = p.id_pecuarista AND r.id_tipo_entidade = 5")},
        {"propriedades", S::pesquisaPropriedades(108), QStringLiteral("SELECT count(*) FROM zorve_pec.propriedade_rural WHERE id_entidade = 108")},
        {"propriedade bloqueada", S::pesquisaPropriedades(140), QStringLiteral("SELECT 0")},
        {"compradores", S::pesquisaCompradores(),
         QStringLiteral("SELECT count(*) FROM zorve_rh.funcionario WHERE data_demissao IS NULL AND id_entidade IS NOT NULL")},
        {"responsável pelo abate", S::pesquisaResponsavelAbate(), QStringLiteral("SELECT count(*) FROM zorve_ven.entidade WHERE ativa = 1")},
        {"procedência", S::pesquisaDestinoAbate(),
         QStringLiteral("SELECT count(*) FROM zorve_pec.destino_abate WHERE tipo_destino = 'P' AND coalesce(ativo, 1) = 1")},
        {"moeda", S::pesquisaMoeda(), QStringLiteral("SELECT 3")},
        {"transportadora", S::pesquisaTransportadora(), QStringLiteral("SELECT count(*) FROM zorve_ven.transportadora")},
    };
    // Each search is opened as the window would receive it, without rewriting its text, so a
    // syntax error in one of them surfaces here as well.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The buyers are searched by TF_PesquisaGlobal, which binds the typed pattern.
        const Parametros busca{{QStringLiteral("WordSearch"), QStringLiteral("%")}};
        // The pattern is bound just where the text names :WordSearch, and the other searches get
        // an empty map. "%" matches whatever text is there, so the search lists its full offer and
        // can be compared with a plain count.
        const auto q = abre({caso.sql}, caso.sql.contains(QLatin1String(":WordSearch")) ? busca : Parametros{});
        // toInt gives 0 for an empty answer, so an expected count that could not be read would
        // agree with an empty search.
        EXPECT_EQ(q->recordCount(), adminValor(caso.esperadas).toInt());
    }
    // The comparison above would also hold with 0 on both sides. This makes sure the demo has at
    // least one buyer, so that the pattern has really matched something.
    EXPECT_GT(abre({S::pesquisaCompradores()}, {{QStringLiteral("WordSearch"), QStringLiteral("%")}})->recordCount(), 0);
}

// Checks the columns the server computes, dataset by dataset: items, lots, live-weight
// negotiation, order results, payment forms and advances. Several steps change a demo row to reach
// an edge case and put it back before the next dataset is read, so the order of the statements
// matters.
TEST_F(OrdemCompraDetalheSqlTest, OsCamposCalculadosDosItensDoLoteEDaNegociacao) {
    // Items: a null price situation reads "O", the texts follow the codes.
    admin(QStringLiteral("UPDATE zorve_pec.item_ordem_compra_gado SET situacao = NULL "
                         "WHERE id_ordem_compra_gado = 151 AND id_especie_gado = 2"));
    // Opened after the UPDATE, because a query opened earlier would still hold the old situation.
    auto itens = abre(S::Q_Item_Ordem_Compra_Gado(), {{"ID_ORDEM_COMPRA_GADO", 151}});
    // "Código" is the species here: the UPDATE above picked the same row by id_especie_gado = 2.
    ASSERT_TRUE(itens->locate(QStringLiteral("Código"), {2}));
    // Two fields in one comparison: the code "O", given in place of the null, followed by its text
    // "Ok", makes "OOk".
    EXPECT_EQ(texto(*itens, "SITUACAO") + texto(*itens, "DESCRICAO_SITUACAO"), QStringLiteral("OOk"));
    // The null has been read, so the item gets a situation again before other tests open order
    // 151.
    admin(QStringLiteral("UPDATE zorve_pec.item_ordem_compra_gado SET situacao = 'A' "
                         "WHERE id_ordem_compra_gado = 151 AND id_especie_gado = 2"));
    // The variable is reused for order 1, where species 2 is still waiting for release.
    itens = abre(S::Q_Item_Ordem_Compra_Gado(), {{"ID_ORDEM_COMPRA_GADO", 1}});
    ASSERT_TRUE(itens->locate(QStringLiteral("Código"), {2}));
    EXPECT_EQ(texto(*itens, "DESCRICAO_SITUACAO"), QStringLiteral("Ag. Liberação"));
    EXPECT_EQ(texto(*itens, "DESCRICAO_RACA"), QStringLiteral("NELORE"));

    // Lots: species, pens, received heads, a closed settlement; a carcass-weight order hides a
    // lot whose slaughter started without cattle penned in it.
    auto lotes = abre(S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", 1}});
    // Fatal, since the checks below would otherwise read the fields of another lot.
    ASSERT_TRUE(lotes->locate(QStringLiteral("ID_LOTE_ABATE"), {90001}));
    EXPECT_EQ(texto(*lotes, "ESPECIE"), QStringLiteral("NOVILHA"));
    EXPECT_EQ(texto(*lotes, "CURRAL"), QStringLiteral("C-12"));
    // The heads on this lot's row, the same 37 that the lot summary gives as TOTAL_CABECAS in the
    // totals test.
    EXPECT_EQ(lotes->fieldByName(QStringLiteral("QUANTIDADE")).asInteger(), 37);
    // The expected heads come from the items of the whole order and not from this lot, because an
    // order item says nothing about lots. The figure may therefore differ from the 37 above.
    EXPECT_EQ(lotes->fieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).asInteger(),
              adminValor(QStringLiteral("SELECT sum(quantidade) FROM zorve_pec.item_ordem_compra_gado "
                                        "WHERE id_ordem_compra_gado = 1")).toInt());
    // Order 1 shows both states side by side: 90001 is already slaughtered, while 90002 below is
    // still in its pen.
    EXPECT_EQ(texto(*lotes, "SITUACAO_LOTE_GRID"), QStringLiteral("ABATIDO"));
    EXPECT_EQ(texto(*lotes, "PECUARISTA"), adminValor(QStringLiteral("SELECT nome FROM zorve_ven.entidade WHERE id_entidade = 108")));
    EXPECT_EQ(texto(*lotes, "UF"), QStringLiteral("GO"));
    EXPECT_EQ(texto(*lotes, "SITUACAO_LOTE_DESCRICAO"), QStringLiteral("Não"));
    // Lot 90001 has no closed settlement; the opposite answer is checked on order 2 below.
    EXPECT_EQ(lotes->fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger(), 0);
    ASSERT_TRUE(lotes->locate(QStringLiteral("ID_LOTE_ABATE"), {90002}));
    EXPECT_EQ(texto(*lotes, "SITUACAO_LOTE_GRID"), QStringLiteral("CURRAL"));
    // Takes the cattle of lot 90002 away by emptying the lot in its pen row. The row itself stays,
    // so it can be linked again two lines below.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_curral SET id_lote_abate = NULL WHERE id_lote_abate_curral = 90002"));
    // One of the order's two lots must be gone: 90001 still has its pen and 90002 has lost it.
    EXPECT_EQ(abre(S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", 1}})->recordCount(), 1);
    // Links the pen again. Without this, lot 90002 would be missing in later tests that locate it.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_curral SET id_lote_abate = 90002 WHERE id_lote_abate_curral = 90002"));
    lotes = abre(S::Q_LoteAbate(), {{"ID_ORDEM_COMPRA", 2}});
    // No locate is needed, because the field is read from the first row the query brings for order
    // 2.
    EXPECT_EQ(lotes->fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger(), 1);

    // Live-weight negotiation: net farm weight and real yield from the weighings.
    auto vivo = abre(S::Q_LoteAbateNegociacao(), {{"ID_ORDEM_COMPRA", 3}});
    // Order 3 is the live-weight order; its lots 90004 and 90005 are the two rows the dataset test
    // counts.
    ASSERT_TRUE(vivo->locate(QStringLiteral("ID_LOTE_ABATE"), {90004}));
    EXPECT_EQ(vivo->fieldByName(QStringLiteral("DESCONTO_QUILOS")).asDecimal().toString(), QStringLiteral("24.500"));
    // The net weight is what remains after the discount above: 6275.500 + 24.500 = 6300.000 gross.
    // With the 6100 of lot 90005 that makes the 12400 passed as PESO_ORIGEM below.
    EXPECT_EQ(vivo->fieldByName(QStringLiteral("PESO_FAZENDA_LIQUIDO")).asDecimal().toString(), QStringLiteral("6275.500"));
    // Carcass kilos over net farm kilos, in percent with two decimals. The expected value divides
    // by 6275.5, so a query using the gross 6300 would give a lower yield and fail. The coalesce
    // lets a carcass with one weighed half count with that half.
    EXPECT_EQ(vivo->fieldByName(QStringLiteral("RENDIMENTO")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT round(sum(peso1 + coalesce(peso2, 0)) / 6275.5 * 100, 2) "
                                        "FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 90004")));
    // A farm weight of zero would be the divisor of the yield, so this reaches the division by
    // zero.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET peso_fazenda = 0 WHERE id_lote_abate = 90005"));
    vivo = abre(S::Q_LoteAbateNegociacao(), {{"ID_ORDEM_COMPRA", 3}});
    ASSERT_TRUE(vivo->locate(QStringLiteral("ID_LOTE_ABATE"), {90005}));
    // The yield must read 0 and the lot must still be listed: neither a server error nor a missing
    // row is accepted.
    EXPECT_EQ(vivo->fieldByName(QStringLiteral("RENDIMENTO")).asInteger(), 0);
    // Gives lot 90005 its 6100 kg back, after the zero has been read.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET peso_fazenda = 6100 WHERE id_lote_abate = 90005"));

    // Order-level live-weight results; an order without weighings has no row.
    auto totais = abre(S::Q_TotaisNegociacaoPesoVivo(),
                       {{"ID_ORDEM_COMPRA_GADO", 3}, {"PESO_ORIGEM", 12400}, {"RENDIMENTO_NEGOCIADO", 52}});
    // The heads of both lots together, since this result is kept per order and not per lot.
    EXPECT_EQ(totais->fieldByName(QStringLiteral("CABECAS")).asInteger(), 26);
    EXPECT_EQ(totais->fieldByName(QStringLiteral("QUEBRA_PESO_VIAGEM_CB")).asDecimal().toString(), QStringLiteral("9.62"));
    // Order 151 has no weighings, so the result is an empty set and not a row of zeros. Code that
    // reads these totals has to test for the empty set first.
    EXPECT_EQ(abre(S::Q_TotaisNegociacaoPesoVivo(),
                   {{"ID_ORDEM_COMPRA_GADO", 151}, {"PESO_ORIGEM", 0}, {"RENDIMENTO_NEGOCIADO", 0}})->recordCount(), 0);

    // Payment forms: live cash of the day and the stored comparison.
    auto formas = abre(S::Q_Forma_Pagamento(), {{"ID_ORDEM_COMPRA_GADO", 1}, {"CODIGO_EMPRESA", 1}});
    formas->first();
    EXPECT_EQ(texto(*formas, "DESCRICAO_FORMA_PAGAMENTO"), QStringLiteral("A Vista"));
    // The cash shown beside a payment form is looked up for the form's day and company, which is
    // why CODIGO_EMPRESA is a parameter of this query.
    EXPECT_EQ(formas->fieldByName(QStringLiteral("CAIXA_DISPONIVEL")).asInteger(), 180000);
    EXPECT_EQ(texto(*formas, "ESPECIE_TITULO"), QStringLiteral("DP"));

    // Advances whose bank is not registered are not listed.
    auto adiantamentos = abre(S::Q_Adiantamento(), {{"ID_ORDEM_COMPRA_GADO", 1}});
    adiantamentos->first();
    EXPECT_EQ(texto(*adiantamentos, "Deduzir"), QStringLiteral("Sim"));
    // The bank's name comes from the bank's own register, and this is the join that leaves out an
    // advance whose bank is not there.
    EXPECT_EQ(texto(*adiantamentos, "Nome Banco"), QStringLiteral("BANCO DO BRASIL S.A."));
}

// Follows the money of a lot's price lines from the gross total to the net value, first on the
// settled lot 90003, then on 90001 without a settlement, and last on a live-weight order with two
// purchase units.
TEST_F(OrdemCompraDetalheSqlTest, AsLinhasDePrecoDoLoteTotalizamEDeduzemOAcerto) {
    // The advance of 500 is passed in by the caller, not read from the order, and has to come off
    // the final value together with the taxes and expenses.
    auto linhas = abre(S::Q_LoteAbatePreco(), {{"ID_LOTE_ABATE", 90003},
                                               {"TIPO_PESO", QStringLiteral("M")},
                                               {"ID_ORDEM_COMPRA_GADO", 2},
                                               {"CODIGO_EMPRESA", 1},
                                               {"ADIANTAMENTO", 500}});
    ASSERT_EQ(linhas->recordCount(), 3);
    // The price is per arroba of 15 kg, so each line is worth kilos x price / 15; 570 kg at 300
    // make 11400. The sum is rounded once at the end, and rounding line by line could differ by a
    // cent.
    const QString esperado = adminValor(QStringLiteral(
        "SELECT round(sum(peso_liquido * valor_unitario / 15), 2) FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 90003"));
    // Gathers the share of each line, which must make up the whole lot.
    double percentual = 0;
    for (linhas->first(); !linhas->eof(); linhas->next()) {
        // The lot's total is repeated on each line, so the window can show it whichever line is
        // current.
        EXPECT_EQ(linhas->fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal().toString(), esperado);
        percentual += linhas->fieldByName(QStringLiteral("PERCENTUAL_TOTAL")).asFloat();
    }
    // Shares rounded to two decimals are each off by up to 0.005, at most 0.015 for three lines,
    // hence the tolerance of 0.02 instead of an exact 100.
    EXPECT_NEAR(percentual, 100.0, 0.02);
    linhas->first();
    // The deductions are read from the first line. They belong to the whole lot, so adding them up
    // over the three lines would count them three times.
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("DESPESAS")).asDecimal().toString(), QStringLiteral("1250.00"));
    // At 1.5 % this stands for a base of 174030.00, and the withholding of 174.03 below is 0.1 %
    // of the same base.
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("VALOR_FUNRURAL")).asDecimal().toString(), QStringLiteral("2610.45"));
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("VALOR_IRRF")).asDecimal().toString(), QStringLiteral("174.03"));
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("VALOR_CSLL")).asDecimal().toString(), QStringLiteral("58.01"));
    // The amount taken off is 1250.00 + 2610.45 + 174.03 + 58.01 = 4092.49, plus the advance of
    // 500 passed above, 4592.49 in all. Decimals are compared as numbers, so trailing zeros do not
    // matter.
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).asDecimal(),
              Decimal::parse(esperado) - Decimal::parse(QStringLiteral("4592.49")));

    // Unit value computed from the negotiated value, the line discount and the bonus; the
    // invoice quantity falls back to the weighed one.
    linhas = abre(S::Q_LoteAbatePreco(), {{"ID_LOTE_ABATE", 90001},
                                          {"TIPO_PESO", QStringLiteral("M")},
                                          {"ID_ORDEM_COMPRA_GADO", 1},
                                          {"CODIGO_EMPRESA", 1}});
    // Several lines share lot 90001, so the line is picked by its own id before its figures are
    // read.
    ASSERT_TRUE(linhas->locate(QStringLiteral("ID_LOTE_ABATE_PRECO"), {90001}));
    // Compared as a number because the scale of the computed value does not matter here, just its
    // amount.
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("UNITARIO_CALCULADO")).asDecimal().toString().toDouble(), 300.98);
    EXPECT_EQ(texto(*linhas, "UNIDADE_DESCONTO"), QStringLiteral("R$"));  // a class without percent discount
    // The parameter takes the code "M" while the field of the same name returns the readable word,
    // so the field's value cannot be passed back as the parameter.
    EXPECT_EQ(texto(*linhas, "TIPO_PESO"), QStringLiteral("Morto"));
    EXPECT_EQ(texto(*linhas, "RASTREADO"), QStringLiteral("S"));
    // No advance was passed for this lot, and the unset parameter has to count as 0 and not turn
    // the totals into null.
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).asInteger(), 0);
    ASSERT_TRUE(linhas->locate(QStringLiteral("ID_LOTE_ABATE_PRECO"), {90003}));
    // The blank after "TF" is part of the value the query returns; the comparison is exact and
    // fails if it is trimmed.
    EXPECT_EQ(texto(*linhas, "TIPIFICACAO"), QStringLiteral("TF "));
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("DESCONTO")).asInteger(), 10);

    // A live-weight order shows its live lines under "V" and its carcass lines under "M";
    // the kilogram purchase unit drops the division by 15.
    linhas = abre(S::Q_LoteAbatePreco(), {{"ID_LOTE_ABATE", 90004},
                                          {"TIPO_PESO", QStringLiteral("V")},
                                          {"ID_ORDEM_COMPRA_GADO", 3},
                                          {"CODIGO_EMPRESA", 2}});
    // Under "V" the order gives its live line alone; the carcass line of the same lot is asked for
    // separately with "M".
    ASSERT_EQ(linhas->recordCount(), 1);
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("DESCONTO")).asInteger(), 0);
    // The unit belongs to the company and not to the order, so the change affects the lines of
    // company 2 at large and has to last as short as possible.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'K' WHERE codigo_empresa = 2"));
    // Opened while the unit is "K". The values are computed at this moment, and the rows keep them
    // after the parameter has gone back.
    linhas = abre(S::Q_LoteAbatePreco(), {{"ID_LOTE_ABATE", 90004},
                                          {"TIPO_PESO", QStringLiteral("M")},
                                          {"ID_ORDEM_COMPRA_GADO", 3},
                                          {"CODIGO_EMPRESA", 2}});
    // Goes back to the arroba before the assertions, because a failed ASSERT leaves the test at
    // once and would otherwise keep the company on kilograms.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'A' WHERE codigo_empresa = 2"));
    ASSERT_EQ(linhas->recordCount(), 1);
    // Kilos x price with no division. Under the arroba the same line would give 1067500 / 15,
    // about 71166.67, so the two units cannot be mistaken for each other.
    EXPECT_EQ(linhas->fieldByName(QStringLiteral("TOTAL")).asDecimal().toString(), QStringLiteral("1067500.0000"));
    // A carcass-weight order never shows live lines.
    EXPECT_EQ(abre(S::Q_LoteAbatePreco(), {{"ID_LOTE_ABATE", 90004},
                                           {"TIPO_PESO", QStringLiteral("V")},
                                           {"ID_ORDEM_COMPRA_GADO", 1},
                                           {"CODIGO_EMPRESA", 1}})->recordCount(), 0);
}

// Order 1 has two guides, each reached from an entry invoice. The test reads both and then breaks
// one link at a time, expecting exactly one guide to disappear each time.
TEST_F(OrdemCompraDetalheSqlTest, AsGuiasDeIcmsVemDasNotasDeEntradaPeloNumeroDaNota) {
    auto guias = abre(S::Qr_OrdemComprasGuia(), {{"ID_ORDEM_COMPRA_GADO", 1}});
    // Fatal, because the fields of both rows are read next.
    ASSERT_EQ(guias->recordCount(), 2);
    guias->first();
    // The rows come in the order of the invoice number, 118204 before 118205, and the checks
    // depend on that order.
    EXPECT_EQ(texto(*guias, "NUMERO_NOTA"), QStringLiteral("118204"));
    EXPECT_EQ(texto(*guias, "CFOP"), QStringLiteral("1101"));
    EXPECT_EQ(guias->fieldByName(QStringLiteral("VALOR_ICMS")).asDecimal().toString(), QStringLiteral("8120.55"));
    EXPECT_EQ(texto(*guias, "NUMERO_GUIA"), QStringLiteral("GR-2026-55810"));
    // The name is compared with its blanks trimmed, which the query does as well.
    EXPECT_EQ(texto(*guias, "PECUARISTA"),
              adminValor(QStringLiteral("SELECT trim(nome) FROM zorve_ven.entidade WHERE id_entidade = 108")));
    // The breeder's public code, not the internal id: entity 108 is known to the user as 2008.
    EXPECT_EQ(texto(*guias, "CODIGO_PECUARISTA"), QStringLiteral("2008"));
    // The state on the guide is not the one on the lots: for this same order the lot query gives
    // "GO".
    EXPECT_EQ(texto(*guias, "UF"), QStringLiteral("MS"));
    // The second invoice differs in its CFOP, which shows that the code is read per invoice and
    // not once for the order.
    guias->next();
    EXPECT_EQ(texto(*guias, "NUMERO_NOTA"), QStringLiteral("118205"));
    EXPECT_EQ(texto(*guias, "CFOP"), QStringLiteral("1102"));

    // An entry invoice without its electronic invoice, or whose supplier is unknown, leaves
    // its guide out.
    admin(QStringLiteral("UPDATE zorve_mat.nota_entrada SET id_nota_fiscal = NULL WHERE id_nota_entrada = 90001"));
    // One guide left: the broken invoice 90001 loses its own and 90002 keeps its own.
    EXPECT_EQ(abre(S::Qr_OrdemComprasGuia(), {{"ID_ORDEM_COMPRA_GADO", 1}})->recordCount(), 1);
    // Repairs the first invoice and breaks the second in a single call. If the first were left
    // broken, the count below would be 0 and would not tell which condition removed the guide.
    admin(QStringLiteral("UPDATE zorve_mat.nota_entrada SET id_nota_fiscal = 90002 WHERE id_nota_entrada = 90001;"
                         "UPDATE zorve_mat.nota_entrada SET codigo_fornecedor = NULL WHERE id_nota_entrada = 90002"));
    EXPECT_EQ(abre(S::Qr_OrdemComprasGuia(), {{"ID_ORDEM_COMPRA_GADO", 1}})->recordCount(), 1);
    // Gives the supplier back, so both guides are complete again for the tests that follow.
    admin(QStringLiteral("UPDATE zorve_mat.nota_entrada SET codigo_fornecedor = 5108 WHERE id_nota_entrada = 90002"));
}

// Shows that the query joins two sources: the requests of the order itself, and requests still
// without an order whose property is in the list table clausula_in.
TEST_F(OrdemCompraDetalheSqlTest, OMonitoramentoTrazOsPedidosSemOrdemDaPropriedadeDaLista) {
    auto pedidos = abre(S::Q_OrdemCompraMonitoramento(), {{"ID_ORDEM_COMPRA_GADO", 1}});
    // Kept to compare by difference, so the test does not depend on how many requests the demo
    // gives order 1.
    const int daOrdem = pedidos->recordCount();
    pedidos->first();
    EXPECT_EQ(pedidos->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO")).asInteger(), 90001);  // newest first
    // The request is for property 1008, the order's main one, and so it is not marked as a
    // property of a receipt.
    EXPECT_EQ(pedidos->fieldByName(QStringLiteral("PROPRIEDADE_PRINCIPAL")).asInteger(), 1);
    EXPECT_EQ(pedidos->fieldByName(QStringLiteral("PROPRIEDADE_RECEBIMENTO")).asInteger(), 0);
    EXPECT_EQ(texto(*pedidos, "DESCRICAO_PROPRIEDADE"),
              adminValor(QStringLiteral("SELECT descricao FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1008")));

    // The list is filled through the window's own connection, the one the query runs on. Key 25 is
    // the list the query looks at, and the number is the property.
    db::Query lista(DataModule_Library->Database1,
                    {QStringLiteral("INSERT INTO zorve.clausula_in (chave, numero) VALUES (25, 1008)")});
    lista.execSql();
    pedidos = abre(S::Q_OrdemCompraMonitoramento(), {{"ID_ORDEM_COMPRA_GADO", 1}});
    // Just the one request of property 1008 without an order is added; the order's own requests
    // must not come twice although they are for the same property.
    EXPECT_EQ(pedidos->recordCount(), daOrdem + 1);
    EXPECT_TRUE(pedidos->locate(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), {90002}));
    // Empties list 25 on the same connection. If the row stayed, later openings of this query on
    // the session would still bring the extra request.
    db::Query limpa(DataModule_Library->Database1, {QStringLiteral("DELETE FROM zorve.clausula_in WHERE chave = 25")});
    limpa.execSql();
}

// A cached dataset's change, applied, is what the table holds. The cases run in order in
// one transaction, rolled back at the end so the demo stays as it was.
struct Gravacao {
    const char* nome;
    QStringList sql;
    db::UpdateSql comandos;
    Parametros parametros;
    // Makes the change in the cache. It may leave the query in insert or edit state, as the loop
    // posts it. An ASSERT inside it returns from this function alone, so the loop goes on and the
    // check of the stored value tells the rest.
    std::function<void(db::Query&)> altera;
    QString verificacao;  // SQL giving one value
    QString esperado;
};

// Runs real inserts, updates and deletes of the window's datasets against the server. Some cases
// use the row an earlier one inserted, such as 990001, so they cannot be reordered or run alone.
TEST_F(OrdemCompraDetalheSqlTest, OsDatasetsComAlteracoesEmCacheGravamNoBanco) {
    // The date part of the expected text of the payment form, in the same format as to_char gives
    // it.
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // The explicit return type keeps the reference. Without it the lambda would deduce a plain
    // db::Field by value, and the setters would act on a copy instead of the query's field.
    auto campo = [](db::Query& q, const char* nome) -> db::Field& { return q.fieldByName(QString::fromUtf8(nome)); };
    const Gravacao casos[] = {
        {"itens: inclusão", S::Q_Item_Ordem_Compra_Gado(), S::Upd_Item_Ordem_Compra(), {{"ID_ORDEM_COMPRA_GADO", 151}},
         [&](db::Query& q) {
             // The payment form is not filled in here, yet the stored row must say "VI": the value
             // has to come from the insert statement or from the table.
             q.insert();
             campo(q, "ID_ITEM_ORDEM_COMPRA_GADO").setAsInteger(990001);
             campo(q, "ID_ORDEM_COMPRA_GADO").setAsInteger(151);
             campo(q, "Código").setAsInteger(4);
             campo(q, "Quantidade").setAsInteger(3);
             campo(q, "Média de Peso").setAsFloat(19.5);
             campo(q, "Valor Arroba").setAsFloat(271.25);
             campo(q, "SITUACAO").setAsString(QStringLiteral("DM"));
             campo(q, "JUSTIFICATIVA").setAsString(QStringLiteral("Incluído após a aprovação"));
         },
         QStringLiteral("SELECT quantidade || ' ' || valor_arroba || ' ' || forma_pagamento || ' ' || situacao || ' ' || "
                        "justificativa FROM zorve_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 990001"),
         QStringLiteral("3 271.25 VI DM Incluído após a aprovação")},
        {"itens: alteração", S::Q_Item_Ordem_Compra_Gado(), S::Upd_Item_Ordem_Compra(), {{"ID_ORDEM_COMPRA_GADO", 151}},
         [&](db::Query& q) {
             // Finds the item the previous case inserted. It has not been committed, but the query
             // runs in the same transaction and sees it.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"), {990001}));
             q.edit();
             campo(q, "Quantidade").setAsInteger(5);
             campo(q, "FORMA_PAGAMENTO").setAsString(QStringLiteral("PR"));
         },
         QStringLiteral("SELECT quantidade || ' ' || forma_pagamento FROM zorve_pec.item_ordem_compra_gado "
                        "WHERE id_item_ordem_compra_gado = 990001"),
         QStringLiteral("5 PR")},
        {"itens: exclusão", S::Q_Item_Ordem_Compra_Gado(), S::Upd_Item_Ordem_Compra(), {{"ID_ORDEM_COMPRA_GADO", 151}},
         [](db::Query& q) {
             ASSERT_TRUE(q.locate(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO"), {990001}));
             // Removing needs no post; the query goes back to browsing with the deletion waiting
             // in the cache.
             q.remove();
         },
         QStringLiteral("SELECT count(*) FROM zorve_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 990001"),
         QStringLiteral("0")},
        {"formas de pagamento: inclusão", S::Q_Forma_Pagamento(), S::UpdForma_Pagamento(),
         {{"ID_ORDEM_COMPRA_GADO", 151}, {"CODIGO_EMPRESA", 1}},
         [&](db::Query& q) {
             // The percentage 12.5 is expected as "12.5000" and the instalment as "1000.10",
             // because the check reads the text with the scale of the columns.
             q.insert();
             campo(q, "ID_FORMA_PAGAMEN_ORDEM_COMPRA").setAsInteger(990001);
             campo(q, "ID_ORDEM_COMPRA_GADO").setAsInteger(151);
             campo(q, "Código").setAsInteger(3);
             campo(q, "Percentual").setAsFloat(12.5);
             campo(q, "Data").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
             campo(q, "FORMA_PAGAMENTO").setAsString(QStringLiteral("PR"));
             campo(q, "SEQUENCIAL_ESPECIE_TITULO").setAsInteger(90001);
             campo(q, "VALOR_PARCELA").setAsFloat(1000.10);
         },
         QStringLiteral("SELECT codigo_forma_pagamento || ' ' || porcentagem || ' ' || to_char(data, 'YYYY-MM-DD') || ' ' || "
                        "valor_parcela FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_forma_pagamen_ordem_compra = 990001"),
         QStringLiteral("3 12.5000 %1 1000.10").arg(hoje)},
        {"formas de pagamento: exclusão", S::Q_Forma_Pagamento(), S::UpdForma_Pagamento(),
         {{"ID_ORDEM_COMPRA_GADO", 151}, {"CODIGO_EMPRESA", 1}},
         [](db::Query& q) {
             // Deletes the payment form inserted just before, found by its own id, so the other
             // forms of the order are left alone.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA"), {990001}));
             q.remove();
         },
         QStringLiteral("SELECT count(*) FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_forma_pagamen_ordem_compra = 990001"),
         QStringLiteral("0")},
        {"adiantamentos: alteração", S::Q_Adiantamento(), S::UpdAdiantamento(), {{"ID_ORDEM_COMPRA_GADO", 1}},
         [&](db::Query& q) {
             // Advance 90002 of order 1 is a demo row; the rollback at the end gives it its old
             // amount back.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {90002}));
             q.edit();
             campo(q, "Valor").setAsFloat(1900.55);
             campo(q, "DEDUZ_ACERTO_FINAL").setAsInteger(1);
         },
         QStringLiteral("SELECT valor || ' ' || deduz_acerto_final FROM zorve_pec.adiantamento_compra_gado "
                        "WHERE id_adiantamento_compra_gado = 90002"),
         QStringLiteral("1900.55 1")},
        {"contas bancárias: inclusão", S::Q_AcertoContasBancarias(), S::UpdAcertoContasBancarias(),
         {{"id_ordem_compra_gado", 151}},
         [&](db::Query& q) {
             // The account is linked to the order by its id alone; the bank's details shown in the
             // dataset are not written.
             q.insert();
             campo(q, "ID_ACERTO_CONTA_BANCARIA").setAsInteger(990001);
             campo(q, "ID_ORDEM_COMPRA_GADO").setAsInteger(151);
             campo(q, "ID_CONTA_CORRENTE_ENTIDADE").setAsInteger(90002);
         },
         QStringLiteral("SELECT id_conta_corrente_entidade FROM zorve_pec.acerto_conta_bancaria WHERE id_acerto_conta_bancaria = 990001"),
         QStringLiteral("90002")},
        {"tabela de desconto: alteração", S::Q_TabelaDesconto(), S::Upd_TabelaDesconto(), {{"ID_ORDEM_COMPRA_GADO", 1}},
         [&](db::Query& q) {
             // No id is chosen, the first row will do. The check finds it again by the value 7.25,
             // so no other row of the table may have that percentage. The user and the date of the
             // change are not set here and must still be filled in the stored row.
             q.first();
             q.edit();
             campo(q, "PERCENTUAL_DESCONTO").setAsFloat(7.25);
         },
         QStringLiteral("SELECT percentual_desconto || ' ' || usuario_alteracao || ' ' || (data_alteracao IS NOT NULL) "
                        "FROM zorve_pec.ordem_compra_tabela_desconto WHERE percentual_desconto = 7.25"),
         QStringLiteral("7.2500 %1 true").arg(usuario())},
        {"lotes: observação e situação", S::Q_LoteAbate(), S::Upd_LoteAbate_obsAcerto(), {{"ID_ORDEM_COMPRA", 1}},
         [&](db::Query& q) {
             // SITUACAO_LOTE_ABATE is the dataset's name for the column situacao. The expected
             // "Conferido1C" is the note, the flag 1 and the situation C run together.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_LOTE_ABATE"), {90002}));
             q.edit();
             campo(q, "OBSERVACOES_ACERTO").setAsString(QStringLiteral("Conferido"));
             campo(q, "HABILITADO_UE").setAsInteger(1);
             campo(q, "SITUACAO_LOTE_ABATE").setAsString(QStringLiteral("C"));
         },
         QStringLiteral("SELECT observacoes_acerto || habilitado_ue || situacao FROM zorve_pec.lote_abate WHERE id_lote_abate = 90002"),
         QStringLiteral("Conferido1C")},
        {"linhas de preço", S::Q_LoteAbatePreco(), S::Upd_LoteAbatePreco(),
         {{"ID_LOTE_ABATE", 90002}, {"TIPO_PESO", QStringLiteral("M")}, {"ID_ORDEM_COMPRA_GADO", 1}, {"CODIGO_EMPRESA", 1}},
         [&](db::Query& q) {
             q.first();
             q.edit();
             campo(q, "DESCONTO EFETUADO").setAsFloat(2);
             campo(q, "PESO_LIQUIDO").setAsFloat(3528);
             campo(q, "QUANTIDADE_ACERTO").setAsInteger(17);
             // A cleared amount must be stored as 0.00 and not as null. A null would also turn the
             // whole concatenated text of the check into null.
             campo(q, "VALOR_DESCONTO_FUNRURAL").clear();
             campo(q, "JUSTIFICATIVA_ALTERACAO_VALOR").setAsString(QStringLiteral("Reclassificado"));
         },
         QStringLiteral("SELECT desconto || ' ' || peso_liquido || ' ' || quantidade_acerto || ' ' || valor_desconto_funrural "
                        "|| ' ' || justificativa_alteracao_valor FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = 90004"),
         QStringLiteral("2.0000 3528.000 17.0 0.00 Reclassificado")},
        {"peso vivo por lote", S::Q_LoteAbateNegociacao(), S::UPDSQL_LoteAbateNefociacao(), {{"ID_ORDEM_COMPRA", 3}},
         [&](db::Query& q) {
             // The net weight and the real yield in this dataset are computed, so just the farm
             // weight and the negotiated yield are written.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_LOTE_ABATE"), {90005}));
             q.edit();
             campo(q, "PESO_FAZENDA").setAsFloat(6150);
             campo(q, "RENDIMENTO_NEGOCIADO").setAsFloat(52.5);
         },
         QStringLiteral("SELECT peso_fazenda || ' ' || rendimento_negociado FROM zorve_pec.lote_abate WHERE id_lote_abate = 90005"),
         QStringLiteral("6150.000 52.50")},
        {"preços negociados", S::QNegociacaoEspecie(), S::UpdateSQLNegociacaoEspecie(), {{"id_ordem_compra_gado", 151}},
         [&](db::Query& q) {
             // The check counts the rows with 333.33 and expects exactly one, which also proves
             // that the update did not spread to the order's other species.
             q.first();
             q.edit();
             campo(q, "VALOR_NEGOCIADO").setAsFloat(333.33);
         },
         QStringLiteral("SELECT count(*) FROM zorve_pec.preco_originacao_item_oc WHERE id_ordem_compra_gado = 151 "
                        "AND valor_negociado = 333.33"),
         QStringLiteral("1")},
        {"contratos de venda", S::Q_ContratoVenda(), S::Upd_ContratoVenda(), {{"id_ordem_compra_gado", 151}},
         [&](db::Query& q) {
             // The order already has one contract in the demo, so the insert must bring the count
             // to 2.
             q.insert();
             campo(q, "ID_ORDEM_COMPRA_GADO_CONTRATO").setAsInteger(990001);
             campo(q, "ID_ORDEM_COMPRA_GADO").setAsInteger(151);
             campo(q, "ID_CONTRATO").setAsInteger(90002);
         },
         QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado_contrato WHERE id_ordem_compra_gado = 151"),
         QStringLiteral("2")},
        {"monitoramento: novo pedido", S::Q_OrdemCompraMonitoramento(), S::UpdateSQLOrdemCompraMonitoramento(),
         {{"ID_ORDEM_COMPRA_GADO", 151}},
         [&](db::Query& q) {
             // The request goes in with the code 0, and the table must hold the text "Em Análise".
             // The date is not set here either, and the check expects it to be filled.
             q.insert();
             campo(q, "ID_ORDEM_COMPRA_MONITORAMENTO").setAsInteger(990001);
             campo(q, "ID_ORDEM_COMPRA_GADO").setAsInteger(151);
             campo(q, "ID_SOLICITACAO").setAsString(QStringLiteral("SOL-1"));
             campo(q, "SITUACAO_SOLICITACAO").setAsInteger(0);
         },
         QStringLiteral("SELECT id_solicitacao || ' ' || status || ' ' || (data IS NOT NULL) FROM "
                        "zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_monitoramento = 990001"),
         QStringLiteral("SOL-1 Em Análise true")},
        {"monitoramento: resposta", S::Q_OrdemCompraMonitoramento(), S::UpdateSQLOrdemCompraMonitoramento(),
         {{"ID_ORDEM_COMPRA_GADO", 151}},
         [&](db::Query& q) {
             // Answers the request of the case before. The check asks the server's own routine for
             // the order's status, so it covers both the stored row and how the server reads it.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), {990001}));
             q.edit();
             campo(q, "SITUACAO_MONITORAMENTO").setAsInteger(3);
             campo(q, "DESCRICAO_MONITORAMENTO").setAsString(QStringLiteral("Bloqueado"));
         },
         QStringLiteral("SELECT zorve_pec.pkg_ordem_compra_monitoramento_status_monitoramento(151)"),
         QStringLiteral("Bloqueado")},
        {"resultado do monitoramento: anotações", S::Q_Monitoramento(), S::Upd_Monitoramento(),
         {{"id_monitoramento", QStringLiteral("MON-55120")}},
         [&](db::Query& q) {
             // The identifier brings a single row, so there is nothing to locate.
             q.edit();
             campo(q, "Anotações").setAsString(QStringLiteral("Conferido com o CAR"));
         },
         QStringLiteral("SELECT anotacoes FROM zorve_pec.ordem_compra_monitoramento WHERE id_monitoramento = 'MON-55120'"),
         QStringLiteral("Conferido com o CAR")},
        {"monitoramento: exclusão", S::Q_OrdemCompraMonitoramento(), S::UpdateSQLOrdemCompraMonitoramento(),
         {{"ID_ORDEM_COMPRA_GADO", 151}},
         [](db::Query& q) {
             // Comes after the answer because that case still needs the request this one deletes.
             ASSERT_TRUE(q.locate(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"), {990001}));
             q.remove();
         },
         QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_monitoramento = 990001"),
         QStringLiteral("0")},
    };
    // A reference to the window's connection: the transaction, the datasets and the checks have to
    // share one session.
    db::Database& banco = DataModule_Library->Database1;
    // Opened before the first change, so the inserts made under the 990001 ids and the edits to
    // demo rows can be undone together at the end.
    banco.startTransaction();
    for (const Gravacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db::Query q(banco, caso.sql);
        // Set before opening, so that the query knows from the start that its changes go through
        // these statements.
        q.setUpdateObject(&caso.comandos);
        for (auto p = caso.parametros.begin(); p != caso.parametros.end(); ++p) q.paramByName(p.key()).setValue(p.value());
        q.open();
        caso.altera(q);
        // Covers the three kinds of change: an insert or edit is still open and has to be posted,
        // while a removal is already back in browse state, where there is nothing to post.
        if (q.state() != db::Dataset::State::Browse) q.post();
        // This sends the cached changes to the server, and commitUpdates then clears the cache. It
        // does not end the database transaction, which the rollback after the loop still undoes.
        q.applyUpdates();
        q.commitUpdates();
        // Reads on the same connection, since the changes are not committed and adminValor could
        // not see them. The cast to text lets counts, amounts and strings be compared in the same
        // way.
        db::Query verifica(banco, {QStringLiteral("SELECT CAST((%1) AS text) AS r").arg(caso.verificacao)});
        verifica.open();
        EXPECT_EQ(texto(verifica, "r"), caso.esperado);
    }

    // A statement that runs directly, without a dataset: it sets one situation on the items of an
    // order. It is still inside the transaction.
    db::Query situacao(banco, S::Q_AtualizaItem());
    situacao.paramByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("L"));
    situacao.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsInteger(151);
    situacao.execSql();
    // DISTINCT reduces the items to their different situations. A single "L" proves that each item
    // was changed; one item left behind would give something like "A,L".
    db::Query itens(banco, {QStringLiteral("SELECT string_agg(DISTINCT situacao, ',') AS r FROM zorve_pec.item_ordem_compra_gado "
                                           "WHERE id_ordem_compra_gado = 151")});
    itens.open();
    EXPECT_EQ(texto(itens, "r"), QStringLiteral("L"));
    // Gives back the rows changed in orders 1, 3 and 151 and drops the inserted ones. A commit
    // here would leave, among others, a second contract in order 151 and break the dataset counts.
    banco.rollback();
}

// The flag lives in the database session, so one desk that switches it on must not change how the
// server treats the price lines of another desk.
TEST_F(OrdemCompraDetalheSqlTest, ASinalizacaoDeGerarRegistrosEDaSessao) {
    // Asks the server routine directly through libpq, so the same question can be put to
    // connections that have no data module. The text is copied into a QString before PQclear frees
    // the result.
    auto valor = [](PGconn* c) {
        PGresult* r = PQexec(c, "SELECT zorve_pec.pkg_lote_abate_preco_get_g_gerar_registros()");
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    };
    // The starting point: off in a session that has not set it.
    EXPECT_EQ(valor(conn), QStringLiteral("0"));
    db::Query liga(DataModule_Library->Database1, S::gerarRegistros());
    liga.paramByName(QStringLiteral("VALOR")).setAsInteger(1);
    // The statement returns a result, so it is opened and not executed; opening it is what sets
    // the flag.
    liga.open();
    // conn is expected to be the session the data module works on, so it sees the value that was
    // just set.
    EXPECT_EQ(valor(conn), QStringLiteral("1"));
    // A second connection, under another user, opened while the flag is on in the first. It must
    // still read 0.
    PGconn* outra = TestDatabase::instance().connect(TestDatabase::instance().userB());
    EXPECT_EQ(valor(outra), QStringLiteral("0"));
    // The raw connection belongs to this test and has to be closed by hand.
    PQfinish(outra);
    // The query is closed before the parameter changes and opened again, because the flag is set
    // by opening. Going back to 0 also leaves the session as it was found.
    liga.close();
    liga.paramByName(QStringLiteral("VALOR")).setAsInteger(0);
    liga.open();
    EXPECT_EQ(valor(conn), QStringLiteral("0"));
}

// Breaks the net weight of one more line, runs the recalculation for orders 1 and 3, and checks
// both the corrected figures and a line that must stay untouched.
TEST_F(OrdemCompraDetalheSqlTest, OsPesosDivergentesSaoRecalculadosEmTodosOsLotesDaOrdem) {
    // A second divergent lot: the net weight ignores the yield of a live line.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET peso_liquido = 6100, quantidade_acerto = 10 "
                         "WHERE id_lote_abate_preco = 90010"));
    auto divergentes = abre(S::pesosDivergentes(), {{"ID_ORDEM_COMPRA_GADO", 3}});
    // Just the lot altered above differs in order 3; its other lot, 90004, must not be listed.
    ASSERT_EQ(divergentes->recordCount(), 1);
    EXPECT_EQ(divergentes->fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger(), 90005);

    // The statement takes an order and not a lot, so one run per order has to clear its
    // divergences. Order 1 already has a divergent lot in the demo and order 3 got one above.
    for (const qint64 ordem : {1, 3}) {
        db::Query atualiza(DataModule_Library->Database1, S::Q_Atualiza_Pesos());
        atualiza.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsInteger(ordem);
        // The correction is done by the server; the empty result on the next line is the same
        // check that found the divergence before.
        atualiza.execSql();
        EXPECT_EQ(abre(S::pesosDivergentes(), {{"ID_ORDEM_COMPRA_GADO", ordem}})->recordCount(), 0);
    }
    EXPECT_EQ(adminValor(QStringLiteral("SELECT peso_liquido FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = 90003")),
              QStringLiteral("468.000"));  // (520 - 0 - 10 %) x 100 %
    // The heads must change as well, from the 10 set above to the 12 weighed. 6100 - 9 = 6091, and
    // 51.5 % of that is 3136.865.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT peso_liquido || ' ' || quantidade_acerto FROM zorve_pec.lote_abate_preco "
                                        "WHERE id_lote_abate_preco = 90010")),
              QStringLiteral("3136.865 12.0"));  // (6100 - 9) x 51.5 %, the weighed heads
    // Lots without divergent lines keep their settled heads.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT quantidade_acerto FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = 90004")),
              QString());
    // Brings back the divergence the demo has in order 1, which the dataset test expects to find
    // as its one row.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET peso_liquido = 500 WHERE id_lote_abate_preco = 90003"));
}

// The packing list's producer of settled lot 90003 is the supplier of its settlement's entry
// invoice, also once the settlement is closed ('C'); a cancelled invoice gives the receipt's
// owner back.
TEST_F(OrdemCompraDetalheSqlTest, OPecuaristaDoRomaneioEODaNotaDoAcerto) {
    // The invoice of another supplier than the order's owner.
    const QString fornecedor = adminValor(QStringLiteral("SELECT id_entidade FROM zorve_mat.nota_entrada WHERE id_nota_entrada = 90003"));
    // In this state the invoice and the receipt name different people, so the name on the packing
    // list tells which of the two the query used.
    admin(QStringLiteral("UPDATE zorve_mat.nota_entrada SET id_entidade = 108 WHERE id_nota_entrada = 90003"));
    // Captures the supplier by value and undoes what the cases did: the settlement's situation,
    // the cancelled invoice and the changed supplier, also after a failed assertion.
    const auto restaura = qScopeGuard([fornecedor] {
        admin(QStringLiteral("UPDATE zorve_pec.acerto SET situacao_acerto = 'E' WHERE id_acerto = 90001;"
                             "UPDATE zorve_mat.nota_entrada SET situacao = NULL, id_entidade = %1 WHERE id_nota_entrada = 90003")
                  .arg(fornecedor));
    });
    // Read after the change, so this is the name of entity 108.
    const QString daNota = adminValor(QStringLiteral("SELECT e.nome FROM zorve_mat.nota_entrada n "
                                                     "JOIN zorve_ven.entidade e ON e.id_entidade = n.id_entidade "
                                                     "WHERE n.id_nota_entrada = 90003"));
    // The owner on the cattle receipt, the name to fall back on when no valid invoice is left.
    const QString doRecebimento = adminValor(QStringLiteral("SELECT e.nome FROM zorve_pec.recebimento_gado r "
                                                            "JOIN zorve_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario "
                                                            "WHERE r.id_recebimento_gado = 90002"));
    // If both names were the same, each case would pass whichever source the query took.
    ASSERT_NE(daNota, doRecebimento);
    // The statements add up, as nothing is undone between them. In the third case the settlement
    // is still at 'C' and the invoice becomes cancelled, so the change of name comes from the
    // invoice alone. The letter 'C' stands in two different columns here.
    const struct {
        const char* sql;
        QString pecuarista;
    } casos[] = {
        {"UPDATE zorve_pec.acerto SET situacao_acerto = 'E' WHERE id_acerto = 90001", daNota},
        {"UPDATE zorve_pec.acerto SET situacao_acerto = 'C' WHERE id_acerto = 90001", daNota},
        {"UPDATE zorve_mat.nota_entrada SET situacao = 'C' WHERE id_nota_entrada = 90003", doRecebimento},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        admin(QString::fromUtf8(c.sql));
        // Opened anew for each state; the row count is checked because the join to the invoice
        // must not repeat the lot.
        const auto q = abre(S::Q_PesagemCarcaca(), {{"ID_LOTE_ABATE", 90003}});
        ASSERT_EQ(q->recordCount(), 1);
        EXPECT_EQ(texto(*q, "Pecuarista"), c.pecuarista);
    }
}

// Requests the approval of order 34's modification twice, then for a new modification, and
// compares the history ids the server returns.
TEST_F(OrdemCompraDetalheSqlTest, AAprovacaoDaModificacaoEPedidaUmaVezPorModificacao) {
    // Opening this query has an effect: it records the request on the server and returns the
    // history id. The id is read as text, so an order with nothing to approve gives an empty
    // string.
    auto pede = [this](qint64 ordem) {
        return abre(S::geraAprovModificacaoOc(), {{"ID_ORDEM_COMPRA_GADO", ordem}})
            ->fieldByName(QStringLiteral("ID_HISTORICO")).asString();
    };
    const QString historico = pede(34);
    ASSERT_FALSE(historico.isEmpty());
    // The second request for the same modification returns the first id, so asking twice does not
    // create a second approval.
    EXPECT_EQ(pede(34), historico);
    // The history row must carry the type, the modification it is about and the user of the
    // session that asked.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT tipo || ' ' || id_modifica_oc || ' ' || usuario FROM "
                                        "zorve_pec.historico_aprovacao_compra WHERE id_historico_aprovacao_compra = %1")
                             .arg(historico)),
              QStringLiteral("SM 90001 ") + usuario());
    // The request also marks the modification itself, with the situation P and the user who asked,
    // and not just the history.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT situacao_aprovacao || ' ' || usuario_solicitacao_aprovacao "
                                        "FROM zorve_pec.modifica_oc WHERE id_modifica_oc = 90001")),
              QStringLiteral("P ") + usuario());
    EXPECT_TRUE(pede(151).isEmpty());  // no pending modification

    // A new modification of the same order is asked for again.
    admin(QStringLiteral("INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) "
                         "VALUES (990001, 34, current_date);"
                         "UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = 990001 WHERE id_ordem_compra_gado = 34"));
    // The order now points to modification 990001, so the earlier request no longer covers it and
    // a new id must come back.
    EXPECT_NE(pede(34), historico);
    // The order is pointed back to 90001 first, then the history rows go and after them
    // modification 990001, so nothing still refers to it when it is deleted. Clearing the request
    // fields of 90001 lets the test find it unrequested on another run.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = 90001 WHERE id_ordem_compra_gado = 34;"
                         "DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_modifica_oc IN (90001, 990001);"
                         "DELETE FROM zorve_pec.modifica_oc WHERE id_modifica_oc = 990001;"
                         "UPDATE zorve_pec.modifica_oc SET situacao_aprovacao = NULL, data_solicitacao_aprovacao = NULL, "
                         "usuario_solicitacao_aprovacao = NULL WHERE id_modifica_oc = 90001"));
}

// Has the server recompute how much of the day's purchase limit is used, starting from a
// deliberately wrong used amount, and compares it with the orders of that day.
TEST_F(OrdemCompraDetalheSqlTest, OSaldoDaAlcadaDoDiaDaOrdemERecalculado) {
    // The limit is kept per day, so the time is cut off the order's purchase date before it serves
    // as the key.
    const QString dia = adminValor(QStringLiteral(
        "SELECT date_trunc('day', data_compra) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 34"));
    // Sets a limit of 5000000 with nothing used. ON CONFLICT covers both situations, a day that
    // already has a limit and one without, and brings them to the same starting point.
    admin(QStringLiteral("INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, valor_alcada, valor_utilizado, valor_saldo) "
                         "VALUES (1, '%1', 5000000, 0, 5000000) ON CONFLICT (codigo_empresa, data) DO UPDATE "
                         "SET valor_alcada = 5000000, valor_utilizado = 0, valor_saldo = 5000000").arg(dia));
    // The statement gets the order and finds its day itself; the test does not pass the date.
    db::Query reprocessa(DataModule_Library->Database1, S::reprocessaSaldoPelaOc());
    reprocessa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
    reprocessa.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsInteger(34);
    reprocessa.execSql();
    // The used amount is the total of the day's orders of the company in the situations AP, RE and
    // AC. Orders in other situations do not take from the limit, and the order passed above is
    // just the way to the day.
    const QString utilizado = adminValor(QStringLiteral(
        "SELECT sum(valor_total) FROM zorve_pec.ordem_compra_gado WHERE codigo_empresa = 1 AND situacao IN ('AP', 'RE', 'AC') "
        "AND date_trunc('day', data_compra) = '%1'").arg(dia));
    // The balance must be the limit less the used amount. The subtraction is done with Decimal and
    // not with doubles, so that its text matches the server's to the last cent.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT valor_utilizado || ' ' || valor_saldo FROM zorve_pec.alcada_compra_diaria "
                                        "WHERE codigo_empresa = 1 AND data = '%1'").arg(dia)),
              utilizado + QStringLiteral(" ") + (Decimal::parse(QStringLiteral("5000000")) - Decimal::parse(utilizado)).toString());
}

// Compares the totals of a lot, of a settled lot, of an order and of the weighings with the same
// sums taken from the tables.
TEST_F(OrdemCompraDetalheSqlTest, OsTotaisDoLoteEDaOrdem) {
    // Lot summary of lot 90001: a lot without settlement takes the order's rate over each
    // line; the bonuses follow the programme flags.
    auto resumo = [this](int programa, int habilitado) {
        return abre(S::Q_TotalLAPreco(), {{"programa_bonus", programa}, {"participa_programa_bonus", 1},
                                          {"propriedade_habilitado_ue", habilitado}, {"codigo_empresa", 1},
                                          {"aliquota_funrural", 1.5}, {"id_lote_abate", 90001}, {"id_ordem_compra_gado", 1}});
    };
    auto lote = resumo(1, 1);
    // Rounds to four decimals per id_especie_gado_nota and then adds the groups. Rounding the
    // whole lot once could differ in the last decimal.
    const QString total = adminValor(QStringLiteral(
        "SELECT sum(t) FROM (SELECT round(sum(peso_liquido * valor_unitario / 15), 4) AS t FROM zorve_pec.lote_abate_preco "
        "WHERE id_lote_abate = 90001 GROUP BY id_especie_gado_nota) g"));
    EXPECT_EQ(lote->fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal(), Decimal::parse(total));
    EXPECT_EQ(lote->fieldByName(QStringLiteral("TOTAL_CABECAS")).asInteger(), 37);
    // The tax is rounded to cents on each line before it is added. Applying 1.5 % to the lot's
    // total could give a cent more or less.
    EXPECT_EQ(lote->fieldByName(QStringLiteral("VALOR_FUNRURAL")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT sum(round(peso_liquido * valor_unitario / 15 * 1.5 / 100, 2)) "
                                        "FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 90001")));
    // Programme and clearance are both on, the case in which the EU bonus is due.
    EXPECT_GT(lote->fieldByName(QStringLiteral("BONUS_UE")).asFloat(), 0.0);
    // The programme stays on and just the clearance is missing, which is enough to take the EU
    // bonus away.
    EXPECT_EQ(resumo(1, 0)->fieldByName(QStringLiteral("BONUS_UE")).asInteger(), 0);
    // The reverse case: the property is cleared but the company has no programme.
    lote = resumo(0, 1);
    EXPECT_EQ(lote->fieldByName(QStringLiteral("BONUS_FIDELIDADE")).asInteger(), 0);
    // Without the programme no bonus enters the net value, so it is exactly the total less the
    // tax, even with the property cleared.
    EXPECT_EQ(lote->fieldByName(QStringLiteral("VALOR_LIQUIDO")).asDecimal(),
              lote->fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal() -
                  lote->fieldByName(QStringLiteral("VALOR_FUNRURAL")).asDecimal());

    // A settled lot takes its share of the settlement's Funrural.
    auto acertado = abre(S::Q_TotalLAPreco(), {{"programa_bonus", 0}, {"codigo_empresa", 1}, {"aliquota_funrural", 1.5},
                                               {"id_lote_abate", 90003}, {"id_ordem_compra_gado", 2}});
    // The same 2610.45 that the price lines of this lot show, so both queries must take the tax
    // from the settlement in the same way. It is compared as a number to ignore the scale.
    EXPECT_EQ(acertado->fieldByName(QStringLiteral("VALOR_FUNRURAL")).asDecimal().toString().toDouble(), 2610.45);

    // Order totals: value, list value, ICMS of the state's rate.
    auto totais = abre(S::Q_Totais(), {{"ID_ORDEM_COMPRA_GADO", 1}});
    // Average weight x price x heads, added over the items without rounding, so the text must
    // agree to the last decimal.
    EXPECT_EQ(totais->fieldByName(QStringLiteral("VALOR_TOTAL")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT sum(peso_medio * valor_arroba * quantidade) FROM zorve_pec.item_ordem_compra_gado "
                                        "WHERE id_ordem_compra_gado = 1")));
    const Decimal pauta = totais->fieldByName(QStringLiteral("TOTAL_PAUTA")).asDecimal();
    // With a list value of zero the ICMS below would be 0 on both sides and prove nothing.
    EXPECT_GT(pauta.toString().toDouble(), 0.0);
    // 12 % of the list value, of which 41.67 % is due. A list value of 100000 gives 12000 and then
    // 5000.40.
    EXPECT_EQ(totais->fieldByName(QStringLiteral("VALOR_ICMS")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT round(%1 * 12 / 100 * 41.67 / 100, 2)").arg(pauta.toString())));

    // Weighing totals of a lot count the sanitary slaughter as a head.
    auto totalizacao = abre(S::Q_Totalizacao(), {{"LOTE_ABATE", 90001}, {"ID_ESPECIE_GADO", 0}, {"PRIMEIRA_CABECA", 0},
                                                 {"ULTIMA_CABECA", 99999999}});
    EXPECT_EQ(totalizacao->fieldByName(QStringLiteral("Qtde Cabeças")).asInteger(), 11);
    // The weighed items alone, the same 10 rows that the weighing datasets bring for this lot.
    EXPECT_EQ(totalizacao->fieldByName(QStringLiteral("QTDE_CABECAS_ITENS")).asInteger(), 10);
    // QUANTIDADE limits how many carcasses are added up: asked for 2, the query must return the
    // weight of 90009 and 90010 together and not that of the whole class.
    EXPECT_EQ(abre(S::Q_BuscaPeso(), {{"ID_LOTE_ABATE", 90001}, {"ID_CLASSIFICACAO_PESAGEM", 90005}, {"ID_TIPIFICACAO_GADO", 54},
                                      {"ID_ESPECIE_GADO", 3}, {"ID_QUALIDADE_CARCACA", 24}, {"QUANTIDADE", 2}})
                  ->fieldByName(QStringLiteral("PESO")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT sum(peso1 + peso2) FROM zorve_pec.carcaca_pesagem "
                                        "WHERE id_carcaca_pesagem IN (90009, 90010)")));
}

// Two desks, each on its own session, on one row of the window's datasets through the
// window's own statements: the second save over the first desk's change or delete, and a
// delete of what the first desk changed, write nothing and keep what the second typed.
TEST_F(OrdemCompraDetalheSqlTest, DuasMesasNaMesmaLinhaASegundaGravacaoNaoEscreveNada) {
    // One desk's change of a single field, or a deletion when there is no field name. In a
    // deletion valor is not used.
    struct Mudanca {
        const char* campo;  // null: the row is deleted
        QVariant valor;
    };
    // outra is the desk that saves first, esta the one that must be refused. conferencia reads the
    // stored row as one text and esperado is what the first desk's save alone leaves in it.
    struct Caso {
        const char* nome;
        QStringList sql;
        db::UpdateSql comandos;
        Parametros parametros;
        const char* chave;
        qint64 linha;
        Mudanca outra, esta;
        QString conferencia;  // the stored row, as the other desk left it
        QString esperado;
    };
    // max over no rows gives null, so a deleted item reads "excluído" and can be compared like a
    // stored one.
    const QString item = QStringLiteral("SELECT coalesce(max(quantidade || ' ' || valor_arroba), 'excluído') "
                                        "FROM zorve_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 990101");
    // The desks edit different fields of the row, and the second is refused all the same: in the
    // first case the item goes from 5 heads at 280 to "7 280.00", and the 300 typed by the second
    // desk must not be stored. The expected texts of the lot and the price line take the untouched
    // column from the table before the cases run.
    const Caso casos[] = {
        {"item alterado", S::Q_Item_Ordem_Compra_Gado(), S::Upd_Item_Ordem_Compra(), {{"ID_ORDEM_COMPRA_GADO", 151}},
         "ID_ITEM_ORDEM_COMPRA_GADO", 990101, {"Quantidade", 7}, {"Valor Arroba", 300}, item, QStringLiteral("7 280.00")},
        {"item excluído", S::Q_Item_Ordem_Compra_Gado(), S::Upd_Item_Ordem_Compra(), {{"ID_ORDEM_COMPRA_GADO", 151}},
         "ID_ITEM_ORDEM_COMPRA_GADO", 990101, {nullptr, {}}, {"Quantidade", 9}, item, QStringLiteral("excluído")},
        {"exclusão de item alterado", S::Q_Item_Ordem_Compra_Gado(), S::Upd_Item_Ordem_Compra(),
         {{"ID_ORDEM_COMPRA_GADO", 151}}, "ID_ITEM_ORDEM_COMPRA_GADO", 990101, {"Quantidade", 7}, {nullptr, {}}, item,
         QStringLiteral("7 280.00")},
        {"lote", S::Q_LoteAbate(), S::Upd_LoteAbate_obsAcerto(), {{"ID_ORDEM_COMPRA", 1}}, "ID_LOTE_ABATE", 90002,
         {"OBSERVACOES_ACERTO", QStringLiteral("OUTRA MESA")}, {"SITUACAO_LOTE_ABATE", QStringLiteral("C")},
         QStringLiteral("SELECT observacoes_acerto || coalesce(situacao, '-') FROM zorve_pec.lote_abate WHERE id_lote_abate = 90002"),
         QStringLiteral("OUTRA MESA") + adminValor(QStringLiteral(
                                            "SELECT coalesce(situacao, '-') FROM zorve_pec.lote_abate WHERE id_lote_abate = 90002"))},
        {"linha de preço do lote", S::Q_LoteAbatePreco(), S::Upd_LoteAbatePreco(),
         {{"ID_LOTE_ABATE", 90002}, {"TIPO_PESO", QStringLiteral("M")}, {"ID_ORDEM_COMPRA_GADO", 1}, {"CODIGO_EMPRESA", 1}},
         "ID_LOTE_ABATE_PRECO", 90004, {"QUANTIDADE_ACERTO", 11}, {"DESCONTO EFETUADO", 3},
         QStringLiteral("SELECT quantidade_acerto || ' ' || coalesce(desconto, 0) FROM zorve_pec.lote_abate_preco "
                        "WHERE id_lote_abate_preco = 90004"),
         QStringLiteral("11.0 ") + adminValor(QStringLiteral("SELECT coalesce(desconto, 0) FROM zorve_pec.lote_abate_preco "
                                                             "WHERE id_lote_abate_preco = 90004"))},
    };
    // What the cases change in the demo goes back as it was.
    const QString restaura = adminValor(QStringLiteral(
        "SELECT format('UPDATE zorve_pec.lote_abate SET observacoes_acerto = %L WHERE id_lote_abate = 90002;"
        " UPDATE zorve_pec.lote_abate_preco SET quantidade_acerto = %L WHERE id_lote_abate_preco = 90004;',"
        " (SELECT observacoes_acerto FROM zorve_pec.lote_abate WHERE id_lote_abate = 90002),"
        " (SELECT quantidade_acerto FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = 90004))"));
    // The second desk needs a session of its own, under another user; two queries on one
    // connection would not show how two desks meet.
    PGconn* conexaoOutra = TestDatabase::instance().connect(TestDatabase::instance().userB());
    // Wraps the raw connection in a db::Database so that the other desk uses the same query class
    // and statements as the window.
    db::Database outraMesa;
    outraMesa.attach(conexaoOutra);
    // Closes the wrapper before the connection it was attached to is finished. The restoring text
    // was built beforehand with format and %L, which writes a null as NULL, so a column that was
    // empty becomes empty again.
    const auto fim = qScopeGuard([&] {
        outraMesa.close();
        PQfinish(conexaoOutra);
        admin(restaura + QStringLiteral("DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 990101"));
    });
    // Changes the row in the cache alone. Nothing reaches the server until applyUpdates, which
    // lets the test decide which desk saves first.
    auto muda = [](db::Query& q, const Mudanca& m) {
        // Both branches give no value, so the call to remove can stand in the return.
        if (!m.campo) return q.remove();
        q.edit();
        q.fieldByName(QString::fromUtf8(m.campo)).setValue(m.valor);
        q.post();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts item 990101 back to 5 heads at 280 before each case, since the case before may have
        // changed or deleted it. The lot and price-line cases do not use it.
        admin(QStringLiteral("DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 990101;"
                             "INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,"
                             " id_especie_gado, quantidade, valor_arroba) VALUES (990101, 151, 1, 5, 280)"));
        // The window's desk, on the data module's connection, against the second desk's query on
        // the line below.
        std::unique_ptr<db::Query> esta = abre(c.sql, c.parametros);
        db::Query outra(outraMesa, c.sql);
        for (auto p = c.parametros.begin(); p != c.parametros.end(); ++p) outra.paramByName(p.key()).setValue(p.value());
        // Both queries are opened again with their update statements set, and both hold the
        // original row before either of them saves. Opening the second one after the first save
        // would give it the new values, and there would be no conflict left to test.
        for (db::Query* q : {esta.get(), &outra}) {
            q->close();
            q->setUpdateObject(&c.comandos);
            q->open();
            // Places each desk on the same row; the change that follows acts on the current row.
            ASSERT_TRUE(q->locate(QString::fromUtf8(c.chave), {c.linha}));
        }
        // The first desk saves without opening a transaction, so its change is visible to the
        // other session and to adminValor right away.
        muda(outra, c.outra);
        outra.applyUpdates();
        outra.commitUpdates();

        // The change is accepted into the second desk's cache, because that desk cannot yet know
        // that the row is different on the server.
        muda(*esta, c.esta);
        try {
            esta->applyUpdates();
            // Reached when the save raises nothing, which would mean that the first desk's change
            // was silently overwritten or that the lost save went unnoticed.
            ADD_FAILURE() << "the second save should be refused";
        } catch (const db::DatabaseError& e) {
            // The state tells a row changed by someone else from other database errors, such as a
            // broken constraint, which would also land here.
            EXPECT_EQ(e.sqlState(), db::Query::kRowChangedState);
        }
        // Read from the table and not from a dataset, so it shows what was really stored.
        EXPECT_EQ(adminValor(c.conferencia), c.esperado);
        // The refused change is still waiting in the cache, so the user's typing is not lost with
        // the error.
        EXPECT_TRUE(esta->updatesPending());
        // A refused deletion has no typed value to look at, so that case ends with the check for
        // pending changes.
        if (c.esta.campo) {
            const db::Field& digitado = esta->fieldByName(QString::fromUtf8(c.esta.campo));
            // Text is compared as text and numbers as numbers, so that a typed 300 agrees with the
            // field whatever scale the column gives it.
            if (c.esta.valor.typeId() == QMetaType::QString) EXPECT_EQ(digitado.asString(), c.esta.valor.toString());
            else EXPECT_EQ(digitado.asFloat(), c.esta.valor.toDouble());
        }
    }
}

}  // namespace
