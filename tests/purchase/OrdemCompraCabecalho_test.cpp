// The header of the purchase order record window on a test order of the demo plant: each
// code edit's exit with valid, inactive, wrong-type, unknown and empty codes, the property
// and its items' list values, the producer's Funrural and warehouse, freight and carrier,
// the lookups with F3, the negotiated term, and a user who may only look.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "support/ModalDriver.h"
#include "support/RoundTrips.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's order: company 1, line 1, pending, slaughter today; producer 103 (code 2003)
// on its property 1003 (state MS), advisor 201 (code 3001), buyer 501, carrier 1; items of
// bulls, cows and bulls for breeding (a species the state GO has no list value for).
constexpr int kOrdem = 950301;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950301;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950301;
UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1, bloq_negociacao_oc_aprovada = 0, imprime_inss = 0,
       ativa_alcada_compra = 0, validar_especie_negociada_oc = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_preco_tabela_oc = 0, informar_comprador_oc = 1,
       utiliza_integracao_niceplanet = 0, aceite_negociacao_futura = 0, validar_cota_oc = 0 WHERE codigo_empresa = 1;
UPDATE zorve.config_zorve SET gera_faturamento_ordem_compra = 0, utiliza_ordem_recebimento = 0;
)SQL";

const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete,
       sequencial_transportadora, peso_morto, funrural_livre)
VALUES (950301, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 1, 0);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta, aliquota_comissao)
VALUES (950301, 950301, 1, 20, 18, 300, 1, 0), (950302, 950301, 2, 10, 14, 280, 2, 0), (950303, 950301, 4, 2, 20, 250, 3, 0);
)SQL";

class OrdemCompraCabecalhoTest : public JanelaDeDetalhe {
protected:
    OrdemCompraCabecalhoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    void abre() { abreOrdem(kOrdem); }

    // Types into a code edit as a user would and leaves it for the shipping date.
    void digita(DBEdit* edit, const QString& texto) {
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        if (texto.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, texto);
        detalhe->AdrockDBDateTimeEdit1->lineEdit()->setFocus();
        QApplication::processEvents();
    }

    // A field's value as text, numbers with a decimal point.
    QString campo(const char* nome) {
        const db::Field& f = lista->MainTable.fieldByName(QString::fromUtf8(nome));
        return f.dataType() == db::FieldType::Decimal && !f.isNull() ? f.asDecimal().toString() : f.asString();
    }
    static QString pautas() {
        return adminValor(QStringLiteral("SELECT string_agg(coalesce(CAST(valor_pauta AS text), '-'), ' ' ORDER BY id_especie_gado) "
                                         "FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950301"));
    }
    static QString ordemGravada() {
        return adminValor(QStringLiteral("SELECT CAST(x AS text) FROM zorve_pec.ordem_compra_gado x WHERE id_ordem_compra_gado = 950301"));
    }

};

struct Esperado {
    const char* campo;
    const char* valor;
};

struct CasoSaida {
    const char* nome;
    DBEdit* TCF_OrdemCompraDetalhe::*edit;
    const char* digitado;
    std::optional<Kind> caixa;
    const char* mensagem;
    bool volta;  // the focus goes back to the edit
    std::vector<Esperado> campos;
};

