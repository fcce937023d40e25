#include "shell/frmTrails.h"
#include "shell/frmUserLogs.h"

#include "support/TestDatabase.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using shell::frmTrails;
using shell::frmUserLogs;

const QDate kMonday(2026, 3, 2);

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

class AuditViewersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        line("HD", "DEMO", "Register Patient : 10020031", at(2, 8));
        line("HD", "NURSE", "Post Charge : HDI-0001021", at(2, 10));
        line("HD", "demo", "Edit LastName : CRUZ TO DE LA CRUZ", at(2, 9));
        line("HD", "DEMO", QVariant(), at(2, 11)); // no remark text
        line("LAB", "DEMO", "Another department", at(2, 9, 30));
        line("HD", "DEMO", "The day before", at(1, 16));
        line("HD", "DEMO", "The day after", at(3, 7));
        tc.conn().trace().setEnabled(true);
    }
    void line(const char* dept, const char* user, const QVariant& remarks, const QDateTime& when)
    {
        tc.database.insert(QStringLiteral("CLINICAL_AREA..tbUserLogs"), {{"DeptID", QString::fromLatin1(dept)},
                                                                         {"UserID", QString::fromLatin1(user)},
                                                                         {"Remarks", remarks},
                                                                         {"TransDate", when}});
    }
    static QStringList column(const QTreeWidget* list, int c)
    {
        QStringList out;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            out << list->topLevelItem(r)->text(c);
        return out;
    }
    void search(frmTrails& f, const QDate& from, const QDate& to, const QString& user)
    {
        f.dptStart->setDate(from);
        f.dptEnd->setDate(to);
        f.txtUserID->setText(user);
        f.cmdPrint->click();
    }

    test::TestContext tc;
};

TEST_F(AuditViewersTest, TrailsOpenOnTodayWithAnEmptyList)
{
    frmTrails f(tc.ctx);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("User Audit Trails"));
    EXPECT_EQ(f.dptStart->date(), QDate::currentDate());
    EXPECT_EQ(f.dptEnd->date(), QDate::currentDate());
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(tc.conn().trace().matching(QStringLiteral("LoadUserLogs")).isEmpty());
}

TEST_F(AuditViewersTest, TrailsListTheUnitsLinesOfThePeriodAndUserWithDatesBound)
{
    frmTrails f(tc.ctx);
    f.show();
    search(f, kMonday, kMonday, QStringLiteral("  DEMO "));

    const auto calls = tc.conn().trace().matching(QStringLiteral("LoadUserLogs"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].text, QStringLiteral("Clinical_area..LoadUserLogs"));
    EXPECT_EQ(calls[0].values, (QVariantList{kMonday, kMonday, "HD", "DEMO"}));
    EXPECT_EQ(calls[0].values[0].metaType().id(), QMetaType::QDate);

    ASSERT_EQ(f.ListView1->columnCount(), 2);
    EXPECT_EQ(f.ListView1->headerItem()->text(0), QStringLiteral("Trans. Date #"));
    EXPECT_EQ(f.ListView1->headerItem()->text(1), QStringLiteral("Remarks #"));
    EXPECT_EQ(f.ListView1->columnWidth(0), 200);
    EXPECT_EQ(column(f.ListView1, 0),
              (QStringList{QStringLiteral("03/02/2026 08:00 AM"), QStringLiteral("03/02/2026 09:00 AM"),
                           QStringLiteral("03/02/2026 11:00 AM")}));
    EXPECT_EQ(column(f.ListView1, 1), (QStringList{QStringLiteral("Register Patient : 10020031"),
                                                   QStringLiteral("Edit LastName : CRUZ TO DE LA CRUZ"), QString()}));

    // The same search again replaces the rows: each line once.
    f.cmdPrint->click();
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 3);

    // An empty user is sent empty and lists every user; a reversed period is sent as it is.
    search(f, kMonday, kMonday, QString());
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 4);
    EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("LoadUserLogs")).last().values[3], QVariant(QString()));
    search(f, QDate(2026, 3, 3), QDate(2026, 3, 1), QString());
    EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("LoadUserLogs")).last().values,
              (QVariantList{QDate(2026, 3, 3), QDate(2026, 3, 1), "HD", ""}));
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(f.ListView1->columnCount(), 2); // the headers stay
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(AuditViewersTest, HeaderClicksFlipOneOrderWhicheverColumnIsClicked)
{
    frmTrails f(tc.ctx);
    f.show();
    search(f, QDate(2026, 3, 1), QDate(2026, 3, 3), QStringLiteral("DEMO"));
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 5);
    const QStringList arrival = column(f.ListView1, 1);
    EXPECT_EQ(arrival.first(), QStringLiteral("The day before"));

    // The first click sorts descending, by the moment (not by the text of the date).
    f.ListView1->header()->sectionClicked(0);
    EXPECT_EQ(f.sortKey(), 0);
    EXPECT_EQ(f.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(
        column(f.ListView1, 1),
        (QStringList{QStringLiteral("The day after"), QString(), QStringLiteral("Edit LastName : CRUZ TO DE LA CRUZ"),
                     QStringLiteral("Register Patient : 10020031"), QStringLiteral("The day before")}));

    // The other column: the order flips again, to ascending.
    f.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(f.sortKey(), 1);
    EXPECT_EQ(f.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(column(f.ListView1, 1), (QStringList{QString(), QStringLiteral("Edit LastName : CRUZ TO DE LA CRUZ"),
                                                   QStringLiteral("Register Patient : 10020031"),
                                                   QStringLiteral("The day after"), QStringLiteral("The day before")}));
    f.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(f.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(f.ListView1, 1).first(), QStringLiteral("The day before"));

    // A later search is shown in the order chosen.
    f.cmdPrint->click();
    EXPECT_EQ(column(f.ListView1, 1).first(), QStringLiteral("The day before"));
    EXPECT_EQ(column(f.ListView1, 1).last(), QString());
}

TEST_F(AuditViewersTest, ADatabaseErrorIsShownAndTheTrailsStayUsable)
{
    frmTrails f(tc.ctx);
    f.show();
    search(f, kMonday, kMonday, QString());
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 4);
    tc.conn().execute(QStringLiteral("ALTER TABLE CLINICAL_AREA..tbUserLogs RENAME TO tbUserLogsGone"));
    f.cmdPrint->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 4); // the last search's rows
}

