#pragma once

#include "shared/MainWindowControls.h"
#include "shared/frmLedger.h"
#include "shared/frmReportRange.h"
#include "shell/UserRights.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <utility>

class QAction;
class QCloseEvent;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenuBar;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace core {
class AppContext;
}
namespace patients {
class frmHemoPatients;
}
namespace registration {
class frmSearchPatient;
}
namespace shared {
class clsOutpatientSearch;
}

namespace shell {

class Announcer;

// A form timer: Enabled and Interval as separate states. With no interval an
// enabled timer never fires; its handler runs only when called directly.
class FormTimer : public QTimer {
    Q_OBJECT
public:
    explicit FormTimer(QObject* parent = nullptr) : QTimer(parent) {}
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

// The main window: the MDI parent holding the working windows, the command
// strip, the selected-patient strip, the menus and the status bar.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(core::AppContext& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // The strip controls handed to the working windows.
    const shared::MainWindowControls& controls() const { return controls_; }

    // Refills the patient list with the whole list (the seven columns).
    void ReloadPatientList();
    void ShowListLoading();
    void HideListLoading();
    // The notice count: announces open discharge notices or hides the character.
    void CountDischargeNotices();
    void AnnounceDischargeNotice();
    // Closes every working window but the patient list and the main window.
    void CloseChildForms();
    // The request cancellation: the request list modally, then the picked
    // request's cancellation window, not modal. Nothing calls it.
    void OpenRequestCancellation();
    // Does nothing but call OpenRequestCancellation; nothing calls it.
    void CallRequestCancellation() { OpenRequestCancellation(); }
    // The handler of a former toolbar, by its button key (any letter case):
    // "ASSESS", "HEMODIALYSISTRANSACTION", "LEDGER", "RECEIVABLE", "EXIT";
    // any other key does nothing. Nothing calls it.
    void HandleToolbarButton(const QString& buttonKey);

    // Register and "Hemodialysis Transaction": the admission search, without
    // waiting, after turning off the buttons it gives back when it closes.
    void ShowSearchPatient();
    registration::frmSearchPatient* searchPatient() const;

    // The toolbar commands: each tests, in its order, the right, the patient,
    // the billing date and the account rule, sets the hand-over values and
    // opens its window.
    void cmdPatientList_Click();
    void cmdCash_Click();
    void cmdResultEntry_Click();
    // "Post &Charge": the posting checks, then the charge entry for the strip's patient.
    void cmdPostCharge_Click();
    void cmdDatasheet_Click();
    void cmdCSRRequest_Click();
    void cmdPharmacy_Click();
    void cmdClosePatient_Click();

    // The menu commands.
    void mnuPatientList_Click();
    void mnuLedger_Click();
    void mnuMLedger_Click();
    void mnuReceivable_Click();
    void mnuUserSetting_Click();
    void mnuAssessment_Click();
    void mnuCash_Click();
    // The date-range report items: WhatReport (null: left as it is), ReportType, shown modally or not.
    void OpenReportRange(const QString* whatReport, int reportType, bool modal);
    void mnuStockCard_Click(const QString& stockCardType);
    void mnuOnHand_Click();
    void mnuHemoPriceList_Click();
    // Reached by no menu item: the on-hand printout of the central supply's
    // stock only, and the assessment status list and the walk-in file update,
    // each shown modally.
    void PrintOnHandSupplies();
    void ShowAssessStatus();
    void ShowWalkInUpdate();
    void mnuCF4_Click();
    void mnuBuildPack_Click();
    // "Build Machine" of the Maintenance menu: the machine master, modal, for an
    // employee whose rights row has isMaintenance.
    void mnuMachine_Click();
    // The "Discharge Notice" command of the Maintenance menu.
    void mnuDischargeNotice_Click();
    void mnuReportStatus_Click();
    void mnuViewResults_Click();
    void mnuChange_Click();
    void mnuSetup_Click();
    void mnuUserLogs_Click();
    void mnuLock_Click();
    void mnuPrevious_Click();
    void mnuAbout_Click();

