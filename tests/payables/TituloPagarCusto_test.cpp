// A title's cost lines, installments and occurrences on copies of the demo titles: the checks
// before a line is stored in both charts of accounts, the lines an invoice title derives, the
// apportionment table, the installments' numbers, dates, values and lines, and the
// occurrences' complements, rights and deletion rules.
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Each test works on copies of demo titles, whose keys are higher than any key present when the
// test began. That single rule lets the teardown tell the test's titles from the demo's without
// the tests having to list what they made.
class TituloPagarCustoTest : public DataModuleFixture {
protected:
    // The demo rows are loaded once for the whole suite and shared by its tests, so a test that
    // changes a shared row, such as a kind of title, an invoice or an employee, has to put it back
    // itself.
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Read before the test makes its first copy; a key taken later would leave the earlier
        // copies out of the teardown.
        ultimaChave = adminValor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM zorve_fin.titulo_pagar"));
        // The settings are written before the list window is constructed, so the windows start
        // from the separate budget chart and from no minimum due term. A test that needs other
        // settings changes them afterwards.
        admin(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 0, calculo_faturamento = NULL,"
                             " aprovacao_pagamento = 1, utiliza_replicacao_dados = 0"));
        admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 0"));
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override {
        // The window goes before its rows do: several tests leave the title dataset in edit, and
        // it should be gone when the titles under it are deleted.
        lista.reset();
        // Kept as a subselect and not as a list of keys. The single `arg` at the end of the
        // deletion below puts it in all four places marked %1.
        const QString novos = QStringLiteral("(SELECT sequencial_titulo_pagar FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1)")
                                  .arg(ultimaChave);
        // The order matters twice. Logistics occurrences are found through the history rows, so
        // they go before them. The titles go last, because the subselect reads the title table:
        // with the titles deleted first it would yield no keys, and the rows that refer to them
        // would stay.
        admin(QStringLiteral("DELETE FROM zorve_fin.ocorrencia_logistica WHERE id_historico_ocorrencia IN (SELECT id_historico_ocorrencia"
                             " FROM zorve_fin.historico_ocorrencia WHERE sequencial_titulo_pagar IN %1);"
                             "DELETE FROM zorve_fin.historico_ocorrencia WHERE sequencial_titulo_pagar IN %1;"
                             "DELETE FROM zorve_mat.vencimentos_nota WHERE sequencial_titulo_pagar IN %1;"
                             "DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar IN %1;"
                             "DELETE FROM zorve_fin.parametros_empenho WHERE id_parametro = 90001;"
                             "UPDATE zorve.config_zorve SET plano_contas_unificado = 0, calculo_faturamento = NULL")
                  .arg(novos));
        // The base teardown runs last, mirroring the setup, where it ran first.
        DataModuleFixture::TearDown();
    }

    // A copy of a demo title under a new key and number, with `ajustes` (SET clauses) applied.
    void linha(int titulo, int empenho, const QString& objeto, const QString& valor) {
        // Writes the line straight into the table, past the checks that posting through the
        // window's dataset would run, so a test can build any starting state. An open dataset does
        // not see the new line until `AbreCusto` is called again. `objeto` and `valor` go in as
        // SQL text.
        admin(QStringLiteral("INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
                             " codigo_objeto_custo, valor) VALUES (nextval('zorve_fin.sq_custo_titulo_pagar'), %1, %2, %3, %4)")
                  .arg(titulo)
                  .arg(empenho)
                  .arg(objeto, valor));
    }

    // The list on the title and the record window over it, as when it is shown for change.
    TF_Titulo_Pagar_Detalhe& abre(int chave) {
        db::Query& q = lista->Q_TituloPagar;
        lista->AbreParaAdiantamento(chave);
        // An EXPECT and not an ASSERT, because the fatal form returns without a value and cannot
        // be used in a function that returns a reference.
        EXPECT_EQ(q.recordCount(), 1);
        TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
        // The record window is not shown here, so what it needs is set by hand: the dataset it
        // works on, then the edit state, then its two detail datasets. The title stays in edit
        // when this returns, and a test that opens several titles in a loop cancels that edit
        // before the next one.
        j.MainTable = &q;
        j.AtivaOuDesativa = true;
        q.edit();
        j.AbreCusto();
        j.AbreOcorrencias();
        return j;
    }
    // The value as the window holds it, unsaved changes included. `valorDe` gives the stored one,
    // and comparing the two tells a saved change from a pending one.
    db::Field& titulo(const char* nome) { return lista->Q_TituloPagar.fieldByName(QLatin1String(nome)); }
    // `coluna` is placed in the SELECT as it is, so it may be a whole SQL expression, such as a
    // date passed through `to_char` or several columns joined into one text.
    QString valorDe(int chave, const char* coluna) {
        return adminValor(QStringLiteral("SELECT %1 FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %2")
                              .arg(QLatin1String(coluna))
                              .arg(chave));
    }
    // The stored lines in order of creation, each as account, cost object and value:
    // "20:12:8000.00 22:-:4000.00" is two lines, the second without a cost object. Without the
    // `coalesce` a missing object would make the whole item null, and `string_agg` would leave the
    // line out unnoticed. A title without lines compares equal to `QString()`.
    QString linhas(int chave) {
        return adminValor(QStringLiteral("SELECT string_agg(codigo_empenho || ':' || coalesce(CAST(codigo_objeto_custo AS varchar), '-')"
                                         " || ':' || valor, ' ' ORDER BY id_custo_titulo_pagar) FROM zorve_fin.custo_titulo_pagar"
                                         " WHERE sequencial_titulo_pagar = %1")
                              .arg(chave));
    }

    // The highest title key before the test; titles above it belong to the test and are deleted
    // with it.
    QString ultimaChave;
    // Built anew for each test, so no open dataset or edit state passes from one test to the next.
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// ---- cost lines ---------------------------------------------------------------------------

