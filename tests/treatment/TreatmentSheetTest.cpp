#include "treatment/TreatmentSheetRecord.h"
#include "treatment/frmTreatmentSheet.h"

#include "db/Recordset.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"
#include "ui/CellEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using treatment::frmTreatmentSheet;
using treatment::SheetEntries;

struct Position {
    int number;
    const char* control;
    const char* stored;
};

// Every value of the save call: its position, the control it comes from and
// the field under which inquiry returns it ("" when it is not returned).
const Position kPositions[] = {
    {1, "txtTransNum", "RequestNum"},
    {2, "txtHospNum", "HospNum"},
    {3, "txtIdNum", "IdNum"},
    {4, "optPTYPE", "PatientType"},
    {5, "txtAge", "Age"},
    {6, "txtSex", "Sex"},
    {7, "txtCV", "CivilStatus"},
    {8, "txtRoomID", "RoomID"},
    {9, "txtAdmDate", "AdmDate"},
    {10, "EmployeeCode", ""},
    {11, "txtAntiHCV", "hepa_antiHCV"},
    {12, "txtHbSAg", "hepa_HbSag"},
    {13, "txtAntiHBS", "hepa_AntiHBS"},
    {14, "txtPrimed", "primedBy"},
    {15, "txtInitiated", "initiatedBy"},
    {16, "txtProcessed", "processedBy"},
    {17, "txtTerminated", "terminatedBy"},
    {18, "txtWT_Pre", "WT_Pre"},
    {19, "txtDryWt_Pre", "DryWT_Pre"},
    {20, "txtBP_Standing_Pre", "BP_Standing_Pre"},
    {21, "txtBP_Sitting_Pre", "BP_Sitting_Pre"},
    {22, "txtPR_Standing_Pre", "PR_Standing_Pre"},
    {23, "txtPR_Sitting_Pre", "PR_Sitting_Pre"},
    {24, "txtSPO2_Pre", "SPO2_Pre"},
    {25, "txtComplaints", "Complaints"},
    {26, "txtPallor", "Pallor"},
    {27, "txtCyanosis", "Cyanosis"},
    {28, "cmbCardiac_Pre", "cardiac_pre"},
    {29, "cmbRespiratory_Pre", "Respiratory_Pre"},
    {30, "cmbMental_Pre", "Mental_Pre"},
    {31, "txtGCS_Pre", "GCS_Pre"},
    {32, "cmbGI_Pre", "GI_Pre"},
    {33, "cmbFluid_Pre", "Fluid_Pre"},
    {34, "cmbAccess_Pre", "Access_Pre"},
    {35, "cmbAccess2_Pre", "Access2_Pre"},
    {36, "txtWT_Post", "WT_Post"},
    {37, "txtBP_Standing_Post", "BP_Standing_Post"},
    {38, "txtBP_Sitting_Post", "BP_Sitting_Post"},
    {39, "txtPR_Standing_Post", "PR_Standing_Post"},
    {40, "txtPR_Sitting_Post", "PR_Sitting_Post"},
    {41, "txtSPO2_Post", "SPO2_Post"},
    {42, "cmbCardiac_Post", "Cardiac_Post"},
    {43, "cmbRespiratory_Post", "Respiratory_Post"},
    {44, "cmbMental_Post", "Mental_Post"},
    {45, "txtGCS_Post", "GCS_Post"},
    {46, "cmbFluid_Post", "Fluid_Post"},
    {47, "cmbAccess_Post", "Access_Post"},
    {48, "txtUFG", "UFG"},
    {49, "txtDialysisNo", "DialysisNo"},
    {50, "txtDuration", "Duration"},
    {51, "txtMachineNo", "Machine"},
    {52, "txtTimeOn", "TimeOn"},
    {53, "cmbTimeOn", "timeonmeridiam"},
    {54, "txtTimeOff", "TimeOff"},
    {55, "cmbTimeOff", "timeoffmeridiam"},
    {56, "optMachineTest", "machinetest"},
    {57, "txtConductivity", "Conductivity"},
    {58, "txtTemp", "Temperature"},
    {59, "optResTest", "ResidualTest"},
    {60, "txtBath", "Bath"},
    {61, "txtIncorporation", "Incorporation"},
    {62, "txtDialyzer", "Dialyzer"},
    {63, "txtReUse", "NumOfReUse"},
    {64, "cmbHeparin", "Heparin"},
    {65, "txtNurseNotes", "NurseNote"},
    {66, "txtRemarks", "DoctorOrder"},
    {67, "flxDialysis(1,0)", "Time1"},
    {68, "flxDialysis(1,1)", "BP1"},
    {69, "flxDialysis(1,2)", "PR1"},
    {70, "flxDialysis(1,3)", "Bfr1"},
    {71, "flxDialysis(1,4)", "AP1"},
    {72, "flxDialysis(1,5)", "VP1"},
    {73, "flxDialysis(1,6)", "TMP1"},
    {74, "flxDialysis(1,7)", "UFV1"},
    {75, "flxDialysis(2,0)", "Time2"},
    {76, "flxDialysis(2,1)", "BP2"},
    {77, "flxDialysis(2,2)", "PR2"},
    {78, "flxDialysis(2,3)", "Bfr2"},
    {79, "flxDialysis(2,4)", "AP2"},
    {80, "flxDialysis(2,5)", "VP2"},
    {81, "flxDialysis(2,6)", "TMP2"},
    {82, "flxDialysis(2,7)", "UFV2"},
    {83, "flxDialysis(3,0)", "Time3"},
    {84, "flxDialysis(3,1)", "BP3"},
    {85, "flxDialysis(3,2)", "PR3"},
    {86, "flxDialysis(3,3)", "Bfr3"},
    {87, "flxDialysis(3,4)", "AP3"},
    {88, "flxDialysis(3,5)", "VP3"},
    {89, "flxDialysis(3,6)", "TMP3"},
    {90, "flxDialysis(3,7)", "UFV3"},
    {91, "flxDialysis(4,0)", "Time4"},
    {92, "flxDialysis(4,1)", "BP4"},
    {93, "flxDialysis(4,2)", "PR4"},
    {94, "flxDialysis(4,3)", "Bfr4"},
    {95, "flxDialysis(4,4)", "AP4"},
    {96, "flxDialysis(4,5)", "VP4"},
    {97, "flxDialysis(4,6)", "TMP4"},
    {98, "flxDialysis(4,7)", "UFV4"},
    {99, "flxDialysis(5,0)", "Time5"},
    {100, "flxDialysis(5,1)", "BP5"},
    {101, "flxDialysis(5,2)", "PR5"},
    {102, "flxDialysis(5,3)", "Bfr5"},
    {103, "flxDialysis(5,4)", "AP5"},
    {104, "flxDialysis(5,5)", "VP5"},
    {105, "flxDialysis(5,6)", "TMP5"},
    {106, "flxDialysis(5,7)", "UFV5"},
    {107, "flxDialysis(6,0)", "Time6"},
    {108, "flxDialysis(6,1)", "BP6"},
    {109, "flxDialysis(6,2)", "PR6"},
    {110, "flxDialysis(6,3)", "Bfr6"},
    {111, "flxDialysis(6,4)", "AP6"},
    {112, "flxDialysis(6,5)", "VP6"},
    {113, "flxDialysis(6,6)", "TMP6"},
    {114, "flxDialysis(6,7)", "UFV6"},
    {115, "flxDialysis(7,0)", "Time7"},
    {116, "flxDialysis(7,1)", "BP7"},
    {117, "flxDialysis(7,2)", "PR7"},
    {118, "flxDialysis(7,3)", "Bfr7"},
    {119, "flxDialysis(7,4)", "AP7"},
    {120, "flxDialysis(7,5)", "VP7"},
    {121, "flxDialysis(7,6)", "TMP7"},
    {122, "flxDialysis(7,7)", "UFV7"},
    {123, "txtHGB", "HGB"},
    {124, "txtHCT", "HCT"},
    {125, "cmbPaymentMode", "PaymentMode"},
    {126, "txtTreatmentNum", "treatmentCount"},
    {127, "txtOthers", "treatmentremarks"},
    {128, "cmbTreatmentMode", "treatmentmode"},
    {129, "txtRefnum", ""},
    {130, "txtItemID", ""},
};

