#include "WorkbenchTestSupport.h"

#include "components/diagnosis/CodeLookup.h"
#include "shared/ReportTestSupport.h"
#include "shared/reports/Report.h"
#include "shared/reports/frmReportviewer.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

using workbench::frmFinal;

namespace {

const QString kClosed = QStringLiteral("The patient's account has already been closed . If you have charges to make, "
                                       "notify the Billing staff immediateley for further instructions.....");
const QString kCash = QStringLiteral("The patient's account has been placed under cash basis by the Billing Officer. "
                                     "Please refer to Billing Department for further instructions.");
const QString kPersonal = QStringLiteral("This patient is under personal account. Please update account if necessary.");
const QString kRights = QStringLiteral("You don't have enough rights to perform this operation.");

// In-patient 260143 and out-patient visit 5002B of the demo data.
struct Patient {
    const char* id;
    const char* hosp;
    const char* type;
};
constexpr Patient kIn{"260143", "10020045", "I"};
constexpr Patient kOut{"5002B", "10020356", "O"};

class WaysOut : public test::WorkbenchFixture {
public:
    WaysOut()
    {
        test::copyReports(tc.ctx.local.programFolder);
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        tc.ctx.workbench.openDischargeMenu = [this](QWidget*, const QString& date, const QString& time) {
            opened << QStringLiteral("menu ") + date + u' ' + time;
        };
        tc.ctx.workbench.openDischargeOrder = [this](QWidget*) { opened << QStringLiteral("order"); };
        tc.ctx.workbench.openPostCharges = [this](const QString& name, const QString& hosp, const QString& id) {
            opened << QStringLiteral("charges ") + name + u'|' + hosp + u'|' + id;
            return true;
        };
    }

    frmFinal& openPatient(const Patient& p)
    {
        tc.ctx.patient.gPatientType = QString::fromLatin1(p.type);
        return open(QString::fromLatin1(p.id), QString::fromLatin1(p.hosp), QString::fromLatin1(p.type));
    }

    void signIn(const QString& employee) { tc.ctx.session.gLoginEmployeeCode = employee; }
    void sql(const QString& text, const QVariantList& params = {}) { tc.conn().execute(text, params); }

    // What a click or key led to: the messages, the modal windows and the hooks, in that order.
    QString outcome()
    {
        QStringList out;
        for (const auto& m : tc.messages.shown())
            out << m.text;
        out << tc.modal.titles().mid(modalBase);
        out << opened;
        return out.join(QStringLiteral(" / "));
    }

    // Starts a new outcome: earlier messages, windows and hooks are forgotten.
    void restart()
    {
        tc.messages.clear();
        modalBase = tc.modal.titles().size();
        opened.clear();
    }
    int modalCount() const { return tc.modal.titles().size() - modalBase; }