// Each check before a line is stored, in the budget chart and in the unified chart: the
// message, or none and the cost object the line ends with.
TEST_F(TituloPagarCustoTest, ChecagensDaLinhaNosDoisPlanos) {
    // The same pair can end differently in the two charts. Account 21 with object 12 is refused in
    // the budget chart, but in the unified chart it is stored with object 13, the account's only
    // one. Account 22, which has no cost centre, is stored there with the object cleared.
    struct Caso {
        const char* nome;
        int unificado;
        int empenho;
        // A variant, so that an empty one stands for a line without a cost object.
        QVariant objeto;
        Kind tipo;
        const char* mensagem;  // nullptr: stored
        // Read only for a line that is accepted; for a refused one the message is the whole
        // expectation.
        const char* objetoFinal;
        // SQL that sets the scene for this case alone. It runs inside a transaction, so several
        // statements take effect together or not at all.
        const char* preparo;
    } casos[] = {
        {"orcamento aceito", 0, 20, 12, Kind::Information, nullptr, "12", ""},
        {"orcamento objeto de outro empenho", 0, 21, 12, Kind::Warning, "Objeto Custo Inexistente ou não permitido para o usuário!", "", ""},
        {"orcamento sem objeto", 0, 22, {}, Kind::Warning, "Empenho não cadastrado ou não permitido para o objeto de custo!", "", ""},
        {"orcamento empenho sem acesso", 0, 21, 13, Kind::Warning, "Empenho Inexistente ou não permitido para o usuário!",
         "", "DELETE FROM zorve_ger.objeto_custo_funcionario WHERE codigo_objeto_custo = 13"},
        {"grupo que nao e despesa", 0, 1, 11, Kind::Error,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", "", ""},
        {"prazo minimo do empenho", 0, 20, 12, Kind::Information, "O prazo de vencimento deve ser maior que 90 dias!", "",
         "INSERT INTO zorve_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) VALUES (90001, 20, 90)"},
        {"empenho com prazo zero desliga o da empresa", 0, 20, 12, Kind::Information, nullptr, "12",
         "UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 90;"
         "INSERT INTO zorve_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) VALUES (90001, 20, 0)"},
        {"unificado aceito", 1, 20, 12, Kind::Information, nullptr, "12", ""},
        {"unificado conta de um objeto preenche", 1, 21, 12, Kind::Information, nullptr, "13", ""},
        {"unificado conta sem centro de custo limpa", 1, 22, 12, Kind::Information, nullptr, "", ""},
        {"unificado objeto fora da conta", 1, 20, 11, Kind::Warning,
         "Conta Contábil não cadastrada ou não permitida para o objeto de custo!", "", ""},
        {"unificado conta sintetica", 1, 20, 12, Kind::Error,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
         "", "INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, conta_pai) VALUES (90999, 99, 1, 120)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        admin(QStringLiteral("BEGIN; %1; COMMIT;").arg(QLatin1String(caso.preparo)));
        // Undoes the preparations of all the cases after each one, whichever was applied, and also
        // when a check throws. The rights to object 13 are inserted again for the employees with a
        // user name; ON CONFLICT lets that pass where they were not removed.
        const auto desfaz = qScopeGuard([] {
            admin(QStringLiteral("DELETE FROM zorve_fin.parametros_empenho WHERE id_parametro = 90001;"
                                 "UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 0;"
                                 "DELETE FROM zorve_fis.conta_contabil WHERE codigo_conta_contabil = 90999;"
                                 "INSERT INTO zorve_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)"
                                 " SELECT 13, codigo_funcionario FROM zorve_rh.funcionario WHERE username IS NOT NULL"
                                 " ON CONFLICT DO NOTHING"));
        });
        // The setting is needed in two places. The windows were built in the setup, while it was
        // still 0, so their own members are set to the case's chart further down as well.
        admin(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = %1").arg(caso.unificado));
        // Due 30 days after issue: too soon for the account's minimum of 90 days, yet accepted
        // when the account's own minimum is 0, even though the company's is 90. The account's term
        // thus takes precedence, and its zero counts as a value, not as a missing one.
        const int chave = copiaTitulo(91002, QStringLiteral("data_vencimento = data_emissao + interval '30 days'"));
        TF_Titulo_Pagar_Detalhe& j = abre(chave);
        j.plano_contas_unificado = caso.unificado;
        j.F_Titulo_Pagar_Detalhe_Custo->plano_contas_unificado = caso.unificado;
        db::Query& q = j.Q_Custo_Titulo_Pagar;
        q.insert();
        q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(caso.empenho);
        q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(caso.objeto);
        ScriptedDialogs dialogos;
        if (caso.mensagem) {
            dialogos.expect(caso.tipo, QString::fromUtf8(caso.mensagem));
            // The refused post leaves the new line in the dataset, still being inserted, so it has
            // to be cancelled before the title can be left.
            EXPECT_THROW(q.post(), Abort);
            q.cancel();
        } else {
            q.post();
            EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), QString::fromUtf8(caso.objetoFinal));
            // The accepted line is a pending change of the dataset. It is dropped here, as only
            // the checks and the resulting object matter.
            q.cancelUpdates();
        }
        // Ends the edit that `abre` began, so the next case can move the list to another copy.
        lista->Q_TituloPagar.cancel();
    }
}

// The first line takes the whole value; the next the rest; deleting the last warns with the
// whole value.
TEST_F(TituloPagarCustoTest, PropostaDaLinhaEAvisoDoQueFalta) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    db::Query& q = j.Q_Custo_Titulo_Pagar;
    // With no lines yet, the proposal is the title's whole value.
    q.insert();
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("1000.00"));
    q.cancel();
    linha(chave, 20, QStringLiteral("12"), QStringLiteral("250.10"));
    // The line above went straight into the table, so the dataset is read again before the rest is
    // proposed: 1000.00 - 250.10 = 749.90.
    j.AbreCusto();
    q.insert();
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("749.90"));
    q.cancel();

    ScriptedDialogs dialogos;
    // Deleting the only line asks first and then warns. The missing amount is computed after the
    // deletion, so it is the full 1000,00 and not the 749,90 that was missing before.
    dialogos.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
    dialogos.expect(Kind::Warning, QStringLiteral("Atenção! Faltam 1000,00 a serem distribuídos na apuração dos custos!!!"));
    j.b_excluiClick();
    EXPECT_EQ(linhas(chave), QString());
}

