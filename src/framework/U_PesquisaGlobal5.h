#pragma once
#include "framework/C_PesquisaBase.h"

#include <QVariant>

#include <utility>
#include <vector>

// The lookup dialog over any SELECT with an optional initial order: the user narrows the
// rows by a column, an operator ("Iniciado" first) and a typed value; a search that finds
// exactly one row accepts it at once. A column named ROWID is never shown nor offered for
// the search. Created once at load and reused; the search panel keeps its choices and text
// between uses, while every Open starts over from all the rows.
class TF_PesquisaGlobal5 : public TF_PesquisaOperador {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // As TF_PesquisaGlobal2::Open; `OrderField`, when not empty, is the column alias
    // (exactly as the SELECT writes it) the rows are first ordered by. `DefaultField`
    // counts ROWID among the columns.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = {});
    // The same over a SELECT with named parameters (":NAME"), each bound to its value.
    QVariant Open(const QString& SQL, const std::vector<std::pair<QString, QVariant>>& Valores, int ResultField,
                  int DefaultField, int DefaultOperator, pgStyle Style, const QString& OrderField = {});

    QPushButton* B_Localiza;

protected:
    void Pesquisa() override;
    void retranslate() override;

private:
    void escondeRowid();
};

// The module-wide dialog, created at load and freed by LibExit.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
