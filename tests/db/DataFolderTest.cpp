// What a start does with a data folder it did not create: it never makes a file
// there, and every fault is told by the file or folder it concerns.
#include "db/DataFolder.h"
#include "core/AppContext.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "db/Open.h"
#include "db/Schema.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>

namespace {

// The files of a folder, less the write lock's, which the first write creates.
QStringList filesOf(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral("HEMODIALYSIS.writelock"));
    return files;
}

QString fileIn(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The message of the db::Error that `work` throws; empty when it throws none.
QString refusal(const std::function<void()>& work)
{
    try {
        work();
    } catch (const db::Error& e) {
        return e.userMessage();
    }
    return {};
}

TEST(DataFolder, AStartRefusesAFaultyFileNamingItAndCreatesNothing)
{
    const struct {
        const char* what;
        const char* file;
        std::function<void(const QString&)> damage;
        const char* says;
    } cases[] = {
        {"missing", "PATIENT_DATA.sqlite", [](const QString& p) { QFile::remove(p); }, "is missing"},
        {"zero-byte", "BILLING.sqlite", [](const QString& p) { writeBytes(p, {}); }, "is empty (0 bytes)"},
        {"zero-byte main", "HEMODIALYSIS.sqlite", [](const QString& p) { writeBytes(p, {}); }, "is empty (0 bytes)"},
        {"garbage main", "HEMODIALYSIS.sqlite", [](const QString& p) { writeBytes(p, QByteArray(8192, 'x')); },
         "is damaged or is not a database"},
        {"garbage other", "STATION.sqlite",
         [](const QString& p) { writeBytes(p, QByteArray("not a database at all\n").repeated(300)); },
         "is damaged or is not a database"},
        {"cut in half", "PATIENT_DATA.sqlite",
         [](const QString& p) { ASSERT_TRUE(QFile::resize(p, QFileInfo(p).size() / 2)); },
         "is damaged or is not a database"},
        {"last page lost", "HEMODIALYSIS.sqlite",
         [](const QString& p) { ASSERT_TRUE(QFile::resize(p, QFileInfo(p).size() - 4096)); },
         "is damaged or is not a database"},
        {"torn header", "PASSWORD.sqlite",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek(16);
             f.write("\xff\xff\xff\xff\xff\xff\xff\xff"); // page size and format bytes
         },
         "is damaged or is not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestDatabase db;
        const QString folder = db.folder();
        const QString path = fileIn(folder, QString::fromLatin1(c.file));
        c.damage(path);
        const QStringList before = filesOf(folder);
        const qint64 size = QFileInfo(path).size();

        const QString start = refusal([&] { db::Schema::prepare(folder, true); });
        EXPECT_TRUE(start.contains(QDir::toNativeSeparators(path))) << start.toStdString();
        EXPECT_TRUE(start.contains(QString::fromLatin1(c.says))) << start.toStdString();

        core::LocalSettings settings;
        settings.dataFolder = folder;
        const QString open = refusal([&] { db::open(settings); });
        EXPECT_EQ(open, start);

        EXPECT_EQ(filesOf(folder), before);
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

TEST(DataFolder, InitCreatesAMissingOrEmptyFileButStopsAtADamagedOneBeforeCreatingAny)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    db::Schema::initialise(folder, false);
    QFile::remove(fileIn(folder, "LABORATORY.sqlite"));
    writeBytes(fileIn(folder, "RADIOLOGY.sqlite"), {});
    const db::Schema::Report report = db::Schema::initialise(folder, false);
    EXPECT_TRUE(report.actions.contains("created LABORATORY.sqlite")) << report.actions.join('\n').toStdString();
    EXPECT_TRUE(report.actions.contains("created RADIOLOGY.sqlite"));
    EXPECT_NO_THROW(db::Schema::prepare(folder, false));

    // A folder that holds only a garbage main file: named, and no empty file is left beside it.
    QTemporaryDir other;
    const QString main = fileIn(other.path(), "HEMODIALYSIS.sqlite");
    writeBytes(main, QByteArray(4096, '\x01'));
    for (bool init : {true, false}) {
        SCOPED_TRACE(init ? "--init" : "a start");
        const QString message = refusal([&] {
            if (init)
                db::Schema::initialise(other.path(), true);
            else
                db::Schema::prepare(other.path(), true);
        });
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(main))) << message.toStdString();
        EXPECT_EQ(filesOf(other.path()), QStringList{"HEMODIALYSIS.sqlite"});
    }
}

