#include "db/ProcedureEffects.h"

#include <QHash>

namespace db {

namespace {

struct Name {
    const char* database;
    const char* procedure;
};

// The hospital's procedures whose every known effect is to return rows: lists, look-ups, checks.
constexpr Name kReads[] = {
    {"BILLING", "spGlobal_RegisteredOPD"},
    {"BUILD_FILE", "Build_GetHolidayToday"},
    {"CLINICAL_AREA", "LoadUserLogs"},
    {"CLINICAL_AREA", "sp_Get_PTCashPatient"},
    {"CLINICAL_AREA", "sp_GetPTCashInfo"},
    {"HEMODIALYSIS", "CheckClassificationType"},
    {"HEMODIALYSIS", "List_All_KidneyCharges_TotalAmount"},
    {"HEMODIALYSIS", "sp_Adm_LoadPatient"},
    {"HEMODIALYSIS", "sp_Check_User_Department_Access"},
    {"HEMODIALYSIS", "sp_Get_CashInfo"},
    {"HEMODIALYSIS", "sp_Hemo_PatientInfoForSOA"},
    {"HEMODIALYSIS", "sp_hrtsearchresult"},
    {"HEMODIALYSIS", "sp_ListPrevious_HemoPatient"},
    {"HEMODIALYSIS", "sp_Load_Hemo_UserLogs"},
    {"HEMODIALYSIS", "spGetHemoAdmDetails"},
    {"HEMODIALYSIS", "spGetResults"},
    {"HEMODIALYSIS", "spHemo_GetDoctor"},
    {"HEMODIALYSIS", "spHemo_GetPatientInfo"},
    {"HEMODIALYSIS", "spHemo_GetPatientInfo_byCard"},
    {"HEMODIALYSIS", "spHemo_LoadPatientList"},
    {"HEMODIALYSIS", "spHemo_LoadPHCSRequest"},
    {"HEMODIALYSIS", "spHemo_LoadReceivable_Patient"},
    {"HEMODIALYSIS", "spHemo_LoadReceivable_Patient_Seach"},
    {"HEMODIALYSIS", "spHemo_LoadReceivable_Patient_SeachbyIdnum"},
    {"HEMODIALYSIS", "spHemo_ShowReceivable"},
    {"HEMODIALYSIS", "spKidney_AssessmentStatusNew"},
    {"HEMODIALYSIS", "spKidney_ChargingCodes"},
    {"HEMODIALYSIS", "spKidney_CheckDcrNotice"},
    {"HEMODIALYSIS", "spKidney_GetAccountName"},
    {"HEMODIALYSIS", "spKidney_GetCT"},
    {"HEMODIALYSIS", "spKidney_GetHemodCashExams"},
    {"HEMODIALYSIS", "spkidney_GetOPD_Patient"},
    {"HEMODIALYSIS", "spKidney_GetPackageCharges"},
    {"HEMODIALYSIS", "spKidney_GetPatient"},
    {"HEMODIALYSIS", "spkidney_getultra"},
    {"HEMODIALYSIS", "spkidney_getxray"},
    {"HEMODIALYSIS", "spKidney_HemoCashList"},
    {"HEMODIALYSIS", "spKidney_HemoSearchCashList"},
    {"HEMODIALYSIS", "spKidney_ListKidneyPatient"},
    {"HEMODIALYSIS", "spKidney_ListOfDrugs"},
    {"HEMODIALYSIS", "spKidney_LoadCashPatient"},
    {"HEMODIALYSIS", "spkidney_LoadDischargeNotice"},
    {"HEMODIALYSIS", "spkidney_LoadDischargeNoticeCount"},
    {"HEMODIALYSIS", "spkidney_LoadDischargeNoticePatient"},
    {"HEMODIALYSIS", "spKidney_LoadupdatedSummary"},
    {"HEMODIALYSIS", "spKidney_Rates"},
    {"HEMODIALYSIS", "spKidney_SearchNurseDischargeOrder"},
    {"HEMODIALYSIS", "spKidney_SearchPatient"},
    {"HEMODIALYSIS", "spKidney_SearchRevenue"},
    {"HEMODIALYSIS", "spKidney_VerifyCharges"},
    {"HEMODIALYSIS", "spretrieveresults"},
    {"HEMODIALYSIS", "spSearchPatientsWithResult"},
    {"INVENTORY", "Pharma_GetActualAmount"},
    {"INVENTORY", "Pharma_GetCMPrint"},
    {"LABORATORY", "Verifiy_Chargeslip"},
    {"PATIENT_DATA", "OPD_GetFirstRate"},
    {"PATIENT_DATA", "sp_Adm_ComputePatientsOldAccounts"},
    {"PATIENT_DATA", "sp_Adm_MasterPatientSearch"},
    {"PATIENT_DATA", "sp_Adm_ValidateLastName"},
    {"PATIENT_DATA", "sp_AOPD_LoadConsultation"},
    {"PATIENT_DATA", "sp_AOPD_SearchSimilarRecords"},
    {"PATIENT_DATA", "spGlobal_ListWalkIn"},
    {"PATIENT_DATA", "spGlobal_LoadWalkIn"},
    {"PATIENT_DATA", "spGlobal_WalkIn"},
    {"RADIOLOGY", "spGlobal_ConfinedPatients"},
    {"RADIOLOGY", "spGlobal_RegisteredOPD"},
    {"STATION", "AudioExams"},
    {"STATION", "CheckIfPNF"},
    {"STATION", "CheckIfValidPHICPatient"},
    {"STATION", "CTExams"},
    {"STATION", "HSExams"},
    {"STATION", "LaboratoryExams"},
    {"STATION", "List_PendingRequest"},
    {"STATION", "LoadPendingReturnedItems"},
    {"STATION", "NuclearExams"},
    {"STATION", "Nurse_CheckExamStatus"},
    {"STATION", "Nurse_CheckPatientRoom"},
    {"STATION", "Nurse_GetExamAmount"},
    {"STATION", "Nurse_GetHrt"},
    {"STATION", "Nurse_GetNuclear"},
    {"STATION", "Nurse_GetPT"},
    {"STATION", "Nurse_GetPulmo"},
    {"STATION", "OtherExams"},
    {"STATION", "PTExams"},
    {"STATION", "RTSExams"},
    {"STATION", "sp_Check_User_Department_Access"},
    {"STATION", "sp_Get_ADMPackage_Items"},
    {"STATION", "sp_Get_AdmPackages"},
    {"STATION", "sp_Nurse__GetLabStatRequest_RequestNumber"},
    {"STATION", "sp_Nurse_Check_OtherDept_If_CashBasis"},
    {"STATION", "sp_Nurse_Get_CMRemarks"},
    {"STATION", "sp_Nurse_Get_PatientType"},
    {"STATION", "sp_Nurse_Get_RoomClassification"},
    {"STATION", "sp_Nurse_GetLabExam_Specimen"},
    {"STATION", "sp_Nurse_GetPatient_LabResult_MaxCol"},
    {"STATION", "sp_Nurse_GetPatient_LabResult_NormalValues"},
    {"STATION", "UltraExams"},
    {"STATION", "XrayExams"},
};

// The ones that change data, or whose effect is not known. A procedure in neither list counts
// as one of these.
constexpr Name kWrites[] = {
    {"BILLING", "sp_pars_computehospitalbillsummarized"},
    {"BILLING", "sp_Pars_UpdateReceivableOtherInfo"},
    {"BILLING", "spGlobal_CashUpdate"},
    {"CLINICAL_AREA", "sp_Add_PTCashPatient"},
    {"CLINICAL_AREA", "SP_RTS_UserLogin_Update"},
    {"CLINICAL_AREA", "spGenerateChargeSlipFormat"},
    {"CLINICAL_AREA", "spSaveUserLogs"},
    {"HEMODIALYSIS", "Nurse_addecg_rep"},
    {"HEMODIALYSIS", "Nurse_addpulmo_rep"},
    {"HEMODIALYSIS", "Nurse_Save_Allergy"},
    {"HEMODIALYSIS", "Nurse_Save_Profile"},
    {"HEMODIALYSIS", "sp_Hemo_PatientCertificate"},
    {"HEMODIALYSIS", "sp_Hemo_SaveUserSetting"},
    {"HEMODIALYSIS", "sp_Hemo_UpdateLogRemarks"},
    {"HEMODIALYSIS", "SP_Hemo_UserLogin"},
    {"HEMODIALYSIS", "SP_Hemo_UserLogin_Update"},
    {"HEMODIALYSIS", "spDischargeHemoPatients"},
    {"HEMODIALYSIS", "spHemo_SaveHemoMaster"},
    {"HEMODIALYSIS", "spHEmo_SaveSettings"},
    {"HEMODIALYSIS", "spHemo_UpdateCharging"},
    {"HEMODIALYSIS", "spKidney_AppendKidneyLogBook"},
    {"HEMODIALYSIS", "spKidney_Assessment"},
    {"HEMODIALYSIS", "spKidney_AssessRevoke"},
    {"HEMODIALYSIS", "spKidney_BuildPackage"},
    {"HEMODIALYSIS", "spKidney_CancelList"},
    {"HEMODIALYSIS", "spKidney_CancelRequest"},
    {"HEMODIALYSIS", "spKidney_CashExams"},
    {"HEMODIALYSIS", "spKidney_ClearPatientForDischarge"},
    {"HEMODIALYSIS", "spKidney_DialysisFile"},
    {"HEMODIALYSIS", "spKidney_DietList"},
    {"HEMODIALYSIS", "spkidney_DumpChargeSlip"},
    {"HEMODIALYSIS", "spKidney_GlobalDumpChargeSlip"},
    {"HEMODIALYSIS", "spKidney_LoadAuditReport"},
    {"HEMODIALYSIS", "spKidney_LoadRequest"},
    {"HEMODIALYSIS", "spKidney_RequestStatus"},
    {"HEMODIALYSIS", "spKidney_SaveCashCancel"},
    {"HEMODIALYSIS", "spKidney_SaveDialysisMonitor"},
    {"HEMODIALYSIS", "spKidney_SaveDialysisSheet"},
    {"HEMODIALYSIS", "spKidney_SaveHemoCashPatient"},
    {"HEMODIALYSIS", "spKidney_SaveHemodialysisTreatMentRecord"},
    {"HEMODIALYSIS", "spKidney_SaveRequest"},
    {"HEMODIALYSIS", "spKidney_SaveSummaryMeds"},
    {"HEMODIALYSIS", "spKidney_SendDcrNotice"},
    {"HEMODIALYSIS", "spKidney_UpdateDialysisMonitor"},
    {"HEMODIALYSIS", "spKidney_UpdatePackage"},
    {"HEMODIALYSIS", "spSaveHemoTreatmentSheet"},
    {"INVENTORY", "Pharma_AppendCM"},
    {"INVENTORY", "Pharma_EraseCM"},
    {"LABORATORY", "Lab_CleanUp_tbLabRequestForm"},
    {"LABORATORY", "Lab_SaveRequestForm"},
    {"PATIENT_DATA", "sp_Adm_CensusByStation"},
    {"PATIENT_DATA", "sp_adm_GetNewHospNum"},
    {"PATIENT_DATA", "sp_Adm_SaveAdmitWithBalanceLogs"},
    {"PATIENT_DATA", "spAddCashPatient"},
    {"PATIENT_DATA", "spGlobal_OutMaster"},
    {"PATIENT_DATA", "spGlobal_UpdateWalkIn"},
    {"PATIENT_DATA", "spPatient_data_Assessment"},
    {"REPORTS", "spGlobal_DumpChargeSlip"},
    {"STATION", "Nurse_AppendDiet"},
    {"STATION", "Nurse_dischargeList"},
    {"STATION", "Nurse_UpdateNurseLogBook"},
    {"STATION", "Nurse_UpdateVitalSigns"},
    {"STATION", "sp_Nurse_Append_tbBillAdjustInfo"},
    {"STATION", "sp_Nurse_Get_2dechoResults"},
    {"STATION", "sp_Nurse_GetCerebroResult"},
    {"STATION", "sp_Nurse_GetECGResult"},
    {"STATION", "sp_Nurse_GetVenousDuplexResult"},
    {"STATION", "sp_Nurse_Save_CreditMemo_CommunicationFile"},
    {"STATION", "sp_Nurse_SaveStatRequest"},
    {"STATION", "spGlobal_SaveCharges"},
};

QString key(const QString& database, const QString& procedure)
{
    return (database + QStringLiteral("..") + procedure).toLower();
}

const QHash<QString, ProcedureEffect>& effects()
{
    static const QHash<QString, ProcedureEffect> table = [] {
        QHash<QString, ProcedureEffect> t;
        for (const Name& n : kReads)
            t.insert(key(QLatin1String(n.database), QLatin1String(n.procedure)), ProcedureEffect::Reads);
        for (const Name& n : kWrites)
            t.insert(key(QLatin1String(n.database), QLatin1String(n.procedure)), ProcedureEffect::Writes);
        return t;
    }();
    return table;
}

} // namespace

std::optional<ProcedureEffect> knownProcedureEffect(const QString& database, const QString& procedure)
{
    const auto it = effects().constFind(key(database, procedure));
    if (it == effects().constEnd())
        return std::nullopt;
    return *it;
}

bool procedureWrites(const QString& database, const QString& procedure)
{
    return knownProcedureEffect(database, procedure).value_or(ProcedureEffect::Writes) == ProcedureEffect::Writes;
}

} // namespace db
