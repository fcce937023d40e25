#include "shared/PatientLookups.h"
#include "components/finder/FinderDialog.h"
#include "db/Error.h"
#include "support/HostileInputs.h"
#include "support/TestDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using shared::kEmptyDateMask;

// A small fixture: two in-patient admissions, two outpatient visits, their
// hemodialysis registrations, a company, a doctor, two laboratory exams and two rooms.
class PatientLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& d = tc.database;
        d.insert("PATIENT_DATA..tbPatient", {{"Idnum", "700001"},
                                             {"HospNum", "H0000001"},
                                             {"AccountNum", QVariant()},
                                             {"BillingDate", QVariant()},
                                             {"DcrDate", QVariant()}});
        d.insert("PATIENT_DATA..tbPatient", {{"Idnum", "700002"},
                                             {"HospNum", "H0000002"},
                                             {"AccountNum", "ACME"},
                                             {"BillingDate", "2026-03-01 10:00:00"},
                                             {"DcrDate", QVariant()}});
        d.insert("PATIENT_DATA..tbPatient", {{"Idnum", "700003"},
                                             {"HospNum", "H0000003"},
                                             {"AccountNum", "H0000003"},
                                             {"BillingDate", "2026-03-01 10:00:00"},
                                             {"DcrDate", "2026-03-01 12:00:00"}});
        d.insert("PATIENT_DATA..tbOutPatient", {{"Idnum", "9001B"},
                                                {"Hospnum", "H0000004"},
                                                {"AccountNum", ""},
                                                {"BillingDate", "2026-03-01 10:00:00"},
                                                {"DcrDate", QVariant()}});
        d.insert("PATIENT_DATA..tbOutPatient", {{"Idnum", "9002B"},
                                                {"Hospnum", "H0000005"},
                                                {"AccountNum", "ACME"},
                                                {"BillingDate", QVariant()},
                                                {"DcrDate", QVariant()}});
        // H0000001 has an older registration on ACME and a newer personal one.
        d.insert("HEMODIALYSIS..tbHemoMaster", {{"Hospnum", "H0000001"},
                                                {"IDnum", "700001"},
                                                {"AccountNum", "ACME"},
                                                {"AdmDate", "2026-02-01 08:00:00"},
                                                {"Dcrdate", "2026-02-02 08:00:00"}});
        d.insert("HEMODIALYSIS..tbHemoMaster", {{"Hospnum", "H0000001"},
                                                {"IDnum", "700001"},
                                                {"AccountNum", QVariant()},
                                                {"AdmDate", "2026-02-20 08:00:00"},
                                                {"Dcrdate", QVariant()}});
        d.insert("HEMODIALYSIS..tbHemoMaster", {{"Hospnum", "H0000005"},
                                                {"IDnum", "9002B"},
                                                {"AccountNum", "ACME"},
                                                {"AdmDate", "2026-02-21 08:00:00"},
                                                {"Dcrdate", QVariant()}});
        d.insert("HEMODIALYSIS..tbHemoMaster", {{"Hospnum", "H0000002"},
                                                {"IDnum", "700002"},
                                                {"AccountNum", "GONE"},
                                                {"AdmDate", "2026-02-22 08:00:00"},
                                                {"Dcrdate", QVariant()}});
        d.insert("BUILD_FILE..tbCoCompany", {{"AccountNum", "ACME"}, {"Company", "ACME HEALTH PLAN"}});
        d.insert("BUILD_FILE..tbCoDoctor", {{"DoctorID", "D100"}});
        d.insert("BUILD_FILE..tbcoLabExam", {{"LabExamID", "CBC"}, {"LabSectionID", " HEM "}});
        d.insert("BUILD_FILE..tbcoLabExam", {{"LabExamID", "NUL"}, {"LabSectionID", QVariant()}});
        d.insert("BUILD_FILE..tbcoroom", {{"roomid", "W201"}, {"RoomClassID", "B"}});
        d.insert("BUILD_FILE..tbcoroom", {{"roomid", "W999"}, {"RoomClassID", QVariant()}});
    }

    test::TestContext tc;
};

