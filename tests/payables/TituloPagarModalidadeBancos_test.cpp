// Payee banks of the modality window (the paying bank and the supplier's bank on the account
// and slip tabs, their lookups, bank 745's branch), the supplier registry write-back, the FGTS
// boxes and the payment codes of banks 237 CNAB 240 and 341.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "PesquisaRespondida.h"
#include "ModalidadeDemo.h"
#include "TitulosDemo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// The texts hold accented letters as UTF-8, so the tests wrap them in QString::fromUtf8.
// QLatin1String would turn each accented letter into two wrong characters and the expected box
// would not match.
const char* const kPergunta =
    "Confirma a atualização dos dados referente \n a banco, agência e conta-corrente no cadastro do fornecedor?";
const char* const kFalha = "Não foi possível atualizar os dados no cad. do forncedor!";

// A test calls abre() once or more, then janela() for each case, and cancels the row before it
// asks for the next window. Work is done on a copy of title 91002 and on the real registry row of
// its supplier, so SetUp records that row and TearDown writes it back. Statements sent through
// admin() bypass the forms and prepare or inspect the data behind them.
class ModalidadeBancosTest : public DataModuleFixture {
protected:
    // Runs once for the class. ON CONFLICT DO NOTHING lets the insert repeat when bank 998 is
    // still there from an earlier run. The NULL in remessa_pagamento_eletronico is what makes the
    // paying-bank exit refuse it.
    static void SetUpTestSuite() {
        carregaDemo();
        // A bank without an electronic remittance.
        TestDatabase::instance().adminExec(QStringLiteral(
            "INSERT INTO zorve_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)"
            " VALUES (998, 'BANCO SEM REMESSA', 'CNAB 240', NULL) ON CONFLICT DO NOTHING"));
    }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Must be read before copiaTitulo adds its copy: TearDown deletes the titles above this
        // key, so a later reading would leave the copy behind.
        ultimaChave = adminValor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM zorve_fin.titulo_pagar"));
        // These settings are fixed before the forms are created, so the tests do not depend on
        // values left in the configuration.
        admin(QStringLiteral("UPDATE zorve.config_zorve SET validar_cnpj_cpf = 0, aprovacao_pagamento = 1, utiliza_replicacao_dados = 0"));
        lista = std::make_unique<TF_Titulo_Pagar>();
        chave = copiaTitulo(91002, QStringLiteral("valor = 1000"));
        // registro() puts this code into its WHERE clause, so it has to be known before the next
        // line runs.
        fornecedor = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave));
        // This first call also fills cadastroOriginal, before a test has touched the supplier.
        cadastro = registro();
    }
    void TearDown() override {
        // The forms go first, so that no open dataset is still standing on the rows deleted below.
        lista.reset();
        // The strict comparison keeps the demonstration titles and removes the copy along with
        // anything a test added after it.
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1").arg(ultimaChave));
        // Covers a test that stopped before it removed its own rights row; such a row would
        // otherwise deny the update in later tests.
        admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE form = 'F_TITULO_PAGAR'"));
        restauraCadastro();
        DataModuleFixture::TearDown();
    }

    // Writes the seven recorded columns back in one statement. It can be called several times in a
    // test, which the loops over banks use to start each round from the same registry.
    void restauraCadastro() {
        // Both values go into a single arg() call, which replaces them in one pass: a percent sign
        // inside the stored data is then not taken for a placeholder. %2 is a complete
        // parenthesised row, so VALUES needs no brackets of its own, and its column order must
        // match the SET list.
        admin(QStringLiteral("UPDATE zorve_mat.fornecedor f SET (codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,"
                             " digito_conta_corrente, tipo_chave, chave_pix) = (SELECT c.* FROM (VALUES %2) c) WHERE codigo_fornecedor = %1")
                  .arg(fornecedor, cadastroOriginal));
    }
    // The supplier's registry row as text, to compare before and after.
    QString registro() {
        // The empty third argument of array_to_string makes a NULL column an empty field; without
        // it NULLs would be dropped and the positions would shift. A supplier with bank 33 and
        // nothing else reads "33||||||", still seven fields, which the PIX test relies on when it
        // cuts off the last two.
        const QString linha = adminValor(
            QStringLiteral("SELECT array_to_string(ARRAY[codigo_banco::text, codigo_agencia, digito_agencia, conta_corrente_fornecedor,"
                           " digito_conta_corrente, tipo_chave, chave_pix], '|', '') FROM zorve_mat.fornecedor"
                           " WHERE codigo_fornecedor = %1")
                .arg(fornecedor));
        // Filled once only, because later calls read a registry that a test has already changed.
        // %L quotes each value as an SQL literal and writes NULL for a missing one. The numeric
        // cast is needed since a bare literal in VALUES becomes text, which PostgreSQL does not
        // assign to a numeric column.
        if (cadastroOriginal.isEmpty())
            cadastroOriginal = adminValor(
                QStringLiteral("SELECT format('(%L::numeric, %L, %L, %L, %L, %L, %L)', codigo_banco, codigo_agencia, digito_agencia,"
                               " conta_corrente_fornecedor, digito_conta_corrente, tipo_chave, chave_pix)"
                               " FROM zorve_mat.fornecedor WHERE codigo_fornecedor = %1")
                    .arg(fornecedor));
        return linha;
    }

    // Opens the modalities of the copied title. Calling it again within a test is allowed, but the
    // tests here keep one reference for all their cases.
    TF_Titulo_Pagar_Detalhe& abre() { return abreModalidadesDoTitulo(*lista, chave); }
    // The window over a new row of the paying bank, or over a stored row of it in edit.
    TF_Titulo_Pagar_Detalhe_Modalidade& janela(TF_Titulo_Pagar_Detalhe& j, int banco, bool inserir, const QString& codigo = {},
                                               const QString& leiaute = {}, const QString& colunas = {},
                                               const QString& valores = {}) {
        // The stored path leaves the title with exactly one modality row, whatever the previous
        // case saved or inserted.
        if (!inserir) {
            // colunas and valores must be given together and in the same order; each gets its
            // leading comma here. With "codigo_banco_fornecedor" and "237" the lists end in ",
            // codigo_banco_fornecedor" and ", 237"; when both are empty the statement keeps its
            // five fixed columns.
            admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1;"
                                 "INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor, codigo_banco_modalidade,"
                                 " modalidade_pagamento, descricao_modalidade%4) VALUES (%1, 10, %2, '%3', 'x'%5)")
                      .arg(chave)
                      .arg(banco)
                      .arg(codigo, colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas, valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
            // The row was inserted behind the dataset's back, so the dataset is opened again
            // before last() can stand on it.
            j.AbreModalidades();
            j.Q_Titulo_Modalidade.last();
            j.Q_Titulo_Modalidade.edit();
        }
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        w.MainTable = &j.Q_Titulo_Modalidade;
        // A stored row is already in edit and skips this; otherwise a new row begins. An edit left
        // open by the previous case would be reused here instead of a fresh row, which is why the
        // cases end with cancel().
        if (!j.Q_Titulo_Modalidade.isEditing()) j.Q_Titulo_Modalidade.insert();
        // Set before MostraTabBanco, which chooses the tab from the paying bank.
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        // A stored row has its entry form from the INSERT above, so only a new row needs it
        // written here.
        if (inserir && !codigo.isEmpty()) campo(j, "MODALIDADE_PAGAMENTO").setAsString(codigo);
        // Assigned even when empty, so a layout from the previous case does not carry over. Bank
        // 237 depends on it: "CNAB 240" and "PAGFOR" lead to different tabs and edits.
        w.leiaute_pagfor = leiaute;
        w.MostraTabBanco();
        return w;
    }
    db::Field& campo(TF_Titulo_Pagar_Detalhe& j, const char* nome) { return j.Q_Titulo_Modalidade.fieldByName(QLatin1String(nome)); }
    // Expected names are read from the bank table, so the checks follow the demonstration data
    // instead of repeating it.
    QString nomeDoBanco(int codigo) {
        return adminValor(QStringLiteral("SELECT nome FROM zorve_fin.banco WHERE codigo_banco = %1").arg(codigo));
    }

    // Two forms of the same registry row are kept: cadastro is the readable text that tests
    // compare with registro(), cadastroOriginal is the SQL row that restauraCadastro() writes
    // back.
    QString ultimaChave, fornecedor, cadastro, cadastroOriginal;
    int chave = 0;
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// ---- the paying bank ----------------------------------------------------------------------------

