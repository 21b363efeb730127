// The slaughter schedule change opened from the lots page of the detail window, over a day
// of its own: the day's lots and totals, adding and deleting a lot, moving lots, and what
// keeps the schedule from changing (a weighed carcass, an export to the outside system).
#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/JanelaDeDetalhe.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <functional>

namespace {

using Kind = Dialogs::Kind;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
// Reads one value back as text, so a test can compare what is stored with what the dialog's
// dataset shows.
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// Order that naEscala opens by default. It has no lot of its own, so the lots seen from it belong
// to the other orders of the same day and line.
constexpr int kOrdem = 975001;

// Rows go before the rows they depend on: carcasses, pens, lots, receipts, then orders. Carcasses
// are found through lote_abate, so their delete has to run while the lots still exist. The export
// history covers 12 and 13 May, the end date being excluded. The closing parameter is put back to
// 0 because one test sets it to 1.
const char* const kLimpa = R"SQL(
DELETE FROM inac.historico_exportacao_escala WHERE data_abate >= DATE '2031-05-12' AND data_abate < DATE '2031-05-14';
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate
 WHERE id_ordem_compra_gado BETWEEN 975001 AND 975009);
DELETE FROM zorve_pec.lote_abate_curral WHERE id_item_recebimento_gado BETWEEN 975001 AND 975009;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado BETWEEN 975001 AND 975009;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado BETWEEN 975001 AND 975009;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado BETWEEN 975001 AND 975009;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 975001 AND 975009;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 975001 AND 975009;
UPDATE zorve_pec.parametros SET fechamento_escala_abate = 0 WHERE codigo_empresa = 1;
)SQL";

// The day 12/05/2031 of company 1: order 975001 (line 1) has no lot yet; 975002 has lot
// 975102 (sequence 3) with 10 oxen and 4 cows in pens; 975003 has lot 975103 (sequence 5)
// without pens; 975004 is of line 2, lot 975104 (sequence 1). Order 975005 (line 1) is for
// the next day, which has no lot.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre)
SELECT n, 1, CASE WHEN n = 975004 THEN 2 ELSE 1 END, 'PE', current_date, current_date, current_date,
       CASE WHEN n = 975005 THEN DATE '2031-05-13' ELSE DATE '2031-05-12' END, 201, 103, 1003, 501,
       'TESTE', 14, 1, 'P', 'C', 1, 0
  FROM unnest(ARRAY[975001, 975002, 975003, 975004, 975005]) n;
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade)
VALUES (975002, 1, 12), (975003, 1, 20), (975004, 1, 7);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote)
VALUES (975102, 975002, DATE '2031-05-12', 3, 1),
       (975103, 975003, DATE '2031-05-12', 5, 2),
       (975104, 975004, DATE '2031-05-12', 1, 3);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (975002, 975002);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (975001, 975002, 1, 10), (975002, 975002, 2, 4);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('C1', 975102, 975001, 10), ('C2', 975102, 975002, 4);
)SQL";

class OrdemCompraAlteraEscalaAbateTest : public JanelaDeDetalhe {
protected:
    OrdemCompraAlteraEscalaAbateTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // The list shows the orders around the server's day: the clock is put on the test's day.
    void SetUp() override {
        // The base goes first because the next statement needs its connection.
        JanelaDeDetalhe::SetUp();
        // Subtracting dates gives whole days, so a server day of 2031-05-02 would store '10 days'.
        // The last argument, false, keeps the setting for the whole session instead of the current
        // transaction, and it holds for this connection only.
        PQclear(PQexec(conn, "SELECT set_config('zorve.clock_shift', (DATE '2031-05-12' - current_date) || ' days', false)"));
    }

    // Opens the lots page of `ordem` and the schedule from its button, runs `acao` on the
    // dialog and closes it.
    void naEscala(const std::function<void(TF_OrdemCompraAlteraEscalaAbate&)>& acao, int ordem = kOrdem) {
        abreOrdem(ordem);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        // Lets the page change be handled before the button's state is read.
        QApplication::processEvents();
        ASSERT_TRUE(detalhe->SpeedButton39->isEnabled());
        bool fechou = false;
        // The driver has to exist before the click, since the modal dialog is handled from inside
        // that call. If the window is of another class, the assertion leaves this lambda early and
        // fechou stays false.
        ModalDriver driver([&](QWidget* w) {
            auto* escala = qobject_cast<TF_OrdemCompraAlteraEscalaAbate*>(w);
            ASSERT_NE(escala, nullptr);
            // A failed ASSERT inside acao returns from acao alone, so the close below still runs
            // and the modal dialog ends.
            acao(*escala);
            escala->close();
            fechou = true;
        });
        detalhe->SpeedButton39->click();
        EXPECT_TRUE(driver.ran());
        // ran() tells that a modal window was handled; this tells that it was the schedule and
        // that the action came back.
        EXPECT_TRUE(fechou);
    }

