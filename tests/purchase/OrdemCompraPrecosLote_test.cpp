// Editing the lot price lines of the purchase order record window on two orders of its own
// (one bought by carcass weight, one by live weight): the editing mode behind the login,
// which cells each line opens, what an accepted cell recomputes, the checks before a line
// is stored, and the writing of a posted line or lot row at once.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/U_LoginOrdemCompra.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBGrid.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompraDetalheJustificativa.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

constexpr int kCarcaca = 970501;
constexpr int kVivo = 970502;

const char* const kLimpa = R"SQL(
DELETE FROM zorve.direito_form WHERE form = 'F_ORDEMCOMPRA' AND usuario LIKE 'ZT%';
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (970511, 970512, 970531);
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (970511, 970512, 970531);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado IN (970501, 970502);
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado IN (970501, 970502);
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (970501, 970502);
DELETE FROM zorve_pec.motivo_reclassificacao WHERE id_motivo_reclassificacao IN (970591, 970592);
DELETE FROM zorve_pec.alcada_compra_diaria WHERE codigo_empresa = 1 AND data = current_date;
UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'A', validar_cota_oc = 0, utiliza_liberacao_preco = 0,
       validar_cota_metodo = NULL, controle_desconto = 0, segmentar_acerto_vivo_destino = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametros SET utiliza_motivo_reclassificacao = 0, ativa_alcada_compra = 0,
       digita_funrural_ordem_compra = 0 WHERE codigo_empresa = 1;
UPDATE zorve_rh.funcionario SET permite_alterar_precos_lote = 0 WHERE username IS NOT NULL;
)SQL";

// Lot 970511 of the carcass-weight order is closed and not released: two carcass lines of
// one class with twelve carcasses of 45 kg weighed; lot 970512 is released. Lot 970531 of
// the live-weight order: a live line, a condemned live line and a carcass line.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, valor_total)
VALUES (970501, 1, 1, 'AP', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 0, 1000),
       (970502, 1, 1, 'AP', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 0, 0, 1000);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta, id_raca, forma_pagamento, situacao)
VALUES (970501, 970501, 1, 20, 18, 310, 4850, 1, 'VI', 'O'), (970502, 970501, 2, 10, 14, 280, 3720, 1, 'VI', 'O');
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
VALUES (970521, 1, 1, 'TESTE', 0, 9999) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote,
       data_encerramento, usuario_encerramento, data_liberacao_fat)
VALUES (970511, 970501, current_date, 1, 1, current_date, 'TESTE', NULL),
       (970512, 970501, current_date, 2, 2, current_date, 'TESTE', current_date),
       (970531, 970502, current_date, 1, 1, NULL, NULL, NULL);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
       id_tipificacao_gado, id_qualidade_carcaca, quantidade, quantidade_acerto, peso, peso_liquido, desconto_peso,
       percentual_aproveitamento, valor_unitario_original, valor_unitario, id_lote_abate_preco_condenacao)
VALUES (97051101, 970511, 'M', 970521, 54, 24, 10, 10, 460, 450, 0, 100, 300, 300, NULL),
       (97051102, 970511, 'M', 970521, 54, 24, 5, 5, 300, 150, 0, 100, 301, 301, NULL),
       (97051201, 970512, 'M', 970521, 54, 24, 3, 3, 100, 90, 0, 100, 300, 300, NULL),
       (97053101, 970531, 'V', 970521, 54, 24, 4, 4, 1000, 1000, 0, 100, 10, 10, NULL),
       (97053102, 970531, 'V', 970521, 54, 24, 1, 1, 200, 200, 0, 100, 10, 10, 97053101),
       (97053103, 970531, 'M', 970521, 54, 24, 2, 2, 500, 480, 0, 100, 300, 300, NULL);
INSERT INTO zorve_pec.carcaca_pesagem (id_lote_abate, sequencia, id_classificacao_pesagem, id_tipificacao_gado,
       id_especie_gado, id_qualidade_carcaca, peso1, peso2)