// A bank with an electronic remittance shows its tab; one without, or unregistered, is refused
// with every tab hidden; an empty or zero code looks nothing up.
TEST_F(ModalidadeBancosTest, BancoPagadorNaSaida) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    // The refused banks fail for different reasons: 998 is registered without a remittance, 997 is
    // not registered at all. Zero and Null end with no tab as well, but without a message or an
    // Abort.
    const struct {
        QVariant banco;
        bool recusado;
        const char* aba;
    } casos[] = {{341, false, "TabItau"}, {998, true, ""}, {997, true, ""}, {0, false, ""}, {QVariant(), false, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.banco.toString().toStdString());
        // Each case starts from a window already opened on bank 1, so the exit has to replace or
        // hide what that bank showed.
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 1, true);
        campo(j, "CODIGO_BANCO_MODALIDADE").setValue(c.banco);
        ScriptedDialogs dialogos;
        if (c.recusado) {
            dialogos.expect(Kind::Error, QStringLiteral("Banco não Localizado! Por favor, verifique!"));
            EXPECT_THROW(w.DBEdit2Exit(), Abort);
            // A refused code must not leave a bank name beside it.
            EXPECT_TRUE(campo(j, "BANCO_MODALIDADE").isNull());
        } else {
            w.DBEdit2Exit();
        }
        QStringList visiveis;
        // Collects the visible tabs rather than testing the expected one, so an extra tab left
        // showing also fails: the joined text has to be exactly "TabItau" or empty.
        for (int i = 0; i < w.PageControl1->count(); ++i)
            if (w.PageControl1->isTabVisible(i)) visiveis << w.PageControl1->widget(i)->objectName();
        EXPECT_EQ(visiveis.join(u','), QLatin1String(c.aba));
        // Bank 341 is the single case with a tab, so its name can be asked for directly.
        if (*c.aba) {
            EXPECT_EQ(campo(j, "BANCO_MODALIDADE").asString(), nomeDoBanco(341));
        }
        j.Q_Titulo_Modalidade.cancel();
    }
}

