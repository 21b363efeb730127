/*
 * Leads the operator through the record of one animal after another as a series of numbered steps.
 * FormShow loads the company's parameters, opens the serial readers and fits the window to them;
 * from then on ExecutaAtalho runs the step whose number is in operacaoTela.atalhoAcionado. A run
 * idles the fields, does the step, then derives the colours and the confirm button from the shared
 * records Parametros, RegistroAbate and operacaoTela. Parameters therefore come before readers,
 * and readers before the layout. FormClose gives the ports back.
 */
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "framework/C_Controles.h"
#include "platform/core/Decimal.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Guard.h"
#include "traceability/U_ImpressaoGRF7.h"
#include "traceability/U_Impressora.h"
#include "traceability/U_ImpressoraCouro.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

TF_PontoControleRastreabilidade1* F_PontoControleRastreabilidade1 = nullptr;

using namespace PontoControle;

// The initialisers only prepare the queries; parameters and opening come later. In Q_Generos the
// two halves of the union exclude each other by ABATE_GENERO_NAO_NEGOCIADO: 1 offers the active
// species at large, 0 those on the lot's purchase order. SEXO 'X' lifts the sex filter, and both
// halves need the genus ids to be in CLAUSULA_IN under key 10 beforehand. Q_UltimaEtiqueta finds
// the record with the day's highest SEQUENCIA_ABATE, Q_SegundaVia the one whose number is asked
// for.
TF_PontoControleRastreabilidade1::TF_PontoControleRastreabilidade1(QWidget* parent)
    : TCF_Single_Form7(parent),
      // The day's records of the company, newest first, each with its lot's destination, or
      // the one the line downgraded the animal to; a lot without destination shows none.
      Q_SequenciasGeradas(DBXConnection(), linhas(R"SQL(SELECT R.SEQUENCIA_ABATE, LA.SEQUENCIA NUMERO_LOTE, R.NUMERO_BRINCO,
       CASE WHEN LA.ID_DESTINO_ABATE IS NULL THEN '' ELSE D.SIGLA END SIGLA, R.ID_REGISTRO_ABATE, LA.ID_LOTE_ABATE,
       R.IDADE_MESES, I.DESCRICAO IDADE_DESCRICAO, R.SEXO
  FROM ZORVE_PEC.REGISTRO_ABATE R
  JOIN ZORVE_PEC.LOTE_ABATE LA ON R.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
  LEFT JOIN ZORVE_PEC.DESTINO_ABATE D ON LA.ID_DESTINO_ABATE IS NOT NULL
                                     AND D.ID_DESTINO_ABATE = COALESCE(R.PROCEDENCIA_CALHA, LA.ID_DESTINO_ABATE)
  JOIN ZORVE_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE
 WHERE R.DATA_ABATE = :DATA_ABATE
   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (LA.ID_DESTINO_ABATE IS NULL OR D.ID_DESTINO_ABATE IS NOT NULL)
 ORDER BY R.ID_REGISTRO_ABATE DESC)SQL"),
                          QStringLiteral("Q_SequenciasGeradas")),
      Q_Integracao(DBXConnection(), {QStringLiteral("select id_integracao_api from zorve_mat.integracao_api where nome = 'ECOTRACE'")},
                   QStringLiteral("Q_Integracao")),
      Q_Grf(DBXConnection(), linhas(R"SQL(SELECT EXG.ID_PACOTE_GRF
  FROM ZORVE_VEN.LAYOUT_EXP_GRF EXG
  JOIN ZORVE_PCP.PACOTE_GRF GRF ON EXG.ID_PACOTE_GRF = GRF.ID_PACOTE_GRF
 WHERE EXG.ID_LAYOUT_EXP = :ID_LAYOUT_EXP)SQL"),
            QStringLiteral("Q_Grf")),
      Q_Raca(DBXConnection(), {QStringLiteral("SELECT /*PRG #8445*/ R.* FROM ZORVE_PEC.RACA R ORDER BY R.DESCRICAO")},
             QStringLiteral("Q_Raca")),
      Q_Motivos(DBXConnection(),
                {QStringLiteral("SELECT /*PRG #8445*/ M.SIGLA, SUBSTR(M.DESCRICAO, 1, 20) DESCRICAO FROM ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M"),
                 QStringLiteral(" WHERE VISIB_CALHA = 1 AND NVL(ATIVO, 1) = 1")},
                QStringLiteral("Q_Motivos")),
      Q_Generos(DBXConnection(), linhas(R"SQL(SELECT * FROM (
SELECT E.ID_ESPECIE_GADO, E.DESCRICAO
  FROM ZORVE_PEC.ESPECIE_GADO E, ZORVE_PEC.ORDEM_COMPRA_GADO OC, ZORVE_PEC.LOTE_ABATE L, ZORVE_PEC.PARAMETROS P,
       ZORVE_PEC.GENERO G
 WHERE P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
   AND P.ABATE_GENERO_NAO_NEGOCIADO = 1
   AND OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
   AND L.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND G.ID_GENERO = E.ID_GENERO
   AND E.ATIVO = 1
   AND E.SEXO = CASE WHEN :SEXO = 'X' THEN E.SEXO ELSE :SEXO END
   AND G.ID_GENERO IN (SELECT C.NUMERO FROM ZORVE.CLAUSULA_IN C WHERE C.CHAVE = 10)
UNION ALL
SELECT E.ID_ESPECIE_GADO, E.DESCRICAO
  FROM ZORVE_PEC.ESPECIE_GADO E, ZORVE_PEC.ITEM_ORDEM_COMPRA_GADO I, ZORVE_PEC.ORDEM_COMPRA_GADO OC,
       ZORVE_PEC.LOTE_ABATE L, ZORVE_PEC.PARAMETROS P, ZORVE_PEC.GENERO G
 WHERE P.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
   AND OC.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO
   AND I.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO
   AND P.ABATE_GENERO_NAO_NEGOCIADO = 0
   AND OC.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
   AND G.ID_GENERO = E.ID_GENERO
   AND L.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND E.SEXO = CASE WHEN :SEXO = 'X' THEN E.SEXO ELSE :SEXO END
   AND G.ID_GENERO IN (SELECT C.NUMERO FROM ZORVE.CLAUSULA_IN C WHERE C.CHAVE = 10)
   AND E.ATIVO = 1) GENEROS
 ORDER BY DESCRICAO)SQL"),
                QStringLiteral("Q_Generos")),
      Q_Carimbos(DBXConnection(), linhas(R"SQL(SELECT E.CARIMBO_RECEPCAO, LC.ID_LOTE_ABATE, MIN(R.ID_RECEBIMENTO_GADO) ID_RECEBIMENTO_GADO
  FROM ZORVE_FRO.EQUIPAMENTO E, ZORVE_PEC.RECEBIMENTO_GADO R, ZORVE_PEC.ITEM_RECEBIMENTO_GADO IR,
       ZORVE_PEC.LOTE_ABATE_CURRAL LC
 WHERE E.CODIGO_EQUIPAMENTO = R.EQUIPAMENTO_CODIGO
   AND R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO
   AND IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
   AND LC.ID_LOTE_ABATE = :ID_LOTE_ABATE
 GROUP BY E.CARIMBO_RECEPCAO, LC.ID_LOTE_ABATE)SQL"),
                 QStringLiteral("Q_Carimbos")),
      Q_Tipificacao(DBXConnection(),
                    {QStringLiteral("SELECT ID_TIPIFICACAO_CARCACA, DESCRICAO FROM ZORVE_PEC.TIPIFICACAO_CARCACA WHERE ATIVO = 1")},
                    QStringLiteral("Q_Tipificacao")),
      Q_Qualidade(DBXConnection(), {QStringLiteral("SELECT ID_QUALIDADE_CARCACA, DESCRICAO FROM ZORVE_PEC.QUALIDADE_CARCACA")},
                  QStringLiteral("Q_Qualidade")),
      Q_UltimaEtiqueta(DBXConnection(), linhas(R"SQL(SELECT RR.*, O.IMPRIMIR_ETIQUETA_COURO
  FROM ZORVE_PEC.REGISTRO_ABATE RR
  JOIN ZORVE_PEC.LOTE_ABATE L ON RR.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
 WHERE RR.DATA_ABATE = :data_abate
   AND RR.CODIGO_EMPRESA = :codigo_empresa
   AND RR.SEQUENCIA_ABATE = (SELECT MAX(R.SEQUENCIA_ABATE)
                               FROM ZORVE_PEC.REGISTRO_ABATE R
                              WHERE R.DATA_ABATE = :data_abate
                                AND R.CODIGO_EMPRESA = :codigo_empresa))SQL"),
                       QStringLiteral("Q_UltimaEtiqueta")),
      Q_SegundaVia(DBXConnection(), linhas(R"SQL(SELECT R.*, O.IMPRIMIR_ETIQUETA_COURO
  FROM ZORVE_PEC.REGISTRO_ABATE R
  JOIN ZORVE_PEC.LOTE_ABATE L ON R.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE R.DATA_ABATE = :data_abate
   AND R.SEQUENCIA_ABATE = :sequencia_abate
   AND R.CODIGO_EMPRESA = :codigo_empresa)SQL"),
                   QStringLiteral("Q_SegundaVia")),
      Q_Campos(DBXConnection(), linhas(R"SQL(SELECT /*PRG#7796*/ R.ORDEM ORDEM_REGISTRO, L.ID_LAYOUT_EXP_CAMPO, L.ID_LAYOUT_EXP_REGISTRO, L.ORDEM,
       L.TIPO, L.FORMATO, L.TAMANHO, L.CONTEUDO, L.NOME
  FROM ZORVE_VEN.LAYOUT_EXP_CAMPO L
  JOIN ZORVE_VEN.LAYOUT_EXP_REGISTRO R ON L.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO
 WHERE R.ID_LAYOUT_EXP = :ID_LAYOUT_EXP
 ORDER BY R.ORDEM, L.ORDEM)SQL"),
               QStringLiteral("Q_Campos")),
      Q_SQL(DBXConnection(), {}, QStringLiteral("Q_SQL")),
      Q_Correlacionamento(DBXConnection(), linhas(kSqlCorrelacionamento), QStringLiteral("Q_Correlacionamento")) {
    setObjectName(QStringLiteral("F_PontoControleRastreabilidade1"));
    setWindowTitle(tr("Ponto de Controle da Rastreabilidade #1"));
    // Only minimize and maximize: no system menu, so no close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    B_Sair->setText(tr("Sair"));
    // The menu keeps its entries; their keys belong to the control point's steps.
    for (QAction* entrada : {Localizar, LimparFiltro, Sair1}) entrada->setShortcut({});

    // One port and one splitter for each of the two readers, every splitter tied to its own port
    // so that their packets arrive at separate handlers. AbreLeitores decides which ports are
    // opened.
    ComPort = new SerialPort(QStringLiteral("ComPort"), this);
    ComDataPacket = new SerialPacket(QStringLiteral("ComDataPacket"), this);
    ComDataPacket->setPort(ComPort);
    ComPortRFID = new SerialPort(QStringLiteral("ComPortRFID"), this);
    ComDataPacketRFID = new SerialPacket(QStringLiteral("ComDataPacketRFID"), this);
    ComDataPacketRFID->setPort(ComPortRFID);

    TimerLimpaMensagem = new QTimer(this);
    TimerLimpaMensagem->setObjectName(QStringLiteral("TimerLimpaMensagem"));
    // In milliseconds. A QTimer repeats unless told otherwise; here the handler stops it, so each
    // start gives one clearing two seconds later.
    TimerLimpaMensagem->setInterval(2000);
    connect(TimerLimpaMensagem, &QTimer::timeout, this, guard([this] { TimerLimpaMensagemTimer(); }));
    connect(ComDataPacket, &SerialPacket::packet, this, guard([this](const QString& p) { ComDataPacketPacket(p); }));
    connect(ComDataPacketRFID, &SerialPacket::packet, this, guard([this](const QString& p) { ComDataPacketRFIDPacket(p); }));

    // The hook binds the layout id at the moment of opening, so closing and opening Q_Grf again is
    // enough to follow a changed Layout_EXP_GRF.
    Q_Grf.beforeOpen = [this](db::Dataset&) { Q_GrfBeforeOpen(Q_Grf); };
    // Read again at every animal and reading all day.
    for (db::Query* q : {&Q_SequenciasGeradas, &Q_Generos, &Q_Carimbos}) q->setKeptOnSession(true);
    // The grid shows the newest of the day's records: it reads them a page at a time, in the
    // order of the index on date, company and record.
    Q_SequenciasGeradas.setFetchInPages(true);

    // FormCreate stays last: it stores the window's height, which should be read after the panels
    // have been built.
    MontaBarraFerramentas();
    MontaPainelEsquerdo();
    MontaPainelSequencias();
    AcompanhaCampos();
    FormCreate();
}

