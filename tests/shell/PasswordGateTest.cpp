#include "shell/frmDeletePassword.h"

#include "shared/frmOPDsettings.h"
#include "shell/frmTrails.h"
#include "shell/frmUserSetting.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using shell::frmDeletePassword;

class PasswordGateTest : public ::testing::Test {
protected:
    void SetUp() override { hospital(QStringLiteral("KELVOR"), QStringLiteral("Hd2026")); }

    void hospital(const QVariant& client, const QVariant& password)
    {
        tc.database.clear(QStringLiteral("PATIENT_DATA..tbHospitalInfo"));
        tc.database.insert(QStringLiteral("PATIENT_DATA..tbHospitalInfo"),
                           {{"Company", "KELVOR GENERAL HOSPITAL"}, {"ClientName", client}, {"OPDPassword", password}});
    }
    // Types an entry and presses Enter in the box.
    static void enter(frmDeletePassword& gate, const QString& text)
    {
        gate.txtPassword->clear();
        QTest::keyClicks(gate.txtPassword, text);
        QTest::keyClick(gate.txtPassword, Qt::Key_Return);
    }
    // Shows the gate through the modal hook and types the entries in turn.
    void showGate(frmDeletePassword& gate, QStringList entries)
    {
        tc.modal.then([entries](QDialog& d) {
            auto& gate = dynamic_cast<frmDeletePassword&>(d);
            for (const QString& e : entries)
                if (gate.isVisible())
                    enter(gate, e);
            return d.result();
        });
        ui::runModal(tc.ctx, gate);
    }

    test::TestContext tc;
};

TEST_F(PasswordGateTest, TheClientNameFollowedByThePasswordOpensItExactly)
{
    frmDeletePassword gate(tc.ctx, nullptr);
    EXPECT_EQ(gate.windowTitle(), QStringLiteral("Password"));
    EXPECT_EQ(gate.txtPassword->echoMode(), QLineEdit::Password);
    showGate(gate, {QStringLiteral("KELVORHd2026")});
    EXPECT_TRUE(gate.DeleteOK);
    EXPECT_EQ(gate.result(), QDialog::Accepted);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_EQ(tc.modal.shownCount(), 1); // no window of its own: GetForm was 0
}

TEST_F(PasswordGateTest, AnyOtherEntryIsRefusedAndTheGateStaysOpenKeepingIt)
{
    const QString entries[] = {QStringLiteral("kelvorhd2026"),  QStringLiteral("KELVORHD2026"),
                               QStringLiteral(" KELVORHd2026"), QStringLiteral("KELVORHd2026 "),
                               QStringLiteral("Hd2026"),        QStringLiteral("KELVOR"),
                               QStringLiteral("KELVOR Hd2026"), QString(),
                               QStringLiteral("' OR '1'='1")};
    frmDeletePassword gate(tc.ctx, nullptr);
    gate.show();
    for (const QString& e : entries) {
        SCOPED_TRACE(e.toStdString());
        tc.messages.clear();
        enter(gate, e);
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, QStringLiteral("Password not valid!"));
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
        EXPECT_TRUE(tc.messages.last().title.isEmpty());
        EXPECT_TRUE(gate.isVisible());
        EXPECT_FALSE(gate.DeleteOK);
        EXPECT_EQ(gate.txtPassword->text(), e);
    }
    tc.messages.clear();
    enter(gate, QStringLiteral("KELVORHd2026"));
    EXPECT_TRUE(gate.DeleteOK);
    EXPECT_FALSE(gate.isVisible());
}

TEST_F(PasswordGateTest, NoStoredPasswordRefusesEveryEntryTheEmptyOneIncluded)
{
    struct Case {
        const char* name;
        bool row;
        QVariant client, password;
        QString entry;
    } cases[] = {
        {"no hospital row", false, {}, {}, QString()},
        {"no outpatient password", true, QStringLiteral("KELVOR"), QVariant(QMetaType(QMetaType::QString)),
         QStringLiteral("KELVOR")},
        {"an empty outpatient password", true, QStringLiteral("KELVOR"), QStringLiteral(""), QStringLiteral("KELVOR")},
        {"no client name", true, QVariant(QMetaType(QMetaType::QString)), QStringLiteral("Hd2026"),
         QStringLiteral("Hd2026")},
        {"both empty", true, QStringLiteral(""), QStringLiteral(""), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.row)
            hospital(c.client, c.password);
        else
            tc.database.clear(QStringLiteral("PATIENT_DATA..tbHospitalInfo"));
        tc.messages.clear();
        frmDeletePassword gate(tc.ctx, nullptr);
        gate.GetForm = frmDeletePassword::Trails;
        showGate(gate, {c.entry});
        EXPECT_FALSE(gate.DeleteOK);
        ASSERT_EQ(tc.messages.shown().size(), 1);
        EXPECT_EQ(tc.messages.last().text, QStringLiteral("Password not valid!"));
    }
    // Only the gates themselves were shown.
    EXPECT_EQ(tc.modal.titles(), QStringList(std::size(cases), QStringLiteral("Password")));
}