// The supplier bank comes back from the row, the registry or the supplier's active account
// only when the paying bank changed on that exit; a new row keeps a bank already typed.
TEST_F(ModalidadeBancosTest, BancoDoFornecedorSegueOBancoPagador) {
    // The registry gets 33, the stored row 237 and the typed value is 409. With three different
    // banks the result tells which source the exit used.
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET codigo_banco = 33 WHERE codigo_fornecedor = %1").arg(fornecedor));
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 341, false, QStringLiteral("01"), {}, QStringLiteral("codigo_banco_fornecedor"),
                                                   QStringLiteral("237"));
    // The enter handler runs before the change, as it would for a user: the exit needs the bank
    // from that moment to tell whether it changed.
    w.DBEdit2Enter();
    // Stands for a supplier bank typed by hand while the paying bank stays 341; the exit must
    // leave it alone.
    campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(409);
    w.DBEdit2Exit();
    EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), 409);  // the paying bank did not change
    w.DBEdit2Enter();
    // Now the paying bank really goes from 341 to 1, and the typed 409 gives way to the row's
    // stored 237 and not to the registry's 33.
    campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(1);
    w.DBEdit2Exit();
    EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), 237);  // the stored one comes back
    EXPECT_EQ(campo(j, "BANCO_CREDITO").asString(), nomeDoBanco(237));
    j.Q_Titulo_Modalidade.cancel();

    // On a new row there is no stored bank to return to. An empty supplier bank takes 33 from the
    // registry, while 756 typed beforehand survives the same change from 341 to 237.
    for (const auto& [digitado, esperado] : {std::pair{QVariant(), 33}, std::pair{QVariant(756), 756}}) {
        SCOPED_TRACE(esperado);
        TF_Titulo_Pagar_Detalhe_Modalidade& n = janela(j, 341, true);
        campo(j, "CODIGO_BANCO_FORNECEDOR").setValue(digitado);
        n.DBEdit2Enter();
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(237);
        n.DBEdit2Exit();
        EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), esperado);
        j.Q_Titulo_Modalidade.cancel();
    }

    // Neither the registry nor an active account has a bank: 0, and no name.
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET codigo_banco = NULL WHERE codigo_fornecedor = %1").arg(fornecedor));
    // Deactivates the supplier's active accounts and returns their ids in the same statement, so
    // that exactly those can be switched back on. When there were none, '0' keeps the later IN
    // list valid SQL.
    const QString ativas = adminValor(
        QStringLiteral("WITH u AS (UPDATE zorve_fin.conta_corrente_entidade SET ativa = 0 WHERE ativa = 1 AND id_entidade ="
                       " (SELECT id_entidade FROM zorve_mat.fornecedor WHERE codigo_fornecedor = %1) RETURNING id_conta_corrente_entidade)"
                       " SELECT coalesce(string_agg(id_conta_corrente_entidade::text, ','), '0') FROM u")
            .arg(fornecedor));
    // Same change of paying bank as before, but with both fallbacks removed.
    TF_Titulo_Pagar_Detalhe_Modalidade& z = janela(j, 341, true);
    z.DBEdit2Enter();
    campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(1);
    z.DBEdit2Exit();
    EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), 0);
    EXPECT_TRUE(campo(j, "BANCO_CREDITO").isNull());
    j.Q_Titulo_Modalidade.cancel();
    // TearDown restores the registry but not this table, so the accounts are reactivated here.
    // Failed EXPECT checks above do not stop the test, so they do not prevent this line from
    // running.
    admin(QStringLiteral("UPDATE zorve_fin.conta_corrente_entidade SET ativa = 1 WHERE id_conta_corrente_entidade IN (%1)").arg(ativas));
}

// The paying bank's lookup offers only banks with an electronic remittance; the bank picked
// is left as if typed.
TEST_F(ModalidadeBancosTest, PesquisaDoBancoPagador) {
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 1, true);
    // Bank 998 exists but is not offered by this lookup, so answering with it picks nothing and
    // the row keeps bank 1.
    pesquisa.responde(QStringLiteral("Código"), 998);
    w.SpeedButton6Click();
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "CODIGO_BANCO_MODALIDADE").asInteger(), 1);
    pesquisa.responde(QStringLiteral("Código"), 341);
    // The key pressed in the edit has to reach the same lookup as the button used above.
    QTest::keyClick(w.DBEdit2, Qt::Key_F3);
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "CODIGO_BANCO_MODALIDADE").asInteger(), 341);
    // The visible tab shows that the pick also ran the exit, not merely that the code was written
    // to the field.
    EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabItau)));
    j.Q_Titulo_Modalidade.cancel();
}

// ---- the supplier's bank ------------------------------------------------------------------------

