#include "charges/ChargeLineEntry.h"
#include "charges/frmCharge.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "shared/clsUserLogs.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using charges::frmCharge;

namespace {

// The demo data: 260140 an in-patient (W201, class A, personal account, a
// member of the national health insurance); 260143 an in-patient who is not a
// member; 5001B an outpatient visit. KM draws from location 199 (KM0001 on the
// formulary, KM0002 classified but not listed, KM0006 out of stock), KS is the
// unit's own services (1001 RateA 2800), the stat rate is 30 %.
class LineEntry : public ::testing::Test {
protected:
    test::TestContext tc{true};
    std::unique_ptr<frmCharge> w;
    std::unique_ptr<components::CodeDialog> codes;

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        shared::WriteLoginRow(tc.ctx);
        codes = std::make_unique<components::CodeDialog>(tc.ctx);
        codes->Connection = &tc.conn();
        codes->SearchMode = true;
        tc.ctx.gCodeDialog = codes.get();
        tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("0");
    }
    void TearDown() override { tc.ctx.gCodeDialog = nullptr; }

    frmCharge& open(const QString& hospNum, const QString& idNum)
    {
        tc.ctx.patient.gPostingHospNum = hospNum;
        tc.ctx.patient.gPostingIdNum = idNum;
        w = std::make_unique<frmCharge>(tc.ctx);
        w->ensureLoaded();
        w->show();
        return *w;
    }
    ui::EntryGridModel& grid() { return w->entryGrid->model; }
    void type(const QString& text)
    {
        w->txtEntry->clear();
        QTest::keyClicks(w->txtEntry, text);
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    void typeCells(const QStringList& cells)
    {
        for (const QString& c : cells)
            type(c);
    }
    QStringList row(int r)
    {
        QStringList out;
        for (int c = 0; c <= 8; ++c)
            out << grid().cell(r, c);
        return out;
    }
    // Picks the item of the drug list (empty: closes it without a pick).
    void pick(const QString& code)
    {
        tc.modal.then([code](QDialog& d) {
            auto* list = dynamic_cast<components::codefinder::CodeSearchWindow*>(&d);
            if (!list)
                return int(QDialog::Rejected);
            for (int r = 0; r < list->rows().recordCount(); ++r)
                if (!code.isEmpty() && list->rows().at(r, "ItemID").toString() == code) {
                    list->grdCodes->setCurrentCell(r, 0);
                    QTest::keyClick(list, Qt::Key_Return);
                    return list->result();
                }
            return int(QDialog::Rejected);
        });
    }
    // Runs the step of the column on row r with the box holding text.
    ui::StepResult stepAt(int r, int col, const QString& text)
    {
        grid().setCurrent(r, col);
        grid().box.text = text;
        return w->lineEntry->step(col);
    }
    void stock(const QString& item, double onHand)
    {
        tc.conn().execute("UPDATE INVENTORY..tbinvent SET OnHand = ? WHERE ItemID = ? AND LocationID = '199'",
                          {onHand, item});
    }
};

} // namespace

