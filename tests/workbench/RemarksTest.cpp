// The remarks dialog and the specimen picker.

#include "shared/frmSpecimenEntry.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"
#include "support/UserHands.h"
#include "workbench/frmRemarks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using shared::frmSpecimenEntry;
using workbench::frmRemarks;

namespace {

class Remarks : public ::testing::Test {
protected:
    Remarks() : tc(true) {}
    test::TestContext tc;
    QString specimens(frmRemarks& r)
    {
        QStringList out;
        for (int i = 0; i < r.mshflexSpecimen->rowCount(); ++i) {
            const QTableWidgetItem* code = r.mshflexSpecimen->item(i, 1);
            const QTableWidgetItem* name = r.mshflexSpecimen->item(i, 2);
            out << (code ? code->text() : QString()) + u'=' + (name ? name->text() : QString());
        }
        return out.join(u'|');
    }
};

TEST_F(Remarks, AnswersAndTheSpecimenList)
{
    auto& w = tc.ctx.workbench;
    w.gRequestRemarks = QStringLiteral("old");
    w.gRequestSpecimen = QStringLiteral("old");
    {
        // Enter with nothing touched.
        frmRemarks r(tc.ctx);
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Remarks Entry"));
        EXPECT_TRUE(r.Option1[0]->isChecked());
        EXPECT_FALSE(r.picSpecimen->isVisible());
        r.Command1->click();
        EXPECT_EQ(w.gRequestStat, QStringLiteral("N"));
        EXPECT_EQ(w.gRequestRemarks, QString());
        EXPECT_EQ(w.gRequestSpecimen, QString());
    }
    {
        frmRemarks r(tc.ctx);
        r.setExamID(QStringLiteral(" CREA "));
        r.setDeptID(QStringLiteral("LB"));
        r.show();
        // "..." twice lists the specimens once, by name.
        r.cmdSpecimen->click();
        r.cmdSpecimen->click();
        EXPECT_TRUE(r.picSpecimen->isVisible());
        EXPECT_EQ(specimens(r), QStringLiteral("2404=24-HOUR URINE|2403=PLASMA|2402=SERUM"));
        r.mshflexSpecimen_Click(1);
        EXPECT_EQ(w.gRequestSpecimen, QStringLiteral("2403"));
        EXPECT_EQ(r.lblSpecimen[1]->text(), QStringLiteral("PLASMA"));
        EXPECT_FALSE(r.picSpecimen->isVisible());
        // Open again and close by a click on the dialog: the first choice stays.
        r.cmdSpecimen->click();
        QTest::mouseClick(&r, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_FALSE(r.picSpecimen->isVisible());
        EXPECT_EQ(w.gRequestSpecimen, QStringLiteral("2403"));

        // Enter in the remarks box moves on; the 101st character is refused; the reason is lost.
        r.txtRemarks->setFocus();
        test::typeText(r.txtRemarks, QStringLiteral("it's STAT"));
        QTest::keyClick(r.txtRemarks, Qt::Key_Return);
        EXPECT_EQ(r.txtRemarks->toPlainText(), QStringLiteral("it's STAT"));
        r.txtRemarks->setPlainText(QString(100, u'x'));
        QTest::keyClicks(r.txtRemarks, QStringLiteral("y"));
        EXPECT_EQ(r.txtRemarks->toPlainText(), QString(100, u'x'));
        r.txtRemarks->setPlainText(QStringLiteral("it's STAT"));
        r.txtReason->setPlainText(QStringLiteral("follow-up"));
        r.Option1[1]->setChecked(true);
        r.Command1->click();
        EXPECT_EQ(w.gRequestStat, QStringLiteral("Y"));
        EXPECT_EQ(w.gRequestRemarks, QStringLiteral("it's STAT"));
        EXPECT_EQ(w.gRequestSpecimen, QStringLiteral("2403"));
    }
    {
        // The next showing starts without a specimen but keeps the exam.
        frmRemarks r(tc.ctx);
        EXPECT_EQ(w.gRequestSpecimen, QString());
        EXPECT_EQ(r.ExamID(), QStringLiteral(" CREA "));
        EXPECT_EQ(r.DeptID(), QStringLiteral("LB"));
        // An exam without specimens shows nothing.
        r.setExamID(QStringLiteral("BUN"));
        r.show();
        r.cmdSpecimen->click();
        EXPECT_FALSE(r.picSpecimen->isVisible());
        EXPECT_EQ(w.gRequestSpecimen, QString());
        // Escape does not close it.
        QTest::keyClick(&r, Qt::Key_Escape);
        EXPECT_TRUE(r.isVisible());
    }
}

// Remarks travel as typed: the request save binds them.
TEST_F(Remarks, HostileRemarksAreKeptAsTyped)
{
    for (const QString& input : test::hostileInputs()) {
        if (input.size() > frmRemarks::kMaxRemarks || input.contains(u'\n') || input.contains(u'\r'))
            continue;
        SCOPED_TRACE(input.toStdString());
        frmRemarks r(tc.ctx);
        r.show();
        test::typeText(r.txtRemarks, input);
        r.Command1->click();
        EXPECT_EQ(tc.ctx.workbench.gRequestRemarks, input);
    }
}

TEST_F(Remarks, TheSpecimenPickerShowsItsTextsWhole)
{
    frmSpecimenEntry p(tc.ctx);
    p.setItemID(QStringLiteral("CREA"));
    p.show();
    const QStringList clipped = test::clippedTexts(&p);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(Remarks, SpecimenPickerWithOneNoneAndSeveral)
{
    auto& w = tc.ctx.workbench;
    frmSpecimenEntry p(tc.ctx);
    EXPECT_EQ(p.Label1->text(), QStringLiteral("Specimen Entry"));
    struct Case {
        const char* exam;
        bool several;
        const char* specimen;
        const char* box;
        bool readOnly;
    };
    for (const Case& c : {Case{"CBC", false, "2401", "WHOLE BLOOD (EDTA)", true}, Case{"BUN", false, "", "", false},
                          Case{"CREA", true, "", "", false}}) {
        SCOPED_TRACE(c.exam);
        w.gSpecimenID = QStringLiteral("left over");
        p.setItemID(QString::fromLatin1(c.exam));
        p.LoadData();
        EXPECT_EQ(p.Morethan1(), c.several);
        EXPECT_EQ(w.gSpecimenID, QString::fromLatin1(c.specimen));
        EXPECT_EQ(p.txtSpecimen->text(), QString::fromLatin1(c.box));
        if (c.readOnly)
            EXPECT_TRUE(p.txtSpecimen->isReadOnly());
        EXPECT_EQ(p.SpecimenID(), QString());
    }

    // Several: the list in name order; a pick, then clearing the box brings the
    // list back and Enter keeps the first pick.
    p.show();
    EXPECT_TRUE(p.grdSpecimen->isVisible());
    ASSERT_EQ(p.grdSpecimen->rowCount(), 3);
    EXPECT_EQ(p.grdSpecimen->item(0, 1)->text(), QStringLiteral("24-HOUR URINE"));
    EXPECT_TRUE(p.grdSpecimen->isColumnHidden(0));
    p.grdSpecimen_DblClick(2);
    EXPECT_EQ(w.gSpecimenID, QStringLiteral("2402"));
    EXPECT_EQ(p.txtSpecimen->text(), QStringLiteral("SERUM"));
    EXPECT_FALSE(p.grdSpecimen->isVisible());
    p.txtSpecimen->clear();
    EXPECT_TRUE(p.grdSpecimen->isVisible());
    EXPECT_EQ(p.grdSpecimen->currentRow(), 0);
    p.cmdEnter->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(w.gSpecimenID, QStringLiteral("2402"));

    // Closed with Enter before any pick: none; a later exam starts afresh.
    p.LoadData();
    p.cmdEnter->click();
    EXPECT_EQ(w.gSpecimenID, QString());
    p.setItemID(QStringLiteral("UA"));
    p.LoadData();
    EXPECT_TRUE(p.Morethan1());
    EXPECT_EQ(w.gSpecimenID, QString());
}

} // namespace
