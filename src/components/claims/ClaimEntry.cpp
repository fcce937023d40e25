#include "components/claims/ClaimEntry.h"

#include "core/AppContext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

ClaimEntryWindow::ClaimEntryWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ClaimEntryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto label = [this, form](QLabel*& l, const char* name, const QString& caption) {
        l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, l);
    };
    label(lblIdNum, "lblIdNum", QStringLiteral("Admission No. :"));
    label(lblHospital, "lblHospital", QStringLiteral("Hospital :"));
    label(lblAddress, "lblAddress", QStringLiteral("Address :"));
    label(lblStation, "lblStation", QStringLiteral("Station :"));
    label(lblEmployee, "lblEmployee", QStringLiteral("Employee :"));
    column->addLayout(form);
    auto* note = new QLabel(QStringLiteral("The claim form is filled in the insurer's own system."), this);
    note->setWordWrap(true);
    column->addWidget(note);
    auto* buttons = new QDialogButtonBox(this);
    cmdClose = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setMinimumWidth(420);
}

ClaimEntry::~ClaimEntry()
{
    delete window_.data();
}

ClaimEntry& ClaimEntry::instance(core::AppContext& ctx)
{
    if (!ctx.gClaimEntry)
        ctx.gClaimEntry = std::make_shared<ClaimEntry>();
    return *ctx.gClaimEntry;
}

void ClaimEntry::ShowEntry()
{
    if (!window_)
        window_ = new ClaimEntryWindow(QApplication::activeWindow());
    window_->setWindowTitle(Title);
    window_->lblIdNum->setText(IdNum);
    window_->lblHospital->setText(HospitalName);
    window_->lblAddress->setText(HospitalAddress);
    window_->lblStation->setText(StationID);
    window_->lblEmployee->setText(EmployeeCode);
    window_->show(); // nothing waits for the entry
    window_->raise();
    window_->activateWindow();
}

} // namespace components
