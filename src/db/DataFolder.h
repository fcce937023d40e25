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

// After a "malformed" or "not a database" error on a connection: " (damaged: FILE, ...)"
// naming the files of its databases that fail SQLite's quick check, or empty.
QString damagedFilesNote(sqlite3* connection);

} // namespace datafolder

} // namespace db