    // The rights last applied (ApplyUserRights); the commands test them as
    // well as their button's state.
    UserRights userRights;

    // The one date-range report window of the run (created on first use; it
    // keeps WhatReport between openings) and the ledger shown without waiting.
    shared::frmReportRange* reportRange();
    shared::frmLedger* openLedger() const { return ledger_.data(); }

    // The patient list child; the main window does not own it (its sub-window does).
    // Also wires the list's Receivable Entry link.
    void setPatientList(patients::frmHemoPatients* list);
    // The list's Receivable Entry: the toolbar buttons enabled, the window shown modally.
    void OpenReceivableEntry();
    patients::frmHemoPatients* patientList() const { return patientList_; }

    // The announcer character (owned).
    void setAnnouncer(std::unique_ptr<Announcer> agent);
    Announcer* Agent1() const { return agent_.get(); }

    // Runs once when the window closes (the shut-down).
    void setUnloadHandler(std::function<void()> handler) { unload_ = std::move(handler); }

    // The MDI client's picture; a file that cannot be read keeps the current one.
    bool setBackgroundPicture(const QString& file);
    QString backgroundPicture() const { return backgroundFile_; }

    // The caption. A maximised working window does not add its own title to
    // it, and restoring or minimising one does not bring back an older one:
    // whatever a child window writes to the title, this caption stays.
    void setWindowTitle(const QString& caption);

    // Whether the selected-patient strip shows its boxes in one row (wide
    // windows) or the numbers below the name (narrow ones).
    bool isPatientStripOneRow() const;
    // The menu bar, given the window's titles the first time it is asked for (at the latest
    // when the window is first shown).
    QMenuBar* menuBar();
    void setVisible(bool visible) override;

    // First panel of the status bar.
    void setStatusPanelText(const QString& text);
    QString statusPanelText() const;

    // Client area.
    QMdiArea* mdiArea = nullptr;

    // Command strip.
    QWidget* Picture1 = nullptr;
    QToolButton* cmdRegister = nullptr;
    QToolButton* cmdPatientList = nullptr;
    QToolButton* cmdCash = nullptr;
    QToolButton* cmdResultEntry = nullptr;
    QToolButton* cmdPostCharge = nullptr;
    QToolButton* cmdDatasheet = nullptr;
    QToolButton* cmdCSRRequest = nullptr;
    QToolButton* cmdPharmacy = nullptr;

    // Selected-patient strip.
    QFrame* fraPat = nullptr;
    QLabel* lblSelectedPatient = nullptr;
    QLineEdit* txtPatName = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtPatInOut = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdClosePatient = nullptr;

    QFrame* fraHidden = nullptr;
    QLineEdit* txtBillingDate = nullptr;

    QStatusBar* sbStatusBar = nullptr;

    FormTimer* tmrNotice = nullptr;
    FormTimer* tmrMerlin = nullptr;
    FormTimer* Timer1 = nullptr;

    // Menu bar.
    QMenu* mnuFile = nullptr;
    QAction* mnuPatientList = nullptr;
    QAction* mnuCashAssessment = nullptr;
    QAction* mnuPostCharge = nullptr;
    QAction* mnuLedger = nullptr;
    QAction* mnuReceivable = nullptr;
    QAction* mnuUserSetting = nullptr;
    QAction* mnuExit2 = nullptr;

    QMenu* mnuRequest = nullptr;
    QAction* mnuAssessment = nullptr;
    QAction* mnuSep3 = nullptr;
    QAction* mnuHemoTransac = nullptr;
    QAction* mnuCash = nullptr;
    QAction* mnusep = nullptr;
    QAction* mnuExit = nullptr;

    QMenu* mnuResult = nullptr;
    QAction* mnuResultEntry = nullptr;
    QAction* mnuRandomResult = nullptr;
    QAction* mnuSep2 = nullptr;
    QAction* mnuResultInquiry = nullptr;

