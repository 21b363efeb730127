// A station's peripheral parameters and its reader ports, on socat pairs.
#include "TraceabilityFixture.h"

#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "support/ScriptedDialogs.h"
#include "support/SerialPair.h"
#include "traceability/U_Periferico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

TEST(PerifericoTextos, ParityAndFlowTexts) {
    // Case is ignored but accents count: "Ímpar" is odd parity, while "IMPAR" is not recognised.
    // An unknown or empty text falls to ppEspaco, not to ppNenhum.
    const std::pair<const char*, TParidadePeriferico> paridades[] = {
        {"Nenhum", ppNenhum}, {"par", ppPar}, {"Ímpar", ppImpar}, {"IMPAR", ppEspaco}, {"Marca", ppMarca}, {"", ppEspaco}};
    for (const auto& [texto, esperado] : paridades) EXPECT_EQ(ParidadeDoTexto(QString::fromUtf8(texto)), esperado) << texto;
    // Here an unknown or empty text means no flow control, so the fallback differs from that of
    // parity.
    const std::pair<const char*, TControleFluxo> fluxos[] = {
        {"nenhum", cfNenhum}, {"Hardware", cfHardware}, {"SOFTWARE", cfSoftware}, {"XON/XOFF RS-485", cfNenhum}, {"", cfNenhum}};
    for (const auto& [texto, esperado] : fluxos) EXPECT_EQ(ControleFluxoDoTexto(QString::fromUtf8(texto)), esperado) << texto;
}

class Periferico : public TraceabilityFixture {
protected:
    void SetUp() override {
        TraceabilityFixture::SetUp();
        ASSERT_TRUE(temporaria.isValid());
        // The work folder lies under the system's temporary folder, which Qt takes from TMPDIR on
        // Unix. Pointing it at the test's folder keeps PORT.INI away from other programs and from
        // the next test.
        qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
        QFile portas(temporaria.filePath(QStringLiteral("portas.ini")));
        ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
        // COM7 leads to one end of the pair, and what a test sends into the other end arrives
        // there as if from a reader.
        portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
        // Closed so that the text is on disk before a port looks up its name.
        portas.close();
        qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    }
    void TearDown() override {
        qunsetenv("ZORVE_PORTAS_SERIAIS");
        qunsetenv("TMPDIR");
        TraceabilityFixture::TearDown();
    }
    // The station's row: the reader on COM7 with the given settings.
    static void linha(const QString& estacao, const QString& valores) {
        // The text in `valores` supplies the twelve columns after the station, in the order of
        // this list. Columns not named here get no value from the test, which the null checks
        // below use.
        TestDatabase::instance().adminExec(QStringLiteral(
            "INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, "
            "bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor, string_inicio_leitor, "
            "string_fim_leitor, porta_leitor_2, variacao_verificacao_peso, caracter_estab, paridade) VALUES (1, '%1', %2)")
                                                   .arg(estacao, valores));
    }

    QTemporaryDir temporaria;
    // Members are destroyed in reverse order, so the port goes before the pair that carries its
    // device.
    SerialPair par;
    SerialPort porta{QStringLiteral("ComPort")};
    SerialPacket pacote{QStringLiteral("ComDataPacket")};
};

TEST_F(Periferico, AStationWithoutARowHasTheDefaults) {
    TParametrizacaoPeriferico p;
    // The structure is filled with old values first, to show that loading resets it even when no
    // row is found.
    p.Parametrizado = true;
    p.TipoLeitor = QStringLiteral("antigo");
    CarregaParametrizacaoPeriferico(1, QStringLiteral("SEM_LINHA"), p);
    EXPECT_FALSE(p.Parametrizado);
    // Without a row the stabilisation flags default to 1, whereas a row that leaves the column
    // null gives 0, as the next test shows.
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(p.BitsSegundosLeitor, 0);
    EXPECT_TRUE(p.TipoLeitor.isEmpty());
    EXPECT_EQ(p.ParidadeLeitor, ppNenhum);
    EXPECT_EQ(p.ControleFluxoLeitor, cfNenhum);
}

TEST_F(Periferico, TheRowIsReadAndTheReaderOpensAsItSays) {
    // Port names are stored in lower case and must come back in capitals, the form in which
    // portas.ini lists them. From 'S*' just the first character is kept.
    linha(QStringLiteral("ABATE02"), QStringLiteral("'com7', 19200, 7, 1, 'Ímpar', 'Nenhum', '<', '>', 'com8', 12, 'S*', NULL"));
    TParametrizacaoPeriferico p;
    CarregaParametrizacaoPeriferico(1, QStringLiteral("ABATE02"), p);
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("COM7"));
    EXPECT_EQ(p.PortaComunicacaoLeitor2, QStringLiteral("COM8"));
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("S"));
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 12);
    EXPECT_EQ(p.ParidadeLeitor, ppImpar);
    EXPECT_EQ(p.Paridade, ppEspaco);  // a null parity text
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);  // null in the row

    EXPECT_EQ(p.BitsDadosLeitor, 7);
    // A pseudo-terminal takes only 8 data bits without parity: those are the table's cases.
    p.BitsDadosLeitor = 8;
    p.ParidadeLeitor = ppNenhum;
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, p));
    EXPECT_EQ(porta.baudRate, 19200);
    // The spy must be listening before the bytes are sent, or the packet could arrive unseen.
    QSignalSpy lidos(&pacote, &SerialPacket::packet);
    // The row's start and stop strings, "<" and ">", frame the packet and are taken off before it
    // is delivered.
    par.send("<982000123456789>");
    ASSERT_TRUE(lidos.wait(3000));
    EXPECT_EQ(lidos.takeFirst().at(0).toString(), QStringLiteral("982000123456789"));

    // Closing rewrites PORT.INI in the work folder; closing it again changes nothing.
    const QString ini = PastaTrabalho() + QStringLiteral("PORT.INI");
    EXPECT_EQ(PastaTrabalho(), temporaria.filePath(QStringLiteral("KORBINEL")) + u'/');
    FechaPortaSerial(&porta);
    EXPECT_FALSE(porta.isOpen());
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("ComPort/BaudRate")).toString(), QStringLiteral("19200"));
    // The file is removed so that a second close that still wrote its settings would bring it back
    // and be noticed.
    QFile::remove(ini);
    FechaPortaSerial(&porta);
    EXPECT_FALSE(QFileInfo::exists(ini));
}

