#pragma once
// The demo plant the payable title tests work on, loaded once per test process, and the
// statements they prepare it with as the database's owner.
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
inline QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

inline void carregaDemo() {
    const QDir demo(QStringLiteral(ZORVE_SOURCE_DIR "/db/demo"));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        admin(QString::fromUtf8(arquivo.readAll()));
    }
}
