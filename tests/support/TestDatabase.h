#pragma once

#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "support/ScriptedMessages.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace test {

// A fresh embedded database in a temporary folder with the whole schema
// (and, when asked, the demo data). The server clock is pinned to a fixed
// moment so that tests do not depend on the time of day.
class TestDatabase {
public:
    explicit TestDatabase(bool demo = false);
    ~TestDatabase();

    db::EmbeddedConnection& conn() { return *conn_; }
    QString folder() const { return dir_.path(); }

    // A second connection on the same folder (concurrency tests).
    std::unique_ptr<db::EmbeddedConnection> openAnother() const;

    // Inserts one row (table and column names must be plain identifiers; values are bound):
    // insert("HEMODIALYSIS..tbHemoUserSetting", {{"EmpID", "X"}, {"isRegister", 1}}).
    void insert(const QString& table, const QVariantMap& values);
    // Deletes every row of a table (to test behaviour on an empty table).
    void clear(const QString& table);
    // The first value of the first row of a query; a Null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    int count(const QString& table);
    // Writes some 4 MiB of rows into a table of their own, whose pages stay in the page cache.
    void fillPageCache();
    // The bytes the connection's page caches hold now.
    int pageCacheUsed();

    static QDateTime pinnedNow(); // 2026-03-02 09:30:00 (a Monday)

private:
    QTemporaryDir dir_;
    std::unique_ptr<db::EmbeddedConnection> conn_;
};

// The schema template shared by the test processes of one build (CTest runs each test case as a
// process of its own), in the build's test-templates folder or the one HD_TEST_TEMPLATES names,
// built when missing; empty when there can be none. TestDatabase copies it.
QString sharedTemplate(bool demo);

// A test's AppContext over its own database, with scripted messages and the
// modal hook installed and the station constants of the unit set.
class TestContext {
public:
    explicit TestContext(bool demo = false);
    ~TestContext();

    TestDatabase database;
    ScriptedMessages messages;
    ScriptedModal modal;
    QTemporaryDir programDir; // ctx.local.programFolder: empty, for the test to fill
    core::AppContext ctx;

    db::EmbeddedConnection& conn() { return database.conn(); }
};

} // namespace test
