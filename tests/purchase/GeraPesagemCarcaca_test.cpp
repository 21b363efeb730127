// The carcass weighing generation over a lot of its own, with scripted draws so that every
// weight is known: fresh, added and overwritten weighings, their numbers, weights, classes
// and qualities, the undo, the refusals, and the way to it from the detail window.
#include "purchase/U_GeraPesagemCarcaca.h"

#include "framework/C_NumEdit.h"
#include "framework/U_LoginFaturamento.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/JanelaDeDetalhe.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTabWidget>
#include <QTimeEdit>

#include <deque>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

constexpr int kOrdem = 976001;
constexpr int kLote = 976101;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 976001;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 976001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 976001;
DELETE FROM zorve_pec.classificacao_pesagem WHERE id_classificacao_pesagem = 976201;
)SQL";

// Order 976001 of company 1 expects 40 oxen; its lot 976101 has no weighing and no start. An
// ox class up to 9,999 kg lies after the plant's own.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
VALUES (976201, 1, 1, 'TESTE', 0, 9999);
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre)
VALUES (976001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 40, 1, 'P', 'C', 1, 0);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (976001, 1, 40);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote)
VALUES (976101, 976001, current_date, 1, 1);
)SQL";

const QString kConfirma = QStringLiteral("Deseja Gerar Pesagens para o Lote selecionado?");
const QString kSubstitui = QStringLiteral("Já existem Pesagens para o Lote selecionado, deseja substituí-las?");
const QString kConcluido = QStringLiteral("Processamento Concluído com Sucesso! ");
const QString kUltrapassa = QStringLiteral("Valor ultrapassa a Quantidade de Cabeças existente no Lote!");

class GeraPesagemCarcacaTest : public JanelaDeDetalhe {
protected:
    GeraPesagemCarcacaTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // The dialog over the test lot, shown, with N, the average and the species typed and
    // the draws taken from `sorteios` (each draw's range is kept in `faixas`).
    std::unique_ptr<TF_GeraPesagemCarcaca> janela(int cabecas, const char* media, int especie = 1) {
        LoteParaPesagem lote;
        lote.idLoteAbate = kLote;
        lote.quantidadePrevista = 40;
        lote.ordemCompra = QString::number(kOrdem);
        lote.codigoEmpresa = QStringLiteral("1");
        lote.dataInicio = QDateTime::fromString(adminValor(QStringLiteral(
            "SELECT to_char(data_inicio, 'YYYY-MM-DD\"T\"HH24:MI:SS') FROM zorve_pec.lote_abate WHERE id_lote_abate = 976101")),
                                                Qt::ISODate);
        auto d = std::make_unique<TF_GeraPesagemCarcaca>(lote);
        d->show();
        QApplication::processEvents();
        d->NumEdit1->setValue(Decimal::fromInt(cabecas));
        d->NumEdit2->setValue(Decimal::parse(media));
        d->NumEdit3->setValue(Decimal::fromInt(especie));
        d->Sorteio = [this](qint64 n) {
            faixas.push_back(n);
            if (sorteios.empty()) return qint64(0);
            const qint64 v = sorteios.front();
            sorteios.pop_front();
            return v;
        };
        return d;
    }