// Each code edit left with a code of each kind: the message it shows, where the focus goes
// and what the order row holds afterwards. Nothing is saved.
TEST_F(OrdemCompraCabecalhoTest, SaidaDeCadaCodigoMostraSuaMensagemEMudaSoOQueDeve) {
    using T = TCF_OrdemCompraDetalhe;
    const QString inativoPec =
        QStringLiteral("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const CasoSaida casos[] = {
        {"assessor válido", &T::DBEdtAssessor, "3002", {}, "", false,
         {{"ID_ENTIDADE_ACESSOR", "202"}, {"Assessor Pecuário", "FERNANDO AUGUSTO MACHADO"}}},
        {"assessor inativo", &T::DBEdtAssessor, "3007", Kind::Error,
         "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", true,
         {{"Código Assessor", "3007"}, {"ID_ENTIDADE_ACESSOR", "201"}, {"Assessor Pecuário", "CARLOS EDUARDO NUNES"}}},
        {"assessor de outro tipo", &T::DBEdtAssessor, "1001", Kind::Information, "O Código selecionado não é um assessor valido! ",
         true, {{"Código Assessor", ""}, {"ID_ENTIDADE_ACESSOR", ""}, {"Assessor Pecuário", ""}}},
        {"assessor desconhecido", &T::DBEdtAssessor, "9999", Kind::Information, "O Código selecionado não é um assessor valido! ",
         true, {{"Código Assessor", ""}, {"Assessor Pecuário", ""}}},
        {"assessor vazio", &T::DBEdtAssessor, "", {}, "", false, {{"ID_ENTIDADE_ACESSOR", ""}, {"Assessor Pecuário", ""}}},
        // refused by the field itself: the module's handler shows it
        {"assessor com letras", &T::DBEdtAssessor, "abc", {}, "Assessor: 'abc' não é um número válido.", true,
         {{"Código Assessor", "3001"}, {"ID_ENTIDADE_ACESSOR", "201"}}},
        // the slaughter responsible before the producer, whose exit hides its panel on own slaughter
        {"responsável válido", &T::DBEDT_ResponsavelAbate, "2005", {}, "", false,
         {{"ID_ENTIDADE_RESPONSAVEL_ABATE", "105"}, {"RESPONSAVEL_ABATE", "BENEDITO DE OLIVEIRA CAMPOS"}}},
        {"responsável desconhecido", &T::DBEDT_ResponsavelAbate, "999999", Kind::Warning,
         "Responsável não encontrado, ou não cadastrado", true,
         {{"CODIGO_RESPONSAVEL_ABATE", ""}, {"ID_ENTIDADE_RESPONSAVEL_ABATE", ""}, {"RESPONSAVEL_ABATE", ""}}},
        {"pecuarista válido", &T::DBEdit2, "2005", {}, "", false,
         {{"ID_ENTIDADE_PROPRIETARIO", "105"}, {"ID_PECUARISTA", "105"}, {"Pecuarista", "BENEDITO DE OLIVEIRA CAMPOS"}}},
        {"pecuarista inativo", &T::DBEdit2, "2041", Kind::Error, "", true,
         {{"Código Pecuarista", "2041"}, {"ID_ENTIDADE_PROPRIETARIO", "103"}, {"ID_PECUARISTA", "103"}}},
        {"pecuarista de outro tipo", &T::DBEdit2, "3001", Kind::Information, "O Código selecionado não é um pecuarista válido! ",
         true, {{"Código Pecuarista", "3001"}, {"Pecuarista", ""}, {"ID_ENTIDADE_PROPRIETARIO", "103"}}},
        {"comprador válido", &T::DBEdtComprador, "502", {}, "", false, {{"Comprador Ordem Compra", "LUCIANA FERREIRA DIAS"}}},
        {"comprador inativo", &T::DBEdtComprador, "505", Kind::Error,
         "Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", true,
         {{"Código Funcionário", "505"}, {"Comprador Ordem Compra", "ROBERTO ALVES PEREIRA"}}},
        {"comprador desconhecido", &T::DBEdtComprador, "999", Kind::Information,
         "O Código selecionado não é um Funcionário Comprador válido! ", true,
         {{"Código Funcionário", ""}, {"Comprador Ordem Compra", ""}}},
        {"procedência com conferência", &T::DBEdt_Procedencia, "UE", {}, "", false,
         {{"ID_DESTINO_ABATE", "2"}, {"DESCRICAO_DESTINO_ABATE", "EXPORTAÇÃO UNIÃO EUROPÉIA"},
          {"EXIGE_CONFERENCIA_ASSINATURA", "1"}, {"RASTREADO", "1"}}},
        {"procedência inativa", &T::DBEdt_Procedencia, "INA", Kind::Warning, "Sigla não cadastrada ou inativa!!", true,
         {{"SIGLA", ""}, {"ID_DESTINO_ABATE", ""}, {"DESCRICAO_DESTINO_ABATE", ""}, {"EXIGE_CONFERENCIA_ASSINATURA", "0"}}},
        {"moeda configurada", &T::DBEdtMoeda, "3", {}, "", false, {{"Descrição Moeda", "EURO"}}},
        {"índice que não é moeda", &T::DBEdtMoeda, "4", {}, "", false, {{"Código Moeda", "4"}, {"Descrição Moeda", ""}}},
        {"transportadora", &T::DBEdtTransportadora, "2", {}, "", false,
         {{"Razão Social Transportadora", "RODOGADO LOGÍSTICA RURAL LTDA"}}},
        {"transportadora desconhecida", &T::DBEdtTransportadora, "99", {}, "", false, {{"Razão Social Transportadora", ""}}},
    };
    abre();
    const QString gravada = ordemGravada();
    for (const CasoSaida& c : casos) {
        SCOPED_TRACE(c.nome);
        DBEdit* edit = detalhe.get()->*(c.edit);
        {
            ScriptedDialogs caixas;
            if (c.caixa) caixas.expect(*c.caixa, *c.mensagem ? QString::fromUtf8(c.mensagem) : inativoPec);
            digita(edit, QString::fromUtf8(c.digitado));
        }
        EXPECT_EQ(erros, c.caixa || !*c.mensagem ? QStringList() : QStringList{QString::fromUtf8(c.mensagem)});
        erros.clear();
        EXPECT_EQ(edit->hasFocus(), c.volta);
        for (const Esperado& e : c.campos) EXPECT_EQ(campo(e.campo), QString::fromUtf8(e.valor)) << e.campo;
        lista->MainTable.cancel();
        lista->MainTable.edit();
    }
    EXPECT_EQ(ordemGravada(), gravada);
}

