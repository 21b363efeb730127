// Confirming an animal at the control point, end to end on the test's database: the checks,
// the record and its history in one transaction with the identification label and the
// correlation at a platform on loopback, the hide label after the commit, the numbering of
// two desks at once, and the labels' reprints and line layouts. The identification printer
// is a loopback listener, the hide-label printer a file. The lots are the test's own, 202
// days ahead.
#include "EcotraceFixture.h"

#include "framework/C_NumEdit.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/DemoCompra.h"
#include "support/ModalDriver.h"
#include "support/PrinterSink.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "traceability/U_Aviso.h"
#include "traceability/U_PontoControleRastreabilidade1.h"
#include "traceability/U_PontoControleRastreabilidade1SelecionarEtiqueta.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <libpq-fe.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::json;

// Expectations read the tables through the test database and not through the window, so they check
// what was stored, whatever the screen shows. The answer is text, which is why counts are compared
// with strings such as "0".
QString valor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// Runs before kCria and again in TearDown, so rows left by an interrupted run do not collide with
// the fixed ids. Rows that point at others go first: dia before gta, gta and the lot's pens before
// the reception and the lot, the order last. A test that adds rows has to keep them inside these
// id ranges, or they stay behind for the next one.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate BETWEEN 977101 AND 977199;
DELETE FROM zorve_pec.dia WHERE id_dia BETWEEN 977001 AND 977099;
DELETE FROM zorve_pec.gta WHERE id_recebimento_gado BETWEEN 977001 AND 977099;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate BETWEEN 977101 AND 977199;
DELETE FROM zorve_pec.lote_abate WHERE id_lote_abate BETWEEN 977101 AND 977199;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado BETWEEN 977001 AND 977099;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado BETWEEN 977001 AND 977099;
DELETE FROM zorve_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado BETWEEN 977001 AND 977099;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 977001 AND 977099;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 977001 AND 977099;
DELETE FROM zorve_ven.layout_exp_campo WHERE id_layout_exp_campo BETWEEN 97700 AND 97799;
DELETE FROM zorve_ven.layout_exp_registro WHERE id_layout_exp_registro BETWEEN 9770 AND 9779;
DELETE FROM zorve_ven.layout_exp WHERE id_layout_exp BETWEEN 977 AND 979;
DELETE FROM zorve_pec.destino_abate_motivo WHERE id_destino_abate = 2 AND motivo_desclassificacao IN ('CONT', 'HEMAT');
DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'CONFIRMA_TESTE';
DELETE FROM zorve_pec.especie_gado WHERE id_especie_gado = 977;
)SQL";

// Lot 977101 (schedule 1, 10 oxen, destination UE, which judges every document motive) of
// order 977001 with its transit document and the documents 977001 (a cow of 30 months,
// breed 1) and 977002 (an ox of 20 months); lot 977102 (schedule 2, 5 oxen, destination
// CHN) of order 977002, which asks for hide labels. The identification label (layout 977,
// ZPL) prints the record's badge and ear tag as the confirmation left them; the hide label
// (layout 978) is a line layout of two lines.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre, id_destino_abate, imprimir_etiqueta_couro)
SELECT o, 1, 1, 'AP', d, d, d, d, 201, 103, 1003, 501, 'TESTE', q, 1, 'P', 'C', 1, 0, 1, c
  FROM (VALUES (977001, 10, 0), (977002, 5, 1)) v(o, q, c), (SELECT CAST(current_date + 202 AS timestamp(0)) d) x;
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade)
VALUES (977001, 1, 10), (977002, 1, 5);
INSERT INTO zorve_pec.nota_fiscal_produtor (id_ordem_compra_gado, numero_nota, serie) VALUES (977001, 1203, '1'), (977001, 1204, '1');
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, id_destino_abate, rastreado)
SELECT l, o, CAST(current_date + 202 AS timestamp(0)), s, n, d, 1
  FROM (VALUES (977101, 977001, 1, 31, 2), (977102, 977002, 2, 32, 3)) v(l, o, s, n, d);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, equipamento_codigo)
VALUES (977001, 977001, 9401), (977002, 977002, 9402);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (977001, 977001, 1, 10), (977002, 977002, 1, 5);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('C1', 977101, 977001, 10), ('C2', 977102, 977002, 5);
INSERT INTO zorve_pec.gta (id_gta, id_recebimento_gado, faixa2_m, faixa2_f) VALUES (977001, 977001, 9, 1);
INSERT INTO zorve_pec.dia (id_dia, id_gta, numero_dia, sexo, idade_meses, id_raca, desclassificado)
VALUES (977001, 977001, '1050000009770011', 'F', 30, 1, 0), (977002, 977001, '1050000009770022', 'M', 20, 1, 0);
INSERT INTO zorve_pec.destino_abate_motivo (id_destino_abate, motivo_desclassificacao, desclassifica)
VALUES (2, 'CONT', 1), (2, 'HEMAT', 0);
INSERT INTO zorve_pec.especie_gado (id_especie_gado, descricao, sexo, id_genero) VALUES (977, 'NOVILHA SEM CLASSE', 'F', 3);
INSERT INTO zorve_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, ativo, novo_layout, sql, layout_etiqueta)
VALUES (977, 1, 'IDENTIFICACAO', 1, 1,
        'SELECT r.cracha, r.numero_brinco FROM zorve_pec.registro_abate r WHERE r.id_registro_abate = :ID_REGISTRO_ABATE',
        '^XA<<CRACHA>>|<<NUMERO_BRINCO>>^XZ'),
       (978, 1, 'COURO', 1, 0,
        'SELECT r.cracha AS "CRACHA", r.data_abate AS "DATA_ABATE", r.sequencia_abate AS "SEQ" FROM zorve_pec.registro_abate r'
        ' WHERE r.id_registro_abate = :ID_REGISTRO_ABATE', NULL);
INSERT INTO zorve_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem) VALUES (9770, 978, 1), (9771, 978, 2);
INSERT INTO zorve_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo, formato, tamanho, nome)
VALUES (97700, 9770, 1, 'C', 'COURO ', NULL, 6, 'titulo'), (97701, 9770, 2, 'V', 'CRACHA', NULL, 6, 'cracha'),
       (97710, 9771, 1, 'V', 'DATA_ABATE', 'DD/MM/YYYY', 10, 'data'), (97711, 9771, 2, 'C', ' SEQ ', NULL, 5, 'rotulo'),
       (97712, 9771, 3, 'V', 'SEQ', '999G990', 7, 'sequencia');
)SQL";

// The slaughter day of the test's lots, not the current date. The 202 days have to agree with
// kCria and with abre(), and the format with the to_char of the record query and the DD/MM/YYYY of
// the hide label, since the result is compared with both as text.
QString hoje() { return QDate::currentDate().addDays(202).toString(QStringLiteral("dd/MM/yyyy")); }

