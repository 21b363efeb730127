#pragma once
// Layouts of the bank register's windows: the list of banks, one bank with its slip field
// layout and models, one layout row, the layout copy, the slip print procedure, the cheque
// picture and the line-and-column dialog of one cheque item.
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"

#include <QDialog>

class DBEdit;
class DBGrid;
class DBRadioGroup;
class DBText;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TNumEdit;

// The register's texts, translated in one context.
QString TextoBanco(const char* texto);

class TCF_Banco : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_Banco(QWidget* parent);
};

class TCF_BancoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_BancoDetalhe(QWidget* parent);

    // The bank being edited: the list's current row.
    db::DataSource DS_Banco;
    DBEdit* DBEdit1;  // CODIGO_BANCO
    DBEdit* DBEdit2;  // NOME
    DBEdit* DBEdit3;  // HOME_PAGE
    DBEdit* DBEdit4;  // NUMERO_CONTA
    QPushButton* b_conta;
    DBText* DBText1;  // NOME_CONTA_CORRENTE
    QTabWidget* PageControl1;
    QWidget* TabSheet1;  // "Pagamento Eletrônico"
    QWidget* TabSheet2;  // "Modelos"
    DBGrid* DBGrid1;     // the slip field layout
    QPushButton* B_AdicionaPagamento;
    QPushButton* B_ModificaPagamento;
    QPushButton* B_ExcluiPagamento;
    QPushButton* B_Copia;
    QPushButton* B_Cheque;
    QPushButton* B_Boleto;
};

class TCF_BancoConfigBoleto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_BancoConfigBoleto(QWidget* parent);

    db::DataSource DS_ConfigBoleto;
    DBEdit* DBEdit1;  // ORDEM
    DBEdit* DBEdit2;  // NOME_CAMPO
    QPushButton* B_Campo;
    DBEdit* DBEdit3;  // DESCRICAO
    DBEdit* DBEdit4;  // POSICAO
    DBEdit* DBEdit5;  // TAMANHO
    DBRadioGroup* DBRadioGroup1;  // TIPO
};

class TCF_BancoCopiaConfigBoleto : public QDialog {
    Q_OBJECT
public:
    explicit TCF_BancoCopiaConfigBoleto(QWidget* parent);

    QLabel* L_BancoOrigem;
    QLabel* L_NomeBancoOrigem;
    QCheckBox* CheckBox1;  // "Código de Barras"
    QCheckBox* CheckBox2;  // "Linha Digitável"
    TNumEdit* NumEdit1;    // destination bank
    QPushButton* b_banco;
    QLabel* L_NomeBancoDestino;
    QPushButton* B_Ok;
    QPushButton* B_Cancela;
};

class TCF_BancoNomeProcedureBoleto : public QDialog {
    Q_OBJECT
public:
    TCF_BancoNomeProcedureBoleto(db::DataSource* banco, QWidget* parent);

    DBEdit* DBEdit1;  // PROCEDURE_IMPRIME_BOLETO
    QPushButton* B_Ok;
    QPushButton* B_Cancela;
};

class TCF_BancoDetalheCheque : public TF_Single_Form5 {
    Q_OBJECT
public:
    TCF_BancoDetalheCheque(db::DataSource* banco, QWidget* parent);

    QWidget* Cheque;  // the picture
    QPushButton* B_Valor;
    QPushButton* B_Extenso1;
    QPushButton* B_Extenso2;
    QPushButton* B_Nominal;
    QPushButton* B_Data;
    QPushButton* B_Ano;
    DBEdit* DBEdit1;  // QUANTIDADE_LINHAS
    DBEdit* DBEdit2;  // LARGURA
};

// Line and column of one printed item of a cheque, written straight into the bank being
// edited as they change.
class TCF_BancoDetalheChequeValores : public QDialog {
    Q_OBJECT
public:
    TCF_BancoDetalheChequeValores(db::Dataset& banco, const QString& campoLinha, const QString& campoColuna,
                                  const QString& titulo, QWidget* parent);

    QSpinBox* SpinEdit1;  // "Linha"
    QSpinBox* SpinEdit2;  // "Coluna"
    QPushButton* B_Ok;
    QPushButton* B_Cancela;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Escreve(const QString& campo, int valor);
    db::Dataset& banco_;
};
