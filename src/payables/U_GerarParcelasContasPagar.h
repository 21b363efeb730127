#pragma once
#include "framework/C_Form.h"

#include "platform/core/Decimal.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <vector>

class DateEdit;
class DBRadioGroup;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TF_Titulo_Pagar_Detalhe;
class TNumEdit;

// The installments of a stored title: copies of it with their own number, due date, value
// and origin, each with a copy of the title's cost lines scaled to its value.
struct ParcelasTitulo {
    enum class Vencimento { DataFixa, DiaFixo, ProjecaoDias };

    QVariant chave;  // the source title
    int quantidade = 1;
    Vencimento modo = Vencimento::ProjecaoDias;
    QDate inicio;
    int dias = 30;
    int diaFixo = 0;
    // Forecasts ("P") take the collecting company and issue date given; otherwise the
    // installments keep the title's origin, collecting company and issue date.
    bool previsao = false;
    QVariant empresaLocal;
    QDate emissao;
    Decimal valor;

    // The numbers that follow the title's number: "NF123-1/3" gives "NF123-2/3", "NF123-3/3"...
    static QStringList Numeros(const QString& numero, int quantidade);
    // The due date of installment `i` (1-based).
    QDate VencimentoDaParcela(int i) const;
    // The first of `numeros` that a title of the company, species and supplier of the source
    // title already has; empty when none.
    QString NumeroExistente(const QStringList& numeros) const;
    // Writes every installment and its cost lines in one transaction and returns the key of
    // the last one. Throws (writing nothing) when a copy of the lines would leave a negative
    // line, or on any failure. `valorUltima` receives the last installment's value.
    double Gera(const QStringList& numeros, Decimal* valorUltima = nullptr) const;
};

// "Gerar Parcelas Contas Pagar": the dialog behind the record window's "G&erar Parcelas".
class TF_GerarParcelasContasPagar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* detalhe);

    // The number being written, and the key of the last installment written (0 at show and
    // after a failure).
    QString v_numero_titulo;
    double v_new_sequencial = 0;

    QLineEdit* Edit1;
    QLabel *Label7, *Label5, *Label6, *Label8, *DBText1, *Label10;
    QButtonGroup* AdrockRadioGroup1;
    DateEdit *cxDateEdit1, *cxDateEdit2;
    QLineEdit* Edit2;
    TNumEdit* edtDiaFixo;
    QButtonGroup* cxRadioGroup1;
    QWidget* Panel2;
    QLineEdit* EditEmpresaLocal;
    QPushButton *B_Local, *B_OK;

    void B_OKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MontaJanela();
    void AdrockRadioGroup1Click();
    void cxRadioGroup1Click();
    void Edit1Exit();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    // The count typed, or a message and Abort.
    int Quantidade();
    QVariant Titulo(const char* nome) const;

    TF_Titulo_Pagar_Detalhe* detalhe_;
};
