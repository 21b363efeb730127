// The "Lotes Abate" page of the purchase order detail window on a small order of its own:
// the grids, what a change of the current lot sets, the price lines and summary each weight
// page shows, the window's rounding and the schedule change's lot check.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Changes rows behind the windows' backs: a window already open picks up the new values only once
// it queries again, so tests that change data midway move to another lot and back.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }

// The order abreLotes opens by default. The SQL texts spell the same number out, so changing it
// here alone would look for an order they do not create.
constexpr int kOrdem = 970001;

// Runs before and after each test, so rows left by an interrupted run cannot collide with the
// inserts. Detail rows go before the rows they refer to. The two UPDATEs put back shared rows that
// the tests or kCria alter. Weighing class 970201 stays, which is why its insert tolerates a
// conflict.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.acerto_lote WHERE id_acerto IN (970001, 970002);
DELETE FROM zorve_pec.acerto WHERE id_acerto IN (970001, 970002);
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate
 WHERE id_ordem_compra_gado IN (970001, 970002, 970003, 970004));
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado IN (970001, 970002, 970003, 970004);
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = 970001;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 970001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (970001, 970002, 970003, 970004);
UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'A' WHERE codigo_empresa = 1;
UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 0 WHERE id_propriedade_rural = 1003;
)SQL";

// A carcass-weight order, on a property enabled for the European Union, with four lots: 970101 closed at slaughter and not released, with
// two carcass lines and one live line; 970102 closed and released; 970103 with a closed
// settlement; 970104 neither closed nor released. Orders 970002-970004 are for the schedule
// change: nothing yet, a lot, received cattle.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre)
SELECT n, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
       'TESTE', 30, 1, 'P', 'C', 1, 0
  FROM unnest(ARRAY[970001, 970002, 970003, 970004]) n;
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
VALUES (970201, 1, 1, 'TESTE', 0, 9999) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote,
       data_encerramento, usuario_encerramento, data_liberacao_fat, habilitado_ue)
VALUES (970101, 970001, current_date, 1, 1, current_date, 'TESTE', NULL, 1),
       (970102, 970001, current_date, 2, 2, current_date, 'TESTE', current_date, 0),
       (970103, 970001, current_date, 3, 3, current_date, 'TESTE', NULL, 0),
       (970104, 970001, current_date, 4, 4, NULL, NULL, NULL, 0),
       (970105, 970003, current_date, 1, 1, NULL, NULL, NULL, 0);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
       quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario, situacao_aprovacao)
VALUES (9701011, 970101, 'M', 970201, 10, 10, 460, 450, 300, 'R'),
       (9701012, 970101, 'M', 970201, 5, 4, 300, 150, 301, NULL),
       (9701013, 970101, 'V', 970201, 3, 3, 900, 880, 100, NULL),
       (9701031, 970103, 'M', 970201, 2, 2, 100, 90, 300, NULL);
UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 1 WHERE id_propriedade_rural = 1003;
INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado, encerrado, valor_adiantamento)
VALUES (970001, 970001, 0, 1, 120);
INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (970001, 970103);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (970001, 970004);
INSERT INTO zorve_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade) VALUES (970001, 1, 5);
)SQL";

