#pragma once

#include <QString>
#include <QStringList>

namespace db {

class EmbeddedConnection;

// Creates and upgrades an embedded data folder from the migrations compiled
// into the program (:/database/schema/<DATABASE>/NNN-name.sql), recorded in each
// file, and loads the demo data (:/database/demo/NNN-name.sql) when asked.
class Schema {
public:
    struct Report {
        QStringList actions;  // what was done, one line each; empty when nothing
        bool created = false; // the folder or a file was new
    };

    // --init: creates the folder when missing and each database file that is missing
    // or empty (0 bytes), applies the migrations each file lacks and, with demo, loads
    // the demo data. A folder that cannot be written or a damaged file stops it (a
    // db::Error naming the folder or file) before anything is created.
    static Report initialise(const QString& folder, bool demo);

    // A normal start: a new folder (missing, or holding none of the files) is created as
    // by initialise, and so is one whose creation was interrupted. An existing folder is
    // never given a file: a missing, empty, read-only or damaged file, or a folder that
    // cannot be written, is a db::Error naming it. Then the migrations each file lacks
    // are applied and, with demo, the demo data loaded.
    static Report prepare(const QString& folder, bool demo);

    // Applies what is missing on an open connection (used by tests too).
    // The scripts are read from root (a resource path or a folder).
    static QStringList migrate(EmbeddedConnection& c, const QString& root = QStringLiteral(":/database/schema"));
    // Loads the demo scripts not yet loaded, all in one transaction, recording each in the
    // folder (main._demo) like a migration. A folder that holds employees or patients of
    // its own and no demo data is left alone.
    static QStringList loadDemo(EmbeddedConnection& c, const QString& root = QStringLiteral(":/database/demo"));
};

} // namespace db
