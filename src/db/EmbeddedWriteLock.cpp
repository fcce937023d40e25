#include "db/EmbeddedWriteLock.h"

#include "db/Error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// The file's first page, shared by every process through a mapping: the last ticket drawn,
// the ticket in turn, and the commit word of the holder (its ticket << 16 | the databases it
// commits). Locks: byte 0 guards the drawing of tickets; ticket t locks byte kSlots + t.
// Locks lie beyond the data and never block I/O. Written through the mapping, the words
// cost no system call and do not touch the file's times on every transaction.
constexpr int kLastTicket = 0;
constexpr int kInTurn = 1;
constexpr int kCommit = 2;
constexpr off_t kPage = 4096;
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

QString systemText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

WriteLock::WriteLock(QString path) : path_(std::move(path)) {}

WriteLock::~WriteLock()
{
    close();
}

void WriteLock::close()
{
    if (words_)
        ::munmap(words_, kPage);
    words_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_); // releases every lock of this file
    fd_ = -1;
}

std::atomic_ref<quint64> WriteLock::word(int index) const
{
    return std::atomic_ref<quint64>(words_[index]);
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
        close();
    }
    const auto fail = [this](const QString& text) {
        close();
        return Error(kAction, path_, QStringLiteral("the data folder cannot be written (%1)").arg(text));
    };
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw fail(systemText());
    struct stat st;
    if (::fstat(fd_, &st) != 0 || (st.st_size < kPage && ::ftruncate(fd_, kPage) != 0))
        throw fail(systemText());
    void* map = ::mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED)
        throw fail(systemText());
    words_ = static_cast<quint64*>(map);
}

quint64 WriteLock::drawTicket()
{
    if (lockRange(fd_, F_OFD_SETLKW, F_WRLCK, kDrawing, 1) != 0)
        throw Error(kAction, path_, systemText());
    quint64 ticket = word(kLastTicket).load();
    // A ticket's byte is free unless the count went back (a file made anew while writers
    // held tickets); it is then moved past theirs.
    int rc;
    do
        rc = lockRange(fd_, F_OFD_SETLK, F_WRLCK, kSlots + off_t(++ticket), 1);
    while (rc != 0 && (errno == EAGAIN || errno == EACCES));
    const int saved = errno;
    if (rc == 0)
        word(kLastTicket).store(ticket);
    lockRange(fd_, F_OFD_SETLK, F_UNLCK, kDrawing, 1);
    if (rc != 0) {
        errno = saved;
        throw Error(kAction, path_, systemText());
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
        quint64 lastHead = word(kInTurn).load();
        int pauseUs = 50;
        for (;;) {
            const quint64 head = word(kInTurn).load();
            const quint64 commit = word(kCommit).load();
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
    word(kInTurn).store(ticket);
    return Outcome::Acquired;
}

void WriteLock::publishCommit(quint32 databases)
{
    if (held())
        word(kCommit).store(ticket_ << 16 | databases);
}

void WriteLock::release()
{
    if (!held())
        return;
    lockRange(fd_, F_OFD_SETLK, F_UNLCK, kSlots + off_t(ticket_), 1);
    ticket_ = 0;
}

} // namespace db
