#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

// pctrace's global routines. Each runs on the module's connection (DBXConnection) with a
// query of its own, freed before it returns; none opens a transaction. Where the routine
// is the framework's, it is that routine on this connection.
namespace U_ZORVE7 {

// The first column of the first row of "SELECT campo FROM tabela WHERE chave = :1" (and
// "AND (condicao)"), the key bound with its own type; read as text (a null column as an
// empty text); Null when there is no row.
QVariant PesquisaValor(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor,
                       const QString& condicao = {});
QVariant ValorConfiguracao(const QString& coluna);
QVariant EmpresaAtual();
// Any failure throws "Sequence <name> não existe!".
double ProximoSequencial(const QString& nome_sequencia);
QDateTime DataServidor();
void LimpaClausulaIn(int chave);
// Numbers of up to 32 bits, floating numbers and Decimal, dates and texts; anything else
// (64-bit integers and Booleans included) throws "Tipo de dado inválido!".
void InsereClausulaIn(int chave, const QVariant& dados);
// Stamps the label layout's date of use.
void MarcaUsoLayout(double id_layout_exp);

// Four hexadecimal digits per character, low byte first ("4100" is "A"); decoding stops at
// the first pair that is not hexadecimal, and an incomplete character is dropped.
QString HexParaTexto(const QByteArray& hexa);
QString NomeEstacao();
// Whether the text holds a character other than 0 to 9.
bool PossuiNaoNumerico(const QString& texto);

}  // namespace U_ZORVE7
