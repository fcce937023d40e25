// The returns window over the demo admission 260158 (VILLANUEVA, room W202):
// the item pick from what was issued, the quantity check, the send under one
// credit memo, and the pharmacy and supplies menu that opens it.

#include "requests/frmPharmacyRequest.h"
#include "requests/frmReturn.h"

#include "components/dispenselog/IssuedItems.h"
#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "shared/frmTransaction_UserValidation.h"
#include "support/FakeOdbcLink.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using requests::frmReturn;

namespace {

QVariant scalar(test::TestContext& tc, const char* sql, const QVariantList& params = {})
{
    return tc.database.scalar(QString::fromUtf8(sql), params);
}

// Picks the line of the issued-items list with this slip and code.
void pickFromList(test::TestContext& tc, const QString& slip, const QString& code)
{
    tc.modal.then([slip, code](QDialog& d) {
        auto& list = dynamic_cast<components::IssuedItemsWindow&>(d);
        for (int r = 0; r < list.grdItems->rowCount(); ++r)
            if (list.grdItems->item(r, 0)->text() == slip && list.grdItems->item(r, 2)->text() == code) {
                list.pick(r);
                return int(QDialog::Accepted);
            }
        ADD_FAILURE() << "not listed: " << slip.toStdString() << " " << code.toStdString();
        return int(QDialog::Rejected);
    });
}

void signIn(test::TestContext& tc, const QString& user, const QString& code, const QString& reason = QString())
{
    tc.modal.then([user, code, reason](QDialog& d) {
        auto& v = dynamic_cast<shared::frmTransaction_UserValidation&>(d);
        v.txtUserID->setText(user);
        v.txtAccessCode->setText(code);
        v.txtRemarks->setPlainText(reason);
        v.cmdOK->click();
        return d.result();
    });
}

void prepare(core::AppContext& ctx)
{
    ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    ctx.station.gDepartmentCode = QStringLiteral("KS");
    ctx.station.gDeptTitle = QStringLiteral("Visual Kelvor - Kidney Service");
}

class Returns : public ::testing::Test {
protected:
    test::TestContext tc{true};
    frmReturn w{tc.ctx};

    void SetUp() override
    {
        prepare(tc.ctx);
        // A second issue of 000104 on another slip, for three medicine lines.
        tc.database.insert(QStringLiteral("INVENTORY..tbInvStockCard"), {{"HospNum", "10020219"},
                                                                         {"IdNum", "260158"},
                                                                         {"ItemID", "000104"},
                                                                         {"RefNum", "C3201K"},
                                                                         {"Quantity", -6},
                                                                         {"Amount", 112.50},
                                                                         {"RevenueID", "PH"},
                                                                         {"LocationID", "20"},
                                                                         {"TransType", "C"},
                                                                         {"TransDate", "2026-02-20 08:00:00"}});
    }
    void open(bool supplies = false, const QString& id = QStringLiteral("260158"))
    {
        w.setIsCSRMode(supplies);
        w.PatientID = id;
        w.ReturnOrAdjustment = 1;
        w.show();
    }
    // Picks an item from the list on the line; the cursor then stands on its quantity.
    void pick(int line, const QString& slip, const QString& code)
    {
        w.setCurrent(line, frmReturn::kCode);
        w.txtEntry->clear();
        pickFromList(tc, slip, code);
        w.ItemPick();
    }
    void quantity(int line, const QString& qty)
    {
        w.setCurrent(line, frmReturn::kReturned);
        w.txtEntry->setText(qty);
        w.EnterAction();
    }
    int requests() { return tc.database.count(QStringLiteral("INVENTORY..tbPharmaCommunication")); }
};

TEST(ReturnSpin, RoundsHalvesToEvenAndStopsAt32767)
{
    const struct {
        const char* box;
        const char* up;
        const char* down;
    } cases[] = {{"3.5", "5", "2.5"}, {"2.5", "3", "1.5"}, {"0.4", "1", "0.4"},         {"", "1", ""},
                 {"7", "8", "6"},     {"0", "1", "0"},     {"32767", "32767", "32766"}, {"40000", "32767", "39999"}};
    for (const auto& c : cases) {
        EXPECT_EQ(requests::SpinUp(QString::fromUtf8(c.box)), QString::fromUtf8(c.up)) << c.box;
        EXPECT_EQ(requests::SpinDown(QString::fromUtf8(c.box)), QString::fromUtf8(c.down)) << c.box;
    }
}

TEST_F(Returns, LoadsThePatientAndTheNextCreditMemo)
{
    open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Post Returned Medicines"));
    EXPECT_EQ(w.cmdPosted->text(), QStringLiteral("List of Posted Medicines"));
    EXPECT_EQ(w.lblPatInfo[9]->text(), QStringLiteral(" 260158"));
    EXPECT_EQ(w.lblPatInfo[0]->text(), QStringLiteral(" 10020219"));
    EXPECT_EQ(w.lblPatInfo[2]->text(), QStringLiteral(" VILLANUEVA, PEDRO CASTILLO"));
    EXPECT_EQ(w.lblPatInfo[1]->text(), QStringLiteral(" NUR - NURSING STATION 2F"));
    EXPECT_EQ(w.lblPatInfo[8]->text(), QStringLiteral(" M"));
    EXPECT_EQ(w.lblPatInfo[5]->text(), QStringLiteral(" 5001"));
    EXPECT_TRUE(w.flexMSEntry->isEnabled());
    EXPECT_EQ(w.currentLine(), 1);
    EXPECT_EQ(w.flexMSEntry->currentColumn(), int(frmReturn::kCode));
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());
    EXPECT_FALSE(w.cmdSave->isVisible());
    w.close();

