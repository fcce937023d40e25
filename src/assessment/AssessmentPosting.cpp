#include "assessment/AssessmentPosting.h"

#include "assessment/AssessGrid.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/SqlTexts.h"
#include "shared/ChargePricing.h"
#include "shared/reports/ReportFrame.h"
#include "shared/reports/frmReportviewer.h"
#include "ui/EntryGrid.h"
#include "ui/Modal.h"

namespace assessment {

namespace {

const QString kUnitDepartment = QStringLiteral("KS");

QList<db::ProcArg> procArgs(const QVariantList& values)
{
    QList<db::ProcArg> args;
    for (const QVariant& v : values)
        args.append(v);
    return args;
}

} // namespace

QList<OlderAssessmentLine> ReadOlderAssessmentLines(const ui::EntryGridModel& grid)
{
    QList<OlderAssessmentLine> out;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.cell(r, AssessGrid::Department).isEmpty())
            continue;
        out.append({grid.cell(r, AssessGrid::Department), grid.cell(r, AssessGrid::Code),
                    grid.cell(r, AssessGrid::Particular), grid.cell(r, AssessGrid::Price),
                    grid.cell(r, AssessGrid::Quantity), grid.cell(r, AssessGrid::Amount),
                    grid.cell(r, AssessGrid::PackageCode), grid.cell(r, AssessGrid::PackageAmount),
                    grid.cell(r, AssessGrid::PackageName)});
    }
    return out;
}

QString CheckOlderAssessment(const OlderAssessment& entry)
{
    if (entry.patientName.trimmed() == u",")
        return QStringLiteral("Please enter the patient's lastname.");
    for (const OlderAssessmentLine& l : entry.lines)
        if (ui::leadingNumber(l.amount).isZero())
            return QStringLiteral("Please enter the quantity for the exam ") + l.particular + QStringLiteral(".");
    return {};
}

QVariantList OlderAssessmentValues(const OlderAssessment& e, const OlderAssessmentLine& l, const QString& number,
                                   const QString& employeeCode)
{
    return {number,
            e.patientName.trimmed(),
            l.code,
            l.department,
            l.quantity,
            l.amount,
            kUnitDepartment,
            employeeCode,
            e.idNum,
            e.hospNum,
            l.packageCode,
            l.packageAmount,
            e.doctorId.trimmed(),
            e.doctorName};
}

QString WriteOlderAssessment(core::AppContext& ctx, const OlderAssessment& entry, const QString& employeeCode)
{
    db::Connection& c = ctx.db();
    auto tx = c.transaction(db::TransactionMode::Immediate);
    // The counter holds the next number to issue.
    const qint64 next =
        db::drawNextNumber(c, QStringLiteral("BILLING..tbAssessmentNum"), QStringLiteral("AssessmentNum"));
    const QString number = kUnitDepartment + QStringLiteral("-") + QString::number(next - 1);
    for (const OlderAssessmentLine& l : entry.lines) {
        c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_Assessment"),
                        procArgs(OlderAssessmentValues(entry, l, number, employeeCode)));
        // The description as the grid shows it, for the status list and its reprint, where the
        // embedded schema keeps it; on SQL Server the rows are the hospital procedure's, and no
        // column of theirs is known to take it.
        if (c.backend() == db::Backend::Embedded) {
            const db::sqltexts::NotForServer embeddedOnly;
            c.execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET Description = ? WHERE Refnum = ? AND "
                                     "RevenueID = ? AND ItemID = ? AND COALESCE(Description, '') = ''"),
                      {l.particular.trimmed(), number, l.department, l.code});
        }
    }
    tx.commit();
    return number;
}

QVariantList GlobalDumpChargeSlipValues(const OlderAssessmentLine& l, const QString& employeeCode)
{
    return {l.department + l.code, l.particular, l.quantity, l.price, l.amount, employeeCode};
}

QVariantList DumpChargeSlipValues(const OlderAssessmentLine& l)
{
    const core::Money packageAmount = ui::leadingNumber(l.packageAmount);
    return {l.department + l.code,
            l.particular,
            l.quantity,
            l.amount,
            l.packageCode,
            l.packageName,
            shared::PlainDecimal(packageAmount)};
}

void PrintOlderAssessment(core::AppContext& ctx, const OlderAssessment& entry, const QString& number,
                          const QString& employeeCode, QWidget* parent)
{
    db::Connection& c = ctx.db();
    shared::frmReportviewer viewer(ctx, parent);
    viewer.ShowGroupTree = false;
    viewer.DirectPrint = false;
    viewer.setWindowTitle(QStringLiteral("Print ChargeSlip"));
    struct Release {
        core::AppContext& ctx;
        ~Release() { ctx.report.gCurrentReport.reset(); }
    } release{ctx};
    {
        // The work table is one for every workstation: its rows are written and
        // read under the write lock, and the viewer shows what was rendered here.
        auto tx = c.transaction(db::TransactionMode::Immediate);
        c.execute(QStringLiteral("delete from hemodialysis..tbkidneychargeprint"));
        for (const OlderAssessmentLine& l : entry.lines) {
            c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_GlobalDumpChargeSlip"),
                            procArgs(GlobalDumpChargeSlipValues(l, employeeCode)));
            c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spkidney_DumpChargeSlip"),
                            procArgs(DumpChargeSlipValues(l)));
        }
        shared::LoadReport(ctx, shared::ReportPath(ctx, QStringLiteral("\\Reports\\Chargeslip.RPT")),
                           {QStringLiteral("Hemodialysis Slip No.: ") + number, number, entry.idNum});
        viewer.Form_Load();
        tx.commit();
    }
    ui::runModal(ctx, viewer);
}

} // namespace assessment
