#pragma once

// The entry grid of the older assessment window (frmAssessment): any number of
// lines typed through the floating editor, each resolved by its department
// (other-revenue items priced by room class A to E, the "H2"/"HC" medicines
// and supplies, stock items, doctors' fees) and totalled. No stat, holiday or
// time-of-day mark-up. The rules run on a ui::EntryGridModel without a window.

#include "core/Money.h"
#include "ui/EntryGrid.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace core {
class AppContext;
}
namespace db {
class Error;
}
namespace shared {
class clsRevenueCode;
}

namespace assessment {

class AssessGrid {
public:
    // The columns of a line.
    enum Column {
        PackageMark = 0, // "*" on package rows
        Department = 1,
        Code = 2,
        Particular = 3,
        Price = 4,
        Quantity = 5,
        Amount = 6,
        WithItems = 7,
        ZeroPrice = 8, // "Y" when the looked-up price is 0
        Inventory = 9, // "Y" for a stock department
        Location = 10,
        PackageCode = 11,
        PackageAmount = 12,
        PackageName = 13,
        Spare = 14
    };
    static constexpr int kColumns = 15;

    AssessGrid(core::AppContext& ctx, ui::EntryGridModel& model);
    ~AssessGrid();

    ui::EntryGridModel& model() { return m_; }

    QWidget* parent = nullptr;                // of the message boxes and lookups
    std::function<QString()> admissionNumber; // txtIdnum
    std::function<bool()> seniorChecked;      // chkSenior
    std::function<void()> keyHandled;         // a key reached the end of its handling
    std::function<void()> focusEditor;        // the editor is shown over a cell

    // The per-column tables (rebuilt by InitAssessGrid).
    std::array<bool, kColumns> SkipColumns{};
    std::array<bool, kColumns> LookupColumns{};
    std::array<int, kColumns> KeyKinds{}; // 1 upper case, 2 digits and ".", 3 and 0 no filter

    bool firstWrap = false;       // the first wrap on the last row moved nothing
    QString rememberedDepartment; // of the latest department step

    // Empties the grid to its header and one entry row, and rebuilds the tables.
    void InitAssessGrid();

    // The editor.
    void EnterCell();
    void HideEditor();
    void EditorChanged(const QString& text); // every change is written into the current cell
    void UserMovedTo(int row, int col);      // a click or the grid's own move by the user

    bool KeyDown(int keyCode);
    int KeyPress(int keyAscii);

    bool MoveToNextCell();
    void LookupAssessCode(const QString& code, bool doctorRow);
    bool LookupAssessDoctor(const QString& code);
    bool LookupAssessItem(const QString& code);
    bool LookupAssessSupply(const QString& code);
    bool Check_Code(const QString& code) const;
    QString Validate_RoomClassID(const QString& idNum);

    void ComputeRowAmount();
    void ComputeGrandTotal();

private:
    void enter();
    void departmentStep(bool& packageLoaded);
    // A department entry that names a package (SessionContext.IsPackageCode)
    // loads it into the grid through the package store; true when it did.
    bool loadPackageEntry(const QString& text);
    // Writes a found item into the row, or refuses it with the message when the
    // department and code stand on another row.
    bool takeItem(int row, const QString& code, const QString& name, const core::Money& price,
                  const QString& duplicateText);
    void setEditor(const QString& text);
    void emptyCurrentCell();
    void invalidCode();
    // Runs a lookup step; error 3021 (no current record) empties the code and
    // runs the step once more. False when it raised 3021 twice.
    bool retrying(QString& code, const std::function<void(const QString&)>& step);

    core::AppContext& ctx_;
    ui::EntryGridModel& m_;
    std::unique_ptr<shared::clsRevenueCode> revenueCode_;
};

// True for the error of a read with no current record (ADO's error 3021).
bool IsNoCurrentRecord(const db::Error& e);

} // namespace assessment
