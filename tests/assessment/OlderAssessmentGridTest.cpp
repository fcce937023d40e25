#include "assessment/AssessGrid.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/finder/FinderDialog.h"
#include "db/Error.h"
#include "support/TestDatabase.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace assessment;
using G = AssessGrid;

namespace {

// The demo data: the unit's other revenues (KS 1001: RateA 2800 to RateE 3200,
// RateF 3300), the kidney medicines at location 199 (KM0001 in 1250.00, out
// 1200.00), the hemodialysis pharmacy H2 (H20001 at location 46: in 980.00,
// out 940.00) and central supply HC (HC0001 at location 45: in 1950.00, out
// 1890.00), the doctors (D010 VILLAREAL, ROMEO).
class OlderAssessmentGrid : public ::testing::Test {
protected:
    test::TestContext tc{true};
    components::CodeDialog codes{tc.ctx};
    components::FinderDialog finder;
    ui::EntryGridModel model;
    std::unique_ptr<AssessGrid> g;
    QString admission = QStringLiteral("260140"); // room W201, class A
    bool senior = false;
    int keysHandled = 0;

    void SetUp() override
    {
        codes.Connection = &tc.conn();
        tc.ctx.gCodeDialog = &codes;
        QString server;
        finder.InitConnection(server, &tc.conn());
        tc.ctx.gFinderDialog = &finder;
        tc.ctx.patient.gSelectedHospNum = QStringLiteral("10020031");
        tc.database.insert("BUILD_FILE..tbCoRevenueCode",
                           {{"RevenueID", "ZZ"}, {"ItemName", "MISCELLANEOUS"}, {"LocationID", ""}});
        g = std::make_unique<AssessGrid>(tc.ctx, model);
        g->admissionNumber = [this] { return admission; };
        g->seniorChecked = [this] { return senior; };
        g->keyHandled = [this] { ++keysHandled; };
        g->EnterCell();
    }
    void TearDown() override
    {
        tc.ctx.gCodeDialog = nullptr;
        tc.ctx.gFinderDialog = nullptr;
    }
    // Types into the editor (every change reaches the cell) and presses Enter.
    void enter(const QString& text)
    {
        g->EditorChanged(text);
        g->KeyDown(ui::kKeyEnter);
    }
    // The next code search or item list: searches the text and picks its first row.
    void pick(const QString& text = QString())
    {
        tc.modal.then([text](QDialog& d) {
            auto* s = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
            if (!s)
                return int(QDialog::Rejected);
            if (!text.isNull())
                s->search(text);
            if (s->rows().recordCount() == 0)
                return int(QDialog::Rejected);
            QTest::keyClick(s, Qt::Key_Return);
            return s->result();
        });
    }
    void cancelNext()
    {
        tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
    }
    QString cell(int row, int col) const { return model.cell(row, col); }
    // A department step and a code step on the current row.
    void line(const QString& dept, const QString& code)
    {
        enter(dept);
        enter(code);
    }
    void addAdmission(const char* idNum, const char* room)
    {
        tc.database.insert("PATIENT_DATA..tbPatient", {{"Idnum", idNum}, {"HospNum", "10020031"}, {"Roomid", room}});
    }
};

} // namespace

TEST_F(OlderAssessmentGrid, DepartmentStepFillsTheRowAndOpensCodeOrAmount)
{
    struct Case {
        const char* typed;
        const char* department;
        int next;
        const char* withItems;
        const char* inventory;
        const char* location;
    };
    const Case cases[] = {
        {"ks", "KS", G::Code, "Y", "N", ""},    // items in the other revenues
        {"KM", "KM", G::Code, "Y", "Y", "199"}, // stock items
        {"MD", "MD", G::Code, "N", "N", ""},    // doctors' fees
        {"ZZ", "ZZ", G::Amount, "N", "N", ""},  // nothing to look up: straight to Amount
    };
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        model.setCurrent(row, G::Department);
        g->EnterCell();
        enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(row, G::Department), c.department);
        EXPECT_EQ(model.row(), row);
        EXPECT_EQ(model.col(), c.next);
        EXPECT_TRUE(model.box.visible);
        EXPECT_EQ(cell(row, G::WithItems), c.withItems);
        EXPECT_EQ(cell(row, G::Inventory), c.inventory);
        EXPECT_EQ(cell(row, G::Location), c.location);
        EXPECT_EQ(cell(row, G::ZeroPrice), "N");
        EXPECT_EQ(cell(row, G::Quantity), "1");
        EXPECT_EQ(cell(row, G::PackageAmount), "0");
        EXPECT_EQ(g->rememberedDepartment, c.department);
        model.appendRow();
        ++row;
    }
    // Every accepted department counts; the department step enables nothing.
    EXPECT_EQ(tc.ctx.flow.gEnteredRowCount, 4);
    EXPECT_EQ(keysHandled, 0);

    // An unknown department keeps the editor on the Department cell.
    model.setCurrent(row, G::Department);
    g->EnterCell();
    enter(QStringLiteral("QQ"));
    EXPECT_EQ(tc.messages.last().text, "Item does not exists.");
    EXPECT_EQ(model.col(), G::Department);
    EXPECT_EQ(tc.ctx.flow.gEnteredRowCount, 4);
}

