#pragma once
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "traceability/C_Single_Form.h"
#include "traceability/U_Global_Library.h"
#include "traceability/U_Periferico.h"

#include <QColor>
#include <QDate>
#include <QVariant>

#include <exception>
#include <map>
#include <optional>
#include <vector>

class DateEdit;
class DBGrid;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class SerialPacket;
class SerialPort;
class TNumEdit;

// The station's parameters, read once per show. Every field but the two ports is Null until
// a parameter row gives it a value.
struct TParametros {
    QVariant defaultCompany;
    QVariant pontoLeituraCracha;
    QVariant metodoIdentificaAnimalAbate;
    QVariant idLayoutEtqIdentificaAbate;
    QString portaImpressora = QStringLiteral("TSPRN");
    QVariant modoDesclassificacaoRastreab;
    QVariant motivoDesclassificacaoCanaleta;
    QVariant utilizaSeqLoteAutomatica;
    QVariant buscaSequenciaRastreabilidade;
    QVariant permiteAlterarSeq;
    QVariant limpa_brinco_primeiro_ponto;
    QVariant tipo_leitor;
    QVariant estacao;
    QVariant tipo_sequencia_abate;
    QVariant obriga_raca_primeiro_ponto;
    QVariant informa_genero_primeiro_ponto;
    QVariant tolerancia_mes;
    QVariant utiliza_tolerancia_descl_idade;
    QVariant layout_etiqueta_ativo;
    QVariant exibi_quadro_sequencia_gerada;
    QVariant informar_veiculo_ponto1;
    QVariant ponto_desclass_cronologia;
    QVariant novo_layout;
    QVariant NaoAlteraClassifPontoAnt;
    QString portaImpressoraCouro = QStringLiteral("TSPRN");
    QVariant layout_etiqueta_couro;
    QVariant imprimir_etiqueta_couro_p1;
    QVariant layout_etiqueta_couro_ativo;
    QVariant novo_layout_etiqueta_couro;
};

// What the lot's destination writes for an animal without an individual ear tag.
struct TSiglaRastreabilidade {
    QString NR = QStringLiteral("NR");
    QString SB = QStringLiteral("SB");
    QString SB_EX = QStringLiteral("SB-EX");
};

struct TDestino {
    QVariant siglaDestinoAbate;
    QVariant exigenciaCronologia;
    QVariant mesMinimoCronologia;
    QVariant mesMaximoCronologia;
    QVariant motivoDesclassCronologia;
    QVariant siglaDestinoRebaixada;
};

struct TSexo {
    QVariant value;
};

struct TIdade {
    QVariant idFaixa;
    QVariant codigoFaixa;
    QVariant meses;
    QVariant faixaInicial;
    QVariant faixaFinal;
};

struct TRaca {
    QVariant idRaca;
    QVariant descricao;
};

struct TEspecieGado {
    QVariant idEspecieGado;
    QVariant descricao;
};

struct TDia {
    QVariant idDIA;
    QVariant sexo;
    TIdade idade;
    TRaca Raca;
};

struct TGta {
    int qtdMacho = 0;
    int qtdFemea = 0;
    double faixa1_m = 0, faixa1_f = 0, faixa2_m = 0, faixa2_f = 0, faixa3_m = 0, faixa3_f = 0, faixa4_m = 0,
           faixa4_f = 0, faixa5_m = 0, faixa5_f = 0;
    double qtdDIAGTA = 0;
};

struct TAnomaliaItem {
    QString siglaMotivo;
    bool validar = false;
    bool desclassificado = false;
    QString resultadoClassificacao;
};

struct TAnomalia {
    QString formaClassificacao;
    std::vector<TAnomaliaItem> preAbate;
    TAnomaliaItem DIA, sexo, idade, raca, cronologia, sexoRecebimento;
    bool validarPreAbate = false;
    bool desclassificadoPreAbate = false;
    bool desclassificadoCanaleta = false;
};

struct TTipificacao {
    QVariant idTipificacao;
    QVariant descricao;
};

