// The order search dialog of the list on the demo plant: its criteria become the list
// query's parameters, the producer edits take each other's place, invalid codes are
// reported and cleared, and its lookups bind the entity type.
#include "purchase/U_OrdemCompraPesquisa.h"

#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Reads the expected values straight from the database through the test support's admin access, so
// the assertions don't depend on the dialog's or the list's own queries. The result is text;
// counts and ids go through toInt().
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// Demo entities: advisor 201 has code 3001, producer 103 code 2003.
constexpr int kAssessor = 3001;
// The tests type these codes, but the list's parameters carry the entity ids: 3001 typed becomes
// "201", and 2003 becomes "103".
constexpr int kPecuarista = 2003;

// Each test starts with the list shown and its search dialog already open. It fills the dialog in,
// searches with SpeedButton1 and reads the outcome from the list's MainTable, either its bound
// parameters or its rows.
class OrdemCompraPesquisaTest : public DataModuleFixture {
public:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        // An exception that reaches the handler is only noted here, so the test runs on;
        // TearDown() then fails it if anything was collected.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
        // The lookup window is a global that the fixture creates and deletes itself, unlike the
        // search dialog, which comes from the list.
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        // The dialog is opened as a user would open it. The click returns with the dialog still
        // open, so the test can go on driving it directly.
        lista->B_Pesquisa_Principal->click();
        pesquisa = lista->F_OrdemCompraPesquisa;
    }
    // The order matters: the list goes first, while the lookup window and the handler still exist,
    // and the handler is removed before the fixture it captures is gone. The errors are checked
    // after that, so one raised while the list is destroyed also counts.
    void TearDown() override {
        lista.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        setExceptionHandler({});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DataModuleFixture::TearDown();
    }

    // Stands for typing a code and leaving the edit. The exit handler is called directly, so the
    // result doesn't depend on the window having the keyboard focus.
    void digita(TNumEdit* edit, int codigo, void (TF_OrdemCompraPesquisa::*saida)()) {
        edit->setValue(Decimal::fromInt(codigo));
        (pesquisa->*saida)();
    }
    // Dates come back in ISO form to match the expected strings; a null value gives an empty
    // string, the same as an empty one.
    QString parametro(const char* nome) {
        const db::Param& p = lista->MainTable.paramByName(QLatin1String(nome));
        const QVariant v = p.value();
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
        return v.toString();
    }
    // Joins 17 values in a fixed order that the expected strings must follow: five codes, two
    // dates, four date flags and six situations. An empty situation keeps its place, so three
    // chosen and three not end as "PE|FE|RE|||".
    QString parametros() {
        QStringList s;
        for (const char* nome : {"ASSESSOR", "PROPRIETARIO", "PROPRIETARIO_NOTA", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                                 "DATA_INICIO", "DATA_FIM", "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO", "SITUACAO1",
                                 "SITUACAO2", "SITUACAO3", "SITUACAO4", "SITUACAO5", "SITUACAO6"})
            s << parametro(nome);
        return s.join(u'|');
    }

    std::unique_ptr<TF_OrdemCompra> lista;
    // Borrowed from the list; not to be used once lista is reset.
    TF_OrdemCompraPesquisa* pesquisa = nullptr;
    QStringList erros;
};

