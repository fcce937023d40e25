#pragma once

// The lists of the code search and the queries over their master tables.

#include "db/Connection.h"

#include <QList>
#include <QString>

namespace components::codefinder {

struct ListColumn {
    QString name;    // column of the master table
    QString heading; // heading in the search window; empty: read, not shown
    bool rate = false;
};

struct CodeList {
    int number = -1;
    QString title;             // caption of the search window
    QString table;             // hospital name of the master table
    QString codeColumn;        // searched by prefix and by the whole code
    QString nameColumn;        // searched by prefix; the order of the list
    QString sectionColumn;     // not empty: the list shows one department's rows
    QList<ListColumn> columns; // read in this order
};

// Every list, in list-number order.
const QList<CodeList>& codeLists();
// The list of a number; nullptr when there is none.
const CodeList* findCodeList(int number);

// LIKE patterns (with ESCAPE '\') that match the text literally: wildcards and
// brackets typed by the user are escaped.
QString likeLiteral(const QString& text);

enum class SearchBy {
    CodeOrName, // the code or the name begins with the text; ordered by name
    Code,       // the code begins with the text; ordered by code
};

// The rows that begin with the text (trimmed), at most maxRows of them; every
// row when the text is empty. The text is compared without regard to case and
// is always bound. A list with a section column gives only that section's rows.
db::Recordset searchRows(db::Connection& c, const CodeList& list, const QString& text, const QString& section,
                         int maxRows, SearchBy by = SearchBy::CodeOrName);

// The rows of a search result whose whole code is the text (trimmed, without
// regard to case). A search for a code finds every row with that code among its
// first rows: they come first in the order of the code.
QList<int> rowsWithCode(const db::Recordset& rows, const CodeList& list, const QString& code);

} // namespace components::codefinder
