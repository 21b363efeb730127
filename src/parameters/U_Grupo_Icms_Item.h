#pragma once
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QString>

#include <array>

class DBCheckBox;
class DBGrid;
class TF_GrupoIcmsItemProdutoPauta;
class TF_Grupo_Icms_Item_Imposto;
class DBEdit;
class DBLookupComboBox;
class DBMemo;
class DBRadioGroup;
class DBText;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
enum class CorControle;

// "Item Grupo Icms ": one ICMS rule of a group, edited on the item query of the group
// record window (every control is bound to its DS_Item_Grupo_Icms). The controls follow the
// tax situation and the other choices of the item (U_Grupo_Icms_ItemRegras.cpp); code
// fields are looked up and named (U_Grupo_Icms_ItemPesquisas.cpp).
class TF_Grupo_Icms_Item : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item(QWidget* owner);
    ~TF_Grupo_Icms_Item() override;

    enum class EstiloAbas { Abas, Botoes };
    EstiloAbas EstiloPageControl1 = EstiloAbas::Abas;
    // The configuration column utiliza_fundersul, read at every show.
    int utiliza_fundersul = 0;

    db::Query Q_ConfigZorve;
    db::Query Q_SituacaoTributaria;
    db::Query Q_DiefCom;
    db::Query Q_DiefSem;
    db::DataSource DS_DiefCom;
    db::DataSource DS_DiefSem;
    db::Query Q_ContaContabil;
    db::Query Q_CalculaPresumido;

    // The item's three lists (U_Grupo_Icms_ItemListas.cpp, U_Grupo_Icms_ItemBeneficioFiscal.cpp),
    // each row written at once by its own record window.
    db::Query Q_Imposto;
    db::DataSource DS_Imposto;
    db::UpdateSql Upd_Imposto;
    db::Query Q_ItemProdutosPauta;
    db::DataSource DS_ItemProdutosPauta;
    db::UpdateSql Upd_ItemProdutosPauta;
    db::Query Qr_BeneficioFiscal;
    db::DataSource DS_BeneficioFiscal;
    db::UpdateSql Upd_BeneficioFiscal;
    // Created with this window, released with it.
    TF_Grupo_Icms_Item_Imposto* F_Grupo_Icms_Item_Imposto = nullptr;
    TF_GrupoIcmsItemProdutoPauta* F_GrupoIcmsItemProdutoPauta = nullptr;

    // Header
    QLabel* LabelSituacao;
    QLabel* LabelAliquota;
    QLabel* Label8;
    QLabel* LabelInciso;
    DBEdit* DBEdit4;
    QPushButton* b_destino;
    DBEdit* DBEdit1;
    QPushButton* b_categoria;
    DBEdit* DBEdit2;
    QPushButton* B_Pesquisa;
    DBEdit* DBEdit3;
    QPushButton* b_tributaria;
    DBEdit* DBEdit5;
    QPushButton* SpB_TributacaoMonofasica;
    DBEdit* DBEditInciso;
    QWidget* PnlDesconto;
    DBEdit* DBEditDescontoSuframa;
    DBMemo* DBMemo1;
    DBCheckBox* DBCheckGeraComissao;
    DBCheckBox* DBCheckGeraContasReceber;
    DBCheckBox* DBCheckGeraSaidaEstoque;

    QTabWidget* PageControl1;
    QWidget* TabGeral;
    QWidget* TabImpostoAgregado;
    QWidget* TabProdutoPauta;
    QWidget* TabSheet1;
    QWidget* TabS_BeneficioFiscal;
    QWidget* TabSheet2;
    QWidget* tbsDIFAL;
    QWidget* tabSimplesNacional;
    QWidget* tabConsumidorFinal;
    QWidget* TBS_Fundersul;
    QWidget* tabDief;

    // "Geral"
    QLabel* LabelReducao;
    DBEdit* DBEdit6;
    DBCheckBox* DBCheckRegimeRicms;
    DBEdit* edtIcmsDiferido;
    DBEdit* edtFundeinfra;
    QLabel* lblMotivoReducaoAdRem;
    DBRadioGroup* rdgMotivoReducaoAdRem;
    QLabel* lblAdRemIcmsRetido;
    DBEdit* edtAdRemIcmsRetido;
    QLabel* lblPercAdRemIcmsRetido;
    QLabel* lblPercentualDestino;
    DBEdit* edtPercentualDestino;
    QLabel* lblPercPercentualDestino;
    QGroupBox* GroupBox1;
    DBEdit* edtMargemLucro;
    DBEdit* edtReducaoSubstituicao;
    DBEdit* edtAnulacaoProporcional;
    DBEdit* edtIcmsInterno;
    DBCheckBox* dbcheckDescontaIcmsIsento;
    DBEdit* edtAliquotaDescontoIcmsIsento;
    DBCheckBox* DBCheckAgregarIpi;
    DBCheckBox* DBCheckCalculaRetidoAnt;
    DBCheckBox* DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS;
    DBCheckBox* DBCB_DEDUZ_ICMS_BASE_PIS;
    DBCheckBox* DBCB_DEDUZ_ICMS_BASE_COFINS;
    DBCheckBox* DBCB_DEDUZ_FECP_BASE_PIS;
    DBCheckBox* DBCB_DEDUZ_FECP_BASE_COFINS;

    // "Impostos Agregados"
    DBGrid* DBGrid1;
    QPushButton* b_adiciona;
    QPushButton* b_modifica;
    QPushButton* b_exclui;

    // "Pauta"
    QWidget* pnlPauta;
    DBGrid* DBGrid2;
    QPushButton* b_AdicionaProduto;
    QPushButton* b_ExcluiProduto;

    // "Benefício Fiscal"
    DBGrid* View_BeneficioFiscal;
    QPushButton* Spb_AdicionarBeneficioFiscal;
    QPushButton* Spb_AtualizaBeneficioFiscal;
    QPushButton* Spb_ExcluirBeneficioFiscal;

    // "Crédito Presumido (MS)": the retention block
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
    DBCheckBox* DBCheckBox1;
    DBEdit* DBEditAliquotaRetencao;
    DBEdit* DBEdit17;

    // "Substituição Tributária Antecipada "
    DBEdit* DBEditIva;
    DBEdit* DBEdit20;
    DBEdit* DBEditIcmsOperacao;
    DBEdit* DBEditReducaoStAntecipado;
    DBCheckBox* DBCheckGerarTituloIcmsStAnt;
    DBRadioGroup* cxDBRG_TipoDocumentoIcmsstAntec;
    DBEdit* DBEdit_CODIGO_DAE;

    // "DIFAL"
    DBEdit* edtAliquotaInternaDestino;
    DBEdit* edtAliquotaInternaReducaoDestino;
    DBRadioGroup* rdgAliqFundoPobreza;
    DBEdit* edtAliquotaFundoPobreza;
    QLabel* lblPercFundoPobreza;
    DBRadioGroup* rdgFormaDifalConsumidorFinal;
    DBRadioGroup* rdgFormaDifalNaoContribuinte;

    // "Simples Nacional"
    DBCheckBox* ckbPossuiExcecaoSimplesNacional;
    DBEdit* edtCSTSimplesNacional;
    QPushButton* btnCSTSimplesNacional;
    DBEdit* edtAliquotaSimplesNacional;
    DBEdit* edtReducaoSimplesNacional;
    DBMemo* memObsSimplesNacional;
    DBEdit* edtIcmsDiferidoSimplesNacional;
    DBEdit* edtRetencaoSimplesNacional;
    DBEdit* edtPresumidoSimplesNacional;
    QGroupBox* pnlSTSimplesNacional;
    DBEdit* edtMargemLucroSSN;
    DBEdit* edtReducaoSubstituicaoSSN;
    DBEdit* edtAnulacaoProporcionalSSN;
    DBEdit* edtIcmsInternoSSN;
    DBCheckBox* chkCalculaRetidoSSN;

    // "Consumidor Final"
    DBEdit* edt_CST_CONSUMIDOR_FINAL;
    QPushButton* btn_CST_CONSUMIDOR_FINAL;
    DBEdit* edtAliquotaConsumidorFinal;
    DBEdit* edtReducaoConsumidorFinal;
    DBMemo* memObsConsumidorFinal;
    DBEdit* edtIcmsDiferidoConsumidorFinal;
    QGroupBox* pnlSTConsumidorFinal;
    DBEdit* edtMargemLucroSSC;
    DBEdit* edtReducaoSubstituicaoSSC;
    DBEdit* edtAnulacaoProporcionalSSC;
    DBEdit* edtIcmsInternoSSC;
    DBCheckBox* chkCalculaRetidoSSC;

    // "Fundersul"
    DBEdit* DBE_Aliquota;
    DBCheckBox* DBCHK_GeraTituloPagar;
    DBEdit* DBE_EmpresaLocal;
    QPushButton* B_EmpresaLocalFundersul;
    QLabel* LBL_DescEmpresa;
    DBEdit* DBE_Especie;
    QPushButton* B_EspecieFundersul;
    QLabel* LBL_DescEspecie;
    DBEdit* DBE_Fornecedor;
    QPushButton* B_FornecedorFundersul;
    QLabel* LBL_DescFornecedor;
    DBEdit* DBE_ContaContabil;
    QPushButton* B_ContaContabilFundersul;
    QLabel* LBL_DescContaContabil;
    DBEdit* DBE_ObjetoCusto;
    QPushButton* B_ObjetoCustoFundersul;
    QLabel* LBL_DescObjetoCusto;

    // "DIEF"
    DBLookupComboBox* cbDiefCom;
    DBLookupComboBox* cbDiefSem;

    // ---- published operations
    void verifica_conta_contabil(const QVariant& conta);
    void verificarRed();
    void validaReducao();
    void usaDifal();
    void controleSubstituicaoTributaria(int tipo_tributacao, const QString& cst);
    void pr_HabilitaExcecaoBaseCalculoPisCofins();
    void HabilitaFundersul(bool AStatus, CorControle ACor, bool AClearFields);
    void ForcaOnExit();

    // ---- tax-situation rules (U_Grupo_Icms_ItemRegras.cpp)
    void DBEdit3Exit();
    void DBEdit6Exit();
    void controleTributacaoMonofasica(const QString& cst);
    void rdgAliqFundoPobrezaClick();
    bool usaDief(const QVariant& codigo_natureza_operacao);
    void HabilitaSimplesNacional(bool on);
    void ckbPossuiExcecaoSimplesNacionalClick();
    void edtCSTSimplesNacionalExit();
    void edtRetencaoSimplesNacionalExit();
    void edt_CST_CONSUMIDOR_FINALExit();
    void RegraAbaConsumidorFinal();
    void DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick();
    void DBEdit20Exit();
    void cxDBRG_TipoDocumentoIcmsstAntecClick();
    void HabilitaCodigoDae();
    void dbcheckDescontaIcmsIsentoClick();
    // The presumed credit: rate less its reduction part (rounded by the database to 2
    // decimals) less the retention.
    QVariant CalculaPresumido(const QVariant& aliquota, const QVariant& reducao, const QVariant& retencao);

    // ---- look-ups (U_Grupo_Icms_ItemPesquisas.cpp)
    void B_PesquisaClick();
    void b_destinoClick();
    void b_categoriaClick();
    void b_tributariaClick();
    void btnCSTSimplesNacionalClick();
    void btn_CST_CONSUMIDOR_FINALClick();
    void SpB_TributacaoMonofasicaClick();
    void DBEdit2Exit();
    void DBEdit4Exit();
    void DBEdit1Exit();
    void B_EmpresaLocalFundersulClick();
    void B_EspecieFundersulClick();
    void B_FornecedorFundersulClick();
    void B_ContaContabilFundersulClick();
    void B_ObjetoCustoFundersulClick();
    void DBE_EmpresaLocalExit();
    void DBE_EspecieExit();
    void DBE_FornecedorExit();
    void DBE_ContaContabilExit();
    void DBE_ObjetoCustoExit();
    void DBE_AliquotaExit();
    void DBCHK_GeraTituloPagarClick();
    void TBS_FundersulShow();
    void DBEdit12Exit();
    void DBEdit13Exit();
    void DBEdit14Exit();
    void DBEdit15Exit();
    void DBEdit16Exit();
    void B_EmpresaLocalClick();
    void B_EspecieClick();
    void B_FornecedorClick();
    void B_ContaContabilClick();
    void B_Objeto_CustoClick();
    void DBCheckBox1Click();
    void DBEdit17Exit();

    // ---- the item's lists (U_Grupo_Icms_ItemListas.cpp)
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void Q_ImpostoAfterOpen();
    void Q_ImpostoAfterInsert();
    void b_AdicionaProdutoClick();
    void b_ExcluiProdutoClick();
    void Q_ItemProdutosPautaAfterInsert();
    void Q_ItemProdutosPautaBeforePost();
    // A new item is stored before a row of its lists can refer to it; it stays in edit.
    void GravaItemNovo();
    // Reads the retention account of the current company into Q_ContaContabil and fills the
    // row's account key and cost object from it, switching the cost-object controls. Gives
    // the number of cost objects linked to the account (0 when it was not found).
    int DerivaContaRetencao(db::Dataset& linha, const QVariant& conta, QPushButton* botao, DBEdit* edit, bool chaveZeroSemConta);

    // ---- fiscal benefits (U_Grupo_Icms_ItemBeneficioFiscal.cpp)
    void Qr_BeneficioFiscalBeforeOpen();
    void Qr_BeneficioFiscalAfterOpen();
    void Qr_BeneficioFiscalAfterInsert();
    void Qr_BeneficioFiscalBeforePost();
    void Spb_AdicionarBeneficioFiscalClick();
    void Spb_AtualizaBeneficioFiscalClick();
    void Spb_ExcluirBeneficioFiscalClick();
    void View_BeneficioFiscalDblClick();
    // Whether another benefit of the item has the same code (for "CP", the same company and UF too).
    bool Fn_VerificaBeneficioFiscal(const QVariant& P_SequencialItemGrupoIcms, const QVariant& P_IdGrupoIcmsBeneficioFiscal,
                                    const QVariant& P_CodigoEmpresa, const QString& P_BeneficioFiscal, const QVariant& P_UF);

    void PageControl1Change(int indice);
    void B_NovoClick() override;

