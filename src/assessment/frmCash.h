#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace assessment {

// "Cash Patient": the paying patient, the hospital information and the exams
// paid under the reference; Save writes them for the unit under one request
// number. Closing it by any way ends cash-communication mode.
class frmCash : public QDialog {
    Q_OBJECT
public:
    explicit frmCash(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmCash() override;

    // Sets the exam grid up empty (6 columns, one blank row).
    void SetUpExamGrid();
    // Reads the exams of the reference (trimmed) into the grid.
    void LoadExams(const QString& reference);
    // Shows the sex without letting it change: "M" is Male, anything else Female.
    void ShowSex(const QString& sex);
    // The doctor's name as the doctor record gives it: "LAST ,FIRST MIDDLE".
    static QString DoctorName(const QString& last, const QString& first, const QString& middle);

    void cmdDoctor_Click();
    void txtDoctor_Enter();
    void cmdSave_Click();
    void cmdOptions_Click();

    // 0 last, 1 first, 2 middle name.
    QLineEdit* txtName[3] = {};
    QRadioButton* optSex[2] = {nullptr, nullptr}; // "Male", "Female"
    // 0 status, 1 age.
    QLineEdit* txtInfo[2] = {};
    // 0 hospital no., 1 admission no., 2 doctor, 3 room, 4 O.R. no.
    QLineEdit* txtHospital[5] = {};
    QPushButton* cmdDoctor = nullptr;
    QTableWidget* MSHFlexPosted = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdOptions = nullptr;
    // Save needs the admission number too; false for a walk-in cash patient, who has none.
    bool requiresAdmission = true;

protected:
    void done(int r) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void chooseDoctor(const QString& searchText);
    void endCashMode();

    core::AppContext& ctx_;
};

// The cash-mode hook of the cash patient picker: a new, empty cash patient
// form shown modally.
void OpenCashForm(core::AppContext& ctx, QWidget* parent);

} // namespace assessment
