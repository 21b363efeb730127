#pragma once
#include "purchase/C_OrdemCompraItens.h"
#include "purchase/U_OrdemCompraDetalhe.h"

// The items dialog: inserts, changes or deletes the current item of the detail window's
// items dataset. Created for one action and released after it.
class TF_OrdemCompraItens : public TCF_OrdemCompraItens {
    Q_OBJECT
public:
    explicit TF_OrdemCompraItens(TF_OrdemCompraDetalhe* detalhe);

    // Saves the item with its audit row and the order's totals; on failure the order row
    // shows its stored totals again.
    void Grava() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;

private:
    void SpeedButton12Click();
    void DBEdit1Exit();
    void DBEdit2Enter();
    void b_racaClick();
    void DBEdit5Exit();
    bool Bloqueado();
    db::Query& Itens() const;
    db::Field& Campo(const QString& nome) const;

    TF_OrdemCompraDetalhe* detalhe_;
    TF_OrdemCompraDetalhe::TComissaoEspecie comissao_;
    double quantidade_anterior = 0;
};
