#include "components/logon/ActiveUser.h"
#include "components/logon/ScrambleAccessCode.h"
#include "components/logon/frmLogin.h"
#include "db/Error.h"
#include "support/TestDatabase.h"

#include "support/HostileInputs.h"
#include "support/Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using components::ActiveUser;
using components::frmLogin;

namespace {

const QString kProcedure = QStringLiteral("HEMODIALYSIS..sp_Check_User_Department_Access");
const QString kRefused = QStringLiteral("Invalid employee code or access code.");

frmLogin& loginOf(QDialog& d)
{
    auto* f = qobject_cast<frmLogin*>(&d);
    if (!f)
        throw std::logic_error("not the log-in dialog");
    return *f;
}

// Types into the two boxes as a user would and presses OK.
void attempt(frmLogin& f, const QString& code, const QString& access)
{
    f.txtEmployeeCode->setText(QString());
    f.txtAccessCode->setText(QString());
    test::typeText(f.txtEmployeeCode, code);
    test::typeText(f.txtAccessCode, access);
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
}

class ActiveUserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        addEmployee(QStringLiteral("N01"), QStringLiteral("Maria"), QStringLiteral("Santos"), QStringLiteral("nurse"));
        user = std::make_unique<ActiveUser>(tc.ctx, [this]() -> std::unique_ptr<db::Connection> {
            ++connects;
            if (failConnect)
                throw db::Error(QStringLiteral("open the database"), QString(), QStringLiteral("unable to open"));
            auto c = tc.database.openAnother();
            c->trace().setEnabled(true);
            opened = c.get();
            return c;
        });
        user->PasswordDeptCode = QStringLiteral("9");
    }

    void addEmployee(const QString& id, const QString& first, const QString& last, const QString& access,
                     const QString& dept = QStringLiteral("9"))
    {
        const QString stored = components::ScrambleAccessCode(tc.ctx.local, access);
        tc.database.insert(QStringLiteral("PASSWORD..tbpasswordmaster"), {{QStringLiteral("EmployeeID"), id},
                                                                          {QStringLiteral("FirstName"), first},
                                                                          {QStringLiteral("LastName"), last},
                                                                          {QStringLiteral("AccessCode"), stored}});
        tc.database.insert(QStringLiteral("PASSWORD..tbPasswordMain"), {{QStringLiteral("EmployeeID"), id},
                                                                        {QStringLiteral("FirstName"), first},
                                                                        {QStringLiteral("LastName"), last},
                                                                        {QStringLiteral("OriginalDepartment"), dept}});
    }

    QList<db::TraceEntry> checks() const
    {
        return opened ? opened->trace().matching(kProcedure) : QList<db::TraceEntry>{};
    }

    test::TestContext tc;
    std::unique_ptr<ActiveUser> user;
    db::EmbeddedConnection* opened = nullptr;
    int connects = 0;
    bool failConnect = false;
};

TEST_F(ActiveUserTest, EmployeeCodeIsTheCodeAsStored)
{
    // The rights and log-in rows are keyed by the stored code, whatever case is typed.
    addEmployee(QStringLiteral("Nu02"), QStringLiteral("Ana"), QStringLiteral("Cruz"), QStringLiteral("x1"));
    tc.modal.then([&](QDialog& d) {
        attempt(loginOf(d), QStringLiteral("nu02"), QStringLiteral("x1"));
        return d.result();
    });
    user->ShowMain();
    ASSERT_TRUE(user->Connected());
    EXPECT_EQ(user->EmployeeCode(), QStringLiteral("Nu02"));
}

