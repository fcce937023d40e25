#include "charges/ChargePosting.h"

#include "components/audit/DepartmentAudit.h"
#include "components/pharmapick/DrugItem.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "shared/ChargePricing.h"
#include "shared/PatientLookups.h"
#include "shared/ProcedureBuilders.h"
#include "shared/StockLookups.h"
#include "shared/reports/ReportFrame.h"
#include "ui/EntryGrid.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace charges {

namespace {

const QString kCounterTable = QStringLiteral("HEMODIALYSIS..tbHemoChargeSlipCounter");
const QString kCounterColumn = QStringLiteral("ChargeSlipNum");
const QString kUnitDepartment = QStringLiteral("HD");
const QString kNoLines = QStringLiteral("Cannot continue. No Data to save !");
// Draws passed over before the save gives up: far more than any run of slips
// the older cash forms' counter can have issued under the same numbers.
constexpr int kMaxDraws = 1000;

QString moneyText(const QString& cell)
{
    return ui::leadingNumber(cell).toString();
}

QVariant emptyAsNull(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text);
}

bool slipStands(db::Connection& c, const QString& slip)
{
    return !c.firstRows(QStringLiteral("SELECT RefNum FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ?"), 1, {slip})
                .isEmpty();
}

// A line's values in the forms the statements take, worked out once.
struct LineValues {
    QString department, item, description, quantity, amount;
    core::Money quantityValue, amountValue;
    QVariant unitPrice, packageCode, packageName, packageAmount;
    QString packageCodeText, stat;

    explicit LineValues(const PostingLine& l)
        : department(l.department.trimmed()), item(l.item.trimmed()), description(l.description.trimmed()),
          quantityValue(ui::leadingNumber(l.quantity)), amountValue(ui::leadingNumber(l.amount)),
          packageCodeText(l.packageCode.trimmed())
    {
        quantity = quantityValue.toString();
        amount = amountValue.toString();
        unitPrice = l.unitPrice.trimmed().isEmpty() ? QVariant() : QVariant(moneyText(l.unitPrice));
        packageCode = emptyAsNull(packageCodeText);
        packageName = emptyAsNull(l.packageName.trimmed());
        packageAmount = l.packageAmount.trimmed().isEmpty() ? QVariant() : QVariant(moneyText(l.packageAmount));
        stat = l.isPackage() ? QString() : l.stat.trimmed();
    }
};

// Everything one charging row holds.
struct ChargingRow {
    const PostingHeader* h = nullptr;
    const LineValues* line = nullptr;
    QString slip, requestNum, kind, encoder, employee, doctorId, doctorName, location, chargeType;
    QDateTime now;
    int lineNo = 0;

    QVariantList values() const
    {
        const LineValues& l = *line;
        return {h->hospNum,
                h->idNum,
                slip,
                l.department,
                l.item,
                l.description,
                l.quantity,
                l.amount,
                now,
                encoder,
                kind,
                doctorId,
                doctorName,
                h->roomId,
                l.packageCode,
                lineNo,
                l.unitPrice,
                l.stat,
                emptyAsNull(location),
                chargeType,
                h->deptCode,
                requestNum,
                l.packageName,
                l.packageAmount,
                h->doctorId2,
                h->lateCharge ? 1 : 0,
                employee};
    }
};

const QString kChargingColumns = QStringLiteral(
    "HospNum, IdNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, PatientType, "
    "DoctorID, DoctorName, RoomID, PackageCode, [LineNo], UnitPrice, StatFlag, LocationID, ChargeType, SectionID, "
    "RequestNum, PackageName, PackageAmount, DoctorID2, LateCharge, EmployeeID");

