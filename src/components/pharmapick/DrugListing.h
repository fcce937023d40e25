#pragma once

#include "components/codefinder/CodeLists.h"
#include "db/Recordset.h"

#include <QString>

class QLineEdit;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

// PharmaPick.DrugListing: the list of a location's items by brand name, from
// which the user picks one.
class DrugListing {
public:
    static constexpr int kMaxRows = 300;

    explicit DrugListing(core::AppContext& ctx) : ctx_(ctx) {}
    static DrugListing& instance(core::AppContext& ctx);

    db::Connection* Connection = nullptr; // the shared connection when not set
    QString ListTitle;                    // the list window's title; empty gives "Medicines and Supplies"
    bool DrugsORCSR = false;              // kept; the location decides what is listed

    // Lists the items of the location (trimmed) whose code or name begins with
    // the text, and answers the code of the item the user picks (Enter or a
    // double click), or an empty text when nothing is picked.
    QString ShowList(const QString& searchText, bool unused, QString& location);
    QString ShowList(const QLineEdit* box, bool unused, QString& location);

    // The list behind the window (the items of one location).
    static codefinder::CodeList itemList(const QString& title);
    // The rows the list shows for a text: at most maxRows, by name; the prefix
    // is compared without regard to case and bound.
    static db::Recordset searchItems(db::Connection& c, const QString& location, const QString& text,
                                     int maxRows = kMaxRows);

private:
    core::AppContext& ctx_;
};

} // namespace components