// Each test gets a new temporary folder, printer listener and port file, a restored parameter
// table and the rows of kCria. A test first sets its parameters and queues the platform's answers,
// then opens the window through abre() or animal(), confirms, and compares the tables, the
// requests received and the printed bytes.
class Confirma : public EcotraceFixture {
protected:
    // Keeps a copy of the parameters, from which SetUp restores them before each test. With IF NOT
    // EXISTS a copy from an earlier run on the same database stays as it is, so it is not
    // overwritten by a table that a test has already changed.
    static void SetUpTestSuite() {
        carregaDemo();
        admin(QStringLiteral("CREATE TABLE IF NOT EXISTS zorve_pec.parametros_confirma AS SELECT * FROM zorve_pec.parametros"));
    }

    // The order matters: the old rows go first, then the parameters are restored, and only then
    // are the new rows inserted and the parameters pointed at layouts 977 and 978, which kCria has
    // just created. The platform row is renamed after the base SetUp, so that the name set here is
    // the one that holds.
    void SetUp() override {
        // The station name is the same text as estacao in the parametro_balanca row inserted below
        // and in the DELETE of kLimpa; the three have to change together.
        qputenv("ClientName", "CONFIRMA_TESTE");
        admin(QString::fromUtf8(kLimpa));
        // The table is emptied and refilled from the copy, so an update made by one test does not
        // reach the next. SELECT * fills by position, so the copy must have the same columns in
        // the same order as parametros.
        admin(QStringLiteral("DELETE FROM zorve_pec.parametros; INSERT INTO zorve_pec.parametros SELECT * FROM zorve_pec.parametros_confirma;"
                             "INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, terminal_sem_porta_serial, "
                             "resolucao_impressora_zebra) VALUES (1, 'CONFIRMA_TESTE', 1, '1')"));
        admin(QString::fromUtf8(kCria));
        // The common starting point: method 'E', where the badge comes from the sequence, and the
        // breed, genus and stamp not required. Tests that need one of those checks switch it on
        // themselves. The hide label is on at this point, but it still depends on the order of the
        // lot.
        parametros(QStringLiteral("metodo_identifica_animal_abate = 'E', ponto_leitura_cracha_rastreab = 1, utiliza_seq_escala_abate = 0, "
                                  "exibir_quadro_ponto1 = 1, informa_genero_primeiro_ponto = 0, informar_veiculo_ponto1 = 0, "
                                  "obriga_raca_primeiro_ponto = 0, nao_altera_classif_ponto_ant = 0, modo_desclassificacao_rastreab = 2, "
                                  "imprimir_etiqueta_couro_p1 = 1, porta_impressao_ponto1_couro = 'LPT1', "
                                  "id_layout_etq_identifica_abate = 977, id_layout_etiqueta_couro = 978"));
        EcotraceFixture::SetUp();
        // Without a row named exactly so, nothing is sent.
        admin(QStringLiteral("UPDATE zorve_mat.integracao_api SET nome = 'ECOTRACE' WHERE id_integracao_api = 300"));
        // The current directory belongs to the whole process, so it is kept here and put back in
        // TearDown. It moves to the temporary folder because the port file names the hide-label
        // file as plain couro.prn, and couro() looks for it there.
        anterior_ = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        qputenv("ZORVE_PORTAS_SERIAIS", pasta.filePath(QStringLiteral("portas.ini")).toUtf8());
        portas(impressora.address());
    }

    // The window goes first, while its rows, the folder and the port file still exist. The test's
    // rows are deleted after the base TearDown, and the station name is unset last.
    void TearDown() override {
        janela.reset();
        QDir::setCurrent(anterior_);
        qunsetenv("ZORVE_PORTAS_SERIAIS");
        EcotraceFixture::TearDown();
        admin(QString::fromUtf8(kLimpa));
        qunsetenv("ClientName");
    }

    // The platform row under another name: nothing is sent.
    static void semPlataforma() {
        // Only the letter case differs from the name SetUp leaves, so the tests that call this
        // also depend on the name being compared exactly.
        admin(QStringLiteral("UPDATE zorve_mat.integracao_api SET nome = 'Ecotrace' WHERE id_integracao_api = 300"));
    }

    // The text goes into the SET clause as it is, so string values need their own quotes. An open
    // window works from its own copy in Parametros: call this before the window opens, or change
    // j.Parametros too.
    static void parametros(const QString& atribuicoes) {
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET %1 WHERE codigo_empresa = 1").arg(atribuicoes));
    }

    // The identification printer and the hide-label file.
    void portas(const QString& identificacao, const QString& couro = QStringLiteral("couro.prn")) {
        // The file is rewritten whole, so a call with one argument also sends the hide label back
        // to couro.prn. It can be called with the window open: a test replaces a dead printer this
        // way and the next confirmation in the same window prints.
        QFile f(pasta.filePath(QStringLiteral("portas.ini")));
        // A failed ASSERT leaves only this function, not the test that called it, and it compiles
        // only in functions that return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[Portas]\nTSPRN=%1\nLPT1=%2\n").arg(identificacao, couro).toUtf8());
    }
    // A missing file reads as empty, so an empty result means that no hide label was printed. A
    // new print replaces the content and does not add to it, as the second print of the line
    // layout test shows.
    QByteArray couro() const { return PrinterSink::readFile(pasta.filePath(QStringLiteral("couro.prn"))); }

    // The date is set to the day of the test's lots, without which the lot dialog would not offer
    // them. When a window is already open, the new one is built before the old one is released, so
    // tests that want a clean start reset janela first.
    TF_PontoControleRastreabilidade1& abre() {
        janela = std::make_unique<TF_PontoControleRastreabilidade1>();
        janela->show();
        janela->edtDataAbate->setDate(QDate::currentDate().addDays(202));
        return *janela;
    }

