#include "db/ServerSchema.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace db::serverschema {

namespace {

// What the server answers for a name.
enum State { There = 0, Missing = 1, NotVisible = 2 };

const QRegularExpression& plainName()
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_#]*$"));
    return ident;
}

QStringList cellsOf(const QString& line)
{
    QStringList cells = line.trimmed().split(u'|');
    if (!cells.isEmpty())
        cells.removeFirst();
    if (!cells.isEmpty())
        cells.removeLast();
    for (QString& c : cells)
        c = c.trimmed();
    return cells;
}

QStringList usersIn(const QString& cell)
{
    QStringList out;
    for (const QString& u : cell.split(u','))
        if (!u.trimmed().isEmpty())
            out.append(u.trimmed());
    return out;
}

void addUsers(QStringList& to, const QStringList& users)
{
    for (const QString& u : users)
        if (!to.contains(u))
            to.append(u);
}

QString usedBy(const QStringList& users)
{
    return users.isEmpty() ? QString() : QStringLiteral(" (used by %1)").arg(users.join(QStringLiteral(", ")));
}

QString stateText(int state)
{
    return state == NotVisible ? QStringLiteral("not visible to this login") : QStringLiteral("missing");
}

QString fullName(const Table& t)
{
    return t.database + QStringLiteral(".dbo.") + t.name;
}

int stateOf(Connection& c, const QString& sql, const QVariantList& params, const QString& name)
{
    const Recordset rs = c.query(sql, params);
    if (rs.isEmpty())
        throw Error(QStringLiteral("look for %1 on the server").arg(name), sql, QStringLiteral("no answer"));
    return rs.at(0, 0).toInt();
}

// The table's state: there, missing (the login sees every definition of its database, or the
// database is not there), or not visible to this login.
const QString kTableState =
    QStringLiteral("SELECT CASE WHEN OBJECT_ID(?) IS NOT NULL THEN 0 WHEN DB_ID(?) IS NULL THEN 1 "
                   "WHEN HAS_DBACCESS(?) = 1 AND HAS_PERMS_BY_NAME(?, 'DATABASE', 'VIEW DEFINITION') = 1 THEN 1 "
                   "ELSE 2 END AS State");
// A column of a table that is there: missing, not visible (the login may not read it), or there.
const QString kColumnState = QStringLiteral(
    "SELECT CASE WHEN COL_LENGTH(?, ?) IS NULL THEN CASE WHEN HAS_PERMS_BY_NAME(?, 'DATABASE', 'VIEW DEFINITION') = 1 "
    "THEN 1 ELSE 2 END WHEN HAS_PERMS_BY_NAME(?, 'OBJECT', 'SELECT', ?, 'COLUMN') = 1 THEN 0 ELSE 2 END AS State");

} // namespace

QList<Table> parseCatalogue(const QStringList& texts)
{
    static const QRegularExpression heading(QStringLiteral("^###\\s+([A-Za-z_0-9]+)\\.\\.([A-Za-z_0-9#]+)\\s*$"));
    QList<Table> tables;
    QHash<QString, qsizetype> index; // lower-case DATABASE..table
    for (const QString& text : texts) {
        Table* current = nullptr;
        qsizetype usersCell = -1;
        for (const QString& line : text.split(u'\n')) {
            const QRegularExpressionMatch m = heading.match(line);
            if (m.hasMatch()) {
                const QString key = (m.captured(1) + QStringLiteral("..") + m.captured(2)).toLower();
                if (!index.contains(key)) {
                    index.insert(key, tables.size());
                    tables.append({m.captured(1), m.captured(2), {}, {}});
                }
                current = &tables[index.value(key)];
                usersCell = -1;
                continue;
            }
            if (line.startsWith(QStringLiteral("#"))) {
                current = nullptr;
                continue;
            }
            if (!current || !line.trimmed().startsWith(u'|'))
                continue;
            const QStringList cells = cellsOf(line);
            if (cells.isEmpty() || cells.first().startsWith(QStringLiteral("---")))
                continue;
            if (cells.first() == QStringLiteral("column")) {
                usersCell = cells.indexOf(QStringLiteral("used by"));
                if (usersCell < 0)
                    usersCell = cells.indexOf(QStringLiteral("by"));
                continue;
            }
            const QStringList users =
                usersCell >= 0 && usersCell < cells.size() ? usersIn(cells[usersCell]) : QStringList();
            const qsizetype at = [&] {
                for (qsizetype i = 0; i < current->columns.size(); ++i)
                    if (current->columns[i].compare(cells.first(), Qt::CaseInsensitive) == 0)
                        return i;
                return qsizetype(-1);
            }();
            if (at < 0) {
                current->columns.append(cells.first());
                current->users.append(users);
            } else {
                addUsers(current->users[at], users);
            }
        }
    }
    return tables;
}

