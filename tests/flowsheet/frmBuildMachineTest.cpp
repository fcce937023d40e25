#include "flowsheet/frmBuildMachine.h"
#include "FlowsheetTestSupport.h"
#include "db/Error.h"
#include "shell/frmMain.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using flowsheet::frmBuildMachine;

namespace {

const QString kSaved = QStringLiteral("Data successfully save...");
const QString kUpdated = QStringLiteral("Data successfully Update...");
const QString kBlank = QStringLiteral("Please enter Hemo Machine Description.");

// The machine master over the demo machines (codes 1 to 6; 4 and 6 inactive).
class BuildMachine : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open()
    {
        w = std::make_unique<frmBuildMachine>(tc.ctx);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void search(const QString& text)
    {
        w->txtSearch->setText(text);
        QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    }
    void click(const QString& code)
    {
        const int row = flowtest::rowOf(w->MSHFlexGrid1, code);
        ASSERT_GE(row, 0) << code.toStdString();
        flowtest::clickRow(w->MSHFlexGrid1, row);
    }
    void add(const QString& description)
    {
        QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
        w->txtDescription->setText(description);
        QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    }
    QVariant stored(const QString& column, const QString& code)
    {
        return tc.database.scalar(
            QStringLiteral("SELECT %1 FROM HEMODIALYSIS..tbHemoMachine WHERE Code = ?").arg(column), {code});
    }
    // Add, Save, Edit, Cancel and Close enabled as listed.
    std::vector<bool> buttons() const
    {
        return {w->cmdAdd->isEnabled(), w->cmdSave->isEnabled(), w->cmdEdit->isEnabled(), w->cmdCancel->isEnabled()};
    }

    test::TestContext tc{true};
    std::unique_ptr<frmBuildMachine> w;
};

TEST_F(BuildMachine, OpensFromTheMenuOnlyWithTheMaintenanceRight)
{
    tc.database.insert(
        QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"),
        {{QStringLiteral("EmpID"), QStringLiteral("NOMAINT")}, {QStringLiteral("isMaintenance"), QVariant()}});
    struct Case {
        const char* employee;
        bool opens;
    };
    const Case cases[] = {{"DEMO", true}, {"NURSE", false}, {"NOMAINT", false}, {"NOBODY", false}};
    shell::frmMain main(tc.ctx);
    EXPECT_FALSE(main.mnuMachine->isVisible());
    EXPECT_FALSE(main.mnuMachine->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.employee);
        tc.messages.clear();
        tc.ctx.session.gLoginEmployeeCode = QString::fromLatin1(c.employee);
        const int before = tc.modal.shownCount();
        main.mnuMachine_Click();
        EXPECT_EQ(tc.modal.shownCount() - before, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(tc.modal.titles().last(), QStringLiteral("Build Machine"));
            EXPECT_TRUE(tc.messages.shown().isEmpty());
        } else {
            ASSERT_EQ(tc.messages.shown().size(), 1);
            EXPECT_EQ(tc.messages.last().text,
                      QStringLiteral("You don't have enough rights to perform this operation."));
        }
    }
}

TEST_F(BuildMachine, OpensWithEveryMachineAndTheAddState)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Build Machine"));
    EXPECT_EQ(flowtest::headers(w->MSHFlexGrid1), (QStringList{"Code", "Description", "Status"}));
    EXPECT_TRUE(w->MSHFlexGrid1->isColumnHidden(0));
    EXPECT_EQ(flowtest::column(w->MSHFlexGrid1, 1).size(), 6);
    EXPECT_EQ(flowtest::column(w->MSHFlexGrid1, 3).count(QStringLiteral("INACTIVE")), 2);
    EXPECT_TRUE(w->Frame2->isEnabled());
    EXPECT_FALSE(w->chkActive->isChecked());
    EXPECT_TRUE(w->txtCode->isReadOnly());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(QApplication::focusWidget(), w->txtSearch);
}

