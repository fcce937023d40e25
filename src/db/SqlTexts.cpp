#include "db/SqlTexts.h"

#include "db/Connection.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <unistd.h>

namespace db::sqltexts {

namespace {

thread_local int embeddedOnly = 0;
thread_local QString label;

struct Sink {
    int fd = -1;
    QMutex mutex;
    QSet<QString> seen;
    QHash<QString, int> valueSets; // text and site -> sets of values written

    Sink()
    {
        const QByteArray folder = qgetenv("HD_SQL_COLLECT");
        if (folder.isEmpty())
            return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QByteArray path = folder + '/' + (program.isEmpty() ? QByteArray("program") : program.toLocal8Bit()) +
                                '-' + QByteArray::number(qint64(::getpid())) + ".jsonl";
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    ~Sink()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

Sink& sink()
{
    static Sink s;
    return s;
}

} // namespace

bool enabled()
{
    return sink().fd >= 0;
}

namespace {

// The sets of values kept for one text and site.
constexpr int kValueSets = 4;

void write(const QString& text, const char* kind, const std::source_location& site, const QJsonObject& call)
{
    if (embeddedOnly > 0)
        return;
    Sink& s = sink();
    if (s.fd < 0)
        return;
    QString where = QString::fromUtf8(site.file_name());
    // The place relative to the source tree, as the check reports it.
    for (const char* root : {"/src/", "/tests/"}) {
        const qsizetype at = where.lastIndexOf(QLatin1String(root));
        if (at >= 0) {
            where = where.mid(at + 1);
            break;
        }
    }
    where += u':' + QString::number(site.line());
    const QString place = text + QChar(0) + where;
    const QString values =
        call.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact));
    const QString key = place + QChar(0) + values;
    QMutexLocker lock(&s.mutex);
    if (s.seen.contains(key))
        return;
    int& sets = s.valueSets[place];
    if (sets >= kValueSets)
        return;
    ++sets;
    s.seen.insert(key);
    QJsonObject line = call;
    line.insert(QStringLiteral("text"), text);
    line.insert(QStringLiteral("site"), where);
    line.insert(QStringLiteral("label"), label);
    line.insert(QStringLiteral("kind"), QString::fromLatin1(kind));
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // One write per line: lines of processes sharing the file (a forked child) never interleave.
    [[maybe_unused]] const ssize_t n = ::write(s.fd, bytes.constData(), size_t(bytes.size()));
}

} // namespace

void record(const QString& text, const char* kind, const std::source_location& site, const QVariantList& values)
{
    if (embeddedOnly > 0 || sink().fd < 0)
        return;
    QJsonObject call;
    if (!values.isEmpty()) {
        QJsonArray list;
        for (const QVariant& v : values)
            list.append(valueToJson(v));
        call.insert(QStringLiteral("values"), list);
    }
    write(text, kind, site, call);
}

void recordCall(const QString& text, const QString& database, const QString& name, const QList<ProcArg>& args,
                const std::source_location& site)
{
    if (embeddedOnly > 0 || sink().fd < 0)
        return;
    QJsonArray list;
    for (const ProcArg& a : args) {
        if (a.output) {
            list.append(QJsonObject{{QStringLiteral("out"), a.name},
                                    {QStringLiteral("type"), int(a.type)},
                                    {QStringLiteral("size"), a.size}});
            continue;
        }
        list.append(valueToJson(a.secret ? QVariant() : a.value));
    }
    write(text, "procedure", site,
          QJsonObject{
              {QStringLiteral("database"), database}, {QStringLiteral("name"), name}, {QStringLiteral("args"), list}});
}

QJsonValue valueToJson(const QVariant& v)
{
    if (v.isNull())
        return QJsonObject{{QStringLiteral("t"), QStringLiteral("null")}};
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = v.toByteArray();
        if (bytes.size() > 4096) // a picture or a file: its bytes change no plan
            return QJsonObject{{QStringLiteral("t"), QStringLiteral("null")}};
        return QJsonObject{{QStringLiteral("t"), QStringLiteral("QByteArray")},
                           {QStringLiteral("v"), QString::fromLatin1(bytes.toBase64())}};
    }
    return QJsonObject{{QStringLiteral("t"), QString::fromLatin1(v.metaType().name())},
                       {QStringLiteral("v"), v.toString()}};
}

QVariant valueFromJson(const QJsonValue& j)
{
    const QJsonObject o = j.toObject();
    const QByteArray type = o.value(QStringLiteral("t")).toString().toLatin1();
    const QString text = o.value(QStringLiteral("v")).toString();
    if (type == "null")
        return {};
    if (type == "QByteArray")
        return QByteArray::fromBase64(text.toLatin1());
    QVariant v(text);
    v.convert(QMetaType::fromName(type));
    return v;
}

NotForServer::NotForServer()
{
    ++embeddedOnly;
}

NotForServer::~NotForServer()
{
    --embeddedOnly;
}

Label::Label(const QString& text) : previous_(label)
{
    label = text;
}

Label::~Label()
{
    label = previous_;
}

} // namespace db::sqltexts
