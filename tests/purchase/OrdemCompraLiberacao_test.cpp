// The release of a slaughter lot for invoicing and its checks, the quota and price release
// check, the lot's cancel and return under the purchase authority and the receipt-order
// link, on a carcass-weight order of its own with one closed lot of one priced line.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "purchase/JanelaDeDetalhe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Fixture rows and checks go through TestDatabase and not through the window, so a test can play
// another desk that changes rows while the window is open, and can read what was really stored.
// One call may carry several statements separated by semicolons.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The SQL scripts below and many case statements repeat these keys as literals, so changing a
// constant here means changing them there too. The keys are fixed so that the cleaning script can
// find the rows again without having to look them up.
constexpr int kOrdem = 970601;
constexpr int kLote = 970611;
constexpr int kLoteVazio = 970612;
constexpr int kRecebimento = 970603;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.acerto_lote WHERE id_acerto = 970601;
DELETE FROM zorve_pec.acerto WHERE id_acerto = 970601;
DELETE FROM zorve_pec.liberacao_cota WHERE id_ordem_compra_gado = 970601;
DELETE FROM zorve_pec.item_cota_compra_gado WHERE id_cota_compra_gado IN (970601, 970602);
DELETE FROM zorve_pec.cota_compra_gado WHERE id_cota_compra_gado IN (970601, 970602);
DELETE FROM zorve_pec.lote_abate_preco_liberado WHERE id_lote_abate_preco = 97061101;
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 970601;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_item_recebimento_gado = 970601;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 970601;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 970601;
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (970611, 970612);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 970601;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 970601;
UPDATE zorve_pec.ordem_compra_gado SET id_ordem_recebimento = NULL WHERE id_ordem_recebimento = 970603;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (970601, 970603);
DELETE FROM zorve_pec.classificacao_pesagem WHERE id_classificacao_pesagem = 970622;
UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 0, utiliza_liberacao_preco = 0, validar_cota_metodo = NULL,
       controle_desconto = 0, cota_abate_data_digitacao = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametros SET ativa_alcada_compra = 0 WHERE codigo_empresa = 1;
UPDATE zorve.config_zorve SET utiliza_ordem_recebimento = 0;
)SQL";

// Order 970601 (carcass weight, approved, bought on a day the demo has no quota for: its quota
// is the one of that day) with its item and lots: 970611 closed at slaughter
// with one complete carcass line of 10 heads at 300.00 (calculated 300.00); 970612 without
// heads or lines. Order 970603 is a receipt order no order links.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, valor_total, tipo_registro, tipo_procedencia, procedencia, valor_comissao)
VALUES (970601, 1, 1, 'AP', current_date - 60, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 10, 1, 'P', 'C', 1, 0, 1000, 'C', NULL, NULL, 150),
       (970603, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 10, 1, 'P', 'C', 1, 0, 0, 'R', 'P', 'FAZENDA BOA VISTA', NULL);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta, id_raca, forma_pagamento, situacao)
VALUES (970601, 970601, 1, 10, 18, 300, 4850, 1, 'VI', 'O');
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final, tipo_desconto, percentual_desconto)
VALUES (970622, 1, 1, 'TESTE LIBERACAO', 0, 9999, 'P', 0);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote,
       data_encerramento, usuario_encerramento, data_liberacao_fat)
VALUES (970611, 970601, current_date, 1, 1, current_date, 'TESTE', NULL),
       (970612, 970601, current_date, 2, 2, NULL, NULL, NULL);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
       id_tipificacao_gado, id_qualidade_carcaca, id_especie_gado_nota, especie_pauta, quantidade, quantidade_acerto,
       peso, peso_liquido, desconto, desconto_peso, percentual_aproveitamento, valor_unitario_original, valor_unitario)
VALUES (97061101, 970611, 'M', 970622, 54, 24, 1, 1, 10, 10, 460, 450, 0, 0, 100, 300, 300);
)SQL";

// Shared by the tests because the dialog is matched by its full text. The question for undoing a
// release is a different one and is written out where it is used.
const QString kConfirma = QStringLiteral("Deseja liberar a ordem de compra para o faturamento?");

// Adds the line that closes a refusal raised by the checks after the user has said Yes. Refusals
// raised before the question, and those of the quota and price release check, come without it, so
// their texts are compared as they stand.
QString interrompido(const char* texto) { return QString::fromUtf8(texto) + QStringLiteral("\nProcesso Interrompido"); }

