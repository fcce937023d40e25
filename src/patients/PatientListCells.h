#pragma once

#include <QString>
#include <QVariant>

namespace patients {

// The text of one cell of the patient list, whichever loader fills it: Null is empty, a
// date and time "MM/dd/yyyy hh:mm AM", a date "MM/dd/yyyy", anything else its text as it
// comes (the embedded list procedure writes its dates in the same form already).
QString listCellText(const QVariant& v);

} // namespace patients
