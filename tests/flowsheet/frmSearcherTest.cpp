#include "flowsheet/frmSearcher.h"
#include "FlowsheetTestSupport.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using flowsheet::frmSearcher;

namespace {

// The lookup over the demo machines (1 to 6; 4 and 6 inactive) and exams.
class Searcher : public ::testing::Test {
protected:
    // Opens the window as an opener does: the mode and text set first. Shown and
    // active, so the search box has the focus.
    frmSearcher& open(bool machines, const QString& text = QString())
    {
        tc.ctx.flow.gSearcherMachineMode = machines;
        tc.ctx.flow.gSearcherText = text;
        w = std::make_unique<frmSearcher>(tc.ctx);
        QObject::connect(w.get(), &frmSearcher::machinePicked, w.get(),
                         [this](const QString& code, const QString& description) {
                             picks << QStringList{code, description};
                         });
        activate();
        return *w;
    }
    void activate()
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->txtSearchStr->setFocus();
    }
    QStringList listed(int column = 1) const { return flowtest::column(w->grdDispWindow, column); }
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }
    // The searches sent and the text each bound.
    QStringList searches()
    {
        QStringList out;
        for (const db::TraceEntry& e : tc.conn().trace().entries())
            if (e.text.contains(QStringLiteral("like"), Qt::CaseInsensitive) && !e.values.isEmpty())
                out << e.values.first().toString();
        return out;
    }

    test::TestContext tc{true};
    std::unique_ptr<frmSearcher> w;
    QList<QStringList> picks;
};

