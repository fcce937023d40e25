#include "assessment/CashPickTarget.h"
#include "assessment/frmCashWalkIn.h"
#include "assessment/frmCashWalkInPatient.h"
#include "components/finder/FinderDialog.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using assessment::frmCashWalkIn;

// The older assessment form's controls as the picker sees them, in their
// state after the form's Clear.
struct Form {
    QWidget window;
    QRadioButton* optInPatient = new QRadioButton(&window);
    QRadioButton* optOutPatient = new QRadioButton(&window);
    QGroupBox* fraExams = new QGroupBox(&window);
    QLineEdit* txtSname = new QLineEdit(&window);
    QLineEdit* txtHospNum = new QLineEdit(&window);
    QLineEdit* txtIdnum = new QLineEdit(&window);
    QLineEdit* txtRoomID = new QLineEdit(&window);
    QPushButton* cmdSave = new QPushButton(&window);
    QPushButton* cmdPrint = new QPushButton(&window);
    QCheckBox* chkSenior = new QCheckBox(&window);
    assessment::CashPickTarget target{optInPatient, fraExams, txtSname, txtHospNum, txtIdnum,
                                      txtRoomID,    cmdSave,  cmdPrint, chkSenior};

    Form()
    {
        optOutPatient->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{fraExams, cmdSave, cmdPrint})
            w->setEnabled(false);
    }
};

class CashWalkIn : public ::testing::Test {
protected:
    CashWalkIn()
    {
        QString server;
        finder.InitConnection(server, &t.conn());
        t.ctx.gFinderDialog = &finder;
        t.ctx.patient.gRoomClassID = QStringLiteral("X");
        addCashPatients();
    }
    ~CashWalkIn() override { t.ctx.gFinderDialog = nullptr; }

    // The picker opened on a name and a patient type, as the form opens it.
    std::unique_ptr<frmCashWalkIn> open(const QString& name, const QString& type)
    {
        t.ctx.flow.gCashSearchText = name;
        t.ctx.patient.gPatientType = type;
        return std::make_unique<frmCashWalkIn>(t.ctx, &form.target);
    }

    static QStringList column(const QTableWidget* g, int c)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return out;
    }

    // Makes the row of a hospital number current and picks it by a key.
    static void pickByKey(frmCashWalkIn& w, const QString& hospNum, Qt::Key key = Qt::Key_Return)
    {
        const int row = int(column(w.MSHFlexCash, 1).indexOf(hospNum));
        ASSERT_GE(row, 0) << hospNum.toStdString();
        w.MSHFlexCash->setCurrentCell(row, 1);
        QTest::keyClick(w.MSHFlexCash, key);
    }

    // Patients named ÑAÑEZ of each kind, open and closed, beside the demo data.
    void addCashPatients()
    {
        const char* const people[][4] = {{"10029101", "ÑAÑEZ", "JUANA", "CRUZ"},
                                         {"10029102", "ÑAÑEZ", "PEDRO", ""},
                                         {"10029103", "ÑAÑEZA", "ROSA", ""},
                                         {"W9000001", "ÑAÑEZ", "LITO", ""}};
        for (const auto& p : people)
            t.database.insert(QStringLiteral("PATIENT_DATA..tbMaster"),
                              {{QStringLiteral("HospNum"), QString::fromUtf8(p[0])},
                               {QStringLiteral("LastName"), QString::fromUtf8(p[1])},
                               {QStringLiteral("FirstName"), QString::fromUtf8(p[2])},
                               {QStringLiteral("MiddleName"), QString::fromUtf8(p[3])}});
        // Admission, hospital number, admitted, discharged, record status.
        const char* const admissions[][5] = {
            {"290101", "10029101", "2026-03-01 08:00:00", nullptr, nullptr},
            {"290102", "10029101", "2026-01-05 08:00:00", "2026-01-09 10:00:00", nullptr},
            {"290103", "10029101", "2026-02-05 08:00:00", nullptr, "R"},
            {"290104", "10029103", "2026-02-27 13:00:00", nullptr, nullptr}};
        for (const auto& a : admissions)
            t.database.insert(QStringLiteral("PATIENT_DATA..tbPatient"),
                              {{QStringLiteral("Idnum"), a[0]},
                               {QStringLiteral("HospNum"), a[1]},
                               {QStringLiteral("AdmDate"), a[2]},
                               {QStringLiteral("DcrDate"), a[3] ? QVariant(a[3]) : QVariant()},
                               {QStringLiteral("Recordstatus"), a[4] ? QVariant(a[4]) : QVariant()},
                               {QStringLiteral("Roomid"), QStringLiteral("P305")}});
        const char* const visits[][4] = {{"9073B", "2026-03-02 08:00:00", nullptr, "H"},
                                         {"9074B", "2026-02-02 08:00:00", "2026-02-02 12:00:00", "H"},
                                         {"9075B", "2026-03-01 08:00:00", nullptr, "R"}};
        for (const auto& v : visits)
            t.database.insert(QStringLiteral("PATIENT_DATA..tbOutPatient"),
                              {{QStringLiteral("Idnum"), v[0]},
                               {QStringLiteral("Hospnum"), QStringLiteral("10029102")},
                               {QStringLiteral("AdmDate"), v[1]},
                               {QStringLiteral("DcrDate"), v[2] ? QVariant(v[2]) : QVariant()},
                               {QStringLiteral("OPDStatus"), v[3]}});
    }

    db::Recordset cashPatients(const QString& name, const QString& kind)
    {
        return t.conn().callProcedure(QStringLiteral("CLINICAL_AREA"), QStringLiteral("sp_Get_PTCashPatient"),
                                      {name, kind});
    }

    test::TestContext t{true};
    components::FinderDialog finder;
    Form form;
};

