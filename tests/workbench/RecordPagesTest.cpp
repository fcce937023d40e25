// The workbench's vital-signs, patient-profile and summary-of-medicines pages
// on the demo data.

#include "WorkbenchTestSupport.h"

#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/UserHands.h"

#include "ui/CellEditor.h"
#include "workbench/ClinicalRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using workbench::frmFinal;

namespace {

class RecordPages : public test::WorkbenchFixture {
protected:
    frmFinal& openDemo(const QString& id = QStringLiteral("260140"), const QString& hosp = QStringLiteral("10020031"))
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        frmFinal& w = open(id, hosp, QStringLiteral("I"));
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        return w;
    }

    // The bound values of each call of a procedure, in order.
    QList<QVariantList> callsOf(const QString& name)
    {
        QList<QVariantList> out;
        for (const auto& e : tc.database.conn().trace().entries())
            if (e.kind == db::TraceEntry::Kind::Procedure && e.text.compare(name, Qt::CaseInsensitive) == 0)
                out << e.values;
        return out;
    }

    static QStringList row(QTableWidget* grid, int r, int from, int to)
    {
        QStringList out;
        for (int c = from; c <= to; ++c)
            out << cell(grid, r, c);
        return out;
    }

    static QStringList ticked(const QList<QCheckBox*>& boxes)
    {
        QStringList out;
        for (QCheckBox* b : boxes)
            if (b->isChecked())
                out << b->text();
        return out;
    }
    template <size_t N>
    static QList<QCheckBox*> list(const std::array<QCheckBox*, N>& a)
    {
        return QList<QCheckBox*>(a.begin(), a.end());
    }
};

// --- Vital signs --------------------------------------------------------------

