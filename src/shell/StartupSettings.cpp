#include "shell/StartupSettings.h"

#include "core/AppContext.h"
#include "db/Connection.h"

namespace shell {

namespace {

// A flag column where Null counts as off.
bool flag(const db::Recordset& rs, const QString& column)
{
    return db::toBool(rs.value(column));
}

// A text column with its default for a Null.
QString textOr(const db::Recordset& rs, const QString& column, const QString& whenNull)
{
    const QVariant v = rs.value(column);
    return v.isNull() ? whenNull : v.toString();
}

} // namespace

void InitStationInfo(core::AppContext& ctx, const QString& stationCode)
{
    if (stationCode != QLatin1String("8"))
        return;
    auto& s = ctx.station;
    s.gStationCode = QStringLiteral("8");
    s.gStationName = QStringLiteral("Kidney Service");
    s.gPasswordDeptCode = QStringLiteral("9");
    s.gTypedDeptColumn = true;
}

bool ReadHospitalInfo(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().query(QStringLiteral("select * from PATIENT_DATA..tbhospitalInfo"));
    if (rs.eof())
        return false;
    auto& h = ctx.hospital;
    h.gCompany = rs.text(QStringLiteral("company"));
    h.gClientName = rs.text(QStringLiteral("ClientName"));
    h.gAddress1 = rs.text(QStringLiteral("Address1"));
    // Blank text and Null both read as off (toBool treats blank as off).
    h.gScdgetipdprice = flag(rs, QStringLiteral("scdgetipdprice"));
    // No rule exists for a Null ByGeneric: it reads as off (brand-name picker).
    h.gPharmacyByGeneric = flag(rs, QStringLiteral("ByGeneric"));
    return true;
}

bool GetHospitalInfo(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().query(QStringLiteral(
        "Select Getdate() [ServerDate],isnull(PhoneNum,'')PhoneNum, Company [Company], Address1 [Address], "
        "isnull(ClientName,'') as ClientName, isnull(ExDiscCashSupply,0) as ExDiscCashSupply, "
        "isnull(AllowZeroOnHand,0) as AllowZeroOnHand, isnull(AllowPriceChange,0) as AllowPriceChange, "
        "isnull(CompanyMarkup,0) as CompanyMarkup, isnull(isPharmaOptDiscountType, 0) as isPharmaOptDiscountType, "
        "isnull(isValidateCardNumber,0) as isValidateCardNumber, isnull(isMarkUpGroup,0) as isMarkUpGroup, "
        "isnull(isEmpOutPrice,0) as isEmpOutPrice  From Patient_Data..tbHospitalInfo"));
    if (rs.eof())
        return false;
    ctx.hospital.gAllowZeroOnHand = rs.text(QStringLiteral("AllowZeroOnHand"));
    ctx.hospital.gPhoneNum = rs.text(QStringLiteral("PhoneNum"));
    return true;
}

bool LoadKidneySettings(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().query(QStringLiteral("SELECT * FROM HEMODIALYSIS..tbKidneySettings"));
    if (rs.eof())
        return false;
    auto& u = ctx.unit;
    u.gHemoPackageId = textOr(rs, QStringLiteral("HemoPackageId"), QStringLiteral("0"));
    u.gEnableAssessment = flag(rs, QStringLiteral("EnableAssessment"));
    u.gAllowEditAmount = flag(rs, QStringLiteral("AllowEditAmount"));
    u.gAllowRegisterPatient = flag(rs, QStringLiteral("AllowRegisterPatient"));
    u.gAllowPrintRequestForm = flag(rs, QStringLiteral("AllowPrintRequestForm"));
    u.gRevenueID = textOr(rs, QStringLiteral("RevenueID"), QStringLiteral("HD"));
    u.gIsAllowPostChargePersonalAccount = flag(rs, QStringLiteral("isAllowPostChargePersonalAccount"));
    u.gChargeslipSuffix = textOr(rs, QStringLiteral("ChargeslipSuffix"), QStringLiteral("K"));
    return true;
}

} // namespace shell
