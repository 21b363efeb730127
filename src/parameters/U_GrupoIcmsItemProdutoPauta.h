#pragma once
#include "framework/C_DetailGrid5.h"

class DBEdit;
class DBText;
class QPushButton;
class TF_Grupo_Icms_Item;

// "Detalhes Produtos que não incide sobre a Pauta": one product of the item's ICMS group to
// which the list price does not apply, on the item window's product list.
class TF_GrupoIcmsItemProdutoPauta : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_GrupoIcmsItemProdutoPauta(TF_Grupo_Icms_Item* item);

    DBEdit* edtProduto;
    QPushButton* btnProduto;
    DBText* DBText1;

    void btnProdutoClick();
    void edtProdutoChange();
    // The products of the item's group, for the look-up.
    QString SqlProdutos() const;

protected:
    void FormShow() override;

private:
    TF_Grupo_Icms_Item* item_;
};
