// The settlement statement and its e-mail, read back from the queued PDF, and the advance
// receipt in two copies.
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "platform/db/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/DBControls.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "purchase/U_RAdiantamentoRecibo.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// This question is shown as a warning and not as a confirmation, so it is scripted with
// Kind::Warning wherever it is expected.
const QString kPergunta = QStringLiteral("Deseja enviar o acerto para o email do Pecuarista?");

// These helpers and the scripts below bear the same names as those of other tests; the unnamed
// namespace keeps them apart when all are linked together.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString valor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// Order 950901 bought by arroba, dead weight, of producer 103 (e-mail and a personal one):
// lot 950901 (one line of 10 head, 3,000 kg at 300.00 the arroba: 60,000.00) is settled by
// settlement 950901 (Funrural 230.00, expenses 100.00, advance 800.00, Fundesa 0) whose
// entry invoice carries a TFSA discount of 12.50; lot 950902 (5 head, 1,500 kg at 280.00:
// 28,000.00) has no settlement; a live-weight line of lot 950902 never counts. Both lots
// started with their heads penned from the order's receipt 950901.
const char* const kLimpa = R"SQL(
DELETE FROM zorve.notificacao_anexo; DELETE FROM zorve.notificacao;
DROP TRIGGER IF EXISTS falha_anexo ON zorve.notificacao_anexo;
DELETE FROM zorve.processo_notificacao WHERE id_processo_notificacao = 8;
DELETE FROM zorve.auto_texto WHERE id_auto_texto = 8;
DELETE FROM zorve_ven.entidade_email WHERE id_entidade = 103;
DELETE FROM zorve_ven.conta_corrente_entidade WHERE id_acerto = 950901;
DELETE FROM zorve_ven.especie_conta_corrente WHERE id_especie_conta_corrente IN (950901, 950902);
DELETE FROM zorve_pec.gta WHERE id_gta = 950901;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate_curral IN (950901, 950902);
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 950901;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 950901;
DELETE FROM zorve_mat.tributacao_entrada WHERE id_nota_entrada = 950901;
DELETE FROM zorve_mat.item_nota_entrada WHERE id_nota_entrada = 950901;
DELETE FROM zorve_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 950901;
DELETE FROM zorve_pec.bonus_pecuarista_lote WHERE id_lote_abate IN (950901, 950902);
DELETE FROM zorve_pec.bonus_pecuarista WHERE id_pecuarista = 103;
DELETE FROM zorve_fin.conta_corrente_entidade WHERE id_conta_corrente_entidade = 950901;
UPDATE zorve_pec.acerto SET sequencial_nota_entrada = NULL WHERE id_acerto = 950901;
DELETE FROM zorve_mat.nota_entrada WHERE id_nota_entrada = 950901;
DELETE FROM zorve_pec.acerto_lote WHERE id_acerto = 950901;
DELETE FROM zorve_pec.acerto WHERE id_acerto = 950901;
DELETE FROM zorve_pec.pesagem_feto WHERE id_lote_abate IN (950901, 950902);
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (950901, 950902);
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (950901, 950902);
DELETE FROM zorve_pec.lote_abate WHERE id_lote_abate IN (950901, 950902, 950903);
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950901;
DELETE FROM zorve.clausula_in;
UPDATE zorve_pec.parametros SET layout_acerto = 'A', imprime_inss = 1, aliquota_fundepec = 0, aliquota_fundeinfra = 0,
       digita_funrural_ordem_compra = 0, descricao_funrural = NULL, descricao_campo_fundepec = NULL,
       descricao_campo_fundeinfra = NULL, impr_frete_comiss_despesa_gta = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET unidade_compra = 'A', programa_bonus = 0, acerto_por_idade_animal = 0,
       conta_bancaria_favorecido = 0 WHERE codigo_empresa = 1;
UPDATE zorve_fis.empresa SET e_mail_comprador = 'compras@frigorifico.example' WHERE codigo_empresa = 1;
UPDATE zorve_ven.entidade SET e_mail = 'pecuarista103@example.com' WHERE id_entidade = 103;
UPDATE zorve.config_zorve SET codigo_pais_empresa = '55';
UPDATE zorve_fin.indice SET descricao = 'REAL' WHERE codigo_indice = 1 AND descricao = 'DOLAR';
)SQL";

// The lot values follow from 15 kg to the arroba: 3,000 / 15 x 300.00 = 60,000.00 and 1,500 / 15 x
// 280.00 = 28,000.00. Some rows are there to be left out: the reversed fetus weighing of 99.00 and
// the e-mail of type CO. The settlement's net value is stored as 0, so a printed net has to be
// calculated. The fixed start of slaughter gives the e-mail's subject a date that tests can
// compare.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       compra_transferencia, funrural_livre)
VALUES (950901, 1, 1, 'AC', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 15, 1, 'P', 'C', 1, 0, 0);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio)
VALUES (950901, 950901, current_date, 1, 71, '2026-12-10 07:30'), (950902, 950901, current_date, 2, 72, '2026-12-10 09:00');
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, quantidade, peso, peso_liquido,
       valor_unitario)
VALUES (950901, 'M', 90002, 10, 3000, 3000, 300), (950902, 'M', 90002, 5, 1500, 1500, 280),
       (950902, 'V', 90002, 5, 2700, 2700, 150);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
       id_entidade_proprietario, quantidade)
VALUES (950901, 950901, 1003, 103, 15);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (950901, 950901, 1, 15);
INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
       quantidade)
VALUES (950901, 'T-1', 950901, 950901, 10), (950902, 'T-2', 950902, 950901, 5);
INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, valor_bruto,
       aliquota_funrural, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido, encerrado, situacao_acerto,
       cancelado)
VALUES (950901, 950901, current_date, 'TESTE', 1003, 60000.00, 1.5, 230.00, 100.00, 800.00, 0, 1, 'E', 0);
INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (950901, 950901);
INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, id_ordem_compra_gado, id_acerto,
       desconto_tfsa)
