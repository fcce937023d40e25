#include "assessment/AssessmentGrid.h"
#include "assessment/StatRules.h"
#include "assessment/frmAssessmentEntry.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/finder/FinderDialog.h"
#include "support/HostileInputs.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace assessment;

namespace {

QDateTime at(int y, int m, int d, int h = 10, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// The demo data, with the demo settings (HemoStatRate 30, StatAndAfterFivePmRate 40,
// StatAndWeekendRate 45, MaxMarkupRate 50, HolidayRate 20), the laboratory exams
// (CBC RateA 250, RateG 230), the unit's other revenues (KS 1001: RateA 2800 to
// RateF 3300, RateG 2600) and the kidney medicines at location 199 (KM0006 no stock).
class Assessment : public ::testing::Test {
protected:
    test::TestContext tc{true};
    components::CodeDialog codes{tc.ctx};
    components::FinderDialog finder;
    ui::EntryGridModel model;
    std::unique_ptr<AssessmentGrid> g;

    void SetUp() override
    {
        codes.Connection = &tc.conn();
        tc.ctx.gCodeDialog = &codes;
        QString server;
        finder.InitConnection(server, &tc.conn());
        tc.ctx.gFinderDialog = &finder;
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020031");
        // Room classes D to G and a department without an item list.
        tc.database.insert("BUILD_FILE..tbcoroom", {{"roomid", "R-D"}, {"RoomClassID", "D"}, {"StationID", "NUR"}});
        tc.database.insert("BUILD_FILE..tbcoroom", {{"roomid", "R-G"}, {"RoomClassID", "G"}, {"StationID", "NUR"}});
        tc.database.insert("PATIENT_DATA..tbPatient",
                           {{"Idnum", "990001"}, {"HospNum", "10020031"}, {"Roomid", "R-D"}});
        tc.database.insert("PATIENT_DATA..tbPatient",
                           {{"Idnum", "990002"}, {"HospNum", "10020031"}, {"Roomid", "R-G"}});
        tc.database.insert(
            "BUILD_FILE..tbCoRevenueCode",
            {{"RevenueID", "ZZ"}, {"ItemName", "MISCELLANEOUS"}, {"LocationID", ""}, {"KidneyActive", "Y"}});
        tc.database.insert("BUILD_FILE..tbcoLabExam",
                           {{"LabExamID", "FREE"}, {"LabExam", "FREE SCREENING"}, {"RateA", 0}, {"RateG", 0}});
        g = std::make_unique<AssessmentGrid>(tc.ctx, model);
        g->admissionNumber = QStringLiteral("5002B");
    }
    void TearDown() override
    {
        tc.ctx.gCodeDialog = nullptr;
        tc.ctx.gFinderDialog = nullptr;
    }
    void pin(const QDateTime& t) { tc.conn().pinServerClock(t); }
    // Types into the box of the current cell and presses Enter.
    void enter(const QString& text)
    {
        model.box.text = text;
        g->KeyDown(ui::kKeyEnter);
    }
    // A priced row put straight into the grid.
    void putRow(int row, const QString& dept, const QString& code, const QString& price, const QString& qty,
                const QString& stat = QString())
    {
        while (model.rows() <= row)
            model.appendRow();
        model.setCell(row, kDepartment, dept);
        model.setCell(row, kCode, code);
        model.setCell(row, kPrice, price);
        model.setCell(row, kQuantity, qty);
        model.setCell(row, kStat, stat);
    }
    void pickFirst()
    {
        tc.modal.then([](QDialog& d) {
            auto* s = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
            if (!s || s->rows().recordCount() == 0)
                return int(QDialog::Rejected);
            QTest::keyClick(s, Qt::Key_Return);
            return s->result();
        });
    }
    void rejectNext()
    {
        tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
    }
};

} // namespace

TEST_F(Assessment, PricesItemsByDepartmentRateColumnRoomClassAndMarkUp)
{
    struct Case {
        const char* dept;
        const char* code;
        bool rateG;
        const char* admission;
        bool examMarkup;
        bool revenueMarkup;
        QDateTime clock;
        const char* price;
        const char* openPrice;
    };
    const QDateTime monday = at(2026, 3, 2, 9, 30);
    const QDateTime christmas = at(2026, 12, 25); // a holiday: HolidayRate 20
    tc.ctx.surcharge.gIsAllowHolidayRate = true;
    const Case cases[] = {
        {"LB", "CBC", false, "5002B", false, false, monday, "250.00", "N"},
        {"LB", "CBC", true, "260140", false, false, monday, "230.00", "N"},
        {"LB", "CBC", false, "5002B", true, false, christmas, "300.00", "N"},
        {"LB", "CBC", false, "5002B", false, true, christmas, "250.00", "N"}, // the revenue switch is not the exam's
        {"LB", "FREE", false, "5002B", true, false, christmas, "0.00", "Y"},
        {"KS", "1001", false, "5002B", false, false, monday, "2600.00", "N"}, // a visit takes RateG
        {"KS", "1001", true, "260140", false, false, monday, "2600.00", "N"},
        {"KS", "1001", false, "260140", false, false, monday, "2800.00", "N"}, // room W201, class A
        {"KS", "1001", false, "260146", false, false, monday, "2900.00", "N"}, // room P305, class B
        {"KS", "1001", false, "990001", false, false, monday, "3100.00", "N"}, // class D
        {"KS", "1001", false, "990002", false, false, monday, "0.00", "Y"},    // class G: no rate
        {"KS", "1001", false, "999999", false, false, monday, "0.00", "Y"},    // no admission: no class
        {"KS", "1001", false, "260140", false, true, christmas, "3360.00", "N"},
        {"KS", "1001", false, "260140", true, false, christmas, "2800.00", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + " " + c.code + " " + c.admission);
        pin(c.clock);
        tc.ctx.surcharge.gIsAllowAssessmentRateG = c.rateG;
        tc.ctx.surcharge.gIsAllowNewHemoStatRate = c.examMarkup;
        tc.ctx.surcharge.gIsAssesmentMarkUp = c.revenueMarkup;
        tc.ctx.surcharge.gIsAllowOPDShowLabSpecimen = false;
        tc.ctx.surcharge.gHolidayFound = false;
        g->InitAssessmentGrid();
        g->admissionNumber = QString::fromLatin1(c.admission);
        model.setCell(1, kDepartment, QString::fromLatin1(c.dept));
        model.setCurrent(1, kCode);
        QString code = QString::fromLatin1(c.code);
        ASSERT_TRUE(g->LookupChargeItem(code));
        EXPECT_EQ(model.cell(1, kPrice), c.price);
        EXPECT_EQ(model.cell(1, kOpenPrice), c.openPrice);
        EXPECT_EQ(model.cell(1, kQuantity), "1");
        EXPECT_FALSE(g->StockItemFound);
    }
    EXPECT_EQ(tc.messages.shown().size(), 0);
}

TEST_F(Assessment, RepricesByStatBoxCategoryAndRowFlags)
{
    struct Case {
        bool box;
        QDateTime clock;
        const char* dept;
        const char* code;
        const char* price;
        const char* qty;
        const char* stat;
        const char* amount;
        const char* statAfter;
    };
    const QDateTime monday = at(2026, 3, 2, 9, 30);
    const QDateTime evening = at(2026, 3, 2, 18, 0);
    const QDateTime saturday = at(2026, 3, 7, 10, 0);
    const QDateTime christmas = at(2026, 12, 25, 10, 0);
    const Case cases[] = {
        {true, monday, "LB", "CBC", "100.00", "2", "", "260.00", "Y"},    // HemoStatRate 30
        {true, evening, "LB", "CBC", "100.00", "1", "", "140.00", "Y"},   // StatAndAfterFivePmRate 40
        {true, saturday, "LB", "CBC", "100.00", "1", "", "145.00", "Y"},  // StatAndWeekendRate 45
        {true, christmas, "LB", "CBC", "100.00", "1", "", "375.00", "Y"}, // first rate 250 + MaxMarkupRate 50
        {true, christmas, "LB", "UA", "100.00", "1", "", "0.00", "Y"},    // no first rate
        {true, monday, "MD", "D010", "", "1", "", "500.00", "Y"},         // the fee keeps its amount
        {false, monday, "LB", "CBC", "80.00", "1", "y", "104.00", "Y"},
        {false, monday, "LB", "CBC", "80.00", "1", "x", "80.00", "N"},
        {false, monday, "LB", "CBC", "80.00", "3", "N", "240.00", "N"},
        {false, christmas, "LB", "CBC", "80.00", "1", "Y", "104.00", "Y"}, // clear: the category plays no part
        {false, monday, "MD", "D010", "", "1", "Y", "500.00", "Y"},
    };
    tc.ctx.surcharge.gIsAllowHolidayRate = true;
    tc.ctx.surcharge.gIsAllowAfterFivePMRate = true;
    tc.ctx.surcharge.gIsAllowWeekendRate = true;
    tc.ctx.hospital.gClientName = QStringLiteral("KELVOR");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + " " + c.amount);
        pin(c.clock);
        tc.ctx.surcharge.gHolidayFound = false;
        g->InitAssessmentGrid();
        putRow(1, c.dept, c.code, c.price, c.qty, c.stat);
        model.setCell(1, kAmount, QStringLiteral("500"));
        g->statChecked = c.box;
        g->ApplyStatMarkup();
        EXPECT_EQ(model.cell(1, kAmount), c.amount);
        EXPECT_EQ(model.cell(1, kStat), c.statAfter);
        EXPECT_EQ(model.cell(1, kPrice), c.price); // the price column is never changed
    }
}

