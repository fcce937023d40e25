#include "charges/ChargeLineEntry.h"
#include "charges/ReceivablePatient.h"
#include "charges/ReceivablePickerScript.h"
#include "charges/frmARPatients.h"
#include "charges/frmPostReceivable.h"
#include "components/codefinder/CodeDialog.h"
#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "patients/frmHemoPatients.h"
#include "shared/clsUserLogs.h"
#include "shell/frmMain.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using charges::frmARPatients;
using charges::frmPostReceivable;
using charges::LateChargeCheck;

namespace {

// The demo data: 260140 (DELA CRUZ) and the discharged visit 5010B (CRUZ)
// take late charges; 260149 (GARCIA) takes them but has a billing date;
// 260143 (SANTOS) and 5001B do not; 260146 has no flag.
class Receivable : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<frmPostReceivable> w;
    std::unique_ptr<components::CodeDialog> codes;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        shared::WriteLoginRow(tc.ctx);
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        codes->SearchMode = true;
        tc.ctx.gCodeDialog = codes.get();
        tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("0");
        // The main window's patient is another one.
        tc.ctx.patient.gPostingHospNum = QStringLiteral("10020333");
        tc.ctx.patient.gPostingIdNum = QStringLiteral("5001B");
        tc.ctx.flow.gUseMainWindowPatient = true;
    }
    void TearDown() override { tc.ctx.gCodeDialog = nullptr; }

    frmPostReceivable& open()
    {
        w = std::make_unique<frmPostReceivable>(tc.ctx);
        w->ensureLoaded();
        w->show();
        return *w;
    }
    ui::EntryGridModel& grid() { return w->entryGrid->model; }
    // Enter in the name box with the picker selecting the row of `idNum`
    // (empty: the picker is closed).
    void choose(int type, const QString& name, const QString& idNum)
    {
        w->optType[type]->setChecked(true);
        w->txtPxName->setText(name);
        test::pickAdmission(tc.modal, idNum);
        w->txtPxName_KeyPress(Qt::Key_Return);
    }
    void type(const QString& text)
    {
        w->txtEntry->clear();
        QTest::keyClicks(w->txtEntry, text);
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    QString remarks()
    {
        return tc.database
            .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                    {tc.ctx.session.loginSequence})
            .toString();
    }
    int charging(const QString& idNum)
    {
        return tc.database.scalar("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging WHERE IdNum = ?", {idNum}).toInt();
    }
    void validateAs(const QString& user)
    {
        tc.modal.then([this, user](QDialog&) {
            tc.ctx.validated.gUserValidated = true;
            tc.ctx.validated.gValidatedUserId = user;
            return int(QDialog::Accepted);
        });
    }
};

} // namespace

TEST_F(Receivable, TheSearchFindsTheUnitsAdmissionsOfTheTypeByNameOrNumber)
{
    struct Case {
        const char* type;
        const char* text;
        QStringList ids;
    };
    const Case cases[] = {
        {"I", "DELA", {"260140"}}, {"I", "dela", {"260140"}}, // case-blind
        {"O", "2601", {}},                                    // an in-patient is not an outpatient
        {"O", "5010", {"5010B"}},                             // by number
        {"I", "D%", {}},                                      // wildcards are plain letters
        {"I", "O'B", {}},                                     // a quote is a value
        {"I", " DELA", {}},                                   // sent as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.text);
        const db::Recordset rs = tc.conn().callProcedure("HEMODIALYSIS", "spKidney_SearchPatient",
                                                         {QString::fromLatin1(c.type), QString::fromLatin1(c.text)});
        QStringList ids;
        for (int r = 0; r < rs.recordCount(); ++r)
            ids << rs.at(r, 1).toString();
        EXPECT_EQ(ids, c.ids);
    }
    const db::Recordset rs = tc.conn().callProcedure("HEMODIALYSIS", "spKidney_SearchPatient", {"O", "CRUZ"});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fieldCount(), 6);
    EXPECT_EQ(rs.at(0, 0).toString(), "10020512");
    EXPECT_EQ(rs.at(0, 2).toString(), "CRUZ, BENJAMIN LOPEZ");
    EXPECT_EQ(rs.at(0, 4).toString(), "OPEN");
    EXPECT_EQ(rs.at(0, 5).toString(), "02/27/2026");
}

