#include "shell/StartupSettings.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

const char* kHospital = "PATIENT_DATA..tbHospitalInfo";
const char* kKidney = "HEMODIALYSIS..tbKidneySettings";

TEST(InitStationInfo, SetsTheKidneyServiceConstantsForStation8Only)
{
    core::AppContext ctx;
    shell::InitStationInfo(ctx, QStringLiteral("8"));
    EXPECT_EQ(ctx.station.gStationCode, QStringLiteral("8"));
    EXPECT_EQ(ctx.station.gStationName, QStringLiteral("Kidney Service"));
    EXPECT_EQ(ctx.station.gPasswordDeptCode, QStringLiteral("9"));
    EXPECT_TRUE(ctx.station.gTypedDeptColumn);

    for (const QString& code : {QStringLiteral("9"), QStringLiteral(""), QStringLiteral(" 8"), QStringLiteral("08")}) {
        core::AppContext other;
        other.station.gStationName = QStringLiteral("unchanged");
        shell::InitStationInfo(other, code);
        EXPECT_EQ(other.station.gStationName, QStringLiteral("unchanged")) << code.toStdString();
        EXPECT_TRUE(other.station.gStationCode.isEmpty()) << code.toStdString();
        EXPECT_FALSE(other.station.gTypedDeptColumn) << code.toStdString();
    }
}

class StartupSettings : public ::testing::Test {
protected:
    test::TestContext t;
    core::HospitalInfo& h = t.ctx.hospital;
    core::UnitSettings& u = t.ctx.unit;

    void SetUp() override
    {
        t.database.clear(QString::fromLatin1(kHospital));
        t.database.clear(QString::fromLatin1(kKidney));
    }
    void hospital(const QVariantMap& row) { t.database.insert(QString::fromLatin1(kHospital), row); }
    void kidney(const QVariantMap& row) { t.database.insert(QString::fromLatin1(kKidney), row); }
};

// --- hospital information ---------------------------------------------------

TEST_F(StartupSettings, HospitalInformationIsReadFromTheFirstRow)
{
    hospital({{"Company", "St. Luke's \"Kidney\" Centre"},
              {"ClientName", "VXN"},
              {"Address1", "12 Rizal Ave."},
              {"scdgetipdprice", 1},
              {"ByGeneric", 1},
              {"PhoneNum", "(02) 555-0101"},
              {"AllowZeroOnHand", 1}});
    EXPECT_TRUE(shell::ReadHospitalInfo(t.ctx));
    EXPECT_EQ(h.gCompany, QStringLiteral("St. Luke's \"Kidney\" Centre"));
    EXPECT_EQ(h.gClientName, QStringLiteral("VXN"));
    EXPECT_EQ(h.gAddress1, QStringLiteral("12 Rizal Ave."));
    EXPECT_TRUE(h.gScdgetipdprice);
    EXPECT_TRUE(h.gPharmacyByGeneric);

    EXPECT_TRUE(shell::GetHospitalInfo(t.ctx));
    EXPECT_EQ(h.gPhoneNum, QStringLiteral("(02) 555-0101"));
    EXPECT_TRUE(db::toBool(h.gAllowZeroOnHand));
    EXPECT_TRUE(h.gHospitalName.isEmpty()) << "nothing fills the hospital name";
}

TEST_F(StartupSettings, NullHospitalColumnsGiveEmptyTextsAndOffSwitches)
{
    hospital({{"Company", QVariant()}});
    h.gPharmacyByGeneric = true;
    h.gScdgetipdprice = true;
    EXPECT_TRUE(shell::ReadHospitalInfo(t.ctx));
    EXPECT_TRUE(h.gCompany.isEmpty());
    EXPECT_TRUE(h.gClientName.isEmpty());
    EXPECT_TRUE(h.gAddress1.isEmpty());
    EXPECT_FALSE(h.gScdgetipdprice);
    EXPECT_FALSE(h.gPharmacyByGeneric);

    h.gPhoneNum = QStringLiteral("old");
    EXPECT_TRUE(shell::GetHospitalInfo(t.ctx));
    EXPECT_TRUE(h.gPhoneNum.isEmpty());
    EXPECT_EQ(h.gAllowZeroOnHand, QStringLiteral("0"));
    EXPECT_FALSE(db::toBool(h.gAllowZeroOnHand));
}

TEST_F(StartupSettings, SeniorCitizenPriceSwitchIsOffWhenBlankOrNull)
{
    const struct {
        QVariant value;
        bool expected;
    } cases[] = {
        {QVariant(), false}, {QStringLiteral(""), false}, {QStringLiteral("  "), false}, {0, false}, {1, true},
    };
    for (const auto& c : cases) {
        t.database.clear(QString::fromLatin1(kHospital));
        hospital({{"Company", "H"}, {"scdgetipdprice", c.value}});
        h.gScdgetipdprice = !c.expected;
        ASSERT_TRUE(shell::ReadHospitalInfo(t.ctx));
        EXPECT_EQ(h.gScdgetipdprice, c.expected) << c.value.toString().toStdString();
    }
}

