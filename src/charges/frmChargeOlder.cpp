// The charge entry's older controls and ways in: the hidden twins of Save and
// Print/Save, the timer over the hidden picture, the older Post Charges
// opening, and the receivable window's Clear without its log-in remark.

#include "charges/frmCharge.h"
#include "charges/frmPostReceivable.h"

#include "core/AppContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace charges {

void frmCharge::buildOlderControls()
{
    const std::pair<int, QString> captions[] = {{0, QStringLiteral("&Save")}, {5, QStringLiteral("&Print/Save")}};
    for (const auto& [index, caption] : captions) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(index));
        b->setAutoDefault(false);
        b->setVisible(false); // outside the visible area
        Command1[index] = b;
        connect(b, &QPushButton::clicked, this, [this, index] {
            guard(QStringLiteral("carry out the command"), [this, index] { vkCommand1_Click(index); });
        });
    }
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setVisible(false);
    ImageList1 = {QPixmap(QStringLiteral(":/resources/images/postcharge.png")),
                  QPixmap(QStringLiteral(":/resources/images/cash.png"))};
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &frmCharge::Timer1_Timer);
    Timer1->start();
}

void frmCharge::Timer1_Timer()
{
    if (ImageList1.size() < 2)
        return;
    // The picture that is not shown now (the first one at the start).
    const bool first = Picture1->pixmap().cacheKey() != ImageList1[0].cacheKey();
    Picture1->setPixmap(ImageList1[first ? 0 : 1]);
}

void frmCharge::clearCurrentRow()
{
    ui::EntryGridModel& m = entryGrid->model;
    entryGrid->run([&m] {
        m.DeleteRow(m.row());
        m.Renumber();
        m.ComputeGrandTotal();
    });
    txtEntry->setFocus();
}

void frmCharge::ShowPostChargesWindow(core::AppContext& ctx, bool focusEntryBox)
{
    frmCharge& w = instance(ctx);
    w.ensureLoaded();
    w.lblDeptCode->setText(ctx.station.gDepartmentCode);
    w.setWindowTitle(QStringLiteral("POST CHARGES"));
    w.setModal(false);
    w.show();
    w.raise();
    w.activateWindow();
    if (focusEntryBox)
        w.txtEntry->setFocus();
}

void frmPostReceivable::btnClear()
{
    clearCurrentRow();
}

} // namespace charges
