#include "shared/ChargePricing.h"

#include "components/codefinder/CodeRecords.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"
#include "shared/StartupReadings.h"
#include "ui/EntryGrid.h"

namespace shared {

namespace {

using core::Money;

const QString kOtherRevenue =
    QStringLiteral("Select * from BUILD_FILE..TbCoOtherRevenue Where OtherSectionID = ? And OtherRevenueID = ?");

Money moneyOf(const QVariant& v)
{
    return Money::fromVariant(v).value_or(Money());
}

// A rate column of the other-revenue row; 0 when no row or null.
Money otherRevenueRate(core::AppContext& ctx, const QString& department, const QString& item, const QString& column)
{
    const db::Recordset rs = ctx.db().firstRows(kOtherRevenue, 1, {department, item});
    if (rs.eof() || !rs.hasField(column))
        return Money();
    return moneyOf(rs.value(column));
}

bool isHmoRateLetter(const QString& letter)
{
    return letter.size() == 1 && letter.at(0) >= u'A' && letter.at(0) <= u'J';
}

} // namespace

bool Check_IfPatientHMO(core::AppContext& ctx, const QString& admissionNumber)
{
    const db::Recordset rs =
        ctx.db().query(QStringLiteral("select Clinical_Area.dbo.fn_IsHMO (?)  as IsHmo"), {admissionNumber.trimmed()});
    return !rs.eof() && rs.text(QStringLiteral("IsHmo")) == QStringLiteral("Y");
}

bool Check_IfERRate(core::AppContext& ctx, const QString& admissionNumber)
{
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("Select Case When ISNULL(ERNUM,'') <> '' Then 'Y' Else 'N' End as ERNUM "
                                          "from PATIENT_DATA..tboutpatient where IDNum = ?"),
                           1, {admissionNumber});
    return !rs.eof() && rs.text(QStringLiteral("ERNUM")) == QStringLiteral("Y");
}

bool Check_IfICURate(core::AppContext& ctx, const QString& admissionNumber)
{
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("Select B.StationID From PATIENT_DATA..tbPatient A"
                                          " INNER JOIN BUILD_FILE..TbCoRoom B ON A.RoomID = B.RoomID"
                                          " Where A.IdNum = ?"),
                           1, {admissionNumber});
    if (rs.eof() || rs.isNull(QStringLiteral("StationID")))
        return false;
    const QString station = rs.text(QStringLiteral("StationID"));
    return station == QStringLiteral("ICU") || station == QStringLiteral("NUR") || station == QStringLiteral("PICU") ||
           station == QStringLiteral("NICU");
}

QString GetRoomClass(core::AppContext& ctx, const QString& admissionNumber)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("select Isnull(B.RoomClassID,'A')RoomClassID from Patient_data..tbPatient A "
                       "Left Outer Join BUILD_FILE..TbCoRoom B on A.RoomID = B.RoomID where A.Idnum = ?"),
        1, {admissionNumber});
    return rs.eof() ? QStringLiteral("A") : rs.text(QStringLiteral("RoomClassID"));
}

Money GetHMORate(core::AppContext& ctx, const QString& department, const QString& item)
{
    return otherRevenueRate(ctx, department, item, QStringLiteral("RateH"));
}

Money GetInterNationalRate(core::AppContext& ctx, const QString& department, const QString& item,
                           const QString& rateLetter)
{
    if (rateLetter == QStringLiteral("HMOICURATE"))
        return otherRevenueRate(ctx, department, item, QStringLiteral("HMOICURATE"));
    if (!isHmoRateLetter(rateLetter))
        return Money();
    return otherRevenueRate(ctx, department, item, QStringLiteral("HMORate") + rateLetter);
}

Money GetHMOSocializedPrivingICURate(core::AppContext& ctx, const QString& department, const QString& item,
                                     const QString&)
{
    return otherRevenueRate(ctx, department, item, QStringLiteral("HMOICURATE"));
}

