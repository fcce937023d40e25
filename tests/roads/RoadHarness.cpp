#include "RoadHarness.h"

#include "db/Connection.h"
#include "db/EmbeddedConnection.h"
#include "db/Open.h"
#include "db/Schema.h"
#include "patients/PatientListView.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace road {

namespace {

QString plain(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption.trimmed();
}

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// The part of a widget that shows: clipped by every parent and the screen.
QRect shownPart(const QWidget* w)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget* c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget())
        r &= QRect(c->parentWidget()->mapToGlobal(QPoint(0, 0)), c->parentWidget()->size());
    return r & screenArea();
}

QString describe(const QWidget* w)
{
    const QString caption = captionOf(w);
    return QStringLiteral("%1 '%2' (%3) of '%4'")
        .arg(QString::fromLatin1(w->metaObject()->className()), caption.isEmpty() ? w->objectName() : caption,
             w->objectName(), w->window()->windowTitle());
}

// One key or mouse button queued as a window system queues input the program has not taken yet.
class QueuedInput : public QEvent {
public:
    static QEvent::Type kind()
    {
        static const int type = QEvent::registerEventType();
        return QEvent::Type(type);
    }
    QueuedInput(QWidget* target, std::function<void(QWidget&)> deliver)
        : QEvent(kind()), target(target), deliver(std::move(deliver))
    {
    }
    QPointer<QWidget> target;
    std::function<void(QWidget&)> deliver;
};

// Hands queued input on, unless a modal window blocks its window by then.
class Relay : public QObject {
protected:
    void customEvent(QEvent* event) override
    {
        if (event->type() != QueuedInput::kind())
            return;
        auto* q = static_cast<QueuedInput*>(event);
        if (!q->target)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != q->target->window() && !modal->isAncestorOf(q->target))
            return; // blocked: lost
        q->deliver(*q->target);
    }
};

Relay& relay()
{
    static QPointer<Relay> r; // goes with the application
    if (!r) {
        r = new Relay;
        r->setParent(QCoreApplication::instance());
    }
    return *r;
}

QString windowText(const QWidget& w)
{
    if (auto* box = qobject_cast<const QMessageBox*>(&w))
        return box->text();
    return QString();
}

} // namespace

QString captionOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return plain(b->text());
    if (auto* l = qobject_cast<const QLabel*>(w))
        return plain(l->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return plain(g->title());
    if (w->isWindow() || qobject_cast<const QMdiSubWindow*>(w))
        return w->windowTitle();
    return QString();
}

QDateTime Road::defaultMoment()
{
    return test::TestDatabase::pinnedNow();
}

Road::Road(const QDateTime& at) : clock_(at)
{
    if (!data_.isValid() || !program_.isValid())
        throw std::runtime_error("no temporary folder");
    // The demo folder the start-up would make, its demo rows dated by the pinned clock.
    db::Schema::initialise(data_.path(), false);
    {
        db::EmbeddedConnection c(data_.path());
        c.pinServerClock(clock_);
        db::Schema::loadDemo(c);
    }
    if (screenArea().size() != QSize(1024, 768))
        throw std::runtime_error("the roads are walked on a 1024 x 768 screen");
    copyTree(QStringLiteral(HD_SOURCE_DIR "/resources/runtime"), program_.path());
    copyTree(QStringLiteral(HD_SOURCE_DIR "/reports"), QDir(program_.path()).filePath(QStringLiteral("Reports")));

    messages_ = std::make_unique<ui::BoxMessages>(QStringLiteral("Hemodialysis System"));
    ctx.messages = messages_.get();
    ctx.local.dataFolder = data_.path();
    ctx.local.programFolder = program_.path();
    ctx.local.demo = true;

    poller_ = std::make_unique<QObject>();
    poll();

    // The log-in as a user gives it: the two codes typed, then Enter.
    onModal(QString(), [this](QWidget& login) {
        type(find(QStringLiteral("txtEmployeeCode"), &login), QStringLiteral("DEMO"));
        type(find(QStringLiteral("txtAccessCode"), &login), QStringLiteral("demo"));
        press(Qt::Key_Return);
    });
    startup_ = std::make_unique<shell::Startup>(ctx, [this] {
        std::unique_ptr<db::Connection> c = db::open(ctx.local);
        if (auto* embedded = dynamic_cast<db::EmbeddedConnection*>(c.get()))
            embedded->pinServerClock(clock_);
        return c;
    });
    if (!startup_->run())
        throw std::runtime_error(("the program did not start: " + metTexts().join(u'\n')).toStdString());
    startup_->mainWindow()->activateWindow();
    waitFor([] { return QApplication::activeWindow() != nullptr; }, 1000);
}

