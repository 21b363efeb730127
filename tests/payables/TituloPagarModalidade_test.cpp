// A title's payment modalities on copies of the demo titles: the payee's tax number, the
// defaults and checks of a row, the portfolio, the modality window's tab per bank, its screen
// by entry form, the entry-form lists of the banks with a fixed list, and the favoured
// party's lock.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_FuncoesTexto.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// ---- pure checks --------------------------------------------------------------------------------

TEST(DocumentoDoFavorecido, CpfECnpjInclusiveAlfanumerico) {
    // Each case names the check to run (CNPJ or CPF) and the answer it must give. 529.982.247-25
    // holds because the weighted sums 295 and 347 leave 9 and 6 modulo 11, giving digits 2 and 5,
    // so ending in 26 fails on the last digit alone. In 12.ABC.345/01DE-35 a letter counts as its
    // character code less 48 (A is 17): the sums 459 and 424 give 3 and 5. Punctuation may be
    // absent, but a slash in a CPF, a missing digit, a letter as check digit or bare punctuation
    // is refused.
    struct Caso {
        const char* documento;
        bool cnpj;
        bool valido;
    } casos[] = {
        {"529.982.247-25", false, true},      {"52998224725", false, true},        {"529.982.247-26", false, false},
        {"5299822472", false, false},         {"../-", false, false},              {"529.982.247/25", false, false},
        {"11.444.777/0001-61", true, true},   {"11444777000161", true, true},      {"11.444.777/0001-62", true, false},
        {"1144477700016", true, false},       {"12.ABC.345/01DE-35", true, true},  {"12.ABC.345/01DE-36", true, false},
        {"../-", true, false},                {"11.444.777/0001-6A", true, false}, {"ABC", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        const QString d = QString::fromLatin1(c.documento);
        // One flag picks the function, so the text "../-" can be tried against both checks and
        // must fail in each.
        EXPECT_EQ(c.cnpj ? ValidaCNPJ(d) : ValidaCPF(d), c.valido);
    }
}

// Ties go to the even neighbour: 0.125 lies halfway between 0.12 and 0.13 and becomes 0.12, while
// 0.135 becomes 0.14. The values are parsed from text so that the tie is exact; a binary double
// cannot hold 0.135 and would round by its own error. The last case shows that the first argument
// is the number of places and that trailing zeros stay in the text.
TEST(DocumentoDoFavorecido, ArredondaMeioParaPar) {
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::Arredonda(2, Decimal::parse("0.125")).toString(), QStringLiteral("0.12"));
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::Arredonda(2, Decimal::parse("0.135")).toString(), QStringLiteral("0.14"));
    EXPECT_EQ(TF_Titulo_Pagar_Detalhe::Arredonda(3, Decimal::parse("1.0005")).toString(), QStringLiteral("1.000"));
}

// ---- the title window's modalities ---------------------------------------------------------------

class TituloPagarModalidadeTest : public DataModuleFixture {
protected:
    // The demo data is loaded once for the whole suite, so the tests work on copies of title 91002
    // and leave the title itself unchanged for the next one.
    static void SetUpTestSuite() { carregaDemo(); }

    // The highest title key is read before the test makes its copies, which lets TearDown
    // recognise them by a greater key. The settings are written before the window is built, so
    // that each test starts from the same configuration whatever ran earlier.
    void SetUp() override {
        DataModuleFixture::SetUp();
        ultimaChave = adminValor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM zorve_fin.titulo_pagar"));
        admin(QStringLiteral("UPDATE zorve.config_zorve SET validar_cnpj_cpf = 0, aprovacao_pagamento = 1, utiliza_replicacao_dados = 0"));
        admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 0"));
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override {
        // The windows go first, so that no dataset still holds a title when the rows are deleted.
        // The number check is then switched off again, because one of the tests turns it on; SetUp
        // rewrites the other settings anyway.
        lista.reset();
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1;"
                             "UPDATE zorve.config_zorve SET validar_cnpj_cpf = 0")
                  .arg(ultimaChave));
        DataModuleFixture::TearDown();
    }

    // Stores a row straight in the table, past the window's checks, to give a title modalities it
    // already had before being opened. Bank 1 and form 01 are fixed. Extra columns and their
    // values are two comma lists matched by position, and the values are raw SQL, so a text needs
    // its own quotes. With both lists empty the last two placeholders vanish.
    void modalidade(int titulo, const QString& valor, const QString& colunas = {}, const QString& valores = {}) {
        admin(QStringLiteral("INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor, codigo_banco_modalidade,"
                             " modalidade_pagamento, descricao_modalidade%3) VALUES (%1, %2, 1, '01', 'Crédito em Conta Corrente'%4)")
                  .arg(titulo)
                  .arg(valor, colunas.isEmpty() ? QString() : u',' + colunas, valores.isEmpty() ? QString() : u',' + valores));
    }

    // The list on the title and the record window over it, in edit, with its modalities open.
    TF_Titulo_Pagar_Detalhe& abre(int chave, bool editar = true) {
        // The record window is reached through the list and belongs to it, so the reference
        // returned here is valid until the list is reset. Calling this again for another title
        // goes through the same list, and tests that do so cancel the title's edit first.
        db::Query& q = lista->Q_TituloPagar;
        lista->AbreParaAdiantamento(chave);
        EXPECT_EQ(q.recordCount(), 1);
        TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
        // The record window is not shown here, so the table it works on and its active flag are
        // set by hand before its modalities are opened.
        j.MainTable = &q;
        j.AtivaOuDesativa = true;
        // The title enters edit before the modalities open, since what opening them may do to the
        // title depends on its state. With false it stays in browse, as when a user is only
        // looking at it.
        if (editar) q.edit();
        j.AbreModalidades();
        return j;
    }
    // The modality window over a new row of the title, with the paying bank (and its layout).
    TF_Titulo_Pagar_Detalhe_Modalidade& janela(TF_Titulo_Pagar_Detalhe& j, int banco, const QString& leiaute = {}) {
        // A row already being edited is kept and just receives the new bank, so a loop can walk
        // through many banks on one row. The caller has to cancel or post it in the end, otherwise
        // the next call would continue on the old row and its values.
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        w.MainTable = &j.Q_Titulo_Modalidade;
        if (!j.Q_Titulo_Modalidade.isEditing()) j.Q_Titulo_Modalidade.insert();
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        // The layout must be in place before the tab is chosen, because bank 237 has one tab for
        // CNAB 240 and another for CNAB 400.
        w.leiaute_pagfor = leiaute;
        w.MostraTabBanco();
        return w;
    }
    // Reads or writes the current modality row, whereas titulo() below does the same for the
    // title; both tables are live at once, and some values of the first are derived from the
    // second.
    db::Field& campo(TF_Titulo_Pagar_Detalhe& j, const char* nome) { return j.Q_Titulo_Modalidade.fieldByName(QLatin1String(nome)); }
    db::Field& titulo(const char* nome) { return lista->Q_TituloPagar.fieldByName(QLatin1String(nome)); }
    // Names the tabs left visible, in tab order and separated by spaces, so one comparison proves
    // both that the right tab shows and that no other does. An empty text means no tab at all. The
    // tab's own flag is asked because the window itself is usually hidden.
    QString visivel(TF_Titulo_Pagar_Detalhe_Modalidade& w) {
        QStringList abas;
        for (int i = 0; i < w.PageControl1->count(); ++i)
            if (w.PageControl1->isTabVisible(i)) abas << w.PageControl1->widget(i)->objectName();
        return abas.join(u' ');
    }
    // Condenses the stored rows of a title into one text in order of creation, such as
    // "1:01:400.00 1:01:600.00" for bank, form and value. Rows merely posted in the dataset do not
    // appear. With no rows the aggregate is null, which the tests compare with an empty QString.
    QString modalidades(int chave) {
        return adminValor(QStringLiteral("SELECT string_agg(codigo_banco_modalidade || ':' || modalidade_pagamento || ':' || valor, ' '"
                                         " ORDER BY id_titulo_pagar_modalidade) FROM zorve_fin.titulo_pagar_modalidade"
                                         " WHERE sequencial_titulo_pagar = %1")
                              .arg(chave));
    }

    // Highest title key before the test, kept as text because it is only put back into SQL.
    QString ultimaChave;
    // Owns the list window, through which the record window and the modality window are reached.
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// Only the paying bank's tab shows; bank 237 by its remittance layout; a bank without a tab
// shows none.
TEST_F(TituloPagarModalidadeTest, AbaDoBancoPagador) {
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002));
    // Tab names are compared with their exact spelling, including the ones that begin with a small
    // letter. Bank 237 appears twice to tell its two layouts apart, and 104 stands for a bank that
    // has no tab.
    const std::tuple<int, const char*, const char*> casos[] = {
        {1, "", "TabBrasil"},          {33, "", "TabSantander"},     {41, "", "tabBanrisul"},
        {237, "CNAB 240", "TabBradescoCNAB240"}, {237, "CNAB 400", "TabBradesco"}, {341, "", "TabItau"},
        {356, "", "TabReal"},          {399, "", "TabHSBC"},         {409, "", "TabUnibanco"},
        {422, "", "tabSafra"},         {637, "", "tabSofisa"},       {745, "", "TabCitibank"},
        {756, "", "TbSSicoob"},        {104, "", ""}};
    for (const auto& [banco, leiaute, aba] : casos) {
        SCOPED_TRACE(banco);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, banco, QLatin1String(leiaute));
        EXPECT_EQ(visivel(w), QLatin1String(aba));
    }
    // One unsaved row served all the banks above, so a single cancel is enough.
    j.Q_Titulo_Modalidade.cancel();
}

