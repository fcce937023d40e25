#include "packages/AdmissionPackages.h"

#include "shared/clsBuildPack.h"
#include "ui/EntryGrid.h"

#include <array>

namespace packages {

namespace {

// What a target column receives: the number, an item column, the unit price,
// the package code, an empty text, or nothing (the cell stays as it is).
enum Source { Keep = -1, Number = -2, Price = -3, Code = -4, Empty = -5 };

constexpr int kTargetColumns = 16;
using Mapping = std::array<int, kTargetColumns>;

// Target column n takes mapping[n]; a value of 1 to 10 is that item column.
const Mapping& mappingOf(CopyLayout layout)
{
    static const Mapping charge{Number, 3, 2, 4, 5, Price, 6, Empty, 9, Code, Price, Keep, Keep, Keep, Keep, Keep};
    static const Mapping receivable{Number, 3, 2, 4, Price, 5, 6, 7, 9, Code, Price, Keep, Keep, Keep, Keep, Keep};
    static const Mapping assessment{Number, 3, 2, 4, Price, 5, 6, Keep, Keep, Keep, Keep, Keep, 9, Keep, Keep, Keep};
    static const Mapping postCharges{Number, 3, 2, 4, 5, Price, 6, 7, Empty, Empty, Price, 10, 9, Empty, Empty, Code};
    switch (layout) {
    case CopyLayout::Charge:
        return charge;
    case CopyLayout::Receivable:
        return receivable;
    case CopyLayout::Assessment:
        return assessment;
    case CopyLayout::PostCharges:
        break;
    }
    return postCharges;
}

} // namespace

QString itemCell(const ItemRow& row, int column)
{
    return column >= 0 && column < row.size() ? row.at(column) : QString();
}

QString ItemUnitPrice(const ItemRow& row)
{
    return shared::clsBuildPack::UnitPriceText(itemCell(row, kItemAmount), itemCell(row, kItemQuantity));
}

bool NoPackageItemSelected(const QList<ItemRow>& items)
{
    qsizetype left = items.size();
    for (const ItemRow& row : items)
        if (itemCell(row, kItemMark).trimmed() == QStringLiteral("2"))
            --left;
    return left <= 0;
}

int TargetRow(ui::EntryGridModel& grid)
{
    if (grid.rows() > 1 && grid.cell(1, 1).trimmed().isEmpty())
        return 1;
    grid.appendRow();
    return grid.rows() - 1;
}

void CopyItem(ui::EntryGridModel& target, const ItemRow& item, CopyLayout layout, const QString& packageCode)
{
    const int row = TargetRow(target);
    const Mapping& m = mappingOf(layout);
    const QString digits = QString::number(target.rows() - 1);
    for (int col = 0; col < kTargetColumns && col < target.cols(); ++col) {
        switch (m[col]) {
        case Keep:
            break;
        case Number:
            target.setCell(row, col, layout == CopyLayout::Receivable ? digits : u' ' + digits);
            break;
        case Price:
            target.setCell(row, col, ItemUnitPrice(item));
            break;
        case Code:
            target.setCell(row, col, packageCode.trimmed());
            break;
        case Empty:
            target.setCell(row, col, QString());
            break;
        default:
            target.setCell(row, col, itemCell(item, m[col]).trimmed());
            break;
        }
    }
}

void CopyUnusedItem(ui::EntryGridModel& packageGrid, const ItemRow& item, const QString& packageCode)
{
    const int row = TargetRow(packageGrid);
    packageGrid.setCell(row, 1, itemCell(item, kItemCode).trimmed());
    packageGrid.setCell(row, 2, itemCell(item, kItemRevenue).trimmed());
    packageGrid.setCell(row, 3, itemCell(item, kItemDescription).trimmed());
    packageGrid.setCell(row, 4, itemCell(item, kItemQuantity).trimmed());
    packageGrid.setCell(row, 5, ItemUnitPrice(item));
    packageGrid.setCell(row, 6, itemCell(item, kItemLocation).trimmed());
    packageGrid.setCell(row, 7, packageCode.trimmed());
}

} // namespace packages
