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

// Removes a test order of the demo plant with whatever its operations left of it.
inline void removeOrdemDeTeste(int ordem) {
    TestDatabase::instance().adminExec(QStringLiteral(R"SQL(
DELETE FROM zorve_ger.workflow_anexo WHERE id_tabela_base = 8 AND chave = '%1';
DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.transporte_animal WHERE id_ordem_compra_gado = %1;
UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = NULL WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = %1;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1;
)SQL").arg(ordem));
}

// A pending order of demo company 1 for today's slaughter, paid 100 % in cash (payment form
// 96001, its row `ordem` + 10), made afresh.
inline void criaOrdemPendente(int ordem) {
    removeOrdemDeTeste(ordem);
    TestDatabase::instance().adminExec(QStringLiteral(R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto)
VALUES (%1, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1);
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (96001, 'TESTE A VISTA')
  ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, porcentagem, data)
VALUES (%1 + 10, %1, 96001, 100, current_date);
)SQL").arg(ordem));
}
