#pragma once

#include <QStringList>

namespace test {

// The hostile inputs of tests/data/hostile-inputs.txt, one a line (quotes, SQL
// fragments, wildcards, non-Latin names, bad dates, long text). Throws when the
// file cannot be read, so a table-driven test never passes on an empty table.
QStringList hostileInputs();

} // namespace test
