#include "flowsheet/FlowSheetStore.h"
#include "FakeTreatmentSheet.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "flowsheet/clsSaveTreatmentRecord.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using flowsheet::clsSaveTreatmentRecord;
using flowsheet::FlowSheetSave;
using flowsheet::SheetControl;
using flowtest::FakeSheet;

namespace {

// The flow sheet's database steps over the demo data: in-patient 10020031 with
// the stored sheet of 260140/KS1000, dialysis file 7.
class FlowSheetStore : public ::testing::Test {
protected:
    test::TestContext tc{true};
    components::SessionContext& session() { return components::SessionContext::instance(tc.ctx); }
    clsSaveTreatmentRecord& record() { return clsSaveTreatmentRecord::instance(tc.ctx); }

    void header(const QString& hospNum, const QString& idNum, const QString& request)
    {
        sheet.setText(SheetControl::txtHospital, 0, hospNum);
        sheet.setText(SheetControl::txtHospital, 1, idNum);
        session().strGlobalIdnum(idNum);
        session().strRequestNumber(request);
        session().strGlobalPatientType("I");
    }
    int sheetsOf(const QString& idNum, const QString& request)
    {
        return tc.database
            .scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisResultEntry WHERE IdNum = ? AND RequestNum = ?",
                    {idNum, request})
            .toInt();
    }
    FakeSheet sheet;
};

} // namespace

TEST_F(FlowSheetStore, InquiryShowsTheStoredSheetAndEntryStartsEmpty)
{
    // A sheet of another patient left in the record must not reach either mode.
    record().setEdemaText("another patient's text");
    record().setEdemaLowerExt("1");
    header("10020031", "260140", "KS1000");
    ASSERT_TRUE(flowsheet::openFlowSheet(tc.ctx, sheet, true));
    EXPECT_EQ(sheet.text(SheetControl::txtPreDialysis, 9), "GRADE 1");
    EXPECT_EQ(sheet.text(SheetControl::txtPreDialysis, 40), "FRESENIUS 4008S - BAY 1");
    EXPECT_EQ(sheet.picker, QDateTime(QDate(2026, 2, 27), QTime(8, 0)));
    EXPECT_EQ(session().filenumber(), "7");

    FakeSheet fresh;
    fresh.setText(SheetControl::txtHospital, 0, "10020031");
    record().setEdemaText("another patient's text");
    EXPECT_FALSE(flowsheet::openFlowSheet(tc.ctx, fresh, false));
    EXPECT_EQ(record().EdemaText(), "");
    EXPECT_EQ(session().filenumber(), "7");
    EXPECT_EQ(session().DialysisNumber(), "");

    // An inquiry that finds no row shows an empty sheet under the header's numbers.
    header("10020031", "260140", "KS4040");
    record().setEdemaText("another patient's text");
    FakeSheet miss;
    miss.setText(SheetControl::txtHospital, 0, "10020031");
    miss.setText(SheetControl::txtHospital, 1, "260140");
    EXPECT_FALSE(flowsheet::openFlowSheet(tc.ctx, miss, true));
    EXPECT_EQ(miss.text(SheetControl::txtHospital, 0), "10020031");
    EXPECT_EQ(miss.text(SheetControl::txtHospital, 1), "260140");
    EXPECT_EQ(record().EdemaText(), "");
    EXPECT_EQ(miss.text(SheetControl::txtPreDialysis, 9), "");

    QString age = "kept";
    EXPECT_TRUE(flowsheet::patientMasterAge(tc.ctx, "10020031", age));
    EXPECT_EQ(age, "64");
    age = "kept";
    EXPECT_FALSE(flowsheet::patientMasterAge(tc.ctx, "10020031' OR '1'='1", age));
    EXPECT_EQ(age, "kept");
}

TEST_F(FlowSheetStore, SaveRecordsTheFileAndTheSheetTogether)
{
    header("10020045", "260143", "KS1001");
    sheet.setText(SheetControl::txtPreDialysis, 39, "31");
    session().filenumber("9");
    tc.conn().trace().setEnabled(true);
    ASSERT_EQ(flowsheet::saveFlowSheet(tc.ctx, sheet), FlowSheetSave::Saved);
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(sheetsOf("260143", "KS1001"), 1);
    EXPECT_EQ(
        tc.database
            .scalar("SELECT filenumber FROM HEMODIALYSIS..tbhemodialysismasterfile WHERE hospnum = ?", {"10020045"})
            .toString(),
        "9");
    EXPECT_EQ(record().UserId(), tc.ctx.session.gLoginEmployeeCode);

    // The sheet's call failing after the file's leaves neither.
    header("10020112", "260146", "KS1002");
    tc.conn().execute("DROP TABLE HEMODIALYSIS..tbHemodialysisResultEntry");
    EXPECT_THROW(flowsheet::saveFlowSheet(tc.ctx, sheet), db::Error);
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(tc.database
                  .scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbhemodialysismasterfile WHERE hospnum = ?", {"10020112"})
                  .toInt(),
              0);
}

TEST_F(FlowSheetStore, EmptyKeysAreRefusedWithNothingWritten)
{
    const struct {
        const char* hospNum;
        const char* idNum;
        const char* request;
    } cases[] = {
        {"", "260143", "KS1001"}, {"10020045", "", "KS1001"}, {"10020045", "260143", ""}, {"  ", "260143", "KS1001"}};
    const int files = tc.database.count("HEMODIALYSIS..tbhemodialysismasterfile");
    const int sheets = tc.database.count("HEMODIALYSIS..tbHemodialysisResultEntry");
    for (const auto& c : cases) {
        header(c.hospNum, c.idNum, c.request);
        EXPECT_EQ(flowsheet::saveFlowSheet(tc.ctx, sheet), FlowSheetSave::KeysMissing);
    }
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbhemodialysismasterfile"), files);
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbHemodialysisResultEntry"), sheets);
}
