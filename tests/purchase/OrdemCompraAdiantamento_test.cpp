// The advances of a purchase order: the checks before one is stored, the registry account
// (and the supplier record) written with it, the delete guard, the payable title generated or
// opened from it, the advance dialog's own controls, and the payee accounts linked to the order.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompraAdiantamento.h"
#include "purchase/U_OrdemCompraContaFavorecido.h"
#include "platform/report/Report.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Runs a statement through the test database's administrative access, not through the
// application's connection. Set-up can therefore write what the application role is refused, such
// as the supplier's bank columns. A window that is already open keeps the rows it has read, so
// tests change rows before abre() or make the page read them again.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
// Reads one text value with the same administrative access, so an expectation looks at what is
// stored and not at the rows a window holds in memory. Results of several rows are folded into one
// string by the query itself.
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's order: company 1, pending, producer entity 103 (a supplier) with ICMS of
// 3000.00 still to advance. The producer's registry: a purchase account at branch "0123", an
// inactive one and one whose flag is null.
constexpr int kOrdem = 950701;

// The base fixture runs this before kCria and again after the test, so it must work on an absent
// order as well as on one left half changed. The order counts: the advances drop their title key
// before the titles go, and the supplier record returns to entity 103 before entity 950701, where
// one test parks it, is deleted. The parameters are set here too, which gives each test the same
// starting values.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.acerto WHERE id_ordem_compra_gado = 950701;
DELETE FROM zorve_pec.acerto_conta_bancaria WHERE id_ordem_compra_gado = 950701;
UPDATE zorve_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = NULL WHERE id_ordem_compra_gado = 950701;
DELETE FROM zorve_fin.titulo_pagar WHERE numero_titulo = '950701' OR sequencial_titulo_pagar = 950701;
DELETE FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 950701;
DELETE FROM zorve_fin.conta_corrente_entidade WHERE id_entidade = 103;
UPDATE zorve_mat.fornecedor SET id_entidade = 103 WHERE id_entidade = 950701;
DELETE FROM zorve_ven.entidade WHERE id_entidade = 950701;
UPDATE zorve_mat.fornecedor SET codigo_banco = NULL, codigo_agencia = NULL, digito_agencia = NULL,
       conta_corrente_fornecedor = NULL, digito_conta_corrente = NULL, tipo_conta = NULL WHERE id_entidade = 103;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950701;
DELETE FROM zorve_fin.especie_titulo WHERE sequencial_especie_titulo = 950701;
UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1 WHERE codigo_empresa = 1;
UPDATE zorve.config_zorve SET plano_contas_unificado = 0,
       mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_';
)SQL";

// The ICMS of 3000 feeds the ICMS advance test. The three accounts carry the active flag as 1, 0
// and null, and their tax ids are null so that a later fill-in shows. The title species is granted
// to no user here, and entity 950701 exists so that the supplier record can be moved away from the
// producer.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       valor_icms)
VALUES (950701, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 3000);
INSERT INTO zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,
       digito_agencia, conta, digito_conta, nome, ativa, tipo_conta, tipo, cnpj_cpf_favorecido, tipo_pessoa_favorecido)
VALUES (950701, 103, 1, '0123', '4', '1111', '0', 'CONTA COMPRA', 1, 1, 'COMPRA', NULL, 'J'),
       (950702, 103, 237, '0456', '1', '2222', '2', 'CONTA ENCERRADA', 0, 1, 'PAGAMENTO', NULL, 'J'),
       (950703, 103, 756, '3001', NULL, '3333', '3', 'CONTA ANTIGA', NULL, 2, 'PAGAMENTO', NULL, 'J');
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (950701, 'NPU', 'NÃO PERMITIDA AO USUÁRIO');
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (950701, 950701, 'SEM ORDENS');
)SQL";

// A stored advance of the test order.
QString adiantamento(int id, const char* valor, int deduz, int banco, const char* titulo = "NULL") {
    // Returns the statement without a closing semicolon, so callers join two of them with one. The
    // arguments fill the lowest free number first, which makes %3 the deduction flag and %4 the
    // bank although %4 stands earlier in the text. The title key goes in unquoted, either a number
    // or the word NULL.
    return QStringLiteral("INSERT INTO zorve_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, "
                          "data_pagamento, valor, tipo, favorecido, codigo_banco, agencia, conta_corrente, tipo_conta, "
                          "deduz_acerto_final, sequencial_especie_titulo, codigo_empresa_local, sequencial_titulo_pagar) "
                          "VALUES (%1, 950701, current_date, %2, 'COMPRA', 'PRODUTOR', %4, '0123', '1111', 1, %3, 90002, 1, %5)")
        .arg(id)
        .arg(QLatin1String(valor))
        .arg(deduz)
        .arg(banco)
        .arg(QLatin1String(titulo));
}

