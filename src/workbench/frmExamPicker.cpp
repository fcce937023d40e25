#include "workbench/frmExamPicker.h"

#include "core/AppContext.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/ExamCheckList.h"
#include "workbench/ExamOrders.h"
#include "workbench/frmFinal.h"
#include "workbench/frmRemarks.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace workbench {

namespace {
constexpr int kTwipsPerPixel = 15;
}

frmExamPicker::frmExamPicker(core::AppContext& ctx, frmFinal& workbench, PickerSetup setup)
    : QDialog(&workbench), ctx_(ctx), workbench_(workbench), setup_(std::move(setup))
{
    setWindowTitle(setup_.caption);
    // A fixed border and no control box: Exit is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    resize(setup_.twips.width() / kTwipsPerPixel, setup_.twips.height() / kTwipsPerPixel);

    auto* v = new QVBoxLayout(this);
    list = new ExamCheckList(this);
    v->addWidget(list, 1);
    txtDept = new QLineEdit(this);
    txtDept->setVisible(false);
    cmdExit = new QPushButton(QStringLiteral("&Exit"), this);
    cmdExit->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    v->addLayout(buttons);

    connect(list, &ExamCheckList::lineClicked, this, [this](int index) {
        runListClick(ctx_, this, list, index, QStringLiteral("order the exam"), [&] { list_Click(index); });
    });
    ui::connectGuarded(ctx_, cmdExit, &QPushButton::clicked, this, QStringLiteral("close the exam list"),
                       [this] { cmdExit_Click(); });
}

void frmExamPicker::IsExamOrdered()
{
    alreadyOrdered = workbench_.IsExamOrdered(pickedLine);
}

void frmExamPicker::RemoveExamOrder()
{
    workbench_.RemoveExamOrder(pickedLine);
}

void frmExamPicker::list_Click(int index)
{
    pickedLine = list->lineText(index);
    IsExamOrdered();
    if (!list->isTicked(index)) {
        RemoveExamOrder();
        return;
    }
    auto& w = ctx_.workbench;
    db::Connection& c = ctx_.db();
    const QString admission = workbench_.txtId->text();
    const QString code = LineCode(pickedLine, false).trimmed();
    const std::optional<QString> pending = setup_.logBookPending
                                               ? PendingLogBookDate(c, admission, code)
                                               : PendingRequestDate(c, admission, code, setup_.department);
    if (pending) {
        ctx_.messages->show(this, PendingMessage(w.gPendingExamText, *pending, w.gPendingExamSuffix),
                            QStringLiteral("Message "), ui::Icon::None, ui::Buttons::Ok);
        list->replaceLine(index, pickedLine);
        return;
    }
    if (alreadyOrdered)
        return;

    {
        frmRemarks remarks(ctx_, this);
        if (setup_.specimenChoice) {
            // No exam of this department has laboratory specimens: the button
            // lists none, not those of an exam ordered before.
            remarks.setExamID(QString());
        } else {
            remarks.setDeptID(setup_.department);
            remarks.lblSpecimen[1]->setEnabled(false);
            remarks.cmdSpecimen->setEnabled(false);
        }
        ui::runModal(ctx_, remarks);
    }

    OrderRow row;
    row.dept = LineDepartment(pickedLine).trimmed();
    row.code = code;
    row.description = LineDescription(pickedLine).trimmed();
    if (setup_.lookUpAmount)
        row.amount = ExamAmount(c, row.dept, ctx_.patient.gRoomClassID, code);
    row.stat = w.gRequestStat;
    row.remarks = w.gRequestRemarks;
    row.list = setup_.listName;
    row.string = pickedLine;
    row.index = QString::number(index);
    row.specimen = w.gRequestSpecimen;
    workbench_.addOrder(row);
}

void frmExamPicker::cmdExit_Click()
{
    ExamCheckList* others = workbench_.othersList();
    const QString department = txtDept->text();
    const int count = others->count();
    for (int i = 0; i < count && i < others->count(); ++i)
        if (others->lineText(i).trimmed() == department.trimmed())
            others->replaceLine(i, department);
    done(QDialog::Accepted);
}

void frmExamPicker::reject() {}

void frmExamPicker::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void frmExamPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* owner = parentWidget();
    if (setup_.centred && owner)
        move(owner->frameGeometry().center() - rect().center());
    else if (!setup_.centred)
        move(3000 / kTwipsPerPixel, 1590 / kTwipsPerPixel);
}

// --- The six pickers ------------------------------------------------------------

frmAudio::frmAudio(core::AppContext& ctx, frmFinal& workbench)
    : frmExamPicker(ctx, workbench,
                    {QStringLiteral("Audiometry Examinations"), QStringLiteral("AU"), QStringLiteral("lstListAudio"),
                     QSize(4845, 7110), false, false, false, false, false}),
      lstListAudio(list), txtAUDept(txtDept), cmdAUexit(cmdExit)
{
}

frmHeart::frmHeart(core::AppContext& ctx, frmFinal& workbench)
    : frmExamPicker(ctx, workbench,
                    {QStringLiteral("Heart Station Examinations"), QStringLiteral("HS"), QStringLiteral("lstListHS"),
                     QSize(4620, 6930)}),
      lstListHS(list), txtHSDept(txtDept), cmdHSexit(cmdExit)
{
}

frmNuclear::frmNuclear(core::AppContext& ctx, frmFinal& workbench)
    : frmExamPicker(ctx, workbench,
                    {QStringLiteral("Nuclear Medicine Examinations"), QStringLiteral("NU"),
                     QStringLiteral("lstListNuclear"), QSize(4845, 6945), true, false, false, true, true}),
      lstListNuclear(list), txtNUDept(txtDept), cmdNUexit(cmdExit)
{
}

frmPTFile::frmPTFile(core::AppContext& ctx, frmFinal& workbench)
    : frmExamPicker(ctx, workbench,
                    {QStringLiteral("PTExaminations"), QStringLiteral("PT"), QStringLiteral("lstListPT"),
                     QSize(5010, 7215), true, false, true}),
      lstListPT(list), txtPtDept(txtDept), cmdPTExit(cmdExit)
{
}

frmRTfile::frmRTfile(core::AppContext& ctx, frmFinal& workbench)
    : frmExamPicker(ctx, workbench,
                    {QStringLiteral("Pulmonary Examinations"), QStringLiteral("PA"), QStringLiteral("lstListRTS"),
                     QSize(4845, 7380), true, true}),
      lstListRTS(list), txtRTdept(txtDept), cmdRTExit(cmdExit)
{
}

frmCTfile::frmCTfile(core::AppContext& ctx, frmFinal& workbench)
    : frmExamPicker(ctx, workbench,
                    {QStringLiteral("CT Scan Examinations"), QStringLiteral("CT"), QStringLiteral("lstListCT"),
                     QSize(5475, 7080)}),
      lstListCT(list), txtCtdept(txtDept), cmdCtexit(cmdExit)
{
}

} // namespace workbench
