// Roads of the Reports menu: each item to its shown report.
#include "RoadHarness.h"

#include "shared/frmReportRange.h"

#include <QApplication>
#include <QDateEdit>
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

// The range window that a menu item shows beside the main window (null when none comes up).
shared::frmReportRange* shownRange()
{
    shared::frmReportRange* range = nullptr;
    road::Road::waitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<shared::frmReportRange*>(w); d && d->isVisible())
                range = d;
        return range != nullptr;
    });
    return range;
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

// The date-range items: the range from the first of February, View, the report shown.
TEST(ReportRoads, EveryRangeItemShowsItsReport)
{
    const QList<QStringList> items = {
        {QStringLiteral("Audit Report"), QStringLiteral("Audit Report All")},
        {QStringLiteral("Audit Report"), QStringLiteral("Audit Report InPatient")},
        {QStringLiteral("Audit Report"), QStringLiteral("Audit Report OutPatient")},
        {QStringLiteral("Audit Report"), QStringLiteral("Audit Report Cash")},
        {QStringLiteral("Monthly Report"), QStringLiteral("Monthly Report All")},
        {QStringLiteral("Monthly Report"), QStringLiteral("Monthly Report InPatient")},
        {QStringLiteral("Monthly Report"), QStringLiteral("Monthly Report OutPatient")},
        {QStringLiteral("Monthly Report"), QStringLiteral("Monthly Report Cash")},
        {QStringLiteral("Commission Report")},
        {QStringLiteral("Daily Transaction Report All")},
        {QStringLiteral("Daily Adjustment/Cancellation Report")},
        {QStringLiteral("Hemo Stockcard Transaction Report"), QStringLiteral("Hemo Supplies")},
        {QStringLiteral("Hemo Stockcard Transaction Report"), QStringLiteral("Hemo Medicines")},
    };
    road::Road r;
    for (const QStringList& item : items) {
        const std::string name = item.join(QStringLiteral(" > ")).toStdString();
        bool shown = false;
        auto view = [&](QWidget& range) {
            r.type(r.find<QDateEdit>(QStringLiteral("dtpStartDate"), &range), QStringLiteral("02/01/2026"));
            r.onModal(QString(), [&](QWidget& viewer) {
                shown = showsPages(viewer);
                r.closeWindow(viewer);
            });
            r.click(QStringLiteral("View"), &range);
            r.closeWindow(range);
        };
        QStringList path{QStringLiteral("Reports")};
        path += item;
        // The commission report's range is modal; the others stay open beside the main window.
        const bool modal = item.first() == QStringLiteral("Commission Report");
        if (modal)
            r.onModal(QString(), view);
        r.menu(path);
        if (!modal) {
            shared::frmReportRange* range = shownRange();
            ASSERT_NE(range, nullptr) << name;
            view(*range);
        }
        EXPECT_TRUE(r.allAnswered()) << name << ": " << r.metTexts().join(u'\n').toStdString();
        EXPECT_TRUE(shown) << name;
    }
}

// The range window opened again after a report: the start date typed at once, without a click
// into its box, is the one the report is asked for.
TEST(ReportRoads, ReopenedRangeTakesTheDateTyped)
{
    road::Road r;
    QStringList typed;
    for (int opening = 0; opening < 2; ++opening) {
        r.menu({QStringLiteral("Reports"), QStringLiteral("Daily Transaction Report All")});
        shared::frmReportRange* range = shownRange();
        ASSERT_NE(range, nullptr);
        r.typeKeys(QStringLiteral("02012026"));
        typed << r.find<QDateEdit>(QStringLiteral("dtpStartDate"), range)->date().toString(Qt::ISODate);
        r.onModal(QString(), [&](QWidget& viewer) { r.closeWindow(viewer); });
        r.click(QStringLiteral("View"), range);
        r.closeWindow(*range);
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    }
    EXPECT_EQ(typed.join(u' ').toStdString(), "2026-02-01 2026-02-01");
}

TEST(ReportRoads, OnHandStockShowsItsReport)
{
    road::Road r;
    bool shown = false;
    r.onModal(QStringLiteral("Stocks On Hand Report"), [&](QWidget& viewer) {
        shown = showsPages(viewer);
        r.closeWindow(viewer);
    });
    r.menu({QStringLiteral("Reports"), QStringLiteral("Hemo On-Hand Stock Report")});
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_TRUE(shown);
}

} // namespace
