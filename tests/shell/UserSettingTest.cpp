#include "shell/frmUserSearching.h"

#include "components/codefinder/CodeLists.h"
#include "shell/frmUserSetting.h"

#include "ShellTestSupport.h"
#include "components/logon/ActiveUser.h"
#include "components/logon/ScrambleAccessCode.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using shell::frmUserSearching;
using shell::frmUserSetting;

const char* const kColumns[] = {"isRegister",        "isCashAssessment",
                                "isNurseActivity",   "isPostCharge",
                                "isCSRReqeust",      "isPHRequest",
                                "isMaintenance",     "isReports",
                                "isReceivableEntry", "isRevokeRegister",
                                "isPatientLedger",   "isCancelCharges",
                                "isEditRegister",    "isAllowReturnPostMedicineSupplies"};

QList<QCheckBox*> boxesOf(const frmUserSetting& f)
{
    return {f.chkRegister,      f.chkCashAssessment,
            f.chkNurseActivity, f.chkPostCharge,
            f.chkCsr,           f.chkPh,
            f.chkMaintenance,   f.chkReports,
            f.chkReceivable,    f.chkRevokeRegister,
            f.chkPatientLedger, f.chkCancelCharges,
            f.chkEditREgister,  f.chkReturnMedSup};
}

// "1"/"0" for each box, in column order.
QString ticks(const frmUserSetting& f)
{
    QString s;
    for (const QCheckBox* b : boxesOf(f))
        s += b->isChecked() ? u'1' : u'0';
    return s;
}

class UserSettingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        employee("ADMIN", "ADMINISTRADOR", "AURORA", "9");
        employee("E01", "ABAD", "ANA", "9");
        employee("E02", "ABELLA", "BENITO", "00");
        employee("E03", "ABRAHAM", "CARLOS", "5");
        employee("E04", "MUÑOZ", "DIEGO", "9");
        employee("E05", "ZAMORA", nullptr, "9");
        rights("E01", "10100000010001");
        rights("ADMIN", "11111111111111");
        tc.conn().trace().setEnabled(true);
    }

    void employee(const char* id, const char* last, const char* first, const char* dept)
    {
        QVariantMap master{{"EmployeeID", QString::fromUtf8(id)},
                           {"LastName", QString::fromUtf8(last)},
                           {"AccessCode", components::ScrambleAccessCode(tc.ctx.local, QStringLiteral("pw"))}};
        QVariantMap main{{"EmployeeID", QString::fromUtf8(id)},
                         {"LastName", QString::fromUtf8(last)},
                         {"OriginalDepartment", QString::fromUtf8(dept)}};
        if (first) {
            master.insert(QStringLiteral("FirstName"), QString::fromUtf8(first));
            main.insert(QStringLiteral("FirstName"), QString::fromUtf8(first));
        }
        tc.database.insert(QStringLiteral("PASSWORD..tbpasswordmaster"), master);
        tc.database.insert(QStringLiteral("PASSWORD..tbPasswordMain"), main);
    }
    void rights(const char* id, const char* switches)
    {
        QVariantMap row{{"EmpID", QString::fromLatin1(id)}};
        for (int i = 0; i < 14; ++i)
            row.insert(QString::fromLatin1(kColumns[i]), switches[i] == '1' ? 1 : 0);
        tc.database.insert(QStringLiteral("HEMODIALYSIS..tbHemoUserSetting"), row);
    }
    QString stored(const char* id)
    {
        QString s;
        for (const char* c : kColumns) {
            const QVariant v = tc.database.scalar(
                QStringLiteral("select %1 from HEMODIALYSIS..tbHemoUserSetting where EmpID = ?").arg(QLatin1String(c)),
                {QString::fromLatin1(id)});
            s += v.isNull() ? u'-' : (v.toInt() ? u'1' : u'0');
        }
        return s;
    }

    // Types a code into the editor's box and presses Enter; `act` works the search window.
    void search(frmUserSetting& f, const QString& code, std::function<void(frmUserSearching&)> act)
    {
        tc.modal.then([act](QDialog& d) {
            act(dynamic_cast<frmUserSearching&>(d));
            return d.result();
        });
        f.txtSeach->setFocus();
        f.txtSeach->setText(code);
        QTest::keyClick(f.txtSeach, Qt::Key_Return);
    }
    // Picks an employee by code through the search window.
    void pick(frmUserSetting& f, const QString& code)
    {
        search(f, code, [](frmUserSearching& s) { s.cmdSelect->click(); });
    }

    static QStringList listed(const frmUserSearching& s)
    {
        QStringList rows;
        for (int r = 0; r < s.mshflexList->rowCount(); ++r)
            rows << s.mshflexList->item(r, 1)->text() + u'|' + s.mshflexList->item(r, 2)->text();
        return rows;
    }

    test::TestContext tc;
};