// The helpers are public because the case tables hold lambdas that receive the fixture by
// reference of this very type; from the body of a derived test class, protected members could not
// be reached through such a reference.
class OrdemCompraAdiantamentoTest : public JanelaDeDetalhe {
public:
    OrdemCompraAdiantamentoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // Can be called again within one test: abreOrdem drops the earlier window and list and builds
    // new ones. The advances page is then made current and the pending events are run, so that the
    // page is ready before a test touches its datasets or buttons.
    void abre() {
        abreOrdem(kOrdem);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet5);
        QApplication::processEvents();
    }
    // This is the window's own dataset, so an insert or post made by a test meets the same checks
    // as one made by the user. The reference belongs to the current window and must not be kept
    // over another abre().
    db::Query& adiantamentos() { return detalhe->Q_Adiantamento; }
    // Field names are decoded as UTF-8 because some carry accents, such as "Agência"; a Latin-1
    // conversion would not find them. The field always refers to the dataset's current row.
    db::Field& campo(const char* nome) { return adiantamentos().fieldByName(QString::fromUtf8(nome)); }
    // Writes into the row being inserted or changed. Passing {} gives an empty value, which is how
    // the cases for a missing payee, branch or account clear what was filled in before.
    void poe(const char* nome, const QVariant& valor) { campo(nome).setValue(valor); }
    // The window holds this dialog even while it is not shown. The tests of the checks before
    // storing use that to set the chart of accounts flag without opening anything.
    TF_OrdemCompraAdiantamento& dialogo() { return *detalhe->F_OrdemCompraAdiantamento; }

    // A complete new advance on the producer's purchase account.
    void novo() {
        // No payee name is set here, yet a post after this passes the payee check, so the name
        // comes with the insert itself. That is why the case without a payee has to clear the
        // field.
        adiantamentos().insert();
        poe("Valor", QStringLiteral("1000"));
        poe("Tipo", QStringLiteral("COMPRA"));
        poe("Banco", 1);
        poe("Agência", QStringLiteral("0123"));
        poe("Conta Corrente", QStringLiteral("1111"));
        poe("CNPJ_CPF_FAVORECIDO", QStringLiteral("12345678000190"));
    }

    // Runs `naJanela` on the advance dialog that `botao` opens.
    void pelaJanela(QPushButton* botao, const std::function<void(TF_OrdemCompraAdiantamento&)>& naJanela) {
        // The driver must exist before the button is clicked, since the click does not return
        // until the modal dialog is closed. The callback receives the dialog while that click is
        // still waiting.
        ModalDriver motorista([&](QWidget* janela) {
            auto* d = qobject_cast<TF_OrdemCompraAdiantamento*>(janela);
            ASSERT_NE(d, nullptr);
            naJanela(*d);
            // A refused save leaves the dialog open, and the click below would wait for it, so it
            // is dismissed here with its changes thrown away. The question is expected even after
            // an untouched insert. A callback that opened a stored advance and changed nothing
            // must close the dialog itself, because no question comes then.
            if (d->isVisible()) {
                ScriptedDialogs caixas;
                caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
                d->B_Sair->click();
            }
        });
        botao->click();
        // Without this check, a button that opens nothing would let the test pass with none of the
        // callback's expectations having run.
        EXPECT_TRUE(motorista.ran());
    }

    static QString gravados() {
        // One stored advance reads as value, type, branch, account type and deduction flag, for
        // example "700.00 FRETE 3001 2 1"; several are joined by " | " in the order of their ids.
        // With no row the coalesce gives an empty text, which compares equal to QString().
        return adminValor(QStringLiteral("SELECT coalesce(string_agg(concat(valor, ' ', tipo, ' ', agencia, ' ', tipo_conta, ' ', "
                                         "deduz_acerto_final), ' | ' ORDER BY id_adiantamento_compra_gado), '') "
                                         "FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 950701"));
    }
    static QString cadastro() {
        // The concat writes a null as nothing but keeps the blanks around it, so the expected
        // texts depend on the number of spaces: "CONTA COMPRA 1  J" has a null tax id, and "CONTA
        // ANTIGA   J" has a null active flag as well.
        return adminValor(QStringLiteral("SELECT string_agg(concat(codigo_banco, '/', agencia, '/', conta, ' ', nome, ' ', ativa, ' ', "
                                         "cnpj_cpf_favorecido, ' ', tipo_pessoa_favorecido), ' | ' ORDER BY codigo_banco, conta) "
                                         "FROM zorve_fin.conta_corrente_entidade WHERE id_entidade = 103"));
    }
    static QString fornecedor() {
        // The supplier record is found by the producer's entity, as bank/branch/account and
        // account type. Tests compare this text before and after a step to prove that the record
        // was or was not written.
        return adminValor(QStringLiteral("SELECT concat(codigo_banco, '/', codigo_agencia, '/', conta_corrente_fornecedor, ' ', tipo_conta) "
                                         "FROM zorve_mat.fornecedor WHERE id_entidade = 103"));
    }
};

// ---- the tab --------------------------------------------------------------------------------------

