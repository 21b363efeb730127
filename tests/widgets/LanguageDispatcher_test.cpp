// The language chosen for the module reaches the texts Qt draws itself: the standard
// buttons of the message boxes read in the user's language, not in Qt's English.
#include "platform/i18n/LanguageDispatcher.h"
#include "platform/widgets/Dialogs.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The texts of a real confirmation box with Yes, No and Cancel, answered with Cancel.
QStringList confirmationButtons() {
    Dialogs::Backend* scripted = Dialogs::currentBackend();
    Dialogs::setBackend(nullptr);
    QStringList texts;
    ModalDriver driver([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) texts << box->button(button)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(Dialogs::confirm(QStringLiteral("Grava a ordem?"), {}, Dialogs::YesNoCancel), Dialogs::Button::Cancel);
    EXPECT_TRUE(driver.ran());
    Dialogs::setBackend(scripted);
    return texts;
}

TEST(LanguageDispatcherTest, StandardButtonsSpeakTheChosenLanguage) {
    const struct {
        int language;
        QStringList buttons;
    } cases[] = {
        {LanguageDispatcher::Portuguese, {QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("Cancelar")}},
        {LanguageDispatcher::Spanish, {QStringLiteral("&Sí"), QStringLiteral("&No"), QStringLiteral("Cancelar")}},
        {LanguageDispatcher::English, {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}},
        {LanguageDispatcher::Portuguese, {QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("Cancelar")}},
    };
    LanguageDispatcher dispatcher;
    for (const auto& c : cases) {
        dispatcher.setActiveLanguage(c.language);
        EXPECT_EQ(confirmationButtons(), c.buttons) << "language " << c.language;
    }
}

}  // namespace
