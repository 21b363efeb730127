// The control point's controls: read from a distance on the slaughter line, so large
// texts, one row per step, the step's key on the left of its row.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "framework/C_NumEdit.h"
#include "framework/C_SingleFormKeys.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Guard.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sizes in pixels. The two panel widths add up to the 1240 the window opens with, and the row
// heights and field heights below are derived from kAlturaLinha: 38 for a plain row, 32 for a text
// field, 30 for a lookup.
constexpr int kLarguraEsquerda = 700;
constexpr int kLarguraSequencias = 540;
constexpr int kAlturaLinha = 38;
constexpr int kLarguraAtalho = 120;
constexpr int kAlturaGeneroCarimbo = 56;
constexpr int kAlturaTipificacao = 78;

// Starts from the application's default font, so only size and weight differ from the rest of the
// program.
QFont fonte(int pontos, bool negrito = true) {
    QFont f;
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

// Hands back the same pointer with its own type, so a control can be created, named and stored in
// one expression.
template <class T>
T* nomeia(T* controle, const char* nome) {
    controle->setObjectName(QString::fromLatin1(nome));
    return controle;
}

// The parent given here owns the label, but placing it in a layout is left to the caller.
QLabel* rotulo(const char* nome, const QString& texto, QWidget* pai, int pontos = 11, bool negrito = true) {
    auto* r = nomeia(new QLabel(texto, pai), nome);
    r->setFont(fonte(pontos, negrito));
    return r;
}

QLineEdit* campo(const char* nome, QWidget* pai, int pontos = 16) {
    auto* e = nomeia(new QLineEdit(pai), nome);
    e->setFont(fonte(pontos));
    e->setMinimumHeight(kAlturaLinha - 6);
    return e;
}

// The lookups' font: the widget a lookup stands in carries it, set before the lookup is made,
// and the lookup and its drop-down take it from there. A lookup given a font of its own
// builds its drop-down list there and then, which costs more than the rest of the lookup.
QFont fonteLista() { return fonte(13); }

// Sets no font on purpose: the combo box inherits the one its parent carries, so the parent needs
// fonteLista() before this is called.
QComboBox* lista(const char* nome, QWidget* pai) {
    auto* c = nomeia(new QComboBox(pai), nome);
    c->setMinimumHeight(kAlturaLinha - 8);
    c->setMinimumWidth(100);
    return c;
}

// The height is fixed, so a row keeps its place whatever its contents do. The QHBoxLayout made
// here is the one adiciona() relies on.
QWidget* linha(QWidget* pai, int altura) {
    auto* l = new QWidget(pai);
    l->setFixedHeight(altura);
    auto* h = new QHBoxLayout(l);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    return l;
}

// The cast is unchecked, so the widget passed as the row must have a QHBoxLayout, as those from
// linha() do. With stretch 0 a control gets no share of the spare width while a neighbour has a
// positive stretch.
void adiciona(QWidget* linha, QWidget* controle, int estica = 0) {
    static_cast<QHBoxLayout*>(linha->layout())->addWidget(controle, estica);
}

}  // namespace

// Joins key and title on two lines, \"F3\" over \"Lote\" for instance. With no key the title
// stands alone; with a key and no title, as for F4 and F12, the text ends in a line break and the
// second line is blank.
QLabel* TF_PontoControleRastreabilidade1::CriaPainelAtalho(const char* nome, const QString& tecla, const QString& titulo,
                                                          QWidget* pai) {
    auto* painel = nomeia(new QLabel(tecla.isEmpty() ? titulo : tecla + QStringLiteral("\n") + titulo, pai), nome);
    painel->setFont(fonte(9));
    painel->setAlignment(Qt::AlignCenter);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Raised);
    painel->setFixedWidth(kLarguraAtalho);
    // Key and title are also kept apart as properties, so either can be read back without
    // splitting the text.
    painel->setProperty("tecla", tecla);
    painel->setProperty("titulo", titulo);
    Pinta(painel, CorAtalho(), Qt::black);
    return painel;
}