// 1 000.00 deducted and 500.00 not, the second on a bank no longer in the bank table: both
// listed, both counted.
TEST_F(OrdemCompraAdiantamentoTest, TotaisContamTodosEListamBancoDesconhecido) {
    // The rows must be stored before the window opens and reads them. Bank 999 has no row in the
    // bank table, so a list that required a match there would show one advance instead of two and
    // the total would be 1,000.
    admin(adiantamento(950701, "1000", 1, 1) + QLatin1Char(';') + adiantamento(950702, "500", 0, 999));
    abre();
    EXPECT_EQ(adiantamentos().recordCount(), 2);
    EXPECT_EQ(detalhe->Q_Total_Adiantamento.fieldByName(QStringLiteral("Valor Total")).asDecimal(), Decimal::parse("1500"));
    EXPECT_EQ(detalhe->Q_Total_Adiantamento.fieldByName(QStringLiteral("TOTAL SIM")).asDecimal(), Decimal::parse("1000"));
    EXPECT_EQ(detalhe->findChild<DBText*>(QStringLiteral("DBTextTotalAdiantado"))->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(detalhe->findChild<DBText*>(QStringLiteral("DBTextTotalDeduzir"))->text(), QStringLiteral("1.000,00"));
    for (QPushButton* b :
         {detalhe->SpeedButton18, detalhe->SpeedButton19, detalhe->SpeedButton20, detalhe->SpeedButton7, detalhe->SpeedButton8})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The same button serves two purposes, and its hint tells which one applies to the current
    // advance. Neither of these advances has a title key, so the button offers to generate a
    // title.
    EXPECT_EQ(detalhe->SpeedButton7->toolTip(), QStringLiteral("Gera Título"));
}

// One refusal. `prepara` runs between the insert of a complete advance and its post and spoils one
// condition, so the box that appears can be put down to that condition. It gets the fixture as a
// parameter because the lambdas capture nothing.
struct CasoAntesDeGravar {
    const char* nome;
    std::function<void(OrdemCompraAdiantamentoTest&)> prepara;
    Kind caixa;
    const char* mensagem;
};

// Each check before an advance is stored, in its order, on one fixture: its message, and
// neither the advance nor the registry written.
TEST_F(OrdemCompraAdiantamentoTest, AntesDeGravarCadaVerificacaoRecusaSemGravarNada) {
    using T = OrdemCompraAdiantamentoTest;
    // The kind of box is part of the expectation: a missing account is an Error for an ICMS
    // advance but a Warning for a purchase one. The later cases keep type COMPRA, so they pass the
    // ICMS check and reach their own.
    const CasoAntesDeGravar casos[] = {
        {"acerto com adiantamento",
         [](T&) { admin(QStringLiteral("INSERT INTO zorve_pec.acerto (id_ordem_compra_gado, valor_adiantamento, cancelado) "
                                       "VALUES (950701, 100, 0)")); },
         Kind::Warning, "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar "
                        "Adiantamento(s)! "},
        {"ICMS sem conta", [](T& t) { t.poe("Tipo", QStringLiteral("ICMS COMPRA")); t.poe("Conta Corrente", {}); }, Kind::Error,
         "Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! "},
        {"conta sintética no plano unificado",
         [](T& t) { t.dialogo().plano_contas_unificado = 1; t.poe("CODIGO_EMPENHO", 5); }, Kind::Error,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
         "cadastro de Plano de Contas! "},
        {"empenho inativo no plano unificado",
         [](T& t) {
             // The commitment is switched off while the insert is already open, so the check has
             // to look at the table when the advance is posted and not at a state read earlier.
             admin(QStringLiteral("UPDATE zorve_ger.empenho SET ativo = 0 WHERE codigo_empenho = 1"));
             // The flag is set on the dialog object and not in the configuration, which the open
             // window has already read. The check at post time follows this member.
             t.dialogo().plano_contas_unificado = 1;
             t.poe("CODIGO_EMPENHO", 1);
         },
         Kind::Error,
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
         "cadastro de Plano de Contas! "},
        {"banco inexistente", [](T& t) { t.poe("Banco", 999); }, Kind::Warning, "ATENÇÃO: Banco Inexistente ou não informado! "},
        {"sem favorecido", [](T& t) { t.poe("Favorecido", {}); }, Kind::Warning, "ATENÇÃO: Nome do Favorecido não informado! "},
        {"sem agência", [](T& t) { t.poe("Agência", {}); }, Kind::Warning, "ATENÇÃO: Agência do Favorecido não informada! "},
        {"sem conta", [](T& t) { t.poe("Conta Corrente", {}); }, Kind::Warning, "ATENÇÃO: Conta Corrente do Favorecido não informada! "},
    };
    abre();
    // Taken once before the cases, since a refused advance must leave the payee's accounts exactly
    // as kCria wrote them; each case is compared with this text.
    const QString registro = cadastro();
    for (const CasoAntesDeGravar& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            ScriptedDialogs caixas;
            novo();
            c.prepara(*this);
            caixas.expect(c.caixa, QString::fromUtf8(c.mensagem));
            // The refusal shows its message and then throws Abort out of post(). The row stays in
            // editing, so a user could correct it and try again; here cancel() throws it away to
            // free the dataset for the next case.
            EXPECT_THROW(adiantamentos().post(), Abort);
            EXPECT_TRUE(adiantamentos().isEditing());
            adiantamentos().cancel();
        }
        // Undoes what a case wrote to the tables. A settlement left behind would be met by the
        // next advance at the first check and hide the check that case is about.
        admin(QStringLiteral("DELETE FROM zorve_pec.acerto WHERE id_ordem_compra_gado = 950701;"
                             "UPDATE zorve_ger.empenho SET ativo = 1 WHERE codigo_empenho = 1"));
        // This flag lives in the dialog object, which survives the loop, so no SQL puts it back.
        // Left at 1, it would keep the account check switched on for the bank and payee cases.
        dialogo().plano_contas_unificado = 0;
        EXPECT_EQ(gravados(), QString());
        EXPECT_EQ(cadastro(), registro);
    }
    // A leaf account of the company's chart passes, and so does a cancelled settlement.
    admin(QStringLiteral("INSERT INTO zorve_pec.acerto (id_ordem_compra_gado, valor_adiantamento, cancelado) VALUES (950701, 100, 1)"));
    // Account 6 is the counterpart of account 5 in the cases above: with the same flag, 5 is
    // refused and 6 is accepted. The settlement just inserted has cancelado = 1, so this post also
    // shows that a cancelled one does not block.
    dialogo().plano_contas_unificado = 1;
    novo();
    poe("CODIGO_EMPENHO", 6);
    adiantamentos().post();
    // Nothing in novo() sets the deduction, so "Sim" is the value a new advance gets by itself.
    EXPECT_EQ(campo("Deduzir").asString(), QStringLiteral("Sim"));
    // The accepted advance served only to show that the checks pass; dropping the pending update
    // leaves the window without an unsaved row when the test closes it.
    adiantamentos().cancelUpdates();
}

// ---- the dialog's save: the advance with the registry and the supplier record ---------------------

struct CasoCadastro {
    const char* nome;
    // The branch alone decides between a known and a new account, because the bank (1) and the
    // account number (1111) are the same in all three cases: 0123 is registered and 0999 is not.
    const char* agencia;
    Button resposta;  // Ok: no question
    // The whole registry of the producer after the save, in the format of cadastro(), so a change
    // to one of the accounts not involved would show as well.
    const char* cadastro;
};

