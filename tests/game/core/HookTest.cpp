#include <gtest/gtest.h>

#include <functional>

#include "game/core/Hook.h"

namespace {

struct Table
{
    Hook<std::function<int(int)>> twice{"twice"};
    Hook<std::function<void()>> showShop{"showShop"};
};

struct CountingOn
{
    CountingOn()
    {
        hooks::ClearEmptyCalls();
        hooks::Counting(true);
    }
    ~CountingOn()
    {
        hooks::Counting(false);
        hooks::ClearEmptyCalls();
    }
};

int64_t Asked(const char* name)
{
    const auto& calls = hooks::EmptyCalls();
    const auto it = calls.find(name);
    return it == calls.end() ? 0 : it->second;
}

} // namespace

TEST(Hook, AnEmptyHookAskedForIsCountedByItsNameOnlyWhileCounting)
{
    Table table;
    // Before the count is on (the tables' own fill-in checks at start-up) nothing is counted.
    hooks::ClearEmptyCalls();
    EXPECT_FALSE(table.twice);
    EXPECT_TRUE(hooks::EmptyCalls().empty());

    CountingOn on;
    EXPECT_FALSE(table.twice);
    const int answer = table.twice ? table.twice(4) : -1;
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(Asked("twice"), 2);
    // The filler's own check is not a call.
    EXPECT_FALSE(table.showShop.filled());
    EXPECT_EQ(Asked("showShop"), 0);

    // Filled, it answers and is no longer counted; the name stays with the member.
    table.twice = [](int x) { return 2 * x; };
    ASSERT_TRUE(table.twice);
    EXPECT_EQ(table.twice(4), 8);
    EXPECT_EQ(Asked("twice"), 2);
    Table other;
    other = table;
    EXPECT_EQ(other.twice(5), 10);
    EXPECT_STREQ(other.twice.name(), "twice");
    other.twice = nullptr;
    EXPECT_FALSE(other.twice);
    EXPECT_EQ(Asked("twice"), 3);
    // A plain function taken from a hook keeps the target.
    const std::function<int(int)> plain = table.twice;
    EXPECT_EQ(plain(3), 6);
}

TEST(Hook, OnlyTheHooksOfOwnersStillToComeAreExcused)
{
    EXPECT_TRUE(hooks::OwnerStillToCome("serverRealDateTime").empty());
    // Hooks of built owners are not on the list: asked for while empty, they fail the session.
    EXPECT_TRUE(hooks::OwnerStillToCome("plusCombo").empty());
    EXPECT_TRUE(hooks::OwnerStillToCome("showShop").empty());
    EXPECT_TRUE(hooks::OwnerStillToCome("addHeadShotCash").empty());
    EXPECT_TRUE(hooks::OwnerStillToCome("no such hook").empty());
}