TEST_F(RecordPages, VitalSignBoxesTakeTheirKeysAndEnterMovesOn)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(3);
    EXPECT_EQ(QApplication::focusWidget(), w.mskBloodP);
    EXPECT_EQ(w.mskBloodP->displayText(), "   /   ");
    EXPECT_EQ(w.mskTemp->displayText(), "  .  ");

    struct Case {
        QLineEdit* frmFinal::*box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {&frmFinal::mskBloodP, "1208", "120/8  "},
        {&frmFinal::mskBloodP, "1a2-", "12 /   "},
        {&frmFinal::mskTemp, "3691", "36.91"},
        {&frmFinal::mskTemp, "x37", "37.  "},
        {&frmFinal::txtRespiratoryrate, "2a0.5 x/", "20.5 "},
        {&frmFinal::txtPulserate,
         "8\xc3\xb1"
         "8%'",
         "88"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = w.*(c.box);
        box->clear();
        box->setFocus();
        box->setCursorPosition(0);
        test::typeText(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->displayText(), QString::fromLatin1(c.shown)) << c.typed;
    }
    QTest::keyClick(w.txtPulserate, Qt::Key_Backspace);
    EXPECT_EQ(w.txtPulserate->text(), "8");

    w.mskBloodP->setFocus();
    for (QLineEdit* next : {w.mskTemp, w.txtRespiratoryrate, w.txtPulserate}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(RecordPages, VitalSignSaveSendsItsSevenValuesOrRefuses)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(3);
    QTableWidget* grid = w.mshflexProcessed[3];
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(row(grid, 0, 1, 6), (QStringList{"Date / Time", "Blood Pressure", "Temperature", "Respiratory Rate",
                                               "Pulse Rate", "Encoder"}));
    EXPECT_EQ(row(grid, 1, 1, 6), (QStringList{"02/28/2026 06:00:00 AM", "150/90", "36.9", "20", "88", "DEMO"}));

    tc.conn().trace().setEnabled(true);
    // Either masked box untouched: refused, nothing sent, the typed values kept.
    for (QLineEdit* typed : {w.mskBloodP, w.mskTemp}) {
        w.mskBloodP->clear();
        w.mskTemp->clear();
        QTest::keyClicks(typed, QStringLiteral("1234"));
        w.cmdSaveVitalSign->click();
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, "Can't Save Incomplete Vital Signs");
        EXPECT_EQ(tc.messages.last().title, "");
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::None);
        EXPECT_FALSE(typed->displayText().trimmed().isEmpty());
        tc.messages.clear();
    }
    EXPECT_TRUE(callsOf("STATION..Nurse_UpdateVitalSigns").isEmpty());

    // A partly typed blood pressure passes; the rate boxes may stay empty.
    w.mskBloodP->clear();
    w.mskTemp->clear();
    w.mskBloodP->setCursorPosition(0);
    QTest::keyClicks(w.mskBloodP, QStringLiteral("1208"));
    w.mskTemp->setCursorPosition(0);
    QTest::keyClicks(w.mskTemp, QStringLiteral("3685"));
    QTest::keyClicks(w.txtRespiratoryrate, QStringLiteral("19"));
    w.cmdSaveVitalSign->click();
    // Two sets with the clock moved between them carry their own times.
    tc.database.conn().pinServerClock(test::TestDatabase::pinnedNow().addSecs(3600));
    w.mskBloodP->setCursorPosition(0);
    QTest::keyClicks(w.mskBloodP, QStringLiteral("110070"));
    w.mskTemp->setCursorPosition(0);
    QTest::keyClicks(w.mskTemp, QStringLiteral("37"));
    QTest::keyClicks(w.txtPulserate, QStringLiteral("72"));
    w.cmdSaveVitalSign->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();

    const QDateTime first = test::TestDatabase::pinnedNow();
    const QList<QVariantList> calls = callsOf("STATION..Nurse_UpdateVitalSigns");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(0), (QVariantList{"260140", first, "120/8  ", "36.85", "", "19", "NURSE"}));
    EXPECT_EQ(calls.at(1), (QVariantList{"260140", first.addSecs(3600), "110/070", "37.  ", "72", "", "NURSE"}));

    // The boxes are empty again, the caret in the blood pressure, the sets listed.
    EXPECT_EQ(w.mskBloodP->displayText(), "   /   ");
    EXPECT_EQ(w.mskTemp->displayText(), "  .  ");
    EXPECT_TRUE(w.txtPulserate->text().isEmpty());
    EXPECT_TRUE(w.txtRespiratoryrate->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.mskBloodP);
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(row(grid, 3, 1, 5), (QStringList{"03/02/2026 09:30:00 AM", "120/8  ", "36.85", "19", ""}));
    EXPECT_EQ(row(grid, 4, 2, 5), (QStringList{"110/070", "37.  ", "", "72"}));
}

TEST_F(RecordPages, AltSOnTheVitalSignsPageSavesThemWhereTheSendRequestsTabClaimsItToo)
{
    frmFinal& w = openDemo();
    w.resize(1024, 768);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    test::press(&w, Qt::Key_L, Qt::AltModifier); // "Vita&L Signs"
    ASSERT_EQ(w.tabSSTab1->currentIndex(), 3);
    ASSERT_EQ(QApplication::focusWidget(), w.mskBloodP);
    QTest::keyClicks(w.mskBloodP, QStringLiteral("120080"));
    QTest::keyClicks(w.mskTemp, QStringLiteral("3650"));
    tc.conn().trace().setEnabled(true);
    test::press(&w, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.tabSSTab1->currentIndex(), 3);
    EXPECT_EQ(callsOf("STATION..Nurse_UpdateVitalSigns").size(), 1) << messageTexts().toStdString();
    EXPECT_EQ(w.mskBloodP->displayText(), "   /   ");
    // Where the page in front claims nothing (the profile's Save is hidden), the tab's key opens its page.
    test::press(&w, Qt::Key_P, Qt::AltModifier);
    ASSERT_EQ(w.tabSSTab1->currentIndex(), 4);
    test::press(&w, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.tabSSTab1->currentIndex(), 0);
}

