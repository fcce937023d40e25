#include "db/EmbeddedConnectionImpl.h"

#include "db/Error.h"

#include <algorithm>
#include <bit>

namespace db {

const QByteArray& EmbeddedConnection::Impl::schemaName(int index)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> out;
        for (const QString& name : hospitalDatabases())
            out.append(out.isEmpty() ? QByteArray("main") : name.toUtf8());
        return out;
    }();
    return names[index];
}

void EmbeddedConnection::Impl::sizePageCache(int index)
{
    const QByteArray sql = "PRAGMA " + schemaName(index) + ".cache_size=-" + QByteArray::number(kPageCacheKiB);
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
}

int EmbeddedConnection::Impl::attachedCount(quint32 mask)
{
    int n = 0;
    for (quint32 m = mask & ~1u; m; m &= m - 1)
        ++n;
    return n;
}

void EmbeddedConnection::Impl::attach(int index, const QString& action)
{
    const QString name = hospitalDatabases()[index];
    const QByteArray path = QDir::toNativeSeparators(folder.filePath(name + QStringLiteral(".sqlite"))).toUtf8();
    const QByteArray schema = name.toUtf8();
    if (!attachStmt && sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS ?2", -1, &attachStmt, nullptr) != SQLITE_OK)
        throw Error(action, QStringLiteral("ATTACH DATABASE"), driverText(db));
    sqlite3_bind_text(attachStmt, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(attachStmt, 2, schema.constData(), int(schema.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(attachStmt);
    sqlite3_reset(attachStmt);
    sqlite3_clear_bindings(attachStmt);
    if (rc != SQLITE_DONE)
        throw Error(action, QStringLiteral("ATTACH DATABASE %1").arg(name), driverText(db, 1u << index));
    attached |= 1u << index;
    sizePageCache(index);
    pendingPragmas |= 1u << index;
    applyPragmas();
}

// Journal mode and safety level cannot change inside a transaction; a file attached
// within one gets them after it (until then SQLite's defaults, the same here, apply).
void EmbeddedConnection::Impl::applyPragmas()
{
    if (!pendingPragmas || !sqlite3_get_autocommit(db))
        return;
    for (int i = 0; i < hospitalDatabases().size(); ++i) {
        if (!(pendingPragmas & attached & (1u << i)))
            continue;
        const QByteArray& schema = schemaName(i);
        sqlite3_exec(db, ("PRAGMA " + schema + ".journal_mode=DELETE").constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, ("PRAGMA " + schema + ".synchronous=FULL").constData(), nullptr, nullptr, nullptr);
    }
    pendingPragmas = 0;
}

bool EmbeddedConnection::Impl::detach(int index)
{
    const QByteArray sql = "DETACH DATABASE " + hospitalDatabases()[index].toUtf8();
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return false; // in use by the open transaction
    attached &= ~(1u << index);
    scripts.removeIf([index](const auto& it) { return (it.value()->names & (1u << index)) != 0; });
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->needs & (1u << index)) {
            sqlite3_finalize(it->stmt);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

// Marks the databases of `needs` as used now, for the choice of the one to detach.
void EmbeddedConnection::Impl::touch(quint32 needs)
{
    for (quint32 rest = needs & ~1u; rest; rest &= rest - 1) // main is never detached
        lastUse[std::countr_zero(rest)] = tick;
}

// Attaches the databases of `needs` that are not attached yet; false when no place
// can be freed because the open transaction uses every attached database.
bool EmbeddedConnection::Impl::tryEnsure(quint32 needs, const QString& action)
{
    ++tick;
    touch(needs);
    quint32 missing = needs & ~attached;
    for (int i = 1; missing; ++i) {
        if (!(missing & (1u << i)))
            continue;
        missing &= ~(1u << i);
        if (attachedCount(attached) >= sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, -1)) {
            QList<int> candidates;
            for (int k = 1; k < hospitalDatabases().size(); ++k)
                if ((attached & (1u << k)) && !(needs & (1u << k)))
                    candidates.append(k);
            std::sort(candidates.begin(), candidates.end(), [this](int a, int b) { return lastUse[a] < lastUse[b]; });
            const bool freed = std::any_of(candidates.begin(), candidates.end(), [this](int k) { return detach(k); });
            if (!freed)
                return false;
        }
        attach(i, action);
    }
    return true;
}

void EmbeddedConnection::Impl::ensure(quint32 needs, const QString& action, const QString& sql)
{
    if (!tryEnsure(needs, action))
        throw Error(action, sql, QStringLiteral("too many databases in one transaction"));
}

} // namespace db
