#pragma once
#include "framework/C_DataModule_Library.h"
#include "framework/C_DetailGrid2.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/widgets/FieldLink.h"

#include <QHash>
#include <QString>

class DBEdit;
class DBRadioGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QTabWidget;
class SerialPacket;
class SerialPort;
class TF_Titulo_Pagar_Detalhe;

// The record window of one payment modality ("Modalidade de Pagamento"): it edits the current
// row of the title window's modality query and saves it in its own transaction. Created once
// by the title window and reused for every row: each show derives the tabs, pages, panels and
// locks from the row and the title.
//
// The bank tabs repeat the same controls under each bank's names; they are built once from
// the family tables of U_Titulo_Pagar_Detalhe_ModalidadeTabelas.cpp and found by name.
class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe* titulo);

    // The remittance layout of the paying bank; "CNAB 240" selects the CNAB 240 tab of bank 237.
    QString leiaute_pagfor;
    // The supplier bank as shown when the window opened.
    double NovoCodBanco = 0;

    // The lookup lists of the banks whose lists come from the database.
    db::Query Q_ModalidadePagFor;
    db::Query Q_FinalidadeDocPagto;
    db::Query Q_CompTipoServicoPagto;
    db::Query Q_FinalidadeTedPagto;
    db::DataSource DS_ModalidadePagFor, DS_FinalidadeDocPagto, DS_CompTipoServicoPagto, DS_FinalidadeTedPagto;
    // The paying company (bank 341's payer).
    db::Query Q_EmpresaLocal;

    QTabWidget* PageControl1;
    QWidget *TabBrasil, *TabSantander, *tabBanrisul, *TabBradesco, *TabBradescoCNAB240, *TabItau, *TabReal, *TabHSBC,
        *TabUnibanco, *tabSafra, *tabSofisa, *TabCitibank, *TbSSicoob;
    // The paying bank and the value.
    DBEdit *DBEdit2, *DBEdit1;
    QPushButton *B_AtualizaCadForn, *B_Leitor;

    // A control of the window by its name (null when there is none), showing its field's
    // current value even while the window is hidden (its bound controls wait till it is shown).
    QWidget* Controle(const QString& nome) const {
        QWidget* w = controles_.value(nome);
        FieldLink::catchUp(w);
        return w;
    }
    template <class T>
    T* Controle(const QString& nome) const {
        return qobject_cast<T*>(Controle(nome));
    }

    // The GPS payment codes (code, description, document type), the bank-745 branches (code,
    // branch) and the one-row template of the slip field grid: constant tables.
    const db::MemTable& TipoDocUnb() const { return SQL_TipoDocUnb; }
    const db::MemTable& FilialCitiBank() const { return SQL_FilialCitiBank; }
    const db::MemTable& Boleto() const { return SQL_Boleto; }

    // Shows the paying bank's tab, reopens the bank's lists and configures the screen.
    void MostraTabBanco();
    void AbreListasBanco();
    // Shows the page, panels and choices the row's bank and entry form need, and fills the
    // payee from the title where the row has none. Never posts.
    void ConfiguraTelaBanco();
    // The bank-1 entry form rule: the chosen item's code, defaults and emptied fields.
    void AplicaFormaLancamentoBB();
    // The entry-form combo boxes of the banks with a fixed list.
    void dbFormaLancamentoChange();
    void dbFormaLancamentoSantanderChange();
    void DBCBFormaLancamentoBradescoChange();
    void dbFormaLancamentoItauChange();
    void dbFormaLancamentoRealChange();
    void dbFormaLancamentoUnbChange();
    void dbFormaLancamentoCtbChange();
    // The paying bank's exit: its name and layout, then its tab.
    void DBEdit2Exit();
    // The supplier bank of the older bank-237 tab: its name; on the DDA tab also the other
    // bank's slip data, shown for a bank other than 237.
    void DBEdit19Exit();
    void DBEdit115Exit();
    void SpeedButton1Click();
    // "Cadastrar Bancos": the bank register, modal; nothing of the row is read again.
    void SpeedButton5Click();
    // Banks 41, 422, 637, 756: the entry form's page, controls and clearing code, then, on a
    // row being inserted, the code's defaults and the columns of the other codes emptied.
    void ConfiguraModalidadeBanrisul();
    void ConfiguraModalidadeSafra();
    void ConfiguraModalidadeSofisa();
    void ConfiguraModalidadeSicoob();
    void LimpaCamposModalidadeBanrisul();
    void LimpaCamposModalidadeSafra();
    void LimpaCamposModalidadeSofisa();
    void LimpaCamposModalidadeSicoob();
    // The entry-form lookups of those banks: the description, then the screen.
    void cmbBanrisulModalidadeChange();
    void cmbSafraModalidadeChange();
    void cmbSofisaModalidadeChange();
    void DBLkC_ModalidadeSicoobChange();
    // The code for which a clear routine last emptied the other codes' columns.
    const QString& ModalidadeLimpa() const { return V_ModalidadePagamento; }

    // PIX keys: the key length by key type (item index), the type changes, the key checks on
    // leaving (Abort on a refusal), bank 41's key type and clearing house.
    static int TamanhoChavePix(int item);
    void ckb_Barisul_tipo_chave_pixPropertiesChange();
    void ckb_Sofisa_tipo_chave_pixPropertiesChange();
    void cxDBRG_tipo_chave_pixPropertiesChange();
    void cxTipoChavePropertiesChange();
    void edt_Banrisul_chave_pixExit();
    void edt_Sofisa_chave_pixExit();
    // Also the key check of the save and of the supplier registry update, on the row.
    void DBM_chave_pixExit();
    void memoChaveExit();
    void ckb_Banrisul_tipo_chave_pixClick();
    void rgpBanrisulCamaraCompensacaoClick();

    // Payment codes of the tax tabs of banks 41, 637 and 756: the exit resolves the code, the
    // lookup picks one; bank 409's GPS code and identification type from the constant list.
    void edtBanrisulTributoCodPagamentoExit();
    void edtSofisaTributoCodPagamentoExit();
    void Edt_CodigoPagamentoSicoobExit();
    void btnBanrisulTributoCodPagamentoClick();
    void btnSofisaTributoCodPagamentoClick();
    void SpBCodigoPagamentoSicoobClick();
    void psqCodPagGPSUnbClick();
    void psqTipoDocUnbClick();
    static bool PesquisaConstruida(const QString& nome);

    // The older remittance layouts: bank 237 other than "CNAB 240" (TabBradesco, inner pages
    // PageControl2) and bank 399 (TabHSBC, PageControl3). At show the page of the stored entry
    // form is chosen; bank 237's screen configuration shows exactly that page; the entry-form
    // combo boxes choose, caption and enable the pages themselves.
    void MostraPaginasBradescoPagFor();
    void MostraPaginasHSBC();
    void ConfiguraTelaBradescoPagFor();
    void DBComboBox1Change();
    void DBComboBox2Change();
    // The supplier bank of bank 399's account page, and the slip's bank of the slip pages of
    // both tabs: its name, then (slips) the bank's default bar-code type and the grid.
    void DBEdit6Exit();
    void edBancoExit();
    void DBEdit13Exit();
    // Bank 399's payment code: its description and key (no message when unknown); the lookup.
    void DBEdit11Exit();
    void SpeedButton9Click();
    // Defaults the older layouts put into empty fields when their controls are left.
    void AdrockRadioGroup2Click();
    void AdrockRadioGroup2Exit();
    void AdrockRadioGroup3Exit();
    void AdrockDBDateTimeEdit4Exit();
    void DBEdit32Exit();
    void DBEdit4Exit();
    void DBEdit5Exit();
    void AdrockDBRadioGroup6Exit();
    void cxDBRadioGroup10Exit();
    void SpeedButton12Click();

    // Payee banks (U_Titulo_Pagar_Detalhe_ModalidadeBancos.cpp). The paying bank's lookup
    // and, on entering its edit, the bank it held; the supplier-bank exits of the account tabs
    // (kind by tab) and of the slip tabs (name label, default bar-code type), their lookups by
    // edit name, the registry buttons and the bank-745 branch.
    void DBEdit2Enter();
    void SpeedButton6Click();
    void BancoFornecedorContaExit(const QString& edit);
    void BancoFornecedorBoletoExit(const QString& edit);
    void PesquisaBancoFornecedor(const QString& edit);
    void cadBancoClick();
    void dbeFilialCitiBankExit();
    void psqFilialCitiBankClick();
    static bool PesquisaDeBancoConstruida(const QString& nome);

    // "&Atualizar Fornecedor": the modality's supplier account, or its PIX key on banks 341,
    // 237, 41 and 637 with entry form "45" or "47", written into the supplier registry at once
    // in a transaction of its own (U_Titulo_Pagar_Detalhe_ModalidadeFornecedor.cpp).
    void B_AtualizaCadFornClick();
    void AtualizaContaFornecedor();
    // The FGTS boxes (a new row paying FGTS takes taxpayer type 2), the payee name's exit, and
    // the clear buttons of the collection bar codes of banks 33 and 237 CNAB 240.
    void CkBPgtoFGTSSicoobPropertiesChange();
    void SpeedButton24Click();
    void SpeedButton27Click();
    // Payment codes of the tax tabs of banks 237 CNAB 240 and 341.
    void dbtCodigoPagamentoBradescoExit();
    void dbtCodigoPagamentoItauExit();
    void psqCodigoPagamentoBradescoClick();
    void psqCodigoPagamentoItauClick();

    // Bank 41's PIX checks, then the base save.
    void Grava() override;

    // Bank slips: the bar code or typed line of the paying bank's tab cut by the layout of
    // the record's bar-code type (ID_TIPO_CODBAR), and the grid of the fields found.
    void SetarCodBarraBoleto();
    void MontaGridCamposBoleto();
    // Grid values back into the record: the current row, or every row.
    void SetaValorCampoBoleto(bool todosCampos);
    // Leaving the slip entry: bank 756's slip bank first; its length and check digits for the
    // bank's slip modalities; a typed line is then cut as on Enter.
    void EntradaBoletoExit();
    void EntradaBoletoEnter();
    // Leaving the bar-code type: its description, then the grid.
    void TipoCodBarExit();
    // Leaving the collection bar code of a utility bill or tax (banks 33 and 237 CNAB 240):
    // the code, its typed line, amount and due date into the record.
    void CodBarTributosExit(const QString& codigo);
    // The slip field grid (in memory only) and its source.
    db::MemTable Q_Grid;
    db::DataSource DS_Grid{&Q_Grid};
    // The lookup of the bar-code type of the slip's bank (button or F3).
    void PesquisaTipoCodBar();
    // The slip page's grid rebuilt by the screen configuration for the codes that show it.
    void GradeDoBoletoNaConfiguracao();

    // Utility bills and taxes with a collection bar code (banks 33, 41, 237 CNAB 240, 637,
    // 756): "B" makes the bar code the entry, any other letter the four typed-line blocks.
    void AlternaEntradaCodigoBarras(const QString& modo);
    // The tax page's entry as the screen configuration leaves it for code "11".
    void EntradaTributosNaConfiguracao();
    // Leaving one of the four blocks of the typed line.
    void BlocoLinhaDigitavelExit(QWidget* bloco);
    // The four blocks emptied (banks 41 and 637).
    void LimpaBlocosLinhaDigitavel();

    // The bar-code reader on the serial port: the station's settings, the port, its packets
    // and the lights of the tabs that take a reading.
    static QStringList SqlParametroPerifericos();
    db::Query Q_ParametroPerifericos{Data_Base(), SqlParametroPerifericos(), QStringLiteral("Q_ParametroPerifericos")};
    SerialPort* ComPortLeitor = nullptr;
    SerialPacket* ComDataPacketLeitor = nullptr;
    // (Re)opens the reader's port with the station's row; without a row it stays closed.
    void ConectaLeitorCodBar();
    // One reading: into the bar-code entry of the paying bank's tab.
    void ComDataPacketLeitorPacket(const QString& pacote);
    // "&Leitor": the port's set-up dialog around a closed port.
    void B_LeitorClick();
    // The lights follow whether the port is open; each tells it in its tab's label.
    void AtualizaLedsLeitor();
    QLabel* ComLed(const QString& nome) const;

