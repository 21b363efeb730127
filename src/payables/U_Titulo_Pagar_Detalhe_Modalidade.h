#pragma once
#include "framework/C_DetailGrid2.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QString>

class DBEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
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

    // A control of the window by its name (null when there is none).
    QWidget* Controle(const QString& nome) const { return controles_.value(nome); }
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
    // The supplier bank of the older bank-237 tab: its name.
    void DBEdit19Exit();
    void SpeedButton1Click();
    // "Cadastrar Bancos": the bank register, modal; nothing of the row is read again.
    void SpeedButton5Click();
    // Bank 41's PIX checks, then the base save.
    void Grava() override;

    // Bank slips: the bar code or typed line of the paying bank's tab cut by the layout of
    // the record's bar-code type (ID_TIPO_CODBAR), and the grid of the fields found.
    void SetarCodBarraBoleto();
    void MontaGridCamposBoleto();
    // Grid values back into the record: the current row, or every row.
    void SetaValorCampoBoleto(bool todosCampos);
    // Leaving the slip entry: its length and check digits for the bank's slip modalities;
    // a typed line is then cut as on Enter.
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

protected:
    void FormShow() override;
    void B_GravaClick() override;

private:
    void MontaJanela();
    void MontaAbasDosBancos();
    void MontaAbasSoAba();
    void MontaBoleto();
    void MontaCodBarTributos();
    // The layout kind of a bank tab's slip entry: 0 bar code, 1 typed line.
    int TipoLayoutBoleto(int chave) const;
    QLineEdit* EntradaBoleto(int chave) const;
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

    TF_Titulo_Pagar_Detalhe* titulo_;
    QHash<QString, QWidget*> controles_;
    db::MemTable SQL_TipoDocUnb;
    db::MemTable SQL_FilialCitiBank;
    db::MemTable SQL_Boleto;
    QString V_ModalidadePagamento;
    // The controls the favoured-party lock made read-only at this show.
    QList<QWidget*> travados_;
};
