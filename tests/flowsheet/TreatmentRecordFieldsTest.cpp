#include "flowsheet/TreatmentRecordFields.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using flowsheet::FieldKind;
using flowsheet::SheetControl;
using flowsheet::TreatmentField;

namespace {

// The values of the save call as the procedure catalogue lists them.
const QStringList kCataloguedOrder =
    QStringLiteral(
        "HospNum IdNum RequestNum DialysisNumber MachineNumber PatientType ResultDate UserId HdStartTime "
        "HdEndTime DryWeight WtPreHD WtPostHD PostHDRemarks HdNursePatient1 HdNursePatient2 HdNurseMachine1 "
        "HdNurseMachine2 UFV BFR DFR Duration Bath Heparin TxParameters DialyzerType DialyzerUse BloodLineUse "
        "PhysiciansOrders SignificantData Time1 Time2 Time3 Time4 Bfr1 Bfr2 Bfr3 Bfr4 AP1 AP2 AP3 AP4 VP1 VP2 "
        "VP3 VP4 TMP1 TMP2 TMP3 TMP4 TIMETIME1 TIMETIME2 TIMETIME3 TIMETIME4 TIMETIME5 TIMETIME6 TIMETIME7 "
        "TIMETIME8 TIMETIME9 TIMETIME10 BP1 BP2 BP3 BP4 BP5 BP6 BP7 BP8 BP9 BP10 CR1 CR2 CR3 CR4 CR5 CR6 CR7 "
        "CR8 CR9 CR10 RR1 RR2 RR3 RR4 RR5 RR6 RR7 RR8 RR9 RR10 TEMP1 TEMP2 TEMP3 TEMP4 TEMP5 TEMP6 TEMP7 "
        "TEMP8 TEMP9 TEMP10 Arrived ArrAmbulatory ArrWheelChair ArrOther ArrText GaitSteady GaitAssisted "
        "GaitOther GaitText LOCAlert LOCConfused LOCDrowsy LOCStupor LOCOthers LOCText NVENone NVEProminent "
        "NVEOthers NVEText BreathingNormal BreathingDyspneic BreathingOthers BreathingText LungsClear "
        "LungsRales LungsRalesText LungsOthers LungsText HeartRhythRegular HeartRhythIrregular "
        "HeartRhythOthers HeartRhythText EdemaNone EdemaFaceEyes EdemaAscites EdemaUpperExt EdemaLowerExt "
        "EdemaText EmotionalAppropriate EmotionalIndifferent EmotionalOthers EmotionalText SleepGood "
        "SleepFair SleepPoor AppetiteGood AppetiteFair AppetitePoor AccessCondGood AccessCondOthers "
        "AccessCondText ComplaintsNone ComplaintsOthers ComplaintsText PreDialysisNurse SCCond SCTemp "
        "SCIntrlk SCByPass SCBleak SCAirDTK DialysateNa DialysateBIC DialysateK DialysateCa DialysateDex "
        "DialysateT DialysateCond Prime Resid ID1 ID2 TreatmentUneventful TreatmentEventful "
        "IntraDialyticTime1 IntraDialyticTime2 IntraDialyticTime3 IntraDialyticTime4 IntraDialyticTime5 "
        "IntraDialyticTime6 IntraDialyticEvent1 IntraDialyticEvent2 IntraDialyticEvent3 IntraDialyticEvent4 "
        "IntraDialyticEvent5 IntraDialyticEvent6 PDEvalAccessCare PDEvalAccessText PDEvalEPO PDEvalEPOText "
        "PDEvalPxCondFair PDEvalPxCondOthers PDEvalPxCondText PDEvalBreathNormal PDEvalBreathDysp "
        "PDEvalBreathOthers PDEvalBreathText PDEvalDischarge PDEvalDcrAmbulatory PDEvalDcrWheel "
        "PDEvalDcrOThers PDEvalDcrText PDEvalNurse ")
        .split(u' ', Qt::SkipEmptyParts);

struct Choice {
    const char* flag;
    SheetControl box;
    int boxIndex;
    const char* text;
    int textBox; // index in txtPreDialysis
};

// The seventeen choices that carry a text of their own.
const Choice kChoices[] = {
    {"ArrOther", SheetControl::chkArrived, 2, "ArrText", 1},
    {"GaitOther", SheetControl::chkGait, 2, "GaitText", 2},
    {"LOCOthers", SheetControl::chkLOC, 4, "LOCText", 3},
    {"NVEOthers", SheetControl::chkNVE, 2, "NVEText", 4},
    {"BreathingOthers", SheetControl::CHKBreathing, 2, "BreathingText", 5},
    {"LungsRales", SheetControl::chkLungs, 1, "LungsRalesText", 6},
    {"LungsOthers", SheetControl::chkLungs, 2, "LungsText", 7},
    {"HeartRhythOthers", SheetControl::chkHeart, 2, "HeartRhythText", 8},
    {"EdemaLowerExt", SheetControl::chkEdema, 4, "EdemaText", 9},
    {"EmotionalOthers", SheetControl::chkEmotional, 2, "EmotionalText", 10},
    {"AccessCondOthers", SheetControl::chkAccess, 1, "AccessCondText", 11},
    {"ComplaintsOthers", SheetControl::chkcomplaints, 1, "ComplaintsText", 12},
    {"PDEvalAccessCare", SheetControl::chkAccessCare, -1, "PDEvalAccessText", 31},
    {"PDEvalEPO", SheetControl::chkEPO, -1, "PDEvalEPOText", 32},
    {"PDEvalPxCondOthers", SheetControl::chkPX, 1, "PDEvalPxCondText", 33},
    {"PDEvalBreathOthers", SheetControl::CHKBreathing, 5, "PDEvalBreathText", 34},
    {"PDEvalDcrOThers", SheetControl::chkDischarge, 2, "PDEvalDcrText", 36},
};

TreatmentField byName(const QString& name)
{
    for (const auto& f : flowsheet::treatmentFields())
        if (QString::fromLatin1(f.name) == name)
            return f.field;
    ADD_FAILURE() << "no field " << name.toStdString();
    return TreatmentField::HospNum;
}

} // namespace

