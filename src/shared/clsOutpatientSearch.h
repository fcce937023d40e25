#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}
namespace db {
class Recordset;
}

namespace shared {

// The registered-outpatient lookup: turns a typed admission number (or last
// name, through the picker) into one registered outpatient visit. The
// properties hold the visit of the last success; a failed call leaves them.
class clsOutpatientSearch {
public:
    explicit clsOutpatientSearch(core::AppContext& ctx) : ctx_(ctx) {}

    // True when exactly one visit has the admission number, or the user chose
    // one in frmRegisteredOPD (shown when the text does not identify one visit).
    bool ValidatePatient(const QString& text, QWidget* parent = nullptr);

    QString IDNumber() const { return IDNumber_; }
    QString HospitalNumber() const { return HospitalNumber_; }
    QString LastName() const { return LastName_; }
    QString FirstName() const { return FirstName_; }
    QString MiddleName() const { return MiddleName_; }
    QString AccountNum() const { return AccountNum_; }
    QString Company() const { return Company_; }
    QString AdmDate() const { return AdmDate_; }
    QString AdmTime() const { return AdmTime_; }
    QString DcrDate() const { return DcrDate_; }
    QString DcrTime() const { return DcrTime_; }
    QString BillingDate() const { return BillingDate_; }
    QString Sex() const { return Sex_; }
    QString BirthDate() const { return BirthDate_; }
    QString Age() const { return Age_; }
    QString HouseStreet() const { return HouseStreet_; }
    QString Barangay() const { return Barangay_; }
    QString Town() const { return Town_; }
    QString Province() const { return Province_; }
    QString CivilStatus() const { return CivilStatus_; }

private:
    void fill(const db::Recordset& rs);

    core::AppContext& ctx_;
    QString IDNumber_, HospitalNumber_, LastName_, FirstName_, MiddleName_, AccountNum_, Company_, AdmDate_, AdmTime_,
        DcrDate_, DcrTime_, BillingDate_, Sex_, BirthDate_, Age_, HouseStreet_, Barangay_, Town_, Province_,
        CivilStatus_;
};

// The picker of registered outpatients ("Registered Outpatients").
class frmRegisteredOPD : public QDialog {
    Q_OBJECT
public:
    explicit frmRegisteredOPD(core::AppContext& ctx, QWidget* parent = nullptr);

    QString ResultCode() const { return ResultCode_; }
    bool Valid() const { return Valid_; }
    QString PatientRecord; // the text searched when the window opens

    QComboBox* cmbSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QTableWidget* grdTable = nullptr;
    QCheckBox* chkCurrent = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void LoadRegisteredOutpatients();
    void cmdSelect_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupOutpatientGrid();

    core::AppContext& ctx_;
    QString ResultCode_;
    bool Valid_ = false;
};

} // namespace shared