void TF_PontoControleRastreabilidade1::MontaBarraFerramentas() {
    // A button grows only when its caption needs it: one 75 wide with a caption of 80 pixels
    // becomes 98, while one already 120 wide stays as it is.
    const auto botao = [this](const char* nome, const QString& texto, const QString& dica, int tag) {
        QPushButton* b = addToolButton(QString::fromLatin1(nome), texto, dica);
        b->setProperty("tag", tag);
        // Wide enough for its caption.
        b->setFixedWidth(std::max(b->width(), b->fontMetrics().horizontalAdvance(texto) + 18));
        return b;
    };
    // The tags number the toolbar's controls: 0 for B_Sair, 1 to 6 for the buttons in the order
    // they are added, 9 and 10 for the two lights.
    B_Sair->setProperty("tag", 0);
    btnLeitorRFID = botao("btnLeitorRFID", tr("Leitor RFID"), QString(), 1);
    B_Porta = botao("B_Porta", tr("Leitor CodBar"), QString(), 2);
    B_SegundaVia = botao("B_SegundaVia", tr("Segunda Via"), tr("Emitir segunda Via"), 3);
    B_UltimaEtiqueta = botao("B_UltimaEtiqueta", tr("Ultima Etiqueta"), tr("Emitir Última Etiqueta"), 4);
    B_Impressora = botao("B_Impressora", tr("Impressora"), tr("Configurar Impressora"), 5);
    B_CarregarGRF = botao("B_CarregarGRF", tr("Carregar GRF"), tr("Carregar Arquivos GRF"), 6);
    // A light is an empty label of 14 by 14 pixels, inserted just before the toolbar's last item,
    // which therefore stays last. With 8 items the first light goes to index 7 and the second, now
    // counting 9, to index 8, so they stand in the order of the calls. The layout must already
    // hold an item, or the index would be -1.
    const auto led = [this](const char* nome, int tag) {
        auto* l = rotulo(nome, QString(), ToolBar1);
        l->setFixedSize(14, 14);
        l->setToolTip(tr("Leitor Ativado"));
        l->setProperty("tag", tag);
        static_cast<QBoxLayout*>(ToolBar1->layout())->insertWidget(ToolBar1->layout()->count() - 1, l);
        return l;
    };
    ComLed1 = led("ComLed1", 9);
    ComLed2 = led("ComLed2", 10);

    connect(B_SegundaVia, &QPushButton::clicked, this, guard([this] { B_SegundaViaClick(); }));
    connect(B_UltimaEtiqueta, &QPushButton::clicked, this, guard([this] { B_UltimaEtiquetaClick(); }));
    connect(B_Impressora, &QPushButton::clicked, this, guard([this] { B_ImpressoraClick(); }));
    connect(B_CarregarGRF, &QPushButton::clicked, this, guard([this] { B_CarregarGRFClick(); }));
    connect(B_Porta, &QPushButton::clicked, this, guard([this] { B_PortaClick(); }));
    connect(btnLeitorRFID, &QPushButton::clicked, this, guard([this] { btnLeitorRFIDClick(); }));
    // The window's own key handling takes Enter (the keyboard reader's end of code).
    if (auto* enter = findChild<EnterMovesOn*>()) enter->leaveTo(this);
}