TEST_F(UserSettingTest, OpensWithNobodyPickedAndEverythingDisabled)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("  User Setting"));
    EXPECT_TRUE(f.txtEmpID->text().isEmpty());
    EXPECT_FALSE(f.fraOptions->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.chkAll->isEnabled());
    EXPECT_EQ(ticks(f), QStringLiteral("00000000000000"));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(UserSettingTest, PickingLoadsTheStoredSwitchesAndAnEmployeeWithoutARowShowsAllClear)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    pick(f, QStringLiteral("e01")); // the code in any letter case
    EXPECT_EQ(f.txtSeach->text(), QStringLiteral("E01"));
    EXPECT_EQ(f.txtEmpID->text(), QStringLiteral("E01"));
    EXPECT_EQ(f.txtEmpName->text(), QStringLiteral("ABAD , ANA"));
    EXPECT_EQ(ticks(f), QStringLiteral("10100000010001"));
    EXPECT_TRUE(f.fraOptions->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());

    // Right after, an employee with no row: every box clear, still editable.
    pick(f, QStringLiteral("E02"));
    EXPECT_EQ(f.txtEmpID->text(), QStringLiteral("E02"));
    EXPECT_EQ(ticks(f), QStringLiteral("00000000000000"));
    EXPECT_TRUE(f.cmdSave->isEnabled());

    // A Null switch counts as off.
    tc.conn().execute(
        QStringLiteral("update HEMODIALYSIS..tbHemoUserSetting set isRegister = NULL where EmpID = 'E01'"));
    pick(f, QStringLiteral("E01"));
    EXPECT_EQ(ticks(f), QStringLiteral("00100000010001"));
}

TEST_F(UserSettingTest, CloseInTheSearchLeavesTheEditorAsItWas)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    pick(f, QStringLiteral("E01"));
    search(f, QStringLiteral("E02"), [](frmUserSearching& s) { s.cmdClose->click(); });
    EXPECT_EQ(f.txtEmpID->text(), QStringLiteral("E01"));
    EXPECT_EQ(f.txtEmpName->text(), QStringLiteral("ABAD , ANA"));
    EXPECT_EQ(ticks(f), QStringLiteral("10100000010001"));
}

TEST_F(UserSettingTest, SearchByCodeIgnoresTheDepartmentAndByLastNameKeepsDepartments00And9)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    QStringList byCode, byPrefix, byBlank, byFolded, byNone;
    search(f, QStringLiteral("E03"), [&](frmUserSearching& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("  User Searching"));
        EXPECT_EQ(s.txtSearchID->text(), QStringLiteral("E03")); // the editor's code, searched on opening
        byCode = listed(s);
        QTest::keyClicks(s.txtSearchName, QStringLiteral("ab"));
        QTest::keyClick(s.txtSearchName, Qt::Key_Return);
        byPrefix = listed(s);
        s.txtSearchName->clear();
        QTest::keyClick(s.txtSearchName, Qt::Key_Return);
        byBlank = listed(s);
        s.txtSearchName->setText(QStringLiteral("muñ"));
        QTest::keyClick(s.txtSearchName, Qt::Key_Return);
        byFolded = listed(s);
        s.txtSearchID->setText(QStringLiteral("NOBODY"));
        QTest::keyClick(s.txtSearchID, Qt::Key_Return);
        byNone = listed(s);
        s.cmdClose->click();
    });
    EXPECT_EQ(byCode, QStringList{QStringLiteral("E03|ABRAHAM , CARLOS")}); // department 5, found by code
    EXPECT_EQ(byPrefix, (QStringList{QStringLiteral("E01|ABAD , ANA"), QStringLiteral("E02|ABELLA , BENITO")}));
    EXPECT_EQ(byBlank, (QStringList{QStringLiteral("E01|ABAD , ANA"), QStringLiteral("E02|ABELLA , BENITO"),
                                    QStringLiteral("ADMIN|ADMINISTRADOR , AURORA"), QStringLiteral("E04|MUÑOZ , DIEGO"),
                                    QStringLiteral("E05|ZAMORA , ")}));
    EXPECT_EQ(byFolded, QStringList{QStringLiteral("E04|MUÑOZ , DIEGO")});
    EXPECT_TRUE(byNone.isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(UserSettingTest, TheSearchBoxesTrimThemselvesWhenTheFocusLeaves)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    auto leave = [](QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    };
    f.txtSeach->setText(QStringLiteral("  E01 "));
    leave(f.txtSeach);
    EXPECT_EQ(f.txtSeach->text(), QStringLiteral("E01"));
    QStringList found;
    search(f, QString(), [&](frmUserSearching& s) {
        for (QLineEdit* box : {s.txtSearchID, s.txtSearchName}) {
            box->setText(QStringLiteral(" ab "));
            leave(box);
            EXPECT_EQ(box->text(), QStringLiteral("ab"));
        }
        QTest::keyClick(s.txtSearchName, Qt::Key_Return);
        found = listed(s);
        s.cmdClose->click();
    });
    EXPECT_EQ(found.size(), 2);
}

