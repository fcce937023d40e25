// The treatment sheet's routines that nothing calls: the monitoring grid's
// column and row operations and the plain close.

#include "treatment/frmTreatmentSheet.h"

#include "core/AppContext.h"
#include "ui/CellEditor.h"
#include "ui/Messages.h"

namespace treatment {

void frmTreatmentSheet::AddGridColumn()
{
    editor_->AddGridColumn();
}

void frmTreatmentSheet::AddGridRow()
{
    editor_->AddGridRow();
}

void frmTreatmentSheet::DeleteGridColumn()
{
    editor_->DeleteGridColumn(*ctx_.messages, this);
}

void frmTreatmentSheet::closeSheet()
{
    close();
}

} // namespace treatment
