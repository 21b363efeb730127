// The reclassification of a lot's weighings and the closing of the lot with its dead
// animals, over an order and lot of their own: the confirmation writes weighings and
// slaughter records in one transaction, the column checks, and the dead-animal checks.
#include "purchase/U_ReclassificacaoPesagens.h"

#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_LoteAbateQuantidadeMortos.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Set-up and checks run under the administrator's login, apart from the session the window works
// in, so what is read back here is what the window has committed.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The scripts below and the queries of the tests repeat both numbers as literals: a change here
// has to be made in those texts too, or the window opens on a lot that the scripts do not create.
constexpr int kOrdem = 977001;
constexpr int kLote = 977101;

// Rows go children first, slaughter records before weighings and lots before the order. Weighings
// are deleted by lot and not by id, which also removes the 37 that one case inserts without naming
// their ids. The closing UPDATE puts back the parameters that tests change, so the script has to
// run before each fresh set-up.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 977101;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 977101;
DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = 977101;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 977001;
DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = 977001;
DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 977001;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 977001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 977001;
UPDATE zorve_pec.parametros SET tipificacao_mortos = 57, tipificacao_sequestro = 56, utiliza_desclassificacao_banda = 0,
       informar_animais_mortos = 0 WHERE codigo_empresa = 1;
)SQL";

// Lot 977101 of order 977001 (company 1): its pen received 4 oxen; four ox weighings of
// 140 + 140 kg, the first with typification 55 and quality 26 on half B, slaughtered in the
// reverse order of their ids.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre)
VALUES (977001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 4, 1, 'P', 'C', 1, 0);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (977001, 1, 4);
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote)
VALUES (977101, 977001, current_date, 1, 1);
INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (977001, 977001);
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (977001, 977001, 1, 4);
INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
VALUES ('C9', 977101, 977001, 4);
INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1, peso2,
       id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_tipificacao_gado_b, id_qualidade_carcaca_b, origem)
SELECT 977200 + i, 977101, 1, 2 * i - 1, 2 * i, 140, 140, 90002, 24, 54,
       CASE WHEN i = 1 THEN 55 END, CASE WHEN i = 1 THEN 26 END, 'B'
  FROM generate_series(1, 4) i;
INSERT INTO zorve_pec.registro_abate (id_lote_abate, id_carcaca_pesagem, sequencia_abate)
SELECT 977101, 977200 + i, 5 - i FROM generate_series(1, 4) i;
)SQL";

// The base class receives the cleaning and the creating script; names used below without a
// declaration here, such as detalhe, conn and erros, come through it. The helpers split the work:
// janela and edita act on the window, pesagens and encerramento read the stored result.
class ReclassificacaoPesagensTest : public JanelaDeDetalhe {
protected:
    ReclassificacaoPesagensTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // Opens the window on kLote. With informarMortos at 1, closing the lot goes through the window
    // that counts the dead animals; with 0 the confirmation alone closes it. The caller owns the
    // window, so isVisible() can still be asked after it was closed.
    std::unique_ptr<TF_ReclassificacaoPesagens> janela(int informarMortos = 0) {
        auto d = std::make_unique<TF_ReclassificacaoPesagens>(kLote, informarMortos);
        d->show();
        QApplication::processEvents();
        return d;
    }
    // Folds the lot into one string, a weighing per item in id order: species, class,
    // typification/quality of half A, the same of half B with 0 for null, the modified mark, then
    // the slaughter record's species and both pairs. "1 90002 54/24 55/26 1 1 54/24 55/26" is
    // weighing 977201 after a confirmation. The LEFT JOIN keeps a weighing that has no slaughter
    // record.
    static QString pesagens() {
        return adminValor(QStringLiteral(
            "SELECT string_agg(concat(cp.id_especie_gado, ' ', cp.id_classificacao_pesagem, ' ', cp.id_tipificacao_gado, '/',"
            " cp.id_qualidade_carcaca, ' ', coalesce(cp.id_tipificacao_gado_b, 0), '/', coalesce(cp.id_qualidade_carcaca_b, 0), ' ',"
            " cp.modificado, ' ', ra.id_especie, ' ', ra.id_tipificacao, '/', ra.id_qualidade, ' ', coalesce(ra.id_tipificacao_b, 0), '/',"
            " coalesce(ra.id_qualidade_b, 0)), ', ' ORDER BY cp.id_carcaca_pesagem)"
            "  FROM zorve_pec.carcaca_pesagem cp LEFT JOIN zorve_pec.registro_abate ra ON ra.id_carcaca_pesagem = cp.id_carcaca_pesagem"
            " WHERE cp.id_lote_abate = 977101"));
    }
    // Gives "true USER" for a closed lot and "false " for an open one: concat() skips the null
    // user but the blank stays, so the tests compare with the trailing blank. The cast is what
    // spells the flag out, since concat() alone would give t or f.
    static QString encerramento() {
        return adminValor(QStringLiteral("SELECT concat(CAST(data_encerramento IS NOT NULL AS text), ' ', usuario_encerramento) "
                                         "FROM zorve_pec.lote_abate WHERE id_lote_abate = 977101"));
    }
    // Finds the weighing by id, because the row order follows the slaughter sequence, and posts
    // one value to the window's dataset; the tables change on B_Confirma. A null QVariant empties
    // the field. A failed ASSERT leaves this helper but not the test that called it.
    static void edita(TF_ReclassificacaoPesagens& d, int id, const char* campo, const QVariant& valor) {
        ASSERT_TRUE(d.Q_Pesagens.locate(QStringLiteral("ID_CARCACA_PESAGEM"), {id}));
        if (!d.Q_Pesagens.isEditing()) d.Q_Pesagens.edit();
        d.Q_Pesagens.fieldByName(QLatin1String(campo)).setValue(valor);
        d.Q_Pesagens.post();
    }
};

