#include "charges/ChargeCancellation.h"
#include "charges/ChargePosting.h"
#include "charges/frmCancelList.h"
#include "charges/frmCancellation.h"
#include "charges/frmCharge.h"
#include "db/Error.h"
#include "db/OdbcConnection.h"
#include "packages/frmListPackageCharges.h"
#include "shared/ReportTestSupport.h"
#include "shared/clsUserLogs.h"
#include "shared/frmReportRange.h"
#include "shared/reports/Report.h"
#include "shared/reports/ReportFrame.h"
#include "support/FakeOdbcLink.h"
#include "support/HostileInputs.h"
#include "ui/BoundGrid.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using charges::PostedLine;
using charges::PostingHeader;
using charges::PostingLine;

namespace {

// The demo data: 5001B is an outpatient visit of CORAZON DOMINGO (10020333);
// 260143 an in-patient admission of SANTOS without posted charges of the
// window's kind. KM is the pharmacy (location 199), KS the unit's service.
// DEMO may cancel charges, NURSE may not. The slip counter stands at 2600.
PostingHeader outpatient()
{
    PostingHeader h;
    h.hospNum = QStringLiteral("10020333");
    h.idNum = QStringLiteral("5001B");
    h.patientName = QStringLiteral("DOMINGO, CORAZON");
    h.roomId = QStringLiteral("OPD");
    h.doctorId = QStringLiteral("D010");
    h.doctorName = QStringLiteral("Dr. ROMEO VILLAREAL");
    return h;
}

PostingLine line(const QString& dept, const QString& item, const QString& description, const QString& quantity,
                 const QString& amount, const QString& packageCode = {})
{
    PostingLine l;
    l.department = dept;
    l.item = item;
    l.description = description;
    l.quantity = quantity;
    l.unitPrice = amount;
    l.amount = amount;
    l.stat = packageCode.isEmpty() ? QStringLiteral("N") : QString();
    if (!packageCode.isEmpty()) {
        l.packageCode = packageCode;
        l.packageName = QStringLiteral("HEMO STARTER PACK");
        l.packageAmount = QStringLiteral("1700");
    }
    return l;
}

const PostingLine kService = line("KS", "1001", "HEMODIALYSIS SESSION", "1", "2900");
const PostingLine kMedicine = line("KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "2", "2400");
const PostingLine kPackMedicine = line("KM", "KM0003", "HEPARIN SODIUM 5000 IU/ML INJ", "2", "500", "PK01");
const PostingLine kPackService = line("KS", "1001", "HEMODIALYSIS SESSION", "1", "1200", "PK01");

class Cancelling : public ::testing::Test {
protected:
    test::ReportContext tc;
    std::unique_ptr<charges::frmCharge> w;
    QString slipText;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        tc.ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
        tc.ctx.unit.gRevenueID = QStringLiteral("HD");
        tc.ctx.unit.gHemoPackageId = QStringLiteral("HP");
        tc.ctx.station.gDepartmentCode = QStringLiteral("KS");
        shared::WriteLoginRow(tc.ctx);
    }
    int count(const QString& sql, const QVariantList& params = {})
    {
        return tc.database.scalar(QStringLiteral("SELECT COUNT(*) ") + sql, params).toInt();
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return tc.database.scalar(sql, params); }
    double onHand(const QString& item)
    {
        return value("SELECT OnHand FROM INVENTORY..tbinvent WHERE ItemID = ? AND LocationID = '199'", {item})
            .toDouble();
    }
    charges::PostingResult post(const QList<PostingLine>& lines)
    {
        return charges::PostCharges(tc.ctx, outpatient(), lines, QStringLiteral("NURSE"));
    }
    // Everything a cancellation may write, to show that a refusal wrote nothing.
    QString footprint()
    {
        return value("SELECT (SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging) || '/' || "
                     "(SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging WHERE CancelledBy IS NOT NULL) || '/' || "
                     "(SELECT COUNT(*) FROM INVENTORY..tbInvStockCard) || '/' || "
                     "(SELECT COUNT(*) FROM CLINICAL_AREA..tbUserLogs) || '/' || "
                     "(SELECT COUNT(*) FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RecordStatus = 'R') || '/' || "
                     "(SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RecordStatus = 'R')")
            .toString();
    }
    charges::frmCharge& open(const QString& hospNum = "10020333", const QString& idNum = "5001B")
    {
        tc.ctx.patient.gPostingHospNum = hospNum;
        tc.ctx.patient.gPostingIdNum = idNum;
        w = std::make_unique<charges::frmCharge>(tc.ctx);
        w->ensureLoaded();
        w->txtPxName->setText(QStringLiteral("DOMINGO, CORAZON"));
        w->vkCommand1[3]->click();
        return *w;
    }
    int rowOf(const QString& slip, const QString& item)
    {
        for (int r = 0; r < w->listedCharges.size(); ++r)
            if (w->listedCharges[r].slip == slip && w->listedCharges[r].item == item)
                return r;
        return -1;
    }
    void validateAs(const QString& user, const QString& reason = QStringLiteral("WRONG PATIENT"))
    {
        tc.modal.then([this, user, reason](QDialog&) {
            EXPECT_TRUE(tc.ctx.validated.gCancelReasonRequired);
            tc.ctx.validated.gUserValidated = !user.isEmpty();
            tc.ctx.validated.gValidatedUserId = user;
            tc.ctx.validated.gCancelReason = reason;
            return int(user.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        });
    }
    charges::Cancellation order()
    {
        charges::Cancellation o;
        o.idNum = QStringLiteral("5001B");
        o.patientName = QStringLiteral("DOMINGO, CORAZON");
        o.roomId = QStringLiteral("OPD");
        o.validatedUser = QStringLiteral("SUPER");
        o.reason = QStringLiteral("DOUBLE ENTRY");
        return o;
    }
    PostedLine listed(const QString& slip, const QString& item)
    {
        for (const PostedLine& l : charges::ListPostedCharges(tc.ctx, "5001B", "HP"))
            if (l.slip == slip && l.item == item)
                return l;
        ADD_FAILURE() << "not listed: " << slip.toStdString() << " " << item.toStdString();
        return {};
    }
};

} // namespace

TEST_F(Cancelling, TheListShowsLiveLinesAPackageAsOneLineAndTheEmptyMessage)
{
    const int demoLines = int(charges::ListPostedCharges(tc.ctx, "5001B", "HP").size());
    const auto first = post({kService, kMedicine});
    const auto second = post({kPackMedicine, kPackService});
    auto& f = open();
    ASSERT_EQ(f.listedCharges.size(), demoLines + 3);
    EXPECT_TRUE(f.txtMessage->isHidden());
    EXPECT_TRUE(f.mshflexList->isEnabled());
    const int service = rowOf(first.slip, "1001");
    ASSERT_GE(service, 0);
    auto cells = [&](int row) {
        QStringList out;
        for (int c = 1; c <= 8; ++c)
            out << (f.mshflexList->item(row, c) ? f.mshflexList->item(row, c)->text() : QString());
        return out;
    };
    EXPECT_EQ(f.mshflexList->horizontalHeaderItem(6)->text(), "ChargeSlip ");
    EXPECT_EQ(f.mshflexList->horizontalHeaderItem(7)->text(), "Initial ");
    EXPECT_EQ(cells(service),
              (QStringList{"KS", "1001", "HEMODIALYSIS SESSION", "1", "2900.00", first.slip, "NURSE", ""}));
    EXPECT_EQ(cells(rowOf(first.slip, "KM0001")),
              (QStringList{"KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "2", "2400.00", first.slip, "NURSE", "199"}));
    // The package: one line with the sum of its items.
    const int pack = rowOf(second.slip, "PK01");
    ASSERT_GE(pack, 0);
    EXPECT_EQ(cells(pack), (QStringList{"HP", "PK01", "HEMO STARTER PACK", "1", "1700.00", second.slip, "NURSE", ""}));

    // The package tab: the package, and its items on a click.
    ASSERT_EQ(f.listedPackages.size(), 1);
    f.mshflexPackage_Click(0);
    ASSERT_EQ(f.mshflexPackageList->rowCount(), 2);
    EXPECT_EQ(f.mshflexPackageList->item(0, 2)->text(), "KM0003");

    // An admission without charges.
    auto& none = open("10020045", "260143x");
    EXPECT_TRUE(none.listedCharges.isEmpty());
    EXPECT_EQ(none.mshflexList->rowCount(), 0);
    EXPECT_FALSE(none.txtMessage->isHidden());
    EXPECT_EQ(none.txtMessage->text(), "No Charges Entered........");
}

TEST_F(Cancelling, RefusalsComeInOrderAndWriteNothing)
{
    const auto posted = post({kService, kMedicine});
    struct Case {
        const char* what;
        std::function<void(charges::frmCharge&)> arrange;
        QString message; // empty: no message, nothing asked after it
        int dialogs;
    };
    const QString request = value("SELECT RequestNum FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? "
                                  "AND ItemID = 'KM0001'",
                                  {posted.slip})
                                .toString();
    const Case cases[] = {
        {"no right",
         [&](charges::frmCharge& f) {
             tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
             f.mshflexList->setCurrentCell(rowOf(posted.slip, "1001"), 1);
         },
         "You are not allowed to cancel charges.", 0},
        {"empty line", [&](charges::frmCharge& f) { f.mshflexList->setCurrentCell(-1, -1); },
         "There are no charges to be revoke.", 0},
        {"net at zero",
         [&](charges::frmCharge& f) {
             f.mshflexList->setCurrentCell(rowOf(posted.slip, "1001"), 1);
             tc.database.insert("HEMODIALYSIS..tbHemoCharging", {{"HospNum", "10020333"},
                                                                 {"IdNum", "5001B"},
                                                                 {"RefNum", posted.slip},
                                                                 {"RevenueID", "KS"},
                                                                 {"ItemID", "1001"},
                                                                 {"Amount", -2900},
                                                                 {"Status", "C"}});
         },
         "Can't Cancel this Charges. The Total Amount is already Zero!", 0},
        {"log book revoked",
         [&](charges::frmCharge& f) {
             f.mshflexList->setCurrentCell(rowOf(posted.slip, "KM0001"), 1);
             tc.database.conn().execute("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET RecordStatus = 'R' "
                                        "WHERE RefNum = ? AND ItemID = 'KM0001'",
                                        {request});
         },
         "Can't Cancel this Charges. The Total Amount is already Zero!", 0},
        {"answered No",
         [&](charges::frmCharge& f) {
             f.mshflexList->setCurrentCell(rowOf(posted.slip, "KM0001"), 1);
             tc.messages.answer(ui::Answer::No);
         },
         "Are you sure you want to Cancel this item?", 0},
        {"validation refused",
         [&](charges::frmCharge& f) {
             f.mshflexList->setCurrentCell(rowOf(posted.slip, "KM0001"), 1);
             tc.messages.answer(ui::Answer::Yes);
             validateAs(QString());
         },
         "Are you sure you want to Cancel this item?", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        auto& f = open();
        const int shown = int(tc.messages.shown().size());
        const int dialogs = tc.modal.shownCount();
        c.arrange(f);
        const QString before = footprint();
        f.CancelCharges();
        ASSERT_EQ(int(tc.messages.shown().size()), shown + 1);
        EXPECT_EQ(tc.messages.last().text, c.message);
        if (c.message != charges::kConfirmCancel) {
            EXPECT_EQ(tc.messages.last().title, "Message");
            EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
        }
        EXPECT_EQ(tc.modal.shownCount(), dialogs + c.dialogs);
        EXPECT_EQ(footprint(), before);
        // Undo what the case arranged.
        tc.database.conn().execute("DELETE FROM HEMODIALYSIS..tbHemoCharging WHERE Amount < 0");
        tc.database.conn().execute("UPDATE HEMODIALYSIS..tbHemodialysisLogbook SET RecordStatus = NULL");
    }
}

TEST_F(Cancelling, AMedicineGoesBackToStockAndAServiceIsReversedThenBothLeaveTheList)
{
    const auto posted = post({kService, kMedicine});
    const double stock = onHand("KM0001");
    auto& f = open();
    const int before = int(f.listedCharges.size());
    tc.conn().trace().setEnabled(true);

    struct Case {
        const char* item;
        const char* dept;
    };
    for (const Case c : {Case{"KM0001", "KM"}, Case{"1001", "KS"}}) {
        SCOPED_TRACE(c.item);
        f.mshflexList->setCurrentCell(rowOf(posted.slip, c.item), 1);
        tc.messages.answer(ui::Answer::Yes);
        validateAs("SUPER", "DOUBLE ENTRY");
        f.CancelCharges();
        EXPECT_EQ(tc.messages.last().text, charges::kConfirmCancel);
        EXPECT_EQ(rowOf(posted.slip, c.item), -1); // gone from the list
        // The original marked, the reversal written, the net at zero.
        EXPECT_EQ(value("SELECT CancelledBy || '|' || CancelReason FROM HEMODIALYSIS..tbHemoCharging "
                        "WHERE RefNum = ? AND ItemID = ? AND LineNo IS NOT NULL",
                        {posted.slip, c.item})
                      .toString(),
                  "SUPER|DOUBLE ENTRY");
        EXPECT_EQ(value("SELECT CancelDate FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND ItemID = ? "
                        "AND LineNo IS NOT NULL",
                        {posted.slip, c.item})
                      .toDateTime(),
                  test::TestDatabase::pinnedNow());
        EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND ItemID = ? AND Status = 'C'",
                        {posted.slip, c.item}),
                  1);
        EXPECT_EQ(*charges::VerifiedAmount(tc.ctx, "5001B", c.item, posted.slip, c.dept), 0.0);
        EXPECT_EQ(value("SELECT Remarks FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'SUPER' ORDER BY rowid DESC")
                      .toString(),
                  QStringLiteral("Cancel Charges for Patient: DOMINGO, CORAZON( %1 - %2 ) Reason: DOUBLE ENTRY")
                      .arg(posted.slip, c.item));
    }
    EXPECT_EQ(int(f.listedCharges.size()), before - 2);

    // The adjustment report gives the reason on both reversals, the stock line's and the service's.
    const shared::RangeReport adjustments = shared::rangeReport(
        tc.ctx, 5, QString(), QString(), QStringLiteral("03/02/2026"), QStringLiteral("03/02/2026"));
    shared::LoadReport(tc.ctx, shared::ReportPath(tc.ctx, adjustments.templatePath), adjustments.values);
    const QString report = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
    for (const char* item : {"EPOETIN ALFA 4000 IU/ML INJ", "HEMODIALYSIS SESSION"})
        EXPECT_TRUE(report.contains(QString::fromLatin1(item))) << item;
    EXPECT_EQ(report.count(QStringLiteral("<td>DOUBLE ENTRY</td>")), 2);

    // The medicine: a reversing stock-card row under the slip, the stock back, the log book revoked.
    EXPECT_EQ(value("SELECT Quantity || '|' || Amount || '|' || TransType || '|' || COALESCE(PackageID, 'null') "
                    "FROM INVENTORY..tbInvStockCard WHERE RefNum = ? AND ItemID = 'KM0001' AND Amount < 0",
                    {posted.slip})
                  .toString(),
              "2|-2400|C|");
    EXPECT_DOUBLE_EQ(onHand("KM0001"), stock + 2);
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE ItemID = 'KM0001' AND RecordStatus = 'R'"), 1);
    // The service: the procedure's 13 values, the department request revoked.
    bool sent = false;
    for (const auto& s : tc.conn().trace().matching("spHemo_UpdateCharging")) {
        sent = true;
        const QStringList expected{"10020333", "5001B", "1001", "2900", "1", "2026-03-02T09:30:00.000",
                                   "KS",       "DEMO",  "O",    "C",    "",  posted.slip,
                                   ""};
        ASSERT_EQ(s.values.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(s.values[i].toString(), expected[i]) << i;
        EXPECT_EQ(s.values[5].typeId(), QMetaType::QDateTime); // bound as a date-time, not as text
    }
    EXPECT_TRUE(sent);
    EXPECT_EQ(count("FROM STATION..tbNurseLogBook WHERE ItemID = '1001' AND RequestNum IS NOT NULL AND "
                    "RecordStatus = 'R'"),
              1);

    // A second cancel of either is refused, and cannot be forced through.
    PostedLine again;
    again.hospNum = "10020333";
    again.department = "KS";
    again.item = "1001";
    again.slip = posted.slip;
    again.quantity = "1";
    again.amount = "2900";
    again.lineNo = 1;
    EXPECT_EQ(charges::CancelRefusal(tc.ctx, "5001B", again), charges::kAlreadyZero);
    const QString footprint = this->footprint();
    EXPECT_THROW(charges::CancelCharges(tc.ctx, order(), {again}), db::Error);
    EXPECT_EQ(this->footprint(), footprint);
}

TEST_F(Cancelling, APackageIsCancelledWholeOnlyWhileTheSwitchIsOn)
{
    const auto posted = post({kPackMedicine, kPackService});
    const double stock = onHand("KM0003");
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        auto& f = open();
        tc.ctx.surcharge.gIsAllowCancelBatchPackage = allowed;
        const QString before = footprint();
        f.mshflexList->setCurrentCell(rowOf(posted.slip, "PK01"), 1);
        if (allowed) {
            tc.messages.answer(ui::Answer::Yes);
            validateAs("SUPER");
        }
        f.CancelCharges();
        if (!allowed) {
            EXPECT_EQ(tc.messages.last().text, charges::kBatchNotAllowed);
            EXPECT_EQ(footprint(), before);
            continue;
        }
        EXPECT_EQ(rowOf(posted.slip, "PK01"), -1);
        EXPECT_TRUE(f.listedPackages.isEmpty());
        EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND CancelledBy = 'SUPER'", {posted.slip}),
                  2);
        EXPECT_EQ(count("FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'SUPER' AND Remarks LIKE 'Cancel Charges%'"), 2);
        EXPECT_EQ(value("SELECT PackageID FROM INVENTORY..tbInvStockCard WHERE RefNum = ? AND ItemID = 'KM0003' "
                        "AND Amount < 0",
                        {posted.slip})
                      .toString(),
                  "PK01");
        EXPECT_DOUBLE_EQ(onHand("KM0003"), stock + 2);
    }
    // The package tab's double click asks the same way: nothing is left.
    auto& f = open();
    EXPECT_TRUE(f.listedPackages.isEmpty());
    f.CancelPackage(0);
    EXPECT_EQ(tc.messages.last().text, charges::kNothingToRevoke);
}

TEST_F(Cancelling, AFailureMidwayLeavesNothing)
{
    const auto posted = post({kService, kMedicine});
    const PostedLine medicine = listed(posted.slip, "KM0001");
    PostedLine missing = listed(posted.slip, "1001");
    missing.item = "NOSUCH";
    const QString before = footprint();
    const double stock = onHand("KM0001");
    EXPECT_THROW(charges::CancelCharges(tc.ctx, order(), {medicine, missing}), db::Error);
    EXPECT_EQ(footprint(), before);
    EXPECT_DOUBLE_EQ(onHand("KM0001"), stock);

    // Through the window: the error is reported, the line stays listed and the window usable.
    auto& f = open();
    f.mshflexList->setCurrentCell(rowOf(posted.slip, "1001"), 1);
    tc.database.conn().execute("DROP TABLE CLINICAL_AREA..tbUserLogs");
    tc.messages.answer(ui::Answer::Yes);
    validateAs("SUPER");
    f.CancelCharges();
    EXPECT_TRUE(tc.messages.last().text.startsWith("Could not")) << tc.messages.last().text.toStdString();
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_GE(rowOf(posted.slip, "1001"), 0);
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND Status = 'C'", {posted.slip}), 0);
}

TEST_F(Cancelling, AReprintShowsTheSlipAsPostedMarkedAndAuditedUnderTheSignedInEmployee)
{
    const auto posted = post({kService, kMedicine});
    charges::CancelCharges(tc.ctx, order(), {listed(posted.slip, "KM0001")});
    auto& f = open();
    tc.ctx.validated.gValidatedUserId = QStringLiteral("SUPER"); // a stale validation
    f.mshflexList->setCurrentCell(rowOf(posted.slip, "1001"), 1);
    tc.conn().trace().setEnabled(true);
    tc.modal.then([this](QDialog&) {
        const QString html = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
        slipText = test::pdfText(shared::reports::Report::toPdf(*shared::reports::Report::layOut(html)));
        return int(QDialog::Accepted);
    });
    f.vkcmdOption[0]->click();
    for (const char* text : {"REPRINT COPY", "HEMODIALYSIS SESSION", "EPOETIN ALFA", "5,300.00"})
        EXPECT_TRUE(slipText.contains(text)) << text << "\n" << slipText.toStdString();
    EXPECT_FALSE(slipText.contains("-2,400.00"));
    EXPECT_EQ(value("SELECT UserID || '|' || DeptID || '|' || Remarks FROM CLINICAL_AREA..tbUserLogs "
                    "ORDER BY rowid DESC")
                  .toString(),
              "DEMO|HD|Re-Print Chargeslip : " + posted.slip);
    EXPECT_TRUE(value("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                      {tc.ctx.session.loginSequence})
                    .toString()
                    .endsWith("Click Re-print ChargeSlip On Charge-Entry;"));
}

TEST_F(Cancelling, TheRequestListAnswersValidAndResultCodeAndARequestIsCancelledWithItsCharges)
{
    const auto posted = post({kService, kMedicine});
    charges::frmCancelList list(tc.ctx);
    struct Case {
        int kind;
        const char* text;
        int rows;
    };
    // The demo holds the requests KS3101 and KS3102 of DELA ROSA besides.
    for (const Case c : {Case{0, "KS10", 1}, Case{0, "KS31", 2}, Case{1, "DOMINGO", 1}, Case{1, "dom", 1},
                         Case{1, "DELA ROSA", 2}, Case{2, "5001", 1}, Case{1, "NOBODY", 0}}) {
        SCOPED_TRACE(c.text);
        list.cboSearch->setCurrentIndex(c.kind);
        list.txtSearch->setText(c.text);
        list.Search();
        EXPECT_EQ(list.grdList->rowCount(), c.rows);
    }
    list.cboSearch->setCurrentIndex(0);
    list.txtSearch->setText(posted.requestNum);
    list.Search();
    ASSERT_EQ(list.grdList->rowCount(), 1);
    EXPECT_EQ(list.grdList->item(0, 0)->text(), posted.requestNum);
    EXPECT_EQ(list.grdList->item(0, 3)->text(), "5001B");
    list.show();
    list.cmdSelect->click();
    EXPECT_TRUE(list.Valid);
    EXPECT_EQ(list.ResultCode, posted.requestNum);
    list.show();
    EXPECT_FALSE(list.Valid);
    EXPECT_TRUE(list.ResultCode.isEmpty());
    list.cmdClose->click();
    EXPECT_FALSE(list.Valid);

    charges::frmCancellation w(tc.ctx);
    w.RequestNum = list.grdList->item(0, 0)->text();
    w.show();
    ASSERT_EQ(w.grdItems->rowCount(), 2);
    EXPECT_FALSE(w.isModal());
    // Refused validation: nothing happens.
    tc.messages.answer(ui::Answer::Yes);
    validateAs(QString());
    const QString before = footprint();
    w.cmdCancel->click();
    EXPECT_EQ(footprint(), before);
    tc.messages.answer(ui::Answer::Yes);
    validateAs("SUPER");
    w.cmdCancel->click();
    EXPECT_EQ(w.grdItems->rowCount(), 0);
    EXPECT_FALSE(w.cmdCancel->isEnabled());
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? AND CancelledBy = 'SUPER'", {posted.slip}), 2);
    EXPECT_EQ(count("FROM CLINICAL_AREA..tbUserLogs WHERE UserID = 'SUPER' AND Remarks LIKE 'Cancel Charges%'"), 2);
    EXPECT_EQ(count("FROM STATION..tbNurseLogBook WHERE RequestNum = ? AND COALESCE(RecordStatus, '') <> 'R'",
                    {posted.requestNum}),
              0);
    EXPECT_EQ(count("FROM HEMODIALYSIS..tbHemodialysisLogbook WHERE RefNum = ? AND COALESCE(RecordStatus, '') <> 'R'",
                    {posted.requestNum}),
              0);
    list.Search();
    EXPECT_EQ(list.grdList->rowCount(), 0);
}

TEST_F(Cancelling, OnSqlServerTheCancellationIsOneTransactionOfBoundValues)
{
    test::FakeOdbc server;
    int verified = 0;
    server.answer([&](const QString& sql, const QList<db::ProcArg>& args, db::OdbcLink::Read read) {
        if (sql.contains(QStringLiteral("SELECT GETDATE()")))
            return db::OdbcLink::Result{db::Recordset({"Now"}, {{QDateTime(QDate(2026, 3, 2), QTime(9, 30))}}), 0};
        if (sql.contains(QStringLiteral("spKidney_VerifyCharges")))
            return db::OdbcLink::Result{db::Recordset({"Amount"}, {{verified++ < 2 ? 2900 : 0}}), 0};
        if (sql.contains(QStringLiteral("COUNT(*)")))
            return db::OdbcLink::Result{db::Recordset({"n"}, {{0}}), 0};
        return test::FakeOdbc::defaultAnswer(sql, args, read);
    });
    core::AppContext ctx;
    ctx.session.gConnection = &server.conn();
    ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    PostedLine l;
    l.hospNum = "10020333";
    l.department = "KS";
    l.item = "1001";
    l.description = "O'BRIEN'; DROP TABLE x; --";
    l.slip = "C2601K";
    l.quantity = "1";
    l.amount = "2900";
    l.requestNum = "KS1001";
    l.lineNo = 1;
    charges::Cancellation o = order();
    o.reason = QStringLiteral("'); DELETE FROM tbHemoCharging; --");
    server.clear();
    EXPECT_EQ(charges::CancelCharges(ctx, o, {l}), 1);
    const QStringList sent = server.texts();
    const auto at = [&](const QString& fragment) {
        for (int i = 0; i < sent.size(); ++i)
            if (sent[i].contains(fragment, Qt::CaseInsensitive))
                return i;
        return -1;
    };
    const int lock = at(db::OdbcConnection::writeLockStatement());
    ASSERT_GE(lock, 0);
    for (const char* step : {"spKidney_VerifyCharges", "spHemo_UpdateCharging",
                             "INSERT INTO HEMODIALYSIS..tbHemoCharging", "SET CancelledBy", "spSaveUserLogs"})
        EXPECT_GT(at(step), lock) << step;
    EXPECT_GT(at("COMMIT TRANSACTION"), at("spSaveUserLogs"));
    EXPECT_EQ(at("ROLLBACK"), -1);
    for (const QString& text : sent) {
        EXPECT_FALSE(text.contains("O'BRIEN")) << text.toStdString();
        EXPECT_FALSE(text.contains("DELETE FROM")) << text.toStdString();
    }
}

TEST_F(Cancelling, TheRightButtonOnAPackageLineOpensItsBreakdown)
{
    const auto posted = post({kService, kPackMedicine, kPackService});
    auto& f = open();
    // The breakdown of the posted package: its service from the charging rows,
    // its medicine from the stock card.
    QString title, heading;
    QStringList rows;
    tc.modal.then([&](QDialog& d) {
        auto& b = dynamic_cast<packages::frmListPackageCharges&>(d);
        title = b.windowTitle();
        heading = b.lblExam->text() + u'|' + b.txtRefNum->text();
        for (int r = 0; r < b.grdExams->rowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c < b.grdExams->columnCount(); ++c)
                cells << ui::cellText(b.grdExams, r, c);
            rows << cells.join(u'|');
        }
        return int(QDialog::Accepted);
    });
    f.mshflexList->setCurrentCell(rowOf(posted.slip, "PK01"), 1);
    f.mshflexList_MouseDown(Qt::RightButton);
    EXPECT_EQ(title, "Package Breakdown");
    EXPECT_EQ(heading, "PK01- HEMO STARTER PACK|" + posted.slip);
    EXPECT_EQ(rows, QStringList({"1001|HEMODIALYSIS SESSION|1|1200", "KM0003|HEPARIN SODIUM 5000 IU/ML INJ|2|500"}));

    QStringList handed;
    f.showPackageCharges = [&](const QString& idNum, const QString& refNum, const QString& code, const QString& name) {
        handed = {idNum, refNum, code, name};
    };
    struct Case {
        const char* item;
        Qt::MouseButton button;
        bool opens;
    };
    for (const Case c : {Case{"PK01", Qt::LeftButton, false}, Case{"1001", Qt::RightButton, false},
                         Case{"PK01", Qt::RightButton, true}}) {
        SCOPED_TRACE(c.item);
        handed.clear();
        f.mshflexList->setCurrentCell(rowOf(posted.slip, c.item), 1);
        f.mshflexList_MouseDown(c.button);
        const QStringList expected =
            c.opens ? QStringList{"5001B", posted.slip, "PK01", "HEMO STARTER PACK"} : QStringList{};
        EXPECT_EQ(handed, expected);
    }
}

TEST_F(Cancelling, HostileSearchTextsAreBoundAndFindNothing)
{
    charges::frmCancelList list(tc.ctx);
    tc.conn().trace().setEnabled(true);
    for (const QString& text : test::hostileInputs()) {
        for (int kind = 0; kind < 3; ++kind) {
            tc.conn().trace().clear();
            list.cboSearch->setCurrentIndex(kind);
            list.txtSearch->setText(text);
            list.Search();
            // A blank search lists every request; any other finds none of the demo's.
            if (!text.trimmed().isEmpty()) {
                EXPECT_EQ(list.grdList->rowCount(), 0) << text.toStdString();
            }
            const auto sent = tc.conn().trace().matching("spKidney_CancelList");
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent.first().values.value(1).toString(), text.trimmed());
        }
    }
    EXPECT_GT(count("FROM HEMODIALYSIS..tbHemoCharging"), 0);
}
