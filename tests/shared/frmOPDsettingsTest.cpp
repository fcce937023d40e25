#include "shared/frmOPDsettings.h"
#include "shared/StartupReadings.h"

#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

const QString kSettings = QStringLiteral("HEMODIALYSIS..tbHemo_settings");

class SettingsEditor : public ::testing::Test {
protected:
    test::TestContext t;

    void SetUp() override { t.database.clear(kSettings); }

    std::unique_ptr<shared::frmOPDsettings> open()
    {
        auto f = std::make_unique<shared::frmOPDsettings>(t.ctx);
        f->Form_Load();
        return f;
    }
    // Checks a switch as a click would.
    static void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2)); }
    QVariant stored(const char* column)
    {
        return t.database.scalar(
            QStringLiteral("SELECT %1 FROM HEMODIALYSIS..tbHemo_settings").arg(QLatin1String(column)));
    }
};

TEST_F(SettingsEditor, LoadsTheRowAndAppliesTheClickRulesInOrder)
{
    t.database.insert(kSettings, {{"isAllowNewHemoStatRate", 1},
                                  {"isAllowHolidayRate", 1},
                                  {"isAllowAfterFivePMRate", 0},
                                  {"isAllowWeekendRate", 1},
                                  {"isAllowAfterFiveLabChemOnly", 0},
                                  {"isAllowAfterFiveAllRevenues", 1},
                                  {"HemoStatRate", 30},
                                  {"HolidayRate", 20},
                                  {"AfterFivePmRate", 125},
                                  {"WeekendRate", 15},
                                  {"HolidayAndWeekend", 40},
                                  {"HolidayAndAfterFivePmRate", 35},
                                  {"WeekendAfterFive", 25},
                                  {"MaxMarkupRate", 50},
                                  {"isAssesmentMarkUp", 1},
                                  {"isPostChargeMarkUp", 0},
                                  {"IsAllowOPDShowLabSpecimen", 1}});
    auto f = open();
    EXPECT_TRUE(f->chkOPStatRate->isChecked());
    EXPECT_TRUE(f->fraAllowNewRates->isEnabled());
    EXPECT_TRUE(f->chkHolidayRate->isChecked());
    EXPECT_FALSE(f->chkAfterFivePmRate->isChecked());
    EXPECT_TRUE(f->chkWeekendRate->isChecked());
    EXPECT_TRUE(f->optAllRevenues->isChecked());
    EXPECT_EQ(f->txtStatRate->text(), QStringLiteral("30"));
    EXPECT_EQ(f->txtAfterFivePmRate->text(), QStringLiteral("125")); // the switch is off: the stored value shows
    EXPECT_EQ(f->txtMaximumRate->text(), QStringLiteral("50"));
    // Both switches on: enabled; exactly one on: disabled.
    EXPECT_TRUE(f->txtHolidayWeekend->isEnabled());
    EXPECT_FALSE(f->txtHolidayAfterFive->isEnabled());
    EXPECT_FALSE(f->txtAfterFiveWeekend->isEnabled());
    EXPECT_TRUE(f->txtAfterFivePmRate->isEnabled()); // left in its initial state
    EXPECT_TRUE(f->chkAssessment->isChecked());
    EXPECT_FALSE(f->chkPostCharge->isChecked());
    EXPECT_TRUE(f->chkShowSpecimen->isChecked());
}

TEST_F(SettingsEditor, ANullStatSwitchShowsClearWhileTheLoaderTakesItAsOn)
{
    t.database.insert(kSettings, {{"isAllowNewHemoStatRate", QVariant()}, {"HolidayRate", QVariant()}});
    auto f = open();
    EXPECT_FALSE(f->chkOPStatRate->isChecked());
    EXPECT_FALSE(f->fraAllowNewRates->isEnabled());
    EXPECT_EQ(f->txtHolidayRate->text(), QString());
    shared::LoadMarkupSettings(t.ctx);
    EXPECT_TRUE(t.ctx.surcharge.gIsAllowNewHemoStatRate);
}

