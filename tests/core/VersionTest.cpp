#include "core/Version.h"

#include <gtest/gtest.h>

TEST(Version, PartsArePlainDecimals)
{
    struct Case {
        const char* major;
        const char* minor;
        const char* revision;
        const char* text;
    };
    const Case cases[] = {
        {"8", "00", "0165", "8.0.165"}, {"8", "0", "1", "8.0.1"},  {"08", "010", "0", "8.10.0"},
        {"8", "0", "", "8.0.0"},        {"8", "x1", "1", "8.0.1"}, {"12", "3", "00000000000000000042", "12.3.42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::versionText(QString::fromLatin1(c.major), QString::fromLatin1(c.minor),
                                    QString::fromLatin1(c.revision)),
                  QString::fromLatin1(c.text))
            << c.major << "." << c.minor << "." << c.revision;
}

// The parts as a build passes them on the compiler's command line.
TEST(Version, ZeroPaddedBuildPartsAreNotOctal)
{
    EXPECT_EQ(HD_VERSION_OF(8, 00, 0165), QStringLiteral("8.0.165"));
#define TEST_MINOR 00
#define TEST_PATCH 0165
    EXPECT_EQ(HD_VERSION_OF(8, TEST_MINOR, TEST_PATCH), QStringLiteral("8.0.165"));
#undef TEST_MINOR
#undef TEST_PATCH
    EXPECT_EQ(core::programVersion(), HD_VERSION_OF(HD_VERSION_MAJOR, HD_VERSION_MINOR, HD_VERSION_PATCH));
}
