// The settlements of an order: the list of closed settlements, the settlement window with its
// ICMS statement and payment forms, and the payment-form window's due date, commitment and
// value rules and its ledger-account check.
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_Acerto.h"
#include "purchase/U_AcertoDetalhe.h"
#include "purchase/U_AcertoDetalheItem.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// Order 950801 (company 1) has the closed settlement 950801 of net 1000.10 at a Funrural
// rate of 2.5 with one payment form; settlement 950802 is not closed and is not listed.
// Order 950802 has no settlement. Payment forms: 950811 (11 days), 950810 (10 days), 99
// (the user types the due date). Commitment 950801 is inactive, 950802 not financial, 950803
// active and financial but no ledger account.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.acerto_forma_pagamento WHERE id_acerto IN (950801, 950802);
DELETE FROM zorve_pec.acerto WHERE id_acerto IN (950801, 950802);
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (950801, 950802);
DELETE FROM zorve_mat.forma_pagamento WHERE codigo_forma_pagamento IN (950810, 950811, 99);
DELETE FROM zorve_ger.empenho WHERE codigo_empenho IN (950801, 950802, 950803);
UPDATE zorve.config_zorve SET plano_contas_unificado = 0, empenho_a_vista = 1, empenho_a_prazo = 2;
UPDATE zorve_pec.parametros SET empenho_transferencia = 3 WHERE codigo_empresa = 1;
)SQL";

const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       compra_transferencia)
VALUES (950801, 1, 1, 'AC', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 0),
       (950802, 1, 1, 'AC', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 0);
INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, valor_bruto,
       icms_origem, aliquota_funrural, valor_funrural, valor_liquido, encerrado, situacao_acerto, cancelado)
VALUES (950801, 950801, current_date, 'TESTE', 1003, 1100.00, 70.00, 2.5, 27.50, 1000.10, 1, 'C', 0),
       (950802, 950801, current_date, 'TESTE', 1003, 500.00, 0, 2.5, 12.50, 487.50, 0, 'E', 0);
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
VALUES (950811, 'ONZE DIAS', 11, 'PR'), (950810, 'DEZ DIAS', 10, 'PR'), (99, 'A COMBINAR', 0, 'PR');
INSERT INTO zorve_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
VALUES (950801, 'DESATIVADO', 0, 1), (950802, 'SÓ CUSTO', 1, 0), (950803, 'SEM CONTA CONTÁBIL', 1, 1);
INSERT INTO zorve_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
       sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, situacao_pagamento)
VALUES (950801, 950801, 950810, 90001, current_date + 10, 100, 1000.10, 1, 'C');
)SQL";

class AcertoTest : public JanelaDeDetalhe {
public:
    AcertoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    void TearDown() override {
        if (acertos) acertos->hide();
        acertos.reset();
        JanelaDeDetalhe::TearDown();
    }

    void abreAcertos(int ordem) {
        acertos = std::make_unique<TF_Acerto>();
        acertos->FIdOrdemCompraGado = ordem;
        acertos->show();
        QApplication::processEvents();
    }

    // Runs `naJanela` on the settlement window the list's Change opens; what it leaves
    // unsaved is dropped.
    void noAcerto(const std::function<void(TF_AcertoDetalhe&)>& naJanela) {
        ModalDriver motorista([&](QWidget* janela) {
            auto* d = qobject_cast<TF_AcertoDetalhe*>(janela);
            ASSERT_NE(d, nullptr);
            naJanela(*d);
            if (d->isVisible()) {
                if (acertos->MainTable.isEditing()) acertos->MainTable.cancel();
                d->B_Sair->click();
            }
        });
        acertos->B_Altera->click();
        EXPECT_TRUE(motorista.ran());
    }

    // Runs `naJanela` on the payment-form window `botao` opens; what it leaves unsaved is
    // dropped.
    static void naForma(QPushButton* botao, const std::function<void(TF_AcertoDetalheItem&)>& naJanela) {
        ModalDriver motorista([&](QWidget* janela) {
            auto* item = qobject_cast<TF_AcertoDetalheItem*>(janela);
            ASSERT_NE(item, nullptr);
            naJanela(*item);
            if (item->isVisible()) {
                if (item->MainTable->isEditing()) item->MainTable->cancel();
                item->B_Sair->click();
            }
        });
        botao->click();
        EXPECT_TRUE(motorista.ran());
    }

