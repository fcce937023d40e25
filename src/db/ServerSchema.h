#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {

class Connection;

// The check of a hospital's SQL Server before the first start: is every hospital table and
// column the program's texts name there, and visible to the login, and does every table the
// program inserts into take the program's rows (no NOT NULL column without a default that
// the inserts leave out)?
namespace serverschema {

// A table the program names, with the columns it names ("*": the table is used whole) and,
// for each, the windows and services that use it.
struct Table {
    QString database;
    QString name;
    QStringList columns;
    QList<QStringList> users; // per column
    QString shown() const { return database + QStringLiteral("..") + name; }
};

// The tables of catalogue texts ("### DATABASE..table" headings, each followed by a table
// whose first cell is the column and whose "by" or "used by" cell names the users), merged.
QList<Table> parseCatalogue(const QStringList& texts);

// The catalogue and the project's list of hospital tables, compiled into the program.
QList<Table> expected();

// A hospital table the program inserts into on the server, with the columns its inserts give.
struct Insert {
    QString database;
    QString name;
    QStringList columns;
};
const QList<Insert>& inserts();

// One line per name that is missing, not visible to this login, or refusing the program's
// inserts, with the windows that use it; empty when all is there.
QStringList check(Connection& c, const QList<Table>& tables, const QList<Insert>& inserts);

} // namespace serverschema
} // namespace db
