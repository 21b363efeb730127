// The bar-code reader on the serial port of the modality window: the station's settings
// (zorve_pcp.parametro_balanca), the port opened at every show, each reading put into the
// bar-code entry of the paying bank's tab, the set-up dialog of "&Leitor" and the lights that
// show on each slip and tax tab whether the port is open.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Global.h"
#include "platform/core/Decimal.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/SerialPortSetup.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// Turns a plain ASCII name into a QString; it names the labels in MontaLeitor and the fields in
// ConectaLeitorCodBar.
QString L(const char* nome) { return QLatin1String(nome); }

// Each light, the page it stands on (or, while that page is not built, the bank's tab) and
// the label that tells the port's state.
struct Luz {
    const char* led;
    // Looked up first; the tab in the next member is tried only when this page is not found and
    // that name is not empty.
    const char* pagina;
    const char* aba;
    const char* rotulo;
};
// A row whose page and tab are both missing gets no light, so leds_ can hold fewer lights than
// this table has rows.
const Luz kLuzes[] = {
    {"ComLed1", "TabSheet_terceiro", "TabBradesco", "lblCodBarBrd"},
    {"ComLed2", "TabSheet2", "TabHSBC", "lblCodBarHSBC"},
    {"ComLed3", "TabDupBancariaBB", "", "lblCodBarBrasil"},
    {"ComLed4", "TabDupBancariaReal", "", "lblCodBarraReal"},
    {"ComLed5", "TabDupBancariaUnb", "", "lblCodBarraUnb"},
    {"ComLed6", "TabDupBancariaCtb", "", "lblCodBarraCtb"},
    {"ComLed7", "TabDupBancariaItau", "", "lblCodBarraItau"},
    {"ComLed8", "TabDupBancariaSantander", "", "lblCodBarraSantander"},
    {"ComLed9", "TabDupBancariaBradesco", "", "Label235"},
    {"ComLed10", "TabContasTributosComCodigoBarras", "", "Label263"},
    {"ComLed11", "TabContasTributosComCodigoBarrasSantander", "", "Label269"},
    {"ComLed12", "tabSofisaTT", "", "lblSofisaLeitorCodBarraDesativado"},
    {"ComLed13", "tabBanrisulTT", "", "lblBanrisulLeitorCodBarraDesativado"},
    {"ComLed14", "tabSafraTitulo", "", "lblSafraLeitorCodBarraDesativado"},
    {"ComLedSicoob", "TbSDupBancariaSicoob", "", "LblCodBarSicoob"},
    {"ComLedCtoSicoob", "TbSContasTributosComCodigoBarrasSicoob", "", "LblCodBarCtoSicoob"},
};

// Where a reading goes: by paying bank and, for some, by entry form "11" (accounts and taxes
// with bar code) or by the CNAB 240 layout of bank 237.
QString EntradaDaLeitura(int banco, const QString& forma, const QString& leiaute) {
    // Form "11" changes the target for banks 33, 41, 637 and 756, and for 237 under "CNAB 240".
    // The other banks use one entry for slips and accounts alike, so bank 1 with "11" still gives
    // edtCodBarBB.
    const bool contas = forma == u"11";
    switch (banco) {
    case 1: return QStringLiteral("edtCodBarBB");
    case 33: return contas ? QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra") : QStringLiteral("edtCodBarSantander");
    case 41: return contas ? QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra") : QStringLiteral("edtBanrisulCodBarraTT");
    case 237:
        // The layout is tested before the form: bank 237 with "11" and another layout gives
        // ed_Codigo_Barra, not the accounts entry.
        if (leiaute != u"CNAB 240") return QStringLiteral("ed_Codigo_Barra");
        return contas ? QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra") : QStringLiteral("edtCodBarBradesco");
    case 341: return QStringLiteral("edtCodBarItau");
    case 356: return QStringLiteral("edtCodBarReal");
    case 399: return QStringLiteral("edtCodBarHSBC");
    case 409: return QStringLiteral("edtCodBarUnb");
    case 422: return QStringLiteral("edtSafraCodBarraTT");
    case 637: return contas ? QStringLiteral("EdtCodBarraSofisaCtaTriComCodigoBarra") : QStringLiteral("edtSofisaCodBarraTT");
    case 745: return QStringLiteral("edtCodBarCtb");
    case 756: return contas ? QStringLiteral("EdtCodBarraSicoobCtaTriComCodigoBarra") : QStringLiteral("EdtCodBarraSicoob");
    // An unlisted bank, and the 0 that replaces a null one, gives an empty name, which
    // ComDataPacketLeitorPacket reports to the user.
    default: return {};
    }
}

// Paints only. The state is kept in the light's "aceso" property, so code that repaints a light
// has to set that property too.
void Acende(QLabel* led, bool aceso) {
    led->setStyleSheet(aceso ? QStringLiteral("background-color: rgb(0, 200, 0); border-radius: 6px;")
                             : QStringLiteral("background-color: rgb(0, 64, 0); border-radius: 6px;"));
}

}  // namespace

