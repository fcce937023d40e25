#include "shared/frmOPDsettings.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/StartupReadings.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace shared {

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A percentage box: digits and control keys only.
QLineEdit* percentBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setMaximumWidth(60);
    return box;
}

QTimeEdit* timePicker(QWidget* parent, const char* name)
{
    auto* t = new QTimeEdit(QTime(0, 0, 0), parent);
    t->setObjectName(QLatin1String(name));
    t->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    return t;
}

} // namespace

frmOPDsettings::frmOPDsettings(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("HemoDialysis System's Settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no control box
    setModal(true);

    auto* heading = new QLabel(QStringLiteral("HEMO Stat Rate and Mark Up Setting"), this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    heading->setFont(big);

    fraMarkups = new QGroupBox(QStringLiteral("New HEMO Mark-ups"), this);
    chkOPStatRate = new QCheckBox(QStringLiteral("Enable New Stat Rate"), fraMarkups);
    txtStatRate = percentBox(fraMarkups, "txtStatRate", 2);

    fraAllowNewRates = new QGroupBox(QStringLiteral("Hemo Registration System Settings"), fraMarkups);
    chkHolidayRate = new QCheckBox(QStringLiteral("Holiday Rate"), fraAllowNewRates);
    txtHolidayRate = percentBox(fraAllowNewRates, "txtHolidayRate", 2);
    chkWeekendRate = new QCheckBox(QStringLiteral("Weekend Rate"), fraAllowNewRates);
    txtWeekendRate = percentBox(fraAllowNewRates, "txtWeekendRate", 2);

    picWeekendSetting = new QWidget(fraAllowNewRates);
    dtStartTime = timePicker(picWeekendSetting, "dtStartTime");
    dtEndTime = timePicker(picWeekendSetting, "dtEndTime");
    dtStartTime2 = timePicker(picWeekendSetting, "dtStartTime2");
    dtEndTime2 = timePicker(picWeekendSetting, "dtEndTime2");
    {
        auto* g = new QGridLayout(picWeekendSetting);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Saturday Effectivity Time"), picWeekendSetting), 0, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Mark Up Start Time:"), picWeekendSetting), 1, 0);
        g->addWidget(dtStartTime, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Mark Up Start Time:"), picWeekendSetting), 2, 0);
        g->addWidget(dtEndTime, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Sunday Effectivity Time"), picWeekendSetting), 0, 2, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Mark Up Start Time:"), picWeekendSetting), 1, 2);
        g->addWidget(dtStartTime2, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("Mark Up Start Time:"), picWeekendSetting), 2, 2);
        g->addWidget(dtEndTime2, 2, 3);
    }

    chkAfterFivePmRate = new QCheckBox(QStringLiteral("After Five Pm Rate"), fraAllowNewRates);
    txtAfterFivePmRate = percentBox(fraAllowNewRates, "txtAfterFivePmRate", 0);
    Frame2 = new QGroupBox(fraAllowNewRates);
    optChemOnly = new QRadioButton(QStringLiteral("Chemistry Lab Only"), Frame2);
    optAllRevenues = new QRadioButton(QStringLiteral("All Revenues"), Frame2);
    optChemOnly->setChecked(true);
    {
        auto* h = new QHBoxLayout(Frame2);
        h->addWidget(optChemOnly);
        h->addWidget(optAllRevenues);
    }

    txtHolidayWeekend = percentBox(fraAllowNewRates, "txtHolidayWeekend", 2);
    txtHolidayAfterFive = percentBox(fraAllowNewRates, "txtHolidayAfterFive", 2);
    txtStatWeekend = percentBox(fraAllowNewRates, "txtStatWeekend", 2);
    txtStatAfterFive = percentBox(fraAllowNewRates, "txtStatAfterFive", 2);
    txtAfterFiveWeekend = percentBox(fraAllowNewRates, "txtAfterFiveWeekend", 2);
    txtMaximumRate = percentBox(fraAllowNewRates, "txtMaximumRate", 2);
    chkDailytime = new QCheckBox(QStringLiteral("Daily Time Rate"), fraAllowNewRates);
    txtDailyTime = new QLineEdit(fraAllowNewRates); // no key filter; not saved
    txtDailyTime->setObjectName(QStringLiteral("txtDailyTime"));
    txtDailyTime->setMaximumWidth(60);

    chkAssessment = new QCheckBox(QStringLiteral("Assessment Mark-up"), fraMarkups);
    chkPostCharge = new QCheckBox(QStringLiteral("Post Charge Mark-up"), fraMarkups);
    chkShowSpecimen = new QCheckBox(QStringLiteral("Show Laboratory Specimen"), fraMarkups);

    cmdSaveSettings = new QPushButton(QStringLiteral("&Save"), this);
    cmdSaveSettings->setObjectName(QStringLiteral("cmdSaveSettings"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    // Layout: each rate with its box and a "%" label.
    auto percentRow = [](QGridLayout* g, int row, QWidget* label, QLineEdit* box) {
        g->addWidget(label, row, 0);
        g->addWidget(box, row, 1);
        g->addWidget(new QLabel(QStringLiteral("%"), box->parentWidget()), row, 2);
    };
    auto* rates = new QGridLayout(fraAllowNewRates);
    int row = 0;
    percentRow(rates, row++, chkHolidayRate, txtHolidayRate);
    percentRow(rates, row++, chkWeekendRate, txtWeekendRate);
    rates->addWidget(picWeekendSetting, row++, 0, 1, 4);
    percentRow(rates, row++, chkAfterFivePmRate, txtAfterFivePmRate);
    rates->addWidget(Frame2, row++, 0, 1, 4);
    const std::pair<const char*, QLineEdit*> combinations[] = {{"Holiday and Weekend Rate", txtHolidayWeekend},
                                                               {"Holiday and After Five PM Rate", txtHolidayAfterFive},
                                                               {"Stat And Weekend Rate", txtStatWeekend},
                                                               {"Stat And After 5PM Rate", txtStatAfterFive},
                                                               {"After Five PM and Weekend Rate", txtAfterFiveWeekend},
                                                               {"Maximum Rate", txtMaximumRate}};
    for (const auto& [caption, box] : combinations) {
        auto* label = new QLabel(QString::fromLatin1(caption), fraAllowNewRates);
        label->setBuddy(box);
        percentRow(rates, row++, label, box);
    }
    rates->addWidget(chkDailytime, row, 0);
    rates->addWidget(txtDailyTime, row++, 1);

    auto* markups = new QVBoxLayout(fraMarkups);
    auto* statRow = new QHBoxLayout;
    statRow->addWidget(chkOPStatRate);
    statRow->addWidget(txtStatRate);
    statRow->addWidget(new QLabel(QStringLiteral("%"), fraMarkups));
    statRow->addStretch();
    markups->addLayout(statRow);
    markups->addWidget(fraAllowNewRates);
    markups->addWidget(chkAssessment);
    markups->addWidget(chkPostCharge);
    markups->addWidget(chkShowSpecimen);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSaveSettings);
    buttons->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(fraMarkups);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("**MaxRate is any combination of three rates."), this));

    connect(chkOPStatRate, &QCheckBox::clicked, this, &frmOPDsettings::chkOPStatRate_Click);
    connect(chkHolidayRate, &QCheckBox::clicked, this, &frmOPDsettings::chkHolidayRate_Click);
    connect(chkAfterFivePmRate, &QCheckBox::clicked, this, &frmOPDsettings::chkAfterFivePmRate_Click);
    connect(chkWeekendRate, &QCheckBox::clicked, this, &frmOPDsettings::chkWeekendRate_Click);
    connect(chkDailytime, &QCheckBox::clicked, this, &frmOPDsettings::chkDailytime_Click);
    ui::connectGuarded(ctx_, cmdSaveSettings, &QPushButton::clicked, this, QStringLiteral("save the settings"),
                       [this] { cmdSaveSettings_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject); // Escape rejects too
}

