#pragma once

// Helpers of the flow-sheet window tests: the rows a list grid shows, a click
// on one of them, and DEMO signed in.

#include "components/logon/ActiveUser.h"
#include "components/logon/frmLogin.h"
#include "flowsheet/RecordGrid.h"
#include "support/TestDatabase.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace flowtest {

// The texts of one column of the grid, row by row.
inline QStringList column(const QTableWidget* grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << flowsheet::gridText(grid, r, c);
    return out;
}

// The header texts of the shown columns (the fixed column 0 left out).
inline QStringList headers(const QTableWidget* grid)
{
    QStringList out;
    for (int c = 1; c < grid->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// The row whose column `c` reads `text`; -1 when none does.
inline int rowOf(const QTableWidget* grid, const QString& text, int c = 1)
{
    return int(column(grid, c).indexOf(text));
}

// Clicks a row of the grid with the mouse (the grid must be shown).
inline void clickRow(QTableWidget* grid, int row, bool doubleClick = false)
{
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    if (doubleClick) {
        // A double click is a click followed by a double-click event, as a real one arrives.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
}

// Signs DEMO in through the user component on a second connection and makes it
// the session's user (EmployeeCode, EmployeeName).
inline std::unique_ptr<components::ActiveUser> signInDemo(test::TestContext& tc)
{
    auto user = std::make_unique<components::ActiveUser>(tc.ctx, [&tc] { return tc.database.openAnother(); });
    user->PasswordDeptCode = QStringLiteral("9");
    tc.modal.then([](QDialog& d) {
        auto& login = dynamic_cast<components::frmLogin&>(d);
        login.txtEmployeeCode->setText(QStringLiteral("DEMO"));
        login.txtAccessCode->setText(QStringLiteral("demo"));
        login.cmdOK->click();
        return d.result();
    });
    user->ShowMain();
    EXPECT_TRUE(user->Connected());
    EXPECT_FALSE(user->EmployeeName().isEmpty());
    tc.ctx.session.gActiveUser = user.get();
    return user;
}

} // namespace flowtest
