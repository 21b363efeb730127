// The bank register on the demo banks: a new bank's defaults and default account, a changed
// code, layout rows added before the bank is stored, the field names a layout may write,
// the copy of a layout between banks, the cheque positions and the slip print procedure;
// the demo layouts cut the bar code and the typed line of one slip alike through the view.
#include "payables/U_Banco.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_NumEdit.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTimer>
#include <QTabWidget>

#include <map>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

class BancoTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }
    void SetUp() override {
        DataModuleFixture::SetUp();
        lista = std::make_unique<TF_Banco>();
        lista->MainTable.open();
    }
    void TearDown() override {
        lista.reset();
        DataModuleFixture::TearDown();
    }

    db::Field& campo(const char* nome) { return lista->MainTable.fieldByName(QLatin1String(nome)); }
    void vaiPara(int codigo) { ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("CODIGO_BANCO"), {codigo})); }

    // A bank of the test's own with a layout row of each type.
    void bancoComLayout(int codigo) {
        admin(QStringLiteral("INSERT INTO zorve_fin.banco (codigo_banco, nome) VALUES (%1, 'BANCO %1')").arg(codigo));
        admin(QStringLiteral("INSERT INTO zorve_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo)"
                             " VALUES (1, %1, 'CAMPO_LIVRE', 20, 25, 'ANTIGO', 0), (2, %1, 'CAMPO_LIVRE', 5, 5, 'ANTIGO', 1)")
                  .arg(codigo));
    }
    // The bank's layout rows as "tipo:campo:posicao:tamanho:descricao", by type and order.
    static QStringList linhas(int codigo) {
        return adminValor(QStringLiteral("SELECT string_agg(concat_ws(':', tipo, nome_campo, posicao, tamanho, descricao), '|'"
                                         " ORDER BY tipo, ordem, sequencial_config_boleto) FROM zorve_fin.config_boleto"
                                         " WHERE codigo_banco = %1")
                                  .arg(codigo))
            .split(u'|', Qt::SkipEmptyParts);
    }

    // The copy dialog from `origem` to `destino` with the boxes given, answering `dialogos`.
    static void copia(int origem, int destino, bool codigoBarras, bool linhaDigitavel) {
        TF_BancoCopiaConfigBoleto dialogo(nullptr);
        dialogo.L_BancoOrigem->setText(QString::number(origem));
        dialogo.CheckBox1->setChecked(codigoBarras);
        dialogo.CheckBox2->setChecked(linhaDigitavel);
        dialogo.NumEdit1->setValue(Decimal::fromInt(destino));
        dialogo.NumEdit1Exit();
        dialogo.B_OkClick();
    }

    std::unique_ptr<TF_Banco> lista;
};

// A new bank saved with only its code, name and account number: every line and column 0,
// one cheque a sheet, and the account number found as its default account.
TEST_F(BancoTest, NovoBancoGuardaZerosUmChequeEAContaDefault) {
    bool rodou = false;
    ModalDriver motorista([&](QWidget*) {
        rodou = true;
        TF_BancoDetalhe& j = *lista->F_BancoDetalhe;
        campo("CODIGO_BANCO").setAsInteger(9001);
        j.DBEdit2->setFocus();
        j.DBEdit2->setText(QStringLiteral("banco teste"));
        emit j.DBEdit2->textEdited(j.DBEdit2->text());
        j.DBEdit4->setFocus();  // the name is written as it is left
        campo("NUMERO_CONTA").setAsString(QStringLiteral("77001-2"));
        j.DBEdit4Exit();
        EXPECT_EQ(j.DBText1->text(), QStringLiteral("MOVIMENTO BRADESCO"));
        j.B_Grava->click();
    });
    lista->B_Novo->click();
    ASSERT_TRUE(rodou);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('/', nome, quantidade_linhas, largura, impressao_oitavos, linha_valor,"
                                        " coluna_ano, quantidade_cheques, coluna_ano_cheque3, sequencial_conta_corrente)"
                                        " FROM zorve_fin.banco WHERE codigo_banco = 9001")),
              QStringLiteral("BANCO TESTE/0/0/0/0/0/1/0/90002"));
}

