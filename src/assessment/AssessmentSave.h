#pragma once

// Saving a cash assessment: the checks of the entry, the assessment number
// ("KS" and the counter, or the BIR slip number), and the lines with their
// audit lines and the remarks written in one transaction. No widgets: the
// window reads its boxes and grid into an AssessmentEntry and asks for the
// user validation itself.

#include "core/Money.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace core {
class AppContext;
}
namespace ui {
class EntryGridModel;
}

namespace assessment {

// One grid line that is saved: a data row with a department.
struct AssessmentLine {
    int row = 0;
    QString department, code, particular, quantity, amount, specimen;
};

// The header boxes of the window and the lines of its grid.
struct AssessmentEntry {
    QString patientName; // as the box shows it
    QString idNum, hospNum, doctorId, doctorName, remarks;
    QString packageCode; // gAssessPackageCode
    QList<AssessmentLine> lines;
};

// The patient name, doctor name and remarks as they are sent: trimmed. The
// values are bound, so an apostrophe reaches the procedure unchanged.
QString QuoteSql(const QString& text);
// The number a cell stands for, 0 when it is not a number.
core::Money NumberOrZero(const QString& text);
// The plain decimal text of NumberOrZero: "2", "1.5", "1234.5", "0".
QString NumberText(const QString& text);

// The lines of the grid: every data row whose department is not empty.
QList<AssessmentLine> ReadAssessmentLines(const ui::EntryGridModel& grid);

// The first refusal of the entry in the order of the checks (the name, the
// requesting doctor, the first line priced 0), empty when it may be saved.
QString CheckAssessment(core::AppContext& ctx, const AssessmentEntry& entry);

// The fourteen values of Patient_Data..spPatient_data_Assessment for a line.
QVariantList AssessmentRowValues(const AssessmentEntry& entry, const AssessmentLine& line, const QString& number,
                                 const QString& validatedUser);

// The audit remark of a saved line and of Save/Print.
QString SaveLineRemark(const QString& patientName, const QString& number, const QString& code);
QString SavePrintRemark(const QString& patientName, const QString& number);

// The next ordinary number, "KS" and the counter's value, the counter advanced
// atomically in its own write-locked transaction.
QString DrawAssessmentNumber(core::AppContext& ctx);

// True when BIR numbering can give the admission a number (the unit's counter
// row exists); checked before the user validation, and again by the save.
bool BirNumberAvailable(core::AppContext& ctx, const QString& idNum);
inline const QString kNoBirNumberText =
    QStringLiteral("The assessment cannot be numbered: the charge slip counter of the unit (HD) is not set up.");

// Writes the lines (each with its audit line), their descriptions and the
// remarks in one transaction under the write lock. `number` is the drawn
// ordinary number; empty with BIR numbering, which draws the slip number and
// advances its counter inside the same transaction. Answers the number; empty
// (nothing written) when BIR numbering has no counter row. Any error rolls all
// of it back and reaches the caller.
QString WriteAssessment(core::AppContext& ctx, const AssessmentEntry& entry, const QString& number,
                        const QString& validatedUser);

// Prints the assessment slip (template Chargeslip) in the report viewer.
void PrintAssessmentSlip(core::AppContext& ctx, const QString& title, const QString& number, const QString& idNum,
                         const QString& copyMark, QWidget* parent);

} // namespace assessment
