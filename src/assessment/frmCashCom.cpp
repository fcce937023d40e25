#include "assessment/frmCashCom.h"

#include "assessment/frmCashList.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace assessment {

namespace {

const QString kHemodialysis = QStringLiteral("Hemodialysis");
const QStringList kHeadings = {QString(),
                               QStringLiteral("REFERENCE"),
                               QStringLiteral("PATIENT NAME           "),
                               QStringLiteral("CODE"),
                               QStringLiteral("PROCEDURE           "),
                               QStringLiteral("AMOUNT")};
constexpr int kWidths[] = {1, 1200, 4000, 900, 2500, 1000};

void setWidths(QTableWidget* grid)
{
    for (int c = 0; c < grid->columnCount() && c < 6; ++c)
        grid->setColumnWidth(c, ui::twipsToPixels(kWidths[c]));
}

} // namespace

frmCashCom::frmCashCom(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmCashCom"));
    setWindowTitle(QStringLiteral("CASH COMMUNICATION"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);

    auto* banner = new QLabel(QStringLiteral("Cash Communication"), this);
    banner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    banner->setAutoFillBackground(true);
    banner->setStyleSheet(QStringLiteral("background-color: #0000FF; color: #FFFF00; padding-right: 12px;"));
    QFont bf(QStringLiteral("Verdana"));
    bf.setPointSize(18);
    bf.setBold(true);
    bf.setItalic(true);
    banner->setFont(bf);
    banner->setFixedHeight(ui::twipsToPixels(555));

    auto* nameLabel = new QLabel(QStringLiteral("Patient Name:"), this);
    QFont lf(QStringLiteral("Arial"));
    lf.setPointSizeF(9.75);
    nameLabel->setFont(lf);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));

    MSHFlexCashcom = new QTableWidget(this);
    MSHFlexCashcom->setObjectName(QStringLiteral("MSHFlexCashcom"));
    MSHFlexCashcom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexCashcom->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexCashcom->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexCashcom->verticalHeader()->hide();
    MSHFlexCashcom->setContextMenuPolicy(Qt::CustomContextMenu);

    cmdOption[1] = new QPushButton(QStringLiteral("Adjust"), this);
    cmdOption[0] = new QPushButton(QStringLiteral("Exit"), this);
    mnuMenu = new QMenu(QStringLiteral("Menu"), this);
    mnuAdjust = mnuMenu->addAction(QStringLiteral("Adjust"));

    auto* search = new QHBoxLayout;
    search->addWidget(nameLabel);
    search->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOption[1]);
    buttons->addWidget(cmdOption[0]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(banner);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(search);
    body->addWidget(MSHFlexCashcom, 1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(txtSearch, &QLineEdit::returnPressed, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("search the cash list"), [this] { txtSearch_Enter(); }); });
    connect(MSHFlexCashcom, &QTableWidget::cellDoubleClicked, this, [this] {
        ui::guarded(ctx_, this, QStringLiteral("open the cash list"), [this] { MSHFlexCashcom_DblClick(); });
    });
    connect(MSHFlexCashcom, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (MSHFlexCashcom->isEnabled())
            mnuMenu->popup(MSHFlexCashcom->viewport()->mapToGlobal(at));
    });
    for (int i = 0; i < 2; ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] {
            ui::guarded(ctx_, this, QStringLiteral("adjust the reference"), [this, i] { cmdOption_Click(i); });
        });
    connect(mnuAdjust, &QAction::triggered, this,
            [this] { ui::guarded(ctx_, this, QStringLiteral("adjust the reference"), [this] { mnuAdjust_Click(); }); });

    ui::fitToScreen(*this, QSize(ui::twipsToPixels(9990), ui::twipsToPixels(5985)));
}

void frmCashCom::setUpGrid()
{
    MSHFlexCashcom->setEnabled(true);
    ui::setEmptyLayout(MSHFlexCashcom, kHeadings, 6);
    setWidths(MSHFlexCashcom);
}

void frmCashCom::bindList(bool disableWhenEmpty)
{
    const db::Recordset rs = ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_HemoCashList"), {});
    MSHFlexCashcom->setEnabled(true);
    ui::bindRecordset(MSHFlexCashcom, rs, 1);
    setWidths(MSHFlexCashcom);
    if (disableWhenEmpty && MSHFlexCashcom->rowCount() == 0) {
        MSHFlexCashcom->setRowCount(1);
        MSHFlexCashcom->setEnabled(false);
    }
}

bool frmCashCom::listIsEmpty() const
{
    return MSHFlexCashcom->rowCount() == 1 && ui::cellText(MSHFlexCashcom, 0, 1).isEmpty();
}

void frmCashCom::Form_Load()
{
    setUpGrid();
    bindList(true);
}

void frmCashCom::txtSearch_Enter()
{
    // The search runs on any list that is not empty.
    if (txtSearch->text().isEmpty())
        return;
    if (listIsEmpty() || MSHFlexCashcom->rowCount() == 0) {
        ctx_.messages->show(this, QStringLiteral("There are no records found..."), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return;
    }
    const db::Recordset rs =
        ctx_.db().callProcedure(kHemodialysis, QStringLiteral("spKidney_HemoSearchCashList"), {txtSearch->text()});
    ui::bindRecordset(MSHFlexCashcom, rs, 1);
    setWidths(MSHFlexCashcom);
}

void frmCashCom::MSHFlexCashcom_DblClick()
{
    if (!MSHFlexCashcom->isEnabled())
        return;
    const int row = MSHFlexCashcom->currentRow();
    if (row < 0)
        return;
    frmCashList list(ctx_, parentWidget());
    list.txtCash->setText(ui::cellText(MSHFlexCashcom, row, 2).trimmed());
    components::SessionContext::instance(ctx_).strORRef(ui::cellText(MSHFlexCashcom, row, 1));
    close();
    ui::runModal(ctx_, list);
}

void frmCashCom::cmdOption_Click(int index)
{
    if (index == 0)
        close();
    else
        mnuAdjust_Click();
}

void frmCashCom::mnuAdjust_Click()
{
    const int row = std::max(MSHFlexCashcom->currentRow(), 0);
    components::SessionContext::instance(ctx_).GetPatientIdnum(ui::cellText(MSHFlexCashcom, row, 1));
    bindList(true);
}

void OpenCashCommunication(core::AppContext& ctx, QWidget* parent)
{
    components::SessionContext::instance(ctx).blnCash(true);
    frmCashCom window(ctx, parent);
    window.Form_Load();
    ui::runModal(ctx, window);
}

} // namespace assessment
