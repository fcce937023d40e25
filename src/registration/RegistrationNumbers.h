#pragma once

// The numbers a registration draws: hemodialysis, out-patient admission and
// hospital numbers. Each is drawn on the connection inside the caller's
// write-locked transaction, so two workstations never draw the same one and a
// save that rolls back gives its numbers back.

#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace registration {

// The automatic-number marker of the registration window's number boxes.
inline const QString kAutoMarker = QStringLiteral(" A U T O ");

// The highest all-digit HemoNum of the hemodialysis register plus one; 1 when
// there is none. Values with anything but digits ("1E3", "12A") are ignored.
qint64 GetNewHemoNum(db::Connection& c);

// Advances the out-patient admission counter and returns its new value; empty
// when the counter row is missing (nothing is written then).
std::optional<qint64> GetNewOpdNumber(db::Connection& c);

// A new hospital number from PATIENT_DATA..sp_adm_GetNewHospNum; empty when the
// procedure answered nothing usable.
std::optional<QString> GetNewHospNum(db::Connection& c);

// True when every character of the trimmed text is a digit (and there is one).
bool isAllDigits(const QString& text);

} // namespace registration
