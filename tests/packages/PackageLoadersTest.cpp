#include "shared/clsBuildPack.h"
#include "support/TestDatabase.h"
#include "ui/EntryGrid.h"

#include <gtest/gtest.h>

namespace {

using shared::clsBuildPack;

// A package row of the test database.
struct Item {
    QString dept, item, description;
    QVariant quantity, amount;
};

class Loaders : public ::testing::Test {
protected:
    test::TestContext tc;

    void addPackage(const QString& code, const QString& name, const QVariant& type, const QVariant& packageAmount,
                    const QList<Item>& items)
    {
        for (const Item& i : items)
            tc.database.insert("HEMODIALYSIS..tbhemopackage", {{"Revenueid", i.dept},
                                                               {"Itemid", i.item},
                                                               {"ItemDescription", i.description},
                                                               {"Quantity", i.quantity},
                                                               {"Amount", i.amount},
                                                               {"PackageName", name},
                                                               {"PackageCode", code},
                                                               {"PackageAmount", packageAmount},
                                                               {"PackageType", type}});
    }
    static ui::EntryGridModel chargeGrid()
    {
        ui::EntryGridModel g; // heading and one blank row, 11 columns
        g.setCell(1, 0, "1");
        return g;
    }
    static ui::EntryGridModel assessmentGrid(int dataRows)
    {
        ui::EntryGridModel g;
        g.reset({}, 15);
        for (int r = 1; r < dataRows; ++r)
            g.appendRow();
        return g;
    }
    static QStringList cells(const ui::EntryGridModel& g, int row, const QList<int>& columns)
    {
        QStringList out;
        for (int c : columns)
            out << g.cell(row, c);
        return out;
    }
    clsBuildPack& store() { return clsBuildPack::instance(tc.ctx); }
};

TEST_F(Loaders, ChargeGridColumnsByDepartmentAndQuantity)
{
    addPackage("P'Q", "O'BRIEN'S SET", 1, 1500,
               {{"KM", "KM0001", "EPO", 2, 300},
                {"KS", "1001", "SESSION", 0, 300},
                {"KU", "KU0001", "DIALYZER", 3, 100},
                {"LB", "CREA", "CREATININE", 1, 180}});
    ui::EntryGridModel g = chargeGrid();
    QString code = "P'Q";
    store().LoadPackage(code, g);
    EXPECT_EQ(store().strDescription(), "O'BRIEN'S SET");
    ASSERT_EQ(g.rows(), 6);
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Column 0 keeps what the grid had; the window numbers the rows afterwards.
    EXPECT_EQ(cells(g, 1, all),
              QStringList({"1", "KM", "KM0001", "EPO", "2", "150", "300", "199", "O'BRIEN'S SET", "P'Q", "1500"}));
    // Quantity 0: the unit price is the amount; a department other than KM
    // and KU leaves the location empty, not the earlier item's.
    EXPECT_EQ(cells(g, 2, {4, 5, 6, 7}), QStringList({"0", "300", "300", ""}));
    EXPECT_EQ(cells(g, 3, {4, 5, 6, 7}), QStringList({"3", "33.3333333333333", "100", "200"}));
    EXPECT_EQ(cells(g, 4, {1, 5, 7}), QStringList({"LB", "180", ""}));
    EXPECT_FALSE(g.QualifiedRow(5));

    // A second package appends after the first; a code without rows writes
    // nothing and leaves the name empty.
    addPackage("P2", "SECOND", 0, 0, {{"KS", "1002", "CONSULT", 1, 500}});
    code = "P2";
    store().LoadPackage(code, g);
    ASSERT_EQ(g.rows(), 7);
    EXPECT_EQ(cells(g, 5, {1, 2, 8, 9, 10}), QStringList({"KS", "1002", "SECOND", "P2", "0"}));
    code = "NONE";
    store().LoadPackage(code, g);
    EXPECT_EQ(g.rows(), 7);
    EXPECT_EQ(store().strDescription(), "");
    EXPECT_FALSE(store().blnCheckCode);
}

TEST_F(Loaders, AssessmentGridHmoAndNonHmoRows)
{
    struct Case {
        const char* code;
        QVariant type;
        const char* column11;
    };
    const Case cases[] = {{"HMO1", 1, "HMO1"}, {"NON1", 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        addPackage(c.code, "NAME " + QString(c.code), c.type, 2500,
                   {{"KS", "1001", "SESSION", 2, 300}, {"KM", "KM0003", "HEPARIN", 0, 250}});
        tc.ctx.flow.gAssessPackageLoads = 0;
        tc.ctx.flow.gEnteredRowCount = 2;
        ui::EntryGridModel g = assessmentGrid(3);
        g.setCell(1, 1, "KS");
        g.setCell(2, 1, "LB");
        g.setCurrent(3, 1);
        store().LoadAssessPackage(c.code, g);
        // Heading, two entries, two items, one blank row, and one more for the
        // second item standing just above the row where the code was typed.
        ASSERT_EQ(g.rows(), 7);
        EXPECT_EQ(g.cell(1, 1), "KS");
        EXPECT_EQ(g.cell(2, 1), "LB");
        EXPECT_EQ(cells(g, 3, {0, 1, 2, 3, 4, 5, 6, 11, 12, 13}),
                  QStringList({"*", "KS", "1001", "SESSION", "150", "2", "300", c.column11, "2500",
                               "NAME " + QString(c.code)}));
        EXPECT_EQ(cells(g, 4, {0, 4, 5, 6, 11}), QStringList({"*", "250", "0", "250", c.column11}));
        EXPECT_FALSE(g.QualifiedRow(5));
        EXPECT_FALSE(g.QualifiedRow(6));
    }
}

TEST_F(Loaders, AssessmentPlacementFollowsTheEntriesCounted)
{
    QList<Item> nine;
    for (int i = 1; i <= 9; ++i)
        nine.append({"KS", QString("I%1").arg(i), QString("ITEM %1").arg(i), 1, 10 * i});
    addPackage("NINE", "NINE ITEMS", 1, 450, nine);
    addPackage("TWO", "TWO ITEMS", 1, 30, {nine.at(0), nine.at(1)});
    struct Case {
        const char* code;
        int entered, shown, firstRow, lastRow, rowsAfter;
    };
    // The code is typed in the blank row after the shown entries. More entries
    // counted than shown leave blank rows before the package; an item landing
    // just above that row (among the first seven) adds one more row.
    const Case cases[] = {{"TWO", 0, 0, 1, 2, 4}, {"TWO", 5, 2, 6, 7, 10}, {"NINE", 8, 8, 9, 17, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " after " + std::to_string(c.entered));
        tc.ctx.flow.gAssessPackageLoads = 0;
        tc.ctx.flow.gEnteredRowCount = c.entered;
        ui::EntryGridModel g = assessmentGrid(c.shown + 1);
        for (int r = 1; r <= c.shown; ++r)
            g.setCell(r, 1, "KS");
        g.setCurrent(c.shown + 1, 1);
        store().LoadAssessPackage(c.code, g);
        EXPECT_EQ(g.cell(c.shown, 1), c.shown ? "KS" : "");
        EXPECT_EQ(g.cell(c.firstRow, 2), "I1");
        EXPECT_EQ(g.cell(c.lastRow, 0), "*");
        EXPECT_EQ(g.cell(c.lastRow + 1, 0), "");
        EXPECT_EQ(g.rows(), c.rowsAfter);
        for (int r = c.shown + 1; r < c.firstRow; ++r)
            EXPECT_FALSE(g.QualifiedRow(r)) << r;
    }
}

TEST_F(Loaders, OnePackagePerOpeningOfTheOlderAssessmentForm)
{
    addPackage("HMO1", "HMO ONE", 1, 100, {{"KS", "1001", "SESSION", 1, 100}});
    ui::EntryGridModel g = assessmentGrid(1);
    // An empty load counts: the package typed next is refused.
    store().LoadAssessPackage("NONE", g);
    EXPECT_EQ(g.rows(), 2);
    store().LoadAssessPackage("HMO1", g);
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(tc.messages.last().text, "You have already entered a package for this patient...");
    EXPECT_EQ(tc.messages.last().title, "Hemodialysis");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(tc.ctx.flow.gAssessPackageLoads, 2);
    // Closing the form resets the count; the next opening loads again.
    tc.ctx.flow.gAssessPackageLoads = 0;
    tc.messages.clear();
    store().LoadAssessPackage("HMO1", g);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_EQ(g.cell(1, 2), "1001");
}

TEST_F(Loaders, UnitPriceText)
{
    struct Case {
        QVariant amount, quantity;
        const char* price;
    };
    const Case cases[] = {{1500, 2, "750"},
                          {100, 3, "33.3333333333333"},
                          {300, 0, "300"},
                          {"300.00", "", "300"},
                          {"45.5", "abc", "45.5"},
                          {QVariant(), 2, "0"},
                          {"0.10", "3", "0.0333333333333333"}};
    for (const Case& c : cases)
        EXPECT_EQ(clsBuildPack::UnitPriceText(c.amount, c.quantity), c.price) << c.amount.toString().toStdString();
}

} // namespace
