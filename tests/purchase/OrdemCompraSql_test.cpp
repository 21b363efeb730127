// The queries of the purchase order list on the demo plant, as an ordinary user.
#include "purchase/U_OrdemCompraSql.h"

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "support/DataModuleFixture.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "purchase/DemoCompra.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QPair>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Runs the purchase order list's SQL texts directly, without a window, and compares their rows
// with counts and values that the administrator reads from the tables. The main query sits in
// lista, rebuilt for each test; parametrosDaCarga() gives it the parameters of a normal load, a
// test narrows them if it needs to, and only then opens it. Later tests write through the update
// statements, then run the smaller queries for lines, company parameters, approvers and calendar,
// and finally the server functions. Expected results are mostly computed from the tables, so they
// follow the demo data.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The tests share the demo data loaded once for the suite, while the query object is new in each
// test, so parameters and pending changes do not pass from one to the next.
class OrdemCompraSqlTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Built after the base SetUp because it needs the data module's Database1. It is left
        // closed: the parameters have to be set before it opens.
        lista = std::make_unique<db::Query>(DataModule_Library->Database1, OrdemCompraSql::mainTable());
    }
    void TearDown() override {
        // The query refers to Database1, so it is destroyed before the base fixture takes its own
        // parts down.
        lista.reset();
        DataModuleFixture::TearDown();
    }

    // The load of the list window: every state, the slaughter dates of the 29 days
    // around today.
    void parametrosDaCarga(int linha) {
        db::Query& q = *lista;
        q.paramByName(QStringLiteral("EMPRESA")).setAsInteger(1);
        q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsInteger(linha);
        // Zero means "no restriction" for the search ids, which is why the load test can expect
        // all the orders of the line. The three names at the end are the other kinds of date the
        // period could apply to.
        for (const char* nome : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                                 "ID_ORDEM_COMPRA_GADO", "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
            q.paramByName(QLatin1String(nome)).setAsInteger(0);
        // With the other date kinds at 0, this makes the period apply to the slaughter date; the
        // expected counts below filter on data_abate for the same reason.
        q.paramByName(QStringLiteral("ABATE")).setAsInteger(1);
        // One state for each of SITUACAO1 to SITUACAO6, so none is left out. The loop index starts
        // at 0 and the parameter names at 1, hence i + 1.
        const QStringList situacoes{"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i)
            q.paramByName(QStringLiteral("SITUACAO%1").arg(i + 1)).setAsString(situacoes[i]);
        const QDate hoje = QDate::currentDate();
        // Both ends are included: 14 days back, today and 14 days ahead make 29.
        q.paramByName(QStringLiteral("DATA_INICIO")).setAsDate(hoje.addDays(-14));
        q.paramByName(QStringLiteral("DATA_FIM")).setAsDate(hoje.addDays(14));
    }

    // Field names carry accents, such as "Situação", so the literal is decoded as UTF-8; reading
    // it as Latin-1 would look for a different name.
    QString texto(const char* campo) const { return lista->fieldByName(QString::fromUtf8(campo)).asString(); }

    std::unique_ptr<db::Query> lista;
    // Handed to the query by pointer, so it must live as long as the query does; TearDown destroys
    // the query while this member still exists.
    const db::UpdateSql atualizacao = OrdemCompraSql::updateMainTable();
};

TEST_F(OrdemCompraSqlTest, ListaTodasAsOrdensDaLinhaNoPeriodoComOsCamposCalculados) {
    parametrosDaCarga(1);
    lista->open();
    // The same restriction written straight on the table, without the query's joins: a join that
    // dropped or doubled orders would make the two counts differ.
    const int esperadas = adminValor(QStringLiteral(
        "SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_linha_producao = 1 AND codigo_empresa = 1 "
        "AND data_abate BETWEEN current_date - 14 AND current_date + 14")).toInt();
    // Guards the comparison below against passing on an almost empty table.
    ASSERT_GT(esperadas, 100);
    EXPECT_EQ(lista->recordCount(), esperadas);

    // An order with items, a monitoring request and a property of a known producer.
    const QString id = adminValor(QStringLiteral(
        "SELECT min(oc.id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado oc "
        "JOIN zorve_pec.ordem_compra_monitoramento m USING (id_ordem_compra_gado) "
        "WHERE oc.id_linha_producao = 1 AND oc.negociacao_mercado_futuro = 1 AND oc.id_entidade_acessor IS NOT NULL"));
    // Fatal on failure, since the checks that follow read the current row and would otherwise
    // judge some other order.
    ASSERT_TRUE(lista->locate(QStringLiteral("Número Ordem Compra"), {id.toLongLong()}));
    EXPECT_EQ(texto("ID_ORDEM_COMPRA_GADO"), id);
    // The total is the sum over the items of average weight × price × quantity, rounded to two
    // decimals at the end and not per item. Comparing as text also checks the number of decimals.
    EXPECT_EQ(lista->fieldByName(QStringLiteral("Valor Total")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT round(sum(peso_medio * valor_arroba * quantidade), 2) "
                                        "FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(id)));
    EXPECT_EQ(texto("Descrição Situação"),
              adminValor(QStringLiteral("SELECT zorve_pec.pkg_ordem_compra_gado_descricao_situacao(situacao) "
                                        "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(id)));
    // Compared as decimals, so the sum must be exact, with no floating point tolerance.
    EXPECT_EQ(lista->fieldByName(QStringLiteral("Distância Total")).asDecimal(),
              lista->fieldByName(QStringLiteral("Distância Terra")).asDecimal() +
                  lista->fieldByName(QStringLiteral("Distância Asfalto")).asDecimal());
    EXPECT_GT(lista->fieldByName(QStringLiteral("Distância Asfalto")).asFloat(), 0.0);
    EXPECT_FALSE(texto("Cidade").isEmpty());
    EXPECT_EQ(texto("UF").size(), 2);
    EXPECT_EQ(texto("Descrição Moeda"), QStringLiteral("REAL"));

    const QString html = texto("NUMERO_DESCRICAO_OC");
    // The prefix stops in the middle of the colour name, because the font colour may vary while
    // the rest of the markup is fixed.
    EXPECT_TRUE(html.startsWith(QStringLiteral("<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"cl")));
    EXPECT_TRUE(html.contains(QStringLiteral("\r\n<P align=\"left\">O.C: Nº %1</P>").arg(id)));
    // Only the first 20 characters of the producer's name are compared, which leaves room for a
    // name shortened in the planner text.
    EXPECT_TRUE(html.contains(QStringLiteral("<P align=\"left\">Pec: ") + texto("Pecuarista").left(20)));
    EXPECT_TRUE(html.contains(QStringLiteral("Cabeças: ") + texto("CABECA")));
    // Expected because the order was picked with negociacao_mercado_futuro = 1.
    EXPECT_TRUE(html.contains(QStringLiteral("Mercado Futuro</P>")));

    const QDate hoje = QDate::currentDate();
    // The month names are listed here in Portuguese so that the check does not depend on the
    // locale of the machine that runs it.
    const QStringList meses{"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                            "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // The day is padded to two digits: 5 March 2031 gives "05 de Março de 2031". The month counts
    // from 1 and the list from 0, hence the - 1.
    EXPECT_EQ(texto("Emissão"), QStringLiteral("%1 de %2 de %3")
                                    .arg(hoje.day(), 2, 10, QLatin1Char('0'))
                                    .arg(meses[hoje.month() - 1])
                                    .arg(hoje.year()));
}

TEST_F(OrdemCompraSqlTest, CadaDiaNumeraSuasOrdensAPartirDeZeroPelaOrdemDoNumero) {
    parametrosDaCarga(2);
    lista->open();
    // Groups the rows by slaughter day as pairs of order number and position in the day, whatever
    // order the query returns them in.
    QMap<QDate, QList<QPair<qint64, int>>> porDia;
    for (lista->first(); !lista->eof(); lista->next())
        porDia[lista->fieldByName(QStringLiteral("Data Abate")).asDateTime().date()].append(
            {lista->fieldByName(QStringLiteral("Número Ordem Compra")).asInteger(),
             static_cast<int>(lista->fieldByName(QStringLiteral("CAMPO_RESOURCE")).asInteger())});
    EXPECT_EQ(porDia.size(), 29);
    for (auto dia = porDia.begin(); dia != porDia.end(); ++dia) {
        // Pairs sort by their first part, the order number, so after sorting the position must
        // equal the index: orders 12, 15 and 19 of one day must carry 0, 1 and 2.
        std::sort(dia->begin(), dia->end());
        for (int i = 0; i < dia->size(); ++i) EXPECT_EQ(dia->at(i).second, i) << dia.key().toString().toStdString();
    }
}

TEST_F(OrdemCompraSqlTest, OsParametrosDaPesquisaRestringemALista) {
    // One search parameter, the value given to it, and the SQL condition that should select the
    // same orders from the table.
    struct Caso {
        const char* parametro;
        QString valor;
        QString condicao;  // the same restriction, on the table
    };
    const QString especie = QStringLiteral("4");
    const QString assessor = QStringLiteral("203");
    const QString produtor = adminValor(QStringLiteral(
        "SELECT min(id_entidade_proprietario) FROM zorve_pec.ordem_compra_gado WHERE id_linha_producao = 1"));
    const QString ordem = adminValor(QStringLiteral(
        "SELECT max(id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado WHERE id_linha_producao = 1"));
    // Gives the newest order of the line an item of species 4, so the species case has at least
    // one order to find.
    admin(QStringLiteral("INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) "
                         "VALUES (%1, 4, 1)").arg(ordem));
    const Caso casos[] = {
        {"ASSESSOR", assessor, QStringLiteral("oc.id_entidade_acessor = ") + assessor},
        {"PROPRIETARIO", produtor, QStringLiteral("oc.id_entidade_proprietario = ") + produtor},
        {"ID_ORDEM_COMPRA_GADO", ordem, QStringLiteral("oc.id_ordem_compra_gado = ") + ordem},
        {"ID_ESPECIE_GADO", especie, QStringLiteral("EXISTS (SELECT 1 FROM zorve_pec.item_ordem_compra_gado i WHERE "
                                                    "i.id_ordem_compra_gado = oc.id_ordem_compra_gado AND i.id_especie_gado = 4)")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.parametro);
        lista->close();
        // Sets the whole load again for each case; otherwise the filter of the previous case would
        // still apply and narrow this one too.
        parametrosDaCarga(1);
        lista->paramByName(QLatin1String(caso.parametro)).setAsInteger(caso.valor.toLongLong());
        lista->open();
        const int esperadas = adminValor(QStringLiteral(
            "SELECT count(*) FROM zorve_pec.ordem_compra_gado oc WHERE oc.id_linha_producao = 1 "
            "AND oc.data_abate BETWEEN current_date - 14 AND current_date + 14 AND %1").arg(caso.condicao)).toInt();
        // Two counts of 0 would agree without proving that the filter works.
        EXPECT_GT(esperadas, 0);
        EXPECT_EQ(lista->recordCount(), esperadas);
    }

    // Only the states asked for; an empty state shows nothing of it.
    lista->close();
    parametrosDaCarga(1);
    // Empties the six states first and then asks for one, so a row in another state can only come
    // from a state parameter that was not respected.
    for (int i = 1; i <= 6; ++i) lista->paramByName(QStringLiteral("SITUACAO%1").arg(i)).setAsString(QString());
    lista->paramByName(QStringLiteral("SITUACAO6")).setAsString(QStringLiteral("CA"));
    lista->open();
    ASSERT_GT(lista->recordCount(), 0);
    for (lista->first(); !lista->eof(); lista->next()) EXPECT_EQ(texto("Situação"), QStringLiteral("CA"));

    // The window's first open, before any parameter is set, lists nothing.
    db::Query vazia(DataModule_Library->Database1, OrdemCompraSql::mainTable());
    // A separate query object, since lista already has its parameters set.
    vazia.open();
    EXPECT_TRUE(vazia.isEmpty());
}

TEST_F(OrdemCompraSqlTest, OsComandosDeGravacaoEscrevemAOrdemEAApagam) {
    parametrosDaCarga(1);
    // Supplies the statements for insert, update and delete. The list's own SELECT is a calculated
    // join, so the writes need statements of their own.
    lista->setUpdateObject(&atualizacao);
    lista->open();
    lista->first();
    // Read before the edit, as the stored row is looked up by this number afterwards.
    const QString id = texto("Número Ordem Compra");
    const QDateTime novoAbate(QDate::currentDate().addDays(3), QTime(0, 0));
    lista->edit();
    lista->fieldByName(QStringLiteral("Data Abate")).setAsDateTime(novoAbate);
    lista->fieldByName(QStringLiteral("Observação")).setAsString(QStringLiteral("Embarque às 5h"));
    // A write takes three steps: post() closes the edit of the row, applyUpdates() sends it with
    // the update statements, and commitUpdates() settles it as no longer pending.
    lista->post();
    lista->applyUpdates();
    lista->commitUpdates();
    // Read through the administrator and not through lista, which would show the new values even
    // if nothing had been stored. The accent in the remark also checks the text encoding on its
    // way to the server.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT to_char(data_abate, 'YYYY-MM-DD') || ' ' || observacao "
                                        "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(id)),
              novoAbate.date().toString(Qt::ISODate) + QStringLiteral(" Embarque às 5h"));

    // A new order needs only what the window's defaults give it; the table marks it 'C'.
    lista->insert();
    // The test picks the number itself, as there is no window here to supply one.
    lista->fieldByName(QStringLiteral("Número Ordem Compra")).setAsInteger(900001);
    lista->fieldByName(QStringLiteral("Empresa")).setAsInteger(1);
    lista->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsInteger(1);
    lista->fieldByName(QStringLiteral("Situação")).setAsString(QStringLiteral("PE"));
    lista->fieldByName(QStringLiteral("Código Moeda")).setAsInteger(1);
    lista->fieldByName(QStringLiteral("Data Abate")).setAsDateTime(novoAbate);
    lista->post();
    lista->applyUpdates();
    lista->commitUpdates();
    // The two columns are joined: 'C' from tipo_registro, which the test did not set, followed by
    // the state 'PE'.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT tipo_registro || situacao FROM zorve_pec.ordem_compra_gado "
                                        "WHERE id_ordem_compra_gado = 900001")),
              QStringLiteral("CPE"));

    // Puts the cursor back on the test's own order; remove() acts on the current row, so a failed
    // search must stop the test here.
    ASSERT_TRUE(lista->locate(QStringLiteral("Número Ordem Compra"), {900001}));
    lista->remove();
    lista->applyUpdates();
    lista->commitUpdates();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 900001")),
              QStringLiteral("0"));
}

TEST_F(OrdemCompraSqlTest, AsLinhasSaoAsDasEmpresasPermitidasComAEmpresaDaSessaoPrimeiro) {
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    // A new query per call, so each one is answered for the company the session has at that
    // moment.
    auto linhas = [this]() {
        db::Query q(DataModule_Library->Database1, OrdemCompraSql::empresa());
        q.open();
        QList<qint64> ids;
        for (q.first(); !q.eof(); q.next()) ids << q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger();
        return ids;
    };
    PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(2)"));
    EXPECT_EQ(linhas(), (QList<qint64>{3, 1, 2}));  // line 4 is not a slaughter line
    PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
    EXPECT_EQ(linhas(), (QList<qint64>{1, 2, 3}));

    admin(QStringLiteral("DELETE FROM zorve.usuario_empresa WHERE usuario = '%1' AND codigo_empresa = 2").arg(usuario));
    EXPECT_EQ(linhas(), (QList<qint64>{1, 2}));
    // Gives the permission back, as it belongs to the shared demo data and not to this test.
    admin(QStringLiteral("INSERT INTO zorve.usuario_empresa VALUES ('%1', 2)").arg(usuario));
}

TEST_F(OrdemCompraSqlTest, OsParametrosDaEmpresaVemComOsNulosComoZero) {
    // Plants a real NULL, so that the 0 expected below has to come from the query's own
    // conversion.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = NULL WHERE codigo_empresa = 1"));
    db::Query compra(DataModule_Library->Database1, OrdemCompraSql::parametroCompra());
    compra.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
    compra.open();
    ASSERT_EQ(compra.recordCount(), 1);
    EXPECT_EQ(compra.fieldByName(QStringLiteral("UNIDADE_COMPRA")).asString(), QStringLiteral("@"));
    EXPECT_EQ(compra.fieldByName(QStringLiteral("INFORMAR_GUIA_RECOLHIMENTO")).asInteger(), 0);
    EXPECT_EQ(compra.fieldByName(QStringLiteral("UTILIZA_FECHAMENTO_PREVISAO")).asInteger(), 1);

    db::Query parametros(DataModule_Library->Database1, OrdemCompraSql::parametros());
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(1);
    parametros.open();
    ASSERT_EQ(parametros.recordCount(), 1);
    EXPECT_EQ(parametros.fieldByName(QStringLiteral("APROVACAO_ORDEM_COMPRA")).asInteger(), 1);
    // The value itself is left open; what matters is that the caller gets no null here.
    EXPECT_FALSE(parametros.fieldByName(QStringLiteral("ATIVA_ALCADA_COMPRA")).isNull());

    parametros.close();
    // A company without a parameter row gives an empty result, not a row of zeros, so callers have
    // to check for it.
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(99);
    parametros.open();
    EXPECT_TRUE(parametros.isEmpty());
}

TEST_F(OrdemCompraSqlTest, OAprovadorEOUsuarioDeNomeIgualSemDiferencaDeCaixa) {
    // The first name is stored with blanks around it and in lower case, so finding it needs both
    // trimming and a comparison without case. The second has an X where the searched MARIA_SOUZA
    // has "_", and would be found if the search used LIKE.
    admin(QStringLiteral("INSERT INTO zorve_pec.permissao_aprovacao (codigo_empresa, usuario) "
                         "VALUES (2, ' joao.silva '), (2, 'MARIAXSOUZA')"));
    struct Caso {
        const char* usuario;
        QString esperado;
    } const casos[] = {
        {"JOAO.SILVA", QStringLiteral("joao.silva")},
        {"Joao.Silva", QStringLiteral("joao.silva")},
        {"MARIA_SOUZA", QString()},  // "_" is a letter of the name, not a wildcard
        {"MARIA%", QString()},
        {"JOAO", QString()},
    };
    // The last two cases rule out partial matches: "MARIA%" must not act as a pattern, and "JOAO"
    // must not find "joao.silva" by its beginning.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.usuario);
        db::Query q(DataModule_Library->Database1, OrdemCompraSql::permissao());
        q.paramByName(QStringLiteral("EMPRESA")).setAsInteger(2);
        q.paramByName(QStringLiteral("USUARIO")).setAsString(QLatin1String(caso.usuario));
        q.open();
        // No row is turned into an empty string, so found and not found can be compared in the
        // same way.
        EXPECT_EQ(q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("USUARIO")).asString(), caso.esperado);
    }
}

TEST_F(OrdemCompraSqlTest, OCalendarioDaDataDoPeriodo) {
    db::Query q(DataModule_Library->Database1, OrdemCompraSql::calendario());
    q.paramByName(QStringLiteral("DATA")).setAsDate(QDate(2028, 2, 17));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("MES_INICIAL")).asInteger(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ANO_INICIAL")).asInteger(), 2028);
    // The weekday belongs to the first of the month, counted from Sunday = 1; the 17th itself is a
    // Thursday and would give 5.
    EXPECT_EQ(q.fieldByName(QStringLiteral("DIA_SEMANA_INICIAL")).asInteger(), 3);  // 01/02/2028 is a Tuesday
    // 2028 is a leap year, so the last day must be 29.
    EXPECT_EQ(q.fieldByName(QStringLiteral("ULTIMO_DIA_MES")).asDateTime().date(), QDate(2028, 2, 29));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DIA_MES")).asInteger(), 17);
}

TEST_F(OrdemCompraSqlTest, AsRotinasDoServidorRespondemComoAListaEsperaTambemSemDados) {
    admin(QStringLiteral("INSERT INTO zorve_pec.escala_ordem_compra_previsao (id_linha_producao, data_abate, situacao) "
                         "VALUES (2, current_date + 20, 'F')"));
    // An SQL expression and the exact text it must give. A number with fewer than 14 digits is
    // filled with zeros on the left: 5678000190 becomes 00.005.678/0001-90, and one already
    // formatted comes back unchanged.
    struct Caso {
        const char* expressao;
        const char* esperado;
    } const casos[] = {
        {"zorve.formata_cnpj('12345678000190')", "12.345.678/0001-90"},
        {"zorve.formata_cnpj('5678000190')", "00.005.678/0001-90"},
        {"zorve.formata_cnpj('12.345.678/0001-90')", "12.345.678/0001-90"},
        {"zorve_pec.pkg_ordem_compra_gado_descricao_situacao('AC')", "Calculada"},
        {"zorve_pec.pkg_escala_ordem_compra_situacao_previsao_empresa(2, current_date + 20 + interval '10 hours')", "F"},
        {"zorve_pec.pkg_escala_ordem_compra_situacao_previsao_empresa(1, current_date + 20)", "P"},
        {"zorve_pec.pkg_ordem_compra_monitoramento_status_monitoramento(-1)", "Não Solicitado"},
        {"zorve_pec.pkg_propriedade_rural_distanc_distancia_propriedade_rural(1001, 1, 'A')", "355.00"},
        {"zorve_pec.pkg_propriedade_rural_distanc_distancia_propriedade_rural(1001, 2, 'A')", "0"},
        {"zorve.permissao_empresa(1)", "1"},
        {"zorve.permissao_empresa(99)", "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.expressao);
        // The cast to text makes one comparison serve for results of different types and keeps
        // their written form, so 355.00 and 0 are told apart from 355 and 0.00.
        db::Query q(DataModule_Library->Database1, {QStringLiteral("SELECT CAST(%1 AS text) AS r FROM dual")
                                                        .arg(QString::fromUtf8(caso.expressao))});
        q.open();
        EXPECT_EQ(q.fieldByName(QStringLiteral("r")).asString(), QString::fromUtf8(caso.esperado));
    }
}

}  // namespace
