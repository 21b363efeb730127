#pragma once
#include "framework/C_Pesquisa5.h"
#include "platform/db/Query.h"

#include <optional>

class DateEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TF_OrdemCompra;
class TNumEdit;

// The controls of the order search, by tab: "Detalhes" (order, advisor, species, producer
// of the order, producer of the settlement's invoices), "Período" (which date and the
// period) and "Situação" (the states searched), with the search button below.
class TCF_OrdemCompraPesquisa : public TF_Pesquisa5 {
    Q_OBJECT
public:
    explicit TCF_OrdemCompraPesquisa(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    TNumEdit* NumEdit6;  // order number
    TNumEdit* NumEdit4;  // advisor code
    QPushButton* SpeedButton2;
    QLabel* Label6;
    QComboBox* DBLookupComboBox1;  // species
    TNumEdit* NumEdit5;  // producer of the order
    QPushButton* SpeedButton3;
    QLabel* Label7;
    TNumEdit* NumEdit1;  // producer of the invoices
    QPushButton* SpeedButton4;
    QLabel* Label8;
    QCheckBox* CheckBox7;  // "Selecionar Data"
    QGroupBox* RadioGroup1;
    // "Ordem de Compra", "Abate", "Fechamento", "Emissão"
    QRadioButton* RadioGroup1Itens[4];
    DateEdit* AdrockDateTimeEdit1;
    DateEdit* AdrockDateTimeEdit2;
    // "Pendentes", "Fechadas", "Recebidas", "Calculadas", "Aprovadas", "Canceladas"
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QPushButton* SpeedButton1;  // Localizar

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QLabel* rotulos_[7];
};

// The search dialog of the order list: created with the list and shown modelessly, it keeps
// its criteria between uses (the codes, species and dates start over at each show), and its
// search rewrites the list query's parameters and reads the list again. The advisor and
// producer codes are checked against their entity type, whose id is bound.
class TF_OrdemCompraPesquisa : public TCF_OrdemCompraPesquisa {
    Q_OBJECT
public:
    explicit TF_OrdemCompraPesquisa(TF_OrdemCompra* lista);

    // Entity ids of the advisor and of the producer last typed; 0 for none.
    double assessor = 0;
    double proprietario = 0;

    db::Query Q_Entidade;
    db::Query Q_EspecieGado;
    db::Query Q_Tipo_Entidade;

    void NumEdit4Exit();
    void NumEdit5Exit();
    void NumEdit1Exit();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void CheckBox7Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    double IdTipo(const char* coluna) const;
    // The entity of a typed code, checked to be of the entity type: its id, or 0 when the
    // code is 0 or does not exist. A code of another type is reported and the edit cleared
    // (nullopt).
    std::optional<double> EntidadeDoTipo(TNumEdit* edit, QLabel* nome, const char* tipo, const QString& recusa);
    // A lookup of the entities of a type; the code chosen goes to the edit and its exit runs.
    void PesquisaEntidade(TNumEdit* edit, const char* tipo, void (TF_OrdemCompraPesquisa::*saida)());
    // One producer edit takes the other's place: a code in one turns the other off.
    static void AlternaProdutor(TNumEdit* outro, QPushButton* botao, bool habilita);

    TF_OrdemCompra* lista_;
};
