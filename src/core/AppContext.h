#pragma once

// The process-wide state of the program. One AppContext is created by the
// application (or by a test over its own database) and handed by reference to
// every window and service. Members keep the names the system gives them.

#include "core/Money.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class Connection;
}
namespace ui {
class Messages;
class ModalHook;
} // namespace ui
namespace shared {
class clsBuildPack;
}
namespace shared::reports {
class Report;
}
namespace components {
class ActiveUser;
class ClaimEntry;
class CodeDialog;
class CodeLookup;
class DrugItem;
class DrugListing;
class FinderDialog;
class PatientLoader;
class IssuedItems;
class RequestList;
class ResultList;
class StayList;
class StayResultList;
class ViewerPanel;
class clsGlobal;
class SessionContext;
} // namespace components
namespace charges {
class frmCharge;
}
namespace flowsheet {
class clsSaveTreatmentRecord;
}
namespace shared {
class frmSearch;
}
namespace workbench {
class clsLaboratoryTabularFormat;
class frmFinal;
} // namespace workbench

class QDialog;
class QWidget;

namespace core {

// Station constants, set by InitStationInfo and start-up.
struct StationInfo {
    QString gStationCode;
    QString gStationName;
    QString gPasswordDeptCode;
    bool gTypedDeptColumn = false;
    QString gDepartmentCode;
    QString gDeptTitle;
    QString gStationSectionId; // nothing fills it: empty throughout a run
};

// The signed-in session.
struct Session {
    components::ActiveUser* gActiveUser = nullptr; // owned by the main window
    db::Connection* gConnection = nullptr;         // the shared connection
    QString gLoginEmployeeCode;
    QDateTime gServerDateTime; // last reading of LoadServerDate; not a clock
    qint64 loginSequence = 0;  // logsequence of this run's log-in row; 0 until it is written
};

// PATIENT_DATA..tbhospitalInfo as start-up reads it.
struct HospitalInfo {
    QString gCompany;
    QString gClientName;
    QString gAddress1;
    QString gPhoneNum;
    bool gScdgetipdprice = false;
    bool gPharmacyByGeneric = false;
    QString gAllowZeroOnHand; // kept as text; the entry grids read it as a switch
    QString gHospitalName;    // nothing fills it
    QString gHospitalAddress; // nothing fills it
};

// HEMODIALYSIS..tbKidneySettings.
struct UnitSettings {
    QString gHemoPackageId;
    bool gEnableAssessment = false;
    bool gAllowEditAmount = false;
    bool gAllowRegisterPatient = false;
    bool gAllowPrintRequestForm = false;
    QString gRevenueID;
    bool gIsAllowPostChargePersonalAccount = false;
    QString gChargeslipSuffix;
    QString gSlipNumberSuffix;
};

// Switches of HEMODIALYSIS..tbHemo_settings: the mark-up switches
// (LoadMarkupSettings) and the pricing and workflow switches (LoadHemoSettings),
// with the state of the surcharge rules.
struct SurchargeSwitches {
    bool gIsAllowNewHemoStatRate = false;
    bool gIsAllowHolidayRate = false;
    bool gIsAllowAfterFivePMRate = false;
    bool gIsAllowWeekendRate = false;
    bool gIsAllowAfterFiveLabChemOnly = false;
    bool gIsAllowAfterFiveAllRevenues = false;
    bool gIsAssesmentMarkUp = false;
    bool gIsPostChargeMarkUp = false;
    bool gIsAllowafter11amMarkup = false;
    bool gIsAllowOFWRate = false;
    bool gIsAllowOPDShowLabSpecimen = false;

    bool gIsAllowAssessmentRateG = false;
    bool gIsAllowHMORate = false;
    bool gAllowhmosocializedpricing = false;
    bool gAllowPackageChecking = false;
    bool gIsAllowHmoPriceToAllpatients = false;
    bool gAllowToDischargePatients = false;
    bool gAllowToRegisterOPD = false;
    bool gIsForBIR = false;
    bool gIsAllowCancelBatchPackage = false;
    bool gActivatePNF = false; // the formulary switch
    bool gIsAllowSocializedPricingForstocks = false;