class Sheet : public ::testing::Test {
protected:
    test::TestContext t;

    void SetUp() override
    {
        t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTENTRY");
        t.ctx.session.gLoginEmployeeCode = QStringLiteral("EMP1");
    }

    // Fills every control of the sheet through its widget; returns the value
    // each position must send.
    static QStringList fill(frmTreatmentSheet& s)
    {
        QStringList expected;
        for (const Position& p : kPositions) {
            const QString control = QString::fromLatin1(p.control);
            const QString v = QStringLiteral("v%1").arg(p.number);
            if (control == QLatin1String("EmployeeCode")) {
                expected << QStringLiteral("EMP1");
            } else if (control.startsWith(QLatin1String("flxDialysis("))) {
                const QStringList rc = control.mid(12).chopped(1).split(QLatin1Char(','));
                s.cellEditor()->setCellText(rc.at(0).toInt(), rc.at(1).toInt(), v);
                expected << v;
            } else if (control == QLatin1String("optPTYPE")) {
                s.optPTYPE[1]->setChecked(true);
                expected << QStringLiteral("O");
            } else if (control == QLatin1String("optMachineTest")) {
                s.optMachineTest[0]->setChecked(true);
                expected << QStringLiteral("Passed");
            } else if (control == QLatin1String("optResTest")) {
                s.optResTest[1]->setChecked(true);
                expected << QStringLiteral("Negative");
            } else if (auto* note = s.findChild<QTextEdit*>(control)) {
                note->setPlainText(QStringLiteral("it's\nv%1 'x'").arg(p.number));
                expected << QStringLiteral("it`s\nv%1 `x`").arg(p.number);
            } else if (auto* combo = s.findChild<QComboBox*>(control)) {
                if (control == QLatin1String("cmbGI_Pre")) {
                    combo->setCurrentIndex(0); // the blank entry
                    expected << QStringLiteral(" ");
                } else {
                    combo->setEditText(v);
                    expected << v;
                }
            } else if (auto* box = s.findChild<QLineEdit*>(control)) {
                const QString text = box->inputMask().isEmpty() ? v
                                                                : QStringLiteral("%1:%2")
                                                                      .arg(p.number / 10, 2, 10, QLatin1Char('0'))
                                                                      .arg(p.number % 100, 2, 10, QLatin1Char('0'));
                box->setText(text);
                expected << text;
            } else {
                ADD_FAILURE() << "no control " << p.control;
                expected << QString();
            }
        }
        return expected;
    }
};

