// The control point window on the demo plant: the station's parameters on screen, the lot
// chosen by hand or by the schedule, the slaughter sequence of the next animal, and the
// printer and graphics dialogs of the tool bar. The lots of each test are its own, two
// hundred days ahead, where the demo has none.
#include "TraceabilityFixture.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/DemoCompra.h"
#include "support/ModalDriver.h"
#include "support/SerialPair.h"
#include "platform/io/SerialPort.h"
#include "traceability/U_ImpressaoGRF7.h"
#include "traceability/U_Impressora.h"
#include "traceability/U_ImpressoraCouro.h"
#include "traceability/U_PontoControlePesquisaLote.h"
#include "traceability/U_PontoControleRastreabilidade1.h"
#include "traceability/U_ZORVE7.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Runs on the administrator's connection, so a test can change rows and rights while the window is
// open; the window sees the change when it next reads.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }

// Rows that refer to others go first: records, transit documents and pens before the lots, the
// lots and receipts before their orders. Lots use 979101 to 979199, orders and receipts 979001 to
// 979099, so a new test row needs an id inside these ranges to be removed. It runs before and
// after each test, so rows left by an interrupted run don't collide with the inserts.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate BETWEEN 979101 AND 979199;
DELETE FROM zorve_pec.gta WHERE id_recebimento_gado BETWEEN 979001 AND 979099;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate BETWEEN 979101 AND 979199;
DELETE FROM zorve_pec.lote_abate WHERE id_lote_abate BETWEEN 979101 AND 979199;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado BETWEEN 979001 AND 979099;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado BETWEEN 979001 AND 979099;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 979001 AND 979099;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 979001 AND 979099;
DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'PONTO_TESTE';
)SQL";

// Lot 979101 (schedule 1, number 11, 10 oxen, destination UE with all three acronyms and a
// transit document) of order 979001, lot 979102 (schedule 2, number 12, 5 cows, destination
// CHN, which names only SB, no transit document) of order 979002; order 979002 asks for hide
// labels. Both are slaughtered on the test day, company 1. A second company's order 979003
// slaughters lot 979103 the same day.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, id_destino_abate, imprimir_etiqueta_couro)
SELECT o, e, 1, 'AP', d, d, d, d, 201, 103, 1003, 501, 'TESTE', q, 1, 'P', 'C', 1, 0, 1, c
  FROM (VALUES (979001, 1, 10, 0), (979002, 1, 5, 1), (979003, 2, 3, 0)) v(o, e, q, c),
       (SELECT CAST(current_date + 200 AS timestamp(0)) d) x;
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade)
VALUES (979001, 1, 10), (979002, 2, 5), (979003, 1, 3);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, id_destino_abate, rastreado)
SELECT l, o, CAST(current_date + 200 AS timestamp(0)), s, n, d, r
  FROM (VALUES (979101, 979001, 1, 11, 2, 1), (979102, 979002, 2, 12, 3, 0), (979103, 979003, 1, 13, 1, 0)) v(l, o, s, n, d, r);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, equipamento_codigo)
VALUES (979001, 979001, 9401), (979002, 979002, 9402), (979003, 979003, NULL);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (979001, 979001, 1, 10), (979002, 979002, 2, 5), (979003, 979003, 1, 3);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('T1', 979101, 979001, 10), ('T2', 979102, 979002, 5), ('T3', 979103, 979003, 3);
INSERT INTO zorve_pec.gta (id_gta, id_recebimento_gado, faixa2_m, faixa3_m) VALUES (979001, 979001, 6, 4);
)SQL";

// Records of a lot on the test day: sequences first..last, of the company.
void registros(int lote, int primeira, int ultima, int empresa = 1) {
    // Both ends are included: 1 to 3 inserts BR1, BR2 and BR3, and a first number above the last
    // inserts nothing. The age band is filled in because the grid leaves out records without one.
    // Nothing here holds the numbers to the lot's head count; the caller picks them to fit.
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, "
                         "numero_brinco, sexo, id_idade) SELECT %1, CAST(current_date + 200 AS timestamp(0)), %4, s, "
                         "'BR' || s, 'M', 1 FROM generate_series(%2, %3) s")
              .arg(lote)
              .arg(primeira)
              .arg(ultima)
              .arg(empresa));
}

// The text goes into the SET clause as it stands, so callers write the quotes of string values
// themselves. A window that is already open keeps its old values until CarregaParametros is
// called.
void parametros(const QString& atribuicoes) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET %1 WHERE codigo_empresa = 1").arg(atribuicoes));
}

// There is no WHERE, so the assignments reach whatever rows the table holds. As with parametros,
// an open window needs CarregaParametros to see them.
void configuracao(const QString& atribuicoes) { admin(QStringLiteral("UPDATE zorve.config_zorve SET %1").arg(atribuicoes)); }

// Gives each test a station of its own, fresh lots and the original parameters, and owns the
// window so that it is destroyed while its rows still exist.
class PontoControle : public TraceabilityFixture {
protected:
    // The copies are taken once, after the demo is loaded and before a test of this suite changes
    // a parameter. With IF NOT EXISTS a copy that is already there is kept and not refreshed, so
    // it has to match the columns of the live table for SetUp to restore from it.
    static void SetUpTestSuite() {
        carregaDemo();
        admin(QStringLiteral("CREATE TABLE IF NOT EXISTS zorve_pec.parametros_ponto AS SELECT * FROM zorve_pec.parametros;"
                             "CREATE TABLE IF NOT EXISTS zorve.config_ponto AS SELECT * FROM zorve.config_zorve"));
    }