// Leaving the property edit with another property of the producer takes its place and
// distances and prices every item's list value for the new state (a species the state has
// no value for gets none); leaving it with the same property rewrites nothing.
TEST_F(OrdemCompraCabecalhoTest, PropriedadeTrocadaReescreveAPautaDosItensSoQuandoMuda) {
    abre();
    RoundTrips idas(conn);
    digita(detalhe->DBEdit3, QStringLiteral("1103"));
    // The producer's property, its block, its place, the items' list values in one statement,
    // the items again and the distances.
    EXPECT_LE(idas.count(), 6) << idas.report().toStdString();
    EXPECT_EQ(idas.writes().size(), 1) << idas.report().toStdString();
    EXPECT_EQ(campo("UF"), QStringLiteral("GO"));
    EXPECT_EQ(campo("Cidade"), QStringLiteral("Rio Verde"));
    EXPECT_EQ(campo("Propriedade Rural"),
              adminValor(QStringLiteral("SELECT descricao FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1103")));
    EXPECT_EQ(campo("Distância Total"),
              adminValor(QStringLiteral("SELECT CAST(distancia_terra + distancia_asfalto AS text) FROM zorve_pec.propriedade_rural_distanc "
                                        "WHERE id_propriedade_rural = 1103 AND codigo_empresa = 1")));
    EXPECT_EQ(pautas(), QStringLiteral("4700.00 3600.00 -"));
    EXPECT_EQ(detalhe->Q_Item_Ordem_Compra_Gado.fieldByName(QStringLiteral("Valor Pauta")).asDecimal().toString(),
              QStringLiteral("4700.00"));

    admin(QStringLiteral("UPDATE zorve_pec.item_ordem_compra_gado SET valor_pauta = 7 WHERE id_ordem_compra_gado = 950301"));
    digita(detalhe->DBEdit3, QStringLiteral("1103"));
    EXPECT_EQ(pautas(), QStringLiteral("7.00 7.00 7.00"));
}

// A property that is not the producer's, or whose last block stands, is refused with the
// focus back and nothing copied; a block that was approved lets the property in.
TEST_F(OrdemCompraCabecalhoTest, PropriedadeDeOutroOuBloqueadaERecusada) {
    abre();
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("ATENÇÃO! A proriedade rural informada não pertence a este produtor."));
        digita(detalhe->DBEdit3, QStringLiteral("1005"));
    }
    EXPECT_TRUE(detalhe->DBEdit3->hasFocus());
    EXPECT_EQ(campo("UF"), QStringLiteral("MS"));
    EXPECT_EQ(pautas(), QStringLiteral("1.00 2.00 3.00"));
    lista->MainTable.cancel();

    // Producer 140's blocked property beside a second one of its own.
    admin(QStringLiteral("INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep) "
                         "SELECT 950301, 140, 'RETIRO DO TESTE', cep FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1040;"
                         "UPDATE zorve_pec.ordem_compra_gado SET id_entidade_proprietario = 140, id_propriedade_rural = 950301 "
                         "WHERE id_ordem_compra_gado = 950301"));
    const auto remove = qScopeGuard([] {
        admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950301;"
                             "DELETE FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 950301"));
    });
    abre();
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental (IBAMA)"));
        digita(detalhe->DBEdit3, QStringLiteral("1040"));
    }
    EXPECT_TRUE(detalhe->DBEdit3->hasFocus());
    EXPECT_EQ(campo("Propriedade Rural"), QStringLiteral("RETIRO DO TESTE"));
    lista->MainTable.cancel();

    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_entidade_proprietario = 139, id_propriedade_rural = 1139 "
                         "WHERE id_ordem_compra_gado = 950301"));
    abre();
    digita(detalhe->DBEdit3, QStringLiteral("1039"));
    EXPECT_EQ(campo("Propriedade Rural"),
              adminValor(QStringLiteral("SELECT descricao FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1039")));
}

