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
    virtual ~DrugListing() = default;
    static DrugListing& instance(core::AppContext& ctx);
    // gDrugPicker: a GenericListing when the hospital looks drugs up by generic
    // name, otherwise a second brand-name list. Created on first use.
    static DrugListing& picker(core::AppContext& ctx);

    db::Connection* Connection = nullptr; // the shared connection when not set
    QString ListTitle;                    // the list window's title; empty gives "Medicines and Supplies"
    bool DrugsORCSR = false;              // kept; the location decides what is listed

    // Lists the items of the location (trimmed) whose code or name begins with
    // the text, and answers the code of the item the user picks (Enter or a
    // double click), or an empty text when nothing is picked.
    QString ShowList(const QString& searchText, bool unused, QString& location);
    QString ShowList(const QLineEdit* box, bool unused, QString& location);
    QString ShowList(const QLineEdit* box, bool unused);

    // The list behind the window (the items of one location).
    static codefinder::CodeList itemList(const QString& title);
    // The rows the list shows for a text: at most maxRows, by name; the prefix
    // is compared without regard to case and bound.
    static db::Recordset searchItems(db::Connection& c, const QString& location, const QString& text,
                                     int maxRows = kMaxRows);

protected:
    // The list behind the window.
    virtual codefinder::CodeList list() const { return itemList(ListTitle); }
    core::AppContext& ctx_;
};

// PharmaPick.GenericListing: the list of generic names (INVENTORY..tbInvGeneric);
// ShowList answers the code of the generic picked.
class GenericListing : public DrugListing {
public:
    using DrugListing::DrugListing;
    static codefinder::CodeList genericList(const QString& title);

protected:
    codefinder::CodeList list() const override { return genericList(ListTitle); }
};

} // namespace components
