#pragma once

// The report frame: the loaders that open a template into the current report
// (ctx.report.gCurrentReport), point its tables at a database, log them on and
// fill its parameter fields, and ShowReportViewer, which shows or prints it.
// Every failure is a ReportError (or a db::Error from the queries) that rises
// to the caller's error boundary.

#include "shared/reports/Report.h"

#include <QString>
#include <QVariantList>

class QWidget;

namespace core {
class AppContext;
}

namespace shared {

using reports::ReportError;

// The full path of a template: the program's folder followed by a path such as
// "\Reports\KidneyAudit.rpt".
QString ReportPath(const core::AppContext& ctx, const QString& relative);

void LoadReport(core::AppContext& ctx, const QString& path, const QVariantList& values);
void LoadHemoReport(core::AppContext& ctx, const QString& path, const QVariantList& values);
void LoadBillingReport(core::AppContext& ctx, const QString& path, const QVariantList& values);
void LoadReportForDatabase(core::AppContext& ctx, const QString& path, const QString& database,
                           const QVariantList& values);
void LoadReportsDbReport(core::AppContext& ctx, const QString& path, const QVariantList& values);
// Works on a subreport of the current report.
void LoadBillingSubreport(core::AppContext& ctx, const QString& subreportName, const QVariantList& values);

// For printouts that prepare a report themselves: opens the template into the
// current report without pointing, logging on or filling anything.
reports::Report& OpenReport(core::AppContext& ctx, const QString& path);

// Sends the current report straight to the workstation's printer (no dialog, no
// view) and releases it.
void PrintCurrentReport(core::AppContext& ctx);

// Prints a rendered report on the workstation's printer (ctx.report.printToFile
// makes it a PDF file instead); `name` is the print job's name.
void printDocument(const core::AppContext& ctx, QTextDocument& doc, const QString& name);

// Points a table of a report the caller opened itself at a database and logs it on.
void SetReportTableLogon(const core::AppContext& ctx, reports::ReportTable& table, const QString& database);

// Logs every table of a report the caller opened on: a table whose location
// names no database moves to `database`; the others stay where their location
// puts them (pointing a patient table at the unit's database would lose it).
void LogTablesOnInTheirDatabases(const core::AppContext& ctx, reports::Report& report, const QString& database);

// The location rewrite of the loaders: the database followed by the old
// location from its first "." (a location without one is taken as a table
// name: database + ".dbo." + the name).
QString RewriteLocation(const QString& location, const QString& database);

// Shows the current report in a new modal frmReportviewer (or prints it at once
// with DirectPrint) and returns when the viewer has closed and released it, the memory it
// took given back (Connection::releaseMemory).
void ShowReportViewer(core::AppContext& ctx, bool ShowGroupTree, const QString& caption, bool DirectPrint,
                      QWidget* parent = nullptr);

// The signed-in employee's code and name as the user component gives them.
QString ReportEmployeeCode(const core::AppContext& ctx);
QString ReportEmployeeName(const core::AppContext& ctx);

} // namespace shared
