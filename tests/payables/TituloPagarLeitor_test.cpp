// The bar-code reader of the modality window on a socat pseudo-terminal pair: the station's
// settings, readings routed by bank, entry form and layout, the lights, a busy or missing
// port and the reader's set-up dialog.
#include "ModalidadeDemo.h"

#include "framework/C_Global.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/widgets/SerialPortSetup.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/SerialPair.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

const QString kFalha = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro de parâmetros ou no "
    "botão \"Leitor\" desta Tela!");
const QString kSemBanco = QStringLiteral("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!");
const QString kCodigo = QStringLiteral("00191999900000123450000000000000000000000001");

class TituloPagarLeitorTest : public ModalidadeDemoTest {
protected:
    void SetUp() override {
        ModalidadeDemoTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
        ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
        portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
        portas.close();
        qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
        qputenv("ClientName", "CAIXA-FIN-07");
        empresa = EmpresaAtual().toInt();
    }
    void TearDown() override {
        if (w) w->ComPortLeitor->close();
        admin(QStringLiteral("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'CAIXA-FIN-07'"));
        qunsetenv("ZORVE_PORTAS_SERIAIS");
        qunsetenv("ClientName");
        ModalidadeDemoTest::TearDown();
    }
    // The station's row: port, rate, data bits, stop bits, parity and flow as SQL values.
    void estacao(const QString& valores) {
        admin(QStringLiteral("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'CAIXA-FIN-07'"));
        admin(QStringLiteral("INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                             "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                             "controle_fluxo_leitor) VALUES (%1, 'CAIXA-FIN-07', %2)")
                  .arg(empresa)
                  .arg(valores));
    }
    QLineEdit* entrada(const char* nome) { return w->Controle<QLineEdit>(QLatin1String(nome)); }
    // Runs the event loop until `pronto` holds or 3 s pass.
    static bool espera(const std::function<bool()>& pronto) {
        QElapsedTimer t;
        t.start();
        while (!pronto() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pronto();
    }

    QTemporaryDir pasta;
    SerialPair par;
    int empresa = 0;
};

// Each bank, entry form and layout puts a reading into its own entry, trimmed; a paying bank
// without an entry drops the reading with its message.
TEST_F(TituloPagarLeitorTest, ReadingsGoToTheEntryOfTheBankAndEntryForm) {
    const struct {
        int banco;
        const char* forma;
        const char* leiaute;
        const char* entrada;
    } casos[] = {
        {1, "31", "CNAB 240", "edtCodBarBB"},
        {33, "11", "CNAB 240", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "30", "CNAB 240", "edtCodBarSantander"},
        {41, "11", "CNAB 240", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "30", "CNAB 240", "edtBanrisulCodBarraTT"},
        {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"},
        {237, "11", "PAGFOR", "ed_Codigo_Barra"},
        {341, "30", "CNAB 240", "edtCodBarItau"},
        {422, "COB", "CNAB 240", "edtSafraCodBarraTT"},
        {637, "11", "CNAB 240", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {745, "081", "CNAB 240", "edtCodBarCtb"},
        {756, "11", "CNAB 240", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "31", "CNAB 240", "EdtCodBarraSicoob"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(c.banco);
        campo("MODALIDADE_PAGAMENTO").setAsString(QLatin1String(c.forma));
        w->leiaute_pagfor = QLatin1String(c.leiaute);
        ASSERT_NE(entrada(c.entrada), nullptr);
        entrada(c.entrada)->setText(QStringLiteral("antes"));
        w->ComDataPacketLeitorPacket(QStringLiteral("  ") + kCodigo + QStringLiteral(" \t"));
        EXPECT_EQ(entrada(c.entrada)->text(), kCodigo);
    }
    // The reading only fills the entry: nothing is cut or written.
    EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").isNull());
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").isNull());

    for (const QVariant& banco : {QVariant(), QVariant(104)}) {
        campo("CODIGO_BANCO_MODALIDADE").setValue(banco);
        ScriptedDialogs d;
        d.expect(Kind::Error, kSemBanco);
        w->ComDataPacketLeitorPacket(kCodigo);
    }
}

// The station's row opens the port; a reading written in two pieces arrives whole at the
// entry, and every light with its label tells the port is open.
TEST_F(TituloPagarLeitorTest, TheStationsRowOpensThePortAndAReadingArrives) {
    banco(1, "31");
    EXPECT_EQ(w->ComLed(QStringLiteral("ComLed3")) != nullptr, true);
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblCodBarBrd"))->text(), QStringLiteral("Leitor CodBar desativado"));
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblCodBarBrasil"))->text(), QStringLiteral("Leitor CodBar"));
    estacao(QStringLiteral("'COM7', 19200, 8, 1, 'Nenhum', 'Nenhum'"));
    w->ConectaLeitorCodBar();
    ASSERT_TRUE(w->ComPortLeitor->isOpen());
    EXPECT_EQ(w->ComPortLeitor->baudRate, 19200);
    EXPECT_EQ(w->ComDataPacketLeitor->stopString, QByteArray("\r\n"));
    for (const char* rotulo : {"lblCodBarBrasil", "lblSofisaLeitorCodBarraDesativado", "LblCodBarCtoSicoob", "Label263",
                               "lblCodBarBrd", "lblCodBarHSBC"})
        EXPECT_EQ(w->Controle<QLabel>(QLatin1String(rotulo))->text(), QStringLiteral("Leitor CodBar ativado")) << rotulo;

    par.send(" " + kCodigo.left(20).toLatin1());
    par.send(kCodigo.mid(20).toLatin1() + " \r\n");
    EXPECT_TRUE(espera([this] { return entrada("edtCodBarBB")->text() == kCodigo; })) << entrada("edtCodBarBB")->text().toStdString();
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").isNull());

    // Opening again (the next show) closes first; without a row the port stays closed, quietly.
    admin(QStringLiteral("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = 'CAIXA-FIN-07'"));
    w->ConectaLeitorCodBar();
    EXPECT_FALSE(w->ComPortLeitor->isOpen());
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblCodBarBrasil"))->text(), QStringLiteral("Leitor CodBar desativado"));
}

// The row's values as the port takes them. No Linux serial driver has one and a half stop
// bits: that row ends in the failure message with the port closed.
TEST_F(TituloPagarLeitorTest, TheRowsSettingsAndThoseThePortRefuses) {
    banco(1, "31");
    const struct {
        const char* valores;
        qint32 taxa;
        SerialPort::StopBits parada;
        SerialPort::Parity paridade;
        SerialPort::FlowControl fluxo;
        bool abre;
    } casos[] = {
        {"'COM7', 115200, 9, 2, 'Nenhum', ''", 9600, SerialPort::StopBits::Two, SerialPort::Parity::None,
         SerialPort::FlowControl::Hardware, true},
        {"'COM7', 4800, 8, 0, 'Nenhum', 'Software'", 4800, SerialPort::StopBits::Two, SerialPort::Parity::None,
         SerialPort::FlowControl::Software, true},
        {"'COM7', 4800, 8, NULL, 'Nenhum', 'Outro'", 4800, SerialPort::StopBits::Two, SerialPort::Parity::None,
         SerialPort::FlowControl::Software, true},
        {"'COM7', 38400, 8, 1.5, 'Nenhum', 'Nenhum'", 38400, SerialPort::StopBits::OneAndHalf, SerialPort::Parity::None,
         SerialPort::FlowControl::None, false},
        {"'COM7', 38400, 8, 1, '', 'Nenhum'", 38400, SerialPort::StopBits::One, SerialPort::Parity::Space,
         SerialPort::FlowControl::None, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores);
        estacao(QLatin1String(c.valores));
        ScriptedDialogs d;
        if (!c.abre) d.expect(Kind::Error, kFalha);
        w->ConectaLeitorCodBar();
        EXPECT_EQ(w->ComPortLeitor->isOpen(), c.abre);
        EXPECT_EQ(w->ComPortLeitor->baudRate, c.taxa);
        EXPECT_EQ(w->ComPortLeitor->stopBits, c.parada);
        EXPECT_EQ(w->ComPortLeitor->parity, c.paridade);
        EXPECT_EQ(w->ComPortLeitor->flowControl, c.fluxo);
        EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("Label235"))->text(),
                  c.abre ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado"));
    }
}

// A port another program holds, or one the station names that does not exist, ends in the
// failure message; the window goes on without the reader.
TEST_F(TituloPagarLeitorTest, ABusyOrMissingPortEndsInTheMessage) {
    banco(1, "31");
    SerialPort dona(QStringLiteral("OutroPrograma"));
    dona.portName = QStringLiteral("COM7");
    dona.open();
    for (const char* porta : {"'COM7'", "'COM9'"}) {
        SCOPED_TRACE(porta);
        estacao(QLatin1String(porta) + QStringLiteral(", 9600, 8, 1, 'Nenhum', 'Nenhum'"));
        ScriptedDialogs d;
        d.expect(Kind::Error, kFalha);
        w->ConectaLeitorCodBar();
        EXPECT_FALSE(w->ComPortLeitor->isOpen());
    }
}

// "&Leitor" closes the port, shows its set-up and opens it with what was chosen.
TEST_F(TituloPagarLeitorTest, TheReaderButtonSetsThePortUpAndOpensIt) {
    banco(1, "31");
    EXPECT_TRUE(w->B_Leitor->isEnabled());
    ModalDriver driver([](QWidget* janela) {
        auto* dialogo = qobject_cast<SerialPortSetup*>(janela);
        ASSERT_NE(dialogo, nullptr);
        dialogo->Porta->setCurrentText(QStringLiteral("COM7"));
        dialogo->Velocidade->setCurrentText(QStringLiteral("38400"));
        dialogo->B_OK->click();
    });
    w->B_LeitorClick();
    EXPECT_TRUE(driver.ran());
    ASSERT_TRUE(w->ComPortLeitor->isOpen());
    EXPECT_EQ(w->ComPortLeitor->baudRate, 38400);
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblCodBarraItau"))->text(), QStringLiteral("Leitor CodBar ativado"));
}

}  // namespace
