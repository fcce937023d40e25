#include "assessment/frmCash.h"
#include "assessment/frmCashCom.h"
#include "assessment/frmCashList.h"
#include "assessment/frmCashWalkIn.h"
#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "support/HostileInputs.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "ui/BoundGrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class CashCommunication : public ::testing::Test {
protected:
    CashCommunication()
    {
        codes.SearchMode = true; // "295" is a doctor's code: picked without the search window
        codes.Connection = &t.conn();
        t.ctx.gCodeDialog = &codes;
        QString server;
        finder.InitConnection(server, &t.conn());
        t.ctx.gFinderDialog = &finder;
        session().blnCash(false);
    }
    ~CashCommunication() override
    {
        t.ctx.gCodeDialog = nullptr;
        t.ctx.gFinderDialog = nullptr;
    }
    components::SessionContext& session() { return components::SessionContext::instance(t.ctx); }

    static int rowOf(const QTableWidget* grid, int column, const QString& text)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (ui::cellText(grid, r, column) == text)
                return r;
        return -1;
    }

    test::TestContext t{true};
    components::CodeDialog codes{t.ctx};
    components::FinderDialog finder;
};

struct Kind {
    int option;
    const char* name;
    const char* reference;
    const char* hospNum;
    const char* idNum;
    const char* room;
    bool male;
    const char* status;
    const char* age;
};

