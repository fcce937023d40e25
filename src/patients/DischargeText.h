#pragma once

#include <QString>
#include <QVariant>

namespace patients {

// A date-time in the general date form the notice windows show ("M/d/yyyy
// h:mm:ss AM"; a date alone without time); empty for Null or what is not a date.
QString generalDateText(const QVariant& value);

// Remarks as the clearance and the discharge send them: every single quote
// becomes a back-quote.
QString backQuoted(const QString& text);

} // namespace patients
