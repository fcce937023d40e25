#include "packages/AdmissionPackagePicker.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ChargePricing.h"
#include "shared/PatientLookups.h"
#include "shared/clsUserLogs.h"
#include "shared/frmSpecimenEntry.h"
#include "ui/BoundGrid.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace packages {

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kStation = QStringLiteral("STATION");
const QString kPackagesProcedure = QStringLiteral("sp_Get_AdmPackages");
const QString kItemsProcedure = QStringLiteral("sp_Get_ADMPackage_Items");
const QVariant kStationArgument = 15;
const QString kNoStocks = QStringLiteral(" has no stocks left. The system can't process the specified item.");
const QColor kRed(0xFF, 0, 0); // &H000000FF

int px(int twips)
{
    return twips / kTwipsPerPixel;
}

// A picture of the item list: a red cross, or a green tick when checked.
QPixmap drawPicture(bool checked)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(checked ? QColor(0, 0x80, 0) : QColor(0xC0, 0, 0), 2.5));
    if (checked) {
        g.drawLine(2, 7, 6, 11);
        g.drawLine(6, 11, 12, 3);
    } else {
        g.drawLine(3, 3, 11, 11);
        g.drawLine(11, 3, 3, 11);
    }
    return p;
}

// The "Checked" and "Crossed" pictures, drawn once.
const QPixmap& picture(bool checked)
{
    static const QPixmap pictures[2] = {drawPicture(false), drawPicture(true)};
    return pictures[checked ? 1 : 0];
}

QTableWidgetItem* itemAt(QTableWidget* grid, int row, int col)
{
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    return item;
}

// The designed widths, widened where the headings or the cells need more.
void setWidths(QTableWidget* grid, const QList<int>& twips)
{
    for (int c = 0; c < twips.size() && c < grid->columnCount(); ++c) {
        grid->setColumnHidden(c, twips.at(c) == 0);
        if (twips.at(c) > 0)
            grid->setColumnWidth(c, px(twips.at(c)));
    }
    ui::widenToContents(grid);
}

// The rows of a procedure's result: result column k in list column k + 1.
// The list takes at least the result's columns.
QList<QStringList> listRows(const db::Recordset& rs, int columns)
{
    columns = std::max(columns, rs.fieldCount() + 1);
    QList<QStringList> out;
    for (int r = 0; r < rs.recordCount(); ++r) {
        QStringList row;
        row.append(QString());
        for (int c = 0; c < rs.fieldCount() && row.size() < columns; ++c)
            row.append(ui::boundCellText(rs.at(r, c)));
        while (row.size() < columns)
            row.append(QString());
        out.append(row);
    }
    return out;
}

void fill(QTableWidget* grid, const QList<QStringList>& rows, int columns)
{
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));
    grid->clearContents();
    grid->setColumnCount(columns);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columns; ++c)
            itemAt(grid, r, c)->setText(itemCell(rows.at(r), c));
}

// A number read as VB's Val reads a cell: its leading number, 0 when none.
double valueOf(const QString& text)
{
    return ui::leadingNumber(text).toString().toDouble();
}

} // namespace

AdmissionPackagePicker::AdmissionPackagePicker(core::AppContext& ctx, Twin twin, QWidget* parent)
    : QDialog(parent), ctx_(ctx), twin_(twin)
{
    setObjectName(listPicker() ? QStringLiteral("frmListPackage") : QStringLiteral("frmOPDPackage"));
    setWindowTitle(listPicker() ? QStringLiteral("HEMODIALYSIS PACKAGES") : QStringLiteral("GENERIC PACKAGE"));
    // A fixed single border without control box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(listPicker() ? QSize(px(10860), px(6675)) : QSize(px(10740), px(6690)));
    build();
}

frmListPackage::frmListPackage(core::AppContext& ctx, QWidget* parent)
    : AdmissionPackagePicker(ctx, Twin::ListPackage, parent)
{
}

frmOPDPackage::frmOPDPackage(core::AppContext& ctx, QWidget* parent)
    : AdmissionPackagePicker(ctx, Twin::OPDPackage, parent)
{
}

