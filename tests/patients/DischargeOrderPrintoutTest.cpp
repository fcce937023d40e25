// The discharge order's printout: its values at the window's opening, after a
// final send on either way, and the printout rendered from them; the final
// discharge's date test.

#include "PatientListFixture.h"
#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "patients/frmDischargeMenu.h"
#include "patients/frmHBPS.h"
#include "shared/ReportTestSupport.h"
#include "shared/reports/frmReportviewer.h"
#include "support/ScriptedMessages.h"
#include "workbench/frmFinal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

class DischargeOrderPrintout : public ::testing::Test {
protected:
    test::ReportContext t;
    components::FinderDialog finder;

    void SetUp() override
    {
        QString server;
        finder.InitConnection(server, &t.conn());
        t.ctx.gFinderDialog = &finder;
        t.ctx.session.gServerDateTime = test::TestDatabase::pinnedNow();
        t.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE1");
    }
    void TearDown() override
    {
        // A report window may take others with it: delete only those still there.
        QList<QPointer<QWidget>> reports;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<shared::frmReport*>(w))
                reports.append(w);
        for (const QPointer<QWidget>& w : reports)
            delete w.data();
        t.ctx.gFrmFinal.reset();
    }
    std::unique_ptr<patients::frmHBPS> open(const char* idNum, const char* hospNum, const char* status = "")
    {
        workbench::frmFinal& bench = workbench::frmFinal::instance(t.ctx);
        bench.txtId->setText(QString::fromLatin1(idNum));
        bench.txtPno->setText(QString::fromLatin1(hospNum));
        bench.txtStatus->setText(QString::fromLatin1(status));
        auto w = std::make_unique<patients::frmHBPS>(t.ctx);
        w->Load();
        return w;
    }
};