TEST_F(UserSettingTest, DoubleClickPicksTheRowAndAnEmptyListPicksNobody)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    search(f, QString(), [](frmUserSearching& s) {
        s.txtSearchName->setText(QStringLiteral("ZAM"));
        QTest::keyClick(s.txtSearchName, Qt::Key_Return);
        ASSERT_EQ(s.mshflexList->rowCount(), 1);
        emit s.mshflexList->cellDoubleClicked(0, 2);
    });
    EXPECT_EQ(f.txtEmpID->text(), QStringLiteral("E05"));
    EXPECT_EQ(f.txtEmpName->text(), QStringLiteral("ZAMORA , "));

    search(f, QStringLiteral("NOBODY"), [](frmUserSearching& s) { s.cmdSelect->click(); });
    EXPECT_TRUE(f.txtEmpID->text().isEmpty());
    EXPECT_TRUE(f.txtSeach->text().isEmpty());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.fraOptions->isEnabled());
}

TEST_F(UserSettingTest, TypedWildcardsMatchThemselves)
{
    employee("E06", "AB%CD", "EVA", "9");
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    QList<QStringList> found;
    search(f, QString(), [&](frmUserSearching& s) {
        for (const char* typed : {"AB%", "_B", "[A]"}) {
            s.txtSearchName->setText(QString::fromLatin1(typed));
            QTest::keyClick(s.txtSearchName, Qt::Key_Return);
            found.append(listed(s));
        }
        s.cmdClose->click();
    });
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].size(), 1) << found[0].join(u',').toStdString(); // AB%CD only, not ABAD or ABELLA
    EXPECT_TRUE(found[1].isEmpty()) << found[1].join(u',').toStdString();
    EXPECT_TRUE(found[2].isEmpty()) << found[2].join(u',').toStdString();
}

TEST_F(UserSettingTest, HostileSearchTextIsSentAsAValue)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    const QStringList inputs = test::hostileInputs();
    search(f, QString(), [&](frmUserSearching& s) {
        for (const QString& text : inputs) {
            SCOPED_TRACE(text.toStdString());
            for (QLineEdit* box : {s.txtSearchID, s.txtSearchName}) {
                box->clear();
                test::typeText(box, text);
                QTest::keyClick(box, Qt::Key_Return);
            }
        }
        s.cmdClose->click();
    });
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(u'\n').toStdString();
    // One statement text for every search; the typed text travels only as its value.
    for (const char* table : {"Password..tbpasswordmaster", "Password..tbPasswordMain"}) {
        const auto calls = tc.conn().trace().matching(QString::fromLatin1(table));
        QSet<QString> statements;
        QStringList sent;
        for (const auto& call : calls) {
            statements.insert(call.text);
            sent << call.values.value(0).toString();
        }
        EXPECT_EQ(statements.size(), 1) << table;
        for (const QString& text : inputs)
            EXPECT_TRUE(sent.contains(text) || sent.contains(components::codefinder::likeLiteral(text) + u'%'))
                << table << " " << text.toStdString();
    }
    EXPECT_EQ(tc.database.count(QStringLiteral("PASSWORD..tbPasswordMain")), 6);
}

TEST_F(UserSettingTest, SelectAllTicksEveryBoxAndClearingItClearsThemAll)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    pick(f, QStringLiteral("E01"));
    ASSERT_TRUE(f.chkAll->isEnabled());
    f.chkAll->click();
    EXPECT_EQ(ticks(f), QStringLiteral("11111111111111"));
    f.chkAll->click();
    EXPECT_EQ(ticks(f), QStringLiteral("00000000000000"));
}