TEST_F(PatientLookupsTest, OneQueryLookupsFoundNotFoundAndNull)
{
    auto& c = tc.ctx;
    struct Case {
        const char* what;
        std::function<QString()> ask;
        QString expected;
    };
    const auto yes = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    const QList<Case> cases = {
        {"lab section, trimmed", [&] { return shared::GetLabSectionID(c, "CBC"); }, "HEM"},
        {"lab section, Null", [&] { return shared::GetLabSectionID(c, "NUL"); }, ""},
        {"lab section, unknown", [&] { return shared::GetLabSectionID(c, "XXX"); }, ""},
        {"doctor known", [&] { return yes(shared::DoctorExists(c, "D100")); }, "True"},
        {"doctor unknown", [&] { return yes(shared::DoctorExists(c, "D101")); }, "False"},
        {"open registration", [&] { return yes(shared::HasOpenHemoAdmission(c, "H0000001", "700001")); }, "True"},
        {"other admission", [&] { return yes(shared::HasOpenHemoAdmission(c, "H0000001", "700002")); }, "False"},
        {"newest account, Null", [&] { return shared::GetLastHemoAccount(c, " H0000001 ", "700001 "); }, ""},
        {"newest account", [&] { return shared::GetLastHemoAccount(c, "H0000005", "9002B"); }, "ACME"},
        {"account, none", [&] { return shared::GetLastHemoAccount(c, "H0000009", "9009B"); }, ""},
        {"remarks, personal (Null)", [&] { return shared::GetAccountRemarks(c, "H0000001", " 700001"); }, "Personal"},
        {"remarks, company", [&] { return shared::GetAccountRemarks(c, "H0000005", "9002B"); }, "ACME HEALTH PLAN"},
        {"remarks, company missing", [&] { return shared::GetAccountRemarks(c, "H0000002", "700002"); }, ""},
        {"remarks, no registration", [&] { return shared::GetAccountRemarks(c, "H0000009", "9009B"); }, ""},
        {"room class, trimmed", [&] { return shared::GetRoomClassification(c, " W201 "); }, "B"},
        {"room class, Null", [&] { return shared::GetRoomClassification(c, "W999"); }, ""},
        {"room class, unknown", [&] { return shared::GetRoomClassification(c, "OPD"); }, ""},
        // A numeric number is an in-patient admission, one ending in B a visit;
        // a discharged admission answers False even with a billing date.
        {"billed in-patient", [&] { return yes(shared::HasBillingDate(c, "700002")); }, "True"},
        {"open in-patient", [&] { return yes(shared::HasBillingDate(c, "700001")); }, "False"},
        {"discharged in-patient", [&] { return yes(shared::HasBillingDate(c, "700003")); }, "False"},
        {"billed visit", [&] { return yes(shared::HasBillingDate(c, "9001B")); }, "True"},
        {"open visit", [&] { return yes(shared::HasBillingDate(c, "9002B")); }, "False"},
        {"unknown admission", [&] { return yes(shared::HasBillingDate(c, "123")); }, "False"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.ask(), k.expected) << k.what;
}

TEST_F(PatientLookupsTest, PersonalAccountByPatientType)
{
    struct Case {
        QString type, idNum;
        bool expected;
    };
    const QList<Case> cases = {
        {"I", "700001", true},  // Null account
        {"I", "700003", true},  // account = hospital number
        {"I", "700002", false}, // company
        {"I", "9001B", false},  // not in the in-patient table
        {"O", "9001B", true},   // empty account
        {"W", "9002B", false},  // company
        {"O", "700001", false}, // not in the outpatient table
    };
    for (const auto& k : cases) {
        tc.ctx.patient.gPatientType = k.type;
        EXPECT_EQ(shared::IsPersonalAccount(tc.ctx, k.idNum), k.expected)
            << k.type.toStdString() << " " << k.idNum.toStdString();
    }
}

TEST_F(PatientLookupsTest, ProcedureLookups)
{
    auto& d = tc.database;
    d.insert("STATION..tbPNFList", {{"ItemID", "000101"}});
    d.insert("HEMODIALYSIS..tbHemoItemClassification", {{"ItemID", "000101"}, {"ClassificationType", "I"}});
    d.insert("HEMODIALYSIS..tbHemoItemClassification", {{"ItemID", "000102"}, {"ClassificationType", QVariant()}});
    d.insert("LABORATORY..tbLabChargeSlip", {{"ChargeSlip", "C1499K"}});
    tc.conn().execute("UPDATE HEMODIALYSIS..tbHemoMaster SET MedicareID = '01-23' WHERE IDnum = '9002B'");

    EXPECT_TRUE(shared::IsPnfListed(tc.ctx, "000101"));
    EXPECT_FALSE(shared::IsPnfListed(tc.ctx, "000102"));
    EXPECT_TRUE(shared::HasClassificationType(tc.ctx, " 000101 "));
    EXPECT_FALSE(shared::HasClassificationType(tc.ctx, "000102")); // Null type
    EXPECT_TRUE(shared::IsValidPhicPatient(tc.ctx, "9002B"));
    EXPECT_FALSE(shared::IsValidPhicPatient(tc.ctx, "700001"));
    EXPECT_TRUE(shared::ChargeSlipExists(tc.ctx, " C1499K "));
    EXPECT_FALSE(shared::ChargeSlipExists(tc.ctx, "C1500K"));
}

TEST_F(PatientLookupsTest, NursePatientType)
{
    auto& d = tc.database;
    d.insert("STATION..tbNurseSpecialPatient", {{"IdNum", "700002"}, {"isSpecial", 1}});
    d.insert("STATION..tbNurseSpecialPatient", {{"IdNum", "9001B"}, {"isSpecial", "9"}});
    d.insert("STATION..tbNurseSpecialPatient", {{"IdNum", "700003"}, {"isSpecial", 5}});
    struct Case {
        QString idNum, inOut, room, expected;
    };
    const QList<Case> cases = {
        {"9002B", "O", "W201", "A"},  // ordinary outpatient: "A" without the room
        {"9002B", "O ", "W201", "B"}, // in/out compared untrimmed
        {"700001", "I", "W201", "B"}, // ordinary in-patient: the room's class
        {"700002", "I", "W201", "F"}, // special
        {"9001B", "O", "W201", "F"},  // special as the text 9
        {"700003", "I", "W201", "B"}, // another value: the room's class
        {"123456", "I", "W201", "B"}, // no row: the room's class
        {"123456", "I", "OPD", ""},
    };
    for (const auto& k : cases)
        EXPECT_EQ(shared::GetNursePatientType(tc.ctx, k.idNum, k.inOut, k.room), k.expected)
            << k.idNum.toStdString() << " " << k.inOut.toStdString();
}

TEST_F(PatientLookupsTest, ChargeSlipFormatIsResetBeforeEachLookup)
{
    tc.database.insert("CLINICAL_AREA..tbChargeSlipSetUp",
                       {{"DepartmentCode", "HD"}, {"IPDSlip", 1025}, {"OPDSlip", 40}});
    shared::GenerateChargeSlipFormat(tc.ctx, "HD", "I");
    EXPECT_EQ(tc.ctx.flow.gFormattedChargeSlip, "HDI-0001026");
    shared::GenerateChargeSlipFormat(tc.ctx, "HD", "O");
    EXPECT_EQ(tc.ctx.flow.gFormattedChargeSlip, "HDO-0000041");
    // No counter row for the department: the previous number does not stay.
    shared::GenerateChargeSlipFormat(tc.ctx, "XR", "I");
    EXPECT_EQ(tc.ctx.flow.gFormattedChargeSlip, "");
}

TEST_F(PatientLookupsTest, OldAccountBalanceIsResetBeforeEachLookup)
{
    auto& d = tc.database;
    d.insert("PATIENT_DATA..tbAdmOldAccounts", {{"HospNum", "H0000001"}, {"Balance", 1250.5}});
    d.insert("PATIENT_DATA..tbAdmOldAccounts", {{"HospNum", "H0000001"}, {"Balance", 830}});
    d.insert("PATIENT_DATA..tbAdmOldAccounts", {{"HospNum", "H0000002"}, {"Balance", 0}});
    d.insert("PATIENT_DATA..tbAdmOldAccounts", {{"HospNum", "H0000003"}, {"Balance", QVariant()}});
    auto& f = tc.ctx.flow;

    shared::LoadOldAccountBalance(tc.ctx, "H0000001");
    EXPECT_TRUE(f.gHasOldBalance);
    EXPECT_EQ(f.gOldBalanceAmount.toString(), "2080.5000");

    // An amount of 0 still counts as an old balance.
    shared::LoadOldAccountBalance(tc.ctx, "H0000002");
    EXPECT_TRUE(f.gHasOldBalance);
    EXPECT_TRUE(f.gOldBalanceAmount.isZero());

    // No row, and a Null amount: the previous person's values do not stay.
    shared::LoadOldAccountBalance(tc.ctx, "H0000001");
    shared::LoadOldAccountBalance(tc.ctx, "H0000009");
    EXPECT_FALSE(f.gHasOldBalance);
    EXPECT_TRUE(f.gOldBalanceAmount.isZero());
    shared::LoadOldAccountBalance(tc.ctx, "H0000001");
    shared::LoadOldAccountBalance(tc.ctx, "H0000003");
    EXPECT_FALSE(f.gHasOldBalance);
    EXPECT_TRUE(f.gOldBalanceAmount.isZero());
}

TEST_F(PatientLookupsTest, ServerDateAndAge)
{
    tc.database.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "H"}});
    EXPECT_EQ(shared::GetServerDate(tc.ctx), QDate(2026, 3, 2));
    EXPECT_EQ(shared::ComputeAge(tc.ctx, "03/02/1966", "02/20/2026"), 60);
    EXPECT_EQ(shared::ComputeAge(tc.ctx, kEmptyDateMask), 0);

    tc.database.clear("PATIENT_DATA..tbHospitalInfo");
    EXPECT_THROW(shared::GetServerDate(tc.ctx), db::Error);
}