    w.ReturnOrAdjustment = 2;
    w.setIsCSRMode(true);
    w.PatientID = QStringLiteral("999999");
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Adjust Posted Supplies"));
    EXPECT_FALSE(w.flexMSEntry->isEnabled()); // an unknown patient: no message, no grid
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Returns, PickBranchesAndMessages)
{
    open();
    // Nothing picked from the list: no message, nothing written (line 1 above is empty too).
    w.setCurrent(2, frmReturn::kCode);
    w.ItemPick();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_TRUE(w.IsLineEmpty(2));
    // A pending request for the item on that slip: refused, the cell not written.
    pick(1, QStringLiteral("C2701K"), QStringLiteral("000103"));
    EXPECT_EQ(tc.messages.last().text,
              QStringLiteral("Pending return request was detected for this item with the same chargeslip."));
    EXPECT_EQ(w.cell(1, frmReturn::kCode), QString());
    EXPECT_EQ(w.txtEntry->text(), QString());

    // A revoked request refuses nothing: the line is filled from the issued line.
    tc.messages.clear();
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_EQ(w.cell(1, frmReturn::kSlip), QStringLiteral("C2702K"));
    EXPECT_EQ(w.cell(1, frmReturn::kCode), QStringLiteral("000104"));
    EXPECT_EQ(w.cell(1, frmReturn::kDescription), QStringLiteral("OMEPRAZOLE 40 MG CAP "));
    EXPECT_EQ(w.cell(1, frmReturn::kIssued), QStringLiteral("10"));
    EXPECT_EQ(w.cell(1, frmReturn::kUnitAmount), QStringLiteral("15")); // (187.50 - 37.50 adjusted) / 10
    EXPECT_EQ(w.currentColumn(), int(frmReturn::kReturned));
    EXPECT_EQ(w.lblPatInfo[6]->text(), QString()); // the total waits for a quantity

    // The same item from another slip goes on a new line; from the same slip it is refused.
    pick(2, QStringLiteral("C3201K"), QStringLiteral("000104"));
    EXPECT_EQ(w.cell(2, frmReturn::kIssued), QStringLiteral("6"));
    pick(4, QStringLiteral("C2702K"), QStringLiteral("000104"));
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Drug code is already in line 1."));
    EXPECT_EQ(w.cell(4, frmReturn::kCode), QStringLiteral("000104"));
    EXPECT_EQ(w.cell(4, frmReturn::kSlip), QString()); // nothing else of an item stays on a failed line
    EXPECT_FALSE(w.IsLineComplete(4));

    // Picking again, on its own line, the item that the line holds leaves it as it is.
    w.setCurrent(1, frmReturn::kCode);
    w.ItemPick();
    EXPECT_EQ(w.cell(1, frmReturn::kIssued), QStringLiteral("10"));

    // Typed characters never reach the Code column.
    w.setCurrent(3, frmReturn::kCode);
    QTest::keyClicks(w.txtEntry, QStringLiteral("000101"));
    EXPECT_EQ(w.txtEntry->text(), QString());
}

