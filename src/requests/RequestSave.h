#pragma once

// The save of a pharmacy or supply request: every complete grid row appended to
// the unit's log book with its audit line, in one transaction under the write
// lock, the request number drawn inside it.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace requests {

// One complete row as the log book takes it.
struct RequestLine {
    QString code, amount, quantity, dosage, remarks, description, flag;
};

struct RequestHeader {
    QString hospNum, idNum, patientType, doctor, encoder;
    QString kind;          // "PH" or "CS"
    bool numbered = false; // the unit prints request forms: the 19th value
};

// Advances HemoDialysis..tbNurseHemoSlip.RequestNum by one and answers the
// revenue id followed by the new value; must run inside the save's
// transaction, whose write lock makes the read and the write one step. A
// counter without a row starts at 1.
QString DrawRequestNumber(db::Connection& c, const QString& revenueId);

// Writes the lines (and, with header.numbered, draws the number) in one
// transaction; answers the request number (empty when not numbered). Any
// error rolls everything back and reaches the caller.
QString SaveRequestLines(core::AppContext& ctx, const RequestHeader& header, const QList<RequestLine>& lines);

QString Get_PatientType(core::AppContext& ctx, const QString& idNum);
QString GetOutpatientDoctor(core::AppContext& ctx, const QString& idNum);

} // namespace requests
