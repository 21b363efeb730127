#pragma once
#include "framework/C_Global_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/TypedComparison.h"

#include <QStringList>

#include <optional>
#include <vector>

class DBGrid;
class QGroupBox;
class QPushButton;
class QToolButton;

// The criteria-row filter of the list windows: each row joins a field of the list query,
// an operator and the values typed. "&OK" writes the rows as the list query's WHERE clause
// (field names quoted as identifiers, every value a bound parameter), tries the new text on
// the server and reopens the list; a text the server refuses leaves the list as it was.
// Numbers are typed with a decimal comma and dates as dd/mm/yyyy, also in LIKE-type
// searches, which look into the text the user reads (db::TypedComparison).
class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    // Shows the dialog over the rows already in Q_Criterio and, on "&OK", rewrites and
    // reopens MTable. A row naming a field MTable does not have throws DatabaseError.
    void Filtro(db::Query& MTable);

    // The criteria rows (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2), kept in memory only;
    // the list window copies them in before Filtro and out after it.
    db::MemTable Q_Criterio;
    db::DataSource DS_Criterio;
    // True only when a filter was applied.
    bool OK = false;

    QGroupBox* GroupBox1;
    DBGrid* DBCtrlGrid1;
    QWidget* DBNavigator1;
    QToolButton* nbInsert;
    QToolButton* nbDelete;
    QPushButton* B_OK;
    QPushButton* B_Cancela;

private:
    // The list query's text around the WHERE clause the dialog writes.
    struct PartesSql {
        QStringList cabeca;
        QStringList ordem;
    };
    // The WHERE lines of the criteria rows and the parameters they bind.
    struct Criterios {
        QStringList linhas;
        std::vector<db::Param> parametros;
    };

    void MontaTela();
    void MontaListas();
    void CarregaCampos(const db::Query& MTable);
    void Q_CriterioNewRecord();
    void OperadorAlterado();
    void AjustaColunasValor();
    void B_OKClick();

    static PartesSql SeparaSql(const QStringList& linhas);
    static QString PrefixoParametros(const PartesSql& partes);
    std::optional<Criterios> LeCriterios(const db::Query& MTable, const QString& prefixo);
    Criterios MontaCriterios(const db::Query& MTable, const QString& prefixo);
    static void AcrescentaValor(Criterios& criterios, const QString& prefixo, const db::Field& campo, const QString& texto,
                                std::optional<db::TextMatch> like);
    bool TestaCriterio(const PartesSql& partes, const Criterios& criterios);
    void AplicaCriterio(db::Query& MTable, const PartesSql& partes, const Criterios& criterios);
    void DevolveParametros(db::Query& query, const Criterios& criterios) const;

    db::Query QryTeste;
    db::MemTable ListaConector;
    db::MemTable ListaCampo;
    db::MemTable ListaOperador;
    db::DataSource DS_ListaConector;
    db::DataSource DS_ListaCampo;
    db::DataSource DS_ListaOperador;
    // The list query's parameters as they were when the dialog opened.
    std::vector<db::Param> ParametersValues;
    // The list query's first field: a new row starts on it.
    QString CampoDefault;
};
