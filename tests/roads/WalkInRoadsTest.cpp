// Roads of a walk-in registration: Register on the toolbar, New Registration,
// the patient master search, then a person found or a new one, saved as an
// out-patient visit and a hemodialysis registration.
#include "RoadHarness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

QString joined(const road::Road& r)
{
    return r.metTexts().join(u'\n');
}

// From the toolbar to the master search, which `search` walks.
void openMasterSearch(road::Road& r, const road::Road::Handler& search)
{
    r.click(r.find(QStringLiteral("cmdRegister")));
    QWidget* admissions = r.window(QStringLiteral(" "));
    r.onModal(QString(), search);
    r.click(QStringLiteral("( New Registration )"), admissions);
}

// The names and the gender typed into the master search, then Search.
void searchFor(road::Road& r, QWidget& search, const QString& last, const QString& first,
               const QString& gender = QStringLiteral("Male"))
{
    EXPECT_EQ(road::Road::cutOff(&search).join(u'\n').toStdString(), "");
    r.type(QStringLiteral("txtName0"), last, &search);
    r.type(QStringLiteral("txtName1"), first, &search);
    r.click(gender, &search);
    r.click(QStringLiteral("Search"), &search);
}

// The fields a registration requires that the person's record may lack, then Save.
void completeAndSave(road::Road& r, QWidget& reg)
{
    EXPECT_EQ(road::Road::cutOff(&reg).join(u'\n').toStdString(), "");
    auto typeIfEmpty = [&](const char* name, const QString& text) {
        auto* box = r.find<QLineEdit>(QString::fromLatin1(name), &reg);
        if (box->text().remove(u'/').trimmed().isEmpty()) { // a date box's mask leaves its slashes
            r.type(box, text);
            r.press(Qt::Key_Return);
        }
    };
    typeIfEmpty("txtBirthDate", QStringLiteral("03151970"));
    typeIfEmpty("txtZipCode", QStringLiteral("3100"));
    auto* civil = r.find<QComboBox>(QStringLiteral("cboCivilStatus"), &reg);
    if (civil->currentText().isEmpty())
        r.choose(civil, civil->itemText(0));
    typeIfEmpty("txtNationalityID", QStringLiteral("01"));
    typeIfEmpty("txtReligionID", QStringLiteral("01"));
    r.type(QStringLiteral("txtChiefComplain"), QStringLiteral("FOR DIALYSIS"), &reg);
    r.answer(QStringLiteral("Is the TIME, correct?"), QStringLiteral("Yes"));
    r.validateUser();
    r.answer(QStringLiteral("Successfully registered"));
    r.click(QStringLiteral("vkCmdSave"), &reg);
}

// The visit and the registration saved for a person: one open row of each,
// on the same admission number, under the person's own account.
void expectRegistered(road::Road& r, const QString& hospNum)
{
    const db::Recordset visit =
        r.rows(QStringLiteral("select Idnum, AccountNum, isHemodialysis from PATIENT_DATA..tbOutPatient where "
                              "Hospnum = ? and DcrDate is null"),
               {hospNum});
    ASSERT_EQ(visit.recordCount(), 1) << joined(r).toStdString();
    const QString idNum = visit.text(QStringLiteral("Idnum"));
    EXPECT_TRUE(idNum.endsWith(u'B')) << idNum.toStdString();
    EXPECT_EQ(visit.text(QStringLiteral("AccountNum")), hospNum);
    const db::Recordset reg =
        r.rows(QStringLiteral(
                   "select Hospnum, AccountNum, ChiefComplaints, PatientType, Dcrdate from HEMODIALYSIS..tbHemoMaster "
                   "where IDnum = ?"),
               {idNum});
    ASSERT_EQ(reg.recordCount(), 1);
    EXPECT_EQ(reg.text(QStringLiteral("Hospnum")), hospNum);
    EXPECT_EQ(reg.text(QStringLiteral("AccountNum")), hospNum);
    EXPECT_EQ(reg.text(QStringLiteral("ChiefComplaints")).toStdString(), "FOR DIALYSIS");
    EXPECT_EQ(reg.text(QStringLiteral("PatientType")).toStdString(), "O");
    EXPECT_TRUE(reg.isNull(QStringLiteral("Dcrdate")));
    // The patient list shows the new registration.
    r.selectPatient(idNum);
}

