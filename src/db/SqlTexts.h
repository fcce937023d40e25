#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <source_location>

namespace db {
struct ProcArg;
}

namespace db::sqltexts {

// The texts the SQL Server backend would be sent, gathered for the T-SQL check of the test
// suite. Nothing is gathered unless the environment variable HD_SQL_COLLECT names a folder;
// then every process writes each distinct text once, with the first place that sent it, to a
// file of its own in that folder (one JSON object a line: text, site, label, kind, and the
// values it was sent with: the first few sets of values of each text and site are kept, for
// the check of query plans).
bool enabled();

// A text as a caller hands it to a connection, on either backend.
void record(const QString& text, const char* kind, const std::source_location& site, const QVariantList& values = {});
// A procedure call, with the database, the name and the arguments (a secret one as Null).
void recordCall(const QString& text, const QString& database, const QString& name, const QList<ProcArg>& args,
                const std::source_location& site);

// One value as a line holds it ({"t": type, "v": text}) and back.
QJsonValue valueToJson(const QVariant& v);
QVariant valueFromJson(const QJsonValue& v);

// While one is alive, the texts this thread sends never reach a server and are not gathered:
// the embedded backend's own (its migrations, its session table), or a test's fixture text
// handed to the program's code (a table of the test's own).
class NotForServer {
public:
    NotForServer();
    ~NotForServer();
    NotForServer(const NotForServer&) = delete;
    NotForServer& operator=(const NotForServer&) = delete;
};

// While one is alive, the texts this thread sends carry `text` as their label (a report
// template, the running test).
class Label {
public:
    explicit Label(const QString& text);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

private:
    QString previous_;
};

} // namespace db::sqltexts
