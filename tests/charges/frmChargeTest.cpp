#include "charges/frmCharge.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/pharmapick/DrugItem.h"
#include "shared/clsUserLogs.h"
#include "shell/frmMain.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using charges::frmCharge;

namespace {

// The demo data: 5001B is an outpatient visit of DOMINGO (a senior citizen)
// with doctor D010; 260140 an in-patient admission of DELA CRUZ in W201 with
// doctor D010; 260143 one of SANTOS, not a senior citizen, with D011.
class ChargeWindow : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<frmCharge> w;
    std::unique_ptr<components::CodeDialog> codes;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        shared::WriteLoginRow(tc.ctx);
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        codes->SearchMode = true; // as the start-up sets it
        tc.ctx.gCodeDialog = codes.get();
    }
    void TearDown() override { tc.ctx.gCodeDialog = nullptr; }

    frmCharge& open(const QString& hospNum, const QString& idNum)
    {
        tc.ctx.patient.gPostingHospNum = hospNum;
        tc.ctx.patient.gPostingIdNum = idNum;
        w = std::make_unique<frmCharge>(tc.ctx);
        w->ensureLoaded();
        return *w;
    }
    QString remarks()
    {
        return tc.database
            .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                    {tc.ctx.session.loginSequence})
            .toString();
    }
    ui::EntryGridModel& grid() { return w->entryGrid->model; }
    // Types a line's cells, one Enter each, through the entry box.
    void typeCells(const QStringList& cells)
    {
        for (const QString& c : cells) {
            w->txtEntry->clear();
            QTest::keyClicks(w->txtEntry, c);
            QTest::keyClick(w->txtEntry, Qt::Key_Return);
        }
    }
};

} // namespace

TEST_F(ChargeWindow, OpensForAnOutpatientWithTheVisitsDoctorAndNoRoomLookup)
{
    tc.conn().trace().setEnabled(true);
    auto& f = open("10020333", "5001B");
    EXPECT_EQ(f.windowTitle(), "Post Charges");
    EXPECT_EQ(f.txtIDNum->text(), "5001B");
    EXPECT_EQ(f.txtHospNum->text(), "10020333");
    EXPECT_EQ(f.txtDoctorID->text(), "D010");
    EXPECT_EQ(f.txtDoctor->text(), "Dr. ROMEO VILLAREAL");
    EXPECT_TRUE(f.txtRoomid->text().isEmpty());
    EXPECT_FALSE(f.fmSenior->isHidden());
    for (const auto& e : tc.conn().trace().entries())
        EXPECT_FALSE(e.text.contains("tbpatient where idnum", Qt::CaseInsensitive)) << e.text.toStdString();
    // One numbered empty row, the box in Dept.Code, the department list loaded.
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().cell(1, 0), "1");
    EXPECT_EQ(grid().col(), 1);
    EXPECT_EQ(f.mshflexEntry->columnCount(), 11);
    EXPECT_TRUE(f.mshflexEntry->isColumnHidden(9));
    EXPECT_EQ(f.mshflexEntry->horizontalHeaderItem(3)->text(), " Item   Description    ");
    EXPECT_TRUE(grid().CheckDepartment("KM"));
    EXPECT_TRUE(grid().CheckDepartment("SM"));
    EXPECT_FALSE(f.vkcmdOption[0]->isEnabled());
    EXPECT_FALSE(f.mshflexList->isEnabled());
    EXPECT_TRUE(f.lblMessage->text().startsWith("Type the Charging Code"));
    EXPECT_EQ(remarks(), "LogIn:Open Charge Entry; ");
}

