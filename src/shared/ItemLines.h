#pragma once

// The steps the item grids (the cash assessments and the package builder)
// share when a department, a doctor or an item they looked up is written into
// a line, and their key filter. Each grid gives its own columns.

#include "core/Money.h"

#include <QString>
#include <optional>

namespace core {
class AppContext;
}
namespace components {
class CodeDialog;
namespace codefinder {
struct DoctorRecord;
struct OtherRevenueRecord;
} // namespace codefinder
} // namespace components
namespace ui {
class EntryGridModel;
}

namespace shared {

class clsRevenueCode;

// Where an item grid keeps a line's values.
struct ItemLineColumns {
    int department;
    int code;
    int particular;
    int price;
    int quantity;
    int withItems;
    int zeroPrice; // "Y" when the looked-up price is 0
    int stockFlag; // "Y" for a stock department
    int location;
};

// The code search component; throws when the context has none.
components::CodeDialog& CodeSearch(core::AppContext& ctx);

// A typed amount as "0.00" (its leading number).
QString AmountCellText(const QString& text);

// Writes an accepted department into the row: its id, name, item-list and
// stock flags and location, and "N" for a zero price.
void WriteDepartmentLine(ui::EntryGridModel& grid, int row, const ItemLineColumns& k, const clsRevenueCode& r);
// The department's next column is Code: it has an item list or stock, or it
// is the doctors' fees ("MD").
bool DepartmentTakesCode(const clsRevenueCode& r);

// Writes a found doctor as "(PF) DR. Last, First" with no price and the given
// quantity.
void WriteDoctorLine(ui::EntryGridModel& grid, int row, const ItemLineColumns& k,
                     const components::codefinder::DoctorRecord& doctor, const QString& quantity);

// Writes a found item: its code, name, price ("0.00") and zero-price flag.
void WriteItemLine(ui::EntryGridModel& grid, int row, const ItemLineColumns& k, const QString& code,
                   const QString& name, const core::Money& price, bool zeroPrice);

// The other-revenue rate of a room class "A" to "E" (and "F" with classF);
// no value for any other class.
std::optional<core::Money> RoomClassRate(const components::codefinder::OtherRevenueRecord& r, const QString& roomClass,
                                         bool classF);

// The key filter of a column kind: 1 upper case, 2 only the characters of
// digits (control keys pass), any other kind as typed. 0 drops the key.
int FilterItemKey(int kind, int keyAscii, const QString& digits);

} // namespace shared
