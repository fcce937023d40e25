// The patient list's action links, the discharge order, the discharge notices
// with their clearance, the final discharge and the previous patients, on the
// demo data.

#include "PatientListFixture.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "db/Recordset.h"
#include "patients/PatientListLinks.h"
#include "patients/frmDischargeMenu.h"
#include "patients/frmDischargeNotice.h"
#include "patients/frmHBPS.h"
#include "patients/frmPreviousPatient.h"
#include "registration/frmRegistration.h"
#include "shared/ReportTestSupport.h"
#include "shared/reports/Report.h"
#include "support/HostileInputs.h"
#include "support/ScriptedMessages.h"
#include "support/UserHands.h"
#include "workbench/frmFinal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using test::TestContext;

class Discharge : public ::testing::Test {
protected:
    TestContext t{true};
    test::MainStrip strip;

    void SetUp() override
    {
        t.ctx.session.gServerDateTime = test::TestDatabase::pinnedNow();
        t.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        t.ctx.unit.gAllowRegisterPatient = true;
        t.database.clear(QStringLiteral("CLINICAL_AREA..tbUserLogs"));
        t.conn().trace().setEnabled(true);
    }

    // The user validation dialog answers for `user` (empty: refused).
    void validateAs(const QString& user)
    {
        t.modal.then([this, user](QDialog&) {
            t.ctx.validated.gUserValidated = !user.isEmpty();
            t.ctx.validated.gValidatedUserId = user;
            return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    void setStrip(const QString& hosp, const QString& id, const QString& name, const QString& type)
    {
        strip.txtHospNum->setText(hosp);
        strip.txtIDNum->setText(id);
        strip.txtPatName->setText(name);
        strip.txtPatInOut->setText(type);
    }

    QVariant scalar(const QString& sql, const QVariantList& p = {}) { return t.database.scalar(sql, p); }
    QStringList auditLines()
    {
        QStringList out;
        const db::Recordset rs = t.conn().query(QStringLiteral("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs"));
        for (const QVariantList& r : rs.rows())
            out.append(r.value(0).toString());
        return out;
    }
    QVariantList lastCall(const QString& procedure)
    {
        const auto calls = t.conn().trace().matching(procedure);
        return calls.isEmpty() ? QVariantList() : calls.last().values;
    }
};

// --- The patient list's links ----------------------------------------------------

class ListLinks : public Discharge {
protected:
    std::unique_ptr<patients::frmHemoPatients> list;

    void open(const QString& employee)
    {
        t.ctx.session.gLoginEmployeeCode = employee;
        list = std::make_unique<patients::frmHemoPatients>(t.ctx, strip.controls());
    }
    int rowOf(const QString& idNum)
    {
        for (int i = 0; i < list->ListView1->rowCountTotal(); ++i)
            if (list->ListView1->itemText(i, 1) == idNum)
                return i;
        return -1;
    }
    void select(const QString& idNum)
    {
        const int row = rowOf(idNum);
        ASSERT_GE(row, 0);
        list->ListView1->selectRow(row);
        setStrip(list->ListView1->itemText(row, 0), idNum, list->ListView1->itemText(row, 2),
                 list->ListView1->itemText(row, 6));
    }
};

TEST_F(ListLinks, LinksFollowTheRightsRowAndDenyWithoutOne)
{
    struct Case {
        const char* employee;
        bool edit, revoke, receivable;
    };
    const Case cases[] = {{"DEMO", true, true, true}, {"NURSE", false, false, false}, {"NOBODY", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employee);
        open(QString::fromLatin1(c.employee));
        EXPECT_EQ(!list->lblEdit->isHidden(), c.edit);
        EXPECT_EQ(!list->lblRevoke->isHidden(), c.revoke);
        EXPECT_EQ(!list->lblReceivableEntry->isHidden(), c.receivable);
        EXPECT_EQ(list->EditRight, c.edit);
        EXPECT_EQ(list->RevokeRight, c.revoke);
    }
    // A user with the receivable right only: the link shows, the revoke link does not.
    t.conn().execute(
        QStringLiteral("UPDATE HEMODIALYSIS..tbHemoUserSetting SET isReceivableEntry = 1 WHERE EmpID = 'NURSE'"));
    open(QStringLiteral("NURSE"));
    EXPECT_FALSE(list->lblReceivableEntry->isHidden());
    EXPECT_TRUE(list->lblRevoke->isHidden());
    t.messages.clear();
    list->lblReceivableEntry_Click(); // no main window took the list: nothing opens, nothing is said
    EXPECT_TRUE(t.messages.shown().isEmpty());
}

TEST_F(ListLinks, EditAndReceivableRefuseWithoutTheRight)
{
    open(QStringLiteral("NOBODY"));
    list->lblEdit_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Please Select a Patient to Edit Registration!"));
    select(QStringLiteral("5001B"));
    list->lblEdit_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Unauthorized user"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Information"));
    list->lblReceivableEntry_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Unauthorized user"));
    EXPECT_EQ(t.modal.shownCount(), 0);
}

TEST_F(ListLinks, EditOpensTheRegistrationWithTheScopeOfTheAdmission)
{
    open(QStringLiteral("DEMO"));
    struct Case {
        const char* idNum;
        bool full;
    };
    for (const Case c : {Case{"5001B", true}, Case{"260140", false}}) {
        SCOPED_TRACE(c.idNum);
        select(QString::fromLatin1(c.idNum));
        bool enabled = !c.full;
        bool readOnly = c.full;
        t.modal.then([&](QDialog& d) {
            auto& r = dynamic_cast<registration::frmRegistration&>(d);
            enabled = r.Frame3->isEnabled() && r.Frame9->isEnabled();
            readOnly = r.txtLastName->isReadOnly();
            return int(QDialog::Rejected);
        });
        list->lblEdit_Click();
        EXPECT_EQ(enabled, c.full);
        EXPECT_EQ(readOnly, !c.full);
        EXPECT_TRUE(t.ctx.flow.gEditFromPatientList);
    }
}

TEST_F(ListLinks, RevokeChecksChargesConfirmationAndTheValidatedUsersRight)
{
    open(QStringLiteral("DEMO"));
    select(QStringLiteral("5002B"));
    const QString open = QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5002B' "
                                        "AND Dcrdate IS NULL");

