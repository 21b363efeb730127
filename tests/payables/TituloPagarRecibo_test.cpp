// The payment receipt of the payable title list, read back from the PDF its preview holds:
// the selection rule, the layout the configuration chooses, one page per payee and
// settlement status, the wordings of a day's payments and the receipt's date.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_Preview.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

class TituloPagarReciboTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        admin(QStringLiteral("UPDATE zorve.config_zorve SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_B'"));
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override {
        lista.reset();
        DataModuleFixture::TearDown();
    }

    // A supplier of its own, so that a search by its code lists only the test's titles.
    int fornecedor(const QString& nome) {
        const int codigo = adminValor(QStringLiteral("SELECT 97000 + count(*) FROM zorve_mat.fornecedor WHERE codigo_fornecedor > 97000")).toInt() + 1;
        admin(QStringLiteral("INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cpf_cnpj, cidade,"
                             " uf, endereco, numero) VALUES (%1, %1, '%2', '%2', 'F', '12345678909', 'Dourados', 'MS', 'Rua das Flores',"
                             " '10');"
                             "INSERT INTO zorve_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) VALUES (%1, %1, '%2',"
                             " '12345678909')")
                  .arg(codigo)
                  .arg(nome));
        return codigo;
    }
    // A copy of an open demo title of company 1 for the supplier, worth `valor`.
    int titulo(int fornecedor, const QString& numero, const QString& valor) {
        const QString chave = adminValor(
            QStringLiteral("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                           " || jsonb_build_object('sequencial_titulo_pagar', n.k))).*"
                           " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                           " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar"));
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET numero_titulo = '%1', valor = %2, codigo_fornecedor = %3, codigo_empresa = 1,"
                             " data_baixa = NULL, codigo_indice = 1, codigo_cliente = NULL, data_emissao = DATE '2026-11-02',"
                             " data_vencimento = DATE '2026-12-02', data_vencimento_original = DATE '2026-12-02', multa = 0,"
                             " mora_diaria = 0, valor_juros = 0, desconto = 0, desconto_diario = 0, abatimento = 0"
                             " WHERE sequencial_titulo_pagar = %4")
                  .arg(numero, valor)
                  .arg(fornecedor)
                  .arg(chave));
        return chave.toInt();
    }
    // A payment of `valor` on `dia` days ago through a new movement of the demo account.
    void paga(int titulo, const QString& valor, int dia, const QString& observacao = {}) {
        const QString movimento = adminValor(
            QStringLiteral("INSERT INTO zorve_fin.movimento_bancario (id_conta_corrente, especie, numero_documento, data)"
                           " VALUES (90001, 'TED', 'D%1', CAST(current_date AS timestamp(0)) - %1 * interval '1 day')"
                           " RETURNING id_movimento_bancario")
                .arg(dia));
        admin(QStringLiteral("INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, id_movimento_bancario, data_pagamento,"
                             " valor_pago, valor_bruto, valor_liquido, moeda_pagamento, codigo_tipo_baixa, observacao)"
                             " VALUES (%1, %2, CAST(current_date AS timestamp(0)) - %3 * interval '1 day', %4, %4, %4, 1, 1, %5)")
                  .arg(titulo)
                  .arg(movimento)
                  .arg(dia)
                  .arg(valor, observacao.isEmpty() ? QStringLiteral("NULL") : u'\'' + observacao + u'\''));
    }
    void liquida(int titulo, int dia) {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET data_baixa = CAST(current_date AS timestamp(0)) - %1 * interval '1 day'"
                             " WHERE sequencial_titulo_pagar = %2")
                  .arg(dia)
                  .arg(titulo));
    }
    void layout(const char* nome) {
        admin(QStringLiteral("UPDATE zorve.config_zorve SET imprime_recibo_pagar = '%1'").arg(QLatin1String(nome)));
    }

    // Lists the supplier's titles, open and settled, and selects the given rows (0-based in
    // the list's order, by key), the current row being `atual`.
    void lista_(int fornecedor, std::initializer_list<int> chaves, int atual) {
        lista->ComboBox1->setCurrentIndex(10);  // Código Fornecedor
        lista->ComboBox2->setCurrentIndex(lista->ComboBox2->findText(QStringLiteral("=")));
        lista->Word_Search->setText(QString::number(fornecedor));
        lista->CheckBox1->setChecked(true);
        lista->CheckBox2->setChecked(true);
        lista->CheckBox3->setChecked(true);
        lista->B_PesquisaClick();
        db::Query& q = lista->Q_TituloPagar;
        QItemSelectionModel* selecao = lista->DBGrid1->selectionModel();
        selecao->clearSelection();
        auto linha = [&q](int chave) {
            for (int r = 0; r < q.recordCount(); ++r)
                if (const QVariant v = q.valueAt(r, q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).index());
                    (v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().toString() : v.toString()).toDouble() == chave)
                    return r;
            ADD_FAILURE() << "title " << chave << " not listed";
            return 0;
        };
        for (int chave : chaves)
            selecao->select(lista->DBGrid1->model()->index(linha(chave), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        q.setRecNo(linha(atual) + 1);
    }

    // Presses "Recibo"; the preview that comes up is written to a PDF whose text comes back,
    // blanks folded and pages separated by "<página>". With `data` the date dialog comes first
    // and gets that date (empty: as proposed).
    QString recibo(std::optional<QDate> data = std::nullopt) {
        const QString pdf = pasta.filePath(QStringLiteral("recibo%1.pdf").arg(++vez));
        auto capta = [pdf](QWidget* w) {
            auto* preview = qobject_cast<TF_Preview*>(w);
            ASSERT_NE(preview, nullptr);
            report::writePdf(*preview->ppViewer1->report(), pdf);
            preview->B_Sair->click();
        };
        std::unique_ptr<ModalDriver> visualiza;
        std::unique_ptr<ModalDriver> informa;
        if (data) {
            informa = std::make_unique<ModalDriver>([&](QWidget* w) {
                auto* dialogo = qobject_cast<TF_Titulo_Pagar_DataPagamento*>(w);
                ASSERT_NE(dialogo, nullptr);
                if (data->isValid()) dialogo->data_pagamento->setDate(*data);
                visualiza = std::make_unique<ModalDriver>(capta);
                dialogo->B_OK->click();
            });
        } else {
            visualiza = std::make_unique<ModalDriver>(capta);
        }
        lista->B_ReciboClick();
        if (!visualiza || !visualiza->ran()) return {};
        paginas = pdfPageCount(pdf);
        return pdfText(pdf).replace(u'\f', QStringLiteral(" <página> ")).simplified();
    }

    std::unique_ptr<TF_Titulo_Pagar> lista;
    QTemporaryDir pasta;
    int vez = 0;
    int paginas = 0;
};

