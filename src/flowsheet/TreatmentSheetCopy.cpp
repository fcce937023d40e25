#include "flowsheet/TreatmentSheetCopy.h"

#include "flowsheet/clsSaveTreatmentRecord.h"

#include <QLocale>

namespace flowsheet {

namespace {

bool isTicked(const TreatmentSheetControls& sheet, const TreatmentFieldInfo& flag)
{
    return sheet.checkState(flag.control, flag.index) != Qt::Unchecked;
}

QString sessionValue(const TreatmentSessionValues& session, SheetControl c)
{
    switch (c) {
    case SheetControl::strRequestNumber:
        return session.strRequestNumber;
    case SheetControl::strGlobalPatientType:
        return session.strGlobalPatientType;
    default:
        return session.EmployeeCode;
    }
}

} // namespace

bool flagTicks(const QString& flag)
{
    bool ok = false;
    const double n = QLocale::c().toDouble(flag.trimmed(), &ok);
    return ok && n != 0.0;
}

void SheetToTreatmentRecord(const TreatmentSheetControls& sheet, const TreatmentSessionValues& session,
                            clsSaveTreatmentRecord& record)
{
    for (const TreatmentFieldInfo& f : treatmentFields()) {
        switch (f.kind) {
        case FieldKind::Text:
            record.let(f.field, sheet.text(f.control, f.index));
            break;
        case FieldKind::Flag:
            record.let(f.field, isTicked(sheet, f) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case FieldKind::ChoiceText:
            if (isTicked(sheet, fieldInfo(f.choice)))
                record.let(f.field, sheet.text(f.control, f.index));
            break;
        case FieldKind::GridCell:
            record.let(f.field, sheet.cell(f.control, f.index, f.column));
            break;
        case FieldKind::Date:
            record.let(f.field, resultDateText(sheet.date()));
            break;
        case FieldKind::Session:
            record.let(f.field, sessionValue(session, f.control));
            break;
        case FieldKind::Shown:
            break;
        }
    }
}

void TreatmentRecordToSheet(const clsSaveTreatmentRecord& record, TreatmentSheetControls& sheet)
{
    for (const TreatmentFieldInfo& f : treatmentFields()) {
        const QString& value = record.get(f.field);
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::Shown:
            sheet.setText(f.control, f.index, value);
            break;
        case FieldKind::Flag:
            sheet.setChecked(f.control, f.index, flagTicks(value));
            break;
        case FieldKind::ChoiceText:
            if (flagTicks(record.get(f.choice)))
                sheet.setText(f.control, f.index, value);
            break;
        case FieldKind::GridCell:
            sheet.setCell(f.control, f.index, f.column, value);
            break;
        case FieldKind::Date: {
            const QDateTime t = resultDateValue(value);
            if (t.isValid())
                sheet.setDate(t);
            break;
        }
        case FieldKind::Session:
            break;
        }
    }
}

} // namespace flowsheet
