#pragma once

// The hemodialysis packages: a package's items loaded into the entry grid of
// the window that asked for them (the charge or the receivable entry window).

#include <QString>

namespace core {
class AppContext;
}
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
    // location ("199" for "KM", "200" for "KU"), 8 package name, 9 package
    // code, 10 package amount. Neither numbers the rows nor changes RowCounter;
    // a code without rows writes nothing. strDescription becomes the package's name.
    void LoadPackage(QString& strCode, ui::EntryGridModel& grid);

    // The name of the package LoadPackage loaded last; empty when it had no rows.
    QString strDescription() const { return strDescription_; }

private:
    core::AppContext& ctx_;
    QString strDescription_;
};

} // namespace shared