    // Rows of the lot by id: "carcaca1/carcaca2 peso1/peso2 class quality species origin".
    static QString pesagens() {
        return adminValor(QStringLiteral(
            "SELECT string_agg(concat(carcaca1, '/', carcaca2, ' ', trim_scale(peso1), '/', trim_scale(peso2), ' ',"
            " id_classificacao_pesagem, ' ', id_qualidade_carcaca, ' ', id_especie_gado, ' ', origem), ', '"
            " ORDER BY id_carcaca_pesagem) FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    }
    static QString qualidades() {
        return adminValor(QStringLiteral("SELECT string_agg(CAST(id_qualidade_carcaca AS text), ' ' ORDER BY id_carcaca_pesagem) "
                                         "FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    }
    static QString contagem() {
        return adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    }
    // `quantas` weighings of species `especie` numbered from `primeira`, of origin 'B'.
    static void pesagensExistentes(int quantas, int primeira, int especie = 1) {
        admin(QStringLiteral("INSERT INTO zorve_pec.carcaca_pesagem (id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1, "
                             "peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem) "
                             "SELECT 976101, %3, %2 + 2 * i, %2 + 2 * i + 1, 140, 140, 90002, 24, 54, 'B' "
                             "FROM generate_series(0, %1 - 1) i")
                  .arg(quantas)
                  .arg(primeira)
                  .arg(especie));
    }

    std::deque<qint64> sorteios;
    std::vector<qint64> faixas;
};

// One head weighs the average on both halves; more heads draw their weights: half A from
// 80 % of the average in 0.1 kg steps and half B under 1 % above it, both rounded up to the
// half kilogram. Each head is classified by its total.
TEST_F(GeraPesagemCarcacaTest, PesosSorteadosArredondadosAoMeioQuiloEClassificadosPeloTotal) {
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes).expect(Kind::Information, kConcluido);
        auto d = janela(1, "250");
        d->B_Sair->click();
        EXPECT_TRUE(faixas.empty());
    }
    EXPECT_EQ(pesagens(), QStringLiteral("1/2 250/250 90002 24 1 M"));

    admin(QStringLiteral("DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    // Draws of six heads at A = 250: the first over 0 … 899, the second over 0 … trunc(half A) − 1.
    sorteios = {315, 0, 312, 0, 316, 0, 310, 0, 899, 288, 0, 50};
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes).expect(Kind::Information, kConcluido);
        auto d = janela(6, "250");
        d->B_Sair->click();
        EXPECT_EQ(d->peso_minimo, Decimal::fromInt(200));
        EXPECT_EQ(d->peso_maximo, Decimal::fromInt(300));
    }
    EXPECT_EQ(faixas, (std::vector<qint64>{900, 231, 900, 231, 900, 231, 900, 231, 900, 289, 900, 200}));
    // 231.5 stays, 231.2 goes up to 231.5, 231.6 to 232, 231.0 stays; 289.9 + 2.88 = 292.78
    // gives 293; 200 + 0.50 stays 200.5. The lightest (200/200.5) is marked with quality 25.
    EXPECT_EQ(pesagens(), QStringLiteral("1/2 231.5/231.5 90002 24 1 M, 3/4 231.5/231.5 90002 24 1 M, "
                                         "5/6 232/232 90002 24 1 M, 7/8 231/231 90002 24 1 M, "
                                         "9/10 290/293 90002 24 1 M, 11/12 200/200.5 90002 25 1 M"));

    admin(QStringLiteral("DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes).expect(Kind::Information, kConcluido);
        janela(1, "100")->B_Sair->click();
    }
    EXPECT_EQ(pesagens(), QStringLiteral("1/2 100/100 90001 24 1 M"));
}

// The lightest 30 % (by half B) take the qualities other than 24 in the order of their ids;
// past the last quality the last one is given again.
TEST_F(GeraPesagemCarcacaTest, MarcaOsTrintaPorCentoMaisLevesComAsQualidades) {
    const struct {
        int cabecas;
        const char* marcadas;
    } casos[] = {{9, "25 26 24 24 24 24 24 24 24"}, {10, "25 26 26 24 24 24 24 24 24 24"}, {3, "24 24 24"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cabecas);
        admin(QStringLiteral("DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
        sorteios.clear();
        for (int i = 0; i < c.cabecas; ++i) sorteios.insert(sorteios.end(), {qint64(10 * i), 0});
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes).expect(Kind::Information, kConcluido);
        janela(c.cabecas, "250")->B_Sair->click();
        EXPECT_EQ(qualidades(), QLatin1String(c.marcadas));
    }
}

// "Add" numbers on from the highest carcass number; "replace" renumbers from the first
// row's pair and overwrites one row per head, the last row taking every head past the end.
TEST_F(GeraPesagemCarcacaTest, AcrescentaOuSubstituiAsPesagensExistentes) {
    pesagensExistentes(10, 1);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes)
            .expect(Kind::Confirmation, kSubstitui, Button::No)
            .expect(Kind::Information, kConcluido);
        janela(5, "250")->B_Sair->click();
    }
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(carcaca1 || '/' || carcaca2, ' ' ORDER BY id_carcaca_pesagem) "
                                        "FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101 AND origem = 'M'")),
              QStringLiteral("21/22 23/24 25/26 27/28 29/30"));

    admin(QStringLiteral("DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    pesagensExistentes(3, 7);
    sorteios = {0, 0, 10, 0, 20, 0};
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes)
            .expect(Kind::Confirmation, kSubstitui, Button::Yes)
            .expect(Kind::Information, kConcluido);
        janela(3, "250")->B_Sair->click();
    }
    // The rows keep their origin; N = 3 marks none.
    EXPECT_EQ(pesagens(), QStringLiteral("7/8 200/200 90002 24 1 B, 9/10 201/201 90002 24 1 B, 11/12 202/202 90002 24 1 B"));

    admin(QStringLiteral("DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101"));
    pesagensExistentes(10, 1);
    sorteios.clear();
    for (int i = 0; i < 12; ++i) sorteios.insert(sorteios.end(), {qint64(10 * i), 0});
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes)
            .expect(Kind::Confirmation, kSubstitui, Button::Yes)
            .expect(Kind::Information, kConcluido);
        janela(12, "250")->B_Sair->click();
    }
    EXPECT_EQ(contagem(), QStringLiteral("10"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT carcaca1 || '/' || carcaca2 || ' ' || trim_scale(peso1) FROM zorve_pec.carcaca_pesagem "
                                        "WHERE id_lote_abate = 976101 ORDER BY id_carcaca_pesagem DESC LIMIT 1")),
              QStringLiteral("23/24 211"));
}