// The producer's account gets the advance's tax id; a new account is asked for and added
// only on Yes; in every case the advance is stored.
TEST_F(OrdemCompraAdiantamentoTest, GravarSincronizaOCadastroDeContas) {
    // The advance is typed with person type F. The existing account still ends in J, so a plain
    // save copies just the tax id to it, while the account added on Yes takes its name, tax id and
    // person type from the advance.
    const CasoCadastro casos[] = {
        {"conta existente", "0123", Button::Ok,
         "1/0123/1111 CONTA COMPRA 1 12345678000190 J | 237/0456/2222 CONTA ENCERRADA 0  J | 756/3001/3333 CONTA ANTIGA   J"},
        {"conta nova, Não", "0999", Button::No,
         "1/0123/1111 CONTA COMPRA 1  J | 237/0456/2222 CONTA ENCERRADA 0  J | 756/3001/3333 CONTA ANTIGA   J"},
        {"conta nova, Sim", "0999", Button::Yes,
         "1/0123/1111 CONTA COMPRA 1  J | 1/0999/1111 PRODUTOR NOVO 1 12345678000190 F | 237/0456/2222 CONTA ENCERRADA 0  J | "
         "756/3001/3333 CONTA ANTIGA   J"},
    };
    abre();
    for (const CasoCadastro& c : casos) {
        SCOPED_TRACE(c.nome);
        pelaJanela(detalhe->SpeedButton18, [&](TF_OrdemCompraAdiantamento& d) {
            poe("Valor", QStringLiteral("1000"));
            poe("Tipo", QStringLiteral("COMPRA"));
            poe("Favorecido", QStringLiteral("PRODUTOR NOVO"));
            poe("Banco", 1);
            poe("Agência", QString::fromUtf8(c.agencia));
            poe("Conta Corrente", QStringLiteral("1111"));
            poe("CNPJ_CPF_FAVORECIDO", QStringLiteral("12345678000190"));
            poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
            ScriptedDialogs caixas;
            // Button::Ok stands for "no question expected". The script then stays empty, and the
            // known account must be saved without being asked about.
            if (c.resposta != Button::Ok)
                caixas.expect(Kind::Confirmation, QStringLiteral("Deseja incluir no cadastro de contas correntes?"), c.resposta);
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        // The count is read from the table, so it also proves that answering No to the registry
        // question does not hold back the advance.
        EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 950701")),
                  QStringLiteral("1"));
        EXPECT_EQ(cadastro(), QString::fromUtf8(c.cadastro));
        // Puts the registry back to what kCria wrote: the stored advance goes, then the added
        // account, then the tax id copied to the existing one. The next case starts from the same
        // three accounts.
        admin(QStringLiteral("DELETE FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = 950701;"
                             "DELETE FROM zorve_fin.conta_corrente_entidade WHERE id_entidade = 103 AND agencia = '0999';"
                             "UPDATE zorve_fin.conta_corrente_entidade SET cnpj_cpf_favorecido = NULL WHERE id_entidade = 103"));
        // The advance was deleted behind the window. Leaving the page and coming back makes the
        // window read its advances again instead of keeping the deleted row.
        detalhe->PageControl2->setCurrentIndex(0);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet5);
    }
}

// The supplier update writes the supplier record and every registry account's person type
// with the advance; refused by the dialog (inactive account, no supplier record) or by the
// advance's checks, it writes none of them.
TEST_F(OrdemCompraAdiantamentoTest, AtualizacaoDoFornecedorGravaComOAdiantamentoOuNada) {
    abre();
    const QString registro = cadastro();
    // Fills in an advance that asks for the supplier update. Person type F differs from the J of
    // the seeded accounts, and the supplier's bank columns start out null, so a write that should
    // not have happened would show in either comparison.
    auto preenche = [this](TF_OrdemCompraAdiantamento& d, int banco, const char* agencia, const char* conta) {
        poe("Valor", QStringLiteral("700"));
        poe("Tipo", QStringLiteral("FRETE"));
        poe("Favorecido", QStringLiteral("PRODUTOR"));
        poe("Banco", banco);
        poe("Agência", QString::fromUtf8(agencia));
        poe("Conta Corrente", QString::fromUtf8(conta));
        poe("TIPO_CONTA", 2);
        poe("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        d.ChkBxIncluirContaCorrenteEntidade->setChecked(true);
    };
    // A refused supplier update. `sql` is run before the dialog opens, and an empty text means
    // that the case needs no preparation. The case that moves the supplier record to another
    // entity stands last, because its change is undone only after the loop.
    struct Recusa {
        const char* nome;
        int banco;
        const char* agencia;
        const char* conta;
        const char* sql;
        Kind caixa;
        const char* mensagem;
    } recusas[] = {
        {"conta inativa", 237, "0456", "2222", "", Kind::Warning,
         "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique."},
        {"sem agência", 1, "", "1111", "", Kind::Warning, "Atenção! Agência do Favorecido não informado!"},
        {"banco inexistente no cadastro de bancos", 999, "0123", "1111", "", Kind::Warning, "ATENÇÃO: Banco Inexistente ou não informado! "},
        {"pecuarista sem fornecedor", 1, "0123", "1111", "UPDATE zorve_mat.fornecedor SET id_entidade = 950701 WHERE id_entidade = 103",
         Kind::Warning,
         "Atenção! O Pecuarista não possui cadastro de Fornecedor: a conta não pode ser atualizada nele. Desmarque \"Atualizar "
         "Conta no Cadastro do Fornecedor\" ou cadastre o Fornecedor."},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        if (*r.sql) admin(QString::fromUtf8(r.sql));
        // Read after the case's own SQL and not before the loop: once the supplier record has been
        // moved to entity 950701, the query for entity 103 gives a different answer, and only a
        // later change would be the dialog's doing.
        const QString antes = fornecedor();
        pelaJanela(detalhe->SpeedButton18, [&](TF_OrdemCompraAdiantamento& d) {
            preenche(d, r.banco, r.agencia, r.conta);
            ScriptedDialogs caixas;
            caixas.expect(r.caixa, QString::fromUtf8(r.mensagem));
            d.B_Grava->click();
            // The dialog stays open after a refusal so that the user can correct the data;
            // pelaJanela then closes it and declines to save.
            EXPECT_TRUE(d.isVisible());
        });
        EXPECT_EQ(gravados(), QString());
        EXPECT_EQ(cadastro(), registro);
        EXPECT_EQ(fornecedor(), antes);
    }
    // Gives the producer its supplier record back, without which the save below would be refused
    // like the last case.
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET id_entidade = 103 WHERE id_entidade = 950701"));
    pelaJanela(detalhe->SpeedButton18, [&](TF_OrdemCompraAdiantamento& d) {
        // This account has a null active flag, and the save goes through, so null counts as
        // active; the account flagged 0 was refused above.
        preenche(d, 756, "3001", "3333");
        ScriptedDialogs caixas;
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravados(), QStringLiteral("700.00 FRETE 3001 2 1"));
    EXPECT_EQ(fornecedor(), QStringLiteral("756/3001/3333 2"));
    // DISTINCT reduces the accounts to their different person types. A single F means that all
    // three seeded rows changed from J, including the inactive account and the ones this advance
    // does not use.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(DISTINCT tipo_pessoa_favorecido, ',') FROM zorve_fin.conta_corrente_entidade "
                                        "WHERE id_entidade = 103")),
              QStringLiteral("F"));
}

