#include "platform/i18n/LanguageDispatcher.h"

#include <QCoreApplication>

LanguageDispatcher::~LanguageDispatcher() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language != Spanish && language != English) language = Portuguese;
    if (language == active_ && (translator_ || language == Portuguese)) return;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    active_ = language;
    if (language == Portuguese) return;
    auto translator = std::make_unique<QTranslator>();
    const QString file = language == Spanish ? QStringLiteral(":/i18n/es.qm") : QStringLiteral(":/i18n/en.qm");
    if (translator->load(file)) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    } else {
        qWarning("Translation %s not found; texts stay in Portuguese", qPrintable(file));
    }
}
