#pragma once

// Helpers that shape what the user types and what the windows show: key
// filters for name and code boxes, the name checker, partial birth dates,
// capitalisation, Null-safe text, fixed-width values, the shadowed heading and text colours.
// Key codes are as components::KeyFilter describes them.

#include <QList>
#include <QString>
#include <QVariant>

class QColor;
class QLabel;
class QWidget;

namespace core {
class AppContext;
}

namespace shared {

// The text of an empty masked date box: two blanks, slash, two blanks, slash, four blanks.
inline const QString kEmptyDateMask = QStringLiteral("  /  /    ");

// Name boxes: upper-cases the key, lets control keys pass and drops every key
// that is not a capital A to Z, comma, dash, "Ñ" or blank (key set to 0).
void FilterNameKey(int& key);

// Code boxes: the upper-case key code; 0 stays 0. The argument is not changed.
int UpperCaseKey(int key);

// True when the name may stay. An empty name (trimmed) answers emptyAllowed
// without a query. Otherwise `name` receives the name with one blank on each
// side; a suffix (" SR ", " JR ", " II", " IV", case counts) is refused with a
// message; a spelling the patient component does not know is put to the user
// (Yes keeps it). Fails when the patient component is missing.
bool ValidateLastName(core::AppContext& ctx, QString& name, bool emptyAllowed, bool isLastName,
                      QWidget* parent = nullptr);

// A partial birth date: the year, the year and month, or year, month and day,
// joined by periods ("1980", "1980.11", "1980.03.07").
QString ComposeDate(const QString& year, const QString& month, const QString& day);

// Each word capitalised: the first character as it is, every later one upper
// case after a comma, dash or blank and lower case otherwise.
QString ProperCase(const QString& text);

// One blank for Null, else the value as text; `value` is replaced by the same
// text. Throws std::invalid_argument for a value that has no text form.
QString NullToBlank(QVariant& value);

// The text without its trailing blanks (VB's RTrim).
QString RTrim(const QString& text);

// Mode 1: the trimmed text followed by blanks up to `width` characters, or the
// text exactly as given when it is that long already. Any other mode: "".
QString PadRight(const QString& text, int width, int mode);

// Turns a heading label into a layered, shadowed heading: three copies of it
// (same caption and font) placed up-left in the window-background colour,
// down-right in light grey and further down-right in the button-text colour.
// The copies follow the heading when it moves. Returns them in that order.
QList<QLabel*> StyleHeaderLabels(QLabel* heading);

// Gives a widget's text a colour of its own through its palette (cheaper than a style sheet).
void SetTextColour(QWidget* w, const QColor& colour);

} // namespace shared
