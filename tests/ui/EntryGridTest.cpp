#include "ui/EntryGrid.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using ui::EntryGridModel;
using ui::StepResult;

namespace {

const QStringList kStock = {"KM", "KU"};

// A charge grid whose steps write what was typed and price the row: an item
// costs 100 (a doctor's fee is typed in Unit Price), the amount is quantity
// times unit price.
class Grid : public ::testing::Test {
protected:
    EntryGridModel m;
    QStringList steps; // "row:col" of every step run

    void SetUp() override
    {
        m.Check_LocationID = [](const QString& d) { return kStock.contains(d); };
        m.columnStep = [this](int col) {
            steps.append(QStringLiteral("%1:%2").arg(m.row()).arg(col));
            const int r = m.row();
            m.setCell(r, col, m.box.text);
            const bool doctor = m.cell(r, 1) == "MD";
            if (col == 1)
                m.DepartmentAccepted(m.box.text);
            if (col == 2 && !doctor)
                m.setCell(r, 5, "100");
            if (col == 4 || col == 5) {
                const core::Money amount = ui::leadingNumber(m.cell(r, 5)) * ui::leadingNumber(m.cell(r, 4));
                if (!m.cell(r, 5).isEmpty())
                    m.setCell(r, 6, amount.format("0.00"));
            }
            return StepResult::Accept;
        };
        m.reset({}, 11);
        m.PutTextBox(1, 1);
    }

    void type(const QString& text, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            m.box.text = text;
            m.KeyDown(ui::kKeyEnter);
            m.KeyPress(ui::kKeyEnter);
        }
    }
    QString at() const { return QStringLiteral("%1:%2").arg(m.row()).arg(m.col()); }

    // Types the row's values one Enter each and records where the cursor stood before each.
    QStringList path(const QStringList& values)
    {
        QStringList where;
        for (const QString& v : values) {
            where.append(at());
            type(v);
        }
        where.append(at());
        return where;
    }
};

} // namespace

TEST_F(Grid, KeyFilterByColumn)
{
    struct Case {
        int col;
        int key;
        int expected;
    };
    const Case cases[] = {
        {1, 'a', 'A'}, {2, u'ñ', u'Ñ'}, {3, 'z', 'Z'}, {7, 'y', 'Y'}, {1, '5', '5'}, {4, '5', '5'}, {4, '.', 0},
        {4, '/', '/'}, {4, '-', 0},     {4, 'a', 0},   {4, 8, 8},     {5, '.', '.'}, {5, '/', '/'}, {5, '-', 0},
        {5, 'x', 0},   {6, '.', '.'},   {6, ' ', 0},   {6, '9', '9'}, {8, 'b', 'B'},
    };
    for (const Case& c : cases) {
        m.setCurrent(1, c.col);
        EXPECT_EQ(m.KeyPress(c.key), c.expected) << "column " << c.col << " key " << c.key;
    }
    // The key filter component decides the upper case of other columns.
    m.upperCaseKey = [](int) { return int('Q'); };
    m.setCurrent(1, 2);
    EXPECT_EQ(m.KeyPress('a'), 'Q');
    // Keys the key-down handling does not act on reach the box.
    for (int key : {65, 9, 27, 46, 113})
        EXPECT_FALSE(m.KeyDown(key)) << key;
    EXPECT_FALSE(m.KeyDown(ui::kKeyLeft));
    EXPECT_FALSE(m.KeyDown(ui::kKeyRight));
}

