#include "patients/DischargeText.h"

#include <QDateTime>

namespace patients {

QString generalDateText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("M/d/yyyy"));
    const QDateTime t = value.toDateTime();
    if (!t.isValid())
        return value.toString();
    if (t.time() == QTime(0, 0))
        return t.date().toString(QStringLiteral("M/d/yyyy"));
    return t.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

QString backQuoted(const QString& text)
{
    QString out = text;
    out.replace(u'\'', u'`');
    return out;
}

} // namespace patients
