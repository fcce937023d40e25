#include "db/EmbeddedConnectionImpl.h"

#include "db/Error.h"
#include "db/TextFolding.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <vector>

namespace db {

// The statements of a translated script, each with the databases it names.
QList<std::pair<QByteArray, quint32>> EmbeddedConnection::Impl::statements(const QByteArray& text)
{
    QList<std::pair<QByteArray, quint32>> out;
    auto add = [&out](const QByteArray& s) {
        if (s.trimmed().isEmpty())
            return;
        quint32 needs = 0;
        translateNames(QString::fromUtf8(s), &needs);
        out.append({s, needs});
    };
    qsizetype start = 0;
    for (qsizetype pos = text.indexOf(';'); pos >= 0; pos = text.indexOf(';', pos + 1)) {
        const QByteArray candidate = text.mid(start, pos - start + 1);
        if (sqlite3_complete(candidate.constData())) {
            add(candidate);
            start = pos + 1;
        }
    }
    add(text.mid(start));
    return out;
}

// Runs one statement of a script to its end.
void EmbeddedConnection::Impl::runStatement(const QByteArray& sql, const QString& action)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
        throw Error(action, QString::fromUtf8(sql).trimmed(), driverText(db, concerned));
    if (!stmt)
        return; // comment only
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
    WriteTurn turn(*this, stmt, action, QString::fromUtf8(sql).trimmed());
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw Error(action, QString::fromUtf8(sql).trimmed(), driverText(db, concerned));
}

// Translates a script and attaches what it names (noted in `names`, main included).
QByteArray EmbeddedConnection::Impl::prepareScript(const QString& sql, const QString& action, quint32* names,
                                                   bool checked)
{
    quint32 needs = 0;
    QByteArray text = translateNames(sql, &needs).toUtf8();
    concerned = needs;
    ensure(needs, action, sql);
    if (names)
        *names = needs | 1u;
    return foldPrefixSearches(db, text, checked); // letter case: LIKE keeps its index (TextFolding.h)
}

void EmbeddedConnection::Impl::readLockAtOnce(quint32 databases, const QString& action)
{
    QByteArray sql = "SELECT 1";
    for (int i = 0; i < hospitalDatabases().size(); ++i)
        if (databases & attached & (1u << i))
            sql += ", (SELECT 1 FROM " + schemaName(i) + ".sqlite_master LIMIT 1)";
    runStatement(sql, action);
}

// The script of a procedure, or a null string when there is none.
QString EmbeddedConnection::Impl::findScript(const QString& database, const QString& name)
{
    const QString key = (database + QStringLiteral("..") + name).toLower();
    QString path = procedureScripts().value(key);
    if (path.isEmpty()) {
        for (const QString& folder : procedureFolders) {
            const QDir root(folder);
            for (const QString& dbDir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (dbDir.compare(database, Qt::CaseInsensitive) != 0)
                    continue;
                const QDir dir(root.filePath(dbDir));
                for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
                    if (QFileInfo(file).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
                        path = dir.filePath(file);
                        break;
                    }
                }
            }
            if (!path.isEmpty())
                break;
        }
    }
    if (path.isEmpty())
        return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("call %1..%2").arg(database, name), path, f.errorString());
    QString text = QString::fromUtf8(f.readAll());
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

void EmbeddedConnection::registerProcedure(const QString& database, const QString& name, NativeProcedure fn)
{
    d->natives.insert((database + QStringLiteral("..") + name).toLower(), std::move(fn));
}

void EmbeddedConnection::addProcedureFolder(const QString& dir)
{
    if (!d->procedureFolders.contains(dir))
        d->procedureFolders.append(dir);
}

const EmbeddedConnection::Impl::CallNames& EmbeddedConnection::Impl::callNames(const QString& database,
                                                                               const QString& name)
{
    auto& ofDatabase = calls[database];
    if (const auto known = ofDatabase.constFind(name); known != ofDatabase.constEnd())
        return *known;
    if (ofDatabase.size() >= kScriptCacheSize * 4)
        ofDatabase.clear();
    CallNames n;
    n.full = database + QStringLiteral("..") + name;
    n.action = QStringLiteral("call ") + n.full;
    n.key = n.full.toLower();
    return *ofDatabase.insert(name, n);
}

