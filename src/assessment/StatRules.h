#pragma once

// The stat rules of the cash assessment that do not touch the grid: the load
// checks that tick the Stat box on a fixed holiday or a weekend day, and the
// rate banner that types the active surcharge message.

#include <QString>

namespace core {
class AppContext;
}

namespace assessment {

// True when a fixed holiday (Build_File..tbcoHolidays, isFixed) falls on the
// month and day of the server date, whatever its year.
bool CheckFixedHoliday(core::AppContext& ctx);
// True when the server day is a weekend day of the site: Sunday at VXN,
// Saturday at QWT, Saturday or Sunday elsewhere. Only the date counts.
bool CheckWeekendStat(core::AppContext& ctx);

// The banner message of a surcharge category ("X" and unknown: empty).
QString BannerMessage(const QString& category);

// One tick of the banner: the caption it shows next and whether it is shown.
struct BannerStep {
    QString caption;
    bool visible = false;
};
// Grows the caption by one character towards the message; a complete caption
// is emptied (hidden) for one tick.
BannerStep NextBannerStep(const QString& caption, const QString& message);

} // namespace assessment
