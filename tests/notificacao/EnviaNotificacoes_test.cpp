// The stand-in sender of the notification queue run as a program against the SMTP sink: what
// arrives, and what stays unsent when the server refuses.
#include "platform/secret/SecretStore.h"
#include "support/SmtpSink.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// What one run of the program left behind: its exit code, and standard output and standard error
// merged into one text.
struct Execucao {
    int status = -1;
    QString saida;
};

class EnviaNotificacoes : public ::testing::Test {
protected:
    void SetUp() override {
        // Attachments go before the notifications whose id they carry. The company insert does
        // nothing if the row is already there; it only makes sure that the UPDATE in servidor has
        // a row to change.
        db().adminExec(QStringLiteral("DELETE FROM zorve.notificacao_anexo; DELETE FROM zorve.notificacao; "
                                      "INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social) "
                                      "VALUES (1, 'FRIGORIFICO TESTE') ON CONFLICT DO NOTHING"));
    }
    static TestDatabase& db() { return TestDatabase::instance(); }

    // The company's mail server is the sink, with STARTTLS and optionally a login.
    void servidor(const SmtpSink& sink, bool autentica = false, const QString& senhaSelada = {}) {
        // Each call rewrites all the mail columns, so a test can drop a stored password by calling
        // it again without one: an empty senhaSelada also sets the keep-password flag to 0. The
        // sealed text is the last arg(), so nothing substitutes inside it.
        db().adminExec(QStringLiteral("UPDATE zorve_fis.empresa SET smtp = '127.0.0.1', porta = %1, possui_conexao_segura_ssl = 1, "
                                      "utiliza_autenticacao_servidor = %2, gravar_senha_autenticacao = %3, "
                                      "senha_autenticacao = '%4' WHERE codigo_empresa = 1")
                           .arg(sink.port())
                           .arg(autentica ? 1 : 0)
                           .arg(senhaSelada.isEmpty() ? 0 : 1)
                           .arg(senhaSelada));
    }

    // Queues an unsent notification (enviado = 0) with a fixed sender, subject and text.
    // Recipients and file names are placed between SQL quotes as given, so they must hold no
    // apostrophe.
    static void enfileira(int id, const QString& destinatarios, const QStringList& anexos = {}) {
        db().adminExec(QStringLiteral("INSERT INTO zorve.notificacao (id_notificacao, id_processo_notificacao, data_criacao, "
                                      "usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, "
                                      "chave, codigo_empresa) VALUES (%1, NULL, current_date, 'TESTE', 'E', "
                                      "'compras@example.com', '%2', 'Acerto do abate 10/12/2026', "
                                      "'Prezado Pecuarista,\r\nsegue o acerto.', 0, 'ZORVE_PEC.LOTE_ABATE', 0, 1)")
                           .arg(id)
                           .arg(destinatarios));
        // Attachment ids are derived from the notification's: notification 1 gets 11, 12 and so
        // on. An eleventh attachment would reach 21, the first id of notification 2.
        int n = 0;
        for (const QString& nome : anexos)
            db().adminExec(QStringLiteral("INSERT INTO zorve.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, "
                                          "nome_arquivo) VALUES (%1, %2, convert_to('conteúdo de %3', 'UTF8'), '%3')")
                               .arg(id * 10 + ++n)
                               .arg(id)
                               .arg(nome));
    }

    static Execucao executa(const SmtpSink& sink) {
        // The child inherits this process's environment as it stands at start, so the database
        // settings have to be exported before that.
        db().exportEnvironment(db().userA());
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(qEnvironmentVariable("ZORVE_BIN_DIR") + QStringLiteral("/zorve-envia-notificacoes"),
                {QStringLiteral("--ca-file"), sink.caFile()});
        // Waits up to a minute for the program to end, so the read below gets its whole output and
        // the exit code is final.
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAll())};
    }

    static QString enviado(int id) {
        return db().adminValue(QStringLiteral("SELECT enviado FROM zorve.notificacao WHERE id_notificacao = %1").arg(id));
    }
};

