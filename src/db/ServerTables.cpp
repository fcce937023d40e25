#include "db/ServerTables.h"

#include "db/Connection.h"
#include "db/Error.h"

#include <QFile>
#include <QRegularExpression>

namespace db::servertables {

QString script()
{
    QFile f(QStringLiteral(":/database/server/program-tables.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("read the server tables script"), f.fileName(), f.errorString());
    return QString::fromUtf8(f.readAll());
}

QList<Block> blocks(const QString& text)
{
    static const QRegularExpression go(QStringLiteral("^\\s*GO\\s*$"), QRegularExpression::MultilineOption);
    static const QRegularExpression table(QStringLiteral("OBJECT_ID\\(N'([A-Za-z_][A-Za-z0-9_.]*)', N'U'\\) IS NULL"));
    QList<Block> out;
    for (const QString& piece : text.split(go)) {
        const QRegularExpressionMatch m = table.match(piece);
        if (m.hasMatch())
            out.append({m.captured(1), piece.trimmed()});
    }
    return out;
}

QStringList apply(Connection& c)
{
    QStringList actions;
    const QList<Block> all = blocks(script());
    auto tx = c.transaction(TransactionMode::Immediate);
    for (const Block& b : all) {
        const QString shown = QString(b.table).replace(QStringLiteral(".dbo."), QStringLiteral(".."));
        const QString sql = QStringLiteral("SELECT CASE WHEN OBJECT_ID(?, 'U') IS NULL THEN 1 ELSE 0 END AS Missing");
        const Recordset rs = c.query(sql, {b.table});
        if (rs.isEmpty())
            throw Error(QStringLiteral("look for the table %1").arg(shown), sql, QStringLiteral("no answer"));
        const bool missing = rs.at(0, 0).toInt() == 1;
        if (!missing) {
            actions.append(shown + QStringLiteral(" is there already"));
            continue;
        }
        c.execute(b.sql);
        actions.append(QStringLiteral("created ") + shown);
    }
    tx.commit();
    return actions;
}

} // namespace db::servertables