// A changed code updates the row found by its old code; the bank's layout rows follow it.
TEST_F(BancoTest, CodigoAlteradoAtualizaPeloCodigoAntigo) {
    bancoComLayout(9002);
    lista->B_Localiza->click();
    vaiPara(9002);
    ModalDriver motorista([&](QWidget*) {
        campo("CODIGO_BANCO").setAsInteger(9003);
        lista->F_BancoDetalhe->B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.banco WHERE codigo_banco IN (9002, 9003)")), QStringLiteral("1"));
    EXPECT_EQ(linhas(9003).size(), 2);
}

// "Adiciona" on a bank not stored yet stores it first, then opens the row editor with the
// bank, type 0, a key of the sequence and the order one above the whole table's largest.
TEST_F(BancoTest, LinhaNovaAntesDoBancoGravadoGravaOBancoPrimeiro) {
    const int maior = adminValor(QStringLiteral("SELECT max(ordem) FROM zorve_fin.config_boleto")).toInt();
    const qint64 ultimaChave = adminValor(QStringLiteral("SELECT last_value FROM zorve_fin.sq_config_boleto")).toLongLong();
    bool linha = false;
    ModalDriver motorista([&](QWidget*) {
        TF_BancoDetalhe& j = *lista->F_BancoDetalhe;
        campo("CODIGO_BANCO").setAsInteger(9004);
        campo("NOME").setAsString(QStringLiteral("BANCO NOVO"));
        ModalDriver editor([&](QWidget*) {
            linha = true;
            db::Query& c = j.Q_ConfigBoleto;
            EXPECT_EQ(adminValor(QStringLiteral("SELECT nome FROM zorve_fin.banco WHERE codigo_banco = 9004")), QStringLiteral("BANCO NOVO"));
            EXPECT_EQ(c.fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger(), 9004);
            EXPECT_EQ(c.fieldByName(QStringLiteral("TIPO")).asInteger(), 0);
            EXPECT_EQ(c.fieldByName(QStringLiteral("ORDEM")).asInteger(), maior + 1);
            EXPECT_GT(c.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).asInteger(), ultimaChave);
            c.fieldByName(QStringLiteral("NOME_CAMPO")).setAsString(QStringLiteral("NOSSO_NUMERO"));
            c.fieldByName(QStringLiteral("POSICAO")).setAsInteger(26);
            c.fieldByName(QStringLiteral("TAMANHO")).setAsInteger(11);
            j.F_BancoConfigBoleto->B_Grava->click();
        });
        j.B_AdicionaPagamento->click();
        EXPECT_TRUE(j.MainTable->isEditing());  // the bank goes on being edited
        EXPECT_EQ(j.Q_ConfigBoleto.recordCount(), 1);
        j.B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(linha);
    EXPECT_EQ(linhas(9004), QStringList{QStringLiteral("0:NOSSO_NUMERO:26:11")});
}

// The layout writes the modality record: a column of the title record that the modality
// does not have is refused with the focus back in the edit; the offered names pass.
TEST_F(BancoTest, CampoSoDaListaDoRegistroDaModalidade) {
    TF_BancoDetalhe& j = *lista->F_BancoDetalhe;
    vaiPara(1);
    j.MainTable = &lista->MainTable;
    j.AbreConfigBoleto();
    TF_BancoConfigBoleto& editor = *j.F_BancoConfigBoleto;
    editor.MainTable = &j.Q_ConfigBoleto;
    j.Q_ConfigBoleto.edit();
    db::Field& nome = j.Q_ConfigBoleto.fieldByName(QStringLiteral("NOME_CAMPO"));
    for (const QString& aceito : CamposConfigBoleto()) {
        nome.setAsString(aceito);
        EXPECT_NO_THROW(editor.DBEdit2Exit()) << aceito.toStdString();
    }
    // The lookup offers exactly those names.
    db::Query oferecidos(Data_Base(), {QStringLiteral("SELECT * FROM (") + SqlCamposConfigBoleto() + QStringLiteral(") X")});
    oferecidos.open();
    QStringList nomes;
    for (; !oferecidos.eof(); oferecidos.next()) nomes << oferecidos.field(0).asString();
    EXPECT_EQ(nomes, CamposConfigBoleto());
    ScriptedDialogs dialogos;
    for (const char* recusado : {"VALOR", "NUMERO_TITULO", "nosso_numero", "CAMPO_LIVRE; DROP TABLE X"}) {
        nome.setAsString(QLatin1String(recusado));
        dialogos.expect(Kind::Error, QStringLiteral("Nome de Campo Inválido!"));
        EXPECT_THROW(editor.DBEdit2Exit(), Abort) << recusado;
    }
    j.Q_ConfigBoleto.cancel();
}

// Only the typed-line box: only type 1 rows are copied and only the destination's type 1 rows
// replaced. Both boxes: asked, then both types replaced. New keys come from the sequence.
TEST_F(BancoTest, CopiaSoDosTiposMarcadosComChavesDaSequencia) {
    bancoComLayout(9010);
    {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Confirmation, QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?"), Button::Yes);
        dialogos.expect(Kind::Information, QStringLiteral("Copia Efetuada!"));
        copia(341, 9010, false, true);
    }
    const QStringList so1 = linhas(9010);
    EXPECT_EQ(so1.first(), QStringLiteral("0:CAMPO_LIVRE:20:25:ANTIGO"));
    EXPECT_EQ(so1.filter(QStringLiteral("ANTIGO")).size(), 1);
    EXPECT_EQ(so1.size(), 1 + linhas(341).filter(QRegularExpression(QStringLiteral("^1:"))).size());
    {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Confirmation, QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?"), Button::Yes);
        dialogos.expect(Kind::Information, QStringLiteral("Copia Efetuada!"));
        copia(341, 9010, true, true);
    }
    EXPECT_EQ(linhas(9010), linhas(341));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.config_boleto WHERE codigo_banco = 9010"
                                        " AND sequencial_config_boleto > (SELECT max(sequencial_config_boleto) FROM zorve_fin.config_boleto"
                                        " WHERE codigo_banco = 341)")),
              QString::number(linhas(341).size()));
}

