#include "db/LocalZone.h"

#include <QByteArray>
#include <QTimeZone>
#include <QtGlobal>

#include <algorithm>
#include <mutex>

namespace db {

// Every local QDateTime a result value becomes, and every conversion of one, makes Qt call
// tzset(). With TZ unset, glibc then checks /etc/localtime with a stat() each time: a system
// call per date read from the database. ":/etc/localtime" names the same zone file that glibc
// and Qt read when TZ is unset, and glibc reads it once. An explicit TZ is left as it is.
void readLocalZoneOnce()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        if (!qEnvironmentVariableIsSet("TZ"))
            qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    });
#endif
}

namespace {

constexpr qint64 kDayMSecs = 86400000;
constexpr qint64 kUnixEpochJulianDay = 2440588;

constexpr qint64 kYear1900MSecs = -2208988800000; // 1900-01-01 UTC
constexpr qint64 kYear2200MSecs = 7258118400000;  // 2200-01-01 UTC

// The span of instants from fromMSecs to toMSecs in which the local zone keeps offsetMSecs.
struct FixedOffset {
    bool valid = false;
    qint64 fromMSecs = 0;
    qint64 toMSecs = 0;
    qint64 offsetMSecs = 0;
};

FixedOffset findFixedOffset()
{
    FixedOffset f;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return f;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    qint64 from = kYear1900MSecs;
    if (zone.hasTransitions()) {
        if (zone.nextTransition(now).atUtc.isValid())
            return f; // a change of offset lies ahead
        const QTimeZone::OffsetData last = zone.previousTransition(now);
        if (last.atUtc.isValid()) // none: the zone never changed its offset
            from = std::max(from, last.atUtc.toMSecsSinceEpoch() + kDayMSecs); // a day's margin past the change
    }
    const int offset = zone.offsetFromUtc(now);
    // The C library's local time, which QDateTime follows, must agree at both ends and now.
    const qint64 probes[] = {from, now.toMSecsSinceEpoch(), kYear2200MSecs};
    for (const qint64 probe : probes)
        if (QDateTime::fromMSecsSinceEpoch(probe, Qt::LocalTime).offsetFromUtc() != offset)
            return f;
    f.valid = true;
    f.fromMSecs = from;
    f.toMSecs = kYear2200MSecs;
    f.offsetMSecs = qint64(offset) * 1000;
    return f;
}

// The value from the zone's one offset; an invalid QDateTime where that does not apply.
QDateTime fromFixedOffset(QDate date, QTime time)
{
    static const FixedOffset fixed = findFixedOffset();
    if (!fixed.valid || !date.isValid() || !time.isValid())
        return {};
    const qint64 wall = (date.toJulianDay() - kUnixEpochJulianDay) * kDayMSecs + time.msecsSinceStartOfDay();
    const qint64 utc = wall - fixed.offsetMSecs;
    if (utc < fixed.fromMSecs || utc >= fixed.toMSecs)
        return {};
    QDateTime local = QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime);
    if (local.date() != date || local.time() != time)
        return {};
    return local;
}

} // namespace

QDateTime localDateTime(QDate date, QTime time)
{
    QDateTime local = fromFixedOffset(date, time);
    return local.isValid() ? local : QDateTime(date, time);
}

QDateTime localStartOfDay(QDate date)
{
    QDateTime local = fromFixedOffset(date, QTime(0, 0));
    return local.isValid() ? local : date.startOfDay();
}

} // namespace db
