#pragma once
// The demo plant, loaded into the test's database as db-build loads it (loading it again
// changes nothing).
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

inline void carregaDemo() {
    const QDir demo(QStringLiteral(ZORVE_SOURCE_DIR "/db/demo"));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        TestDatabase::instance().adminExec(QString::fromUtf8(arquivo.readAll()));
    }
}
