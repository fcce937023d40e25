#include "patients/PatientListCells.h"

#include <QDateTime>
#include <QLocale>

namespace patients {

QString listCellText(const QVariant& v)
{
    if (v.isNull())
        return {};
    // The C locale: AM and PM whatever the workstation's language.
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return QLocale::c().toString(v.toDateTime(), QStringLiteral("MM/dd/yyyy hh:mm AP"));
    case QMetaType::QDate:
        return QLocale::c().toString(v.toDate(), QStringLiteral("MM/dd/yyyy"));
    default:
        return v.toString();
    }
}

} // namespace patients
