/*
 * Sends the ticked files of the package dialog one by one to a printer port and records each
 * result. btnConfirmarClick walks Q_GrfItem, and its current row is what EnviaArquivo and
 * MarcaArquivo act on, so neither may move that cursor. EnviaArquivo reports a failure by raising;
 * the loop turns it into a memo line and a status and carries on with the next file. The opener
 * has to set sPorta before running the dialog.
 */
#include "traceability/U_ImpressaoGRF7_Enviar.h"

#include "platform/io/PrinterPort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "traceability/U_EtiquetaZPLD7.h"
#include "traceability/U_ImpressaoGRF7.h"
#include "traceability/U_ZORVE7.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Packages go to the default printer for both of its names.
QString PortaDoEnvio(const QString& porta) {
    // PRN becomes TSPRN and any other name passes unchanged: LPT1 stays LPT1.
    return porta == QStringLiteral("PRN") ? QStringLiteral("TSPRN") : porta;
}

}  // namespace

// The package dialog is both the Qt parent and the owner of the file list. Only a reference to it
// is kept, so it has to outlive this dialog.
TF_ImpressaoGRF7_Enviar::TF_ImpressaoGRF7_Enviar(TF_ImpressaoGRF7& pacotes) : TCF_Single_Form7(&pacotes), pacotes_(pacotes) {
    setObjectName(QStringLiteral("F_ImpressaoGRF7_Enviar"));
    setWindowTitle(tr("Selecionar Arquivos"));
    btnConfirmar = addToolButton(QStringLiteral("btnConfirmar"), tr("&Enviar"), tr("Envia .GRF para a Impressora"));
    // The cast holds only while ToolBar1's layout is a QHBoxLayout.
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->count() - 1, B_Sair);

    grdGRFItem = new DBGrid(ClientArea);
    grdGRFItem->setObjectName(QStringLiteral("grdGRFItem"));
    // Shares the package dialog's data source, so ticks set here and statuses written by
    // MarcaArquivo land in the same rows.
    grdGRFItem->setDataSource(&pacotes.DS_GrfItem);
    grdGRFItem->addColumn(QStringLiteral("SELECIONADO"), QString(), 24).setCheck(1, 0).setTitle(QString());
    grdGRFItem->addColumn(QStringLiteral("NOME_ARQUIVO"), tr("Arquivo GRF"), 110).setReadOnly(true);
    grdGRFItem->addColumn(QStringLiteral("ID_ARQUIVOS_GRF"), tr("ID"), 40).setReadOnly(true);
    grdGRFItem->addColumn(QStringLiteral("DESCRICAO_PACOTE"), tr("Pacote"), 220).setReadOnly(true);
    grdGRFItem->addColumn(QStringLiteral("STATUS"), tr("Status"), 150).setReadOnly(true);
    Memo1 = new QPlainTextEdit(ClientArea);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    auto* area = new QVBoxLayout(ClientArea);
    area->addWidget(grdGRFItem, 2);
    area->addWidget(Memo1, 1);

    connect(btnConfirmar, &QPushButton::clicked, this, guard([this] { btnConfirmarClick(); }));
}