// A new row proposes the updated value less what the other rows cover; the rows may add up to
// the net value and not one centavo more; a changed row is measured against the others only.
TEST_F(TituloPagarModalidadeTest, ValorPropostoETetoDoTitulo) {
    // Fine, interest, discount and rebate are zeroed so that the net value is exactly 1000.00 and
    // the sums below can be checked by hand.
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 1000, multa = 0, mora_diaria = 0, desconto = 0, abatimento = 0"));
    modalidade(chave, QStringLiteral("400.00"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    ASSERT_EQ(titulo("VALOR_LIQUIDO").asDecimal().toString(), QStringLiteral("1000.00"));
    // 1000.00 less the stored 400.00 leaves 600.00. The label shows it with a decimal comma, while
    // the field below gives it with a point.
    EXPECT_EQ(j.txtValorCarteira->text(), QStringLiteral("600,00"));
    db::Query& m = j.Q_Titulo_Modalidade;
    janela(j, 1);
    EXPECT_EQ(campo(j, "VALOR").asDecimal().toString(), QStringLiteral("600.00"));
    // The form and the account type come with the new row: nothing in the test has set them.
    EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO").asString(), QStringLiteral("01"));
    EXPECT_EQ(campo(j, "TIPO_CONTA").asString(), QStringLiteral("1"));
    ScriptedDialogs dialogos;
    // 400.00 + 600.01 is 1000.01, one centavo over the title. The refused post leaves the row in
    // edit, which is why the value can be corrected and posted again right after.
    campo(j, "VALOR").setAsDecimal(Decimal::parse("600.01"));
    dialogos.expect(Kind::Warning, QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
    EXPECT_THROW(m.post(), Abort);
    campo(j, "VALOR").setAsDecimal(Decimal::parse("600.00"));
    m.post();
    // Posting alone keeps the row in the dataset's cache. applyUpdates sends it to the database,
    // and commitUpdates then settles the cache so that the row no longer counts as pending.
    m.applyUpdates();
    m.commitUpdates();
    EXPECT_EQ(modalidades(chave), QStringLiteral("1:01:400.00 1:01:600.00"));

    // Reopened, the title has 400.00 + 600.00 covered and nothing left over, so the button that
    // adds a modality is off.
    j.AbreModalidades();
    EXPECT_FALSE(j.SpeedButton1->isEnabled());
    m.first();
    m.edit();
    // The other row holds 600.00, so 400.01 breaks the limit by one centavo and 300.00 fits. Were
    // the row's stored 400.00 also counted, 300.00 would come to 1300.00 and be refused by
    // mistake.
    campo(j, "VALOR").setAsDecimal(Decimal::parse("400.01"));
    dialogos.expect(Kind::Warning, QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"));
    EXPECT_THROW(m.post(), Abort);
    campo(j, "VALOR").setAsDecimal(Decimal::parse("300.00"));
    m.post();
    // Drops the accepted change from the cache, since only the check was of interest.
    m.cancelUpdates();
}

// The checks before a row is stored, by bank: each message refuses the row and writes nothing.
TEST_F(TituloPagarModalidadeTest, ChecagensAntesDeGravar) {
    // A case starts from a fresh row and changes just what its rule looks at. Form 03 shows why
    // the bank matters: 399 refuses it when the supplier's account is at 399 too, while 409
    // accepts it only within 409. For form 45 the key is tested first for its shape (12 digits are
    // neither 11 nor 14), then for the fields that go with it, and the wording of that last
    // message differs between 237 and 341.
    struct Caso {
        const char* nome;
        int banco;
        const char* ajustes;  // "CAMPO=valor;..." ('~' empties)
        Kind tipo;
        const char* mensagem;  // nullptr: accepted
    } casos[] = {
        {"sem banco", 0, "", Kind::Error, "É necessário informar o Banco! "},
        {"399 credito em outro banco", 399, "MODALIDADE_PAGAMENTO=01;CODIGO_BANCO_FORNECEDOR=1", Kind::Warning,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {"399 doc no mesmo banco", 399, "MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=399", Kind::Warning,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        {"399 doc em outro banco", 399, "MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=1", Kind::Information, nullptr},
        {"409 oct fora do unibanco", 409, "MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=1", Kind::Warning,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        {"409 oct no unibanco", 409, "MODALIDADE_PAGAMENTO=03;CODIGO_BANCO_FORNECEDOR=409", Kind::Information, nullptr},
        {"pix sem chave", 237, "MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=01;CHAVE_PIX=~", Kind::Warning,
         "O tipo de chave está marcado, necessário informar a chave pix."},
        {"pix e-mail sem arroba", 341, "MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=02;CHAVE_PIX=FINANCEIRO.FAZENDA", Kind::Error,
         "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar."},
        {"pix cpf de 12", 237, "MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=03;CHAVE_PIX=529982247251", Kind::Error,
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar."},
        {"pix cpf de 11 sem servico conjunto A", 237, "MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=03;CHAVE_PIX=52998224725;FINALIDADE_DOC=~",
         Kind::Warning,
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\nFavor Verificar!"},
        {"pix cnpj de 14 sem servico conjunto B", 341,
         "MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=03;CHAVE_PIX=11444777000161;FINALIDADE_DOC=~", Kind::Warning,
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\nFavor Verificar!"},
        {"pix qr-code vazio conjunto B", 341, "MODALIDADE_PAGAMENTO=47;PIX_QRCODE=~;FINALIDADE_DOC=20", Kind::Warning,
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\nFavor Verificar!"},
        {"pix aceito", 237, "MODALIDADE_PAGAMENTO=45;TIPO_CHAVE=03;CHAVE_PIX=52998224725;FINALIDADE_DOC=01", Kind::Information, nullptr},
        {"boleto de outro valor", 1, "MODALIDADE_PAGAMENTO=31;VALOR_DOCUMENTO=999.99;CODIGO_BANCO_FORNECEDOR=1", Kind::Warning,
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"},
        {"boleto do valor do titulo", 1, "MODALIDADE_PAGAMENTO=31;VALOR_DOCUMENTO=1000.00;CODIGO_BANCO_FORNECEDOR=1",
         Kind::Information, nullptr},
        {"boleto santander nao confere", 1, "MODALIDADE_PAGAMENTO=31;VALOR_DOCUMENTO=999.99;CODIGO_BANCO_FORNECEDOR=33",
         Kind::Information, nullptr},
        {"bradesco conta com hifen", 1, "MODALIDADE_PAGAMENTO=31;CODIGO_BANCO_FORNECEDOR=237;CONTA_CORRENTE_FORNECEDOR=1234-5",
         Kind::Warning,
         "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        {"bradesco cnab 240 boleto sem codigo", 237, "MODALIDADE_PAGAMENTO=11;CODIGO_BARRA_BOLETO=~", Kind::Error,
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
        {"sicoob boleto sem vencimento", 756, "MODALIDADE_PAGAMENTO=11;CODIGO_BARRA_BOLETO=8364;DATA_VENCIMENTO_BOLETO=~",
         Kind::Error, "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."},
    };
    // The slip cases need a known open value: 1000.00 in the slip matches and 999.99 does not,
    // except with supplier bank 33, where the two are not compared.
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 1000, multa = 0, mora_diaria = 0, desconto = 0, abatimento = 0"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The layout is the same for all cases, since the rule that asks bank 237 for a slip's bar
        // code is tried under CNAB 240.
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, c.banco, QStringLiteral("CNAB 240"));
        // The case without a bank needs a null field; the helper has just written 0 into it.
        if (c.banco == 0) campo(j, "CODIGO_BANCO_MODALIDADE").clear();
        // 100 stays well under the title's 1000, so the limit on the total cannot be what refuses
        // a row. It is set before the adjustments, which may overwrite any field.
        campo(j, "VALOR").setAsDecimal(Decimal::parse("100"));
        for (const QString& par : QString::fromUtf8(c.ajustes).split(u';', Qt::SkipEmptyParts)) {
            // Everything after the first equals sign is the value, so the value may itself contain
            // one. A tilde makes the field null, undoing what the new row proposed.
            const QString nome = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
            if (valor == u"~") j.Q_Titulo_Modalidade.fieldByName(nome).clear();
            else j.Q_Titulo_Modalidade.fieldByName(nome).setAsString(valor);
        }
        // Created after the row is prepared, so the script covers the post alone. An accepted case
        // scripts no dialog.
        ScriptedDialogs dialogos;
        if (c.mensagem) {
            dialogos.expect(c.tipo, QString::fromUtf8(c.mensagem));
            EXPECT_THROW(j.Q_Titulo_Modalidade.post(), Abort);
            // A refusal must not lose what the user typed: the row is still open for correction.
            EXPECT_TRUE(j.Q_Titulo_Modalidade.isEditing());
        } else {
            j.Q_Titulo_Modalidade.post();
            // An accepted row was posted to the cache only and is thrown away here, so it does not
            // count towards the total of the next case.
            j.Q_Titulo_Modalidade.cancelUpdates();
        }
        // A refused row is still in edit; without this the next case would inherit its values
        // instead of starting from a new row.
        if (j.Q_Titulo_Modalidade.isEditing()) j.Q_Titulo_Modalidade.cancel();
        Q_UNUSED(w);
    }
    // Neither the refusals nor the accepted rows, which were dropped from the cache, reached the
    // table.
    EXPECT_EQ(modalidades(chave), QString());
}

// Other-bank slips paid to a Bradesco account take the branch and account digits by modulus
// 11 with weights 2 to 7.
TEST_F(TituloPagarModalidadeTest, DigitosDaContaBradesco) {
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002, QStringLiteral("valor = 1000")));
    // From the right, 1234 gives 4x2 + 3x3 + 2x4 + 1x5 = 30, which leaves 8 modulo 11, and 11 - 8
    // = 3. For 12345 the sum is 5x2 + 4x3 + 3x4 + 2x5 + 1x6 = 50, which leaves 6, so the digit is
    // 5.
    for (const auto& [conta, digito] : {std::pair{"1234", "3"}, std::pair{"12345", "5"}}) {
        SCOPED_TRACE(conta);
        janela(j, 1);
        campo(j, "VALOR").setAsDecimal(Decimal::parse("10"));
        // Paying bank 1, form 31 and a supplier account at 237 together make the row a slip whose
        // digits are worked out.
        campo(j, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("31"));
        campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(237);
        campo(j, "CODIGO_AGENCIA_FORNECEDOR").setAsString(QStringLiteral("1234"));
        campo(j, "CONTA_CORRENTE_FORNECEDOR").setAsString(QLatin1String(conta));
        // The digits are filled while the row is being posted; until then neither digit field has
        // been set by the test. The branch is 1234 as well, hence its digit 3 in both rounds.
        j.Q_Titulo_Modalidade.post();
        EXPECT_EQ(campo(j, "DIGITO_CONTA_FORNECEDOR").asString(), QLatin1String(digito));
        EXPECT_EQ(campo(j, "DIGITO_AGENCIA_FORNECEDOR").asString(), QStringLiteral("3"));
        j.Q_Titulo_Modalidade.cancelUpdates();
    }
}

// With "validar_cnpj_cpf" at 1 the payee's number is checked where the bank asks for it.
TEST_F(TituloPagarModalidadeTest, DocumentoDoFavorecidoPelaConfiguracao) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // The person type decides which check runs: J for the CNPJ and F for the CPF. The same wrong
    // CNPJ passes with the setting at 0 and again with form 11, which does not ask for the payee.
    // Punctuation without digits counts as a wrong number, but a payee with neither name nor
    // number is let through.
    struct Caso {
        int validar;
        const char* forma;
        const char* razao;
        const char* tipo;
        const char* documento;
        const char* mensagem;
    } casos[] = {
        {0, "01", "FAZENDA", "J", "11.444.777/0001-62", nullptr},
        {1, "01", "FAZENDA", "J", "11.444.777/0001-62", "CNPJ do Favorecido inválido !"},
        {1, "01", "FAZENDA", "J", "11.444.777/0001-61", nullptr},
        {1, "01", "FAZENDA", "J", "12.ABC.345/01DE-35", nullptr},
        {1, "01", "JOÃO", "F", "529.982.247-26", "CPF do Favorecido inválido !"},
        {1, "01", "JOÃO", "F", "../-", "CPF do Favorecido inválido !"},
        {1, "01", "", "F", "", nullptr},
        {1, "11", "FAZENDA", "J", "11.444.777/0001-62", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.documento);
        // The setting changes while the window is already open, so this also requires that the
        // value in force when the row is posted is used, not one remembered from the opening.
        admin(QStringLiteral("UPDATE zorve.config_zorve SET validar_cnpj_cpf = %1").arg(c.validar));
        janela(j, 1);
        campo(j, "VALOR").setAsDecimal(Decimal::parse("10"));
        campo(j, "MODALIDADE_PAGAMENTO").setAsString(QLatin1String(c.forma));
        // Read as UTF-8 because a name may carry an accent; the other texts are plain ASCII.
        campo(j, "RAZAO_SOCIAL_FAVORECIDO").setAsString(QString::fromUtf8(c.razao));
        campo(j, "TIPO_PESSOA_FAVORECIDO").setAsString(QLatin1String(c.tipo));
        campo(j, "CNPJ_CPF_FAVORECIDO").setAsString(QLatin1String(c.documento));
        ScriptedDialogs dialogos;
        if (c.mensagem) {
            dialogos.expect(Kind::Error, QString::fromUtf8(c.mensagem));
            EXPECT_THROW(j.Q_Titulo_Modalidade.post(), Abort);
            // A refused row is still in edit and is cancelled, while an accepted one has left edit
            // and has to be removed from the cache.
            j.Q_Titulo_Modalidade.cancel();
        } else {
            j.Q_Titulo_Modalidade.post();
            j.Q_Titulo_Modalidade.cancelUpdates();
        }
    }
}

// Opening the modalities of a title that is only being looked at, or of a settled one, writes
// nothing and leaves the title as it was.
TEST_F(TituloPagarModalidadeTest, AbrirNaoGravaOTitulo) {
    // The portfolio value is emptied so that opening has something to work out and might be
    // tempted to store it. The second case adds a settlement date, which makes the title a settled
    // one.
    for (const char* ajuste : {"valor_carteira = NULL", "valor_carteira = NULL, data_baixa = data_vencimento"}) {
        SCOPED_TRACE(ajuste);
        const int chave = copiaTitulo(91002, QLatin1String(ajuste));
        // In PostgreSQL xmin is the transaction that wrote the current version of a row. An UPDATE
        // changes it even when it writes back the same values, so an equal xmin before and after
        // proves that the title was not written at all.
        const QString antes = adminValor(QStringLiteral("SELECT xmin FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave));
        TF_Titulo_Pagar_Detalhe& j = abre(chave, false);
        EXPECT_EQ(lista->Q_TituloPagar.state(), db::Dataset::State::Browse);
        EXPECT_FALSE(lista->Q_TituloPagar.updatesPending());
        // The portfolio is still shown to the user, although the title's own field was empty and
        // is not put into edit.
        EXPECT_FALSE(j.txtValorCarteira->text().isEmpty());
        EXPECT_EQ(adminValor(QStringLiteral("SELECT xmin FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
                  antes);
    }
}

// Adding through the tab: the title is saved, the window stores the row in its own
// transaction, and the title being edited takes the new portfolio; deleting asks first.
TEST_F(TituloPagarModalidadeTest, AdicionaEExcluiPelaAba) {
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 1000, multa = 0, mora_diaria = 0, desconto = 0, abatimento = 0"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // The driver is set before the click because the click opens the window modally and returns
    // only once it has closed; the steps inside run while it is open.
    ModalDriver motorista([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(1);
        // Setting the field from code moves no focus, so the exit handler of the bank's edit is
        // called by hand to bring up the tab that goes with the bank.
        w.DBEdit2Exit();
        EXPECT_EQ(visivel(w), QStringLiteral("TabBrasil"));
        // Replaces the proposed 1000.00, so that the title keeps a portfolio to check afterwards.
        campo(j, "VALOR").setAsDecimal(Decimal::parse("250"));
        w.B_Grava->click();
    });
    j.SpeedButton1Click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(modalidades(chave), QStringLiteral("1:01:250.00"));
    // 1000.00 less 250.00. The title's field and the label must agree, and the title takes the
    // value although the row was stored by the other window.
    EXPECT_EQ(titulo("VALOR_CARTEIRA").asDecimal().toString(), QStringLiteral("750.00"));
    EXPECT_EQ(j.txtValorCarteira->text(), QStringLiteral("750,00"));
    // While the title has a modality its favoured party can no longer be changed; deleting the
    // last one, below, frees it again.
    EXPECT_FALSE(j.edtFavorecido->isEnabled());

    ScriptedDialogs dialogos;
    // The answer is scripted before the click, which would otherwise wait for it.
    dialogos.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
    j.SpeedButton3Click();
    EXPECT_EQ(modalidades(chave), QString());
    EXPECT_TRUE(j.edtFavorecido->isEnabled());
}

// Shown for a new row, the window fills the supplier's registered account; a title with a
// favoured party locks its payee and account, and the next title without one finds them free.
// A PIX transfer opened for change loses the account and the QR code; a QR code loses the key.
TEST_F(TituloPagarModalidadeTest, MostraContaDoCadastroTravaFavorecidoELimpaPix) {
    // The copies share the supplier of title 91002, so one update of the register serves them all.
    const QString fornecedor = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91002"));
    // The account in the register is given values of its own, so that finding them in the new row
    // shows where they came from.
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET codigo_banco = 237, codigo_agencia = '3321', digito_agencia = '4',"
                         " conta_corrente_fornecedor = '778899', digito_conta_corrente = '1' WHERE codigo_fornecedor = %1")
              .arg(fornecedor));
    const int favorecido = copiaTitulo(91002, QStringLiteral("valor = 1000, codigo_favorecido = %1").arg(fornecedor));
    const int livre = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    auto dbAg = [](TF_Titulo_Pagar_Detalhe_Modalidade& w) { return w.Controle<DBEdit>(QStringLiteral("dbAgFornBB")); };
    // The locked title comes first on purpose: both go through the same window, and the second
    // round shows that the lock does not stay behind. Both expect the registered account to be
    // filled in.
    for (const auto& [chave, travado] : {std::pair{favorecido, true}, std::pair{livre, false}}) {
        SCOPED_TRACE(chave);
        TF_Titulo_Pagar_Detalhe& j = abre(chave);
        ModalDriver motorista([&](QWidget*) {
            TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
            EXPECT_EQ(campo(j, "CODIGO_AGENCIA_FORNECEDOR").asString(), QStringLiteral("3321"));
            EXPECT_EQ(campo(j, "CONTA_CORRENTE_FORNECEDOR").asString(), QStringLiteral("778899"));
            EXPECT_EQ(dbAg(w)->isReadOnly(), travado);
            EXPECT_EQ(w.Controle<DBRadioGroup>(QStringLiteral("rgTipoPessoaBB"))->isReadOnly(), travado);
            // The new row is given up before the window closes, so no pending edit is left when it
            // does.
            j.Q_Titulo_Modalidade.cancel();
            w.close();
        });
        j.F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(j.Q_Titulo_Modalidade);
        EXPECT_TRUE(motorista.ran());
        // Ends the title's edit before the list moves to the next one.
        lista->Q_TituloPagar.cancel();
    }

    const int pix = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    // The stored row holds an account, a QR code and a key at the same time, more than either form
    // needs, so that what opening it removes can be seen.
    modalidade(pix, QStringLiteral("100"), QStringLiteral("codigo_banco_fornecedor, conta_corrente_fornecedor, pix_qrcode, tipo_chave, chave_pix"),
               QStringLiteral("1, '5555', 'QR', '03', '52998224725'"));
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = 237, modalidade_pagamento = '%1'"
                         " WHERE sequencial_titulo_pagar = %2")
              .arg(QStringLiteral("45"))
              .arg(pix));
    // Form 45 pays by key and drops the QR code; form 47 pays by QR code and drops the key. The
    // supplier's bank and account go in both. The first round is cancelled without saving, so the
    // second finds the stored row complete again.
    for (const auto& [forma, limpa, fica] : {std::tuple{"45", "PIX_QRCODE", "CHAVE_PIX"}, std::tuple{"47", "CHAVE_PIX", "PIX_QRCODE"}}) {
        SCOPED_TRACE(forma);
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar_modalidade SET modalidade_pagamento = '%1' WHERE sequencial_titulo_pagar = %2")
                  .arg(QLatin1String(forma))
                  .arg(pix));
        TF_Titulo_Pagar_Detalhe& j = abre(pix);
        ModalDriver motorista([&](QWidget*) {
            EXPECT_TRUE(campo(j, "CONTA_CORRENTE_FORNECEDOR").isNull());
            EXPECT_TRUE(campo(j, "CODIGO_BANCO_FORNECEDOR").isNull());
            EXPECT_TRUE(campo(j, limpa).isNull());
            EXPECT_FALSE(campo(j, fica).isNull());
            j.Q_Titulo_Modalidade.cancel();
            j.F_Titulo_Pagar_Detalhe_Modalidade->close();
        });
        // Opens the row for change, and it is this opening that clears the fields: the driver
        // checks them before anything is typed.
        j.F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(j.Q_Titulo_Modalidade);
        EXPECT_TRUE(motorista.ran());
        lista->Q_TituloPagar.cancel();
    }
}

// Bank 41: the PIX clearing only with the PIX entry form, which needs its key type and, but
// for bank data, its key.
TEST_F(TituloPagarModalidadeTest, GravaDoBanrisulComPix) {
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002, QStringLiteral("valor = 1000")));
    // The cases climb one requirement at a time: the PIX clearing with another form, then the
    // right form without a key type, then a type without its key, and last type 05, for which no
    // key is asked.
    struct Caso {
        const char* forma;
        const char* camara;
        const char* tipoChave;
        const char* chave;
        const char* mensagem;
    } casos[] = {
        {"01", "009", "", "", "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {"45", "009", "", "", "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
                              "prenchido! Por favor verifique"},
        {"45", "009", "02", "", "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
                                "prenchido! Por favor verifique"},
        {"45", "009", "05", "", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "aceito");
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41);
        campo(j, "VALOR").setAsDecimal(Decimal::parse("10"));
        campo(j, "MODALIDADE_PAGAMENTO").setAsString(QLatin1String(c.forma));
        campo(j, "CODIGO_COMPENSACAO").setAsString(QLatin1String(c.camara));
        // Without a type the field becomes null rather than an empty text, as in a row where
        // nothing was chosen.
        if (*c.tipoChave) campo(j, "TIPO_CHAVE").setAsString(QLatin1String(c.tipoChave));
        else campo(j, "TIPO_CHAVE").clear();
        campo(j, "CHAVE_PIX").clear();
        ScriptedDialogs dialogos;
        if (c.mensagem) {
            dialogos.expect(Kind::Information, QString::fromUtf8(c.mensagem));
            // These rules are tried through the window's own save, not through a post of the
            // dataset, and a refusal leaves the row open to be cancelled.
            EXPECT_THROW(w.Grava(), Abort);
            j.Q_Titulo_Modalidade.cancel();
        } else {
            w.Grava();
            // Here the row really is stored, so it is read back by its id. Form, clearing and key
            // type joined, 45, 009 and 05, make "4500905".
            EXPECT_EQ(adminValor(QStringLiteral("SELECT modalidade_pagamento || codigo_compensacao || tipo_chave FROM"
                                                " zorve_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %1")
                                     .arg(campo(j, "ID_TITULO_PAGAR_MODALIDADE").asString())),
                      QStringLiteral("4500905"));
        }
    }
}

// ---- the screen by bank and entry form ----------------------------------------------------------

// A row of the screen table: the paying bank, its entry form (and FGTS mark), the inner pages
// then visible (the active one first) and the controls shown ('+'), hidden ('-'), enabled
// ('a'), disabled ('d') or captioned ('=').
struct Tela {
    // The bank picks the tab to look at; form and FGTS mark are written to the row before the
    // screen is arranged.
    int banco;
    const char* forma;
    const char* fgts;
    // Object names separated by spaces. The active page leads even when it is not the leftmost, so
    // the order in the text carries meaning.
    const char* paginas;
    std::vector<std::pair<char, const char*>> controles;
    // Null means that the field is not looked at, which lets most rows leave it out.
    const char* finalidade = nullptr;  // FINALIDADE_DOC afterwards, when the rule sets it
};

TEST_F(TituloPagarModalidadeTest, TelaPorBancoEFormaDeLancamento) {
    // Close pairs isolate one condition. Form 11 of bank 1 shows a second page with the FGTS mark
    // and only the slip page without it; forms 45 and 47 of bank 237 share a page but swap which
    // of the key and the QR code can be typed; forms 27 and 25 of bank 356 differ in the
    // instalment panel.
    const Tela casos[] = {
        {1, "11", "1", "TabDupBancariaBB TabTributoBB", {{'+', "pnlFGTSBB"}, {'-', "pnlDadosFavorecidoBB"}, {'+', "ckPagFGTSBB"}}},
        {1, "11", "0", "TabDupBancariaBB", {{'-', "pnlFGTSBB"}}, "98"},
        {1, "16", "0", "TabTributoBB",
         {{'-', "pnlFavorecidoBB"}, {'+', "pnlValorOutrasEntidadesBB"}, {'-', "pnlIeTributoBB"}, {'-', "ckPagFGTSBB"}}},
        {1, "21", "0", "TabTributoBB", {{'+', "pnlIeTributoBB"}, {'-', "pnlValorOutrasEntidadesBB"}}},
        {1, "04", "0", "TabCreditoCCBB", {{'-', "pnlTipoServPagBB"}}},
        {1, "10", "0", "TabCreditoCCBB", {{'d', "dbeCodBancoForn"}, {'d', "dbCcFornBB"}}},
        {1, "05", "0", "TabCreditoCCBB", {{'d', "rgTipoServicoBB_0"}, {'a', "dbCcFornBB"}}},
        {33, "03", "0", "TabCreditoCCSantander", {{'+', "pnlTipoContaSantander"}, {'+', "pnlCamaraCompensacaoSantander"}, {'+', "pnlObservacao"}}},
        {33, "01", "0", "TabCreditoCCSantander", {{'-', "pnlTipoContaSantander"}, {'-', "pnlCamaraCompensacaoSantander"}, {'d', "dbeCodBancoFornSantander"}}},
        {33, "11", "0", "TabContasTributosComCodigoBarrasSantander", {{'-', "pnlObservacao"}}, "98"},
        {237, "45", "0", "TabPix", {{'a', "DBM_chave_pix"}, {'d', "DBM_pix_qrcode"}}, "01"},
        {237, "47", "0", "TabPix", {{'d', "DBM_chave_pix"}, {'a', "DBM_pix_qrcode"}}, "01"},
        {237, "01", "0", "TabCreditoCCBradesco", {{'a', "rgTipoServicoBradesco_0"}, {'d', "rgTipoServicoBradesco_3"}}},
        {237, "22", "0", "TabTributoBradesco",
         {{'+', "pnlParcelaTributoBradesco"}, {'+', "pnlHonorarioBradesco"}, {'-', "pnlCodigoPagamentoBradesco"},
          {'=', "lblExercicioBradesco"}}},
        {341, "16", "0", "TabTributoItau",
         {{'+', "pnlCodigoPagamento"}, {'+', "pnlNumReferenciaItau"}, {'-', "pnlIeTributoItau"}, {'-', "pnlDadosFavorecidoItau"}}},
        {341, "22", "0", "TabTributoItau",
         {{'+', "pnlParcelaTributoItau"}, {'+', "pnlIeTributoItau"}, {'+', "pnlDividaAtivaTributoItau"}, {'+', "pnlHonorarioItau"}}},
        {341, "30", "0", "TabDupBancariaItau", {{'+', "pnlPagadorItau"}}},
        {341, "45", "0", "tbPIX", {{'a', "memoChave"}, {'d', "memoQRCode"}}, "20"},
        {356, "27", "0", "TabIpvaReal", {{'-', "pnlParcelaIpvaReal"}}},
        {356, "25", "0", "TabIpvaReal", {{'+', "pnlParcelaIpvaReal"}}},
        {356, "17", "0", "TabTributoReal", {{'d', "dbeReferenciaTributo"}, {'=', "lblExercicio"}}},
        {409, "04", "0", "TabCreditoCCUnb", {{'a', "rgTipoServicoUnb_4"}, {'a', "rgTipoServicoUnb_5"}, {'d', "rgTipoServicoUnb_0"}}},
        {409, "07", "0", "TabTributoUnb", {{'+', "pnlTipoDocumentoTribUnb"}, {'+', "psqCodPagGPSUnb"}, {'-', "pnlReceitaTributoUnb"}}},
        {745, "073", "0", "TabCreditoCCCtb", {{'+', "pnlFilialCCCtb"}}},
        {745, "081", "0", "TabDupBancariaCtb", {{'-', "pnlFilialCCCtb"}}},
    };
    // Expected captions by control name, for the controls marked '='. They are kept apart because
    // the table has room for a name and an action only.
    const char* legendas[][2] = {{"lblExercicioBradesco", "Exercício (MMAAAA)"}, {"lblExercicio", "Exercício (\"MMAAAA\")"}};
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002, QStringLiteral("valor = 1000, observacao_pagfor = NULL")));
    for (const Tela& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 fgts %3").arg(c.banco).arg(QLatin1String(c.forma), QLatin1String(c.fgts)).toStdString());
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, c.banco, QStringLiteral("CNAB 240"));
        // Form and mark have to be in the row first, since the arrangement of the screen depends
        // on both. Nothing redraws it until the call that follows.
        campo(j, "MODALIDADE_PAGAMENTO").setAsString(QLatin1String(c.forma));
        campo(j, "PAGAMENTO_FGTS").setAsString(QLatin1String(c.fgts));
        w.ConfiguraTelaBanco();
        // The bank's place in the table depends on the layout too, because 237 has different tabs
        // for its two layouts. That entry gives the name of the control holding the inner pages.
        const int chaveBanco = ModalidadeTabelas::ChaveDoBanco(c.banco, QStringLiteral("CNAB 240"));
        auto* paginas = w.Controle<QTabWidget>(QLatin1String(ModalidadeTabelas::kBanco[chaveBanco].paginas));
        QStringList visiveis;
        // The current page is left out while collecting and then put in front, so one comparison
        // covers which pages show and which of them is active.
        for (int i = 0; i < paginas->count(); ++i)
            if (paginas->isTabVisible(i) && paginas->widget(i) != paginas->currentWidget()) visiveis << paginas->widget(i)->objectName();
        visiveis.prepend(paginas->currentWidget()->objectName());
        EXPECT_EQ(visiveis.join(u' '), QLatin1String(c.paginas));
        for (const auto& [acao, nome] : c.controles) {
            SCOPED_TRACE(nome);
            QWidget* controle = w.Controle(QLatin1String(nome));
            // Stops here when a name in the table matches no control, before the checks below
            // would use a null pointer.
            ASSERT_NE(controle, nullptr);
            switch (acao) {
            // isHidden is asked instead of isVisible because the window is never shown in this
            // test: everything in it would count as not visible, whereas isHidden tells whether
            // the control itself was hidden.
            case '+': EXPECT_FALSE(controle->isHidden()); break;
            case '-': EXPECT_TRUE(controle->isHidden()); break;
            case 'a': EXPECT_TRUE(controle->isEnabled()); break;
            case 'd': EXPECT_FALSE(controle->isEnabled()); break;
            case '=':
                for (const auto& [rotulo, texto] : legendas)
                    if (QLatin1String(rotulo) == QLatin1String(nome)) {
                        // The cast is unchecked, so '=' may mark labels only.
                        EXPECT_EQ(static_cast<QLabel*>(controle)->text(), QString::fromUtf8(texto));
                    }
                break;
            }
        }
        if (c.finalidade) {
            EXPECT_EQ(campo(j, "FINALIDADE_DOC").asString(), QLatin1String(c.finalidade));
        }
        // Each case begins on a new row; otherwise the fields that one form filled would carry
        // over to the next.
        j.Q_Titulo_Modalidade.cancel();
    }
}

// A new row of a tax form of bank 1 (payee panels hidden) loses the payee a step before filled.
TEST_F(TituloPagarModalidadeTest, FavorecidoNaoPedidoEEsvaziado) {
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002, QStringLiteral("valor = 1000")));
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 1);
    // Form 01 pays into an account, so the payee is needed and takes the name of the title's
    // supplier.
    campo(j, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("01"));
    w.ConfiguraTelaBanco();
    EXPECT_EQ(campo(j, "RAZAO_SOCIAL_FAVORECIDO").asString(), titulo("RAZAO_SOCIAL_FORNECEDOR").asString());
    // Without this, two empty names would also compare equal and the clearing below would prove
    // nothing.
    EXPECT_FALSE(campo(j, "RAZAO_SOCIAL_FAVORECIDO").isNull());
    // The same unsaved row moves to form 16, whose screen hides the payee. The name and number
    // would otherwise be stored without the user seeing them.
    campo(j, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("16"));
    w.ConfiguraTelaBanco();
    EXPECT_TRUE(campo(j, "RAZAO_SOCIAL_FAVORECIDO").isNull());
    EXPECT_TRUE(campo(j, "CNPJ_CPF_FAVORECIDO").isNull());
    j.Q_Titulo_Modalidade.cancel();
}

