// The items of a purchase order: the checks and the price classification before an item is
// stored, the include, change and delete buttons through the items dialog (each action
// writing the item, its audit row and the order's totals together), the totals themselves
// and the dialog's own controls.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/U_LoginOrdemCompra.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraItens.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Both helpers go straight to the database, past the window's datasets, so what they read back is
// what has been stored and not an edit still held by the window.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's order: company 1, pending, slaughter today, property 1003 (state MS, ICMS 12),
// advisor 201 (code 3001, commission by a fixed value), price table 1; items of bulls (1)
// and cows (2). Species 91 has no weighing class.
constexpr int kOrdem = 950401;

// The order of the statements matters: rows that point at the order go before the order itself.
// The order and its modification row point at each other, so id_modifica_oc is set to null before
// modifica_oc is deleted. Quota items of species 3 go from every quota, not just the test's own,
// because the price cases for heifers need a day with no quota unless they insert one. The closing
// updates put back the switches that single tests turn on.
const char* const kLimpa = R"SQL(
DELETE FROM zorve.log_zorve WHERE form = 'F_OrdemCompraItens';
DELETE FROM zorve_pec.liberacao_cota WHERE id_ordem_compra_gado = 950401;
DELETE FROM zorve_pec.item_cota_compra_gado WHERE id_cota_compra_gado = 950401 OR id_especie_gado = 3;
DELETE FROM zorve_pec.cota_compra_gado WHERE id_cota_compra_gado = 950401;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 950401;
DELETE FROM zorve_pec.preco_originacao_item_oc WHERE id_ordem_compra_gado = 950401;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950401;
UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = NULL WHERE id_ordem_compra_gado = 950401;
DELETE FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = 950401;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950401;
UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1, bloq_negociacao_oc_aprovada = 0, ativa_alcada_compra = 0,
       validar_especie_negociada_oc = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_preco_tabela_oc = 0, validar_cota_oc = 0,
       validar_cota_metodo = NULL, cota_abate_data_digitacao = 0, controle_desconto = 0 WHERE codigo_empresa = 1;
UPDATE zorve.config_zorve SET gera_faturamento_ordem_compra = 0, utiliza_ordem_recebimento = 0, ativa_log_auditoria = 0;
)SQL";

// The stored totals agree with the two items: 20 + 10 = 30 head, and 20 x 18 x 300 + 10 x 14 x 280
// = 108000 + 39200 = 147200. Tests that expect unchanged totals or add to them start from these
// figures. Species 91 and 92 are not deleted by kLimpa, so their insert has to tolerate rows that
// already exist. Species 92 is the inactive one.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.especie_gado (id_especie_gado, descricao, sexo, ativo) VALUES (91, 'BÚFALO', 'M', 1), (92, 'BOI CARREIRO', 'M', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete,
       sequencial_transportadora, peso_morto, funrural_livre, id_preco_originacao, valor_total)
VALUES (950401, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 1, 0, 1, 147200);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta, id_raca, forma_pagamento, situacao)
VALUES (950401, 950401, 1, 20, 18, 300, 4850, 1, 'VI', 'O'), (950402, 950401, 2, 10, 14, 280, 3720, 1, 'VI', 'O');
)SQL";

// Each test follows the same path: SQL sets parameters, the window opens, items are edited through
// the window's own dataset or the items dialog, and the result is read back from the tables as one
// short string. A parameter changed after the window has opened tests what the click itself reads,
// so the order of these steps is part of the test.
class OrdemCompraItensTest : public JanelaDeDetalhe {
public:
    // The clean-up script comes first and the creation script second; the price test runs them
    // again in the same order for each of its cases.
    OrdemCompraItensTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    void abre() { abreOrdem(kOrdem); }

    // This is the dataset the detail window and the items dialog both work on, so a value put here
    // while the dialog is open is the value its buttons check and save. It dereferences detalhe,
    // so a window must be open.
    db::Query& itens() { return detalhe->Q_Item_Ordem_Compra_Gado; }
    // The record must already be in insert or edit. An empty QVariant clears the field, which is
    // how the cases leave a value out. Names go through fromUtf8 because several fields carry
    // accents. Writing here bypasses the dialog's controls, so nothing that happens on leaving a
    // field takes place.
    void poe(const char* campo, const QVariant& valor) { itens().fieldByName(QString::fromUtf8(campo)).setValue(valor); }
    QString item(const char* campo) { return itens().fieldByName(QString::fromUtf8(campo)).asString(); }

    // A new item of heifers (3), breed 10, 12 head of 16 arrobas at `valor`.
    void novoItem(const QString& valor, const QString& forma = QStringLiteral("VI")) {
        // The record is left open: the caller posts or cancels it. The species name is written by
        // hand because the lookup that fills it belongs to the dialog's DBEdit1 exit, which does
        // not run here.
        itens().insert();
        poe("CODIGO_RACA", 10);
        poe("Código", 3);
        poe("Espécie do Gado", QStringLiteral("NOVILHA"));
        poe("Quantidade", 12);
        poe("Média de Peso", 16);
        poe("Valor Arroba", valor);
        poe("FORMA_PAGAMENTO", forma);
    }

