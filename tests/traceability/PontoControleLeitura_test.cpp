// Identifying an animal at the control point: the function keys, the bar-code codes and the
// keyboard reader, the serial readers through a socat pair, the ear tag with its document,
// anomalies and pen registration, the badge, the RFID tag, and what disqualifies the animal.
// The test's lots are its own, 201 days ahead.
#include "TraceabilityFixture.h"

#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/DemoCompra.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/SerialPair.h"
#include "platform/widgets/Guard.h"
#include "traceability/U_Aviso.h"
#include "traceability/U_PontoControleRastreabilidade1.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Runs through the fixture's admin connection, not the window's: one test takes a right away from
// zorve_user and gives it back with this same helper.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString valor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// Deletes dependent rows before the rows they name: pen and slaughter records before documents,
// documents before their transit document, lots before orders. Everything but the last two
// statements goes by id, lots in 978101 to 978199 and the rest in 978001 to 978099. A test that
// inserts a row with a key outside these ranges, or changes another table, has to undo that
// itself.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_curral WHERE id_lote_abate BETWEEN 978101 AND 978199;
DELETE FROM zorve_pec.historico_anomalia_dia WHERE id_dia BETWEEN 978001 AND 978099;
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate BETWEEN 978101 AND 978199;
DELETE FROM zorve_pec.dia WHERE id_dia BETWEEN 978001 AND 978099;
DELETE FROM zorve_pec.gta WHERE id_recebimento_gado BETWEEN 978001 AND 978099;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate BETWEEN 978101 AND 978199;
DELETE FROM zorve_pec.lote_abate WHERE id_lote_abate BETWEEN 978101 AND 978199;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado BETWEEN 978001 AND 978099;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado BETWEEN 978001 AND 978099;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 978001 AND 978099;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 978001 AND 978099;
DELETE FROM zorve.clausula_in WHERE chave = 10;
DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'LEITURA_TESTE';
)SQL";

// Lot 978101 (schedule 1, 12 head: 10 oxen and 2 cows, destination UE, which judges every
// document motive and the chronology at 30 months) with its transit document and the
// documents below; lot 978102 (schedule 2, 12 oxen, destination CHN, so sex goes by the
// transit document's 10 males). Documents of lot 978101: 978001 an ox of 30 months, NELORE;
// 978002 a cow of 38 months, ANGUS, disqualified before slaughter for its age; 978003 an ox of
// 20 months whose pen registration says cow, over 36 months, ANGUS; 978009 and 978010 share
// the short number 978009.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, id_destino_abate, imprimir_etiqueta_couro)
SELECT o, 1, 1, 'AP', d, d, d, d, 201, 103, 1003, 501, 'TESTE', 12, 1, 'P', 'C', 1, 0, 1, 0
  FROM (VALUES (978001), (978002)) v(o), (SELECT CAST(current_date + 201 AS timestamp(0)) d) x;
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade)
VALUES (978001, 1, 10), (978001, 2, 2), (978002, 1, 12);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, id_destino_abate, rastreado)
SELECT l, o, CAST(current_date + 201 AS timestamp(0)), s, n, d, 1
  FROM (VALUES (978101, 978001, 1, 21, 2), (978102, 978002, 2, 22, 3)) v(l, o, s, n, d);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, equipamento_codigo)
VALUES (978001, 978001, 9401), (978002, 978002, 9402);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (978001, 978001, 1, 10), (978002, 978001, 2, 2), (978003, 978002, 1, 12);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('L1', 978101, 978001, 10), ('L2', 978101, 978002, 2), ('L3', 978102, 978003, 12);
INSERT INTO zorve_pec.gta (id_gta, id_recebimento_gado, faixa2_m, faixa3_f) VALUES (978001, 978001, 10, 2), (978002, 978002, 10, 0);
INSERT INTO zorve_pec.dia (id_dia, id_gta, numero_dia, sexo, idade_meses, id_raca, desclassificado)
VALUES (978001, 978001, '1050000009780011', 'M', 30, 1, 0), (978002, 978001, '1050000009780022', 'F', 38, 2, 1),
       (978003, 978001, '0105000000978003', 'M', 20, 1, 0), (978009, 978001, '1050000009780099', 'M', 30, 1, 0),
       (978010, 978001, '2050000009780098', 'M', 30, 1, 0);
INSERT INTO zorve_pec.historico_anomalia_dia (id_historico_anomalia_dia, id_dia, motivo_desclassificacao, resultado_classificacao)
VALUES (978002, 978002, 'I#D.I.A.', 'NE');
INSERT INTO zorve_pec.registro_curral (id_registro_curral, id_lote_abate, id_dia, sexo, id_idade, id_raca)
VALUES (978003, 978101, 978003, 'F', 3, 2);
)SQL";

// Gives each test a fresh copy of the lots, documents and parameters, a station of its own and a
// window opened on the lots' date. Data is laid down by the admin connection before the window
// exists; tests that need other settings change them before opening it, or call CarregaParametros
// afterwards.
class Leitura : public TraceabilityFixture {
protected:
    // Runs once for the suite: loads the demo data and then sets aside a copy of the parameters,
    // from which SetUp restores them.
    static void SetUpTestSuite() {
        carregaDemo();
        // IF NOT EXISTS keeps a copy taken by an earlier run, and nothing here drops it. New demo
        // parameters therefore reach these tests only once the old copy table is gone.
        admin(QStringLiteral("CREATE TABLE IF NOT EXISTS zorve_pec.parametros_leitura AS SELECT * FROM zorve_pec.parametros"));
    }

    // The order counts: station name, cleaning, parameters and station row, lots and documents,
    // and the base fixture last. Cleaning first also removes what an interrupted run left, which
    // would otherwise collide with the fixed ids inserted below.
    void SetUp() override {
        // Names the station whose row in parametro_balanca is inserted below; the tests with
        // serial readers update that same row by this name.
        qputenv("ClientName", "LEITURA_TESTE");
        admin(QString::fromUtf8(kLimpa));
        // Puts every parameter back to the copy, so an UPDATE made by one test does not reach the
        // next. The station starts with no serial port; only the test that needs ports from the
        // database turns this off.
        admin(QStringLiteral("DELETE FROM zorve_pec.parametros; INSERT INTO zorve_pec.parametros SELECT * FROM zorve_pec.parametros_leitura;"
                             "INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, terminal_sem_porta_serial) "
                             "VALUES (1, 'LEITURA_TESTE', 1)"));
        admin(QString::fromUtf8(kCria));
        TraceabilityFixture::SetUp();
    }