// ---- entry forms of the banks with a fixed list --------------------------------------------------

// Each item of every bank's list sets its code; a few set their own defaults.
TEST_F(TituloPagarModalidadeTest, FormasDeLancamentoDasListasFixas) {
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002, QStringLiteral("valor = 1000, observacao_pagfor = NULL")));
    // The position in this array is the bank's index in kBanco, so the two must keep the same
    // order, and a new bank there needs its combo here.
    const char* combos[] = {"dbFormaLancamento",    "dbFormaLancamentoSantander", "DBCBFormaLancamentoBradesco",
                            "dbFormaLancamentoItau", "dbFormaLancamentoReal",      "dbFormaLancamentoUnb",
                            "dbFormaLancamentoCtb"};
    for (int b = 0; b < ModalidadeTabelas::kBancos; ++b) {
        const std::vector<ModalidadeTabelas::Item>& itens = ModalidadeTabelas::ItensDoBanco(b);
        for (size_t i = 0; i < itens.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(ModalidadeTabelas::kBanco[b].codigo).arg(QString::fromUtf8(itens[i].texto)).toStdString());
            TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, ModalidadeTabelas::kBanco[b].codigo, QStringLiteral("CNAB 240"));
            // A supplier account at 237 is set beforehand so that a form which imposes its own
            // bank visibly changes it.
            campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(237);
            auto* combo = w.Controle<DBComboBox>(QLatin1String(combos[b]));
            ASSERT_NE(combo, nullptr);
            ScriptedDialogs dialogos;
            // The first form of the second bank warns that the supplier needs an account there and
            // then moves the row to bank 33. It is the one item with a dialog scripted.
            if (b == 1 && i == 0)
                dialogos.expect(Kind::Information, QStringLiteral("Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco "
                                                                  "Santander para efetuar o pagamento!!"));
            // Changing the index from code does not emit activated, which Qt sends for a user's
            // choice. The signal is therefore emitted by hand, after the index, so that the
            // handler finds the new item current.
            combo->setCurrentIndex(static_cast<int>(i));
            emit combo->activated(static_cast<int>(i));
            EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO").asString(), QLatin1String(itens[i].codigo));
            EXPECT_EQ(campo(j, "DESCRICAO_MODALIDADE").asString(), QString::fromUtf8(itens[i].texto));
            // None of the fixed forms may leave a link to the INSS parameters in the row.
            EXPECT_TRUE(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").isNull());
            if (b == 1 && i == 0) {
                EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asString(), QStringLiteral("33"));
            }
            j.Q_Titulo_Modalidade.cancel();
        }
    }
}