    // The order matters: old rows are cleared before the station and the lots are inserted with
    // the same keys, and all the data is in place before the base fixture and the window start.
    // The station name must equal the one in parametro_balanca.
    void SetUp() override {
        qputenv("ClientName", "PONTO_TESTE");
        admin(QString::fromUtf8(kLimpa));
        // Tests rewrite these two tables freely, so both are emptied and refilled from the copies.
        // The station starts marked as having no serial port; the bar code reader test turns that
        // off for itself.
        admin(QStringLiteral("DELETE FROM zorve_pec.parametros; INSERT INTO zorve_pec.parametros SELECT * FROM zorve_pec.parametros_ponto;"
                             "DELETE FROM zorve.config_zorve; INSERT INTO zorve.config_zorve SELECT * FROM zorve.config_ponto;"
                             "INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, terminal_sem_porta_serial) "
                             "VALUES (1, 'PONTO_TESTE', 1)"));
        admin(QString::fromUtf8(kCria));
        TraceabilityFixture::SetUp();
    }

    // The window goes first, while the station name, the database rows and the base fixture are
    // still there. The parameter tables are not put back here; the next SetUp does that.
    void TearDown() override {
        janela.reset();
        TraceabilityFixture::TearDown();
        admin(QString::fromUtf8(kLimpa));
        qunsetenv("ClientName");
    }

    // Shows the window and moves it to the test day, as the operator's Ctrl+Shift+D would.
    TF_PontoControleRastreabilidade1& abre() {
        // The new window is built before the assignment destroys the old one, so two would exist
        // for a moment. Tests that open the window more than once reset janela first.
        janela = std::make_unique<TF_PontoControleRastreabilidade1>();
        janela->show();
        // The same 200 days as in kCria and registros, which count from the server's current_date;
        // this machine and the server must agree on the day for the lots to be found.
        janela->edtDataAbate->setDate(QDate::currentDate().addDays(200));
        return *janela;
    }