void frmOPDsettings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (loaded_)
        return;
    loaded_ = true;
    ui::guarded(ctx_, this, QStringLiteral("load the settings"), [this] { Form_Load(); });
}

void frmOPDsettings::Form_Load()
{
    loaded_ = true;
    LoadServerDate(ctx_);
    const db::Recordset rs = ctx_.db().query(QStringLiteral("Select * from HemoDialysis..tbHemo_settings"));
    if (!rs.eof()) {
        // A switch that comes on applies its click rule with the boxes set so far.
        auto loadSwitch = [&rs](QCheckBox* box, const char* column, void (frmOPDsettings::*rule)(),
                                frmOPDsettings* self) {
            const QVariant v = rs.value(QString::fromLatin1(column));
            if (!v.isNull() && db::toBool(v)) {
                box->setChecked(true);
                if (rule)
                    (self->*rule)();
            }
        };
        loadSwitch(chkOPStatRate, "isAllowNewHemoStatRate", &frmOPDsettings::chkOPStatRate_Click, this);
        loadSwitch(chkHolidayRate, "isAllowHolidayRate", &frmOPDsettings::chkHolidayRate_Click, this);
        loadSwitch(chkAfterFivePmRate, "isAllowAfterFivePMRate", &frmOPDsettings::chkAfterFivePmRate_Click, this);
        loadSwitch(chkWeekendRate, "isAllowWeekendRate", &frmOPDsettings::chkWeekendRate_Click, this);
        if (db::toBool(rs.value(QStringLiteral("isAllowAfterFiveLabChemOnly"))))
            optChemOnly->setChecked(true);
        if (db::toBool(rs.value(QStringLiteral("isAllowAfterFiveAllRevenues"))))
            optAllRevenues->setChecked(true);
        const std::pair<QLineEdit*, const char*> boxes[] = {{txtStatRate, "HemoStatRate"},
                                                            {txtHolidayRate, "HolidayRate"},
                                                            {txtWeekendRate, "WeekendRate"},
                                                            {txtAfterFivePmRate, "AfterFivePmRate"},
                                                            {txtHolidayAfterFive, "HolidayAndAfterFivePmRate"},
                                                            {txtHolidayWeekend, "HolidayAndWeekend"},
                                                            {txtStatAfterFive, "StatAndAfterFivePmRate"},
                                                            {txtStatWeekend, "StatAndWeekendRate"},
                                                            {txtAfterFiveWeekend, "WeekendAfterFive"},
                                                            {txtMaximumRate, "MaxMarkupRate"}};
        for (const auto& [box, column] : boxes) {
            const QVariant v = rs.value(QString::fromLatin1(column));
            box->setText(v.isNull() ? QString() : v.toString());
        }
        loadSwitch(chkAssessment, "isAssesmentMarkUp", nullptr, this);
        loadSwitch(chkPostCharge, "isPostChargeMarkUp", nullptr, this);
        loadSwitch(chkDailytime, "isAllowafter11amMarkup", &frmOPDsettings::chkDailytime_Click, this);
        loadSwitch(chkShowSpecimen, "IsAllowOPDShowLabSpecimen", nullptr, this);
    }
    ApplyNewStatSwitch();
}

