#include "flowsheet/frmBuildMachine.h"

#include "components/codefinder/CodeLists.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "flowsheet/RecordGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace flowsheet {

namespace {

const QString kNew = QStringLiteral("New");

} // namespace

frmBuildMachine::frmBuildMachine(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // No control box: Close is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Build Machine"));
    setFixedSize(px(8355), px(6495) - 30);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);

    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setFixedWidth(px(3495));
    cmdSearch = new QPushButton(QStringLiteral("Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setFixedWidth(px(1575));

    Frame1 = new QGroupBox(QStringLiteral("Details"), this);
    MSHFlexGrid1 = newRecordGrid(Frame1);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    auto* details = new QVBoxLayout(Frame1);
    details->addWidget(MSHFlexGrid1);

    Frame2 = new QGroupBox(QStringLiteral("Information"), this);
    Label1 = new QLabel(QStringLiteral("Code"), Frame2);
    txtCode = new QLineEdit(Frame2);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setReadOnly(true);
    txtCode->setFixedWidth(px(855));
    Label2 = new QLabel(QStringLiteral("Description"), Frame2);
    txtDescription = new QLineEdit(Frame2);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    chkActive = new QCheckBox(QStringLiteral("Active"), Frame2);
    chkActive->setObjectName(QStringLiteral("chkActive"));
    auto* info = new QGridLayout(Frame2);
    info->addWidget(Label1, 0, 0);
    info->addWidget(Label2, 0, 1);
    info->addWidget(txtCode, 1, 0);
    info->addWidget(txtDescription, 1, 1);
    info->addWidget(chkActive, 2, 1, Qt::AlignRight);
    info->setColumnStretch(1, 1);

    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdEdit = new QPushButton(QStringLiteral("&Edit"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdSearch, cmdAdd, cmdSave, cmdEdit, cmdCancel, cmdClose}) {
        // Enter belongs to the search box; no button is the default.
        b->setAutoDefault(false);
        b->setDefault(false);
        if (b != cmdSearch) {
            b->setFixedSize(px(1335), px(615));
            buttons->addWidget(b);
        }
    }
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();

    auto* search = new QHBoxLayout;
    search->addWidget(txtSearch);
    search->addWidget(cmdSearch);
    search->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(Frame1, 3);
    layout->addWidget(Frame2, 2);
    layout->addLayout(buttons);

    setTabOrder(txtSearch, cmdSearch);
    setTabOrder(cmdSearch, MSHFlexGrid1);
    setTabOrder(MSHFlexGrid1, txtDescription);
    setTabOrder(txtDescription, chkActive);
    setTabOrder(chkActive, cmdAdd);
    setTabOrder(cmdAdd, cmdSave);
    setTabOrder(cmdSave, cmdEdit);
    setTabOrder(cmdEdit, cmdCancel);
    setTabOrder(cmdCancel, cmdClose);

    txtSearch->installEventFilter(this);
    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("search the machines"),
                       [this] { LoadData(); });
    ui::connectGuarded(ctx_, MSHFlexGrid1, &QTableWidget::cellClicked, this, QStringLiteral("show the machine"),
                       [this] { MSHFlexGrid1_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    ui::connectGuarded(ctx_, cmdSave, &QPushButton::clicked, this, QStringLiteral("save the machine"),
                       [this] { cmdSave_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // The window opens with the whole list.
    Frame2->setEnabled(true);
    chkActive->setChecked(false);
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdCancel->setEnabled(false);
    ui::guarded(ctx_, this, QStringLiteral("load the machines"), [this] { LoadData(); });
    txtSearch->setFocus();
}

void frmBuildMachine::Grid_Init()
{
    MSHFlexGrid1->setColumnCount(4);
    setGridWidths(MSHFlexGrid1, {0, 1000, 5000, 1500});
}

void frmBuildMachine::LoadData()
{
    Grid_Init();
    const db::Recordset rows = ctx_.db().query(
        QStringLiteral("Select Code,Description, Case When status = 1 then 'ACTIVE' else 'INACTIVE' End as Status "
                       "from HemoDialysis..tbHemoMachine where Description Like ? ESCAPE '\\'"),
        {components::codefinder::likeLiteral(txtSearch->text().trimmed()) + u'%'});
    if (rows.recordCount() <= 0) {
        MSHFlexGrid1->setEnabled(false);
        MSHFlexGrid1->clear();
        MSHFlexGrid1->setRowCount(0);
        return;
    }
    fillRecordGrid(MSHFlexGrid1, rows);
    MSHFlexGrid1->setEnabled(true);
}

QString frmBuildMachine::NextMachineCode()
{
    const db::Recordset rs = ctx_.db().query(
        QStringLiteral("Select isnull(max(cast(Code as int)),0) Code from HemoDialysis..tbHemoMachine"));
    return QString::number(rs.value(QStringLiteral("Code")).toLongLong() + 1);
}

void frmBuildMachine::MSHFlexGrid1_Click()
{
    const int row = MSHFlexGrid1->currentRow();
    if (row < 0)
        return;
    const QString code = gridText(MSHFlexGrid1, row, 1);
    txtCode->setText(code);
    txtDescription->setText(gridText(MSHFlexGrid1, row, 2));
    chkActive->setChecked(gridText(MSHFlexGrid1, row, 3) == QStringLiteral("ACTIVE"));
    cmdEdit->setEnabled(!code.isEmpty());
}

void frmBuildMachine::cmdAdd_Click()
{
    Frame2->setEnabled(true);
    txtCode->setText(kNew);
    txtDescription->clear();
    chkActive->setChecked(true);
    cmdSave->setEnabled(true);
    cmdCancel->setEnabled(true);
}

void frmBuildMachine::cmdEdit_Click()
{
    Frame2->setEnabled(true);
    cmdAdd->setEnabled(false);
    cmdSave->setEnabled(true);
    txtDescription->setFocus();
}

void frmBuildMachine::cmdCancel_Click()
{
    Frame2->setEnabled(false);
    txtCode->clear();
    txtDescription->clear();
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdCancel->setEnabled(false);
}

void frmBuildMachine::cmdSave_Click()
{
    const int status = chkActive->isChecked() ? 1 : 0;
    const QString description = txtDescription->text().trimmed();
    if (description.isEmpty()) {
        ctx_.messages->critical(this, QStringLiteral("Please enter Hemo Machine Description."),
                                QStringLiteral("Message"));
        return;
    }

    QString message;
    {
        // The new code is drawn and used under the write lock, so two workstations never share one.
        auto tx = ctx_.db().transaction();
        if (txtCode->text() == kNew) {
            ctx_.db().execute(
                QStringLiteral("Insert Into Hemodialysis..tbHemoMachine (Code, Description, Status) Values (?, ?, ?)"),
                {NextMachineCode(), description, status});
            message = QStringLiteral("Data successfully save...");
        } else {
            ctx_.db().execute(
                QStringLiteral("Update Hemodialysis..tbHemoMachine set Description = ?, Status = ? where Code = ?"),
                {description, status, txtCode->text().trimmed()});
            message = QStringLiteral("Data successfully Update...");
        }
        tx.commit();
    }
    ctx_.messages->information(this, message, QStringLiteral("Message"));
    LoadData();

    txtCode->clear();
    txtDescription->clear();
    chkActive->setChecked(false);
    Frame2->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdAdd->setEnabled(true);
}

bool frmBuildMachine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QStringLiteral("'"))
            return true;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ui::guarded(ctx_, this, QStringLiteral("search the machines"), [this] { LoadData(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBuildMachine::keyPressEvent(QKeyEvent* event)
{
    // Without a control box the window closes only through Close.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace flowsheet
