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

    // Creates the folder and files when missing, applies the migrations each
    // file lacks, and, with demo, the demo scripts not yet loaded.
    static Report initialise(const QString& folder, bool demo);

    // Applies what is missing on an open connection (used by tests too).
    // The scripts are read from root (a resource path or a folder).
    static QStringList migrate(EmbeddedConnection& c, const QString& root = QStringLiteral(":/database/schema"));
    static QStringList loadDemo(EmbeddedConnection& c, const QString& root = QStringLiteral(":/database/demo"));
};

} // namespace db