// The dialog comes up with its codes at 0, all species and today's dates; the period is off.
TEST_F(OrdemCompraPesquisaTest, AbreComOsCodigosZeradosEOPeriodoDesligado) {
    ASSERT_TRUE(pesquisa->isVisible());
    EXPECT_EQ(pesquisa->windowTitle(), QStringLiteral("Pesquisa Ordem de Compra"));
    EXPECT_TRUE(pesquisa->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(pesquisa->DBLookupComboBox1->currentText(), QStringLiteral("<Todas>"));
    // The extra one is the "<Todas>" entry, which has no row in the table.
    EXPECT_EQ(pesquisa->DBLookupComboBox1->count(),
              adminValor(QStringLiteral("SELECT count(*) + 1 FROM zorve_pec.especie_gado")).toInt());
    for (TNumEdit* e : {pesquisa->NumEdit6, pesquisa->NumEdit4, pesquisa->NumEdit5, pesquisa->NumEdit1})
        EXPECT_EQ(e->value(), Decimal()) << e->objectName().toStdString();
    EXPECT_FALSE(pesquisa->RadioGroup1->isEnabled());
    EXPECT_FALSE(pesquisa->AdrockDateTimeEdit1->isEnabled());
    // A date choice is already marked although the group is still disabled.
    EXPECT_TRUE(pesquisa->RadioGroup1Itens[1]->isChecked());
    // click() also emits clicked(), as a user's click does; setChecked() would emit only
    // toggled().
    pesquisa->CheckBox7->click();
    EXPECT_TRUE(pesquisa->RadioGroup1->isEnabled());
    EXPECT_EQ(pesquisa->AdrockDateTimeEdit2->date(), QDate::currentDate());
    pesquisa->CheckBox7->click();
    EXPECT_FALSE(pesquisa->AdrockDateTimeEdit1->isEnabled());
    // Switching the period off again empties the date instead of leaving today's in it.
    EXPECT_FALSE(pesquisa->AdrockDateTimeEdit1->date().isValid());
}

// The criteria to the list's parameters, then the rows found.
TEST_F(OrdemCompraPesquisaTest, CriteriosViramParametrosDaLista) {
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    const QString idAssessor = QStringLiteral("201");
    const QString idPecuarista = QStringLiteral("103");
    // preenche receives the fixture as an argument and runs only after the dialog has been reset
    // and reopened, so the table can be built before any case touches the dialog.
    struct Caso {
        const char* nome;
        std::function<void(OrdemCompraPesquisaTest&)> preenche;
        QString esperado;
    };
    // With the period off the list still receives today for both dates, and the four date flags
    // stay 0.
    const QString semData = hoje + u'|' + hoje + QStringLiteral("|0|0|0|0");
    const Caso casos[] = {
        {"padrão", [](OrdemCompraPesquisaTest&) {}, QStringLiteral("0|0|0|0|0|") + semData + QStringLiteral("|PE|FE|RE|||")},
        {"assessor, espécie e número",
         [](OrdemCompraPesquisaTest& t) {
             t.digita(t.pesquisa->NumEdit4, kAssessor, &TF_OrdemCompraPesquisa::NumEdit4Exit);
             // Index 0 is "<Todas>"; index 2 is expected to bind species id 2, the fourth value in
             // "201|0|0|2|12".
             t.pesquisa->DBLookupComboBox1->setCurrentIndex(2);
             t.pesquisa->NumEdit6->setValue(Decimal::fromInt(12));
         },
         idAssessor + QStringLiteral("|0|0|2|12|") + semData + QStringLiteral("|PE|FE|RE|||")},
        {"pecuarista da ordem",
         [](OrdemCompraPesquisaTest& t) { t.digita(t.pesquisa->NumEdit5, kPecuarista, &TF_OrdemCompraPesquisa::NumEdit5Exit); },
         QStringLiteral("0|") + idPecuarista + QStringLiteral("|0|0|0|") + semData + QStringLiteral("|PE|FE|RE|||")},
        {"pecuarista da nota e todas as situações",
         [](OrdemCompraPesquisaTest& t) {
             // The same producer goes to the same parameter as from NumEdit5; only
             // PROPRIETARIO_NOTA, 1 here and 0 there, tells the two edits apart.
             t.digita(t.pesquisa->NumEdit1, kPecuarista, &TF_OrdemCompraPesquisa::NumEdit1Exit);
             for (QCheckBox* c : {t.pesquisa->CheckBox4, t.pesquisa->CheckBox5, t.pesquisa->CheckBox6}) c->setChecked(true);
         },
         QStringLiteral("0|") + idPecuarista + QStringLiteral("|1|0|0|") + semData + QStringLiteral("|PE|FE|RE|AC|AP|CA")},
        {"emissão num período",
         [](OrdemCompraPesquisaTest& t) {
             // Must come before the dates: switching the period on puts today's date in the edits
             // and would overwrite them.
             t.pesquisa->CheckBox7->click();
             // Item 3 sets the last of the four flags, EMISSAO, hence "0|0|0|1".
             t.pesquisa->RadioGroup1Itens[3]->setChecked(true);
             t.pesquisa->AdrockDateTimeEdit1->setDate(QDate(2031, 3, 1));
             t.pesquisa->AdrockDateTimeEdit2->setDate(QDate(2031, 3, 31));
             // The first situation goes empty and the others don't move up, which gives
             // "1||FE|RE|||".
             t.pesquisa->CheckBox1->setChecked(false);
         },
         QStringLiteral("0|0|0|0|0|2031-03-01|2031-03-31|0|0|0|1||FE|RE|||")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The dialog is the same object for all the cases, so it is closed and put back to its
        // defaults here. The codes are not reset by hand: opening it again must bring them to 0,
        // or the 201 of one case would show up in the next.
        pesquisa->close();
        for (QCheckBox* cx : {pesquisa->CheckBox1, pesquisa->CheckBox2, pesquisa->CheckBox3}) cx->setChecked(true);
        for (QCheckBox* cx : {pesquisa->CheckBox4, pesquisa->CheckBox5, pesquisa->CheckBox6}) cx->setChecked(false);
        // click() toggles, so it is used only when the period was left on.
        if (pesquisa->CheckBox7->isChecked()) pesquisa->CheckBox7->click();
        pesquisa->RadioGroup1Itens[1]->setChecked(true);
        lista->B_Pesquisa_Principal->click();
        c.preenche(*this);
        pesquisa->SpeedButton1->click();
        EXPECT_EQ(parametros().toStdString(), c.esperado.toStdString());
        EXPECT_TRUE(lista->MainTable.active());
    }
    // The last search: nothing of 2031 exists.
    EXPECT_EQ(lista->MainTable.recordCount(), 0);
}

// Each row found matches the criteria: an order number finds that order; the producer of
// the order finds only his; no state box finds nothing.
TEST_F(OrdemCompraPesquisaTest, OsRegistrosEncontradosSeguemOsCriterios) {
    // A pending order is picked because the dialog's default situations include 'PE'.
    const int ordem = adminValor(QStringLiteral("SELECT min(id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado "
                                                "WHERE id_linha_producao = 1 AND situacao = 'PE'"))
                          .toInt();
    pesquisa->NumEdit6->setValue(Decimal::fromInt(ordem));
    pesquisa->SpeedButton1->click();
    ASSERT_EQ(lista->MainTable.recordCount(), 1);
    EXPECT_EQ(lista->MainTable.fieldByName(QStringLiteral("Número Ordem Compra")).asInteger(), ordem);

    // That order's producer.
    const QStringList produtor = adminValor(QStringLiteral("SELECT e.id_entidade || '|' || e.codigo_entidade FROM zorve_pec.ordem_compra_gado o "
                                                           "JOIN zorve_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario "
                                                           "WHERE o.id_ordem_compra_gado = %1")
                                                .arg(ordem))
                                     .split(u'|');
    // The order number has to be cleared, or the next search would still be held to that single
    // order.
    pesquisa->NumEdit6->setValue(Decimal());
    digita(pesquisa->NumEdit5, produtor.value(1).toInt(), &TF_OrdemCompraPesquisa::NumEdit5Exit);
    pesquisa->SpeedButton1->click();
    // Repeats in SQL the filter the dialog applies by default: the producer's id and the three
    // situations ticked at the start.
    const int esperadas = adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_linha_producao = 1 "
                                                    "AND id_entidade_proprietario = %1 AND situacao IN ('PE', 'FE', 'RE')")
                                         .arg(produtor.value(0)))
                              .toInt();
    // Keeps the comparison below from passing with 0 on both sides.
    ASSERT_GT(esperadas, 0);
    EXPECT_EQ(lista->MainTable.recordCount(), esperadas);

    // The other three boxes are off by default, so no situation is left, although the producer is
    // still filled in.
    for (QCheckBox* c : {pesquisa->CheckBox1, pesquisa->CheckBox2, pesquisa->CheckBox3}) c->setChecked(false);
    pesquisa->SpeedButton1->click();
    EXPECT_EQ(lista->MainTable.recordCount(), 0);
}