TEST_F(ChargeWindow, OpensForAnInPatientWithTheAdmissionsRoomAndDoctor)
{
    struct Case {
        const char* hosp;
        const char* id;
        const char* room;
        const char* doctorId;
        const char* doctor;
        bool senior;
    };
    tc.database.insert("PATIENT_DATA..tbPatient", {{"Idnum", "260999"}, {"HospNum", "10020045"}});
    tc.database.insert("PATIENT_DATA..tbPatient",
                       {{"Idnum", "261000"}, {"HospNum", "99999999"}, {"Roomid", "W202"}, {"AttendingDr1", "X9"}});
    const Case cases[] = {
        {"10020031", "260140", "W201", "D010", "Dr. ROMEO VILLAREAL", true},
        {"10020045", "260143", "W202", "D011", "Dr. LIGAYA BERNARDO", false},
        {"10020045", "260999", "", "", "", false},       // Null room and doctor: the load goes on
        {"99999999", "261000", "W202", "X9", "", false}, // no master row; a doctor not in the master file
        {"10020045", "777777", "", "", "", false},       // no admission: no doctor row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& f = open(c.hosp, c.id);
        EXPECT_EQ(f.txtRoomid->text(), c.room);
        EXPECT_EQ(f.txtDoctorID->text(), c.doctorId);
        EXPECT_EQ(f.txtDoctor->text(), c.doctor);
        EXPECT_EQ(!f.fmSenior->isHidden(), c.senior);
        EXPECT_TRUE(tc.messages.shown().isEmpty());
    }
}

TEST_F(ChargeWindow, PackageCancelHintFollowsTheSettings)
{
    for (int allowed : {1, 0}) {
        tc.conn().execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isAllowCancelBatchPackage = ?", {allowed});
        auto& f = open("10020031", "260140");
        EXPECT_EQ(!f.lblLabel[1]->isHidden(), allowed == 1);
    }
}

TEST_F(ChargeWindow, TypedCodesArriveUpperCasedAndClearDeleteF3RenumberAndTotal)
{
    auto& f = open("10020031", "260140");
    f.show();
    f.activateWindow();
    typeCells({"ks", "1001", "2", "n"});
    EXPECT_EQ(grid().cell(1, 1), "KS");
    EXPECT_EQ(grid().cell(1, 7), "N");
    EXPECT_EQ(grid().cell(1, 4), "2");
    // The finished line opened a new row; start again from the one row.
    while (grid().rows() > 2)
        grid().removeRow(grid().rows() - 1);
    grid().RowCounter = 1;
    // Three priced lines as the line entry will leave them.
    for (int r = 1; r <= 3; ++r) {
        if (r > 1)
            grid().AddRow1();
        grid().setCell(r, 1, "KS");
        grid().setCell(r, 2, QStringLiteral("100%1").arg(r));
        grid().setCell(r, 4, "1");
        grid().setCell(r, 5, "100");
    }
    grid().setCell(1, 6, "100.25");
    grid().setCell(2, 6, "400");
    grid().setCell(3, 6, "5.25");
    grid().setCurrent(2, 1);
    QTest::keyClick(f.chkDiscounted, Qt::Key_F3); // F3 from another control
    EXPECT_EQ(grid().rows(), 3);
    EXPECT_EQ(f.txtTotal->text(), "105.50");
    EXPECT_EQ(grid().cell(2, 0), "2");
    EXPECT_EQ(grid().cell(2, 2), "1003");

    grid().setCurrent(1, 1);
    f.vkCommand1[1]->click(); // Clear: the first row keeps its place
    EXPECT_EQ(grid().rows(), 3);
    EXPECT_EQ(grid().cell(1, 2), "");
    EXPECT_EQ(f.txtTotal->text(), "5.25");
    EXPECT_TRUE(remarks().endsWith("Click Clear Button On Charge-Entry;"));

    // Delete asks first; No keeps the row.
    grid().setCurrent(2, 1);
    tc.messages.answer(ui::Answer::No);
    f.vkCommand1[8]->click();
    EXPECT_EQ(tc.messages.last().text, "Are you sure to delete the request?");
    EXPECT_EQ(tc.messages.last().title, "Confirmation");
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(grid().rows(), 3);
    tc.messages.answer(ui::Answer::Yes);
    f.vkCommand1[8]->click();
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().RowCounter, 1);
    EXPECT_EQ(f.txtTotal->text(), "0.00");
    EXPECT_TRUE(f.txtEntry->isHidden());
    // The one data row has no entries left (the Stat column too? it was emptied with the Clear).
    grid().setCell(1, 7, "");
    grid().setCurrent(1, 1);
    f.vkCommand1[8]->click();
    EXPECT_EQ(tc.messages.last().text, "Row cannot be deleted because there are no entries yet.");
    EXPECT_EQ(tc.messages.last().title, "Notification");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    // With one data row, Delete empties it.
    grid().setCell(1, 2, "X");
    grid().setCell(1, 9, "P1");
    f.vkCommand1[8]->click();
    EXPECT_FALSE(grid().QualifiedRow(1));
}