    // No at the question, then a refused validation, then a user without the right: nothing written.
    t.messages.answer(ui::Answer::No);
    list->lblRevoke_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Are you sure you want to REVOKE this patient ") +
                                          strip.txtPatName->text() + QStringLiteral(" ?"));
    validateAs(QString());
    list->lblRevoke_Click();
    validateAs(QStringLiteral("NURSE"));
    list->lblRevoke_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("You are not allowed to revoke a registration."));
    EXPECT_EQ(scalar(open).toInt(), 1);
    EXPECT_TRUE(auditLines().isEmpty());

    validateAs(QStringLiteral("DEMO "));
    list->lblRevoke_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Successfully Revoke.."));
    EXPECT_EQ(scalar(open).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OPDStatus || RevokeUserName FROM HEMODIALYSIS..tbHemoMaster WHERE "
                                    "IDnum = '5002B'"))
                  .toString(),
              QStringLiteral("RDEMO"));
    EXPECT_EQ(auditLines(), QStringList{QStringLiteral("Revoke Registration : 5002B")});
    EXPECT_LT(rowOf(QStringLiteral("5002B")), 0); // the list was loaded again

    // The strip still names the revoked patient: a second revoke changes nothing.
    list->ListView1->selectRow(0);
    validateAs(QStringLiteral("DEMO"));
    list->lblRevoke_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("The registration was not revoked."));
    EXPECT_EQ(auditLines().size(), 1);
}

