#pragma once
#include <QTranslator>

#include <memory>

// The module's interface language: 1 Portuguese (the texts in the code), 2 Spanish,
// 3 English. Switching installs the language's translators in the application: ours, and
// Qt's own for the texts Qt draws itself (the standard buttons "Sim", "Não", "Cancelar"),
// so windows created afterwards come up in it and live ones get a LanguageChange event.
class LanguageDispatcher {
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    ~LanguageDispatcher();
    int activeLanguage() const { return active_; }
    // Any number other than 2 or 3 means Portuguese.
    void setActiveLanguage(int language);

private:
    void removeTranslators();

    int active_ = Portuguese;
    bool chosen_ = false;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
};
