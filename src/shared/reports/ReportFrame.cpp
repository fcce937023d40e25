#include "shared/reports/ReportFrame.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/reports/frmReportviewer.h"
#include "ui/Modal.h"
#include "ui/PrintModule.h"

#include <QPagedPaintDevice>

#include <QDir>

namespace shared {

using reports::FieldType;
using reports::LogOnInfo;
using reports::Report;

namespace {

enum class Rewrite { None, To };
enum class Dates { Convert, AsPassed };

LogOnInfo sessionLogOn(const core::AppContext& ctx, const QString& database)
{
    LogOnInfo info;
    if (const auto* user = ctx.session.gActiveUser) {
        info.server = user->ServerName();
        info.user = user->UserId();
        info.database = database.isNull() ? user->Database() : database;
    } else {
        info.database = database.isNull() ? QStringLiteral("HEMODIALYSIS") : database;
    }
    return info;
}

// Steps 3 and 4 of every loader, on a report or a subreport.
void pointLogOnAndFill(const core::AppContext& ctx, Report& report, const QString& rewriteTo,
                       const QString& logOnDatabase, Dates dates, const QVariantList& values)
{
    for (reports::ReportTable& table : report.Tables) {
        if (!rewriteTo.isEmpty())
            table.Location = RewriteLocation(table.Location, rewriteTo);
        table.logOn = sessionLogOn(ctx, logOnDatabase);
        table.loggedOn = true;
    }
    if (values.isEmpty())
        return;
    for (int i = 0; i < report.ParameterFields.size() && i < values.size(); ++i) {
        reports::ParameterField& field = report.ParameterFields[i];
        QVariant v = values[i];
        if (dates == Dates::Convert && (field.ValueType() == 10 || field.ValueType() == 16)) {
            const QDateTime d = reports::readReportDate(v);
            if (!d.isValid())
                throw ReportError(QStringLiteral("The value \"%1\" given to the date field \"%2\" of the report \"%3\" "
                                                 "is not a date (mm/dd/yyyy).")
                                      .arg(v.toString(), field.name, report.name));
            v = field.type == FieldType::Date ? QVariant(d.date()) : QVariant(d);
        }
        field.value = v;
        field.hasValue = true;
    }
}

void load(core::AppContext& ctx, const QString& path, const QString& title, const QString& rewriteTo,
          const QString& logOnDatabase, Dates dates, const QVariantList& values)
{
    ctx.report.gCurrentReport = Report::open(path);
    Report& report = *ctx.report.gCurrentReport;
    if (!title.isNull())
        report.ReportTitle = title;
    pointLogOnAndFill(ctx, report, rewriteTo, logOnDatabase, dates, values);
}

} // namespace

QString ReportPath(const core::AppContext& ctx, const QString& relative)
{
    QString rel = relative;
    rel.replace(u'\\', u'/');
    while (rel.startsWith(u'/'))
        rel.remove(0, 1);
    return QDir(ctx.local.programFolder).filePath(rel);
}

QString RewriteLocation(const QString& location, const QString& database)
{
    const qsizetype dot = location.indexOf(u'.');
    if (dot < 0)
        return database + QStringLiteral(".dbo.") + location;
    return database + location.mid(dot);
}

void LoadReport(core::AppContext& ctx, const QString& path, const QVariantList& values)
{
    load(ctx, path, QString(), QString(), QString(), Dates::Convert, values);
}

void LoadHemoReport(core::AppContext& ctx, const QString& path, const QVariantList& values)
{
    load(ctx, path, QString(), QStringLiteral("hemodialysis"), QString(), Dates::Convert, values);
}

void LoadBillingReport(core::AppContext& ctx, const QString& path, const QVariantList& values)
{
    load(ctx, path, QString(), QString(), QStringLiteral("Billing"), Dates::AsPassed, values);
}

void LoadReportForDatabase(core::AppContext& ctx, const QString& path, const QString& database,
                           const QVariantList& values)
{
    load(ctx, path, ctx.hospital.gCompany, QString(), database, Dates::Convert, values);
}

void LoadReportsDbReport(core::AppContext& ctx, const QString& path, const QVariantList& values)
{
    // The session's log-on, not a built-in administrator account.
    load(ctx, path, ctx.patient.gSelectedHospNum, QStringLiteral("Reports"), QStringLiteral("Reports"), Dates::AsPassed,
         values);
}

void LoadBillingSubreport(core::AppContext& ctx, const QString& subreportName, const QVariantList& values)
{
    if (!ctx.report.gCurrentReport)
        throw ReportError(QStringLiteral("No report is open for the subreport \"%1\".").arg(subreportName));
    Report& sub = ctx.report.gCurrentReport->OpenSubreport(subreportName);
    pointLogOnAndFill(ctx, sub, QStringLiteral("billing"), QStringLiteral("billing"), Dates::AsPassed, values);
}

reports::Report& OpenReport(core::AppContext& ctx, const QString& path)
{
    ctx.report.gCurrentReport = Report::open(path);
    return *ctx.report.gCurrentReport;
}

void PrintCurrentReport(core::AppContext& ctx)
{
    struct Release {
        core::AppContext& ctx;
        ~Release() { ctx.report.gCurrentReport.reset(); }
    } release{ctx};
    if (!ctx.report.gCurrentReport)
        throw ReportError(QStringLiteral("There is no report to print."));
    const Report& report = *ctx.report.gCurrentReport;
    auto doc = Report::layOut(report.renderHtml(ctx.db()));
    printDocument(ctx, *doc, report.name);
}

void printDocument(const core::AppContext& ctx, QTextDocument& doc, const QString& name)
{
    QString why;
    const std::unique_ptr<QPagedPaintDevice> printer = ui::makePrinter(ctx.report.printToFile, name, &why);
    if (!printer)
        throw ReportError(QStringLiteral("The report could not be printed: ") + why);
    Report::print(doc, *printer);
}

void SetReportTableLogon(const core::AppContext& ctx, reports::ReportTable& table, const QString& database)
{
    table.Location = RewriteLocation(table.Location, database);
    table.logOn = sessionLogOn(ctx, database);
    table.loggedOn = true;
}

void LogTablesOnInTheirDatabases(const core::AppContext& ctx, reports::Report& report, const QString& database)
{
    for (reports::ReportTable& table : report.Tables) {
        const qsizetype dot = table.Location.indexOf(u'.');
        SetReportTableLogon(ctx, table, dot > 0 ? table.Location.left(dot) : database);
    }
}

void ShowReportViewer(core::AppContext& ctx, bool ShowGroupTree, const QString& caption, bool DirectPrint,
                      QWidget* parent)
{
    // Once the viewer and the report are gone, what their pages and rows took goes back to
    // the system, with the pages the report's query left in the connection's caches.
    struct GiveBack {
        core::AppContext& ctx;
        ~GiveBack()
        {
            if (ctx.session.gConnection)
                ctx.session.gConnection->releaseMemory();
        }
    } giveBack{ctx};
    frmReportviewer viewer(ctx, parent);
    viewer.ShowGroupTree = ShowGroupTree;
    viewer.DirectPrint = DirectPrint;
    viewer.setWindowTitle(caption);
    struct Release {
        core::AppContext& ctx;
        ~Release() { ctx.report.gCurrentReport.reset(); }
    } release{ctx};
    viewer.Form_Load();
    ui::runModal(ctx, viewer);
}

QString ReportEmployeeCode(const core::AppContext& ctx)
{
    if (const auto* user = ctx.session.gActiveUser)
        return user->EmployeeCode();
    return ctx.session.gLoginEmployeeCode;
}

QString ReportEmployeeName(const core::AppContext& ctx)
{
    if (const auto* user = ctx.session.gActiveUser)
        return user->EmployeeName();
    return {};
}

} // namespace shared