// Each test starts from freshly created orders and opens the real list and detail windows on them.
// The detail window works on the list's own MainTable, so the list has to outlive it.
class OrdemCompraDetalheLotesTest : public DataModuleFixture {
protected:
    // The orders point at company 1, property 1003 and employee 501, which kCria does not insert,
    // so the demo data is loaded first, once for the suite.
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // An exception that reaches the handler is recorded as a failure with its text. The
        // failure is not fatal, so the test body goes on.
        setExceptionHandler([](const std::exception_ptr& e) { ADD_FAILURE() << exceptionText(e); });
        // Comes after the base SetUp, since it needs conn. The company chosen is the one the
        // orders in kCria belong to.
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
    }
    // The pointers are tested because a test may end before abreLotes has created both windows,
    // for instance when the order is not found in the list.
    void TearDown() override {
        if (detalhe) detalhe->hide();
        // An edit still pending on the order is dropped before its row is deleted below.
        if (lista && lista->MainTable.isEditing()) lista->MainTable.cancel();
        // The detail window goes first: its MainTable points into the list window and would dangle
        // the other way round.
        detalhe.reset();
        lista.reset();
        admin(QString::fromUtf8(kLimpa));
        setExceptionHandler(nullptr);
        DataModuleFixture::TearDown();
    }

    // Opens the window on the order and shows its lots page.
    void abreLotes(int ordem = kOrdem, const QString& modo = {}) {
        lista = std::make_unique<TF_OrdemCompra>();
        // The mode has to be in place before the list is shown. "C" opens for consulting; an empty
        // modo leaves the window's default.
        if (!modo.isEmpty()) lista->form = modo;
        lista->show();
        // A fatal assertion leaves only this helper, not the calling test, and detalhe is then
        // still null.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {ordem}));
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        // The global only borrows the window; the unique_ptr remains the owner.
        F_OrdemCompraDetalhe = detalhe.get();
        // Set before Altera, with the cursor already on the wanted order, because both windows
        // share this one table and its current row.
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        // A fixed size gives the grids room, as later tests click on cells and read pixels from
        // what is actually displayed.
        detalhe->resize(1200, 800);
        detalhe->show();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        QApplication::processEvents();
    }
    // Moving the cursor is all a test does to change lots; the price lines, summary and buttons
    // must follow by themselves. Lot 970101 is already current on opening, so tests visit another
    // lot first when they need a real change.
    void vaiParaLote(int lote) {
        ASSERT_TRUE(detalhe->Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {lote}));
    }
    // The keys of the price lines shown, the first line current afterwards.
    std::string linhas() {
        QStringList ids;
        db::Query& q = detalhe->Q_LoteAbatePreco;
        for (q.first(); !q.eof(); q.next()) ids << q.fieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).asString();
        q.first();
        return ids.join(u' ').toStdString();
    }
    // The text keeps the field's decimal places, so the expected values check scale as well as
    // amount: "12010.0000" here, "12010.00" for the field of the same name in the price lines.
    std::string resumo(const char* campo) {
        return detalhe->Q_TotalLAPreco.fieldByName(QLatin1String(campo)).asDecimal().toString().toStdString();
    }
    // Reads the current price line. After linhas() that is the first one, such as 9701011 for lot
    // 970101.
    std::string linha(const char* campo) {
        return detalhe->Q_LoteAbatePreco.fieldByName(QLatin1String(campo)).asDecimal().toString().toStdString();
    }

    // Declared before detalhe, so that members destroyed in reverse order also release the detail
    // window first.
    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
};