// The whole chain for each kind of paying patient: the list, a name search, the
// pick into the cash list, the patient found and shown with the reference's
// exams and the doctor, one saved row per exam under one request number, and
// the end of cash mode.
TEST_F(CashCommunication, EachKindOfPatientIsFoundShownAndSavedUnderOneRequestNumber)
{
    const Kind kinds[] = {
        {0, "SANTOS", "OR46001", "10020045", "260143", "W202", false, "MARRIED", "50"},
        {1, "DOMINGO", "OR46002", "10020333", "5001B", "OPD", false, "SINGLE", "66"},
        {2, "AGUSTIN", "OR46003", "W0000001", "", "OPD", true, "MARRIED", "46"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const QString ref = QString::fromLatin1(k.reference);
        bool formShown = false;
        t.modal.then([&](QDialog& d) {
            auto& com = dynamic_cast<assessment::frmCashCom&>(d);
            EXPECT_EQ(com.windowTitle(), QStringLiteral("CASH COMMUNICATION"));
            EXPECT_GE(com.MSHFlexCashcom->rowCount(), 6);
            com.txtSearch->setText(QString::fromLatin1(k.name).toLower()); // the search is blind to case
            com.txtSearch_Enter();
            EXPECT_EQ(com.MSHFlexCashcom->rowCount(), 2);
            com.MSHFlexCashcom->setCurrentCell(rowOf(com.MSHFlexCashcom, 1, ref), 1);
            com.MSHFlexCashcom_DblClick();
            return d.result();
        });
        t.modal.then([&](QDialog& d) {
            auto& list = dynamic_cast<assessment::frmCashList&>(d);
            EXPECT_TRUE(list.txtCash->text().startsWith(QString::fromLatin1(k.name)));
            EXPECT_EQ(session().strORRef(), ref);
            list.optType[k.option]->setChecked(true);
            list.cmdSearch_Click();
            list.MSHFlexCash->setCurrentCell(rowOf(list.MSHFlexCash, 1, QString::fromLatin1(k.hospNum)), 1);
            list.MSHFlexCash_DblClick();
            return d.result();
        });
        t.modal.then([&](QDialog& d) {
            auto& form = dynamic_cast<assessment::frmCash&>(d);
            formShown = true;
            EXPECT_TRUE(session().blnCash());
            EXPECT_EQ(form.txtName[0]->text(), QString::fromLatin1(k.name));
            EXPECT_EQ(form.txtHospital[0]->text(), QString::fromLatin1(k.hospNum));
            EXPECT_EQ(form.txtHospital[1]->text(), QString::fromLatin1(k.idNum));
            EXPECT_EQ(form.txtHospital[2]->text(), QStringLiteral("NEPHROLOGY ,RESIDENT ON DUTY"));
            EXPECT_EQ(form.txtHospital[3]->text(), QString::fromLatin1(k.room));
            EXPECT_EQ(form.txtHospital[4]->text(), ref);
            EXPECT_EQ(form.optSex[0]->isChecked(), k.male);
            EXPECT_EQ(form.optSex[1]->isEnabled(), !k.male);
            EXPECT_EQ(form.txtInfo[0]->text(), QString::fromLatin1(k.status));
            EXPECT_EQ(form.txtInfo[1]->text(), QString::fromLatin1(k.age));
            EXPECT_EQ(form.MSHFlexPosted->rowCount(), 2);
            form.cmdSave_Click();
            return d.result();
        });
        assessment::OpenCashCommunication(t.ctx, nullptr);
        EXPECT_TRUE(formShown);
        EXPECT_FALSE(session().blnCash());
        EXPECT_EQ(t.ctx.patient.gSelectedHospNum, QString::fromLatin1(k.hospNum));
        EXPECT_EQ(t.ctx.patient.gPatientType, k.option == 0 ? QStringLiteral("I") : QStringLiteral("O"));
        EXPECT_EQ(session().strDoc(), QStringLiteral("295"));
        if (k.option == 0) {
            EXPECT_EQ(session().strName(), QStringLiteral("SANTOS ,MARIA REYES"));
            EXPECT_EQ(session().strAccountName(), QStringLiteral("PERSONAL"));
            EXPECT_EQ(t.ctx.patient.gAccountNum, QStringLiteral("10020045"));
            EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("A")); // the class of room W202
            EXPECT_EQ(t.ctx.workbench.gAdmissionDate, QStringLiteral("02/11/2026"));
            EXPECT_TRUE(t.ctx.workbench.gDischargeDate.isEmpty());
        } else if (k.option == 1) {
            EXPECT_EQ(session().strName(), QStringLiteral("DOMINGO ,CORAZON SALVADOR"));
            EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("A"));
            EXPECT_EQ(t.ctx.workbench.gRoomID, QStringLiteral("OPD"));
            EXPECT_EQ(t.ctx.workbench.gAdmissionDate, QStringLiteral("02/20/2026"));
        }
        const db::Recordset rows = t.conn().query(
            QStringLiteral("SELECT HospNum, IdNum, DoctorID, RequestNum, Amount, Quantity, DepartmentCode, "
                           "PatientClass, UserID FROM HEMODIALYSIS..tbHemoCashPatient WHERE ORNumber = ? "
                           "ORDER BY ItemID"),
            {ref});
        ASSERT_EQ(rows.recordCount(), 2);
        EXPECT_EQ(rows.at(0, QStringLiteral("RequestNum")), rows.at(1, QStringLiteral("RequestNum")));
        EXPECT_FALSE(rows.at(0, QStringLiteral("RequestNum")).toString().isEmpty());
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(rows.at(r, QStringLiteral("IdNum")).toString(), QString::fromLatin1(k.idNum));
            EXPECT_EQ(rows.at(r, QStringLiteral("DoctorID")).toString(), QStringLiteral("295"));
            EXPECT_EQ(rows.at(r, QStringLiteral("DepartmentCode")).toString(), QStringLiteral("KS"));
            EXPECT_EQ(rows.at(r, QStringLiteral("PatientClass")).toString(), QStringLiteral("C"));
        }
        if (k.option == 0) { // 4602: two dialyzers for 700, the amount sent before the quantity
            EXPECT_EQ(rows.at(1, QStringLiteral("Amount")).toInt(), 700);
            EXPECT_EQ(rows.at(1, QStringLiteral("Quantity")).toInt(), 2);
        }
        EXPECT_TRUE(t.messages.shown().isEmpty()) << t.messages.last().text.toStdString();
    }
}

TEST_F(CashCommunication, AFormWithoutExamsOrPatientNumbersIsRefusedAndNoStaleDoctorIsSaved)
{
    session().strDoctorID(QStringLiteral("D010"));
    session().blnCash(true);
    assessment::frmCash form(t.ctx);
    EXPECT_EQ(session().strDoctorID().toString(), QString()); // a new patient's form chose no doctor yet
    form.cmdSave_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Can't Save Blank transactions !"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Message"));

    form.LoadExams(QStringLiteral(" OR46002 ")); // read with the reference trimmed
    ASSERT_EQ(form.MSHFlexPosted->rowCount(), 2);
    form.cmdSave_Click();
    EXPECT_TRUE(t.messages.last().text.contains(QStringLiteral("hospital or admission number")));
    EXPECT_EQ(t.database
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCashPatient "
                                         "WHERE ORNumber = 'OR46002'"))
                  .toInt(),
              0);
    form.close(); // the close box ends cash mode too
    EXPECT_FALSE(session().blnCash());
}

