#include "db/EmbeddedConnectionImpl.h"

#include <QMutexLocker>

namespace db {

// The system's file methods under a name of the connection's own, with SQLite's clock ('now',
// CURRENT_TIMESTAMP) read from the connection's server clock: the pinned moment when one is set.
// Every call goes to the system's methods with the system's own handle.
struct ClockVfs {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    QMutex* lock = nullptr;            // the connection's clock lock
    const QDateTime* pinned = nullptr; // and its pinned moment
    QByteArray name;
};

namespace {

// Milliseconds from the start of the Julian day count to the Unix epoch.
constexpr sqlite3_int64 kJulianEpochMs = 210866760000000LL;

sqlite3_vfs* real(sqlite3_vfs* p)
{
    return static_cast<ClockVfs*>(p->pAppData)->real;
}

// The pinned moment in SQLite's clock units, false when the clock is not pinned.
bool pinnedTime(sqlite3_vfs* p, sqlite3_int64* out)
{
    const auto* c = static_cast<ClockVfs*>(p->pAppData);
    QDateTime at;
    {
        QMutexLocker hold(c->lock);
        at = *c->pinned;
    }
    if (!at.isValid())
        return false;
    *out = at.toMSecsSinceEpoch() + kJulianEpochMs;
    return true;
}

int xOpen(sqlite3_vfs* p, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    return real(p)->xOpen(real(p), name, file, flags, outFlags);
}
int xDelete(sqlite3_vfs* p, const char* name, int syncDir)
{
    return real(p)->xDelete(real(p), name, syncDir);
}
int xAccess(sqlite3_vfs* p, const char* name, int flags, int* out)
{
    return real(p)->xAccess(real(p), name, flags, out);
}
int xFullPathname(sqlite3_vfs* p, const char* name, int size, char* out)
{
    return real(p)->xFullPathname(real(p), name, size, out);
}
void* xDlOpen(sqlite3_vfs* p, const char* name)
{
    return real(p)->xDlOpen(real(p), name);
}
void xDlError(sqlite3_vfs* p, int size, char* out)
{
    real(p)->xDlError(real(p), size, out);
}
void (*xDlSym(sqlite3_vfs* p, void* handle, const char* symbol))(void)
{
    return real(p)->xDlSym(real(p), handle, symbol);
}
void xDlClose(sqlite3_vfs* p, void* handle)
{
    real(p)->xDlClose(real(p), handle);
}
int xRandomness(sqlite3_vfs* p, int size, char* out)
{
    return real(p)->xRandomness(real(p), size, out);
}
int xSleep(sqlite3_vfs* p, int microseconds)
{
    return real(p)->xSleep(real(p), microseconds);
}
int xGetLastError(sqlite3_vfs* p, int size, char* out)
{
    return real(p)->xGetLastError ? real(p)->xGetLastError(real(p), size, out) : 0;
}
int xCurrentTimeInt64(sqlite3_vfs* p, sqlite3_int64* out)
{
    if (pinnedTime(p, out))
        return SQLITE_OK;
    sqlite3_vfs* r = real(p);
    if (r->iVersion >= 2 && r->xCurrentTimeInt64)
        return r->xCurrentTimeInt64(r, out);
    double day = 0;
    const int rc = r->xCurrentTime(r, &day);
    *out = sqlite3_int64(day * 86400000.0);
    return rc;
}
int xCurrentTime(sqlite3_vfs* p, double* out)
{
    sqlite3_int64 ms = 0;
    const int rc = xCurrentTimeInt64(p, &ms);
    *out = double(ms) / 86400000.0;
    return rc;
}
int xSetSystemCall(sqlite3_vfs* p, const char* name, sqlite3_syscall_ptr call)
{
    return real(p)->xSetSystemCall(real(p), name, call);
}
sqlite3_syscall_ptr xGetSystemCall(sqlite3_vfs* p, const char* name)
{
    return real(p)->xGetSystemCall(real(p), name);
}
const char* xNextSystemCall(sqlite3_vfs* p, const char* name)
{
    return real(p)->xNextSystemCall(real(p), name);
}

} // namespace

const char* EmbeddedConnection::Impl::openClock()
{
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    if (!system)
        return nullptr;
    auto c = std::make_unique<ClockVfs>();
    c->real = system;
    c->lock = &clockLock;
    c->pinned = &pinned;
    c->name = QByteArrayLiteral("hd-clock-") + QByteArray::number(quintptr(this), 16);
    sqlite3_vfs& v = c->vfs;
    v.iVersion = system->iVersion < 3 ? system->iVersion : 3;
    v.szOsFile = system->szOsFile;
    v.mxPathname = system->mxPathname;
    v.zName = c->name.constData();
    v.pAppData = c.get();
    v.xOpen = xOpen;
    v.xDelete = xDelete;
    v.xAccess = xAccess;
    v.xFullPathname = xFullPathname;
    v.xDlOpen = system->xDlOpen ? xDlOpen : nullptr;
    v.xDlError = system->xDlError ? xDlError : nullptr;
    v.xDlSym = system->xDlSym ? xDlSym : nullptr;
    v.xDlClose = system->xDlClose ? xDlClose : nullptr;
    v.xRandomness = xRandomness;
    v.xSleep = xSleep;
    v.xCurrentTime = xCurrentTime;
    v.xGetLastError = xGetLastError;
    if (v.iVersion >= 2)
        v.xCurrentTimeInt64 = xCurrentTimeInt64;
    if (v.iVersion >= 3) {
        v.xSetSystemCall = system->xSetSystemCall ? xSetSystemCall : nullptr;
        v.xGetSystemCall = system->xGetSystemCall ? xGetSystemCall : nullptr;
        v.xNextSystemCall = system->xNextSystemCall ? xNextSystemCall : nullptr;
    }
    if (sqlite3_vfs_register(&v, 0) != SQLITE_OK)
        return nullptr;
    clock = c.release();
    return clock->name.constData();
}

void EmbeddedConnection::Impl::closeClock()
{
    if (!clock)
        return;
    sqlite3_vfs_unregister(&clock->vfs);
    delete clock;
    clock = nullptr;
}

QDateTime EmbeddedConnection::Impl::pinnedClock() const
{
    QMutexLocker lock(&clockLock);
    return pinned;
}

} // namespace db
