// Routines of the workbench that no control or caller uses: the older close
// and unload, the Enter-to-Tab key rule and the older Post Charges path.

#include "workbench/frmFinal.h"

#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "ui/Messages.h"
#include "workbench/frmExamPicker.h"

#include <QLineEdit>
#include <QTimer>

namespace workbench {

bool frmFinal::patientShown() const
{
    return !txtPatient->text().startsWith(QLatin1Char(' '));
}

void frmFinal::closePickersAndUnload(bool stopTimer)
{
    for (frmExamPicker* picker :
         std::initializer_list<frmExamPicker*>{ptPicker, ctPicker, rtPicker, heartPicker, nuclearPicker})
        if (picker)
            picker->hide();
    if (stopTimer)
        Timer1->stop();
    // The workbench may be gone after this: nothing follows it.
    done(QDialog::Rejected);
}

void frmFinal::Close_Workbench()
{
    if (patientShown())
        closePickersAndUnload(false);
}

bool frmFinal::EnterKeyToTab(int& KeyAscii)
{
    if (KeyAscii != 13)
        return false;
    KeyAscii = 0;
    focusNextChild();
    return true;
}

void frmFinal::Exit_IfLoaded()
{
    if (patientShown())
        cmdExit_Click();
}

void frmFinal::Unload_IfLoaded()
{
    if (patientShown())
        closePickersAndUnload(true);
}

void frmFinal::Post_ChargesChecked()
{
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (!finder)
        return;
    // The charge entry takes its patient from the posting numbers: the banner's.
    auto openChargeEntry = [this](bool focusEntryBox) {
        ctx_.patient.gPostingHospNum = txtPno->text();
        ctx_.patient.gPostingIdNum = txtId->text();
        if (ctx_.workbench.openOlderPostCharges)
            ctx_.workbench.openOlderPostCharges(focusEntryBox);
    };
    const QString id = txtId->text().trimmed();
    if (ctx_.workbench.patientSearchOption && ctx_.workbench.patientSearchOption(0)) {
        if (closedInComponent()) {
            showAccountClosed();
            return;
        }
        const components::FinderAdmission& a = finder->Admission();
        const bool bannerAdmission = a.IDNumber.trimmed() == id;
        if (!bannerAdmission || a.Room.RoomClassID.trimmed().isEmpty()) {
            ctx_.messages->critical(this,
                                    QStringLiteral("Patient Has Incomplete Admission Records! Please Refer to the "
                                                   "Admission Dept. To Check His/Her Record Especially the Room."),
                                    QStringLiteral("Message"));
            return;
        }
        openChargeEntry(true);
        return;
    }
    components::FinderOutPatient& visit = finder->PatientClass().clsOutPatient;
    // A visit that is not the banner's is opened afresh, never taken as it stands.
    const bool read =
        visit.IDNumber.trimmed() == id ? visit.Refresh() : visit.OpenOutPatient(id, txtPno->text().trimmed());
    if (read && !visit.BillingDate.isValid())
        openChargeEntry(false);
    else
        showAccountClosed();
}

} // namespace workbench
