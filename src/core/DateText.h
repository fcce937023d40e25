#pragma once

#include <QString>
#include <QVariant>

namespace core {

// A date shown or typed as text ("MM/dd/yyyy", "M/d/yyyy" or "yyyy-MM-dd") as a QDate, and
// with a time after it ("hh:mm:ss AP", "hh:mm AP") as a QDateTime, so that it binds as a date;
// blank text as a Null date; any other text as it stands.
QVariant dateValue(const QString& text);

} // namespace core