    // The lot (0-based row of the dialog) and an ear tag read by the bar-code gun.
    TF_PontoControleRastreabilidade1& animal(int lote = 0, const QString& brinco = QStringLiteral("1050000009770011")) {
        // An open window is reused with whatever it holds; only a test that has reset janela gets
        // a new one here.
        if (!janela) abre();
        // The driver has to exist before F3 is pressed, because the dialog is modal and the key
        // click does not return until it closes. Row 0 is lot 977101 and row 1 is lot 977102,
        // following their schedule numbers.
        ModalDriver escolhe([lote](QWidget* dialogo) {
            auto* grid = dialogo->findChild<DBGrid*>(QStringLiteral("gridLotes"));
            grid->setCurrentIndex(grid->model()->index(lote, 0));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QTest::keyClick(janela.get(), Qt::Key_F3);
        EXPECT_TRUE(escolhe.ran());
        // The reading goes in as text, just as the gun would deliver it. The same entry point
        // takes the other codes used below, such as S1 for the sex or DMCONT for a motive, and the
        // prefix decides what is filled in.
        janela->ProcessaLeitura(brinco);
        EXPECT_TRUE(janela->operacaoTela.leuBrinco);
        return *janela;
    }

    // Sex and age for an animal without a document.
    static void completa(TF_PontoControleRastreabilidade1& j) {
        // An animal with a document gets these values from it: 977001 brings a cow of 30 months.
        // Readings that begin with SB stand for no ear tag and find no document, so the
        // confirmation would stop at the missing sex or age without these two codes.
        j.ProcessaLeitura(QStringLiteral("S1"));
        j.ProcessaLeitura(QStringLiteral("I2"));
    }

    // The answers are served in the order queued: the authentication comes first and takes the
    // token, the correlation takes the second. This covers one confirmation only and has to be
    // called before it.
    void respondeCorrelacao() {
        servidor.enqueue(token());
        servidor.enqueue(resposta(R"({"success":true,"msg":"Animal correlacionado"})"));
    }

    // Leaves out the authentication request, so the size of the list is the number of animals sent
    // and not the number of calls.
    QList<LocalHttpServer::Request> correlacoes() const {
        QList<LocalHttpServer::Request> lista;
        for (const auto& r : servidor.requests())
            if (r.target == "/v1/correlacionamento") lista << r;
        return lista;
    }

    static QString registros(int lote = 977101) {
        return valor(QStringLiteral("SELECT count(*) FROM zorve_pec.registro_abate WHERE id_lote_abate = %1").arg(lote));
    }
    // Gives one motive|result|point group for each anomaly, sorted by motive so that the text does
    // not depend on the order of insertion. Without rows string_agg yields null, which reads as an
    // empty string, so an empty result means no history. The join leaves out the history of
    // records that are gone.
    static QString historico(const QString& condicao = QStringLiteral("TRUE")) {
        return valor(QStringLiteral("SELECT string_agg(concat_ws('|', h.motivo_desclassificacao, h.resultado_classificacao, "
                                    "h.ponto_controle), ',' ORDER BY h.motivo_desclassificacao) FROM zorve_pec.historico_anomalia h "
                                    "JOIN zorve_pec.registro_abate r ON r.id_registro_abate = h.id_registro_abate "
                                    "WHERE r.id_lote_abate BETWEEN 977101 AND 977199 AND %1")
                         .arg(condicao));
    }

    QTemporaryDir pasta;
    PrinterSink impressora;
    QString anterior_;
    std::unique_ptr<TF_PontoControleRastreabilidade1> janela;
};

// The window colours its messages through the palette. In these tests red marks a failure or a
// contradiction, and white a plain request for something still missing.
QColor cor(QLabel* rotulo) { return rotulo->palette().color(QPalette::WindowText); }

// ---- the confirmation

TEST_F(Confirma, F12WritesTheRecordItsHistoryOneCorrelationAndTheLabelThenWaitsForTheNextAnimal) {
    // With these switches the genus and the stamp become mandatory, so the readings below have to
    // supply both before the confirm button can succeed.
    parametros(QStringLiteral("informa_genero_primeiro_ponto = 1, informar_veiculo_ponto1 = 1, nao_altera_classif_ponto_ant = 1"));
    respondeCorrelacao();
    TF_PontoControleRastreabilidade1& j = animal();
    j.ProcessaLeitura(QStringLiteral("S1"));  // the document says cow: the sex disqualifies for the EU
    j.ProcessaLeitura(QStringLiteral("G1"));
    j.ProcessaLeitura(QStringLiteral("T55"));
    j.ProcessaLeitura(QStringLiteral("Q25"));
    // 121 is the shortcut that the stamp check points to in the refusal table below. Setting it
    // and calling ExecutaAtalho has the effect of choosing that step on the screen.
    j.operacaoTela.atalhoAcionado = 121;  // the lot's one stamp is taken at once
    j.ExecutaAtalho();
    ASSERT_TRUE(j.btnConfirma->isEnabled());
    QTest::keyClick(&j, Qt::Key_F12);

    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("CONFIRMADO!"));
    // All columns are compared as one string. The two that may be null become '-', because
    // concat_ws skips nulls and the later values would move one place. Reading the result: badge
    // 0001 comes from sequence 1, sex M from the reading S1, age 30 and breed 1 from document
    // 977001, and 55 and 25 from T55 and Q25.
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT concat_ws('|', to_char(data_abate, 'DD/MM/YYYY'), codigo_empresa, cracha, numero_brinco, id_dia, "
                  "id_lote_abate, sequencia_abate, sexo, id_idade, idade_meses, id_raca, resultado_classificacao, manual, "
                  "coalesce(CAST(id_linha_abate AS text), '-'), id_especie, id_recebimento_gado, coalesce(tag_rfid, '-'), "
                  "id_tipificacao, id_qualidade, id_registro_abate > 0) FROM zorve_pec.registro_abate WHERE id_lote_abate = 977101"))
                  .toStdString(),
              (hoje() + QStringLiteral("|1|0001|1050000009770011|977001|977101|1|M|2|30|1|NE|0|1|1|977001|-|55|25|t")).toStdString());
    // The document says F and the reading said M, so the motive is the sex against the D.I.A., and
    // the record and its history both carry NE.
    EXPECT_EQ(historico(), QStringLiteral("S#D.I.A.|NE|CAL"));
    const auto enviados = correlacoes();
    ASSERT_EQ(enviados.size(), 1);
    const Json corpo = Json::parse(enviados[0].body.toStdString());
    // The lot number sent is the order and the lot's place in the schedule: order 977001, schedule
    // 1. The final sequence 10 matches the lot's 10 oxen, and the invoices are number and series
    // of both notes of the order, joined by a comma.
    EXPECT_EQ(corpo["v_nr_lote_abate"], "977001-1");
    EXPECT_EQ(corpo["v_nr_sequencial"], 1);
    EXPECT_EQ(corpo["v_nr_sequencial_final"], 10);
    EXPECT_EQ(corpo["v_forn_nfes"], "1203-1, 1204-1");
    EXPECT_TRUE(log().constFirst().contains(QStringLiteral("Lote 977001-1 - Sequêncial 1|Executada")));
    // One connection carries one whole label. The fields of layout 977 are already filled from the
    // new record, although the label is printed before the commit, so its query has to run inside
    // the same transaction.
    EXPECT_EQ(impressora.connections(1), QList<QByteArray>({"^XA0001|1050000009770011^XZ\r\n"}));
    EXPECT_TRUE(couro().isEmpty());  // the lot's order asks for no hide label

    // The next animal: same lot, next number, the record in the grid.
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 113);
    EXPECT_FALSE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(j.lblSeqAbate->text(), QStringLiteral("2"));
    EXPECT_EQ(j.lblLoteQuantidade->text(), QStringLiteral("1 - 10"));
    EXPECT_EQ(j.Q_SequenciasGeradas.recordCount(), 1);
}

// One refusal: prepara spoils a single thing in an animal that would otherwise pass, and the rest
// is what the operator must see. The shortcut is that of the input to correct, for example 114 for
// the lot, 113 for the ear tag and 117 for the age.
struct Recusa {
    const char* nome;
    std::function<void(TF_PontoControleRastreabilidade1&)> prepara;
    const char* mensagem;
    bool vermelha;
    int atalho;
};

