#pragma once

namespace components {

// The statement printer component (AccountStatement.StatementPrinter). Start-up
// creates one and keeps it for the run; it offers nothing, and nothing calls it.
class StatementPrinter {};

} // namespace components
