#include "shared/PatientLookups.h"
#include "shared/ProcedureBuilders.h"
#include "shared/StockLookups.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The demo data gives every lookup something to find.
TEST(LookupProcedures, DemoRowsAnswerTheLookups)
{
    test::TestContext tc(true);
    auto& c = tc.ctx;
    c.unit.gSlipNumberSuffix = "K";
    EXPECT_EQ(shared::NextKidneySlipNumber(c), "C1500K");
    EXPECT_TRUE(shared::ChargeSlipExists(c, "C1499K"));

    shared::LoadOldAccountBalance(c, "10020045");
    EXPECT_TRUE(c.flow.gHasOldBalance);
    EXPECT_EQ(c.flow.gOldBalanceAmount.toString(), "2080.5000");
    shared::GenerateChargeSlipFormat(c, "HD", "I");
    EXPECT_EQ(c.flow.gFormattedChargeSlip, "HDI-0001026");

    EXPECT_TRUE(shared::IsPnfListed(c, "000101"));
    EXPECT_TRUE(shared::HasClassificationType(c, "000104"));
    EXPECT_FALSE(shared::IsPnfListed(c, "000104"));
    EXPECT_TRUE(shared::IsValidPhicPatient(c, "5001B"));
    EXPECT_FALSE(shared::IsValidPhicPatient(c, "5002B"));
    EXPECT_EQ(shared::GetNursePatientType(c, "260164", "I", "S410"), "F");
    EXPECT_EQ(shared::GetNursePatientType(c, "260140", "I", "W201"), "A");
    EXPECT_EQ(shared::GetNursePatientType(c, "5002B", "O", "OPD"), "A");
    EXPECT_EQ(shared::GetInventoryType(c, "20"), "P");
    EXPECT_EQ(shared::GetServerDate(c), QDate(2026, 3, 2));
    EXPECT_EQ(shared::ComputeAge(c, "05/14/1961"), 64);
}

} // namespace
