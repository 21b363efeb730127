#pragma once
#include "framework/C_Form.h"

class DBText;
class QLabel;
class QLineEdit;
class QPushButton;
class TNumEdit;

// "Copiar Item Grupo ICMS": a new item of the same group from the item selected in the
// group record window, for another destination, order category, nature of operation, tax
// situation and rate; the other basic rule values come from the source item.
class TF_Grupo_Icms_Detalhe_Copiar : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Detalhe_Copiar(QWidget* owner);
    ~TF_Grupo_Icms_Detalhe_Copiar() override;

    // "Destino"
    QLineEdit* Edit1;
    TNumEdit* nEdit2;
    QLineEdit* nEdit3;
    QLineEdit* Edit2;
    TNumEdit* nEdit5;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QPushButton* B_Destino;
    QPushButton* B_Categoria;
    QPushButton* B_Natureza;
    QPushButton* B_Situacao;
    QPushButton* SpeedButton5;

    void FormShow();
    void B_DestinoClick();
    void B_CategoriaClick();
    void B_NaturezaClick();
    void B_SituacaoClick();
    void Edit1Exit();
    void nEdit2Exit();
    void nEdit3Exit();
    void Edit2Exit();
    void SpeedButton5Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The shared look-up over `linhas`: the chosen value goes into the edit and its exit runs.
    void Pesquisa(const QStringList& linhas, QLineEdit* edit, void (TF_Grupo_Icms_Detalhe_Copiar::*saida)());
};

extern TF_Grupo_Icms_Detalhe_Copiar* F_Grupo_Icms_Detalhe_Copiar;