TEST_F(Searcher, StartsFromTheSearchTextInEitherMode)
{
    struct Case {
        bool machines;
        const char* text;
        QStringList rows;
    };
    const Case cases[] = {
        {true, "", {"1", "2", "3", "4", "5", "6"}},
        {true, "nipro", {"3", "4"}},
        {true, "ZZZ", {}}, // empty as soon as the window shows
        {false, "k", {"KTX", "KUB"}},
        {false, "RENAL", {"RENL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open(c.machines, QString::fromLatin1(c.text));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Search Ultra Exam"));
        EXPECT_EQ(w->lblTitle->text(), QStringLiteral("Ultra Exam "));
        EXPECT_EQ(w->txtSearchStr->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(QApplication::focusWidget(), w->txtSearchStr);
        EXPECT_EQ(sorted(listed(c.machines ? 1 : 2)), c.rows);
    }
}

TEST_F(Searcher, EachQueryShowsItsOwnHeaders)
{
    tc.ctx.flow.gSearcherMachineMode = false;
    w = std::make_unique<frmSearcher>(tc.ctx); // loaded, the box not yet focused: every exam
    EXPECT_EQ(flowtest::headers(w->grdDispWindow), (QStringList{"UtraExam", "UltraExamId"}));
    EXPECT_EQ(listed(2).size(), 8); // with the two exams typed by numeric ID
    EXPECT_FALSE(w->grdDispWindow->isColumnHidden(0));
    activate(); // the box's focus searches
    EXPECT_EQ(flowtest::headers(w->grdDispWindow), (QStringList{"ultraexam", "ultraexamid"}));

    open(true);
    EXPECT_EQ(flowtest::headers(w->grdDispWindow), (QStringList{"Code", "Description"}));
    EXPECT_TRUE(w->grdDispWindow->isColumnHidden(0));
}

TEST_F(Searcher, AKeySearchesWithTheTextBeforeItAndGivesTheListTheFocus)
{
    for (bool machines : {true, false}) {
        SCOPED_TRACE(machines);
        open(machines, machines ? QStringLiteral("N") : QStringLiteral("K"));
        QTest::keyClick(w->txtSearchStr, machines ? 'I' : 'T');
        EXPECT_EQ(w->txtSearchStr->text(), machines ? QStringLiteral("NI") : QStringLiteral("KT"));
        EXPECT_EQ(sorted(listed(machines ? 1 : 2)),
                  machines ? (QStringList{"3", "4"}) : (QStringList{"KTX", "KUB"})); // rows of "N" or "K" alone
        EXPECT_EQ(QApplication::focusWidget(), w->grdDispWindow);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(Searcher, BackspaceCountsAsATypedKeyAndDeleteArrowsAndTabDoNot)
{
    struct Case {
        const char* name;
        Qt::Key key;
        bool searches;
        const char* textAfter;
    };
    const Case cases[] = {
        {"Backspace", Qt::Key_Backspace, true, "FRE"}, {"Delete", Qt::Key_Delete, false, "FRES"},
        {"Left", Qt::Key_Left, false, "FRES"},         {"Down", Qt::Key_Down, false, "FRES"},
        {"Tab", Qt::Key_Tab, false, "FRES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(true, QStringLiteral("FRES"));
        w->txtSearchStr->setCursorPosition(4);
        tc.conn().trace().setEnabled(true);
        tc.conn().trace().clear();
        QTest::keyClick(w->txtSearchStr, c.key);
        tc.conn().trace().setEnabled(false);
        EXPECT_EQ(searches(), c.searches ? QStringList{"FRES%"} : QStringList{});
        EXPECT_EQ(w->txtSearchStr->text(), QString::fromLatin1(c.textAfter));
        if (c.searches)
            EXPECT_EQ(QApplication::focusWidget(), w->grdDispWindow);
        else if (c.key != Qt::Key_Tab)
            EXPECT_EQ(QApplication::focusWidget(), w->txtSearchStr);
    }
}

TEST_F(Searcher, DoubleClickSelectEnterAndATypedKeyPickAnInactiveMachineAlike)
{
    enum Way { DoubleClick, Select, Enter, Letter };
    for (Way way : {DoubleClick, Select, Enter, Letter}) {
        SCOPED_TRACE(int(way));
        picks.clear();
        tc.ctx.flow.gSearcherPick = QStringLiteral("P");
        tc.ctx.flow.gSearcherPickName = QStringLiteral("N");
        open(true);
        const int row = flowtest::rowOf(w->grdDispWindow, QStringLiteral("4"));
        ASSERT_GE(row, 0);
        w->grdDispWindow->setCurrentCell(row, 1);
        switch (way) {
        case DoubleClick:
            flowtest::clickRow(w->grdDispWindow, row, true);
            break;
        case Select:
            QTest::mouseClick(w->cmdSelect, Qt::LeftButton);
            break;
        case Enter:
            w->grdDispWindow->setFocus();
            QTest::keyClick(w->grdDispWindow, Qt::Key_Return);
            break;
        case Letter:
            w->grdDispWindow->setFocus();
            QTest::keyClick(w->grdDispWindow, 'x');
            break;
        }
        EXPECT_EQ(picks, (QList<QStringList>{{"4", "NIPRO SURDIAL 55 - BAY 4"}}));
        EXPECT_FALSE(tc.ctx.flow.gSearcherMachineMode);
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(tc.ctx.flow.gSearcherPick, QStringLiteral("P"));
        EXPECT_EQ(tc.ctx.flow.gSearcherPickName, QStringLiteral("N"));
    }
}

TEST_F(Searcher, AnExamPickSetsTheNameAndTheCode)
{
    open(false, QStringLiteral("KID"));
    ASSERT_EQ(listed(2), QStringList{"KTX"});
    QTest::mouseClick(w->cmdSelect, Qt::LeftButton);
    EXPECT_EQ(tc.ctx.flow.gSearcherPickName, QStringLiteral("KIDNEY TRANSPLANT DOPPLER"));
    EXPECT_EQ(tc.ctx.flow.gSearcherPick, QStringLiteral("KTX"));
    EXPECT_FALSE(tc.ctx.flow.gSearcherMachineMode);
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(Searcher, CancelEmptiesOnlyThePickAndTheCloseBoxChangesNothing)
{
    enum Way { Button, Escape, CloseBox };
    for (bool machines : {true, false})
        for (Way way : {Button, Escape, CloseBox}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(machines).arg(int(way)).toStdString());
            tc.ctx.flow.gSearcherPick = QStringLiteral("P");
            tc.ctx.flow.gSearcherPickName = QStringLiteral("N");
            open(machines);
            if (way == Button)
                QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
            else if (way == Escape)
                QTest::keyClick(w->txtSearchStr, Qt::Key_Escape);
            else
                w->close();
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(w->result(), QDialog::Rejected);
            EXPECT_EQ(tc.ctx.flow.gSearcherPick, way == CloseBox ? QStringLiteral("P") : QString());
            EXPECT_EQ(tc.ctx.flow.gSearcherPickName, QStringLiteral("N"));
            EXPECT_EQ(tc.ctx.flow.gSearcherMachineMode, way == CloseBox && machines);
            EXPECT_TRUE(picks.isEmpty());
        }
}

TEST_F(Searcher, APickOnAnEmptyListDoesNothing)
{
    for (bool machines : {true, false}) {
        SCOPED_TRACE(machines);
        tc.ctx.flow.gSearcherPick = QStringLiteral("P");
        open(machines, QStringLiteral("ZZZ"));
        ASSERT_EQ(w->grdDispWindow->rowCount(), 0);
        QTest::mouseClick(w->cmdSelect, Qt::LeftButton);
        w->grdDispWindow->setFocus();
        QTest::keyClick(w->grdDispWindow, Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(tc.ctx.flow.gSearcherMachineMode, machines);
        EXPECT_EQ(tc.ctx.flow.gSearcherPick, QStringLiteral("P"));
        EXPECT_TRUE(picks.isEmpty());
        EXPECT_TRUE(tc.messages.shown().isEmpty());
    }
}

TEST_F(Searcher, HostileSearchTextsAreBoundAsTyped)
{
    int n = 0;
    for (const QString& input : test::hostileInputs()) {
        const QString code = QStringLiteral("H%1").arg(++n);
        tc.database.insert(
            QStringLiteral("BUILD_FILE..tbcoultraexam"),
            {{QStringLiteral("ultraexamid"), code}, {QStringLiteral("Ultraexam"), input + QStringLiteral(" SCAN")}});
        tc.database.insert(
            QStringLiteral("HEMODIALYSIS..tbHemoMachine"),
            {{QStringLiteral("Code"), code}, {QStringLiteral("Description"), input + QStringLiteral(" UNIT")}});
    }
    const int exams = tc.database.count(QStringLiteral("BUILD_FILE..tbcoultraexam"));
    n = 0;
    for (const QString& input : test::hostileInputs()) {
        const QString code = QStringLiteral("H%1").arg(++n);
        for (bool machines : {true, false}) {
            SCOPED_TRACE((input + (machines ? " machines" : " exams")).toStdString());
            open(machines);
            test::typeText(w->txtSearchStr, input);
            EXPECT_EQ(w->txtSearchStr->text(), input);
            w->txtSearchStr->setFocus(); // back in the box: the whole text is searched
            const int codeColumn = machines ? 1 : 2;
            const int nameColumn = machines ? 2 : 1;
            EXPECT_GE(flowtest::rowOf(w->grdDispWindow, code, codeColumn), 0);
            for (const QString& name : listed(nameColumn))
                EXPECT_TRUE(name.startsWith(input, Qt::CaseInsensitive)) << name.toStdString();
            EXPECT_TRUE(tc.messages.shown().isEmpty());
        }
    }
    EXPECT_EQ(tc.database.count(QStringLiteral("BUILD_FILE..tbcoultraexam")), exams);
}

} // namespace
