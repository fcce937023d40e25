#pragma once

#include "components/session/clsGlobal.h"
#include "db/Recordset.h"

#include <QString>
#include <QVariant>

class QWidget;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

// The session context component: carries the current dialysis patient's keys,
// the request number, the cash patient's particulars, the summary-of-medicines
// test and the package header between windows. After its own members it offers
// every member of the session record, answering from the one record of the run
// (clsGlobal::instance), so that the windows and the record share one state.
// One instance per run (ctx.gSessionContext, created on first use).
class SessionContext {
public:
    explicit SessionContext(core::AppContext& ctx);
    SessionContext(const SessionContext&) = delete;
    SessionContext& operator=(const SessionContext&) = delete;

    // The one instance of the run (ctx.gSessionContext), created on first use.
    static SessionContext& instance(core::AppContext& ctx);

    // The header of the package being built: whatever was stored last.
    QString strPackageType() const { return strPackageType_; }
    void strPackageType(const QString& vNewValue) { strPackageType_ = vNewValue; }
    QString strPackageName() const { return strPackageName_; }
    void strPackageName(const QString& vNewValue) { strPackageName_ = vNewValue; }
    QString strPackageAmount() const { return strPackageAmount_; }
    void strPackageAmount(const QString& vNewValue) { strPackageAmount_ = vNewValue; }

    // The connection the package members read through; the shared connection
    // when none was given.
    db::Connection* ActiveConnection() const;
    void ActiveConnection(db::Connection* vNewValue) { activeConnection_ = vNewValue; }

    // Shows the stored package codes and names in a read-only list, and gives
    // back the rows shown.
    db::Recordset ViewPackageCodes(QWidget* parent = nullptr);
    // True when no row of tbHemoPackage has the code.
    bool IsNewPackageCode(const QString& strCode);
    // True when tbHemoPackage has a row of the code. The second value is sent
    // as 0 by every caller and does not change the answer.
    bool IsPackageCode(const QString& strCode, int intMode);