TEST_F(RecordPages, AFailingVitalSignSaveRollsBackAndKeepsTheValues)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(3);
    QTest::keyClicks(w.mskBloodP, QStringLiteral("130085"));
    QTest::keyClicks(w.mskTemp, QStringLiteral("3650"));
    QTest::keyClicks(w.txtPulserate, QStringLiteral("80"));
    const int before = tc.database.count(QStringLiteral("STATION..tbNurseVitalSigns"));
    // The set cannot be stored: its table is away.
    tc.conn().execute(QStringLiteral("ALTER TABLE STATION..tbNurseVitalSigns RENAME TO tbNurseVitalSignsAside"));
    w.cmdSaveVitalSign->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("Could not"))) << messageTexts().toStdString();
    EXPECT_FALSE(tc.conn().inTransaction());
    tc.conn().execute(QStringLiteral("ALTER TABLE STATION..tbNurseVitalSignsAside RENAME TO tbNurseVitalSigns"));
    EXPECT_EQ(tc.database.count(QStringLiteral("STATION..tbNurseVitalSigns")), before);
    EXPECT_EQ(w.mskBloodP->displayText(), "130/085");
    EXPECT_EQ(w.mskTemp->displayText(), "36.50");
    EXPECT_EQ(w.txtPulserate->text(), "80");

    // Refresh reads the list again at any time; the exit asks first.
    tc.database.insert(
        QStringLiteral("STATION..tbNurseVitalSigns"),
        {{"IdNum", "260140"}, {"VitalDate", QDateTime(QDate(2026, 3, 1), QTime(6, 0))}, {"BloodPressure", "100/60"}});
    w.cmdVitalExit[1]->click();
    EXPECT_EQ(w.mshflexProcessed[3]->rowCount(), 4);
    tc.messages.answer(ui::Answer::No);
    w.cmdVitalExit[0]->click();
    EXPECT_EQ(tc.messages.last().text, "Do you want to cancel?");
    EXPECT_EQ(frmFinal::loaded(tc.ctx), &w);
}

// --- Patient profile ----------------------------------------------------------

