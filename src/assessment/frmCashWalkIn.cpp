#include "assessment/frmCashWalkIn.h"

namespace assessment {

void OpenCashPicker(core::AppContext&, QWidget*, const CashPickTarget*) {}

} // namespace assessment
