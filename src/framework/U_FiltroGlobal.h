#pragma once
#include "framework/C_Global_Form.h"
#include "platform/db/FieldType.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>
#include <QVector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The older list filter: a condition the user writes (helped by the operator buttons) and
// an order chosen from the list query's fields. "&OK" returns the list query wrapped as
// "SELECT * FROM (<list query>) X WHERE (<condition>)" with its ORDER BY.
//
// The condition is SQL text typed by the user, so it is confined: a scan that knows quoted
// text refuses ";", comments, dollar quoting and any ")" that would close the wrapper, and
// the text runs only in read-only queries (db::Query::setReadOnly), so it can neither write
// nor reach past the list's own query.
class TF_FiltroGlobal : public TF_Global_Form {
    Q_OBJECT
public:
    // One parameter of the list query as the dialog found it.
    struct ParametroSalvo {
        QVariant valor;
        QString nome;
        db::FieldType tipo = db::FieldType::Unknown;
    };

    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    // The new SELECT text on "&OK", or MainTable's current text on "&Cancela". With Oculto
    // the dialog is not shown: "&OK" runs at once, and a condition the server refuses ends
    // the caller's action (Abort) after its message.
    QString Filtro(db::Query& MainTable, bool Oculto);
    // One condition fragment on the selected field, for the memo; empty when nothing is to
    // be added.
    QString Expressao(const QString& titulo, const QString& operador);
    // A LIKE fragment: 1 starts with, 2 contains, 3 ends with the value asked.
    QString ExpressaoLike(int opcao);

    // Puts ResultCommand and the list query's saved parameters into `query` (the list
    // window's filtered query). While the command holds a condition the query is read-only,
    // whatever reopens it (a re-sort, a row read again); without one it is not.
    void AplicaComando(db::Query& query) const;

    QString SQLCommand;
    QString ResultCommand;
    QVector<ParametroSalvo> ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    QPushButton* B_OK;
    QPushButton* B_Cancela;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    QPushButton* B_Limpar;
    QPushButton* B_Restaurar;
    QGroupBox* GroupBox_Operadores;
    QPushButton* B_Igual;
    QPushButton* B_Diferente;
    QPushButton* B_Menor;
    QPushButton* B_Maior;
    QPushButton* B_MenorIgual;
    QPushButton* B_MaiorIgual;
    QPushButton* B_Iniciado;
    QPushButton* B_Contendo;
    QPushButton* B_Finalizado;
    QPushButton* B_E;
    QPushButton* B_OU;
    QPushButton* B_AbreParenteses;
    QPushButton* B_FechaParenteses;
    QPushButton* B_Periodo;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QPushButton* B_Adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;

private:
    void MontaPaginaCriterio();
    void MontaPaginaClassificacao();
    QPushButton* BotaoOperador(const QString& nome, const QString& texto, const QString& dica);
    void AcrescentaAoMemo(const QString& fragmento);
    QString CampoSelecionado() const;
    QString FormataValor(const QString& valor);
    void B_PeriodoClick();
    void B_AdicionaClick();
    void B_RemoveClick();
    void B_OKClick();
    void RecusaCondicaoSolta();
    [[noreturn]] void MostraErroFiltro(const QString& motivo);
    QString Condicao() const;
    QString AjustaOrdenacao() const;
    void TestaComando(const QString& condicao, const QString& ordem);
    void DevolveParametros(db::Query& query) const;

    db::Query* MTable = nullptr;
    QString StrWhere;
    // Whether ResultCommand holds a condition.
    bool ComCondicao_ = false;
    db::Query Query1;
};
