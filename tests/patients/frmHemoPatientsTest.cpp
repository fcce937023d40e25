#include "PatientListFixture.h"

#include "support/HostileInputs.h"
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

using patients::refreshDue;
using test::Registration;

namespace {

class PatientList : public ::testing::Test, public test::PatientListFixture {
protected:
    void SetUp() override { tc.conn().trace().setEnabled(true); }

    void addThree()
    {
        addRegistration(tc.database, {"00000001", "101B", "BAUTISTA", "ANA", QStringLiteral("PWD-77"), {}});
        addRegistration(tc.database,
                        {"00000002", "2001", "AQUINO", "BEN", {}, QDateTime(QDate(2026, 3, 2), QTime(14, 5))});
        addRegistration(tc.database, {"00000003", "103B", "CRUZ", "CARLO", QStringLiteral(""), {}});
    }
};

} // namespace

TEST_F(PatientList, LoadShowsNineColumnsAndTheCount)
{
    addThree();
    open();

    ASSERT_EQ(list().columnCountTotal(), 9);
    const QStringList captions = {"Hospital #",
                                  "Admission #",
                                  "Patient Name",
                                  "Admission Date",
                                  "Discharge Date",
                                  "Billing Date",
                                  "Patient Type",
                                  "",
                                  ""};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(list().columnCaption(i), captions[i]) << i;
    EXPECT_EQ(list().header()->sectionSize(2), 3800 / 15);
    EXPECT_TRUE(list().isColumnHidden(7));
    EXPECT_TRUE(list().isColumnHidden(8));
    EXPECT_FALSE(list().isColumnHidden(6));

    EXPECT_EQ(w->lblRecordTotal->text(), "Out of   3");
    EXPECT_TRUE(w->fraLoad->isHidden());
    EXPECT_EQ(w->windowTitle(), "Patient List");
    EXPECT_EQ(w->LastSearchMinute, 0);
    ASSERT_EQ(loads().size(), 1);
    EXPECT_EQ(loads()[0].values, QVariantList({"", "", ""}));

    // Null dates and ids are empty cells; the hidden columns carry status and PWD id.
    const int aquino = int(column(0).indexOf("00000002"));
    const int bautista = int(column(0).indexOf("00000001"));
    ASSERT_GE(aquino, 0);
    ASSERT_GE(bautista, 0);
    EXPECT_EQ(list().itemText(bautista, 5), "");
    EXPECT_EQ(list().itemText(bautista, 4), "");
    EXPECT_EQ(list().itemText(bautista, 8), "PWD-77");
    EXPECT_EQ(list().itemText(aquino, 8), "");
    EXPECT_FALSE(list().itemText(aquino, 5).isEmpty());
    EXPECT_EQ(list().itemText(aquino, 6), "I");
    EXPECT_EQ(list().itemText(bautista, 6), "O");
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(PatientList, FiltersGoToTheProcedureAsTyped)
{
    open();
    tc.conn().trace().clear();
    w->txtSearch[0]->setText(" dela Cruz ");
    w->txtSearch[1]->setText("0001 ");
    w->txtSearch[2]->setText("");
    w->vkcmdSearch->click();

    const auto calls = loads();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].kind, db::TraceEntry::Kind::Procedure);
    EXPECT_EQ(calls[0].text, "HEMODIALYSIS..spHemo_LoadPatientList");
    EXPECT_EQ(calls[0].values, QVariantList({" dela Cruz ", "0001 ", ""}));
}

TEST_F(PatientList, HostileFilterTextsAreBoundAndNeverBreakTheList)
{
    addThree();
    open();
    const QStringList inputs = test::hostileInputs();
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& input : inputs) {
        for (int box = 0; box < 3; ++box) {
            SCOPED_TRACE(QStringLiteral("box %1: %2").arg(box).arg(input).toStdString());
            tc.conn().trace().clear();
            for (auto* b : w->txtSearch)
                b->clear();
            w->txtSearch[box]->setText(input);
            w->Command2->click();
            const auto calls = loads();
            ASSERT_EQ(calls.size(), 1);
            EXPECT_EQ(calls[0].text, "HEMODIALYSIS..spHemo_LoadPatientList");
            EXPECT_EQ(calls[0].values.value(box).toString(), input);
            EXPECT_TRUE(w->lblRecordTotal->text().startsWith("Out of   "));
        }
    }
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("\n").toStdString();
    EXPECT_EQ(tc.database.count("HEMODIALYSIS..tbHemoMaster"), 3);
    EXPECT_EQ(tc.database.count("PATIENT_DATA..tbMaster"), 3);
}

