#include "components/patientcore/PatientLoader.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(PatientLoader, AdmissionsVisitsAndUnknownNumbers)
{
    test::TestContext t(true);
    t.ctx.station.gStationCode = QStringLiteral("8");
    t.ctx.station.gStationName = QStringLiteral("Kidney Service");
    components::PatientLoader& p = components::PatientLoader::instance(t.ctx);
    EXPECT_EQ(&p, &components::PatientLoader::instance(t.ctx));

    ASSERT_TRUE(p.LoadInfo(QStringLiteral(" 260158 ")));
    EXPECT_EQ(p.AdmissionNumber, QStringLiteral("260158"));
    EXPECT_EQ(p.HospitalNumber, QStringLiteral("10020219"));
    EXPECT_EQ(p.PatientName, QStringLiteral("VILLANUEVA, PEDRO CASTILLO"));
    EXPECT_EQ(p.Doctor, QStringLiteral("ERNESTO DIZON OCAMPO"));
    EXPECT_EQ(p.RoomNumber, QStringLiteral("W202"));
    EXPECT_EQ(p.Room, QStringLiteral("WARD 2F - BED 202"));
    EXPECT_EQ(p.StationID, QStringLiteral("NUR"));
    EXPECT_EQ(p.Station, QStringLiteral("NURSING STATION 2F"));
    EXPECT_EQ(p.Age, QStringLiteral("53"));
    EXPECT_EQ(p.Sex, QStringLiteral("MALE"));

    ASSERT_TRUE(p.LoadInfo(QStringLiteral("5002B")));
    EXPECT_EQ(p.PatientName, QStringLiteral("SALVADOR, MANUEL DE LEON"));
    EXPECT_EQ(p.RoomNumber, QStringLiteral("OPD"));
    EXPECT_EQ(p.StationID, QStringLiteral("8"));
    EXPECT_EQ(p.Station, QStringLiteral("Kidney Service"));

    EXPECT_FALSE(p.LoadInfo(QStringLiteral("999999")));
    EXPECT_TRUE(p.PatientName.isEmpty());
    EXPECT_TRUE(p.AdmissionNumber.isEmpty());
}

} // namespace