    // Lists lot:sequence pairs in the dataset's own row order, so one comparison checks both the
    // numbers and the sorting, as in "975102:3 975103:5".
    static QString sequencias(TF_OrdemCompraAlteraEscalaAbate& e) {
        QStringList s;
        db::Query& q = e.MainTable;
        // The walk moves the current row, and the buttons under test act on that row. The bookmark
        // puts it back, so a check between two clicks doesn't change which lot the next click
        // works on.
        const auto volta = q.bookmark();
        for (q.first(); !q.eof(); q.next())
            s << q.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asString() + u':' + q.fieldByName(QStringLiteral("SEQUENCIA")).asString();
        q.gotoBookmark(volta);
        return s.join(u' ');
    }
    // Reads the stored lots of both lines, sorted by lot id and not by sequence. A move therefore
    // changes the numbers in the text but not the order of its entries, and an extra lot would
    // show up as another entry.
    static QString sequenciasNoBanco() {
        return adminValor(QStringLiteral("SELECT string_agg(id_lote_abate || ':' || sequencia, ' ' ORDER BY id_lote_abate) "
                                         "FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado BETWEEN 975001 AND 975009"));
    }
};

TEST_F(OrdemCompraAlteraEscalaAbateTest, MostraOsLotesDoDiaDaLinhaEmOrdemComTotaisEDataELinhaTravadas) {
    naEscala([&](TF_OrdemCompraAlteraEscalaAbate& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Altera Escala de Abate"));
        EXPECT_EQ(e.AdrockDateTimeEdit1->date(), QDate(2031, 5, 12));
        EXPECT_EQ(e.DBLookupComboBox1->currentText(), QStringLiteral("ABATE BOVINOS - LINHA 1"));
        EXPECT_FALSE(e.AdrockDateTimeEdit1->isEnabled());
        EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
        EXPECT_TRUE(e.B_Altera->isHidden());
        EXPECT_TRUE(e.B_Print->isHidden());
        // Line 2's lot stays out; the order is by sequence.
        EXPECT_EQ(sequencias(e), QStringLiteral("975102:3 975103:5"));
        ASSERT_TRUE(e.MainTable.locate(QStringLiteral("ID_LOTE_ABATE"), {975102}));
        EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("CURRAL")).asString(), QStringLiteral("C1, C2"));
        EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("QUANTIDADE")).asInteger(), 14);
        // The expected quantity follows the 14 head received (10 + 4), not the 12 on the order's
        // item.
        EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).asInteger(), 14);
        EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("QUANTIDADE_BOI")).asInteger(), 10);
        EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("QUANTIDADE_VACA")).asInteger(), 4);
        ASSERT_TRUE(e.MainTable.locate(QStringLiteral("ID_LOTE_ABATE"), {975103}));
        // Nothing received: the order's item quantity is what is expected.
        EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).asInteger(), 20);
        EXPECT_EQ(e.DBText_TotalBoi->text(), QStringLiteral("10"));
        EXPECT_EQ(e.DBText_TotalVaca->text(), QStringLiteral("4"));
        EXPECT_EQ(e.DBText_TotalGeral->text(), QStringLiteral("14"));
        EXPECT_EQ(e.DBText_TotalPrevisto->text(), QStringLiteral("34"));
        // Moving is allowed here because the closing parameter is 0 and the day has lots.
        EXPECT_TRUE(e.SpeedButton1->isEnabled());
        EXPECT_TRUE(e.SpeedButton3->isEnabled());
    });
}