TEST_F(OlderAssessmentGrid, OtherRevenuePriceFollowsTheRoomClassOfTheAdmission)
{
    tc.database.insert("BUILD_FILE..tbcoroom", {{"roomid", "R-F"}, {"RoomClassID", "F"}, {"StationID", "NUR"}});
    addAdmission("990012", "P305");
    addAdmission("990013", "S410");
    addAdmission("990014", "D501");
    addAdmission("990015", "E601");
    addAdmission("990016", "R-F");
    struct Case {
        const char* admission;
        const char* hospNum;
        const char* roomClass;
        const char* price;
        const char* zeroPrice;
        const char* amount; // of quantity 2
    };
    const Case cases[] = {
        {"260140", "10020031", "A", "2800.00", "N", "5600.00"},
        {"990012", "10020031", "B", "2900.00", "N", "5800.00"},
        {"990013", "10020031", "C", "3000.00", "N", "6000.00"},
        {"990014", "10020031", "D", "3100.00", "N", "6200.00"},
        {"990015", "10020031", "E", "3200.00", "N", "6400.00"},
        {"990016", "10020031", "F", "0.00", "Y", "0.00"},      // outside A to E: no rate, the clerk types the amount
        {"5002B", "10020031", "A", "2800.00", "N", "5600.00"}, // an outpatient visit
        {"990014", "W-0001", "A", "2800.00", "N", "5600.00"},  // a cash patient's hospital number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.admission);
        admission = QString::fromLatin1(c.admission);
        tc.ctx.patient.gSelectedHospNum = QString::fromLatin1(c.hospNum);
        g->InitAssessGrid();
        g->EnterCell();
        line(QStringLiteral("KS"), QStringLiteral("1001"));
        EXPECT_EQ(cell(1, G::Code), "1001");
        EXPECT_EQ(cell(1, G::Particular), "HEMODIALYSIS SESSION");
        EXPECT_EQ(cell(1, G::Price), c.price);
        EXPECT_EQ(cell(1, G::ZeroPrice), c.zeroPrice);
        EXPECT_EQ(tc.ctx.patient.gRoomClassID, c.roomClass);
        EXPECT_EQ(model.col(), G::Quantity);
        // Quantity and the amount; the total follows.
        enter(QStringLiteral("2"));
        EXPECT_EQ(cell(1, G::Amount), c.amount);
        EXPECT_EQ(model.total, c.amount);
    }
}