Road::~Road()
{
    handlers_.clear();
    poller_.reset();
    // Whatever the road left open goes with the main window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->reject();
    startup_.reset();
}

void Road::pinClock(const QDateTime& at)
{
    clock_ = at;
    auto* c = dynamic_cast<db::EmbeddedConnection*>(&ctx.db());
    if (!c)
        throw std::runtime_error("the roads run on the embedded backend");
    c->pinServerClock(at);
}

shell::frmMain& Road::main() const
{
    return *startup_->mainWindow();
}

db::Recordset Road::rows(const QString& sql, const QVariantList& params)
{
    return ctx.db().query(sql, params);
}

QVariant Road::scalar(const QString& sql, const QVariantList& params)
{
    const db::Recordset rs = rows(sql, params);
    return rs.isEmpty() ? QVariant() : rs.at(0, 0);
}

QStringList Road::texts(const QString& sql, const QVariantList& params)
{
    QStringList out;
    const db::Recordset rs = rows(sql, params);
    for (int i = 0; i < rs.recordCount(); ++i)
        out << rs.at(i, 0).toString();
    return out;
}

QString Road::unreachable(const QWidget* w)
{
    if (!w)
        return QStringLiteral("no such widget");
    if (!w->isVisible())
        return describe(w) + QStringLiteral(" is hidden");
    if (!w->isEnabled())
        return describe(w) + QStringLiteral(" is disabled");
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != w->window() && !modal->isAncestorOf(w))
        return describe(w) + QStringLiteral(" is behind the modal window '%1'").arg(modal->windowTitle());
    const QRect shown = shownPart(w);
    if (shown.isEmpty()) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return describe(w) + QStringLiteral(" is off the screen (at %1,%2, %3x%4)")
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(w->width())
                                 .arg(w->height());
    }
    QWidget* top = w->window();
    const QWidget* at = top->childAt(top->mapFromGlobal(shown.center()));
    if (at && at != w && !w->isAncestorOf(at) && !at->isAncestorOf(w))
        return describe(w) + QStringLiteral(" is covered by ") + describe(at);
    return QString();
}

QStringList Road::cutOff(QWidget* within)
{
    QStringList out;
    if (const QString why = unfitted(within); !why.isEmpty())
        out.append(why);
    for (QWidget* w : within->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w);
        if (!control || !w->isVisible() || w->size().isEmpty())
            continue;
        bool inside = false; // the parts of an item view, a box or a scroll bar
        for (QWidget* p = w->parentWidget(); p && p != within && !inside; p = p->parentWidget())
            inside = qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p) ||
                     qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QTabBar*>(p) ||
                     (qobject_cast<QAbstractScrollArea*>(p) && !qobject_cast<QScrollArea*>(p));
        if (inside)
            continue;
        // A control parked wholly beyond its window's edge is kept out of sight by design.
        if (w->parentWidget() && w->parentWidget()->isWindow() && !w->parentWidget()->rect().intersects(w->geometry()))
            continue;
        if (shownPart(w) != QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))
            out.append(describe(w) + QStringLiteral(" at %1,%2 %3x%4")
                                         .arg(w->mapToGlobal(QPoint(0, 0)).x())
                                         .arg(w->mapToGlobal(QPoint(0, 0)).y())
                                         .arg(w->width())
                                         .arg(w->height()));
    }
    return out;
}

