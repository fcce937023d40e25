// Test entry point: a QApplication on the offscreen platform, then GoogleTest.
#include "db/SqlTexts.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Labels the texts each test sends with the test's name, for the check of the texts sent.
class LabelTexts : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        label_ = std::make_unique<db::sqltexts::Label>(QString::fromUtf8(info.test_suite_name()) + u'.' +
                                                       QString::fromUtf8(info.name()));
    }
    void OnTestEnd(const ::testing::TestInfo&) override { label_.reset(); }
    std::unique_ptr<db::sqltexts::Label> label_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LabelTexts);
    return RUN_ALL_TESTS();
}
