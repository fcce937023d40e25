#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "registration/RegistrationNumbers.h"
#include "registration/frmBalanceCheck.h"
#include "registration/frmClinicalInfo.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmMessage.h"
#include "registration/frmRegistration.h"
#include "shared/reports/ReportFrame.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using registration::frmBalanceCheck;
using registration::frmMasterSearch;
using registration::frmRegistration;
using registration::kAutoMarker;

namespace {

// Demo people of the master search.
const QString kWidowed = QStringLiteral("10019011");  // MUÑOZ, PWD card, a closed consultation
const QString kPlain = QStringLiteral("10019012");    // VILLANUEVA, card on file
const QString kDeceased = QStringLiteral("10019013"); // SALAZAR, died (result 4)
const QString kAdmitted = QStringLiteral("10019014"); // DELA PAZ, open in-patient admission
const QString kOwing = QStringLiteral("10019015");    // BAUTISTA, unpaid old account, PWD card

class MasterSearch : public ::testing::Test {
protected:
    test::TestContext t{true};
    components::FinderDialog finder;
    shared::MainWindowControls main;
    std::unique_ptr<frmRegistration> reg;
    std::unique_ptr<frmMasterSearch> search;
    int registrationShown = 0;

    void SetUp() override
    {
        QString server;
        ASSERT_TRUE(finder.InitConnection(server, &t.conn()));
        t.ctx.gFinderDialog = &finder;
        t.ctx.session.gServerDateTime = test::TestDatabase::pinnedNow().addSecs(-600); // an older reading
        reg = std::make_unique<frmRegistration>(t.ctx, main);
        search = std::make_unique<frmMasterSearch>(t.ctx);
        search->registrationWindow = [this] { return reg.get(); };
        search->Load();
    }

    // The registration window, when it is shown, is left at once.
    void expectRegistration()
    {
        t.modal.then([this](QDialog& d) {
            EXPECT_EQ(&d, reg.get());
            ++registrationShown;
            return int(QDialog::Rejected);
        });
    }

    // The user validation dialog answers for `user` (or is refused).
    void validateAs(const QString& user)
    {
        t.modal.then([this, user](QDialog&) {
            t.ctx.validated.gUserValidated = !user.isEmpty();
            t.ctx.validated.gValidatedUserId = user;
            return user.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted);
        });
    }

    // Searches by last name and gender; the grid then holds the hits.
    void searchFor(const QString& last, int gender)
    {
        search->txtName[0]->setText(last);
        search->Option1_Click(gender);
        if (search->Sex == (gender == 0 ? QStringLiteral("M") : QStringLiteral("F")) && !search->hasHits())
            search->vkCommand1_Click(0);
    }

    void pickRow(const QString& hospNum)
    {
        for (int r = 0; r < search->grdPatient->rowCount(); ++r) {
            if (search->grdPatient->item(r, 3)->text() == hospNum) {
                search->grdPatient->setCurrentCell(r, 0);
                return;
            }
        }
        FAIL() << "no row for " << hospNum.toStdString() << " rows " << search->grdPatient->rowCount() << " "
               << search->lastSearchValues.value(0).toString().toStdString()
               << search->lastSearchValues.value(3).toString().toStdString();
    }

    qint64 balanceLogs(const QString& hospNum)
    {
        return t.database
            .scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbAdmitWithBalanceLogs WHERE HospNum = ?"),
                    {hospNum})
            .toLongLong();
    }
};

