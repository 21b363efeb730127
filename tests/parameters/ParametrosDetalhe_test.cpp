// The parameters detail window: the edit lock, what its opening shows, the code fields and
// the rules between its controls, over the list's real parameters row.
#include "ParametrosFixture.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_Grupo_Icms.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using K = Dialogs::Kind;

// The helpers act on the detail window held in `detalhe`, so a test must open one with `abre()`,
// or put one there itself, before using them. Controls are reached by name, while `campo()` reads
// and sets the row's fields, which lets a test act on one side and check the other.
class ParametrosDetalheTest : public ParametrosJanelaFixture {
protected:
    // A static function hides the base version instead of overriding it, so the base setup has to
    // be called by name. It goes first, because the statements after it change rows in tables that
    // must already exist.
    static void SetUpTestSuite() {
        ParametrosFixture::SetUpTestSuite();
        // Movement types 1, 4 and 5 become entries and the rest exits. The description test
        // depends on this: in the exit type field, code 3 is found and code 1 is not. ON CONFLICT
        // DO NOTHING keeps the inserts harmless when the rows already exist.
        TestDatabase::instance().adminExec(QStringLiteral(
            "UPDATE zorve_mat.tipo_movimentacao SET operacao = CASE WHEN codigo_tipo_movimentacao IN (1, 4, 5) THEN 'E' ELSE 'S' END;"
            "INSERT INTO zorve_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILO') ON CONFLICT DO NOTHING;"
            "INSERT INTO zorve_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (25, 'BOA') ON CONFLICT DO NOTHING;"));
    }
    // A wrong name is recorded as a failure but does not stop the test, and the null pointer is
    // still returned. Callers that use the result directly need a name that exists.
    QWidget* controle(const char* nome) {
        QWidget* c = detalhe->controle(nome);
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    // Whether the user can change the control: enabled and, for an edit, writable.
    bool aberto(const char* nome) {
        // The cast tells edits from other controls. A read-only QLineEdit still reports itself as
        // enabled, so for an edit both properties count; for a check, button or group, being
        // enabled is enough. Qt also reports a control as disabled when its parent is, so a closed
        // panel closes what it holds.
        QWidget* c = controle(nome);
        if (auto* e = qobject_cast<QLineEdit*>(c)) return e->isEnabled() && !e->isReadOnly();
        return c->isEnabled();
    }
    // Types `texto` into the code edit and leaves it, as the user does.
    void digita(const char* edit, const QString& texto) {
        // The ASSERT leaves this helper only, not the calling test, which goes on with its next
        // statement.
        auto* e = detalhe->controle<DBEdit>(edit);
        ASSERT_NE(e, nullptr) << edit;
        // Focus comes before the selection, and the selection before the keys, so that the first
        // key replaces the old content instead of adding to it.
        e->setFocus();
        e->selectAll();
        // Typing an empty string sends no key at all and would leave the old text, so the selected
        // text is removed with Delete.
        if (texto.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        else QTest::keyClicks(e, texto);
        // The exit handling is called directly instead of by moving the focus. When it refuses the
        // code it may raise Abort, which ends here so that the test can go on to check what the
        // refusal left in the row and where the focus is.
        try {
            detalhe->ExecutaOnExit();
        } catch (const Abort&) {
        }
    }
};

// ---- the edit lock ------------------------------------------------------------------------------

TEST_F(ParametrosDetalheTest, TravaPorAreaNaAlteracaoENadaNaInclusao) {
    // One control, the setting that affects it and the expected state in both modes. A null
    // `linha` means that the row is tested just as it was created.
    struct Caso {
        const char* controle;
        const char* linha;  // what the stored row is changed to first
        bool abertoNaAlteracao;
        bool abertoNaInclusao;
    };
    // Controls whose state depends on a setting appear more than once.
    // `edtRendimentoPadraoCarcaca`, for instance, is locked on an edit while the row has a value
    // and open once the column is NULL; on a new row it is open both times.
    const Caso casos[] = {
        {"DBEdit1", nullptr, false, true},                        // header
        {"IMPRIME_IMPOSTO_LIVROS", nullptr, false, true},         // tab "Geral"
        {"SERIE", nullptr, false, true},                          // bottom panel of "Faturamento"
        {"DBCheckBox33", nullptr, false, true},                   // "Título a Pagar"
        {"DBCkB_Bonificacao", nullptr, false, true},              // "Bonificação"
        {"FECHAMENTO_ESCALA_ABATE", nullptr, false, true},        // "Escala"
        {"cmbLayoutAcerto", nullptr, false, true},
        {"edtHoraInicioAbate", nullptr, false, true},
        {"FUNRURAL_PESSOA_FISICA", nullptr, true, true},          // "Funrural" stays editable
        {"chkDescontarFundepec", nullptr, true, true},
        {"DBCheckBoxFundesaCalcular", nullptr, true, true},
        {"TARA_PESAGEM_CARCACA", nullptr, true, true},
        {"cmbFormaEscalaAbate", nullptr, true, true},             // opened again
        {"chkEtqSimultaneas", nullptr, true, true},
        {"cxDBRadioGroup5", nullptr, true, true},
        {"DBCheckBoxEtiquetaCouro", nullptr, true, true},
        // partial unlocks while unset
        {"edtRendimentoPadraoCarcaca", nullptr, false, true},
        {"edtRendimentoPadraoCarcaca", "rendimento_padrao_carcaca = NULL", true, true},
        {"TIPO_MOVIMENTACAO_CLASS_ENT", nullptr, false, true},
        {"TIPO_MOVIMENTACAO_CLASS_ENT", "tipo_movimentacao_class_ent = NULL", true, true},
        {"b_TIPO_MOVIMENTACAO_CLASS_SAI", "tipo_movimentacao_class_sai = 0", true, true},
        {"chkSolicitaSenhaClassFinal", nullptr, true, true},
        {"chkSolicitaSenhaClassFinal", "solicita_senha_class_final = 1", false, true},
        {"chkManterFocoClassFinal", "manter_foco_class_final = 0", false, true},
        {"edtTamanhoCracha", "metodo_identifica_animal_abate = 'E'", false, false},
        {"edtTamanhoCracha", "metodo_identifica_animal_abate = 'C'", true, true},
        {"ID_LAYOUT_ETIQUETA_COURO", nullptr, false, false},
        {"ID_LAYOUT_ETIQUETA_COURO", "imprimir_etiqueta_couro_p1 = 1", true, true},
        // dead animals: the check and its group open only while off
        {"DBChk_AnimaisMortos", nullptr, true, true},
        {"b_TIPIFICACAO_MORTOS", "informar_animais_mortos = 1", false, true},
        {"DBChk_AnimaisMortos", "informar_animais_mortos = 1", false, true},
    };
    for (const Caso& c : casos) {
        // The row is set up again before the case's own UPDATE, so a setting changed for one case
        // is not carried into the next.
        criaLinhaValida();
        if (c.linha) sql(QStringLiteral("UPDATE zorve_pec.parametros SET %1").arg(QLatin1String(c.linha)));
        for (Estado estado : {Estado::Altera, Estado::Novo}) {
            // Only a new row with a setting needs the callback. On an edit the UPDATE has already
            // put the setting in the stored row, so an empty function is passed.
            abre(estado, c.linha && estado == Estado::Novo ? std::function<void()>([&] {
                // a new row takes the same setting as it is typed
                const QString l = QLatin1String(c.linha);
                // The column is the text before the first space, in capitals:
                // "rendimento_padrao_carcaca = NULL" gives RENDIMENTO_PADRAO_CARCACA. This parsing
                // relies on `linha` holding a single assignment with a space after the column
                // name.
                const QString coluna = l.section(u' ', 0, 0).toUpper();
                // The value is what follows the equals sign, without spaces or quotes:
                // "metodo_identifica_animal_abate = 'E'" gives E.
                const QString valor = l.section(u'=', 1).trimmed().remove(u'\'');
                // NULL has to clear the field; set as a string it would be stored as the word
                // itself.
                if (valor == QLatin1String("NULL")) campo(coluna.toUtf8().constData()).clear();
                else campo(coluna.toUtf8().constData()).setAsString(valor);
            })
                                                           : std::function<void()>());
            EXPECT_EQ(aberto(c.controle), estado == Estado::Altera ? c.abertoNaAlteracao : c.abertoNaInclusao)
                << c.controle << " / " << (c.linha ? c.linha : "") << (estado == Estado::Altera ? " (altera)" : " (novo)");
            // The list's table is still in edit or insert mode after the check. Cancelling drops
            // the pending row before the next opening uses the same table.
            lista->MainTable.cancel();
        }
    }
}

// A locked code takes neither typing nor F3; an open one opens its lookup on F3 and takes
// the chosen code with its description. A code is typed into the edit only while open.
TEST_F(ParametrosDetalheTest, F3SoComOBotaoHabilitado) {
    abre(Estado::Altera);
    auto* empresa = detalhe->controle<DBEdit>("DBEdit1");
    {
        // Should a lookup open by mistake, the driver closes it so that the test does not hang in
        // a modal window. That `ran()` stays false is the proof that F3 opened nothing.
        ModalDriver motorista([](QWidget* w) { w->close(); }, 300);
        QTest::keyClick(empresa, Qt::Key_F3);
        EXPECT_FALSE(motorista.ran());
    }
    // The keys go straight to the edit, without the exit handling, so it is the lock itself that
    // keeps company 1 in the row.
    QTest::keyClicks(empresa, QStringLiteral("2"));
    EXPECT_EQ(campo("CODIGO_EMPRESA").asInteger(), 1);

    auto* indice = detalhe->controle<DBEdit>("edtTFSAMoeda");  // "TFSA" is not locked
    sql(QStringLiteral("INSERT INTO zorve_fin.indice (codigo_indice, descricao) VALUES (2, 'DÓLAR') ON CONFLICT DO NOTHING"));
    // The field is set on and the check is then clicked twice, off and on again. The check ends
    // where it began, but its click handling has run, with the code edit left open for F3.
    campo("TFSA_UTILIZA").setAsInteger(1);
    detalhe->controle<QAbstractButton>("DBCheckBoxUtilizaTFSA")->click();
    detalhe->controle<QAbstractButton>("DBCheckBoxUtilizaTFSA")->click();
    indice->setFocus();
    {
        // The driver must exist before the key is sent: the lookup is modal, so `keyClick` does
        // not return until the window has been closed from inside this callback.
        ModalDriver motorista([](QWidget* w) {
            auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->Query().locate(QStringLiteral("Código"), {2}));
            d->B_OK->click();
        });
        QTest::keyClick(indice, Qt::Key_F3);
        EXPECT_TRUE(motorista.ran());
    }
    EXPECT_EQ(campo("TFSA_CODIGO_INDICE").asInteger(), 2);
    EXPECT_EQ(campo("Descrição Índice").asString(), QStringLiteral("DÓLAR"));
    {
        // The button is the second way into the same lookup. Cancelling it here, with index 2
        // already chosen, shows that the earlier choice survives.
        ModalDriver motorista([](QWidget* w) { qobject_cast<TF_PesquisaGlobal5*>(w)->B_Cancela->click(); });
        detalhe->controle<QPushButton>("b_TFSA_CODIGO_INDICE")->click();
        EXPECT_TRUE(motorista.ran());
    }
    EXPECT_EQ(campo("TFSA_CODIGO_INDICE").asInteger(), 2);  // a cancelled lookup changes nothing
}

// ---- the opening ------------------------------------------------------------------------------------

TEST_F(ParametrosDetalheTest, AberturaSegueConfiguracaoELinha) {
    // Both settings are changed before the window opens, since the opening is what applies them.
    // The NULL also checks that an unset receiving order option counts as off: its panel must be
    // hidden.
    sql(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 1, utiliza_ordem_recebimento = NULL"));
    abre(Estado::Altera);
    EXPECT_EQ(detalhe->controle<QLabel>("lbl_EMPENHO_FUNRURAL")->text(), QStringLiteral("C. Contábil FUNRURAL"));
    EXPECT_EQ(detalhe->controle<QLabel>("lbl_EMPENHO_ADIANTAMENTO")->text(), QStringLiteral("Conta Contábil Compra"));
    EXPECT_TRUE(controle("pnlOrdemRecebimento")->isHidden());
    EXPECT_TRUE(controle("pnlHistoricoContabil")->isHidden());
    EXPECT_TRUE(aberto("ID_API_CLASS_AUTO_CARCACA"));  // the row uses version 2.0
    lista->MainTable.cancel();

    // This reverses the first half: separate charts, receiving orders on and the history parameter
    // present, so the labels change and both panels appear. The stored row also gets version '1',
    // which is checked further down.
    sql(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 0, utiliza_ordem_recebimento = 1;"
                       "INSERT INTO zorve_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1);"
                       "UPDATE zorve_pec.parametros SET habilitado_ue = 1, utiliza_class_auto_carcaca = '1'"));
    for (Estado estado : {Estado::Altera, Estado::Novo}) {
        // A new row does not take its values from the stored one, so the callback sets
        // HABILITADO_UE there as well. In both modes a check that is already on must come up
        // locked.
        abre(estado, [this] { campo("HABILITADO_UE").setAsInteger(1); });
        EXPECT_EQ(detalhe->controle<QLabel>("lbl_EMPENHO_FUNRURAL")->text(), QStringLiteral("Empenho FUNRURAL"));
        EXPECT_EQ(detalhe->controle<QLabel>("lbl_EMPENHO_TRANSFERENCIA")->text(), QStringLiteral("Empenho"));
        EXPECT_FALSE(controle("pnlOrdemRecebimento")->isHidden());
        EXPECT_FALSE(controle("pnlHistoricoContabil")->isHidden());
        EXPECT_FALSE(aberto("chkHabilitadoUE"));
        lista->MainTable.cancel();
    }
    // The version check needs an opening of its own for an edit: only the stored row was given
    // version '1', which closes the API code and the quality button.
    abre(Estado::Altera);
    EXPECT_FALSE(aberto("ID_API_CLASS_AUTO_CARCACA"));
    EXPECT_FALSE(aberto("b_ID_QUALIDADE_CARCACA_IA"));
    // The history parameter is removed so that it does not show the panel in tests that run later
    // on the same database.
    sql(QStringLiteral("DELETE FROM zorve_fis.parametro_contabil"));
}

// ---- the code fields -----------------------------------------------------------------------------

// A typed code is described from its register; a code the register has not (or not under
// the field's condition) leaves the description empty, silently.
TEST_F(ParametrosDetalheTest, CodigoDigitadoTrazSuaDescricao) {
    struct Caso {
        const char* edit;
        const char* codigo;
        const char* descricao;
        const char* esperado;
    };
    // The cases share one new row, so their order matters. Commitment 3 is typed before 99 in the
    // same edit, which shows that an unknown code removes the description left by the code before
    // it, and does not merely fail to add one.
    const Caso casos[] = {
        {"EMPENHO_TRANSFERENCIA", "3", "DESCRICAO_EMPENHO_TRANSF", "TRANSFERÊNCIA"},
        {"EMPENHO_TRANSFERENCIA", "99", "DESCRICAO_EMPENHO_TRANSF", ""},
        {"CODIGO_ESPECIE_TRANSF", "NCT", "DESCRICAO_ESPECIE_TRANSF", "NÃO CONTABILIZAR"},
        {"NATUREZA_TRANSF_FORA_UF", "6151", "TRANSF_FORA_ESTADO", "TRANSFERÊNCIA FORA"},
        {"DBEdit6", "2", "DESCRICAO_CATEGORIA_PRAZO", "À VISTA"},
        {"DBEdit6", "5", "DESCRICAO_CATEGORIA_PRAZO", ""},  // inactive
        {"CATEGORIA_DEVOLUCAO_SAIDA", "3", "DESCR_CATEGORIA_DEV_SAIDA", ""},
        {"OBJETO_CUSTO_ADIANTAMENTO", "10", "DESC_OBJETO_CUSTO_ADIANT", "FATURAMENTO"},
        {"CODIGO_GRUPO_ICMS", "200", "DESCRICAO_GRUPO_ICMS", "COUROS"},
        {"TIPO_MOVIMENTACAO_SAIDA", "3", "DESCRICAO_TIPO_MOV_SAIDA", "SAÍDA"},
        {"TIPO_MOVIMENTACAO_SAIDA", "1", "DESCRICAO_TIPO_MOV_SAIDA", ""},  // an entry type
        {"ID_LAYOUT_ETQ_IDENTIFICA_ABATE", "4", "DESCRICAO_LAYOUT_ID", "COURO"},
        {"TIPO_IMPOSTO_SENAR", "13", "DESC_TIPO_IMPOSTO_SENAR", "SENAR"},
        {"CODIGO_HISTORICO", "101", "DESCRICAO_HISTORICO", "ADIANTAMENTO"},
    };
    abre(Estado::Novo);
    for (const Caso& c : casos) {
        digita(c.edit, QLatin1String(c.codigo));
        EXPECT_EQ(campo(c.descricao).asString(), QString::fromUtf8(c.esperado)) << c.edit << " " << c.codigo;
    }
    // For these two fields the typed code is not the key that is kept: species NCT gives 902 and
    // history 101 gives id 1. An unknown history code must therefore clear the id too, or the row
    // would still point to the earlier history.
    EXPECT_EQ(campo("ESPECIE_TRANSFERENCIA").asInteger(), 902);
    EXPECT_EQ(campo("ID_HISTORICO").asInteger(), 1);
    digita("CODIGO_HISTORICO", QStringLiteral("7"));
    EXPECT_TRUE(campo("ID_HISTORICO").isNull());
}

// Each validated field refuses with its own box; the code is kept or cleared as the field
// says, and the focus goes back to the edit where the field says so (not for the reason
// and the layouts).
TEST_F(ParametrosDetalheTest, CodigosRecusadosComSuaMensagem) {
    // `coluna` is the field checked after the refusal, which may be named differently from the
    // edit, as with DBEdit2 and CATEGORIA_COMPLEMENTO. `mantemCodigo` tells whether the refused
    // code must still be there.
    struct Caso {
        const char* edit;
        const char* codigo;
        K tipo;
        const char* mensagem;
        const char* coluna;
        bool mantemCodigo;
    };
    // The same edit can refuse for different reasons. In the first field, code 3 is refused for
    // its type and 77 because it is not registered, each with its own message.
    const Caso casos[] = {
        {"CODIGO_OCORRENCIA_DEV_PFISICA", "3", K::Warning, "Ocorrência não permitida! Informe apenas ocorrências do tipo Débito",
         "CODIGO_OCORRENCIA_DEV_PFISICA", true},
        {"CODIGO_OCORRENCIA_DEV_PFISICA", "77", K::Warning, "Ocorrência não cadastrada!", "CODIGO_OCORRENCIA_DEV_PFISICA", true},
        {"DBEdit2", "1", K::Warning,
         "Categoria informada não é uma categoria de complemento ou não esta cadastrada ou não está Ativa! ",
         "CATEGORIA_COMPLEMENTO", false},
        {"edtTFSAOcorrencia", "3", K::Warning, "Atenção! O tipo de ocorrência informado deve deduzir do acerto. Por favor verifique",
         "TFSA_CODIGO_OCORRENCIA", false},
        {"TIPIFICACAO_MORTOS", "99", K::Error, "Destino não cadastrado ou configurado como \"Graxaria\"!", "TIPIFICACAO_MORTOS", false},
        {"QUALIDADE_MORTOS", "99", K::Warning, "Qualidade não Cadastrada no Sistema!", "QUALIDADE_MORTOS", true},
        {"QUALIDADE_SEQUESTRO", "99", K::Warning, "Qualidade não Cadastrada no Sistema!", "QUALIDADE_SEQUESTRO", false},
        {"MOTIVO_DESCLASSIFICA_CANALETA", "XX", K::Warning, "Motivo Desclassificação não encontrado, ou não esta ativo!",
         "MOTIVO_DESCLASSIFICA_CANALETA", false},
        {"ID_API_CLASS_AUTO_CARCACA", "99", K::Error,
         "Atenção! Api de Classificação Automatizada de Carcaças não localizada. Por favor verifique!", "ID_API_CLASS_AUTO_CARCACA",
         false},
        {"ID_QUALIDADE_CARCACA_IA", "99", K::Error, "Atenção! Qualidade padrão de carcaças não localizada. Por favor verifique!",
         "ID_QUALIDADE_CARCACA_IA", false},
        {"TIPO_IMPOSTO_FUNRURAL", "99", K::Error, "Tipo Imposto Funrural/Descontos não cadastrado !", "TIPO_IMPOSTO_FUNRURAL", true},
        {"TIPO_IMPOSTO_GILRAT", "20", K::Error, "Tipo Imposto Gilrat não é do tipo entrada !", "TIPO_IMPOSTO_GILRAT", true},
        {"edtTipoImpostoFundepec", "1", K::Error, "Tipo Imposto inválido!", "TIPO_IMPOSTO_FUNDEPEC", false},
        {"FUNDESA_CODIGO_TIPO_IMPOSTO", "1", K::Error, "Tipo Imposto inválido!", "FUNDESA_CODIGO_TIPO_IMPOSTO", true},
        {"dbLayoutAbate", "5", K::Error, "O Layout (5) encontra-se inativo! Por favor, verifique! ", "ID_LAYOUT_ETQ_ABATE", true},
        {"DBEdit22", "5", K::Error, "O Layout (5) encontra-se inativo! Por favor, verifique! ", "LAYOUT_ETIQUETA_CLASSIFICACAO", true},
    };
    for (const Caso& c : casos) {
        // The options that these fields depend on are turned on for each case, because with an
        // option off its code edits may be closed to typing. Cost object 10 is needed for
        // DBEdit22: without it the inactive layout is accepted, as the next test shows.
        abre(Estado::Novo, [this] {
            for (const char* chave : {"SOMA_DEVOLUCAO_NOTA_ENTRADA", "TFSA_UTILIZA", "INFORMAR_ANIMAIS_MORTOS", "FUNDESA_CALCULAR"})
                campo(chave).setAsInteger(1);
            campo("UTILIZA_CLASS_AUTO_CARCACA").setAsString(QStringLiteral("2"));
            campo("OBJETO_CUSTO_FATURAMENTO").setAsInteger(10);
        });
        // The boxes are scripted anew for each case, and the expected one is announced before
        // typing, since it appears while `digita` is still running.
        ScriptedDialogs caixas;
        caixas.expect(c.tipo, QString::fromUtf8(c.mensagem));
        digita(c.edit, QLatin1String(c.codigo));
        // A refused code that is not kept must leave the field empty, so the comparison is with an
        // empty string.
        EXPECT_EQ(campo(c.coluna).asString(), c.mantemCodigo ? QLatin1String(c.codigo) : QString()) << c.edit;
        // Lets focus changes still waiting in the event queue take place before the focus is read.
        QApplication::processEvents();
        // The layout cases are recognised by the third character of their message: in "O Layout
        // (5)..." index 2 is the L. No other message in the table has an L there; a new one that
        // did would silently skip the focus check.
        const bool semFoco = c.coluna == QLatin1String("MOTIVO_DESCLASSIFICA_CANALETA") || c.mensagem[2] == 'L';  // layouts
        if (!semFoco) {
            EXPECT_EQ(QApplication::focusWidget(), detalhe->controle(c.edit)) << c.edit;
        }
        lista->MainTable.cancel();
    }
}

// Uses the layout and edit that were refused above, now without a cost object. No box is expected;
// the code is taken and the label description says that it is inactive.
TEST_F(ParametrosDetalheTest, LayoutDaClassificacaoInativoSoComObjetoDeCusto) {
    abre(Estado::Novo);
    campo("OBJETO_CUSTO_FATURAMENTO").clear();
    digita("DBEdit22", QStringLiteral("5"));
    EXPECT_EQ(campo("ETIQUETA").asString(), QStringLiteral("INATIVO"));
}

// With the unified chart the commitment lookups list only the leaf accounts of the row's
// company and of its branches; otherwise every active financial commitment.
TEST_F(ParametrosDetalheTest, ListaDeEmpenhosNoPlanoUnificado) {
    // Commitments 5 to 8 each test one condition. Account 5 belongs to company 2; account 6
    // belongs to company 3, linked to company 1 as a branch; account 7 has child 70, so it is not
    // a leaf; and commitment 8 is inactive although its account would qualify.
    sql(QStringLiteral(
        "INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (3, 'FILIAL', '3') ON CONFLICT DO NOTHING;"
        "INSERT INTO zorve_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (3, 1) ON CONFLICT DO NOTHING;"
        "INSERT INTO zorve_ger.empenho (codigo_empenho, descricao) VALUES (5, 'OUTRA EMPRESA'), (6, 'DA FILIAL'), (7, 'SINTÉTICA'),"
        "  (8, 'INATIVO') ON CONFLICT DO NOTHING;"
        "UPDATE zorve_ger.empenho SET ativo = 0 WHERE codigo_empenho = 8;"
        "INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, conta_pai) VALUES"
        "  (5, 5, 2, NULL), (6, 6, 3, NULL), (7, 7, 1, NULL), (70, 70, 1, 7), (8, 8, 1, NULL) ON CONFLICT DO NOTHING;"));
    // Opens the lookup, collects the first column of its rows and cancels, so the row keeps its
    // commitment. The codes are sorted as text to make the result independent of the query's
    // order; this works for one-digit codes, while 10 would come before 2.
    auto listados = [this] {
        QStringList codigos;
        ModalDriver motorista([&codigos](QWidget* w) {
            auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
            for (d->Query().first(); !d->Query().eof(); d->Query().next()) codigos << d->Query().field(0).asString();
            d->B_Cancela->click();
        });
        detalhe->controle<QPushButton>("b_EMPENHO_FUNRURAL")->click();
        EXPECT_TRUE(motorista.ran());
        codigos.sort();
        return codigos.join(u',');
    };
    sql(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 1"));
    abre(Estado::Altera);
    // Company 2's commitment 5, the parent account 7 and the inactive 8 drop out, while 6 stays
    // because its company is a branch.
    EXPECT_EQ(listados(), QStringLiteral("1,2,3,4,6"));
    lista->MainTable.cancel();
    sql(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 0"));
    abre(Estado::Altera);
    // Without the unified chart the accounts no longer matter, so 5 and 7 come back. Commitment 8
    // is still left out because it is inactive.
    EXPECT_EQ(listados(), QStringLiteral("1,2,3,4,5,6,7"));
}

TEST_F(ParametrosDetalheTest, UnidadeKGPermiteAgruparPorValorUnitario) {
    abre(Estado::Novo);
    // Turned on beforehand so that the last step has something to undo: with unit CB the check is
    // not just closed, its value also goes back to 0.
    campo("AGRUPAR_ITENS_VALOR_UNITARIO").setAsInteger(1);
    digita("UNIDADE_MEDIDA_NOTA_ENTRADA", QStringLiteral("KG"));
    EXPECT_TRUE(aberto("chkAgruparItensValorUnitario"));
    EXPECT_EQ(campo("DESCRICAO_UNIDADE_MEDIDA").asString(), QStringLiteral("QUILO"));
    digita("UNIDADE_MEDIDA_NOTA_ENTRADA", QStringLiteral("kg"));  // the lower-case unit groups too
    EXPECT_TRUE(aberto("chkAgruparItensValorUnitario"));
    digita("UNIDADE_MEDIDA_NOTA_ENTRADA", QStringLiteral("CB"));
    EXPECT_FALSE(aberto("chkAgruparItensValorUnitario"));
    EXPECT_EQ(campo("AGRUPAR_ITENS_VALOR_UNITARIO").asInteger(), 0);
}

TEST_F(ParametrosDetalheTest, IndiceFundesaComCotacaoDeHoje) {
    sql(QStringLiteral("INSERT INTO zorve_fin.indice (codigo_indice, descricao) VALUES (3, 'UFIR') ON CONFLICT DO NOTHING"));
    abre(Estado::Altera, [this] { campo("FUNDESA_CALCULAR").setAsInteger(1); });
    digita("FUNDESA_CODIGO_INDICE", QStringLiteral("1"));
    // The description joins the index name and today's quote, here REAL and 1.5. Without a quote
    // the part after the dash stays empty, as index 3 shows with "UFIR - ".
    EXPECT_EQ(campo("FUNDESA_DESCRICAO_INDICE").asString(), QStringLiteral("REAL - 1.5"));
    EXPECT_EQ(campo("FUNDESA_DESCRICAO_INDICE_GRID").asString(), QStringLiteral("Valor R$"));
    EXPECT_EQ(campo("FUNDESA_COTACAO_INDICE").asDecimal(), Decimal::parse("1.5"));
    digita("FUNDESA_CODIGO_INDICE", QStringLiteral("3"));  // no symbol, no quote today
    EXPECT_EQ(campo("FUNDESA_DESCRICAO_INDICE").asString(), QStringLiteral("UFIR - "));
    EXPECT_EQ(campo("FUNDESA_DESCRICAO_INDICE_GRID").asString(), QStringLiteral("Valor Índice"));
    // An unregistered index clears the description, but the grid heading still needs a text and
    // reads the same as for an index without a symbol.
    digita("FUNDESA_CODIGO_INDICE", QStringLiteral("9"));
    EXPECT_TRUE(campo("FUNDESA_DESCRICAO_INDICE").isNull());
    EXPECT_EQ(campo("FUNDESA_DESCRICAO_INDICE_GRID").asString(), QStringLiteral("Valor Índice"));
}

// ---- the dependent controls --------------------------------------------------------------------

TEST_F(ParametrosDetalheTest, TotaisFunruralSomamAsPartes) {
    abre(Estado::Altera);
    // The shares are typed with a decimal comma and compared as Decimal, so 2,0 + 0,1 + 0,2 must
    // give exactly 2.3, with no rounding tolerance.
    digita("edtFUNRURAL_PF_CONTRIBUICAO", QStringLiteral("2,0"));
    digita("FUNRURAL_PF_GILRAL", QStringLiteral("0,1"));
    digita("FUNRURAL_PF_SENAR", QStringLiteral("0,2"));
    EXPECT_EQ(campo("FUNRURAL_PF_TOTAL").asDecimal(), Decimal::parse("2.3"));
    digita("FUNRURAL_PJ_GILRAL", QString());  // an empty share counts as 0
    EXPECT_EQ(campo("FUNRURAL_PJ_TOTAL").asDecimal(), Decimal::parse("1.95"));
    // Emptying one share lowered this total to 1.95, so the matching rate is brought to the same
    // figure before the row is posted.
    campo("FUNRURAL_PESSOA_JURIDICA").setAsDecimal(Decimal::parse("1.95"));
    lista->MainTable.post();  // the rate 2.30 equals the shares' 2.0 + 0.1 + 0.2
    // Read back from the database, not from the window, hence the four decimals. `concat_ws` skips
    // NULLs, so a share that was not stored would shorten the text and fail the comparison.
    EXPECT_EQ(adminValue(QStringLiteral("SELECT concat_ws('|', funrural_pf_contribuicao, funrural_pf_gilral, funrural_pf_senar) "
                                        "FROM zorve_pec.parametros WHERE codigo_empresa = 1")),
              QStringLiteral("2.0000|0.1000|0.2000"));
}

TEST_F(ParametrosDetalheTest, RegrasDeMarcacao) {
    // The options start on and their dependent fields filled, so that each click below has a value
    // to clear or a control to close. The quality description is written directly, without typing
    // a code, just to see it removed.
    abre(Estado::Novo, [this] {
        campo("INFORMAR_ANIMAIS_MORTOS").setAsInteger(1);
        campo("TIPIFICACAO_MORTOS").setAsInteger(54);
        campo("DESCRICAO_QUALIDADE_SEQUEST").setAsString(QStringLiteral("NORMAL"));
        campo("UTILIZA_ETIQUETAS_SIMULTANEAS").setAsInteger(1);
        campo("IMPRIMIR_P2_DIANTEIRO").setAsInteger(1);
        campo("UTILIZA_CLASS_AUTO_CARCACA").setAsString(QStringLiteral("2"));
        campo("ID_API_CLASS_AUTO_CARCACA").setAsInteger(7);
        campo("MODO_CLASSIFICACAO_FINAL").setAsString(QStringLiteral("0"));
    });
    auto clica = [this](const char* nome) { detalhe->controle<QAbstractButton>(nome)->click(); };

    clica("DBChk_AnimaisMortos");  // off: the four codes and their descriptions go
    EXPECT_TRUE(campo("TIPIFICACAO_MORTOS").isNull());
    EXPECT_TRUE(campo("DESCRICAO_QUALIDADE_SEQUEST").isNull());
    EXPECT_FALSE(aberto("QUALIDADE_SEQUESTRO"));
    EXPECT_FALSE(aberto("b_QUALIDADE_SEQUESTRO"));

    EXPECT_TRUE(aberto("IMPRIMIR_P2_DIANTEIRO"));
    clica("chkEtqSimultaneas");  // off: the six printer checks are zeroed and off
    EXPECT_EQ(campo("IMPRIMIR_P2_DIANTEIRO").asInteger(), 0);
    EXPECT_FALSE(aberto("IMPRIMIR_P1_TRASEIRO"));
    // Turning the option on again opens the printer checks but does not bring back the earlier 1;
    // the user has to mark them again.
    clica("chkEtqSimultaneas");
    EXPECT_EQ(campo("IMPRIMIR_P2_DIANTEIRO").asInteger(), 0);
    EXPECT_TRUE(aberto("IMPRIMIR_P2_DIANTEIRO"));

    // The options of a radio group are separate buttons named after the group with an index at the
    // end. Leaving version '2' must drop API code 7 as well as close its edit.
    detalhe->findChild<QAbstractButton*>(QStringLiteral("cxDBRadioGroup5_1"))->click();  // "Versão 1.0"
    EXPECT_TRUE(campo("ID_API_CLASS_AUTO_CARCACA").isNull());
    EXPECT_FALSE(aberto("ID_API_CLASS_AUTO_CARCACA"));

    EXPECT_FALSE(controle("rdgLocalImpressaoRastreado")->isHidden());
    // The row began in mode "0", where the tracked printing group is visible. Option 2 hides that
    // group and closes the out-of-sequence check.
    detalhe->findChild<QAbstractButton*>(QStringLiteral("rdgModoClassificacaoFinal_2"))->click();
    EXPECT_TRUE(controle("rdgLocalImpressaoRastreado")->isHidden());
    EXPECT_FALSE(aberto("chkCarcacaForaSequencia"));

    // Both fields are emptied first, so the text and the 0.25 rate found afterwards can only have
    // come from the click.
    campo("DESCRICAO_CAMPO_FUNDEPEC").clear();
    campo("ALIQUOTA_FUNDEPEC").clear();
    clica("chkDescontarFundepec");
    EXPECT_EQ(campo("DESCRICAO_CAMPO_FUNDEPEC").asString(), QStringLiteral("Desc. Fundepec"));
    EXPECT_EQ(campo("ALIQUOTA_FUNDEPEC").asDecimal(), Decimal::parse("0.25"));
    {
        // Fundepec was turned on just above, so turning Fundeinfra on must be refused. The box is
        // expected for this click only, and afterwards both the field and the visible check have
        // to be off, since a click toggles the check by itself.
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Atenção! Desative a geração do Fundepec para ativar o Fundeinfra."));
        clica("ckbDescontarFundeinfra");
    }
    EXPECT_EQ(campo("DESCONTAR_FUNDEINFRA").asInteger(), 0);
    EXPECT_FALSE(detalhe->controle<QAbstractButton>("ckbDescontarFundeinfra")->isChecked());

    // The first click turns the validity option on and the second turns it off, which must replace
    // the 30 days with 0 in the edit and close it.
    campo("DIAS_VALIDADE_OC").setAsInteger(30);
    clica("chkUtilizaValidadeOC");
    clica("chkUtilizaValidadeOC");
    EXPECT_EQ(detalhe->controle<QLineEdit>("edtDiasValidadeOC")->text(), QStringLiteral("0"));
    EXPECT_FALSE(aberto("edtDiasValidadeOC"));
}

TEST_F(ParametrosDetalheTest, LocalDeRecebimentoEmBrancoAvisaACadaSaida) {
    abre(Estado::Altera);
    auto* local = detalhe->controle<QLineEdit>("dbeLocalRecebimentoAnimais");
    // The second round shows that the warning is not limited to the first time: with the text
    // still blank, leaving the edit must warn again.
    for (int vez = 0; vez < 2; ++vez) {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Atenção! Informe o Local Recebimento de Animais."));
        local->setFocus();
        local->setText(QStringLiteral("   "));
        // Here the focus really moves, unlike in `digita`, so the edit's own exit event is tested.
        // The target has to be a control that stays open on an edit, which the lock table shows
        // for this one. Three spaces count as blank, and the focus must return.
        detalhe->controle("FUNRURAL_PESSOA_FISICA")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), local);
    }
}

TEST_F(ParametrosDetalheTest, MarcadoresDosTextosFunrural) {
    abre(Estado::Altera);
    auto* memo = detalhe->controle<DBMemo>("mmDadosFolha");
    memo->setPlainText(QStringLiteral("Funrural de  retido"));
    QTextCursor cursor = memo->textCursor();
    // The sample text has two spaces after "de". Position 12 falls between them (8 letters, a
    // space, 2 letters, a space), so the marker ends up with one space on either side.
    cursor.setPosition(12);
    // `textCursor()` returns a copy, so moving it has no effect on the memo until it is set back.
    memo->setTextCursor(cursor);
    ModalDriver motorista([](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_TRUE(d->Query().locate(QStringLiteral("Campo"), {QStringLiteral("<valor_funrural>")}));
        d->B_OK->click();
    });
    detalhe->controle<QPushButton>("bAdicionaVariavelFolha")->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Funrural de <valor_funrural> retido"));
}

// ---- end to end ------------------------------------------------------------------------------------

// A new company's parameters typed through the window and saved; then a setting the lock
// leaves open changed on the stored row.
TEST_F(ParametrosDetalheTest, NovaEmpresaGravadaEAlteradaPelaJanela) {
    // Company 2 must have no parameters yet, or it could not be entered as new.
    sql(QStringLiteral("DELETE FROM zorve_pec.parametros WHERE codigo_empresa = 2"));
    lista->show();
    ModalDriver motorista([this](QWidget* w) {
        auto* d = qobject_cast<TF_ParametrosCompraGadoDetalhe*>(w);
        ASSERT_NE(d, nullptr);
        // The window is only borrowed so that the helpers can reach it. It must be released before
        // the callback ends, otherwise the test would destroy a window that the list opened and
        // still uses.
        detalhe.reset(d);  // reached by digita()
        digita("DBEdit1", QStringLiteral("2"));
        EXPECT_EQ(campo("RAZAO_SOCIAL").asString(), QStringLiteral("FRIGORÍFICO FILIAL"));
        for (const char* c : {"EXIBIR_RESUMO_ABATE_DESTINO"}) campo(c).setAsInteger(1);
        digita("dbeLocalRecebimentoAnimais", QStringLiteral("CURRAL 9"));
        digita("TIPO_IMPOSTO_FUNRURAL", QStringLiteral("10"));
        digita("edtFUNRURAL_PF_CONTRIBUICAO", QStringLiteral("1,2"));
        digita("FUNRURAL_PF_GILRAL", QStringLiteral("0,1"));
        digita("FUNRURAL_PF_SENAR", QStringLiteral("1"));
        // The rate has to equal the shares typed just before: 1,2 + 0,1 + 1 = 2,3.
        digita("FUNRURAL_PESSOA_FISICA", QStringLiteral("2,3"));
        d->B_Grava->click();
        detalhe.release();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(adminValue(QStringLiteral("SELECT concat_ws('|', local_recebimento_animais, tipo_imposto_funrural, funrural_pessoa_fisica) "
                                        "FROM zorve_pec.parametros WHERE codigo_empresa = 2")),
              QStringLiteral("CURRAL 9|10|2.3000"));

    // The change button works on the list's current row, so the table is moved to company 2 first.
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {2}));
    ModalDriver altera([this](QWidget* w) {
        auto* d = qobject_cast<TF_ParametrosCompraGadoDetalhe*>(w);
        detalhe.reset(d);
        // The company code, typed freely a moment ago on the new row, is locked now that the row
        // is stored, while the Fundepec description can still be changed.
        EXPECT_FALSE(aberto("DBEdit1"));
        digita("edtDescricaoCampo", QStringLiteral("FUNDEPEC GO"));
        d->B_Grava->click();
        detalhe.release();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(altera.ran());
    EXPECT_EQ(adminValue(QStringLiteral("SELECT descricao_campo_fundepec FROM zorve_pec.parametros WHERE codigo_empresa = 2")),
              QStringLiteral("FUNDEPEC GO"));
}

// The checks before saving move the focus to these edits by name, and the list window shows
// or hides the lot reservation check by name: each is the edit of its column.
TEST_F(ParametrosDetalheTest, ControlesQueAsVerificacoesAlcancam) {
    abre(Estado::Novo);
    const std::pair<const char*, const char*> nomes[] = {
        {"dbLayoutAbate", "ID_LAYOUT_ETQ_ABATE"}, {"DBEdit22", "LAYOUT_ETIQUETA_CLASSIFICACAO"},
        {"DBEdit6", "CATEGORIA_A_PRAZO"}, {"DBEdit7", "CATEGORIA_A_VISTA"}, {"DBEdit2", "CATEGORIA_COMPLEMENTO"},
        {"DBEdit29", "CATEGORIA_DEVOLUCAO_ENTRADA"}, {"edtPercentualDescontoAbate", "PERC_DESCONTO_ACERTO_PRECO"},
        {"edtDiasValidadeOC", "DIAS_VALIDADE_OC"}, {"edtDescricaoCampo", "DESCRICAO_CAMPO_FUNDEPEC"},
        {"edtAliquotaFundepec", "ALIQUOTA_FUNDEPEC"}, {"edtTipoImpostoFundepec", "TIPO_IMPOSTO_FUNDEPEC"},
        {"edtDescricaoCampoFundeinfra", "DESCRICAO_CAMPO_FUNDEINFRA"}, {"edtAliquotaFundeinfra", "ALIQUOTA_FUNDEINFRA"},
        {"edtTipoImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA"}};
    for (const auto& [nome, coluna] : nomes) {
        auto* edit = detalhe->controle<DBEdit>(nome);
        ASSERT_NE(edit, nullptr) << nome;
        // Compares the addresses of the field objects, not their names, so the edit must be linked
        // to the very field of the row that the test reads.
        EXPECT_EQ(edit->link().field(), &campo(coluna)) << nome;
    }
    EXPECT_NE(detalhe->controle<DBCheckBox>("dbcbLoteAbateReservaPecuarista"), nullptr);
    EXPECT_NE(detalhe->controle<DBMemo>("mmDadosFolha"), nullptr);
    EXPECT_NE(detalhe->controle<DBMemo>("mmDadosReceita"), nullptr);
}

// The child lists are open on a new row; the ICMS group button opens the group list modally
// and releases it.
TEST_F(ParametrosDetalheTest, ListasFilhasEGrupoIcmsLigados) {
    // TFSA and Fundesa are turned on because their buttons and grids are among the controls that
    // must be enabled at the end.
    abre(Estado::Novo, [this] {
        campo("TFSA_UTILIZA").setAsInteger(1);
        campo("FUNDESA_CALCULAR").setAsInteger(1);
    });
    // The title is kept in a variable because the group window is gone once the click returns. If
    // no window opened, it would stay empty and the comparison would fail.
    QString visto;
    ModalDriver olha([&visto](QWidget* w) {
        visto = w->windowTitle();
        w->close();
    });
    detalhe->controle<QPushButton>("bGrupoIcms")->click();
    EXPECT_EQ(visto, QStringLiteral("Grupo Icms"));
    // The global pointer must be null again after the modal window closes; otherwise it would
    // still refer to a window that was due to be released.
    EXPECT_EQ(F_Grupo_Icms, nullptr);
    for (const char* nome : {"bGrupoIcms", "bAdicionaTFSA", "bExcluiTFSA", "chkPermissaoValorAdicionalFrete", "grdNaturezaOperacao", "grdTFSA",
                             "grdFundesa", "grdEstadosGTA", "grdLinhasProducao", "grdUsuariosFrete", "grdTaraGrupoEspecie",
                             "grdUsuariosPesagem", "grdProdutosCupim", "grdFundeinfraCategoria", "grdFundeinfraFornecedor",
                             "SpeedButton17", "bfundesaGrupoEspecie", "btnInsertCategoriaEntrada", "btnInsertFornecedor",
                             "btnInserirTaraPesagem", "B_AdicionaUsuario", "btnIncluirProduto"})
        EXPECT_TRUE(controle(nome)->isEnabled()) << nome;
}

}  // namespace