TEST_F(Assessment, LoadChecksTickTheStatBoxBySiteWeekdayAndFixedHoliday)
{
    struct Case {
        const char* site;
        QDateTime clock;
        bool weekend;
    };
    const Case cases[] = {
        {"KELVOR", at(2026, 3, 7), true}, {"KELVOR", at(2026, 3, 8), true},       {"KELVOR", at(2026, 3, 2), false},
        {"VXN", at(2026, 3, 7), false},   {"VXN", at(2026, 3, 8), true},          {"QWT", at(2026, 3, 7), true},
        {"QWT", at(2026, 3, 8), false},   {"KELVOR", at(2026, 3, 7, 3, 0), true}, // the hours play no part
    };
    tc.ctx.surcharge.gIsAllowWeekendRate = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.clock.toString().toStdString());
        tc.ctx.hospital.gClientName = QString::fromLatin1(c.site);
        pin(c.clock);
        EXPECT_EQ(CheckWeekendStat(tc.ctx), c.weekend);
    }
    pin(at(2031, 12, 25));
    EXPECT_TRUE(CheckFixedHoliday(tc.ctx)); // dated 2026, fixed: every year
    pin(at(2026, 4, 2));
    EXPECT_FALSE(CheckFixedHoliday(tc.ctx)); // not fixed
    pin(at(2026, 3, 2));
    EXPECT_FALSE(CheckFixedHoliday(tc.ctx));
    tc.database.clear("PATIENT_DATA..tbHospitalInfo");
    pin(at(2026, 3, 7));
    EXPECT_FALSE(CheckWeekendStat(tc.ctx)); // no hospital row: no reading
}

