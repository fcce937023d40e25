#include "assessment/frmCashWalkInPatient.h"
#include "components/codefinder/CodeDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CashWalkInPatient : public ::testing::Test {
protected:
    CashWalkInPatient()
    {
        codes.SearchMode = true; // an exact code picks its row without the search window
        codes.Connection = &t.conn();
        t.ctx.gCodeDialog = &codes;
        t.ctx.session.gServerDateTime = QDateTime(QDate(2026, 12, 29), QTime(9, 0));
    }
    ~CashWalkInPatient() override { t.ctx.gCodeDialog = nullptr; }

    QVariantList stored(const QString& last)
    {
        const db::Recordset rs = t.conn().query(
            QStringLiteral("SELECT FirstName, MiddleName, HouseStreet, Barangay, ZipCode, BirthDate, Age, Sex, "
                           "CivilStatus FROM PATIENT_DATA..tbMaster WHERE LastName = ? AND HospNum LIKE 'W%'"),
            {last});
        return rs.isEmpty() ? QVariantList() : rs.rows().first();
    }

    test::TestContext t{true};
    components::CodeDialog codes{t.ctx};
};

TEST_F(CashWalkInPatient, SaveNeedsBothNamesThenStoresTheValuesAndHandsTheLastNameToThePicker)
{
    assessment::frmCashWalkInPatient w(t.ctx);
    for (const auto& [last, first] : {std::pair{"", "ANA"}, std::pair{"DIZON", "  "}}) {
        w.txtInfo[0]->setText(QString::fromLatin1(last));
        w.txtInfo[1]->setText(QString::fromLatin1(first));
        w.cmdSave_Click();
        EXPECT_EQ(t.messages.last().text, QStringLiteral("Please enter the Patient`s lastname and firstname!"));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Message"));
        EXPECT_EQ(w.result(), int(QDialog::Rejected));
    }
    EXPECT_TRUE(stored(QStringLiteral("DIZON")).isEmpty());

    w.txtInfo[1]->setText(QStringLiteral("ANA"));
    w.txtInfo[2]->setText(QStringLiteral("CRUZ"));
    w.txtInfo[4]->setText(QStringLiteral("12 RIZAL ST."));
    w.txtInfo[5]->setText(QStringLiteral("SAN ROQUE"));
    w.txtInfo[6]->setText(QStringLiteral("3120"));
    w.txtTown_Enter();
    EXPECT_EQ(w.txtInfo[6]->text(), QStringLiteral("MUÑOZ, NUEVA ECIJA"));
    w.txtInfo[6]->setText(QStringLiteral("SOMEWHERE ELSE")); // typed after the lookup: the code stays
    w.txtInfo[7]->setText(QStringLiteral("2"));
    w.txtCivil_Enter();
    EXPECT_EQ(w.txtInfo[7]->text(), QStringLiteral("MARRIED"));
    w.cboSex->setCurrentText(QStringLiteral("Female"));
    w.cmdSave_Click(); // blank birth date and age
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(stored(QStringLiteral("DIZON")),
              (QVariantList{QStringLiteral("ANA"), QStringLiteral("CRUZ"), QStringLiteral("12 RIZAL ST."),
                            QStringLiteral("SAN ROQUE"), QStringLiteral("3120"), QVariant(), QVariant(),
                            QStringLiteral("F"), QStringLiteral("2")}));
    EXPECT_EQ(t.ctx.patient.gPatientType, QStringLiteral("W"));
    EXPECT_EQ(t.ctx.flow.gCashSearchText, QStringLiteral("DIZON"));
}

TEST_F(CashWalkInPatient, NothingPickedSavesNullCodesAndADateWithItsAge)
{
    assessment::frmCashWalkInPatient w(t.ctx);
    w.txtInfo[0]->setText(QStringLiteral("ESPAÑOL"));
    w.txtInfo[1]->setText(QStringLiteral("JOSE"));
    w.txtInfo[6]->setText(QStringLiteral("TYPED TOWN"));
    w.mskBirth->setText(QStringLiteral("03152000"));
    w.mskBirth_Enter();
    w.cmdSave_Click();
    const QVariantList row = stored(QStringLiteral("ESPAÑOL"));
    ASSERT_FALSE(row.isEmpty());
    EXPECT_TRUE(row.value(4).isNull());
    EXPECT_EQ(row.value(5).toDate(), QDate(2000, 3, 15));
    EXPECT_EQ(row.value(6).toInt(), 26);
    EXPECT_EQ(row.value(7).toString(), QStringLiteral("M"));
    EXPECT_TRUE(row.value(8).isNull());
}

