#pragma once

// Posting the lines of a charge entry (the charge window's, the receivable
// window's): the checks before the save, the charge-slip number, every line
// written by the kind of its department in one transaction under the write
// lock with the audit line, and the charge slip printed from the rows stored
// under its number. No widgets: the windows read their grid and boxes into a
// header and lines and ask for the user validation themselves.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}
namespace ui {
class EntryGridModel;
}

namespace charges {

// The posting patient and what the window adds to every line.
struct PostingHeader {
    QString hospNum;
    QString idNum;
    QString patientName;
    QString roomId;   // the admission's room, "OPD" for outpatients
    QString deptCode; // stored as the window holds it
    QString doctorId; // requesting doctors
    QString doctorName;
    QString doctorId2;
    bool lateCharge = false; // receivable (late) charges
};

// One line of the entry grid as it is posted.
struct PostingLine {
    int row = 0;
    QString department, item, description, quantity, unitPrice, amount, stat;
    QString packageName, packageCode, packageAmount; // columns 8, 9 and 10 of a package line
    bool isPackage() const { return !packageCode.trimmed().isEmpty(); }
};

// The stock location of a department and the revenue its stock card records
// (BUILD_FILE..tbCoRevenueCode); no location: not a stock department.
struct DepartmentStock {
    QString location;
    QString stockCardRevenue;
    bool isStock() const { return !location.isEmpty(); }
};
DepartmentStock StockDepartment(db::Connection& c, const QString& department);
// The same, nothing for a department the revenue codes lack.
std::optional<DepartmentStock> FindDepartmentStock(db::Connection& c, const QString& department);

// The lines of the grid: every data row with an entry.
QList<PostingLine> ReadPostingLines(const ui::EntryGridModel& grid);

// Why the grid cannot be posted: no line, or the first line the line entry's
// row check refuses (the text names its row). Empty when every line is sound.
QString CheckPostingLines(core::AppContext& ctx, const ui::EntryGridModel& grid, const QString& visa);

// "I" for an in-patient admission (all digits), "O" for an outpatient visit.
QString PatientKind(const QString& idNum);

// The next charge-slip number, drawn inside the caller's Immediate
// transaction: "C" + the counter's number + gSlipNumberSuffix, or with BIR
// numbering the formatted number of the unit's "HD" counter (advanced). A
// number that already stands in the charging rows is passed over. A counter
// that holds no number is refused (ChargeSlipCounterUnsetText).
QString DrawChargeSlipNumber(core::AppContext& ctx, const QString& idNum);

struct PostingResult {
    QString slip;
    QString requestNum;
};

// Writes the lines under one slip and request number with the audit line of
// `encoder` (the validated user), in one transaction; any error rolls all of
// it back, sets gChargeSlipDrawn False and reaches the caller.
// `alsoInTransaction` runs last inside the same transaction.
PostingResult PostCharges(core::AppContext& ctx, const PostingHeader& header, const QList<PostingLine>& lines,
                          const QString& encoder, const std::function<void()>& alsoInTransaction = {});

// Prints the slip (template Chargeslip) in the report viewer, marked with the copy mark.
void PrintChargeSlip(core::AppContext& ctx, const QString& slip, const QString& idNum, QWidget* parent,
                     const QString& copyMark = QStringLiteral("ORIGINAL COPY"));

// The charge-slip counter's last number issued (0 when it has none yet).
qint64 LastChargeSlipNumber(core::AppContext& ctx);
// Whether the charge-slip counter holds a number. A counter the server tables script made
// holds none until the administrator sets the unit's last number: it issues no slip.
bool ChargeSlipCounterIsSet(db::Connection& c);
// What is said while it holds none.
QString ChargeSlipCounterUnsetText();
// Why `next` cannot be the next charge-slip number, empty when it can.
QString RefuseNextChargeSlip(core::AppContext& ctx, const QString& next, qint64 lastIssued);
// Sets the counter so that `next` is drawn next, under the write lock, with
// the audit line "Change Charge Slip : old TO new" of the employee. Answers
// the refusal when the number was refused after all (another workstation drew
// in between), empty when set.
QString SetNextChargeSlip(core::AppContext& ctx, const QString& next, const QString& employee);

} // namespace charges