TEST_F(Assessment, CursorWalksDepartmentsToAmountLimitsEightRowsAndRenumbersAfterDelete)
{
    // A department without items goes from Department straight to Amount.
    model.setCurrent(1, kDepartment);
    enter("zz");
    EXPECT_EQ(model.cell(1, kDepartment), "ZZ");
    EXPECT_EQ(model.cell(1, kParticular), "MISCELLANEOUS");
    EXPECT_EQ(model.col(), kAmount);
    enter("150");
    EXPECT_EQ(model.cell(1, kAmount), "150.00");
    EXPECT_EQ(model.total, "150.00");
    EXPECT_EQ(model.row(), 2);
    EXPECT_EQ(model.col(), kDepartment);
    // A laboratory row goes to Code.
    enter("LB");
    EXPECT_EQ(model.col(), kCode);
    model.setCurrent(2, kDepartment);
    for (int r = 2; r <= 8; ++r) {
        enter("ZZ");
        enter("10");
    }
    EXPECT_EQ(model.rows() - 1, 8);
    EXPECT_EQ(model.row(), 8);
    EXPECT_EQ(tc.messages.last().text, "Data entry is limited to 8 items only.");
    EXPECT_EQ(model.total, "220.00");
    // Delete on No still renumbers; on Yes the row goes.
    tc.messages.answer(ui::Answer::No);
    model.setCurrent(3, kDepartment);
    g->DeleteCurrentRow();
    EXPECT_EQ(model.rows() - 1, 8);
    EXPECT_EQ(model.cell(8, kRowNumber), "8");
    tc.messages.answer(ui::Answer::Yes);
    g->DeleteCurrentRow();
    EXPECT_EQ(model.rows() - 1, 7);
    EXPECT_EQ(model.cell(7, kRowNumber), "7");
    EXPECT_EQ(model.total, "210.00");
    // The only row is emptied, an empty row is refused.
    g->InitAssessmentGrid();
    g->DeleteCurrentRow();
    EXPECT_EQ(tc.messages.last().text, "Row cannot be deleted because there are no entries yet.");
    putRow(1, "ZZ", "", "", "");
    tc.messages.answer(ui::Answer::Yes);
    g->DeleteCurrentRow();
    EXPECT_EQ(model.rows(), 2);
    EXPECT_FALSE(g->QualifiedRow(1));
}

