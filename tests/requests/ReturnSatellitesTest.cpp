// The windows beside a return: the posted list with its totals and the
// credit-memo reprint, and the pending return requests with their revocation,
// on the demo admission 260158 (VILLANUEVA, room W202).

#include "requests/frmListPosted.h"
#include "requests/frmPendingReturnedItems.h"
#include "shared/ReportTestSupport.h"
#include "shared/frmTransaction_UserValidation.h"
#include "shared/reports/Report.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using requests::frmListPosted;
using requests::frmPendingReturnedItems;

namespace {

QString text(const QTableWidget* g, int r, int c)
{
    const QTableWidgetItem* i = g->item(r, c);
    return i ? i->text() : QString();
}

int rowOf(const QTableWidget* g, int column, const QString& value, int from = 0)
{
    for (int r = from; r < g->rowCount(); ++r)
        if (text(g, r, column) == value)
            return r;
    return -1;
}

// --- totals and descriptions -------------------------------------------------

TEST(PostedTotals, KindsAndAmountTexts)
{
    struct Case {
        const char* kind;
        const char* amount;
        const char* posted;
        const char* returned;
        const char* adjusted;
    } cases[] = {
        {"ISSUED", "1,250.50", "1,250.50", "0.00", "0.00"},
        {" Issued ", "12abc", "12.00", "0.00", "0.00"}, // lower-case kind, leading number
        {"ADJUSTED", "no digits", "0.00", "0.00", "0.00"},
        {"adjusted", "1,000,000.25", "0.00", "0.00", "1,000,000.25"},
        {"Returned", "250", "0.00", "250.00", "0.00"},
        {"RETURNED", "250", "0.00", "250.00", "0.00"},
        {"", "5.5", "0.00", "5.50", "0.00"}, // an empty kind counts as returned
    };
    for (const Case& c : cases) {
        requests::PostedTotals t;
        t.add(QString::fromUtf8(c.kind), QString::fromUtf8(c.amount));
        EXPECT_EQ(requests::FormatPostedTotal(t.posted), QString::fromUtf8(c.posted)) << c.kind << c.amount;
        EXPECT_EQ(requests::FormatPostedTotal(t.returned), QString::fromUtf8(c.returned)) << c.kind << c.amount;
        EXPECT_EQ(requests::FormatPostedTotal(t.adjusted), QString::fromUtf8(c.adjusted)) << c.kind << c.amount;
    }
    requests::PostedTotals t;
    t.add(QStringLiteral("ISSUED"), QStringLiteral("1,000.00"));
    t.add(QStringLiteral("ADJUSTED"), QStringLiteral("100.00"));
    t.add(QStringLiteral("Returned"), QStringLiteral("250.00"));
    EXPECT_EQ(requests::FormatPostedTotal(t.total()), QStringLiteral("650.00"));
}

TEST(PostedTotals, CreditMemoDescriptions)
{
    using requests::CreditMemoDescription;
    EXPECT_EQ(CreditMemoDescription(" HEPARIN ", " 5000 IU ", " HEPARIN INJ ", "ACG", "ANTICOAGULANT"),
              QStringLiteral("HEPARIN 5000 IU (HEPARIN INJ)"));
    EXPECT_EQ(CreditMemoDescription("", "PACK OF 10", " GAUZE ", "", ""), QStringLiteral("GAUZE PACK OF 10"));
    EXPECT_EQ(CreditMemoDescription("", "VIAL", "INSULIN", "I", "INSULINS"), QStringLiteral("INSULIN VIAL (INSULINS)"));
    EXPECT_EQ(CreditMemoDescription("", "VIAL", "INSULIN", "i", "INSULINS"), QStringLiteral("INSULIN VIAL"));
}

// --- frmListPosted -----------------------------------------------------------

class ListPosted : public ::testing::Test {
protected:
    test::ReportContext tc;
    frmListPosted w{tc.ctx};