TEST_F(MasterSearch, SearchSendsTheCriteriaAndFoldsLetterCase)
{
    EXPECT_FALSE(search->vkCommand1[3]->isEnabled()) << "Patient waits for a first search";
    search->txtName[0]->setText(QStringLiteral("muñoz"));
    search->txtBirthYear->setText(QStringLiteral("1958"));
    search->cboBirthMonth->setCurrentText(QStringLiteral("4"));
    search->cboBirthDay->setEditText(QString());
    search->Option1_Click(1);
    EXPECT_EQ(search->lastSearchValues,
              (QList<QVariant>{QStringLiteral("muñoz"), QString(), QString(), QStringLiteral("F"), QString(),
                               QStringLiteral("1958.04"), 0, 0}));
    ASSERT_EQ(search->grdPatient->rowCount(), 1);
    EXPECT_EQ(search->grdPatient->item(0, 3)->text(), kWidowed);
    EXPECT_EQ(search->grdPatient->item(0, 0)->text(), QStringLiteral("MUÑOZ"));
    EXPECT_TRUE(search->hasHits());
    EXPECT_TRUE(search->vkCommand1[3]->isEnabled());

    // The same option again does not search again.
    search->lastSearchValues.clear();
    search->Option1_Click(1);
    EXPECT_TRUE(search->lastSearchValues.isEmpty());

    // Partial birth dates as sent.
    struct Case {
        const char *year, *month, *day, *sent;
    };
    const Case cases[] = {{"", "3", "", ".03"},
                          {"1958", "4", "0", "1958.04"},
                          {"1958", "4", "32", "1958.04"},
                          {"1958", "13", "5", "1958"},
                          {"1958", "4", "12", "1958.04.12"}};
    for (const Case& c : cases) {
        search->txtBirthYear->setText(QString::fromLatin1(c.year));
        search->cboBirthMonth->setEditText(QString::fromLatin1(c.month));
        search->cboBirthDay->setEditText(QString::fromLatin1(c.day));
        search->vkCommand1_Click(0);
        EXPECT_EQ(search->lastSearchValues.value(5).toString(), QString::fromLatin1(c.sent)) << c.month << c.day;
    }
    EXPECT_EQ(search->grdPatient->rowCount(), 1) << "1958.04.12 is her birth date";

    // A search without hits disables the grid.
    search->txtName[0]->setText(QStringLiteral("NOBODY"));
    search->vkCommand1_Click(0);
    EXPECT_FALSE(search->hasHits());
    EXPECT_FALSE(search->grdPatient->isEnabled());
}

TEST_F(MasterSearch, CommandsCheckLastNameThenGender)
{
    search->Option1_Click(0);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Please fill up the LastName!"));
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Critical);
    search->Option1[0]->setChecked(false);
    search->Sex.clear();
    search->txtName[0]->setText(QStringLiteral("BAUTISTA"));
    for (int index : {0, 1, 3}) {
        t.messages.clear();
        search->vkCommand1_Click(index);
        EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("Please fill up the Gender!")}) << index;
    }
    // New Search empties the criteria but keeps the sex code.
    search->Option1_Click(0);
    search->vkCommand1_Click(1);
    EXPECT_TRUE(search->txtName[0]->text().isEmpty());
    EXPECT_FALSE(search->Option1[0]->isChecked());
    EXPECT_EQ(search->Sex, QStringLiteral("M"));
}

TEST_F(MasterSearch, HitRoadRefusesTheDeceasedAndTheAdmittedInOrder)
{
    searchFor(QStringLiteral("SALAZAR"), 0);
    pickRow(kDeceased);
    QString named;
    t.modal.then([&named](QDialog& d) {
        auto* notice = dynamic_cast<registration::frmMessage*>(&d);
        EXPECT_NE(notice, nullptr);
        if (notice)
            named = notice->lblPatientName->text();
        return int(QDialog::Accepted);
    });
    search->grdPatient_DblClick();
    EXPECT_EQ(named, QStringLiteral("SALAZAR , ERNESTO L"));
    EXPECT_EQ(t.modal.shownCount(), 1);
    EXPECT_FALSE(search->closedByRoad()) << "the search window stays open";
    EXPECT_EQ(t.ctx.patient.gSelectedHospNum, kDeceased);

    searchFor(QStringLiteral("DELA PAZ"), 1);
    pickRow(kAdmitted);
    t.messages.clear();
    search->grdPatient_DblClick();
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text,
              QStringLiteral("This patient is already register please verify at the list of patient "));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Information"));
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Question);
    EXPECT_EQ(t.modal.shownCount(), 1);

    // An open out-patient visit behind a closed one counts too.
    t.database.insert(QStringLiteral("PATIENT_DATA..tbOutPatient"), {{QStringLiteral("Hospnum"), kPlain},
                                                                     {QStringLiteral("Idnum"), QStringLiteral("4999B")},
                                                                     {QStringLiteral("DcrDate"), QVariant()}});
    EXPECT_TRUE(search->Validate_PatientRegister_OUT(kPlain + QStringLiteral("  ")));
    EXPECT_FALSE(search->Validate_PatientRegister_IN(kPlain));

    // An emptied row: the row check.
    search->grdPatient->setRowCount(1);
    search->grdPatient->setItem(0, 0, new QTableWidgetItem(QString()));
    search->grdPatient->setItem(0, 3, new QTableWidgetItem(QString()));
    search->grdPatient->setCurrentCell(0, 0);
    t.messages.clear();
    search->grdPatient_DblClick();
    EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("You must choose a name from the list")});
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Notification"));
}

