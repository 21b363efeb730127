#pragma once
#include "framework/C_DetailGrid2.h"
#include "framework/C_Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class DBCheckBox;
class DBEdit;
class DBGrid;
class DBLookupComboBox;
class DBMemo;
class DBText;
class QPushButton;
class TF_Grupo_Icms_Item;

// "Detalhes Benefício Fiscal": one fiscal benefit of an ICMS group item, on the item window's
// benefit list. Created for one add, change or delete and released afterwards. The checks
// before the row is stored are the item window's (Qr_BeneficioFiscalBeforePost).
class TF_Grupo_Icms_Item_BeneficioFiscal : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item_BeneficioFiscal(TF_Grupo_Icms_Item* item);
    ~TF_Grupo_Icms_Item_BeneficioFiscal() override;

    // The configuration column plano_contas_unificado, read on show.
    int V_PlanoContasUnificado = 0;
    // Cost objects linked to the retention account, from the last account derivation.
    int V_PossuiObjetoCusto = 0;

    db::Query Qr_V_BeneficioFiscal;
    db::DataSource DS_V_BeneficioFiscal;

    QWidget* pnlBeneficio;
    DBLookupComboBox* cbBeneficioFiscal;
    QWidget* pnlEmpresa;
    DBEdit* Edit_CodigoEmpresa;
    QPushButton* SpB_Empresa;
    DBText* txtRazaoSocial;
    DBText* txtUF;
    QWidget* pnlAliquota;
    DBEdit* edtAliquota;
    QWidget* pnlDecreto;
    DBEdit* edtDecreto;
    DBEdit* edtAliquotaCustoIcms;
    DBMemo* memFormula;
    QWidget* pnlResolucao;
    DBCheckBox* chkPossuiResolucaoSefaz33;
    DBEdit* edtReducaoBeneficio;
    DBEdit* edtAliquotaBeneficio;
    QWidget* pnlRetencao;
    DBCheckBox* chkGeraTituloPagarRetencao;
    DBEdit* DBEdit17;
    DBEdit* DBEdit12;
    QPushButton* B_EmpresaLocal;
    DBEdit* DBEdit13;
    QPushButton* B_Especie;
    DBEdit* DBEdit14;
    QPushButton* B_Fornecedor;
    DBEdit* DBEdit15;
    QPushButton* B_ContaContabil;
    DBEdit* DBEdit16;
    QPushButton* B_Objeto_Custo;
    QWidget* grpApuracaoEfd;
    DBEdit* edtCodigoAjuste;
    DBEdit* edtCodigoAjusteApuracao;
    DBEdit* DBEdit2;
    QPushButton* B_HistoricoEFD;
    DBMemo* memObservacao;
    QPushButton* B_AdicionaVariavelDados;
    QPushButton* B_SubstituirVariavelDados;

    void AjustaPaineisBeneficio(const QString& beneficio);
    void HabilitaRetencao(bool on);
    void VerificaContaContabilRetencao(const QVariant& conta);
    void cbBeneficioFiscalChange();
    void chkGeraTituloPagarRetencaoClick();
    void chkPossuiResolucaoSefaz33Click();
    void Edit_CodigoEmpresaExit();
    void DBEdit12Exit();
    void DBEdit13Exit();
    void DBEdit14Exit();
    void DBEdit15Exit();
    void DBEdit16Exit();
    void DBEdit2Exit();
    void DBEdit17Exit();
    void SpB_EmpresaClick();
    void B_EmpresaLocalClick();
    void B_EspecieClick();
    void B_FornecedorClick();
    void B_ContaContabilClick();
    void B_Objeto_CustoClick();
    void B_HistoricoEFDClick();
    void B_AdicionaVariavelDadosClick();
    void B_SubstituirVariavelDadosClick();
    // The formula of the row's benefit in its UF, trimmed.
    QString FormulaBeneficio() const;

protected:
    void FormShow() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    db::Field& campo(const char* nome) const;
    bool emEdicao() const;
    void Foca(QWidget* controle);
    [[noreturn]] void Recusa(const QString& aviso, std::initializer_list<const char*> limpa, QWidget* foco);

    TF_Grupo_Icms_Item* item_;
};

// "Detalhes Benefício Fiscal Observações Anteriores": the observations already written for
// the same benefit in other rows, one of which may replace the benefit window's observation.
class TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais : public TF_Single_Form {
    Q_OBJECT
public:
    TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(TF_Grupo_Icms_Item_BeneficioFiscal* beneficio, db::Query& linha);

    db::Query Qr_Formulas;
    db::DataSource DS_Formulas;
    DBGrid* DBGrid1;
    QPushButton* B_Retornar;

    void B_RetornarClick();

private:
    db::Query& linha_;
};

extern TF_Grupo_Icms_Item_BeneficioFiscal* F_Grupo_Icms_Item_BeneficioFiscal;
