// The package grids' second medicine-and-supply lookup, which nothing calls.

#include "packages/PackageGrid.h"

#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "core/AppContext.h"
#include "db/Error.h"
#include "shared/ChargePricing.h"
#include "shared/PatientLookups.h"
#include "ui/Messages.h"

namespace packages {

bool PackageGrid::LookupStockItem(QString& code)
{
    const int row = m_.row();
    QString location = m_.cell(row, kLocation);
    try {
        QString itemCode = code;
        if (!shared::IsNumericText(itemCode.trimmed())) {
            components::DrugListing& list =
                edit_ ? components::DrugListing::picker(ctx_) : components::DrugListing::instance(ctx_);
            itemCode = list.ShowList(itemCode, false, location);
        }
        components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
        if (!drug.SearchDrug(itemCode, location))
            return false;
        if (IsItemInOtherRow(row, m_.cell(row, kDepartment), drug.DrugCode)) {
            ctx_.messages->show(parent, QStringLiteral("Supply already selected."), QStringLiteral("Assessment"),
                                ui::Icon::Warning, ui::Buttons::Ok);
            m_.setCell(row, m_.col(), QString());
            return false;
        }
        code = drug.DrugCode;
        m_.setCell(row, kCode, drug.DrugCode);
        m_.setCell(row, kParticular, drug.DrugName);
        m_.setCell(row, kPrice, shared::AmountText(drug.Invent.SellingPriceIn));
        m_.setCell(row, kZeroPrice, drug.Invent.SellingPriceIn.isZero() ? QStringLiteral("Y") : QStringLiteral("N"));
        return true;
    } catch (const db::Error&) {
        ctx_.messages->show(parent, QStringLiteral("Unknown error occurred."), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return false;
    }
}

} // namespace packages