// The property lookup empties both guards: chosen while the property edit has the focus, even
// the same property prices the items again; chosen from another control, only a change does.
TEST_F(OrdemCompraCabecalhoTest, PesquisaDePropriedadeComESemFocoNoCampo) {
    abre();
    auto escolhe = [](int propriedade) {
        return [propriedade](QWidget* janela) {
            auto* d = qobject_cast<TF_PesquisaGlobal5*>(janela);
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(d->Query().locate(QStringLiteral("Propriedade Rural"), {propriedade}));
            d->B_OK->click();
        };
    };
    detalhe->DBEdit3->setFocus();
    QApplication::processEvents();
    {
        ModalDriver motorista(escolhe(1003));
        QTest::keyClick(detalhe->DBEdit3, Qt::Key_F3);
        EXPECT_TRUE(motorista.ran());
    }
    QApplication::setActiveWindow(detalhe.get());  // back from the dialog
    EXPECT_EQ(pautas(), QStringLiteral("4850.00 3720.00 4400.00"));

    admin(QStringLiteral("UPDATE zorve_pec.item_ordem_compra_gado SET valor_pauta = 7 WHERE id_ordem_compra_gado = 950301"));
    detalhe->AdrockDBDateTimeEdit1->lineEdit()->setFocus();
    QApplication::processEvents();
    {
        ModalDriver motorista(escolhe(1003));
        detalhe->SpeedButton10->click();
        EXPECT_TRUE(motorista.ran());
    }
    QApplication::setActiveWindow(detalhe.get());
    EXPECT_EQ(pautas(), QStringLiteral("7.00 7.00 7.00"));
    {
        ModalDriver motorista(escolhe(1103));
        detalhe->SpeedButton10->click();
        EXPECT_TRUE(motorista.ran());
    }
    EXPECT_EQ(campo("ID_PROPRIEDADE_RURAL"), QStringLiteral("1103"));
    EXPECT_EQ(pautas(), QStringLiteral("4700.00 3600.00 -"));
}

// The items' list values are rewritten by one statement: when it fails, every item keeps its
// value and the failure reaches the error dialog.
TEST_F(OrdemCompraCabecalhoTest, PautaQueNaoPodeSerGravadaDeixaTodosOsItens) {
    admin(QStringLiteral("ALTER TABLE zorve_pec.item_ordem_compra_gado ADD CONSTRAINT item_pauta_teste "
                         "CHECK (valor_pauta IS NULL OR valor_pauta < 4000) NOT VALID"));
    const auto volta = qScopeGuard(
        [] { admin(QStringLiteral("ALTER TABLE zorve_pec.item_ordem_compra_gado DROP CONSTRAINT IF EXISTS item_pauta_teste")); });
    abre();
    digita(detalhe->DBEdit3, QStringLiteral("1103"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("item_pauta_teste"))) << erros.first().toStdString();
    erros.clear();
    EXPECT_EQ(pautas(), QStringLiteral("1.00 2.00 3.00"));
}