void AdmissionPackagePicker::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 6);

    // The banner with the title and the exit picture.
    auto* banner = new QWidget(this);
    banner->setAutoFillBackground(true);
    QPalette bp = banner->palette();
    bp.setColor(QPalette::Window, QColor(0x00, 0x33, 0x99));
    banner->setPalette(bp);
    auto* bannerRow = new QHBoxLayout(banner);
    lblPSI = new QLabel(windowTitle(), banner);
    lblPSI->setObjectName(QStringLiteral("lblPSI"));
    QFont titleFont = lblPSI->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    lblPSI->setFont(titleFont);
    lblPSI->setStyleSheet(QStringLiteral("color: white;"));
    bannerRow->addWidget(lblPSI, 1);
    for (int i = 0; i < 3; ++i) {
        imgLegend[i] = new QLabel(this);
        imgLegend[i]->setObjectName(QStringLiteral("imgLegend%1").arg(i));
        imgLegend[i]->installEventFilter(this);
    }
    imgLegend[1]->setParent(banner);
    imgLegend[1]->setText(QStringLiteral("X"));
    imgLegend[1]->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14pt;"));
    imgLegend[1]->setToolTip(QStringLiteral("Exit"));
    imgLegend[1]->setCursor(Qt::PointingHandCursor);
    bannerRow->addWidget(imgLegend[1]);
    outer->addWidget(banner);

    auto* body = new QGridLayout;
    body->setContentsMargins(8, 4, 8, 0);
    lblInfo[0] = new QLabel(QStringLiteral("LIST OF PACKAGES"), this);
    lblInfo[0]->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    lblInfo[1] = new QLabel(this);
    lblInfo[2] = new QLabel(this);
    for (int i = 0; i < 3; ++i)
        lblInfo[i]->setObjectName(QStringLiteral("lblInfo%1").arg(i));
    mshflexPackage = new QTableWidget(this);
    mshflexPackage->setObjectName(QStringLiteral("mshflexPackage"));
    mshflexPackageItems = new QTableWidget(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    for (QTableWidget* g : {mshflexPackage, mshflexPackageItems}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->verticalHeader()->setVisible(false);
    }
    mshflexPackageItems->setIconSize(QSize(14, 14));
    body->addWidget(lblInfo[0], 0, 0);
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(lblInfo[1], 1);
    infoRow->addWidget(lblInfo[2]);
    body->addLayout(infoRow, 0, 1);
    body->addWidget(mshflexPackage, 1, 0);
    body->addWidget(mshflexPackageItems, 1, 1);
    body->setColumnStretch(0, 4);
    body->setColumnStretch(1, 7);
    outer->addLayout(body, 1);

    // The guideline, the legend and the commands.
    const QStringList texts = {QStringLiteral("Click on the List of Packages to view the details."),
                               QStringLiteral("Selected Item"), QStringLiteral("Un-used Item"),
                               QStringLiteral("LEGEND:"), QStringLiteral("Guideline:")};
    for (int i = 0; i < 5; ++i) {
        lblMessage[i] = new QLabel(texts.at(i), this);
        lblMessage[i]->setObjectName(QStringLiteral("lblMessage%1").arg(i));
    }
    lblMessage[0]->setWordWrap(true); // the guideline takes two lines where the row is full
    lblMessage[3]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblMessage[4]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    imgLegend[2]->setPixmap(picture(true));
    imgLegend[0]->setPixmap(picture(false));
    cmdOption[0] = new QPushButton(QStringLiteral("Exit"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("Accept "), this);
    for (int i = 0; i < 2; ++i) {
        cmdOption[i]->setObjectName(QStringLiteral("cmdOption%1").arg(i));
        cmdOption[i]->setAutoDefault(false);
        cmdOption[i]->setMinimumSize(100, 34);
    }
    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(8, 0, 8, 0);
    foot->addWidget(lblMessage[4]);
    foot->addWidget(lblMessage[0]);
    foot->addSpacing(16);
    foot->addWidget(lblMessage[3]);
    foot->addWidget(imgLegend[2]);
    foot->addWidget(lblMessage[1]);
    foot->addWidget(imgLegend[0]);
    foot->addWidget(lblMessage[2]);
    foot->addStretch(1);
    foot->addWidget(cmdOption[1]);
    foot->addWidget(cmdOption[0]);
    outer->addLayout(foot);

    ui::connectGuarded(ctx_, mshflexPackage, &QTableWidget::cellClicked, this,
                       QStringLiteral("list the package's items"), [this](int row, int) { mshflexPackage_Click(row); });
    ui::connectGuarded(ctx_, mshflexPackageItems, &QTableWidget::cellClicked, this,
                       QStringLiteral("mark the package item"),
                       [this](int row, int) { mshflexPackageItems_Click(row); });
    for (int i = 0; i < 2; ++i)
        ui::connectGuarded(ctx_, cmdOption[i], &QPushButton::clicked, this, QStringLiteral("accept the package"),
                           [this, i] { cmdOption_Click(i); });
}

bool AdmissionPackagePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < 3; ++i)
            if (watched == imgLegend[i]) {
                imgLegend_Click(i);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

int AdmissionPackagePicker::ShowPicker()
{
    Form_Load();
    const QWidget* owner = parentWidget();
    const QRect area =
        listPicker() || !owner ? (screen() ? screen()->availableGeometry() : QRect()) : owner->frameGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
    return ui::runModal(ctx_, *this);
}

// --- opening ------------------------------------------------------------------

void AdmissionPackagePicker::Form_Load()
{
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    cmdOption[1]->setEnabled(false);
    items.clear();
    showItems();
    const db::Recordset rs = ctx_.db().callProcedure(kStation, kPackagesProcedure, {kStationArgument});
    packages = listRows(rs, 4);
    if (!listPicker()) {
        // Laid out before filling; the gross total shows only in the label.
        fill(mshflexPackage, {}, 4);
        mshflexPackage->setHorizontalHeaderLabels(
            {QString(), QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Gross Total")});
        setWidths(mshflexPackage, {0, 500, 2500, 0});
    }
    if (packages.isEmpty()) {
        mshflexPackage->setEnabled(false);
        if (listPicker())
            ctx_.messages->show(this, QStringLiteral("There is no Package Build in Ostrana Program.."),
                                QStringLiteral("Information"), ui::Icon::Information, ui::Buttons::Ok);
        return;
    }
    mshflexPackage->setEnabled(true);
    showPackages();
}

void AdmissionPackagePicker::showPackages()
{
    fill(mshflexPackage, packages, 4);
    mshflexPackage->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Description"),
                                               listPicker() ? QStringLiteral("Gross Total") : QString()});
    setWidths(mshflexPackage, {0, 500, 2500, listPicker() ? 1000 : 0});
}

// --- a package ---------------------------------------------------------------

void AdmissionPackagePicker::mshflexPackage_Click(int row)
{
    if (row < 0 || row >= packages.size())
        return;
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    cmdOption[1]->setEnabled(true);
    const QStringList& p = packages.at(row);
    if (listPicker()) {
        mshflexPackageItems->setEnabled(true);
        chosenCode_ = itemCell(p, 1);
    }
    LoadPackageItems(itemCell(p, 1));
    lblInfo[1]->setText(itemCell(p, 2));
    lblInfo[2]->setText(QStringLiteral("Gross: ") + itemCell(p, 3).trimmed());
    markPackageRow(row);
}

void AdmissionPackagePicker::markPackageRow(int row)
{
    mshflexPackage->setUpdatesEnabled(false);
    const QColor text = palette().color(QPalette::WindowText);
    for (int r = 0; r < mshflexPackage->rowCount(); ++r)
        for (int c = 1; c < mshflexPackage->columnCount(); ++c) {
            QTableWidgetItem* item = itemAt(mshflexPackage, r, c);
            QFont f = item->font();
            f.setUnderline(r == row);
            item->setFont(f);
            item->setForeground(r == row ? kRed : text);
        }
    mshflexPackage->setCurrentCell(row, 1);
    mshflexPackage->setUpdatesEnabled(true);
}

void AdmissionPackagePicker::LoadPackageItems(const QString& packageCode)
{
    const int columns = listPicker() ? 9 : 11;
    const QString code = packageCode.trimmed();
    QList<db::ProcArg> args{code};
    if (listPicker())
        args.append(kStationArgument);
    const db::Recordset rs = ctx_.db().callProcedure(kStation, kItemsProcedure, args);
    items = listRows(rs, columns);
    const bool any = !items.isEmpty();
    mshflexPackageItems->setEnabled(any);
    cmdOption[1]->setEnabled(any);

    if (!listPicker() && ctx_.surcharge.gIsAllowOPDShowLabSpecimen) {
        for (ItemRow& row : items) {
            if (itemCell(row, kItemRevenue) != QStringLiteral("LB"))
                continue;
            const QString exam = itemCell(row, kItemCode);
            shared::frmSpecimenEntry specimens(ctx_, this);
            specimens.setItemID(exam);
            specimens.LoadData();
            if (specimens.Morethan1())
                ui::runModal(ctx_, specimens);
            row[kItemNinth] = ctx_.workbench.gSpecimenID;
            row[kItemLabSection] = shared::GetLabSectionID(ctx_, exam);
        }
    }
    showItems();
    if (!listPicker())
        chosenCode_ = code;
}

void AdmissionPackagePicker::showItems()
{
    const int columns = listPicker() ? 9 : 11;
    mshflexPackageItems->setUpdatesEnabled(false);
    fill(mshflexPackageItems, items, columns);
    QStringList headers = {QString(),
                           QString(),
                           QStringLiteral("Code"),
                           QStringLiteral("Revenue"),
                           QStringLiteral("Description"),
                           QStringLiteral("Qty"),
                           QStringLiteral("Amt"),
                           QStringLiteral("Location"),
                           QString(),
                           QString(),
                           QString()};
    headers = headers.mid(0, columns);
    mshflexPackageItems->setHorizontalHeaderLabels(headers);
    setWidths(mshflexPackageItems, {0, 350, 600, 800, 3500, 400, 800, 0, 0, 0, 0});
    for (int r = 0; r < items.size(); ++r) {
        mshflexPackageItems->setRowHeight(r, px(280));
        // The text of the picture column is never read; it shows the picture only.
        itemAt(mshflexPackageItems, r, kItemPicture)->setText(QString());
        paintItemRow(r, false);
    }
    mshflexPackageItems->setUpdatesEnabled(true);
}

// The picture of the row by its mark and, when asked, the colour of its cells.
void AdmissionPackagePicker::paintItemRow(int row, bool colours)
{
    const QString mark = itemCell(items.at(row), kItemMark).trimmed();
    QTableWidgetItem* pic = itemAt(mshflexPackageItems, row, kItemPicture);
    if (mark == u'1')
        pic->setIcon(QIcon(picture(true)));
    else if (mark == u'2')
        pic->setIcon(QIcon(picture(false)));
    else
        pic->setIcon(QIcon());
    if (!colours)
        return;
    const QColor text = mark == u'1' ? palette().color(QPalette::WindowText) : kRed;
    for (int c = 1; c < mshflexPackageItems->columnCount(); ++c)
        itemAt(mshflexPackageItems, row, c)->setForeground(text);
}

void AdmissionPackagePicker::mshflexPackageItems_Click(int row)
{
    if (listPicker() && !ctx_.surcharge.gAllowPackageChecking)
        return;
    if (row < 0 || row >= items.size())
        return;
    ItemRow& item = items[row];
    while (item.size() <= kItemMark)
        item.append(QString());
    item[kItemMark] = item.at(kItemMark).trimmed() != u'1' ? QStringLiteral("1") : QStringLiteral("2");
    mshflexPackageItems->setUpdatesEnabled(false);
    itemAt(mshflexPackageItems, row, kItemMark)->setText(item.at(kItemMark));
    paintItemRow(row, true);
    mshflexPackageItems->setUpdatesEnabled(true);
}

bool AdmissionPackagePicker::NoPackageItemSelected() const
{
    return packages::NoPackageItemSelected(items);
}

// --- stock ---------------------------------------------------------------------

QString AdmissionPackagePicker::GetStockOnHand(const QString& location, const QString& itemCode)
{
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("select Isnull(Onhand,0)Onhand from INVENTORY..tbinvent where LocationID = ? and ItemID = ?"), 1,
        {location, itemCode});
    return rs.isEmpty() ? QStringLiteral("0") : ui::boundCellText(rs.value(QStringLiteral("Onhand")));
}

