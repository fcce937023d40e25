// Roads of the nurse workbench.
#include "RoadHarness.h"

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

} // namespace
