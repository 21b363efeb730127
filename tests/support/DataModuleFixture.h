#pragma once
// The module's data module on the test's own database, logged in as user A: what the
// framework's windows and routines run on. Header-only: only tests that link the
// framework include it.
#include "framework/C_DataModule_Library.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

class DataModuleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataModule = std::make_unique<TDataModule_Library>();
        DataModule_Library = dataModule.get();
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        DataModule_Library->Database1.attach(conn);
    }
    void TearDown() override {
        DataModule_Library->Database1.close();
        DataModule_Library = nullptr;
        PQfinish(conn);
    }

    std::unique_ptr<TDataModule_Library> dataModule;
    PGconn* conn = nullptr;
};
