#pragma once
#include "purchase/C_AlteraEscalaAbate.h"

class TF_OrdemCompra;
class TF_OrdemCompraDetalhe;

namespace db {
class Dataset;
}

// The slaughter schedule of the order's day and production line: lots are added for the
// order, deleted while no pen is allotted to them, and moved earlier or later in the day's
// order. A day whose schedule the outside system took, or (when the company closes the
// schedule at the first weighing) a day with weighed carcasses, is no longer reordered.
class TF_OrdemCompraAlteraEscalaAbate : public TCF_AlteraEscalaAbate {
    Q_OBJECT
public:
    // The order is the detail window's; the line the moves use is the one chosen in the list.
    TF_OrdemCompraAlteraEscalaAbate(TF_OrdemCompraDetalhe& detalhe, TF_OrdemCompra& lista);

    db::Query Q_Sequencia;
    db::Query Q_CarcacaPesagem;
    db::Query Q_Usuario;
    db::Query Q_INAC;
    db::Query Q_Parametros;

    // Reopens the schedule on the lot that was current.
    void Reposiciona_Registro();
    // The move buttons: off without lots, and off once a carcass of the day was weighed
    // when the company closes the schedule then.
    void AtivaBotoes();

protected:
    void FormShow() override;
    void AbreMainTable() override {}
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;
    void MainTableAfterDelete() override;

private:
    void B_NovoClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void MainTableAfterInsert();
    void AbreEscala();
    void VerificaExportacao();
    void Move(const char* rotina);
    void AplicaNaHora();
    void LinhaDaOrdem();
    void DefineDataAbate();
    int UltimaSequenciaAbate();
    int Abatidos();
    bool FechaEscalaNoAbate() const;
    double CodigoEmpresa() const;
    double IdLinhaProducao() const;
    double NumeroOrdem() const;

    TF_OrdemCompraDetalhe& detalhe_;
    TF_OrdemCompra& lista_;
};

// Whether the order being posted may take its slaughter destination: a destination that
// demands the signature check of the documentation is refused (with a warning) while the
// order has receipts and none of them has its documentation accepted. Only a new order or
// a changed destination is checked. The dataset carries ID_DESTINO_ABATE,
// ID_ORDEM_COMPRA_GADO and SIGLA.
bool ValidaProcedenciaAssinatura(db::Dataset& dataset);
