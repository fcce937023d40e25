#include "core/AppContext.h"
#include "db/Connection.h"
#include "registration/frmWalkIn.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class WalkIn : public ::testing::Test {
protected:
    test::TestContext t{true};

    QVariantList walkInRow(const QString& last)
    {
        const db::Recordset rs = t.conn().query(
            QStringLiteral("SELECT HospNum, FirstName, CivilStatus, Sex, Age, HouseStreet FROM PATIENT_DATA..tbMaster "
                           "WHERE LastName = ? AND HospNum LIKE 'W%'"),
            {last});
        return rs.isEmpty() ? QVariantList() : rs.rows().first();
    }
};

TEST_F(WalkIn, AnEmptySaveIsRefusedUntilBothNamesAreFilled)
{
    const int people = t.database.count(QStringLiteral("PATIENT_DATA..tbMaster"));
    registration::frmWalkIn w(t.ctx);
    w.cmdSave_Click();
    w.txtSname->setText(QStringLiteral("REYES"));
    w.cmdSave_Click();
    EXPECT_EQ(t.messages.shown().size(), 2);
    EXPECT_EQ(t.database.count(QStringLiteral("PATIENT_DATA..tbMaster")), people);

    w.txtFname->setText(QStringLiteral("LUZ"));
    w.optSex[1]->setChecked(true);
    w.optCivil[2]->setChecked(true);
    w.txtAge->setText(QStringLiteral("41"));
    w.txtHouse->setText(QStringLiteral("7 LUNA ST."));
    w.cmdSave_Click();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(walkInRow(QStringLiteral("REYES")),
              (QVariantList{QStringLiteral("W0000003"), QStringLiteral("LUZ"), QStringLiteral("2"), QStringLiteral("F"),
                            41, QStringLiteral("7 LUNA ST.")}));
}

TEST_F(WalkIn, BoxesTakeCapitalsUpToTheirLimitAndEnterMovesOn)
{
    registration::frmWalkIn w(t.ctx);
    w.show();
    test::typeText(w.txtSname, QString(31, u'a'));
    EXPECT_EQ(w.txtSname->text(), QString(30, u'A'));
    w.txtAge->setFocus();
    test::typeText(w.txtAge, QStringLiteral("5x"));
    QTest::keyClick(w.txtAge, Qt::Key_Return);
    EXPECT_EQ(w.txtAge->text(), QStringLiteral("5X"));
    EXPECT_FALSE(w.txtAge->hasFocus());
}

TEST_F(WalkIn, HostileNamesAreStoredUnchanged)
{
    int n = 0;
    for (const QString& text : test::hostileInputs()) {
        registration::frmWalkIn w(t.ctx);
        const QString last = QStringLiteral("H%1").arg(++n);
        w.txtSname->setText(last);
        w.txtFname->setText(text.left(30).trimmed().isEmpty() ? QStringLiteral("X") : text.left(30));
        w.cmdSave_Click();
        const QVariantList row = walkInRow(last);
        ASSERT_FALSE(row.isEmpty()) << text.toStdString();
        EXPECT_EQ(row.value(1).toString(), w.txtFname->text()) << text.toStdString();
    }
}

} // namespace