QString Road::unfitted(const QWidget* window)
{
    if (!window->isWindow() || !window->isVisible() || (window->windowState() & ~Qt::WindowActive) != 0)
        return QString(); // a maximised, full-screen or minimised window is the window manager's to place
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType kind = window->windowType();
    if (kind == Qt::Popup || kind == Qt::ToolTip || kind == Qt::SplashScreen || kind == Qt::Desktop ||
        (flags & Qt::FramelessWindowHint))
        return QString();
    const bool titled = !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowTitleHint);
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const int above = qMax(client.top() - frame.top(), titled ? kTitleBar : 0);
    const QRect framed(frame.left(), frame.top(), frame.width(),
                       above + client.height() + frame.bottom() - client.bottom());
    if (screenArea().contains(framed))
        return QString();
    return QStringLiteral("the window '%1' (%2) does not fit the screen with its frame: %3x%4 at %5,%6 under a title "
                          "bar of %7")
        .arg(window->windowTitle(), QString::fromLatin1(window->metaObject()->className()))
        .arg(framed.width())
        .arg(framed.height())
        .arg(framed.left())
        .arg(framed.top())
        .arg(above);
}

void Road::clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    if (QString why = unreachable(bar); !why.isEmpty())
        throw Blocked(why.toStdString());
    if (!tabs->isTabEnabled(index) || !tabs->isTabVisible(index))
        throw Blocked(("the tab '" + tabs->tabText(index) + "' is not shown").toStdString());
    const QRect r = bar->tabRect(index);
    if (!shownPart(bar).contains(bar->mapToGlobal(r.center())))
        throw Blocked(("the tab '" + tabs->tabText(index) + "' is off the screen").toStdString());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
    QApplication::processEvents();
}

QWidget* Road::findWidget(const QString& name, QWidget* within, const QMetaObject* type) const
{
    if (!within)
        within = QApplication::activeModalWidget();
    if (!within)
        within = &main();
    QList<QWidget*> all = within->findChildren<QWidget*>();
    all.prepend(within);
    QString why;
    for (QWidget* w : all) {
        if (!type->cast(w))
            continue;
        const QLineEdit* box = qobject_cast<const QLineEdit*>(w);
        if (w->objectName() != name && captionOf(w) != name && !(box && box->placeholderText() == name))
            continue;
        const QString reason = unreachable(w);
        if (reason.isEmpty())
            return w;
        if (why.isEmpty())
            why = reason;
    }
    if (why.isEmpty())
        why = QStringLiteral("no %1 '%2' in '%3'")
                  .arg(QString::fromLatin1(type->className()), name, within->window()->windowTitle());
    throw Blocked(why.toStdString());
}

bool Road::has(const QString& name, QWidget* within) const
{
    try {
        findWidget(name, within, &QWidget::staticMetaObject);
        return true;
    } catch (const Blocked&) {
        return false;
    }
}

void Road::click(QWidget* w)
{
    const QString why = unreachable(w);
    if (!why.isEmpty())
        throw Blocked(why.toStdString());
    const QRect shown = shownPart(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFromGlobal(shown.center()));
    QApplication::processEvents();
}

void Road::clickCell(QAbstractItemView* view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column, view->rootIndex());
    if (!index.isValid())
        throw Blocked(
            QStringLiteral("no row %1, column %2 in %3").arg(row).arg(column).arg(describe(view)).toStdString());
    view->scrollTo(index);
    QWidget* port = view->viewport();
    const QString why = unreachable(port);
    if (!why.isEmpty())
        throw Blocked(why.toStdString());
    const QPoint at = view->visualRect(index).center();
    if (!shownPart(port).contains(port->mapToGlobal(at)))
        throw Blocked(
            QStringLiteral("the cell %1,%2 of %3 is not shown").arg(row).arg(column).arg(describe(view)).toStdString());
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

void Road::clickLine(QAbstractItemView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    if (!index.isValid())
        throw Blocked(QStringLiteral("no line %1 in %2").arg(row).arg(describe(view)).toStdString());
    view->scrollTo(index);
    QWidget* port = view->viewport();
    if (const QString why = unreachable(port); !why.isEmpty())
        throw Blocked(why.toStdString());
    const QRect shown = shownPart(port).translated(-port->mapToGlobal(QPoint(0, 0)));
    const QRect part = view->visualRect(index).intersected(shown);
    if (part.isEmpty())
        throw Blocked(QStringLiteral("the line %1 of %2 is not shown").arg(row).arg(describe(view)).toStdString());
    QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, part.center());
    QApplication::processEvents();
}

