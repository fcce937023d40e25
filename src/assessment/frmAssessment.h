#pragma once

// "Assessment Entry": the older assessment window. The clerk lists a patient's
// exams, doctors' fees, medicines and supplies; each line is priced by the
// patient's room class and totalled, and Save (or Save/Print) numbers the
// lines "KS-" and stores them. Opened for the patient search's selected row;
// after Clear the name box finds cash patients through the cash patient picker.

#include "assessment/AssessGrid.h"
#include "assessment/AssessmentPosting.h"
#include "assessment/CashPickTarget.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace assessment {

// The selected row of the patient search list.
struct SearchPatientRow {
    QString hospNum; // the row's text
    QString idNum;   // its second column
    QString name;    // its third column
};

class frmAssessment : public QDialog {
    Q_OBJECT
public:
    explicit frmAssessment(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmAssessment() override;

    // The load: the patient search's selected row (none: the window opens as
    // after Clear) and whether its "In Patient" option is on.
    void Form_Load(const std::optional<SearchPatientRow>& selected, bool inPatientOption);

    void LoadDeptLegend();
    void InitAssessGrid();

    void optType_Click(int index);
    void txtSname_KeyPress(bool enter);
    void cmdSearch_Click();
    void txtDoctorID_Enter();
    void cmdDoctor_Click();
    void txtDoctor_Enter();
    void chkSenior_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

    // Checks, numbers and writes the lines; false when refused with a message.
    bool PostAssessment(QString& number);
    QString AssessmentNumber; // the number of the last save
    bool openedWithPatient = false;

    // The controls the cash patient picker fills.
    CashPickTarget pickTarget();

    AssessGrid& grid() { return *grid_; }
    OlderAssessment readEntry() const;

    QLabel* lblTitle;
    QGroupBox* Frame3;
    QRadioButton* optType[3];
    QLineEdit* txtSname;
    QPushButton* cmdSearch;
    QCheckBox* chkSenior;
    QLineEdit* txtDoctorID;
    QPushButton* cmdDoctor;
    QLineEdit* txtDoctor;
    QGroupBox* fraExams;
    QPushButton* cmdPackage;
    QLineEdit* txtGross;
    ui::EntryGrid* entryGrid;
    QTableWidget* grdTable;
    QLineEdit* txtEntry;
    QLineEdit* txtRoomID;
    QLabel* lblDeptCodes;
    QList<QLabel*> Label4; // Label4(1) to Label4(6) at 0 to 5; more when more departments are active
    QPushButton* cmdCancel;
    QPushButton* cmdSave;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QLineEdit* txtHospNum;
    QLineEdit* txtIdnum;

protected:
    void reject() override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void guard(const QString& action, const std::function<void()>& handler);
    void focusGrid();
    bool doctorMissing();
    void saveThen(const std::function<void(const OlderAssessment&, const QString&)>& tail);
    QWidget* legend_ = nullptr;

    core::AppContext& ctx_;
    std::unique_ptr<AssessGrid> grid_;
    bool closing_ = false;
};

// Opens the older assessment window modally (Re&quest > "&Assessment").
void OpenAssessment(core::AppContext& ctx, QWidget* parent, const std::optional<SearchPatientRow>& selected,
                    bool inPatientOption);

} // namespace assessment