QList<Table> expected()
{
    QStringList texts;
    for (const char* file : {":/catalog/tables.md", ":/catalog/hospital-tables.md"}) {
        QFile f(QString::fromLatin1(file));
        if (!f.exists() && texts.isEmpty())
            continue; // built without the catalogue: the project's list only
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("read the list of hospital tables"), f.fileName(), f.errorString());
        texts.append(QString::fromUtf8(f.readAll()));
    }
    return parseCatalogue(texts);
}

const QList<Insert>& inserts()
{
    // The hospital tables the program inserts rows into on the server, with the columns of
    // those inserts (src/components/pharmapick/DrugItem.cpp, src/requests/RequestSave.cpp).
    static const QList<Insert> list = {
        {QStringLiteral("INVENTORY"),
         QStringLiteral("tbInvStockCard"),
         {QStringLiteral("IdNum"), QStringLiteral("ItemID"), QStringLiteral("RefNum"),
          QStringLiteral("CreditMemoNum")}},
        {QStringLiteral("INVENTORY"),
         QStringLiteral("tbinvent"),
         {QStringLiteral("ItemID"), QStringLiteral("LocationID"), QStringLiteral("OnHand")}},
        {QStringLiteral("HEMODIALYSIS"), QStringLiteral("tbNurseHemoSlip"), {QStringLiteral("RequestNum")}},
    };
    return list;
}

QStringList check(Connection& c, const QList<Table>& tables, const QList<Insert>& inserts)
{
    QStringList lines;
    QHash<QString, int> tableStates; // lower-case DATABASE..table
    for (const Table& t : tables) {
        if (!plainName().match(t.database).hasMatch() || !plainName().match(t.name).hasMatch())
            continue;
        QStringList all;
        for (const QStringList& u : t.users)
            addUsers(all, u);
        const QString full = fullName(t);
        const int state = stateOf(c, kTableState, {full, t.database, t.database, t.database}, t.shown());
        tableStates.insert(t.shown().toLower(), state);
        if (state != There) {
            lines.append(QStringLiteral("%1: %2%3").arg(stateText(state), t.shown(), usedBy(all)));
            continue;
        }
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            if (t.columns[i] == QStringLiteral("*"))
                continue;
            const QString shown = t.shown() + u'.' + t.columns[i];
            const int columnState =
                stateOf(c, kColumnState, {full, t.columns[i], t.database, full, t.columns[i]}, shown);
            if (columnState != There)
                lines.append(QStringLiteral("%1: %2%3").arg(stateText(columnState), shown, usedBy(t.users[i])));
        }
    }
    for (const Insert& in : inserts) {
        const QString shown = in.database + QStringLiteral("..") + in.name;
        const auto known = tableStates.constFind(shown.toLower());
        if (known != tableStates.constEnd() && *known != There)
            continue; // said already
        if (!plainName().match(in.database).hasMatch())
            continue;
        QStringList users;
        for (const Table& t : tables)
            if (t.shown().compare(shown, Qt::CaseInsensitive) == 0)
                for (const QStringList& u : t.users)
                    addUsers(users, u);
        // The database's own catalogue view, named by a compiled-in database name.
        const QString sql =
            QStringLiteral("SELECT c.name AS ColumnName FROM %1.sys.columns c WHERE c.object_id = OBJECT_ID(?) AND "
                           "c.is_nullable = 0 AND c.is_identity = 0 AND c.is_computed = 0 AND c.default_object_id = 0 "
                           "AND TYPE_NAME(c.system_type_id) <> 'timestamp'")
                .arg(in.database);
        const Recordset rs = c.query(sql, {in.database + QStringLiteral(".dbo.") + in.name});
        for (int r = 0; r < rs.recordCount(); ++r) {
            const QString column = rs.at(r, 0).toString();
            if (in.columns.contains(column, Qt::CaseInsensitive))
                continue;
            lines.append(QStringLiteral("refusing: %1.%2 is NOT NULL without a default, and the program's rows leave "
                                        "it out%3")
                             .arg(shown, column, usedBy(users)));
        }
    }
    return lines;
}

} // namespace db::serverschema
