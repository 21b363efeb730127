// The order e-mailed from the order list through the SMTP sink: what the producer gets,
// the mail password asked, remembered sealed and offered again, and the refusals, after
// which nothing was sent or stored and no file is left behind.
#include "purchase/U_OrdemCompra.h"

#include "framework/U_AutenticaSenha.h"
#include "platform/secret/SecretStore.h"
#include "purchase/DemoCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"
#include "support/SmtpSink.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The same number is written out in kLimpa, kCria, kConfirma and the expected subject and body, so
// a change here has to be made in all of them.
constexpr int kOrdem = 980001;
// This address is both the company's e_mail_comprador and the user name the sink is set up with,
// so a login as the buyer matches only while both come from this constant.
const QString kComprador = QStringLiteral("compras@frigorifico.example");
const QString kPecuarista = QStringLiteral("pecuarista103@example.com");
const QString kSenha = QStringLiteral("Senha do E-mail 1");
const QString kConfirma = QStringLiteral("Deseja enviar a Ordem de Compra 980001 por e-mail ao Fornecedor?");
// A failure in the SMTP exchange itself is expected to show both boxes, kFalha1 and then kFalha2;
// the refusals over a missing address show a single box with their own text.
const QString kFalha1 = QStringLiteral("Problemas no envio do e-mail...");
const QString kFalha2 = QStringLiteral("Problemas no envio do e-mail do fornecedor ...");

// Items go before the order they belong to. It runs ahead of kCria as well as at the end, so rows
// left by an interrupted run with this fixed number do not get in the way of the insert.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 980001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 980001;
)SQL";

// An order of producer 103 with one item, slaughtered today on line 1.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete)
VALUES (980001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 20, 1, 'P', 'C');
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba)
VALUES (980001, 1, 20, 18, 300);
)SQL";

