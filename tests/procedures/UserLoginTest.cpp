#include "db/Recordset.h"
#include "db/SessionValues.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The log-in row procedures over HEMODIALYSIS..tbHemo_UserLogin.
class UserLoginTest : public ::testing::Test {
protected:
    void logIn(const QVariant& sequence, const QString& employee)
    {
        db.conn().callProcedure("HEMODIALYSIS", "SP_Hemo_UserLogin", {sequence, employee, "LogIn:", "", ""});
    }
    void row(int sequence, const QString& employee, const QString& remarks, const QVariant& logOut = QVariant())
    {
        db.insert("HEMODIALYSIS..tbHemo_UserLogin",
                  {{"logsequence", sequence}, {"EmployeeID", employee}, {"Remarks", remarks}, {"LogOutDate", logOut}});
    }
    QVariant column(int sequence, const QString& column)
    {
        return db.scalar("SELECT " + column + " FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?", {sequence});
    }
    qint64 newestSequence()
    {
        return db.scalar("SELECT MAX(logsequence) FROM HEMODIALYSIS..tbHemo_UserLogin").toLongLong();
    }

    test::TestDatabase db;
};

TEST_F(UserLoginTest, FirstLogInIntoAnEmptyTableGetsSequenceOne)
{
    for (const QVariant& empty : {QVariant(QString()), QVariant()}) {
        db.clear("HEMODIALYSIS..tbHemo_UserLogin");
        logIn(empty, "DEMO");
        ASSERT_EQ(db.count("HEMODIALYSIS..tbHemo_UserLogin"), 1);
        EXPECT_EQ(column(1, "EmployeeID").toString(), "DEMO");
        EXPECT_EQ(column(1, "Remarks").toString(), "LogIn:");
        EXPECT_EQ(db::toDateTime(column(1, "LogInDate")), test::TestDatabase::pinnedNow());
        EXPECT_TRUE(column(1, "LogOutDate").isNull());
    }
}

TEST_F(UserLoginTest, LogInTakesTheSequenceSentOrTheNextFreeOne)
{
    row(3, "A", "LogIn:", "2026-03-01 17:00:00");
    row(7, "B", "LogIn:");
    logIn("8", "DEMO"); // Max + 1 as the program reads it
    EXPECT_EQ(column(8, "EmployeeID").toString(), "DEMO");
    logIn("8", "NURSE"); // taken meanwhile by another workstation
    EXPECT_EQ(column(9, "EmployeeID").toString(), "NURSE");
    logIn("", "DEMO");
    EXPECT_EQ(column(10, "EmployeeID").toString(), "DEMO");
    logIn(QVariant(11), "DEMO"); // bound as a number
    EXPECT_EQ(newestSequence(), 11);
    EXPECT_EQ(db.count("HEMODIALYSIS..tbHemo_UserLogin"), 6);
}

TEST_F(UserLoginTest, RemarksGoToTheNewestOpenRowOfTheEmployee)
{
    row(3, "DEMO", "LogIn:");                                     // older open row (left by a crash)
    row(5, "DEMO", "LogIn:");                                     // this run's row
    row(4, "DEMO", "LogIn:Exit program;", "2026-03-01 17:00:00"); // closed
    row(6, "NURSE", "LogIn:");
    db.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"DEMO", "LogIn:Open Charge Entry; "});
    EXPECT_EQ(column(5, "Remarks").toString(), "LogIn:Open Charge Entry; ");
    EXPECT_EQ(column(3, "Remarks").toString(), "LogIn:");
    EXPECT_EQ(column(4, "Remarks").toString(), "LogIn:Exit program;");
    EXPECT_EQ(column(6, "Remarks").toString(), "LogIn:");

    // The update after a logged action changes nothing it does not own.
    db.conn().callProcedure("HEMODIALYSIS", "SP_Hemo_UserLogin_Update", {"DEMO"});
    EXPECT_EQ(column(5, "Remarks").toString(), "LogIn:Open Charge Entry; ");
    EXPECT_TRUE(column(5, "LogOutDate").isNull());

    // An employee without an open row: nothing is written anywhere.
    db.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"NOBODY", ""});
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_UserLogin WHERE Remarks = ''").toInt(), 0);
}

TEST_F(UserLoginTest, TheSessionsOwnRowIsWrittenWhenItIsTheEmployeesAndOpen)
{
    row(3, "DEMO", "LogIn:"); // this run's row
    row(5, "DEMO", "LogIn:"); // the same employee on another workstation
    row(6, "NURSE", "LogIn:");
    db::setSessionValue(db.conn(), "logsequence", 3);
    db.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"DEMO", "LogIn:Exit program;"});
    db.conn().callProcedure("CLINICAL_AREA", "SP_RTS_UserLogin_Update", {"DEMO"});
    EXPECT_EQ(column(3, "Remarks").toString(), "LogIn:Exit program;");
    EXPECT_FALSE(column(3, "LogOutDate").isNull());
    EXPECT_EQ(column(5, "Remarks").toString(), "LogIn:");
    EXPECT_TRUE(column(5, "LogOutDate").isNull());

    // A session row that is closed, or another employee's, is not written: the newest open row is.
    for (int sequence : {3, 6}) {
        db::setSessionValue(db.conn(), "logsequence", sequence);
        db.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"DEMO", QString::number(sequence)});
        EXPECT_EQ(column(5, "Remarks").toString(), QString::number(sequence));
    }
    EXPECT_EQ(column(3, "Remarks").toString(), "LogIn:Exit program;");
    EXPECT_EQ(column(6, "Remarks").toString(), "LogIn:");
}

TEST_F(UserLoginTest, LogOutClosesTheNewestOpenRowAtServerTime)
{
    row(3, "DEMO", "LogIn:");
    row(5, "DEMO", "LogIn:Exit program;");
    row(6, "NURSE", "LogIn:");
    db.conn().callProcedure("CLINICAL_AREA", "SP_RTS_UserLogin_Update", {"DEMO"});
    EXPECT_EQ(db::toDateTime(column(5, "LogOutDate")), test::TestDatabase::pinnedNow());
    EXPECT_TRUE(column(3, "LogOutDate").isNull());
    EXPECT_TRUE(column(6, "LogOutDate").isNull());

    // Once closed, remarks no longer reach that row.
    db.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"DEMO", "late"});
    EXPECT_EQ(column(5, "Remarks").toString(), "LogIn:Exit program;");
    EXPECT_EQ(column(3, "Remarks").toString(), "late");
}

TEST_F(UserLoginTest, AWholeRunFromLogInToLogOut)
{
    logIn("", "DEMO");
    db.conn().callProcedure("HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks", {"DEMO", "LogIn:Exit program;"});
    db.conn().callProcedure("CLINICAL_AREA", "SP_RTS_UserLogin_Update", {"DEMO"});
    EXPECT_EQ(column(1, "Remarks").toString(), "LogIn:Exit program;");
    EXPECT_EQ(db::toDateTime(column(1, "LogOutDate")), test::TestDatabase::pinnedNow());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemo_UserLogin WHERE LogOutDate IS NULL").toInt(), 0);
}

} // namespace