// ConectaLeitorCodBar binds both parameters and reads the columns by name.
QStringList TF_Titulo_Pagar_Detalhe_Modalidade::SqlParametroPerifericos() {
    return {QStringLiteral("SELECT /*PRG #6018 */ * FROM zorve_pcp.parametro_balanca"),
            QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"), QStringLiteral("   AND estacao        = :estacao")};
}

// Has to run before ConectaLeitorCodBar, AtualizaLedsLeitor and B_LeitorClick, which use the port
// without a null test. B_Leitor and the bank pages must exist by then. The port is set up here but
// not opened.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaLeitor() {
    // The port's defaults until a station's row is applied.
    ComPortLeitor = new SerialPort(QStringLiteral("ComPortLeitor"), this);
    ComPortLeitor->portName = QStringLiteral("COM2");
    ComPortLeitor->baudRate = 9600;
    ComPortLeitor->dataBits = 8;
    ComPortLeitor->parity = SerialPort::Parity::None;
    ComPortLeitor->stopBits = SerialPort::StopBits::One;
    ComPortLeitor->flowControl = SerialPort::FlowControl::Hardware;
    ComDataPacketLeitor = new SerialPacket(QStringLiteral("ComDataPacketLeitor"), this);
    ComDataPacketLeitor->setPort(ComPortLeitor);
    connect(ComDataPacketLeitor, &SerialPacket::packet, this,
            guard([this](const QString& pacote) { ComDataPacketLeitorPacket(pacote); }));
    connect(B_Leitor, &QPushButton::clicked, this, guard([this] { B_LeitorClick(); }));

    for (const Luz& l : kLuzes) {
        QWidget* pagina = Controle(L(l.pagina));
        if (!pagina && *l.aba) pagina = Controle(L(l.aba));
        // The row is placed by index, which needs a box layout; a page with another layout, or
        // none, is skipped.
        auto* coluna = pagina ? qobject_cast<QBoxLayout*>(pagina->layout()) : nullptr;
        if (!coluna) continue;
        auto* linha = new QWidget(pagina);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* led = new QLabel(linha);
        led->setObjectName(L(l.led));
        led->setFixedSize(12, 12);
        // Matches the dark paint below, so the first AtualizaLedsLeitor with a closed port has
        // nothing to change.
        led->setProperty("aceso", false);
        Acende(led, false);
        // Only the first light starts with the "desativado" caption. The others keep the short one
        // until the port has been open once, because AtualizaLedsLeitor passes over a light whose
        // state has not changed.
        auto* rotulo = new QLabel(qstrcmp(l.rotulo, "lblCodBarBrd") == 0 ? tr("Leitor CodBar desativado") : tr("Leitor CodBar"), linha);
        rotulo->setObjectName(L(l.rotulo));
        // Ties the caption to its light, so AtualizaLedsLeitor reaches both from leds_ alone.
        led->setProperty("rotulo", QVariant::fromValue<QObject*>(rotulo));
        h->addWidget(led);
        h->addWidget(rotulo);
        h->addStretch();
        // Under what the page shows, above its final stretch.
        const int fim = coluna->count() > 0 && coluna->itemAt(coluna->count() - 1)->spacerItem() ? coluna->count() - 1 : coluna->count();
        // With five items of which the last is a spacer, fim is 4 and the row goes before it;
        // without a spacer fim is 5 and the row is appended.
        coluna->insertWidget(fim, linha);
        for (QWidget* w : {static_cast<QWidget*>(led), static_cast<QWidget*>(rotulo)}) Registra(w);
        leds_ << led;
    }
}