// Fixture for the detail window opened on order 970601. Its helpers place the window on one lot,
// read the stored result back from the database and set up the quota. Expectations are checked
// against stored rows first, and against the window where its buttons or fields matter.
class OrdemCompraLiberacaoTest : public JanelaDeDetalhe {
protected:
    // Tests with a table of cases run the same two scripts again for each case, so the cleaning
    // script has to work both on a database without these rows and on one where a case has just
    // left its own.
    OrdemCompraLiberacaoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // Opens the order, brings the lots page to the front and moves the lot dataset to the wanted
    // lot, because the release, cancel and return buttons act on the current lot. The page has to
    // be current for the visibility checks as well: a widget on a hidden tab page reports itself
    // as not visible. A fatal failure in here leaves just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test too.
    void abreLote(int lote = kLote) {
        ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
        detalhe->resize(1400, 800);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        QApplication::processEvents();
        // The order has two lots, so the row is chosen by key and not by where the window happens
        // to stand. The assertion stops a test from going on with the wrong lot when the key is
        // not found.
        ASSERT_TRUE(detalhe->Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {lote}));
        QApplication::processEvents();
    }
    // Judges the release by the date stored on the lot, not by the state of the window. PostgreSQL
    // gives the boolean as the text "t" or "f".
    static bool liberado(int lote = kLote) {
        return adminValor(QStringLiteral("SELECT data_liberacao_fat IS NOT NULL FROM zorve_pec.lote_abate WHERE id_lote_abate = %1")
                              .arg(lote)) == QLatin1String("t");
    }
    // Joins the situations of the order's items, with null read as "O". The fixture has one item,
    // so the result is a single letter; with a second item it would be something like "L,L", and
    // the expectations would have to follow.
    static QString situacaoItens() {
        return adminValor(QStringLiteral("SELECT string_agg(coalesce(situacao, 'O'), ',') FROM zorve_pec.item_ordem_compra_gado "
                                         "WHERE id_ordem_compra_gado = %1")
                              .arg(kOrdem));
    }
    // Quota checked by the lot prices on the order's purchase day, the order's payment kinds,
    // and that day's quota (cash, term) for the order's state and species 1; no quota row
    // when empty.
    static void cota(const char* formas, const char* avista, const char* aprazo) {
        // The cleaning script turns this setting off again, so in a loop over cases this helper
        // must run after the cleaning and before the window is opened and the release is clicked.
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'F', "
                             "cota_abate_data_digitacao = 1 WHERE codigo_empresa = 1"));
        // "VI PR" gives two rows of 50 percent each and "VI" gives one. Skipping empty parts makes
        // an empty list write no row at all, which is how the case without a payment kind is
        // built.
        for (const QString& f : QString::fromLatin1(formas).split(u' ', Qt::SkipEmptyParts))
            admin(QStringLiteral("INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, porcentagem, forma_pagamento) "
                                 "VALUES (%1, 50, '%2')")
                      .arg(kOrdem)
                      .arg(f));
        // Leaves after the setting and the payment kinds are in place, so a case without a quota
        // still has the check switched on and fails for want of the quota alone.
        if (!*avista) return;
        // The state is looked up from the postal code and city of property 1003, the property of
        // the order, so the quota fits whatever state the demo data gives it. The date is the
        // order's purchase date, 60 days back; with another date the check would find no quota for
        // the day.
        admin(QStringLiteral(
                  "INSERT INTO zorve_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) VALUES (970601, 1, current_date - 60);"
                  "INSERT INTO zorve_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo) "
                  "SELECT 970601, 1, ci.uf, %1, %2 FROM zorve_pec.propriedade_rural pr "
                  "JOIN zorve_fin.cep ce ON ce.cep = pr.cep JOIN zorve_fin.cidade ci ON ci.codigo = ce.codigo_cidade "
                  "WHERE pr.id_propriedade_rural = 1003")
                  .arg(QLatin1String(avista), QLatin1String(aprazo)));
    }
};