TEST_F(LineEntry, DemoLinesForAnInPatientAndAnOutpatientAtTheDemoRates)
{
    struct Case {
        const char* hosp;
        const char* id;
        QStringList service, byCode, fromList;
    };
    const Case cases[] = {
        // In-patient: room-class rate A, in-patient selling prices.
        {"10020031",
         "260140",
         {"KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "3640.00", "Y"},
         {"KM", "000101", "EPOETIN ALFA 4000 IU/ML INJ (PNF)", "2", "1150", "2300", "", "199"},
         {"KM", "KM0005", "PARACETAMOL 500 MG TAB", "10", "4.25", "42.5", "", "199"}},
        // Outpatient: RateA, outpatient selling prices.
        {"10020333",
         "5001B",
         {"KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "3640.00", "Y"},
         {"KM", "000101", "EPOETIN ALFA 4000 IU/ML INJ (PNF)", "2", "1100", "2200", "", "199"},
         {"KM", "KM0005", "PARACETAMOL 500 MG TAB", "10", "4", "40", "", "199"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto& f = open(c.hosp, c.id);
        typeCells({"ks", "1001", "1", "y"});
        EXPECT_EQ(row(1).mid(1, 7), c.service);
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(grid().col(), 1);
        typeCells({"km", "000101", "2"});
        EXPECT_EQ(row(2).mid(1), c.byCode);
        pick("KM0005");
        typeCells({"km", "para"});
        EXPECT_EQ(grid().cell(3, 4), "1");
        type("10");
        EXPECT_EQ(row(3).mid(1), c.fromList);
        typeCells({"md", "D010", "1", "500"});
        EXPECT_EQ(row(4).mid(1, 6), QStringList({"MD", "D010", "DR. ROMEO VILLAREAL", "1", "500", "500"}));
        EXPECT_EQ(grid().row(), 5);
        EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("\n").toStdString();
        // A later stat entry rebuilds every amount; the doctor's is only re-formatted.
        stepAt(1, 7, "Y");
        EXPECT_EQ(grid().cell(4, 6), "500.00");
        EXPECT_EQ(grid().cell(1, 6), "3640.00");
        EXPECT_TRUE(f.vkCommand1[0]->isEnabled());
    }
}

TEST_F(LineEntry, DepartmentCodesAndPackages)
{
    open("10020031", "260140");
    type("zz");
    EXPECT_EQ(tc.messages.last().text, "Department Code Not Exist!!!");
    EXPECT_EQ(tc.messages.last().title, "");
    EXPECT_EQ(grid().cell(1, 1), "ZZ");
    EXPECT_EQ(grid().col(), 1);
    EXPECT_EQ(w->txtEntry->text(), "ZZ");
    type("ks");
    EXPECT_EQ(grid().cell(1, 1), "KS");
    EXPECT_EQ(grid().col(), 2);

    // A three-item package typed on the second row: its rows, one blank, all numbered.
    for (int i = 1; i <= 3; ++i)
        tc.database.insert("HEMODIALYSIS..tbhemopackage", {{"Revenueid", i == 2 ? "KM" : "KS"},
                                                           {"Itemid", QString("P%1").arg(i)},
                                                           {"ItemDescription", QString("ITEM %1").arg(i)},
                                                           {"Quantity", i},
                                                           {"Amount", 100 * i},
                                                           {"PackageName", "TRIAL PACKAGE"},
                                                           {"PackageCode", "TP3"},
                                                           {"PackageAmount", 1500},
                                                           {"PackageType", 1}});
    grid().setCell(1, 2, "1001");
    grid().AddRow1();
    grid().setCurrent(2, 1);
    tc.messages.clear();
    type("tp3");
    ASSERT_EQ(grid().rows(), 6);
    EXPECT_EQ(tc.messages.last().text, "You have selected TRIAL PACKAGE");
    EXPECT_EQ(tc.messages.last().title, "Notification");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(w->PackageName, "TRIAL PACKAGE");
    EXPECT_EQ(row(1).mid(0, 3), QStringList({"1", "KS", "1001"}));
    EXPECT_EQ(row(3), QStringList({"3", "KM", "P2", "ITEM 2", "2", "100", "200", "199", "TRIAL PACKAGE"}));
    EXPECT_EQ(grid().cell(3, 9), "TP3");
    EXPECT_EQ(grid().cell(3, 10), "1500");
    EXPECT_EQ(grid().cell(4, 7), "");
    EXPECT_EQ(row(5), QStringList({"5", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid().RowCounter, 5);
    EXPECT_TRUE(w->txtEntry->isHidden());
    EXPECT_TRUE(w->txtEntry->text().isEmpty());
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(w->txtTotal->text(), "600.00");
}

TEST_F(LineEntry, StockItemsByCodeAndFromTheList)
{
    open("10020031", "260140");
    type("km");
    // Digits are searched at once and keep the Quantity there was.
    grid().setCell(1, 4, "3");
    type("000101");
    EXPECT_EQ(tc.modal.shownCount(), 0);
    EXPECT_EQ(row(1).mid(2, 4), QStringList({"000101", "EPOETIN ALFA 4000 IU/ML INJ (PNF)", "3", "1150"}));
    // Letters open the list; closing it changes nothing and empties the box.
    grid().setCurrent(1, 2);
    grid().EnterCell();
    pick("");
    type("para");
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(row(1).mid(2, 4), QStringList({"000101", "EPOETIN ALFA 4000 IU/ML INJ (PNF)", "3", "1150"}));
    EXPECT_EQ(grid().box.text, "");
    EXPECT_EQ(grid().col(), 2);
    pick("KM0005");
    type("para");
    EXPECT_EQ(row(1).mid(2, 4), QStringList({"KM0005", "PARACETAMOL 500 MG TAB", "1", "4.25"}));
    // A code that is no item of the location.
    grid().setCurrent(1, 2);
    type("999");
    EXPECT_EQ(tc.messages.last().text, "Code Not Exists!");
    EXPECT_EQ(grid().cell(1, 2), "KM0005");
    EXPECT_EQ(w->txtEntry->text(), "999");
}

TEST_F(LineEntry, FormularyQuestionStockAndDuplicates)
{
    const QString question = " is not under PNF List. Do you want to Proceed?";
    struct Case {
        const char* hosp;
        const char* id;
        const char* item;
        bool asked;
    };
    const Case cases[] = {
        {"10020031", "260140", "KM0002", true},  // classified, a member, not listed
        {"10020031", "260140", "KM0001", false}, // on the formulary
        {"10020031", "260140", "KM0003", false}, // no classification
        {"10020045", "260143", "KM0002", false}, // not a member
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        open(c.hosp, c.id);
        tc.messages.clear();
        pick(c.item);
        typeCells({"km", c.item});
        EXPECT_EQ(tc.messages.shown().size(), c.asked ? 1 : 0);
        EXPECT_EQ(grid().cell(1, 2), c.item); // Yes goes on
    }
    // No empties Item Code to Unit Price; the code stays in the box.
    open("10020031", "260140");
    grid().setCell(1, 4, "7");
    tc.messages.answer(ui::Answer::No);
    pick("KM0002");
    typeCells({"km", "iron"});
    EXPECT_EQ(tc.messages.last().text, "IRON SUCROSE 100 MG/5 ML INJ" + question);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(row(1).mid(1, 5), QStringList({"KM", "", "", "", ""}));
    EXPECT_EQ(grid().box.text, "KM0002");

    // No stock: refused with the switch on, whatever the item step or quantity; none tested off.
    for (double onHand : {0.0, -2.0}) {
        stock("000104", onHand);
        tc.ctx.hospital.gAllowZeroOnHand = "1";
        open("10020045", "260143");
        typeCells({"km", "000104"});
        EXPECT_EQ(tc.messages.last().text,
                  "SEVELAMER 800 MG TAB has no stocks left. The system can't process the specified item.");
        EXPECT_EQ(row(1).mid(1, 6), QStringList({"KM", "", "", "", "", ""}));
        EXPECT_TRUE(grid().box.text.isEmpty());
        tc.ctx.hospital.gAllowZeroOnHand = "0";
        tc.messages.clear();
        typeCells({"000104", "50"});
        EXPECT_EQ(grid().cell(1, 4), "50");
        EXPECT_TRUE(tc.messages.shown().isEmpty());
    }
    // Five on hand: 5 passes, 6 is refused with the stock on hand and Quantity 1.
    stock("000104", 5);
    tc.ctx.hospital.gAllowZeroOnHand = "True";
    open("10020045", "260143");
    typeCells({"km", "000104", "6"});
    EXPECT_EQ(tc.messages.last().text, "Available stockOnhand for this item is : (5) \r\n Please enter quantity not "
                                       "greater than the stock onhand");
    EXPECT_EQ(grid().cell(1, 4), "1");
    EXPECT_EQ(grid().col(), 4);
    type("5");
    EXPECT_EQ(grid().cell(1, 6), "180");
    EXPECT_EQ(grid().row(), 2);

    // The same medicine, service or doctor on another row of its department.
    tc.ctx.hospital.gAllowZeroOnHand = "0";
    typeCells({"km", "000104"});
    EXPECT_EQ(tc.messages.last().text, "Can't charge the same Medicine/Supply !");
    EXPECT_EQ(grid().cell(2, 3), "");
    EXPECT_EQ(grid().box.text, "000104");
    open("10020045", "260143");
    typeCells({"ks", "1001", "1", "n", "ks", "1001"});
    EXPECT_EQ(tc.messages.last().text, "Can't charge the same Service !");
    EXPECT_EQ(grid().cell(2, 2), "");
    grid().setCurrent(2, 1);
    grid().EnterCell();
    w->entryGrid->refresh();
    typeCells({"md", "D010", "1", "500", "md", "D010"});
    EXPECT_EQ(tc.messages.last().text, "Can't charge the same Service !");
    EXPECT_EQ(grid().row(), 3);
    EXPECT_EQ(grid().cell(3, 2), "");
}

TEST_F(LineEntry, QuantityUnitPriceAndStatRefusals)
{
    open("10020045", "260143");
    typeCells({"ks", "1001"});
    grid().setCell(1, 6, "KEPT");
    for (const char* q : {"0", "1/2"}) {
        SCOPED_TRACE(q);
        tc.messages.clear();
        EXPECT_EQ(stepAt(1, 4, q), ui::StepResult::Stop);
        EXPECT_EQ(tc.messages.last().text, "Quantity should be greater than Zero!");
        EXPECT_EQ(grid().cell(1, 6), "KEPT");
        EXPECT_FALSE(w->vkCommand1[0]->isEnabled());
        EXPECT_FALSE(w->vkCommand1[5]->isEnabled());
    }
    // A zero or empty Unit Price stops the quantity.
    for (const char* p : {"0", "", ".00"}) {
        grid().setCell(1, 5, p);
        EXPECT_EQ(stepAt(1, 4, "2"), ui::StepResult::Stop);
        EXPECT_EQ(tc.messages.last().text,
                  "Unable to proceed Zero Unit Price, Please Contact MIS Department \r\n for further instruction!");
    }
    // A typed stock code with a zero provisional price.
    tc.conn().execute("UPDATE INVENTORY..tbInvLocationItem SET SellingPriceIn = 0 WHERE ItemID = '000104'");
    grid().AddRow1();
    EXPECT_EQ(stepAt(2, 1, "KM"), ui::StepResult::Accept);
    grid().setCell(2, 1, "KM");
    EXPECT_EQ(stepAt(2, 2, "000104"), ui::StepResult::Stop);
    EXPECT_EQ(tc.messages.last().text, "Cant proceed with zero amount. Please contact MIS department.");
    EXPECT_EQ(tc.messages.last().title, "Information");
    EXPECT_EQ(row(2).mid(2, 4), QStringList({"000104", "SEVELAMER 800 MG TAB", "", "0"}));

    // Unit Price: never lowered, raised with the amount rebuilt (no VISA percentage).
    w->txtVisa->setText("5");
    grid().setCell(1, 4, "2");
    grid().setCell(1, 5, "100");
    EXPECT_EQ(stepAt(1, 5, "80"), ui::StepResult::Stop);
    EXPECT_EQ(tc.messages.last().text, "Quantity should be greater than original value!");
    EXPECT_EQ(grid().box.text, "100");
    EXPECT_EQ(stepAt(1, 5, "0"), ui::StepResult::Stop);
    EXPECT_EQ(tc.messages.last().title, "Message");
    EXPECT_EQ(stepAt(1, 5, "120"), ui::StepResult::Accept);
    EXPECT_EQ(grid().cell(1, 6), "240");

    // Stat: a lower-case y is typed as Y; anything else is refused and set to N.
    grid().setCurrent(1, 7);
    grid().EnterCell();
    w->entryGrid->refresh();
    tc.messages.clear();
    type("x");
    EXPECT_EQ(tc.messages.last().text, "Invalid Stat Code!");
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Question);
    EXPECT_EQ(grid().cell(1, 7), "N");
    grid().setCurrent(1, 7);
    grid().EnterCell();
    w->entryGrid->refresh();
    type("y");
    EXPECT_EQ(grid().cell(1, 7), "Y");
    EXPECT_EQ(grid().cell(1, 6), "312.00");
    // Back to N: the mark-up goes.
    stepAt(1, 7, "N");
    EXPECT_EQ(grid().cell(1, 6), "240.00");
}

// Save and Print/Save stay off after a refusal until the next Enter in the Quantity
// column, whatever steps are accepted in between.
TEST_F(LineEntry, SaveComesBackOnlyAtTheNextQuantity)
{
    open("10020045", "260143");
    auto saveEnabled = [this] { return w->vkCommand1[0]->isEnabled() && w->vkCommand1[5]->isEnabled(); };
    auto enterAt = [this](int r, int col, const QString& text) {
        grid().setCurrent(r, col);
        grid().EnterCell();
        w->entryGrid->refresh();
        type(text);
    };
    typeCells({"ks", "1001", "0"});
    EXPECT_EQ(tc.messages.last().text, "Quantity should be greater than Zero!");
    EXPECT_FALSE(w->vkCommand1[0]->isEnabled() || w->vkCommand1[5]->isEnabled());
    enterAt(1, 7, "N"); // an accepted Stat step
    EXPECT_EQ(grid().cell(1, 7), "N");
    EXPECT_FALSE(w->vkCommand1[0]->isEnabled() || w->vkCommand1[5]->isEnabled());
    enterAt(1, 4, "1");
    EXPECT_TRUE(saveEnabled());

    // A unit-price refusal on a doctor row, then an accepted department step.
    enterAt(2, 1, "md");
    typeCells({"D010", "1", "0"});
    EXPECT_EQ(tc.messages.last().title, "Message");
    EXPECT_FALSE(w->vkCommand1[0]->isEnabled() || w->vkCommand1[5]->isEnabled());
    enterAt(2, 1, "md");
    EXPECT_FALSE(w->vkCommand1[0]->isEnabled() || w->vkCommand1[5]->isEnabled());
    enterAt(2, 4, "1");
    EXPECT_TRUE(saveEnabled());
}

TEST_F(LineEntry, DiscountRowTakesItsAmountAndEnds)
{
    open("10020045", "260143");
    typeCells({"sm", "", "150"});
    EXPECT_EQ(row(1).mid(1, 6), QStringList({"SM", "", "PATIENT DISCOUNT ", "", "", "150"}));
    EXPECT_EQ(grid().row(), 2);
    EXPECT_EQ(grid().col(), 1);
    EXPECT_EQ(grid().rows(), 3);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("\n").toStdString();
}

TEST_F(LineEntry, DemoPatientsOfEachPricingKind)
{
    struct Case {
        const char* hosp;
        const char* id;
        int socialized, allPatients;
        const char* price;
    };
    const Case cases[] = {
        {"10020281", "260167", 0, 0, "2900"},    // HMO in-patient in NICU1 (class B): room-class rate
        {"10020281", "260167", 1, 0, "3400.00"}, // under HMO socialized pricing: HMOICURATE
        {"10020305", "260170", 0, 0, "2800"},    // VA in-patient, class A
        {"10020305", "260170", 0, 1, "2750"},    // HMO price for all: RateH 2500 and the 10 % mark-up
        {"10020410", "5005B", 0, 0, "2500.00"},  // HMO visit with the HMO rate switch: RateH of the master
        {"10020410", "5005B", 1, 0, "3200.00"},  // emergency visit under HMO socialized pricing: HMORateI
        {"10020410", "5005B", 1, 1, "3500"},     // and HMO price for all: the record's RateI
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.socialized) + std::to_string(c.allPatients));
        tc.conn().execute("UPDATE HEMODIALYSIS..tbHemo_settings SET allowhmosocializedpricing = ?, "
                          "IsAllowHmoPriceToAllpatients = ?",
                          {c.socialized, c.allPatients});
        open(c.hosp, c.id);
        typeCells({"ks", "1001"});
        EXPECT_EQ(grid().cell(1, 5), c.price);
    }
}