SELECT 970511, n, 970521, 54, 1, 24, 23, 22 FROM generate_series(1, 12) n;
INSERT INTO zorve_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao)
VALUES (970591, 'ERRO DE DIGITAÇÃO'), (970592, 'RENEGOCIAÇÃO');
)SQL";

class OrdemCompraPrecosLoteTest : public JanelaDeDetalhe {
protected:
    OrdemCompraPrecosLoteTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // The order's lots page on `lote`, its line `linha` current.
    void abreLote(int ordem, int lote, int linha = 0) {
        abreOrdem(ordem);
        detalhe->resize(1400, 800);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        QApplication::processEvents();
        ASSERT_TRUE(detalhe->Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {lote}));
        if (linha) vaiParaLinha(linha);
    }
    void vaiParaLinha(int linha) {
        ASSERT_TRUE(detalhe->Q_LoteAbatePreco.locate(QStringLiteral("ID_LOTE_ABATE_PRECO"), {linha}));
    }
    // "Altera Preços do Lote" with a login as `login`; an empty user abandons the login.
    void entraNoModo(const std::optional<TestDatabase::Login>& login) {
        ASSERT_TRUE(detalhe->SpeedButton1->isEnabled());
        ModalDriver entra([login](QWidget* w) {
            auto* d = qobject_cast<TF_LoginOrdemCompra*>(w);
            ASSERT_NE(d, nullptr);
            if (!login) {
                d->reject();
                return;
            }
            d->Edit1->setText(login->user);
            QTest::keyClicks(d->Edit2, login->password);
            QTest::keyClick(d->Edit2, Qt::Key_Return);
        });
        detalhe->SpeedButton1->click();
        ASSERT_TRUE(entra.ran());
    }
    static void direito(const TestDatabase::Login& login, bool permite) {
        admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_alterar_precos_lote = %1 WHERE upper(username) = upper('%2')")
                  .arg(permite ? 1 : 0)
                  .arg(login.user));
    }
    DBGrid* precos() const { return detalhe->cxGrid1DBBandedTableView1; }
    bool editavel(const char* campo) const {
        const GridColumn* c = precos()->columnByField(QString::fromUtf8(campo));
        return !c->readOnly() && c->focusable();
    }
    // Types `texto` into the current line's cell, as the grid writes it.
    bool digita(const char* campo, const QString& texto) {
        const int linha = detalhe->Q_LoteAbatePreco.recNo() - 1;
        const QModelIndex i = precos()->datasetModel()->index(linha, precos()->columnByField(QString::fromUtf8(campo))->index());
        return precos()->datasetModel()->setData(i, texto, Qt::EditRole);
    }
    std::string campo(const char* nome) const {
        return detalhe->Q_LoteAbatePreco.fieldByName(QString::fromUtf8(nome)).asDecimal().toString().toStdString();
    }
    static std::string gravado(const char* coluna, int linha) {
        return adminValor(QStringLiteral("SELECT %1 FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = %2")
                              .arg(QLatin1String(coluna))
                              .arg(linha))
            .toStdString();
    }
};

