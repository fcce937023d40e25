#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/pharmapick/DrugItem.h"
#include "requests/RequestSave.h"
#include "requests/frmRequestEntry.h"
#include "shared/clsUserLogs.h"
#include "support/HostileInputs.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <thread>

using requests::frmRequestEntry;
using requests::RequestLayout;

namespace {

// The demo data: 260140 an in-patient of DELA CRUZ with a valid insurance
// membership; 5002B an outpatient visit of doctor D011 without one. At the
// pharmacy (20): 000101 and 000102 listed in the formulary, 000104 not,
// 000105 inactive, 000106 without stock; at the central supply (21): 210004
// without stock, 210005 inactive, 210006 10 in stock.
class RequestEntry : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<frmRequestEntry> w;
    std::unique_ptr<components::CodeDialog> codes;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        shared::WriteLoginRow(tc.ctx);
        tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("1");
        tc.ctx.unit.gRevenueID = QStringLiteral("HD");
        tc.ctx.hospital.gCompany = QStringLiteral("DEMO HOSPITAL");
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        codes->SearchMode = true;
        tc.ctx.gCodeDialog = codes.get();
        QDir(tc.programDir.path()).mkpath(QStringLiteral("Reports"));
        QFile::copy(QStringLiteral(HD_SOURCE_DIR "/reports/PHCSRequestForm.report"),
                    tc.programDir.path() + QStringLiteral("/Reports/PHCSRequestForm.report"));
    }
    void TearDown() override { tc.ctx.gCodeDialog = nullptr; }

    frmRequestEntry& open(RequestLayout layout, const QString& hosp, const QString& id)
    {
        w = std::make_unique<frmRequestEntry>(tc.ctx, std::move(layout));
        w->txtHospNum = hosp;
        w->txtIDNum = id;
        w->Form_Load();
        return *w;
    }
    ui::EntryGridModel& m() { return w->entryGrid->model; }
    // Types into the box of the current cell and presses Enter.
    void enter(const QString& text)
    {
        w->entryGrid->run([&] {
            m().box.text = text;
            m().KeyDown(ui::kKeyEnter);
        });
    }
    // Picks the first row the list shows for its search.
    void pickFirst()
    {
        tc.modal.then([](QDialog& d) {
            auto* s = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
            if (!s || s->rows().recordCount() == 0)
                return int(QDialog::Rejected);
            QTest::keyClick(s, Qt::Key_Return);
            return s->result();
        });
    }
    void validateAs(const QString& user)
    {
        tc.modal.then([this, user](QDialog&) {
            tc.ctx.validated.gUserValidated = !user.isEmpty();
            tc.ctx.validated.gValidatedUserId = user;
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    QStringList row(int r)
    {
        QStringList out;
        for (int c = 0; c <= 7; ++c)
            out.append(m().cell(r, c));
        return out;
    }
    int logRows() { return tc.database.count("HEMODIALYSIS..tbHemodialysisLogbook"); }
    int counter() { return tc.database.scalar("SELECT RequestNum FROM HEMODIALYSIS..tbNurseHemoSlip").toInt(); }
    // Two complete pharmacy rows and an incomplete third.
    void fillPharmacy()
    {
        enter("000101");
        enter("TID"); // dosage: quantity 3
        enter("3");
        enter("for anemia");
        enter("000102");
        enter("OD");
        enter("2");
        enter("");
        enter("00"); // a free row without dosage: incomplete
        enter("OWN SUPPLY");
    }
};

} // namespace

TEST_F(RequestEntry, OpensWithOneNumberedRowAndTheBoxOverCode)
{
    auto& f = open(RequestLayout::pharmacy(), "10020031", "260140");
    EXPECT_EQ(f.windowTitle(), "Pharmacy Request Entry");
    EXPECT_EQ(m().rows(), 2);
    EXPECT_EQ(m().cell(1, 0), " 1");
    EXPECT_EQ(m().col(), 1);
    EXPECT_TRUE(m().box.visible);
    EXPECT_EQ(m().box.maxLength, 6);
    EXPECT_EQ(f.lblMessage->text(), "Type Item Code or first 4 letters of Item Name then Press <Enter>....");
    EXPECT_TRUE(f.mshflexEntry->isColumnHidden(7));
    EXPECT_TRUE(f.mshflexEntry->isColumnHidden(8)); // the unit price
    EXPECT_FALSE(f.cmdReprint->isVisible());
    open(RequestLayout::supply(), "10020031", "260140");
    EXPECT_TRUE(w->mshflexEntry->isColumnHidden(3)); // Dosage
}

TEST_F(RequestEntry, PharmacyItemStepRefusesWithItsMessagesAndEmptiedCells)
{
    struct Case {
        const char* code;
        ui::Answer answer;
        const char* message;
        const char* codeCell; // what the row's Code cell holds after the step
        int col;              // the current column after the step
    };
    const Case cases[] = {
        {"999999", ui::Answer::Ok, "Code Not Exists!", "999999", 1},
        {"000105", ui::Answer::Yes, "Record is inactive...please reenter...", "000105", 1}, // after the question
        {"000103", ui::Answer::Ok,
         "HEPARIN SODIUM 5000 IU/ML INJ has no stocks left. The system can't process the specified item.", "", 1},
        {"000104", ui::Answer::No, "OMEPRAZOLE 40 MG CAP is not under PNF List. Do you want to Proceed?", "", 1},
        {"000104", ui::Answer::Yes, "OMEPRAZOLE 40 MG CAP is not under PNF List. Do you want to Proceed?", "000104", 3},
        {"000101", ui::Answer::Ok, nullptr, "000101", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open(RequestLayout::pharmacy(), "10020031", "260140"); // insured: the formulary question
        tc.messages.clear();
        tc.messages.answer(c.answer);
        enter(c.code);
        if (c.message) {
            ASSERT_FALSE(tc.messages.shown().isEmpty());
            EXPECT_EQ(tc.messages.last().text, c.message);
        } else {
            EXPECT_EQ(tc.messages.texts(), QStringList());
        }
        EXPECT_EQ(m().cell(1, 1), c.codeCell);
        EXPECT_EQ(m().col(), c.col);
        if (QString(c.codeCell).isEmpty())
            EXPECT_TRUE(m().cell(1, 2).isEmpty() && m().cell(1, 5).isEmpty());
    }
    // The question's box: a Yes/No question, untitled.
    open(RequestLayout::pharmacy(), "10020031", "260140");
    tc.messages.answer(ui::Answer::No);
    enter("000104");
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_EQ(tc.messages.last().title, "");
}

TEST_F(RequestEntry, DuplicateItemOnAnotherRowIsRefused)
{
    open(RequestLayout::pharmacy(), "10020031", "260140");
    fillPharmacy();
    // Row 3, a free row, waits for its dosage; a fourth row repeating row 1.
    enter("OD");
    enter("1"); // quantity: row 3 complete, row 4 added
    enter("");
    enter("");
    ASSERT_EQ(m().rows(), 5);
    ASSERT_EQ(m().row(), 4);
    enter("000101");
    EXPECT_EQ(tc.messages.last().text, "Can't Request the Same Medicine!");
    EXPECT_TRUE(m().box.text.isEmpty());
    EXPECT_EQ(m().cell(4, 1), "000101"); // the pharmacy entry empties the box only

    // The supply twin empties the Code cell too.
    open(RequestLayout::supply(), "10020031", "260140");
    enter("210001");
    enter("1");
    enter("");
    enter("210001");
    EXPECT_EQ(tc.messages.last().text, "Can't Request the Same Supply!");
    EXPECT_TRUE(m().cell(2, 1).isEmpty());
}

TEST_F(RequestEntry, QuantityAndAmountByPatientPriceAndStock)
{
    struct Case {
        const char* hosp;
        const char* id;
        const char* unitPrice;
        const char* amount; // of 2
    };
    const Case cases[] = {{"10020031", "260140", "780", "1560"}, {"10020356", "5002B", "750", "1500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        open(RequestLayout::pharmacy(), c.hosp, c.id);
        enter("000102");
        EXPECT_EQ(m().cell(1, 5), c.unitPrice);
        EXPECT_EQ(m().cell(1, 7), "0");
        enter("TID"); // frequency 3 into Quantity
        EXPECT_EQ(m().cell(1, 3), "TID");
        EXPECT_EQ(m().cell(1, 4), "3");
        enter("2");
        EXPECT_EQ(m().cell(1, 5), c.amount);
    }
    // 80 in stock: 81 is refused and the Quantity becomes 1; 80 passes.
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("000102");
    enter("OD");
    enter("81");
    ASSERT_FALSE(tc.messages.shown().isEmpty());
    EXPECT_EQ(tc.messages.last().text,
              "Available stockOnhand for this item is : (80) \n Please enter quantity not greater "
              "than the stock onhand");
    EXPECT_EQ(m().cell(1, 4), "1");
    EXPECT_EQ(m().col(), 4);
    enter("0");
    EXPECT_EQ(tc.messages.last().text, "Quantity should be greater than zero!");
    enter("80");
    EXPECT_EQ(m().cell(1, 5), "62400");
    EXPECT_EQ(m().col(), 6);
    EXPECT_EQ(m().rows(), 3); // complete: a new row numbered 2
    EXPECT_EQ(m().cell(2, 0), " 2");
    // Without stock checking 26 passes.
    tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("0");
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("000102");
    enter("OD");
    enter("81");
    EXPECT_EQ(m().cell(1, 4), "81");
}

TEST_F(RequestEntry, NameSearchGenericAndFreeRow)
{
    open(RequestLayout::pharmacy(), "10020031", "260140");
    // Letters open the list; nothing picked.
    enter("HEPA");
    EXPECT_EQ(tc.messages.last().text, "Please Enter Quantity!");
    EXPECT_EQ(m().cell(1, 1), "HEPA");
    // Picked from the list: the brand fill.
    m().setCell(1, 1, "");
    pickFirst();
    enter("IRON");
    EXPECT_EQ(m().cell(1, 1), "000102");
    EXPECT_EQ(m().cell(1, 2), "IRON SUCROSE 20 MG/ML INJ");

    // By generic name: a generic code fills the generic row.
    tc.ctx.hospital.gPharmacyByGeneric = true;
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("900001");
    EXPECT_EQ(row(1), (QStringList{" 1", "900001", "ERYTHROPOIETIN(ANTIANEMIC)", "", "", "0", "", "1"}));
    // A brand code found by generic lookup: the defaults PRN and 1.
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("000102");
    EXPECT_EQ(m().cell(1, 3), "PRN");
    EXPECT_EQ(m().cell(1, 4), "1");

    // "00": a free row, every column open, Amount 0 on the quantity.
    tc.ctx.hospital.gPharmacyByGeneric = false;
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("00");
    EXPECT_EQ(m().col(), 2);
    enter("OWN MEDICINE");
    enter("OD");
    enter("2");
    EXPECT_EQ(m().cell(1, 5), "0");
    EXPECT_EQ(m().col(), 5); // Amount is open on a "00" row
}

TEST_F(RequestEntry, KeysOfThePharmacyAndSupplyGrids)
{
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("000101");
    ASSERT_EQ(m().col(), 3);
    auto key = [&](int k) { w->entryGrid->run([&] { m().KeyDown(k); }); };
    key(ui::kKeyEnd);
    EXPECT_EQ(m().col(), 4);
    key(ui::kKeyEnd); // Amount closed: End in Quantity stays
    EXPECT_EQ(m().col(), 4);
    key(ui::kKeyHome);
    EXPECT_EQ(m().col(), 3);
    key(ui::kKeyHome); // Description closed since the first code
    EXPECT_EQ(m().col(), 1);

    open(RequestLayout::supply(), "10020031", "260140");
    // Typed keys: upper-cased in Code, digits only in Quantity.
    EXPECT_EQ(m().KeyPress('a'), 'A');
    key(ui::kKeyEnd);
    EXPECT_EQ(m().col(), 4);
    key(ui::kKeyEnd);
    EXPECT_EQ(m().col(), 4);
    EXPECT_EQ(m().KeyPress('.'), 0);
    EXPECT_EQ(m().KeyPress('-'), 0);
    EXPECT_EQ(m().KeyPress('7'), '7');
}

TEST_F(RequestEntry, SupplyItemStep)
{
    // Stock of 210004 elsewhere does not count at the central supply.
    tc.database.insert(QStringLiteral("INVENTORY..tbinvent"),
                       {{"ItemID", "210004"}, {"LocationID", "20"}, {"OnHand", 90}});
    open(RequestLayout::supply(), "10020031", "260140");
    struct Case {
        const char* code;
        const char* message;
        const char* codeCell;
    };
    const Case cases[] = {
        {"000101", "Code Not Exists!", "000101"}, // a medicine: not at 21
        {"210004", "GAUZE PAD 4 X 4 (PACK) has no stocks left. The system can't process the specified item.", ""},
        {"210005", "Record is inactive...please reenter...", "210005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        open(RequestLayout::supply(), "10020031", "260140");
        enter(c.code);
        EXPECT_EQ(tc.messages.last().text, c.message);
        EXPECT_EQ(m().cell(1, 1), c.codeCell);
    }
    // Nothing picked: no message, the typed text stays.
    open(RequestLayout::supply(), "10020031", "260140");
    tc.messages.clear();
    enter("GLOV");
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_EQ(m().cell(1, 1), "GLOV");
    // 10 in stock.
    open(RequestLayout::supply(), "10020031", "260140");
    enter("210006");
    EXPECT_EQ(m().col(), 4);
    enter("11");
    EXPECT_EQ(m().cell(1, 4), "1");
    enter("10");
    EXPECT_EQ(m().cell(1, 5), "250");
    EXPECT_TRUE(m().cell(1, 3).isEmpty());
    EXPECT_EQ(m().rows(), 3);
}

TEST_F(RequestEntry, F3AndDeleteRows)
{
    open(RequestLayout::supply(), "10020031", "260140");
    for (const char* code : {"210001", "210002", "210003"}) {
        enter(code);
        enter("1");
        enter("");
    }
    ASSERT_EQ(m().rows(), 5);
    w->entryGrid->run([&] { m().setCurrent(3, 1); });
    QTest::keyClick(w->cmdSave, Qt::Key_F3);
    EXPECT_EQ(m().rows(), 4);
    EXPECT_EQ(m().cell(3, 0), " 4"); // ordinals stay
    // Delete asks; No renumbers only.
    w->entryGrid->run([&] { m().setCurrent(2, 1); });
    tc.messages.answer(ui::Answer::No);
    w->vkcmdDelete->click();
    EXPECT_EQ(tc.messages.last().text, "Are you sure to delete the request?");
    EXPECT_EQ(m().rows(), 4);
    EXPECT_EQ(m().cell(3, 0), "3");
    // F3 on row 1 empties it; the rows after it stay.
    w->entryGrid->run([&] { m().setCurrent(1, 1); });
    QTest::keyClick(w->txtEntry, Qt::Key_F3);
    EXPECT_EQ(m().rows(), 4);
    EXPECT_TRUE(m().cell(1, 1).isEmpty());
    w->entryGrid->run([&] { m().setCurrent(2, 1); }); // the row above is empty now
    w->vkcmdDelete->click();
    EXPECT_EQ(tc.messages.last().text, "Cannot continue. No Data to delete !");
}

TEST_F(RequestEntry, PharmacySaveWritesCompleteRowsNumbersAndPreviewsTheForm)
{
    tc.ctx.unit.gAllowPrintRequestForm = true;
    open(RequestLayout::pharmacy(), "10020031", "260140");
    fillPharmacy();
    tc.database.insert("HEMODIALYSIS..tbHemoUserSetting", {{"EmpID", "NURSE2"}, {"isPHRequest", 1}});
    validateAs("NURSE2"); // another user than the signed-in one, with the right
    bool previewed = false;
    tc.modal.then([&](QDialog& d) {
        previewed = d.windowTitle() == "Print Pharmacy Request Form";
        return int(QDialog::Accepted);
    });
    tc.conn().execute("DELETE FROM CLINICAL_AREA..tbUserLogs");
    w->cmdSave->click();
    EXPECT_EQ(tc.messages.texts(), (QStringList{"Successfully Saved..."}));
    EXPECT_TRUE(previewed);
    EXPECT_EQ(counter(), 42);
    const db::Recordset rs =
        tc.conn().query("SELECT HospNum, Idnum, PatientType, ItemID, Amount, Quantity, Dosage, SectionID, RevenueID, "
                        "DoctorID, Extra12, "
                        "UserID, Remarks, ItemDescription, DepartmentCode, StatFlag, ItemKind, RefNum, RequestDate "
                        "FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = 'HD42' ORDER BY rowid");
    ASSERT_EQ(rs.recordCount(), 2);
    QStringList first;
    for (int c = 0; c < 18; ++c)
        first.append(rs.at(0, c).toString());
    EXPECT_EQ(first.join('|').toStdString(),
              "10020031|260140|I|000101|3750|3|TID| |PH|| |NURSE2|for anemia|EPOETIN ALFA 4000 IU/ML INJ|KS|Y|0|HD42");
    EXPECT_EQ(rs.at(1, 3).toString(), "000102");
    EXPECT_EQ(rs.at(1, 17).toString(), "HD42");
    EXPECT_TRUE(db::toDateTime(rs.at(0, 18)).isValid());
    EXPECT_EQ(tc.database
                  .scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'NURSE2' AND Remarks "
                          "IN ('Request Medicine :000101', 'Request Medicine :000102')")
                  .toInt(),
              2);
    EXPECT_TRUE(tc.database
                    .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                            {tc.ctx.session.loginSequence})
                    .toString()
                    .endsWith("Click Save Button On Pharmacy Requesting;"));

    // Reprint lists it.
    tc.ctx.patient.gListIdNum = "260140";
    requests::frmReprintRequestForm r(tc.ctx);
    r.WhatRevenueID = "PH";
    r.Form_Load();
    ASSERT_EQ(r.grdList->rowCount(), 2); // newest first; the demo's earlier request follows
    EXPECT_EQ(r.grdList->item(0, 1)->text(), "HD42");
    EXPECT_EQ(r.grdList->item(0, 5)->text(), "260140");
    EXPECT_TRUE(r.cmdReprint->isEnabled());
    r.WhatRevenueID = "CS";
    r.Form_Load();
    EXPECT_EQ(r.grdList->rowCount(), 0);
    EXPECT_FALSE(r.cmdReprint->isEnabled());
}

TEST_F(RequestEntry, ShownTheBoxTakesWhatIsTypedAndEnterNeverPrintsAgain)
{
    tc.ctx.unit.gAllowPrintRequestForm = true;
    // Tabbed away from the box either way, then typed: the code lands in the box and Enter looks it up.
    for (const Qt::Key away : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(away);
        auto& f = open(RequestLayout::pharmacy(), "10020031", "260140");
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        ASSERT_TRUE(test::unreachable(f.cmdReprint).isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), f.txtEntry);
        const int dialogs = tc.modal.shownCount();
        test::press(&f, away);
        ASSERT_NE(QApplication::focusWidget(), f.txtEntry);
        test::type(&f, QStringLiteral("000101"));
        EXPECT_EQ(QApplication::focusWidget(), f.txtEntry);
        test::press(&f, Qt::Key_Return);
        EXPECT_EQ(m().cell(1, 1), "000101");
        EXPECT_EQ(m().cell(1, 2), "EPOETIN ALFA 4000 IU/ML INJ");
        EXPECT_EQ(tc.modal.shownCount(), dialogs) << tc.modal.titles().join(u',').toStdString();
    }
}

TEST_F(RequestEntry, TheReprintListShowsThePatientNumbersAndDatesOfEachForm)
{
    tc.ctx.patient.gListIdNum = "260140";
    requests::frmReprintRequestForm r(tc.ctx);
    r.WhatRevenueID = "PH";
    r.Form_Load();
    ASSERT_EQ(r.grdList->rowCount(), 1);
    QStringList cells;
    for (int c = 1; c <= 6; ++c)
        cells << r.grdList->item(0, c)->text().trimmed();
    // An in-patient's request carries no doctor.
    EXPECT_EQ(cells, (QStringList{"KS1000", "02/27/2026 08:10 AM", "DELA CRUZ, JUAN", "10020031", "260140", ""}));
}

TEST_F(RequestEntry, SupplySaveWithoutFormsSendsEighteenValues)
{
    open(RequestLayout::supply(), "10020356", "5002B");
    enter("210002");
    enter("2");
    enter("");
    validateAs("DEMO");
    tc.conn().trace().setEnabled(true);
    w->cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, "Successfully Saved...");
    EXPECT_EQ(counter(), 41);
    const db::Recordset rs =
        tc.conn().query("SELECT PatientType, Amount, Dosage, RevenueID, DoctorID, StatFlag, ItemKind, RefNum "
                        "FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RevenueID = 'CS' AND Idnum = '5002B'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.at(0, 0).toString(), "O");
    EXPECT_EQ(rs.at(0, 1).toString(), "1300");
    EXPECT_EQ(rs.at(0, 2).toString(), "");
    EXPECT_EQ(rs.at(0, 4).toString(), "D011");
    EXPECT_EQ(rs.at(0, 5).toString(), "N");
    EXPECT_EQ(rs.at(0, 6).toString(), "0");
    EXPECT_TRUE(rs.at(0, 7).isNull());
    int calls = 0;
    for (const auto& e : tc.conn().trace().entries())
        calls += e.text.contains("spKidney_AppendKidneyLogBook", Qt::CaseInsensitive);
    EXPECT_GE(calls, 1);
}

TEST_F(RequestEntry, RefusedSavesWriteNothing)
{
    tc.ctx.unit.gAllowPrintRequestForm = true;
    const int before = logRows();
    // Refused validation.
    open(RequestLayout::pharmacy(), "10020031", "260140");
    fillPharmacy();
    validateAs("");
    w->cmdSave->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    // A validated user without the request's right (NURSE holds neither): refused, the entry kept.
    for (const bool pharmacy : {true, false}) {
        SCOPED_TRACE(pharmacy);
        if (!pharmacy) {
            open(RequestLayout::supply(), "10020031", "260140");
            enter("210002");
            enter("2");
            enter("");
        }
        const QStringList kept = row(1);
        validateAs("NURSE");
        w->cmdSave->click();
        EXPECT_EQ(tc.messages.texts(), QStringList{"You don't have enough rights to perform this operation."});
        EXPECT_EQ(tc.messages.last().title, "Information");
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
        EXPECT_EQ(row(1), kept);
        EXPECT_NE(w->result(), int(QDialog::Accepted));
        tc.messages.clear();
    }
    EXPECT_EQ(logRows(), before);
    // Nothing complete: refused before the validation.
    open(RequestLayout::pharmacy(), "10020031", "260140");
    enter("000101");
    w->entryGrid->run([&] { m().setCurrent(1, 1); });
    w->cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, "Cannot continue. No Data to save !");
    EXPECT_EQ(tc.messages.last().title, "Information");
    // Closed bill: the pharmacy checks it first, the supplies after the data.
    tc.conn().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-03-01' WHERE Idnum = '260140'");
    open(RequestLayout::pharmacy(), "10020031", "260140");
    fillPharmacy();
    w->cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, "Patient's bill has been closed.  Please verify with Billing section.");
    open(RequestLayout::supply(), "10020031", "260140");
    w->cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, "Cannot continue. No Data to save !");
    EXPECT_EQ(tc.modal.shownCount(), 3); // the refused validation and the two without the right
    EXPECT_EQ(logRows(), before);
    EXPECT_EQ(counter(), 41);
}