VALUES (950901, 1, 950901, 950901, 950901, 12.50);
INSERT INTO zorve_pec.pesagem_feto (id_lote_abate, sequencia_abate, peso_bruto, tara, peso, estornado)
VALUES (950901, 4, 12.40, 0.40, 12.00, 0), (950901, 5, 99.00, 0, 99.00, 1);
INSERT INTO zorve_ven.entidade_email (id_entidade, e_mail, tipo)
VALUES (103, 'pessoal103@example.com', 'PE'), (103, 'comercial103@example.com', 'CO');
INSERT INTO zorve.auto_texto (id_auto_texto, nome, assunto, mensagem)
VALUES (8, 'ACERTO', 'Acerto do abate <DATA_ABATE> - <NOME_FANTASIA_EMPRESA>',
        'Prezado <NOME_PECUARISTA>, segue o acerto do abate de <DATA_ABATE> em <CIDADE_EMPRESA>/<UF_EMPRESA>.');
INSERT INTO zorve.processo_notificacao (id_processo_notificacao, nome, remetente_default, id_auto_texto)
VALUES (8, 'ACERTO DE COMPRA', NULL, 8);
)SQL";

// Opens the statement window and reads its report back as text in two ways: imprimeEmPdf sends it
// to a printer that writes a PDF, envia takes the PDF out of the queued e-mail. Both go through
// the window's own buttons, so layout choice and calculation are tested along with the output.
class RelatorioAcertoTest : public JanelaDeDetalhe {
public:
    RelatorioAcertoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // The statement window of order 950901 over `lotes` (IN-list key 1).
    std::unique_ptr<TF_OrdemCompraDetalheRelAdiantamento> janela(std::initializer_list<int> lotes, bool unico = false,
                                                                 int ordem = 950901, const char* aliquota = "2.3") {
        // The list of lots is kept in a table under key 1, so it is emptied first; otherwise the
        // lots of an earlier window would be added to these.
        LimpaClausulaIn(1);
        for (int l : lotes) InsereClausulaIn(1, l);
        auto j = std::make_unique<TF_OrdemCompraDetalheRelAdiantamento>();
        // The order, the filter and the rate are handed over through these fields before show(),
        // so they are in place when the window opens.
        j->vORDEM_COMPRA = ordem;
        j->vFILTRA_LOTE_ABATE = 1;
        j->vIMPRIME_RECIBO_UNICO = unico ? 1 : 0;
        // The default of 2.3 differs from the settlement's 1.5, so the printed Funrural tells
        // which rate was used: 2.3 % of 28,000.00 gives 644.00 for the lot without settlement, 1.5
        // % of 60,000.00 gives 900.00 for the settled one in layout B.
        j->vALIQUOTA_FUNRURAL = Decimal::parse(QLatin1String(aliquota));
        j->show();
        QApplication::processEvents();
        return j;
    }

    // Prints with the print button into a PDF file and returns the file's text.
    QString imprimeEmPdf(TF_OrdemCompraDetalheRelAdiantamento& j) {
        // The folder and the PDF in it are deleted when this object goes, which is after the text
        // for the return value has been read.
        QTemporaryDir pasta;
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("impressora.pdf"));
        // Stands in for the printer dialog: it turns the printer into a PDF writer and returns
        // true, as if the user had accepted. The second argument, whether a dialog was asked for,
        // does not matter here.
        report::setPrinterSetup([&](QPrinter& impressora, bool) {
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(pdf);
            return true;
        });
        j.B_Imprime->click();
        QApplication::processEvents();
        // The hook refers to the local path, so it has to be removed before the function ends; a
        // later print would otherwise use a variable that no longer exists.
        report::setPrinterSetup({});
        return pdfText(pdf);
    }

    // Sends, answering Yes, and returns the queued statement's text ("" when none).
    QString envia(TF_OrdemCompraDetalheRelAdiantamento& j, ScriptedDialogs& caixas) {
        // The answer is scripted here, directly before the click. A test that expects further
        // boxes after this question cannot use the helper and scripts them itself.
        caixas.expect(Kind::Warning, kPergunta, Button::Yes);
        j.B_Envia->click();
        QApplication::processEvents();
        // The highest id is the latest statement when a test sends more than once. The pattern
        // starts at the beginning of the name, so the romaneio files, which have ACERTO_OC further
        // inside, are not picked.
        const QString id = valor(QStringLiteral("SELECT max(id_notificacao_anexo) FROM zorve.notificacao_anexo "
                                                "WHERE nome_arquivo LIKE 'ACERTO_OC%'"));
        // max() over no rows is null and arrives as an empty string: nothing was queued, and the
        // caller receives an empty text.
        if (id.isEmpty()) return {};
        QTemporaryDir pasta;
        const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("acerto.pdf"));
        // The helper returns text, so the binary attachment travels as base64. PostgreSQL breaks
        // that text into lines, and translate() with an empty replacement removes the line feeds.
        const QString base64 = valor(QStringLiteral("SELECT translate(encode(anexo, 'base64'), E'\\n', '') "
                                                    "FROM zorve.notificacao_anexo WHERE id_notificacao_anexo = %1").arg(id));
        QFile saida(pdf);
        if (!saida.open(QIODevice::WriteOnly)) return {};
        saida.write(QByteArray::fromBase64(base64.toLatin1()));
        // Closing writes out what is still buffered, so the PDF is complete before it is read.
        saida.close();
        return pdfText(pdf);
    }
};

