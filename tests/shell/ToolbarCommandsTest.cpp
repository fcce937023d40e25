#include "assessment/frmAssessment.h"
#include "charges/frmChargeSlipVerification.h"
#include "components/claims/ClaimEntry.h"
#include "components/session/SessionContext.h"
#include "core/Money.h"
#include "patients/PatientListView.h"
#include "patients/frmDischargeMenu.h"
#include "patients/frmHemoPatients.h"
#include "registration/frmSearchPatient.h"
#include "shared/ChargePricing.h"
#include "shared/PriceList.h"
#include "shared/ReportTestSupport.h"
#include "shared/frmLedger.h"
#include "shared/frmOPDsettings.h"
#include "shared/frmReportRange.h"
#include "shared/reports/frmReportviewer.h"
#include "shell/MainCommands.h"
#include "shell/UserRights.h"
#include "shell/frmDeletePassword.h"
#include "shell/frmMain.h"
#include "shell/frmStandBy.h"
#include "shell/frmTrails.h"
#include "shell/frmUserSetting.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"
#include "workbench/frmFinal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using shell::frmMain;

const QString kInformation = QStringLiteral("Information");
const QString kMessage = QStringLiteral("Message");

// Admissions of the cases: in-patients with a classed room, a room without a
// class, a room the room master lacks; out-patients on their own account, on
// an empty account and on a company account.
void insertAdmissions(test::TestDatabase& db)
{
    db.insert(QStringLiteral("BUILD_FILE..tbCoRoomClass"), {{"roomclassid", "B"}});
    db.insert(QStringLiteral("BUILD_FILE..tbcoroom"), {{"roomid", "P305"}, {"RoomClassID", "B"}});
    db.insert(QStringLiteral("BUILD_FILE..tbcoroom"), {{"roomid", "X100"}, {"RoomClassID", QVariant()}});
    const auto inpatient = [&db](const char* id, const char* hosp, const char* room) {
        db.insert(QStringLiteral("PATIENT_DATA..tbPatient"),
                  {{"Idnum", id}, {"HospNum", hosp}, {"AccountNum", hosp}, {"Roomid", room}});
    };
    inpatient("260146", "10020112", "P305");
    inpatient("260147", "10020113", "X100");
    inpatient("260148", "10020114", "Z999");
    const auto outpatient = [&db](const char* id, const char* hosp, const QVariant& account) {
        db.insert(QStringLiteral("PATIENT_DATA..tbOutPatient"),
                  {{"Idnum", id}, {"Hospnum", hosp}, {"AccountNum", account}});
    };
    outpatient("5001B", "10020031", "10020031");
    outpatient("5002B", "10020045", "");
    outpatient("5003B", "10020150", "MAXICARE");
    // Ward-request clearances: medicines only for 260146; 260147 has a row of Nulls.
    db.insert(QStringLiteral("PATIENT_DATA..tbpatient2"), {{"idnum", "260146"}, {"OkeyPH", 1}, {"OkeyCS", 0}});
    db.insert(QStringLiteral("PATIENT_DATA..tbpatient2"), {{"idnum", "260147"}});
}

shell::UserRights allRights()
{
    shell::UserRights r;
    r.found = true;
    r.isRegister = r.isCashAssessment = r.isNurseActivity = r.isPostCharge = r.isCSRReqeust = r.isPHRequest = true;
    r.isMaintenance = r.isReports = r.isPatientLedger = true;
    return r;
}

// The main window with its patient list, both over a small database.
class Commands : public ::testing::Test {
protected:
    void SetUp() override
    {
        insertAdmissions(tc.database);
        // The charge entry applies the employee's rights again as it loads.
        tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"), {{"EmpID", "DEMO"},
                                                                               {"isRegister", 1},
                                                                               {"isCashAssessment", 1},
                                                                               {"isNurseActivity", 1},
                                                                               {"isPostCharge", 1},
                                                                               {"isCSRReqeust", 1},
                                                                               {"isPHRequest", 1},
                                                                               {"isMaintenance", 1},
                                                                               {"isReports", 1},
                                                                               {"isPatientLedger", 1}});
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        tc.ctx.station.gDepartmentCode = QStringLiteral("KS");
        w = std::make_unique<frmMain>(tc.ctx);
        list = new patients::frmHemoPatients(tc.ctx, w->controls());
        w->mdiArea->addSubWindow(list);
        w->setPatientList(list);
        shell::ApplyUserRights(*w, allRights());
    }

    // Puts one row into the patient list and selects it as a click would.
    void select(const QString& hosp, const QString& id, const QString& billing, const QString& inOut)
    {
        patients::PatientListView* lv = list->ListView1;
        lv->clearColumns();
        for (int i = 0; i < 7; ++i)
            lv->addColumn(QString::number(i), 1000);
        lv->setRows({{hosp, id, QStringLiteral("PATIENT, A"), QString(), QString(), billing, inOut}});
        lv->selectRow(0);
        w->txtHospNum->setText(hosp);
        w->txtIDNum->setText(id);
        w->txtPatName->setText(QStringLiteral("PATIENT, A"));
        w->txtBillingDate->setText(billing);
        w->txtPatInOut->setText(inOut);
        tc.ctx.patient.gSelectedHospNum = hosp;
        tc.ctx.patient.gSelectedIdNum = id;
    }

    QStringList shownTexts() const { return tc.messages.texts(); }

    test::TestContext tc;
    std::unique_ptr<frmMain> w;
    patients::frmHemoPatients* list = nullptr;
};

enum class Cmd { PostCharge, Cash, Nurse, Pharmacy, Csr, Datasheet };

// The handlers themselves: a disabled button cannot be clicked, but the
// handlers still test their button.
void run(frmMain& w, Cmd c)
{
    switch (c) {
    case Cmd::PostCharge:
        w.cmdPostCharge_Click();
        break;
    case Cmd::Cash:
        w.cmdCash_Click();
        break;
    case Cmd::Nurse:
        w.cmdResultEntry_Click();
        break;
    case Cmd::Pharmacy:
        w.cmdPharmacy_Click();
        break;
    case Cmd::Csr:
        w.cmdCSRRequest_Click();
        break;
    case Cmd::Datasheet:
        w.cmdDatasheet_Click();
        break;
    }
}

struct RefusalCase {
    const char* name;
    Cmd command;
    // Set before the command; the patient is selected unless hosp is empty.
    const char* hosp;
    const char* id;
    const char* billing;
    const char* inOut;
    bool personalSetting; // gIsAllowPostChargePersonalAccount
    std::function<void(frmMain&, core::AppContext&)> arrange;
    QString text;
    QString title;
    ui::Icon icon;
};