    // Types `texto` into the edit and leaves it for `proximo`, as the user does.
    static void digita(DBEdit* edit, const QString& texto, QWidget* proximo) {
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        if (texto.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, texto);
        proximo->setFocus();
        QApplication::processEvents();
    }

    static QString formasGravadas() {
        return adminValor(QStringLiteral(
            "SELECT coalesce(string_agg(concat(codigo_forma_pagamento, ' ', to_char(data, 'YYYY-MM-DD'), ' ', percentagem, ' ', "
            "valor, ' ', codigo_empenho, ' ', situacao_pagamento), ' | ' ORDER BY id_acerto_forma_pagamento), '') "
            "FROM zorve_pec.acerto_forma_pagamento WHERE id_acerto = 950801"));
    }

    std::unique_ptr<TF_Acerto> acertos;
};

TEST(AcertoRedonda, ArredondaMetadesParaOPar) {
    const struct {
        const char* valor;
        int casas;
        const char* esperado;
    } casos[] = {{"125.0125", 2, "125.01"}, {"0.125", 2, "0.12"}, {"0.135", 2, "0.14"}, {"-2.5", 0, "-2"}, {"7.3", 2, "7.30"}};
    for (const auto& c : casos)
        EXPECT_EQ(TF_AcertoDetalheItem::Redonda(Decimal::parse(c.valor), c.casas).toString(), QLatin1String(c.esperado)) << c.valor;
}

// Only closed settlements are listed; without any the list's Change is off.
TEST_F(AcertoTest, ListaSoOsAcertosFechadosEAlteraDesligaSemLinhas) {
    abreAcertos(950801);
    EXPECT_EQ(acertos->windowTitle(), QStringLiteral("Acerto"));
    EXPECT_EQ(acertos->MainTable.recordCount(), 1);
    EXPECT_EQ(acertos->MainTable.fieldByName(QStringLiteral("ID_ACERTO")).asInteger(), 950801);
    EXPECT_TRUE(acertos->B_Altera->isEnabled());
    EXPECT_TRUE(acertos->B_Novo->isHidden());
    EXPECT_TRUE(acertos->B_Exclui->isHidden());
    acertos->hide();

    abreAcertos(950802);
    EXPECT_TRUE(acertos->MainTable.isEmpty());
    EXPECT_FALSE(acertos->B_Altera->isEnabled());
}

// The settlement shows its own Funrural rate, and the ICMS statement typed is stored; the
// figures are not written.
TEST_F(AcertoTest, MostraAliquotaDoAcertoEGravaDemonstrativoIcms) {
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("DBTextAliquota"))->text(), QStringLiteral("2,5000"));
        EXPECT_EQ(d.DBGrid2->model()->rowCount(), 1);
        auto* cidade = d.findChild<DBEdit*>(QStringLiteral("DBEditCidade"));
        digita(cidade, QStringLiteral("dourados"), d.findChild<DBEdit*>(QStringLiteral("DBEditEspecie")));
        digita(d.findChild<DBEdit*>(QStringLiteral("DBEditEspecie")), QStringLiteral("NFP"),
               d.findChild<DBEdit*>(QStringLiteral("DBEditSerie")));
        digita(d.findChild<DBEdit*>(QStringLiteral("DBEditSerie")), QStringLiteral("2"), d.DBMemo1);
        d.DBMemo1->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(d.DBMemo1, QStringLiteral("NOTA 1234"));
        d.B_Grava->click();
    });
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat(cidade_icms, '/', especie_icms, '/', serie_icms, '/', documento_icms, '/', "
                                        "valor_liquido) FROM zorve_pec.acerto WHERE id_acerto = 950801")),
              QStringLiteral("DOURADOS/NFP/2/NOTA 1234/1000.10"));
}