// Which cells a line opens once the mode is on: by the order's weight basis, the line's
// weight type, a condemned carcass, the quota and discount parameters and the right of the
// user who logged in (not the session's).
TEST_F(OrdemCompraPrecosLoteTest, CadaLinhaAbreAsCelulasQueAsRegrasPermitem) {
    const auto sessao = TestDatabase::instance().userA();
    const auto outro = TestDatabase::instance().userB();
    struct Caso {
        const char* nome;
        int ordem, lote, linha;
        const char* parametros;  // on the purchase order parameters
        bool direitoDoOutro;     // the other user, who logs in, has the right; the session's user has it otherwise
        const char* editaveis;   // of: VALOR_UNITARIO PESO QUANTIDADE CLASSIFICACAO QUANTIDADE_ACERTO "DESCONTO EFETUADO"
        const char* aposMover = nullptr;  // after a move to another line and back, when it differs
    };
    const Caso casos[] = {
        {"carcaça, quem entrou pode", kCarcaca, 970511, 97051101, "", true, "VALOR_UNITARIO QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"carcaça, só a sessão pode", kCarcaca, 970511, 97051101, "", false, "QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"carcaça, tabela de preços", kCarcaca, 970511, 97051101, "validar_cota_oc = 2", true,
         "QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"carcaça, cota sem liberação", kCarcaca, 970511, 97051101, "validar_cota_oc = 1", true,
         "QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"carcaça, cota com liberação", kCarcaca, 970511, 97051101, "validar_cota_oc = 1, utiliza_liberacao_preco = 1", true,
         "VALOR_UNITARIO QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"carcaça, controle de desconto", kCarcaca, 970511, 97051101, "controle_desconto = 1", true, "QUANTIDADE_ACERTO"},
        {"vivo", kVivo, 970531, 97053101, "", false,
         "VALOR_UNITARIO PESO QUANTIDADE CLASSIFICACAO QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"vivo condenada", kVivo, 970531, 97053102, "", false, "VALOR_UNITARIO PESO"},
        {"vivo, tabela de preços, quem entrou pode", kVivo, 970531, 97053101, "validar_cota_oc = 2", true,
         "VALOR_UNITARIO PESO QUANTIDADE CLASSIFICACAO QUANTIDADE_ACERTO DESCONTO EFETUADO",
         "PESO QUANTIDADE CLASSIFICACAO QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"vivo, tabela de preços, quem entrou não pode", kVivo, 970531, 97053101, "validar_cota_oc = 2", false,
         "PESO QUANTIDADE CLASSIFICACAO QUANTIDADE_ACERTO DESCONTO EFETUADO"},
        {"vivo segmentado", kVivo, 970531, 97053101, "segmentar_acerto_vivo_destino = 1", false,
         "VALOR_UNITARIO CLASSIFICACAO QUANTIDADE_ACERTO DESCONTO EFETUADO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 0, utiliza_liberacao_preco = 0,"
                             " controle_desconto = 0, segmentar_acerto_vivo_destino = 0 WHERE codigo_empresa = 1"));
        if (*c.parametros)
            admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET %1 WHERE codigo_empresa = 1")
                      .arg(QLatin1String(c.parametros)));
        direito(outro, c.direitoDoOutro);
        direito(sessao, !c.direitoDoOutro);
        abreLote(c.ordem, c.lote);
        entraNoModo(outro);
        vaiParaLinha(c.linha);
        auto abertas = [&] {
            QStringList campos;
            for (const char* f : {"VALOR_UNITARIO", "PESO", "QUANTIDADE", "CLASSIFICACAO", "QUANTIDADE_ACERTO", "DESCONTO EFETUADO"})
                if (editavel(f)) campos << QString::fromUtf8(f);
            return campos.join(u' ').toStdString();
        };
        EXPECT_EQ(abertas(), std::string(c.editaveis));
        if (c.aposMover) {
            detalhe->Q_LoteAbatePreco.last();
            vaiParaLinha(c.linha);
            EXPECT_EQ(abertas(), std::string(c.aposMover));
        }
        for (const char* f : {"ESPECIE PESAGEM", "PESO_LIQUIDO", "TOTAL"}) EXPECT_FALSE(editavel(f)) << f;
        EXPECT_TRUE(editavel("ESPECIE_PAUTA"));
    }
}