// Each refusal in its order, over one lot; a refusal writes nothing. Lines without heads
// hold nothing to check; a line discounted whole is checked only for its discount.
TEST_F(OrdemCompraLiberacaoTest, ChecagensRecusamNaOrdemESemGravar) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* aviso;  // empty: released
        // True when the refusal comes after the user has confirmed, and then its text also carries
        // the closing line of interrompido. False for the two checks that stop the release before
        // any question is asked.
        bool pergunta = true;
    };
    // Each case changes the complete lot in one respect, and several come in pairs around a limit.
    // A unit price of 0.004 rounds to 0.00 and is refused, while 0.005 rounds to 0.01 and passes;
    // a net weight of 0.9 is refused and 1 passes. The added line with a 100 percent discount has
    // neither price nor weight and still passes. When the 100 percent sits on the classification
    // and the line has no discount, the missing discount is reported, not the missing price. A
    // missing invoice species is refused just on a cancelled lot.
    const Caso casos[] = {
        {"completo", "", ""},
        {"curral não alocado",
         "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (970601, 970601);"
         "INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)"
         " VALUES (970601, 970601, 1, 10);"
         "INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)"
         " VALUES ('C7', NULL, 970601, 10)",
         "Atenção!\n\nExiste Curral não alocado para o Abate:\nC7 - ( {ESPECIE} )\n\nVerifique a Escala do Abate!", false},
        {"lote não encerrado", "UPDATE zorve_pec.lote_abate SET usuario_encerramento = NULL WHERE id_lote_abate = 970611",
         "Atenção!! \n\nEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.", false},
        {"sem valor unitário", "UPDATE zorve_pec.lote_abate_preco SET valor_unitario = 0.004 WHERE id_lote_abate_preco = 97061101",
         "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero."},
        {"valor unitário que arredonda a um centavo",
         "UPDATE zorve_pec.lote_abate_preco SET valor_unitario = 0.005 WHERE id_lote_abate_preco = 97061101", ""},
        {"linha sem cabeças não conta",
         "INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, quantidade)"
         " VALUES (97061102, 970611, 'M', 970622, 0)",
         ""},
        {"desconto de 100% só confere o desconto",
         "INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,"
         " id_tipificacao_gado, id_qualidade_carcaca, especie_pauta, quantidade, desconto)"
         " VALUES (97061102, 970611, 'M', 970622, 54, 24, 1, 2, 100)",
         ""},
        {"desconto da classificação sem desconto da linha",
         "UPDATE zorve_pec.classificacao_pesagem SET percentual_desconto = 100 WHERE id_classificacao_pesagem = 970622;"
         "UPDATE zorve_pec.lote_abate_preco SET desconto = NULL, valor_unitario = NULL WHERE id_lote_abate_preco = 97061101",
         "Existe Classificação sem Desconto Preenchido."},
        {"espécie nota num lote ativo", "UPDATE zorve_pec.lote_abate_preco SET id_especie_gado_nota = NULL", ""},
        {"espécie nota num lote cancelado",
         "UPDATE zorve_pec.lote_abate_preco SET id_especie_gado_nota = NULL;"
         "UPDATE zorve_pec.lote_abate SET situacao = 'C' WHERE id_lote_abate = 970611",
         "Existe Classificação sem Espécie Nota Preenchida."},
        {"sem espécie pauta", "UPDATE zorve_pec.lote_abate_preco SET especie_pauta = NULL WHERE id_lote_abate_preco = 97061101",
         "Existe Classificação sem Espécie Pauta Preenchida."},
        {"sem peso líquido", "UPDATE zorve_pec.lote_abate_preco SET peso_liquido = 0.9 WHERE id_lote_abate_preco = 97061101",
         "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero."},
        {"peso líquido de um quilo", "UPDATE zorve_pec.lote_abate_preco SET peso_liquido = 1 WHERE id_lote_abate_preco = 97061101", ""},
        {"espécie pauta diferente", "UPDATE zorve_pec.lote_abate_preco SET especie_pauta = 2 WHERE id_lote_abate_preco = 97061101",
         "Existe Espécie Pauta diferente da Espécie Abatida."},
        {"sem valor da comissão", "UPDATE zorve_pec.ordem_compra_gado SET valor_comissao = NULL WHERE id_ordem_compra_gado = 970601",
         "É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!"},
        {"sem tipificação", "UPDATE zorve_pec.lote_abate_preco SET id_tipificacao_gado = NULL WHERE id_lote_abate_preco = 97061101",
         "Tipificação das Pesagens não informada."},
    };
    // The warning about an unallocated pen names the species, so its description is read from the
    // database instead of being written into the expected text.
    const QString especie = adminValor(QStringLiteral("SELECT descricao FROM zorve_pec.especie_gado WHERE id_especie_gado = 1"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleaning comes first because the creation script inserts fixed keys and would fail on
        // duplicates from the case before. The case's own change follows, and the window is opened
        // last so that it loads the changed rows.
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        if (*c.sql) admin(QString::fromUtf8(c.sql));
        ASSERT_NO_FATAL_FAILURE(abreLote());
        // The button is enabled even for a lot that is about to be refused. The refusal comes from
        // the checks run by the click, so this holds for each case before the dialogs are
        // scripted.
        ASSERT_TRUE(detalhe->b_LiberaFaturamento->isEnabled());
        {
            // The answers have to be queued before the click, since the dialogs open while the
            // click is being handled. The order of the calls is the order expected on screen: the
            // question first, then the warning.
            ScriptedDialogs caixas;
            if (c.pergunta) caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
            // The species placeholder is filled in just for a warning raised before the question.
            // A warning after the question uses the case text as written, with the closing line
            // added.
            const QString aviso = QString::fromUtf8(c.aviso).replace(QStringLiteral("{ESPECIE}"), especie);
            if (*c.aviso) caixas.expect(Kind::Warning, c.pergunta ? interrompido(c.aviso) : aviso);
            detalhe->b_LiberaFaturamento->click();
        }
        // A case without a warning must end with the lot released, and one with a warning must
        // leave the release date null.
        EXPECT_EQ(liberado(), !*c.aviso);
        EXPECT_EQ(situacaoItens(), QStringLiteral("O")) << "no quota check: the items keep their situation";
    }
}