// The weighings are listed by their slaughter sequence; the confirmation writes each one
// and its slaughter record with the class of its new species and total weight, marks it
// modified, keeps the stored B values while the B columns are hidden, and closes the lot's
// weighing in the session user's name.
TEST_F(ReclassificacaoPesagensTest, ConfirmacaoGravaPesagensERegistrosComAClasseDoPeso) {
    auto d = janela();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Reclassificação Pesagens"));
    EXPECT_FALSE(d->CXG_Pesagens->columnByField(QStringLiteral("TIPIFICACAO_B"))->visible());
    EXPECT_FALSE(d->CXG_Pesagens->columnByField(QStringLiteral("QUALIDADE_B"))->visible());
    EXPECT_TRUE(d->btnEncerrarLote->isEnabled());
    d->Q_Pesagens.first();
    // The set-up gives weighing 977200 + i the sequence 5 - i, so 977204 has sequence 1 and comes
    // first; an order by id would show 977201 here.
    EXPECT_EQ(d->Q_Pesagens.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger(), 977204);
    EXPECT_EQ(d->Q_Pesagens.fieldByName(QStringLiteral("Pesadas")).asInteger(), 4);

    // Species and quality are changed but the class is left at 90002. The confirmation has to work
    // out 90004 itself from species 2 and the unchanged 140 + 140 = 280 kg.
    edita(*d, 977202, "ESPECIE_A", 2);
    edita(*d, 977202, "QUALIDADE_A", 25);
    // Half B's columns are hidden: what is typed there is not written.
    edita(*d, 977201, "TIPIFICACAO_B", QVariant());
    ScriptedDialogs caixas;
    // The box opens inside the click and has to be answered there, so its expectation is scripted
    // beforehand.
    caixas.expect(Kind::Information, QStringLiteral("Carcaças Abatidas atualizadas com Sucesso!"));
    d->B_Confirma->click();
    // The cow of 280 kg falls in the heavy cow class.
    EXPECT_EQ(pesagens(), QStringLiteral("1 90002 54/24 55/26 1 1 54/24 55/26, 2 90004 54/25 0/0 1 2 54/25 0/0, "
                                         "1 90002 54/24 0/0 1 1 54/24 0/0, 1 90002 54/24 0/0 1 1 54/24 0/0"));
    // The closing user is stored in capitals, hence the toUpper() on the login name.
    EXPECT_EQ(encerramento(), QStringLiteral("true ") + TestDatabase::instance().userA().user.toUpper());
    // After a successful confirmation the dataset counts as saved, and the lot it has just closed
    // cannot be closed again from the button.
    EXPECT_FALSE(d->Q_Pesagens.updatesPending());
    EXPECT_FALSE(d->btnEncerrarLote->isEnabled());
}

