#pragma once
#include <QString>
#include <optional>

// Every message box and input box of the modules goes through here, so tests can state the
// boxes they expect and answer them.
class Dialogs {
public:
    enum class Kind { Information, Warning, Error, Confirmation, Input };
    enum class Button { Ok = 0x1, Yes = 0x2, No = 0x4, Cancel = 0x8 };
    enum Buttons { OkOnly = 0x1, YesNo = 0x6, YesNoCancel = 0xE, OkCancel = 0x9 };

    static void information(const QString& text, const QString& title = {});
    static void warning(const QString& text, const QString& title = {});
    static void error(const QString& text, const QString& title = {});
    static Button confirm(const QString& text, const QString& title = {}, Buttons buttons = YesNo);
    // The text typed, or nothing when cancelled.
    static std::optional<QString> input(const QString& title, const QString& prompt, const QString& value = {});

    // What shows the boxes: real message boxes, or a test's script.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual Button message(Kind kind, const QString& title, const QString& text, Buttons buttons) = 0;
        virtual std::optional<QString> input(const QString& title, const QString& prompt, const QString& value) = 0;
    };
    // nullptr restores the real boxes.
    static void setBackend(Backend* backend);
    static Backend* currentBackend();
};
