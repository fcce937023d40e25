#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <unistd.h>

namespace test {

namespace {

bool run(const QString& program, const QStringList& args, QString* why)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (why)
            *why = QString::fromLocal8Bit(p.readAllStandardError()).trimmed() + p.errorString();
        return false;
    }
    return true;
}

void setWritable(const QString& folder, bool writable)
{
    if (QFileInfo(folder).isFile()) {
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (writable)
            p |= QFile::WriteOwner;
        QFile::setPermissions(folder, p);
        return;
    }
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile::Permissions p = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (writable)
            p |= QFile::WriteOwner;
        QFile::setPermissions(dir.filePath(name), p);
    }
    QFile::Permissions p =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (writable)
        p |= QFile::WriteOwner;
    QFile::setPermissions(folder, p);
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : folder_(QFileInfo(path).absoluteFilePath())
{
    if (::geteuid() != 0) {
        setWritable(folder_, false);
        ok_ = true;
    } else if (run(QStringLiteral("mount"), {QStringLiteral("--bind"), folder_, folder_}, &why_)) {
        mounted_ = true;
        ok_ = run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder_}, &why_);
    }
    if (ok_) { // make sure it took
        QFile file(folder_);
        QTemporaryFile trial(QDir(folder_).filePath(QStringLiteral("trial-XXXXXX")));
        if (QFileInfo(folder_).isFile() ? file.open(QIODevice::ReadWrite) : trial.open()) {
            ok_ = false;
            why_ = QStringLiteral("it stays writable");
        }
    }
    if (!ok_ && why_.isEmpty())
        why_ = QStringLiteral("the folder cannot be made read-only");
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (mounted_)
        run(QStringLiteral("umount"), {folder_}, nullptr);
    else if (ok_ || ::geteuid() != 0)
        setWritable(folder_, true);
}

} // namespace test