// A change stores the new account type and keeps the local company locked; a paid title
// keeps its advance, an open one does not.
TEST_F(OrdemCompraAdiantamentoTest, AlterarGravaTipoDeContaEExcluirRespeitaTituloBaixado) {
    // The title is inserted before the advance that carries its key. Its data_baixa is today's
    // date, which makes it a settled title; the second advance has none and is the one to be
    // changed.
    admin(QStringLiteral("INSERT INTO zorve_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
                         "data_baixa) VALUES (950701, 1, '950701', 1000, 'A', current_date)") +
          QLatin1Char(';') + adiantamento(950701, "1000", 1, 1, "950701") + QLatin1Char(';') + adiantamento(950702, "500", 0, 1));
    abre();
    // The change and delete buttons work on the current row, so the advance has to be located
    // before each click.
    ASSERT_TRUE(adiantamentos().locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {950702}));
    pelaJanela(detalhe->SpeedButton19, [&](TF_OrdemCompraAdiantamento& d) {
        EXPECT_FALSE(d.DBEdit7->isEnabled());
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        EXPECT_TRUE(d.B_Imprimir->isEnabled());
        // The second choice stores account type 2, as the expected text shows. The button is
        // clicked, not merely checked, so that Qt sends the clicked signal a user's choice would
        // send.
        d.DBRadioGroup1->findChildren<QRadioButton*>().at(1)->click();
        ScriptedDialogs caixas;
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravados(), QStringLiteral("1000.00 COMPRA 0123 1 1 | 500.00 COMPRA 0123 2 0"));

    ASSERT_TRUE(adiantamentos().locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {950701}));
    EXPECT_EQ(detalhe->SpeedButton7->toolTip(), QStringLiteral("Modifica Título"));
    {
        // The script also fixes the order of the boxes: the user confirms the deletion first, and
        // the settled title is reported afterwards.
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
                                                    "Baixado(Liquidado).\rTitulo a Pagar Chave: 950701"));
        detalhe->SpeedButton20->click();
    }
    EXPECT_EQ(adiantamentos().recordCount(), 2);
    // Without data_baixa the same title counts as open, and nothing else about the advance
    // changes, so the deletion below succeeds for that reason alone.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET data_baixa = NULL WHERE sequencial_titulo_pagar = 950701"));
    ASSERT_TRUE(adiantamentos().locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {950701}));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
        detalhe->SpeedButton20->click();
    }
    EXPECT_EQ(gravados(), QStringLiteral("500.00 COMPRA 0123 2 0"));
    // Deleting the advance takes away the link but not the title, which must still be there.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 950701")),
              QStringLiteral("1"));
}

// ---- the dialog's controls ------------------------------------------------------------------------

// Leaving the type: an empty payee takes the producer's account of that type as the registry
// holds it; an ICMS advance without value takes the ICMS still to advance and its commitment.
// The species list offers the user's species only.
TEST_F(OrdemCompraAdiantamentoTest, TipoPreencheFavorecidoEICMSEspeciesDoUsuario) {
    abre();
    pelaJanela(detalhe->SpeedButton18, [&](TF_OrdemCompraAdiantamento& d) {
        EXPECT_TRUE(d.DBEdit7->isEnabled());
        EXPECT_FALSE(d.B_Imprimir->isEnabled());
        EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").asString(), QStringLiteral("1"));
        EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO").asString(), QStringLiteral("J"));
        EXPECT_EQ(d.LabelCnpjCpf->text(), QStringLiteral("CNPJ"));
        for (int i = 0; i < d.DBLookupComboBox1->count(); ++i)
            EXPECT_NE(d.DBLookupComboBox1->itemText(i), QStringLiteral("NÃO PERMITIDA AO USUÁRIO"));
        // An empty list would satisfy the loop above without showing anything, so at least one
        // species must be offered.
        EXPECT_GE(d.DBLookupComboBox1->count(), 1);
        // A new advance already names a payee, and the fill-in applies to an empty one. Without
        // this line the registry account would not be taken over.
        poe("Favorecido", {});
        // The signal is sent by hand because QComboBox emits activated for a choice made by the
        // user and not when the index is set in code.
        emit d.DBComboBox1->activated(0);  // COMPRA
        EXPECT_EQ(campo("Tipo").asString(), QStringLiteral("COMPRA"));
        EXPECT_EQ(campo("Favorecido").asString(), QStringLiteral("CONTA COMPRA"));
        EXPECT_EQ(campo("Agência").asString(), QStringLiteral("0123"));
        EXPECT_EQ(campo("Conta Corrente").asString(), QStringLiteral("1111"));
        EXPECT_EQ(campo("Nome Banco").asString(), QStringLiteral("BANCO DO BRASIL S.A."));
        // No advance is stored for the order, so the whole ICMS of 3000 is still open and becomes
        // the value. The commitment and its description follow from the type.
        emit d.DBComboBox1->activated(1);  // ICMS COMPRA
        EXPECT_EQ(campo("Valor").asDecimal(), Decimal::parse("3000"));
        EXPECT_EQ(campo("CODIGO_EMPENHO").asString(), QStringLiteral("4"));
        EXPECT_EQ(campo("DESCRICAO_EMPENHO").asString(), QStringLiteral("ADIANTAMENTO DE ICMS"));
        // The second choice is a natural person: the label and the mask of the tax id change
        // together. The mask expected below is the mascara_cpf that kLimpa writes to the
        // configuration.
        d.rdgTipoFavorecido->findChildren<QRadioButton*>().at(1)->click();
        EXPECT_EQ(d.LabelCnpjCpf->text(), QStringLiteral("CPF"));
        EXPECT_EQ(campo("CNPJ_CPF_FAVORECIDO").editMask(), QStringLiteral("999.999.999-99;0;_"));
    });
}