TEST_F(ListLinks, RevokeRefusesAPatientWithCharges)
{
    // The admission's charges as the hospital's procedure totals them.
    QVariant total;
    t.conn().registerProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("List_All_KidneyCharges_TotalAmount"),
                               [&total](db::EmbeddedConnection&, const QList<db::ProcArg>&) {
                                   return db::Recordset({QStringLiteral("Amount")}, {{total}});
                               });
    open(QStringLiteral("DEMO"));
    select(QStringLiteral("5001B"));
    for (const QVariant& amount : {QVariant(250.5), QVariant(0.01)}) {
        total = amount;
        list->lblRevoke_Click();
        EXPECT_EQ(t.messages.last().text, QStringLiteral("Cant revoke patient with hemo charges.!"));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("information"));
    }
    EXPECT_EQ(t.modal.shownCount(), 0);
    EXPECT_EQ(lastCall(QStringLiteral("List_All_KidneyCharges_TotalAmount")),
              (QVariantList{QStringLiteral("10020333"), QStringLiteral("5001B"), QString()}));
    // A total of 0.00 or Null is no charge: the revoke goes on to its question.
    for (const QVariant& amount : {QVariant(0.0), QVariant()}) {
        total = amount;
        t.messages.answer(ui::Answer::No);
        list->lblRevoke_Click();
        EXPECT_TRUE(t.messages.last().text.startsWith(QStringLiteral("Are you sure you want to REVOKE")));
    }
}

TEST_F(ListLinks, DischargeNeedsAnOutPatientWithABillingDate)
{
    t.ctx.surcharge.gAllowToDischargePatients = true;
    open(QStringLiteral("DEMO"));
    select(QStringLiteral("260140"));
    list->lblDischarge_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Unable to discharge in-patient, Admitting Department are "
                                                     "allowed to Discharge this Patient.."));
    select(QStringLiteral("5001B"));
    list->lblDischarge_Click();
    EXPECT_EQ(t.messages.last().text,
              QStringLiteral("Unable to proceed, Patient not yet clear from Billing Department."));
    EXPECT_EQ(t.modal.shownCount(), 0);
    select(QStringLiteral("5003B"));
    list->lblDischarge_Click();
    ASSERT_EQ(t.modal.shownCount(), 1);
    EXPECT_EQ(t.modal.titles().last(), QStringLiteral("Name: ") + strip.txtPatName->text());
}

// --- The final discharge ---------------------------------------------------------

class FinalDischarge : public Discharge {
protected:
    std::unique_ptr<patients::frmDischargeMenu> w;
    void open(const QString& id = QStringLiteral("5003B"))
    {
        setStrip(QStringLiteral("10020372"), id, QStringLiteral("DE LEON, GLORIA B."), QStringLiteral("O"));
        w = std::make_unique<patients::frmDischargeMenu>(t.ctx, strip.controls(),
                                                         QStringLiteral("02/22/2026 03:22 PM"));
        w->Load();
    }
    void choose(QComboBox* box, const QString& text) { box->setCurrentIndex(box->findText(text)); }
};

TEST_F(FinalDischarge, LoadsTheDefaultsListsAndTheAdmissionBound)
{
    t.ctx.session.gServerDateTime = QDateTime(QDate(2026, 3, 1), QTime(23, 40)); // an older reading
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Name: DE LEON, GLORIA B."));
    EXPECT_EQ(w->txtAdmDate->text(), QStringLiteral("02/22/2026"));
    EXPECT_EQ(w->txtADMTime->text(), QStringLiteral("03:22:00 PM"));
    // The pickers take the server's clock as the window opens.
    EXPECT_EQ(w->dtpDCR0->date(), QDate(2026, 3, 2));
    EXPECT_EQ(w->dtpDCR1->time(), QTime(9, 30));
    EXPECT_EQ(w->dtpDOD->date(), QDate(2026, 3, 2));
    EXPECT_EQ(w->dtpTOD->time(), QTime(9, 30));
    EXPECT_EQ(w->dtpDCR0->minimumDate(), QDate(2026, 2, 22));
    EXPECT_EQ(w->dtpDCR0->maximumDate(), QDate(2026, 3, 2));
    EXPECT_EQ(w->cmbResult->count(), 4); // the one not in use is left out
    EXPECT_EQ(w->cmbResult->currentIndex(), -1);
    EXPECT_TRUE(w->fraExpired->isHidden());
    choose(w->cmbResult, QStringLiteral("Died"));
    EXPECT_FALSE(w->fraExpired->isHidden());
    EXPECT_EQ(w->cmbResultID->currentText(), QStringLiteral("4"));
    choose(w->cmbResult, QStringLiteral("Improved"));
    EXPECT_TRUE(w->fraExpired->isHidden());
    choose(w->cmbDisposition, QStringLiteral("Expired"));
    EXPECT_TRUE(w->DeathChosen());
}