TEST_F(Assessment, DoctorFeeOpensThePriceAndTheQuantityRulesRefuse)
{
    model.setCurrent(1, kDepartment);
    enter("MD");
    EXPECT_EQ(model.col(), kCode);
    enter("D010");
    EXPECT_TRUE(model.cell(1, kParticular).startsWith("(PF) DR. "));
    EXPECT_EQ(model.cell(1, kQuantity), "1");
    EXPECT_EQ(model.col(), kPrice);
    EXPECT_TRUE(model.box.visible);
    EXPECT_EQ(model.box.text, "");
    enter("0");
    EXPECT_EQ(model.col(), kQuantity);
    enter("");
    EXPECT_EQ(tc.messages.last().text, "Invalid Quantity..");
    enter("1");
    EXPECT_EQ(tc.messages.last().text,
              "Unable to proceed with Zero(0) amount Please Contact EDP for further instruction.");
    EXPECT_EQ(model.col(), kQuantity);
    model.setCurrent(1, kPrice);
    enter("500");
    EXPECT_EQ(model.cell(1, kAmount), "500.00");
    enter("1");
    EXPECT_EQ(model.cell(1, kAmount), "500.00");
    EXPECT_EQ(model.col(), kStat);
    EXPECT_EQ(model.total, "500.00");
}

TEST_F(Assessment, KeyFiltersByColumn)
{
    struct Case {
        int col;
        char key;
        int expected;
    };
    const Case cases[] = {{kDepartment, 'l', 'L'}, {kCode, 'b', 'B'}, {kQuantity, 'a', 0}, {kQuantity, '.', 0},
                          {kQuantity, '5', '5'},   {kQuantity, 8, 8}, {kPrice, '.', '.'},  {kPrice, 'x', 'x'},
                          {kDepartment, '\'', 0},  {kPrice, '\'', 0}, {kQuantity, '\'', 0}};
    for (const Case& c : cases) {
        model.setCurrent(1, c.col);
        EXPECT_EQ(g->KeyPress(c.key), c.expected) << c.col << " " << c.key;
    }
}

TEST_F(Assessment, DuplicatesCountOnlyWithinOneDepartment)
{
    tc.database.insert(
        "BUILD_FILE..TbCoOtherRevenue",
        {{"OtherSectionID", "HD"}, {"OtherRevenueID", "1001"}, {"OtherRevenue", "HD ITEM"}, {"RateG", 10}});
    putRow(1, "KS", "1001", "2600.00", "1");
    putRow(2, "HD", "", "", "");
    model.setCurrent(2, kCode);
    QString code = QStringLiteral("1001");
    EXPECT_TRUE(g->LookupChargeItem(code)); // the same code under another department
    putRow(3, "KS", "", "", "");
    model.setCurrent(3, kCode);
    model.setCell(3, kCode, QStringLiteral("1001"));
    EXPECT_FALSE(g->LookupChargeItem(code));
    EXPECT_EQ(tc.messages.last().text, "Exam already selected.");
    EXPECT_EQ(tc.messages.last().title, "Assessment");
    EXPECT_EQ(model.cell(3, kCode), "");
    // Check_Code does not see the grid's last row.
    putRow(4, "KM", "KM0001", "", "");
    model.setCurrent(1, kCode);
    model.setCell(1, kDepartment, QStringLiteral("KM"));
    EXPECT_FALSE(g->Check_Code(QStringLiteral("KM0001")));
    model.appendRow();
    EXPECT_TRUE(g->Check_Code(QStringLiteral("KM0001")));
}

