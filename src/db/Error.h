#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database failure: what was being done, the statement or procedure, and the
// driver's own text.
class Error : public std::runtime_error {
public:
    // What the failure means for the work in hand, where the driver tells.
    enum class Kind {
        Failed,         // the statement failed
        ServerBusy,     // a lock or query wait ran out (SQL Server)
        LinkDropped,    // the connection to the server broke
        OutcomeUnknown, // the connection broke while a commit was under way
    };

    Error(QString action, QString statement, QString driverText, Kind kind = Kind::Failed);

    const QString& action() const { return action_; }
    const QString& statement() const { return statement_; }
    const QString& driverText() const { return driverText_; }
    Kind kind() const { return kind_; }

    // What the user is shown: what could not be done and why.
    QString userMessage() const;

private:
    QString action_;
    QString statement_;
    QString driverText_;
    Kind kind_ = Kind::Failed;
};

} // namespace db
