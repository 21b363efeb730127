#pragma once
#include <QString>

class SerialPacket;
class SerialPort;

// A station's peripherals: its scale, readers and label spool settings from
// zorve_pcp.parametro_balanca, and the two reader ports of the control point.

enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// "NENHUM", "PAR", "ÍMPAR", "MARCA" (upper-cased first); any other text is ppEspaco.
TParidadePeriferico ParidadeDoTexto(const QString& texto);
// "NENHUM", "HARDWARE", "SOFTWARE"; any other text is cfNenhum.
TControleFluxo ControleFluxoDoTexto(const QString& texto);

// Without a row for the station: not parametrized, the stabilisation flags 1, every other
// number 0, texts empty, parity and flow none.
struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;
    QString PortaComunicacao;
    int TempoEspera = 0;
    QString CaracterEstab;
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoString = 0;
    int NumeroDecimais = 0;
    int CaracterInicio = 0;
    int CaracterFim = 0;
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int BitsSegundosLeitor = 0;
    int BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int BitsSegundosLeitor2 = 0;
    int BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int BitsSegundosLeitorPH = 0;
    int BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0;
    int terminalDIF = 0;
};

// Fills the record from the station's row of the company; without one, the defaults.
void CarregaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao, TParametrizacaoPeriferico& parametros);

// The module's work folder: the system's temporary folder + "KORBINEL/", created when missing.
QString PastaTrabalho();
// Whether the port can be opened now; one another program holds counts as absent.
bool PortaSerialExiste(const QString& porta);
// Stores the port's settings in pasta + arquivo (the work folder when `pasta` is blank);
// never fails.
void GravaConfiguracaoPorta(const SerialPort* porta, const QString& pasta, const QString& arquivo);
// An open port: its settings stored in PORT.INI of the work folder, its buffers cleared,
// closed. A closed port is left alone.
void FechaPortaSerial(SerialPort* porta);
// Opens a reader's port as the parameters say (without a row: as PORT.INI says) with its
// packet splitter; false, after a warning, when the port is missing or busy.
bool AbrePortaLeitor(SerialPort* porta, SerialPacket* pacote, const TParametrizacaoPeriferico& parametros);
// The second reader: no test before opening; a failed opening warns.
bool AbrePortaLeitor2(SerialPort* porta, SerialPacket* pacote, const TParametrizacaoPeriferico& parametros);