    // Undoes SetUp in reverse: the window goes while the base fixture still stands, and the rows
    // are deleted only when no window can be using them.
    void TearDown() override {
        janela.reset();
        TraceabilityFixture::TearDown();
        admin(QString::fromUtf8(kLimpa));
        qunsetenv("ClientName");
    }

    // Takes the body of a SET clause, such as "a = 1, b = 2", and applies it to company 1. An open
    // window goes on with the values it has loaded until CarregaParametros is called.
    static void parametros(const QString& atribuicoes) {
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET %1 WHERE codigo_empresa = 1").arg(atribuicoes));
    }

    // Opens a new window in place of any earlier one, so references to the old one become invalid.
    // The date is moved 201 days ahead, where kCria puts its lots; on today's date F3 would not
    // offer them.
    TF_PontoControleRastreabilidade1& abre() {
        janela = std::make_unique<TF_PontoControleRastreabilidade1>();
        janela->show();
        janela->edtDataAbate->setDate(QDate::currentDate().addDays(201));
        return *janela;
    }

    // F3 and the lot dialog's row (0-based).
    TF_PontoControleRastreabilidade1& comLote(int linha = 0) {
        // Keeps a window that is already open, so a reference obtained from abre() stays valid
        // after a later comLote().
        if (!janela) abre();
        // Set up before the key is pressed: the lot dialog is modal, so keyClick does not return
        // until something inside has closed it. Row 0 is lot 978101 and row 1 is lot 978102, in
        // the order of their sequence.
        ModalDriver escolhe([linha](QWidget* dialogo) {
            auto* grid = dialogo->findChild<DBGrid*>(QStringLiteral("gridLotes"));
            grid->setCurrentIndex(grid->model()->index(linha, 0));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QTest::keyClick(janela.get(), Qt::Key_F3);
        // Fails if F3 opened no dialog; without this the test would go on with no lot and fail
        // later for a reason harder to trace.
        EXPECT_TRUE(escolhe.ran());
        return *janela;
    }

    // Records of a lot on the test day, of the given sex.
    static void registros(int lote, int quantos, const char* sexo = "M") {
        // Numbers the records from 1, with tags R1, R2 and so on, all in age band 1 and company 1.
        // registros(978102, 9) takes sequences 1 to 9, so a record added by hand goes on at 10; a
        // second call for the same lot would repeat the numbers.
        admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, "
                             "numero_brinco, sexo, id_idade) SELECT %1, CAST(current_date + 201 AS timestamp(0)), 1, s, "
                             "'R' || s, '%3', 1 FROM generate_series(1, %2) s")
                  .arg(lote)
                  .arg(quantos)
                  .arg(QLatin1String(sexo)));
    }

    // Owned here and not by the test body, so the window also goes away, in TearDown, when an
    // ASSERT leaves the test early.
    std::unique_ptr<TF_PontoControleRastreabilidade1> janela;
};

// Compares the background colour of a field, which is how a disqualified item is shown. A label
// turns red through its text colour instead and has to be checked by WindowText.
bool vermelho(QWidget* campo) { return campo->palette().color(QPalette::Base) == QColor(Qt::red); }

// ---- codes and keys

TEST_F(Leitura, TheCodesRunTheirStepsAndFillTheirFields) {
    // The first parameter shows the typification row, without which T55 below would do nothing;
    // the genus parameters open the step that G1 and F9 lead to.
    parametros(QStringLiteral("nao_altera_classif_ponto_ant = 1, informa_genero_primeiro_ponto = 1, abate_genero_nao_negociado = 1"));
    TF_PontoControleRastreabilidade1& j = comLote();
    // The animal comes first, because most steps refuse to start until an ear tag has been read.
    j.ProcessaLeitura(QStringLiteral("1050000009780011"));
    ASSERT_TRUE(j.operacaoTela.leuBrinco);

    // The numbers are the Windows virtual key codes, F1 being 112, so F5 is 116 and F9 is 120. The
    // order of the rows matters at the end: F10 would be 121, and it expects 120 only because the
    // row before it left the shortcut there.
    const struct {
        const char* codigo;
        int atalho;
    } comandos[] = {{"F1", 112}, {"F2", 113}, {"F5", 116}, {"F6", 117}, {"F7", 118},
                    {"F8", 119}, {"F9", 120}, {"F11", 122}, {"900000", 120}, {"F10", 120}};
    for (const auto& c : comandos) {
        SCOPED_TRACE(c.codigo);
        j.ProcessaLeitura(QString::fromLatin1(c.codigo));  // F10 has no code: an ear tag of no shortcut's
        EXPECT_EQ(j.operacaoTela.atalhoAcionado, c.atalho);
    }
    // "900000" confirms, and the confirmation sends the operator to the genus still missing.

    const QString antes = j.edtSexo->text();
    // Compares with the text before and not with a fixed letter, since the loop above has already
    // run the F5 step.
    j.ProcessaLeitura(QStringLiteral("F5"));  // toggles
    EXPECT_NE(j.edtSexo->text(), antes);
    j.ProcessaLeitura(QStringLiteral("S1"));
    EXPECT_EQ(j.edtSexo->text(), QStringLiteral("M"));
    EXPECT_EQ(j.RegistroAbate.sexo.value.toString(), QStringLiteral("M"));
    // An S code first runs the F5 step, which toggles, and then writes its own sex: 1 for M, 2 for
    // F. With a digit it can read, the toggle leaves no trace.
    j.ProcessaLeitura(QStringLiteral("S2"));
    EXPECT_EQ(j.edtSexo->text(), QStringLiteral("F"));
    // Here the toggle shows: the field held F from S2, the F5 step turns it to M, and "x" supplies
    // nothing to write over it.
    j.ProcessaLeitura(QStringLiteral("Sx"));  // unreadable: the field stays
    EXPECT_EQ(j.edtSexo->text(), QStringLiteral("M"));  // F5's toggle only

    j.ProcessaLeitura(QStringLiteral("I3"));
    EXPECT_EQ(j.edtIdade->text(), QStringLiteral("3"));
    EXPECT_EQ(j.RegistroAbate.idade.idFaixa.toInt(), 3);
    j.ProcessaLeitura(QStringLiteral("I?"));
    EXPECT_EQ(j.edtIdade->text(), QStringLiteral("3"));

    // R looks the breed up by its code and stores its id, so 20 becomes 2. A code that finds no
    // breed leaves the previous one standing instead of clearing it.
    j.ProcessaLeitura(QStringLiteral("R20"));  // the code of ANGUS, whose id is 2
    EXPECT_EQ(j.RegistroAbate.raca.idRaca.toInt(), 2);
    j.ProcessaLeitura(QStringLiteral("R3"));  // no breed has code 3
    EXPECT_EQ(j.RegistroAbate.raca.idRaca.toInt(), 2);

    j.ProcessaLeitura(QStringLiteral("T55"));
    EXPECT_EQ(j.RegistroAbate.Tipificacao.idTipificacao.toInt(), 55);
    // The description is checked too, because the code carries only the id and the text has to
    // come from a lookup.
    j.ProcessaLeitura(QStringLiteral("Q25"));
    EXPECT_EQ(j.RegistroAbate.Qualidade.idQualidade.toInt(), 25);
    EXPECT_EQ(j.RegistroAbate.Qualidade.descricao.toString(), QStringLiteral("REGULAR"));

    // G carries the id of the genus, here 1, the same id that kCria uses for the oxen of the
    // order.
    j.ProcessaLeitura(QStringLiteral("G1"));
    EXPECT_EQ(j.RegistroAbate.especie.idEspecieGado.toInt(), 1);
    EXPECT_EQ(j.RegistroAbate.especie.descricao.toString(), QStringLiteral("BOI"));

    // A reading writes nothing but the session's IN-list.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.registro_abate WHERE id_lote_abate = 978101")), QStringLiteral("0"));
}

