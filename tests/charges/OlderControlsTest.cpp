// The charge entry's older controls and ways in: the hidden twins of Save and
// Print/Save, the timer over the hidden picture, the older Post Charges
// opening and the receivable window's Clear without its log-in remark.

#include "charges/frmCharge.h"
#include "charges/frmPostReceivable.h"
#include "components/codefinder/CodeDialog.h"
#include "core/AppContext.h"
#include "shared/clsUserLogs.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class OlderControls : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<components::CodeDialog> codes;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        shared::WriteLoginRow(tc.ctx);
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        codes->SearchMode = true;
        tc.ctx.gCodeDialog = codes.get();
        tc.ctx.patient.gPostingHospNum = QStringLiteral("10020031");
        tc.ctx.patient.gPostingIdNum = QStringLiteral("260140");
    }
    void TearDown() override
    {
        tc.ctx.gFrmCharge.reset();
        tc.ctx.gCodeDialog = nullptr;
    }
    QString remarks()
    {
        return tc.database
            .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE logsequence = ?",
                    {tc.ctx.session.loginSequence})
            .toString();
    }
};

TEST_F(OlderControls, HiddenTwinsFollowTheQuantityStepAndTheTimerSwapsThePicture)
{
    charges::frmCharge w(tc.ctx);
    w.ensureLoaded();
    w.show();
    for (int index : {0, 5}) {
        ASSERT_NE(w.Command1[index], nullptr);
        EXPECT_TRUE(w.Command1[index]->isHidden());
        w.Command1[index]->setEnabled(false);
    }
    for (const char* cell : {"ks", "1001", "2"}) {
        w.txtEntry->clear();
        QTest::keyClicks(w.txtEntry, QString::fromLatin1(cell));
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
    }
    EXPECT_TRUE(w.Command1[0]->isEnabled());
    EXPECT_TRUE(w.Command1[5]->isEnabled());

    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 500);
    EXPECT_TRUE(w.Picture1->isHidden());
    ASSERT_EQ(w.ImageList1.size(), 2);
    w.Timer1_Timer();
    const qint64 first = w.Picture1->pixmap().cacheKey();
    w.Timer1_Timer();
    const qint64 second = w.Picture1->pixmap().cacheKey();
    w.Timer1_Timer();
    EXPECT_EQ(first, w.ImageList1[0].cacheKey());
    EXPECT_EQ(second, w.ImageList1[1].cacheKey());
    EXPECT_EQ(w.Picture1->pixmap().cacheKey(), first);
}

TEST_F(OlderControls, OlderPostChargesShowsTheWindowWithTheDepartmentCode)
{
    charges::frmCharge::ShowPostChargesWindow(tc.ctx, true);
    charges::frmCharge& w = charges::frmCharge::instance(tc.ctx);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("POST CHARGES"));
    EXPECT_EQ(w.lblDeptCode->text(), QStringLiteral("KS"));
    EXPECT_EQ(w.txtIDNum->text(), QStringLiteral("260140"));
    w.hide();
}

TEST_F(OlderControls, ReceivableClearRemovesTheRowWithoutALogRemark)
{
    charges::frmPostReceivable w(tc.ctx);
    w.ensureLoaded();
    ui::EntryGridModel& m = w.entryGrid->model;
    for (int r = 1; r <= 3; ++r) {
        if (r > 1)
            m.AddRow1();
        m.setCell(r, 1, QStringLiteral("KS"));
        m.setCell(r, 6, QStringLiteral("%1.00").arg(r * 100));
    }
    const QString before = remarks();
    m.setCurrent(2, 1);
    w.btnClear();
    EXPECT_EQ(m.rows(), 3);
    EXPECT_EQ(m.cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(m.cell(2, 6), QStringLiteral("300.00"));
    EXPECT_EQ(w.txtTotal->text(), QStringLiteral("400.00"));
    EXPECT_EQ(remarks(), before);
}

} // namespace
