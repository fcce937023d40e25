#include "shell/frmStandBy.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/clsUserLogs.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui/ErrorBoundary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace shell {

namespace {

// 8685 by 3555 twips.
constexpr int kWidth = 579;
constexpr int kHeight = 237;

} // namespace

frmStandBy::frmStandBy(core::AppContext& ctx, frmMain& main) : QDialog(nullptr), ctx_(ctx), main_(main)
{
    // The cover is the dialog's parent, so that the dialog and what it opens stay above it.
    cover = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    cover->setObjectName(QStringLiteral("frmStandByCover"));
    cover->setWindowTitle(QStringLiteral(" "));
    cover->setAutoFillBackground(true);
    QPalette dark = cover->palette();
    dark.setColor(QPalette::Window, Qt::black);
    cover->setPalette(dark);
    cover->installEventFilter(this);
    setParent(cover);
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QStringLiteral(" "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);

    QFont title(QStringLiteral("Arial"), 36, QFont::Bold);
    lblShadow = new QLabel(QStringLiteral("STAND BY MODE"), this);
    lblTitle = new QLabel(QStringLiteral("STAND BY MODE"), this);
    for (QLabel* l : {lblShadow, lblTitle}) {
        l->setFont(title);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->adjustSize();
    }
    lblTitle->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    lblShadow->setStyleSheet(QStringLiteral("background: transparent;"));
    const int x = (kWidth - lblTitle->width() - 8) / 2;
    lblShadow->move(x + 8, 44); // 120 twips to the side
    lblTitle->move(x, 40);

    vkCmdOK = new QPushButton(QStringLiteral("&Unlock"), this);
    vkCmdOK->setObjectName(QStringLiteral("vkCmdOK"));
    vkCmdOK->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    vkCmdOK->setStyleSheet(QStringLiteral("QPushButton { color: white; background-color: #1c3fa8; border: 2px outset "
                                          "#4f6fd0; } QPushButton:pressed { border-style: inset; }"));
    vkCmdOK->setGeometry((kWidth - 220) / 2, 150, 220, 56);
    vkCmdOK->setDefault(true);

    ui::connectGuarded(ctx_, vkCmdOK, &QPushButton::clicked, this, QStringLiteral("unlock the program"),
                       [this] { vkCmdOK_Click(); });
}

frmStandBy::~frmStandBy()
{
    setParent(nullptr);
    delete cover;
}

void frmStandBy::setVisible(bool visible)
{
    if (visible) {
        // Over every screen and every window open now, wherever it stands.
        QRect all;
        for (const QScreen* s : QGuiApplication::screens())
            all |= s->geometry();
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w != cover && w != this && w->isVisible())
                all |= w->frameGeometry();
        cover->setGeometry(all);
        cover->show();
        cover->raise();
        const QRect over = main_.isVisible() ? main_.frameGeometry() : all;
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::setVisible(visible);
    if (!visible)
        cover->hide();
}

void frmStandBy::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x10, 0x2a, 0x5c));
    sky.setColorAt(1, QColor(0x5a, 0x8f, 0xc8));
    p.fillRect(rect(), sky);
    p.fillRect(QRect(0, 0, width() / 2, 12), QColor(0xc0, 0x20, 0x20));
    p.fillRect(QRect(width() / 2, 0, width() - width() / 2, 12), QColor(0x20, 0x90, 0x40));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(0, 16, width(), 16);
}

void frmStandBy::closeEvent(QCloseEvent* event)
{
    if (leaving_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void frmStandBy::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        showAgainSoon();
}

bool frmStandBy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cover && !leaving_) {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::WindowStateChange && cover->isMinimized())
            showAgainSoon();
    }
    return QDialog::eventFilter(watched, event);
}

void frmStandBy::showAgainSoon()
{
    QTimer::singleShot(0, this, [this] {
        if (leaving_ || !isVisible())
            return;
        for (QWidget* w : {cover, static_cast<QWidget*>(this)}) {
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->show();
            w->raise();
        }
        activateWindow();
    });
}

void frmStandBy::vkCmdOK_Click()
{
    components::ActiveUser* user = ctx_.session.gActiveUser;
    if (!user) {
        endProgram();
        return;
    }
    // The log-in dialog over the lock screen; the component keeps its connection.
    {
        const auto restore = qScopeGuard([user, owner = user->hwndParentForm] { user->hwndParentForm = owner; });
        user->hwndParentForm = this;
        user->PasswordDeptCode = QStringLiteral("9");
        user->ShowMain();
    }
    if (!user->Connected() || !user->sqlconnection()) {
        endProgram();
        return;
    }
    db::Connection* conn = user->sqlconnection();
    conn->setDefaultDatabase(QStringLiteral("HEMODIALYSIS"));
    conn->commandTimeout = 120;

    if (user->EmployeeCode() != ctx_.session.gLoginEmployeeCode)
        takeOver(user->EmployeeCode(), user->EmployeeName());
    leaving_ = true;
    QDialog::done(QDialog::Accepted);
}

void frmStandBy::takeOver(const QString& employeeCode, const QString& employeeName)
{
    core::Session& s = ctx_.session;
    // Read before anything is written, so that a failure leaves the first employee's session whole.
    const UserRights rights = ReadUserRights(ctx_.db(), employeeCode);

    const QString firstCode = s.gLoginEmployeeCode;
    const qint64 firstSequence = s.loginSequence;
    try {
        auto tx = ctx_.db().transaction();
        if (s.loginSequence > 0)
            shared::UserLogOut(ctx_, firstCode);
        s.gLoginEmployeeCode = employeeCode;
        shared::WriteLoginRow(ctx_);
        tx.commit();
    } catch (...) {
        s.gLoginEmployeeCode = firstCode;
        s.loginSequence = firstSequence;
        throw;
    }
    main_.setStatusPanelText(employeeName);
    ApplyUserRights(main_, rights);
}

void frmStandBy::endProgram()
{
    leaving_ = true;
    QDialog::done(QDialog::Rejected);
    main_.close();
}

} // namespace shell