TEST_F(FinalDischarge, SaveDischargesStampsTheVisitAndAuditsInOneGo)
{
    open();
    choose(w->cmbResult, QStringLiteral("Died"));
    choose(w->cmbDisposition, QStringLiteral("Discharged"));
    w->OptMDischarge[3]->setChecked(true);
    w->txtRemarks->setText(QStringLiteral("PER DR. O'NEIL'S ORDER"));
    w->dtpDCR1->setTime(QTime(8, 15, 0));
    w->dtpDOD->setDate(QDate(2026, 3, 1));
    w->dtpTOD->setTime(QTime(23, 5, 0));
    validateAs(QStringLiteral(" DEMO "));
    w->cmdOptions_Click(0);

    EXPECT_EQ(t.messages.texts().first(),
              QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"));
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Patient Successfully Discharged !"));
    const QDateTime at(QDate(2026, 3, 2), QTime(8, 15));
    EXPECT_EQ(lastCall(QStringLiteral("spDischargeHemoPatients")),
              (QVariantList{QStringLiteral("10020372"), QStringLiteral("5003B"), at, QStringLiteral("DEMO"),
                            QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("4"),
                            QStringLiteral("PER DR. O`NEIL`S ORDER"), QString(),
                            QDateTime(QDate(2026, 3, 1), QTime(23, 5))}));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Dcrdate FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5003B'")).toDateTime(),
        at);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WHERE Idnum = '5003B'")).toDateTime(),
        at);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DischargeMode || '/' || Remarks FROM HEMODIALYSIS..tbHemoDischarge WHERE "
                                    "IdNum = '5003B'"))
                  .toString(),
              QStringLiteral("4/PER DR. O`NEIL`S ORDER"));
    EXPECT_EQ(auditLines(), QStringList{QStringLiteral("Discharge Patient : 5003B")});
}

TEST_F(FinalDischarge, NothingChosenSendsEmptyValuesAndNoDeath)
{
    open();
    validateAs(QStringLiteral("DEMO"));
    w->cmdOptions_Click(0);
    const QVariantList v = lastCall(QStringLiteral("spDischargeHemoPatients"));
    ASSERT_EQ(v.size(), 10);
    for (int i : {4, 5, 6, 7, 8})
        EXPECT_EQ(v[i].toString(), QString()) << i;
    EXPECT_TRUE(v[9].isNull());
}

TEST_F(FinalDischarge, PendingRequestsRefusalsAndAFailedStepWriteNothing)
{
    // Pending requests: no question, nothing written.
    setStrip(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("DOMINGO"), QStringLiteral("O"));
    patients::frmDischargeMenu pending(t.ctx, strip.controls(), QString());
    pending.Load();
    pending.cmdOptions_Click(0);
    EXPECT_EQ(t.messages.last().text,
              QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient..."));
    EXPECT_EQ(t.messages.shown().size(), 1);

    open();
    const QString openReg = QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5003B' AND "
                                           "Dcrdate IS NULL");
    validateAs(QString());
    w->cmdOptions_Click(0); // validation refused
    EXPECT_EQ(scalar(openReg).toInt(), 1);

    // The audit line fails: the discharge and the visit's date are rolled back.
    t.conn().execute(QStringLiteral("DROP TABLE CLINICAL_AREA..tbUserLogs"));
    validateAs(QStringLiteral("DEMO"));
    w->cmdOptions_Click(0);
    EXPECT_TRUE(t.messages.last().text.startsWith(QStringLiteral("Error While Discharging Patient  ")));
    EXPECT_EQ(scalar(openReg).toInt(), 1);
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT DcrDate FROM PATIENT_DATA..tbOutPatient WHERE Idnum = '5003B'")).isNull());
    EXPECT_EQ(t.database.count(QStringLiteral("HEMODIALYSIS..tbHemoDischarge")), 0);
    EXPECT_TRUE(w->isVisible() || !w->result());
}

// --- Discharge notices and the clearance -------------------------------------------