void TF_ImpressaoGRF7_Enviar::btnConfirmarClick() {
    db::Query& arquivos = pacotes_.Q_GrfItem;
    // The memo keeps the messages of the latest run only.
    Memo1->clear();
    bool algumMarcado = false;
    // Asks the grid, which gives values by row number, so the check does not move the query's
    // cursor. It stops at the first tick found.
    for (int i = 0; i < arquivos.recordCount() && !algumMarcado; ++i)
        algumMarcado = grdGRFItem->valueAt(i, QStringLiteral("SELECIONADO")).toInt() == 1;
    if (!algumMarcado) {
        Dialogs::warning(tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    // Read once and used for the log rows of the whole run.
    const QString estacao = U_ZORVE7::NomeEstacao();
    int falhas = 0;
    arquivos.disableControls();
    for (arquivos.first(); !arquivos.eof(); arquivos.next()) {
        if (arquivos.fieldByName(QStringLiteral("SELECIONADO")).asInteger() != 1) continue;
        const QString nome = arquivos.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
        // Caught per file, so one failure does not keep the remaining files from being sent.
        try {
            EnviaArquivo(estacao);
        } catch (const PrinterPortError&) {  // only the opening fails so
            Memo1->appendPlainText(tr("FALHA: Acesso Negado. Arquivo %1").arg(nome));
            // nullopt leaves the tick alone, so a file that failed before it was sent stays ticked
            // for the next run.
            MarcaArquivo(std::nullopt, tr("Falhou"));
            ++falhas;
        } catch (const std::exception& e) {
            Memo1->appendPlainText(tr("FALHA: %1. Arquivo %2").arg(QString::fromUtf8(e.what()), nome));
            MarcaArquivo(std::nullopt, tr("Falhou"));
            ++falhas;
        }
    }
    arquivos.first();
    arquivos.enableControls();
    // One failure is enough for the warning; files that did go out in the same run stay sent and
    // logged.
    if (falhas > 0)
        Dialogs::warning(tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        Dialogs::information(tr("Procedimento de Envio concluído!"));
}

void TF_ImpressaoGRF7_Enviar::EnviaArquivo(const QString& estacao) {
    db::Query& arquivos = pacotes_.Q_GrfItem;
    const QString nome = arquivos.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
    // Refused before a port object is made. The user sees the dialog, and the same text travels
    // with the exception into the memo.
    if (sPorta == QStringLiteral("GENERIC")) {
        const QString invalida = tr("Porta inválida! (%1)").arg(sPorta);
        Dialogs::error(invalida);
        throw std::runtime_error(invalida.toStdString());
    }
    const QString porta = PortaDoEnvio(sPorta);
    // The optional lets the port be built inside a try and still be used after it. A failed
    // construction is reworded by its stage, while open() stands outside both try blocks so that
    // its PrinterPortError reaches btnConfirmarClick unchanged.
    std::optional<PrinterPort> impressora;
    try {
        impressora.emplace(porta);
    } catch (const PrinterPortError& e) {
        throw std::runtime_error(U_EtiquetaZPLD7::MensagemPorta(e.stage(), porta).toStdString());
    }
    impressora->open();  // a port that does not open is "Acesso Negado"
    try {
        // The list query does not select the contents; they are fetched here by id, for one file
        // at a time.
        db::Query Q_ArqGRF(DBXConnection(), {QStringLiteral("SELECT ARQUIVO"), QStringLiteral("FROM ZORVE_PCP.ARQUIVOS_GRF"),
                                             QStringLiteral("WHERE ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF")});
        Q_ArqGRF.paramByName(QStringLiteral("ID_ARQUIVOS_GRF")).setAsFloat(arquivos.fieldByName(QStringLiteral("ID_ARQUIVOS_GRF")).asFloat());
        Q_ArqGRF.open();
        impressora->write(Q_ArqGRF.fieldByName(QStringLiteral("ARQUIVO")).asString().toUtf8());
        // Closed inside the try, so an error while closing counts as a failed send and the success
        // lines below are reached only after a close without error.
        impressora->close();
    } catch (const PrinterPortError& e) {
        throw std::runtime_error(U_EtiquetaZPLD7::MensagemPorta(e.stage(), porta).toStdString());
    }
    Memo1->appendPlainText(tr("SUCESSO: Arquivo %1 OK!").arg(nome));
    // Done before the log insert: the file has gone to the port, so it is unticked even if the
    // insert then fails, and the next run does not send it again.
    MarcaArquivo(0, tr("Enviado com sucesso!"));

    // Written on its own: outside a transaction the row commits by itself.
    db::Query log(DBXConnection(),
                  {QStringLiteral("insert into zorve_pcp.arquivos_grf_impressao"),
                   QStringLiteral("(id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo, data_impressao,"),
                   QStringLiteral(" usuario_impressao, estacao_trabalho, porta_impressao)"),
                   QStringLiteral("values (nextval('zorve_pcp.sq_arquivos_grf_impressao'), :id_arquivos_grf, :descricao_pacote, :nome_arquivo,"),
                   QStringLiteral(" zorve.sysdate(), trim(upper(session_user)), :estacao_trabalho, :porta_impressao)")});
    // The statement itself fills in the sequence number, date and user. Package and file names are
    // copied into the row, so the log does not depend on later changes to those records.
    log.paramByName(QStringLiteral("id_arquivos_grf")).setAsFloat(arquivos.fieldByName(QStringLiteral("ID_ARQUIVOS_GRF")).asFloat());
    log.paramByName(QStringLiteral("descricao_pacote")).setAsString(arquivos.fieldByName(QStringLiteral("DESCRICAO_PACOTE")).asString());
    log.paramByName(QStringLiteral("nome_arquivo")).setAsString(nome);
    log.paramByName(QStringLiteral("estacao_trabalho")).setAsString(estacao);
    // Logs the port as chosen, not as mapped: for PRN the file goes to TSPRN, but the row says
    // PRN.
    log.paramByName(QStringLiteral("porta_impressao")).setAsString(sPorta);
    log.execSql();
}

// Changes the row the cursor stands on, so it must be called while the loop is still at the file
// concerned.
void TF_ImpressaoGRF7_Enviar::MarcaArquivo(std::optional<int> selecionado, const QString& status) {
    db::Query& arquivos = pacotes_.Q_GrfItem;
    arquivos.edit();
    if (selecionado) arquivos.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(*selecionado);
    arquivos.fieldByName(QStringLiteral("STATUS")).setAsString(status);
    arquivos.post();
}
