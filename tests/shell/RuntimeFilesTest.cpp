#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(RuntimeFiles, ToolbarPicturesAreCompiledIn)
{
    for (const char* name :
         {"register", "patientlist", "cash", "nurse", "postcharge", "datasheet", "csr", "pharmacy"}) {
        const QImage img(QStringLiteral(":/resources/images/%1.png").arg(QLatin1String(name)));
        EXPECT_EQ(img.size(), QSize(32, 32)) << name;
    }
}

TEST(RuntimeFiles, BackgroundPictureReads)
{
    const QDir dir(QStringLiteral(HD_SOURCE_DIR));
    const QImage img(dir.filePath(QStringLiteral("resources/runtime/background.jpg")));
    EXPECT_FALSE(img.isNull());
}

} // namespace
