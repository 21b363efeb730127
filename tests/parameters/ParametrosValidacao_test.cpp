// The checks before a parameters row is posted, and its save with the Funrural texts.
#include "ParametrosFixture.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "support/RoundTrips.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QScopeGuard>

#include <functional>

namespace {

// Works on the main table directly: each test starts with the row of company 1 in edit, and a post
// runs the checks. The list window is created but not shown. The members are public because the
// lambdas in the table of refusals call campo through a reference to this class, which protected
// access would not allow from the derived test class.
class ParametrosValidacaoTest : public ParametrosFixture {
public:
    void SetUp() override {
        ParametrosFixture::SetUp();
        lista = std::make_unique<TF_ParametrosCompraGado>();
        lista->MainTable.open();
        // If the row is missing, setup stops here and the test body is not run, instead of editing
        // some other company's row.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {1}));
        lista->MainTable.edit();
    }
    db::Field& campo(const char* nome) { return lista->MainTable.fieldByName(QString::fromUtf8(nome)); }
    // What the stored row is, to show that a refusal wrote nothing.
    static QString linhaGravada() {
        // The digest covers the whole row as text, so a change in any column shows without naming
        // the columns.
        return adminValue(QStringLiteral("SELECT md5(CAST(p.* AS text)) FROM zorve_pec.parametros p WHERE codigo_empresa = 1"));
    }