// The lines agree with the value when both read the same to the centavo.
TEST_F(TituloPagarCustoTest, RateioConfereAoCentavo) {
    // The check on the total applies to kinds of title that require apportionment, so kind 90001
    // is marked as one and the copies below are given that kind. The restoring statement clears
    // the mark on all kinds.
    admin(QStringLiteral("UPDATE zorve_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = 90001"));
    const auto restaura = qScopeGuard(
        [] { admin(QStringLiteral("UPDATE zorve_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0")); });
    // One centavo decides: 100.00 against a title of 100 passes, 99.99 stops with both amounts in
    // the message.
    for (const auto& [linhaValor, confere] : {std::pair{"100.00", true}, std::pair{"99.99", false}}) {
        SCOPED_TRACE(linhaValor);
        const int chave = copiaTitulo(91002, QStringLiteral("valor = 100, sequencial_especie_titulo = 90001"));
        linha(chave, 20, QStringLiteral("12"), QLatin1String(linhaValor));
        TF_Titulo_Pagar_Detalhe& j = abre(chave);
        ScriptedDialogs dialogos;
        if (confere) {
            EXPECT_NO_THROW(j.Verifica_Rateio());
        } else {
            dialogos.expect(Kind::Error, QStringLiteral("O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !"));
            EXPECT_THROW(j.Verifica_Rateio(), Abort);
        }
        lista->Q_TituloPagar.cancel();
    }
}

