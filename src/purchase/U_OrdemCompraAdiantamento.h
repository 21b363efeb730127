#pragma once
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "purchase/C_OrdemCompraAdiantamento.h"

#include <QImage>

class TF_OrdemCompraDetalhe;
namespace report {
class Report;
}

// The advance dialog: inserts, changes or deletes the current advance of the detail window's
// advances dataset. Created with the detail window and reused for every advance.
class TF_OrdemCompraAdiantamento : public TCF_OrdemCompraAdiantamento {
    Q_OBJECT
public:
    explicit TF_OrdemCompraAdiantamento(TF_OrdemCompraDetalhe* detalhe);

    // The title species the database user may use.
    db::Query Q_Especie_Titulo;
    db::DataSource DS_Especie_Titulo;
    // The ICMS commitment of the company's parameters and the ICMS value still to advance.
    db::Query Q_AdiantamentoICMS;
    // 1: the commitment is an account of the unified chart of accounts.
    int plano_contas_unificado = 0;

    // Refuses (message and Abort) an inactive registry account, and a supplier update
    // without complete payee data or supplier record; then the base save.
    void Grava() override;
    // Lays the current advance's printout into `relatorio`.
    void MontaImpressao(report::Report& relatorio);

protected:
    void FormShow() override;

private:
    void DBComboBox1Exit();
    void SpeedButton1Click();
    void DBEdit6Exit();
    void SpeedButton2Click();
    void DBEdit7Exit();
    void SpeedButton12Click();
    void DBEdit3Exit();
    void SpeedButton3Click();
    void rdgTipoFavorecidoClick();
    void B_ImprimirClick();
    void VerificaContaAtiva();
    void VerificaAtualizacaoDoFornecedor();
    void Recusa(const QString& mensagem, QWidget* foco);
    db::Query& Adiantamento() const;
    db::Field& Campo(const char* nome) const;
    QVariant Ordem(const char* nome) const;

    TF_OrdemCompraDetalhe* detalhe_;
    // The company's logo, read for the first printout.
    QImage logotipo_;
};