TEST_F(TituloPagarModalidadeTest, DefaultsDasFormasDeLancamento) {
    const QString fornecedor = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91002"));
    // A key in the supplier's register is what form 45 falls back on; it is written before the
    // window opens.
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET tipo_chave = '02', chave_pix = 'PAGAR@FAZENDA.COM' WHERE codigo_fornecedor = %1")
              .arg(fornecedor));
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002, QStringLiteral("valor = 1000")));
    // Item numbers count from zero within the bank's list. Item 4 of bank 356 shows a default that
    // depends on another field: with the FGTS mark the purpose is 22, without it 98. Item 21 of
    // bank 341 takes the registered key when the row has none and leaves a key already there
    // alone. Item 0 of bank 1 replaces supplier bank 237 with 1 and empties the taxpayer type.
    struct Caso {
        int banco;
        const char* combo;
        int item;
        const char* preparo;   // fields set before the choice ("CAMPO=valor;...")
        const char* esperado;  // fields after it ('~' empty)
    } casos[] = {
        {1, "dbFormaLancamento", 0, "CODIGO_BANCO_FORNECEDOR=237;TIPO_CONTRIBUINTE=1",
         "MODALIDADE_PAGAMENTO=01;CODIGO_BANCO_FORNECEDOR=1;TIPO_CONTRIBUINTE=~;TIPO_PESSOA_FAVORECIDO=F;FINALIDADE_DOC=20"},
        {1, "dbFormaLancamento", 3, "", "MODALIDADE_PAGAMENTO=04;FINALIDADE_DOC=30"},
        {1, "dbFormaLancamento", 11, "", "MODALIDADE_PAGAMENTO=18;CODIGO_RECEITA_TRIBUTO=6106;FINALIDADE_DOC=98"},
        {356, "dbFormaLancamentoReal", 4, "PAGAMENTO_FGTS=1", "MODALIDADE_PAGAMENTO=11;FINALIDADE_DOC=22"},
        {356, "dbFormaLancamentoReal", 4, "PAGAMENTO_FGTS=~", "MODALIDADE_PAGAMENTO=11;FINALIDADE_DOC=98"},
        {356, "dbFormaLancamentoReal", 14, "RAZAO_SOCIAL_FAVORECIDO=X",
         "MODALIDADE_PAGAMENTO=27;FINALIDADE_DOC=22;NUMERO_PARCELA_NOTIFICACAO=5;RAZAO_SOCIAL_FAVORECIDO=~"},
        {409, "dbFormaLancamentoUnb", 1, "", "MODALIDADE_PAGAMENTO=02;CODIGO_BANCO_FORNECEDOR=409;FINALIDADE_DOC=2;CODIGO_COMPENSACAO=5"},
        {409, "dbFormaLancamentoUnb", 6, "", "MODALIDADE_PAGAMENTO=05;TIPO_CONTRIBUINTE=1;FINALIDADE_DOC=6;CODIGO_RECEITA_TRIBUTO=6106"},
        {745, "dbFormaLancamentoCtb", 2, "CODIGO_FILIAL=001", "MODALIDADE_PAGAMENTO=073;CODIGO_FILIAL=001"},
        {745, "dbFormaLancamentoCtb", 0, "CODIGO_FILIAL=001", "MODALIDADE_PAGAMENTO=071;CODIGO_FILIAL=~"},
        {341, "dbFormaLancamentoItau", 21, "CHAVE_PIX=~;TIPO_CHAVE=~;CONTA_CORRENTE_FORNECEDOR=77",
         "MODALIDADE_PAGAMENTO=45;CHAVE_PIX=PAGAR@FAZENDA.COM;TIPO_CHAVE=02;CONTA_CORRENTE_FORNECEDOR=~;CODIGO_BANCO_FORNECEDOR=~;"
         "FINALIDADE_DOC=20"},
        {341, "dbFormaLancamentoItau", 21, "CHAVE_PIX=OUTRA@CHAVE.COM;TIPO_CHAVE=02", "CHAVE_PIX=OUTRA@CHAVE.COM"},
        {237, "DBCBFormaLancamentoBradesco", 31, "", "MODALIDADE_PAGAMENTO=25;FINALIDADE_DOC=01"},
        {237, "DBCBFormaLancamentoBradesco", 17, "TIPO_CHAVE=03;CHAVE_PIX=1", "MODALIDADE_PAGAMENTO=47;TIPO_CHAVE=~;CHAVE_PIX=~"},
    };
    // Writes the starting fields in the notation used by the checks above, with a tilde for null.
    auto aplica = [&](const char* pares) {
        for (const QString& par : QString::fromUtf8(pares).split(u';', Qt::SkipEmptyParts)) {
            const QString nome = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
            if (valor == u"~") j.Q_Titulo_Modalidade.fieldByName(nome).clear();
            else j.Q_Titulo_Modalidade.fieldByName(nome).setAsString(valor);
        }
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.banco).arg(c.item).toStdString());
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, c.banco, QStringLiteral("CNAB 240"));
        // Applied after the row exists and before the choice, because the point is what the choice
        // does to values already there.
        aplica(c.preparo);
        auto* combo = w.Controle<DBComboBox>(QLatin1String(c.combo));
        combo->setCurrentIndex(c.item);
        emit combo->activated(c.item);
        for (const QString& par : QString::fromUtf8(c.esperado).split(u';', Qt::SkipEmptyParts)) {
            const QString nome = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
            SCOPED_TRACE(nome.toStdString());
            const db::Field& f = j.Q_Titulo_Modalidade.fieldByName(nome);
            // An emptied field may come back as null or as an empty text, and both count as empty.
            // The field's text is printed on failure.
            if (valor == u"~") {
                EXPECT_TRUE(f.isNull() || f.asString().isEmpty()) << f.asString().toStdString();
            } else {
                EXPECT_EQ(f.asString(), valor);
            }
        }
        j.Q_Titulo_Modalidade.cancel();
    }
}

