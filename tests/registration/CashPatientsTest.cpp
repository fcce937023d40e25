#include "core/AppContext.h"
#include "registration/frmCashPatients.h"
#include "registration/frmWalkIn.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CashPatients, WalkInListSelectsTheNumberAndAddOpensTheEntry)
{
    test::TestContext t(true);
    registration::frmCashPatients w(t.ctx);
    w.setPatientRecord(QStringLiteral("Search record of WALK-IN"));
    EXPECT_FALSE(w.Valid().toBool());
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    w.txtSearch->setText(QStringLiteral("  AGUS "));
    w.txtSearch_Enter();
    ASSERT_TRUE(w.cmdSelect->isEnabled()) << "the text is sent without its blanks";
    EXPECT_EQ(w.grdTable->item(0, 1)->text(), QStringLiteral("W0000001"));
    w.cmdSelect_Click();
    EXPECT_TRUE(w.Valid().toBool());
    EXPECT_EQ(w.ResultCode().toString(), QStringLiteral("W0000001"));
    EXPECT_EQ(w.PatientType().toString(), QStringLiteral("C"));

    w.txtSearch->setText(QStringLiteral("NOBODY"));
    w.txtSearch_Enter();
    EXPECT_FALSE(w.cmdSelect->isEnabled());
    t.modal.then([](QDialog& d) {
        EXPECT_NE(dynamic_cast<registration::frmWalkIn*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    w.cmdAdd_Click();
    EXPECT_EQ(t.modal.shownCount(), 1);
    w.cmdClose_Click();
    EXPECT_FALSE(w.Valid().toBool());
}

TEST(CashPatients, ALowerCaseOChoosesOutpatientsAndAVisitNumberClosesAtOnce)
{
    test::TestContext t(true);
    registration::frmCashPatients w(t.ctx);
    w.show();
    w.cmbPatientType->setFocus();
    QTest::keyClick(w.cmbPatientType, Qt::Key_O);
    EXPECT_EQ(w.cmbPatientType->currentText(), QStringLiteral("OUTPATIENT"));
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    EXPECT_EQ(w.focusWidget(), w.txtSearch);
    w.txtSearch->setText(QStringLiteral("5012B"));
    w.txtSearch_Enter();
    EXPECT_TRUE(w.Valid().toBool());
    EXPECT_EQ(w.ResultCode().toString(), QStringLiteral("5012B"));
    EXPECT_EQ(w.PatientType().toString(), QStringLiteral("O"));
}

} // namespace
