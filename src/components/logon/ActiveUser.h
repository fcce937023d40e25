#pragma once

#include "db/Connection.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace core {
class AppContext;
}

namespace components {

// The user component: runs the log-in dialog, holds the signed-in employee and
// the session's open database connection, and gives the log-on values that
// printed reports use.
class ActiveUser {
public:
    using Connector = std::function<std::unique_ptr<db::Connection>()>;

    // `connect` opens the session's connection when ShowMain needs it.
    ActiveUser(core::AppContext& ctx, Connector connect);
    ~ActiveUser();

    QString PasswordDeptCode;
    QWidget* hwndParentForm = nullptr;

    // Opens the connection (once) and runs the log-in dialog; returns when the
    // user has signed in or given up. A failed connection is shown and leaves
    // Connected False; so do Cancel and the third refused attempt. A second
    // call signs the user in anew on the same connection.
    void ShowMain();

    bool Connected() const { return connected_; }
    // Whether the last ShowMain ended without a log-in after an error: the
    // connection failed, or a check was refused or failed before the user gave up.
    bool failedToLogIn() const { return !connected_ && errorShown_; }
    QString EmployeeCode() const { return employeeCode_; }
    QString EmployeeName() const { return employeeName_; }
    db::Connection* sqlconnection() const { return connection_.get(); }

    // Server log-on values for report tables.
    QString ServerName() const;
    QString Database() const;
    QString UserId() const;
    QString serverpassword() const;
    QString password() const;

private:
    // The log-in dialog's check: a frmLogin::CheckResult.
    int checkUser(const QString& employeeCode, const QString& accessCode);

    core::AppContext& ctx_;
    Connector connect_;
    std::unique_ptr<db::Connection> connection_;
    bool connected_ = false;
    bool errorShown_ = false;
    QString employeeCode_;
    QString employeeName_;
};

} // namespace components