TEST_F(PatientList, RowClickSelectsThePatientAndFillsTheStrip)
{
    addThree();
    open();
    const int row = int(column(0).indexOf("00000002"));
    ASSERT_GE(row, 0);
    clickRow(row);

    const auto& p = tc.ctx.patient;
    EXPECT_EQ(p.gSelectedHospNum, "00000002");
    EXPECT_EQ(p.gSelectedIdNum, "2001");
    EXPECT_EQ(p.gListIdNum, "2001");
    EXPECT_EQ(strip.txtHospNum->text(), "00000002");
    EXPECT_EQ(strip.txtIDNum->text(), "2001");
    EXPECT_EQ(strip.txtPatName->text(), "AQUINO, BEN");
    EXPECT_EQ(strip.txtBillingDate->text(), list().itemText(row, 5));
    EXPECT_FALSE(strip.txtBillingDate->text().isEmpty());
    EXPECT_EQ(strip.txtPatInOut->text(), "I");
    EXPECT_FALSE(strip.fraPat->isHidden());
    EXPECT_FALSE(strip.cmdDatasheet->isHidden());
    EXPECT_EQ(w->LblRecNo->text(), QString::number(row + 1));
    EXPECT_TRUE(p.gPatientType.isEmpty());

    // A reload keeps the same registration selected for the windows that read it.
    w->Command2->click();
    EXPECT_EQ(list().itemText(list().selectedRow(), 0), "00000002");
}

TEST_F(PatientList, BusyPanelShowsWhileTheProcedureRuns)
{
    open();
    bool panelShown = false;
    bool waitCursor = false;
    tc.conn().registerProcedure(
        "HEMODIALYSIS", "spHemo_LoadPatientList", [&](db::EmbeddedConnection&, const QList<db::ProcArg>&) {
            panelShown = !w->fraLoad->isHidden();
            waitCursor = w->cursor().shape() == Qt::WaitCursor;
            return db::Recordset({"Hospital #", "Admission #", "Patient Name", "admission date", "Discharged Date",
                                  "Billing Date", "Patient Type", "Status", "pwdid"},
                                 {{"1", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                   QVariant(), QVariant()}});
        });
    w->vkcmdSearch->click();
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(waitCursor);
    EXPECT_TRUE(w->fraLoad->isHidden());
    EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);
    ASSERT_EQ(list().rowCountTotal(), 1);
    // Null number and name show as empty text.
    EXPECT_EQ(list().itemText(0, 1), "");
    EXPECT_EQ(list().itemText(0, 2), "");
    EXPECT_EQ(w->lblRecordTotal->text(), "Out of   1");
}

TEST_F(PatientList, SearchWithoutHitsKeepsTheSelectedPatient)
{
    addThree();
    open();
    clickRow(2);
    const QString recNo = w->LblRecNo->text();
    const auto before = tc.ctx.patient.gSelectedHospNum;

    w->txtSearch[0]->setText("NOBODY");
    w->vkcmdSearch->click();

    EXPECT_EQ(list().rowCountTotal(), 0);
    EXPECT_EQ(w->lblRecordTotal->text(), "Out of   0");
    EXPECT_EQ(w->LblRecNo->text(), recNo);
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, before);
    EXPECT_EQ(strip.txtHospNum->text(), before);
    EXPECT_FALSE(strip.fraPat->isHidden());
}

