// Saving and printing a cash assessment: the checks, the numbers, the rows,
// audit lines and remarks in one transaction, the number window and the slip.

#include "assessment/AssessmentSave.h"
#include "AssessmentTestSupport.h"
#include "assessment/frmAssessmentEntry.h"
#include "assessment/frmChargeSlipNo.h"
#include "shared/clsUserLogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace assessment;

namespace {

// ORTIZ, DANILO S. (10020471, visit 5008B) assessed on the demo data, whose
// counter issues KS1023 next and whose BIR outpatient counter stands at 3040.
class AssessmentSave : public ::testing::Test {
protected:
    test::ReportContext tc;
    std::unique_ptr<frmAssessmentEntry> w;

    void SetUp() override
    {
        tc.ctx.patient.gPostingHospNum = QStringLiteral("10020471");
        tc.ctx.patient.gPostingIdNum = QStringLiteral("5008B");
        w = std::make_unique<frmAssessmentEntry>(tc.ctx);
        w->Form_Load();
        w->txtDoctorID->setText(QStringLiteral("D012"));
        w->txtDoctor->setText(QStringLiteral("DR. OCAMPO, ERNESTO DIZON"));
        w->cmdSave->setEnabled(true); // as choosing the doctor does
        w->cmdSavePrint->setEnabled(true);
        tc.database.clear("CLINICAL_AREA..tbUserLogs");
        tc.conn().trace().setEnabled(true);
    }

    ui::EntryGridModel& grid() { return w->grid().model(); }
    // A priced line in row `row` (rows are added as needed).
    void line(int row, const QString& dept, const QString& code, const QString& name, const QString& qty,
              const QString& amount, const QString& specimen = QString())
    {
        while (grid().rows() <= row)
            grid().appendRow();
        grid().setCell(row, kDepartment, dept);
        grid().setCell(row, kCode, code);
        grid().setCell(row, kParticular, name);
        grid().setCell(row, kQuantity, qty);
        grid().setCell(row, kAmount, amount);
        grid().setCell(row, kSpecimen, specimen);
    }
    void threeLines()
    {
        line(1, "HD", "HD01", "HEMODIALYSIS TREATMENT", "1", "2500.00");
        line(2, "LB", "LB0010", "COMPLETE BLOOD COUNT", "2", "700.50", "SERUM");
        line(3, "CS", "CS0201", "DIALYZER F8 HPS", "1.5", "2700.00");
        grid().appendRow(); // the grid's blank row after the last line
    }
    void validateAs(const QString& user, const QString& access) { test::validateAs(tc, user, access); }
    qint64 counter() { return tc.database.scalar("SELECT AssessmentNum FROM BILLING..tbAssessmentNum").toLongLong(); }
    int rowsOf(const QString& number)
    {
        return tc.database.scalar("SELECT COUNT(*) FROM BILLING..tbCashAssessment WHERE Refnum = ?", {number}).toInt();
    }
    QStringList auditRemarks()
    {
        QStringList out;
        const db::Recordset rs =
            tc.conn().query("SELECT Remarks, UserID FROM CLINICAL_AREA..tbUserLogs ORDER BY rowid");
        for (int r = 0; r < rs.recordCount(); ++r)
            out << rs.at(r, 1).toString() + QStringLiteral(" | ") + rs.at(r, 0).toString();
        return out;
    }
    QList<QVariantList> assessmentCalls()
    {
        QList<QVariantList> out;
        for (const auto& e : tc.conn().trace().matching(QStringLiteral("spPatient_data_Assessment")))
            if (e.kind == db::TraceEntry::Kind::Procedure)
                out << e.values;
        return out;
    }
};

TEST_F(AssessmentSave, ChecksRefuseInTheirOrderWithTheirMessages)
{
    struct Case {
        QString name, doctor, amount, expected;
    };
    const QList<Case> cases = {
        {" , ", "X", "0", "Please enter the patient's lastname."},
        {", JUAN", "", "100", "Please enter patient's requesting doctor"},
        {"ORTIZ, DANILO", "NOPE", "100", "Please enter patient's requesting doctor"},
        {"ORTIZ, DANILO", "D0'12", "100", "Please enter patient's requesting doctor"},
        {"ORTIZ, DANILO", "0", "0.00", "Please enter the quantity for the exam COMPLETE BLOOD COUNT."},
        {"ORTIZ, DANILO", "D012", "abc", "Please enter the quantity for the exam COMPLETE BLOOD COUNT."},
        {"ORTIZ, DANILO", "0", "350.00", ""},
        {", JUAN", "D012", "12.5 PCS", ""},
    };
    for (const Case& c : cases) {
        AssessmentEntry e;
        e.patientName = c.name;
        e.doctorId = c.doctor;
        e.lines = {{1, "HD", "HD01", "HEMODIALYSIS TREATMENT", "1", "2500"},
                   {2, "LB", "LB0010", "COMPLETE BLOOD COUNT", "1", c.amount}};
        EXPECT_EQ(CheckAssessment(tc.ctx, e), c.expected) << c.name.toStdString() << " / " << c.doctor.toStdString();
    }
    // Through the window: titled "Assessment", nothing drawn or written, the window open.
    threeLines();
    w->txtSname->setText(QStringLiteral(","));
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Please enter the patient's lastname."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Assessment"));
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(counter(), 1023);
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 7);
}