// A failed login, or entering the lots page again, ends the mode: the cells lock and
// nothing can be typed.
TEST_F(OrdemCompraPrecosLoteTest, LoginFalhoOuVoltaAPaginaDesligaOModo) {
    abreLote(kCarcaca, 970511, 97051101);
    entraNoModo(std::nullopt);
    EXPECT_FALSE(editavel("QUANTIDADE_ACERTO"));
    EXPECT_FALSE(digita("QUANTIDADE_ACERTO", QStringLiteral("8")));
    EXPECT_FALSE(detalhe->Q_LoteAbatePreco.isEditing());

    entraNoModo(TestDatabase::instance().userA());
    ASSERT_TRUE(editavel("QUANTIDADE_ACERTO"));
    entraNoModo(std::nullopt);
    EXPECT_FALSE(editavel("QUANTIDADE_ACERTO"));

    entraNoModo(TestDatabase::instance().userA());
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet9);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    for (const char* f : {"QUANTIDADE_ACERTO", "DESCONTO EFETUADO", "ID_ESPECIE_GADO_NOTA", "VALOR_DESCONTO_FUNRURAL"})
        EXPECT_FALSE(editavel(f)) << f;
}

// What an accepted cell recomputes: the net weight from the lot's carcass weighings of the
// line's class (carcass weight) or from the gross weight (live weight), less the line's
// discount; the total at the arroba; the Funrural value at the order's rate.
TEST_F(OrdemCompraPrecosLoteTest, CelulasRecalculamPesoLiquidoTotalEFunrural) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET digita_funrural_ordem_compra = 1 WHERE codigo_empresa = 1"));
    direito(TestDatabase::instance().userA(), true);
    abreLote(kCarcaca, 970511, 97051101);
    entraNoModo(TestDatabase::instance().userA());
    detalhe->v_aliquota_funrural = 1.5;
    // Eight carcasses of 45 kg: 360 kg at 300.00 the arroba.
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("8")));
    EXPECT_EQ(campo("PESO_LIQUIDO"), "360.000");
    EXPECT_EQ(campo("TOTAL"), "7200.00");
    EXPECT_EQ(campo("VALOR_DESCONTO_FUNRURAL"), "108.00");
    // A line discount brings the settled heads back to the weighed ones, less 10 %.
    ASSERT_TRUE(digita("DESCONTO EFETUADO", QStringLiteral("10")));
    EXPECT_EQ(campo("QUANTIDADE_ACERTO"), "10.0");
    EXPECT_EQ(campo("PESO_LIQUIDO"), "405.000");
    EXPECT_EQ(campo("TOTAL"), "8100.00");
    // A comma decimal, as typed.
    ASSERT_TRUE(digita("VALOR_UNITARIO", QStringLiteral("300,5")));
    EXPECT_EQ(campo("TOTAL"), "8113.50");
    EXPECT_EQ(campo("VALOR_DESCONTO_FUNRURAL"), "121.70");
    detalhe->Q_LoteAbatePreco.cancel();

    abreLote(kVivo, 970531);
    entraNoModo(TestDatabase::instance().userA());
    vaiParaLinha(97053101);
    ASSERT_TRUE(digita("PESO", QStringLiteral("1200")));
    EXPECT_EQ(campo("PESO_LIQUIDO"), "1200.000");
    EXPECT_EQ(campo("TOTAL"), "800.00");
    ASSERT_TRUE(digita("DESCONTO EFETUADO", QStringLiteral("5")));
    EXPECT_EQ(campo("PESO_LIQUIDO"), "1140.000");
    EXPECT_EQ(campo("TOTAL"), "760.00");
    detalhe->Q_LoteAbatePreco.cancel();
}

// A posted line is written at once and the lot's summary follows it; a line whose settled
// heads would pass the lot's is refused and nothing is written, unless the price table is
// the control.
TEST_F(OrdemCompraPrecosLoteTest, LinhaAceitaEGravadaESomaNoResumoRecusadaNaoGravaNada) {
    direito(TestDatabase::instance().userA(), true);
    abreLote(kCarcaca, 970511, 97051102);
    entraNoModo(TestDatabase::instance().userA());
    EXPECT_EQ(detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal().toString(), QStringLiteral("12010.0000"));
    ASSERT_TRUE(digita("VALOR_UNITARIO", QStringLiteral("330")));
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_EQ(gravado("valor_unitario", 97051102), "330.000000");
    EXPECT_EQ(gravado("peso_liquido", 97051102), "150.000");
    EXPECT_EQ(detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal().toString(), QStringLiteral("12300.0000"));
    EXPECT_FALSE(detalhe->Q_LoteAbatePreco.updatesPending());

    // 15 settled heads of 15 weighed: one more is refused, the line stays in edit.
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("6")));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Quantidade maior que a permitida! "));
        EXPECT_THROW(detalhe->Q_LoteAbatePreco.post(), Abort);
    }
    EXPECT_TRUE(detalhe->Q_LoteAbatePreco.isEditing());
    EXPECT_EQ(gravado("quantidade_acerto", 97051102), "5.0");
    detalhe->Q_LoteAbatePreco.cancel();

    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2 WHERE codigo_empresa = 1"));
    abreLote(kCarcaca, 970511, 97051102);
    entraNoModo(TestDatabase::instance().userA());
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("6")));
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_EQ(gravado("quantidade_acerto", 97051102), "6.0");
}

