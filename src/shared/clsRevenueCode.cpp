#include "shared/clsRevenueCode.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/frmSearch.h"
#include "ui/Messages.h"

namespace shared {

namespace {

const QString kDatabase = QStringLiteral("HEMODIALYSIS");
const QString kProcedure = QStringLiteral("spKidney_SearchRevenue");

db::Recordset searchRevenue(core::AppContext& ctx, const QString& mode, const QString& code)
{
    return ctx.db().callProcedure(kDatabase, kProcedure, {mode, code});
}

} // namespace

bool clsRevenueCode::ValidateRevenue(const QString& code, QWidget* parent)
{
    db::Recordset rs = searchRevenue(ctx_, QStringLiteral("1"), code);
    if (rs.recordCount() != 1) {
        if (searchRevenue(ctx_, QStringLiteral("2"), code).isEmpty()) {
            ctx_.messages->show(parent, QStringLiteral("Item does not exists."), QString(), ui::Icon::Warning,
                                ui::Buttons::Ok);
            return false;
        }
        frmSearch& search = frmSearch::instance(ctx_);
        search.setSearchCaption(QStringLiteral("Revenue Codes"));
        search.setCriteria(code);
        search.setQuery(SearchQuery::procedure(kDatabase, kProcedure, {QStringLiteral("0"), QStringLiteral("##")}));
        if (!search.ShowModal())
            return false;
        rs = searchRevenue(ctx_, QStringLiteral("1"), search.ResultCode());
        if (rs.isEmpty()) // the list offered a code the exact lookup does not know
            return false;
    }

    rs.moveFirst();
    revenueId_ = rs.text(QStringLiteral("RevenueID"));
    revenue_ = rs.text(QStringLiteral("Revenue"));
    withItems_ = rs.text(QStringLiteral("WithItems"));
    const QVariant stock = rs.value(QStringLiteral("SearchInventory"));
    searchInventory_ = !stock.isNull() && db::toBool(stock);
    locationId_ = rs.text(QStringLiteral("LocationID"));
    return true;
}

} // namespace shared
