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

// A copy of demo title `base` under a new key, numbered "TST" and its key, with `ajustes` (an
// UPDATE's SET list) over it; returns the new key.
inline int copiaTitulo(int base, const QString& ajustes = {}) {
    const QString chave = adminValor(
        QStringLiteral("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                       " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'TST' || n.k))).*"
                       " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                       " WHERE t.sequencial_titulo_pagar = %1 RETURNING sequencial_titulo_pagar")
            .arg(base));
    if (!ajustes.isEmpty())
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2").arg(ajustes, chave));
    return chave.toInt();
}

inline void carregaDemo() {
    const QDir demo(QStringLiteral(ZORVE_SOURCE_DIR "/db/demo"));
    for (const QString& nome : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile arquivo(demo.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        admin(QString::fromUtf8(arquivo.readAll()));
    }
}
