#include "shared/frmCMRemarks.h"
#include "shared/frmTransaction_UserValidation.h"
#include "shared/frmUserValidation.h"

#include "components/logon/ScrambleAccessCode.h"
#include "support/HostileInputs.h"
#include "support/TestDatabase.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class Validation : public ::testing::Test {
protected:
    test::TestContext t;
    core::ValidatedUser& v = t.ctx.validated;

    void SetUp() override
    {
        employee(QStringLiteral("CLERK"), QStringLiteral("clerk1"), QStringLiteral("9"));
        employee(QStringLiteral("SUPER"), QStringLiteral("super1"), QStringLiteral("KS"));
        employee(QStringLiteral("OTHER"), QStringLiteral("other1"), QStringLiteral("5"));
        t.ctx.station.gDepartmentCode = QStringLiteral("KS");
        t.ctx.station.gDeptTitle = QStringLiteral("  Visual Kelvor - Kidney Service ");
    }
    void employee(const QString& id, const QString& access, const QString& department)
    {
        t.database.insert(QStringLiteral("PASSWORD..tbpasswordmaster"),
                          {{"EmployeeID", id},
                           {"LastName", id},
                           {"AccessCode", components::ScrambleAccessCode(t.ctx.local, access)}});
        t.database.insert(QStringLiteral("PASSWORD..tbPasswordMain"),
                          {{"EmployeeID", id}, {"OriginalDepartment", department}});
    }
    static void key(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }
};

// --- frmUserValidation ----------------------------------------------------

TEST_F(Validation, AcceptsAnEmployeeOfTheDepartmentAndSendsTheValuesBound)
{
    t.conn().trace().setEnabled(true);
    shared::frmUserValidation f(t.ctx);
    f.show();
    QTest::keyClicks(f.txtUserID, QStringLiteral(" CLERK "));
    key(f.txtUserID, Qt::Key_Return); // dropped: nothing checked yet
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(t.conn().trace().matching(QStringLiteral("sp_Check_User_Department_Access")).isEmpty());
    QTest::keyClicks(f.txtAccessCode, QStringLiteral("clerk1"));
    key(f.txtAccessCode, Qt::Key_Return);

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(v.gUserValidated);
    EXPECT_EQ(v.gValidatedUserId, QStringLiteral("CLERK"));
    EXPECT_TRUE(t.messages.shown().isEmpty());
    const auto calls = t.conn().trace().matching(QStringLiteral("HemoDialysis..sp_Check_User_Department_Access"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].values, (QVariantList{"CLERK", "***", "9"}));
}