// A producer that withholds Funrural makes the order Funrural-free for a legal person and not
// for a natural person; one that does not hides the check box. For slaughter by others the
// producer needs a warehouse of stock of others, and becomes the slaughter responsible.
TEST_F(OrdemCompraCabecalhoTest, PecuaristaDecideFunruralArmazemDeTerceiroEResponsavel) {
    abre();
    const struct {
        const char* codigo;
        const char* funrural;
        bool caixa;
    } funrural[] = {{"2007", "1", true}, {"2008", "0", true}, {"2005", "0", false}};
    for (const auto& f : funrural) {
        SCOPED_TRACE(f.codigo);
        digita(detalhe->DBEdit2, QString::fromUtf8(f.codigo));
        EXPECT_EQ(campo("Funrural"), QString::fromUtf8(f.funrural));
        EXPECT_EQ(detalhe->DBCheckBox4->isVisibleTo(detalhe.get()), f.caixa);
        EXPECT_FALSE(campo("PREVIDENCIA").isEmpty());
    }
    lista->MainTable.cancel();

    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET tipo_abate = 'T' WHERE id_ordem_compra_gado = 950301"));
    abre();
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
                                                    "Pecuarista 2005 - BENEDITO DE OLIVEIRA CAMPOS"));
        digita(detalhe->DBEdit2, QStringLiteral("2005"));
    }
    EXPECT_TRUE(detalhe->DBEdit2->hasFocus());
    EXPECT_EQ(campo("ID_ENTIDADE_RESPONSAVEL_ABATE"), QString());
    digita(detalhe->DBEdit2, QStringLiteral("2012"));
    EXPECT_FALSE(detalhe->pnlResponsavelAbate->isHidden());
    EXPECT_EQ(campo("ID_ENTIDADE_RESPONSAVEL_ABATE"), QStringLiteral("112"));
    EXPECT_EQ(campo("CODIGO_RESPONSAVEL_ABATE"), QStringLiteral("2012"));
    EXPECT_EQ(campo("RESPONSAVEL_ABATE"), campo("Pecuarista"));

    // Own slaughter carries no responsible.
    detalhe->ConfiguraTipoAbate(QStringLiteral("P"));
    EXPECT_TRUE(detalhe->pnlResponsavelAbate->isHidden());
    EXPECT_EQ(campo("ID_ENTIDADE_RESPONSAVEL_ABATE") + campo("RESPONSAVEL_ABATE"), QString());
}

// Freight paid by the producer clears the carrier and switches its lookup off: F3 then does
// nothing. A lookup that is cancelled changes nothing; one that is accepted stores the code
// and runs the exit.
TEST_F(OrdemCompraCabecalhoTest, FretePorContaDoProdutorEPesquisasComF3) {
    abre();
    {
        ModalDriver motorista([](QWidget* janela) { static_cast<QDialog*>(janela)->reject(); }, 1000);
        QTest::keyClick(detalhe->DBEdtMoeda, Qt::Key_F3);
        EXPECT_TRUE(motorista.ran());
    }
    EXPECT_EQ(campo("Código Moeda"), QStringLiteral("1"));
    EXPECT_FALSE(lista->MainTable.modified());
    {
        ModalDriver motorista([](QWidget* janela) {
            auto* d = qobject_cast<TF_PesquisaGlobal5*>(janela);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Query().recordCount(), 3);  // the configured currencies only
            ASSERT_TRUE(d->Query().locate(QStringLiteral("Código"), {2}));
            d->B_OK->click();
        });
        QTest::keyClick(detalhe->DBEdtMoeda, Qt::Key_F3);
        EXPECT_TRUE(motorista.ran());
    }
    EXPECT_EQ(campo("Descrição Moeda"), QStringLiteral("DÓLAR AMERICANO"));

    detalhe->AdrockDBRadioGroup1->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(campo("Tipo Frete"), QStringLiteral("P"));
    EXPECT_EQ(campo("Código Transportadora") + campo("Razão Social Transportadora"), QString());
    EXPECT_FALSE(detalhe->b_transportadora->isEnabled());
    EXPECT_TRUE(detalhe->DBEdtTransportadora->isReadOnly());
    ModalDriver nenhuma([](QWidget* janela) { static_cast<QDialog*>(janela)->reject(); }, 300);
    QTest::keyClick(detalhe->DBEdtTransportadora, Qt::Key_F3);
    QTest::qWait(400);
    EXPECT_FALSE(nenhuma.ran());
}

// The negotiated term lives on "Preços Negociados" with the price table (the demo's prices by
// term); a term of 0 days is refused and emptied, and nothing is saved for it.
TEST_F(OrdemCompraCabecalhoTest, PrazoNegociadoDeZeroDiasEhRecusado) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_preco_tabela_oc = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.ordem_compra_gado SET id_preco_originacao = 1, dias_prazo_negociado = 30 "
                         "WHERE id_ordem_compra_gado = 950301"));
    abre();
    EXPECT_EQ(detalhe->pnlPrecoNegociadoDiasPrazo->parentWidget(), detalhe->TabSheetPrecosNegociados);
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->TabSheetPrecosNegociados);
    QApplication::processEvents();
    ASSERT_TRUE(detalhe->DBEdit5->isVisible());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia "));
        digita(detalhe->DBEdit5, QStringLiteral("0"));
    }
    EXPECT_EQ(campo("DIAS_PRAZO_NEGOCIADO"), QString());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT dias_prazo_negociado FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950301")),
              QStringLiteral("30"));
    digita(detalhe->DBEdit5, QStringLiteral("45"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT dias_prazo_negociado FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950301")),
              QStringLiteral("45"));
}

