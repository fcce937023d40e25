#include "charges/ChargeCancellation.h"

#include "charges/ChargePosting.h"
#include "components/audit/DepartmentAudit.h"
#include "components/pharmapick/DrugItem.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "shared/PatientLookups.h"
#include "shared/ProcedureBuilders.h"
#include "shared/StockLookups.h"

#include <QHash>
#include <QLocale>

#include <iterator>
#include <utility>

namespace charges {

const QString kNoCancelRight = QStringLiteral("You are not allowed to cancel charges.");
const QString kNothingToRevoke = QStringLiteral("There are no charges to be revoke.");
const QString kAlreadyZero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!");
const QString kConfirmCancel = QStringLiteral("Are you sure you want to Cancel this item?");
const QString kBatchNotAllowed = QStringLiteral("Cancelling a whole package is not allowed.");

namespace {

const QString kUnitDepartment = QStringLiteral("HD");

// Live charging rows: not a reversal (Status "C") and not cancelled.
const QString kLiveColumns = QStringLiteral(
    "SELECT HospNum, RevenueID, ItemID, Description, Quantity, Amount, RefNum, UserID, LocationID, PackageCode, "
    "PackageName, RequestNum, [LineNo] FROM HEMODIALYSIS..tbHemoCharging ");
const QString kLive = QStringLiteral(" AND COALESCE(Status, '') <> 'C' AND CancelledBy IS NULL");
const QString kOrder = QStringLiteral(" ORDER BY TransDate, RefNum, [LineNo]");

QString numberText(const QVariant& v)
{
    if (v.isNull())
        return {};
    return QLocale::c().toString(v.toDouble(), 'f', 2);
}

QString plainNumber(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("0");
    const double d = v.toDouble();
    // Whole amounts, the common case, without the slower floating-point formatting.
    if (d == double(qint64(d)) && d < 1e15 && d > -1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

QList<PostedLine> readLines(const db::Recordset& rs)
{
    QList<PostedLine> out;
    out.reserve(rs.recordCount());
    // The columns are found once, by name.
    enum Column { Hosp, Dept, Item, Description, Quantity, Amount, Slip, Encoder, Location, Code, Name, Request, Line };
    static const char* const names[] = {"HospNum",     "RevenueID",  "ItemID", "Description", "Quantity",
                                        "Amount",      "RefNum",     "UserID", "LocationID",  "PackageCode",
                                        "PackageName", "RequestNum", "LineNo"};
    int at[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        at[i] = rs.fieldIndex(QString::fromLatin1(names[i]));
    for (int r = 0; r < rs.recordCount(); ++r) {
        auto t = [&](Column c) {
            const QVariant v = rs.at(r, at[c]);
            return v.isNull() ? QString() : v.toString().trimmed();
        };
        PostedLine l;
        l.hospNum = t(Hosp);
        l.department = t(Dept);
        l.item = t(Item);
        l.description = t(Description);
        l.quantity = plainNumber(rs.at(r, at[Quantity]));
        l.amount = plainNumber(rs.at(r, at[Amount]));
        l.slip = t(Slip);
        l.encoder = t(Encoder);
        l.location = t(Location);
        l.packageCode = t(Code);
        l.packageName = t(Name);
        l.requestNum = t(Request);
        l.lineNo = rs.at(r, at[Line]);
        out.append(std::move(l));
    }
    return out;
}

QList<PostedLine> liveRows(core::AppContext& ctx, const QString& idNum)
{
    return readLines(
        ctx.db().query(kLiveColumns + QStringLiteral("WHERE IdNum = ?") + kLive + kOrder, {idNum.trimmed()}));
}

// The package lines of the rows: one per slip and package, in the order of
// their first items, the amount the items' sum.
QList<PostedLine> gather(QList<PostedLine> rows, const QString& packageDepartment, bool keepItems)
{
    QList<PostedLine> out;
    QHash<QString, qsizetype> packages;
    out.reserve(rows.size());
    for (PostedLine& row : rows) {
        if (row.packageCode.isEmpty()) {
            if (keepItems)
                out.append(std::move(row));
            continue;
        }
        const QString key = row.slip + QChar(0) + row.packageCode;
        const auto found = packages.constFind(key);
        if (found != packages.cend()) {
            PostedLine& p = out[*found];
            p.amount = QString::number(p.amount.toDouble() + row.amount.toDouble(), 'g', 15);
            continue;
        }
        PostedLine p = row;
        p.isPackage = true;
        p.department = packageDepartment;
        p.item = row.packageCode;
        p.description = row.packageName;
        p.quantity = QStringLiteral("1");
        p.location.clear();
        p.requestNum.clear();
        p.lineNo = QVariant();
        packages.insert(key, out.size());
        out.append(p);
    }
    return out;
}

// The charging row of the line, matched on its place on the slip.
const QString kRowKey = QStringLiteral("IdNum = ? AND RefNum = ? AND ItemID = ? AND RevenueID = ? "
                                       "AND ([LineNo] = ? OR ([LineNo] IS NULL AND ? IS NULL))");

QVariantList rowKey(const QString& idNum, const PostedLine& l)
{
    return {idNum, l.slip, l.item, l.department, l.lineNo, l.lineNo};
}

int reversalRows(db::Connection& c, const QString& idNum, const PostedLine& l)
{
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS n FROM HEMODIALYSIS..tbHemoCharging WHERE IdNum = ? AND "
                              "RefNum = ? AND ItemID = ? AND RevenueID = ? AND Status = 'C'"),
               {idNum, l.slip, l.item, l.department})
        .value(0)
        .toInt();
}

// The reversing charging row: the line's values negated, Status "C", the reason as its remark.
void insertReversal(db::Connection& c, const Cancellation& o, const PostedLine& l, const QString& kind,
                    const QString& employee, const QDateTime& now)
{
    c.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, ItemID, "
                             "Description, Quantity, Amount, TransDate, UserID, EmployeeID, PatientType, Status, "
                             "RoomID, PackageCode, PackageName, LocationID, RequestNum, Remarks) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'C', ?, ?, ?, ?, ?, ?)"),
              {l.hospNum, o.idNum, l.slip, l.department, l.item, l.description, -l.quantity.toDouble(),
               -l.amount.toDouble(), now, o.validatedUser, employee, kind, o.roomId,
               l.packageCode.isEmpty() ? QVariant() : QVariant(l.packageCode),
               l.packageName.isEmpty() ? QVariant() : QVariant(l.packageName),
               l.location.isEmpty() ? QVariant() : QVariant(l.location), l.requestNum, o.reason});
}

void reverseStockLine(core::AppContext& ctx, const Cancellation& o, const PostedLine& l, const DepartmentStock& stock,
                      const QString& kind, const QString& employee, const QDateTime& now)
{
    db::Connection& c = ctx.db();
    const QString location = l.location.isEmpty() ? stock.location : l.location;
    const QString revenue =
        shared::GetInventoryType(ctx, location) == QStringLiteral("C") ? QStringLiteral("CS") : QStringLiteral("PH");
    components::StockCardLine s;
    s.HospNum = l.hospNum;
    s.IdNum = o.idNum;
    s.ItemID = l.item;
    s.TransDate = now;
    s.RefNum = l.slip;
    s.Quantity = -l.quantity.toDouble();
    s.QtyIssued = 0;
    s.Amount = -core::Money::fromString(l.amount).value_or(core::Money());
    s.UserID = employee;
    s.LocationID = location;
    s.RoomID = o.roomId;
    s.Extra15 = 1;
    s.RevenueID = revenue;
    s.StockCardRevenueID = revenue;
    s.TransType = QStringLiteral("C");
    s.PatientType = o.stockCardPatientKind.isEmpty() ? kind : o.stockCardPatientKind;
    s.Extra26 = 0;
    s.EncoderID = o.validatedUser;
    components::DrugItem::instance(ctx).Drug.AppendStockCard(s);
    c.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET PackageID = ? WHERE ItemID = ? AND RefNum = ?"),
              {l.packageCode, l.item, l.slip});
    c.execute(QStringLiteral("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET RecordStatus = 'R' "
                             "WHERE Idnum = ? AND RefNum = ? AND ItemID = ?"),
              {o.idNum, l.requestNum, l.item});
    insertReversal(c, o, l, kind, employee, now);
}

