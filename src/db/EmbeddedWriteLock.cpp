#include "db/EmbeddedWriteLock.h"

#include "db/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <linux/futex.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace db {

namespace {

// The file's first page, shared by every process through a mapping: the last ticket drawn,
// the ticket in turn, the commit word of the holder (its ticket << 16 | the databases it
// commits) and a wake-up word, counted up at every release and commit so that waiters
// sleeping on it (a futex) wake. Locks: byte 0 guards the drawing of tickets; ticket t locks
// byte kSlots + t. Locks lie beyond the data and never block I/O. Written through the
// mapping, the words cost no system call and do not touch the file's times on every
// transaction.
constexpr int kLastTicket = 0;
constexpr int kInTurn = 1;
constexpr int kCommit = 2;
constexpr int kWakeUp = 3; // its first 32 bits
constexpr off_t kPage = 4096;
constexpr off_t kDrawing = 0;
constexpr off_t kSlots = off_t(1) << 20;
// Tickets run from 1 to kMaxTicket: a ticket's byte stays within off_t and the ticket within
// the commit word's 48 bits. A count beyond (a file overwritten by a bad copy or a disk
// fault) is repaired in place.
constexpr quint64 kMaxTicket = quint64(1) << 47;
// A waiter sleeps at most this long before it looks again: a holder that died wakes nobody,
// and the stall timer and the deadlock check must still run.
constexpr int kLongestSleepMs = 25;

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

// What a user is told when the lock file cannot be opened: the folder when it cannot be
// written, the lock file itself otherwise.
QString lockFileProblem(const QString& path, int error, const QString& text)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0 || error == ENOSPC)
        return QStringLiteral("the data folder %1 cannot be written (%2)").arg(folder, text);
    const QFileInfo info(path);
    if (error == EISDIR || (info.exists() && !info.isFile()))
        return QStringLiteral("The lock file %1 is not a file. Remove it while no copy of the program uses the "
                              "folder: it holds no data, and the program makes it again.")
            .arg(file);
    if (error == EACCES || error == EPERM || error == EROFS)
        return QStringLiteral("The lock file %1 is read-only, or you may not change it (%2). Give write access to "
                              "it, or remove it while no copy of the program uses the folder: it holds no data, and "
                              "the program makes it again.")
            .arg(file, text);
    return QStringLiteral("The lock file %1 cannot be used (%2).").arg(file, text);
}

// Sleeps until `word` no longer holds `seen`, a waker calls, or `ms` have passed. The word
// lies in a shared mapping of the lock file, so the wait is shared between processes.
void sleepOn(quint32* word, quint32 seen, int ms)
{
    struct timespec wait;
    wait.tv_sec = ms / 1000;
    wait.tv_nsec = long(ms % 1000) * 1000000L;
    ::syscall(SYS_futex, word, FUTEX_WAIT, seen, &wait, nullptr, 0);
}

void wakeAll(quint32* word)
{
    std::atomic_ref<quint32>(*word).fetch_add(1);
    ::syscall(SYS_futex, word, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

} // namespace

WriteLock::WriteLock(QString path) : path_(std::move(path)), name_(QFile::encodeName(path_)) {}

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

quint32* WriteLock::wakeWord() const
{
    return reinterpret_cast<quint32*>(words_ + kWakeUp);
}

// Opened at the first write, so reading never needs a folder that can be written; opened
// again when the file was removed or replaced meanwhile, as the others queue on the new one.
// A file this makes gets the folder's permissions without the execute bits.
void WriteLock::open()
{
    const QByteArray& name = name_;
    if (fd_ >= 0) {
        struct stat named;
        if (::stat(name.constData(), &named) == 0 && named.st_dev == device_ && named.st_ino == inode_)
            return;
        close();
    }
    const auto fail = [this](const QString& text) {
        const int saved = errno;
        close();
        return Error(kAction, path_, lockFileProblem(path_, saved, text));
    };
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    struct stat dir;
    const mode_t mode = ::stat(folder.constData(), &dir) == 0 ? (dir.st_mode & 0666) : 0600;
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd_ >= 0)
        ::fchmod(fd_, mode); // past the umask
    else if (errno == EEXIST)
        fd_ = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0)
        throw fail(systemText());
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        throw fail(systemText());
    if (!S_ISREG(st.st_mode)) {
        errno = EISDIR;
        throw fail(systemText());
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    if (st.st_size < kPage && ::ftruncate(fd_, kPage) != 0)
        throw fail(systemText());
    void* map = ::mmap(nullptr, kPage, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED)
        throw fail(systemText());
    words_ = static_cast<quint64*>(map);
}

// Junk in the counts (a bad copy, a disk fault) is repaired in place, while this holds the
// drawing byte and no ticket is held: the file is never made anew under the others' mappings.
void WriteLock::repairCounts()
{
    const quint64 last = word(kLastTicket).load();
    const quint64 turn = word(kInTurn).load();
    if (last <= kMaxTicket && turn <= last)
        return;
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kSlots;
    fl.l_len = 0; // every ticket's byte
    if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0)
        throw Error(kAction, path_, systemText());
    if (fl.l_type != F_UNLCK)
        throw Error(kAction, path_,
                    QStringLiteral("The lock file %1 is damaged while another copy of the program waits in it. Close "
                                   "every copy of the program that uses this folder, then start again.")
                        .arg(QDir::toNativeSeparators(path_)));
    word(kCommit).store(0);
    word(kInTurn).store(0);
    word(kLastTicket).store(0);
}

quint64 WriteLock::drawTicket()
{
    if (lockRange(fd_, F_OFD_SETLKW, F_WRLCK, kDrawing, 1) != 0)
        throw Error(kAction, path_, systemText());
    try {
        repairCounts();
    } catch (...) {
        lockRange(fd_, F_OFD_SETLK, F_UNLCK, kDrawing, 1);
        throw;
    }
    quint64 ticket = word(kLastTicket).load();
    // A ticket's byte is free unless the count went back (a file made anew while writers
    // held tickets); it is then moved past theirs.
    int rc;
    do
        rc = lockRange(fd_, F_OFD_SETLK, F_WRLCK, kSlots + off_t(++ticket), 1);
    while (rc != 0 && (errno == EAGAIN || errno == EACCES) && ticket < kMaxTicket);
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
    // Waiting: the releaser (and a holder starting to commit) wakes the waiters; a sleep is
    // bounded all the same, for a holder that died and for the stall timer, which restarts
    // whenever the writer in turn changes.
    QDeadlineTimer stalled(timeoutMs);
    quint64 lastHead = word(kInTurn).load();
    for (;;) {
        const quint32 seen = std::atomic_ref<quint32>(*wakeWord()).load();
        if (predecessorsGone(ticket))
            break;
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
        const qint64 left = stalled.isForever() ? kLongestSleepMs : stalled.remainingTime();
        sleepOn(wakeWord(), seen, int(std::clamp<qint64>(left, 1, kLongestSleepMs)));
    }
    ticket_ = ticket;
    word(kInTurn).store(ticket);
    return Outcome::Acquired;
}

void WriteLock::publishCommit(quint32 databases)
{
    if (!held())
        return;
    word(kCommit).store(ticket_ << 16 | databases);
    wakeAll(wakeWord()); // a waiter that has read what this commits gives up now
}

void WriteLock::release()
{
    if (!held())
        return;
    lockRange(fd_, F_OFD_SETLK, F_UNLCK, kSlots + off_t(ticket_), 1);
    ticket_ = 0;
    wakeAll(wakeWord());
}

} // namespace db