struct TQualidade {
    QVariant idQualidade;
    QVariant descricao;
};

// The animal being identified and its lot.
struct TRegistroAbate {
    QVariant idRegistroAbate;
    QVariant idOrdemCompraGado;
    QVariant idLoteAbate;
    TDestino destino;
    QVariant numeroLoteAbate;
    QVariant quantidadeCbLote;
    QVariant quantidadeCbAbatidaLote;
    QVariant sequenciaLote;
    QVariant sequenciaAbate;
    QVariant numeroCracha;
    QVariant numeroBrinco;
    QVariant resultadoClassificacao;
    TSexo sexo;
    TIdade idade;
    TRaca raca;
    TEspecieGado especie;
    TDia DIA;
    TGta Gta;
    TAnomalia anomalias;
    QVariant idLinhaAbate;
    QVariant id_recebimento_gado;
    QVariant qtdeMachoRecebimento;
    QVariant qtdeFemeaRecebimento;
    QVariant tagRFID;
    TTipificacao Tipificacao;
    TQualidade Qualidade;
    int ImprimirEtiquetaCouro = 0;
};

struct TOperacao {
    int atalhoAcionado = 0;
    bool selecionouLoteAbate = false;
    int brincoManual = 0;
    bool leuBrinco = false;
    bool leuCracha = false;
    bool erroLeituraRFID = false;
};

