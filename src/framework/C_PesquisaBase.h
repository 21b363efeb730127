#pragma once
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <memory>

class DBGrid;
class GridColumn;
class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// How a lookup dialog lets the user narrow its rows: pgWordSearch shows the search panel,
// pgSingle hides it so that the user only picks from the whole list.
enum pgStyle { pgSingle, pgWordSearch };

// Comment lines of a query text that mark where the search condition and the order go
// (the filter dialogs and list windows use the same ones).
inline const QString kClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The hourglass while a search or a sort runs.
class CursorEspera {
public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// What the four lookup dialogs share: caption "Pesquisa ", a tool bar with "&OK",
// "&Cancela", the search button and the hidden "&Tabela" (no action), a read-only grid over
// the dialog's query, and the keyboard of the pop-up menu: Enter in the grid accepts, Esc
// cancels, F3 searches (only while the search panel is shown). A double click on a row
// accepts it.
class TF_PesquisaBase : public TF_Global_Form5 {
    Q_OBJECT
    // Declared before DataSource1, which watches it and so has to go first.
    std::unique_ptr<db::Query> query_;
    db::Database& (*baseDados_)() = &Data_Base;

public:
    // The dialog's query on its database ("Data_Base" unless the dialog was told another).
    // The dialogs are created at load, before the connection, so the query is created on its
    // first use.
    db::Query& Query();
    db::DataSource DataSource1;

    QPushButton* B_OK;
    QPushButton* B_Cancela;
    QPushButton* B_Tabela;
    DBGrid* DBGrid1;
    QMenu* PopupMenu1;
    QAction* OK1;
    QAction* Cancela1;
    QAction* Pesquisar1;  // F3

protected:
    // `botaoPesquisa` is the search button's name ("B_Pesquisa" or "B_Localiza").
    TF_PesquisaBase(QWidget* parent, const QString& botaoPesquisa);
    // The database the dialog's query runs on, reached at the query's first use.
    void usaBaseDados(db::Database& (*baseDados)()) { baseDados_ = baseDados; }

    // The search the dialog runs from its button, F3 and Enter in the search text.
    virtual void Pesquisa() = 0;
    // A double click on a row; accepts it.
    virtual void DBGrid1DblClick();
    virtual void retranslate();

    // A read-only grid over DataSource1 that accepts with Enter and a double click.
    DBGrid* criaGrade();
    // Shows or hides the search panel with the search button and the F3 item.
    void mostraPesquisa(QWidget* painel, bool mostra);
    // Wires a search text: Enter runs the search and then puts the focus in the grid.
    void ligaTextoPesquisa(QLineEdit* texto);
    // Closes the query when it goes out of scope: every Open ends with the query closed.
    struct FechaConsulta {
        db::Query& consulta;
        ~FechaConsulta() { consulta.close(); }
    };

    QPushButton* botaoPesquisa_;
    QVBoxLayout* layoutCliente_;

    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The search panel of TF_PesquisaGlobal2, TF_PesquisaGlobal5 and TF_PesquisaGlobal5Report:
// the column (ComboBox1), the operator (ComboBox2), the typed value (Word_Search) and how
// case is compared. The search rewrites the query's WHERE part after its WHERE marker;
// the value always reaches the server as a bound parameter. Numbers are typed with a
// decimal comma and dates as dd/mm/yyyy, as in the filter dialogs.
class TF_PesquisaOperador : public TF_PesquisaBase {
    Q_OBJECT
public:
    // The SQL that follows the column expression, and the value its parameter takes.
    struct TPredicado {
        QString texto;
        db::Param valor;
    };
    // `operador` is one of "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">",
    // ">=", "<>"; the value is trimmed. On a number or date column (`tipo`) the value is
    // read as the user types it (db::setTypedValue, db::likePattern); a value that cannot be
    // read throws db::InvalidTypedValue.
    static TPredicado Predicado(const QString& operador, const QString& valor,
                                db::FieldType tipo = db::FieldType::String);

    QFrame* Panel_Pesquisa;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

protected:
    // `operadores`: the operator list in the dialog's order, by their names above.
    TF_PesquisaOperador(QWidget* parent, const QString& botaoPesquisa, const QStringList& operadores);

    // The caller's SELECT wrapped so that a condition and an order can follow it.
    static QStringList consultaEnvolvida(const QString& select);
    // ComboBox1 takes the query's column names.
    void preencheCampos();
    // Takes a column out of ComboBox1 (name compared ignoring case).
    void removeCampo(const QString& nome);
    // `campoPadrao` and `operadorPadrao` are 1-based positions in the two lists.
    void selecionaPadroes(int campoPadrao, int operadorPadrao);
    // The search text gets the focus with its remembered text selected, also once the
    // window comes up (its activation must not leave the text unselected).
    void focaPesquisaSelecionada();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Puts the condition on the selected column in place of an earlier search's (the lines
    // from the last WHERE marker up to the last ORDER BY marker), binds its value and opens
    // the query.
    void abreComCondicao(QStringList linhas);
    // Orders the query by the clicked column, ascending, keeping the search condition.
    void ordenaPorTitulo(const GridColumn& coluna);
    // A search that found exactly one row accepts it; with more, the first row is current.
    void aceitaRegistroUnico();
    // The search button is enabled only while the search text is not empty.
    void habilitaBuscaPeloTexto();

    void retranslate() override;

private:
    TPredicado PredicadoDigitado(const QString& operador, const QString& valor, db::FieldType tipo) const;
    QString expressaoColuna(db::FieldType tipo, bool comparaTexto) const;
    QString textoNoCaso(const QString& texto) const;
};
