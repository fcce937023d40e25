#include "components/codefinder/CodeDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "registration/RegistrationNumbers.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmMedicareType.h"
#include "registration/frmRegistration.h"
#include "registration/frmSearchPatient.h"
#include "support/FakeOdbcLink.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <thread>

using registration::frmRegistration;
using registration::kAutoMarker;

namespace {

class Registration : public ::testing::Test {
protected:
    test::TestContext t{true};
    shared::MainWindowControls main;
    QLineEdit stripHosp, stripId, stripName, stripInOut;

    void SetUp() override
    {
        main.txtHospNum = &stripHosp;
        main.txtIDNum = &stripId;
        main.txtPatName = &stripName;
        main.txtPatInOut = &stripInOut;
        t.database.clear(QStringLiteral("CLINICAL_AREA..tbUserLogs")); // the demo's audit lines
        // The cases start from the demo's visits up to 5012B, the next visit being 5013B.
        t.conn().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE Idnum IN ('5014B', '5015B')"));
        t.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = 5012"));
        t.ctx.session.gServerDateTime = test::TestDatabase::pinnedNow();
        demoPeople = t.database.count(QStringLiteral("PATIENT_DATA..tbMaster"));
        demoVisits = t.database.count(QStringLiteral("PATIENT_DATA..tbOutPatient"));
        demoLogRow = t.database.scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM CLINICAL_AREA..tbUserLogs"))
                         .toLongLong();
    }
    qint64 demoLogRow = 0; // the demo's own log lines end here
    // The demo's people and out-patient visits before a case writes anything.
    int demoPeople = 0;
    int demoVisits = 0;

    // The user validation dialog answers for `user` (or is left with Escape).
    void validateAs(const QString& user)
    {
        t.modal.then([this, user](QDialog&) {
            t.ctx.validated.gUserValidated = !user.isEmpty();
            t.ctx.validated.gValidatedUserId = user;
            return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    // The window opened by the admission search's double click on an admission.
    std::unique_ptr<frmRegistration> registerAdmission(const QString& hospNum, const QString& idNum,
                                                       const QString& type)
    {
        t.ctx.patient.gSelectedHospNum = hospNum;
        t.ctx.patient.gSelectedIdNum = idNum;
        t.ctx.patient.gPatientType = type;
        t.ctx.flow.gRegisterSelectedPatient = true;
        t.ctx.flow.gEditFromPatientList = false;
        t.ctx.flow.gUpdateRegistration = false;
        auto w = std::make_unique<frmRegistration>(t.ctx, main);
        w->Load();
        return w;
    }

    // The window as the patient list's "( Edit Registration )" opens it.
    std::unique_ptr<frmRegistration> editRegistration(const QString& hospNum, const QString& idNum, const QString& type)
    {
        t.ctx.patient.gSelectedHospNum = hospNum;
        t.ctx.patient.gSelectedIdNum = idNum;
        t.ctx.patient.gPatientType = type;
        t.ctx.flow.gRegisterSelectedPatient = true;
        t.ctx.flow.gUpdateRegistration = true;
        t.ctx.flow.gEditFromPatientList = true;
        auto w = std::make_unique<frmRegistration>(t.ctx, main);
        w->Load();
        return w;
    }

    QVariant scalar(const QString& sql, const QVariantList& params = {}) { return t.database.scalar(sql, params); }
    int rows(const QString& table) { return t.database.count(table); }
    QStringList auditLines()
    {
        QStringList out;
        const db::Recordset rs = t.conn().query(
            QStringLiteral("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs WHERE rowid > ? ORDER BY rowid"),
            {demoLogRow});
        for (const QVariantList& r : rs.rows())
            out << r.value(0).toString();
        return out;
    }
};

// --- loading ------------------------------------------------------------------

TEST_F(Registration, RegisteringAnAdmissionLoadsItsPersonDoctorAndComplaintWithTheMarker)
{
    auto out = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    EXPECT_EQ(out->txtLastName->text(), QStringLiteral("MERCADO"));
    EXPECT_TRUE(out->optFemale->isChecked());
    EXPECT_EQ(out->cboCivilStatus->currentText(), QStringLiteral("Married"));
    EXPECT_EQ(out->txtText[13]->text(), QStringLiteral("MARRIED"));
    EXPECT_EQ(out->txtBirthDate->displayText(), QStringLiteral("10/19/1971"));
    EXPECT_EQ(out->txtDoctorID->text(), QStringLiteral("D013")); // DoctorID1 of the visit
    EXPECT_EQ(out->txtChiefComplain->text(), QStringLiteral("BODY WEAKNESS"));
    EXPECT_EQ(out->txtZipCodeName4->text(), QStringLiteral("CABANATUAN CITY, NUEVA ECIJA"));
    EXPECT_EQ(out->txtHemoNum->text(), kAutoMarker);
    EXPECT_EQ(out->txtIDNum->text(), QStringLiteral("5012B"));
    EXPECT_TRUE(out->optHospPlan[0]->isChecked());
    EXPECT_EQ(out->txtTimeManual->text(), QStringLiteral("09:30:00 AM")); // the server time, not a stored one
    EXPECT_TRUE(out->Frame4->isEnabled());
    EXPECT_FALSE(out->Frame3->isEnabled());
    EXPECT_FALSE(out->vkRevoke->isEnabled());

    auto in = registerAdmission(QStringLiteral("10020584"), QStringLiteral("260173"), QStringLiteral("I"));
    EXPECT_EQ(in->txtDoctorID->text(), QStringLiteral("D014")); // attendingdr1 of the admission
    EXPECT_TRUE(in->optHospPlan[1]->isChecked());
    EXPECT_EQ(in->txtAccountID->text(), QStringLiteral("H001"));
    EXPECT_EQ(in->txtAccount->text(), QStringLiteral("MEDISURE HMO INC."));
    EXPECT_EQ(in->cboCivilStatus->currentText(), QStringLiteral("Single"));
}

TEST_F(Registration, ALongCardNumberShowsWhole)
{
    t.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET PWDID = 'PWD-0349-2024-001234' "
                                    "WHERE HospNum = '10020333'"));
    auto w = editRegistration(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("O"));
    w->show();
    ASSERT_EQ(w->txtPWDID->text(), QStringLiteral("PWD-0349-2024-001234"));
    const QStringList clipped = test::clippedTexts(w->txtPWDID);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(Registration, EditLoadsTheStoredDateNumberExpiryAndClaimant)
{
    t.conn().execute(QStringLiteral("UPDATE HEMODIALYSIS..tbHemoMaster SET PWDIDExpiration = '2027-05-31', "
                                    "MedType = 'E' WHERE IDnum = '5001B'"));
    auto w = editRegistration(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("O"));
    EXPECT_EQ(w->txtHemoNum->text(), QStringLiteral("12"));
    EXPECT_EQ(w->dtAdmDate->date(), QDate(2026, 2, 20));
    EXPECT_EQ(w->txtTimeManual->text(), QStringLiteral("01:00:00 PM"));
    EXPECT_TRUE(w->chkClaimant->isChecked());
    EXPECT_EQ(w->txtPWDIDExpiration->displayText(), QStringLiteral("05/31/2027"));
    EXPECT_FALSE(t.ctx.flow.gRegisterSelectedPatient);
    EXPECT_TRUE(w->vkRevoke->isVisibleTo(w.get()));
}

TEST_F(Registration, ASecondOpeningForAnotherAdmissionReloadsTheWindow)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->txtHistory->setPlainText(QStringLiteral("TYPED FOR MERCADO"));
    t.ctx.patient = {};
    t.ctx.patient.gSelectedHospNum = QStringLiteral("10020584");
    t.ctx.patient.gSelectedIdNum = QStringLiteral("260173");
    t.ctx.patient.gPatientType = QStringLiteral("I");
    w->Load();
    EXPECT_EQ(w->txtLastName->text(), QStringLiteral("SORIANO"));
    EXPECT_EQ(w->txtIDNum->text(), QStringLiteral("260173"));
    EXPECT_TRUE(w->txtHistory->toPlainText().isEmpty());
    EXPECT_EQ(w->txtPHICID->text(), QString());
}

TEST_F(Registration, NameBoxesTakeCapitalsOnlyAndClearEntriesPutsTheMarkersBack)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->cmdEdit_Click();
    w->txtLastName->clear();
    test::typeText(w->txtLastName, QStringLiteral("o'ñeil-2.x"));
    EXPECT_EQ(w->txtLastName->text(), QStringLiteral("OÑEIL-X"));
    w->Frame3->setEnabled(true); // as an edit enables it
    w->txtOccupation->clear();
    test::typeText(w->txtOccupation, QStringLiteral("nurse 2"));
    EXPECT_EQ(w->txtOccupation->text(), QStringLiteral("NURSE 2"));