    // F3 through the lot dialog, choosing the row (0-based) with Enter.
    void escolheLote(int linha) {
        // The driver is prepared before the key press because the modal dialog runs inside it:
        // keyClick returns only after the dialog has closed. Rows follow the schedule, so with the
        // lots of kCria row 0 is lot 979101 and row 1 is lot 979102.
        ModalDriver escolhe([linha](QWidget* dialogo) {
            auto* grid = dialogo->findChild<DBGrid*>(QStringLiteral("gridLotes"));
            grid->setCurrentIndex(grid->model()->index(linha, 0));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QTest::keyClick(janela.get(), Qt::Key_F3);
        // A failed ASSERT leaves this helper but not the test that called it, which goes on with
        // whatever lot was chosen before.
        ASSERT_TRUE(escolhe.ran());
    }

    // Null until abre() is called; the reference abre() returns is valid until janela is reset or
    // replaced.
    std::unique_ptr<TF_PontoControleRastreabilidade1> janela;
};

// A grid's value as its text (numbers of the server come as decimals).
QString texto(const QVariant& valor) { return TF_PontoControleRastreabilidade1::ValorSimples(valor).toString(); }

// Compares the panel's background with the window's own highlight colour, so a change of that
// colour needs no change in the tests.
bool destacado(QLabel* painel) {
    return painel->palette().color(QPalette::Window) == TF_PontoControleRastreabilidade1::CorAtalhoDestacado();
}

// ---- parameters on screen

TEST_F(PontoControle, TheFrameIsLeftThroughSairOnly) {
    // A local window that hides the fixture's member and is never shown: these properties must
    // hold from construction, before any parameter shapes the screen.
    TF_PontoControleRastreabilidade1 janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Ponto de Controle da Rastreabilidade #1"));
    EXPECT_EQ(janela.B_Sair->text(), QStringLiteral("Sair"));
    EXPECT_FALSE(janela.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(janela.Sair1->shortcut().isEmpty());  // the window's own keys take F9, F10 and Ctrl+F4
    // The lookups and their drop-down lists read from the line too.
    for (QComboBox* lista : {janela.cbRaca, janela.cbGenero, janela.cbCarimbo, janela.cbTipificacao, janela.cbQualidade}) {
        SCOPED_TRACE(lista->objectName().toStdString());
        EXPECT_EQ(lista->font().pointSize(), 13);
        EXPECT_TRUE(lista->font().bold());
        // The drop-down list is a separate widget with its own font, so enlarging the combo box
        // alone would not be enough.
        EXPECT_EQ(lista->view()->font(), lista->font());
    }
}

// One set of parameters and the screen it must give. The text in parametros is a list of SET
// assignments for parametros(), while ativaLeitor2 belongs to the station's row and is written
// apart.
struct CasoTela {
    const char* nome;
    const char* parametros;
    int ativaLeitor2;
    bool quadro;
    // Height with the genus and stamp row present; the test takes that row off when neither is
    // shown. The value 742 also tells the test that the typification row is expected.
    int altura;
    bool genero;
    bool carimbo;
    bool impressora;
    const char* legendaCracha;
    const char* teclaCracha;
};

TEST_F(PontoControle, TheParametersShapeTheScreen) {
    // The expectations follow a few rules. Genus and stamp each have a parameter and appear
    // independently. nao_altera_classif_ponto_ant = 1 brings the typification row and the 742
    // height. The printer button needs both method 'E' and reading point 1, so the third case, 'E'
    // at point 2, has none. The F4 key appears with the badge and not with labels.
    const CasoTela casos[] = {
        {"labels, grid, genus and stamp", "metodo_identifica_animal_abate = 'E', ponto_leitura_cracha_rastreab = 1, "
         "exibir_quadro_ponto1 = 1, nao_altera_classif_ponto_ant = 0, informa_genero_primeiro_ponto = 1, informar_veiculo_ponto1 = 1",
         0, true, 664, true, true, true, "Etiqueta", ""},
        {"badge, no grid, typification", "metodo_identifica_animal_abate = 'C', ponto_leitura_cracha_rastreab = 1, "
         "exibir_quadro_ponto1 = 0, nao_altera_classif_ponto_ant = 1, informa_genero_primeiro_ponto = 1, informar_veiculo_ponto1 = 0",
         1, false, 742, true, false, false, "Crachá", "F4"},
        {"labels at point 2, stamp only", "metodo_identifica_animal_abate = 'E', ponto_leitura_cracha_rastreab = 2, "
         "exibir_quadro_ponto1 = 1, nao_altera_classif_ponto_ant = 1, informa_genero_primeiro_ponto = 0, informar_veiculo_ponto1 = 1",
         0, true, 742, false, true, false, "Etiqueta", ""},
        {"neither genus nor stamp", "metodo_identifica_animal_abate = 'C', ponto_leitura_cracha_rastreab = 1, "
         "exibir_quadro_ponto1 = 0, nao_altera_classif_ponto_ant = 0, informa_genero_primeiro_ponto = 0, informar_veiculo_ponto1 = 0",
         0, false, 664, false, false, false, "Crachá", "F4"},
    };
    for (const CasoTela& c : casos) {
        SCOPED_TRACE(c.nome);
        parametros(QString::fromUtf8(c.parametros));
        admin(QStringLiteral("UPDATE zorve_pcp.parametro_balanca SET ativa_leitor_2 = %1 WHERE estacao = 'PONTO_TESTE'").arg(c.ativaLeitor2));
        TF_PontoControleRastreabilidade1& j = abre();
        EXPECT_EQ(j.pnlSequencias->isVisible(), c.quadro);
        // The grid panel adds its width to the window instead of taking it from the left side, so
        // without the grid the window is exactly as wide as the left panel.
        EXPECT_EQ(j.width(), j.pnlEsquerdo->width() + (c.quadro ? j.pnlSequencias->width() : 0));
        const bool linhaGenero = c.genero || c.carimbo;
        // The row holding genus and stamp leaves only when both are off. In the last case the
        // window is therefore 664 less the height of that row; with the stamp alone, as in the
        // third, it stays at 742.
        EXPECT_EQ(j.height(), c.altura - (linhaGenero ? 0 : j.pnlGeneroCarimbo->height()));
        EXPECT_EQ(j.pnlTipificacaoQualidade->isVisible(), c.altura == 742);
        EXPECT_EQ(j.pnlGeneroCarimbo->isVisible(), linhaGenero);
        EXPECT_EQ(j.pnlGenero->isVisible(), c.genero);
        EXPECT_EQ(j.pnlCarimbo->isVisible(), c.carimbo);
        EXPECT_EQ(j.B_Impressora->isVisible(), c.impressora);
        EXPECT_EQ(j.lblCracha->text(), QString::fromUtf8(c.legendaCracha));
        EXPECT_EQ(j.pnlCracha->text(), QString::fromUtf8(c.teclaCracha));
        // The expectation is read from the case's own SQL text, so the spacing of "rastreab = 2"
        // in the table has to stay as it is.
        EXPECT_EQ(j.lblExecPonto2->isVisible(), QByteArray(c.parametros).contains("rastreab = 2"));
        EXPECT_EQ(j.pnlRFID->isVisible(), c.ativaLeitor2 == 1);
        EXPECT_EQ(j.btnLeitorRFID->isVisible(), c.ativaLeitor2 == 1);
        // Destroys this window before the next case changes the parameters and opens another.
        janela.reset();
    }
}

TEST_F(PontoControle, WithoutTheRfidReaderTheBadgeTakesItsPlace) {
    admin(QStringLiteral("UPDATE zorve_pcp.parametro_balanca SET ativa_leitor_2 = 1 WHERE estacao = 'PONTO_TESTE'"));
    const int comLeitor = abre().edtCracha->width();
    janela.reset();
    admin(QStringLiteral("UPDATE zorve_pcp.parametro_balanca SET ativa_leitor_2 = 0 WHERE estacao = 'PONTO_TESTE'"));
    // The field has to grow into the freed space by at least 128 pixels, not merely stay visible
    // once the reader's panel is gone.
    EXPECT_GE(abre().edtCracha->width(), comLeitor + 128);
}

// A company without parameters must still get a usable window: ports fall back to TSPRN, optional
// panels stay hidden, and an unset option remains null instead of turning into 0.
TEST_F(PontoControle, WithoutAParameterRowTheWindowOpensWithTheDefaults) {
    admin(QStringLiteral("DELETE FROM zorve_pec.parametros WHERE codigo_empresa = 1"));
    TF_PontoControleRastreabilidade1& j = abre();
    EXPECT_TRUE(j.Parametros.utilizaSeqLoteAutomatica.isNull());
    EXPECT_EQ(j.Parametros.portaImpressora, QStringLiteral("TSPRN"));
    EXPECT_EQ(j.Parametros.portaImpressoraCouro, QStringLiteral("TSPRN"));
    EXPECT_FALSE(j.pnlSequencias->isVisible());
    EXPECT_FALSE(j.pnlGeneroCarimbo->isVisible());
    EXPECT_FALSE(j.B_Impressora->isVisible());
    // 114 is the value the tests set before ExecutaAtalho to take a lot, so the window starts by
    // waiting for one.
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 114);
    EXPECT_FALSE(j.operacaoTela.selecionouLoteAbate);
    EXPECT_EQ(j.RegistroAbate.anomalias.DIA.siglaMotivo, QStringLiteral("B#D.I.A."));
}

TEST_F(PontoControle, TheGridShowsTheDaysRecordsOfTheCompanyNewestFirst) {
    parametros(QStringLiteral("exibir_quadro_ponto1 = 1"));
    registros(979101, 1, 3);
    // Two records of company 2 on the same day; the count of 3 below shows that they stay out of
    // company 1's grid.
    registros(979103, 1, 2, 2);
    TF_PontoControleRastreabilidade1& j = abre();
    j.AtualizaSequenciasGeradas();
    ASSERT_EQ(j.Q_SequenciasGeradas.recordCount(), 3);
    EXPECT_EQ(texto(j.gridSequencias->valueAt(0, QStringLiteral("SEQUENCIA_ABATE"))), QStringLiteral("3"));
    EXPECT_EQ(texto(j.gridSequencias->valueAt(0, QStringLiteral("SIGLA"))), QStringLiteral("UE"));
    EXPECT_EQ(texto(j.gridSequencias->valueAt(2, QStringLiteral("NUMERO_BRINCO"))), QStringLiteral("BR1"));

    // The next animal's record comes in on top; the grid takes the rows read again as one
    // change, without emptying itself in between (its titles, scroll bar and rows stay laid out).
    registros(979101, 4, 4);
    // The spies are attached after the first load, so they count just the later refreshes. Going
    // from three rows to four resets the model once. Changing a tag with the row count unchanged
    // gives one dataChanged and leaves the reset count at 1.
    QSignalSpy esvaziada(j.gridSequencias->model(), &QAbstractItemModel::modelReset);
    QSignalSpy mudada(j.gridSequencias->model(), &QAbstractItemModel::dataChanged);
    j.AtualizaSequenciasGeradas();
    EXPECT_EQ(esvaziada.count(), 1);  // four rows where there were three
    EXPECT_EQ(texto(j.gridSequencias->valueAt(0, QStringLiteral("SEQUENCIA_ABATE"))), QStringLiteral("4"));
    admin(QStringLiteral("UPDATE zorve_pec.registro_abate SET numero_brinco = 'BR44' WHERE id_lote_abate = 979101 AND sequencia_abate = 4"));
    j.AtualizaSequenciasGeradas();
    EXPECT_EQ(esvaziada.count(), 1);
    EXPECT_EQ(mudada.count(), 1);
    // Reads the cell through the model, which is what the grid displays, and not from the query
    // behind it.
    EXPECT_EQ(j.gridSequencias->model()->index(0, 2).data().toString(), QStringLiteral("BR44"));
}

// The downgraded animal shows the line's destination; a lot without destination shows none,
// downgraded or not; a record without age band stays out, as before.
TEST_F(PontoControle, TheGridShowsEachRecordsDestination) {
    parametros(QStringLiteral("exibir_quadro_ponto1 = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET id_destino_abate = NULL WHERE id_lote_abate = 979102"));
    registros(979101, 1, 2);
    registros(979102, 3, 5);
    // Record 2 belongs to the UE lot but has calha 3, so it shows CHN. Record 4 is marked too, yet
    // its lot has no destination and the column stays empty. Record 5 loses its age band and drops
    // out, which leaves four of the five rows.
    admin(QStringLiteral("UPDATE zorve_pec.registro_abate SET procedencia_calha = 3 WHERE id_lote_abate = 979101 AND sequencia_abate = 2;"
                         "UPDATE zorve_pec.registro_abate SET procedencia_calha = 1 WHERE id_lote_abate = 979102 AND sequencia_abate = 4;"
                         "UPDATE zorve_pec.registro_abate SET id_idade = NULL WHERE id_lote_abate = 979102 AND sequencia_abate = 5"));
    TF_PontoControleRastreabilidade1& j = abre();
    j.AtualizaSequenciasGeradas();
    ASSERT_EQ(j.Q_SequenciasGeradas.recordCount(), 4);
    const char* const esperados[][2] = {{"4", ""}, {"3", ""}, {"2", "CHN"}, {"1", "UE"}};
    for (int linha = 0; linha < 4; ++linha) {
        EXPECT_EQ(texto(j.gridSequencias->valueAt(linha, QStringLiteral("SEQUENCIA_ABATE"))), QLatin1String(esperados[linha][0]));
        EXPECT_EQ(texto(j.gridSequencias->valueAt(linha, QStringLiteral("SIGLA"))), QLatin1String(esperados[linha][1]));
    }
}

// ---- lot and sequence

TEST_F(PontoControle, TheScheduleGivesTheLotThatOwnsTheNextNumber) {
    parametros(QStringLiteral("utiliza_seq_escala_abate = 1"));
    configuracao(QStringLiteral("tipo_sequencia_abate = 'E', buscar_seq_rastreabilidade = 0"));
    TF_PontoControleRastreabilidade1& j = abre();

    // Choosing a lot moves atalhoAcionado on to the next step, so it is set back to 114 before
    // each call that should choose again.
    j.operacaoTela.atalhoAcionado = 114;
    j.ExecutaAtalho();
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979101);
    // With no records the next number is 1, and lot 979101 with its 10 heads owns numbers 1 to 10.
    EXPECT_EQ(j.RegistroAbate.sequenciaAbate.toInt(), 1);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Está parametrizado para seguir a sequência da ESCALA DE ABATE."));

    // Ten records make the next number 11. Lot 979102 has 5 heads and comes second in the
    // schedule, so it owns 11 to 15.
    registros(979101, 1, 10);
    j.operacaoTela.atalhoAcionado = 114;
    j.ExecutaAtalho();
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979102);
    EXPECT_EQ(j.RegistroAbate.quantidadeCbLote.toInt(), 5);
    EXPECT_EQ(j.RegistroAbate.sequenciaAbate.toInt(), 11);
    EXPECT_EQ(j.lblLoteHabilitacao->text(), QStringLiteral("CHN"));
    EXPECT_TRUE(j.lblEtiquetaCouroAtiva->isVisibleTo(&j));

