#pragma once
#include "framework/C_DetailGrid5.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <vector>

namespace db {
class DataSource;
class Field;
}
class DBEdit;
class DBText;
class QCloseEvent;
class QEvent;
class QLabel;
class QPushButton;
class QTabWidget;
class TListasAbate;
class TListasFiscais;
struct TMembroCodigo;

// The record window of one company's cattle purchase parameters: it edits the list
// window's current row in place, on five tabs. Controls carry the names the system gives
// them; the others are named after their column (code edits), "b_" + column (their lookup
// buttons) and the description column (the text beside them).
class TF_ParametrosCompraGadoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Its controls show `fonte`, the list's parameters row.
    TF_ParametrosCompraGadoDetalhe(db::DataSource* fonte, QWidget* owner);
    ~TF_ParametrosCompraGadoDetalhe() override;

    // 1 when the plant uses the unified chart of accounts (read at every show).
    int plano_contas_unificado = 0;
    // The TFSA rows of the company, posted with the row by its checks.
    db::Query* Q_TFSA = nullptr;
    // The child lists of the row (U_ParametrosListasFiscais, U_ParametrosListasAbate).
    TListasFiscais* ListasFiscais = nullptr;
    TListasAbate* ListasAbate = nullptr;

    QLabel* lblEmpresa = nullptr;
    DBEdit* DBEdit1 = nullptr;
    QPushButton* b_empresa = nullptr;
    DBText* DBText1 = nullptr;
    QTabWidget* PageControl1 = nullptr;

    // The settlement occurrence of a natural-person return: informed, registered and a debit.
    bool ValidarOcorrenciaAcerto(double codigo_ocorrencia);
    // "Local Impressão Etiqueta Rastreabilidade" only while the final classification comes
    // before the slaughter weighing.
    void HabilitaLocalImpressaoRastreado();
    // The ICMS group list, modal over this window; nothing is read back.
    void bGrupoIcmsClick();

    // The save of the row writes, in its one transaction, the GTA states, operation natures,
    // production lines and TFSA rates it posts; a refused or failed save leaves them pending.
    void Grava() override;
    std::vector<db::Query*> DetalhesGravados() override;
    // A list's posted or deleted rows, written at once in a transaction of their own; inside
    // a save, left to it. On failure they stay pending and the error goes on.
    void GravaListaJa(db::Query& lista);
    // A row being typed is saved (for a new company this creates it) and goes back into edit,
    // for the lists that need it stored.
    void GravaParametrosAntes();

    // The window's control of that name (nullptr when it has none). The checks and rules ask
    // for the same few hundred controls at every save: each is looked for once.
    template <class T = QWidget>
    T* controle(const char* nome) const {
        return controle<T>(QString::fromLatin1(nome));
    }
    template <class T = QWidget>
    T* controle(const QString& nome) const {
        if (T* achado = qobject_cast<T*>(controleJaAchado(nome))) return achado;
        return findChild<T*>(nome);
    }

protected:
    void changeEvent(QEvent* event) override;
    void FormShow() override;
    void FormClose(QCloseEvent* event) override;
    void B_NovoClick() override;