void reverseOtherLine(core::AppContext& ctx, const Cancellation& o, const PostedLine& l, const QString& kind,
                      const QString& employee, const QDateTime& now)
{
    db::Connection& c = ctx.db();
    const int before = reversalRows(c, o.idNum, l);
    c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spHemo_UpdateCharging"),
                    {l.hospNum, o.idNum, l.item, l.amount, l.quantity, now, l.department, employee, kind,
                     QStringLiteral("C"), QString(), l.slip, QString()});
    // Where the procedure writes its reversal elsewhere, the unit's row is added.
    if (reversalRows(c, o.idNum, l) == before)
        insertReversal(c, o, l, kind, employee, now);
}

} // namespace

QList<PostedLine> ListPostedCharges(core::AppContext& ctx, const QString& idNum, const QString& packageDepartment)
{
    return gather(liveRows(ctx, idNum), packageDepartment, true);
}

QList<PostedLine> ListPostedPackages(core::AppContext& ctx, const QString& idNum, const QString& packageDepartment)
{
    return gather(readLines(ctx.db().query(kLiveColumns + QStringLiteral("WHERE IdNum = ? AND PackageCode <> ''") +
                                               kLive + kOrder,
                                           {idNum.trimmed()})),
                  packageDepartment, false);
}

QList<PostedLine> PackageItems(core::AppContext& ctx, const QString& idNum, const QString& slip,
                               const QString& packageCode)
{
    return readLines(ctx.db().query(
        kLiveColumns + QStringLiteral("WHERE IdNum = ? AND RefNum = ? AND PackageCode = ?") + kLive + kOrder,
        {idNum.trimmed(), slip, packageCode}));
}