TEST_F(Returns, QuantityCheckAmountsAndTotal)
{
    open();
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("11"));
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Quantity returned is greater than quantity issued."));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
    EXPECT_EQ(w.cell(1, frmReturn::kReturned), QString());
    quantity(1, QStringLiteral("10")); // equal to the issued quantity: accepted
    EXPECT_EQ(w.cell(1, frmReturn::kAmount), QStringLiteral("150.00"));
    EXPECT_EQ(w.currentLine(), 2);
    EXPECT_EQ(w.currentColumn(), int(frmReturn::kCode));
    pick(2, QStringLiteral("C2701K"), QStringLiteral("000101"));
    quantity(2, QStringLiteral("1"));
    EXPECT_EQ(w.lblPatInfo[6]->text(), QStringLiteral(" 1400.00"));
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled()); // the hidden older writer stays disabled

    // Enter on line 30 stays on line 30; Qty. Returned takes digits and the point only.
    w.setCurrent(30, frmReturn::kReturned);
    QTest::keyClicks(w.txtEntry, QStringLiteral("1a-,.5"));
    EXPECT_EQ(w.txtEntry->text(), QStringLiteral("1.5"));
    w.setCurrent(30, frmReturn::kRemarks);
    QTest::keyClicks(w.txtEntry, QStringLiteral("expired"));
    EXPECT_EQ(w.txtEntry->text(), QStringLiteral("EXPIRED"));
    w.EnterAction();
    EXPECT_EQ(w.currentLine(), 30);

    // Delete Row empties the line in place and totals again.
    w.setCurrent(1, frmReturn::kCode);
    tc.messages.answer(ui::Answer::Yes);
    w.cmdClearRow_Click();
    EXPECT_TRUE(w.IsLineEmpty(1));
    EXPECT_EQ(w.lblPatInfo[6]->text(), QStringLiteral(" 1250.00"));
    EXPECT_EQ(w.cell(2, frmReturn::kCode), QStringLiteral("000101"));
}

TEST_F(Returns, CloseQuestions)
{
    open();
    tc.messages.answer(ui::Answer::No);
    w.cmdClose_Click();
    EXPECT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(w.isVisible());

    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("2"));
    tc.messages.clear();
    tc.messages.answer(ui::Answer::Yes);
    tc.messages.answer(ui::Answer::No);
    w.cmdClose_Click();
    ASSERT_EQ(tc.messages.shown().size(), 2);
    EXPECT_EQ(tc.messages.shown()[0].text, QStringLiteral("Are you sure to leave this window?"));
    EXPECT_EQ(tc.messages.shown()[1].text, QStringLiteral("You have unsaved entry.  Do you wish to exit?"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.IsLineComplete(1));
    tc.messages.answer(ui::Answer::Yes);
    tc.messages.answer(ui::Answer::Yes);
    w.cmdClose_Click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Returns, SendWritesOneCreditMemoAndReloads)
{
    tc.conn().trace().setEnabled(true);
    open();
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("2.5"));
    pick(2, QStringLiteral("C2701K"), QStringLiteral("000101"));
    quantity(2, QStringLiteral("1"));
    signIn(tc, QStringLiteral("NURSE"), QStringLiteral("nurse")); // refused: the question, Yes tries again
    tc.messages.answer(ui::Answer::Yes);
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"), QStringLiteral("NOT USED\nEXCESS"));
    w.cmdPrintSave->click();

    const auto sent = tc.conn().trace().matching(QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].values, (QVariantList{"10020219", "260158", "PC", "000104", 10.0, 2.5, "37.5000", "C2702K",
                                            "5001", "", "SUPER", "KS", "NOT USED  EXCESS"}));
    const auto adjust = tc.conn().trace().matching(QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"));
    ASSERT_EQ(adjust.size(), 2);
    EXPECT_EQ(adjust[1].values,
              (QVariantList{"260158", "PC", "000101", "1250.0000", "SUPER", 1.0, "5001", "NOT USED  EXCESS"}));
    EXPECT_EQ(scalar(tc, "SELECT COUNT(*) FROM INVENTORY..tbPharmaCommunication WHERE CreditMemo = '5001' "
                         "AND RecordStatus IS NULL")
                  .toInt(),
              2);
    // The stock card lists the returns under the memo with the reason; the memo's remarks for the reprint.
    EXPECT_EQ(scalar(tc, "SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = '5001' AND CardKind = 2 "
                         "AND Remarks = 'NOT USED  EXCESS'")
                  .toInt(),
              2);
    EXPECT_EQ(scalar(tc, "SELECT Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = '5001'").toString(),
              QStringLiteral("NOT USED  EXCESS")); // the line break's CR and LF: two blanks
    // The window loads again with the next number; the returned item is pending now.
    EXPECT_EQ(w.lblPatInfo[5]->text(), QStringLiteral(" 5002"));
    EXPECT_TRUE(w.IsLineEmpty(1));
    EXPECT_EQ(w.lblPatInfo[6]->text(), QString());
    EXPECT_TRUE(w.HasPendingReturn(QStringLiteral("260158"), QStringLiteral("C2702K"), QStringLiteral("000104")));
}

