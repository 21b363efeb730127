/*
 * Measures what a connection exchanges with the PostgreSQL server by letting libpq trace its
 * messages into a memory stream. reset starts an empty trace, messages cuts it into single
 * messages, and count, statements, writes and report are worked out from those. The connection
 * must outlive this object, which stops the trace in its destructor.
 */
#include "support/RoundTrips.h"

#include <QList>
#include <QRegularExpression>

#include <stdexcept>

RoundTrips::RoundTrips(PGconn* conn) : conn_(conn) { reset(); }

RoundTrips::~RoundTrips() {
    // Tracing stops before the stream is closed, and the buffer is freed last, because closing the
    // stream still writes to it.
    PQuntrace(conn_);
    if (stream_) std::fclose(stream_);
    std::free(buffer_);
}

void RoundTrips::reset() {
    PQuntrace(conn_);
    if (stream_) std::fclose(stream_);
    std::free(buffer_);
    buffer_ = nullptr;
    size_ = 0;
    stream_ = open_memstream(&buffer_, &size_);
    if (!stream_) throw std::runtime_error("open_memstream failed");
    PQtrace(conn_, stream_);
    // Set after PQtrace, which clears the flags. Without timestamps each message begins with F or
    // B, as the patterns below expect.
    PQsetTraceFlags(conn_, PQTRACE_SUPPRESS_TIMESTAMPS);
}

QByteArray RoundTrips::trace() {
    // The buffer pointer and the size are up to date only after a flush.
    std::fflush(stream_);
    return QByteArray(buffer_, static_cast<qsizetype>(size_));
}

// The traced messages, each "F|B <length> <name> <fields>"; a statement's text may span lines.
QStringList RoundTrips::messages() {
    static const QRegularExpression start(QStringLiteral(R"(\n(?=[FB]\t\d+\t))"));
    return QString::fromUtf8(trace()).split(start, Qt::SkipEmptyParts);
}

// A trip is counted at the first server message after one or more client messages, so F F B B F B
// makes two.
int RoundTrips::count() {
    int trips = 0;
    bool sending = false;
    for (const QString& message : messages()) {
        if (message.startsWith(u'F')) {
            sending = true;
        } else if (sending) {
            sending = false;
            ++trips;
        }
    }
    return trips;
}

// Only Query and Parse messages carry a statement's text, so running an already prepared statement
// again adds nothing. Line breaks and runs of spaces become single spaces.
QStringList RoundTrips::statements() {
    // F <length> Query "text"   or   F <length> Parse "name" "text" <n> <oid>...
    static const QRegularExpression query(QStringLiteral(R"re(^F\t\d+\tQuery\t "(.*)"\s*$)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression parse(QStringLiteral(R"re(^F\t\d+\tParse\t "[^"]*" "(.*)" \d+(?: \d+)*\s*$)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (const QString& message : messages()) {
        QRegularExpressionMatch m = query.match(message);
        if (!m.hasMatch()) m = parse.match(message);
        if (m.hasMatch()) texts << m.captured(1).simplified();
    }
    return texts;
}

// Goes by the first word alone: "update t set a = 1" is listed, "select 1" is not.
QStringList RoundTrips::writes() {
    static const QRegularExpression leitura(
        QStringLiteral(R"(^(SELECT|WITH|BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE|START TRANSACTION|SET TRANSACTION)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList escritas;
    for (const QString& s : statements())
        if (!leitura.match(s).hasMatch()) escritas << s;
    return escritas;
}

// Each statement after the number of the round trip that carried it.
QString RoundTrips::report() {
    static const QRegularExpression query(QStringLiteral(R"re(^F\t\d+\tQuery\t "(.*)"\s*$)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression parse(QStringLiteral(R"re(^F\t\d+\tParse\t "[^"]*" "(.*)" \d+(?: \d+)*\s*$)re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList lines;
    // The number rises when the server answers, so two statements sent together share it: "1:
    // BEGIN", then "2: ..." twice.
    int trip = 1;
    bool sending = false;
    for (const QString& message : messages()) {
        if (message.startsWith(u'F')) {
            sending = true;
            QRegularExpressionMatch m = query.match(message);
            if (!m.hasMatch()) m = parse.match(message);
            if (m.hasMatch()) lines << QStringLiteral("%1: %2").arg(trip).arg(m.captured(1).simplified());
        } else if (sending) {
            sending = false;
            ++trip;
        }
    }
    return lines.join(u'\n');
}