TEST_F(Discharge, NoticeListMarksClearedNoticesAndHandsBackTheSelection)
{
    patients::frmDischargeNotice list(t.ctx);
    bool silenced = false, timerOn = false;
    list.silenceAnnouncer = [&] { silenced = true; };
    list.enableNoticeTimer = [&] { timerOn = true; };
    list.Load();
    EXPECT_TRUE(silenced);
    ASSERT_EQ(list.lvwRequest->topLevelItemCount(), 4);
    EXPECT_EQ(list.lvwRequest->headerItem()->text(4), QStringLiteral("Notice Time"));
    list.cmdSelect_Click(); // nothing selected
    EXPECT_FALSE(list.Valid());
    QTreeWidgetItem* item = list.lvwRequest->topLevelItem(0);
    EXPECT_EQ(item->text(2), QStringLiteral("5003B"));
    EXPECT_EQ(item->text(4), QStringLiteral("2/28/2026 10:40:00 AM"));
    list.lvwRequest->setCurrentItem(item);
    list.cmdSelect_Click();
    EXPECT_TRUE(list.Valid());
    EXPECT_EQ(list.IdNum(), QStringLiteral("5003B"));
    EXPECT_TRUE(timerOn);
}

TEST_F(Discharge, ClearanceRecordsTheValidatedUserAndLocksTheNotice)
{
    patients::frmClearPatient w(t.ctx);
    w.IdNum = QStringLiteral("5003B");
    w.Load();
    EXPECT_EQ(w.txtSname->text(), QStringLiteral("DE LEON"));
    EXPECT_EQ(w.txtClearDate->text(), QStringLiteral("For clearing"));
    EXPECT_EQ(w.txtClearedBy->text(), QStringLiteral("(DEMO) "));
    w.txtClearRemarks->setText(QStringLiteral("O'BRIEN'S ACCOUNT SETTLED"));
    validateAs(QString());
    w.cmdSave_Click();
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT ClearDate FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE IdNum = '5003B'"))
            .isNull());
    validateAs(QStringLiteral(" SUPER "));
    w.cmdSave_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Patient has been cleared for discharge."));
    EXPECT_EQ(
        lastCall(QStringLiteral("spKidney_ClearPatientForDischarge")),
        (QVariantList{QStringLiteral("5003B"), QStringLiteral("SUPER"), QStringLiteral("O`BRIEN`S ACCOUNT SETTLED")}));

    patients::frmClearPatient again(t.ctx);
    again.IdNum = QStringLiteral("5003B");
    again.Load();
    EXPECT_EQ(again.txtClearedBy->text(), QStringLiteral("SUPER"));
    EXPECT_EQ(again.txtClearRemarks->text(), QStringLiteral("O`BRIEN`S ACCOUNT SETTLED"));
    EXPECT_FALSE(again.cmdSave->isEnabled());
    EXPECT_EQ(again.cmdIgnore->text(), QStringLiteral("&Close"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE ClearDate IS NULL"))
            .toInt(),
        2);

    patients::frmClearPatient missing(t.ctx);
    missing.IdNum = QStringLiteral("9999B");
    missing.Load();
    EXPECT_TRUE(missing.txtClearDate->text().isEmpty());
    EXPECT_FALSE(missing.cmdSave->isEnabled());
}

// --- The discharge order -----------------------------------------------------------

class DischargeOrder : public Discharge {
protected:
    void SetUp() override
    {
        Discharge::SetUp();
        workbench::frmFinal& bench = workbench::frmFinal::instance(t.ctx);
        bench.txtId->setText(QStringLiteral("5004B"));
        bench.txtPno->setText(QStringLiteral("10020398"));
        bench.txtPatient->setText(QStringLiteral("BAUTISTA ,ROBERTO PASCUAL"));
    }
    void TearDown() override { t.ctx.gFrmFinal.reset(); }
    std::unique_ptr<patients::frmHBPS> open()
    {
        auto w = std::make_unique<patients::frmHBPS>(t.ctx);
        w->Load();
        return w;
    }
};