    // Gives species:quantity:price:state for each item in species order, so the starting order
    // reads "1:20:300.00:O 2:10:280.00:O". A null state shows as a dash. A null quantity or price
    // would make the whole concatenation null, and string_agg would then drop that item from the
    // text.
    static QString itensGravados() {
        return adminValor(QStringLiteral(
            "SELECT string_agg(id_especie_gado || ':' || quantidade || ':' || valor_arroba || ':' || coalesce(situacao, '-'), ' ' "
            "ORDER BY id_especie_gado) FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950401"));
    }
    // Head count and total value in one string, "30 147200.00" for the starting order, so one
    // comparison catches either of them changing alone.
    static QString totaisGravados() {
        return adminValor(QStringLiteral("SELECT cabeca || ' ' || coalesce(CAST(valor_total AS text), '-') FROM "
                                         "zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950401"));
    }
    // Rows are joined oldest first with " | " between them, and no rows give an empty string. The
    // dialog's rows are deleted by kLimpa before the order is rebuilt, so a test sees the ones it
    // caused.
    static QString auditoria() {
        return adminValor(QStringLiteral("SELECT coalesce(string_agg(action || ' ' || observacao, ' | ' ORDER BY data), '') "
                                         "FROM zorve.log_zorve WHERE form = 'F_OrdemCompraItens'"));
    }

    // Runs `naJanela` on the items dialog the button opens.
    void pelaJanela(QPushButton* botao, const std::function<void(TF_OrdemCompraItens&)>& naJanela) {
        // Tells whether the callback got past the type check. A failed ASSERT inside the lambda
        // returns from the lambda alone, so without this flag the test would carry on as if the
        // dialog had been exercised.
        bool rodou = false;
        // The driver has to exist before the click, because the click does not return until the
        // modal dialog has closed.
        ModalDriver motorista([&](QWidget* janela) {
            auto* d = qobject_cast<TF_OrdemCompraItens*>(janela);
            ASSERT_NE(d, nullptr);
            rodou = true;
            naJanela(*d);
            // Ends the modal loop for callbacks that only look at the dialog. Callbacks that leave
            // changed data behind press B_Sair themselves, with the answer to its question already
            // scripted.
            if (d->isVisible()) d->close();
        });
        botao->click();
        EXPECT_TRUE(motorista.ran());
        EXPECT_TRUE(rodou);
    }

};

// One row of the table of checks. `prepara` must leave the item open in insert or edit, because
// the test posts it straight afterwards. `caixa` is read only when there is a message.
struct CasoAntesDeGravar {
    const char* nome;
    std::function<void(OrdemCompraItensTest&)> prepara;
    Kind caixa;
    const char* mensagem;  // empty: the item is stored
};

// Each check before an item is stored, on one fixture: its message, and nothing written.
TEST_F(OrdemCompraItensTest, AntesDeGravarCadaVerificacaoRecusaComSuaMensagem) {
    using T = OrdemCompraItensTest;
    // Starts from a complete item, so each case that spoils one field can be refused for that
    // field alone. The last case posts this same item untouched and shows that the starting point
    // is accepted.
    auto novo = [](T& t) { t.novoItem(QStringLiteral("250")); };
    const CasoAntesDeGravar casos[] = {
        {"sem raça", [&](T& t) { novo(t); t.poe("CODIGO_RACA", {}); }, Kind::Warning, "ATENÇÃO: Raça não informada! "},
        {"sem espécie", [&](T& t) { novo(t); t.poe("Código", {}); }, Kind::Warning, "ATENÇÃO: Espécie não informada! "},
        {"sem quantidade", [&](T& t) { novo(t); t.poe("Quantidade", {}); }, Kind::Warning, "ATENÇÃO: Quantidade não informada! "},
        {"sem peso", [&](T& t) { novo(t); t.poe("Média de Peso", {}); }, Kind::Warning, "ATENÇÃO: Média de peso não informada! "},
        {"sem valor", [&](T& t) { novo(t); t.poe("Valor Arroba", {}); }, Kind::Warning, "ATENÇÃO: Valor unitário não informado! "},
        {"raça desconhecida", [&](T& t) { novo(t); t.poe("CODIGO_RACA", 99); }, Kind::Warning, "Atenção: Raça não cadastrada!"},
        {"espécie desconhecida", [&](T& t) { novo(t); t.poe("Código", 999); }, Kind::Warning, "Atenção: Espécie não cadastrada!"},
        {"espécie já no pedido", [&](T& t) { novo(t); t.poe("Código", 1); }, Kind::Error,
         "Atenção: A espécie informada já foi cadastrada para esta ordem de compra."},
        {"item mudado para outra espécie do pedido", [](T& t) { t.itens().first(); t.itens().edit(); t.poe("Código", 2); },
         Kind::Error, "Atenção: A espécie informada já foi cadastrada para esta ordem de compra."},
        {"sem classificação de pesagem", [&](T& t) { novo(t); t.poe("Código", 91); }, Kind::Warning,
         "Atenção! Não existe classificação pesagem para a Espécie Informada!"},
        {"item mantendo sua espécie", [](T& t) { t.itens().first(); t.itens().edit(); t.poe("Quantidade", 21); }, Kind::Warning, ""},
        {"item novo válido", novo, Kind::Warning, ""},
    };
    // One window serves all the cases, so each case must end with the dataset out of edit and
    // without pending updates, or it would spoil the next.
    abre();
    const QString antes = itensGravados();
    for (const CasoAntesDeGravar& caso : casos) {
        SCOPED_TRACE(caso.nome);
        {
            // A new script for each case keeps an answer meant for one case from being used up by
            // another.
            ScriptedDialogs caixas;
            caso.prepara(*this);
            if (*caso.mensagem) {
                caixas.expect(caso.caixa, QString::fromUtf8(caso.mensagem));
                // A refusal shows its message and then throws Abort out of post. The record stays
                // in edit with what was typed, and the cancel below is what frees the dataset for
                // the next case.
                EXPECT_THROW(itens().post(), Abort);
                EXPECT_TRUE(itens().isEditing());
                itens().cancel();
            } else {
                // post alone only queues the row as a pending update; the table is not written
                // until the updates are applied. That is why accepted cases also leave the stored
                // items unchanged once cancelUpdates drops the row.
                itens().post();
                EXPECT_TRUE(itens().updatesPending());
                itens().cancelUpdates();
            }
        }
        EXPECT_EQ(itensGravados(), antes);
    }
}

