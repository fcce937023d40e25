// Roads of the discharge: the nurse's discharge notice from the workbench,
// billing's clearance from the notice list, the unit's final discharge.
#include "RoadHarness.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString joined(const road::Road& r)
{
    return r.metTexts().join(u'\n');
}

// The notice list's row of an admission number (-1 when it is not listed).
int noticeRow(QTreeWidget* list, const QString& idNum)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(2) == idNum)
            return i;
    return -1;
}

// The nurse sends the notice (F9 on the workbench); billing has not cleared it,
// so the notice list shows it and the unit cannot discharge yet.
TEST(DischargeRoads, TheNurseSendsTheNotice)
{
    road::Road r;
    const QString idNum = QStringLiteral("5002B");
    r.selectPatient(idNum);
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        r.onModal(QStringLiteral("Discharge Order"), [&](QWidget& order) {
            EXPECT_EQ(road::Road::cutOff(&order).join(u'\n').toStdString(), "");
            // The dates open at today's.
            EXPECT_FALSE(r.find<QLineEdit>(QStringLiteral("dtpBill"), &order)->text().trimmed().isEmpty());
            r.type(QStringLiteral("txtMedDiagnosis"), QStringLiteral("end stage renal disease"), &order);
            r.type(QStringLiteral("txtRemarks"), QStringLiteral("for home"), &order);
            r.validateUser();
            r.click(QStringLiteral("Save"), &order);
        });
        r.press(Qt::Key_F9);
        EXPECT_TRUE(r.allAnswered()) << joined(r).toStdString();
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
    const db::Recordset notice = r.rows(
        QStringLiteral("select HospNum, RoomID, DischargeNurse, FinalDiagnosis, Remarks, RecordStatus, ClearDate "
                       "from HEMODIALYSIS..tbKidneyDischargeNotice where IdNum = ?"),
        {idNum});
    ASSERT_EQ(notice.recordCount(), 1);
    EXPECT_EQ(notice.text(QStringLiteral("HospNum")).toStdString(), "10020356");
    EXPECT_EQ(notice.text(QStringLiteral("RoomID")).toStdString(), "OPD");
    EXPECT_EQ(notice.text(QStringLiteral("DischargeNurse")).toStdString(), "DEMO");
    EXPECT_EQ(notice.text(QStringLiteral("FinalDiagnosis")).toStdString(), "END STAGE RENAL DISEASE");
    EXPECT_EQ(notice.text(QStringLiteral("Remarks")).toStdString(), "FOR HOME");
    EXPECT_EQ(notice.text(QStringLiteral("RecordStatus")).toStdString(), "S");
    EXPECT_TRUE(notice.isNull(QStringLiteral("ClearDate")));

    // Billing's list shows the notice; closed without a choice, nothing opens.
    r.onModal(QStringLiteral("Discharge Notice"), [&](QWidget& list) {
        EXPECT_EQ(road::Road::cutOff(&list).join(u'\n').toStdString(), "");
        EXPECT_GE(noticeRow(r.find<QTreeWidget>(QStringLiteral("lvwRequest"), &list), idNum), 0);
        r.click(QStringLiteral("cmdClose"), &list);
    });
    r.menu({QStringLiteral("Maintenance"), QStringLiteral("Discharge Notice")});
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();

    // Without billing's date on the list the discharge is refused.
    r.selectPatient(idNum);
    r.answer(QStringLiteral("Unable to proceed, Patient not yet clear from Billing Department."));
    r.click(QStringLiteral("( Discharge Patient )"));
    EXPECT_TRUE(r.allAnswered()) << joined(r).toStdString();
    EXPECT_TRUE(
        r.scalar(QStringLiteral("select Dcrdate from HEMODIALYSIS..tbHemoMaster where IDnum = ?"), {idNum}).isNull());
}