const auto noRight = [](frmMain& w, core::AppContext&) {
    shell::UserRights r = allRights();
    r.isPostCharge = r.isCashAssessment = r.isNurseActivity = r.isPHRequest = r.isCSRReqeust = false;
    shell::ApplyUserRights(w, r);
    // A window that enables the buttons again grants nothing.
    for (QToolButton* b : {w.cmdPostCharge, w.cmdCash, w.cmdResultEntry, w.cmdPharmacy, w.cmdCSRRequest})
        b->setEnabled(true);
};
const auto buttonOff = [](frmMain& w, core::AppContext&) {
    for (QToolButton* b : {w.cmdPostCharge, w.cmdCash, w.cmdResultEntry, w.cmdPharmacy, w.cmdCSRRequest})
        b->setEnabled(false);
};
const auto nothing = [](frmMain&, core::AppContext&) {};
const auto receivable = [](frmMain&, core::AppContext& ctx) { ctx.flow.gReceivableEntryMode = true; };

const QString kRights = shell::kNoRightsText;
const QString kOpens; // the command opens its window: no message

const RefusalCase kRefusals[] = {
    // Post Charge: right, patient, billing date (not in receivable mode), personal account.
    {"PostChargeButtonOff", Cmd::PostCharge, "10020112", "260146", "", "I", false, buttonOff, kRights, kInformation,
     ui::Icon::Information},
    {"PostChargeNoPatient", Cmd::PostCharge, "", "", "", "", false, nothing, shell::kSelectPatientText, QString(),
     ui::Icon::None},
    {"PostChargeBilled", Cmd::PostCharge, "10020112", "260146", "03/01/2026", "I", false, nothing,
     shell::kAccountClosedPostChargeText, kMessage, ui::Icon::Warning},
    {"PostChargeBilledInReceivableMode", Cmd::PostCharge, "10020112", "260146", "03/01/2026", "I", false, receivable,
     kOpens, kInformation, ui::Icon::Information},
    {"PostChargePersonalOutpatient", Cmd::PostCharge, "10020031", "5001B", "", "O", true, nothing,
     shell::kPersonalAccountText, kInformation, ui::Icon::Information},
    {"PostChargeEmptyAccountIsPersonal", Cmd::PostCharge, "10020045", "5002B", "", "O", true, nothing,
     shell::kPersonalAccountText, kInformation, ui::Icon::Information},
    {"PostChargeCompanyOutpatient", Cmd::PostCharge, "10020150", "5003B", "", "O", true, nothing, kOpens, kInformation,
     ui::Icon::Information},
    {"PostChargePersonalSettingOff", Cmd::PostCharge, "10020031", "5001B", "", "O", false, nothing, kOpens,
     kInformation, ui::Icon::Information},
    {"PostChargePersonalInpatient", Cmd::PostCharge, "10020112", "260146", "", "I", true, nothing, kOpens, kInformation,
     ui::Icon::Information},

    // Cash Assess.: the patient before the right; company accounts of out-patients; then the window opens.
    {"CashNoPatientWithoutRight", Cmd::Cash, "", "", "", "", false, buttonOff, shell::kSelectPatientText, QString(),
     ui::Icon::None},
    {"CashNoRight", Cmd::Cash, "10020150", "5003B", "", "O", false, noRight, kRights, kInformation,
     ui::Icon::Information},
    {"CashCompanyOutpatient", Cmd::Cash, "10020150", "5003B", "", "O", true, nothing, shell::kCompanyAccountText,
     kInformation, ui::Icon::Information},
    {"CashEmptyAccountIsPersonal", Cmd::Cash, "10020045", "5002B", "", "O", true, nothing, QString(), QString(),
     ui::Icon::None},
    {"CashCompanySettingOff", Cmd::Cash, "10020150", "5003B", "", "O", false, nothing, QString(), QString(),
     ui::Icon::None},
    {"CashBilledStillOpens", Cmd::Cash, "10020031", "5001B", "03/01/2026", "O", false, nothing, QString(), QString(),
     ui::Icon::None},

    // Nurse Activity: right, patient, personal account; the billing date is not tested.
    {"NurseNoRight", Cmd::Nurse, "10020112", "260146", "", "I", false, noRight, kRights, kInformation,
     ui::Icon::Information},
    {"NurseNoPatient", Cmd::Nurse, "", "", "", "", false, nothing, shell::kSelectPatientText, QString(),
     ui::Icon::None},
    {"NursePersonalOutpatient", Cmd::Nurse, "10020031", "5001B", "", "O", true, nothing, shell::kPersonalAccountText,
     kInformation, ui::Icon::Information},
    {"NurseBilledStillOpens", Cmd::Nurse, "10020112", "260146", "03/01/2026", "I", false, nothing, QString(), QString(),
     ui::Icon::None},

    // Pharmacy and CSR Request: right, patient, the row's billing date, then the
    // personal account (setting on) or the clearance of in-patients (setting off).
    {"PharmacyNoRight", Cmd::Pharmacy, "10020112", "260146", "", "I", false, noRight, kRights, kInformation,
     ui::Icon::Information},
    {"PharmacyNoPatient", Cmd::Pharmacy, "", "", "", "", false, nothing, shell::kSelectPatientText, QString(),
     ui::Icon::None},
    {"PharmacyBilled", Cmd::Pharmacy, "10020112", "260146", "03/01/2026", "I", false, nothing,
     shell::kAccountClosedText, kMessage, ui::Icon::Warning},
    {"PharmacyCleared", Cmd::Pharmacy, "10020112", "260146", "", "I", false, nothing, kOpens, kInformation,
     ui::Icon::Information},
    {"PharmacyNoClearanceRow", Cmd::Pharmacy, "10020114", "260148", "", "I", false, nothing, shell::kCashBasisText,
     kMessage, ui::Icon::Warning},
    {"PharmacyNullClearance", Cmd::Pharmacy, "10020113", "260147", "", "I", false, nothing, shell::kCashBasisText,
     kMessage, ui::Icon::Warning},
    {"PharmacyOutpatientWithoutClearance", Cmd::Pharmacy, "10020031", "5001B", "", "O", false, nothing, kOpens,
     kInformation, ui::Icon::Information},
    {"PharmacyPersonalSettingOn", Cmd::Pharmacy, "10020031", "5001B", "", "O", true, nothing,
     shell::kPersonalAccountText, kInformation, ui::Icon::Information},
    {"PharmacySettingOnSkipsClearance", Cmd::Pharmacy, "10020114", "260148", "", "I", true, nothing, kOpens,
     kInformation, ui::Icon::Information},
    {"CsrNoRight", Cmd::Csr, "10020112", "260146", "", "I", false, noRight, kRights, kInformation,
     ui::Icon::Information},
    {"CsrBilled", Cmd::Csr, "10020112", "260146", "03/01/2026", "I", false, nothing, shell::kAccountClosedText,
     kMessage, ui::Icon::Warning},
    {"CsrClearedForMedicinesOnly", Cmd::Csr, "10020112", "260146", "", "I", false, nothing, shell::kCashBasisText,
     kMessage, ui::Icon::Warning},

    // Datasheet: an in-patient (all-digit number) is refused.
    {"DatasheetInpatient", Cmd::Datasheet, "10020112", "260146", "", "I", false, nothing,
     shell::kDatasheetInPatientText, kMessage, ui::Icon::Information},
};

