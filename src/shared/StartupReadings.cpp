#include "shared/StartupReadings.h"

#include "core/AppContext.h"
#include "db/Connection.h"

#include <QFileInfo>

namespace shared {

namespace {

const QString kSettingsSql = QStringLiteral("Select * from HemoDialysis..tbHemo_settings");

// Mark-up switches: only a value equal to 0 switches off; a Null switches on.
bool markupSwitch(const db::Recordset& rs, const QString& column)
{
    const QVariant v = rs.value(column);
    if (v.isNull())
        return true;
    return db::toBool(v);
}

// Bit switches of LoadHemoSettings: 1 on, 0 off; a Null reads as off.
bool bitSwitch(const db::Recordset& rs, const QString& column)
{
    return db::toBool(rs.value(column));
}

} // namespace

void LoadServerDate(core::AppContext& ctx)
{
    const db::Recordset rs =
        ctx.db().query(QStringLiteral("Select GetDate() As ServerDate From Patient_Data..tbHospitalInfo"));
    if (rs.eof())
        return;
    ctx.session.gServerDateTime = db::toDateTime(rs.value(QStringLiteral("ServerDate")));
}

bool DoesFileExist(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

void LoadMarkupSettings(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().query(kSettingsSql);
    if (rs.eof())
        return;
    auto& s = ctx.surcharge;
    s.gIsAllowNewHemoStatRate = markupSwitch(rs, QStringLiteral("isAllowNewHemoStatRate"));
    s.gIsAllowHolidayRate = markupSwitch(rs, QStringLiteral("isAllowHolidayRate"));
    s.gIsAllowAfterFivePMRate = markupSwitch(rs, QStringLiteral("isAllowAfterFivePMRate"));
    s.gIsAllowWeekendRate = markupSwitch(rs, QStringLiteral("isAllowWeekendRate"));
    s.gIsAllowAfterFiveLabChemOnly = markupSwitch(rs, QStringLiteral("isAllowAfterFiveLabChemOnly"));
    s.gIsAllowAfterFiveAllRevenues = markupSwitch(rs, QStringLiteral("isAllowAfterFiveAllRevenues"));
    s.gIsAssesmentMarkUp = markupSwitch(rs, QStringLiteral("isAssesmentMarkUp"));
    s.gIsPostChargeMarkUp = markupSwitch(rs, QStringLiteral("isPostChargeMarkUp"));
    s.gIsAllowafter11amMarkup = markupSwitch(rs, QStringLiteral("isAllowafter11amMarkup"));
    s.gIsAllowOFWRate = markupSwitch(rs, QStringLiteral("isAllowOFWRate"));
    s.gIsAllowOPDShowLabSpecimen = markupSwitch(rs, QStringLiteral("IsAllowOPDShowLabSpecimen"));
}

void LoadHemoSettings(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().query(kSettingsSql);
    if (rs.eof())
        return;
    auto& s = ctx.surcharge;
    s.gIsAllowAssessmentRateG = bitSwitch(rs, QStringLiteral("IsAllowAssessmentRateG"));
    s.gIsAllowHMORate = bitSwitch(rs, QStringLiteral("IsAllowHMORate"));
    s.gAllowhmosocializedpricing = bitSwitch(rs, QStringLiteral("allowhmosocializedpricing"));
    s.gAllowPackageChecking = bitSwitch(rs, QStringLiteral("AllowPackageChecking"));
    s.gIsAllowHmoPriceToAllpatients = bitSwitch(rs, QStringLiteral("IsAllowHmoPriceToAllpatients"));
    s.gAllowToDischargePatients = bitSwitch(rs, QStringLiteral("AllowToDischargePatients"));
    s.gAllowToRegisterOPD = bitSwitch(rs, QStringLiteral("AllowToRegisterOPD"));
    s.gIsForBIR = bitSwitch(rs, QStringLiteral("isForBIR"));
    s.gIsAllowCancelBatchPackage = bitSwitch(rs, QStringLiteral("isAllowCancelBatchPackage"));
    s.gActivatePNF = bitSwitch(rs, QStringLiteral("ActivatePNF"));
    // Loaded here too, so that charge entry sees the stored value before any assessment
    // has priced an item.
    s.gIsAllowSocializedPricingForstocks = bitSwitch(rs, QStringLiteral("isAllowSocializedPricingForstocks"));
}

} // namespace shared
