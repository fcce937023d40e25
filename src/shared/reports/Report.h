#pragma once

// The report engine: a report template opened into a Report (parameter fields,
// tables with their locations and log-on, queries, groups, subreports and a
// mustache HTML layout), filled by the report frame and rendered to HTML and PDF.
// docs/architecture.md ("Add a report") describes the template format.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QVariant>
#include <memory>
#include <stdexcept>

class QTextDocument;
class QPagedPaintDevice;

namespace db {
class Connection;
}

namespace shared::reports {

// A report that cannot be opened, filled or rendered. The text names the
// template or the field and is what the user sees.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

enum class FieldType { Text, Number, Date, DateTime };

struct ParameterField {
    QString name;
    FieldType type = FieldType::Text;
    QVariant value;        // the current value (Null until given)
    bool hasValue = false; // a value was added
    // The engine's value type numbers: 10 date, 16 date-time; 12 text, 7 number.
    int ValueType() const;
};

// The database log-on of one table. The password is never kept: reports read
// through the session's connection, which is already logged on.
struct LogOnInfo {
    QString server;
    QString database;
    QString user;
};

struct ReportTable {
    QString name;     // the alias the queries write as {name}
    QString Location; // database.owner.table, e.g. HEMODIALYSIS.dbo.tbHemoMaster
    LogOnInfo logOn;
    bool loggedOn = false;
    // The table as SQL names it: the location checked part by part, or, for a
    // location without a database, the log-on database followed by "..".
    QString sqlName(const QString& reportName) const;
};

struct QueryDef {
    QString name;
    QString sql;
};

// Rows the caller computes and gives the report (a [rows name] section with its
// columns), used by the layout and the groups like a query's rows.
struct GivenRows {
    QString name;
    QStringList fields;
    QList<QVariantList> rows; // each as long as fields; empty until given
};

// Rows of a query gathered by the values of some columns (none: one group of every row).
struct GroupDef {
    QString name;
    QString from;
    QStringList by;
    QStringList sums; // columns added up per group as sum_<column>
};

class Report {
public:
    // Opens the template that the path names: the folder of the path and the
    // stem of its file name, matched without regard to case against the
    // template files of that folder ("\Reports\ChargeSlip.rpt" finds
    // Reports/ChargeSlip.report). Throws ReportError when none is found or it cannot be read.
    static std::shared_ptr<Report> open(const QString& path);
    // Parses template text (the name is used in messages).
    static std::shared_ptr<Report> parse(const QString& name, const QString& text);

    QString name; // the template's name
    QString ReportTitle;
    QList<ParameterField> ParameterFields;
    QList<ReportTable> Tables;
    QList<QueryDef> queries;
    QList<GroupDef> groups;
    QList<GivenRows> givenRows;
    QHash<QString, QString> formats; // column or parameter (lower case) -> display pattern
    QString layout;
    QList<std::shared_ptr<Report>> subreports;

    // Gives the parameter field of that name (any letter case) its current value
    // as passed; false when the report has no such field.
    bool setParameter(const QString& fieldName, const QVariant& value);

    // Gives the [rows] section of that name (any letter case) its rows, each in
    // the order of the section's columns; ReportError when there is none.
    void setRows(const QString& rowsName, const QList<QVariantList>& rows);

    // The subreport of that name (any letter case); ReportError when there is none.
    Report& OpenSubreport(const QString& subreportName);

    // Runs the queries on the connection and renders the layout (subreports
    // inserted where the layout names them).
    QString renderHtml(db::Connection& conn) const;
    // The HTML laid out for printing: Letter paper, page numbers at the foot.
    static std::unique_ptr<QTextDocument> layOut(const QString& html);
    static QByteArray toPdf(QTextDocument& doc);
    static void print(QTextDocument& doc, QPagedPaintDevice& device);
    // The group headings of a printed document (the layout's <a name="..."> anchors)
    // with the page each stands on, in order: the viewer's group tree.
    static QList<std::pair<QString, int>> outline(const QTextDocument& doc);

private:
    struct ParsedLayout;
    mutable std::shared_ptr<ParsedLayout> parsedLayout_; // the layout parsed, with the text it was parsed from

    QVariant bindValue(const QString& field, const QString& modifier, const QString& where) const;
    QString formatValue(const QString& column, const QVariant& v) const;
};

// The value a converting loader gives a date or date-time field: a date or
// date-time as it is, a text read as "mm/dd/yyyy" (with an optional time
// "hh:mm[:ss] [AM/PM]"), whatever the machine's locale. An invalid QDateTime
// when the value cannot be read.
QDateTime readReportDate(const QVariant& value);

} // namespace shared::reports
