#include "flowsheet/frmPostDiet.h"
#include "FlowsheetTestSupport.h"
#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "components/logon/ActiveUser.h"
#include "components/logon/frmLogin.h"
#include "db/Error.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using components::codefinder::CodeSearchWindow;
using flowsheet::frmPostDiet;

namespace {

const QString kProcedure = QStringLiteral("STATION..Nurse_AppendDiet");

// The diet change over the demo data: DEMO signed in, the code search on the
// shared connection, and a workbench banner for in-patient 260143 on the
// renal diabetic diet.
class PostDiet : public ::testing::Test {
protected:
    void SetUp() override
    {
        codes.Connection = &tc.conn();
        tc.ctx.gCodeDialog = &codes;
        user = flowtest::signInDemo(tc);
        ASSERT_TRUE(user->Connected());
        tc.ctx.session.gServerDateTime = QDateTime(QDate(2026, 3, 1), QTime(6, 15)); // read hours ago
        txtId.setText(QStringLiteral("260143"));
        txtPno.setText(QStringLiteral("10020045"));
        txtAdiet.setText(QStringLiteral("RENAL DIABETIC DIET"));
        tc.conn().trace().setEnabled(true);
        open();
    }

    void open()
    {
        w = std::make_unique<frmPostDiet>(tc.ctx, flowsheet::WorkbenchBanner{&txtId, &txtPno, &txtAdiet});
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->txtNewDiet->setFocus();
    }

    // The next diet search picks the diet with this code; an empty code closes it without a choice.
    // The text the search was opened on goes into `searchedFor`.
    void answerSearch(const QString& dietCode)
    {
        tc.modal.then([this, dietCode](QDialog& d) {
            auto& win = dynamic_cast<CodeSearchWindow&>(d);
            searchedFor << win.txtSearch->text();
            if (dietCode.isEmpty()) {
                d.reject();
                return d.result();
            }
            win.search(QString());
            for (int r = 0; r < win.grdCodes->rowCount(); ++r)
                for (int c = 0; c < win.grdCodes->columnCount(); ++c)
                    if (win.grdCodes->item(r, c) && win.grdCodes->item(r, c)->text() == dietCode)
                        win.grdCodes->setCurrentCell(r, c);
            QTest::keyClick(&win, Qt::Key_Return);
            return d.result();
        });
    }
    // Types a search text into the new-diet box and presses Enter.
    void choose(const QString& text, const QString& dietCode)
    {
        answerSearch(dietCode);
        w->txtNewDiet->clear();
        test::typeText(w->txtNewDiet, text);
        QTest::keyClick(w->txtNewDiet, Qt::Key_Return);
    }
    void save() { QTest::mouseClick(w->Command1[0], Qt::LeftButton); }

    QList<QVariantList> calls()
    {
        QList<QVariantList> out;
        for (const db::TraceEntry& e : tc.conn().trace().matching(kProcedure))
            out << e.values;
        return out;
    }
    int rows() { return tc.database.count(QStringLiteral("STATION..tbNurseDiet")); }

    test::TestContext tc{true};
    components::CodeDialog codes{tc.ctx};
    std::unique_ptr<components::ActiveUser> user;
    QLineEdit txtId, txtPno, txtAdiet;
    std::unique_ptr<frmPostDiet> w;
    QStringList searchedFor;
};

TEST_F(PostDiet, OpensWithTheBannersDiet)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Post New Diet"));
    EXPECT_EQ(w->txtOldDiet->text(), QStringLiteral("RENAL DIABETIC DIET"));
    EXPECT_TRUE(w->txtOldDiet->isReadOnly());
    EXPECT_TRUE(w->txtNewDiet->text().isEmpty());
    EXPECT_TRUE(w->txtDietCode->isHidden());
    EXPECT_FALSE(w->chkExtraMeal->isChecked());
}

