#include "shell/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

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

QString folderKey(const QString& dataFolder)
{
    // The same folder gives the same key however it is spelled, also before
    // it exists: the nearest existing parent is resolved and the rest kept.
    QString path = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(path) && path != QDir::rootPath()) {
        const QFileInfo part(path);
        rest = rest.isEmpty() ? part.fileName() : part.fileName() + u'/' + rest;
        path = part.absolutePath();
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        path = canonical;
    if (!rest.isEmpty())
        path = QDir::cleanPath(path + u'/' + rest);
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

struct SingleInstance::Impl {
    explicit Impl(const QString& file) : lock(file)
    {
        // A running copy's lock never goes stale by age; only a lock whose
        // owner process is gone (a crashed copy) is taken over.
        lock.setStaleLockTime(0);
    }
    QLockFile lock;
};

SingleInstance::SingleInstance(const QString& dataFolder)
{
    const QString name = QStringLiteral("hemodialysis-%1-%2.lock").arg(userName(), folderKey(dataFolder));
    d = std::make_unique<Impl>(QDir(QDir::tempPath()).filePath(name));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (d->lock.isLocked())
        return true;
    return d->lock.tryLock(0);
}

} // namespace shell
