// The global routines of the purchase parameters windows, on a real database.
#include "parameters/U_GlobalParametros.h"
#include "platform/db/MemTable.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ScriptedDialogs.h"

#include <QUuid>

namespace {

// The seed rows go in once for the suite and the tests read them by code, so changing a row here
// can change the answer several tests expect.
class RotinasParametrosTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() {
        // '02' and '1X5' carry the single-phase flag 1, so a false answer for them has to come
        // from the shape of the code; '115' is well formed and has flag 0. Situation '999',
        // category 99 and layout 99 are not inserted here, as the tests use them as missing keys.
        // A row already present under the same key is kept with its own values.
        TestDatabase::instance().adminExec(QStringLiteral(R"SQL(
INSERT INTO zorve_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, tributacao_monofasica)
VALUES ('102', 'MONOFÁSICA', 0, 1), ('02', 'CURTA', 0, 1), ('1X5', 'NÃO NUMÉRICA', 0, 1),
       ('115', 'NÃO MONOFÁSICA', 0, 0), ('051', 'DIFERIDA', 1, 0), ('000', 'SEM DIFERIMENTO', 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (1, 'ATIVA', 1), (3, 'INATIVA', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (1, 'ATIVO', 1), (5, 'INATIVO', 0)
ON CONFLICT DO NOTHING;
)SQL"));
    }
};

TEST_F(RotinasParametrosTest, RespondemComoOCadastroDiz) {
    struct Caso {
        const char* nome;
        // Held as a callable, so the routine runs inside the loop and not while the table is being
        // built.
        std::function<bool()> rotina;
        // For the layout cases this is the result of the comparison, not the layout's state:
        // layout 5 returns 0, the lambda compares it with 0, and true is expected.
        bool esperado;
    };
    const Caso casos[] = {
        {"monofásica 102", [] { return SituacaoTributariaMonofasica(QStringLiteral("102")); }, true},
        {"código de dois caracteres", [] { return SituacaoTributariaMonofasica(QStringLiteral("02")); }, false},
        {"final não numérico", [] { return SituacaoTributariaMonofasica(QStringLiteral("1X5")); }, false},
        {"não monofásica", [] { return SituacaoTributariaMonofasica(QStringLiteral("115")); }, false},
        {"sem situação", [] { return SituacaoTributariaMonofasica(QStringLiteral("999")); }, false},
        {"categoria 0", [] { return ValidaCategoriaPedidoAtiva(0); }, true},
        {"categoria ativa", [] { return ValidaCategoriaPedidoAtiva(1); }, true},
        {"layout ativo", [] { return LayoutExportacaoAtivo(1) == 1; }, true},
        {"layout inativo", [] { return LayoutExportacaoAtivo(5) == 0; }, true},
        {"layout inexistente", [] { return LayoutExportacaoAtivo(99) == 0; }, true},
        {"papel desconhecido", [] { return UsuarioPossuiRole(QStringLiteral("papel_que_nao_existe")); }, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.rotina(), c.esperado) << c.nome;
}

TEST_F(RotinasParametrosTest, CategoriaAusenteOuInativaAvisaERecusa) {
    // Declared before the calls, with the answers queued in the order of the calls: the missing
    // category 99 warns first, then category 3, stored with ativa 0, gives the error.
    ScriptedDialogs caixas;
    caixas.expect(Dialogs::Kind::Warning, QStringLiteral("Categoria não cadastrada!"))
        .expect(Dialogs::Kind::Error, QStringLiteral("Atenção! Esta categoria está desativada!"));
    EXPECT_FALSE(ValidaCategoriaPedidoAtiva(99));
    EXPECT_FALSE(ValidaCategoriaPedidoAtiva(3));
    EXPECT_EQ(caixas.shown(), QStringList({QStringLiteral("warning: Atenção: Categoria não cadastrada!"),
                                           QStringLiteral("error: Atenção: Atenção! Esta categoria está desativada!")}));
}

// Membership is the logged-in user's, directly or through another role, by the role's name
// in lower case.
TEST_F(RotinasParametrosTest, PapelDoUsuarioDaSessaoDiretoOuHerdado) {
    // Roles belong to the whole PostgreSQL server, so a random suffix keeps runs from colliding.
    // Id128 gives hexadecimal digits without braces or hyphens, which lets the names stand
    // unquoted in the SQL.
    const QString sufixo = QUuid::createUuid().toString(QUuid::Id128).left(12);
    const QString direto = QStringLiteral("param_direto_") + sufixo;
    const QString herdado = QStringLiteral("param_herdado_") + sufixo;
    const QString alheio = QStringLiteral("param_alheio_") + sufixo;
    // Builds the chain user, direto, herdado; alheio is created but granted to nobody.
    TestDatabase::instance().adminExec(QStringLiteral("CREATE ROLE %1; CREATE ROLE %2; CREATE ROLE %3; GRANT %1 TO \"%4\"; "
                                                      "GRANT %2 TO %1;")
                                           .arg(direto, herdado, alheio, TestDatabase::instance().userA().user));
    // The role was created in lower case, so this passes only if the routine ignores the case of
    // its argument.
    EXPECT_TRUE(UsuarioPossuiRole(direto.toUpper()));
    EXPECT_TRUE(UsuarioPossuiRole(herdado));
    EXPECT_FALSE(UsuarioPossuiRole(alheio));
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this removal.
    TestDatabase::instance().adminExec(QStringLiteral("DROP ROLE %1; DROP ROLE %2; DROP ROLE %3").arg(direto, herdado, alheio));
}

TEST_F(RotinasParametrosTest, DiferimentoHabilitaOuZeraOCampo) {
    db::MemTable tabela;
    tabela.addField(QStringLiteral("VALOR"), db::FieldType::Decimal, 0);
    tabela.open();
    tabela.append();
    // A value other than 0, so that a kept field can be told from a zeroed one.
    tabela.fieldByName(QStringLiteral("VALOR")).setAsInteger(7);
    db::DataSource fonte(&tabela);
    DBEdit edit;
    edit.bind(&fonte, QStringLiteral("VALOR"));

    HabilitaCampoDiferimento(QStringLiteral("051"), &edit, -1);  // the situation defers
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("VALOR")).asInteger(), 7);