TEST_F(Grid, ColumnPathsWithoutEditableAmounts)
{
    // A service row runs Dept.Code, Item Code, Quantity, Stat, then the next row.
    EXPECT_EQ(path({"KS", "1001", "2", "N"}), QStringList({"1:1", "1:2", "1:4", "1:7", "2:1"}));
    EXPECT_EQ(m.rows(), 3);
    EXPECT_EQ(m.cell(2, 0), "2");
    EXPECT_EQ(m.cell(1, 6), "200.00");
    EXPECT_EQ(m.total, "200.00");

    // A stock row has no Stat entry: Quantity adds the row and moves on.
    EXPECT_EQ(path({"KM", "000101", "3"}), QStringList({"2:1", "2:2", "2:4", "3:1"}));
    EXPECT_TRUE(m.LockedColumns[7]);
    EXPECT_EQ(m.rows(), 4);

    // A doctor's row runs Quantity into Unit Price, which ends the row.
    EXPECT_EQ(path({"MD", "D010", "1", "1500"}), QStringList({"3:1", "3:2", "3:4", "3:5", "4:1"}));
    EXPECT_EQ(m.cell(3, 6), "1500.00");
    EXPECT_EQ(m.total, "2000.00");
    EXPECT_EQ(m.RowCounter, 4);
    EXPECT_EQ(m.cell(4, 0), "4");
    // The skip settings follow the last accepted department.
    EXPECT_TRUE(m.ExcemptCol(7));
    EXPECT_FALSE(m.ExcemptCol(5));
}

TEST_F(Grid, ColumnPathsWithEditableAmountsPassOverLockedColumns)
{
    m.allowEditAmount = true;
    EXPECT_EQ(path({"KS", "1001", "2", "N"}), QStringList({"1:1", "1:2", "1:4", "1:7", "2:1"}));
    EXPECT_EQ(path({"KM", "000101", "3"}), QStringList({"2:1", "2:2", "2:4", "3:1"}));
    // Unit Price stays locked for a doctor's row here: the cursor goes on to
    // Stat, and Enter there finds no column to the right that takes the box.
    EXPECT_EQ(path({"MD", "D010", "1", "N"}), QStringList({"3:1", "3:2", "3:4", "3:7", "3:7"}));
    EXPECT_TRUE(m.box.visible);
    EXPECT_EQ(m.SkipColumns[1], 3);
    EXPECT_EQ(m.SkipColumns[2], 6);
}