TEST_F(Receivable, TheSearchListsEachAdmissionOnceInItsOrderWhateverMatches)
{
    // Muñoz's earlier visit and a later one in the unit; a person whose last name
    // begins like the number of his own visit.
    tc.conn().execute(
        "INSERT INTO PATIENT_DATA..tbOutPatient (Hospnum, Idnum, AdmDate, Latecharges) VALUES "
        "('10019011', '4802B', '2026-01-05 08:00:00', 1), ('99000001', '4803B', '2026-01-06 08:00:00', 1)");
    tc.conn().execute(
        "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName) VALUES ('99000001', '4803', 'SY')");
    tc.conn().execute("INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, Hospnum, IDnum) VALUES "
                      "('H4801', '10019011', '4801B'), ('H4802', '10019011', '4802B'), ('H4803', '99000001', '4803B')");
    const auto ids = [this](const QString& type, const QString& text) {
        const db::Recordset rs = tc.conn().callProcedure("HEMODIALYSIS", "spKidney_SearchPatient", {type, text});
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, 1).toString();
        return out;
    };
    const struct {
        const char* type;
        const char* text;
        QStringList ids;
    } cases[] = {
        {"O", "muñoz", {"4802B", "4801B"}}, // every letter folded; the later admission first
        {"O", "MUÑ", {"4802B", "4801B"}},
        {"O", "4801b", {"4801B"}},
        {"O", "4803", {"4803B"}}, // found by name and by number: listed once
        {"I", "DELA_CRUZ", {}},
        {"I", "DELA\\", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.text);
        EXPECT_EQ(ids(QString::fromLatin1(c.type), QString::fromUtf8(c.text)), c.ids);
    }
    // No text: every admission of the type in the unit.
    for (const char* type : {"I", "O"}) {
        SCOPED_TRACE(type);
        const QString table = QString::fromLatin1(*type == 'I' ? "tbPatient" : "tbOutPatient");
        const QStringList all = ids(QString::fromLatin1(type), QString());
        EXPECT_EQ(all.size(), tc.database
                                  .scalar("SELECT COUNT(*) FROM PATIENT_DATA.." + table +
                                          " a WHERE EXISTS (SELECT 1 FROM HEMODIALYSIS..tbHemoMaster h "
                                          "WHERE h.IDnum = a.Idnum)")
                                  .toInt());
        EXPECT_FALSE(all.isEmpty());
        EXPECT_EQ(ids(QString::fromLatin1(type), QStringLiteral("")), all);
    }
}

TEST_F(Receivable, TheLateChargeCheckOverNumberKindsFlagsAndErrors)
{
    tc.conn().execute("UPDATE PATIENT_DATA..tbPatient SET Latecharges = NULL WHERE Idnum = '260146'");
    const std::pair<const char*, LateChargeCheck> cases[] = {
        {"260140", LateChargeCheck::Open},        {"5010B", LateChargeCheck::Open},
        {" 260140 ", LateChargeCheck::Open},      {"260143", LateChargeCheck::Closed},
        {"5001B", LateChargeCheck::Closed},       {"260146", LateChargeCheck::Closed},
        {"999999", LateChargeCheck::NotFound},    {"9999B", LateChargeCheck::NotFound},
        {"ABC", LateChargeCheck::NotAnAdmission}, {"", LateChargeCheck::NotAnAdmission},
        {"B", LateChargeCheck::NotAnAdmission},
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(charges::CheckOk_LateCharges(tc.ctx, id), expected);
    }
    tc.conn().execute("ALTER TABLE PATIENT_DATA..tbPatient RENAME COLUMN Latecharges TO Gone");
    EXPECT_THROW(charges::CheckOk_LateCharges(tc.ctx, "260140"), std::exception);
}