// Lines of an invoice title change only in amount, observation and history, and are not deleted.
TEST_F(TituloPagarCustoTest, LinhasDaNotaSoMudamOValor) {
    const int chave = copiaTitulo(91101);
    // The database function derives the copy's lines from invoice 90035, so that the title has
    // lines that came from an invoice and not from typing.
    admin(QStringLiteral("SELECT zorve_mat.pkg_nota_entrada_custo_gera_custo_titulo_pagar(90035, %1, NULL)").arg(chave));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    db::Query& q = j.Q_Custo_Titulo_Pagar;
    // Fatal on failure, since the edits below would otherwise land on whichever line is current.
    ASSERT_TRUE(q.locate(QStringLiteral("CODIGO_EMPENHO"), {QVariant(20)}));
    const QString mensagem = QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                                            "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!");
    ScriptedDialogs dialogos;
    // A change of the amount alone is accepted. It is then withdrawn, so that the next edit starts
    // from the derived line and differs from it in the cost object only.
    q.edit();
    q.fieldByName(QStringLiteral("VALOR")).setValue(QVariant::fromValue(Decimal::parse("6000")));
    q.post();
    q.cancelUpdates();
    q.edit();
    q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(13);
    dialogos.expect(Kind::Error, mensagem);
    EXPECT_THROW(q.post(), Abort);
    q.cancel();
    dialogos.expect(Kind::Error, mensagem);
    // Removed through the dataset itself and not through the delete button, so the refusal comes
    // from the dataset's own rule and no confirmation is asked before it.
    EXPECT_THROW(q.remove(), Abort);
}

// A changed value of an invoice title is saved and its lines derived in one transaction; a
// failing derivation leaves the stored value and lines as they were.
TEST_F(TituloPagarCustoTest, LinhasDaNotaAcompanhamOValor) {
    const int chave = copiaTitulo(91101);
    admin(QStringLiteral("SELECT zorve_mat.pkg_nota_entrada_custo_gera_custo_titulo_pagar(90035, %1, NULL)").arg(chave));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // The new value is only in the dataset at this point; the call below both stores it and
    // derives the lines from it. The 12000 splits into 8000 and 4000, two thirds and one third,
    // and the window's dataset then shows the same two lines.
    titulo("VALOR").setValue(QVariant::fromValue(Decimal::parse("12000")));
    j.GeraCustoTituloPagar();
    EXPECT_EQ(valorDe(chave, "valor"), QStringLiteral("12000.00"));
    EXPECT_EQ(linhas(chave), QStringLiteral("20:12:8000.00 22:-:4000.00"));
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar.recordCount(), 2);

    // The trigger refuses any new cost line, which makes the derivation fail in the database. Were
    // the title's value committed on its own, 15000 would remain stored beside lines that still
    // add up to 12000.
    admin(QStringLiteral("CREATE OR REPLACE FUNCTION zorve_fin.teste_recusa_custo() RETURNS trigger LANGUAGE plpgsql AS"
                         " $$ BEGIN RAISE EXCEPTION 'custo recusado'; END $$;"
                         "CREATE TRIGGER teste_recusa_custo BEFORE INSERT ON zorve_fin.custo_titulo_pagar"
                         " FOR EACH ROW EXECUTE FUNCTION zorve_fin.teste_recusa_custo()"));
    // The trigger would break each later test that stores a cost line, so the guard drops it even
    // if a check throws. The function may stay, as CREATE OR REPLACE accepts it on the next run.
    const auto remove = qScopeGuard([] { admin(QStringLiteral("DROP TRIGGER teste_recusa_custo ON zorve_fin.custo_titulo_pagar")); });
    titulo("VALOR").setValue(QVariant::fromValue(Decimal::parse("15000")));
    EXPECT_THROW(j.GeraCustoTituloPagar(), db::DatabaseError);
    EXPECT_EQ(valorDe(chave, "valor"), QStringLiteral("12000.00"));
    EXPECT_EQ(linhas(chave), QStringLiteral("20:12:8000.00 22:-:4000.00"));
}

// The apportionment table writes its lines with the title's save.
TEST_F(TituloPagarCustoTest, DistribuicaoPelaTabelaDeRateio) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // Changed but not saved, to show which value is apportioned. The lines come out as 1200 and
    // 800, 60% and 40% of 2000; from the stored 1000 they would be 600 and 400.
    titulo("VALOR").setValue(QVariant::fromValue(Decimal::parse("2000")));
    j.Edit2->setText(QStringLiteral("90001"));
    // Leaving the field is what looks the table up. Its name then appears in the label and in the
    // question the button asks.
    j.Edit2Exit();
    EXPECT_EQ(j.Label44->text(), QStringLiteral("RATEIO ADMINISTRATIVO"));
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Confirmation, QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ADMINISTRATIVO?"),
                    Button::Yes);
    j.SpeedButton5Click();
    EXPECT_EQ(valorDe(chave, "valor"), QStringLiteral("2000.00"));
    EXPECT_EQ(linhas(chave), QStringLiteral("20:12:1200.00 21:13:800.00"));
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar.recordCount(), 2);
}

// ---- installments -------------------------------------------------------------------------