TEST_F(AssessmentSave, ABlankGridCountsRowsNotFilledRows)
{
    line(1, "HD", "HD01", "HEMODIALYSIS TREATMENT", "1", "2500.00"); // still the only entry row
    ASSERT_EQ(grid().rows(), 2);
    QTest::mouseClick(w->cmdSavePrint, Qt::LeftButton);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    ASSERT_EQ(tc.messages.texts().size(), 2);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."));
    EXPECT_EQ(tc.messages.last().title, QString());
    EXPECT_EQ(counter(), 1023);
    EXPECT_EQ(tc.modal.shownCount(), 0);
}

TEST_F(AssessmentSave, SaveWritesTheLinesInOrderWithAuditLinesRemarksAndShowsTheNumber)
{
    tc.ctx.flow.gAssessPackageCode = QStringLiteral("PK1");
    threeLines();
    w->txtSname->setText(QStringLiteral(" O'NEIL, DANILO S. "));
    w->txtRemarks->setText(QStringLiteral("  PATIENT'S OWN DIALYZER  "));
    shared::WriteLoginRow(tc.ctx);
    validateAs("DEMO", "demo");
    QString shown;
    tc.modal.then([&](QDialog& d) {
        shown = dynamic_cast<frmChargeSlipNo&>(d).lblChargeSlip->text();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);

    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" / ").toStdString();
    EXPECT_EQ(shown, QStringLiteral("KS1023"));
    EXPECT_EQ(counter(), 1024);
    const QList<QVariantList> calls = assessmentCalls();
    ASSERT_EQ(calls.size(), 3);
    const QVariantList expected = {
        "KS1023", "O'NEIL, DANILO S.",         "LB0010", "LB", "2", "700.5", "KS", "DEMO", "5008B", "10020471",
        "D012",   "DR. OCAMPO, ERNESTO DIZON", "SERUM",  "PK1"};
    EXPECT_EQ(calls.at(1), expected);
    EXPECT_EQ(calls.at(0).at(4), QVariant("1"));
    EXPECT_EQ(calls.at(0).at(5), QVariant("2500"));
    EXPECT_EQ(calls.at(2).at(4), QVariant("1.5"));
    EXPECT_EQ(calls.at(2).at(12), QVariant(""));

    const db::Recordset rs =
        tc.conn().query("SELECT ItemID, Description, PatientName, Remarks, Amount, SpecimenID, PackageCode, UserID "
                        "FROM BILLING..tbCashAssessment WHERE Refnum = 'KS1023' ORDER BY TransNum");
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.at(0, 0).toString(), QStringLiteral("HD01"));
    EXPECT_EQ(rs.at(1, 1).toString(), QStringLiteral("COMPLETE BLOOD COUNT"));
    EXPECT_EQ(rs.at(1, 2).toString(), QStringLiteral("O'NEIL, DANILO S."));
    EXPECT_EQ(rs.at(2, 3).toString(), QStringLiteral("PATIENT'S OWN DIALYZER"));
    EXPECT_DOUBLE_EQ(rs.at(1, 4).toDouble(), 700.5);
    EXPECT_EQ(rs.at(1, 5).toString(), QStringLiteral("SERUM"));
    EXPECT_EQ(rs.at(0, 6).toString(), QStringLiteral("PK1"));
    EXPECT_EQ(rs.at(0, 7).toString(), QStringLiteral("DEMO"));
    EXPECT_EQ(auditRemarks(),
              QStringList({"DEMO | Save Assessment for Patient:  O'NEIL, DANILO S. ( KS1023 - HD01 ) ",
                           "DEMO | Save Assessment for Patient:  O'NEIL, DANILO S. ( KS1023 - LB0010 ) ",
                           "DEMO | Save Assessment for Patient:  O'NEIL, DANILO S. ( KS1023 - CS0201 ) "}));
    EXPECT_TRUE(tc.database
                    .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE EmployeeID = 'DEMO' "
                            "AND LogOutDate IS NULL")
                    .toString()
                    .contains(QStringLiteral("Click Save Button On Assessment Entry;")));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->txtSname->text().isEmpty());
    EXPECT_TRUE(tc.ctx.flow.gAssessPackageCode.isEmpty()); // the next assessment carries no package
    tc.ctx.flow.gAssessPackageCode = QStringLiteral("PK2");
    w->Form_Load();
    EXPECT_TRUE(tc.ctx.flow.gAssessPackageCode.isEmpty());
}