// A live-weight line shows and stores the net weight the window's close checks it against:
// the weight discount comes off before the yield, so the close finds nothing divergent.
TEST_F(OrdemCompraPrecosLoteTest, PesoLiquidoVivoGravadoComoOFechamentoConfere) {
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET desconto_peso = 20, percentual_aproveitamento = 50 "
                         "WHERE id_lote_abate_preco = 97053101"));
    abreLote(kVivo, 970531);
    entraNoModo(TestDatabase::instance().userA());
    vaiParaLinha(97053101);
    ASSERT_TRUE(digita("DESCONTO EFETUADO", QStringLiteral("10")));
    // (1000 - 20 - 100) x 50 %, shown as typed and stored as posted.
    EXPECT_EQ(campo("PESO_LIQUIDO"), "440.000");
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_EQ(gravado("peso_liquido", 97053101), "440.000");
    EXPECT_EQ(gravado("round((peso - desconto_peso - peso * coalesce(desconto, 0) / 100) * percentual_aproveitamento / 100, 3) "
                      "= peso_liquido",
                      97053101),
              "t");
}

// A lot released for invoicing after the window read it refuses the line and drops the edit.
TEST_F(OrdemCompraPrecosLoteTest, LinhaDeLoteLiberadoERecusadaEAEdicaoCancelada) {
    abreLote(kCarcaca, 970511, 97051101);
    entraNoModo(TestDatabase::instance().userA());
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_liberacao_fat_wf = current_date WHERE id_lote_abate = 970511"));
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("9")));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Error, QStringLiteral("Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o "
                                              "Faturamento. Por favor, verifique."));
    EXPECT_THROW(detalhe->Q_LoteAbatePreco.post(), Abort);
    EXPECT_FALSE(detalhe->Q_LoteAbatePreco.isEditing());
    EXPECT_EQ(campo("QUANTIDADE_ACERTO"), "10.0");
    EXPECT_EQ(gravado("quantidade_acerto", 97051101), "10.0");
}

// A new list-value species takes the order item's negotiated value; an adjusted price that
// is not 0 stays.
TEST_F(OrdemCompraPrecosLoteTest, EspeciePautaNovaLeONegociadoEMantemOAjustado) {
    abreLote(kCarcaca, 970511, 97051101);
    entraNoModo(TestDatabase::instance().userA());
    ASSERT_TRUE(digita("ESPECIE_PAUTA", QStringLiteral("2")));
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_EQ(gravado("valor_unitario_original || '|' || valor_unitario || '|' || especie_pauta", 97051101),
              "280.000000|300.000000|2");
}

