// The package builder's side of the package store: writing a package's rows,
// reading one back for the edit tab, and the code and department tests.

#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "core/Money.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ChargePricing.h"
#include "shared/ProcedureBuilders.h"
#include "shared/clsBuildPack.h"
#include "ui/EntryGrid.h"
#include "ui/Messages.h"

namespace shared {

namespace {

const QString kInputCheck = QStringLiteral("Input Check");

// The header values every row of a save carries, read from the session context.
struct PackageHeader {
    QString type;
    QString name;
    QString amount;
};

PackageHeader headerOf(core::AppContext& ctx)
{
    components::SessionContext& s = components::SessionContext::instance(ctx);
    PackageHeader h{s.strPackageType(), s.strPackageName(), s.strPackageAmount()};
    if (h.type.trimmed() == u"0")
        h.amount = QStringLiteral("0.00"); // a NON-HMO package has no package amount
    return h;
}

bool isItemRow(const BuildPackageRow& r)
{
    return !r.department.isEmpty();
}

// The check pass of every save: an item row is needed, and none may have a zero amount.
bool passesCheck(core::AppContext& ctx, const QList<BuildPackageRow>& rows)
{
    bool anyItem = false;
    for (const BuildPackageRow& r : rows) {
        if (!isItemRow(r))
            continue;
        anyItem = true;
        if (ui::leadingNumber(r.amount).isZero()) {
            ctx.messages->show(nullptr,
                               QStringLiteral("Please enter the quantity for the exam ") + r.description +
                                   QStringLiteral("."),
                               QStringLiteral("Assessment"), ui::Icon::Warning, ui::Buttons::Ok);
            return false;
        }
    }
    if (!anyItem) {
        ctx.messages->show(nullptr, QStringLiteral("There is no package item to save."), kInputCheck, ui::Icon::Warning,
                           ui::Buttons::Ok);
        return false;
    }
    return true;
}

// A stored number as the builder shows it: the shortest decimal text; empty for Null.
QString storedNumber(const QVariant& v)
{
    if (v.isNull())
        return {};
    const auto m = core::Money::fromVariant(v);
    return m ? PlainDecimal(*m) : v.toString();
}

// The unit price of a stored row: the amount over the quantity (over 1 when the
// quantity is 0), up to 15 significant digits.
QString unitPriceText(const QVariant& amount, const QVariant& quantity)
{
    const double a = amount.toString().toDouble();
    double q = quantity.toString().toDouble();
    if (q == 0)
        q = 1;
    return QString::number(a / q, 'g', 15);
}

} // namespace

ProcedureCall clsBuildPack::spBuildPackage(const QString& RefNum, const QString& ItemID, const QString& RevenueID,
                                           const QString& Quantity, const QString& Amount, const QString& /*UserId*/,
                                           const QString& Description, const QString& PackageType,
                                           const QString& PackageName, const QString& PackageAmount) const
{
    return {QStringLiteral("Hemodialysis"),
            QStringLiteral("spKidney_BuildPackage"),
            {RefNum, ItemID, RevenueID, Quantity, Amount, SignedInEmployeeCode(ctx_), Description, PackageType,
             PackageName, PackageAmount}};
}

ProcedureCall clsBuildPack::spUpdatePackage(const QString& RefNum, const QString& ItemID, const QString& RevenueID,
                                            const QString& Quantity, const QString& Amount, const QString& /*UserId*/,
                                            const QString& Description, const QString& OldCode,
                                            const QString& PackageType, const QString& PackageName,
                                            const QString& PackageAmount) const
{
    return {QStringLiteral("Hemodialysis"),
            QStringLiteral("spKidney_UpdatePackage"),
            {RefNum, ItemID, RevenueID, Quantity, Amount, SignedInEmployeeCode(ctx_), Description, OldCode, PackageType,
             PackageName, PackageAmount}};
}

bool clsBuildPack::SaveBuildPackage(QString& StrRefnum, const QString& codeBox, const QList<BuildPackageRow>& rows)
{
    if (!passesCheck(ctx_, rows))
        return false;
    StrRefnum = codeBox;
    const PackageHeader h = headerOf(ctx_);
    const QString employee = SignedInEmployeeCode(ctx_);
    db::Connection& c = ctx_.db();
    QString refusal;
    QString refusalTitle;
    {
        auto tx = c.transaction();
        // The code is tested again under the write lock, so that two
        // workstations cannot both create it.
        if (StrRefnum.trimmed().isEmpty()) {
            refusal = QStringLiteral("Input Package Code...");
            refusalTitle = QStringLiteral("Hemodialysis");
        } else if (ValidateCode(StrRefnum)) {
            refusal = QStringLiteral("Package Code Already Exist!");
            refusalTitle = kInputCheck;
        } else {
            for (const BuildPackageRow& r : rows)
                if (isItemRow(r))
                    spBuildPackage(StrRefnum, r.itemCode, r.department, r.quantity, r.amount, employee, r.description,
                                   h.type, h.name, h.amount)
                        .execute(c);
            tx.commit();
        }
    }
    if (!refusal.isEmpty()) {
        ctx_.messages->show(nullptr, refusal, refusalTitle,
                            refusalTitle == kInputCheck ? ui::Icon::Warning : ui::Icon::Information, ui::Buttons::Ok);
        return false;
    }
    ctx_.messages->show(nullptr, QStringLiteral("Package Successfully Saved"), kInputCheck, ui::Icon::Information,
                        ui::Buttons::Ok);
    return true;
}

bool clsBuildPack::SaveADDPackage(QString& StrRefnum, const QList<BuildPackageRow>& rows, bool replaceStored)
{
    if (!passesCheck(ctx_, rows))
        return false;
    const PackageHeader h = headerOf(ctx_);
    const QString employee = SignedInEmployeeCode(ctx_);
    db::Connection& c = ctx_.db();
    {
        auto tx = c.transaction();
        if (replaceStored)
            DeletePackage(StrRefnum);
        for (const BuildPackageRow& r : rows)
            if (isItemRow(r))
                spBuildPackage(StrRefnum, r.itemCode, r.department, r.quantity, r.amount, employee, r.description,
                               h.type, h.name, h.amount)
                    .execute(c);
        tx.commit();
    }
    ctx_.messages->show(nullptr, QStringLiteral("Package Successfully Added"), kInputCheck, ui::Icon::Information,
                        ui::Buttons::Ok);
    return true;
}

bool clsBuildPack::SaveUpdatePackage(QString& StrRefnum, const QList<BuildPackageRow>& rows, const QString& oldItemCode)
{
    if (!passesCheck(ctx_, rows))
        return false;
    const PackageHeader h = headerOf(ctx_);
    const QString employee = SignedInEmployeeCode(ctx_);
    db::Connection& c = ctx_.db();
    {
        auto tx = c.transaction();
        for (const BuildPackageRow& r : rows)
            if (isItemRow(r))
                spUpdatePackage(StrRefnum, r.itemCode, r.department, r.quantity, r.amount, employee, r.description,
                                oldItemCode, h.type, h.name, h.amount)
                    .execute(c);
        tx.commit();
    }
    ctx_.messages->show(nullptr, QStringLiteral("Package Successfully Updated"), kInputCheck, ui::Icon::Information,
                        ui::Buttons::Ok);
    return true;
}

BuildPackageLoad clsBuildPack::LoadBuildPackage(const QString& strCode) const
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("select PackageType, Revenueid, Itemid, ItemDescription, Quantity, Amount, PackageName, "
                       "packageamount from hemodialysis..tbhemopackage where packagecode = ?"),
        {strCode});
    BuildPackageLoad load;
    if (rs.isEmpty())
        return load;
    load.found = true;
    load.packageType = storedNumber(rs.at(0, QStringLiteral("PackageType")));
    load.packageName = rs.at(0, QStringLiteral("PackageName")).toString();
    const QVariant amount = rs.at(0, QStringLiteral("packageamount"));
    const auto money = core::Money::fromVariant(amount);
    load.packageAmount = amount.isNull() ? QString() : money ? AmountText(*money) : amount.toString();
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QVariant q = rs.at(r, QStringLiteral("Quantity"));
        const QVariant a = rs.at(r, QStringLiteral("Amount"));
        load.rows.append({rs.at(r, QStringLiteral("Revenueid")).toString(),
                          rs.at(r, QStringLiteral("Itemid")).toString(),
                          rs.at(r, QStringLiteral("ItemDescription")).toString(), unitPriceText(a, q), storedNumber(q),
                          storedNumber(a)});
    }
    return load;
}

bool clsBuildPack::ValidateCode(const QString& strCode) const
{
    return !ctx_.db()
                .firstRows(QStringLiteral("select PackageCode from Hemodialysis..tbHemoPackage where packagecode = ?"),
                           1, {strCode})
                .isEmpty();
}

bool clsBuildPack::GetLocationID(const QString& strRevenue)
{
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("Select LocationID from build_file..tbcorevenuecode where revenueid = ?"), 1, {strRevenue});
    if (rs.isEmpty())
        return false;
    LocationID = rs.at(0, QStringLiteral("LocationID")).toString();
    return true;
}

void clsBuildPack::DeletePackage(const QString& strCode) const
{
    ctx_.db().execute(QStringLiteral("delete from hemodialysis..tbhemopackage where packagecode= ?"), {strCode});
}

QList<BuildPackageRow> clsBuildPack::GridRows(const ui::EntryGridModel& grid)
{
    QList<BuildPackageRow> rows;
    for (int r = 1; r < grid.rows(); ++r)
        rows.append({grid.cell(r, 1), grid.cell(r, 2), grid.cell(r, 3), grid.cell(r, 5), grid.cell(r, 6)});
    return rows;
}

} // namespace shared
