#pragma once
#include "platform/widgets/Dialogs.h"

#include <QStringList>

#include <deque>
#include <optional>

// Stands in for the real message and input boxes while it lives: a test states the boxes
// it expects, in order, with their texts and answers. Any other box fails the test, and so
// does an expected box that never came.
class ScriptedDialogs : public Dialogs::Backend {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ScriptedDialogs& expect(Dialogs::Kind kind, const QString& text, Dialogs::Button answer = Dialogs::Button::Ok);
    ScriptedDialogs& expectInput(const QString& prompt, std::optional<QString> answer);

    // Every box shown so far, as "kind: title: text".
    const QStringList& shown() const { return shown_; }

    Dialogs::Button message(Dialogs::Kind kind, const QString& title, const QString& text,
                            Dialogs::Buttons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& value) override;

private:
    struct Expected {
        Dialogs::Kind kind;
        QString text;
        Dialogs::Button answer;
        std::optional<QString> inputAnswer;
    };
    std::deque<Expected> expected_;
    QStringList shown_;
    Dialogs::Backend* previous_;
};

// What tests have outside a ScriptedDialogs: a box fails the test at once instead of
// waiting for a click that never comes.
class UnscriptedDialogs : public Dialogs::Backend {
public:
    Dialogs::Button message(Dialogs::Kind kind, const QString& title, const QString& text, Dialogs::Buttons buttons) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& value) override;
};
