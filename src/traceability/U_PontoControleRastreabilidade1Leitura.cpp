// The control point's keyboard and readers: function keys choose the step, a bar-code gun
// sends identifications or the command codes printed on the line's sheet, the ear-tag and
// RFID readers send packets. Each field has its own keys, and the lookups search as typed.
#include "traceability/U_PontoControleRastreabilidade1.h"

#include "platform/core/Abort.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/SerialPortSetup.h"
#include "framework/C_NumEdit.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"
#include "traceability/U_ZORVE7.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>

#include <map>

using namespace PontoControle;

namespace {

// Kept outside 112 to 123, the range atalhoDaTecla gives to F1 to F12, so Enter cannot be mistaken
// for a function key.
constexpr int kAtalhoEnter = -1;

bool ehEnter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

bool ehTeclaFuncao(const QKeyEvent* k) {
    return k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Meant for Enter or a function key only, so callers test the key first. F1 gives 112, F5 gives
// 116 and F12 gives 123.
int atalhoDaTecla(const QKeyEvent* k) { return ehEnter(k) ? kAtalhoEnter : 112 + (k->key() - Qt::Key_F1); }

bool ctrlShift(const QKeyEvent* k, Qt::Key tecla) {
    return k->key() == tecla && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

// A value after a code's prefix, read the Brazilian way (comma decimals).
std::optional<double> numeroDoCodigo(const QString& texto) {
    // "12,5" gives 12.5 and "1.234" gives 1234, the dot being the thousands mark. Text that is not
    // a number, an empty one included, gives no value, and the callers then leave the field or
    // list as it was.
    bool ok = false;
    const double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return valor;
}

}  // namespace

// Lets queued work such as repainting go ahead in the middle of a step, but holds back keys,
// clicks and socket activity, which could start another step inside the running one.
void TF_PontoControleRastreabilidade1::ProcessaMensagensPendentes() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

// ---- the window's keys

bool TF_PontoControleRastreabilidade1::FormKeyDown(QKeyEvent* event) {
    if (ehTeclaFuncao(event)) {
        // F8 starts its choice afresh: the flag is lowered and PreencheMotivos is called before
        // ExecutaAtalho runs step 119.
        if (event->key() == Qt::Key_F8) {
            RegistroAbate.anomalias.desclassificadoCanaleta = false;
            PreencheMotivos();
        }
        operacaoTela.atalhoAcionado = atalhoDaTecla(event);
        ExecutaAtalho();
        return true;
    }
    if (ctrlShift(event, Qt::Key_B)) {
        EntradaManualCodigoBarras();
        return true;
    }
    if (ctrlShift(event, Qt::Key_D)) {
        AlteraDataAbate();
        return true;
    }
    // Enter on a typed sequence reprints its labels; without one it puts the panel away.
    if (ehEnter(event) && vCodigoBarraUSB.isEmpty() && pnlReimpressao->isVisible()) {
        // The buffer must be empty to get here: while a scan is being gathered, Enter is what ends
        // it and has to reach FormKeyPress.
        ReimprimeSequencia();
        return true;
    }
    if (ehEnter(event) && vCodigoBarraUSB.isEmpty()) {
        pnlReimpressao->setVisible(false);
        edtSeqReimpressao->clear();
    }
    return false;
}

void TF_PontoControleRastreabilidade1::EntradaManualCodigoBarras() {
    const std::optional<QString> codigo = Dialogs::input(tr("Código de Barras - MANUAL"), tr("Código de Barras:"));
    // Follows the path of a packet from the gun, in capitals because ProcessaLeitura compares
    // prefixes exactly.
    if (codigo && !codigo->trimmed().isEmpty()) ComDataPacketPacket(codigo->toUpper());
}

void TF_PontoControleRastreabilidade1::AlteraDataAbate() {
    const std::optional<QString> texto = Dialogs::input(tr("Alteração Data Abate"), tr("Data Abate:"));
    if (!texto || texto->trimmed().isEmpty()) return;
    const QDate data = QDate::fromString(texto->trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A cancelled or blank entry has already left the date alone; an impossible one such as 31/02
    // falls back to the server's day.
    edtDataAbate->setDate(data.isValid() ? data : U_ZORVE7::DataServidor().date());
}

// The keyboard-wedge reader: a scanned code comes as X, its characters and Enter.
bool TF_PontoControleRastreabilidade1::FormKeyPress(QKeyEvent* event) {
    // The buffer is either empty or starts with X, which tells a scan in progress from ordinary
    // typing. X, B, C, 1, 2 and Enter call ProcessaLeitura with BC12: the leading X is dropped,
    // while a later X is part of the code. Keys with text are used up meanwhile, so they do not
    // reach the fields.
    const QString tecla = event->text();
    if ((tecla == QLatin1String("X") || tecla == QLatin1String("x")) &&
        !vCodigoBarraUSB.startsWith(u'X', Qt::CaseInsensitive)) {
        vCodigoBarraUSB = tecla;
        return true;
    }
    if (vCodigoBarraUSB.isEmpty()) return false;
    if (!ehEnter(event)) {
        if (tecla.isEmpty()) return false;  // a modifier on its own
        vCodigoBarraUSB += tecla;
        return true;
    }
    const QString codigo = vCodigoBarraUSB.mid(1).toUpper();
    // Emptied before the code is processed, so an error in ProcessaLeitura cannot leave the window
    // gathering keys for a scan that is over.
    vCodigoBarraUSB.clear();
    ProcessaLeitura(codigo);
    return true;
}

void TF_PontoControleRastreabilidade1::keyPressEvent(QKeyEvent* event) {
    bool tratada = false;
    guard([&] { tratada = FormKeyDown(event) || FormKeyPress(event); })();
    if (tratada) return;
    if (ehEnter(event)) {
        focusNextChild();
        return;
    }
    // The control point is left through "Sair" only.
    if (event->key() == Qt::Key_Escape) return;
    TCF_Single_Form7::keyPressEvent(event);
}

// ---- readers

void TF_PontoControleRastreabilidade1::ComDataPacketPacket(const QString& pacote) {
    // A packet that arrives in the ear-tag step (113) was not typed, so it undoes the mark
    // CampoTecla sets for keys in that field, and does so before the code is processed.
    if (operacaoTela.atalhoAcionado == 113) operacaoTela.brincoManual = 0;
    ProcessaLeitura(pacote);
}

void TF_PontoControleRastreabilidade1::ComDataPacketRFIDPacket(const QString& pacote) { ProcessaRFID(pacote); }

void TF_PontoControleRastreabilidade1::B_PortaClick() { ConfiguraLeitor(ComPort); }

void TF_PontoControleRastreabilidade1::btnLeitorRFIDClick() { ConfiguraLeitor(ComPortRFID); }

// Closed, set up, its settings kept in PORT.INI under its own name, opened again; a reader
// that cannot be set up or opened stays closed without a word.
void TF_PontoControleRastreabilidade1::ConfiguraLeitor(SerialPort* porta) {
    // The settings are stored only after the set-up went through, and the port is opened again
    // after that. An error skips the remaining steps, and the LEDs are refreshed either way.
    try {
        if (porta->isOpen()) porta->close();
        SerialPortSetup::Configura(*porta, this);
        GravaConfiguracaoPorta(porta, PastaTrabalho(), QStringLiteral("PORT.INI"));
        porta->open();
    } catch (const std::exception&) {
    }
    AtualizaLeds();
}

// ---- codes

void TF_PontoControleRastreabilidade1::ExecutaAtalhoDoCodigo(int atalho) {
    operacaoTela.atalhoAcionado = atalho;
    ExecutaAtalho();
}

// Compares each entry's data with the key as whole numbers. When none matches, the current choice
// stays.
void TF_PontoControleRastreabilidade1::EscolheNaLista(QComboBox* lista, const QVariant& chave) {
    for (int i = 0; i < lista->count(); ++i)
        if (lista->itemData(i).toLongLong() == chave.toLongLong()) {
            lista->setCurrentIndex(i);
            return;
        }
}

// Sorts a code in this order: whole-text commands, then the prefixes, and last a bare
// identification whose meaning depends on the current step. A value prefix runs its step, fills
// its field and calls the field's own reading method, the last even when the number cannot be
// read.
void TF_PontoControleRastreabilidade1::ProcessaLeitura(const QString& texto) {
    LimpaMensagens();
    const QString codigo = texto.trimmed();
    // Matched as a whole, so F11 is not taken for F1. The numbers are those of atalhoDaTecla: a
    // scanned F5 and the F5 key both choose 116.
    static const std::map<QString, int> comandos = {
        {QStringLiteral("900000"), 123}, {QStringLiteral("F11"), 122}, {QStringLiteral("F1"), 112},
        {QStringLiteral("F2"), 113},     {QStringLiteral("F3"), 114},  {QStringLiteral("F4"), 115},
        {QStringLiteral("F5"), 116},     {QStringLiteral("F6"), 117},  {QStringLiteral("F7"), 118},
        {QStringLiteral("F8"), 119},     {QStringLiteral("F9"), 120}};
    const auto resto = [&codigo](int inicio) { return numeroDoCodigo(codigo.mid(inicio)); };

    if (const auto comando = comandos.find(codigo); comando != comandos.end()) {
        ExecutaAtalhoDoCodigo(comando->second);
    } else if (codigo.startsWith(u'S') && codigo.mid(1, 1) != QLatin1String("B")) {
        // A code starting with SB does not come here and ends up as a bare identification. S1
        // writes M, S2 writes F, and other numbers leave the field as it was.
        ExecutaAtalhoDoCodigo(116);
        if (const auto valor = resto(1)) {
            if (*valor == 1) edtSexo->setText(QStringLiteral("M"));
            else if (*valor == 2) edtSexo->setText(QStringLiteral("F"));
        }
        ClassificaSexo();
    } else if (codigo.startsWith(u'I')) {
        ExecutaAtalhoDoCodigo(117);
        if (const auto valor = resto(1)) edtIdade->setText(QString::number(*valor));
        ClassificaIdade();
    } else if (codigo.startsWith(u'R')) {
        ExecutaAtalhoDoCodigo(118);
        if (const auto valor = resto(1)) {
            // The code carries CODIGO_RACA while the list is keyed by ID_RACA, so the query has to
            // translate one into the other.
            for (Q_Raca.first(); !Q_Raca.eof(); Q_Raca.next())
                if (Q_Raca.fieldByName(QStringLiteral("CODIGO_RACA")).asFloat() == *valor) {
                    EscolheNaLista(cbRaca, Q_Raca.fieldByName(QStringLiteral("ID_RACA")).asInteger());
                    break;
                }
        }
        ClassificaRaca();
    } else if (codigo.startsWith(u'T')) {
        ExecutaAtalhoDoCodigo(112);
        if (const auto valor = resto(1)) EscolheNaLista(cbTipificacao, static_cast<qlonglong>(*valor));
        AtualizaTipificacao();
    } else if (codigo.startsWith(u'Q')) {
        ExecutaAtalhoDoCodigo(122);
        if (const auto valor = resto(1)) EscolheNaLista(cbQualidade, static_cast<qlonglong>(*valor));
        AtualizaQualidade();
    } else if (codigo.startsWith(u'G')) {
        // Comes before the search because EscolheNaLista finds only what the list already holds.
        CarregaGeneros();
        ExecutaAtalhoDoCodigo(120);
        if (const auto valor = resto(1)) EscolheNaLista(cbGenero, static_cast<qlonglong>(*valor));
        LeGenero();
    } else if (codigo.startsWith(QLatin1String("DM"))) {
        ExecutaAtalhoDoCodigo(119);
        // With nine or more entries the list is emptied first; with eight or fewer the scanned
        // motive is added to those already there.
        if (clbDesclassificacaoManual->count() > 8) {
            clbDesclassificacaoManual->setVisible(false);
            clbDesclassificacaoManual->clear();
            clbDesclassificacaoManual->setVisible(true);
        }
        const QString sigla = codigo.mid(2).trimmed();
        for (Q_Motivos.first(); !Q_Motivos.eof(); Q_Motivos.next())
            if (Q_Motivos.fieldByName(QStringLiteral("SIGLA")).asString() == sigla) {
                auto* item = new QListWidgetItem(sigla, clbDesclassificacaoManual);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // The list shows the short code, while PesquisaIncremental searches the
                // description kept under this role.
                item->setData(Qt::UserRole, Q_Motivos.fieldByName(QStringLiteral("DESCRICAO")).asString());
                for (int i = 0; i < clbDesclassificacaoManual->count(); ++i)
                    clbDesclassificacaoManual->item(i)->setCheckState(Qt::Checked);
                break;
            }
        MarcaDesclassificacaoManual();
    } else if (codigo.startsWith(QLatin1String("BC"))) {
        ExecutaAtalhoDoCodigo(113);
        const QString brinco = codigo.mid(2);
        edtBrinco->setText(brinco);
        ProcessaBrinco(brinco);
        SeguimentoBrinco();
    } else {
        // A bare identification counts only in step 113, as an ear tag, or in step 115, as a
        // badge; in another step, or when nothing is left after NormalizaBrinco, it is ignored. A
        // badge that was read moves the step on to 116.
        const QString brinco = NormalizaBrinco(codigo);
        if (!brinco.trimmed().isEmpty()) {
            if (operacaoTela.atalhoAcionado == 113) {
                edtBrinco->setText(brinco);
                ProcessaBrinco(brinco);
                SeguimentoBrinco();
            } else if (operacaoTela.atalhoAcionado == 115) {
                edtCracha->setText(brinco);
                ProcessaCracha(brinco);
                if (operacaoTela.leuCracha) operacaoTela.atalhoAcionado = 116;
            }
        }
    }
    DesativaCampos();
    AtualizaCores();
    HabilitaConfirma();
}

// After an ear tag: the badge next when it is read here and not yet read, else the sex.
void TF_PontoControleRastreabilidade1::SeguimentoBrinco() {
    // The step moves only when the tag was read and this point reads badges. With method "C" and
    // no badge yet it becomes 115; with another method, or the badge already read, 116.
    if (!operacaoTela.leuBrinco || !igual(Parametros.pontoLeituraCracha, 1)) return;
    const bool semCracha = !igual(Parametros.metodoIdentificaAnimalAbate, "C") || operacaoTela.leuCracha;
    operacaoTela.atalhoAcionado = semCracha ? 116 : 115;
}

// ---- the fields

void TF_PontoControleRastreabilidade1::AcompanhaCampos() {
    for (QWidget* campo : std::initializer_list<QWidget*>{edtBrinco, edtCracha, edtIdentificadorRFID, edtSexo, edtIdade, cbRaca,
                                                          cbTipificacao, cbQualidade, cbGenero, cbCarimbo,
                                                          clbDesclassificacaoManual}) {
        campo->setProperty("campoPonto", true);
        campo->installEventFilter(this);
    }
}

// The window's key preview over its fields: while on, the window sees their keys first.
bool TF_PontoControleRastreabilidade1::eventFilter(QObject* watched, QEvent* event) {
    auto* campo = qobject_cast<QWidget*>(watched);
    if (!campo || !campo->property("campoPonto").toBool()) return TCF_Single_Form7::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus that moves while desativando_ is set, or reaches a disabled field, is not the
        // operator choosing that field, so it runs no field action.
        if (!desativando_ && campo->isEnabled()) guard([this, campo] { CampoEntrou(campo); })();
        break;
    case QEvent::FocusOut:
        // Opening a combo box's list takes the focus with the popup reason. That is not leaving
        // the field, so neither the preview nor the field's reading is touched.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            KeyPreview = true;
            if (!desativando_ && campo->isEnabled()) guard([this, campo] { CampoSaiu(campo); })();
        }
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(event);
        bool tratada = false;
        guard([&] {
            // KeyPreview is false from the moment a field is entered until it is left or Enter or
            // a function key is pressed in it; in between, the field's own rules see the key
            // first.
            if (KeyPreview) tratada = FormKeyDown(tecla) || FormKeyPress(tecla);
            if (!tratada) tratada = CampoTecla(campo, tecla);
        })();
        return tratada;
    }
    default:
        break;
    }
    return TCF_Single_Form7::eventFilter(watched, event);
}

