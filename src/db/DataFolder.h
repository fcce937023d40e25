#pragma once

#include <QString>

struct sqlite3;

namespace db {

// Checks of an embedded data folder made before anything opens it, so that what
// is wrong is told by the file or folder it concerns. Each throws a db::Error
// whose message names the file or the folder; none changes a database.
namespace datafolder {

// The path of a hospital database's file in the folder.
QString fileOf(const QString& folder, const QString& database);

// True when the folder does not exist or holds none of the database files.
bool isNew(const QString& folder);

// The folder exists and this user may create and change files in it.
void requireWritable(const QString& folder);

// The file exists and is not empty.
void requirePresent(const QString& path);

// The file exists, is not empty, may be written and opens as a database.
void requireSound(const QString& path);

// An existing folder: refused when it cannot be written, then for a read-only or
// damaged file, then for a missing or empty (0 bytes) one.
void check(const QString& folder);

// Whether the folder's user database holds an employee / the folder holds a patient
// (read without changing anything).
bool holdsEmployees(const QString& folder);
bool holdsPatients(const QString& folder);

// Removes the super-journals of multi-file commits that a kill or a full disk left behind
// ("HEMODIALYSIS.sqlite-mj..."): those that no live (hot) journal of the folder names. Only
// safe while nothing can be writing the folder's files: call it holding the write lock.
// Returns the names removed.
QStringList removeOrphanSuperJournals(const QString& folder);

// Runs SQLite's quick check on each database file of the folder there is, refusing the
// first damaged one with a db::Error naming it.
void requireIntact(const QString& folder);

// After a "malformed" or "not a database" error on a connection: " (damaged: FILE, ...)"
// naming the files of its databases that fail SQLite's quick check, or empty.
QString damagedFilesNote(sqlite3* connection);

// After an error of a file on a connection (read-only, cannot open, I/O error, disk full,
// busy, locked; `code` is SQLite's primary code): " (folder: FOLDER)" for a read-only,
// cannot-open or permission error in a folder that cannot be written, else " (file: FILE)"
// naming the files it concerns: for a read-only error those that cannot be written,
// otherwise those the open transaction writes, else the databases of `concerned` (bit i:
// hospitalDatabases()[i]), else those it reads. Empty for any other error.
QString filesNote(sqlite3* connection, int code, quint32 concerned);

} // namespace datafolder

} // namespace db