// Saying No to the question releases nothing.
TEST_F(OrdemCompraLiberacaoTest, NaoNaPerguntaNaoLibera) {
    ASSERT_NO_FATAL_FAILURE(abreLote());
    {
        // No warning is scripted after the answer No: the refusal of the user ends the action
        // without any further message.
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::No);
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_FALSE(liberado());
}

// A live-weight order invoices no more dead heads than live heads of a species.
TEST_F(OrdemCompraLiberacaoTest, MortosAcimaDosVivosNomeiamAEspecie) {
    // Turns the order into a live-weight one and adds a live-weight line of 8 heads beside the
    // carcass line of 10, both of species 1. With 10 dead heads against 8 live ones the release is
    // refused. The new line has its discount, prices, net weight, species and typification filled
    // in, so that none of the other checks stops the release first.
    admin(QStringLiteral(
        "UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 970601;"
        "INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,"
        " id_tipificacao_gado, id_qualidade_carcaca, id_especie_gado_nota, especie_pauta, quantidade, peso, peso_liquido, desconto,"
        " valor_unitario_original, valor_unitario) VALUES (97061102, 970611, 'V', 970622, 54, 24, 1, 1, 8, 3600, 3500, 0, 10, 10)"));
    const QString especie = adminValor(QStringLiteral("SELECT descricao FROM zorve_pec.especie_gado WHERE id_especie_gado = 1"));
    ASSERT_NO_FATAL_FAILURE(abreLote());
    detalhe->PageControlPrecosLote->setCurrentWidget(detalhe->TabSheetPesoVivo);
    QApplication::processEvents();
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Quantidades divergentes entre peso vivo e peso morto da Espécie ") + especie +
                                         QStringLiteral(".\nProcesso Interrompido"));
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_FALSE(liberado());
}

// The quota of the order's payment kind (cash wins over term), a price equal to its limit
// passing, an adjusted price equal to the calculated one needing no release, and the items
// marked "A" by a refusal and "L" with the release.
TEST_F(OrdemCompraLiberacaoTest, CotaELiberacaoDePreco) {
    struct Caso {
        const char* nome;
        const char* formas;
        const char* avista;
        const char* aprazo;
        // Holds the part of an UPDATE that follows SET, applied to the carcass line after the
        // quota is in place. Empty leaves the line at 300.00, calculated and adjusted alike.
        const char* ajuste;  // on the line
        const char* aviso;   // empty: released
        // The letter expected on the order's item afterwards. It shows how far the check went: a
        // missing payment kind stops it before the item is marked and leaves "O", while the other
        // refusals leave "A".
        const char* itens;
    };
    // The line asks 300.00. With both payment kinds the cash quota of 290 counts and 300 is too
    // much; with term alone the limit is 310 and 300 passes. At a quota of exactly 300 it passes
    // as well. An adjusted price is held against the quota before any release is asked for: 320
    // over a quota of 310 needs a price release, while 305 is above the calculated 300 but within
    // 310 and needs none.
    const Caso casos[] = {
        {"sem forma de pagamento", "", "300", "300", "", "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!",
         "O"},
        {"sem cota", "VI", "", "", "", "Não Existe Cota Cadastrada para esta Data!", "A"},
        {"à vista vence o prazo", "VI PR", "290", "310", "", "O Valor Negociado Ultrapassa o valor da cota 290,00 !", "A"},
        {"só a prazo", "PR", "290", "310", "", "", "L"},
        {"igual ao limite passa", "VI", "300", "300", "", "", "L"},
        {"ajustado igual ao calculado", "VI", "300", "300", "valor_unitario = 300", "", "L"},
        {"ajustado acima sem liberação", "VI", "310", "310", "valor_unitario = 320",
         "É Necessário Fazer a Liberação de Preço para este Lote!", "A"},
        {"ajustado dentro da cota", "VI", "310", "310", "valor_unitario = 305", "", "L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        // Runs after the two scripts, because the cleaning would switch the quota check off again
        // and delete the quota rows.
        cota(c.formas, c.avista, c.aprazo);
        // An empty adjustment has to be skipped, since an UPDATE with nothing after SET is not
        // valid SQL.
        if (*c.ajuste)
            admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET %1 WHERE id_lote_abate_preco = 97061101").arg(QLatin1String(c.ajuste)));
        ASSERT_NO_FATAL_FAILURE(abreLote());
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
            if (*c.aviso) caixas.expect(Kind::Warning, QString::fromUtf8(c.aviso));
            detalhe->b_LiberaFaturamento->click();
        }
        EXPECT_EQ(liberado(), !*c.aviso);
        EXPECT_EQ(situacaoItens(), QLatin1String(c.itens));
    }
}

