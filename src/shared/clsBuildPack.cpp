#include "shared/clsBuildPack.h"

#include "core/AppContext.h"
#include "core/Money.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ChargePricing.h"
#include "ui/EntryGrid.h"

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
        grid.setCell(row, 5, amount);
        grid.setCell(row, 6, amount);
        grid.setCell(row, 7, stockLocationOf(department));
        grid.setCell(row, 8, rs.at(r, QStringLiteral("PackageName")).toString());
        grid.setCell(row, 9, rs.at(r, QStringLiteral("PackageCode")).toString());
        grid.setCell(row, 10, numberText(rs.at(r, QStringLiteral("PackageAmount"))));
        grid.appendRow();
    }
}

} // namespace shared
