#include "charges/frmCharge.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/session/SessionContext.h"
#include "packages/frmBuild_Package.h"
#include "shared/clsUserLogs.h"
#include "support/TestDatabase.h"
#include "ui/EntryGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace packages;

namespace {

// The window over the demo data: the package department HP (items HP1 to HP4
// in list 21; HP1 and HP2 stored already), HD items (HD01 2500), doctors
// (D010 VILLAREAL, ROMEO), SM a department without items, KM and KU stock.
class BuildPackage : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<components::CodeDialog> codes;
    std::unique_ptr<frmBuild_Package> w;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        tc.ctx.gCodeDialog = codes.get();
        tc.ctx.unit.gHemoPackageId = QStringLiteral("HP");
        w = std::make_unique<frmBuild_Package>(tc.ctx);
        w->Form_Load();
        w->show();
    }
    void TearDown() override { tc.ctx.gCodeDialog = nullptr; }

    ui::EntryGridModel& grid() { return w->entryGrid->model; }
    ui::EntryGridModel& edit() { return w->editGrid->model; }
    // Types into the box of the current cell of the new-package grid and presses Enter.
    void enter(const QString& text, bool editTab = false)
    {
        ui::EntryGrid* g = editTab ? w->editGrid : w->entryGrid;
        g->model.box.text = text;
        g->run([g] { g->model.KeyDown(ui::kKeyEnter); });
    }
    // Each text is typed and entered; kKeep enters the cell as it stands.
    void enterAll(const QStringList& texts)
    {
        for (const QString& t : texts)
            enter(t == kKeep ? grid().cell(grid().row(), grid().col()) : t);
    }
    inline static const QString kKeep = QStringLiteral("<keep>");
    QStringList row(int r, bool editTab = false)
    {
        QStringList out;
        for (int c = 1; c <= 10; ++c)
            out << (editTab ? edit() : grid()).cell(r, c);
        return out;
    }
    // The next code search window: picks the row of the code, or closes without a pick.
    void pick(const QString& code, QString* searched = nullptr)
    {
        tc.modal.then([code, searched](QDialog& d) {
            auto* list = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
            if (!list)
                return int(QDialog::Rejected);
            if (searched)
                *searched = QString::number(list->rows().recordCount());
            for (int r = 0; r < list->rows().recordCount(); ++r)
                if (!code.isEmpty() && list->rows().at(r, 0).toString() == code) {
                    list->grdCodes->setCurrentCell(r, 0);
                    QTest::keyClick(list, Qt::Key_Return);
                    return list->result();
                }
            return int(QDialog::Rejected);
        });
    }
    void newHeader(const QString& code, const QString& name)
    {
        w->txtPackageCode->setText(code);
        w->txtPackagename->clear();
        w->txtPackagename->setText(name);
    }
    QStringList storedItems(const QString& code)
    {
        const db::Recordset rs = tc.conn().query(
            QStringLiteral("SELECT Revenueid, Itemid, Quantity, Amount, PackageType, PackageName, PackageAmount "
                           "FROM HEMODIALYSIS..tbhemopackage WHERE PackageCode = ? ORDER BY rowid"),
            {code});
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList v;
            for (int c = 0; c < 7; ++c)
                v << rs.at(r, c).toString();
            out << v.join(u'|');
        }
        return out;
    }
    // An exam row of HD typed on the current row: department, code, price, quantity.
    void typeExam(const QString& code, const QString& quantity = QStringLiteral("1"))
    {
        enterAll({"hd", code, kKeep, quantity});
    }
};

} // namespace

