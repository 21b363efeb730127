/*
 * Lists the titles of one invoice in a read-only grid, querying again each time the window is
 * shown. The caller sets pb_Sequencial_Nota_Entrada before showing; showEvent reopens the query,
 * beforeOpen passes the key and afterOpen formats the values. The two arms of the WHERE exclude
 * each other, since one demands that the title has no due row and the other that it has one. A
 * title carrying key 7 but named by a due row of invoice 9 is therefore listed for 9 and not for
 * 7.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "framework/C_DataModule_Library.h"
#include "platform/widgets/DBGrid.h"

#include <QVBoxLayout>

// The invoice's titles: those that carry its key and have no due row, and those its due rows
// name.
TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_VencimentosNotaEntrada(
          Data_Base(),
          {QStringLiteral("SELECT /* PRG #7927 */ CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos'"),
           QStringLiteral("       WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões'"),
           QStringLiteral("       WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END ORIGEM,"),
           QStringLiteral("       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO,"),
           QStringLiteral("       T.DATA_VENCIMENTO, T.VALOR,"),
           QStringLiteral("       ZORVE_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, ZORVE.SYSDATE()) VALOR_ABERTO,"),
           QStringLiteral("       ZORVE_FIN.PKG_TITULO_PAGAR_VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, ZORVE.SYSDATE()) VALOR_LIQUIDADO"),
           QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR T"),
           QStringLiteral("  JOIN ZORVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
           QStringLiteral(" WHERE (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
           QStringLiteral("        AND NOT EXISTS (SELECT 1 FROM ZORVE_MAT.VENCIMENTOS_NOTA V"),
           QStringLiteral("                         WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))"),
           QStringLiteral("    OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM ZORVE_MAT.VENCIMENTOS_NOTA V"),
           QStringLiteral("                                      WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"),
           QStringLiteral(" ORDER BY T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR")},
          QStringLiteral("Q_VencimentosNotaEntrada")),
      DS_VencimentosNotaEntrada(&Q_VencimentosNotaEntrada) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(tr("Vencimentos da Nota de Entrada"));
    // The key is read at each open, not at construction, so a value assigned after the constructor
    // still counts. Left unset, the query runs with key 0.
    Q_VencimentosNotaEntrada.beforeOpen = [this](db::Dataset&) {
        Q_VencimentosNotaEntrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(pb_Sequencial_Nota_Entrada);
    };
    // Runs on every open, because showEvent closes and reopens the query. The three names must
    // match columns or aliases of the SELECT.
    Q_VencimentosNotaEntrada.afterOpen = [](db::Dataset& d) {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_VencimentosNotaEntrada);
    // Pairs a query column with its heading, in display order. The names must match the SELECT;
    // DESCRICAO is selected there but gets no column here.
    const std::pair<const char*, QString> colunas[] = {
        {"ORIGEM", tr("Origem")},         {"SEQUENCIAL_TITULO_PAGAR", tr("Chave")}, {"CODIGO_ESPECIE", tr("Espécie")},
        {"NUMERO_TITULO", tr("Número Título")}, {"DATA_EMISSAO", tr("Emissão")},  {"DATA_VENCIMENTO", tr("Vencimento")},
        {"VALOR", tr("Valor")},           {"VALOR_ABERTO", tr("Aberto")},          {"VALOR_LIQUIDADO", tr("Liquidado")}};
    for (const auto& [campo, titulo] : colunas) DBGrid1->addColumn(QLatin1String(campo), titulo, 100);
    DBGrid1->setReadOnly(true);
    auto* l = new QVBoxLayout(ClientArea);
    l->addWidget(DBGrid1);
    resize(900, 360);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    // Closing first makes the open run the query anew with the current key. Qt also sends show
    // events when a minimized window is restored, so the amounts are read again then too.
    Q_VencimentosNotaEntrada.close();
    Q_VencimentosNotaEntrada.open();
}