TEST_F(Confirma, EachCheckRefusesWithItsMessageAndShortcutAndWritesNothing) {
    // An answer of success is queued on purpose: a confirmation that slipped past a check would
    // then go through and leave a record, instead of failing for another reason.
    respondeCorrelacao();
    TF_PontoControleRastreabilidade1& j = animal();
    // Both copies are taken after the lot and the ear tag are read, so they hold a complete cow
    // with her document. Every case starts from them, and a change made by one does not reach the
    // next.
    const TRegistroAbate completo = j.RegistroAbate;
    const TParametros parametrosBase = j.Parametros;
    const int especieSemClasse = 977;  // a genus of the order without weighing classes
    const Recusa casos[] = {
        {"no lot", [](auto& t) { t.operacaoTela.selecionouLoteAbate = false; }, "Selecione o LOTE para poder CONFIRMAR!", false, 114},
        {"no ear tag", [](auto& t) { t.operacaoTela.leuBrinco = false; }, "Informe o BRINCO para poder CONFIRMAR!", false, 113},
        {"an ear tag of one letter", [](auto& t) { t.RegistroAbate.numeroBrinco = QStringLiteral(" X "); },
         "Informe o BRINCO para poder CONFIRMAR!", false, 113},
        {"badges read here", [](auto& t) { t.Parametros.metodoIdentificaAnimalAbate = QStringLiteral("C"); },
         "Informe o CRACHÁ para poder CONFIRMAR!", false, 115},
        {"no sex", [](auto& t) { t.RegistroAbate.sexo.value = QVariant(); }, "Informe o SEXO para poder CONFIRMAR!", false, 116},
        {"no age", [](auto& t) { t.RegistroAbate.idade.idFaixa = QVariant(); t.edtIdade->clear(); },
         "Informe a IDADE para poder CONFIRMAR!", false, 117},
        {"an age not registered", [](auto& t) { t.RegistroAbate.idade.idFaixa = QVariant(); t.edtIdade->setText(QStringLiteral("9")); },
         "IDADE informada não cadastrada!!", false, 117},
        {"no breed", [](auto& t) { t.Parametros.obriga_raca_primeiro_ponto = 1; t.RegistroAbate.raca.idRaca = QVariant(); },
         "Informe a RAÇA para poder CONFIRMAR!", false, 118},
        {"no genus", [](auto& t) { t.Parametros.informa_genero_primeiro_ponto = 1; }, "Informe o GÊNERO para poder CONFIRMAR!", false, 120},
        {"a genus without weighing classes", [&](auto& t) {
             // The genus check is off in SetUp, so the case has to switch it on. Genus 977 is
             // female like the animal, so the sex agrees and only the missing weighing classes can
             // cause the refusal.
             t.Parametros.informa_genero_primeiro_ponto = 1;
             t.RegistroAbate.especie.idEspecieGado = especieSemClasse;
         }, "Não existe Classificação Pesagem para o Gênero Selecionado!", true, 120},
        {"a genus of the other sex", [](auto& t) {
             t.Parametros.informa_genero_primeiro_ponto = 1;
             t.RegistroAbate.especie.idEspecieGado = 1;  // oxen; the animal is a cow
         }, "Sexo informado difere do Sexo do Gênero Selecionado!", true, 116},
        {"no stamp", [](auto& t) { t.Parametros.informar_veiculo_ponto1 = 1; }, "Informe o CARIMBO para poder CONFIRMAR!", true, 121},
    };
    for (const Recusa& c : casos) {
        SCOPED_TRACE(c.nome);
        j.RegistroAbate = completo;
        j.Parametros = parametrosBase;
        // The two flags and the age box are not part of the copies, so they are put back by hand.
        // The age box matters because it tells two cases apart: empty asks for the age, while 9 is
        // reported as an age not registered.
        j.operacaoTela.selecionouLoteAbate = true;
        j.operacaoTela.leuBrinco = true;
        j.edtIdade->setText(QStringLiteral("2"));
        c.prepara(j);
        j.btnConfirmaClick();
        EXPECT_EQ(j.lblMensagem->text(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(cor(j.lblMensagem), c.vermelha ? QColor(Qt::red) : QColor(Qt::white));
        EXPECT_EQ(j.operacaoTela.atalhoAcionado, c.atalho);
        EXPECT_EQ(registros(), QStringLiteral("0"));
    }
    // The checks run before the label and before the platform, so a refused animal costs neither
    // paper nor a request.
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(impressora.connections(0, 0).isEmpty());
}

TEST_F(Confirma, APlatformThatIsDownLeavesNothingRecordedAndTheAnimalOnScreen) {
    configura(portaFechada());
    // The name is set again after configura, because the platform counts as present only under
    // this exact name. Otherwise the record would be committed without a request and there would
    // be no failure to observe.
    admin(QStringLiteral("UPDATE zorve_mat.integracao_api SET nome = 'ECOTRACE' WHERE id_integracao_api = 300"));
    TF_PontoControleRastreabilidade1& j = animal();
    j.btnConfirmaClick();
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Falha na Integração Ecotrace - Correlacionamento"));
    EXPECT_EQ(cor(j.lblMensagem), QColor(Qt::red));
    EXPECT_TRUE(j.lblMensagemTecnica->text().startsWith(QStringLiteral("Mensagem Técnica: Autenticação falhou")));
    EXPECT_EQ(j.operacaoTela.atalhoAcionado, 123);
    EXPECT_EQ(log().size(), 3);  // three attempts, logged apart from the rollback
    EXPECT_EQ(registros(), QStringLiteral("0"));
    EXPECT_EQ(historico(), QString());
    // The animal stays loaded, so the operator can confirm again without another reading. For the
    // same reason the active shortcut is not 113, which would ask for the next ear tag.
    EXPECT_EQ(j.edtBrinco->text(), QStringLiteral("1050000009770011"));
    EXPECT_TRUE(j.operacaoTela.leuBrinco);
    EXPECT_EQ(impressora.connections(1).size(), 1);  // the label went first; the next try prints it again
}

TEST_F(Confirma, AFailingIdentificationLabelRecordsAndSendsNothingAndTheSameEarTagConfirmsAgain) {
    respondeCorrelacao();
    // Nothing is expected to listen on port 1 of loopback, so the connection is refused at once
    // and the port counts as one that cannot be opened.
    portas(QStringLiteral("tcp://127.0.0.1:1"));
    TF_PontoControleRastreabilidade1& j = animal();
    j.ProcessaLeitura(QStringLiteral("S1"));
    j.btnConfirmaClick();
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Atenção! Falha na Impressão da Etiqueta! Sequência: 1"));
    EXPECT_EQ(cor(j.lblMensagem), QColor(Qt::red));
    EXPECT_EQ(j.lblMensagemTecnica->text(), QStringLiteral("Mensagem Técnica: Problemas ao abrir a porta TSPRN da impressora !"));
    EXPECT_EQ(registros(), QStringLiteral("0"));
    EXPECT_EQ(historico(), QString());
    // The label comes before the correlation, so when it fails the platform has not heard of the
    // animal. Turning the two around would leave an animal correlated there without a record here.
    EXPECT_TRUE(servidor.requests().isEmpty());

    portas(impressora.address());
    // Nothing is read again: the same window confirms the same animal. The rollback gave the
    // number back, so the record takes sequence 1 and not 2, and the history holds its motive
    // once.
    j.btnConfirmaClick();
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("CONFIRMADO!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', sequencia_abate, numero_brinco) FROM zorve_pec.registro_abate "
                                   "WHERE id_lote_abate = 977101")),
              QStringLiteral("1|1050000009770011"));
    EXPECT_EQ(historico(), QStringLiteral("S#D.I.A.|NE|CAL"));
    EXPECT_EQ(correlacoes().size(), 1);
}