private:
    friend class TMontadorParametros;
    QWidget* controleJaAchado(const QString& nome) const;
    mutable QHash<QString, QPointer<QWidget>> controlesAchados_;

    bool gravandoRegistro_ = false;

    // ---- layout (U_ParametrosCompraGadoDetalheLayout.cpp)
    void MontaCabecalho(db::DataSource* fonte);
    void MontaAbas(db::DataSource* fonte);
    void LigaRegras();
    void retranslate();
    std::vector<std::function<void()>> traducoes_;

    // ---- opening, edit lock, save and tabs (U_ParametrosCompraGadoDetalhe.cpp)
    db::Field& campo(const char* nome) const;
    bool emEdicao() const;
    void HabilitaToleranciaIdade();
    void AtivaPaginasIniciais();
    void RotulosEmpenho();
    void SelecionaIdentificacaoEmpresa();
    void TravaExportacaoUE();
    void MostraHistoricoContabil();
    void AplicaTravaEdicao();
    void TravaRegistroExistente();
    void DestravaRegistroNovo();
    void HabilitaControlesReabertos();
    void MostraPainelRecebimento();
    void HabilitaTFSA();
    void HabilitaMovimentosReclassificacao();
    void HabilitaClassificacaoFinalEmEdicao();
    void HabilitaConfirmaGenero();
    void HabilitaClassificacaoAutomatizada();
    void PageControl1Change(int indice);
    void PageControl3Change(int indice);
    void PgCFunruralChange(int indice);

    // ---- code lookups (U_ParametrosCompraGadoDetalhePesquisas.cpp)
    struct TCodigo {
        const TMembroCodigo* membro;
        DBEdit* edit;
        QPushButton* botao;
    };
    std::vector<TCodigo> codigos_;
    void LigaCodigo(const TCodigo& codigo);
    void PesquisaClick(const TCodigo& codigo);
    void CodigoExit(const TCodigo& codigo);
    QString ListaEmpenho(std::vector<std::pair<QString, QVariant>>& valores) const;
    void Descreve(const TMembroCodigo& m);
    void VoltaAoEdit(const TCodigo& codigo);
    void SaidaEspecie(const TCodigo& c);
    void SaidaOcorrenciaAcerto(const TCodigo& c);
    void SaidaComplemento(const TCodigo& c);
    void SaidaOcorrenciaTFSA(const TCodigo& c);
    void SaidaIndiceTFSA(const TCodigo& c);
    void SaidaDestino(const TCodigo& c);
    void SaidaQualidade(const TCodigo& c);
    void SaidaMotivoDesclassificacao(const TCodigo& c);
    void SaidaClassificacaoAutomatizada(const TCodigo& c);
    void SaidaMovimento(const TCodigo& c);
    void SaidaLayout(const TCodigo& c);
    void SaidaIndiceFundesa(const TCodigo& c);
    void SaidaUnidadeMedida(const TCodigo& c);
    void SaidaHistorico(const TCodigo& c);
    void SaidaTipoImposto(const TCodigo& c);
    void SaidaEmpresaCobranca(const TCodigo& c);

    // ---- dependent controls (U_ParametrosCompraGadoDetalheRegras.cpp)
    void HabilitaOcorrenciaDevolucao(bool on);
    void HabilitaNomenclaturaComplemento(bool on);
    void HabilitaDespesasAcessorias();
    void HabilitaTamanhoCracha();
    void HabilitaCarcacaForaSequencia();
    void DBCheckBox33Click();
    void DBCheckBoxEtiquetaCouroClick();
    void DBCheckBoxFundesaCalcularClick();
    void DBChckInformaGeneroPonto1Click();
    void DBCheckBox27Click();
    void chkUtilizaDescontoLoteAbateClick();
    void DBRadioGroup1Click();
    void chkUtilizaValidadeOCClick();
    void ckbDescontarFundeinfraClick();
    void chkDescontarFundepecClick();
    void DBCheckBoxUtilizaTFSAClick();
    void chkNomenclaturaPadraoClick();
    void DBCheckBox30Click();
    void rdgModoClassificacaoFinalChange();
    void cmbTipoLoteClick();
    void DBCkB_BonificacaoClick();
    void DBChk_AnimaisMortosClick();
    void chkEtqSimultaneasClick();
    void DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click();
    void cxDBRadioGroup5Click();
    void rb_razao_socialClick();
    void rb_outraClick();
    void dbeLocalRecebimentoAnimaisExit();
    void edtFUNRURAL_PF_CONTRIBUICAOExit();
    void edtFUNRURAL_PJ_CONTRIBUICAOExit();
    void bAdicionaVariavelFolhaClick();
    void bAdicionaVariavelReceitaClick();
    void AdicionaVariavel(const char* memo);
};

extern TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe;

// The system colours the rules paint edits with.
enum class CorControle { Janela, Branco, FaceBotao, Menu };
void PintaControle(QWidget* controle, CorControle cor);