// Only the window that the global points to clears it, so destroying another instance leaves the
// pointer to the living one intact.
TF_PontoControleRastreabilidade1::~TF_PontoControleRastreabilidade1() {
    if (F_PontoControleRastreabilidade1 == this) F_PontoControleRastreabilidade1 = nullptr;
}

// Turns a Decimal into an ordinary number and passes other values through, nulls included. Scale 0
// becomes a 64-bit integer, any other scale a double: 114 gives the integer 114, 2.5 the double
// 2.5. The integer goes by way of text, and toLongLong gives 0 for a number too large for 64 bits.
QVariant TF_PontoControleRastreabilidade1::ValorSimples(const QVariant& valor) {
    if (valor.metaType() != QMetaType::fromType<Decimal>()) return valor;
    const Decimal numero = valor.value<Decimal>();
    if (numero.scale() == 0) return numero.toString().toLongLong();
    return numero.toDouble();
}

// Step 0 and LimpaAnimal look at vDIAOld to decide whether the previous animal's data is kept, so
// a new window begins with it empty.
void TF_PontoControleRastreabilidade1::FormCreate() {
    vDIAOld.clear();
    vAlturaForm = height();
}

// A spontaneous show event comes from the window system, for instance when a minimized window is
// restored. Without the test, restoring the window would run FormShow again and throw away the
// animal being entered.
void TF_PontoControleRastreabilidade1::showEvent(QShowEvent* event) {
    TCF_Single_Form7::showEvent(event);
    if (!event->spontaneous()) guard([this] { FormShow(); })();
}

