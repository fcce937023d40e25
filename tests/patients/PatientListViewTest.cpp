#include "patients/PatientListView.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using patients::PatientListView;

namespace {

QStringList firstColumn(const PatientListView& v)
{
    QStringList out;
    for (int i = 0; i < v.rowCountTotal(); ++i)
        out.append(v.itemText(i, 0));
    return out;
}

struct View : ::testing::Test {
    PatientListView v;
    void SetUp() override
    {
        v.addColumn("Name", 1500);
        v.addColumn("No.", 750);
        v.addColumn("", 0);
    }
};

} // namespace

TEST_F(View, WidthsAreTwipsAndZeroWidthHides)
{
    EXPECT_EQ(v.header()->sectionSize(0), 100);
    EXPECT_EQ(v.header()->sectionSize(1), 50);
    EXPECT_TRUE(v.isColumnHidden(2));
    // A reset of the rows keeps the layout of the columns.
    v.setRows({{"a", "1", "x"}});
    EXPECT_EQ(v.header()->sectionSize(0), 100);
    EXPECT_TRUE(v.isColumnHidden(2));
    v.clearColumns();
    EXPECT_EQ(v.columnCountTotal(), 0);
    v.addColumn("Only", 900);
    EXPECT_FALSE(v.isColumnHidden(0));
    EXPECT_EQ(v.header()->sectionSize(0), 60);
}

// A column is never narrower than its heading or the text of its first rows;
// wider than its texts, it keeps the width it was given.
TEST_F(View, ColumnsWidenToTheirTexts)
{
    const auto fits = [this](int column, const QString& text) {
        return v.header()->sectionSize(column) >= v.fontMetrics().horizontalAdvance(text);
    };
    const QString date = QStringLiteral("12/31/2026 11:59:59 PM");
    v.clearColumns();
    v.addColumn("Billing Date", 2000);
    v.addColumn("Patient Type", 1500);
    v.addColumn("A much longer heading than its width allows", 300);
    EXPECT_TRUE(fits(2, "A much longer heading than its width allows"));
    v.setRows({{"", "I"}, {date, "O"}});
    EXPECT_TRUE(fits(0, date));
    EXPECT_EQ(v.header()->sectionSize(1), 100); // "Patient Type", "I" and "O" fit in 1500 twips

    // Rows added one by one are measured as well; a reload starts from the given widths.
    v.clearRows();
    v.setRows({});
    EXPECT_EQ(v.header()->sectionSize(0), std::max(2000 / 15, v.header()->sectionSizeHint(0)));
    v.addRow("x", "a", {"Out-patient (walk-in, no admission)"});
    EXPECT_TRUE(fits(1, "Out-patient (walk-in, no admission)"));
}

TEST_F(View, RowsBeforeAnyHeadingClickKeepTheirOrder)
{
    v.setRows({{"b"}, {"c"}, {"a"}});
    EXPECT_EQ(firstColumn(v), QStringList({"b", "c", "a"}));
    EXPECT_EQ(v.itemText(0, 2), ""); // missing cells read as empty
    EXPECT_EQ(v.itemText(7, 0), ""); // so do missing rows
}

TEST_F(View, SortingComparesTextsAndIsKeptForNewRows)
{
    v.setRows({{"beta", "10"}, {"Alpha", "9"}, {"gamma", "100"}});
    v.sortByColumnClick(1);
    EXPECT_EQ(v.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(firstColumn(v), QStringList({"Alpha", "gamma", "beta"})); // "9" > "100" > "10" as texts
    v.sortByColumnClick(0);
    EXPECT_EQ(v.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(firstColumn(v), QStringList({"Alpha", "beta", "gamma"})); // letter case does not count

    // Rows added one by one (the main window's loader) go to their place.
    v.clearRows();
    v.addRow("delta", "a", {"1"});
    v.addRow("Bravo", "a", {"2"});
    v.addRow("charlie", "a", {"3"});
    EXPECT_EQ(firstColumn(v), QStringList({"Bravo", "charlie", "delta"}));
    v.setRows({{"z"}, {"y"}});
    EXPECT_EQ(firstColumn(v), QStringList({"y", "z"}));
}

TEST_F(View, SelectionFollowsItsRowThroughASort)
{
    v.setRows({{"b"}, {"c"}, {"a"}});
    v.selectRow(1);
    v.sortByColumnClick(0); // descending: c b a
    EXPECT_EQ(v.selectedRow(), 0);
    EXPECT_EQ(v.itemText(v.selectedRow(), 0), "c");
    v.clearRows();
    EXPECT_EQ(v.selectedRow(), -1);
}

TEST_F(View, ClicksSignalTheRowUnderThePointer)
{
    v.resize(400, 300);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.setRows({{"a"}, {"b"}, {"c"}});
    QSignalSpy left(&v, &PatientListView::rowClicked);
    QSignalSpy right(&v, &PatientListView::rowRightClicked);

    const QPoint row2 = v.visualRect(v.model()->index(2, 0)).center();
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, row2);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0][0].toInt(), 2);
    EXPECT_EQ(v.selectedRow(), 2);

    const QPoint row0 = v.visualRect(v.model()->index(0, 0)).center();
    QTest::mousePress(v.viewport(), Qt::RightButton, {}, row0);
    ASSERT_EQ(right.size(), 1);
    EXPECT_EQ(right[0][0].toInt(), 0);
    EXPECT_EQ(v.selectedRow(), 0);
    QTest::mouseRelease(v.viewport(), Qt::RightButton, {}, row0);
    EXPECT_EQ(left.size(), 1); // a right click is not a row click

    // Below the rows: a left click is no row click; a right press acts on
    // the selected row, and on nothing when none is selected.
    const QPoint empty(10, v.viewport()->height() - 3);
    QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(left.size(), 1);
    v.selectRow(1);
    QTest::mousePress(v.viewport(), Qt::RightButton, {}, empty);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[1][0].toInt(), 1);
    v.selectionModel()->clearSelection();
    QTest::mousePress(v.viewport(), Qt::RightButton, {}, empty);
    EXPECT_EQ(right.size(), 2);
}