TEST(ParcelasTituloTest, NumerosDasParcelas) {
    // The count leaves out the title the numbers start from, so 2 yields the second and third of a
    // series. The number after the hyphen goes up by one and a "/3" after it is kept; a hyphen
    // with nothing after it counts as 1. Without a hyphen there is no prefix to keep: "1234"
    // continues as "-1235", and "ABC", which has no number, starts at "-1".
    const std::pair<const char*, QStringList> casos[] = {
        {"NF123-1", {QStringLiteral("NF123-2"), QStringLiteral("NF123-3")}},
        {"NF123-1/3", {QStringLiteral("NF123-2/3"), QStringLiteral("NF123-3/3")}},
        {"NF-", {QStringLiteral("NF-2"), QStringLiteral("NF-3")}},
        {"1234", {QStringLiteral("-1235"), QStringLiteral("-1236")}},
        {"ABC", {QStringLiteral("-1"), QStringLiteral("-2")}},
    };
    for (const auto& [numero, esperados] : casos) EXPECT_EQ(ParcelasTitulo::Numeros(QLatin1String(numero), 2), esperados) << numero;
}

// Days are counted from the start date, not from the previous installment: 10 January plus 30, 60
// and 90 days gives 9 February, 11 March and 10 April. A fixed day begins in the month after the
// start and is cut to each month's length on its own, so day 31 gives 28 February and then 31
// March again; in the leap year 2028, day 30 gives 29 February.
TEST(ParcelasTituloTest, VencimentosDasParcelas) {
    using V = ParcelasTitulo::Vencimento;
    struct Caso {
        V modo;
        QDate inicio;
        int dia;
        std::vector<QDate> esperadas;
    } casos[] = {
        {V::ProjecaoDias, QDate(2027, 1, 10), 0, {QDate(2027, 2, 9), QDate(2027, 3, 11), QDate(2027, 4, 10)}},
        {V::DataFixa, QDate(2027, 1, 10), 0, {QDate(2027, 1, 10), QDate(2027, 1, 10), QDate(2027, 1, 10)}},
        {V::DiaFixo, QDate(2027, 1, 31), 31, {QDate(2027, 2, 28), QDate(2027, 3, 31), QDate(2027, 4, 30)}},
        {V::DiaFixo, QDate(2028, 1, 15), 30, {QDate(2028, 2, 29), QDate(2028, 3, 30), QDate(2028, 4, 30)}},
        {V::DiaFixo, QDate(2027, 1, 20), 5, {QDate(2027, 2, 5), QDate(2027, 3, 5), QDate(2027, 4, 5)}},
    };
    for (const Caso& caso : casos) {
        ParcelasTitulo p;
        p.modo = caso.modo;
        p.inicio = caso.inicio;
        // Set for all the cases, though only the projection by days depends on it: the fixed date
        // repeats and the fixed day goes by months.
        p.dias = 30;
        p.diaFixo = caso.dia;
        // Installments are counted from 1, the expected dates from 0.
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.VencimentoDaParcela(i), caso.esperadas[i - 1]) << caso.inicio.toString().toStdString();
    }
}

// Lines of 90 copied to an installment of 100: the last line takes the 10; the invoice's
// last installment takes what is left of the invoice.
TEST_F(TituloPagarCustoTest, ParcelasCopiamLinhasEFechamANota) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 100"));
    linha(chave, 20, QStringLiteral("12"), QStringLiteral("50"));
    linha(chave, 21, QStringLiteral("13"), QStringLiteral("40"));
    ParcelasTitulo p;
    p.chave = chave;
    p.quantidade = 2;
    p.inicio = QDate(2027, 1, 10);
    p.valor = Decimal::parse("100");
    // The result is the key of the last installment written, here TST-3, returned as a double and
    // cast back to read its row. Mode and interval are left at their defaults, which project 30
    // days per installment: 10 January plus 60 days is 11 March.
    const double ultima = p.Gera(ParcelasTitulo::Numeros(QStringLiteral("TST-1"), 2));
    EXPECT_EQ(linhas(static_cast<int>(ultima)), QStringLiteral("20:12:50.00 21:13:50.00"));
    EXPECT_EQ(valorDe(static_cast<int>(ultima), "numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY') || ' ' || valor"),
              QStringLiteral("TST-3 11/03/2027 100.00"));

    // Invoice 90035 of 32,500 whose titles carrying its key sum 20,000: with a copy of 10,000
    // the second installment is the 2,500 left.
    admin(QStringLiteral("UPDATE zorve_mat.nota_entrada SET valor_total = 32500 WHERE id_nota_entrada = 90035"));
    // The invoice is a shared demo row, so its total goes back to 30000 however the test ends.
    const auto restaura = qScopeGuard(
        [] { admin(QStringLiteral("UPDATE zorve_mat.nota_entrada SET valor_total = 30000 WHERE id_nota_entrada = 90035")); });
    const int daNota = copiaTitulo(91101, QStringLiteral("sequencial_nota_entrada = NULL"));
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = 90035 WHERE sequencial_titulo_pagar = %1").arg(daNota));
    // With its own value at zero the copy adds nothing to the invoice's 20,000. The first
    // installment brings the sum to 30,000, and the last is cut from 10,000 to 32,500 - 30,000 =
    // 2,500.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET valor = 0 WHERE sequencial_titulo_pagar = %1").arg(daNota));
    p.chave = daNota;
    p.valor = Decimal::parse("10000");
    Decimal valorUltima;
    // The optional second argument receives the value given to the last installment, which is
    // compared with the stored one below. The other settings of `p` carry over from the first
    // part.
    const double ultimaDaNota = p.Gera(ParcelasTitulo::Numeros(QStringLiteral("NE-1"), 2), &valorUltima);
    EXPECT_EQ(valorUltima.toString(), QStringLiteral("2500.00"));
    EXPECT_EQ(valorDe(static_cast<int>(ultimaDaNota), "valor"), QStringLiteral("2500.00"));
}