void TF_PontoControleRastreabilidade1::CampoEntrou(QWidget* campo) {
    // An ear tag already read survives coming back to its field, but the badge is cleared each
    // time and makes 115 the current step. Entering a list starts a new search.
    KeyPreview = false;
    if (campo == edtBrinco) {
        if (!operacaoTela.leuBrinco) edtBrinco->clear();
    } else if (campo == edtCracha) {
        edtCracha->clear();
        operacaoTela.atalhoAcionado = 115;
        AtualizaAtalhos();
    } else if (QString* pesquisa = TextoPesquisa(campo)) {
        pesquisa->clear();
    }
}

void TF_PontoControleRastreabilidade1::CampoSaiu(QWidget* campo) {
    const bool automatico = igual(Parametros.modoDesclassificacaoRastreab, 2);
    if (campo == edtSexo) {
        if (automatico) ClassificaSexo();
    } else if (campo == edtIdade) {
        // Goes through AcaoDoCampo because the age has a reading for each mode, while the sex is
        // classified on leaving only in mode 2.
        AcaoDoCampo(campo, kAtalhoEnter);
    } else if (campo == cbRaca) {
        LeRaca();
    } else if (campo == cbTipificacao) {
        LeTipificacao();
    } else if (campo == cbQualidade) {
        LeQualidade();
    } else if (campo == cbGenero) {
        cbGeneroExit();
    } else if (campo == clbDesclassificacaoManual) {
        // The flag is rewritten from the ticks: one is enough to raise it, and none lowers it.
        bool algum = false;
        for (int i = 0; i < clbDesclassificacaoManual->count(); ++i)
            algum = algum || clbDesclassificacaoManual->item(i)->checkState() == Qt::Checked;
        RegistroAbate.anomalias.desclassificadoCanaleta = algum;
    }
}