TEST_F(StartupSettings, NoHospitalRowLeavesTheVariablesAndAnswersFalse)
{
    h.gCompany = QStringLiteral("kept");
    h.gPhoneNum = QStringLiteral("kept too");
    h.gPharmacyByGeneric = true;
    EXPECT_FALSE(shell::ReadHospitalInfo(t.ctx));
    EXPECT_FALSE(shell::GetHospitalInfo(t.ctx));
    EXPECT_EQ(h.gCompany, QStringLiteral("kept"));
    EXPECT_EQ(h.gPhoneNum, QStringLiteral("kept too"));
    EXPECT_TRUE(h.gPharmacyByGeneric);
    EXPECT_TRUE(h.gAllowZeroOnHand.isEmpty());
}

// --- unit settings ----------------------------------------------------------

TEST_F(StartupSettings, UnitSettingsAreReadFromTheFirstRow)
{
    kidney({{"HemoPackageId", "PK7"},
            {"EnableAssessment", 1},
            {"AllowEditAmount", 1},
            {"AllowRegisterPatient", 0},
            {"AllowPrintRequestForm", 1},
            {"RevenueID", "DI"},
            {"isAllowPostChargePersonalAccount", 1},
            {"ChargeslipSuffix", "X"}});
    EXPECT_TRUE(shell::LoadKidneySettings(t.ctx));
    EXPECT_EQ(u.gHemoPackageId, QStringLiteral("PK7"));
    EXPECT_TRUE(u.gEnableAssessment);
    EXPECT_TRUE(u.gAllowEditAmount);
    EXPECT_FALSE(u.gAllowRegisterPatient);
    EXPECT_TRUE(u.gAllowPrintRequestForm);
    EXPECT_EQ(u.gRevenueID, QStringLiteral("DI"));
    EXPECT_TRUE(u.gIsAllowPostChargePersonalAccount);
    EXPECT_EQ(u.gChargeslipSuffix, QStringLiteral("X"));
    EXPECT_TRUE(u.gSlipNumberSuffix.isEmpty()) << "start-up copies the suffix itself";
}

TEST_F(StartupSettings, NullUnitSettingsTakeTheirDefaults)
{
    kidney({{"HemoPackageId", QVariant()}, {"RevenueID", QVariant()}, {"ChargeslipSuffix", QVariant()}});
    u.gEnableAssessment = u.gAllowEditAmount = u.gAllowRegisterPatient = u.gAllowPrintRequestForm =
        u.gIsAllowPostChargePersonalAccount = true;
    EXPECT_TRUE(shell::LoadKidneySettings(t.ctx));
    EXPECT_EQ(u.gHemoPackageId, QStringLiteral("0"));
    EXPECT_EQ(u.gRevenueID, QStringLiteral("HD"));
    EXPECT_EQ(u.gChargeslipSuffix, QStringLiteral("K"));
    EXPECT_FALSE(u.gEnableAssessment);
    EXPECT_FALSE(u.gAllowEditAmount);
    EXPECT_FALSE(u.gAllowRegisterPatient);
    EXPECT_FALSE(u.gAllowPrintRequestForm);
    EXPECT_FALSE(u.gIsAllowPostChargePersonalAccount);
}

TEST_F(StartupSettings, EmptyTextIsNotNullAndKeepsNoDefault)
{
    kidney({{"HemoPackageId", ""}, {"RevenueID", ""}, {"ChargeslipSuffix", ""}});
    EXPECT_TRUE(shell::LoadKidneySettings(t.ctx));
    EXPECT_TRUE(u.gHemoPackageId.isEmpty());
    EXPECT_TRUE(u.gRevenueID.isEmpty());
    EXPECT_TRUE(u.gChargeslipSuffix.isEmpty());
}

TEST_F(StartupSettings, NoUnitSettingsRowAppliesNoDefaults)
{
    EXPECT_FALSE(shell::LoadKidneySettings(t.ctx));
    EXPECT_TRUE(u.gHemoPackageId.isEmpty());
    EXPECT_TRUE(u.gRevenueID.isEmpty());
    EXPECT_TRUE(u.gChargeslipSuffix.isEmpty());
    EXPECT_FALSE(u.gEnableAssessment);
    EXPECT_FALSE(u.gAllowEditAmount);

    u.gRevenueID = QStringLiteral("kept");
    u.gAllowRegisterPatient = true;
    EXPECT_FALSE(shell::LoadKidneySettings(t.ctx));
    EXPECT_EQ(u.gRevenueID, QStringLiteral("kept"));
    EXPECT_TRUE(u.gAllowRegisterPatient);
}

} // namespace