TEST(ProfileCodes, DecodingAndEncodingPerGroup)
{
    using namespace workbench;
    struct Case {
        const ProfileGroup* group;
        QStringList stored;
        QList<int> boxes; // ticked after the load, in box order
    };
    const Case cases[] = {
        {&AllergyGroup(), {"F1", "", "M1", "O2"}, {0, 7, 11}},
        {&AllergyGroup(), {"F8", "19", "m1", " M1", "1"}, {}},                                // no box carries these
        {&AllergyGroup(), {"F1", "M1", "M1", "F1"}, {0, 7}},                                  // the two sources agree
        {&AllergyGroup(), {"F1", "F2", "F3", "F4", "F5", "M1", "M2"}, {0, 1, 2, 3, 4, 7, 8}}, // beyond the limit
        {&PastHistoryGroup(), {"3", "18", "", ""}, {2, 17}},
        {&PastHistoryGroup(), {"0", "19", "F1", "03"}, {}},
        {&FamilyHistoryGroup(), {"8", "9"}, {7}},
        {&PersonalHistoryGroup(), {"1", "2", "3", "4"}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        QList<bool> ticks;
        TickStoredCodes(*c.group, ticks, c.stored);
        QList<int> boxes;
        for (int i = 0; i < ticks.size(); ++i)
            if (ticks.at(i))
                boxes << i;
        EXPECT_EQ(boxes, c.boxes) << c.stored.join(',').toStdString();
    }

    // Encoding: the ticked boxes' codes in box order, padded, the first slots only.
    QList<bool> allergies(12, false);
    allergies[8] = allergies[1] = true;
    EXPECT_EQ(EncodeTicks(AllergyGroup(), allergies, 5), (QStringList{"F2", "M2", "", "", ""}));
    QList<bool> all(12, true);
    EXPECT_EQ(EncodeTicks(AllergyGroup(), all, 5), (QStringList{"F1", "F2", "F3", "F4", "F5"}));
    QList<bool> past(18, false);
    past[0] = past[11] = true;
    EXPECT_EQ(EncodeTicks(PastHistoryGroup(), past, 4), (QStringList{"1", "12", "", ""}));
}

TEST_F(RecordPages, ProfileShowsBothAllergySourcesHistoriesAndExamination)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(4);
    EXPECT_EQ(ticked(list(w.chkAllergy)), (QStringList{"Eggs", "Aspirin", "House Dust"}));
    EXPECT_EQ(ticked(list(w.chkPH)), (QStringList{"Mumps", "Asthma"}));
    EXPECT_EQ(ticked(list(w.chkFH)), (QStringList{"Kidney Disease", "Diabetes"}));
    EXPECT_EQ(ticked(list(w.chkPSH)), (QStringList{"Smoking"}));
    EXPECT_TRUE(w.txtBriefHistory->toPlainText().startsWith(QStringLiteral("Known hypertensive")));
    EXPECT_EQ(w.txtThorax->toPlainText(), "Symmetrical chest expansion; clear breath sounds.");
    EXPECT_EQ(w.txtAllergyOthers->toPlainText(), "Rash after iodinated contrast");
    EXPECT_EQ(w.txtFMOthers->toPlainText(), "Father hypertensive");
    EXPECT_EQ(w.txtOtherPE->text(), "Weight 61.6 kg");
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
    EXPECT_FALSE(w.frameProfile[2]->isEnabled());
    EXPECT_FALSE(w.cmdEDit->isVisible());
    EXPECT_FALSE(w.cmdSaveprofile->isVisible());

    // Unsaved changes give way to the stored profile at the next visit.
    w.txtBriefHistory->setPlainText(QStringLiteral("typed, not saved"));
    w.tabSSTab1->setCurrentIndex(0);
    w.tabSSTab1->setCurrentIndex(4);
    EXPECT_TRUE(w.txtBriefHistory->toPlainText().startsWith(QStringLiteral("Known hypertensive")));
}