    w->cmdClear_Click(); // registering a chosen admission: nothing happens
    EXPECT_EQ(w->txtIDNum->text(), QStringLiteral("5012B"));
    t.ctx.flow.gRegisterSelectedPatient = false;
    w->cmdClear_Click();
    EXPECT_EQ(w->txtHospNum->text(), kAutoMarker);
    EXPECT_EQ(w->txtIDNum->text(), kAutoMarker);
    EXPECT_TRUE(w->txtLastName->text().isEmpty());
    EXPECT_EQ(w->txtZipCode->text(), QStringLiteral("3100")); // kept
    EXPECT_EQ(w->txtBirthDate->displayText(), QStringLiteral("  /  /    "));
}

TEST_F(Registration, CodeLookupsFillTheNameOrEmptyBothBoxes)
{
    components::CodeDialog codes(t.ctx);
    codes.SearchMode = true;
    codes.Connection = &t.conn();
    t.ctx.gCodeDialog = &codes;
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->txtNationalityID->setText(QStringLiteral("03"));
    EXPECT_TRUE(w->lookupNationality());
    EXPECT_EQ(w->txtNationality->text(), QStringLiteral("CHINESE"));
    w->txtZipCode->setText(QStringLiteral("3120"));
    EXPECT_TRUE(w->lookupZipCode());
    EXPECT_EQ(w->txtZipCodeName4->text(), QStringLiteral("MUÑOZ, NUEVA ECIJA"));
    w->txtDoctorID->setText(QStringLiteral("D014"));
    w->lookupDoctor();
    EXPECT_EQ(w->txtDoctorName->text(), QStringLiteral("DR. ZAMORA, FELIPE "));
    w->txtReligionID->setText(QStringLiteral("ZZ")); // no such code: the search window is left
    EXPECT_FALSE(w->lookupReligion());
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid code."));
    EXPECT_TRUE(w->txtReligionID->text().isEmpty());
    EXPECT_TRUE(w->txtReligion->text().isEmpty());
    t.ctx.gCodeDialog = nullptr;
}

TEST_F(Registration, TheRevokeRightDecidesTheRevokeButtonAtActivation)
{
    t.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE"); // a rights row without the revoke right
    auto edit = editRegistration(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("O"));
    edit->show();
    EXPECT_FALSE(edit->vkRevoke->isVisible());

    t.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO"); // with the right: shown, but disabled
    auto fresh = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    fresh->show();
    EXPECT_TRUE(fresh->vkRevoke->isVisible());
    EXPECT_FALSE(fresh->vkRevoke->isEnabled());

    t.ctx.session.gLoginEmployeeCode = QStringLiteral("NOROW"); // no rights row: the marker hides it
    auto other = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    other->show();
    EXPECT_FALSE(other->vkRevoke->isVisible());
}

TEST_F(Registration, MedicareTypePanelListsByDescriptionAndTakesThePickedRow)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->chkClaimant->setChecked(true);
    w->chkClaimant_Click();
    w->txtMedTypeID->setText(QStringLiteral("employed"));
    w->cmdMedType->click();
    EXPECT_TRUE(w->frameMed->isVisibleTo(w.get()));
    ASSERT_EQ(w->grdTable->rowCount(), 2);
    EXPECT_EQ(w->grdTable->item(1, 1)->text(), QStringLiteral("EMPLOYED - GOVERNMENT"));
    w->LoadMedicareType(QStringLiteral("%")); // a wildcard typed matches itself: no row, the grid stays
    EXPECT_EQ(w->grdTable->rowCount(), 2);
    emit w->grdTable->cellDoubleClicked(1, 0);
    EXPECT_EQ(w->txtMedTypeID->text(), QStringLiteral("G"));
    EXPECT_EQ(w->txtMedType->text(), QStringLiteral("EMPLOYED - GOVERNMENT"));
    EXPECT_FALSE(w->frameMed->isVisibleTo(w.get()));
}

