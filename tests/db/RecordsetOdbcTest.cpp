#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "db/Recordset.h"

#include <gtest/gtest.h>

namespace {

TEST(OdbcConnection, ComposesTheCallTextWithoutValues)
{
    using db::ProcArg;
    EXPECT_EQ(db::OdbcConnection::composeCall("HEMODIALYSIS", "spHemo_LoadPatientList", {}),
              "EXEC HEMODIALYSIS..spHemo_LoadPatientList");
    EXPECT_EQ(db::OdbcConnection::composeCall("PATIENT_DATA", "spFind", {"O'BRIEN'; DROP TABLE x; --", QVariant(3)}),
              "EXEC PATIENT_DATA..spFind ?, ?");
    EXPECT_EQ(db::OdbcConnection::composeCall(
                  "BILLING", "spPost",
                  {ProcArg::hidden("secret"), ProcArg::out("@SlipNo", QMetaType::LongLong), "x", ProcArg::out("Msg")}),
              "EXEC BILLING..spPost ?, ? OUTPUT, ?, ? OUTPUT");
}

TEST(Recordset, FindsFieldsWithoutRegardToCaseAndKeepsNull)
{
    db::Recordset rs({"EmpID", "LastName", "Remarks"}, {{"E1", "Cruz", QVariant()}, {"E2", "Ñiño", ""}});
    EXPECT_EQ(rs.fieldIndex("empid"), 0);
    EXPECT_EQ(rs.fieldIndex("LASTNAME"), 1);
    EXPECT_EQ(rs.fieldIndex("nope"), -1);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("lastname"), "Cruz");
    EXPECT_TRUE(rs.value("REMARKS").isNull());
    EXPECT_TRUE(rs.isNull("remarks"));
    EXPECT_EQ(rs.text("remarks"), "");
    EXPECT_THROW(rs.value("Missing"), db::Error);
    rs.next();
    EXPECT_EQ(rs.value("LastName"), "Ñiño");
    EXPECT_FALSE(rs.isNull("Remarks")); // empty text is not Null
    rs.next();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.value(0), db::Error);

    rs.setOutput("@SlipNo", 42);
    EXPECT_EQ(rs.output("slipno"), 42);
    EXPECT_TRUE(rs.output("other").isNull());
}

} // namespace