TEST_F(ActiveUserTest, RightCodeConnectsWithTheName)
{
    QString accessAfter = QStringLiteral("not read");
    tc.modal.then([&](QDialog& d) {
        frmLogin& f = loginOf(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Log In"));
        EXPECT_EQ(f.txtAccessCode->echoMode(), QLineEdit::Password);
        attempt(f, QStringLiteral(" n01 "), QStringLiteral("nurse"));
        EXPECT_EQ(f.txtEmployeeCode->text(), QStringLiteral(" N01 ")); // upper-cased as typed
        accessAfter = f.txtAccessCode->text();
        return d.result();
    });
    user->ShowMain();

    EXPECT_TRUE(user->Connected());
    EXPECT_EQ(user->EmployeeCode(), QStringLiteral("N01"));
    EXPECT_EQ(user->EmployeeName(), QStringLiteral("Maria Santos"));
    EXPECT_EQ(user->sqlconnection(), opened);
    EXPECT_TRUE(accessAfter.isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty());

    const auto calls = checks();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].kind, db::TraceEntry::Kind::Procedure);
    EXPECT_EQ(calls[0].values, (QVariantList{QStringLiteral("N01"), QStringLiteral("***"), QStringLiteral("9")}));

    // The log-on values for reports give nothing secret.
    EXPECT_TRUE(user->ServerName().isEmpty());
    EXPECT_EQ(user->Database(), tc.database.folder());
    EXPECT_TRUE(user->UserId().isEmpty());
    EXPECT_TRUE(user->serverpassword().isEmpty());
    EXPECT_TRUE(user->password().isEmpty());
}

TEST_F(ActiveUserTest, WrongCodeIsRefusedCountedAndCanBeCorrected)
{
    tc.modal.then([&](QDialog& d) {
        frmLogin& f = loginOf(d);
        attempt(f, QStringLiteral("N01"), QStringLiteral("nurses"));
        EXPECT_EQ(f.failedAttempts(), 1);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_TRUE(f.txtAccessCode->text().isEmpty());
        EXPECT_EQ(f.focusWidget(), f.txtAccessCode);
        EXPECT_EQ(f.txtEmployeeCode->text(), QStringLiteral("N01")); // the code stays for the retry
        EXPECT_EQ(tc.messages.texts(), QStringList{kRefused});

        attempt(f, QStringLiteral("N01"), QStringLiteral("nurse"));
        return d.result();
    });
    user->ShowMain();

    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Information);
    EXPECT_TRUE(user->Connected());
    EXPECT_EQ(checks().size(), 2);
}

TEST_F(ActiveUserTest, ThreeFailuresCloseTheDialogNotConnected)
{
    addEmployee(QStringLiteral("X09"), QStringLiteral("Other"), QStringLiteral("Unit"), QStringLiteral("nurse"),
                QStringLiteral("4"));
    bool stillOpenAfterTwo = false;
    tc.modal.then([&](QDialog& d) {
        frmLogin& f = loginOf(d);
        attempt(f, QStringLiteral("N01"), QStringLiteral("wrong"));
        attempt(f, QStringLiteral("NOBODY"), QStringLiteral("nurse"));
        stillOpenAfterTwo = f.failedAttempts() == 2 && d.result() == QDialog::Rejected;
        attempt(f, QStringLiteral("X09"), QStringLiteral("nurse")); // right code, other department
        EXPECT_EQ(f.failedAttempts(), 3);
        return d.result();
    });
    user->ShowMain();

    EXPECT_TRUE(stillOpenAfterTwo);
    EXPECT_FALSE(user->Connected());
    EXPECT_TRUE(user->EmployeeCode().isEmpty());
    EXPECT_EQ(tc.messages.texts(), (QStringList{kRefused, kRefused, kRefused}));
    EXPECT_EQ(checks().size(), 3);
}