// One row is a new heifer item at price `valor`, paid in the way `forma` says. Either `situacao`
// or `mensagem` is filled: the test branches on the message, so a refused case never looks at the
// state. The text is borrowed, so whatever the pointers refer to must outlive the table.
struct CasoPreco {
    const char* nome;
    const char* parametros;  // SQL run before the window opens
    const char* valor;
    const char* forma;
    const char* situacao;    // code and text, or empty when refused
    const char* mensagem;    // the refusal
};

// The price of a new item of heifers (3) against the price table (base 300, margin 20), the
// negotiated prices (table 310, margin 20) or the day's quota (cash 250, term 270), with or
// without a price release.
TEST_F(OrdemCompraItensTest, PrecoDoItemClassificadoPelaTabelaOuPelaCota) {
    // With base 300 and margin 20, 300 is PO, 320 is still DM because the limit is inclusive, and
    // 320.01 is AM. Going over the margin only marks the item here; it is not refused.
    const char* const tabela = "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2 WHERE codigo_empresa = 1;"
                               "UPDATE zorve_pec.preco_originacao_item SET valor_base = 300, valor_margem_negociacao = 20 "
                               " WHERE id_preco_originacao = 1 AND id_especie_gado = 3;";
    // The order's own table value of 310 is the reference, not the negotiated 315: the upper limit
    // is 310 + 20 = 330, and 330.01 is already above the margin, while counting from 315 it would
    // be within 335.
    const char* const negociado =
        "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2, informar_preco_tabela_oc = 1 WHERE codigo_empresa = 1;"
        "UPDATE zorve_pec.preco_originacao_item SET valor_margem_negociacao = 20 WHERE id_preco_originacao = 1 AND id_especie_gado = 3;"
        "INSERT INTO zorve_pec.preco_originacao_item_oc (id_ordem_compra_gado, id_preco_originacao_item, valor_tabela, valor_negociado) "
        "SELECT 950401, id_preco_originacao_item, 310, 315 FROM zorve_pec.preco_originacao_item "
        " WHERE id_preco_originacao = 1 AND id_especie_gado = 3;";
    // The quota is found by today's date, species and state, so it carries current_date and the
    // state of the order's property. Cash and term have separate ceilings, 250 and 270.
    const char* const cota =
        "INSERT INTO zorve_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) VALUES (950401, 1, current_date);"
        "INSERT INTO zorve_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo) "
        "VALUES (950401, 3, 'MS', 250, 270);";
    // In this mode a price over the quota, or a day without a quota, is accepted and marked A,
    // waiting for release.
    const char* const informativo = "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'I' "
                                    "WHERE codigo_empresa = 1;";
    // In this mode the same two situations refuse the item with a warning, and nothing is queued.
    const char* const bloqueante = "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'G' "
                                   "WHERE codigo_empresa = 1;";
    // Raises the cash ceiling for this order and species from 250 to 260, so 255 is accepted as L.
    // It expires today, so the case also shows that a release still counts on its last day.
    const QString liberaVista = QStringLiteral(
        "INSERT INTO zorve_pec.liberacao_cota (codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento, "
        "data_vencimento, valor_arroba_liberado) VALUES (1, 950401, 3, 'VI', current_date, 260);");
    // The same insert for term payment with a ceiling of 280. The replacements work because 'VI'
    // and 260 each occur once in the text.
    const QString liberaPrazo =
        QString(liberaVista).replace(QStringLiteral("'VI'"), QStringLiteral("'PR'")).replace(QStringLiteral("260"), QStringLiteral("280"));
    // Hands the heifers' row of the price table to species 91, so the lookup for species 3 finds
    // nothing while the table itself still exists and can be named in the message.
    const QString semTabela = QStringLiteral("UPDATE zorve_pec.preco_originacao_item SET id_especie_gado = 91 "
                                             "WHERE id_preco_originacao = 1 AND id_especie_gado = 3;");
    const QString semTabelaVolta = QStringLiteral("UPDATE zorve_pec.preco_originacao_item SET id_especie_gado = 3 "
                                                  "WHERE id_preco_originacao = 1 AND id_especie_gado = 91;");
    // The description is read from the database so that the expected message follows the data and
    // is not tied to one table name.
    const std::string tabelaDescricao = adminValor(QStringLiteral("SELECT descricao FROM zorve_pec.preco_originacao WHERE id_preco_originacao = 1")).toStdString();
    const std::string semTabelaMsg = "Atenção! Espécie 3-NOVILHA não localizada na Tabela de Preço Originação 1 - " + tabelaDescricao;
    // These strings own the text behind the c_str() pointers in the table below, so they need to
    // be named locals; a temporary would be gone before the loop reads it.
    const std::string cvI = std::string(cota) + informativo;
    const std::string cvG = std::string(cota) + bloqueante;
    const std::string cvIv = cvI + liberaVista.toStdString();
    const std::string cvIp = cvI + liberaPrazo.toStdString();
    const std::string cvGv = cvG + liberaVista.toStdString();
    // The limits are tested on both sides by one centavo. The release cases also cross the payment
    // forms: a cash release of 260 does not lift the term quota, so 275 on term stays A against
    // 270, and becomes L only with the term release of 280.
    const CasoPreco casos[] = {
        {"tabela, no preço base", tabela, "300", "VI", "PO Preço Ok", ""},
        {"tabela, no limite da margem", tabela, "320", "VI", "DM Preço Dentro da Margem", ""},
        {"tabela, um centavo acima da margem", tabela, "320.01", "VI", "AM Preço Acima da Margem", ""},
        {"negociado, na tabela", negociado, "310", "VI", "PO Preço Ok", ""},
        {"negociado, dentro da margem", negociado, "330", "VI", "DM Preço Dentro da Margem", ""},
        {"negociado, acima da margem", negociado, "330.01", "VI", "AM Preço Acima da Margem", ""},
        {"informativo sem cota", informativo, "250", "VI", "A Ag. Liberação", ""},
        {"informativo na cota à vista", cvI.c_str(), "250", "VI", "O Ok", ""},
        {"informativo acima da cota à vista", cvI.c_str(), "250.01", "VI", "A Ag. Liberação", ""},
        {"informativo liberado à vista", cvIv.c_str(), "255", "VI", "L Liberado", ""},
        {"liberação à vista não sobe o prazo", cvIv.c_str(), "275", "PR", "A Ag. Liberação", ""},
        {"informativo liberado a prazo", cvIp.c_str(), "275", "PR", "L Liberado", ""},
        {"informativo acima da liberação a prazo", cvIp.c_str(), "280.01", "PR", "A Ag. Liberação", ""},
        {"bloqueante sem cota", bloqueante, "250", "VI", "", "Não existe Cota para esta data! "},
        {"bloqueante na cota", cvG.c_str(), "250", "VI", "O Ok", ""},
        {"bloqueante um centavo acima", cvG.c_str(), "250.01", "VI", "", "Valor ultrapassa a Cota! O Valor à Vista permitido é 250,00"},
        {"bloqueante a prazo acima", cvG.c_str(), "270.01", "PR", "", "Valor ultrapassa a Cota! O Valor à Prazo permitido é 270,00"},
        {"bloqueante liberado à vista", cvGv.c_str(), "255", "VI", "L Liberado", ""},
    };
    for (const CasoPreco& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // kLimpa switches the price parameters off, so the case's own SQL must come after it, and
        // the window must open last to work with the result. Rebuilding the order also removes the
        // quota and release of the case before.
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        admin(QString::fromUtf8(caso.parametros));
        abre();
        ScriptedDialogs caixas;
        novoItem(QString::fromUtf8(caso.valor), QString::fromUtf8(caso.forma));
        if (*caso.mensagem) {
            caixas.expect(Kind::Warning, QString::fromUtf8(caso.mensagem));
            // The refused row never becomes a pending update, so cancelling the open edit is
            // enough here.
            EXPECT_THROW(itens().post(), Abort);
            itens().cancel();
            continue;
        }
        itens().post();
        // Posting is what classifies the price and fills both fields. They are read before
        // cancelUpdates, which takes the row away.
        EXPECT_EQ(item("SITUACAO") + u' ' + item("DESCRICAO_SITUACAO"), QString::fromUtf8(caso.situacao));
        itens().cancelUpdates();
    }
    // A species missing from the price table names the table.
    admin(semTabela);
    // Puts the row back even if an expectation fails or something throws. kLimpa does not touch
    // the price table, so otherwise later tests would find no heifer price.
    const auto volta = qScopeGuard([&] { admin(semTabelaVolta); });
    admin(QString::fromUtf8(kLimpa));
    admin(QString::fromUtf8(kCria));
    admin(QString::fromUtf8(tabela));
    abre();
    ScriptedDialogs caixas;
    caixas.expect(Kind::Warning, QString::fromStdString(semTabelaMsg));
    novoItem(QStringLiteral("300"));
    EXPECT_THROW(itens().post(), Abort);
    itens().cancel();
}