// Under the daily quota with price releases, a price above the calculated one puts the
// order's items to wait for a release, with the line; a refused line leaves them.
TEST_F(OrdemCompraPrecosLoteTest, PrecoAcimaDoCalculadoPoeOsItensEmEsperaComALinha) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, utiliza_liberacao_preco = 1 "
                         "WHERE codigo_empresa = 1"));
    direito(TestDatabase::instance().userA(), true);
    const QString itens = QStringLiteral("SELECT string_agg(situacao, '') FROM zorve_pec.item_ordem_compra_gado "
                                         "WHERE id_ordem_compra_gado = 970501");
    abreLote(kCarcaca, 970511, 97051102);
    entraNoModo(TestDatabase::instance().userA());
    ASSERT_TRUE(digita("VALOR_UNITARIO", QStringLiteral("320")));
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("6")));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Quantidade maior que a permitida! "));
        EXPECT_THROW(detalhe->Q_LoteAbatePreco.post(), Abort);
    }
    EXPECT_EQ(adminValor(itens), QStringLiteral("OO"));
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("5")));
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_EQ(adminValor(itens), QStringLiteral("AA"));
    EXPECT_EQ(gravado("valor_unitario", 97051102), "320.000000");
}

// With reasons in use, a new unit value asks for one: cancelled, nothing is written and the
// line stays in edit; chosen, it is stored with the line.
TEST_F(OrdemCompraPrecosLoteTest, ValorUnitarioNovoPedeOMotivoQueSeGravaComALinha) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET utiliza_motivo_reclassificacao = 1 WHERE codigo_empresa = 1"));
    direito(TestDatabase::instance().userA(), true);
    abreLote(kCarcaca, 970511, 97051101);
    entraNoModo(TestDatabase::instance().userA());
    ASSERT_TRUE(digita("VALOR_UNITARIO", QStringLiteral("305")));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Error, QStringLiteral("Para alterar o Valor unitário, é necessário informar a Justificativa! "));
        ModalDriver cancela([](QWidget* w) {
            auto* d = qobject_cast<TF_OrdemCompraDetalheJustificativa*>(w);
            ASSERT_NE(d, nullptr);
            d->B_Cancela->click();
        });
        EXPECT_THROW(detalhe->Q_LoteAbatePreco.post(), Abort);
        EXPECT_TRUE(cancela.ran());
    }
    EXPECT_TRUE(detalhe->Q_LoteAbatePreco.isEditing());
    EXPECT_EQ(gravado("valor_unitario || '|' || coalesce(id_motivo_reclassificacao, 0)", 97051101), "300.000000|0");

    ScriptedDialogs caixas;
    caixas.expect(Kind::Error, QStringLiteral("É necessário informar a Justificativa! "));
    ModalDriver escolhe([](QWidget* w) {
        auto* d = qobject_cast<TF_OrdemCompraDetalheJustificativa*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Justificativa"));
        d->B_OK->click();  // no reason yet: the dialog stays
        ASSERT_TRUE(d->isVisible());
        d->cbxMotivo->setCurrentIndex(d->cbxMotivo->findText(QStringLiteral("RENEGOCIAÇÃO")));
        d->B_OK->click();
    });
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_TRUE(escolhe.ran());
    EXPECT_EQ(gravado("valor_unitario || '|' || id_motivo_reclassificacao", 97051101), "305.000000|970592");
}

// Another desk changed the line since it was read: the write is refused whole, the other
// desk's value stands and the line stays in edit with what was typed.
TEST_F(OrdemCompraPrecosLoteTest, LinhaQueOutraMesaAlterouNaoEGravada) {
    abreLote(kCarcaca, 970511, 97051101);
    entraNoModo(TestDatabase::instance().userA());
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate_preco SET peso = 461 WHERE id_lote_abate_preco = 97051101"));
    ASSERT_TRUE(digita("QUANTIDADE_ACERTO", QStringLiteral("9")));
    EXPECT_THROW(detalhe->Q_LoteAbatePreco.post(), db::DatabaseError);
    EXPECT_TRUE(detalhe->Q_LoteAbatePreco.isEditing());
    EXPECT_EQ(campo("QUANTIDADE_ACERTO"), "9.0");
    EXPECT_EQ(gravado("quantidade_acerto || '|' || peso", 97051101), "10.0|461.000");
    detalhe->Q_LoteAbatePreco.cancel();
}

