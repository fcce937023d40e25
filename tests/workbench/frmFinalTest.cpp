#include "WorkbenchTestSupport.h"

#include "requests/frmRequestEntry.h"
#include "support/HostileInputs.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using workbench::frmFinal;

namespace {

class Workbench : public test::WorkbenchFixture {};

// Every banner box after the first tick: an in-patient (260140) and an
// outpatient (5001B); " " and "" are the boxes' initial texts, kept.
TEST_F(Workbench, BannerSourcesOfInPatientsAndOutpatients)
{
    struct Box {
        const char* name;
        QLineEdit* frmFinal::*box;
        const char* inPatient;
        const char* outPatient;
    };
    const Box boxes[] = {
        {"txtPatient", &frmFinal::txtPatient, "DELA CRUZ ,JUAN SANTOS", "DOMINGO ,CORAZON SALVADOR"},
        {"txtId", &frmFinal::txtId, "260140", "5001B"},
        {"txtPno", &frmFinal::txtPno, "10020031", "10020333"},
        {"txtRoom", &frmFinal::txtRoom, "W201", "OPD"},
        {"txtDob", &frmFinal::txtDob, "05/14/1961", "10/03/1959"},
        {"txtSex", &frmFinal::txtSex, "M", "F"},
        {"txtStatus", &frmFinal::txtStatus, "SINGLE", "SINGLE"},
        {"txtAge", &frmFinal::txtAge, "64", "66"},
        {"txtBT", &frmFinal::txtBT, "O+", ""},
        {"txtDiagnosis", &frmFinal::txtDiagnosis, "END STAGE RENAL DISEASE SECONDARY TO HYPERTENSIVE NEPHROSCLEROSIS",
         " "},
        {"txtDoctor1", &frmFinal::txtDoctor1, "ROMEO SANTOS VILLAREAL", "ROMEO SANTOS VILLAREAL"},
        {"txtDoctor2", &frmFinal::txtDoctor2, "ISABEL MACARAEG VILLANUEVA", "ISABEL MACARAEG VILLANUEVA"},
        {"txtDoctor3", &frmFinal::txtDoctor3, " ", "RESIDENT ON DUTY NEPHROLOGY"},
        {"txtDateAdmitted", &frmFinal::txtDateAdmitted, "02/10/2026", "02/20/2026"},
        {"txtBp", &frmFinal::txtBp, " ", "140/90"},
        {"txtATemp", &frmFinal::txtATemp, " ", "36.8"},
        {"txtAWt", &frmFinal::txtAWt, " ", "58.5"},
        {"txtAdiet", &frmFinal::txtAdiet, "RENAL DIET", ""},
        {"txtAccount", &frmFinal::txtAccount, "PERSONAL", "PERSONAL"},
        {"txtAccountNum", &frmFinal::txtAccountNum, "10020031", "10020333"},
        {"txtChiefComplaints", &frmFinal::txtChiefComplaints, "BODY WEAKNESS AND BIPEDAL EDEMA",
         "SCHEDULED MAINTENANCE HEMODIALYSIS"},
        {"txtMannerOfAdmission", &frmFinal::txtMannerOfAdmission, "REFERRED BY PHYSICIAN", "WALK-IN"},
        {"txtADMDiagnosis", &frmFinal::txtADMDiagnosis,
         "END STAGE RENAL DISEASE SECONDARY TO HYPERTENSIVE NEPHROSCLEROSIS", " "},
        {"txtImpression", &frmFinal::txtImpression, "CKD STAGE 5, FOR HEMODIALYSIS", " "},
    };
    for (const bool in : {true, false}) {
        SCOPED_TRACE(in ? "in-patient" : "outpatient");
        frmFinal& w = in ? open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"))
                         : open(QStringLiteral("5001B"), QStringLiteral("10020333"), QStringLiteral("O"));
        for (const Box& b : boxes)
            EXPECT_EQ((w.*b.box)->text(), QString::fromUtf8(in ? b.inPatient : b.outPatient)) << b.name;
        EXPECT_FALSE(w.txtPatient->isReadOnly() == false);
        EXPECT_FALSE(w.txtStatus->isReadOnly()); // the one box the nurse may correct
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Workbench, NameRuleTrimsOnTheRightOnly)
{
    struct Case {
        const char *last, *first, *middle, *banner, *full;
    };
    const Case cases[] = {
        {"SANTOS  ", "ANA  ", "  ", "SANTOS ,ANA ", "ANA  SANTOS"},
        {"DELA CRUZ", "JUAN", "SANTOS", "DELA CRUZ ,JUAN SANTOS", "JUAN SANTOS DELA CRUZ"},
        {" REYES ", "MA. LUZ ", "", " REYES ,MA. LUZ ", "MA. LUZ   REYES"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workbench::BannerName(c.last, c.first, c.middle), QString::fromUtf8(c.banner));
        EXPECT_EQ(workbench::FullName(c.last, c.first, c.middle), QString::fromUtf8(c.full));
    }

    // Stored with trailing blanks and no middle name, through the banner.
    tc.database.insert(
        QStringLiteral("PATIENT_DATA..tbMaster"),
        {{"HospNum", "10029999"}, {"LastName", "SANTOS   "}, {"FirstName", "ANA  "}, {"MiddleName", "  "}});
    tc.database.insert(QStringLiteral("PATIENT_DATA..tbPatient"),
                       {{"Idnum", "269999"}, {"HospNum", "10029999"}, {"Roomid", "W202"}});
    frmFinal& w = open(QStringLiteral("269999"), QStringLiteral("10029999"), QStringLiteral("I"));
    EXPECT_EQ(w.txtPatient->text(), QStringLiteral("SANTOS ,ANA "));
    EXPECT_EQ(w.PatientFullName, QStringLiteral("ANA  SANTOS"));
    EXPECT_EQ(w.txtAdiet->text(), QString()); // no diet row: empty, not a blank
}

// What each path writes of the process-wide values, and what it leaves.
TEST_F(Workbench, ProcessWideValuesOfEachPath)
{
    auto& v = tc.ctx.workbench;
    const QString earlier = QStringLiteral("EARLIER");
    auto preset = [&] {
        v.gAdmissionDate = v.gDischargeDate = v.gRoomID = v.gPatientAddress = v.gAttendingDoctorCode = earlier;
        v.gPatientCompany = earlier;
        v.gHospitalBillSummarized = 999;
        tc.ctx.patient.gRoomClassID = earlier;
    };

    preset();
    frmFinal& in = open(QStringLiteral("260146"), QStringLiteral("10020112"), QStringLiteral("I"));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("B"));
    EXPECT_EQ(v.gAttendingDoctorCode, QStringLiteral("D012"));
    EXPECT_EQ(v.gPatientAddress, QStringLiteral("7 BONIFACIO ST., SAN ISIDRO, 3100"));
    EXPECT_EQ(v.gPatientCompany, QStringLiteral("MAHARLIKA RICE MILLS CORP."));
    EXPECT_EQ(in.txtAccount->text(), QStringLiteral("MAHARLIKA RICE MILLS CORP."));
    EXPECT_EQ(in.txtAdiet->text(), QStringLiteral("REGULAR DIET"));
    EXPECT_EQ(in.PatientAccountNumber, QStringLiteral("10020112")); // the master's, read last
    EXPECT_EQ(in.PatientFullName, QStringLiteral("ANTONIO GARCIA REYES"));
    EXPECT_EQ(v.gHospitalBillSummarized, 0.0); // no summary: cleared, not the earlier 999
    // Nothing of the earlier patient stays: the admission's own values.
    EXPECT_EQ(v.gAdmissionDate, QStringLiteral("02/12/2026 10:14:00 AM"));
    EXPECT_EQ(v.gDischargeDate, QString());
    EXPECT_EQ(v.gRoomID, QStringLiteral("P305"));
    EXPECT_EQ(v.gPendingExamText, QStringLiteral("The same exam had been requested at..."));
    EXPECT_EQ(v.gPendingExamSuffix, QStringLiteral("   and it is Pending..."));
    EXPECT_TRUE(v.gFinalXrayTabFlag && v.gFinalCTTabFlag && v.gFinalRehabTabFlag && v.gFinalSummaryTabFlag);
    in.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    preset();
    frmFinal& first = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    EXPECT_EQ(v.gHospitalBillSummarized, 27890.0);
    first.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    preset();
    frmFinal& out = open(QStringLiteral("5001B"), QStringLiteral("10020333"), QStringLiteral("O"));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("A"));
    EXPECT_EQ(v.gRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(v.gAdmissionDate, QStringLiteral("02/20/2026 01:00:00 PM"));
    EXPECT_EQ(v.gDischargeDate, QString());                    // no discharge date
    EXPECT_EQ(v.gAttendingDoctorCode, QStringLiteral("D010")); // the visit row's DoctorID1
    EXPECT_EQ(v.gPatientAddress, QString());                   // the outpatient path writes no address
    EXPECT_EQ(v.gPatientCompany, QStringLiteral("PERSONAL"));  // only the load step's account name
    EXPECT_EQ(out.PatientAccountNumber, QStringLiteral("10020333"));
    EXPECT_GT(v.gHospitalBillSummarized, 0.0);
}

// The in/out path: the selected row's type decides; without a row, the number.
TEST_F(Workbench, PathFollowsTheSelectedRowElseTheNumber)
{
    frmFinal& wrongType = open(QStringLiteral("5001B"), QStringLiteral("10020333"), QStringLiteral("I"));
    EXPECT_EQ(wrongType.txtPatient->text(), QStringLiteral(" ")); // ValidateAdmission of a visit number fails quietly
    EXPECT_EQ(wrongType.txtId->text(), QStringLiteral("5001B"));
    EXPECT_EQ(wrongType.txtAccount->text(), QStringLiteral("PERSONAL"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    wrongType.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmFinal& noRow = open(QStringLiteral("5001B"), QStringLiteral("10020333"), std::nullopt);
    EXPECT_EQ(noRow.txtRoom->text(), QStringLiteral("OPD"));
    noRow.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmFinal& noRowIn = open(QStringLiteral("260140"), QStringLiteral("10020031"), std::nullopt);
    EXPECT_EQ(noRowIn.txtRoom->text(), QStringLiteral("W201"));
}

// The load step fills the numbers; the patient arrives at the first tick of
// the zero-delay timer, with the meter up meanwhile.
TEST_F(Workbench, PatientLoadsAtTheFirstTick)
{
    selectedType = QStringLiteral("I");
    tc.ctx.patient.gSelectedIdNum = QStringLiteral("260140");
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020031");
    // Another window reads a banner box of a workbench not loaded: it loads, hidden.
    QLineEdit* id = frmFinal::BannerId(tc.ctx);
    frmFinal* w = frmFinal::loaded(tc.ctx);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(id->text(), QStringLiteral("260140"));
    EXPECT_EQ(w->txtPatient->text(), QStringLiteral(" "));
    EXPECT_EQ(w->txtBT->text(), QString());
    EXPECT_EQ(w->txtAccount->text(), QStringLiteral("PERSONAL"));
    EXPECT_EQ(w->tabSSTab1->currentIndex(), 0);
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(w->Timer1->isSingleShot());
    EXPECT_EQ(w->Timer1->interval(), 0);

    QTRY_VERIFY(!w->Timer1->isActive());
    EXPECT_EQ(w->txtPatient->text(), QStringLiteral("DELA CRUZ ,JUAN SANTOS"));
    EXPECT_FALSE(w->pctMeter->isVisible());
    EXPECT_EQ(w->ProgressBarMeter->value(), 100);
    EXPECT_EQ(frmFinal::BannerDiet(tc.ctx), w->txtAdiet); // the same instance
}

// Showing the open workbench again keeps its patient; a new opening after a
// close starts from the initial texts and keeps the earlier values it does not write.
TEST_F(Workbench, OpeningAgainAndAfterClosing)
{
    tc.ctx.patient.gSelectedIdNum = QStringLiteral("5001B");
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020333");
    selectedType = QStringLiteral("O");
    frmFinal::Open(tc.ctx, -1, false);
    frmFinal& w = *frmFinal::loaded(tc.ctx);
    w.Timer1_Timer();
    EXPECT_EQ(tc.ctx.workbench.gRoomID, QStringLiteral("OPD"));

    tc.ctx.patient.gSelectedIdNum = QStringLiteral("260140");
    frmFinal::Open(tc.ctx, 5, false);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &w);
    EXPECT_EQ(w.txtId->text(), QStringLiteral("5001B"));
    EXPECT_EQ(w.tabSSTab1->currentIndex(), 5);
    w.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), nullptr);

