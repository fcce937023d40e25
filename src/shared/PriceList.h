#pragma once

// The unit's price list: the items of the unit's own department (gRevenueID)
// at the price charge entry gives an out-patient and each room class, and the
// unit's packages (the template's own query).

#include <QList>
#include <QString>
#include <QVariantList>

namespace core {
class AppContext;
}

namespace shared {

// The caption of the price column charge entry uses for an out-patient visit.
inline const QString kPriceListOutPatient = QStringLiteral("OPD");

// The price columns, in order: out-patients, then each room class of the
// hospital (the class letters trimmed, "A" when the hospital lists none).
QStringList PriceListClasses(core::AppContext& ctx);

// One row per item of the department and price column: ItemID, Description,
// RoomClass, Price (the non-HMO price charge entry writes for that class; an
// out-patient's is the class "A" rate).
QList<QVariantList> PriceListRows(core::AppContext& ctx, const QStringList& classes);

// Opens "\Reports\HemoPriceList.RPT" with the hospital's name and address and
// gives it the classes and the priced rows.
void LoadPriceList(core::AppContext& ctx);

} // namespace shared
