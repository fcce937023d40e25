#include "support/TestDatabase.h"

#include "db/Error.h"
#include "ui/ErrorBoundary.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

const QString kTable = QStringLiteral("HEMODIALYSIS..tbBoundaryProbe");
const QString kAction = QStringLiteral("save the entry");

// A window whose Save button writes one row inside a transaction; what the
// click does after writing is up to the test.
class ProbeWindow : public QWidget {
public:
    explicit ProbeWindow(core::AppContext& ctx) : ctx_(ctx)
    {
        auto* layout = new QVBoxLayout(this);
        txtValue = new QLineEdit(this);
        cmdSave = new QPushButton(QStringLiteral("&Save"), this);
        layout->addWidget(txtValue);
        layout->addWidget(cmdSave);
        connect(cmdSave, &QPushButton::clicked, this,
                [this] { lastResult = ui::guarded(ctx_, this, kAction, [this] { cmdSave_Click(); }); });
    }

    std::function<void()> afterWrite; // throws to fail the save
    QLineEdit* txtValue;
    QPushButton* cmdSave;
    bool lastResult = false;

private:
    void cmdSave_Click()
    {
        auto tx = ctx_.db().transaction(db::TransactionMode::Immediate);
        ctx_.db().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbBoundaryProbe (v) VALUES (?)"),
                          {txtValue->text()});
        if (afterWrite)
            afterWrite();
        tx.commit();
    }

    core::AppContext& ctx_;
};

class ErrorBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tc.conn().execute(
            QStringLiteral("CREATE TABLE HEMODIALYSIS..tbBoundaryProbe (id INTEGER PRIMARY KEY, v TEXT)"));
    }
    int rows(const QString& v)
    {
        return tc.database.scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbBoundaryProbe WHERE v = ?"), {v})
            .toInt();
    }
    void clickSave(ProbeWindow& w, const QString& value)
    {
        w.txtValue->setText(value);
        QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    }

    test::TestContext tc;
};

TEST_F(ErrorBoundaryTest, DatabaseErrorRollsBackIsShownAndTheWindowStaysUsable)
{
    ProbeWindow w(tc.ctx);
    w.show();
    const db::Error failure(QStringLiteral("save the entry"), QStringLiteral("INSERT INTO ..."),
                            QStringLiteral("UNIQUE constraint failed"));
    w.afterWrite = [&] { throw failure; };

    clickSave(w, QStringLiteral("first"));

    EXPECT_FALSE(w.lastResult);
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, failure.userMessage());
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(rows(QStringLiteral("first")), 0);
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.cmdSave->isEnabled());

    w.afterWrite = nullptr;
    clickSave(w, QStringLiteral("second"));

    EXPECT_TRUE(w.lastResult);
    EXPECT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(rows(QStringLiteral("second")), 1);
    EXPECT_EQ(tc.database.count(kTable), 1);
}

TEST_F(ErrorBoundaryTest, AnyExceptionIsCaughtWithTheActionInItsMessage)
{
    const struct {
        const char* name;
        std::function<void()> thrower;
        QString text;
    } cases[] = {
        {"runtime_error", [] { throw std::runtime_error("disk full"); },
         QStringLiteral("Could not save the entry.\n\ndisk full")},
        {"bad_alloc", [] { throw std::bad_alloc(); }, QStringLiteral("Could not save the entry.\n\nstd::bad_alloc")},
        {"unknown", [] { throw 42; }, QStringLiteral("Could not save the entry.")},
    };
    ProbeWindow w(tc.ctx);
    w.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tc.messages.clear();
        w.afterWrite = c.thrower;
        clickSave(w, QString::fromLatin1(c.name));
        EXPECT_FALSE(w.lastResult);
        EXPECT_EQ(tc.messages.texts(), QStringList{c.text});
        EXPECT_EQ(rows(QString::fromLatin1(c.name)), 0);
        EXPECT_FALSE(tc.conn().inTransaction());
        EXPECT_TRUE(w.cmdSave->isEnabled());
    }
}

TEST_F(ErrorBoundaryTest, LevelsLeftOpenOutsideTheHandlerAreRolledBackToo)
{
    // A transaction kept by a window across events (not unwound by the throw),
    // with a savepoint open inside it.
    std::unique_ptr<db::Transaction> kept;
    std::unique_ptr<db::Transaction> inner;
    const bool ok = ui::guarded(tc.ctx, nullptr, kAction, [&] {
        kept = std::make_unique<db::Transaction>(tc.conn());
        tc.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbBoundaryProbe (v) VALUES (?)"), {"outer"});
        inner = std::make_unique<db::Transaction>(tc.conn());
        tc.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbBoundaryProbe (v) VALUES (?)"), {"inner"});
        tc.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbNoSuchTable (v) VALUES (?)"), {"x"});
    });

    EXPECT_FALSE(ok);
    EXPECT_FALSE(tc.conn().inTransaction());
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
    EXPECT_EQ(tc.database.count(kTable), 0);

    // The stale guards go quietly, and a later commit by them cannot write anything.
    EXPECT_THROW(kept->commit(), db::Error);
    inner.reset();
    kept.reset();
    EXPECT_EQ(tc.database.count(kTable), 0);
}