TEST_F(Sheet, EveryValueComesFromItsControlInItsPositionUnderItsStoredName)
{
    frmTreatmentSheet s(t.ctx);
    const QStringList expected = fill(s);
    for (int r = 8; r <= 10; ++r)
        for (int c = 0; c < 8; ++c)
            s.cellEditor()->setCellText(r, c, QStringLiteral("lost"));
    s.txtName->setText(QStringLiteral("never sent"));

    const QStringList values = treatment::saveValues(s.entries(), QStringLiteral("EMP1"));
    ASSERT_EQ(values.size(), 130);
    const auto& fields = treatment::sheetFields();
    for (const Position& p : kPositions) {
        SCOPED_TRACE(p.control);
        EXPECT_EQ(fields.at(p.number - 1).number, p.number);
        EXPECT_STREQ(fields.at(p.number - 1).source, p.control);
        EXPECT_STREQ(fields.at(p.number - 1).stored, p.stored);
        EXPECT_EQ(values.at(p.number - 1), expected.at(p.number - 1));
    }
    EXPECT_FALSE(values.contains(QStringLiteral("lost")));
    EXPECT_FALSE(values.contains(QStringLiteral("never sent")));
}

TEST_F(Sheet, AnUntouchedSheetSendsEmptyValuesButTheEmployee)
{
    frmTreatmentSheet s(t.ctx);
    const QStringList values = treatment::saveValues(s.entries(), QStringLiteral("EMP1"));
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(values.at(i), i == 9 ? QStringLiteral("EMP1") : QString()) << "value " << i + 1;
}

TEST_F(Sheet, SetUpOfBothModes)
{
    frmTreatmentSheet entry(t.ctx);
    EXPECT_TRUE(entry.cmdPrint->isHidden());
    EXPECT_EQ(entry.sstabTreatment->tabText(entry.sstabTreatment->currentIndex()), QStringLiteral("OTHERS"));
    EXPECT_EQ(entry.SSTab1->tabText(entry.SSTab1->currentIndex()), QStringLiteral("Detail 1"));
    EXPECT_EQ(entry.flxDialysis->currentRow(), 1);
    EXPECT_EQ(entry.flxDialysis->currentColumn(), 0);
    EXPECT_TRUE(entry.AutoReturn->isChecked());
    EXPECT_FALSE(entry.txtTreatmentNum->isEnabled());
    EXPECT_FALSE(entry.txtOthers->isEnabled());
    EXPECT_EQ(entry.cmbPaymentMode->itemText(0), QStringLiteral(" "));
    EXPECT_EQ(entry.cmbPaymentMode->currentText(), QString());
    EXPECT_EQ(entry.flxDialysis->item(0, 7)->text(), QStringLiteral("UFV"));

    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    frmTreatmentSheet inquiry(t.ctx);
    EXPECT_FALSE(inquiry.cmdPrint->isHidden());
    EXPECT_EQ(inquiry.cmdPrint->text(), QStringLiteral("&PRINT"));
}