// What Enter or a function key does in a field before the step of the key.
void TF_PontoControleRastreabilidade1::AcaoDoCampo(QWidget* campo, int) {
    // The action depends on the field alone, not on which key was pressed. Ear tag and badge are
    // confirmed only while unread, so a second Enter does not confirm them again.
    const bool automatico = igual(Parametros.modoDesclassificacaoRastreab, 2);
    if (campo == edtBrinco) {
        if (!operacaoTela.leuBrinco) ConfirmaDigitacao();
    } else if (campo == edtCracha) {
        if (!operacaoTela.leuCracha) ConfirmaDigitacao();
    } else if (campo == edtSexo) {
        if (automatico) ClassificaSexo();
    } else if (campo == edtIdade) {
        if (automatico) ClassificaIdade();
        else LeIdade();
    } else if (campo == cbRaca) {
        if (automatico) ClassificaRaca();
    } else if (campo == cbTipificacao) {
        AtualizaTipificacao();
    } else if (campo == cbQualidade) {
        AtualizaQualidade();
    } else if (campo == cbGenero) {
        LeGenero();
    } else if (campo == cbCarimbo) {
        LeCarimbo();
    } else if (campo == clbDesclassificacaoManual) {
        MarcaDesclassificacaoManual();
    }
}

bool TF_PontoControleRastreabilidade1::CampoTecla(QWidget* campo, QKeyEvent* event) {
    if (ehEnter(event) || ehTeclaFuncao(event)) {
        const int atalho = atalhoDaTecla(event);
        AcaoDoCampo(campo, atalho);
        KeyPreview = true;
        // For these keys ConfirmaDigitacao is the whole answer: running the key's step as well
        // would overwrite the step it left. F5 in the ear-tag field is different, confirming the
        // tag and then running step 116.
        const bool propria = (campo == edtBrinco && (atalho == kAtalhoEnter || atalho == 113)) ||
                             (campo == edtCracha && (atalho == kAtalhoEnter || atalho == 115));
        if (!propria) ExecutaAtalhoDoCodigo(atalho);
        return true;
    }
    if (campo == edtBrinco) {
        // Any other key here marks the tag as typed by hand, and still goes on to the edit.
        operacaoTela.brincoManual = 1;
        return false;
    }
    if (campo == edtSexo) {
        if (event->key() == Qt::Key_Backspace) return false;
        const QString letra = event->text().toUpper();
        if (letra.isEmpty()) return false;
        // Only F and M are written, in capitals whichever case was typed; other text is used up
        // without effect, while Backspace and keys without text go on to the edit.
        if (letra == QLatin1String("F") || letra == QLatin1String("M")) {
            RegistroAbate.sexo.value = letra;
            edtSexo->setText(letra);
        }
        return true;
    }
    if (campo == edtIdade) {
        const QString texto = event->text();
        return !texto.isEmpty() && texto.at(0).isLetter();
    }
    if (TextoPesquisa(campo)) return PesquisaIncremental(campo, event);
    return false;
}