void insertCharging(db::Connection& c, const QVariantList& values)
{
    static const QString sql = QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (") + kChargingColumns +
                               QStringLiteral(", Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                              "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')");
    c.execute(sql, values);
}

void insertCharging(db::Connection& c, const ChargingRow& row)
{
    insertCharging(c, row.values());
}

// The charging row spGlobal_SaveCharges has just written (on the embedded
// database it writes the unit's row) takes the line's other values; where the
// procedure writes elsewhere, the row is added.
void completeCharging(db::Connection& c, const ChargingRow& row)
{
    const QVariantList all = row.values();
    // The values past the key columns, then the key (which stays as the procedure wrote it).
    QVariantList v;
    v.reserve(all.size() - 1);
    v.append(all.mid(5));
    v.append({all.at(2), all.at(1), all.at(3), all.at(4)});
    const int n = c.execute(
        QStringLiteral("UPDATE HEMODIALYSIS..tbHemoCharging SET Description = ?, Quantity = ?, Amount = ?, "
                       "TransDate = ?, UserID = ?, PatientType = ?, DoctorID = ?, DoctorName = ?, RoomID = ?, "
                       "PackageCode = ?, [LineNo] = ?, UnitPrice = ?, StatFlag = ?, LocationID = ?, ChargeType = ?, "
                       "SectionID = ?, RequestNum = ?, PackageName = ?, PackageAmount = ?, DoctorID2 = ?, "
                       "LateCharge = ?, EmployeeID = ?, Status = '' "
                       "WHERE RefNum = ? AND IdNum = ? AND RevenueID = ? AND ItemID = ? AND [LineNo] IS NULL"),
        v);
    if (n == 0)
        insertCharging(c, all);
}

// The revenue a stock location's lines are charged under.
QString stockRevenue(core::AppContext& ctx, const QString& location)
{
    return shared::GetInventoryType(ctx, location) == QStringLiteral("C") ? QStringLiteral("CS") : QStringLiteral("PH");
}

void postStockLine(core::AppContext& ctx, const ChargingRow& row, const DepartmentStock& stock, const QString& revenue)
{
    db::Connection& c = ctx.db();
    const PostingHeader& h = *row.h;
    const LineValues& l = *row.line;
    components::StockCardLine s;
    s.HospNum = h.hospNum;
    s.IdNum = h.idNum;
    s.ItemID = l.item;
    s.TransDate = row.now;
    s.RefNum = row.slip;
    // The quantity's text read as a double: exact division where the units fit a double's mantissa.
    constexpr std::int64_t exact = std::int64_t(1) << 53;
    const std::int64_t units = l.quantityValue.raw();
    s.Quantity = units > -exact && units < exact ? double(units) / double(core::Money::kScale) : l.quantity.toDouble();
    s.QtyIssued = 0;
    s.Amount = l.amountValue;
    s.UserID = row.employee;
    s.Extra10 = QString();
    s.DoctorID = QString();
    s.LocationID = stock.location;
    s.Extra13 = QString();
    s.RoomID = h.roomId;
    s.Extra15 = 1;
    s.RevenueID = revenue;
    s.StockCardRevenueID = stock.stockCardRevenue.isEmpty() ? revenue : stock.stockCardRevenue;
    s.TransType = QString(); // "C" marks reversals and credit memos
    s.PatientType = row.kind;
    s.Extra26 = 0;
    s.EncoderID = row.encoder;
    components::DrugItem::instance(ctx).Drug.AppendStockCard(s);
    c.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET PackageID = ? WHERE ItemID = ? AND RefNum = ?"),
              {l.packageCodeText, l.item, row.slip});

    c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AppendKidneyLogBook"),
                    {h.hospNum, h.idNum, row.kind, l.item, l.amount, l.quantity, QStringLiteral(" "), h.deptCode,
                     row.now, revenue, h.doctorId, QString(), row.encoder, QString(), l.description,
                     ctx.station.gDepartmentCode, QStringLiteral("N"), QStringLiteral("0"), row.requestNum});
    insertCharging(c, row);
}

void postOtherLine(core::AppContext& ctx, const ChargingRow& row)
{
    db::Connection& c = ctx.db();
    const PostingHeader& h = *row.h;
    const LineValues& l = *row.line;
    shared::spGlobalSaveCharges(ctx, row.kind, h.idNum, h.hospNum, row.slip, l.department, l.item, l.quantity, l.amount,
                                row.doctorId, h.roomId)
        .execute(c);
    completeCharging(c, row);
    shared::spKidneySaveRequest(ctx, h.hospNum, h.idNum, row.requestNum, l.item, l.quantity, l.amount, row.kind,
                                row.doctorId, h.roomId, l.department)
        .execute(c);
}

// The whole-number text of a counter value; nullopt when it is not one.
std::optional<qint64> wholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

QString slipText(core::AppContext& ctx, qint64 n)
{
    return QStringLiteral("C") + QString::number(n) + ctx.unit.gSlipNumberSuffix;
}

} // namespace

DepartmentStock StockDepartment(db::Connection& c, const QString& department)
{
    return FindDepartmentStock(c, department).value_or(DepartmentStock{});
}