// Leaving the supplier bank of an account tab, by the tab's kind.
TEST_F(ModalidadeBancosTest, BancoDoFornecedorNasAbasDeConta) {
    // The tabs treat an unknown bank 999 in three ways: 41 and 756 show a box and abort, 237 shows
    // a box and goes on, 356 empties the name silently. An empty code leaves the name on 41 and 1
    // but clears it on 356. Bank 1 also drops the clearing code when the supplier's bank is 1 too:
    // "018" becomes empty, whereas with supplier bank 237 it stays.
    const struct {
        int banco;
        const char* edit;
        QVariant codigo;
        const char* nome;      // BANCO_CREDITO afterwards: a bank's code, "-" empty, "=" unchanged
        const char* mensagem;  // an error box, or null
        bool recusa;
        const char* compensacao;  // CODIGO_COMPENSACAO afterwards ("" empty)
    } casos[] = {
        {41, "edtBanrisulBancoFornecedor", 237, "237", nullptr, false, "018"},
        {41, "edtBanrisulBancoFornecedor", 999, "-", "Banco do Fornecedor não Localizado! Por favor, verifique!", true, "018"},
        {41, "edtBanrisulBancoFornecedor", QVariant(), "=", nullptr, false, "018"},
        {756, "DBEdit156", 999, "-", "Banco do Fornecedor não Localizado! Por favor, verifique!", true, "018"},
        {356, "dbeCodBancoFornReal", 999, "-", nullptr, false, "018"},
        {356, "dbeCodBancoFornReal", QVariant(), "-", nullptr, false, "018"},
        {341, "dbeCodBancoFornItau", 1, "1", nullptr, false, "018"},
        {237, "dbeCodBancoFornBradesco", 999, "-", "Banco não encontrado. Verifique!", false, "018"},
        {237, "dbeCodBancoFornBradesco", 341, "341", nullptr, false, "018"},
        {1, "dbeCodBancoForn", 1, "1", nullptr, false, ""},
        {1, "dbeCodBancoForn", 237, "237", nullptr, false, "018"},
        {1, "dbeCodBancoForn", QVariant(), "=", nullptr, false, "018"},
    };
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.edit), c.codigo.toString()).toStdString());
        // Bank 237 gets the CNAB 240 layout because the edit tested for it belongs to that
        // layout's tab.
        TF_Titulo_Pagar_Detalhe_Modalidade& w =
            janela(j, c.banco, true, QStringLiteral("03"), c.banco == 237 ? QStringLiteral("CNAB 240") : QString());
        // A marker no bank is called by, so that an untouched name can be told from one looked up
        // again or emptied.
        campo(j, "BANCO_CREDITO").setAsString(QStringLiteral("ANTES"));
        // Written after janela() has set up the row, so a difference at the end comes from the
        // exit under test.
        campo(j, "CODIGO_COMPENSACAO").setAsString(QStringLiteral("018"));
        campo(j, "CODIGO_BANCO_FORNECEDOR").setValue(c.codigo);
        // Stops at a misspelt control name in the table, before the exit is called with it.
        ASSERT_NE(w.Controle<DBEdit>(QLatin1String(c.edit)), nullptr);
        ScriptedDialogs dialogos;
        if (c.mensagem) dialogos.expect(Kind::Error, QString::fromUtf8(c.mensagem));
        // The message and the refusal are separate columns because a box does not imply an Abort,
        // as bank 237 shows.
        if (c.recusa) {
            EXPECT_THROW(w.BancoFornecedorContaExit(QLatin1String(c.edit)), Abort);
        } else {
            w.BancoFornecedorContaExit(QLatin1String(c.edit));
        }
        const QString nome = QLatin1String(c.nome);
        if (nome == u"=") {
            EXPECT_EQ(campo(j, "BANCO_CREDITO").asString(), QStringLiteral("ANTES"));
        } else if (nome == u"-") {
            EXPECT_TRUE(campo(j, "BANCO_CREDITO").isNull());
        } else {
            EXPECT_EQ(campo(j, "BANCO_CREDITO").asString(), nomeDoBanco(nome.toInt()));
        }
        // Checked after refusals too: an aborted exit must leave the clearing code as it was.
        EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO").asString(), QLatin1String(c.compensacao));
        // A refused code remains in the field for the user to correct. Null compares as an empty
        // string on both sides.
        EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asString(), c.codigo.toString());  // the code stays
        j.Q_Titulo_Modalidade.cancel();
    }
}

// A slip's bank: its name in the label; another bank brings its default bar-code type, the
// same bank keeps a type chosen by hand, a bank without a default leaves the type.
TEST_F(ModalidadeBancosTest, BancoDoBoletoETipoDeCodigoDeBarras) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 341, true, QStringLiteral("31"));
    // Starts with no remembered slip bank, so that bank 1 in the first step counts as a change.
    w.NovoCodBanco = 0;
    auto* rotulo = w.Controle<QLabel>(QStringLiteral("lblBancoFornItau"));
    ASSERT_NE(rotulo, nullptr);
    // The steps share one row and depend on their order. Going to bank 1 brings 90001; 90002
    // chosen by hand survives a second exit on bank 1; bank 237 brings 90003; bank 33 has no
    // default, so 90003 stays, and a 90002 set by hand stays as well.
    const struct {
        int banco;
        QVariant tipoAntes;  // Null: leave as it is
        int tipoDepois;
    } passos[] = {{1, QVariant(), 90001}, {1, 90002, 90002}, {237, QVariant(), 90003}, {33, QVariant(), 90003}, {33, 90002, 90002}};
    for (const auto& p : passos) {
        SCOPED_TRACE(p.banco);
        // Simulates the user's own choice of type before leaving the bank again.
        if (!p.tipoAntes.isNull()) campo(j, "ID_TIPO_CODBAR").setValue(p.tipoAntes);
        campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(p.banco);
        w.BancoFornecedorBoletoExit(QStringLiteral("dbtCodBancoFornItau"));
        EXPECT_EQ(rotulo->text(), nomeDoBanco(p.banco));
        EXPECT_EQ(campo(j, "ID_TIPO_CODBAR").asInteger(), p.tipoDepois);
    }
    j.Q_Titulo_Modalidade.cancel();

    // Bank 237 CNAB 240 says so of an unregistered slip bank and goes on.
    TF_Titulo_Pagar_Detalhe_Modalidade& b = janela(j, 237, true, QStringLiteral("31"), QStringLiteral("CNAB 240"));
    campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(999);
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Error, QStringLiteral("Banco não encontrado. Verifique!"));
    // Called without expecting an Abort: after the message the exit returns normally, and the
    // label is left empty so it cannot name the previous bank.
    b.BancoFornecedorBoletoExit(QStringLiteral("dbtCodBancoFornBradesco"));
    EXPECT_TRUE(b.Controle<QLabel>(QStringLiteral("lblBancoFornBradesco"))->text().isEmpty());
    j.Q_Titulo_Modalidade.cancel();
}

