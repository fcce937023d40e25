#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTableWidgetItem>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "shared/ClinicalSummary.h"
#include "workbench/ClinicalRecord.h"
#include "workbench/ExamOrders.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;

namespace components {
class FinderOutPatient;
}
namespace core {
class AppContext;
}
namespace ui {
class CellEditor;
}

namespace workbench {

class ExamCheckList;
class frmExamPicker;
class frmAudio;
class frmHeart;
class frmNuclear;
class frmPTFile;
class frmRTfile;
class frmCTfile;

// The banner's patient name: last name, " ,", first name, a blank and the
// middle name, each right-trimmed.
QString BannerName(const QString& lastName, const QString& firstName, const QString& middleName);
// First, middle and last name, each right-trimmed, joined by single blanks.
QString FullName(const QString& lastName, const QString& firstName, const QString& middleName);

// "Clinical Procedures", the nurse workbench of one patient: a banner above
// seven pages (send requests, the request tracking lists, and the results
// viewer's pages). There is one instance while it is loaded (instance());
// its load step writes the selected patient's numbers into the banner, and
// the patient itself loads at the first tick of Timer1, after the window is
// up. Other windows read the banner through the one instance: reading a box
// of a workbench that is not loaded loads it, hidden.
class frmFinal : public QDialog {
    Q_OBJECT
public:
    // The loaded workbench, loaded (Form_Load, hidden) when it is not.
    static frmFinal& instance(core::AppContext& ctx);
    // The loaded workbench or null; loads nothing.
    static frmFinal* loaded(core::AppContext& ctx);

    // Shows the workbench for ctx.patient's selected numbers, loading it when
    // it is not loaded (a loaded one keeps its patient); page -1 leaves the
    // page as it is. Modal waits until it closes.
    static void Open(core::AppContext& ctx, int page, bool modal, QWidget* parent = nullptr);

    // The banner boxes other windows read, through the one instance (loaded
    // when it is not): txtId, txtPno, txtPatient, txtRoom, txtStatus, txtAdiet.
    static QLineEdit* BannerId(core::AppContext& ctx);
    static QLineEdit* BannerHospNum(core::AppContext& ctx);
    static QLineEdit* BannerPatient(core::AppContext& ctx);
    static QLineEdit* BannerRoom(core::AppContext& ctx);
    static QLineEdit* BannerStatus(core::AppContext& ctx);
    static QLineEdit* BannerDiet(core::AppContext& ctx);

    ~frmFinal() override;

    // Banner (frame3).
    QGroupBox* frame3 = nullptr;
    QLineEdit* txtPatient = nullptr;
    QLineEdit* txtId = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtDob = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtStatus = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtBT = nullptr;
    QLineEdit* txtDiagnosis = nullptr;
    QLineEdit* txtDoctor1 = nullptr;
    QLineEdit* txtDoctor2 = nullptr;
    QLineEdit* txtDoctor3 = nullptr;
    QLineEdit* txtDateAdmitted = nullptr;
    QLineEdit* txtBp = nullptr;
    QLineEdit* txtATemp = nullptr;
    QLineEdit* txtAWt = nullptr;
    QLineEdit* txtAdiet = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtAccountNum = nullptr;

    QTabWidget* tabSSTab1 = nullptr;
    QTabWidget* tabSSTab2 = nullptr; // the eight result pages of View Results

    // Send Requests.
    QGroupBox* frame2 = nullptr;
    QListWidget* lstListLaboratory = nullptr;
    QListWidget* lstListXray = nullptr;
    QListWidget* lstListUltra = nullptr;
    QListWidget* lstListOthers = nullptr;
    QPushButton* cmdLabMore = nullptr;
    QPushButton* cmdXrayMore = nullptr;
    QPushButton* cmdUltraMore = nullptr;
    QTableWidget* mshflexOrders = nullptr;
    QTableWidget* mshflexProfileList = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    std::array<QPushButton*, 9> cmdNextPatient{};

