// Saving, the next order, leaving and closing of the purchase order detail window, and the
// list's new and delete buttons through it, on the demo plant.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Planner.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

const QString kAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString kDivergentes =
    QStringLiteral("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?");

// The test's order: line 1, slaughter today, producer 103 on property 1003, one payment
// form of 100 % and one lot with one price line whose net weight is right.
constexpr int kOrdem = 960001;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 960001);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.acerto WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = 960001;
UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = NULL WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_rh.funcionario WHERE codigo_funcionario BETWEEN 96001 AND 96009;
)SQL";

const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto)
VALUES (960001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1);
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (96001, 'TESTE A VISTA')
  ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, porcentagem, data)
VALUES (960011, 960001, 96001, 100, current_date);
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
VALUES (960201, 1, 1, 'TESTE', 0, 9999) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data) VALUES (960101, 960001, current_date);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade,
       quantidade_acerto, peso, peso_liquido, desconto_peso, desconto, percentual_aproveitamento)
VALUES (9601011, 960101, 960201, 10, 10, 1000, 485, 10, 2, 50);
)SQL";

class OrdemCompraDetalheGravaTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
        lista = std::make_unique<TF_OrdemCompra>();
        F_OrdemCompra = lista.get();
        lista->show();
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
    }
    void TearDown() override {
        lista.reset();
        setExceptionHandler({});
        admin(QString::fromUtf8(kLimpa));
        for (qint64 nova : novas)
            admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(nova));
        DataModuleFixture::TearDown();
    }

    bool vaiParaOrdem(qint64 numero) {
        return lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {numero});
    }
    db::Field& campoLista(const char* nome) { return lista->MainTable.fieldByName(QString::fromUtf8(nome)); }

    // Opens the current order with "&Altera" and runs `acao` in the window; the window is
    // hidden afterwards when the action left it open, so a test fails instead of hanging.
    void naJanela(QPushButton* botao, const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
        ModalDriver driver([&](QWidget* w) {
            auto& janela = *static_cast<TF_OrdemCompraDetalhe*>(w);
            const auto fim = qScopeGuard([w] {
                if (w->isVisible()) w->hide();
            });
            acao(janela);
        });
        botao->click();
        EXPECT_TRUE(driver.ran());
    }
    void altera(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) { naJanela(lista->B_Altera, acao); }

    // The stored order and its payment forms, lots and lot price lines.
    static QString retrato() {
        return adminValor(QStringLiteral(
            "SELECT concat_ws('|', (SELECT row_to_json(o)::text FROM zorve_pec.ordem_compra_gado o WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(f)::text, ',' ORDER BY f.id_forma_pagamen_ordem_compra) FROM zorve_pec.forma_pagamento_ordem_compra f WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(l)::text, ',' ORDER BY l.id_lote_abate) FROM zorve_pec.lote_abate l WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(p)::text, ',' ORDER BY p.id_lote_abate_preco) FROM zorve_pec.lote_abate_preco p "
            "   JOIN zorve_pec.lote_abate l USING (id_lote_abate) WHERE l.id_ordem_compra_gado = %1))")
                              .arg(kOrdem));
    }
    static QString valor(const QString& sql) { return adminValor(sql.arg(kOrdem)); }

    std::unique_ptr<TF_OrdemCompra> lista;
    QStringList erros;
    std::vector<qint64> novas;
};

}  // namespace
