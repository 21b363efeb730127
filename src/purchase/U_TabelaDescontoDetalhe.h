#pragma once
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"

class DBEdit;
class DBText;

// The record window of one discount table row of a query (the order's copies): the keys
// (species, classification, typification, quality) with their descriptions, and the
// percentage. Changing a copy opens only the percentage.
class TF_TabelaDescontoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_TabelaDescontoDetalhe(QWidget* parent = nullptr);

    // The row's company, read when the window is shown.
    int vCodigoEmpresa = 0;

    db::DataSource DataSource1;
    DBEdit* edtEspecie;
    DBEdit* edtClassificacao;
    DBEdit* edtTipificacao;
    DBEdit* edtQualidade;
    DBEdit* edtDesconto;
    QPushButton* btnEspecie;
    QPushButton* btnClassificacao;
    QPushButton* btnTipificacao;
    QPushButton* btnQualidade;
    DBText* txtEmpresa;
    DBText* txtEspecie;
    DBText* txtClassificacao;
    DBText* txtTipificacao;
    DBText* txtQualidade;

protected:
    void FormShow() override;
    void B_NovoClick() override;

private:
    void HabilitaCamposChave(bool habilita);
    void Campo(const char* nome, const QVariant& valor);
    // A chosen code goes into the edit's field and the edit's exit runs.
    void Pesquisado(DBEdit* edit, const QVariant& codigo);
    // A typed code of species, typification or quality is looked up; an unknown one clears
    // the code and its description and keeps the focus.
    void DescricaoDoCodigo(DBEdit* edit, const char* tabela, const char* chave, const char* descricao);
    void edtEspecieExit();
    void edtClassificacaoExit();
    void edtTipificacaoExit();
    void edtQualidadeExit();
    void btnEspecieClick();
    void btnClassificacaoClick();
    void btnTipificacaoClick();
    void btnQualidadeClick();
};