    // Nurses Activity Request: 0 processed, 1 pending, 2 with results; 3 is the
    // vital-signs grid of its own page.
    std::array<QTableWidget*, 4> mshflexProcessed{};
    std::array<QLabel*, 6> lblReports{};
    std::array<QPushButton*, 2> cmdView{}; // 0 "Refresh", 1 exit
    QPushButton* cmdReprintLabRequest = nullptr;

    // Pages of the results viewer.
    QTableWidget* mshflexXray = nullptr;
    QLineEdit* txtChiefComplaints = nullptr;
    QLineEdit* txtMannerOfAdmission = nullptr;
    QLineEdit* txtADMDiagnosis = nullptr;
    QLineEdit* txtImpression = nullptr;
    QTableWidget* mshflexClin = nullptr;
    QTextEdit* rtbClinical = nullptr;
    // Clinical Summary (frmFinalSummary.cpp): the personal information
    // (Frame1; lblClinHEad 0 the heading, 1-8 the captions, 9 and 12-18 their
    // values, 10 the summary's caption, no 11), the confinements (Frame4) and
    // the buttons (0 "&View", 1 exit).
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QLabel*, 19> lblClinHEad{};
    std::array<QPushButton*, 2> cmdClinical{};
    // The runs of the summary rtbClinical shows, with the fonts as named.
    shared::ClinicalSummary clinicalSummary;
    QTableWidget* flxSummary = nullptr;

    QWidget* pctMeter = nullptr;
    QProgressBar* ProgressBarMeter = nullptr;
    QLabel* lblMeter = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // View Results (frmFinalResults.cpp): the radiology pages share the label
    // array lblXrayInfo (x-ray 0-11, ultrasound 12-23, CT scan 24-35).
    QTableWidget* mshflexUltra = nullptr;
    QTableWidget* mshflexCT = nullptr;
    QTableWidget* mshflexPT = nullptr;
    QTableWidget* mshflexNuclear = nullptr;
    QTableWidget* mshflexPulmo = nullptr;
    std::array<QLabel*, 36> lblXrayInfo{};
    QGroupBox* fraXray = nullptr;
    QGroupBox* fraUltra = nullptr;
    QGroupBox* fraCT = nullptr;
    QTextEdit* txtXrayInterp = nullptr;
    QTextEdit* txtUltraInterp = nullptr;
    QTextEdit* txtCTInterp = nullptr;
    std::array<QPushButton*, 3> cmdResultX{}; // 0 "Refresh", 1 exit, 2 "Print"
    std::array<QPushButton*, 3> cmdResultU{};
    std::array<QPushButton*, 3> cmdCTexit{};
    QLabel* lblPT = nullptr;
    std::array<QGroupBox*, 3> fraPT{}; // "Result", "Initial Evaluation", "Endorsement"
    std::array<QTextEdit*, 3> txtPT{};
    std::array<QLabel*, 12> lblHead{}; // 6, 7 nuclear; 10, 11 pulmonary
    std::array<QLabel*, 10> lblNuclearInfo{};
    QGroupBox* fraInterpretation = nullptr;
    QTextEdit* txtNucInterp = nullptr;
    std::array<QPushButton*, 2> cmdNuclear{}; // 0 "Refresh", 1 exit
    std::array<QLabel*, 10> lblPulmoInfo{};
    QGroupBox* fraPulmo = nullptr;
    QTextEdit* txtPulmoInterpretation = nullptr;
    std::array<QPushButton*, 2> cmdPulmo{};