// The supplier-bank lookup stores the bank picked and runs the edit's exit; a cancel changes
// nothing; F3 in an edit locked for a favoured party does nothing.
TEST_F(ModalidadeBancosTest, PesquisaDoBancoDoFornecedor) {
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    // Entry form "31" opens the slip side of bank 756, where the bank's name goes to a label and
    // not to BANCO_CREDITO.
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 756, true, QStringLiteral("31"));
    auto* edit = w.Controle<DBEdit>(QStringLiteral("DBEdtCodBancoFornSicoob"));
    auto* botao = w.Controle<QPushButton>(QStringLiteral("SpBBancoFornSicoob"));
    ASSERT_TRUE(edit && botao);
    EXPECT_TRUE(botao->isEnabled());
    pesquisa.responde(QStringLiteral("Código"), 237);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), 237);
    // The label is filled by the edit's exit, so this proves the pick ran it after storing the
    // code.
    EXPECT_EQ(w.Controle<QLabel>(QStringLiteral("LblBancoFornSicoob"))->text(), nomeDoBanco(237));
    // A Null answer plays the cancelled lookup; the button is used this time so that both ways of
    // opening are covered.
    pesquisa.responde(QStringLiteral("Código"), QVariant());
    botao->click();
    EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), 237);

    auto* conta = w.Controle<DBEdit>(QStringLiteral("DBEdit156"));
    // Locks the edit while its button is enabled by the next line. With the button available, the
    // lock on the edit alone has to stop F3.
    HabilitaCampo(conta, false);
    w.Controle(QStringLiteral("SpeedButton29"))->setEnabled(true);
    pesquisa.responde(QStringLiteral("Código"), 341);
    QTest::keyClick(conta, Qt::Key_F3);
    // Both checks matter: the lookup must not open, and the 341 waiting as an answer must not
    // reach the row.
    EXPECT_FALSE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), 237);
    HabilitaCampo(conta, true);
    j.Q_Titulo_Modalidade.cancel();
}

// The older layouts' supplier-bank lookups are enabled and a bank picked runs the edit's own
// exit: the bank's name, on the slip tabs in the tab's label; the DOC tab's edit has no exit
// and is named through the credit tab's; the DDA tab shows another bank's slip data.
TEST_F(ModalidadeBancosTest, PesquisaDoBancoNosLeiautesAntigos) {
    // The bank's own row is switched to the older layout as well as the window's field, so that
    // the two agree whichever one is read.
    admin(QStringLiteral("UPDATE zorve_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
    // Restores the layout however the test ends. The ASSERT in the loop returns from the function
    // at once, and TearDown does not touch the bank table.
    const auto leiaute = qScopeGuard([] {
        TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237"));
    });
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    // DBEdit115 appears twice to cover both states of Panel14: with paying bank 237, supplier bank
    // 341 shows it and 237 itself hides it.
    const struct {
        int banco;
        const char* edit;
        const char* botao;
        int codigo;
        const char* rotulo;  // the label naming the bank, or null for BANCO_CREDITO
        int painel14;        // Panel14 shown afterwards (1, 0), or not checked (-1)
    } casos[] = {
        {237, "DBEdit19", "SpeedButton2", 341, nullptr, -1},   {237, "DBEdit26", "SpeedButton3", 1, nullptr, -1},
        {237, "DBEdit115", "SpeedButton4", 341, nullptr, 1},   {237, "DBEdit115", "SpeedButton4", 237, nullptr, 0},
        {237, "edBanco", "B_Banco_Pagfor", 341, "lbbanco", -1}, {399, "DBEdit6", "SpeedButton8", 341, nullptr, -1},
        {399, "DBEdit13", "SpeedButton10", 1, "Label21", -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.edit)).arg(c.codigo).toStdString());
        // Only bank 237 needs a layout named here; bank 399 is opened with an empty one.
        TF_Titulo_Pagar_Detalhe_Modalidade& w =
            janela(j, c.banco, true, QStringLiteral("01"), c.banco == 237 ? QStringLiteral("PAGFOR") : QString());
        auto* edit = w.Controle<DBEdit>(QLatin1String(c.edit));
        auto* botao = w.Controle<QPushButton>(QLatin1String(c.botao));
        ASSERT_TRUE(edit && botao);
        EXPECT_TRUE(botao->isEnabled());
        // This link is what lets F3 in the edit find its button, so it is checked beside the
        // click.
        EXPECT_EQ(edit->lookupButton(), botao);
        // Emptied so that the name found afterwards can come only from this pick.
        campo(j, "BANCO_CREDITO").clear();
        pesquisa.responde(QStringLiteral("Código"), c.codigo);
        botao->click();
        EXPECT_TRUE(pesquisa.abriu());
        EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asInteger(), c.codigo);
        // Where the tab names the bank in a label, BANCO_CREDITO is not checked.
        if (c.rotulo) {
            EXPECT_EQ(w.Controle<QLabel>(QLatin1String(c.rotulo))->text(), nomeDoBanco(c.codigo));
        } else {
            EXPECT_EQ(campo(j, "BANCO_CREDITO").asString(), nomeDoBanco(c.codigo));
        }
        if (c.painel14 >= 0) {
            EXPECT_EQ(!w.Controle(QStringLiteral("Panel14"))->isHidden(), c.painel14 == 1);
        }
        j.Q_Titulo_Modalidade.cancel();
    }
}

