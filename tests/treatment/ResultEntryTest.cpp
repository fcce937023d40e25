#include "treatment/frmHemoResultEntry.h"
#include "treatment/frmTreatmentSheet.h"

#include "components/session/SessionContext.h"
#include "db/Recordset.h"
#include "flowsheet/frmHemoSheet.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"
#include "ui/CellEditor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using treatment::frmHemoResultEntry;
using treatment::frmTreatmentSheet;

class Selector : public ::testing::Test {
protected:
    test::TestContext t{true};

    void SetUp() override { t.ctx.session.gLoginEmployeeCode = QStringLiteral("EMP1"); }

    QList<QVariantList> calls(const char* procedure)
    {
        QList<QVariantList> out;
        for (const auto& e : t.conn().trace().matching(QString::fromLatin1(procedure)))
            out << e.values;
        return out;
    }
    static QStringList column(QTableWidget* grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
    static void select(QTableWidget* grid, int c, const QString& text)
    {
        const int r = int(column(grid, c).indexOf(text));
        ASSERT_GE(r, 0) << qPrintable(text);
        grid->setCurrentCell(r, c);
    }
    components::SessionContext& session() { return components::SessionContext::instance(t.ctx); }
};

TEST_F(Selector, EntryOpensOnTodaysOutpatientRequestsAndAsksForTheTypeOnTheFirstSearch)
{
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTENTRY");
    t.conn().trace().setEnabled(true);
    frmHemoResultEntry f(t.ctx);
    ASSERT_EQ(calls("spKidney_ListKidneyPatient").size(), 1);
    EXPECT_EQ(calls("spKidney_ListKidneyPatient").first(),
              (QVariantList{QStringLiteral("1"), QString(), QDate::currentDate()}));
    EXPECT_EQ(column(f.MSHKidneyPatient, 2), (QStringList{QStringLiteral("5014B"), QStringLiteral("5015B")}));
    EXPECT_TRUE(f.Frame1->isHidden());
    EXPECT_TRUE(f.cmdExit[1]->isHidden());
    EXPECT_FALSE(f.Frame3->isEnabled());

    // On screen Enter would press the default button (Search).
    f.show();
    f.txtSearch->setFocus();
    QTest::keyClicks(f.txtSearch, QStringLiteral("ab"));
    QTest::keyClick(f.txtSearch, Qt::Key_Return);
    EXPECT_TRUE(t.messages.texts().isEmpty()) << "Enter ran no search";
    f.cmdSearch->click();
    EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("Select Patient Type.")});
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Information);
    EXPECT_TRUE(f.Frame3->isEnabled());
    EXPECT_EQ(calls("spKidney_ListKidneyPatient").size(), 1); // neither Enter nor that Search listed

    struct Case {
        int option;
        const char* label;
        const char* code;
    };
    for (const Case c : {Case{0, "Transaction Date:", "0"}, Case{1, "Admission Date:", "1"}}) {
        f.optType[c.option]->click();
        EXPECT_EQ(f.Label3->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(f.typeCode(), QString::fromLatin1(c.code));
        f.cmdSearch->click();
        EXPECT_EQ(calls("spKidney_ListKidneyPatient").last().first(), QString::fromLatin1(c.code));
    }
}