// Builds the step rows from top to bottom and keeps the controls in members. It has to run before
// MontaPainelSequencias(), which places pnlEsquerdo in the window's layout.
void TF_PontoControleRastreabilidade1::MontaPainelEsquerdo() {
    pnlEsquerdo = nomeia(new QWidget(ClientArea), "pnlEsquerdo");
    pnlEsquerdo->setFixedWidth(kLarguraEsquerda);
    auto* coluna = new QVBoxLayout(pnlEsquerdo);
    coluna->setContentsMargins(4, 4, 4, 4);
    coluna->setSpacing(3);
    // Appends the row at the bottom of the column, so the order of the calls is the order on the
    // screen.
    const auto nova = [this, coluna](int altura) {
        QWidget* l = linha(pnlEsquerdo, altura);
        coluna->addWidget(l);
        return l;
    };

    // Lot and slaughter date
    QWidget* l = nova(kAlturaLinha + 8);
    pnlLote = CriaPainelAtalho("pnlLote", QStringLiteral("F3"), tr("Lote"), l);
    adiciona(l, pnlLote);
    adiciona(l, rotulo("lblTituloSeqLote", tr("Seq. Lote"), l, 9, false));
    // The minimum widths of the lot labels keep the row from shifting between short values; the
    // last of the three also stretches, which pushes the slaughter date to the right edge.
    lblLoteSequencia = rotulo("lblLoteSequencia", QStringLiteral("?"), l, 16);
    lblLoteSequencia->setMinimumWidth(40);
    adiciona(l, lblLoteSequencia);
    adiciona(l, rotulo("lblTituloQuantidade", tr("Qtde."), l, 9, false));
    lblLoteQuantidade = rotulo("lblLoteQuantidade", QStringLiteral("?"), l, 16);
    lblLoteQuantidade->setMinimumWidth(96);
    adiciona(l, lblLoteQuantidade);
    adiciona(l, rotulo("lblTituloHabilitacao", tr("Habilitação"), l, 9, false));
    lblLoteHabilitacao = rotulo("lblLoteHabilitacao", QStringLiteral("?"), l, 16);
    lblLoteHabilitacao->setMinimumWidth(56);
    adiciona(l, lblLoteHabilitacao, 1);
    adiciona(l, rotulo("lblTituloDataAbate", tr("Data Abate"), l, 9, false));
    edtDataAbate = nomeia(new DateEdit(l), "edtDataAbate");
    // Read-only and out of the focus chain: the date is only displayed, and neither Tab nor a
    // click can take the keyboard to it.
    edtDataAbate->setReadOnly(true);
    edtDataAbate->setFocusPolicy(Qt::NoFocus);
    edtDataAbate->setFont(fonte(12));
    edtDataAbate->setFixedWidth(118);
    adiciona(l, edtDataAbate);

    // Ear tag, with the overlay that asks for it
    l = nova(kAlturaLinha + 8);
    pnlBrinco = CriaPainelAtalho("pnlBrinco", QStringLiteral("F2"), tr("Brinco"), l);
    adiciona(l, pnlBrinco);
    edtBrinco = campo("edtBrinco", l, 20);
    adiciona(l, edtBrinco, 1);
    // The overlay is a child of the field and lies in a layout of the field's own, so it follows
    // the field's size and hides with it.
    lblAguardandoBrinco = rotulo("lblAguardandoBrinco", tr("Aguardando Leitura de Brinco ..."), edtBrinco, 14);
    lblAguardandoBrinco->setAlignment(Qt::AlignCenter);
    // The label covers the field, so mouse events are let through to the edit beneath.
    lblAguardandoBrinco->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QHBoxLayout(edtBrinco))->addWidget(lblAguardandoBrinco);
    lblAguardandoBrinco->setVisible(false);
    // Runs on changes by code as well as by typing, so whoever fills the field and wants leuBrinco
    // set must set it after the text. The upper-casing re-enters this handler once: \"br1\"
    // becomes \"BR1\", the second pass sets an identical text, and Qt then sends no further
    // signal.
    connect(edtBrinco, &QLineEdit::textChanged, this, [this] {
        operacaoTela.leuBrinco = false;
        edtBrinco->setText(edtBrinco->text().toUpper());
    });

    // Badge or label, RFID tag
    l = nova(kAlturaLinha);
    pnlCracha = CriaPainelAtalho("pnlCracha", QStringLiteral("F4"), QString(), l);
    adiciona(l, pnlCracha);
    // Caption and field share one container, so both can be shown or hidden with a single call.
    pnlCampoCracha = nomeia(new QWidget(l), "pnlCampoCracha");
    auto* cracha = new QHBoxLayout(pnlCampoCracha);
    cracha->setContentsMargins(0, 0, 0, 0);
    lblCracha = rotulo("lblCracha", tr("Crachá"), pnlCampoCracha, 11);
    cracha->addWidget(lblCracha);
    edtCracha = campo("edtCracha", pnlCampoCracha);
    // As with the ear tag, a change of the text withdraws the mark that the value was read; here
    // the text itself is left as typed.
    connect(edtCracha, &QLineEdit::textChanged, this, [this] { operacaoTela.leuCracha = false; });
    cracha->addWidget(edtCracha, 1);
    lblExecPonto2 = rotulo("lblExecPonto2", tr("Exec no Ponto de Ctrl #2"), edtCracha, 11);
    lblExecPonto2->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(edtCracha))->addWidget(lblExecPonto2);
    lblExecPonto2->setVisible(false);
    adiciona(l, pnlCampoCracha, 1);
    pnlRFID = nomeia(new QWidget(l), "pnlRFID");
    auto* rfid = new QHBoxLayout(pnlRFID);
    rfid->setContentsMargins(0, 0, 0, 0);
    rfid->addWidget(rotulo("lblRFID", tr("Identificador RFID"), pnlRFID, 9, false));
    edtIdentificadorRFID = campo("edtIdentificadorRFID", pnlRFID, 12);
    // Nothing can be typed here, so the value comes from code, and the length limit cuts that too:
    // a text of 18 characters keeps its first 15.
    edtIdentificadorRFID->setReadOnly(true);
    edtIdentificadorRFID->setMaxLength(15);
    edtIdentificadorRFID->setFixedWidth(170);
    rfid->addWidget(edtIdentificadorRFID);
    adiciona(l, pnlRFID);

    // Slaughter sequence and the sequence to reprint
    l = nova(kAlturaLinha + 4);
    // This row has no key, so its title takes the width of a key panel to keep the left column
    // aligned.
    auto* tituloSeq = rotulo("lblTituloSeqAbate", tr("Seq. Abate"), l, 12);
    tituloSeq->setFixedWidth(kLarguraAtalho);
    tituloSeq->setAlignment(Qt::AlignCenter);
    adiciona(l, tituloSeq);
    lblSeqAbate = rotulo("lblSeqAbate", QString(), l, 24);
    adiciona(l, lblSeqAbate, 1);
    pnlReimpressao = nomeia(new QWidget(l), "pnlReimpressao");
    auto* reimpressao = new QHBoxLayout(pnlReimpressao);
    reimpressao->setContentsMargins(0, 0, 0, 0);
    edtSeqReimpressao = nomeia(new TNumEdit(pnlReimpressao), "edtSeqReimpressao");
    reimpressao->addWidget(edtSeqReimpressao);
    adiciona(l, pnlReimpressao);
    // While hidden it takes no room, and the stretching sequence label has the whole row.
    pnlReimpressao->setVisible(false);

    // Sex and age band
    l = nova(kAlturaLinha + 30);
    pnlSexo = CriaPainelAtalho("pnlSexo", QStringLiteral("F5"), tr("Sexo"), l);
    adiciona(l, pnlSexo);
    edtSexo = campo("edtSexo", l, 20);
    edtSexo->setMaxLength(1);
    edtSexo->setFixedWidth(44);
    adiciona(l, edtSexo);
    adiciona(l, rotulo("lblLegendaSexo", tr("M - Macho\nF - Fêmea"), l, 9, false));
    pnlIdade = CriaPainelAtalho("pnlIdade", QStringLiteral("F6"), tr("Idade Faixa"), l);
    adiciona(l, pnlIdade);
    edtIdade = campo("edtIdade", l, 20);
    edtIdade->setFixedWidth(56);
    adiciona(l, edtIdade);
    // Starts empty and takes the spare width, so a long legend does not squeeze the one-letter and
    // age fields, whose widths are fixed.
    lblLegendaIdade = rotulo("lblLegendaIdade", QString(), l, 8, false);
    adiciona(l, lblLegendaIdade, 1);
    auto* meses = new QVBoxLayout;
    meses->addWidget(rotulo("lblTituloIdadeMeses", tr("Idade Meses"), l, 9, false));
    lblIdadeMeses = rotulo("lblIdadeMeses", QString(), l, 16);
    meses->addWidget(lblIdadeMeses);
    // adiciona() takes widgets only, so the nested layout is added directly. The row's layout
    // becomes its owner; the two labels already belong to the row widget.
    static_cast<QHBoxLayout*>(l->layout())->addLayout(meses);

    // Breed
    l = nova(kAlturaLinha);
    // Must come before lista(), so that the combo box is born with this font. The key panel is not
    // affected, as CriaPainelAtalho() gives it a font of its own.
    l->setFont(fonteLista());
    pnlRaca = CriaPainelAtalho("pnlRaca", QStringLiteral("F7"), tr("Raça"), l);
    adiciona(l, pnlRaca);
    cbRaca = lista("cbRaca", l);
    adiciona(l, cbRaca, 1);

    // Manual disqualification: six motives visible
    l = nova(6 * 16 + 6);
    pnlDesclassificacao = CriaPainelAtalho("pnlDesclassificacao", QStringLiteral("F8"), tr("Desclassificação\nManual"), l);
    adiciona(l, pnlDesclassificacao);
    // The row is 6 * 16 + 6 = 102 pixels high, that is six lines of 16 and a little for the frame;
    // further motives are reached by scrolling.
    clbDesclassificacaoManual = nomeia(new QListWidget(l), "clbDesclassificacaoManual");
    clbDesclassificacaoManual->setFont(fonte(10, false));
    adiciona(l, clbDesclassificacaoManual, 1);

    // Genus and stamp
    pnlGeneroCarimbo = nova(kAlturaGeneroCarimbo);
    // The row itself is the member here, so hiding it removes both lookups at once.
    pnlGeneroCarimbo->setObjectName(QStringLiteral("pnlGeneroCarimbo"));
    // Each a container with its key panel and its lookup.
    const auto container = [this](const char* nome, const char* atalho, const QString& tecla, const QString& titulo,
                                  const char* nomeLista, QLabel*& painel, QComboBox*& lookup) {
        // The two containers have equal stretch and share the row; when one is hidden the other
        // takes its width.
        auto* c = nomeia(new QWidget(pnlGeneroCarimbo), nome);
        c->setFont(fonteLista());
        auto* h = new QHBoxLayout(c);
        h->setContentsMargins(0, 0, 0, 0);
        // painel and lookup are references to the window's members, so these assignments are what
        // fills them.
        painel = CriaPainelAtalho(atalho, tecla, titulo, c);
        h->addWidget(painel);
        lookup = lista(nomeLista, c);
        h->addWidget(lookup, 1);
        adiciona(pnlGeneroCarimbo, c, 1);
        return c;
    };
    // In this row pnlGenero and pnlCarimbo are the containers and the pnlAtalho members are the
    // key panels, whereas in the other rows the member named after the step is the key panel
    // itself.
    pnlGenero = container("pnlGenero", "pnlAtalhoGenero", QStringLiteral("F9"), tr("Gênero"), "cbGenero", pnlAtalhoGenero, cbGenero);
    pnlCarimbo =
        container("pnlCarimbo", "pnlAtalhoCarimbo", QStringLiteral("F10"), tr("Carimbo"), "cbCarimbo", pnlAtalhoCarimbo, cbCarimbo);

    // Typification and quality
    pnlTipificacaoQualidade = nova(kAlturaTipificacao - 3);
    pnlTipificacaoQualidade->setObjectName(QStringLiteral("pnlTipificacaoQualidade"));
    pnlTipificacaoQualidade->setFont(fonteLista());
    pnlTipificacao = CriaPainelAtalho("pnlTipificacao", QStringLiteral("F1"), tr("Tipificação"), pnlTipificacaoQualidade);
    // 78 - 20 = 58 pixels, which leaves a margin inside the row of 78 - 3 = 75.
    pnlTipificacao->setFixedHeight(kAlturaTipificacao - 20);
    adiciona(pnlTipificacaoQualidade, pnlTipificacao);
    cbTipificacao = lista("cbTipificacao", pnlTipificacaoQualidade);
    adiciona(pnlTipificacaoQualidade, cbTipificacao, 1);
    pnlQualidade = CriaPainelAtalho("pnlQualidade", QStringLiteral("F11"), tr("Qualidade"), pnlTipificacaoQualidade);
    pnlQualidade->setFixedHeight(kAlturaTipificacao - 20);
    adiciona(pnlTipificacaoQualidade, pnlQualidade);
    cbQualidade = lista("cbQualidade", pnlTipificacaoQualidade);
    adiciona(pnlTipificacaoQualidade, cbQualidade, 1);

    // Confirm
    l = nova(kAlturaLinha + 4);
    pnlConfirma = CriaPainelAtalho("pnlConfirma", QStringLiteral("F12"), QString(), l);
    adiciona(l, pnlConfirma);
    btnConfirma = nomeia(new QPushButton(tr("Confirma"), l), "btnConfirma");
    btnConfirma->setFont(fonte(16));
    btnConfirma->setMinimumHeight(kAlturaLinha);
    // Starts disabled, so a click does nothing until other code enables it.
    btnConfirma->setEnabled(false);
    // In a dialog, Enter can press an auto-default button. Enter also ends a code from the
    // keyboard reader, so without this a reading could confirm the animal.
    btnConfirma->setAutoDefault(false);
    adiciona(l, btnConfirma, 1);
    connect(btnConfirma, &QPushButton::clicked, this, guard([this] { btnConfirmaClick(); }));

    // Messages, white or red on black so they read from the line
    auto* mensagens = nomeia(new QFrame(pnlEsquerdo), "pnlMensagens");
    Pinta(mensagens, Qt::black, Qt::white);
    auto* textos = new QVBoxLayout(mensagens);
    textos->setContentsMargins(6, 2, 6, 2);
    textos->setSpacing(0);
    lblMensagem = rotulo("lblMensagem", QString(), mensagens, 16);
    lblMensagem->setWordWrap(true);
    lblMensagemTecnica = rotulo("lblMensagemTecnica", QString(), mensagens, 9, false);
    lblMensagemTecnica->setWordWrap(true);
    lblEtiquetaCouroAtiva = rotulo("lblEtiquetaCouroAtiva", tr("Impressão Etiqueta Couro Ativa"), mensagens, 10);
    lblEtiquetaCouroAtiva->setVisible(false);
    // The labels are painted one by one as well as the frame, so each has the black background and
    // white text itself.
    for (QLabel* texto : {lblMensagem, lblMensagemTecnica, lblEtiquetaCouroAtiva}) {
        Pinta(texto, Qt::black, Qt::white);
        textos->addWidget(texto);
    }
    // Has to follow the loop, which would turn this label white again. Starting from the label's
    // own palette keeps the black background and changes only the text colour.
    QPalette amarelo = lblEtiquetaCouroAtiva->palette();
    amarelo.setColor(QPalette::WindowText, Qt::yellow);
    lblEtiquetaCouroAtiva->setPalette(amarelo);
    // The fixed height stops a long, wrapped message from pushing at the rows above.
    mensagens->setFixedHeight(78);
    coluna->addWidget(mensagens);
    // Takes the height left over, so the rows stay together at the top.
    coluna->addStretch(1);

}

