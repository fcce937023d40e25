#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using shell::frmMain;

// Enabled states of what the rights switch, in column order.
struct Switched {
    bool isRegister, isCashAssessment, isNurseActivity, isPostCharge, isCSRReqeust, isPHRequest, isMaintenance,
        isReports, isPatientLedger;
};

Switched readBack(const frmMain& w)
{
    return {w.cmdRegister->isEnabled(),
            w.cmdCash->isEnabled(),
            w.cmdResultEntry->isEnabled(),
            w.cmdPostCharge->isEnabled(),
            w.cmdCSRRequest->isEnabled(),
            w.cmdPharmacy->isEnabled(),
            shell::isMenuEnabled(w.mnuMaintenance),
            shell::isMenuEnabled(w.mnuReport),
            w.mnuLedger->isEnabled()};
}

void expectSame(const Switched& got, const Switched& want)
{
    EXPECT_EQ(got.isRegister, want.isRegister) << "cmdRegister";
    EXPECT_EQ(got.isCashAssessment, want.isCashAssessment) << "cmdCash";
    EXPECT_EQ(got.isNurseActivity, want.isNurseActivity) << "cmdResultEntry";
    EXPECT_EQ(got.isPostCharge, want.isPostCharge) << "cmdPostCharge";
    EXPECT_EQ(got.isCSRReqeust, want.isCSRReqeust) << "cmdCSRRequest";
    EXPECT_EQ(got.isPHRequest, want.isPHRequest) << "cmdPharmacy";
    EXPECT_EQ(got.isMaintenance, want.isMaintenance) << "mnuMaintenance";
    EXPECT_EQ(got.isReports, want.isReports) << "mnuReport";
    EXPECT_EQ(got.isPatientLedger, want.isPatientLedger) << "mnuLedger";
}

struct RightsCase {
    const char* name;
    bool hasRow;
    QVariantMap row; // columns besides EmpID
    Switched want;
};

const QVariant kNull = QVariant(QMetaType(QMetaType::Int));

QVariantMap allTrue()
{
    QVariantMap m;
    for (const char* c : {"isRegister", "isCashAssessment", "isNurseActivity", "isPostCharge", "isCSRReqeust",
                          "isPHRequest", "isMaintenance", "isReports", "isPatientLedger"})
        m.insert(QString::fromLatin1(c), 1);
    return m;
}

QVariantMap with(QVariantMap m, const char* column, const QVariant& v)
{
    m.insert(QString::fromLatin1(column), v);
    return m;
}

class UserRightsTest : public ::testing::TestWithParam<RightsCase> {};

TEST_P(UserRightsTest, EnablesExactlyWhatTheRowHoldsTrue)
{
    const RightsCase& c = GetParam();
    test::TestContext tc;
    if (c.hasRow) {
        QVariantMap row = c.row;
        row.insert(QStringLiteral("EmpID"), QStringLiteral("EMP1"));
        tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"), row);
    }
    // Another employee's row must not count.
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"),
                       with(allTrue(), "EmpID", QStringLiteral("OTHER")));

    frmMain w(tc.ctx);
    // Start from the opposite of what is expected so every switch is seen to change.
    const Switched want = c.want;
    w.cmdRegister->setEnabled(!want.isRegister);
    w.cmdCash->setEnabled(!want.isCashAssessment);
    w.cmdResultEntry->setEnabled(!want.isNurseActivity);
    w.cmdPostCharge->setEnabled(!want.isPostCharge);
    w.cmdCSRRequest->setEnabled(!want.isCSRReqeust);
    w.cmdPharmacy->setEnabled(!want.isPHRequest);
    shell::setMenuEnabled(w.mnuMaintenance, !want.isMaintenance);
    shell::setMenuEnabled(w.mnuReport, !want.isReports);
    w.mnuLedger->setEnabled(!want.isPatientLedger);

    shell::ApplyUserRights(tc.ctx, w, QStringLiteral("EMP1"));
    expectSame(readBack(w), want);

    // Only enabled states change: the hidden buttons stay hidden.
    EXPECT_TRUE(w.cmdCSRRequest->isHidden());
    EXPECT_TRUE(w.cmdPharmacy->isHidden());
    EXPECT_TRUE(w.cmdDatasheet->isHidden());
    EXPECT_FALSE(w.cmdRegister->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UserRightsTest,
    ::testing::Values(RightsCase{"AllTrue", true, allTrue(), {true, true, true, true, true, true, true, true, true}},
                      RightsCase{"NullReports",
                                 true,
                                 with(allTrue(), "isReports", kNull),
                                 {true, true, true, true, true, true, true, false, true}},
                      RightsCase{"FalseMaintenance",
                                 true,
                                 with(allTrue(), "isMaintenance", 0),
                                 {true, true, true, true, true, true, false, true, true}},
                      RightsCase{"NoRow", false, {}, {false, false, false, false, false, false, false, false, false}},
                      RightsCase{"AllNull",
                                 true,
                                 with(with(QVariantMap(), "isRegister", kNull), "isReports", kNull),
                                 {false, false, false, false, false, false, false, false, false}},
                      // A nurse: register, nurse activity and the ledger only.
                      RightsCase{"NursePartial",
                                 true,
                                 QVariantMap{{"isRegister", 1},
                                             {"isCashAssessment", 0},
                                             {"isNurseActivity", 1},
                                             {"isPostCharge", 0},
                                             {"isCSRReqeust", kNull},
                                             {"isPHRequest", 0},
                                             {"isMaintenance", 0},
                                             {"isReports", kNull},
                                             {"isPatientLedger", 1}},
                                 {true, false, true, false, false, false, false, false, true}}),
    [](const ::testing::TestParamInfo<RightsCase>& info) { return std::string(info.param.name); });

// The employee code is a bound value: a code made of SQL text matches no row.
TEST(UserRights, HostileEmployeeCodeMatchesNoRow)
{
    test::TestContext tc;
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"),
                       with(allTrue(), "EmpID", QStringLiteral("EMP1")));
    for (const QString& code : {QStringLiteral("' or '1'='1"), QStringLiteral("EMP1' --"), QStringLiteral("%")}) {
        const shell::UserRights r = shell::ReadUserRights(tc.conn(), code);
        EXPECT_FALSE(r.found) << code.toStdString();
        EXPECT_FALSE(r.isRegister) << code.toStdString();
    }
    const shell::UserRights own = shell::ReadUserRights(tc.conn(), QStringLiteral("EMP1"));
    EXPECT_TRUE(own.found);
    EXPECT_TRUE(own.isPatientLedger);
    EXPECT_FALSE(own.isEditRegister); // not in the row: Null refuses
}

} // namespace