// Refusals and answers that stop: nothing is deleted or copied.
TEST_F(BancoTest, CopiaRecusadaOuInterrompidaNaoMudaNada) {
    bancoComLayout(9011);
    admin(QStringLiteral("INSERT INTO zorve_fin.banco (codigo_banco, nome) VALUES (9012, 'SEM LAYOUT')"));
    const QStringList antes = linhas(9011);
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Error, QStringLiteral("Não é permitido fazer a copia para o mesmo banco!"));
    copia(9011, 9011, true, true);
    dialogos.expect(Kind::Error, QStringLiteral("Marque ao menos um Tipo Origem para copiar!"));
    copia(341, 9011, false, false);
    dialogos.expect(Kind::Confirmation, QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?"), Button::No);
    copia(341, 9011, true, true);
    // A source without rows of a ticked type: No stops; Yes drops the type, and with none left
    // there is nothing to copy.
    dialogos.expect(Kind::Confirmation,
                    QStringLiteral("O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?"), Button::No);
    copia(9012, 9011, true, false);
    dialogos.expect(Kind::Confirmation,
                    QStringLiteral("O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?"), Button::Yes);
    dialogos.expect(Kind::Error, QStringLiteral("Marque ao menos um Tipo Origem para copiar!"));
    copia(9012, 9011, true, false);
    EXPECT_EQ(linhas(9011), antes);
}

// A copy that fails part way leaves the destination's rows as they were.
TEST_F(BancoTest, CopiaQueFalhaNaoApagaODestino) {
    bancoComLayout(9013);
    const QStringList antes = linhas(9013);
    admin(QStringLiteral("CREATE OR REPLACE FUNCTION zorve_fin.teste_recusa_copia() RETURNS trigger LANGUAGE plpgsql AS"
                         " $$ BEGIN IF NEW.codigo_banco = 9013 AND NEW.nome_campo = 'NOSSO_NUMERO' THEN"
                         " RAISE EXCEPTION 'recusada'; END IF; RETURN NEW; END $$"));
    admin(QStringLiteral("CREATE TRIGGER teste_recusa_copia BEFORE INSERT ON zorve_fin.config_boleto"
                         " FOR EACH ROW EXECUTE FUNCTION zorve_fin.teste_recusa_copia()"));
    const auto limpa = qScopeGuard([] { admin(QStringLiteral("DROP TRIGGER teste_recusa_copia ON zorve_fin.config_boleto")); });
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Confirmation, QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?"), Button::Yes);
    EXPECT_THROW(copia(237, 9013, true, true), db::DatabaseError);
    EXPECT_FALSE(Data_Base().inTransaction());
    EXPECT_EQ(linhas(9013), antes);
}

