#include "components/session/SessionContext.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace components {

namespace {

// The read-only list of the stored package codes.
class PackageCodeList : public QDialog {
public:
    PackageCodeList(const db::Recordset& codes, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Package Codes"));
        auto* table = new QTableWidget(codes.recordCount(), 2, this);
        table->setObjectName(QStringLiteral("lstPackageCodes"));
        table->setHorizontalHeaderLabels({QStringLiteral("Package Code"), QStringLiteral("Package Name")});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        for (int row = 0; row < codes.recordCount(); ++row)
            for (int column = 0; column < 2; ++column)
                table->setItem(row, column, new QTableWidgetItem(codes.at(row, column).toString()));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(table);
        layout->addWidget(buttons);
        resize(420, 320);
    }
};

} // namespace

SessionContext::SessionContext(core::AppContext& ctx) : ctx_(ctx) {}

SessionContext& SessionContext::instance(core::AppContext& ctx)
{
    if (!ctx.gSessionContext)
        ctx.gSessionContext = std::make_shared<SessionContext>(ctx);
    return *ctx.gSessionContext;
}

db::Connection* SessionContext::ActiveConnection() const
{
    return activeConnection_ ? activeConnection_ : ctx_.session.gConnection;
}

db::Connection& SessionContext::packageConnection() const
{
    db::Connection* c = ActiveConnection();
    if (!c)
        throw std::logic_error("no database connection");
    return *c;
}

db::Recordset SessionContext::ViewPackageCodes(QWidget* parent)
{
    const db::Recordset codes = packageConnection().query(
        QStringLiteral("SELECT PackageCode, MAX(PackageName) AS PackageName FROM HEMODIALYSIS..tbHemoPackage "
                       "WHERE PackageCode IS NOT NULL GROUP BY PackageCode ORDER BY PackageCode"));
    PackageCodeList list(codes, parent);
    ui::runModal(ctx_, list);
    return codes;
}

bool SessionContext::IsNewPackageCode(const QString& strCode)
{
    return !IsPackageCode(strCode, 0);
}

bool SessionContext::IsPackageCode(const QString& strCode, int /*intMode*/)
{
    return !packageConnection()
                .firstRows(QStringLiteral("SELECT PackageCode FROM HEMODIALYSIS..tbHemoPackage WHERE PackageCode = ?"),
                           1, {strCode})
                .isEmpty();
}

} // namespace components