// The ports are released before the base class handles the event.
void TF_PontoControleRastreabilidade1::closeEvent(QCloseEvent* event) {
    guard([this] { FormClose(); })();
    TCF_Single_Form7::closeEvent(event);
}

QDate TF_PontoControleRastreabilidade1::DataAbate() const { return edtDataAbate->date(); }

// Starts the window afresh each time the program shows it. The order matters: CarregaParametros
// sets the company and station that AbreLeitores looks up, AbreLeitores fills the peripheral
// record that AjustaLayout reads, and the shortcut steps need the parameters as well.
void TF_PontoControleRastreabilidade1::FormShow() {
    vCodigoBarraUSB.clear();
    Q_Integracao.close();
    Q_Integracao.open();

    // Must be set before AjustaQuadroSequencias below, whose query takes the day from this field
    // through DataAbate().
    edtDataAbate->setDate(U_ZORVE7::DataServidor().date());
    // The same window can be shown more than once, so a reprint begun in an earlier showing is
    // forgotten here.
    segundaVia = false;
    ultimaEtiqueta = false;
    vReimprimirEtiquetaCouro = false;
    vReimprimirEtiquetaIdentificacao = false;
    sequenciaSegundaVia_.reset();
    pnlReimpressao->setVisible(false);

    CarregaParametros();

    B_Impressora->setVisible(igual(Parametros.metodoIdentificaAnimalAbate, "E") && igual(Parametros.pontoLeituraCracha, 1));

    Q_Raca.close();
    Q_Raca.open();
    Q_Motivos.close();
    Q_Motivos.open();
    // Emptied first, or a second showing would list the breeds twice. The breed's id travels as
    // item data beside the visible description.
    cbRaca->clear();
    for (Q_Raca.first(); !Q_Raca.eof(); Q_Raca.next())
        cbRaca->addItem(Q_Raca.fieldByName(QStringLiteral("DESCRICAO")).asString(), valorDe(Q_Raca.fieldByName(QStringLiteral("ID_RACA"))));

    AbreLeitores();
    PreencheMotivos();
    AjustaQuadroSequencias();

    if (!igual(Parametros.metodoIdentificaAnimalAbate, "C")) {
        lblCracha->setText(tr("Etiqueta"));
        pnlCracha->setText(QString());
    } else {
        lblCracha->setText(tr("Crachá"));
        pnlCracha->setText(QStringLiteral("F4"));
    }

    PreencheLegendaIdade();

    // Step 0 wipes lot and animal and leaves 114 as the next step without running it.
    operacaoTela.atalhoAcionado = 0;
    ExecutaAtalho();
    CarregaGeneros();

    // With the automatic lot sequence the lot step runs at once; otherwise the window rests in the
    // cleared state until a shortcut is used.
    if (igual(Parametros.utilizaSeqLoteAutomatica, 1)) {
        operacaoTela.atalhoAcionado = 114;
        ExecutaAtalho();
    }

    AjustaLayout();
    if (!Q_Integracao.active()) Q_Integracao.open();
    OrganizaBarraFerramentas(ToolBar1);

    // A failure here costs only the GRF button: the exception stops at this point and the rest of
    // the window remains usable.
    try {
        Q_Grf.close();
        Q_Grf.open();
    } catch (const std::exception&) {
        B_CarregarGRF->setVisible(false);
    }
}

void TF_PontoControleRastreabilidade1::Q_GrfBeforeOpen(db::Query& q) {
    q.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(Layout_EXP_GRF);
}

// TerminalSemPortaSerial = 1 rules out both readers. The first needs type "S"; the second needs
// type "S" and AtivaLeitor2 = 1. The results of the two openings are not tested, because
// AtualizaLeds asks the ports themselves afterwards. FormClose repeats the type tests, so a change
// to them belongs in both places.
void TF_PontoControleRastreabilidade1::AbreLeitores() {
    CarregaParametrizacaoPeriferico(Parametros.defaultCompany.toInt(), U_ZORVE7::NomeEstacao(), parametroPeriferico);
    if (parametroPeriferico.TerminalSemPortaSerial != 1) {
        if (parametroPeriferico.TipoLeitor == QLatin1String("S")) AbrePortaLeitor(ComPort, ComDataPacket, parametroPeriferico);
        if (parametroPeriferico.TipoLeitor2 == QLatin1String("S") && parametroPeriferico.AtivaLeitor2 == 1)
            AbrePortaLeitor2(ComPortRFID, ComDataPacketRFID, parametroPeriferico);
    }
    AtualizaLeds();
}

// The lamps follow isOpen(), not the parameters: bright green for an open port, dark green for one
// that is configured but could not be opened.
void TF_PontoControleRastreabilidade1::AtualizaLeds() {
    const auto acende = [](QLabel* led, bool aceso) {
        Pinta(led, aceso ? QColor(0, 200, 0) : QColor(0, 64, 0), Qt::white);
    };
    acende(ComLed1, ComPort->isOpen());
    acende(ComLed2, ComPortRFID->isOpen());
}

