// The package calls of the windows: a package code typed in Post Charges, the
// "HEMO Package" button, the assessment's "View Packages" with its save, and
// the breakdown of a posted package.

#include "assessment/AssessmentTestSupport.h"
#include "assessment/frmAssessmentEntry.h"
#include "assessment/frmChargeSlipNo.h"
#include "charges/frmCharge.h"
#include "charges/frmPostReceivable.h"
#include "charges/frmReceivable.h"
#include "core/Money.h"
#include "packages/AdmissionPackagePicker.h"
#include "packages/frmListPackageCharges.h"
#include "shared/clsUserLogs.h"
#include "ui/BoundGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PackageWindows : public ::testing::Test {
protected:
    test::ReportContext tc;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        tc.ctx.unit.gHemoPackageId = QStringLiteral("HP");
        tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("1");
        shared::WriteLoginRow(tc.ctx);
    }
    // The next modal dialog is the package picker: clicks the package and
    // presses Accept, then, when it is still open, Exit.
    void pick(const QString& code, QString* title = nullptr)
    {
        tc.modal.then([code, title](QDialog& d) {
            auto& p = dynamic_cast<packages::AdmissionPackagePicker&>(d);
            if (title)
                *title = p.lblPSI->text();
            for (int r = 0; r < p.packages.size(); ++r)
                if (p.packages[r].value(1) == code)
                    p.mshflexPackage->cellClicked(r, 1);
            p.cmdOption[1]->click();
            if (p.result() != QDialog::Accepted)
                p.cmdOption[0]->click();
            return p.result();
        });
    }
    static QStringList cells(const ui::EntryGridModel& g, int row, int last)
    {
        QStringList out;
        for (int c = 0; c <= last; ++c)
            out << g.cell(row, c);
        return out;
    }
};

TEST_F(PackageWindows, PostChargesTakesAPackageCodeAndAdmissionPackages)
{
    tc.ctx.patient.gPostingHospNum = QStringLiteral("10020537");
    tc.ctx.patient.gPostingIdNum = QStringLiteral("5011B");
    charges::frmCharge w(tc.ctx);
    w.ensureLoaded();
    w.show();
    ui::EntryGridModel& g = w.entryGrid->model;
    QTest::keyClicks(w.txtEntry, "pk36h");
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(tc.messages.last().text, "You have selected HMO DIALYSIS PACKAGE");
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(cells(g, 2, 10), QStringList({"2", "KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "2", "1200", "2400",
                                            "199", "HMO DIALYSIS PACKAGE", "PK36H", "5000"}));
    EXPECT_EQ(w.txtTotal->text(), "6750.00");

    // "HEMO Package": the kept items of the starter pack after the grid's blank row.
    QString title;
    pick("AP361", &title);
    QTest::mouseClick(w.vkbtnHemoPckge, Qt::LeftButton);
    EXPECT_EQ(title, "HEMODIALYSIS PACKAGES");
    ASSERT_EQ(g.rows(), 8);
    EXPECT_FALSE(g.QualifiedRow(4));
    EXPECT_EQ(cells(g, 5, 3), QStringList({" 5", "KS", "1001", "HEMODIALYSIS SESSION"}));
    EXPECT_EQ(cells(g, 7, 6), QStringList({" 7", "KU", "KU0003", "AV FISTULA NEEDLE G16", "2", "95", "190"}));
    EXPECT_EQ(w.txtTotal->text(), "9920.00");
    EXPECT_TRUE(w.txtEntry->isHidden());
    EXPECT_EQ(g.RowCounter, 7);

    // The pack with an item short of stock is refused and copies nothing.
    tc.messages.clear();
    pick("AP362");
    QTest::mouseClick(w.vkbtnHemoPckge, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text,
              "Please enter quantity not greater than the stock onhand for this item : (ÑORA VITAMIN B COMPLEX TAB).");
    EXPECT_EQ(g.rows(), 8);
    EXPECT_EQ(w.txtTotal->text(), "9920.00");
}

TEST_F(PackageWindows, ReceivableEntryCopiesIntoItsOwnGrid)
{
    charges::frmPostReceivable w(tc.ctx);
    w.Form_Load();
    pick("AP361");
    w.vkbtnHemoPckge_Click();
    const ui::EntryGridModel& g = w.entryGrid->model;
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(cells(g, 1, 2), QStringList({" 1", "KS", "1001"}));
    EXPECT_FALSE(tc.ctx.flow.gReceivablePackageAdded);
}

