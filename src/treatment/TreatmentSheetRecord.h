#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>

namespace core {
class AppContext;
}
namespace db {
class Recordset;
}

namespace treatment {

// How a value of the treatment sheet's record is taken from the sheet.
enum class FieldKind {
    Text,     // a text box, as typed
    Combo,    // a combo box's text (its blank entry is one space)
    Time,     // a masked time box "##:##"; untouched gives empty
    Option,   // an option group's word
    Note,     // a rich-text note: single quotes become back-quotes
    Grid,     // a cell of the monitoring grid, "flxDialysis(row,column)"
    Employee, // the signed-in employee's code at saving
    Hidden,   // a hidden box the selector fills for a new sheet
};

struct SheetField {
    int number;         // 1 to 130, the position in the save call
    const char* stored; // the stored field (column) name; empty when not stored
    const char* source; // the control (or grid cell) the value comes from
    FieldKind kind;
};

// The 130 values of the record, in the order of the save call.
const std::array<SheetField, 130>& sheetFields();

// The sheet's entries by control name: text boxes, combo and time boxes by
// their text, option groups by their word ("I", "O", "Passed", ... or empty),
// notes by their plain text, grid cells as "flxDialysis(r,c)".
using SheetEntries = QHash<QString, QString>;

QString gridKey(int row, int column);

// The options of the three groups, in their order, and the word of a choice.
QStringList optionWords(const QString& group);
QString optionWord(const QString& group, int selected);     // -1: none
int optionIndex(const QString& group, const QString& word); // exact; -1: none

// True when the sheet is new: its transaction number is exactly empty.
bool isNewSheet(const SheetEntries& entries);

// The 130 values of the save call.
QStringList saveValues(const SheetEntries& entries, const QString& employeeCode);

// The entries of a stored sheet (first row of spretrieveresults): every stored
// field into its control, trimmed (Null as empty), and PatientName into txtName.
SheetEntries entriesFromStored(const db::Recordset& rs);

// Saves the sheet: the save call and, for a new sheet, the 'W' mark of its
// request in the log book, in one transaction. A failure rolls both back.
void saveTreatmentSheet(core::AppContext& ctx, const SheetEntries& entries);

} // namespace treatment
