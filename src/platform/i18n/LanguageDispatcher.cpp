#include "platform/i18n/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Loads and installs one translation; null (with a warning) when the file is not there.
std::unique_ptr<QTranslator> installed(const QString& file, const QString& folder = {}) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) {
        qWarning("Translation %s not found; its texts stay untranslated", qPrintable(folder.isEmpty() ? file : folder + u'/' + file));
        return nullptr;
    }
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

LanguageDispatcher::~LanguageDispatcher() { removeTranslators(); }

void LanguageDispatcher::removeTranslators() {
    for (auto* t : {&translator_, &qtTranslator_}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language != Spanish && language != English) language = Portuguese;
    if (chosen_ && language == active_) return;
    removeTranslators();
    active_ = language;
    chosen_ = true;
    // Qt's texts are English of themselves; Portuguese and Spanish come from Qt's own
    // translations, installed with Qt.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Portuguese) qtTranslator_ = installed(QStringLiteral("qtbase_pt_BR"), qtFolder);
    if (language == Spanish) {
        qtTranslator_ = installed(QStringLiteral("qtbase_es"), qtFolder);
        translator_ = installed(QStringLiteral(":/i18n/es.qm"));
    }
    if (language == English) translator_ = installed(QStringLiteral(":/i18n/en.qm"));
}
