#include "db/LocalZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <mutex>

namespace db {

// Every local QDateTime a result value becomes, and every conversion of one, makes Qt call
// tzset(). With TZ unset, glibc then checks /etc/localtime with a stat() each time: a system
// call per date read from the database. ":/etc/localtime" names the same zone file that glibc
// and Qt read when TZ is unset, and glibc reads it once. An explicit TZ is left as it is.
void readLocalZoneOnce()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        if (!qEnvironmentVariableIsSet("TZ"))
            qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    });
#endif
}

} // namespace db