    // The members of the session record, in its order.
    QString strGlobalIdnum() const { return record().strGlobalIdnum(); }
    void strGlobalIdnum(const QString& vNewValue) { record().strGlobalIdnum(vNewValue); }
    QString strGlobalHospnum() const { return record().strGlobalHospnum(); }
    void strGlobalHospnum(const QString& vNewValue) { record().strGlobalHospnum(vNewValue); }
    QString strGlobalPatientType() const { return record().strGlobalPatientType(); }
    void strGlobalPatientType(const QString& vNewValue) { record().strGlobalPatientType(vNewValue); }
    void SaveHemodialysisSheet(const QString& strHospnum, const QString& strIdnum, const QString& strRequestnum,
                               const QString& strDialysisNumber, const QString& strMachineNumber,
                               const QString& strPatientType, const QString& strPreviousDryWt,
                               const QString& strPreHDWt, const QString& strWeightGain, const QString& strPostHDWt,
                               const QString& strPreHDBP, const QString& strPostHDBP, const QString& strVascularAccess,
                               const QString& strPhysicalFindings, const QString& strOrderTargetUF,
                               const QString& strOrderOthers, const QString& strDialyzer, const QString& strNew,
                               const QString& strReuse, const QString& strHeparin, const QString& strDialysisBath,
                               const QString& strAdditives, const QString& strDialysate, const QString& strFlowRate,
                               const QString& strUserid)
    {
        record().SaveHemodialysisSheet(strHospnum, strIdnum, strRequestnum, strDialysisNumber, strMachineNumber,
                                       strPatientType, strPreviousDryWt, strPreHDWt, strWeightGain, strPostHDWt,
                                       strPreHDBP, strPostHDBP, strVascularAccess, strPhysicalFindings,
                                       strOrderTargetUF, strOrderOthers, strDialyzer, strNew, strReuse, strHeparin,
                                       strDialysisBath, strAdditives, strDialysate, strFlowRate, strUserid);
    }
    void SaveHemodialysisMonitor(const QString& strHospnum, const QString& strIdnum, const QString& strRequestnum,
                                 const QString& strDialysisTime, const QString& strDialysisBP,
                                 const QString& strDialysisCR, const QString& strPressureArterial,
                                 const QString& strPressureVenous, const QString& strBloodFlowRate,
                                 const QString& strDialysisNP, const QString& strDialysisTMP,
                                 const QString& strAssessmentInterventions, const QString& strRow,
                                 const QString& strCheck)
    {
        record().SaveHemodialysisMonitor(strHospnum, strIdnum, strRequestnum, strDialysisTime, strDialysisBP,
                                         strDialysisCR, strPressureArterial, strPressureVenous, strBloodFlowRate,
                                         strDialysisNP, strDialysisTMP, strAssessmentInterventions, strRow, strCheck);
    }
    void UpdateHemodialysisMonitor(const QString& strIdnum, const QString& strDialysisTime,
                                   const QString& strDialysisBP, const QString& strDialysisCR,
                                   const QString& strPressureArterial, const QString& strPressureVenous,
                                   const QString& strBloodFlowRate, const QString& strDialysisNP,
                                   const QString& strDialysisTMP, const QString& strAssessmentInterventions)
    {
        record().UpdateHemodialysisMonitor(strIdnum, strDialysisTime, strDialysisBP, strDialysisCR, strPressureArterial,
                                           strPressureVenous, strBloodFlowRate, strDialysisNP, strDialysisTMP,
                                           strAssessmentInterventions);
    }
    QString HospNum() const { return record().HospNum(); }
    void HospNum(const QString& vNewValue) { record().HospNum(vNewValue); }
    QString IdNum() const { return record().IdNum(); }
    void IdNum(const QString& vNewValue) { record().IdNum(vNewValue); }
    QString hDialysisNumber() const { return record().hDialysisNumber(); }
    void hDialysisNumber(const QString& vNewValue) { record().hDialysisNumber(vNewValue); }
    QString hMachineNumber() const { return record().hMachineNumber(); }
    void hMachineNumber(const QString& vNewValue) { record().hMachineNumber(vNewValue); }
    QString hPatienttype() const { return record().hPatienttype(); }
    void hPatienttype(const QString& vNewValue) { record().hPatienttype(vNewValue); }
    QString hPreviousDryWt() const { return record().hPreviousDryWt(); }
    void hPreviousDryWt(const QString& vNewValue) { record().hPreviousDryWt(vNewValue); }
    QString hPreHDWt() const { return record().hPreHDWt(); }
    void hPreHDWt(const QString& vNewValue) { record().hPreHDWt(vNewValue); }
    QString hWeightGain() const { return record().hWeightGain(); }
    void hWeightGain(const QString& vNewValue) { record().hWeightGain(vNewValue); }
    QString hPostHDWt() const { return record().hPostHDWt(); }
    void hPostHDWt(const QString& vNewValue) { record().hPostHDWt(vNewValue); }
    QString hPreHDBP() const { return record().hPreHDBP(); }
    void hPreHDBP(const QString& vNewValue) { record().hPreHDBP(vNewValue); }
    QString hPostHDBP() const { return record().hPostHDBP(); }
    void hPostHDBP(const QString& vNewValue) { record().hPostHDBP(vNewValue); }
    QString hVascularAccess() const { return record().hVascularAccess(); }
    void hVascularAccess(const QString& vNewValue) { record().hVascularAccess(vNewValue); }
    QString hPhysicalFindings() const { return record().hPhysicalFindings(); }
    void hPhysicalFindings(const QString& vNewValue) { record().hPhysicalFindings(vNewValue); }
    QString hOrderTargetUF() const { return record().hOrderTargetUF(); }
    void hOrderTargetUF(const QString& vNewValue) { record().hOrderTargetUF(vNewValue); }
    QString hOrderOthers() const { return record().hOrderOthers(); }
    void hOrderOthers(const QString& vNewValue) { record().hOrderOthers(vNewValue); }
    QString hDialyzer() const { return record().hDialyzer(); }
    void hDialyzer(const QString& vNewValue) { record().hDialyzer(vNewValue); }
    QString HNew() const { return record().HNew(); }
    void HNew(const QString& vNewValue) { record().HNew(vNewValue); }
    QString hReuse() const { return record().hReuse(); }
    void hReuse(const QString& vNewValue) { record().hReuse(vNewValue); }
    QString hHeparin() const { return record().hHeparin(); }
    void hHeparin(const QString& vNewValue) { record().hHeparin(vNewValue); }
    QString hDialysisBath() const { return record().hDialysisBath(); }
    void hDialysisBath(const QString& vNewValue) { record().hDialysisBath(vNewValue); }
    QString hAdditives() const { return record().hAdditives(); }
    void hAdditives(const QString& vNewValue) { record().hAdditives(vNewValue); }
    QString hDialysate() const { return record().hDialysate(); }
    void hDialysate(const QString& vNewValue) { record().hDialysate(vNewValue); }
    QString hFlowRate() const { return record().hFlowRate(); }
    void hFlowRate(const QString& vNewValue) { record().hFlowRate(vNewValue); }
    void CheckMonitor(const QString& strIdnum, const QString& strRequestnum)
    {
        record().CheckMonitor(strIdnum, strRequestnum);
    }
    int HMonitor() const { return record().HMonitor(); }
    void HMonitor(int vNewValue) { record().HMonitor(vNewValue); }
    bool Dialysis() const { return record().Dialysis(); }
    void Dialysis(bool vNewValue) { record().Dialysis(vNewValue); }
    void UpdateDialysis(const QString& strIdnum, const QString& strRequestnum)
    {
        record().UpdateDialysis(strIdnum, strRequestnum);
    }
    void UpdateMonitor(const QString& strIdnum) { record().UpdateMonitor(strIdnum); }
    QVariant hUpdateMonitor() const { return record().hUpdateMonitor(); }
    void hUpdateMonitor(const QVariant& vNewValue) { record().hUpdateMonitor(vNewValue); }
    void hemofilemaster(const QString& strHospnum, const QString& strIdnum, const QString& strDialysisNumber,
                        const QString& strFileNumber)
    {
        record().hemofilemaster(strHospnum, strIdnum, strDialysisNumber, strFileNumber);
    }
    void checkdialysisfile(const QString& strHospnum) { record().checkdialysisfile(strHospnum); }
    QString DialysisNumber() const { return record().DialysisNumber(); }
    void DialysisNumber(const QString& vNewValue) { record().DialysisNumber(vNewValue); }
    QString filenumber() const { return record().filenumber(); }
    void filenumber(const QString& vNewValue) { record().filenumber(vNewValue); }
    void CheckHemologbook() { record().CheckHemologbook(); }
    QString checkLogbook() const { return record().checkLogbook(); }
    void checkLogbook(const QString& vNewValue) { record().checkLogbook(vNewValue); }
    void CheckHemoTBResult() { record().CheckHemoTBResult(); }
    QString checkTBResult() const { return record().checkTBResult(); }
    void checkTBResult(const QString& vNewValue) { record().checkTBResult(vNewValue); }
    QString strName() const { return record().strName(); }
    void strName(const QString& vNewValue) { record().strName(vNewValue); }
    QString strAccountName() const { return record().strAccountName(); }
    void strAccountName(const QString& vNewValue) { record().strAccountName(vNewValue); }
    QString strPaddress() const { return record().strPaddress(); }
    void strPaddress(const QString& vNewValue) { record().strPaddress(vNewValue); }
    QString strORRef() const { return record().strORRef(); }
    void strORRef(const QString& vNewValue) { record().strORRef(vNewValue); }
    QString strDoc() const { return record().strDoc(); }
    void strDoc(const QString& vNewValue) { record().strDoc(vNewValue); }
    bool blnCash() const { return record().blnCash(); }
    void blnCash(bool vNewValue) { record().blnCash(vNewValue); }
    QVariant strDoctorID() const { return record().strDoctorID(); }
    void strDoctorID(const QVariant& vNewValue) { record().strDoctorID(vNewValue); }
    void LoadCashPatient(const QString& strHospnum, const QString& strRequestnum)
    {
        record().LoadCashPatient(strHospnum, strRequestnum);
    }
    QString strFirstName() const { return record().strFirstName(); }
    void strFirstName(const QString& vNewValue) { record().strFirstName(vNewValue); }
    QString strLastName() const { return record().strLastName(); }
    void strLastName(const QString& vNewValue) { record().strLastName(vNewValue); }
    QString strMiddleName() const { return record().strMiddleName(); }
    void strMiddleName(const QString& vNewValue) { record().strMiddleName(vNewValue); }
    QString strSex() const { return record().strSex(); }
    void strSex(const QString& vNewValue) { record().strSex(vNewValue); }
    QVariant strCivilStatus() const { return record().strCivilStatus(); }
    void strCivilStatus(const QVariant& vNewValue) { record().strCivilStatus(vNewValue); }
    QString strAge() const { return record().strAge(); }
    void strAge(const QString& vNewValue) { record().strAge(vNewValue); }
    QString strHospnum() const { return record().strHospnum(); }
    void strHospnum(const QString& vNewValue) { record().strHospnum(vNewValue); }
    QVariant strIdnum() const { return record().strIdnum(); }
    void strIdnum(const QVariant& vNewValue) { record().strIdnum(vNewValue); }
    QString strRoom() const { return record().strRoom(); }
    void strRoom(const QString& vNewValue) { record().strRoom(vNewValue); }
    QString strDoctor() const { return record().strDoctor(); }
    void strDoctor(const QString& vNewValue) { record().strDoctor(vNewValue); }
    QString strTransdate() const { return record().strTransdate(); }
    void strTransdate(const QString& vNewValue) { record().strTransdate(vNewValue); }
    QString strRequestNumber() const { return record().strRequestNumber(); }
    void strRequestNumber(const QString& vNewValue) { record().strRequestNumber(vNewValue); }
    void strHemoRequesNum() { record().strHemoRequesNum(); }
    QString strHnumber() const { return record().strHnumber(); }
    void strHnumber(const QString& vNewValue) { record().strHnumber(vNewValue); }
    void SaveSummaryMeds(const QString& strIdnum, const QString& DateOrdered, const QString& strDrugName,
                         const QString& strDosage, const QString& strFreq, const QString& DrugDate,
                         const QString& strRow)
    {
        record().SaveSummaryMeds(strIdnum, DateOrdered, strDrugName, strDosage, strFreq, DrugDate, strRow);
    }
    void CheckSummary(const QString& strIdnum) { record().CheckSummary(strIdnum); }
    std::optional<db::Recordset> takeMedicinesGiven(const QString& strIdnum)
    {
        return record().takeMedicinesGiven(strIdnum);
    }
    bool blnCheckSummary() const { return record().blnCheckSummary(); }
    void blnCheckSummary(bool vNewValue) { record().blnCheckSummary(vNewValue); }
    int CountSummary() const { return record().CountSummary(); }
    void CountSummary(int vNewValue) { record().CountSummary(vNewValue); }
    void CheckRecordstatus(const QString& strIdnum, const QString& StrRefnum)
    {
        record().CheckRecordstatus(strIdnum, StrRefnum);
    }
    QString Recordstatus() const { return record().Recordstatus(); }
    void Recordstatus(const QString& vNewValue) { record().Recordstatus(vNewValue); }
    void GetPatientIdnum(const QString& StrRefnum) { record().GetPatientIdnum(StrRefnum); }
    QString GetCashPatient() const { return record().GetCashPatient(); }
    void GetCashPatient(const QString& vNewValue) { record().GetCashPatient(vNewValue); }
    void SaveAuditTrail_UserLogFile(const QString& strDeptID, const QString& strEmployeeCode, const QString& StrRemarks)
    {
        record().SaveAuditTrail_UserLogFile(strDeptID, strEmployeeCode, StrRemarks);
    }

private:
    clsGlobal& record() const { return clsGlobal::instance(ctx_); }
    db::Connection& packageConnection() const;

    core::AppContext& ctx_;
    db::Connection* activeConnection_ = nullptr;
    QString strPackageType_;
    QString strPackageName_;
    QString strPackageAmount_;
};

} // namespace components