// Nothing selected, or a current row outside the selection: the message and no receipt.
TEST_F(TituloPagarReciboTest, SelecaoObrigatoriaComALinhaAtual) {
    const int f = fornecedor(QStringLiteral("SELECAO"));
    const int a = titulo(f, QStringLiteral("SEL-1"), QStringLiteral("100"));
    const int b = titulo(f, QStringLiteral("SEL-2"), QStringLiteral("200"));
    paga(a, QStringLiteral("100"), 1);
    for (bool algumSelecionado : {false, true}) {
        if (algumSelecionado) lista_(f, {a}, b);
        else lista_(f, {}, a);
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Information, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
        EXPECT_EQ(recibo(), QString());
    }
}

// The configuration picks the layout; anything unknown prints layout A, one receipt per title.
TEST_F(TituloPagarReciboTest, LayoutDaConfiguracao) {
    const int f = fornecedor(QStringLiteral("JOSE DOS LAYOUTS"));
    const int a = titulo(f, QStringLiteral("LAY-1"), QStringLiteral("1234.78"));
    paga(a, QStringLiteral("1234.78"), 2);
    liquida(a, 2);
    struct Caso {
        const char* layout;
        QStringList textos;
    } casos[] = {
        {"LAYOUT_A", {"RECIBO VALOR", "A Importância de :", "(mil duzentos e trinta e quatro reais e setenta e oito centavos)",
                      "Recebemos de FRIGORÍFICO BOA VISTA LTDA", "LÍQUIDO", "1.234,78"}},
        {"OUTRO", {"RECIBO VALOR", "Referente a: LAY-1"}},
        {"LAYOUT_B", {"1ª Via", "2ª Via", "DECLARO, para os devidos fins de direito, ter recebido da firma", "FRIGORÍFICO BOA VISTA LTDA",
                      "a importância líquida de R$ 1.234,78", "(mil duzentos e trinta e quatro reais e setenta e oito centavos)",
                      "Título(s): LAY-1", "Emissão(ões): 02/11/2026", "JOSE DOS LAYOUTS", "123.456.789-09", "Rua das Flores, 10",
                      "dando ampla, geral e irrevogável quitação"}},
        {"LAYOUT_E", {"Vencimento(s): 02/12/2026", "Título(s): LAY-1"}},
        {"LAYOUT_F", {"ter recebido da empresa", "Data de Emissão: 02/11/2026", "Através das formas de Pagamento:",
                      "Tipo: Pagamento", "Documento: (TED) D2", "Valor : 1.234,78", "Inscrição Estadual 10.123.456-7",
                      "Campo Grande - MS,", "dando ampla, geral e irrevogável quitação"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.layout);
        layout(caso.layout);
        lista_(f, {a}, a);
        const QString texto = recibo();
        for (const QString& esperado : caso.textos) EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
        EXPECT_EQ(paginas, 1);
    }
}

// Two open titles of one supplier make one page with both numbers; a settled title of the
// same supplier and a title of another supplier make a page each. In layout F only the
// settled page gives full discharge.
TEST_F(TituloPagarReciboTest, UmaPaginaPorFavorecidoESituacao) {
    layout("LAYOUT_F");
    const int f = fornecedor(QStringLiteral("ANA PAGINAS"));
    const int a = titulo(f, QStringLiteral("PG-1"), QStringLiteral("100"));
    const int b = titulo(f, QStringLiteral("PG-2"), QStringLiteral("50"));
    const int c = titulo(f, QStringLiteral("PG-3"), QStringLiteral("70"));
    paga(a, QStringLiteral("40"), 3);
    paga(b, QStringLiteral("10"), 3);
    paga(c, QStringLiteral("70"), 3);
    liquida(c, 3);

    lista_(f, {a, b}, b);
    QString texto = recibo();
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Título(s): PG-1, PG-2"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("R$ 50,00"))) << texto.toStdString();    // paid so far
    EXPECT_TRUE(texto.contains(QStringLiteral("R$ 150,00"))) << texto.toStdString();   // the titles declared
    // "Por ser verdade, firmo o presente recibo. " (the PDF's text has the "fi" ligature).
    EXPECT_TRUE(texto.contains(QStringLiteral("o presente recibo. Campo Grande"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("quitação")));

    lista_(f, {a, b, c}, a);
    texto = recibo();
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(texto.contains(QStringLiteral("Título(s): PG-3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("quitação")));
    EXPECT_EQ(texto.count(QStringLiteral("Título(s): PG-1, PG-2")), 2);  // both copies, once each

    const int g = fornecedor(QStringLiteral("BRUNO OUTRO"));
    const int d = titulo(g, QStringLiteral("PG-4"), QStringLiteral("30"));
    paga(d, QStringLiteral("30"), 3);
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET codigo_fornecedor = %1 WHERE sequencial_titulo_pagar = %2").arg(f).arg(d));
    lista_(f, {a, c, d}, a);
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET codigo_fornecedor = %1 WHERE sequencial_titulo_pagar = %2").arg(g).arg(d));
    texto = recibo();
    EXPECT_EQ(paginas, 3);
    EXPECT_TRUE(texto.contains(QStringLiteral("BRUNO OUTRO")));
}

// A payee with more payment lines than half a page holds goes on over the next page in both
// copies; the next payee still starts a page of its own.
TEST_F(TituloPagarReciboTest, FormasDePagamentoLongasContinuamNaPaginaSeguinte) {
    layout("LAYOUT_F");
    const int f = fornecedor(QStringLiteral("ANTONIO MUITAS PARCELAS"));
    const int g = fornecedor(QStringLiteral("ZECA UMA PARCELA"));
    const int a = titulo(f, QStringLiteral("ML-1"), QStringLiteral("3000"));
    const int b = titulo(g, QStringLiteral("ML-2"), QStringLiteral("10"));
    for (int dia = 1; dia <= 25; ++dia) paga(a, QStringLiteral("10"), dia);
    paga(b, QStringLiteral("10"), 1);
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET codigo_fornecedor = %1 WHERE sequencial_titulo_pagar = %2").arg(f).arg(b));
    lista_(f, {a, b}, a);
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET codigo_fornecedor = %1 WHERE sequencial_titulo_pagar = %2").arg(g).arg(b));
    const QString texto = recibo();
    EXPECT_EQ(paginas, 3);
    EXPECT_EQ(texto.count(QStringLiteral("Documento: (TED) D25")), 2);
    const QString ultima = texto.section(QStringLiteral("<página>"), 2, 2);
    EXPECT_TRUE(ultima.contains(QStringLiteral("ZECA UMA PARCELA"))) << texto.toStdString();
    EXPECT_FALSE(ultima.contains(QStringLiteral("ANTONIO"))) << texto.toStdString();
}

// Layouts C and D: the payments of one day. A title paid in two parts: its first day is a
// partial payment, its last day the final one; one payment that settles is the total. Layout
// C lists the day's payment and its observation beside the title's number.
TEST_F(TituloPagarReciboTest, PagamentosDoDia) {
    layout("LAYOUT_C");
    const int f = fornecedor(QStringLiteral("CARLOS PARCELAS"));
    const int a = titulo(f, QStringLiteral("PC-1"), QStringLiteral("300"));
    const int b = titulo(f, QStringLiteral("PC-2"), QStringLiteral("80"));
    paga(a, QStringLiteral("100"), 10, QStringLiteral("primeira parte"));
    paga(a, QStringLiteral("200"), 4);
    liquida(a, 4);
    lista_(f, {a}, a);
    const QDate hoje = QDate::currentDate();

    QString texto = recibo(hoje.addDays(-10));
    EXPECT_TRUE(texto.contains(QStringLiteral("referente ao pagamento parcial do(s):"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("a importância líquida de R$ 100,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pagamento Nº D10"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("no valor de R$ 100,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Observações: Título No. PC-1:"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("primeira parte")));

    // The date proposed is the title's latest payment.
    texto = recibo(QDate());
    EXPECT_TRUE(texto.contains(QStringLiteral("referente ao pagamento final do(s):"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("(duzentos reais)"))) << texto.toStdString();

    layout("LAYOUT_D");
    paga(b, QStringLiteral("80"), 6);
    liquida(b, 6);
    lista_(f, {b}, b);
    texto = recibo(hoje.addDays(-6));
    EXPECT_TRUE(texto.contains(QStringLiteral("referente ao pagamento total do(s):"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Título(s): PC-2")));
    EXPECT_FALSE(texto.contains(QStringLiteral("PC-1")));
}

// Layout C without any paying settlement: the warning and no dialog; an empty date is refused
// and keeps the dialog; a receipt with nothing paid says so.
TEST_F(TituloPagarReciboTest, SemPagamentoNaoImprime) {
    layout("LAYOUT_C");
    const int f = fornecedor(QStringLiteral("DORA SEM PAGAMENTO"));
    const int a = titulo(f, QStringLiteral("SP-1"), QStringLiteral("90"));
    lista_(f, {a}, a);
    {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Warning, QStringLiteral("Não existe Pagamento nesta data!"));
        EXPECT_EQ(recibo(), QString());
    }
    TF_Titulo_Pagar_DataPagamento& d = *lista->F_Titulo_Pagar_DataPagamento;
    d.data_pagamento->setDate(QDate());
    {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error, QStringLiteral("Informe uma data válida !"));
        EXPECT_THROW(d.B_OKClick(), Abort);
    }
    layout("LAYOUT_B");
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Warning, QStringLiteral("Não existe pagamento para o título SP-1!"));
    EXPECT_EQ(recibo(), QString());
}

// The dialog's date serves only the receipts of a day's payments, and only within its range;
// every other layout is dated today, whatever an earlier receipt left in the dialog.
TEST_F(TituloPagarReciboTest, DataDoRecibo) {
    TF_Titulo_Pagar_DataPagamento& d = *lista->F_Titulo_Pagar_DataPagamento;
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char* layout;
        QDate digitada;
        bool usada;
    } casos[] = {
        {"LAYOUT_C", hoje.addDays(-3), true},     {"LAYOUT_D", QDate(1970, 1, 1), true}, {"LAYOUT_C", QDate(1969, 12, 31), false},
        {"LAYOUT_C", hoje.addDays(3650), true},   {"LAYOUT_C", hoje.addDays(3651), false}, {"LAYOUT_B", hoje.addDays(-3), false},
        {"LAYOUT_E", hoje.addDays(-3), false},    {"LAYOUT_F", hoje.addDays(-3), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.digitada.toString(Qt::ISODate).toStdString());
        d.layout = QLatin1String(c.layout);
        d.data_pagamento->setDate(c.digitada);
        const QVariant data = d.DataDoRecibo();
        EXPECT_EQ(data.isNull(), !c.usada);
        if (c.usada) {
            EXPECT_EQ(data.toDateTime().date(), c.digitada);
        }
    }
}

}  // namespace
