#include "components/session/clsGlobal.h"

#include "components/audit/DepartmentAudit.h"
#include "core/AppContext.h"
#include "core/DateText.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "ui/Messages.h"

#include <QDateTime>

#include <limits>
#include <stdexcept>
#include <utility>

namespace components {

namespace {

const QString kHemodialysis = QStringLiteral("HEMODIALYSIS");

// A column read as text; Null gives the given text. Dates read as the
// program shows them elsewhere: MM/dd/yyyy, the time after it when not midnight.
QString textOf(const db::Recordset& rs, const QString& field, const QString& whenNull = QString())
{
    const QVariant v = rs.value(field);
    if (v.isNull())
        return whenNull;
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("MM/dd/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        QString text = dt.date().toString(QStringLiteral("MM/dd/yyyy"));
        if (dt.time() != QTime(0, 0))
            text += dt.time().toString(QStringLiteral(" hh:mm:ss AP"));
        return text;
    }
    default:
        return v.toString();
    }
}

// A count from SQL as a 32-bit number.
int countOf(const QVariant& v, const QString& statement)
{
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < 0 || n > std::numeric_limits<int>::max())
        throw db::Error(QStringLiteral("count the rows"), statement, QStringLiteral("the count is not a number"));
    return int(n);
}

// A property filled from a column of the first row.
struct Field {
    const char* column;
    QString clsGlobal::*property;
};

// Empties the properties, then fills them from the first row when there is one.
template <std::size_t N>
void fillFromFirstRow(clsGlobal& self, const Field (&fields)[N], const db::Recordset& rs)
{
    for (const Field& f : fields)
        (self.*f.property).clear();
    if (rs.isEmpty())
        return;
    for (const Field& f : fields)
        self.*f.property = textOf(rs, QString::fromLatin1(f.column));
}

} // namespace

clsGlobal::clsGlobal(core::AppContext& ctx) : ctx_(ctx) {}

clsGlobal& clsGlobal::instance(core::AppContext& ctx)
{
    if (!ctx.gSessionRecord)
        ctx.gSessionRecord = std::make_shared<clsGlobal>(ctx);
    return *ctx.gSessionRecord;
}

QString clsGlobal::heldAsText(const QVariant& vNewValue, const char* member)
{
    if (!vNewValue.isValid() || vNewValue.isNull())
        throw std::invalid_argument(std::string("Invalid use of Null: ") + member);
    return vNewValue.toString();
}

void clsGlobal::SaveHemodialysisSheet(
    const QString& strHospnum, const QString& strIdnum, const QString& strRequestnum, const QString& strDialysisNumber,
    const QString& strMachineNumber, const QString& strPatientType, const QString& strPreviousDryWt,
    const QString& strPreHDWt, const QString& strWeightGain, const QString& strPostHDWt, const QString& strPreHDBP,
    const QString& strPostHDBP, const QString& strVascularAccess, const QString& strPhysicalFindings,
    const QString& strOrderTargetUF, const QString& strOrderOthers, const QString& strDialyzer, const QString& strNew,
    const QString& strReuse, const QString& strHeparin, const QString& strDialysisBath, const QString& strAdditives,
    const QString& strDialysate, const QString& strFlowRate, const QString& strUserid)
{
    ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_SaveDialysisSheet"),
                            {strHospnum,        strIdnum,
                             strRequestnum,     strDialysisNumber,
                             strMachineNumber,  strPatientType,
                             strPreviousDryWt,  strPreHDWt,
                             strWeightGain,     strPostHDWt,
                             strPreHDBP,        strPostHDBP,
                             strVascularAccess, strPhysicalFindings,
                             strOrderTargetUF,  strOrderOthers,
                             strDialyzer,       strNew,
                             strReuse,          strHeparin,
                             strDialysisBath,   strAdditives,
                             strDialysate,      strFlowRate,
                             strUserid});
}

