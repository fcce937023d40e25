#include "assessment/frmOutpatient.h"
#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/ReportTestSupport.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PaidRequest : public ::testing::Test {
protected:
    PaidRequest()
    {
        codes.SearchMode = true;
        codes.Connection = &t.conn();
        t.ctx.gCodeDialog = &codes;
        QString server;
        finder.InitConnection(server, &t.conn());
        t.ctx.gFinderDialog = &finder;
        t.ctx.station.gTypedDeptColumn = true;
        t.ctx.unit.gSlipNumberSuffix = QStringLiteral("K");
        t.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        t.ctx.session.gServerDateTime = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    }
    ~PaidRequest() override
    {
        t.ctx.gCodeDialog = nullptr;
        t.ctx.gFinderDialog = nullptr;
    }
    qint64 counter()
    {
        return t.database.scalar(QStringLiteral("SELECT RefNum FROM STATION..tbKidneySlip")).toLongLong();
    }
    int count(const QString& sql, const QVariantList& params = {}) { return t.database.scalar(sql, params).toInt(); }
    // The unit's own section, with a paid request of two exams and a doctor's fee.
    void useSection()
    {
        t.ctx.station.gStationSectionId = QStringLiteral("KS");
        t.conn().execute(QStringLiteral(
            "INSERT INTO BILLING..tbCashCommunication (refnum, idnum, HospNum, PatientName, RevenueID, ItemID, "
            "Description, Quantity, Amount) VALUES ('OR46090', '5001B', '10020333', 'DOMINGO', 'KS', '1001', "
            "'HEMODIALYSIS SESSION', 2, 5600), ('OR46090', '5001B', '10020333', 'DOMINGO', 'MD', 'D012', "
            "'(PF) DR. OCAMPO', NULL, 1500), ('OR46090', '5001B', '10020333', 'DOMINGO', 'LB', 'X1', 'OTHER', 1, 9)"));
    }
    std::unique_ptr<assessment::frmOutpatient> open(bool cash, const QString& id, const QString& orNum,
                                                    const QString& type)
    {
        auto w = std::make_unique<assessment::frmOutpatient>(t.ctx);
        w->CashPatient(cash);
        w->IDNumber(id);
        w->ORNumber(orNum);
        w->PatientType(type);
        w->Form_Load();
        return w;
    }
    QStringList row(assessment::frmOutpatient& w, int r)
    {
        QStringList out;
        for (int c = 1; c <= 6; ++c)
            out << w.cell(r, c);
        return out;
    }

    test::TestContext t{true};
    components::CodeDialog codes{t.ctx};
    components::FinderDialog finder;
};

