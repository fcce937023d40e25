#pragma once

namespace components {

// The charge-slip list component (SlipLedger.SlipList). Start-up creates one
// and keeps it for the run; this program's windows list a patient's slips
// themselves, so nothing calls it and it offers nothing.
class SlipList {};

} // namespace components