QStringList PostedLineCells(const PostedLine& l)
{
    return {l.department, l.item,    l.description, l.quantity, numberText(l.amount.toDouble()),
            l.slip,       l.encoder, l.location};
}

std::optional<double> VerifiedAmount(core::AppContext& ctx, const QString& idNum, const QString& item,
                                     const QString& slip, const QString& department)
{
    const db::Recordset rs =
        ctx.db().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_VerifyCharges"),
                               {idNum.trimmed(), item, slip, department});
    if (rs.isEmpty())
        return std::nullopt;
    const QVariant amount = rs.value(QStringLiteral("Amount"));
    return amount.isNull() ? 0.0 : amount.toDouble();
}

QString CancelRefusal(core::AppContext& ctx, const QString& idNum, const PostedLine& line)
{
    const auto amount = VerifiedAmount(ctx, idNum, line.item, line.slip, line.department);
    if (!amount || *amount <= 0)
        return kAlreadyZero;
    // The log-book row of this item under the charge's request number.
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("SELECT RecordStatus FROM HEMODIALYSIS..tbHemodialysisLogbook "
                                          "WHERE Idnum = ? AND RefNum = ? AND ItemID = ?"),
                           1, {idNum.trimmed(), line.requestNum, line.item});
    if (!rs.isEmpty() && rs.text(QStringLiteral("RecordStatus")).trimmed() == QStringLiteral("R"))
        return kAlreadyZero;
    return {};
}