// Billing clears the notice of a billed visit; then the unit discharges it with
// a result, a disposition and how the patient left.
TEST(DischargeRoads, BillingClearsThenTheUnitDischarges)
{
    road::Road r;
    const QString idNum = QStringLiteral("5003B");
    r.onModal(QStringLiteral("Discharge Notice"), [&](QWidget& list) {
        auto* notices = r.find<QTreeWidget>(QStringLiteral("lvwRequest"), &list);
        const int row = noticeRow(notices, idNum);
        ASSERT_GE(row, 0);
        r.onModal(QStringLiteral("Clear Patient"), [&](QWidget& clear) {
            EXPECT_EQ(road::Road::cutOff(&clear).join(u'\n').toStdString(), "");
            EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtAdmNo"), &clear)->text(), idNum);
            EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtClearDate"), &clear)->text().toStdString(), "For clearing");
            r.type(QStringLiteral("txtClearRemarks"), QStringLiteral("PAID IN FULL"), &clear);
            r.validateUser();
            r.answer(QStringLiteral("Patient has been cleared for discharge."));
            r.click(QStringLiteral("cmdSave"), &clear);
        });
        r.doubleClick(notices, row, 0);
    });
    r.menu({QStringLiteral("Maintenance"), QStringLiteral("Discharge Notice")});
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
    const db::Recordset cleared =
        r.rows(QStringLiteral(
                   "select ClearDate, UserId, ClearRemarks from HEMODIALYSIS..tbKidneyDischargeNotice where IdNum = ?"),
               {idNum});
    ASSERT_EQ(cleared.recordCount(), 1);
    EXPECT_FALSE(cleared.isNull(QStringLiteral("ClearDate")));
    EXPECT_EQ(cleared.text(QStringLiteral("UserId")).toStdString(), "DEMO");
    EXPECT_EQ(cleared.text(QStringLiteral("ClearRemarks")).toStdString(), "PAID IN FULL");

    // A cleared notice opens read-only: nothing more to save.
    r.onModal(QStringLiteral("Discharge Notice"), [&](QWidget& list) {
        auto* notices = r.find<QTreeWidget>(QStringLiteral("lvwRequest"), &list);
        r.onModal(QStringLiteral("Clear Patient"), [&](QWidget& clear) {
            EXPECT_FALSE(r.has(QStringLiteral("cmdSave"), &clear));
            r.click(QStringLiteral("cmdIgnore"), &clear);
        });
        r.doubleClick(notices, noticeRow(notices, idNum), 0);
    });
    r.menu({QStringLiteral("Maintenance"), QStringLiteral("Discharge Notice")});
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();

    r.selectPatient(idNum);
    r.onModal(QStringLiteral("Name: "), [&](QWidget& menu) {
        EXPECT_EQ(road::Road::cutOff(&menu).join(u'\n').toStdString(), "");
        r.choose(r.find<QComboBox>(QStringLiteral("cmbResult"), &menu), QStringLiteral("Improved"));
        r.choose(r.find<QComboBox>(QStringLiteral("cmbDisposition"), &menu), QStringLiteral("Discharged"));
        r.click(QStringLiteral("Ambulatory"), &menu);
        r.type(QStringLiteral("txtRemarks"), QStringLiteral("STABLE"), &menu);
        r.answer(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
                 QStringLiteral("Yes"));
        r.validateUser();
        r.answer(QStringLiteral("Patient Successfully Discharged !"));
        r.click(QStringLiteral("Save"), &menu);
    });
    r.click(QStringLiteral("( Discharge Patient )"));
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();

    EXPECT_FALSE(
        r.scalar(QStringLiteral("select Dcrdate from HEMODIALYSIS..tbHemoMaster where IDnum = ?"), {idNum}).isNull());
    EXPECT_FALSE(
        r.scalar(QStringLiteral("select DcrDate from PATIENT_DATA..tbOutPatient where Idnum = ?"), {idNum}).isNull());
    const db::Recordset discharge =
        r.rows(QStringLiteral("select HospNum, UserID, ResultID, DispositionID, DischargeMode, Remarks, DeathDate from "
                              "HEMODIALYSIS..tbHemoDischarge where IdNum = ?"),
               {idNum});
    ASSERT_EQ(discharge.recordCount(), 1);
    EXPECT_EQ(discharge.text(QStringLiteral("HospNum")).toStdString(), "10020372");
    EXPECT_EQ(discharge.text(QStringLiteral("UserID")).toStdString(), "DEMO");
    EXPECT_EQ(discharge.text(QStringLiteral("ResultID")).toStdString(), "2");
    EXPECT_EQ(discharge.text(QStringLiteral("DispositionID")).toStdString(), "1");
    EXPECT_EQ(discharge.text(QStringLiteral("DischargeMode")).toStdString(), "4");
    EXPECT_EQ(discharge.text(QStringLiteral("Remarks")).toStdString(), "STABLE");
    EXPECT_TRUE(discharge.isNull(QStringLiteral("DeathDate")));
    // Searched again, the list leaves the discharged patient out.
    r.click(QStringLiteral("vkcmdSearch"));
    EXPECT_THROW(r.selectPatient(idNum), road::Blocked);
}

} // namespace
