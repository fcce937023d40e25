#include "shared/PriceList.h"

#include "components/codefinder/CodeRecords.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ChargePricing.h"
#include "shared/reports/ReportFrame.h"

namespace shared {

QStringList PriceListClasses(core::AppContext& ctx)
{
    QStringList classes{kPriceListOutPatient};
    const db::Recordset rs = ctx.db().query(QStringLiteral(
        "SELECT DISTINCT roomclassid AS RoomClassID FROM BUILD_FILE..tbCoRoomClass ORDER BY RoomClassID"));
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QString c = rs.at(r, 0).toString().trimmed();
        if (!c.isEmpty() && !classes.contains(c))
            classes.append(c);
    }
    if (classes.size() == 1)
        classes.append(QStringLiteral("A"));
    return classes;
}

QList<QVariantList> PriceListRows(core::AppContext& ctx, const QStringList& classes)
{
    const db::Recordset rs =
        ctx.db().query(QStringLiteral("SELECT OtherRevenueID, OtherRevenue, RateA, RateB, RateC, RateD, RateE, RateF, "
                                      "RateG, RateH, RateI FROM BUILD_FILE..TbCoOtherRevenue "
                                      "WHERE OtherSectionID = ? ORDER BY OtherRevenueID"),
                       {ctx.unit.gRevenueID.trimmed()});
    QList<QVariantList> rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
        auto rate = [&](int column) { return core::Money::fromVariant(rs.at(r, column)).value_or(core::Money()); };
        components::codefinder::OtherRevenueRecord item;
        item.ResultCode = rs.at(r, 0).toString().trimmed();
        item.OtherRevenue = rs.at(r, 1).toString().trimmed();
        components::codefinder::fillRates(item, [&](int i) { return rate(2 + i); });
        for (const QString& c : classes) {
            const core::Money price = RoomClassRate(item, c == kPriceListOutPatient ? QStringLiteral("A") : c);
            rows.append({item.ResultCode, item.OtherRevenue, c, QVariant::fromValue(price)});
        }
    }
    return rows;
}

void LoadPriceList(core::AppContext& ctx)
{
    LoadReport(ctx, ReportPath(ctx, QStringLiteral("\\Reports\\HemoPriceList.RPT")),
               {ctx.hospital.gCompany, ctx.hospital.gAddress1});
    const QStringList classes = PriceListClasses(ctx);
    QList<QVariantList> classRows;
    for (const QString& c : classes)
        classRows.append({c});
    ctx.report.gCurrentReport->setRows(QStringLiteral("classes"), classRows);
    ctx.report.gCurrentReport->setRows(QStringLiteral("prices"), PriceListRows(ctx, classes));
}

} // namespace shared