TEST_F(Sheet, StaffNamesArriveInUpperCaseAndOtherBoxesKeepTheirCase)
{
    frmTreatmentSheet s(t.ctx);
    test::typeText(s.txtPrimed, QStringLiteral("rn muñoz"));
    QTest::keyClicks(s.txtComplaints, QStringLiteral("dizzy"));
    EXPECT_EQ(s.txtPrimed->text(), QStringLiteral("RN MUÑOZ"));
    EXPECT_EQ(s.txtComplaints->text(), QStringLiteral("dizzy"));
}

TEST(PaymentMode, TheRuleByMode)
{
    struct Case {
        const char* mode;
        bool changes, treatmentNum, others;
    };
    const Case cases[] = {{"PHILHEALTH", true, true, false}, {"DSWD", true, true, false},
                          {"PCSO", true, true, false},       {"OTHERS(SPECIFY)", true, false, true},
                          {"CASHOUT", true, false, false},   {" ", false, false, false},
                          {"", false, false, false},         {"philhealth", false, false, false}};
    for (const Case& c : cases) {
        const auto state = treatment::paymentModeRule(QString::fromLatin1(c.mode));
        EXPECT_EQ(state.has_value(), c.changes) << c.mode;
        if (state) {
            EXPECT_EQ(state->treatmentNum, c.treatmentNum) << c.mode;
            EXPECT_EQ(state->others, c.others) << c.mode;
        }
    }
}

TEST_F(Sheet, ThePaymentModeEnablesAndNeverClearsTheBoxes)
{
    frmTreatmentSheet s(t.ctx);
    s.cmbPaymentMode->setCurrentIndex(s.cmbPaymentMode->findText(QStringLiteral("OTHERS(SPECIFY)")));
    EXPECT_TRUE(s.txtOthers->isEnabled());
    EXPECT_FALSE(s.txtTreatmentNum->isEnabled());
    s.txtOthers->setText(QStringLiteral("LGU"));
    s.cmbPaymentMode->setCurrentIndex(s.cmbPaymentMode->findText(QStringLiteral("PCSO")));
    EXPECT_TRUE(s.txtTreatmentNum->isEnabled());
    EXPECT_FALSE(s.txtOthers->isEnabled());
    EXPECT_EQ(s.txtOthers->text(), QStringLiteral("LGU"));
    s.cmbPaymentMode->setCurrentIndex(s.cmbPaymentMode->findText(QStringLiteral("CASHOUT")));
    s.cmbPaymentMode->setCurrentIndex(0);
    EXPECT_FALSE(s.txtTreatmentNum->isEnabled());
    EXPECT_FALSE(s.txtOthers->isEnabled());
    // Typed text and a loaded sheet's mode apply the rule as well.
    s.cmbPaymentMode->setEditText(QStringLiteral("DSWD"));
    EXPECT_TRUE(s.txtTreatmentNum->isEnabled());
    s.setEntries({{QStringLiteral("cmbPaymentMode"), QStringLiteral("OTHERS(SPECIFY)")}});
    EXPECT_TRUE(s.txtOthers->isEnabled());
}

// --- Save -----------------------------------------------------------------