TEST_F(Commands, EachCommandRefusesInItsOrderWithItsOwnMessage)
{
    for (const RefusalCase& c : kRefusals) {
        SCOPED_TRACE(c.name);
        shell::ApplyUserRights(*w, allRights());
        tc.ctx.flow.gReceivableEntryMode = false;
        tc.ctx.unit.gIsAllowPostChargePersonalAccount = c.personalSetting;
        if (QString::fromLatin1(c.hosp).isEmpty()) {
            select(QString(), QString(), QString(), QString());
        } else {
            select(QString::fromLatin1(c.hosp), QString::fromLatin1(c.id), QString::fromLatin1(c.billing),
                   QString::fromLatin1(c.inOut));
        }
        c.arrange(*w, tc.ctx);
        tc.messages.clear();
        const int windows = tc.modal.shownCount();
        run(*w, c.command);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(tc.modal.shownCount(), windows + 1);
            continue;
        }
        ASSERT_EQ(tc.messages.shown().size(), 1) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(tc.messages.last().text, c.text);
        EXPECT_EQ(tc.messages.last().title, c.title);
        EXPECT_EQ(tc.messages.last().icon, c.icon);
        EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::Ok);
    }
}

TEST_F(Commands, PostChargeHandsOverThePatientTypeRoomClassAndPostingPatient)
{
    struct Case {
        const char* hosp;
        const char* id;
        const char* inOut;
        const char* type;
        const char* roomClass;
    };
    const Case cases[] = {
        {"10020112", "260146", "I", "I", "B"}, // the room's class
        {"10020113", "260147", "I", "I", ""},  // a room without a class
        {"10020114", "260148", "I", "I", ""},  // a room the room master lacks
        {"10029999", "269999", "I", "I", "A"}, // no admission row
        {"10020031", "5001B", "O", "O", "A"},
        {"10020031", "5001B", "", "O", "A"}, // an empty in/out box is an out-patient
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        tc.ctx.patient = {};
        tc.ctx.patient.gPatientStatusCaption = QStringLiteral("PWD Patient");
        tc.ctx.flow.gUseMainWindowPatient = false;
        select(QString::fromLatin1(c.hosp), QString::fromLatin1(c.id), QString(), QString::fromLatin1(c.inOut));
        w->lblStatus->clear();
        w->cmdPostCharge->click();
        EXPECT_EQ(tc.ctx.patient.gPatientType, QString::fromLatin1(c.type));
        EXPECT_EQ(tc.ctx.patient.gRoomClassID, QString::fromLatin1(c.roomClass));
        EXPECT_EQ(tc.ctx.patient.gPostingHospNum, QString::fromLatin1(c.hosp));
        EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QString::fromLatin1(c.id));
        EXPECT_TRUE(tc.ctx.flow.gUseMainWindowPatient);
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("PWD Patient"));
    }

    // A refusal still shows the status; the values of later steps stay as they were.
    tc.ctx.patient = {};
    tc.ctx.patient.gPatientStatusCaption = QStringLiteral("PWD Patient");
    select(QStringLiteral("10020112"), QStringLiteral("260146"), QStringLiteral("03/01/2026"), QStringLiteral("I"));
    w->lblStatus->clear();
    w->cmdPostCharge->click();
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("PWD Patient"));
    EXPECT_TRUE(tc.ctx.patient.gPostingIdNum.isEmpty());
    EXPECT_TRUE(tc.ctx.patient.gPatientType.isEmpty());
}

TEST_F(Commands, OtherCommandsHandOverTheirOwnValues)
{
    // Nurse Activity: the type and the selected patient, no room class.
    select(QStringLiteral("10020031"), QStringLiteral("5001B"), QStringLiteral("03/01/2026"), QStringLiteral("O"));
    tc.ctx.patient.gSelectedHospNum.clear();
    tc.ctx.patient.gSelectedIdNum.clear();
    tc.ctx.patient.gRoomClassID = QStringLiteral("Q");
    w->cmdResultEntry->click();
    EXPECT_EQ(tc.ctx.patient.gPatientType, QStringLiteral("O"));
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, QStringLiteral("10020031"));
    EXPECT_EQ(tc.ctx.patient.gSelectedIdNum, QStringLiteral("5001B"));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("Q"));
    EXPECT_TRUE(tc.ctx.flow.gUseMainWindowPatient);

    // Cash Assess.: only the posting patient.
    tc.ctx.patient.gPatientType = QStringLiteral("W");
    select(QStringLiteral("10020112"), QStringLiteral("260146"), QString(), QStringLiteral("I"));
    w->cmdCash->click();
    EXPECT_EQ(tc.ctx.patient.gPostingHospNum, QStringLiteral("10020112"));
    EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QStringLiteral("260146"));
    EXPECT_EQ(tc.ctx.patient.gPatientType, QStringLiteral("W"));

    // Pharmacy takes the type from the list's row, not from the strip.
    select(QStringLiteral("10020112"), QStringLiteral("260146"), QString(), QStringLiteral("I"));
    w->txtPatInOut->setText(QStringLiteral("O"));
    w->cmdPharmacy->click();
    EXPECT_EQ(tc.ctx.patient.gPatientType, QStringLiteral("I"));
    EXPECT_EQ(tc.ctx.patient.gRoomClassID, QStringLiteral("B"));
    EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QStringLiteral("260146"));

    // Without a selected row in the list it stops without a word.
    list->ListView1->clearRows();
    tc.messages.clear();
    w->cmdPharmacy->click();
    w->cmdCSRRequest->click();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Commands, WithThePersonalSettingOffNoAccountIsAsked)
{
    tc.ctx.unit.gIsAllowPostChargePersonalAccount = false;
    tc.conn().trace().setEnabled(true);
    select(QStringLiteral("10020031"), QStringLiteral("5001B"), QString(), QStringLiteral("O"));
    for (Cmd c : {Cmd::PostCharge, Cmd::Cash, Cmd::Nurse, Cmd::Pharmacy, Cmd::Csr})
        run(*w, c);
    EXPECT_TRUE(tc.conn().trace().matching(QStringLiteral("AccountNum")).isEmpty());
    // The values of the reads are bound, never pasted.
    for (const auto& s : tc.conn().trace().matching(QStringLiteral("tbpatient2")))
        EXPECT_EQ(s.values, (QVariantList{QStringLiteral("5001B")}));
}