TEST_F(PaidRequest, ACashPatientLoadsWithTheJoinedAddressAndTheQuantityRulesInALockedGrid)
{
    auto w = open(true, QStringLiteral("5001B"), QStringLiteral("OR46003"), QStringLiteral("C"));
    EXPECT_EQ(w->txtSname->text(), QStringLiteral("DOMINGO"));
    EXPECT_EQ(w->txtFname->text(), QStringLiteral("CORAZON"));
    EXPECT_EQ(w->cmbSex->currentIndex(), 1);
    EXPECT_EQ(w->cmbCivilStatus->currentIndex(), 1);
    EXPECT_EQ(w->txtAddress->text(), QStringLiteral("15 MAGSAYSAY ST., BAGONG SILANG, CABANATUAN CITY, NUEVA ECIJA"));
    EXPECT_EQ(w->txtBirth->text(), QStringLiteral("10/03/1959"));
    EXPECT_EQ(w->txtAdmNo->text(), QStringLiteral("5001B"));
    EXPECT_EQ(w->txtRoomNo->text(), QStringLiteral("OPD"));
    EXPECT_EQ(w->txtDoctorID->text(), QStringLiteral("D010"));
    EXPECT_EQ(w->txtDoctor->text(), QStringLiteral("ROMEO VILLAREAL"));
    EXPECT_TRUE(w->companyText().isEmpty()); // a personal account
    EXPECT_EQ(w->txtORNum->text(), QStringLiteral("OR46003"));
    EXPECT_TRUE(w->txtORNum->isVisibleTo(w.get()));
    // A Null and a zero quantity both count 1: the price is the amount.
    EXPECT_EQ(row(*w, 1), (QStringList{"", "4603", "BLOOD CHEMISTRY PANEL (CASH)", "950.00", "1.00", "950.00"}));
    EXPECT_EQ(row(*w, 2), (QStringList{"", "4602", "DIALYZER (CASH)", "350.00", "1.00", "350.00"}));
    EXPECT_EQ(w->dataRows(), 3); // one empty row follows
    EXPECT_FALSE(w->grdTable->isEnabled());

    // Close answered No keeps the paid rows locked; an empty type loads nobody and closes without asking.
    t.messages.answer(ui::Answer::No);
    w->cmdClose_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Abandon current entry?"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Process Paid Request"));
    EXPECT_FALSE(w->grdTable->isEnabled());
    auto blank = open(false, QStringLiteral("5001B"), QString(), QString());
    EXPECT_TRUE(blank->txtSname->text().isEmpty());
    EXPECT_EQ(blank->dataRows(), 1);
    const int before = t.messages.shown().size();
    blank->cmdClose_Click();
    EXPECT_EQ(t.messages.shown().size(), before);
}

TEST_F(PaidRequest, InAndOutPatientsLoadFromTheFinderAndTheOutpatientLookup)
{
    auto in = open(false, QStringLiteral("260143"), QString(), QStringLiteral("I"));
    EXPECT_EQ(in->txtSname->text(), QStringLiteral("SANTOS"));
    EXPECT_EQ(in->txtHospNo->text(), QStringLiteral("10020045"));
    EXPECT_EQ(in->txtRoomNo->text(), QStringLiteral("W202"));
    EXPECT_EQ(in->txtDoctorID->text(), QStringLiteral("D011"));
    EXPECT_EQ(in->txtDoctor->text(), QStringLiteral("LIGAYA BERNARDO"));
    EXPECT_TRUE(in->txtAddress->text().startsWith(QStringLiteral("45 MABINI AVE., POBLACION, ")));
    auto out = open(false, QStringLiteral("5001B"), QString(), QStringLiteral("O"));
    EXPECT_EQ(out->txtSname->text(), QStringLiteral("DOMINGO"));
    EXPECT_EQ(out->txtRoomNo->text(), QStringLiteral("OPD"));
    EXPECT_TRUE(out->txtDoctorID->text().isEmpty());
}