// Builds the grid panel and then the layout that holds both panels, so pnlEsquerdo must already
// exist. ClientArea gets its layout here.
void TF_PontoControleRastreabilidade1::MontaPainelSequencias() {
    pnlSequencias = nomeia(new QWidget(ClientArea), "pnlSequencias");
    pnlSequencias->setFixedWidth(kLarguraSequencias);
    auto* coluna = new QVBoxLayout(pnlSequencias);
    coluna->setContentsMargins(4, 4, 4, 4);
    auto* titulo = rotulo("lblSequenciasGeradas", tr("Sequências Geradas"), pnlSequencias, 12);
    titulo->setAlignment(Qt::AlignCenter);
    coluna->addWidget(titulo);
    gridSequencias = nomeia(new DBGrid(pnlSequencias), "gridSequencias");
    // The column names below must match fields of the data set behind this source. Their widths
    // add up to 490, which fits the 532 pixels left between the panel's margins.
    gridSequencias->setDataSource(&DS_SequenciasGeradas);
    gridSequencias->addColumn(QStringLiteral("SEQUENCIA_ABATE"), tr("Seq."), 50);
    gridSequencias->addColumn(QStringLiteral("NUMERO_LOTE"), tr("Lote"), 40);
    gridSequencias->addColumn(QStringLiteral("NUMERO_BRINCO"), tr("Brinco"), 140);
    gridSequencias->addColumn(QStringLiteral("SIGLA"), tr("Habilitação"), 80);
    gridSequencias->addColumn(QStringLiteral("IDADE_DESCRICAO"), tr("Idade"), 140);
    gridSequencias->addColumn(QStringLiteral("SEXO"), tr("Sexo"), 40);
    gridSequencias->setReadOnly(true);
    // A click on the grid leaves the keyboard where it was, so the next reading still reaches the
    // entry field.
    gridSequencias->setFocusPolicy(Qt::NoFocus);
    coluna->addWidget(gridSequencias, 1);

    auto* corpo = new QHBoxLayout(ClientArea);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    corpo->addWidget(pnlEsquerdo);
    corpo->addWidget(pnlSequencias);
    // Both panels have fixed widths; in a wider window this stretch takes the rest and keeps them
    // on the left.
    corpo->addStretch(1);
    resize(kLarguraEsquerda + kLarguraSequencias, kAlturaComTipificacao);
}

