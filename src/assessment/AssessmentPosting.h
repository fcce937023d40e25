#pragma once

// Saving and printing an older assessment (frmAssessment): the checks, the
// "KS-" number drawn from BILLING..tbAssessmentNum with every line written
// through Hemodialysis..spKidney_Assessment in one transaction, and the
// charge-print rows of hemodialysis..tbkidneychargeprint that the slip shows.
// No widgets: the window reads its boxes and grid into an OlderAssessment.

#include <QList>
#include <QString>
#include <QVariantList>

class QWidget;

namespace core {
class AppContext;
}
namespace ui {
class EntryGridModel;
}

namespace assessment {

// One grid row that has a department, with its cells as the grid shows them.
struct OlderAssessmentLine {
    QString department, code, particular, price, quantity, amount, packageCode, packageAmount, packageName;
};

struct OlderAssessment {
    QString patientName; // txtSname as shown
    QString idNum, hospNum, doctorId, doctorName;
    QList<OlderAssessmentLine> lines;
};

// Every grid row from 1 to the last whose Department is not empty, in order.
QList<OlderAssessmentLine> ReadOlderAssessmentLines(const ui::EntryGridModel& grid);

// The first refusal of PostAssessment's checks (the name "," and the first
// line whose amount reads as 0), empty when the assessment may be saved.
QString CheckOlderAssessment(const OlderAssessment& entry);

// The fourteen values of Hemodialysis..spKidney_Assessment for a line, in the
// order of the call: the admission number before the hospital number.
QVariantList OlderAssessmentValues(const OlderAssessment& entry, const OlderAssessmentLine& line, const QString& number,
                                   const QString& employeeCode);

// Draws the number ("KS-" and the counter's value, the counter raised by 1)
// and writes every line under it, in one transaction under the write lock: a
// failure leaves neither the number used nor any line. Answers the number.
QString WriteOlderAssessment(core::AppContext& ctx, const OlderAssessment& entry, const QString& employeeCode);

// The values of the two charge-print procedures for a line: the item is the
// department followed by the code; the package amount is a plain number.
QVariantList GlobalDumpChargeSlipValues(const OlderAssessmentLine& line, const QString& employeeCode);
QVariantList DumpChargeSlipValues(const OlderAssessmentLine& line);

// Empties and refills the charge-print work table and renders the slip of
// the number in one transaction, so that two workstations never mix their
// lines, then shows the rendered slip in the report viewer after the commit.
void PrintOlderAssessment(core::AppContext& ctx, const OlderAssessment& entry, const QString& number,
                          const QString& employeeCode, QWidget* parent);

} // namespace assessment
