#pragma once

// The drug components (PharmaPick): the medicines and supplies of a stock
// location, their selling prices and stock on hand, the stock card, and the
// list the user picks an item from. One instance of each serves the whole run
// (DrugItem::instance, DrugListing::instance). Items are the rows of
// INVENTORY..tbInvLocationItem (code, name, location, the two selling prices);
// stock on hand is INVENTORY..tbinvent.

#include "core/Money.h"
#include "db/Recordset.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class QLineEdit;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

// The prices and stock of the current item.
struct InventRecord {
    core::Money SellingPriceIn;  // to in-patients
    core::Money SellingPriceOut; // to outpatients
    double stockOnhand = 0;      // at the item's location
};

// One stock-card row, its values in the order of Drug.AppendStockCard's call
// (the number is the value's position). A value left out stays Null.
struct StockCardLine {
    QString HospNum;             // 1
    QString IdNum;               // 2 admission number
    QString ItemID;              // 3
    QVariant TransDate;          // 4 a QDateTime, or text "MM/dd/yyyy hh:mm:ss" with or without " AM"/" PM"
    QString RefNum;              // 5 charge-slip number
    double Quantity = 0;         // 6 charged (positive) or reversed (negative)
    QVariant QtyIssued;          // 7
    core::Money Amount;          // 8
    QString UserID;              // 9
    QVariant Extra10;            // 10
    QVariant DoctorID;           // 11
    QString LocationID;          // 12 stock location
    QVariant Extra13;            // 13
    QVariant RoomID;             // 14
    QVariant Extra15;            // 15
    QVariant RevenueID;          // 16 "PH" or "CS"
    QVariant StockCardRevenueID; // 17
    QVariant Extra18;            // 18
    QVariant TransType;          // 19 "C"
    QVariant Extra20;            // 20
    QVariant Extra21;            // 21
    QVariant PatientType;        // 22 "I" or "O"
    QVariant Extra23;            // 23
    QVariant CardKind;           // 24
    QVariant CreditMemoNum;      // 25
    QVariant Extra26;            // 26
    QVariant Extra27;            // 27
    QVariant EncoderID;          // 28
};

// The generic names of medicines (INVENTORY..tbInvGeneric), searched by code.
class GenericRecord {
public:
    explicit GenericRecord(class Drug& drug) : drug_(drug) {}
    // True when the text (trimmed) is a generic's code; the generic then
    // describes itself in GenericName and ClassificationName.
    bool search(const QString& text);
    QString GenericCode;
    QString GenericName;
    QString ClassificationName;

private:
    class Drug& drug_;
};

// The counters of credit memos and adjustment slips (INVENTORY..tbInvChargeSlipCounter).
class ChargeSlipCounter {
public:
    explicit ChargeSlipCounter(class Drug& drug) : drug_(drug) {}
    // The numbers the next credit memo and adjustment slip will bear.
    QString CurrentCreditMemo() const;
    QString CurrentAdjustmentSlip() const;
    // Advances the credit-memo number in one write, so that two workstations
    // never draw the same number.
    void UpdateCreditMemo();

private:
    class Drug& drug_;
};

class Drug {
public:
    explicit Drug(core::AppContext& ctx) : Generic(*this), ChargeSlip(*this), ctx_(ctx) {}

    db::Connection* Connection = nullptr; // the shared connection when not set

    // True when the code (trimmed) is an item of the location (trimmed; an
    // empty location: of any location). The item then becomes the current item;
    // False leaves the current item as it was.
    bool SearchDrug(const QString& itemCode, QString& location);
    bool SearchDrug(const QLineEdit* box, QString& location);
    // With the admission number: the admission is kept for QuantityIssued callers.
    bool SearchDrug(const QString& itemCode, const QString& location, const QVariant& unused, const QString& admission);
    bool SearchDrug(const QString& itemCode) { return SearchDrug(itemCode, QString(), QVariant(), QString()); }

    QString DrugCode;
    QString DrugName;
    QString LocationID; // of the current item
    QString Description;
    QString GenericName;
    bool Status = false; // True: the item is inactive
    QString ClassificationCode;
    QString Classification;
    InventRecord Invent;
    GenericRecord Generic;
    ChargeSlipCounter ChargeSlip;

    // The quantity of the item issued to the admission (net of returns); 0: not issued.
    double QuantityIssued(const QString& admission, const QString& itemCode);
    // What was posted to the admission from the stock card, medicines ("PH")
    // and supplies ("CS"): 0 date, 1 reference (a returned line: its credit
    // memo), 2 code, 3 description, 4 quantity, 5 kind, 6 unit price, 7 amount,
    // 8 location, 9 user, 10 charge slip, 11 quantity issued, 12 patient type,
    // 13 remark (the line's remarks, else its value 27).
    db::Recordset ListPostedDrugs(const QString& admission, int kind = 2);
    db::Recordset ListPostedCSR(const QString& admission, int kind = 2);

    // Appends one row to the stock card and moves the item's stock at the
    // line's location by it, in one transaction: the card keeps the movement
    // (Quantity = the value 6 negated: a charge issues stock, a reversal takes
    // it back) and the item's name as Description; OnHand goes down by value 6
    // (a missing stock row starts from 0).
    void AppendStockCard(const StockCardLine& line);

    db::Connection& conn() const;

private:
    db::Recordset listPosted(const QString& admission, const QString& revenue);
    core::AppContext& ctx_;
};

// PharmaPick.DrugItem: the component, reached through its Drug object.
class DrugItem {
public:
    explicit DrugItem(core::AppContext& ctx) : Drug(ctx) {}
    static DrugItem& instance(core::AppContext& ctx);

    components::Drug Drug;
};

} // namespace components
