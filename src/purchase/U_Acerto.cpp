/*
 * Lists the settlements of one purchase order in a read-only grid and hands the current row to a
 * detail window for changing. The constructor sets up the query, the update statement and the
 * grid; the order's id is bound just before the query opens, so it has to be set by then. When the
 * window is shown, the parameters of the order's company are loaded from the listed row. The
 * detail window is built once, together with the list, and works on the list's own dataset, so
 * both share one current row.
 */
#include "purchase/U_Acerto.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_AcertoDetalhe.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

namespace {

// The query and the update object take their SQL as a list of lines, so a statement is split at
// its line breaks.
QStringList linhas(const char* texto) { return QString::fromUtf8(texto).split(u'\n'); }

// The closed settlements of an order with their rancher, property, entry invoice, taxes
// withheld and ICMS statement.
const char* const kAcertos = R"SQL(SELECT DISTINCT /*PRG# 7345*/
       A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, E.CODIGO_ENTIDADE, E.NOME AS PROPRIETARIO, A.DATA, A.USUARIO,
       A.ID_PROPRIEDADE_RURAL, PR.INSCRICAO_PRODUTOR, PR.DESCRICAO, A.SEQUENCIAL_NOTA_ENTRADA,
       NE.NUMERO_NOTA AS NOTA_ENTRADA, NE.SITUACAO,
       A.VALOR_BRUTO, A.ICMS_ORIGEM, A.ALIQUOTA_FUNRURAL, A.VALOR_ADIANTAMENTO, A.VALOR_FUNRURAL,
       A.VALOR_LIQUIDO, A.VALOR_DESPESAS, A.ENCERRADO, OC.COMPRA_TRANSFERENCIA, OC.CODIGO_EMPRESA AS "Empresa",
       SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_NOTAS_FISCAIS(LA.ID_LOTE_ABATE), 1, 70) AS "NFP",
       A.VALOR_LIQUIDO AS "Valor Total", A.SITUACAO_ACERTO, A.CANCELADO,
       CASE WHEN EXISTS (SELECT 1 FROM ZORVE_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO) THEN 0 ELSE 1 END
         AS DEVOLUCAO,
       A.DATA_ICMS, A.CIDADE_ICMS, A.ESPECIE_ICMS, A.SERIE_ICMS, SUBSTR(A.DOCUMENTO_ICMS, 1, 400) AS DOCUMENTO_ICMS,
       CI.UF,
       COALESCE((SELECT SUM(T.IMPOSTO_CREDITADO) FROM ZORVE_MAT.TRIBUTACAO_ENTRADA T
                  WHERE T.ID_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND T.TIPO_IMPOSTO = 5 AND T.TIPO_TRIBUTACAO = 1), 0)
         AS VALOR_IRRF,
       COALESCE((SELECT SUM(T.IMPOSTO_CREDITADO) FROM ZORVE_MAT.TRIBUTACAO_ENTRADA T
                  WHERE T.ID_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND T.TIPO_IMPOSTO = 11 AND T.TIPO_TRIBUTACAO = 1), 0)
         AS VALOR_CSLL
  FROM ZORVE_PEC.ACERTO A
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
 INNER JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
 INNER JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN ZORVE_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ZORVE_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ZORVE_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = NFP.ID_LOTE_ABATE
  LEFT JOIN ZORVE_FIN.CEP CP ON CP.CEP = PR.CEP
  LEFT JOIN ZORVE_FIN.CIDADE CI ON CI.CODIGO = CP.CODIGO_CIDADE
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND A.SITUACAO_ACERTO = 'C'
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY A.DATA, A.ID_ACERTO)SQL";

// Only the ICMS statement is the user's to change; the figures are the settlement's.
const char* const kGravaIcms = R"SQL(UPDATE ZORVE_PEC.ACERTO
   SET DATA_ICMS = :DATA_ICMS, CIDADE_ICMS = :CIDADE_ICMS, ESPECIE_ICMS = :ESPECIE_ICMS,
       SERIE_ICMS = :SERIE_ICMS, DOCUMENTO_ICMS = :DOCUMENTO_ICMS
 WHERE ID_ACERTO = :OLD_ID_ACERTO)SQL";

}  // namespace

TF_Acerto::TF_Acerto(QWidget* parent)
    : TF_EntryGrid5(parent),
      Q_Parametros(Data_Base(), {QStringLiteral("SELECT /*PRG# 7345*/ * FROM ZORVE_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa")},
                   QStringLiteral("Q_Parametros")) {
    setObjectName(QStringLiteral("F_Acerto"));
    setWindowTitle(tr("Acerto"));
    // The DISTINCT in this statement is needed: the join to the order's producer invoices repeats
    // a settlement for each invoice.
    MainTable.sql().setLines(linhas(kAcertos));
    // A save finds its row by the old value of the key and writes the five ICMS columns, whatever
    // else the row shows.
    UPD_MainTable.modifySql = linhas(kGravaIcms);
    MainTable.setKeyFields(QStringLiteral("ID_ACERTO"));
    // Bound at each opening, so a reopened list follows the FIdOrdemCompraGado of that moment.
    MainTable.beforeOpen = [this](db::Dataset&) { MainTableBeforeOpen(); };

    // Button and action of each command are hidden as a pair, since hiding one would leave the
    // other in view.
    B_Novo->hide();
    B_Exclui->hide();
    Novo1->setVisible(false);
    Exclui1->setVisible(false);

    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_MainTable);
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("DATA"), tr("Data"), 90);
    DBGrid1->addColumn(QStringLiteral("CODIGO_ENTIDADE"), tr("Pecuarista"), 80);
    DBGrid1->addColumn(QStringLiteral("PROPRIETARIO"), tr("Nome"), 260);
    DBGrid1->addColumn(QStringLiteral("ID_PROPRIEDADE_RURAL"), tr("Propriedade Rural"), 110);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), tr("Nome"), 260);
    coluna->addWidget(DBGrid1);
    Grid = DBGrid1;
    // The double click presses the Change button, so both take the same path, and nothing happens
    // while that button is disabled.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { B_Altera->click(); }));

    // The detail window keeps a reference to this list and binds its controls to DS_MainTable, so
    // it must not outlive the list, which owns it.
    detalhe_ = std::make_unique<TF_AcertoDetalhe>(*this);
    resize(860, 460);
}

// Defined here because deleting through the unique_ptr needs the complete TF_AcertoDetalhe, which
// the header only declares.
TF_Acerto::~TF_Acerto() = default;

void TF_Acerto::MainTableBeforeOpen() {
    MainTable.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(FIdOrdemCompraGado);
}

void TF_Acerto::FormShow() {
    TF_EntryGrid5::FormShow();
    // This comes after the base's FormShow because the company is read from the current row of
    // MainTable. A null company matches no parameter row, so readers of Q_Parametros must be ready
    // for an empty result.
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setValue(MainTable.fieldByName(QStringLiteral("Empresa")).value());
    Q_Parametros.open();
}

void TF_Acerto::B_AlteraClick() { detalhe_->AlteraRegistro(MainTable); }

void TF_Acerto::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    // The formats sit on the fields of the opened dataset and are set again at each opening. They
    // change the display, not the value: 0.5 shows with two decimals, as 0.50.
    for (const char* nome : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO", "VALOR_DESPESAS", "VALOR_FUNRURAL",
                             "VALOR_IRRF", "VALOR_CSLL"})
        MainTable.fieldByName(QString::fromUtf8(nome)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // The rate needs four decimals: with two, a rate of 1.2375 would show as 1.24.
    MainTable.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
}
