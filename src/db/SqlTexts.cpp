#include "db/SqlTexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

void record(const QString& text, const char* kind, const std::source_location& site)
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
    const QString key = text + QChar(0) + where;
    QMutexLocker lock(&s.mutex);
    if (s.seen.contains(key))
        return;
    s.seen.insert(key);
    QJsonObject line{{QStringLiteral("text"), text},
                     {QStringLiteral("site"), where},
                     {QStringLiteral("label"), label},
                     {QStringLiteral("kind"), QString::fromLatin1(kind)}};
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // One write per line: lines of processes sharing the file (a forked child) never interleave.
    [[maybe_unused]] const ssize_t n = ::write(s.fd, bytes.constData(), size_t(bytes.size()));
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
