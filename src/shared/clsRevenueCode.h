#pragma once

#include <QString>

class QWidget;

namespace core {
class AppContext;
}

namespace shared {

// Validates a department (revenue) code against the hospital's revenue codes
// (Hemodialysis..spKidney_SearchRevenue), falling back to the lookup dialog
// frmSearch when the code is not an exact match, and keeps the department's
// values. Each window keeps one instance.
class clsRevenueCode {
public:
    explicit clsRevenueCode(core::AppContext& ctx) : ctx_(ctx) {}

    // True when the code, or the code picked in the dialog, is a department;
    // the properties then hold its values. False (properties unchanged) for an
    // unknown code ("Item does not exists."), a cancelled dialog, or a pick the
    // exact lookup does not find.
    bool ValidateRevenue(const QString& code, QWidget* parent = nullptr);

    QString RevenueID() const { return revenueId_; }
    QString Revenue() const { return revenue_; }
    QString WithItems() const { return withItems_; } // "Y": the department has an item list
    bool SearchInventory() const { return searchInventory_; }
    QString LocationID() const { return locationId_; } // empty when none

private:
    core::AppContext& ctx_;
    QString revenueId_;
    QString revenue_;
    QString withItems_;
    bool searchInventory_ = false;
    QString locationId_;
};

} // namespace shared