    // Number 16 belongs to no lot of the day. The window must then drop the previous lot entirely,
    // including its head count, destination and hide label flag, so that nothing of it reaches the
    // next record.
    registros(979102, 11, 15);
    j.operacaoTela.atalhoAcionado = 114;
    j.ExecutaAtalho();
    EXPECT_FALSE(j.operacaoTela.selecionouLoteAbate);
    EXPECT_TRUE(j.RegistroAbate.idLoteAbate.isNull());
    EXPECT_TRUE(j.RegistroAbate.quantidadeCbLote.isNull());
    EXPECT_TRUE(j.RegistroAbate.destino.siglaDestinoAbate.isNull());
    EXPECT_EQ(j.RegistroAbate.ImprimirEtiquetaCouro, 0);
    EXPECT_FALSE(j.lblEtiquetaCouroAtiva->isVisibleTo(&j));
}

// The company's numbering takes only its own records; the plant's takes every company's but
// none without a company.
TEST_F(PontoControle, TheScheduleFollowsTheCompanysOrThePlantsNumbering) {
    parametros(QStringLiteral("utiliza_seq_escala_abate = 1"));
    registros(979101, 1, 4);
    registros(979103, 1, 12, 2);
    // The record without a company carries number 20, higher than all the others: if the plant's
    // numbering counted it, the next number would be 21 and no lot would own it.
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, "
                         "numero_brinco, sexo, id_idade) VALUES (979103, CAST(current_date + 200 AS timestamp(0)), NULL, 20, "
                         "'SEM', 'M', 1)"));
    TF_PontoControleRastreabilidade1& j = abre();
    // Company 1 has reached 4, so 'E' gives 5, inside the first lot's 1 to 10. The plant has
    // reached 12, so 'U' gives 13, inside the second lot's 11 to 15. Going back to 'E' shows that
    // the reload leaves nothing of the plant's numbering behind.
    const struct {
        const char* tipo;
        int lote;
        int seguinte;
    } casos[] = {{"'E'", 979101, 5}, {"'U'", 979102, 13}, {"'E'", 979101, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        configuracao(QStringLiteral("buscar_seq_rastreabilidade = 0, tipo_sequencia_abate = %1").arg(QLatin1String(c.tipo)));
        // The window is already open, so it has to read the configuration again before the new
        // numbering counts.
        j.CarregaParametros();
        j.operacaoTela.atalhoAcionado = 114;
        j.ExecutaAtalho();
        EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), c.lote);
        EXPECT_EQ(j.RegistroAbate.sequenciaAbate.toInt(), c.seguinte);
    }
}