// Whatever moves the highlight, the strip names the highlighted row.
TEST_F(PatientList, KeyboardSelectionFillsTheStripAsAClickDoes)
{
    addThree();
    addRegistration(tc.database, {"00000004", "104B", "DIAZ", "DINA", QStringLiteral("PWD-9"), {}});
    tc.ctx.unit.gAllowRegisterPatient = true;
    open();
    ASSERT_EQ(list().rowCountTotal(), 4);
    list().setFocus();
    const auto expectStripNamesTheHighlightedRow = [&](const char* step) {
        SCOPED_TRACE(step);
        const int row = list().selectedRow();
        ASSERT_GE(row, 0);
        EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, list().itemText(row, 0));
        EXPECT_EQ(tc.ctx.patient.gSelectedIdNum, list().itemText(row, 1));
        EXPECT_EQ(strip.txtHospNum->text(), list().itemText(row, 0));
        EXPECT_EQ(strip.txtIDNum->text(), list().itemText(row, 1));
        EXPECT_EQ(strip.txtPatName->text(), list().itemText(row, 2));
        EXPECT_EQ(strip.txtBillingDate->text(), list().itemText(row, 5));
        EXPECT_EQ(strip.txtPatInOut->text(), list().itemText(row, 6));
        EXPECT_EQ(w->LblRecNo->text(), QString::number(row + 1));
        EXPECT_EQ(strip.lblStatus->text(), list().itemText(row, 8).isEmpty() ? "" : "PWD Patient");
        EXPECT_FALSE(strip.fraPat->isHidden());
    };

    QTest::keyClick(&list(), Qt::Key_Down); // from no selection
    expectStripNamesTheHighlightedRow("first Down");
    clickRow(0);
    QTest::keyClick(&list(), Qt::Key_Down);
    EXPECT_EQ(list().selectedRow(), 1);
    expectStripNamesTheHighlightedRow("Down after a click");
    QTest::keyClick(&list(), Qt::Key_End);
    EXPECT_EQ(list().selectedRow(), 3);
    expectStripNamesTheHighlightedRow("End");
    QTest::keyClick(&list(), Qt::Key_Up);
    expectStripNamesTheHighlightedRow("Up");
    QTest::keyClick(&list(), Qt::Key_Home);
    EXPECT_EQ(list().selectedRow(), 0);
    expectStripNamesTheHighlightedRow("Home");
    QTest::keyClick(&list(), Qt::Key_PageDown);
    expectStripNamesTheHighlightedRow("PageDown");

    // A key that does not move the highlight writes nothing.
    tc.conn().trace().clear();
    QTest::keyClick(&list(), Qt::Key_End);
    QTest::keyClick(&list(), Qt::Key_Down); // already on the last row
    EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("PWDID")).size(), 0);

    // A drag from one row to another keeps the pressed row and names it.
    const QPoint row0 = list().visualRect(list().model()->index(0, 0)).center();
    const QPoint row2 = list().visualRect(list().model()->index(2, 0)).center();
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, row0);
    QTest::mouseMove(list().viewport(), row2);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, row2);
    EXPECT_EQ(list().selectedRow(), 0);
    expectStripNamesTheHighlightedRow("drag");
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(PatientList, ClickOnEmptySpaceChangesNothing)
{
    addThree();
    open();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, QPoint(20, list().viewport()->height() - 5));
    EXPECT_TRUE(tc.ctx.patient.gSelectedHospNum.isEmpty());
    EXPECT_TRUE(strip.fraPat->isHidden());
    EXPECT_TRUE(w->LblRecNo->text().isEmpty());
}

struct PwdCase {
    const char* name;
    bool allowRegister;
    bool master;
    QVariant pwdId;
    const char* expected;
};

class PatientListPwd : public PatientList, public ::testing::WithParamInterface<PwdCase> {};

