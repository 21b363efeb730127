// The order e-mailed to its producer as the order report's PDF, through the company's mail
// server and from the buyer's address. The mail password is asked in the mail password
// dialog and, when the user asks for it and the desk has the secret store's key, remembered
// sealed in the company's mail settings.
#include "purchase/U_OrdemCompra.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_AutenticaSenha.h"
#include "platform/core/Abort.h"
#include "platform/secret/SecretStore.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/MailRelay.h"
#include "purchase/U_OrdemCompraRelatorio.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// The company's mail settings and the producer's address: one row whatever the order holds.
const char* const kDadosEmail = R"SQL(SELECT /*PRG# 3356*/ OC.ID_ORDEM_COMPRA_GADO, OC.CODIGO_EMPRESA,
       EM.RAZAO_SOCIAL AS FORNECEDOR,
       EM.SMTP AS HOST_SMTP, EM.PORTA AS PORTA_SMTP, EM.POSSUI_CONEXAO_SEGURA_SSL,
       EM.SMTP AS HOST_POP3, EM.POP3 AS PORTA_POP3, EM.PORTA_INTERNET, EM.E_MAIL_COMPRADOR,
       EM.UTILIZA_AUTENTICACAO_SERVIDOR, EM.GRAVAR_SENHA_AUTENTICACAO, EM.SENHA_AUTENTICACAO,
       P.E_MAIL AS E_MAIL_PECUARISTA
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO OC
  JOIN ZORVE_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
  LEFT JOIN ZORVE_VEN.ENTIDADE P ON P.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL";

const QString kAnexo = QStringLiteral("ORDEM_COMPRA.PDF");

// The password the sending uses and whether it is to be remembered.
struct SenhaEmail {
    bool grava = false;
    QString senha;
};

int inteiro(const db::Query& q, const char* coluna) { return int(q.fieldByName(QLatin1String(coluna)).asInteger()); }
QString texto(const db::Query& q, const char* coluna) { return q.fieldByName(QLatin1String(coluna)).asString(); }

// What the company remembers. A desk without the key remembers nothing; a stored value that
// does not open (altered, or sealed under another key) counts as no password.
SenhaEmail SenhaGuardada(const db::Query& dados) {
    SenhaEmail s;
    if (!mailrelay::CifraDisponivel()) return s;
    s.grava = inteiro(dados, "GRAVAR_SENHA_AUTENTICACAO") == 1;
    if (!s.grava) return s;
    try {
        s.senha = mailrelay::Decrypt(texto(dados, "SENHA_AUTENTICACAO"));
    } catch (const secret::SecretError&) {
        s.senha.clear();
    }
    return s;
}

// Stores the choice and the sealed password (or none) in the company's mail settings.
void GuardaSenha(double codigo_empresa, const SenhaEmail& s) {
    db::Query grava(Data_Base(), {QStringLiteral("UPDATE ZORVE_FIS.EMPRESA"),
                                  QStringLiteral("   SET GRAVAR_SENHA_AUTENTICACAO = :GRAVAR, SENHA_AUTENTICACAO = :SENHA"),
                                  QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    grava.paramByName(QStringLiteral("GRAVAR")).setAsInteger(s.grava ? 1 : 0);
    grava.paramByName(QStringLiteral("SENHA")).setAsString(s.grava ? mailrelay::Encrypt(s.senha) : QString());
    grava.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo_empresa);
    grava.execSql();
}

}  // namespace