TEST_F(Confirma, AFailingHideLabelKeepsTheRecordAndMovesOn) {
    semPlataforma();
    // The folder sem-pasta does not exist, so the file cannot be created and the port fails to
    // open, while the identification printer keeps working.
    portas(impressora.address(), pasta.filePath(QStringLiteral("sem-pasta/couro.prn")));
    TF_PontoControleRastreabilidade1& j = animal(1, QStringLiteral("SB-CHN"));
    completa(j);
    // The flag comes from order 977002. Without it no hide label would be tried and the test would
    // pass through the wrong path, so it stops here if the flag is missing.
    ASSERT_EQ(j.RegistroAbate.ImprimirEtiquetaCouro, 1);
    j.btnConfirmaClick();
    // The hide label is printed after the commit, so its failure can no longer undo the record.
    // The message still names sequence 1, the animal without a label, although the screen has
    // moved on to 2.
    EXPECT_EQ(registros(977102), QStringLiteral("1"));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Atenção! Falha na Impressão da Etiqueta! Sequência: 1"));
    EXPECT_EQ(j.lblMensagemTecnica->text(), QStringLiteral("Mensagem Técnica: Problemas ao abrir a porta LPT1 da impressora !"));
    EXPECT_FALSE(j.operacaoTela.leuBrinco);  // the next animal: the committed one is not confirmed twice
    EXPECT_EQ(j.lblSeqAbate->text(), QStringLiteral("2"));
}

TEST_F(Confirma, WithoutThePlatformRowTheRecordIsCommittedWithoutARequestAndTheHideLabelPrints) {
    semPlataforma();
    TF_PontoControleRastreabilidade1& j = animal(1, QStringLiteral("SB-CHN"));
    completa(j);
    j.btnConfirmaClick();
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("CONFIRMADO!"));
    EXPECT_EQ(registros(977102), QStringLiteral("1"));
    EXPECT_TRUE(servidor.requests().isEmpty());
    // Layout 978 gives two lines. The badge field is 6 wide, yet the line ends right after 0001:
    // blanks at the end are not printed. The sequence is likewise printed without the leading
    // blanks of its number format.
    EXPECT_EQ(couro(), ("COURO 0001\r\n" + hoje().toLatin1() + " SEQ 1\r\n"));
}

// One animal: the reading that identifies it, what is done to it before the confirmation, and the
// expected classification of the record and of its history. An empty history means that no anomaly
// was written.
struct Resultado {
    const char* nome;
    QString brinco;
    std::function<void(TF_PontoControleRastreabilidade1&)> prepara;
    const char* resultado;
    const char* historico;
};

TEST_F(Confirma, TheResultAndTheHistoryFollowTheAcronymsAndTheDisqualifications) {
    semPlataforma();
    // Without an ear tag no history is written, even with a sex disqualification set, and the
    // reading decides between NR and EX. In the last case each motive keeps its own result: kCria
    // marks CONT as disqualifying for destination 2, hence NE, and HEMAT as not, hence EX, which
    // is also what the record carries.
    const Resultado casos[] = {
        {"without ear tag", QStringLiteral("SB-UE"), [](auto& t) { completa(t); }, "NR", ""},
        {"without ear tag, exportable", QStringLiteral("SBEX-UE"), [](auto& t) {
             completa(t);
             t.RegistroAbate.anomalias.sexo.validar = t.RegistroAbate.anomalias.sexo.desclassificado = true;
         }, "EX", ""},
        {"reception sex alone", QStringLiteral("1050000009770011"), [](auto& t) {
             t.RegistroAbate.anomalias.sexoRecebimento.validar = t.RegistroAbate.anomalias.sexoRecebimento.desclassificado = true;
         }, "EX", "S#RECEB|EX|CAL"},
        {"two manual motives", QStringLiteral("1050000009770011"), [](auto& t) {
             t.ProcessaLeitura(QStringLiteral("DMCONT"));
             t.ProcessaLeitura(QStringLiteral("DMHEMAT"));
         }, "EX", "CONT|NE|CAL,HEMAT|EX|CAL"},
    };
    for (const Resultado& c : casos) {
        SCOPED_TRACE(c.nome);
        // Deleting the record lets the same ear tag be confirmed again and takes the previous case
        // out of historico(), which joins through the record. The window is reset so that no
        // anomaly set by the previous case remains.
        admin(QStringLiteral("DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 977101"));
        janela.reset();
        TF_PontoControleRastreabilidade1& j = animal(0, c.brinco);
        c.prepara(j);
        j.btnConfirmaClick();
        EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("CONFIRMADO!"));
        EXPECT_EQ(valor(QStringLiteral("SELECT resultado_classificacao FROM zorve_pec.registro_abate WHERE id_lote_abate = 977101")),
                  QString::fromUtf8(c.resultado));
        EXPECT_EQ(historico(), QString::fromUtf8(c.historico));
    }
}

TEST_F(Confirma, TheBadgeIsTheSequenceOfAtLeastFourDigits) {
    semPlataforma();
    // The last sequence is planted in lot 977102 while the animal goes to 977101, so the numbering
    // has to run over the day and not over the lot. After 6 comes 7, filled to 0007; after 12344
    // comes 12345, which is longer than four digits and is not cut.
    const struct {
        int ultima;
        const char* cracha;
    } casos[] = {{6, "0007"}, {12344, "12345"}};
    // The printer lives for the whole test, so its connections add up over the cases: the first
    // case looks at one label, the second at two, and the last is the one just printed.
    int etiquetas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cracha);
        admin(QStringLiteral("DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate BETWEEN 977101 AND 977102;"
                             "INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate) "
                             "VALUES (977102, CAST(current_date + 202 AS timestamp(0)), 1, %1)")
                  .arg(c.ultima));
        janela.reset();
        TF_PontoControleRastreabilidade1& j = animal();
        j.btnConfirmaClick();
        EXPECT_EQ(valor(QStringLiteral("SELECT cracha FROM zorve_pec.registro_abate WHERE id_lote_abate = 977101")),
                  QString::fromLatin1(c.cracha));
        EXPECT_EQ(impressora.connections(++etiquetas).constLast(), "^XA" + QByteArray(c.cracha) + "|1050000009770011^XZ\r\n");
    }
}