// --- frmUserLogs --------------------------------------------------------------

TEST_F(AuditViewersTest, LoginHistoryLoadsTodayOnOpeningInFourteenColumns)
{
    tc.database.insert(QStringLiteral("PASSWORD..tbpasswordmaster"),
                       {{"EmployeeID", "DEMO"}, {"LastName", "DEMONSTRATOR"}, {"FirstName", "DELIA"}});
    const QDateTime today(QDate::currentDate(), QTime(8, 15));
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemo_UserLogin"),
                       {{"logsequence", 7}, {"EmployeeID", "DEMO"}, {"Remarks", "LogIn:"}, {"LogInDate", today}});
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemo_UserLogin"), {{"logsequence", 8},
                                                                          {"EmployeeID", "NURSE"},
                                                                          {"Remarks", "LogIn:Exit program;"},
                                                                          {"LogInDate", today.addDays(-1)}});

    frmUserLogs f(tc.ctx);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("User Logs"));
    const auto calls = tc.conn().trace().matching(QStringLiteral("sp_Load_Hemo_UserLogs"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].text, QStringLiteral("HemoDialysis..sp_Load_Hemo_UserLogs"));
    EXPECT_EQ(calls[0].values, (QVariantList{QDate::currentDate(), QDate::currentDate(), ""}));

    EXPECT_EQ(f.MSHFlexGrid1->columnCount(), 14);
    EXPECT_TRUE(f.MSHFlexGrid1->isColumnHidden(0));
    EXPECT_EQ(f.MSHFlexGrid1->columnWidth(1), 80);
    EXPECT_EQ(f.MSHFlexGrid1->columnWidth(3), 300);
    EXPECT_EQ(f.MSHFlexGrid1->columnWidth(12), 166);
    ASSERT_EQ(f.MSHFlexGrid1->rowCount(), 1);
    EXPECT_TRUE(f.MSHFlexGrid1->isEnabled());
    EXPECT_EQ(f.MSHFlexGrid1->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(f.MSHFlexGrid1->item(0, 1)->text(), QStringLiteral("DEMO"));
    EXPECT_EQ(f.MSHFlexGrid1->item(0, 2)->text(), QStringLiteral("DEMONSTRATOR, DELIA"));
    EXPECT_EQ(f.MSHFlexGrid1->item(0, 3)->text(), QStringLiteral("LogIn:"));

    // "Print Logs" only searches again: the user trimmed, nothing found leaves the grid disabled.
    f.txtUserID->setText(QStringLiteral(" NOBODY "));
    f.cmdPrint->click();
    EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("sp_Load_Hemo_UserLogs")).last().values[2],
              QVariant(QStringLiteral("NOBODY")));
    EXPECT_EQ(f.MSHFlexGrid1->rowCount(), 0);
    EXPECT_FALSE(f.MSHFlexGrid1->isEnabled());

    f.txtUserID->setText(QStringLiteral("nurse"));
    f.dptStart->setDate(QDate::currentDate().addDays(-1));
    f.cmdPrint->click();
    ASSERT_EQ(f.MSHFlexGrid1->rowCount(), 1);
    EXPECT_EQ(f.MSHFlexGrid1->item(0, 1)->text(), QStringLiteral("NURSE"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());

    f.cmdClose->click();
    EXPECT_FALSE(f.isVisible());
}

} // namespace
