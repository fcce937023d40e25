#include "ui/MaskedBox.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>

#include <algorithm>

namespace ui {

namespace {

// Whether each shown place of a mask is a literal separator rather than a place for a character.
QList<bool> separators(const QString& inputMask)
{
    QString mask = inputMask;
    const qsizetype blankSpec = mask.lastIndexOf(u';');
    if (blankSpec >= 0 && blankSpec >= mask.size() - 2)
        mask.truncate(blankSpec);
    static const QString places = QStringLiteral("AaNnXx90Dd#HhBb");
    QList<bool> literal;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == u'>' || c == u'<' || c == u'!')
            continue; // case switches take no place
        if (c == u'\\') {
            ++i; // an escaped character is shown as it is
            literal << true;
            continue;
        }
        literal << !places.contains(c);
    }
    return literal;
}

QChar blankOf(const QString& inputMask)
{
    const qsizetype blankSpec = inputMask.lastIndexOf(u';');
    if (blankSpec >= 0 && blankSpec == inputMask.size() - 2)
        return inputMask.at(blankSpec + 1);
    return u' ';
}

class ClickAtTypedEnd : public QObject {
public:
    explicit ClickAtTypedEnd(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press has placed the cursor by then; a drag that selected text is left as it is.
        if (watched == box_ && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !box_->hasSelectedText()) {
            const int end = typedEnd(*box_);
            if (box_->cursorPosition() > end)
                box_->setCursorPosition(end);
        }
        return false;
    }

private:
    QLineEdit* box_;
};

} // namespace

int typedEnd(const QLineEdit& box)
{
    const QString mask = box.inputMask();
    if (mask.isEmpty())
        return int(box.text().size());
    const QList<bool> literal = separators(mask);
    const QChar blank = blankOf(mask);
    const QString shown = box.displayText();
    const int places = int(std::min(shown.size(), literal.size()));
    int end = 0;
    for (int i = 0; i < places; ++i)
        if (!literal.at(i) && shown.at(i) != blank)
            end = i + 1;
    while (end < places && literal.at(end))
        ++end; // the next place to fill, past a separator
    return end;
}

void keepClicksAtTypedEnd(QLineEdit* box)
{
    box->installEventFilter(new ClickAtTypedEnd(box));
}

} // namespace ui