TEST_F(UserSettingTest, SaveSendsTheFifteenValuesClearsTheEditorAndThePickShowsWhatWasSaved)
{
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    pick(f, QStringLiteral("E02")); // no rights row yet
    f.chkCashAssessment->click();
    f.chkReports->click();
    f.chkReturnMedSup->click();
    f.cmdSave->click();

    const auto calls = tc.conn().trace().matching(QStringLiteral("sp_Hemo_SaveUserSetting"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].values,
              (QVariantList{"E02", "0", "1", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "1"}));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("User Settings Successfully Saved! "));
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_EQ(stored("E02"), QStringLiteral("01000001000001"));

    // Cleared: nobody picked, Save disabled until another pick.
    EXPECT_TRUE(f.txtSeach->text().isEmpty());
    EXPECT_TRUE(f.txtEmpName->text().isEmpty());
    EXPECT_TRUE(f.txtEmpID->text().isEmpty());
    EXPECT_EQ(ticks(f), QStringLiteral("00000000000000"));
    EXPECT_FALSE(f.chkAll->isChecked());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.fraOptions->isEnabled());

    pick(f, QStringLiteral("E02"));
    EXPECT_EQ(ticks(f), QStringLiteral("01000001000001"));
    // An existing row is overwritten, never a second one added.
    f.chkAll->click();
    f.cmdSave->click();
    EXPECT_EQ(stored("E02"), QStringLiteral("11111111111111"));
    EXPECT_EQ(
        tc.database.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemoUserSetting where EmpID = 'E02'"))
            .toInt(),
        1);
}

TEST_F(UserSettingTest, AFailedSaveShowsTheErrorAndKeepsTheBoxes)
{
    tc.conn().execute(
        QStringLiteral("CREATE TRIGGER HEMODIALYSIS..trg_rights_locked BEFORE UPDATE ON tbHemoUserSetting "
                       "BEGIN SELECT RAISE(ABORT, 'rights are locked'); END"));
    frmUserSetting f(tc.ctx, nullptr);
    f.show();
    pick(f, QStringLiteral("E01"));
    f.chkRegister->click();
    f.chkMaintenance->click();
    const QString edited = ticks(f);
    f.cmdSave->click();

    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_TRUE(tc.messages.last().text.contains(QStringLiteral("rights are locked")));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::None);
    EXPECT_EQ(stored("E01"), QStringLiteral("10100000010001"));
    EXPECT_EQ(ticks(f), edited);
    EXPECT_EQ(f.txtEmpID->text(), QStringLiteral("E01"));
    EXPECT_TRUE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.isVisible());

    // Once the fault is gone the same boxes save.
    tc.conn().execute(QStringLiteral("DROP TRIGGER HEMODIALYSIS..trg_rights_locked"));
    f.cmdSave->click();
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("User Settings Successfully Saved! "));
    EXPECT_EQ(stored("E01"), edited);
}

TEST_F(UserSettingTest, SavingOnesOwnRightsAppliesThemToTheMainWindowAtOnce)
{
    // The signed-in employee is ADMIN (every right).
    components::ActiveUser user(tc.ctx, [this] { return tc.database.openAnother(); });
    user.PasswordDeptCode = QStringLiteral("9");
    shelltest::answerLogin(tc.modal, QStringLiteral("ADMIN"), QStringLiteral("pw"));
    user.ShowMain();
    ASSERT_TRUE(user.Connected());
    tc.ctx.session.gActiveUser = &user;
    shell::frmMain main(tc.ctx);
    shell::ApplyUserRights(tc.ctx, main, user.EmployeeCode());
    ASSERT_TRUE(main.cmdRegister->isEnabled());
    ASSERT_TRUE(main.cmdPostCharge->isEnabled());

    frmUserSetting f(tc.ctx, &main);
    f.show();
    // Another employee's rights leave the window as the signed-in employee's row says.
    pick(f, QStringLiteral("E01"));
    f.chkAll->click();
    f.chkAll->click();
    f.cmdSave->click();
    EXPECT_TRUE(main.cmdRegister->isEnabled());

    pick(f, QStringLiteral("ADMIN"));
    f.chkRegister->click();
    f.chkPostCharge->click();
    f.cmdSave->click();
    EXPECT_FALSE(main.cmdRegister->isEnabled());
    EXPECT_FALSE(main.cmdPostCharge->isEnabled());
    EXPECT_TRUE(main.cmdCash->isEnabled());
    tc.ctx.session.gActiveUser = nullptr;
}

} // namespace