// A person of the patient master, found by name and double-clicked.
TEST(WalkInRoads, APersonFoundInTheMaster)
{
    road::Road r;
    openMasterSearch(r, [&](QWidget& search) {
        searchFor(r, search, QStringLiteral("VILLANUEVA"), QStringLiteral("RODRIGO"));
        auto* found = r.find<QTableWidget>(QStringLiteral("grdPatient"), &search);
        ASSERT_EQ(found->rowCount(), 1);
        EXPECT_EQ(found->item(0, 3)->text().toStdString(), "10019012");
        r.onModal(QStringLiteral("Hemodialysis Registration"), [&](QWidget& reg) {
            EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtHospNum"), &reg)->text().toStdString(), "10019012");
            completeAndSave(r, reg);
        });
        r.doubleClick(found, 0, 0);
    });
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
    expectRegistered(r, QStringLiteral("10019012"));
}

// A person of the master without a second master row (CRUZ, BENJAMIN): the nationality,
// religion and birthplace typed at the registration are kept, so that editing the
// registration shows them and asks for none of them again.
TEST(WalkInRoads, APersonWithoutASecondMasterRowKeepsNationalityReligionAndBirthplace)
{
    road::Road r;
    const QString hospNum = QStringLiteral("10020512");
    const QString master2 =
        QStringLiteral("select Birthplace, Nationalityid, Religionid from PATIENT_DATA..tbMaster2 where Hospnum = ?");
    ASSERT_TRUE(r.rows(master2, {hospNum}).isEmpty());
    openMasterSearch(r, [&](QWidget& search) {
        searchFor(r, search, QStringLiteral("CRUZ"), QStringLiteral("BENJAMIN"));
        auto* found = r.find<QTableWidget>(QStringLiteral("grdPatient"), &search);
        ASSERT_EQ(found->rowCount(), 1);
        r.onModal(QStringLiteral("Hemodialysis Registration"), [&](QWidget& reg) {
            EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtHospNum"), &reg)->text(), hospNum);
            r.type(QStringLiteral("txtBirthPlace"), QStringLiteral("MALOLOS"), &reg);
            completeAndSave(r, reg);
        });
        r.doubleClick(found, 0, 0);
    });
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
    const db::Recordset stored = r.rows(master2, {hospNum});
    ASSERT_EQ(stored.recordCount(), 1);
    EXPECT_EQ(stored.text(QStringLiteral("Birthplace")).toStdString(), "MALOLOS");
    EXPECT_EQ(stored.text(QStringLiteral("Nationalityid")).toStdString(), "01");
    EXPECT_EQ(stored.text(QStringLiteral("Religionid")).toStdString(), "01");

    const QString idNum = r.scalar(QStringLiteral("select Idnum from PATIENT_DATA..tbOutPatient where Hospnum = ? "
                                                  "and DcrDate is null"),
                                   {hospNum})
                              .toString();
    r.selectPatient(idNum);
    r.onModal(QStringLiteral("Hemodialysis Registration"), [&](QWidget& reg) {
        EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtBirthPlace"), &reg)->text().toStdString(), "MALOLOS");
        EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtNationalityID"), &reg)->text().toStdString(), "01");
        EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtReligionID"), &reg)->text().toStdString(), "01");
        r.answer(QStringLiteral("Is the TIME, correct?"), QStringLiteral("Yes"));
        r.validateUser();
        r.answer(QStringLiteral("Successfully registered"));
        r.click(QStringLiteral("vkCmdSave"), &reg);
    });
    r.click(QStringLiteral("( Edit Registration )"));
    EXPECT_TRUE(r.allAnswered()) << joined(r).toStdString();
    EXPECT_EQ(r.rows(master2, {hospNum}).recordCount(), 1);
}