// The plant's unified chart of accounts, stored as a number, turns the commitment into an account.
TEST_F(OrdemCompraAdiantamentoTest, PlanoUnificadoDaConfiguracaoMudaEmpenhoParaConta) {
    // Written before the window is created, because the dialog takes the flag over from the
    // configuration; the checks test sets the member directly instead. kLimpa puts the
    // configuration back to 0 after the test.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 1"));
    abre();
    pelaJanela(detalhe->SpeedButton18, [&](TF_OrdemCompraAdiantamento& d) {
        EXPECT_EQ(d.plano_contas_unificado, 1);
        EXPECT_EQ(d.LabelEmpenho->text(), QStringLiteral("Conta Contábil"));
    });
}

// The printout of a stored advance names the order's parties, the advance and its payee.
TEST_F(OrdemCompraAdiantamentoTest, ImpressaoDoAdiantamento) {
    // The value is chosen for its printed form: 1234.5 has to come out as "1.234,50", with the
    // thousands separator and a second decimal place.
    admin(adiantamento(950701, "1234.5", 1, 1));
    abre();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("adiantamento.pdf"));
    pelaJanela(detalhe->SpeedButton19, [&](TF_OrdemCompraAdiantamento& d) {
        // The test owns the report and chooses where it goes: the dialog only builds the content,
        // and the output is then directed to a PDF file. The print dialog is switched off because
        // nothing here would answer it.
        report::Report relatorio;
        d.MontaImpressao(relatorio);
        relatorio.device = report::Report::Device::PdfFile;
        relatorio.outputFileName = pdf;
        relatorio.showPrintDialog = false;
        EXPECT_TRUE(relatorio.print());
        // The advance was only printed, so leaving asks nothing and the script is empty. The
        // dialog must be closed here, since pelaJanela would expect the question about changed
        // data.
        ScriptedDialogs caixas;
        d.B_Sair->click();
    });
    // Runs of blanks and line breaks become single spaces, so the texts searched for do not depend
    // on where the page breaks a line or places a column.
    const QString texto = pdfText(pdf).simplified();
    for (const char* esperado : {"Adiantamento Ordem Compra Matéria-Prima", "Adiantamento da Ordem de Compra:", "950701",
                                 "Valor: 1.234,50", "Tipo: COMPRA", "Banco: 1 - BANCO DO BRASIL S.A.", "Agência: 0123",
                                 "Tipo: Conta Corrente", "ZORVE - Sistemas Corporativos", "Espécie Título: ADIANTAMENTO A FORNECEDOR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// ---- the payable title ----------------------------------------------------------------------------

// "Gera Título" prefills and locks the title; its save writes the title with the advance's
// key of it; the approval parameter decides COMPRA_GADO_APROVADA; a cancelled window leaves
// no key.
TEST_F(OrdemCompraAdiantamentoTest, GeraTituloGravaChaveNoAdiantamentoOuNada) {
    admin(adiantamento(950701, "1000", 1, 1));
    // With the approval parameter at 1 the title starts as not approved ("0"), and with 0 it
    // starts as approved ("1"). The first case leaves the title window without saving.
    struct Caso {
        int aprovacao;
        bool grava;
        const char* aprovada;
    } casos[] = {{1, false, "0"}, {1, true, "0"}, {0, true, "1"}};
    for (const Caso& c : casos) {
        // The trace shows both inputs in one number: 10 is approval without saving, 11 approval
        // with saving, and 1 no approval with saving.
        SCOPED_TRACE(c.aprovacao * 10 + c.grava);
        // The single advance is used by all cases, so its title key is cleared before the title of
        // the previous case is deleted. The parameter is written before the window opens, in time
        // for the new title to follow it.
        admin(QStringLiteral("UPDATE zorve_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = NULL WHERE id_ordem_compra_gado = 950701;"
                             "DELETE FROM zorve_fin.titulo_pagar WHERE numero_titulo = '950701';"
                             "UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = %1 WHERE codigo_empresa = 1")
                  .arg(c.aprovacao));
        abre();
        ModalDriver motorista([&](QWidget* janela) {
            auto* t = qobject_cast<TF_Titulo_Pagar_Detalhe*>(janela);
            ASSERT_NE(t, nullptr);
            db::Query& q = *t->MainTable;
            auto valor = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome)).asString(); };
            EXPECT_EQ(valor("NUMERO_TITULO"), QStringLiteral("950701"));
            EXPECT_EQ(valor("NUMERO_TITULO_BANCO"), QStringLiteral("."));
            EXPECT_EQ(valor("ORIGEM"), QStringLiteral("A"));
            EXPECT_EQ(valor("CODIGO_INDICE"), QStringLiteral("1"));
            // The order knows the producer as an entity while the title needs a supplier code, so
            // the expected code is read through the supplier's entity instead of being fixed here.
            EXPECT_EQ(valor("CODIGO_FORNECEDOR"),
                      adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_mat.fornecedor WHERE id_entidade = 103")));
            EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asDecimal(), Decimal::parse("1000"));
            // The stored advance is payable on the current date, and both due dates of the title
            // are expected on that day.
            EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date(), QDate::currentDate());
            EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDateTime().date(), QDate::currentDate());
            EXPECT_EQ(valor("COMPRA_GADO_APROVADA"), QString::fromUtf8(c.aprovada));
            EXPECT_FALSE(t->DBEdit2->isEnabled());
            EXPECT_TRUE(t->DBEdit7->isReadOnly());
            ScriptedDialogs caixas;
            if (c.grava) {
                t->B_Grava->click();
            } else {
                caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
                t->B_Sair->click();
            }
            EXPECT_FALSE(t->isVisible());
            // Reached when the save or the exit did not close the window. The expectation above
            // has failed by then; dismissing the window lets the click that opened it return, so
            // the test ends with a failure and does not hang.
            if (t->isVisible()) {
                caixas.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
                t->B_Sair->click();
            }
        });
        detalhe->SpeedButton7->click();
        EXPECT_TRUE(motorista.ran());
        const QString chave = adminValor(QStringLiteral("SELECT sequencial_titulo_pagar FROM zorve_pec.adiantamento_compra_gado "
                                                        "WHERE id_adiantamento_compra_gado = 950701"));
        EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar WHERE numero_titulo = '950701'")),
                  c.grava ? QStringLiteral("1") : QStringLiteral("0"));
        if (c.grava) {
            // Compares the key kept in the advance with the key of the title found by its number,
            // which shows that both sides were written and belong together.
            EXPECT_EQ(chave, adminValor(QStringLiteral("SELECT sequencial_titulo_pagar FROM zorve_fin.titulo_pagar WHERE numero_titulo = '950701'")));
            EXPECT_EQ(adminValor(QStringLiteral("SELECT compra_gado_aprovada FROM zorve_fin.titulo_pagar WHERE numero_titulo = '950701'")),
                      QString::fromUtf8(c.aprovada));
            EXPECT_EQ(detalhe->SpeedButton7->toolTip(), QStringLiteral("Modifica Título"));
        } else {
            // A null key reads as an empty text, so a title window left without saving must not
            // have touched the advance.
            EXPECT_TRUE(chave.isEmpty());
            EXPECT_EQ(detalhe->SpeedButton7->toolTip(), QStringLiteral("Gera Título"));
        }
        // The list's row is still in change from opening the window. It is released here because
        // the next abre() replaces both the window and the list.
        detalhe->hide();
        lista->MainTable.cancel();
    }
}

