// The program itself, started from its command line, that writes "painted" on its standard
// output and ends as soon as its log-in window has been painted. With HD_START_RECORD set to
// a file name it also writes there every statement the start ran on any connection, with its
// values, and the log-in window's size (for the bare start to run the same).

#include "StartRecording.h"

#include "app/Application.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <unordered_map>

namespace {

std::FILE* recording = nullptr;

// Each connection opened gets the next number (a closed one's handle may come again).
std::unordered_map<sqlite3*, int> numbers;

int connectionNumber(sqlite3* db, bool opened = false)
{
    const auto it = numbers.find(db);
    if (it != numbers.end() && !opened)
        return it->second;
    static int next = 0;
    const int n = next++;
    numbers[db] = n;
    const char* file = sqlite3_db_filename(db, "main");
    startrec::write(recording, 'O', n, file ? file : "");
    return n;
}

int recordStatement(unsigned, void*, void* p, void* x)
{
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    if (static_cast<const char*>(x)[0] == '-' && static_cast<const char*>(x)[1] == '-')
        return 0; // a trigger's
    char* sql = sqlite3_expanded_sql(stmt);
    if (sql) {
        startrec::write(recording, 'S', connectionNumber(sqlite3_db_handle(stmt)), sql);
        sqlite3_free(sql);
    }
    return 0;
}

int traceConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    connectionNumber(db, true);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, recordStatement, nullptr);
    return SQLITE_OK;
}

// Ends the program once the log-in window's first paint is done.
class PaintWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!seen && e->type() == QEvent::Paint && o->inherits("components::frmLogin")) {
            seen = true;
            const QSize size = static_cast<QWidget*>(o)->size();
            QTimer::singleShot(0, [size] {
                if (recording) {
                    std::fprintf(recording, "W %d %d\n", size.width(), size.height());
                    std::fclose(recording);
                }
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }
    bool seen = false;
};

void watchThePaint()
{
    qApp->installEventFilter(new PaintWatch(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(watchThePaint)

} // namespace

int main(int argc, char* argv[])
{
    if (const char* path = std::getenv("HD_START_RECORD")) {
        recording = std::fopen(path, "wb");
        if (!recording)
            return 2;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
    }
    return app::run(argc, argv);
}