// A weighing whose total lies outside every class of its species stops the confirmation:
// nothing written before it stays, the replication mode is off again, and the grid keeps
// what the user changed.
TEST_F(ReclassificacaoPesagensTest, PesagemSemClassificacaoDesfazTudo) {
    // 6,000 + 6,000 = 12,000 kg fits no class of the species. This weighing has sequence 5 - 1 = 4
    // and is therefore the last one listed, after the three that can be classified.
    admin(QStringLiteral("UPDATE zorve_pec.carcaca_pesagem SET peso1 = 6000, peso2 = 6000 WHERE id_carcaca_pesagem = 977201"));
    auto d = janela();
    edita(*d, 977203, "QUALIDADE_A", 25);
    d->B_Confirma->click();
    // The failure arrives in the erros list and not in a scripted box. The message must name
    // species, weight and company, as these are what the search for a class depends on.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(
        QStringLiteral("Atenção! Classificação Pesagem não localizada! Espécie: BOI Peso: 12.000,00 Empresa: 1")))
        << erros.front().toStdString();
    // Once checked, the expected error is taken out, so that the list holds nothing but errors
    // raised from here on.
    erros.clear();
    // The count covers the whole lot and not just the faulty weighing: the three others must have
    // lost their modified mark along with it.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 977101 AND modificado = 1")),
              QStringLiteral("0"));
    EXPECT_EQ(encerramento(), QStringLiteral("false "));
    // A setting belongs to one session, so it is read over conn and not through the administrator.
    // The second argument makes an unknown setting null instead of an error, and coalesce treats
    // that like an emptied one.
    PGresult* r = PQexec(conn, "SELECT coalesce(current_setting('zorve.replication_mode', true), '')");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "");
    // The text from PQgetvalue belongs to the result, so the result is released after the
    // comparison.
    PQclear(r);
    // The rollback concerns the database alone: the quality 25 typed before the failure is still
    // in the dataset, ready for another confirmation.
    ASSERT_TRUE(d->Q_Pesagens.locate(QStringLiteral("ID_CARCACA_PESAGEM"), {977203}));
    EXPECT_EQ(d->Q_Pesagens.fieldByName(QStringLiteral("QUALIDADE_A")).asInteger(), 25);
}

// An editable column left empty is refused with its message; the B columns only while
// the company classifies half B apart.
TEST_F(ReclassificacaoPesagensTest, ColunasObrigatoriasRecusamValorVazio) {
    // Each case empties one column with banda, the company's setting for half B, at 0 or 1. A null
    // message means that the post must succeed: the last case empties TIPIFICACAO_B like an
    // earlier one, but with banda 0, and passes.
    const struct {
        const char* campo;
        int banda;
        const char* mensagem;
    } casos[] = {
        {"ESPECIE_A", 0, "Espécie é um campo obrigatório. Por favor, verifique!"},
        {"TIPIFICACAO_A", 0, "Tipificação é um campo obrigatório. Por favor, verifique!"},
        {"QUALIDADE_A", 0, "Qualidade é um campo obrigatório. Por favor, verifique!"},
        {"CLASSIFICACAO", 0, "Classificação da Pesagem é um campo obrigatório. Por favor, verifique!"},
        {"TIPIFICACAO_B", 1, "Tipificação é campo obrigatório. Por favor, verifique!"},
        {"QUALIDADE_B", 1, "Qualidade é um campo obrigatório. Por favor, verifique!"},
        {"TIPIFICACAO_B", 0, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        // Changed before the window is created, since the visibility of the B columns is checked
        // as soon as it is open.
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET utiliza_desclassificacao_banda = %1 WHERE codigo_empresa = 1").arg(c.banda));
        auto d = janela();
        EXPECT_EQ(d->CXG_Pesagens->columnByField(QStringLiteral("QUALIDADE_B"))->visible(), c.banda == 1);
        ScriptedDialogs caixas;
        if (c.mensagem) caixas.expect(Kind::Error, QString::fromUtf8(c.mensagem));
        // 977201 is the weighing that has values on half B (55 and 26), so emptying a B column
        // there is a real change.
        ASSERT_TRUE(d->Q_Pesagens.locate(QStringLiteral("ID_CARCACA_PESAGEM"), {977201}));
        d->Q_Pesagens.edit();
        d->Q_Pesagens.fieldByName(QLatin1String(c.campo)).setValue(QVariant());
        // A refused post shows its message and then leaves by Abort. The exception is dropped here
        // because the outcome is read from isEditing(): a refused row stays in edit mode, an
        // accepted one does not.
        try {
            d->Q_Pesagens.post();
        } catch (const Abort&) {
        }
        EXPECT_EQ(d->Q_Pesagens.isEditing(), c.mensagem != nullptr);
        // Drops the refused edit, so the window of this case does not go away with a row still
        // being edited.
        if (d->Q_Pesagens.isEditing()) d->Q_Pesagens.cancel();
    }
}

// Leaving with a change not yet posted asks first; No keeps the window open.
TEST_F(ReclassificacaoPesagensTest, SairComAlteracaoPendentePergunta) {
    auto d = janela();
    ASSERT_TRUE(d->Q_Pesagens.locate(QStringLiteral("ID_CARCACA_PESAGEM"), {977202}));
    d->Q_Pesagens.edit();
    d->Q_Pesagens.fieldByName(QStringLiteral("QUALIDADE_A")).setValue(25);
    ScriptedDialogs caixas;
    const QString pergunta = QStringLiteral("As alterações realizadas não serão salvas. Deseja realmente sair?");
    // The answers are used in this order, one for each close(): No must leave the window visible,
    // Yes must close it.
    caixas.expect(Kind::Confirmation, pergunta, Button::No).expect(Kind::Confirmation, pergunta, Button::Yes);
    d->close();
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_FALSE(d->isVisible());
    // The 25 was neither posted nor confirmed, so the quality from the set-up is still stored.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT id_qualidade_carcaca FROM zorve_pec.carcaca_pesagem WHERE id_carcaca_pesagem = 977202")),
              QStringLiteral("24"));
}