TEST_F(AssessmentSave, NumberingOrdinaryAndBirWithARefusedValidation)
{
    threeLines();
    w->txtSname->setText(QStringLiteral("ORTIZ, DANILO S."));
    // Ordinary: the number is drawn before the validation and stays drawn.
    validateAs("DEMO", "wrong");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(counter(), 1024);
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 7);
    EXPECT_EQ(grid().rows(), 5); // the entries stay for another try

    // BIR: a refused validation advances nothing; a save takes HDO-0003041 and advances OPDSlip.
    tc.conn().execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isForBIR = 1");
    validateAs("DEMO", "wrong");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    const QString opd = "SELECT OPDSlip FROM CLINICAL_AREA..tbChargeSlipSetUp WHERE DepartmentCode = 'HD'";
    EXPECT_EQ(tc.database.scalar(opd).toInt(), 3040);
    validateAs("DEMO", "demo");
    QString shown;
    tc.modal.then([&](QDialog& d) {
        shown = dynamic_cast<frmChargeSlipNo&>(d).lblChargeSlip->text();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("HDO-0003041"));
    EXPECT_EQ(rowsOf("HDO-0003041"), 3);
    EXPECT_EQ(tc.database.scalar(opd).toInt(), 3041);
    EXPECT_EQ(counter(), 1024);

    // No counter row: refused before the validation, nothing written.
    w->Form_Load();
    threeLines();
    w->txtDoctorID->setText(QStringLiteral("0"));
    w->cmdSavePrint->setEnabled(true);
    tc.database.clear("CLINICAL_AREA..tbChargeSlipSetUp");
    const int shownBefore = tc.modal.shownCount();
    QTest::mouseClick(w->cmdSavePrint, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kNoBirNumberText);
    EXPECT_EQ(tc.modal.shownCount(), shownBefore);
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 10);
}

TEST_F(AssessmentSave, AFailingSecondLineLeavesNothingWrittenAndTheWindowUsable)
{
    threeLines();
    w->txtSname->setText(QStringLiteral("ORTIZ, DANILO S."));
    tc.conn().execute("UPDATE HEMODIALYSIS..tbHemo_settings SET isForBIR = 1");
    tc.database.count("BILLING..tbCashAssessment");
    tc.conn().execute("CREATE TRIGGER BILLING.refuse_line BEFORE INSERT ON tbCashAssessment "
                      "WHEN NEW.ItemID = 'LB0010' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const QString opd = "SELECT OPDSlip FROM CLINICAL_AREA..tbChargeSlipSetUp WHERE DepartmentCode = 'HD'";
    validateAs("DEMO", "demo");
    QTest::mouseClick(w->cmdSavePrint, Qt::LeftButton);
    ASSERT_FALSE(tc.messages.texts().isEmpty());
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("disk full")));
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 7);
    EXPECT_EQ(tc.database.count("CLINICAL_AREA..tbUserLogs"), 0);
    EXPECT_EQ(tc.database.scalar(opd).toInt(), 3040);
    EXPECT_EQ(grid().rows(), 5);

    // Once the fault is gone, one press saves the assessment once.
    tc.conn().execute("DROP TRIGGER BILLING.refuse_line");
    validateAs("DEMO", "demo");
    tc.modal.then([](QDialog& d) { return d.result(); }); // the slip in the viewer
    QTest::mouseClick(w->cmdSavePrint, Qt::LeftButton);
    EXPECT_EQ(rowsOf("HDO-0003041"), 3);
    EXPECT_EQ(tc.database.count("BILLING..tbCashAssessment"), 10);
}