TEST_F(BuildMachine, SearchesByTheTrimmedPrefixOfTheDescription)
{
    struct Case {
        const char* text;
        QStringList codes;
    };
    const Case cases[] = {
        {"", {"1", "2", "3", "4", "5", "6"}},
        {"  fresenius  ", {"1", "2"}}, // blanks around do not count; letter case does not either
        {"NIPRO SURDIAL 55 - BAY 4", {"4"}},
        {"BAY", {}},           // a prefix, not a part
        {"%", {}},             // a wildcard matches itself
        {"nipro", {"3", "4"}}, // after a search without a match the grid is enabled again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        search(QString::fromLatin1(c.text));
        QStringList codes = flowtest::column(w->MSHFlexGrid1, 1);
        codes.sort();
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(w->MSHFlexGrid1->isEnabled(), !c.codes.isEmpty());
    }
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(BuildMachine, TheSearchBoxDropsTheQuoteAndSearchesOnEnter)
{
    w->txtSearch->setFocus();
    test::typeText(w->txtSearch, QStringLiteral("gam'bro"));
    EXPECT_EQ(w->txtSearch->text(), QStringLiteral("gambro"));
    EXPECT_EQ(flowtest::column(w->MSHFlexGrid1, 1).size(), 6); // typing alone does not search
    QTest::keyClick(w->txtSearch, Qt::Key_Return);
    EXPECT_EQ(flowtest::column(w->MSHFlexGrid1, 1), QStringList{"6"});
    EXPECT_TRUE(w->isVisible()); // Enter is the search's, not a button's
}

TEST_F(BuildMachine, AddAndSaveStoresTheTrimmedDescriptionAsActive)
{
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(w->txtCode->text(), QStringLiteral("New"));
    EXPECT_TRUE(w->chkActive->isChecked());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true}));
    w->txtDescription->setFocus();
    test::typeText(w->txtDescription, QStringLiteral("  TORAY TR-8000  "));
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);

    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, kSaved);
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("7")), QStringLiteral("TORAY TR-8000"));
    EXPECT_EQ(stored(QStringLiteral("Status"), QStringLiteral("7")).toInt(), 1);
    EXPECT_GE(flowtest::rowOf(w->MSHFlexGrid1, QStringLiteral("TORAY TR-8000"), 2), 0);
    EXPECT_TRUE(w->txtCode->text().isEmpty());
    EXPECT_TRUE(w->txtDescription->text().isEmpty());
    EXPECT_FALSE(w->chkActive->isChecked());
    EXPECT_FALSE(w->Frame2->isEnabled());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BuildMachine, ABlankDescriptionIsRefusedAndTheAddGoesOn)
{
    add(QStringLiteral("   "));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, kBlank);
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(w->txtCode->text(), QStringLiteral("New"));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoMachine")), 6);

    w->txtDescription->setText(QStringLiteral("SPARE 2"));
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kSaved);
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("7")), QStringLiteral("SPARE 2"));
}

TEST_F(BuildMachine, EditOfAnInactiveMachineMakesItActive)
{
    click(QStringLiteral("4"));
    EXPECT_EQ(w->txtCode->text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtDescription->text(), QStringLiteral("NIPRO SURDIAL 55 - BAY 4"));
    EXPECT_FALSE(w->chkActive->isChecked());
    EXPECT_TRUE(w->cmdEdit->isEnabled());
    QTest::mouseClick(w->cmdEdit, Qt::LeftButton);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(QApplication::focusWidget(), w->txtDescription);
    w->chkActive->setChecked(true);
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);

    EXPECT_EQ(tc.messages.last().text, kUpdated);
    EXPECT_EQ(stored(QStringLiteral("Status"), QStringLiteral("4")).toInt(), 1);
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoMachine")), 6);
    const int row = flowtest::rowOf(w->MSHFlexGrid1, QStringLiteral("4"));
    EXPECT_EQ(flowsheet::gridText(w->MSHFlexGrid1, row, 3), QStringLiteral("ACTIVE"));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BuildMachine, ARowClickWhileAddingTurnsTheAddIntoAnUpdate)
{
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    click(QStringLiteral("2"));
    EXPECT_EQ(w->txtCode->text(), QStringLiteral("2"));
    w->txtDescription->setText(QStringLiteral("FRESENIUS 5008 - BAY 2"));
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kUpdated);
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("2")), QStringLiteral("FRESENIUS 5008 - BAY 2"));
    EXPECT_EQ(tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoMachine")), 6);
}