    frmFinal& b = open(QStringLiteral("260143"), QStringLiteral("10020045"), QStringLiteral("I"));
    EXPECT_EQ(b.txtBp->text(), QStringLiteral(" "));
    EXPECT_EQ(b.txtDoctor3->text(), QStringLiteral(" "));
    EXPECT_EQ(b.txtAdiet->text(), QStringLiteral("RENAL DIABETIC DIET"));
    b.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmFinal& unknownDiet = open(QStringLiteral("260152"), QStringLiteral("10020177"), QStringLiteral("I"));
    EXPECT_EQ(unknownDiet.txtAdiet->text(), QString()); // a diet code the diet file lacks: Null diet
    // The in-patient's own admission, not the outpatient's visit before.
    EXPECT_EQ(tc.ctx.workbench.gRoomID, QStringLiteral("ICU2"));
    EXPECT_EQ(tc.ctx.workbench.gAdmissionDate, QStringLiteral("02/14/2026 12:28:00 PM"));
}

TEST_F(Workbench, ClosePaths)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.show();
    tc.messages.answer(ui::Answer::No);
    w.cmdExit->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Do you want to cancel?"));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &w);
    EXPECT_TRUE(w.isVisible());

    tc.messages.answer(ui::Answer::Yes);
    w.cmdView[1]->click(); // the tracking page's exit runs the same Exit
    EXPECT_EQ(searchClosed, 1);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The close box: the workbench goes, the patient search stays.
    frmFinal& again = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    again.show();
    again.close();
    EXPECT_EQ(searchClosed, 1);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Escape does not close it.
    frmFinal& third = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    third.show();
    QTest::keyClick(&third, Qt::Key_Escape);
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &third);
}