// --- ValidateRegistration -------------------------------------------------------

TEST_F(Registration, ValidateRegistrationChecksInOrderWithItsMessages)
{
    struct Case {
        const char* name;
        std::function<void(frmRegistration&)> spoil;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {"last name",
         [](frmRegistration& w) {
             w.txtLastName->clear();
             w.txtFirstName->clear();
         },
         "Last name should not be empty.", "Notification"},
        {"first name",
         [](frmRegistration& w) {
             w.txtFirstName->clear();
             w.optFemale->setChecked(false);
         },
         "First name should not be empty.", "Notification"},
        {"gender",
         [](frmRegistration& w) {
             w.optFemale->setAutoExclusive(false);
             w.optFemale->setChecked(false);
             w.txtBirthDate->setText(QString());
         },
         "Gender is required.", "Notification"},
        {"birth date",
         [](frmRegistration& w) {
             w.txtBirthDate->setText(QString());
             w.txtZipCode->clear();
         },
         "Please enter the patient's Birthdate", "Notification"},
        {"zip code",
         [](frmRegistration& w) {
             w.txtZipCode->clear();
             w.cboCivilStatus->setCurrentIndex(-1);
         },
         "Zip code is required.", "Notification"},
        {"civil status",
         [](frmRegistration& w) {
             w.cboCivilStatus->setCurrentIndex(-1);
             w.txtReligionID->clear();
         },
         "CivilStatus is required.", "Notification"},
        {"nationality",
         [](frmRegistration& w) {
             w.txtNationalityID->clear();
             w.txtReligionID->clear();
         },
         "Nationality is required.", "Notification"},
        {"religion",
         [](frmRegistration& w) {
             w.txtReligionID->clear();
             w.txtChiefComplain->clear();
         },
         "Religion is required.", "Notification"},
        {"chief complaint",
         [](frmRegistration& w) {
             w.txtChiefComplain->clear();
             w.chkClaimant->setChecked(true);
         },
         "Chief Complaint is required.", "Notification"},
        {"medicare",
         [](frmRegistration& w) {
             w.chkClaimant->setChecked(true);
             w.txtPHICID->clear();
             w.txtMedTypeID->clear();
         },
         "Medicare Details are required.", "Notification"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
        c.spoil(*w);
        t.messages.clear();
        EXPECT_FALSE(w->ValidateRegistration());
        ASSERT_EQ(t.messages.shown().size(), 1);
        EXPECT_EQ(t.messages.last().text, QString::fromLatin1(c.message));
        EXPECT_EQ(t.messages.last().title, QString::fromLatin1(c.title));
        EXPECT_FALSE(w->txtLastName->isReadOnly()); // unlocked for correction
    }
}

TEST_F(Registration, ValidateRegistrationPassesBlanksAsksTheTimeAndRefusesAnOpenRegistration)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->txtMiddleName->clear();
    w->txtChiefComplain->setText(QStringLiteral(" ")); // blanks are not empty
    t.messages.answer(ui::Answer::Yes);
    EXPECT_TRUE(w->ValidateRegistration());
    EXPECT_EQ(t.messages.last().text,
              QStringLiteral("Verify the Admission Time of the Patient. Is the TIME, correct?"));

    t.messages.answer(ui::Answer::No);
    EXPECT_FALSE(w->ValidateRegistration());

    w->txtTimeManual->clear();
    t.messages.clear();
    EXPECT_TRUE(w->ValidateRegistration());
    EXPECT_TRUE(t.messages.shown().isEmpty());

    t.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoMaster"),
                      {{"HemoNum", "23"}, {"Hospnum", "10020560"}, {"IDnum", "5012B"}});
    auto registered = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    registered->txtTimeManual->clear();
    EXPECT_FALSE(registered->ValidateRegistration());
    EXPECT_EQ(t.messages.last().text, QStringLiteral("This patient is already registered as Hemodialysis patient."));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Message"));
    EXPECT_TRUE(registered->txtLastName->isReadOnly()); // not unlocked
}

// --- the save in its four situations ----------------------------------------------

