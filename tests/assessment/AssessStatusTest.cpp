// The assessment status list (load rules, reprint, revoke, closing, marker)
// and the list of rates, on the demo assessments: KS1020 paid (OR-55120,
// 02-26), KS1021 open (02-27), KS1022 open (today, 03-02), KS1019 revoked.

#include "AssessmentTestSupport.h"
#include "assessment/frmAssessStatus.h"
#include "assessment/frmRates.h"
#include "support/HostileInputs.h"
#include "ui/BoundGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace assessment;

namespace {

class AssessStatus : public ::testing::Test {
protected:
    test::ReportContext tc;
    std::unique_ptr<frmAssessStatus> w;

    void SetUp() override
    {
        tc.database.clear("CLINICAL_AREA..tbUserLogs");
        w = std::make_unique<frmAssessStatus>(tc.ctx);
        w->Form_Load();
    }
    QStringList column(int c)
    {
        QStringList out;
        for (int r = 0; r < w->grdTable->rowCount(); ++r)
            out << ui::cellText(w->grdTable, r, c);
        return out;
    }
    void search(const QString& name, bool previous)
    {
        w->txtEntry->setText(name);
        w->chkShowPrevious->setChecked(previous);
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    void selectNumber(const QString& number)
    {
        const int r = column(kStatusNumber).indexOf(number);
        ASSERT_GE(r, 0) << number.toStdString();
        w->grdTable->setCurrentCell(r, kStatusPatientName);
    }
    void validateAs(const QString& user, const QString& access) { test::validateAs(tc, user, access); }
    QStringList audit()
    {
        QStringList out;
        const db::Recordset rs =
            tc.conn().query("SELECT UserID, Remarks FROM CLINICAL_AREA..tbUserLogs ORDER BY rowid");
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, 0).toString() + QStringLiteral(" | ") + rs.at(r, 1).toString();
        return out;
    }
    QStringList statusOf(const QString& number)
    {
        QStringList out;
        const db::Recordset rs = tc.conn().query(
            "SELECT COALESCE(RecordStatus, '') FROM BILLING..tbCashAssessment WHERE Refnum = ? ORDER BY TransNum",
            {number});
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, 0).toString();
        return out;
    }
};

TEST_F(AssessStatus, LoadListsTodayByDefaultPreviousOnRequestAndDisablesAnEmptyList)
{
    // Opening: an empty last name and "N", the lines of today only.
    EXPECT_EQ(column(kStatusNumber), QStringList({"KS1022", "KS1022"}));
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    EXPECT_EQ(w->grdTable->currentRow(), 0);
    EXPECT_EQ(w->grdTable->horizontalHeaderItem(kStatusNumber)->text(), QStringLiteral("Assess #"));
    EXPECT_TRUE(w->grdTable->isColumnHidden(kStatusTransNum));

    // Ticking the box with a name typed reloads nothing until Enter; with no name it asks for one.
    w->txtEntry->setText(QStringLiteral("ortiz"));
    QTest::mouseClick(w->chkShowPrevious, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.texts().isEmpty());
    EXPECT_EQ(column(kStatusNumber), QStringList({"KS1022", "KS1022"}));
    QTest::keyClick(w->txtEntry, Qt::Key_Return);
    EXPECT_EQ(column(kStatusNumber), QStringList({"KS1021", "KS1021", "KS1019"}));
    EXPECT_EQ(column(kStatusStatus), QStringList({"", "", "REVOKED"}));
    w->txtEntry->setText(QStringLiteral("  "));
    QTest::mouseClick(w->chkShowPrevious, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Please enter a search text."));
    EXPECT_EQ(tc.messages.last().title, QString());

    struct Case {
        QString name;
        bool previous;
        QStringList numbers;
    };
    const QList<Case> cases = {
        {"DELA ROSA", true, {"KS1022", "KS1022", "KS1020", "KS1020"}},
        {"  dela rosa ", true, {"KS1022", "KS1022", "KS1020", "KS1020"}},
        {"ORTIZ", false, {}},
        {"%", true, {}},
        {"NOBODY'; DROP TABLE tbCashAssessment; --", true, {}},
    };
    for (const Case& c : cases) {
        search(c.name, c.previous);
        const bool rows = !c.numbers.isEmpty();
        EXPECT_EQ(rows ? column(kStatusNumber) : QStringList(), c.numbers) << c.name.toStdString();
        if (!rows) {
            EXPECT_EQ(w->grdTable->rowCount(), 1); // one blank row under a blank heading row
            EXPECT_EQ(ui::cellText(w->grdTable, 0, kStatusNumber), QString());
        }
        EXPECT_EQ(w->grdTable->isEnabled(), rows);
        EXPECT_EQ(w->cmdPrint->isEnabled(), rows);
        EXPECT_EQ(w->cmdRevoke->isEnabled(), rows);
    }
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 7);
}

