#include "ui/MaskedBox.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Box : QLineEdit {
    using QLineEdit::cursorRect; // where a click lands on a place
};

// A click anywhere into a masked box, then keys: they go on from the last character typed,
// never into a later place of the mask (nor past its end, where they would be lost).
TEST(MaskedBox, AClickBeyondWhatIsTypedResumesAfterIt)
{
    struct Case {
        const char *mask, *before; // the box's mask and what is typed into it first
        int clickedPlace;
        const char *typed, *after;
    };
    const Case cases[] = {
        {"99:99", "", 5, "0800", "08:00"}, // empty, clicked at the end
        {"99:99", "", 3, "1230", "12:30"}, // empty, clicked among the minutes
        {"99:99", "08", 5, "15", "08:15"}, // the hours typed, clicked at the end
        {"99/99/9999; ", "0302", 9, "2026", "03/02/2026"},
        {"99:99", "0800", 1, "9", "09:00"}, // within what is typed: where clicked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.before);
        Box box;
        box.setInputMask(QString::fromLatin1(c.mask));
        ui::keepClicksAtTypedEnd(&box);
        box.resize(200, 24);
        box.show();
        QTest::keyClicks(&box, QString::fromLatin1(c.before));
        box.setCursorPosition(c.clickedPlace);
        const QPoint at(box.cursorRect().center().x(), box.height() / 2);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text().toStdString(), c.after);
    }
}

} // namespace
