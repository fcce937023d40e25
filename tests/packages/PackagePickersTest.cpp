#include "packages/AdmissionPackagePicker.h"
#include "shared/clsUserLogs.h"
#include "shared/frmSpecimenEntry.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

using packages::AdmissionPackagePicker;
using packages::frmListPackage;
using packages::frmOPDPackage;

// The demo admission packages: AP361 (a session, a creatinine test, two
// fistula needles from location 200, ten paracetamol tablets marked unused),
// AP362 (two medicines, then thirty ÑORA tablets, of which location 199 has
// none) and AP363 (three laboratory tests, the last one unused).
class Pickers : public ::testing::Test {
protected:
    test::TestContext tc{true};

    void SetUp() override
    {
        tc.ctx.session.gLoginEmployeeCode = QStringLiteral("NURSE");
        shared::WriteLoginRow(tc.ctx);
        tc.ctx.hospital.gAllowZeroOnHand = QStringLiteral("1");
        tc.ctx.surcharge.gAllowPackageChecking = true;
        tc.ctx.surcharge.gIsAllowOPDShowLabSpecimen = false;
    }
    static ui::EntryGridModel grid(int cols, int dataRows = 1)
    {
        ui::EntryGridModel g;
        g.reset({}, cols);
        for (int r = 1; r < dataRows; ++r)
            g.appendRow();
        return g;
    }
    static QStringList cells(const ui::EntryGridModel& g, int row)
    {
        QStringList out;
        for (int c = 0; c < g.cols(); ++c)
            out << g.cell(row, c);
        return out;
    }
    // Opens the picker and clicks the package of that code.
    void choose(AdmissionPackagePicker& p, const QString& code)
    {
        p.Form_Load();
        for (int r = 0; r < p.packages.size(); ++r)
            if (p.packages[r].value(1) == code) {
                p.mshflexPackage_Click(r);
                return;
            }
        ADD_FAILURE() << "no package " << code.toStdString();
    }
    void stock(const QString& item, const QString& location, double onHand)
    {
        tc.conn().execute("UPDATE INVENTORY..tbinvent SET OnHand = ? WHERE ItemID = ? AND LocationID = ?",
                          {onHand, item, location});
    }
    QString loginRemarks()
    {
        return tc.database
            .scalar("SELECT Remarks FROM HEMODIALYSIS..tbHemo_UserLogin WHERE EmployeeID = 'NURSE' "
                    "AND LogOutDate IS NULL")
            .toString();
    }
};

