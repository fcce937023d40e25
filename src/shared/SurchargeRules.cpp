#include "shared/SurchargeRules.h"

#include "core/AppContext.h"
#include "db/Connection.h"

#include <QTime>

namespace shared {

namespace {

// The time of day of a date-time (or time) value as "HH:mm:ss"; empty for Null or unreadable.
QString timeText(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    const QDateTime dt = db::toDateTime(v);
    if (dt.isValid())
        return dt.time().toString(QStringLiteral("HH:mm:ss"));
    const QTime t = QTime::fromString(v.toString().trimmed(), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// A percentage column; Null (or unreadable) is no surcharge.
core::Money percentage(const db::Recordset& rs, const QString& column)
{
    return core::Money::fromVariant(rs.value(column)).value_or(core::Money());
}

} // namespace

bool IsAfterFivePm(core::AppContext& ctx)
{
    if (!ctx.surcharge.gIsAllowAfterFivePMRate)
        return false;
    const db::Recordset rs =
        ctx.db().query(QStringLiteral("Select getdate() as Time from patient_data..tbhospitalinfo"));
    if (rs.eof())
        return false;
    return timeText(rs.value(QStringLiteral("Time"))) >= QStringLiteral("17:00:01");
}

bool IsWeekendMarkupTime(core::AppContext& ctx)
{
    if (!ctx.surcharge.gIsAllowWeekendRate)
        return false;
    const db::Recordset rs =
        ctx.db().query(QStringLiteral("select getdate() as Time, * from Patient_data..tbhospitalinfo"));
    if (rs.eof())
        return false;
    const QDateTime now = db::toDateTime(rs.value(QStringLiteral("Time")));
    const int day = now.date().dayOfWeek(); // the server date's day, whatever the workstation's language
    if (day != Qt::Saturday && day != Qt::Sunday)
        return false;
    const QString t = now.time().toString(QStringLiteral("HH:mm:ss"));
    const QString s = timeText(rs.value(QStringLiteral("dtWeekendStartMarkup")));
    const QString e = timeText(rs.value(QStringLiteral("dtWeekendEndMarkup")));
    return (!s.isEmpty() && t >= s) || (!e.isEmpty() && t <= e);
}

bool IsHolidayToday(core::AppContext& ctx)
{
    auto& s = ctx.surcharge;
    if (!s.gIsAllowHolidayRate)
        return false;
    const QDate today = ctx.db().serverNow().date();
    if (today != s.gHolidayDate) { // a new server date: yesterday's holiday is over
        s.gHolidayDate = today;
        s.gHolidayFound = false;
    }
    const db::Recordset rs =
        ctx.db().callProcedure(QStringLiteral("Build_file"), QStringLiteral("Build_GetHolidayToday"));
    if (!rs.isEmpty())
        s.gHolidayFound = true;
    return s.gHolidayFound;
}

QString RateCategoryFor(bool holiday, bool weekend, bool afterFive)
{
    if (holiday && weekend && afterFive)
        return QStringLiteral("7");
    if (holiday && afterFive)
        return QStringLiteral("6");
    if (holiday && weekend)
        return QStringLiteral("5");
    if (weekend && afterFive)
        return QStringLiteral("4");
    if (weekend)
        return QStringLiteral("3");
    if (afterFive)
        return QStringLiteral("2");
    if (holiday)
        return QStringLiteral("1");
    return QStringLiteral("X");
}

QString GetRateCategory(core::AppContext& ctx)
{
    const bool holiday = IsHolidayToday(ctx);
    const bool weekend = IsWeekendMarkupTime(ctx);
    const bool afterFive = IsAfterFivePm(ctx);
    return RateCategoryFor(holiday, weekend, afterFive);
}

core::Money ComputeMarkedUpPrice(core::AppContext& ctx)
{
    static const struct {
        const char* category;
        const char* column;
    } kColumns[] = {{"1", "HolidayRate"},      {"2", "AfterFivePmRate"},   {"3", "WeekendRate"},
                    {"4", "WeekendAfterFive"}, {"5", "HolidayAndWeekend"}, {"6", "HolidayAndAfterFivePmRate"},
                    {"7", "MaxMarkupRate"}};
    auto& s = ctx.surcharge;
    const db::Recordset rs = ctx.db().query(QStringLiteral("Select * from HEMODIALYSIS..tbHemo_settings"));
    if (!rs.eof()) {
        s.gIsAllowHmoPriceToAllpatients = db::toBool(rs.value(QStringLiteral("IsAllowHmoPriceToAllpatients")));
        s.gIsAllowSocializedPricingForstocks =
            db::toBool(rs.value(QStringLiteral("isAllowSocializedPricingForstocks")));
    }
    const QString category = GetRateCategory(ctx);
    const core::Money base = s.gMarkupBasePrice;
    if (rs.eof())
        return base;
    for (const auto& c : kColumns)
        if (category == QLatin1String(c.category))
            return base + base.percent(percentage(rs, QString::fromLatin1(c.column)));
    return base;
}

bool IsVariableRateItem(core::AppContext& ctx, const QString& revenueCode, const QString& itemCode)
{
    if (revenueCode == QLatin1String("CS") || revenueCode == QLatin1String("PH"))
        return false;
    const db::Recordset rs = ctx.db().query(
        QStringLiteral("Select FixRate from Billing..tbBillExamListing where RevenueID = ? and ItemID = ?"),
        {revenueCode, itemCode});
    return !rs.eof() && rs.value(QStringLiteral("FixRate")).toString() == QLatin1String("N");
}

core::Money GetFirstRate(core::AppContext& ctx, const QString& revenueCode, const QString& itemCode)
{
    const QString mode = ctx.surcharge.gIsAllowAssessmentRateG ? QStringLiteral("2") : QStringLiteral("1");
    const db::Recordset rs = ctx.db().callProcedure(QStringLiteral("Patient_data"), QStringLiteral("OPD_GetFirstRate"),
                                                    {revenueCode, itemCode, mode});
    if (rs.eof())
        return {};
    return core::Money::fromVariant(rs.value(QStringLiteral("NewRate"))).value_or(core::Money());
}

QString GetSocializedPrice(core::AppContext& ctx, const QString& stockLocation, const QString& itemCode,
                           const QString& admissionNumber)
{
    const db::Recordset rs =
        ctx.db().query(QStringLiteral("SELECT (inventory.dbo.fn_inv_GetSocializePrice(?, ?, ?)) as Price"),
                       {stockLocation, itemCode, admissionNumber});
    if (rs.eof())
        return {};
    const QVariant price = rs.value(QStringLiteral("Price"));
    return price.isNull() ? QString() : price.toString();
}

} // namespace shared
