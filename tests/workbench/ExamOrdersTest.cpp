// The exam list line and the order grid, without a window.

#include "workbench/ExamOrders.h"

#include <gtest/gtest.h>

namespace {

using namespace workbench;

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

TEST(ExamLine, IsBuiltByPositionAndCutBackToTheOrderRow)
{
    const QString sixty = QStringLiteral("HEMOGLOBIN AND HEMATOCRIT WITH RETICULOCYTE COUNT AND SMEAR XX");
    struct Case {
        const char* name;
        QString line;
        bool laboratory;
        QString expected;
        QString dept, code, description, section;
    };
    const Case cases[] = {
        {"short code and section", LaboratoryExamLine(QStringLiteral("CBC"), QStringLiteral("12"), QStringLiteral("H")),
         true, QStringLiteral("Cbc") + blanks(47) + QStringLiteral("LBH    12"), QStringLiteral("LB"),
         QStringLiteral("  12"), QStringLiteral("Cbc") + blanks(42), QStringLiteral("H  ")},
        {"long description is cut to 45", LaboratoryExamLine(sixty, QStringLiteral("HGB"), QStringLiteral("HEM")), true,
         sixty.left(1) + sixty.mid(1, 44).toLower() + blanks(5) + QStringLiteral("LBHEM HGB"), QStringLiteral("LB"),
         QStringLiteral(" HGB"), sixty.left(1) + sixty.mid(1, 44).toLower(), QStringLiteral("HEM")},
        {"Null description and section", LaboratoryExamLine(QVariant(), QStringLiteral("UA"), QVariant()), true,
         blanks(50) + QStringLiteral("LB     UA"), QStringLiteral("LB"), QStringLiteral("  UA"), blanks(45), blanks(3)},
        {"blanks around the description and a long section",
         LaboratoryExamLine(QStringLiteral("  urinalysis  "), QStringLiteral("UA"), QStringLiteral("CMIC")), true,
         QStringLiteral("Urinalysis") + blanks(40) + QStringLiteral("LBCMI  UA"), QStringLiteral("LB"),
         QStringLiteral("  UA"), QStringLiteral("Urinalysis") + blanks(35), QStringLiteral("CMI")},
        {"code of five runs on",
         LaboratoryExamLine(QStringLiteral("HBSAG"), QStringLiteral("HBSAG"), QStringLiteral("SER")), true,
         QStringLiteral("Hbsag") + blanks(45) + QStringLiteral("LBSERHBSAG"), QStringLiteral("LB"),
         QStringLiteral("HBSAG"), QStringLiteral("Hbsag") + blanks(40), QStringLiteral("SER")},
        {"x-ray line", DepartmentExamLine(QStringLiteral("CHEST PA"), QStringLiteral("CXR"), QStringLiteral("XR")),
         false, QStringLiteral("Chest pa") + blanks(42) + QStringLiteral("XR  CXR"), QStringLiteral("XR"),
         QStringLiteral(" CXR"), QStringLiteral("Chest pa") + blanks(37), QString()},
        {"four-character code, every letter folded",
         DepartmentExamLine(QStringLiteral("ñandú MUÑOZ"), QStringLiteral("CXRL"), QStringLiteral("US")), false,
         QStringLiteral("Ñandú muñoz") + blanks(39) + QStringLiteral("US CXRL"), QStringLiteral("US"),
         QStringLiteral("CXRL"), QStringLiteral("Ñandú muñoz") + blanks(34), QString()},
        {"a cut ending on a blank keeps the positions",
         DepartmentExamLine(QStringLiteral("A") + blanks(43) + QStringLiteral("  B"), QStringLiteral("1"),
                            QStringLiteral("PT")),
         false, QStringLiteral("A") + blanks(49) + QStringLiteral("PT    1"), QStringLiteral("PT"),
         QStringLiteral("   1"), QStringLiteral("A") + blanks(44), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line, c.expected);
        EXPECT_EQ(LineDepartment(c.line), c.dept);
        EXPECT_EQ(LineCode(c.line, c.laboratory), c.code);
        const OrderRow row = OrderRowFromLine(c.line, c.laboratory, QStringLiteral("lstListX"), 7,
                                              QStringLiteral(" 250"), QStringLiteral("Y"), QStringLiteral("r"));
        EXPECT_EQ(row.dept, c.dept);
        EXPECT_EQ(row.code, c.code);
        EXPECT_EQ(row.description, c.description);
        EXPECT_EQ(row.section, c.section);
        EXPECT_EQ(row.string, c.line);
        EXPECT_EQ(row.index, QStringLiteral("7"));
        EXPECT_EQ(row.qty, QStringLiteral("1"));
    }
    const QString other = OtherDepartmentsLine(QStringLiteral(" PHYSICAL THERAPY "), QStringLiteral(" PT"));
    EXPECT_EQ(other, QStringLiteral("PHYSICAL THERAPY") + blanks(30) + QStringLiteral("PT"));
    EXPECT_EQ(OtherDepartmentCode(other), QStringLiteral("PT"));
}

TEST(ExamLine, AmountsKeepALeadingBlankForThePlusSign)
{
    EXPECT_EQ(OrderAmountText(350), QStringLiteral(" 350"));
    EXPECT_EQ(OrderAmountText(QStringLiteral("1250.50")), QStringLiteral(" 1250.5"));
    EXPECT_EQ(OrderAmountText(-12.5), QStringLiteral("-12.5"));
    EXPECT_EQ(OrderAmountText(QVariant()), QString());
    EXPECT_EQ(OrderAmountText(QStringLiteral("n/a")), QString());
}

TEST(OrderGrid, FillsRowOneThenAppendsAndWithdrawsTheFirstMatch)
{
    OrderGrid g;
    EXPECT_TRUE(g.isEmpty());
    EXPECT_EQ(g.cell(0, colDept), QStringLiteral("DEPT"));
    EXPECT_EQ(g.rowCount(), 2);

    OrderRow a;
    a.dept = QStringLiteral("PT");
    a.amount = QStringLiteral(" 500");
    a.string = QStringLiteral("line a");
    a.specimen = QStringLiteral("2401");
    EXPECT_EQ(g.add(a), 1);
    OrderRow b = a;
    b.dept = QStringLiteral("LB");
    b.string = QStringLiteral("line b");
    EXPECT_EQ(g.add(b), 2);
    OrderRow b2 = b;
    b2.code = QStringLiteral("second");
    EXPECT_EQ(g.add(b2), 3);
    EXPECT_TRUE(g.isOrdered(QStringLiteral("line b")));
    EXPECT_FALSE(g.isOrdered(QStringLiteral("line")));

    // Two rows with the same line: only the first goes.
    EXPECT_TRUE(g.remove(QStringLiteral("line b")));
    ASSERT_EQ(g.dataRowCount(), 2);
    EXPECT_EQ(g.cell(2, colCode), QStringLiteral("second"));
    EXPECT_FALSE(g.remove(QStringLiteral("nothing")));

    g.withdraw(2);
    ASSERT_EQ(g.dataRowCount(), 1);
    // The last row is emptied, not removed; what it kept does not reach the next order.
    g.withdraw(1);
    EXPECT_EQ(g.dataRowCount(), 1);
    EXPECT_TRUE(g.isEmpty());
    EXPECT_EQ(g.cell(1, colString), QString());
    OrderRow c;
    c.dept = QStringLiteral("XR");
    c.string = QStringLiteral("line c");
    EXPECT_EQ(g.add(c), 1);
    EXPECT_EQ(g.cell(1, colAmount), QString());
    EXPECT_EQ(g.cell(1, colSpecimen), QString());
    EXPECT_EQ(g.cell(1, colQty), QStringLiteral("1"));
    g.reset();
    EXPECT_TRUE(g.isEmpty());
}

} // namespace