// Include, change and delete through the dialog: the item, its audit row and the order's
// totals are stored together; a change or delete writes its audit row with the text of the
// item before it, an include none.
TEST_F(OrdemCompraItensTest, IncluiAlteraEExcluiGravamItemAuditoriaETotaisJuntos) {
    // The steps build on one another in a single window: the item included first is the one
    // changed next, and the expected totals of each step start from those of the step before.
    abre();
    ASSERT_TRUE(detalhe->SpeedButton6->isEnabled());
    EXPECT_TRUE(detalhe->Adiciona1->isEnabled());
    EXPECT_FALSE(detalhe->Detalhe1->isEnabled());
    pelaJanela(detalhe->SpeedButton6, [&](TF_OrdemCompraItens& d) {
        // The button has already put the dataset in insert when the dialog shows, so the callback
        // can fill the fields at once.
        EXPECT_TRUE(itens().state() == db::Dataset::State::Insert);
        poe("CODIGO_RACA", 10);
        poe("Código", 3);
        // Called by hand because poe sets the field without moving the focus. It looks up the
        // species and fills in its name, which later appears in the audit text.
        d.DBEdit1->onExit();
        poe("Quantidade", 12);
        poe("Média de Peso", 16);
        poe("Valor Arroba", QStringLiteral("250"));
        d.B_Grava->click();
        // A save that succeeds closes the dialog by itself; a refused one leaves it open, which is
        // how the tests tell the two apart.
        EXPECT_FALSE(d.isVisible());
    });
    // 20 x 18 x 300 + 10 x 14 x 280 + 12 x 16 x 250
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O 3:12:250.00:O"));
    // The new item adds 48000 to 147200 and 12 to 30 head.
    EXPECT_EQ(totaisGravados(), QStringLiteral("42 195200.00"));
    EXPECT_EQ(lista->MainTable.fieldByName(QStringLiteral("CABECA")).asInteger(), 42);
    // The order row stays open for editing in the window while its totals are already stored, so
    // there is nothing pending on it that a later cancel could take back.
    EXPECT_TRUE(lista->MainTable.isEditing());
    EXPECT_FALSE(lista->MainTable.updatesPending());
    EXPECT_EQ(auditoria(), QString());

    // The change and delete buttons act on the current item, so each step places the cursor first.
    ASSERT_TRUE(itens().locate(QStringLiteral("Código"), {3}));
    pelaJanela(detalhe->SpeedButton11, [&](TF_OrdemCompraItens& d) {
        poe("Quantidade", 15);
        d.B_Grava->click();
    });
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O 3:15:250.00:O"));
    // The heifers go from 12 to 15 head, so their part becomes 15 x 16 x 250 = 60000 and the total
    // 147200 + 60000 = 207200.
    EXPECT_EQ(totaisGravados(), QStringLiteral("45 207200.00"));
    // The text holds the old quantity, 12, and not the 15 just saved. It uses a decimal comma,
    // with three decimals for weight and two for price.
    EXPECT_EQ(auditoria(), QStringLiteral("update Espécie: NOVILHA - Quantidade: 12 - Peso: 16,000 - Valor: 250,00"));

    ASSERT_TRUE(itens().locate(QStringLiteral("Código"), {2}));
    {
        ScriptedDialogs caixas;
        // Answering No must leave the item alone; the same delete is then repeated with Yes
        // through the menu entry, which covers both ways in.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::No);
        detalhe->SpeedButton13->click();
    }
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O 3:15:250.00:O"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
        detalhe->Exclui1->trigger();
    }
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 3:15:250.00:O"));
    // The cows took 39200 and 10 head with them: 207200 - 39200 = 168000 and 45 - 10 = 35.
    EXPECT_EQ(totaisGravados(), QStringLiteral("35 168000.00"));
    // Only the end is compared, because the audit row of the earlier change is still in front. The
    // leading separator shows that the delete added a row of its own.
    EXPECT_TRUE(auditoria().endsWith(QStringLiteral(" | delete Espécie: VACA - Quantidade: 10 - Peso: 14,000 - Valor: 280,00")))
        << auditoria().toStdString();
}