TEST(DataFolder, AReadOnlyFolderIsNamedBeforeAnythingIsTried)
{
    test::TestDatabase db;
    const QString folder = db.folder();
    const QStringList before = filesOf(folder);
    test::ReadOnlyFolder readOnly(folder);
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.why().toStdString();

    const QString folderName = QDir::toNativeSeparators(folder);
    for (bool init : {false, true}) {
        SCOPED_TRACE(init ? "--init" : "a start");
        const QString message = refusal([&] {
            if (init)
                db::Schema::initialise(folder, false);
            else
                db::Schema::prepare(folder, false);
        });
        EXPECT_TRUE(message.contains(QStringLiteral("The data folder %1 is read-only").arg(folderName)))
            << message.toStdString();
        EXPECT_EQ(message.count(folderName), 1) << "one message naming the folder: " << message.toStdString();
    }
    EXPECT_EQ(filesOf(folder), before);
}

TEST(DataFolder, ANewFolderIsCreatedAndThenKeptAsAnExistingOne)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/new";
    const db::Schema::Report first = db::Schema::prepare(folder, false);
    EXPECT_TRUE(first.created);
    EXPECT_EQ(filesOf(folder).size(), 12) << filesOf(folder).join(' ').toStdString();
    EXPECT_FALSE(db::datafolder::holdsEmployees(folder));
    EXPECT_FALSE(db::datafolder::holdsPatients(folder));

    // An existing empty folder is new as well.
    const QString empty = dir.path() + "/empty";
    ASSERT_TRUE(QDir().mkpath(empty));
    db::Schema::prepare(empty, true);
    EXPECT_TRUE(db::datafolder::holdsEmployees(empty));
    EXPECT_TRUE(db::datafolder::holdsPatients(empty));

    // Once made, the folder is an existing one: a file lost later is refused.
    QFile::remove(fileIn(folder, "INVENTORY.sqlite"));
    EXPECT_TRUE(refusal([&] { db::Schema::prepare(folder, false); }).contains("INVENTORY.sqlite"));
}

TEST(DataFolder, AnInterruptedDemoLoadIsLoadedWholeOnTheNextDemoStart)
{
    // Stopped after the files were made, before the demo data: the next --demo start loads it.
    QTemporaryDir dir;
    const QString folder = dir.path() + "/data";
    db::Schema::initialise(folder, false);
    EXPECT_FALSE(db::datafolder::holdsEmployees(folder));
    const db::Schema::Report next = db::Schema::prepare(folder, true);
    EXPECT_TRUE(next.actions.contains("loaded demo 001-base.sql")) << next.actions.join('\n').toStdString();
    EXPECT_TRUE(db::datafolder::holdsEmployees(folder));
    EXPECT_TRUE(db::Schema::prepare(folder, true).actions.isEmpty());

    // Stopped inside the load: nothing of any demo file stays, nothing is recorded,
    // and the whole load runs the next time.
    const QString root = dir.path() + "/demo";
    ASSERT_TRUE(QDir().mkpath(root));
    const QString other = dir.path() + "/other";
    db::Schema::initialise(other, false);
    db::EmbeddedConnection c(other);
    writeBytes(root + "/001-a.sql", "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('D1', 'DEMO');");
    writeBytes(root + "/002-b.sql", "INSERT INTO PASSWORD..tbpasswordmaster (EmployeeID) VALUES ('E1');\n"
                                    "INSERT INTO PASSWORD..tbNoSuchTable VALUES (1);");
    EXPECT_THROW(db::Schema::loadDemo(c, root), db::Error);
    EXPECT_EQ(c.query("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster").at(0, 0), 0);
    EXPECT_EQ(c.query("SELECT COUNT(*) FROM PASSWORD..tbpasswordmaster").at(0, 0), 0);
    EXPECT_EQ(c.query("SELECT COUNT(*) FROM main._demo").at(0, 0), 0);

    writeBytes(root + "/002-b.sql", "INSERT INTO PASSWORD..tbpasswordmaster (EmployeeID) VALUES ('E1');");
    EXPECT_EQ(db::Schema::loadDemo(c, root), QStringList({"loaded demo 001-a.sql", "loaded demo 002-b.sql"}));
    // A later demo file reaches a demo folder although it now holds the demo's employees.
    writeBytes(root + "/003-c.sql", "INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName) VALUES ('D2', 'DEMO');");
    EXPECT_EQ(db::Schema::loadDemo(c, root), QStringList({"loaded demo 003-c.sql"}));
    EXPECT_EQ(c.query("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster").at(0, 0), 2);
}

} // namespace