// The Bradesco CNAB 240 items are stored with their tab characters and read back to the same item.
TEST_F(TituloPagarModalidadeTest, TextosDoBradescoVoltamDoBanco) {
    // The title is far larger than the five rows of 1 stored below, so its limit plays no part.
    const int chave = copiaTitulo(91002, QStringLiteral("valor = 100000"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    const std::vector<ModalidadeTabelas::Item>& itens = ModalidadeTabelas::ItensDoBanco(2);
    // A sample of positions in the list whose texts end in different ways: space and tab, tab
    // alone, or neither.
    for (const int i : {0, 3, 12, 17, 19}) {
        janela(j, 237, QStringLiteral("CNAB 240"));
        campo(j, "VALOR").setAsDecimal(Decimal::parse("1"));
        campo(j, "DESCRICAO_MODALIDADE").setAsString(QString::fromUtf8(itens[static_cast<size_t>(i)].texto));
        // All five rows receive the same code, so nothing but the description can lead back to the
        // right item.
        campo(j, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("99"));
        j.Q_Titulo_Modalidade.post();
        j.Q_Titulo_Modalidade.applyUpdates();
        j.Q_Titulo_Modalidade.commitUpdates();
    }
    // Tabs and the spaces before them do not show in a comparison, so the query turns a tab into
    // <T> and a space before it into an underscore. "Crédito em Conta Corrente" followed by a tab
    // reads "Crédito em Conta Corrente<T>". A driver or column that trimmed the text would be
    // noticed here.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(replace(replace(descricao_modalidade, chr(9), '<T>'), ' <T>', '_<T>'), '|'"
                                        " ORDER BY id_titulo_pagar_modalidade) FROM zorve_fin.titulo_pagar_modalidade"
                                        " WHERE sequencial_titulo_pagar = %1")
                             .arg(chave)),
              QStringLiteral("Cadastro de favorecidos_<T>|Crédito em Conta Corrente<T>|Liquidação de Títulos do Próprio Banco|"
                             "Pix QR-CODE|TED - Mesma Titularidade_<T>"));
    // Reads the rows again from the database, so the combo works with the stored texts rather than
    // the cached ones.
    j.AbreModalidades();
    // The window is hidden: the combo shows each row as the window's code asks for it.
    const auto combo = [&j] { return j.F_Titulo_Pagar_Detalhe_Modalidade->Controle<DBComboBox>(QStringLiteral("DBCBFormaLancamentoBradesco")); };
    QList<int> lidos;
    // Moving through the rows is enough: the combo must follow the current row even though the
    // window is not shown. The positions have to come out as they went in.
    for (j.Q_Titulo_Modalidade.first(); !j.Q_Titulo_Modalidade.eof(); j.Q_Titulo_Modalidade.next()) lidos << combo()->currentIndex();
    EXPECT_EQ(lidos, (QList<int>{0, 3, 12, 17, 19}));
}

}  // namespace

