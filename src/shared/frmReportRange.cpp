#include "shared/frmReportRange.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/frmCensus.h"
#include "shared/reports/ReportFrame.h"
#include "shared/reports/frmReportviewer.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace shared {

namespace {

// The hourglass while a report is prepared; the normal pointer again afterwards, also on an error.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

RangeReport rangeReport(const core::AppContext& ctx, int reportType, const QString& whatReport,
                        const QString& whatIdNum, const QString& start, const QString& end)
{
    const QString& company = ctx.hospital.gCompany;
    const QString& address = ctx.hospital.gAddress1;
    const QString& suffix = ctx.unit.gChargeslipSuffix;
    switch (reportType) {
    case 1: {
        QString title;
        if (whatReport == u"A")
            title = QStringLiteral("HEMODIALYSIS AUDIT REPORT ALLPATIENT");
        else if (whatReport == u"I")
            title = QStringLiteral("HEMODIALYSIS AUDIT REPORT INPATIENT");
        else if (whatReport == u"O")
            title = QStringLiteral("HEMODIALYSIS AUDIT REPORT OUTPATIENT");
        else if (whatReport == u"C")
            title = QStringLiteral("HEMODIALYSIS AUDIT REPORT CASHPATIENT");
        else
            return {};
        return {QStringLiteral("\\Reports\\KidneyAudit.rpt"),
                {start, end, whatReport, ReportEmployeeCode(ctx), title, company, address},
                QStringLiteral("Audit Report"),
                false,
                false};
    }
    case 2:
    case 7: {
        const auto monthly = [&](const char* file, const char* last) {
            return RangeReport{QStringLiteral("\\Reports\\") + QString::fromLatin1(file),
                               {company, address, QStringLiteral("Hemodialysis Monthly Report"), start, end, suffix,
                                QString::fromLatin1(last)},
                               QStringLiteral("Monthly Report"),
                               false,
                               false};
        };
        if (whatReport == u"A")
            return monthly("Monthly_Report.rpt", "ALL PATIENT");
        if (whatReport == u"I")
            return monthly("Monthly_Report_INPATIENT.rpt", "INPATIENT");
        if (whatReport == u"O")
            return monthly("Monthly_Report_OUTPATIENT.rpt", "OUTPATIENT");
        if (whatReport == u"C")
            return monthly("Monthly_Report_CashPATIENT.rpt", "CASH PATIENT");
        if (whatReport == u"D")
            return {QStringLiteral("\\Reports\\MedicHemoReport.rpt"),
                    {whatIdNum, start, end, company, address},
                    QStringLiteral("Monthly Report"),
                    false,
                    false};
        if (whatReport == u"E")
            return {QStringLiteral("\\Reports\\HemoCertifcate.rpt"),
                    {whatIdNum, start, end, company, address},
                    QStringLiteral("Hemo Patient Certificate"),
                    false,
                    false};
        return {};
    }
    case 3:
        return {QStringLiteral("\\Reports\\UnpaidAssessmentReport.rpt"),
                {company, address, ReportEmployeeName(ctx), start, end},
                QStringLiteral("Unpaid Assessment Report (Daily)"),
                false,
                false};
    case 4:
    case 6:
        return {QStringLiteral("\\Reports\\DailyTransactionReport.rpt"),
                {start, end, suffix, address, company, QStringLiteral("HEMODIALYSIS TRANSACTION REPORT")},
                reportType == 4 ? QStringLiteral("Daily Transaction Report")
                                : QStringLiteral("Monthly Transaction Report"),
                false,
                false};
    case 5:
        return {QStringLiteral("\\Reports\\AdjustmentReport.rpt"),
                {start, end, address, QStringLiteral("HEMODIALYSIS TRANSACTION REPORT"), suffix},
                QStringLiteral("Adjustment Report"),
                false,
                false};
    case 8:
        return {QStringLiteral("\\Reports\\StockCardReport.rpt"),
                {company, address, start, end, ctx.flow.gStockCardType},
                QStringLiteral("Stocks On Hand Report"),
                true,
                false};
    case 9:
        return {QString(), {}, QString(), false, true};
    case 10:
        return {QStringLiteral("\\Reports\\CommissionReport.rpt"),
                {company, address, start, end},
                QStringLiteral("Hemodialysis Commission Report"),
                true,
                false};
    default:
        return {};
    }
}

frmReportRange::frmReportRange(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Range"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Select Range"), this);
    auto* grid = new QGridLayout(frame);
    dtpStartDate = new QDateEdit(frame);
    dtpEndDate = new QDateEdit(frame);
    dtpStartDate->setObjectName(QStringLiteral("dtpStartDate"));
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));
    for (QDateEdit* d : {dtpStartDate, dtpEndDate}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    grid->addWidget(new QLabel(QStringLiteral("Start Date"), frame), 0, 0);
    grid->addWidget(dtpStartDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("End Date"), frame), 1, 0);
    grid->addWidget(dtpEndDate, 1, 1);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    cmdView = new QPushButton(QStringLiteral("&View"), this);
    cmdClose = new QPushButton(this);
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdClose->setToolTip(QStringLiteral("Close"));
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    ui::connectGuarded(ctx_, cmdView, &QPushButton::clicked, this, QStringLiteral("print the report"),
                       [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject); // Esc presses it too
}

