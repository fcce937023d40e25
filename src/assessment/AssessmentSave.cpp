#include "assessment/AssessmentSave.h"

#include "assessment/AssessmentGrid.h"
#include "components/audit/DepartmentAudit.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/SqlTexts.h"
#include "shared/ChargePricing.h"
#include "shared/PatientLookups.h"
#include "shared/reports/ReportFrame.h"
#include "ui/EntryGrid.h"

namespace assessment {

namespace {

const QString kAuditDepartment = QStringLiteral("HD");
const QString kUnitDepartment = QStringLiteral("KS");

} // namespace

QString QuoteSql(const QString& text)
{
    return text.trimmed();
}

core::Money NumberOrZero(const QString& text)
{
    return core::Money::fromString(text.trimmed()).value_or(core::Money());
}

QString NumberText(const QString& text)
{
    return shared::PlainDecimal(NumberOrZero(text));
}

QList<AssessmentLine> ReadAssessmentLines(const ui::EntryGridModel& grid)
{
    QList<AssessmentLine> out;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.cell(r, kDepartment).isEmpty())
            continue;
        out.append({r, grid.cell(r, kDepartment), grid.cell(r, kCode), grid.cell(r, kParticular),
                    grid.cell(r, kQuantity), grid.cell(r, kAmount), grid.cell(r, kSpecimen)});
    }
    return out;
}

QString CheckAssessment(core::AppContext& ctx, const AssessmentEntry& entry)
{
    if (entry.patientName.trimmed() == u",")
        return QStringLiteral("Please enter the patient's lastname.");
    if (entry.doctorId != u"0" && !shared::DoctorExists(ctx, entry.doctorId))
        return QStringLiteral("Please enter patient's requesting doctor");
    for (const AssessmentLine& l : entry.lines)
        if (ui::leadingNumber(l.amount).isZero())
            return QStringLiteral("Please enter the quantity for the exam ") + l.particular + QStringLiteral(".");
    return {};
}

QVariantList AssessmentRowValues(const AssessmentEntry& e, const AssessmentLine& l, const QString& number,
                                 const QString& validatedUser)
{
    return {number,
            QuoteSql(e.patientName),
            l.code,
            l.department,
            NumberText(l.quantity),
            NumberText(l.amount),
            kUnitDepartment,
            validatedUser.trimmed(),
            e.idNum,
            e.hospNum,
            e.doctorId,
            QuoteSql(e.doctorName),
            l.specimen,
            e.packageCode};
}

QString SaveLineRemark(const QString& patientName, const QString& number, const QString& code)
{
    return QStringLiteral("Save Assessment for Patient: ") + patientName + QStringLiteral("( ") + number +
           QStringLiteral(" - ") + code + QStringLiteral(" ) ");
}

QString SavePrintRemark(const QString& patientName, const QString& number)
{
    return QStringLiteral("Save/Print Assessment for Patient: ") + patientName + QStringLiteral("( ") + number +
           QStringLiteral(" ) ");
}

QString DrawAssessmentNumber(core::AppContext& ctx)
{
    // The counter holds the next number to issue: the drawn value is the one before the new.
    const qint64 next =
        db::drawNextNumber(ctx.db(), QStringLiteral("BILLING..tbAssessmentNum"), QStringLiteral("AssessmentNum"));
    return QStringLiteral("KS") + QString::number(next - 1);
}

bool BirNumberAvailable(core::AppContext& ctx, const QString& idNum)
{
    shared::GenerateChargeSlipFormat(ctx, kAuditDepartment,
                                     shared::IsNumericText(idNum) ? QStringLiteral("I") : QStringLiteral("O"));
    return !ctx.flow.gFormattedChargeSlip.isEmpty();
}

QString WriteAssessment(core::AppContext& ctx, const AssessmentEntry& entry, const QString& drawn,
                        const QString& validatedUser)
{
    db::Connection& c = ctx.db();
    auto tx = c.transaction(db::TransactionMode::Immediate);
    QString number = drawn;
    if (number.isEmpty()) {
        number = shared::DrawBirSlipNumber(ctx, kAuditDepartment, entry.idNum.trimmed());
        if (number.isEmpty())
            return {};
    }
    for (const AssessmentLine& l : entry.lines) {
        QList<db::ProcArg> args;
        for (const QVariant& v : AssessmentRowValues(entry, l, number, validatedUser))
            args.append(v);
        c.callProcedure(QStringLiteral("Patient_Data"), QStringLiteral("spPatient_data_Assessment"), args);
        // The line's description as the grid shows it, where the procedure left none, in the
        // embedded schema; on SQL Server the rows are the hospital procedure's, and no column of
        // theirs is known to take it.
        if (c.backend() == db::Backend::Embedded) {
            const db::sqltexts::NotForServer embeddedOnly;
            c.execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET Description = ? WHERE Refnum = ? AND "
                                     "RevenueID = ? AND ItemID = ? AND COALESCE(Description, '') = ''"),
                      {l.particular.trimmed(), number, l.department, l.code});
        }
        components::SaveAuditTrail_UserLogFile(ctx, kAuditDepartment, validatedUser,
                                               SaveLineRemark(entry.patientName, number, l.code));
    }
    c.execute(QStringLiteral("Update Billing..tbCashAssessment set Remarks = ? where Refnum = ?"),
              {QuoteSql(entry.remarks), number});
    tx.commit();
    return number;
}

void PrintAssessmentSlip(core::AppContext& ctx, const QString& title, const QString& number, const QString& idNum,
                         const QString& copyMark, QWidget* parent)
{
    shared::LoadReport(
        ctx, shared::ReportPath(ctx, QStringLiteral("\\Reports\\Chargeslip.RPT")),
        {title, number, idNum, ctx.unit.gRevenueID, ctx.hospital.gCompany, ctx.hospital.gAddress1, copyMark});
    shared::ShowReportViewer(ctx, false, QStringLiteral("Print ChargeSlip"), false, parent);
}

} // namespace assessment