    // Vital signs, patient profile and summary of medicines (frmFinalRecords.cpp).
    QGroupBox* frame5 = nullptr;
    QLineEdit* mskBloodP = nullptr; // masked "###/###"
    QLineEdit* mskTemp = nullptr;   // masked "##.##"
    QLineEdit* txtRespiratoryrate = nullptr;
    QLineEdit* txtPulserate = nullptr;
    QPushButton* cmdSaveVitalSign = nullptr;
    std::array<QPushButton*, 2> cmdVitalExit{}; // 0 exit, 1 "&Refresh"
    std::array<QGroupBox*, 6> frameProfile{};   // frame6 .. frame11
    QTextEdit* txtBriefHistory = nullptr;
    QTextEdit* txtSkin = nullptr;
    QTextEdit* txtHeadNeck = nullptr;
    QTextEdit* txtThorax = nullptr;
    QTextEdit* txtAbdomen = nullptr;
    QTextEdit* txtExtremeties = nullptr;
    QTextEdit* txtLympNodes = nullptr;
    QTextEdit* txtGenitalia = nullptr;
    QTextEdit* txtRectal = nullptr;
    QTextEdit* txtNeurological = nullptr;
    QTextEdit* txtAllergyOthers = nullptr;
    QTextEdit* txtFMOthers = nullptr;
    QLineEdit* txtOtherPE = nullptr;
    std::array<QCheckBox*, 12> chkAllergy{};
    std::array<QCheckBox*, 18> chkPH{};
    std::array<QCheckBox*, 8> chkFH{};
    std::array<QCheckBox*, 3> chkPSH{};
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdEDit = nullptr;
    QPushButton* cmdSaveprofile = nullptr;
    QPushButton* cmdEXitProfile = nullptr;
    // The allergy slots and history codes of the last profile load.
    ProfileCodes profileCodes;
    QGroupBox* frameSummary = nullptr; // "List Of Medicines"
    QLineEdit* T1 = nullptr;
    QCheckBox* AutoReturn = nullptr;
    std::array<QPushButton*, 3> cmdSummary{}; // 0 "&Exit", 1 "&Save", 2 "&Print/Save"
    ui::CellEditor* summaryEditor = nullptr;

    void cmdSaveVitalSign_Click();
    void cmdVitalExit_Click(int index);
    // The limit check of a group after a box's change (the box is unticked again when over).
    void chkAllergy_Click(int index);
    void chkPH_Click(int index);
    void chkFH_Click(int index);
    void cmdEDit_Click();
    void cmdSaveprofile_Click();
    void cmdEXitProfile_Click();
    void cmdSummary_Click(int index);
    // Laboratory page (frmFinalLab.cpp): the list and the tabular view.
    QTableWidget* mshflexLab = nullptr;
    QTableWidget* mshflexLabTabular = nullptr;
    QPushButton* cmdPrintTab = nullptr;
    QPushButton* cmdTabular = nullptr;
    QPushButton* cmdLabView = nullptr;
    std::array<QPushButton*, 2> cmdExitResultL{}; // 0 exit, 1 "Refresh"
    QString strLabCSNumber;                       // Reference of the list row last clicked
    QString strLabRequestNum;                     // its request number
    bool labRowClicked = false;
    void mshflexLab_Click();
    void mshflexLabTabular_Click();
    void cmdTabular_Click();
    void cmdPrintTab_Click();
    void cmdLabView_Click();
    void cmdExitResultL_Click(int index);
    // Heart Station page (frmFinalLab.cpp).
    QTableWidget* mshflexHeart = nullptr;
    QGroupBox* fraHeart = nullptr;
    std::array<QLabel*, 12> lblHEart{};
    std::array<QPushButton*, 3> cmdExitResultE{}; // 0 exit, 1 "Refresh", 2 "View"
    void mshflexHeart_Click();
    void mshflexHeart_DblClick();
    void cmdExitResultE_Click(int index);

    // Window values.
    QString PatientAccountNumber;
    QString PatientFullName;

    void Form_Load();
    void Form_Initialize();
    void Timer1_Timer();
    void Load_PatientInfo();
    void cmdExit_Click();
    void Get_Requests();
    void mshflexProcessed_DblClick(int index);
    void Get_AccountName();
    // True when billing has closed the banner's admission (or visit).
    bool HasBillingDate(const QString& unused = QString());