AccountMarkup Check_AccountNum(core::AppContext& ctx, const QString& admissionNumber)
{
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("Select A.Idnum, A.AccountNum, Isnull(B.MarkupIn,0) As Mark "
                                          " From PATIENT_DATA..tbPatient A "
                                          " Left Join BUILD_FILE..tbCoCompany B ON A.AccountNum = B.AccountNum "
                                          " Where A.idnum = ? And DcrDate is null "
                                          " UNION ALL "
                                          " Select A.Idnum, A.AccountNum, Isnull(B.MarkupOut,0) As Mark"
                                          " From PATIENT_DATA..tbOutPatient A "
                                          " Left Join BUILD_FILE..tbCoCompany B ON A.AccountNum = B.AccountNum "
                                          " Where A.idnum = ? And DcrDate is null "),
                           1, {admissionNumber, admissionNumber});
    if (rs.eof())
        return {};
    return {rs.text(QStringLiteral("AccountNum")), moneyOf(rs.value(QStringLiteral("Mark")))};
}

double GetStockOnHand(core::AppContext& ctx, const QString& item, const QString& location)
{
    const db::Recordset rs = ctx.db().firstRows(
        QStringLiteral("select isnull(OnHand,0)Onhand from INVENTORY..tbinvent where ItemID = ? and LocationID = ?"), 1,
        {item, location});
    return rs.eof() ? 0.0 : rs.value(QStringLiteral("Onhand")).toDouble();
}

Money GetHemoStatRate(core::AppContext& ctx)
{
    const db::Recordset rs = ctx.db().firstRows(QStringLiteral("Select * from HEMODIALYSIS..tbHemo_settings"), 1);
    return rs.eof() ? Money() : moneyOf(rs.value(QStringLiteral("HemoStatRate")));
}

PricingPatient LoadPricingPatient(core::AppContext& ctx, const QString& admissionNumber)
{
    PricingPatient p;
    const QString id = admissionNumber.trimmed();
    p.admissionNumber = admissionNumber;
    p.inOut = IsNumericText(id) ? QStringLiteral("I") : QStringLiteral("O");
    p.roomClass = GetRoomClass(ctx, id);
    p.hmo = Check_IfPatientHMO(ctx, id);
    p.emergency = Check_IfERRate(ctx, id);
    p.intensiveCare = Check_IfICURate(ctx, id);
    const AccountMarkup account = Check_AccountNum(ctx, id);
    p.accountNum = account.accountNum;
    p.markup = account.markup;
    return p;
}

QString RateText(const Money& rate)
{
    return rate.format(QStringLiteral("####.00"));
}

