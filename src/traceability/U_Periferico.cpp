/*
 * Loads a station's peripheral settings from its database record and opens and closes the serial
 * ports of its readers. CarregaParametrizacaoPeriferico fills the settings structure, which
 * AbrePortaLeitor and AbrePortaLeitor2 then apply to a port and its packet parser. When the
 * station has no record, they take the port settings from PORT.INI in the work folder, the file
 * FechaPortaSerial writes whenever it closes an open port. The openers report failure by returning
 * false.
 */
#include "traceability/U_Periferico.h"

#include "platform/db/Query.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/widgets/Dialogs.h"
#include "traceability/U_Global_Library.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString advertencia() { return QCoreApplication::translate("U_Periferico", ".:: Advertência ::."); }

void avisaPortaIndisponivel(const QString& porta) {
    Dialogs::warning(QCoreApplication::translate("U_Periferico", "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
                         .arg(porta),
                     advertencia());
}

// What a reader's settings are called in the record.
struct ParametrosLeitor {
    // Both openers fill this structure by position, so a change in the order of the fields must be
    // made there too.
    QString porta;
    int bitsSegundos;
    int bitsDados;
    double bitsParada;
    TParidadePeriferico paridade;
    TControleFluxo controleFluxo;
};

void configura(SerialPort& porta, const ParametrosLeitor& p) {
    porta.portName = p.porta;
    switch (p.bitsSegundos) {
    // A rate outside this list leaves the port's current one in place: 9600 is applied, 115200 is
    // not.
    case 2400: case 4800: case 9600: case 14400: case 19200: case 38400: porta.baudRate = p.bitsSegundos; break;
    default: break;
    }
    // Values outside 5 to 8 are ignored and the port keeps its data bits.
    if (p.bitsDados >= 5 && p.bitsDados <= 8) porta.dataBits = p.bitsDados;
    // 1 and 1.5 are matched exactly; any other value, 0 included, gives two stop bits.
    porta.stopBits = p.bitsParada == 1 ? SerialPort::StopBits::One
                     : p.bitsParada == 1.5 ? SerialPort::StopBits::OneAndHalf
                                           : SerialPort::StopBits::Two;
    // Indexed by the enum's value, so the order here must follow that of TParidadePeriferico.
    constexpr SerialPort::Parity paridades[] = {SerialPort::Parity::None, SerialPort::Parity::Even, SerialPort::Parity::Odd,
                                                SerialPort::Parity::Mark, SerialPort::Parity::Space};
    porta.parity = paridades[p.paridade];
    // Likewise tied to the order of TControleFluxo.
    constexpr SerialPort::FlowControl fluxos[] = {SerialPort::FlowControl::None, SerialPort::FlowControl::Hardware,
                                                  SerialPort::FlowControl::Software};
    porta.flowControl = fluxos[p.controleFluxo];
}

bool dispositivoConhecido(const SerialPort* porta, const SerialPacket* pacote) {
    // Both openers dereference the two pointers after this check, so it has to come before any
    // other use of them.
    if (porta && pacote) return true;
    Dialogs::warning(QCoreApplication::translate("U_Periferico", "Dispositivo desconhecido.\nEntre em contato com o suporte técnico!"),
                     advertencia());
    return false;
}

void abre(SerialPort& porta, SerialPacket& pacote) {
    // The packet is attached before the port opens, and the buffers are cleared only once it is
    // open. Errors are left to the callers, which catch them and return false.
    pacote.setPort(&porta);
    porta.open();
    porta.clearBuffers();
}

}  // namespace

// Ignores case but not accents: "ímpar" gives ppImpar, while "IMPAR" falls through. Text that
// matches none of the names, empty text included, gives ppEspaco.
TParidadePeriferico ParidadeDoTexto(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QStringLiteral("NENHUM")) return ppNenhum;
    if (t == QStringLiteral("PAR")) return ppPar;
    if (t == QStringLiteral("ÍMPAR")) return ppImpar;
    if (t == QStringLiteral("MARCA")) return ppMarca;
    return ppEspaco;
}

// Ignores case; unlike the parity, unknown or empty text here means no flow control.
TControleFluxo ControleFluxoDoTexto(const QString& texto) {
    const QString t = texto.toUpper();
    if (t == QStringLiteral("HARDWARE")) return cfHardware;
    if (t == QStringLiteral("SOFTWARE")) return cfSoftware;
    return cfNenhum;
}

void CarregaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao, TParametrizacaoPeriferico& parametros) {
    // Reset first, so a station without a record ends up with the structure's defaults and not
    // with values from an earlier load.
    parametros = TParametrizacaoPeriferico();
    db::Query q(DBXConnection(), {QStringLiteral("select /*RotinasBalanca*/ p.* from zorve_pcp.parametro_balanca p "
                                                 "where p.estacao = :nomeEstacao and p.codigo_empresa = :codigoEmpresa")});
    q.paramByName(QStringLiteral("nomeEstacao")).setAsString(nomeEstacao);
    q.paramByName(QStringLiteral("codigoEmpresa")).setAsInteger(codigoEmpresa);
    q.open();
    // Parametrizado is set only past this point; the openers use it to choose between the record
    // and PORT.INI. Only the first row found is read.
    if (q.isEmpty()) return;
    const auto texto = [&](const char* coluna) { return q.fieldByName(QString::fromLatin1(coluna)).asString(); };
    const auto inteiro = [&](const char* coluna) { return static_cast<int>(q.fieldByName(QString::fromLatin1(coluna)).asInteger()); };
    const auto numero = [&](const char* coluna) { return q.fieldByName(QString::fromLatin1(coluna)).asFloat(); };
    TParametrizacaoPeriferico& p = parametros;
    p.Parametrizado = true;
    // Only 1 counts as true here and for UsaSpoolImpressaoEtiqueta; the other switches are kept as
    // the plain numbers of the record.
    p.ArmazenaBuffer = inteiro("armazena_buffer") == 1;
    p.Balanca = texto("balanca").toUpper();
    // Port names are stored in capitals, so "com3" becomes COM3.
    p.PortaComunicacao = texto("porta").toUpper();
    p.TempoEspera = inteiro("sleep");
    // Only the first character is kept; an empty column stays empty.
    p.CaracterEstab = texto("caracter_estab").left(1);
    p.CaracterOsc = texto("caracter_zerada").left(1);
    p.MascaraStringPeso = texto("mascara_string_peso");
    p.UtilizaEstabilizacaoBalanca = inteiro("utiliza_estabilizacao_balanca");
    p.UtilizaEstabilizacaoBalancao = inteiro("utiliza_estabilizacao_balancao");
    p.TamanhoString = inteiro("tamanho_string");
    p.NumeroDecimais = inteiro("numero_decimais");
    p.CaracterInicio = inteiro("inicio_string");
    p.CaracterFim = inteiro("fim_string");
    p.PosicoesInicioPeso = inteiro("posicoes_peso");
    p.PosicoesInicioEstab = inteiro("posicoes_estab");
    p.QuantidadeVerificacaoPeso = inteiro("quantidade_verificacao_peso");
    p.VariacaoVerificacaoPeso = inteiro("variacao_verificacao_peso");
    p.BitsSegundos = inteiro("bits_segundos");
    p.BitsDados = inteiro("bits_dados");
    // Read as a floating-point number because 1.5 stop bits is a possible value.
    p.BitsParada = numero("bits_parada");
    p.Paridade = ParidadeDoTexto(texto("paridade"));
    p.ControleFluxo = ControleFluxoDoTexto(texto("controle_fluxo"));
    p.PortaComunicacaoLeitor = texto("porta_leitor").toUpper();
    p.TipoLeitor = texto("tipo_leitor");
    p.StringInicioLeitor = texto("string_inicio_leitor");
    p.StringFimLeitor = texto("string_fim_leitor");
    p.BitsSegundosLeitor = inteiro("bits_segundos_leitor");
    p.BitsDadosLeitor = inteiro("bits_dados_leitor");
    p.BitsParadaLeitor = numero("bits_parada_leitor");
    p.ParidadeLeitor = ParidadeDoTexto(texto("paridade_leitor"));
    p.ControleFluxoLeitor = ControleFluxoDoTexto(texto("controle_fluxo_leitor"));
    p.EnviarFeedBackLeitorSerial = inteiro("enviar_feedback_leitor_serial");
    // Only stored: AbrePortaLeitor2 does not look at it, so whether to open the second reader is
    // up to the caller.
    p.AtivaLeitor2 = inteiro("ativa_leitor_2");
    p.PortaComunicacaoLeitor2 = texto("porta_leitor_2").toUpper();
    p.TipoLeitor2 = texto("tipo_leitor_2");
    p.StringInicioLeitor2 = texto("string_inicio_leitor_2");
    p.StringFimLeitor2 = texto("string_fim_leitor_2");
    p.BitsSegundosLeitor2 = inteiro("bits_segundos_leitor_2");
    p.BitsDadosLeitor2 = inteiro("bits_dados_leitor_2");
    p.BitsParadaLeitor2 = numero("bits_parada_leitor_2");
    p.ParidadeLeitor2 = ParidadeDoTexto(texto("paridade_leitor_2"));
    p.ControleFluxoLeitor2 = ControleFluxoDoTexto(texto("controle_fluxo_leitor_2"));
    // This column name is shortened to "env_", unlike the first reader's.
    p.EnviarFeedBackLeitorSerial2 = inteiro("env_feedback_leitor_serial_2");
    p.PortaComunicacaoLeitorPH = texto("porta_leitor_ph").toUpper();
    p.TipoLeitorPH = texto("tipo_leitor_ph");
    p.BitsSegundosLeitorPH = inteiro("bits_segundos_leitor_ph");
    p.BitsDadosLeitorPH = inteiro("bits_dados_leitor_ph");
    p.BitsParadaLeitorPH = numero("bits_parada_leitor_ph");
    p.ParidadeLeitorPH = ParidadeDoTexto(texto("paridade_leitor_ph"));
    p.ControleFluxoLeitorPH = ControleFluxoDoTexto(texto("controle_fluxo_leitor_ph"));
    p.TerminalPossuiLeitorPH = inteiro("utiliza_leitor_ph");
    p.StringInicioLeitorPH = texto("string_inicio_leitor_ph");
    p.StringFimLeitorPH = texto("string_fim_leitor_ph");
    p.TamanhoMedicaoPH = inteiro("tamanho_medicao_ph");
    p.PosicaoInicioMedicaoPH = inteiro("posicao_inicio_medicao_ph");
    p.NumeroDecimaisMedicaoPH = inteiro("numero_decimais_medicao_ph");
    p.UsaSpoolImpressaoEtiqueta = inteiro("usa_spool_impressao_etiqueta") == 1;
    p.TerminalSemPortaSerial = inteiro("terminal_sem_porta_serial");
    p.terminalDIF = inteiro("terminal_dif");
}