TEST_F(CashWalkInPatient, EnterOnTheBirthDateComputesTheAgeOnlyFromAWholeDate)
{
    struct Case {
        const char* typed;
        const char* age; // the age box afterwards, from "7"
        bool movesOn;
    };
    const Case cases[] = {
        {"12301960", "66", true}, // 24,105 days: 66.04 years of 365 days
        {"12292025", "1", true},  // 365 days
        {"12302025", "0", true},  // one day short
        {"", "7", true},          // nothing typed: the age is kept
        {"1330200", "7", false},  // incomplete
        {"13012000", "7", false}, // month 13
        {"02302000", "7", false}, // 30 February
    };
    for (const Case& c : cases) {
        assessment::frmCashWalkInPatient w(t.ctx);
        w.show();
        w.txtInfo[3]->setText(QStringLiteral("7"));
        w.mskBirth->setFocus();
        w.mskBirth->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(w.mskBirth, Qt::Key_Return);
        EXPECT_EQ(w.txtInfo[3]->text(), QString::fromLatin1(c.age)) << c.typed;
        EXPECT_EQ(w.focusWidget() != w.mskBirth, c.movesOn) << c.typed;
    }

    assessment::frmCashWalkInPatient w(t.ctx);
    w.txtInfo[0]->setText(QStringLiteral("BAUTISTA"));
    w.txtInfo[1]->setText(QStringLiteral("LINA"));
    w.mskBirth->setText(QStringLiteral("13012000"));
    w.cmdSave_Click();
    EXPECT_TRUE(t.messages.last().text.contains(QStringLiteral("Date of Birth")));
    EXPECT_TRUE(stored(QStringLiteral("BAUTISTA")).isEmpty());
}

TEST_F(CashWalkInPatient, TheAgeBoxTakesTwoDigitsAndALetterMovesOn)
{
    assessment::frmCashWalkInPatient w(t.ctx);
    w.show();
    w.txtInfo[3]->setFocus();
    test::typeText(w.txtInfo[3], QStringLiteral("104"));
    EXPECT_EQ(w.txtInfo[3]->text(), QStringLiteral("10"));
    ASSERT_EQ(w.focusWidget(), w.txtInfo[3]);
    QTest::keyClick(w.txtInfo[3], Qt::Key_A);
    EXPECT_EQ(w.txtInfo[3]->text(), QStringLiteral("10"));
    EXPECT_EQ(w.focusWidget(), w.txtInfo[4]);
    test::typeText(w.txtInfo[4], QStringLiteral("rizal"));
    EXPECT_EQ(w.txtInfo[4]->text(), QStringLiteral("RIZAL"));
}

TEST_F(CashWalkInPatient, AFailedLookupKeepsTheBoxAndTheEarlierCode)
{
    assessment::frmCashWalkInPatient w(t.ctx);
    w.txtInfo[6]->setText(QStringLiteral("3120"));
    w.cmdTown_Click();
    w.txtInfo[6]->setText(QStringLiteral("ZZZZ")); // no such town: the search window is left
    w.txtTown_Enter();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Code not exist!"));
    EXPECT_EQ(w.txtInfo[6]->text(), QStringLiteral("ZZZZ"));
    EXPECT_EQ(w.townCode(), QStringLiteral("3120"));
}

TEST_F(CashWalkInPatient, CancelAsksAndHostileNamesAreStoredUnchanged)
{
    {
        assessment::frmCashWalkInPatient w(t.ctx);
        t.messages.answer(ui::Answer::Cancel);
        w.cmdCancel_Click();
        EXPECT_EQ(t.messages.last().text, QStringLiteral("Are you sure to close this program?"));
        EXPECT_EQ(w.result(), int(QDialog::Rejected));
    }
    int n = 0;
    for (const QString& text : test::hostileInputs()) {
        assessment::frmCashWalkInPatient w(t.ctx);
        const QString last = QStringLiteral("HOSTILE%1").arg(++n);
        w.txtInfo[0]->setText(last);
        w.txtInfo[1]->setText(text.trimmed().isEmpty() ? QStringLiteral("X") : text);
        w.txtInfo[3]->setText(QStringLiteral("4."));
        w.cmdSave_Click();
        const QVariantList row = stored(last);
        ASSERT_FALSE(row.isEmpty()) << text.toStdString();
        EXPECT_EQ(row.value(0).toString(), w.txtInfo[1]->text()) << text.toStdString();
        EXPECT_TRUE(row.value(6).isNull()) << text.toStdString();
    }
}

} // namespace