// Lines that sum more than an installment would leave the last one negative: nothing is written.
TEST_F(TituloPagarCustoTest, ParcelaComLinhaNegativaNaoGravaNada) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 100"));
    // Lines of 110 and 40 against an installment of 100: the first is copied as it is, so the last
    // would have to be 100 - 110 = -10.
    linha(chave, 20, QStringLiteral("12"), QStringLiteral("110"));
    linha(chave, 21, QStringLiteral("13"), QStringLiteral("40"));
    ParcelasTitulo p;
    p.chave = chave;
    p.quantidade = 3;
    p.inicio = QDate(2027, 1, 10);
    p.valor = Decimal::parse("100");
    // Counted after the copy was made, so only installments can change the number. An equal count
    // afterwards shows that none of the three remained.
    const QString antes = adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar"));
    EXPECT_THROW(p.Gera(ParcelasTitulo::Numeros(QStringLiteral("TST-1"), 3)), std::runtime_error);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar")), antes);
}

// The dialog: a count that is no number is refused; a number already used at installment 2
// writes nothing and shows no success; otherwise every installment is written.
TEST_F(TituloPagarCustoTest, DialogoDeParcelas) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 300"));
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET numero_titulo = 'DUP-1' WHERE sequencial_titulo_pagar = %1").arg(chave));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // The dialog is reached through the record window, so it works on the title that window has
    // open.
    TF_GerarParcelasContasPagar& d = *j.F_GerarParcelasContasPagar;
    d.AdrockRadioGroup1->button(2)->setChecked(true);
    d.Edit2->setText(QStringLiteral("30"));
    ScriptedDialogs dialogos;
    d.Edit1->setText(QStringLiteral("x"));
    dialogos.expect(Kind::Error, QStringLiteral("Digite a quantidade de parcelas !"));
    // The count is checked before the confirmation, so the error is the only dialog.
    EXPECT_THROW(d.B_OKClick(), Abort);

    // Copied from the copy itself, so that supplier, kind and company agree and only the number
    // has to be made to clash. Three installments after DUP-1 are DUP-2, DUP-3 and DUP-4; the
    // first is free and the second is taken.
    const int outro = copiaTitulo(chave);
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET numero_titulo = 'DUP-3' WHERE sequencial_titulo_pagar = %1").arg(outro));
    const QString antes = adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar"));
    d.Edit1->setText(QStringLiteral("3"));
    dialogos.expect(Kind::Confirmation, QStringLiteral("Confirma a criação das parcelas?"), Button::Yes);
    dialogos.expect(Kind::Warning, QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                                                  "espécie e empresa!"));
    // Unlike the bad count, the clash does not throw: the dialog warns and returns. The unchanged
    // count shows that DUP-2 was not kept either, and the new key stays 0.
    d.B_OKClick();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar")), antes);
    EXPECT_EQ(d.v_new_sequencial, 0);

    admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(outro));
    // With DUP-3 free again, the title is put back in edit and the same entries are confirmed a
    // second time; nothing has to be typed anew.
    lista->Q_TituloPagar.edit();
    dialogos.expect(Kind::Confirmation, QStringLiteral("Confirma a criação das parcelas?"), Button::Yes);
    dialogos.expect(Kind::Information, QStringLiteral("Parcelas geradas com sucesso !"));
    d.B_OKClick();
    EXPECT_NE(d.v_new_sequencial, 0);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(numero_titulo, ' ' ORDER BY numero_titulo) FROM zorve_fin.titulo_pagar"
                                        " WHERE numero_titulo LIKE 'DUP-%'")),
              QStringLiteral("DUP-1 DUP-2 DUP-3 DUP-4"));
}