QString PlainDecimal(const Money& v)
{
    QString text = v.toString();
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString AmountText(const Money& v)
{
    return v.format(QStringLiteral("0.00"));
}

QString StatAmountText(const Money& v)
{
    return v.format(QStringLiteral("######0.00"));
}

std::optional<Money> StrictNumber(const QString& text)
{
    return Money::fromString(text);
}

std::optional<qint64> PositiveWholeQuantity(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 q = t.toLongLong();
    return q > 0 ? std::optional<qint64>(q) : std::nullopt;
}

Money StockSellingPrice(const PricingPatient& patient, const Money& sellingPriceIn, const Money& sellingPriceOut)
{
    const bool outpatient = patient.admissionNumber.endsWith(u'B');
    return outpatient && !patient.hmo ? sellingPriceOut : sellingPriceIn;
}

Money ProvisionalStockPrice(const QString& ipdPriceFlag, const Money& sellingPriceIn, const Money& sellingPriceOut)
{
    return ipdPriceFlag == QStringLiteral("Y") ? sellingPriceIn : sellingPriceOut;
}

Money RoomClassRate(const components::codefinder::OtherRevenueRecord& r, const QString& roomClass)
{
    const QString l = roomClass.trimmed();
    const Money* rates[] = {&r.RateA, &r.RateB, &r.RateC, &r.RateD, &r.RateE, &r.RateF, &r.RateG, &r.RateH, &r.RateI};
    if (l.size() == 1 && l.at(0) >= u'A' && l.at(0) <= u'I')
        return *rates[l.at(0).unicode() - u'A'];
    return r.RateA;
}

Money CompanyMarkupRate(const components::codefinder::OtherRevenueRecord& record, const Money& markup)
{
    return record.RateH + record.RateH.percent(markup);
}

std::optional<QString> PriceOtherRevenue(core::AppContext& ctx, const PricingPatient& patient,
                                         const QString& department, const QString& item,
                                         const components::codefinder::OtherRevenueRecord& record)
{
    const auto& sw = ctx.surcharge;
    const QString id = patient.admissionNumber;
    const bool outpatientVisit = id.trimmed().endsWith(u'B');
    const auto roomClassRate = [&] { return PlainDecimal(RoomClassRate(record, patient.roomClass)); };
    const auto outpatientRate = [&] { return PlainDecimal(record.RateA); };
    const auto hmoRate = [&] { return RateText(GetHMORate(ctx, department, item)); };
    std::optional<QString> price;

    LoadHemoSettings(ctx);
    if (patient.inOut == QStringLiteral("I")) {
        if (sw.gAllowhmosocializedpricing && patient.hmo) {
            const QString letter = patient.roomClass.trimmed();
            if (patient.intensiveCare)
                price = RateText(GetInterNationalRate(ctx, department, item, QStringLiteral("HMOICURATE")));
            else if (isHmoRateLetter(letter))
                price = RateText(GetInterNationalRate(ctx, department, item, letter));
        } else {
            price = roomClassRate();
        }
    } else if (id.endsWith(u'B')) {
        price = sw.gIsAllowHMORate && patient.hmo ? hmoRate() : outpatientRate();
        if (sw.gAllowhmosocializedpricing && outpatientVisit) {
            if (patient.hmo)
                price = RateText(GetInterNationalRate(ctx, department, item,
                                                      patient.emergency ? QStringLiteral("I") : QStringLiteral("H")));
            else
                price = outpatientRate();
        }
    }

    LoadHemoSettings(ctx);
    if (sw.gIsAllowHmoPriceToAllpatients) {
        const bool markupAccount = patient.accountNum == kMarkupAccount;
        if (outpatientVisit) {
            if (!patient.hmo)
                price = outpatientRate();
            else if (markupAccount)
                price = PlainDecimal(CompanyMarkupRate(record, patient.markup));
            else if (patient.emergency)
                price = PlainDecimal(record.RateI);
            else
                price = hmoRate();
        } else if (patient.hmo) {
            price = markupAccount ? PlainDecimal(CompanyMarkupRate(record, patient.markup)) : hmoRate();
        } else {
            price = roomClassRate();
        }
    }
    return price;
}

std::optional<QString> LineAmount(const QString& department, const QString& quantity, const QString& unitPrice,
                                  const QString& visa)
{
    const bool ks = department.trimmed() == QStringLiteral("KS");
    std::optional<Money> price = StrictNumber(unitPrice);
    if (!price && ks && unitPrice.trimmed().isEmpty())
        price = Money();
    if (!price)
        return std::nullopt;
    Money amount = *price * ui::leadingNumber(quantity);
    if (ks)
        amount += price->percent(ui::leadingNumber(visa));
    return PlainDecimal(amount);
}

QString StatAmount(const QString& quantity, const QString& unitPrice, const Money& statRate, bool stat)
{
    const Money a = ui::leadingNumber(quantity) * ui::leadingNumber(unitPrice);
    return stat ? StatAmountText(a + a.percent(statRate)) : AmountText(a);
}

} // namespace shared

namespace shared {

bool ReadsAsTrue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || t.compare(QStringLiteral("Y")) == 0)
        return true;
    const auto n = core::Money::fromString(t);
    return n && !n->isZero();
}

void RecomputeAmounts(core::AppContext& ctx, ui::EntryGridModel& grid)
{
    const core::Money statRate = GetHemoStatRate(ctx);
    const ui::EntryGridColumns& k = grid.columns;
    for (int r = 1; r < grid.rows(); ++r) {
        if (grid.cell(r, k.item).isEmpty() || !grid.cell(r, 9).isEmpty())
            continue;
        grid.setCell(grid.row(), grid.col(), grid.box.text);
        if (grid.cell(r, k.department) == grid.doctorDepartment) {
            grid.setCell(r, k.amount, AmountText(ui::leadingNumber(grid.cell(r, k.amount))));
            continue;
        }
        const QString stat = grid.cell(r, k.stat);
        const bool isStat = stat == QStringLiteral("Y") || stat == QStringLiteral("y");
        grid.setCell(r, k.amount, StatAmount(grid.cell(r, k.quantity), grid.cell(r, k.unitPrice), statRate, isStat));
        grid.setCell(r, k.stat, isStat ? QStringLiteral("Y") : QStringLiteral("N"));
    }
}