    void SetUp() override { tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020219"); }

    void open(const QString& idNum, bool supplies = false)
    {
        w.isCSRMode = supplies;
        w.IdNum = idNum;
        w.show();
    }
    // Clicks the row of the list whose reference and kind are these.
    int clickRow(const QString& reference, const QString& kind)
    {
        for (int r = 0; r < w.flexMSHList->rowCount(); ++r)
            if (text(w.flexMSHList, r, 1) == reference && text(w.flexMSHList, r, 5) == kind) {
                w.flexMSHList->setCurrentCell(r, 0);
                emit w.flexMSHList->cellClicked(r, 0);
                return r;
            }
        return -1;
    }
    // The next viewer: records its caption and the rendered slip.
    std::shared_ptr<QString> expectSlip()
    {
        auto slip = std::make_shared<QString>();
        tc.modal.then([this, slip](QDialog& d) {
            *slip = d.windowTitle() + u'\n' +
                    test::pdfText(shared::reports::Report::toPdf(
                        *shared::reports::Report::layOut(tc.ctx.report.gCurrentReport->renderHtml(tc.conn()))));
            return int(QDialog::Rejected);
        });
        return slip;
    }
};

TEST_F(ListPosted, AdmissionWithItsParticularsTotalsAndRemarks)
{
    open(QStringLiteral("  260158"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Posted Medicines"));
    EXPECT_FALSE(w.txtFind->isEnabled());
    EXPECT_EQ(w.txtFind->text(), QStringLiteral(" 260158"));
    EXPECT_EQ(w.lblPatInfo[7]->text(), QStringLiteral(" 260158"));
    EXPECT_EQ(w.lblPatInfo[0]->text(), QStringLiteral(" 10020219"));
    EXPECT_EQ(w.lblPatInfo[4]->text(), QStringLiteral(" W202 - WARD 2F - BED 202"));
    EXPECT_EQ(w.lblPatInfo[1]->text(), QStringLiteral(" VILLANUEVA, PEDRO CASTILLO"));
    EXPECT_EQ(w.lblPatInfo[2]->text(), QStringLiteral(" ERNESTO DIZON OCAMPO"));
    EXPECT_EQ(w.lblPatInfo[3]->text(), QStringLiteral(" NUR - NURSING STATION 2F"));
    EXPECT_EQ(w.lblPatInfo[6]->text(), QStringLiteral(" M"));
    // Medicines only: 3 issued, 1 adjusted, 2 returned.
    EXPECT_EQ(w.flexMSHList->rowCount(), 6);
    EXPECT_EQ(w.lblTotalPosted->text(), QStringLiteral("3,749.50"));
    EXPECT_EQ(w.lblAdjusted->text(), QStringLiteral("37.50"));
    EXPECT_EQ(w.lblTotalReturn->text(), QStringLiteral("1,515.50"));
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("2,196.50"));
    EXPECT_FALSE(w.chkSenior->isEnabled());
    EXPECT_FALSE(w.cmdPrint->isEnabled());

    const int returned = clickRow(QStringLiteral("CM27001"), QStringLiteral("Returned"));
    ASSERT_GE(returned, 0);
    EXPECT_EQ(w.flexMSHList->item(returned, 3)->toolTip(), QStringLiteral("EXPIRED"));
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    clickRow(QStringLiteral("C2701K"), QStringLiteral("ISSUED"));
    EXPECT_FALSE(w.cmdPrint->isEnabled());
}

TEST_F(ListPosted, SuppliesModeAndTheEmptyLayouts)
{
    open(QStringLiteral("260158"), true);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Posted Supplies"));
    EXPECT_EQ(w.fraList->title(), QStringLiteral("List of Posted Supplies"));
    EXPECT_EQ(w.lblTotalPosted->text(), QStringLiteral("3,385.00"));
    EXPECT_EQ(w.lblTotalReturn->text(), QStringLiteral("680.00"));
    w.close();

    // An admission without posted supplies: the empty layout of its mode, no totals.
    open(QStringLiteral("260143"), true);
    EXPECT_EQ(w.flexMSHList->rowCount(), 1);
    EXPECT_EQ(w.flexMSHList->columnCount(), 14);
    EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(3)->text(), QStringLiteral("Supply Name "));
    EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(4)->text(), QStringLiteral("Item Code "));
    EXPECT_TRUE(w.flexMSHList->isColumnHidden(13));
    EXPECT_TRUE(w.lblTotalPosted->text().isEmpty());
    w.close();

    // Unknown admission: the message, blank particulars; no admission: no search.
    open(QStringLiteral("999999"));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Patient number not found."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Notification"));
    EXPECT_TRUE(w.lblPatInfo[1]->text().isEmpty());
    w.close();
    open(QString());
    EXPECT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(3)->text(), QStringLiteral("Drug Name "));
}