    QStringList opened;
    int modalBase = 0;
};

// The request buttons and keys against the account's state: the message or the
// window, and the values handed over.
TEST_F(WaysOut, ButtonsAndKeysTestTheAccountBeforeTheyOpen)
{
    using Setup = std::function<void(WaysOut&)>;
    const Setup company = [](WaysOut& t) {
        t.sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = 'C001' WHERE Idnum = '260143'"));
        t.sql(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = 'C001' WHERE Idnum = '5002B'"));
    };
    const auto clearance = [](const char* column, const QVariant& value) -> Setup {
        return [column, value](WaysOut& t) {
            t.sql(QStringLiteral("DELETE FROM PATIENT_DATA..tbpatient2 WHERE idnum = '260143'"));
            t.sql(QStringLiteral("INSERT INTO PATIENT_DATA..tbpatient2 (idnum, %1) VALUES ('260143', ?)")
                      .arg(QString::fromLatin1(column)),
                  {value});
        };
    };
    const Setup billed = [](WaysOut& t) {
        t.sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-03-01 10:00:00' WHERE Idnum = "
                             "'260143'"));
        t.sql(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = '2026-03-01 10:00:00' WHERE Idnum = "
                             "'5002B'"));
    };
    const Setup nurse = [](WaysOut& t) { t.signIn(QStringLiteral("NOBODY")); };
    const QString ph = QStringLiteral("Pharmacy Request Entry");
    const QString cs = QStringLiteral("Central Supply Request Entry");

    struct Case {
        const char* name;
        Patient patient;
        int button; // 0-8 a request button; 100 + n the key Fn
        QList<Setup> setup;
        QString expected;
        bool workbenchStays = true;
    };
    const QList<Case> cases = {
        {"pharmacy cleared", kIn, 1, {clearance("OkeyPH", 1)}, ph},
        {"pharmacy Null clearance", kIn, 1, {clearance("OkeyPH", QVariant())}, kCash},
        {"pharmacy no clearance row", kIn, 1, {}, kCash},
        {"pharmacy billed though cleared", kIn, 1, {clearance("OkeyPH", 1), billed}, kClosed},
        {"pharmacy out-patient uncleared", kOut, 1, {}, ph},
        {"pharmacy out-patient billed", kOut, 1, {billed}, kClosed},
        {"supply uncleared", kIn, 2, {clearance("OkeyCS", 0)}, kCash},
        {"supply cleared", kIn, 2, {clearance("OkeyCS", 1)}, cs},
        {"processing sheet open", kIn, 3, {}, QStringLiteral("order")},
        {"processing sheet billed", kIn, 3, {billed}, kClosed},
        {"button 0 inert", kIn, 0, {}, QString()},
        {"assessment", kIn, 4, {}, QStringLiteral("Assessment Entry ")},
        {"post charges personal before clearance", kIn, 5, {clearance("OkeyDI", 1)}, kPersonal},
        {"post charges company uncleared", kIn, 5, {company, clearance("OkeyDI", QVariant())}, kCash},
        {"post charges company cleared",
         kIn,
         5,
         {company, clearance("OkeyDI", 1)},
         QStringLiteral("charges SANTOS ,MARIA REYES|10020045|260143"),
         false},
        {"post charges visit billed is cash basis", kOut, 5, {company, billed}, kCash},
        {"post charges visit open",
         kOut,
         5,
         {company},
         QStringLiteral("charges SALVADOR ,MANUEL DE LEON|10020356|5002B"),
         false},
        {"post charges without the right", kIn, 5, {company, clearance("OkeyDI", 1), nurse}, kRights},
        {"assessment status without the right", kIn, 6, {nurse}, kRights},
        // The status list asks before it closes; the menu has no caption of its own
        // (its values are checked by the menu buttons' test).
        {"assessment status", kIn, 6, {}, QStringLiteral("Are you sure to close this program? / Assessment Status")},
        {"pharmacy menu", kIn, 7, {}, QString()},
        {"F6 on a billed account", kIn, 106, {billed}, ph},
        {"F7 uncleared", kIn, 107, {}, cs},
        {"F8 admission of the banner", kIn, 108, {}, QStringLiteral("menu 02/11/2026 09:07:00 AM")},
        {"F8 visit", kOut, 108, {}, QStringLiteral("menu 02/21/2026 02:11:00 PM")},
        {"F9", kIn, 109, {}, QStringLiteral("order")},
        {"F10", kIn, 110, {}, QStringLiteral("Diagnosis Codes")},
        {"F12 inert", kIn, 112, {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.database.clear(QStringLiteral("PATIENT_DATA..tbpatient2"));
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = HospNum, BillingDate = NULL WHERE Idnum = "
                           "'260143'"));
        sql(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = Hospnum, BillingDate = NULL WHERE "
                           "Idnum = '5002B'"));
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        for (const Setup& s : c.setup)
            s(*this);
        frmFinal& w = openPatient(c.patient);
        // The finder last validated another patient: the buttons read the banner's own record.
        finder.ValidateAdmission(QStringLiteral("260140"));
        restart();
        tc.ctx.patient.gPostingIdNum.clear();
        if (c.button >= 100)
            QTest::keyClick(w.txtPatient, Qt::Key(Qt::Key_F1 + c.button - 101));
        else
            w.cmdNextPatient[c.button]->click();
        EXPECT_EQ(outcome(), c.expected);
        EXPECT_EQ(frmFinal::loaded(tc.ctx) != nullptr, c.workbenchStays);
        if (c.button == 4 || (c.button == 5 && !c.workbenchStays)) {
            EXPECT_EQ(tc.ctx.patient.gPostingIdNum, QString::fromLatin1(c.patient.id));
            EXPECT_EQ(tc.ctx.patient.gPostingHospNum, QString::fromLatin1(c.patient.hosp));
        }
        tc.ctx.gFrmFinal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Shift does not change a key; F5 loads the patient again at the next tick;