namespace {

// The style's own painting of every cell, with the list's grid lines.
class StyleDrawn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect r = option.rect; // a line down the right edge and one along the bottom
        const QColor line(0xD0, 0xD0, 0xD0);
        painter->fillRect(r.right(), r.top(), 1, r.height(), line);
        painter->fillRect(r.left(), r.bottom(), r.width(), 1, line);
    }
};

} // namespace

// The list draws its cells' texts itself where they fit; the pixels are the style's, in
// every state of the view, for texts that fit, fit exactly, fall a pixel short or span lines.
TEST(PatientListPaint, CellsLookAsTheStyleDrawsThem)
{
    const QString wide = QStringLiteral("CRUZ, JUAN 09/14");
    struct Case {
        const char* name;
        bool shown; // shown and active; hidden reads as an inactive window
        bool enabled;
        const char* styleSheet;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"active, selected and focused", true, true, "", Qt::LeftToRight},
        {"inactive window", false, true, "", Qt::LeftToRight},
        {"disabled", true, false, "", Qt::LeftToRight},
        {"right to left", true, true, "", Qt::RightToLeft},
        {"style sheet", true, true, "QTreeView::item { padding-left: 7px; color: #208020; }", Qt::LeftToRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatientListView v;
        // Each colour group its own colours, so a text in the wrong one shows.
        QPalette palette = v.palette();
        const QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
        for (int g = 0; g < 3; ++g) {
            palette.setColor(groups[g], QPalette::Text, QColor(0x80 + 0x30 * g, 0x10, 0x20));
            palette.setColor(groups[g], QPalette::HighlightedText, QColor(0xF0, 0xE0, 0x40 * g));
            palette.setColor(groups[g], QPalette::Highlight, QColor(0x20, 0x40 * g, 0x90));
        }
        v.setPalette(palette);
        v.setStyleSheet(QString::fromLatin1(c.styleSheet));
        v.setLayoutDirection(c.direction);
        v.addColumn("Name", 1500);
        v.addColumn("Fits", 300);
        v.addColumn("Short", 300);
        v.addColumn("No.", 600);
        v.setRows({{"DELA CRUZ, JUAN", wide, wide, "0012345"},
                   {"", "", "", ""},
                   {QStringLiteral("PEÑA, MARÍA JOSÉ"), QStringLiteral("Ñandú"), QStringLiteral("ñ"), "3.14"},
                   {"SANTOS, ANA", wide, wide, "-20"},
                   {"two\nlines", "x", "two\nlines", "1"}});
        // One column just as wide as the text and its margins, the next one pixel narrower.
        const int margins = 2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
        const int exact = int(std::ceil(QFontMetricsF(v.font()).horizontalAdvance(wide))) + margins;
        v.header()->resizeSection(1, exact);
        v.header()->resizeSection(2, exact - 1);
        v.selectRow(3);
        v.setEnabled(c.enabled);
        v.resize(420, 160);
        if (c.shown) {
            v.show();
            v.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
            v.setFocus();
        }
        const QImage drawn = v.grab().toImage();
        v.setItemDelegate(new StyleDrawn(&v));
        const QImage expected = v.grab().toImage();
        ASSERT_EQ(drawn.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}