TEST_F(DischargeOrderPrintout, InPatientValuesComeFromTheAdmissionAndTheBoxes)
{
    auto w = open("260149", "10020150");
    const patients::DischargeReportValues& v = w->ReportValues;
    EXPECT_EQ(v.RoomNum, QStringLiteral("S410"));
    EXPECT_EQ(v.Lastname, QStringLiteral("GARCIA"));
    EXPECT_EQ(v.Hospnum, QStringLiteral("10020150"));
    EXPECT_EQ(v.Idnum, QStringLiteral("260149"));
    EXPECT_EQ(v.Sex, QStringLiteral("Female"));
    EXPECT_EQ(v.Status, QStringLiteral("WIDOW"));
    EXPECT_EQ(v.AdmissionDate, QStringLiteral("02/13/2026"));
    EXPECT_EQ(v.AdmissionTime, QStringLiteral("11:21 AM"));
    EXPECT_EQ(v.NoticeDate, QStringLiteral("03/01/2026"));
    EXPECT_EQ(v.NoticeTime, QStringLiteral("02:00 PM"));
    EXPECT_EQ(v.Billupto, QStringLiteral("03/01/2026"));
    EXPECT_EQ(v.DischargeDate, QStringLiteral("03/02/2026"));
    EXPECT_EQ(v.Doctor1, QStringLiteral("CECILIA MAGSINO"));
    // Not an out-patient visit: the out-patient globals are left alone.
    EXPECT_NE(t.ctx.workbench.gRoomID, QStringLiteral("OPD"));

    // After a final send: the bill-up-to and notice come from the boxes.
    w->dtpBill->setText(QStringLiteral("03/05/2026"));
    w->dtpOrder->setText(QStringLiteral("03/04/2026"));
    w->dtpOrderTime->setText(QStringLiteral("10:15 AM"));
    w->LoadDischargeReportData();
    EXPECT_EQ(v.Billupto, QStringLiteral("03/05/2026"));
    EXPECT_EQ(v.NoticeDate, QStringLiteral("03/04/2026"));
    EXPECT_EQ(v.NoticeTime, QStringLiteral("10:15 AM"));
    EXPECT_EQ(v.Lastname, QStringLiteral("GARCIA"));

    w->PrintDischargeOrder();
    shared::frmReport* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<shared::frmReport*>(top))
            viewer = r;
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("PATIENT'S LEDGER"));
    EXPECT_FALSE(viewer->crvReport->DisplayGroupTree);
    const QString html = viewer->crvReport->html();
    for (const char* shown : {"DISCHARGE ORDER", "GARCIA, ELENA MENDOZA", "S410", "260149", "03/05/2026",
                              "03/04/2026 10:15 AM", "CECILIA MAGSINO", "Nurse on duty: NURSE1"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_GE(viewer->crvReport->pageCount(), 1);
    EXPECT_FALSE(t.ctx.report.gCurrentReport);
}

TEST_F(DischargeOrderPrintout, OutPatientWayTakesTheVisitRowAndTheTypedTexts)
{
    auto w = open("5003B", "10020372", "MARRIED");
    const patients::DischargeReportValues& v = w->ReportValues;
    // At the opening the visit sets the out-patient globals and the person's particulars.
    EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("A"));
    EXPECT_EQ(t.ctx.workbench.gRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(t.ctx.workbench.gAdmissionDate, QStringLiteral("02/22/2026"));
    EXPECT_EQ(t.ctx.workbench.gDischargeDate, QString());
    EXPECT_EQ(v.Lastname, QStringLiteral("DE LEON"));
    EXPECT_EQ(v.Sex, QStringLiteral("F"));
    EXPECT_EQ(v.Age, QStringLiteral("55"));
    const QString roomAtOpening = v.RoomNum;

    // A closed admission search reads as the in-patient way; an open one with
    // "Out Patient" chosen takes the out-patient way.
    t.ctx.workbench.patientSearchOption = [](int index) { return index == 1; };
    t.ctx.patient.gRoomClassID.clear();
    t.ctx.workbench.gRoomID.clear();
    w->txtRemarks->setPlainText(QStringLiteral("FOR HOME DIALYSIS"));
    w->txtMedicalFees->setPlainText(QStringLiteral("DR. OCAMPO 1500.00"));
    w->txtMedDiagnosis->setPlainText(QStringLiteral("CKD 5"));
    w->txtOperation->setPlainText(QStringLiteral("AV FISTULA"));
    w->dtpBill->setText(QStringLiteral("03/02/2026"));
    w->LoadDischargeReportData();
    EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("A"));
    EXPECT_EQ(t.ctx.workbench.gRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(t.ctx.workbench.gRequestRemarks, QStringLiteral("FOR HOME DIALYSIS"));
    EXPECT_EQ(v.Lastname, QStringLiteral("DE LEON"));
    EXPECT_EQ(v.Firstname, QStringLiteral("GLORIA"));
    EXPECT_EQ(v.AdmissionDate, QStringLiteral("02/22/2026"));
    EXPECT_EQ(v.AdmissionTime, QStringLiteral("03:22 PM"));
    EXPECT_EQ(v.Status, QStringLiteral("MARRIED"));
    EXPECT_EQ(v.Idnum, QStringLiteral("5003B"));
    EXPECT_EQ(v.Billupto, QStringLiteral("03/02/2026"));
    EXPECT_EQ(v.Doctor1, QStringLiteral("DR. OCAMPO 1500.00"));
    EXPECT_EQ(v.Diagnosis, QStringLiteral("CKD 5"));
    EXPECT_EQ(v.Operation, QStringLiteral("AV FISTULA"));
    EXPECT_EQ(v.RoomNum, roomAtOpening); // the way does not set it

    // A person without a visit: the names keep what they held.
    workbench::frmFinal::instance(t.ctx).txtPno->setText(QStringLiteral("99999999"));
    w->LoadDischargeReportData();
    EXPECT_EQ(v.Lastname, QStringLiteral("DE LEON"));
}

TEST(FinalDischargeDate, CheckDcrTakesTheRangeFromTheAdmissionToTheServerDate)
{
    test::TestContext t{true};
    test::MainStrip strip;
    t.ctx.session.gServerDateTime = test::TestDatabase::pinnedNow(); // 03/02/2026
    strip.txtIDNum->setText(QStringLiteral("5003B"));                // admitted 02/22/2026 03:22 PM
    patients::frmDischargeMenu w(t.ctx, strip.controls(), QStringLiteral("02/22/2026 03:22 PM"));
    const std::pair<QDate, bool> cases[] = {
        {QDate(2026, 2, 21), false},
        {QDate(2026, 2, 22), true}, // the admission day, whatever its time
        {QDate(2026, 3, 2), true},
        {QDate(2026, 3, 3), false},
    };
    for (const auto& [date, inRange] : cases)
        EXPECT_EQ(w.Check_Dcr(date), inRange) << date.toString(Qt::ISODate).toStdString();
    strip.txtIDNum->setText(QStringLiteral("NOSUCH")); // no admission date to compare with
    EXPECT_FALSE(w.Check_Dcr(QDate(2026, 3, 1)));
}

} // namespace