TEST_F(ActiveUserTest, CancelLeavesNotConnected)
{
    tc.modal.then([&](QDialog& d) {
        frmLogin& f = loginOf(d);
        test::typeText(f.txtEmployeeCode, QStringLiteral("N01"));
        test::typeText(f.txtAccessCode, QStringLiteral("nurse"));
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        EXPECT_TRUE(f.txtAccessCode->text().isEmpty());
        return d.result();
    });
    user->ShowMain();

    EXPECT_FALSE(user->Connected());
    EXPECT_TRUE(checks().isEmpty());
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(ActiveUserTest, ConnectionFailureIsShownWithoutTheDialog)
{
    failConnect = true;
    user->ShowMain();

    EXPECT_FALSE(user->Connected());
    EXPECT_EQ(user->sqlconnection(), nullptr);
    EXPECT_EQ(tc.modal.shownCount(), 0);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
}

TEST_F(ActiveUserTest, TheWaitForAServerShowsAWindowNamingIt)
{
    // What the connector sees of the screen while it waits for the log-in.
    auto shownWhileConnecting = [] {
        QStringList texts;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral("ConnectingWindow"))
                for (const QLabel* l : w->findChildren<QLabel*>())
                    texts << l->text();
        return texts;
    };
    const struct {
        const char* connection;
        QStringList shown;
    } cases[] = {
        {"DRIVER={ODBC Driver 18 for SQL Server};SERVER=10.0.0.5;UID=hd;PWD=x",
         {"Connecting to the server 10.0.0.5, please wait..."}},
        {"DSN=HospitalSQL;UID=hd", {"Connecting to the server HospitalSQL, please wait..."}},
        {"", {}}, // the embedded folder opens at once
    };
    for (const auto& c : cases) {
        tc.ctx.local.serverConnection = QString::fromLatin1(c.connection);
        QStringList seen;
        ActiveUser waiting(tc.ctx, [&]() -> std::unique_ptr<db::Connection> {
            seen = shownWhileConnecting();
            throw db::Error(QStringLiteral("connect to the server"), QString(), QStringLiteral("Login timeout"));
        });
        waiting.ShowMain();
        EXPECT_EQ(seen, c.shown) << c.connection;
        EXPECT_TRUE(shownWhileConnecting().isEmpty()) << c.connection; // gone once the wait is over
    }
    tc.ctx.local.serverConnection.clear();
}

TEST_F(ActiveUserTest, DatabaseErrorWhileCheckingIsShownAndTheDialogStaysUsable)
{
    tc.modal.then([&](QDialog& d) {
        frmLogin& f = loginOf(d);
        // The procedure's table is gone on this connection's database.
        opened->execute(QStringLiteral("DROP TABLE PASSWORD..tbpasswordmaster"));
        attempt(f, QStringLiteral("N01"), QStringLiteral("nurse"));
        EXPECT_EQ(f.failedAttempts(), 0);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_TRUE(f.txtAccessCode->text().isEmpty());
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
        return d.result();
    });
    user->ShowMain();

    EXPECT_FALSE(user->Connected());
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_NE(tc.messages.last().text, kRefused);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
}

TEST_F(ActiveUserTest, HostileInputsAreBoundAndNeverSignIn)
{
    const QStringList inputs = test::hostileInputs();
    for (const QString& input : inputs) {
        QString typed;
        tc.modal.then([&](QDialog& d) {
            frmLogin& f = loginOf(d);
            attempt(f, input, QStringLiteral("nurse"));
            typed = f.txtEmployeeCode->text().trimmed();
            attempt(f, QStringLiteral("N01"), input); // and as an access code
            QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
            return d.result();
        });
        const qsizetype before = checks().size();
        user->ShowMain();

        EXPECT_FALSE(user->Connected()) << input.toStdString();
        const auto calls = checks();
        ASSERT_GE(calls.size(), before + 1) << input.toStdString();
        const db::TraceEntry& first = calls.at(before);
        EXPECT_EQ(first.text, kProcedure);
        EXPECT_EQ(first.values, (QVariantList{typed, QStringLiteral("***"), QStringLiteral("9")}))
            << input.toStdString();
    }
    EXPECT_EQ(connects, 1); // one connection for every showing
    EXPECT_EQ(tc.database.count(QStringLiteral("PASSWORD..tbpasswordmaster")), 1);
    EXPECT_EQ(tc.database.count(QStringLiteral("PASSWORD..tbPasswordMain")), 1);
    for (const auto& m : tc.messages.shown())
        EXPECT_EQ(m.text, kRefused);
}

} // namespace
