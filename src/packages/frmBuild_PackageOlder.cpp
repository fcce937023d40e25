// The package builder's routines that no control or caller uses.

#include "packages/frmBuild_Package.h"

#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "ui/Messages.h"

#include <QTableWidget>

namespace packages {

void frmBuild_Package::closePrompt()
{
    if (ctx_.messages->askOkCancel(this, QStringLiteral("Are you sure to close this program?"), QString()))
        QDialog::reject();
}

void frmBuild_Package::keyPressToGrid(int& KeyAscii)
{
    KeyAscii = components::KeyFilter().AllUppers(KeyAscii);
    if (KeyAscii == 13)
        grdTable->setFocus();
}

void frmBuild_Package::keyPressToCashPicker(int& KeyAscii)
{
    KeyAscii = components::KeyFilter().AllUppers(KeyAscii);
    if (KeyAscii != 13)
        return;
    if (ctx_.flow.openCashPicker)
        ctx_.flow.openCashPicker(this);
    if (grdTable->isEnabled())
        grdTable->setFocus();
}

void frmBuild_Package::optPatientType_Click(int index)
{
    static const char* const types[] = {"I", "O", "W"};
    if (index >= 0 && index < 3)
        ctx_.patient.gPatientType = QString::fromLatin1(types[index]);
}

} // namespace packages