TEST_F(RequestEntry, FailureOnTheSecondRowLeavesNothingAndTheCounter)
{
    tc.ctx.unit.gAllowPrintRequestForm = true;
    tc.conn().execute("CREATE TRIGGER HEMODIALYSIS..tr_fail_second BEFORE INSERT ON tbHemodialysisLogbook "
                      "WHEN NEW.ItemID = '000102' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const int before = logRows();
    const int audits =
        tc.database.scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs WHERE Remarks LIKE 'Request%'").toInt();
    open(RequestLayout::pharmacy(), "10020031", "260140");
    fillPharmacy();
    validateAs("DEMO");
    w->cmdSave->click();
    ASSERT_FALSE(tc.messages.shown().isEmpty());
    EXPECT_TRUE(tc.messages.last().text.startsWith("Error While Saving Pharmacy Requests  "));
    EXPECT_TRUE(tc.messages.last().text.contains("disk full"));
    EXPECT_EQ(logRows(), before);
    EXPECT_EQ(counter(), 41);
    EXPECT_EQ(
        tc.database.scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs WHERE Remarks LIKE 'Request%'").toInt(),
        audits);
    EXPECT_EQ(m().cell(1, 1), "000101"); // the window keeps its rows
    EXPECT_FALSE(tc.conn().inTransaction());
}

TEST_F(RequestEntry, TwoConnectionsDrawDifferentNumbers)
{
    constexpr int kEach = 25;
    std::vector<QString> a, b;
    auto draw = [&](std::vector<QString>& out) {
        auto c = tc.database.openAnother();
        for (int i = 0; i < kEach; ++i) {
            auto tx = c->transaction();
            out.push_back(requests::DrawRequestNumber(*c, "HD"));
            tx.commit();
        }
    };
    std::thread t1(draw, std::ref(a));
    std::thread t2(draw, std::ref(b));
    t1.join();
    t2.join();
    std::set<QString> all(a.begin(), a.end());
    all.insert(b.begin(), b.end());
    EXPECT_EQ(all.size(), size_t(2 * kEach));
    EXPECT_EQ(counter(), 41 + 2 * kEach);
}

TEST_F(RequestEntry, OpenersCheckTheRight)
{
    tc.ctx.session.gLoginEmployeeCode = "NURSE"; // isPHRequest 0
    requests::OpenPharmacyRequest(tc.ctx, "10020031", "260140");
    requests::OpenSupplyRequest(tc.ctx, "10020031", "260140");
    EXPECT_EQ(tc.messages.texts(), (QStringList{"You don't have enough rights to perform this operation.",
                                                "You don't have enough rights to perform this operation."}));
    EXPECT_EQ(tc.modal.shownCount(), 0);
    tc.ctx.session.gLoginEmployeeCode = "DEMO";
    tc.modal.then([](QDialog& d) { return d.objectName() == "frmPHEntry" ? int(QDialog::Rejected) : -1; });
    requests::OpenPharmacyRequest(tc.ctx, "10020031", "260140");
    EXPECT_EQ(tc.modal.shownCount(), 1);
}

TEST_F(RequestEntry, HostileTextInTheEntryBox)
{
    const int before = logRows();
    const int items = tc.database.count("INVENTORY..tbInvLocationItem");
    for (const QString& input : test::hostileInputs()) {
        SCOPED_TRACE(input.toStdString());
        for (auto layout : {RequestLayout::pharmacy(), RequestLayout::supply()}) {
            open(layout, "10020031", "260140");
            enter(input.left(6));
            w->entryGrid->run([&] { m().setCurrent(1, 6); });
            enter(input.left(30));
        }
    }
    EXPECT_EQ(logRows(), before);
    EXPECT_EQ(tc.database.count("INVENTORY..tbInvLocationItem"), items);
}

// The older buttons below the designed area: uncovered by enlarging the supply
// entry; their save is the validated one behind the request right.
TEST_F(RequestEntry, OlderButtonsSaveWithTheValidatedSavesGuaranteesCloseAndDelete)
{
    open(RequestLayout::supply(), "10020356", "5002B");
    w->show();
    const QRect designed = w->rect();
    for (QPushButton* b : w->cmdMedOption)
        EXPECT_FALSE(designed.intersects(b->geometry())) << b->objectName().toStdString();
    EXPECT_EQ(w->cmdMedOption[0]->text(), "&Save");
    EXPECT_EQ(w->cmdMedOption[2]->text(), "&Delete");
    w->resize(w->width(), 700);
    w->layout()->activate();
    const int gridBottom = w->entryGrid->mapTo(w.get(), QPoint(0, w->entryGrid->height())).y();
    for (QPushButton* b : w->cmdMedOption) {
        EXPECT_TRUE(w->rect().contains(b->geometry())) << "an enlarged window shows it";
        EXPECT_GE(b->geometry().top(), gridBottom) << "below the grid, not over it";
    }

    enter("210002");
    enter("2");
    enter("");
    // Without the right nothing is asked or written.
    const int before = logRows();
    tc.ctx.session.gLoginEmployeeCode = "NURSE";
    w->cmdMedOption[0]->click();
    EXPECT_EQ(tc.messages.texts(), QStringList{"You don't have enough rights to perform this operation."});
    EXPECT_EQ(tc.modal.shownCount(), 0);
    // With it: the validated user (who holds the right too) is the encoder and gets the audit line; CS, N, 0.
    tc.ctx.session.gLoginEmployeeCode = "DEMO";
    tc.database.insert("HEMODIALYSIS..tbHemoUserSetting", {{"EmpID", "NURSE2"}, {"isCSRReqeust", 1}});
    validateAs("NURSE2");
    tc.conn().execute("DELETE FROM CLINICAL_AREA..tbUserLogs");
    w->cmdMedOption[0]->click();
    EXPECT_EQ(tc.messages.last().text, "Successfully Saved...");
    EXPECT_EQ(logRows(), before + 1);
    const db::Recordset rs = tc.conn().query("SELECT UserID, RevenueID, StatFlag, ItemKind FROM "
                                             "HEMODIALYSIS..tbHemodialysisLogbook WHERE Idnum = '5002B' "
                                             "AND ItemID = '210002'");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.at(0, 0).toString(), "NURSE2");
    EXPECT_EQ(rs.at(0, 1).toString(), "CS");
    EXPECT_EQ(rs.at(0, 2).toString(), "N");
    EXPECT_EQ(rs.at(0, 3).toString(), "0");
    EXPECT_EQ(tc.database
                  .scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'NURSE2' AND "
                          "Remarks = 'Request Supply :210002'")
                  .toInt(),
              1);

    // A closed bill is refused before the validation, as the save refuses it.
    tc.conn().execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = '2026-03-01' WHERE Idnum = '5002B'");
    open(RequestLayout::supply(), "10020356", "5002B");
    enter("210002");
    enter("2");
    enter("");
    const int shown = tc.modal.shownCount();
    w->cmdMedOption[0]->click();
    EXPECT_EQ(tc.messages.last().text, "Patient's bill has been closed.  Please verify with Billing section.");
    EXPECT_EQ(tc.modal.shownCount(), shown);

    // Delete without its first test: on row 1 it asks at once.
    w->entryGrid->run([&] { m().setCurrent(1, 1); });
    tc.messages.answer(ui::Answer::No);
    w->cmdMedOption[2]->click();
    EXPECT_EQ(tc.messages.last().text, "Are you sure to delete the request?");

    // Close: the supply entry at once, the pharmacy entry after its question.
    struct Case {
        bool pharmacy;
        std::optional<ui::Answer> answer;
        bool closed;
    };
    for (const Case& c :
         {Case{false, std::nullopt, true}, Case{true, ui::Answer::Cancel, false}, Case{true, ui::Answer::Ok, true}}) {
        open(c.pharmacy ? RequestLayout::pharmacy() : RequestLayout::supply(), "10020031", "260140");
        bool closed = false;
        QObject::connect(w.get(), &QDialog::rejected, [&] { closed = true; });
        tc.messages.clear();
        if (c.answer)
            tc.messages.answer(*c.answer);
        w->cmdMedOption[1]->click();
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(tc.messages.texts(), c.pharmacy ? QStringList{"Are you sure to close this program?"} : QStringList{});
    }
}

TEST_F(RequestEntry, CheckIfHmoReadsTheVisitsAccount)
{
    open(RequestLayout::pharmacy(), "10020031", "260140");
    tc.conn().execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'MAXI01' WHERE Idnum = '5002B'");
    tc.conn().execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = '1001' WHERE Idnum = '5001B'");
    EXPECT_TRUE(w->grid().Check_IfHMO("5002B"));
    EXPECT_FALSE(w->grid().Check_IfHMO("5001B"));
    EXPECT_FALSE(w->grid().Check_IfHMO("NO-SUCH")); // no visit
    EXPECT_FALSE(w->grid().Check_IfHMO("x' OR '1'='1")) << "the number is bound";
}
