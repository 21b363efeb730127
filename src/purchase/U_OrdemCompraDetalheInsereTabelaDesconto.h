#pragma once
#include "framework/C_Form5.h"
#include "platform/db/Query.h"

#include <QVariant>

class QLabel;
class QProgressBar;
class TNumEdit;

// Adds to an order the company's discount tables that match a filter of species,
// classification, typification and quality (0 matches every value) and that the order does
// not carry yet, each with the table's own percentage, all in one transaction.
class TF_OrdemCompraDetalheInsereTabelaDesconto : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_OrdemCompraDetalheInsereTabelaDesconto(QWidget* owner, const QVariant& id_ordem_compra, const QVariant& codigo_empresa);

    db::Query Q_Empresa;
    db::Query Q_Consulta;

    TNumEdit* nedtEspecie;
    TNumEdit* nedtClassificacao;
    TNumEdit* nedtTipificacao;
    TNumEdit* nedtQualidade;
    QPushButton* btnEspecie;
    QPushButton* btnClassificacao;
    QPushButton* btnTipificacao;
    QPushButton* btnQualidade;
    QLabel* lblEspecie;
    QLabel* lblClassificacao;
    QLabel* lblTipificacao;
    QLabel* lblQualidade;
    QLabel* lblEmpresa;
    QPushButton* btnConfirma;
    QProgressBar* barraDeProgresso;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // A filter left: "< Todas > " for 0, else the description of its code; an unknown code
    // clears the filter and keeps the focus.
    void FiltroExit(TNumEdit* filtro, QLabel* rotulo, const char* tabela, const char* chave);
    void nedtEspecieExit();
    void nedtClassificacaoExit();
    void nedtTipificacaoExit();
    void nedtQualidadeExit();
    void btnEspecieClick();
    void btnClassificacaoClick();
    void btnTipificacaoClick();
    void btnQualidadeClick();
    void Pesquisa(TNumEdit* filtro, const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores = {});
    void btnConfirmaClick();
    void AplicaFiltros(db::Query& q);

    QVariant vIdOrdemCompra;
    QVariant vCodigoEmpresa;
};
