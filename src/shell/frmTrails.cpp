#include "shell/frmTrails.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "patients/PatientListCells.h"
#include "ui/ErrorBoundary.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// A list row that sorts its date column by the moment, not by its text.
class TrailItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 0) {
            const QDateTime a = data(0, Qt::UserRole).toDateTime();
            const QDateTime b = other.data(0, Qt::UserRole).toDateTime();
            if (a.isValid() && b.isValid() && a != b)
                return a < b;
        }
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

QDateEdit* todayPicker(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(QDate::currentDate(), parent);
    d->setObjectName(QLatin1String(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    return d;
}

frmTrails::frmTrails(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("User Audit Trails"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* top = new QGroupBox(this);
    auto* lblUser = new QLabel(QStringLiteral("User ID :"), top);
    txtUserID = new QLineEdit(top);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    lblUser->setBuddy(txtUserID);
    auto* lblFrom = new QLabel(QStringLiteral("From"), top);
    auto* lblTo = new QLabel(QStringLiteral("To"), top);
    dptStart = todayPicker(top, "dptStart");
    dptEnd = todayPicker(top, "dptEnd");
    cmdPrint = new QPushButton(QStringLiteral("&Search Logs"), top);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(false);
    auto* grid = new QGridLayout(top);
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(txtUserID, 0, 1);
    grid->addWidget(lblFrom, 0, 2);
    grid->addWidget(dptStart, 0, 3);
    grid->addWidget(lblTo, 0, 4);
    grid->addWidget(dptEnd, 0, 5);
    grid->addWidget(cmdPrint, 0, 6);

    auto* details = new QGroupBox(QStringLiteral("   User Log Details"), this);
    ListView1 = new QTreeWidget(details);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setColumnCount(0);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setStretchLastSection(false);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(ListView1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(details, 1);
    setFixedSize(920, 520);

    ui::connectGuarded(ctx_, cmdPrint, &QPushButton::clicked, this, QStringLiteral("search the audit trail"),
                       [this] { LoadAuditTrail(); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmTrails::ListView1_ColumnClick);
}

void frmTrails::LoadAuditTrail()
{
    // Read first: a failed search leaves the rows of the last one.
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("Clinical_area"), QStringLiteral("LoadUserLogs"),
                                {dptStart->date(), dptEnd->date(), QStringLiteral("HD"), txtUserID->text().trimmed()});

    ListView1->clear();
    ListView1->setHeaderLabels({QStringLiteral("Trans. Date #"), QStringLiteral("Remarks #")});
    ListView1->setColumnWidth(0, 3000 / 15);
    ListView1->setColumnWidth(1, 10000 / 15);
    QList<QTreeWidgetItem*> items;
    items.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r) {
        const QVariant when = rs.at(r, QStringLiteral("TransDate"));
        auto* item = new TrailItem;
        item->setText(0, patients::listCellText(when));
        item->setData(0, Qt::UserRole, db::toDateTime(when));
        item->setText(1, rs.at(r, QStringLiteral("Remarks")).toString());
        items.append(item);
    }
    ListView1->addTopLevelItems(items);
    if (sorted_)
        ListView1->sortItems(sortKey_, sortOrder_);
}

void frmTrails::ListView1_ColumnClick(int column)
{
    sortKey_ = column;
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sorted_ = true;
    ListView1->sortItems(sortKey_, sortOrder_);
}

} // namespace shell
