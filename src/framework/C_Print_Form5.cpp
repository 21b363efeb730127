/*
 * Implements the base window for reports: two guarded buttons that hand over to the descendant's
 * handlers, and the services those handlers call to preview or export. A click on Visualiza or
 * Imprime passes through executaProtegido, which settles the edit being left and blocks a second
 * run through the shared BotaoClicado flag. The two spreadsheet exports walk the same kind of
 * dataset but choose cell types differently: exportar_excel goes by how each text reads,
 * exportar_excel2 by the field's declared type. Both move the dataset's cursor and leave it at the
 * end.
 */
#include "framework/C_Print_Form5.h"

#include "framework/C_SingleFormKeys.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/core/DateFormat.h"
#include "platform/db/Dataset.h"
#include "platform/db/Values.h"
#include "platform/report/Report.h"
#include "platform/report/Spreadsheet.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <memory>

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool isFloatType(db::FieldType type) { return type == db::FieldType::Float || type == db::FieldType::Decimal; }

// A text that reads as a number the way users write them ("00123", "-12,5").
std::optional<double> readsAsNumber(const QString& text) {
    // Only a decimal comma is accepted, so a text with a point, such as "1.234,5", does not match
    // and stays text. The check comes before the conversion because the comma is turned into a
    // point there, after which the two could no longer be told apart.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A text that reads as a date, with or without its time.
std::optional<QDateTime> readsAsDate(const QString& text) {
    // Tried from the shortest pattern to the longest, and the first that parses decides. In these
    // patterns mm is the month and nn the minutes.
    for (const char* pattern : {"dd/mm/yyyy", "dd/mm/yyyy hh:nn", "dd/mm/yyyy hh:nn:ss"})
        if (auto value = DateFormat(QString::fromLatin1(pattern)).parseDateTime(text.trimmed())) return value;
    return std::nullopt;
}

// Restores the cursor however the export ends.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. That is why
    // copying is deleted: a copy's destructor would pop a cursor it never pushed.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(tr("Relatorio"));
    B_Visualiza = addToolButton(QStringLiteral("B_Visualiza"), tr("&Visualiza"), tr("Exibir o relatório em vídeo"));
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    B_Exportar = addToolButton(QStringLiteral("B_Exportar"), tr("E&xportar"), tr("Exportar"));
    B_Envia = addToolButton(QStringLiteral("B_Envia"), tr("&Envia"), tr("Enviar E-mail"));
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    // These two are hidden and have no click handler here; a descendant that shows one has to
    // connect it as well.
    B_Exportar->setVisible(false);
    B_Envia->setVisible(false);
    // The window is the filter's parent and frees it. With true, Enter in a memo stays with the
    // memo.
    new EnterMovesOn(this, true);
    PrintDialog1 = new QPrintDialog(&Printer, this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange);

    // Pending events are handled before the buttons are connected, so a click delivered here
    // starts nothing.
    QCoreApplication::processEvents();
    connect(B_Visualiza, &QPushButton::clicked, this, guard([this] { ExecutaVisualiza(); }));
    connect(B_Imprime, &QPushButton::clicked, this, guard([this] { ExecutaImprime(); }));
    connect(B_Sair, &QPushButton::clicked, this, [this] { close(); });
}

// The result of exec is not needed, since the dialog was built on Printer and puts the accepted
// choices there itself.
void TF_Print_Form5::B_ConfiguraClick() { PrintDialog1->exec(); }

void TF_Print_Form5::ToolButton6Click() { close(); }

// Empty defaults: in a descendant that overrides neither, the buttons run through the guard and do
// nothing.
void TF_Print_Form5::B_VisualizaClick(QObject*) {}
void TF_Print_Form5::B_ImprimeClick(QObject*) {}