// A refused save keeps the dialog open with what was typed; leaving it without saving
// writes no item, no audit row and no totals.
TEST_F(OrdemCompraItensTest, RecusaDeixaJanelaAbertaENadaGrava) {
    abre();
    const QString itensAntes = itensGravados();
    const QString totaisAntes = totaisGravados();
    ASSERT_TRUE(itens().locate(QStringLiteral("Código"), {1}));
    pelaJanela(detalhe->SpeedButton11, [&](TF_OrdemCompraItens& d) {
        // Turns the bulls into cows, a species the order already has, so the save is bound to be
        // refused.
        poe("Código", 2);
        {
            // The inner block ends this script before the next one is set up for leaving the
            // dialog.
            ScriptedDialogs caixas;
            caixas.expect(Kind::Error, QStringLiteral("Atenção: A espécie informada já foi cadastrada para esta ordem de compra."));
            d.B_Grava->click();
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(item("Código"), QStringLiteral("2"));
        ScriptedDialogs caixas;
        // The refused record is still changed and unsaved, so leaving asks about it; No throws the
        // change away.
        caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        d.B_Sair->click();
    });
    EXPECT_EQ(itensGravados(), itensAntes);
    EXPECT_EQ(totaisGravados(), totaisAntes);
    EXPECT_EQ(auditoria(), QString());
}

// A failure after the item was written (here the order's totals cannot be stored) undoes
// the item and its audit row with it; the order row shows its stored totals again.
TEST_F(OrdemCompraItensTest, FalhaDepoisDoItemDesfazItemAuditoriaETotais) {
    // The trigger fires only for this order and only when the head count really changes. Opening
    // the window and writing the item therefore go through, and the failure falls on the later
    // step, the update of the totals.
    admin(QStringLiteral("CREATE OR REPLACE FUNCTION zorve_pec.falha_total_teste() RETURNS trigger LANGUAGE plpgsql AS $$ "
                         "BEGIN RAISE EXCEPTION 'totais recusados'; END $$;"
                         "CREATE TRIGGER falha_total_teste BEFORE UPDATE OF cabeca ON zorve_pec.ordem_compra_gado "
                         "FOR EACH ROW WHEN (NEW.id_ordem_compra_gado = 950401 AND NEW.cabeca IS DISTINCT FROM OLD.cabeca) "
                         "EXECUTE FUNCTION zorve_pec.falha_total_teste()"));
    // Removes the trigger however the test ends, since it would make any later change of this
    // order's head count fail. The trigger is dropped before the function because it depends on
    // it.
    const auto volta = qScopeGuard([] {
        admin(QStringLiteral("DROP TRIGGER IF EXISTS falha_total_teste ON zorve_pec.ordem_compra_gado;"
                             "DROP FUNCTION IF EXISTS zorve_pec.falha_total_teste()"));
    });
    abre();
    const QString itensAntes = itensGravados();
    const QString totaisAntes = totaisGravados();
    ASSERT_TRUE(itens().locate(QStringLiteral("Código"), {1}));
    pelaJanela(detalhe->SpeedButton11, [&](TF_OrdemCompraItens& d) {
        // The quantity has to change for the trigger to fire: 20 to 25 takes the head count from
        // 30 to 35. A change of price alone would leave cabeca as it was.
        poe("Quantidade", 25);
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        // The database error arrives in the fixture's list of errors and not as a scripted message
        // box. It is cleared after being checked, so that only unexpected errors would remain
        // there.
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.first().contains(QStringLiteral("totais recusados"))) << erros.first().toStdString();
        erros.clear();
        // The rollback concerns the database only: the typed 25 is still in the dialog, which
        // stays open with it.
        EXPECT_EQ(item("Quantidade"), QStringLiteral("25"));
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        d.B_Sair->click();
    });
    EXPECT_EQ(itensGravados(), itensAntes);
    EXPECT_EQ(totaisGravados(), totaisAntes);
    EXPECT_EQ(auditoria(), QString());
    // Neither the failed 35 nor a blank may remain in the list; the row is back at the stored 30.
    EXPECT_EQ(lista->MainTable.fieldByName(QStringLiteral("CABECA")).asInteger(), 30);
}

