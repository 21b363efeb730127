/*
 * Turns each request for a box into one call on the current backend, which answers with a neutral
 * Button or text. The static entry points fill in a translated title when none is given and then
 * go through one shared pointer. That pointer starts at the Qt message boxes and can be swapped at
 * run time.
 */
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

class MessageBoxes : public Dialogs::Backend {
public:
    Dialogs::Button message(Dialogs::Kind kind, const QString& title, const QString& text,
                            Dialogs::Buttons buttons) override {
        QMessageBox box(iconOf(kind), title, text, QMessageBox::NoButton, QApplication::activeWindow());
        // The flags are tested bit by bit: YesNoCancel is 0xE = 0x2 + 0x4 + 0x8, so Yes, No and
        // Cancel are added and Ok is not.
        if (buttons & int(Dialogs::Button::Yes)) box.addButton(QMessageBox::Yes);
        if (buttons & int(Dialogs::Button::No)) box.addButton(QMessageBox::No);
        if (buttons & int(Dialogs::Button::Ok)) box.addButton(QMessageBox::Ok);
        if (buttons & int(Dialogs::Button::Cancel)) box.addButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes: return Dialogs::Button::Yes;
        case QMessageBox::No: return Dialogs::Button::No;
        case QMessageBox::Ok: return Dialogs::Button::Ok;
        // Any result other than Yes, No or Ok counts as Cancel, so the caller gets the answer that
        // agrees to nothing.
        default: return Dialogs::Button::Cancel;
        }
    }

    std::optional<QString> input(const QString& title, const QString& prompt, const QString& value) override {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, value, &ok);
        // The flag, not the text, tells a cancelled box from an empty text that was accepted.
        if (!ok) return std::nullopt;
        return text;
    }

private:
    static QMessageBox::Icon iconOf(Dialogs::Kind kind) {
        switch (kind) {
        case Dialogs::Kind::Warning: return QMessageBox::Warning;
        case Dialogs::Kind::Error: return QMessageBox::Critical;
        case Dialogs::Kind::Confirmation: return QMessageBox::Question;
        default: return QMessageBox::Information;
        }
    }
};

Dialogs::Backend* realBoxes() {
    static MessageBoxes boxes;
    return &boxes;
}

// Returns a reference to the pointer itself, so that setBackend can assign through it.
Dialogs::Backend*& backend() {
    static Dialogs::Backend* current = realBoxes();
    return current;
}

// The fallback is translated at each call, so it follows the translators installed at that moment.
QString titleOr(const QString& title, const char* fallback) {
    return title.isEmpty() ? QCoreApplication::translate("Dialogs", fallback) : title;
}

}  // namespace

// Only the pointer is kept: the backend stays the caller's and must outlive its use here.
void Dialogs::setBackend(Backend* b) { backend() = b ? b : realBoxes(); }

Dialogs::Backend* Dialogs::currentBackend() { return backend(); }

void Dialogs::information(const QString& text, const QString& title) {
    backend()->message(Kind::Information, titleOr(title, "Informação"), text, OkOnly);
}

void Dialogs::warning(const QString& text, const QString& title) {
    backend()->message(Kind::Warning, titleOr(title, "Atenção"), text, OkOnly);
}

void Dialogs::error(const QString& text, const QString& title) {
    backend()->message(Kind::Error, titleOr(title, "Erro"), text, OkOnly);
}

Dialogs::Button Dialogs::confirm(const QString& text, const QString& title, Buttons buttons) {
    return backend()->message(Kind::Confirmation, titleOr(title, "Confirmação"), text, buttons);
}

std::optional<QString> Dialogs::input(const QString& title, const QString& prompt, const QString& value) {
    return backend()->input(title, prompt, value);
}