// Binds the call's values to the statement's :p1 ... :pN; a value not given is Null.
void EmbeddedConnection::Impl::bindCall(PreparedStatement& p, const QList<ProcArg>& args, const QString& action,
                                        const QString& statement)
{
    if (!p.callValuesKnown) {
        const int count = sqlite3_bind_parameter_count(p.stmt);
        p.callValues.assign(size_t(count), 0);
        for (int i = 1; i <= count; ++i) {
            const char* pname = sqlite3_bind_parameter_name(p.stmt, i);
            if (pname && (pname[1] == 'p' || pname[1] == 'P')) {
                bool ok = false;
                const int index = QByteArray(pname + 2).toInt(&ok);
                p.callValues[size_t(i - 1)] = ok && index > 0 ? index : 0;
            }
        }
        p.callValuesKnown = true;
    }
    static const QVariant none;
    const auto value = [&args](int index) -> const QVariant& {
        return index >= 1 && index <= args.size() ? args[index - 1].value : none;
    };
    p.texts.restart();
    for (size_t i = 0; i < p.callValues.size(); ++i)
        if (bind(p.stmt, int(i + 1), value(p.callValues[i]), p.texts) != SQLITE_OK)
            throw Error(action, statement, driverText(db, concerned));
}

void EmbeddedConnection::Impl::setOutputs(Recordset& result, bool haveResult, const QList<ProcArg>& args)
{
    for (const ProcArg& a : args) {
        if (!a.output)
            continue;
        QVariant v;
        if (haveResult && !result.isEmpty() && result.hasField(a.name))
            v = result.at(0, a.name);
        result.setOutput(a.name, v);
    }
}

