// Editing the lot price lines of the purchase order record window on two orders of its own
// (one bought by carcass weight, one by live weight): the editing mode behind the login,
// which cells each line opens, what an accepted cell recomputes, the checks before a line
// is stored, and the writing of a posted line or lot row at once.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/U_LoginOrdemCompra.h"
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

}  // namespace