TEST_F(AssessmentSave, SavePrintAddsItsAuditLineAndShowsTheAssessmentOnTheSlip)
{
    threeLines();
    w->txtSname->setText(QStringLiteral("ORTIZ, DANILO S."));
    w->txtRemarks->setText(QStringLiteral("FOR THE CASHIER"));
    validateAs("DEMO", "demo");
    QString caption, slip;
    test::readViewer(tc, caption, slip);
    QTest::mouseClick(w->cmdSavePrint, Qt::LeftButton);
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" / ").toStdString();
    EXPECT_EQ(caption, QStringLiteral("Print ChargeSlip"));
    for (const char* text : {"Assessment Slip :KS1023", "ORIGINAL COPY", "ORTIZ, DANILO S.", "COMPLETE BLOOD COUNT",
                             "DIALYZER F8 HPS", "5,900.50", "FOR THE CASHIER", "DR. OCAMPO, ERNESTO DIZON"})
        EXPECT_TRUE(slip.contains(QString::fromUtf8(text))) << text << "\n" << slip.toStdString();
    EXPECT_FALSE(slip.contains(QStringLiteral("No charges stand")));
    const QStringList audit = auditRemarks();
    ASSERT_EQ(audit.size(), 4);
    EXPECT_EQ(audit.at(3), QStringLiteral("DEMO | Save/Print Assessment for Patient: ORTIZ, DANILO S.( KS1023 ) "));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(AssessmentSave, TwoConnectionsDrawingAtOnceGetDifferentNumbers)
{
    constexpr int kDraws = 40;
    std::mutex m;
    QStringList numbers, failures;
    auto workstation = [&] {
        try {
            auto conn = tc.database.openAnother();
            core::AppContext ctx;
            ctx.session.gConnection = conn.get();
            for (int i = 0; i < kDraws; ++i) {
                const QString n = DrawAssessmentNumber(ctx);
                const std::lock_guard lock(m);
                numbers.append(n);
            }
        } catch (const std::exception& e) {
            const std::lock_guard lock(m);
            failures.append(QString::fromUtf8(e.what()));
        }
    };
    std::thread a(workstation), b(workstation);
    a.join();
    b.join();
    ASSERT_TRUE(failures.isEmpty()) << failures.join("; ").toStdString();
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 2 * kDraws);
    EXPECT_EQ(counter(), 1023 + 2 * kDraws);
}

TEST(AssessmentValues, NumbersAreSentAsPlainDecimalTextAndNamesTrimmed)
{
    const QList<std::pair<QString, QString>> cases = {{"2", "2"},        {"150.00", "150"}, {"1234.50", "1234.5"},
                                                      {" 1.5 ", "1.5"},  {"abc", "0"},      {"", "0"},
                                                      {"12.5 PCS", "0"}, {"-3", "-3"}};
    for (const auto& [cell, sent] : cases)
        EXPECT_EQ(NumberText(cell), sent) << cell.toStdString();
    EXPECT_EQ(QuoteSql(QStringLiteral("  D'ANGELO, MARIA  ")), QStringLiteral("D'ANGELO, MARIA"));
}

TEST(ChargeSlipNo, ShowsTheNumberAndClosesOnEnterOrEscape)
{
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        frmChargeSlipNo d;
        d.setChargeSlip(QStringLiteral("KS1025"));
        d.show();
        EXPECT_EQ(d.lblChargeSlip->text(), QStringLiteral("KS1025"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Charge Slip"));
        QTest::keyClick(&d, Qt::Key(key));
        EXPECT_FALSE(d.isVisible());
    }
}

} // namespace