TEST_F(Commands, AccountLookupsTakeAQuoteAsAValue)
{
    for (const QString& id : {QStringLiteral("5001B' OR '1'='1"), QStringLiteral("260146' --")}) {
        EXPECT_FALSE(shell::IsCompanyAccount(tc.ctx, id));
        EXPECT_EQ(shell::GetAdmissionRoomClass(tc.ctx, id), QStringLiteral("A"));
        EXPECT_FALSE(shell::HasWardRequestClearance(tc.ctx, id, shell::WardRequest::Medicines));
    }
    EXPECT_TRUE(shell::IsCompanyAccount(tc.ctx, QStringLiteral("5003B")));
    EXPECT_FALSE(shell::IsCompanyAccount(tc.ctx, QStringLiteral("5002B")));
    EXPECT_FALSE(shell::IsCompanyAccount(tc.ctx, QStringLiteral("260146")));
    EXPECT_TRUE(shell::HasWardRequestClearance(tc.ctx, QStringLiteral("260146"), shell::WardRequest::Medicines));
    EXPECT_FALSE(shell::HasWardRequestClearance(tc.ctx, QStringLiteral("260146"), shell::WardRequest::Supplies));
}

TEST_F(Commands, ClosePatientClearsTheStripAndTheListRow)
{
    select(QStringLiteral("10020112"), QStringLiteral("260146"), QString(), QStringLiteral("I"));
    w->fraPat->setVisible(true);
    list->LblRecNo->setText(QStringLiteral("1"));
    w->cmdClosePatient_Click();
    EXPECT_TRUE(w->txtHospNum->text().isEmpty());
    EXPECT_TRUE(w->txtIDNum->text().isEmpty());
    EXPECT_TRUE(w->txtPatName->text().isEmpty());
    EXPECT_TRUE(w->fraPat->isHidden());
    EXPECT_TRUE(list->LblRecNo->text().isEmpty());
}

TEST_F(Commands, ClaimFormEntryIsHandedItsSevenValues)
{
    tc.ctx.hospital.gCompany = QStringLiteral("KELVOR GENERAL HOSPITAL");
    tc.ctx.hospital.gAddress1 = QStringLiteral("1200 MAHARLIKA HIGHWAY");
    select(QStringLiteral("10020031"), QStringLiteral("5001B"), QString(), QStringLiteral("O"));
    w->mnuCF4->trigger();
    const components::ClaimEntry& e = components::ClaimEntry::instance(tc.ctx);
    EXPECT_EQ(e.IdNum, QStringLiteral("5001B"));
    EXPECT_EQ(e.StationID, QStringLiteral("KS"));
    EXPECT_EQ(e.Title, QStringLiteral("PhilHealth CF4 Entries  - PATIENT, A ( 5001B )"));
    EXPECT_EQ(e.HospitalName, QStringLiteral("KELVOR GENERAL HOSPITAL"));
    EXPECT_EQ(e.HospitalAddress, QStringLiteral("1200 MAHARLIKA HIGHWAY"));
    EXPECT_EQ(e.ReportPath, QDir(tc.ctx.local.programFolder).filePath(QStringLiteral("Reports")));
    ASSERT_NE(e.window(), nullptr);
    EXPECT_TRUE(e.window()->isVisible()); // shown without waiting
    EXPECT_EQ(e.window()->windowTitle(), e.Title);
    EXPECT_EQ(e.window()->lblIdNum->text(), QStringLiteral("5001B"));
    EXPECT_EQ(e.window()->lblHospital->text(), QStringLiteral("KELVOR GENERAL HOSPITAL"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    e.window()->close();
}

TEST_F(Commands, MenuItemsSetTheirValuesBeforeTheirWindow)
{
    // Result entry with an empty log book: its answer, the mode and the session's switch stay set.
    w->mnuResultEntry->trigger();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("No Records Found..."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Verification"));
    EXPECT_EQ(tc.ctx.flow.gResultEntryMode, QStringLiteral("RESULTENTRY"));
    EXPECT_TRUE(components::SessionContext::instance(tc.ctx).Dialysis());
    // Result inquiry leaves the session context as it is.
    w->mnuResultInquiry->trigger();
    EXPECT_EQ(tc.ctx.flow.gResultEntryMode, QStringLiteral("RESULTINQUIRY"));
    EXPECT_TRUE(components::SessionContext::instance(tc.ctx).Dialysis());
    // The stock-card type of the last choice.
    w->mnuMedS->trigger();
    EXPECT_EQ(tc.ctx.flow.gStockCardType, QStringLiteral("PH"));
    w->mnuSupplies->trigger();
    EXPECT_EQ(tc.ctx.flow.gStockCardType, QStringLiteral("CS"));

    // The ledger asks for a patient first.
    tc.messages.clear();
    tc.ctx.patient.gSelectedHospNum.clear();
    w->mnuLedger->trigger();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, shell::kLedgerSelectPatientText);
    EXPECT_EQ(tc.messages.last().title, kMessage);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);

    // View Results takes the list's row as it stands.
    select(QStringLiteral("10020112"), QStringLiteral("260146"), QString(), QStringLiteral("I"));
    tc.ctx.patient.gSelectedHospNum.clear();
    tc.ctx.patient.gSelectedIdNum.clear();
    w->mnuViewResults_Click();
    EXPECT_EQ(tc.ctx.patient.gPatientType, QStringLiteral("I"));
    EXPECT_EQ(tc.ctx.patient.gSelectedHospNum, QStringLiteral("10020112"));
    EXPECT_EQ(tc.ctx.patient.gSelectedIdNum, QStringLiteral("260146"));
    // The workbench opens without waiting, for that admission.
    workbench::frmFinal* wb = workbench::frmFinal::loaded(tc.ctx);
    ASSERT_NE(wb, nullptr);
    EXPECT_TRUE(wb->isVisible());
    EXPECT_FALSE(wb->isModal());
    EXPECT_EQ(wb->txtId->text(), QStringLiteral("260146"));
    wb->close();
    EXPECT_EQ(workbench::frmFinal::loaded(tc.ctx), nullptr);
}

TEST_F(Commands, TheHiddenChangeChargeSlipOpensTheSequenceWindow)
{
    tc.database.clear("HEMODIALYSIS..tbHemoChargeSlipCounter");
    tc.database.insert("HEMODIALYSIS..tbHemoChargeSlipCounter", {{"ChargeSlipNum", 41}});
    tc.ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
    QString title, next;
    tc.modal.then([&](QDialog& d) {
        title = d.windowTitle();
        if (auto* f = qobject_cast<charges::frmChargeSlipVerification*>(&d))
            next = f->lblCurrent->text();
        return int(QDialog::Rejected);
    });
    w->mnuChange_Click();
    EXPECT_EQ(title, QStringLiteral("Charge Slip Sequence Number"));
    EXPECT_EQ(next, QStringLiteral("C42K"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_FALSE(w->mnuChange->isVisible()); // nothing shows the item
}

TEST_F(Commands, RightsGatedMenuItemsTestTheRightThemselves)
{
    shell::UserRights none;
    none.found = true;
    shell::ApplyUserRights(*w, none);
    select(QStringLiteral("10020112"), QStringLiteral("260146"), QString(), QStringLiteral("I"));
    const std::function<void()> items[] = {
        [this] { w->mnuLedger_Click(); },
        [this] { w->OpenReportRange(nullptr, 4, false); },
        [this] { w->mnuStockCard_Click(QStringLiteral("PH")); },
        [this] { w->mnuOnHand_Click(); },
        [this] { w->mnuSetup_Click(); },
        [this] { w->mnuUserLogs_Click(); },
        [this] { w->mnuReportStatus_Click(); },
        [this] { w->mnuBuildPack_Click(); },
        [this] { w->mnuLock_Click(); },
    };
    tc.ctx.flow.gStockCardType = QStringLiteral("CS");
    for (const auto& f : items) {
        tc.messages.clear();
        f();
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, shell::kNoRightsText);
    }
    EXPECT_EQ(tc.ctx.flow.gStockCardType, QStringLiteral("CS"));
}

// The main window over the demo data with the report templates in its folder.
class Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<frmMain>(tc.ctx);
        list = new patients::frmHemoPatients(tc.ctx, w->controls());
        w->mdiArea->addSubWindow(list);
        w->setPatientList(list);
        shell::ApplyUserRights(*w, allRights());
    }

    struct Viewer {
        QString caption;
        QString html;
        bool groupTree = false;
    };
    // Takes what the next report viewer shows.
    void expectViewer(Viewer& seen)
    {
        tc.modal.then([&seen](QDialog& d) {
            auto& v = dynamic_cast<shared::frmReportviewer&>(d);
            seen.caption = v.windowTitle();
            seen.html = v.CRViewer1->html();
            seen.groupTree = v.ShowGroupTree;
            return 0;
        });
    }

    test::ReportContext tc;
    std::unique_ptr<frmMain> w;
    patients::frmHemoPatients* list = nullptr;
};