// Gives each test a fresh order 980001, a company that points at the sink, and an order list
// standing on that order. A test scripts the message boxes, calls envia, then looks at three
// places: the messages the sink took, the password kept in the company row and the files left in
// the temporary folder.
class OrdemCompraEmailTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Company 1 is the one kCria puts the order in and configuraEmpresa edits, so the session
        // is set to it before the window opens.
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        // The company's server is the sink: TLS required, login as the buyer.
        configuraEmpresa(sink.port(), 1, 1);
        admin(QStringLiteral("UPDATE zorve_ven.entidade SET e_mail = '%1' WHERE id_entidade = 103").arg(kPecuarista));
        // Temporary files go to a folder of the test's, which must be empty after each send.
        tmpAntes = qgetenv("TMPDIR");
        // The sink is a member and was built before this line, so what it keeps on disk stays out
        // of this folder. A server created later, inside a test, does put its folder here.
        qputenv("TMPDIR", temporaria.path().toLocal8Bit());
        janela = std::make_unique<TF_OrdemCompra>();
        // The sink's certificate is checked against its own CA file, so this has to be set before
        // the first send.
        janela->OpcoesEmail.caFile = sink.caFile();
        // Two seconds are enough for a local server and keep the cases that cannot connect short.
        janela->OpcoesEmail.connectTimeoutMs = 2000;
        janela->OpcoesEmail.readTimeoutMs = 2000;
        janela->show();
        // The button works on the current row, so the list must stand on the test order. A fatal
        // failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(janela->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    }
    void TearDown() override {
        // The window goes first, while the environment and what the base fixture set up are still
        // in place.
        janela.reset();
        qputenv("TMPDIR", tmpAntes);
        // Only the order's rows are removed here. The company's mail settings and the producer's
        // address are written anew by SetUp for each test of this class.
        admin(QString::fromUtf8(kLimpa));
        DataModuleFixture::TearDown();
    }

    // Both flags are 0 or 1: (1, 1) asks for TLS and login, (0, 0) for neither. It also puts back
    // the buyer's address and clears the remembered password, so after a call senhaGuardada
    // returns "0|".
    static void configuraEmpresa(int porta, int ssl, int autenticacao) {
        admin(QStringLiteral("UPDATE zorve_fis.empresa SET smtp = '127.0.0.1', porta = %1, pop3 = 110, "
                             "possui_conexao_segura_ssl = %2, utiliza_autenticacao_servidor = %3, e_mail_comprador = '%4', "
                             "gravar_senha_autenticacao = 0, senha_autenticacao = NULL WHERE codigo_empresa = 1")
                  .arg(porta)
                  .arg(ssl)
                  .arg(autenticacao)
                  .arg(kComprador));
    }
    // Joins the remember flag and the stored password. PostgreSQL's concat takes NULL as empty
    // text, so a forgotten password reads "0|" and a remembered one "1|" followed by the sealed
    // value.
    static QString senhaGuardada() {
        return adminValor(QStringLiteral(
            "SELECT concat(gravar_senha_autenticacao, '|', senha_autenticacao) FROM zorve_fis.empresa WHERE codigo_empresa = 1"));
    }
    // Hidden entries and folders count too, so a dot file left behind is noticed; "." and ".." are
    // left out, or the list could not be empty.
    QStringList arquivosTemporarios() const {
        return QDir(temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Clicks "&Enviar" answering the question with Yes; `senha` acts on the password dialog
    // when it comes up (nothing: it must not come up).
    struct Dialogo {
        QString email;
        bool mascarada = false;
        bool gravaMarcada = false;
        bool gravaHabilitada = false;
        QString senhaOferecida;
    };
    // The driver has to exist before the click, because the password dialog is modal and the click
    // returns only when it is closed. The caller must already have a ScriptedDialogs in place to
    // answer the question. The returned Dialogo keeps its defaults when the dialog did not come
    // up.
    Dialogo envia(const std::function<void(TF_AutenticaSenha&)>& senha) {
        Dialogo visto;
        std::unique_ptr<ModalDriver> driver;
        if (senha)
            driver = std::make_unique<ModalDriver>([&](QWidget* w) {
                auto* d = qobject_cast<TF_AutenticaSenha*>(w);
                // A modal window of another class is left alone.
                if (!d) return;
                // The dialog is copied as it was offered, before `senha` types or clicks; read
                // afterwards, it would show the test's own input.
                visto = {d->edtEmail->text(), d->edtSenha->echoMode() == QLineEdit::Password, d->cbGravaSenha->isChecked(),
                         d->cbGravaSenha->isEnabled(), d->edtSenha->text()};
                senha(*d);
            });
        janela->b_enviar->click();
        // A `senha` given means that a window is expected, so a click that opens none fails here.
        if (driver) {
            EXPECT_TRUE(driver->ran());
        }
        return visto;
    }
    // The password and the tick are captured by value, so the function can be kept in a table of
    // cases and run long after this call has returned.
    static std::function<void(TF_AutenticaSenha&)> digita(const QString& senha, bool grava) {
        return [=](TF_AutenticaSenha& d) {
            d.edtSenha->setText(senha);
            d.cbGravaSenha->setChecked(grava);
            d.B_Confirma->click();
        };
    }

    // The options are filled in by a lambda called on the spot, since the sink needs them in its
    // constructor. startTls keeps its default, and the first test sees the message arrive over
    // TLS. The refused address is the one the refusal cases give to the producer.
    SmtpSink sink{[] {
        SmtpSinkOptions o;
        o.user = kComprador;
        o.password = kSenha;
        o.refused = {QStringLiteral("recusado@example.com")};
        return o;
    }()};
    QTemporaryDir temporaria;
    QByteArray tmpAntes;
    std::unique_ptr<TF_OrdemCompra> janela;
};

// Three sends through one window, each starting from what the one before stored: the first
// remembers the password, the second is offered it, the third forgets it. The sink keeps its
// messages, so the expected counts are 1, 2 and 3.
TEST_F(OrdemCompraEmailTest, OPecuaristaRecebeOPdfEASenhaLembradaEOferecidaCifrada) {
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        const Dialogo d = envia(digita(kSenha, true));
        EXPECT_EQ(d.email, kComprador);
        EXPECT_TRUE(d.mascarada);
        EXPECT_FALSE(d.gravaMarcada);
        EXPECT_TRUE(d.gravaHabilitada);
        EXPECT_EQ(d.senhaOferecida, QString());
        EXPECT_EQ(caixas.shown().size(), 1);
    }
    const auto recebidas = sink.messages();
    ASSERT_EQ(recebidas.size(), 1);
    const SmtpSink::Message& m = recebidas[0];
    EXPECT_EQ(m.mailFrom, kComprador);
    EXPECT_EQ(m.recipients, QStringList{kPecuarista});
    EXPECT_EQ(m.login, kComprador);
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.subject.toStdString(), "Referente à Ordem de Compra 980001");
    // trimmed drops only the white space at both ends; the line breaks inside the text must match
    // exactly.
    EXPECT_EQ(m.body.trimmed().toStdString(),
              "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra 980001");
    ASSERT_EQ(m.attachments.size(), 1);
    EXPECT_EQ(m.attachments[0].fileName, QStringLiteral("ORDEM_COMPRA.PDF"));
    EXPECT_EQ(m.attachments[0].contentType, QStringLiteral("application/pdf"));
    const QString texto = pdfText(m.attachments[0].path);
    EXPECT_TRUE(texto.contains(QStringLiteral("980001"))) << texto.toStdString();
    // The name is read from the database, so the check follows the demo data instead of repeating
    // it.
    const QString produtor = adminValor(QStringLiteral("SELECT nome FROM zorve_ven.entidade WHERE id_entidade = 103"));
    EXPECT_TRUE(texto.contains(produtor)) << texto.toStdString();
    // The PDF went from a private folder that is gone, never from the working directory.
    EXPECT_TRUE(arquivosTemporarios().isEmpty()) << arquivosTemporarios().join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("ORDEM_COMPRA.PDF")));

    // Remembered sealed, and offered (masked) the next time.
    const QString guardada = senhaGuardada();
    // This is an ASSERT because mid(2) below relies on the two characters "1|" in front: from
    // "1|zs1:x" it keeps "zs1:x".
    ASSERT_TRUE(guardada.startsWith(QStringLiteral("1|zs1:"))) << guardada.toStdString();
    EXPECT_FALSE(guardada.contains(kSenha));
    EXPECT_EQ(secret::SecretStore::configured().open(guardada.mid(2), QStringLiteral("senha")), kSenha);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        // Nothing is typed here, so the message gets through only if the password offered is the
        // right one.
        const Dialogo d = envia([](TF_AutenticaSenha& dialogo) { dialogo.B_Confirma->click(); });
        EXPECT_TRUE(d.gravaMarcada);
        EXPECT_TRUE(d.mascarada);
        EXPECT_EQ(d.senhaOferecida, kSenha);
    }
    ASSERT_EQ(sink.messages().size(), 2);

    // Unticked, the password is forgotten.
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        // The password is right and only the tick is missing, so the order still goes out while
        // the stored value is cleared to "0|".
        envia(digita(kSenha, false));
    }
    EXPECT_EQ(sink.messages().size(), 3);
    EXPECT_EQ(senhaGuardada(), QStringLiteral("0|"));
}