// A position dialog writes straight into the bank: "&Cancela" keeps what was changed;
// the slip procedure's "&Ok" posts the bank and keeps it in edit; all stored by the save.
TEST_F(BancoTest, PosicoesDoChequeEProcedimentoDoBoleto) {
    vaiPara(756);
    TF_BancoDetalhe& j = *lista->F_BancoDetalhe;
    j.MainTable = &lista->MainTable;
    j.DS_Banco.setDataset(&lista->MainTable);
    lista->MainTable.edit();
    {
        TF_BancoDetalheCheque cheque(lista->MainTable, &j.DS_Banco, &j);
        int vistos = 0;
        cheque.AntesDeMostrar = [&](QDialog* d) {
            ++vistos;
            auto* posicao = static_cast<TCF_BancoDetalheChequeValores*>(d);
            QTimer::singleShot(0, d, [posicao, vistos] {
                posicao->SpinEdit1->setValue(10 + vistos);
                posicao->SpinEdit2->setValue(20 + vistos);
                (vistos % 2 ? posicao->B_Cancela : posicao->B_Ok)->click();
            });
        };
        for (QPushButton* b : {cheque.B_Valor, cheque.B_Extenso1, cheque.B_Extenso2, cheque.B_Nominal, cheque.B_Data, cheque.B_Ano}) b->click();
        EXPECT_EQ(vistos, 6);
        cheque.DBEdit1->setFocus();
        cheque.DBEdit1->setText(QStringLiteral("33"));
        emit cheque.DBEdit1->textEdited(QStringLiteral("33"));
        cheque.B_Sair->click();
    }
    {
        TF_BancoNomeProcedureBoleto procedimento(lista->MainTable, &j.DS_Banco, &j);
        procedimento.DBEdit1->setFocus();
        procedimento.DBEdit1->setText(QStringLiteral("zorve_fin.imprime_boleto_sicoob"));
        emit procedimento.DBEdit1->textEdited(procedimento.DBEdit1->text());
        procedimento.B_Ok->click();
    }
    EXPECT_TRUE(lista->MainTable.isEditing());
    EXPECT_TRUE(lista->MainTable.updatesPending());
    j.Grava();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('/', linha_valor, coluna_valor, linha_extenso1, coluna_ano, quantidade_linhas,"
                                        " procedure_imprime_boleto) FROM zorve_fin.banco WHERE codigo_banco = 756")),
              QStringLiteral("11/21/12/26/33/zorve_fin.imprime_boleto_sicoob"));
}