    std::unique_ptr<TF_ParametrosCompraGado> lista;
};

TEST_F(ParametrosValidacaoTest, LinhaValidaPassaEGrava) {
    // Five is the limit itself; the table of refusals has the four-letter LOCA.
    campo("LOCAL_RECEBIMENTO_ANIMAIS").setAsString(QStringLiteral("CINCO"));  // five characters pass
    // Destination and weight are already on in the fixture's row, so these two bring the count to
    // four, the highest allowed.
    campo("EXIBIR_RESUMO_ABATE_SEXO").setAsInteger(1);
    campo("EXIBIR_RESUMO_ABATE_ESPECIE").setAsInteger(1);  // four summaries pass
    // Compared as a decimal, 2.30 equals the total of 2.3 in spite of the extra zero.
    campo("FUNRURAL_PESSOA_FISICA").setAsDecimal(Decimal::parse("2.30"));
    // The user gives the group's code, and the post stores its sequence: code 200 becomes 2 in the
    // row.
    campo("CODIGO_GRUPO_ICMS").setAsInteger(200);
    lista->MainTable.post();
    EXPECT_EQ(adminValue(QStringLiteral("SELECT concat_ws('|', local_recebimento_animais, sequencial_grupo_icms, "
                                        "forma_impressao_etiqueta, id_api_class_auto_carcaca) "
                                        "FROM zorve_pec.parametros WHERE codigo_empresa = 1")),
              QStringLiteral("CINCO|2|UN|7"));
    // The description is not stored with the row; the post fills it in for display from the API's
    // id.
    EXPECT_EQ(campo("DESC_API_CLASS_AUTO_CARCACA").asString(), QStringLiteral("CLASSIFICADOR"));
}

// The chain's reads go together: a valid row's plain post reads what every check needs in
// one round trip, then writes the row and its texts in a transaction of its own (its start,
// the row with its savepoint, the savepoint's release once the row was found, the texts, the
// commit).
TEST_F(ParametrosValidacaoTest, LeiturasDaCadeiaNumaSoIda) {
    campo("LOCAL_RECEBIMENTO_ANIMAIS").setAsString(QStringLiteral("CINCO"));
    // The counter starts after the row is in edit, so it sees the post alone: one read plus the
    // five steps of the transaction make 6.
    RoundTrips idas(conn);
    lista->MainTable.post();
    EXPECT_EQ(idas.count(), 6) << idas.report().toStdString();
}

// Each mutation of the valid row is refused by its own check, with its message, clearing
// what that check clears, writing nothing and leaving the row in edit.
TEST_F(ParametrosValidacaoTest, CadaRecusaComSuaMensagem) {
    using K = Dialogs::Kind;
    // One refusal: the change that breaks the valid row, the kind and text of the box it must
    // raise, and the field the check empties. A null limpa means there is no such field to look
    // at.
    struct Caso {
        const char* nome;
        std::function<void(ParametrosValidacaoTest&)> muda;
        K tipo;
        QString mensagem;
        const char* limpa;
    };
    // The inner lambda copies the column and the value, because it runs after poe has returned.
    auto poe = [](const char* coluna, const QVariant& valor) {
        return [=](ParametrosValidacaoTest& t) { t.campo(coluna).setValue(valor); };
    };
    // For rules that join two fields, such as an option that is on while the field it needs is
    // empty.
    auto poeDois = [](const char* a, const QVariant& va, const char* b, const QVariant& vb) {
        return [=](ParametrosValidacaoTest& t) {
            t.campo(a).setValue(va);
            t.campo(b).setValue(vb);
        };
    };
    // Each case breaks the valid row in just one respect, so no other check answers first. An
    // empty QVariant clears the field, and "-0,01" and "2,31" are given as text with a decimal
    // comma. Layouts 5 and 99 show that an inactive layout and one that doesn't exist get the same
    // message.
    const Caso casos[] = {
        {"1 ocorrência que não deduz, TFSA sem uso", poe("TFSA_CODIGO_OCORRENCIA", 3), K::Warning,
         QStringLiteral("Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique"), nullptr},
        {"2 layout inativo", poe("ID_LAYOUT_ETQ_ABATE", 5), K::Error,
         QStringLiteral("O Layout (5) encontra-se inativo! Por favor, verifique! "), nullptr},
        {"3 layout inexistente", poe("LAYOUT_ETIQUETA_CLASSIFICACAO", 99), K::Error,
         QStringLiteral("O Layout (99) encontra-se inativo! Por favor, verifique! "), nullptr},
        {"4 banda com crachá", poeDois("UTILIZA_DESCLASSIFICACAO_BANDA", 1, "METODO_IDENTIFICA_ANIMAL_ABATE", "C"), K::Warning,
         QStringLiteral("Atenção! Quando o Método de Identificação do animal na Rastreabilidade é por \"Crahá\", não é possível "
                        "utilizar o \"Controle Desclassificação por Banda\"!"), nullptr},
        {"5 fundepec e fundeinfra", poeDois("DESCONTAR_FUNDEPEC", 1, "DESCONTAR_FUNDEINFRA", 1), K::Warning,
         QStringLiteral("Atenção! Não pode ativar a geração do Fundepec e Fundeinfra ao mesmo tempo. Desative uma opção!."), nullptr},
        {"7 tolerância zero", poeDois("UTILIZA_TOLERANCIA_DESCL_IDADE", 1, "TOLERANCIA_MES", 0), K::Warning,
         QStringLiteral("Atenção! Informe a Tolerância para Desclassificação por Idade - Aba Abate - Rastreabilidade - Ponto de "
                        "Controle - Ponto de Controle #1"), nullptr},
        {"9 TFSA sem moeda", poeDois("TFSA_UTILIZA", 1, "TFSA_CODIGO_INDICE", QVariant()), K::Warning,
         QStringLiteral("Atenção! Informe o Código da Moeda TFSA no Acerto - Aba Faturamento / TFSA"), nullptr},
        {"11 local de quatro caracteres", poe("LOCAL_RECEBIMENTO_ANIMAIS", "LOCA"), K::Warning,
         QStringLiteral("Atenção! O Local Recebimento de Animais - Aba Abate / Escala - não poder ser menor que 5 caracteres."), nullptr},
        {"12 categoria de saída inativa", poe("CATEGORIA_DEVOLUCAO_SAIDA", 3), K::Error,
         QStringLiteral("Atenção! Esta categoria está desativada!"), nullptr},
        {"16 endereçamento sem almoxarifado", poeDois("UTILIZA_END_CLASS_FINAL", 1, "CODIGO_ALMOXARIFADO_PADRAO", QVariant()), K::Error,
         QStringLiteral("Como Utiliza Endereçamento na Classificação Final, o Almoxarifado Padrão deve ser preenchido! "), nullptr},
        {"18 forma de etiqueta desconhecida", poe("DESCRICAO_FORMA_IMPRESSAO_ETQ", "Inteira"), K::Warning,
         QStringLiteral("O campo \"Forma de Impressão Etiqueta\" deve conter algum dos seguintes valores:\r-> Única\r\n"
                        "-> Traseiro/Dianteiro\r-> Traseiro/PA/Dianteiro"), nullptr},
        {"21 tipo de imposto de saída", poe("TIPO_IMPOSTO_FUNRURAL", 20), K::Error,
         QStringLiteral("Tipo Imposto Funrural/Descontos não é do tipo entrada !"), "TIPO_IMPOSTO_FUNRURAL"},
        {"21 tipo de imposto 1 a 4", poe("TIPO_IMPOSTO_FUNRURAL", 1), K::Error, QStringLiteral("Tipo Imposto inválido !"),
         "TIPO_IMPOSTO_FUNRURAL"},
        {"22 unidade não visível", poe("UNIDADE_MEDIDA_NOTA_ENTRADA", "UN"), K::Warning,
         QStringLiteral("Atenção Unidade de Medida não permitida para o Faturamento de Entrada de Matéria Prima!"), nullptr},
        {"25 cinco resumos",
         [](ParametrosValidacaoTest& t) {
             // Five fields are needed here, so the case brings its own lambda. It is one summary
             // more than the four that pass.
             for (const char* r : {"EXIBIR_RESUMO_ABATE_DESTINO", "EXIBIR_RESUMO_ABATE_SEXO", "EXIBIR_RESUMO_ABATE_PESO",
                                   "EXIBIR_RESUMO_ABATE_ESPECIE", "EXIBIR_RESUMO_ABATE_CLASSIF"})
                 t.campo(r).setAsInteger(1);
         },
         K::Warning, QStringLiteral("Não é Permitido marcar os Cinco resumos para o Abate, devido ao Posicionamento de Tela, Marque no Máximo Quatro!"),
         nullptr},
        {"26 nenhum resumo", poeDois("EXIBIR_RESUMO_ABATE_DESTINO", 0, "EXIBIR_RESUMO_ABATE_PESO", 0), K::Warning,
         QStringLiteral("É Necessário Marcar ao Menos um Resumo de Abate!"), nullptr},
        {"27 rendimento negativo", poe("RENDIMENTO_PADRAO_CARCACA", "-0,01"), K::Warning,
         QStringLiteral("ATENÇÃO! O Redinmento Padrão da Carcaça deverá ser maior que 0 (Zero). Por favor verique."), nullptr},
        {"29 mortos sem qualidade", poeDois("INFORMAR_ANIMAIS_MORTOS", 1, "QUALIDADE_SEQUESTRO", QVariant()), K::Warning,
         QStringLiteral("Operação não permitida! Foi marcado o campo Informar Animais Mortos no Acerto e não foram informados "
                        "todos os dados referentes ao Destino e a Qualidade. Por favor verifique."), nullptr},
        {"30 fundepec sem alíquota",
         [](ParametrosValidacaoTest& t) {
             // The option is on and its description is given, which leaves the missing rate as the
             // only thing to refuse.
             t.campo("DESCONTAR_FUNDEPEC").setAsInteger(1);
             t.campo("DESCRICAO_CAMPO_FUNDEPEC").setAsString(QStringLiteral("FUNDEPEC"));
             t.campo("ALIQUOTA_FUNDEPEC").clear();
         },
         K::Information,
         QStringLiteral("É necessário informar a Alíquota Fundepec!"), nullptr},
        {"32 funrural PF diferente das parcelas", poe("FUNRURAL_PESSOA_FISICA", "2,31"), K::Warning,
         QStringLiteral("Atenção! O Percetual do Funrural Pessoa Física esta diferente do Total de Percentual da Composição da "
                        "Alíquota - Aba Faturamento - Funrural - Composição Alíquota"), nullptr},
        {"34 previdência igual ao funrural", poe("TIPO_IMPOSTO_CONTRIBUICAO_PREV", 10), K::Error,
         QStringLiteral("Tipo Imposto Contribuição Previdenciária não pode ser Igual ao Tipo Imposto Funrural! Por favor Verique."),
         "TIPO_IMPOSTO_CONTRIBUICAO_PREV"},
        {"35 GILRAT não cadastrado", poe("TIPO_IMPOSTO_GILRAT", 98), K::Error, QStringLiteral("Tipo Imposto GILRAT não cadastrado !"),
         "TIPO_IMPOSTO_GILRAT"},
        {"36 SENAR igual ao GILRAT", poe("TIPO_IMPOSTO_SENAR", 12), K::Error,
         QStringLiteral("Tipo Imposto SENAR não pode ser igual ao Tipo Imposto GILRAT! Por favor Verifique."), "TIPO_IMPOSTO_SENAR"},
        {"37 API ausente", poe("ID_API_CLASS_AUTO_CARCACA", QVariant()), K::Error,
         QStringLiteral("Atenção! É obrigatório informar a Api de Classificação Automatizada de Carcaças. Por favor verifique!"),
         "DESC_API_CLASS_AUTO_CARCACA"},
        {"37 API não localizada", poe("ID_API_CLASS_AUTO_CARCACA", 99), K::Error,
         QStringLiteral("Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!"),
         "DESC_API_CLASS_AUTO_CARCACA"},
    };
    // Taken once before the loop, so a write by any case would also show in the ones after it.
    const QString antes = linhaGravada();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A refused post leaves the row in edit with the changed values. Cancelling first gives
        // each case the valid row again; otherwise an earlier mistake would be refused in its
        // place.
        lista->MainTable.cancel();
        lista->MainTable.edit();
        c.muda(*this);
        {
            ScriptedDialogs caixas;
            caixas.expect(c.tipo, c.mensagem);
            // The box alone is not enough: the check must also throw Abort, or the post would go
            // on to write.
            EXPECT_THROW(lista->MainTable.post(), Abort);
        }
        EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Edit);
        // Cases without a cleared field skip this, since campo needs a name.
        if (c.limpa) {
            EXPECT_TRUE(campo(c.limpa).isNull());
        }
        EXPECT_EQ(linhaGravada(), antes);
    }
}