TEST_F(OrdemCompraDetalheLotesTest, GradesComColunasBandasECores) {
    abreLotes();
    DBGrid* lotes = detalhe->cxGrid2DBTableView1;
    QStringList titulos;
    // HABILITADO_UE is collected whether visible or not, so the expected titles do not depend on
    // its visibility.
    for (int c = 0; c < lotes->columnCount(); ++c)
        if (lotes->column(c).visible() || lotes->column(c).fieldName() == QLatin1String("HABILITADO_UE"))
            titulos << lotes->column(c).title();
    EXPECT_FALSE(lotes->columnByField(QStringLiteral("ID_LOTE_ABATE"))->visible());
    EXPECT_FALSE(lotes->columnByField(QStringLiteral("SITUACAO_LOTE_ABATE"))->visible());
    EXPECT_EQ(titulos.join(u'|').toStdString(), std::string("Lote|Pecuarista|Procedência|Espécie(s)|Qtde Recebida|Graxaria|Data Abate|"
                                                  "Sequência|Situação|Habilitado União Européia|Cancelado"));
    EXPECT_TRUE(lotes->multiSelect());
    // HABILITADO_UE is left out because its read-only state follows the current lot; another test
    // covers it.
    for (int c = 0; c < lotes->columnCount(); ++c)
        if (lotes->column(c).fieldName() != QLatin1String("HABILITADO_UE")) {
            EXPECT_TRUE(lotes->column(c).readOnly()) << lotes->column(c).fieldName().toStdString();
        }

    // One grid on both pages: carcass lines with the weighing's classes, or live lines with
    // the weight discount.
    DBGrid* precos = detalhe->cxGrid1DBBandedTableView1;
    ASSERT_EQ(precos->bandCount(), 2);
    EXPECT_EQ(precos->bandCaption(0), QStringLiteral("Pesagem"));
    EXPECT_EQ(precos->bandCaption(1), QStringLiteral("Nota Fiscal de Entrada"));
    // The order was created with peso_morto = 1, so the carcass page is the one current on
    // opening.
    EXPECT_EQ(detalhe->PageControlPrecosLote->currentWidget(), detalhe->TabSheetPesoMorto);
    EXPECT_EQ(precos->parentWidget(), detalhe->TabSheetPesoMorto);
    auto visivel = [&](const char* campo) { return precos->columnByField(QString::fromUtf8(campo))->visible(); };
    EXPECT_TRUE(visivel("CLASSIFICACAO"));
    EXPECT_TRUE(visivel("VALOR_BONUS"));
    EXPECT_FALSE(visivel("DESCONTO_PESO"));
    EXPECT_FALSE(visivel("SITUACAO_APROVACAO"));
    for (int c = 0; c < precos->columnCount(); ++c) {
        const GridColumn& coluna = precos->column(c);
        EXPECT_TRUE(coluna.readOnly()) << coluna.fieldName().toStdString();
        // Read-only and focusable are separate settings: these five columns accept the focus but
        // still no typing.
        const bool focavel = QStringList{QStringLiteral("VALOR_BONUS"), QStringLiteral("UNIDADE_BONUS"),
                                         QStringLiteral("VALOR_UNITARIO_ORIGINAL"), QStringLiteral("UNITARIO_CALCULADO"),
                                         QStringLiteral("ESPECIE_PAUTA")}
                                 .contains(coluna.fieldName());
        EXPECT_EQ(coluna.focusable(), focavel) << coluna.fieldName().toStdString();
    }
    EXPECT_EQ(precos->columnByField(QStringLiteral("QUANTIDADE_ACERTO"))->band(), 1);
    // Each band's columns stand together, under its caption.
    for (int c = 1; c < precos->columnCount(); ++c) EXPECT_LE(precos->column(c - 1).band(), precos->column(c).band()) << c;
    EXPECT_EQ(precos->columnByField(QStringLiteral("UNIDADE_DESCONTO"))->title(), QString());
    EXPECT_EQ(precos->columnByField(QStringLiteral("UNIDADE_BONUS"))->title(), QString());
    EXPECT_EQ(precos->columnByField(QStringLiteral("DESCONTO EFETUADO"))->band(), 0);

    // A line whose price was refused is red; the selected row is white on dark blue.
    ASSERT_EQ(linhas(), "9701011 9701012");
    // Record numbers start at 1 and grid rows at 0, so this selects row 1. Row 0, the refused
    // line, is left unselected and can show its own colour.
    detalhe->Q_LoteAbatePreco.setRecNo(2);
    QApplication::processEvents();
    // The viewport is grabbed, not the whole grid, so that row positions, which are relative to
    // the viewport, can serve as image coordinates.
    const QImage imagem = precos->viewport()->grab().toImage();
    // Scans the full width and height of one row and stops at the first pixel that matches, so a
    // single pixel of the colour is enough.
    auto tem = [&](int linha, const std::function<bool(const QColor&)>& cor) {
        const int topo = precos->rowViewportPosition(linha);
        for (int y = topo; y < topo + precos->rowHeight(linha); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (cor(imagem.pixelColor(x, y))) return true;
        return false;
    };
    // A range, because smoothed text edges blend red with the background. The selection is a solid
    // fill and can be compared exactly.
    auto vermelho = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto selecao = [](const QColor& c) { return c == QColor(10, 36, 106); };
    EXPECT_TRUE(tem(0, vermelho));
    EXPECT_FALSE(tem(1, vermelho));
    EXPECT_TRUE(tem(1, selecao));
    EXPECT_FALSE(tem(0, selecao));
}

TEST_F(OrdemCompraDetalheLotesTest, CadaPaginaMostraAsLinhasDoSeuPesoComTotaisEResumo) {
    abreLotes();
    vaiParaLote(970101);
    // A carcass-weight order shows its carcass lines only.
    EXPECT_EQ(linhas(), "9701011 9701012");
    // "@": 450 kg at 300.00 a arroba is 9000.00; 150 kg at 301 is 3010.00.
    EXPECT_EQ(linha("TOTAL"), "9000.0000");
    // The sum over both lines, 9000 + 3010, repeated on the current line.
    EXPECT_EQ(linha("TOTAL_GERAL"), "12010.00");
    // 9000 / 12010 is 0.74937, hence 74.94 per cent after rounding.
    EXPECT_EQ(linha("PERCENTUAL_TOTAL"), "74.94");
    EXPECT_EQ(resumo("TOTAL_GERAL"), "12010.0000");
    // The sum of quantidade_acerto, 10 + 4. Summing quantidade would give 15.
    EXPECT_EQ(detalhe->Q_TotalLoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 14);
    EXPECT_EQ(detalhe->DBTextValorTotal->text(), QStringLiteral("12.010,00"));

    // The kilogram unit: the same line is worth 135000.00.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'K' WHERE codigo_empresa = 1"));
    // Leaving the lot and returning makes the window compute its lines again with the new unit.
    // The 450 kg are then multiplied by 300 directly, without the division by 15 that an arroba
    // implies.
    vaiParaLote(970102);
    vaiParaLote(970101);
    EXPECT_EQ(linha("TOTAL"), "135000.0000");

    // The settlement's advance is deducted from the lot's net total.
    vaiParaLote(970103);
    EXPECT_EQ(linhas(), "9701031");
    EXPECT_EQ(linha("VALOR_ADIANTAMENTO"), "120.00");
    // The unit is still the kilogram set above: 90 x 300 = 27000, less the advance of 120. By the
    // arroba it would be 1800 - 120 = 1680.
    EXPECT_EQ(linha("VALOR_TOTAL_GERAL"), "26880.00");
}

TEST_F(OrdemCompraDetalheLotesTest, PesoVivoMostraAsLinhasVivasEMortasComODescontoEmQuilos) {
    // Has to precede abreLotes, so that the window opens on an order already sold by live weight.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 970001"));
    abreLotes();
    vaiParaLote(970101);
    // Fatal, since everything after it depends on this page being available.
    ASSERT_TRUE(TCF_OrdemCompraDetalhe::AbaVisivel(detalhe->TabSheetPesoVivo));
    // Changing the page moves the shared grid into it and switches its lines to tipo_peso 'V',
    // which only 9701013 has.
    detalhe->PageControlPrecosLote->setCurrentWidget(detalhe->TabSheetPesoVivo);
    DBGrid* precos = detalhe->cxGrid1DBBandedTableView1;
    EXPECT_EQ(precos->parentWidget(), detalhe->TabSheetPesoVivo);
    EXPECT_EQ(linhas(), "9701013");
    EXPECT_FALSE(precos->columnByField(QStringLiteral("CLASSIFICACAO"))->visible());
    EXPECT_FALSE(precos->columnByField(QStringLiteral("VALOR_BONUS"))->visible());
    EXPECT_TRUE(precos->columnByField(QStringLiteral("DESCONTO_PESO"))->visible());

    // Back on the carcasses: a live-weight order shows its carcass lines too.
    detalhe->PageControlPrecosLote->setCurrentWidget(detalhe->TabSheetPesoMorto);
    EXPECT_EQ(linhas(), "9701011 9701012");
}

// What a change of the current lot sets: the price button, the release direction, the
// commission edit and the European Union column; the weighing generation and reclassification
// follow the lot's settlement. The lot buttons whose operations are not built stay off.
TEST_F(OrdemCompraDetalheLotesTest, TrocaDeLoteAjustaLiberacaoEComissao) {
    abreLotes();
    // One row per lot, with what the window must show after moving to it. 970101 comes last
    // because it is current on opening; placed first, it would bring no change of lot.
    const struct {
        int lote;
        bool liberar, comissao, ue, precos, pesagens;
        const char* dica;
    } casos[] = {
        {970102, false, false, true, false, true, "Desfaz Liberação da Ordem de Compra para o Faturamento."},
        {970103, false, false, true, false, false, nullptr},  // closed settlement: everything off
        {970104, false, false, true, false, true, nullptr},   // not closed, carcass weight
        {970101, true, true, true, true, true, "Libera Ordem de Compra para o Faturamento."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lote);
        // Set to the opposite of the expected value, so the check below passes only if the lot
        // change itself wrote the flag.
        detalhe->liberado_faturamento = !c.liberar;
        vaiParaLote(c.lote);
        // A null dica marks a lot that allows neither release nor undo, 970103 and 970104. Flag
        // and hint are then not compared, but the release button must be disabled.
        if (c.dica) {
            EXPECT_EQ(detalhe->liberado_faturamento, c.liberar);
            EXPECT_EQ(detalhe->b_LiberaFaturamento->toolTip(), QString::fromUtf8(c.dica));
        }
        EXPECT_EQ(detalhe->DBE_Comissao->isEnabled(), c.comissao);
        EXPECT_EQ(detalhe->cxGrid2DBTableView1->columnByField(QStringLiteral("HABILITADO_UE"))->readOnly(), !c.ue);
        EXPECT_EQ(detalhe->SpeedButton1->isEnabled(), c.precos);
        // Off only for 970103, whose settlement is closed; an unclosed or already released lot
        // keeps both buttons.
        EXPECT_EQ(detalhe->SpeedButton2->isEnabled(), c.pesagens);
        EXPECT_EQ(detalhe->SpeedButton4->isEnabled(), c.pesagens);
        // These two do not depend on the lot and stay enabled even under the closed settlement.
        EXPECT_TRUE(detalhe->SpeedButton3->isEnabled());
        EXPECT_TRUE(detalhe->MenuItem12->isEnabled());
        // Release or undo while no settlement holds the lot.
        EXPECT_EQ(detalhe->b_LiberaFaturamento->isEnabled(), c.dica != nullptr);
        // The casts give the list one element type, as the two controls are of different classes.
        for (QWidget* b : {static_cast<QWidget*>(detalhe->SpeedButton5), static_cast<QWidget*>(detalhe->cbxReciboUnico)})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    }
}

// Consulting, the lot the rules would open for changes stays closed, its weighings included.
TEST_F(OrdemCompraDetalheLotesTest, EmConsultaNadaDoLoteSeAbre) {
    abreLotes(kOrdem, QStringLiteral("C"));
    // A detour, so that reaching 970101 is a real change of lot and the rules run again.
    vaiParaLote(970102);
    vaiParaLote(970101);
    // The flag is worked out as it is when editing; only the controls stay locked. The same lot
    // opens all of them outside consulting.
    EXPECT_TRUE(detalhe->liberado_faturamento);
    EXPECT_FALSE(detalhe->DBE_Comissao->isEnabled());
    EXPECT_TRUE(detalhe->cxGrid2DBTableView1->columnByField(QStringLiteral("HABILITADO_UE"))->readOnly());
    EXPECT_FALSE(detalhe->SpeedButton2->isEnabled());
    EXPECT_FALSE(detalhe->SpeedButton4->isEnabled());
}

TEST_F(OrdemCompraDetalheLotesTest, UmLoteClicadoSozinhoFicaGuardado) {
    abreLotes();
    DBGrid* lotes = detalhe->cxGrid2DBTableView1;
    // Row 1 is the second lot, 970102.
    const QModelIndex celula = lotes->datasetModel()->index(1, 0);
    QTest::mouseClick(lotes->viewport(), Qt::LeftButton, {}, lotes->visualRect(celula).center());
    EXPECT_EQ(detalhe->id_lote_abate, 970102);
    // Two lots selected: the one kept stays.
    const QModelIndex outra = lotes->datasetModel()->index(2, 0);
    // With Ctrl the click adds 970103 to the selection. A plain click would select it alone, and
    // it would become the lot kept.
    QTest::mouseClick(lotes->viewport(), Qt::LeftButton, Qt::ControlModifier, lotes->visualRect(outra).center());
    EXPECT_EQ(lotes->selectedRows().size(), 2u);
    EXPECT_EQ(detalhe->id_lote_abate, 970102);
}

// Needs neither window nor database, because Arredonda is called on the class.
TEST(Arredonda, MetadesVaoParaOPar) {
    // Ties go to the even digit: 2.345 drops to 2.34, while 0.135 rises to 0.14. 1.2349 is no tie
    // and simply rounds down. The values are parsed from text because a binary double cannot hold
    // 2.675 exactly and would spoil the tie.
    const struct {
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"2.345", "2.34"}, {"0.125", "0.12"}, {"0.135", "0.14"}, {"2.675", "2.68"},
        {"-0.125", "-0.12"}, {"1.2349", "1.23"}, {"9000.005", "9000.00"}, {"7", "7.00"},
    };
    // Comparing text also checks the two decimals, so 7 must come out as "7.00".
    for (const auto& c : casos)
        EXPECT_EQ(TF_OrdemCompraDetalhe::Arredonda(2, Decimal::parse(c.valor)).toString(), QString::fromLatin1(c.esperado))
            << c.valor;
}