// A second desk holds the day's numbering (it has just recorded sequence 1 and not yet
// committed): this desk waits for it and takes 2.
TEST_F(Confirma, TwoDesksNumberingAtOnceGetDistinctSequences) {
    semPlataforma();
    TF_PontoControleRastreabilidade1& j = animal();
    // The date is part of the text that is hashed into the lock key. It has to be written exactly
    // as the window's own numbering writes it, or the two desks would take different locks and not
    // wait for each other.
    const QString data = QDate::currentDate().addDays(202).toString(Qt::ISODate);
    std::atomic<bool> travou{false};
    // The other desk has its own connection, used only in this thread, because an advisory lock
    // does not block the session that already holds it.
    std::thread outraMesa([&] {
        PGconn* c = TestDatabase::instance().connect(TestDatabase::instance().userA());
        const auto exec = [c](const QString& sql) { PQclear(PQexec(c, sql.toUtf8().constData())); };
        exec(QStringLiteral("SET ROLE zorve_user"));
        exec(QStringLiteral("BEGIN"));
        // A transaction lock is released by the COMMIT and not before, so whoever waits for it
        // finds the new row already visible. Table and column, date and company make up the key,
        // so other days and companies do not wait.
        exec(QStringLiteral("SELECT pg_advisory_xact_lock(hashtextextended(concat('zorve_pec.registro_abate.sequencia_abate ', "
                            "CAST('%1' AS VARCHAR), ' ', CAST('1' AS VARCHAR)), 0))")
                 .arg(data));
        exec(QStringLiteral("INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate) "
                            "VALUES (977102, CAST('%1' AS timestamp(0)), 1, 1)")
                 .arg(data));
        // Raised only after the lock is held and the row inserted, so this desk cannot start its
        // confirmation too early and take the lock first.
        travou = true;
        // Gives the confirmation time to run into the lock. Without the lock it would not see the
        // uncommitted row and would take sequence 1 as well.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        exec(QStringLiteral("COMMIT"));
        PQfinish(c);
    });
    while (!travou) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    j.btnConfirmaClick();
    // The thread is joined before anything is checked: destroying a std::thread that is still
    // joinable ends the program, so nothing that can return early may stand between its start and
    // this line.
    outraMesa.join();
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("CONFIRMADO!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(CAST(sequencia_abate AS text), ',' ORDER BY sequencia_abate) "
                                   "FROM zorve_pec.registro_abate WHERE id_lote_abate BETWEEN 977101 AND 977102")),
              QStringLiteral("1,2"));
}

// ---- labels and reprints

// The modal windows of an action, one step each, in the order they come up.
class Modais {
public:
    // A modal window runs its own event loop, and the timer goes on firing inside it. That is how
    // the steps run while the action itself is blocked in exec(). The object must therefore exist
    // before the action starts and must outlive it.
    explicit Modais(std::vector<std::function<void(QWidget*)>> passos) : passos_(std::move(passos)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // The window last answered is skipped, so one that is still closing does not use up
            // the next step. QPointer turns null when that window is destroyed, so a later one at
            // the same address counts as new. A window beyond the last step gets no answer and
            // keeps the action waiting, so list one step for each.
            if (!modal || !modal->isVisible() || modal == ultimo_ || feitos_ >= passos_.size()) return;
            ultimo_ = modal;
            passos_[feitos_++](modal);
        });
        timer_.start();
    }
    size_t feitos() const { return feitos_; }

private:
    std::vector<std::function<void(QWidget*)>> passos_;
    size_t feitos_ = 0;
    QPointer<QWidget> ultimo_;
    QTimer timer_;
};

// The label choice dialog answered with its two boxes.
std::function<void(QWidget*)> escolha(bool identificacao, bool couro) {
    // The boxes are captured by value, because the step runs after this function has returned. The
    // defaults are checked at every opening, so a choice made in one reprint must not be carried
    // over to the next.
    return [=](QWidget* dialogo) {
        auto* d = qobject_cast<TF_PontoControleRastreabilidade1SelecionarEtiqueta*>(dialogo);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->chkEtiquetaIdentificacao->isChecked());
        EXPECT_FALSE(d->chkEtiquetaCouro->isChecked());
        d->chkEtiquetaIdentificacao->setChecked(identificacao);
        d->chkEtiquetaCouro->setChecked(couro);
        d->btnOk->click();
    };
}

// A notice closed, its text kept.
std::function<void(QWidget*)> aviso(QString& texto) {
    // The string is captured by reference and filled when the notice appears, so it has to live
    // until the action ends. The text is taken before the click, which closes the notice.
    return [&texto](QWidget* dialogo) {
        auto* d = qobject_cast<TF_Aviso*>(dialogo);
        ASSERT_NE(d, nullptr);
        texto = d->lblAviso->text();
        d->btnOk->click();
    };
}

// Runs the action, answering its modal windows with the steps; every step must run.
void comModais(std::vector<std::function<void(QWidget*)>> passos, const std::function<void()>& acao) {
    // The number is read before the vector is moved, as the moved vector no longer holds the
    // steps. Comparing it afterwards catches a window that never appeared, which the action alone
    // would not reveal.
    const size_t quantos = passos.size();
    Modais modais(std::move(passos));
    acao();
    EXPECT_EQ(modais.feitos(), quantos);
}

// The text of the one notice an action shows.
QString avisoDe(const std::function<void()>& acao) {
    QString texto;
    comModais({aviso(texto)}, acao);
    return texto;
}