// Every demo layout, read through the view for each bar-code type of its bank, cuts the
// bar code (type 0) and the typed line (type 1) of one slip into the same field texts.
TEST_F(BancoTest, LayoutsDoDemoCortamCodigoELinhaIgual) {
    struct Caso {
        int banco;
        const char* codigo;
        const char* linha;
    } casos[] = {
        {1, "00191999900000123450000000000000000000000001", "00190000090000000000000000000018199990000012345"},
        {341, "34198100000000000999876543210987654321098765", "34199876504321098765743210987657810000000000099"},
        {237, "23792167700001500001234567890123456789012345", "23791234546789012345767890123457216770000150000"},
        {756, "75691999900000123451123401234567123456780010", ""},
    };
    auto corta = [](int tipoCodBar, int tipo, const QString& entrada) {
        db::Query q(Data_Base(), {QStringLiteral("SELECT NOME_CAMPO, POSICAO, TAMANHO FROM zorve_fin.V_Config_Boleto"),
                                  QStringLiteral(" WHERE Id_Tipo_CodBar = :ID AND Tipo = :TIPO ORDER BY ORDEM")});
        q.paramByName(QStringLiteral("ID")).setAsInteger(tipoCodBar);
        q.paramByName(QStringLiteral("TIPO")).setAsInteger(tipo);
        q.open();
        std::map<QString, QString> campos;
        for (; !q.eof(); q.next())
            campos[q.fieldByName(QStringLiteral("NOME_CAMPO")).asString()] +=
                entrada.mid(q.fieldByName(QStringLiteral("POSICAO")).asInteger() - 1, q.fieldByName(QStringLiteral("TAMANHO")).asInteger());
        return campos;
    };
    for (const Caso& c : casos) {
        QString linha = QString::fromLatin1(c.linha);
        const QString codigo = QString::fromLatin1(c.codigo);
        if (linha.isEmpty()) {
            // The typed line of the code: its free field in three pieces with their digits.
            linha = codigo.mid(0, 4) + codigo.mid(19, 5) + u'0' + codigo.mid(24, 10) + u'0' + codigo.mid(34, 10) + u'0' + codigo.mid(4, 1) +
                    codigo.mid(5, 14);
        }
        ASSERT_EQ(LinhaDigitavelParaCodigoBarras(linha), codigo) << c.banco;
        const QStringList tipos =
            adminValor(QStringLiteral("SELECT string_agg(CAST(id_tipo_codbar AS text), ',') FROM zorve_fin.tipo_codbar WHERE codigo_banco = %1")
                           .arg(c.banco))
                .split(u',');
        ASSERT_FALSE(tipos.isEmpty());
        for (const QString& tipo : tipos) {
            const auto peloCodigo = corta(tipo.toInt(), 0, codigo);
            EXPECT_EQ(peloCodigo, corta(tipo.toInt(), 1, linha)) << c.banco;
            EXPECT_EQ(peloCodigo.at(QStringLiteral("CAMPO_LIVRE")), codigo.mid(19)) << c.banco;
            EXPECT_EQ(peloCodigo.at(QStringLiteral("FATOR_VENCIMENTO")), codigo.mid(5, 4)) << c.banco;
            EXPECT_TRUE(peloCodigo.count(QStringLiteral("NOSSO_NUMERO")) && peloCodigo.count(QStringLiteral("CARTEIRA"))) << c.banco;
        }
    }
}

// The register's windows as pictures, when ZORVE_SCREENSHOTS names a folder (in the language
// ZORVE_SCREENSHOTS_LANGUAGE numbers); they are drawn either way.
TEST_F(BancoTest, TelasDoCadastro) {
    const QString pasta = qEnvironmentVariable("ZORVE_SCREENSHOTS");
    if (const int idioma = qEnvironmentVariableIntValue("ZORVE_SCREENSHOTS_LANGUAGE")) {
        lista.reset();
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(idioma);
        lista = std::make_unique<TF_Banco>();
        lista->MainTable.open();
    }
    auto foto = [&](QWidget* w, const char* nome) {
        const QPixmap tela = w->grab();
        EXPECT_FALSE(tela.isNull()) << nome;
        if (!pasta.isEmpty()) tela.save(QStringLiteral("%1/banco_%2.png").arg(pasta, QLatin1String(nome)));
    };
    lista->show();
    foto(lista.get(), "lista");
    vaiPara(341);
    ModalDriver motorista([&](QWidget*) {
        TF_BancoDetalhe& j = *lista->F_BancoDetalhe;
        foto(&j, "detalhe");
        j.PageControl1->setCurrentWidget(j.TabSheet2);
        foto(&j, "detalhe_modelos");
        TF_BancoConfigBoleto& editor = *j.F_BancoConfigBoleto;
        editor.DS_ConfigBoleto.setDataset(&j.Q_ConfigBoleto);
        editor.adjustSize();
        foto(&editor, "config_boleto");
        TF_BancoCopiaConfigBoleto copiaDialogo(&j);
        copiaDialogo.L_BancoOrigem->setText(QStringLiteral("341"));
        copiaDialogo.L_NomeBancoOrigem->setText(campo("NOME").asString());
        foto(&copiaDialogo, "copia");
        TF_BancoNomeProcedureBoleto procedimento(*j.MainTable, &j.DS_Banco, &j);
        foto(&procedimento, "procedimento");
        TF_BancoDetalheCheque cheque(*j.MainTable, &j.DS_Banco, &j);
        foto(&cheque, "cheque");
        TF_BancoDetalheChequeExtenso1 posicao(*j.MainTable, &cheque);
        foto(&posicao, "cheque_posicao");
        j.B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
}

}  // namespace