TEST_F(OlderAssessmentGrid, H2AndHcTakeTheInPatientPriceAndStockTheSeniorPrice)
{
    admission = QStringLiteral("5002B"); // an outpatient
    // H2 and HC: the item list of their own location, then the other-revenue list (closed).
    pick(QStringLiteral("H20001"));
    cancelNext();
    line(QStringLiteral("H2"), QStringLiteral("H20001"));
    EXPECT_EQ(tc.ctx.flow.gLocationID, "46");
    EXPECT_EQ(cell(1, G::Code), "H20001");
    EXPECT_EQ(cell(1, G::Price), "980.00");
    EXPECT_EQ(model.col(), G::Quantity);
    enter(QStringLiteral("1"));
    enter(QStringLiteral("980.00"));
    EXPECT_EQ(model.row(), 1); // the first wrap on the last row stays on Amount
    EXPECT_EQ(model.col(), G::Amount);
    enter(QStringLiteral("980.00"));
    ASSERT_EQ(model.row(), 2);
    EXPECT_EQ(model.col(), G::Department);
    pick(QStringLiteral("HC0001"));
    cancelNext();
    line(QStringLiteral("HC"), QStringLiteral("HC0001"));
    EXPECT_EQ(tc.ctx.flow.gLocationID, "45");
    EXPECT_EQ(cell(2, G::Price), "1950.00");

    // Stock items: the in-patient price only with the Senior box and the hospital switch.
    struct Case {
        bool senior;
        bool switchOn;
        const char* price;
    };
    const Case cases[] = {
        {false, false, "1200.00"}, {true, false, "1200.00"}, {false, true, "1200.00"}, {true, true, "1250.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.senior) + std::to_string(c.switchOn));
        senior = c.senior;
        tc.ctx.hospital.gScdgetipdprice = c.switchOn;
        g->InitAssessGrid();
        g->EnterCell();
        cancelNext();                   // no other revenue of KM
        pick(QStringLiteral("KM0001")); // the stock list of location 199
        line(QStringLiteral("KM"), QStringLiteral("KM0001"));
        EXPECT_EQ(cell(1, G::Code), "KM0001");
        EXPECT_EQ(cell(1, G::Particular), "EPOETIN ALFA 4000 IU/ML INJ");
        EXPECT_EQ(cell(1, G::Price), c.price);
        EXPECT_EQ(model.col(), G::Quantity);
    }
    EXPECT_TRUE(tc.messages.texts().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
}

TEST_F(OlderAssessmentGrid, TheH2TestFollowsTheLatestDepartmentStep)
{
    model.appendRow();
    model.setCurrent(2, G::Department);
    g->EnterCell();
    enter(QStringLiteral("H2"));
    // Back on row 1: a KS department typed directly, then the code; the
    // remembered department is still H2, so the item list of location 46 opens first.
    model.setCell(1, G::Department, QStringLiteral("KS"));
    model.setCurrent(1, G::Code);
    g->EnterCell();
    pick(QStringLiteral("H20002"));
    enter(QStringLiteral("1001"));
    EXPECT_EQ(tc.ctx.flow.gLocationID, "46");
    // The other-revenue item of KS found as well takes the row.
    EXPECT_EQ(cell(1, G::Code), "1001");
    EXPECT_EQ(cell(1, G::Price), "2800.00");
}

TEST_F(OlderAssessmentGrid, DuplicatesAreRefusedWithTheirMessages)
{
    line(QStringLiteral("KS"), QStringLiteral("1001"));
    enter(QStringLiteral("1"));
    enter(QString());
    enter(QString()); // second wrap: row 2
    ASSERT_EQ(model.row(), 2);
    line(QStringLiteral("KS"), QStringLiteral("1001"));
    EXPECT_EQ(tc.messages.last().text, "Exam already selected.");
    EXPECT_EQ(tc.messages.last().title, "Assessment");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
    EXPECT_EQ(cell(2, G::Code), "");
    EXPECT_EQ(model.col(), G::Code);
    EXPECT_TRUE(model.box.visible);

    // A stock item on another row of the same department.
    model.setCell(2, G::Department, QString());
    model.setCell(1, G::Department, QStringLiteral("KM"));
    model.setCell(1, G::Code, QStringLiteral("KM0002"));
    model.setCurrent(2, G::Department);
    g->EnterCell();
    cancelNext();
    pick(QStringLiteral("KM0002"));
    line(QStringLiteral("KM"), QStringLiteral("KM0002"));
    const auto shown = tc.messages.shown();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[shown.size() - 2].text, "Supply already selected.");
    EXPECT_EQ(shown[shown.size() - 2].title, "Assessment");
    EXPECT_EQ(shown.last().text, "Invalid Code");
    EXPECT_EQ(cell(2, G::Code), "");

    // An H2 medicine already on another row (the grid's last row is the entry row).
    model.appendRow();
    model.setCell(1, G::Code, QStringLiteral("H20001"));
    model.setCurrent(2, G::Department);
    g->EnterCell();
    pick(QStringLiteral("H20001"));
    cancelNext();
    line(QStringLiteral("H2"), QStringLiteral("H20001"));
    EXPECT_TRUE(tc.messages.texts().contains(QStringLiteral("Can't charge the same Medicine/Supply !")));
    EXPECT_EQ(cell(2, G::Particular), "");
    EXPECT_EQ(cell(2, G::Price), "");
}

TEST_F(OlderAssessmentGrid, DoctorRowGoesFromTheCodeStraightToTheAmount)
{
    codes.SearchMode = true;
    line(QStringLiteral("MD"), QStringLiteral("D010"));
    EXPECT_EQ(cell(1, G::Code), "D010");
    EXPECT_EQ(cell(1, G::Particular), "(PF) DR. VILLAREAL, ROMEO");
    EXPECT_EQ(cell(1, G::Price), "");
    EXPECT_EQ(cell(1, G::Quantity), "");
    EXPECT_EQ(model.col(), G::Amount);
    EXPECT_TRUE(g->SkipColumns[G::Price]);
    EXPECT_FALSE(g->SkipColumns[G::Quantity]); // restored after the lookup
    enter(QStringLiteral("1500"));
    EXPECT_EQ(cell(1, G::Amount), "1500.00");
    EXPECT_EQ(model.total, "1500.00");

    // A doctor not chosen.
    g->InitAssessGrid();
    g->EnterCell();
    cancelNext();
    line(QStringLiteral("MD"), QStringLiteral("NOSUCH"));
    EXPECT_EQ(tc.messages.last().text, "Invalid Code");
    EXPECT_EQ(model.col(), G::Code);
}

TEST_F(OlderAssessmentGrid, QuantityKeysMovesAndTheEmptyQuantity)
{
    line(QStringLiteral("KS"), QStringLiteral("1002"));
    ASSERT_EQ(model.col(), G::Quantity);
    // Digits and "." only; control keys pass.
    EXPECT_EQ(g->KeyPress('5'), '5');
    EXPECT_EQ(g->KeyPress('.'), '.');
    EXPECT_EQ(g->KeyPress('a'), 0);
    EXPECT_EQ(g->KeyPress('-'), 0);
    EXPECT_EQ(g->KeyPress(8), 8);
    EXPECT_GT(keysHandled, 0);
    enter(QString());
    EXPECT_EQ(tc.messages.last().text, "Input quantity.");
    EXPECT_EQ(model.col(), G::Quantity);
    // Quantity 0 is taken (the save refuses it).
    enter(QStringLiteral("0"));
    EXPECT_EQ(cell(1, G::Amount), "0.00");
    EXPECT_EQ(model.col(), G::Amount);
    // The Amount column takes any key; the department and code are upper-cased.
    EXPECT_EQ(g->KeyPress('x'), 'x');
    model.setCurrent(1, G::Code);
    EXPECT_EQ(g->KeyPress('x'), 'X');
    // Up on row 1 and Down on the last row do nothing.
    g->KeyDown(ui::kKeyUp);
    EXPECT_EQ(model.row(), 1);
    g->KeyDown(ui::kKeyDown);
    EXPECT_EQ(model.row(), 1);
    model.appendRow();
    g->KeyDown(ui::kKeyDown);
    EXPECT_EQ(model.row(), 2);
    EXPECT_EQ(model.col(), G::Code);
    // A click on an empty cell opens the Department cell of its row.
    g->UserMovedTo(2, G::Amount);
    EXPECT_EQ(model.col(), G::Department);
}

TEST(OlderAssessmentErrors, NoCurrentRecordIsTheErrorOfAReadPastTheRows)
{
    const db::Recordset empty;
    try {
        (void)empty.value(0);
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(IsNoCurrentRecord(e));
    }
    EXPECT_FALSE(IsNoCurrentRecord(db::Error("read", "SELECT 1", "no such table: tbX")));
}

TEST_F(OlderAssessmentGrid, APackageCodeInTheDepartmentCellLoadsItsItemsOncePerOpening)
{
    tc.ctx.flow.gAssessPackageLoads = 0;
    tc.ctx.flow.gEnteredRowCount = 0;
    enter(QStringLiteral("PK36H")); // the demo's HMO package: a session, a medicine, a supply
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(" | ").toStdString();
    const char* const departments[] = {"KS", "KM", "KU"};
    for (int k = 0; k < 3; ++k) {
        const int row = k + 1;
        EXPECT_EQ(cell(row, G::Department), departments[k]) << row;
        EXPECT_EQ(cell(row, G::PackageCode), "PK36H") << row;
        EXPECT_EQ(cell(row, G::PackageName), "HMO DIALYSIS PACKAGE") << row;
    }
    EXPECT_EQ(cell(2, G::Price), "1200");
    EXPECT_EQ(cell(2, G::Amount), "2400");
    EXPECT_EQ(tc.ctx.flow.gAssessPackageLoads, 1);

    // A second package in the same opening is refused and adds nothing.
    const int rows = model.rows();
    model.setCurrent(rows - 1, G::Department);
    g->EnterCell();
    enter(QStringLiteral("PK36N"));
    EXPECT_EQ(tc.messages.texts(), QStringList{"You have already entered a package for this patient..."});
    EXPECT_EQ(model.rows(), rows);
    EXPECT_NE(cell(rows - 1, G::Department), "KS");
}