void clsGlobal::SaveHemodialysisMonitor(const QString& strHospnum, const QString& strIdnum,
                                        const QString& strRequestnum, const QString& strDialysisTime,
                                        const QString& strDialysisBP, const QString& strDialysisCR,
                                        const QString& strPressureArterial, const QString& strPressureVenous,
                                        const QString& strBloodFlowRate, const QString& strDialysisNP,
                                        const QString& strDialysisTMP, const QString& strAssessmentInterventions,
                                        const QString& strRow, const QString& strCheck)
{
    ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_SaveDialysisMonitor"),
                            {strHospnum, strIdnum, strRequestnum, strDialysisTime, strDialysisBP, strDialysisCR,
                             strPressureArterial, strPressureVenous, strBloodFlowRate, strDialysisNP, strDialysisTMP,
                             strAssessmentInterventions, strRow, strCheck});
}

void clsGlobal::UpdateHemodialysisMonitor(const QString& strIdnum, const QString& strDialysisTime,
                                          const QString& strDialysisBP, const QString& strDialysisCR,
                                          const QString& strPressureArterial, const QString& strPressureVenous,
                                          const QString& strBloodFlowRate, const QString& strDialysisNP,
                                          const QString& strDialysisTMP, const QString& strAssessmentInterventions)
{
    ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_UpdateDialysisMonitor"),
                            {strIdnum, strDialysisTime, strDialysisBP, strDialysisCR, strPressureArterial,
                             strPressureVenous, strBloodFlowRate, strDialysisNP, strDialysisTMP,
                             strAssessmentInterventions});
}

QString clsGlobal::HospNum() const
{
    return strHospnum();
}

void clsGlobal::HospNum(const QString& vNewValue)
{
    strHospnum(vNewValue);
}

QString clsGlobal::IdNum() const
{
    return strIdnum().toString();
}

void clsGlobal::IdNum(const QString& vNewValue)
{
    strIdnum(QVariant(vNewValue));
}

QString clsGlobal::hPatienttype() const
{
    return ctx_.patient.gPatientType;
}

void clsGlobal::hPatienttype(const QString& vNewValue)
{
    ctx_.patient.gPatientType = vNewValue;
}

void clsGlobal::CheckMonitor(const QString& strIdnum, const QString& strRequestnum)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) AS Monitor FROM HEMODIALYSIS..tbHemodialysisMonitor "
                                       "WHERE idnum = ? AND requestnum = ?");
    const db::Recordset rs = ctx_.db().query(sql, {strIdnum, strRequestnum});
    if (!rs.isEmpty())
        HMonitor_ = countOf(rs.value(QStringLiteral("monitor")), sql);
}

void clsGlobal::UpdateDialysis(const QString& strIdnum, const QString& strRequestnum)
{
    static const Field fields[] = {
        {"DialysisNumber", &clsGlobal::hDialysisNumber_},
        {"MachineNumber", &clsGlobal::hMachineNumber_},
        {"PreviousDryWt", &clsGlobal::hPreviousDryWt_},
        {"PreHDWt", &clsGlobal::hPreHDWt_},
        {"WeightGain", &clsGlobal::hWeightGain_},
        {"PostHDWt", &clsGlobal::hPostHDWt_},
        {"PreHDBP", &clsGlobal::hPreHDBP_},
        {"PostHDBP", &clsGlobal::hPostHDBP_},
        {"VascularAccess", &clsGlobal::hVascularAccess_},
        {"PhysicalFindings", &clsGlobal::hPhysicalFindings_},
        {"OrderTargetUF", &clsGlobal::hOrderTargetUF_},
        {"OrderOthers", &clsGlobal::hOrderOthers_},
        {"Dialyzer", &clsGlobal::hDialyzer_},
        {"New", &clsGlobal::HNew_},
        {"Reuse", &clsGlobal::hReuse_},
        {"Heparin", &clsGlobal::hHeparin_},
        {"DialysisBath", &clsGlobal::hDialysisBath_},
        {"Additives", &clsGlobal::hAdditives_},
        {"Dialysate", &clsGlobal::hDialysate_},
        {"FlowRate", &clsGlobal::hFlowRate_},
    };
    fillFromFirstRow(*this, fields,
                     ctx_.db().firstRows(QStringLiteral("SELECT * FROM HEMODIALYSIS..tbHemodialysisResultEntry "
                                                        "WHERE idnum = ? AND requestnum = ?"),
                                         1, {strIdnum, strRequestnum}));
}