// A run past the expected heads, without its parameters, or answered No writes no weighing;
// only the slaughter start, written before the questions, stays, and only from a typed date.
TEST_F(GeraPesagemCarcacaTest, RecusasENaoSoDeixamOInicioDoAbate) {
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Error, QStringLiteral("É necessário informar os parâmetros!"));
        janela(5, "0")->B_Sair->click();
    }
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::No);
        janela(5, "250")->B_Sair->click();
    }
    EXPECT_EQ(adminValor(QStringLiteral("SELECT coalesce(CAST(data_inicio AS text), '-') FROM zorve_pec.lote_abate WHERE id_lote_abate = 976101")),
              QStringLiteral("-"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes).expect(Kind::Error, kUltrapassa);
        auto d = janela(41, "250");
        d->AdrockDateTimeEdit1->setDate(QDate(2031, 5, 15));
        d->HoraInicio->setTime(QTime(10, 30));
        d->B_Sair->click();
        EXPECT_TRUE(d->SpeedButton2->isEnabled());
    }
    pesagensExistentes(30, 1);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes)
            .expect(Kind::Confirmation, kSubstitui, Button::No)
            .expect(Kind::Error, kUltrapassa);
        janela(11, "250")->B_Sair->click();
    }
    EXPECT_EQ(contagem(), QStringLiteral("30"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT to_char(data_inicio, 'DD/MM/YYYY HH24:MI') FROM zorve_pec.lote_abate WHERE id_lote_abate = 976101")),
              QStringLiteral("15/05/2031 10:30"));
}

// A total weight outside every active class of the species refuses the run with the
// class message, and what the run wrote before it is undone.
TEST_F(GeraPesagemCarcacaTest, PesoSemClassificacaoRecusaAExecucaoSemGravarNada) {
    // At A = 5,000 the third head weighs 5,800 + 5,858 = 11,658, above every ox class.
    sorteios = {0, 0, 0, 0, 17999, 5798};
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, kConfirma, Button::Yes)
        .expect(Kind::Error, QStringLiteral("Atenção! Classificação Pesagem não localizada! Espécie: BOI Peso: 11.658,00 Empresa: 1"));
    janela(3, "5000")->B_Sair->click();
    EXPECT_EQ(contagem(), QStringLiteral("0"));
}