// The European Union flag is written as it is clicked, with the purchase authority's
// rebalance of an order past pending.
TEST_F(OrdemCompraPrecosLoteTest, BandeiraUniaoEuropeiaGravadaNaHoraComORebalanco) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 1 WHERE id_propriedade_rural = 1003;"
                         "INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, valor_alcada, valor_utilizado) "
                         "VALUES (1, current_date, 100000, -1)"));
    abreLote(kCarcaca, 970511);
    DBGrid* lotes = detalhe->cxGrid2DBTableView1;
    const GridColumn* ue = lotes->columnByField(QStringLiteral("HABILITADO_UE"));
    ASSERT_FALSE(ue->readOnly());
    const QModelIndex celula = lotes->datasetModel()->index(detalhe->Q_LoteAbate.recNo() - 1, ue->index());
    ASSERT_TRUE(lotes->datasetModel()->setData(celula, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT habilitado_ue FROM zorve_pec.lote_abate WHERE id_lote_abate = 970511")),
              QStringLiteral("1"));
    EXPECT_NE(adminValor(QStringLiteral("SELECT valor_utilizado FROM zorve_pec.alcada_compra_diaria "
                                        "WHERE codigo_empresa = 1 AND data = current_date")),
              QStringLiteral("-1.00"));
    EXPECT_FALSE(detalhe->Q_LoteAbate.updatesPending());
    admin(QStringLiteral("UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 0 WHERE id_propriedade_rural = 1003"));
}

// A user without the update right writes nothing: the price button, the European Union flag
// and every cell stay off.
TEST_F(OrdemCompraPrecosLoteTest, SemDireitoDeAlterarNadaSeAbre) {
    admin(QStringLiteral("UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 1 WHERE id_propriedade_rural = 1003"));
    for (const auto& [ordem, lote] : {std::pair{kCarcaca, 970511}, std::pair{kVivo, 970531}}) {
        // As the list's change button opens it for a user whose rights forbid updates.
        detalhe.reset();
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {ordem}));
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->NO_Update = true;
        detalhe->Altera();
        detalhe->show();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        ASSERT_TRUE(detalhe->Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {lote}));
        EXPECT_FALSE(detalhe->SpeedButton1->isEnabled());
        EXPECT_TRUE(detalhe->cxGrid2DBTableView1->columnByField(QStringLiteral("HABILITADO_UE"))->readOnly());
        for (int c = 0; c < precos()->columnCount(); ++c)
            EXPECT_TRUE(precos()->column(c).readOnly()) << precos()->column(c).fieldName().toStdString();
    }
    admin(QStringLiteral("UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 0 WHERE id_propriedade_rural = 1003"));
}

// The typification lookup of a live-weight line takes the chosen typification with its
// discount into the line, and the line is stored with it.
TEST_F(OrdemCompraPrecosLoteTest, PesquisaDeTipificacaoLevaODescontoParaALinha) {
    abreLote(kVivo, 970531);
    entraNoModo(TestDatabase::instance().userA());
    vaiParaLinha(97053101);
    const GridColumn* tipificacao = precos()->columnByField(QStringLiteral("TIPIFICACAO"));
    ASSERT_TRUE(editavel("TIPIFICACAO"));
    ModalDriver escolhe([](QWidget* janela) {
        auto* d = qobject_cast<TF_PesquisaGlobal5*>(janela);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->Query().locate(QStringLiteral("Código"), {55}));
        d->B_OK->click();
    });
    emit precos()->buttonClicked(detalhe->Q_LoteAbatePreco.recNo() - 1, *tipificacao);
    EXPECT_TRUE(escolhe.ran());
    EXPECT_EQ(detalhe->Q_LoteAbatePreco.fieldByName(QStringLiteral("TIPIFICACAO")).asString(), QStringLiteral("TF "));
    EXPECT_EQ(campo("ID_TIPIFICACAO_GADO"), "55");
    EXPECT_EQ(campo("DESCONTO"), "10.0000");
    detalhe->Q_LoteAbatePreco.post();
    EXPECT_EQ(gravado("id_tipificacao_gado", 97053101), "55");
}

}  // namespace