// Closing the lot asks first; a closed lot is not closed again.
TEST_F(ReclassificacaoPesagensTest, EncerrarLoteSemMortosEJaEncerrado) {
    {
        // The block ends the first window and its scripted answers before a second window is
        // opened on the lot that is by then closed.
        auto d = janela();
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Encerrar o Lote?"), Button::No)
            .expect(Kind::Confirmation, QStringLiteral("Deseja Encerrar o Lote?"), Button::Yes);
        // Answering No leaves both the lot and the window open, which is what lets the same button
        // be clicked again for the Yes.
        d->btnEncerrarLote->click();
        EXPECT_EQ(encerramento(), QStringLiteral("false "));
        d->btnEncerrarLote->click();
        EXPECT_FALSE(d->isVisible());
    }
    EXPECT_EQ(encerramento(), QStringLiteral("true ") + TestDatabase::instance().userA().user.toUpper());
    auto d = janela();
    EXPECT_FALSE(d->btnEncerrarLote->isEnabled());
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Encerrar o Lote?"), Button::Yes)
        .expect(Kind::Warning, QStringLiteral("Atenção!\nEste Lote já foi encerrado."));
    // A closed lot disables the button, so it is enabled by hand to reach the check made on the
    // click itself. The question still comes first, then the warning, and the window stays open.
    d->btnEncerrarLote->setEnabled(true);
    d->btnEncerrarLote->click();
    EXPECT_TRUE(d->isVisible());
}