bool AdmissionPackagePicker::ValidateStockOnhand(const QString& location, const QString& itemCode,
                                                 const QString& quantity)
{
    const double onHand = valueOf(GetStockOnHand(location, itemCode));
    const double wanted = valueOf(quantity);
    return listPicker() ? wanted > onHand : wanted >= onHand;
}

QString AdmissionPackagePicker::stockRefusal()
{
    for (const ItemRow& row : items) {
        const QString location = itemCell(row, kItemLocation);
        if (valueOf(itemCell(row, kItemMark)) == 2 || location.isEmpty())
            continue;
        const QString code = itemCell(row, kItemCode);
        const QString quantity = itemCell(row, kItemQuantity);
        if (!ValidateStockOnhand(location, code, quantity))
            continue;
        const QString description = itemCell(row, kItemDescription);
        if (!listPicker() || valueOf(quantity) <= 0)
            return description + kNoStocks;
        // Read again: when the stock is no longer short, the item passes.
        if (valueOf(GetStockOnHand(location, code)) < valueOf(quantity))
            return QStringLiteral("Please enter quantity not greater than the stock onhand for this item : (") +
                   description + QStringLiteral(").");
    }
    return QString();
}

// --- the commands ---------------------------------------------------------------

void AdmissionPackagePicker::cmdOption_Click(int index)
{
    if (index == 0) {
        reject();
        return;
    }
    if ((!listPicker() || ctx_.surcharge.gAllowPackageChecking) && NoPackageItemSelected()) {
        ctx_.messages->show(this, QStringLiteral("Please select Package Items!"), QStringLiteral("Message"),
                            ui::Icon::Critical, ui::Buttons::Ok);
        return;
    }
    if (shared::ReadsAsTrue(ctx_.hospital.gAllowZeroOnHand)) {
        const QString refusal = stockRefusal();
        if (!refusal.isEmpty()) {
            ctx_.messages->show(this, refusal, QString(), ui::Icon::Information, ui::Buttons::Ok);
            return;
        }
    }
    if (!SourceGrid)
        throw std::runtime_error("the package picker has no grid to copy into");
    copyItems();
    if (listPicker()) {
        if (ctx_.flow.gPackageForReceivable)
            ctx_.flow.gReceivablePackageAdded = true;
        const QString employee = ctx_.session.gLoginEmployeeCode;
        shared::clsUserLogs::Update_LogFile(ctx_, employee, QStringLiteral("Click Accept Button On List Package;"));
        shared::UserLoginUpdate(ctx_, employee);
    } else {
        // Only now: no assessment carries a package whose items it lacks.
        ctx_.flow.gAssessPackageCode = chosenCode_;
    }
    accept();
}

void AdmissionPackagePicker::copyItems()
{
    if (listPicker()) {
        const CopyLayout layout = ctx_.flow.gPackageForReceivable ? CopyLayout::Receivable : CopyLayout::Charge;
        for (const ItemRow& row : items)
            if (itemCell(row, kItemMark).trimmed() == u'1')
                CopyItem(*SourceGrid, row, layout, chosenCode_);
        return;
    }
    const bool postCharges = ChargesType == QStringLiteral("Post Charges");
    const int current = mshflexPackage->currentRow();
    const QString code =
        postCharges && current >= 0 && current < packages.size() ? itemCell(packages.at(current), 1) : chosenCode_;
    for (const ItemRow& row : items) {
        if (itemCell(row, kItemMark) == u'1')
            CopyItem(*SourceGrid, row, postCharges ? CopyLayout::PostCharges : CopyLayout::Assessment, code);
        else if (postCharges && PackageGrid && itemCell(row, kItemMark).trimmed() == u'2')
            CopyUnusedItem(*PackageGrid, row, code);
    }
}

void AdmissionPackagePicker::imgLegend_Click(int)
{
    reject();
}

} // namespace packages
