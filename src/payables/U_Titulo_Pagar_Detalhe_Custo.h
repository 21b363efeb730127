#pragma once
#include "framework/C_DetailGrid2.h"

#include "platform/db/Query.h"

#include <QVariant>

class DBEdit;
class DBMemo;
class DBText;
class QLabel;
class QPushButton;
class TF_Titulo_Pagar_Detalhe;

// The record window of one cost line ("Distribuição Financeira"): it edits the current row
// of the title window's cost-line query and saves it in its own transaction. Created once
// by the title window and reused for every line.
class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* titulo);

    // 1: the budget items are the accounts of the unified chart of accounts.
    int plano_contas_unificado = 0;
    // The ledger account of the line's item for the title's company: whether it takes a cost
    // centre, how many cost objects it accepts (and the one when exactly one).
    db::Query Q_ContaContabil;

    DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    QPushButton *b_empenho, *b_objeto, *btn_historico;
    DBText *DBTextEmpenho, *DBTextObjeto, *DBTextHistorico, *DBText12, *DBTextDistribuido;
    QLabel *Label3, *L_Conta_Contabil;
    DBMemo* DBMemo1;
    QWidget* Panelhistorico;

    // Loads the account of `codigo_empenho` and applies its cost-object rules to the line.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    // Loads the account of `codigo_empenho` only.
    void CarregaConta(const QVariant& codigo_empenho);
    // Number of cost objects of the loaded account (0 when none is loaded).
    int possui_objeto_custo() const;

    void DBEdit2Exit();
    void DBEdit3Exit();
    void DBEdit4Exit();
    void b_empenhoClick();
    void b_objetoClick();
    void btn_historicoClick();

protected:
    void FormShow() override;
    void FormClose(QCloseEvent* event) override;
    void B_GravaClick() override;

private:
    void MontaJanela();
    db::Field& Campo(const char* nome) const;
    QVariant Titulo(const char* nome) const;
    bool Unificado() const { return plano_contas_unificado == 1; }
    void PreencheContaContabil();

    TF_Titulo_Pagar_Detalhe* titulo_;
};