    // --- The ways out (frmFinalKeys.cpp): the function keys F5 to F11, the
    // request buttons, the refresh pair and the report links.
    // Acts on F5 to F11 (Shift is not looked at); true when the key was one of them.
    bool Form_KeyDown(int key);
    void cmdNextPatient_Click(int index);
    void cmdView_Click(int index);
    void lblReports_Click(int index);
    void lblReports_MouseMove(int index);
    void Show_PHEntry();
    void Show_CSREntry();
    void Open_PostCharges();
    // Routines of the window that nothing calls (frmFinalOlder.cpp). Each
    // acts only while a patient is shown (the banner's name does not begin
    // with a blank).
    // Closes the five exam pickers and the workbench.
    void Close_Workbench();
    // Enter becomes Tab: the key is consumed and the focus moves on; true then.
    bool EnterKeyToTab(int& KeyAscii);
    // The older Post Charges path: the admission search's in-patient option
    // decides between the admission's and the visit's account test.
    void Post_ChargesChecked();
    // Exit (with its question).
    void Exit_IfLoaded();
    // The pickers and the workbench closed without a question, Timer1 stopped.
    void Unload_IfLoaded();
    // The statement of account of the banner's patient (F11).
    void ShowStatementOfAccount();
    // The 13 parameters of the statement of account.
    QVariantList StatementValues();

    // The page strips: a page's loader runs at its first visit while its
    // load-once flag is set (frmFinalResults.cpp).
    void tabSSTab1_Click(int previousTab);
    void tabSSTab2_Click(int previousTab);
    void cmdResultX_Click(int index);
    void cmdResultU_Click(int index);
    void cmdCTexit_Click(int index);
    void cmdNuclear_Click(int index);
    void cmdPulmo_Click(int index);
    void mshflexXray_Click();
    void mshflexUltra_Click();
    void mshflexCT_Click();
    void mshflexPT_Click();
    void mshflexNuclear_Click();
    void mshflexPulmo_Click();
    void Get_UltraResults();
    void Get_CTResults();
    void Get_PTResults();
    void Get_NuclearResults();
    void Get_PulmoResults();
    // Hooks of the laboratory, heart-station and summary-of-medicines pages.
    void Get_LabResults();
    void Get_HeartResults();
    void Load_SummaryOfMedicines();

    // The results viewer's loaders, filled by the results pages.
    void Get_XrayResults();
    void Get_VitalSigns();
    void Get_PatientProfile();
    void Get_ConfinementPeriod();
    void initializetable();
    // Clinical Summary: the summary of the confinement in mshflexClin's current row.
    void ShowClinicalSummary();
    void cmdClinical_Click(int index);
    void mshflexClin_DblClick();

    // The row a grid's selection started from (Row) and where it ends (RowSel).
    int Row(int index) const;
    int RowSel(int index) const;

    // --- Send Requests: the exam lists and the order grid (frmFinalOrders.cpp).
    // The order grid's cells (mshflexOrders shows them; data rows from 1).
    OrderGrid orders;
    // The last department clearance read from PATIENT_DATA..tbpatient2.
    bool ChargeClearance = false;
    // The line the last list click was on.
    QString clickedLine;
    // The six department pickers, loaded hidden by Load_ExamLists.
    frmAudio* audioPicker = nullptr;
    frmHeart* heartPicker = nullptr;
    frmNuclear* nuclearPicker = nullptr;
    frmPTFile* ptPicker = nullptr;
    frmRTfile* rtPicker = nullptr;
    frmCTfile* ctPicker = nullptr;

    void Init_OrderGrid();
    void Load_ExamLists();
    void lstListLaboratory_Click(int index);
    void lstListXray_Click(int index);
    void lstListUltra_Click(int index);
    void lstListOthers_Click(int index);
    bool IsExamOrdered(const QString& line) const;
    void RemoveExamOrder(const QString& line);
    void mshflexOrders_DblClick();
    void cmdLabMore_Click();
    void cmdUltraMore_Click();
    void cmdXrayMore_Click();