class Save : public Sheet {
protected:
    void SetUp() override
    {
        Sheet::SetUp();
        logbook("260140", "HEMO1", "KS1000");
        logbook("260140", "HEMO1", "KS1001"); // another reference number
        logbook("260140", "EPO4K", "KS1000"); // another item
        logbook("260143", "HEMO1", "KS1000"); // another admission
    }
    void logbook(const char* id, const char* item, const char* ref)
    {
        t.database.insert(QStringLiteral("HEMODIALYSIS..tbHemodialysisLogbook"),
                          {{"Idnum", id}, {"ItemID", item}, {"RefNum", ref}, {"RevenueID", "HD"}});
    }
    QStringList marked()
    {
        QStringList out;
        const db::Recordset rs = t.conn().query(QStringLiteral(
            "SELECT Idnum, ItemID, RefNum FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE ExamStatus = 'W' "
            "ORDER BY Idnum, ItemID, RefNum"));
        for (const QVariantList& row : rs.rows())
            out << row.at(0).toString() + QLatin1Char('/') + row.at(1).toString() + QLatin1Char('/') +
                       row.at(2).toString();
        return out;
    }
    static void newSheet(frmTreatmentSheet& s)
    {
        s.txtHospNum->setText(QStringLiteral("10020031"));
        s.txtIdNum->setText(QStringLiteral("260140"));
        s.txtRefnum->setText(QStringLiteral("KS1000"));
        s.txtItemID->setText(QStringLiteral("HEMO1"));
    }
};

TEST_F(Save, ANewSheetIsStoredAndMarksOnlyItsRequest)
{
    t.conn().trace().setEnabled(true);
    frmTreatmentSheet s(t.ctx);
    newSheet(s);
    s.cmdSave->click();
    EXPECT_EQ(s.result(), QDialog::Accepted);
    EXPECT_TRUE(t.messages.shown().isEmpty());
    EXPECT_EQ(marked(), QStringList{QStringLiteral("260140/HEMO1/KS1000")});
    EXPECT_EQ(t.database.scalar(QStringLiteral("SELECT RequestNum FROM HEMODIALYSIS..tbHemoTreatmentSheet")),
              QStringLiteral("TS000001"));
    EXPECT_EQ(t.database.scalar(QStringLiteral("SELECT UserID FROM HEMODIALYSIS..tbHemoTreatmentSheet")),
              QStringLiteral("EMP1"));
    const auto calls = t.conn().trace().matching(QStringLiteral("spSaveHemoTreatmentSheet"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().values.size(), 130);
    const auto updates = t.conn().trace().matching(QStringLiteral("UPDATE Hemodialysis..tbHemodialysisLogbook"));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().values,
              (QVariantList{QStringLiteral("260140"), QStringLiteral("HEMO1"), QStringLiteral("KS1000")}));
}

TEST_F(Save, AStoredSheetIsSavedAloneEvenWhenItsNumberIsABlank)
{
    for (const QString number : {QStringLiteral("TS000009"), QStringLiteral(" ")}) {
        frmTreatmentSheet s(t.ctx);
        newSheet(s);
        s.txtTransNum->setText(number);
        t.conn().trace().clear();
        t.conn().trace().setEnabled(true);
        s.cmdSave->click();
        EXPECT_TRUE(t.conn().trace().matching(QStringLiteral("tbHemodialysisLogbook")).isEmpty()) << number.size();
        EXPECT_EQ(t.database
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoTreatmentSheet "
                                             "WHERE RequestNum = ?"),
                              {number})
                      .toInt(),
                  1);
    }
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(t.database.scalar(QStringLiteral("SELECT LastNumber FROM HEMODIALYSIS..tbHemoTreatmentSheetNum")), 0);
}

TEST_F(Save, AFailingLogBookUpdateLeavesNoSheetAndTheSheetOpen)
{
    t.conn().execute(QStringLiteral("DROP TABLE HEMODIALYSIS..tbHemodialysisLogbook"));
    frmTreatmentSheet s(t.ctx);
    newSheet(s);
    s.txtComplaints->setText(QStringLiteral("headache"));
    s.cmdSave->click();
    EXPECT_NE(s.result(), QDialog::Accepted);
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(t.database.count(QStringLiteral("HEMODIALYSIS..tbHemoTreatmentSheet")), 0);
    EXPECT_EQ(t.database.scalar(QStringLiteral("SELECT LastNumber FROM HEMODIALYSIS..tbHemoTreatmentSheetNum")), 0);
    EXPECT_EQ(s.txtComplaints->text(), QStringLiteral("headache"));
    EXPECT_EQ(t.conn().transactionDepth(), 0);
}