TEST_F(PaidRequest, TheDepartmentAndCodeStepsRefuseWithTheirMessages)
{
    useSection();
    auto w = open(false, QStringLiteral("260143"), QString(), QStringLiteral("I"));
    w->moveTo(1, 1);
    EXPECT_EQ(w->cell(1, 1), QStringLiteral("KS")); // entering column 1 sets the section
    w->txtEntry->setText(QStringLiteral("LB"));
    w->txtEntry_Enter();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid Department Code"));
    EXPECT_EQ(w->cell(1, 1), QStringLiteral("KS"));
    EXPECT_EQ(w->currentColumn(), 1);

    w->txtEntry->clear();
    QTest::keyClicks(w->txtEntry, QStringLiteral("md"));
    EXPECT_EQ(w->cell(1, 1), QStringLiteral("MD"));
    w->txtEntry_Enter();
    EXPECT_EQ(w->currentColumn(), 2);
    w->txtEntry->setText(QStringLiteral("NOSUCH"));
    t.modal.then([](QDialog&) { return 0; }); // the doctor list, closed
    w->txtEntry_Enter();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Invalid Code."));
    w->txtEntry->setText(QStringLiteral("D012"));
    w->txtEntry_Enter();
    EXPECT_EQ(w->cell(1, 3), QStringLiteral("(PF) DR. OCAMPO, ERNESTO"));
    EXPECT_EQ(w->currentColumn(), 6); // the editor opens on the amount of a doctor's fee
    w->txtEntry->setText(QStringLiteral("1500"));
    w->txtEntry_Enter();
    EXPECT_EQ(row(*w, 1), (QStringList{"MD", "D012", "(PF) DR. OCAMPO, ERNESTO", "", "", "1500.00"}));

    EXPECT_EQ(w->currentRow(), 2);
    w->moveTo(2, 1);
    w->txtEntry_Enter(); // the section itself
    w->txtEntry->setText(QStringLiteral("1001"));
    w->txtEntry_Enter();
    EXPECT_EQ(w->currentColumn(), 5);
    QTest::keyClicks(w->txtEntry, QStringLiteral("2x"));
    EXPECT_EQ(w->cell(2, 5), QStringLiteral("2"));
    w->txtEntry_Enter();
    EXPECT_EQ(row(*w, 2), (QStringList{"KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "2", "5600.00"}));

    w->moveTo(3, 2);
    w->setCell(3, 1, QStringLiteral("KS"));
    w->txtEntry->setText(QStringLiteral("1001"));
    w->txtEntry_Enter();
    const QStringList texts = t.messages.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.at(texts.size() - 2), QStringLiteral("Exam already selected."));
    EXPECT_EQ(texts.last(), QStringLiteral("Invalid Code"));
    EXPECT_TRUE(w->cell(3, 2).isEmpty());
}

TEST_F(PaidRequest, ASaveSendsTheRowsOfEachKindOfPatientUnderOneSlipNumber)
{
    useSection();
    // A paid request: the O.R. number is the slip, and the counter still moves on.
    const qint64 start = counter();
    auto cash = open(true, QStringLiteral("5001B"), QStringLiteral("OR46090"), QStringLiteral("C"));
    EXPECT_EQ(cash->dataRows(), 3); // the other department's line is not the unit's
    QString slip;
    ASSERT_TRUE(cash->SavePaidRequest(slip));
    EXPECT_EQ(slip, QStringLiteral("OR46090"));
    EXPECT_EQ(counter(), start + 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RequestNum = 'OR46090' "
                                   "AND Quantity = 1")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM BILLING..tbCashCommunication WHERE refnum = 'OR46090' "
                                   "AND PostedFlag = 'Y'")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging WHERE RefNum = 'OR46090'")), 0);

    // A patient who did not pay: charges under a drawn number that no charging row holds yet.
    t.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (RefNum, IdNum) VALUES (?, 'X')"),
                     {QStringLiteral("C%1K").arg(start + 1)});
    auto w = open(false, QStringLiteral("260143"), QString(), QStringLiteral("I"));
    for (const auto& [r, cells] :
         {std::pair{1, QStringList{"KS", "1001", "HEMODIALYSIS SESSION", "2800.00", "2", "5600.00"}},
          std::pair{2, QStringList{"MD", "D012", "(PF) DR. OCAMPO, ERNESTO", "", "", "1500.00"}}})
        for (int c = 0; c < 6; ++c)
            w->setCell(r, c + 1, cells.at(c));
    ASSERT_TRUE(w->SavePaidRequest(slip));
    EXPECT_EQ(slip, QStringLiteral("C%1K").arg(start + 2));
    const db::Recordset charges =
        t.conn().query(QStringLiteral("SELECT ItemID, Quantity, Amount, ChargeType, PatientType, DoctorID, RoomID FROM "
                                      "HEMODIALYSIS..tbHemoCharging WHERE RefNum = ? ORDER BY ItemID"),
                       {slip});
    ASSERT_EQ(charges.recordCount(), 2);
    EXPECT_EQ(charges.at(0, QStringLiteral("ItemID")).toString(), QStringLiteral("1001"));
    EXPECT_EQ(charges.at(0, QStringLiteral("Quantity")).toInt(), 2);
    EXPECT_EQ(charges.at(0, QStringLiteral("ChargeType")).toString(), QStringLiteral("D"));
    EXPECT_EQ(charges.at(1, QStringLiteral("ChargeType")).toString(), QStringLiteral("P"));
    EXPECT_EQ(charges.at(1, QStringLiteral("DoctorID")).toString(), QStringLiteral("D011"));
    EXPECT_EQ(charges.at(1, QStringLiteral("RoomID")).toString(), QStringLiteral("W202"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RequestNum = ?"), {slip}), 2);
}

TEST_F(PaidRequest, RowsWithoutAQuantityOrADepartmentAreRefusedAndAFailingRowLeavesNothing)
{
    const qint64 start = counter();
    auto w = open(false, QStringLiteral("260143"), QString(), QStringLiteral("I"));
    w->setCell(1, 2, QStringLiteral("4601")); // the empty section's exam: no department to send it under
    QString slip;
    EXPECT_FALSE(w->SavePaidRequest(slip));
    EXPECT_TRUE(t.messages.last().text.contains(QStringLiteral("department")));
    w->setCell(1, 1, QStringLiteral("MD"));
    w->setCell(1, 2, QStringLiteral("D012"));
    EXPECT_FALSE(w->SavePaidRequest(slip));
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Enter the quantity for the exam D012."));
    EXPECT_TRUE(w->cell(1, 1).isEmpty()); // the entry into column 1 reset the department
    EXPECT_EQ(counter(), start);

    t.conn().execute(QStringLiteral("CREATE TRIGGER STATION..refuse_bad BEFORE INSERT ON tbNurseLogBook "
                                    "WHEN NEW.ItemID = 'BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    w->setCell(1, 1, QStringLiteral("MD"));
    w->setCell(1, 6, QStringLiteral("100.00"));
    w->setCell(2, 1, QStringLiteral("MD"));
    w->setCell(2, 2, QStringLiteral("BAD"));
    w->setCell(2, 6, QStringLiteral("100.00"));
    EXPECT_THROW(w->SavePaidRequest(slip), std::exception);
    EXPECT_EQ(counter(), start);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCharging WHERE ItemID = 'D012' AND "
                                   "IdNum = '260143'")),
              0);
}

TEST_F(PaidRequest, SaveAndPrintDumpsOnlyThisSlipsLinesAndFillsTheNamedFields)
{
    test::copyReports(t.ctx.local.programFolder);
    t.ctx.report.printToFile = QDir(t.ctx.local.programFolder).filePath(QStringLiteral("slip.pdf"));
    t.conn().execute(QStringLiteral("INSERT INTO REPORTS..tbChargeSlipDump (UserID, Code, Exam, Amount) "
                                    "VALUES ('DEMO', 'OLD1', 'AN EARLIER SLIP', 1)"));
    auto w = open(false, QStringLiteral("260143"), QString(), QStringLiteral("I"));
    w->setCell(1, 1, QStringLiteral("MD"));
    w->setCell(1, 2, QStringLiteral("D012"));
    w->setCell(1, 3, QStringLiteral("(PF) DR. OCAMPO, ERNESTO"));
    w->setCell(1, 6, QStringLiteral("1500.00"));
    const qint64 number = counter();
    w->SaveChargeSlips();
    EXPECT_TRUE(w->txtSname->text().isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REPORTS..tbChargeSlipDump WHERE UserID = 'DEMO'")), 1);
    QFile pdf(t.ctx.report.printToFile);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = test::pdfText(pdf.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("KIDNEY SERVICE CC. NO. C%1K").arg(number))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SANTOS, MARIA")));
    EXPECT_TRUE(text.contains(QStringLiteral("ADM. NO. #260143")));
    EXPECT_TRUE(text.contains(QStringLiteral("(PF) DR. OCAMPO, ERNESTO")));
    EXPECT_TRUE(text.contains(QStringLiteral("03/02/2026")));
    EXPECT_FALSE(text.contains(QStringLiteral("AN EARLIER SLIP")));
}

} // namespace