TEST_F(CashWalkIn, TheProcedureListsOpenPatientsOfEachKindByNameAndWildcardsArePlainCharacters)
{
    struct Case {
        const char* name;
        const char* kind;
        QStringList rows; // hospital number, admission number, name, date of each row
    };
    const QStringList juana = {"10029101", "290101", "ÑAÑEZ, JUANA CRUZ", "03/01/2026"};
    const QStringList rosa = {"10029103", "290104", "ÑAÑEZA, ROSA", "02/27/2026"};
    const Case cases[] = {
        {"ñañez", "1", juana + rosa},
        {"ÑAÑEZ", "2", {"10029102", "9073B", "ÑAÑEZ, PEDRO", "03/02/2026"}},
        {"ñañez", "3", {"W9000001", "", "ÑAÑEZ, LITO", ""}},
        {"ñañez , ju", "1", juana},
        {"ÑAÑEZ,", "1", juana + rosa},
        {"ÑAÑEZ, PEDRO", "1", {}},
        {"ÑAÑEZA", "3", {}},
        {"Ñ%", "1", {}},
        {"_AÑEZ", "1", {}},
        {"ÑAÑEZ", "4", {}},
    };
    for (const Case& c : cases) {
        const db::Recordset rs = cashPatients(QString::fromUtf8(c.name), QString::fromLatin1(c.kind));
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r)
            for (int col = 0; col < 4; ++col)
                rows << rs.at(r, col).toString();
        EXPECT_EQ(rows, c.rows) << c.name << " kind " << c.kind;
    }
    // An empty name lists the whole kind: the open in-patient admissions.
    EXPECT_EQ(cashPatients(QString(), QStringLiteral("1")).recordCount(),
              t.database
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DcrDate IS NULL AND "
                                         "COALESCE(Recordstatus, '') <> 'R'"))
                  .toInt());
}

TEST_F(CashWalkIn, TheInPatientOptionForcesTheInPatientListAndRegisterFollowsTheKind)
{
    form.optInPatient->setChecked(true);
    auto w = open(QStringLiteral("ÑAÑEZ, LITO"), QStringLiteral("W"));
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("I"));
    EXPECT_FALSE(w->MSHFlexCash->isEnabled()); // no such in-patient: one blank, disabled row
    EXPECT_EQ(w->MSHFlexCash->rowCount(), 1);
    EXPECT_FALSE(w->cmdRegister->isEnabled());

    form.optOutPatient->setChecked(true);
    t.ctx.patient.gPatientType = QStringLiteral("W");
    w->cmdSearch_Click();
    EXPECT_EQ(column(w->MSHFlexCash, 1), QStringList{"W9000001"});
    EXPECT_TRUE(w->MSHFlexCash->isEnabled());
    EXPECT_TRUE(w->cmdRegister->isEnabled());
    EXPECT_EQ(w->MSHFlexCash->horizontalHeaderItem(3)->text(), QStringLiteral("PATIENT NAME"));

    // Another patient type searches nothing: the grid and Register stay as they are.
    t.ctx.patient.gPatientType = QStringLiteral("C");
    t.ctx.flow.gCashSearchText = QStringLiteral("ZZZ");
    w->cmdSearch_Click();
    EXPECT_EQ(column(w->MSHFlexCash, 1), QStringList{"W9000001"});
    EXPECT_TRUE(w->cmdRegister->isEnabled());
}

