// The GRF dialogs: packages ticked from the layouts' IN-list, the tick buttons, files sent
// unchanged to the port of PORT.INI with one log row each, and every per-file failure.
#include "TraceabilityFixture.h"

#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "support/ModalDriver.h"
#include "support/PrinterSink.h"
#include "support/ScriptedDialogs.h"
#include "traceability/U_ImpressaoGRF7.h"
#include "traceability/U_ImpressaoGRF7_Enviar.h"
#include "traceability/U_ZORVE7.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The three files hold CR LF pairs, so a change of line ends on the way into the database or out
// to the port would show in the byte comparison. They contain no apostrophe, which lets pacotes()
// put them straight into SQL text.
const QByteArray kLogo = "~DGR:LOGO.GRF,00004,002,\r\nFFFF0000\r\n";
const QByteArray kSelo = "~DGR:SELO.GRF,00002,001,\r\nA5C3\r\n";
const QByteArray kFaixa = "~DGR:FAIXA.GRF,00002,001,\r\n0F0F\r\n";

class ImpressaoGRF7 : public TraceabilityFixture {
protected:
    void SetUp() override {
        TraceabilityFixture::SetUp();
        anterior_ = QDir::currentPath();
        // PORT.INI and ports given as relative file names are looked up from the current folder,
        // so each test works in its own temporary one.
        QDir::setCurrent(pasta.path());
        // Names a file that does not exist yet. A test that needs a port mapping writes portas.ini
        // itself.
        qputenv("ZORVE_PORTAS_SERIAIS", pasta.filePath(QStringLiteral("portas.ini")).toUtf8());
        // The station name comes from this variable. It is lower case on purpose: the log rows are
        // expected to hold ESTACAO01.
        qputenv("ClientName", "estacao01");
        // Rows that refer to others go first: the log and the layout links, then the files, the
        // packages and the two test layouts. Every test so starts with no package at all.
        admin(QStringLiteral("DELETE FROM zorve_pcp.arquivos_grf_impressao; DELETE FROM zorve_ven.layout_exp_grf;"
                             " DELETE FROM zorve_pcp.arquivos_grf; DELETE FROM zorve_pcp.pacote_grf;"
                             " DELETE FROM zorve_ven.layout_exp WHERE id_layout_exp IN (950, 951)"));
    }
    void TearDown() override {
        // The temporary folder is deleted with the fixture object, after TearDown, so the process
        // has to step out of it first.
        QDir::setCurrent(anterior_);
        qunsetenv("ZORVE_PORTAS_SERIAIS");
        qunsetenv("ClientName");
        TraceabilityFixture::TearDown();
    }
    static void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
    // Packages 1 to 6; files in 2 (LOGO, SELO) and 5 (FAIXA); layout 950 uses 2 and 5, 951 none.
    static void pacotes() {
        admin(QStringLiteral(
            "INSERT INTO zorve_pcp.pacote_grf SELECT g, 'PACOTE ' || g FROM generate_series(1, 6) g;"
            "INSERT INTO zorve_pcp.arquivos_grf VALUES (11, 2, 'LOGO.GRF', '%1'), (12, 2, 'SELO.GRF', '%2'), (13, 5, 'FAIXA.GRF', '%3');"
            "INSERT INTO zorve_ven.layout_exp (id_layout_exp, descricao) VALUES (950, 'COM LOGOS'), (951, 'SEM GRAFICOS');"
            "INSERT INTO zorve_ven.layout_exp_grf VALUES (950, 2), (950, 5)")
                  .arg(QString::fromLatin1(kLogo), QString::fromLatin1(kSelo), QString::fromLatin1(kFaixa)));
    }
    // Opening for writing empties the file, so a second call with the same name replaces its
    // content. The QFile closes as the helper returns, which puts the bytes on disk before the
    // dialogs read them.
    void arquivo(const QString& nome, const QByteArray& bytes) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns the keys of the ticked rows in grid order, so comparing with a list checks the order
    // as well as the choice.
    static QList<int> marcados(DBGrid* grade, const QString& chave) {
        QList<int> lista;
        for (int i = 0; i < grade->dataset()->recordCount(); ++i)
            if (grade->valueAt(i, QStringLiteral("SELECIONADO")).toInt() == 1) lista << db::displayText(grade->valueAt(i, chave)).toInt();
        return lista;
    }
    static QStringList status(DBGrid* grade) {
        QStringList lista;
        // The trimming makes a blank status compare equal to an empty string, which is how a file
        // not yet sent is expected to look.
        for (int i = 0; i < grade->dataset()->recordCount(); ++i) lista << grade->valueAt(i, QStringLiteral("STATUS")).toString().trimmed();
        return lista;
    }
    // Opens the package dialog for a layout and the file list of its ticked packages; `envia`
    // works the file list.
    void abreArquivos(int layout, const std::function<void(TF_ImpressaoGRF7_Enviar&)>& envia) {
        // The dialog takes its layouts from list 99, so the entry must be there before the window
        // is built and shown.
        U_ZORVE7::InsereClausulaIn(99, layout);
        TF_ImpressaoGRF7 janela;
        janela.show();
        bool abriu = false;
        // Set up before the click, because the click opens the file list as a modal dialog and
        // returns after that has closed.
        ModalDriver conduz([&](QWidget* w) {
            abriu = true;
            auto* lista = qobject_cast<TF_ImpressaoGRF7_Enviar*>(w);
            ASSERT_NE(lista, nullptr);
            envia(*lista);
            lista->close();
        });
        janela.btnConfirmar->click();
        // Without this flag a list that never opened would skip the checks in `envia` unnoticed.
        EXPECT_TRUE(abriu);
        // Leaving through this button empties list 99, so a second call in the same test starts
        // with its own layout alone.
        janela.B_Sair->click();
    }