namespace {

// The payee is looked up among the accounts of the title supplier's entity: an unknown one is
// refused and leaves nothing of an earlier payee; a registered one brings its account.
TEST_F(TituloPagarModalidadeTest, FavorecidoDaContaDoFornecedor) {
    const QString fornecedor = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91002"));
    // Any other supplier will do as payee; the lowest code makes the choice repeatable.
    const QString outro = adminValor(QStringLiteral("SELECT min(codigo_fornecedor) FROM zorve_mat.fornecedor WHERE codigo_fornecedor <> %1").arg(fornecedor));
    // The account belongs to the supplier's entity but names the other supplier's entity as its
    // favoured party. The two filters leave one row on each side of the join, so one account is
    // inserted.
    admin(QStringLiteral("INSERT INTO zorve_fin.conta_corrente_entidade (id_entidade, codigo_banco, agencia, digito_agencia, conta,"
                         " digito_conta, ativa, tipo_pessoa_favorecido, id_entidade_favorecido)"
                         " SELECT f.id_entidade, 237, '3321', '4', '778899', '1', 1, 'J', o.id_entidade"
                         " FROM zorve_mat.fornecedor f, zorve_mat.fornecedor o WHERE f.codigo_fornecedor = %1 AND o.codigo_fornecedor = %2")
              .arg(fornecedor, outro));
    // TearDown removes titles, not accounts, so the guard takes this one away, also when the test
    // ends early. It finds it by its number.
    const auto limpa = qScopeGuard([&] {
        admin(QStringLiteral("DELETE FROM zorve_fin.conta_corrente_entidade WHERE id_entidade_favorecido IS NOT NULL AND conta = '778899'"));
    });
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002));
    ScriptedDialogs dialogos;
    // The supplier itself is registered but not as a payee of this account, so the lookup must
    // fail. The old name is planted to show that a refusal clears it.
    titulo("CODIGO_FAVORECIDO").setAsString(fornecedor);
    titulo("RAZAO_FAVORECIDO").setAsString(QStringLiteral("ANTERIOR"));
    dialogos.expect(Kind::Warning, QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"));
    EXPECT_THROW(j.edtFavorecidoExit(), Abort);
    EXPECT_TRUE(titulo("RAZAO_FAVORECIDO").isNull());
    titulo("CODIGO_FAVORECIDO").setAsString(outro);
    j.edtFavorecidoExit();
    // Number and digit are joined by a hyphen: 778899 and 1 give 778899-1, as 3321 and 4 give
    // 3321-4 for the branch.
    EXPECT_EQ(titulo("CONTA_CORRENTE_FAV").asString(), QStringLiteral("778899-1"));
    EXPECT_EQ(titulo("CODIGO_AGENCIA_FAV").asString(), QStringLiteral("3321-4"));
    EXPECT_EQ(titulo("CODIGO_BANCO_FAVORECIDO_CCE").asString(), QStringLiteral("237"));
    // The account's person type is J, and the caption follows it.
    EXPECT_EQ(j.lblCNPJ->text(), QStringLiteral("CNPJ"));
    // Without a supplier there is no entity whose accounts could be searched, so the button
    // refuses before opening anything.
    titulo("CODIGO_FORNECEDOR").clear();
    dialogos.expect(Kind::Error, QStringLiteral("Informe o Fornecedor!"));
    EXPECT_THROW(j.btnFavorecidoClick(), Abort);
    lista->Q_TituloPagar.cancel();
}

}  // namespace

