/*
 * Lists in one read-only grid the attachments of an entry note and those of the titles related to
 * it, and opens the one whose file name is clicked. Abre loads the list for a note, and must run
 * before there is anything to click. The list carries only names and keys; the content is fetched
 * on a click, by a second query that Anexos::Abre runs and saves to a temporary file. The TIPO and
 * ID_ANEXO columns link the two steps.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QDesktopServices>

namespace {

// The titles' attachments of the union: the title's number names where each came from.
QString anexosDeTitulos(const QString& titulos) {
    // The columns must keep the number, order and types of the note's own select, as UNION ALL
    // matches them by position; the typed nulls fill the two that exist only for a note. `titulos`
    // becomes part of the SQL text, so it must be a fixed condition with its values left as
    // parameters.
    return QStringLiteral("SELECT 'T' TIPO, concat('Título', ' - ', T.NUMERO_TITULO) ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,"
                          " CAST(NULL AS NUMERIC) ID_NOTA_ENTRADA_ANEXOS, CAST(NULL AS NUMERIC) SEQUENCIAL_NOTA_ENTRADA,"
                          " A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO"
                          "  FROM ZORVE_FIN.TITULO_PAGAR_ANEXOS A JOIN ZORVE_FIN.TITULO_PAGAR T"
                          " ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR WHERE ") +
           titulos;
}

}  // namespace

// Titles are reached in three ways: by their own note number, by the note's due dates and by a
// settlement that includes the note. UNION ALL keeps repeated rows, so the first way leaves out
// titles of a note that has due dates and titles that belong to a settlement. Sorting by TIPO puts
// the note's attachments ('N') before the titles' ('T').
TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent)
    : TF_Single_Form(parent),
      Q_NotaEntradaAnexos(
          Data_Base(),
          {QStringLiteral("SELECT /*PRG #4044*/ X.* FROM ("),
           QStringLiteral("SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, N.DESCRICAO, N.NOME_ARQUIVO, N.ID_NOTA_ENTRADA_ANEXOS,"
                          " N.SEQUENCIAL_NOTA_ENTRADA, N.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO"),
           QStringLiteral("  FROM ZORVE_MAT.NOTA_ENTRADA_ANEXOS N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
           QStringLiteral("UNION ALL"),
           anexosDeTitulos(QStringLiteral(
               "T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
               " AND NOT EXISTS (SELECT 1 FROM ZORVE_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA)"
               " AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.ACERTO_FORMA_PAGAMENTO F"
               " WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)")),
           QStringLiteral("UNION ALL"),
           anexosDeTitulos(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM ZORVE_MAT.VENCIMENTOS_NOTA V"
                                          " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)")),
           QStringLiteral("UNION ALL"),
           anexosDeTitulos(QStringLiteral(
               "T.SEQUENCIAL_TITULO_PAGAR IN (SELECT F.SEQUENCIAL_TITULO_PAGAR FROM ZORVE_PEC.ACERTO_FORMA_PAGAMENTO F"
               " JOIN ZORVE_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = F.ID_ACERTO"
               " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)")),
           QStringLiteral(") X ORDER BY X.TIPO, X.ID_ANEXO")},
          QStringLiteral("Q_NotaEntradaAnexos")),
      DS_NotaEntradaAnexos(&Q_NotaEntradaAnexos) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setWindowTitle(tr("Titulo Pagar Detalhe Anexos Nota Entrada"));
    auto* coluna = new QVBoxLayout(ClientArea);
    cxGridAnexos = new DBGrid(ClientArea);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->setDataSource(&DS_NotaEntradaAnexos);
    cxGridAnexos->addColumn(QStringLiteral("ORIGEM"), tr("Origem"), 180);
    cxGridAnexos->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 320);
    cxGridAnexos->addColumn(QStringLiteral("NOME_ARQUIVO"), tr("Arquivo"), 220);
    cxGridAnexos->setReadOnly(true);
    cxGridAnexos->setCellStyle([](int, const GridColumn& c, CellStyle& style) {
        if (c.fieldName().compare(QLatin1String("NOME_ARQUIVO"), Qt::CaseInsensitive) == 0) style.text = Qt::blue;
    });
    coluna->addWidget(cxGridAnexos, 1);
    // Kept as a replaceable function; its false result makes Anexos::Abre report that no program
    // opened the file.
    AbreArquivo = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // Index 2 is NOME_ARQUIVO, the third column added above, and must follow any change in their
    // order. Clicks on the other columns open nothing.
    connect(cxGridAnexos, &QAbstractItemView::clicked, this, guard([this](const QModelIndex& celula) {
                if (celula.column() == 2) cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
            }));
    resize(760, 360);
}

// The query is closed first so that open() runs again with the new key. The parameter appears in
// each branch of the union but is set once by name. A null key gives an empty list.
void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const QVariant& sequencial_nota_entrada) {
    Q_NotaEntradaAnexos.close();
    Q_NotaEntradaAnexos.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial_nota_entrada);
    Q_NotaEntradaAnexos.open();
}

// Works on the query's current row, and an unopened or empty list is ignored. ID_ANEXO alone does
// not say which table it belongs to: 57 with TIPO 'T' is read from TITULO_PAGAR_ANEXOS, and 57
// with 'N' from NOTA_ENTRADA_ANEXOS.
void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick() {
    if (!Q_NotaEntradaAnexos.active() || Q_NotaEntradaAnexos.isEmpty()) return;
    const bool daNota = Q_NotaEntradaAnexos.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("N");
    // Both statements name their only parameter ID_ANEXO and return the two columns Anexos::Abre
    // looks for, so one call serves either table.
    Anexos::Abre({daNota ? QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZORVE_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO")
                         : QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ZORVE_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO")},
                 QStringLiteral("ID_ANEXO"), Q_NotaEntradaAnexos.fieldByName(QStringLiteral("ID_ANEXO")).value(), AbreArquivo);
}
