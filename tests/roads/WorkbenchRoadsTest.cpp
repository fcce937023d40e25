// Roads of the nurse workbench.
#include "RoadHarness.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Every page of the workbench shows its controls whole on a 1024 x 768 screen.
TEST(WorkbenchRoads, EveryPageFitsTheScreen)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        auto* tabs = r.find<QTabWidget>(QStringLiteral("tabSSTab1"), &bench);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            r.clickTab(tabs, i);
            EXPECT_EQ(road::Road::cutOff(&bench).join(u'\n').toStdString(), "") << tabs->tabText(i).toStdString();
        }
        r.clickTab(tabs, 0);
        r.answer(QStringLiteral("Do you want to cancel?"), QStringLiteral("Yes"));
        r.pressButton(bench, QStringLiteral("Exit"));
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

// Vital signs typed on their page and saved with its Save button.
TEST(WorkbenchRoads, VitalSignsAreSaved)
{
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        auto* tabs = r.find<QTabWidget>(QStringLiteral("tabSSTab1"), &bench);
        r.clickTab(tabs, 3);
        r.answer(QStringLiteral("Can't Save Incomplete Vital Signs"));
        r.click(r.find<QPushButton>(QStringLiteral("Save"), tabs->currentWidget()));
        r.type(QStringLiteral("mskBloodP"), QStringLiteral("120080"), &bench);
        r.type(QStringLiteral("mskTemp"), QStringLiteral("3670"), &bench);
        r.type(QStringLiteral("txtRespiratoryrate"), QStringLiteral("18"), &bench);
        r.type(QStringLiteral("txtPulserate"), QStringLiteral("76"), &bench);
        r.click(r.find<QPushButton>(QStringLiteral("Save"), tabs->currentWidget()));
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
    const db::Recordset saved =
        r.rows(QStringLiteral("select BloodPressure, Temperature, PulseRate, RespiratoryRate from "
                              "STATION..tbNurseVitalSigns where IdNum = '260140' order by VitalDate desc"));
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(saved.text(QStringLiteral("BloodPressure")).toStdString(), "120/080");
    EXPECT_EQ(saved.text(QStringLiteral("Temperature")).toStdString(), "36.70");
    EXPECT_EQ(saved.text(QStringLiteral("PulseRate")).toStdString(), "76");
    EXPECT_EQ(saved.text(QStringLiteral("RespiratoryRate")).toStdString(), "18");
}

// F5 reloads the banner; F6 to F11 open their windows over the workbench, each whole on the screen, and each
// closes through its own button or its title bar.
TEST(WorkbenchRoads, FunctionKeysOpenTheirWindows)
{
    struct Key {
        int key;
        const char* title;         // the start of the window's title
        const char* close;         // its closing button (none: the title bar)
        bool fits;                 // false: waits for the clipped boxes of the discharge order to be mended
        const char* ask = nullptr; // the question its closing asks (answered OK)
    };
    const Key keys[] = {
        {Qt::Key_F6, "Pharmacy Request Entry", nullptr, true},
        {Qt::Key_F7, "Central Supply Request Entry", nullptr, true},
        {Qt::Key_F8, "Name: DELA CRUZ", "Cancel", true},
        {Qt::Key_F9, "Discharge Order", "Close", true, "Are you sure to close"},
        {Qt::Key_F10, "Diagnosis Codes", nullptr, true},
        {Qt::Key_F11, "StatementOfAccountPatientsLedger", nullptr, true},
    };
    road::Road r;
    r.selectPatient(QStringLiteral("260140"));
    r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
        // F5 loads the banner's patient again, at the timer's tick (the name is emptied to see it).
        QLineEdit* name = nullptr;
        for (QLineEdit* box : bench.findChildren<QLineEdit*>())
            if (box->isVisible() && box->text().contains(QStringLiteral("DELA CRUZ")))
                name = box;
        ASSERT_NE(name, nullptr);
        const QString shown = name->text();
        name->clear();
        r.press(Qt::Key_F5);
        road::Road::waitFor([&] { return !name->text().isEmpty(); }, 3000);
        EXPECT_EQ(name->text(), shown);
        for (const Key& k : keys) {
            r.onModal(QString::fromLatin1(k.title), [&](QWidget& w) {
                if (k.fits)
                    EXPECT_EQ(road::Road::cutOff(&w).join(u'\n').toStdString(), "") << k.title;
                if (k.ask)
                    r.answer(QString::fromLatin1(k.ask));
                if (k.close)
                    r.pressButton(w, QString::fromLatin1(k.close));
                else
                    r.closeWindow(w);
            });
            r.press(k.key);
            road::Road::waitFor([&] { return r.allAnswered(); }, 2000);
            EXPECT_TRUE(r.allAnswered()) << k.title;
        }
        r.closeWindow(bench);
    });
    r.click(QStringLiteral("cmdResultEntry"));
    EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
}