std::optional<DepartmentStock> FindDepartmentStock(db::Connection& c, const QString& department)
{
    const db::Recordset rs = c.firstRows(QStringLiteral("SELECT isnull(LocationID,'') AS LocationID, "
                                                        "isnull(StockcardRevenueID,'') AS StockcardRevenueID "
                                                        "FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = ?"),
                                         1, {department});
    if (rs.isEmpty())
        return std::nullopt;
    return DepartmentStock{rs.text(QStringLiteral("LocationID")).trimmed(),
                           rs.text(QStringLiteral("StockcardRevenueID")).trimmed()};
}

QList<PostingLine> ReadPostingLines(const ui::EntryGridModel& grid)
{
    QList<PostingLine> out;
    const ui::EntryGridColumns& k = grid.columns;
    for (int r = 1; r < grid.rows(); ++r) {
        if (!grid.QualifiedRow(r))
            continue;
        PostingLine l;
        l.row = r;
        l.department = grid.cell(r, k.department);
        l.item = grid.cell(r, k.item);
        l.description = grid.cell(r, 3);
        l.quantity = grid.cell(r, k.quantity);
        l.unitPrice = grid.cell(r, k.unitPrice);
        l.amount = grid.cell(r, k.amount);
        l.packageCode = grid.cols() > 9 ? grid.cell(r, 9) : QString();
        // A package line holds its stock location where other lines hold Stat.
        if (!l.isPackage())
            l.stat = grid.cell(r, k.stat);
        else {
            l.packageName = grid.cell(r, 8);
            l.packageAmount = grid.cols() > 10 ? grid.cell(r, 10) : QString();
        }
        out.append(l);
    }
    return out;
}

QString CheckPostingLines(core::AppContext& ctx, const ui::EntryGridModel& grid, const QString& visa)
{
    const QList<PostingLine> lines = ReadPostingLines(grid);
    if (lines.isEmpty())
        return kNoLines;
    const core::Money statRate = shared::GetHemoStatRate(ctx);
    for (const PostingLine& l : lines) {
        const shared::RowFault fault = shared::CheckChargeRow(ctx, grid, l.row, visa, statRate);
        if (fault != shared::RowFault::None)
            return shared::RowFaultText(fault, l.row);
    }
    return {};
}

QString PatientKind(const QString& idNum)
{
    return shared::IsNumericText(idNum) ? QStringLiteral("I") : QStringLiteral("O");
}

QString DrawChargeSlipNumber(core::AppContext& ctx, const QString& idNum)
{
    db::Connection& c = ctx.db();
    if (!ctx.surcharge.gIsForBIR && !ChargeSlipCounterIsSet(c))
        throw db::Error(QStringLiteral("draw the charge-slip number"), kCounterTable, ChargeSlipCounterUnsetText());
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        QString slip;
        if (ctx.surcharge.gIsForBIR) {
            slip = shared::DrawBirSlipNumber(ctx, kUnitDepartment, idNum);
            if (slip.isEmpty())
                throw db::Error(QStringLiteral("draw the charge-slip number"),
                                QStringLiteral("CLINICAL_AREA..tbChargeSlipSetUp"),
                                QStringLiteral("the counter row of department HD is missing"));
        } else {
            slip = slipText(ctx, db::drawNextNumber(c, kCounterTable, kCounterColumn));
        }
        if (!slipStands(c, slip))
            return slip;
    }
    throw db::Error(QStringLiteral("draw the charge-slip number"), kCounterTable,
                    QStringLiteral("%1 numbers in a row are taken already").arg(kMaxDraws));
}

PostingResult PostCharges(core::AppContext& ctx, const PostingHeader& h, const QList<PostingLine>& lines,
                          const QString& encoder, const std::function<void()>& alsoInTransaction)
{
    db::Connection& c = ctx.db();
    ctx.flow.gChargeSlipDrawn = false;
    try {
        auto tx = c.transaction(db::TransactionMode::Immediate);
        PostingResult out;
        out.slip = DrawChargeSlipNumber(ctx, h.idNum);
        ctx.flow.gChargeSlipDrawn = true;
        auto& session = components::SessionContext::instance(ctx);
        session.strHemoRequesNum();
        out.requestNum = session.strHnumber();

        ChargingRow row;
        row.h = &h;
        row.slip = out.slip;
        row.requestNum = out.requestNum;
        row.kind = PatientKind(h.idNum);
        row.encoder = encoder;
        row.employee = shared::SignedInEmployeeCode(ctx);
        row.now = c.serverNow();
        QHash<QString, DepartmentStock> departments;
        QHash<QString, QString> revenues; // of the stock locations

        for (const PostingLine& line : lines) {
            const LineValues l(line);
            if (!departments.contains(l.department))
                departments.insert(l.department, StockDepartment(c, l.department));
            const DepartmentStock& stock = departments[l.department];
            ++row.lineNo;
            row.line = &l;
            const bool doctor = l.department == QStringLiteral("MD");
            row.doctorId = doctor ? l.item : h.doctorId;
            row.doctorName = doctor ? l.description : h.doctorName;
            row.chargeType = doctor ? QStringLiteral("P") : QStringLiteral("D");
            row.location = stock.location;
            if (stock.isStock()) {
                auto revenue = revenues.constFind(stock.location);
                if (revenue == revenues.constEnd())
                    revenue = revenues.insert(stock.location, stockRevenue(ctx, stock.location));
                postStockLine(ctx, row, stock, *revenue);
            } else
                postOtherLine(ctx, row);
        }
        components::SaveAuditTrail_UserLogFile(ctx, kUnitDepartment, encoder,
                                               QStringLiteral("Post Charges for Patient: ") + h.patientName +
                                                   QStringLiteral("( ") + out.slip + QStringLiteral(" ) "));
        if (alsoInTransaction)
            alsoInTransaction();
        tx.commit();
        return out;
    } catch (...) {
        ctx.flow.gChargeSlipDrawn = false;
        throw;
    }
}

