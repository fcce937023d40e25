#pragma once

// The entry grid of the pharmacy and supply request windows: the rules of the
// grid (closed columns, complete rows, keys, the item, dosage, quantity and
// remarks steps) on top of a ui::EntryGridModel, configured by a layout that
// tells the two windows apart.

#include "core/Money.h"
#include "ui/EntryGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace requests {

// The tables of one request window.
struct RequestLayout {
    QString kind;     // "PH" or "CS": the request kind of the saved rows
    QString location; // the stock location: "20" or "21"
    QString caption;
    int cols = 0;                            // visible columns (the flag column included)
    QStringList headers;                     // captions of the format string
    QList<int> maxLength;                    // per column; 0 no limit
    std::array<int, 6> closedAtOpen{};       // the closed-column list set at every opening
    bool dosage = false;                     // the dosage column is entered and needed
    bool flagColumn = false;                 // column 7 holds the item-kind flag
    bool codeOpensOnFirstItem = false;       // entry 1 becomes 2 when the first item code is entered
    QString duplicateMessage;                // a code already on another row
    bool duplicateEmptiesCode = false;       // the refusal empties the row's Code cell too
    int lastQualifyingColumn = 7;            // QualifiedRow reads columns 1 to this one
    int priceColumn() const { return cols; } // hidden: the row's unit price

    static RequestLayout pharmacy();
    static RequestLayout supply();
};

// Column numbers shared by both layouts.
enum RequestColumn {
    kOrdinal = 0,
    kCode = 1,
    kDescription = 2,
    kDosage = 3,
    kQuantity = 4,
    kAmount = 5,
    kRemarks = 6,
    kFlag = 7
};

class RequestGrid {
public:
    RequestGrid(core::AppContext& ctx, ui::EntryGridModel& model, RequestLayout layout);

    const RequestLayout& layout() const { return layout_; }
    ui::EntryGridModel& model() { return m_; }

    QWidget* parent = nullptr;   // of the message boxes
    QString admission;           // the patient's admission number (an outpatient visit ends in "B")
    std::array<int, 6> closed{}; // the closed-column list
    double stockOnHand = 0;      // of the last stock query

    // The opening: one empty row numbered 1, the box over its Code cell.
    void Open();

    void PutTextBox(int intCol, int introw);
    bool ExcemptCol(int intCol) const; // for the current row
    bool closedFor(int col, int row) const;
    bool CompleteRow(int introw) const;
    void AddRow(int introw);
    void DeleteRow(int introw);
    bool Check_Code(const QString& strCode) const;
    bool QualifiedRow(int introw) const;
    // Whether the outpatient visit's account is not a number (an HMO's or a
    // company's code); false without the visit. Nothing calls it.
    bool Check_IfHMO(const QString& idNum) const;
    void Renumber();
    double GetStockOnHand(const QString& code);
    core::Money unitPrice(int row) const;

    // Event handling.
    bool KeyDown(int keyCode);
    int KeyPress(int keyAscii);
    void CellChanged(int row, int col);
    void F3();
    bool stockChecking() const;

private:
    void leaveCell();
    void enterCell();
    void placeBox();
    void hint();
    void enter();
    // The steps of the columns: false stops the key.
    bool itemStep();
    bool pharmacyItem(const QString& text);
    bool supplyItem(const QString& text);
    bool dosageStep();
    bool quantityStep();
    bool notFound();
    bool inactive();
    bool noStock(const QString& code, const QString& name);
    bool formularyRefused();
    bool brandFill(bool defaults);
    void genericFill();
    void clearCells(int from, int to);
    void setPrice(const core::Money& price);
    QString picked(bool generic);

    core::AppContext& ctx_;
    ui::EntryGridModel& m_;
    RequestLayout layout_;
};

// The stock on hand of an item at a location; 0 when it has no stock row.
double StockOnHand(db::Connection& c, const QString& code, const QString& location);

// The numeric value of a text: its leading digits (blanks ignored), 0 when it
// does not begin with a digit.
double leadingDigits(const QString& text);

} // namespace requests
