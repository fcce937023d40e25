#include "db/EmbeddedWriteLock.h"

#include "db/Error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// The file's bytes: the last ticket drawn, the ticket in turn, and the commit word of the
// holder (its ticket << 16 | the databases it commits). Locks: byte 0 guards the drawing of
// tickets; ticket t locks byte kSlots + t. Locks lie beyond the data and never block I/O.
constexpr off_t kLastTicket = 0;
constexpr off_t kInTurn = 8;
constexpr off_t kCommit = 16;
constexpr off_t kDrawing = 0;
constexpr off_t kSlots = off_t(1) << 20;

const QString kAction = QStringLiteral("take the write lock");

int lockRange(int fd, int cmd, short type, off_t start, off_t len)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    int rc;
    do {
        rc = ::fcntl(fd, cmd, &fl);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

quint64 readWord(int fd, off_t at)
{
    quint64 v = 0;
    if (::pread(fd, &v, sizeof v, at) != ssize_t(sizeof v))
        return 0; // a new file
    return v;
}

bool writeWord(int fd, off_t at, quint64 v)
{
    return ::pwrite(fd, &v, sizeof v, at) == ssize_t(sizeof v);
}

QString systemText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

WriteLock::WriteLock(QString path) : path_(std::move(path)) {}

WriteLock::~WriteLock()
{
    if (fd_ >= 0)
        ::close(fd_); // releases every lock of this file
}

// Opened at the first write, so reading never needs a folder that can be written; opened
// again when the file was removed or replaced meanwhile, as the others queue on the new one.
void WriteLock::open()
{
    const QByteArray name = QFile::encodeName(path_);
    if (fd_ >= 0) {
        struct stat mine, named;
        if (::fstat(fd_, &mine) == 0 && ::stat(name.constData(), &named) == 0 && mine.st_dev == named.st_dev &&
            mine.st_ino == named.st_ino)
            return;
        ::close(fd_);
        fd_ = -1;
    }
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw Error(kAction, path_, QStringLiteral("the data folder cannot be written (%1)").arg(systemText()));
}

quint64 WriteLock::drawTicket()
{
    if (lockRange(fd_, F_OFD_SETLKW, F_WRLCK, kDrawing, 1) != 0)
        throw Error(kAction, path_, systemText());
    quint64 ticket = readWord(fd_, kLastTicket);
    // A ticket's byte is free unless the file was emptied under running writers; then the
    // count restarts below theirs and is moved past them.
    int rc;
    do
        rc = lockRange(fd_, F_OFD_SETLK, F_WRLCK, kSlots + off_t(++ticket), 1);
    while (rc != 0 && (errno == EAGAIN || errno == EACCES));
    const bool stored = rc == 0 && writeWord(fd_, kLastTicket, ticket);
    const int saved = errno;
    lockRange(fd_, F_OFD_SETLK, F_UNLCK, kDrawing, 1);
    if (!stored) {
        if (rc == 0)
            lockRange(fd_, F_OFD_SETLK, F_UNLCK, kSlots + off_t(ticket), 1);
        errno = saved;
        throw Error(kAction, path_, QStringLiteral("the data folder cannot be written (%1)").arg(systemText()));
    }
    return ticket;
}

// True when no ticket below `ticket` is held: a shared lock over their bytes is granted
// only then (and let go at once).
bool WriteLock::predecessorsGone(quint64 ticket)
{
    if (lockRange(fd_, F_OFD_SETLK, F_RDLCK, kSlots, off_t(ticket)) != 0)
        return false;
    lockRange(fd_, F_OFD_SETLK, F_UNLCK, kSlots, off_t(ticket));
    return true;
}

void WriteLock::readState(quint64& head, quint64& committing) const
{
    head = readWord(fd_, kInTurn);
    committing = readWord(fd_, kCommit);
}

WriteLock::Outcome WriteLock::acquire(int timeoutMs, const std::function<bool(quint32)>& blocked)
{
    if (held())
        return Outcome::Acquired;
    open();
    const quint64 ticket = drawTicket();
    if (!predecessorsGone(ticket)) {
        // Waiting: poll, sleeping a little longer each time up to 2 ms. The timeout restarts
        // whenever the writer in turn changes.
        QDeadlineTimer stalled(timeoutMs);
        quint64 lastHead = readWord(fd_, kInTurn);
        int pauseUs = 50;
        for (;;) {
            quint64 head = 0, commit = 0;
            readState(head, commit);
            if (head != lastHead) {
                lastHead = head;
                stalled.setRemainingTime(timeoutMs);
            }
            const quint32 committing = commit >> 16 == head ? quint32(commit & 0xFFFF) : 0;
            Outcome failure = Outcome::Acquired;
            if (blocked && blocked(committing))
                failure = Outcome::WouldDeadlock;
            else if (stalled.hasExpired())
                failure = Outcome::TimedOut;
            if (failure != Outcome::Acquired) {
                lockRange(fd_, F_OFD_SETLK, F_UNLCK, kSlots + off_t(ticket), 1);
                return failure;
            }
            QThread::usleep(pauseUs);
            pauseUs = std::min(pauseUs * 2, 2000);
            if (predecessorsGone(ticket))
                break;
        }
    }
    ticket_ = ticket;
    writeWord(fd_, kInTurn, ticket); // for the waiters' timeout only
    return Outcome::Acquired;
}

void WriteLock::publishCommit(quint32 databases)
{
    if (held())
        writeWord(fd_, kCommit, ticket_ << 16 | databases);
}

void WriteLock::release()
{
    if (!held())
        return;
    lockRange(fd_, F_OFD_SETLK, F_UNLCK, kSlots + off_t(ticket_), 1);
    ticket_ = 0;
}

} // namespace db
