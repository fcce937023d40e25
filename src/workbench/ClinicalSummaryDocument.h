#pragma once

// The clinical summary of one confinement as a list of formatted runs, built
// without widgets from the finder's records and the stay-results component's
// records: the hospital header, the patient block, then the medications,
// x-ray, ultrasound and CT-scan sections. The workbench writes the runs into
// its rich-text box.

#include "shared/ClinicalSummary.h"

#include <QString>
#include <functional>

namespace components {
class FinderAdmission;
class FinderOutPatient;
class FinderPatient;
} // namespace components
namespace db {
class Recordset;
}

namespace workbench {

// The three families of the summary and its two colours (Windows values, blue
// in the high byte).
inline const QString kSummaryArial = QStringLiteral("Arial");
inline const QString kSummaryCourier = QStringLiteral("Courier New");
inline const QString kSummaryCorsiva = QStringLiteral("Monotype Corsiva");
constexpr qint32 kSummaryBlack = 0;
constexpr qint32 kSummaryBlue = 16711680;

// The blanks that centre a text of `length` characters on column `centre`:
// centre - length / 2, an exact half going to the even neighbour; never below
// zero (a text longer than twice the centre starts at the margin).
int CentringBlanks(int length, int centre);

// True when the admission number without surrounding blanks ends in an
// upper-case "B": an outpatient visit. An empty number is no visit.
bool IsOutpatientNumber(const QString& admission);

// "Male" for the code "M" alone (case counts), "Female" for every other code.
QString SexText(const QString& code);

// A date or date-time of the confinement grid as "mm/dd/yyyy"; an empty cell
// stays empty and a text that is no date is kept as it stands.
QString SummaryDateText(const QString& gridText);

// The value the progress meter shows at a record: position (from 1) divided by
// the count, times 100, kept within 0 and 100 (0 when the count is unknown).
int RecordPercent(int position, int count);

// The values of the patient block, as the summary prints them.
struct SummaryPatient {
    bool outpatient = false;
    QString lastName;
    QString age;
    QString admissionNumber;
    QString firstName;
    QString sexCode;
    QString hospitalNumber;
    QString middleName;
    QString civilStatus;
    QString room;
    QString birthDate;
    QString dateAdmitted;
    QString dateDischarged;
    QString attendingPhysician;
    QString admittingDoctor;
    QString admittingDiagnosis;
    QString chiefComplaints;
    QString finalDiagnosis;
};

// The block of an in-patient admission; `admitted` and `discharged` are the
// grid's texts.
SummaryPatient InPatientSummary(const components::FinderAdmission& admission, const QString& admitted,
                                const QString& discharged);
// The block of an outpatient visit, with the person read for it: room
// "ER/OPD", no admitting doctor, diagnosis or final diagnosis.
SummaryPatient OutPatientSummary(const components::FinderOutPatient& visit, const components::FinderPatient& person,
                                 const QString& admitted, const QString& discharged);

using SummaryProgress = std::function<void(int percent)>;

// Header: an empty Arial line, the centred hospital name and address, the
// title, another empty Arial line.
void AppendSummaryHeader(shared::ClinicalSummary& summary, const QString& company, const QString& address);
void AppendPatientBlock(shared::ClinicalSummary& summary, const SummaryPatient& patient);

// The sections of the stay-results component's records. A section without
// records writes no heading. The medications, x-ray and ultrasound sections
// end with an empty line whatever they hold; the CT-scan section does not.
// The progress is reported before each record is written.
void AppendMedications(shared::ClinicalSummary& summary, db::Recordset& records, const SummaryProgress& progress);
void AppendExaminations(shared::ClinicalSummary& summary, db::Recordset& records, const QString& heading,
                        bool closingLine, const SummaryProgress& progress);

// The family a summary font is drawn with on this workstation: the named one
// when installed, else the nearest installed stand-in (a fixed-pitch one for
// "Courier New", so the columns line up).
QString InstalledSummaryFamily(const QString& family);
// The same runs with each font replaced by its installed family.
shared::ClinicalSummary WithInstalledFonts(const shared::ClinicalSummary& summary);

} // namespace workbench