TEST_F(AssessStatus, HostileLastNamesAreOnlySearchText)
{
    // A stored name holding the hostile text is found by it; nothing else is, nothing changes.
    for (const QString& text : test::hostileInputs()) {
        search(text, true);
        for (const QString& name : column(kStatusPatientName))
            EXPECT_TRUE(name.isEmpty() || name.startsWith(text.trimmed(), Qt::CaseInsensitive)) << text.toStdString();
    }
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 7);
    EXPECT_TRUE(tc.messages.texts().isEmpty());
}

TEST_F(AssessStatus, ReprintTitlesByStatusRefusesRevokedAndAuditsTheSignedInEmployee)
{
    EXPECT_EQ(ReprintTitle(QStringLiteral("OR-55120"), QStringLiteral("KS1020")),
              QStringLiteral("OR NUMBER :OR-55120"));
    EXPECT_EQ(ReprintTitle(QString(), QStringLiteral("KS1022")), QStringLiteral(" Assessment Slip :KS1022"));
    EXPECT_EQ(ReprintTitle(QStringLiteral("or-1"), QStringLiteral("KS1")), QStringLiteral(" Assessment Slip :KS1"));

    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
    tc.ctx.validated.gValidatedUserId = QStringLiteral("SOMEONE-ELSE");
    tc.conn().execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'revoked' WHERE Refnum = 'KS1021'");
    search(QString(), true);
    struct Case {
        QString number;
        QStringList onSlip;
    };
    const QList<Case> cases = {
        {"KS1020", {"OR NUMBER :OR-55120", "REPRINT COPY", "DELA ROSA, CARMELITA O.", "2,850.00"}},
        {"KS1022", {"Assessment Slip :KS1022", "EPOETIN ALFA"}},
        {"KS1021", {"Assessment Slip :KS1021", "DIALYZER F8 HPS"}}, // lower case is not "REVOKED"
    };
    for (const Case& c : cases) {
        selectNumber(c.number);
        QString caption, slip;
        test::readViewer(tc, caption, slip);
        QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
        EXPECT_EQ(caption, QStringLiteral("Print ChargeSlip"));
        for (const QString& t : c.onSlip)
            EXPECT_TRUE(slip.contains(t)) << t.toStdString() << "\n" << slip.toStdString();
    }
    EXPECT_EQ(audit(),
              QStringList({"NURSE | Re-Print Assessment Slip : KS1020", "NURSE | Re-Print Assessment Slip : KS1022",
                           "NURSE | Re-Print Assessment Slip : KS1021"}));

    selectNumber("KS1019");
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kCannotReprintRevokedText);
    EXPECT_EQ(audit().size(), 3);

    // The audit line is written before the template opens.
    QDir(tc.ctx.local.programFolder + "/Reports").removeRecursively();
    selectNumber("KS1022");
    QTest::mouseClick(w->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(audit().size(), 4);
    EXPECT_TRUE(w->cmdPrint->isEnabled()); // the error is shown, the window stays usable
}