void clsGlobal::UpdateMonitor(const QString& strIdnum)
{
    ctx_.db().query(QStringLiteral("SELECT DialysisTime, DialysisBP, DialysisCR, PressureArterial, PressureVenous, "
                                   "BloodFlowRate, DialysisNP, DialysisTMP, AssessmentInterventions "
                                   "FROM HEMODIALYSIS..tbHemodialysisMonitor WHERE idnum = ?"),
                    {strIdnum});
}

QVariant clsGlobal::hUpdateMonitor() const
{
    return QVariant(hUpdateMonitor_);
}

void clsGlobal::hUpdateMonitor(const QVariant& vNewValue)
{
    hUpdateMonitor_ = heldAsText(vNewValue, "hUpdateMonitor");
}

void clsGlobal::hemofilemaster(const QString& strHospnum, const QString& strIdnum, const QString& strDialysisNumber,
                               const QString& strFileNumber)
{
    ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_DialysisFile"),
                            {strHospnum, strIdnum, strDialysisNumber, strFileNumber});
}

void clsGlobal::checkdialysisfile(const QString& strHospnum)
{
    DialysisNumber_.clear();
    filenumber_.clear();
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("SELECT * FROM HEMODIALYSIS..tbhemodialysismasterfile WHERE hospnum = ?"), 1, {strHospnum});
    if (rs.isEmpty())
        return;
    const QString zero = QStringLiteral("0");
    DialysisNumber_ = textOf(rs, QStringLiteral("DialysisNumber"), zero);
    filenumber_ = textOf(rs, QStringLiteral("filenumber"), zero);
}

void clsGlobal::CheckHemologbook()
{
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE recordstatus <> 'R'");
    checkLogbook_ = QString::number(countOf(ctx_.db().query(sql).value(0), sql));
}

void clsGlobal::CheckHemoTBResult()
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisResultEntry");
    checkTBResult_ = QString::number(countOf(ctx_.db().query(sql).value(0), sql));
}

QVariant clsGlobal::strDoctorID() const
{
    return QVariant(strDoctorID_);
}

void clsGlobal::strDoctorID(const QVariant& vNewValue)
{
    strDoctorID_ = heldAsText(vNewValue, "strDoctorID");
}

void clsGlobal::LoadCashPatient(const QString& strHospnum, const QString& strRequestnum)
{
    static const Field fields[] = {
        {"LastName", &clsGlobal::strLastName_},
        {"FirstName", &clsGlobal::strFirstName_},
        {"MiddleName", &clsGlobal::strMiddleName_},
        {"Sex", &clsGlobal::strSex_},
        {"CivilStatus", &clsGlobal::strCivilStatus_},
        {"Age", &clsGlobal::strAge_},
        {"HospNum", &clsGlobal::strHospnum_},
        {"IdNum", &clsGlobal::strIdnum_},
        {"Room", &clsGlobal::strRoom_},
        {"Doctor", &clsGlobal::strDoctor_},
        {"TransDate", &clsGlobal::strTransdate_},
    };
    fillFromFirstRow(*this, fields,
                     ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_LoadCashPatient"),
                                             {strHospnum, strRequestnum}));
}

QVariant clsGlobal::strCivilStatus() const
{
    return QVariant(strCivilStatus_);
}

void clsGlobal::strCivilStatus(const QVariant& vNewValue)
{
    strCivilStatus_ = heldAsText(vNewValue, "strCivilStatus");
}

QVariant clsGlobal::strIdnum() const
{
    return QVariant(strIdnum_);
}

void clsGlobal::strIdnum(const QVariant& vNewValue)
{
    strIdnum_ = heldAsText(vNewValue, "strIdnum");
}

void clsGlobal::strHemoRequesNum()
{
    static const QString counter = QStringLiteral("HEMODIALYSIS..tbKidneyChargeSlip.Labnum");
    static const QString action = QStringLiteral("draw the next request number");
    strHnumber_.clear();
    db::Connection& c = ctx_.db();
    auto tx = c.transaction(db::TransactionMode::Immediate);
    const db::Recordset rs = c.firstRows(QStringLiteral("SELECT Labnum FROM HEMODIALYSIS..tbKidneyChargeSlip"), 1);
    if (rs.isEmpty())
        throw db::Error(action, counter, QStringLiteral("the counter row is missing"));
    const QVariant stored = rs.value(0);
    if (stored.isNull())
        throw db::Error(action, counter, QStringLiteral("the counter is Null"));
    bool ok = false;
    const qlonglong current = stored.toLongLong(&ok);
    if (!ok || current == std::numeric_limits<qlonglong>::max())
        throw db::Error(action, counter, QStringLiteral("the counter is not a number"));
    c.execute(QStringLiteral("UPDATE HEMODIALYSIS..tbKidneyChargeSlip SET Labnum = ?"), {current + 1});
    tx.commit();
    strHnumber_ = QStringLiteral("KS") + QString::number(current);
}