TEST_F(Returns, NumbersOnTheStockCardAreSkipped)
{
    for (const char* memo : {"5001", "5002"})
        tc.database.insert(QStringLiteral("INVENTORY..tbInvStockCard"),
                           {{"IdNum", "260140"}, {"ItemID", "000101"}, {"CreditMemoNum", memo}});
    open();
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("1"));
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"));
    w.cmdPrintSave->click();
    EXPECT_EQ(scalar(tc, "SELECT CreditMemo FROM INVENTORY..tbPharmaCommunication WHERE ChargeSlip = 'C2702K' "
                         "AND RecordStatus IS NULL")
                  .toString(),
              QStringLiteral("5003"));
    EXPECT_EQ(w.lblPatInfo[5]->text(), QStringLiteral(" 5004"));
    // No reason: no remarks on the card, an empty one on the adjustment.
    EXPECT_EQ(scalar(tc, "SELECT COUNT(*) FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = '5003' AND "
                         "Remarks IS NOT NULL")
                  .toInt(),
              0);
    EXPECT_EQ(scalar(tc, "SELECT Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = '5003'").toString(), QString());
}

TEST_F(Returns, AFailingThirdLineLeavesNothingWrittenAndTheNumberNotAdvanced)
{
    tc.conn().execute(QStringLiteral("CREATE TRIGGER INVENTORY..refuse_third BEFORE INSERT ON tbPharmaCommunication "
                                     "WHEN NEW.ChargeSlip = 'C3201K' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    open();
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("1"));
    pick(2, QStringLiteral("C2701K"), QStringLiteral("000101"));
    quantity(2, QStringLiteral("1"));
    pick(3, QStringLiteral("C3201K"), QStringLiteral("000104"));
    quantity(3, QStringLiteral("1"));
    const int before = requests();
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"), QStringLiteral("EXPIRED"));
    w.cmdPrintSave->click();
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("refused"))) << tc.messages.last().text.toStdString();
    EXPECT_EQ(requests(), before);
    EXPECT_EQ(scalar(tc, "SELECT COUNT(*) FROM BILLING..tbBillAdjustInfo WHERE Refnum = '5001'").toInt(), 0);
    EXPECT_EQ(scalar(tc, "SELECT LastCreditMemo FROM INVENTORY..tbInvChargeSlipCounter").toInt(), 5000);
    EXPECT_EQ(w.cell(3, frmReturn::kSlip), QStringLiteral("C3201K")); // the lines stay for another try
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());
}

TEST_F(Returns, ChecksAtSend)
{
    open();
    // A line over its issued quantity (stored unchecked by scrolling) stops the send.
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("1"));
    w.setCell(1, frmReturn::kReturned, QStringLiteral("12"));
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"));
    w.cmdPrintSave->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Quantity returned is greater than quantity issued."));
    EXPECT_EQ(requests(), 4);

    // A line with its item but no quantity: the question; Yes goes back to the grid.
    w.setCell(1, frmReturn::kReturned, QStringLiteral("1"));
    pick(2, QStringLiteral("C2701K"), QStringLiteral("000101"));
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"));
    tc.messages.clear();
    tc.messages.answer(ui::Answer::Yes);
    w.cmdPrintSave->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Row 2 can't be saved. Please enter the quantity to be returned. "
                                                      "Do you want to enter the quantity now?"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(requests(), 4);
    // No: the line is left out, the complete one is sent.
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"));
    tc.messages.answer(ui::Answer::No);
    w.cmdPrintSave->click();
    EXPECT_EQ(requests(), 5);
    EXPECT_EQ(scalar(tc, "SELECT Amount FROM INVENTORY..tbPharmaCommunication WHERE CreditMemo = '5001'").toDouble(),
              15.0); // recomputed: unit amount times the quantity returned

    // A closed bill of the window's own admission: the warning, nothing written.
    tc.conn().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-03-01' WHERE Idnum = '260158'"));
    pick(1, QStringLiteral("C3201K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("1"));
    const int shown = tc.modal.shownCount();
    w.cmdPrintSave->click();
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("The patient's account has already been closed.")));
    EXPECT_EQ(tc.modal.shownCount(), shown);
    EXPECT_EQ(requests(), 5);
}