void TF_PontoControleRastreabilidade1::PreencheMotivos() {
    clbDesclassificacaoManual->clear();
    for (Q_Motivos.first(); !Q_Motivos.eof(); Q_Motivos.next()) {
        // Passing the list to the constructor adds the item and makes the list its owner, so
        // nothing has to be deleted here.
        auto* item = new QListWidgetItem(Q_Motivos.fieldByName(QStringLiteral("SIGLA")).asString(), clbDesclassificacaoManual);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The state has to be set explicitly, since Qt draws no check box for an item without one.
        item->setCheckState(Qt::Unchecked);
        // The row shows just the short SIGLA; the description is kept with the item under
        // Qt::UserRole.
        item->setData(Qt::UserRole, Q_Motivos.fieldByName(QStringLiteral("DESCRICAO")).asString());
    }
}

// The legend is only an aid, so a failing query leaves it empty instead of keeping the window from
// opening.
void TF_PontoControleRastreabilidade1::PreencheLegendaIdade() {
    QStringList legenda;
    try {
        db::Query q(DBXConnection(), {QStringLiteral("SELECT /*PRG #8445*/ (I.CODIGO_IDADE || ' - ' || I.DESCRICAO) LEGENDA"),
                                      QStringLiteral("  FROM ZORVE_PEC.IDADE I ORDER BY I.MESES_INICIO")});
        q.open();
        for (q.first(); !q.eof(); q.next()) legenda << q.fieldByName(QStringLiteral("LEGENDA")).asString();
    } catch (const std::exception&) {
        // Drops the lines read before the failure, so that half a legend is not taken for the
        // whole.
        legenda.clear();
    }
    lblLegendaIdade->setText(legenda.join(u'\n'));
}

// Begins with a fresh TParametros, so no value of an earlier showing survives a failed read or a
// company without a row. Company and station are filled first because the queries further down are
// bound to them. Each query has its own try block: when one fails, the values got from the other
// remain.
void TF_PontoControleRastreabilidade1::CarregaParametros() {
    Parametros = TParametros();
    Parametros.defaultCompany = ValorSimples(U_ZORVE7::EmpresaAtual());
    Parametros.estacao = U_ZORVE7::NomeEstacao();
    Parametros.buscaSequenciaRastreabilidade = ValorSimples(U_ZORVE7::ValorConfiguracao(QStringLiteral("BUSCAR_SEQ_RASTREABILIDADE")));
    Parametros.tipo_sequencia_abate = ValorSimples(U_ZORVE7::ValorConfiguracao(QStringLiteral("TIPO_SEQUENCIA_ABATE")));
    codigoPaisEmpresa_ = ValorSimples(U_ZORVE7::ValorConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA"))).toString();

    try {
        // The two label layouts are joined with LEFT JOIN, so a company that has not set them
        // still gets its row, with null in the layout columns.
        db::Query q(DBXConnection(), linhas(R"SQL(SELECT /*PRG #8445*/ UTILIZA_SEQ_ESCALA_ABATE, PERMITE_ALTERAR_SEQ_ABATE,
       PONTO_LEITURA_CRACHA_RASTREAB, METODO_IDENTIFICA_ANIMAL_ABATE, ID_LAYOUT_ETQ_IDENTIFICA_ABATE,
       MODO_DESCLASSIFICACAO_RASTREAB, MOTIVO_DESCLASSIFICA_CANALETA, LIMPA_BRINCO_PRIMEIRO_PONTO,
       OBRIGA_RACA_PRIMEIRO_PONTO, INFORMA_GENERO_PRIMEIRO_PONTO, NVL(TOLERANCIA_MES, 0) TOLERANCIA_MES,
       UTILIZA_TOLERANCIA_DESCL_IDADE, L.ATIVO LAYOUT_ATIVO, L.NOVO_LAYOUT, LC.ATIVO LAYOUT_ATIVO_COURO,
       LC.NOVO_LAYOUT NOVO_LAYOUT_COURO, P.INFORMAR_VEICULO_PONTO1, P.EXIBIR_QUADRO_PONTO1, P.PONTO_DESCLASS_CRONOLOGIA,
       NVL(P.NAO_ALTERA_CLASSIF_PONTO_ANT, 0) NAO_ALTERA_CLASSIF_PONTO_ANT, P.IMPRIMIR_ETIQUETA_COURO_P1,
       P.ID_LAYOUT_ETIQUETA_COURO, P.PORTA_IMPRESSAO_PONTO1_COURO
  FROM ZORVE_PEC.PARAMETROS P
  LEFT JOIN ZORVE_VEN.LAYOUT_EXP L ON P.ID_LAYOUT_ETQ_IDENTIFICA_ABATE = L.ID_LAYOUT_EXP
  LEFT JOIN ZORVE_VEN.LAYOUT_EXP LC ON P.ID_LAYOUT_ETIQUETA_COURO = LC.ID_LAYOUT_EXP
 WHERE P.CODIGO_EMPRESA = :EMPRESA)SQL"));
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Parametros.defaultCompany.toDouble());
        q.open();
        if (!q.isEmpty()) {
            const auto col = [&q](const char* nome) { return valorDe(q.fieldByName(QLatin1String(nome))); };
            Parametros.utilizaSeqLoteAutomatica = col("UTILIZA_SEQ_ESCALA_ABATE");
            Parametros.permiteAlterarSeq = col("PERMITE_ALTERAR_SEQ_ABATE");
            Parametros.pontoLeituraCracha = col("PONTO_LEITURA_CRACHA_RASTREAB");
            Parametros.metodoIdentificaAnimalAbate = col("METODO_IDENTIFICA_ANIMAL_ABATE");
            Parametros.idLayoutEtqIdentificaAbate = col("ID_LAYOUT_ETQ_IDENTIFICA_ABATE");
            // The same column as the line above, kept a second time as a plain number:
            // Q_GrfBeforeOpen binds it as a float and B_CarregarGRFClick puts it on the clause
            // list.
            Layout_EXP_GRF = q.fieldByName(QStringLiteral("ID_LAYOUT_ETQ_IDENTIFICA_ABATE")).asFloat();
            Parametros.modoDesclassificacaoRastreab = col("MODO_DESCLASSIFICACAO_RASTREAB");
            Parametros.motivoDesclassificacaoCanaleta = col("MOTIVO_DESCLASSIFICA_CANALETA");
            Parametros.limpa_brinco_primeiro_ponto = col("LIMPA_BRINCO_PRIMEIRO_PONTO");
            Parametros.obriga_raca_primeiro_ponto = col("OBRIGA_RACA_PRIMEIRO_PONTO");
            Parametros.informa_genero_primeiro_ponto = col("INFORMA_GENERO_PRIMEIRO_PONTO");
            Parametros.tolerancia_mes = col("TOLERANCIA_MES");
            Parametros.utiliza_tolerancia_descl_idade = col("UTILIZA_TOLERANCIA_DESCL_IDADE");
            Parametros.layout_etiqueta_ativo = col("LAYOUT_ATIVO");
            Parametros.novo_layout = col("NOVO_LAYOUT");
            Parametros.exibi_quadro_sequencia_gerada = col("EXIBIR_QUADRO_PONTO1");
            Parametros.informar_veiculo_ponto1 = col("INFORMAR_VEICULO_PONTO1");
            Parametros.ponto_desclass_cronologia = col("PONTO_DESCLASS_CRONOLOGIA");
            Parametros.NaoAlteraClassifPontoAnt = col("NAO_ALTERA_CLASSIF_PONTO_ANT");
            Parametros.imprimir_etiqueta_couro_p1 = col("IMPRIMIR_ETIQUETA_COURO_P1");
            Parametros.layout_etiqueta_couro = col("ID_LAYOUT_ETIQUETA_COURO");
            Parametros.portaImpressoraCouro = q.fieldByName(QStringLiteral("PORTA_IMPRESSAO_PONTO1_COURO")).asString();
            Parametros.layout_etiqueta_couro_ativo = col("LAYOUT_ATIVO_COURO");
            Parametros.novo_layout_etiqueta_couro = col("NOVO_LAYOUT_COURO");
        }
    } catch (const std::exception&) {
        // The fields keep their defaults.
    }

    try {
        db::Query q(DBXConnection(), {QStringLiteral(" SELECT tipo_leitor    FROM zorve_pcp.parametro_balanca"),
                                      QStringLiteral("  WHERE estacao        = :estacao     AND codigo_empresa = :codigo_empresa ")});
        q.paramByName(QStringLiteral("estacao")).setAsString(Parametros.estacao.toString());
        q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Parametros.defaultCompany.toDouble());
        q.open();
        if (!q.isEmpty()) Parametros.tipo_leitor = valorDe(q.fieldByName(QStringLiteral("tipo_leitor")));
    } catch (const std::exception&) {
    }

    // These texts tell which check disqualified the animal. LimpaAnimal clears the verdicts but
    // leaves the texts alone, so setting them once per showing is enough.
    TAnomalia& a = RegistroAbate.anomalias;
    a.DIA.siglaMotivo = QStringLiteral("B#D.I.A.");
    a.sexo.siglaMotivo = QStringLiteral("S#D.I.A.");
    a.idade.siglaMotivo = QStringLiteral("I#D.I.A.");
    a.raca.siglaMotivo = QStringLiteral("R#D.I.A.");
    a.sexoRecebimento.siglaMotivo = QStringLiteral("S#RECEB");
    // Unlike the fixed texts above, this one is copied from the lot's destination as it stands
    // when the parameters are loaded.
    a.cronologia.siglaMotivo = RegistroAbate.destino.motivoDesclassCronologia.toString();
}

