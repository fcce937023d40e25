// A bare Qt program doing what the program's start does up to its log-in window painted:
// the statements the start probe recorded, run on plain SQLite connections of the same main
// files, then a plain dialog of the log-in window's size with its fields and buttons. Writes
// "painted" on its standard output and ends once the dialog has been painted; with a
// statement that fails, "failed" and the statement, and ends with 1.
//   hd_start_bare <recording>

#include "StartRecording.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <unistd.h>

namespace {

class PaintWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!seen && e->type() == QEvent::Paint) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }
    bool seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const std::vector<startrec::Record> records = startrec::read(argv[1]);
    std::map<int, sqlite3*> connections;
    int width = 0, height = 0;
    for (const startrec::Record& r : records) {
        if (r.kind == 'W') {
            width = r.a;
            height = r.b;
            continue;
        }
        if (r.kind == 'O') {
            sqlite3* db = nullptr;
            sqlite3_open_v2(r.text.empty() ? ":memory:" : r.text.c_str(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
            connections[r.a] = db;
            continue;
        }
        sqlite3* db = connections[r.a];
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, r.text.c_str(), int(r.text.size()), &s, nullptr) != SQLITE_OK) {
            std::printf("failed %s: %s\n", sqlite3_errmsg(db), r.text.c_str());
            return 1;
        }
        int rc;
        const int columns = sqlite3_column_count(s);
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c)
                (void)sqlite3_column_text(s, c);
        if (rc != SQLITE_DONE) {
            std::printf("failed %s: %s\n", sqlite3_errmsg(db), r.text.c_str());
            sqlite3_finalize(s);
            return 1;
        }
        sqlite3_finalize(s);
    }

    QDialog login;
    login.setWindowTitle(QStringLiteral("Log In"));
    auto* g = new QGridLayout(&login);
    g->addWidget(new QLabel(QStringLiteral("Employee Code"), &login), 0, 0);
    g->addWidget(new QLineEdit(&login), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Access Code"), &login), 1, 0);
    auto* code = new QLineEdit(&login);
    code->setEchoMode(QLineEdit::Password);
    g->addWidget(code, 1, 1);
    g->addWidget(new QPushButton(QStringLiteral("OK"), &login), 2, 0);
    g->addWidget(new QPushButton(QStringLiteral("Cancel"), &login), 2, 1);
    if (width > 0)
        login.resize(width, height);
    login.installEventFilter(new PaintWatch(&login));
    login.show();
    return app.exec();
}