TEST_F(Returns, TwoWindowsLoadedAtOnceSendDifferentNumbers)
{
    auto other = tc.database.openAnother();
    core::AppContext ctx2;
    prepare(ctx2);
    ctx2.session.gConnection = other.get();
    ctx2.messages = &tc.messages;
    ctx2.modalHook = &tc.modal;
    frmReturn w2(ctx2);
    open();
    w2.setIsCSRMode(true);
    w2.PatientID = QStringLiteral("260158");
    w2.show();
    EXPECT_EQ(w.lblPatInfo[5]->text(), QStringLiteral(" 5001"));
    EXPECT_EQ(w2.lblPatInfo[5]->text(), QStringLiteral(" 5001"));

    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("1"));
    w2.setCurrent(1, frmReturn::kCode);
    pickFromList(tc, QStringLiteral("C2701K"), QStringLiteral("210001"));
    w2.ItemPick();
    w2.txtEntry->setText(QStringLiteral("1"));
    w2.EnterAction();

    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"));
    w.cmdPrintSave->click();
    signIn(tc, QStringLiteral("SUPER"), QStringLiteral("super"));
    w2.cmdPrintSave->click();
    EXPECT_EQ(scalar(tc, "SELECT CreditMemo FROM INVENTORY..tbPharmaCommunication WHERE ItemID = '000104' "
                         "AND RecordStatus IS NULL")
                  .toString(),
              QStringLiteral("5001"));
    EXPECT_EQ(scalar(tc, "SELECT CreditMemo FROM INVENTORY..tbPharmaCommunication WHERE ItemID = '210001'").toString(),
              QStringLiteral("5002"));
    EXPECT_EQ(scalar(tc, "SELECT RevenueID FROM INVENTORY..tbPharmaCommunication WHERE ItemID = '210001'").toString(),
              QStringLiteral("CC"));
}

// Hostile text as the typed remarks of a line (shown upper-cased, never sent) and
// as the supervisor's reason, which every write takes as a bound value.
TEST_F(Returns, HostileRemarksAndReasons)
{
    open();
    pick(1, QStringLiteral("C2702K"), QStringLiteral("000104"));
    quantity(1, QStringLiteral("1"));
    w.CopyEntriesToReturnGrid();
    tc.ctx.validated.gValidatedUserId = QStringLiteral("SUPER");
    for (const QString& input : test::hostileInputs()) {
        w.setCurrent(2, frmReturn::kRemarks);
        w.txtEntry->clear();
        test::typeText(w.txtEntry, input);
        EXPECT_EQ(w.txtEntry->text(), input.toUpper()) << input.toStdString();

        tc.ctx.validated.gCancelRemarks = input;
        const QString memo = w.SendReturnRequests();
        EXPECT_EQ(scalar(tc, "SELECT Remarks FROM BILLING..tbBillAdjustInfo WHERE Refnum = ?", {memo}).toString(),
                  input.trimmed())
            << input.toStdString();
        EXPECT_EQ(scalar(tc, "SELECT COALESCE(Remarks, '') FROM INVENTORY..tbPharmaCommunication WHERE CreditMemo = ?",
                         {memo})
                      .toString(),
                  input.trimmed())
            << input.toStdString();
    }
    EXPECT_EQ(scalar(tc, "SELECT COUNT(*) FROM INVENTORY..tbPharmaCommunication WHERE ChargeSlip = 'C2702K' AND "
                         "ItemID = '000104' AND RecordStatus IS NULL")
                  .toInt(),
              test::hostileInputs().size());
}

