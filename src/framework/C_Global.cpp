/*
 * Answers small database questions for the windows and edits SQL text. A typical lookup builds its
 * own db::Query, binds its parameters, opens it and turns the first row into a plain result, often
 * with a fallback such as a null QVariant, 0 or empty text when there is no row. Table, key and
 * configuration column names are checked against regular expressions before they are spliced into
 * a statement, while values travel as parameters. The configuration row and the user name can also
 * come from the data module's session copy, through lidoNaSessao. The block functions rewrite
 * markers and colons in a query's SQL without running it.
 */
#include "framework/C_Global.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <stdexcept>

// Starts false, so GravaLogAuditoria returns before touching the database until some window sets
// it.
bool LogAuditoriaAtivo = false;

namespace {

// ASCII letters, digits, underscore and dollar only, with no digit or dollar first: accented and
// double-quoted identifiers do not match.
const QString kNome = QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*");

// The pattern is anchored at both ends, so the whole text has to match. Without that, "tabela;
// DROP" would pass because its first word is a name.
bool combina(const QString& texto, const QString& padrao) {
    return QRegularExpression(QRegularExpression::anchoredPattern(padrao)).match(texto).hasMatch();
}

bool nomeSimples(const QString& texto) { return combina(texto, kNome); }

// "coluna", "alias.coluna", "esquema.tabela".
bool nomeQualificado(const QString& texto) { return combina(texto, QStringLiteral("%1(\\.%1)*").arg(kNome)); }

// "esquema.tabela", "esquema.tabela T", "esquema.a A, esquema.b B".
bool listaDeTabelas(const QString& texto) {
    // At most one word may follow the table name, as its alias. "esquema.tabela T" matches, but
    // "esquema.tabela AS T" and anything with JOIN and a second table do not.
    const QString tabela = QStringLiteral("%1(\\.%1)*(\\s+%1)?").arg(kNome);
    // The finished table pattern replaces both %1 marks here, so each item after a comma obeys the
    // same rule as the first. A trailing comma or an empty list is refused.
    return combina(texto, QStringLiteral("\\s*%1(\\s*,\\s*%1)*\\s*").arg(tabela));
}

// Does not return: callers rely on the throw to stop before the statement is built.
void recusaNome(const QString& texto) {
    throw std::invalid_argument(QStringLiteral("Nome inválido em comando SQL: %1").arg(texto).toStdString());
}

// Builds the statement shared by PesquisaValor and PesquisaRegistro. `tabela` and `chave` are
// checked because they are spliced in; `campo` and `condicao` go in as they are, so they must
// never carry text typed by a user.
QStringList comandoPesquisa(const QString& tabela, const QString& campo, const QString& chave,
                            const QString& condicao) {
    if (!listaDeTabelas(tabela)) recusaNome(tabela);
    if (!nomeQualificado(chave)) recusaNome(chave);
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                    chave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from escaping the key test: "a = 1 OR b = 2"
    // without them would return rows of any key, since AND binds tighter. A condition of blanks
    // only adds no line.
    if (!condicao.trimmed().isEmpty()) sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return sql;
}

bool igualAZero(const QVariant& valor) {
    if (db::isNullValue(valor)) return false;
    // Decimal is asked directly, so the test does not depend on a conversion from Decimal to
    // double.
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor.value<Decimal>().isZero();
    bool numero = false;
    const double d = valor.toDouble(&numero);
    return numero && d == 0.0;
}

// Where a value goes in the IN-list and its text as the server reads it there.
struct DadoClausulaIn {
    QString coluna;
    QString texto;
};

// Picks the column by the value's exact type, not by whether it could be converted. The text "12"
// therefore goes to `caracter`, not to `numero`, and a type outside the list, such as bool or an
// empty QVariant, gives nullopt, which InsereClausulaIn turns into an exception.
std::optional<DadoClausulaIn> dadoClausulaIn(const QVariant& valor) {
    const QString numero = QStringLiteral("numero");
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return DadoClausulaIn{numero, valor.value<Decimal>().toString()};
    switch (valor.typeId()) {
    case QMetaType::SChar: case QMetaType::Short: case QMetaType::Int: case QMetaType::Long: case QMetaType::LongLong:
        return DadoClausulaIn{numero, QString::number(valor.toLongLong())};
    // Unsigned types have their own branch because toLongLong would turn values above
    // 9223372036854775807 negative.
    case QMetaType::UChar: case QMetaType::UShort: case QMetaType::UInt: case QMetaType::ULong: case QMetaType::ULongLong:
        return DadoClausulaIn{numero, QString::number(valor.toULongLong())};
    case QMetaType::Float: case QMetaType::Double:
        return DadoClausulaIn{numero, Decimal::fromDouble(valor.toDouble()).toString()};
    // "dd/mm/yyyy", with " hh:mm:ss" when the time is not midnight: the session reads dates day first.
    case QMetaType::QDate:
        // An invalid date has no text the server could read, so it is refused like an unsupported
        // type.
        if (!valor.toDate().isValid()) return std::nullopt;
        return DadoClausulaIn{QStringLiteral("data"), db::displayText(valor)};
    case QMetaType::QDateTime:
        if (!valor.toDateTime().isValid()) return std::nullopt;
        return DadoClausulaIn{QStringLiteral("data"), db::displayText(valor)};
    case QMetaType::QString:
        return DadoClausulaIn{QStringLiteral("caracter"), valor.toString()};
    default:
        return std::nullopt;
    }
}

// The markers and colon rule that switch a block named `nome` on (`ativa`) or off.
struct TrocaBloco {
    QString inicio, fim, novoInicio, novoFim, doisPontos, novosDoisPontos;
};

TrocaBloco trocaDoBloco(const QString& nome, bool ativa) {
    const QString comentarioInicio = QStringLiteral("/*") + nome + QStringLiteral("(R)");
    const QString comentarioFim = nome + QStringLiteral("(R)*/");
    const QString marcaInicio = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
    const QString marcaFim = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
    // Parameters are doubled while the block is a comment and single again while it is live, so
    // the colon rule has to change together with the markers.
    if (ativa) return {comentarioInicio, comentarioFim, marcaInicio, marcaFim, QStringLiteral("::"), QStringLiteral(":")};
    return {marcaInicio, marcaFim, comentarioInicio, comentarioFim, QStringLiteral(":"), QStringLiteral("::")};
}

// Each pass rewrites one block and removes its old start marker, which is what makes the loop end.
// A block already in the wanted state has no old start marker, so it is not touched and its colons
// are not doubled a second time.
QString trocaBlocos(QString texto, const TrocaBloco& troca) {
    for (;;) {
        const qsizetype inicio = texto.indexOf(troca.inicio);
        if (inicio < 0) return texto;
        // The end is looked for after the start, so a stray end marker ahead of it is left alone.
        const qsizetype fim = texto.indexOf(troca.fim, inicio + troca.inicio.size());
        // A start marker without its end leaves the rest of the text unchanged.
        if (fim < 0) return texto;
        const qsizetype depois = fim + troca.fim.size();
        // The block is cut out, markers included, so that the colon replacement cannot reach
        // parameters in the SQL around it.
        QString bloco = texto.mid(inicio, depois - inicio);
        bloco = SubstituiTexto(bloco, troca.inicio, troca.novoInicio);
        bloco = SubstituiTexto(bloco, troca.fim, troca.novoFim);
        bloco = SubstituiTexto(bloco, troca.doisPontos, troca.novosDoisPontos);
        texto = texto.left(inicio) + bloco + texto.mid(depois);
    }
}

}  // namespace