TEST_F(CashWalkIn, TypingReplacesTheSearchTextAndEnterSendsItTrimmed)
{
    auto w = open(QStringLiteral("SALVADOR"), QStringLiteral("O"));
    ASSERT_TRUE(column(w->MSHFlexCash, 2).contains(QStringLiteral("5002B")));
    w->show();
    t.conn().trace().setEnabled(true);
    test::typeText(w->txtCash, QStringLiteral("  ñañez  "));
    EXPECT_EQ(t.ctx.flow.gCashSearchText, QStringLiteral("  ñañez  "));
    EXPECT_TRUE(t.conn().trace().matching(QStringLiteral("sp_Get_PTCashPatient")).isEmpty()); // keys only
    QTest::keyClick(w->txtCash, Qt::Key_Return);
    const auto calls = t.conn().trace().matching(QStringLiteral("sp_Get_PTCashPatient"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].values, (QVariantList{QStringLiteral("ñañez"), QStringLiteral("2")}));
    EXPECT_EQ(t.ctx.flow.gCashSearchName, QStringLiteral("  ñañez  "));
    EXPECT_EQ(column(w->MSHFlexCash, 2), QStringList{"9073B"});
    EXPECT_EQ(w->result(), int(QDialog::Rejected)); // Enter in the box searches, it does not pick
}

TEST_F(CashWalkIn, APickFillsTheFormWithTheSeniorBoxAndTheRoomClassOfEachKind)
{
    struct Case {
        const char* name;
        const char* type;
        const char* hospNum;
        const char* idNum;
        bool seniorBefore;
        bool seniorAfter;
        const char* roomClass;
        const char* room;
    };
    const Case cases[] = {
        {"RAMOS", "I", "10020268", "260164", false, true, "C", "S410"}, // senior in-patient
        {"MENDOZA", "I", "10020177", "260152", false, false, "C", "ICU2"},
        {"DOMINGO", "O", "10020333", "5001B", false, true, "A", ""},       // senior outpatient
        {"SALVADOR", "O", "10020356", "5002B", true, true, "A", ""},       // a ticked box stays ticked
        {"AGUSTIN", "W", "W0000001", "", true, true, "A", ""},             // walk-in: no number to check
        {"TORRES", "I", "10020203", "260155", false, true, "A", "W201"},   // a Null cash-basis mark
        {"NAVARRO", "I", "10020305", "260170", false, false, "A", "W201"}, // no billing clearance row
    };
    for (const Case& c : cases) {
        Form f;
        f.chkSenior->setChecked(c.seniorBefore);
        f.txtRoomID->setText(QStringLiteral("OLD"));
        t.ctx.flow.gCashSearchText = QString::fromLatin1(c.name);
        t.ctx.patient.gPatientType = QString::fromLatin1(c.type);
        frmCashWalkIn w(t.ctx, &f.target);
        pickByKey(w, QString::fromLatin1(c.hospNum), Qt::Key_Space); // any key picks
        const std::string label = c.name;
        EXPECT_EQ(w.result(), int(QDialog::Accepted)) << label;
        EXPECT_EQ(w.outcome(), frmCashWalkIn::Outcome::Picked) << label;
        EXPECT_EQ(t.ctx.patient.gSelectedHospNum, QString::fromLatin1(c.hospNum)) << label;
        EXPECT_EQ(t.ctx.patient.gSelectedIdNum, QString::fromLatin1(c.idNum)) << label;
        EXPECT_TRUE(f.txtSname->text().startsWith(QString::fromLatin1(c.name) + QStringLiteral(", "))) << label;
        EXPECT_TRUE(f.txtSname->isReadOnly()) << label;
        EXPECT_EQ(f.txtHospNum->text(), QString::fromLatin1(c.hospNum)) << label;
        EXPECT_EQ(f.txtIdnum->text(), QString::fromLatin1(c.idNum)) << label;
        EXPECT_TRUE(f.fraExams->isEnabled() && f.cmdSave->isEnabled() && f.cmdPrint->isEnabled()) << label;
        EXPECT_EQ(f.chkSenior->isChecked(), c.seniorAfter) << label;
        EXPECT_EQ(t.ctx.patient.gRoomClassID, QString::fromLatin1(c.roomClass)) << label;
        EXPECT_EQ(f.txtRoomID->text(), QString::fromLatin1(c.room)) << label;
    }
    EXPECT_TRUE(t.messages.shown().isEmpty());
}

