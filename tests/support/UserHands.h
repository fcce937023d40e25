#pragma once

// What a person at a 1024x768 screen can do: reach only visible, enabled widgets
// inside the screen, with the keys and clicks a person uses.

#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

class QMainWindow;
class QWidget;

namespace test {

inline const QRect kScreen(0, 0, 1024, 768);

// Empty when a person can reach the widget; otherwise what stands in the way.
QString unreachable(const QWidget* w);

// Clicks the widget in its middle; a failure of the test when it cannot be reached.
void click(QWidget* w);

// A key pressed where the focus is (the active window's focus widget, else the widget given).
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the text one key at a time where the focus is at each key, as a keyboard does.
void type(QWidget* window, const QString& text);

// The texts shown cut off inside the widget and its children, each as "name: text": labels,
// buttons, group-box titles, grid headings and cells, and the text of filled boxes that do not fit.
QStringList clippedTexts(const QWidget* root);

// Opens the menu bar's menus along the path of captions (without the access-key '&') and
// picks the last entry, as a person does with the mouse; each step must be visible and enabled.
void pickMenu(QMainWindow& w, const QStringList& path);

} // namespace test