// Keeps what stands before the first dot, then cuts to 15 characters: "caixa-01.loja.local"
// becomes "CAIXA-01".
QString NomeComputador() {
    return QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper();
}

// The returned query belongs to the caller and refers to `database`, which should outlive it.
std::unique_ptr<db::Query> ConsultaPesquisaValor(const QString& tabela, const QString& campo, const QString& chave,
                                                 const QVariant& valor, const QString& condicao, db::Database& database) {
    auto q = std::make_unique<db::Query>(database, comandoPesquisa(tabela, campo, chave, condicao));
    // The value's text as the server reads it (numbers with a point, dates year first).
    q->paramByName(QStringLiteral("1")).setAsString(QString::fromUtf8(db::bindingText(db::fieldTypeOfVariant(valor), valor)));
    return q;
}

// Needs an opened query. No row and a null column both come back as a null value, so a caller
// cannot tell them apart here.
QVariant ValorPesquisado(const db::Query& consulta) {
    if (consulta.isEmpty()) return {};
    return consulta.field(0).value();
}

QVariant PesquisaValor(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor,
                       const QString& condicao, db::Database& database) {
    const std::unique_ptr<db::Query> q = ConsultaPesquisaValor(tabela, campo, chave, valor, condicao, database);
    q->open();
    return ValorPesquisado(*q);
}