void Road::doubleClick(QAbstractItemView* view, int row, int column)
{
    clickCell(view, row, column);
    const QPoint at = view->visualRect(view->model()->index(row, column, view->rootIndex())).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

void Road::type(QWidget* box, const QString& text)
{
    click(box);
    if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
        box->setFocus(Qt::MouseFocusReason); // a click on a box gives it the focus
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        test::typeText(target, text);
    QApplication::processEvents();
}

void Road::typeDate(QDateEdit* box, const QDate& date)
{
    if (!box)
        throw Blocked("no date box");
    // A click on the text reaches the box's line, as a person's does (one on the box itself
    // would step the date down).
    click(box->findChild<QLineEdit*>());
    press(Qt::Key_Home);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    typeKeys(date.toString(QStringLiteral("MMddyyyy")));
}

void Road::keyIn(QWidget* box, const QString& text)
{
    click(box);
    auto* line = qobject_cast<QLineEdit*>(box);
    for (qsizetype i = line ? line->text().size() : 0; i > 0; --i) {
        press(Qt::Key_Backspace);
        press(Qt::Key_Delete);
    }
    test::typeText(QApplication::focusWidget() ? QApplication::focusWidget() : box, text);
    QApplication::processEvents();
}

void listRequestsOfTheDay(Road& r, QWidget& selector, bool inPatients)
{
    r.typeDate(r.find<QDateEdit>(QStringLiteral("dtAdmDate"), &selector), r.ctx.db().serverNow().date());
    r.answer(QStringLiteral("Select Patient Type."));
    r.click(QStringLiteral("Search"), &selector);
    r.click(inPatients ? QStringLiteral("In-Patient") : QStringLiteral("Out-Patient"), &selector);
    r.press(Qt::Key_Space); // the option takes a click on its caption, not beside it
    r.click(QStringLiteral("Search"), &selector);
}

QString shownReportText(QWidget& viewer)
{
    QString text;
    for (QPdfView* view : viewer.findChildren<QPdfView*>())
        if (view->isVisible() && view->document())
            for (int p = 0; p < view->document()->pageCount(); ++p)
                text += view->document()->getAllText(p).text();
    return text;
}

void Road::choose(QComboBox* box, const QString& item)
{
    const QString why = unreachable(box);
    if (!why.isEmpty())
        throw Blocked(why.toStdString());
    const int i = box->findText(item, Qt::MatchStartsWith);
    if (i < 0)
        throw Blocked(QStringLiteral("no item '%1' in %2").arg(item, describe(box)).toStdString());
    box->setFocus(Qt::MouseFocusReason);
    box->showPopup(); // what a click on its arrow does
    QAbstractItemView* view = box->view();
    if (!waitFor([view] { return view->isVisible(); }, 1000))
        throw Blocked(("the list of " + describe(box) + " does not open").toStdString());
    const QModelIndex index = view->model()->index(i, box->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    waitFor([view] { return !view->isVisible(); }, 1000);
    QApplication::processEvents();
}

QWidget* Road::keyTarget() const
{
    // The widget with the focus, or the one that keeps it in the window in front.
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    if (!front)
        front = &main();
    return front->focusWidget() ? front->focusWidget() : front;
}

void Road::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(), Qt::Key(key), modifiers);
    QApplication::processEvents();
}

void Road::typeKeys(const QString& text)
{
    // Each key goes where the focus is when it is pressed.
    for (QChar c : text) {
        test::typeText(keyTarget(), QString(c));
        QApplication::processEvents();
    }
}

void Road::typeAhead(const QString& keys)
{
    QWidget* window = keyTarget()->window();
    for (QChar c : keys)
        QCoreApplication::postEvent(&relay(), new QueuedInput(window, [c](QWidget& typedInto) {
            QWidget* at = typedInto.focusWidget() ? typedInto.focusWidget() : &typedInto;
            if (c == u'\t')
                QTest::keyClick(at, Qt::Key_Tab);
            else
                test::typeText(at, QString(c));
        }));
}

