#pragma once

// The item grids of the package builder: one row per package item
// (department, item, price, quantity, amount), typed through the floating
// box. The rules run on a ui::EntryGridModel without a window; the two grids
// of frmBuild_Package share one PackageEntryState.

#include "ui/EntryGrid.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace core {
class AppContext;
}
namespace shared {
class clsRevenueCode;
}

namespace packages {

enum PackageColumn {
    kDepartment = 1,
    kCode = 2,
    kParticular = 3,
    kPrice = 4,
    kQuantity = 5,
    kAmount = 6,
    kWithItems = 7,
    kZeroPrice = 8,
    kStockFlag = 9,
    kLocation = 10
};
constexpr int kColumnCount = 11;

// What the window keeps for both grids.
struct PackageEntryState {
    std::array<bool, kColumnCount> ExemptColumns{};
    std::array<bool, kColumnCount> LookupColumns{};
    std::array<int, kColumnCount> ColumnKeyKinds{}; // 1 upper case, 2 digits and ".", 3 and 0 as typed
    QString CurrentDepartment;                      // of the last department step, in either grid
    bool RowAddArmed = false;                       // the first Enter past a last row only arms it
    std::shared_ptr<shared::clsRevenueCode> revenueCode;

    void BuildColumnTables();
};

class PackageGrid {
public:
    // editGrid: the "Edit Package" grid (one empty row, no "Invalid Code" for
    // an item not found, the click keeps gSelectedPackageItemCode).
    PackageGrid(core::AppContext& ctx, ui::EntryGridModel& model, PackageEntryState& state, bool editGrid);

    ui::EntryGridModel& model() { return m_; }
    bool isEditGrid() const { return edit_; }

    QWidget* parent = nullptr;                          // of the message boxes
    std::function<void(const QString& total)> setTotal; // the tab's amount box

    // InitPackageGrid (8 empty rows) or InitEditPackageGrid (1 empty row);
    // both empty the grid.
    void Init();

    // The box: EnterCell opens it over a cell that is not exempt (running the
    // Price and Amount skip rules when it comes back from the grid);
    // LeaveCell hides it.
    void EnterCell();
    void LeaveCell();
    // A change of current cell made by the user on the grid.
    void CellChanged(int row, int col);

    bool KeyDown(int keyCode);
    int KeyPress(int keyAscii);

    void EnterItemCode(const QString& code, bool doctorRow);
    bool LookupPackageItem(QString& code);
    bool LookupPackageDoctor(const QString& code);
    // The second medicine-and-supply lookup, at the row's own stock location
    // (column 10): a numeric code at once, other text through the drug list
    // picker first. Nothing calls it.
    bool LookupStockItem(QString& code);
    // A medicine or supply code on another row of the current row's
    // department (the last row is not looked at).
    bool Check_Code(const QString& code) const;
    bool IsItemInOtherRow(int row, const QString& department, const QString& code) const;
    void ComputeRowAmount();
    void ComputePackageTotal();
    // False when the cursor stays where it is (the first Enter past the last row).
    bool MoveToNextEntryCell();
    bool IsQuantityEntered(int row) const;

private:
    void enter();
    void departmentStep();
    void nextCell();
    bool skipped();

    core::AppContext& ctx_;
    ui::EntryGridModel& m_;
    PackageEntryState& s_;
    bool edit_;
    bool boxHasFocus_ = false;
};

} // namespace packages
