#pragma once

// The hemodialysis packages: a package's items loaded into the entry grid of
// the window that asked for them (the charge or the receivable entry window,
// the older assessment form).

#include <QList>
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

struct ProcedureCall;

// One item row of the package builder's grids, as the saves read it
// (columns 1, 2, 3, 5 and 6); a row without a department is not an item.
struct BuildPackageRow {
    QString department;
    QString itemCode;
    QString description;
    QString quantity;
    QString amount;
};

// A stored package as the builder's edit tab shows it.
struct BuildPackageLoad {
    bool found = false;    // the code has rows
    QString packageType;   // "1", "0", or what the first row holds
    QString packageName;   // empty when Null
    QString packageAmount; // "0.00" format; empty when Null
    struct Row {
        QString department, itemCode, description, unitPrice, quantity, amount;
    };
    QList<Row> rows;
};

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

    // --- writing and reading packages for the package builder ---------------
    QString PackCode;
    bool blnFound = false;
    double dblRate = 0;
    QString strItemID;
    QString LocationID; // set by GetLocationID

    // The calls writing one item row (HEMODIALYSIS..spKidney_BuildPackage) and
    // updating one (spKidney_UpdatePackage), values in the procedure's order.
    ProcedureCall spBuildPackage(const QString& RefNum, const QString& ItemID, const QString& RevenueID,
                                 const QString& Quantity, const QString& Amount, const QString& UserId,
                                 const QString& Description, const QString& PackageType, const QString& PackageName,
                                 const QString& PackageAmount) const;
    ProcedureCall spUpdatePackage(const QString& RefNum, const QString& ItemID, const QString& RevenueID,
                                  const QString& Quantity, const QString& Amount, const QString& UserId,
                                  const QString& Description, const QString& OldCode, const QString& PackageType,
                                  const QString& PackageName, const QString& PackageAmount) const;

    // The package header of every row comes from the session context
    // (strPackageType, strPackageName, strPackageAmount; type "0" is stored
    // with the package amount "0.00"). Each save refuses, showing why and
    // writing nothing: a grid without an item row, a row with a department and
    // a zero amount. It writes every row in one transaction and confirms after
    // the commit; a failing row leaves none written.
    //
    // Saves the new-package grid under the code of the code box (StrRefnum
    // receives it); refuses an empty code and a code in use, tested again
    // under the write lock.
    bool SaveBuildPackage(QString& StrRefnum, const QString& codeBox, const QList<BuildPackageRow>& rows);
    // Saves the edit grid as the package StrRefnum; with replaceStored the
    // package's stored rows are deleted in the same transaction first.
    bool SaveADDPackage(QString& StrRefnum, const QList<BuildPackageRow>& rows, bool replaceStored = false);
    // Saves the edit grid row by row through spKidney_UpdatePackage, each row
    // taking the place of the item oldItemCode (gSelectedPackageItemCode).
    bool SaveUpdatePackage(QString& StrRefnum, const QList<BuildPackageRow>& rows, const QString& oldItemCode);
    // The stored package of the code (found False when it has no rows).
    BuildPackageLoad LoadBuildPackage(const QString& strCode) const;
    // True when the code has at least one row.
    bool ValidateCode(const QString& strCode) const;
    // True when the department exists; LocationID then takes its stock location.
    bool GetLocationID(const QString& strRevenue);
    // Deletes every row of the package (on the caller's transaction, if any).
    void DeletePackage(const QString& strCode) const;
    // The rows of a builder grid, 1 to the last.
    static QList<BuildPackageRow> GridRows(const ui::EntryGridModel& grid);
    // ------------------------------------------------------------------------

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
