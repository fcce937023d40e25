#pragma once

// The surcharge (mark-up) rules: which surcharge applies at this moment of the server's
// clock, the price marked up with it, and the price lookups that the same callers use.
// Each test reads the server clock afresh; the switches are those LoadMarkupSettings and
// LoadHemoSettings loaded into ctx.surcharge. Database errors rise to the caller.

#include "core/Money.h"

#include <QString>

namespace core {
class AppContext;
}

namespace shared {

// From 17:00:01 to 23:59:59 of the server's day, while the after-five switch is on.
bool IsAfterFivePm(core::AppContext& ctx);
// A Saturday or Sunday from the hospital's weekend mark-up start to midnight, or from
// midnight to its end, while the weekend switch is on.
bool IsWeekendMarkupTime(core::AppContext& ctx);
// The server's date is a holiday (BUILD_FILE..Build_GetHolidayToday), while the holiday
// switch is on. A holiday once found holds for the rest of that server date.
bool IsHolidayToday(core::AppContext& ctx);

// "7" holiday, weekend and after five; "6" holiday and after five; "5" holiday and weekend;
// "4" weekend and after five; "3" weekend; "2" after five; "1" holiday; "X" none.
QString GetRateCategory(core::AppContext& ctx);
// The category for the three answers, in the order of precedence above.
QString RateCategoryFor(bool holiday, bool weekend, bool afterFive);

// ctx.surcharge.gMarkupBasePrice marked up with the percentage of the present category
// (the combined categories have percentages of their own). Reads the settings row afresh
// and refreshes gIsAllowHmoPriceToAllpatients and gIsAllowSocializedPricingForstocks from it.
core::Money ComputeMarkedUpPrice(core::AppContext& ctx);

// The exam's price may be typed (billing exam listing FixRate "N"); never for "CS" or "PH".
bool IsVariableRateItem(core::AppContext& ctx, const QString& revenueCode, const QString& itemCode);
// The item's first rate (rate mode "2" with gIsAllowAssessmentRateG, else "1"); 0 when none.
core::Money GetFirstRate(core::AppContext& ctx, const QString& revenueCode, const QString& itemCode);
// The socialized price of a stock item as text; empty when there is none.
QString GetSocializedPrice(core::AppContext& ctx, const QString& stockLocation, const QString& itemCode,
                           const QString& admissionNumber);

} // namespace shared
