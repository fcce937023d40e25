#include "components/logon/ActiveUser.h"

#include "components/logon/ScrambleAccessCode.h"
#include "components/logon/frmLogin.h"
#include "core/AppContext.h"
#include "db/ConnectionString.h"
#include "db/EmbeddedConnection.h"
#include "db/Error.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <optional>

namespace components {

namespace {

QString joinName(const db::Recordset& row)
{
    QStringList parts;
    for (const char* field : {"FirstName", "LastName"}) {
        const QString f = QString::fromLatin1(field);
        if (row.hasField(f)) {
            const QString text = row.text(f).simplified();
            if (!text.isEmpty())
                parts.append(text);
        }
    }
    return parts.join(u' ');
}

// The small window shown while the log-in to a server is awaited (up to its 15 s).
class ConnectingWindow {
public:
    ConnectingWindow(QWidget* parent, const QString& server) : box_(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        box_.setObjectName(QStringLiteral("ConnectingWindow"));
        box_.setWindowTitle(QStringLiteral("Connecting"));
        box_.setFrameShape(QFrame::Box);
        auto* layout = new QVBoxLayout(&box_);
        auto* label =
            new QLabel(server.isEmpty() ? QStringLiteral("Connecting to the server, please wait...")
                                        : QStringLiteral("Connecting to the server %1, please wait...").arg(server),
                       &box_);
        layout->setContentsMargins(24, 18, 24, 18);
        layout->addWidget(label);
        box_.adjustSize();
        // Centred on the window when it shows, else on the screen.
        QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const QRect area = parent && parent->isVisible() ? parent->geometry()
                           : screen                      ? screen->availableGeometry()
                                                         : QRect();
        if (area.isValid())
            box_.move(area.center() - box_.rect().center());
        box_.show();
        box_.raise();
        // Painted before the wait; the user's input waits with the log-in.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QFrame box_;
};

} // namespace

ActiveUser::ActiveUser(core::AppContext& ctx, Connector connect) : ctx_(ctx), connect_(std::move(connect)) {}

ActiveUser::~ActiveUser() = default;

void ActiveUser::ShowMain()
{
    connected_ = false;
    errorShown_ = false;
    employeeCode_.clear();
    employeeName_.clear();

    if (!connection_) {
        try {
            std::optional<ConnectingWindow> waiting;
            if (!ctx_.local.serverConnection.isEmpty()) {
                const QString& cs = ctx_.local.serverConnection;
                QString server = db::connectionStringValue(
                    cs, {QStringLiteral("Server"), QStringLiteral("Data Source"), QStringLiteral("Address")});
                if (server.isEmpty())
                    server = db::connectionStringValue(cs, {QStringLiteral("DSN")});
                waiting.emplace(hwndParentForm, server);
            }
            if (connect_)
                connection_ = connect_();
        } catch (const db::Error& e) {
            connection_.reset();
            errorShown_ = true;
            ctx_.messages->critical(hwndParentForm, e.userMessage());
            return;
        } catch (const std::exception& e) {
            connection_.reset();
            errorShown_ = true;
            ctx_.messages->critical(hwndParentForm, QString::fromLocal8Bit(e.what()));
            return;
        }
        if (!connection_)
            return;
    }

    frmLogin dialog(
        ctx_,
        [this](const QString& code, const QString& access) { return frmLogin::CheckResult(checkUser(code, access)); },
        hwndParentForm);
    const int result = ui::runModal(ctx_, dialog);
    errorShown_ = dialog.errorShown();
    if (result != QDialog::Accepted || !connected_) {
        connected_ = false;
        employeeCode_.clear();
        employeeName_.clear();
    }
}

int ActiveUser::checkUser(const QString& employeeCode, const QString& accessCode)
{
    using Result = frmLogin::CheckResult;
    QString scrambled = ScrambleAccessCode(ctx_.local, accessCode);
    if (scrambled.isEmpty()) // a character the scrambler cannot take: no stored code can match
        return int(Result::Refused);

    const QString dept = PasswordDeptCode.isEmpty() ? ctx_.station.gPasswordDeptCode : PasswordDeptCode;
    db::Recordset row;
    try {
        row = connection_->callProcedure(QStringLiteral("HEMODIALYSIS"),
                                         QStringLiteral("sp_Check_User_Department_Access"),
                                         {employeeCode, db::ProcArg::hidden(scrambled), dept});
    } catch (...) {
        scrambled.fill(QChar(u'\0'));
        throw;
    }
    scrambled.fill(QChar(u'\0'));
    scrambled.clear();

    if (row.isEmpty())
        return int(Result::Refused);

    QString stored =
        row.hasField(QStringLiteral("EmployeeID")) ? row.text(QStringLiteral("EmployeeID")).trimmed() : QString();
    // The code as the user database stores it keys the rights and log-in rows.
    employeeCode_ = stored.isEmpty() ? employeeCode.toUpper() : stored;
    employeeName_ = joinName(row);
    connected_ = true;
    return int(Result::Accepted);
}

QString ActiveUser::ServerName() const
{
    if (!connection_ || connection_->backend() == db::Backend::Embedded)
        return {};
    return db::connectionStringValue(
        connection_->connectionString(),
        {QStringLiteral("Server"), QStringLiteral("Data Source"), QStringLiteral("Address")});
}

QString ActiveUser::Database() const
{
    if (!connection_)
        return {};
    if (auto* embedded = dynamic_cast<const db::EmbeddedConnection*>(connection_.get()))
        return embedded->folder();
    return db::connectionStringValue(connection_->connectionString(),
                                     {QStringLiteral("Database"), QStringLiteral("Initial Catalog")});
}

QString ActiveUser::UserId() const
{
    if (!connection_ || connection_->backend() == db::Backend::Embedded)
        return {};
    return db::connectionStringValue(connection_->connectionString(),
                                     {QStringLiteral("UID"), QStringLiteral("User ID")});
}

// The session's secrets stay inside the connection: reports run on it and need
// no password of their own.
QString ActiveUser::serverpassword() const
{
    return {};
}

QString ActiveUser::password() const
{
    return {};
}

} // namespace components