TEST_F(Validation, RefusesWithTheMessageAndStaysOpenForAnotherTry)
{
    struct Case {
        const char* user;
        const char* access;
    } cases[] = {{"CLERK", "wrong"},
                 {"NOBODY", "clerk1"},
                 {"OTHER", "other1"},
                 {"SUPER", "super1"},
                 {"CLERK' OR '1'='1", "x' OR '1'='1"},
                 {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        t.messages.clear();
        v.gValidatedUserId = QStringLiteral("EARLIER");
        shared::frmUserValidation f(t.ctx);
        f.show();
        EXPECT_TRUE(v.gValidatedUserId.isEmpty()); // reset at opening
        f.txtUserID->setText(QString::fromUtf8(c.user));
        f.txtAccessCode->setText(QString::fromUtf8(c.access));
        key(f.txtAccessCode, Qt::Key_Return);
        ASSERT_EQ(t.messages.shown().size(), 1);
        EXPECT_EQ(t.messages.last().text, QStringLiteral("Unauthorized User for this department"));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Message"));
        EXPECT_EQ(t.messages.last().icon, ui::Icon::Information);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(v.gUserValidated);
        EXPECT_TRUE(v.gValidatedUserId.isEmpty());
        EXPECT_EQ(f.txtUserID->text(), QString::fromUtf8(c.user)); // kept for correction

        // Corrected, the same showing accepts.
        f.txtUserID->setText(QStringLiteral("clerk"));
        f.txtAccessCode->setText(QStringLiteral("clerk1"));
        key(f.txtAccessCode, Qt::Key_Return);
        EXPECT_TRUE(v.gUserValidated);
        EXPECT_EQ(v.gValidatedUserId, QStringLiteral("clerk"));
    }
}

TEST_F(Validation, EscapeRefusesAndEarlierResultsNeverStand)
{
    v.gUserValidated = true;
    v.gValidatedUserId = QStringLiteral("EARLIER");
    v.gCancelReason = QStringLiteral("old reason");
    v.gCancelReasonRequired = true;
    shared::frmUserValidation f(t.ctx);
    f.show();
    key(f.txtUserID, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(v.gUserValidated);
    EXPECT_TRUE(v.gValidatedUserId.isEmpty());
    EXPECT_TRUE(v.gCancelReason.isEmpty());
    EXPECT_FALSE(v.gCancelReasonRequired);
}

TEST_F(Validation, ACancellationNeedsAReasonBeforeItIsAccepted)
{
    v.gCancelReasonRequired = true;
    shared::frmUserValidation f(t.ctx);
    f.show();
    EXPECT_TRUE(f.fraReason->isVisible());
    f.txtUserID->setText(QStringLiteral("CLERK"));
    f.txtAccessCode->setText(QStringLiteral("clerk1"));
    key(f.txtAccessCode, Qt::Key_Return);
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Please Enter Reason for Cancellation"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(v.gUserValidated); // only the final accept validates

    key(f.txtReason, Qt::Key_Return); // still blank
    EXPECT_EQ(t.messages.shown().size(), 2);
    QTest::keyClicks(f.txtReason, QStringLiteral("wrong patient's item"));
    EXPECT_EQ(f.txtReason->text(), QStringLiteral("wrong patients item"));
    key(f.txtReason, Qt::Key_Return);
    EXPECT_TRUE(v.gUserValidated);
    EXPECT_EQ(v.gCancelReason, QStringLiteral("wrong patients item"));
    EXPECT_TRUE(v.gCancelReasonRequired); // the caller clears it after its cancellation
}

TEST_F(Validation, AReasonAndEscapeAfterTheReasonMessageRefuse)
{
    v.gCancelReasonRequired = true;
    shared::frmUserValidation f(t.ctx);
    f.show();
    f.txtUserID->setText(QStringLiteral("CLERK"));
    f.txtAccessCode->setText(QStringLiteral("clerk1"));
    key(f.txtAccessCode, Qt::Key_Return);
    key(f.txtReason, Qt::Key_Escape);
    EXPECT_FALSE(v.gUserValidated);
    EXPECT_FALSE(v.gCancelReasonRequired);
}

TEST_F(Validation, AReasonTypedWithoutBeingAskedIsReturned)
{
    shared::frmUserValidation f(t.ctx);
    f.show();
    EXPECT_FALSE(f.fraReason->isVisible());
    f.txtUserID->setText(QStringLiteral("CLERK"));
    f.txtAccessCode->setText(QStringLiteral("clerk1"));
    f.txtReason->setText(QStringLiteral(" note "));
    key(f.txtAccessCode, Qt::Key_Return);
    EXPECT_EQ(v.gCancelReason, QStringLiteral("note"));
}

TEST_F(Validation, HostileUserCodesAreRefusedNeverAccepted)
{
    for (const QString& input : test::hostileInputs()) {
        t.messages.clear();
        shared::frmUserValidation f(t.ctx);
        f.show();
        f.txtUserID->setText(input);
        f.txtAccessCode->setText(input);
        key(f.txtAccessCode, Qt::Key_Return);
        EXPECT_FALSE(v.gUserValidated) << input.toStdString();
    }
}

// --- frmTransaction_UserValidation ------------------------------------------

TEST_F(Validation, SupervisorOfTheStationSignsAReturnWithItsReason)
{
    t.conn().trace().setEnabled(true);
    shared::frmTransaction_UserValidation f(t.ctx);
    f.setPostOrCancel(1);
    f.show();
    EXPECT_TRUE(f.fraReason->isEnabled());
    QTest::keyClicks(f.txtUserID, QStringLiteral("SUP'ER"));
    EXPECT_EQ(f.txtUserID->text(), QStringLiteral("SUPER"));
    key(f.txtUserID, Qt::Key_Return);
    EXPECT_TRUE(f.isVisible());
    f.txtRemarks->setPlainText(QStringLiteral(" damaged\nvial\n"));
    f.txtAccessCode->setText(QStringLiteral("super1"));
    key(f.txtAccessCode, Qt::Key_Return);

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(v.gValidatedUserId, QStringLiteral("SUPER"));
    EXPECT_EQ(v.gCancelRemarks, QStringLiteral("damaged  vial")); // CR and LF: two blanks
    EXPECT_EQ(f.PostOrCancel(), 0);
    const auto calls = t.conn().trace().matching(QStringLiteral("STATION..sp_Check_User_Department_Access"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].values, (QVariantList{"SUPER", "***", "KS"}));
}

TEST_F(Validation, SupervisorRefusalNamesTheDepartmentAndCloses)
{
    v.gCancelRemarks = QStringLiteral("kept");
    shared::frmTransaction_UserValidation f(t.ctx);
    f.setPostOrCancel(1);
    f.show();
    f.txtUserID->setText(QStringLiteral("CLERK")); // of the password department, not the station's
    f.txtAccessCode->setText(QStringLiteral("clerk1"));
    f.cmdOK->click();
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text,
              QStringLiteral("Unauthorized user for this department(KS-Visual Kelvor - Kidney Service)"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Notification"));
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(v.gValidatedUserId.isEmpty());
    EXPECT_EQ(v.gCancelRemarks, QStringLiteral("kept"));
}

TEST_F(Validation, SupervisorEscapeAndPostOrCancelZero)
{
    v.gValidatedUserId = QStringLiteral("EARLIER");
    {
        shared::frmTransaction_UserValidation f(t.ctx);
        f.show();
        EXPECT_TRUE(v.gValidatedUserId.isEmpty()); // emptied at load
        EXPECT_FALSE(f.fraReason->isEnabled());
        f.txtUserID->setText(QStringLiteral("SUPER"));
        key(f.txtUserID, Qt::Key_Escape);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    v.gCancelRemarks = QStringLiteral("kept");
    shared::frmTransaction_UserValidation f(t.ctx);
    f.show();
    f.txtUserID->setText(QStringLiteral("SUPER"));
    f.txtAccessCode->setText(QStringLiteral("super1"));
    key(f.txtAccessCode, Qt::Key_Return);
    EXPECT_EQ(v.gValidatedUserId, QStringLiteral("SUPER"));
    EXPECT_EQ(v.gCancelRemarks, QStringLiteral("kept")); // PostOrCancel 0 takes no reason
}

TEST_F(Validation, TheReasonTestWantsMoreThanFiveLetters)
{
    v.gReturnReasonRequired = true;
    shared::frmTransaction_UserValidation f(t.ctx);
    f.setPostOrCancel(1);
    f.show();
    f.txtUserID->setText(QStringLiteral("SUPER"));
    f.txtAccessCode->setText(QStringLiteral("super1"));
    f.txtRemarks->setPlainText(QStringLiteral("a1 b2 c3 d4 e5"));
    f.cmdOK->click();
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Please enter more than 5 letters."));
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(f.isVisible());
    f.txtRemarks->setPlainText(QStringLiteral("expired"));
    f.cmdOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(v.gCancelRemarks, QStringLiteral("expired"));
}

TEST(CMRemarkMerge, IntoTheReasonBox)
{
    const struct {
        const char* box;
        const char* remark;
        const char* merged;
    } cases[] = {
        {"Damaged", "Expired", "Damaged, Expired"},
        {"Damaged, Expired", "Expired", "Damaged, Expired"},  // already contained
        {"", "EXPIRED", "EXPIRED"},                           // empty box
        {"   ", "EXPIRED", "   EXPIRED"},                     // blanks only: right after them
        {"expired vial", "EXPIRED", "expired vial, EXPIRED"}, // other capitals: added
        {"EXPIRED", " EXPIRED ", "EXPIRED"},                  // contained once trimmed
        {"EXPIRED", "", "EXPIRED"},                           // no pick yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::MergeCMRemark(QString::fromUtf8(c.box), QString::fromUtf8(c.remark)),
                  QString::fromUtf8(c.merged))
            << c.box << " + " << c.remark;
}

// --- frmCMRemarks -------------------------------------------------------------

TEST_F(Validation, RemarksPickerListsAndPicksWithEnterOrADoubleClick)
{
    const QString table = QStringLiteral("STATION..tbNurseCMRemarks");
    t.database.insert(table, {{"RemarkID", "01"}, {"RemarkType", 7}, {"Remarks", "Expired"}});
    t.database.insert(table, {{"RemarkID", "02"}, {"RemarkType", 7}, {"Remarks", "Damaged"}});
    t.database.insert(table, {{"RemarkID", "03"}, {"RemarkType", 3}, {"Remarks", "OTHER KIND"}});

    {
        shared::frmTransaction_UserValidation f(t.ctx);
        f.setPostOrCancel(1);
        f.show();
        t.modal.then([](QDialog& d) {
            auto& picker = static_cast<shared::frmCMRemarks&>(d);
            QTableWidget* g = picker.mshFlexCMRemarks;
            EXPECT_EQ(picker.lblDoctor->text(), QStringLiteral("List of CM Remarks"));
            EXPECT_EQ(g->rowCount(), 2);
            EXPECT_TRUE(g->isColumnHidden(0));
            EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("01")); // the code in column 1
            EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("Expired"));
            QTest::keyClick(g, Qt::Key_Escape); // no key leaves the picker
            EXPECT_TRUE(d.isVisible());
            g->setCurrentCell(1, 2);
            QTest::keyClick(g, Qt::Key_Return);
            return d.result();
        });
        f.txtRemarks->setPlainText(QStringLiteral("Damaged"));
        f.Command1->click();
        EXPECT_EQ(f.txtRemarks->toPlainText(), QStringLiteral("Damaged, Expired"));
    }

    // A later sign-in: leaving by the exit picture hands the earlier pick back.
    shared::frmTransaction_UserValidation f(t.ctx);
    f.setPostOrCancel(1);
    f.show();
    t.modal.then([](QDialog& d) {
        static_cast<shared::frmCMRemarks&>(d).imgLegend1->click();
        return d.result();
    });
    f.txtRemarks->setPlainText(QStringLiteral("broken seal"));
    f.Command1->click();
    EXPECT_EQ(f.txtRemarks->toPlainText(), QStringLiteral("broken seal, Expired"));
}

TEST_F(Validation, RemarksPickerWithoutRemarksIsDisabled)
{
    shared::frmCMRemarks picker(t.ctx);
    picker.LoadCMRemarks();
    EXPECT_FALSE(picker.mshFlexCMRemarks->isEnabled());
    EXPECT_EQ(picker.mshFlexCMRemarks->rowCount(), 1);
    EXPECT_TRUE(picker.SelectedRemarks().isEmpty());
}

} // namespace

namespace {

TEST(ValidationDemo, TheDemoSupervisorSignsForTheStation)
{
    test::TestContext t(true);
    t.ctx.station.gDepartmentCode = QStringLiteral("KS");
    shared::frmTransaction_UserValidation f(t.ctx);
    f.show();
    f.txtUserID->setText(QStringLiteral("SUPER"));
    f.txtAccessCode->setText(QStringLiteral("super"));
    f.cmdOK->click();
    EXPECT_EQ(t.ctx.validated.gValidatedUserId, QStringLiteral("SUPER"));
}

} // namespace