namespace {

// A title of a closed entry invoice shows its modality with everything disabled; the next title
// finds the window open again.
TEST_F(TituloPagarModalidadeTest, NotaDeEntradaFechadaDesligaAJanela) {
    const int fechado = copiaTitulo(91002, QStringLiteral("valor = 1000, sequencial_tributacao_entrada = 1"));
    const int aberto = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    // The closed title comes first, so that the open one proves the window is enabled again and
    // not left as the previous title set it.
    for (const auto& [chave, travado] : {std::pair{fechado, true}, std::pair{aberto, false}}) {
        SCOPED_TRACE(chave);
        modalidade(chave, QStringLiteral("100"));
        TF_Titulo_Pagar_Detalhe& j = abre(chave);
        if (travado) {
            // Adding is off from the start for the closed title; the row already stored can still
            // be opened, which is what the next steps do.
            EXPECT_FALSE(j.SpeedButton1->isEnabled());
        }
        ModalDriver motorista([&](QWidget*) {
            TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
            EXPECT_EQ(w.ClientArea->isEnabled(), !travado);
            EXPECT_EQ(w.B_Grava->isEnabled(), !travado);
            EXPECT_EQ(w.B_AtualizaCadForn->isEnabled(), !travado);
            j.Q_Titulo_Modalidade.cancel();
            w.close();
        });
        // Opens the stored modality in the modal window, so the driver above must already be
        // waiting.
        j.SpeedButton2Click();
        EXPECT_TRUE(motorista.ran());
        // Leaves the title's edit so that the next round can move the list.
        lista->Q_TituloPagar.cancel();
    }
}

}  // namespace