TEST_F(Windows, DatasheetPrintsTheOutpatientsRegistration)
{
    w->txtIDNum->setText(QStringLiteral(" 5001B "));
    Viewer seen;
    expectViewer(seen);
    w->cmdDatasheet->click();
    ASSERT_EQ(tc.modal.shownCount(), 1) << tc.messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(seen.caption, QStringLiteral("Print DataSheet"));
    EXPECT_FALSE(seen.groupTree);
    for (const char* text : {"HEMODIALYSIS PATIENT DATA SHEET", "KELVOR GENERAL HOSPITAL", "DOMINGO", "CORAZON",
                             "10020333", "5001B", "01-050234567-8"})
        EXPECT_TRUE(seen.html.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(tc.ctx.report.gCurrentReport) << "the viewer releases the report";
}

TEST_F(Windows, AssessmentStatusOpensFromMaintenance)
{
    QString opened;
    tc.modal.then([&](QDialog& d) {
        opened = d.objectName();
        return int(QDialog::Rejected);
    });
    w->mnuReportStatus_Click();
    EXPECT_EQ(opened, QStringLiteral("frmAssessStatus"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Windows, BuildPackageOpensFromMaintenanceStillHidden)
{
    QString opened;
    QString caption;
    tc.modal.then([&](QDialog& d) {
        opened = d.objectName();
        caption = d.windowTitle();
        return int(QDialog::Rejected);
    });
    w->mnuBuildPack_Click(); // the item is hidden: no user path reaches it
    EXPECT_EQ(opened, QStringLiteral("frmBuild_Package"));
    EXPECT_EQ(caption, QStringLiteral("Build Package"));
    EXPECT_FALSE(w->mnuBuildPack->isVisible());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Windows, AssessmentItemOpensTheOlderAssessmentForThePatientSearchsRow)
{
    struct Opened {
        QString name, hospNum, idNum, patient, type;
        bool typeFixed = false;
    };
    auto expectAssessment = [this](Opened& o) {
        tc.modal.then([&o, this](QDialog& d) {
            auto& a = dynamic_cast<assessment::frmAssessment&>(d);
            o = {a.txtSname->text(), a.txtHospNum->text(),        a.txtIdnum->text(),
                 a.windowTitle(),    tc.ctx.patient.gPatientType, !a.Frame3->isEnabled()};
            return int(QDialog::Rejected);
        });
    };
    // Disabled by the unit setting: nothing opens.
    w->mnuAssessment->setEnabled(false);
    w->mnuAssessment_Click();
    EXPECT_EQ(tc.modal.shownCount(), 0);

    // No patient search open: the window opens empty, as after Clear, for in-patients.
    w->mnuAssessment->setEnabled(true);
    Opened o;
    expectAssessment(o);
    w->mnuAssessment_Click();
    ASSERT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(o.patient, "Assessment Entry");
    EXPECT_TRUE(o.name.isEmpty());
    EXPECT_EQ(o.type, "I");
    EXPECT_FALSE(o.typeFixed);

    // The selected row of the patient search.
    w->ShowSearchPatient();
    registration::frmSearchPatient* search = w->searchPatient();
    ASSERT_TRUE(search);
    ASSERT_GT(search->ListView1->topLevelItemCount(), 0);
    QTreeWidgetItem* row = search->ListView1->topLevelItem(0);
    search->ListView1->setCurrentItem(row);
    row->setSelected(true);
    expectAssessment(o);
    w->mnuAssessment_Click();
    EXPECT_EQ(o.name, row->text(2));
    EXPECT_EQ(o.hospNum, row->text(0));
    EXPECT_EQ(o.idNum, row->text(1));
    EXPECT_TRUE(o.typeFixed);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
}

TEST_F(Windows, AnAccessKeyOfTheMenuBarAndAStripButtonOpensTheMenu)
{
    w->setGeometry(test::kScreen);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(test::unreachable(w->cmdRegister).isEmpty());
    int searches = 0;
    QObject::connect(w->cmdRegister, &QToolButton::clicked, [&] { ++searches; });
    struct Case {
        Qt::Key key;
        QMenu* menu;
    };
    for (const Case& c : {Case{Qt::Key_R, w->mnuResult}, Case{Qt::Key_P, w->mnuReport}}) {
        test::press(w.get(), c.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), c.menu) << c.menu->title().toStdString();
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        w->menuBar()->setActiveAction(nullptr);
    }
    EXPECT_EQ(searches, 0);
    EXPECT_NE(QApplication::focusWidget(), w->cmdRegister);
}

TEST_F(Windows, TheRangeWindowIsCaptionedAtEveryOpening)
{
    w->resize(1024, 768);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    struct Step {
        QStringList menu;
        const char* caption;
    };
    const Step steps[] = {
        {{"Reports", "Audit Report", "Audit Report Cash"}, "Audit Report"},
        {{"Reports", "Daily Transaction Report All"}, "Range"},
        {{"Reports", "Audit Report", "Audit Report All"}, "Audit Report"},
        {{"Reports", "Daily Adjustment/Cancellation Report"}, "Range"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.menu.join(QStringLiteral(" > ")).toStdString());
        test::pickMenu(*w, s.menu);
        shared::frmReportRange* range = w->reportRange();
        ASSERT_TRUE(range->isVisible());
        EXPECT_EQ(range->windowTitle(), QString::fromLatin1(s.caption));
        test::click(range->cmdClose);
        EXPECT_FALSE(range->isVisible());
    }
}

TEST_F(Windows, StocksOnHandShowsBothLocationsWithTheGroupTree)
{
    w->setGeometry(test::kScreen);
    w->show();
    Viewer seen;
    expectViewer(seen);
    test::pickMenu(*w, {"Reports", "Hemo On-Hand Stock Report"});
    ASSERT_EQ(tc.modal.shownCount(), 1) << tc.messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(seen.caption, QStringLiteral("Stocks On Hand Report"));
    EXPECT_TRUE(seen.groupTree);
    for (const char* text : {"STOCKS ON HAND REPORT", "KELVOR GENERAL HOSPITAL", "HEMO MEDICINES", "HEMO SUPPLIES"})
        EXPECT_TRUE(seen.html.contains(QString::fromLatin1(text))) << text;
    // Every item with its name, moved or not, each under its own location once.
    const QList<std::pair<const char*, const char*>> items = {
        {"000101", "EPOETIN ALFA 4000 IU/ML INJ"}, {"000103", "HEPARIN SODIUM 5000 IU/ML INJ"},
        {"000107", "ÑORA PARACETAMOL 500 MG TAB"}, {"210001", "DIALYZER F8 HPS"},
        {"210003", "AV FISTULA NEEDLE G16"},       {"210004", "GAUZE PAD 4 X 4 (PACK)"},
        {"210006", "SURGICAL GLOVES 7.5"},         {"000201", "ALCOHOL 70% 500 ML"}};
    for (const auto& [code, name] : items) {
        const QString cell =
            QStringLiteral("<td>%1</td><td>%2</td>").arg(QString::fromLatin1(code), QString::fromUtf8(name));
        EXPECT_EQ(seen.html.count(cell), 1) << code;
    }
    EXPECT_EQ(seen.html.count(QStringLiteral("<td>210004</td>")), 1);
    EXPECT_FALSE(seen.html.contains(QStringLiteral("</td><td></td><td class=\"num\">"))) << "an item without its name";
}

// The hidden price list: the unit department's items at the price charge entry
// gives each room class (an unknown class takes rate A), and the packages.
TEST_F(Windows, PriceListShowsTheRoomClassPricesAndThePackages)
{
    tc.ctx.unit.gRevenueID = QStringLiteral("HD ");
    tc.database.insert(QStringLiteral("BUILD_FILE..tbCoRoomClass"), {{"roomclassid", "J"}});
    tc.database.insert(QStringLiteral("BUILD_FILE..TbCoOtherRevenue"), {{"OtherSectionID", "HD"},
                                                                        {"OtherRevenueID", "HD77"},
                                                                        {"OtherRevenue", "ACCESS CARE"},
                                                                        {"RateA", 111},
                                                                        {"RateB", 222},
                                                                        {"RateC", 333.5},
                                                                        {"RateH", 999}});
    tc.database.insert(QStringLiteral("BUILD_FILE..TbCoOtherRevenue"),
                       {{"OtherSectionID", "LB"}, {"OtherRevenueID", "HD78"}, {"OtherRevenue", "NOT THE UNIT'S"}});
    const QStringList classes = shared::PriceListClasses(tc.ctx);
    ASSERT_GE(classes.size(), 5);
    EXPECT_EQ(classes.first(), shared::kPriceListOutPatient);
    QHash<QString, QString> prices; // class -> price of HD77
    for (const QVariantList& r : shared::PriceListRows(tc.ctx, classes))
        if (r[0].toString() == QStringLiteral("HD77"))
            prices.insert(r[2].toString(), shared::AmountText(*core::Money::fromVariant(r[3])));
    EXPECT_EQ(prices.value("OPD"), "111.00");
    EXPECT_EQ(prices.value("A"), "111.00");
    EXPECT_EQ(prices.value("B"), "222.00");
    EXPECT_EQ(prices.value("C"), "333.50");
    EXPECT_EQ(prices.value("J"), "111.00") << "charge entry prices a class past I at rate A";

    Viewer seen;
    expectViewer(seen);
    w->mnuHemoPriceList_Click();
    ASSERT_EQ(tc.modal.shownCount(), 1) << tc.messages.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(seen.caption, QStringLiteral("Hemodialysis Price List"));
    EXPECT_FALSE(seen.groupTree);
    for (const char* text :
         {"HEMODIALYSIS PRICE LIST", "KELVOR GENERAL HOSPITAL", "HEMODIALYSIS TREATMENT", "2,500.00", "2,600.00",
          "ACCESS CARE", "333.50", "HMO DIALYSIS PACKAGE", "5,000.00", "REGULAR DIALYSIS SET", "4,956.50"})
        EXPECT_TRUE(seen.html.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(seen.html.contains(QStringLiteral("NOT THE UNIT'S")));
    EXPECT_FALSE(w->mnuHemoPriceList->isVisible());
    EXPECT_FALSE(w->mnuHemoPriceList->isEnabled());
}

// The procedures no menu reaches: the supplies-only on-hand printout and the
// two windows shown modally.
TEST_F(Windows, UnboundProceduresShowTheirWindows)
{
    Viewer seen;
    expectViewer(seen);
    w->PrintOnHandSupplies();
    EXPECT_EQ(seen.caption, QStringLiteral("Stocks On Hand Report"));
    EXPECT_FALSE(seen.groupTree);
    EXPECT_TRUE(seen.html.contains(QStringLiteral("KELVOR GENERAL HOSPITAL")));
    EXPECT_TRUE(seen.html.contains(QStringLiteral("DIALYZER F8 HPS")));
    EXPECT_FALSE(seen.html.contains(QStringLiteral("EPOETIN ALFA 4000 IU/ML INJ"))) << "supplies only";

    QStringList names;
    for (int i = 0; i < 2; ++i)
        tc.modal.then([&](QDialog& d) {
            names << d.objectName() + QStringLiteral(":") + QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
    w->ShowAssessStatus();
    w->ShowWalkInUpdate();
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].contains(QStringLiteral("frmAssessStatus"))) << names[0].toStdString();
    EXPECT_TRUE(names[1].contains(QStringLiteral("frmWalkInUpdate"))) << names[1].toStdString();
}

// The former toolbar's handler, by button key in any letter case.
TEST_F(Windows, FormerToolbarButtonsByTheirKey)
{
    QStringList shown;
    auto record = [&](int result) {
        tc.modal.then([&, result](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            return result;
        });
    };
    record(0);
    w->HandleToolbarButton(QStringLiteral("assess"));
    record(0);
    w->HandleToolbarButton(QStringLiteral("Receivable"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("frmAssessment"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("frmDeletePassword"))) << shown[1].toStdString();

    EXPECT_FALSE(w->openLedger());
    w->HandleToolbarButton(QStringLiteral("LEDGER")); // the hidden title's ledger, without waiting
    EXPECT_TRUE(w->openLedger());
    w->show();
    list->parentWidget()->hide();
    w->HandleToolbarButton(QStringLiteral("HemodialysisTransaction"));
    EXPECT_TRUE(list->isVisible());
    const int modals = tc.modal.shownCount();
    tc.messages.clear();
    w->HandleToolbarButton(QStringLiteral("PRINT"));
    EXPECT_EQ(tc.modal.shownCount(), modals);
    EXPECT_TRUE(tc.messages.shown().isEmpty());

    bool closed = false;
    w->setUnloadHandler([&] { closed = true; });
    tc.messages.answer(ui::Answer::Cancel);
    w->HandleToolbarButton(QStringLiteral("EXIT"));
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Are you sure to close this program?"));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Hemodialysis System"));
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::OkCancel);
    EXPECT_FALSE(closed);
    tc.messages.answer(ui::Answer::Ok);
    w->HandleToolbarButton(QStringLiteral("exit"));
    EXPECT_TRUE(closed);
}

TEST_F(Windows, ReportItemsShareOneRangeWindowThatKeepsWhatReport)
{
    w->mnuAuditCash->trigger();
    shared::frmReportRange* range = w->reportRange();
    EXPECT_TRUE(range->isVisible()); // without waiting
    EXPECT_EQ(range->WhatReport, QStringLiteral("C"));
    EXPECT_EQ(range->windowTitle(), QStringLiteral("Audit Report"));
    range->hide();

    // Daily Transaction Report All sets no WhatReport: the last one stays.
    w->mnuReportDailyTrans->trigger();
    EXPECT_EQ(w->reportRange(), range);
    EXPECT_EQ(range->WhatReport, QStringLiteral("C"));
    range->hide();

    // Census and Commission are modal.
    QStringList modalTitles;
    for (QAction* a : {w->mnuCensus, w->mnuComm}) {
        tc.modal.then([&](QDialog& d) {
            EXPECT_EQ(&d, range);
            return 0;
        });
        a->trigger();
    }
    EXPECT_EQ(tc.modal.shownCount(), 2);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Windows, ResultEntryGoesOnWhenTheLogBookHoldsEntriesAndCashPatientSetsTheSwitch)
{
    w->mnuResultEntry->trigger();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_EQ(tc.modal.shownCount(), 1); // the selector
    EXPECT_NE(components::SessionContext::instance(tc.ctx).checkLogbook(), QStringLiteral("0"));

    components::SessionContext::instance(tc.ctx).blnCash(false);
    w->mnuCash_Click();
    EXPECT_TRUE(components::SessionContext::instance(tc.ctx).blnCash());
    EXPECT_EQ(tc.modal.titles().last(), QStringLiteral("CASH COMMUNICATION"));
}

// Answers the next password gate: the right password, or a close without one.
void answerGate(test::ScriptedModal& modal, bool right)
{
    modal.then([right](QDialog& d) {
        auto& gate = dynamic_cast<shell::frmDeletePassword&>(d);
        if (!right)
            return 0;
        gate.txtPassword->setText(QStringLiteral("KELVORhd2026"));
        gate.cmdEnter_Click();
        return d.result();
    });
}

TEST_F(Windows, PasswordGatedItemsOpenTheirWindowOnlyAfterTheRightPassword)
{
    QStringList opened;
    auto record = [&opened](QDialog& d) {
        opened << QString::fromLatin1(d.metaObject()->className());
        return 0;
    };

    // Closed without the password: "Access denied", nothing opened.
    for (QAction* item : {w->mnuUserSetting, w->mnuUserLogs}) {
        SCOPED_TRACE(item->objectName().toStdString());
        tc.messages.clear();
        answerGate(tc.modal, false);
        item->trigger();
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, QStringLiteral("Access denied"));
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
        EXPECT_TRUE(tc.messages.last().title.isEmpty());
    }
    EXPECT_EQ(tc.modal.shownCount(), 2);

    // The setup: the gate itself opens the settings editor.
    answerGate(tc.modal, true);
    tc.modal.then(record);
    w->mnuSetup->trigger();
    // Then User Logs opens only the audit-trail viewer, and User Settings only the rights editor.
    answerGate(tc.modal, true);
    tc.modal.then(record);
    w->mnuUserLogs->trigger();
    answerGate(tc.modal, true);
    tc.modal.then(record);
    w->mnuUserSetting->trigger();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("shared::frmOPDsettings"), QStringLiteral("shell::frmTrails"),
                                   QStringLiteral("shell::frmUserSetting")}));
    EXPECT_EQ(tc.modal.shownCount(), 8);
}

