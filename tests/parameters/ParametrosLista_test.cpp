// The parameters list window: its buttons over the record window, the freight surcharge
// permission and the producer lot reservation rule.
#include "ParametrosFixture.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/widgets/DBGrid.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// Each test gets its own list window, already shown when its body starts, so whatever the window
// reads on show comes from the database as it stood in SetUp. A test that changes such data has to
// close the window and show it again.
class ParametrosListaTest : public ParametrosFixture {
protected:
    void SetUp() override {
        ParametrosFixture::SetUp();
        lista = std::make_unique<TF_ParametrosCompraGado>();
        // The global is a plain pointer to the window that lista owns.
        F_ParametrosCompraGado = lista.get();
        lista->show();
    }
    void TearDown() override {
        // The window goes first, while what the base fixture set up still exists.
        lista.reset();
        ParametrosFixture::TearDown();
    }
    std::unique_ptr<TF_ParametrosCompraGado> lista;
};

// Without the update right the record window opens read-only, from the button and from a
// double click alike, and is released afterwards.
TEST_F(ParametrosListaTest, SemDireitoDeAlterarAbreSoParaVer) {
    // The right is stored under the user name in upper case. Only no_update is 1, so inserting and
    // deleting stay allowed.
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    TestDatabase::instance().adminExec(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                                                      "VALUES ('%1', 'F_PARAMETROSCOMPRAGADO', 0, 1, 0)").arg(usuario));
    // The guard deletes the row however the test ends, an exception included, so user A is not
    // left restricted for later tests.
    const auto volta = qScopeGuard([&] {
        TestDatabase::instance().adminExec(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1'").arg(usuario));
    });
    lista->close();
    lista->show();  // the rights are read when the list is shown
    for (const bool duploClique : {false, true}) {
        QString visto;
        // The record window is modal, so the click below returns only once the driver has closed
        // it. A window of another type is closed too and shows up as a differing text.
        ModalDriver olha([&visto](QWidget* w) {
            auto* detalhe = qobject_cast<TF_ParametrosCompraGadoDetalhe*>(w);
            visto = detalhe ? QStringLiteral("%1 grava:%2").arg(detalhe->windowTitle()).arg(detalhe->B_Grava->isEnabled())
                            : QStringLiteral("outra janela");
            w->close();
        });
        if (duploClique) emit lista->DBGrid1->doubleClicked(lista->DBGrid1->model()->index(0, 0));
        else lista->B_Altera->click();
        // A disabled save button enters the text as 0.
        EXPECT_EQ(visto, QStringLiteral("Detalhe dos Parâmetros grava:0")) << duploClique;
        EXPECT_EQ(F_ParametrosCompraGadoDetalhe, nullptr);
        EXPECT_FALSE(lista->MainTable.isEditing());
    }
}

TEST_F(ParametrosListaTest, ExcluiPerguntaEApagaALinha) {
    ScriptedDialogs caixas;
    // The confirmation is scripted before the click, because the click does not return until the
    // box has been answered.
    caixas.expect(Dialogs::Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::Yes);
    lista->B_Exclui->click();
    EXPECT_EQ(adminValue(QStringLiteral("SELECT count(*) FROM zorve_pec.parametros")), QStringLiteral("0"));
    // The deleted row was the last one, and with an empty table there is nothing left to change.
    EXPECT_FALSE(lista->B_Altera->isEnabled());
}

TEST_F(ParametrosListaTest, PermissaoDeFreteParaUmOuParaTodos) {
    // Two employees have a user name and the third has none, which tells "everyone" from "every
    // user".
    TestDatabase::instance().adminExec(QStringLiteral(
        "DELETE FROM zorve_rh.funcionario WHERE codigo_funcionario BETWEEN 9901 AND 9903;"
        "INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, username) VALUES "
        "(9901, 'ANA', 'ana'), (9902, 'BETO', 'beto'), (9903, 'SEM USUÁRIO', NULL)"));
    // concat turns a null into empty text, so a 0 in the expected strings is a stored zero.
    const QString estado = QStringLiteral("SELECT string_agg(concat(codigo_funcionario, '=', permite_valor_adicional_frete), ',' "
                                          "ORDER BY codigo_funcionario) FROM zorve_rh.funcionario "
                                          "WHERE codigo_funcionario BETWEEN 9901 AND 9903");
    lista->AtualizaPermissaoUsuarioValorAdicionalFrete(QStringLiteral("beto"), TF_ParametrosCompraGado::puIncluir);
    EXPECT_EQ(adminValue(estado), QStringLiteral("9901=0,9902=1,9903=0"));
    lista->AtualizaPermissaoUsuarioValorAdicionalFrete(QStringLiteral("TODOS"), TF_ParametrosCompraGado::puIncluir);
    EXPECT_EQ(adminValue(estado), QStringLiteral("9901=1,9902=1,9903=0"));
    // Removal with a null name takes the permission from all: 1,1,0 becomes 0,0,0.
    lista->AtualizaPermissaoUsuarioValorAdicionalFrete(QString(), TF_ParametrosCompraGado::puExcluir);
    EXPECT_EQ(adminValue(estado), QStringLiteral("9901=0,9902=0,9903=0"));
}

TEST_F(ParametrosListaTest, ReservaDeLotesSoComLotesManuaisReservados) {
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.config_zorve SET lotes_abate_manual_reservados = 1"));
    TF_ParametrosCompraGadoDetalhe detalhe(&lista->DS_MainTable, lista.get());
    // The method called below belongs to the list but acts on a control of the detail window, so
    // the global has to point at this local one.
    F_ParametrosCompraGadoDetalhe = &detalhe;
    auto* reserva = detalhe.controle("dbcbLoteAbateReservaPecuarista");
    lista->MainTable.edit();
    for (const char* tipo : {"A", "M"}) {
        lista->MainTable.fieldByName(QStringLiteral("TIPO_LOTE_ABATE")).setAsString(QString::fromLatin1(tipo));
        lista->HabilitaDesabilitaCheckLote();
        // The detail window is not shown here, so isVisible() would be false for both types.
        // isHidden() tells whether the control itself was hidden: yes for A, no for M.
        EXPECT_EQ(!reserva->isHidden(), *tipo == 'M') << tipo;
    }
    lista->MainTable.cancel();
}

}  // namespace