void PrintChargeSlip(core::AppContext& ctx, const QString& slip, const QString& idNum, QWidget* parent,
                     const QString& copyMark)
{
    shared::LoadReport(ctx, shared::ReportPath(ctx, QStringLiteral("\\Reports\\Chargeslip.RPT")),
                       {QStringLiteral("Charge Slip No.: ") + slip, slip, idNum, ctx.unit.gRevenueID,
                        ctx.hospital.gCompany, ctx.hospital.gAddress1, copyMark});
    shared::ShowReportViewer(ctx, false, QStringLiteral("Print ChargeSlip"), false, parent);
}

qint64 LastChargeSlipNumber(core::AppContext& ctx)
{
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("SELECT ChargeSlipNum FROM HEMODIALYSIS..tbHemoChargeSlipCounter"), 1);
    if (rs.isEmpty())
        throw db::Error(QStringLiteral("read the charge-slip counter"), kCounterTable,
                        QStringLiteral("the counter row is missing"));
    return rs.isNull(kCounterColumn) ? 0 : rs.value(kCounterColumn).toLongLong();
}

bool ChargeSlipCounterIsSet(db::Connection& c)
{
    const db::Recordset rs =
        c.firstRows(QStringLiteral("SELECT ChargeSlipNum FROM HEMODIALYSIS..tbHemoChargeSlipCounter"), 1);
    return !rs.isEmpty() && !rs.isNull(kCounterColumn);
}

QString ChargeSlipCounterUnsetText()
{
    return QStringLiteral("The unit's charge-slip counter has no number yet, so no charge slip can be issued. The "
                          "database administrator must first set the last charge-slip number the unit issued "
                          "(ChargeSlipNum of HEMODIALYSIS..tbHemoChargeSlipCounter).");
}

QString RefuseNextChargeSlip(core::AppContext& ctx, const QString& next, qint64 lastIssued)
{
    const auto n = wholeNumber(next);
    if (!n || *n <= 0)
        return QStringLiteral("The charge slip number must be a whole number above zero.");
    if (*n <= lastIssued)
        return QStringLiteral("Charge slips up to %1 have been issued already. Enter a number above %2.")
            .arg(slipText(ctx, lastIssued))
            .arg(lastIssued);
    if (shared::ChargeSlipExists(ctx, slipText(ctx, *n)))
        return QStringLiteral("The charge slip %1 is held by the laboratory already.").arg(slipText(ctx, *n));
    return {};
}

QString SetNextChargeSlip(core::AppContext& ctx, const QString& next, const QString& employee)
{
    db::Connection& c = ctx.db();
    auto tx = c.transaction(db::TransactionMode::Immediate);
    const qint64 last = LastChargeSlipNumber(ctx);
    const QString refusal = RefuseNextChargeSlip(ctx, next, last);
    if (!refusal.isEmpty())
        return refusal;
    const qint64 n = *wholeNumber(next);
    c.execute(QStringLiteral("UPDATE HEMODIALYSIS..tbHemoChargeSlipCounter SET ChargeSlipNum = ?"), {n - 1});
    components::SaveAuditTrail_UserLogFile(ctx, kUnitDepartment, employee,
                                           QStringLiteral("Change Charge Slip : ") + QString::number(last + 1) +
                                               QStringLiteral(" TO ") + QString::number(n));
    tx.commit();
    return {};
}

} // namespace charges