    QTemporaryDir pasta;

private:
    QString anterior_;
};

TEST_F(ImpressaoGRF7, WithoutPackagesTheFilesButtonIsOff) {
    TF_ImpressaoGRF7 janela;
    janela.show();
    EXPECT_FALSE(janela.btnConfirmar->isEnabled());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Impressão Etiquetas GRF"));
}

TEST_F(ImpressaoGRF7, TheLayoutsPackagesAreTickedAndInvertingTwiceRestores) {
    pacotes();
    struct Caso {
        int layout;
        QList<int> marcados;
    };
    // Layout 950 is linked to packages 2 and 5, and 951 to none. The second case shows that the
    // files button depends on packages existing, not on a package being ticked.
    for (const Caso& c : {Caso{950, {2, 5}}, Caso{951, {}}}) {
        U_ZORVE7::LimpaClausulaIn(99);
        U_ZORVE7::InsereClausulaIn(99, c.layout);
        TF_ImpressaoGRF7 janela;
        janela.show();
        EXPECT_TRUE(janela.btnConfirmar->isEnabled());
        EXPECT_EQ(marcados(janela.grdGRF, QStringLiteral("ID_PACOTE_GRF")), c.marcados) << c.layout;
        EXPECT_EQ(janela.cxGridLayout->dataset()->recordCount(), 1);
        // Ticking the layout's packages walks the rows, and the dataset must be back on its first
        // record afterwards.
        EXPECT_EQ(janela.Q_Grf.recNo(), 1);
        janela.b_InverterSelecao->click();
        // Inverting leaves 6 - 2 = 4 ticked rows for layout 950 and 6 - 0 = 6 for 951.
        EXPECT_EQ(marcados(janela.grdGRF, QStringLiteral("ID_PACOTE_GRF")).size(), 6 - c.marcados.size());
        janela.b_InverterSelecao->click();
        EXPECT_EQ(marcados(janela.grdGRF, QStringLiteral("ID_PACOTE_GRF")), c.marcados);
        janela.b_SelecionarTodos->click();
        EXPECT_EQ(marcados(janela.grdGRF, QStringLiteral("ID_PACOTE_GRF")), (QList<int>{1, 2, 3, 4, 5, 6}));
        janela.b_DesmarcarTodos->click();
        EXPECT_EQ(marcados(janela.grdGRF, QStringLiteral("ID_PACOTE_GRF")), QList<int>());
        // Esc leaves through "Sair", which empties the layouts' list.
        QApplication::setActiveWindow(&janela);
        QTest::keyClick(&janela, Qt::Key_Escape);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(TestDatabase::instance().adminValue(QStringLiteral("SELECT count(*) FROM zorve.clausula_in WHERE chave = 99")),
                  QStringLiteral("0"));
    }
}