TEST_F(Workbench, SaveRefusesAnEmptyOrderGrid)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.show();
    w.cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("No data to be saved!"));
}

TEST_F(Workbench, F6F7AndTheRequestButtonsOpenTheRequestEntriesForTheBannersPatient)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.show();
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    const int shown = tc.modal.shownCount();
    QStringList opened;
    for (int i = 0; i < 4; ++i)
        tc.modal.then([&](QDialog& d) {
            opened.append(d.objectName() + u' ' + d.findChild<QTableWidget*>()->item(0, 0)->text());
            return int(QDialog::Rejected);
        });
    QTest::keyClick(&w, Qt::Key_F6);
    QTest::keyClick(&w, Qt::Key_F7);
    w.cmdNextPatient[1]->click();
    w.cmdNextPatient[2]->click();
    EXPECT_EQ(opened, (QStringList{"frmPHEntry  1", "frmCSREntry  1", "frmPHEntry  1", "frmCSREntry  1"}));
    auto& ph = static_cast<requests::frmRequestEntry&>(*tc.ctx.gFrmPHEntry);
    EXPECT_EQ(ph.txtIDNum, "260140");
    EXPECT_EQ(ph.txtHospNum, "10020031");
    // Without the right nothing opens.
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
    QTest::keyClick(&w, Qt::Key_F6);
    EXPECT_EQ(tc.messages.last().text, "You don't have enough rights to perform this operation.");
    EXPECT_EQ(tc.modal.shownCount(), shown + 4);
}

} // namespace

