#include "shared/clsDepartmentCode.h"
#include "shared/clsRevenueCode.h"
#include "shared/frmSearch.h"
#include "support/HostileInputs.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using shared::clsDepartmentCode;
using shared::clsRevenueCode;
using shared::frmSearch;

namespace {

const QString kCall = QStringLiteral("HEMODIALYSIS..spKidney_SearchRevenue");
const QString kUnknown = QStringLiteral("Item does not exists.");

class RevenueCodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        add({{QStringLiteral("RevenueID"), QStringLiteral("PH")},
             {QStringLiteral("ItemName"), QStringLiteral("PHARMACY")},
             {QStringLiteral("LocationID"), QStringLiteral("20")}});
        add({{QStringLiteral("RevenueID"), QStringLiteral("LB")},
             {QStringLiteral("ItemName"), QStringLiteral("LABORATORY")},
             {QStringLiteral("LocationID"), QVariant()}});
        add({{QStringLiteral("RevenueID"), QStringLiteral("HD")},
             {QStringLiteral("ItemName"), QStringLiteral("HEMODIALYSIS")}});
        add({{QStringLiteral("RevenueID"), QStringLiteral("HS")},
             {QStringLiteral("ItemName"), QStringLiteral("HEART STATION")}});
        tc.database.insert(QStringLiteral("BUILD_FILE..TbCoOtherRevenue"),
                           {{QStringLiteral("OtherSectionID"), QStringLiteral("HD")},
                            {QStringLiteral("OtherRevenueID"), QStringLiteral("HD01")}});
        tc.conn().trace().setEnabled(true);
    }
    void add(const QVariantMap& row) { tc.database.insert(QStringLiteral("BUILD_FILE..tbCoRevenueCode"), row); }
    QList<QVariantList> calls() const
    {
        QList<QVariantList> out;
        for (const auto& e : tc.conn().trace().matching(kCall))
            out.append(e.values);
        return out;
    }
    static QVariantList call(const char* mode, const QString& code) { return {QString::fromUtf8(mode), code}; }

    mutable test::TestContext tc;
    clsRevenueCode revenue{tc.ctx};
};

TEST_F(RevenueCodeTest, ExactCodeIsTakenWithoutTheDialog)
{
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    EXPECT_EQ(revenue.RevenueID(), QStringLiteral("PH"));
    EXPECT_EQ(revenue.Revenue(), QStringLiteral("PHARMACY"));
    EXPECT_EQ(revenue.WithItems(), QStringLiteral("Y"));
    EXPECT_TRUE(revenue.SearchInventory());
    EXPECT_EQ(revenue.LocationID(), QStringLiteral("20"));
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(calls(), QList<QVariantList>{call("1", QStringLiteral("PH"))});

    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("LB"))); // Null location
    EXPECT_EQ(revenue.WithItems(), QStringLiteral("N"));
    EXPECT_FALSE(revenue.SearchInventory());
    EXPECT_EQ(revenue.LocationID(), QString());

    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("hd"))); // the procedure matches any letter case
    EXPECT_EQ(revenue.RevenueID(), QStringLiteral("HD"));
    EXPECT_EQ(revenue.WithItems(), QStringLiteral("Y"));        // it has other-revenue items
    EXPECT_EQ(calls().last(), call("1", QStringLiteral("hd"))); // passed as typed
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(RevenueCodeTest, UnknownCodeIsRefusedWithTheMessage)
{
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    EXPECT_FALSE(revenue.ValidateRevenue(QStringLiteral("ZZ")));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, kUnknown);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
    EXPECT_TRUE(tc.messages.last().title.isEmpty());
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(revenue.RevenueID(), QStringLiteral("PH")); // the previous department stays
    EXPECT_EQ(calls().mid(1), (QList<QVariantList>{call("1", QStringLiteral("ZZ")), call("2", QStringLiteral("ZZ"))}));
}

