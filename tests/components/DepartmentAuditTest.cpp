#include "components/audit/DepartmentAudit.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class DepartmentAuditTest : public ::testing::Test {
protected:
    db::Recordset lines()
    {
        return tc.conn().query(
            "SELECT DeptID, UserID, Remarks, TransDate FROM CLINICAL_AREA..tbUserLogs ORDER BY rowid");
    }
    test::TestContext tc;
};

TEST_F(DepartmentAuditTest, LinesKeepTheTextsExactlyAsGiven)
{
    struct Case {
        QString dept, employee, remarks;
    };
    const QList<Case> cases = {
        {"HD", "N01", "Edit LastName : DELA CRUZ TO DE LA CRUZ ( 700001 )"},
        {"HD", "N01  ", ""},                                            // trailing blanks kept, empty remark
        {"HD", "N01", "Request Medicine :O'BRIEN'S; DROP TABLE x; --"}, // a quote does not end the value
        {"HD", "N01", "Re-Print Chargeslip : C1500K"},                  // a second line right after: not merged
        {"HD", "N01", "Re-Print Chargeslip : C1500K"},
    };
    for (const auto& k : cases)
        components::SaveAuditTrail_UserLogFile(tc.ctx, k.dept, k.employee, k.remarks);

    const db::Recordset rs = lines();
    ASSERT_EQ(rs.recordCount(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rs.at(i, "DeptID").toString(), cases[i].dept);
        EXPECT_EQ(rs.at(i, "UserID").toString(), cases[i].employee);
        EXPECT_EQ(rs.at(i, "Remarks").toString(), cases[i].remarks);
        EXPECT_FALSE(rs.at(i, "Remarks").isNull());
        EXPECT_EQ(db::toDateTime(rs.at(i, "TransDate")), test::TestDatabase::pinnedNow()); // the server's clock
    }
}

TEST_F(DepartmentAuditTest, ALineGoesWithTheCallersTransaction)
{
    {
        auto tx = tc.conn().transaction();
        components::SaveAuditTrail_UserLogFile(tc.ctx, "HD", "N01", "Discharge Patient : 700001");
    } // rolled back
    EXPECT_EQ(lines().recordCount(), 0);
    {
        auto tx = tc.conn().transaction();
        components::SaveAuditTrail_UserLogFile(tc.ctx, "HD", "N01", "Discharge Patient : 700001");
        tx.commit();
    }
    EXPECT_EQ(lines().recordCount(), 1);
}

} // namespace