TEST_F(Receivable, ThePickerShowsItsHeadingsWhole)
{
    frmARPatients p(tc.ctx);
    p.PatientType = "I";
    p.SearchText = "DELA";
    p.Form_Load();
    p.show();
    const QStringList clipped = test::clippedTexts(&p);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(Receivable, ThePickerKeepsItsValuesAndValidOnlyAfterSelect)
{
    frmARPatients p(tc.ctx);
    p.PatientType = " I ";
    p.SearchText = "DELA";
    p.Form_Load();
    ASSERT_EQ(p.grdTable->rowCount(), 1); // the type goes trimmed
    EXPECT_EQ(p.grdTable->horizontalHeaderItem(4)->text(), "Charging Status");
    p.cmdSelect_Click();
    EXPECT_TRUE(p.Valid);
    EXPECT_EQ(p.IdNum, "260140");

    // A second showing resets Valid; a search that finds nothing empties the list.
    p.SearchText = " abc";
    p.Form_Load();
    EXPECT_FALSE(p.Valid);
    EXPECT_EQ(p.grdTable->rowCount(), 0);
    p.txtSearch->setText("SANTOS");
    QTest::keyClick(p.txtSearch, Qt::Key_Return);
    ASSERT_GE(p.grdTable->rowCount(), 1);
    p.txtSearch->setText("NOBODY");
    QTest::keyClick(p.txtSearch, Qt::Key_Return);
    EXPECT_EQ(p.grdTable->rowCount(), 0);
    p.cmdSelect_Click();
    EXPECT_FALSE(p.Valid) << "no patient of the earlier search";
    EXPECT_EQ(p.IdNum, "260140");
    // Close: Valid stays False, IdNum keeps the earlier pick.
    p.cmdClose->click();
    EXPECT_FALSE(p.Valid);
    EXPECT_EQ(p.IdNum, "260140");
    // Select on an empty list.
    p.SearchText = "NOBODY";
    p.Form_Load();
    p.cmdSelect_Click();
    EXPECT_FALSE(p.Valid);
}

TEST_F(Receivable, OpensEmptyAndChoosesItsPatientThroughTheLateChargeCheck)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Receivable Entry");
    EXPECT_TRUE(w->txtIDNum->text().isEmpty());
    EXPECT_TRUE(w->txtDoctorID->text().isEmpty());
    EXPECT_FALSE(w->optType[0]->isChecked() || w->optType[1]->isChecked());
    EXPECT_FALSE(w->txtDoctorID2->isVisible());
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(remarks(), "LogIn:Open Charge Entry; ");

    // A key with no type chosen: the message, the key still typed.
    w->txtPxName->setFocus();
    QTest::keyClick(w->txtPxName, Qt::Key_D);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "Select Patient Type option first.");
    EXPECT_EQ(w->txtPxName->text(), "D");
    EXPECT_EQ(tc.modal.shownCount(), 0);

    struct Case {
        int type;
        const char* name;
        const char* pick; // "": Close
        const char* message;
        const char* idNum;
    };
    const Case cases[] = {
        {1, "SANTOS", "260143", "Patient`s account has already been closed.", ""},
        {1, "DELA", "", "", ""}, // Close checks nothing
        {0, "CRUZ", "5010B", "", "5010B"},
        {1, "DELA", "260140", "", "260140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.messages.clear();
        w->txtIDNum->clear();
        choose(c.type, c.name, c.pick);
        if (*c.message) {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_TRUE(tc.messages.last().text.startsWith(c.message));
            EXPECT_EQ(tc.messages.last().title, "Message");
        } else {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("|").toStdString();
        }
        EXPECT_EQ(w->txtIDNum->text(), c.idNum);
    }
    EXPECT_EQ(w->txtPxName->text(), "DELA CRUZ,JUAN SANTOS");
    EXPECT_EQ(w->txtHospNum->text(), "10020031");
}