TEST_P(PatientListPwd, StatusFollowsTheMasterRow)
{
    const PwdCase& c = GetParam();
    Registration r{"00000009", "900B", "DIAZ", "DINA", c.pwdId, {}};
    r.master = c.master;
    addRegistration(tc.database, r);
    tc.ctx.unit.gAllowRegisterPatient = c.allowRegister;
    tc.ctx.patient.gPatientStatusCaption = "PWD Patient"; // the previous patient's
    strip.lblStatus->setText("PWD Patient");
    open();
    ASSERT_EQ(list().rowCountTotal(), 1);
    clickRow(0);

    ASSERT_EQ(tc.ctx.patient.gSelectedHospNum, "00000009");
    const QString expected = QString::fromUtf8(c.expected);
    EXPECT_EQ(tc.ctx.patient.gPatientStatusCaption, expected);
    EXPECT_EQ(strip.lblStatus->text(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PatientListPwd,
                         ::testing::Values(PwdCase{"CardNumber", true, true, QStringLiteral("PWD-1"), "PWD Patient"},
                                           PwdCase{"NullCard", true, true, QVariant(), ""},
                                           PwdCase{"EmptyCard", true, true, QStringLiteral(""), ""},
                                           PwdCase{"SwitchOff", false, true, QStringLiteral("PWD-1"), ""},
                                           PwdCase{"NoMasterRow", true, false, QVariant(), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PatientList, RightClickSelectsThenPopsUpTheEntriesMenu)
{
    addThree();
    open();
    clickRow(1, Qt::RightButton);
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, list().itemText(1, 0));
    EXPECT_EQ(w->LblRecNo->text(), "2");
    EXPECT_TRUE(strip.mnuEntries->isVisible());
    strip.mnuEntries->hide();
}

TEST_F(PatientList, RightClickWithoutAdmissionNumberShowsNoMenu)
{
    open();
    // Rows as the main window's own loader writes them: seven columns, icon "a".
    list().clearColumns();
    for (const char* c : {"Hospital #", "Admission #", "Patient Name", "Admission Date", "Discharge Date",
                          "Billing Date", "Patient Type"})
        list().addColumn(QString::fromLatin1(c), 1500);
    list().clearRows();
    list().addRow("00000042", "a", {"", "NO ADMISSION", "", "", "", "O"});
    list().addRow("00000043", "a", {"500B", "ROW TWO", "", "", "03/02/2026", "O"});

    clickRow(0, Qt::RightButton);
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, "00000042");
    EXPECT_TRUE(tc.ctx.patient.gSelectedIdNum.isEmpty());
    EXPECT_FALSE(strip.mnuEntries->isVisible());

    clickRow(1);
    EXPECT_EQ(tc.ctx.patient.gSelectedIdNum, "500B");
    EXPECT_EQ(strip.txtPatName->text(), "ROW TWO");
    EXPECT_EQ(strip.txtBillingDate->text(), "03/02/2026");
    EXPECT_EQ(strip.txtPatInOut->text(), "O");
    EXPECT_EQ(w->LblRecNo->text(), "2");
}

struct TickCase {
    int lastSearchMinute;
    int minute;
    bool searches;
};

TEST(PatientListRefresh, MinuteRule)
{
    const TickCase cases[] = {
        {0, 0, false},   {0, 4, false},   {0, 5, true},   {0, 59, true},  // after load
        {12, 13, false}, {12, 16, false}, {12, 17, true}, {12, 40, true}, //
        {12, 12, false}, {55, 59, false}, {55, 0, true},  {57, 1, false}, // across the hour
        {57, 2, true},   {59, 3, false},  {59, 4, true},  {30, 29, true}, //
    };
    const QDate day(2026, 3, 2);
    for (const auto& c : cases) {
        const QDateTime now(day, QTime(10, c.minute));
        EXPECT_EQ(refreshDue(c.lastSearchMinute, QDateTime(), now), c.searches)
            << c.lastSearchMinute << " -> " << c.minute;
    }
    // A gap of an hour or more is due although the minutes read close together.
    EXPECT_TRUE(refreshDue(12, QDateTime(day, QTime(9, 12)), QDateTime(day, QTime(10, 13))));
    EXPECT_FALSE(refreshDue(12, QDateTime(day, QTime(10, 12)), QDateTime(day, QTime(10, 13))));
}

TEST_F(PatientList, TimerTickSearchesFiveMinutesAfterTheLastSearch)
{
    open();
    EXPECT_EQ(w->Timer1->interval(), 60000);
    EXPECT_TRUE(w->Timer1->isActive());

    setMinute(3); // first tick after load: minute 0 to 4 does not search
    tc.conn().trace().clear();
    w->Timer1_Timer();
    EXPECT_EQ(loads().size(), 0);

    setMinute(12);
    w->Timer1_Timer();
    EXPECT_EQ(loads().size(), 1);
    EXPECT_EQ(w->LastSearchMinute, 12);

    for (int m = 13; m <= 16; ++m) {
        setMinute(m);
        w->Timer1_Timer();
    }
    EXPECT_EQ(loads().size(), 1);
    setMinute(17);
    w->Timer1_Timer();
    EXPECT_EQ(loads().size(), 2);

    // A search stamped at 57 is due again at minute 2 of the next hour.
    setMinute(57);
    w->vkcmdSearch->click();
    tc.conn().trace().clear();
    setMinute(1, 10);
    w->Timer1_Timer();
    EXPECT_EQ(loads().size(), 0);
    setMinute(2, 10);
    w->Timer1_Timer();
    EXPECT_EQ(loads().size(), 1);
    EXPECT_EQ(w->LastSearchMinute, 2);
}

TEST_F(PatientList, HeadingClicksFlipTheOrderAndTheOrderSurvivesReloads)
{
    addThree();
    open();

    clickHeading(2); // first click: the order flips from ascending
    EXPECT_EQ(list().sortKey(), 2);
    EXPECT_EQ(list().sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(2), QStringList({"CRUZ, CARLO", "BAUTISTA, ANA", "AQUINO, BEN"}));

    clickHeading(2);
    EXPECT_EQ(list().sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(column(2), QStringList({"AQUINO, BEN", "BAUTISTA, ANA", "CRUZ, CARLO"}));

    clickHeading(0); // another heading: opposite of the current order
    EXPECT_EQ(list().sortKey(), 0);
    EXPECT_EQ(list().sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(0), QStringList({"00000003", "00000002", "00000001"}));

    addRegistration(tc.database, {"00000004", "104B", "ABAD", "DAN", {}, {}});
    w->Command2->click();
    EXPECT_EQ(list().sortKey(), 0);
    EXPECT_EQ(list().sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(0), QStringList({"00000004", "00000003", "00000002", "00000001"}));
}

TEST_F(PatientList, EnterInAFilterBoxSearchesOnce)
{
    addThree();
    open();
    setMinute(41);
    for (int box = 0; box < 3; ++box) {
        tc.conn().trace().clear();
        w->txtSearch[box]->setFocus();
        QTest::keyClick(w->txtSearch[box], Qt::Key_Return);
        EXPECT_EQ(loads().size(), 1) << box;
    }
    EXPECT_EQ(w->LastSearchMinute, 41);
    tc.conn().trace().clear();
    QTest::keyClick(w->txtSearch[0], Qt::Key_Enter);
    EXPECT_EQ(loads().size(), 1);
}

// Enter outside the filter boxes presses the default button Command2; on a
// focused button it presses that button.
TEST_F(PatientList, EnterInTheWindowRunsTheSearch)
{
    addThree();
    open();
    setMinute(23);
    w->txtSearch[0]->setText("AQ");
    for (QWidget* target : {static_cast<QWidget*>(&list()), static_cast<QWidget*>(w.get())}) {
        SCOPED_TRACE(target->objectName().toStdString());
        tc.conn().trace().clear();
        w->LastSearchMinute = 0;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        ASSERT_EQ(loads().size(), 1);
        EXPECT_EQ(loads()[0].values, QVariantList({"AQ", "", ""}));
        EXPECT_EQ(w->LastSearchMinute, 23);
        tc.conn().trace().clear();
        QTest::keyClick(target, Qt::Key_Enter);
        EXPECT_EQ(loads().size(), 1);
    }
    EXPECT_EQ(list().rowCountTotal(), 1);

    tc.conn().trace().clear();
    w->vkcmdSearch->setFocus();
    QTest::keyClick(w->vkcmdSearch, Qt::Key_Return);
    EXPECT_EQ(loads().size(), 1);

    tc.conn().trace().clear();
    w->vkCmdClear->setFocus();
    QTest::keyClick(w->vkCmdClear, Qt::Key_Return);
    EXPECT_TRUE(loads().isEmpty()); // Clear does not search
    EXPECT_TRUE(w->txtSearch[0]->text().isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(PatientList, ClearEmptiesTheBoxesWithoutSearching)
{
    addThree();
    open();
    w->txtSearch[0]->setText("NOBODY");
    w->vkcmdSearch->click();
    ASSERT_EQ(list().rowCountTotal(), 0);
    w->txtSearch[1]->setText("1");
    w->txtSearch[2]->setText("2");
    tc.conn().trace().clear();

    w->vkCmdClear->click();
    for (auto* b : w->txtSearch)
        EXPECT_TRUE(b->text().isEmpty());
    EXPECT_EQ(list().rowCountTotal(), 0);
    EXPECT_EQ(loads().size(), 0);

    w->txtSearch[0]->setText("X");
    w->cmdClear->click();
    EXPECT_TRUE(w->txtSearch[0]->text().isEmpty());
    EXPECT_EQ(loads().size(), 0);
}

TEST_F(PatientList, DatabaseErrorDuringALoadIsShownAndTheWindowStaysUsable)
{
    addThree();
    open();
    clickRow(0);
    const QString selected = tc.ctx.patient.gSelectedHospNum;

    tc.conn().execute("ALTER TABLE HEMODIALYSIS..tbHemoMaster RENAME TO tbHemoMaster_away");
    setMinute(20);
    w->Timer1_Timer();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(w->fraLoad->isHidden());
    EXPECT_EQ(list().rowCountTotal(), 3); // the rows of the last good load stay
    EXPECT_EQ(list().itemText(list().selectedRow(), 0), selected);
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, selected);
    EXPECT_FALSE(tc.conn().inTransaction());

    // The failed refresh is not retried at every tick.
    setMinute(21);
    w->Timer1_Timer();
    EXPECT_EQ(tc.messages.shown().size(), 1);

    tc.conn().execute("ALTER TABLE HEMODIALYSIS..tbHemoMaster_away RENAME TO tbHemoMaster");
    w->vkcmdSearch->click();
    EXPECT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(w->lblRecordTotal->text(), "Out of   3");
    clickRow(1);
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, list().itemText(1, 0));
}

TEST_F(PatientList, DatabaseErrorDuringTheWindowLoadStillOpensIt)
{
    tc.conn().execute("ALTER TABLE HEMODIALYSIS..tbHemoMaster RENAME TO tbHemoMaster_away");
    open();
    EXPECT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(w->fraLoad->isHidden());
    EXPECT_EQ(list().rowCountTotal(), 0);
    EXPECT_TRUE(w->Timer1->isActive());
}
