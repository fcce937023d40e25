// Roads of the Reports menu: each item to its shown report.
#include "RoadHarness.h"

#include <QPdfDocument>
#include <QPdfView>
#include <gtest/gtest.h>

namespace {

// The viewer shows pages of a report.
bool showsPages(QWidget& viewer)
{
    for (QPdfView* view : viewer.findChildren<QPdfView*>())
        if (view->isVisible() && view->document() && view->document()->pageCount() > 0)
            return true;
    return false;
}

// Without a printer the census reports the failed print and is shown all the same.
TEST(ReportRoads, CensusWithoutAPrinter)
{
    road::Road r;
    bool shown = false;
    r.onModal(QString(), [&](QWidget& range) {
        r.onModal(QStringLiteral("Census"), [&](QWidget& census) {
            r.answer(QStringLiteral("The report could not be printed"));
            r.onModal(QStringLiteral("Report 1"), [&](QWidget& viewer) {
                shown = showsPages(viewer);
                r.closeWindow(viewer);
            });
            r.click(QStringLiteral("View"), &census);
            r.closeWindow(census);
        });
        r.click(QStringLiteral("View"), &range);
        r.closeWindow(range);
    });
    r.menu({QStringLiteral("Reports"), QStringLiteral("Census Report")});
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_TRUE(shown);
}

} // namespace
