#pragma once

#include "db/Recordset.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace core {
class AppContext;
}

namespace components {

// The session record: the current hemodialysis patient's keys, the dialysis
// sheet and monitoring values, the cash patient's particulars, the current
// request number and the summary-of-medicines test, with the short database
// operations that belong with them. One instance per run (ctx.gSessionRecord,
// created on first use by instance()); nothing clears it between patients.
//
// A property is a reading member and a writing member of the same name, in
// this order; the writing member takes vNewValue. The members stand in the
// session record's interface order. Every value goes to the database as a
// bound parameter, exactly as given. Database errors rise to the caller.
class clsGlobal {
public:
    explicit clsGlobal(core::AppContext& ctx);
    clsGlobal(const clsGlobal&) = delete;
    clsGlobal& operator=(const clsGlobal&) = delete;

    // The one instance of the run (ctx.gSessionRecord), created on first use.
    static clsGlobal& instance(core::AppContext& ctx);

    // The session keys: admission number, hospital number and patient type.
    QString strGlobalIdnum() const { return strGlobalIdnum_; }
    void strGlobalIdnum(const QString& vNewValue) { strGlobalIdnum_ = vNewValue; }
    QString strGlobalHospnum() const { return strGlobalHospnum_; }
    void strGlobalHospnum(const QString& vNewValue) { strGlobalHospnum_ = vNewValue; }
    QString strGlobalPatientType() const { return strGlobalPatientType_; }
    void strGlobalPatientType(const QString& vNewValue) { strGlobalPatientType_ = vNewValue; }
    // Procedure calls: the dialysis sheet (25 values), one monitoring row (14),
    // the admission's monitoring values (10). Values are sent in argument order.
    void SaveHemodialysisSheet(const QString& strHospnum, const QString& strIdnum, const QString& strRequestnum,
                               const QString& strDialysisNumber, const QString& strMachineNumber,
                               const QString& strPatientType, const QString& strPreviousDryWt,
                               const QString& strPreHDWt, const QString& strWeightGain, const QString& strPostHDWt,
                               const QString& strPreHDBP, const QString& strPostHDBP, const QString& strVascularAccess,
                               const QString& strPhysicalFindings, const QString& strOrderTargetUF,
                               const QString& strOrderOthers, const QString& strDialyzer, const QString& strNew,
                               const QString& strReuse, const QString& strHeparin, const QString& strDialysisBath,
                               const QString& strAdditives, const QString& strDialysate, const QString& strFlowRate,
                               const QString& strUserid);
    void SaveHemodialysisMonitor(const QString& strHospnum, const QString& strIdnum, const QString& strRequestnum,
                                 const QString& strDialysisTime, const QString& strDialysisBP,
                                 const QString& strDialysisCR, const QString& strPressureArterial,
                                 const QString& strPressureVenous, const QString& strBloodFlowRate,
                                 const QString& strDialysisNP, const QString& strDialysisTMP,
                                 const QString& strAssessmentInterventions, const QString& strRow,
                                 const QString& strCheck);
    void UpdateHemodialysisMonitor(const QString& strIdnum, const QString& strDialysisTime,
                                   const QString& strDialysisBP, const QString& strDialysisCR,
                                   const QString& strPressureArterial, const QString& strPressureVenous,
                                   const QString& strBloodFlowRate, const QString& strDialysisNP,
                                   const QString& strDialysisTMP, const QString& strAssessmentInterventions);
    // HospNum is strHospnum and IdNum is strIdnum under a second name.
    QString HospNum() const;
    void HospNum(const QString& vNewValue);
    QString IdNum() const;
    void IdNum(const QString& vNewValue);
    QString hDialysisNumber() const { return hDialysisNumber_; }
    void hDialysisNumber(const QString& vNewValue) { hDialysisNumber_ = vNewValue; }
    QString hMachineNumber() const { return hMachineNumber_; }
    void hMachineNumber(const QString& vNewValue) { hMachineNumber_ = vNewValue; }
    // The program-wide patient type ctx.patient.gPatientType.
    QString hPatienttype() const;
    void hPatienttype(const QString& vNewValue);
    // The sheet properties that UpdateDialysis fills (with hDialysisNumber and hMachineNumber).
    QString hPreviousDryWt() const { return hPreviousDryWt_; }
    void hPreviousDryWt(const QString& vNewValue) { hPreviousDryWt_ = vNewValue; }
    QString hPreHDWt() const { return hPreHDWt_; }
    void hPreHDWt(const QString& vNewValue) { hPreHDWt_ = vNewValue; }
    QString hWeightGain() const { return hWeightGain_; }
    void hWeightGain(const QString& vNewValue) { hWeightGain_ = vNewValue; }
    QString hPostHDWt() const { return hPostHDWt_; }
    void hPostHDWt(const QString& vNewValue) { hPostHDWt_ = vNewValue; }
    QString hPreHDBP() const { return hPreHDBP_; }
    void hPreHDBP(const QString& vNewValue) { hPreHDBP_ = vNewValue; }
    QString hPostHDBP() const { return hPostHDBP_; }
    void hPostHDBP(const QString& vNewValue) { hPostHDBP_ = vNewValue; }
    QString hVascularAccess() const { return hVascularAccess_; }
    void hVascularAccess(const QString& vNewValue) { hVascularAccess_ = vNewValue; }
    QString hPhysicalFindings() const { return hPhysicalFindings_; }
    void hPhysicalFindings(const QString& vNewValue) { hPhysicalFindings_ = vNewValue; }
    QString hOrderTargetUF() const { return hOrderTargetUF_; }
    void hOrderTargetUF(const QString& vNewValue) { hOrderTargetUF_ = vNewValue; }
    QString hOrderOthers() const { return hOrderOthers_; }
    void hOrderOthers(const QString& vNewValue) { hOrderOthers_ = vNewValue; }
    QString hDialyzer() const { return hDialyzer_; }
    void hDialyzer(const QString& vNewValue) { hDialyzer_ = vNewValue; }
    QString HNew() const { return HNew_; }
    void HNew(const QString& vNewValue) { HNew_ = vNewValue; }
    QString hReuse() const { return hReuse_; }
    void hReuse(const QString& vNewValue) { hReuse_ = vNewValue; }
    QString hHeparin() const { return hHeparin_; }
    void hHeparin(const QString& vNewValue) { hHeparin_ = vNewValue; }
    QString hDialysisBath() const { return hDialysisBath_; }
    void hDialysisBath(const QString& vNewValue) { hDialysisBath_ = vNewValue; }
    QString hAdditives() const { return hAdditives_; }
    void hAdditives(const QString& vNewValue) { hAdditives_ = vNewValue; }
    QString hDialysate() const { return hDialysate_; }
    void hDialysate(const QString& vNewValue) { hDialysate_ = vNewValue; }
    QString hFlowRate() const { return hFlowRate_; }
    void hFlowRate(const QString& vNewValue) { hFlowRate_ = vNewValue; }
    // HMonitor := the monitoring rows of the admission and request.
    void CheckMonitor(const QString& strIdnum, const QString& strRequestnum);
    int HMonitor() const { return HMonitor_; }
    void HMonitor(int vNewValue) { HMonitor_ = vNewValue; }
    // True: the flow sheet opens a new sheet; False: the stored one. Only callers set it.
    bool Dialysis() const { return Dialysis_; }
    void Dialysis(bool vNewValue) { Dialysis_ = vNewValue; }
    // Empties the twenty sheet properties, then fills them from the stored
    // record of the admission and request (a Null column gives "").
    void UpdateDialysis(const QString& strIdnum, const QString& strRequestnum);
    // Reads the admission's monitoring rows and stores nothing.
    void UpdateMonitor(const QString& strIdnum);
    // Held as text; writing a Null is refused (std::invalid_argument).
    QVariant hUpdateMonitor() const;
    void hUpdateMonitor(const QVariant& vNewValue);
    // Records the patient's hemodialysis master-file entry.
    void hemofilemaster(const QString& strHospnum, const QString& strIdnum, const QString& strDialysisNumber,
                        const QString& strFileNumber);
    // Empties DialysisNumber and filenumber, then reads them from the master
    // file of the hospital number (a Null column gives "0").
    void checkdialysisfile(const QString& strHospnum);
    QString DialysisNumber() const { return DialysisNumber_; }
    void DialysisNumber(const QString& vNewValue) { DialysisNumber_ = vNewValue; }
    QString filenumber() const { return filenumber_; }
    void filenumber(const QString& vNewValue) { filenumber_ = vNewValue; }
    // checkLogbook := the live rows of the whole unit's log book (record
    // status not 'R'; a Null status is not counted), as decimal text.
    void CheckHemologbook();
    QString checkLogbook() const { return checkLogbook_; }
    void checkLogbook(const QString& vNewValue) { checkLogbook_ = vNewValue; }
    // checkTBResult := the stored flow sheets of all patients, as decimal text.
    void CheckHemoTBResult();
    QString checkTBResult() const { return checkTBResult_; }
    void checkTBResult(const QString& vNewValue) { checkTBResult_ = vNewValue; }
    // The cash patient's particulars and the cash mode, set by the cash windows.
    QString strName() const { return strName_; }
    void strName(const QString& vNewValue) { strName_ = vNewValue; }
    QString strAccountName() const { return strAccountName_; }
    void strAccountName(const QString& vNewValue) { strAccountName_ = vNewValue; }
    QString strPaddress() const { return strPaddress_; }
    void strPaddress(const QString& vNewValue) { strPaddress_ = vNewValue; }
    QString strORRef() const { return strORRef_; }
    void strORRef(const QString& vNewValue) { strORRef_ = vNewValue; }
    QString strDoc() const { return strDoc_; }
    void strDoc(const QString& vNewValue) { strDoc_ = vNewValue; }
    bool blnCash() const { return blnCash_; }
    void blnCash(bool vNewValue) { blnCash_ = vNewValue; }
    // strDoctorID, strCivilStatus and strIdnum take a variant and keep it as
    // text; a Null is refused (std::invalid_argument).
    QVariant strDoctorID() const;
    void strDoctorID(const QVariant& vNewValue);
    // Empties the eleven cash-patient properties (strFirstName to strTransdate),
    // then fills them from the first row of spKidney_LoadCashPatient.
    void LoadCashPatient(const QString& strHospnum, const QString& strRequestnum);
    QString strFirstName() const { return strFirstName_; }
    void strFirstName(const QString& vNewValue) { strFirstName_ = vNewValue; }
    QString strLastName() const { return strLastName_; }
    void strLastName(const QString& vNewValue) { strLastName_ = vNewValue; }
    QString strMiddleName() const { return strMiddleName_; }
    void strMiddleName(const QString& vNewValue) { strMiddleName_ = vNewValue; }
    QString strSex() const { return strSex_; }
    void strSex(const QString& vNewValue) { strSex_ = vNewValue; }
    QVariant strCivilStatus() const;
    void strCivilStatus(const QVariant& vNewValue);
    QString strAge() const { return strAge_; }
    void strAge(const QString& vNewValue) { strAge_ = vNewValue; }
    QString strHospnum() const { return strHospnum_; }
    void strHospnum(const QString& vNewValue) { strHospnum_ = vNewValue; }
    QVariant strIdnum() const;
    void strIdnum(const QVariant& vNewValue);
    QString strRoom() const { return strRoom_; }
    void strRoom(const QString& vNewValue) { strRoom_ = vNewValue; }
    QString strDoctor() const { return strDoctor_; }
    void strDoctor(const QString& vNewValue) { strDoctor_ = vNewValue; }
    QString strTransdate() const { return strTransdate_; }
    void strTransdate(const QString& vNewValue) { strTransdate_ = vNewValue; }
    QString strRequestNumber() const { return strRequestNumber_; }
    void strRequestNumber(const QString& vNewValue) { strRequestNumber_ = vNewValue; }
    // Issues the next request number: "KS" and the counter Labnum of
    // tbKidneyChargeSlip as it stood, leaving it one higher in every row. Read,
    // increment and write run under the write lock (in the caller's transaction
    // when one is open). An empty table or a Null counter is a db::Error and
    // leaves strHnumber empty.
    void strHemoRequesNum();
    QString strHnumber() const { return strHnumber_; }
    void strHnumber(const QString& vNewValue) { strHnumber_ = vNewValue; }
    // Stores one summary-of-medicines row of the admission.
    void SaveSummaryMeds(const QString& strIdnum, const QString& DateOrdered, const QString& strDrugName,
                         const QString& strDosage, const QString& strFreq, const QString& DrugDate,
                         const QString& strRow);
    // True and the stored rows when the admission has a stored summary;
    // otherwise False and the number of medicines given (spKidney_ListOfDrugs).
    void CheckSummary(const QString& strIdnum);
    // The medicines given that the last CheckSummary read for this admission,
    // handed over once (the summary's load shows them without reading them again).
    std::optional<db::Recordset> takeMedicinesGiven(const QString& strIdnum);
    bool blnCheckSummary() const { return blnCheckSummary_; }
    void blnCheckSummary(bool vNewValue) { blnCheckSummary_ = vNewValue; }
    int CountSummary() const { return CountSummary_; }
    void CountSummary(int vNewValue) { CountSummary_ = vNewValue; }
    // Empties Recordstatus, then reads the record status of the log-book row
    // of the admission and reference (Null gives "").
    void CheckRecordstatus(const QString& strIdnum, const QString& StrRefnum);
    QString Recordstatus() const { return Recordstatus_; }
    void Recordstatus(const QString& vNewValue) { Recordstatus_ = vNewValue; }
    // Cancels a paid cash reference after "Are You Sure?" (OK): with "B" when
    // its admission number begins with "T" or ends with "B", else "I".
    void GetPatientIdnum(const QString& StrRefnum);
    QString GetCashPatient() const { return GetCashPatient_; }
    void GetCashPatient(const QString& vNewValue) { GetCashPatient_ = vNewValue; }
    // One line of the department audit trail (components::SaveAuditTrail_UserLogFile).
    void SaveAuditTrail_UserLogFile(const QString& strDeptID, const QString& strEmployeeCode,
                                    const QString& StrRemarks);

private:
    core::AppContext& ctx_;
    static QString heldAsText(const QVariant& vNewValue, const char* member);

