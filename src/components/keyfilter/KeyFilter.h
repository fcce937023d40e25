#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace components {

// The key filter component (InputGuard.KeyFilter). A key code is the UTF-16
// code of the typed character as a key-press handler receives it: 0 is no key,
// a code below 32 a control key (backspace 8, enter 13).
class KeyFilter {
public:
    // The key to put in place of the typed one: its character upper-cased
    // (a lower-case n with tilde comes back as "Ñ"). 0, control keys and
    // characters without a capital come back unchanged.
    int AllUppers(int key) const;
    // True when the key is a digit 0 to 9.
    bool IsNumber(int key) const;
};

// A key rule: the typed key code in, the code to use out; 0 drops the key.
using KeyRule = std::function<int(int key)>;

// Puts a key rule between the keyboard and a box: every typed character passes
// through the rule before the box sees it, as a key-press handler that
// rewrites or cancels its key. Keys without text (arrows, function keys) pass
// untouched. The filter belongs to the box.
class KeyPressFilter : public QObject {
    Q_OBJECT
public:
    static KeyPressFilter* install(QWidget* box, KeyRule rule);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyPressFilter(QWidget* box, KeyRule rule);
    QString apply(const QString& typed) const;

    KeyRule rule_;
    bool resending_ = false;
};

} // namespace components