TEST_F(ErrorBoundaryTest, ANestedHandlerLeavesTheOuterTransactionToItsOwner)
{
    // A handler that fails while an outer action (e.g. one waiting on a dialog)
    // holds its transaction rolls back only its own work.
    auto outer = tc.conn().transaction();
    tc.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbBoundaryProbe (v) VALUES (?)"), {"outer"});
    const bool ok = ui::guarded(tc.ctx, nullptr, kAction, [&] {
        auto inner = tc.conn().transaction();
        tc.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbBoundaryProbe (v) VALUES (?)"), {"inner"});
        tc.conn().execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbNoSuchTable (v) VALUES (?)"), {"x"});
        inner.commit();
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(tc.conn().inTransaction());
    outer.commit();
    EXPECT_EQ(tc.database.count(kTable), 1);
}

TEST_F(ErrorBoundaryTest, NeverThrowsWithoutAMessageServiceOrConnection)
{
    struct FailingMessages : ui::Messages {
        ui::Answer show(QWidget*, const QString&, const QString&, ui::Icon, ui::Buttons,
                        std::optional<ui::Answer>) override
        {
            throw std::runtime_error("no screen");
        }
    } failing;

    core::AppContext bare; // no connection, no messages
    bool ok = true;
    EXPECT_NO_THROW(ok = ui::guarded(bare, nullptr, kAction, [] { throw std::runtime_error("x"); }));
    EXPECT_FALSE(ok);

    bare.messages = &failing;
    EXPECT_NO_THROW(ok = ui::guarded(bare, nullptr, kAction, [] { throw 1; }));
    EXPECT_FALSE(ok);

    EXPECT_TRUE(ui::guarded(bare, nullptr, kAction, [] {}));
    EXPECT_TRUE(ui::guarded(bare, nullptr, kAction, {})); // an empty handler does nothing
}

TEST_F(ErrorBoundaryTest, ConnectGuardedCatchesPassesArgumentsAndEndsWithItsWindow)
{
    auto window = std::make_unique<QWidget>();
    auto* edit = new QLineEdit(window.get());
    auto* button = new QPushButton(window.get());
    button->setCheckable(true);
    QStringList seen;
    bool checked = false;
    ui::connectGuarded(tc.ctx, edit, &QLineEdit::textChanged, window.get(), kAction, [&](const QString& text) {
        seen.append(text);
        if (text == QStringLiteral("bad"))
            throw db::Error(QStringLiteral("find the patient"), QString(), QStringLiteral("locked"));
    });
    ui::connectGuarded(tc.ctx, button, &QPushButton::clicked, window.get(), kAction, [&](bool on) { checked = on; });
    int plainClicks = 0;
    ui::connectGuarded(tc.ctx, button, &QPushButton::clicked, window.get(), kAction, [&] { ++plainClicks; });

    edit->setText(QStringLiteral("bad"));
    edit->setText(QStringLiteral("good"));
    button->click();

    EXPECT_EQ(seen, (QStringList{QStringLiteral("bad"), QStringLiteral("good")}));
    EXPECT_EQ(tc.messages.texts(), QStringList{QStringLiteral("Could not find the patient.\n\nlocked")});
    EXPECT_TRUE(checked);
    EXPECT_EQ(plainClicks, 1);

    // Without a window the sender's life bounds the connection.
    QLineEdit lone;
    int loneCalls = 0;
    ui::connectGuarded(tc.ctx, &lone, &QLineEdit::textChanged, nullptr, kAction, [&] { ++loneCalls; });
    lone.setText(QStringLiteral("x"));
    EXPECT_EQ(loneCalls, 1);

    // A connection made for a window that is gone no longer fires.
    QLineEdit outside;
    int afterClose = 0;
    auto* gone = new QWidget;
    ui::connectGuarded(tc.ctx, &outside, &QLineEdit::textChanged, gone, kAction, [&] { ++afterClose; });
    delete gone;
    outside.setText(QStringLiteral("y"));
    EXPECT_EQ(afterClose, 0);
}

} // namespace