namespace {

bool hasRow(core::AppContext& ctx, const QString& sql, const QVariantList& values)
{
    return !ctx.db().firstRows(sql, 1, values).isEmpty();
}

bool itemFound(core::AppContext& ctx, const ui::EntryGridModel& grid, int row, bool stock)
{
    const ui::EntryGridColumns& k = grid.columns;
    const QString dept = grid.cell(row, k.department).trimmed();
    const QString item = grid.cell(row, k.item).trimmed();
    if (item.isEmpty())
        return false;
    if (stock)
        return hasRow(
            ctx, QStringLiteral("SELECT ItemID FROM INVENTORY..tbInvLocationItem WHERE ItemID = ? AND LocationID = ?"),
            {item, grid.cell(row, 8).trimmed()});
    if (dept == grid.doctorDepartment)
        return DoctorExists(ctx, item);
    return hasRow(ctx,
                  QStringLiteral("SELECT OtherRevenueID FROM BUILD_FILE..TbCoOtherRevenue "
                                 "WHERE OtherSectionID = ? AND OtherRevenueID = ?"),
                  {dept, item});
}

} // namespace

RowFault CheckChargeRow(core::AppContext& ctx, const ui::EntryGridModel& grid, int row, const QString& visa,
                        const core::Money& statRate)
{
    const ui::EntryGridColumns& k = grid.columns;
    const QString dept = grid.cell(row, k.department).trimmed();
    if (!grid.CheckDepartment(dept))
        return RowFault::Department;
    const auto amount = StrictNumber(grid.cell(row, k.amount));
    if (dept == QStringLiteral("SM"))
        return amount && *amount > core::Money() ? RowFault::None : RowFault::Amount;

    const bool package = !grid.cell(row, 9).isEmpty();
    const bool stock = !package && grid.Check_LocationID && grid.Check_LocationID(dept);
    if (package ? grid.cell(row, k.item).trimmed().isEmpty() : !itemFound(ctx, grid, row, stock))
        return RowFault::Item;
    const QString quantity = grid.cell(row, k.quantity);
    if (!PositiveWholeQuantity(quantity))
        return RowFault::Quantity;
    const QString price = grid.cell(row, k.unitPrice);
    const auto unitPrice = StrictNumber(price);
    if (!unitPrice || *unitPrice <= core::Money())
        return RowFault::UnitPrice;
    if (!amount)
        return RowFault::Amount;
    if (package)
        return RowFault::None;

    // The amounts the line-amount and stat rules may have left.
    QList<core::Money> allowed;
    const auto plain = [&](const QString& d, const QString& v) {
        if (const auto a = LineAmount(d, quantity, price, v))
            allowed.append(*core::Money::fromString(*a));
    };
    const QString stat = grid.cell(row, k.stat);
    if (stat == QStringLiteral("Y") && dept != grid.doctorDepartment) {
        allowed.append(*core::Money::fromString(StatAmount(quantity, price, statRate, true)));
    } else {
        plain(QString(), QString());
        if (dept == QStringLiteral("KS"))
            plain(dept, visa);
    }
    for (const core::Money& a : allowed)
        if (a.rounded(2) == amount->rounded(2))
            return RowFault::None;
    return RowFault::Amount;
}

QString RowFaultText(RowFault fault, int row)
{
    const QString at = QStringLiteral(" (row %1)").arg(row);
    switch (fault) {
    case RowFault::None:
        return {};
    case RowFault::Department:
        return QStringLiteral("Department Code Not Exist!!!") + at;
    case RowFault::Item:
        return QStringLiteral("Code Not Exists!") + at;
    case RowFault::Quantity:
        return QStringLiteral("Quantity should be greater than Zero!") + at;
    case RowFault::UnitPrice:
        return QStringLiteral("Unable to proceed Zero Unit Price, Please Contact MIS Department \r\n for further "
                              "instruction!") +
               at;
    case RowFault::Amount:
        return QStringLiteral("The amount does not match the quantity and unit price.") + at;
    }
    return {};
}

} // namespace shared