TEST_F(PontoControle, LotsOfTheSameScheduleSequenceTakeTheirNumbersInLotOrder) {
    parametros(QStringLiteral("utiliza_seq_escala_abate = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET sequencia = 1 WHERE id_lote_abate = 979102"));
    TF_PontoControleRastreabilidade1& j = abre();
    // Nothing is recorded between the calls, so the answer has to stay the same; with both lots at
    // schedule sequence 1, the lower lot id decides.
    for (int vez = 0; vez < 3; ++vez) {
        j.operacaoTela.atalhoAcionado = 114;
        j.ExecutaAtalho();
        EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979101);
    }
    // The first lot's ten numbers are used up, and number 11 falls to the other lot of the same
    // sequence.
    registros(979101, 1, 10);
    j.operacaoTela.atalhoAcionado = 114;
    j.ExecutaAtalho();
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979102);
}

TEST_F(PontoControle, PerLotNumberingStartsAtTheLotsRangeAndFollowsItsHighest) {
    configuracao(QStringLiteral("tipo_sequencia_abate = 'E', buscar_seq_rastreabilidade = 1"));
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(1);
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979102);
    // Lot 979102 has no records yet, so it starts after the 10 heads scheduled before it, although
    // none of those has been slaughtered.
    EXPECT_EQ(j.RegistroAbate.sequenciaAbate.toInt(), 11);
    EXPECT_EQ(j.lblSeqAbate->text(), QStringLiteral("11"));
    // Only number 13 is recorded, leaving 11 and 12 open. The next is 14: the numbering follows
    // the highest record and doesn't go back to fill gaps.
    registros(979102, 13, 13);
    j.CalculaSequenciaAbate();
    EXPECT_EQ(j.RegistroAbate.sequenciaAbate.toInt(), 14);
}

TEST_F(PontoControle, TheDaysSequenceIsThePlantsOrTheCompanys) {
    registros(979101, 1, 4);
    registros(979103, 1, 9, 2);
    TF_PontoControleRastreabilidade1& j = abre();
    // Company 1 has reached 4 and company 2 has reached 9, so the company's next number is 5 and
    // the plant's is 10. A null type counts as the plant's. No lot is chosen here, which shows
    // that the day's sequence doesn't depend on one.
    const struct {
        const char* tipo;
        int seguinte;
    } casos[] = {{"'E'", 5}, {"'U'", 10}, {"NULL", 10}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        configuracao(QStringLiteral("buscar_seq_rastreabilidade = 0, tipo_sequencia_abate = %1").arg(QLatin1String(c.tipo)));
        j.CarregaParametros();
        j.CalculaSequenciaAbate();
        EXPECT_EQ(j.RegistroAbate.sequenciaAbate.toInt(), c.seguinte);
    }
}

TEST_F(PontoControle, InCountry5860TheEarTagIsTheSequence) {
    configuracao(QStringLiteral("codigo_pais_empresa = '5860', tipo_sequencia_abate = 'E', buscar_seq_rastreabilidade = 0"));
    registros(979101, 1, 6);
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(0);
    EXPECT_EQ(j.lblSeqAbate->text(), QStringLiteral("7"));
    // Six records give sequence 7, and the same 7 is written as the ear tag without a reading.
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("7"));
    configuracao(QStringLiteral("codigo_pais_empresa = '1058'"));
    j.CarregaParametros();
    // With the other country code a tag that was read must survive the recalculation, so a
    // recognisable one is put in before the sequence is worked out again.
    j.RegistroAbate.numeroBrinco = QStringLiteral("1050940010001533");
    j.CalculaSequenciaAbate();
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("1050940010001533"));
}