// The first lot of a day, company and line is number 1 in the order; a further one comes
// after the highest.
TEST_F(OrdemCompraAlteraEscalaAbateTest, NovoLotePoeAOrdemNoFimDaEscalaDoDiaELinha) {
    const struct {
        int ordem;
        const char* dia;
        int sequencia;
    } casos[] = {{975001, "2031-05-12", 6}, {975005, "2031-05-13", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ordem);
        naEscala(
            [&](TF_OrdemCompraAlteraEscalaAbate& e) {
                e.B_Novo->click();
                // Found by order, since the new lot's id isn't known beforehand.
                ASSERT_TRUE(e.MainTable.locate(QStringLiteral("ID_ORDEM_COMPRA_GADO"), {c.ordem}));
                EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("SEQUENCIA")).asInteger(), c.sequencia);
                // Nothing is left pending: the click itself has saved the lot, without a separate
                // save step.
                EXPECT_FALSE(e.MainTable.updatesPending());
            },
            c.ordem);
        // The stored date must be the slaughter day of the order that was opened, so the first
        // case reads "6 2031-05-12".
        EXPECT_EQ(adminValor(QStringLiteral("SELECT sequencia || ' ' || to_char(data, 'YYYY-MM-DD') FROM zorve_pec.lote_abate "
                                            "WHERE id_ordem_compra_gado = %1")
                                 .arg(c.ordem)),
                  QStringLiteral("%1 %2").arg(c.sequencia).arg(QLatin1String(c.dia)));
        // The lots page shows the new lot once the dialog is closed.
        EXPECT_TRUE(detalhe->Q_LoteAbate.locate(QStringLiteral("ID_ORDEM_COMPRA_GADO"), {c.ordem}));
    }
}

TEST_F(OrdemCompraAlteraEscalaAbateTest, NovoLoteDeOrdemQueJaTemLoteMostraOAvisoENaoGrava) {
    naEscala(
        [&](TF_OrdemCompraAlteraEscalaAbate& e) {
            ScriptedDialogs caixas;
            // The warning is scripted before the click, because it opens while the click is still
            // being handled.
            caixas.expect(Kind::Warning, QStringLiteral("Já existe um Lote Abate lançado para esta Ordem de Compra\n"
                                                        "Caso deseje incluir um novo lote, somente será possível após o "
                                                        "Recebimento do Gado, através do programa \"Altera Escala do Abate\""));
            e.B_Novo->click();
            // The refusal must not leave a half-made row in edit mode.
            EXPECT_FALSE(e.MainTable.isEditing());
        },
        975003);
    // Order 975003 still has its single lot; a second one would add a fourth entry here.
    EXPECT_EQ(sequenciasNoBanco(), QStringLiteral("975102:3 975103:5 975104:1"));
}

TEST_F(OrdemCompraAlteraEscalaAbateTest, LoteComCurralNaoEExcluidoESemCurralEExcluidoSemPergunta) {
    naEscala([&](TF_OrdemCompraAlteraEscalaAbate& e) {
        ScriptedDialogs caixas;
        // One warning is scripted for the two deletions below. It belongs to lot 975102, which has
        // pens C1 and C2.
        caixas.expect(Kind::Warning,
                      QStringLiteral("O Lote não pode ser excluído.\nVerifique na Escala do Abate a Alocação de Currais"));
        ASSERT_TRUE(e.MainTable.locate(QStringLiteral("ID_LOTE_ABATE"), {975102}));
        e.B_Exclui->click();
        EXPECT_EQ(sequencias(e), QStringLiteral("975102:3 975103:5"));
        ASSERT_TRUE(e.MainTable.locate(QStringLiteral("ID_LOTE_ABATE"), {975103}));
        e.B_Exclui->click();
        EXPECT_EQ(sequencias(e), QStringLiteral("975102:3"));
        // The count is still 1 after the second deletion, which shows that the lot without pens
        // went without any question.
        EXPECT_EQ(caixas.shown().size(), 1);
    });
    // The lot that remains keeps number 3; deleting doesn't renumber the day.
    EXPECT_EQ(sequenciasNoBanco(), QStringLiteral("975102:3 975104:1"));
}

// Moving trades the lot's place with its neighbour of the day and line, keeps the lot
// current, and stops at either end.
TEST_F(OrdemCompraAlteraEscalaAbateTest, AdiantarERetardarTrocamComOVizinhoDaLinha) {
    naEscala([&](TF_OrdemCompraAlteraEscalaAbate& e) {
        ASSERT_TRUE(e.MainTable.locate(QStringLiteral("ID_LOTE_ABATE"), {975103}));
        // The numbers 3 and 5 stay in use and only the lots holding them change. The first click
        // swaps the two, the second finds 975103 already first and changes nothing, the third
        // swaps them back, and the fourth finds it already last.
        const struct {
            QPushButton* botao;
            const char* escala;
        } passos[] = {{e.SpeedButton3, "975103:3 975102:5"},
                      {e.SpeedButton3, "975103:3 975102:5"},
                      {e.SpeedButton1, "975102:3 975103:5"},
                      {e.SpeedButton1, "975102:3 975103:5"}};
        for (const auto& p : passos) {
            p.botao->click();
            EXPECT_EQ(sequencias(e), QLatin1String(p.escala));
            // The moved lot must stay current, or the next click of the loop would move its
            // neighbour instead.
            EXPECT_EQ(e.MainTable.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger(), 975103);
        }
        // The steps above end where they began. This last move leaves the lots swapped, so the
        // stored result can be told apart from the initial data.
        e.SpeedButton3->click();
    });
    // Line 2's lot keeps its place; what was moved is committed.
    EXPECT_EQ(sequenciasNoBanco(), QStringLiteral("975102:5 975103:3 975104:1"));
}