// "Modifica Título" opens the title for change or only to see it, as the payables decide;
// a title the user may not see, and a species not granted, open nothing.
TEST_F(OrdemCompraAdiantamentoTest, ModificaTituloEditavelSoVisualizacaoOuInvisivel) {
    // Both keys belong to titles the demo plant already holds, so the test links its advances to
    // them and creates no title.
    admin(adiantamento(950701, "1000", 1, 1, "91001") + QLatin1Char(';') + adiantamento(950702, "500", 1, 1, "91008"));
    abre();
    for (auto [id, editavel] : {std::pair{950701, true}, std::pair{950702, false}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(adiantamentos().locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {id}));
        ModalDriver motorista([&](QWidget* janela) {
            auto* t = qobject_cast<TF_Titulo_Pagar_Detalhe*>(janela);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->B_Grava->isEnabled(), editavel);
            // The title is reached from its advance, and no further title may be started from
            // there, whether or not this one can be changed.
            EXPECT_FALSE(t->B_Novo->isVisible());
            ScriptedDialogs caixas;
            t->B_Sair->click();
        });
        detalhe->SpeedButton7->click();
        EXPECT_TRUE(motorista.ran());
    }
    // Takes the user's grant for the species of title 91001, looked up from the title itself. The
    // user name is put in upper case to match the rows of that table.
    admin(QStringLiteral("DELETE FROM zorve_fin.especie_titulo_usuario WHERE usuario = '%1' AND id_especie_titulo = "
                         "(SELECT sequencial_especie_titulo FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001)")
              .arg(TestDatabase::instance().userA().user.toUpper()));
    ASSERT_TRUE(adiantamentos().locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {950701}));
    {
        // No driver is set up for this click: the refusal has to be the message alone, with no
        // title window opening.
        ScriptedDialogs caixas;
        caixas.expect(Kind::Information, QStringLiteral("Usuário não possui direitos para alterar este vencimento !"));
        detalhe->SpeedButton7->click();
    }
    // Without a title key the button takes the generating path again, and the species set here is
    // the one from kCria that the user has no grant for.
    admin(QStringLiteral("UPDATE zorve_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = NULL, sequencial_especie_titulo = 950701 "
                         "WHERE id_adiantamento_compra_gado = 950701"));
    detalhe->PageControl2->setCurrentIndex(0);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet5);
    // The page has just read its rows again, so the current row may have changed and the advance
    // is located anew.
    ASSERT_TRUE(adiantamentos().locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {950701}));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Warning, QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
    detalhe->SpeedButton7->click();
}

// ---- payee accounts linked to the order -----------------------------------------------------------

// Runs `naJanela` on the account window the include button opens.
void pelaJanelaDeContas(TF_OrdemCompraDetalhe& detalhe, const std::function<void(TF_OrdemCompraContaFavorecido&)>& naJanela) {
    // The counterpart of pelaJanela for the account window. This window closes without asking
    // about typed data, so no answer has to be scripted when the callback leaves it open.
    ModalDriver motorista([&](QWidget* janela) {
        auto* c = qobject_cast<TF_OrdemCompraContaFavorecido*>(janela);
        ASSERT_NE(c, nullptr);
        naJanela(*c);
        if (c->isVisible()) c->B_Sair->click();
    });
    detalhe.btn_NovoContaBancaria->click();
    EXPECT_TRUE(motorista.ran());
}