// With the unified chart of accounts the commitments must be the company's analytic
// accounts; an empty transfer account is not asked for, an empty Funrural account is.
TEST_F(ParametrosValidacaoTest, ContasDoPlanoUnificado) {
    // The window is not opened by a button here, so the test itself sets the global and the table
    // that the checks work with.
    TF_ParametrosCompraGadoDetalhe detalhe(&lista->DS_MainTable, lista.get());
    F_ParametrosCompraGadoDetalhe = &detalhe;
    detalhe.MainTable = &lista->MainTable;
    // The setting has to be in the database before show(), which is when the window takes it into
    // plano_contas_unificado.
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 1"));
    detalhe.show();  // read at every show
    // Hidden again at once, so the posts below run with the window out of view and the focus is
    // not involved.
    detalhe.hide();
    ASSERT_EQ(detalhe.plano_contas_unificado, 1);
    campo("EMPENHO_TRANSFERENCIA").clear();
    // The reverse of giving code 200: without a code, the post leaves the sequence empty too.
    campo("CODIGO_GRUPO_ICMS").clear();
    lista->MainTable.post();
    EXPECT_TRUE(lista->MainTable.fieldByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).isNull());

    // The post above succeeded and ended the edit, so the row has to be opened again.
    lista->MainTable.edit();
    campo("EMPENHO_FUNRURAL").clear();
    ScriptedDialogs caixas;
    caixas.expect(Dialogs::Kind::Error, QStringLiteral("Conta Contábil Funrural inválida, não pertencente á empresa ou não visível no "
                                                       "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
    EXPECT_THROW(lista->MainTable.post(), Abort);
}

// An inactive category is refused only where the user sees it, and the focus goes there.
TEST_F(ParametrosValidacaoTest, CategoriaInativaSoNaPaginaMostrada) {
    TF_ParametrosCompraGadoDetalhe detalhe(&lista->DS_MainTable, lista.get());
    F_ParametrosCompraGadoDetalhe = &detalhe;
    detalhe.MainTable = &lista->MainTable;
    // Fetched early to be compared with the focus at the end.
    auto* edit = detalhe.controle("DBEdit6");
    campo("CATEGORIA_A_PRAZO").setAsInteger(5);
    // Category 5 is now stored with the row. The second post is refused for it though nothing was
    // changed in between, so the window being on view is the only difference.
    lista->MainTable.post();  // the window is not on view

    lista->MainTable.edit();
    detalhe.show();
    // The field sits in a page within a page, so both tab controls have to be turned before the
    // user could see it.
    detalhe.controle<QTabWidget>("PageControl1")->setCurrentWidget(detalhe.controle("tsFaturamento"));
    detalhe.controle<QTabWidget>("PageControl3")->setCurrentWidget(detalhe.controle("tsNatureza"));
    ScriptedDialogs caixas;
    caixas.expect(Dialogs::Kind::Error, QStringLiteral("Categoria a Prazo informada não está ativa! "));
    EXPECT_THROW(lista->MainTable.post(), Abort);
    // The window's own focusWidget() is asked, which answers even when the window is not the
    // active one on the desktop.
    EXPECT_EQ(detalhe.focusWidget(), edit);
    detalhe.hide();
}

// The detail window's save writes the row and the Funrural texts in one transaction; a
// server refusal undoes all of it and leaves the row in edit with what was typed.
TEST_F(ParametrosValidacaoTest, GravaLinhaETextosJuntosOuNada) {
    // Ends the edit begun in SetUp, so the detail window is attached to a table at rest and the
    // edit starts afterwards.
    lista->MainTable.cancel();
    TF_ParametrosCompraGadoDetalhe detalhe(&lista->DS_MainTable, lista.get());
    F_ParametrosCompraGadoDetalhe = &detalhe;
    // The texts are written by this hook during the save, and only when it is not a deletion. That
    // places them in the same transaction as the row.
    detalhe.OnCommit = [this](bool exclusao) {
        if (!exclusao) lista->GravaTextosFunrural();
    };
    detalhe.MainTable = &lista->MainTable;

    lista->MainTable.edit();
    campo("OBSERVACAO_FUNRURAL_FOLHA").setAsString(QStringLiteral("NOVA FOLHA"));
    // The texts have to be written under the new company code. The typed one and the untouched
    // RECEITA must both be found in the row of company 2.
    campo("CODIGO_EMPRESA").setAsInteger(2);  // the row moves to company 2
    detalhe.Grava();
    EXPECT_EQ(adminValue(QStringLiteral("SELECT concat_ws('|', codigo_empresa, observacao_funrural_folha, "
                                        "observacao_funrural_receita) FROM zorve_pec.parametros")),
              QStringLiteral("2|NOVA FOLHA|RECEITA"));

    // A new row for a company that already has one.
    lista->MainTable.insert();
    campo("CODIGO_EMPRESA").setAsInteger(2);
    campo("OBSERVACAO_FUNRURAL_FOLHA").setAsString(QStringLiteral("OUTRA"));
    // The contribution alone makes up the total of 2.3, so the sum of the parts holds. The row has
    // to pass the checks for the server to be the one that refuses the duplicate company.
    for (const char* c : {"FUNRURAL_PF_CONTRIBUICAO"}) campo(c).setAsDecimal(Decimal::parse("2.3"));
    campo("FUNRURAL_PF_TOTAL").setAsDecimal(Decimal::parse("2.3"));
    EXPECT_THROW(detalhe.Grava(), db::DatabaseError);
    // The row was started as an insert, yet after the failed save it is in edit, still holding
    // OUTRA.
    EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Edit);
    EXPECT_EQ(campo("OBSERVACAO_FUNRURAL_FOLHA").asString(), QStringLiteral("OUTRA"));
    // The failed save must leave no transaction open, or the next one would start inside it.
    EXPECT_FALSE(Data_Base().inTransaction());
    // Still one row with the earlier text, so neither the row nor its text was kept by the server.
    EXPECT_EQ(adminValue(QStringLiteral("SELECT concat_ws('|', count(*), max(observacao_funrural_folha)) FROM zorve_pec.parametros")),
              QStringLiteral("1|NOVA FOLHA"));
    // The edit is dropped first and then the pending row, so the table holds no unwritten change
    // when the windows are destroyed.
    lista->MainTable.cancel();
    lista->MainTable.cancelUpdates();
}

}  // namespace