TEST_F(CashWalkIn, AnAdmissionNotOnCashBasisIsRefusedAndAnUnknownOneKeepsTheRoomClass)
{
    auto w = open(QStringLiteral("VILLANUEVA"), QStringLiteral("I"));
    w->MSHFlexCash->setCurrentCell(0, 1);
    w->MSHFlexCash->cellDoubleClicked(0, 1);
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Patient is not Under Cash Basis. Use Post Charges Option."));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Message Alert"));
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(w->outcome(), frmCashWalkIn::Outcome::Closed);
    EXPECT_EQ(w->result(), int(QDialog::Rejected)); // the picker stays open
    EXPECT_TRUE(form.txtHospNum->text().isEmpty());
    EXPECT_FALSE(form.cmdSave->isEnabled());

    // A row whose admission the finder does not know: the room class stays, no room is shown.
    form.txtRoomID->setText(QStringLiteral("W201"));
    w->MSHFlexCash->setItem(0, 1, new QTableWidgetItem(QStringLiteral("10020999")));
    w->MSHFlexCash->setItem(0, 2, new QTableWidgetItem(QStringLiteral("999999")));
    w->MSHFlexCash_Pick();
    EXPECT_EQ(w->outcome(), frmCashWalkIn::Outcome::Picked);
    EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("X"));
    EXPECT_EQ(form.txtIdnum->text(), QStringLiteral("999999"));
    EXPECT_TRUE(form.txtRoomID->text().isEmpty());
}

TEST_F(CashWalkIn, MovingKeysDoNotPickAndADisabledGridPicksNothing)
{
    auto w = open(QStringLiteral("ÑAÑEZ"), QStringLiteral("I"));
    ASSERT_EQ(w->MSHFlexCash->rowCount(), 2);
    w->show();
    w->MSHFlexCash->setFocus();
    w->MSHFlexCash->setCurrentCell(0, 1);
    QTest::keyClick(w->MSHFlexCash, Qt::Key_Down);
    EXPECT_EQ(w->MSHFlexCash->currentRow(), 1);
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
    EXPECT_TRUE(t.ctx.patient.gSelectedHospNum.isEmpty());

    t.ctx.flow.gCashSearchText = QStringLiteral("NOBODY");
    w->cmdSearch_Click();
    ASSERT_FALSE(w->MSHFlexCash->isEnabled());
    w->MSHFlexCash_Pick();
    EXPECT_EQ(w->outcome(), frmCashWalkIn::Outcome::Closed);
    EXPECT_TRUE(form.txtHospNum->text().isEmpty());
}

TEST_F(CashWalkIn, InCashModeAPickShowsTheCashFormAndLeavesTheFormAlone)
{
    components::SessionContext::instance(t.ctx).blnCash(true);
    form.optInPatient->setChecked(true); // not consulted in cash mode
    QStringList calls;
    QWidget* shownOver = nullptr;
    t.ctx.flow.closeCashList = [&calls] { calls << QStringLiteral("close list"); };
    t.ctx.flow.openCashForm = [&](QWidget* parent) {
        calls << QStringLiteral("cash form");
        shownOver = parent;
        EXPECT_TRUE(components::SessionContext::instance(t.ctx).blnCash());
    };
    t.modal.then([this](QDialog& d) {
        auto& w = dynamic_cast<frmCashWalkIn&>(d);
        EXPECT_EQ(column(w.MSHFlexCash, 2), QStringList{"9073B"});
        pickByKey(w, QStringLiteral("10029102"));
        return d.result();
    });
    t.ctx.flow.gCashSearchText = QStringLiteral("ÑAÑEZ");
    t.ctx.patient.gPatientType = QStringLiteral("O");
    assessment::OpenCashPicker(t.ctx, &form.window, &form.target);

    EXPECT_EQ(calls, (QStringList{"close list", "cash form"}));
    EXPECT_EQ(shownOver, &form.window);
    EXPECT_FALSE(components::SessionContext::instance(t.ctx).blnCash());
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("O"));
    EXPECT_EQ(t.ctx.patient.gSelectedHospNum, QStringLiteral("10029102"));
    EXPECT_EQ(t.ctx.patient.gSelectedIdNum, QStringLiteral("9073B"));
    EXPECT_TRUE(form.txtSname->text().isEmpty());
    EXPECT_FALSE(form.cmdSave->isEnabled());
    EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("X"));
    t.ctx.flow.closeCashList = nullptr;
    t.ctx.flow.openCashForm = nullptr;
}

