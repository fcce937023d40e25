#pragma once

#include <QString>
#include <optional>

namespace db {

// What a hospital procedure does to the data, as far as it is known.
enum class ProcedureEffect { Reads, Writes };

// The known effect of DATABASE..procedure (names in any letter case); none for a procedure
// the program does not know.
std::optional<ProcedureEffect> knownProcedureEffect(const QString& database, const QString& procedure);

// Whether a call must be treated as a write: a known writer, or any procedure not known to
// only read.
bool procedureWrites(const QString& database, const QString& procedure);

} // namespace db