// A DM code carries the motive's acronym. With two entries the list grows by one; with the full
// list that F8 loads, it is emptied and left with just the motive that was read.
TEST_F(Leitura, DmAddsTheMotiveToAShortListAndStartsALongOneAfresh) {
    TF_PontoControleRastreabilidade1& j = comLote();
    j.ProcessaLeitura(QStringLiteral("1050000009780011"));
    ASSERT_EQ(j.clbDesclassificacaoManual->count(), 0);  // emptied with the animal
    j.ProcessaLeitura(QStringLiteral("DMCONT"));
    j.ProcessaLeitura(QStringLiteral("DMHEMAT"));
    ASSERT_EQ(j.clbDesclassificacaoManual->count(), 2);
    EXPECT_EQ(j.clbDesclassificacaoManual->item(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(j.RegistroAbate.anomalias.desclassificadoCanaleta);
    // The mark for the channel stays true because the two earlier motives are still checked in the
    // list.
    j.ProcessaLeitura(QStringLiteral("DMNADA"));  // unknown: adds nothing, still marked
    EXPECT_EQ(j.clbDesclassificacaoManual->count(), 2);
    EXPECT_TRUE(j.RegistroAbate.anomalias.desclassificadoCanaleta);

    // Four more motives bring the full list to ten, past the eight asserted below. ON CONFLICT
    // lets the insert pass over rows that an interrupted run left behind.
    admin(QStringLiteral("INSERT INTO zorve_pec.motivo_desclassificacao (sigla, descricao, visib_calha, ativo) "
                         "SELECT 'TST' || g, 'TESTE ' || g, 1, 1 FROM generate_series(1, 4) g ON CONFLICT DO NOTHING"));
    // The window opened this query before the new motives existed; without reopening it, F8 would
    // list only the old ones.
    j.Q_Motivos.close();
    j.Q_Motivos.open();
    QTest::keyClick(&j, Qt::Key_F8);  // the whole list, unchecked: 10 motives
    // A precondition, not a result: with a shorter list the DM code below would append, and the
    // count of one would fail for the wrong reason.
    ASSERT_GT(j.clbDesclassificacaoManual->count(), 8);
    j.ProcessaLeitura(QStringLiteral("DMFRAT"));
    ASSERT_EQ(j.clbDesclassificacaoManual->count(), 1);
    EXPECT_EQ(j.clbDesclassificacaoManual->item(0)->text(), QStringLiteral("FRAT"));
    EXPECT_EQ(j.clbDesclassificacaoManual->item(0)->checkState(), Qt::Checked);
    // The general cleaning does not touch the motives table, so these rows are removed here.
    admin(QStringLiteral("DELETE FROM zorve_pec.motivo_desclassificacao WHERE sigla LIKE 'TST%'"));
}

// The window gathers keys into vCodigoBarraUSB from the X onwards and handles them as one code at
// Enter. The keys are sent to the window itself and not to a field.
TEST_F(Leitura, TheKeyboardReaderSendsXTheCodeAndEnter) {
    TF_PontoControleRastreabilidade1& j = comLote();
    // Choosing the lot leaves the ear tag step active (113, F2), so the number below is taken as a
    // tag.
    ASSERT_EQ(j.operacaoTela.atalhoAcionado, 113);
    QTest::keyClicks(&j, QStringLiteral("X1050000009780011"));
    // The X is part of the buffer but not of the code: the tag stored below begins with 1.
    EXPECT_EQ(j.vCodigoBarraUSB, QStringLiteral("X1050000009780011"));
    QTest::keyClick(&j, Qt::Key_Return);
    EXPECT_TRUE(j.vCodigoBarraUSB.isEmpty());
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("1050000009780011"));
    EXPECT_EQ(j.RegistroAbate.DIA.idDIA.toInt(), 978001);

    // Neither the prefix nor the code depends on upper case, and Key_Enter, the one on the numeric
    // keypad, ends the code just as Key_Return does.
    QTest::keyClicks(&j, QStringLiteral("xs2"));  // typed by hand, lower case
    QTest::keyClick(&j, Qt::Key_Enter);
    EXPECT_EQ(j.edtSexo->text(), QStringLiteral("F"));
}

TEST_F(Leitura, ManualCodeAndSlaughterDateComeFromInputBoxes) {
    TF_PontoControleRastreabilidade1& j = comLote();
    // Each answer is queued before the key that opens its input box, and is matched to it by the
    // prompt.
    ScriptedDialogs caixas;
    caixas.expectInput(QStringLiteral("Código de Barras:"), QStringLiteral("1050000009780011"));
    QTest::keyClick(&j, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(j.RegistroAbate.DIA.idDIA.toInt(), 978001);

    // Surrounding spaces are dropped and the day comes before the month: 05/03/2027 is 5 March.
    caixas.expectInput(QStringLiteral("Data Abate:"), QStringLiteral(" 05/03/2027 "));
    QTest::keyClick(&j, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(j.DataAbate(), QDate(2027, 3, 5));
    // February has no 31st. An unreadable date falls back to today, neither keeping 5 March 2027
    // nor returning to the date set by abre().
    caixas.expectInput(QStringLiteral("Data Abate:"), QStringLiteral("31/02/2027"));
    QTest::keyClick(&j, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(j.DataAbate(), QDate::currentDate());
}

// Runs the whole path from the bytes on the line to the record. The port names in the database are
// mapped to the pairs' devices by an ini file named in an environment variable, so file, variables
// and station row must all be ready before the window opens.
TEST_F(Leitura, BothReadersDeliverThroughTheSerialPair) {
    SerialPair codBar, rfid;
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
    portas.write("[Portas]\nCOM7=" + QFile::encodeName(codBar.device()) + "\nCOM8=" + QFile::encodeName(rfid.device()) + "\n");
    // Closing writes the buffered text out; the window would otherwise find an empty file when it
    // looks the ports up.
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    qputenv("TMPDIR", QFile::encodeName(pasta.path()));
    // Turns the station of SetUp into one with two serial readers. The end string is chr(13),
    // which is why each message sent below ends in \r; without it the reading would not be
    // complete.
    admin(QStringLiteral("UPDATE zorve_pcp.parametro_balanca SET terminal_sem_porta_serial = 0, tipo_leitor = 'S', porta_leitor = 'COM7', "
                         "bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1, paridade_leitor = 'NENHUM', "
                         "controle_fluxo_leitor = 'NENHUM', string_fim_leitor = chr(13), ativa_leitor_2 = 1, tipo_leitor_2 = 'S', "
                         "porta_leitor_2 = 'COM8', bits_segundos_leitor_2 = 9600, bits_dados_leitor_2 = 8, bits_parada_leitor_2 = 1, "
                         "paridade_leitor_2 = 'NENHUM', controle_fluxo_leitor_2 = 'NENHUM', string_fim_leitor_2 = chr(13) "
                         "WHERE estacao = 'LEITURA_TESTE'"));
    TF_PontoControleRastreabilidade1& j = comLote();
    ASSERT_TRUE(j.ComPort->isOpen());
    ASSERT_TRUE(j.ComPortRFID->isOpen());

    codBar.send("1050000009780011\r");
    // Waits with QTRY, since the bytes arrive through the event loop and not within send().
    QTRY_COMPARE(j.RegistroAbate.DIA.idDIA.toInt(), 978001);
    // Zero marks a tag that came from the reader; typing into the field sets it to 1.
    EXPECT_EQ(j.operacaoTela.brincoManual, 0);
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 116);  // labels here: on to the sex
    codBar.send("S2\r");
    QTRY_COMPARE(j.edtSexo->text(), QStringLiteral("F"));

    // Seven zeros and E2000017 make up the 15 characters that are kept; the last nine, 221101441,
    // are dropped.
    rfid.send("0000000E2000017221101441\r");  // 24 characters: the first 15
    QTRY_COMPARE(j.RegistroAbate.tagRFID.toString(), QStringLiteral("0000000E2000017"));
    // Closed while the pairs and the temporary folder still exist, since these locals are
    // destroyed before TearDown resets the window.
    j.close();
    qunsetenv("ZORVE_PORTAS_SERIAIS");
    qunsetenv("TMPDIR");
}

// Starts from a station with no serial port, so the port can only come from the dialog. The choice
// is checked twice: the port opens at once, and it is written to PORT.INI.
TEST_F(Leitura, TheReaderButtonsSetThePortUpAndKeepItInPortIni) {
    SerialPair par;
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
    portas.write("[Portas]\nCOM9=" + QFile::encodeName(par.device()) + "\n");
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    // The application puts PORT.INI below the temporary folder; pointing TMPDIR at the test's own
    // folder keeps the file apart and lets it vanish with it.
    qputenv("TMPDIR", QFile::encodeName(pasta.path()));
    TF_PontoControleRastreabilidade1& j = abre();
    ASSERT_TRUE(j.B_Porta->isEnabled());
    // Selects by the name COM9, which the ini file above maps to the pair's device, and has to be
    // waiting before the button is clicked.
    ModalDriver configura([](QWidget* dialogo) {
        auto* porta = dialogo->findChild<QComboBox*>(QStringLiteral("Porta"));
        porta->setCurrentText(QStringLiteral("COM9"));
        dialogo->findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
    });
    j.B_Porta->click();
    ASSERT_TRUE(configura.ran());
    EXPECT_TRUE(j.ComPort->isOpen());
    QFile ini(pasta.filePath(QStringLiteral("KORBINEL/PORT.INI")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray texto = ini.readAll();
    EXPECT_TRUE(texto.contains("[ComPort]"));
    EXPECT_TRUE(texto.contains("Port=COM9"));
    j.close();
    qunsetenv("ZORVE_PORTAS_SERIAIS");
    qunsetenv("TMPDIR");
}

// ---- the ear tag

TEST_F(Leitura, TheEarTagShowsItsDocumentAndRefusesItTwiceOnADate) {
    TF_PontoControleRastreabilidade1& j = comLote();
    // The short number is the six digits before the last one: 1050000009780011 holds 978001. Given
    // straight to ProcessaBrinco it finds the document but is stored as typed.
    j.ProcessaBrinco(QStringLiteral("978001"));  // the short number, typed into the field
    EXPECT_EQ(j.RegistroAbate.DIA.idDIA.toInt(), 978001);
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("978001"));
    EXPECT_EQ(j.edtSexo->text(), QStringLiteral("M"));
    // The document's 30 months fall in band 2, which runs from 25 to 36; the field shows the band
    // and the label the months.
    EXPECT_EQ(j.edtIdade->text(), QStringLiteral("2"));
    EXPECT_EQ(j.lblIdadeMeses->text(), QStringLiteral("30"));
    EXPECT_EQ(j.cbRaca->currentText(), QStringLiteral("NELORE"));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Brinco OK"));
    EXPECT_EQ(j.RegistroAbate.idLinhaAbate.toInt(), 1);
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_TRUE(j.ConfirmaPermitido());

    // Puts the step back to the ear tag, where a bare number is read as one; the tag already
    // accepted would have moved on.
    j.operacaoTela.atalhoAcionado = 113;
    j.ProcessaLeitura(QStringLiteral("978001"));  // the reader's short number becomes the whole one
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("1050000009780011"));

    // The record belongs to the other lot but to the same date and document, which is enough to
    // refuse the tag.
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, id_dia) "
                         "VALUES (978102, CAST(current_date + 201 AS timestamp(0)), 1, 1, 978001)"));
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    EXPECT_FALSE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Brinco já foi lido"));
    EXPECT_FALSE(j.ConfirmaPermitido());
    // One day earlier, the same record no longer stands in the way: the check goes by date.
    admin(QStringLiteral("UPDATE zorve_pec.registro_abate SET data_abate = data_abate - interval '1 day' WHERE id_dia = 978001"));
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
}

