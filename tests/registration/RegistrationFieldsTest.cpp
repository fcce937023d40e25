// The registration window's routines that its commands do not reach: the
// lock of the person's entries, the civil-status list of the master file, the
// plain unload, and the stand-alone medicare type picker.

#include "core/AppContext.h"
#include "registration/frmMedicareType.h"
#include "registration/frmRegistration.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RegistrationFields : public ::testing::Test {
protected:
    test::TestContext t{true};
    shared::MainWindowControls main;
    QLineEdit stripHosp, stripId, stripName, stripInOut;

    void SetUp() override
    {
        main.txtHospNum = &stripHosp;
        main.txtIDNum = &stripId;
        main.txtPatName = &stripName;
        main.txtPatInOut = &stripInOut;
    }
};

TEST_F(RegistrationFields, LockPatientFieldsLocksWhatEditUnlocks)
{
    registration::frmRegistration w(t.ctx, main);
    w.cmdEdit_Click();
    w.LockPatientFields();
    for (QLineEdit* b : {w.txtLastName,    w.txtFirstName, w.txtMiddleName, w.txtAge,           w.txtBirthPlace,
                         w.txtHouseStreet, w.txtBarangay,  w.txtOccupation, w.txtNationalityID, w.txtNationality,
                         w.txtEmail,       w.txtMobile,    w.txtTelNum,     w.txtReligionID,    w.txtReligion,
                         w.txtAccountID,   w.txtAccount,   w.txtZipCode,    w.txtHospNum,       w.txtIDNum})
        EXPECT_TRUE(b->isReadOnly()) << b->objectName().toStdString();
    EXPECT_TRUE(w.cboCivilStatus->testAttribute(Qt::WA_ForceDisabled));
    for (QRadioButton* o : {w.optMale, w.optFemale, w.optHospPlan[0], w.optHospPlan[1]})
        EXPECT_TRUE(o->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(w.cmdClear->testAttribute(Qt::WA_ForceDisabled));
    // Edit unlocks them again (the age stays locked).
    w.cmdEdit_Click();
    EXPECT_FALSE(w.txtLastName->isReadOnly());
    EXPECT_TRUE(w.txtAge->isReadOnly());
    EXPECT_FALSE(w.cboCivilStatus->testAttribute(Qt::WA_ForceDisabled));

    w.show();
    w.CloseRegistrationWindow();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RegistrationFields, CivilStatusListComesFromTheMasterFile)
{
    registration::frmRegistration w(t.ctx, main);
    t.conn().execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoCivilStatus (CivilStatusid, CivilStatus) "
                                    "VALUES ('9', NULL)"));
    w.cboCivilStatus->setEnabled(false);
    w.LoadCivilStatusList();
    QStringList items;
    for (int i = 0; i < w.cboCivilStatus->count(); ++i)
        items << w.cboCivilStatus->itemText(i);
    EXPECT_EQ(items.size(), 7);
    EXPECT_TRUE(items.contains(QStringLiteral("2-MARRIED")));
    EXPECT_TRUE(items.contains(QStringLiteral("9-")));      // a Null status reads as empty
    EXPECT_FALSE(items.contains(QStringLiteral("Single"))); // the fixed list is gone
    EXPECT_FALSE(w.cboCivilStatus->testAttribute(Qt::WA_ForceDisabled));
}

TEST_F(RegistrationFields, MedicareTypeWindowListsWhatThePanelLists)
{
    registration::frmRegistration panel(t.ctx, main);
    panel.PrepareMedicareTypeGrid(); // the panel's grid as its button lays it out
    registration::frmMedicareType w(t.ctx);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("    MedicareType"));
    EXPECT_EQ(w.lblTitle->text(), QStringLiteral("    Medicare Type"));
    for (const QString& search : {QString(), QStringLiteral("employed"), QStringLiteral("%")}) {
        w.grdTable->setRowCount(0);
        panel.grdTable->setRowCount(0);
        w.LoadMedicareType(search);
        panel.LoadMedicareType(search);
        ASSERT_EQ(w.grdTable->rowCount(), panel.grdTable->rowCount()) << search.toStdString();
        for (int r = 0; r < w.grdTable->rowCount(); ++r)
            for (int c = 0; c < 3; ++c) {
                ASSERT_TRUE(w.grdTable->item(r, c) && panel.grdTable->item(r, c));
                EXPECT_EQ(w.grdTable->item(r, c)->text(), panel.grdTable->item(r, c)->text());
            }
    }
    w.LoadMedicareType(QStringLiteral("employed"));
    EXPECT_EQ(w.grdTable->rowCount(), 2);

    // Select does nothing; Close and Escape unload the window.
    w.show();
    w.cmdSelect->click();
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    w.show();
    w.cmdClose->click();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