TEST_F(Registration, ExistingOutPatientAdmissionIsRegisteredWithTheNextHemodialysisNumber)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->txtHistory->setPlainText(QStringLiteral("HYPERTENSION SINCE 2010 'ON MEDS'"));
    validateAs(QStringLiteral("DEMO"));
    bool refreshed = false;
    w->pressPatientListSearch = [&refreshed] { refreshed = true; };
    stripHosp.setText(QStringLiteral("10020560"));
    w->vkCmdSave->click();

    EXPECT_EQ(t.messages.texts().last(), QStringLiteral("Successfully registered as Hemodialysis patient."));
    EXPECT_TRUE(refreshed);
    EXPECT_TRUE(stripHosp.text().isEmpty());
    EXPECT_FALSE(t.ctx.flow.gRegisterSelectedPatient);
    const db::Recordset hm = t.conn().query(QStringLiteral(
        "SELECT HemoNum, Hospnum, isHemoRegister, UserID, DoctorID, HospPlan, AccountNum, PatientType, Claimant, "
        "History, ChiefComplaints, HemoAdmDate, Dcrdate FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5012B'"));
    ASSERT_EQ(hm.recordCount(), 1);
    EXPECT_EQ(hm.text(QStringLiteral("HemoNum")), QStringLiteral("23"));
    EXPECT_EQ(hm.text(QStringLiteral("isHemoRegister")), QStringLiteral("Y"));
    EXPECT_EQ(hm.text(QStringLiteral("UserID")), QStringLiteral("DEMO"));
    EXPECT_EQ(hm.text(QStringLiteral("DoctorID")), QStringLiteral("D013"));
    EXPECT_EQ(hm.text(QStringLiteral("HospPlan")), QStringLiteral("C"));
    EXPECT_EQ(hm.text(QStringLiteral("AccountNum")), QStringLiteral("10020560"));
    EXPECT_EQ(hm.text(QStringLiteral("PatientType")), QStringLiteral("O"));
    EXPECT_EQ(hm.text(QStringLiteral("Claimant")), QStringLiteral("N"));
    EXPECT_EQ(hm.text(QStringLiteral("History")), QStringLiteral("HYPERTENSION SINCE 2010 'ON MEDS'"));
    EXPECT_EQ(hm.text(QStringLiteral("ChiefComplaints")), QStringLiteral("BODY WEAKNESS"));
    EXPECT_EQ(db::toDateTime(hm.value(QStringLiteral("HemoAdmDate"))), test::TestDatabase::pinnedNow());
    EXPECT_TRUE(hm.isNull(QStringLiteral("Dcrdate")));
    // The admission keeps its own number and no counter moves.
    EXPECT_EQ(scalar(QStringLiteral("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber")).toInt(), 5012);
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT HemoNum FROM PATIENT_DATA..tbOutPatient WHERE Idnum = '5012B'")).isNull());
    EXPECT_EQ(auditLines(), QStringList{QStringLiteral("Register Patient : MERCADO, LEONORA ( 10020560 - 5012B )")});
    // On the unit's list now.
    const db::Recordset list = t.conn().callProcedure(QStringLiteral("HEMODIALYSIS"),
                                                      QStringLiteral("spHemo_LoadPatientList"), {"", "10020560", ""});
    EXPECT_EQ(list.recordCount(), 1);
}

TEST_F(Registration, InPatientAdmissionIsRegisteredOnItsCompanyAccount)
{
    auto w = registerAdmission(QStringLiteral("10020584"), QStringLiteral("260173"), QStringLiteral("I"));
    w->txtChiefComplain->setText(QStringLiteral("DIFFICULTY OF BREATHING"));
    w->txtTimeManual->clear();
    validateAs(QStringLiteral("DEMO"));
    w->vkCmdSave->click();
    EXPECT_EQ(t.messages.texts().last(), QStringLiteral("Successfully registered as Hemodialysis patient."));
    const db::Recordset hm = t.conn().query(QStringLiteral(
        "SELECT HemoNum, HospPlan, AccountNum, PatientType, DoctorID, OPDStatus, ChiefComplaints, HemoAdmDate "
        "FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '260173'"));
    ASSERT_EQ(hm.recordCount(), 1);
    EXPECT_EQ(hm.text(QStringLiteral("HemoNum")), QStringLiteral("23"));
    EXPECT_EQ(hm.text(QStringLiteral("HospPlan")), QStringLiteral("H"));
    EXPECT_EQ(hm.text(QStringLiteral("AccountNum")), QStringLiteral("H001"));
    EXPECT_EQ(hm.text(QStringLiteral("PatientType")), QStringLiteral("I"));
    EXPECT_EQ(hm.text(QStringLiteral("DoctorID")), QStringLiteral("D014"));
    EXPECT_EQ(hm.text(QStringLiteral("ChiefComplaints")), QStringLiteral("DIFFICULTY OF BREATHING"));
    EXPECT_EQ(db::toDateTime(hm.value(QStringLiteral("HemoAdmDate"))), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    EXPECT_EQ(rows(QStringLiteral("PATIENT_DATA..tbOutPatient")), demoVisits); // no visit row for an in-patient
}

TEST_F(Registration, NewAdmissionOfAKnownPersonDrawsTheNextVisitNumber)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    t.ctx.flow.gRegisterSelectedPatient = false;
    w->txtIDNum->setText(kAutoMarker);
    w->lblStatus->setText(QStringLiteral("NEW"));
    w->txtHemoRegister->setText(QStringLiteral("Y"));
    validateAs(QStringLiteral("DEMO"));
    ASSERT_TRUE(w->SaveRegistration());
    EXPECT_EQ(scalar(QStringLiteral("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber")).toInt(), 5013);
    const db::Recordset visit = t.conn().query(
        QStringLiteral("SELECT Hospnum, AccountNum, Userid, isHemodialysis, DoctorID1, OPDStatus, HemoNum, AdmDate "
                       "FROM PATIENT_DATA..tbOutPatient WHERE Idnum = '5013B'"));
    ASSERT_EQ(visit.recordCount(), 1);
    EXPECT_EQ(visit.text(QStringLiteral("Hospnum")), QStringLiteral("10020560"));
    EXPECT_EQ(visit.text(QStringLiteral("AccountNum")), QStringLiteral("10020560"));
    EXPECT_EQ(visit.text(QStringLiteral("OPDStatus")), QStringLiteral("H"));
    EXPECT_EQ(visit.text(QStringLiteral("HemoNum")), QStringLiteral("23"));
    EXPECT_EQ(db::toDateTime(visit.value(QStringLiteral("AdmDate"))), test::TestDatabase::pinnedNow());
    EXPECT_EQ(scalar(QStringLiteral("SELECT HemoNum FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5013B'")),
              QStringLiteral("23"));
    EXPECT_EQ(
        auditLines(),
        (QStringList{QStringLiteral("Save / Edit Registration of Patient : MERCADO, LEONORA ( 10020560 - 5013B )"),
                     QStringLiteral("Register Patient : MERCADO, LEONORA ( 10020560 - 5013B )")}));
}