TEST_F(Assessment, StockPathRefusesEmptyStockAndDuplicatesAndCapsTheQuantity)
{
    tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("1");
    model.setCurrent(1, kDepartment);
    enter("KM");
    ASSERT_EQ(model.col(), kCode);
    rejectNext(); // the department's other revenues: none picked
    pickFirst();  // the location's items
    enter("KM0006");
    EXPECT_EQ(tc.messages.last().text,
              "ÑORA VITAMIN B COMPLEX TAB has no stocks left. The system can't process the specified item.");
    EXPECT_EQ(model.cell(1, kCode), "");
    EXPECT_EQ(model.col(), kCode);
    EXPECT_FALSE(g->StockItemFound);

    rejectNext();
    pickFirst();
    enter("KM0002"); // 25 in stock
    EXPECT_EQ(model.cell(1, kParticular), "IRON SUCROSE 100 MG/5 ML INJ");
    EXPECT_EQ(model.cell(1, kPrice), "750"); // the selling price out, as the component gives it
    EXPECT_EQ(model.cell(1, kWithItems), "199");
    EXPECT_EQ(model.col(), kQuantity);
    enter("30");
    EXPECT_TRUE(tc.messages.last().text.startsWith("Available stockOnhand for this item is : (25) "));
    EXPECT_EQ(model.cell(1, kQuantity), "1");
    EXPECT_EQ(model.cell(1, kAmount), "750.00"); // re-priced with the quantity put back
    enter("2");
    EXPECT_EQ(model.cell(1, kAmount), "1500.00");
    EXPECT_EQ(model.col(), kStat);
    enter("");
    ASSERT_EQ(model.row(), 2);

    // The same medicine again: refused, the code emptied, the box stays.
    model.setCurrent(2, kDepartment);
    enter("KM");
    model.appendRow(); // Check_Code reads up to the row before the last
    rejectNext();
    pickFirst();
    enter("KM0002");
    EXPECT_EQ(tc.messages.last().text, "Can't charge the same Medicine/Supply !");
    EXPECT_EQ(model.cell(2, kCode), "");
    EXPECT_EQ(model.row(), 2);
    EXPECT_EQ(model.col(), kCode);
    EXPECT_FALSE(g->StockItemFound);
}

TEST_F(Assessment, LaboratoryRowsTakeOneSeveralOrNoSpecimen)
{
    tc.ctx.surcharge.gIsAllowOPDShowLabSpecimen = true;
    struct Case {
        const char* exam;
        bool dialog;
        const char* specimen;
    };
    const Case cases[] = {{"CBC", false, "2401"}, {"CREA", true, "2404"}, {"BUN", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exam);
        g->InitAssessmentGrid();
        model.setCell(1, kDepartment, QStringLiteral("LB"));
        model.setCurrent(1, kCode);
        const int before = tc.modal.shownCount();
        if (c.dialog)
            tc.modal.then([](QDialog& d) {
                auto* list = d.findChild<QListWidget*>(QStringLiteral("lstSpecimen"));
                EXPECT_EQ(list->count(), 3);
                QListWidgetItem* urine = list->findItems(QStringLiteral("24-HOUR URINE"), Qt::MatchExactly).value(0);
                emit list->itemDoubleClicked(urine);
                return int(QDialog::Accepted);
            });
        QString code = QString::fromLatin1(c.exam);
        ASSERT_TRUE(g->LookupChargeItem(code));
        EXPECT_EQ(model.cell(1, kSpecimen), c.specimen);
        EXPECT_EQ(tc.modal.shownCount() - before, c.dialog ? 1 : 0);
    }
}

TEST_F(Assessment, BannerTypesTheCategoryMessageAndPausesOneTick)
{
    EXPECT_EQ(NextBannerStep("", "Weekend Rate is activated.").caption, "W");
    EXPECT_EQ(NextBannerStep("Wee", "Weekend Rate is activated.").caption, "Week");
    const BannerStep done = NextBannerStep("Weekend Rate is activated.", "Weekend Rate is activated.");
    EXPECT_EQ(done.caption, "");
    EXPECT_FALSE(done.visible);
    EXPECT_EQ(NextBannerStep("Weekend", "Holiday Rate is activated.").caption, "Holiday ");
    EXPECT_FALSE(NextBannerStep("", BannerMessage("X")).visible);

    // Through the window's timer on a Saturday.
    tc.database.insert("HEMODIALYSIS..tbHemoUserSetting", {{"EmpID", "CLERK"}, {"isCashAssessment", 1}});
    pin(at(2026, 3, 7, 10, 0));
    tc.ctx.hospital.gClientName = QStringLiteral("KELVOR");
    frmAssessmentEntry w(tc.ctx);
    w.Form_Load();
    w.Timer1->stop();
    EXPECT_TRUE(w.chkStat->isChecked()); // the weekend check ticked it
    const QString message = "Weekend Rate is activated.";
    for (int i = 1; i <= message.size(); ++i) {
        w.Timer1_Timer();
        EXPECT_EQ(w.lblMessageRates->text(), message.left(i));
    }
    w.Timer1_Timer();
    EXPECT_EQ(w.lblMessageRates->text(), "");
    EXPECT_TRUE(w.lblMessageRates->isHidden());
    w.Timer1_Timer();
    EXPECT_EQ(w.lblMessageRates->text(), "W");
    // A database error in a tick stops the banner after one message.
    w.Timer1->start();
    tc.conn().execute("DROP TABLE PATIENT_DATA..tbHospitalInfo");
    for (int i = 0; i < 25 && w.Timer1->isActive(); ++i)
        w.Timer1_Tick();
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(tc.messages.shown().size(), 1);
}