TEST_F(PostDiet, SaveBeforeAChoiceIsRefused)
{
    answerSearch(QString()); // leaving the box for Save searches; nothing is chosen
    save();
    EXPECT_EQ(searchedFor, QStringList{QString()});
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("Invalid Diet Name!"));
    EXPECT_TRUE(tc.messages.last().title.isEmpty());
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::Ok);
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PostDiet, SavesTheSevenValuesInOrder)
{
    struct Case {
        bool extraMeal;
        const char* flag;
    };
    for (const Case& c : {Case{false, ""}, Case{true, "Y"}}) {
        SCOPED_TRACE(c.flag);
        open();
        tc.conn().trace().clear();
        searchedFor.clear();
        choose(QStringLiteral("ren"), QStringLiteral("02"));
        EXPECT_EQ(w->txtNewDiet->text(), QStringLiteral("RENAL DIET"));
        EXPECT_EQ(w->txtDietCode->text(), QStringLiteral("02"));
        EXPECT_EQ(w->txtRemarks->toPlainText(), QStringLiteral("LOW SALT, LOW POTASSIUM, LOW PHOSPHORUS"));
        answerSearch(QStringLiteral("02")); // leaving the box searches again, on the diet's name
        w->txtRemarks->setFocus();
        QCoreApplication::processEvents();
        w->txtRemarks->setPlainText(QStringLiteral("NO BANANAS"));
        w->chkExtraMeal->setChecked(c.extraMeal);
        save();
        EXPECT_EQ(searchedFor, (QStringList{"REN", "RENAL DIET"}));

        const QVariantList expected{QStringLiteral("260143"),        QStringLiteral("10020045"),   QStringLiteral("02"),
                                    test::TestDatabase::pinnedNow(), QStringLiteral("NO BANANAS"), user->EmployeeName(),
                                    QString::fromLatin1(c.flag)};
        ASSERT_EQ(calls().size(), 1);
        EXPECT_EQ(calls().first(), expected);
        EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT ExtraMeal FROM STATION..tbNurseDiet ORDER BY rowid DESC")),
                  QString::fromLatin1(c.flag));
        EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbpatient2 WHERE idnum = ?"),
                                     {QStringLiteral("260143")}),
                  QStringLiteral("02"));
        EXPECT_EQ(txtAdiet.text(), QStringLiteral("RENAL DIET"));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_TRUE(tc.messages.shown().isEmpty());
        EXPECT_FALSE(tc.conn().inTransaction());
    }
}

TEST_F(PostDiet, LettersArriveInUpperCaseAndTabSearches)
{
    test::typeText(w->txtNewDiet, QStringLiteral("soft ñ"));
    EXPECT_EQ(w->txtNewDiet->text(), QStringLiteral("SOFT Ñ"));
    answerSearch(QStringLiteral("04"));
    QTest::keyClick(w->txtNewDiet, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(searchedFor, QStringList{"SOFT Ñ"});
    EXPECT_EQ(w->txtNewDiet->text(), QStringLiteral("SOFT DIET"));
    EXPECT_EQ(w->txtDietCode->text(), QStringLiteral("04"));
}

TEST_F(PostDiet, CancelNeitherSearchesNorWrites)
{
    test::typeText(w->txtNewDiet, QStringLiteral("ren"));
    const int shown = tc.modal.shownCount();
    QTest::mouseClick(w->Command1[1], Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(tc.modal.shownCount(), shown);
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(txtAdiet.text(), QStringLiteral("RENAL DIABETIC DIET"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

TEST_F(PostDiet, ALaterSearchWithoutAChoiceKeepsTheEarlierDiet)
{
    choose(QStringLiteral("dia"), QStringLiteral("03"));
    choose(QStringLiteral("xyz"), QString());
    EXPECT_EQ(w->txtNewDiet->text(), QStringLiteral("XYZ"));
    EXPECT_EQ(w->txtDietCode->text(), QStringLiteral("03"));
    EXPECT_EQ(w->txtRemarks->toPlainText(), QStringLiteral("1800 KCAL"));
    answerSearch(QString());
    save();
    ASSERT_EQ(calls().size(), 1);
    EXPECT_EQ(calls().first().at(2), QStringLiteral("03"));
    EXPECT_EQ(txtAdiet.text(), QStringLiteral("DIABETIC DIET")); // the diet recorded, not the text typed
}

TEST_F(PostDiet, ARejectedCallIsRolledBackWithItsMessage)
{
    tc.conn().registerProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_AppendDiet"),
                                [](db::EmbeddedConnection& c, const QList<db::ProcArg>& args) -> db::Recordset {
                                    c.execute(QStringLiteral("INSERT INTO STATION..tbNurseDiet (IDNum) VALUES (?)"),
                                              {args.at(0).value});
                                    throw db::Error(QStringLiteral("call the procedure"), kProcedure,
                                                    QStringLiteral("String or binary data would be truncated."));
                                });
    choose(QStringLiteral("ren"), QStringLiteral("02"));
    answerSearch(QStringLiteral("02"));
    save();
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text,
              QStringLiteral("Error While Saving New Diet  String or binary data would be truncated."));
    EXPECT_TRUE(tc.messages.last().title.isEmpty());
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(tc.conn().inTransaction());
    EXPECT_EQ(txtAdiet.text(), QStringLiteral("RENAL DIABETIC DIET"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtDietCode->text(), QStringLiteral("02"));
}

TEST_F(PostDiet, HostileRemarksAreStoredAsTyped)
{
    for (const QString& input : test::hostileInputs()) {
        SCOPED_TRACE(input.toStdString());
        open();
        choose(QStringLiteral("soft"), QStringLiteral("04"));
        w->txtRemarks->setFocus();
        QCoreApplication::processEvents(); // leaving the box searched again
        w->txtRemarks->clear();
        test::typeText(w->txtRemarks, input);
        save();
        EXPECT_TRUE(tc.messages.shown().isEmpty());
        EXPECT_EQ(tc.database.scalar(QStringLiteral("SELECT Remarks FROM STATION..tbNurseDiet ORDER BY rowid DESC")),
                  input);
    }
}

} // namespace
