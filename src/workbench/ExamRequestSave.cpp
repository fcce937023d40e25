#include "workbench/ExamRequestSave.h"

#include "components/audit/DepartmentAudit.h"
#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "requests/RequestSave.h"
#include "shared/StartupReadings.h"
#include "workbench/ExamOrders.h"

#include <QLocale>

namespace workbench {

namespace {

const QString kStation = QStringLiteral("STATION");

QString trimmedCell(const OrderGrid& g, int row, int col)
{
    return g.cell(row, col).trimmed();
}

} // namespace

QList<ExamOrderLine> OrderLines(const OrderGrid& orders)
{
    QList<ExamOrderLine> out;
    for (int r = 1; r < orders.rowCount(); ++r) {
        ExamOrderLine l;
        l.dept = trimmedCell(orders, r, colDept);
        l.code = trimmedCell(orders, r, colCode);
        l.description = trimmedCell(orders, r, colDescription);
        l.amount = trimmedCell(orders, r, colAmount);
        l.section = trimmedCell(orders, r, colSection);
        l.stat = trimmedCell(orders, r, colStat);
        l.remarks = trimmedCell(orders, r, colRemarks);
        l.laboratory = orders.cell(r, colDept) == QLatin1String("LB");
        out.append(l);
    }
    return out;
}

QList<db::ProcArg> LogBookValues(const ExamSaveHeader& h, const ExamOrderLine& l)
{
    QList<db::ProcArg> args{h.hospNum,           h.idNum,   h.patientType, l.code,       l.amount, QStringLiteral("1"),
                            QStringLiteral(" "), l.section, h.requestDate, l.dept,       h.doctor, QString(),
                            h.validatedUser,     l.remarks, l.description, h.department, l.stat,   QStringLiteral("0")};
    if (h.numbered)
        args.append(h.requestNumber);
    return args;
}

QList<db::ProcArg> StatRequestValues(const ExamSaveHeader& h, const ExamOrderLine& l)
{
    return {l.code, QStringLiteral("0"), l.section, h.validatedUser, l.stat, h.department, h.requestDate};
}

QString ExamAuditRemarks(const QString& patientName, const ExamOrderLine& l)
{
    return QStringLiteral("Request Exam to Department for Patient : ") + patientName + QStringLiteral(" ( ") + l.dept +
           QStringLiteral(" - ") + l.code + QStringLiteral(" ) ");
}

QString Next_HemoSlipNumber(db::Connection& c)
{
    const db::Recordset rs =
        c.firstRows(QStringLiteral("select RequestNum  as RequestNum from HemoDialysis..tbNurseHemoSlip "), 1);
    if (rs.isEmpty())
        return QString();
    return QString::number(rs.value(QStringLiteral("RequestNum")).toLongLong() + 1);
}

std::optional<QString> PatientRoomMessage(db::Connection& c, const QString& idNum, const QString& hospNum,
                                          const QString& room)
{
    const db::Recordset rs =
        c.callProcedure(kStation, QStringLiteral("Nurse_CheckPatientRoom"), {idNum, hospNum, room});
    if (rs.isEmpty())
        return std::nullopt;
    return QStringLiteral("Patient is transfered to room ") + rs.text(QStringLiteral("RoomID")) +
           QStringLiteral("  -") + rs.text(QStringLiteral("StationID"));
}

ExamSaveHeader SaveExamRequests(core::AppContext& ctx, const QString& hospNum, const QString& idNum,
                                const QString& patientName, const QList<ExamOrderLine>& lines)
{
    db::Connection& c = ctx.db();
    ctx.patient.gPatientType = requests::Get_PatientType(ctx, idNum);
    shared::LoadServerDate(ctx);

    ExamSaveHeader h;
    h.hospNum = hospNum;
    h.idNum = idNum;
    h.patientName = patientName;
    h.patientType = ctx.patient.gPatientType;
    h.doctor = ctx.workbench.gAttendingDoctorCode;
    h.validatedUser = ctx.validated.gValidatedUserId;
    h.department = ctx.station.gDepartmentCode;
    h.requestDate = ctx.session.gServerDateTime;
    h.numbered = ctx.unit.gAllowPrintRequestForm;

    auto tx = c.transaction();
    // The user the stat requests are written and read back under; a failed save keeps the old ones.
    c.execute(QStringLiteral("DELETE FROM STATION..tbNurse_StatRequest WHERE UserID = ?"), {h.validatedUser});
    if (h.numbered) {
        const QString revenue = ctx.unit.gRevenueID.trimmed().isEmpty() ? QStringLiteral("HD") : ctx.unit.gRevenueID;
        h.requestNumber = requests::DrawRequestNumber(c, revenue);
    }
    for (const ExamOrderLine& l : lines) {
        c.callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spKidney_AppendKidneyLogBook"),
                        LogBookValues(h, l));
        components::SaveAuditTrail_UserLogFile(ctx, QStringLiteral("HD"), h.validatedUser,
                                               ExamAuditRemarks(patientName, l));
        if (h.numbered && l.laboratory)
            c.callProcedure(kStation, QStringLiteral("sp_Nurse_SaveStatRequest"), StatRequestValues(h, l));
    }
    tx.commit();
    return h;
}

