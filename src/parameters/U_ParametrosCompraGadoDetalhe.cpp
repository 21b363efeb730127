#include "parameters/U_ParametrosCompraGadoDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe = nullptr;

TF_ParametrosCompraGadoDetalhe::TF_ParametrosCompraGadoDetalhe(db::DataSource* fonte, QWidget* owner)
    : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_ParametrosCompraGadoDetalhe"));
    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->setContentsMargins(6, 6, 6, 6);

    auto* cabecalho = new QHBoxLayout;
    lblEmpresa = new QLabel(ClientArea);
    DBEdit1 = new DBEdit(ClientArea);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(fonte, QStringLiteral("CODIGO_EMPRESA"));
    DBEdit1->setMaximumWidth(80);
    lblEmpresa->setBuddy(DBEdit1);
    b_empresa = new QPushButton(QStringLiteral("..."), ClientArea);
    b_empresa->setObjectName(QStringLiteral("b_empresa"));
    b_empresa->setFixedWidth(28);
    b_empresa->setFocusPolicy(Qt::NoFocus);
    DBEdit1->setLookupButton(b_empresa);
    DBText1 = new DBText(ClientArea);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->bind(fonte, QStringLiteral("RAZAO_SOCIAL"));
    cabecalho->addWidget(lblEmpresa);
    cabecalho->addWidget(DBEdit1);
    cabecalho->addWidget(b_empresa);
    cabecalho->addWidget(DBText1, 1);
    coluna->addLayout(cabecalho);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    coluna->addWidget(PageControl1, 1);

    FirstTabField = DBEdit1;
    MarcaNaoConstruidos();
    resize(900, 640);
    retranslate();
}

TF_ParametrosCompraGadoDetalhe::~TF_ParametrosCompraGadoDetalhe() {
    if (F_ParametrosCompraGadoDetalhe == this) F_ParametrosCompraGadoDetalhe = nullptr;
}

void TF_ParametrosCompraGadoDetalhe::MarcaNaoConstruidos() {
    auto* naoConstruidos = new TNaoConstruidos(this);
    // the company lookup
    naoConstruidos->adiciona({b_empresa});
}

void TF_ParametrosCompraGadoDetalhe::FormShow() {
    plano_contas_unificado = db::decimalOf(ValorConfiguracao(QStringLiteral("plano_contas_unificado"))).toInt64() == 1 ? 1 : 0;
    TF_DetailGrid5::FormShow();
}

bool TF_ParametrosCompraGadoDetalhe::ValidarOcorrenciaAcerto(double codigo_ocorrencia) {
    if (codigo_ocorrencia == 0) {
        Dialogs::warning(tr("Ocorrência Acerto não informada!"), tr("Atenção"));
        return false;
    }
    db::Query q(Data_Base(), {QStringLiteral("SELECT tipo FROM zorve_pec.ocorrencia WHERE codigo_ocorrencia = :codigo_ocorrencia")});
    q.paramByName(QStringLiteral("codigo_ocorrencia")).setAsFloat(codigo_ocorrencia);
    q.open();
    if (q.isEmpty()) {
        Dialogs::warning(tr("Ocorrência não cadastrada!"), tr("Atenção"));
        return false;
    }
    if (q.field(0).asString() != QLatin1String("D")) {
        Dialogs::warning(tr("Ocorrência não permitida! Informe apenas ocorrências do tipo Débito"), tr("Atenção"));
        return false;
    }
    return true;
}

void TF_ParametrosCompraGadoDetalhe::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_DetailGrid5::changeEvent(event);
}

void TF_ParametrosCompraGadoDetalhe::retranslate() {
    setWindowTitle(tr("Detalhe dos Parâmetros"));
    lblEmpresa->setText(tr("Empresa"));
}