TEST_F(Confirma, ReprintsPrintTheChosenLabelsOfTheirAnimalAndDeleteNothing) {
    semPlataforma();
    TF_PontoControleRastreabilidade1& j = animal(1, QStringLiteral("SB-CHN"));
    completa(j);
    j.btnConfirmaClick();
    // No new lot is chosen: after the first confirmation the window keeps the lot and waits for an
    // ear tag. This animal becomes sequence 2, which lets the test tell the last label from a copy
    // of sequence 1.
    j.ProcessaLeitura(QStringLiteral("SB-CHN"));
    completa(j);
    j.btnConfirmaClick();
    ASSERT_EQ(registros(977102), QStringLiteral("2"));
    ASSERT_EQ(impressora.connections(2).size(), 2);
    // The confirmations have already left a hide label here. It is removed before each reprint, so
    // the text found afterwards can only come from that reprint.
    QFile::remove(pasta.filePath(QStringLiteral("couro.prn")));

    // The last animal: both labels.
    comModais({escolha(true, true)}, [&] { j.B_UltimaEtiqueta->click(); });
    EXPECT_EQ(impressora.connections(3).constLast(), "^XA0002|SB-CHN^XZ\r\n");
    EXPECT_EQ(couro(), ("COURO 0002\r\n" + hoje().toLatin1() + " SEQ 2\r\n"));

    // A second copy of sequence 1, hide label only.
    QFile::remove(pasta.filePath(QStringLiteral("couro.prn")));
    // The labels are chosen first; the panel for the sequence opens after that and Return in its
    // box prints. The choice therefore has to be remembered between the two steps.
    comModais({escolha(false, true)}, [&] { j.B_SegundaViaClick(); });
    ASSERT_TRUE(j.pnlReimpressao->isVisible());
    j.edtSeqReimpressao->setText(QStringLiteral("1"));
    QTest::keyClick(j.edtSeqReimpressao, Qt::Key_Return);
    EXPECT_EQ(couro(), ("COURO 0001\r\n" + hoje().toLatin1() + " SEQ 1\r\n"));
    EXPECT_EQ(impressora.connections(3, 300).size(), 3);  // no identification label
    EXPECT_FALSE(j.pnlReimpressao->isVisible());
    EXPECT_TRUE(j.edtSeqReimpressao->text().isEmpty());

    // Both labels of sequence 1: each reads the sequence typed.
    QFile::remove(pasta.filePath(QStringLiteral("couro.prn")));
    comModais({escolha(true, true)}, [&] { j.B_SegundaViaClick(); });
    j.edtSeqReimpressao->setText(QStringLiteral("1"));
    QTest::keyClick(j.edtSeqReimpressao, Qt::Key_Return);
    EXPECT_EQ(impressora.connections(4).constLast(), "^XA0001|SB-CHN^XZ\r\n");
    EXPECT_EQ(couro(), ("COURO 0001\r\n" + hoje().toLatin1() + " SEQ 1\r\n"));

    // An unknown sequence: the plain box, nothing printed.
    {
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("Etiqueta não encontrada"));
        comModais({escolha(true, false)}, [&] { j.B_SegundaViaClick(); });
        j.edtSeqReimpressao->setText(QStringLiteral("99"));
        QTest::keyClick(j.edtSeqReimpressao, Qt::Key_Return);
        EXPECT_FALSE(j.pnlReimpressao->isVisible());
    }
    comModais({escolha(true, false)}, [&] { j.B_SegundaViaClick(); });
    QTest::keyClick(j.edtSeqReimpressao, Qt::Key_Return);  // no number: the panel goes away
    EXPECT_FALSE(j.pnlReimpressao->isVisible());
    // Four labels so far: two confirmations, the last animal and the copy of sequence 1. A fifth
    // is asked for with a short wait, so one printed for sequence 99 or for the empty box would
    // show up.
    EXPECT_EQ(impressora.connections(5, 300).size(), 4);

    // A reprint that fails keeps every record.
    parametros(QStringLiteral("id_layout_etq_identifica_abate = NULL"));
    // Both the row and the window's own copy are cleared, since the open window works from the
    // copy.
    j.Parametros.idLayoutEtqIdentificaAbate = QVariant();
    // The flag marks the call as a reprint of the last label. The failure has to clear it too, as
    // checked below, or the next confirmation would be taken for a reprint. The message says
    // sequence 3 because two animals are recorded and the screen already waits for the third.
    j.ultimaEtiqueta = true;
    EXPECT_TRUE(avisoDe([&] { EXPECT_THROW(j.ImprimeEtiquetaIdentificacao(), Abort); }).contains(QStringLiteral("Layout Etiqueta Identificação!")));
    EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Atenção! Falha na Impressão da Etiqueta! Sequência: 3"));
    EXPECT_EQ(j.lblMensagemTecnica->text(), QStringLiteral("Mensagem Técnica: "));
    EXPECT_FALSE(j.ultimaEtiqueta);
    EXPECT_EQ(registros(977102), QStringLiteral("2"));
}

TEST_F(Confirma, WithBadgesReadHereTheReprintsAreTheHideLabelsOnly) {
    semPlataforma();
    TF_PontoControleRastreabilidade1& j = animal(1, QStringLiteral("SB-CHN"));
    completa(j);
    j.btnConfirmaClick();
    ASSERT_EQ(impressora.connections(1).size(), 1);
    QFile::remove(pasta.filePath(QStringLiteral("couro.prn")));
    // Switched only after the confirmation, because with method 'C' the confirmation itself would
    // ask for a badge. From here on the identification box may be ticked but has no effect, and
    // the single label in the printer is that of the confirmation.
    j.Parametros.metodoIdentificaAnimalAbate = QStringLiteral("C");
    comModais({escolha(true, false)}, [&] { j.B_UltimaEtiqueta->click(); });
    EXPECT_TRUE(couro().isEmpty());
    comModais({escolha(true, true)}, [&] { j.B_UltimaEtiqueta->click(); });
    EXPECT_EQ(couro(), ("COURO 0001\r\n" + hoje().toLatin1() + " SEQ 1\r\n"));
    comModais({escolha(true, true)}, [&] { j.B_SegundaVia->click(); });
    EXPECT_FALSE(j.pnlReimpressao->isVisible());  // no sequence to type
    EXPECT_EQ(impressora.connections(2, 300).size(), 1);
}

TEST_F(Confirma, TheHideReprintNeedsTheParametersTheChoiceTheLotAndTheAnimalsOrder) {
    semPlataforma();
    TF_PontoControleRastreabilidade1& j = animal(0);  // lot 977101: its order asks for no hide label
    j.btnConfirmaClick();
    ASSERT_EQ(registros(), QStringLiteral("1"));
    // Puts the window in the state that the choice dialog and the sequence panel leave behind. The
    // flags are set on every call, because the printing clears them when it ends.
    const auto segundaVia = [&j](bool pedido) {
        j.segundaVia = true;
        j.vReimprimirEtiquetaCouro = pedido;
        j.edtSeqReimpressao->setText(QStringLiteral("1"));
        j.ImprimeEtiquetaCouro();
    };
    // The flag is forced on, so that each of the next three calls fails on one condition alone:
    // the parameter, then the request, then the selected lot. In the last call all three hold, and
    // the animal's own order 977001, which asks for no hide label, still stops it with a notice.
    j.RegistroAbate.ImprimirEtiquetaCouro = 1;
    j.Parametros.imprimir_etiqueta_couro_p1 = 0;
    segundaVia(true);  // not at this point
    j.Parametros.imprimir_etiqueta_couro_p1 = 1;
    segundaVia(false);  // not asked
    j.RegistroAbate.ImprimirEtiquetaCouro = 0;
    segundaVia(true);  // the selected lot has none
    EXPECT_TRUE(couro().isEmpty());
    j.RegistroAbate.ImprimirEtiquetaCouro = 1;
    EXPECT_EQ(avisoDe([&] { segundaVia(true); }),
              QStringLiteral("Atenção! Animal sequência 1 não pertence a um Lote com Impressão de Etiqueta do Couro Ativa!"));
    EXPECT_TRUE(couro().isEmpty());
    EXPECT_FALSE(j.segundaVia);
    EXPECT_FALSE(j.vReimprimirEtiquetaCouro);
}

TEST_F(Confirma, TheLastLabelOfADateWithoutAnimalsPrintsNothingAndTheHideLabelSaysSo) {
    TF_PontoControleRastreabilidade1& j = abre();
    // No lot has been chosen in this window, so the flag is set by hand; otherwise the hide label
    // would be skipped silently and its notice would not appear.
    j.RegistroAbate.ImprimirEtiquetaCouro = 1;
    QString texto;
    // Two windows come up, in this order: the choice and one notice. A second notice from the
    // identification label would get no answer, so this also fixes that the identification label
    // stays silent.
    comModais({escolha(true, true), aviso(texto)}, [&] { j.B_UltimaEtiqueta->click(); });
    EXPECT_EQ(texto, QStringLiteral("Atenção! Nenhum Animal localizado para esta Data de Abate %1!").arg(hoje()));
    EXPECT_TRUE(impressora.connections(1, 300).isEmpty());  // the record id 0 gives no label
    EXPECT_TRUE(couro().isEmpty());
}