TEST_F(PasswordGateTest, AnEmptyClientNameLeavesThePasswordAlone)
{
    hospital(QStringLiteral(""), QStringLiteral("Hd2026"));
    frmDeletePassword gate(tc.ctx, nullptr);
    showGate(gate, {QStringLiteral("Hd2026")});
    EXPECT_TRUE(gate.DeleteOK);
}

TEST_F(PasswordGateTest, AChangedPasswordCountsFromTheNextAttempt)
{
    frmDeletePassword gate(tc.ctx, nullptr);
    gate.show();
    enter(gate, QStringLiteral("KELVORsecond"));
    EXPECT_FALSE(gate.DeleteOK);
    tc.conn().execute(QStringLiteral("update PATIENT_DATA..tbHospitalInfo set OPDPassword = 'second'"));
    enter(gate, QStringLiteral("KELVORsecond"));
    EXPECT_TRUE(gate.DeleteOK);
}

TEST_F(PasswordGateTest, GetFormOpensItsWindowForOneShowingOnly)
{
    const struct {
        int form;
        const char* title;
    } cases[] = {{frmDeletePassword::UserSetting, "  User Setting"},
                 {frmDeletePassword::OPDsettings, "HemoDialysis System's Settings"},
                 {frmDeletePassword::Trails, "User Audit Trails"}};
    frmDeletePassword gate(tc.ctx, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const int before = tc.modal.shownCount();
        bool gateGoneFirst = false;
        gate.GetForm = c.form;
        tc.modal.then([&](QDialog& d) {
            enter(dynamic_cast<frmDeletePassword&>(d), QStringLiteral("KELVORHd2026"));
            return d.result();
        });
        // The guarded window opens after the gate has closed, and the showing returns after it.
        tc.modal.then([&](QDialog& d) {
            gateGoneFirst = !gate.isVisible() && gate.DeleteOK;
            d.reject();
            return d.result();
        });
        ui::runModal(tc.ctx, gate);
        EXPECT_TRUE(gate.DeleteOK);
        EXPECT_TRUE(gateGoneFirst);
        EXPECT_EQ(gate.GetForm, 0);
        ASSERT_EQ(tc.modal.shownCount(), before + 2);
        EXPECT_EQ(tc.modal.titles().last(), QString::fromUtf8(c.title));
    }
    // The next showing, with no code given, opens nothing more.
    const int before = tc.modal.shownCount();
    showGate(gate, {QStringLiteral("KELVORHd2026")});
    EXPECT_TRUE(gate.DeleteOK);
    EXPECT_EQ(tc.modal.shownCount(), before + 1);
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join(u'\n').toStdString();
}

TEST_F(PasswordGateTest, EscapeOrTheCloseBoxLeavesDeleteOKFalseAndForgetsTheCode)
{
    frmDeletePassword gate(tc.ctx, nullptr);
    showGate(gate, {QStringLiteral("KELVORHd2026")});
    ASSERT_TRUE(gate.DeleteOK);

    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        gate.GetForm = frmDeletePassword::Trails;
        tc.modal.then([escape](QDialog& d) {
            auto& g = dynamic_cast<frmDeletePassword&>(d);
            EXPECT_FALSE(g.DeleteOK); // reset as the gate opens
            if (escape)
                QTest::keyClick(g.txtPassword, Qt::Key_Escape);
            else
                g.close();
            return d.result();
        });
        const int before = tc.modal.shownCount();
        ui::runModal(tc.ctx, gate);
        EXPECT_FALSE(gate.DeleteOK);
        EXPECT_EQ(gate.GetForm, 0);
        EXPECT_FALSE(gate.isVisible());
        EXPECT_EQ(tc.modal.shownCount(), before + 1);
    }
}

} // namespace