TEST_F(BuildPackage, OpeningSetsBothGridsUpAndATabClickEmptiesTheEditGridOnly)
{
    EXPECT_EQ(w->windowTitle(), "Build Package");
    EXPECT_EQ(grid().rows(), 9);
    EXPECT_EQ(edit().rows(), 2);
    EXPECT_EQ(grid().headers().mid(0, 8),
              QStringList({"", "Department", "Code", "Particular", "Price", "Quantity", "Amount", "With Items"}));
    EXPECT_EQ(grid().cell(1, 0), "");
    for (int c = 7; c <= 10; ++c)
        EXPECT_TRUE(w->grdTable->isColumnHidden(c)) << c;
    EXPECT_EQ(w->grdTable->columnWidth(3), 4000 / 15);
    EXPECT_TRUE(w->optPackageType[0]->isChecked());
    EXPECT_FALSE(w->optEditPackType[0]->isChecked() || w->optEditPackType[1]->isChecked());
    EXPECT_FALSE(w->fraExams->isEnabled());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_EQ(w->txtPackageCode->maxLength(), 5);
    EXPECT_EQ(w->txtEditPack->maxLength(), 5);

    w->txtEditPack->setText("HP1");
    w->txtEditPack_Enter();
    grid().setCell(1, 1, "HD");
    ASSERT_EQ(edit().rows(), 4);
    w->SSTab1_Click();
    EXPECT_EQ(edit().rows(), 2);
    EXPECT_EQ(edit().cell(1, 2), "");
    EXPECT_EQ(w->txtEditPackName->text(), "BASIC HEMO PACKAGE"); // the boxes keep the header
    EXPECT_EQ(grid().cell(1, 1), "HD");
}

TEST_F(BuildPackage, NewPackageCodeAndHeaderChecks)
{
    // Enter on an empty code opens the package department's list.
    QString listed;
    pick("HP3", &listed);
    w->txtPackageCode_Enter();
    EXPECT_EQ(listed, "4");
    EXPECT_EQ(w->txtPackageCode->text(), "HP3");
    EXPECT_EQ(w->txtPackagename->text(), "HEMO WITH IRON SUCROSE");
    EXPECT_EQ(w->txtPackageAmount->text(), "3900.00");
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_TRUE(w->fraExams->isEnabled()); // the name's change with a code

    // A code in use is refused on Enter.
    w->txtPackageCode->setText("HP1");
    w->txtPackageCode_Enter();
    EXPECT_EQ(tc.messages.last().text, "Package Code Already Exist!");
    EXPECT_EQ(tc.messages.last().title, "Input Check");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);

    struct Case {
        const char* code;
        const char* name;
        int type;
        const char* amount;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"HP4", "", 0, "10.00", "Input Package Name...", "Hemodialysis"},
        {"HP4", "PACK", 0, "", "Package Amount Left Blank...", "Hemodialysis"},
        {"HP1", "PACK", 0, "10.00", "Package Code Already Exist!", "Input Check"}, // tested again by Save
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        newHeader(c.code, c.name);
        w->optPackageType_Click(c.type);
        w->txtPackageAmount->setText(c.amount);
        grid().setCell(1, 1, "HD");
        grid().setCell(1, 2, "HD01");
        grid().setCell(1, 6, "2500.00");
        tc.messages.clear();
        w->cmdPackage_Click(0);
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, c.text);
        EXPECT_EQ(tc.messages.last().title, c.title);
        EXPECT_EQ(storedItems("HP4").size(), 0);
        EXPECT_EQ(storedItems("HP1").size(), 2);
    }

    // Enter in the name box: empty asks for it; with the frame disabled nothing happens.
    newHeader("", "");
    tc.messages.clear();
    w->txtPackagename_Enter();
    EXPECT_EQ(tc.messages.last().text, "Input Package Name...");
    w->txtPackagename->setText("X");
    EXPECT_FALSE(w->fraExams->isEnabled());
    tc.messages.clear();
    w->txtPackagename_Enter();
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_FALSE(grid().box.visible);
}