TEST_F(Confirma, ALayoutNotConfiguredInactiveOrWithoutSqlStopsAtItsNotice) {
    TF_PontoControleRastreabilidade1& j = abre();
    // Any number will do; it is there to be found again in the message, which names the current
    // sequence when no reprint is under way.
    j.RegistroAbate.sequenciaAbate = 5;
    // An empty QVariant stands for a null column. Layout 979 lies in the range kLimpa deletes but
    // kCria does not create it, so it has neither an active flag nor an SQL, and it is the missing
    // SQL that gets reported.
    const struct {
        const char* nome;
        QVariant id;
        QVariant ativo;
        const char* aviso;
    } casos[] = {
        {"not configured", QVariant(), 1, "Campo \"Layout Etiqueta Identificação!"},
        {"inactive", 977, 0, "O Layout (977) parametrizado nos Parâmetros de Compra Gado, encontrasse \"Inativo\""},
        {"no such layout", 979, QVariant(), "É necessário informar o SQL para o Layout 979, informado em:"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        j.Parametros.idLayoutEtqIdentificaAbate = c.id;
        j.Parametros.layout_etiqueta_ativo = c.ativo;
        // The notice comes first and Abort is thrown once it is closed, so the exception has to be
        // caught inside the action for the step to be counted.
        EXPECT_TRUE(avisoDe([&] { EXPECT_THROW(j.ImprimeEtiquetaIdentificacao(), Abort); }).contains(QString::fromUtf8(c.aviso)));
        EXPECT_EQ(j.lblMensagem->text(), QStringLiteral("Atenção! Falha na Impressão da Etiqueta! Sequência: 5"));
        EXPECT_EQ(cor(j.lblMensagemTecnica), QColor(Qt::red));
    }
    // An SQL of blanks only counts as missing, the same as a null one.
    admin(QStringLiteral("UPDATE zorve_ven.layout_exp SET sql = '  ' WHERE id_layout_exp = 978"));
    j.Parametros.layout_etiqueta_couro = 978;
    j.Parametros.layout_etiqueta_couro_ativo = 1;
    j.RegistroAbate.ImprimirEtiquetaCouro = 1;
    EXPECT_TRUE(avisoDe([&] { EXPECT_THROW(j.ImprimeEtiquetaCouro(), Abort); })
                    .endsWith(QStringLiteral("Campo \"Layout\" em \"Imprimir Etiqueta Rastreabilidade Couro!")));
    EXPECT_TRUE(impressora.connections(1, 300).isEmpty());
}

// The line layout over a query of three rows: two records of two fields give two lines per
// row; a constant is cut to its width and keeps its apostrophe; a date stays on its line.
TEST_F(Confirma, ALineLayoutPrintsOneLinePerRecordAndRow) {
    // The SQL is itself a literal inside the UPDATE, so its quotes are doubled. It takes no
    // parameter, so the layout can be printed without any animal recorded. The rows changed here
    // are deleted and created anew by the next SetUp.
    admin(QStringLiteral(
        "UPDATE zorve_ven.layout_exp SET sql = 'SELECT g AS \"N\", CAST(''2026-01-0'' || g AS timestamp(0)) AS \"D\", "
        "CAST(1234.5 * g AS numeric(10,2)) AS \"V\", ''lote '' || g AS \"T\" FROM generate_series(1, 3) g' WHERE id_layout_exp = 978;"
        "DELETE FROM zorve_ven.layout_exp_campo WHERE id_layout_exp_registro IN (9770, 9771);"
        "INSERT INTO zorve_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo, formato, tamanho, nome) "
        "VALUES (97720, 9770, 1, 'C', 'COURO''S', NULL, 8, 'a'), (97721, 9770, 2, 'V', 'V', '9G990D00', 9, 'b'),"
        "       (97722, 9771, 1, 'C', 'ABCDE', NULL, 3, 'c'), (97723, 9771, 2, 'V', 'D', 'DD/MM/YYYY', 11, 'd'),"
        "       (97724, 9771, 3, 'V', 'T', NULL, 6, 'e')"));
    TF_PontoControleRastreabilidade1& j = abre();
    j.Parametros.layout_etiqueta_couro = 978;
    j.Parametros.layout_etiqueta_couro_ativo = 1;
    j.RegistroAbate.ImprimirEtiquetaCouro = 1;
    j.ImprimeEtiquetaCouro();
    // For g = 1: COURO'S has 7 letters and is filled to 8, and 1234.5 under 9G990D00 prints as
    // 1.234,50 without leading blanks. On the second line ABCDE is cut to 3, and the date of 10
    // characters is filled to 11, which gives the blank before lote 1.
    EXPECT_EQ(couro(), QByteArray("COURO'S 1.234,50\r\nABC01/01/2026 lote 1\r\n"
                                  "COURO'S 2.469,00\r\nABC02/01/2026 lote 2\r\n"
                                  "COURO'S 3.703,50\r\nABC03/01/2026 lote 3\r\n"));
    // Printing also notes the use of the layout; kCria leaves data_utilizacao out, so a value
    // there can only come from the print.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_ven.layout_exp WHERE id_layout_exp = 978 AND data_utilizacao IS NOT NULL")),
              QStringLiteral("1"));

    // Without a usable field: one empty line per row.
    admin(QStringLiteral("DELETE FROM zorve_ven.layout_exp_campo WHERE id_layout_exp_registro IN (9770, 9771)"));
    // The same window reads the layout again for each print. Both records still exist but have no
    // fields, and the three rows of the query give three line ends, not six.
    j.ImprimeEtiquetaCouro();
    EXPECT_EQ(couro(), QByteArray("\r\n\r\n\r\n"));
}

TEST_F(Confirma, TheLabelChoiceDialogStartsWithTheIdentificationLabel) {
    TF_PontoControleRastreabilidade1SelecionarEtiqueta dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Selecionar a Etiqueta para Reimpressão"));
    EXPECT_EQ(dialogo.chkEtiquetaIdentificacao->text(), QStringLiteral("Etiqueta Identificação"));
    EXPECT_EQ(dialogo.chkEtiquetaCouro->text(), QStringLiteral("Etiqueta Couro"));
    // The start value -1 is not a result of the dialog, so the 0 expected below has to come from
    // exec(), where it means rejected. Closing without OK also leaves both boxes as they were.
    int resultado = -1;
    comModais({[](QWidget* d) { static_cast<QDialog*>(d)->reject(); }}, [&] { resultado = dialogo.exec(); });
    EXPECT_EQ(resultado, 0);
    EXPECT_TRUE(dialogo.chkEtiquetaIdentificacao->isChecked());
    EXPECT_FALSE(dialogo.chkEtiquetaCouro->isChecked());
}

}  // namespace