TEST_F(Leitura, FifteenDigitsGetALeadingZeroAndThePenRegistrationOverridesTheDocument) {
    TF_PontoControleRastreabilidade1& j = comLote();
    j.operacaoTela.atalhoAcionado = 113;
    // Fifteen digits, 105000000978003, become the sixteen of document 978003 by a zero in front;
    // without it the lookup would not match.
    j.ProcessaLeitura(QStringLiteral("105000000978003"));
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("0105000000978003"));
    EXPECT_EQ(j.RegistroAbate.DIA.idDIA.toInt(), 978003);
    // The document's own sex is kept beside the one in force: DIA.sexo stays M while the record's
    // sexo takes the F of the pens. Judging needs both values.
    EXPECT_EQ(j.RegistroAbate.DIA.sexo.toString(), QStringLiteral("M"));
    // The pens say a cow over 36 months, ANGUS: each differs from the document and is judged.
    EXPECT_EQ(j.edtSexo->text(), QStringLiteral("F"));
    EXPECT_EQ(j.RegistroAbate.sexo.value.toString(), QStringLiteral("F"));
    EXPECT_EQ(j.edtIdade->text(), QStringLiteral("3"));
    EXPECT_EQ(j.RegistroAbate.idade.idFaixa.toInt(), 3);
    EXPECT_EQ(j.RegistroAbate.raca.idRaca.toInt(), 2);
    EXPECT_EQ(j.RegistroAbate.idLinhaAbate.toInt(), 2);  // ANGUS has its own line
    const TAnomalia& a = j.RegistroAbate.anomalias;
    // Three differences, three anomalies: F against M, band 3 against 20 months, ANGUS against
    // NELORE.
    EXPECT_TRUE(a.sexo.desclassificado && a.idade.desclassificado && a.raca.desclassificado);
    EXPECT_TRUE(vermelho(j.edtSexo));
    EXPECT_TRUE(vermelho(j.edtIdade));
}