void Road::clickAhead(QWidget* w)
{
    if (const QString why = unreachable(w); !why.isEmpty())
        throw Blocked(why.toStdString());
    const QPoint at = w->mapFromGlobal(shownPart(w).center());
    QCoreApplication::postEvent(&relay(), new QueuedInput(w, [at](QWidget& target) {
        QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, at);
    }));
    QCoreApplication::postEvent(&relay(), new QueuedInput(w, [at](QWidget& target) {
        QTest::mouseRelease(&target, Qt::LeftButton, Qt::NoModifier, at);
    }));
}

void Road::activate(QWidget& window)
{
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    waitFor([&window] { return QApplication::activeWindow() == &window; }, 1000);
}

void Road::menu(const QStringList& path)
{
    QMenuBar* bar = main().menuBar();
    if (QString why = unreachable(bar); !why.isEmpty())
        throw Blocked(why.toStdString());
    auto pick = [&](const QList<QAction*>& actions, const QString& caption) -> QAction* {
        for (QAction* a : actions)
            if (plain(a->text()) == caption) {
                if (!a->isVisible() || !a->isEnabled())
                    throw Blocked(
                        QStringLiteral("the menu item '%1' is %2")
                            .arg(caption, a->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"))
                            .toStdString());
                return a;
            }
        throw Blocked(QStringLiteral("no menu item '%1'").arg(caption).toStdString());
    };
    QAction* title = pick(bar->actions(), path.value(0));
    const QRect at = bar->actionGeometry(title);
    if (!screenArea().contains(bar->mapToGlobal(at.center())))
        throw Blocked(("the menu '" + path.value(0) + "' is off the screen").toStdString());
    if (path.size() == 1) { // a title without items
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at.center());
        QApplication::processEvents();
        return;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at.center());
    QMenu* open = title->menu();
    for (int i = 1; i < path.size(); ++i) {
        if (!open || !waitFor([open] { return open->isVisible(); }, 1000))
            throw Blocked(("the menu '" + path.value(i - 1) + "' does not open").toStdString());
        QAction* a = pick(open->actions(), path.value(i));
        const QRect r = open->actionGeometry(a);
        if (!screenArea().contains(open->mapToGlobal(r.center())))
            throw Blocked(("the menu item '" + path.value(i) + "' is off the screen").toStdString());
        QMenu* current = open;
        open = a->menu();
        if (open)
            current->setActiveAction(a); // pointing at a submenu opens it
        else
            QTest::mouseClick(current, Qt::LeftButton, Qt::NoModifier, r.center());
    }
    QApplication::processEvents();
}

void Road::closeWindow(QWidget& window)
{
    if (QString why = unreachable(&window); !why.isEmpty())
        throw Blocked(why.toStdString());
    window.close();
    QApplication::processEvents();
}

void Road::selectPatient(const QString& idNum)
{
    auto* list = find<patients::PatientListView>(QStringLiteral("ListView1"));
    for (int row = 0; row < list->rowCountTotal(); ++row)
        for (int c = 0; c < list->columnCountTotal(); ++c)
            if (list->itemText(row, c) == idNum) {
                clickCell(list, row, 0);
                return;
            }
    throw Blocked(("the patient list holds no " + idNum).toStdString());
}

void Road::onModal(const QString& expected, Handler act)
{
    handlers_.append({expected, std::move(act)});
}

void Road::answer(const QString& text, const QString& button)
{
    onModal(text, [this, button](QWidget& box) { pressButton(box, button); });
}

void Road::validateUser(const QString& title)
{
    onModal(title, [this](QWidget& dialog) {
        type(find(QStringLiteral("txtUserID"), &dialog), QStringLiteral("DEMO"));
        type(find(QStringLiteral("txtAccessCode"), &dialog), QStringLiteral("demo"));
        press(Qt::Key_Return);
    });
}

QStringList Road::metTexts() const
{
    QStringList out;
    for (const Met& m : met_)
        out.append(m.title + QStringLiteral(": ") + m.text);
    return out;
}