TEST_F(ChargeWindow, ExitAsksAndWritesTheExitRemark)
{
    auto& f = open("10020031", "260140");
    tc.conn().trace().setEnabled(true);
    tc.messages.answer(ui::Answer::Cancel);
    f.vkCommand1[2]->click();
    EXPECT_EQ(tc.messages.last().text, "Are you sure to close this program?");
    EXPECT_EQ(tc.messages.last().title, "Hemo Dialysis Module");
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::OkCancel);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(remarks().contains("Exit program;"));
    // Escape does not close it either.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.isLoaded());

    tc.messages.answer(ui::Answer::Ok);
    f.vkCommand1[2]->click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(remarks().endsWith("Open Charge Entry; Exit program;"));
    bool updated = false;
    for (const auto& e : tc.conn().trace().entries())
        updated |= e.text.contains("SP_Hemo_UserLogin_Update", Qt::CaseInsensitive);
    EXPECT_TRUE(updated);
    EXPECT_TRUE(f.txtPxName->text().isEmpty());

    // The next opening loads again; the grid's skip settings carried over.
    f.entryGrid->model.SkipColumns[3] = 5;
    f.ensureLoaded();
    EXPECT_EQ(f.entryGrid->model.SkipColumns[3], 5);
    EXPECT_TRUE(remarks().endsWith("Exit program;Open Charge Entry; "));
}

TEST_F(ChargeWindow, CancelChargesFollowsTheRightsRow)
{
    auto& f = open("10020031", "260140");
    f.ApplyCancelRight("DEMO"); // isCancelCharges 1
    EXPECT_TRUE(f.vkcmdOption[1]->isEnabled());
    f.ApplyCancelRight("NURSE"); // 0
    EXPECT_FALSE(f.vkcmdOption[1]->isEnabled());
    f.ApplyCancelRight("DEMO");
    f.ApplyCancelRight("NOBODY"); // no row: left as it was
    EXPECT_TRUE(f.vkcmdOption[1]->isEnabled());
    tc.database.insert("HEMODIALYSIS..tbHemoUserSetting", {{"EmpID", "NULLS"}});
    f.ApplyCancelRight("NULLS");
    EXPECT_FALSE(f.vkcmdOption[1]->isEnabled());
    // A command applies the right again (NURSE signed in).
    tc.messages.answer(ui::Answer::No);
    f.vkCommand1[8]->click();
    EXPECT_FALSE(f.vkcmdOption[1]->isEnabled());
}