// A disqualification made before slaughter does not stop the reading: the tag is accepted, the
// motive's text takes the place of "Brinco OK" in red, and the motive is carried in the record's
// anomalies.
TEST_F(Leitura, PreSlaughterAnomaliesAreShownAndKept) {
    TF_PontoControleRastreabilidade1& j = comLote();
    j.ProcessaBrinco(QStringLiteral("1050000009780022"));
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("IDADE DIVERGENTE DO D.I.A."));
    EXPECT_EQ(j.lblMensagem->palette().color(QPalette::WindowText), QColor(Qt::red));
    const TAnomalia& a = j.RegistroAbate.anomalias;
    EXPECT_TRUE(a.desclassificadoPreAbate);
    // Asserted and not merely expected, because the next two lines index the first element.
    ASSERT_EQ(a.preAbate.size(), 1u);
    EXPECT_EQ(a.preAbate[0].siglaMotivo, QStringLiteral("I#D.I.A."));
    EXPECT_EQ(a.preAbate[0].resultadoClassificacao, QStringLiteral("NE"));
}

TEST_F(Leitura, AcronymsAndUnknownTagsHaveNoDocument) {
    TF_PontoControleRastreabilidade1& j = comLote();  // UE: SB is written SB-UE
    // The lot already has an animal under the same acronym. It is accepted again all the same,
    // since an acronym stands for a missing tag and may repeat within a lot.
    registros(978101, 1);
    admin(QStringLiteral("UPDATE zorve_pec.registro_abate SET numero_brinco = 'SB-UE' WHERE id_lote_abate = 978101"));
    j.operacaoTela.atalhoAcionado = 113;
    j.ProcessaLeitura(QStringLiteral("SB-UE"));
    EXPECT_EQ(j.RegistroAbate.numeroBrinco.toString(), QStringLiteral("SB-UE"));
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Animal Sem Brinco!"));
    EXPECT_TRUE(j.RegistroAbate.anomalias.DIA.desclassificado);
    EXPECT_TRUE(vermelho(j.edtBrinco));

    // A number with no document is accepted once. After the record below it is refused, so a
    // repeat is noticed by the number even when there is no document id to compare.
    j.ProcessaBrinco(QStringLiteral("9999999999999999"));
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("D.I.A. Não Localizado!"));
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, numero_brinco) "
                         "VALUES (978101, CAST(current_date + 201 AS timestamp(0)), 1, 2, '9999999999999999')"));
    j.ProcessaBrinco(QStringLiteral("9999999999999999"));
    EXPECT_FALSE(j.operacaoTela.leuBrinco);
}