void Road::pressButton(QWidget& window, const QString& caption)
{
    QString why;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (captionOf(b).compare(caption, Qt::CaseInsensitive) != 0)
            continue;
        const QString reason = unreachable(b);
        if (reason.isEmpty()) {
            click(b);
            return;
        }
        why += (why.isEmpty() ? QString() : QStringLiteral("; ")) + reason;
    }
    throw Blocked(
        (why.isEmpty()
             ? QStringLiteral("no button '%1' in '%2': %3").arg(caption, window.windowTitle(), windowText(window))
             : why)
            .toStdString());
}

bool Road::waitFor(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

QWidget* Road::window(const QString& title, int ms) const
{
    QWidget* found = nullptr;
    waitFor(
        [&] {
            for (QMdiSubWindow* sub : main().mdiArea->subWindowList())
                if (sub->isVisible() && sub->widget() && sub->widget()->windowTitle() == title)
                    found = sub->widget();
            if (!found)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->windowTitle() == title)
                        found = w;
            return found != nullptr;
        },
        ms);
    if (!found)
        throw Blocked(("no window '" + title + "' is open").toStdString());
    return found;
}

void Road::checkFit()
{
    // A window is checked once it has been up for one round (fitted to its frame by then).
    seen_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    fitted_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || fitted_.contains(w))
            continue;
        if (!seen_.contains(w)) {
            seen_.append(w);
            continue;
        }
        fitted_.append(w);
        if (const QString why = unfitted(w); !why.isEmpty())
            ADD_FAILURE() << why.toStdString();
    }
}

void Road::poll()
{
    QTimer::singleShot(15, poller_.get(), [this] { poll(); });
    checkFit();
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        waiting_ = nullptr;
        return;
    }
    if (handling_.contains(modal))
        return;
    // A window is answered once it has been up for one round, laid out and shown.
    if (settling_ != modal) {
        settling_ = modal;
        return;
    }
    if (!handlers_.isEmpty()) {
        waiting_ = nullptr;
        settling_ = nullptr;
        run(*modal);
        return;
    }
    // An unexpected window: the road fails and the window is closed after a moment.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (waiting_ != modal) {
        waiting_ = modal;
        waitingSince_ = now;
    } else if (now - waitingSince_ > 1500) {
        met_.append({modal->windowTitle(), windowText(*modal), false});
        ADD_FAILURE() << "unanswered window '" << modal->windowTitle().toStdString()
                      << "': " << windowText(*modal).toStdString();
        waiting_ = nullptr;
        closeUnanswered(*modal);
    }
}

void Road::run(QWidget& modal)
{
    const Queued q = handlers_.takeFirst();
    met_.append({modal.windowTitle(), windowText(modal), true});
    if (!q.expected.isEmpty() && !modal.windowTitle().contains(q.expected) && !windowText(modal).contains(q.expected)) {
        ADD_FAILURE() << "expected a window with '" << q.expected.toStdString() << "', met '"
                      << modal.windowTitle().toStdString() << "': " << windowText(modal).toStdString();
        closeUnanswered(modal);
        return;
    }
    QPointer<QWidget> guard(&modal);
    handling_.append(guard);
    // A window system makes a window that comes up the active one, with the keyboard focus.
    if (QApplication::activeWindow() != &modal) {
        modal.activateWindow();
        QApplication::setActiveWindow(&modal);
    }
    try {
        q.act(modal);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "in '" << q.expected.toStdString() << "': " << e.what();
        if (guard && guard->isVisible())
            closeUnanswered(*guard);
    }
    handling_.removeAll(guard);
    handling_.removeAll(QPointer<QWidget>());
}

void Road::closeUnanswered(QWidget& modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        QAbstractButton* way = box->escapeButton();
        if (!way)
            way = box->defaultButton();
        if (!way && !box->buttons().isEmpty())
            way = box->buttons().first();
        if (way) {
            way->click();
            return;
        }
    }
    if (auto* d = qobject_cast<QDialog*>(&modal)) {
        QPointer<QDialog> guard(d);
        d->reject();
        if (guard && guard->isVisible()) // a window that asks before it lets go
            guard->done(QDialog::Rejected);
    } else
        modal.close();
}

} // namespace road