TEST_F(MasterSearch, HitHandOverFillsTheRegistrationWithTheMarkers)
{
    searchFor(QStringLiteral("MUÑOZ"), 1);
    pickRow(kWidowed);
    expectRegistration();
    search->grdPatient_DblClick();
    EXPECT_EQ(registrationShown, 1);
    EXPECT_TRUE(search->closedByRoad());
    EXPECT_EQ(reg->txtHospNum->text(), kWidowed);
    EXPECT_EQ(reg->txtIDNum->text(), kAutoMarker);
    EXPECT_EQ(reg->txtHemoNum->text(), kAutoMarker);
    EXPECT_EQ(reg->txtLastName->text(), QStringLiteral("MUÑOZ"));
    EXPECT_EQ(reg->txtBirthDate->text(), QStringLiteral("04/12/1958"));
    EXPECT_EQ(reg->txtAge->text(), QStringLiteral("67"));
    EXPECT_EQ(reg->cboCivilStatus->currentText(), QStringLiteral("Widow"));
    EXPECT_EQ(reg->txtBirthPlace->text(), QStringLiteral("CABANATUAN CITY"));
    EXPECT_TRUE(reg->optFemale->isChecked());
    EXPECT_TRUE(reg->optHospPlan[0]->isChecked());
    // Personal, as its click leaves it: the account is the found person's own number.
    EXPECT_EQ(reg->txtAccountID->text(), kWidowed);
    EXPECT_EQ(reg->txtAccount->text(), QStringLiteral("PERSONAL"));
    EXPECT_TRUE(reg->txtAccountID->isReadOnly());
    EXPECT_FALSE(reg->cmdSearchAccount->isEnabled());
    EXPECT_EQ(reg->txtHemoRegister->text(), QStringLiteral("Y"));
    EXPECT_EQ(reg->lblStatus->text(), QStringLiteral("NEW"));
    EXPECT_FALSE(reg->vkRevoke->isEnabled());
    EXPECT_FALSE(reg->txtLastName->isReadOnly());
    EXPECT_TRUE(reg->Frame3->isEnabled());
    // The contacts and the disability card on record, which the save writes back.
    EXPECT_EQ(reg->txtPWDID->text(), QStringLiteral("PWD-0451"));
    EXPECT_EQ(reg->txtMobile->text(), QStringLiteral("09175550201"));
    // The server's clock when the window opens, not the reading ten minutes older.
    EXPECT_EQ(reg->txtTimeManual->text(), QStringLiteral("09:30:00 AM"));
    EXPECT_EQ(reg->dtAdmDate->date(), test::TestDatabase::pinnedNow().date());
}

TEST_F(MasterSearch, UnpaidBalanceStopsTheHitUntilAValidatedUserAllowsIt)
{
    searchFor(QStringLiteral("BAUTISTA"), 0);
    pickRow(kOwing);
    // The dialog refused with No: nothing opens, the search is closed.
    t.modal.then([](QDialog& d) {
        auto& b = dynamic_cast<frmBalanceCheck&>(d);
        EXPECT_EQ(b.lblPatientname->text(), QStringLiteral("BAUTISTA, FELIPE GARCIA"));
        b.Command2->click();
        return b.result();
    });
    search->grdPatient_DblClick();
    EXPECT_TRUE(search->closedByRoad());
    EXPECT_EQ(registrationShown, 0);
    EXPECT_FALSE(search->NewRegistration());
    EXPECT_EQ(balanceLogs(kOwing), 0);

    // Allowed: one log row, and the PWD card comes along.
    search = std::make_unique<frmMasterSearch>(t.ctx);
    search->registrationWindow = [this] { return reg.get(); };
    search->Load();
    searchFor(QStringLiteral("BAUTISTA"), 0);
    pickRow(kOwing);
    t.modal.then([](QDialog& d) {
        auto& b = dynamic_cast<frmBalanceCheck&>(d);
        b.Command1->click();
        return b.result();
    });
    validateAs(QStringLiteral("E042"));
    expectRegistration();
    search->grdPatient_DblClick();
    EXPECT_TRUE(search->NewRegistration());
    EXPECT_EQ(balanceLogs(kOwing), 1);
    EXPECT_EQ(t.database
                  .scalar(QStringLiteral("SELECT UserID FROM PATIENT_DATA..tbAdmitWithBalanceLogs WHERE HospNum = ?"),
                          {kOwing})
                  .toString(),
              QStringLiteral("E042"));
    EXPECT_EQ(registrationShown, 1);
    EXPECT_EQ(reg->txtPWDID->text(), QStringLiteral("PWD-0777"));
    EXPECT_EQ(reg->txtHospNum->text(), kOwing);
}