// Each case changes the same order by a few statements, sends the statement and looks for amounts
// worked out beforehand. Amounts that must not appear matter as much: they belong to rows which
// look alike but have to be left out, such as a taxation of another type or a freight on another
// document number.
TEST_F(RelatorioAcertoTest, LayoutsAEBComValoresCalculadosAMao) {
    struct Caso {
        const char* nome;
        const char* sql;                       // before sending
        // The lots put in the window's filter; layouts A and B report from these, while layout C
        // takes the whole order.
        std::initializer_list<int> lotes;
        // True keeps the advance of 1,500.00 typed by the test; false unticks the box, and the
        // settlement's 800.00 is deducted instead.
        bool informaAdto;
        // Amounts are searched in the printed form, with a point for thousands and a comma for
        // decimals, so the formatting is checked along with the calculation.
        QStringList esperados;
        QStringList ausentes;
        bool contas = false;                   // "Imprimir Contas Bancárias do Pecuarista no Cabeçalho"
    };
    // Most nets start from 58,157.50 of the first case. Taxes and funds lower it: 30.00 + 10.00
    // give 58,117.50. Bonuses, commission, freight and GTA raise it: 58,157.50 + 100.00 + 80.00 +
    // 25.00 = 58,362.50. The 242,50 is Funrural 230.00 plus TFSA 12.50. The 115,000.00 of layout C
    // adds the live-weight line, 2,700 / 15 x 150.00 = 27,000.00, to 88,000.00.
    const Caso casos[] = {
        // 60,000.00 - 100.00 - 1,500.00 - 230.00 - 12.50 = 58,157.50; Funrural printed with TFSA.
        {"A, adiantamento digitado", "", {950901}, true,
         {"60.000,00", "242,50", "1.500,00", "58.157,50", "Despesas", "12,00"},
         {"99,00", "Idade", "Bônus", "Comissão", "Contas Bancárias"}},
        // The settlement's advance 800.00 in place of the typed one.
        {"A, adiantamento do acerto", "", {950901}, false, {"58.857,50", "800,00"}, {}},
        // Lot 950902 has no settlement: Funrural at the order's rate, 2.3 % of 28,000.00 = 644.00,
        // printed with the order's TFSA; no expenses: 28,000.00 - 1,500.00 - 644.00 - 12.50.
        {"A, lote sem acerto", "", {950902}, true, {"28.000,00", "656,50", "25.843,50"}, {"60.000,00"}},
        // Fundesa of 2.00 a head on the settlement: 10 x 2.00 = 20.00 in Fundepec's place.
        {"A, Fundesa", "UPDATE zorve_pec.acerto SET valor_fundesa_cabeca = 2 WHERE id_acerto = 950901;"
                       "UPDATE zorve_pec.parametros SET aliquota_fundepec = 1 WHERE codigo_empresa = 1",
         {950901}, true, {"Fundesa", "20,00", "58.137,50"}, {"Fundepec"}},
        // Both lots: 88,000.00 - 100.00 - 1,500.00 - 230.00 (only lot 950901 is settled) - 12.50.
        // A dead-weight lot whose slaughter started with no heads in its pens is left out of
        // layout A (not of layout B); one not started yet is reported.
        {"A, dois lotes", "", {950901, 950902}, true, {"88.000,00", "86.157,50"}, {}},
        {"A, lote iniciado sem cabeças", "DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate_curral = 950902",
         {950901, 950902}, true, {"60.000,00", "58.157,50"}, {"28.000,00", "88.000,00"}},
        {"A, lote sem cabeças ainda não iniciado",
         "DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate_curral = 950902;"
         "UPDATE zorve_pec.lote_abate SET data_inicio = NULL WHERE id_lote_abate = 950902",
         {950901, 950902}, true, {"88.000,00", "86.157,50"}, {}},
        {"B, lote iniciado sem cabeças", "DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate_curral = 950902;"
                                         "UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1",
         {950901, 950902}, true, {"60.000,00", "28.000,00"}, {}},
        // Outside Brazil the currency is named; "DOLAR" prints the total with "USD ".
        {"A, em dólar", "UPDATE zorve.config_zorve SET codigo_pais_empresa = '595';"
                        "UPDATE zorve_fin.indice SET descricao = 'DOLAR' WHERE codigo_indice = 1",
         {950901}, true, {"USD 58.157,50", "DOLAR"}, {}},
        // A closed settlement ('C') counts; a cancelled one does not: Funrural at the order's
        // 2.3 % (1,380.00), no expenses, no TFSA.
        {"A, acerto fechado", "UPDATE zorve_pec.acerto SET situacao_acerto = 'C' WHERE id_acerto = 950901", {950901}, true,
         {"242,50", "58.157,50"}, {}},
        {"A, acerto cancelado", "UPDATE zorve_pec.acerto SET cancelado = 1 WHERE id_acerto = 950901", {950901}, true,
         {"1.380,00", "57.120,00"}, {"242,50"}},
        // IRRF 30.00 and CSLL 10.00 of the settlement's invoice (taxation type 1 only).
        {"A, IRRF e CSLL", "INSERT INTO zorve_mat.tributacao_entrada (id_nota_entrada, tipo_imposto, tipo_tributacao, "
                           "imposto_creditado) VALUES (950901, 5, 1, 30), (950901, 11, 1, 10), (950901, 5, 2, 777)",
         {950901}, true, {"IRRF", "30,00", "CSLL", "10,00", "58.117,50"}, {"777,00"}},
        // Bonuses on 60,000.00 less the lot's settled Funrural 230.00: fidelity 1 % 597.70, UE
        // 0.4 % 239.08 (the lot is UE-enabled), quality 0.5 % 298.85.
        {"A, bônus", "UPDATE zorve_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1;"
                     "UPDATE zorve_pec.ordem_compra_gado SET participa_programa_bonus = 1 WHERE id_ordem_compra_gado = 950901;"
                     "UPDATE zorve_pec.lote_abate SET habilitado_ue = 1 WHERE id_lote_abate = 950901;"
                     "INSERT INTO zorve_pec.pecuarista (id_pecuarista) VALUES (103) ON CONFLICT DO NOTHING;"
                     "INSERT INTO zorve_pec.bonus_pecuarista (id_pecuarista, bonus_fidelidade) VALUES (103, 1);"
                     "INSERT INTO zorve_pec.bonus_pecuarista_lote (id_lote_abate, bonus_ue, bonus_peso, bonus_acabamento, "
                     "bonus_idade) VALUES (950901, 0.4, 0.2, 0.2, 0.1)",
         {950901}, true, {"Bônus Fidelidade", "597,70", "239,08", "298,85", "61.135,63", "59.293,13"}, {}},
        // Commission 150.00 - 50.00 (a debit; a row already invoiced never counts), freight
        // 80.00 on the entry invoice's number, GTA 25.00 of the order's receipt.
        {"A, comissão, frete e GTA",
         "UPDATE zorve_pec.parametros SET impr_frete_comiss_despesa_gta = 1 WHERE codigo_empresa = 1;"
         "INSERT INTO zorve_ven.especie_conta_corrente VALUES (950901, 'COMISSAO', 'C'), (950902, 'ESTORNO', 'D');"
         "INSERT INTO zorve_ven.conta_corrente_entidade (id_entidade, tipo_entidade, tipo, id_especie_conta_corrente, "
         "id_acerto, documento, sequencial_nota_saida, valor) VALUES (201, 10, 'CG', 950901, 950901, NULL, NULL, 150),"
         "(201, 10, 'CG', 950902, 950901, NULL, NULL, 50), (201, 10, 'CG', 950901, 950901, NULL, 1, 999),"
         "(201, 7, 'FG', 950901, 950901, '950901', NULL, 80), (201, 7, 'FG', 950901, 950901, '777', NULL, 400);"
         "INSERT INTO zorve_pec.gta (id_gta, id_recebimento_gado, valor_gta) VALUES (950901, 950901, 25)",
         {950901}, true, {"Comissão", "100,00", "80,00", "25,00", "58.362,50"}, {"999,00", "400,00"}},
        // Once settled, the funds come from the settlement's invoice items at its rates: 10
        // head x 50.00 x 0.5 % = 2.50 and 10 x 40.00 x 0.2 % = 0.80 (not the company's 1 %).
        {"A, fundos da nota", "UPDATE zorve_pec.parametros SET aliquota_fundepec = 1, aliquota_fundeinfra = 1 WHERE codigo_empresa = 1;"
                              "UPDATE zorve_pec.acerto SET sequencial_nota_entrada = 950901, aliquota_fundepec = 0.5,"
                              " aliquota_fundeinfra = 0.2 WHERE id_acerto = 950901;"
                              "INSERT INTO zorve_mat.item_nota_entrada (id_nota_entrada, quantidade, valor_pauta_fundepec,"
                              " valor_pauta_fundeinfra) VALUES (950901, 10, 50, 40)",
         {950901}, true, {"2,50", "0,80", "58.154,20"}, {}},
        {"B, fundos da nota", "UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1;"
                              "UPDATE zorve_pec.acerto SET sequencial_nota_entrada = 950901, aliquota_fundepec = 0.5,"
                              " aliquota_fundeinfra = 0.2 WHERE id_acerto = 950901;"
                              "INSERT INTO zorve_mat.item_nota_entrada (id_nota_entrada, quantidade, valor_pauta_fundepec,"
                              " valor_pauta_fundeinfra) VALUES (950901, 10, 50, 40)",
         {950901}, true, {"2,50", "0,80", "57.596,70"}, {}},
        // The producer's accounts: asked for in the header, or (payee accounts in use) all of
        // them when the settlement chose none.
        {"A, contas pedidas", "INSERT INTO zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                              "codigo_banco, agencia, digito_agencia, conta, digito_conta, nome, tipo_conta) "
                              "VALUES (950901, 103, 237, '1234', '5', '98765', '0', 'JOSE DA SILVA', 2)",
         {950901}, true, {"Contas Bancárias:", "BANCO BRADESCO S.A.", "1234-5", "98765-0", "Poupança"}, {}, true},
        {"A, contas do favorecido", "UPDATE zorve_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1 "
                                    "WHERE codigo_empresa = 1;"
                                    "INSERT INTO zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, "
                                    "codigo_banco, agencia, conta, nome, tipo_conta) "
                                    "VALUES (950901, 103, 1, '4321', '555', 'JOSE DA SILVA', 1)",
         {950901}, true, {"Contas Bancárias:", "4321", "Corrente"}, {}},
        // Grouped by age: the age column and, per lot, the age and quality summaries.
        {"B, por idade", "UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.parametro_ordem_compra_gado SET acerto_por_idade_animal = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.lote_abate_preco SET id_idade = 2 WHERE id_lote_abate = 950901",
         {950901}, true, {"Idade", "25 A 36 MESES", "Qualidade"}, {"Notas Produtor"}},
        // Layout B per lot: 200 arrobas; net = 60,000.00 - 900.00 (the settlement's 1.5 %) - 1,500.00.
        {"B, lote acertado", "UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1", {950901}, true,
         {"200,00", "60.000,00", "900,00", "57.600,00"}, {"28.000,00"}},
        // Layout C reports every lot, whatever the filter.
        {"C, todos os lotes", "UPDATE zorve_pec.parametros SET layout_acerto = 'C' WHERE codigo_empresa = 1", {950901}, true,
         {"60.000,00", "28.000,00"}, {"Idade"}},
        // Layout C sets the producer invoices (120,000.00) against the gross value of both weight
        // types (115,000.00).
        {"C, notas do produtor", "UPDATE zorve_pec.parametros SET layout_acerto = 'C' WHERE codigo_empresa = 1;"
                                 "INSERT INTO zorve_pec.nota_fiscal_produtor (id_ordem_compra_gado, numero_nota, valor_total) "
                                 "VALUES (950901, 4456, 40000), (950901, 4455, 80000)",
         {950901}, true, {"Notas Produtor:", "4455, 4456", "120.000,00", "5.000,00 (Devolução)"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order of the steps counts: the cleaning restores the parameters changed by the
        // previous case, the set-up relies on the fixed ids being free, and the case's own
        // statements need the rows of the set-up.
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        if (*c.sql) admin(QString::fromUtf8(c.sql));
        // The tables were changed outside the application, so the data module drops what it holds
        // of the session before the window opens; otherwise a case could work with values from the
        // one before.
        DataModule_Library->EsqueceSessao();
        ScriptedDialogs caixas;
        auto j = janela(c.lotes);
        // Typed in every case, also where the settlement's advance is wanted: there the 1,500.00
        // must be ignored and not merely absent.
        j->edtValorAdiantamento->setValue(Decimal::parse("1500.00"));
        // click() and not setChecked(), since only a click emits clicked(). The box is ticked when
        // the window opens, so one click turns it off.
        if (!c.informaAdto) j->ckbInformaValorAdiantamento->click();
        j->ckbImprimirContasBancarias->setChecked(c.contas);
        const QString texto = envia(*j, caixas);
        // An empty text would pass every check for absent amounts, so the test stops here if
        // nothing was queued.
        ASSERT_FALSE(texto.isEmpty());
        for (const QString& e : c.esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
        for (const QString& a : c.ausentes) EXPECT_FALSE(texto.contains(a)) << a.toStdString();
        j->hide();
    }
}

// The demo's order 2 prints its settled lot 103 with the settlements' advance, Fundesa in
// Fundepec's place, IRRF and CSLL, the bonuses and the fetus weighing.
TEST_F(RelatorioAcertoTest, ODemoImprimeOAcertoDaOrdem2) {
    // The set-up leaves the bonus programme off for company 1; without this line the two bonus
    // amounts below would not be printed.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1"));
    ScriptedDialogs caixas;
    // Works on order 2 of the demo data and not on the order set up above: the filter holds lot id
    // 90003, which is printed as lot number 103.
    auto j = janela({90003}, false, 2, "1.5");
    j->ckbInformaValorAdiantamento->click();
    const QString texto = imprimeEmPdf(*j);
    // Bonuses on the lines less their share of the settled Funrural 2,610.45: fidelity 0.5 %
    // 2,529.32, quality 0.6 % 3,035.19; Fundesa 1.50 a head on 92 head.
    for (const char* e : {"Fundesa", "138,00", "Fundeinfra", "5.000,00", "174,03", "58,01", "2.529,32", "3.035,19", "514.039,04",
                          "504.808,55", "14,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
    // A report can be printed and still have raised an error on the way, so the list is checked
    // apart from the text.
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    j->hide();
}

// Company 2 prints layout B: the demo's order 90031 gives a statement per lot of its one
// closed settlement, each at the settlement's 1.5 %, Fundesa 1.00 a head in Fundepec's place
// and the settlement's advance of 3,000.00: lot 131 99,200.00 - 1,488.00 - 16.00 - 3,000.00,
// lot 132 (25,080.00 + 6,840.00) - 478.80 - 8.00 - 3,000.00 with its fetus weighing.
TEST_F(RelatorioAcertoTest, ODemoImprimeOAcertoDaOrdem90031NoLayoutB) {
    ScriptedDialogs caixas;
    // The lot ids are 90031 and 90032, printed with their lot numbers 131 and 132; the order has
    // the same number as the first lot.
    auto j = janela({90031, 90032}, false, 90031, "1.5");
    // Unticking the box makes the settlement's advance count. It is deducted in full from each of
    // the two statements: 99,200.00 - 1,488.00 - 16.00 - 3,000.00 = 94,696.00 and 31,920.00 -
    // 478.80 - 8.00 - 3,000.00 = 28,433.20.
    j->ckbInformaValorAdiantamento->click();
    const QString texto = imprimeEmPdf(*j);
    // The last amount, 131.120,00, is the gross value of both lots together: 99,200.00 + 25,080.00
    // + 6,840.00.
    for (const char* e : {"Valor Líquido", "131 / 1", "132 / 2", "99.200,00", "1.488,00", "16,00", "94.696,00", "25.080,00",
                          "6.840,00", "478,80", "8,00", "28.433,20", "3.000,00", "Fundesa", "11,20", "131.120,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
    // Sent, it is queued for company 2 from that company's buying e-mail.
    EXPECT_TRUE(envia(*j, caixas).contains(QStringLiteral("28.433,20")));
    // The queue was emptied by the cleaning script, so the single row found is the one just sent.
    // Sender and company must both be those of the order, not of company 1 used by the other
    // tests.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', remetente, codigo_empresa) FROM zorve.notificacao")),
              QStringLiteral("compras.to@frigorifico-demo.example|2"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    j->hide();
}

// The print button sends the company's layout (the settlement's advance of 800.00 shown at
// opening) to the printer through the print dialog; a cancelled dialog prints nothing.
TEST_F(RelatorioAcertoTest, ImprimeNaImpressoraPeloDialogo) {
    QTemporaryDir pasta;
    const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("impressora.pdf"));
    // The hook below returns this flag, so the test plays the user: false is a cancelled dialog,
    // true an accepted one.
    bool aceita = false;
    // Notes for each print request whether a dialog was asked for, the cancelled request included.
    std::vector<bool> perguntou;
    report::setPrinterSetup([&](QPrinter& impressora, bool comDialogo) {
        perguntou.push_back(comDialogo);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        return aceita;
    });
    ScriptedDialogs caixas;
    auto j = janela({950901});
    j->B_Imprime->click();
    QApplication::processEvents();
    // The hook had already set the output file when it refused, so a missing file shows that
    // nothing was printed after the refusal.
    EXPECT_FALSE(QFile::exists(pdf));
    aceita = true;
    j->B_Imprime->click();
    QApplication::processEvents();
    // The layout changes while the window stays open: the third click must print layout B, so the
    // choice has to be read at each print and not once at opening.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1"));
    // Both prints use the same file name. The first text is taken before the file is removed, and
    // the removal ensures that what is read later comes from the third click.
    const QString a = pdfText(pdf);
    QFile::remove(pdf);
    j->B_Imprime->click();
    QApplication::processEvents();
    // The hook refers to variables of this test and must not outlive it.
    report::setPrinterSetup({});
    EXPECT_EQ(perguntou, (std::vector<bool>{true, true, true}));
    // Layout A with the settlement's advance: 60,000.00 - 100.00 - 800.00 - 230.00 - 12.50 =
    // 58,857.50.
    EXPECT_TRUE(a.contains(QStringLiteral("58.857,50"))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("Total Líquido")));
    const QString b = pdfText(pdf);
    // Layout B takes Funrural at the settlement's 1.5 % and leaves out expenses and TFSA:
    // 60,000.00 - 900.00 - 800.00 = 58,300.00.
    EXPECT_TRUE(b.contains(QStringLiteral("58.300,00"))) << b.toStdString();
    EXPECT_TRUE(b.contains(QStringLiteral("Valor Líquido")));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(RelatorioAcertoTest, ANotificacaoLevaModeloRemetenteEDestinatarios) {
    ScriptedDialogs caixas;
    auto j = janela({950901});
    ASSERT_FALSE(envia(*j, caixas).isEmpty());
    // The process has no default sender, so the company's buying e-mail is used. The recipients
    // are the producer's main address and the one of type PE, joined by a semicolon; the CO one is
    // left out. The date in the subject is the start of the slaughter, not the lot's own date. The
    // row waits in the queue with enviado at 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', tipo, remetente, destinatario, assunto, enviado, tabela, chave, "
                                   "codigo_empresa, id_processo_notificacao) FROM zorve.notificacao")),
              QStringLiteral("E|compras@frigorifico.example|pecuarista103@example.com;pessoal103@example.com|"
                             "Acerto do abate 10/12/2026 - %1|0|ZORVE_PEC.LOTE_ABATE|0|1|8")
                  .arg(valor(QStringLiteral("SELECT nome_fantasia FROM zorve_fis.empresa WHERE codigo_empresa = 1"))));
    // The template's text is used for the body; its fixed opening word is compared, without the
    // name that follows it.
    EXPECT_TRUE(valor(QStringLiteral("SELECT mensagem FROM zorve.notificacao")).startsWith(QStringLiteral("Prezado ")));
    // The romaneio box was not ticked, so the statement is the sole attachment.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(nome_arquivo, ',') FROM zorve.notificacao_anexo")),
              QStringLiteral("ACERTO_OC950901.PDF"));
    // Within this query session_user is the administrator, so f, PostgreSQL's text for false,
    // means that the row was created under another login.
    EXPECT_EQ(valor(QStringLiteral("SELECT usuario_criacao = session_user FROM zorve.notificacao")), QStringLiteral("f"))
        << "the user is the desk's login, not the administrator";
}

// Two lots: the statement and one romaneio text file per lot in the plant's layout (the
// slaughter romaneio for "LAYOUT_J", the lot's weighing romaneio for any other), and no file
// left in the working folder or behind.
TEST_F(RelatorioAcertoTest, RomaneiosDosLotesAnexadosSemDeixarArquivos) {
    // Each layout is recognised by a phrase that its text file contains. The second value stands
    // for any layout without a romaneio of its own.
    const struct {
        const char* layout;
        const char* titulo;
    } casos[] = {{"LAYOUT_J", "ROMANEIO DE ABATE"}, {"PADRAO", "Total Pecas:"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.layout);
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        admin(QStringLiteral("UPDATE zorve.config_zorve SET layout_romaneio_ordem_compra = '%1'").arg(QLatin1String(c.layout)));
        // The layout sits in the general configuration, which has just been changed directly in
        // the table, so the session data is dropped before the window is opened.
        DataModule_Library->EsqueceSessao();
        ScriptedDialogs caixas;
        auto j = janela({950901, 950902});
        j->chkRomaneioDoAbate->setChecked(true);
        ASSERT_FALSE(envia(*j, caixas).isEmpty());
        // Ordered by id, the names also show the order of attachment: the statement first, then
        // the lots in ascending order, each with its id in the file name.
        EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(nome_arquivo, ',' ORDER BY id_notificacao_anexo) FROM zorve.notificacao_anexo")),
                  QStringLiteral("ACERTO_OC950901.PDF,ROMANEIO_DE_ABATE_ACERTO_OC950901LOTE_950901.txt,"
                                 "ROMANEIO_DE_ABATE_ACERTO_OC950901LOTE_950902.txt"));
        // The attachment is stored as bytes in Latin-1; without the conversion its accented
        // letters could not be compared as text. The second lot is read, which shows that the
        // layout also holds after the first file.
        const QString romaneio = valor(QStringLiteral("SELECT convert_from(anexo, 'LATIN1') FROM zorve.notificacao_anexo "
                                                      "WHERE nome_arquivo LIKE '%LOTE_950902.txt'"));
        EXPECT_TRUE(romaneio.contains(QString::fromUtf8(c.titulo))) << romaneio.toStdString();
        // The files are looked for in the current directory, where nothing with these names may
        // remain after the sending.
        EXPECT_TRUE(QDir::current().entryList({QStringLiteral("ACERTO_OC*"), QStringLiteral("ROMANEIO_DE_ABATE*")}).isEmpty());
        j->hide();
    }
}

// "LAYOUT_H": one romaneio by half-carcass of the reported lots as a PDF, numbering the
// halves of each carcass.
TEST_F(RelatorioAcertoTest, RomaneioDoLayoutHAnexadoEmPdf) {
    // The layout is stored in small letters to show that case does not matter. The weighings give
    // the expected totals: 141.50 + 139.25 = 280.75 for the first carcass, and with 150 + 148 the
    // lot comes to 578.75. Their four halves are numbered 0001 to 0004.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET layout_romaneio_ordem_compra = 'layout_h';"
                         "INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1,"
                         " carcaca2, peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado)"
                         " VALUES (9509011, 950901, 1, 1, 2, 141.5, 139.25, 90002, 24, 54),"
                         " (9509012, 950901, 1, 3, 4, 150, 148, 90002, 24, 54)"));
    DataModule_Library->EsqueceSessao();
    ScriptedDialogs caixas;
    auto j = janela({950901, 950902});
    j->chkRomaneioDoAbate->setChecked(true);
    ASSERT_FALSE(envia(*j, caixas).isEmpty());
    // Two lots are reported but there is one romaneio, whose name has no lot number, unlike the
    // text files of the other layouts.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(nome_arquivo, ',' ORDER BY id_notificacao_anexo) FROM zorve.notificacao_anexo")),
              QStringLiteral("ACERTO_OC950901.PDF,ROMANEIO_DE_ABATE_ACERTO_OC950901.PDF"));
    // envia() returns the text of the statement, so the second PDF is fetched here in the same
    // manner: base64 without line feeds, decoded into a temporary file that is closed before it is
    // read.
    QTemporaryDir pasta;
    const QString pdf = QDir(pasta.path()).filePath(QStringLiteral("romaneio.pdf"));
    QFile saida(pdf);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(QByteArray::fromBase64(valor(QStringLiteral("SELECT translate(encode(anexo, 'base64'), E'\\n', '') FROM "
                                                            "zorve.notificacao_anexo WHERE nome_arquivo LIKE 'ROMANEIO%'"))
                                           .toLatin1()));
    saida.close();
    const QString texto = pdfText(pdf);
    for (const char* e : {"Romaneio de Abate", "0001", "0002", "0003", "0004", "280,75", "578,75"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e << "\n" << texto.toStdString();
    EXPECT_TRUE(QDir::current().entryList({QStringLiteral("ROMANEIO_DE_ABATE*")}).isEmpty());
    j->hide();
}

// Each case spoils one condition of the sending and expects the question, then one message, and an
// empty queue. Notification and attachment are counted apart, so a notification left without its
// PDF would be noticed.
TEST_F(RelatorioAcertoTest, FalhasNaoEnfileiramNada) {
    struct Caso {
        const char* nome;
        const char* sql;
        // An unknown layout is reported as a warning, the other failures as errors, so each case
        // names its kind of box.
        Kind tipo;
        const char* mensagem;
    };
    // The refused attachment is brought about by a trigger that raises an exception on insert. The
    // cleaning script drops the trigger before the next case but not its function, which is why
    // the function is made with CREATE OR REPLACE.
    const Caso casos[] = {
        {"sem remetente", "UPDATE zorve_fis.empresa SET e_mail_comprador = NULL WHERE codigo_empresa = 1", Kind::Error,
         "É necessário configurar o e-mail do Setor de Compras. (Cadastro Empresa -> Parâmetros Internet ->  E-Mail Setor "
         "Compras)"},
        {"sem destinatário", "UPDATE zorve_ven.entidade SET e_mail = NULL WHERE id_entidade = 103;"
                             "DELETE FROM zorve_ven.entidade_email WHERE id_entidade = 103",
         Kind::Error,
         "Não existe e-mail cadastrado no cadastro do pecuarista! Verifique o e-mail configurado\r\nnos Dados Gerais da "
         "Entidade ou então e-mail do tipo \"Pessoal\" na relação de e-mails\r\ncadastrados."},
        {"anexo recusado",
         "CREATE OR REPLACE FUNCTION zorve.falha_anexo() RETURNS trigger LANGUAGE plpgsql AS "
         "$$BEGIN RAISE EXCEPTION 'anexo recusado'; END$$;"
         "CREATE TRIGGER falha_anexo BEFORE INSERT ON zorve.notificacao_anexo FOR EACH ROW EXECUTE FUNCTION zorve.falha_anexo()",
         Kind::Error, "Erro ao gerar Notificação. Erro: anexo recusado"},
        {"layout desconhecido", "UPDATE zorve_pec.parametros SET layout_acerto = 'X' WHERE codigo_empresa = 1", Kind::Warning,
         "O layout de acerto \"X\" dos parâmetros de compra não é \"A\", \"B\" nem \"C\": nada foi impresso."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        admin(QString::fromUtf8(c.sql));
        ScriptedDialogs caixas;
        auto j = janela({950901});
        // The question comes before the checks: even a missing sender or recipient is reported
        // after the Yes. Two boxes are needed for one click, so both are scripted here and envia()
        // is not used.
        caixas.expect(Kind::Warning, kPergunta, Button::Yes);
        caixas.expect(c.tipo, QString::fromUtf8(c.mensagem));
        j->B_Envia->click();
        QApplication::processEvents();
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve.notificacao")), QStringLiteral("0"));
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve.notificacao_anexo")), QStringLiteral("0"));
        j->hide();
    }
    // No at the question: nothing at all.
    admin(QString::fromUtf8(kLimpa));
    // Rebuilt once more, because the last case left the unknown layout in the parameters.
    admin(QString::fromUtf8(kCria));
    ScriptedDialogs caixas;
    auto j = janela({950901});
    // No further box is scripted: after No neither an error nor a notice of success is expected.
    caixas.expect(Kind::Warning, kPergunta, Button::No);
    j->B_Envia->click();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve.notificacao")), QStringLiteral("0"));
}

TEST_F(RelatorioAcertoTest, AssuntoVazioEOCompradorComoRemetentePadrao) {
    // Two fallbacks in one sending: a template without subject gives the fixed subject expected
    // below, and a default sender on the process takes precedence over the company's buying
    // e-mail, which is still filled in.
    admin(QStringLiteral("UPDATE zorve.auto_texto SET assunto = NULL WHERE id_auto_texto = 8;"
                         "UPDATE zorve.processo_notificacao SET remetente_default = 'acertos@frigorifico.example' "
                         "WHERE id_processo_notificacao = 8"));
    ScriptedDialogs caixas;
    auto j = janela({950901});
    ASSERT_FALSE(envia(*j, caixas).isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', remetente, assunto) FROM zorve.notificacao")),
              QStringLiteral("acertos@frigorifico.example|Falha envio/estrutura Integração Safe Trace"));
}

// Three lots, the first two settled together: with "Imprimir recibo único" and no rows
// chosen every lot goes to IN-list key 1 once through its settlement; without it only the
// current lot's settlement lots, also once the settlement is closed ('C'); a cancelled
// settlement no longer holds its lots together.
TEST_F(RelatorioAcertoTest, ImprimirAcertoListaOsLotesDoAcerto) {
    // Lot 950902 joins lot 950901 in settlement 950901, while the new lot 950903 has no
    // settlement. A list of two lots therefore means "those of the settlement", and a list of
    // three means the whole order.
    admin(QStringLiteral("INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote) "
                         "VALUES (950903, 950901, current_date, 3, 73);"
                         "INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (950901, 950902);"
                         // Not started: a started dead-weight lot without heads in its pens is not listed.
                         "UPDATE zorve_pec.lote_abate SET data_inicio = NULL WHERE id_ordem_compra_gado = 950901"));
    struct Caso {
        bool unico;
        const char* sql;
        const char* lotes;
    };
    // The data is not rebuilt between the cases, so their order counts: the first two work on the
    // settlement as set up, the third closes it, and the fourth cancels the one already closed.
    for (const Caso& c : {Caso{true, "", "950901,950902,950903"}, Caso{false, "", "950901,950902"},
                          Caso{false, "UPDATE zorve_pec.acerto SET situacao_acerto = 'C' WHERE id_acerto = 950901", "950901,950902"},
                          Caso{false, "UPDATE zorve_pec.acerto SET cancelado = 1 WHERE id_acerto = 950901", "950901"}}) {
        SCOPED_TRACE(std::string(c.sql) + (c.unico ? " único" : ""));
        if (*c.sql) admin(QString::fromUtf8(c.sql));
        // Opens the order again on lot 950901, after the case's change, so this is the current lot
        // from which the settlement's lots are gathered.
        abreNoLote(950901, 950901, nullptr);
        ASSERT_TRUE(detalhe->SpeedButton5->isEnabled());
        detalhe->cbxReciboUnico->setChecked(c.unico);
        QString lotes;
        // Starts at a value the window does not use, so a click that never reached the statement
        // window fails the comparison with 1.
        double filtro = -1;
        ModalDriver motorista([&](QWidget* janela) {
            auto* relatorio = qobject_cast<TF_OrdemCompraDetalheRelAdiantamento*>(janela);
            // Another modal window is passed over without a failure here; the values checked after
            // the click then keep their starting state and the test fails on them.
            if (!relatorio) return;
            filtro = relatorio->vFILTRA_LOTE_ABATE;
            // The list is read while the window is open and before it is closed, at the moment
            // when the report would use it.
            lotes = valor(QStringLiteral("SELECT string_agg(DISTINCT CAST(numero AS text), ',') FROM zorve.clausula_in WHERE chave = 1"));
            relatorio->close();
        });
        detalhe->SpeedButton5->click();
        EXPECT_TRUE(motorista.ran());
        EXPECT_EQ(filtro, 1);
        EXPECT_EQ(lotes, QString::fromUtf8(c.lotes));
    }
}

// The receipt is fed from tables in memory, without a database, so each printed value can be
// traced to a field filled below.
TEST_F(RelatorioAcertoTest, ReciboDeAdiantamentoEmDuasViasComValorPorExtenso) {
    db::MemTable empresa, adiantamento, ordem;
    // Field names are given as the receipt looks them up, accents and blanks included. Most stay
    // empty, which also shows that the receipt prints when such data is missing.
    for (const char* c : {"RAZAO_SOCIAL", "Filial", "Endereço", "CIDADE", "FAX", "CGC", "INSCRICAO_ESTADUAL"})
        empresa.addField(QString::fromUtf8(c), db::FieldType::String, 100);
    adiantamento.addField(QStringLiteral("Valor"), db::FieldType::Decimal);
    for (const char* c : {"Pecuarista", "RG_INSCRICAO", "UF", "Propriedade Rural", "Cidade", "CPF_CNPJ"})
        ordem.addField(QString::fromUtf8(c), db::FieldType::String, 100);
    ordem.addField(QStringLiteral("Emissão"), db::FieldType::DateTime);
    // The fields are defined before the tables are opened, and each table gets one row, which is
    // filled while it is being appended and posted afterwards.
    for (db::MemTable* t : {&empresa, &adiantamento, &ordem}) {
        t->open();
        t->append();
    }
    empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QStringLiteral("FRIGORIFICO MODELO LTDA"));
    empresa.fieldByName(QStringLiteral("CIDADE")).setAsString(QStringLiteral("CAMPO GRANDE"));
    adiantamento.fieldByName(QStringLiteral("Valor")).setAsDecimal(Decimal::parse("1234.50"));
    ordem.fieldByName(QStringLiteral("Pecuarista")).setAsString(QStringLiteral("JOSE DA SILVA"));
    // The issue date is fixed, so the printed date does not depend on the day of the test.
    ordem.fieldByName(QStringLiteral("Emissão")).setAsDateTime(QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    for (db::MemTable* t : {&empresa, &adiantamento, &ordem}) t->post();

    TF_RAdiantamentoRecibo recibo(empresa, adiantamento, ordem);
    QTemporaryDir pasta;
    // Printing goes straight to a PDF file and the dialog is switched off, so print() can run
    // without a user.
    recibo.QuickRep.device = report::Report::Device::PdfFile;
    recibo.QuickRep.outputFileName = QDir(pasta.path()).filePath(QStringLiteral("recibo.pdf"));
    recibo.QuickRep.showPrintDialog = false;
    ASSERT_TRUE(recibo.QuickRep.print());
    // Folding the blanks joins phrases that the page breaks over several lines; otherwise the
    // amount in words could not be counted as one text.
    const QString texto = pdfText(recibo.QuickRep.outputFileName).simplified();
    // Both copies share one page, so the counts below are those of a single sheet.
    EXPECT_EQ(pdfPageCount(recibo.QuickRep.outputFileName), 1);
    // 1,234.50 in words must stand once in each copy; a count of 1 would mean that the second copy
    // was printed without its amount.
    EXPECT_EQ(texto.count(QStringLiteral("(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS)")), 2) << texto.toStdString();
    // The amount in figures appears four times over the two copies.
    EXPECT_EQ(texto.count(QStringLiteral("1.234,50")), 4);
    // The city is that of the company and not of the order, whose own city field was left empty;
    // the date is the order's issue date without its time.
    EXPECT_EQ(texto.count(QStringLiteral("CAMPO GRANDE, 18/12/2026")), 2);
    EXPECT_TRUE(texto.indexOf(QStringLiteral("1ª Via")) < texto.indexOf(QStringLiteral("2ª Via")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cópia")));
}

}  // namespace