// A person found in the master keeps the mobile number, telephone, e-mail and disability
// card on record: the save writes them from the registration's boxes.
TEST(WalkInRoads, APersonFoundInTheMasterKeepsContactsAndDisabilityCard)
{
    const struct {
        const char *last, *first, *gender, *hospNum;
    } people[] = {
        {"CRUZ", "BENJAMIN", "Male", "10020512"},   // no second master row
        {"MUÑOZ", "CARIDAD", "Female", "10019011"}, // a disability card
    };
    const QString onRecord =
        QStringLiteral("select Cellnum, Telnum, Email, PWDID from PATIENT_DATA..tbMaster where HospNum = ?");
    auto asText = [](const db::Recordset& rs) {
        QStringList out;
        for (const char* f : {"Cellnum", "Telnum", "Email", "PWDID"})
            out << rs.text(QString::fromLatin1(f));
        return out.join(u'|').toStdString();
    };
    for (const auto& p : people) {
        SCOPED_TRACE(p.hospNum);
        road::Road r;
        const QString hospNum = QString::fromLatin1(p.hospNum);
        const std::string before = asText(r.rows(onRecord, {hospNum}));
        ASSERT_NE(before, "|||");
        openMasterSearch(r, [&](QWidget& search) {
            searchFor(r, search, QString::fromUtf8(p.last), QString::fromLatin1(p.first),
                      QString::fromLatin1(p.gender));
            auto* found = r.find<QTableWidget>(QStringLiteral("grdPatient"), &search);
            ASSERT_EQ(found->rowCount(), 1);
            r.onModal(QStringLiteral("Hemodialysis Registration"), [&](QWidget& reg) { completeAndSave(r, reg); });
            r.doubleClick(found, 0, 0);
        });
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
        expectRegistered(r, hospNum);
        EXPECT_EQ(asText(r.rows(onRecord, {hospNum})), before);
    }
}

// Nobody matches: Patient makes a new person with a new hospital number.
TEST(WalkInRoads, ANewPerson)
{
    road::Road r;
    const QVariant people = r.scalar(QStringLiteral("select count(*) from PATIENT_DATA..tbMaster"));
    openMasterSearch(r, [&](QWidget& search) {
        // A name nobody has is questioned; Yes keeps it.
        r.answer(QStringLiteral("The last name ' ZAMORA ' may not be spelled correctly."), QStringLiteral("Yes"));
        searchFor(r, search, QStringLiteral("ZAMORA"), QStringLiteral("BENITO"));
        ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
        // Nothing found: the list stays empty and greyed.
        auto* found = search.findChild<QTableWidget*>(QStringLiteral("grdPatient"));
        EXPECT_EQ(found->rowCount(), 0);
        EXPECT_FALSE(found->isEnabled());
        r.onModal(QStringLiteral("Hemodialysis Registration"), [&](QWidget& reg) {
            EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtLastName"), &reg)->text().toStdString(), "ZAMORA");
            completeAndSave(r, reg);
        });
        r.click(QStringLiteral("Patient"), &search);
    });
    ASSERT_TRUE(r.allAnswered()) << joined(r).toStdString();
    EXPECT_EQ(r.scalar(QStringLiteral("select count(*) from PATIENT_DATA..tbMaster")).toInt(), people.toInt() + 1);
    const QString hospNum =
        r.scalar(QStringLiteral("select HospNum from PATIENT_DATA..tbMaster where LastName = 'ZAMORA' and "
                                "FirstName = 'BENITO' and Sex = 'M'"))
            .toString();
    ASSERT_FALSE(hospNum.isEmpty());
    expectRegistered(r, hospNum);
}

} // namespace