TEST_F(MasterSearch, BalanceDialogButtons)
{
    t.ctx.patient.gSelectedHospNum = kOwing;
    t.ctx.hospital.gCompany = QStringLiteral("NUEVA ECIJA GENERAL HOSPITAL");
    t.ctx.hospital.gAddress1 = QStringLiteral("MAHARLIKA HIGHWAY, CABANATUAN CITY");
    frmBalanceCheck b(t.ctx);
    b.Load();
    EXPECT_EQ(b.patientAddress(), QStringLiteral("3 AGUINALDO ST. POBLACION 3119"));

    // Yes, then No in the confirmation: nothing asked further, dialog open.
    t.messages.answer(ui::Answer::No);
    b.Command1_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Are you sure you want to allowed this patient to Register?"));
    EXPECT_EQ(t.modal.shownCount(), 0);
    EXPECT_EQ(balanceLogs(kOwing), 0);
    // Validation refused: no row, gNewRegistration unchanged.
    validateAs(QString());
    b.Command1_Click();
    EXPECT_EQ(balanceLogs(kOwing), 0);
    EXPECT_FALSE(t.ctx.flow.gNewRegistration);
    // Print Balance twice: two viewers, the dialog stays; the report names the person.
    QDir().mkpath(t.programDir.filePath(QStringLiteral("REPORTS")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HD_SOURCE_DIR "/reports/ConfinementBalances.report"),
                            t.programDir.filePath(QStringLiteral("REPORTS/ConfinementBalances.report"))));
    QString html;
    for (int i = 0; i < 2; ++i) {
        t.modal.then([this, &html](QDialog&) {
            html = t.ctx.report.gCurrentReport->renderHtml(t.conn());
            return int(QDialog::Accepted);
        });
        b.Command3_Click();
    }
    EXPECT_EQ(t.modal.shownCount(), 3);
    EXPECT_TRUE(html.contains(QStringLiteral("BAUTISTA, FELIPE GARCIA")));
    EXPECT_TRUE(html.contains(QStringLiteral("12,450.75")));
    EXPECT_TRUE(html.contains(QStringLiteral("Nueva Ecija General Hospital"))) << "the title is in proper case";
    // No: refused, closed.
    b.Command2_Click();
    EXPECT_FALSE(t.ctx.flow.gNewRegistration);
    EXPECT_EQ(b.result(), int(QDialog::Rejected));
    EXPECT_EQ(balanceLogs(kOwing), 0);
}

