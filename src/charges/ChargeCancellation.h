#pragma once

// The charges posted for an admission: the list the charge window shows (a
// package as one line), the reprint of a slip, and the cancellation of a
// charge or of a package's items on its slip: the refusals in their order, and
// the reversal, statuses and audit line in one transaction. No widgets: the
// windows ask and validate, then call these.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

namespace core {
class AppContext;
}

namespace charges {

// One charging row still standing (not cancelled, not a reversal), or a
// package line gathering the items of one package on one slip.
struct PostedLine {
    QString department, item, description, quantity, amount, slip, encoder, location;
    QString hospNum, requestNum, packageCode, packageName;
    QVariant lineNo; // the line's place on its slip; Null on rows without one
    bool isPackage = false;
};

// The admission's live charging rows in posting order, the items of a package
// gathered into one line at the place of its first item: department
// `packageDepartment`, item the package code, description its name, the
// amount the sum of its items.
QList<PostedLine> ListPostedCharges(core::AppContext& ctx, const QString& idNum, const QString& packageDepartment);
// The admission's live packages, one line each (slip and package).
QList<PostedLine> ListPostedPackages(core::AppContext& ctx, const QString& idNum, const QString& packageDepartment);
// The live items of one package on one slip.
QList<PostedLine> PackageItems(core::AppContext& ctx, const QString& idNum, const QString& slip,
                               const QString& packageCode);

// The grid cells of a list line: columns 1 to 8 (department, item,
// description, quantity, amount, slip, encoder, location).
QStringList PostedLineCells(const PostedLine& line);

// The net amount of a charge (Hemodialysis..spKidney_VerifyCharges); nullopt
// when the charge is not found.
std::optional<double> VerifiedAmount(core::AppContext& ctx, const QString& idNum, const QString& item,
                                     const QString& slip, const QString& department);

extern const QString kNoCancelRight;   // "You are not allowed to cancel charges."
extern const QString kNothingToRevoke; // "There are no charges to be revoke."
extern const QString kAlreadyZero;     // "Can't Cancel this Charges. The Total Amount is already Zero!"
extern const QString kConfirmCancel;   // "Are you sure you want to Cancel this item?"
extern const QString kBatchNotAllowed;

// Why the line cannot be cancelled (kAlreadyZero), empty when it can: not
// found or at zero or less by spKidney_VerifyCharges, or its log-book row
// (the request number and item of its charging row) revoked already.
QString CancelRefusal(core::AppContext& ctx, const QString& idNum, const PostedLine& line);

struct Cancellation {
    QString idNum;
    QString patientName;
    QString roomId;
    QString validatedUser; // who answers for it
    QString reason;
    // The patient kind of a stock line's reversing stock-card row; empty: by
    // the admission number (PatientKind).
    QString stockCardPatientKind;
};

// Cancels the lines (charges, never package lines) in one Immediate
// transaction: for each a reversing row (stock: the stock card with its
// package stamp and the log-book row revoked; other: spHemo_UpdateCharging),
// the original charging row marked with the validated user, the server time
// and the reason, and the audit line. A line found at zero or less inside the
// transaction, or whose reversal was not written, rolls all of it back with a
// db::Error. Answers the number of lines cancelled.
int CancelCharges(core::AppContext& ctx, const Cancellation& order, const QList<PostedLine>& lines);

// True when a flag column holds 1 or True.
bool FlagIsSet(const QVariant& v);

// Whether the employee's rights row lets them cancel charges (isCancelCharges).
bool HasCancelRight(core::AppContext& ctx, const QString& employeeCode);

// The live charging rows of one charge: the admission's rows of the item and
// department on the slip, in posting order.
QList<PostedLine> LiveCharge(core::AppContext& ctx, const QString& idNum, const QString& slip, const QString& item,
                             const QString& department);

// The live charges of a request of the department log book.
QList<PostedLine> RequestCharges(core::AppContext& ctx, const QString& requestNum);

// Reprints the slip as posted, marked "REPRINT COPY", then writes the audit
// line "Re-Print Chargeslip : " + slip of the signed-in employee.
void ReprintChargeSlip(core::AppContext& ctx, const QString& slip, const QString& idNum, QWidget* parent);

} // namespace charges
