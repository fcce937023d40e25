#include "components/pharmapick/DrugItem.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "db/SqlTexts.h"

#include <QLineEdit>
#include <optional>

namespace components {

namespace {

QVariant transDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
        return value.toDateTime();
    const QString text = value.toString().trimmed();
    for (const char* format : {"MM/dd/yyyy hh:mm:ss AP", "MM/dd/yyyy h:mm:ss AP", "MM/dd/yyyy hh:mm:ss"}) {
        const QDateTime at = QDateTime::fromString(text, QString::fromLatin1(format));
        if (at.isValid())
            return at;
    }
    return QVariant(); // not a date: no date on the card
}

} // namespace

DrugItem& DrugItem::instance(core::AppContext& ctx)
{
    if (!ctx.gDrugItem)
        ctx.gDrugItem = std::make_shared<DrugItem>(ctx);
    return *ctx.gDrugItem;
}

db::Connection& Drug::conn() const
{
    return Connection ? *Connection : ctx_.db();
}

bool Drug::SearchDrug(const QLineEdit* box, QString& location)
{
    return SearchDrug(box ? box->text() : QString(), location);
}

bool Drug::SearchDrug(const QString& itemCode, QString& location)
{
    return SearchDrug(itemCode, location, QVariant(), QString());
}

bool Drug::SearchDrug(const QString& itemCode, const QString& location, const QVariant&, const QString&)
{
    const QString code = itemCode.trimmed();
    const QString at = location.trimmed();
    if (code.isEmpty())
        return false;
    QString sql =
        QStringLiteral("SELECT i.ItemID, i.LocationID, i.DrugName, i.SellingPriceIn, i.SellingPriceOut, i.Status, "
                       "i.Description, i.GenericName, i.ClassificationCode, i.Classification, "
                       "(SELECT MAX(COALESCE(v.OnHand, 0)) FROM INVENTORY..tbinvent v WHERE v.ItemID = i.ItemID AND "
                       "v.LocationID = i.LocationID) AS OnHand FROM INVENTORY..tbInvLocationItem i WHERE i.ItemID = ?");
    QVariantList params{code};
    if (!at.isEmpty()) {
        sql += QStringLiteral(" AND i.LocationID = ?");
        params.append(at);
    } else {
        sql += QStringLiteral(" ORDER BY i.LocationID");
    }
    const db::Recordset rs = conn().firstRows(sql, 1, params);
    if (rs.isEmpty())
        return false;
    DrugCode = rs.value(QStringLiteral("ItemID")).toString().trimmed();
    DrugName = rs.value(QStringLiteral("DrugName")).toString().trimmed();
    LocationID = rs.value(QStringLiteral("LocationID")).toString().trimmed();
    Invent.SellingPriceIn =
        core::Money::fromVariant(rs.value(QStringLiteral("SellingPriceIn"))).value_or(core::Money());
    Invent.SellingPriceOut =
        core::Money::fromVariant(rs.value(QStringLiteral("SellingPriceOut"))).value_or(core::Money());
    Invent.stockOnhand = rs.value(QStringLiteral("OnHand")).toDouble();
    Status = rs.value(QStringLiteral("Status")).toInt() != 0;
    Description = rs.value(QStringLiteral("Description")).toString().trimmed(); // empty when the item has none
    GenericName = rs.value(QStringLiteral("GenericName")).toString().trimmed();
    ClassificationCode = rs.value(QStringLiteral("ClassificationCode")).toString().trimmed();
    Classification = rs.value(QStringLiteral("Classification")).toString().trimmed();
    return true;
}

bool GenericRecord::search(const QString& text)
{
    const QString code = text.trimmed();
    if (code.isEmpty())
        return false;
    const db::Recordset rs = drug_.conn().firstRows(
        QStringLiteral("SELECT GenericID, GenericName, ClassificationName FROM INVENTORY..tbInvGeneric "
                       "WHERE GenericID = ?"),
        1, {code});
    if (rs.isEmpty())
        return false;
    GenericCode = rs.value(QStringLiteral("GenericID")).toString().trimmed();
    GenericName = rs.value(QStringLiteral("GenericName")).toString().trimmed();
    ClassificationName = rs.value(QStringLiteral("ClassificationName")).toString().trimmed();
    return true;
}

namespace {

QString counterValue(db::Connection& c, const char* column)
{
    const db::Recordset rs =
        c.firstRows(QStringLiteral("SELECT %1 FROM INVENTORY..tbInvChargeSlipCounter").arg(QLatin1String(column)), 1);
    const qint64 last = rs.isEmpty() ? 0 : rs.value(QLatin1String(column)).toLongLong();
    return QString::number(last + 1);
}

} // namespace

QString ChargeSlipCounter::CurrentCreditMemo() const
{
    return counterValue(drug_.conn(), "LastCreditMemo");
}

QString ChargeSlipCounter::CurrentAdjustmentSlip() const
{
    return counterValue(drug_.conn(), "LastAdjustmentSlip");
}

void ChargeSlipCounter::UpdateCreditMemo()
{
    db::Connection& c = drug_.conn();
    auto tx = c.transaction();
    // One UPDATE both reads and writes the counter under the write lock.
    if (c.execute(QStringLiteral("UPDATE INVENTORY..tbInvChargeSlipCounter SET LastCreditMemo = "
                                 "COALESCE(LastCreditMemo, 0) + 1")) == 0)
        c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvChargeSlipCounter (LastCreditMemo, "
                                 "LastAdjustmentSlip) VALUES (1, 0)"));
    tx.commit();
}