// "Cadastrar Bancos" beside the paying bank opens the bank register modally.
TEST_F(TituloPagarModalidadeTest, CadastrarBancosAbreORegistroDeBancos) {
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002));
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 1);
    auto* botao = w.findChild<QPushButton*>(QStringLiteral("SpeedButton7"));
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isEnabled());
    // The name is noted while the window is open and compared after the click returns, when the
    // window may no longer exist.
    QString aberta;
    ModalDriver motorista([&](QWidget* janelaModal) {
        aberta = janelaModal->objectName();
        janelaModal->close();
    });
    // The click blocks until the driver has closed the register.
    botao->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(aberta, QStringLiteral("F_Banco"));
    j.Q_Titulo_Modalidade.cancel();
}

// The window speaks the module's language: its tool buttons' hints, the supplier update's
// answer and the Bradesco entry forms.
TEST_F(TituloPagarModalidadeTest, TextosNoIdiomaDoModulo) {
    // The language belongs to a module shared by all the tests, and the others compare Portuguese
    // texts, so it goes back to 1 however this one ends.
    const auto volta = qScopeGuard([] { DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1); });
    const struct {
        int idioma;
        QStringList dicas, mensagens;
    } casos[] = {
        {2,
         {QStringLiteral("Actualizar los datos de cuenta corriente en el registro del proveedor"),
          QStringLiteral("Permite configurar el Dispositivo Óptico (Lector CodBar)")},
         {QStringLiteral("Liquidación de Títulos en Cartera de Cobranza en otros Bancos"), QStringLiteral("¡Datos actualizados!")}},
        {3,
         {QStringLiteral("Update the current account details in the supplier registry"),
          QStringLiteral("Lets you set up the optical device (bar-code reader)")},
         {QStringLiteral("Settlement of Bills in Other Banks' Collection Portfolio"), QStringLiteral("Details updated!")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        // The old windows are dropped before the switch and new ones built after it, so the hints
        // read below come from windows created in the chosen language.
        lista.reset();
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(caso.idioma);
        lista = std::make_unique<TF_Titulo_Pagar>();
        TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002));
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41);
        EXPECT_EQ((QStringList{w.B_AtualizaCadForn->toolTip(), w.B_Leitor->toolTip()}), caso.dicas);
        QStringList mensagens;
        // The Portuguese text is the key of the translation and the class name its context. A
        // change in either, even of one letter, would bring back the Portuguese text and fail the
        // comparison.
        for (const char* texto : {"Liquidação de Títulos em Carteira de Cobrança em outros Bancos", "Dados atualizados!"})
            mensagens << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto);
        EXPECT_EQ(mensagens, caso.mensagens);
        j.Q_Titulo_Modalidade.cancel();
    }
}

// The modality window on each bank's tab as pictures, when ZORVE_SCREENSHOTS names a folder;
// drawn either way.
TEST_F(TituloPagarModalidadeTest, TelasDosBancos) {
    // Unset, the variable gives an empty text and nothing is saved, but the drawing below still
    // runs and can still fail.
    const QString pasta = qEnvironmentVariable("ZORVE_SCREENSHOTS");
    TF_Titulo_Pagar_Detalhe& j = abre(copiaTitulo(91002));
    const std::pair<int, const char*> bancos[] = {{1, ""}, {33, ""}, {237, "CNAB 240"}, {341, ""}, {356, ""}, {409, ""},
                                                 {745, ""}, {41, ""}, {756, ""}};
    for (const auto& [banco, leiaute] : bancos) {
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, banco, QLatin1String(leiaute));
        // The window is shown before it is grabbed and hidden before the next bank. The same
        // unsaved row serves them all.
        w.show();
        const QPixmap tela = w.grab();
        EXPECT_FALSE(tela.isNull()) << banco;
        // The bank number names the picture, so each bank may appear once in the list, or a later
        // picture would replace the earlier one.
        if (!pasta.isEmpty()) tela.save(QStringLiteral("%1/modalidade_%2.png").arg(pasta).arg(banco));
        w.hide();
    }
    j.Q_Titulo_Modalidade.cancel();
}
