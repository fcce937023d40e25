#pragma once

// The fields of the flow-sheet record, in member order, and where each one
// lives: the section of the sheet, the kind of value, the control it is taken
// from (with its index, or its grid row and column) and, for the text of a
// choice, the flag of the box that governs it. The record's members, its save
// positions and the loader's columns are all derived from this one list.

#include <QString>
#include <array>

namespace flowsheet {

// X(field, section, kind, control, index or grid row, grid column, governing flag)
// clang-format off
#define HD_TREATMENT_RECORD_FIELDS(X) \
    X(HospNum, Header, Text, txtHospital, 0, -1, NoChoice) \
    X(IdNum, Header, Text, txtHospital, 1, -1, NoChoice) \
    X(RequestNum, Session, Session, strRequestNumber, -1, -1, NoChoice) \
    X(DialysisNumber, Header, Text, txtPreDialysis, 39, -1, NoChoice) \
    X(MachineNumber, Header, Text, txtPreDialysis, 38, -1, NoChoice) \
    X(MachineName, Header, Shown, txtPreDialysis, 40, -1, NoChoice) \
    X(PatientType, Session, Session, strGlobalPatientType, -1, -1, NoChoice) \
    X(ResultDate, Header, Date, dtpDate, 0, -1, NoChoice) \
    X(UserId, Session, Session, EmployeeCode, -1, -1, NoChoice) \
    X(HdStartTime, Treatment, Text, txtHemodialysis, 0, -1, NoChoice) \
    X(HdEndTime, Treatment, Text, txtHemodialysis, 1, -1, NoChoice) \
    X(DryWeight, Treatment, Text, txtHemodialysis, 2, -1, NoChoice) \
    X(WtPreHD, Treatment, Text, txtHemodialysis, 3, -1, NoChoice) \
    X(WtPostHD, Treatment, Text, txtHemodialysis, 4, -1, NoChoice) \
    X(PostHDRemarks, Treatment, Text, txtHemodialysis, 5, -1, NoChoice) \
    X(HdNursePatient1, Treatment, Text, txtHemodialysis, 6, -1, NoChoice) \
    X(HdNursePatient2, Treatment, Text, txtHemodialysis, 7, -1, NoChoice) \
    X(HdNurseMachine1, Treatment, Text, txtHemodialysis, 11, -1, NoChoice) \
    X(HdNurseMachine2, Treatment, Text, txtHemodialysis, 12, -1, NoChoice) \
    X(UFV, Treatment, Text, txtHemodialysis, 8, -1, NoChoice) \
    X(BFR, Treatment, Text, txtHemodialysis, 9, -1, NoChoice) \
    X(DFR, Treatment, Text, txtHemodialysis, 10, -1, NoChoice) \
    X(Duration, Treatment, Text, txtHemodialysis, 13, -1, NoChoice) \
    X(Bath, Treatment, Text, txtHemodialysis, 14, -1, NoChoice) \
    X(Heparin, Treatment, Text, txtHemodialysis, 15, -1, NoChoice) \
    X(TxParameters, Treatment, Text, txtHemodialysis, 16, -1, NoChoice) \
    X(DialyzerType, Treatment, Text, txtHemodialysis, 17, -1, NoChoice) \
    X(DialyzerUse, Treatment, Text, txtHemodialysis, 18, -1, NoChoice) \
    X(BloodLineUse, Treatment, Text, txtHemodialysis, 19, -1, NoChoice) \
    X(PhysiciansOrders, OrderTab, Text, txtHemodialysis, 20, -1, NoChoice) \
    X(SignificantData, OrderTab, Text, txtHemodialysis, 21, -1, NoChoice) \
    X(Time1, OrderTab, GridCell, flxDialysis, 1, 0, NoChoice) \
    X(Time2, OrderTab, GridCell, flxDialysis, 2, 0, NoChoice) \
    X(Time3, OrderTab, GridCell, flxDialysis, 3, 0, NoChoice) \
    X(Time4, OrderTab, GridCell, flxDialysis, 4, 0, NoChoice) \
    X(Bfr1, OrderTab, GridCell, flxDialysis, 1, 1, NoChoice) \
    X(Bfr2, OrderTab, GridCell, flxDialysis, 2, 1, NoChoice) \
    X(Bfr3, OrderTab, GridCell, flxDialysis, 3, 1, NoChoice) \
    X(Bfr4, OrderTab, GridCell, flxDialysis, 4, 1, NoChoice) \
    X(AP1, OrderTab, GridCell, flxDialysis, 1, 2, NoChoice) \
    X(AP2, OrderTab, GridCell, flxDialysis, 2, 2, NoChoice) \
    X(AP3, OrderTab, GridCell, flxDialysis, 3, 2, NoChoice) \
    X(AP4, OrderTab, GridCell, flxDialysis, 4, 2, NoChoice) \
    X(VP1, OrderTab, GridCell, flxDialysis, 1, 3, NoChoice) \
    X(VP2, OrderTab, GridCell, flxDialysis, 2, 3, NoChoice) \
    X(VP3, OrderTab, GridCell, flxDialysis, 3, 3, NoChoice) \
    X(VP4, OrderTab, GridCell, flxDialysis, 4, 3, NoChoice) \
    X(TMP1, OrderTab, GridCell, flxDialysis, 1, 4, NoChoice) \
    X(TMP2, OrderTab, GridCell, flxDialysis, 2, 4, NoChoice) \
    X(TMP3, OrderTab, GridCell, flxDialysis, 3, 4, NoChoice) \
    X(TMP4, OrderTab, GridCell, flxDialysis, 4, 4, NoChoice) \
    X(TIMETIME1, OrderTab, GridCell, flxDialysis1, 1, 0, NoChoice) \
    X(TIMETIME2, OrderTab, GridCell, flxDialysis1, 2, 0, NoChoice) \
    X(TIMETIME3, OrderTab, GridCell, flxDialysis1, 3, 0, NoChoice) \
    X(TIMETIME4, OrderTab, GridCell, flxDialysis1, 4, 0, NoChoice) \
    X(TIMETIME5, OrderTab, GridCell, flxDialysis1, 5, 0, NoChoice) \
    X(TIMETIME6, OrderTab, GridCell, flxDialysis1, 6, 0, NoChoice) \
    X(TIMETIME7, OrderTab, GridCell, flxDialysis1, 7, 0, NoChoice) \
    X(TIMETIME8, OrderTab, GridCell, flxDialysis1, 8, 0, NoChoice) \
    X(TIMETIME9, OrderTab, GridCell, flxDialysis1, 9, 0, NoChoice) \
    X(TIMETIME10, OrderTab, GridCell, flxDialysis1, 10, 0, NoChoice) \
    X(BP1, OrderTab, GridCell, flxDialysis1, 1, 1, NoChoice) \
    X(BP2, OrderTab, GridCell, flxDialysis1, 2, 1, NoChoice) \
    X(BP3, OrderTab, GridCell, flxDialysis1, 3, 1, NoChoice) \
    X(BP4, OrderTab, GridCell, flxDialysis1, 4, 1, NoChoice) \
    X(BP5, OrderTab, GridCell, flxDialysis1, 5, 1, NoChoice) \
    X(BP6, OrderTab, GridCell, flxDialysis1, 6, 1, NoChoice) \
    X(BP7, OrderTab, GridCell, flxDialysis1, 7, 1, NoChoice) \
    X(BP8, OrderTab, GridCell, flxDialysis1, 8, 1, NoChoice) \
    X(BP9, OrderTab, GridCell, flxDialysis1, 9, 1, NoChoice) \
    X(BP10, OrderTab, GridCell, flxDialysis1, 10, 1, NoChoice) \
    X(CR1, OrderTab, GridCell, flxDialysis1, 1, 2, NoChoice) \
    X(CR2, OrderTab, GridCell, flxDialysis1, 2, 2, NoChoice) \
    X(CR3, OrderTab, GridCell, flxDialysis1, 3, 2, NoChoice) \
    X(CR4, OrderTab, GridCell, flxDialysis1, 4, 2, NoChoice) \
    X(CR5, OrderTab, GridCell, flxDialysis1, 5, 2, NoChoice) \
    X(CR6, OrderTab, GridCell, flxDialysis1, 6, 2, NoChoice) \
    X(CR7, OrderTab, GridCell, flxDialysis1, 7, 2, NoChoice) \
    X(CR8, OrderTab, GridCell, flxDialysis1, 8, 2, NoChoice) \
    X(CR9, OrderTab, GridCell, flxDialysis1, 9, 2, NoChoice) \
    X(CR10, OrderTab, GridCell, flxDialysis1, 10, 2, NoChoice) \
    X(RR1, OrderTab, GridCell, flxDialysis1, 1, 3, NoChoice) \
    X(RR2, OrderTab, GridCell, flxDialysis1, 2, 3, NoChoice) \
    X(RR3, OrderTab, GridCell, flxDialysis1, 3, 3, NoChoice) \
    X(RR4, OrderTab, GridCell, flxDialysis1, 4, 3, NoChoice) \
    X(RR5, OrderTab, GridCell, flxDialysis1, 5, 3, NoChoice) \
    X(RR6, OrderTab, GridCell, flxDialysis1, 6, 3, NoChoice) \
    X(RR7, OrderTab, GridCell, flxDialysis1, 7, 3, NoChoice) \
    X(RR8, OrderTab, GridCell, flxDialysis1, 8, 3, NoChoice) \
    X(RR9, OrderTab, GridCell, flxDialysis1, 9, 3, NoChoice) \
    X(RR10, OrderTab, GridCell, flxDialysis1, 10, 3, NoChoice) \
    X(TEMP1, OrderTab, GridCell, flxDialysis1, 1, 4, NoChoice) \
    X(TEMP2, OrderTab, GridCell, flxDialysis1, 2, 4, NoChoice) \
    X(TEMP3, OrderTab, GridCell, flxDialysis1, 3, 4, NoChoice) \
    X(TEMP4, OrderTab, GridCell, flxDialysis1, 4, 4, NoChoice) \
    X(TEMP5, OrderTab, GridCell, flxDialysis1, 5, 4, NoChoice) \
    X(TEMP6, OrderTab, GridCell, flxDialysis1, 6, 4, NoChoice) \
    X(TEMP7, OrderTab, GridCell, flxDialysis1, 7, 4, NoChoice) \
    X(TEMP8, OrderTab, GridCell, flxDialysis1, 8, 4, NoChoice) \
    X(TEMP9, OrderTab, GridCell, flxDialysis1, 9, 4, NoChoice) \
    X(TEMP10, OrderTab, GridCell, flxDialysis1, 10, 4, NoChoice) \
    X(Arrived, AssessmentTab, Text, txtPreDialysis, 0, -1, NoChoice) \
    X(ArrAmbulatory, AssessmentTab, Flag, chkArrived, 0, -1, NoChoice) \
    X(ArrWheelChair, AssessmentTab, Flag, chkArrived, 1, -1, NoChoice) \
    X(ArrOther, AssessmentTab, Flag, chkArrived, 2, -1, NoChoice) \
    X(ArrText, AssessmentTab, ChoiceText, txtPreDialysis, 1, -1, ArrOther) \
    X(GaitSteady, AssessmentTab, Flag, chkGait, 0, -1, NoChoice) \
    X(GaitAssisted, AssessmentTab, Flag, chkGait, 1, -1, NoChoice) \
    X(GaitOther, AssessmentTab, Flag, chkGait, 2, -1, NoChoice) \
    X(GaitText, AssessmentTab, ChoiceText, txtPreDialysis, 2, -1, GaitOther) \
    X(LOCAlert, AssessmentTab, Flag, chkLOC, 0, -1, NoChoice) \
    X(LOCConfused, AssessmentTab, Flag, chkLOC, 1, -1, NoChoice) \
    X(LOCDrowsy, AssessmentTab, Flag, chkLOC, 2, -1, NoChoice) \
    X(LOCStupor, AssessmentTab, Flag, chkLOC, 3, -1, NoChoice) \
    X(LOCOthers, AssessmentTab, Flag, chkLOC, 4, -1, NoChoice) \
    X(LOCText, AssessmentTab, ChoiceText, txtPreDialysis, 3, -1, LOCOthers) \
    X(NVENone, AssessmentTab, Flag, chkNVE, 0, -1, NoChoice) \
    X(NVEProminent, AssessmentTab, Flag, chkNVE, 1, -1, NoChoice) \
    X(NVEOthers, AssessmentTab, Flag, chkNVE, 2, -1, NoChoice) \
    X(NVEText, AssessmentTab, ChoiceText, txtPreDialysis, 4, -1, NVEOthers) \
    X(BreathingNormal, AssessmentTab, Flag, CHKBreathing, 0, -1, NoChoice) \
    X(BreathingDyspneic, AssessmentTab, Flag, CHKBreathing, 1, -1, NoChoice) \
    X(BreathingOthers, AssessmentTab, Flag, CHKBreathing, 2, -1, NoChoice) \
    X(BreathingText, AssessmentTab, ChoiceText, txtPreDialysis, 5, -1, BreathingOthers) \
    X(LungsClear, AssessmentTab, Flag, chkLungs, 0, -1, NoChoice) \
    X(LungsRales, AssessmentTab, Flag, chkLungs, 1, -1, NoChoice) \
    X(LungsRalesText, AssessmentTab, ChoiceText, txtPreDialysis, 6, -1, LungsRales) \
    X(LungsOthers, AssessmentTab, Flag, chkLungs, 2, -1, NoChoice) \
    X(LungsText, AssessmentTab, ChoiceText, txtPreDialysis, 7, -1, LungsOthers) \
    X(HeartRhythRegular, AssessmentTab, Flag, chkHeart, 0, -1, NoChoice) \
    X(HeartRhythIrregular, AssessmentTab, Flag, chkHeart, 1, -1, NoChoice) \
    X(HeartRhythOthers, AssessmentTab, Flag, chkHeart, 2, -1, NoChoice) \
    X(HeartRhythText, AssessmentTab, ChoiceText, txtPreDialysis, 8, -1, HeartRhythOthers) \
    X(EdemaNone, AssessmentTab, Flag, chkEdema, 0, -1, NoChoice) \
    X(EdemaFaceEyes, AssessmentTab, Flag, chkEdema, 1, -1, NoChoice) \
    X(EdemaAscites, AssessmentTab, Flag, chkEdema, 2, -1, NoChoice) \
    X(EdemaUpperExt, AssessmentTab, Flag, chkEdema, 3, -1, NoChoice) \
    X(EdemaLowerExt, AssessmentTab, Flag, chkEdema, 4, -1, NoChoice) \
    X(EdemaText, AssessmentTab, ChoiceText, txtPreDialysis, 9, -1, EdemaLowerExt) \
    X(EmotionalAppropriate, AssessmentTab, Flag, chkEmotional, 0, -1, NoChoice) \
    X(EmotionalIndifferent, AssessmentTab, Flag, chkEmotional, 1, -1, NoChoice) \
    X(EmotionalOthers, AssessmentTab, Flag, chkEmotional, 2, -1, NoChoice) \
    X(EmotionalText, AssessmentTab, ChoiceText, txtPreDialysis, 10, -1, EmotionalOthers) \
    X(SleepGood, AssessmentTab, Flag, chkSleep, 0, -1, NoChoice) \
    X(SleepFair, AssessmentTab, Flag, chkSleep, 1, -1, NoChoice) \
    X(SleepPoor, AssessmentTab, Flag, chkSleep, 2, -1, NoChoice) \
    X(AppetiteGood, AssessmentTab, Flag, chkAppetite, 0, -1, NoChoice) \
    X(AppetiteFair, AssessmentTab, Flag, chkAppetite, 1, -1, NoChoice) \
    X(AppetitePoor, AssessmentTab, Flag, chkAppetite, 2, -1, NoChoice) \
    X(AccessCondGood, AssessmentTab, Flag, chkAccess, 0, -1, NoChoice) \
    X(AccessCondOthers, AssessmentTab, Flag, chkAccess, 1, -1, NoChoice) \
    X(AccessCondText, AssessmentTab, ChoiceText, txtPreDialysis, 11, -1, AccessCondOthers) \
    X(ComplaintsNone, AssessmentTab, Flag, chkcomplaints, 0, -1, NoChoice) \
    X(ComplaintsOthers, AssessmentTab, Flag, chkcomplaints, 1, -1, NoChoice) \
    X(ComplaintsText, AssessmentTab, ChoiceText, txtPreDialysis, 12, -1, ComplaintsOthers) \
    X(PreDialysisNurse, AssessmentTab, Text, txtPreDialysis, 13, -1, NoChoice) \
    X(SCCond, AssessmentTab, Text, txtPreDialysis, 14, -1, NoChoice) \
    X(SCTemp, AssessmentTab, Text, txtPreDialysis, 15, -1, NoChoice) \
    X(SCIntrlk, AssessmentTab, Text, txtPreDialysis, 16, -1, NoChoice) \
    X(SCByPass, AssessmentTab, Text, txtPreDialysis, 17, -1, NoChoice) \
    X(SCBleak, AssessmentTab, Text, txtPreDialysis, 18, -1, NoChoice) \
    X(SCAirDTK, AssessmentTab, Text, txtPreDialysis, 19, -1, NoChoice) \
    X(DialysateNa, AssessmentTab, Text, txtPreDialysis, 20, -1, NoChoice) \
    X(DialysateBIC, AssessmentTab, Text, txtPreDialysis, 21, -1, NoChoice) \
    X(DialysateK, AssessmentTab, Text, txtPreDialysis, 22, -1, NoChoice) \
    X(DialysateCa, AssessmentTab, Text, txtPreDialysis, 23, -1, NoChoice) \
    X(DialysateDex, AssessmentTab, Text, txtPreDialysis, 24, -1, NoChoice) \
    X(DialysateT, AssessmentTab, Text, txtPreDialysis, 25, -1, NoChoice) \
    X(DialysateCond, AssessmentTab, Text, txtPreDialysis, 26, -1, NoChoice) \
    X(Prime, AssessmentTab, Text, txtPreDialysis, 27, -1, NoChoice) \
    X(Resid, AssessmentTab, Text, txtPreDialysis, 28, -1, NoChoice) \
    X(ID1, AssessmentTab, Text, txtPreDialysis, 29, -1, NoChoice) \
    X(ID2, AssessmentTab, Text, txtPreDialysis, 30, -1, NoChoice) \
    X(TreatmentUneventful, PostTab, Flag, chkTreatment, 0, -1, NoChoice) \
    X(TreatmentEventful, PostTab, Flag, chkTreatment, 1, -1, NoChoice) \
    X(IntraDialyticTime1, PostTab, GridCell, flxDialysis2, 1, 0, NoChoice) \
    X(IntraDialyticTime2, PostTab, GridCell, flxDialysis2, 2, 0, NoChoice) \
    X(IntraDialyticTime3, PostTab, GridCell, flxDialysis2, 3, 0, NoChoice) \
    X(IntraDialyticTime4, PostTab, GridCell, flxDialysis2, 4, 0, NoChoice) \
    X(IntraDialyticTime5, PostTab, GridCell, flxDialysis2, 5, 0, NoChoice) \
    X(IntraDialyticTime6, PostTab, GridCell, flxDialysis2, 6, 0, NoChoice) \
    X(IntraDialyticEvent1, PostTab, GridCell, flxDialysis2, 1, 1, NoChoice) \
    X(IntraDialyticEvent2, PostTab, GridCell, flxDialysis2, 2, 1, NoChoice) \
    X(IntraDialyticEvent3, PostTab, GridCell, flxDialysis2, 3, 1, NoChoice) \
    X(IntraDialyticEvent4, PostTab, GridCell, flxDialysis2, 4, 1, NoChoice) \
    X(IntraDialyticEvent5, PostTab, GridCell, flxDialysis2, 5, 1, NoChoice) \
    X(IntraDialyticEvent6, PostTab, GridCell, flxDialysis2, 6, 1, NoChoice) \
    X(PDEvalAccessCare, PostTab, Flag, chkAccessCare, -1, -1, NoChoice) \
    X(PDEvalAccessText, PostTab, ChoiceText, txtPreDialysis, 31, -1, PDEvalAccessCare) \
    X(PDEvalEPO, PostTab, Flag, chkEPO, -1, -1, NoChoice) \
    X(PDEvalEPOText, PostTab, ChoiceText, txtPreDialysis, 32, -1, PDEvalEPO) \
    X(PDEvalPxCondFair, PostTab, Flag, chkPX, 0, -1, NoChoice) \
    X(PDEvalPxCondOthers, PostTab, Flag, chkPX, 1, -1, NoChoice) \
    X(PDEvalPxCondText, PostTab, ChoiceText, txtPreDialysis, 33, -1, PDEvalPxCondOthers) \
    X(PDEvalBreathNormal, PostTab, Flag, CHKBreathing, 3, -1, NoChoice) \
    X(PDEvalBreathDysp, PostTab, Flag, CHKBreathing, 4, -1, NoChoice) \
    X(PDEvalBreathOthers, PostTab, Flag, CHKBreathing, 5, -1, NoChoice) \
    X(PDEvalBreathText, PostTab, ChoiceText, txtPreDialysis, 34, -1, PDEvalBreathOthers) \
    X(PDEvalDischarge, PostTab, Text, txtPreDialysis, 35, -1, NoChoice) \
    X(PDEvalDcrAmbulatory, PostTab, Flag, chkDischarge, 0, -1, NoChoice) \
    X(PDEvalDcrWheel, PostTab, Flag, chkDischarge, 1, -1, NoChoice) \
    X(PDEvalDcrOThers, PostTab, Flag, chkDischarge, 2, -1, NoChoice) \
    X(PDEvalDcrText, PostTab, ChoiceText, txtPreDialysis, 36, -1, PDEvalDcrOThers) \
    X(PDEvalNurse, PostTab, Text, txtPreDialysis, 37, -1, NoChoice)
// clang-format on

enum class TreatmentField : int {
#define HD_FIELD_ENUM(name, section, kind, control, a, b, choice) name,
    HD_TREATMENT_RECORD_FIELDS(HD_FIELD_ENUM)
#undef HD_FIELD_ENUM
        NoChoice = -1,
};

inline constexpr int kTreatmentFieldCount = 204;
inline constexpr int kTreatmentSaveCount = 203; // every field but MachineName

enum class FieldSection { Header, Session, Treatment, OrderTab, AssessmentTab, PostTab };

enum class FieldKind {
    Text,       // the text of a box, unchanged
    Flag,       // "1" ticked (greyed included), "0" unticked
    ChoiceText, // the text of a box, taken only while its governing box is ticked
    GridCell,   // the text of a grid cell
    Date,       // the date picker's value as text
    Session,    // a value of the session, not shown on the sheet
    Shown,      // shown on the sheet from the record, never taken from it nor stored
};

enum class SheetControl {
    txtHospital,
    txtPreDialysis,
    txtHemodialysis,
    chkArrived,
    chkGait,
    chkLOC,
    chkNVE,
    CHKBreathing,
    chkLungs,
    chkHeart,
    chkEdema,
    chkEmotional,
    chkSleep,
    chkAppetite,
    chkAccess,
    chkcomplaints,
    chkTreatment,
    chkPX,
    chkDischarge,
    chkAccessCare, // single box: index -1
    chkEPO,        // single box: index -1
    flxDialysis,
    flxDialysis1,
    flxDialysis2,
    dtpDate,
    strRequestNumber,     // SessionContext.strRequestNumber
    strGlobalPatientType, // SessionContext.strGlobalPatientType
    EmployeeCode,         // the signed-in user's employee code
};

struct TreatmentFieldInfo {
    TreatmentField field;
    const char* name;
    FieldSection section;
    FieldKind kind;
    SheetControl control;
    int index;             // control index (-1 for a single box); grid row for a cell
    int column;            // grid column; -1 elsewhere
    TreatmentField choice; // the flag governing a ChoiceText field; NoChoice elsewhere

    bool stored() const { return kind != FieldKind::Shown; }
    bool isCheckBox() const { return kind == FieldKind::Flag; }
};

// All fields in member order; element i is the field whose enumerator is i.
const std::array<TreatmentFieldInfo, kTreatmentFieldCount>& treatmentFields();
const TreatmentFieldInfo& fieldInfo(TreatmentField f);
QString fieldName(TreatmentField f);

// The save position of a field, 1 to 203; 0 for a field that is never sent.
int savePosition(TreatmentField f);
// The field sent at a save position (1 to 203).
TreatmentField fieldAtSavePosition(int position);
// The column of the loader's result that fills a field: its own name, or the
// joined machine's Description for MachineName.
QString loaderColumn(TreatmentField f);

} // namespace flowsheet
