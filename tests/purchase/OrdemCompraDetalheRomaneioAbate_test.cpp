// The slaughter romaneio of a lot by registration ("LAYOUT_N"): its lines, the comparison of
// farm, plant-scale and carcass weights, the occurrences that discount kilos, the price lines
// by class and the negotiation, read from the queries and from the previewed report's PDF.
#include "purchase/U_OrdemCompraDetalheRomaneioAbate.h"

#include "purchase/JanelaDeDetalhe.h"
#include "purchase/PreviewEmTexto.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_abate_ocorrencia WHERE id_registro_abate BETWEEN 979301 AND 979309;
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = 979101;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 979001;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = 979001;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 979001;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 979001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 979001;
DELETE FROM zorve_pec.ocorrencia_qualidade WHERE id_ocorrencia_qualidade IN (979001, 979002);
DELETE FROM zorve_pec.tipo_ocorrencia_qualidade WHERE id_tipo_ocorrencia_qualidade = 979001;
DELETE FROM zorve_mat.endereco_almoxarifado WHERE codigo_almoxarifado = 979001;
DELETE FROM zorve_mat.almoxarifado WHERE codigo_almoxarifado = 979001;
DELETE FROM zorve_mat.camara WHERE id_camara = 979001;
DELETE FROM zorve_pec.parametro_fundesa WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametros SET agrupar_itens_valor_unitario = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'A' WHERE codigo_empresa = 1;
)SQL";

// Lot 979101 (number 3, sequence 5, 3 heads in pen C3) of carcass-weight order 979001
// (Funrural 1,5 %), plant scale 790 gross and 780 net, no farm weight. Three registrations:
// sequence 1 an ox of 275,50 kg in chamber C1 without occurrences; 2 a cow of 300,00 kg with
// a 5 kg bruise; 3 a cow of 200,50 kg sent to rendering with an occurrence that discounts
// nothing. Price lines:
// 2 oxen 575,5 kg (5 kg off) at 300,00 and 1 cow 200,5 kg at 150,00.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, id_destino_abate, aliquota_funrural)
VALUES (979001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 3, 1, 'P', 'C', 1, 0, 1, 1.5);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (979001, 1, 3);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
       balancao_bruto, balancao_liquido)
VALUES (979101, 979001, DATE '2026-03-05', 5, 3, TIMESTAMP '2026-03-05 06:30', 790, 780);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_entidade_proprietario, id_propriedade_rural)
VALUES (979001, 979001, 103, 1003);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (979001, 979001, 1, 3);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('C3', 979101, 979001, 3);
INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
       id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem)
VALUES (979201, 979101, 1, 1, 2, 140, 135.5, 90002, 24, 54, 'B'),
       (979202, 979101, 2, 3, 4, 150, 150, 90004, 24, 54, 'B'),
       (979203, 979101, 2, 5, 6, 100.25, 100.25, 90004, 24, 57, 'B');
INSERT INTO zorve_mat.camara (id_camara, codigo_camara, descricao) VALUES (979001, 'C1', 'CAMARA FRIA 1');
INSERT INTO zorve_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (979001, 'CAMARAS', 1);
INSERT INTO zorve_mat.endereco_almoxarifado (codigo_almoxarifado, endereco, id_camara) VALUES (979001, 'C1-01', 979001);
INSERT INTO zorve_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, sexo, id_idade,
       id_especie, id_tipificacao, id_qualidade, codigo_almoxarifado, endereco_almoxarifado)
VALUES (979301, 979101, 979201, 1, 'M', 1, 1, 54, 24, 979001, 'C1-01'),
       (979302, 979101, 979202, 2, 'F', 3, 2, 54, 26, NULL, NULL),
       (979303, 979101, 979203, 3, 'F', 3, 2, 57, 24, NULL, NULL);
INSERT INTO zorve_pec.tipo_ocorrencia_qualidade (id_tipo_ocorrencia_qualidade, descricao) VALUES (979001, 'HEMATOMA');
INSERT INTO zorve_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, id_tipo_ocorrencia_qualidade, codigo, descricao, desconto_quilos)
VALUES (979001, 979001, 'H01', 'HEMATOMA TRASEIRO', 5), (979002, 979001, 'H02', 'HEMATOMA LEVE', 0);
INSERT INTO zorve_pec.registro_abate_ocorrencia (id_registro_abate, id_ocorrencia_qualidade, desconto_quilos)
VALUES (979302, 979001, 5), (979303, 979002, 0);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
       id_qualidade_carcaca, id_idade, quantidade, peso, desconto_peso, peso_liquido, valor_unitario)
VALUES (979101, 'M', 90002, 54, 24, 1, 2, 575.5, 5, 570.5, 300),
       (979101, 'M', 90004, 57, 24, 3, 1, 200.5, 0, 200.5, 150);
)SQL";

class RomaneioAbateNTest : public JanelaDeDetalhe {
protected:
    RomaneioAbateNTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    QString campo(db::Query& q, const char* nome) { return q.fieldByName(QString::fromUtf8(nome)).asString(); }

    QTemporaryDir pasta;
};