TEST_F(Pickers, EachLayoutWritesTheKeptItemsIntoItsColumns)
{
    struct Case {
        const char* name;
        bool listPicker, receivable;
        const char* chargesType;
        int cols;
        QStringList first, third; // rows 1 and 3 of an empty grid
    };
    const QString pack = "DIALYSIS STARTER PACK";
    const Case cases[] = {
        {"charge",
         true,
         false,
         "",
         11,
         {" 1", "KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "2800", "", pack, "AP361", "2800"},
         {" 3", "KU", "KU0003", "AV FISTULA NEEDLE G16", "2", "95", "190", "", pack, "AP361", "95"}},
        {"receivable",
         true,
         true,
         "",
         11,
         {"1", "KS", "1001", "HEMODIALYSIS SESSION", "2800", "1", "2800", "", pack, "AP361", "2800"},
         {"3", "KU", "KU0003", "AV FISTULA NEEDLE G16", "95", "2", "190", "200", pack, "AP361", "95"}},
        {"assessment",
         false,
         false,
         "Assessment",
         14,
         {" 1", "KS", "1001", "HEMODIALYSIS SESSION", "2800", "1", "2800", "", "", "", "", "", "", ""},
         {" 3", "KU", "KU0003", "AV FISTULA NEEDLE G16", "95", "2", "190", "", "", "", "", "", "", ""}},
        {"post charges",
         false,
         false,
         "Post Charges",
         16,
         {" 1", "KS", "1001", "HEMODIALYSIS SESSION", "1", "2800", "2800", "", "", "", "2800", "", "", "", "", "AP361"},
         {" 3", "KU", "KU0003", "AV FISTULA NEEDLE G16", "2", "95", "190", "200", "", "", "95", "", "", "", "",
          "AP361"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.ctx.flow.gPackageForReceivable = c.receivable;
        tc.ctx.flow.gReceivablePackageAdded = false;
        tc.ctx.flow.gAssessPackageCode.clear();
        std::unique_ptr<AdmissionPackagePicker> p;
        if (c.listPicker)
            p = std::make_unique<frmListPackage>(tc.ctx);
        else
            p = std::make_unique<frmOPDPackage>(tc.ctx);
        ui::EntryGridModel target = grid(c.cols);
        ui::EntryGridModel unused = grid(8);
        p->SourceGrid = &target;
        p->PackageGrid = &unused;
        p->ChargesType = c.chargesType;
        choose(*p, "AP361");
        EXPECT_EQ(p->lblInfo[1]->text(), pack);
        EXPECT_EQ(p->lblInfo[2]->text(), "Gross: 3212.50");
        p->cmdOption_Click(1);
        EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join('/').toStdString();
        ASSERT_EQ(target.rows(), 4); // the unused paracetamol is not copied
        EXPECT_EQ(cells(target, 1), c.first);
        EXPECT_EQ(cells(target, 2).mid(1, 3), QStringList({"LB", "CREA", "CREATININE"}));
        EXPECT_EQ(cells(target, 3), c.third);
        EXPECT_EQ(tc.ctx.flow.gReceivablePackageAdded, c.receivable);
        EXPECT_EQ(tc.ctx.flow.gAssessPackageCode, c.listPicker ? "" : "AP361");
        // Only the "Post Charges" layout puts the unused item into the package grid.
        const bool post = QString(c.chargesType) == "Post Charges";
        EXPECT_EQ(cells(unused, 1).mid(1),
                  post ? QStringList({"KM0005", "KM", "PARACETAMOL 500 MG TAB", "10", "4.25", "199", "AP361"})
                       : QStringList({"", "", "", "", "", "", ""}));
    }
    // The charge picker writes its remark into the log-in row.
    EXPECT_EQ(loginRemarks().count("Click Accept Button On List Package;"), 2);

    // Without a package grid the "Post Charges" layout leaves the unused item out.
    frmOPDPackage p(tc.ctx);
    ui::EntryGridModel target = grid(16);
    p.SourceGrid = &target;
    p.ChargesType = "Post Charges";
    choose(p, "AP361");
    p.cmdOption_Click(1);
    EXPECT_EQ(target.rows(), 4);
}

TEST_F(Pickers, ThePickerShowsItsTextsWhole)
{
    frmListPackage p(tc.ctx);
    ui::EntryGridModel target = grid(11);
    p.SourceGrid = &target;
    choose(p, "AP361");
    p.show();
    const QStringList clipped = test::clippedTexts(&p);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(Pickers, ItemsGoAfterTheGridsLastRowAndKeepWhatIsThere)
{
    frmListPackage p(tc.ctx);
    ui::EntryGridModel target = grid(11, 2);
    target.setCell(1, 0, "1");
    target.setCell(1, 1, "KS");
    target.setCell(1, 2, "1002");
    target.setCell(2, 0, "2"); // the grid's empty numbered row
    p.SourceGrid = &target;
    choose(p, "AP361");
    p.cmdOption_Click(1);
    ASSERT_EQ(target.rows(), 6);
    EXPECT_EQ(cells(target, 1).mid(0, 3), QStringList({"1", "KS", "1002"}));
    EXPECT_EQ(cells(target, 2).mid(0, 2), QStringList({"2", ""}));
    EXPECT_EQ(cells(target, 3).mid(0, 3), QStringList({" 3", "KS", "1001"}));
    EXPECT_EQ(cells(target, 5).mid(0, 3), QStringList({" 5", "KU", "KU0003"}));
}

TEST_F(Pickers, StockCheckByTwin)
{
    struct Case {
        const char* name;
        bool listPicker;
        const char* zeroOnHand;
        const char* package;
        double needleStock;  // KU0003 at 200; two are asked
        const char* refusal; // empty: accepted
    };
    const QString noStock = " has no stocks left. The system can't process the specified item.";
    const Case cases[] = {
        {"switch off", true, "0", "AP362", 200, ""},
        {"switch off, assessment", false, "0", "AP362", 200, ""},
        {"equal to the stock", true, "1", "AP361", 2, ""},
        {"equal to the stock, assessment", false, "1", "AP361", 2, "AV FISTULA NEEDLE G16"},
        {"below the stock", true, "1", "AP361", 1,
         "Please enter quantity not greater than the stock onhand for this item : (AV FISTULA NEEDLE G16)."},
        {"third item short", true, "1", "AP362", 200,
         "Please enter quantity not greater than the stock onhand for this item : (ÑORA VITAMIN B COMPLEX TAB)."},
        {"third item short, assessment", false, "1", "AP362", 200, "ÑORA VITAMIN B COMPLEX TAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.messages.clear();
        tc.ctx.hospital.gAllowZeroOnHand = c.zeroOnHand;
        tc.ctx.flow.gAssessPackageCode.clear();
        stock("KU0003", "200", c.needleStock);
        std::unique_ptr<AdmissionPackagePicker> p;
        if (c.listPicker)
            p = std::make_unique<frmListPackage>(tc.ctx);
        else
            p = std::make_unique<frmOPDPackage>(tc.ctx);
        ui::EntryGridModel target = grid(14);
        p->SourceGrid = &target;
        p->ChargesType = "Assessment";
        choose(*p, c.package);
        tc.conn().trace().setEnabled(true);
        tc.conn().trace().clear();
        p->setResult(0);
        p->cmdOption_Click(1);
        const bool read = !tc.conn().trace().matching("tbinvent").isEmpty();
        EXPECT_EQ(read, QString(c.zeroOnHand) == "1");
        QString expected = c.refusal;
        if (!c.listPicker && !expected.isEmpty())
            expected += noStock;
        if (expected.isEmpty()) {
            EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join('/').toStdString();
            EXPECT_EQ(p->result(), int(QDialog::Accepted));
            EXPECT_NE(target.cell(1, 1), "");
        } else {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_EQ(tc.messages.last().text, expected);
            EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
            EXPECT_EQ(tc.messages.last().title, "");
            // Nothing is copied, not even the items before the short one; the
            // picker stays open and the assessment takes no package code.
            EXPECT_EQ(target.rows(), 2);
            EXPECT_EQ(target.cell(1, 1), "");
            EXPECT_NE(p->result(), int(QDialog::Accepted));
            EXPECT_EQ(tc.ctx.flow.gAssessPackageCode, "");
        }
    }
    tc.conn().trace().setEnabled(false);

    // The short item dropped, the rest passes: an unused item is not checked.
    tc.ctx.hospital.gAllowZeroOnHand = "1";
    tc.messages.clear();
    frmListPackage p(tc.ctx);
    ui::EntryGridModel target = grid(11);
    p.SourceGrid = &target;
    choose(p, "AP362");
    p.mshflexPackageItems_Click(2);
    EXPECT_EQ(p.items[2].value(packages::kItemMark), "2");
    p.cmdOption_Click(1);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join('/').toStdString();
    EXPECT_EQ(target.rows(), 3);
}

TEST_F(Pickers, SelectionGateAndToggling)
{
    tc.database.insert("STATION..tbNurseAdmPackage", {{"PackageCode", "AP369"}, {"Description", "ALL UNUSED"}});
    for (int i = 1; i <= 2; ++i)
        tc.database.insert("STATION..tbNurseAdmPackageItem", {{"PackageCode", "AP369"},
                                                              {"LineNo", i},
                                                              {"ItemID", QString("100%1").arg(i)},
                                                              {"RevenueID", "KS"},
                                                              {"Description", "SERVICE"},
                                                              {"Quantity", 1},
                                                              {"Amount", 100},
                                                              {"LocationID", ""},
                                                              {"ItemMark", "2"}});
    struct Case {
        const char* name;
        bool listPicker, checking, refused;
    };
    const Case cases[] = {{"charge picker, checking on", true, true, true},
                          {"charge picker, checking off", true, false, false},
                          {"assessment picker", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tc.messages.clear();
        tc.ctx.surcharge.gAllowPackageChecking = c.checking;
        std::unique_ptr<AdmissionPackagePicker> p;
        if (c.listPicker)
            p = std::make_unique<frmListPackage>(tc.ctx);
        else
            p = std::make_unique<frmOPDPackage>(tc.ctx);
        ui::EntryGridModel target = grid(14);
        p->SourceGrid = &target;
        p->ChargesType = "Assessment";
        choose(*p, "AP369");
        EXPECT_TRUE(p->NoPackageItemSelected());
        p->setResult(0);
        p->cmdOption_Click(1);
        if (c.refused) {
            EXPECT_EQ(tc.messages.last().text, "Please select Package Items!");
            EXPECT_EQ(tc.messages.last().title, "Message");
            EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
            EXPECT_NE(p->result(), int(QDialog::Accepted));
        } else {
            // Accepted with nothing copied.
            EXPECT_TRUE(tc.messages.shown().isEmpty());
            EXPECT_EQ(p->result(), int(QDialog::Accepted));
            EXPECT_EQ(target.rows(), 2);
        }
        // Toggling: the charge picker only while checking is allowed.
        p->mshflexPackageItems_Click(0);
        const bool toggles = !c.listPicker || c.checking;
        EXPECT_EQ(p->items[0].value(packages::kItemMark), toggles ? "1" : "2");
        EXPECT_EQ(p->NoPackageItemSelected(), !toggles);
        if (toggles) {
            p->mshflexPackageItems_Click(0);
            EXPECT_EQ(p->items[0].value(packages::kItemMark), "2");
            EXPECT_EQ(p->mshflexPackageItems->item(0, 4)->foreground().color(), QColor(255, 0, 0));
        }
    }
    // The marks live in the list only: clicking the package again reloads them.
    frmOPDPackage p(tc.ctx);
    choose(p, "AP361");
    p.mshflexPackageItems_Click(0);
    EXPECT_EQ(p.items[0].value(packages::kItemMark), "2");
    choose(p, "AP362");
    choose(p, "AP361");
    EXPECT_EQ(p.items[0].value(packages::kItemMark), "1");
    EXPECT_EQ(p.chosenCode(), "AP361");
}

TEST_F(Pickers, NoAdmissionPackage)
{
    tc.database.clear("STATION..tbNurseAdmPackage");
    frmListPackage list(tc.ctx);
    list.Form_Load();
    EXPECT_FALSE(list.mshflexPackage->isEnabled());
    EXPECT_FALSE(list.cmdOption[1]->isEnabled());
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, "There is no Package Build in Ostrana Program..");
    EXPECT_EQ(tc.messages.last().title, "Information");
    tc.messages.clear();
    frmOPDPackage opd(tc.ctx);
    opd.Form_Load();
    EXPECT_FALSE(opd.mshflexPackage->isEnabled());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(Pickers, LaboratoryItemsTakeTheirSpecimensIntoTheAssessmentGrid)
{
    tc.ctx.surcharge.gIsAllowOPDShowLabSpecimen = true;
    // CREATININE has three specimens: the picker asks at every click of the package.
    int asked = 0;
    for (int i = 0; i < 2; ++i)
        tc.modal.then([&asked](QDialog& d) {
            auto& s = dynamic_cast<shared::frmSpecimenEntry&>(d);
            ++asked;
            EXPECT_EQ(s.ItemID(), "CREA");
            for (int r = 0; r < s.grdSpecimen->rowCount(); ++r)
                if (s.grdSpecimen->item(r, 0)->text() == "2403")
                    s.grdSpecimen_DblClick(r);
            s.cmdEnter_Click();
            return int(QDialog::Accepted);
        });
    frmOPDPackage p(tc.ctx);
    ui::EntryGridModel target = grid(14);
    target.setCell(1, 1, "KS");
    p.SourceGrid = &target;
    p.ChargesType = "Assessment";
    choose(p, "AP363");
    choose(p, "AP363");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(p.items[0].value(packages::kItemNinth), "2401"); // CBC: its only specimen, no dialog
    EXPECT_EQ(p.items[1].value(packages::kItemNinth), "2403");
    EXPECT_FALSE(p.items[1].value(packages::kItemLabSection).isEmpty());
    p.cmdOption_Click(1);
    ASSERT_EQ(target.rows(), 4);
    EXPECT_EQ(target.cell(2, 2), "CBC");
    EXPECT_EQ(target.cell(2, 12), "2401");
    EXPECT_EQ(target.cell(3, 2), "CREA");
    EXPECT_EQ(target.cell(3, 12), "2403");
}

} // namespace