// Null for a field without a search text. PesquisaIncremental does not test for that, so it may be
// called only for a field that gets an answer here.
QString* TF_PontoControleRastreabilidade1::TextoPesquisa(QWidget* lookup) {
    if (lookup == cbRaca) return &pesquisaRaca;
    if (lookup == cbGenero) return &pesquisaGenero;
    if (lookup == clbDesclassificacaoManual) return &pesquisaMotivo;
    if (lookup == cbCarimbo) return &pesquisaCarimbo;
    if (lookup == cbTipificacao) return &pesquisaTipificacao;
    if (lookup == cbQualidade) return &pesquisaQualidade;
    return nullptr;
}

// Arrows clear the search; any other character extends it and moves to the first row
// that starts with it (the check list searches the motives' descriptions).
bool TF_PontoControleRastreabilidade1::PesquisaIncremental(QWidget* lookup, QKeyEvent* event) {
    QString& pesquisa = *TextoPesquisa(lookup);
    switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        pesquisa.clear();
        return false;
    default:
        break;
    }
    const QString tecla = event->text().toUpper();
    if (tecla.isEmpty() || !tecla.at(0).isPrint()) return false;
    if (lookup == clbDesclassificacaoManual && tecla == QLatin1String(" ")) return false;  // checks the motive
    // Typing N and then E searches for NE and stops at the first match. The key is used up even
    // when nothing matches, and the text keeps growing until an arrow or a new entry into the
    // field clears it.
    pesquisa += tecla;
    if (auto* lista = qobject_cast<QComboBox*>(lookup)) {
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).startsWith(pesquisa, Qt::CaseInsensitive)) {
                lista->setCurrentIndex(i);
                break;
            }
    } else {
        for (int i = 0; i < clbDesclassificacaoManual->count(); ++i)
            if (clbDesclassificacaoManual->item(i)->data(Qt::UserRole).toString().startsWith(pesquisa, Qt::CaseInsensitive)) {
                clbDesclassificacaoManual->setCurrentRow(i);
                break;
            }
    }
    return true;
}