// The person record's and the allergy master's codes, seven in all: every one
// shows, without a message; the limit holds only for the nurse's own ticks.
TEST_F(RecordPages, ProfileLoadShowsEveryStoredAllergy)
{
    tc.database.insert(QStringLiteral("PATIENT_DATA..tbMasterAllergies"), {{"Hospnum", "10020112"},
                                                                           {"AllergyID1", "F1"},
                                                                           {"AllergyID2", "F2"},
                                                                           {"AllergyID3", "F3"},
                                                                           {"AllergyID4", "F4"},
                                                                           {"AllergyID5", "F5"},
                                                                           {"AllergyID6", "M1"},
                                                                           {"AllergyID7", "M2"}});
    tc.database.insert(
        QStringLiteral("STATION..tbNurseProfile"),
        {{"Hospnum", "10020112"}, {"IDNum", "260146"}, {"PH1", "1"}, {"PH2", QVariant()}, {"FH1", "9"}, {"PSH1", "3"}});
    frmFinal& w = openDemo(QStringLiteral("260146"), QStringLiteral("10020112"));
    const QStringList seven{"Fish (tuna)", "Eggs", "Shrimps", "Crabs", "Chicken", "Penicillin", "Aspirin"};
    EXPECT_EQ(ticked(list(w.chkAllergy)), seven);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();
    w.cmdEDit->click();
    w.chkAllergy[11]->click();
    EXPECT_EQ(tc.messages.texts(), QStringList{"Choose only Five"});
    EXPECT_FALSE(w.chkAllergy[11]->isChecked());
    tc.messages.clear();
    w.chkAllergy[8]->click(); // an untick is never refused
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_FALSE(w.chkAllergy[8]->isChecked());
    EXPECT_EQ(ticked(list(w.chkPH)), (QStringList{"Measles"}));
    EXPECT_TRUE(ticked(list(w.chkFH)).isEmpty());
    EXPECT_EQ(ticked(list(w.chkPSH)), (QStringList{"Use/Abuse of Prohibited Drugs"}));

    // A patient with neither store: everything empty, no message.
    tc.messages.clear();
    tc.ctx.gFrmFinal.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmFinal& other = openDemo(QStringLiteral("260155"), QStringLiteral("10020203"));
    other.tabSSTab1->setCurrentIndex(4);
    EXPECT_TRUE(ticked(list(other.chkAllergy)).isEmpty());
    EXPECT_TRUE(ticked(list(other.chkPH)).isEmpty());
    EXPECT_TRUE(other.txtBriefHistory->toPlainText().isEmpty());
    EXPECT_TRUE(other.txtSkin->toPlainText().isEmpty());
    EXPECT_TRUE(other.txtAllergyOthers->toPlainText().isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(RecordPages, ProfileEditLimitsSaveAndExit)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(4);
    w.cmdEDit->click();
    EXPECT_TRUE(w.frameProfile[5]->isEnabled());

    // A fifth family-history box: refused, the other four stay.
    for (int i : {0, 1})
        w.chkFH[i]->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    w.chkFH[7]->click();
    EXPECT_EQ(tc.messages.last().text, "Choose only Four");
    EXPECT_FALSE(w.chkFH[7]->isChecked());
    EXPECT_EQ(ticked(list(w.chkFH)), (QStringList{"Cancer", "Tuberculosis", "Kidney Disease", "Diabetes"}));
    tc.messages.clear();

    // Save: "Eggs" and "Aspirin" off, "Penicillin" on; slot 6 as the load read it.
    w.chkAllergy[1]->click();
    w.chkAllergy[8]->click();
    w.chkAllergy[7]->click();
    w.chkPH[0]->click();
    w.txtBriefHistory->setPlainText(QStringLiteral("O'Brien's note; DROP TABLE x --"));
    w.txtFMOthers->setPlainText(QStringLiteral("Mother diabetic"));
    tc.ctx.validated.gValidatedUserId = QStringLiteral("SUPER2");
    tc.conn().trace().setEnabled(true);
    w.cmdSaveprofile->click();
    EXPECT_EQ(tc.messages.last().text, "Patient Profile successfully save..");
    EXPECT_EQ(tc.messages.last().title, "Message");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_FALSE(w.frameProfile[3]->isEnabled());

    const QList<QVariantList> allergy = callsOf("HemoDialysis..Nurse_Save_Allergy");
    ASSERT_EQ(allergy.size(), 1);
    EXPECT_EQ(allergy.at(0), (QVariantList{"10020031", "M1", "O2", "", "", "", "Rash after iodinated contrast", "O2",
                                           "", "", "", "", "", ""}));
    const QList<QVariantList> profile = callsOf("HemoDialysis..Nurse_Save_Profile");
    ASSERT_EQ(profile.size(), 1);
    const QVariantList& v = profile.at(0);
    ASSERT_EQ(v.size(), 27);
    EXPECT_EQ(v.mid(0, 3), (QVariantList{"10020031", "260140", "O'Brien's note; DROP TABLE x --"}));
    EXPECT_EQ(v.at(5), "Symmetrical chest expansion; clear breath sounds.");
    EXPECT_EQ(v.mid(12, 11), (QVariantList{"1", "3", "12", "", "1", "", "", "1", "2", "3", "5"}));
    EXPECT_EQ(v.at(23), QVariant(test::TestDatabase::pinnedNow()));
    EXPECT_EQ(v.at(24), "NURSE"); // the signed-in employee, not the last validated user
    EXPECT_EQ(v.mid(25), (QVariantList{"Mother diabetic", "Weight 61.6 kg"}));

    // Read back as stored.
    w.tabSSTab1->setCurrentIndex(0);
    w.tabSSTab1->setCurrentIndex(4);
    EXPECT_EQ(ticked(list(w.chkAllergy)), (QStringList{"Penicillin", "House Dust"}));
    EXPECT_EQ(ticked(list(w.chkPH)), (QStringList{"Measles", "Mumps", "Asthma"}));
    EXPECT_EQ(w.txtBriefHistory->toPlainText(), "O'Brien's note; DROP TABLE x --");
    EXPECT_EQ(w.txtFMOthers->toPlainText(), "Mother diabetic");

    // Exit: nothing while the banner's name begins with a blank, else the cancel question.
    tc.messages.clear();
    const QString name = w.txtPatient->text();
    w.txtPatient->setText(QStringLiteral(" "));
    w.cmdEXitProfile->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    w.txtPatient->setText(name);
    tc.messages.answer(ui::Answer::No);
    w.cmdEXitProfile->click();
    EXPECT_EQ(tc.messages.last().text, "Do you want to cancel?");
}

TEST_F(RecordPages, ProfileSaveIsOneTransaction)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(4);
    w.cmdEDit->click();
    w.chkAllergy[0]->click();
    // The second call fails: the profile's table is gone.
    tc.conn().execute(QStringLiteral("DROP TABLE STATION..tbNurseProfile"));
    w.cmdSaveprofile->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("Could not"))) << messageTexts().toStdString();
    EXPECT_FALSE(tc.conn().inTransaction());
    // The allergy master written before the refusal is rolled back with it.
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT AllergyID1 FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?"),
                          {QStringLiteral("10020031")})
                  .toString(),
              "F2");
    EXPECT_EQ(w.chkAllergy[0]->isChecked(), true); // the page keeps what was ticked
}

