#include "shell/Announcer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString runtimeCharacter()
{
    // The character shipped beside the program, in the source tree.
    return QDir(QStringLiteral(HD_SOURCE_DIR)).filePath(QStringLiteral("resources/runtime/merlin.acs"));
}

class AnnouncerFile : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage img(40, 50, QImage::Format_ARGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("a.png"))));
    }
    QString write(const QString& text)
    {
        const QString path = dir.filePath(QStringLiteral("c.acs"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return path;
    }
};

TEST_F(AnnouncerFile, LoadsTheShippedCharacter)
{
    QString error;
    auto a = shell::Announcer::load(runtimeCharacter(), &error);
    ASSERT_TRUE(a) << error.toStdString();
    EXPECT_EQ(a->characterName(), QStringLiteral("merlin"));
    EXPECT_TRUE(a->animationNames().contains(QStringLiteral("announce")));
    EXPECT_TRUE(a->animationNames().contains(QStringLiteral("idle1_1")));
    EXPECT_FALSE(a->isCharacterVisible());
}

TEST_F(AnnouncerFile, MissingFileFailsWithAnError)
{
    QString error;
    EXPECT_FALSE(shell::Announcer::load(dir.filePath(QStringLiteral("none.acs")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(shell::Announcer::load(dir.path(), &error)) << "a folder is not a character file";
}

TEST_F(AnnouncerFile, BrokenFilesFailWithAnError)
{
    const char* cases[] = {
        "",                                                        // empty
        "garbage without sections\n",                              // no section
        "[character]\npicture = a.png\n",                          // no name
        "[character]\nname = merlin\n",                            // no picture
        "[character]\nname = merlin\npicture = missing.png\n",     // missing picture
        "[character\nname = merlin\n",                             // unclosed section
        "[character]\nname = m\npicture = a.png\n[sound x]\n",     // unknown section
        "[character]\nname = m\npicture = a.png\n[animation x]\n", // empty animation
        "[character]\nname = m\npicture = a.png\n[animation x]\nframes = a.png\ninterval = soon\n",
        "[character]\nname = m\npicture = a.png\n[animation x]\neffect = spin\n",
        "[character]\nname = m\npicture = a.png\n[animation x]\nframes = a.png\n[animation X]\neffect = bounce\n",
        "[character]\nname = m\npicture = c.acs\n", // not a picture
    };
    for (const char* text : cases) {
        QString error;
        EXPECT_FALSE(shell::Announcer::load(write(QString::fromUtf8(text)), &error)) << text;
        EXPECT_FALSE(error.isEmpty()) << text;
    }
}

TEST_F(AnnouncerFile, CommentsAndLetterCaseAreAccepted)
{
    QString error;
    auto a = shell::Announcer::load(
        write(QStringLiteral("# c\n[Character]\nName = owl ; the bird\nPicture = a.png\n[animation Hop]\neffect = "
                             "Bounce\n")),
        &error);
    ASSERT_TRUE(a) << error.toStdString();
    EXPECT_EQ(a->characterName(), QStringLiteral("owl"));
    EXPECT_EQ(a->animationNames(), QStringList{QStringLiteral("hop")});
}

class AnnouncerQueue : public ::testing::Test {
protected:
    std::unique_ptr<shell::Announcer> a;
    void SetUp() override
    {
        QString error;
        a = shell::Announcer::load(runtimeCharacter(), &error);
        ASSERT_TRUE(a) << error.toStdString();
    }
    // The announcement sequence of the main window.
    void announce()
    {
        a->Show();
        a->setBalloonStyle(1);
        a->MoveTo(650, 450);
        a->Play(QStringLiteral("announce"));
        a->Speak(QStringLiteral("You have discharge notice."));
        a->setBalloonVisible(false);
        a->Play(QStringLiteral("idle1_1"));
    }
};

TEST_F(AnnouncerQueue, CallersDoNotWaitAndTheSequenceEndsVisibleAt650x450)
{
    announce();
    // Nothing has run yet: every request waits in the queue.
    EXPECT_FALSE(a->isCharacterVisible());
    EXPECT_TRUE(a->lastSpoken().isEmpty());
    EXPECT_GT(a->pendingSteps(), 0);

    a->flush();
    EXPECT_EQ(a->pendingSteps(), 0);
    EXPECT_TRUE(a->isCharacterVisible());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->position(), QPoint(650, 450));
    EXPECT_EQ(a->lastSpoken(), QStringLiteral("You have discharge notice."));
    EXPECT_EQ(a->currentAnimation(), QStringLiteral("idle1_1"));
    EXPECT_FALSE(a->isBalloonVisible());
}

TEST_F(AnnouncerQueue, TheTimerRunsTheQueueInOrderWithTheBalloonShownWhileSpeaking)
{
    announce();
    // The balloon shows the text while the character speaks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a->lastSpoken().isEmpty(); }, 5000));
    EXPECT_TRUE(a->isCharacterVisible());
    EXPECT_EQ(a->position(), QPoint(650, 450));
    EXPECT_EQ(a->currentAnimation(), QStringLiteral("announce"));
    EXPECT_TRUE(a->isBalloonVisible());
    EXPECT_EQ(a->balloonText(), QStringLiteral("You have discharge notice."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->pendingSteps() == 0; }, 15000));
    EXPECT_FALSE(a->isBalloonVisible());
    EXPECT_EQ(a->currentAnimation(), QStringLiteral("idle1_1"));
}

TEST_F(AnnouncerQueue, BalloonStyleOffSpeaksWithoutABalloon)
{
    a->setBalloonStyle(0);
    a->Speak(QStringLiteral("quiet"));
    a->flush();
    EXPECT_EQ(a->lastSpoken(), QStringLiteral("quiet"));
    EXPECT_FALSE(a->isBalloonVisible());
}

TEST_F(AnnouncerQueue, HideHidesTheCharacter)
{
    announce();
    a->Hide();
    a->flush();
    EXPECT_FALSE(a->isCharacterVisible());
    EXPECT_FALSE(a->isVisible());
}

TEST_F(AnnouncerQueue, StopDropsTheQueuedRequests)
{
    a->Show();
    a->flush();
    a->MoveTo(100, 100);
    a->Speak(QStringLiteral("never said"));
    a->Hide();
    a->Stop();
    EXPECT_EQ(a->pendingSteps(), 0);
    a->flush();
    QTest::qWait(50);
    EXPECT_TRUE(a->isCharacterVisible());
    EXPECT_TRUE(a->lastSpoken().isEmpty());
    EXPECT_NE(a->position(), QPoint(100, 100));
}

TEST_F(AnnouncerQueue, StopInTheMiddleOfSpeakingHidesTheBalloon)
{
    a->Speak(QStringLiteral("cut short"));
    a->Play(QStringLiteral("idle1_1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->isBalloonVisible(); }, 5000));
    a->Stop();
    EXPECT_FALSE(a->isBalloonVisible());
    EXPECT_EQ(a->pendingSteps(), 0);
}

TEST_F(AnnouncerQueue, MoveToKeepsTheCharacterOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    a->MoveTo(-500, -500);
    a->flush();
    EXPECT_EQ(a->position(), screen.topLeft());
    a->MoveTo(100000, 100000);
    a->flush();
    EXPECT_TRUE(screen.contains(a->position()));
    EXPECT_LT(a->position().x(), screen.right());
    EXPECT_LT(a->position().y(), screen.bottom());
}

TEST_F(AnnouncerQueue, UnknownAnimationIsIgnored)
{
    a->Play(QStringLiteral("nosuch"));
    a->flush();
    EXPECT_TRUE(a->currentAnimation().isEmpty());
}

TEST_F(AnnouncerQueue, DoubleClickEmitsTheNameAndSingleClickDoesNot)
{
    announce();
    a->flush();
    QSignalSpy spy(a.get(), &shell::Announcer::doubleClicked);
    const QPoint onCharacter(a->width() / 2, a->height() - 30);
    QTest::mouseClick(a.get(), Qt::LeftButton, {}, onCharacter);
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseDClick(a.get(), Qt::LeftButton, {}, onCharacter);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("merlin"));
}

} // namespace