TEST_F(CashWalkIn, RegisterClosesThePickerAndASaveOpensANewOneOnTheNewPatient)
{
    t.modal.then([](QDialog& d) {
        auto& w = dynamic_cast<frmCashWalkIn&>(d);
        EXPECT_TRUE(w.cmdRegister->isEnabled());
        w.cmdRegister->click();
        return d.result();
    });
    t.modal.then([](QDialog& d) {
        auto& r = dynamic_cast<assessment::frmCashWalkInPatient&>(d);
        r.txtInfo[0]->setText(QStringLiteral("MUÑOZ"));
        r.txtInfo[1]->setText(QStringLiteral("ÑINO"));
        r.cmdSave_Click();
        return d.result();
    });
    t.modal.then([this](QDialog& d) {
        auto& w = dynamic_cast<frmCashWalkIn&>(d);
        EXPECT_EQ(column(w.MSHFlexCash, 3), QStringList{"MUÑOZ, ÑINO"});
        w.MSHFlexCash->setCurrentCell(0, 1);
        w.MSHFlexCash_Pick();
        return d.result();
    });
    t.ctx.flow.gCashSearchText = QStringLiteral("mu");
    t.ctx.patient.gPatientType = QStringLiteral("W");
    assessment::OpenCashPicker(t.ctx, &form.window, &form.target);

    EXPECT_EQ(t.modal.shownCount(), 3);
    EXPECT_EQ(form.txtSname->text(), QStringLiteral("MUÑOZ, ÑINO"));
    EXPECT_TRUE(form.txtHospNum->text().startsWith(u'W'));
    EXPECT_TRUE(form.txtIdnum->text().isEmpty());
    EXPECT_EQ(t.ctx.patient.gRoomClassID, QStringLiteral("A"));

    // A cancelled registration goes back to the picker's opener, with no new picker.
    t.modal.then([](QDialog& d) {
        dynamic_cast<frmCashWalkIn&>(d).cmdRegister_Click();
        return d.result();
    });
    assessment::OpenCashPicker(t.ctx, &form.window, &form.target); // the registration is rejected unscripted
    EXPECT_EQ(t.modal.shownCount(), 5);
}

TEST_F(CashWalkIn, IsSeniorCitizenReadsTheMastersMark)
{
    t.database.insert(
        QStringLiteral("PATIENT_DATA..tbMaster"),
        {{QStringLiteral("HospNum"), QStringLiteral("10029001")}, {QStringLiteral("LastName"), QStringLiteral("A")}});
    const std::pair<const char*, bool> cases[] = {
        {"10020031", true}, {"10020045", false}, {"10029001", false}, {"99999999", false}};
    for (const auto& [hospNum, senior] : cases)
        EXPECT_EQ(assessment::IsSeniorCitizen(t.ctx, QString::fromLatin1(hospNum)), senior) << hospNum;
}

TEST_F(CashWalkIn, HostileNamesAreSearchedAsTextWithoutAnError)
{
    auto w = open(QString(), QStringLiteral("W"));
    w->show();
    for (const QString& text : test::hostileInputs()) {
        w->txtCash->clear();
        w->txtCash->setFocus();
        test::typeText(w->txtCash, text);
        QTest::keyClick(w->txtCash, Qt::Key_Return);
        EXPECT_EQ(t.ctx.flow.gCashSearchText, w->txtCash->text()) << text.toStdString();
    }
    EXPECT_TRUE(t.messages.shown().isEmpty()) << t.messages.texts().join(u'\n').toStdString();
}

} // namespace
