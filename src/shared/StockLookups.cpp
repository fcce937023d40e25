#include "shared/StockLookups.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "shared/PatientLookups.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace shared {

namespace {

const QString kInventory = QStringLiteral("INVENTORY");

// A typed input value of a procedure command.
db::ProcArg input(const QString& name, const QVariant& value, QMetaType::Type type, int size = 0)
{
    db::ProcArg a(value);
    a.name = name;
    a.type = type;
    a.size = size;
    return a;
}

// The embedded form of a procedure is a script whose values are :p1 ... :pN;
// its header names each of them, so the highest N is the parameter count.
int embeddedParamCount(const QString& database, const QString& procedure)
{
    QDirIterator it(QStringLiteral(":/database/procedures"), {QStringLiteral("*.sql")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (fi.dir().dirName().compare(database, Qt::CaseInsensitive) != 0 ||
            fi.completeBaseName().compare(procedure, Qt::CaseInsensitive) != 0)
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        static const QRegularExpression param(QStringLiteral(":[pP](\\d+)\\b"));
        int highest = 0;
        for (const auto& m : param.globalMatch(QString::fromUtf8(f.readAll())))
            highest = qMax(highest, m.captured(1).toInt());
        return highest;
    }
    return 0;
}

} // namespace

QString GetStockCardRevenueID(core::AppContext& ctx, const QString& locationId)
{
    const db::Recordset rs = UserConnection(ctx).firstRows(
        QStringLiteral("Select Isnull(StockCardRevenueID,'') As StockCardRevenueID From BUILD_FILE..TBCOREVENUECODE "
                       "Where LocationID = ?"),
        1, {locationId.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("StockCardRevenueID"));
}

QString GetInventoryType(core::AppContext& ctx, const QString& locationId)
{
    const db::Recordset rs = UserConnection(ctx).firstRows(
        QStringLiteral("Select Isnull(InventoryType,'') As InventoryType From INVENTORY..tbInvLocation "
                       "Where LocationID = ?"),
        1, {locationId.trimmed()});
    const QString type = rs.isEmpty() ? QString() : rs.text(QStringLiteral("InventoryType"));
    if (!type.trimmed().isEmpty())
        return type;
    const QString stockCard = GetStockCardRevenueID(ctx, locationId);
    if (stockCard == QStringLiteral("CS"))
        return QStringLiteral("C");
    if (stockCard == QStringLiteral("PH"))
        return QStringLiteral("P");
    return type;
}

bool CreditMemoExists(core::AppContext& ctx, const QString& creditMemoNum)
{
    return !UserConnection(ctx)
                .firstRows(QStringLiteral("Select IdNum from INVENTORY..tbInvStockCard Where CreditMemoNum = ?"), 1,
                           {creditMemoNum.trimmed()})
                .isEmpty();
}

void AppendCreditMemo(core::AppContext& ctx, const QString& userId, const QString& refNum, const QString& description,
                      double quantity, const core::Money& amount, const QString& chargeSlip, int quantityIssued,
                      const QString& idNum)
{
    UserConnection(ctx).callProcedure(
        kInventory, QStringLiteral("Pharma_AppendCM"),
        {input(QStringLiteral("strUserID"), userId, QMetaType::QString, 10),
         input(QStringLiteral("strRefNum"), refNum, QMetaType::QString, 10),
         input(QStringLiteral("strDescription"), description.left(90), QMetaType::QString, 90),
         input(QStringLiteral("intQuantity"), quantity, QMetaType::Double),
         input(QStringLiteral("monQuantity"), QVariant::fromValue(amount), QMetaType::QString),
         input(QStringLiteral("strChargeSlip"), chargeSlip, QMetaType::QString, 10),
         input(QStringLiteral("intQtyIssued"), quantityIssued, QMetaType::Int),
         input(QStringLiteral("strIdNum"), idNum, QMetaType::QString, 10)});
}

void EraseCreditMemo(core::AppContext& ctx, const QString& userId, const QString& idNum, const QString& refNum)
{
    UserConnection(ctx).callProcedure(kInventory, QStringLiteral("Pharma_EraseCM"),
                                      {input(QStringLiteral("strID"), userId, QMetaType::QString, 10),
                                       input(QStringLiteral("strIdNum"), idNum, QMetaType::QString, 10),
                                       input(QStringLiteral("strRefNum"), refNum, QMetaType::QString, 10)});
}

int GetProcParamCount(core::AppContext& ctx, const QString& database, const QString& procedure)
{
    db::Connection& c = UserConnection(ctx);
    if (c.backend() == db::Backend::Embedded)
        return embeddedParamCount(database, procedure);
    // The catalogue of the named database, read without USE so that the
    // connection's current database does not change. The database name is
    // program text, checked before it goes into the statement.
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString sql =
        QStringLiteral("select COUNT(1) as ParamCount from %1.information_schema.parameters where specific_name = ?")
            .arg(database);
    if (!ident.match(database).hasMatch())
        throw db::Error(QStringLiteral("count the parameters of %1").arg(procedure), sql,
                        QStringLiteral("invalid database name"));
    const db::Recordset rs = c.firstRows(sql, 1, {procedure});
    return rs.isEmpty() ? 0 : rs.at(0, QStringLiteral("ParamCount")).toInt();
}

} // namespace shared