// A released price above the adjusted one lets it through; below, it names the release.
TEST_F(OrdemCompraLiberacaoTest, LiberacaoDePrecoDaOrdem) {
    cota("VI", "310", "310");
    // The price release matches the line in order, species, payment kind and purchase day, so that
    // the amount alone decides. The adjusted 320 is above both the quota of 310 and the released
    // 315, and the warning names the 315 as the limit.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET valor_unitario = 320 WHERE id_lote_abate_preco = 97061101;"
                         "INSERT INTO zorve_pec.liberacao_cota (codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento,"
                         " data_vencimento, valor_arroba_liberado) VALUES (1, 970601, 1, 'VI', current_date - 60, 315)"));
    ASSERT_NO_FATAL_FAILURE(abreLote());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 315,00"));
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_FALSE(liberado());
    // Raises the limit to exactly the adjusted price while the window stays open. The second click
    // must therefore read the release from the database again, and a price equal to the released
    // one must pass.
    admin(QStringLiteral("UPDATE zorve_pec.liberacao_cota SET valor_arroba_liberado = 320 WHERE id_ordem_compra_gado = 970601"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_TRUE(liberado());
    // The release marks the item "L" even though an attempt on the same order was refused just
    // before.
    EXPECT_EQ(situacaoItens(), QStringLiteral("L"));
}

// Which quota and which price release count: the latest quota row of the day for the order's
// state, and the later (by key) of the order's latest release of the species for the
// payment kind and day and the line's own latest released price. The line asks 320.00 over
// a calculated 300.00 against a cash quota of 310.00.
TEST_F(OrdemCompraLiberacaoTest, CotaELiberacaoQueValem) {
    struct Caso {
        const char* nome;
        // A template in which %1 stands for the insert of an order release, %2 for that of a line
        // release, %3 for a second quota in the order's state and %4 for a second quota in another
        // state. The loop fills them in.
        const char* sql;
        const char* aviso;  // empty: released
    };
    // The key is given explicitly, here and in the insert for line releases, because the latest
    // release is found by comparing keys, also between the two tables. Each case decides through
    // its keys which release is the later one.
    const char* const daOrdem = "INSERT INTO zorve_pec.liberacao_cota (id_liberacao_cota, codigo_empresa, id_ordem_compra_gado,"
                                " id_especie_gado, forma_pagamento, data_vencimento, valor_arroba_liberado) VALUES ";
    const char* const daLinha = "INSERT INTO zorve_pec.lote_abate_preco_liberado (id_lote_abate_preco_liberado, id_lote_abate_preco,"
                                " preco_liberado) VALUES ";
    // A second quota for the same day with the higher key 970602. Its first argument is the state,
    // given either as the city's column or as a quoted literal, and its second is the price used
    // for both cash and term.
    const QString segundaCota = QStringLiteral(
        "INSERT INTO zorve_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) VALUES (970602, 1, current_date - 60);"
        "INSERT INTO zorve_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo) "
        "SELECT 970602, 1, %1, %2, %2 FROM zorve_pec.propriedade_rural pr "
        "JOIN zorve_fin.cep ce ON ce.cep = pr.cep JOIN zorve_fin.cidade ci ON ci.codigo = ce.codigo_cidade "
        "WHERE pr.id_propriedade_rural = 1003");
    // The cases below keep pointers into this string, so it has to outlive the table and must not
    // be changed after the table is built.
    const std::string recusaLiberacao = "É Necessário Fazer a Liberação de Preço para este Lote!";
    // The adjusted price is 320 throughout, so a release of 320 passes and one of 315 is refused.
    // With the line's 315 under key 970601 and the order's 320 under 970602 the order's release
    // counts; with the line's key raised to 970603 the line's 315 counts and the lot is refused.
    // An order release for another payment kind, day or species is treated as if there were none.
    // In the quota cases the calculated 300 passes the first quota of 310 but not the later one of
    // 290.
    const Caso casos[] = {
        {"sem liberação", "", recusaLiberacao.c_str()},
        {"liberação da linha igual ao ajustado", "%2 (970601, 97061101, 320)", ""},
        {"liberação da linha abaixo", "%2 (970601, 97061101, 315)", "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 315,00"},
        {"a mais recente da linha vale", "%2 (970601, 97061101, 315), (970602, 97061101, 320)", ""},
        {"a mais antiga da linha não vale", "%2 (970601, 97061101, 320), (970602, 97061101, 315)",
         "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 315,00"},
        {"a da ordem, mais recente, vence a da linha",
         "%2 (970601, 97061101, 315); %1 (970602, 1, 970601, 1, 'VI', current_date - 60, 320)", ""},
        {"a da linha, mais recente, vence a da ordem",
         "%2 (970603, 97061101, 315); %1 (970602, 1, 970601, 1, 'VI', current_date - 60, 320)",
         "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 315,00"},
        {"a mais recente da ordem vale",
         "%1 (970601, 1, 970601, 1, 'VI', current_date - 60, 315), (970602, 1, 970601, 1, 'VI', current_date - 60, 320)", ""},
        {"a da ordem para outra forma não vale", "%1 (970601, 1, 970601, 1, 'PR', current_date - 60, 320)", recusaLiberacao.c_str()},
        {"a da ordem para outro dia não vale", "%1 (970601, 1, 970601, 1, 'VI', current_date - 59, 320)", recusaLiberacao.c_str()},
        {"a da ordem para outra espécie não vale", "%1 (970601, 1, 970601, 2, 'VI', current_date - 60, 320)", recusaLiberacao.c_str()},
        {"a cota mais recente do dia vale", "%3", "O Valor Negociado Ultrapassa o valor da cota 290,00 !"},
        {"a cota de outro estado não vale", "%4", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        cota("VI", "310", "310");
        admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET valor_unitario = 320 WHERE id_lote_abate_preco = 97061101"));
        // Uses replace and not arg, because arg fills the lowest marker present: in a case with
        // just %2 the first value given would land there. For %4 a line release of 320 is added to
        // the foreign quota of 290. The adjusted price is then covered, and the lot can pass only
        // if the quota of state ZZ is ignored, since 300 would exceed 290.
        if (*c.sql)
            admin(QString::fromUtf8(c.sql)
                      .replace(QStringLiteral("%1"), QLatin1String(daOrdem))
                      .replace(QStringLiteral("%2"), QLatin1String(daLinha))
                      .replace(QStringLiteral("%3"), segundaCota.arg(QStringLiteral("ci.uf"), QStringLiteral("290")))
                      .replace(QStringLiteral("%4"), segundaCota.arg(QStringLiteral("'ZZ'"), QStringLiteral("290")) +
                                                         QStringLiteral(";") + QLatin1String(daLinha) +
                                                         QStringLiteral("(970601, 97061101, 320)")));
        ASSERT_NO_FATAL_FAILURE(abreLote());
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
            if (*c.aviso) caixas.expect(Kind::Warning, QString::fromUtf8(c.aviso));
            detalhe->b_LiberaFaturamento->click();
        }
        EXPECT_EQ(liberado(), !*c.aviso);
        // With the quota check on and a payment kind present, both outcomes mark the item: "A"
        // when the release is refused and "L" when it goes through.
        EXPECT_EQ(situacaoItens(), *c.aviso ? QStringLiteral("A") : QStringLiteral("L"));
    }
}

// A release the server refuses (a settlement closed on another desk) leaves the lot and the
// items as they were, though the quota check had passed.
TEST_F(OrdemCompraLiberacaoTest, FalhaDoServidorNaoMudaNada) {
    cota("VI", "300", "300");
    ASSERT_NO_FATAL_FAILURE(abreLote());
    // Inserted after the window has loaded the lot, so the window still offers the release and
    // asks its question. The settlement is closed and not cancelled, and it is the server that
    // turns the release down.
    admin(QStringLiteral("INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado, encerrado) VALUES (970601, 970601, 0, 1);"
                         "INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (970601, 970611)"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    // The failure arrives as one error in the list kept by the base class and not as a warning
    // dialog, which is why the script above holds just the question. The server's text is checked
    // by a fragment, so other wording around it does not matter.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(QStringLiteral("acerto encerrado"))) << erros.front().toStdString();
    erros.clear();
    EXPECT_FALSE(liberado());
    // The price of 300 is within the quota of 300, so the check itself would have marked the item
    // "L". That it still reads "O" shows that the mark is not kept when the release fails.
    EXPECT_EQ(situacaoItens(), QStringLiteral("O"));
}

// Release and undo: the button turns to undo and back, the price grid is locked once released.
TEST_F(OrdemCompraLiberacaoTest, LiberaEDesfaz) {
    ASSERT_NO_FATAL_FAILURE(abreLote());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    ASSERT_TRUE(liberado());
    EXPECT_EQ(detalhe->b_LiberaFaturamento->toolTip(), QStringLiteral("Desfaz Liberação da Ordem de Compra para o Faturamento."));
    // The flag reads opposite to its name: it is false once the lot is released and true again
    // after the undo, so it tells that the lot can still be released.
    EXPECT_FALSE(detalhe->liberado_faturamento);
    EXPECT_FALSE(detalhe->SpeedButton1->isEnabled());
    for (int i = 0; i < detalhe->cxGrid1DBBandedTableView1->columnCount(); ++i)
        EXPECT_TRUE(detalhe->cxGrid1DBBandedTableView1->column(i).readOnly());
    {
        ScriptedDialogs caixas;
        // The same button now asks the question for undoing, which shows that it chooses its
        // action by the state of the lot. Answering No must keep the release.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja desfazer a liberação da ordem de compra para o faturamento?"), Button::No);
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_TRUE(liberado());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja desfazer a liberação da ordem de compra para o faturamento?"), Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_FALSE(liberado());
    EXPECT_TRUE(detalhe->liberado_faturamento);
    EXPECT_EQ(detalhe->b_LiberaFaturamento->toolTip(), QStringLiteral("Libera Ordem de Compra para o Faturamento."));
}

// An order with nothing to write is not saved again before its release; a changed header is
// saved with it.
TEST_F(OrdemCompraLiberacaoTest, LiberacaoGravaSoOQueMudou) {
    ASSERT_NO_FATAL_FAILURE(abreLote());
    // xmin is the PostgreSQL system column holding the transaction that wrote the current version
    // of a row. It changes with an update even when the values stay the same, so an equal xmin
    // before and after proves that the order row was not written.
    const QString versao =
        QStringLiteral("SELECT CAST(xmin AS text) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(kOrdem);
    const QString antes = adminValor(versao);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    ASSERT_TRUE(liberado());
    EXPECT_EQ(adminValor(versao).toStdString(), antes.toStdString());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja desfazer a liberação da ordem de compra para o faturamento?"), Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    ASSERT_FALSE(liberado());
    // The header must still be in edit state after a release and its undo, or the assignment below
    // could not be made without opening the order again.
    ASSERT_TRUE(detalhe->MainTable->isEditing());
    // Changes the head count from 10 to 11 in the window alone. Nothing is saved by hand, so the
    // 11 found in the database later can come only from the release.
    detalhe->MainTable->fieldByName(QStringLiteral("CABECA")).setValue(11);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        detalhe->b_LiberaFaturamento->click();
    }
    EXPECT_TRUE(liberado());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT CAST(cabeca AS text) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")
                             .arg(kOrdem)),
              QStringLiteral("11"));
    // After saving, the window returns to edit state with no pending change, so the user can go on
    // typing and the next release again finds nothing to write.
    EXPECT_TRUE(detalhe->MainTable->isEditing());
    EXPECT_FALSE(detalhe->MainTable->modified());
}

// Under the purchase authority a lot without heads or lines is cancelled and returned; No
// changes nothing.
TEST_F(OrdemCompraLiberacaoTest, CancelaERetornaLote) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1"));
    // The cancel and return buttons must behave alike for an approved and for a pending order, so
    // the whole round is run for both situations.
    for (const char* situacao : {"AP", "PE"}) {
        SCOPED_TRACE(situacao);
        // Puts the lot back to active and sets the order's situation before the window is opened.
        // The return at the end of a round may store a value instead of null, and this gives both
        // rounds the same start.
        admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET situacao = NULL WHERE id_lote_abate = 970612;"
                             "UPDATE zorve_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = 970601")
                  .arg(QLatin1String(situacao)));
        ASSERT_NO_FATAL_FAILURE(abreLote(kLoteVazio));
        // Reads a null situation as "A", so a lot that was never cancelled and one that was
        // returned compare equal, whichever way the return stores it.
        auto situacaoLote = [] {
            return adminValor(QStringLiteral("SELECT coalesce(situacao, 'A') FROM zorve_pec.lote_abate WHERE id_lote_abate = 970612"));
        };
        // The two buttons take turns: cancel shows on an active lot and return on a cancelled one.
        // The enabled state is checked apart from the visibility, because a lot with price lines
        // shows it disabled, as the end of the test checks.
        ASSERT_TRUE(detalhe->btnCancelaLote->isVisible());
        ASSERT_TRUE(detalhe->btnCancelaLote->isEnabled());
        EXPECT_FALSE(detalhe->btnRetornaLote->isVisible());
        {
            ScriptedDialogs caixas;
            // The question names the lot by its number within the order, 2, and not by its key
            // 970612.
            caixas.expect(Kind::Confirmation, QStringLiteral("Confirma o cancelamento do Lote 2?"), Button::No);
            detalhe->btnCancelaLote->click();
        }
        EXPECT_EQ(situacaoLote(), QStringLiteral("A"));
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, QStringLiteral("Confirma o cancelamento do Lote 2?"), Button::Yes);
            detalhe->btnCancelaLote->click();
        }
        EXPECT_EQ(situacaoLote(), QStringLiteral("C"));
        ASSERT_TRUE(detalhe->btnRetornaLote->isVisible());
        EXPECT_FALSE(detalhe->btnCancelaLote->isVisible());
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, QStringLiteral("Confirma o retono do Lote 2?"), Button::Yes);
            detalhe->btnRetornaLote->click();
        }
        EXPECT_EQ(situacaoLote(), QStringLiteral("A"));
    }
    // A lot with price lines keeps both buttons off.
    ASSERT_NO_FATAL_FAILURE(abreLote(kLote));
    EXPECT_FALSE(detalhe->btnCancelaLote->isEnabled());
}