// On SQL Server too the person's second master row is inserted when the save's update finds
// none, inside the save's transaction under the write lock; a row that is there is only updated.
TEST_F(Registration, OnSqlServerTheSecondMasterRowIsInsertedWhenThereIsNone)
{
    for (const int existing : {0, 1}) {
        SCOPED_TRACE(existing);
        auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
        w->txtBirthPlace->setText(QStringLiteral("MALOLOS"));
        w->txtNationalityID->setText(QStringLiteral("01"));
        w->txtReligionID->setText(QStringLiteral("02"));
        test::FakeOdbc server;
        server.answer([existing](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
            if (sql.startsWith(QStringLiteral("Update Patient_data..tbMaster2")))
                return db::OdbcLink::Result{db::Recordset(), existing};
            return test::FakeOdbc::defaultAnswer(sql, args, read);
        });
        db::Connection* embedded = t.ctx.session.gConnection;
        t.ctx.session.gConnection = &server.conn();
        server.clear();
        validateAs(QStringLiteral("DEMO"));
        const bool saved = w->SaveRegistration();
        t.ctx.session.gConnection = embedded;
        ASSERT_TRUE(saved);
        QStringList sent = server.texts();
        const auto at = [&](const QString& start) {
            for (int i = 0; i < sent.size(); ++i)
                if (sent[i].startsWith(start))
                    return i;
            return -1;
        };
        const int begin = at(QStringLiteral("BEGIN TRANSACTION"));
        const int update = at(QStringLiteral("Update Patient_data..tbMaster2"));
        const int insert = at(QStringLiteral("Insert into Patient_data..tbMaster2"));
        const int commit = at(QStringLiteral("COMMIT TRANSACTION"));
        ASSERT_GE(begin, 0) << sent.join(u'\n').toStdString();
        EXPECT_EQ(sent.value(begin + 1), db::OdbcConnection::writeLockStatement());
        EXPECT_LT(begin, update);
        if (existing) {
            EXPECT_EQ(insert, -1);
            continue;
        }
        ASSERT_GT(insert, update);
        EXPECT_LT(insert, commit);
        EXPECT_EQ(server.sent().at(insert).values, (QVariantList{QStringLiteral("10020560"), QStringLiteral("MALOLOS"),
                                                                 QStringLiteral("01"), QStringLiteral("02")}));
    }
}

TEST_F(Registration, NewPersonGetsHospitalAdmissionAndHemodialysisNumbers)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    t.ctx.flow.gRegisterSelectedPatient = false;
    w->txtLastName->setText(QStringLiteral("DEL ROSARIO"));
    w->txtFirstName->setText(QStringLiteral("AMPARO"));
    w->txtHospNum->setText(kAutoMarker);
    w->txtIDNum->setText(kAutoMarker);
    w->optHospPlan[0]->click(); // Personal: the account is the number drawn at the save
    w->cboCivilStatus->setCurrentIndex(3);
    w->txtDiagnosis->setPlainText(QStringLiteral("CKD 5"));
    w->lblStatus->setText(QStringLiteral("NEW"));
    w->txtHemoRegister->setText(QStringLiteral("Y"));
    validateAs(QStringLiteral("DEMO"));
    ASSERT_TRUE(w->SaveRegistration());
    const db::Recordset m = t.conn().query(QStringLiteral(
        "SELECT LastName, CivilStatus, Sex, BirthDate, Age FROM PATIENT_DATA..tbMaster WHERE HospNum = '10020585'"));
    ASSERT_EQ(m.recordCount(), 1);
    EXPECT_EQ(m.text(QStringLiteral("LastName")), QStringLiteral("DEL ROSARIO"));
    EXPECT_EQ(m.text(QStringLiteral("CivilStatus")), QStringLiteral("3"));
    EXPECT_EQ(m.text(QStringLiteral("Sex")), QStringLiteral("F"));
    EXPECT_EQ(db::toDate(m.value(QStringLiteral("BirthDate"))), QDate(1971, 10, 19));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Religionid FROM PATIENT_DATA..tbMaster2 WHERE Hospnum = '10020585'")),
              QStringLiteral("01"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT findings FROM PATIENT_DATA..tbOutPatientHistory WHERE idnum = '5013B'")),
              QStringLiteral("CKD 5"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT AccountNum FROM PATIENT_DATA..tbOutPatient WHERE Idnum = '5013B'")),
              QStringLiteral("10020585"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT AccountNum FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5013B'")),
              QStringLiteral("10020585"));
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("O"));
}

TEST_F(Registration, SimilarRecordQuestionDeclinedDrawsAndWritesNothing)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->txtHospNum->setText(kAutoMarker); // MERCADO, LEONORA, 54 exists already
    w->txtIDNum->setText(kAutoMarker);
    validateAs(QStringLiteral("DEMO"));
    t.messages.answer(ui::Answer::No);
    EXPECT_FALSE(w->SaveRegistration());
    EXPECT_EQ(t.messages.texts().last(), QStringLiteral("Registration Cancelled."));
    EXPECT_EQ(scalar(QStringLiteral("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber")).toInt(), 5012);
    EXPECT_EQ(rows(QStringLiteral("PATIENT_DATA..tbMaster")), demoPeople);
}

TEST_F(Registration, RefusedValidationAndANumberBoxWithoutMarkerWriteNothing)
{
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    validateAs(QString());
    EXPECT_FALSE(w->SaveRegistration());
    w->txtHemoNum->setText(QStringLiteral("12"));
    validateAs(QStringLiteral("DEMO"));
    EXPECT_FALSE(w->SaveRegistration());
    EXPECT_EQ(t.messages.last().text, QStringLiteral("There's an error during the saving."));
    EXPECT_EQ(rows(QStringLiteral("HEMODIALYSIS..tbHemoMaster")), 22);
    EXPECT_TRUE(auditLines().isEmpty());
}