TEST_F(PontoControle, EachLotTakesItsDestinationsAcronyms) {
    TF_PontoControleRastreabilidade1& j = abre();
    j.CarregaSiglasRastreabilidade(979101);
    EXPECT_EQ(j.SiglaRastreabilidade.NR, QStringLiteral("NR-UE"));
    EXPECT_EQ(j.SiglaRastreabilidade.SB, QStringLiteral("SB-UE"));
    EXPECT_EQ(j.SiglaRastreabilidade.SB_EX, QStringLiteral("SBEX-UE"));
    // The same window loads one lot after another. NR and SB_EX must return to their plain forms
    // here, not keep the UE ones of the lot before.
    j.CarregaSiglasRastreabilidade(979102);  // CHN names only SB
    EXPECT_EQ(j.SiglaRastreabilidade.NR, QStringLiteral("NR"));
    EXPECT_EQ(j.SiglaRastreabilidade.SB, QStringLiteral("SB-CHN"));
    EXPECT_EQ(j.SiglaRastreabilidade.SB_EX, QStringLiteral("SB-EX"));
    j.CarregaSiglasRastreabilidade(979103);  // MI names none
    EXPECT_EQ(j.SiglaRastreabilidade.SB, QStringLiteral("SB"));
    // A null lot is accepted and leaves the plain acronyms.
    j.CarregaSiglasRastreabilidade(QVariant());
    EXPECT_EQ(j.SiglaRastreabilidade.NR, QStringLiteral("NR"));
}

TEST_F(PontoControle, TheLotDialogChoosesWithEnterOrADoubleClickAndEscChangesNothing) {
    TF_PontoControleRastreabilidade1& j = abre();
    EXPECT_TRUE(destacado(j.pnlLote));
    escolheLote(1);
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979102);
    EXPECT_EQ(j.RegistroAbate.numeroLoteAbate.toInt(), 12);
    EXPECT_EQ(j.RegistroAbate.qtdeFemeaRecebimento.toDouble(), 5.0);
    // Heads already slaughtered, then heads of the lot.
    EXPECT_EQ(j.lblLoteQuantidade->text(), QStringLiteral("0 - 5"));
    EXPECT_TRUE(j.operacaoTela.selecionouLoteAbate);
    // 113 is the step that waits for the ear tag. The highlight moves with it from the lot panel
    // to the tag panel, and the question mark shows that no tag has been read.
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 113);
    EXPECT_TRUE(destacado(j.pnlBrinco));
    EXPECT_FALSE(destacado(j.pnlLote));
    EXPECT_TRUE(j.lblAguardandoBrinco->isVisibleTo(&j));
    EXPECT_EQ(j.edtBrinco->text(), QStringLiteral("?"));

    ModalDriver cancela([](QWidget* dialogo) {
        QTest::keyClick(dialogo->findChild<DBGrid*>(QStringLiteral("gridLotes")), Qt::Key_Escape);
    });
    QTest::keyClick(&j, Qt::Key_F3);
    ASSERT_TRUE(cancela.ran());
    // Leaving with Esc must keep the chosen lot and the selected state, not clear them.
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979102);
    EXPECT_TRUE(j.operacaoTela.selecionouLoteAbate);

    ModalDriver duploClique([](QWidget* dialogo) {
        auto* grid = dialogo->findChild<DBGrid*>(QStringLiteral("gridLotes"));
        const QModelIndex primeira = grid->model()->index(0, 1);
        // The signal is emitted by hand, so the current row is set first, as the clicks of a real
        // mouse would have done.
        grid->setCurrentIndex(primeira);
        emit grid->doubleClicked(primeira);
    });
    QTest::keyClick(&j, Qt::Key_F3);
    ASSERT_TRUE(duploClique.ran());
    EXPECT_EQ(j.RegistroAbate.idLoteAbate.toInt(), 979101);
    EXPECT_EQ(j.lblLoteHabilitacao->text(), QStringLiteral("UE"));
    // The expected count depends on the demo's own parameter, which this test doesn't set: one
    // stamp when informar_veiculo_ponto1 is 1, otherwise an empty list.
    EXPECT_EQ(j.cbCarimbo->count(), j.Parametros.informar_veiculo_ponto1.toInt() == 1 ? 1 : 0);
}

TEST_F(PontoControle, TheLotDialogListsTheDaysLotsOfTheCompanyInScheduleOrder) {
    // The dialog is tested without the window, so the test fills in the company and the day and
    // opens the query itself.
    TF_PontoControlePesquisaLote dialogo;
    dialogo.Q_PesquisaLote.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
    dialogo.Q_PesquisaLote.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(QDate::currentDate().addDays(200));
    registros(979101, 1, 2);
    dialogo.Q_PesquisaLote.open();
    // Lot 979103 is slaughtered on the same day but belongs to company 2, so two of the three lots
    // remain.
    ASSERT_EQ(dialogo.Q_PesquisaLote.recordCount(), 2);
    const auto valor = [&](int linha, const char* campo) { return texto(dialogo.gridLotes->valueAt(linha, QLatin1String(campo))); };
    EXPECT_EQ(valor(0, "NUMERO_LOTE"), QStringLiteral("11"));
    EXPECT_EQ(valor(0, "QUANTIDADE_CABECAS"), QStringLiteral("10"));
    EXPECT_EQ(valor(0, "QUANTIDADE_CABECAS_ABATIDAS"), QStringLiteral("2"));
    EXPECT_EQ(valor(0, "DESCRICAO_RASTREADO"), QStringLiteral("RASTR."));
    EXPECT_EQ(valor(0, "CURRAL"), QStringLiteral("T1"));
    // An untraced lot has an empty description, not a text that says so.
    EXPECT_EQ(valor(1, "DESCRICAO_RASTREADO"), QString());
    EXPECT_EQ(valor(1, "QTDE_FEMEA"), QStringLiteral("5"));
}