TEST_F(Receivable, AClickOnTheEntryBoxWantsAPatientAndTheGridClickReentersTheCell)
{
    open();
    w->vkcmdOption[0]->setVisible(true);
    QTest::mouseClick(w->txtEntry, Qt::LeftButton);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "Patient Name is Empty. Search for a patient to proceed.");
    EXPECT_FALSE(w->vkcmdOption[0]->isHidden());
    w->txtPxName->setText("DELA CRUZ");
    QTest::mouseClick(w->txtEntry, Qt::LeftButton);
    EXPECT_TRUE(w->vkcmdOption[0]->isHidden());
    // The box hidden: a click on the grid brings it back on the cell.
    grid().box.visible = false;
    w->mshflexEntry_Click();
    EXPECT_TRUE(grid().box.visible);
}

TEST_F(Receivable, LinesArePricedForTheWindowsOwnPatient)
{
    open();
    // The NICU in-patient (class B) takes late charges here; the main window's patient is an outpatient.
    tc.conn().execute("UPDATE PATIENT_DATA..tbPatient SET Latecharges = 1 WHERE Idnum = '260167'");
    choose(1, "", "260167");
    ASSERT_EQ(w->txtIDNum->text(), "260167");
    type("ks");
    type("1001");
    EXPECT_EQ(grid().cell(1, 5), "2900"); // the class B rate of its own room

    // A typed stock code with a zero price stops, whatever the socialized switch.
    tc.ctx.surcharge.gIsAllowSocializedPricingForstocks = true;
    tc.conn().execute("UPDATE INVENTORY..tbInvLocationItem SET SellingPriceIn = 0 WHERE ItemID = '000104'");
    grid().AddRow1();
    grid().setCurrent(2, 1);
    grid().box.text = "KM";
    EXPECT_EQ(w->lineEntry->step(1), ui::StepResult::Accept);
    grid().setCell(2, 1, "KM");
    grid().setCurrent(2, 2);
    grid().box.text = "000104";
    EXPECT_EQ(w->lineEntry->step(2), ui::StepResult::Stop);
    EXPECT_EQ(tc.messages.last().text, "Cant proceed with zero amount. Please contact MIS department.");

    // Zero and negative unit prices are refused at the quantity.
    for (const char* price : {"0", "-5"}) {
        SCOPED_TRACE(price);
        grid().setCell(1, 5, price);
        grid().setCurrent(1, 4);
        grid().box.text = "1";
        EXPECT_EQ(w->lineEntry->step(4), ui::StepResult::Stop);
        EXPECT_TRUE(tc.messages.last().text.startsWith("Unable to proceed Zero Unit Price"));
    }
}