// Every refusal ends with nothing sent, nothing stored and no file left.
TEST_F(OrdemCompraEmailTest, RecusasNaoEnviamNemGuardamNada) {
    // Listening without a port number lets the system pick a free one; once the server is closed,
    // that number belongs to a port where nobody answers.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const quint16 portaFechada = fechado.serverPort();
    fechado.close();
    SmtpSinkOptions semTls;
    semTls.startTls = false;
    SmtpSink servidorSemTls(semTls);
    struct Caso {
        const char* nome;
        QString preparo;                                  // SQL run before the click
        Button resposta;                                  // to the question
        std::function<void(TF_AutenticaSenha&)> senha;    // the password dialog, when it must come
        QStringList erros;                                // error boxes after the question
    };
    const auto sql = [](const char* s) { return QString::fromUtf8(s); };
    // A null `senha` says the refusal must come before the password is asked: this holds for a No
    // and for a buyer without address. The producer's missing address is reported only after the
    // password dialog, so those cases do fill it in.
    const Caso casos[] = {
        {"respondeu não", {}, Button::No, nullptr, {}},
        {"sem e-mail do comprador", sql("UPDATE zorve_fis.empresa SET e_mail_comprador = NULL WHERE codigo_empresa = 1"),
         Button::Yes, nullptr, {QStringLiteral("É necessário configurar o mail do comprador.")}},
        {"diálogo da senha cancelado", {}, Button::Yes, [](TF_AutenticaSenha& d) { d.B_Sair->click(); }, {}},
        {"sem e-mail do pecuarista", sql("UPDATE zorve_ven.entidade SET e_mail = NULL WHERE id_entidade = 103"), Button::Yes,
         digita(kSenha, true), {QStringLiteral("É necessário configurar o mail do fornecedor FRIGORÍFICO BOA VISTA LTDA.")}},
        // The addresses do not come from the items: an order without them is told the same.
        {"ordem sem itens e sem e-mail do pecuarista",
         sql("DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 980001;"
             "UPDATE zorve_ven.entidade SET e_mail = NULL WHERE id_entidade = 103"),
         Button::Yes, digita(kSenha, true),
         {QStringLiteral("É necessário configurar o mail do fornecedor FRIGORÍFICO BOA VISTA LTDA.")}},
        {"destinatário recusado", sql("UPDATE zorve_ven.entidade SET e_mail = 'recusado@example.com' WHERE id_entidade = 103"),
         Button::Yes, digita(kSenha, true), {kFalha1, kFalha2}},
        {"senha errada", {}, Button::Yes, digita(QStringLiteral("errada"), true), {kFalha1, kFalha2}},
        {"conexão segura exigida de um servidor sem TLS",
         QStringLiteral("UPDATE zorve_fis.empresa SET porta = %1 WHERE codigo_empresa = 1").arg(servidorSemTls.port()),
         Button::Yes, digita(kSenha, true), {kFalha1, kFalha2}},
        {"servidor fora do ar",
         QStringLiteral("UPDATE zorve_fis.empresa SET porta = %1 WHERE codigo_empresa = 1").arg(portaFechada), Button::Yes,
         digita(kSenha, true), {kFalha1, kFalha2}},
    };
    // This is "0|", as configuraEmpresa leaves it. Most cases confirm with the remember box
    // ticked, so the comparison shows that a password is kept only once the message has gone out.
    const QString guardadaAntes = senhaGuardada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A case may delete the items, blank an address or change the port, so order, company and
        // producer are rebuilt each time, and `preparo` runs last to override them. The window
        // stays open throughout, so the click has to work with the stored values of that moment.
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        configuraEmpresa(sink.port(), 1, 1);
        admin(QStringLiteral("UPDATE zorve_ven.entidade SET e_mail = '%1' WHERE id_entidade = 103").arg(kPecuarista));
        if (!c.preparo.isEmpty()) admin(c.preparo);
        // The folder is not empty in this test, because servidorSemTls was created after TMPDIR
        // was changed. The lists before and after are compared instead.
        const QStringList arquivosAntes = arquivosTemporarios();  // the second sink's folder among them
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kConfirma, c.resposta);
            for (const QString& erro : c.erros) caixas.expect(Kind::Error, erro);
            envia(c.senha);
        }
        EXPECT_TRUE(sink.messages().isEmpty());
        EXPECT_TRUE(servidorSemTls.messages().isEmpty());
        EXPECT_EQ(senhaGuardada(), guardadaAntes);
        EXPECT_EQ(arquivosTemporarios(), arquivosAntes);
    }
}