// The link to a receipt order: an empty id is asked for; link and unlink; a lot released on
// another desk stops the link and leaves it as it is.
TEST_F(OrdemCompraLiberacaoTest, VinculoDaOrdemDeRecebimento) {
    admin(QStringLiteral("UPDATE zorve.config_zorve SET utiliza_ordem_recebimento = 1"));
    ASSERT_NO_FATAL_FAILURE(abreOrdem(kOrdem));
    // Reads the linked id and the origin copied with it in one string, so that a link or unlink
    // which writes just one of the two is noticed. A lone "/" means that both are empty.
    auto vinculo = [] {
        return adminValor(QStringLiteral("SELECT coalesce(id_ordem_recebimento::text, '') || '/' || coalesce(procedencia_ordem_recebimento, '') "
                                         "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 970601"));
    };
    ASSERT_TRUE(detalhe->b_vincularOrdemRecebimento->isEnabled());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Informe a Ordem de Recebimento!"));
        detalhe->b_vincularOrdemRecebimento->click();
    }
    EXPECT_EQ(vinculo(), QStringLiteral("/"));

    // The id is set on the field without saving the order; the click is what stores the link. The
    // origin expected with it is the one on the row of receipt order 970603, so it is taken from
    // there and not typed. Neither linking nor unlinking has a dialog scripted.
    detalhe->MainTable->fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO")).setAsInteger(kRecebimento);
    detalhe->b_vincularOrdemRecebimento->click();
    EXPECT_EQ(vinculo(), QStringLiteral("970603/FAZENDA BOA VISTA"));
    EXPECT_EQ(detalhe->b_vincularOrdemRecebimento->text(), QStringLiteral("Desfazer Vínculo"));

    // The same button undoes the link it has just made, and its caption tells which of the two it
    // will do next. Undoing clears the origin together with the id.
    detalhe->b_vincularOrdemRecebimento->click();
    EXPECT_EQ(vinculo(), QStringLiteral("/"));
    EXPECT_EQ(detalhe->b_vincularOrdemRecebimento->text(), QStringLiteral("Vincular Recebimento"));

    // The id is entered before the other desk releases the lot, so the window still allows the
    // link and the refusal has to come from a check made at the click.
    detalhe->MainTable->fieldByName(QStringLiteral("ID_ORDEM_RECEBIMENTO")).setAsInteger(kRecebimento);
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_liberacao_fat = current_date WHERE id_lote_abate = 970611"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Operação não permitida! Ordem de Compra Liberada para Faturamento!"));
        detalhe->b_vincularOrdemRecebimento->click();
    }
    // The entered id must not reach the database. After the refusal the window also takes in the
    // release and disables both the button and the id field.
    EXPECT_EQ(vinculo(), QStringLiteral("/"));
    EXPECT_FALSE(detalhe->b_vincularOrdemRecebimento->isEnabled());
    EXPECT_FALSE(detalhe->DBEditOrdemRecebimento->isEnabled());
}

// The server refuses a receipt order that another order links.
TEST_F(OrdemCompraLiberacaoTest, ServidorRecusaRecebimentoVinculadoAOutraOrdem) {
    // Gives the receipt order to the purchase order with the lowest key, which relies on the
    // database holding one below 970601; otherwise the order under test would link it itself. The
    // cleaning script takes this link away again by the receipt order's key.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_ordem_recebimento = 970603 WHERE id_ordem_compra_gado = "
                         "(SELECT min(id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado WHERE tipo_registro = 'C')"));
    // Calls the server function directly, without opening the window, so that the refusal tested
    // is the server's own and not a check of the form.
    db::Query q(Data_Base(), {QStringLiteral("SELECT ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_VINCULAR_ORDEM_RECEBIMENTO(970601, 970603)")});
    EXPECT_THROW(q.execSql(), std::exception);
    // The count of one shows both that the first order keeps its link and that order 970601 did
    // not get a second one.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_recebimento = 970603")),
              QStringLiteral("1"));
}

}  // namespace
