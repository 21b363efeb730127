#pragma once
// The fiscal child lists of the parameters detail window: operation natures per entry
// category, TFSA rates per species, Fundesa index values per species group and the
// Fundeinfra exemptions of categories and suppliers. Each is a query of its own, opened for
// the row's company; a row posted or deleted is written at once, except inside a save of the
// parameters row, which writes the natures and TFSA rates it posts with it.
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QObject>

#include <functional>

class DBGrid;
class GridColumn;
class QPushButton;
class TF_ParametrosCompraGadoDetalhe;

class TListasFiscais : public QObject {
    Q_OBJECT
public:
    explicit TListasFiscais(TF_ParametrosCompraGadoDetalhe* janela);
    // The buttons its data sources reach go with the window first.
    ~TListasFiscais() override;

    db::Query Q_Paramentros_Natureza_Operacao;
    db::Query Q_TFSA;
    db::Query Q_Fundesa;
    db::Query Q_Fundeinfra_Categoria;
    db::Query Q_Fundeinfra_Fornecedor;
    // The two TFSA types, for the grid's pick list.
    db::MemTable Q_TipoTFSA;
    db::DataSource DS_Paramentros_Natureza_Operacao, DS_TFSA, DS_Fundesa, DS_Fundeinfra_Categoria,
        DS_Fundeinfra_Fornecedor, DS_TipoTFSA;

    QPushButton* SpeedButton17;  // natures: include, change, delete
    QPushButton* SpeedButton18;
    QPushButton* SpeedButton19;
    QPushButton* b_Adiciona;  // TFSA
    QPushButton* b_Exclui;
    QPushButton* bfundesaGrupoEspecie;  // Fundesa
    QPushButton* SpeedButton25;
    QPushButton* btnInsertCategoriaEntrada;  // Fundeinfra
    QPushButton* btnDeleteCategoriaEntrada;
    QPushButton* btnInsertFornecedor;
    QPushButton* btnDeleteFornecedor;

    // Closes and reopens the lists for the row's company; the Fundesa value column takes
    // the row's title.
    void Abre();
    // Posts the operation nature being typed, if any.
    void GravaNaturezaOperacao();
    // Whether the CFOP is registered; otherwise the field's warning, and false.
    bool ValidaNaturezaOperacao(const QVariant& cfop, const QString& campo);
    // Change and delete of the natures: while the list has rows and may be changed.
    void DS_Paramentros_Natureza_OperacaoStateChange();

private:
    TF_ParametrosCompraGadoDetalhe* j_;
    db::UpdateSql updNatureza_, updTFSA_, updFundesa_, updCategoria_, updFornecedor_;

    void MontaNaturezas();
    void MontaTFSA();
    void MontaFundesa();
    void MontaFundeinfra();

    void Q_Paramentros_Natureza_OperacaoAfterInsert();
    void Q_Paramentros_Natureza_OperacaoBeforePost();
    void SpeedButton17Click();
    void SpeedButton18Click();
    void SpeedButton19Click();
    void cxGrid2DBTableView1Column1PropertiesButtonClick();
    void cxGrid2DBTableView1Column1PropertiesValidate();
    void CfopButtonClick(const char* coluna);

    void Q_TFSAAfterInsert();
    void Q_TFSABeforePost();
    void b_AdicionaClick();
    void b_ExcluiClick();
    void cxGridTFSADBTableView1Column1PropertiesButtonClick();

    void Q_FundesaAfterInsert();
    void Q_FundesaBeforePost();
    void bfundesaGrupoEspecieClick();
    void SpeedButton25Click();

    void InsereIsencao(db::Query& q, const char* sql, const char* coluna);
    void ExcluiIsencao(db::Query& q);
    void HabilitaExclusaoIsencao(const db::Query& q, QPushButton* excluir);

    void LigaBotao(QPushButton* b, void (TListasFiscais::*acao)());
    void LigaColuna(DBGrid* grade, const char* coluna, std::function<void()> acao);
    // Deletes the grid's focused row, without a question.
    static void ExcluiFocada(db::Query& q);
    QVariant empresa() const;
};