// Leaving the form code: an existing form sets the server's date plus its days and locks
// the due date; form 99 unlocks it again. The commitment follows the days and the kind of
// purchase.
TEST_F(AcertoTest, FormaDePagamentoDefineVencimentoEEmpenho) {
    const QString hoje = adminValor(QStringLiteral("SELECT to_char(zorve.sysdate(), 'YYYY-MM-DD')"));
    const struct {
        const char* forma;
        int transferencia;
        int empenho;
    } casos[] = {{"950811", 0, 2}, {"950810", 0, 1}, {"950899", 0, 1}, {"950811", 1, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET compra_transferencia = %1 WHERE id_ordem_compra_gado = 950801")
                  .arg(c.transferencia));
        abreAcertos(950801);
        noAcerto([&](TF_AcertoDetalhe& d) {
            naForma(d.SpeedButton1, [&](TF_AcertoDetalheItem& item) {
                digita(item.DBEdit1, QString::fromUtf8(c.forma), item.DBEdit3);
                db::Query& formas = d.Q_FormaPagamento;
                EXPECT_EQ(formas.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asInteger(), c.empenho);
                if (QLatin1String(c.forma) != QLatin1String("950899")) {
                    const QDate vencimento = QDate::fromString(hoje, Qt::ISODate).addDays(QByteArray(c.forma).right(2).toInt());
                    EXPECT_EQ(formas.fieldByName(QStringLiteral("DATA")).asDateTime().date(), vencimento);
                    EXPECT_FALSE(item.DBDateEdit1->isEnabled());
                    digita(item.DBEdit1, QStringLiteral("99"), item.DBEdit3);
                    EXPECT_TRUE(item.DBDateEdit1->isEnabled());
                    EXPECT_FALSE(item.DBDateEdit1->isReadOnly());
                    EXPECT_EQ(formas.fieldByName(QStringLiteral("Forma Pagamento")).asString(), QStringLiteral("A COMBINAR"));
                } else {
                    // An unknown form: no description, the due date stays as it was.
                    EXPECT_TRUE(formas.fieldByName(QStringLiteral("Forma Pagamento")).isNull());
                    EXPECT_TRUE(item.DBDateEdit1->isEnabled());
                }
            });
        });
        acertos->hide();
    }
}

// Changing an existing row locks its due date unless its form is 99.
TEST_F(AcertoTest, AlterarLinhaTravaVencimentoSalvoForma99) {
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        naForma(d.SpeedButton2, [&](TF_AcertoDetalheItem& item) { EXPECT_FALSE(item.DBDateEdit1->isEnabled()); });
    });
    admin(QStringLiteral("UPDATE zorve_pec.acerto_forma_pagamento SET codigo_forma_pagamento = 99 WHERE id_acerto_forma_pagamento = 950801"));
    acertos->hide();
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        naForma(d.SpeedButton2, [&](TF_AcertoDetalheItem& item) { EXPECT_TRUE(item.DBDateEdit1->isEnabled()); });
    });
}

// Leaving the percentage computes the value from the settlement's net amount, rounded half
// to even, only when no value was typed.
TEST_F(AcertoTest, PorcentagemCalculaValorSoSemValorDigitado) {
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        naForma(d.SpeedButton1, [&](TF_AcertoDetalheItem& item) {
            digita(item.DBEdit3, QStringLiteral("12,5"), item.DBEdit2);
            EXPECT_EQ(d.Q_FormaPagamento.fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("125.01"));
            digita(item.DBEdit4, QStringLiteral("300"), item.DBEdit3);
            digita(item.DBEdit3, QStringLiteral("50"), item.DBEdit2);
            EXPECT_EQ(d.Q_FormaPagamento.fieldByName(QStringLiteral("VALOR")).asDecimal(), Decimal::fromInt(300));
        });
    });
}

// A disabled or non-financial commitment is refused on leaving it, the row staying in edit
// with the user's value; an unknown one passes with an empty description.
TEST_F(AcertoTest, EmpenhoDesativadoOuNaoFinanceiroERecusado) {
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        naForma(d.SpeedButton1, [&](TF_AcertoDetalheItem& item) {
            db::Query& formas = d.Q_FormaPagamento;
            for (const auto& [codigo, aviso] : {std::pair{"950801", "Empenho Desativado!!"},
                                                std::pair{"950802", "Empenho não ativado para Financeiro!!"}}) {
                ScriptedDialogs caixas;
                caixas.expect(Kind::Warning, QString::fromUtf8(aviso));
                digita(item.DBEdit2, QString::fromUtf8(codigo), item.DBEdit3);
                EXPECT_TRUE(formas.isEditing());
                EXPECT_EQ(formas.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString(), QString::fromUtf8(codigo));
            }
            digita(item.DBEdit2, QStringLiteral("950899"), item.DBEdit3);
            EXPECT_TRUE(formas.fieldByName(QStringLiteral("Empenho")).isNull());
        });
    });
}