// Unlike PesquisaValor, a missing row is distinguishable from a row of nulls: the first is
// nullopt, the second a vector with one parameter per column.
std::optional<std::vector<db::Param>> PesquisaRegistro(const QString& tabela, const QString& campos,
                                                       const QString& chave, const QVariant& valor,
                                                       const QString& condicao, db::Database& database) {
    db::Query q(database, comandoPesquisa(tabela, campos, chave, condicao));
    q.paramByName(QStringLiteral("1")).setValue(valor);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    std::vector<db::Param> registro;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field& campo = q.field(i);
        // The reference is used only within this pass, because the next emplace_back may move the
        // vector's elements.
        db::Param& p = registro.emplace_back(campo.fieldName());
        p.setValue(campo.asString());
        // Set after the value, so that the column's type is the one the parameter ends up with
        // even though the value was given as text.
        p.setDataType(campo.dataType());
    }
    return registro;
}

// The column name cannot be a bound parameter, so it is spliced in, and only an unqualified name
// is accepted: "config.coluna" is refused.
QVariant ValorConfiguracao(const QString& coluna, db::Database& database) {
    if (!nomeSimples(coluna)) recusaNome(coluna);
    db::Query q(database, {QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM zorve.config_zorve")});
    q.open();
    if (q.isEmpty()) return {};
    return q.field(0).value();
}

namespace {

QVariant lidoNaSessao(const QString& chave, const std::function<QVariant()>& le) {
    // Has to come before the next line, which dereferences the DataModule_Library pointer.
    Data_Base();  // refuses when there is no data module
    return DataModule_Library->LidoNaSessao(chave, le);
}

}  // namespace

// Reads the whole row once and keeps it as a map from lower-case column name to value. A column
// that does not exist gives an invalid QVariant, where ValorConfiguracao would fail with a server
// error.
QVariant ConfiguracaoDaSessao(const QString& coluna) {
    const QVariantMap linha = lidoNaSessao(QStringLiteral("zorve.config_zorve"),
                                                 [] {
                                                     db::Query q(Data_Base(), {QStringLiteral("SELECT * FROM zorve.config_zorve")});
                                                     q.open();
                                                     QVariantMap valores;
                                                     // An empty map is still handed back as the session
                                                     // value, so every column then reads as null.
                                                     if (q.isEmpty()) return QVariant(valores);
                                                     for (int i = 0; i < q.fieldCount(); ++i)
                                                         valores.insert(q.field(i).fieldName().toLower(), q.field(i).value());
                                                     return QVariant(valores);
                                                 })
                                  .toMap();
    // Lower-cased like the keys were on insertion; otherwise "Ativa_Log" would not find
    // "ativa_log".
    return linha.value(coluna.toLower());
}

QVariant EmpresaAtual(db::Database& database) {
    db::Query q(database, {QStringLiteral("SELECT zorve.pkg_zorve_get_empresa() AS empresa FROM dual")});
    q.open();
    return q.fieldByName(QStringLiteral("empresa")).asInteger();
}

QString NomeEmpresa(double codigo_empresa) {
    // Decided before any query, so it works without a connection.
    if (codigo_empresa <= 0) return QStringLiteral("<Todas>");
    db::Query q(Data_Base(), {QStringLiteral("SELECT razao_social AS nome FROM zorve_fis.empresa WHERE codigo_empresa = :empresa")});
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    q.open();
    if (q.isEmpty()) return {};
    return q.fieldByName(QStringLiteral("nome")).asString().toUpper();
}

QImage LogotipoEmpresa() {
    // Data_Base() is inside the try too, so a missing data module also yields a null image instead
    // of an exception. Bytes that are not a readable picture end the same way, because
    // QImage::fromData then returns a null image.
    try {
        db::Query q(Data_Base(), {QStringLiteral("SELECT logotipo FROM zorve_fis.empresa"),
                                  QStringLiteral(" WHERE codigo_empresa = zorve.pkg_zorve_get_empresa()")});
        q.open();
        if (q.isEmpty()) return {};
        return QImage::fromData(q.fieldByName(QStringLiteral("logotipo")).asBlob());
    } catch (const std::exception&) {
        return {};
    }
}

// The session copy is stored under its own key, separate from the configuration row's, so neither
// can overwrite the other.
QString UsuarioBanco() {
    return lidoNaSessao(QStringLiteral("session_user"),
                       [] {
                           db::Query q(Data_Base(), {QStringLiteral("SELECT upper(session_user) AS \"USER\" FROM dual")});
                           q.open();
                           return QVariant(q.fieldByName(QStringLiteral("USER")).asString());
                       })
        .toString();
}

qint64 CodigoUsuarioBanco() {
    db::Query q(Data_Base(), {QStringLiteral("SELECT user_id AS \"CODIGO_USER\" FROM zorve.all_users"),
                              QStringLiteral(" WHERE username = upper(session_user)")});
    q.open();
    return q.fieldByName(QStringLiteral("CODIGO_USER")).asInteger();
}

QDateTime DataServidor(db::Database& database) {
    db::Query q(database, {QStringLiteral("SELECT zorve.sysdate() \"Data\" FROM dual")});
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

// A missing entity and an inactive one with `ativa` at 0 give the same answer.
int EntidadeAtiva(double id_entidade) {
    db::Query q(Data_Base(), {QStringLiteral(" select ativa "), QStringLiteral("   from zorve_ven.entidade "),
                              QStringLiteral("  where id_entidade = :id_entidade ")});
    q.paramByName(QStringLiteral("id_entidade")).setAsFloat(id_entidade);
    q.open();
    if (q.isEmpty()) return 0;
    return static_cast<int>(q.fieldByName(QStringLiteral("ativa")).asInteger());
}

// Each successful call consumes a number, and PostgreSQL does not give it back on rollback, so
// gaps are normal. The double result is exact up to 9007199254740992.
double ProximoSequencial(const QString& nome_sequencia, db::Database& database) {
    const QString nome = nome_sequencia.trimmed();
    try {
        // The name is bound as a value and resolved by the cast to regclass, which is why it needs
        // no check by nomeQualificado.
        db::Query q(database, {QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) AS sequencial FROM dual")});
        q.paramByName(QStringLiteral("nome")).setAsString(nome);
        q.open();
        const db::Field& sequencial = q.fieldByName(QStringLiteral("sequencial"));
        if (!sequencial.isNull()) return sequencial.asFloat();
    } catch (const std::exception&) {
    }
    // Reached both from an exception and from a null result, so callers see a single kind of
    // failure whatever its cause.
    throw std::runtime_error(QStringLiteral("Sequence %1 não existe!").arg(nome).toStdString());
}

bool RecursoApiConfigurado(const QString& nome_api, const QString& nome_recurso) {
    db::Query q(Data_Base(), {
        QStringLiteral("SELECT count(*) AS quantidade"),
        QStringLiteral("  FROM zorve_mat.integracao_recurso r"),
        QStringLiteral("  JOIN zorve_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api"),
        QStringLiteral(" WHERE upper(r.nome_recurso) = upper(:NomeRecurso)"),
        // An empty API name is contained in every name.
        QStringLiteral("   AND strpos(upper(a.nome), upper(coalesce(:nomeApi, ''))) > 0"),
        QStringLiteral("   AND a.url IS NOT NULL"),
    });
    q.paramByName(QStringLiteral("NomeRecurso")).setAsString(nome_recurso);
    q.paramByName(QStringLiteral("nomeApi")).setAsString(nome_api);
    q.open();
    // Several APIs may contain the same name fragment, so one match or more is enough.
    return q.fieldByName(QStringLiteral("quantidade")).asInteger() > 0;
}

int VerificaLiberacaoVencimento(double codigo_empresa, double codigo_fornecedor, const QString& numero_titulo,
                                const QString& usuario_liberado, const QDateTime& data_vencimento) {
    db::Query q(Data_Base(), {
        QStringLiteral("SELECT zorve_fin.pkg_titulo_pagar_liberacaovencimentopagar(:codigo_empresa, :codigo_fornecedor,"),
        QStringLiteral("         :numero_titulo, :usuario_liberado, :data_vencimento) AS liberacao"),
        QStringLiteral("  FROM zorve.dual"),
    });
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
    q.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigo_fornecedor);
    q.paramByName(QStringLiteral("numero_titulo")).setAsString(numero_titulo);
    q.paramByName(QStringLiteral("usuario_liberado")).setAsString(usuario_liberado);
    q.paramByName(QStringLiteral("data_vencimento")).setAsDateTime(data_vencimento);
    q.open();
    return static_cast<int>(q.fieldByName(QStringLiteral("liberacao")).asInteger());
}

// Runs the text exactly as given and binds nothing: a statement with parameters needs a db::Query
// of its own.
std::unique_ptr<db::Query> AbreConsulta(const QString& sql) {
    auto consulta = std::make_unique<db::Query>(Data_Base());
    consulta->sql().setText(sql);
    consulta->open();
    return consulta;
}

void GravaLogAuditoria(const QString& log, const QString& acao, const QString& form) {
    // The free test comes first, so a program without auditing pays for no query; the
    // configuration is then read afresh on each call, and the user name comes from the session
    // copy.
    if (!LogAuditoriaAtivo) return;
    if (!igualAZero(ValorConfiguracao(QStringLiteral("ativa_log_auditoria")))) return;
    if (UsuarioBanco() == QStringLiteral("ZORVE")) return;
    // No commit here: it would commit the caller's open transaction half-way. The row
    // commits or rolls back with the caller's work; inside a transaction the statement
    // runs behind its own savepoint, so a failed insert undoes only itself.
    db::Query q(Data_Base(), {QStringLiteral("INSERT INTO zorve.log_zorve (usuario, data, form, action, observacao)"),
                              QStringLiteral("VALUES (upper(session_user), zorve.sysdate(), :form, :action, :log)")});
    q.paramByName(QStringLiteral("form")).setAsString(form);
    q.paramByName(QStringLiteral("action")).setAsString(acao);
    q.paramByName(QStringLiteral("log")).setAsString(log);
    // Only the insert is covered: an error from the configuration read above still reaches the
    // caller.
    try {
        q.execSql();
    } catch (const db::DatabaseError& e) {
        if (e.sqlState().startsWith(QStringLiteral("08"))) throw;  // the connection is gone
    }
}

void LimpaClausulaIn(int chave, db::Database& database) {
    db::Query q(database, {QStringLiteral("DELETE FROM zorve.clausula_in WHERE chave = :chave")});
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.execSql();
}

// Adds one row and clears nothing, so LimpaClausulaIn has to run first when the key may hold rows
// from an earlier use.
void InsereClausulaIn(int chave, const QVariant& dados, db::Database& database) {
    const std::optional<DadoClausulaIn> dado = dadoClausulaIn(dados);
    if (!dado) throw std::runtime_error("Tipo de dado inválido!");
    // The column name can be spliced in without a check because dadoClausulaIn takes it from its
    // own three literals.
    db::Query q(database, {QStringLiteral("INSERT INTO zorve.clausula_in (chave, ") + dado->coluna +
                              QStringLiteral(") VALUES (:chave, :dados)")});
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.paramByName(QStringLiteral("dados")).setAsString(dado->texto);
    q.execSql();
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    // QString::replace with an empty search text would insert `novo` between all the characters.
    if (antigo.isEmpty()) return texto;
    return QString(texto).replace(antigo, novo, Qt::CaseSensitive);
}

// Works line by line, so an `antigo` that spans a line break is not found.
void SubstituiSql(db::Query& query, const QString& antigo, const QString& novo) {
    QStringList linhas = query.sql().lines();
    for (QString& linha : linhas) linha = SubstituiTexto(linha, antigo, novo);
    query.sql().setLines(linhas);
}

void AtivaBlocoSql(db::Query& query, const QStringList& blocos, bool ativa) {
    // Takes the text as a whole, unlike SubstituiSql, because a block usually opens on one line
    // and closes on another.
    QString texto = query.sql().text();
    for (const QString& nome : blocos) texto = trocaBlocos(texto, trocaDoBloco(nome, ativa));
    query.sql().setText(texto);
}

// A client name shorter than 4 characters is not trusted: "PC1" gives way to the computer's name,
// "PC01" is kept.
QString NomeEstacao() {
    QString nome = qEnvironmentVariable("ClientName").trimmed();
    // Outside a terminal session the variable is unset or holds a placeholder.
    if (nome.isEmpty() || nome == QStringLiteral("Console") || nome == QStringLiteral("MS Sans Serif") ||
        nome.size() < 4 || nome.contains(u'?') || nome.contains(QChar(0xFF)))
        nome = NomeComputador();
    return nome.toUpper();
}

bool RegistroAlterado(const db::Dataset* query) {
    if (!query || !query->active() || query->recNo() == 0) return false;
    for (int i = 0; i < query->fieldCount(); ++i) {
        const db::Field& campo = query->field(i);
        // Blobs are judged by their modified flag alone, in every state, and never compared as
        // text.
        if (campo.isBlob()) {
            if (campo.modified()) return true;
            continue;
        }
        switch (query->state()) {
        case db::Dataset::State::Edit:
            // Comparing display text means that retyping the same value does not count as a
            // change.
            if (db::displayText(campo.value()) != db::displayText(campo.oldValue())) return true;
            break;
        case db::Dataset::State::Insert:
            if (!campo.isNull()) return true;
            break;
        // In any other state only a modified blob can make the answer true.
        default:
            break;
        }
    }
    return false;
}

// Both alternatives are evaluated before the call, unlike with ?:, so neither may depend on the
// condition holding.
QVariant Condicional(bool condicao, const QVariant& verdadeiro, const QVariant& falso) {
    return condicao ? verdadeiro : falso;
}