TEST_F(Registration, AFailureInTheMiddleOfTheSaveLeavesNothingWrittenAndTheWindowOpen)
{
    t.conn().execute(QStringLiteral("CREATE TRIGGER PATIENT_DATA.refuse_master2 BEFORE INSERT ON tbMaster2 BEGIN "
                                    "SELECT RAISE(ABORT, 'disk full'); END"));
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    t.ctx.flow.gRegisterSelectedPatient = false;
    w->txtLastName->setText(QStringLiteral("DEL ROSARIO"));
    w->txtHospNum->setText(kAutoMarker);
    w->txtIDNum->setText(kAutoMarker);
    w->txtTimeManual->clear();
    validateAs(QStringLiteral("DEMO"));
    w->show();
    w->vkCmdSave->click();
    EXPECT_TRUE(t.messages.texts().contains(QStringLiteral("Patient is not successfully registered.")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtHospNum->text(), kAutoMarker);
    EXPECT_FALSE(t.conn().inTransaction());
    EXPECT_EQ(rows(QStringLiteral("PATIENT_DATA..tbMaster")), demoPeople);
    EXPECT_EQ(rows(QStringLiteral("PATIENT_DATA..tbOutPatient")), demoVisits);
    EXPECT_EQ(rows(QStringLiteral("HEMODIALYSIS..tbHemoMaster")), 22);
    EXPECT_EQ(scalar(QStringLiteral("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber")).toInt(), 5012);
    EXPECT_TRUE(auditLines().filter(QStringLiteral("DEL ROSARIO")).isEmpty());
}

TEST_F(Registration, MissingCounterStopsTheSaveAfterItsMessage)
{
    t.database.clear(QStringLiteral("PATIENT_DATA..tbAdmLastNumber"));
    auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    w->txtIDNum->setText(kAutoMarker);
    validateAs(QStringLiteral("DEMO"));
    EXPECT_FALSE(w->SaveRegistration());
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Unable to generate new OPD number."));
    EXPECT_EQ(rows(QStringLiteral("HEMODIALYSIS..tbHemoMaster")), 22);
}

TEST_F(Registration, HostileTextIsStoredAndReadBackUnchanged)
{
    registration::frmSearchPatient search(t.ctx, main, {});
    for (const QString& input : test::hostileInputs()) {
        SCOPED_TRACE(input.toStdString());
        t.conn().execute(QStringLiteral("DELETE FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5012B'"));
        auto w = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
        w->txtHistory->setPlainText(QStringLiteral("H") + input);
        w->txtOccupation->setText(input.left(30));
        w->txtPHICID->setText(input);
        validateAs(QStringLiteral("DEMO"));
        ASSERT_TRUE(w->SaveRegistration());
        EXPECT_EQ(scalar(QStringLiteral("SELECT History FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5012B'")),
                  (QStringLiteral("H") + input).trimmed());
        EXPECT_EQ(scalar(QStringLiteral("SELECT MedicareID FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5012B'")),
                  input);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Occupation FROM PATIENT_DATA..tbMaster WHERE HospNum = '10020560'")),
                  input.left(30));
        w->LoadMedicareType(input);
        search.txtSearch[0]->setText(input);
        search.txtSearch_Enter(0);
        EXPECT_EQ(rows(QStringLiteral("PATIENT_DATA..tbMaster")), demoPeople);
    }
}

// --- numbers ---------------------------------------------------------------------

TEST_F(Registration, HemodialysisNumberCountsOnlyAllDigitNumbers)
{
    t.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoMaster"), {{"HemoNum", "1E3"}, {"IDnum", "X1"}});
    t.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoMaster"), {{"HemoNum", "99A"}, {"IDnum", "X2"}});
    t.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoMaster"), {{"HemoNum", " 9 "}, {"IDnum", "X3"}});
    EXPECT_EQ(registration::GetNewHemoNum(t.conn()), 23);
    t.database.clear(QStringLiteral("HEMODIALYSIS..tbHemoMaster"));
    EXPECT_EQ(registration::GetNewHemoNum(t.conn()), 1);
}