// Undo deletes the newest K weighings of the species typed, whatever their origin, and
// nothing of another species; it is asked first and is then switched off.
TEST_F(GeraPesagemCarcacaTest, DesfazApagaAsKMaisNovasDaEspecie) {
    pesagensExistentes(2, 1, 2);
    pesagensExistentes(4, 5, 1);
    pesagensExistentes(1, 13, 2);
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Desfazer o Processo? "), Button::No)
        .expect(Kind::Confirmation, QStringLiteral("Deseja Desfazer o Processo? "), Button::Yes)
        .expect(Kind::Information, kConcluido);
    auto d = janela(3, "250");
    EXPECT_TRUE(d->SpeedButton2->isEnabled());
    d->SpeedButton2->click();
    EXPECT_EQ(contagem(), QStringLiteral("7"));
    d->SpeedButton2->click();
    EXPECT_FALSE(d->SpeedButton2->isEnabled());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(carcaca1 || ':' || id_especie_gado, ' ' ORDER BY id_carcaca_pesagem) "
                                        "FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 976101")),
              QStringLiteral("1:2 3:2 5:1 13:2"));
}

// The half-kilogram ceiling keeps exact halves and whole kilograms.
TEST(MeioQuiloAcima, ArredondaParaCimaAoMeioQuilo) {
    const std::pair<const char*, const char*> casos[] = {
        {"231.5", "231.5"}, {"231.2", "231.5"}, {"231.6", "232"}, {"231.0", "231"}, {"231.51", "232"}, {"231.01", "231.5"}};
    for (const auto& [peso, esperado] : casos)
        EXPECT_EQ(TF_GeraPesagemCarcaca::MeioQuiloAcima(Decimal::parse(peso)), Decimal::parse(esperado)) << peso;
}

// "Visualizar Tudo" shows the generation button only after a login the server accepted;
// the button opens the generator on the current lot, and the lot's lines are read again.
TEST_F(GeraPesagemCarcacaTest, VisualizarTudoMostraOBotaoSoComLoginAceito) {
    abreOrdem(kOrdem);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    QApplication::processEvents();
    const auto a = TestDatabase::instance().userA();
    auto login = [&](const QString& senha) {
        ModalDriver driver([&](QWidget* w) {
            auto* d = qobject_cast<TF_LoginFaturamento*>(w);
            ASSERT_NE(d, nullptr);
            d->Edit1->setText(a.user);
            QTest::keyClicks(d->Edit2, senha);
            QTest::keyClick(d->Edit2, Qt::Key_Return);
            if (d->isVisible()) d->reject();
        });
        detalhe->Visualizar1->trigger();
        EXPECT_TRUE(driver.ran());
    };
    EXPECT_TRUE(detalhe->SpeedButton2->isHidden());
    EXPECT_TRUE(detalhe->Visualizar1->isEnabled());
    login(a.password + QStringLiteral("x"));
    EXPECT_TRUE(detalhe->SpeedButton2->isHidden());
    login(a.password);
    EXPECT_FALSE(detalhe->SpeedButton2->isHidden());
    ASSERT_TRUE(detalhe->SpeedButton2->isEnabled());

    bool abriu = false;
    ModalDriver driver([&](QWidget* w) {
        auto* g = qobject_cast<TF_GeraPesagemCarcaca*>(w);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->EditLoteAbate->text(), QString::number(kLote));
        EXPECT_EQ(g->NumEdit1->value(), Decimal::fromInt(40));
        abriu = true;
        g->SpeedButton1->click();
    });
    detalhe->SpeedButton2->click();
    EXPECT_TRUE(abriu);

    login(a.password);
    EXPECT_TRUE(detalhe->SpeedButton2->isHidden());
}

}  // namespace