TEST_F(PontoControle, TheNextAnimalReloadsTheLotAndClosesItAfterTheLastHead) {
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(1);
    registros(979102, 11, 14);
    // 1 stands for the step after a confirmed animal: ExecutaAtalho reads the lot's totals again
    // and goes back to waiting for a tag.
    j.operacaoTela.atalhoAcionado = 1;
    j.ExecutaAtalho();
    // Numbers 11 to 14 are four animals of a lot of 5, so one head is left and the lot stays open.
    EXPECT_EQ(j.RegistroAbate.quantidadeCbAbatidaLote.toInt(), 4);
    EXPECT_EQ(j.lblLoteQuantidade->text(), QStringLiteral("4 - 5"));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Aguardando Leitura do BRINCO!"));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 113);
    EXPECT_TRUE(destacado(j.pnlBrinco));

    registros(979102, 15, 15);
    j.operacaoTela.atalhoAcionado = 1;
    j.ExecutaAtalho();
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("LOTE ENCERRADO!"));
    EXPECT_EQ(j.lblMensagem->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Even with a tag read, a closed lot must refuse the confirmation; otherwise a sixth animal
    // could be recorded in a lot of five.
    j.operacaoTela.leuBrinco = true;
    j.HabilitaConfirma();
    EXPECT_FALSE(j.ConfirmaPermitido());
}

TEST_F(PontoControle, TransitDocumentsCountTheLotsHeadsAndALotWithoutThemCountsNone) {
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(0);
    // The document has 6 and 4 males in its two bands, which together match the lot's 10 oxen.
    EXPECT_EQ(j.RegistroAbate.Gta.qtdMacho, 10);
    EXPECT_EQ(j.RegistroAbate.Gta.faixa2_m, 6.0);
    EXPECT_EQ(j.RegistroAbate.Gta.qtdFemea, 0);
    // Choosing the lot without a document after the one with it shows that the earlier totals are
    // set to zero and not carried over.
    escolheLote(1);
    EXPECT_EQ(j.RegistroAbate.Gta.qtdMacho, 0);
    EXPECT_EQ(j.RegistroAbate.Gta.qtdFemea, 0);
    EXPECT_EQ(j.RegistroAbate.Gta.qtdDIAGTA, 0.0);
}

TEST_F(PontoControle, TheDestinationSaysWhichMotivesDisqualify) {
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(0);  // UE judges every document motive
    // A reference to the window's own record, so after the second choice the same name shows the
    // motives of the CHN lot.
    const TAnomalia& a = j.RegistroAbate.anomalias;
    EXPECT_TRUE(a.DIA.validar && a.sexo.validar && a.idade.validar && a.raca.validar && a.sexoRecebimento.validar);
    EXPECT_TRUE(a.cronologia.validar);
    EXPECT_EQ(a.formaClassificacao, QStringLiteral("DIA"));
    escolheLote(1);  // CHN only the age
    EXPECT_FALSE(a.DIA.validar || a.sexo.validar || a.raca.validar);
    EXPECT_TRUE(a.idade.validar);
    EXPECT_FALSE(a.cronologia.validar);
    EXPECT_EQ(a.formaClassificacao, QStringLiteral("GTA"));
}

TEST_F(PontoControle, TheGeneraFollowTheAgeBandsAndTheOrder) {
    parametros(QStringLiteral("informa_genero_primeiro_ponto = 1, abate_genero_nao_negociado = 0"));
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(1);  // an order of cows
    // Key 10 is emptied before each band is loaded, so the second check starts without the genera
    // of the first. CarregaGenerosIdade has to run before CarregaGeneros, which fills the list.
    U_ZORVE7::LimpaClausulaIn(10);
    j.CarregaGenerosIdade(1, 0);  // up to 24 months: males and young females
    j.CarregaGeneros();
    // A genus has to fit both the age band and the order. The order has cows alone, so band 1
    // leaves nothing to offer and band 3 leaves just VACA.
    EXPECT_EQ(j.cbGenero->count(), 0);  // cows are adult
    U_ZORVE7::LimpaClausulaIn(10);
    j.CarregaGenerosIdade(3, 0);
    j.CarregaGeneros();
    ASSERT_EQ(j.cbGenero->count(), 1);
    EXPECT_EQ(j.cbGenero->itemText(0), QStringLiteral("VACA"));
}

// ---- screen mechanics

TEST_F(PontoControle, TheMessageTimerClearsTheRejectedTagAfterTwoSeconds) {
    TF_PontoControleRastreabilidade1& j = abre();
    EXPECT_EQ(j.TimerLimpaMensagem->interval(), 2000);
    j.lblMensagem->setText(QStringLiteral("TAG RFID INVÁLIDA"));
    j.lblMensagemTecnica->setText(QStringLiteral("detalhe"));
    j.edtIdentificadorRFID->setText(QStringLiteral("E200"));
    j.operacaoTela.erroLeituraRFID = true;
    j.TimerLimpaMensagem->start();
    // The handler is called directly so the test needn't wait the two seconds. The timer was
    // started first to show that the handler stops it, which makes the clearing happen once per
    // message.
    j.TimerLimpaMensagemTimer();
    EXPECT_FALSE(j.TimerLimpaMensagem->isActive());
    EXPECT_TRUE(j.lblMensagem->text().isEmpty());
    EXPECT_TRUE(j.lblMensagemTecnica->text().isEmpty());
    EXPECT_TRUE(j.edtIdentificadorRFID->text().isEmpty());
    EXPECT_FALSE(j.operacaoTela.erroLeituraRFID);
}

TEST_F(PontoControle, ConfirmaFollowsTheAnimalAndTheReprintsAreOn) {
    TF_PontoControleRastreabilidade1& j = abre();
    escolheLote(0);
    // The flags are set by hand in place of real readings; HabilitaConfirma then has to be called
    // for the screen to follow them.
    j.operacaoTela.leuBrinco = true;
    j.HabilitaConfirma();
    EXPECT_TRUE(j.ConfirmaPermitido());  // labels are printed here: no badge to read
    // Permission to confirm and the highlight are separate conditions: the tag alone gives the
    // first, and the second also needs the badge flag.
    EXPECT_FALSE(destacado(j.pnlConfirma));
    j.operacaoTela.leuCracha = true;  // but the panels wait for it
    j.HabilitaConfirma();
    for (QLabel* painel : {j.pnlConfirma, j.pnlSexo, j.pnlIdade, j.pnlRaca, j.pnlAtalhoGenero, j.pnlTipificacao, j.pnlQualidade})
        EXPECT_TRUE(destacado(painel)) << painel->objectName().toStdString();
    EXPECT_TRUE(j.btnConfirma->isEnabled());
    EXPECT_TRUE(j.B_SegundaVia->isEnabled());
    EXPECT_TRUE(j.B_UltimaEtiqueta->isEnabled());
    // The badge flag is still set here, so this shows that the badge alone doesn't enable the
    // button.
    j.operacaoTela.leuBrinco = false;
    j.HabilitaConfirma();
    EXPECT_FALSE(j.btnConfirma->isEnabled());
}