namespace {

class WorkbenchChecks : public test::WorkbenchFixture {};

// Billing has closed an account when its billing date is neither Null nor the zero date.
TEST_F(WorkbenchChecks, HasBillingDateReadsTheBannerNumber)
{
    tc.database.insert(
        QStringLiteral("PATIENT_DATA..tbPatient"),
        {{"Idnum", "269998"}, {"HospNum", "10020031"}, {"BillingDate", QDateTime(QDate(1900, 1, 1), QTime(0, 0))}});
    struct Case {
        const char* id;
        bool closed;
    };
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    for (const Case c : {Case{"260140", false}, Case{"260149", true}, Case{"5003B", true}, Case{"5001B", false},
                         Case{"269998", false}, Case{"999999", false}, Case{"1' OR '1'='1", false}}) {
        w.txtId->setText(QString::fromUtf8(c.id));
        EXPECT_EQ(w.HasBillingDate(), c.closed) << c.id;
    }
}

// Numbers nobody knows, hostile ones included: no message, the banner keeps
// the numbers, the account boxes and its initial texts.
TEST_F(WorkbenchChecks, UnknownAndHostileNumbersLoadNothing)
{
    for (const QString& id : test::hostileInputs()) {
        SCOPED_TRACE(id.toStdString());
        frmFinal& w = open(id, id, std::nullopt);
        EXPECT_EQ(w.txtId->text(), id);
        EXPECT_EQ(w.txtPatient->text(), QStringLiteral(" "));
        EXPECT_EQ(w.txtAccount->text(), QStringLiteral(" "));
        EXPECT_FALSE(w.mshflexProcessed[1]->isEnabled());
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

} // namespace

TEST_F(Workbench, AssessmentButtonOpensTheCashAssessmentForTheBannersPatient)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.show();
    // The patient list's selected row is another patient: the window follows the banner.
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020045");
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    QString header;
    tc.modal.then([&](QDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("txtSname"));
        auto* id = d.findChild<QLineEdit*>(QStringLiteral("txtIdnum"));
        header = d.objectName() + u' ' + name->text() + u' ' + id->text();
        return int(QDialog::Rejected);
    });
    w.cmdNextPatient[4]->click();
    EXPECT_EQ(header, "frmAssessmentEntry DELA CRUZ, JUAN S. 260140");
    // The window checks the right itself.
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
    const int shown = tc.modal.shownCount();
    w.cmdNextPatient[4]->click();
    EXPECT_EQ(tc.messages.last().text, "You don't have enough rights to perform this operation.");
    EXPECT_EQ(tc.modal.shownCount(), shown);
}

TEST_F(Workbench, AssessmentStatusButtonOpensTheStatusList)
{
    frmFinal& w = open(QStringLiteral("260140"), QStringLiteral("10020031"), QStringLiteral("I"));
    w.show();
    QString opened;
    tc.modal.then([&](QDialog& d) {
        opened = d.objectName() + u' ' + d.windowTitle();
        return int(QDialog::Rejected);
    });
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO"); // the button asks for isMaintenance
    w.cmdNextPatient[6]->click();
    EXPECT_EQ(opened, "frmAssessStatus Assessment Status");
}