TEST_F(BuildPackage, ACompleteGridIsSavedRowByRowAndTheBoxesKept)
{
    struct Case {
        int type;
        const char* code;
        const char* packageType;
        const char* packageAmount;
    };
    // NON-HMO sends "0.00" whatever the totals put into the amount box.
    for (const Case& c : {Case{0, "HP3", "1", "6200"}, Case{1, "HP4", "0", "0"}}) {
        SCOPED_TRACE(c.code);
        w->InitPackageGrid();
        newHeader(c.code, "MY PACK");
        w->optPackageType_Click(c.type);
        w->txtPackageAmount->setText(c.type == 0 ? "3900.00" : "");
        ASSERT_TRUE(w->fraExams->isEnabled());
        w->txtPackagename_Enter();
        EXPECT_TRUE(grid().box.visible);
        typeExam("HD01");
        EXPECT_EQ(w->txtPackageAmount->text(), "2500.00"); // the total replaces the rate
        pick("KU0001");
        enterAll({"ku", "KU0001", kKeep, "2"});
        EXPECT_EQ(row(2).mid(0, 6), QStringList({"KU", "KU0001", "DIALYZER F8 HPS", "1850.00", "2", "3700.00"}));
        EXPECT_EQ(w->txtPackageAmount->text(), "6200.00");
        tc.messages.clear();
        w->cmdPackage_Click(0);
        EXPECT_EQ(tc.messages.texts(), QStringList({"Package Successfully Saved"}));
        const QString tail = QStringLiteral("|%1|MY PACK|%2").arg(c.packageType, c.packageAmount);
        EXPECT_EQ(storedItems(c.code), QStringList({"HD|HD01|1|2500" + tail, "KU|KU0001|2|3700" + tail}));
        EXPECT_EQ(grid().rows(), 9);
        EXPECT_EQ(grid().cell(1, 1), "");
        EXPECT_FALSE(w->fraExams->isEnabled());
        EXPECT_EQ(w->txtPackageCode->text(), c.code);
        EXPECT_EQ(w->txtPackagename->text(), "MY PACK");
        EXPECT_TRUE(w->optPackageType[c.type]->isChecked());
    }
    EXPECT_EQ(components::SessionContext::instance(tc.ctx).strPackageAmount(), "6200.00");
}

TEST_F(BuildPackage, GridEntrySteps)
{
    newHeader("HP4", "PACK");
    // A department without items goes to Amount; its amount is typed.
    enter("sm");
    EXPECT_EQ(row(1).mid(0, 5), QStringList({"SM", "", "PATIENT DISCOUNT", "", "1"}));
    EXPECT_EQ(grid().col(), 6);
    EXPECT_TRUE(grid().box.visible);
    enter("12.5abc");
    EXPECT_EQ(grid().cell(1, 6), "12.50");
    EXPECT_EQ(w->txtPackageAmount->text(), "12.50");
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 1);

    // A doctor's row: no price or quantity, the editor on Amount.
    enterAll({"md", "D010"});
    EXPECT_EQ(row(2).mid(0, 6), QStringList({"MD", "D010", "(PF) DR. VILLAREAL, ROMEO", "", "", ""}));
    EXPECT_EQ(grid().col(), 6);
    EXPECT_FALSE(w->state.ExemptColumns[4]);
    EXPECT_TRUE(w->state.ExemptColumns[6] == false && w->state.ExemptColumns[3]);
    enter("750");
    EXPECT_EQ(w->txtPackageAmount->text(), "762.50");

    // An exam: Price opens (a priced item), the typed price is only formatted.
    enterAll({"hd", "HD01"});
    EXPECT_EQ(grid().col(), 4);
    enter("2400");
    EXPECT_EQ(grid().cell(3, 4), "2400.00");
    EXPECT_EQ(grid().cell(3, 6), "");
    EXPECT_EQ(grid().col(), 5);
    // Quantity keys: digits and "." only; an empty quantity is refused.
    EXPECT_EQ(grid().KeyPress('a'), 0);
    EXPECT_EQ(grid().KeyPress('.'), '.');
    EXPECT_EQ(grid().KeyPress('7'), '7');
    tc.messages.clear();
    enter("");
    EXPECT_EQ(tc.messages.last().text, "Input quantity.");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Warning);
    EXPECT_EQ(grid().col(), 5);
    enter("0");
    EXPECT_EQ(grid().cell(3, 6), "0.00"); // taken; the store refuses it
    EXPECT_EQ(grid().row(), 4) << "Amount of a department with items is skipped";
    tc.messages.clear();
    w->cmdPackage_Click(0);
    EXPECT_EQ(tc.messages.last().text, "Please enter the quantity for the exam HEMODIALYSIS TREATMENT.");
    EXPECT_TRUE(storedItems("HP4").isEmpty());

    // The same exam on another row: refused, its code emptied and reopened.
    tc.messages.clear();
    enterAll({"hd", "HD01"});
    EXPECT_EQ(tc.messages.texts(), QStringList({"Exam already selected.", "Invalid Code"}));
    EXPECT_EQ(tc.messages.shown().first().title, "Assessment");
    EXPECT_EQ(grid().cell(4, 2), "");
    EXPECT_EQ(grid().col(), 2);
    EXPECT_TRUE(grid().box.visible);
    // An unknown code in the new grid.
    tc.messages.clear();
    enter("NOPE");
    EXPECT_EQ(tc.messages.texts(), QStringList({"Invalid Code"}));
}