TEST_F(PontoControle, ThePrinterAndGraphicsDialogsOpenFromTheToolBar) {
    // Method 'E' at point 1 makes the printer button visible. imprimir_etiqueta_couro_p1 then
    // decides which dialog it opens: 0 gives the one with a single port, 1 the one that also has
    // the hide label port.
    parametros(QStringLiteral("metodo_identifica_animal_abate = 'E', ponto_leitura_cracha_rastreab = 1, imprimir_etiqueta_couro_p1 = 0"));
    TF_PontoControleRastreabilidade1& j = abre();
    ASSERT_TRUE(j.B_Impressora->isVisible());
    ModalDriver porta([](QWidget* dialogo) {
        auto* d = qobject_cast<TF_Impressora*>(dialogo);
        ASSERT_NE(d, nullptr);
        SelecionaPorta(d->cbPortaImpressao, QStringLiteral("LPT1"));
        d->btnOk->click();
    });
    j.B_Impressora->click();
    ASSERT_TRUE(porta.ran());
    // The port chosen in the dialog applies to the open window at once, without reading the
    // parameters again.
    EXPECT_EQ(j.Parametros.portaImpressora, QStringLiteral("LPT1"));

    parametros(QStringLiteral("imprimir_etiqueta_couro_p1 = 1, porta_impressao_ponto1_couro = 'COM2'"));
    j.CarregaParametros();
    ModalDriver portas([](QWidget* dialogo) {
        auto* d = qobject_cast<TF_ImpressoraCouro*>(dialogo);
        ASSERT_NE(d, nullptr);
        // The dialog starts from the port held in the parameters, and leaving it through Sair
        // keeps that port.
        EXPECT_EQ(d->cbPortaImpressaoEtqCouro->currentText(), QStringLiteral("COM2"));
        d->B_Sair->click();
    });
    j.B_Impressora->click();
    ASSERT_TRUE(portas.ran());
    EXPECT_EQ(j.Parametros.portaImpressoraCouro, QStringLiteral("COM2"));

    // The layout number has to be in clausula_in under key 99 by the time the dialog is up, so the
    // driver looks for it while the dialog is still open.
    j.Layout_EXP_GRF = 3;
    ModalDriver grf([](QWidget* dialogo) {
        EXPECT_NE(qobject_cast<TF_ImpressaoGRF7*>(dialogo), nullptr);
        EXPECT_EQ(TestDatabase::instance().adminValue(QStringLiteral("SELECT count(*) FROM zorve.clausula_in WHERE chave = 99 AND numero = 3")),
                  QStringLiteral("1"));
        static_cast<TCF_Single_Form7*>(dialogo)->B_Sair->click();
    });
    j.B_CarregarGRF->click();
    EXPECT_TRUE(grf.ran());
}

TEST_F(PontoControle, TheBarCodeReaderOpensAtShowAndClosesWithTheWindow) {
    SerialPair par;
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
    // Maps the name COM7 to one end of the test's serial pair, so the window opens its usual port
    // name without real hardware. The file is closed before the window starts, so that its
    // contents are written out.
    portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    qputenv("TMPDIR", QFile::encodeName(pasta.path()));
    // Takes back the station's "no serial port" mark from SetUp and describes the reader in full.
    // This must come before abre(), since the port is opened when the window is shown.
    admin(QStringLiteral("UPDATE zorve_pcp.parametro_balanca SET terminal_sem_porta_serial = 0, tipo_leitor = 'S', "
                         "porta_leitor = 'COM7', bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1, "
                         "paridade_leitor = 'NENHUM', controle_fluxo_leitor = 'NENHUM' WHERE estacao = 'PONTO_TESTE'"));
    TF_PontoControleRastreabilidade1& j = abre();
    EXPECT_TRUE(j.ComPort->isOpen());
    // Only the bar code reader was set up, so the RFID port must stay closed.
    EXPECT_FALSE(j.ComPortRFID->isOpen());
    EXPECT_NE(j.ComLed1->palette().color(QPalette::Window), j.ComLed2->palette().color(QPalette::Window));
    // Closing the window has to release the port by itself: the object stays alive in janela until
    // TearDown, so its destructor can't be what closes it.
    j.close();
    EXPECT_FALSE(j.ComPort->isOpen());
    // Environment variables belong to the whole process and would otherwise point later tests at a
    // folder that is gone when this one ends.
    qunsetenv("ZORVE_PORTAS_SERIAIS");
    qunsetenv("TMPDIR");
}

TEST_F(PontoControle, AFailingGraphicsQueryHidesCarregarGrf) {
    // The right is missing just while the window opens. It is given back before the check because
    // SetUp restores rows, not rights, and later tests use the same database user.
    admin(QStringLiteral("REVOKE SELECT ON zorve_pcp.pacote_grf FROM zorve_user"));
    TF_PontoControleRastreabilidade1& j = abre();
    admin(QStringLiteral("GRANT SELECT ON zorve_pcp.pacote_grf TO zorve_user"));
    // The window must still open when the query fails and simply do without the button.
    // isVisibleTo asks about the button's own state relative to the window.
    EXPECT_FALSE(j.B_CarregarGRF->isVisibleTo(&j));
}

}  // namespace
