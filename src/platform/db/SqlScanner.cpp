/*
 * Walks SQL text character by character, without a grammar, to find where literals, quoted names,
 * comments and parameter markers begin and end. The skip helpers take the index where a run opens
 * and return the index just past it; an unclosed run extends to the end of the text. tokenizeSql
 * uses them to list tokens by position, and scanParameters to copy the text while swapping named
 * markers for numbered ones. The two loops repeat the rules for what counts as a marker, so a
 * change in one must be made in the other.
 */
#include "platform/db/SqlScanner.h"

namespace db {
namespace {

// Digits count as a start, so ":1" is a parameter named 1. tokenizeSql tests for a letter itself
// before it reads a word, since a digit there begins a number.
bool isNameStart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Index just past a quoted run that starts at `i` with `quote` ('...' or "..."), where a
// doubled quote stands for itself.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar quote) {
    for (++i; i < s.size(); ++i) {
        if (s[i] == quote) {
            // In 'it''s' the first inner quote is followed by another, so both are passed and the
            // run goes on to the last one.
            if (i + 1 < s.size() && s[i + 1] == quote) { ++i; continue; }
            return i + 1;
        }
    }
    return s.size();
}

qsizetype skipBlockComment(const QString& s, qsizetype i) {
    int depth = 0;
    while (i < s.size()) {
        if (s.mid(i, 2) == u"/*") { ++depth; i += 2; }
        else if (s.mid(i, 2) == u"*/") { i += 2; if (--depth == 0) return i; }
        else ++i;
    }
    return s.size();
}

// "$tag$ ... $tag$" (tag may be empty). Returns `i` unchanged when no dollar quote starts here.
qsizetype skipDollarQuoted(const QString& s, qsizetype i) {
    qsizetype j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
    if (j >= s.size() || s[j] != u'$') return i;
    if (j > i + 1 && s[i + 1].isDigit()) return i;  // $1 is a positional marker, not a quote
    const QString tag = s.mid(i, j - i + 1);
    // The search starts past the opening tag, which would otherwise match itself. For "$$a$$" j is
    // 1, the tag is "$$", the closing one is found at 3 and the result is 5.
    const qsizetype end = s.indexOf(tag, j + 1);
    return end < 0 ? s.size() : end + tag.size();
}

// Index just past the parameter marker starting at `i` (a ':'), or `i` when none starts there.
qsizetype skipParameter(const QString& s, qsizetype i) {
    const QChar n = i + 1 < s.size() ? s[i + 1] : QChar();
    if (n == u'"') return skipQuoted(s, i + 1, u'"');
    if (!isNameStart(n)) return i;
    qsizetype end = i + 2;
    while (end < s.size() && isNamePart(s[end])) ++end;
    return end;
}

}  // namespace

std::vector<SqlToken> tokenizeSql(const QString& sql) {
    using Kind = SqlToken::Kind;
    std::vector<SqlToken> tokens;
    int depth = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c.isSpace()) { ++i; continue; }
        if (sql.mid(i, 2) == u"--") {
            i = sql.indexOf(u'\n', i);
            if (i < 0) i = sql.size();
            continue;
        }
        if (sql.mid(i, 2) == u"/*") { i = skipBlockComment(sql, i); continue; }
        SqlToken t{Kind::Symbol, i, i + 1, depth};
        if (c == u'\'') {
            t.kind = Kind::Other;
            t.end = skipQuoted(sql, i, c);
        } else if (c == u'"') {
            t.kind = Kind::QuotedName;
            t.end = skipQuoted(sql, i, c);
        } else if (c == u'$') {
            t.kind = Kind::Other;
            t.end = skipDollarQuoted(sql, i);
            if (t.end == i) {  // not a quote: "$1", or a lone "$"
                t.end = i + 1;
                while (t.end < sql.size() && sql[t.end].isDigit()) ++t.end;
            }
        } else if (c == u':') {
            const QChar n = i + 1 < sql.size() ? sql[i + 1] : QChar();
            // Taking both characters as one symbol keeps the second colon of "a::int" from being
            // read as the start of a parameter named int.
            if (n == u':' || n == u'=') t.end = i + 2;
            else if (const qsizetype end = skipParameter(sql, i); end > i) t = {Kind::Parameter, i, end, depth};
        } else if (c.isLetter() || c == u'_') {
            t.kind = Kind::Word;
            while (t.end < sql.size() && isNamePart(sql[t.end])) ++t.end;
        } else if (c.isDigit()) {
            t.kind = Kind::Other;
            while (t.end < sql.size() && (sql[t.end].isLetterOrNumber() || sql[t.end] == u'.')) ++t.end;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // The closing parenthesis takes the outer depth, like the opening one, whose token was
            // built before the increment: "f(x)" gives 0, 0, 1, 0. The floor at zero keeps a stray
            // ")" from making later depths negative.
            t.depth = depth = std::max(0, depth - 1);
        }
        tokens.push_back(t);
        i = t.end;
    }
    return tokens;
}

ScannedSql scanParameters(const QString& sql) {
    ScannedSql out;
    out.positional.reserve(sql.size());
    // Names match without regard to case and the first spelling is the one kept: ":Id" and a later
    // ":ID" both become $1, with "Id" in the list.
    auto markerFor = [&out](const QString& name) {
        for (qsizetype k = 0; k < out.names.size(); ++k)
            if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) return QStringLiteral("$%1").arg(k + 1);
        out.names << name;
        return QStringLiteral("$%1").arg(out.names.size());
    };

    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        qsizetype next = i + 1;
        if (c == u'\'' || c == u'"') {
            next = skipQuoted(sql, i, c);
        } else if (c == u'-' && sql.mid(i, 2) == u"--") {
            next = sql.indexOf(u'\n', i);
            if (next < 0) next = sql.size();
        } else if (c == u'/' && sql.mid(i, 2) == u"/*") {
            next = skipBlockComment(sql, i);
        } else if (c == u'$') {
            // For "$1" the helper returns i itself; the minimum of one character keeps the loop
            // moving.
            next = std::max(skipDollarQuoted(sql, i), i + 1);
        } else if (c == u':') {
            const QChar n = i + 1 < sql.size() ? sql[i + 1] : QChar();
            if (n == u':' || n == u'=') {
                next = i + 2;
            } else if (n == u'"') {
                const qsizetype end = skipQuoted(sql, i + 1, u'"');
                // Drops the colon and both outer quotes, three characters in all: for :"A""B" at
                // 0, end is 7, the four characters from 2 are A""B, and the name is A"B.
                const QString name = sql.mid(i + 2, end - i - 3).replace(QStringLiteral("\"\""), QStringLiteral("\""));
                out.positional += markerFor(name);
                i = end;
                continue;
            } else if (isNameStart(n)) {
                qsizetype end = i + 2;
                while (end < sql.size() && isNamePart(sql[end])) ++end;
                out.positional += markerFor(sql.mid(i + 1, end - i - 1));
                i = end;
                continue;
            }
        }
        out.positional += QStringView(sql).mid(i, next - i);
        i = next;
    }
    return out;
}

}  // namespace db