// Through the romaneio button ("layout_n" in any case): one line per head in slaughter order,
// "Sim" for a head with any occurrence, only the discounting one listed; without a farm
// weight the loss and the farm yield are 0; the plant yield leaves rendering out; without
// grouping by unit value the negotiation has no lines.
TEST_F(RomaneioAbateNTest, BotaoPreviewDoLoteSemPesoFazenda) {
    abreNoLote(979001, 979101, "layout_n");
    ASSERT_TRUE(detalhe->SpeedButton3->isEnabled());
    const QString texto = previewEmTexto(detalhe->SpeedButton3, pasta.filePath(QStringLiteral("layout_n.pdf")));
    ASSERT_FALSE(texto.isEmpty());
    for (const char* esperado :
         {"Romaneio Abate", "Ordem de Compra 979001", "Lote 3", "Sequência 5", "1 275,50 MACHO", "BOI PESADO Não", "CAMARA FRIA",
          "2 300,00 FÊMEA", "26 - FRACO VACA PESADA Sim", "3 200,50 FÊMEA", "VACA PESADA Sim GRAXARIA", "776,00",
          "Peso Balança 0,00 790,00 0,00", "Peso Liquido 0,00 780,00 776,00", "Média Peso Liquido 0,00 260,00 0,00 258,67",
          "73,78 %", "2 VACA H01 HEMATOMA 5,00", "NORMAL 2,0 570,50", "KORBINEL Software"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("H02"))) << texto.toStdString();
    EXPECT_EQ(detalhe->Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger(), 979101);
    EXPECT_FALSE(texto.contains(QStringLiteral("Peso de Carcaça"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Emissão: \\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d(?!:)"))))
        << texto.toStdString();
}

// The loss against the plant scale, its average and percentage, and the farm yield over the
// farm's net weight; without a farm weight all of them are 0 and the yield reads "0 %".
TEST_F(RomaneioAbateNTest, QuebraERendimentoPeloPesoFazenda) {
    struct Caso {
        const char* fazenda;
        const char* quebra;
        const char* mediaQuebra;
        const char* percentual;
        const char* rendimento;
        const char* mediaPropriedade;
    };
    for (const Caso& c : {Caso{"NULL", "0", "0", "0 %", "0 %", "0"}, Caso{"800", "10", "3.33", "1,25 %", "99,49 %", "260"}}) {
        SCOPED_TRACE(c.fazenda);
        admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET peso_fazenda = %1, desconto_quilos_lote = 20 WHERE id_lote_abate = 979101")
                  .arg(QLatin1String(c.fazenda)));
        TF_OrdemCompraDetalheRomaneioAbate janela;
        janela.AbreConsultas(979101);
        db::Query& q = janela.QRelatorio;
        ASSERT_EQ(q.recordCount(), 3);
        EXPECT_EQ(q.fieldByName(QStringLiteral("cabecas")).asInteger(), 3);
        EXPECT_EQ(q.fieldByName(QStringLiteral("quebra")).asDecimal(), Decimal::parse(QLatin1String(c.quebra)));
        EXPECT_EQ(q.fieldByName(QStringLiteral("media_quebra")).asDecimal(), Decimal::parse(QLatin1String(c.mediaQuebra)));
        EXPECT_EQ(campo(q, "percentual_quebra"), QLatin1String(c.percentual));
        EXPECT_EQ(campo(q, "rendimento_propriedade"), QLatin1String(c.rendimento));
        EXPECT_EQ(q.fieldByName(QStringLiteral("media_propriedade")).asDecimal(), Decimal::parse(QLatin1String(c.mediaPropriedade)));
        EXPECT_EQ(campo(q, "rendimento_frigorifico"), QStringLiteral("73,78 %"));
    }
}

// Grouped by unit value: the gross value per kilogram with the unit "KG", per arroba with any
// other; Funrural at the order's rate, Fundesa per head of the species, and the net value.
TEST_F(RomaneioAbateNTest, NegociacaoPorUnidadeDeCompra) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET agrupar_itens_valor_unitario = 1 WHERE codigo_empresa = 1;"
                         "INSERT INTO zorve_pec.parametro_fundesa (codigo_empresa, id_especie_gado, valor_cabeca) VALUES (1, 1, 1.2)"));
    struct Caso {
        const char* unidade;
        const char* titulo;
        const char* brutoBoi;
        const char* funruralBoi;
        const char* liquidoBoi;
    };
    for (const Caso& c : {Caso{"A", "@", "11410.00", "171.15", "11236.45"}, Caso{"K", "KG", "171150.00", "2567.25", "168580.35"}}) {
        SCOPED_TRACE(c.unidade);
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = '%1' WHERE codigo_empresa = 1")
                  .arg(QLatin1String(c.unidade)));
        TF_OrdemCompraDetalheRomaneioAbate janela;
        janela.AbreConsultas(979101);
        db::Query& q = janela.Q_Negociacao;
        ASSERT_EQ(q.recordCount(), 2);
        EXPECT_EQ(campo(q, "descricao_negociacao"), QStringLiteral("Negociação Peso de Carcaça (Morto)"));
        EXPECT_EQ(campo(q, "unidade_compra"), QLatin1String(c.titulo));
        EXPECT_EQ(campo(q, "descricao_especie"), QStringLiteral("BOI"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("valor_bruto")).asDecimal(), Decimal::parse(QLatin1String(c.brutoBoi)));
        EXPECT_EQ(q.fieldByName(QStringLiteral("valor_funrural")).asDecimal(), Decimal::parse(QLatin1String(c.funruralBoi)));
        EXPECT_EQ(q.fieldByName(QStringLiteral("valor_fundesa")).asDecimal(), Decimal::parse(QStringLiteral("2.4")));
        EXPECT_EQ(q.fieldByName(QStringLiteral("valor_liquido")).asDecimal(), Decimal::parse(QLatin1String(c.liquidoBoi)));
        EXPECT_EQ(campo(q, "aliquota_funrural"), QStringLiteral("1,50%"));
        EXPECT_EQ(campo(q, "fundesa_cabeca"), QStringLiteral("R$ 1,20"));
    }
}

}  // namespace