// The order's totals per group of ICMS rate, Funrural rate and ICMS discount: bulls and
// cows at full ICMS, heifers with 12% of it, and a species without a list value in the
// state that takes the item's own.
TEST_F(OrdemCompraItensTest, TotaisSomamOsGruposDeIcmsEFunrural) {
    // The heifer item carries a list value of 1 on purpose. The state's list has 3950 for heifers,
    // and the expected total uses that, which shows that the item's own value counts only when the
    // list has none, as for species 91 with its 1000.
    admin(QStringLiteral(
        "UPDATE zorve_pec.pauta_compra_gado SET desconto_icms = 12 WHERE uf = 'MS' AND id_especie_gado = 3;"
        "UPDATE zorve_pec.propriedade_rural SET aliquota_funrural = 1.5 WHERE id_propriedade_rural = 1003;"
        "INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, "
        "       quantidade, peso_medio, valor_arroba, valor_pauta, id_raca) "
        "VALUES (950403, 950401, 3, 5, 15, 290, 1, 1), (950404, 950401, 91, 2, 20, 200, 1000, 1)"));
    // The list of state values is not part of what kLimpa restores, so the discount is put back to
    // zero here for the tests that follow.
    const auto volta = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_pec.pauta_compra_gado SET desconto_icms = 0 WHERE uf = 'MS' AND id_especie_gado = 3"));
    });
    abre();
    // Called directly, without a dialog or a save; the results are read from the order row of the
    // list window.
    detalhe->CalculaTotais();
    // Reads exact decimals, so the sums are compared to the centavo without floating-point
    // tolerance. The 12 in the ICMS discount is the share that is charged, not the share taken
    // off: 19750 x 12% = 2370.00 becomes 284.40 and not 2085.60.
    auto total = [&](const char* campo) {
        return lista->MainTable.fieldByName(QString::fromUtf8(campo)).asDecimal();
    };
    // list: 20 x 4850 + 10 x 3720 + 2 x 1000 = 136200 at full ICMS; 5 x 3950 = 19750 at 12%
    EXPECT_EQ(total("TOTAL_PAUTA"), Decimal::parse("155950.00"));
    // 136200 x 12% = 16344.00; 19750 x 12% x 12% = 284.40
    EXPECT_EQ(total("VALOR_ICMS"), Decimal::parse("16628.40"));
    // 136200 x 1.5% = 2043.00; 19750 x 1.5% = 296.25
    EXPECT_EQ(total("VALOR_FUNRURAL"), Decimal::parse("2339.25"));
    // 108000 + 39200 + 21750 + 8000
    EXPECT_EQ(total("Valor Total"), Decimal::parse("176950.00"));
    // 20 + 10 + 5 + 2 head, so items of every group are counted.
    EXPECT_EQ(total("CABECA"), Decimal::parse("37"));
    // The order's own rate and reduction fields read zero even though rates were applied, because
    // the amounts were worked out group by group.
    for (const char* zero : {"ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS"}) EXPECT_EQ(lista->MainTable.fieldByName(QString::fromUtf8(zero)).asFloat(), 0) << zero;
}