int CancelCharges(core::AppContext& ctx, const Cancellation& o, const QList<PostedLine>& lines)
{
    db::Connection& c = ctx.db();
    auto tx = c.transaction(db::TransactionMode::Immediate);
    const QDateTime now = c.serverNow();
    const QString kind = PatientKind(o.idNum);
    const QString employee = shared::SignedInEmployeeCode(ctx);
    QHash<QString, DepartmentStock> departments;
    int cancelled = 0;
    for (const PostedLine& l : lines) {
        if (l.isPackage)
            throw db::Error(QStringLiteral("cancel the charge"), QStringLiteral("HEMODIALYSIS..tbHemoCharging"),
                            QStringLiteral("a package line is cancelled through its items"));
        // Checked again under the write lock: a charge another workstation
        // cancelled meanwhile is never reversed twice.
        if (!CancelRefusal(ctx, o.idNum, l).isEmpty())
            throw db::Error(QStringLiteral("cancel the charge"), QStringLiteral("Hemodialysis..spKidney_VerifyCharges"),
                            l.slip + QStringLiteral(" - ") + l.item + QStringLiteral(": nothing is left to cancel"));
        const double before = VerifiedAmount(ctx, o.idNum, l.item, l.slip, l.department).value_or(0);
        if (!departments.contains(l.department))
            departments.insert(l.department, StockDepartment(c, l.department));
        const DepartmentStock& stock = departments[l.department];
        if (stock.isStock())
            reverseStockLine(ctx, o, l, stock, kind, employee, now);
        else
            reverseOtherLine(ctx, o, l, kind, employee, now);
        const int marked =
            c.execute(QStringLiteral("UPDATE HEMODIALYSIS..tbHemoCharging SET CancelledBy = ?, "
                                     "CancelDate = ?, CancelReason = ? WHERE ") +
                          kRowKey + QStringLiteral(" AND COALESCE(Status, '') <> 'C' AND CancelledBy IS NULL"),
                      QVariantList{o.validatedUser, now, o.reason} + rowKey(o.idNum, l));
        if (marked == 0)
            throw db::Error(QStringLiteral("cancel the charge"), QStringLiteral("HEMODIALYSIS..tbHemoCharging"),
                            l.slip + QStringLiteral(" - ") + l.item + QStringLiteral(": the charge was not found"));
        // It succeeds only when the reversal stands: the charge's net amount went down.
        const auto left = VerifiedAmount(ctx, o.idNum, l.item, l.slip, l.department);
        if (!left || *left >= before)
            throw db::Error(QStringLiteral("cancel the charge"), QStringLiteral("Hemodialysis..spHemo_UpdateCharging"),
                            l.slip + QStringLiteral(" - ") + l.item + QStringLiteral(": the reversal was not written"));
        components::SaveAuditTrail_UserLogFile(ctx, kUnitDepartment, o.validatedUser,
                                               QStringLiteral("Cancel Charges for Patient: ") + o.patientName +
                                                   QStringLiteral("( ") + l.slip + QStringLiteral(" - ") + l.item +
                                                   QStringLiteral(" ) Reason: ") + o.reason);
        ++cancelled;
    }
    tx.commit();
    return cancelled;
}

bool FlagIsSet(const QVariant& v)
{
    if (v.isNull())
        return false;
    const QString t = v.toString().trimmed();
    return t == u'1' || t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || t == QStringLiteral("-1");
}

bool HasCancelRight(core::AppContext& ctx, const QString& employeeCode)
{
    const db::Recordset rs = shared::UserConnection(ctx).firstRows(
        QStringLiteral("Select isCancelCharges from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?"), 1,
        {employeeCode});
    return !rs.isEmpty() && FlagIsSet(rs.value(QStringLiteral("isCancelCharges")));
}

QList<PostedLine> LiveCharge(core::AppContext& ctx, const QString& idNum, const QString& slip, const QString& item,
                             const QString& department)
{
    return readLines(ctx.db().query(
        kLiveColumns + QStringLiteral("WHERE IdNum = ? AND RefNum = ? AND ItemID = ? AND RevenueID = ?") + kLive +
            kOrder,
        {idNum.trimmed(), slip.trimmed(), item.trimmed(), department.trimmed()}));
}

QList<PostedLine> RequestCharges(core::AppContext& ctx, const QString& requestNum)
{
    return readLines(
        ctx.db().query(kLiveColumns + QStringLiteral("WHERE RequestNum = ?") + kLive + kOrder, {requestNum.trimmed()}));
}

void ReprintChargeSlip(core::AppContext& ctx, const QString& slip, const QString& idNum, QWidget* parent)
{
    PrintChargeSlip(ctx, slip, idNum.trimmed(), parent, QStringLiteral("REPRINT COPY"));
    components::SaveAuditTrail_UserLogFile(ctx, kUnitDepartment, shared::SignedInEmployeeCode(ctx),
                                           QStringLiteral("Re-Print Chargeslip : ") + slip);
}

} // namespace charges
