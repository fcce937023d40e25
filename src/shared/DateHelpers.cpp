#include "shared/DateHelpers.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/TextHelpers.h"

#include <QRegularExpression>
#include <cmath>

namespace shared {

namespace {

QString sortable(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

QDate parseDateText(const QString& text)
{
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{4})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QString t = text.trimmed();
    if (const auto m = monthFirst.match(t); m.hasMatch())
        return QDate(m.captured(4).toInt(), m.captured(1).toInt(), m.captured(3).toInt());
    if (const auto m = yearFirst.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    return QDate();
}

bool IsDateInRange(const QString& date, const QString& start, const QString& end, bool /*flag*/)
{
    const QDate d = parseDateText(date);
    if (!d.isValid())
        return false;
    const QString value = sortable(d);
    auto bound = [&](const QString& text) {
        if (text.trimmed().isEmpty() || text == kEmptyDateMask)
            return value;
        const QDate b = parseDateText(text);
        return b.isValid() ? sortable(b) : value;
    };
    return bound(start) <= value && value <= bound(end);
}

int ComputeAgeOn(const QString& birthDate, const QDate& today)
{
    if (birthDate == kEmptyDateMask)
        return 0;
    const QDate born = parseDateText(birthDate);
    if (!born.isValid())
        return 0;
    return int(std::floor(double(born.daysTo(today)) / 365.25));
}

int ComputeAge(core::AppContext& ctx, const QString& birthDate, const QString& /*referenceDate*/)
{
    if (birthDate == kEmptyDateMask || !parseDateText(birthDate).isValid())
        return 0;
    return ComputeAgeOn(birthDate, ctx.db().serverNow().date());
}

} // namespace shared
