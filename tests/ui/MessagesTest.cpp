#include "support/ScriptedMessages.h"

#include "ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedMessagesTest, AnswersByDefaultWithTheAffirmativeButton)
{
    const struct {
        ui::Buttons buttons;
        ui::Answer answer;
    } cases[] = {
        {ui::Buttons::Ok, ui::Answer::Ok},
        {ui::Buttons::OkCancel, ui::Answer::Ok},
        {ui::Buttons::YesNo, ui::Answer::Yes},
        {ui::Buttons::YesNoCancel, ui::Answer::Yes},
    };
    for (const auto& c : cases) {
        test::ScriptedMessages m;
        EXPECT_EQ(m.show(nullptr, QStringLiteral("t"), QString(), ui::Icon::None, c.buttons), c.answer);
    }
}

TEST(ScriptedMessagesTest, RecordsEveryMessageAndAnswersFromTheQueueInOrder)
{
    test::ScriptedMessages m;
    m.answer(ui::Answer::No);
    m.answer(ui::Answer::Cancel);

    EXPECT_FALSE(m.askYesNo(nullptr, QStringLiteral("Delete the request?"), QStringLiteral("Confirm")));
    EXPECT_FALSE(m.askOkCancel(nullptr, QStringLiteral("Proceed?"), QStringLiteral("Confirm"), ui::Icon::Warning));
    EXPECT_TRUE(m.askYesNo(nullptr, QStringLiteral("Again?"), QString())); // queue empty: Yes
    m.warning(nullptr, QStringLiteral("Invalid Code"), QString());

    ASSERT_EQ(m.shown().size(), 4);
    EXPECT_EQ(m.texts(), (QStringList{QStringLiteral("Delete the request?"), QStringLiteral("Proceed?"),
                                      QStringLiteral("Again?"), QStringLiteral("Invalid Code")}));
    EXPECT_EQ(m.shown()[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(m.shown()[0].icon, ui::Icon::Question);
    EXPECT_EQ(m.shown()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(m.shown()[1].icon, ui::Icon::Warning);
    EXPECT_EQ(m.shown()[1].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(m.last().title, QString()); // no title of its own
    EXPECT_EQ(m.last().icon, ui::Icon::Warning);
    EXPECT_EQ(m.last().buttons, ui::Buttons::Ok);

    m.clear();
    EXPECT_TRUE(m.shown().isEmpty());
}

// Drives the real message box: once it is up, records it and presses a button
// (or Escape when none is named).
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

void pressWhenShown(QMessageBox::StandardButton press, BoxSeen& seen)
{
    QTimer::singleShot(0, [press, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        if (press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press)->click();
    });
}

TEST(BoxMessagesTest, ShowsTheBoxAndReturnsThePressedButton)
{
    using B = QMessageBox;
    const struct {
        ui::Buttons buttons;
        B::StandardButton press;
        ui::Answer answer;
        B::StandardButtons shown;
    } cases[] = {
        {ui::Buttons::Ok, B::Ok, ui::Answer::Ok, B::Ok},
        {ui::Buttons::OkCancel, B::Ok, ui::Answer::Ok, B::Ok | B::Cancel},
        {ui::Buttons::OkCancel, B::Cancel, ui::Answer::Cancel, B::Ok | B::Cancel},
        {ui::Buttons::OkCancel, B::NoButton, ui::Answer::Cancel, B::Ok | B::Cancel},
        {ui::Buttons::YesNo, B::Yes, ui::Answer::Yes, B::Yes | B::No},
        {ui::Buttons::YesNo, B::No, ui::Answer::No, B::Yes | B::No},
        {ui::Buttons::YesNo, B::NoButton, ui::Answer::No, B::Yes | B::No},
        {ui::Buttons::YesNoCancel, B::No, ui::Answer::No, B::Yes | B::No | B::Cancel},
        {ui::Buttons::YesNoCancel, B::NoButton, ui::Answer::Cancel, B::Yes | B::No | B::Cancel},
    };
    ui::BoxMessages messages(QStringLiteral("Hemodialysis"));
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.buttons) * 100 + int(c.press));
        BoxSeen seen;
        pressWhenShown(c.press, seen);
        EXPECT_EQ(
            messages.show(nullptr, QStringLiteral("Save?"), QStringLiteral("Confirm"), ui::Icon::Question, c.buttons),
            c.answer);
        EXPECT_EQ(seen.buttons, c.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
        EXPECT_EQ(seen.text, QStringLiteral("Save?"));
        EXPECT_EQ(seen.icon, B::Question);
    }
}

TEST(BoxMessagesTest, TheDefaultButtonIsTheOneAsked)
{
    using B = QMessageBox;
    const struct {
        ui::Buttons buttons;
        std::optional<ui::Answer> asked;
        ui::Answer enter;
    } cases[] = {
        {ui::Buttons::YesNoCancel, std::nullopt, ui::Answer::Yes},
        {ui::Buttons::YesNoCancel, ui::Answer::Cancel, ui::Answer::Cancel},
        {ui::Buttons::YesNo, ui::Answer::No, ui::Answer::No},
        {ui::Buttons::OkCancel, ui::Answer::Cancel, ui::Answer::Cancel},
        {ui::Buttons::YesNo, ui::Answer::Cancel, ui::Answer::Yes}, // not a button of the box
    };
    ui::BoxMessages messages(ui::kProgramTitle);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.enter));
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<B*>(QApplication::activeModalWidget()))
                QTest::keyClick(box, Qt::Key_Return);
            else
                ADD_FAILURE() << "no message box shown";
        });
        EXPECT_EQ(messages.show(nullptr, QStringLiteral("Create?"), QString(), ui::Icon::Warning, c.buttons, c.asked),
                  c.enter);
    }

    // The scripted service answers the default button when nothing is queued.
    test::ScriptedMessages m;
    EXPECT_EQ(
        m.show(nullptr, QStringLiteral("t"), QString(), ui::Icon::None, ui::Buttons::YesNoCancel, ui::Answer::Cancel),
        ui::Answer::Cancel);
    EXPECT_EQ(m.last().defaultButton, ui::Answer::Cancel);
}

TEST(BoxMessagesTest, EmptyTitleGivesTheDefaultTitleAndIconsMap)
{
    const struct {
        ui::Icon icon;
        QMessageBox::Icon box;
    } cases[] = {
        {ui::Icon::None, QMessageBox::NoIcon},       {ui::Icon::Information, QMessageBox::Information},
        {ui::Icon::Warning, QMessageBox::Warning},   {ui::Icon::Critical, QMessageBox::Critical},
        {ui::Icon::Question, QMessageBox::Question},
    };
    ui::BoxMessages messages(QStringLiteral("Hemodialysis"));
    for (const auto& c : cases) {
        BoxSeen seen;
        pressWhenShown(QMessageBox::Ok, seen);
        messages.show(nullptr, QStringLiteral("Invalid Code"), QString(), c.icon, ui::Buttons::Ok);
        EXPECT_EQ(seen.title, QStringLiteral("Hemodialysis"));
        EXPECT_EQ(seen.icon, c.box);
    }
}

} // namespace