void clsGlobal::SaveSummaryMeds(const QString& strIdnum, const QString& DateOrdered, const QString& strDrugName,
                                const QString& strDosage, const QString& strFreq, const QString& DrugDate,
                                const QString& strRow)
{
    const QVariant ordered = core::dateValue(DateOrdered);
    const QVariant drugDate = core::dateValue(DrugDate);
    db::Connection& c = ctx_.db();
    if (c.backend() == db::Backend::SqlServer) {
        // The server converts a cell's text to a date or refuses the whole save: say which
        // cell, in place of the driver's text.
        for (const auto& [value, name] : {std::pair{&ordered, "date ordered"}, std::pair{&drugDate, "drug date"}})
            if (value->typeId() == QMetaType::QString)
                throw db::Error(QStringLiteral("save the summary of medicines"),
                                QStringLiteral("HEMODIALYSIS..spKidney_SaveSummaryMeds"),
                                QStringLiteral("In row %1 the %2 \"%3\" is not a date (MM/DD/YYYY). Nothing was "
                                               "saved: correct it and save again.")
                                    .arg(strRow.trimmed(), QLatin1String(name), value->toString()));
    }
    c.callProcedure(kHemodialysis, QStringLiteral("spKidney_SaveSummaryMeds"),
                    {strIdnum, ordered, strDrugName, strDosage, strFreq, drugDate, strRow});
}

void clsGlobal::CheckSummary(const QString& strIdnum)
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbhemosummarymeds WHERE idnum = ?");
    given_.reset();
    const int stored = countOf(ctx_.db().query(sql, {strIdnum}).value(0), sql);
    if (stored > 0) {
        blnCheckSummary_ = true;
        CountSummary_ = stored;
        return;
    }
    const db::Recordset given =
        ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_ListOfDrugs"), {strIdnum});
    CountSummary_ = given.recordCount();
    blnCheckSummary_ = false;
    givenIdnum_ = strIdnum;
    given_ = given;
}

std::optional<db::Recordset> clsGlobal::takeMedicinesGiven(const QString& strIdnum)
{
    if (!given_ || givenIdnum_ != strIdnum)
        return std::nullopt;
    return std::exchange(given_, std::nullopt);
}

void clsGlobal::CheckRecordstatus(const QString& strIdnum, const QString& StrRefnum)
{
    Recordstatus_.clear();
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("SELECT Recordstatus FROM HEMODIALYSIS..tbhemodialysislogbook WHERE idnum = ? AND Refnum = ?"),
        1, {strIdnum, StrRefnum});
    if (!rs.isEmpty())
        Recordstatus_ = textOf(rs, QStringLiteral("Recordstatus"));
}

void clsGlobal::GetPatientIdnum(const QString& StrRefnum)
{
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("SELECT idnum FROM BILLING..tbCashCommunication WHERE refnum = ?"), 1, {StrRefnum});
    const QString idnum = rs.isEmpty() ? QString() : textOf(rs, QStringLiteral("IdNum"));
    const QString patientClass = idnum.startsWith(QLatin1Char('T')) || idnum.endsWith(QLatin1Char('B'))
                                     ? QStringLiteral("B")
                                     : QStringLiteral("I");
    const ui::Answer answer = ctx_.messages->show(nullptr, QStringLiteral("Are You Sure?"), QStringLiteral("Adjust"),
                                                  ui::Icon::Question, ui::Buttons::OkCancel);
    if (answer == ui::Answer::Cancel)
        return;
    ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_SaveCashCancel"), {StrRefnum, patientClass});
}

void clsGlobal::SaveAuditTrail_UserLogFile(const QString& strDeptID, const QString& strEmployeeCode,
                                           const QString& StrRemarks)
{
    components::SaveAuditTrail_UserLogFile(ctx_, strDeptID, strEmployeeCode, StrRemarks);
}

} // namespace components