    // --- The Save button (frmFinalSave.cpp).
    // Set by Check_PatientRoom when the ward has the patient in another room.
    bool PatientTransferred = false;
    void cmdSave_Click();
    void Check_PatientRoom();
    // True when the requests were written (the request form may still have failed).
    bool Save_Requests();
    // Writes an order row (into the empty row 1, else a new row) and shows it.
    int addOrder(const OrderRow& order);
    // Draws the order grid's cells into mshflexOrders.
    void showOrders();
    ExamCheckList* othersList() const;
    struct ListCheck; // what the laboratory, x-ray and ultrasound lists differ in
    // The list a LIST cell names (the workbench's three and the pickers' six); null for any other name.
    ExamCheckList* examList(const QString& name) const;

protected:
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmFinal(core::AppContext& ctx);
    void buildBanner();
    void buildSendRequests(QWidget* page);
    void buildTracking(QWidget* page);
    void buildResultPages();
    void buildViewResults(QWidget* page);
    QWidget* buildRadiologyPage(int tab);
    QWidget* buildRehabPage();
    QWidget* buildDepartmentPage(bool nuclear);
    QWidget* buildLabPage();
    QWidget* buildHeartPage();
    void loadRadiology(int tab);
    void showRadiologyRow(int tab);
    void printRadiology(int tab);
    void loadDepartment(bool nuclear);
    void buildVitalSigns(QWidget* page);
    void buildProfile(QWidget* page);
    void buildSummary(QWidget* page);
    void limitCheck(const ProfileGroup& group, QCheckBox* const* boxes, int count, int index);
    ProfileTexts profileTexts() const;
    void saveSummary();
    void showDepartmentRow(bool nuclear);
    // Clinical Summary (frmFinalSummary.cpp).
    void buildClinicalSummary(QWidget* page);
    // True when the workbench's own patient is an in-patient: as the patient
    // load decided, or by the same rule before it ran.
    bool ownPatientIsInPatient() const;
    bool selectedPatientIsInPatient() const;
    void restoreWorkbenchPatient();
    // Writes an opened visit into the outpatient globals and the banner (the
    // room box gets `room`); true when its person was read.
    bool showOutPatientVisit(components::FinderOutPatient& visit, const QString& room);
    // Runs a loader inside the error boundary; true when it ran through.
    bool runLoader(const QString& action, void (frmFinal::*loader)());
    void layGrid(QTableWidget* grid);
    void fillList(int member, const QString& kind);
    void Form_Unload();
    // frmFinalKeys.cpp: the account tests of the request buttons.
    void showAccountClosed();
    void showCashBasis();
    bool closedInComponent();
    bool patientShown() const;
    void closePickersAndUnload(bool stopTimer);
    bool clearance(const QString& sql, const QString& column);
    bool hasRight(const QString& column);
    bool bannerInPatient() const;
    QString bannerAdmissionDateTime(QDateTime& when);
    // Hands the banner's patient to the pharmacy and supplies menu.
    void showPharmacyMenu(const QString& revenue);
    bool keyFilter(QObject* watched, QEvent* event);
    void setMeter(int percent);
    bool meterHeld() const;
    void paintMeterOnceSeen();
    // Send Requests (frmFinalOrders.cpp).
    void connectOrders();
    void examListClick(ExamCheckList* list, int index, const ListCheck& check);
    bool bannerAccountClosed(bool& found);
    bool departmentCleared(const QString& member);
    void openRequestWindow(const QString& caption, const QString& department);
    void searchButton(const QString& member, const QString& refusal, const QString& caption, const QString& dept);
    void loadPickers();

    core::AppContext& ctx_;
    std::array<int, 4> anchorRow_{{1, 1, 1, 1}};
    // The admission number of the row each radiology pane shows (x-ray,
    // ultrasound, CT scan): what its printout sends.
    std::array<QString, 3> paneAdmission_;
    bool unloaded_ = false;
    std::optional<bool> ownInPatient_; // set by Load_PatientInfo
    QElapsedTimer meterClock_;
    // A patient's load, from its start: the meter and the window are painted in its course
    // only once it has lasted long enough to be seen (a quicker one is painted when done).
    static constexpr int kMeterDelayMs = 40;
    QElapsedTimer loadClock_;
    bool meterPainted_ = false;
    QList<QPointer<QLineEdit>> boxes_; // the window's line edits, for the load's cursor reset
};

} // namespace workbench