TEST_F(ListPosted, ReprintRewritesTheCreditMemoLinesInOrderAndShowsTheSlip)
{
    tc.conn().trace().setEnabled(true);
    tc.database.insert(QStringLiteral("INVENTORY..tbInvCreditMemo"),
                       {{"RefNum", "CM27001"}, {"IdNum", "260158"}, {"Description", "FROM AN EARLIER PRINT"}});
    open(QStringLiteral("260158"));
    clickRow(QStringLiteral("CM27001"), QStringLiteral("Returned"));
    const std::shared_ptr<QString> slip = expectSlip();
    w.cmdPrint->click();
    EXPECT_TRUE(w.cmdPrint->isEnabled());

    const auto erase = tc.conn().trace().matching(QStringLiteral("Pharma_EraseCM"));
    ASSERT_EQ(erase.size(), 1);
    EXPECT_EQ(erase[0].values, (QVariantList{"DEMO", "260158", "CM27001"}));
    const auto append = tc.conn().trace().matching(QStringLiteral("Pharma_AppendCM"));
    ASSERT_EQ(append.size(), 2);
    // The generic name, the item's description (it has none) and the drug's name once.
    EXPECT_EQ(append[0].values.mid(0, 3),
              (QVariantList{"DEMO", "CM27001", "EPOETIN ALFA  (EPOETIN ALFA 4000 IU/ML INJ)"}));
    EXPECT_DOUBLE_EQ(append[0].values[3].toDouble(), 1.0);
    EXPECT_EQ(append[0].values[4].toString(), QStringLiteral("1250.0000"));
    EXPECT_EQ(append[0].values.mid(5), (QVariantList{"C2701K", 0, "260158"}));
    EXPECT_TRUE(append[1].values[2].toString().startsWith(QStringLiteral("HEPARIN ")));
    EXPECT_EQ(tc.database.count(QStringLiteral("INVENTORY..tbInvCreditMemo")), 2);

    EXPECT_TRUE(slip->startsWith(QStringLiteral("Reprint Credit Memo Slip")));
    for (const char* shown : {"CREDIT MEMO", "CM27001", "VILLANUEVA, PEDRO CASTILLO", "W202", "C2701K", "1,515.50",
                              "Reason: EXPIRED", "Dispensed by: DELIA DEMONSTRATOR", "Encoded by: SOCORRO SANTOS",
                              "EPOETIN ALFA (EPOETIN ALFA 4000 IU/ML INJ)"})
        EXPECT_TRUE(slip->contains(QString::fromUtf8(shown))) << shown << slip->toStdString();
}

TEST_F(ListPosted, ReprintLineValuesClassificationAndTheNinetyCharacterCut)
{
    tc.database.insert(QStringLiteral("INVENTORY..tbInvLocationItem"),
                       {{"ItemID", "279001"},
                        {"LocationID", "20"},
                        {"DrugName", "HUMAN INSULIN ISOPHANE 70/30 SUSPENSION"},
                        {"Description", QString(60, u'X')},
                        {"ClassificationCode", "I"},
                        {"Classification", "INSULIN"}});
    tc.database.insert(QStringLiteral("INVENTORY..tbInvStockCard"), {{"IdNum", "260158"},
                                                                     {"ItemID", "279001"},
                                                                     {"RefNum", "C2709K"},
                                                                     {"Quantity", -2},
                                                                     {"Amount", -500},
                                                                     {"CardKind", 2},
                                                                     {"CreditMemoNum", "CM27009"},
                                                                     {"RevenueID", "PH"},
                                                                     {"TransDate", "2026-02-20 08:00:00"},
                                                                     {"UserID", "DEMO"}});
    tc.conn().trace().setEnabled(true);
    open(QStringLiteral("260158"));
    clickRow(QStringLiteral("CM27009"), QStringLiteral("Returned"));
    expectSlip();
    w.cmdPrint->click();
    const auto append = tc.conn().trace().matching(QStringLiteral("Pharma_AppendCM"));
    ASSERT_EQ(append.size(), 1);
    const QString full =
        QStringLiteral("HUMAN INSULIN ISOPHANE 70/30 SUSPENSION ") + QString(60, u'X') + QStringLiteral(" (INSULIN)");
    EXPECT_EQ(append[0].values[2].toString(), full.left(90));
    EXPECT_DOUBLE_EQ(append[0].values[3].toDouble(), 2.0);                  // the absolute quantity
    EXPECT_EQ(append[0].values[4].toString(), QStringLiteral("-500.0000")); // the signed amount
    EXPECT_EQ(append[0].values[5].toString(), QStringLiteral("C2709K"));
}

