#pragma once
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBText;
class QLabel;
class QPushButton;
class TF_Acerto;
class TF_AcertoDetalheItem;

// One closed settlement of an order: its figures (read only), its ICMS statement (saved
// with the settlement) and its payment forms, each kept in its own item window.
class TF_AcertoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_AcertoDetalhe(TF_Acerto& lista);

    // The payment forms of the settlement still to be paid (situation 'C').
    db::Query Q_FormaPagamento;
    db::UpdateSql Upd_FormaPagamento;
    db::DataSource DS_FormaPagamento;

    QLabel* LabelAliquota;
    DBMemo* DBMemo1;  // ICMS documents
    DBGrid* DBGrid2;
    QPushButton* SpeedButton1;  // add
    QPushButton* SpeedButton2;  // change
    QPushButton* SpeedButton3;  // delete

    // The list this settlement belongs to (its row, its company parameters).
    TF_Acerto& Lista() const { return lista_; }
    // The item window while one is open: its switch decides the ledger-account check.
    TF_AcertoDetalheItem* ItemAtual() const { return item_; }
    // Reopens the payment forms of the settlement being shown.
    void AbreFormasPagamento();

protected:
    void FormShow() override;

private:
    enum class Acao { Inclui, Altera, Exclui };
    void SpeedButton1Click(Acao acao);
    void Q_FormaPagamentoAfterOpen();
    void Q_FormaPagamentoAfterInsert();
    void Q_FormaPagamentoBeforePost();
    QVariant Acerto(const char* nome) const;

    TF_Acerto& lista_;
    TF_AcertoDetalheItem* item_ = nullptr;
};
