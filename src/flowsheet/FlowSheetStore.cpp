#include "flowsheet/FlowSheetStore.h"

#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "flowsheet/TreatmentSheetCopy.h"
#include "flowsheet/clsSaveTreatmentRecord.h"
#include "shared/ProcedureBuilders.h"

namespace flowsheet {

bool openFlowSheet(core::AppContext& ctx, TreatmentSheetControls& sheet, bool inquiry)
{
    auto& session = components::SessionContext::instance(ctx);
    auto& record = clsSaveTreatmentRecord::instance(ctx);
    record.clear();
    bool found = false;
    if (inquiry) {
        found = record.UpdateDialysisTreatmentRecord(session.strGlobalIdnum(), session.strRequestNumber());
        // A miss leaves the fresh sheet empty under the header's numbers.
        if (found)
            TreatmentRecordToSheet(record, sheet);
    }
    session.checkdialysisfile(sheet.text(SheetControl::txtHospital, 0));
    if (!inquiry)
        session.DialysisNumber(QString());
    return found;
}

bool hasStoredFlowSheet(core::AppContext& ctx, const QString& idNum, const QString& requestNum)
{
    return !ctx.db()
                .firstRows(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbHemodialysisResultEntry "
                                          "WHERE IdNum = ? AND RequestNum = ?"),
                           1, {idNum, requestNum})
                .eof();
}

bool patientMasterAge(core::AppContext& ctx, const QString& hospNum, QString& age)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("SELECT BirthDate, Age FROM PATIENT_DATA..tbmaster WHERE HospNum = ?"), 1, {hospNum});
    if (rs.eof())
        return false;
    const QVariant v = rs.value(QStringLiteral("Age"));
    age = v.isNull() ? QString() : v.toString();
    return true;
}

FlowSheetSave saveFlowSheet(core::AppContext& ctx, const TreatmentSheetControls& sheet)
{
    auto& session = components::SessionContext::instance(ctx);
    const QString hospNum = sheet.text(SheetControl::txtHospital, 0);
    const QString idNum = sheet.text(SheetControl::txtHospital, 1);
    const QString requestNum = session.strRequestNumber();
    if (hospNum.trimmed().isEmpty() || idNum.trimmed().isEmpty() || requestNum.trimmed().isEmpty())
        return FlowSheetSave::KeysMissing;

    auto& record = clsSaveTreatmentRecord::instance(ctx);
    SheetToTreatmentRecord(sheet, {requestNum, session.strGlobalPatientType(), shared::SignedInEmployeeCode(ctx)},
                           record);
    auto tx = ctx.db().transaction();
    session.hemofilemaster(hospNum, idNum, sheet.text(SheetControl::txtPreDialysis, 39), session.filenumber());
    record.SaveDialysisTreatmentRecord();
    tx.commit();
    return FlowSheetSave::Saved;
}

} // namespace flowsheet
