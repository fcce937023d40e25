#include <QDir>
#include <QFileInfo>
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
    const QImage img(QStringLiteral(HD_SOURCE_DIR "/resources/runtime/background.jpg"));
    EXPECT_FALSE(img.isNull());
}

} // namespace