protected:
    void FormShow() override;
    void B_GravaClick() override;

private:
    void MontaJanela();
    void MontaAbasDosBancos();
    void MontaAbasSoAba();
    void MontaAbaBradescoPagFor(QWidget* aba);
    void MontaAbaHSBC(QWidget* aba);
    void LigaLeiautesAntigos();
    // The page `pagina` of a page control becomes visible and active, the others hidden.
    void MostraSoPagina(const char* paginas, const char* pagina, const QString& legenda = {});
    void ValorEditavel(bool editavel);
    void MontaBoleto();
    void MontaCodBarTributos();
    void MontaLeitor();
    // The layout kind of a bank tab's slip entry: 0 bar code, 1 typed line.
    int TipoLayoutBoleto(int chave) const;
    void PreencheGradeBoleto(db::Dataset& linhas);
    QLineEdit* EntradaBoleto(int chave) const;
    // The slip entry of the paying bank's tab (index in the slip table), or -1.
    int ChaveBoleto() const;
    // The collection-code entry of the paying bank's tab (index in its table), or -1.
    int ChaveTributos() const;
    void MontaTabelas();
    void LigaFormas();
    void Registra(QWidget* controle);
    db::Field& Campo(const char* nome) const;
    QVariant Titulo(const char* nome) const;
    bool Vazio(const char* nome) const;
    QString Texto(const char* nome) const;
    void Atribui(const char* nome, const QVariant& valor);
    void Esvazia(std::initializer_list<const char*> nomes);
    bool Inserindo() const;
    bool Editando() const;
    int ItemEscolhido(const char* combo) const;
    void Mostra(const QString& nome, bool visivel);
    void Ativa(const QString& nome, bool ativo);
    bool Visivel(const QString& nome) const;
    // The inner page `pagina` of the page control `paginas` becomes the only visible and the active one.
    void MostraPagina(const QString& paginas, const QString& pagina);
    void SelecionaEscolha(const QString& grupo, const QString& valor);
    void AplicaRegrasDoBanco(int chave);
    void ConfiguraSantander();
    void PadroesDoFavorecido();
    void AplicaTravas();
    void LiberaTravas();
    int ChaveDoBanco() const;
    void EsvaziaCodigoPagamento();
    void ChaveDoFornecedor();
    // The tabs with a database list of entry forms.
    void MontaAbaBancoLista(QWidget* aba, int banco);
    void ConfiguraBancoLista(int banco);
    void ModalidadeDoBancoChange(QComboBox* lookup);
    void BancoFornecedorExit(int banco, bool boleto);
    void EscondePaginasDoBanco(int banco);
    void MostraPaginaDoBanco(int banco, const char* pagina);
    void ConfiguraTributoDoBanco(int banco, const QString& codigo);
    void ConfiguraModalidadeCnab(int banco);
    void LimpaCamposModalidadeCnab(int banco);
    void EsvaziaBoletoDaTela(int banco, bool comCodigo, bool comRotulos);
    void PadroesDaLimpeza();
    void LimpaBoleto(const QString& codigo);
    void LimpaTributo(int banco, const QString& codigo);
    void LigaChavesPix();
    void MudaTipoChavePix(const char* grupo);
    void SaiChavePix(const char* grupo);
    void ChecaChavePix(int item);
    void LigaCodigosPagamento();
    void CodigoPagamentoExit();
    void PesquisaCodigoPagamento(QWidget* edit);
    QVariant PesquisaGps(QWidget* edit, int coluna);

    void MontaBancos();
    void LigaBancos();
    void MontaFornecedor();
    // At every show, before the locks: the paying bank held, the branch name, the write-back
    // button and the supplier-bank lookups locked for a favoured party.
    void MostraBancos();
    void AtualizaBancoDoFornecedor();
    void AtualizaChavePixFornecedor();
    QVariant NomeDoBancoFornecedor() const;
    void LimpaCodBarTributos(const char* edit);
    // The paying bank as it was on entering its edit (or after the last exit).
    QVariant bancoNaEntrada_;
    TF_Titulo_Pagar_Detalhe* titulo_;
    QHash<QString, QWidget*> controles_;
    db::MemTable SQL_TipoDocUnb;
    db::MemTable SQL_FilialCitiBank;
    db::MemTable SQL_Boleto;
    QString V_ModalidadePagamento;
    // The controls the favoured-party lock made read-only at this show.
    QList<QWidget*> travados_;
    // The lights and their last state.
    QList<QLabel*> leds_;
};