TEST_F(Registration, TwoWorkstationsDrawDifferentNumbers)
{
    db::Connection& a = t.conn();
    std::optional<qint64> opdB;
    qint64 hemoB = 0;
    std::atomic<bool> started{false};
    std::thread other;
    {
        auto tx = a.transaction();
        const qint64 opdA = *registration::GetNewOpdNumber(a);
        const qint64 hemoA = registration::GetNewHemoNum(a);
        other = std::thread([&] {
            auto b = t.database.openAnother();
            started = true;
            auto txb = b->transaction(); // waits for the first workstation's commit
            opdB = registration::GetNewOpdNumber(*b);
            hemoB = registration::GetNewHemoNum(*b);
            txb.commit();
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        a.execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoMaster (HemoNum, IDnum) VALUES (?, ?)"),
                  {QString::number(hemoA), QString::number(opdA) + QStringLiteral("B")});
        tx.commit();
        EXPECT_EQ(opdA, 5013);
        EXPECT_EQ(hemoA, 23);
    }
    other.join();
    EXPECT_EQ(opdB, 5014);
    EXPECT_EQ(hemoB, 24);
}

TEST_F(Registration, HospitalNumberIsTheNextEightDigitNumber)
{
    auto tx = t.conn().transaction();
    EXPECT_EQ(registration::GetNewHospNum(t.conn()), QStringLiteral("10020585"));
}

// --- edit -------------------------------------------------------------------------

TEST_F(Registration, EditWritesHistoryAndOneAuditLinePerChangedField)
{
    auto w = editRegistration(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("O"));
    w->txtZipCode->setText(QStringLiteral("3119"));
    w->txtDoctorID->setText(QStringLiteral("D011"));
    validateAs(QStringLiteral("DEMO"));
    ASSERT_TRUE(w->SaveRegistration());
    const QStringList lines = auditLines();
    QStringList edits;
    for (const QString& l : lines) {
        if (l.startsWith(QStringLiteral("Edit ")))
            edits << l;
    }
    EXPECT_EQ(edits, (QStringList{QStringLiteral("Edit Zipcode : 3100 TO 3119 ( 5001B )"),
                                  QStringLiteral("Edit Doctor : D010 TO D011 ( 5001B )")}));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("Save / Edit Registration of Patient : DOMINGO, CORAZON ( 10020333 - 5001B )")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Register Patient : DOMINGO, CORAZON ( 10020333 - 5001B )")));
    EXPECT_EQ(rows(QStringLiteral("HEMODIALYSIS..tbHemoMasterHistory")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZipCode FROM PATIENT_DATA..tbMaster WHERE HospNum = '10020333'")),
              QStringLiteral("3119"));
    const db::Recordset hm = t.conn().query(QStringLiteral(
        "SELECT HemoNum, DoctorID, Claimant, HemoAdmDate FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5001B'"));
    ASSERT_EQ(hm.recordCount(), 1);
    EXPECT_EQ(hm.text(QStringLiteral("HemoNum")), QStringLiteral("12"));
    EXPECT_EQ(hm.text(QStringLiteral("DoctorID")), QStringLiteral("D011"));
    EXPECT_EQ(hm.text(QStringLiteral("Claimant")), QStringLiteral("Y")); // kept, not wiped
    EXPECT_EQ(db::toDateTime(hm.value(QStringLiteral("HemoAdmDate"))), QDateTime(QDate(2026, 2, 20), QTime(13, 0)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT DoctorID1 FROM PATIENT_DATA..tbOutPatient WHERE Idnum = '5001B'")),
              QStringLiteral("D011"));
    EXPECT_FALSE(t.ctx.flow.gUpdateRegistration);
}

// --- revoke -----------------------------------------------------------------------

TEST_F(Registration, RevokeRefusesTheMarkerAUserWithoutTheRightAndAnAbandonedValidation)
{
    auto fresh = registerAdmission(QStringLiteral("10020560"), QStringLiteral("5012B"), QStringLiteral("O"));
    fresh->vkRevoke_Click();
    EXPECT_EQ(t.modal.shownCount(), 0);

    auto w = editRegistration(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("O"));
    validateAs(QStringLiteral("NURSE")); // no isRevokeRegister
    w->vkRevoke_Click();
    validateAs(QString());
    w->vkRevoke_Click();
    t.messages.answer(ui::Answer::No);
    w->vkRevoke_Click(); // "Are you sure" answered No
    EXPECT_EQ(t.modal.shownCount(), 2);
    EXPECT_TRUE(
        scalar(QStringLiteral("SELECT OPDStatus FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5001B'")).toString() ==
        QStringLiteral("H"));

    w->txtHemoNum->setText(QStringLiteral("999"));
    validateAs(QStringLiteral("DEMO"));
    w->vkRevoke_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("The registration was not revoked."));
}

TEST_F(Registration, RevokeRecordsTheValidatedUserAndTheServerClock)
{
    auto w = editRegistration(QStringLiteral("10020333"), QStringLiteral("5001B"), QStringLiteral("O"));
    w->show();
    validateAs(QStringLiteral("DEMO"));
    w->vkRevoke_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Patient Successfully Revoke"));
    const db::Recordset hm = t.conn().query(QStringLiteral(
        "SELECT OPDStatus, RevokeUserName, RevokeDate, Dcrdate FROM HEMODIALYSIS..tbHemoMaster WHERE IDnum = '5001B'"));
    EXPECT_EQ(hm.text(QStringLiteral("OPDStatus")), QStringLiteral("R"));
    EXPECT_EQ(hm.text(QStringLiteral("RevokeUserName")), QStringLiteral("DEMO"));
    EXPECT_EQ(db::toDateTime(hm.value(QStringLiteral("RevokeDate"))), test::TestDatabase::pinnedNow());
    EXPECT_EQ(db::toDateTime(hm.value(QStringLiteral("Dcrdate"))), test::TestDatabase::pinnedNow());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Registration, NewCommandFindsTodaysVisitOrTheOpenAdmissionOfThePersonPicked)
{
    auto w = registerAdmission(QStringLiteral("10020584"), QStringLiteral("260173"), QStringLiteral("I"));
    w->openMasterSearch = [this] { t.ctx.patient.gSelectedHospNum = QStringLiteral("10020560"); };
    w->cmdMaster_Click();
    EXPECT_EQ(t.ctx.patient.gSelectedIdNum, QStringLiteral("5012B")); // today's visit
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("O"));
    EXPECT_EQ(w->txtLastName->text(), QStringLiteral("MERCADO"));
    EXPECT_EQ(w->txtIDNum->text(), QStringLiteral("5012B"));
    EXPECT_EQ(w->txtHemoNum->text(), kAutoMarker);

    w->openMasterSearch = [this] { t.ctx.patient.gSelectedHospNum = QStringLiteral("10020584"); };
    w->cmdMaster_Click();
    EXPECT_EQ(t.ctx.patient.gSelectedIdNum, QStringLiteral("260173")); // the open in-patient admission
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("I"));

    w->openMasterSearch = [this] { t.ctx.patient.gSelectedHospNum = QStringLiteral("10020512"); };
    w->cmdMaster_Click(); // only a discharged visit: its number, no registration of it
    EXPECT_EQ(t.ctx.patient.gSelectedIdNum, QStringLiteral("5010B"));
    EXPECT_FALSE(t.ctx.flow.gRegisterSelectedPatient);
    EXPECT_EQ(w->txtIDNum->text(), kAutoMarker);
}

// --- the admission search ---------------------------------------------------------