TEST_F(MasterSearch, NewPersonRoadAsksOnlyWhenTheSearchHadHits)
{
    searchFor(QStringLiteral("VILLANUEVA"), 0);
    ASSERT_TRUE(search->hasHits());
    search->vkCommand1_Click(3); // Enter: the default button
    EXPECT_EQ(t.messages.last().title, QStringLiteral("Verification"));
    EXPECT_EQ(t.messages.last().buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(t.messages.last().defaultButton, ui::Answer::Cancel);
    EXPECT_EQ(registrationShown, 0);
    EXPECT_FALSE(search->closedByRoad());
    EXPECT_EQ(search->grdPatient->rowCount(), 0) << "the grid is cleared";

    search->txtName[0]->setText(QStringLiteral("NEWPERSON"));
    search->txtName[1]->setText(QStringLiteral("ANA"));
    search->vkCommand1_Click(0);
    ASSERT_FALSE(search->hasHits());
    t.messages.clear();
    expectRegistration();
    search->vkCommand1_Click(3);
    EXPECT_TRUE(t.messages.shown().isEmpty()) << "no question without hits";
    EXPECT_EQ(registrationShown, 1);
    for (QLineEdit* b : {reg->txtHospNum, reg->txtIDNum, reg->txtHemoNum})
        EXPECT_EQ(b->text(), kAutoMarker);
    EXPECT_EQ(reg->txtLastName->text(), QStringLiteral("NEWPERSON"));
    EXPECT_EQ(reg->txtFirstName->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(reg->optMale->isChecked());
    // The account follows the number drawn at the save.
    EXPECT_EQ(reg->txtAccountID->text(), kAutoMarker);
    EXPECT_EQ(reg->txtAccount->text(), QStringLiteral("PERSONAL"));
    EXPECT_TRUE(reg->txtAccountID->isReadOnly());
    EXPECT_EQ(reg->txtHemoRegister->text(), QStringLiteral("Y"));
    EXPECT_EQ(reg->lblStatus->text(), QStringLiteral("NEW"));
    EXPECT_EQ(reg->dtAdmDate->date(), test::TestDatabase::pinnedNow().date());
    EXPECT_EQ(reg->txtTimeManual->text(), QStringLiteral("09:30:00 AM"));
}

TEST_F(MasterSearch, CardRoadStopsAtAnUnknownCardAndOpensTheByCardLoad)
{
    search->txtHospNum->setText(QStringLiteral("99999999"));
    EXPECT_TRUE(t.ctx.flow.gSearchByHospNum);
    search->vkCommand3_Click();
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Patient Card Does Not Exists!"));
    EXPECT_EQ(t.messages.last().title, QStringLiteral("MESSAGE"));
    EXPECT_EQ(registrationShown, 0);
    EXPECT_FALSE(search->closedByRoad());

    search->txtHospNum->setText(kPlain);
    expectRegistration();
    search->vkCommand3_Click();
    EXPECT_EQ(registrationShown, 1);
    EXPECT_EQ(t.ctx.patient.gSelectedHospNum, kPlain);
    EXPECT_EQ(reg->txtLastName->text(), QStringLiteral("VILLANUEVA"));
    EXPECT_EQ(reg->txtIDNum->text(), kAutoMarker);
    EXPECT_TRUE(reg->Frame9->isEnabled());

    // A person without a card number is not on file by card.
    EXPECT_FALSE(search->CheckCardNumber(kDeceased));
}

TEST_F(MasterSearch, PreviousRecordsTakesTheHospitalNumberColumn)
{
    searchFor(QStringLiteral("MUÑOZ"), 1);
    pickRow(kWidowed);
    search->ReturnColumn = 0;
    QStringList seen;
    int consultations = -1;
    t.modal.then([&](QDialog& d) {
        auto& info = dynamic_cast<registration::frmClinicalInfo&>(d);
        seen = {info.txtHospNum->text(), info.txtLastName->text(), info.txtBirthDate->text(), info.txtAge->text()};
        consultations = info.grdConsultation->rowCount();
        return int(QDialog::Accepted);
    });
    search->vkCommand2_Click();
    EXPECT_EQ(seen,
              (QStringList{kWidowed, QStringLiteral("MUÑOZ"), QStringLiteral("04/12/1958"), QStringLiteral("67")}));
    EXPECT_EQ(consultations, 1);
    EXPECT_TRUE(search->closedByRoad());

    // Trailing blanks find the same person; a person without visits shows an empty grid.
    t.ctx.patient.gSelectedHospNum = kPlain + QStringLiteral("   ");
    registration::frmClinicalInfo info(t.ctx);
    info.Load();
    EXPECT_EQ(info.txtLastName->text(), QStringLiteral("VILLANUEVA"));
    EXPECT_EQ(info.grdConsultation->rowCount(), 0);
    EXPECT_TRUE(info.txtHospNum->text().isEmpty());
}

TEST_F(MasterSearch, HostileTextInTheSearchBoxesNeverChangesTheCall)
{
    const qint64 people = t.database.count(QStringLiteral("PATIENT_DATA..tbMaster"));
    search->Option1_Click(1);
    for (const QString& text : test::hostileInputs()) {
        for (QLineEdit* box : {search->txtName[0], search->txtName[1], search->txtHospNum}) {
            box->clear();
            test::typeText(box, text);
            EXPECT_FALSE(box->text().contains(u'\'')) << text.toStdString();
        }
        if (search->txtName[0]->text().trimmed().isEmpty())
            search->txtName[0]->setText(QStringLiteral("X"));
        search->vkCommand1_Click(0);
        search->txtHospNum->setText(text);
        search->vkCommand3_Click();
        EXPECT_FALSE(search->closedByRoad()) << text.toStdString();
    }
    EXPECT_EQ(t.database.count(QStringLiteral("PATIENT_DATA..tbMaster")), people);
}

} // namespace
