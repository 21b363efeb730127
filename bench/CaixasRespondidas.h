// A message box would stop a bench: each is answered Yes (an input keeps its value), and
// printed when asked.
#pragma once

#include "platform/widgets/Dialogs.h"

#include <cstdio>

class CaixasRespondidas : public Dialogs::Backend {
public:
    explicit CaixasRespondidas(bool imprime) : imprime_(imprime) {}
    Dialogs::Button message(Dialogs::Kind, const QString&, const QString& text, Dialogs::Buttons) override {
        if (imprime_) std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return Dialogs::Button::Yes;
    }
    std::optional<QString> input(const QString&, const QString&, const QString& value) override { return value; }

private:
    bool imprime_;
};
