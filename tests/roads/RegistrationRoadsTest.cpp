// Roads of registration: a walk-in, an in-patient from the admission search, an
// edit of a registration, a revoke.
#include "RoadHarness.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kInPatient = QStringLiteral("260173"); // SORIANO, ALFREDO: admitted, not registered

TEST(RegistrationRoads, InPatientFromTheAdmissionSearch)
{
    road::Road r;
    r.click(r.find(QStringLiteral("cmdRegister")));
    QWidget* search = r.window(QStringLiteral(" "));
    r.type(QStringLiteral("txtSearch0"), QStringLiteral("SORIANO"), search);
    r.press(Qt::Key_Return);
    auto* list = r.find<QTreeWidget>(QStringLiteral("ListView1"), search);
    ASSERT_TRUE(road::Road::waitFor([&] { return list->topLevelItemCount() > 0; }));
    r.doubleClick(list, 0, 0);
    QWidget* reg = r.window(QStringLiteral("Hemodialysis Registration"));
    r.answer(QStringLiteral("Chief Complaint is required."));
    r.click(QStringLiteral("vkCmdSave"), reg);
    // The message leaves the focus in the box it asks for.
    ASSERT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    r.type(QStringLiteral("txtChiefComplain"), QStringLiteral("DIALYSIS"), reg);
    r.answer(QStringLiteral("Is the TIME, correct?"), QStringLiteral("Yes"));
    r.validateUser();
    r.answer(QStringLiteral("Successfully registered"));
    r.click(QStringLiteral("vkCmdSave"), reg);
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(
        r.scalar(QStringLiteral("select ChiefComplaints from HEMODIALYSIS..tbHemoMaster where IdNum = ?"), {kInPatient})
            .toString()
            .toStdString(),
        "DIALYSIS")
        << r.metTexts().join(u'\n').toStdString();
}

} // namespace

namespace {

// An in-patient registration without a stored chief complaint or nationality: the
// save asks for each, and the box it asks for takes the entry.
TEST(RegistrationRoads, EditAnIncompleteInPatientRegistration)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Hemodialysis Registration"), [&](QWidget& reg) {
        r.answer(QStringLiteral("Chief Complaint is required."));
        r.click(QStringLiteral("vkCmdSave"), &reg);
        ASSERT_TRUE(r.allAnswered());
        QWidget* box = r.find(QStringLiteral("txtChiefComplain"), &reg);
        EXPECT_TRUE(road::Road::waitFor([box] { return box->window()->focusWidget() == box; }, 1000));
        r.type(QStringLiteral("txtChiefComplain"), QStringLiteral("FOR DIALYSIS"), &reg);
        r.answer(QStringLiteral("Is the TIME, correct?"), QStringLiteral("Yes"));
        r.validateUser();
        r.answer(QStringLiteral("Successfully registered"));
        r.click(QStringLiteral("vkCmdSave"), &reg);
    });
    r.click(QStringLiteral("( Edit Registration )"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(r.scalar(QStringLiteral("select ChiefComplaints from HEMODIALYSIS..tbHemoMaster where IdNum = '260140'"))
                  .toString()
                  .toStdString(),
              "FOR DIALYSIS");
}

} // namespace

namespace {

// After a revoke the strip still names the patient, and nothing more is charged or
// requested to that registration.
TEST(RegistrationRoads, RevokeThenNothingPostsToTheRegistration)
{
    road::Road r;
    const QString idNum = QStringLiteral("260146");
    r.selectPatient(idNum);
    r.answer(QStringLiteral("Are you sure you want to REVOKE this patient"), QStringLiteral("Yes"));
    r.validateUser();
    r.answer(QStringLiteral("Successfully Revoke.."));
    r.click(QStringLiteral("( Revoke Patient )"));
    ASSERT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(r.scalar(QStringLiteral("select OpdStatus from HEMODIALYSIS..tbHemoMaster where IdNum = ?"), {idNum})
                  .toString()
                  .toStdString(),
              "R");
    EXPECT_EQ(r.main().txtIDNum->text(), idNum);

    const QVariant slips = r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemoCharging"));
    r.answer(QStringLiteral("The registration of this patient has been revoked."));
    r.click(QStringLiteral("cmdPostCharge"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    // The workbench's request keys refuse it too.
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        for (int key : {Qt::Key_F6, Qt::Key_F7}) {
            r.answer(QStringLiteral("The registration of this patient has been revoked."));
            r.press(key);
            EXPECT_TRUE(r.allAnswered()) << key << ": " << r.metTexts().join(u'\n').toStdString();
        }
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from HEMODIALYSIS..tbHemoCharging")), slips);
}

} // namespace

namespace {

// "( New Registration )" > Patient Search, typed ahead of the program and clicked: the
// spelling question of the last name comes once the keys stop, after they all reached their
// boxes; the gender message comes alone; the click on Male that leaves the box is not lost.
TEST(RegistrationRoads, MasterSearchLosesNoKeyAndStacksNoQuestion)
{
    road::Road r;
    r.click(r.find(QStringLiteral("cmdRegister")));
    QWidget* patients = r.window(QStringLiteral(" "));
    const QString spelling = QStringLiteral("may not be spelled correctly");
    r.onModal(QStringLiteral(" "), [&](QWidget& search) {
        auto* last = r.find<QLineEdit>(QStringLiteral("txtName0"), &search);
        auto* first = r.find<QLineEdit>(QStringLiteral("txtName1"), &search);
        r.type(last, QStringLiteral("ZZWALK"));
        r.answer(spelling, QStringLiteral("Yes"));
        r.typeAhead(QStringLiteral("\tNEWPERSON"));
        EXPECT_TRUE(road::Road::waitFor([&] { return r.allAnswered(); }));
        EXPECT_EQ(last->text().toStdString(), "ZZWALK");
        EXPECT_EQ(first->text().toStdString(), "NEWPERSON");

        // Back in the last name, Alt+S with no gender: the message the search opened comes alone.
        r.activate(search);
        r.click(last);
        r.answer(QStringLiteral("Please fill up the Gender!"));
        r.pressAlt(u'S');
        EXPECT_TRUE(road::Road::waitFor([&] { return r.allAnswered(); }));
        r.activate(search);
        // The click on Male leaves the last name: its check asks, and Male is chosen.
        r.answer(spelling, QStringLiteral("Yes"));
        auto* male = r.find<QRadioButton>(QStringLiteral("Male"), &search);
        r.clickAhead(male);
        EXPECT_TRUE(road::Road::waitFor([&] { return r.allAnswered(); }));
        EXPECT_TRUE(male->isChecked());
        r.click(QStringLiteral("Close"), &search);
    });
    r.click(QStringLiteral("( New Registration )"), patients);
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    QStringList met = r.metTexts();
    met.removeFirst(); // the log-in
    ASSERT_EQ(met.size(), 4) << met.join(u'\n').toStdString();
    EXPECT_TRUE(met.at(1).contains(spelling)) << met.join(u'\n').toStdString();
    EXPECT_TRUE(met.at(2).contains(QStringLiteral("Gender"))) << met.join(u'\n').toStdString();
    EXPECT_TRUE(met.at(3).contains(spelling)) << met.join(u'\n').toStdString();
}

} // namespace
