#include "db/Error.h"

namespace db {

Error::Error(QString action, QString statement, QString driverText, Kind kind)
    : std::runtime_error((action + QStringLiteral(": ") + driverText).toStdString()), action_(std::move(action)),
      statement_(std::move(statement)), driverText_(std::move(driverText)), kind_(kind)
{
}

QString Error::userMessage() const
{
    QString text =
        QStringLiteral("Could not %1.").arg(action_.isEmpty() ? QStringLiteral("complete the operation") : action_);
    if (!driverText_.isEmpty())
        text += QStringLiteral("\n\n") + driverText_;
    return text;
}

} // namespace db
