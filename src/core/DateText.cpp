#include "core/DateText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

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

} // namespace core