// The constants include the genus and stamp row, so its height is taken off while it is hidden: a
// base of 700 and a row of 60 give 640. isHidden() is true only for a widget that was itself
// hidden; isVisible() would also be false while the window is not yet on the screen.
int TF_PontoControleRastreabilidade1::AlturaJanela() const {
    const int altura = igual(Parametros.NaoAlteraClassifPontoAnt, 1) ? kAlturaComTipificacao : kAlturaSemTipificacao;
    return pnlGeneroCarimbo->isHidden() ? altura - pnlGeneroCarimbo->height() : altura;
}

// Vehicle 1 with genus 0 shows only the stamp, genus 1 with vehicle 0 only the genus, and both at
// 1 reach the last branch and show the two side by side. When neither is 1 the whole row goes.
// What is hidden here also switches off steps 120 and 121, because ExecutaAtalho asks whether
// these panels are visible.
void TF_PontoControleRastreabilidade1::AjustaLayout() {
    const bool veiculo = igual(Parametros.informar_veiculo_ponto1, 1);
    const bool genero = igual(Parametros.informa_genero_primeiro_ponto, 1);
    if (!veiculo && !genero) {
        pnlGeneroCarimbo->setVisible(false);
    } else if (!Parametros.informa_genero_primeiro_ponto.isNull() && !igual(Parametros.informa_genero_primeiro_ponto, 0) &&
               igual(Parametros.informar_veiculo_ponto1, 0)) {
        pnlGeneroCarimbo->setVisible(true);
        pnlCarimbo->setVisible(false);
        pnlGenero->setVisible(true);
    } else if (igual(Parametros.informa_genero_primeiro_ponto, 0)) {
        pnlGeneroCarimbo->setVisible(true);
        pnlGenero->setVisible(false);
        pnlCarimbo->setVisible(true);
    } else {
        pnlGeneroCarimbo->setVisible(true);
        pnlGenero->setVisible(true);
        pnlCarimbo->setVisible(true);
    }

    operacaoTela.erroLeituraRFID = false;
    // Relies on the peripheral record that AbreLeitores has filled. Without an active second
    // reader, its field, button and lamp all disappear.
    const bool rfid = parametroPeriferico.AtivaLeitor2 == 1;
    pnlRFID->setVisible(rfid);
    btnLeitorRFID->setVisible(rfid);
    btnLeitorRFID->setEnabled(rfid);
    ComLed2->setVisible(rfid);

    const bool tipificacao = igual(Parametros.NaoAlteraClassifPontoAnt, 1);
    pnlTipificacaoQualidade->setVisible(tipificacao);
    // Comes after the visibility changes, since AlturaJanela looks at whether the genus and stamp
    // row is hidden.
    Redimensiona(width(), AlturaJanela());
}

// The layouts first learn which rows and panels are hidden, so the window may shrink.
void TF_PontoControleRastreabilidade1::Redimensiona(int largura, int altura) {
    // Hiding a widget only posts a layout request. The null receiver delivers the waiting requests
    // of all widgets, so nested panels are brought up to date before the window's own layout is
    // activated.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    resize(largura, altura);
}

