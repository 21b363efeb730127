/*
 * Turns a caught failure into text and shows it in a modal dialog. Translate picks the path: a
 * lost connection gets a fixed sentence, a text holding CTB_ONLINE goes through the inconsistency
 * listing, and the rest goes to showMessage, which asks the server for its wording. The first and
 * last paths store the technical text in sMensagemTecnica and then call mostra, whose exec()
 * blocks until the dialog is closed. The copy action reads that field and the memo, so both must
 * be filled before exec() runs.
 */
#include "framework/C_Erro.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TF_Erro* F_Erro = nullptr;

// Rethrows the failure to learn its type, so the pointer must hold an exception: rethrowing a null
// one is undefined. Empty server fields leave no line behind.
QString technicalMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const db::DatabaseError& e) {
        // showMessage strips this exact prefix, two blanks included, when it falls back to the
        // first line; change both together.
        QStringList lines{QStringLiteral("ERROR:  ") + e.message()};
        if (!e.detail().isEmpty()) lines << QStringLiteral("DETAIL:  ") + e.detail();
        if (!e.hint().isEmpty()) lines << QStringLiteral("HINT:  ") + e.hint();
        if (!e.context().isEmpty()) lines << QStringLiteral("CONTEXT:  ") + e.context();
        if (!e.sqlState().isEmpty()) lines << QStringLiteral("SQLSTATE: ") + e.sqlState();
        return lines.join(u'\n');
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("F_Erro"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    resize(460, 190);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Replaces the memo's built-in edit menu by PopupMenu1, opened through the signal connected
    // below.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setDefault(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The action must belong to the dialog as well as to the menu, or its Return and Enter
    // shortcuts would not work while the menu is closed.
    addAction(Fechar1);

    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(Memo1->mapToGlobal(at)); });
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(Fechar1, &QAction::triggered, this, guard([this] { SpeedButton1Click(); }));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, guard([this] { Copiarinformaestcnicas1Click(); }));

    auto* message = new QHBoxLayout;
    message->addWidget(Image1);
    message->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->addLayout(message, 1);
    column->addLayout(buttons);
    retranslate();
}

void TF_Erro::retranslate() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

// Setting the palette in the constructor already sends change events here, before the buttons and
// actions exist, so only a language change may touch them.
void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

// The lost connection is tested first because the other two paths both run queries, even when the
// text also holds CTB_ONLINE.
void TF_Erro::Translate(const std::exception_ptr& error) {
    const QString technical = technicalMessage(error);
    if (db::connectionLost(error)) showLostConnection(technical);
    else if (technical.contains(QStringLiteral("CTB_ONLINE"))) processInconsistencies(technical);
    else showMessage(technical);
}

// Told in the module's own words: the server cannot be asked for them, and asking would
// reconnect before the user knows the connection was lost.
void TF_Erro::showLostConnection(const QString& technical) {
    sMensagemTecnica = technical;
    mostra(tr("A conexão com o banco de dados foi perdida. A operação não foi concluída; "
              "a próxima ação tentará reconectar."));
}

// Asks the server in a query that is gone again before the dialog opens. On failure, "ERROR:
// duplicate key" followed by a DETAIL line is shown as just "duplicate key", while the copy action
// still gives the whole text.
void TF_Erro::showMessage(const QString& technical) {
    sMensagemTecnica = technical;
    QString shown;
    try {
        db::Query q(Data_Base(), {QStringLiteral("select zorve.pkg_erro_mensagem_erro(:1) mensagem from dual")});
        q.paramByName(QStringLiteral("1")).setAsString(technical);
        q.open();
        shown = q.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception&) {
        // The server cannot say it in its words (the connection is gone, say): its own text does.
        shown = technical.section(u'\n', 0, 0).remove(QStringLiteral("ERROR:  "));
    }
    mostra(shown);
}

// The dialog is as tall as its text, from one line to a screenful that scrolls.
void TF_Erro::mostra(const QString& texto) {
    Memo1->setPlainText(texto);
    ensurePolished();
    Memo1->ensurePolished();
    // The width is fixed and the layout applied first, because the memo's width decides where the
    // text wraps and so how tall it is.
    resize(460, height());
    layout()->activate();
    const int largura = Memo1->width() - 2 * static_cast<int>(Memo1->document()->documentMargin()) - 4;
    const QRect area = Memo1->fontMetrics().boundingRect(QRect(0, 0, std::max(largura, 100), 0),
                                                           Qt::TextWordWrap, texto);
    const int linha = Memo1->fontMetrics().lineSpacing();
    // With a line spacing of 16, a text 640 high is held to 14 lines, 224, and an empty one still
    // gets 16. The margins and the 4 pixels taken off the width above are added to the height
    // here.
    Memo1->setFixedHeight(std::clamp(area.height(), linha, 14 * linha) +
                          2 * static_cast<int>(Memo1->document()->documentMargin()) + 4);
    layout()->activate();
    resize(460, sizeHint().height());
    exec();
}

// The inconsistencies are recorded for this session, listed when there are any, and
// cleared whatever happens. A failure on the way is shown to the user afterwards, in the
// order it happened; the same failure twice (a lost connection, say) is shown once.
void TF_Erro::processInconsistencies(const QString& technical) {
    QStringList failures;
    // Compares the full technical text, so two failures that differ only in their detail are both
    // kept.
    const auto keepFailure = [&failures](const std::exception_ptr& failure) {
        const QString text = technicalMessage(failure);
        if (!failures.contains(text)) failures << text;
    };
    try {
        listInconsistencies(technical);
    } catch (const Abort&) {  // refused after its own message
    } catch (...) {
        keepFailure(std::current_exception());
    }
    try {
        // Stands in a try block of its own so that the clearing runs even when the listing failed
        // or was aborted.
        db::Query(Data_Base(), {QStringLiteral("SELECT zorve_fis.pkg_inconsistencia_contabil_zera_inconsistencia()")}).execSql();
    } catch (...) {
        keepFailure(std::current_exception());
    }
    // Shown last, since each message blocks until it is closed and the clearing should not wait
    // for the user.
    for (const QString& failure : failures) showMessage(failure);
}

// Records the failure first, then reads the list back, so the window can include what was just
// written. A failure in either step goes up to processInconsistencies.
void TF_Erro::listInconsistencies(const QString& technical) {
    db::Query record(Data_Base(), {QStringLiteral("SELECT zorve_fis.pkg_inconsistencia_contabil_grava_inconsistencia(:mensagem)")});
    record.paramByName(QStringLiteral("mensagem")).setAsString(technical);
    record.execSql();

    const std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> window(new TF_ProcessarContabilizacaoInconsistencia());
    F_ProcessarContabilizacaoInconsistencia = window.get();
    // Declared after the window, so it is destroyed before it: the global pointer is null again by
    // the time the window is freed, also when a query throws.
    const auto release = qScopeGuard([] { F_ProcessarContabilizacaoInconsistencia = nullptr; });
    window->Q_Inconsistencia.close();
    window->Q_Inconsistencia.open();
    if (!window->Q_Inconsistencia.isEmpty()) window->exec();
}

// Ends the exec() in mostra, which lets the caller go on, for instance to the next kept failure.
void TF_Erro::SpeedButton1Click() { accept(); }

void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}
