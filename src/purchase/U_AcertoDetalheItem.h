#pragma once
#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "purchase/C_DetalheAcertoFormaPagamento.h"

class TF_AcertoDetalhe;

// One payment form of a settlement: inserted, changed or deleted on the settlement window's
// payment forms. Leaving the form code fills its description, the due date and the
// commitment; leaving the percentage computes the value when none was typed.
class TF_AcertoDetalheItem : public TCF_DetalheAcertoFormaPagamento {
    Q_OBJECT
public:
    explicit TF_AcertoDetalheItem(TF_AcertoDetalhe& acerto);

    // Every title species; the drop-down's list.
    db::Query Q_EspecieTitulo;
    db::DataSource DS_EspecieTitulo;
    // 1: the commitment of a payment form is an account of the unified chart of accounts.
    int plano_contas_unificado = 0;

    // `VR` at `casas` decimals, halves to the even neighbour.
    static Decimal Redonda(const Decimal& VR, int casas);

protected:
    void FormShow() override;

private:
    void DBEdit1Exit();
    void SpeedButton12Click();
    void DBEdit3Exit();
    void DBEdit2Exit();
    void SpeedButton1Click();
    void LiberaVencimento(bool livre);
    db::Field& Campo(const char* nome) const;
    QVariant Acerto(const char* nome) const;

    TF_AcertoDetalhe& acerto_;
};