    // The surcharge rules: a holiday found on the server date gHolidayDate; the base price
    // that ComputeMarkedUpPrice marks up.
    bool gHolidayFound = false;
    QDate gHolidayDate;
    Money gMarkupBasePrice;
};

// The selected patient of the whole program.
struct SelectedPatient {
    QString gSelectedHospNum;
    QString gSelectedIdNum;
    QString gListIdNum;
    QString gPatientType; // "I", "O", "W"
    QString gRoomClassID; // "A" for outpatients
    QString gPostingHospNum;
    QString gPostingIdNum;
    QString gPatientStatusCaption;
    QString gAccountNum; // account number of the patient last picked in the cash list
};

// Answers of the validation dialogs.
struct ValidatedUser {
    bool gUserValidated = false;
    QString gValidatedUserId;
    QString gCancelReason;
    bool gCancelReasonRequired = false;
    QString gCancelRemarks;
    bool gReturnReasonRequired = false; // a return's reason must hold more than 5 letters
};

// Registration mode flags and other window-to-window values.
struct Flow {
    bool gRegisterSelectedPatient = false;
    bool gUpdateRegistration = false;
    bool gEditFromPatientList = false;
    bool gSearchByHospNum = false;
    bool gSearchPatientOpened = false;
    bool gUnpaidBalanceAllowed = false;
    bool gNewRegistration = false;
    QString gResultEntryMode;
    QString gStockCardType;
    QString gCashSearchName;
    QString gCashSearchText; // the name the cash patient picker searches at once
    // Hand-overs of the shared lookups (LoadOldAccountBalance, GenerateChargeSlipFormat).
    bool gHasOldBalance = false;
    core::Money gOldBalanceAmount;
    QString gFormattedChargeSlip;
    // The exam and machine lookup (frmSearcher): its mode, the initial search text
    // and the exam picked (code and name).
    bool gSearcherMachineMode = false;
    QString gSearcherText;
    QString gSearcherPick;
    QString gSearcherPickName;
    // The charge entry: the receivable mode of the charge window, the slip number
    // drawn by the current entry, the package picker's grid layout, the in-patient
    // price flag asked for the posting patient, the stock location of the last
    // stock department or item search.
    bool gReceivableEntryMode = false;
    bool gChargeSlipDrawn = false;
    bool gPackageForReceivable = false;
    bool gUseMainWindowPatient = false;
    QString gLocationID;
    // The item code of the package builder's edit-grid row last clicked.
    QString gSelectedPackageItemCode;
    // The code of the package last accepted in the assessment's package picker;
    // the assessment window clears it when it opens and after a save.
    QString gAssessPackageCode;
    // The packages: the department entries the older assessment form has
    // accepted since it opened and the package loads asked of it (both reset
    // when it closes); a copy of the charge-grid package picker into the
    // older receivable form's grid (never cleared).
    int gEnteredRowCount = 0;
    int gAssessPackageLoads = 0;
    bool gReceivablePackageAdded = false;
    // The cash communication windows the cash patient picker reaches in cash
    // mode, set by the main window: closing the cash list when it is open, and
    // showing the cash patient form modally. Unset, the step does nothing.
    std::function<void()> closeCashList;
    std::function<void(QWidget* parent)> openCashForm;
    // The cash patient picker shown modally with no form to fill, for the
    // windows below the cash assessment. Set by the main window.
    std::function<void(QWidget* parent)> openCashPicker;
};

// The report frame's state and the dates and times the report windows hand on.
struct ReportState {
    std::shared_ptr<shared::reports::Report> gCurrentReport; // the one report being prepared or shown
    QString gRangeStartDate;                                 // "mm/dd/yyyy", set by frmReportRange
    QString gRangeEndDate;
    QString gLedgerAdmTime; // "hh:mmAM/PM", set by frmLedger
    QString gLedgerDcrTime;
    QString gLedgerIdNum; // the admission the two times above belong to
    QString printToFile;  // tests only: printing writes this PDF file instead of using a printer
};

// What the nurse workbench writes for the windows it opens, and what it asks
// of the main window. None of the values is reset when the workbench closes.
struct WorkbenchValues {
    double gHospitalBillSummarized = 0; // 0 when the summary has no row or a Null
    QString gPendingExamText;
    QString gPendingExamSuffix;
    QString gAttendingDoctorCode;
    QString gAdmissionDate; // out-patients only
    QString gDischargeDate; // out-patients only; empty while not discharged
    QString gRoomID;        // "OPD", out-patients only
    QString gPatientAddress;
    QString gPatientCompany;
    QString gRequestStat;
    QString gRequestRemarks;
    QString gRequestSpecimen; // the specimen chosen in the remarks dialog; empty when none
    QString gSpecimenID;      // the specimen chosen in the specimen picker; empty when none
    // The remarks dialog's properties, kept for the run as its one object keeps them.
    QString remarksExamID;
    QString remarksDeptID;
    // The nine load-once flags of the clinical record: True loads the page at
    // its next visit (setAllTabFlags sets them).
    bool gFinalXrayTabFlag = false;
    bool gFinalUltrasoundTabFlag = false;
    bool gFinalCTTabFlag = false;
    bool gFinalLabTabFlag = false;
    bool gFinalHeartTabFlag = false;
    bool gFinalRehabTabFlag = false;
    bool gFinalNuclearTabFlag = false;
    bool gFinalPulmonaryTabFlag = false;
    bool gFinalSummaryTabFlag = false;
    void setAllTabFlags()
    {
        gFinalXrayTabFlag = gFinalUltrasoundTabFlag = gFinalCTTabFlag = gFinalLabTabFlag = gFinalHeartTabFlag = true;
        gFinalRehabTabFlag = gFinalNuclearTabFlag = gFinalPulmonaryTabFlag = gFinalSummaryTabFlag = true;
    }
    // The patient type of the patient list's selected row ("I" in-patient);
    // no value when no row is selected. Set by the main window.
    std::function<std::optional<QString>()> selectedPatientType;
    // A sub-item of the patient list's selected row (5 the billing date, 6 the
    // patient type); no value when no row is selected. Set by the main window.
    std::function<std::optional<QString>(int subItem)> selectedPatientItem;
    // "PH" or "CS": the kind the workbench's Pharmacy or Central Supplies button chose.
    QString gRequestType;
    // Closes the patient search window when it is open. Set by the main window.
    std::function<void()> closePatientSearch;
    // Whether option `index` of the admission search (0 in-patients, 1
    // out-patients, 2 cash) is selected; false while the search is closed.
    // Set by the main window.
    std::function<bool(int index)> patientSearchOption;
    // The windows of the modules above the workbench that its keys and buttons
    // open, set by the main window (none set: the key or button does nothing).
    // The discharge menu with the admission's date ("MM/DD/YYYY") and time
    // ("hh:mm:ss AM/PM"); the discharge order; the charge entry for the
    // banner's patient, shown without waiting (true when it was shown).
    std::function<void(QWidget* parent, const QString& admDate, const QString& admTime)> openDischargeMenu;
    std::function<void(QWidget* parent)> openDischargeOrder;
    std::function<bool(const QString& patientName, const QString& hospNum, const QString& idNum)> openPostCharges;
    // The older Post Charges path's opening of the charge entry: the station's
    // department code in its department label, caption "POST CHARGES",
    // modeless, and (focusEntryBox) the focus in its entry box.
    std::function<void(bool focusEntryBox)> openOlderPostCharges;
};

// Workstation settings (settings file and command line), not from the database.
struct LocalSettings {
    QString dataFolder;       // embedded data folder
    QString serverConnection; // ODBC connection string; empty = embedded
    QString programFolder;    // folder of the executable (Reports, pictures, character)
    bool demo = false;        // load the demo data into a new folder or one without data of its own
    // Access-code scrambler constants; never shown or logged. The defaults are
    // those the demo data's access codes are stored under; the settings file
    // gives a hospital's own.
    QString scramblerKey = QStringLiteral("KIDNEYSERVICE");
    int scramblerStart = 0x5C;
    int scramblerModulus = 256;
};

class AppContext {
public:
    StationInfo station;
    Session session;
    HospitalInfo hospital;
    UnitSettings unit;
    SurchargeSwitches surcharge;
    SelectedPatient patient;
    ValidatedUser validated;
    Flow flow;
    LocalSettings local;
    ReportState report;
    WorkbenchValues workbench;