// A new row takes its key from the sequence, belongs to the settlement and is still to be
// paid: it shows when the list is read again. With the unified chart of accounts a
// commitment that is not a leaf account of the company is refused at save, the window
// staying in edit; without it any commitment passes.
TEST_F(AcertoTest, NovaFormaGravadaAparecePlanoUnificadoRecusaContaInvalida) {
    auto novaForma = [&](TF_AcertoDetalhe& d, const char* empenho, bool recusada) {
        naForma(d.SpeedButton1, [&](TF_AcertoDetalheItem& item) {
            digita(item.DBEdit1, QStringLiteral("950811"), item.DBEdit3);
            digita(item.DBEdit3, QStringLiteral("10"), item.DBEdit2);
            digita(item.DBEdit2, QString::fromUtf8(empenho), item.DBEdit3);
            ScriptedDialogs caixas;
            if (recusada) {
                caixas.expect(Kind::Error, QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                                          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
            }
            item.B_Grava->click();
            EXPECT_EQ(item.isVisible(), recusada);
            if (recusada) {
                EXPECT_TRUE(d.Q_FormaPagamento.isEditing());
            }
        });
    };
    const QString data = adminValor(QStringLiteral("SELECT to_char(zorve.sysdate() + interval '11 days', 'YYYY-MM-DD')"));
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        novaForma(d, "950803", false);
        EXPECT_EQ(d.Q_FormaPagamento.recordCount(), 2);
        EXPECT_TRUE(acertos->MainTable.isEditing());
    });
    // The new row's key is the sequence's last value (below the fixture's own key).
    const QString chave = adminValor(QStringLiteral("SELECT last_value FROM zorve_pec.sq_acerto_forma_pagamento"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat(codigo_forma_pagamento, ' ', to_char(data, 'YYYY-MM-DD'), ' ', percentagem, ' ', "
                                        "valor, ' ', codigo_empenho, ' ', situacao_pagamento) FROM zorve_pec.acerto_forma_pagamento "
                                        "WHERE id_acerto = 950801 AND id_acerto_forma_pagamento = %1")
                             .arg(chave)),
              QStringLiteral("950811 %1 10.00 100.01 950803 C").arg(data));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.acerto_forma_pagamento WHERE id_acerto = 950801")),
              QStringLiteral("2"));

    admin(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 1"));
    noAcerto([&](TF_AcertoDetalhe& d) {
        novaForma(d, "950803", true);  // no ledger account
        novaForma(d, "5", true);  // a synthetic account
        novaForma(d, "6", false);
    });
    EXPECT_EQ(adminValor(QStringLiteral("SELECT string_agg(codigo_empenho::text, ' ' ORDER BY codigo_empenho) "
                                        "FROM zorve_pec.acerto_forma_pagamento WHERE id_acerto = 950801")),
              QStringLiteral("1 6 950803"));
}

// Deleting a row asks first and removes it at once.
TEST_F(AcertoTest, ExcluiFormaDePagamento) {
    abreAcertos(950801);
    noAcerto([&](TF_AcertoDetalhe& d) {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
        d.SpeedButton3->click();
        EXPECT_TRUE(d.Q_FormaPagamento.isEmpty());
    });
    EXPECT_EQ(formasGravadas(), QString());
}

// The detail window's "Acerto" opens the list over the order being shown.
TEST_F(AcertoTest, BotaoAcertoDaOrdemAbreSeusAcertos) {
    abreOrdem(950801);
    ASSERT_TRUE(detalhe->btnAcerto->isEnabled());
    ModalDriver motorista([&](QWidget* janela) {
        auto* lista = qobject_cast<TF_Acerto*>(janela);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->FIdOrdemCompraGado, 950801);
        EXPECT_EQ(lista->MainTable.recordCount(), 1);
        lista->close();
    });
    detalhe->btnAcerto->click();
    EXPECT_TRUE(motorista.ran());
}

}  // namespace
