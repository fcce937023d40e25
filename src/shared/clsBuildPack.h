#pragma once

// The hemodialysis packages: a package's items loaded into the entry grid of
// the window that asked for them (the charge or the receivable entry window,
// the older assessment form).

#include <QString>

namespace core {
class AppContext;
}
class QVariant;
class QWidget;
namespace ui {
class EntryGridModel;
}

namespace shared {

class clsBuildPack {
public:
    explicit clsBuildPack(core::AppContext& ctx) : ctx_(ctx) {}

    // The one process-wide store (ctx.gBuildPack), created on first use.
    static clsBuildPack& instance(core::AppContext& ctx);

    // Writes one row per item of the package into the grid, starting at its
    // last (empty) row and adding a row after each, so that the grid ends with
    // one empty row again; rows already there are not touched. Columns: 1
    // department, 2 item, 3 description, 4 quantity, 5 and 6 amount, 7 stock
    // location ("199" for "KM", "200" for "KU", empty for any other
    // department), 8 package name, 9 package code, 10 package amount; 4 and 5
    // are the quantity and the unit price (UnitPriceText). Neither numbers the rows nor changes RowCounter;
    // a code without rows writes nothing. strDescription becomes the package's name.
    void LoadPackage(QString& strCode, ui::EntryGridModel& grid);

    // The name of the package LoadPackage loaded last; empty when it had no rows.
    QString strDescription() const { return strDescription_; }

    // --- The older assessment form's loader, its flag and the unit price ---
    // Appends the items of the package to the older assessment grid, one
    // package per opening of the form: raises ctx.flow.gAssessPackageLoads and
    // refuses a second load with a message (a refused or empty load counts).
    // The k-th item goes into row gEnteredRowCount + k: 0 "*", 1 department,
    // 2 item, 3 description, 4 unit price, 5 quantity, 6 amount, 11 the code
    // of an HMO package (empty for type 0), 12 package amount, 13 package name.
    void LoadAssessPackage(const QString& strCode, ui::EntryGridModel& grid, QWidget* parent = nullptr);
    // Set by no operation of the store; the older assessment form reads it.
    bool blnCheckCode = false;
    // The unit price of a package line: the amount over the quantity, as plain
    // decimal text of up to 15 significant digits; the amount itself when the
    // quantity is 0, blank or not a number.
    static QString UnitPriceText(const QVariant& amount, const QVariant& quantity);

private:
    core::AppContext& ctx_;
    QString strDescription_;
};

} // namespace shared
