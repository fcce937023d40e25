#pragma once

#include <QString>
#include <QVariant>

namespace core {

// A date shown or typed as text ("MM/dd/yyyy", "M/d/yyyy" or "yyyy-MM-dd") as a QDate, and
// with a time after it ("hh:mm:ss AP", "hh:mm AP") as a QDateTime, so that it binds as a date;
// blank text as a Null date; any other text as it stands.
QVariant dateValue(const QString& text);

// A date, or a date and time, under a display pattern exactly as QDate::toString(pattern) and
// QDateTime::toString(pattern) give it (names in English), written by hand for the usual
// patterns (d, M, yy, yyyy, h, H, m, s in their one- and two-letter forms, ddd, dddd, MMM,
// MMMM, AP, ap and punctuation) and through Qt for any other.
QString formatDate(const QDate& date, const QString& pattern);
QString formatDateTime(const QDateTime& at, const QString& pattern);

} // namespace core
