/*
 * Replaces the application's dialog backend with a queue of expected boxes. A test appends its
 * expectations, and each box the code raises is checked against the front of the queue and
 * answered from it, so order matters. A mismatch is a GoogleTest failure that does not stop the
 * test, and a box without an expectation is cancelled so the caller can go on. The second backend
 * keeps no queue and fails on every box.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {
const char* kindName(Dialogs::Kind kind) {
    switch (kind) {
    case Dialogs::Kind::Information: return "information";
    case Dialogs::Kind::Warning: return "warning";
    case Dialogs::Kind::Error: return "error";
    case Dialogs::Kind::Confirmation: return "confirmation";
    case Dialogs::Kind::Input: return "input";
    }
    return "?";
}
}  // namespace

// The old backend is read in the initializer, before this object takes its place, so the
// destructor can put it back.
ScriptedDialogs::ScriptedDialogs() : previous_(Dialogs::currentBackend()) { Dialogs::setBackend(this); }

ScriptedDialogs::~ScriptedDialogs() {
    Dialogs::setBackend(previous_);
    for (const Expected& e : expected_)
        ADD_FAILURE() << "Expected " << kindName(e.kind) << " box never shown: " << e.text.toStdString();
}

ScriptedDialogs& ScriptedDialogs::expect(Dialogs::Kind kind, const QString& text, Dialogs::Button answer) {
    expected_.push_back({kind, text, answer, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, std::optional<QString> answer) {
    expected_.push_back({Dialogs::Kind::Input, prompt, Dialogs::Button::Ok, std::move(answer)});
    return *this;
}

Dialogs::Button ScriptedDialogs::message(Dialogs::Kind kind, const QString& title, const QString& text,
                                         Dialogs::Buttons) {
    shown_ << QStringLiteral("%1: %2: %3").arg(QLatin1String(kindName(kind)), title, text);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected " << kindName(kind) << " box: " << text.toStdString();
        return Dialogs::Button::Cancel;
    }
    // The expectation is removed before the comparison, so a box with the wrong kind or text still
    // uses it up and gets its answer.
    const Expected e = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(kindName(e.kind), std::string(kindName(kind)));
    EXPECT_EQ(e.text.toStdString(), text.toStdString());
    return e.answer;
}

std::optional<QString> ScriptedDialogs::input(const QString& title, const QString& prompt, const QString&) {
    shown_ << QStringLiteral("input: %1: %2").arg(title, prompt);
    // Unlike message(), a front entry of another kind stays queued, where a later message box can
    // still meet it or the destructor reports it.
    if (expected_.empty() || expected_.front().kind != Dialogs::Kind::Input) {
        ADD_FAILURE() << "Unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    const Expected e = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(e.text.toStdString(), prompt.toStdString());
    return e.inputAnswer;
}

Dialogs::Button UnscriptedDialogs::message(Dialogs::Kind, const QString& title, const QString& text, Dialogs::Buttons) {
    ADD_FAILURE() << "A message box nobody scripted: " << title.toStdString() << ": " << text.toStdString();
    return Dialogs::Button::Cancel;
}

std::optional<QString> UnscriptedDialogs::input(const QString& title, const QString& prompt, const QString&) {
    ADD_FAILURE() << "An input box nobody scripted: " << title.toStdString() << ": " << prompt.toStdString();
    return std::nullopt;
}