TEST_F(RevenueCodeTest, CandidatesOpenTheDialogAndThePickIsLookedUpExactly)
{
    tc.modal.then([&](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Revenue Codes"));
        EXPECT_EQ(search.txtSearchStr->text(), QStringLiteral("H"));
        EXPECT_EQ(search.dataRowCount(), 2); // HEART STATION, HEMODIALYSIS
        QTest::keyClick(search.txtSearchStr, Qt::Key_Down);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Down);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("H")));
    EXPECT_EQ(revenue.RevenueID(), QStringLiteral("HD"));
    EXPECT_EQ(revenue.Revenue(), QStringLiteral("HEMODIALYSIS"));
    EXPECT_EQ(calls(), (QList<QVariantList>{call("1", QStringLiteral("H")), call("2", QStringLiteral("H")),
                                            call("0", QStringLiteral("H")), call("1", QStringLiteral("HD"))}));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(RevenueCodeTest, AnEmptyCodeOpensTheWholeList)
{
    tc.modal.then([&](QDialog& d) {
        EXPECT_EQ(static_cast<frmSearch&>(d).dataRowCount(), 4);
        return QDialog::Rejected;
    });
    EXPECT_FALSE(revenue.ValidateRevenue(QString()));
    EXPECT_EQ(tc.modal.shownCount(), 1);
}