TEST_F(BuildPackage, SkipRulesDuplicatesAndTheRowsPastTheLast)
{
    // Skip rules of Price and Amount, by the zero-price and with-items flags.
    struct Case {
        const char* price;
        const char* zero;
        const char* withItems;
        int column;
        int lands;
    };
    const Case cases[] = {
        {"0.00", "N", "N", 4, 5}, {"5.00", "Y", "N", 4, 5}, {"0.00", "Y", "N", 4, 4},
        {"5.00", "N", "N", 4, 4}, {"", "N", "Y", 6, 1},     {"", "N", "N", 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + c.price + c.zero + c.withItems);
        w->InitPackageGrid();
        w->state.RowAddArmed = true;
        grid().setCell(1, 4, c.price);
        grid().setCell(1, 8, c.zero);
        grid().setCell(1, 7, c.withItems);
        grid().setCell(1, 5, "1");
        w->entryGrid->run([this, &c] {
            w->newPackage->LeaveCell();
            grid().setCurrent(1, c.column - 1);
            w->newPackage->MoveToNextEntryCell();
            w->newPackage->EnterCell();
        });
        EXPECT_EQ(grid().col(), c.lands);
    }

    // A medicine on two rows of its department: refused with its own message.
    w->InitPackageGrid();
    pick("KM0001");
    enterAll({"km", "KM0001", kKeep, "1"});
    EXPECT_EQ(row(1).mid(0, 6),
              QStringList({"KM", "KM0001", "EPOETIN ALFA 4000 IU/ML INJ", "1250.00", "1", "1250.00"}));
    tc.messages.clear();
    pick("KM0001");
    enterAll({"km", "KM0001"});
    EXPECT_EQ(tc.messages.texts(), QStringList({"Can't charge the same Medicine/Supply !", "Invalid Code"}));
    EXPECT_EQ(grid().cell(2, 3), "");
    EXPECT_TRUE(w->Check_Code("KM0001"));
    EXPECT_FALSE(w->Check_CodeEdit("KM0001"));

    // The first Enter past the last row stays; every later one adds a row.
    w->state.RowAddArmed = false;
    w->InitPackageGrid();
    w->entryGrid->run([this] {
        grid().setCurrent(8, 1);
        w->newPackage->EnterCell();
    });
    enterAll({"sm", "10"});
    EXPECT_EQ(grid().rows(), 9);
    EXPECT_EQ(grid().row(), 8);
    EXPECT_EQ(grid().col(), 6);
    EXPECT_TRUE(w->state.RowAddArmed);
    enter("10");
    EXPECT_EQ(grid().rows(), 10);
    EXPECT_EQ(grid().row(), 9);
    EXPECT_EQ(grid().col(), 1);
    // The user's own click on a filled Code cell goes to Department with the box hidden.
    w->entryGrid->run([this] { grid().cellChanged(8, 6); });
    EXPECT_EQ(grid().col(), 1);
    EXPECT_FALSE(grid().box.visible);
}