TEST_F(ChargeWindow, DiscountSwitchRepricesRowsWithAStockLocationInColumn7)
{
    auto& f = open("10020031", "260140"); // an in-patient: the flag is "Y"
    EXPECT_EQ(f.GetIpdPriceFlag("260140"), "Y");
    EXPECT_EQ(f.GetIpdPriceFlag("5001B"), "N");
    auto& m = grid();
    m.AddRow1();
    m.AddRow1();
    // Row 1: a package stock row (location in column 7); row 2: a stock row
    // typed in the grid (location in column 8); row 3: an unknown item.
    const QStringList r1 = {"1", "KM", "KM0003", "HEPARIN", "2", "1", "1", "199", "PACK", "P1", "100"};
    const QStringList r2 = {"2", "KM", "KM0001", "EPOETIN", "1", "1250", "1250", "", "199", "", ""};
    const QStringList r3 = {"3", "KM", "NOPE", "X", "1", "5", "5", "199", "", "", ""};
    for (int c = 0; c < 11; ++c) {
        m.setCell(1, c, r1[c]);
        m.setCell(2, c, r2[c]);
        m.setCell(3, c, r3[c]);
    }
    f.chkDiscounted->click(); // checked: the outpatient price
    EXPECT_EQ(m.cell(1, 5), "250");
    EXPECT_EQ(m.cell(1, 6), "500");
    EXPECT_EQ(m.cell(2, 5), "1250");
    EXPECT_EQ(m.cell(3, 6), "5");
    EXPECT_EQ(f.txtTotal->text(), "1755.00");
    f.chkDiscounted->click(); // unchecked: the in-patient price by the flag
    EXPECT_EQ(m.cell(1, 5), "265.5");
    EXPECT_EQ(m.cell(1, 6), "531");
    EXPECT_EQ(f.txtTotal->text(), "1786.00");
}

TEST_F(ChargeWindow, DoctorLookups)
{
    auto& f = open("10020031", "260140");
    // "0" opens the name box without a search.
    f.txtDoctorID2->setText("0");
    f.txtDoctor2->setText("KEPT");
    QTest::keyClick(f.txtDoctorID2, Qt::Key_Return);
    EXPECT_TRUE(f.txtDoctor2->isEnabled());
    EXPECT_EQ(f.txtDoctor2->text(), "KEPT");
    EXPECT_EQ(tc.modal.shownCount(), 0);
    // A code that is one doctor's picks it at once.
    f.txtDoctorID2->setText("D012");
    QTest::keyClick(f.txtDoctorID2, Qt::Key_Return);
    EXPECT_EQ(f.txtDoctor2->text(), "DR. ERNESTO OCAMPO");
    EXPECT_EQ(f.txtDoctorID2->text(), "D012");
    // The button searches by the name box and writes the full name.
    tc.modal.then([](QDialog& d) {
        auto* s = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
        if (!s)
            return int(QDialog::Rejected);
        s->search("MAGSINO");
        QTest::keyClick(s, Qt::Key_Return);
        return s->result();
    });
    f.cmdDoctor->click();
    EXPECT_EQ(f.txtDoctor->text(), "DR. MAGSINO,CECILIA PEÑA");
    EXPECT_EQ(f.txtDoctorID->text(), "D013");
    // Nothing picked: nothing changes.
    tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
    f.cmdDoctor->click();
    EXPECT_EQ(f.txtDoctorID->text(), "D013");
}

TEST_F(ChargeWindow, TheWorkbenchOpensItWithoutWaitingAndRefusesAPersonalAccount)
{
    tc.ctx.patient.gPatientType = "O";
    // 5001B is on the patient's own account in the demo data.
    EXPECT_FALSE(frmCharge::Open_PostCharges(tc.ctx, "DOMINGO, CORAZON", "10020333", "5001B"));
    EXPECT_EQ(tc.messages.last().text, "This patient is under personal account. Please update account if necessary.");
    EXPECT_EQ(tc.messages.last().title, "Information");
    tc.conn().execute("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'C001' WHERE Idnum = '5001B'");
    ASSERT_TRUE(frmCharge::Open_PostCharges(tc.ctx, "DOMINGO, CORAZON", "10020333", "5001B"));
    frmCharge& f = frmCharge::instance(tc.ctx);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(f.txtPxName->text(), "DOMINGO, CORAZON");
    EXPECT_EQ(f.txtRoomid->text(), "OPD");
    EXPECT_EQ(f.txtDoctorID->text(), "D010");
    tc.messages.answer(ui::Answer::Ok);
    f.vkCommand1[2]->click();
    EXPECT_FALSE(f.isVisible());
    tc.ctx.gFrmCharge.reset();
}

