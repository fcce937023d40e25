// How a layout's names resolve against the report's data (rows, groups and
// root), and the layout's own failures.

#include "shared/reports/Report.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using shared::reports::Report;
using shared::reports::ReportError;

const char* const kTemplate = R"([report]
title: T

[parameters]
Who: text
Empty: text

[rows items]
columns: Day, Name, Note, Amount, Who

[group days]
from: items
by: Day
sum: Amount

[group totals]
from: items
sum: Amount

[format]
Amount = #,##0.00

[layout]
)";

std::shared_ptr<Report> probe(const QString& layout, const QList<QVariantList>& rows)
{
    auto r = Report::parse(QStringLiteral("Probe"), QString::fromUtf8(kTemplate) + layout);
    r->setParameter(QStringLiteral("Who"), QStringLiteral("P<1>"));
    r->setRows(QStringLiteral("items"), rows);
    return r;
}

} // namespace

TEST(ReportLayout, NamesResolveFromTheInnermostSectionOutwards)
{
    test::TestDatabase db;
    const QList<QVariantList> rows = {
        {QStringLiteral("D1"), QStringLiteral("A&B"), QVariant(), 1000.5, QStringLiteral("row")},
        {QStringLiteral("D1"), QStringLiteral("C"), QStringLiteral("n"), 2},
        {QStringLiteral("D2"), QStringLiteral("E"), QVariant(), 3, QStringLiteral("r3")}};
    struct Case {
        const char* layout;
        const char* withRows;
        const char* withoutRows;
    };
    const QList<Case> cases = {
        // The root: parameters with has_X, the title; names nobody gives render nothing.
        {"{{Who}}|{{#has_Who}}W{{/has_Who}}{{^has_Empty}}E{{/has_Empty}}|{{ReportTitle}}|{{missing}}{{x.y}}{{{Who}}}",
         "P&lt;1&gt;|WE|T|P<1>", "P&lt;1&gt;|WE|T|P<1>"},
        // A row's column hides the root's name of the same name, even when empty.
        {"{{#items}}{{Name}}:{{Who}}:{{#has_Note}}{{Note}}{{/has_Note}}{{^has_Note}}-{{/has_Note}};{{/items}}"
         "{{^items}}none{{/items}}",
         "A&amp;B:row:-;C::n;E:r3:-;", "none"},
        // A group: its first row's columns, count, sum_X and rows; the rows see the group's and the root's names.
        {"{{#days}}[{{Day}} {{count}} {{sum_Amount}} {{Name}}{{#rows}}({{Name}},{{Amount}},{{ReportTitle}}){{/rows}}]"
         "{{/days}}{{^days}}no days{{/days}}",
         "[D1 2 1,002.50 A&amp;B(A&amp;B,1,000.50,T)(C,2.00,T)][D2 1 3.00 E(E,3.00,T)]", "no days"},
        // The grand total is one group, even of no rows; a list shown twice shows the same rows.
        {"{{#totals}}{{count}} {{sum_Amount}} {{Day}}{{/totals}}|{{#items}}{{Day}}{{/items}}{{#totals}}{{#rows}}{{Day}}"
         "{{/rows}}{{/totals}}",
         "3 1,005.50 D1|D1D1D2D1D1D2", "0 0.00 |"},
        // A section over a text, even an empty one (has_X tells those apart): {{.}} is the text itself.
        {"{{#Who}}<{{.}}>{{/Who}}{{#Empty}}empty{{/Empty}}{{#items}}{{#Note}}[{{.}}]{{/Note}}{{/items}}",
         "<P&lt;1&gt;>empty[][n][]", "<P&lt;1&gt;>empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        EXPECT_EQ(probe(QString::fromUtf8(c.layout), rows)->renderHtml(db.conn()), QString::fromUtf8(c.withRows));
        EXPECT_EQ(probe(QString::fromUtf8(c.layout), {})->renderHtml(db.conn()), QString::fromUtf8(c.withoutRows));
    }
}

TEST(ReportLayout, AChangedLayoutIsReadAgainAndFailuresNameTheReport)
{
    test::TestDatabase db;
    auto r = probe(QStringLiteral("{{#items}}"), {});
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            r->renderHtml(db.conn());
            FAIL() << "no error";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("The layout of the report \"Probe\" cannot be read: ")))
                << e.text().toStdString();
        }
    }
    r->layout = QStringLiteral("{{Who}}");
    EXPECT_EQ(r->renderHtml(db.conn()), QStringLiteral("P&lt;1&gt;"));

    // A partial is read when the layout comes to it.
    r->layout = QStringLiteral("{{>Who}}");
    r->setParameter(QStringLiteral("Who"), QStringLiteral("{{#open}}"));
    EXPECT_THROW(
        try { r->renderHtml(db.conn()); } catch (const ReportError& e) {
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("The layout of the report \"Probe\" cannot be rendered: ")))
                << e.text().toStdString();
            throw;
        },
        ReportError);
    r->setParameter(QStringLiteral("Who"), QStringLiteral("ok {{ReportTitle}}"));
    EXPECT_EQ(r->renderHtml(db.conn()), QStringLiteral("ok T"));
}