TEST_F(Periferico, RateStopBitParityAndFlowTables) {
    struct Caso {
        int bitsSegundos;
        double bitsParada;
        TParidadePeriferico paridade;
        TControleFluxo fluxo;
        qint32 taxa;
        SerialPort::StopBits parada;
        SerialPort::Parity paridadePorta;
        SerialPort::FlowControl fluxoPorta;
    };
    using P = SerialPort::Parity;
    using F = SerialPort::FlowControl;
    using S = SerialPort::StopBits;
    // A rate that is not accepted falls back, so 115200 gives 9600, while 14400 is kept. Stop bits
    // of 1 and 1.5 have their own settings, and both 2 and 0 give two.
    for (const Caso& c : {Caso{115200, 1.5, ppImpar, cfHardware, 9600, S::OneAndHalf, P::Odd, F::Hardware},
                          Caso{2400, 2, ppPar, cfSoftware, 2400, S::Two, P::Even, F::Software},
                          Caso{38400, 0, ppMarca, cfNenhum, 38400, S::Two, P::Mark, F::None},
                          Caso{14400, 1, ppEspaco, cfNenhum, 14400, S::One, P::Space, F::None}}) {
        // A new port object in each pass keeps settings of the previous case from hiding a value
        // that was not set.
        SerialPort nova(QStringLiteral("ComPort"));
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.PortaComunicacaoLeitor = QStringLiteral("COM7");
        p.BitsSegundosLeitor = c.bitsSegundos;
        p.BitsParadaLeitor = c.bitsParada;
        p.BitsDadosLeitor = 9;  // leaves 8
        p.ParidadeLeitor = c.paridade;
        p.ControleFluxoLeitor = c.fluxo;
        AbrePortaLeitor(&nova, &pacote, p);  // what a pseudo-terminal refuses fails silently
        EXPECT_EQ(nova.baudRate, c.taxa);
        EXPECT_EQ(nova.stopBits, c.parada);
        EXPECT_EQ(nova.parity, c.paridadePorta);
        EXPECT_EQ(nova.flowControl, c.fluxoPorta);
        EXPECT_EQ(nova.dataBits, 8);
        // Frees the device, since the next pass opens the same COM7.
        FechaPortaSerial(&nova);
    }
}

TEST_F(Periferico, WithoutARowTheReaderOpensAsPortIniSays) {
    // It has the same object name as `porta`, because PORT.INI keeps settings in a section named
    // after the port object. It is never opened, so COM7 stays free.
    SerialPort gravada(QStringLiteral("ComPort"));
    gravada.portName = QStringLiteral("COM7");
    gravada.baudRate = 4800;
    GravaConfiguracaoPorta(&gravada, QString(), QStringLiteral("PORT.INI"));
    // Left as constructed, with no row loaded, which sends AbrePortaLeitor to the settings in
    // PORT.INI.
    TParametrizacaoPeriferico p;
    ASSERT_TRUE(AbrePortaLeitor(&porta, &pacote, p));
    EXPECT_EQ(porta.portName, QStringLiteral("COM7"));
    EXPECT_EQ(porta.baudRate, 4800);
}

TEST_F(Periferico, ABusyOrMissingPortWarnsAndTheWindowGoesOn) {
    // Plays another program that holds COM7. It lives until the end of the test, so both attempts
    // below find the port busy.
    SerialPort dona(QStringLiteral("OutroPrograma"));
    dona.portName = QStringLiteral("COM7");
    dona.open();
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = QStringLiteral("COM7");
    // Both readers are given the same port, so one message text serves for the two warnings.
    p.PortaComunicacaoLeitor2 = QStringLiteral("COM7");
    const QString indisponivel = QStringLiteral("Porta de Comunicação parametrizada \"COM7\" não existe ou está indisponível.");
    ScriptedDialogs dialogs;
    dialogs.expect(Dialogs::Kind::Warning, indisponivel).expect(Dialogs::Kind::Warning, indisponivel);
    EXPECT_FALSE(AbrePortaLeitor(&porta, &pacote, p));
    SerialPort rfid(QStringLiteral("ComPortRFID"));
    SerialPacket pacoteRfid(QStringLiteral("ComDataPacketRFID"));
    // The second reader takes its port from PortaComunicacaoLeitor2. Its failure gives its own
    // warning and a false result, not an exception that would stop the window.
    EXPECT_FALSE(AbrePortaLeitor2(&rfid, &pacoteRfid, p));
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown().first().contains(kAdvertencia)) << dialogs.shown().first().toStdString();
}

}  // namespace
