#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

namespace db {

// The write lock of a data folder, shared by every connection to it in any process: an
// advisory lock on the folder's lock file (HEMODIALYSIS.writelock), never a write to a
// database file. Writers are served in the order they asked (a ticket queue): each one
// draws a ticket and holds a lock on its own byte of the file, and the lowest ticket still
// held is the writer in turn. A writer that ends, gives up or dies (its process gone)
// releases its byte, so the next one moves up.
//
// The locks belong to the open file (Linux open-file-description locks), so two
// connections in one process queue against each other like two processes do.
class WriteLock {
public:
    explicit WriteLock(QString path);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    enum class Outcome {
        Acquired,
        TimedOut,     // the queue did not move for the whole timeout
        WouldDeadlock // the caller's `blocked` check said waiting could never end
    };

    // Waits for this connection's turn. A wait ends with TimedOut only when the writer in
    // turn has not changed for `timeoutMs`, so a moving queue never times out. While
    // waiting, `blocked` (when given) is asked with the mask of databases the writer in turn
    // is committing (0 before it commits); true gives up with WouldDeadlock. Throws a
    // db::Error when the lock file cannot be opened or locked (a folder that cannot be
    // written).
    Outcome acquire(int timeoutMs, const std::function<bool(quint32 committing)>& blocked = {});
    void release();
    bool held() const { return ticket_ != 0; }

    // Published by the holder as it commits: the databases (bit i: hospitalDatabases()[i])
    // whose files its commit must lock exclusively.
    void publishCommit(quint32 databases);

    const QString& path() const { return path_; }

private:
    void open();
    void close();
    std::atomic_ref<quint64> word(int index) const;
    quint32* wakeWord() const;
    void repairCounts();
    quint64 drawTicket();
    bool predecessorsGone(quint64 ticket);

    QString path_;
    QByteArray name_; // path_ for the system
    int fd_ = -1;
    quint64 device_ = 0, inode_ = 0; // of the file open, to see it replaced
    quint64* words_ = nullptr;       // the file's first page, mapped
    quint64 ticket_ = 0;             // held ticket, 0 when not held
};

} // namespace db