TEST_F(Grid, EnterInAColumnWithoutStepDropsTheTypedText)
{
    m.setCell(1, 6, "12.5");
    m.setCurrent(1, 0);
    type("TYPED");
    EXPECT_EQ(at(), "1:0");
    EXPECT_EQ(m.box.text, "1"); // the cell's text again
    EXPECT_EQ(m.total, "12.50");
    m.setCurrent(1, 3);
    m.setCell(1, 3, "DESCRIPTION");
    type("TYPED");
    EXPECT_EQ(at(), "1:3");
    EXPECT_EQ(m.cell(1, 3), "DESCRIPTION");
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(Grid, AStepThatStopsEndsTheKey)
{
    m.columnStep = [](int) { return StepResult::Stop; };
    m.box.visible = false;
    type("ZZ");
    EXPECT_EQ(at(), "1:1");
    EXPECT_FALSE(m.box.visible);
}

TEST_F(Grid, AddRowNeedsTheLastAndTheGivenRowComplete)
{
    auto fill = [this](int r) {
        m.setCell(r, 1, "KS");
        m.setCell(r, 2, "1001");
        m.setCell(r, 4, "1");
        m.setCell(r, 5, "100");
        m.setCell(r, 6, "100");
    };
    m.AddRow(1);
    EXPECT_EQ(m.rows(), 2); // row 1 is not complete
    fill(1);
    m.AddRow(1);
    ASSERT_EQ(m.rows(), 3);
    EXPECT_EQ(m.cell(2, 0), "2");
    // Completing an earlier row while the last row is blank adds nothing.
    m.AddRow(1);
    EXPECT_EQ(m.rows(), 3);
    fill(2);
    m.setCell(1, 6, "0");
    m.AddRow(1);
    EXPECT_EQ(m.rows(), 3); // the given row is no longer complete
    m.AddRow(2);
    EXPECT_EQ(m.rows(), 4);
    EXPECT_EQ(m.RowCounter, 3);
}

TEST_F(Grid, APackageRowCountsAsCompleteWhileAStockRowIsCurrent)
{
    m.AddRow1();
    m.AddRow1();
    // Row 1: no department, but price, amount, quantity, item and location.
    for (auto [c, v] : {std::pair{2, "000101"}, {4, "2"}, {5, "50"}, {6, "100"}, {7, "199"}})
        m.setCell(1, c, v);
    m.setCurrent(2, 1);
    m.setCell(2, 1, "KS");
    EXPECT_FALSE(m.CompleteRow(1));
    m.setCell(2, 1, " KM ");
    EXPECT_TRUE(m.CompleteRow(1));
    m.setCell(1, 7, "");
    EXPECT_FALSE(m.CompleteRow(1));
    // "0" and "abc" are no price; "12abc" is 12.
    m.setCell(1, 7, "199");
    m.setCell(1, 5, "abc");
    EXPECT_FALSE(m.CompleteRow(1));
    m.setCell(1, 5, "12abc");
    EXPECT_TRUE(m.CompleteRow(1));
}

TEST_F(Grid, DeleteRowOneEmptiesItsEntriesAndKeepsStatAndLocation)
{
    for (int c = 1; c <= 10; ++c)
        m.setCell(1, c, QStringLiteral("V%1").arg(c));
    m.setCurrent(1, 4);
    m.DeleteRow(1);
    ASSERT_EQ(m.rows(), 2);
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(m.cell(1, c), "") << c;
    EXPECT_EQ(m.cell(1, 7), "V7");
    EXPECT_EQ(m.cell(1, 8), "V8");
    EXPECT_EQ(m.cell(1, 9), ""); // no package code left on a typed line
    EXPECT_EQ(m.cell(1, 10), "");
    EXPECT_EQ(m.RowCounter, 1);
    EXPECT_EQ(at(), "1:1");
    EXPECT_TRUE(m.box.visible);
}

TEST_F(Grid, F3RemovesOtherRowsRenumbersAndTotals)
{
    const char* amounts[] = {"100.25", "abc", "400", "5.25", ""};
    for (int i = 0; i < 4; ++i)
        m.AddRow1();
    for (int r = 1; r <= 5; ++r) {
        m.setCell(r, 1, "KS");
        m.setCell(r, 6, amounts[r - 1]);
    }
    m.setCell(3, 2, "THIRD");
    m.setCurrent(2, 4);
    m.F3();
    ASSERT_EQ(m.rows(), 5);
    EXPECT_EQ(m.RowCounter, 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(m.cell(r, 0), QString::number(r));
    EXPECT_EQ(m.cell(2, 2), "THIRD");
    EXPECT_EQ(m.total, "505.50");
    // The box and the current cell go to column 1 of the last row.
    EXPECT_EQ(at(), "4:1");
    EXPECT_EQ(m.box.row, 4);
    EXPECT_EQ(m.box.col, 1);
}

TEST_F(Grid, CheckCodeSkipsTheLastAndTheCurrentRow)
{
    for (int i = 0; i < 3; ++i)
        m.AddRow1();
    const QStringList depts = {"KS", "KS", "ks", "KS"};
    const QStringList codes = {"1001", "1002", "1003", "1004"};
    for (int r = 1; r <= 4; ++r) {
        m.setCell(r, 1, depts[r - 1]);
        m.setCell(r, 2, codes[r - 1]);
    }
    m.setCurrent(2, 2);
    EXPECT_TRUE(m.Check_Code(" 1001 "));
    EXPECT_FALSE(m.Check_Code("1002")); // the current row itself
    EXPECT_FALSE(m.Check_Code("1004")); // the last row is not compared
    EXPECT_FALSE(m.Check_Code("1003")); // another department (exact comparison)
    m.setCurrent(4, 2);
    EXPECT_TRUE(m.Check_Code("1002"));
}

TEST_F(Grid, HomeEndUpDownAtTheEdges)
{
    m.DepartmentAccepted("KS"); // skips 0, 3, 5, 6
    m.AddRow1();
    m.setCurrent(1, 1);
    EXPECT_TRUE(m.KeyDown(ui::kKeyHome));
    EXPECT_EQ(at(), "1:1");
    EXPECT_TRUE(m.KeyDown(ui::kKeyUp));
    EXPECT_EQ(at(), "1:1");
    EXPECT_TRUE(m.KeyDown(ui::kKeyEnd));
    EXPECT_EQ(at(), "1:2");
    m.setCurrent(1, 4);
    m.KeyDown(ui::kKeyEnd);
    EXPECT_EQ(at(), "1:7");
    m.KeyDown(ui::kKeyHome);
    EXPECT_EQ(at(), "1:4");
    m.KeyDown(ui::kKeyDown);
    EXPECT_EQ(at(), "2:4");
    m.KeyDown(ui::kKeyDown);
    EXPECT_EQ(at(), "2:4");
    m.KeyDown(ui::kKeyUp);
    EXPECT_EQ(at(), "1:4");
    // Moving drops what was typed and not accepted.
    m.box.text = "99";
    m.KeyDown(ui::kKeyDown);
    EXPECT_EQ(m.cell(1, 4), "");
    EXPECT_EQ(m.box.text, "");
}

TEST_F(Grid, QualifiedRowAndDepartmentList)
{
    EXPECT_FALSE(m.QualifiedRow(1));
    m.setCell(1, 10, "  ");
    EXPECT_FALSE(m.QualifiedRow(1));
    m.setCell(1, 10, "P1");
    EXPECT_TRUE(m.QualifiedRow(1));
    m.departmentCodes = {"Code", "KS", "MD"};
    EXPECT_TRUE(m.CheckDepartment("KS"));
    EXPECT_TRUE(m.CheckDepartment("Code"));
    EXPECT_FALSE(m.CheckDepartment("ks"));
}

TEST(EntryGridWidget, TypedKeysGoThroughTheModelAndTheBoxFollowsTheCell)
{
    ui::EntryGrid g;
    g.resize(900, 300);
    g.show();
    g.model.reset({"#", "Dept.Code", "Item Code"}, 11);
    g.model.PutTextBox(1, 1);
    g.model.EnterCell();
    g.refresh();
    ASSERT_TRUE(g.entry->isVisible());
    QTest::keyClicks(g.entry, "ks");
    EXPECT_EQ(g.entry->text(), "KS");
    QTest::keyClick(g.entry, Qt::Key_Return);
    EXPECT_EQ(g.model.cell(1, 1), "KS");
    EXPECT_EQ(g.model.col(), 2);
    EXPECT_EQ(g.table->currentColumn(), 2);
    EXPECT_EQ(g.table->item(0, 1)->text(), "KS");
    EXPECT_EQ(g.entry->geometry(), g.table->visualRect(g.table->model()->index(0, 2)));
    EXPECT_EQ(g.entry->maxLength(), 8);
    QTest::keyClicks(g.entry, "123456789");
    EXPECT_EQ(g.entry->text(), "12345678");
}

namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfACell)
{
    const struct {
        const char* cell;
        std::int64_t raw; // ten-thousandths
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"  12.5 PCS", 125000},
        {"1/2", 10000},
        {"-3", -30000},
        {"+.5", 5000},
        {".", 0},
        {"-", 0},
        {"- 5", 0},
        {"12.", 120000},
        {"1e5", 10000},
        {"1,234.56", 10000},
        {"0.00005", 1},
        {"0.00004", 0},
        {"-0.00005", -1},
        {"2.123456", 21235},
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
        {"922337203685477.5808", 0},
        {"99999999999999999999", 0},
        {"ÑIÑO 5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::leadingNumber(QString::fromUtf8(c.cell)).raw(), c.raw) << c.cell;
}

} // namespace