TEST_F(ChargeWindow, PostChargeChecksThenOpensTheWindowModally)
{
    shell::frmMain main(tc.ctx);
    auto strip = [&](const char* name, const char* hosp, const char* id, const char* inOut, const char* billing) {
        main.txtPatName->setText(name);
        main.txtHospNum->setText(hosp);
        main.txtIDNum->setText(id);
        main.txtPatInOut->setText(inOut);
        main.txtBillingDate->setText(billing);
    };
    main.cmdPostCharge->setEnabled(false);
    main.cmdPostCharge_Click();
    EXPECT_EQ(tc.messages.last().text, "You don't have enough rights to perform this operation.");
    main.cmdPostCharge->setEnabled(true); // an enabled button grants no right the user lacks
    main.cmdPostCharge->click();
    EXPECT_EQ(tc.messages.last().text, "You don't have enough rights to perform this operation.");
    main.userRights.isPostCharge = true;
    main.cmdPostCharge->click();
    EXPECT_EQ(tc.messages.last().text, "Select a patient.");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::None);
    strip("DOMINGO, CORAZON", "10020333", "5001B", "O", "02/28/2026");
    main.cmdPostCharge->click();
    EXPECT_EQ(tc.messages.last().text, "The patient's account has already been closed . If you have charges to make, "
                                       "notify the Billing staff immediateley for further instructions.");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
    EXPECT_EQ(tc.modal.shownCount(), 0);

    QString seen;
    tc.modal.then([&](QDialog& d) {
        auto& f = static_cast<frmCharge&>(d);
        seen = f.txtPxName->text() + "|" + f.txtIDNum->text() + "|" + f.txtRoomid->text() + "|" + f.txtDoctorID->text();
        tc.messages.answer(ui::Answer::Ok);
        f.vkCommand1[2]->click(); // Exit
        return f.result();
    });
    strip("DOMINGO, CORAZON", "10020333", "5001B", "O", "");
    main.cmdPostCharge->click();
    EXPECT_EQ(seen, "DOMINGO, CORAZON|5001B|OPD|D010");
    EXPECT_EQ(tc.ctx.patient.gPatientType, "O");
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, "A");
    EXPECT_TRUE(tc.ctx.flow.gUseMainWindowPatient);
    // The window's load applied the user's rights to the toolbar (NURSE may post charges).
    EXPECT_TRUE(main.cmdPostCharge->isEnabled());
    EXPECT_FALSE(main.cmdRegister->isEnabled());

    tc.modal.then([&](QDialog& d) {
        auto& f = static_cast<frmCharge&>(d);
        seen = f.txtIDNum->text() + "|" + f.txtRoomid->text() + "|" + f.txtDoctorID->text();
        tc.messages.answer(ui::Answer::Ok);
        f.vkCommand1[2]->click();
        return f.result();
    });
    strip("DELA CRUZ, JUAN", "10020031", "260140", "I", "");
    main.cmdPostCharge->click();
    EXPECT_EQ(seen, "260140|W201|D010");
    EXPECT_EQ(tc.ctx.patient.gPatientType, "I");
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, "A");
    tc.ctx.gFrmCharge.reset();
}

TEST_F(ChargeWindow, HostileCodesAreTakenAsTextAndNeverBreakTheWindow)
{
    auto& f = open("10020031", "260140");
    f.show();
    const int items = tc.database.count("INVENTORY..tbInvLocationItem");
    const QStringList inputs = test::hostileInputs();
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        // Dept.Code: kept as typed, upper-cased, at most 6 characters.
        grid().setCurrent(1, 1);
        f.entryGrid->model.EnterCell();
        f.entryGrid->refresh();
        f.txtEntry->clear();
        test::typeText(f.txtEntry, input);
        const QString typed = f.txtEntry->text();
        EXPECT_LE(typed.size(), 6);
        QTest::keyClick(f.txtEntry, Qt::Key_Return);
        EXPECT_EQ(grid().cell(1, 1), typed);
        // A doctor code is searched as text; nothing picked changes nothing.
        tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
        f.txtDoctorID2->setText(input);
        f.txtDoctor2->setText("KEPT");
        QTest::keyClick(f.txtDoctorID2, Qt::Key_Return);
        EXPECT_EQ(f.txtDoctor2->text(), "KEPT");
        QString at = input;
        EXPECT_FALSE(components::DrugItem::instance(tc.ctx).Drug.SearchDrug(input, at));
    }
    // The only message is the department step's refusal of a code that is not in the list.
    for (const QString& text : tc.messages.texts())
        EXPECT_EQ(text, "Department Code Not Exist!!!");
    EXPECT_EQ(tc.database.count("INVENTORY..tbInvLocationItem"), items); // none added
}

