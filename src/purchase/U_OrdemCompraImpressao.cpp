// The order report printed on closing: the approval attachment of the workflow and the
// futures-acceptance PDF of the order, both written inside the close's transaction from a
// private temporary folder that goes once the file is stored.
#include "purchase/U_OrdemCompra.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/report/Report.h"
#include "platform/widgets/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

const char* const kRelatorio = R"SQL(SELECT OC.ID_ORDEM_COMPRA_GADO, OC.SITUACAO,
       ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_DESCRICAO_SITUACAO(OC.SITUACAO) AS DESCRICAO_SITUACAO,
       OC.DATA_COMPRA, OC.DATA_ABATE, OC.CABECA, OC.VALOR_TOTAL, OC.JUSTIFICATIVA_ACIMA_TABELA,
       E.NOME AS PECUARISTA, P.DESCRICAO AS PROPRIEDADE, PA.APROVACAO_ORDEM_COMPRA
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO OC
  JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
  LEFT JOIN ZORVE_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = OC.CODIGO_EMPRESA
 WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL";

const char* const kItens = R"SQL(SELECT E.DESCRICAO, I.QUANTIDADE, I.PESO_MEDIO, I.VALOR_ARROBA
  FROM ZORVE_PEC.ITEM_ORDEM_COMPRA_GADO I
  JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO)SQL";

const char* const kFormas = R"SQL(SELECT F.DESCRICAO, P.PORCENTAGEM, P.DATA
  FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
  JOIN ZORVE_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY P.DATA, P.ID_FORMA_PAGAMEN_ORDEM_COMPRA)SQL";

void abre(db::Query& q, double id_ordem_compra) {
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(id_ordem_compra);
    q.open();
}

template <class E, class... Args>
E* poe(report::Band* band, double x, double largura, Args&&... args) {
    E* e = band->add<E>(std::forward<Args>(args)...);
    e->geometry = QRectF(x, 0, largura, band->height);
    return e;
}

// A line of a detail band: each field at its column, numbers to the right.
void colunas(report::Band* band, db::Dataset* dados, const std::vector<std::tuple<const char*, double, const char*>>& campos) {
    double x = 0;
    for (const auto& [campo, largura, formato] : campos) {
        auto* t = poe<report::DBText>(band, x, largura, QString::fromLatin1(campo), dados, QString::fromLatin1(campo));
        if (*formato) {
            t->displayFormat = QString::fromLatin1(formato);
            t->alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        x += largura;
    }
}

}  // namespace

QString TF_OrdemCompra::RetornaPastaTemporaria(QTemporaryDir& pasta) {
    if (!pasta.isValid()) {
        Dialogs::error(tr("Não foi possível criar a pasta temporária para o PDF da Ordem de Compra."));
        throw Abort();
    }
    return pasta.path();
}