TEST_F(BuildPackage, EditTabLoadsReplacesAndDeletes)
{
    tc.database.insert("HEMODIALYSIS..tbhemopackage", {{"Revenueid", "MD"},
                                                       {"Itemid", "D010"},
                                                       {"ItemDescription", "(PF) DR. VILLAREAL, ROMEO"},
                                                       {"Quantity", 0},
                                                       {"Amount", 750},
                                                       {"PackageName", "BASIC HEMO PACKAGE"},
                                                       {"PackageCode", "HP1"},
                                                       {"PackageAmount", 3200},
                                                       {"PackageType", 1}});
    w->txtEditPack->setText("HP1");
    w->txtEditPack_Enter();
    EXPECT_TRUE(w->Frame1->isEnabled());
    EXPECT_TRUE(w->optEditPackType[0]->isChecked());
    EXPECT_TRUE(w->txtEditPackAmount->isEnabled());
    EXPECT_EQ(w->txtEditPackName->text(), "BASIC HEMO PACKAGE");
    EXPECT_EQ(w->txtEditPackAmount->text(), "3200.00");
    ASSERT_EQ(edit().rows(), 5);
    EXPECT_EQ(row(2, true).mid(0, 6), QStringList({"KU", "DLZ01", "DIALYZER", "700", "1", "700"}));
    EXPECT_EQ(row(3, true).mid(0, 6), QStringList({"MD", "D010", "(PF) DR. VILLAREAL, ROMEO", "750", "0", "750"}));

    // A click on a row of the edit grid keeps its code.
    w->editGrid->run([this] { edit().cellChanged(2, 1); });
    EXPECT_EQ(tc.ctx.flow.gSelectedPackageItemCode, "DLZ01");
    EXPECT_EQ(edit().col(), 1);
    EXPECT_TRUE(edit().box.visible);

    // Update with a grid the store refuses keeps the package.
    w->SSTab1_Click();
    tc.messages.clear();
    w->cmdEditPack_Click(1);
    EXPECT_EQ(tc.messages.texts(), QStringList({"There is no package item to save."}));
    EXPECT_EQ(storedItems("HP1").size(), 3);

    // Update and Add replace the rows with the grid's; a loaded row keeps its values.
    for (int button : {1, 2}) {
        w->txtEditPack_Enter();
        w->editGrid->run([this] { edit().setCell(2, 5, "2"); });
        edit().setCell(2, 6, "1400.00");
        w->optEditPackType_Click(1);
        tc.messages.clear();
        w->cmdEditPack_Click(button);
        EXPECT_EQ(tc.messages.texts(), QStringList({"Package Successfully Added"}));
        EXPECT_EQ(storedItems("HP1"),
                  QStringList({"HD|HEMO1|1|2500|0|BASIC HEMO PACKAGE|0", "KU|DLZ01|2|1400|0|BASIC HEMO PACKAGE|0",
                               "MD|D010|0|750|0|BASIC HEMO PACKAGE|0"}));
        EXPECT_FALSE(w->Frame1->isEnabled());
        EXPECT_EQ(edit().rows(), 2);
    }

    // Delete without a question, also when no row matched.
    for (const char* code : {"HP1", "ZZZ"}) {
        w->txtEditPack->setText(code);
        tc.messages.clear();
        w->cmdEditPack_Click(3);
        EXPECT_EQ(tc.messages.texts(), QStringList({"Package Successfully Deleted"}));
        EXPECT_EQ(tc.messages.last().title, "Input Check");
    }
    EXPECT_TRUE(storedItems("HP1").isEmpty());

    // An unknown code: the package search, then "Package Does not Exists" without a pick.
    tc.messages.clear();
    w->txtEditPack->setText("QQ");
    w->txtEditPack_Enter();
    EXPECT_EQ(tc.messages.texts(), QStringList({"Package Does not Exists"}));
    EXPECT_EQ(tc.messages.last().title, "");
    // A pick fills the header and leaves the grid empty and disabled.
    pick("HP3");
    w->txtEditPack->setText("H");
    w->txtEditPack_Enter();
    EXPECT_EQ(w->txtEditPack->text(), "HP3");
    EXPECT_EQ(w->txtEditPackAmount->text(), "3900.00");
    EXPECT_FALSE(w->Frame1->isEnabled());

    // "&View Package Code" shows the stored codes.
    QString shown;
    tc.modal.then([&shown](QDialog& d) {
        shown = d.windowTitle();
        return int(QDialog::Rejected);
    });
    const int before = tc.modal.shownCount();
    w->cmdEditPack_Click(4);
    EXPECT_EQ(tc.modal.shownCount(), before + 1);
}

