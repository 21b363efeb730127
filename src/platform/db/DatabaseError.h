#pragma once
#include <QString>
#include <exception>
#include <stdexcept>

namespace db {

// A failure reported by the server (or by libpq on its way there), with the server's own
// primary message, detail, hint and SQLSTATE kept for the error dialog.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& message, const QString& sqlState = {}, const QString& detail = {},
                  const QString& hint = {}, const QString& context = {})
        : std::runtime_error(message.toStdString()),
          message_(message), sqlState_(sqlState), detail_(detail), hint_(hint), context_(context) {}

    QString message() const { return message_; }
    QString sqlState() const { return sqlState_; }
    QString detail() const { return detail_; }
    QString hint() const { return hint_; }
    QString context() const { return context_; }
    // The connection to the server was lost (SQLSTATE class 08), as opposed to one that
    // could not be opened in the first place (08001).
    bool connectionLost() const {
        return sqlState_.startsWith(QLatin1String("08")) && sqlState_ != QLatin1String("08001");
    }

private:
    QString message_, sqlState_, detail_, hint_, context_;
};

// Whether a caught failure is a lost connection.
inline bool connectionLost(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseError& e) {
        return e.connectionLost();
    } catch (...) {
        return false;
    }
}

}  // namespace db
