#pragma once
// The purchase order record window opened over one test order of the demo plant, as the
// list's change button opens it: the parameter and configuration rows a suite changes are
// kept before it and put back after it, each test writes its order afresh and removes it, the
// shared lookup dialogs exist as the module creates them, and every error the window reports
// is collected and expected to be none.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "support/DataModuleFixture.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QTabWidget>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

class JanelaDeDetalhe : public DataModuleFixture {
protected:
    // `limpa` removes the test's order and sets the parameters it needs; `cria` writes the order.
    JanelaDeDetalhe(const char* limpa, const char* cria) : limpa_(limpa), cria_(cria) {}

    static void SetUpTestSuite() {
        carregaDemo();
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE zorve_pec.parametros_guardados AS SELECT * FROM zorve_pec.parametros;"
            "CREATE TABLE zorve_pec.parametro_ordem_compra_guardado AS SELECT * FROM zorve_pec.parametro_ordem_compra_gado;"
            "CREATE TABLE zorve.config_zorve_guardada AS SELECT * FROM zorve.config_zorve"));
    }
    static void TearDownTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve_pec.parametros; INSERT INTO zorve_pec.parametros SELECT * FROM zorve_pec.parametros_guardados;"
            "DELETE FROM zorve_pec.parametro_ordem_compra_gado;"
            "INSERT INTO zorve_pec.parametro_ordem_compra_gado SELECT * FROM zorve_pec.parametro_ordem_compra_guardado;"
            "DELETE FROM zorve.config_zorve; INSERT INTO zorve.config_zorve SELECT * FROM zorve.config_zorve_guardada;"
            "DROP TABLE zorve_pec.parametros_guardados, zorve_pec.parametro_ordem_compra_guardado, zorve.config_zorve_guardada"));
    }

    void SetUp() override {
        DataModuleFixture::SetUp();
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        TestDatabase::instance().adminExec(QString::fromUtf8(limpa_));
        TestDatabase::instance().adminExec(QString::fromUtf8(cria_));
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    }
    void TearDown() override {
        if (detalhe) detalhe->hide();
        if (lista && lista->MainTable.isEditing()) lista->MainTable.cancel();
        detalhe.reset();
        lista.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
        TestDatabase::instance().adminExec(QString::fromUtf8(limpa_));
        setExceptionHandler(nullptr);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DataModuleFixture::TearDown();
    }

    // Opens the window on `ordem`, without waiting.
    void abreOrdem(int ordem) {
        if (detalhe) detalhe->hide();
        detalhe.reset();
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {ordem}));
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        QApplication::setActiveWindow(detalhe.get());
        QApplication::processEvents();
    }

    // Opens the window on `ordem` at its lots page with `lote` current, the plant's romaneio
    // layout being `layout` (null: none) and its weighing list layout the plain one.
    void abreNoLote(int ordem, qint64 lote, const char* layout) {
        TestDatabase::instance().adminExec(
            QStringLiteral("UPDATE zorve.config_zorve SET layout_romaneio_ordem_compra = %1, layout_pesagem_carcaca = NULL")
                .arg(layout ? QStringLiteral("'%1'").arg(QLatin1String(layout)) : QStringLiteral("NULL")));
        DataModule_Library->EsqueceSessao();
        abreOrdem(ordem);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        QApplication::processEvents();
        ASSERT_TRUE(detalhe->Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {lote}));
    }

    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
    QStringList erros;

private:
    const char* limpa_;
    const char* cria_;
};