// --- Summary of medicines -----------------------------------------------------

TEST_F(RecordPages, SummaryKeySequences)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(6);
    QTableWidget* g = w.flxSummary;
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(row(g, 0, 1, 6), (QStringList{"RefNum", "DateOrdered", "DrugName", "Dosage", "Frequency", "DrugDate"}));
    EXPECT_EQ(row(g, 1, 0, 4),
              (QStringList{" 1", "KS1000", "02/27/2026 08:10:00 AM", "EPOETIN ALFA 4000 IU", "1 VIAL"}));
    EXPECT_EQ(cell(g, 2, 0), " 2");
    EXPECT_EQ(g->columnWidth(3), 3500 / 15);

    struct Step {
        const char* what;
        std::function<void()> keys;
        int row, column;
        const char* text; // of the current cell
        bool editing;
    };
    auto on = [&](int r, int c) { g->setCurrentCell(r, c); };
    // Keys go to the editor while it is open, to the grid otherwise.
    auto target = [&]() -> QWidget* { return w.summaryEditor->editing() ? static_cast<QWidget*>(w.T1) : g; };
    auto type = [&](const char* s) {
        for (const char* c = s; *c; ++c)
            QTest::keyClick(target(), *c);
    };
    auto key = [&](Qt::Key k) { QTest::keyClick(target(), k); };
    const Step steps[] = {
        {"loaded: row 1, date ordered", [] {}, 1, 2, "02/27/2026 08:10:00 AM", false},
        {"a character replaces the cell and opens the editor", [&] { type("x"); }, 1, 2, "x", true},
        {"the cell follows each key", [&] { type("%&'("); }, 1, 2, "x%&'(", true},
        {"Enter from column 2 goes to column 4", [&] { key(Qt::Key_Return); }, 1, 4, "1 VIAL", false},
        {"Backspace on the grid drops the last character", [&] { key(Qt::Key_Backspace); }, 1, 4, "1 VIA", true},
        {"Esc restores the entry text, editor open", [&] { key(Qt::Key_Escape); }, 1, 4, "1 VIAL", true},
        {"typing then Down leaves the text",
         [&] {
             type("abc");
             key(Qt::Key_Down);
         },
         2, 4, "1 AMP", false},
        {"column 3 is never current", [&] { on(2, 3); }, 2, 4, "1 AMP", false},
        {"Enter in the last column goes down, staying there",
         [&] {
             on(1, 6);
             key(Qt::Key_Return);
         },
         2, 6, "02/27/2026 08:15:00 AM", false},
        {"in the last cell nothing moves", [&] { key(Qt::Key_Return); }, 2, 6, "02/27/2026 08:15:00 AM", false},
        {"with Auto Return Enter goes to column 2 of the next row",
         [&] {
             w.AutoReturn->setChecked(true);
             on(1, 6);
             key(Qt::Key_Return);
         },
         2, 2, "02/27/2026 08:15:00 AM", false},
        {"Right at the end of the last column goes to column 1 of the next row",
         [&] {
             on(1, 6);
             key(Qt::Key_F2);
             key(Qt::Key_Right);
         },
         2, 1, "KS1000", false},
        {"Left at the start of column 1 goes to the last column above",
         [&] {
             key(Qt::Key_F2);
             key(Qt::Key_Home);
             key(Qt::Key_Left);
         },
         1, 6, "02/27/2026 08:10:00 AM", false},
    };
    for (const Step& s : steps) {
        s.keys();
        EXPECT_EQ(g->currentRow(), s.row) << s.what;
        EXPECT_EQ(g->currentColumn(), s.column) << s.what;
        EXPECT_EQ(cell(g, g->currentRow(), g->currentColumn()), QString::fromUtf8(s.text)) << s.what;
        EXPECT_EQ(w.summaryEditor->editing(), s.editing) << s.what;
    }
    EXPECT_EQ(cell(g, 1, 4), "1 VIALabc");
    EXPECT_EQ(cell(g, 1, 2), "x%&'(");

    // Leaving the page and coming back drops the unsaved edits.
    w.tabSSTab1->setCurrentIndex(0);
    w.tabSSTab1->setCurrentIndex(6);
    EXPECT_EQ(cell(g, 1, 2), "02/27/2026 08:10:00 AM");
}