// The include refused by the order's state, by a closed lot under negotiated-species
// control, and a change after approval that asks for the login: nothing opens, nothing is
// written.
TEST_F(OrdemCompraItensTest, BotoesRecusadosPelaSituacaoOuPeloLoteEncerrado) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 950401"));
    abre();
    ASSERT_TRUE(detalhe->SpeedButton6->isEnabled());  // approved, under quota control
    // The order is cancelled behind the open window, whose button stays enabled from before. The
    // refusal must therefore come from the click reading the stored state again.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'CA' WHERE id_ordem_compra_gado = 950401"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"));
        detalhe->SpeedButton6->click();
    }
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'PE' WHERE id_ordem_compra_gado = 950401;"
                         "UPDATE zorve_pec.parametros SET validar_especie_negociada_oc = 1 WHERE codigo_empresa = 1;"
                         "INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, "
                         "       data_encerramento, usuario_encerramento) VALUES (950401, 950401, now(), 1, now(), 'TESTE')"));
    // Reopening makes the window load the pending order and the switched-on species control. The
    // lot counts as closed because it has a closing date.
    abre();
    // Delete is refused as early as include: the only box scripted is the warning, so the question
    // about deleting the record is not expected to appear.
    for (QPushButton* botao : {detalhe->SpeedButton6, detalhe->SpeedButton13}) {
        ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Atenção!! O Lote já foi encerrado."));
        botao->click();
    }
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O"));
    EXPECT_EQ(auditoria(), QString());
}

// The dialog: a species left inactive is refused; the negotiated price comes with the
// species; an approved order taking items asks a justification for a new one; a changed
// item of an order under modification keeps its species, breed and weight.
TEST_F(OrdemCompraItensTest, JanelaEspecieInativaPrecoNegociadoJustificativaEBloqueio) {
    admin(QStringLiteral(
        "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2, informar_preco_tabela_oc = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO zorve_pec.preco_originacao_item_oc (id_ordem_compra_gado, id_preco_originacao_item, valor_tabela, valor_negociado) "
        "SELECT 950401, id_preco_originacao_item, 310, 315 FROM zorve_pec.preco_originacao_item "
        " WHERE id_preco_originacao = 1 AND id_especie_gado IN (1, 2, 3)"));
    abre();
    pelaJanela(detalhe->SpeedButton6, [&](TF_OrdemCompraItens& d) {
        // With negotiated prices in use the price is not typed: it arrives with the species, so
        // its control is off.
        EXPECT_FALSE(d.DBEditValorUnitario->isEnabled());
        EXPECT_FALSE(d.mmJustificativa->isVisible());
        poe("Código", 92);
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Information, QStringLiteral("Atenção! Esta espécie BOI CARREIRO está inativado no sistema!"));
            // The exit handler shows the message and throws Abort, which a direct call lets
            // through to the test. The name must stay empty, so that an inactive species does not
            // look accepted.
            EXPECT_THROW(d.DBEdit1->onExit(), Abort);
        }
        EXPECT_EQ(item("Espécie do Gado"), QString());
        poe("Código", 3);
        d.DBEdit1->onExit();
        EXPECT_EQ(item("Espécie do Gado"), QStringLiteral("NOVILHA"));
        // The value filled in is the negotiated 315, not the table value of 310 stored beside it.
        EXPECT_EQ(itens().fieldByName(QStringLiteral("Valor Arroba")).asDecimal().toString(), QStringLiteral("315.00"));
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        d.B_Sair->click();
    });

    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, informar_preco_tabela_oc = 0 "
                         "WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 950401"));
    // The window is opened again so that it picks up the approved state and the quota control,
    // which together make the dialog ask for a justification.
    abre();
    pelaJanela(detalhe->SpeedButton6, [&](TF_OrdemCompraItens& d) {
        EXPECT_TRUE(d.mmJustificativa->isVisible());
        // The dialog takes this height when the justification box is shown.
        EXPECT_EQ(d.height(), 344);
        poe("CODIGO_RACA", 10);
        poe("Código", 3);
        poe("Espécie do Gado", QStringLiteral("NOVILHA"));
        poe("Quantidade", 12);
        poe("Média de Peso", 16);
        poe("Valor Arroba", QStringLiteral("250"));
        ScriptedDialogs caixas;
        // Both boxes are queued before the first click, in the order they appear: the save is
        // stopped by the empty justification, then leaving asks about the unsaved item. The item
        // is otherwise filled in, so the justification is what is left to ask for.
        caixas.expect(Kind::Warning, QStringLiteral("É necessário informar uma Justificativa para a inclusão do item!"));
        caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        d.B_Sair->click();
    });
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O"));

    // The modification row is inserted before the order points at it, because the order's
    // id_modifica_oc refers to that row.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 0 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1;"
                         "INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) VALUES (950401, 950401, now());"
                         "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE', id_modifica_oc = 950401 WHERE id_ordem_compra_gado = 950401"));
    abre();
    ASSERT_TRUE(detalhe->SpeedButton11->isEnabled());
    pelaJanela(detalhe->SpeedButton11, [&](TF_OrdemCompraItens& d) {
        // The element type is spelled out because the controls have different classes, and a plain
        // braced list could not settle on one type.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit5, d.b_raca, d.DBEdit1, d.SpeedButton12, d.DBEdit3, d.B_Novo})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // The lock is partial: a control other than the locked ones and the save button stay on,
        // so the item can still be changed and saved.
        EXPECT_TRUE(d.DBEdit2->isEnabled());
        EXPECT_TRUE(d.B_Grava->isEnabled());
    });
}