TEST_F(Selector, ADoubleClickOpensANewSheetAndItsSaveTakesTheRequestOffTheList)
{
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTENTRY");
    frmHemoResultEntry f(t.ctx);
    f.cmdSearch->click();
    f.optType[0]->click();
    f.cmdSearch->click();
    EXPECT_EQ(column(f.MSHKidneyPatient, 2), (QStringList{QStringLiteral("260152"), QStringLiteral("260155")}));
    select(f.MSHKidneyPatient, 2, QStringLiteral("260152"));

    bool shown = false;
    t.modal.then([&](QDialog& d) {
        auto& sheet = dynamic_cast<frmTreatmentSheet&>(d);
        shown = true;
        EXPECT_EQ(sheet.txtIdNum->text(), QStringLiteral("260152"));
        EXPECT_EQ(sheet.txtHospNum->text(), QStringLiteral("10020177"));
        EXPECT_FALSE(sheet.txtName->text().isEmpty());
        EXPECT_EQ(sheet.txtName->text(), sheet.txtName->text().trimmed());
        EXPECT_EQ(sheet.txtRoomID->text(), QStringLiteral("ICU2"));
        EXPECT_EQ(sheet.txtAdmDate->text(), QStringLiteral("02/14/2026"));
        EXPECT_EQ(sheet.txtRefnum->text(), QStringLiteral("KS1010"));
        EXPECT_EQ(sheet.txtItemID->text(), QStringLiteral("HEMO1"));
        EXPECT_TRUE(sheet.txtTransNum->text().isEmpty());
        EXPECT_TRUE(sheet.cmdPrint->isHidden());
        sheet.flxDialysis->setCurrentCell(1, 0);
        QTest::keyClicks(sheet.flxDialysis, QStringLiteral("0"));
        QTest::keyClicks(sheet.T1, QStringLiteral("830"));
        QTest::keyClick(sheet.T1, Qt::Key_Return);
        EXPECT_EQ(sheet.cellEditor()->cellText(1, 0), QStringLiteral("0830"));
        sheet.cmdSave->click();
        return sheet.result();
    });
    f.MSHKidneyPatient_DblClick();
    EXPECT_TRUE(shown);
    EXPECT_EQ(session().strGlobalIdnum(), QStringLiteral("260152"));
    EXPECT_EQ(session().strGlobalHospnum(), QStringLiteral("10020177"));
    EXPECT_EQ(session().strRequestNumber(), QStringLiteral("KS1010"));
    EXPECT_EQ(session().strGlobalPatientType(), QStringLiteral("I"));
    EXPECT_EQ(column(f.MSHKidneyPatient, 2), QStringList{QStringLiteral("260155")});
    EXPECT_EQ(t.database.scalar(QStringLiteral("SELECT Time1 FROM HEMODIALYSIS..tbHemoTreatmentSheet "
                                               "WHERE IdNum = '260152'")),
              QStringLiteral("0830"));
}