// A plant's server without TLS or login still takes the order; without a login nothing is
// remembered.
TEST_F(OrdemCompraEmailTest, ServidorSemTlsNemLoginRecebeSemPedirSenha) {
    SmtpSinkOptions semTls;
    semTls.startTls = false;
    SmtpSink simples(semTls);
    // Replaces the settings SetUp made for the TLS sink: another port, and neither TLS nor login
    // asked for.
    configuraEmpresa(simples.port(), 0, 0);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        envia(nullptr);
    }
    const auto recebidas = simples.messages();
    ASSERT_EQ(recebidas.size(), 1);
    EXPECT_FALSE(recebidas[0].tls);
    EXPECT_TRUE(recebidas[0].login.isEmpty());
    EXPECT_EQ(recebidas[0].recipients, QStringList{kPecuarista});
    EXPECT_EQ(senhaGuardada(), QStringLiteral("0|"));
}

// A desk without the secret store's key cannot remember the password: the box is off, the
// password is asked each time and what the company remembers stays as it was. The store
// reads its key once per process, so this runs in a process of its own that never had it.
TEST_F(OrdemCompraEmailTest, SemAChaveASenhaEPedidaACadaVezENadaSeGuarda) {
    // The variable tells the two processes apart. The parent starts this same program with it set,
    // checks the result and returns; the child finds it and runs the rest. Without it each child
    // would start another one.
    if (!qEnvironmentVariableIsSet("ZORVE_TESTE_SEM_CHAVE")) {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("ZORVE_TESTE_SEM_CHAVE"), QStringLiteral("1"));
        // SetUp has already pointed TMPDIR at the parent's folder; the child gets the earlier
        // value and makes a folder of its own.
        ambiente.insert(QStringLiteral("TMPDIR"), QString::fromLocal8Bit(tmpAntes));
        // The one test runs whole in the child, whichever shard of the suite started it.
        ambiente.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        ambiente.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=OrdemCompraEmailTest.SemAChaveASenhaEPedidaACadaVezENadaSeGuarda")});
        ASSERT_TRUE(filho.waitForFinished(120000));
        const QByteArray saida = filho.readAll();
        EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
        // Exit code 0 alone is not enough: a filter that matches no test can also end with 0. The
        // filter repeats the test's name, so renaming the test means changing it there too.
        EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << saida.toStdString();
        return;
    }
    // The child inherits the setting from its parent, so it is removed before the first send makes
    // use of the store.
    qunsetenv(secret::SecretStore::kKeyFileSetting);
    // The company starts with a remembered value, so the test can tell that it is neither offered,
    // replaced nor cleared.
    admin(QStringLiteral("UPDATE zorve_fis.empresa SET gravar_senha_autenticacao = 1, "
                         "senha_autenticacao = 'zs1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA' WHERE codigo_empresa = 1"));
    const QString guardadaAntes = senhaGuardada();
    // The second round shows that the password typed in the first one was not kept.
    for (int vez = 1; vez <= 2; ++vez) {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kConfirma, Button::Yes);
        // setChecked works on a disabled box as well, so the dialog is confirmed with the tick set
        // and still nothing may be stored.
        const Dialogo d = envia(digita(kSenha, true));
        EXPECT_FALSE(d.gravaMarcada);
        EXPECT_FALSE(d.gravaHabilitada);
        EXPECT_EQ(d.senhaOferecida, QString());
    }
    EXPECT_EQ(sink.messages().size(), 2);
    EXPECT_EQ(senhaGuardada(), guardadaAntes);
}

}  // namespace