// A pointer to a virtual method still dispatches virtually, so naming the base method here runs
// the descendant's override.
void TF_Print_Form5::ExecutaVisualiza() { executaProtegido(&TF_Print_Form5::B_VisualizaClick, B_Visualiza); }
void TF_Print_Form5::ExecutaImprime() { executaProtegido(&TF_Print_Form5::B_ImprimeClick, B_Imprime); }

// The edit being left runs its exit checks first; a click while a handler runs does nothing.
void TF_Print_Form5::executaProtegido(void (TF_Print_Form5::*handler)(QObject*), QObject* sender) {
    // Done even when the click is then ignored. Clearing the focus makes the edit lose it before
    // the handler reads the parameters.
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    // One flag serves both buttons, so Imprime is also ignored while Visualiza runs. A handler
    // that processes events, for instance in a modal window, lets such clicks arrive.
    if (BotaoClicado) return;
    BotaoClicado = true;
    try {
        (this->*handler)(sender);
    } catch (...) {
        // Without this reset, one failed report would leave both buttons dead until the window is
        // created again. The exception still goes on to the caller.
        BotaoClicado = false;
        throw;
    }
    BotaoClicado = false;
}

// The preview window lives only as long as Execute runs, and is freed on an exception too. The
// report stays the caller's.
void TF_Print_Form5::Preview(QObject*, report::Report& relatorio) {
    auto preview = std::make_unique<TF_Preview>();
    preview->Execute(relatorio);
}

bool TF_Print_Form5::confirmaSobrescrever(const QString& arquivo) const {
    // A new file needs no question. For an existing one only Yes lets the export go on; with
    // another answer the callers return before writing.
    if (!QFile::exists(arquivo)) return true;
    return Dialogs::currentBackend()->message(
               Dialogs::Kind::Warning, tr("Atenção"),
               tr("O Arquivo informado já existe. ") + CRLF + tr("Deseja sobrescrever o arquivo existente?"),
               Dialogs::YesNo) == Dialogs::Button::Yes;
}

