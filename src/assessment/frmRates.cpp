#include "assessment/frmRates.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/clsRevenueCode.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/WindowFit.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace assessment {

frmRates::frmRates(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmRates"));
    setWindowTitle(QStringLiteral("List of Rates"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(ui::twipsToPixels(10020), ui::twipsToPixels(6495));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 6);
    auto* band = new QLabel(QStringLiteral("List of Rates     "), this);
    band->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bandFont(QStringLiteral("Arial"), 10, QFont::Bold);
    bandFont.setItalic(true);
    band->setFont(bandFont);
    band->setStyleSheet(QStringLiteral("background: #000080; color: #C0FFFF; padding: 6px;"));
    v->addWidget(band);

    auto* search = new QHBoxLayout;
    search->setContentsMargins(8, 4, 8, 0);
    search->addWidget(new QLabel(QStringLiteral("Select Revenue Center"), this));
    txtRevenueID = new QLineEdit(this);
    txtRevenueID->setObjectName(QStringLiteral("txtRevenueID"));
    txtRevenueID->setFixedWidth(ui::twipsToPixels(915));
    search->addWidget(txtRevenueID);
    cmdSearch = new QPushButton(QStringLiteral("..."), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch->setFixedWidth(28);
    cmdSearch->setAutoDefault(false);
    search->addWidget(cmdSearch);
    txtRevenueCenter = new QLineEdit(this);
    txtRevenueCenter->setObjectName(QStringLiteral("txtRevenueCenter"));
    txtRevenueCenter->setEnabled(false);
    search->addWidget(txtRevenueCenter, 1);
    v->addLayout(search);

    fraList = new QGroupBox(this);
    fraList->setObjectName(QStringLiteral("fraList"));
    QFont frameFont = font();
    frameFont.setItalic(true);
    fraList->setFont(frameFont);
    fraList->setStyleSheet(QStringLiteral("QGroupBox { color: #000080; }"));
    auto* inner = new QVBoxLayout(fraList);
    grdRates = new QTableWidget(fraList);
    grdRates->setObjectName(QStringLiteral("grdRates"));
    grdRates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRates->verticalHeader()->hide();
    grdRates->verticalHeader()->setDefaultSectionSize(20);
    QFont plain = font();
    grdRates->setFont(plain);
    inner->addWidget(grdRates);
    auto* frameRow = new QHBoxLayout;
    frameRow->setContentsMargins(8, 0, 8, 0);
    frameRow->addWidget(fraList);
    v->addLayout(frameRow, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    bottom->addWidget(cmdClose);
    bottom->setContentsMargins(8, 0, 8, 0);
    v->addLayout(bottom);

    ui::connectGuarded(ctx_, txtRevenueID, &QLineEdit::returnPressed, this, QStringLiteral("list the rates"),
                       [this] { cmdSearch_Click(); });
    ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("list the rates"),
                       [this] { cmdSearch_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

void frmRates::Form_Load()
{
    txtRevenueID->clear();
    txtRevenueCenter->clear();
    fraList->setTitle(QString());
    ui::setEmptyLayout(grdRates, {}, 8);
    grdRates->setColumnWidth(0, ui::twipsToPixels(300));
    grdRates->setColumnWidth(2, ui::twipsToPixels(3000));
}

void frmRates::Form_Activate()
{
    move(0, 0);
}

bool frmRates::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        Form_Activate();
    return QDialog::event(e);
}

void frmRates::cmdSearch_Click()
{
    shared::clsRevenueCode revenue(ctx_);
    if (!revenue.ValidateRevenue(txtRevenueID->text(), this))
        return;
    txtRevenueID->setText(revenue.RevenueID());
    txtRevenueCenter->setText(revenue.Revenue());
    if (revenue.WithItems() == u"Y") {
        fraList->setTitle(revenue.Revenue());
        const db::Recordset rs = ctx_.db().callProcedure(QStringLiteral("Hemodialysis"),
                                                         QStringLiteral("spKidney_Rates"), {revenue.RevenueID()});
        ui::setEmptyLayout(grdRates, {}, 8);
        if (!rs.isEmpty())
            ui::bindRecordset(grdRates, rs, 1);
        grdRates->setColumnWidth(0, ui::twipsToPixels(300));
        grdRates->setColumnWidth(2, ui::twipsToPixels(3000));
        return;
    }
    ui::setEmptyLayout(grdRates, {}, 8);
    ctx_.messages->show(this, revenue.Revenue() + QStringLiteral(" does not have items."), QString(), ui::Icon::Warning,
                        ui::Buttons::Ok);
}

void frmRates::cmdClose_Click()
{
    close();
}

} // namespace assessment
