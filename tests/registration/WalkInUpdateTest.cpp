#include "core/AppContext.h"
#include "db/Connection.h"
#include "registration/frmWalkInUpdate.h"
#include "support/FakeOdbcLink.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class WalkInUpdate : public ::testing::Test {
protected:
    test::TestContext t{true};

    QVariantList stored(const QString& hospNum)
    {
        const db::Recordset rs = t.conn().query(QStringLiteral("SELECT LastName, Sex, CivilStatus, BirthDate, Age FROM "
                                                               "PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                                                {hospNum});
        return rs.isEmpty() ? QVariantList() : rs.rows().first();
    }
};

TEST_F(WalkInUpdate, ListsLoadsAndSavesKeepingAnUnknownSexAndCivilStatus)
{
    registration::frmWalkInUpdate w(t.ctx);
    w.txtSearch->setText(QStringLiteral("AGU"));
    w.txtSearch_Enter();
    ASSERT_EQ(w.grdTable->rowCount(), 2);
    EXPECT_TRUE(w.cmdEdit->isEnabled());
    w.grdTable->setCurrentCell(1, 1); // AGUSTIN after AGUILAR
    w.cmdEdit_Click();
    EXPECT_EQ(w.ssWalkIn->currentIndex(), 1);
    EXPECT_EQ(w.txtHospNum->text(), QStringLiteral("W0000001"));
    EXPECT_EQ(w.cmbSex->currentText(), QStringLiteral("MALE"));
    EXPECT_EQ(w.cmbCivil->currentText(), QStringLiteral("MARRIED"));
    EXPECT_EQ(w.dtpBirthDate->date(), QDate(1980, 2, 3));

    // The second: no birth date, sex "X", no civil status.
    w.LoadWalkIn(QStringLiteral("W0000002"));
    EXPECT_FALSE(w.hasBirthDate());
    EXPECT_EQ(w.cmbSex->currentIndex(), -1);
    EXPECT_EQ(w.cmbCivil->currentIndex(), 6);
    w.txtLastName->setText(QStringLiteral("AGUILAR-SY"));
    w.cmdSave_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Patient's information has been updated."));
    EXPECT_EQ(stored(QStringLiteral("W0000002")),
              (QVariantList{QStringLiteral("AGUILAR-SY"), QStringLiteral("X"), QVariant(), QVariant(), 39}));
    EXPECT_TRUE(w.txtHospNum->text().isEmpty());
    EXPECT_EQ(w.ssWalkIn->currentIndex(), 0);
    EXPECT_EQ(w.grdTable->rowCount(), 2) << "the list is searched again";
}

TEST_F(WalkInUpdate, LeavingTheBirthDateUpdatesADifferentAge)
{
    registration::frmWalkInUpdate w(t.ctx);
    w.LoadWalkIn(QStringLiteral("W0000001"));
    const int years = QDate::currentDate().year() - 1980;
    w.txtAge->setText(QString::number(years));
    w.dtpBirthDate_LostFocus();
    EXPECT_TRUE(t.messages.shown().isEmpty());
    w.txtAge->setText(QStringLiteral("abc"));
    w.dtpBirthDate_LostFocus();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("The patient's age will be updated to %1.").arg(years));
    EXPECT_EQ(w.txtAge->text(), QString::number(years));
}

// On the server the birth date goes as a date, whatever the login's date order; none as a
// Null date.
TEST_F(WalkInUpdate, TheBirthDateIsBoundAsADateOnTheServer)
{
    test::FakeOdbc server;
    t.ctx.session.gConnection = &server.conn();
    registration::frmWalkInUpdate w(t.ctx);
    w.txtHospNum->setText(QStringLiteral("W0000001"));
    for (const QDate& birth : {QDate(1980, 2, 13), QDate()}) {
        if (birth.isValid())
            w.dtpBirthDate->setDate(birth);
        else
            w.setNoBirthDate();
        w.txtHospNum->setText(QStringLiteral("W0000001"));
        server.clear();
        w.cmdSave_Click();
        const auto call = std::find_if(server.sent().begin(), server.sent().end(), [](const auto& s) {
            return s.text.startsWith(QStringLiteral("EXEC PATIENT_DATA..spGlobal_UpdateWalkIn"));
        });
        ASSERT_NE(call, server.sent().end());
        const QVariant sent = call->values.at(4);
        EXPECT_EQ(sent.typeId(), QMetaType::QDate);
        EXPECT_EQ(sent.toDate(), birth);
        EXPECT_EQ(sent.isNull(), !birth.isValid());
    }
    t.ctx.session.gConnection = &t.conn();
}

} // namespace
