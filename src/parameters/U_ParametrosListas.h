#pragma once
// What the lists of the parameters detail window share: their buttons beside the grid,
// F3 on a code column, a lookup over a register and the sequence keys of new rows.
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

class DBGrid;
class QPushButton;
class QWidget;
class TF_ParametrosCompraGadoDetalhe;

namespace db {
class Dataset;
class Query;
struct UpdateSql;
}

namespace ListasParametros {

// A column of buttons at the grid's right, where the grid stood in its container.
void BotoesAoLado(DBGrid* grade, std::initializer_list<QPushButton*> botoes);
// A button of a list, with its hint (translated in the lists' context).
QPushButton* Botao(QWidget* janela, const char* nome, const char* texto, const char* dica);
// F3 on a cell with a button clicks it, as Ctrl+Enter does.
void F3AbreBotao(DBGrid* grade);
// Typing and double clicks edit nothing; a cell's button still opens its lookup.
void SemDigitacao(DBGrid* grade);
// The same in the column of that field only.
void SemDigitacao(DBGrid* grade, const QString& campo);
// The value chosen in the lookup dialog over `sql` (null when cancelled).
QVariant Pesquisa(const char* sql, const std::vector<std::pair<QString, QVariant>>& valores, int resultado, int campo,
                  int operador);
// The list's statements, its company parameter typed, and each row posted or deleted
// written through the window's GravaListaJa.
void GravaAoPostar(TF_ParametrosCompraGadoDetalhe* janela, db::Query& lista, const db::UpdateSql& comandos);
// The chosen code written into `campo` (the row put in edit when needed) and the DESCRICAO
// of its row of `tabela` (by `chave`) into `descricao`.
void EscreveEscolha(db::Dataset& lista, const char* campo, const QVariant& codigo, const char* descricao, const char* tabela,
                    const char* chave);
// Whether the dataset is open and has rows.
bool TemLinhas(const db::Dataset& q);

}  // namespace ListasParametros

#define TXT_LISTAS(s) QT_TRANSLATE_NOOP("TListasParametros", s)
