#pragma once

// Walks the program as a user does: the real start-up and log-in on a fresh demo
// folder, then only widgets a person can reach (visible, enabled, on the screen,
// not covered, not behind a modal window), pressed with the mouse and keyboard.
// Modal windows are answered by handlers queued beforehand, which a timer runs on
// each modal window as it comes up, through the window's own visible buttons.

#include "core/AppContext.h"
#include "db/Recordset.h"
#include "ui/Messages.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

class QAbstractItemView;
class QComboBox;
class QDateEdit;
class QMenu;
class QTabWidget;

namespace shell {
class Startup;
class frmMain;
} // namespace shell

namespace road {

// Thrown when a road needs what a user cannot reach; the test fails with its text.
struct Blocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One modal window met on the road.
struct Met {
    QString title;
    QString text; // a message box's text
    bool answered = false;
};

class Road {
public:
    // The program started with its server clock pinned at `at` (the fixtures' moment unless a
    // road needs another); the demo data is loaded at that moment too.
    explicit Road(const QDateTime& at = defaultMoment());
    static QDateTime defaultMoment();
    ~Road();
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;

    core::AppContext ctx;
    shell::frmMain& main() const;
    QString folder() const { return data_.path(); }
    // Moves the server clock, as time passing between two windows would.
    void pinClock(const QDateTime& at);

    // Reads the program's databases (hospital table names).
    db::Recordset rows(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // The first column of every row, as texts.
    QStringList texts(const QString& sql, const QVariantList& params = {});

    // Why a widget cannot be reached by a user (empty when it can).
    static QString unreachable(const QWidget* w);
    // A reachable widget whose caption (without '&'), object name, window title or
    // placeholder is `name`, searched in `within` (default: the active modal window,
    // else the main window); throws Blocked when none is.
    template <class W = QWidget>
    W* find(const QString& name, QWidget* within = nullptr) const
    {
        return qobject_cast<W*>(findWidget(name, within, &W::staticMetaObject));
    }
    QWidget* findWidget(const QString& name, QWidget* within, const QMetaObject* type) const;
    // Whether a reachable widget of that name is there, without failing.
    bool has(const QString& name, QWidget* within = nullptr) const;

    // The controls shown in `within` that lie wholly or partly off the screen or outside
    // the part of the window that shows (each described); a control that its window parks
    // wholly beyond its edge is left out. A window that does not fit with its frame is listed.
    static QStringList cutOff(QWidget* within);
    // A window manager's title bar: the height a window's frame takes above it at least.
    static constexpr int kTitleBar = 20;
    // Why a shown top-level window would not lie whole on the screen with its frame, a title
    // bar of kTitleBar at least (empty when it would). Every window that comes up on a road is
    // checked: one that does not fit fails the road.
    static QString unfitted(const QWidget* window);
    // Shows a page of a tab widget by a click on its tab.
    void clickTab(QTabWidget* tabs, int index);

    // Each refuses (throws Blocked) an unreachable widget.
    void click(QWidget* w);
    void click(const QString& name, QWidget* within = nullptr) { click(find(name, within)); }
    void doubleClick(QAbstractItemView* view, int row, int column);
    void clickCell(QAbstractItemView* view, int row, int column);
    // Clicks a line of a list in the part of it that shows (a line wider than its list).
    void clickLine(QAbstractItemView* view, int row);
    // Clicks into a box, selects what it holds and types over it.
    void type(QWidget* box, const QString& text);
    void type(const QString& name, const QString& text, QWidget* within = nullptr) { type(find(name, within), text); }
    // Clicks into a box, erases what it holds with Backspace and Delete and types:
    // for boxes whose keys are the grid's (Ctrl+A, End, Home), like an entry grid's.
    void keyIn(QWidget* box, const QString& text);
    // Types a date into a month/day/year date box: a click into its text, the month selected,
    // then the digits (a full part moves on to the next).
    void typeDate(QDateEdit* box, const QDate& date);
    // Picks an item of a drop-down list through its pop-up.
    void choose(QComboBox* box, const QString& item);
    // A key to the widget with the focus (or the active window).
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Characters typed where the focus is, without a click first.
    void typeKeys(const QString& text);
    // Keys typed faster than the program answers ('\t' is Tab): each is taken when the program
    // next takes events, by the control that has the focus then in the window typed into; a
    // window that a modal window blocks by then loses it, as a window system's queued key.
    void typeAhead(const QString& keys);
    // A click queued the same way: its press and its release each reach the widget when the
    // program takes events, unless a modal window blocks the widget's window by then.
    void clickAhead(QWidget* w);
    void pressAlt(QChar accessKey) { press(accessKey.toUpper().unicode(), Qt::AltModifier); }
    // A menu item of the main window through the menu bar: {"Reports", "Census Report"}.
    void menu(const QStringList& path);

    // Brings a window to the front as the window manager does when the window above it
    // closes (the offscreen screen leaves no window active then).
    void activate(QWidget& window);
    // The close box of a window's title bar (the window manager's close).
    void closeWindow(QWidget& window);
    // Selects the patient list's row of an admission number with a click.
    void selectPatient(const QString& idNum);

    // Modal windows. Each handler takes the next modal window that comes up; its
    // title or, for a message box, its text must hold `expected`.
    using Handler = std::function<void(QWidget&)>;
    void onModal(const QString& expected, Handler act);
    // A message box holding `text`: presses its button captioned `button`.
    void answer(const QString& text, const QString& button = QStringLiteral("OK"));
    // The user validation dialog answered with the demo supervisor's codes, then Enter.
    void validateUser(const QString& title = QStringLiteral("User Validation"));
    // Whether every queued handler has run.
    bool allAnswered() const { return handlers_.isEmpty(); }
    const QList<Met>& met() const { return met_; }
    QStringList metTexts() const;
    // Presses a message box's or dialog's button captioned `caption`.
    void pressButton(QWidget& window, const QString& caption);

    // Runs events until `done` answers true (false after `ms`).
    static bool waitFor(const std::function<bool()>& done, int ms = 5000);
    // The working window (MDI child or top-level window) titled `title`, reachable.
    QWidget* window(const QString& title, int ms = 3000) const;

private:
    struct Queued {
        QString expected;
        Handler act;
    };
    QWidget* keyTarget() const;
    void poll();
    void run(QWidget& modal);
    void closeUnanswered(QWidget& modal);
    void checkFit();

    QTemporaryDir data_;
    QTemporaryDir program_;
    QDateTime clock_;
    std::unique_ptr<ui::BoxMessages> messages_;
    std::unique_ptr<shell::Startup> startup_;
    QList<Queued> handlers_;
    QList<Met> met_;
    QList<QPointer<QWidget>> handling_; // modal windows whose handler is running
    QPointer<QWidget> settling_;        // a modal window just come up
    QPointer<QWidget> waiting_;         // an unanswered modal window and since when
    QList<QPointer<QWidget>> seen_;     // windows shown, checked once settled
    QList<QPointer<QWidget>> fitted_;   // windows found to fit (or reported)
    qint64 waitingSince_ = 0;
    std::unique_ptr<QObject> poller_;
};

// In Result Entry's "Hemodialysis Patient" selector: the pending requests of the server clock's
// day, of in-patients or outpatients, listed by the day typed, the type picked and Search (the
// day box starts at the workstation's date).
void listRequestsOfTheDay(Road& r, QWidget& selector, bool inPatients);

// The text of the pages a report viewer shows (empty when it shows none).
QString shownReportText(QWidget& viewer);

// A widget's caption without the access key marker.
QString captionOf(const QWidget* w);

} // namespace road
