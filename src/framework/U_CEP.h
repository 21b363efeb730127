#pragma once
#include "framework/C_Global_Form5.h"
#include "framework/WS_CEP.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"

#include <QString>

class DBGrid;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The address of one postal code as the postal-code service gives it.
struct TDadosCEP {
    double IDCidade = 0;      // key of the city row in ZORVE_FIN.cidade
    QString CodigoMunicipio;  // municipality code of the statistics institute
    QString CEP;              // 00000-000
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// "Pesquisa CEP": looks postal codes up in the postal-code service. `Consulta` looks one
// code up and makes its city and postal code exist in the finance tables; the window
// searches codes by address and lets the user pick one.
class TF_CEP : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget* parent = nullptr);

    // 0 found (Dados filled, tables in step), -1 no address, 9 any failure; never raises.
    int Consulta(const QString& pCEP);
    // Shows the window; OK runs Consulta on the chosen row's code, cancel gives -2.
    int Pesquisa();
    void Inicializa();
    // Makes the city and the postal code of Dados exist, on the shared connection.
    void SincronizaTabelas();

    TDadosCEP Dados;

    QLineEdit* edtEnd;
    QLineEdit* edtBairro;
    QLineEdit* edtMunic;
    QLineEdit* edtUf;
    QSpinBox* spnLimite;
    QPushButton* B_OK;
    QPushButton* B_Cancela;
    QPushButton* B_Localizar;
    QAction* OK1;         // Enter
    QAction* Cancela1;    // Esc
    QAction* Localizar1;  // F3
    db::MemTable CDS;
    db::DataSource DS;
    DBGrid* DBGrid1;

protected:
    void B_LocalizaClick();

private:
    QLineEdit* campoMaiusculo(const QString& objectName);
    void preencheResultado(const CepStructArray& ceps);
    // The settings of the service: the authentication hash it gave the company.
    static QString hashAutenticacao();
};

// "00000000" → "00000-000": a dash before the sixth character of a code that has one.
QString CepComTraco(const QString& cep);
