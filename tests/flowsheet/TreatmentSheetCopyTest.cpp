#include "flowsheet/TreatmentSheetCopy.h"
#include "FakeTreatmentSheet.h"
#include "core/AppContext.h"
#include "flowsheet/clsSaveTreatmentRecord.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

using flowtest::FakeSheet;
using flowsheet::clsSaveTreatmentRecord;
using flowsheet::FieldKind;
using flowsheet::SheetControl;
using flowsheet::TreatmentField;

namespace {

// The box each field of a text box or an array check box is taken from.
const QStringList kBoxes =
    QStringLiteral(
        "HospNum=txtHospital(0) IdNum=txtHospital(1) DialysisNumber=txtPreDialysis(39) "
        "MachineNumber=txtPreDialysis(38) HdStartTime=txtHemodialysis(0) HdEndTime=txtHemodialysis(1) "
        "DryWeight=txtHemodialysis(2) WtPreHD=txtHemodialysis(3) WtPostHD=txtHemodialysis(4) "
        "PostHDRemarks=txtHemodialysis(5) HdNursePatient1=txtHemodialysis(6) "
        "HdNursePatient2=txtHemodialysis(7) HdNurseMachine1=txtHemodialysis(11) "
        "HdNurseMachine2=txtHemodialysis(12) UFV=txtHemodialysis(8) BFR=txtHemodialysis(9) "
        "DFR=txtHemodialysis(10) Duration=txtHemodialysis(13) Bath=txtHemodialysis(14) "
        "Heparin=txtHemodialysis(15) TxParameters=txtHemodialysis(16) DialyzerType=txtHemodialysis(17) "
        "DialyzerUse=txtHemodialysis(18) BloodLineUse=txtHemodialysis(19) "
        "PhysiciansOrders=txtHemodialysis(20) SignificantData=txtHemodialysis(21) Arrived=txtPreDialysis(0) "
        "ArrAmbulatory=chkArrived(0) ArrWheelChair=chkArrived(1) ArrOther=chkArrived(2) "
        "ArrText=txtPreDialysis(1) GaitSteady=chkGait(0) GaitAssisted=chkGait(1) GaitOther=chkGait(2) "
        "GaitText=txtPreDialysis(2) LOCAlert=chkLOC(0) LOCConfused=chkLOC(1) LOCDrowsy=chkLOC(2) "
        "LOCStupor=chkLOC(3) LOCOthers=chkLOC(4) LOCText=txtPreDialysis(3) NVENone=chkNVE(0) "
        "NVEProminent=chkNVE(1) NVEOthers=chkNVE(2) NVEText=txtPreDialysis(4) BreathingNormal=CHKBreathing(0) "
        "BreathingDyspneic=CHKBreathing(1) BreathingOthers=CHKBreathing(2) BreathingText=txtPreDialysis(5) "
        "LungsClear=chkLungs(0) LungsRales=chkLungs(1) LungsRalesText=txtPreDialysis(6) "
        "LungsOthers=chkLungs(2) LungsText=txtPreDialysis(7) HeartRhythRegular=chkHeart(0) "
        "HeartRhythIrregular=chkHeart(1) HeartRhythOthers=chkHeart(2) HeartRhythText=txtPreDialysis(8) "
        "EdemaNone=chkEdema(0) EdemaFaceEyes=chkEdema(1) EdemaAscites=chkEdema(2) EdemaUpperExt=chkEdema(3) "
        "EdemaLowerExt=chkEdema(4) EdemaText=txtPreDialysis(9) EmotionalAppropriate=chkEmotional(0) "
        "EmotionalIndifferent=chkEmotional(1) EmotionalOthers=chkEmotional(2) "
        "EmotionalText=txtPreDialysis(10) SleepGood=chkSleep(0) SleepFair=chkSleep(1) SleepPoor=chkSleep(2) "
        "AppetiteGood=chkAppetite(0) AppetiteFair=chkAppetite(1) AppetitePoor=chkAppetite(2) "
        "AccessCondGood=chkAccess(0) AccessCondOthers=chkAccess(1) AccessCondText=txtPreDialysis(11) "
        "ComplaintsNone=chkcomplaints(0) ComplaintsOthers=chkcomplaints(1) ComplaintsText=txtPreDialysis(12) "
        "PreDialysisNurse=txtPreDialysis(13) SCCond=txtPreDialysis(14) SCTemp=txtPreDialysis(15) "
        "SCIntrlk=txtPreDialysis(16) SCByPass=txtPreDialysis(17) SCBleak=txtPreDialysis(18) "
        "SCAirDTK=txtPreDialysis(19) DialysateNa=txtPreDialysis(20) DialysateBIC=txtPreDialysis(21) "
        "DialysateK=txtPreDialysis(22) DialysateCa=txtPreDialysis(23) DialysateDex=txtPreDialysis(24) "
        "DialysateT=txtPreDialysis(25) DialysateCond=txtPreDialysis(26) Prime=txtPreDialysis(27) "
        "Resid=txtPreDialysis(28) ID1=txtPreDialysis(29) ID2=txtPreDialysis(30) "
        "TreatmentUneventful=chkTreatment(0) TreatmentEventful=chkTreatment(1) "
        "PDEvalAccessText=txtPreDialysis(31) PDEvalEPOText=txtPreDialysis(32) PDEvalPxCondFair=chkPX(0) "
        "PDEvalPxCondOthers=chkPX(1) PDEvalPxCondText=txtPreDialysis(33) PDEvalBreathNormal=CHKBreathing(3) "
        "PDEvalBreathDysp=CHKBreathing(4) PDEvalBreathOthers=CHKBreathing(5) "
        "PDEvalBreathText=txtPreDialysis(34) PDEvalDischarge=txtPreDialysis(35) "
        "PDEvalDcrAmbulatory=chkDischarge(0) PDEvalDcrWheel=chkDischarge(1) PDEvalDcrOThers=chkDischarge(2) "
        "PDEvalDcrText=txtPreDialysis(36) PDEvalNurse=txtPreDialysis(37) ")
        .split(u' ', Qt::SkipEmptyParts);

const QHash<QString, SheetControl> kControlNames{
    {"txtHospital", SheetControl::txtHospital},
    {"txtPreDialysis", SheetControl::txtPreDialysis},
    {"txtHemodialysis", SheetControl::txtHemodialysis},
    {"chkArrived", SheetControl::chkArrived},
    {"chkGait", SheetControl::chkGait},
    {"chkLOC", SheetControl::chkLOC},
    {"chkNVE", SheetControl::chkNVE},
    {"CHKBreathing", SheetControl::CHKBreathing},
    {"chkLungs", SheetControl::chkLungs},
    {"chkHeart", SheetControl::chkHeart},
    {"chkEdema", SheetControl::chkEdema},
    {"chkEmotional", SheetControl::chkEmotional},
    {"chkSleep", SheetControl::chkSleep},
    {"chkAppetite", SheetControl::chkAppetite},
    {"chkAccess", SheetControl::chkAccess},
    {"chkcomplaints", SheetControl::chkcomplaints},
    {"chkTreatment", SheetControl::chkTreatment},
    {"chkPX", SheetControl::chkPX},
    {"chkDischarge", SheetControl::chkDischarge},
};

const flowsheet::TreatmentSessionValues kSession{"KS1003", "O", "E0042"};

class SheetCopy : public ::testing::Test {
protected:
    core::AppContext ctx;
    clsSaveTreatmentRecord& record() { return clsSaveTreatmentRecord::instance(ctx); }
    FakeSheet sheet;
};

} // namespace