TEST_F(BuildPackage, ClosingAsksAndLeavesTheConnection)
{
    // Escape in the grid's box only leaves the cell.
    newHeader("HP4", "PACK");
    w->txtPackagename_Enter();
    ASSERT_TRUE(w->txtEntry->isVisible());
    QTest::keyClick(w->txtEntry, Qt::Key_Escape);
    EXPECT_FALSE(w->txtEntry->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(tc.messages.shown().isEmpty());

    tc.messages.answer(ui::Answer::Cancel);
    w->cmdPackage_Click(1);
    EXPECT_EQ(tc.messages.last().text, "Are you sure to close this program?");
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_TRUE(w->isVisible());
    w->cmdEditPack_Click(0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_NO_THROW(tc.ctx.db().query(QStringLiteral("SELECT 1 FROM HEMODIALYSIS..tbhemopackage")));
}

TEST_F(BuildPackage, APackageMadeHereLoadsIntoPostChargesByItsCode)
{
    newHeader("HP3", "IRON PACK");
    w->txtPackageAmount->setText("3900.00");
    typeExam("HD01");
    pick("KM0002");
    enterAll({"km", "KM0002", kKeep, "2"});
    w->cmdPackage_Click(0);
    ASSERT_EQ(tc.messages.last().text, "Package Successfully Saved");

    shared::WriteLoginRow(tc.ctx);
    tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("0");
    tc.ctx.patient.gPostingHospNum = QStringLiteral("10020031");
    tc.ctx.patient.gPostingIdNum = QStringLiteral("260140");
    charges::frmCharge charge(tc.ctx);
    charge.ensureLoaded();
    charge.show();
    tc.messages.clear();
    charge.txtEntry->clear();
    QTest::keyClicks(charge.txtEntry, "hp3");
    QTest::keyClick(charge.txtEntry, Qt::Key_Return);
    EXPECT_EQ(tc.messages.last().text, "You have selected IRON PACK");
    const ui::EntryGridModel& g = charge.entryGrid->model;
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cell(1, 2), "HD01");
    EXPECT_EQ(g.cell(2, 2), "KM0002");
    EXPECT_EQ(g.cell(2, 4), "2");
    EXPECT_EQ(g.cell(2, 6), "1560");
    EXPECT_EQ(g.cell(2, 9), "HP3");
}

TEST_F(BuildPackage, SecondStockLookupTakesTheRowsLocation)
{
    tc.conn().execute(QStringLiteral("INSERT INTO INVENTORY..tbInvLocationItem (ItemID, LocationID, DrugName, "
                                     "SellingPriceIn, SellingPriceOut) VALUES ('100234', '199', 'FUROSEMIDE 40 MG "
                                     "TAB', 0, 0)"));
    PackageGrid& g = *w->newPackage;
    grid().setCell(1, 1, "KM");
    grid().setCell(1, 10, "199");
    grid().setCurrent(1, 2);
    QString code = QStringLiteral("100234");
    EXPECT_TRUE(g.LookupStockItem(code)); // a numeric code is looked up at once
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(row(1).mid(0, 4), QStringList({"KM", "100234", "FUROSEMIDE 40 MG TAB", "0.00"}));
    EXPECT_EQ(grid().cell(1, 8), "Y");

    // The same item on another row of the department is refused.
    grid().setCell(2, 1, "KM");
    grid().setCell(2, 10, "199");
    grid().setCurrent(2, 2);
    grid().setCell(2, 2, "100234");
    EXPECT_FALSE(g.LookupStockItem(code));
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Supply already selected."));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Assessment"));
    EXPECT_EQ(grid().cell(2, 2), "");

    // Other text goes through the drug list picker of the location first.
    pick("KM0002");
    code = QStringLiteral("iron");
    EXPECT_TRUE(g.LookupStockItem(code));
    EXPECT_EQ(code, "KM0002");
    EXPECT_EQ(row(2).mid(0, 4), QStringList({"KM", "KM0002", "IRON SUCROSE 100 MG/5 ML INJ", "780.00"}));
    EXPECT_EQ(grid().cell(2, 8), "N");
}

TEST_F(BuildPackage, SpareKeyOptionAndClosingRoutines)
{
    int pickers = 0;
    tc.ctx.flow.openCashPicker = [&pickers](QWidget*) { ++pickers; };
    int key = 'a';
    w->keyPressToGrid(key);
    EXPECT_EQ(key, 'A');
    key = 13;
    w->keyPressToCashPicker(key);
    EXPECT_EQ(pickers, 1);
    key = 'b';
    w->keyPressToCashPicker(key);
    EXPECT_EQ(key, 'B');
    EXPECT_EQ(pickers, 1);

    const char* types[] = {"I", "O", "W"};
    for (int i = 0; i < 3; ++i) {
        w->optPatientType_Click(i);
        EXPECT_EQ(tc.ctx.patient.gPatientType, types[i]);
    }

    tc.messages.answer(ui::Answer::Cancel);
    w->closePrompt();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Are you sure to close this program?"));
    w->closePrompt(); // OK
    EXPECT_FALSE(w->isVisible());
}