TEST_F(Assessment, WindowChecksTheRightShowsTheHandedOverPatientAndTheDoctorRules)
{
    tc.database.insert("HEMODIALYSIS..tbHemoUserSetting", {{"EmpID", "NOBODY"}, {"isCashAssessment", 0}});
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NOBODY");
    OpenAssessmentEntry(tc.ctx, nullptr);
    EXPECT_EQ(tc.messages.last().text, "You don't have enough rights to perform this operation.");
    EXPECT_EQ(tc.modal.shownCount(), 0);

    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    tc.ctx.patient.gPostingHospNum = QStringLiteral("10020045");
    tc.ctx.patient.gPostingIdNum = QStringLiteral("260143");
    tc.ctx.surcharge.gIsAllowNewHemoStatRate = false;
    frmAssessmentEntry* seen = nullptr;
    tc.modal.then([&](QDialog& d) {
        seen = dynamic_cast<frmAssessmentEntry*>(&d);
        return int(QDialog::Rejected);
    });
    OpenAssessmentEntry(tc.ctx, nullptr);
    ASSERT_NE(seen, nullptr);
    frmAssessmentEntry& w = *seen;
    EXPECT_EQ(w.txtSname->text(), "SANTOS, MARIA R.");
    EXPECT_EQ(w.txtHospNum->text(), "10020045");
    EXPECT_EQ(w.txtIdnum->text(), "260143");
    EXPECT_FALSE(w.fraExams->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_TRUE(w.cmdExit->isEnabled());
    EXPECT_FALSE(w.chkStat->isChecked());
    EXPECT_EQ(w.grdTable->columnCount(), 14);
    for (int c : {7, 8, 9, 10, 12, 13})
        EXPECT_TRUE(w.grdTable->isColumnHidden(c)) << c;
    EXPECT_FALSE(w.grdTable->isColumnHidden(kStat));

    // Doctor "0" and a typed name open the grid but no button.
    w.txtDoctorID->setText("0");
    w.txtDoctorID_Enter();
    w.txtDoctor->setText("DR. OUTSIDE");
    w.txtDoctor_Enter();
    EXPECT_TRUE(w.fraExams->isEnabled());
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_FALSE(w.cmdPackage->isEnabled());
    // A doctor from the list enables them.
    w.txtDoctorID->setText("D010");
    w.txtDoctorID_Enter();
    EXPECT_TRUE(w.txtDoctor->text().startsWith("DR. "));
    EXPECT_EQ(w.txtDoctorID->text(), "D010");
    for (QPushButton* b : {w.cmdSave, w.cmdSavePrint, w.cmdDelete, w.cmdPackage})
        EXPECT_TRUE(b->isEnabled());
    w.cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, "Can't Save a Blank Charge!! Enter a Charge first.....");

    // The help list shows on its label and hides on a click.
    QTest::mouseClick(w.lblRevenuecodes, Qt::LeftButton);
    EXPECT_FALSE(w.grdRevenue->isHidden());
    EXPECT_EQ(w.grdRevenue->item(1, 0)->text().right(2), " -");
    w.grdRevenue_Click();
    EXPECT_TRUE(w.grdRevenue->isHidden());
}

TEST_F(Assessment, HostileTextInTheDepartmentAndCodeColumnsIsOnlyAValue)
{
    const int codes = tc.database.count("BUILD_FILE..tbCoRevenueCode");
    for (const QString& text : test::hostileInputs()) {
        SCOPED_TRACE(text.toStdString());
        g->InitAssessmentGrid();
        model.setCurrent(1, kDepartment);
        enter(text); // refused, or the lookup list offered and left
        EXPECT_EQ(model.col(), kDepartment);
        model.setCell(1, kDepartment, QStringLiteral("LB"));
        model.setCurrent(1, kCode);
        enter(text);
        EXPECT_EQ(model.col(), kCode);
        EXPECT_TRUE(model.cell(1, kPrice).isEmpty());
    }
    EXPECT_EQ(tc.database.count("BUILD_FILE..tbCoRevenueCode"), codes);
}