// The communication row takes the reason as a 13th value only when the server's
// procedure has more than 12 parameters.
TEST(ReturnsOnSqlServer, TwelveOrThirteenValues)
{
    for (const int params : {12, 13}) {
        test::TestContext tc(true);
        prepare(tc.ctx);
        frmReturn w(tc.ctx);
        w.PatientID = QStringLiteral("260158");
        w.show();
        w.setCurrent(1, frmReturn::kCode);
        pickFromList(tc, QStringLiteral("C2702K"), QStringLiteral("000104"));
        w.ItemPick();
        w.txtEntry->setText(QStringLiteral("2"));
        w.EnterAction();
        w.CopyEntriesToReturnGrid();

        test::FakeOdbc server;
        server.answer([params](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
            if (sql.contains(QStringLiteral("LastCreditMemo")))
                return db::OdbcLink::Result{db::Recordset({"LastCreditMemo"}, {{7100}}), 0};
            if (sql.contains(QStringLiteral("information_schema.parameters")))
                return db::OdbcLink::Result{db::Recordset({"ParamCount"}, {{params}}), 0};
            return test::FakeOdbc::defaultAnswer(sql, args, read);
        });
        tc.ctx.session.gConnection = &server.conn();
        tc.ctx.validated.gValidatedUserId = QStringLiteral("SUPER");
        tc.ctx.validated.gCancelRemarks = QStringLiteral(" EXPIRED ");
        EXPECT_EQ(w.SendReturnRequests(), QStringLiteral("7101"));
        tc.ctx.session.gConnection = &tc.conn();

        QList<test::FakeOdbc::Sent> calls;
        for (const auto& s : server.sent())
            if (s.text.contains(QStringLiteral("sp_Nurse_Save_CreditMemo_CommunicationFile")))
                calls.append(s);
        ASSERT_EQ(calls.size(), 1) << params;
        QVariantList expected{"10020219", "260158", "PC",   "000104", 10.0,    2.0,
                              "30.0000",  "C2702K", "7101", "",       "SUPER", "KS"};
        if (params == 13)
            expected.append(QStringLiteral("EXPIRED"));
        EXPECT_EQ(calls[0].values, expected) << params;
        EXPECT_FALSE(server.texts().join(u'\n').contains(QStringLiteral("USE STATION"))) << params;
        EXPECT_TRUE(server.texts().join(u'\n').contains(QStringLiteral("UPDATE INVENTORY..tbInvChargeSlipCounter")));
    }
}

// --- the menu -----------------------------------------------------------------

class Menu : public ::testing::Test {
protected:
    test::TestContext tc{true};
    QLineEdit txtId, txtPno;
    std::map<int, QString> row; // the patient list's selected row; empty: none
    requests::frmPharmacyRequest& m = requests::frmPharmacyRequest::instance(tc.ctx);

    void SetUp() override
    {
        prepare(tc.ctx);
        tc.ctx.workbench.selectedPatientItem = [this](int sub) -> std::optional<QString> {
            if (row.empty())
                return std::nullopt;
            return row.count(sub) ? row[sub] : QString();
        };
        patient(QStringLiteral("260146"), QStringLiteral("10020112"), QStringLiteral("I"));
    }
    void patient(const QString& id, const QString& hosp, const QString& type, const QString& billing = QString())
    {
        txtId.setText(id);
        txtPno.setText(hosp);
        row = {{5, billing}, {6, type}};
    }
    void show(const QString& kind, const QString& employee = QStringLiteral("DEMO"))
    {
        tc.ctx.session.gLoginEmployeeCode = employee;
        tc.ctx.workbench.gRequestType = kind;
        m.txtId = &txtId;
        m.txtPno = &txtPno;
        m.SetRevenue = kind;
        m.show();
    }
};

TEST_F(Menu, RightsAndTitles)
{
    show(QStringLiteral("PH"), QStringLiteral("NOBODY")); // no rights row: only Close works
    EXPECT_EQ(m.lblPharmacy->text(), QStringLiteral("Pharmacy Menu"));
    EXPECT_FALSE(m.cmdRequest[0]->isEnabled());
    EXPECT_FALSE(m.cmdRequest[1]->isEnabled());
    m.close();
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"),
                       {{"EmpID", "CSONLY"}, {"isCSRReqeust", 1}, {"isPHRequest", 0}});
    show(QStringLiteral("PH"), QStringLiteral("CSONLY"));
    EXPECT_FALSE(m.cmdRequest[0]->isEnabled());
    m.close();
    show(QStringLiteral("CS"), QStringLiteral("CSONLY"));
    EXPECT_EQ(m.lblPharmacy->text(), QStringLiteral("Supplies Menu"));
    EXPECT_EQ(m.cmdRequest[1]->text(), QStringLiteral("Post Returned Supplies"));
    EXPECT_TRUE(m.cmdRequest[0]->isEnabled());
    EXPECT_FALSE(m.cmdRequest[1]->isEnabled());
    m.cmdRequest_Click(1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Sorry, you don't have access right for Post Charges."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Notification"));
    EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QStringLiteral("260146")); // the banner, copied before any refusal
}

