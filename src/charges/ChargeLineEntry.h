#pragma once

// The column steps of the charge entry grid: Enter in Dept.Code, Item Code,
// Quantity, Unit Price and Stat checks what was typed, looks the code up and
// fills and prices the line. A refusal stops the key; an accepted step hands
// over to the grid's Enter tail.

#include "ui/EntryGrid.h"
#include "ui/Messages.h"

#include <QString>

namespace core {
class AppContext;
}

namespace charges {

class frmCharge;

class ChargeLineEntry {
public:
    ChargeLineEntry(core::AppContext& ctx, frmCharge& window);

    // The step of the column (the grid's step hook).
    ui::StepResult step(int column);

    ui::StepResult departmentStep();
    ui::StepResult itemStep();
    ui::StepResult quantityStep();
    ui::StepResult unitPriceStep();
    ui::StepResult statStep();

private:
    ui::StepResult stockItem(const QString& ipdPriceFlag);
    ui::StepResult doctor();
    ui::StepResult patientDiscount();
    ui::StepResult service();
    ui::StepResult discountAmount();

    ui::EntryGridModel& grid() const;
    void message(const QString& text, const QString& title = {}, ui::Icon icon = ui::Icon::None) const;
    void disableSave() const;
    void emptyColumns(int row, int from, int to) const;

    core::AppContext& ctx_;
    frmCharge& w_;
};

} // namespace charges
