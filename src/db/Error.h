#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// A database failure: what was being done, the statement or procedure, and the
// driver's own text.
class Error : public std::runtime_error {
public:
    Error(QString action, QString statement, QString driverText);

    const QString& action() const { return action_; }
    const QString& statement() const { return statement_; }
    const QString& driverText() const { return driverText_; }

    // What the user is shown: what could not be done and why.
    QString userMessage() const;

private:
    QString action_;
    QString statement_;
    QString driverText_;
};

} // namespace db