namespace {

TEST(DataFolder, DamageFoundWhileRunningNamesTheFile)
{
    test::TestDatabase db(true);
    const QString path = fileIn(db.folder(), "PATIENT_DATA.sqlite");
    const qint64 root =
        db.scalar("SELECT rootpage FROM PATIENT_DATA.sqlite_master WHERE name = ?", {"tbMaster"}).toLongLong();
    const qint64 pageSize = db.scalar("PRAGMA PATIENT_DATA.page_size").toLongLong();
    ASSERT_GT(root, 1);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek((root - 1) * pageSize);
        f.write(QByteArray(int(pageSize), '\x7f')); // the table's pages, not the file's first
    }
    auto c = db.openAnother(); // nothing of the file cached
    try {
        c->query("SELECT * FROM PATIENT_DATA..tbMaster");
        FAIL() << "the damage went unseen";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.userMessage().contains(QDir::toNativeSeparators(path))) << e.userMessage().toStdString();
        EXPECT_FALSE(e.userMessage().contains("HEMODIALYSIS.sqlite")) << e.userMessage().toStdString();
    }
}

} // namespace

namespace {

TEST(DataFolder, AFileFaultMetWhileRunningNamesTheFile)
{
    test::TestDatabase db;
    auto& c = db.conn();
    c.execute("CREATE TABLE BILLING..tbProbe(id INTEGER PRIMARY KEY)");
    c.execute("CREATE TABLE REPORTS..tbProbe(id INTEGER PRIMARY KEY)");
    const QString billing = QDir::toNativeSeparators(fileIn(db.folder(), "BILLING.sqlite"));
    const QString reports = QDir::toNativeSeparators(fileIn(db.folder(), "REPORTS.sqlite"));

    // Busy: a reader keeps the file a commit must write.
    auto reader = db.openAnother();
    auto reading = reader->transaction(db::TransactionMode::Deferred);
    reader->query("SELECT COUNT(*) FROM BILLING..tbProbe");
    auto writer = db.openAnother();
    sqlite3_busy_timeout(writer->handle(), 100);
    const QString busy = refusal([&] {
        auto tx = writer->transaction();
        writer->execute("INSERT INTO BILLING..tbProbe(id) VALUES (1)");
        tx.commit();
    });
    EXPECT_TRUE(busy.contains("nothing was saved")) << busy.toStdString();
    EXPECT_TRUE(busy.contains("(file: " + billing + ")")) << busy.toStdString();
    reading.rollback();

    // Read-only after the start: the file is opened when a statement first names it.
    writer.reset();
    auto late = db.openAnother();
    test::ReadOnlyFolder readOnly(fileIn(db.folder(), "REPORTS.sqlite"));
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.why().toStdString();
    const QString denied = refusal([&] { late->execute("INSERT INTO REPORTS..tbProbe(id) VALUES (1)"); });
    EXPECT_TRUE(denied.contains("readonly")) << denied.toStdString();
    EXPECT_TRUE(denied.contains("(file: " + reports + ")")) << denied.toStdString();
}

// A folder made read-only while the program runs: no journal can be made there, though each
// file may still be written, so the note names the folder.
TEST(DataFolder, AFolderMadeReadOnlyWhileRunningIsNamed)
{
    test::TestDatabase db;
    auto& c = db.conn();
    c.execute("CREATE TABLE BILLING..tbProbe(id INTEGER PRIMARY KEY)");
    const QString folder = QDir::toNativeSeparators(db.folder());
    test::ReadOnlyFolder readOnly(db.folder());
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.why().toStdString();
    for (const char* sql : {"INSERT INTO BILLING..tbProbe(id) VALUES (1)", "CREATE TABLE tbProbe(id INTEGER)"}) {
        SCOPED_TRACE(sql);
        const QString denied = refusal([&] { c.execute(sql); });
        EXPECT_TRUE(denied.contains("(folder: " + folder + ")")) << denied.toStdString();
        EXPECT_FALSE(denied.contains("(file")) << denied.toStdString();
    }
}

TEST(DataFolder, OrphanSuperJournalsAreRemovedAtTheFirstWriteAndAtInit)
{
    test::TestDatabase db;
    const QString folder = db.folder();
    const QString orphan = fileIn(folder, "HEMODIALYSIS.sqlite-mj1A2B3C94F");
    const QString named = fileIn(folder, "HEMODIALYSIS.sqlite-mj77EE0091D");
    const QString unsynced = fileIn(folder, "HEMODIALYSIS.sqlite-mj5D00C0DE1");
    writeBytes(orphan, QByteArray("/elsewhere/PATIENT_DATA.sqlite-journal\0", 40));
    writeBytes(named, QByteArray("/elsewhere/ARCHIVE.sqlite-journal\0", 35));
    writeBytes(unsynced, QByteArray("/elsewhere/BILLING.sqlite-journal\0", 35));
    // A live (hot) journal, of a file no connection opens, that names its super-journal by the
    // path it had before the folder moved.
    const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    writeBytes(fileIn(folder, "ARCHIVE.sqlite"), QByteArray(4096, 'a'));
    writeBytes(fileIn(folder, "ARCHIVE.sqlite-journal"),
               magic + QByteArray(504, '\0') + "/old/place/HEMODIALYSIS.sqlite-mj77EE0091D" + QByteArray(20, '\0'));
    // A journal never synced (its header still zeros) is not live, whatever it names; nor is
    // an empty one.
    writeBytes(fileIn(folder, "BILLING.sqlite-journal"),
               QByteArray(512, '\0') + "/old/place/HEMODIALYSIS.sqlite-mj5D00C0DE1" + QByteArray(20, '\0'));
    writeBytes(fileIn(folder, "STATION.sqlite-journal"), {});

    auto c = db.openAnother();
    c->query("SELECT COUNT(*) FROM tbHemoMaster");
    EXPECT_TRUE(QFileInfo::exists(orphan)) << "removed by a read";
    c->execute("CREATE TABLE tbProbe(id INTEGER)");
    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_FALSE(QFileInfo::exists(unsynced));
    EXPECT_TRUE(QFileInfo::exists(named));

    c.reset();
    writeBytes(orphan, "left by a kill");
    writeBytes(unsynced, "named by a journal never synced");
    db::Schema::initialise(folder, false);
    EXPECT_FALSE(QFileInfo::exists(orphan));
    EXPECT_FALSE(QFileInfo::exists(unsynced));
    EXPECT_TRUE(QFileInfo::exists(named));
}

TEST(DataFolder, InitRefusesAFileWithDamagedPagesNamingIt)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    db::Schema::initialise(folder, true);
    const QString path = fileIn(folder, "PATIENT_DATA.sqlite");
    qint64 root = 0, pageSize = 0;
    {
        db::EmbeddedConnection c(folder);
        root = c.query("SELECT rootpage FROM PATIENT_DATA.sqlite_master WHERE name = ?", {"tbMaster"})
                   .at(0, 0)
                   .toLongLong();
        pageSize = c.query("PRAGMA PATIENT_DATA.page_size").at(0, 0).toLongLong();
    }
    ASSERT_GT(root, 1);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek((root - 1) * pageSize);
        f.write(QByteArray(int(pageSize), '\x7f'));
    }
    const QString message = refusal([&] { db::Schema::initialise(folder, false); });
    EXPECT_TRUE(message.contains("The database file " + QDir::toNativeSeparators(path) + " is damaged"))
        << message.toStdString();
}

TEST(DataFolder, NewFilesTakeTheFolderPermissionsWithoutExecute)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/new";
    db::Schema::initialise(folder, false);
    const auto mode = [](const QString& path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    EXPECT_EQ(mode(folder), 0700);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        EXPECT_EQ(mode(fileIn(folder, name)), 0600) << name.toStdString();

    // Shared with a group on purpose: what is made again there is shared as well.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
    QFile::remove(fileIn(folder, "HEMODIALYSIS.writelock"));
    QFile::remove(fileIn(folder, "REPORTS.sqlite"));
    db::Schema::initialise(folder, false);
    EXPECT_EQ(mode(fileIn(folder, "REPORTS.sqlite")), 0660);
    EXPECT_EQ(mode(fileIn(folder, "HEMODIALYSIS.writelock")), 0660);
}

} // namespace