// ---- occurrences --------------------------------------------------------------------------

// What each kind of complement proposes, and a kind the user may not use.
TEST_F(TituloPagarCustoTest, ComplementosPorTipoDeOcorrencia) {
    const int chave = copiaTitulo(91002, QStringLiteral("numero_titulo_banco = '00190777'"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    TF_Titulo_Pagar_Detalhe_Ocorrencia& o = *j.F_Titulo_Pagar_Detalhe_Ocorrencia;
    // For each kind: the complement proposed, whether the box can be changed and its input mask. A
    // kind that takes a date proposes nothing and sets a date mask. Others take the title's number
    // or its bank number. Where there is nothing to inform, a single dot fills the complement and
    // the box is locked.
    const struct {
        int tipo;
        QString complemento;
        bool editavel;
        QString mascara;
    } casos[] = {
        {90001, QString(), true, QStringLiteral("99/99/0000;_")},
        {90002, QStringLiteral("TST%1").arg(chave), true, QString()},
        {90003, QStringLiteral("00190777"), true, QString()},
        {90005, QStringLiteral("."), false, QString()},
        {90006, QStringLiteral("."), false, QString()},
        {90007, QStringLiteral("."), false, QString()},
    };
    db::Query& q = j.Q_HistoricoOcorrencia;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        q.insert();
        // The box is shared by all the kinds, so the mask and text left by the previous one are
        // cleared first; otherwise they could pass for this kind's result.
        o.AdrockMaskEdit1->setInputMask({});
        o.AdrockMaskEdit1->clear();
        q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(caso.tipo);
        o.DBEdit1Exit();
        EXPECT_EQ(q.fieldByName(QStringLiteral("COMPLEMENTO")).asString(), caso.complemento);
        EXPECT_EQ(o.AdrockMaskEdit1->isEnabled(), caso.editavel);
        EXPECT_EQ(o.AdrockMaskEdit1->inputMask(), caso.mascara);
        q.cancel();
    }
    q.insert();
    q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(90008);
    ScriptedDialogs dialogos;
    // The message names the connected user in capitals, so the name is taken from the test
    // database's settings.
    const QString semPermissao = QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: "
                                                "\"BAIXA POR DAÇÃO EM PAGAMENTO\".  Por favor, verifique!")
                                     .arg(TestDatabase::instance().userA().user.toUpper());
    dialogos.expect(Kind::Error, semPermissao);
    EXPECT_THROW(o.DBEdit1Exit(), Abort);
    // The right is checked on leaving the field and again on posting. A complement is filled in
    // first, so that its absence cannot be what stops the post.
    q.fieldByName(QStringLiteral("COMPLEMENTO")).setAsString(QStringLiteral("X"));
    dialogos.expect(Kind::Error, semPermissao);
    EXPECT_THROW(q.post(), Abort);
    // The refused posts leave the same new row in the dataset, so it is reused: now with a kind
    // the user may use and no complement, which brings the other warning.
    q.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(90007);
    q.fieldByName(QStringLiteral("COMPLEMENTO")).clear();
    dialogos.expect(Kind::Warning, QStringLiteral("Por Favor informe o Complemento!"));
    EXPECT_THROW(q.post(), Abort);
    q.cancel();
}