TEST_F(Save, SaveAndReloadGiveBackEveryValueAndAReSaveKeepsTheFirstSave)
{
    SheetEntries typed;
    {
        frmTreatmentSheet s(t.ctx);
        fill(s);
        newSheet(s);
        s.txtTransNum->clear();
        s.txtAge->setText(QStringLiteral("  54 "));
        typed = s.entries();
        s.cmdSave->click();
        ASSERT_EQ(s.result(), QDialog::Accepted);
    }
    const db::Recordset rs = t.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spretrieveresults"),
                                                    {QStringLiteral("TS000001")});
    ASSERT_EQ(rs.recordCount(), 1);
    t.ctx.flow.gResultEntryMode = QStringLiteral("RESULTINQUIRY");
    frmTreatmentSheet loaded(t.ctx);
    loaded.setEntries(treatment::entriesFromStored(rs));
    const SheetEntries back = loaded.entries();
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        QString want = it.value().trimmed();
        if (it.key() == QLatin1String("txtTransNum"))
            want = QStringLiteral("TS000001");
        else if (it.key() == QLatin1String("txtRefnum") || it.key() == QLatin1String("txtItemID") ||
                 it.key() == QLatin1String("txtName") || it.key().startsWith(QLatin1String("flxDialysis(8")) ||
                 it.key().startsWith(QLatin1String("flxDialysis(9")) ||
                 it.key().startsWith(QLatin1String("flxDialysis(10")))
            want.clear();
        else if (it.key() == QLatin1String("txtNurseNotes") || it.key() == QLatin1String("txtRemarks"))
            want.replace(QLatin1Char('\''), QLatin1Char('`'));
        EXPECT_EQ(back.value(it.key()), want) << qPrintable(it.key());
    }
    EXPECT_EQ(loaded.optPTYPE[1]->isChecked(), true);
    EXPECT_EQ(loaded.txtName->text(), QString()); // no master row for the demo-less patient

    t.ctx.session.gLoginEmployeeCode = QStringLiteral("EMP2");
    loaded.txtComplaints->setText(QStringLiteral("none"));
    loaded.cmdSave->click();
    EXPECT_EQ(t.database.count(QStringLiteral("HEMODIALYSIS..tbHemoTreatmentSheet")), 1);
    const db::Recordset row = t.conn().query(
        QStringLiteral("SELECT Complaints, UserID, UpdatedBy, RefNum, ItemID FROM HEMODIALYSIS..tbHemoTreatmentSheet"));
    EXPECT_EQ(row.text(QStringLiteral("Complaints")), QStringLiteral("none"));
    EXPECT_EQ(row.text(QStringLiteral("UserID")), QStringLiteral("EMP1"));
    EXPECT_EQ(row.text(QStringLiteral("UpdatedBy")), QStringLiteral("EMP2"));
    EXPECT_EQ(row.text(QStringLiteral("RefNum")), QStringLiteral("KS1000"));
    EXPECT_EQ(row.text(QStringLiteral("ItemID")), QStringLiteral("HEMO1"));
    EXPECT_EQ(marked(), QStringList{QStringLiteral("260140/HEMO1/KS1000")});
}

TEST(StoredSheet, OptionWordsAreComparedExactlyAndNullsLoadEmpty)
{
    const QHash<QString, QVariant> stored{{QStringLiteral("machinetest"), QStringLiteral("passed")},
                                          {QStringLiteral("ResidualTest"), QStringLiteral(" Negative ")},
                                          {QStringLiteral("PatientType"), QStringLiteral("I")},
                                          {QStringLiteral("NurseNote"), QStringLiteral(" it`s ")},
                                          {QStringLiteral("GI_Pre"), QStringLiteral(" ")}};
    QStringList fields{QStringLiteral("PatientName")};
    QVariantList row{QVariant()};
    for (const auto& f : treatment::sheetFields())
        if (*f.stored) {
            fields << QString::fromLatin1(f.stored);
            row << stored.value(QString::fromLatin1(f.stored)); // Null unless given
        }
    const SheetEntries e = treatment::entriesFromStored(db::Recordset(fields, {row}));
    EXPECT_EQ(e.value(QStringLiteral("optMachineTest")), QString());
    EXPECT_EQ(e.value(QStringLiteral("optResTest")), QStringLiteral("Negative"));
    EXPECT_EQ(e.value(QStringLiteral("optPTYPE")), QStringLiteral("I"));
    EXPECT_EQ(e.value(QStringLiteral("txtNurseNotes")), QStringLiteral("it`s"));
    EXPECT_EQ(e.value(QStringLiteral("cmbGI_Pre")), QString()); // a stored blank comes back empty
    EXPECT_TRUE(e.contains(QStringLiteral("txtHGB")));
    EXPECT_EQ(e.value(QStringLiteral("txtHGB")), QString());
    EXPECT_EQ(e.value(QStringLiteral("txtName")), QString());
}

} // namespace