TEST_F(Menu, RequestEntryRefusalsInOrder)
{
    show(QStringLiteral("PH"), QStringLiteral("NURSE"));
    m.cmdRequest_Click(0);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Sorry, you don't have access right to Request Medicines.."));
    m.close();
    show(QStringLiteral("PH"));
    row.clear();
    m.cmdRequest_Click(0);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Select a patient."));

    // A billing date on the list's row: refused after the type and room class are set.
    patient(QStringLiteral("260146"), QStringLiteral("10020112"), QStringLiteral("I"), QStringLiteral("03/01/2026"));
    m.cmdRequest_Click(0);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("The patient's account has already been closed . ")));
    EXPECT_EQ(tc.ctx.patient.gPatientType, QStringLiteral("I"));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("B"));

    // Setting off: a numeric admission not cleared is under cash basis; an outpatient goes on.
    patient(QStringLiteral("260152"), QStringLiteral("10020177"), QStringLiteral("I"));
    m.cmdRequest_Click(0);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("The patient's account has been placed under cash")));
    EXPECT_FALSE(m.cleared());
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("C"));

    // Setting on: an outpatient on a personal account is refused, cash basis is not tested.
    tc.ctx.unit.gIsAllowPostChargePersonalAccount = true;
    patient(QStringLiteral("5001B"), QStringLiteral("10020333"), QStringLiteral("O"));
    m.cmdRequest_Click(0);
    EXPECT_EQ(tc.messages.last().text,
              QStringLiteral("This patient is under personal account. Please update account if necessary."));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("A"));
    EXPECT_EQ(tc.ctx.patient.gPatientType, QStringLiteral("O"));
    patient(QStringLiteral("260152"), QStringLiteral("10020177"), QStringLiteral("I"));
    const int before = tc.modal.shownCount();
    m.cmdRequest_Click(0);
    EXPECT_EQ(tc.modal.shownCount(), before + 1);
    EXPECT_EQ(tc.modal.titles().last(), QStringLiteral("Pharmacy Request Entry"));
    EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QStringLiteral("260152"));
}

TEST_F(Menu, PostReturnedOpensTheReturnsWindowWithoutAccountTests)
{
    patient(QStringLiteral("260152"), QStringLiteral("10020177"), QStringLiteral("I"), QStringLiteral("03/01/2026"));
    show(QStringLiteral("CS"));
    bool opened = false;
    tc.modal.then([&](QDialog& d) {
        auto& r = dynamic_cast<frmReturn&>(d);
        opened = true;
        EXPECT_EQ(r.PatientID, QStringLiteral("260152"));
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Post Returned Supplies"));
        EXPECT_EQ(r.lblPatInfo[9]->text(), QStringLiteral(" 260152"));
        return int(QDialog::Rejected);
    });
    m.cmdRequest_Click(1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    m.cmdRequest_Click(2);
    EXPECT_FALSE(m.isVisible());
}

TEST_F(Menu, TheCsrMenuHasNoRights)
{
    requests::frmCSRRequest& csr = requests::frmCSRRequest::instance(tc.ctx);
    csr.show();
    EXPECT_EQ(csr.lblPharmacy->text(), QStringLiteral("CSR Menu"));
    EXPECT_EQ(csr.cmdRequest[1]->text(), QStringLiteral("Post Returned Medicines"));
    EXPECT_FALSE(csr.cmdRequest[0]->isEnabled());
    EXPECT_FALSE(csr.cmdRequest[1]->isEnabled());
    csr.cmdRequest_Click(0);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Sorry, you don't have access right to Request Supplies.."));
    csr.cmdRequest_Click(1);
    EXPECT_EQ(tc.messages.shown().size(), 1);
    csr.cmdRequest_Click(2);
    EXPECT_FALSE(csr.isVisible());
}

} // namespace