// `base` is the window's width without the panel, which makes repeated calls harmless. With a
// window of 1300 and a visible panel of 300 the base is 1000, and showing the panel again gives
// 1300, not 1600; hiding it gives 1000. Starting hidden at 1000, showing it gives 1300.
void TF_PontoControleRastreabilidade1::AjustaQuadroSequencias() {
    const int base = pnlSequencias->isHidden() ? width() : width() - pnlSequencias->width();
    if (igual(Parametros.exibi_quadro_sequencia_gerada, 1)) {
        pnlSequencias->setVisible(true);
        Redimensiona(base + pnlSequencias->width(), height());
        AtualizaSequenciasGeradas();
    } else {
        pnlSequencias->setVisible(false);
        Redimensiona(base, height());
    }
}

// The grid hears of the new rows once they are read, as one change: closing and opening
// told apart would empty it and fill it again, laying out and painting its titles, scroll
// bar and rows twice for every animal.
void TF_PontoControleRastreabilidade1::AtualizaSequenciasGeradas() {
    // No query is run for a grid nobody sees. AjustaQuadroSequencias therefore makes the panel
    // visible before it calls this method.
    if (pnlSequencias->isHidden()) return;
    Q_SequenciasGeradas.disableControls();
    try {
        Q_SequenciasGeradas.close();
        Q_SequenciasGeradas.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(DataAbate());
        Q_SequenciasGeradas.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Parametros.defaultCompany.toDouble());
        Q_SequenciasGeradas.open();
    } catch (...) {
        // Each disableControls needs its enableControls. Without this call a failed opening would
        // leave the grid cut off from its dataset; the error itself still goes on to the caller.
        Q_SequenciasGeradas.enableControls();
        throw;
    }
    Q_SequenciasGeradas.enableControls();
}