double Drug::QuantityIssued(const QString& admission, const QString& itemCode)
{
    const db::Recordset rs =
        conn().firstRows(QStringLiteral("SELECT SUM(-COALESCE(Quantity, 0)) AS Issued FROM INVENTORY..tbInvStockCard "
                                        "WHERE IdNum = ? AND ItemID = ?"),
                         1, {admission.trimmed(), itemCode.trimmed()});
    return rs.isEmpty() ? 0 : rs.value(QStringLiteral("Issued")).toDouble();
}

db::Recordset Drug::listPosted(const QString& admission, const QString& revenue)
{
    db::Connection& c = conn();
    // The card kind and the remarks of a return are this stand-in's own columns, which the
    // hospital's stock card on SQL Server does not hold: there a credit memo marks a return.
    const bool server = c.backend() == db::Backend::SqlServer;
    const QString kind = server ? QStringLiteral("COALESCE(CreditMemoNum, '') <> ''") : QStringLiteral("CardKind = 2");
    const QString remarks =
        server ? QStringLiteral("Remarks") : QStringLiteral("COALESCE(NULLIF(Remarks, ''), Extra27)");
    std::optional<db::sqltexts::NotForServer> embeddedOnly;
    if (!server)
        embeddedOnly.emplace();
    return c.query(
        QStringLiteral(
            "SELECT TransDate, CASE WHEN COALESCE(CreditMemoNum, '') <> '' THEN CreditMemoNum ELSE RefNum END AS "
            "RefNum, ItemID, Description, -COALESCE(Quantity, 0) AS Quantity, CASE WHEN %1 THEN "
            "'Returned' WHEN TransType = 'A' THEN 'ADJUSTED' ELSE 'ISSUED' END AS TransKind, NULL AS Price, "
            "Amount, LocationID, UserID, RefNum AS ChargeSlip, QtyIssued, PatientType, "
            "%2 AS Remarks FROM INVENTORY..tbInvStockCard WHERE IdNum = ? AND "
            "COALESCE(RevenueID, StockCardRevenueID) = ? ORDER BY TransDate")
            .arg(kind, remarks),
        {admission.trimmed(), revenue});
}

db::Recordset Drug::ListPostedDrugs(const QString& admission, int)
{
    return listPosted(admission, QStringLiteral("PH"));
}

db::Recordset Drug::ListPostedCSR(const QString& admission, int)
{
    return listPosted(admission, QStringLiteral("CS"));
}

void Drug::AppendStockCard(const StockCardLine& l)
{
    db::Connection& c = conn();
    // The card row and the stock it moves commit together: in the caller's transaction when
    // there is one (which a failure here rolls back whole), in one of their own otherwise.
    std::optional<db::Transaction> tx;
    if (!c.inTransaction())
        tx.emplace(c);
    const db::Recordset item = c.firstRows(QStringLiteral("SELECT DrugName FROM INVENTORY..tbInvLocationItem "
                                                          "WHERE ItemID = ? AND LocationID = ?"),
                                           1, {l.ItemID, l.LocationID});
    const QVariant name = item.isEmpty() ? QVariant() : item.value(QStringLiteral("DrugName"));
    if (c.backend() == db::Backend::SqlServer) {
        // The hospital's stock card is known by the columns that find the row again; the
        // other values of this stand-in stay out of a table that other systems own.
        c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (IdNum, ItemID, RefNum, CreditMemoNum) "
                                 "VALUES (?, ?, ?, ?)"),
                  {l.IdNum, l.ItemID, l.RefNum, l.CreditMemoNum});
    } else {
        const db::sqltexts::NotForServer embeddedOnly;
        c.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, "
                                 "Quantity, QtyIssued, Amount, UserID, Extra10, DoctorID, LocationID, Extra13, RoomID, "
                                 "Extra15, RevenueID, StockCardRevenueID, Extra18, TransType, Extra20, Extra21, "
                                 "PatientType, Extra23, CardKind, CreditMemoNum, Extra26, Extra27, EncoderID, "
                                 "Description) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?)"),
                  {l.HospNum,
                   l.IdNum,
                   l.ItemID,
                   transDate(l.TransDate),
                   l.RefNum,
                   -l.Quantity,
                   l.QtyIssued,
                   l.Amount.toString(),
                   l.UserID,
                   l.Extra10,
                   l.DoctorID,
                   l.LocationID,
                   l.Extra13,
                   l.RoomID,
                   l.Extra15,
                   l.RevenueID,
                   l.StockCardRevenueID,
                   l.Extra18,
                   l.TransType,
                   l.Extra20,
                   l.Extra21,
                   l.PatientType,
                   l.Extra23,
                   l.CardKind,
                   l.CreditMemoNum,
                   l.Extra26,
                   l.Extra27,
                   l.EncoderID,
                   name});
    }
    const int moved = c.execute(QStringLiteral("UPDATE INVENTORY..tbinvent SET OnHand = COALESCE(OnHand, 0) - ? "
                                               "WHERE ItemID = ? AND LocationID = ?"),
                                {l.Quantity, l.ItemID, l.LocationID});
    if (moved == 0)
        c.execute(QStringLiteral("INSERT INTO INVENTORY..tbinvent (ItemID, LocationID, OnHand) VALUES (?, ?, ?)"),
                  {l.ItemID, l.LocationID, -l.Quantity});
    if (tx)
        tx->commit();
}

} // namespace components
