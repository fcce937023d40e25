#pragma once

// The receivable entry's patient: whether an admission still takes late
// charges, and the admission's name and numbers once it does.

#include <QString>
#include <optional>

class QWidget;

namespace core {
class AppContext;
}

namespace charges {

enum class LateChargeCheck {
    Open,           // the admission's late-charge flag allows late charges
    Closed,         // the flag forbids them: the account has already been closed
    NotFound,       // no such admission
    NotAnAdmission, // a number that is neither kind
};

// Reads the late-charge flag of an in-patient admission (all digits) or an
// outpatient visit (ending in "B"); any other number is NotAnAdmission without a query.
LateChargeCheck CheckOk_LateCharges(core::AppContext& ctx, const QString& idNum);

inline const QString kLateChargesClosedText =
    QStringLiteral("Patient`s account has already been closed.\r\nIf you have charges to make, pls. notify the "
                   "Credit/Collections for further instructions.");

struct ReceivablePatient {
    QString patientName; // last name, comma, first name, blank, middle name
    QString idNum;
    QString hospNum;
};

// The admission's patient from the ward lists (the registered outpatients
// for an outpatient, the confined patients otherwise); nothing when it has no row.
std::optional<ReceivablePatient> LoadReceivablePatient(core::AppContext& ctx, const QString& idNum, bool outpatient);

class frmARPatients;

struct PickedAdmission {
    QString idNum;                            // the admission accepted, trimmed
    std::optional<ReceivablePatient> patient; // its patient, when the ward lists have it
};

// Enter in a receivable window's name box: "Search Patient" for the name and
// the patient type, then the late-charge check of the pick with its messages
// (a closed account, an admission not found). Nothing when the picker was
// closed (nothing is checked then) or the admission refused.
std::optional<PickedAdmission> PickReceivableAdmission(core::AppContext& ctx, QWidget* parent, frmARPatients& picker,
                                                       const QString& name, bool outpatient);

} // namespace charges
