#pragma once

#include "shared/MainWindowControls.h"

#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace core {
class AppContext;
}

namespace patients {

// The date-time text of a discharge or a death: the date in the short form
// ("M/d/yyyy"), a blank and the time as "hh:mm:ss AM/PM".
QString DischargeDateTimeText(const QDate& date, const QTime& time);

// "Discharge Menu (Hemodialysis)", the final discharge of the main window's
// current patient (the strip's hospital number, admission number and name):
// date and time, result, disposition, how the patient leaves, remarks and, for
// a death, its date and time. Save discharges the patient, stamps the visit's
// discharge date and writes the audit line in one transaction.
class frmDischargeMenu : public QDialog {
    Q_OBJECT
public:
    // `listAdmissionDate` is the "Admission Date" of the patient list's selected
    // row (empty when none is selected).
    frmDischargeMenu(core::AppContext& ctx, const shared::MainWindowControls& main, const QString& listAdmissionDate,
                     QWidget* parent = nullptr);

    // The load: admission date and time, the pickers from the server clock
    // last read, the two lists, the caption. Throws db::Error.
    void Load();
    void LoadDisposition();
    // Save and Cancel.
    void cmdOptions_Click(int index);

    // True when the date lies between the patient's admission date and the
    // server date last read, both included, compared as dates. Save runs it
    // and goes on whatever it answers: the picker's limits hold the range.
    bool Check_Dcr(const QDate& dischargeDate) const;

    // Whether the chosen result or disposition is a death ("Died" or "Expired").
    bool DeathChosen() const;
    // The discharge mode "1" to "6" of the chosen option, or empty.
    QString DischargeMode() const;

    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtADMTime = nullptr;
    QDateEdit* dtpDCR0 = nullptr; // dtpDCR(0), the discharge date
    QTimeEdit* dtpDCR1 = nullptr; // dtpDCR(1), the discharge time
    QComboBox* cmbResult = nullptr;
    QComboBox* cmbResultID = nullptr;
    QComboBox* cmbDisposition = nullptr;
    QComboBox* cmbDispositionID = nullptr;
    QLineEdit* txtTransferID = nullptr;
    std::array<QRadioButton*, 6> OptMDischarge{};
    QLineEdit* txtRemarks = nullptr;
    QGroupBox* fraExpired = nullptr; // "Expired Details"
    QDateEdit* dtpDOD = nullptr;
    QTimeEdit* dtpTOD = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};

protected:
    void reject() override {} // no control box: Save and Cancel are the only ways out

private:
    void LoadAdmissionTime(const QString& idNum);
    void LoadDischargeResults();
    void updateExpired();
    void Save();

    core::AppContext& ctx_;
    shared::MainWindowControls main_;
    QString listAdmissionDate_;
};

} // namespace patients