QLabel* TF_Titulo_Pagar_Detalhe_Modalidade::ComLed(const QString& nome) const { return Controle<QLabel>(nome); }

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaLedsLeitor() {
    const bool aberta = ComPortLeitor->isOpen();
    for (QLabel* led : std::as_const(leds_)) {
        // Repaints and retitles a light only when its remembered state differs from the port's.
        if (led->property("aceso").toBool() == aberta) continue;
        led->setProperty("aceso", aberta);
        Acende(led, aberta);
        if (auto* rotulo = qobject_cast<QLabel*>(led->property("rotulo").value<QObject*>()))
            rotulo->setText(aberta ? tr("Leitor CodBar ativado") : tr("Leitor CodBar desativado"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaLeitorCodBar() {
    // Runs on every way out, be it the return without a row, a normal end or a handled error, so
    // the lights show what the port really became.
    auto atualiza = qScopeGuard([this] { AtualizaLedsLeitor(); });
    try {
        // Closed before the row is read; a station without a row therefore ends with the port
        // closed, even if it was open before.
        if (ComPortLeitor->isOpen()) ComPortLeitor->close();
        Q_ParametroPerifericos.close();
        Q_ParametroPerifericos.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(EmpresaAtual().toInt());
        // The station name is sent in upper case while the statement compares the column as
        // stored, so rows are expected in upper case.
        Q_ParametroPerifericos.paramByName(QStringLiteral("estacao")).setAsString(NomeEstacao().toUpper());
        Q_ParametroPerifericos.open();
        if (Q_ParametroPerifericos.isEmpty()) return;
        const auto campo = [this](const char* nome) -> const db::Field& { return Q_ParametroPerifericos.fieldByName(L(nome)); };
        SerialPort& p = *ComPortLeitor;
        p.portName = campo("porta_leitor").asString();
        // A null speed becomes 0, which the switch does not list. Like 57600 or another unlisted
        // speed, it leaves the port's present speed as it is.
        const qint64 taxa = campo("bits_segundos_leitor").isNull() ? 0 : campo("bits_segundos_leitor").asInteger();
        switch (taxa) {
        case 2400: case 4800: case 9600: case 14400: case 19200: case 38400: p.baudRate = static_cast<qint32>(taxa); break;
        default: break;
        }
        const qint64 dados = campo("bits_dados_leitor").isNull() ? 0 : campo("bits_dados_leitor").asInteger();
        // Null or a value outside 5 to 8 keeps the present setting.
        if (dados >= 5 && dados <= 8) p.dataBits = static_cast<int>(dados);
        // The stop bits are read exactly: 1 one, 1.5 one and a half, anything else two.
        const QString parada = campo("bits_parada_leitor").isNull() ? QString() : campo("bits_parada_leitor").asDecimal().toString();
        // A null column gives an empty text and so two stop bits, unlike speed and data bits,
        // where null changes nothing.
        p.stopBits = parada == u"1" || parada == u"1.0" ? SerialPort::StopBits::One
                     : parada == u"1.5"                 ? SerialPort::StopBits::OneAndHalf
                                                        : SerialPort::StopBits::Two;
        const QString paridade = campo("paridade_leitor").asString();
        // The words are compared exactly, accent included; an empty or unknown word ends as Space.
        p.parity = paridade == u"Nenhum" ? SerialPort::Parity::None
                   : paridade == u"Par"   ? SerialPort::Parity::Even
                   : paridade == u"Ímpar" ? SerialPort::Parity::Odd
                   : paridade == u"Marca" ? SerialPort::Parity::Mark
                                          : SerialPort::Parity::Space;
        const QString fluxo = campo("controle_fluxo_leitor").asString();
        // An unknown word has no branch here, so the flow control set earlier stays.
        if (fluxo == u"Nenhum") p.flowControl = SerialPort::FlowControl::None;
        else if (fluxo == u"Hardware") p.flowControl = SerialPort::FlowControl::Hardware;
        else if (fluxo == u"Software") p.flowControl = SerialPort::FlowControl::Software;
        // A reading has no start mark and ends at carriage return plus line feed.
        ComDataPacketLeitor->startString.clear();
        ComDataPacketLeitor->stopString = QByteArrayLiteral("\r\n");
        p.open();
    } catch (const std::exception&) {
        // The failure stops here: the user is told and the window goes on without a reader.
        Dialogs::error(tr("Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no cadastro de "
                          "parâmetros ou no botão \"Leitor\" desta Tela!"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& pacote) {
    const QString codigo = pacote.trimmed();
    // Without an active table there is no row to take the bank from, so the reading is dropped
    // silently.
    if (!MainTable || !MainTable->active()) return;
    const db::Field& banco = Campo("CODIGO_BANCO_MODALIDADE");
    // The form and the layout matter only to some banks; a null bank is passed as 0 and finds no
    // entry.
    const QString nome = EntradaDaLeitura(banco.isNull() ? 0 : static_cast<int>(banco.asInteger()), Texto("MODALIDADE_PAGAMENTO"),
                                          leiaute_pagfor);
    auto* entrada = nome.isEmpty() ? nullptr : Controle<QLineEdit>(nome);
    if (!entrada) {
        Dialogs::error(tr("Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!"));
        return;
    }
    // As typing would: the text is replaced, nothing is pressed and the entry is not left.
    entrada->selectAll();
    // Replaces the selection made just above, so an earlier code does not stay in front of the new
    // one.
    entrada->insert(codigo);
}

// Lets the user change the port for this window. Nothing is written to the station's row here, so
// the next ConectaLeitorCodBar that finds a row applies that row's settings again.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick() {
    try {
        if (ComPortLeitor->isOpen()) ComPortLeitor->close();
        SerialPortSetup::Configura(*ComPortLeitor, this);
        // The dialog may return with the port already open; it is opened here only if not.
        if (!ComPortLeitor->isOpen()) ComPortLeitor->open();
    } catch (const std::exception&) {
    }
    // Placed after the handler, so a failed opening, which shows no message, still leaves the
    // lights dark.
    AtualizaLedsLeitor();
}
