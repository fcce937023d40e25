#include "shell/SingleInstance.h"

#include "core/AppContext.h"
#include "db/ConnectionString.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

namespace shell {

namespace {

QString userName()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    if (name.isEmpty())
        name = QStringLiteral("user");
    // Keep the file name portable whatever the account is called.
    QString safe;
    for (const QChar c : name)
        safe += (c.isLetterOrNumber() || c == u'-' || c == u'_') ? c : QChar(u'_');
    return safe;
}

// The same folder gives the same key however it is spelled, also before it
// exists: the nearest existing parent is resolved and the rest kept.
QString folderKey(const QString& dataFolder)
{
    QString path = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    QString rest;
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const QFileInfo part(path);
        const QString parent = QDir::cleanPath(part.absolutePath());
        if (parent == path) // the root, or nothing above: keep what is left
            break;
        rest = rest.isEmpty() ? part.fileName() : part.fileName() + u'/' + rest;
        path = parent;
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        path = canonical;
    if (!rest.isEmpty())
        path = QDir::cleanPath(path + u'/' + rest);
    return QStringLiteral("folder:") + path;
}

// A server run: the server, the database and the log-in name, in any letter case
// as SQL Server compares them. The password is never part of it.
QString serverKey(const QString& connection)
{
    using db::connectionStringValue;
    QString server = connectionStringValue(connection, {QStringLiteral("Server"), QStringLiteral("Data Source"),
                                                        QStringLiteral("Address"), QStringLiteral("Addr"),
                                                        QStringLiteral("Network Address")});
    if (server.isEmpty())
        server = connectionStringValue(connection, {QStringLiteral("DSN"), QStringLiteral("FILEDSN")});
    const QString database =
        connectionStringValue(connection, {QStringLiteral("Database"), QStringLiteral("Initial Catalog")});
    const QString user = connectionStringValue(connection, {QStringLiteral("UID"), QStringLiteral("User ID")});
    return QStringLiteral("server:%1\ndatabase:%2\nuser:%3")
        .arg(server.trimmed().toLower(), database.trimmed().toLower(), user.trimmed().toLower());
}

QString lockFileFor(const QString& key)
{
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("hemodialysis-%1-%2.lock").arg(userName(), hash));
}

} // namespace

QString SingleInstance::keyOf(const core::LocalSettings& settings)
{
    if (!settings.serverConnection.isEmpty())
        return serverKey(settings.serverConnection);
    return folderKey(settings.dataFolder);
}

#ifdef Q_OS_UNIX

struct SingleInstance::Impl {
    QString file;
    int fd = -1;
    ~Impl()
    {
        // The file stays: removing it would let a copy that opened it just before
        // lock a file no longer in the folder while the next one creates another.
        if (fd >= 0)
            ::close(fd);
    }
};

bool SingleInstance::acquire()
{
    if (d->fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(d->file);
    // Never through a link: the temporary folder is everyone's.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) // the file cannot be opened (another account's, say): nothing to tell a running copy by
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return !held;
    }
    // What the file held before (nothing, a torn write, a gone process) does not matter:
    // the lock is what counts. The process number is kept for whoever looks.
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(fd, 0) == 0)
            (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    }
    d->fd = fd;
    return true;
}

#else

struct SingleInstance::Impl {
    QString file;
    std::unique_ptr<QLockFile> lock;
};

bool SingleInstance::acquire()
{
    if (d->lock && d->lock->isLocked())
        return true;
    if (!d->lock) {
        d->lock = std::make_unique<QLockFile>(d->file);
        d->lock->setStaleLockTime(0);
    }
    if (d->lock->tryLock(0))
        return true;
    // A lock file whose owner is gone, or that holds no owner at all, is taken over.
    if (d->lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (!d->lock->getLockInfo(&pid, &host, &app) && d->lock->removeStaleLockFile())
            return d->lock->tryLock(0);
    }
    return d->lock->error() != QLockFile::LockFailedError;
}

#endif

SingleInstance::SingleInstance(const core::LocalSettings& settings) : d(std::make_unique<Impl>())
{
    d->file = lockFileFor(keyOf(settings));
}

SingleInstance::SingleInstance(const QString& dataFolder) : d(std::make_unique<Impl>())
{
    core::LocalSettings settings;
    settings.dataFolder = dataFolder;
    d->file = lockFileFor(keyOf(settings));
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFile() const
{
    return d->file;
}

} // namespace shell
