#pragma once
#include "framework/C_EntryGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/core/Decimal.h"

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class TF_Relatorio_Default;
class TF_Titulo_Pagar_DataPagamento;
class TF_Titulo_Pagar_Detalhe;
struct CellStyle;

// A flag column of the session user's employee row (names matched ignoring case and
// surrounding blanks); nothing when the user has no row.
std::optional<int> FlagDoFuncionario(const char* coluna);

// What an advance gives its new payable title.
struct AdiantamentoDoTitulo {
    double codigo_empresa = 0;
    double codigo_empresa_local = 0;
    double codigo_fornecedor = 0;  // 0: the order's owner is no supplier
    QDateTime data_pagamento;
    Decimal valor;
    QString numero_ordem;
    QVariant codigo_empenho;
    double sequencial_especie_titulo = 0;
    // False while the order waits for its approval.
    bool compra_gado_aprovada = true;
};

// The payable title list window: the titles of the companies the user may see, found by
// situation, company and one typed search field. Its query is the payable title record
// that the record window edits in place. The order detail window's "Gera Título" creates it
// without showing it and drives its record query and record window.
class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar() override;

    db::Query Q_TituloPagar;
    db::DataSource DS_TituloPagar;
    db::UpdateSql UpdateSQL1;
    db::Query Q_Empresa;
    db::Query Q_BloqueiaAlteracaoTitulo;

    // The record window, created with the list and released with it.
    TF_Titulo_Pagar_Detalhe* Detalhe;
    // The receipt's date dialog, queries and layouts, created with the list.
    TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

    // The base SQL of Q_TituloPagar, kept at create.
    QString sql_titulo_pagar;
    // "O" from create until the window is shown, "T" once shown.
    QString v_origem = QStringLiteral("O");
    // Set by the advance hand-over; show resets it.
    bool titulo = false;
    bool v_atualiza_modalidade = false;
    double v_valor_titulo = 0;

    QComboBox* Combo_Empresa;
    QComboBox* ComboBox1;  // search field
    QComboBox* ComboBox2;  // operator
    QLineEdit* Word_Search;
    QPushButton* B_Pesquisa;
    QCheckBox* CheckBox1;  // Abertos
    QCheckBox* CheckBox2;  // Liquidados
    QCheckBox* CheckBox3;  // Vencidos
    QCheckBox* CheckBox4;  // PagFor
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    DBGrid* DBGrid1;
    QPushButton* B_Recibo;
    QIcon Image1, Image2;

    // The payment receipt of the selected titles ("Recibo").
    void B_ReciboClick();
    // Reopens the list with the current search (the search button).
    void B_PesquisaClick();
    // Reopens the list for the chosen company with the situation boxes.
    void Combo_EmpresaCloseUp();
    // ALTERA_TITULO_PAGAR of the company: approved titles may be changed when non-zero.
    bool AlteraTituloAprovado(double codigo_empresa);
    // Puts the list back on its default search: every company, "Abertos" only, the first
    // field and operator, no search text.
    void VoltaPesquisaPadrao();
    // The text colour of a row of the grid: red for an unsettled title past its due date,
    // blue for another unsettled one, none (the grid's own) for a settled one.
    QColor CorDaLinha(int row) const;
    // Lays the listing of the titles shown into `relatorio`: the situation boxes, the
    // company, one line per title and the totals of the four amounts.
    void MontaRelatorio(TF_Relatorio_Default& relatorio);

    // The row's contract is a supply, expense or cattle contract of its supplier or of none.
    bool ContratoDoFornecedor();
    // A new manual title ("D" origin, in insert) has its issue date checked when the
    // accounting parameter gives a number of days.
    bool habilitarDataEmissao(db::Dataset& dataSet);
    // The days an issue date of a new manual title may lie in the past; 0 or less: no check.
    int DiasEmissaoTituloAvulso();
    // The issue date lies from today less DiasEmissaoTituloAvulso() days to today; else a
    // warning and Abort.
    void ValidaDataEmissao();
    // TIPO_DESCONTO from the discount kind shown ("%" percent, else value).
    void AtualizaTipoDesconto();

    // The advance hand-over, on a list that was created and never shown. A new title
    // prefilled from the advance is edited in the record window with the advance's locks;
    // `vincula` gets the title's key inside the save's transaction and writes the advance's
    // links there, so a failure of either leaves neither. The stored title's key, or Null
    // when the window was left without saving.
    QVariant GeraTituloAdiantamento(const AdiantamentoDoTitulo& adiantamento,
                                    const std::function<void(const QVariant& chave)>& vincula);
    // The advance's title opened for change (or view only, as the list's change button
    // decides); false after a message when the user may not see it.
    bool AlteraTituloAdiantamento(double chave);
    // Opens the list on the title `chave` alone, whatever its situation and company.
    void AbreParaAdiantamento(double chave);

protected:
    void FormShow() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void keyPressEvent(QKeyEvent* event) override;

    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarAfterEdit();
    void Q_TituloPagarBeforeDelete();
    void ComboBox1Change();
    void B_NovoClick();

private:
    void MontaJanela();
    void MontaGrade();
    void MontaImagens();
    void AbreEmpresas();
    void AplicaSituacao();
    void AplicaPesquisa();
    void AplicaOperadorCriterio(const QString& bloco, const QString& operador);
    void DefineParametrosDaPesquisa(bool retornoPagFor);
    void ColoreLinha(int row, const GridColumn& column, CellStyle& style) const;
    // The server's date and whether the user sees every creator's titles, which every opening
    // of the list is built on.
    struct Sessao {
        QDate hoje;
        bool visualizaTodos = false;
        bool operator==(const Sessao&) const = default;
    };
    static std::unique_ptr<db::Query> ConsultaSessao();
    static Sessao SessaoDe(const db::Query& consulta);
    // Opens the list on one title, reading the session's values with it.
    void AbreUmTitulo();
    // While set, the opening is built on these instead of reading them.
    std::optional<Sessao> sessaoDaAbertura_;
    // The values the last opening of any list read: only a guess for the next one-key
    // opening, which reads them again in its own round trip.
    static inline std::optional<Sessao> ultimaSessaoLida_;
    // The reads of the checks before a title is stored, sent together.
    struct LeiturasDaGravacao;
    LeiturasDaGravacao LeDadosDaGravacao();
    void ValidaDataEmissao(int dias, const QDate& hoje);
    void VerificaFornecedor(const LeiturasDaGravacao& lidas);
    void VerificaContrato();
    void VerificaEmpresasPermitidas(const LeiturasDaGravacao& lidas);
    void VerificaEspecieDoUsuario(const LeiturasDaGravacao& lidas);
    void AplicaContaDoFavorecido(const LeiturasDaGravacao& lidas);
    void AplicaSituacaoArmazenada();
};
