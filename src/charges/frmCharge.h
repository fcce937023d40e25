#pragma once

#include "charges/ChargeCancellation.h"
#include "charges/ChargePosting.h"
#include "shared/MainWindowControls.h"
#include "ui/EntryGrid.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTableWidget;

namespace core {
class AppContext;
}
namespace packages {
class frmListPackage;
}

namespace charges {

class ChargeLineEntry;

// "Post Charges": the window in which the nurse enters the charges of the
// posting patient line by line in the entry grid. One object serves the whole
// run (instance()); closing it unloads its controls, while the grid's skip
// settings and FixRateItem carry over to the next opening. Modal from the main
// window, modeless from the nurse workbench; it has no close box and closes
// through Exit.
class frmCharge : public QDialog {
    Q_OBJECT
public:
    explicit frmCharge(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmCharge() override;

    // The receivable entry window: the same grid and line entry on a patient
    // chosen in the window itself (frmPostReceivable).
    bool isReceivable() const { return receivable_; }

    // The one window object of the run (ctx.gFrmCharge), created on first use.
    static frmCharge& instance(core::AppContext& ctx);

    // The Post Charge of the main window after its own checks: hands the strip's
    // patient over and shows the window modally. The posting numbers are set
    // before the window is touched, so that its load reads them.
    void PostChargeFromMainWindow(const QString& patientName);
    // The nurse workbench's Post Charges: the banner's patient; refuses a
    // personal account, otherwise shows the window without waiting for it.
    // Answers True when the window was shown (the workbench then closes).
    static bool Open_PostCharges(core::AppContext& ctx, const QString& patientName, const QString& hospNum,
                                 const QString& idNum);
    // The workbench's older Post Charges path: the station's department code
    // in lblDeptCode, caption "POST CHARGES", shown without waiting, and
    // (focusEntryBox) the focus in the entry box.
    static void ShowPostChargesWindow(core::AppContext& ctx, bool focusEntryBox);

    // The main window: its strip (the in/out box is read at load), the rights
    // it applies at every load, and the buttons the receivable mode disables.
    shared::MainWindowControls main;
    std::function<void(const QString& employeeCode)> ApplyUserRights;
    QList<QWidget*> receivableModeButtons;

    // The step of each grid column (Enter in 1, 2, 4, 5, 7): the line entry's.
    std::function<ui::StepResult(int column)> columnStep;
    std::unique_ptr<ChargeLineEntry> lineEntry;

    // The load runs when an opener first touches a closed window, and again after a save.
    void ensureLoaded();
    bool isLoaded() const { return loaded_; }
    virtual void Form_Load();
    void Form_Activate();

    // Window operations.
    void GetPatientRoom(const QString& idnum);
    void InitDepartmentGrid();
    void LoadChargingCodes();
    void LoadSeniorCitizenFlag(const QString& hospnum);
    QString GetIpdPriceFlag(const QString& idnum);
    bool Check_LocationID(const QString& strRevenueID);
    void ApplyCancelRight(const QString& employeeCode);
    void ComputeGrandTotal();
    // Save (print False) and Print/Save (True): the lines posted under a new
    // charge slip for the validated user, then the window loaded again.
    void SaveCharges(bool print);
    PostingHeader postingHeader() const;

    // The posted charges: the list of the admission (List of Charges Entered)
    // with its package lines, and the package tab.
    void ListCharges();
    void ListPackages();
    void mshflexPackage_Click(int row);
    // Re-print ChargeSlip: the slip of the list's current line.
    void ReprintCharges();
    // Cancel Charges and a double click on the list: the current line; a
    // package line cancels its items on that slip.
    void CancelCharges();
    // A double click on the package tab's list: the package's items.
    void CancelPackage(int row);
    // The right-button press on a package line of the list.
    void mshflexList_MouseDown(Qt::MouseButton button);
    // The package breakdown window: IdNum, RefNum, PackageCode, PackageName.
    std::function<void(const QString& idNum, const QString& refNum, const QString& packageCode,
                       const QString& packageName)>
        showPackageCharges;
    // What the lists show, row for row (row 1 is the first line).
    QList<PostedLine> listedCharges;
    QList<PostedLine> listedPackages;

    // Events.
    void vkCommand1_Click(int index);
    void chkDiscounted_Click();
    void txtDoctorID_Enter(int doctor); // 1 or 2
    void cmdDoctor_Click(int doctor);
    void txtDoctor_Enter();
    void vkbtnHemoPckge_Click();
    void vkcmdHelpCode_Click();
    void fraDept_Click();
    void F3();

    // Header.
    QLabel* llbPatientName;
    QLineEdit* txtPxName;
    QLabel* Label8;
    QLineEdit* txtHospNum;
    QLabel* Label7;
    QLineEdit* txtIDNum;
    QLineEdit* txtRoomid; // hidden
    QLabel* Label4;
    QLineEdit* txtDoctorID;
    QLineEdit* txtDoctor;
    QPushButton* cmdDoctor;
    QLabel* Label9;
    QLineEdit* txtDoctorID2;
    QLineEdit* txtDoctor2;
    QPushButton* cmdDoctor2;
    QGroupBox* fmSenior;
    QLabel* Label5;
    QCheckBox* chkDiscounted;
    QPushButton* vkbtnHemoPckge;
    QPushButton* btnHemoPckge; // the older twin, below the visible area
    QPushButton* vkcmdHelpCode;
    QGroupBox* fraDept;
    QTableWidget* grdRevenue;
    QLabel* lblDepartment;

    // The entry grid and its box.
    ui::EntryGrid* entryGrid;
    QTableWidget* mshflexEntry;
    QLineEdit* txtEntry;
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QLineEdit* txtTotal;

    // Commands: indexes 0 Save, 1 Clear, 2 Exit, 3 List of Charges Entered, 5 Print/Save, 8 Delete.
    std::array<QPushButton*, 9> vkCommand1{};
    std::array<QPushButton*, 2> vkcmdOption{}; // Re-print ChargeSlip, Cancel Charges
    // The older twins of Save and Print/Save, outside the visible area: the
    // quantity step enables them, a click runs the command.
    std::array<QPushButton*, 9> Command1{};
    // Alternates the hidden Picture1 between the first two images of ImageList1.
    QTimer* Timer1 = nullptr;
    QLabel* Picture1 = nullptr;
    QList<QPixmap> ImageList1;
    void Timer1_Timer();
    QTabWidget* SSTab1;
    QGroupBox* fraList;
    QTableWidget* mshflexList;
    QLineEdit* txtMessage;
    QGroupBox* fraPackage;
    QTableWidget* mshflexPackage;
    QTableWidget* mshflexPackageList;
    QLineEdit* Text1;
    std::array<QLabel*, 2> lblLabel{};
    QLabel* Label6;
    QLabel* lblCSNum;    // never filled
    QLabel* lblDeptCode; // stays empty; read by the posting
    // The VISA percentage, present but unreachable: Command2 is hidden and disabled.
    QGroupBox* fraVisaOuter;
    QGroupBox* fraVisa;
    QLineEdit* txtVisa;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

    QString PackageName;
    QString StockcardRevenueID; // kept by Check_LocationID for the posting

protected:
    frmCharge(core::AppContext& ctx, QWidget* parent, bool receivable);
    // A click on the grid (onBox False) or on the entry box.
    virtual void entryClicked(bool onBox);
    void closeWindow();
    // Clear's work: the current row deleted, the rows renumbered, the total
    // recomputed and the focus in the entry box.
    void clearCurrentRow();
    void buildOlderControls();
    QString employeeCode() const;
    void guard(const QString& action, const std::function<void()>& handler);
    core::AppContext& ctx_;
    bool loaded_ = false;

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void build();
    void unloadControls();
    void loadPostingPatient();
    ui::StepResult acceptTyped(int column);
    void showPostedLines(QTableWidget* grid, const QList<PostedLine>& lines);
    bool hasCancelRight();
    // The refusals, the question and the validation, then the cancellation.
    void cancelLines(const QList<PostedLine>& lines, bool isPackage);

    bool receivable_ = false;
    bool closing_ = false;
    // The admission package picker of the HEMO Package buttons, created on first use.
    std::unique_ptr<packages::frmListPackage> listPackage_;
};

} // namespace charges