void frmOPDsettings::ApplyNewStatSwitch()
{
    fraAllowNewRates->setEnabled(chkOPStatRate->isChecked());
}

void frmOPDsettings::chkOPStatRate_Click()
{
    ApplyNewStatSwitch();
    if (!chkOPStatRate->isChecked())
        txtStatRate->setText(QStringLiteral("0"));
}

void frmOPDsettings::chkHolidayRate_Click()
{
    const bool on = chkHolidayRate->isChecked();
    txtHolidayRate->setEnabled(on);
    txtHolidayAfterFive->setEnabled(on && chkAfterFivePmRate->isChecked());
    txtHolidayWeekend->setEnabled(on && chkWeekendRate->isChecked());
    if (!on)
        txtHolidayRate->setText(QStringLiteral("0"));
}

void frmOPDsettings::chkAfterFivePmRate_Click()
{
    const bool on = chkAfterFivePmRate->isChecked();
    txtAfterFivePmRate->setEnabled(on);
    Frame2->setEnabled(on);
    txtAfterFiveWeekend->setEnabled(on && chkWeekendRate->isChecked());
    txtHolidayAfterFive->setEnabled(on && chkHolidayRate->isChecked());
    if (!on)
        txtAfterFivePmRate->setText(QStringLiteral("0"));
}

void frmOPDsettings::chkWeekendRate_Click()
{
    const bool on = chkWeekendRate->isChecked();
    txtWeekendRate->setEnabled(on);
    picWeekendSetting->setEnabled(on);
    txtStatWeekend->setEnabled(on);
    txtHolidayWeekend->setEnabled(on && chkHolidayRate->isChecked());
    txtAfterFiveWeekend->setEnabled(on && chkAfterFivePmRate->isChecked());
    if (!on)
        txtWeekendRate->setText(QStringLiteral("0"));
}

void frmOPDsettings::chkDailytime_Click()
{
    const bool on = chkDailytime->isChecked();
    txtDailyTime->setEnabled(on);
    if (!on)
        txtDailyTime->setText(QStringLiteral("0"));
}

bool frmOPDsettings::fail(QLineEdit* box, const QString& message)
{
    ctx_.messages->show(this, message, QStringLiteral("Warning"), ui::Icon::Critical, ui::Buttons::Ok);
    box->setFocus();
    return false;
}