TEST_F(Registration, AdmissionSearchListsSelectsAndOpensTheRegistration)
{
    registration::frmSearchPatient s(t.ctx, main, {});
    s.Load();
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("I"));
    EXPECT_TRUE(t.ctx.flow.gSearchPatientOpened);
    const int inPatients = s.ListView1->topLevelItemCount();
    EXPECT_EQ(inPatients, 13); // the open in-patient admissions, registered or not
    // The rows share one picture: one made per row held pictures of its own, 36 MB at 510 rows.
    for (int r = 1; r < inPatients; ++r)
        EXPECT_EQ(s.ListView1->topLevelItem(r)->icon(0).cacheKey(), s.ListView1->topLevelItem(0)->icon(0).cacheKey());

    s.optPatientType[1]->click();
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("O"));
    s.txtSearch[1]->setText(QStringLiteral("10020560"));
    s.txtSearch_Enter(1);
    ASSERT_EQ(s.ListView1->topLevelItemCount(), 1);
    QTreeWidgetItem* row = s.ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("5012B"));
    EXPECT_EQ(row->text(2), QStringLiteral("MERCADO, LEONORA SISON"));
    s.ListView1->setCurrentItem(row);
    s.ListView1_Click();
    EXPECT_EQ(stripId.text(), QStringLiteral("5012B"));
    EXPECT_EQ(stripInOut.text(), QStringLiteral("O"));
    s.ListView1_DblClick();
    ASSERT_NE(s.registration(), nullptr);
    EXPECT_TRUE(s.registration()->isVisible());
    EXPECT_EQ(s.registration()->txtLastName->text(), QStringLiteral("MERCADO"));
    EXPECT_TRUE(t.ctx.flow.gRegisterSelectedPatient);

    s.txtSearch[1]->clear();
    s.txtSearch[2]->setText(QStringLiteral("5001B"));
    s.txtSearch_Enter(2);
    s.ListView1->setCurrentItem(s.ListView1->topLevelItem(0));
    stripHosp.setText(QStringLiteral("x"));
    s.ListView1_DblClick();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("This patient is already registered as Hemodialysis patient."));
    EXPECT_TRUE(stripHosp.text().isEmpty());

    // The link opens the master search.
    t.modal.then([](QDialog& d) {
        EXPECT_NE(dynamic_cast<registration::frmMasterSearch*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    s.lblEdit_Click();
    EXPECT_EQ(t.modal.titles().size(), 1);
}

} // namespace

// --- routines nothing calls and the stand-alone medicare type picker ---------------

TEST_F(Registration, LockPatientFieldsLocksWhatEditUnlocks)
{
    registration::frmRegistration w(t.ctx, main);
    w.cmdEdit_Click();
    w.LockPatientFields();
    for (QLineEdit* b : {w.txtLastName,    w.txtFirstName, w.txtMiddleName, w.txtAge,           w.txtBirthPlace,
                         w.txtHouseStreet, w.txtBarangay,  w.txtOccupation, w.txtNationalityID, w.txtNationality,
                         w.txtEmail,       w.txtMobile,    w.txtTelNum,     w.txtReligionID,    w.txtReligion,
                         w.txtAccountID,   w.txtAccount,   w.txtZipCode,    w.txtHospNum,       w.txtIDNum})
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
    EXPECT_TRUE(w.cboCivilStatus->testAttribute(Qt::WA_ForceDisabled));
    for (QRadioButton* o : {w.optMale, w.optFemale, w.optHospPlan[0], w.optHospPlan[1]})
        EXPECT_TRUE(o->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(w.cmdClear->testAttribute(Qt::WA_ForceDisabled));
    // Edit unlocks them again (the age stays locked).
    w.cmdEdit_Click();
    EXPECT_FALSE(w.txtLastName->isReadOnly());
    EXPECT_TRUE(w.txtAge->isReadOnly());
    EXPECT_FALSE(w.cboCivilStatus->testAttribute(Qt::WA_ForceDisabled));

    w.show();
    w.CloseRegistrationWindow();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Registration, CivilStatusListComesFromTheMasterFile)
{
    registration::frmRegistration w(t.ctx, main);
    t.conn().execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusid, CivilStatus) "
                                    "VALUES ('9', NULL)"));
    w.cboCivilStatus->setEnabled(false);
    w.LoadCivilStatusList();
    QStringList items;
    for (int i = 0; i < w.cboCivilStatus->count(); ++i)
        items << w.cboCivilStatus->itemText(i);
    EXPECT_EQ(items.size(), 7);
    EXPECT_TRUE(items.contains(QStringLiteral("2-MARRIED")));
    EXPECT_TRUE(items.contains(QStringLiteral("9-")));      // a Null status reads as empty
    EXPECT_FALSE(items.contains(QStringLiteral("Single"))); // the fixed list is gone
    EXPECT_FALSE(w.cboCivilStatus->testAttribute(Qt::WA_ForceDisabled));
}

TEST_F(Registration, MedicareTypeWindowListsWhatThePanelLists)
{
    registration::frmRegistration panel(t.ctx, main);
    panel.PrepareMedicareTypeGrid(); // the panel's grid as its button lays it out
    registration::frmMedicareType w(t.ctx);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("    MedicareType"));
    EXPECT_EQ(w.lblTitle->text(), QStringLiteral("    Medicare Type"));
    for (const QString& search : {QString(), QStringLiteral("employed"), QStringLiteral("%")}) {
        w.grdTable->setRowCount(0);
        panel.grdTable->setRowCount(0);
        w.LoadMedicareType(search);
        panel.LoadMedicareType(search);
        ASSERT_EQ(w.grdTable->rowCount(), panel.grdTable->rowCount()) << search.toStdString();
        for (int r = 0; r < w.grdTable->rowCount(); ++r)
            for (int c = 0; c < 3; ++c) {
                ASSERT_TRUE(w.grdTable->item(r, c) && panel.grdTable->item(r, c));
                EXPECT_EQ(w.grdTable->item(r, c)->text(), panel.grdTable->item(r, c)->text());
            }
    }
    w.LoadMedicareType(QStringLiteral("employed"));
    EXPECT_EQ(w.grdTable->rowCount(), 2);

    // Select does nothing; Close and Escape unload the window.
    w.show();
    w.cmdSelect->click();
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.show();
    w.cmdClose->click();
    EXPECT_FALSE(w.isVisible());
}