TEST_F(Leitura, AShortNumberOfTwoDocumentsIsRefusedWithANotice) {
    TF_PontoControleRastreabilidade1& j = comLote();
    j.operacaoTela.atalhoAcionado = 113;
    QString aviso;
    // The notice is modal as well, so its text is copied before the click that closes it. The cast
    // fails the test if some other dialog came up.
    ModalDriver fecha([&aviso](QWidget* dialogo) {
        auto* d = qobject_cast<TF_Aviso*>(dialogo);
        ASSERT_NE(d, nullptr);
        aviso = d->lblAviso->text();
        d->btnOk->click();
    });
    // Documents 978009 and 978010 both hold 978009 before their last digit, so the search by
    // number finds two and the reading chooses neither.
    emit j.ComDataPacket->packet(QStringLiteral("978009"));  // as the reader delivers it
    ASSERT_TRUE(fecha.ran());
    EXPECT_TRUE(aviso.contains(QStringLiteral("Identificado mais de um brinco com o número informado.")));
    EXPECT_TRUE(j.RegistroAbate.numeroBrinco.isNull());
    EXPECT_FALSE(j.operacaoTela.leuBrinco);
}

TEST_F(Leitura, NoLotAndAFullLotRefuseTheEarTag) {
    TF_PontoControleRastreabilidade1& j = abre();
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Selecione o Lote para informar o Brinco!"));
    EXPECT_FALSE(j.operacaoTela.leuBrinco);
    comLote();
    // Equals the 12 head of the lot. Setting the count directly avoids inserting twelve records to
    // fill it.
    j.RegistroAbate.quantidadeCbAbatidaLote = 12;
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Lote Esgotado !"));
    EXPECT_FALSE(j.operacaoTela.leuBrinco);
}

// F2 gives the field the focus and Enter has its content checked. A refusal leaves the ear tag
// step active, so each attempt starts again with F2.
TEST_F(Leitura, ATypedEarTagIsCheckedWhenItsFieldIsLeftWithEnter) {
    TF_PontoControleRastreabilidade1& j = comLote();
    j.activateWindow();
    // A field has keyboard focus only in an active window; without this wait the check of hasFocus
    // below could fail at random.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    QTest::keyClick(&j, Qt::Key_F2);
    ASSERT_TRUE(j.edtBrinco->hasFocus());
    // While the field is being typed into, the window does not take the keys first, so they reach
    // the field and not the keyboard reader's buffer. Key preview comes back once the tag is
    // accepted.
    EXPECT_FALSE(j.KeyPreview);
    QTest::keyClick(j.edtBrinco, Qt::Key_Return);  // empty
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("NÚMERO DO BRINCO INVÁLIDO!"));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 113);
    QTest::keyClick(&j, Qt::Key_F2);
    // A letter among the digits makes the number invalid, just as an empty field does.
    QTest::keyClicks(j.edtBrinco, QStringLiteral("12A4"));
    QTest::keyClick(j.edtBrinco, Qt::Key_Return);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("NÚMERO DO BRINCO INVÁLIDO!"));
    QTest::keyClick(&j, Qt::Key_F2);
    QTest::keyClicks(j.edtBrinco, QStringLiteral("1050000009780011"));
    // Typing alone marks the tag as manual, before Enter is pressed.
    EXPECT_EQ(j.operacaoTela.brincoManual, 1);
    QTest::keyClick(j.edtBrinco, Qt::Key_Return);
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 116);
    EXPECT_TRUE(j.KeyPreview);
}

TEST_F(Leitura, ADatabaseErrorEndsTheReadingAndTheNextOneWorks) {
    TF_PontoControleRastreabilidade1& j = comLote();
    QString erro;
    // Collects the exception that the slot lets out, so the test can look at its text. The handler
    // holds a reference to a local and is removed again below.
    setExceptionHandler([&erro](const std::exception_ptr& e) { erro = QString::fromUtf8(exceptionText(e)); });
    // Makes the query of the pens fail halfway through a reading for the window's role only; the
    // admin connection can still restore the right.
    admin(QStringLiteral("REVOKE SELECT ON zorve_pec.registro_curral FROM zorve_user"));
    emit j.ComDataPacket->packet(QStringLiteral("1050000009780011"));
    admin(QStringLiteral("GRANT SELECT ON zorve_pec.registro_curral TO zorve_user"));
    setExceptionHandler(nullptr);
    EXPECT_TRUE(erro.contains(QStringLiteral("registro_curral"))) << erro.toStdString();
    // The same tag again: the failed reading must leave neither a half-read animal nor a database
    // session that refuses further queries.
    emit j.ComDataPacket->packet(QStringLiteral("1050000009780011"));
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Brinco OK"));
}

// ---- badge and RFID

TEST_F(Leitura, ABadgeRecordedOnTheDateIsRefusedWhateverItsLot) {
    // These settings put the badge between the ear tag and the sex: after the tag the step is 115
    // (F4), and only after an accepted badge 116 (F5).
    parametros(QStringLiteral("metodo_identifica_animal_abate = 'C', ponto_leitura_cracha_rastreab = 1"));
    TF_PontoControleRastreabilidade1& j = comLote();
    j.ProcessaLeitura(QStringLiteral("1050000009780011"));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 115);
    EXPECT_FALSE(j.ConfirmaPermitido());  // the badge first
    // Another lot and even another company, but the same date, and the badge is refused.
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, cracha) "
                         "VALUES (978102, CAST(current_date + 201 AS timestamp(0)), 2, 1, '0042')"));
    // The same call that took the ear tag now takes a badge, because a bare code goes to the
    // active step.
    j.ProcessaLeitura(QStringLiteral("0042"));
    EXPECT_FALSE(j.operacaoTela.leuCracha);
    EXPECT_EQ(j.lblMensagem->text(),
              QStringLiteral("Crachá já lido nesta data de abate (%1) !").arg(j.DataAbate().toString(QStringLiteral("dd/MM/yyyy"))));
    j.ProcessaLeitura(QStringLiteral("0043"));
    EXPECT_TRUE(j.operacaoTela.leuCracha);
    EXPECT_EQ(j.RegistroAbate.numeroCracha.toString(), QStringLiteral("0043"));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 116);
    EXPECT_TRUE(j.ConfirmaPermitido());
}