// With dead animals counted, the lot closes only after its counts agree with the
// weighings typified as dead and the weighed heads do not exceed the received ones.
TEST_F(ReclassificacaoPesagensTest, MortosDoLoteConferemAntesDeEncerrar) {
    // In "sequestro 2 de 3" three weighings have typification 56 but 2 is typed; in "viagem" the
    // pen reports 1 dead and no weighing has typification 57; in "pesadas 41" the 4 weighings plus
    // 37 make 41 against 40 received. "confere" has one weighing with typification 56 and agrees
    // without typing.
    const struct {
        const char* nome;
        const char* prepara;
        int sequestro;  // typed in "Mortos Sequestro"; -1 keeps what the weighings gave
        const char* mensagem;
    } casos[] = {
        {"sem destino viagem", "UPDATE zorve_pec.parametros SET tipificacao_mortos = NULL WHERE codigo_empresa = 1", -1,
         "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!"},
        {"sem destino sequestro", "UPDATE zorve_pec.parametros SET tipificacao_sequestro = 0 WHERE codigo_empresa = 1", -1,
         "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!"},
        {"sequestro 2 de 3",
         "UPDATE zorve_pec.carcaca_pesagem SET id_tipificacao_gado = 56 WHERE id_carcaca_pesagem IN (977201, 977202, 977203)", 2,
         "Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!"},
        {"viagem", "UPDATE zorve_pec.lote_abate_curral SET quantidade_morto = 1 WHERE id_lote_abate = 977101", -1,
         "Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!"},
        {"pesadas 41 recebida 40",
         "UPDATE zorve_pec.lote_abate_curral SET quantidade = 40 WHERE id_lote_abate = 977101;"
         "INSERT INTO zorve_pec.carcaca_pesagem (id_lote_abate, id_especie_gado, peso1, peso2, id_classificacao_pesagem,"
         " id_qualidade_carcaca, id_tipificacao_gado) SELECT 977101, 1, 140, 140, 90002, 24, 54 FROM generate_series(1, 37)",
         -1, "Operação não permitida! Quantidade de animais Pesadas(41) ultrapassou a quantidade Recebida(40)!"},
        {"confere", "UPDATE zorve_pec.carcaca_pesagem SET id_tipificacao_gado = 56 WHERE id_carcaca_pesagem = 977201", -1, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a rebuilt lot, because the one before may have changed parameters,
        // pens or weighings.
        TestDatabase::instance().adminExec(QString::fromUtf8(kLimpa));
        TestDatabase::instance().adminExec(QString::fromUtf8(kCria));
        admin(QString::fromUtf8(c.prepara));
        auto d = janela(1);
        ScriptedDialogs caixas;
        // The boxes come in this order: the question about the lot, then the warning when saving
        // is refused, then the question about unsaved data on leaving the dead-animals window. A
        // case that agrees meets just the first.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Encerrar o Lote?"), Button::Yes);
        if (c.mensagem)
            caixas.expect(Kind::Warning, QString::fromUtf8(c.mensagem))
                .expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        // An ASSERT inside the lambda ends the lambda and not the test, so the flag tells the test
        // whether the right window was really reached.
        bool abriu = false;
        // The driver must exist before the click, which does not return while the modal window is
        // open.
        ModalDriver driver([&](QWidget* w) {
            auto* m = qobject_cast<TF_LoteAbateQuantidadeMortos*>(w);
            ASSERT_NE(m, nullptr);
            abriu = true;
            EXPECT_EQ(m->windowTitle(), QStringLiteral("Quantidade Animais Mortos Lote"));
            if (c.sequestro >= 0) m->Q_Mortos.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).setAsInteger(c.sequestro);
            m->B_Grava->click();
            // A successful save closes the window by itself; after a refusal it is still there and
            // has to be left by its own button, or the click below would not return.
            if (m->isVisible()) m->B_Sair->click();
        });
        d->btnEncerrarLote->click();
        EXPECT_TRUE(abriu);
        EXPECT_EQ(encerramento().startsWith(QLatin1String("true")), c.mensagem == nullptr);
        if (!c.mensagem) {
            // No dead in transit and one in sequestration: the 1 comes from weighing 977201, which
            // this case gave typification 56.
            EXPECT_EQ(adminValor(QStringLiteral("SELECT qtde_mortos_viagem || '/' || qtde_mortos_sequestro FROM zorve_pec.lote_abate "
                                                "WHERE id_lote_abate = 977101")),
                      QStringLiteral("0/1"));
        }
    }
}

// "Alterar Classificação" opens the reclassification on the current lot of the lots page.
TEST_F(ReclassificacaoPesagensTest, AlterarClassificacaoAbreAsPesagensDoLote) {
    abreOrdem(kOrdem);
    // The button works on the lots page, so that page is brought to the front and its events
    // handled before the button is looked at.
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    QApplication::processEvents();
    ASSERT_TRUE(detalhe->SpeedButton4->isEnabled());
    bool abriu = false;
    ModalDriver driver([&](QWidget* w) {
        auto* r = qobject_cast<TF_ReclassificacaoPesagens*>(w);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Q_Pesagens.recordCount(), 4);
        abriu = true;
        // The window is modal: without this close the click that opened it would not return.
        r->close();
    });
    detalhe->SpeedButton4->click();
    EXPECT_TRUE(abriu);
}

}  // namespace