TEST_F(RevenueCodeTest, CancelKeepsThePreviousDepartment)
{
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    tc.modal.then([&](QDialog& d) {
        QTest::mouseClick(static_cast<frmSearch&>(d).cmdCancel, Qt::LeftButton);
        return d.result();
    });
    EXPECT_FALSE(revenue.ValidateRevenue(QStringLiteral("H")));
    EXPECT_EQ(revenue.RevenueID(), QStringLiteral("PH"));
    EXPECT_EQ(revenue.Revenue(), QStringLiteral("PHARMACY"));
    EXPECT_EQ(revenue.LocationID(), QStringLiteral("20"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(RevenueCodeTest, ACodeFoundTwiceOpensTheDialog)
{
    add({{QStringLiteral("RevenueID"), QStringLiteral("PH")},
         {QStringLiteral("ItemName"), QStringLiteral("PHARMACY 2")}});
    tc.modal.then([&](QDialog& d) {
        EXPECT_EQ(static_cast<frmSearch&>(d).txtSearchStr->text(), QStringLiteral("PH"));
        EXPECT_EQ(static_cast<frmSearch&>(d).dataRowCount(), 2);
        QTest::keyClick(static_cast<frmSearch&>(d).txtSearchStr, Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(revenue.Revenue(), QStringLiteral("PHARMACY")); // the first row of the exact lookup after the pick
}

TEST_F(RevenueCodeTest, APickTheExactLookupDoesNotFindAnswersFalse)
{
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    tc.modal.then([&](QDialog& d) {
        // Another workstation removes the department while the list is open.
        tc.conn().execute(QStringLiteral("DELETE FROM BUILD_FILE..tbCoRevenueCode WHERE RevenueID = 'HS'"));
        QTest::keyClick(static_cast<frmSearch&>(d).txtSearchStr, Qt::Key_Return); // HEART STATION, the top row
        return d.result();
    });
    EXPECT_FALSE(revenue.ValidateRevenue(QStringLiteral("H")));
    EXPECT_EQ(revenue.RevenueID(), QStringLiteral("PH"));
    EXPECT_EQ(calls().last(), call("1", QStringLiteral("HS")));
}

TEST_F(RevenueCodeTest, NullColumnsOfTheHospitalsProcedureReadAsEmpty)
{
    tc.conn().registerProcedure(
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_SearchRevenue"),
        [](db::EmbeddedConnection&, const QList<db::ProcArg>&) {
            return db::Recordset({QStringLiteral("RevenueID"), QStringLiteral("Revenue"), QStringLiteral("WithItems"),
                                  QStringLiteral("SearchInventory"), QStringLiteral("LocationID")},
                                 {{QStringLiteral("XX"), QVariant(), QVariant(), QVariant(), QVariant()}});
        });
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("XX")));
    EXPECT_EQ(revenue.Revenue(), QString());
    EXPECT_EQ(revenue.WithItems(), QString());
    EXPECT_FALSE(revenue.SearchInventory());
    EXPECT_EQ(revenue.LocationID(), QString());
}

TEST_F(RevenueCodeTest, HostileCodesAreSentAsTyped)
{
    ASSERT_TRUE(revenue.ValidateRevenue(QStringLiteral("PH")));
    for (const QString& input : test::hostileInputs()) {
        const qsizetype before = calls().size();
        const bool valid = revenue.ValidateRevenue(input); // a dialog that opens is cancelled
        const QList<QVariantList> sent = calls().mid(before);
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.first(), call("1", input)) << input.toStdString();
        if (!valid)
            EXPECT_EQ(revenue.RevenueID(), QStringLiteral("PH")) << input.toStdString();
    }
    EXPECT_EQ(tc.database.count(QStringLiteral("BUILD_FILE..tbCoRevenueCode")), 4);
}

class DepartmentCodeTest : public ::testing::Test {
protected:
    test::TestContext tc;
    clsDepartmentCode department{tc.ctx};
};

TEST_F(DepartmentCodeTest, ListedCodeIsTakenWithoutTheDialog)
{
    const std::pair<const char*, const char*> cases[] = {
        {"HS", "HEART STATION"}, {"CS", "CENTRAL SUPPLIES"},
        {"CT", "CT-SCAN"},       {"LB", "LABORATORY"},
        {"PH", "PHARMACY"},      {"PT", "REHAB"},
        {"US", "ULTRASOUND"},    {"XR", "X-RAY"},
    };
    for (const auto& [code, name] : cases) {
        ASSERT_TRUE(department.ValidateDepartment(QString::fromUtf8(code))) << code;
        EXPECT_EQ(department.RevenueID(), QString::fromUtf8(code));
        EXPECT_EQ(department.Revenue(), QString::fromUtf8(name));
        EXPECT_EQ(department.WithItems(), QString());
    }
    EXPECT_EQ(tc.modal.shownCount(), 0);
}

TEST_F(DepartmentCodeTest, OtherCodesOfferTheFixedList)
{
    tc.modal.then([&](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Departments"));
        EXPECT_FALSE(search.txtSearchStr->isEnabled());
        EXPECT_EQ(search.grdDispWindow->model()->headerData(0, Qt::Horizontal).toString(),
                  QStringLiteral("Description"));
        EXPECT_EQ(search.grdDispWindow->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Code"));
        EXPECT_EQ(search.dataRowCount(), 8);
        EXPECT_EQ(search.cellText(7, 0), QStringLiteral("X-RAY"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(search.grdDispWindow, Qt::Key_Down);
        QTest::keyClick(search.grdDispWindow, Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(department.ValidateDepartment(QStringLiteral("ph"))); // case counts: the list opens
    EXPECT_EQ(department.RevenueID(), QStringLiteral("PH"));
    EXPECT_EQ(department.Revenue(), QStringLiteral("PHARMACY"));
    EXPECT_FALSE(frmSearch::instance(tc.ctx).DisableSearch());
}

TEST_F(DepartmentCodeTest, CancelAnswersFalseAndKeepsThePrevious)
{
    ASSERT_TRUE(department.ValidateDepartment(QStringLiteral("LB")));
    tc.modal.then([&](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_FALSE(department.ValidateDepartment(QStringLiteral("ZZ")));
    EXPECT_EQ(department.RevenueID(), QStringLiteral("LB"));
    EXPECT_FALSE(frmSearch::instance(tc.ctx).DisableSearch());
    EXPECT_TRUE(tc.conn().trace().entries().isEmpty());
}

} // namespace