TEST_F(RecordPages, SummarySaveReplacesTheRowsInOrderAndSwitchesTheSource)
{
    frmFinal& w = openDemo();
    w.tabSSTab1->setCurrentIndex(6);
    QTableWidget* g = w.flxSummary;
    g->item(1, 5)->setText(QStringLiteral("TIW"));
    g->item(2, 4)->setText(QStringLiteral("1 AMP O'NEIL"));
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbhemosummarymeds"),
                       {{"idnum", "260140"}, {"DrugName", "OLD ROW"}, {"RowNum", " 1"}});
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbhemosummarymeds"),
                       {{"idnum", "260143"}, {"DrugName", "ANOTHER ADMISSION"}, {"RowNum", " 1"}});
    tc.conn().trace().setEnabled(true);
    w.cmdSummary[1]->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << messageTexts().toStdString();

    const QList<QVariantList> calls = callsOf("HEMODIALYSIS..spKidney_SaveSummaryMeds");
    ASSERT_EQ(calls.size(), 2);
    // The grid's dates go as date-times, not as their text.
    const QDateTime ordered(QDate(2026, 2, 27), QTime(8, 10));
    EXPECT_EQ(calls.at(0), (QVariantList{"260140", ordered, "EPOETIN ALFA 4000 IU", "1 VIAL", "TIW", ordered, " 1"}));
    EXPECT_EQ(calls.at(1).mid(2, 2), (QVariantList{"IRON SUCROSE 100 MG", "1 AMP O'NEIL"}));
    EXPECT_EQ(calls.at(1).at(6), " 2");
    // The delete comes first, bound.
    int deleteAt = -1, firstSave = -1, i = 0;
    for (const auto& e : tc.conn().trace().entries()) {
        if (deleteAt < 0 && e.text.startsWith(QStringLiteral("DELETE FROM HEMODIALYSIS..tbhemosummarymeds"))) {
            deleteAt = i;
            EXPECT_EQ(e.values, QVariantList{"260140"});
        }
        if (firstSave < 0 && e.text.endsWith(QStringLiteral("spKidney_SaveSummaryMeds")))
            firstSave = i;
        ++i;
    }
    EXPECT_GE(deleteAt, 0);
    EXPECT_LT(deleteAt, firstSave);
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbhemosummarymeds")), 3);

    // The next visit reads the stored summary.
    w.tabSSTab1->setCurrentIndex(0);
    w.tabSSTab1->setCurrentIndex(6);
    EXPECT_EQ(callsOf("Hemodialysis..spKidney_LoadupdatedSummary").size(), 1);
    EXPECT_TRUE(callsOf("Hemodialysis..spKidney_ListOfDrugs").isEmpty());
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(row(g, 1, 0, 6), (QStringList{" 1", "260140", "02/27/2026 08:10:00 AM", "EPOETIN ALFA 4000 IU", "1 VIAL",
                                            "TIW", "02/27/2026 08:10:00 AM"}));
    EXPECT_EQ(cell(g, 2, 4), "1 AMP O'NEIL");

    // A row that cannot be stored rolls the whole save back, the delete included.
    g->item(2, 3)->setText(QStringLiteral("BAD"));
    tc.conn().execute(QStringLiteral("CREATE TEMP TRIGGER refuse_meds BEFORE INSERT ON main.tbhemosummarymeds "
                                     "WHEN NEW.DrugName = 'BAD' BEGIN SELECT RAISE(ABORT, 'row refused'); END"));
    w.cmdSummary[2]->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("row refused"))) << messageTexts().toStdString();
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbhemosummarymeds WHERE idnum = ? AND "
                                         "DrugName = ?"),
                          {QStringLiteral("260140"), QStringLiteral("IRON SUCROSE 100 MG")})
                  .toInt(),
              1);
    EXPECT_EQ(tc.modal.shownCount(), 0); // no viewer after a failed save

    // An admission with nothing given: no rows; a save only deletes.
    w.txtId->setText(QStringLiteral("260155"));
    w.Load_SummaryOfMedicines();
    EXPECT_EQ(g->rowCount(), 1);
    // The medicines given are read once, by the check, and shown as read.
    EXPECT_EQ(callsOf("Hemodialysis..spKidney_ListOfDrugs"), (QList<QVariantList>{{"260155"}}));
}

