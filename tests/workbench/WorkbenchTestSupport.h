#pragma once

#include "components/finder/FinderDialog.h"
#include "components/logon/ScrambleAccessCode.h"
#include "shared/frmUserValidation.h"
#include "support/TestDatabase.h"
#include "workbench/frmFinal.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

// Readable failures of QString and QStringList values.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral("|")).toStdString() << '}';
}

namespace test {

// The demo database with the patient finder on it, a patient list whose
// selected row gives `selectedType`, and a patient search that counts its
// closings.
class WorkbenchFixture : public ::testing::Test {
protected:
    WorkbenchFixture() : tc(true)
    {
        QString server;
        finder.InitConnection(server, &tc.conn());
        tc.ctx.gFinderDialog = &finder;
        tc.ctx.workbench.selectedPatientType = [this] { return selectedType; };
        tc.ctx.workbench.closePatientSearch = [this] { ++searchClosed; };
        tc.database.insert(QStringLiteral("PASSWORD..tbpasswordmaster"),
                           {{"EmployeeID", "SUPER2"},
                            {"LastName", "SANTOS"},
                            {"AccessCode", components::ScrambleAccessCode(tc.ctx.local, QStringLiteral("super2"))}});
        tc.database.insert(QStringLiteral("PASSWORD..tbPasswordMain"),
                           {{"EmployeeID", "SUPER2"}, {"OriginalDepartment", "9"}});
        tc.ctx.session.gServerDateTime = QDateTime(QDate(2026, 1, 5), QTime(7, 0)); // an old start-up reading
    }
    ~WorkbenchFixture() override
    {
        tc.ctx.gFrmFinal.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads the workbench for a patient and runs its first tick.
    workbench::frmFinal& open(const QString& idNum, const QString& hospNum, std::optional<QString> type)
    {
        selectedType = std::move(type);
        tc.ctx.patient.gSelectedIdNum = idNum;
        tc.ctx.patient.gSelectedHospNum = hospNum;
        workbench::frmFinal& w = workbench::frmFinal::instance(tc.ctx);
        w.Timer1_Timer();
        return w;
    }

    // Answers the next user validation with a user code and an access code.
    void validateAs(const QString& user, const QString& access)
    {
        tc.modal.then([user, access](QDialog& d) {
            auto& v = static_cast<shared::frmUserValidation&>(d);
            v.txtUserID->setText(user);
            v.txtAccessCode->setText(access);
            QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
            return d.result();
        });
    }

    QString messageTexts() const
    {
        QStringList out;
        for (const auto& m : tc.messages.shown())
            out << m.text + QStringLiteral(" [") + m.title + QStringLiteral("]");
        return out.join(QStringLiteral(" / "));
    }

    static QString cell(QTableWidget* grid, int row, int col)
    {
        const QTableWidgetItem* item = grid->item(row, col);
        return item ? item->text() : QString();
    }

    // The ITEM DESCRIPTION column of a list's data rows.
    static QStringList descriptions(QTableWidget* grid)
    {
        QStringList out;
        for (int r = 1; r < grid->rowCount(); ++r)
            out << cell(grid, r, 1);
        return out;
    }

    TestContext tc;
    components::FinderDialog finder;
    std::optional<QString> selectedType;
    int searchClosed = 0;
};

} // namespace test