Recordset EmbeddedConnection::doCall(const QString& database, const QString& name, const QList<ProcArg>& args)
{
    const Impl::CallNames call = d->callNames(database, name); // a copy: a nested call may add others
    const QString& full = call.full;
    const QString& action = call.action;
    const QString& key = call.key;
    requireOpenTransaction(action, full);
    const auto native = d->natives.constFind(key);
    if (native != d->natives.constEnd()) {
        auto tx = transaction(TransactionMode::Immediate);
        Recordset rs = (*native)(*this, args);
        tx.commit();
        return rs;
    }

    const auto cached = d->cachedProcedures.constFind(key);
    if (cached != d->cachedProcedures.constEnd()) {
        // One statement that only reads: atomic by itself, prepared once.
        Impl::Cached& c = d->prepare(*cached, action);
        Impl::WriteTurn turn(*d, c.stmt, action, full);
        StatementUse use{c.stmt};
        d->bindCall(c, args, action, full);
        Recordset result = d->collect(c, -1, action, full);
        Impl::setOutputs(result, !c.fields.isEmpty(), args);
        return result;
    }

    // A script of the program prepared before: run from its statements.
    if (const auto known = d->scripts.constFind(key); known != d->scripts.constEnd()) {
        const std::shared_ptr<Impl::Script> script = *known; // kept while it runs
        d->concerned = script->names;
        d->ensure(script->names, action, full);
        return d->runPrepared(*this, *script, action, args);
    }

    const QString script = d->findScript(database, name);
    if (script.isNull())
        throw Error(action, full, QStringLiteral("The procedure %1 does not exist.").arg(full));
    quint32 names = 0;
    // Folded unchecked: the preparing below tries the rewrites, and a statement it cannot
    // prepare has the script folded again, checked (TextFolding.h).
    QByteArray text = d->prepareScript(script, action, &names, false);
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    struct Prepared {
        Statement stmt;
        QString text;
    };
    // Statements are prepared ahead while they can be (a statement may need what an earlier
    // one creates): a script of statements that only read runs in a read transaction and
    // leaves the write lock to the writers.
    std::vector<Prepared> ahead;
    const char* pos = nullptr;
    const char* end = nullptr;
    bool readOnly = true;
    const auto prepareAhead = [&] {
        ahead.clear();
        pos = text.constData();
        end = pos + text.size();
        readOnly = true;
        while (pos < end) {
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(d->db, pos, int(end - pos), &stmt, &tail) != SQLITE_OK) {
                readOnly = false;
                break;
            }
            const QString statement = QString::fromUtf8(pos, tail - pos).trimmed();
            pos = tail;
            if (!stmt)
                continue; // blank or comment only
            readOnly = readOnly && sqlite3_stmt_readonly(stmt);
            ahead.push_back({Statement(stmt, sqlite3_finalize), statement});
        }
    };
    prepareAhead();
    if (pos < end) {
        QByteArray checked = d->prepareScript(script, action, nullptr, true);
        if (checked != text) {
            text = std::move(checked);
            prepareAhead();
        }
    }

    if (pos >= end) {
        // Every statement prepared: kept for the next call when the script is the program's
        // own (one from a folder may change). A single reading statement goes to the
        // statement cache instead, as a query.
        auto prepared = std::make_shared<Impl::Script>();
        prepared->names = names;
        prepared->readOnly = readOnly;
        for (Prepared& p : ahead) {
            Impl::ScriptStep step;
            step.stmt = p.stmt.release();
            step.text = p.text;
            Impl::describe(step);
            step.prepares = sqlite3_stmt_status(step.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
            prepared->steps.push_back(std::move(step));
        }
        // A failing statement undoes what it did (SQLite's statement journal), unless its
        // conflict clause is FAIL; any FAIL in the text, a comment's too, keeps the savepoint.
        prepared->atomic =
            prepared->steps.size() == 1 && !QByteArray(sqlite3_sql(prepared->steps[0].stmt)).toUpper().contains("FAIL");
        const bool program = procedureScripts().contains(key);
        const bool single = readOnly && prepared->steps.size() == 1 && !prepared->steps[0].fields.isEmpty();
        if (program && !single) {
            if (d->scripts.size() >= kScriptCacheSize)
                d->scripts.clear();
            d->scripts.insert(key, prepared);
        }
        Recordset result = d->runPrepared(*this, *prepared, action, args);
        if (program && single)
            d->cachedProcedures.insert(key, script);
        return result;
    }

    auto tx = transaction(readOnly ? TransactionMode::Deferred : TransactionMode::Immediate);
    Recordset result;
    bool haveResult = false;
    for (size_t k = 0; k < ahead.size() || pos < end; ++k) {
        Statement guard(nullptr, sqlite3_finalize);
        QString statement;
        if (k < ahead.size()) {
            guard = std::move(ahead[k].stmt);
            statement = ahead[k].text;
        } else {
            sqlite3_stmt* stmt = nullptr;
            const char* tail = nullptr;
            if (sqlite3_prepare_v2(d->db, pos, int(end - pos), &stmt, &tail) != SQLITE_OK)
                throw Error(action, QString::fromUtf8(pos, end - pos).trimmed(), driverText(d->db, d->concerned));
            statement = QString::fromUtf8(pos, tail - pos).trimmed();
            pos = tail;
            if (!stmt)
                continue; // blank or comment only
            guard.reset(stmt);
        }
        PreparedStatement once; // bound here, finalised by the guard
        once.stmt = guard.get();
        once.prepares = sqlite3_stmt_status(once.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
        Impl::describe(once);
        d->bindCall(once, args, action, statement);
        Impl::WriteTurn turn(*d, once.stmt, action, statement);
        Recordset rows = d->collect(once, -1, action, statement);
        if (!once.fields.isEmpty()) {
            result = std::move(rows);
            haveResult = true;
        }
    }
    Impl::setOutputs(result, haveResult, args);
    tx.commit();
    return result;
}

// Runs a script whose statements are all prepared, in its own transaction or savepoint.
// Inside an open transaction, a script that only reads has nothing to undo and one whose
// statement undoes itself when it fails (Script::atomic) needs no savepoint.
Recordset EmbeddedConnection::Impl::runPrepared(EmbeddedConnection& self, Script& script, const QString& action,
                                                const QList<ProcArg>& args)
{
    Impl* d = this;
    std::optional<Transaction> tx;
    if (!self.inTransaction() || !(script.readOnly || script.atomic))
        tx.emplace(self, script.readOnly ? TransactionMode::Deferred : TransactionMode::Immediate);
    // Statement by statement, a read transaction would take its read locks in the script's
    // order, and could meet a writer committing the same files in another order, each
    // waiting for the other: the read locks are taken together, as one statement takes them.
    if (script.readOnly && script.steps.size() > 1)
        d->readLockAtOnce(script.names, action);
    Recordset result;
    bool haveResult = false;
    for (ScriptStep& step : script.steps) {
        WriteTurn turn(*d, step.stmt, action, step.text);
        StatementUse use{step.stmt};
        bindCall(step, args, action, step.text);
        Recordset rows = d->collect(step, -1, action, step.text);
        if (!step.fields.isEmpty()) {
            result = std::move(rows);
            haveResult = true;
        }
    }
    setOutputs(result, haveResult, args);
    if (tx)
        tx->commit();
    return result;
}

void EmbeddedConnection::executeScript(const QString& sql, const QString& action)
{
    for (const auto& [statement, needs] : Impl::statements(translate(sql).toUtf8())) {
        d->ensure(needs, action, QString::fromUtf8(statement).trimmed());
        d->runStatement(statement, action);
    }
}

bool EmbeddedConnection::executeScriptInBatches(const QString& sql, const QString& action,
                                                const std::function<void()>& finish,
                                                const std::function<bool()>& wanted)
{
    if (inTransaction())
        throw Error(action, QString(), QStringLiteral("a script in batches cannot run inside a transaction"));
    std::optional<Transaction> tx;
    tx.emplace(*this, TransactionMode::Immediate);
    if (wanted && !wanted()) {
        tx->commit();
        return false;
    }
    for (const auto& [statement, needs] : Impl::statements(translate(sql).toUtf8())) {
        if (!d->tryEnsure(needs, action)) {
            tx->commit(); // the script names more databases than can be attached at once
            tx.emplace(*this, TransactionMode::Immediate);
            d->ensure(needs, action, QString::fromUtf8(statement).trimmed());
        }
        d->runStatement(statement, action);
    }
    if (finish)
        finish();
    tx->commit();
    return true;
}

} // namespace db