TEST_F(ListPosted, ReprintStopsWholeWhenAnItemIsGoneOrAWriteFails)
{
    tc.database.insert(QStringLiteral("INVENTORY..tbInvCreditMemo"),
                       {{"RefNum", "CM27001"}, {"IdNum", "260158"}, {"Description", "KEPT"}});
    open(QStringLiteral("260158"));
    tc.conn().execute(QStringLiteral("DELETE FROM INVENTORY..tbInvLocationItem WHERE ItemID = '000103'"));
    clickRow(QStringLiteral("CM27001"), QStringLiteral("Returned"));
    w.cmdPrint->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("000103")));
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT Description FROM INVENTORY..tbInvCreditMemo")),
              QStringLiteral("KEPT"));

    // A failing second line rolls the erase and the first line back.
    tc.conn().execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName) "
                                     "VALUES ('000103', '20', 'HEPARIN')"));
    tc.conn().execute(
        QStringLiteral("CREATE TRIGGER INVENTORY..failSecond BEFORE INSERT ON tbInvCreditMemo "
                       "WHEN NEW.Description LIKE 'HEPARIN%' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    tc.messages.clear();
    w.cmdPrint->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(tc.database.count(QStringLiteral("INVENTORY..tbInvCreditMemo")), 1);
    EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT Description FROM INVENTORY..tbInvCreditMemo")),
              QStringLiteral("KEPT"));
    EXPECT_TRUE(w.cmdPrint->isEnabled()); // the window stays usable
}

TEST_F(ListPosted, TheHiddenPrintsTakeTheTotalsAndThePanel)
{
    open(QStringLiteral("260158"));
    QStringList captions;
    QList<QVariantList> values;
    for (int i = 0; i < 2; ++i)
        tc.modal.then([&](QDialog& d) {
            captions.append(d.windowTitle());
            QVariantList v;
            for (const auto& f : tc.ctx.report.gCurrentReport->ParameterFields)
                v.append(f.value);
            values.append(v);
            return int(QDialog::Rejected);
        });
    w.cdmPrintPosted_Click();
    w.cmdDrugProfile_Click();
    EXPECT_EQ(captions, (QStringList{"List of Posted Medicines", "Drug Profile"}));
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0][0].toString(), QStringLiteral("260158"));
    EXPECT_DOUBLE_EQ(values[0][1].toDouble(), 3749.5); // posted, read back from its label
    EXPECT_DOUBLE_EQ(values[0][2].toDouble(), 1515.5);
    EXPECT_DOUBLE_EQ(values[0][3].toDouble(), 0); // the discount label is never filled
    EXPECT_DOUBLE_EQ(values[0][4].toDouble(), 37.5);
    EXPECT_EQ(values[0][5].toString(), QStringLiteral("10020219"));
    EXPECT_EQ(values[1].mid(0, 3), (QVariantList{"260158", "VILLANUEVA, PEDRO CASTILLO", "ERNESTO DIZON OCAMPO"}));
    EXPECT_EQ(values[1].mid(4), (QVariantList{"W202 - WARD 2F - BED 202", "10020219", "NUR - NURSING STATION 2F"}));
}

// --- frmPendingReturnedItems -----------------------------------------------------

class PendingReturns : public ::testing::Test {
protected:
    test::TestContext tc{true};
    frmPendingReturnedItems w{tc.ctx};

    void SetUp() override
    {
        tc.ctx.station.gDepartmentCode = QStringLiteral("KS");
        tc.ctx.station.gDeptTitle = QStringLiteral("Visual Kelvor - Kidney Service");
    }

    void open(const QString& idNum)
    {
        w.setIdNum(idNum);
        w.HospNo = QStringLiteral(" 10020219");
        w.PName = QStringLiteral(" VILLANUEVA, PEDRO CASTILLO");
        w.Sex = QStringLiteral(" M");
        w.show();
    }
    void signIn(const QString& user, const QString& code)
    {
        tc.modal.then([user, code](QDialog& d) {
            auto& v = static_cast<shared::frmTransaction_UserValidation&>(d);
            EXPECT_EQ(v.PostOrCancel(), 1);
            v.txtUserID->setText(user);
            v.txtAccessCode->setText(code);
            v.cmdOK->click();
            return d.result();
        });
    }
    QString status(const char* item, const char* memo)
    {
        return tc.database
            .scalar(QStringLiteral("SELECT COALESCE(RecordStatus, '') FROM INVENTORY..tbPharmaCommunication "
                                   "WHERE ItemID = ? AND CreditMemo = ?"),
                    {QString::fromUtf8(item), QString::fromUtf8(memo)})
            .toString();
    }
};

