// The order's reports: previewed from the list, and printed on closing as the approval
// attachment of the workflow and the futures-acceptance PDF of the order, both written
// inside the close's transaction from a private temporary folder that goes once the file
// is stored.
#include "purchase/U_OrdemCompra.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "platform/core/Abort.h"
#include "platform/report/Report.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/U_OrdemCompraRelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

std::unique_ptr<QTemporaryDir> TF_OrdemCompra::RetornaPastaTemporaria() {
    // An unreadable TMPDIR gives an empty path, which would put the folder in the current directory.
    const QFileInfo sistema(QDir::tempPath());
    std::unique_ptr<QTemporaryDir> pasta;
    if (sistema.isAbsolute() && sistema.isDir())
        pasta = std::make_unique<QTemporaryDir>(QDir(sistema.filePath()).filePath(QStringLiteral("OrdemCompra-XXXXXX")));
    if (!pasta || !pasta->isValid()) {
        Dialogs::error(tr("Não foi possível criar a pasta temporária para o PDF da Ordem de Compra."));
        throw Abort();
    }
    return pasta;
}

// A report of the order as a PDF's bytes.
QByteArray TF_OrdemCompra::ImprimeOrdemCompra(report::Report& relatorio, const QString& nome_arquivo) {
    const std::unique_ptr<QTemporaryDir> pasta = RetornaPastaTemporaria();
    relatorio.device = report::Report::Device::PdfFile;
    relatorio.showPrintDialog = false;
    relatorio.outputFileName = QDir(pasta->path()).filePath(nome_arquivo);
    relatorio.print();
    QFile arquivo(relatorio.outputFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("Não foi possível ler o PDF da Ordem de Compra.").toStdString());
    return arquivo.readAll();
}

// The order report of the list's current order on screen.
void TF_OrdemCompra::B_PrintClick() {
    if (!MainTable.active() || MainTable.isEmpty()) return;
    TRelatorioOrdemCompra relatorio;
    relatorio.Abre(MainTable.fieldByName(QStringLiteral("Número Ordem Compra")).asFloat());
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(relatorio.ppReport1);
}

// Under order approval, the order's PDF replaces its earlier approval attachment.
void TF_OrdemCompra::gerarAnexoParaAprovacao(double id_ordem_compra) {
    if (ValorParametros("APROVACAO_ORDEM_COMPRA") != 1) return;
    const QString nome = QStringLiteral("OC_MATERIA_PRIMA%1").arg(static_cast<qint64>(id_ordem_compra));
    TRelatorioOrdemCompra relatorio;
    relatorio.Abre(id_ordem_compra);
    const QByteArray pdf = ImprimeOrdemCompra(relatorio.ppReportAnexo, nome);
    const QString chave = QString::number(static_cast<qint64>(id_ordem_compra));
    db::Query apaga(Data_Base(), {QStringLiteral("DELETE FROM ZORVE_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = :CHAVE")});
    apaga.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    apaga.execSql();
    db::Query grava(Data_Base(), {QStringLiteral("INSERT INTO ZORVE_GER.WORKFLOW_ANEXO (ID_WORKFLOW_ANEXO, ID_TABELA_BASE, CHAVE,"),
                                  QStringLiteral("       DATA_CRIACAO, USUARIO_CRIACAO, NOME_ANEXO, ANEXO)"),
                                  QStringLiteral("VALUES (NEXTVAL('ZORVE_GER.SQ_WORKFLOW_ANEXO'), 8, :CHAVE, ZORVE.SYSDATE(),"),
                                  QStringLiteral("        UPPER(SESSION_USER), :NOME, :ANEXO)")});
    grava.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    grava.paramByName(QStringLiteral("NOME")).setAsString(nome);
    grava.paramByName(QStringLiteral("ANEXO")).setAsBlob(pdf);
    grava.execSql();
}

void TF_OrdemCompra::gravaPDFOrdemCompra(double AIdOrdemCompraGado) {
    TRelatorioOrdemCompra relatorio;
    relatorio.Abre(AIdOrdemCompraGado);
    const QByteArray pdf =
        ImprimeOrdemCompra(relatorio.ppReport1, QStringLiteral("OrdemCompraGado_%1.pdf").arg(static_cast<qint64>(AIdOrdemCompraGado)));
    db::Query grava(Data_Base(), {QStringLiteral("UPDATE ZORVE_PEC.ORDEM_COMPRA_GADO SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = :PDF"),
                                  QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID")});
    grava.paramByName(QStringLiteral("PDF")).setAsBlob(pdf);
    grava.paramByName(QStringLiteral("ID")).setAsFloat(AIdOrdemCompraGado);
    grava.execSql();
}