TEST(TreatmentRecordFields, SavePositionsFollowMemberOrderWithoutTheMachineName)
{
    EXPECT_EQ(kCataloguedOrder.size(), 203);
    for (int p = 1; p <= 203; ++p) {
        const TreatmentField f = flowsheet::fieldAtSavePosition(p);
        // Field #p up to 5, field #(p+1) from 6 on; the catalogue names the same.
        EXPECT_EQ(int(f) + 1, p <= 5 ? p : p + 1) << p;
        EXPECT_EQ(flowsheet::fieldName(f), kCataloguedOrder.value(p - 1)) << p;
        EXPECT_EQ(flowsheet::savePosition(f), p);
        EXPECT_EQ(flowsheet::loaderColumn(f), flowsheet::fieldName(f));
    }
    EXPECT_EQ(flowsheet::savePosition(TreatmentField::MachineName), 0);
    EXPECT_EQ(flowsheet::loaderColumn(TreatmentField::MachineName), "Description");
    EXPECT_EQ(flowsheet::fieldAtSavePosition(6), TreatmentField::PatientType);
}

TEST(TreatmentRecordFields, EveryControlFeedsOneFieldAndTheGridsAndChoicesAreWiredByName)
{
    QSet<QString> places;
    QHash<FieldKind, int> kinds;
    // Grid columns by the field names' stems: the stem gives the column, the number the row.
    const QHash<SheetControl, QStringList> stems{
        {SheetControl::flxDialysis, {"Time", "Bfr", "AP", "VP", "TMP"}},
        {SheetControl::flxDialysis1, {"TIMETIME", "BP", "CR", "RR", "TEMP"}},
        {SheetControl::flxDialysis2, {"IntraDialyticTime", "IntraDialyticEvent"}},
    };
    const QHash<SheetControl, int> lastRow{
        {SheetControl::flxDialysis, 4}, {SheetControl::flxDialysis1, 10}, {SheetControl::flxDialysis2, 6}};
    static const QRegularExpression stemAndRow(QStringLiteral("^([A-Za-z]+)(\\d+)$"));
    for (const auto& f : flowsheet::treatmentFields()) {
        ++kinds[f.kind];
        const QString name = QString::fromLatin1(f.name);
        if (f.kind == FieldKind::Session)
            continue;
        const QString place = QStringLiteral("%1/%2/%3").arg(int(f.control)).arg(f.index).arg(f.column);
        EXPECT_FALSE(places.contains(place)) << name.toStdString() << " shares its control";
        places.insert(place);
        if (f.kind == FieldKind::GridCell) {
            const auto m = stemAndRow.match(name);
            ASSERT_TRUE(m.hasMatch()) << name.toStdString();
            EXPECT_EQ(f.column, stems.value(f.control).indexOf(m.captured(1))) << name.toStdString();
            EXPECT_EQ(f.index, m.captured(2).toInt()) << name.toStdString();
            EXPECT_GE(f.index, 1);
            EXPECT_LE(f.index, lastRow.value(f.control));
        }
        if (f.kind != FieldKind::ChoiceText) {
            EXPECT_EQ(f.choice, TreatmentField::NoChoice) << name.toStdString();
        }
    }
    EXPECT_EQ(kinds.value(FieldKind::GridCell), 82);
    EXPECT_EQ(kinds.value(FieldKind::Flag), 53);
    EXPECT_EQ(kinds.value(FieldKind::Text) + kinds.value(FieldKind::ChoiceText), 64);
    EXPECT_EQ(kinds.value(FieldKind::ChoiceText), 17);

    for (const Choice& c : kChoices) {
        const auto& flag = flowsheet::fieldInfo(byName(c.flag));
        const auto& text = flowsheet::fieldInfo(byName(c.text));
        EXPECT_EQ(flag.kind, FieldKind::Flag) << c.flag;
        EXPECT_EQ(flag.control, c.box) << c.flag;
        EXPECT_EQ(flag.index, c.boxIndex) << c.flag;
        EXPECT_EQ(text.kind, FieldKind::ChoiceText) << c.text;
        EXPECT_EQ(text.choice, flag.field) << c.text;
        EXPECT_EQ(text.control, SheetControl::txtPreDialysis) << c.text;
        EXPECT_EQ(text.index, c.textBox) << c.text;
    }
}
