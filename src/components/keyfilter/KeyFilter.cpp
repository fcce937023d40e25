#include "components/keyfilter/KeyFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace components {

int KeyFilter::AllUppers(int key) const
{
    if (key < 32 || key > 0xFFFF)
        return key;
    return QChar(char16_t(key)).toUpper().unicode();
}

bool KeyFilter::IsNumber(int key) const
{
    return key >= '0' && key <= '9';
}

KeyPressFilter::KeyPressFilter(QWidget* box, KeyRule rule) : QObject(box), rule_(std::move(rule)) {}

KeyPressFilter* KeyPressFilter::install(QWidget* box, KeyRule rule)
{
    auto* filter = new KeyPressFilter(box, std::move(rule));
    box->installEventFilter(filter);
    return filter;
}

QString KeyPressFilter::apply(const QString& typed) const
{
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed) {
        const int key = rule_(c.unicode());
        if (key > 0 && key <= 0xFFFF)
            out += QChar(char16_t(key));
    }
    return out;
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (resending_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Control keys (backspace, enter, tab) and keys without text reach the box as they are.
        if (typed.isEmpty() || typed.at(0).unicode() < 32)
            return false;
        const QString kept = apply(typed);
        if (kept == typed)
            return false;
        if (!kept.isEmpty()) {
            QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), kept, key->isAutoRepeat(),
                               ushort(key->count()));
            resending_ = true;
            QCoreApplication::sendEvent(watched, &replaced);
            resending_ = false;
        }
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty()) {
            const QString kept = apply(im->commitString());
            if (kept != im->commitString())
                im->setCommitString(kept, im->replacementStart(), im->replacementLength());
        }
    }
    return false;
}

} // namespace components
