// The flow sheet's first grid's column and row operations; nothing calls them.

#include "flowsheet/frmHemoSheet.h"

#include "core/AppContext.h"
#include "ui/CellEditor.h"
#include "ui/Messages.h"

namespace flowsheet {

void frmHemoSheet::AddGridColumn()
{
    editor_->AddGridColumn();
}

void frmHemoSheet::AddGridRow()
{
    editor_->AddGridRow();
}

void frmHemoSheet::DeleteGridColumn()
{
    editor_->DeleteGridColumn(*ctx_.messages, this);
}

} // namespace flowsheet