TEST_F(OrdemCompraDetalheLotesTest, LancarLoteAbatePrecoRecusaOrdemRecebidaOuComLote) {
    abreLotes(970002);
    const QString programa = QStringLiteral("\"Altera Escala do Abate\"");
    ScriptedDialogs caixas;
    // Order 970002 has neither lot nor received cattle, so it is accepted. No box is scripted for
    // it.
    EXPECT_TRUE(detalhe->LancarLoteAbatePreco(970002));
    // Each answer is scripted before the call that opens its box. This one is for order 970003,
    // which already has lot 970105.
    caixas.expect(Kind::Warning, QStringLiteral("Já existe um Lote Abate lançado para esta Ordem de Compra\n"
                                                "Caso deseje incluir um novo lote, somente será possível após o "
                                                "Recebimento do Gado, através do programa ") +
                                     programa);
    EXPECT_FALSE(detalhe->LancarLoteAbatePreco(970003));
    // Order 970004 has no lot, but a receipt of five head, so the refusal carries the other
    // message.
    caixas.expect(Kind::Warning, QStringLiteral("Esta Ordem de Compra já foi recebida.\n"
                                                "Caso deseje incluir um novo lote, faça através do programa ") +
                                     programa);
    EXPECT_FALSE(detalhe->LancarLoteAbatePreco(970004));
    // Exactly two boxes shows that the accepted order opened none. The check is fatal because the
    // next line reads the first entry.
    ASSERT_EQ(caixas.shown().size(), 2);
    EXPECT_TRUE(caixas.shown().at(0).contains(QStringLiteral(": Atenção: "))) << caixas.shown().at(0).toStdString();
}

}  // namespace
