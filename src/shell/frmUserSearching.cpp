#include "shell/frmUserSearching.h"

#include "components/codefinder/CodeLists.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/ErrorBoundary.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace shell {

namespace {

// "LastName , FirstName", a missing part empty.
QString employeeName(const db::Recordset& rs, int row)
{
    return rs.at(row, QStringLiteral("LastName")).toString() + QStringLiteral(" , ") +
           rs.at(row, QStringLiteral("FirstName")).toString();
}

} // namespace

frmUserSearching::frmUserSearching(core::AppContext& ctx, const QString& code, QWidget* parent)
    : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("  User Searching"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    txtSearchID = new QLineEdit(code, this);
    txtSearchID->setObjectName(QStringLiteral("txtSearchID"));
    txtSearchName = new QLineEdit(this);
    txtSearchName->setObjectName(QStringLiteral("txtSearchName"));
    auto* lblID = new QLabel(QStringLiteral("Search Employee ID"), this);
    auto* lblName = new QLabel(QStringLiteral("Search Last Name"), this);
    lblID->setBuddy(txtSearchID);
    lblName->setBuddy(txtSearchName);

    auto* frame = new QGroupBox(this);
    mshflexList = new QTableWidget(0, 3, frame);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    mshflexList->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("EMPLOYEEID.#"), QStringLiteral("EMPLOYEE NAME")});
    mshflexList->setColumnHidden(0, true);
    mshflexList->setColumnWidth(1, 100);
    mshflexList->setColumnWidth(2, 400);
    mshflexList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mshflexList->horizontalHeader()->setStretchLastSection(true);
    mshflexList->verticalHeader()->hide();
    mshflexList->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexList->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(mshflexList);

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdSelect, cmdClose})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(lblID, 0, 0);
    grid->addWidget(txtSearchID, 0, 1);
    grid->addWidget(lblName, 1, 0);
    grid->addWidget(txtSearchName, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    resize(560, 380);

    for (QLineEdit* box : {txtSearchID, txtSearchName})
        box->installEventFilter(this);
    connect(cmdSelect, &QPushButton::clicked, this, &frmUserSearching::cmdSelect_Click);
    connect(mshflexList, &QTableWidget::cellDoubleClicked, this, &frmUserSearching::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmUserSearching::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (searched_)
        return;
    searched_ = true;
    ui::guarded(ctx_, this, QStringLiteral("search the employee"), [this] { SearchEmployeeById(txtSearchID->text()); });
}

bool frmUserSearching::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusOut)
        box->setText(box->text().trimmed());
    if (box && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            ui::guarded(ctx_, this, QStringLiteral("search the employee"), [this, box] {
                if (box == txtSearchID)
                    SearchEmployeeById(box->text());
                else
                    SearchEmployeeByName(box->text());
            });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmUserSearching::fill(const QString& sql, const QVariantList& params)
{
    mshflexList->setRowCount(0);
    const db::Recordset rs = ctx_.db().query(sql, params);
    for (int r = 0; r < rs.recordCount(); ++r) {
        mshflexList->insertRow(r);
        mshflexList->setItem(r, 1, new QTableWidgetItem(rs.at(r, QStringLiteral("EmployeeID")).toString()));
        mshflexList->setItem(r, 2, new QTableWidgetItem(employeeName(rs, r)));
    }
    if (mshflexList->rowCount() > 0)
        mshflexList->setCurrentCell(0, 1);
}

void frmUserSearching::SearchEmployeeById(const QString& code)
{
    // The code in any letter case, as the server's collation compares it; the pick is the code as stored.
    fill(QStringLiteral("select EmployeeID, LastName, FirstName from Password..tbpasswordmaster "
                        "where UPPER(employeeid) = UPPER(?)"),
         {code});
}

void frmUserSearching::SearchEmployeeByName(const QString& lastName)
{
    fill(QStringLiteral("select EmployeeID, LastName, FirstName from Password..tbPasswordMain "
                        "where OriginalDepartment in ('00','9') and LastNAme Like ? ESCAPE '\\' "
                        "order by LastName, FirstName"),
         {components::codefinder::likeLiteral(lastName) + u'%'});
}

void frmUserSearching::cmdSelect_Click()
{
    const int row = mshflexList->currentRow();
    auto text = [this, row](int column) {
        const QTableWidgetItem* item = row >= 0 ? mshflexList->item(row, column) : nullptr;
        return item ? item->text() : QString();
    };
    pickedCode = text(1);
    pickedName = text(2);
    accept();
}

} // namespace shell