TEST_F(Leitura, RfidTagsAreCutAndATagOfTheLotIsRefusedForTwoSeconds) {
    // Once trimmed, this reading has 38 characters; the seven in front and the sixteen behind are
    // dropped, leaving 15. A reading shorter than that, like E200, is returned whole.
    EXPECT_EQ(TF_PontoControleRastreabilidade1::ExtraiTagRFID(QStringLiteral("  ABCDEFG123456789012345XYZXYZXYZXYZXYZX ")),
              QStringLiteral("123456789012345"));
    EXPECT_EQ(TF_PontoControleRastreabilidade1::ExtraiTagRFID(QStringLiteral("E200")), QStringLiteral("E200"));

    // Activates the RFID reader for the station, which still has no serial port; the tag is handed
    // to ProcessaRFID directly.
    admin(QStringLiteral("UPDATE zorve_pcp.parametro_balanca SET ativa_leitor_2 = 1 WHERE estacao = 'LEITURA_TESTE'"));
    TF_PontoControleRastreabilidade1& j = comLote();
    // Inserted after the lot was chosen, and still found: the check asks the database at the
    // moment of the reading.
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, tag_rfid) "
                         "VALUES (978101, CAST(current_date + 201 AS timestamp(0)), 1, 1, 'E20000172211014')"));
    j.ProcessaLeitura(QStringLiteral("1050000009780011"));
    j.ProcessaRFID(QStringLiteral("E20000172211014"));
    EXPECT_TRUE(j.operacaoTela.erroLeituraRFID);
    EXPECT_TRUE(j.RegistroAbate.tagRFID.isNull());
    EXPECT_TRUE(vermelho(j.edtIdentificadorRFID));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("O Identificador RFID já foi lido neste lote!"));
    // Confirmation is barred only while the error is showing; once the timer has cleared it, the
    // animal may be confirmed without a tag.
    EXPECT_FALSE(j.ConfirmaPermitido());
    EXPECT_TRUE(j.TimerLimpaMensagem->isActive());
    // Allows four seconds for a timer of two, so a slow machine does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(!j.operacaoTela.erroLeituraRFID, 4000);
    EXPECT_TRUE(j.edtIdentificadorRFID->text().isEmpty());
    EXPECT_TRUE(j.ConfirmaPermitido());
}

// ---- classification

TEST_F(Leitura, AutomaticModeJudgesTheDocumentOtherModesToggle) {
    TF_PontoControleRastreabilidade1& j = comLote();  // UE: form DIA, mode 2 in the demo
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    // Setting the text judges nothing; ClassificaSexo then compares the field with the document's
    // M, so F turns it red and M clears it.
    j.edtSexo->setText(QStringLiteral("F"));
    j.ClassificaSexo();
    EXPECT_TRUE(vermelho(j.edtSexo));
    j.edtSexo->setText(QStringLiteral("M"));
    j.ClassificaSexo();
    EXPECT_FALSE(vermelho(j.edtSexo));

    // Outside the automatic mode the key itself marks or unmarks the item, whatever the document
    // says, so pressing it twice returns to the start. The open window needs CarregaParametros to
    // notice the change.
    parametros(QStringLiteral("modo_desclassificacao_rastreab = 1"));
    j.CarregaParametros();
    const bool antes = j.RegistroAbate.anomalias.idade.desclassificado;
    QTest::keyClick(&j, Qt::Key_F6);
    EXPECT_NE(j.RegistroAbate.anomalias.idade.desclassificado, antes);
    QTest::keyClick(&j, Qt::Key_F6);
    EXPECT_EQ(j.RegistroAbate.anomalias.idade.desclassificado, antes);
    QTest::keyClick(&j, Qt::Key_F7);
    EXPECT_TRUE(vermelho(j.cbRaca));
}

TEST_F(Leitura, TheTransitDocumentsCountTheMalesWhenTheDestinationIgnoresTheDocument) {
    TF_PontoControleRastreabilidade1& j = comLote(1);  // CHN: form GTA, 10 males on the documents
    ASSERT_EQ(j.RegistroAbate.anomalias.formaClassificacao, QStringLiteral("GTA"));
    // Nine males are recorded, so the one being judged is the tenth and still fits the 10 on the
    // transit document. The order's 12 oxen do not count here.
    registros(978102, 9);
    j.edtSexo->setText(QStringLiteral("M"));
    j.ClassificaSexo();
    EXPECT_FALSE(j.RegistroAbate.anomalias.sexo.desclassificado);
    admin(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, sexo) "
                         "VALUES (978102, CAST(current_date + 201 AS timestamp(0)), 1, 10, 'M')"));
    j.ClassificaSexo();  // the 11th male
    EXPECT_TRUE(j.RegistroAbate.anomalias.sexo.desclassificado);
    // The same document states no females, so even the first one is beyond it.
    j.edtSexo->setText(QStringLiteral("F"));
    j.ClassificaSexo();
    EXPECT_TRUE(j.RegistroAbate.anomalias.sexo.desclassificado);  // no females on the documents
}

TEST_F(Leitura, AgeToleranceAndChronology) {
    // Band 2 runs from 25 to 36 months, and two months of tolerance widen it to 23 to 38. The
    // cases sit on both sides of each edge.
    parametros(QStringLiteral("utiliza_tolerancia_descl_idade = 1, tolerancia_mes = 2, ponto_desclass_cronologia = 'CAL'"));
    TF_PontoControleRastreabilidade1& j = comLote();
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    j.edtIdade->setText(QStringLiteral("2"));  // 25 to 36 months
    const struct {
        int meses;
        bool desclassificado;
    } casos[] = {{38, false}, {39, true}, {23, false}, {22, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meses);
        // Stands for the age on the document; the band in the field stays 2 throughout.
        j.RegistroAbate.idade.meses = c.meses;
        j.ClassificaIdade();
        EXPECT_EQ(j.RegistroAbate.anomalias.idade.desclassificado, c.desclassificado);
    }
    // UE demands chronology up to 30 months: a band from 30 disqualifies, from 29 not.
    EXPECT_FALSE(j.RegistroAbate.anomalias.cronologia.desclassificado);  // band 2 starts at 25
    // Chronology goes by the first month of the band and not by the document's age, which the loop
    // left at 22. ClassificaIdade reads the table on each call, so a change made here counts at
    // once.
    admin(QStringLiteral("UPDATE zorve_pec.idade SET meses_inicio = 30 WHERE id_idade = 2"));
    j.ClassificaIdade();
    EXPECT_TRUE(j.RegistroAbate.anomalias.cronologia.desclassificado);
    EXPECT_EQ(j.RegistroAbate.anomalias.cronologia.siglaMotivo, QStringLiteral("CRONO"));
    admin(QStringLiteral("UPDATE zorve_pec.idade SET meses_inicio = 29 WHERE id_idade = 2"));
    j.ClassificaIdade();
    EXPECT_FALSE(j.RegistroAbate.anomalias.cronologia.desclassificado);
    // A motive that no longer applies takes its acronym with it; otherwise the record would still
    // carry CRONO for an animal in order.
    EXPECT_TRUE(j.RegistroAbate.anomalias.cronologia.siglaMotivo.isEmpty());
    // The age bands are shared demo data that neither SetUp nor the cleaning restores, and other
    // tests rely on band 2 starting at 25.
    admin(QStringLiteral("UPDATE zorve_pec.idade SET meses_inicio = 25 WHERE id_idade = 2"));
}