TEST_F(Selector, InquirySearchesOneKeyBehindAndReloadsEveryStoredValue)
{
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    t.conn().trace().setEnabled(true);
    frmHemoResultEntry f(t.ctx);
    EXPECT_FALSE(f.Frame1->isHidden());
    EXPECT_FALSE(f.dtAdmDate->isEnabled());
    EXPECT_TRUE(calls("spKidney_ListKidneyPatient").isEmpty());

    QTest::keyClicks(f.txtSearch, QStringLiteral("abc"));
    QTest::keyClick(f.txtSearch, Qt::Key_Return);
    const QList<QVariantList> searched = calls("spSearchPatientsWithResult");
    ASSERT_EQ(searched.size(), 4);
    EXPECT_EQ(searched.at(0).first(), QString());
    EXPECT_EQ(searched.at(1).first(), QStringLiteral("a"));
    EXPECT_EQ(searched.at(2).first(), QStringLiteral("ab"));
    EXPECT_EQ(searched.at(3).first(), QStringLiteral("abc"));

    f.txtSearch->clear();
    f.cmdSearch->click();
    select(f.MSHKidneyPatient, 1, QStringLiteral("10020031"));
    f.MSHKidneyPatient->setCurrentCell(f.MSHKidneyPatient->currentRow(), 2);
    const QString name = f.MSHKidneyPatient->currentItem()->text();
    f.MSHKidneyPatient_Click();
    EXPECT_EQ(calls("spGetResults").last().first(), name); // the clicked column's text
    EXPECT_FALSE(f.cmdExit[1]->isEnabled());
    select(f.MSHFlexKidneyList, 4, QStringLiteral("TS000001"));
    f.MSHFlexKidneyList_Click();
    EXPECT_TRUE(f.cmdExit[1]->isEnabled());

    bool shown = false;
    t.modal.then([&](QDialog& d) {
        auto& sheet = dynamic_cast<frmTreatmentSheet&>(d);
        shown = true;
        EXPECT_EQ(sheet.txtTransNum->text(), QStringLiteral("TS000001"));
        EXPECT_EQ(sheet.txtName->text(), name);
        EXPECT_EQ(sheet.txtComplaints->text(), QStringLiteral("NONE"));
        EXPECT_EQ(sheet.cmbHeparin->currentText(), QStringLiteral("Regular: 3:1:1:1"));
        EXPECT_EQ(sheet.cmbGI_Pre->currentText(), QString()); // stored as a blank, trimmed
        EXPECT_EQ(sheet.txtTimeOn->text(), QStringLiteral("08:00"));
        EXPECT_EQ(sheet.cellEditor()->cellText(3, 7), QStringLiteral("1.1"));
        EXPECT_TRUE(sheet.optMachineTest[0]->isChecked());
        EXPECT_TRUE(sheet.optResTest[1]->isChecked());
        EXPECT_TRUE(sheet.optPTYPE[0]->isChecked());
        EXPECT_TRUE(sheet.txtTreatmentNum->isEnabled()); // PHILHEALTH
        EXPECT_FALSE(sheet.cmdPrint->isHidden());
        EXPECT_TRUE(sheet.txtRefnum->text().isEmpty());
        return int(QDialog::Rejected);
    });
    f.cmdExit[1]->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(calls("spretrieveresults").last().first(), QStringLiteral("TS000001"));
    EXPECT_EQ(session().strRequestNumber(), QStringLiteral("TS000001"));
    EXPECT_EQ(session().strGlobalPatientType(), QStringLiteral("I"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Selector, EnterOnAGridRowDoesWhatTheMouseDoes)
{
    // Entry: Enter on a request opens its sheet (and presses no Search).
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTENTRY");
    t.conn().trace().setEnabled(true);
    {
        frmHemoResultEntry f(t.ctx);
        select(f.MSHKidneyPatient, 2, QStringLiteral("5015B"));
        QString opened;
        t.modal.then([&](QDialog& d) {
            opened = dynamic_cast<frmTreatmentSheet&>(d).txtIdNum->text();
            return int(QDialog::Rejected);
        });
        QTest::keyClick(f.MSHKidneyPatient, Qt::Key_Return);
        EXPECT_EQ(opened, QStringLiteral("5015B"));
        EXPECT_TRUE(t.messages.texts().isEmpty());
    }

    // Inquiry: Enter on a patient lists the sheets, Enter on a sheet opens it.
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    frmHemoResultEntry f(t.ctx);
    f.cmdSearch->click();
    select(f.MSHKidneyPatient, 1, QStringLiteral("10020031"));
    QTest::keyClick(f.MSHKidneyPatient, Qt::Key_Enter);
    ASSERT_FALSE(calls("spGetResults").isEmpty());
    EXPECT_EQ(calls("spGetResults").last().first(), QStringLiteral("10020031"));
    select(f.MSHFlexKidneyList, 4, QStringLiteral("TS000001"));
    QString transNum;
    t.modal.then([&](QDialog& d) {
        transNum = dynamic_cast<frmTreatmentSheet&>(d).txtTransNum->text();
        return int(QDialog::Rejected);
    });
    QTest::keyClick(f.MSHFlexKidneyList, Qt::Key_Return);
    EXPECT_EQ(transNum, QStringLiteral("TS000001"));
    EXPECT_TRUE(t.messages.texts().isEmpty());
}

TEST_F(Selector, ABlankRowOrARecordNotFoundOpensNoSheet)
{
    // Inquiry: Select right after opening has no result chosen; a stored sheet that reads no row.
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    t.conn().trace().setEnabled(true);
    {
        frmHemoResultEntry f(t.ctx);
        f.cmdExit[1]->click();
        EXPECT_TRUE(calls("spretrieveresults").isEmpty());
        f.cmdSearch->click();
        select(f.MSHKidneyPatient, 1, QStringLiteral("10020031"));
        f.MSHKidneyPatient_Click();
        select(f.MSHFlexKidneyList, 4, QStringLiteral("TS000001"));
        f.MSHFlexKidneyList->currentItem()->setText(QStringLiteral("TS999999"));
        f.MSHFlexKidneyList_Click();
        f.cmdExit[1]->click();
        EXPECT_EQ(calls("spretrieveresults").size(), 1);
        EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("No record found.")});
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Hemodialysis"));
        EXPECT_EQ(t.messages.last().icon, ui::Icon::Information);
        EXPECT_NE(f.result(), int(QDialog::Accepted)) << "the selector stays";
    }

    // Entry: a blank row, then a request whose admission reads no row.
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTENTRY");
    t.messages.clear();
    frmHemoResultEntry f(t.ctx);
    f.MSHKidneyPatient->setRowCount(f.MSHKidneyPatient->rowCount() + 1);
    f.MSHKidneyPatient->setCurrentCell(f.MSHKidneyPatient->rowCount() - 1, 1);
    f.MSHKidneyPatient_DblClick();
    EXPECT_TRUE(calls("spGetHemoAdmDetails").isEmpty());
    select(f.MSHKidneyPatient, 2, QStringLiteral("5015B"));
    f.MSHKidneyPatient->item(f.MSHKidneyPatient->currentRow(), 2)->setText(QStringLiteral("9999B"));
    f.MSHKidneyPatient_DblClick();
    EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("No record found.")});
    EXPECT_EQ(t.modal.shownCount(), 0) << "no sheet opened";
}

