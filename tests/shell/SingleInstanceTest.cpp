#include "shell/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, OneCopyPerDataFolder)
{
    QTemporaryDir a, b;
    ASSERT_TRUE(a.isValid() && b.isValid());

    auto first = std::make_unique<shell::SingleInstance>(a.path());
    ASSERT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "asking again keeps the claim";

    shell::SingleInstance second(a.path());
    EXPECT_FALSE(second.acquire());
    shell::SingleInstance sameFolderOtherSpelling(a.path() + QStringLiteral("/./"));
    EXPECT_FALSE(sameFolderOtherSpelling.acquire());

    shell::SingleInstance other(b.path());
    EXPECT_TRUE(other.acquire()) << "another data folder is not affected";

    first.reset();
    EXPECT_TRUE(second.acquire()) << "the claim ends with the first copy";
}

TEST(SingleInstance, SameFolderBeforeAndAfterItExistsAndThroughALink)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = QDir(root.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QFile::link(root.path(), QDir(root.path()).filePath(QStringLiteral("link"))));

    shell::SingleInstance first(folder);
    ASSERT_TRUE(first.acquire()) << "a folder that does not exist yet";
    ASSERT_TRUE(QDir().mkpath(folder));
    shell::SingleInstance again(folder);
    EXPECT_FALSE(again.acquire());
    shell::SingleInstance viaLink(QDir(root.path()).filePath(QStringLiteral("link/data")));
    EXPECT_FALSE(viaLink.acquire());
}

} // namespace
