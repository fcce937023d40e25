#include "packages/frmListPackageCharges.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/BoundGrid.h"
#include "ui/Modal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace packages {

namespace {
constexpr int kTwipsPerPixel = 15;
}

frmListPackageCharges::frmListPackageCharges(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmListPackageCharges"));
    setWindowTitle(QStringLiteral("Package Breakdown"));
    setFixedSize(7485 / kTwipsPerPixel, 3135 / kTwipsPerPixel + 24);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    fraPackage = new QGroupBox(this);
    fraPackage->setStyleSheet(QStringLiteral("QGroupBox { background-color: #FDF0DB; border: none; }"));
    auto* grid = new QGridLayout(fraPackage);
    lblExam = new QLabel(fraPackage);
    lblExam->setObjectName(QStringLiteral("lblExam"));
    lblExam->setFixedWidth(5505 / kTwipsPerPixel);
    QFont title(QStringLiteral("Times New Roman"), 12);
    title.setBold(true);
    title.setItalic(true);
    lblExam->setFont(title);
    lblExam->setStyleSheet(QStringLiteral("color: #0000C0; background: transparent;"));
    txtRefNum = new QLineEdit(fraPackage);
    txtRefNum->setObjectName(QStringLiteral("txtRefNum"));
    txtRefNum->setReadOnly(true);
    txtRefNum->setFixedWidth(1785 / kTwipsPerPixel);
    txtRefNum->setFont(QFont(QStringLiteral("Verdana"), 9));
    grdExams = new QTableWidget(fraPackage);
    grdExams->setObjectName(QStringLiteral("grdExams"));
    grdExams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdExams->verticalHeader()->setVisible(false);
    grid->addWidget(lblExam, 0, 0);
    grid->addWidget(txtRefNum, 0, 1, Qt::AlignRight);
    grid->addWidget(grdExams, 1, 0, 1, 2);
    outer->addWidget(fraPackage);
}

int frmListPackageCharges::ShowBreakdown()
{
    Form_Load();
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
    return ui::runModal(ctx_, *this);
}

void frmListPackageCharges::Form_Load()
{
    LoadPackageCharges();
    txtRefNum->setText(RefNum);
    lblExam->setText(PackageCode + QStringLiteral("- ") + PackageName);
}

void frmListPackageCharges::LoadPackageCharges()
{
    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("HEMODIALYSIS"), QStringLiteral("spKidney_GetPackageCharges"), {IdNum, RefNum, PackageCode});
    if (rs.isEmpty())
        return;
    ui::bindRecordset(grdExams, rs, 1);
    const int widths[] = {100, 1000, 3500, 900, 1500};
    for (int c = 0; c < 5 && c < grdExams->columnCount(); ++c)
        grdExams->setColumnWidth(c, widths[c] / kTwipsPerPixel);
}

void ShowPackageBreakdown(core::AppContext& ctx, QWidget* parent, const QString& idNum, const QString& refNum,
                          const QString& packageCode, const QString& packageName)
{
    frmListPackageCharges w(ctx, parent);
    w.IdNum = idNum;
    w.RefNum = refNum;
    w.PackageCode = packageCode;
    w.PackageName = packageName;
    w.ShowBreakdown();
}

} // namespace packages