// the menus' buttons hand the request type over; Refresh reloads the lists.
TEST_F(WaysOut, KeysIgnoreShiftAndF5ReloadsAtTheNextTick)
{
    frmFinal& w = openPatient(kIn);
    restart();
    QTest::keyClick(w.lstListLaboratory, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(outcome(), QStringLiteral("Pharmacy Request Entry"));

    w.txtPatient->setText(QStringLiteral(" "));
    QTest::keyClick(w.mshflexOrders, Qt::Key_F5);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.txtPatient->text(), QStringLiteral(" ")) << "nothing loads before the tick";
    w.Timer1_Timer();
    EXPECT_EQ(w.txtPatient->text(), QStringLiteral("SANTOS ,MARIA REYES"));

    for (const auto& [button, type] : {std::pair{7, "PH"}, std::pair{8, "CS"}}) {
        w.cmdNextPatient[button]->click();
        EXPECT_EQ(tc.ctx.workbench.gRequestType, QString::fromLatin1(type));
    }

    // A request saved meanwhile shows after Refresh.
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemodialysisLogbook"),
                       {{"Idnum", "260143"}, {"ItemID", "X1"}, {"RefNum", "R1"}, {"RevenueID", "LB"}});
    const int before = w.mshflexProcessed[1]->rowCount() + w.mshflexProcessed[0]->rowCount();
    w.cmdView[0]->click();
    EXPECT_GE(w.mshflexProcessed[1]->rowCount() + w.mshflexProcessed[0]->rowCount(), before);
}

// The diagnosis-code search finds codes by code or description, case-blind.
TEST_F(WaysOut, DiagnosisCodeSearchFindsCodesAndDescriptions)
{
    components::CodeLookupWindow window(tc.ctx);
    struct Case {
        const char* typed;
        QStringList codes;
    };
    for (const Case& c : {Case{"n18", {"N18.0", "N18.4", "N18.5"}}, Case{"chronic kidney", {"N18.4", "N18.5"}},
                          Case{"%", {}}, Case{"' OR 1=1 --", {}}}) {
        SCOPED_TRACE(c.typed);
        window.txtSearch->setText(QString::fromLatin1(c.typed));
        QStringList codes;
        for (int r = 0; r < window.grdCodes->rowCount(); ++r)
            codes << window.grdCodes->item(r, 0)->text();
        EXPECT_EQ(codes, c.codes);
    }
}

// What the viewer was given: caption, template, parameter values, table locations, page.
struct Shown {
    QString caption;
    QString report;
    QVariantList values;
    QStringList locations;
    QString html;
    QHash<QString, QVariantList> subreports;
};

class Reports : public WaysOut {
protected:
    void expectViewer(Shown& seen)
    {
        tc.modal.then([this, &seen](QDialog& d) {
            auto& v = dynamic_cast<shared::frmReportviewer&>(d);
            seen.caption = v.windowTitle();
            seen.html = v.CRViewer1->html();
            const auto& r = tc.ctx.report.gCurrentReport;
            if (r) {
                seen.report = r->name;
                for (const auto& f : r->ParameterFields)
                    seen.values << f.value;
                for (const auto& t : r->Tables)
                    seen.locations << t.Location + u'@' + t.logOn.user;
                for (const auto& s : r->subreports) {
                    QVariantList values;
                    for (const auto& f : s->ParameterFields)
                        values << f.value;
                    seen.subreports.insert(s->name, values);
                    for (const auto& t : s->Tables)
                        seen.locations << t.Location + u'@' + t.logOn.user;
                }
            }
            return 0;
        });
    }
};

