#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace charges {

// "Search Patient": the unit's admissions of one patient type whose last name
// or number begins with the search text. The caller sets PatientType and
// SearchText, shows the dialog modally and reads Valid and IdNum. One object
// serves the run, so IdNum keeps the last selection; Valid is reset at every
// showing.
class frmARPatients : public QDialog {
    Q_OBJECT
public:
    explicit frmARPatients(core::AppContext& ctx, QWidget* parent = nullptr);

    QString IdNum;
    QString PatientRecord;
    QString ResultCode;
    QString PatientType;
    QString SearchText;
    bool Valid = false;

    void Form_Load();
    void SearchReceivablePatients();
    void cmdSelect_Click();

    QComboBox* cmbSearch;
    QLineEdit* txtSearch;
    QTableWidget* grdTable;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupPatientList();
    core::AppContext& ctx_;
};

} // namespace charges
