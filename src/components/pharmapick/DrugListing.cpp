#include "components/pharmapick/DrugListing.h"

#include "components/codefinder/CodeSearchWindow.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QLineEdit>

namespace components {

using codefinder::CodeList;
using codefinder::ListColumn;

DrugListing& DrugListing::instance(core::AppContext& ctx)
{
    if (!ctx.gDrugListing)
        ctx.gDrugListing = std::make_shared<DrugListing>(ctx);
    return *ctx.gDrugListing;
}

DrugListing& DrugListing::picker(core::AppContext& ctx)
{
    if (!ctx.gDrugPicker) {
        if (ctx.hospital.gPharmacyByGeneric)
            ctx.gDrugPicker = std::make_shared<GenericListing>(ctx);
        else
            ctx.gDrugPicker = std::make_shared<DrugListing>(ctx);
    }
    return *ctx.gDrugPicker;
}

CodeList GenericListing::genericList(const QString& title)
{
    CodeList list;
    list.number = -1;
    list.title = title.trimmed().isEmpty() ? QStringLiteral("Generic Names") : title;
    list.table = QStringLiteral("INVENTORY..tbInvGeneric");
    list.codeColumn = QStringLiteral("GenericID");
    list.nameColumn = QStringLiteral("GenericName");
    list.columns = {ListColumn{QStringLiteral("GenericID"), QStringLiteral("Code")},
                    ListColumn{QStringLiteral("GenericName"), QStringLiteral("Generic Name")},
                    ListColumn{QStringLiteral("ClassificationName"), QStringLiteral("Classification")}};
    return list;
}

CodeList DrugListing::itemList(const QString& title)
{
    CodeList list;
    list.number = -1;
    list.title = title.trimmed().isEmpty() ? QStringLiteral("Medicines and Supplies") : title;
    list.table = QStringLiteral("INVENTORY..tbInvLocationItem");
    list.codeColumn = QStringLiteral("ItemID");
    list.nameColumn = QStringLiteral("DrugName");
    list.sectionColumn = QStringLiteral("LocationID");
    list.columns = {ListColumn{QStringLiteral("ItemID"), QStringLiteral("Code")},
                    ListColumn{QStringLiteral("DrugName"), QStringLiteral("Description")},
                    ListColumn{QStringLiteral("SellingPriceIn"), QStringLiteral("In-Patient Price"), true},
                    ListColumn{QStringLiteral("SellingPriceOut"), QStringLiteral("Out-Patient Price"), true}};
    return list;
}

db::Recordset DrugListing::searchItems(db::Connection& c, const QString& location, const QString& text, int maxRows)
{
    return codefinder::searchRows(c, itemList(QString()), text, location.trimmed(), maxRows);
}

QString DrugListing::ShowList(const QLineEdit* box, bool unused, QString& location)
{
    return ShowList(box ? box->text() : QString(), unused, location);
}

QString DrugListing::ShowList(const QLineEdit* box, bool unused)
{
    QString any;
    return ShowList(box, unused, any);
}

QString DrugListing::ShowList(const QString& searchText, bool, QString& location)
{
    db::Connection& c = Connection ? *Connection : ctx_.db();
    CodeList list = this->list();
    const QString section = location.trimmed();
    if (section.isEmpty())
        list.sectionColumn.clear(); // no location: the items of every location
    codefinder::CodeSearchWindow window(ctx_, c, list, section, QApplication::activeWindow());
    window.search(searchText.trimmed());
    if (ui::runModal(ctx_, window) != QDialog::Accepted || window.pickedRow() < 0)
        return QString();
    return window.rows().at(window.pickedRow(), list.codeColumn).toString().trimmed();
}

} // namespace components