TEST_F(EnviaNotificacoes, EntregaComOsAnexosEMarcaEnviada) {
    SmtpSink sink;
    servidor(sink);
    // The list ends in a semicolon on purpose: the empty piece after it must not become a third
    // recipient.
    enfileira(1, QStringLiteral("pecuarista@example.com; socio@example.com;"),
              {QStringLiteral("ACERTO_OC171.PDF"), QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC171LOTE_5.txt")});

    const Execucao e = executa(sink);
    ASSERT_EQ(e.status, 0) << qPrintable(e.saida);

    ASSERT_EQ(sink.messages().size(), 1);
    const SmtpSink::Message m = sink.messages().first();
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.mailFrom, QStringLiteral("compras@example.com"));
    EXPECT_EQ(m.recipients, (QStringList{QStringLiteral("pecuarista@example.com"), QStringLiteral("socio@example.com")}));
    EXPECT_EQ(m.subject, QStringLiteral("Acerto do abate 10/12/2026"));
    EXPECT_TRUE(m.body.contains(QStringLiteral("segue o acerto."))) << qPrintable(m.body);
    ASSERT_EQ(m.attachments.size(), 2);
    EXPECT_EQ(m.attachments[0].fileName, QStringLiteral("ACERTO_OC171.PDF"));
    EXPECT_EQ(m.attachments[1].fileName, QStringLiteral("ROMANEIO_DE_ABATE_ACERTO_OC171LOTE_5.txt"));
    QFile anexo(m.attachments[1].path);
    ASSERT_TRUE(anexo.open(QIODevice::ReadOnly));
    // The stored bytes are UTF-8 and the text has an accent, so this shows that the attachment
    // travels without being re-encoded.
    EXPECT_EQ(QString::fromUtf8(anexo.readAll()), QStringLiteral("conteúdo de ROMANEIO_DE_ABATE_ACERTO_OC171LOTE_5.txt"));
    EXPECT_EQ(enviado(1), QStringLiteral("1"));

    // Sent once: a second run finds nothing.
    EXPECT_EQ(executa(sink).status, 0);
    // The sink keeps what it received in the first run, so a repeated delivery would make this 2.
    EXPECT_EQ(sink.messages().size(), 1);
}

TEST_F(EnviaNotificacoes, RecusadaFicaPorEnviarEAsOutrasSeguem) {
    SmtpSinkOptions o;
    o.refused = {QStringLiteral("recusado@example.com")};
    SmtpSink sink(o);
    servidor(sink);
    // The refused notification has the lower id and the good one follows, so the check on
    // notification 2 shows that a refusal does not end the run. The exit code still has to be 1.
    enfileira(1, QStringLiteral("recusado@example.com"));
    enfileira(2, QStringLiteral("pecuarista@example.com"));

    const Execucao e = executa(sink);
    EXPECT_EQ(e.status, 1);
    EXPECT_TRUE(e.saida.contains(QStringLiteral("notificação 1 não enviada"))) << qPrintable(e.saida);
    EXPECT_EQ(enviado(1), QStringLiteral("0"));
    EXPECT_EQ(enviado(2), QStringLiteral("1"));
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages().first().recipients, QStringList{QStringLiteral("pecuarista@example.com")});
}

TEST_F(EnviaNotificacoes, EntraNoServidorComASenhaSeladaSemMostraLa) {
    const QString senha = QStringLiteral("s3nh@-do-correio");
    SmtpSinkOptions o;
    o.user = QStringLiteral("compras@example.com");
    o.password = senha;
    SmtpSink sink(o);
    // The password is sealed in this process and opened in the child, so both must work with the
    // same secret configuration.
    servidor(sink, true, secret::SecretStore::configured().seal(senha));
    enfileira(1, QStringLiteral("pecuarista@example.com"));

    const Execucao e = executa(sink);
    ASSERT_EQ(e.status, 0) << qPrintable(e.saida);
    ASSERT_EQ(sink.messages().size(), 1);
    EXPECT_EQ(sink.messages().first().login, QStringLiteral("compras@example.com"));
    // The output holds both streams, so this covers ordinary messages and errors alike.
    EXPECT_FALSE(e.saida.contains(senha));

    // Without a password kept and no terminal to ask: not sent, and said so.
    servidor(sink, true);
    // Notification 1 went out in the run above, so this one gives the second run something to send
    // and to fail on.
    enfileira(2, QStringLiteral("pecuarista@example.com"));
    const Execucao semSenha = executa(sink);
    EXPECT_EQ(semSenha.status, 1);
    EXPECT_EQ(enviado(2), QStringLiteral("0"));
}

}  // namespace
