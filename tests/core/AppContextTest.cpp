#include "core/AppContext.h"

#include <gtest/gtest.h>

TEST(AppContext, DbWithoutConnectionThrows)
{
    core::AppContext ctx;
    EXPECT_THROW(ctx.db(), std::logic_error);
}