bool frmOPDsettings::ValidateSurchargeSettings()
{
    auto missing = [](const QLineEdit* box) { return box->text() == QLatin1String("0"); };
    assessmentFlag_ = flag(chkAssessment->isChecked());
    postChargeFlag_ = flag(chkPostCharge->isChecked());

    statFlag_ = flag(chkOPStatRate->isChecked());
    if (chkOPStatRate->isChecked() && missing(txtStatRate))
        return fail(txtStatRate, QStringLiteral("Please enter a valid Stat rate."));

    holidayFlag_ = flag(chkHolidayRate->isChecked());
    if (chkHolidayRate->isChecked() && missing(txtHolidayRate))
        return fail(txtHolidayRate, QStringLiteral("Please enter a valid Holiday rate."));

    const bool stat = statFlag_ == QLatin1String("1");
    const bool holiday = holidayFlag_ == QLatin1String("1");
    afterFiveFlag_ = chemOnlyFlag_ = allRevenuesFlag_ = QStringLiteral("0");
    if (chkAfterFivePmRate->isChecked()) {
        afterFiveFlag_ = QStringLiteral("1");
        if (missing(txtAfterFivePmRate))
            return fail(txtAfterFivePmRate, QStringLiteral("Please enter a valid After 5PM rate."));
        if (holiday && missing(txtHolidayAfterFive))
            return fail(txtHolidayAfterFive,
                        QStringLiteral("Please enter a valid rate for a combination of Holiday and After 5PM."));
        if (stat && missing(txtStatAfterFive))
            return fail(txtStatAfterFive,
                        QStringLiteral("Please enter a valid rate for a combination of Stat and After 5PM."));
        chemOnlyFlag_ = flag(optChemOnly->isChecked());
        allRevenuesFlag_ = flag(!optChemOnly->isChecked());
    }

    weekendFlag_ = flag(chkWeekendRate->isChecked());
    if (chkWeekendRate->isChecked()) {
        if (missing(txtWeekendRate))
            return fail(txtWeekendRate, QStringLiteral("Please enter a valid Weekend rate."));
        if (stat && missing(txtStatWeekend))
            return fail(txtStatWeekend,
                        QStringLiteral("Please enter a valid rate for a combination of Stat and Weekend."));
        if (holiday && missing(txtHolidayWeekend))
            return fail(txtHolidayWeekend,
                        QStringLiteral("Please enter a valid rate for a combination of Holiday and Weekend."));
        if (afterFiveFlag_ == QLatin1String("1") && missing(txtAfterFiveWeekend))
            return fail(txtAfterFiveWeekend,
                        QStringLiteral("Please enter a valid rate for a combination of Weekend and After 5PM."));
    }

    const bool weekendOrAfterFive = weekendFlag_ == QLatin1String("1") || afterFiveFlag_ == QLatin1String("1");
    if (stat && holiday && weekendOrAfterFive && missing(txtMaximumRate))
        return fail(txtMaximumRate, QStringLiteral("Please enter a valid rate for the maximum rate."));
    return true;
}

QStringList frmOPDsettings::SaveValues() const
{
    return {statFlag_,
            holidayFlag_,
            afterFiveFlag_,
            weekendFlag_,
            chemOnlyFlag_,
            allRevenuesFlag_,
            txtStatRate->text(),
            txtHolidayRate->text(),
            txtAfterFivePmRate->text(),
            txtWeekendRate->text(),
            txtMaximumRate->text(),
            txtStatAfterFive->text(),
            txtStatWeekend->text(),
            txtHolidayWeekend->text(),
            txtHolidayAfterFive->text(),
            txtAfterFiveWeekend->text(),
            dtStartTime->time().toString(kTimeFormat),
            dtEndTime->time().toString(kTimeFormat),
            assessmentFlag_,
            postChargeFlag_,
            dtStartTime2->time().toString(kTimeFormat),
            dtEndTime2->time().toString(kTimeFormat),
            flag(chkShowSpecimen->isChecked())};
}

void frmOPDsettings::cmdSaveSettings_Click()
{
    if (!ValidateSurchargeSettings())
        return;
    QList<db::ProcArg> args;
    for (const QString& v : SaveValues())
        args.append(v);
    ctx_.db().callProcedure(QStringLiteral("Hemodialysis"), QStringLiteral("spHEmo_SaveSettings"), args);
    // A surcharge switched off stops being charged at once.
    LoadMarkupSettings(ctx_);
    LoadHemoSettings(ctx_);
    ctx_.messages->show(this, QStringLiteral("Data was successfully save."), QString(), ui::Icon::None,
                        ui::Buttons::Ok);
    accept();
}

} // namespace shared
