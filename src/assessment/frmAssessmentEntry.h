#pragma once

// "Assessment Entry": the cash assessment of the handed-over patient
// (gPostingHospNum, gPostingIdNum). The clerk names the requesting doctor,
// types up to eight items into the grid and sees the running total. One
// window object serves the whole run; every opening loads it again.

#include "assessment/AssessmentGrid.h"
#include "assessment/AssessmentSave.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace core {
class AppContext;
}
namespace packages {
class frmOPDPackage;
}

namespace assessment {

class frmAssessmentEntry : public QDialog {
    Q_OBJECT
public:
    explicit frmAssessmentEntry(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmAssessmentEntry() override;

    // The one window object of the run, created on first use.
    static frmAssessmentEntry& instance(core::AppContext& ctx);

    void Form_Load();
    void Form_Activate();
    bool ActivatedOnce = false;

    // The patient's name as the patient list shows it ("LAST, FIRST M.").
    static QString PatientListName(core::AppContext& ctx, const QString& hospNum);

    void InitRevenueHelpList();
    void LoadRevenueHelpList();

    // Events.
    void txtDoctorID_Enter();
    void cmdDoctor_Click();
    void txtDoctor_Enter();
    void cmdPackage_Click();
    void cmdSave_Click();
    void cmdSavePrint_Click();
    // Checks, numbers, validates and writes the assessment; true with its number.
    bool SaveAssessment(QString& number);
    QString AssessmentNumber; // the number of the last save
    void cmdDelete_Click();
    void cmdExit_Click();
    void lblRevenuecodes_Click();
    void grdRevenue_Click();
    void chkStat_Click();
    void Timer1_Timer();
    void Timer1_Tick(); // the timer's tick through the error boundary

    bool QualifiedRow(int introw) const { return grid_->QualifiedRow(introw); }
    AssessmentGrid& grid() { return *grid_; }

    QLabel* lblMessageRates;
    QLineEdit* txtSname;
    QLineEdit* txtHospNum;
    QLineEdit* txtIdnum;
    QLineEdit* txtDoctorID;
    QPushButton* cmdDoctor;
    QLineEdit* txtDoctor;
    QLineEdit* txtGross;
    QGroupBox* fraExams;
    ui::EntryGrid* entryGrid;
    QTableWidget* grdTable;
    QLineEdit* txtEntry;
    QPushButton* cmdPackage;
    QPushButton* cmdSavePrint;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdExit;
    QTableWidget* grdRevenue;
    QLineEdit* txtRemarks;
    QLabel* lblRevenuecodes;
    QCheckBox* chkStat;
    QTimer* Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void doctorLookup();
    AssessmentEntry readEntry() const;
    void refuse(const QString& text);
    bool blankGrid();
    // The blank-grid test and the save; after a save, `tail` and the window's closing.
    void saveThen(const std::function<void(const QString&)>& tail);
    void guard(const QString& action, const std::function<void()>& handler);

    core::AppContext& ctx_;
    std::unique_ptr<AssessmentGrid> grid_;
    std::unique_ptr<packages::frmOPDPackage> opdPackage_; // the View Packages picker, created on first use
    bool closing_ = false;
    int bannerTicks_ = 0;
    QString bannerCategory_;
};

// Opens the cash assessment for the handed-over patient after checking the
// signed-in employee's right (isCashAssessment).
void OpenAssessmentEntry(core::AppContext& ctx, QWidget* parent);

} // namespace assessment