// The workbench's Post Charges for an in-patient on a company account cleared for charges and
// for an out-patient visit not yet billed: the workbench closes, Post Charges takes a service
// typed line by line and saves it signed by the user under a new slip.
TEST(WorkbenchRoads, PostChargesFromTheWorkbench)
{
    for (const char* idNum : {"260146", "5005B"}) {
        SCOPED_TRACE(idNum);
        road::Road r;
        const QString id = QString::fromLatin1(idNum);
        r.selectPatient(id);
        r.onModal(QStringLiteral("Clinical Procedures"),
                  [&](QWidget& bench) { r.click(QStringLiteral("Post Charges"), &bench); });
        r.click(QStringLiteral("cmdResultEntry"));
        QWidget* charge = r.window(QStringLiteral("Post Charges"));
        ASSERT_NE(charge, nullptr) << r.metTexts().join(u'\n').toStdString();
        EXPECT_EQ(r.find<QLineEdit>(QStringLiteral("txtIDNum"), charge)->text(), id);
        for (const char* cell : {"ks", "1001", "1", "n"}) {
            r.keyIn(r.find(QStringLiteral("txtEntry"), charge), QString::fromLatin1(cell));
            r.press(Qt::Key_Return);
        }
        r.validateUser();
        r.answer(QStringLiteral("The charges are saved under Charge Slip No."));
        r.click(QStringLiteral("vkCommand1_0"), charge);
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
        QString slip;
        for (const QString& text : r.metTexts())
            if (text.contains(QStringLiteral("Charge Slip No. ")))
                slip = text.section(QStringLiteral("Charge Slip No. "), 1).chopped(1);
        const db::Recordset lines =
            r.rows(QStringLiteral("select RevenueID, ItemID, Quantity, Amount from HEMODIALYSIS..tbHemoCharging "
                                  "where IdNum = ? and RefNum = ?"),
                   {id, slip});
        ASSERT_EQ(lines.recordCount(), 1) << slip.toStdString();
        EXPECT_EQ(lines.text(QStringLiteral("ItemID")).toStdString(), "1001");
        EXPECT_EQ(lines.at(0, QStringLiteral("Quantity")).toDouble(), 1.0);
        EXPECT_GT(lines.at(0, QStringLiteral("Amount")).toDouble(), 0.0);
    }
}

// F11's statement of account gives the admission's date and time once each, for an
// out-patient visit and an in-patient admission; an out-patient's address is empty.
TEST(WorkbenchRoads, TheStatementOfAccountGivesTheAdmissionTimeOnce)
{
    struct Patient {
        const char* idNum;
        const char* admitted;
    };
    for (const Patient& p :
         {Patient{"5007B", "Admitted: 02/26/2026 02:06PM"}, Patient{"260143", "Admitted: 02/11/2026 09:07AM"}}) {
        SCOPED_TRACE(p.idNum);
        road::Road r;
        r.selectPatient(QString::fromLatin1(p.idNum));
        QString shown;
        r.onModal(QStringLiteral("Clinical Procedures"), [&](QWidget& bench) {
            r.onModal(QStringLiteral("StatementOfAccountPatientsLedger"), [&](QWidget& viewer) {
                shown = road::shownReportText(viewer);
                r.closeWindow(viewer);
            });
            r.press(Qt::Key_F11);
            road::Road::waitFor([&] { return r.allAnswered(); }, 2000);
            r.closeWindow(bench);
        });
        r.click(QStringLiteral("cmdResultEntry"));
        EXPECT_TRUE(r.allAnswered()) << r.metTexts().join(u'\n').toStdString();
        EXPECT_TRUE(shown.contains(QString::fromLatin1(p.admitted))) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("Address: Account:")), QString::fromLatin1(p.idNum).endsWith(u'B'))
            << shown.toStdString();
    }
}

} // namespace