// The order with its items and payment forms, as a PDF's bytes.
QByteArray TF_OrdemCompra::ImprimeOrdemCompra(double id_ordem_compra, const QString& nome_arquivo) {
    db::Query relatorio(Data_Base(), {QString::fromUtf8(kRelatorio)}, QStringLiteral("Q_Relatorio"));
    db::Query itens(Data_Base(), {QString::fromUtf8(kItens)});
    db::Query formas(Data_Base(), {QString::fromUtf8(kFormas)}, QStringLiteral("Q_Forma_Pagamento"));
    abre(relatorio, id_ordem_compra);
    abre(itens, id_ordem_compra);
    abre(formas, id_ordem_compra);

    report::Report ordem;
    ordem.dataset = &itens;
    ordem.title = tr("Ordem de Compra %1").arg(static_cast<qint64>(id_ordem_compra));
    report::Band* titulo = ordem.addBand(report::BandType::Title, 30);
    auto linha = [&](double y, const QString& rotulo, const char* campo, const char* formato = "") {
        auto* l = titulo->add<report::Label>(QStringLiteral("L") + QLatin1String(campo), rotulo);
        l->geometry = QRectF(0, y, 35, 5);
        auto* t = titulo->add<report::DBText>(QLatin1String(campo), &relatorio, QLatin1String(campo));
        t->geometry = QRectF(35, y, 150, 5);
        t->displayFormat = QString::fromLatin1(formato);
    };
    linha(0, tr("Ordem de Compra:"), "ID_ORDEM_COMPRA_GADO");
    linha(5, tr("Situação:"), "DESCRICAO_SITUACAO");
    linha(10, tr("Pecuarista:"), "PECUARISTA");
    linha(15, tr("Propriedade:"), "PROPRIEDADE");
    linha(20, tr("Data Abate:"), "DATA_ABATE", "dd/mm/yyyy");
    linha(25, tr("Valor Total:"), "VALOR_TOTAL", ",0.00");
    report::Band* cabecalho = ordem.addBand(report::BandType::ColumnHeader, 6);
    double x = 0;
    for (const auto& [texto, largura] : {std::pair{tr("Espécie"), 80.0}, {tr("Quantidade"), 30.0}, {tr("Média de Peso"), 35.0},
                                         {tr("Valor Unitário"), 35.0}}) {
        poe<report::Label>(cabecalho, x, largura, texto, texto);
        x += largura;
    }
    colunas(ordem.addBand(report::BandType::Detail, 5), &itens,
            {{"DESCRICAO", 80, ""}, {"QUANTIDADE", 30, ",0"}, {"PESO_MEDIO", 35, ",0.0000"}, {"VALOR_ARROBA", 35, ",0.0000"}});

    report::Band* resumo = ordem.addBand(report::BandType::Summary, 12);
    auto* sub = resumo->add<report::SubReport>(QStringLiteral("Formas"));
    sub->geometry = QRectF(0, 4, 180, 8);
    report::Report& pagamentos = sub->report();
    pagamentos.dataset = &formas;
    poe<report::Label>(pagamentos.addBand(report::BandType::Title, 6), 0, 120, QStringLiteral("TituloFormas"),
                       tr("Formas de Pagamento"));
    colunas(pagamentos.addBand(report::BandType::Detail, 5), &formas,
            {{"DESCRICAO", 80, ""}, {"PORCENTAGEM", 30, ",0.00"}, {"DATA", 35, "dd/mm/yyyy"}});

    // The footer's date as Brazilian users read it.
    report::Band* rodape = ordem.addBand(report::BandType::PageFooter, 5);
    auto* impresso = poe<report::Label>(rodape, 0, 100, QStringLiteral("Impresso"));
    rodape->beforePrint = [&] { impresso->setText(ordem.printTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))); };

    QTemporaryDir pasta;
    ordem.device = report::Report::Device::PdfFile;
    ordem.showPrintDialog = false;
    ordem.outputFileName = QDir(RetornaPastaTemporaria(pasta)).filePath(nome_arquivo);
    ordem.print();
    QFile arquivo(ordem.outputFileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(tr("Não foi possível ler o PDF da Ordem de Compra.").toStdString());
    return arquivo.readAll();
}

// Under order approval, the order's PDF replaces its earlier approval attachment.
void TF_OrdemCompra::gerarAnexoParaAprovacao(double id_ordem_compra) {
    if (ValorParametros("APROVACAO_ORDEM_COMPRA") != 1) return;
    const QString nome = QStringLiteral("OC_MATERIA_PRIMA%1").arg(static_cast<qint64>(id_ordem_compra));
    const QByteArray pdf = ImprimeOrdemCompra(id_ordem_compra, nome);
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
    const QByteArray pdf =
        ImprimeOrdemCompra(AIdOrdemCompraGado, QStringLiteral("OrdemCompraGado_%1.pdf").arg(static_cast<qint64>(AIdOrdemCompraGado)));
    db::Query grava(Data_Base(), {QStringLiteral("UPDATE ZORVE_PEC.ORDEM_COMPRA_GADO SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = :PDF"),
                                  QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID")});
    grava.paramByName(QStringLiteral("PDF")).setAsBlob(pdf);
    grava.paramByName(QStringLiteral("ID")).setAsFloat(AIdOrdemCompraGado);
    grava.execSql();
}