// F11: the 13 values of the statement and its two subreports, never another
// patient's: the admission and discharge times are the banner's admission's,
// whichever admission the ledger was last opened for.
TEST_F(Reports, StatementOfAccountTakesTheBannersValues)
{
    tc.ctx.hospital.gAddress1 = QStringLiteral("1200 MAHARLIKA HIGHWAY");
    tc.ctx.report.gLedgerIdNum = QStringLiteral("260140");
    tc.ctx.report.gLedgerAdmTime = QStringLiteral("09:00AM");
    tc.ctx.workbench.gPatientAddress = QStringLiteral("ANOTHER PATIENT'S ADDRESS");
    for (const bool discharged : {false, true}) {
        SCOPED_TRACE(discharged);
        if (discharged)
            tc.conn().execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DcrDate = '2026-02-20 14:30:00' "
                                             "WHERE Idnum = '260143'"));
        frmFinal& w = openPatient(kIn);
        restart();
        Shown seen;
        expectViewer(seen);
        QTest::keyClick(w.txtPatient, Qt::Key_F11);
        ASSERT_EQ(modalCount(), 1) << messageTexts().toStdString();
        EXPECT_EQ(seen.caption, QStringLiteral("StatementOfAccountPatientsLedger"));
        ASSERT_EQ(seen.values.size(), 13);
        QStringList texts;
        for (const QVariant& v : seen.values)
            texts << v.toString();
        EXPECT_EQ(texts, (QStringList{QStringLiteral("260143"), QStringLiteral("1200 MAHARLIKA HIGHWAY"),
                                      QStringLiteral("SANTOS ,MARIA REYES"), tc.ctx.workbench.gPatientAddress,
                                      w.PatientAccountNumber, tc.ctx.workbench.gPatientCompany,
                                      QStringLiteral("10020045"), QStringLiteral("02/11/2026 09:07:00 AM"),
                                      discharged ? QStringLiteral("02/20/2026 02:30:00 PM") : QString(),
                                      w.txtRoom->text(), QString(), QStringLiteral("09:07AM"),
                                      discharged ? QStringLiteral("02:30PM") : QString()}));
        EXPECT_NE(texts[3], QStringLiteral("ANOTHER PATIENT'S ADDRESS"));
        EXPECT_EQ(seen.subreports.value(QStringLiteral("HospitalBill")), QVariantList{QStringLiteral("260143")});
        EXPECT_EQ(seen.subreports.value(QStringLiteral("MedicalFee")),
                  (QVariantList{QStringLiteral("260143"), tc.ctx.workbench.gHospitalBillSummarized}));
        for (const QString& l : seen.locations)
            EXPECT_FALSE(l.endsWith(QStringLiteral("@sa"), Qt::CaseInsensitive)) << l.toStdString();
        EXPECT_TRUE(seen.html.contains(QStringLiteral("STATEMENT OF ACCOUNT")));
        EXPECT_TRUE(seen.html.contains(QStringLiteral("SANTOS ,MARIA REYES")));
        tc.ctx.gFrmFinal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // An out-patient: the visit's times.
    frmFinal& w = openPatient(kOut);
    restart();
    Shown seen;
    expectViewer(seen);
    QTest::keyClick(w.txtPatient, Qt::Key_F11);
    ASSERT_EQ(seen.values.size(), 13);
    EXPECT_EQ(seen.values[11].toString(), QStringLiteral("02:11PM"));
    EXPECT_EQ(seen.values[12].toString(), QString());
}