TEST_F(DischargeOrder, TheOrderShowsItsTextsWhole)
{
    auto w = open();
    w->show();
    const QStringList clipped = test::clippedTexts(w.get());
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(DischargeOrder, SaveSendsTheNoticeAndFinalLocksTheWindow)
{
    auto w = open();
    EXPECT_EQ(w->dtpOrder->text(), QStringLiteral("03/02/2026"));
    EXPECT_EQ(w->dtpOrderTime->text(), QStringLiteral("09:30 AM"));
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    w->txtMedDiagnosis->setPlainText(QStringLiteral("CKD 5"));
    w->dtpOperation->setText(QString());
    validateAs(QStringLiteral("NURSE"));
    w->Command1_Click(0);
    const QVariantList v = lastCall(QStringLiteral("spKidney_SendDcrNotice"));
    ASSERT_EQ(v.size(), 12);
    EXPECT_EQ(v[0].toString(), QStringLiteral("5004B"));
    EXPECT_EQ(v[2].toString(), QStringLiteral("NURSE"));
    EXPECT_EQ(v[3].toDateTime(), test::TestDatabase::pinnedNow());
    EXPECT_EQ(v[4].toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    EXPECT_TRUE(v[6].isNull()); // the blank operation date
    EXPECT_EQ(v[11].toString(), QStringLiteral("S"));
    EXPECT_EQ(auditLines(),
              QStringList{QStringLiteral("Send Discharge Notice / Order to Patient : BAUTISTA ,ROBERTO PASCUAL")});

    auto again = open();
    EXPECT_EQ(again->txtMedDiagnosis->toPlainText(), QStringLiteral("CKD 5"));
    EXPECT_EQ(again->dtpOrderTime->text(), QStringLiteral("09:30:00 AM"));
    again->dtpBill->setText(QString());
    again->Command1_Click(1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("You Must fill up 'Bill Up To' textbox first..."));
    again->dtpBill->setText(QStringLiteral("03/02/2026"));
    validateAs(QStringLiteral("DEMO"));
    again->Command1_Click(1);
    const QVariantList f = lastCall(QStringLiteral("spKidney_SendDcrNotice"));
    EXPECT_EQ(f[2].toString(), QStringLiteral("DEMO"));
    EXPECT_TRUE(f[4].isNull());
    EXPECT_EQ(f[11].toString(), QStringLiteral("F"));

    auto locked = open();
    EXPECT_FALSE(locked->Command1[0]->isEnabled());
    EXPECT_FALSE(locked->Command1[1]->isEnabled());
    // Close asks; Cancel keeps the window and writes no audit line.
    t.messages.answer(ui::Answer::Cancel);
    locked->Command1_Click(2);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Are you sure to close this program?"));
    EXPECT_EQ(auditLines().size(), 2);
}

TEST_F(DischargeOrder, DateChecksRefuseWhatIsNoDate)
{
    auto w = open();
    w->dtpOrder->setText(QStringLiteral("13/45/2026"));
    w->Command1_Click(0);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid ORDER DATE -> 13/45/2026 e.g (01/18/2002)"));
    w->dtpOrder->setText(QString());
    w->dtpOperation->setText(QStringLiteral("02/30/2026"));
    w->Command1_Click(0);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid OPERATION DATE02/30/2026 e.g (01/18/2002)"));
    EXPECT_EQ(t.modal.shownCount(), 0);
    EXPECT_TRUE(lastCall(QStringLiteral("spKidney_SendDcrNotice")).isEmpty());

    // Leaving a blank order date tells so with the mask; Enter in a time box is refused.
    t.messages.clear();
    w->show();
    w->dtpOrder->setFocus();
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w->dtpOrder, &out);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid ORDER DATE -> __/__/____ e.g (01/18/2002)"));
    QTest::keyClick(w->dtpOrderTime, Qt::Key_Return);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid Time..."));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("09:30 AM"));
    const QString before = w->dtpOrderTime->text();
    QTest::keyClicks(w->dtpOrderTime, QStringLiteral("x"));
    EXPECT_EQ(w->dtpOrderTime->text(), before);
}

// --- Previous patients -------------------------------------------------------------

TEST_F(Discharge, PreviousPatientsListsEarlierRegistrationsAndKeepsTheFilterDate)
{
    patients::frmPreviousPatient w(t.ctx);
    t.ctx.workbench.gAdmissionDate = QStringLiteral("kept");
    w.optPatientType[1]->setChecked(true);
    w.chkAdmDate->setChecked(true);
    w.dtpDateRegistered->setDate(QDate(2026, 2, 21));
    w.ListPreviousPatients();
    EXPECT_EQ(lastCall(QStringLiteral("sp_ListPrevious_HemoPatient")),
              (QVariantList{QStringLiteral("O"), QString(), QString(), QString(), QStringLiteral("02/21/2026")}));
    EXPECT_EQ(t.ctx.workbench.gAdmissionDate, QStringLiteral("kept"));
    ASSERT_EQ(w.MSHFlexList->rowCount(), 1);
    EXPECT_EQ(w.MSHFlexList->item(0, 2)->text(), QStringLiteral("5010B"));
    EXPECT_EQ(t.ctx.patient.gSelectedIdNum, QStringLiteral("5010B"));
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("1  out of  1"));

    // Without a finder the visit cannot be opened: its room class, dates and room are cleared.
    t.ctx.patient.gRoomClassID = QStringLiteral("C");
    t.ctx.workbench.gRoomID = QStringLiteral("S410");
    w.RowClick();
    EXPECT_TRUE(t.ctx.patient.gRoomClassID.isEmpty());
    EXPECT_TRUE(t.ctx.workbench.gRoomID.isEmpty());
    EXPECT_TRUE(t.ctx.workbench.gAdmissionDate.isEmpty());

    w.chkAdmDate->setChecked(false);
    w.txtSearch[0]->setText(QStringLiteral("nobody"));
    w.ListPreviousPatients();
    EXPECT_FALSE(w.MSHFlexList->isEnabled());
    EXPECT_TRUE(t.ctx.patient.gSelectedHospNum.isEmpty());
}

