#include "shared/frmCMRemarks.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/BoundGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/WindowFit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace shared {

namespace {

constexpr int kRemarkColumn = 2;

} // namespace

QString MergeCMRemark(const QString& box, const QString& remark)
{
    // An empty remark is found in any text but an empty one, where it adds nothing.
    if (box.contains(remark.trimmed(), Qt::CaseSensitive))
        return box;
    if (!box.trimmed().isEmpty())
        return box + QStringLiteral(", ") + remark;
    return box + remark;
}

frmCMRemarks& frmCMRemarks::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmCMRemarks)
        ctx.gFrmCMRemarks = std::make_shared<frmCMRemarks>(ctx);
    return static_cast<frmCMRemarks&>(*ctx.gFrmCMRemarks);
}

frmCMRemarks::frmCMRemarks(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); // no control box
    setWindowTitle(QStringLiteral("CM Remarks"));
    setModal(true);
    setFixedSize(ui::twipsToPixels(4470), ui::twipsToPixels(4545));

    auto* band = new QWidget(this);
    band->setAutoFillBackground(true);
    band->setStyleSheet(QStringLiteral("background-color: #2f5f8f;"));
    lblDoctor = new QLabel(band);
    lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    lblDoctor->setStyleSheet(QStringLiteral("color: red; background: transparent; font-weight: bold;"));
    imgLegend1 = new QToolButton(band);
    imgLegend1->setObjectName(QStringLiteral("imgLegend1"));
    imgLegend1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    imgLegend1->setToolTip(QStringLiteral("Exit"));
    imgLegend1->setFixedSize(ui::twipsToPixels(360), ui::twipsToPixels(360));
    imgLegend1->setAutoRaise(true);
    auto* top = new QHBoxLayout(band);
    top->setContentsMargins(6, 4, 4, 4);
    top->addWidget(lblDoctor, 1);
    top->addWidget(imgLegend1, 0, Qt::AlignRight | Qt::AlignTop);
    connect(imgLegend1, &QToolButton::clicked, this, [this] { done(QDialog::Rejected); });

    mshFlexCMRemarks = new QTableWidget(this);
    mshFlexCMRemarks->setObjectName(QStringLiteral("mshFlexCMRemarks"));
    mshFlexCMRemarks->verticalHeader()->hide();
    mshFlexCMRemarks->verticalHeader()->setDefaultSectionSize(20);
    mshFlexCMRemarks->setWordWrap(false);
    mshFlexCMRemarks->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshFlexCMRemarks->setSelectionMode(QAbstractItemView::SingleSelection);
    mshFlexCMRemarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshFlexCMRemarks->horizontalHeader()->setStretchLastSection(true);
    mshFlexCMRemarks->installEventFilter(this);
    connect(mshFlexCMRemarks, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });

    fraMessage = new QGroupBox(QStringLiteral("Important Message"), this);
    fraMessage->setStyleSheet(
        QStringLiteral("QGroupBox { color: #006400; font-family: Arial; font-size: 9.75pt; font-weight: bold; }"));
    lblMsg = new QLabel(QStringLiteral("Double-click the list to select the CM Remark(s) or use the arrow keys "
                                       "Up/Down to choose then press Enter Key."),
                        fraMessage);
    lblMsg->setWordWrap(true);
    lblMsg->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 9pt; font-weight: normal; color: black;"));
    auto* msg = new QVBoxLayout(fraMessage);
    msg->addWidget(lblMsg);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(band);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(mshFlexCMRemarks, 1);
    body->addWidget(fraMessage);
    layout->addLayout(body, 1);
}

void frmCMRemarks::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("load the credit-memo remarks"), [this] { LoadCMRemarks(); });
}

void frmCMRemarks::LoadCMRemarks()
{
    QTableWidget* g = mshFlexCMRemarks;
    ui::setEmptyLayout(g, {}, 3);
    g->setColumnWidth(0, 0);
    g->setColumnHidden(0, true);
    g->setColumnWidth(1, ui::twipsToPixels(800));
    g->setColumnWidth(2, ui::twipsToPixels(2500));
    const db::Recordset rs =
        ctx_.db().callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Get_CMRemarks"), {7});
    if (rs.isEmpty()) {
        g->setEnabled(false);
    } else {
        ui::bindRecordset(g, rs, 1);
        g->setEnabled(true);
        g->setCurrentCell(0, 1);
        g->setFocus();
    }
    lblDoctor->setText(QStringLiteral("List of CM Remarks"));
}

void frmCMRemarks::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) // no key leaves the picker
        return;
    QDialog::keyPressEvent(event);
}

bool frmCMRemarks::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mshFlexCMRemarks && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && mshFlexCMRemarks->isEnabled() &&
            mshFlexCMRemarks->currentRow() >= 0) {
            pick(mshFlexCMRemarks->currentRow());
            return true;
        }
        if (k->key() == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCMRemarks::pick(int row)
{
    if (row < 0 || !mshFlexCMRemarks->isEnabled())
        return;
    selected_ = ui::cellText(mshFlexCMRemarks, row, kRemarkColumn);
    done(QDialog::Accepted);
}

} // namespace shared