// The six links: the values their procedures got (read back from the rows they
// prepared), the templates, the parameters and the titles.
TEST_F(Reports, LinksPrepareAndShowTheWardReports)
{
    // A reading of the evening before: the census and the discharge list are of the server's day now.
    tc.ctx.session.gServerDateTime = QDateTime(QDate(2026, 3, 1), QTime(23, 50));
    tc.ctx.station.gDepartmentCode = QStringLiteral(" KS ");
    tc.ctx.station.gDeptTitle = QStringLiteral(" Kidney Service ");
    tc.ctx.hospital.gCompany = QStringLiteral("KELVOR GENERAL HOSPITAL ");
    tc.ctx.hospital.gAddress1 = QStringLiteral(" 1200 MAHARLIKA HIGHWAY");
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbKidneyDischargeNotice"), {{"IdNum", "260146"},
                                                                                 {"HospNum", "10020112"},
                                                                                 {"PatientName", "REYES, ANTONIO"},
                                                                                 {"RoomID", "P305"},
                                                                                 {"NoticeDate", "2026-03-02 07:40:00"},
                                                                                 {"OrderedDate", "2026-03-02 07:30:00"},
                                                                                 {"RecordStatus", "S"}});
    frmFinal& w = openPatient(kIn);
    w.txtId->setText(QStringLiteral("260140 "));
    tc.conn().trace().setEnabled(true);
    const QString company = QStringLiteral("KELVOR GENERAL HOSPITAL");
    const QString address = QStringLiteral("1200 MAHARLIKA HIGHWAY");
    const QString title = QStringLiteral("Kidney Service");

    struct Case {
        int link;
        QString caption;
        QString report;
        QVariantList values;
        QString shows;
    };
    const QList<Case> cases = {
        {0,
         QStringLiteral("Diet List"),
         QStringLiteral("DietList"),
         {company, address, title},
         QStringLiteral("RENAL DIABETIC DIET")},
        {1,
         QStringLiteral("Census Report by Station"),
         QStringLiteral("CensusByStation_ZEB"),
         {QStringLiteral("03/02/2026")},
         QStringLiteral("KELVOR GENERAL HOSPITAL")},
        {2,
         QStringLiteral("Discharged List"),
         QStringLiteral("NurseDischargeReport"),
         {title, company, address},
         QStringLiteral("REYES, ANTONIO")},
        {3, QString(), QStringLiteral("Nurse_Request"), {}, QStringLiteral("LIST OF REQUESTS / ORDERS")},
        {4,
         QString(),
         QStringLiteral("Posted Medicines"),
         {QStringLiteral("260140 ")},
         QStringLiteral("EPOETIN ALFA 4000 IU/ML INJ")},
        {5,
         QString(),
         QStringLiteral("Posted Supplies"),
         {QStringLiteral("260140 ")},
         QStringLiteral("DIALYZER F8 HPS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        restart();
        Shown seen;
        expectViewer(seen);
        w.lblReports_Click(c.link);
        ASSERT_EQ(modalCount(), 1) << messageTexts().toStdString();
        EXPECT_EQ(seen.caption, c.caption);
        EXPECT_EQ(seen.report.section(u'.', 0, 0), c.report);
        EXPECT_EQ(seen.values, c.values);
        EXPECT_TRUE(seen.html.contains(c.shows)) << seen.html.left(400).toStdString();
        for (const QString& l : seen.locations)
            EXPECT_FALSE(l.endsWith(QStringLiteral("@sa"), Qt::CaseInsensitive)) << l.toStdString();
        EXPECT_FALSE(tc.ctx.report.gCurrentReport);
    }
    // The day goes to both procedures as a date, not as its text.
    const auto census = tc.conn().trace().matching(QStringLiteral("sp_Adm_CensusByStation"));
    const auto discharges = tc.conn().trace().matching(QStringLiteral("Nurse_dischargeList"));
    ASSERT_FALSE(census.isEmpty());
    ASSERT_FALSE(discharges.isEmpty());
    EXPECT_EQ(census.first().values.value(0), QVariant(QDate(2026, 3, 2)));
    EXPECT_EQ(discharges.first().values.value(1), QVariant(QDate(2026, 3, 2)));
    // The date forms the procedures got, as the rows they prepared hold them.
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT MAX(CensusDate) FROM REPORTS..tbCensusByStation")).toString(),
              QStringLiteral("2026-03-02"));
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT MAX(DepartmentID) FROM REPORTS..tbCensusByStation")).toString(),
              QStringLiteral("KS"));
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT MAX(ListDate) FROM STATION..tbNurseDischargeList")).toString(),
              QStringLiteral("2026-03-02"));
    EXPECT_EQ(tc.database
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbKidneyRequestStatus WHERE "
                                         "IdNum <> '260140'"))
                  .toInt(),
              0)
        << "the requests of the trimmed admission number only";
}

// The link under the pointer turns yellow (65535), every other one dark blue (12582912).
TEST_F(Reports, HighlightFollowsThePointer)
{
    frmFinal& w = openPatient(kIn);
    for (const int under : {0, 1}) {
        w.lblReports_MouseMove(under);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w.lblReports[i]->property("ForeColor").toInt(), i == under ? 65535 : 12582912) << under << i;
    }
}

} // namespace
