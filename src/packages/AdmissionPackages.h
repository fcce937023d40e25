#pragma once

// The admission packages of the nursing-station system as the two package
// pickers use them, without widgets: the item rows as the item list holds
// them, the selection gate, the unit price, and the copy of an item into the
// grid of the window that opened the picker, by the layout of that grid.

#include <QList>
#include <QString>
#include <QStringList>

namespace core {
class AppContext;
}
namespace ui {
class EntryGridModel;
}

namespace packages {

// Columns of the item list (column 0 is the list's fixed column).
enum ItemColumn {
    kItemPicture = 1,
    kItemCode = 2,
    kItemRevenue = 3, // "LB" marks a laboratory exam
    kItemDescription = 4,
    kItemQuantity = 5,
    kItemAmount = 6,     // for the whole quantity
    kItemLocation = 7,   // empty for items kept in no stock
    kItemMark = 8,       // "1" selected, "2" unused
    kItemNinth = 9,      // charge picker: the Location value; assessment picker: the specimen
    kItemLabSection = 10 // assessment picker only
};

// One row of the item list, its cells from column 0; a missing cell reads empty.
using ItemRow = QStringList;
QString itemCell(const ItemRow& row, int column);

// How the kept items are written into the target grid.
enum class CopyLayout {
    Charge,     // frmCharge and frmPostReceivable's entry grid
    Receivable, // the older receivable form's grid
    Assessment, // frmAssessmentEntry's grid
    PostCharges // the assessment picker's second layout
};

// The unit price of an item: its amount over its quantity (the amount itself
// when the quantity is 0 or blank), up to 15 significant digits.
QString ItemUnitPrice(const ItemRow& row);

// True when no item is left after taking away every row whose trimmed mark
// is "2" (also for an empty list).
bool NoPackageItemSelected(const QList<ItemRow>& items);

// The row an item goes into: row 1 when its department cell is empty, else a
// row appended at the grid's end.
int TargetRow(ui::EntryGridModel& grid);

// Writes one item into the target grid by the layout (the package code where
// the layout carries it). Cells beyond the grid's columns are not written.
void CopyItem(ui::EntryGridModel& target, const ItemRow& item, CopyLayout layout, const QString& packageCode);
// Writes an unused item into the package grid of the "Post Charges" layout.
void CopyUnusedItem(ui::EntryGridModel& packageGrid, const ItemRow& item, const QString& packageCode);

} // namespace packages
