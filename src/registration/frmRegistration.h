#pragma once

#include "shared/MainWindowControls.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace registration {

class frmSearchPatient;

// "Hemodialysis Registration": registers an admission as a hemodialysis
// patient, edits a registration or revokes it. The opener sets the selected
// patient and the mode flags of ctx.flow before it calls Load (the window's
// load); the save draws the hospital, admission and hemodialysis numbers and
// writes every row in one transaction.
class frmRegistration : public QDialog {
    Q_OBJECT
public:
    frmRegistration(core::AppContext& ctx, const shared::MainWindowControls& main, QWidget* parent = nullptr);
    ~frmRegistration() override;

    // The load: the mode sequence over the flags as the opener set them. A
    // second call (another admission while the window is open) empties the
    // window first, so two admissions never mix.
    void Load();

    // What a successful save presses: the patient list's hidden search, and
    // the admission search window it closes.
    std::function<void()> pressPatientListSearch;
    // Shows the master patient search modally (set where that window exists);
    // it leaves the chosen person in gSelectedHospNum.
    std::function<void()> openMasterSearch;
    QPointer<frmSearchPatient> searchWindow;

    // Reads.
    void LoadRegistration();
    void LoadRegistrationByCard();
    void LoadClinicalNotes();
    QString GetHemoNumOfAdmission(const QString& idNum);
    void LoadRegistrationRights(const QString& employeeCode);
    void PrepareMedicareTypeGrid();
    void LoadMedicareType(const QString& searchText);
    // Fills the civil-status box from the master file ("id-status" a line).
    // Nothing in the program calls it: the box keeps its fixed list.
    void LoadCivilStatusList();

    // Checks, numbers and the save.
    bool ValidateRegistration();
    bool SaveRegistration();
    bool GetHemoChargesTotal(const QString& hospNum, const QString& idNum);

    // Commands.
    void vkCmdSave_Click();
    void vkCmdClose_Click();
    void vkRevoke_Click();
    void cmdSave_Click();
    void cmdClose_Click();
    void cmdClear_Click();
    void cmdEdit_Click();
    void cmdMaster_Click();
    void chkClaimant_Click();
    void optHospPlan_Click(int index);
    // Locks the person's entries, the number boxes and the civil status, and
    // disables the sex and plan options and Clear Entries. Nothing calls it.
    void LockPatientFields();
    // Unloads the window. Nothing calls it.
    void CloseRegistrationWindow();

    // The code lookups (Enter in the code box, its "..." button, leaving it).
    void lookupAccount();
    void lookupDoctor();
    bool lookupNationality();
    bool lookupReligion();
    bool lookupZipCode();
    bool checkMobile();
    bool checkBirthDate();

    // Header.
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QGroupBox* Frame7 = nullptr;
    QRadioButton* optMale = nullptr;
    QRadioButton* optFemale = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLineEdit* txtBirthDate = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtHemoNum = nullptr;
    QDateEdit* dtAdmDate = nullptr;
    QLineEdit* txtTimeManual = nullptr;
    QLineEdit* txtTime = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* vkRevoke = nullptr;
    QPushButton* vkCmdSave = nullptr;
    QPushButton* vkCmdClose = nullptr;

    // "Personal Information".
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* cboCivilStatus = nullptr;
    QLineEdit* txtTelNum = nullptr;
    QLineEdit* txtMobile = nullptr;
    QLineEdit* txtEmail = nullptr;
    QLineEdit* txtNationalityID = nullptr;
    QToolButton* cmdSearchNationality = nullptr;
    QLineEdit* txtNationality = nullptr;
    QLineEdit* txtOccupation = nullptr;
    QLineEdit* txtBarangay = nullptr;
    QLineEdit* txtReligionID = nullptr;
    QToolButton* cmdSearchReligion = nullptr;
    QLineEdit* txtReligion = nullptr;
    QLineEdit* txtHouseStreet = nullptr;
    QLineEdit* txtBirthPlace = nullptr;
    QLineEdit* txtZipCode = nullptr;
    QToolButton* cmdSearchZip = nullptr;
    QLineEdit* txtZipCodeName4 = nullptr; // txtZipCodeName(4)
    QGroupBox* Frame9 = nullptr;
    QLineEdit* txtDoctorID = nullptr;
    QToolButton* cmdDoctor = nullptr;
    QLineEdit* txtDoctorName = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* optHospPlan[2] = {nullptr, nullptr};
    QLineEdit* txtAccountID = nullptr;
    QToolButton* cmdSearchAccount = nullptr;
    QLineEdit* txtAccount = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* txtChiefComplain = nullptr;
    QGroupBox* Frame14 = nullptr;
    QLineEdit* txtPWDID = nullptr;
    QLineEdit* txtPWDIDExpiration = nullptr;
    QGroupBox* Frame15 = nullptr;
    QCheckBox* chkClaimant = nullptr;
    QLineEdit* txtPHICID = nullptr;
    QLineEdit* txtMedTypeID = nullptr;
    QToolButton* cmdMedType = nullptr;
    QLineEdit* txtMedType = nullptr;
    QFrame* frameMed = nullptr;
    QToolButton* imgLegend1 = nullptr; // imgLegend(1)
    QLineEdit* txtSearch = nullptr;
    QTableWidget* grdTable = nullptr;
    QPushButton* cmdSelect = nullptr;

    // "Physical Examination".
    QPlainTextEdit* txtHistory = nullptr;
    QPlainTextEdit* txtPE = nullptr;
    QPlainTextEdit* txtDiagnosis = nullptr;
    QPlainTextEdit* txtMedication = nullptr;

    // Below the visible area and hidden.
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdMaster = nullptr;
    QLineEdit* txtHemoRegister = nullptr;
    QLabel* lblStatus = nullptr;
    QFrame* Frame18 = nullptr;
    QLineEdit* txtText[17] = {};
    QComboBox* cmbCV = nullptr;
    QLineEdit* txtExpiration = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void connectCommands();
    void Activate();
    void clearWindow();
    void setCivilStatus(const QString& stored, bool withHolder);
    void focusIfEnabled(QWidget* w);
    // Opens a greyed required box (and the widgets beside it) for this entry alone:
    // disabled frames around it are enabled with their other contents greyed instead.
    void openForEntry(std::initializer_list<QWidget*> widgets);
    void writeMasterCall(const QString& registered);
    void writePersonUpdates();
    void insertMaster2(const QString& hospNum);
    void audit(const QString& line);
    void editBranch();

    core::AppContext& ctx_;
    shared::MainWindowControls main_;
    bool leaving_ = false;                    // a leave check is running (its messages move the focus)
    QList<QPointer<QWidget>> greyedForEntry_; // what openForEntry greyed, given back by the next load

    // The values of one save.
    QString pendingHospNum_;
    QString pendingIdNum_;
    QString hemoNum_;
    QDateTime admDateTime_;
};

// The admission date-time of the registration: the picker's date and the
// manual time ("hh:mm:ss AM/PM", also "hh:mm AM/PM" and 24-hour forms); an
// empty time gives midnight. Invalid when the time is not a time.
QDateTime composeAdmissionDateTime(const QDate& date, const QString& time);

// The active medicare types of MEDICARE..tbAdmPHICtable whose description
// starts with the search text (all of them for an empty text), in the
// table's order, into a grid of three columns: code, description, member.
// A search that finds nothing leaves the grid as it was.
void LoadMedicareTypeList(db::Connection& c, QTableWidget* grid, const QString& searchText);

} // namespace registration