TEST_F(SettingsEditor, AnEmptyTableSavesZeroFlagsAndEmptyRates)
{
    auto f = open();
    EXPECT_FALSE(f->fraAllowNewRates->isEnabled());
    EXPECT_TRUE(f->txtHolidayWeekend->isEnabledTo(f->fraAllowNewRates));
    EXPECT_TRUE(f->optChemOnly->isChecked());
    ASSERT_TRUE(f->ValidateSurchargeSettings());
    const QStringList values = f->SaveValues();
    ASSERT_EQ(values.size(), 23);
    for (int i : {0, 1, 2, 3, 4, 5, 18, 19, 22})
        EXPECT_EQ(values[i], QStringLiteral("0")) << i;
    for (int i = 6; i <= 15; ++i)
        EXPECT_EQ(values[i], QString()) << i;
    EXPECT_EQ(values[16], QStringLiteral("00:00:00"));

    t.conn().trace().setEnabled(true);
    f->cmdSaveSettings->click();
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text, QStringLiteral("Data was successfully save."));
    EXPECT_EQ(t.messages.last().title, QString());
    EXPECT_EQ(t.database.count(kSettings), 1);
    EXPECT_EQ(stored("isAllowHolidayRate").toInt(), 0);
    EXPECT_TRUE(stored("HolidayRate").isNull());
    const auto calls = t.conn().trace().matching(QStringLiteral("spHEmo_SaveSettings"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].values.size(), 23);
}

