#pragma once
// pctrace's global library connected to the test's own database as user A, through the
// connection text the host hands over.
#include "support/TestDatabase.h"
#include "traceability/U_Global_Library.h"

#include <gtest/gtest.h>

#include <memory>

inline QString textoConexao(const QString& empresa) {
    const TestDatabase::Login a = TestDatabase::instance().userA();
    return QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n").arg(TestDatabase::instance().server(), a.user, a.password) +
           empresa;
}

class TraceabilityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        library = std::make_unique<TGlobal_Library>();
        Global_Library = library.get();
        library->Conecta(textoConexao(QStringLiteral("DEFAULT COMPANY=1")));
    }
    void TearDown() override {
        Global_Library = nullptr;
        library.reset();
    }

    std::unique_ptr<TGlobal_Library> library;
};