TEST(PatientType, ByTheAdmissionNumber)
{
    EXPECT_EQ(treatment::patientTypeOf(QStringLiteral("260140")), QStringLiteral("I"));
    EXPECT_EQ(treatment::patientTypeOf(QStringLiteral("5001B")), QStringLiteral("O"));
    EXPECT_EQ(treatment::patientTypeOf(QString()), QStringLiteral("O"));
}

TEST_F(Selector, ResultEntryWithoutOpenLogBookRowsAnswersNoRecordsFound)
{
    t.conn().execute(QStringLiteral("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET RecordStatus = 'R'"));
    treatment::openResultSelector(t.ctx, nullptr, QStringLiteral("RESULTENTRY"));
    EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("No Records Found...")});
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Verification"));
    EXPECT_EQ(t.modal.shownCount(), 0);
    EXPECT_TRUE(session().Dialysis());

    treatment::openResultSelector(t.ctx, nullptr, QStringLiteral("RESULTINQUIRY"));
    EXPECT_EQ(t.modal.shownCount(), 1);
    EXPECT_EQ(t.ctx.flow.gResultEntryMode, QStringLiteral("RESULTINQUIRY"));
}

TEST_F(Selector, TheEntryListTakesPendingDialysisRequestsByTypeNameAndDay)
{
    auto list = [&](const char* type, const QString& name, const QDate& day) {
        const db::Recordset rs =
            t.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_ListKidneyPatient"),
                                   {QString::fromLatin1(type), name, day});
        QStringList ids;
        for (int r = 0; r < rs.recordCount(); ++r)
            ids << rs.at(r, 1).toString();
        return ids;
    };
    const QDate today = QDate::currentDate();
    // 260158 is cancelled, 260140 done ('W'), 260146 a laboratory request.
    EXPECT_EQ(list("0", QString(), today), (QStringList{QStringLiteral("260152"), QStringLiteral("260155")}));
    EXPECT_TRUE(list("0", QString(), today.addDays(1)).isEmpty());
    const QString last = t.database
                             .scalar(QStringLiteral("SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = "
                                                    "'10020177'"))
                             .toString();
    EXPECT_EQ(list("0", last.left(2).toLower(), today), QStringList{QStringLiteral("260152")});
    for (const QString& hostile : {QStringLiteral("'"), QStringLiteral("%"), QStringLiteral("_")})
        EXPECT_TRUE(list("0", hostile, today).isEmpty()) << qPrintable(hostile);
    EXPECT_EQ(list("1", QString(), today), (QStringList{QStringLiteral("5014B"), QStringLiteral("5015B")}));
}