TEST_F(SettingsEditor, ValidationMessagesNameTheMissingRate)
{
    struct Case {
        const char* name;
        std::function<void(shared::frmOPDsettings&)> setUp;
        const char* message; // empty: valid
        std::function<QLineEdit*(shared::frmOPDsettings&)> focus;
    } cases[] = {
        {"stat rate",
         [](auto& f) {
             f.chkOPStatRate->setChecked(true);
             f.txtStatRate->setText("0");
         },
         "Please enter a valid Stat rate.", [](auto& f) { return f.txtStatRate; }},
        {"empty stat rate passes",
         [](auto& f) {
             f.chkOPStatRate->setChecked(true);
             f.txtStatRate->setText("");
         },
         "", nullptr},
        {"holiday rate",
         [](auto& f) {
             f.chkHolidayRate->setChecked(true);
             f.txtHolidayRate->setText("0");
         },
         "Please enter a valid Holiday rate.", [](auto& f) { return f.txtHolidayRate; }},
        {"after five rate",
         [](auto& f) {
             f.chkAfterFivePmRate->setChecked(true);
             f.txtAfterFivePmRate->setText("0");
         },
         "Please enter a valid After 5PM rate.", [](auto& f) { return f.txtAfterFivePmRate; }},
        {"holiday and after five",
         [](auto& f) {
             f.chkHolidayRate->setChecked(true);
             f.chkAfterFivePmRate->setChecked(true);
             f.txtHolidayAfterFive->setText("0");
         },
         "Please enter a valid rate for a combination of Holiday and After 5PM.",
         [](auto& f) { return f.txtHolidayAfterFive; }},
        {"stat and after five",
         [](auto& f) {
             f.chkOPStatRate->setChecked(true);
             f.chkAfterFivePmRate->setChecked(true);
             f.txtStatAfterFive->setText("0");
         },
         "Please enter a valid rate for a combination of Stat and After 5PM.",
         [](auto& f) { return f.txtStatAfterFive; }},
        {"weekend rate",
         [](auto& f) {
             f.chkWeekendRate->setChecked(true);
             f.txtWeekendRate->setText("0");
         },
         "Please enter a valid Weekend rate.", [](auto& f) { return f.txtWeekendRate; }},
        {"stat and weekend",
         [](auto& f) {
             f.chkOPStatRate->setChecked(true);
             f.chkWeekendRate->setChecked(true);
             f.txtStatWeekend->setText("0");
         },
         "Please enter a valid rate for a combination of Stat and Weekend.", [](auto& f) { return f.txtStatWeekend; }},
        {"holiday and weekend",
         [](auto& f) {
             f.chkHolidayRate->setChecked(true);
             f.chkWeekendRate->setChecked(true);
             f.txtHolidayWeekend->setText("0");
         },
         "Please enter a valid rate for a combination of Holiday and Weekend.",
         [](auto& f) { return f.txtHolidayWeekend; }},
        {"weekend and after five",
         [](auto& f) {
             f.chkAfterFivePmRate->setChecked(true);
             f.chkWeekendRate->setChecked(true);
             f.txtAfterFiveWeekend->setText("0");
         },
         "Please enter a valid rate for a combination of Weekend and After 5PM.",
         [](auto& f) { return f.txtAfterFiveWeekend; }},
        {"stat and holiday alone need no maximum",
         [](auto& f) {
             f.chkOPStatRate->setChecked(true);
             f.chkHolidayRate->setChecked(true);
             f.txtMaximumRate->setText("0");
         },
         "", nullptr},
        {"stat, holiday and weekend need the maximum",
         [](auto& f) {
             f.chkOPStatRate->setChecked(true);
             f.chkHolidayRate->setChecked(true);
             f.chkWeekendRate->setChecked(true);
             f.txtWeekendRate->setText("10");
             f.txtStatWeekend->setText("10");
             f.txtHolidayWeekend->setText("10");
             f.txtMaximumRate->setText("0");
         },
         "Please enter a valid rate for the maximum rate.", [](auto& f) { return f.txtMaximumRate; }},
        {"without stat no maximum",
         [](auto& f) {
             f.chkHolidayRate->setChecked(true);
             f.chkWeekendRate->setChecked(true);
             f.chkAfterFivePmRate->setChecked(true);
             f.txtMaximumRate->setText("0");
         },
         "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.messages.clear();
        shared::frmOPDsettings f(t.ctx);
        c.setUp(f);
        const bool valid = f.ValidateSurchargeSettings();
        if (*c.message == 0) {
            EXPECT_TRUE(valid);
            EXPECT_TRUE(t.messages.shown().isEmpty());
            continue;
        }
        EXPECT_FALSE(valid);
        ASSERT_EQ(t.messages.shown().size(), 1);
        EXPECT_EQ(t.messages.last().text, QLatin1String(c.message));
        EXPECT_EQ(t.messages.last().title, QStringLiteral("Warning"));
        EXPECT_EQ(t.messages.last().icon, ui::Icon::Critical);
        EXPECT_EQ(f.focusWidget(), c.focus(f));
    }
}

TEST_F(SettingsEditor, PercentBoxesTakeDigitsOnlyWithinTheirLength)
{
    t.database.insert(kSettings, {{"isAllowNewHemoStatRate", 1}});
    auto f = open();
    QTest::keyClicks(f->txtHolidayRate, QStringLiteral("7a"));
    EXPECT_EQ(f->txtHolidayRate->text(), QStringLiteral("7"));
    QTest::keyClicks(f->txtHolidayRate, QStringLiteral("55"));
    EXPECT_EQ(f->txtHolidayRate->text(), QStringLiteral("75"));
    QTest::keyClicks(f->txtAfterFivePmRate, QStringLiteral("125"));
    EXPECT_EQ(f->txtAfterFivePmRate->text(), QStringLiteral("125"));
    QTest::keyClicks(f->txtMaximumRate, QStringLiteral("'; --"));
    EXPECT_EQ(f->txtMaximumRate->text(), QString());
}

TEST_F(SettingsEditor, UncheckingWeekendResetsItsOwnRateOnly)
{
    t.database.insert(kSettings, {{"isAllowNewHemoStatRate", 1},
                                  {"isAllowHolidayRate", 1},
                                  {"isAllowWeekendRate", 1},
                                  {"WeekendRate", 15},
                                  {"HolidayAndWeekend", 40},
                                  {"StatAndWeekendRate", 45}});
    auto f = open();
    f->show();
    click(f->chkWeekendRate);
    EXPECT_FALSE(f->chkWeekendRate->isChecked());
    EXPECT_FALSE(f->txtStatWeekend->isEnabled());
    EXPECT_FALSE(f->picWeekendSetting->isEnabled());
    EXPECT_FALSE(f->txtHolidayWeekend->isEnabled());
    EXPECT_EQ(f->txtWeekendRate->text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtHolidayWeekend->text(), QStringLiteral("40"));
    ASSERT_TRUE(f->ValidateSurchargeSettings());
    EXPECT_EQ(f->SaveValues()[13], QStringLiteral("40")); // still sent

    click(f->chkOPStatRate);
    EXPECT_FALSE(f->fraAllowNewRates->isEnabled());
    EXPECT_EQ(f->txtStatRate->text(), QStringLiteral("0"));
}

TEST_F(SettingsEditor, SaveStoresTheValuesAndReloadsTheSwitches)
{
    t.database.insert(kSettings,
                      {{"isAllowNewHemoStatRate", 1}, {"isAllowAfterFivePMRate", 1}, {"AfterFivePmRate", 20}});
    shared::LoadMarkupSettings(t.ctx);
    ASSERT_TRUE(t.ctx.surcharge.gIsAllowAfterFivePMRate);

    auto f = open();
    f->show();
    ASSERT_TRUE(f->chkAfterFivePmRate->isChecked());
    click(f->chkAfterFivePmRate); // switched off
    click(f->chkHolidayRate);
    f->txtHolidayRate->setText(QStringLiteral("12"));
    f->dtStartTime->setTime(QTime(12, 1, 0));
    f->dtEndTime2->setTime(QTime(23, 59, 59));
    f->chkShowSpecimen->setChecked(true);
    f->cmdSaveSettings->click();

    EXPECT_EQ(t.messages.last().text, QStringLiteral("Data was successfully save."));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(t.database.count(kSettings), 1);
    EXPECT_EQ(stored("isAllowAfterFivePMRate").toInt(), 0);
    EXPECT_EQ(stored("AfterFivePmRate").toInt(), 0);
    EXPECT_EQ(stored("isAllowHolidayRate").toInt(), 1);
    EXPECT_EQ(stored("HolidayRate").toInt(), 12);
    EXPECT_EQ(stored("SaturdayStartMarkup").toString(), QStringLiteral("12:01:00"));
    EXPECT_EQ(stored("SundayEndMarkup").toString(), QStringLiteral("23:59:59"));
    EXPECT_EQ(stored("IsAllowOPDShowLabSpecimen").toInt(), 1);
    // Reloaded: the after-five surcharge stops at once.
    EXPECT_FALSE(t.ctx.surcharge.gIsAllowAfterFivePMRate);
    EXPECT_TRUE(t.ctx.surcharge.gIsAllowHolidayRate);
}

TEST_F(SettingsEditor, ExitClosesWithoutSaving)
{
    t.database.insert(kSettings, {{"HolidayRate", 20}});
    auto f = open();
    f->txtHolidayRate->setText(QStringLiteral("99"));
    f->cmdExit->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(stored("HolidayRate").toInt(), 20);
    EXPECT_TRUE(t.messages.shown().isEmpty());
}

TEST_F(SettingsEditor, ADatabaseErrorOnSaveKeepsTheWindowOpen)
{
    auto f = open();
    t.conn().execute(QStringLiteral("DROP TABLE HEMODIALYSIS..tbHemo_settings"));
    f->cmdSaveSettings->click();
    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().icon, ui::Icon::Critical);
    EXPECT_NE(f->result(), QDialog::Accepted);
}

} // namespace