// The producer edits take each other's place; an invalid code is reported and cleared and
// leaves the other edit off until it is left again with 0; an advisor's code must be an
// advisor's.
TEST_F(OrdemCompraPesquisaTest, CodigosInvalidosECamposDePecuarista) {
    digita(pesquisa->NumEdit5, kPecuarista, &TF_OrdemCompraPesquisa::NumEdit5Exit);
    EXPECT_FALSE(pesquisa->NumEdit1->isEnabled());
    EXPECT_FALSE(pesquisa->SpeedButton4->isEnabled());
    EXPECT_EQ(pesquisa->Label7->text(), adminValor(QStringLiteral("SELECT nome FROM zorve_ven.entidade WHERE id_entidade = 103")));
    digita(pesquisa->NumEdit5, 0, &TF_OrdemCompraPesquisa::NumEdit5Exit);
    EXPECT_TRUE(pesquisa->NumEdit1->isEnabled());
    EXPECT_EQ(pesquisa->Label7->text(), QStringLiteral("<Todos>"));

    digita(pesquisa->NumEdit1, kPecuarista, &TF_OrdemCompraPesquisa::NumEdit1Exit);
    EXPECT_FALSE(pesquisa->NumEdit5->isEnabled());
    EXPECT_FALSE(pesquisa->SpeedButton3->isEnabled());
    digita(pesquisa->NumEdit1, 0, &TF_OrdemCompraPesquisa::NumEdit1Exit);
    EXPECT_TRUE(pesquisa->NumEdit5->isEnabled());

    struct Caso {
        TNumEdit* edit;
        void (TF_OrdemCompraPesquisa::*saida)();
        int codigo;
        QLabel* nome;
        const char* mensagem;
    };
    // The first two codes exist but belong to the other type of entity, which shows that the type
    // is checked and not just the code. The producer case leaves the state examined after the
    // loop.
    const Caso casos[] = {
        {pesquisa->NumEdit5, &TF_OrdemCompraPesquisa::NumEdit5Exit, kAssessor, pesquisa->Label7,
         "O Código selecionado não é um pecuarista válido! "},
        {pesquisa->NumEdit4, &TF_OrdemCompraPesquisa::NumEdit4Exit, kPecuarista, pesquisa->Label6,
         "O Código selecionado não é um assessor válido! "},
        {pesquisa->NumEdit4, &TF_OrdemCompraPesquisa::NumEdit4Exit, 999999, pesquisa->Label6,
         "O Código selecionado não é um assessor válido! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        ScriptedDialogs caixas;
        // Expected beforehand, because the message comes up inside the exit handler that digita()
        // calls.
        caixas.expect(Kind::Information, QString::fromUtf8(c.mensagem));
        digita(c.edit, c.codigo, c.saida);
        EXPECT_TRUE(c.edit->text().isEmpty());
        EXPECT_TRUE(c.nome->text().isEmpty());
    }
    // The invalid producer code left "Pecuarista Nota" off.
    EXPECT_FALSE(pesquisa->NumEdit1->isEnabled());
    digita(pesquisa->NumEdit5, 0, &TF_OrdemCompraPesquisa::NumEdit5Exit);
    EXPECT_TRUE(pesquisa->NumEdit1->isEnabled());
    pesquisa->SpeedButton1->click();
    // The advisor edit was left blank by the last invalid code, and the search still sends 0 for
    // it.
    EXPECT_EQ(parametro("ASSESSOR") + u'|' + parametro("PROPRIETARIO"), QStringLiteral("0|0"));
}

// The advisor lookup lists the advisors only, with the type id bound; the code chosen fills
// the edit and its name.
TEST_F(OrdemCompraPesquisaTest, PesquisaDeAssessoresListaSoAssessores) {
    // DISTINCT, since an entity may have more than one relationship row and the lookup is expected
    // to list it once.
    const int assessores = adminValor(QStringLiteral("SELECT count(DISTINCT r.id_entidade) FROM zorve_ven.relacionamento_entidade r "
                                                     "JOIN zorve_ven.tipo_entidade t USING (id_tipo_entidade) "
                                                     "WHERE t.codigo_tipo_entidade = 6"))
                               .toInt();
    ASSERT_GT(assessores, 0);
    // Set up before the click, which doesn't return until the lookup closes. A failed ASSERT
    // leaves only this lambda, so ran() is checked afterwards as well.
    ModalDriver escolhe([&](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Query().recordCount(), assessores);
        // The type must arrive as a parameter, not written into the SQL text.
        EXPECT_FALSE(d->Query().sql().lines().join(u' ').contains(QStringLiteral("= 6")));
        // The "Entidade" column holds the code, 3001, not the id.
        d->Query().locate(QStringLiteral("Entidade"), {kAssessor});
        d->B_OK->click();
    });
    pesquisa->SpeedButton2->click();
    EXPECT_TRUE(escolhe.ran());
    EXPECT_EQ(pesquisa->NumEdit4->value(), Decimal::fromInt(kAssessor));
    EXPECT_EQ(pesquisa->Label6->text(), adminValor(QStringLiteral("SELECT nome FROM zorve_ven.entidade WHERE id_entidade = 201")));
    // The edit shows code 3001 while the dialog keeps id 201, the value the search binds.
    EXPECT_EQ(pesquisa->assessor, 201);
}

}  // namespace