TEST_F(AssessStatus, RevokeRefusalsQuestionValidationAndTheRevocationWithItsAuditLine)
{
    search(QString(), true);
    selectNumber("KS1019");
    QTest::mouseClick(w->cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kCannotReprintRevokedText);
    selectNumber("KS1020");
    QTest::mouseClick(w->cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kProcessedByCashierText);
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.modal.shownCount(), 0);

    // No: the list is loaded again (the first row current), nothing written.
    selectNumber("KS1021");
    tc.messages.answer(ui::Answer::No);
    QTest::mouseClick(w->cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Are you sure to revoke?"));
    EXPECT_EQ(w->grdTable->currentRow(), 0);
    // A refused validation writes nothing and leaves the list as it was.
    selectNumber("KS1021");
    const int row = w->grdTable->currentRow();
    tc.messages.answer(ui::Answer::Yes);
    validateAs("DEMO", "wrong");
    QTest::mouseClick(w->cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(w->grdTable->currentRow(), row);
    EXPECT_EQ(statusOf("KS1021"), QStringList({"", ""}));

    // Yes and validated: every line of KS1021 revoked, one audit line, the list reloaded.
    const QString transNum = ui::cellText(w->grdTable, row, kStatusTransNum);
    tc.messages.answer(ui::Answer::Yes);
    validateAs("DEMO", "demo");
    QTest::mouseClick(w->cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Assessment has been revoked."));
    EXPECT_EQ(statusOf("KS1021"), QStringList({"R", "R"}));
    EXPECT_EQ(audit(), QStringList({"DEMO | Cancel Assessment : " + transNum + ";"}));
    selectNumber("KS1021");
    EXPECT_EQ(w->cell(kStatusStatus), kRevokedStatus);
    EXPECT_EQ(tc.database.scalar("SELECT RevokedBy FROM BILLING..tbCashAssessment WHERE Refnum = 'KS1021'").toString(),
              QStringLiteral("DEMO"));

    // Paid at the cashier between the load and the revocation: refused, nothing written.
    selectNumber("KS1022");
    tc.conn().execute("UPDATE BILLING..tbCashAssessment SET ORNumber = 'OR-60001' WHERE Refnum = 'KS1022'");
    tc.messages.answer(ui::Answer::Yes);
    validateAs("DEMO", "demo");
    QTest::mouseClick(w->cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kProcessedByCashierText);
    EXPECT_EQ(statusOf("KS1022"), QStringList({"", ""}));
    EXPECT_EQ(audit().size(), 1);
}

TEST_F(AssessStatus, ClosingAsksFirstAndTheMarkerBlinks)
{
    w->show();
    tc.messages.answer(ui::Answer::Cancel);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Are you sure to close this program?"));
    EXPECT_TRUE(w->isVisible());
    tc.messages.answer(ui::Answer::Ok);
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());

    frmAssessStatus fresh(tc.ctx);
    fresh.Timer1_Timer();
    EXPECT_EQ(fresh.Picture1->pixmap().toImage(), fresh.ImageList1[1].toImage());
    fresh.Timer1_Timer();
    EXPECT_EQ(fresh.Picture1->pixmap().toImage(), fresh.ImageList1[0].toImage());
}

TEST(Rates, ListsOnlyCentresWithItemsKeepsTheCaptionAndMovesToTheCorner)
{
    test::TestContext tc(true);
    frmRates w(tc.ctx);
    w.txtRevenueID->setText(QStringLiteral("ks"));
    QTest::keyClick(w.txtRevenueID, Qt::Key_Return);
    EXPECT_EQ(w.txtRevenueID->text(), QStringLiteral("KS"));
    EXPECT_EQ(w.txtRevenueCenter->text(), QStringLiteral("KIDNEY SERVICE"));
    EXPECT_EQ(w.fraList->title(), QStringLiteral("KIDNEY SERVICE"));
    ASSERT_GE(w.grdRates->rowCount(), 4);
    EXPECT_EQ(ui::cellText(w.grdRates, 0, 2), QStringLiteral("DIALYZER REPROCESSING"));
    EXPECT_EQ(ui::cellText(w.grdRates, 0, 3), QStringLiteral("350.00"));

    w.txtRevenueID->setText(QStringLiteral("PH"));
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(w.fraList->title(), QStringLiteral("PHARMACY"));
    EXPECT_GE(w.grdRates->rowCount(), 1);
    EXPECT_FALSE(ui::cellText(w.grdRates, 0, 1).isEmpty());

    w.txtRevenueID->setText(QStringLiteral("LB"));
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("LABORATORY does not have items."));
    EXPECT_EQ(tc.messages.last().title, QString());
    EXPECT_EQ(w.fraList->title(), QStringLiteral("PHARMACY"));
    EXPECT_TRUE(ui::cellText(w.grdRates, 0, 1).isEmpty());

    // A failed search changes nothing.
    const int messages = tc.messages.texts().size();
    w.txtRevenueID->setText(QStringLiteral("QQ9"));
    QTest::keyClick(w.txtRevenueID, Qt::Key_Return);
    EXPECT_EQ(tc.messages.texts().size(), messages + 1); // "Item does not exists."
    EXPECT_EQ(w.txtRevenueCenter->text(), QStringLiteral("LABORATORY"));

    w.move(200, 150);
    w.Form_Activate();
    EXPECT_EQ(w.pos(), QPoint(0, 0));
}

} // namespace