void TF_Print_Form5::exportar_excel(db::Dataset& Q_Registro, const QString& arquivo, int NumeroTotalColunas) {
    if (!confirmaSobrescrever(arquivo)) return;
    {
        // The inner block ends before the success message, so the normal cursor is back when the
        // user has to answer it.
        const WaitCursor wait;
        report::Spreadsheet planilha(arquivo);
        planilha.addSheet();
        // A count above the number of fields is cut down to it, so field(c) stays in range.
        const int colunas = NumeroTotalColunas == 0 ? Q_Registro.fieldCount() : std::min(NumeroTotalColunas, Q_Registro.fieldCount());
        std::vector<double> larguras(static_cast<size_t>(colunas), 8.43);  // the sheet's default width
        // Keeps larguras in step with the sheet, because later rows compare against the width set
        // last.
        auto alarga = [&](int c, double largura) {
            larguras[static_cast<size_t>(c)] = largura;
            planilha.setColumnWidth(c, largura);
        };
        // Attached controls would otherwise follow the cursor through every row. Both the normal
        // path and the catch below enable them again.
        Q_Registro.disableControls();
        try {
            Q_Registro.first();
            for (int r = 1; !Q_Registro.eof(); ++r, Q_Registro.next())
                for (int c = 0; c < colunas; ++c) {
                    const db::Field& campo = Q_Registro.field(c);
                    // The headers are written along with the first record, so an empty dataset
                    // gives a sheet without headers.
                    if (r == 1) {
                        planilha.writeText(0, c, campo.displayLabel());
                        if (larguras[static_cast<size_t>(c)] < campo.displayLabel().size()) alarga(c, campo.displayLabel().size() + 3);
                    }
                    const QString texto = campo.asString();
                    // Columns only grow. A 12-character label sets the width to 15; a later
                    // 15-character value fits, and one of 16 widens it to 26.
                    if (!campo.isNull() && larguras[static_cast<size_t>(c)] < texto.size()) alarga(c, texto.size() + 10);
                    // The number test goes first, then the date test; a text that passes neither
                    // is written unchanged.
                    if (const auto numero = readsAsNumber(texto))
                        planilha.writeNumber(r, c, *numero);
                    else if (const auto data = readsAsDate(texto))
                        planilha.writeDateTime(r, c, *data);
                    else
                        planilha.writeText(r, c, texto);
                }
        } catch (...) {
            Q_Registro.enableControls();
            throw;
        }
        Q_Registro.enableControls();
        planilha.save();
    }
    Dialogs::information(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_excel2(db::Dataset& Q_Registro, const QString& arquivo) {
    try {
        // The whole build is inside the try, so a failure in creating, filling or saving the
        // workbook ends in the one message below.
        report::Spreadsheet planilha(arquivo);
        planilha.addSheet(QStringLiteral("Relatório"));  // the sheet's name is the same in every language
        planilha.addSheet();
        // Headers are written ahead of the row loop, so an empty dataset still gets them.
        for (int c = 0; c < Q_Registro.fieldCount(); ++c) planilha.writeText(0, c, Q_Registro.field(c).displayLabel());
        Q_Registro.disableControls();
        try {
            Q_Registro.first();
            for (int r = 1; !Q_Registro.eof(); ++r, Q_Registro.next())
                for (int c = 0; c < Q_Registro.fieldCount(); ++c) {
                    const db::Field& campo = Q_Registro.field(c);
                    const db::FieldType tipo = campo.dataType();
                    // A null leaves its cell unwritten instead of going through a conversion.
                    if (campo.isNull()) continue;
                    // The declared type decides, so a text field holding "00123" stays text here,
                    // while exportar_excel would write the number 123.
                    if (isFloatType(tipo) || tipo == db::FieldType::Integer)
                        planilha.writeNumber(r, c, campo.asFloat());
                    else if (tipo == db::FieldType::Date)
                        planilha.writeDate(r, c, campo.value().toDate());
                    else if (tipo == db::FieldType::DateTime)
                        planilha.writeDateTime(r, c, campo.asDateTime());
                    else
                        planilha.writeText(r, c, campo.asString());
                }
        } catch (...) {
            // Enables the controls first, then passes the exception to the outer catch, which
            // shows the message.
            Q_Registro.enableControls();
            throw;
        }
        Q_Registro.enableControls();
        planilha.save();
    } catch (const std::exception&) {
        Dialogs::information(tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
        return;
    }
    if (Dialogs::confirm(tr("Exportação concluída! ") + CRLF + tr("Deseja visualizar a planilha?"),
                         tr(".:: Processo Concluído ::.")) == Dialogs::Button::Yes)
        AbrePlanilha(arquivo);
}

void TF_Print_Form5::AbrePlanilha(const QString& arquivo) {
    // openUrl hands the file to whatever program the system has registered for it and returns
    // false if that fails; only then is the warning shown.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo))) return;
    Dialogs::warning(tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + CRLF +
                         tr("Verifique se algum destes softwares estão instalado!"),
                     tr(".:: Advertência ::."));
}

void TF_Print_Form5::exportar_pdf(report::Report& relatorio, const QString& arquivo) {
    if (!confirmaSobrescrever(arquivo)) return;
    // These settings have to be in place before print(), which reads them. A caller that later
    // prints the same report on paper must set the device back itself.
    relatorio.device = report::Report::Device::PdfFile;
    relatorio.outputFileName = arquivo;
    relatorio.showPrintDialog = false;
    relatorio.print();
    Dialogs::information(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_relatorio(db::Dataset& Q_Registro, report::Report& relatorio, int NumeroTotalColunas) {
    auto janela = std::make_unique<TF_RelatorioExportar>();
    // The window receives plain pointers to the caller's dataset and report, so both must outlive
    // the modal run; the window itself is freed on return.
    janela->Q_Registro = &Q_Registro;
    janela->ppRelatorio = &relatorio;
    janela->NumeroTotalColunas = NumeroTotalColunas;
    showModal(janela.get());
}