TEST(AgeAndDateRange, ComputeAgeOn)
{
    const QDate today(2026, 3, 2); // 2026 is not a leap year
    struct Case {
        QString birth;
        int expected;
    };
    const QList<Case> cases = {
        {today.addDays(-365).toString("MM/dd/yyyy"), 0}, // 365 / 365.25 rounds down
        {today.addDays(-366).toString("MM/dd/yyyy"), 1},
        {today.addDays(1).toString("MM/dd/yyyy"), -1}, // towards minus infinity
        {"03/03/1966", 59},
        {"03/02/1966", 60},
        {"3/2/1966", 60},
        {"1966-03-02", 60},
        {kEmptyDateMask, 0},
        {"", 0},
        {"13/45/1966", 0},
        {"not a date", 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(shared::ComputeAgeOn(k.birth, today), k.expected) << k.birth.toStdString();
}

TEST(AgeAndDateRange, IsDateInRange)
{
    struct Case {
        QString date, start, end;
        bool expected;
    };
    const QList<Case> cases = {
        {"03/02/1966", "", "02/20/2026", true},  // birth date not after the admission date
        {"02/21/2026", "", "02/20/2026", false}, // after it
        {"02/20/2026", "", "02/20/2026", true},  // end bound equal to the date
        {"02/20/2026", kEmptyDateMask, kEmptyDateMask, true},
        {"02/20/2030", "01/01/2026", kEmptyDateMask, true}, // masked end: no upper limit
        {"12/31/2025", "01/01/2026", "", false},
        {"01/01/2026", "01/01/2026", "01/31/2026", true},
        {"02/01/2026", "01/01/2026", "01/31/2026", false},
        {"02/01/2026", "not a date", "31/31/2026", true}, // invalid bounds stand for the date
        {"02/30/2026", "", "", false},                    // not a date, whatever the bounds
        {kEmptyDateMask, "", "", false},
        {"", "", "", false},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(shared::IsDateInRange(k.date, k.start, k.end), k.expected)
            << k.date.toStdString() << " [" << k.start.toStdString() << ", " << k.end.toStdString() << "]";
        EXPECT_EQ(shared::IsDateInRange(k.date, k.start, k.end, true), k.expected); // the flag does not count
    }
}

TEST_F(PatientLookupsTest, WarnIfAccountClosedReadsTheComponentsAdmissionAfresh)
{
    components::FinderDialog finder;
    QString server;
    finder.InitConnection(server, &tc.conn());
    tc.ctx.gFinderDialog = &finder;

    ASSERT_TRUE(finder.ValidateAdmission("700001"));
    EXPECT_FALSE(shared::WarnIfAccountClosed(tc.ctx));
    EXPECT_TRUE(tc.messages.texts().isEmpty());

    // Billing closes the account after the admission was loaded.
    tc.conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-03-02 09:00:00' WHERE Idnum = '700001'");
    EXPECT_TRUE(shared::WarnIfAccountClosed(tc.ctx));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    const auto& m = tc.messages.last();
    EXPECT_EQ(m.text, "The patient's account has already been closed. \r\n\r\nIf you have transaction to make, "
                      "please notify the Billing staff immediately for further instructions.");
    EXPECT_EQ(m.title, "Notification");
    EXPECT_EQ(m.icon, ui::Icon::Warning);
}

TEST_F(PatientLookupsTest, HostileCodesFindNothingAndChangeNoStatement)
{
    tc.database.insert("PATIENT_DATA..tbHospitalInfo", {{"Company", "H"}});
    tc.ctx.patient.gPatientType = "I";
    for (const QString& text : test::hostileInputs()) {
        const std::string t = text.toStdString();
        EXPECT_EQ(shared::GetLabSectionID(tc.ctx, text), "") << t;
        EXPECT_FALSE(shared::DoctorExists(tc.ctx, text)) << t;
        EXPECT_FALSE(shared::HasOpenHemoAdmission(tc.ctx, text, text)) << t;
        EXPECT_EQ(shared::GetAccountRemarks(tc.ctx, text, text), "") << t;
        EXPECT_FALSE(shared::HasBillingDate(tc.ctx, text)) << t;
        EXPECT_FALSE(shared::IsPersonalAccount(tc.ctx, text)) << t;
        EXPECT_FALSE(shared::IsPnfListed(tc.ctx, text)) << t;
        EXPECT_EQ(shared::GetNursePatientType(tc.ctx, text, text, text), "") << t;
        EXPECT_NO_THROW(shared::ComputeAge(tc.ctx, text)) << t;
    }
    EXPECT_EQ(tc.database.count("PATIENT_DATA..tbPatient"), 3);
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbHemoMaster"), 4);
}

} // namespace
