#pragma once

// The entry grid of the cash assessment: up to eight item rows typed through
// the floating box, each resolved by its department (exam, other revenue,
// medicine or supply, doctor's fee), priced by rate column, room class,
// mark-ups and stock, and re-priced by the stat rules. The rules run on a
// ui::EntryGridModel without a window; frmAssessmentEntry shows them.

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

namespace assessment {

enum AssessmentColumn {
    kRowNumber = 0,
    kDepartment = 1,
    kCode = 2,
    kParticular = 3,
    kPrice = 4,
    kQuantity = 5,
    kAmount = 6,
    kWithItems = 7,
    kOpenPrice = 8,
    kStockFlag = 9,
    kLocation = 10,
    kStat = 11,
    kSpecimen = 12,
    kUnused = 13
};
constexpr int kColumnCount = 14;
constexpr int kMaxEntryRows = 8;

// The specimen of a laboratory exam: the exam's only specimen, the one the
// user picks among several, or "" when it has none.
using SpecimenStep = std::function<QString(const QString& examCode)>;

class AssessmentGrid {
public:
    AssessmentGrid(core::AppContext& ctx, ui::EntryGridModel& model);
    ~AssessmentGrid();

    ui::EntryGridModel& model() { return m_; }

    QWidget* parent = nullptr;       // of the message boxes
    QString admissionNumber;         // txtIdnum: an outpatient visit ends in "B"
    bool statChecked = false;        // chkStat
    std::function<void()> focusSave; // the row limit hands the focus to Save
    SpecimenStep specimenStep;       // the default reads the exam's specimens

    // The column tables (rebuilt by InitAssessmentGrid).
    std::array<bool, kColumnCount> ExemptColumns{};
    std::array<int, kColumnCount> ColumnKeyKinds{}; // 1 upper case, 2 digits, 3 and 0 no filter
    std::array<bool, kColumnCount> LookupColumns{};
    bool StockItemFound = false;
    double StockOnHand = 0;

    void InitAssessmentGrid();

    // The box: EnterCell shows it over an open current cell (running the
    // Price and Amount skip rules when it gains the focus); PlaceEntryBox
    // shows it whatever the column.
    void EnterCell();
    void PlaceEntryBox();
    void HideEntryBox();
    // The grid takes the focus from another control (a click, the doctor's Enter).
    void GridGotFocus();
    bool MoveToNextEntryCell();
    void MoveToPriceCell();

    void EnterItemCode(const QString& code, bool doctorRow);
    bool LookupDoctorFee(const QString& code);
    void ComputeGrandTotal();
    bool QualifiedRow(int introw) const;
    void DeleteCurrentRow(); // the Delete button

    // Item lookups.
    bool LookupChargeItem(QString& code);
    bool LookupDrugOrSupply(QString& code);
    bool Check_Code(const QString& code) const;
    bool Check_LocationID(const QString& revenueId);
    QString Validate_RoomClassID(const QString& idNum);
    void GetStockOnHand(const QString& itemId, const QString& locationId);
    bool IsAlreadySelected(const QString& department, const QString& code, int row) const;

    // Re-prices every row by the Stat box, the row's Stat column and the surcharge category.
    void ApplyStatMarkup();

    // Event handling of the box and the grid.
    bool KeyDown(int keyCode);
    int KeyPress(int keyAscii);
    void CellChanged(int row, int col);

private:
    void enter();
    void departmentStep();
    void priceStep();
    void quantityStep();
    void amountStep();
    void statStep();
    void moveOn();
    void storeBox();
    void reprice(bool storeEditor);
    bool stockRefused_ = false; // the stock path refused the row's item
    bool boxHasFocus_ = false;

    core::AppContext& ctx_;
    ui::EntryGridModel& m_;
    std::unique_ptr<shared::clsRevenueCode> revenueCode_;
};

// The room class an assessment prices by: "A" for an empty number, an
// outpatient visit ("B") or a non-numeric gSelectedHospNum; else the room
// class of the admission's room as the patient finder validates it, or "" when
// it does not.
QString AssessmentRoomClass(core::AppContext& ctx, const QString& idNum);

// The specimens of a laboratory exam by name: one gives it, none "", several
// are offered in a list and the picked one is answered ("" when none is picked).
QString PickLabSpecimen(core::AppContext& ctx, const QString& examCode, QWidget* parent);

} // namespace assessment