TEST_F(PackageWindows, TheOlderReceivableFormCopiesIntoItsGridInTheReceivableLayout)
{
    charges::frmReceivable w(tc.ctx);
    w.Form_Load();
    EXPECT_TRUE(tc.ctx.flow.gPackageForReceivable);
    pick("AP361");
    QTest::mouseClick(w.cmdPackage, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    ASSERT_GE(w.grdTable->rowCount(), 2);
    EXPECT_EQ(ui::cellText(w.grdTable, 0, 0), "1"); // the receivable layout's number, no leading blank
    EXPECT_EQ(ui::cellText(w.grdTable, 0, 1), "KS");
    EXPECT_EQ(ui::cellText(w.grdTable, 0, 2), "1001");
    EXPECT_TRUE(tc.ctx.flow.gReceivablePackageAdded);
    core::Money total;
    for (int r = 0; r < w.grdTable->rowCount(); ++r)
        total = total + ui::leadingNumber(ui::cellText(w.grdTable, r, 6));
    EXPECT_EQ(w.txtGross->text(), total.format(QStringLiteral("0.00")));
    EXPECT_NE(w.txtGross->text(), "0.00");
}

TEST_F(PackageWindows, ViewPackagesFillsTheAssessmentAndTheSavedRowsCarryTheCode)
{
    tc.ctx.surcharge.gIsAllowOPDShowLabSpecimen = false;
    tc.ctx.patient.gPostingHospNum = QStringLiteral("10020471");
    tc.ctx.patient.gPostingIdNum = QStringLiteral("5008B");
    assessment::frmAssessmentEntry w(tc.ctx);
    w.Form_Load();
    w.txtDoctorID->setText(QStringLiteral("D012"));
    w.txtDoctor->setText(QStringLiteral("DR. OCAMPO, ERNESTO DIZON"));
    w.cmdSave->setEnabled(true); // as choosing the doctor does
    w.cmdPackage->setEnabled(true);

    // A refused package leaves the code empty.
    pick("AP362");
    QTest::mouseClick(w.cmdPackage, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, "ÑORA VITAMIN B COMPLEX TAB has no stocks left. The system can't process the "
                                       "specified item.");
    EXPECT_EQ(tc.ctx.flow.gAssessPackageCode, "");

    QString title;
    pick("AP361", &title);
    QTest::mouseClick(w.cmdPackage, Qt::LeftButton);
    EXPECT_EQ(title, "GENERIC PACKAGE");
    const ui::EntryGridModel& g = w.grid().model();
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(cells(g, 3, 6), QStringList({" 3", "KU", "KU0003", "AV FISTULA NEEDLE G16", "95", "2", "190"}));
    EXPECT_EQ(w.txtGross->text(), "3170.00");
    EXPECT_TRUE(w.fraExams->isEnabled());
    EXPECT_EQ(tc.ctx.flow.gAssessPackageCode, "AP361");

    tc.messages.clear();
    test::validateAs(tc, "DEMO", "demo");
    tc.modal.then([](QDialog& d) { return dynamic_cast<assessment::frmChargeSlipNo&>(d).result(); });
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join('/').toStdString();
    const db::Recordset rs = tc.conn().query(
        "SELECT ItemID, PackageCode FROM BILLING..tbCashAssessment WHERE IdNum = '5008B' AND PackageCode IS NOT NULL "
        "ORDER BY TransNum");
    ASSERT_EQ(rs.recordCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(rs.at(r, 1).toString(), "AP361");
}

TEST_F(PackageWindows, BreakdownShowsThePostedItemsOrAnEmptyGrid)
{
    struct Case {
        const char* ref;
        QStringList rows;
    };
    const Case cases[] = {{"C3601K",
                           {"1001|HEMODIALYSIS SESSION|1|2500", "KM0001|EPOETIN ALFA 4000 IU/ML INJ|2|2400",
                            "KU0001|DIALYZER F8 HPS|1|1850"}},
                          {"C9999K", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        QStringList rows;
        QString heading;
        tc.modal.then([&](QDialog& d) {
            auto& b = dynamic_cast<packages::frmListPackageCharges&>(d);
            heading = b.windowTitle() + u'|' + b.lblExam->text() + u'|' + b.txtRefNum->text();
            for (int r = 0; r < b.grdExams->rowCount(); ++r) {
                QStringList cells;
                for (int col = 1; col < b.grdExams->columnCount(); ++col)
                    cells << ui::cellText(b.grdExams, r, col);
                rows << cells.join(u'|');
            }
            return int(QDialog::Accepted);
        });
        packages::ShowPackageBreakdown(tc.ctx, nullptr, "5011B", c.ref, "PK36H", "HMO DIALYSIS PACKAGE");
        EXPECT_EQ(heading, QString("Package Breakdown|PK36H- HMO DIALYSIS PACKAGE|") + c.ref);
        EXPECT_EQ(rows, c.rows);
    }
}

} // namespace