TEST_F(Leitura, AGenusThatExcludesTheAgeEmptiesIt) {
    parametros(QStringLiteral("informa_genero_primeiro_ponto = 1, abate_genero_nao_negociado = 1"));
    TF_PontoControleRastreabilidade1& j = comLote();
    // At 38 months the animal is in band 3, and the list of genera is already filtered by sex and
    // age when it is filled.
    j.ProcessaBrinco(QStringLiteral("1050000009780022"));  // a cow of band 3: VACA admits it
    const int vaca = j.cbGenero->findText(QStringLiteral("VACA"));
    ASSERT_GE(vaca, 0);
    EXPECT_LT(j.cbGenero->findText(QStringLiteral("NOVILHA")), 0);  // heifers are young
    j.cbGenero->setCurrentIndex(vaca);
    j.cbGeneroExit();
    EXPECT_EQ(j.edtIdade->text(), QStringLiteral("3"));
    // Field and record are changed together, to a band that VACA does not admit. Leaving the genus
    // then empties the age everywhere: field, months label, band id and band code.
    j.edtIdade->setText(QStringLiteral("1"));
    j.RegistroAbate.idade.idFaixa = 1;
    j.cbGeneroExit();
    EXPECT_TRUE(j.edtIdade->text().isEmpty());
    EXPECT_TRUE(j.lblIdadeMeses->text().isEmpty());
    EXPECT_TRUE(j.RegistroAbate.idade.idFaixa.isNull());
    EXPECT_TRUE(j.RegistroAbate.idade.codigoFaixa.isNull());
}

TEST_F(Leitura, TypificationStaysNullUnlessThisPointKeepsIt) {
    parametros(QStringLiteral("nao_altera_classif_ponto_ant = 0"));
    TF_PontoControleRastreabilidade1& j = comLote();
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    // The entry is added by hand, so that something is selected and a null id can only come from
    // the parameter.
    j.cbTipificacao->addItem(QStringLiteral("NORMAL"), 54);
    j.cbTipificacao->setCurrentIndex(0);
    j.AtualizaTipificacao();
    EXPECT_TRUE(j.RegistroAbate.Tipificacao.idTipificacao.isNull());
    j.ProcessaLeitura(QStringLiteral("T54"));  // the row is hidden: the step does nothing
    EXPECT_TRUE(j.RegistroAbate.Tipificacao.idTipificacao.isNull());
    parametros(QStringLiteral("nao_altera_classif_ponto_ant = 1"));
    // Without reloading, the window would go on with the old value and leave the typification
    // null.
    j.CarregaParametros();
    j.AtualizaTipificacao();
    EXPECT_EQ(j.RegistroAbate.Tipificacao.idTipificacao.toInt(), 54);
}

TEST_F(Leitura, StepsWantTheEarTagAndTheAgeBeforeTheGenus) {
    parametros(QStringLiteral("informa_genero_primeiro_ponto = 1"));
    TF_PontoControleRastreabilidade1& j = comLote();
    // With no ear tag read, F7 is refused and the step returns to the tag (113). F5 is the
    // exception and takes its step even then.
    QTest::keyClick(&j, Qt::Key_F7);
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("É necessário LER O BRINCO antes !"));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 113);
    QTest::keyClick(&j, Qt::Key_F5);
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 116);  // F5 keeps its key
    j.ProcessaBrinco(QStringLiteral("1050000009780011"));
    // The genus depends on the age, so F9 with the field empty sends the operator to the age step
    // (117, F6) and not to the genus.
    j.edtIdade->clear();
    QTest::keyClick(&j, Qt::Key_F9);
    EXPECT_EQ(j.lblMensagemTecnica->text(), QStringLiteral("É necessário informar a Idade antes !"));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 117);
    // The number must also exist as an age band; 7 does not, which gives a different message from
    // the empty field.
    j.edtIdade->setText(QStringLiteral("7"));
    QTest::keyClick(&j, Qt::Key_F9);
    EXPECT_EQ(j.lblMensagemTecnica->text(), QStringLiteral("IDADE informada não cadastrada!!"));
    j.edtIdade->setText(QStringLiteral("2"));
    QTest::keyClick(&j, Qt::Key_F9);
    EXPECT_TRUE(j.lblMensagemTecnica->text().isEmpty());
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 120);
    EXPECT_TRUE(j.cbGenero->isEnabled());
}

// Calls the three checks on their own, with ids from the demo data and others that do not exist;
// no lot or animal is needed.
TEST_F(Leitura, ConfirmationChecksReadTheirTables) {
    TF_PontoControleRastreabilidade1& j = abre();
    EXPECT_TRUE(j.ExisteClassificacaoPesagem(1, 1));
    EXPECT_FALSE(j.ExisteClassificacaoPesagem(999, 1));
    EXPECT_TRUE(j.SexoConfereGenero(2, QStringLiteral("F")));
    EXPECT_FALSE(j.SexoConfereGenero(2, QStringLiteral("M")));
    // A genus that is not in the table passes: the check refuses only a sex that contradicts a
    // known genus, as M does for genus 2.
    EXPECT_TRUE(j.SexoConfereGenero(999, QStringLiteral("M")));
    EXPECT_TRUE(j.IdadeCadastrada(QStringLiteral("3")));
    EXPECT_FALSE(j.IdadeCadastrada(QStringLiteral("9")));
}

}  // namespace
