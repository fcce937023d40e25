#include "assessment/StatRules.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

#include <QDate>

namespace assessment {

bool CheckFixedHoliday(core::AppContext& ctx)
{
    const QDate today = ctx.db().serverNow().date();
    if (!today.isValid())
        return false;
    db::Recordset rs =
        ctx.db().query(QStringLiteral("Select * from Build_File..tbcoHolidays where isFixed = ?"), {true});
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        const QDate d = db::toDateTime(rs.value(QStringLiteral("HolidayDate"))).date();
        if (d.isValid() && d.month() == today.month() && d.day() == today.day())
            return true;
    }
    return false;
}

bool CheckWeekendStat(core::AppContext& ctx)
{
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("select getdate() as Time from patient_data..tbhospitalinfo"), 1);
    if (rs.isEmpty())
        return false;
    const int day = db::toDateTime(rs.value(QStringLiteral("Time"))).date().dayOfWeek();
    const QString site = ctx.hospital.gClientName.trimmed();
    if (site == u"VXN")
        return day == Qt::Sunday;
    if (site == u"QWT")
        return day == Qt::Saturday;
    return day == Qt::Saturday || day == Qt::Sunday;
}

QString BannerMessage(const QString& category)
{
    if (category == u"6")
        return QStringLiteral("Holiday Rate and After 5PM Rate are activated.");
    if (category == u"5")
        return QStringLiteral("Holiday Rate And Weekend Rate are activated.");
    if (category == u"4")
        return QStringLiteral("Weekend Rate and After 5PM Rate are activated.");
    if (category == u"3")
        return QStringLiteral("Weekend Rate is activated.");
    if (category == u"2")
        return QStringLiteral("After 5PM Rate is activated.");
    if (category == u"1")
        return QStringLiteral("Holiday Rate is activated.");
    return QString();
}

BannerStep NextBannerStep(const QString& caption, const QString& message)
{
    if (caption != message)
        return {message.left(caption.size() + 1), true};
    return {QString(), false};
}

} // namespace assessment
