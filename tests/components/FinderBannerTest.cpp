#include "components/finder/FinderDialog.h"
#include "components/wardwork/RequestList.h"
#include "core/AppContext.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using components::FinderDialog;

namespace {

// The finder's members the nurse workbench's banner reads, on the demo data.
class FinderBanner : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString server;
        ASSERT_TRUE(finder.InitConnection(server, &tc.conn()));
    }
    test::TestContext tc{true};
    FinderDialog finder;
};

TEST_F(FinderBanner, AdmissionCarriesHistoryDoctorsAccountAndClearances)
{
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260140")));
    const auto& a = finder.Admission();
    EXPECT_EQ(a.Patient.bloodtype, QStringLiteral("O+"));
    EXPECT_EQ(a.Patient.BirthDate.toDate(), QDate(1961, 5, 14));
    EXPECT_EQ(a.Patient.Account.AccountNumber, QStringLiteral("10020031"));
    EXPECT_EQ(a.Age.toInt(), 64);
    EXPECT_EQ(a.History.AdmittingImpression, QStringLiteral("CKD STAGE 5, FOR HEMODIALYSIS"));
    EXPECT_EQ(a.HowAdmitted.Description, QStringLiteral("REFERRED BY PHYSICIAN"));
    EXPECT_EQ(a.AttendingDoctor1.Code, QStringLiteral("D010"));
    EXPECT_EQ(a.AttendingDoctor2.completename, QStringLiteral("ISABEL MACARAEG VILLANUEVA"));
    EXPECT_EQ(a.Account, QStringLiteral("10020031"));
    EXPECT_EQ(a.Account.Company, QString()); // a personal account has no company
    EXPECT_TRUE(a.Okeylab && a.Okeyxray && a.Okeyultra);
    EXPECT_TRUE(a.OkeyPT && a.OkeyCT && a.OkeyRTS && a.OkeyAU && a.OkeyNU && a.OkeyHS);
    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260143")));
    EXPECT_FALSE(finder.Admission().OkeyPT || finder.Admission().OkeyAU); // refused
    EXPECT_FALSE(finder.Admission().Okeyxray);                            // Null reads as no
    EXPECT_TRUE(finder.Admission().OkeyHS);

    ASSERT_TRUE(finder.ValidateAdmission(QStringLiteral("260146")));
    EXPECT_EQ(finder.Admission().Account.Company, QStringLiteral("MAHARLIKA RICE MILLS CORP."));
    EXPECT_FALSE(finder.Admission().Okeylab);      // refused
    EXPECT_EQ(finder.Admission().Age.toInt(), 68); // no age of the admission: the master's
}

TEST_F(FinderBanner, VisitTakesTheAdmissionNumberFirstAndItsPatientTheVisitAccount)
{
    auto& op = finder.PatientClass().clsOutPatient;
    EXPECT_FALSE(op.OpenOutPatient(QStringLiteral("10020333"), QStringLiteral("5001B")));
    ASSERT_TRUE(op.OpenOutPatient(QStringLiteral("5001B"), QStringLiteral("10020333")));
    EXPECT_EQ(op.doctor3.completename, QStringLiteral("RESIDENT ON DUTY NEPHROLOGY"));
    EXPECT_EQ(op.OPDHistory.BloodPressure, QStringLiteral("140/90"));
    EXPECT_EQ(op.OPDHistory.HowAdmitted.Description, QStringLiteral("WALK-IN"));
    EXPECT_FALSE(op.dischargeDate.isValid());

    tc.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'H001', BillingDate = ? "
                                     "WHERE Idnum = '5001B'"),
                      {QDateTime(QDate(2026, 3, 1), QTime(10, 0))});
    ASSERT_TRUE(op.Refresh());
    EXPECT_TRUE(op.BillingDate.isValid());
    ASSERT_TRUE(op.Patient.LoadPatient(QStringLiteral("10020333")));
    EXPECT_EQ(op.Patient.LastName, QStringLiteral("DOMINGO"));
    EXPECT_EQ(op.Patient.Account.AccountNumber, QStringLiteral("H001"));
    EXPECT_FALSE(op.Patient.LoadPatient(QStringLiteral("99999999")));
    EXPECT_EQ(op.Patient.LastName, QStringLiteral("DOMINGO")); // nothing changed

    ASSERT_TRUE(finder.PatientMaster().LoadPatient(QStringLiteral("10020333")));
    EXPECT_EQ(finder.PatientMaster().Address.CompleteAddress, QStringLiteral("15 MAGSAYSAY ST., BAGONG SILANG, 3100"));
    EXPECT_EQ(finder.PatientMaster().Account.AccountNumber, QStringLiteral("10020333"));
}

TEST_F(FinderBanner, RequestListKindsOnTheOpenConnection)
{
    tc.conn().trace().setEnabled(true);
    auto& list = components::RequestList::instance(tc.ctx);
    EXPECT_EQ(&list, &components::RequestList::instance(tc.ctx));
    struct Case {
        const char* kind;
        int rows;
    };
    for (const Case c :
         {Case{"1", 2}, Case{"2", 3}, Case{"3", 2}, Case{"5", 0}, Case{"", 0}, Case{"2' OR '1'='1", 0}}) {
        const db::Recordset rs = list.GetRequests(tc.conn(), QStringLiteral("260140"), QString::fromUtf8(c.kind));
        EXPECT_EQ(rs.recordCount(), c.rows) << c.kind;
        EXPECT_EQ(rs.fields(), components::RequestList::fieldNames()) << c.kind;
    }
    // A hostile admission number is a bound value.
    EXPECT_TRUE(list.GetRequests(tc.conn(), QStringLiteral("260140' OR '1'='1"), QStringLiteral("2")).isEmpty());
    for (const auto& e : tc.conn().trace().matching(QStringLiteral("tbNurseLogBook")))
        EXPECT_FALSE(e.text.contains(QStringLiteral("260140")));
}

} // namespace