TEST_F(ImpressaoGRF7, NoPortFileOrNoPackageWithFilesSendsNothing) {
    pacotes();
    // Layout 951 has no packages, so nothing is ticked when the window opens and PORT.INI does not
    // exist either.
    U_ZORVE7::InsereClausulaIn(99, 951);
    TF_ImpressaoGRF7 janela;
    janela.show();
    {
        ScriptedDialogs caixas;
        // Both conditions are unmet here, yet just the port is reported: the port is checked
        // before the packages.
        caixas.expect(Dialogs::Kind::Error, QStringLiteral("A porta de impressão não foi selecionada!"));
        janela.btnConfirmar->click();
    }
    // The port is a plain file name, so anything sent would leave saida.prn in the current folder.
    // The check at the end relies on that.
    arquivo(QStringLiteral("PORT.INI"), "[PORTA] saida.prn");
    // Package 3 exists but has no files. Ticking it shows that a ticked package is not enough: it
    // must also contain a file.
    janela.grdGRF->dataset()->locate(QStringLiteral("ID_PACOTE_GRF"), {3});
    janela.Q_Grf.edit();
    janela.Q_Grf.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(1);
    janela.Q_Grf.post();
    {
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Warning, QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!"));
        janela.btnConfirmar->click();
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("saida.prn"))));
}

