#pragma once

// The price rules of a charge line, without a window: the patient lookups they
// ask, the rates of the master files, the price of a stock item and of an
// other-revenue item, the line amount and the stat mark-up. The charge and the
// receivable line entries call the same functions, each with its own patient.
// Every query binds its values; database errors rise to the caller.

#include "core/Money.h"

#include <QString>
#include <optional>

namespace core {
class AppContext;
}
namespace components::codefinder {
struct OtherRevenueRecord;
}
namespace ui {
class EntryGridModel;
}

namespace shared {

// The patient a line is priced for, as the lookups below give it for one
// admission number (LoadPricingPatient).
struct PricingPatient {
    QString admissionNumber;    // as the window holds it (an outpatient visit ends in "B")
    QString inOut;              // "I" for an in-patient admission (a numeric number), else "O"
    QString roomClass = "A";    // GetRoomClass; also the HMO rate letter
    bool hmo = false;           // Check_IfPatientHMO
    bool emergency = false;     // Check_IfERRate
    bool intensiveCare = false; // Check_IfICURate
    QString accountNum;         // Check_AccountNum
    core::Money markup;         // the company's mark-up percentage
};

// The account and company mark-up of the open admission or visit.
struct AccountMarkup {
    QString accountNum;
    core::Money markup;
};

// The account that takes the company mark-up.
inline const QString kMarkupAccount = QStringLiteral("VA");

// "Y" when the admission (trimmed) is an HMO patient's.
bool Check_IfPatientHMO(core::AppContext& ctx, const QString& admissionNumber);
// True when the outpatient visit has an emergency-room number.
bool Check_IfERRate(core::AppContext& ctx, const QString& admissionNumber);
// True when the in-patient's room is of station "ICU", "NUR", "PICU" or "NICU".
bool Check_IfICURate(core::AppContext& ctx, const QString& admissionNumber);
// The class letter of the admission's room; "A" without an admission, room or class.
QString GetRoomClass(core::AppContext& ctx, const QString& admissionNumber);
// RateH of the other-revenue row; 0 when no row or null.
core::Money GetHMORate(core::AppContext& ctx, const QString& department, const QString& item);
// HMORateA to HMORateJ for the letters "A" to "J", HMOICURATE for "HMOICURATE";
// 0 when no row, a null column or any other letter.
core::Money GetInterNationalRate(core::AppContext& ctx, const QString& department, const QString& item,
                                 const QString& rateLetter);
// HMOICURATE of the other-revenue row; 0 when no row or null. The room class is not used.
core::Money GetHMOSocializedPrivingICURate(core::AppContext& ctx, const QString& department, const QString& item,
                                           const QString& roomClass);
// The open admission's account with its company's in-patient mark-up, or the open
// visit's with the outpatient mark-up; an empty account and 0 when neither is open.
AccountMarkup Check_AccountNum(core::AppContext& ctx, const QString& admissionNumber);
// The stock on hand of the item at the location; 0 when there is no row.
double GetStockOnHand(core::AppContext& ctx, const QString& item, const QString& location);
// HemoStatRate of the settings; 0 without a row or with a null rate.
core::Money GetHemoStatRate(core::AppContext& ctx);

// Every lookup above for one admission number. A numeric number is an in-patient's.
PricingPatient LoadPricingPatient(core::AppContext& ctx, const QString& admissionNumber);

// Text forms of a price.
QString RateText(const core::Money& rate);    // "####.00": 0 ".00", 0.5 ".50", 1234.5 "1234.50"
QString PlainDecimal(const core::Money& v);   // shortest decimal text: 300, 220, 2.5
QString AmountText(const core::Money& v);     // "0.00"
QString StatAmountText(const core::Money& v); // "######0.00"

// A text read strictly: the whole text (blanks around allowed) is a number.
std::optional<core::Money> StrictNumber(const QString& text);
// A quantity that is a positive whole number ("1/2", "0", "1.5" are not).
std::optional<qint64> PositiveWholeQuantity(const QString& text);

// The unit price of a stock item: SellingPriceOut for an outpatient visit of a
// patient who is not an HMO patient, SellingPriceIn otherwise.
core::Money StockSellingPrice(const PricingPatient& patient, const core::Money& sellingPriceIn,
                              const core::Money& sellingPriceOut);
// The provisional stock price by the in-patient price flag: "Y" SellingPriceIn, else Out.
core::Money ProvisionalStockPrice(const QString& ipdPriceFlag, const core::Money& sellingPriceIn,
                                  const core::Money& sellingPriceOut);

// The room-class rate: RateA to RateI by the trimmed letter; any other letter RateA.
core::Money RoomClassRate(const components::codefinder::OtherRevenueRecord& record, const QString& roomClass);
// RateH marked up by the company's percentage (account "VA").
core::Money CompanyMarkupRate(const components::codefinder::OtherRevenueRecord& record, const core::Money& markup);

// The unit price of an other-revenue item of department D and item I for the
// patient, in the order of the rules; reloads the switches twice. Empty when no
// rule writes a price (the caller keeps what the cell held).
std::optional<QString> PriceOtherRevenue(core::AppContext& ctx, const PricingPatient& patient,
                                         const QString& department, const QString& item,
                                         const components::codefinder::OtherRevenueRecord& record);

// The amount of a line: price × quantity, plus price × VISA percentage / 100 on a
// "KS" row. The price must be a number as a whole (an empty one is 0 on a "KS"
// row); quantity and VISA are read leniently. Empty when the price is not a number.
std::optional<QString> LineAmount(const QString& department, const QString& quantity, const QString& unitPrice,
                                  const QString& visa);
// The amount of a row rebuilt with the stat mark-up: quantity × price, plus the
// stat percentage when the row is a stat one, "######0.00" or "0.00".
QString StatAmount(const QString& quantity, const QString& unitPrice, const core::Money& statRate, bool stat);

// The hospital's zero-stock switch (kept as text): "True", "Y" or a number other than 0.
bool ReadsAsTrue(const QString& text);

// Rebuilds the Amount of every row with an item code from Quantity × Unit Price
// with the stat mark-up of the settings on stat rows ("######0.00", else
// "0.00"); Stat becomes "Y" or "N". Doctor rows are only re-formatted; package
// rows (a package code in column 9) are left as they are. The entry box's text
// is first copied into the current cell.
void RecomputeAmounts(core::AppContext& ctx, ui::EntryGridModel& grid);

// What the posting save finds wrong with a row; None for a sound row.
enum class RowFault { None, Department, Item, Quantity, UnitPrice, Amount };
// The check of one data row before it is posted: its department in the
// window's list, its item found where the kind needs one (a stock item at its
// location, a doctor, a service of the department), the quantity a positive
// whole number, the unit price positive and the amount by the line-amount and
// stat rules (a "KS" row with or without its VISA percentage). A discount row
// needs only an amount above zero; a package row keeps its fixed amounts.
RowFault CheckChargeRow(core::AppContext& ctx, const ui::EntryGridModel& grid, int row, const QString& visa,
                        const core::Money& statRate);
// A short text of the fault for the user, naming the row.
QString RowFaultText(RowFault fault, int row);

} // namespace shared