TEST_F(BuildMachine, CancelIsEnabledOnlyByAddAndLeavesAddAsItWas)
{
    // Add, a row click, Edit and Cancel: Add stays disabled until a save.
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    click(QStringLiteral("1"));
    QTest::mouseClick(w->cmdEdit, Qt::LeftButton);
    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(w->Frame2->isEnabled());
    EXPECT_TRUE(w->txtCode->text().isEmpty());
    EXPECT_TRUE(w->txtDescription->text().isEmpty());

    // An edit that did not follow an Add has no Cancel.
    click(QStringLiteral("3"));
    QTest::mouseClick(w->cmdEdit, Qt::LeftButton);
    EXPECT_FALSE(w->cmdCancel->isEnabled());
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(BuildMachine, TheNextCodeComesFromTheWholeTable)
{
    tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoMachine"),
                       {{QStringLiteral("Code"), QStringLiteral("12")},
                        {QStringLiteral("Description"), QStringLiteral("ZZ OLD")},
                        {QStringLiteral("Status"), 0}});
    search(QStringLiteral("FRES")); // codes 1 and 2 shown
    add(QStringLiteral("FRESENIUS 4008S - BAY 7"));
    EXPECT_EQ(stored(QStringLiteral("Code"), QStringLiteral("13")), QStringLiteral("13"));

    tc.database.clear(QStringLiteral("HEMODIALYSIS..tbHemoMachine"));
    search(QString());
    EXPECT_FALSE(w->MSHFlexGrid1->isEnabled());
    add(QStringLiteral("FIRST"));
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("1")), QStringLiteral("FIRST"));
    EXPECT_EQ(flowtest::column(w->MSHFlexGrid1, 1), QStringList{"1"});
}

TEST_F(BuildMachine, TwoConnectionsAddingAtOnceGetTwoCodes)
{
    // Another workstation reads the largest code under the write lock and inserts after a while.
    auto other = tc.database.openAnother();
    std::promise<void> drawn;
    std::thread workstation([&] {
        auto tx = other->transaction();
        const int largest =
            other->query(QStringLiteral("Select max(cast(Code as int)) m from HemoDialysis..tbHemoMachine"))
                .value(0)
                .toInt();
        drawn.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other->execute(
            QStringLiteral("Insert Into HemoDialysis..tbHemoMachine (Code, Description, Status) Values (?, ?, 1)"),
            {QString::number(largest + 1), QStringLiteral("OTHER")});
        tx.commit();
    });
    drawn.get_future().wait();
    add(QStringLiteral("MINE"));
    workstation.join();

    EXPECT_EQ(tc.messages.last().text, kSaved);
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("7")), QStringLiteral("OTHER"));
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("8")), QStringLiteral("MINE"));
}

TEST_F(BuildMachine, AFailedSaveIsShownAndTheWindowStaysUsable)
{
    tc.database.insert(
        QStringLiteral("HEMODIALYSIS..tbHemoMachine"),
        {{QStringLiteral("Code"), QStringLiteral("9")}, {QStringLiteral("Description"), QStringLiteral("X")}});
    tc.conn().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tbHemoMachine "
                                     "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    add(QStringLiteral("REFUSED"));
    ASSERT_FALSE(tc.messages.shown().isEmpty());
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("the disk is full")));
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(w->txtCode->text(), QStringLiteral("New")); // still adding
    EXPECT_TRUE(w->cmdSave->isEnabled());

    tc.conn().execute(QStringLiteral("DROP TRIGGER refuse"));
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(tc.messages.last().text, kSaved);
    EXPECT_EQ(stored(QStringLiteral("Description"), QStringLiteral("10")), QStringLiteral("REFUSED"));
}

TEST_F(BuildMachine, HostileDescriptionsAreStoredAndFoundAsTyped)
{
    for (const QString& input : test::hostileInputs()) {
        SCOPED_TRACE(input.toStdString());
        tc.messages.clear();
        const int before = tc.database.count(QStringLiteral("HEMODIALYSIS..tbHemoMachine"));
        add(input);
        const QString trimmed = input.trimmed();
        if (trimmed.isEmpty()) {
            EXPECT_EQ(tc.messages.last().text, kBlank);
            QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
            continue;
        }
        ASSERT_EQ(tc.messages.texts(), QStringList{kSaved});
        const QString code = QString::number(before + 1);
        EXPECT_EQ(stored(QStringLiteral("Description"), code), trimmed);
        // Its own text as the search finds it, and every row found begins with it.
        search(input);
        EXPECT_GE(flowtest::rowOf(w->MSHFlexGrid1, code), 0);
        for (const QString& d : flowtest::column(w->MSHFlexGrid1, 2))
            EXPECT_TRUE(d.startsWith(trimmed, Qt::CaseInsensitive)) << d.toStdString();
    }
}

} // namespace
