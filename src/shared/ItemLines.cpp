#include "shared/ItemLines.h"

#include "components/codefinder/CodeDialog.h"
#include "core/AppContext.h"
#include "shared/ChargePricing.h"
#include "shared/TextHelpers.h"
#include "shared/clsRevenueCode.h"
#include "ui/EntryGrid.h"

#include <stdexcept>

namespace shared {

namespace {

QString yesNo(bool v)
{
    return v ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace

components::CodeDialog& CodeSearch(core::AppContext& ctx)
{
    if (!ctx.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    return *ctx.gCodeDialog;
}

QString AmountCellText(const QString& text)
{
    return AmountText(ui::leadingNumber(text));
}

void WriteDepartmentLine(ui::EntryGridModel& grid, int row, const ItemLineColumns& k, const clsRevenueCode& r)
{
    grid.setCell(row, k.department, r.RevenueID());
    grid.setCell(row, k.particular, r.Revenue());
    grid.setCell(row, k.withItems, r.WithItems());
    grid.setCell(row, k.zeroPrice, QStringLiteral("N"));
    grid.setCell(row, k.stockFlag, yesNo(r.SearchInventory()));
    grid.setCell(row, k.location, r.LocationID());
}

bool DepartmentTakesCode(const clsRevenueCode& r)
{
    return r.WithItems() == u"Y" || r.SearchInventory() || r.RevenueID() == u"MD";
}

void WriteDoctorLine(ui::EntryGridModel& grid, int row, const ItemLineColumns& k,
                     const components::codefinder::DoctorRecord& doctor, const QString& quantity)
{
    grid.setCell(row, k.code, doctor.ResultCode);
    grid.setCell(row, k.particular,
                 QStringLiteral("(PF) DR. ") + doctor.LastName + QStringLiteral(", ") + doctor.FirstName);
    grid.setCell(row, k.price, QString());
    grid.setCell(row, k.quantity, quantity);
}

void WriteItemLine(ui::EntryGridModel& grid, int row, const ItemLineColumns& k, const QString& code,
                   const QString& name, const core::Money& price, bool zeroPrice)
{
    grid.setCell(row, k.code, code);
    grid.setCell(row, k.particular, name);
    grid.setCell(row, k.price, AmountText(price));
    grid.setCell(row, k.zeroPrice, yesNo(zeroPrice));
}

std::optional<core::Money> RoomClassRate(const components::codefinder::OtherRevenueRecord& r, const QString& roomClass,
                                         bool classF)
{
    const QString c = roomClass.trimmed();
    if (c == u"A")
        return r.RateA;
    if (c == u"B")
        return r.RateB;
    if (c == u"C")
        return r.RateC;
    if (c == u"D")
        return r.RateD;
    if (c == u"E")
        return r.RateE;
    if (classF && c == u"F")
        return r.RateF;
    return std::nullopt;
}

int FilterItemKey(int kind, int keyAscii, const QString& digits)
{
    switch (kind) {
    case 1:
        return UpperCaseKey(keyAscii);
    case 2:
        return keyAscii >= 32 && !digits.contains(QChar(keyAscii)) ? 0 : keyAscii;
    default:
        return keyAscii;
    }
}

} // namespace shared