    QMenu* mnuReport = nullptr;
    QMenu* mnuA = nullptr;
    QAction* mnuAuditAll = nullptr;
    QAction* mnuAuditInPatient = nullptr;
    QAction* mnuAuditOutPatient = nullptr;
    QAction* mnuAuditCash = nullptr;
    QMenu* mnuPerItem = nullptr;
    QAction* mnuMisc = nullptr;
    QAction* mnuStocks = nullptr;
    QMenu* mnuMonth = nullptr;
    QAction* mnuMonthAll = nullptr;
    QAction* mnuMonthInPatient = nullptr;
    QAction* mnuMonthOutPatient = nullptr;
    QAction* mnuMonthCash = nullptr;
    QAction* mnuComm = nullptr;
    QAction* mnuDaily = nullptr;
    QAction* mnuReportDailyTrans = nullptr;
    QAction* mnuMonthTrans = nullptr;
    QAction* mnuReportAdjustment = nullptr;
    QAction* mnuCensus = nullptr;
    QMenu* mnuStockReport = nullptr;
    QAction* mnuSupplies = nullptr;
    QAction* mnuMedS = nullptr;
    QAction* mnuOnHand = nullptr;
    QAction* mnuHemoPriceList = nullptr;
    QAction* mnuseparators = nullptr;

    QAction* mnuMLedger = nullptr; // a title without items

    QMenu* mnuEntries = nullptr; // hidden; shown only as a pop-up
    QAction* mnuCF4 = nullptr;

    QMenu* mnuMaintenance = nullptr;
    QAction* mnuBuildPack = nullptr;
    QAction* mnuMachine = nullptr;
    QAction* mnuDischargeNotice = nullptr;
    QAction* mnuReportStatus = nullptr;
    QAction* mnuViewResults = nullptr;
    QAction* mnuChange = nullptr;
    QAction* mnuSetup = nullptr;
    QAction* mnuUserLogs = nullptr;
    QAction* mnuLock = nullptr;

    QAction* mnuPrevious = nullptr; // a title without items
    QAction* mnuAbout = nullptr;    // a title without items

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window of the client area closed: the connection gives back what it holds beyond need.
    void releaseMemoryOfClosedWindows();
    qsizetype openWindows_ = 0;

    void buildCommandStrip();
    void buildMenus();
    void buildStatusBar();
    void arrangeStrip(bool oneRow);
    // The strip's bold name box and measures, set once before it is first laid out.
    void measureStrip();
    void connectCommands();
    // Shows the refusal of a missing right and answers true when the right or
    // the button's enabled state is missing.
    bool refusedRight(bool right, const QWidget* button);
    bool refusedNoPatient();
    void showPatientList(bool maximised);
    void closePatientSearch();
    void openWardRequest(bool right, QToolButton* button, bool supplies);
    // Shows the password gate with its code; true when the right password was entered.
    bool passedPasswordGate(int getForm);

    core::AppContext& ctx_;
    shared::MainWindowControls controls_;
    patients::frmHemoPatients* patientList_ = nullptr;
    QPointer<QWidget> searchPatient_; // the open admission search
    std::unique_ptr<Announcer> agent_;
    std::unique_ptr<QDialog> cancellation_; // the request cancellation window
    std::function<void()> unload_;
    bool unloaded_ = false;
    QString backgroundFile_;
    QString caption_;
    QHBoxLayout* stripRow1_ = nullptr;
    QHBoxLayout* stripRow2_ = nullptr;
    int stripOneRowWidth_ = 0;
    bool stripOneRow_ = true;
    bool stripMeasured_ = false;
    QList<QAction*> barEntries_;                            // the titles not yet on the menu bar, in order
    QList<std::pair<QToolButton*, QString>> stripPictures_; // the command buttons' pictures, not yet set
    std::future<QList<QImage>> stripImages_;                // those pictures, read on another thread
    bool settingCaption_ = false;
    QLabel* sbPanel1_ = nullptr;
    QPointer<shared::frmReportRange> reportRange_;
    QPointer<shared::frmLedger> ledger_;
    std::shared_ptr<shared::clsOutpatientSearch> outpatients_;
};

// Enables or disables a menu title together with its drop-down.
void setMenuEnabled(QMenu* menu, bool on);
bool isMenuEnabled(const QMenu* menu);

} // namespace shell