// The advisor's change rewrites the items' commission rates all together: when one item
// cannot be written, none is, and the items show what is stored.
TEST_F(OrdemCompraCabecalhoTest, ComissaoDosItensGravaTodosOuNenhum) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1;"
                         "INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) VALUES (950301, 950301, now());"
                         "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE', id_modifica_oc = 950301 WHERE id_ordem_compra_gado = 950301;"
                         "ALTER TABLE zorve_pec.item_ordem_compra_gado ADD CONSTRAINT item_comissao_teste "
                         "CHECK (id_especie_gado <> 4 OR aliquota_comissao = 0) NOT VALID"));
    const auto volta = qScopeGuard([] {
        admin(QStringLiteral("ALTER TABLE zorve_pec.item_ordem_compra_gado DROP CONSTRAINT IF EXISTS item_comissao_teste;"
                             "UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = NULL WHERE id_ordem_compra_gado = 950301;"
                             "DELETE FROM zorve_pec.modifica_oc WHERE id_modifica_oc = 950301"));
    });
    abre();
    digita(detalhe->DBEdtAssessor, QStringLiteral("3002"));  // rates per species: 1.5, 1.25, 1.25
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("item_comissao_teste"))) << erros.first().toStdString();
    erros.clear();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(CAST(aliquota_comissao AS text), ' ' ORDER BY id_especie_gado) "
                                        "FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950301")),
              QStringLiteral("0.0000 0.0000 0.0000"));
    EXPECT_FALSE(detalhe->Q_Item_Ordem_Compra_Gado.updatesPending());
    EXPECT_EQ(detalhe->Q_Item_Ordem_Compra_Gado.fieldByName(QStringLiteral("ALIQUOTA_COMISSAO")).asFloat(), 0);
}

// Without the update right the header's edits are read-only and their lookups off: going
// through every edit, typing and pressing F3, writes nothing and asks nothing.
TEST_F(OrdemCompraCabecalhoTest, SemDireitoDeAlterarNenhumaSaidaGrava) {
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_preco_tabela_oc = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.ordem_compra_gado SET id_preco_originacao = 1 WHERE id_ordem_compra_gado = 950301;"
                         "INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                         "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(usuario));
    const auto volta =
        qScopeGuard([&] { admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1'").arg(usuario)); });
    lista = std::make_unique<TF_OrdemCompra>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    const QString gravada = ordemGravada();
    const QString itens = pautas();
    bool percorreu = false;
    ModalDriver motorista([&](QWidget* janela) {
        auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(janela);
        ASSERT_NE(d, nullptr);
        ScriptedDialogs caixas;
        TCF_OrdemCompraDetalhe::MostraPagina(d->TabSheetPrecosNegociados);
        for (DBEdit* e : {d->DBEdtAssessor, d->DBEdit2, d->DBEdit3, d->DBEdtComprador, d->DBEDT_ResponsavelAbate,
                          d->DBEdt_Procedencia, d->DBEdtMoeda, d->DBEdit5}) {
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            e->setFocus();
            QApplication::processEvents();
            QTest::keyClicks(e, QStringLiteral("1"));
            QTest::keyClick(e, Qt::Key_F3);
            d->AdrockDBDateTimeEdit1->lineEdit()->setFocus();
            QApplication::processEvents();
        }
        for (QPushButton* b : {d->SpeedButton12, d->SpeedButton9, d->SpeedButton10, d->SpeedButton14, d->b_moeda})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(caixas.shown().isEmpty()) << caixas.shown().join(u'\n').toStdString();
        percorreu = true;
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_TRUE(percorreu);
    EXPECT_EQ(ordemGravada(), gravada);
    EXPECT_EQ(pautas(), itens);
    EXPECT_FALSE(lista->MainTable.updatesPending());
}

}  // namespace