// Way in and way back over all 204 fields: each field comes from the control the
// sheet lays out for it, lands at its save position, and goes back to that control.
TEST_F(SheetCopy, EveryFieldGoesInFromItsControlAndBackToIt)
{
    QHash<QString, QString> boxOf;
    for (const QString& entry : kBoxes)
        boxOf[entry.section(u'=', 0, 0)] = entry.section(u'=', 1);
    ASSERT_EQ(boxOf.size(), 115);

    // Distinct texts in every box and cell; the boxes ticked by a pattern.
    int n = 0;
    for (const auto& f : flowsheet::treatmentFields()) {
        const QString name = QString::fromLatin1(f.name);
        if (boxOf.contains(name)) {
            const QString box = boxOf[name];
            const SheetControl c = kControlNames.value(box.section(u'(', 0, 0));
            const int index = box.section(u'(', 1).chopped(1).toInt();
            EXPECT_EQ(c, f.control) << name.toStdString();
            EXPECT_EQ(index, f.index) << name.toStdString();
        }
        switch (f.kind) {
        case FieldKind::Text:
        case FieldKind::ChoiceText:
            sheet.setText(f.control, f.index, QStringLiteral(" '%1'\n").arg(name));
            break;
        case FieldKind::GridCell:
            sheet.setCell(f.control, f.index, f.column, name);
            break;
        case FieldKind::Flag:
            sheet.checks[FakeSheet::key(f.control, f.index)] =
                ++n % 3 == 0 ? Qt::Unchecked : (n % 3 == 1 ? Qt::Checked : Qt::PartiallyChecked);
            break;
        default:
            break;
        }
    }
    sheet.setText(SheetControl::txtPreDialysis, 40, "machine description");
    sheet.picker = QDateTime(QDate(2026, 3, 2), QTime(13, 5));
    record().clear();
    flowsheet::SheetToTreatmentRecord(sheet, kSession, record());

    const QVariantList sent = record().saveValues();
    for (const auto& f : flowsheet::treatmentFields()) {
        const QString name = QString::fromLatin1(f.name);
        QString expected;
        switch (f.kind) {
        case FieldKind::Text:
            expected = QStringLiteral(" '%1'\n").arg(name);
            break;
        case FieldKind::ChoiceText:
            expected = sheet.checkState(flowsheet::fieldInfo(f.choice).control, flowsheet::fieldInfo(f.choice).index) !=
                               Qt::Unchecked
                           ? QStringLiteral(" '%1'\n").arg(name)
                           : QString();
            break;
        case FieldKind::GridCell:
            expected = name;
            break;
        case FieldKind::Flag:
            expected = sheet.checkState(f.control, f.index) == Qt::Unchecked ? "0" : "1";
            break;
        default:
            continue;
        }
        EXPECT_EQ(record().get(f.field), expected) << name.toStdString();
        EXPECT_EQ(sent.value(flowsheet::savePosition(f.field) - 1).toString(), expected) << name.toStdString();
    }
    EXPECT_EQ(record().RequestNum(), "KS1003");
    EXPECT_EQ(record().PatientType(), "O");
    EXPECT_EQ(record().UserId(), "E0042");
    EXPECT_EQ(record().ResultDate(), "03/02/2026 01:05:00 PM");
    EXPECT_EQ(record().MachineName(), "");

    // Back onto a fresh sheet: the same controls, greyed boxes now plainly ticked.
    record().setMachineName("FRESENIUS 4008S - BAY 1");
    FakeSheet back;
    flowsheet::TreatmentRecordToSheet(record(), back);
    for (const auto& f : flowsheet::treatmentFields()) {
        if (f.kind != FieldKind::Text && f.kind != FieldKind::ChoiceText)
            continue;
        const auto& flag = flowsheet::fieldInfo(f.kind == FieldKind::ChoiceText ? f.choice : f.field);
        const bool shown = f.kind == FieldKind::Text || sheet.checkState(flag.control, flag.index) != Qt::Unchecked;
        EXPECT_EQ(back.texts.contains(FakeSheet::key(f.control, f.index)), shown) << f.name;
        if (shown) {
            EXPECT_EQ(back.text(f.control, f.index), sheet.text(f.control, f.index)) << f.name;
        }
    }
    EXPECT_EQ(back.cells, sheet.cells);
    for (auto it = sheet.checks.cbegin(); it != sheet.checks.cend(); ++it)
        EXPECT_EQ(back.checks.value(it.key()), it.value() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
    EXPECT_EQ(back.text(SheetControl::txtPreDialysis, 40), "FRESENIUS 4008S - BAY 1");
    EXPECT_EQ(back.picker, QDateTime(QDate(2026, 3, 2), QTime(13, 5)));
}

TEST_F(SheetCopy, AnUntickedChoiceKeepsItsTextBothWays)
{
    record().clear();
    record().setEdemaText("from an earlier sheet");
    sheet.setText(SheetControl::txtPreDialysis, 9, "typed but unticked");
    sheet.setText(SheetControl::txtPreDialysis, 6, "BIBASAL");
    sheet.checks[FakeSheet::key(SheetControl::chkLungs, 1)] = Qt::Checked; // Rales
    sheet.checks[FakeSheet::key(SheetControl::CHKBreathing, 3)] = Qt::Checked;
    flowsheet::SheetToTreatmentRecord(sheet, kSession, record());
    EXPECT_EQ(record().EdemaLowerExt(), "0");
    EXPECT_EQ(record().EdemaText(), "from an earlier sheet");
    EXPECT_EQ(record().LungsRalesText(), "BIBASAL");
    EXPECT_EQ(record().LungsOthers(), "0");
    EXPECT_EQ(record().LungsText(), "");
    EXPECT_EQ(record().PDEvalBreathNormal(), "1");
    EXPECT_EQ(record().BreathingNormal(), "0");
    EXPECT_EQ(record().ResultDate(), "03/02/2026");

    // Back: "0" leaves the box as it was; "1" with an empty text empties it.
    FakeSheet back;
    back.setText(SheetControl::txtPreDialysis, 1, "left alone");
    back.setText(SheetControl::txtPreDialysis, 2, "emptied");
    record().setArrOther("0");
    record().setArrText("stored");
    record().setGaitOther("1");
    record().setGaitText("");
    flowsheet::TreatmentRecordToSheet(record(), back);
    EXPECT_EQ(back.text(SheetControl::txtPreDialysis, 1), "left alone");
    EXPECT_EQ(back.checkState(SheetControl::chkArrived, 2), Qt::Unchecked);
    EXPECT_EQ(back.text(SheetControl::txtPreDialysis, 2), "");
    EXPECT_EQ(back.checkState(SheetControl::chkGait, 2), Qt::Checked);
    EXPECT_FALSE(back.texts.contains(FakeSheet::key(SheetControl::txtPreDialysis, 9)));
}

TEST_F(SheetCopy, FlagsTickByNumberAndABadDateLeavesThePicker)
{
    const struct {
        const char* flag;
        bool ticks;
    } cases[] = {{"1", true},  {"0", false}, {"00", false}, {"2", true},
                 {"-1", true}, {"", false},  {"x", false},  {" 1 ", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(flowsheet::flagTicks(c.flag), c.ticks) << c.flag;
        record().clear();
        record().setPDEvalEPO(c.flag);
        record().setPDEvalEPOText("4000 IU");
        FakeSheet back;
        flowsheet::TreatmentRecordToSheet(record(), back);
        EXPECT_EQ(back.checkState(SheetControl::chkEPO, -1), c.ticks ? Qt::Checked : Qt::Unchecked) << c.flag;
        EXPECT_EQ(back.texts.contains(FakeSheet::key(SheetControl::txtPreDialysis, 32)), c.ticks) << c.flag;
    }

    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    for (const char* text : {"", "31/12/2026", "not a date"}) {
        record().setResultDate(text);
        FakeSheet back;
        flowsheet::TreatmentRecordToSheet(record(), back);
        EXPECT_EQ(back.picker, FakeSheet().picker) << text;
    }
    record().setResultDate("12/31/2026 11:59:00 PM");
    FakeSheet back;
    flowsheet::TreatmentRecordToSheet(record(), back);
    EXPECT_EQ(back.picker, QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    // RequestNum, PatientType and UserId have no place on the sheet.
    EXPECT_TRUE(back.texts.value(FakeSheet::key(SheetControl::txtHospital, 0)).isEmpty());
    QLocale::setDefault(before);
}