TEST_F(Discharge, PreviousPatientsLedgerIsThatRowsAdmission)
{
    test::copyReports(t.ctx.local.programFolder);
    t.ctx.hospital.gAddress1 = QStringLiteral("1200 MAHARLIKA HIGHWAY");
    patients::frmPreviousPatient w(t.ctx);
    w.optPatientType[1]->setChecked(true);
    w.ListPreviousPatients();
    ASSERT_GE(w.MSHFlexList->rowCount(), 1);
    const QString hospNum = w.MSHFlexList->item(0, 1)->text();
    const QString idNum = w.MSHFlexList->item(0, 2)->text();
    QVariantList values;
    t.modal.then([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Patient Ledger"));
        if (t.ctx.report.gCurrentReport)
            for (const auto& f : t.ctx.report.gCurrentReport->ParameterFields)
                values.append(f.value);
        return int(QDialog::Accepted);
    });
    w.PrintPatientLedger();
    ASSERT_EQ(values.size(), 16);
    EXPECT_EQ(values[0].toString(), idNum.trimmed());
    EXPECT_EQ(values[2].toString(), QStringLiteral("1200 MAHARLIKA HIGHWAY"));
    EXPECT_EQ(values[3].toString(), QStringLiteral("CRUZ, BENJAMIN LOPEZ"));
    EXPECT_EQ(values[6].toString(), hospNum);
}

// Typed remarks reach the server as bound values, quotes turned into
// back-quotes, whatever they hold; nothing else changes.
TEST_F(Discharge, HostileRemarksAreSentAsValues)
{
    for (const QString& text : test::hostileInputs()) {
        SCOPED_TRACE(text.left(40).toStdString());
        t.conn().execute(QStringLiteral("UPDATE HEMODIALYSIS..tbKidneyDischargeNotice SET ClearDate = NULL, UserId = "
                                        "NULL, ClearRemarks = NULL WHERE IdNum = '5003B'"));
        patients::frmClearPatient w(t.ctx);
        w.IdNum = QStringLiteral("5003B");
        w.Load();
        w.txtClearRemarks->setText(text);
        validateAs(QStringLiteral("DEMO"));
        w.cmdSave_Click();
        EXPECT_EQ(scalar(QStringLiteral("SELECT ClearRemarks FROM HEMODIALYSIS..tbKidneyDischargeNotice WHERE IdNum = "
                                        "'5003B'"))
                      .toString(),
                  QString(text).replace(u'\'', u'`'));
        EXPECT_EQ(t.database.count(QStringLiteral("HEMODIALYSIS..tbKidneyDischargeNotice")), 4);
    }
}

} // namespace