QList<db::ProcArg> LabFormRowValues(const LabFormRequest& r, const QString& user, const QString& accountNumber,
                                    const QString& doctorCode, const QDateTime& requestDate)
{
    return {QStringLiteral("NS"),
            r.examId,
            r.specimenId,
            user,
            r.sectionId,
            user,
            r.stat == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE"),
            accountNumber.trimmed(),
            r.requestNum,
            doctorCode,
            requestDate,
            user};
}

QVariantList LabRequestFormParameters(core::AppContext& ctx, const LabFormBanner& b, const QString& accommodation,
                                      const QString& lastSection)
{
    const bool outpatient = b.idNum.trimmed().endsWith(QLatin1Char('B'));
    return {ctx.hospital.gHospitalAddress,
            ctx.hospital.gPhoneNum,
            b.hospNum,
            b.idNum,
            b.patient,
            b.age,
            b.sex,
            b.room,
            outpatient ? QStringLiteral("OPD/HEMODIALYSIS") : accommodation,
            QString(),
            QString(),
            ctx.workbench.gRequestStat.trimmed() == QLatin1String("Y") ? QStringLiteral("STAT")
                                                                       : QStringLiteral("ROUTINE"),
            QString(),
            QString(),
            b.doctorName,
            outpatient ? QStringLiteral("Out-Patient") : QStringLiteral("In-Patient"),
            ctx.session.gActiveUser ? ctx.session.gActiveUser->EmployeeCode() : ctx.session.gLoginEmployeeCode,
            lastSection};
}

std::optional<QVariantList> Save_LabRequestForm(core::AppContext& ctx, const LabFormBanner& b,
                                                const ExamSaveHeader& saved)
{
    db::Connection& c = ctx.db();
    const QString user = saved.validatedUser;
    const db::Recordset rs = c.callProcedure(kStation, QStringLiteral("sp_Nurse__GetLabStatRequest_RequestNumber"),
                                             {b.idNum.trimmed(), user.trimmed(), QString()});
    if (rs.isEmpty())
        return std::nullopt;

    const QString printGroup =
        b.idNum + user + QLocale::c().toString(saved.requestDate, QStringLiteral("M/d/yyyy h:mm:ss AP"));
    QString lastSection;
    auto tx = c.transaction();
    c.callProcedure(QStringLiteral("LABORATORY"), QStringLiteral("Lab_CleanUp_tbLabRequestForm"), {user});
    for (int r = 0; r < rs.recordCount(); ++r) {
        LabFormRequest q;
        q.stat = rs.at(r, QStringLiteral("Stat")).toString();
        q.sectionId = rs.at(r, QStringLiteral("SectionID")).toString();
        q.examId = rs.at(r, QStringLiteral("ExamID")).toString();
        q.specimenId = rs.at(r, QStringLiteral("SpecimenID")).toString();
        q.requestNum = rs.at(r, QStringLiteral("RequestNum")).toString();
        c.callProcedure(QStringLiteral("LABORATORY"), QStringLiteral("Lab_SaveRequestForm"),
                        LabFormRowValues(q, user, b.accountNumber, b.doctorCode, saved.requestDate));
        c.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET PrintGroup = ? "
                                 "WHERE RequestNum = ? AND RevenueID = 'LB'"),
                  {printGroup, q.requestNum});
        lastSection = q.sectionId;
    }
    tx.commit();

    QString accommodation;
    if (!b.idNum.trimmed().endsWith(QLatin1Char('B'))) {
        const db::Recordset room =
            c.firstRows(QStringLiteral("SELECT Description FROM BUILD_FILE..tbcoroom WHERE roomid = ?"), 1, {b.room});
        if (!room.isEmpty())
            accommodation = room.text(QStringLiteral("Description"));
    }
    return LabRequestFormParameters(ctx, b, accommodation, lastSection);
}

} // namespace workbench