    QString strGlobalIdnum_;
    QString strGlobalHospnum_;
    QString strGlobalPatientType_;
    QString hDialysisNumber_;
    QString hMachineNumber_;
    QString hPreviousDryWt_;
    QString hPreHDWt_;
    QString hWeightGain_;
    QString hPostHDWt_;
    QString hPreHDBP_;
    QString hPostHDBP_;
    QString hVascularAccess_;
    QString hPhysicalFindings_;
    QString hOrderTargetUF_;
    QString hOrderOthers_;
    QString hDialyzer_;
    QString HNew_;
    QString hReuse_;
    QString hHeparin_;
    QString hDialysisBath_;
    QString hAdditives_;
    QString hDialysate_;
    QString hFlowRate_;
    int HMonitor_ = 0;
    bool Dialysis_ = false;
    QString hUpdateMonitor_;
    QString DialysisNumber_;
    QString filenumber_;
    QString checkLogbook_;
    QString checkTBResult_;
    QString strName_;
    QString strAccountName_;
    QString strPaddress_;
    QString strORRef_;
    QString strDoc_;
    bool blnCash_ = false;
    QString strDoctorID_;
    QString strFirstName_;
    QString strLastName_;
    QString strMiddleName_;
    QString strSex_;
    QString strCivilStatus_;
    QString strAge_;
    QString strHospnum_;
    QString strIdnum_;
    QString strRoom_;
    QString strDoctor_;
    QString strTransdate_;
    QString strRequestNumber_;
    QString strHnumber_;
    bool blnCheckSummary_ = false;
    int CountSummary_ = 0;
    QString givenIdnum_;
    std::optional<db::Recordset> given_;
    QString Recordstatus_;
    QString GetCashPatient_;
};

} // namespace components