TEST_F(Receivable, DeletingRowOneEmptiesItsStat)
{
    open();
    const QStringList cells{"KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "2800.00", "Y", "", "", "PK01", "5000"};
    for (int c = 0; c < cells.size(); ++c)
        grid().setCell(1, c + 1, cells[c]);
    grid().setCurrent(1, 2);
    grid().DeleteRow(1);
    for (int c = 1; c <= 10; ++c)
        if (c != 8)
            EXPECT_TRUE(grid().cell(1, c).isEmpty()) << c;
}

TEST_F(Receivable, TheSaveRefusesABilledAccountAndTellsBillingInTheSameTransaction)
{
    open();
    const auto fillLine = [this] {
        const QStringList cells{"KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "2800.00", "N", ""};
        for (int c = 0; c < cells.size(); ++c)
            grid().setCell(1, c + 1, cells[c]);
        grid().appendRow();
        grid().Renumber();
    };
    // 260149 has a billing date.
    choose(1, "GARCIA", "260149");
    ASSERT_EQ(w->txtIDNum->text(), "260149");
    fillLine();
    tc.messages.clear();
    const int shown = tc.modal.shownCount();
    const int before = charging("260149");
    w->vkCommand1[0]->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "Patient's bill has been closed.  Please verify with Billing section.");
    EXPECT_EQ(tc.messages.last().title, "MESSAGE");
    EXPECT_EQ(tc.modal.shownCount(), shown); // no validation asked
    EXPECT_EQ(charging("260149"), before);

    // Billing failing undoes the charges.
    choose(1, "DELA", "260140");
    fillLine();
    const int dela = charging("260140");
    int depthAtBilling = -1;
    tc.conn().registerProcedure("BILLING", "sp_Pars_UpdateReceivableOtherInfo",
                                [&](db::EmbeddedConnection& c, const QList<db::ProcArg>&) -> db::Recordset {
                                    depthAtBilling = c.transactionDepth();
                                    throw db::Error("update the late-charge information", "BILLING", "billing is down");
                                });
    validateAs("DEMO");
    w->vkCommand1[0]->click();
    EXPECT_GT(depthAtBilling, 0);
    EXPECT_EQ(charging("260140"), dela);
    EXPECT_EQ(grid().cell(1, 2), "1001"); // the lines stay for another try
}

TEST_F(Receivable, ASaveKeepsThePatientAndTheCloseBoxLeavesTheRemarks)
{
    open();
    choose(0, "CRUZ", "5010B");
    const int before = charging("5010B");
    const QStringList cells{"KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "2800.00", "N", ""};
    for (int c = 0; c < cells.size(); ++c)
        grid().setCell(1, c + 1, cells[c]);
    grid().appendRow();
    grid().Renumber();
    validateAs("DEMO");
    w->vkCommand1[0]->click();
    EXPECT_EQ(charging("5010B"), before + 1);
    EXPECT_EQ(tc.database
                  .scalar("SELECT MIN(LateCharge) FROM HEMODIALYSIS..tbHemoCharging WHERE IdNum = '5010B' AND UserID = "
                          "'DEMO' AND LineNo IS NOT NULL")
                  .toInt(),
              1);
    EXPECT_EQ(w->txtIDNum->text(), "5010B");
    EXPECT_EQ(w->txtPxName->text(), "CRUZ,BENJAMIN LOPEZ");
    EXPECT_FALSE(w->optType[0]->isChecked());
    EXPECT_EQ(grid().rows(), 2);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(remarks().toStdString(),
              "LogIn:Open Charge Entry; Click Save Button On Charge-Entry;Open Charge Entry; Exit program;");
}

TEST_F(Receivable, ThePatientListsLinkOpensTheWindow)
{
    shell::frmMain main(tc.ctx);
    patients::frmHemoPatients list(tc.ctx, main.controls());
    main.setPatientList(&list);
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO"); // all rights
    shared::WriteLoginRow(tc.ctx);
    QString title;
    tc.modal.then([&](QDialog& d) {
        title = d.windowTitle();
        return int(QDialog::Rejected);
    });
    list.lblReceivableEntry_Click();
    EXPECT_EQ(title, "Receivable Entry");
    EXPECT_FALSE(tc.messages.texts().contains("This function is not available yet."));
    EXPECT_TRUE(remarks().endsWith("Click Receivable Button Entry;"));
}

TEST_F(Receivable, ClearWithoutTheLogRemarkRemovesTheRowAndRenumbers)
{
    open();
    ui::EntryGridModel& m = grid();
    for (int r = 1; r <= 3; ++r) {
        if (r > 1)
            m.AddRow1();
        m.setCell(r, 1, "KS");
        m.setCell(r, 6, QStringLiteral("%1.00").arg(r * 100));
    }
    auto remarks = [this] {
        return tc.database
            .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                    {tc.ctx.session.loginSequence})
            .toString();
    };
    const QString before = remarks();
    m.setCurrent(2, 1);
    w->btnClear();
    EXPECT_EQ(m.rows(), 3);
    EXPECT_EQ(m.cell(2, 0), "2");
    EXPECT_EQ(m.cell(2, 6), "300.00");
    EXPECT_EQ(w->txtTotal->text(), "400.00");
    EXPECT_EQ(remarks(), before);
}
