#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Connection;

// The program's own tables on the hospital's SQL Server (database/server/program-tables.sql):
// the tables it writes that the hospital's databases do not hold.
namespace servertables {

// The script's blocks, each creating one table where it is missing.
struct Block {
    QString table; // as the script names it: DATABASE.dbo.table
    QString sql;
};
QList<Block> blocks(const QString& script);
QString script(); // the script compiled into the program

// Runs every block whose table is missing, in one transaction, and says what it did: one
// line per table ("created ..." or "... is there already"). Throws db::Error, leaving
// nothing created, when a block fails.
QStringList apply(Connection& c);

} // namespace servertables
} // namespace db
