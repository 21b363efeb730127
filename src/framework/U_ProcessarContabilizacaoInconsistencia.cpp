#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/widgets/DBGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(Data_Base(),
                       {QStringLiteral("select i.*,"), QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                        QStringLiteral("  from zorve_fis.inconsistencia_contabilizacao i"), QStringLiteral("order by i.data,"),
                        QStringLiteral("         i.especie")},
                       QStringLiteral("Q_Inconsistencia")),
      DS_Inconsistencia(&Q_Inconsistencia) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(900, 420);
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    // The printed list comes with the report engine.
    B_Imprime->setVisible(false);

    cxGrid1 = new DBGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(&DS_Inconsistencia);
    cxGrid1->setReadOnly(true);
    cxGrid1->addColumn(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 60);
    cxGrid1->addColumn(QStringLiteral("DATA"), tr("Data"), 80);
    cxGrid1->addColumn(QStringLiteral("CHAVE"), tr("Chave"), 90);
    cxGrid1->addColumn(QStringLiteral("ESPECIE"), tr("Espécie"), 90);
    cxGrid1->addColumn(QStringLiteral("DOCUMENTO"), tr("Documento"), 90);
    cxGrid1->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 420);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(cxGrid1);
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    sPeriodoContabil = DataServidor().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                       DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
}