// Every "Cadastrar Bancos" of the slip tabs opens the bank register.
TEST_F(ModalidadeBancosTest, CadastrarBancosDasAbasDeBoleto) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 1, true);
    // The buttons belong to the tabs of several banks, yet one window opened on bank 1 serves for
    // all: they are reached by name, and click() works on a button whose tab is hidden.
    for (const char* nome : {"cadBanco", "SpeedButton14", "SpeedButton35", "SpeedButton25", "SpeedButton21", "SpeedButton15",
                             "SpeedButton17", "btnCadastraBancoSafra", "SpeedButton36", "SpeedButton19", "SpeedButton31"}) {
        SCOPED_TRACE(nome);
        auto* b = w.Controle<QPushButton>(QLatin1String(nome));
        ASSERT_NE(b, nullptr);
        // A disabled button ignores click(), so this tells a locked button apart from one that
        // opens nothing.
        EXPECT_TRUE(b->isEnabled());
        QString aberta;
        // Must exist before the click, which does not return until the modal window closes. The
        // callback notes the window's name and closes it; without that the test would hang.
        ModalDriver motorista([&](QWidget* janelaModal) {
            aberta = janelaModal->objectName();
            janelaModal->close();
        });
        b->click();
        EXPECT_TRUE(motorista.ran());
        EXPECT_EQ(aberta, QStringLiteral("F_Banco"));
    }
    j.Q_Titulo_Modalidade.cancel();
}

// Bank 745's branch: its name from the constant list, picked or typed.
TEST_F(ModalidadeBancosTest, FilialDoCitibank) {
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 745, true, QStringLiteral("073"));
    auto* rotulo = w.Controle<QLabel>(QStringLiteral("lblFilialCitiBank"));
    ASSERT_NE(rotulo, nullptr);
    // "004" comes first so that the label holds CAMPINAS when the unknown and the empty code
    // follow; both have to clear it, not just find nothing.
    for (const auto& [codigo, filial] : {std::pair{"004", "CAMPINAS"}, {"999", ""}, {"", ""}}) {
        campo(j, "CODIGO_FILIAL").setAsString(QLatin1String(codigo));
        w.dbeFilialCitiBankExit();
        EXPECT_EQ(rotulo->text(), QLatin1String(filial)) << codigo;
    }
    pesquisa.responde(QStringLiteral("Código"), QStringLiteral("011"));
    // The pick stores the code and names the branch in one go, with no separate call of the exit.
    w.psqFilialCitiBankClick();
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "CODIGO_FILIAL").asString(), QStringLiteral("011"));
    EXPECT_EQ(rotulo->text(), QStringLiteral("PORTO ALEGRE"));
    j.Q_Titulo_Modalidade.cancel();
}

// ---- the supplier registry ------------------------------------------------------------------

// The account path writes the modality's account (numbers as typed) and says so; No writes
// nothing.
TEST_F(ModalidadeBancosTest, AtualizaContaDoFornecedor) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    // Entry form "45" is included for bank 756 on purpose: there it still updates the account,
    // while for bank 41 the same code takes the PIX path.
    for (const auto& [banco, forma] : {std::pair{41, "41"}, std::pair{756, "45"}}) {
        SCOPED_TRACE(banco);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, banco, false, QLatin1String(forma));
        campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(341);
        campo(j, "CODIGO_AGENCIA_FORNECEDOR").setAsString(QStringLiteral("0123"));
        campo(j, "DIGITO_AGENCIA_FORNECEDOR").setAsString(QStringLiteral("4"));
        campo(j, "CONTA_CORRENTE_FORNECEDOR").setAsString(QStringLiteral("0098765"));
        campo(j, "DIGITO_CONTA_FORNECEDOR").setAsString(QStringLiteral("X"));
        {
            // The inner block ends this script before the second one is set up, so the two answers
            // to the same question cannot mix.
            ScriptedDialogs dialogos;
            dialogos.expect(Kind::Confirmation, QString::fromUtf8(kPergunta), Button::No);
            w.B_AtualizaCadFornClick();
        }
        EXPECT_EQ(registro(), cadastro);
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Confirmation, QString::fromUtf8(kPergunta), Button::Yes);
        dialogos.expect(Kind::Warning, QStringLiteral("Dados atualizados!"));
        w.B_AtualizaCadFornClick();
        // Leading zeros must survive: "0123" and "0098765" are stored as text, not as 123 and
        // 98765. Only the beginning is compared, since the key type and key after it are not part
        // of this path.
        EXPECT_TRUE(registro().startsWith(QStringLiteral("341|0123|4|0098765|X"))) << registro().toStdString();
        // The update must close its own transaction, or later work on the shared connection would
        // run inside it.
        EXPECT_FALSE(Data_Base().inTransaction());
        EXPECT_TRUE(j.Q_Titulo_Modalidade.isEditing());  // the modality itself is not saved
        j.Q_Titulo_Modalidade.cancel();
        // The next round's "No" answer is compared with cadastro, so the registry has to be back
        // to its first state by then.
        restauraCadastro();
    }
}

