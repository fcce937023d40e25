#pragma once

// The save of the workbench's order grid, without a window: the room check,
// the log-book rows with their audit lines and the laboratory stat requests in
// one transaction, and the laboratory request form's rows and parameters. The
// workbench's Save button runs these and shows what they answer.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace core {
class AppContext;
}
namespace db {
class Connection;
struct ProcArg;
} // namespace db

namespace workbench {

class OrderGrid;

// One order row as the save reads it, every cell trimmed.
struct ExamOrderLine {
    QString dept, code, description, amount, section, stat, remarks;
    bool laboratory = false; // DEPT, untrimmed, is exactly "LB"
};

// Data rows 1 to the last of the order grid, in order.
QList<ExamOrderLine> OrderLines(const OrderGrid& orders);

// What every row of one save shares.
struct ExamSaveHeader {
    QString hospNum, idNum, patientName; // the banner, as shown
    QString patientType;                 // gPatientType as the save sets it
    QString doctor;                      // gAttendingDoctorCode
    QString validatedUser;               // gValidatedUserId
    QString department;                  // gDepartmentCode
    QDateTime requestDate;               // the save's one reading of the server clock
    QString requestNumber;               // empty when request forms are off
    bool numbered = false;               // request forms on: the 19th value
};

// The values of Hemodialysis..spKidney_AppendKidneyLogBook for one row, in order: 18, or 19 when numbered.
QList<db::ProcArg> LogBookValues(const ExamSaveHeader& h, const ExamOrderLine& line);
// The values of STATION..sp_Nurse_SaveStatRequest for a laboratory row.
QList<db::ProcArg> StatRequestValues(const ExamSaveHeader& h, const ExamOrderLine& line);
// The row's department audit remarks.
QString ExamAuditRemarks(const QString& patientName, const ExamOrderLine& line);

// HEMODIALYSIS..tbNurseHemoSlip's RequestNum plus one, as text; empty without a row. Reads only.
QString Next_HemoSlipNumber(db::Connection& c);

// STATION..Nurse_CheckPatientRoom: the message of a patient the ward has in another room; none when not moved.
std::optional<QString> PatientRoomMessage(db::Connection& c, const QString& idNum, const QString& hospNum,
                                          const QString& room);

// The request save. Sets gPatientType, reads the server clock once
// (gServerDateTime), then in one transaction deletes the validated user's stat
// requests, draws the request number (request forms on), and writes each
// line's log-book row, audit line and, for a laboratory line with request
// forms on, its stat request. Any error rolls the transaction back and rises.
// Answers the header the rows were written with.
ExamSaveHeader SaveExamRequests(core::AppContext& ctx, const QString& hospNum, const QString& idNum,
                                const QString& patientName, const QList<ExamOrderLine>& lines);

// What the laboratory request form shows besides its rows.
struct LabFormBanner {
    QString hospNum, idNum, patient, age, sex, room, doctorName;
    QString accountNumber; // the workbench's own account number
    QString doctorCode;    // gAttendingDoctorCode
};

// The 12 values of one LABORATORY..Lab_SaveRequestForm call.
struct LabFormRequest {
    QString stat, sectionId, examId, specimenId, requestNum;
};
QList<db::ProcArg> LabFormRowValues(const LabFormRequest& r, const QString& user, const QString& accountNumber,
                                    const QString& doctorCode, const QDateTime& requestDate);

// The 18 parameters of LabRequestForm, in order.
QVariantList LabRequestFormParameters(core::AppContext& ctx, const LabFormBanner& b, const QString& accommodation,
                                      const QString& lastSection);

// The request form's writes, in one transaction of their own that commits
// before the caller shows the form: the user's stat requests of the admission
// replace the user's form rows, and their laboratory ward rows get the print
// group. Answers the form's 18 parameters; none when no request came back
// (nothing written). Any error rolls the form's writes back and rises.
std::optional<QVariantList> Save_LabRequestForm(core::AppContext& ctx, const LabFormBanner& b,
                                                const ExamSaveHeader& saved);

} // namespace workbench