// Without the update right the item buttons and their menu entries are off: the items tab
// writes nothing.
TEST_F(OrdemCompraItensTest, SemDireitoDeAlterarBotoesDosItensDesligados) {
    // The rights row is keyed by the user name in capitals. Only no_update is set, while insert
    // and delete stay allowed, which shows that including or deleting an item counts as changing
    // the order.
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    admin(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                         "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(usuario));
    const auto volta =
        qScopeGuard([&] { admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1'").arg(usuario)); });
    // The windows are opened by hand here, after the rights are stored, because the detail window
    // is inspected inside its own modal loop and is not kept for use afterwards.
    lista = std::make_unique<TF_OrdemCompra>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    // Shows that the checks ran to their end; a failed ASSERT in the callback would leave it
    // false.
    bool conferiu = false;
    ModalDriver motorista([&](QWidget* janela) {
        auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(janela);
        ASSERT_NE(d, nullptr);
        for (QPushButton* b : {d->SpeedButton6, d->SpeedButton11, d->SpeedButton13})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (QAction* a : {d->Adiciona1, d->Modifica1, d->Exclui1}) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            // The entries are triggered in spite of being off, and the stored items are compared
            // once the window has closed.
            a->trigger();
        }
        conferiu = true;
        // Closes the modal detail window; the click on B_Altera below does not return before that.
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_TRUE(conferiu);
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O"));
}

// A received order still taking items under quota control: changing an item asks a login
// with the right to change the negotiated value first; abandoned, nothing opens or is
// written; completed, the item is changed (within the demo's quota of the day) with its audit
// row.
TEST_F(OrdemCompraItensTest, AlteracaoNaOrdemRecebidaPedeLogin) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'RE' WHERE id_ordem_compra_gado = 950401"));
    abre();
    ASSERT_TRUE(detalhe->SpeedButton11->isEnabled());
    ASSERT_TRUE(itens().locate(QStringLiteral("Código"), {2}));
    {
        ModalDriver abandona([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_LoginOrdemCompra*>(w) != nullptr);
            // The cast and the reject run even when the type check above has failed, because that
            // check does not stop the callback. A dialog left open would hang the test.
            static_cast<QDialog*>(w)->reject();
        });
        detalhe->SpeedButton11->click();
        EXPECT_TRUE(abandona.ran());
    }
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:10:280.00:O"));
    EXPECT_EQ(auditoria(), QString());

    const auto login = TestDatabase::instance().userA();
    // Declared outside the login callback because the items dialog opens only after that callback
    // has returned. A driver local to the callback would already be destroyed by then.
    std::unique_ptr<ModalDriver> naJanela;
    bool gravou = false;
    ModalDriver entra([&](QWidget* w) {
        auto* d = qobject_cast<TF_LoginOrdemCompra*>(w);
        ASSERT_NE(d, nullptr);
        d->Edit1->setText(login.user);
        // The password is typed as key presses and confirmed with Return, the way a user would do
        // it, so the login's own key handling takes part.
        QTest::keyClicks(d->Edit2, login.password);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
        // Created only at the end of the login step, so that it meets the next modal window, the
        // items dialog, and not the login itself.
        naJanela = std::make_unique<ModalDriver>([&](QWidget* j) {
            auto* dialogo = qobject_cast<TF_OrdemCompraItens*>(j);
            ASSERT_NE(dialogo, nullptr);
            poe("Quantidade", 11);
            dialogo->B_Grava->click();
            // A save closes the dialog, so its being hidden is the sign that the item was
            // accepted.
            gravou = !dialogo->isVisible();
        });
    });
    detalhe->SpeedButton11->click();
    EXPECT_TRUE(entra.ran());
    EXPECT_TRUE(gravou);
    EXPECT_EQ(itensGravados(), QStringLiteral("1:20:300.00:O 2:11:280.00:O"));
    // The row describes the item before the change, with 10 head. It is the only one, so the
    // abandoned attempt left no trace.
    EXPECT_EQ(auditoria(), QStringLiteral("update Espécie: VACA - Quantidade: 10 - Peso: 14,000 - Valor: 280,00"));
}

// An advisor whose commission takes a rate per species, and a species without one: the
// error names the commission type, and nothing is written.
TEST_F(OrdemCompraItensTest, AliquotaDeComissaoAusenteEhErroComOTipo) {
    // Species 91 gets a weighing class here because the check for one would otherwise refuse the
    // item first, and the missing commission rate would never be reached.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_entidade_acessor = 202 WHERE id_ordem_compra_gado = 950401;"
                         "INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, "
                         "       descricao, peso_inicial, peso_final) VALUES (950401, 1, 91, 'BÚFALO', 0, 999) ON CONFLICT DO NOTHING"));
    // The table of checks relies on species 91 having no weighing class, so the row must not
    // outlive this test.
    const auto volta =
        qScopeGuard([] { admin(QStringLiteral("DELETE FROM zorve_pec.classificacao_pesagem WHERE id_classificacao_pesagem = 950401")); });
    abre();
    const QString antes = itensGravados();
    novoItem(QStringLiteral("250"));
    poe("Código", 91);
    // Unlike the refusals above, this one is an exception carrying its text and not a message box.
    // It is caught by hand because EXPECT_THROW would check the type but not the message.
    try {
        itens().post();
        // Reached only if post returns normally, which would otherwise let the test pass without
        // having checked the message.
        ADD_FAILURE() << "stored without a commission rate";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos "
                                 "itens no Tipo de Comissão [1]"));
    }
    // The failed post leaves the new item open, so it is discarded before the stored items are
    // compared.
    itens().cancel();
    EXPECT_EQ(itensGravados(), antes);
}

}  // namespace
