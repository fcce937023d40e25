// Every template of reports/ rendered on the SQL Server connection (over the fake link): each
// of its queries and those of its subreports is sent as the engine renders it, without a
// database error, and the texts go to the T-SQL check of the suite.

#include "db/SqlTexts.h"
#include "shared/reports/Report.h"
#include "support/FakeOdbcLink.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using shared::reports::FieldType;
using shared::reports::Report;

namespace {

// Renders the report and, on their own, each of its subreports (a fake row without columns
// may stop the report at a group before its subreports run).
void renderEach(const QString& file, Report& r)
{
    test::FakeOdbc fake;
    fake.answer([](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql == QStringLiteral("SELECT GETDATE()"))
            return db::OdbcLink::Result{
                db::Recordset({QStringLiteral("Now")}, {{QDateTime(QDate(2026, 3, 2), QTime(9, 30))}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    fake.clear();
    try {
        r.renderHtml(fake.conn());
    } catch (const shared::reports::ReportError&) {
        // the fake link's rows have no columns, which a group or layout may refuse
    }
    EXPECT_GE(fake.texts().size(), r.queries.size()) << file.toStdString() << " " << r.name.toStdString();
    for (auto& sub : r.subreports)
        renderEach(file, *sub);
}

void fillParameters(Report& r)
{
    for (auto& p : r.ParameterFields) {
        switch (p.type) {
        case FieldType::Number:
            r.setParameter(p.name, 1);
            break;
        case FieldType::Date:
            r.setParameter(p.name, QDate(2026, 3, 5));
            break;
        case FieldType::DateTime:
            r.setParameter(p.name, QDateTime(QDate(2026, 3, 5), QTime(8, 30)));
            break;
        case FieldType::Text:
            r.setParameter(p.name, QStringLiteral("1"));
            break;
        }
    }
    for (auto& sub : r.subreports)
        fillParameters(*sub);
}

} // namespace

TEST(ReportTemplatesOnServer, EveryQueryIsSentToTheServer)
{
    const QDir folder(QStringLiteral(HD_SOURCE_DIR "/reports"));
    const QStringList files = folder.entryList({QStringLiteral("*.report")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const db::sqltexts::Label label(QStringLiteral("reports/") + file);
        auto report = Report::open(folder.filePath(file));
        fillParameters(*report);
        renderEach(file, *report);
    }
}
