#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace core {
class AppContext;
}

namespace flowsheet {

// The nurse workbench's patient banner, as the diet change reads and writes it.
// The boxes belong to the workbench and must outlive the dialog.
struct WorkbenchBanner {
    QLineEdit* txtId = nullptr;    // admission number of the open patient
    QLineEdit* txtPno = nullptr;   // hospital number
    QLineEdit* txtAdiet = nullptr; // the admission's current diet; the dialog writes the new one
};

// "Post New Diet": picks a new diet from the diet list of the code search
// (list 6), takes over or edits its remarks, marks an extra meal and records
// the change with STATION..Nurse_AppendDiet in one transaction. After a save
// the banner shows the diet saved and the dialog closes.
class frmPostDiet : public QDialog {
    Q_OBJECT
public:
    frmPostDiet(core::AppContext& ctx, const WorkbenchBanner& banner, QWidget* parent = nullptr);

    QLineEdit* txtOldDiet = nullptr;
    QLineEdit* txtNewDiet = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QLineEdit* txtDietCode = nullptr; // hidden
    QCheckBox* chkExtraMeal = nullptr;
    std::array<QPushButton*, 2> Command1{}; // 0 "Save New diet", 1 "Cancel"

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DietSearch();
    void txtNewDiet_Validate();
    void Command1_Click(int index);
    void Save();

    core::AppContext& ctx_;
    WorkbenchBanner banner_;
    QString extraMeal_;  // "Y" or empty, set by Save
    QString chosenDiet_; // the name of the diet whose code is in txtDietCode
    bool validatePending_ = false;
};

} // namespace flowsheet
