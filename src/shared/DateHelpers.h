#pragma once

#include <QDate>
#include <QString>

namespace core {
class AppContext;
}

namespace shared {

// A date typed or formatted as text, month first whatever the workstation's
// settings: "mm/dd/yyyy" (also "m/d/yyyy" and with dashes) or "yyyy/mm/dd"
// (also with dashes), blanks around it ignored. Invalid for anything else,
// the empty date mask included.
QDate parseDateText(const QString& text);

// True when start <= date <= end, the three written "yyyy/mm/dd" and compared
// as texts. A date text that is not a date gives False; a bound that is blank,
// the empty date mask or not a date stands for the date itself. The flag does
// not enter the result.
bool IsDateInRange(const QString& date, const QString& start, const QString& end, bool flag = false);

// Whole years from the birth date to `today`: the days between them divided by
// 365.25, rounded down (a birth date in the future gives a negative age); 0 for
// a text that is not a date or is the empty date mask.
int ComputeAgeOn(const QString& birthDate, const QDate& today);

// ComputeAgeOn to the server's current date. The reference date does not enter
// the result (callers pass the admission date).
int ComputeAge(core::AppContext& ctx, const QString& birthDate, const QString& referenceDate = QString());

} // namespace shared