// With the schedule closed at the first weighing, a weighed carcass of the company on any
// line stops the moves; otherwise lots can always be moved, and an empty day never.
TEST_F(OrdemCompraAlteraEscalaAbateTest, MoverDependeDoFechamentoNaPesagemEDeHaverLotes) {
    // The first two cases differ only in the carcass, the second and third only in the parameter.
    // In the last one nothing is closed or weighed, so the missing lots alone switch the moves
    // off.
    const struct {
        int fechamento;
        bool pesada;
        int ordem;
        bool move;
    } casos[] = {{1, false, kOrdem, true}, {1, true, kOrdem, false}, {0, true, kOrdem, true}, {0, false, 975005, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fechamento << ' ' << c.pesada << ' ' << c.ordem);
        // Each case sets the parameter and removes the carcass, so that nothing carries over from
        // the case before.
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET fechamento_escala_abate = %1 WHERE codigo_empresa = 1;"
                             "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 975104;")
                  .arg(c.fechamento));
        if (c.pesada) admin(QStringLiteral("INSERT INTO zorve_pec.carcaca_pesagem (id_lote_abate, sequencia, peso) VALUES (975104, 1, 250)"));
        naEscala(
            [&](TF_OrdemCompraAlteraEscalaAbate& e) {
                EXPECT_EQ(e.SpeedButton1->isEnabled(), c.move);
                EXPECT_EQ(e.SpeedButton3->isEnabled(), c.move);
            },
            c.ordem);
    }
}

// The outside system keeps the database user INAC; a day it took cannot change.
TEST_F(OrdemCompraAlteraEscalaAbateTest, DiaExportadoParaOINACDesligaNovoExcluiEMover) {
    // PostgreSQL has no IF NOT EXISTS for CREATE ROLE, hence the block that looks the role up
    // first.
    admin(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'inac') THEN "
                         "CREATE ROLE inac LOGIN; END IF; END $$"));
    // A role belongs to the whole server and kLimpa doesn't remove it. The guard drops it however
    // the test ends, so later tests don't find it.
    const auto solta = qScopeGuard([] { admin(QStringLiteral("DROP ROLE IF EXISTS inac")); });
    // The order of the passes matters, as the history row inserted in the second one stays. The
    // role exists in both, so the first pass shows that the role alone locks nothing.
    for (const bool exportado : {false, true}) {
        SCOPED_TRACE(exportado);
        if (exportado)
            admin(QStringLiteral("INSERT INTO inac.historico_exportacao_escala (data_abate, codigo_empresa) VALUES (DATE '2031-05-12', 1)"));
        naEscala([&](TF_OrdemCompraAlteraEscalaAbate& e) {
            for (QPushButton* b : {e.B_Novo, e.B_Exclui, e.SpeedButton1, e.SpeedButton3}) EXPECT_EQ(b->isEnabled(), !exportado);
            // The menu actions must follow the buttons, or the same change could still be made
            // from the menu.
            for (QAction* a : {e.Novo1, e.Exclui1}) EXPECT_EQ(a->isEnabled(), !exportado);
            // B_Localiza stays available even on an exported day.
            EXPECT_TRUE(e.B_Localiza->isEnabled());
        });
    }
}

TEST_F(OrdemCompraAlteraEscalaAbateTest, SemDireitoDeAlterarOBotaoDaEscalaFicaDesligado) {
    abreOrdem(kOrdem);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    QApplication::processEvents();
    // Checked first with the right in place, so that the later disabled state can only come from
    // NO_Update.
    EXPECT_TRUE(detalhe->SpeedButton39->isEnabled());
    detalhe->NO_Update = true;
    // Selecting the page that is already current signals no change. Going to another page first
    // makes the return a real page change, on which the button's state is worked out again.
    detalhe->PageControl2->setCurrentIndex(0);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    QApplication::processEvents();
    EXPECT_FALSE(detalhe->SpeedButton39->isEnabled());
    EXPECT_FALSE(detalhe->findChild<QAction*>(QStringLiteral("MenuItem7"))->isEnabled());
}

}  // namespace
