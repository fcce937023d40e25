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

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(QDir(folder).absolutePath())
{
    if (::geteuid() != 0) {
        setWritable(folder_, false);
        ok_ = true;
    } else if (run(QStringLiteral("mount"), {QStringLiteral("--bind"), folder_, folder_}, &why_)) {
        mounted_ = true;
        ok_ = run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder_}, &why_);
    }
    if (ok_) { // make sure it took
        QTemporaryFile trial(QDir(folder_).filePath(QStringLiteral("trial-XXXXXX")));
        if (trial.open()) {
            ok_ = false;
            why_ = QStringLiteral("the folder stays writable");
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

ReadOnlyFile::ReadOnlyFile(const QString& file) : file_(QFileInfo(file).absoluteFilePath())
{
    if (::geteuid() != 0) {
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        ok_ = true;
    } else if (run(QStringLiteral("mount"), {QStringLiteral("--bind"), file_, file_}, &why_)) {
        mounted_ = true;
        ok_ = run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), file_}, &why_);
    }
    if (ok_) { // make sure it took
        QFile trial(file_);
        if (trial.open(QIODevice::ReadWrite)) {
            ok_ = false;
            why_ = QStringLiteral("the file stays writable");
        }
    }
    if (!ok_ && why_.isEmpty())
        why_ = QStringLiteral("the file cannot be made read-only");
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (mounted_)
        run(QStringLiteral("umount"), {file_}, nullptr);
    else if (::geteuid() != 0)
        QFile::setPermissions(file_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace test