protected:
    void FormShow() override;

private:
    db::Field& campo(const char* nome) const;
    bool emEdicao() const;
    bool vazioOuZero(const char* nome) const;
    // Sets the column to 0 unless it holds 0 already (a rule re-run changes nothing).
    void zera(const char* nome);
    QVariant st(const QString& cst, const char* coluna) const;
    void MontaCabecalho(QWidget* pai);
    void MontaAbas();
    void MontaGeral();
    void MontaCreditoPresumido();
    void MontaStAntecipado();
    void MontaDifal();
    void MontaSimplesNacional();
    void MontaConsumidorFinal();
    QGroupBox* MontaPainelSt(QWidget* pai, const char* nome, const char* sufixo, std::array<DBEdit**, 4> edits,
                             DBCheckBox** retido);
    void MontaFundersul();
    void MontaDief();
    void MontaListas();
    void LigaListas();
    enum class AcaoBeneficio { Inclui, Altera, Exclui };
    void ExecutaBeneficio(AcaoBeneficio acao);
    void LigaEventos();
    void MostraAba(QWidget* aba, bool visivel);
    bool PodeFocar(QWidget* controle) const;
    void Foca(QWidget* controle);
    // One Fundersul code edit: its name in the label, or its message when not found.
    void SaidaFundersul(DBEdit* edit, QLabel* rotulo, const QString& sql, const QString& mensagem, bool aviso);
    void HabilitaStConsumidorFinal(int tipo_st, const QString& cst, bool zeraSemSt);
};

extern TF_Grupo_Icms_Item* F_Grupo_Icms_Item;

// The statements of the item's three lists.
namespace ListasItemGrupoIcms {
QStringList impostoSql();
db::UpdateSql impostoUpd();
QStringList produtosPautaSql();
db::UpdateSql produtosPautaUpd();
QStringList beneficioFiscalSql();
db::UpdateSql beneficioFiscalUpd();
}  // namespace ListasItemGrupoIcms