TEST_F(ChargeWindow, ADatabaseErrorIsReportedAndTheWindowStaysUsable)
{
    auto& f = open("10020031", "260140");
    f.show();
    tc.conn().execute("ALTER TABLE BUILD_FILE..tbCoRevenueCode RENAME TO tbCoRevenueCodeGone");
    typeCells({"ks", "1001", "2"}); // the item step asks whether the department is a stock one
    ASSERT_FALSE(tc.messages.shown().isEmpty());
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(grid().cell(1, 1), "KS"); // the line stays in Item Code, nothing of it lost
    EXPECT_EQ(grid().col(), 2);
    EXPECT_EQ(tc.conn().transactionDepth(), 0);
    tc.conn().execute("ALTER TABLE BUILD_FILE..tbCoRevenueCodeGone RENAME TO tbCoRevenueCode");

    tc.conn().execute("ALTER TABLE HEMODIALYSIS..tbHemo_UserLogin RENAME TO tbHemo_UserLoginGone");
    tc.messages.clear();
    tc.messages.answer(ui::Answer::Ok);
    f.vkCommand1[2]->click(); // Exit cannot write its remark: the window stays
    ASSERT_EQ(tc.messages.shown().size(), 2);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(f.isVisible());
    tc.conn().execute("ALTER TABLE HEMODIALYSIS..tbHemo_UserLoginGone RENAME TO tbHemo_UserLogin");
    tc.messages.answer(ui::Answer::Ok);
    f.vkCommand1[2]->click();
    EXPECT_FALSE(f.isLoaded());
}

// --- the older controls and ways in ---------------------------------------------

TEST_F(ChargeWindow, HiddenTwinsFollowTheQuantityStepAndTheTimerSwapsThePicture)
{
    auto& f = open("10020031", "260140");
    f.show();
    for (int index : {0, 5}) {
        ASSERT_NE(f.Command1[index], nullptr);
        EXPECT_TRUE(f.Command1[index]->isHidden());
        f.Command1[index]->setEnabled(false);
    }
    typeCells({"ks", "1001", "2"});
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    EXPECT_TRUE(f.Command1[5]->isEnabled());

    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 500);
    EXPECT_TRUE(f.Picture1->isHidden());
    ASSERT_EQ(f.ImageList1.size(), 2);
    f.Timer1_Timer();
    const qint64 first = f.Picture1->pixmap().cacheKey();
    f.Timer1_Timer();
    const qint64 second = f.Picture1->pixmap().cacheKey();
    f.Timer1_Timer();
    EXPECT_EQ(first, f.ImageList1[0].cacheKey());
    EXPECT_EQ(second, f.ImageList1[1].cacheKey());
    EXPECT_EQ(f.Picture1->pixmap().cacheKey(), first);
}

TEST_F(ChargeWindow, OlderPostChargesShowsTheWindowWithTheDepartmentCode)
{
    tc.ctx.patient.gPostingHospNum = "10020031";
    tc.ctx.patient.gPostingIdNum = "260140";
    frmCharge::ShowPostChargesWindow(tc.ctx, true);
    frmCharge& f = frmCharge::instance(tc.ctx);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
    EXPECT_EQ(f.windowTitle(), "POST CHARGES");
    EXPECT_EQ(f.lblDeptCode->text(), "KS");
    EXPECT_EQ(f.txtIDNum->text(), "260140");
    f.hide();
    tc.ctx.gFrmCharge.reset();
}
