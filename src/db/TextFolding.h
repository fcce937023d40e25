#pragma once

#include <QByteArray>

struct sqlite3;

namespace db {

// Letter case on the embedded backend. SQL Server's collations compare text
// without regard to case for every letter; SQLite's built-in NOCASE, LIKE,
// UPPER and LOWER know only A-Z. installTextFolding replaces them on a
// connection so that the same SQL gives the same answers on both backends:
//
//   - the NOCASE collation compares text by its Unicode simple case folding
//     ("MUÑOZ" = "muñoz", "JOSÉ" = "josé"), code point after code point;
//   - like(pattern, text[, escape]) folds the same way (% and _ as in SQLite);
//   - upper() and lower() map every letter (one character to one, as SQL
//     Server does: 'ß' stays 'ß').
//
// Overriding like() turns off SQLite's own index use for LIKE. foldPrefixSearches
// puts it back: a LIKE on a text column gets a range on that column's NOCASE
// order bounded by the pattern's fixed prefix, which a NOCASE index serves.
//
// Indexes built under the built-in NOCASE must be rebuilt once (REINDEX): the
// migrations numbered 006 do it. A file opened by another SQLite program sees
// the built-in NOCASE again; such a program must not write into NOCASE indexes.

// Registers the collation and functions above on an open handle; false when
// SQLite refused one of them.
bool installTextFolding(sqlite3* db);

// Rewrites each `column LIKE pattern [ESCAPE e]` of translated SQL whose column
// is a text column of a table into the range of the pattern's prefix, which a
// NOCASE index on the column can serve, and the LIKE itself where the range alone
// does not decide (any pattern but a prefix and one '%'). A BLOB stored in a text
// column is outside every range. Anything else, and a rewrite SQLite does not
// accept, stays as it is. The databases the text names must be attached (the
// columns' types are read from the schema).
//
// Each rewrite is tried by preparing it. A caller that prepares the result anyway
// can leave that out (`checked` false), and fold again checked should its preparing
// fail: the result is then the same, at one preparation a statement instead of two.
QByteArray foldPrefixSearches(sqlite3* db, const QByteArray& sql, bool checked = true);

} // namespace db