// Every step paints the panels and fields again: one already in these colours is left alone.
void TF_PontoControleRastreabilidade1::Pinta(QWidget* controle, const QColor& fundo, const QColor& texto) {
    const QPalette& atual = controle->palette();
    // Equal colours are not enough: a widget may merely inherit them from its parent. It counts as
    // painted only when it fills its own background, has a palette of its own and matches in all
    // 18 places, three colour groups times six roles.
    bool jaPintado = controle->autoFillBackground() && controle->testAttribute(Qt::WA_SetPalette);
    for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        for (const QPalette::ColorRole papel : {QPalette::Window, QPalette::Base, QPalette::Button})
            jaPintado = jaPintado && atual.color(grupo, papel) == fundo;
        for (const QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            jaPintado = jaPintado && atual.color(grupo, papel) == texto;
    }
    if (jaPintado) return;
    QPalette p = controle->palette();
    // setColor without a group writes the active, inactive and disabled colours together. The
    // disabled ones matter because DesativaCampos paints fields and then disables them, and they
    // should keep these colours instead of turning grey.
    for (const QPalette::ColorRole papel : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(papel, fundo);
    for (const QPalette::ColorRole papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(papel, texto);
    for (const QPalette::ColorGroup grupo : {QPalette::Disabled, QPalette::Inactive}) {
        p.setColor(grupo, QPalette::WindowText, texto);
        p.setColor(grupo, QPalette::Text, texto);
        p.setColor(grupo, QPalette::Base, fundo);
        p.setColor(grupo, QPalette::Window, fundo);
    }
    controle->setAutoFillBackground(true);
    controle->setPalette(p);
}

// A field turns red only when its check is switched on and has failed; a failed check with
// `validar` off stays blue on grey. Two fields answer for two checks each: sex also for the sex at
// reception, age also for the chronology. The list of manual reasons depends on
// desclassificadoCanaleta alone.
void TF_PontoControleRastreabilidade1::AtualizaCores() {
    const TAnomalia& a = RegistroAbate.anomalias;
    const auto pinta = [](QWidget* campo, bool desclassificado) {
        if (desclassificado) Pinta(campo, Qt::red, Qt::white);
        else Pinta(campo, QApplication::palette().color(QPalette::Button), Qt::blue);
    };
    pinta(edtBrinco, a.DIA.validar && a.DIA.desclassificado);
    pinta(edtSexo, (a.sexo.validar && a.sexo.desclassificado) || (a.sexoRecebimento.validar && a.sexoRecebimento.desclassificado));
    pinta(edtIdade, (a.idade.validar && a.idade.desclassificado) || (a.cronologia.validar && a.cronologia.desclassificado));
    pinta(cbRaca, a.raca.validar && a.raca.desclassificado);
    pinta(clbDesclassificacaoManual, a.desclassificadoCanaleta);
    ProcessaMensagensPendentes();
}

// Gives the label to highlight for a step; 0 and 114 share the lot's, 1 and 113 the ear tag's.
// Other numbers give null, so the caller must test the result. 123 is among them, as
// AtualizaAtalhos treats the confirm label itself.
QLabel* TF_PontoControleRastreabilidade1::PainelDoAtalho(int atalho) const {
    switch (atalho) {
    case 0: case 114: return pnlLote;
    case 1: case 113: return pnlBrinco;
    case 112: return pnlTipificacao;
    case 115: return pnlCracha;
    case 116: return pnlSexo;
    case 117: return pnlIdade;
    case 118: return pnlRaca;
    case 120: return pnlAtalhoGenero;
    case 121: return pnlAtalhoCarimbo;
    case 122: return pnlQualidade;
    default: return nullptr;
    }
}

// Paints in layers, the later over the earlier: first all labels plain, then the current step,
// then, once lot and ear tag are there, the steps still open to the operator together with the
// confirm label.
void TF_PontoControleRastreabilidade1::AtualizaAtalhos() {
    for (QLabel* painel : {pnlLote, pnlBrinco, pnlTipificacao, pnlCracha, pnlSexo, pnlIdade, pnlRaca, pnlDesclassificacao,
                           pnlAtalhoGenero, pnlAtalhoCarimbo, pnlQualidade, pnlConfirma})
        Pinta(painel, CorAtalho(), Qt::black);
    const int atalho = operacaoTela.atalhoAcionado;
    // The current step has precedence: in this layer the confirm label is highlighted only when
    // the step has no label of its own.
    if (QLabel* painel = PainelDoAtalho(atalho)) Pinta(painel, CorAtalhoDestacado(), Qt::black);
    else if (atalho == 123 || confirmaPermitido_) Pinta(pnlConfirma, CorAtalhoDestacado(), Qt::black);

    const bool loteAberto = RegistroAbate.quantidadeCbAbatidaLote.toInt() < RegistroAbate.quantidadeCbLote.toInt();
    // A condition that does not apply counts as met: the badge matters only when it is read at
    // point 1, the RFID error only with an active second reader.
    const bool cracha = !igual(Parametros.pontoLeituraCracha, 1) || operacaoTela.leuCracha;
    const bool rfid = parametroPeriferico.AtivaLeitor2 != 1 || !operacaoTela.erroLeituraRFID;
    if (operacaoTela.selecionouLoteAbate && operacaoTela.leuBrinco && loteAberto && cracha && rfid)
        for (QLabel* painel : {pnlConfirma, pnlSexo, pnlIdade, pnlRaca, pnlAtalhoGenero, pnlTipificacao, pnlQualidade})
            Pinta(painel, CorAtalhoDestacado(), Qt::black);
}

// The animal can be confirmed when lot and ear tag are known, no RFID error is pending and the lot
// has heads left: 19 of 20 passes, 20 of 20 does not. Null counts read as 0, and 0 < 0 is false,
// so without figures the button stays off. The badge is demanded only at reading point 1 with
// method "C".
void TF_PontoControleRastreabilidade1::HabilitaConfirma() {
    bool pode = !operacaoTela.erroLeituraRFID && operacaoTela.selecionouLoteAbate && operacaoTela.leuBrinco &&
                RegistroAbate.quantidadeCbAbatidaLote.toInt() < RegistroAbate.quantidadeCbLote.toInt();
    if (igual(Parametros.pontoLeituraCracha, 1) && igual(Parametros.metodoIdentificaAnimalAbate, "C"))
        pode = pode && operacaoTela.leuCracha;
    // Stored before AtualizaAtalhos is called, which uses it to colour the confirm label.
    confirmaPermitido_ = pode;
    btnConfirma->setEnabled(pode);
    AtualizaAtalhos();
}

void TF_PontoControleRastreabilidade1::DesativaCampos() {
    // The fields go idle without their enter and leave rules.
    desativando_ = true;
    // The window takes the focus before the fields are disabled. Disabling the widget that has the
    // focus makes Qt pass it to the next one, and the focus would then wander from field to field
    // during the loop below.
    if (QWidget* foco = focusWidget(); foco && foco->property("campoPonto").toBool()) setFocus(Qt::OtherFocusReason);
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (QLabel* painel : {pnlLote, pnlBrinco, pnlTipificacao, pnlCracha, pnlSexo, pnlIdade, pnlRaca, pnlDesclassificacao,
                           pnlAtalhoGenero, pnlAtalhoCarimbo, pnlQualidade, pnlConfirma})
        Pinta(painel, CorAtalho(), Qt::black);
    for (QWidget* campo : std::initializer_list<QWidget*>{edtBrinco, edtCracha, edtIdentificadorRFID, edtSexo, edtIdade, cbRaca,
                                                          cbGenero, cbCarimbo, clbDesclassificacaoManual, cbTipificacao,
                                                          cbQualidade}) {
        Pinta(campo, face, Qt::blue);
        campo->setEnabled(false);
    }
    desativando_ = false;
    lblAguardandoBrinco->setVisible(false);
    // Only the colour returns to white; the text stays, so a message from the previous step can
    // still be read.
    QPalette p = lblMensagem->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    lblMensagem->setPalette(p);

    pnlCracha->setEnabled(igual(Parametros.pontoLeituraCracha, 1));
    lblExecPonto2->setVisible(igual(Parametros.pontoLeituraCracha, 2));
    // The window's height follows the typification row; with the row as it was and the
    // height right, there is nothing to lay out again.
    const bool tipificacao = igual(Parametros.NaoAlteraClassifPontoAnt, 1);
    // isHidden() equal to the wanted visibility means that the row is in the wrong state: hidden
    // while wanted, or shown while not wanted.
    if (pnlTipificacaoQualidade->isHidden() == tipificacao || height() != AlturaJanela()) {
        pnlTipificacaoQualidade->setVisible(tipificacao);
        Redimensiona(width(), AlturaJanela());
    }
}

void TF_PontoControleRastreabilidade1::FechaListas() {
    for (QComboBox* lista : {cbRaca, cbGenero, cbCarimbo, cbTipificacao, cbQualidade}) lista->hidePopup();
}

// Changes only the text colour on a copy of the label's palette. The colour lasts until the next
// step, when DesativaCampos turns it white again.
void TF_PontoControleRastreabilidade1::Mensagem(const QString& texto, const QColor& cor) {
    QPalette p = lblMensagem->palette();
    p.setColor(QPalette::WindowText, cor);
    lblMensagem->setPalette(p);
    lblMensagem->setText(texto);
}

void TF_PontoControleRastreabilidade1::LimpaMensagens() {
    lblMensagem->clear();
    lblMensagemTecnica->clear();
}

// Ends an RFID error: while erroLeituraRFID is set HabilitaConfirma refuses to confirm, so the
// flag has to be cleared before that call. Stopping the timer here keeps it from firing again two
// seconds later.
void TF_PontoControleRastreabilidade1::TimerLimpaMensagemTimer() {
    LimpaMensagens();
    operacaoTela.erroLeituraRFID = false;
    TimerLimpaMensagem->stop();
    edtIdentificadorRFID->clear();
    Pinta(edtIdentificadorRFID, QApplication::palette().color(QPalette::Button), Qt::blue);
    HabilitaConfirma();
}

// Uses the same type tests as AbreLeitores but not TerminalSemPortaSerial. That does no harm,
// because FechaPortaSerial leaves a closed port alone. The lamps are refreshed last, from the
// ports' new state.
void TF_PontoControleRastreabilidade1::FormClose() {
    Q_Integracao.close();
    if (parametroPeriferico.TipoLeitor == QLatin1String("S")) FechaPortaSerial(ComPort);
    if (parametroPeriferico.TipoLeitor2 == QLatin1String("S") && parametroPeriferico.AtivaLeitor2 == 1) FechaPortaSerial(ComPortRFID);
    AtualizaLeds();
}

// The dispatcher: the step of the current shortcut. Typification, quality, genus and stamp
// do nothing at all while their row is hidden.
void TF_PontoControleRastreabilidade1::ExecutaAtalho() {
    // Open drop-down lists are closed first, so none stays on the screen above a box that
    // DesativaCampos is about to disable.
    FechaListas();
    DesativaCampos();
    // A copy, because a step may write the next step into the field, as step 0 does; the switch
    // must go by the number that was asked for.
    const int atalho = operacaoTela.atalhoAcionado;
    // isVisibleTo(this) tells whether the row would be seen if the window were, so the answer does
    // not depend on the window being on the screen.
    const bool tipificacao = pnlTipificacaoQualidade->isVisibleTo(this);
    if (((atalho == 112 || atalho == 122) && !tipificacao) ||
        (atalho == 120 && !(pnlGeneroCarimbo->isVisibleTo(this) && pnlGenero->isVisibleTo(this))) ||
        (atalho == 121 && !(pnlGeneroCarimbo->isVisibleTo(this) && pnlCarimbo->isVisibleTo(this))))
        return;
    switch (atalho) {
    // Forgets lot, badge and animal. It only writes 114 into the field: the lot step runs at the
    // next call, not in this one.
    case 0:
        operacaoTela.leuCracha = false;
        LimpaAnimal();
        LimpaRFID();
        operacaoTela.atalhoAcionado = 114;
        operacaoTela.selecionouLoteAbate = false;
        for (QLabel* rotulo : {lblLoteSequencia, lblLoteQuantidade, lblLoteHabilitacao}) rotulo->setText(QStringLiteral("?"));
        if (vDIAOld != SiglaRastreabilidade.SB && vDIAOld != SiglaRastreabilidade.NR && vDIAOld != SiglaRastreabilidade.SB_EX)
            LimpaCamposDoAnimal();
        break;
    case 1: PassoProximoAnimal(); break;
    case 112: PassoTipificacao(); break;
    case 113: PassoBrinco(); break;
    case 114: PassoLote(); break;
    case 115: PassoCracha(); break;
    case 116: PassoSexo(); break;
    case 117: PassoIdade(); break;
    case 118: PassoRaca(); break;
    case 119: PassoDesclassificacao(); break;
    case 120: PassoGenero(); break;
    case 121: PassoCarimbo(); break;
    case 122: PassoQualidade(); break;
    default: break;
    }
    AtualizaCores();
    HabilitaConfirma();
    // Reads the field anew, so a step that has left 123 in it confirms within the same pass.
    // HabilitaConfirma has just worked out the button again, which makes its state a valid test of
    // whether the animal is complete.
    if (operacaoTela.atalhoAcionado == 123 && btnConfirma->isEnabled()) btnConfirma->click();
    ProcessaMensagensPendentes();
}

// Prepares the record for the next animal. When vDIAOld is one of the three compared codes, the
// ear tag, sex, age, breed, species, grading and receipt are kept for the next animal, unless
// limpa_brinco_primeiro_ponto is 1. The record ids, the DIA id and the verdicts are reset in both
// cases.
void TF_PontoControleRastreabilidade1::LimpaAnimal() {
    RegistroAbate.idRegistroAbate = QVariant();
    RegistroAbate.resultadoClassificacao = QVariant();
    RegistroAbate.idLinhaAbate = QVariant();
    const bool sigla =
        vDIAOld == SiglaRastreabilidade.SB || vDIAOld == SiglaRastreabilidade.NR || vDIAOld == SiglaRastreabilidade.SB_EX;
    if (!sigla || igual(Parametros.limpa_brinco_primeiro_ponto, 1)) {
        RegistroAbate.numeroBrinco = QVariant();
        RegistroAbate.sexo = TSexo();
        RegistroAbate.idade = TIdade();
        RegistroAbate.raca = TRaca();
        RegistroAbate.DIA.idade = TIdade();
        RegistroAbate.DIA.Raca = TRaca();
        RegistroAbate.DIA.sexo = QVariant();
        RegistroAbate.especie = TEspecieGado();
        RegistroAbate.Tipificacao = TTipificacao();
        RegistroAbate.Qualidade = TQualidade();
        RegistroAbate.id_recebimento_gado = QVariant();
        for (QComboBox* lista : {cbRaca, cbGenero, cbCarimbo, cbTipificacao, cbQualidade}) lista->setCurrentIndex(-1);
        edtCracha->setText(QStringLiteral("?"));
        edtSexo->clear();
        edtIdade->clear();
        lblIdadeMeses->clear();
    }
    clbDesclassificacaoManual->clear();
    DesmarcaMotivos();
    RegistroAbate.DIA.idDIA = QVariant();
    // Only the verdicts are cleared. `validar` and siglaMotivo say how a check works, not how this
    // animal fared, and stay as they are.
    TAnomalia& a = RegistroAbate.anomalias;
    a.desclassificadoPreAbate = false;
    for (TAnomaliaItem* item : {&a.DIA, &a.sexo, &a.idade, &a.raca, &a.cronologia, &a.sexoRecebimento}) item->desclassificado = false;
    a.desclassificadoCanaleta = false;
    // Blocks confirmation until an ear tag has been read for the new animal, even when the
    // previous tag's number was kept.
    operacaoTela.leuBrinco = false;
}

// "?" is what the operator sees for "not read yet"; in the record the same state is a null tag. A
// pending read error belongs to the old animal and is dropped with it.
void TF_PontoControleRastreabilidade1::LimpaRFID() {
    RegistroAbate.tagRFID = QVariant();
    edtIdentificadorRFID->setText(QStringLiteral("?"));
    operacaoTela.erroLeituraRFID = false;
}

// With hide labels switched on, the dialog asks for two ports instead of one. The choice is kept
// in Parametros only, so it lasts until CarregaParametros builds that record anew at the next
// showing; cancelling leaves the ports as they were.
void TF_PontoControleRastreabilidade1::B_ImpressoraClick() {
    if (!igual(Parametros.imprimir_etiqueta_couro_p1, 1)) {
        TF_Impressora dialogo(this);
        SelecionaPorta(dialogo.cbPortaImpressao, Parametros.portaImpressora);
        if (dialogo.exec() == QDialog::Accepted) Parametros.portaImpressora = dialogo.cbPortaImpressao->currentText();
        return;
    }
    TF_ImpressoraCouro dialogo(this);
    SelecionaPorta(dialogo.cbPortaImpressao, Parametros.portaImpressora);
    SelecionaPorta(dialogo.cbPortaImpressaoEtqCouro, Parametros.portaImpressoraCouro);
    if (dialogo.exec() == QDialog::Accepted) {
        Parametros.portaImpressora = dialogo.cbPortaImpressao->currentText();
        Parametros.portaImpressoraCouro = dialogo.cbPortaImpressaoEtqCouro->currentText();
    }
}

// Key 99 is emptied before the layout id goes in, so that a second click does not leave earlier
// entries on the list. Both calls come before the dialog is created.
void TF_PontoControleRastreabilidade1::B_CarregarGRFClick() {
    U_ZORVE7::LimpaClausulaIn(99);
    U_ZORVE7::InsereClausulaIn(99, Layout_EXP_GRF);
    TF_ImpressaoGRF7 dialogo(this);
    dialogo.exec();
}