// An account the producer has is linked without a new registry row; a new one is added to
// the registry, active, and linked; an inactive one is refused (a null flag is active);
// "&Sair" leaves nothing.
TEST_F(OrdemCompraAdiantamentoTest, ContasDoFavorecidoVinculadasComCadastroEFornecedor) {
    abre();
    const QString registro = cadastro();
    // Lists the linked accounts in the order in which they were linked, not by bank, by joining
    // each link to its registry row. No link gives an empty text.
    auto vinculos = [] {
        return adminValor(QStringLiteral("SELECT coalesce(string_agg(concat(c.codigo_banco, '/', c.agencia, '/', c.conta), ' | ' "
                                         "ORDER BY a.id_acerto_conta_bancaria), '') FROM zorve_pec.acerto_conta_bancaria a "
                                         "JOIN zorve_fin.conta_corrente_entidade c USING (id_conta_corrente_entidade) "
                                         "WHERE a.id_ordem_compra_gado = 950701"));
    };
    // The return type is written out because a lambda would otherwise deduce a plain db::Field and
    // try to return a copy instead of the field of the window's dataset.
    auto campoConta = [this](const char* nome) -> db::Field& {
        return detalhe->Q_AcertoContasBancarias.fieldByName(QString::fromUtf8(nome));
    };
    // Sets the three values that identify an account, directly in the dataset behind the window.
    // The remaining fields keep what the window itself gave them.
    auto digita = [&](int banco, const char* agencia, const char* conta) {
        campoConta("CODIGO_BANCO").setValue(banco);
        campoConta("AGENCIA").setValue(QString::fromUtf8(agencia));
        campoConta("CONTA").setValue(QString::fromUtf8(conta));
    };

    pelaJanelaDeContas(*detalhe, [&](TF_OrdemCompraContaFavorecido& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contas Bancárias do Favorecido"));
        digita(1, "0123", "1111");
        w.rdgTipoFavorecido->findChildren<QRadioButton*>().at(1)->click();
        EXPECT_EQ(w.LabelCnpjCpf->text(), QStringLiteral("CPF"));
        EXPECT_EQ(campoConta("CNPJ_CPF_FAVORECIDO").editMask(), QStringLiteral("999.999.999-99;0;_"));
        // Leaves after an account that could have been linked was typed in, so the two checks
        // below show that the typed data went neither to the links nor to the registry.
        w.B_Sair->click();
    });
    EXPECT_EQ(vinculos(), QString());
    EXPECT_EQ(cadastro(), registro);

    pelaJanelaDeContas(*detalhe, [&](TF_OrdemCompraContaFavorecido& w) {
        digita(237, "0456", "2222");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! "
                                                    "Não pode ser utilizada, por favor verifique."));
        w.B_Grava->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(vinculos(), QString());

    // An active account, one whose flag is null, and one the registry does not have. The script is
    // empty for all three, so the new account is added without the question that the advance
    // dialog asks.
    for (auto [banco, agencia, conta] : {std::tuple{1, "0123", "1111"}, std::tuple{756, "3001", "3333"}, std::tuple{1, "0777", "4444"}}) {
        SCOPED_TRACE(agencia);
        pelaJanelaDeContas(*detalhe, [&](TF_OrdemCompraContaFavorecido& w) {
            digita(banco, agencia, conta);
            ScriptedDialogs caixas;
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible());
        });
    }
    EXPECT_EQ(vinculos(), QStringLiteral("1/0123/1111 | 756/3001/3333 | 1/0777/4444"));
    // No name was typed for the new account, and it is stored under the name of the producer's
    // entity with the active flag at 1.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat(nome, ' ', ativa) FROM zorve_fin.conta_corrente_entidade "
                                        "WHERE id_entidade = 103 AND agencia = '0777'")),
              adminValor(QStringLiteral("SELECT concat(nome, ' 1') FROM zorve_ven.entidade WHERE id_entidade = 103")));
    // Three accounts from kCria and one new one make four: linking the two known accounts did not
    // register them a second time.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.conta_corrente_entidade WHERE id_entidade = 103")),
              QStringLiteral("4"));
    // The supplier record holds the account linked last, although three were linked one after
    // another.
    EXPECT_EQ(fornecedor(), QStringLiteral("1/0777/4444 1"));
    EXPECT_EQ(detalhe->Q_AcertoContasBancarias.recordCount(), 3);

    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja reamlmente excluir a conta bancária do favorecido selecionada?"),
                      Button::Yes);
        detalhe->btn_ExcluiContaBancaria->click();
    }
    // Both the window's rows and the table are down from three links to two, so the deletion was
    // stored and not just taken out of the view.
    EXPECT_EQ(detalhe->Q_AcertoContasBancarias.recordCount(), 2);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.acerto_conta_bancaria WHERE id_ordem_compra_gado = 950701")),
              QStringLiteral("2"));
}

}  // namespace

// The supplier's bank columns are written only through the routine that checks the update
// right of the purchase order windows: the application role's own update is refused, and a
// user without that right is refused by the routine.
TEST_F(OrdemCompraAdiantamentoTest, ContaDoFornecedorSoPelaRotinaComDireito) {
    const QString antes = fornecedor();
    // Each column is tried in a statement of its own, because a single update of all four would be
    // refused as soon as one column was protected and would not show that another is open.
    for (const char* coluna : {"codigo_banco = 1", "codigo_agencia = '0123'", "conta_corrente_fornecedor = '9'", "tipo_conta = 2"}) {
        // This query uses the application's connection, whose rights are the subject here; admin()
        // would get past them.
        db::Query q(Data_Base(), {QStringLiteral("UPDATE zorve_mat.fornecedor SET %1 WHERE id_entidade = 103").arg(QLatin1String(coluna))});
        EXPECT_ANY_THROW(q.execSql()) << coluna;
    }
    EXPECT_EQ(fornecedor(), antes);

    DadosDaConta conta;
    conta.banco = 1;
    conta.agencia = QStringLiteral("0123");
    conta.conta = QStringLiteral("1111");
    conta.tipo_conta = 2;
    // The call succeeds for the same user and connection that were just refused the direct update,
    // so the supplier record can still be maintained through the routine.
    AtualizaContaDoFornecedor(103, conta);
    EXPECT_EQ(fornecedor(), QStringLiteral("1/0123/1111 2"));

    // Withdraws just the update right for the purchase order form: no_update is 1, while no_insert
    // and no_delete stay 0. A refusal below is thus due to the update right.
    admin(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                         "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(TestDatabase::instance().userA().user.toUpper()));
    // The row is removed when the test is left, even by an exception. kLimpa does not touch this
    // table, so a remaining row would take the update right from the tests that follow.
    const auto direito = qScopeGuard([] { admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE form = 'F_ORDEMCOMPRA'")); });
    // A different account number makes a write visible: had the refused call stored anything, the
    // record would show 2222 and not 1111.
    conta.conta = QStringLiteral("2222");
    EXPECT_ANY_THROW(AtualizaContaDoFornecedor(103, conta));
    EXPECT_EQ(fornecedor(), QStringLiteral("1/0123/1111 2"));
}
