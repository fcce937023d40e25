// The road tests' entry point: an offscreen screen of 1024 x 768, the smallest a
// station of the unit has, then GoogleTest.
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryFile screens(QDir::temp().filePath(QStringLiteral("hd-roads-screen-XXXXXX.json")));
    if (!screens.open())
        return 2;
    screens.write(R"({"screens": [{"name": "station", "x": 0, "y": 0, "width": 1024, "height": 768,
                      "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