void frmReportRange::Form_Load()
{
    ctx_.report.gRangeStartDate.clear();
    ctx_.report.gRangeEndDate.clear();
    if (ReportType_ == 1)
        setWindowTitle(QStringLiteral("Audit Report"));
    dtpStartDate->setDate(QDate::currentDate());
    dtpEndDate->setDate(QDate::currentDate());
    // The shared window keeps its controls between openings: each opening starts at the start
    // date, never on the button pressed last time, so that a date typed at once is not lost.
    dtpStartDate->setFocus();
}

void frmReportRange::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    setWindowTitle(QStringLiteral("Range"));
}

void frmReportRange::cmdView_Click()
{
    if (dtpStartDate->date() > dtpEndDate->date()) {
        ctx_.messages->show(this, QStringLiteral("End date must be greater than start date."), QString(),
                            ui::Icon::Warning, ui::Buttons::Ok);
        return;
    }
    const QString start = dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    const QString end = dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    ctx_.report.gRangeStartDate = start;
    ctx_.report.gRangeEndDate = end;
    WaitCursor wait;
    if (ReportType_ == 8) {
        LoadStockCardTransactionReport();
        return;
    }
    if (ReportType_ == 10) {
        LoadCommissionReport();
        return;
    }
    run(rangeReport(ctx_, ReportType_, WhatReport, WhatIDnum, start, end));
}

void frmReportRange::LoadStockCardTransactionReport()
{
    run(rangeReport(ctx_, 8, WhatReport, WhatIDnum, dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy")),
                    dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"))));
}

void frmReportRange::LoadCommissionReport()
{
    run(rangeReport(ctx_, 10, WhatReport, WhatIDnum, dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy")),
                    dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"))));
}

void frmReportRange::LoadDailyAuditReport()
{
    const QString start = dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    const QString end = dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    LoadReport(ctx_, ReportPath(ctx_, QStringLiteral("\\Reports\\DailyAuditReport.rpt")),
               {start, end, ctx_.hospital.gAddress1, QStringLiteral("HEMODIALYSIS AUDIT REPORT"),
                ctx_.unit.gSlipNumberSuffix});
    ShowReportViewer(ctx_, false, QStringLiteral("Audit Report"), false, this);
}

void frmReportRange::LoadProcedureAuditReport()
{
    const QDate start = dtpStartDate->date();
    const QDate end = dtpEndDate->date();
    const QString employee = ReportEmployeeCode(ctx_);
    ctx_.db().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_LoadAuditReport"),
                            {employee, start, end});
    reports::Report& report = OpenReport(ctx_, ReportPath(ctx_, QStringLiteral("\\Reports\\KidneyAudit.rpt")));
    LogTablesOnInTheirDatabases(ctx_, report, QStringLiteral("STATION"));
    for (const reports::ParameterField& field : QList<reports::ParameterField>(report.ParameterFields)) {
        const QString name = field.name.toUpper();
        if (name == QLatin1String("HOSPITAL"))
            report.setParameter(field.name, ctx_.hospital.gCompany);
        else if (name == QLatin1String("ADDRESS"))
            report.setParameter(field.name, ctx_.hospital.gAddress1);
        else if (name == QLatin1String("STARTDATE"))
            report.setParameter(field.name, start);
        else if (name == QLatin1String("ENDDATE"))
            report.setParameter(field.name, end);
        else if (name == QLatin1String("ENCODER"))
            report.setParameter(field.name, employee);
    }
    ShowReportForm(ctx_, QStringLiteral("AUDIT REPORT"), false, parentWidget());
}

void frmReportRange::run(const RangeReport& report)
{
    if (report.census) {
        frmCensus census(ctx_, this);
        ui::runModal(ctx_, census);
        return;
    }
    if (report.templatePath.isEmpty())
        return;
    LoadReport(ctx_, ReportPath(ctx_, report.templatePath), report.values);
    ShowReportViewer(ctx_, report.groupTree, report.caption, false, this);
}

} // namespace shared
