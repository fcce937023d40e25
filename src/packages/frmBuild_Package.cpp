#include "packages/frmBuild_Package.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/ChargePricing.h"
#include "shared/TextHelpers.h"
#include "shared/clsBuildPack.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace packages {

namespace {

const QString kHemodialysis = QStringLiteral("Hemodialysis");
const QString kInputCheck = QStringLiteral("Input Check");
const QString kInputName = QStringLiteral("Input Package Name...");
const QList<int> kColumnWidths = {200, 1000, 1000, 4000, 1000, 1000, 1000, 0, 0, 0, 0};

QLineEdit* upperCaseBox(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    components::KeyPressFilter::install(box, [](int key) { return shared::UpperCaseKey(key); });
    return box;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& name)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false); // Enter belongs to the boxes
    return b;
}

} // namespace

frmBuild_Package::frmBuild_Package(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmBuild_Package"));
    setWindowTitle(QStringLiteral("Build Package"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(780, 560);

    auto* layout = new QVBoxLayout(this);
    auto* band = new QLabel(QStringLiteral("Hemodialysis Package"), this);
    band->setObjectName(QStringLiteral("lblTitle"));
    band->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    band->setStyleSheet(QStringLiteral("background-color: #000080; color: white; padding: 6px; "
                                       "font-family: Verdana; font-size: 12pt; font-weight: bold;"));
    layout->addWidget(band);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1);

    // A tab's header, item frame and buttons.
    auto buildTab = [this](const QString& caption, QLineEdit*& code, QLineEdit*& name,
                           std::array<QRadioButton*, 2>& types, QLineEdit*& amount, QGroupBox*& frame,
                           ui::EntryGrid*& grid, const char* codeName, const char* nameName, const char* typeName,
                           const char* amountName, const char* frameName) {
        auto* page = new QWidget(SSTab1);
        SSTab1->addTab(page, caption);
        auto* v = new QVBoxLayout(page);
        auto* header = new QGridLayout;
        code = upperCaseBox(page, codeName, 5);
        code->setMaximumWidth(90);
        name = upperCaseBox(page, nameName);
        amount = new QLineEdit(page);
        amount->setObjectName(QString::fromLatin1(amountName));
        amount->setReadOnly(true);
        amount->setMaximumWidth(120);
        auto* typeFrame = new QGroupBox(QStringLiteral("Package Type"), page);
        auto* th = new QHBoxLayout(typeFrame);
        types[0] = new QRadioButton(QStringLiteral("HMO"), typeFrame);
        types[1] = new QRadioButton(QStringLiteral("NON - HMO"), typeFrame);
        for (int i = 0; i < 2; ++i) {
            types[i]->setObjectName(QString::fromLatin1(typeName) + QString::number(i));
            th->addWidget(types[i]);
        }
        header->addWidget(new QLabel(QStringLiteral("Package Code:"), page), 0, 0);
        header->addWidget(code, 0, 1);
        header->addWidget(new QLabel(QStringLiteral("Package Name:"), page), 1, 0);
        header->addWidget(name, 1, 1, 1, 2);
        header->addWidget(typeFrame, 0, 3, 2, 1);
        header->addWidget(new QLabel(QStringLiteral("Package Amount :"), page), 2, 0);
        header->addWidget(amount, 2, 1);
        header->setColumnStretch(2, 1);
        v->addLayout(header);
        frame = new QGroupBox(QStringLiteral("Examinations"), page);
        frame->setObjectName(QString::fromLatin1(frameName));
        auto* fl = new QVBoxLayout(frame);
        grid = new ui::EntryGrid(frame);
        grid->entry->setStyleSheet(QStringLiteral("background-color: cyan;"));
        fl->addWidget(grid);
        v->addWidget(frame, 1);
        return page;
    };

    QWidget* addPage = buildTab(QStringLiteral("Add Package"), txtPackageCode, txtPackagename, optPackageType,
                                txtPackageAmount, fraExams, entryGrid, "txtPackageCode", "txtPackagename",
                                "optPackageType", "txtPackageAmount", "fraExams");
    grdTable = entryGrid->table;
    grdTable->setObjectName(QStringLiteral("grdTable"));
    txtEntry = entryGrid->entry;
    auto* addButtons = new QHBoxLayout;
    addButtons->addStretch();
    const QStringList addCaptions = {QStringLiteral("&Save"), QStringLiteral("&Exit")};
    for (int i = 0; i < 2; ++i) {
        cmdPackage[i] = button(addPage, addCaptions[i], QStringLiteral("cmdPackage%1").arg(i));
        addButtons->addWidget(cmdPackage[i]);
        connect(cmdPackage[i], &QPushButton::clicked, this,
                [this, i] { guard(QStringLiteral("save the package"), [this, i] { cmdPackage_Click(i); }); });
    }
    static_cast<QVBoxLayout*>(addPage->layout())->addLayout(addButtons);

    QWidget* editPage =
        buildTab(QStringLiteral("Edit Package"), txtEditPack, txtEditPackName, optEditPackType, txtEditPackAmount,
                 Frame1, editGrid, "txtEditPack", "txtEditPackName", "optEditPackType", "txtEditPackAmount", "Frame1");
    mshFgEditPackage = editGrid->table;
    mshFgEditPackage->setObjectName(QStringLiteral("mshFgEditPackage"));
    txtEdit = editGrid->entry;
    txtEdit->setObjectName(QStringLiteral("txtEdit"));
    auto* editButtons = new QHBoxLayout;
    editButtons->addStretch();
    const QStringList editCaptions = {QStringLiteral("&Exit"), QStringLiteral("&Update"), QStringLiteral("&Add"),
                                      QStringLiteral("&Delete"), QStringLiteral("&View Package Code")};
    for (int i = 0; i < 5; ++i) {
        cmdEditPack[i] = button(editPage, editCaptions[i], QStringLiteral("cmdEditPack%1").arg(i));
        editButtons->addWidget(cmdEditPack[i]);
        connect(cmdEditPack[i], &QPushButton::clicked, this,
                [this, i] { guard(QStringLiteral("change the package"), [this, i] { cmdEditPack_Click(i); }); });
    }
    static_cast<QVBoxLayout*>(editPage->layout())->addLayout(editButtons);

    optPackageType[0]->setChecked(true);
    fraExams->setEnabled(false);
    Frame1->setEnabled(false);

    newPackage = std::make_unique<PackageGrid>(ctx_, entryGrid->model, state, false);
    editPackage = std::make_unique<PackageGrid>(ctx_, editGrid->model, state, true);
    newPackage->parent = this;
    editPackage->parent = this;
    newPackage->setTotal = [this](const QString& total) { txtPackageAmount->setText(total); };
    editPackage->setTotal = [this](const QString& total) { txtEditPackAmount->setText(total); };
    setUpGrid(entryGrid, *newPackage);
    setUpGrid(editGrid, *editPackage);

    connect(SSTab1, &QTabWidget::tabBarClicked, this,
            [this] { guard(QStringLiteral("show the tab"), [this] { SSTab1_Click(); }); });
    connect(txtPackageCode, &QLineEdit::returnPressed, this,
            [this] { guard(QStringLiteral("look the package code up"), [this] { txtPackageCode_Enter(); }); });
    connect(txtPackagename, &QLineEdit::textChanged, this, [this] { txtPackagename_Change(); });
    connect(txtPackagename, &QLineEdit::returnPressed, this,
            [this] { guard(QStringLiteral("enter the items"), [this] { txtPackagename_Enter(); }); });
    connect(txtEditPack, &QLineEdit::returnPressed, this,
            [this] { guard(QStringLiteral("load the package"), [this] { txtEditPack_Enter(); }); });
    for (int i = 0; i < 2; ++i) {
        connect(optPackageType[i], &QRadioButton::clicked, this, [this, i] { optPackageType_Click(i); });
        connect(optEditPackType[i], &QRadioButton::clicked, this, [this, i] { optEditPackType_Click(i); });
    }
}

frmBuild_Package::~frmBuild_Package() = default;

void frmBuild_Package::setUpGrid(ui::EntryGrid* grid, PackageGrid& rules)
{
    grid->handlerGuard = [this](const std::function<void()>& op) { guard(QStringLiteral("enter the item"), op); };
    // The cell follows the box at every change.
    connect(grid->entry, &QLineEdit::textEdited, this, [grid](const QString& text) {
        grid->model.setCell(grid->model.row(), grid->model.col(), text);
        grid->table->item(grid->model.row() - 1, grid->model.col())->setText(text);
    });
    // A click on a cell that is current already enters it again.
    connect(grid, &ui::EntryGrid::clicked, this, [this, grid, &rules](bool onBox) {
        if (onBox)
            return;
        if (rules.isEditGrid())
            ctx_.flow.gSelectedPackageItemCode = grid->model.cell(grid->model.row(), kCode);
        grid->run([&rules] { rules.EnterCell(); });
    });
    grid->entry->installEventFilter(this);
    grid->refresh();
    grid->setColumnWidthsTwips(kColumnWidths);
}

bool frmBuild_Package::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in a grid's box leaves the cell; it does not close the window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        for (auto [grid, rules] : {std::pair{entryGrid, newPackage.get()}, std::pair{editGrid, editPackage.get()}})
            if (watched == grid->entry) {
                grid->run([rules] { rules->KeyPress(27); });
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBuild_Package::guard(const QString& action, const std::function<void()>& op)
{
    ui::guarded(ctx_, this, action, op);
}

void frmBuild_Package::Form_Load()
{
    InitPackageGrid();
    InitEditPackageGrid();
    state.RowAddArmed = false;
}

void frmBuild_Package::InitPackageGrid()
{
    entryGrid->run([this] { newPackage->Init(); });
    entryGrid->setColumnWidthsTwips(kColumnWidths);
}

void frmBuild_Package::InitEditPackageGrid()
{
    editGrid->run([this] { editPackage->Init(); });
    editGrid->setColumnWidthsTwips(kColumnWidths);
}

bool frmBuild_Package::Check_Code(const QString& code) const
{
    return newPackage->Check_Code(code);
}

bool frmBuild_Package::Check_CodeEdit(const QString& code) const
{
    return editPackage->Check_Code(code);
}

void frmBuild_Package::SSTab1_Click()
{
    InitEditPackageGrid();
}

bool frmBuild_Package::SearchPackageItem(int tab, const QString& searchText)
{
    if (!ctx_.gCodeDialog)
        throw std::runtime_error("the code search component is not available");
    components::CodeDialog& d = *ctx_.gCodeDialog;
    d.SearchMode = true;
    d.OtherSectionID = ctx_.unit.gHemoPackageId;
    if (!d.SearchListing(searchText, 21))
        return false;
    const auto& r = d.OtherRevenueRecord();
    QLineEdit* code = tab == 0 ? txtPackageCode : txtEditPack;
    QLineEdit* name = tab == 0 ? txtPackagename : txtEditPackName;
    QLineEdit* amount = tab == 0 ? txtPackageAmount : txtEditPackAmount;
    code->setText(r.ResultCode);
    name->setText(r.OtherRevenue);
    amount->setText(shared::AmountText(r.RateA));
    return true;
}

void frmBuild_Package::txtPackageCode_Enter()
{
    if (txtPackageCode->text().isEmpty())
        SearchPackageItem(0, QString());
    if (components::SessionContext::instance(ctx_).IsNewPackageCode(txtPackageCode->text())) {
        txtPackagename->setFocus();
    } else {
        ctx_.messages->show(this, QStringLiteral("Package Code Already Exist!"), kInputCheck, ui::Icon::Warning,
                            ui::Buttons::Ok);
        txtPackageCode->setFocus();
    }
}

void frmBuild_Package::txtPackagename_Change()
{
    fraExams->setEnabled(!txtPackageCode->text().isEmpty());
}

void frmBuild_Package::txtPackagename_Enter()
{
    if (txtPackagename->text().isEmpty()) {
        ctx_.messages->show(this, kInputName, kHemodialysis, ui::Icon::Information, ui::Buttons::Ok);
        txtPackagename->setFocus();
        return;
    }
    if (!fraExams->isEnabled())
        return; // the box cannot take the focus in a disabled frame
    entryGrid->run([this] { newPackage->EnterCell(); });
}

void frmBuild_Package::chooseType(const std::array<QRadioButton*, 2>& types, QLineEdit* amount, int index)
{
    types[index]->setChecked(true);
    amount->setEnabled(index == 0);
    if (index == 1)
        amount->clear();
}

void frmBuild_Package::optPackageType_Click(int index)
{
    chooseType(optPackageType, txtPackageAmount, index);
}

void frmBuild_Package::optEditPackType_Click(int index)
{
    chooseType(optEditPackType, txtEditPackAmount, index);
}

void frmBuild_Package::storePackageHeader(const std::array<QRadioButton*, 2>& types, const QLineEdit* name,
                                          const QLineEdit* amount)
{
    components::SessionContext& s = components::SessionContext::instance(ctx_);
    if (types[0]->isChecked())
        s.strPackageType(QStringLiteral("1"));
    else if (types[1]->isChecked())
        s.strPackageType(QStringLiteral("0"));
    s.strPackageName(name->text());
    s.strPackageAmount(amount->text().isEmpty() ? QStringLiteral("0.00") : amount->text());
}

void frmBuild_Package::cmdPackage_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    QString code = txtPackageCode->text();
    if (txtPackagename->text().isEmpty()) {
        ctx_.messages->show(this, kInputName, kHemodialysis, ui::Icon::Information, ui::Buttons::Ok);
        txtPackagename->setFocus();
        return;
    }
    storePackageHeader(optPackageType, txtPackagename, txtPackageAmount);
    if (components::SessionContext::instance(ctx_).strPackageType() == u"1" && txtPackageAmount->text().isEmpty()) {
        ctx_.messages->show(this, QStringLiteral("Package Amount Left Blank..."), kHemodialysis, ui::Icon::Information,
                            ui::Buttons::Ok);
        return;
    }
    shared::clsBuildPack& store = shared::clsBuildPack::instance(ctx_);
    if (store.SaveBuildPackage(code, txtPackageCode->text(), shared::clsBuildPack::GridRows(entryGrid->model))) {
        InitPackageGrid();
        fraExams->setEnabled(false);
    }
}

void frmBuild_Package::txtEditPack_Enter()
{
    InitEditPackageGrid();
    const QString typed = txtEditPack->text();
    if (components::SessionContext::instance(ctx_).IsNewPackageCode(typed)) {
        if (!SearchPackageItem(1, typed)) {
            ctx_.messages->show(this, QStringLiteral("Package Does not Exists"), QString(), ui::Icon::Information,
                                ui::Buttons::Ok);
            return;
        }
    } else {
        Frame1->setEnabled(true);
    }
    const shared::BuildPackageLoad load = shared::clsBuildPack::instance(ctx_).LoadBuildPackage(txtEditPack->text());
    if (!load.found)
        return;
    if (load.packageType == u"1") {
        optEditPackType[0]->setChecked(true);
        txtEditPackAmount->setEnabled(true);
    } else if (load.packageType == u"0") {
        optEditPackType[1]->setChecked(true);
        txtEditPackAmount->setEnabled(false);
    }
    txtEditPackName->setText(load.packageName);
    txtEditPackAmount->setText(load.packageAmount);
    editGrid->run([this, &load] {
        ui::EntryGridModel& m = editGrid->model;
        int row = 1;
        for (const auto& r : load.rows) {
            m.setCell(row, kDepartment, r.department);
            m.setCell(row, kCode, r.itemCode);
            m.setCell(row, kParticular, r.description);
            m.setCell(row, kPrice, r.unitPrice);
            m.setCell(row, kQuantity, r.quantity);
            m.setCell(row, kAmount, r.amount);
            m.appendRow();
            m.setCell(m.rows() - 1, 0, QString());
            ++row;
        }
    });
}

void frmBuild_Package::cmdEditPack_Click(int index)
{
    editGrid->run([this] { editPackage->LeaveCell(); });
    shared::clsBuildPack& store = shared::clsBuildPack::instance(ctx_);
    QString code = txtEditPack->text();
    switch (index) {
    case 0:
        close();
        break;
    case 1:
    case 2:
        storePackageHeader(optEditPackType, txtEditPackName, txtEditPackAmount);
        // The stored rows are replaced in the save's own transaction, after its checks.
        if (store.SaveADDPackage(code, shared::clsBuildPack::GridRows(editGrid->model), true)) {
            InitEditPackageGrid();
            Frame1->setEnabled(false);
        }
        break;
    case 3: {
        {
            auto tx = ctx_.db().transaction();
            store.DeletePackage(code);
            tx.commit();
        }
        ctx_.messages->show(this, QStringLiteral("Package Successfully Deleted"), kInputCheck, ui::Icon::Information,
                            ui::Buttons::Ok);
        InitEditPackageGrid();
        Frame1->setEnabled(false);
        break;
    }
    case 4:
        components::SessionContext::instance(ctx_).ViewPackageCodes(this);
        break;
    default:
        break;
    }
}

void frmBuild_Package::reject()
{
    close();
}

void frmBuild_Package::closeEvent(QCloseEvent* event)
{
    if (!ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"), QString())) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::reject();
}

void OpenBuildPackage(core::AppContext& ctx, QWidget* parent)
{
    frmBuild_Package w(ctx, parent);
    w.Form_Load();
    ui::runModal(ctx, w);
}

} // namespace packages
