#include "shared/clsBuildPack.h"

#include "core/AppContext.h"
#include "core/Money.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ChargePricing.h"
#include "ui/EntryGrid.h"
#include "ui/Messages.h"

#include <algorithm>
#include <optional>

namespace shared {

namespace {

// A number of the package row as plain decimal text; empty for Null.
QString numberText(const QVariant& v)
{
    if (v.isNull())
        return {};
    const auto m = core::Money::fromVariant(v);
    return m ? PlainDecimal(*m) : v.toString();
}

QString stockLocationOf(const QString& department)
{
    if (department == QStringLiteral("KM"))
        return QStringLiteral("199");
    if (department == QStringLiteral("KU"))
        return QStringLiteral("200");
    return {};
}

} // namespace

clsBuildPack& clsBuildPack::instance(core::AppContext& ctx)
{
    if (!ctx.gBuildPack)
        ctx.gBuildPack = std::make_shared<clsBuildPack>(ctx);
    return *ctx.gBuildPack;
}

void clsBuildPack::LoadPackage(QString& strCode, ui::EntryGridModel& grid)
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("select Revenueid, Itemid, ItemDescription, Quantity, Amount, PackageName, PackageCode, "
                       "PackageAmount from hemodialysis..tbhemopackage where packagecode = ?"),
        {strCode});
    strDescription_ = rs.isEmpty() ? QString() : rs.at(0, QStringLiteral("PackageName")).toString();
    for (int r = 0; r < rs.recordCount(); ++r) {
        const int row = grid.rows() - 1;
        const QString department = rs.at(r, QStringLiteral("Revenueid")).toString();
        const QString amount = numberText(rs.at(r, QStringLiteral("Amount")));
        grid.setCell(row, 1, department);
        grid.setCell(row, 2, rs.at(r, QStringLiteral("Itemid")).toString());
        grid.setCell(row, 3, rs.at(r, QStringLiteral("ItemDescription")).toString());
        grid.setCell(row, 4, numberText(rs.at(r, QStringLiteral("Quantity"))));
        grid.setCell(row, 5, UnitPriceText(rs.at(r, QStringLiteral("Amount")), rs.at(r, QStringLiteral("Quantity"))));
        grid.setCell(row, 6, amount);
        grid.setCell(row, 7, stockLocationOf(department));
        grid.setCell(row, 8, rs.at(r, QStringLiteral("PackageName")).toString());
        grid.setCell(row, 9, rs.at(r, QStringLiteral("PackageCode")).toString());
        grid.setCell(row, 10, numberText(rs.at(r, QStringLiteral("PackageAmount"))));
        grid.appendRow();
    }
}

// --- The older assessment form's loader ----------------------------------------

namespace {

// A number read from a value or a cell's text; nullopt when it is none.
std::optional<double> numberOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// The HMO rule of the assessment rows: a type that reads as a number other than 0.
bool isHmoType(const QVariant& type)
{
    const auto t = numberOf(type);
    return t && *t != 0;
}

} // namespace

QString clsBuildPack::UnitPriceText(const QVariant& amount, const QVariant& quantity)
{
    const double a = numberOf(amount).value_or(0.0);
    const auto q = numberOf(quantity);
    const double price = q && *q != 0 ? a / *q : a;
    return QString::number(price == 0 ? 0.0 : price, 'g', 15);
}

void clsBuildPack::LoadAssessPackage(const QString& strCode, ui::EntryGridModel& grid, QWidget* parent)
{
    core::Flow& flow = ctx_.flow;
    if (++flow.gAssessPackageLoads > 1) {
        ctx_.messages->show(parent, QStringLiteral("You have already entered a package for this patient..."),
                            QStringLiteral("Hemodialysis"), ui::Icon::Information, ui::Buttons::Ok);
        return;
    }
    db::Connection& c = ctx_.db();
    const db::Recordset count = c.firstRows(
        QStringLiteral("select count(*) as CountLoad from hemodialysis..tbhemopackage where packagecode = ?"), 1,
        {strCode});
    const int items = count.isEmpty() ? 0 : count.value(QStringLiteral("CountLoad")).toInt();
    const db::Recordset rs = c.query(
        QStringLiteral("select PackageType, PackageName, PackageCode, PackageAmount, Revenueid, Itemid, "
                       "ItemDescription, Quantity, Amount from hemodialysis..tbhemopackage where packagecode = ?"),
        {strCode});
    if (rs.isEmpty())
        return;

    // The heading, the entries made, the package and one blank row. Only
    // empty rows are taken away: a row holding text is never lost.
    const int entered = std::max(0, flow.gEnteredRowCount);
    const int wanted = entered + items + 2;
    while (grid.rows() < wanted)
        grid.appendRow();
    while (grid.rows() > wanted && !grid.QualifiedRow(grid.rows() - 1))
        grid.removeRow(grid.rows() - 1);

    const int n = std::min(items, rs.recordCount());
    for (int k = 1; k <= n; ++k) {
        const int r = k - 1;
        const int row = entered + k;
        while (grid.rows() <= row + 1)
            grid.appendRow();
        const QVariant type = rs.at(r, QStringLiteral("PackageType"));
        const QVariant code = rs.at(r, QStringLiteral("PackageCode"));
        grid.setCell(row, 0, QStringLiteral("*"));
        grid.setCell(row, 1, rs.at(r, QStringLiteral("Revenueid")).toString());
        grid.setCell(row, 2, rs.at(r, QStringLiteral("Itemid")).toString());
        grid.setCell(row, 3, rs.at(r, QStringLiteral("ItemDescription")).toString());
        grid.setCell(row, 4, UnitPriceText(rs.at(r, QStringLiteral("Amount")), rs.at(r, QStringLiteral("Quantity"))));
        grid.setCell(row, 5, numberText(rs.at(r, QStringLiteral("Quantity"))));
        grid.setCell(row, 6, numberText(rs.at(r, QStringLiteral("Amount"))));
        grid.setCell(row, 11, isHmoType(type) && !code.isNull() ? code.toString() : QString());
        grid.setCell(row, 12, numberText(rs.at(r, QStringLiteral("PackageAmount"))));
        grid.setCell(row, 13, rs.at(r, QStringLiteral("PackageName")).toString());
        if (k <= 7 && k == grid.row() - 1)
            grid.appendRow();
    }
}

} // namespace shared