// Free text of the profile and the summary's cells is stored and read back as typed.
TEST_F(RecordPages, HostileTextIsStoredAndReadBackUnchanged)
{
    frmFinal& w = openDemo();
    for (const QString& input : test::hostileInputs()) {
        w.tabSSTab1->setCurrentIndex(4);
        w.txtBriefHistory->setPlainText(input);
        w.txtAllergyOthers->setPlainText(input);
        w.cmdSaveprofile->click();
        w.tabSSTab1->setCurrentIndex(0);
        w.tabSSTab1->setCurrentIndex(4);
        EXPECT_EQ(w.txtBriefHistory->toPlainText(), input);
        EXPECT_EQ(w.txtAllergyOthers->toPlainText(), input);

        w.tabSSTab1->setCurrentIndex(6);
        w.flxSummary->setCurrentCell(1, 5);
        QTest::keyClick(w.flxSummary, Qt::Key_F2);
        w.T1->clear();
        test::typeText(w.T1, input);
        QTest::keyClick(w.T1, Qt::Key_Return);
        w.cmdSummary[1]->click();
        w.tabSSTab1->setCurrentIndex(0);
        w.tabSSTab1->setCurrentIndex(6);
        EXPECT_EQ(cell(w.flxSummary, 1, 5), input);
    }
    QStringList errors;
    for (const auto& m : tc.messages.shown())
        if (m.text != QStringLiteral("Patient Profile successfully save.."))
            errors << m.text;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" / ").toStdString();
}

} // namespace