void TF_OrdemCompra::b_enviarClick() {
    if (!MainTable.active() || MainTable.isEmpty()) return;
    const db::Field& ordem = MainTable.fieldByName(QStringLiteral("Número Ordem Compra"));
    const QString numero = ordem.asString();
    if (Dialogs::confirm(tr("Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?").arg(numero), tr("Atenção")) !=
        Dialogs::Button::Yes)
        return;

    db::Query dados(Data_Base(), {QString::fromUtf8(kDadosEmail)}, QStringLiteral("Q_EmailOrdemCompra"));
    dados.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem.asFloat());
    dados.open();
    // What the producer reads is the order's own text, whatever the buyer's language.
    const QString assunto = QStringLiteral("Referente à Ordem de Compra ") + numero;
    const QString corpo = QStringLiteral("Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado "
                                         "referente a Ordem de Compra ") +
                          numero;
    if (dados.isEmpty() || dados.fieldByName(QStringLiteral("E_MAIL_COMPRADOR")).isNull()) {
        Dialogs::error(tr("É necessário configurar o mail do comprador."));
        return;
    }
    const QString comprador = texto(dados, "E_MAIL_COMPRADOR");

    SenhaEmail senha = SenhaGuardada(dados);
    if (inteiro(dados, "UTILIZA_AUTENTICACAO_SERVIDOR") == 1) {
        TF_AutenticaSenha autentica(this);
        autentica.edtEmail->setText(comprador);
        // The whole address in view: the buyer sees which mailbox the password is for.
        autentica.edtEmail->setMinimumWidth(autentica.edtEmail->fontMetrics().horizontalAdvance(comprador) + 16);
        autentica.cbGravaSenha->setChecked(senha.grava);
        if (!mailrelay::CifraDisponivel()) {
            autentica.cbGravaSenha->setEnabled(false);
            autentica.cbGravaSenha->setToolTip(tr("A senha só pode ser lembrada com a chave dos segredos configurada."));
        }
        if (senha.grava) autentica.edtSenha->setText(senha.senha);
        autentica.exec();
        if (!autentica.Autenticou) return;
        senha.grava = autentica.cbGravaSenha->isChecked() && autentica.cbGravaSenha->isEnabled();
        senha.senha = autentica.edtSenha->text();
    } else {
        senha.grava = false;
    }

    if (dados.fieldByName(QStringLiteral("E_MAIL_PECUARISTA")).isNull()) {
        Dialogs::error(tr("É necessário configurar o mail do fornecedor %1.").arg(texto(dados, "FORNECEDOR")));
        return;
    }

    TRelatorioOrdemCompra relatorio;
    relatorio.Abre(ordem.asFloat());
    const std::unique_ptr<QTemporaryDir> pasta = RetornaPastaTemporaria();
    QSaveFile pdf(QDir(pasta->path()).filePath(kAnexo));
    if (!pdf.open(QIODevice::WriteOnly) || pdf.write(ImprimeOrdemCompra(relatorio.ppReport1, kAnexo)) < 0 || !pdf.commit())
        throw std::runtime_error(tr("Não foi possível gravar o PDF da Ordem de Compra.").toStdString());

    int enviado = 0;
    try {
        enviado = mailrelay::Enviar(texto(dados, "HOST_POP3"), inteiro(dados, "PORTA_POP3"), comprador, senha.senha,
                                    texto(dados, "HOST_SMTP"), inteiro(dados, "PORTA_SMTP"), comprador, senha.senha, comprador,
                                    QString(), texto(dados, "E_MAIL_PECUARISTA"), assunto, pdf.fileName(), corpo,
                                    inteiro(dados, "UTILIZA_AUTENTICACAO_SERVIDOR"), inteiro(dados, "POSSUI_CONEXAO_SEGURA_SSL"),
                                    QStringLiteral("text/plain"), 0, 1, OpcoesEmail);
    } catch (const net::MailError& e) {
        qWarning("%s %s", qPrintable(e.message()), qPrintable(e.detail()));
    }
    if (enviado != 1) {
        Dialogs::error(tr("Problemas no envio do e-mail..."));
        Dialogs::error(tr("Problemas no envio do e-mail do fornecedor ..."));
        throw Abort();
    }
    // A desk without the key leaves what the company remembers as it is.
    if (mailrelay::CifraDisponivel()) GuardaSenha(dados.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(), senha);
}
