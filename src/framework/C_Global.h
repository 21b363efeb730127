#pragma once
#include "framework/C_DataModule_Library.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

// Small database services every window calls, each on a query of its own on "Data_Base"
// (the routines that take a database run on the one given),
// and a few text helpers. None of them starts, commits or rolls back a transaction.
// Numbers read from NUMERIC columns come back as Decimal inside the QVariant.

// Set by the list window bases when they are created; audit rows are written only after.
extern bool LogAuditoriaAtivo;

// The first column of the first row of "SELECT campo FROM tabela WHERE chave = :1"
// (and "AND (condicao)" when a condition is given); Null when there is no row. The key
// value is bound as text with no type, so the server reads it as the key column's type.
// `campo` and `condicao` are SQL text written in the caller's code; `tabela` (tables with
// optional aliases, separated by commas) and `chave` must be plain names, or
// std::invalid_argument is thrown.
QVariant PesquisaValor(const QString& tabela, const QString& campo, const QString& chave,
                       const QVariant& valor, const QString& condicao = {}, db::Database& database = Data_Base());

// PesquisaValor's query with its key bound, not yet opened: for a caller that opens several
// reads together (db::Query::openTogether) and then takes each answer with ValorPesquisado.
std::unique_ptr<db::Query> ConsultaPesquisaValor(const QString& tabela, const QString& campo, const QString& chave,
                                                 const QVariant& valor, const QString& condicao = {},
                                                 db::Database& database = Data_Base());
// What PesquisaValor answers from its opened query.
QVariant ValorPesquisado(const db::Query& consulta);

// The same statement with the key bound with its own type: the first row as one parameter
// per column, named after it and typed as it, holding its value as text (Null as empty
// text); nothing when there is no row.
std::optional<std::vector<db::Param>> PesquisaRegistro(const QString& tabela, const QString& campos,
                                                       const QString& chave, const QVariant& valor,
                                                       const QString& condicao = {}, db::Database& database = Data_Base());

// One column (a plain name) of the configuration row; Null when there is no row.
QVariant ValorConfiguracao(const QString& coluna, db::Database& database = Data_Base());
// The same from the session's copy of the row, read once per session: for the windows'
// openings, which read the plant's settings on every show.
QVariant ConfiguracaoDaSessao(const QString& coluna);

// The session's current company code (an integer).
QVariant EmpresaAtual(db::Database& database = Data_Base());

// The company's name upper-cased; "<Todas>" for a code of 0 or less, empty when unknown.
QString NomeEmpresa(double codigo_empresa);

// The current company's logo; a null image when it has none or anything fails.
QImage LogotipoEmpresa();

// The database user of the session, upper-cased (read once per session), and its numeric id.
QString UsuarioBanco();
qint64 CodigoUsuarioBanco();

// The server's current date and time.
QDateTime DataServidor(db::Database& database = Data_Base());

// The entity's `ativa` flag; 0 when there is no such entity.
int EntidadeAtiva(double id_entidade);

// The next value of a sequence, named as "schema.sequence" (blanks around it ignored).
// Any failure throws std::runtime_error "Sequence <name> não existe!".
double ProximoSequencial(const QString& nome_sequencia, db::Database& database = Data_Base());

// Whether the API whose name contains `nome_api` (case ignored) has a url and a resource
// named `nome_recurso` (case ignored).
bool RecursoApiConfigurado(const QString& nome_api, const QString& nome_recurso);

// The payables' answer on a due-date release for the user: 0 when the date is not released.
int VerificaLiberacaoVencimento(double codigo_empresa, double codigo_fornecedor, const QString& numero_titulo,
                                const QString& usuario_liberado, const QDateTime& data_vencimento);

// A new query on "Data_Base" with the SQL text, opened.
std::unique_ptr<db::Query> AbreConsulta(const QString& sql);

// Writes one audit row (user, server time, form, action, text) when the configuration
// column ativa_log_auditoria is 0, the user is not ZORVE and LogAuditoriaAtivo is set.
// The row belongs to the caller's transaction; a server error on it is ignored.
void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form);

// The session's IN-list rows of a key: cleared, and filled one value at a time. Numbers
// (integers, floating, Decimal) go to `numero`, QDate/QDateTime to `data`, QString to
// `caracter`; any other value, Null included, throws std::runtime_error "Tipo de dado inválido!".
void LimpaClausulaIn(int chave, db::Database& database = Data_Base());
void InsereClausulaIn(int chave, const QVariant& dados, db::Database& database = Data_Base());

// `texto` with every occurrence of `antigo` replaced by `novo`, left to right, case-sensitive,
// never rescanning inserted text; an empty `antigo` changes nothing.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// SubstituiTexto on each line of the query's SQL.
void SubstituiSql(db::Query& query, const QString& antigo, const QString& novo);

// Switches the query's optional SQL blocks of each name on or off. Off, a block N is the
// comment "/*N(R) ... N(R)*/" with its parameters written "::name"; on, it is live SQL between
// "/*N(I)*/" and "/*N(F)*/" with ":name". Every block of a name is switched.
void AtivaBlocoSql(db::Query& query, const QStringList& blocos, bool ativa);

// The workstation name, upper-cased: the terminal client's name ("ClientName") when it
// looks like one, else the computer's name (at most 15 characters).
QString NomeEstacao();
// The computer's name, upper-cased, at most 15 characters.
QString NomeComputador();

// Whether the current row of a dataset holds a change: a modified blob, in edit a value
// whose text differs from its old one, in insert any value. False without an open
// dataset or a current row.
bool RegistroAlterado(const db::Dataset* query);

QVariant Condicional(bool condicao, const QVariant& verdadeiro, const QVariant& falso);
