// The way to the flow sheet a nurse takes, through shown, enabled controls only: Results > Result Entry (Ctrl+E), a
// pending request,
// "&Flow Sheet", a value typed, "&Save"; the sheet is stored for that request.

#include "FlowsheetTestSupport.h"

#include "components/finder/FinderDialog.h"
#include "db/Connection.h"
#include "flowsheet/frmHemoSheet.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "treatment/frmHemoResultEntry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A key pressed on the widget that has the focus in the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target);
    QTest::keyClick(target, key, modifiers);
}

// A click on a button that the user sees and may press.
void clickShown(QPushButton* button)
{
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

void showActive(QWidget& w)
{
    w.show();
    w.raise();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(QApplication::activeWindow(), &w);
}

} // namespace

TEST(FlowSheetRoad, ResultEntryToAStoredFlowSheet)
{
    test::TestContext tc{true};
    components::FinderDialog finder;
    QString server;
    finder.InitConnection(server, &tc.conn());
    tc.ctx.gFinderDialog = &finder;
    auto user = flowtest::signInDemo(tc);
    tc.ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");

    shell::frmMain w(tc.ctx);
    shell::UserRights rights;
    rights.found = rights.isNurseActivity = rights.isReports = rights.isMaintenance = true;
    shell::ApplyUserRights(w, rights);
    showActive(w);
    tc.conn().trace().setEnabled(true);

    QString request, idNum, saved;
    bool sheetShown = false;
    tc.modal.then([&](QDialog& d) {
        auto& selector = dynamic_cast<treatment::frmHemoResultEntry&>(d);
        showActive(selector);
        QTableWidget* list = selector.MSHKidneyPatient;
        EXPECT_TRUE(list->isVisible() && list->isEnabled());
        flowtest::clickRow(list, 0);
        press(Qt::Key_Down); // the second pending request
        idNum = list->item(list->currentRow(), 2)->text();
        request = list->item(list->currentRow(), 3)->text();
        EXPECT_TRUE(selector.cmdFlowSheet->isVisible() && selector.cmdFlowSheet->isEnabled());
        tc.modal.then([&](QDialog& s) {
            auto& sheet = dynamic_cast<flowsheet::frmHemoSheet&>(s);
            showActive(sheet);
            sheetShown = true;
            EXPECT_FALSE(sheet.inquiry());
            EXPECT_EQ(sheet.txtHospital[1]->text(), idNum) << "the header of the chosen request";
            QLineEdit* box = nullptr; // the first assessment box the open page shows
            for (QLineEdit* b : sheet.txtPreDialysis)
                if (!box && b->isVisible() && b->isEnabled() && !b->isReadOnly())
                    box = b;
            if (!box)
                return int(QDialog::Rejected);
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClicks(box, QStringLiteral("120/80"));
            EXPECT_EQ(box->text(), QStringLiteral("120/80"));
            EXPECT_EQ(sheet.cmdDialysis[1]->text(), QStringLiteral("&Save"));
            clickShown(sheet.cmdDialysis[1]);
            return s.result();
        });
        clickShown(selector.cmdFlowSheet);
        showActive(selector); // back from the sheet
        clickShown(selector.cmdExit[0]);
        return d.result();
    });
    press(Qt::Key_E, Qt::ControlModifier); // Results > Result Entry
    ASSERT_GE(tc.modal.shownCount(), 2) << tc.messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(sheetShown);
    EXPECT_FALSE(idNum.isEmpty());
    EXPECT_FALSE(request.isEmpty());
    EXPECT_TRUE(tc.messages.texts().contains(QStringLiteral("Successfully Saved...")))
        << tc.messages.texts().join(" | ").toStdString();

    // The save call carries the request and the typed value.
    bool stored = false;
    for (const db::TraceEntry& e : tc.conn().trace().entries())
        if (e.kind == db::TraceEntry::Kind::Procedure &&
            e.text.contains(QStringLiteral("spKidney_SaveHemodialysisTreatMentRecord"), Qt::CaseInsensitive))
            stored = e.values.contains(QVariant(request)) && e.values.contains(QVariant(QStringLiteral("120/80")));
    EXPECT_TRUE(stored);
    tc.ctx.session.gActiveUser = nullptr;
    tc.ctx.gFinderDialog = nullptr;
}