// Every refusal says it could not update and leaves the registry as it was.
TEST_F(ModalidadeBancosTest, AtualizacaoRecusadaNaoGravaNada) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    // Each case breaks one thing and keeps the rest valid, so its refusal has a single cause. The
    // first two fail on the account number, the others on the user's right and on the supplier.
    const struct {
        const char* caso;
        const char* conta;
        bool semDireito;
        bool fornecedorDesconhecido;
    } casos[] = {{"conta vazia", "", false, false},
                 {"conta com letras", "12A45", false, false},
                 {"sem direito", "12345", true, false},
                 {"fornecedor sem cadastro", "12345", false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 341, false, QStringLiteral("41"));
        campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
        campo(j, "CODIGO_AGENCIA_FORNECEDOR").setAsString(QStringLiteral("1234"));
        campo(j, "CONTA_CORRENTE_FORNECEDOR").setAsString(QLatin1String(c.conta));
        // The row is written for the user the application connects as, in upper case, and is
        // removed at the end of the case so that the unknown-supplier case does not fail for lack
        // of the right.
        if (c.semDireito)
            admin(QStringLiteral("INSERT INTO zorve.direito_form VALUES (upper('%1'), 'F_TITULO_PAGAR', 0, 1, 0)")
                      .arg(TestDatabase::instance().userA().user));
        // The list's current title is shared by all the cases, so its supplier is kept here and
        // put back after the check.
        const QVariant antes = lista->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
        if (c.fornecedorDesconhecido) lista->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(987654);
        ScriptedDialogs dialogos;
        // The question comes first even when the update is bound to fail; the refusal follows the
        // "Yes".
        dialogos.expect(Kind::Confirmation, QString::fromUtf8(kPergunta), Button::Yes);
        dialogos.expect(Kind::Warning, QString::fromUtf8(kFalha));
        EXPECT_THROW(w.B_AtualizaCadFornClick(), Abort);
        EXPECT_EQ(registro(), cadastro);
        // A refused update has to roll back what it began, not only leave the row unchanged.
        EXPECT_FALSE(Data_Base().inTransaction());
        lista->Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(antes);
        admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE form = 'F_TITULO_PAGAR'"));
        j.Q_Titulo_Modalidade.cancel();
    }
    // The window's own right is checked before the database is asked.
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 341, false, QStringLiteral("41"));
    campo(j, "CONTA_CORRENTE_FORNECEDOR").setAsString(QStringLiteral("12345"));
    // Set on the window, with no rights row in the database, so this refusal can come only from
    // the flag. It is reset below because janela() hands out the same window again.
    w.NO_Update = true;
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Confirmation, QString::fromUtf8(kPergunta), Button::Yes);
    dialogos.expect(Kind::Warning, QString::fromUtf8(kFalha));
    EXPECT_THROW(w.B_AtualizaCadFornClick(), Abort);
    w.NO_Update = false;
    EXPECT_EQ(registro(), cadastro);
    j.Q_Titulo_Modalidade.cancel();
}

// The PIX path of banks 341, 237, 41 and 637 writes only the key type and key, upper-cased,
// without a message; a bad key says why, then that the update failed.
TEST_F(ModalidadeBancosTest, AtualizaChavePixDoFornecedor) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    // The PIX entry form differs by bank: "45" for 341 and "47" for 637.
    for (const auto& [banco, forma] : {std::pair{341, "45"}, std::pair{637, "47"}}) {
        SCOPED_TRACE(banco);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, banco, false, QLatin1String(forma));
        campo(j, "TIPO_CHAVE").setAsString(QStringLiteral("02"));
        campo(j, "CHAVE_PIX").setAsString(QStringLiteral("fulano@exemplo.com.br"));
        ScriptedDialogs dialogos;
        // Just the question is scripted: unlike the account path, success here shows no closing
        // box.
        dialogos.expect(Kind::Confirmation, QString::fromUtf8(kPergunta), Button::Yes);
        w.B_AtualizaCadFornClick();
        // Keeps the fields from the first to the third from the end, which drops the key type and
        // the key. From "1|2|3|4|5|02|K" it leaves "1|2|3|4|5", so the comparison below also
        // proves that the account columns did not change.
        const QString antes = cadastro.section(u'|', 0, -3);
        EXPECT_EQ(registro(), antes + QStringLiteral("|02|FULANO@EXEMPLO.COM.BR"));
        j.Q_Titulo_Modalidade.cancel();
        restauraCadastro();
    }
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41, false, QStringLiteral("45"));
    campo(j, "TIPO_CHAVE").setAsString(QStringLiteral("02"));
    campo(j, "CHAVE_PIX").setAsString(QStringLiteral("fulano.exemplo.com"));
    ScriptedDialogs dialogos;
    // The boxes come in this order: the question, the reason from the key check, then the general
    // failure.
    dialogos.expect(Kind::Confirmation, QString::fromUtf8(kPergunta), Button::Yes);
    dialogos.expect(Kind::Error, QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    dialogos.expect(Kind::Warning, QString::fromUtf8(kFalha));
    EXPECT_THROW(w.B_AtualizaCadFornClick(), Abort);
    EXPECT_EQ(registro(), cadastro);
    j.Q_Titulo_Modalidade.cancel();

    // The application role cannot write the key past the routine.
    db::Query q(Data_Base(), {QStringLiteral("UPDATE zorve_mat.fornecedor SET chave_pix = 'X' WHERE codigo_fornecedor = :f")});
    q.paramByName(QStringLiteral("f")).setValue(fornecedor.toInt());
    // Data_Base() is the application's own connection, not the administrator's used by admin(), so
    // the database itself has to reject this statement. The kind of exception does not matter
    // here.
    EXPECT_ANY_THROW(q.execSql());
    EXPECT_EQ(registro(), cadastro);
}

// ---- FGTS, payee, codes -----------------------------------------------------------------------

