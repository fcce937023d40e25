#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QWidget;

namespace core {
class AppContext;
}

namespace shared {

// "HemoDialysis System's Settings": the surcharge percentages and switches of
// HEMODIALYSIS..tbHemo_settings, saved through spHEmo_SaveSettings.
class frmOPDsettings : public QDialog {
    Q_OBJECT
public:
    explicit frmOPDsettings(core::AppContext& ctx, QWidget* parent = nullptr);

    // Reads the server date and the settings row into the controls (done on showing).
    void Form_Load();
    // Checks the boxes and sets the flags of the save; false (with its message shown and the
    // focus on the box) when a switched-on rate is "0".
    bool ValidateSurchargeSettings();
    // The 23 values of spHEmo_SaveSettings from the last validation and the controls.
    QStringList SaveValues() const;

    QGroupBox* fraMarkups = nullptr; // "New HEMO Mark-ups"
    QCheckBox* chkOPStatRate = nullptr;
    QLineEdit* txtStatRate = nullptr;
    QGroupBox* fraAllowNewRates = nullptr;
    QCheckBox* chkHolidayRate = nullptr;
    QLineEdit* txtHolidayRate = nullptr;
    QCheckBox* chkWeekendRate = nullptr;
    QLineEdit* txtWeekendRate = nullptr;
    QWidget* picWeekendSetting = nullptr;
    QTimeEdit* dtStartTime = nullptr;
    QTimeEdit* dtEndTime = nullptr;
    QTimeEdit* dtStartTime2 = nullptr;
    QTimeEdit* dtEndTime2 = nullptr;
    QCheckBox* chkAfterFivePmRate = nullptr;
    QLineEdit* txtAfterFivePmRate = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optChemOnly = nullptr;
    QRadioButton* optAllRevenues = nullptr;
    QLineEdit* txtHolidayWeekend = nullptr;
    QLineEdit* txtHolidayAfterFive = nullptr;
    QLineEdit* txtStatWeekend = nullptr;
    QLineEdit* txtStatAfterFive = nullptr;
    QLineEdit* txtAfterFiveWeekend = nullptr;
    QLineEdit* txtMaximumRate = nullptr;
    QCheckBox* chkDailytime = nullptr;
    QLineEdit* txtDailyTime = nullptr;
    QCheckBox* chkAssessment = nullptr;
    QCheckBox* chkPostCharge = nullptr;
    QCheckBox* chkShowSpecimen = nullptr;
    QPushButton* cmdSaveSettings = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chkOPStatRate_Click();
    void chkHolidayRate_Click();
    void chkAfterFivePmRate_Click();
    void chkWeekendRate_Click();
    void chkDailytime_Click();
    void ApplyNewStatSwitch();
    void cmdSaveSettings_Click();
    bool fail(QLineEdit* box, const QString& message);

    core::AppContext& ctx_;
    bool loaded_ = false;
    // Flags of the last validation ("1" / "0").
    QString statFlag_, holidayFlag_, afterFiveFlag_, weekendFlag_, chemOnlyFlag_, allRevenuesFlag_;
    QString assessmentFlag_, postChargeFlag_;
};

} // namespace shared