    // Services; owned by the application or the test fixture.
    ui::Messages* messages = nullptr;
    ui::ModalHook* modalHook = nullptr; // tests only; null = real modal loop
    components::FinderDialog* gFinderDialog = nullptr;
    components::CodeDialog* gCodeDialog = nullptr;
    // The diagnosis-code search, created at start-up (components::CodeLookup::instance).
    std::shared_ptr<components::CodeLookup> gCodeLookup;
    std::shared_ptr<shared::frmSearch> gFrmSearch; // the shared lookup dialog, created on first use
    // The session record and the session context component, each created on first use
    // (components::clsGlobal::instance, components::SessionContext::instance).
    std::shared_ptr<components::clsGlobal> gSessionRecord;
    std::shared_ptr<components::SessionContext> gSessionContext;
    // The drug components and the charge entry window, created on first use.
    std::shared_ptr<components::DrugItem> gDrugItem;
    std::shared_ptr<components::DrugListing> gDrugListing;
    // The second list: by generic name when gPharmacyByGeneric, else by brand name.
    std::shared_ptr<components::DrugListing> gDrugPicker;
    // The patient record loader, created on first use (components::PatientLoader::instance).
    std::shared_ptr<components::PatientLoader> gPatientLoader;
    // The issued-items list, created on first use (components::IssuedItems::instance).
    std::shared_ptr<components::IssuedItems> gIssuedItems;
    // The credit-memo remarks picker, created on first use (shared::frmCMRemarks::instance):
    // its last pick lives as long as the run.
    std::shared_ptr<QDialog> gFrmCMRemarks;
    // The posted list and the pending returns of the returns window, created on first use.
    std::shared_ptr<QDialog> gFrmListPosted;
    std::shared_ptr<QDialog> gFrmPendingReturnedItems;
    // The returns window and the pharmacy and supplies menus, created on first use.
    std::shared_ptr<QDialog> gFrmReturn;
    std::shared_ptr<QDialog> gFrmPharmacyRequest;
    std::shared_ptr<QDialog> gFrmCSRRequest;
    // The pharmacy and supply request windows, created on first use.
    std::shared_ptr<QDialog> gFrmPHEntry;
    std::shared_ptr<QDialog> gFrmCSREntry;
    std::shared_ptr<charges::frmCharge> gFrmCharge;
    // The cash assessment window, created on first use.
    std::shared_ptr<QDialog> gFrmAssessmentEntry;
    // The insurer's claim-form component, created on first use (components::ClaimEntry::instance).
    std::shared_ptr<components::ClaimEntry> gClaimEntry;
    // The flow-sheet record gTreatmentRecord, created on first use
    // (flowsheet::clsSaveTreatmentRecord::instance).
    std::shared_ptr<flowsheet::clsSaveTreatmentRecord> gTreatmentRecord;
    // The ward-work request component, created on first use (components::RequestList::instance).
    std::shared_ptr<components::RequestList> gRequestList;
    // The ward-work result, stay and stay-result components, created on first use (their instance()).
    std::shared_ptr<components::ResultList> gResultList;
    std::shared_ptr<components::StayList> gStayList;
    std::shared_ptr<components::StayResultList> gStayResultList;
    // The laboratory result viewer, created on first use (components::ViewerPanel::instance).
    std::shared_ptr<components::ViewerPanel> gViewerPanel;
    // The laboratory table builder of the workbench, created on first use.
    std::shared_ptr<workbench::clsLaboratoryTabularFormat> gLabTabularFormat;
    // The package store gBuildPack, created on first use (shared::clsBuildPack::instance).
    std::shared_ptr<shared::clsBuildPack> gBuildPack;
    // The nurse workbench while it is loaded (workbench::frmFinal::instance); null when closed.
    std::shared_ptr<workbench::frmFinal> gFrmFinal;

    db::Connection& db() const; // the shared connection; throws when there is none
};

} // namespace core