// The first control point of the slaughter line: the operator identifies each animal of the
// current slaughter lot with a bar-code gun and readers, from the keyboard's function keys.
// This window holds the station's parameters, the day's lot and the animal's slaughter
// sequence, and shows where the schedule stands.
class TF_PontoControleRastreabilidade1 : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_PontoControleRastreabilidade1(QWidget* parent = nullptr);
    ~TF_PontoControleRastreabilidade1() override;

    // The shortcut panels' colours.
    static QColor CorAtalho() { return QColor(192, 192, 192); }
    static QColor CorAtalhoDestacado() { return QColor(247, 234, 164); }
    // The window's heights with and without the typification-and-quality row.
    static constexpr int kAlturaComTipificacao = 742;
    static constexpr int kAlturaSemTipificacao = 664;

    // Tool bar
    QPushButton* btnLeitorRFID;
    QPushButton* B_Porta;
    QPushButton* B_SegundaVia;
    QPushButton* B_UltimaEtiqueta;
    QPushButton* B_Impressora;
    QPushButton* B_CarregarGRF;
    QLabel* ComLed1;
    QLabel* ComLed2;

    // Left panel: one shortcut panel per step and its field.
    QWidget* pnlEsquerdo;
    QLabel* pnlLote;
    QLabel* lblLoteSequencia;
    QLabel* lblLoteQuantidade;
    QLabel* lblLoteHabilitacao;
    DateEdit* edtDataAbate;
    QLabel* pnlBrinco;
    QLineEdit* edtBrinco;
    QLabel* lblAguardandoBrinco;
    QLabel* pnlCracha;
    QLabel* lblCracha;
    QWidget* pnlCampoCracha;
    QLineEdit* edtCracha;
    QLabel* lblExecPonto2;
    QWidget* pnlRFID;
    QLineEdit* edtIdentificadorRFID;
    QLabel* lblSeqAbate;
    QWidget* pnlReimpressao;
    TNumEdit* edtSeqReimpressao;
    QLabel* pnlSexo;
    QLineEdit* edtSexo;
    QLabel* pnlIdade;
    QLineEdit* edtIdade;
    QLabel* lblLegendaIdade;
    QLabel* lblIdadeMeses;
    QLabel* pnlRaca;
    QComboBox* cbRaca;
    QLabel* pnlDesclassificacao;
    QListWidget* clbDesclassificacaoManual;
    QWidget* pnlGeneroCarimbo;
    QWidget* pnlGenero;
    QLabel* pnlAtalhoGenero;
    QComboBox* cbGenero;
    QWidget* pnlCarimbo;
    QLabel* pnlAtalhoCarimbo;
    QComboBox* cbCarimbo;
    QWidget* pnlTipificacaoQualidade;
    QLabel* pnlTipificacao;
    QComboBox* cbTipificacao;
    QLabel* pnlQualidade;
    QComboBox* cbQualidade;
    QLabel* pnlConfirma;
    QPushButton* btnConfirma;
    QLabel* lblMensagem;
    QLabel* lblMensagemTecnica;
    QLabel* lblEtiquetaCouroAtiva;

    // Right panel
    QWidget* pnlSequencias;
    DBGrid* gridSequencias;

    QTimer* TimerLimpaMensagem;
    SerialPort* ComPort;
    SerialPacket* ComDataPacket;
    SerialPort* ComPortRFID;
    SerialPacket* ComDataPacketRFID;

    db::Query Q_SequenciasGeradas;
    db::DataSource DS_SequenciasGeradas{&Q_SequenciasGeradas};
    db::Query Q_Integracao;
    db::Query Q_Grf;
    db::Query Q_Raca;
    db::Query Q_Motivos;
    db::Query Q_Generos;
    db::Query Q_Carimbos;
    db::Query Q_Tipificacao;
    db::Query Q_Qualidade;
    // Labels: the last animal of the date, a sequence's animal, a line layout's fields, and
    // the layout query being printed.
    db::Query Q_UltimaEtiqueta;
    db::Query Q_SegundaVia;
    db::Query Q_Campos;
    db::Query Q_SQL;
    // What the traceability platform is told of the new record.
    db::Query Q_Correlacionamento;

    // State, read by the steps of the window (and by tests).
    TParametros Parametros;
    TSiglaRastreabilidade SiglaRastreabilidade;
    TRegistroAbate RegistroAbate;
    TOperacao operacaoTela;
    TParametrizacaoPeriferico parametroPeriferico;
    QString vDIAOld;
    int vAlturaForm = 0;
    QString vCodigoBarraUSB;
    double Layout_EXP_GRF = 0;
    bool segundaVia = false;
    bool ultimaEtiqueta = false;
    bool vImprimiuEtiqueta = false;
    bool vReimprimirEtiquetaCouro = false;
    bool vReimprimirEtiquetaIdentificacao = false;
    // The window sees keys before its fields while on; entering a field turns it off.
    bool KeyPreview = true;
    // Incremental search texts of the lookups.
    QString pesquisaRaca, pesquisaGenero, pesquisaMotivo, pesquisaCarimbo, pesquisaTipificacao, pesquisaQualidade;

    // The slaughter date of the records (the server's date at show).
    QDate DataAbate() const;
    // The panel of a shortcut key code (0 and 114: the lot; 1 and 113: the ear tag ...).
    QLabel* PainelDoAtalho(int atalho) const;
    // Whether the animal may be confirmed now (HabilitaConfirma's rule).
    bool ConfirmaPermitido() const { return confirmaPermitido_; }

    void ExecutaAtalho();
    void CarregaParametros();
    void AjustaLayout();
    void AjustaQuadroSequencias();
    void AtualizaSequenciasGeradas();
    void AtualizaCores();
    void AtualizaAtalhos();
    void HabilitaConfirma();
    void DesativaCampos();
    void FechaListas();

    void SelecionaLote();
    void SelecionaLoteEscala();
    void CarregaLote();
    void CarregaSiglasRastreabilidade(const QVariant& idLoteAbate);
    void CarregaFaixasGta();
    void CarregaCarimbos(const QVariant& idLoteAbate);
    void CalculaSequenciaAbate();

    void LimpaAnimal();
    void LimpaRFID();
    void VerificaMotivosDestino();
    void CarregaGenerosIdade(const QVariant& idIdade, const QVariant& idEspecieGado);
    std::vector<qlonglong> GenerosDaIdade(const QVariant& idIdade, const QVariant& idEspecieGado);
    void RenovaGenerosIdade(const QVariant& idIdade);
    void InsereGeneros(const QString& antes, const std::vector<qlonglong>& generos);
    void CarregaGeneros();

    // ---- keys, readers and codes (U_PontoControleRastreabilidade1Leitura.cpp)
    void ProcessaLeitura(const QString& codigo);
    void ComDataPacketPacket(const QString& pacote);
    void ComDataPacketRFIDPacket(const QString& pacote);
    void B_PortaClick();
    void btnLeitorRFIDClick();

    // ---- identification (U_PontoControleRastreabilidade1Brinco.cpp)
    void ProcessaBrinco(const QString& brinco);
    void ProcessaCracha(const QString& cracha);
    // Throws Abort when a short number is ambiguous: the whole reading is dropped.
    QString NormalizaBrinco(const QString& texto);
    void ConfirmaDigitacao();
    void ProcessaRFID(const QString& leitura);
    static QString ExtraiTagRFID(const QString& leitura);
    bool ValidaRFID();

    // ---- classification (U_PontoControleRastreabilidade1Classificacao.cpp)
    void ClassificaSexo();
    bool ValidaQuantidadeSexoGta();
    void LeIdade();
    void ClassificaIdade();
    void LeRaca();
    void ClassificaRaca();
    void DefineLinhaAbate();
    void LeGenero();
    void cbGeneroExit();
    void LeCarimbo();
    void LeTipificacao();
    void LeQualidade();
    void AtualizaTipificacao();
    void AtualizaQualidade();
    void MarcaDesclassificacaoManual();
    void DesmarcaMotivos();
    bool ExisteClassificacaoPesagem(const QVariant& empresa, const QVariant& especie);
    bool SexoConfereGenero(const QVariant& especie, const QString& sexo);
    bool IdadeCadastrada(const QString& codigo);

    // ---- confirmation (U_PontoControleRastreabilidade1Confirma.cpp)
    void btnConfirmaClick();
    void EnviaCorrelacionamento();

    // ---- labels and reprints (U_PontoControleRastreabilidade1Etiqueta.cpp)
    void ImprimeEtiquetaIdentificacao();
    void ImprimeEtiquetaCouro();
    void B_SegundaViaClick();
    void B_UltimaEtiquetaClick();

    void B_ImpressoraClick();
    void B_CarregarGRFClick();
    void TimerLimpaMensagemTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // ---- screen (U_PontoControleRastreabilidade1Tela.cpp)
    void MontaBarraFerramentas();
    void MontaPainelEsquerdo();
    void MontaPainelSequencias();
    QLabel* CriaPainelAtalho(const char* nome, const QString& tecla, const QString& titulo, QWidget* pai);

    void FormCreate();
    void FormShow();
    void FormClose();
    // True when the key was the window's (a function key, Ctrl+Shift+B or D, Enter).
    bool FormKeyDown(QKeyEvent* event);
    void Q_GrfBeforeOpen(db::Query& q);
    void AbreLeitores();
    void AtualizaLeds();
    void PreencheLegendaIdade();
    void PreencheMotivos();
    int AlturaJanela() const;
    void Redimensiona(int largura, int altura);

    // ---- lot and sequence (U_PontoControleRastreabilidade1Lote.cpp)
    void LoteEscolhido(db::Query& q);
    void LimpaLote();
    void AtualizaRotulosLote();
    void PassoLote();
    void PassoProximoAnimal();
    void LimpaCamposDoAnimal();
    void AguardaBrinco();

    // ---- keys, readers and codes
    bool FormKeyPress(QKeyEvent* event);
    void EntradaManualCodigoBarras();
    void AlteraDataAbate();
    void ConfiguraLeitor(SerialPort* porta);
    void AcompanhaCampos();
    bool CampoTecla(QWidget* campo, QKeyEvent* event);
    void CampoEntrou(QWidget* campo);
    void CampoSaiu(QWidget* campo);
    void AcaoDoCampo(QWidget* campo, int tecla);
    bool PesquisaIncremental(QWidget* lookup, QKeyEvent* event);
    QString* TextoPesquisa(QWidget* lookup);
    void ExecutaAtalhoDoCodigo(int atalho);
    void SeguimentoBrinco();
    // Repaints the window without delivering keys or reader data: a reading is handled whole
    // before the next one.
    static void ProcessaMensagensPendentes();

    // ---- steps of the dispatcher
    void PassoBrinco();
    void PassoCracha();
    void PassoTipificacao();
    void PassoSexo();
    void PassoIdade();
    void PassoRaca();
    void PassoDesclassificacao();
    void PassoGenero();
    void PassoCarimbo();
    void PassoQualidade();
    bool ExigeBrinco(bool voltaAoBrinco = true);
    void ReabreLista(QComboBox* lista, db::Query& q, const QString& chave);
    void EscolheNaLista(QComboBox* lista, const QVariant& chave);

    // ---- identification
    void LeDocumento(const QString& brinco);
    void FaixaDoDocumento();
    bool BrincoJaLido(const QString& tipo, const QString& brinco);
    void AnomaliasPreAbate();
    void AplicaRegistroCurral(const QString& brinco);
    bool EhSigla(const QString& brinco) const;
    QVariant FaixaDaIdade(bool porMeses, const QVariant& meses, const QString& codigo, QVariant* inicio = nullptr,
                          QVariant* fim = nullptr, QVariant* codigoFaixa = nullptr);
    void ContaSexosRegistrados(int& machos, int& femeas);

    // ---- confirmation
    // Which check of the confirmation refuses the animal; false after showing its message.
    bool ConfereAnimal();
    QString ResultadoClassificacao() const;
    void GravaRegistroAbate();
    void GravaHistoricoAnomalia(const QString& resultado);
    void InsereHistorico(const QString& resultado, const QString& motivo, const QString& pontoControle = QStringLiteral("CAL"));
    // DESCLASSIFICA of the motive in the lot's destination; Null when the destination lacks it.
    QVariant DesclassificaNoDestino(const QString& motivo);
    // Numbers of one slaughter date and scope are given one desk at a time.
    void TravaNumeracao();
    void MensagemTecnica(const QString& texto, const QColor& cor, int tamanho);

    // ---- labels
    void EscolheEtiquetas();
    // The layout query of a label, checked; empty after the notice (the print then aborts).
    QString SqlDoLayout(const QVariant& idLayout, const QVariant& ativo, bool couro);
    void VinculaParametrosEtiqueta(db::Query& q, const db::Query* reimpressao);
    void ImprimeLayout(const QString& sql, const db::Query* reimpressao, int novoLayout, const QString& porta, double idLayout);
    void ImprimeLayoutLinha(const QString& sql, const db::Query* reimpressao, const QString& porta, double idLayout);
    QString AdicionaColunaLinha(const QString& lista, const db::Query& campo, const db::Query& layout);
    void FalhaEtiqueta(const std::exception_ptr& erro);
    // Enter on the reprint field.
    void ReimprimeSequencia();
    // Clears the reprint field and hides its panel.
    void EncerraSegundaVia();
    // The sequence of a second copy: the one typed when Enter was pressed.
    double SequenciaSegundaVia() const;
    bool AbreSegundaVia();

    void Mensagem(const QString& texto, const QColor& cor);
    void LimpaMensagens();
    static void Pinta(QWidget* controle, const QColor& fundo, const QColor& texto);

public:
    // A value read from the database as the window keeps it: numbers without decimals as
    // integers, others as floating numbers, texts and dates as they are; Null stays Null.
    static QVariant ValorSimples(const QVariant& valor);

private:

    bool confirmaPermitido_ = false;
    std::optional<double> sequenciaSegundaVia_;
    bool desativando_ = false;
    // The company's country, read with the parameters (5860: the ear tag is the sequence).
    QString codigoPaisEmpresa_;
};

// The window created by the form export.
extern TF_PontoControleRastreabilidade1* F_PontoControleRastreabilidade1;