TEST_F(Selector, HostileNamesAreSearchedAsTheyStandInBothModes)
{
    for (const char* mode : {"RESULTINQUIRY", "RESULTENTRY"}) {
        t.ctx.flow.gResultEntryMode = QString::fromLatin1(mode);
        frmHemoResultEntry f(t.ctx);
        f.optType[0]->setChecked(true);
        f.optType_Click();
        for (const QString& input : test::hostileInputs()) {
            t.conn().trace().clear();
            t.conn().trace().setEnabled(true);
            f.txtSearch->clear();
            test::typeText(f.txtSearch, input);
            f.cmdSearch->click();
            EXPECT_TRUE(t.messages.shown().isEmpty()) << mode << " " << qPrintable(input);
            const char* procedure = f.entryMode() ? "spKidney_ListKidneyPatient" : "spSearchPatientsWithResult";
            ASSERT_FALSE(calls(procedure).isEmpty());
            EXPECT_TRUE(calls(procedure).last().contains(input)) << qPrintable(input);
        }
    }
    EXPECT_EQ(t.database.count(QStringLiteral("HEMODIALYSIS..tbHemoTreatmentSheet")), 1);
}

} // namespace

// The flow sheet opens from the chosen row of either list with all five
// session values set, whatever an earlier window left there.
TEST_F(Selector, FlowSheetOpensOnTheChosenRowWithEveryOneOfTheFiveSessionValues)
{
    struct Seen {
        bool dialysis = false, inquiry = false;
        QString type, idNum, hospNum, request;
    };
    auto expectSheet = [&](Seen& seen) {
        t.modal.then([&seen, this](QDialog& d) {
            auto& sheet = dynamic_cast<flowsheet::frmHemoSheet&>(d);
            seen = {session().Dialysis(),
                    sheet.inquiry(),
                    session().strGlobalPatientType(),
                    session().strGlobalIdnum(),
                    session().strGlobalHospnum(),
                    session().strRequestNumber()};
            return int(QDialog::Rejected);
        });
    };
    auto stale = [&](bool dialysis) {
        session().Dialysis(dialysis);
        session().strGlobalPatientType(QStringLiteral("C"));
        session().strGlobalIdnum(QStringLiteral("OLD"));
        session().strGlobalHospnum(QStringLiteral("OLD"));
        session().strRequestNumber(QStringLiteral("OLD"));
    };

    // Result Entry: a new sheet for the pending request.
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTENTRY");
    {
        frmHemoResultEntry f(t.ctx);
        EXPECT_FALSE(f.cmdFlowSheet->isHidden());
        f.MSHKidneyPatient->setCurrentCell(-1, -1);
        f.cmdFlowSheet->click();
        EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("Select a patient.")});
        EXPECT_EQ(t.modal.shownCount(), 0);

        select(f.MSHKidneyPatient, 2, QStringLiteral("5015B"));
        const int row = f.MSHKidneyPatient->currentRow();
        stale(false);
        Seen seen;
        expectSheet(seen);
        f.cmdFlowSheet->click();
        EXPECT_TRUE(seen.dialysis);
        EXPECT_FALSE(seen.inquiry);
        EXPECT_EQ(seen.type, QStringLiteral("O"));
        EXPECT_EQ(seen.idNum, QStringLiteral("5015B"));
        EXPECT_EQ(seen.hospNum, f.MSHKidneyPatient->item(row, 1)->text());
        EXPECT_EQ(seen.request, f.MSHKidneyPatient->item(row, 3)->text());
        EXPECT_FALSE(seen.hospNum.isEmpty());
        EXPECT_FALSE(seen.request.isEmpty());
    }

    // Result Inquiry: the stored sheet chosen in the result list (Dialysis was left True), under
    // the log-book request of the treatment sheet, where Result Entry stores it.
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    frmHemoResultEntry f(t.ctx);
    f.cmdSearch->click();
    select(f.MSHKidneyPatient, 1, QStringLiteral("10020031"));
    f.MSHKidneyPatient_Click();
    select(f.MSHFlexKidneyList, 4, QStringLiteral("TS000001"));
    const int row = f.MSHFlexKidneyList->currentRow();
    stale(true);
    Seen seen;
    expectSheet(seen);
    f.cmdFlowSheet->click();
    EXPECT_FALSE(seen.dialysis);
    EXPECT_TRUE(seen.inquiry);
    EXPECT_EQ(seen.type, QStringLiteral("I"));
    EXPECT_EQ(seen.idNum, f.MSHFlexKidneyList->item(row, 2)->text());
    EXPECT_EQ(seen.hospNum, QStringLiteral("10020031"));
    EXPECT_EQ(seen.request, QStringLiteral("KS1000"));
}
