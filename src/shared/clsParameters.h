#pragma once

namespace shared {

// The unit's parameters: one switch, read by the return entry.
class clsParameters {
public:
    // Nothing sets it: returned supplies always go through a bill adjustment.
    bool NoDirectReturnSupplies() const { return false; }
};

} // namespace shared