TEST_F(Windows, PatientListEmptiesTheStripAndReloadsTheList)
{
    w->txtPatName->setText(QStringLiteral("DOMINGO, CORAZON S."));
    w->txtHospNum->setText(QStringLiteral("10020333"));
    w->txtIDNum->setText(QStringLiteral("5001B"));
    w->txtPatInOut->setText(QStringLiteral("O"));
    w->txtBillingDate->setText(QStringLiteral("02/28/2026"));
    w->lblStatus->setText(QStringLiteral("PWD Patient"));
    list->ListView1->clearRows();
    w->cmdPatientList->click();
    for (QLineEdit* box : {w->txtPatName, w->txtHospNum, w->txtIDNum, w->txtPatInOut})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(w->lblStatus->text().isEmpty());
    EXPECT_EQ(w->txtBillingDate->text(), QStringLiteral("02/28/2026")) << "the hidden billing date stays";
    EXPECT_EQ(list->ListView1->columnCountTotal(), 7);
    EXPECT_EQ(list->ListView1->rowCountTotal(), 20);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Windows, LedgerOpensForASelectedPatient)
{
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020333");
    tc.ctx.patient.gSelectedIdNum = QStringLiteral("5001B");
    w->txtPatInOut->setText(QStringLiteral("O"));
    bool shown = false;
    tc.modal.then([&](QDialog& d) {
        shown = dynamic_cast<shared::frmLedger*>(&d) != nullptr;
        return 0;
    });
    w->mnuLedger->trigger();
    EXPECT_TRUE(shown);

    // The hidden title shows it without waiting.
    w->mnuMLedger_Click();
    ASSERT_NE(w->openLedger(), nullptr);
    EXPECT_TRUE(w->openLedger()->isVisible());
    w->openLedger()->close();
}