// Creates the folder under the system's temporary directory if needed. The trailing slash is
// required, since the openers append the file name directly.
QString PastaTrabalho() {
    const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("KORBINEL")) + u'/';
    QDir().mkpath(pasta);
    return pasta;
}

bool PortaSerialExiste(const QString& porta) { return SerialPort::available(porta); }

// Does nothing without a port. A blank folder means the work folder; a given folder is used as it
// is and not created here.
void GravaConfiguracaoPorta(const SerialPort* porta, const QString& pasta, const QString& arquivo) {
    if (!porta) return;
    const QString destino = pasta.trimmed().isEmpty() ? PastaTrabalho() : pasta;
    porta->storeSettings(QDir(destino).filePath(arquivo));
}

void FechaPortaSerial(SerialPort* porta) {
    // A null or closed port is left alone, so PORT.INI is rewritten only from a port that was in
    // use.
    if (!porta || !porta->isOpen()) return;
    // Stored before closing. The same file serves whichever port is closed here, so it holds the
    // settings of the last one.
    GravaConfiguracaoPorta(porta, PastaTrabalho(), QStringLiteral("PORT.INI"));
    porta->clearBuffers();
    porta->close();
}

bool AbrePortaLeitor(SerialPort* porta, SerialPacket* pacote, const TParametrizacaoPeriferico& parametros) {
    const QString pasta = PastaTrabalho();
    // Comes before the null check, which is possible because closing accepts a null port. A port
    // that was open has just written its settings to PORT.INI, and these are what a station
    // without a record loads below.
    FechaPortaSerial(porta);
    if (!dispositivoConhecido(porta, pacote)) return false;
    QString nome = parametros.PortaComunicacaoLeitor;
    // Without a record the port's name is known only after loading the file, so this has to
    // precede the availability check.
    if (!parametros.Parametrizado) {
        porta->loadSettings(pasta + QStringLiteral("PORT.INI"));
        nome = porta->portName;
    }
    // Checked before configuring: if the record names COM3 and it is not available, the user is
    // warned about COM3 and the port keeps its old settings.
    if (!PortaSerialExiste(nome)) {
        avisaPortaIndisponivel(nome);
        return false;
    }
    if (parametros.Parametrizado)
        configura(*porta, {parametros.PortaComunicacaoLeitor, parametros.BitsSegundosLeitor, parametros.BitsDadosLeitor,
                           parametros.BitsParadaLeitor, parametros.ParidadeLeitor, parametros.ControleFluxoLeitor});
    // Set even when the settings are empty, so markers left in the packet from earlier use are
    // replaced; the second reader treats empty ones differently.
    pacote->startString = parametros.StringInicioLeitor.toLatin1();
    pacote->stopString = parametros.StringFimLeitor.toLatin1();
    try {
        abre(*porta, *pacote);
        return true;
    } catch (const std::exception&) {
        // An opening error gives only false, with no message from here.
        return false;
    }
}

// Differs from the first reader in having no availability check up front: a missing port shows up
// when opening it raises, and the warning is given then.
bool AbrePortaLeitor2(SerialPort* porta, SerialPacket* pacote, const TParametrizacaoPeriferico& parametros) {
    const QString pasta = PastaTrabalho();
    FechaPortaSerial(porta);
    if (!dispositivoConhecido(porta, pacote)) return false;
    if (parametros.Parametrizado)
        configura(*porta, {parametros.PortaComunicacaoLeitor2, parametros.BitsSegundosLeitor2, parametros.BitsDadosLeitor2,
                           parametros.BitsParadaLeitor2, parametros.ParidadeLeitor2, parametros.ControleFluxoLeitor2});
    else
        porta->loadSettings(pasta + QStringLiteral("PORT.INI"));
    // An empty marker leaves the one the packet already has, so a caller can set its own
    // beforehand.
    if (!parametros.StringInicioLeitor2.isEmpty()) pacote->startString = parametros.StringInicioLeitor2.toLatin1();
    if (!parametros.StringFimLeitor2.isEmpty()) pacote->stopString = parametros.StringFimLeitor2.toLatin1();
    try {
        abre(*porta, *pacote);
        return true;
    } catch (const std::exception&) {
        // Uses the name in the port object, which is right whether it came from the record or from
        // PORT.INI.
        avisaPortaIndisponivel(porta->portName);
        return false;
    }
}