    HabilitaCampoDiferimento(QString(), &edit, -1);  // no code: off and zeroed
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("VALOR")).asInteger(), 0);
    // The integer check could also pass on a null that reads as 0, so null is ruled out
    // separately.
    EXPECT_FALSE(tabela.fieldByName(QStringLiteral("VALOR")).isNull());

    // The field is already 0 from the call before, so only the disabled state is checked here.
    HabilitaCampoDiferimento(QStringLiteral("000"), &edit, -1);
    EXPECT_FALSE(edit.isEnabled());
}

// A second click cuts at the marker the first one wrote: one wrapping select, one order.
TEST_F(RotinasParametrosTest, OrdenarDuasVezesMantemUmEnvoltorio) {
    db::Query query(Data_Base(), {QStringLiteral("SELECT codigo_situacao_tributaria, descricao FROM zorve_fis.situacao_tributaria")});
    query.open();
    db::DataSource fonte(&query);
    DBGrid grade;
    grade.setDataSource(&fonte);
    grade.addColumn(QStringLiteral("descricao"));
    // The second pass receives the SQL the first one rewrote; wrapping it again would make both
    // counts below 2.
    for (int vez = 0; vez < 2; ++vez) OrdenaGridPorColuna(&grade, grade.column(0));
    const QString texto = query.sql().text();
    EXPECT_EQ(texto.count(QStringLiteral("SELECT * FROM (")), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("ORDER BY \"")), 1) << texto.toStdString();
    // Nothing may follow the column name, so the second click does not turn the order to
    // descending.
    EXPECT_TRUE(texto.endsWith(QStringLiteral("ORDER BY \"descricao\""))) << texto.toStdString();
    ASSERT_TRUE(query.active());
    query.first();
    // CURTA sorts first among the seeded descriptions, which holds only while no other row in the
    // table sorts ahead of it.
    EXPECT_EQ(query.fieldByName(QStringLiteral("descricao")).asString(), QStringLiteral("CURTA"));
}

}  // namespace