TEST(MenuShortcuts, HiddenItemsAreUnreachableAndVisibleOnesRunTheirCommand)
{
    test::TestContext tc;
    frmMain w(tc.ctx);
    shell::ApplyUserRights(w, allRights());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Ctrl+A (Assessment) and Ctrl+X (Exit) of the hidden Request menu, F1 (Change Charge Slip).
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_TRUE(w.isVisible());

    // Ctrl+E is Result Entry (an empty log book here); Ctrl+L the lock.
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(tc.ctx.flow.gResultEntryMode, QStringLiteral("RESULTENTRY"));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("No Records Found..."));
    bool locked = false;
    tc.modal.then([&locked](QDialog& d) {
        locked = dynamic_cast<shell::frmStandBy*>(&d) != nullptr;
        return 0;
    });
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(locked);
    EXPECT_EQ(tc.messages.shown().size(), 1);
}

} // namespace

namespace {

TEST(MenuShortcuts, HiddenMenuTitlesTakeNoAltKeyFromTheButtons)
{
    test::TestContext tc;
    frmMain w(tc.ctx);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.cmdDatasheet->setVisible(true);
    int datasheet = 0, cash = 0, nurse = 0;
    QObject::connect(w.cmdDatasheet, &QToolButton::clicked, [&] { ++datasheet; });
    QObject::connect(w.cmdCash, &QToolButton::clicked, [&] { ++cash; });
    QObject::connect(w.cmdResultEntry, &QToolButton::clicked, [&] { ++nurse; });
    // "&Data Entries" and "&About" are hidden: Alt+D and Alt+A are the buttons'.
    for (Qt::Key key : {Qt::Key_D, Qt::Key_A, Qt::Key_N}) {
        QTest::keyClick(&w, key, Qt::AltModifier);
        QTest::qWait(300); // the button's animated click
    }
    EXPECT_EQ(datasheet, 1);
    EXPECT_EQ(cash, 1);
    EXPECT_EQ(nurse, 1);
}

// The workbench reaches the discharge windows of the patient module through
// the main window: the discharge menu shows the admission date and time the
// workbench hands it, over the patient list's date; the discharge order opens
// for the banner. The main window takes its ways back when it goes.
TEST_F(Windows, WorkbenchOpensTheDischargeWindowsThroughTheMainWindow)
{
    ASSERT_TRUE(tc.ctx.workbench.openDischargeMenu && tc.ctx.workbench.openDischargeOrder &&
                tc.ctx.workbench.openPostCharges);
    w->txtPatName->setText(QStringLiteral("DOMINGO, CORAZON S."));
    w->txtHospNum->setText(QStringLiteral("10020333"));
    w->txtIDNum->setText(QStringLiteral("5001B"));
    w->txtPatInOut->setText(QStringLiteral("O"));
    tc.ctx.patient.gSelectedIdNum = QStringLiteral("5001B");
    tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020333");
    QString date;
    QString time;
    tc.modal.then([&](QDialog& d) {
        auto& menu = dynamic_cast<patients::frmDischargeMenu&>(d);
        date = menu.txtAdmDate->text();
        time = menu.txtADMTime->text();
        return 0;
    });
    tc.ctx.workbench.openDischargeMenu(nullptr, QStringLiteral("02/19/2026"), QStringLiteral("01:00:00 PM"));
    EXPECT_EQ(date, QStringLiteral("02/19/2026"));
    EXPECT_EQ(time, QStringLiteral("01:00:00 PM"));

    QString title;
    tc.modal.then([&](QDialog& d) {
        title = d.windowTitle();
        return 0;
    });
    tc.ctx.workbench.openDischargeOrder(nullptr);
    EXPECT_EQ(title, QStringLiteral("Discharge Order"));
    EXPECT_EQ(workbench::frmFinal::BannerId(tc.ctx)->text(), QStringLiteral("5001B"));

    w.reset();
    EXPECT_FALSE(tc.ctx.workbench.openDischargeMenu);
    EXPECT_FALSE(tc.ctx.workbench.openPostCharges);
}

} // namespace