// Adding through the record window applies the occurrence to the stored title, which the
// window reads again without pending changes; instructions that update the title go
// last-in, first-out, and deleting one puts the value back.
TEST_F(TituloPagarCustoTest, OcorrenciasAtualizamOTituloEmOrdem) {
    const int chave = copiaTitulo(91002, QStringLiteral("numero_titulo_banco = '.', data_vencimento = TIMESTAMP '2027-02-10 00:00:00'"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    auto adiciona = [&](int tipo, const QString& complemento) {
        // The driver is set up before the click, because the click opens a modal window and does
        // not return until it closes. `ran()` then confirms that the window did open; without it,
        // a click that opened nothing could go unnoticed.
        ModalDriver motorista([&](QWidget*) {
            TF_Titulo_Pagar_Detalhe_Ocorrencia& o = *j.F_Titulo_Pagar_Detalhe_Ocorrencia;
            j.Q_HistoricoOcorrencia.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(tipo);
            o.DBEdit1Exit();
            // Typed after the exit handler, which sets the mask and the proposed complement and
            // would overwrite an earlier text.
            o.AdrockMaskEdit1->setText(complemento);
            o.B_Grava->click();
        });
        j.b_add_ocorrenciaClick();
        EXPECT_TRUE(motorista.ran());
    };
    adiciona(90003, QStringLiteral("BANCO-77"));
    EXPECT_EQ(titulo("NUMERO_TITULO_BANCO").asString(), QStringLiteral("BANCO-77"));
    // Both occurrences are created within moments of each other, and the deletion rule goes by the
    // time of creation. Moving the first an hour back makes their order certain.
    admin(QStringLiteral("UPDATE zorve_fin.historico_ocorrencia SET data_criacao = data_criacao - interval '1 hour'"
                         " WHERE sequencial_titulo_pagar = %1").arg(chave));
    adiciona(90001, QStringLiteral("20/03/2027"));
    EXPECT_EQ(titulo("DATA_VENCIMENTO").asDateTime().date(), QDate(2027, 3, 20));
    // The due date changed through the stored title, not through an edit in the window, so nothing
    // is left to save; the window is nevertheless in edit again, ready for further changes.
    EXPECT_FALSE(lista->Q_TituloPagar.updatesPending());
    EXPECT_EQ(lista->Q_TituloPagar.state(), db::Dataset::State::Edit);
    ASSERT_EQ(j.Q_HistoricoOcorrencia.recordCount(), 2);

    ScriptedDialogs dialogos;
    // The first row is the older occurrence, the bank number. The question comes before the rule,
    // so the refusal follows a Yes.
    j.Q_HistoricoOcorrencia.first();
    dialogos.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
    dialogos.expect(Kind::Error, QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                                                "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                                                "criada deverá ser a primeira a ser excluída."));
    EXPECT_THROW(j.b_del_ocorrenciaClick(), Abort);
    // The last row is the newest, the due date, and may go. Its removal brings 10/02/2027 back
    // both in the table and in the open window.
    j.Q_HistoricoOcorrencia.last();
    dialogos.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
    j.b_del_ocorrenciaClick();
    EXPECT_EQ(valorDe(chave, "to_char(data_vencimento, 'DD/MM/YYYY')"), QStringLiteral("10/02/2027"));
    EXPECT_EQ(titulo("DATA_VENCIMENTO").asDateTime().date(), QDate(2027, 2, 10));
    EXPECT_EQ(j.Q_HistoricoOcorrencia.recordCount(), 1);
}

// Occurrences made by the logistics occurrences or by the fixed-day due rule stay; a user
// without the right deletes none.
TEST_F(TituloPagarCustoTest, OcorrenciasQueNaoSeExcluem) {
    // This opens a demo title itself, for the occurrences it already has. Its key is not above the
    // mark taken in the setup, so the teardown would not repair it; the test relies on each
    // deletion being refused.
    TF_Titulo_Pagar_Detalhe& j = abre(91102);
    db::Query& q = j.Q_HistoricoOcorrencia;
    ScriptedDialogs dialogos;
    ASSERT_TRUE(q.locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), {QVariant(90004)}));
    // Where an occurrence belongs to a logistics one, the user is told so before any question, and
    // the click returns normally. The fixed-day occurrence is refused only after a Yes, and with
    // an Abort.
    dialogos.expect(Kind::Information, QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (90001). "
                                                      "Por favor, efetue a exclusão pela tela de Ocorrência de Logística."));
    j.b_del_ocorrenciaClick();
    ASSERT_TRUE(q.locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), {QVariant(90005)}));
    dialogos.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
    dialogos.expect(Kind::Error, QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                                                "Vencimento em dias Fixo. Por favor verifique."));
    EXPECT_THROW(j.b_del_ocorrenciaClick(), Abort);
    // Takes the right away from all employees while the window is open, so the click has to find
    // the right as it is at that moment. The message then comes in place of the question.
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_excluir_ocorrencia = 0"));
    const auto restaura = qScopeGuard(
        [] { admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username IS NOT NULL")); });
    dialogos.expect(Kind::Information, QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"));
    j.b_del_ocorrenciaClick();
    // The two occurrences tried above are still there after three attempts.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 91102")),
              QStringLiteral("2"));
    lista->Q_TituloPagar.cancel();
}

// ---- viewers ------------------------------------------------------------------------------

// The invoice's titles, the one linked only through its due row among them; an invoice
// without titles shows none.
TEST_F(TituloPagarCustoTest, VencimentosDaNota) {
    // The key is set before the window is shown, as showing it is what loads the titles. The keys
    // are compared in the order the window's own query gives them, and for an invoice without
    // titles the loop does not run at all.
    for (const auto& [nota, esperadas] : {std::pair{90035, QStringLiteral("91101 91102 91103")}, std::pair{1, QString()}}) {
        TF_Titulo_Pagar_Vencimentos_Notas_Entrada janela;
        janela.pb_Sequencial_Nota_Entrada = nota;
        janela.show();
        db::Query& q = janela.Q_VencimentosNotaEntrada;
        QStringList chaves;
        for (q.first(); !q.eof(); q.next()) chaves << q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        EXPECT_EQ(chaves.join(u' '), esperadas);
    }
}

}  // namespace