TEST_F(CashCommunication, NoRecordsFoundKeepsTheListOpenAndTheCivilStatusWordsFollowTheCode)
{
    assessment::frmCashList list(t.ctx);
    list.optType[1]->setChecked(true);
    list.txtCash->setText(QStringLiteral("NOBODY"));
    list.cmdSearch_Click();
    EXPECT_FALSE(list.MSHFlexCash->isEnabled()); // an empty result: one blank, disabled row
    list.MSHFlexCash->setEnabled(true);
    list.MSHFlexCash->setItem(0, 1, new QTableWidgetItem(QStringLiteral("10020045")));
    list.MSHFlexCash->setItem(0, 2, new QTableWidgetItem(QStringLiteral("260143"))); // not an outpatient visit
    list.MSHFlexCash_DblClick();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("No Records Found!"));
    EXPECT_EQ(t.modal.shownCount(), 0);

    const std::pair<const char*, const char*> words[] = {{"0", "CHILD"},    {"3", "WIDOW"}, {"4", "SEPARATED"},
                                                         {"5", "DIVORCED"}, {"7", "KEPT"},  {"", "KEPT"}};
    for (const auto& [code, word] : words) {
        t.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET CivilStatus = ? WHERE HospNum = 'W0000001'"),
                         {QString::fromLatin1(code)});
        list.optType[2]->setChecked(true);
        list.txtCash->setText(QStringLiteral("AGUSTIN"));
        list.cmdSearch_Click();
        QString shown;
        t.modal.then([&shown](QDialog& d) {
            auto& form = dynamic_cast<assessment::frmCash&>(d);
            shown = form.txtInfo[0]->text().isEmpty() ? QStringLiteral("KEPT") : form.txtInfo[0]->text();
            return 0;
        });
        list.MSHFlexCash_DblClick();
        EXPECT_EQ(shown, QString::fromLatin1(word)) << code;
    }
}

// The picker's pick in cash mode, through the hooks the main window sets:
// the open cash list closes and an empty cash form shows, whose save refuses.
TEST_F(CashCommunication, APickerPickInCashModeClosesTheListAndShowsAnEmptyForm)
{
    t.ctx.flow.closeCashList = [] { assessment::CloseCashList(); };
    t.ctx.flow.openCashForm = [this](QWidget* parent) { assessment::OpenCashForm(t.ctx, parent); };
    assessment::frmCashList list(t.ctx);
    list.show();
    session().blnCash(true);
    t.ctx.flow.gCashSearchText = QStringLiteral("AGUSTIN");
    t.ctx.patient.gPatientType = QStringLiteral("W");
    t.modal.then([](QDialog& d) {
        auto& picker = dynamic_cast<assessment::frmCashWalkIn&>(d);
        picker.MSHFlexCash->setCurrentCell(0, 1);
        picker.MSHFlexCash_Pick();
        return d.result();
    });
    bool empty = false;
    t.modal.then([&](QDialog& d) {
        auto& form = dynamic_cast<assessment::frmCash&>(d);
        empty = form.txtName[0]->text().isEmpty() && form.txtHospital[0]->text().isEmpty();
        form.cmdSave_Click();
        return d.result();
    });
    assessment::OpenCashPicker(t.ctx, &list, nullptr);
    EXPECT_TRUE(empty);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Can't Save Blank transactions !"));
    EXPECT_FALSE(session().blnCash());
    t.ctx.flow.closeCashList = nullptr;
    t.ctx.flow.openCashForm = nullptr;
}

// Typed names reach both searches as bound values: a hostile text lists
// nothing (or its own matches) and never fails or changes a statement.
TEST_F(CashCommunication, HostileNamesAreSearchedAsPlainText)
{
    assessment::frmCashCom com(t.ctx);
    com.Form_Load();
    assessment::frmCashList list(t.ctx);
    const int lines = t.database.count(QStringLiteral("BILLING..tbCashCommunication"));
    for (const QString& input : test::hostileInputs()) {
        SCOPED_TRACE(input.toStdString());
        com.Form_Load();
        com.txtSearch->setText(input);
        com.txtSearch_Enter();
        list.txtCash->setText(input);
        for (int kind = 0; kind < 3; ++kind) {
            list.optType[kind]->setChecked(true);
            list.cmdSearch_Click();
        }
    }
    for (const auto& m : t.messages.shown())
        EXPECT_NE(m.icon, ui::Icon::Critical) << m.text.toStdString();
    EXPECT_EQ(t.database.count(QStringLiteral("BILLING..tbCashCommunication")), lines);
}

} // namespace