// An FGTS box writes the row as it is clicked; a new row paying FGTS takes taxpayer type 2, a
// stored one keeps its own; outside an edit nothing happens.
TEST_F(ModalidadeBancosTest, CaixasDeFgts) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    // The box has a different name on each bank's tab, but all of them write the same two columns.
    const std::pair<int, const char*> caixas[] = {
        {1, "ckPagFGTSBB"}, {356, "ckPagFGTSReal"}, {41, "cxDBCheckBox2"}, {637, "cxDBCheckBox1"}, {756, "CkBPgtoFGTSSicoob"}};
    for (const auto& [banco, nome] : caixas) {
        for (bool inserir : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg(inserir).toStdString());
            TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, banco, inserir, QStringLiteral("11"));
            auto* caixa = w.Controle<QCheckBox>(QLatin1String(nome));
            ASSERT_NE(caixa, nullptr);
            // click() has no effect on a disabled box, and the window may have disabled it for
            // this entry form.
            caixa->setEnabled(true);
            // Starts from "1" so that the new row's change to "2" is visible and the stored row's
            // "1" shows that nothing replaced it.
            campo(j, "TIPO_CONTRIBUINTE").setAsString(QStringLiteral("1"));
            caixa->click();
            EXPECT_EQ(campo(j, "PAGAMENTO_FGTS").asString(), QStringLiteral("1"));
            EXPECT_EQ(campo(j, "TIPO_CONTRIBUINTE").asString(), inserir ? QStringLiteral("2") : QStringLiteral("1"));
            // Clearing the box writes "0", not Null.
            caixa->click();
            EXPECT_EQ(campo(j, "PAGAMENTO_FGTS").asString(), QStringLiteral("0"));
            j.Q_Titulo_Modalidade.cancel();
        }
    }
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 756, false, QStringLiteral("11"));
    // Leaves the dataset browsing, then calls the handler directly. It must neither fail nor put
    // the row back into edit.
    j.Q_Titulo_Modalidade.cancel();
    w.CkBPgtoFGTSSicoobPropertiesChange();
    EXPECT_FALSE(j.Q_Titulo_Modalidade.isEditing());
}

// A payee name left filled makes the payee an individual, also over a company.
TEST_F(ModalidadeBancosTest, NomeDoFavorecidoFazPessoaFisica) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 422, true, QStringLiteral("TED"));
    // The type is set to "J" before each name. With an empty name it stays "J"; with "FULANO" the
    // exit turns it into "F".
    for (const auto& [nome, tipo] : {std::pair{"", "J"}, std::pair{"FULANO", "F"}}) {
        campo(j, "TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("J"));
        campo(j, "RAZAO_SOCIAL_FAVORECIDO").setAsString(QLatin1String(nome));
        w.DBEdit32Exit();
        EXPECT_EQ(campo(j, "TIPO_PESSOA_FAVORECIDO").asString(), QLatin1String(tipo)) << nome;
    }
    j.Q_Titulo_Modalidade.cancel();
}

// The collection bar code's clear button empties the entry and the row's bar code.
TEST_F(ModalidadeBancosTest, LimpaCodigoDeBarrasDeTributos) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 33, true, QStringLiteral("11"));
    auto* e = w.Controle<QLineEdit>(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra"));
    // The entry and the row's column are filled separately, so the checks can show that the button
    // empties both and not just one.
    e->setText(QStringLiteral("8361"));
    campo(j, "CODIGO_BARRA_BOLETO").setAsString(QStringLiteral("8361"));
    w.Controle<QPushButton>(QStringLiteral("SpeedButton24"))->click();
    EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(campo(j, "CODIGO_BARRA_BOLETO").isNull());
    j.Q_Titulo_Modalidade.cancel();
}

// The payment codes of banks 237 CNAB 240 and 341: known, unknown and zero codes, the lookup.
TEST_F(ModalidadeBancosTest, CodigosDePagamentoDo237EDo341) {
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    // The two banks have their own edit and button but are held to the same results. Bank 237
    // needs its CNAB 240 layout to have these controls in use.
    const struct {
        int banco;
        const char* leiaute;
        const char* edit;
        const char* botao;
    } bancos[] = {{237, "CNAB 240", "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"},
                  {341, "", "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"}};
    for (const auto& b : bancos) {
        SCOPED_TRACE(b.banco);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, b.banco, false, QStringLiteral("16"), QLatin1String(b.leiaute));
        auto* edit = w.Controle<DBEdit>(QLatin1String(b.edit));
        auto* botao = w.Controle<QPushButton>(QLatin1String(b.botao));
        ASSERT_TRUE(edit && botao);
        EXPECT_TRUE(botao->isEnabled());
        // The cases run on one row without a cancel between them, so the order counts: 2208 gives
        // key 90002, zero leaves that 90002 in place, and 9999 reports the unknown code and
        // empties it.
        const struct {
            QVariant codigo;
            const char* mensagem;
            const char* id;
        } casos[] = {{2208, nullptr, "90002"}, {0, nullptr, "90002"}, {9999, "Atenção! \nCódigo de Pagamento não localizado!", ""}};
        for (const auto& c : casos) {
            campo(j, "CODIGO_PARAMETRO_PAG_INSS").setValue(c.codigo);
            ScriptedDialogs dialogos;
            if (c.mensagem) dialogos.expect(Kind::Error, QString::fromUtf8(c.mensagem));
            // Each bank's exit is a routine of its own, so both have to be called for the table to
            // cover them.
            if (b.banco == 237) w.dbtCodigoPagamentoBradescoExit();
            else w.dbtCodigoPagamentoItauExit();
            EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QLatin1String(c.id)) << c.codigo.toString().toStdString();
        }
        // Follows the unknown code, so the key is empty at this point and 90003 can come only from
        // the pick.
        pesquisa.responde(QStringLiteral("Código"), 1007);
        QTest::keyClick(edit, Qt::Key_F3);
        EXPECT_TRUE(pesquisa.abriu());
        EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QStringLiteral("90003"));
        EXPECT_EQ(campo(j, "DESCRICAO_PARAMETRO_PAG_INSS").asString(),
                  QStringLiteral("Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"));
        j.Q_Titulo_Modalidade.cancel();
    }
}

}  // namespace
