#include "core/DateText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QVarLengthArray>

namespace core {

QVariant dateValue(const QString& text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return QVariant(QMetaType::fromType<QDate>());
    const QLocale c = QLocale::c();
    for (const char* format : {"MM/dd/yyyy hh:mm:ss AP", "M/d/yyyy h:mm:ss AP", "MM/dd/yyyy hh:mm AP",
                               "M/d/yyyy h:mm AP", "yyyy-MM-dd hh:mm:ss"}) {
        const QDateTime at = c.toDateTime(t, QString::fromLatin1(format));
        if (at.isValid())
            return at;
    }
    for (const char* format : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = c.toDate(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    return text;
}

namespace {

// One run of a display pattern: a letter `count` times (AP or ap as 'A' or 'a'), or literal text.
struct Part {
    char16_t letter; // 0 for literal text
    int count;
    QStringView text;
};

// The runs of a pattern; false when it holds a letter or a quote that is left to Qt.
bool splitPattern(const QString& pattern, QVarLengthArray<Part, 16>& parts, bool& amPm)
{
    amPm = false;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = pattern[i].unicode();
        qsizetype j = i + 1;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            while (j < n && pattern[j].unicode() == c)
                ++j;
            const int count = int(j - i);
            switch (c) {
            case u'd':
            case u'M':
                if (count > 4)
                    return false;
                break;
            case u'y':
                if (count != 2 && count != 4)
                    return false;
                break;
            case u'h':
            case u'H':
            case u'm':
            case u's':
                if (count > 2)
                    return false;
                break;
            case u'A':
            case u'a':
                // Only AP and ap: the forms of A, a and Ap that Qt also reads are left to it.
                if (count != 1 || j >= n || pattern[j].unicode() != (c == u'A' ? u'P' : u'p'))
                    return false;
                ++j;
                amPm = true;
                break;
            default:
                return false;
            }
            parts.append({c, count, {}});
        } else if (c == u'\'') {
            return false;
        } else {
            while (j < n) {
                const char16_t d = pattern[j].unicode();
                if ((d >= u'a' && d <= u'z') || (d >= u'A' && d <= u'Z') || d == u'\'')
                    break;
                ++j;
            }
            parts.append({0, 0, QStringView(pattern).mid(i, j - i)});
        }
        i = j;
    }
    return true;
}

void appendNumber(QString& out, int value, int width)
{
    char16_t digits[12];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int k = n; k < width; ++k)
        out += u'0';
    while (n > 0)
        out += QChar(digits[--n]);
}

// The pattern written by hand into `out`; false, with nothing written, where it is left to Qt
// (an unknown letter or a quote, a year outside 1000-9999, time letters without a time).
bool formatByHand(const QDate& date, const QTime& time, const QString& pattern, QString& out)
{
    QVarLengthArray<Part, 16> parts;
    bool amPm = false;
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999 || !splitPattern(pattern, parts, amPm))
        return false;
    if (!time.isValid())
        for (const Part& p : parts)
            if (p.letter == u'h' || p.letter == u'H' || p.letter == u'm' || p.letter == u's' || p.letter == u'A' ||
                p.letter == u'a')
                return false;
    static const QLocale c = QLocale::c();
    out.reserve(pattern.size() + 16);
    for (const Part& p : parts) {
        switch (p.letter) {
        case 0:
            out += p.text;
            break;
        case u'd':
            if (p.count <= 2)
                appendNumber(out, date.day(), p.count);
            else
                out += c.dayName(date.dayOfWeek(), p.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'M':
            if (p.count <= 2)
                appendNumber(out, date.month(), p.count);
            else
                out += c.monthName(date.month(), p.count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'y':
            appendNumber(out, p.count == 2 ? date.year() % 100 : date.year(), p.count);
            break;
        case u'h': {
            int hour = time.hour();
            if (amPm)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            appendNumber(out, hour, p.count);
            break;
        }
        case u'H':
            appendNumber(out, time.hour(), p.count);
            break;
        case u'm':
            appendNumber(out, time.minute(), p.count);
            break;
        case u's':
            appendNumber(out, time.second(), p.count);
            break;
        case u'A':
            out += time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM");
            break;
        case u'a':
            out += time.hour() < 12 ? QLatin1String("am") : QLatin1String("pm");
            break;
        }
    }
    return true;
}

} // namespace

QString formatDate(const QDate& date, const QString& pattern)
{
    QString out;
    return formatByHand(date, QTime(), pattern, out) ? out : date.toString(pattern);
}

QString formatDateTime(const QDateTime& at, const QString& pattern)
{
    QString out;
    if (at.isValid() && formatByHand(at.date(), at.time(), pattern, out))
        return out;
    return at.toString(pattern);
}

} // namespace core
