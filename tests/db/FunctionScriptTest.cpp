#include "db/EmbeddedConnection.h"
#include "db/Recordset.h"

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A function script may read other hospital databases: a statement calling it
// attaches them even when the statement itself names none of them.
TEST(FunctionScript, CallAttachesTheDatabasesTheScriptNames)
{
    test::TestDatabase d;
    d.insert("BUILD_FILE..tbCoCompany", {{"AccountNum", "H1"}});
    d.insert("PATIENT_DATA..tbPatient", {{"Idnum", "100"}, {"AccountNum", "H1"}});
    d.insert("PATIENT_DATA..tbOutPatient", {{"Idnum", "7B"}, {"AccountNum", "P7"}});
    for (const char* id : {"100", "7B", "999"}) {
        SCOPED_TRACE(id);
        const auto fresh = d.openAnother();
        // One more database than there are places: another one is detached for it.
        fresh->query("SELECT count(*) FROM REPORTS..sqlite_master");
        const db::Recordset rs = fresh->query("select Clinical_Area.dbo.fn_IsHMO (?)  as IsHmo", {id});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.text("IsHmo"), QString(id) == "100" ? "Y" : "N");
    }
}

} // namespace