TEST_F(ImpressaoGRF7, FilesGoUnchangedOnePerConnectionAndAreLogged) {
    pacotes();
    PrinterSink impressora;
    // PORT.INI gives the port's name and portas.ini says where that name leads, here to the test's
    // own sink.
    arquivo(QStringLiteral("portas.ini"), "[Portas]\nZEBRA=" + impressora.address().toUtf8() + "\n");
    arquivo(QStringLiteral("PORT.INI"), "[PORTA] ZEBRA");
    abreArquivos(950, [&](TF_ImpressaoGRF7_Enviar& lista) {
        EXPECT_EQ(lista.sPorta, QStringLiteral("ZEBRA"));
        EXPECT_EQ(marcados(lista.grdGRFItem, QStringLiteral("ID_ARQUIVOS_GRF")), (QList<int>{11, 12, 13}));
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("Procedimento de Envio concluído!"));
        lista.btnConfirmar->click();
        const QList<QByteArray> recebidos = impressora.connections(3);
        // Connections may be recorded in another order than the files were sent, so they are
        // compared as a set. A set hides repeats, which is why the number is checked separately.
        EXPECT_EQ(QSet<QByteArray>(recebidos.begin(), recebidos.end()), (QSet<QByteArray>{kLogo, kSelo, kFaixa}));
        EXPECT_EQ(recebidos.size(), 3);
        // A file that was sent loses its tick. The second click below therefore finds nothing
        // selected and gives the warning instead of sending again.
        EXPECT_EQ(marcados(lista.grdGRFItem, QStringLiteral("ID_ARQUIVOS_GRF")), QList<int>());
        EXPECT_EQ(status(lista.grdGRFItem), QStringList(3, QStringLiteral("Enviado com sucesso!")));
        EXPECT_TRUE(lista.Memo1->toPlainText().contains(QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!")));

        caixas.expect(Dialogs::Kind::Warning, QStringLiteral("É Necessário selecionar ao menos um arquivo!"));
        lista.btnConfirmar->click();
    });
    // One string covers every log row. concat_ws leaves out null values, so an unfilled column
    // would shorten its row and break the match. The user is compared in capitals, and the date
    // just for being present, since its value cannot be known beforehand.
    EXPECT_EQ(TestDatabase::instance().adminValue(QStringLiteral(
                  "SELECT string_agg(concat_ws('|', id_arquivos_grf, descricao_pacote, nome_arquivo, estacao_trabalho, porta_impressao,"
                  " usuario_impressao = upper(%1), data_impressao IS NOT NULL), ';' ORDER BY id_arquivos_grf)"
                  " FROM zorve_pcp.arquivos_grf_impressao")
                                                        .arg(u'\'' + TestDatabase::instance().userA().user + u'\'')),
              QStringLiteral("11|PACOTE 2|LOGO.GRF|ESTACAO01|ZEBRA|t|t;12|PACOTE 2|SELO.GRF|ESTACAO01|ZEBRA|t|t;"
                             "13|PACOTE 5|FAIXA.GRF|ESTACAO01|ZEBRA|t|t"));
}

TEST_F(ImpressaoGRF7, ASecondSendResendsOnlyTheFilesThatFailed) {
    pacotes();
    // The folder sem-pasta is not created, so the port cannot be opened and each ticked file
    // fails.
    arquivo(QStringLiteral("portas.ini"), "[Portas]\nZEBRA=sem-pasta/zebra.prn\n");
    // The spaces around the name must be trimmed, otherwise ZEBRA would not be found in portas.ini
    // nor logged under that name.
    arquivo(QStringLiteral("PORT.INI"), "[PORTA]   ZEBRA  ");
    PrinterSink impressora;
    abreArquivos(950, [&](TF_ImpressaoGRF7_Enviar& lista) {
        lista.grdGRFItem->dataset()->locate(QStringLiteral("ID_ARQUIVOS_GRF"), {12});  // the operator leaves SELO out
        lista.grdGRFItem->dataset()->edit();
        lista.grdGRFItem->dataset()->fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(0);
        lista.grdGRFItem->dataset()->post();
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Warning, QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
        lista.btnConfirmar->click();
        EXPECT_EQ(lista.Memo1->toPlainText(), QStringLiteral("FALHA: Acesso Negado. Arquivo LOGO.GRF\nFALHA: Acesso Negado. Arquivo FAIXA.GRF"));
        // Rows come as LOGO, SELO, FAIXA. The file left out keeps an empty status, which tells it
        // apart from one that was tried and failed.
        EXPECT_EQ(status(lista.grdGRFItem), (QStringList{QStringLiteral("Falhou"), QString(), QStringLiteral("Falhou")}));

        // Rewritten while the file list stays open, so the next send must read the port mapping
        // again and not reuse the earlier one.
        arquivo(QStringLiteral("portas.ini"), "[Portas]\nZEBRA=" + impressora.address().toUtf8() + "\n");
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("Procedimento de Envio concluído!"));
        // No row is ticked by hand here: failed files kept their ticks, so LOGO and FAIXA go again
        // and SELO stays out.
        lista.btnConfirmar->click();
        const QList<QByteArray> recebidos = impressora.connections(2);
        EXPECT_EQ(QSet<QByteArray>(recebidos.begin(), recebidos.end()), (QSet<QByteArray>{kLogo, kFaixa}));
        // The exact match shows that the memo is emptied at the start of a send, as the two
        // failure lines are gone.
        EXPECT_EQ(lista.Memo1->toPlainText(), QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo FAIXA.GRF OK!"));
    });
    // Asks for a third connection that must not come, after the dialogs have closed.
    EXPECT_EQ(impressora.connections(3, 300).size(), 2);
    // Four attempts were made but just the two that succeeded have a row, so failures are not
    // logged.
    EXPECT_EQ(TestDatabase::instance().adminValue(QStringLiteral(
                  "SELECT string_agg(nome_arquivo || '@' || porta_impressao, ',' ORDER BY nome_arquivo) FROM zorve_pcp.arquivos_grf_impressao")),
              QStringLiteral("FAIXA.GRF@ZEBRA,LOGO.GRF@ZEBRA"));
}

TEST_F(ImpressaoGRF7, GenericFailsEachFileWithItsDialogAndPrnIsTheDefaultPrinter) {
    pacotes();
    arquivo(QStringLiteral("PORT.INI"), "[PORTA] GENERIC");
    abreArquivos(950, [&](TF_ImpressaoGRF7_Enviar& lista) {
        ScriptedDialogs caixas;
        // One error dialog for each of the three files and then the closing warning: a bad port
        // name fails the file at hand and the loop goes on to the next.
        caixas.expect(Dialogs::Kind::Error, QStringLiteral("Porta inválida! (GENERIC)"))
            .expect(Dialogs::Kind::Error, QStringLiteral("Porta inválida! (GENERIC)"))
            .expect(Dialogs::Kind::Error, QStringLiteral("Porta inválida! (GENERIC)"))
            .expect(Dialogs::Kind::Warning, QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
        lista.btnConfirmar->click();
        EXPECT_EQ(status(lista.grdGRFItem), QStringList(3, QStringLiteral("Falhou")));
        EXPECT_TRUE(lista.Memo1->toPlainText().startsWith(QStringLiteral("FALHA: Porta inválida! (GENERIC). Arquivo LOGO.GRF")));
    });

    // "PRN" is the default printer here, not a file: without a print server it does not open.
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    arquivo(QStringLiteral("PORT.INI"), "[PORTA] PRN");
    abreArquivos(950, [&](TF_ImpressaoGRF7_Enviar& lista) {
        ScriptedDialogs caixas;
        // Unlike GENERIC, a printer that does not open shows no dialog per file. The reason goes
        // to the memo, and the closing warning is the one dialog expected.
        caixas.expect(Dialogs::Kind::Warning, QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
        lista.btnConfirmar->click();
        EXPECT_TRUE(lista.Memo1->toPlainText().startsWith(QStringLiteral("FALHA: Acesso Negado. Arquivo LOGO.GRF")));
    });
    qunsetenv("CUPS_SERVER");
    // Had PRN been taken as a file name, sending would have created it in the current folder.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("PRN"))));
    EXPECT_EQ(TestDatabase::instance().adminValue(QStringLiteral("SELECT count(*) FROM zorve_pcp.arquivos_grf_impressao")), QStringLiteral("0"));
}

}  // namespace