TEST_F(PendingReturns, ListsTheRequestsWithTheirStatusInColour)
{
    open(QStringLiteral(" 26 0158"));
    EXPECT_EQ(w.IdNum(), QStringLiteral("260158"));
    EXPECT_EQ(w.lblPatInfo[9]->text(), QStringLiteral("260158"));
    EXPECT_EQ(w.lblPatInfo[0]->text(), QStringLiteral(" 10020219"));
    EXPECT_EQ(w.lblPatInfo[8]->text(), QStringLiteral(" M"));
    const QTableWidget* g = w.grdPending;
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_TRUE(g->isColumnHidden(0));
    for (int r = 0; r < g->rowCount(); ++r) {
        const bool pending = text(g, r, 7) == QStringLiteral("PENDING");
        EXPECT_EQ(g->item(r, 4)->foreground().color(), pending ? QColor(0, 0, 0) : QColor(255, 0, 0)) << r;
    }
    const int revoked = rowOf(g, 7, QStringLiteral("REVOKED"));
    ASSERT_GE(revoked, 0);
    EXPECT_EQ(text(g, revoked, 3), QStringLiteral("000104"));
    EXPECT_EQ(text(g, revoked, 8), QStringLiteral("CM27003"));
    EXPECT_EQ(rowOf(g, 7, QStringLiteral("PROCESSED")) >= 0, true);
    EXPECT_EQ(g->currentRow(), 3); // the last row is current after a load
}

TEST_F(PendingReturns, RevokeRefusals)
{
    tc.conn().trace().setEnabled(true);
    // An admission without requests: its single blank row.
    open(QStringLiteral("260140"));
    EXPECT_EQ(w.grdPending->rowCount(), 1);
    w.cmdRevoke->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Please select item to revoke."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Notification"));
    w.close();

    open(QStringLiteral("260158"));
    w.grdPending->setCurrentCell(rowOf(w.grdPending, 7, QStringLiteral("PROCESSED")), 1);
    w.cmdRevoke->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Sorry, you can't revoke this item. It's no longer pending."));
    EXPECT_EQ(tc.modal.shownCount(), 0);

    // A refused sign-in: the dialog's own message, nothing written.
    w.grdPending->setCurrentCell(rowOf(w.grdPending, 3, QStringLiteral("000103")), 1);
    signIn(QStringLiteral("NURSE"), QStringLiteral("nurse"));
    tc.messages.clear();
    w.cmdRevoke->click();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("Unauthorized user for this department(")));
    EXPECT_TRUE(tc.conn().trace().matching(QStringLiteral("UPDATE INVENTORY..tbPharmaCommunication")).isEmpty());
    EXPECT_EQ(status("000103", "CM27001"), QString());
}

TEST_F(PendingReturns, RevokesThePendingRequestWithBoundValues)
{
    tc.conn().trace().setEnabled(true);
    open(QStringLiteral("260158"));
    const int row = rowOf(w.grdPending, 3, QStringLiteral("000103"));
    w.grdPending->setCurrentCell(row, 1);
    signIn(QStringLiteral("SUPER"), QStringLiteral("super"));
    w.cmdRevoke->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("You have successfully revoked HEPARIN SODIUM 5000 IU/ML INJ."));
    const auto update = tc.conn().trace().matching(QStringLiteral("UPDATE INVENTORY..tbPharmaCommunication"));
    ASSERT_EQ(update.size(), 1);
    EXPECT_EQ(update[0].values, (QVariantList{"260158", "C2701K", "000103", "CM27001"}));
    EXPECT_EQ(status("000103", "CM27001"), QStringLiteral("R"));
    EXPECT_EQ(status("000101", "CM27001"), QStringLiteral("P")); // same slip and memo, other item
    const int after = rowOf(w.grdPending, 3, QStringLiteral("000103"));
    EXPECT_EQ(text(w.grdPending, after, 7), QStringLiteral("REVOKED"));
    EXPECT_EQ(w.grdPending->item(after, 1)->foreground().color(), QColor(255, 0, 0));
}

TEST_F(PendingReturns, ARequestProcessedMeanwhileIsNotRevoked)
{
    open(QStringLiteral("260158"));
    w.grdPending->setCurrentCell(rowOf(w.grdPending, 3, QStringLiteral("210002")), 1);
    auto other = tc.database.openAnother();
    tc.modal.then([&](QDialog& d) {
        other->execute(QStringLiteral("UPDATE INVENTORY..tbPharmaCommunication SET RecordStatus = 'P', isPosted = 1 "
                                      "WHERE ItemID = '210002'"));
        auto& v = static_cast<shared::frmTransaction_UserValidation&>(d);
        v.txtUserID->setText(QStringLiteral("SUPER"));
        v.txtAccessCode->setText(QStringLiteral("super"));
        v.cmdOK->click();
        return d.result();
    });
    w.cmdRevoke->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Sorry, you can't revoke this item. It's no longer pending."));
    EXPECT_EQ(status("210002", "CM27002"), QStringLiteral("P"));
    EXPECT_EQ(text(w.grdPending, rowOf(w.grdPending, 3, QStringLiteral("210002")), 7), QStringLiteral("PROCESSED"));
}

} // namespace
