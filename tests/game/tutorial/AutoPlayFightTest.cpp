// The automatic player's fighting step against a real zombie of the pool: a bat hovering straight
// above the view is out of the reach of the view's look rotation, so the bot neither picks it nor
// keeps holding fire at it, and picks it again once it is back in reach.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemies/kinds/ZombieDesmodus.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/kinds/KindsBattleWorld.h"

namespace {

// The bot's hooks for one test: the player's transform is the view, fire presses are recorded.
struct FightHooks
{
    explicit FightHooks(engine::Transform* view)
    {
        AutoPlay::Hooks& h = AutoPlay::hooks();
        saved = h;
        h = AutoPlay::Hooks{};
        h.playerView = [view] { return view; };
        h.eye = [view] { return view; };
        h.isFlierOrCeilingCrawler = [](const ZombieBase& z) { return z.GetZombieType() == ZombieModel::Desmodus; };
        h.fireButton = [this](bool pressed) { presses.push_back(pressed); };
    }
    ~FightHooks() { AutoPlay::hooks() = saved; }

    AutoPlay::Hooks saved;
    std::vector<bool> presses;
};

bool Finite(const engine::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

TEST(AutoPlayFight, ABatStraightAboveTheViewIsNeitherChosenNorKeptAndIsChosenBackInReach)
{
    KindsBattleWorld battle({ZombieModel::Desmodus});
    auto* bat = battle.SpawnKind<ZombieDesmodus>(ZombieModel::Desmodus, 7);
    ASSERT_NE(bat, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(bat));
    engine::Transform* view = battle.player->transform();
    view->position({0.0f, 1.7f, 8.0f});
    view->rotation(engine::Quaternion::identity());
    FightHooks hooks(view);
    AutoPlay bot;

    // Straight above: scored by its horizontal distance alone it would win every time, but the
    // view cannot turn to it.
    bat->transform()->position({0.0f, 7.2f, 8.0f});
    engine::Vector3 aim;
    ASSERT_TRUE(AutoPlay::AimPoint(*bat, aim));
    ASSERT_GT(std::fabs((aim - view->position()).normalized().y), AutoPlay::kSteepestAim);
    bot.FindTargetZombie();
    EXPECT_FALSE(bot.curtargetzombie);

    // In front, a little above the eye: chosen, turned to and shot at.
    bat->transform()->position({0.0f, 2.2f, 10.7f});
    bot.FindTargetZombie();
    ASSERT_EQ(bot.curtargetzombie.Get(), bat);
    for (int frame = 0; frame < 120 && !bot.isShot; ++frame) {
        battle.Step(1);
        bot.RotateTowardsTarget();
    }
    ASSERT_TRUE(bot.isShot);
    ASSERT_FALSE(hooks.presses.empty());
    EXPECT_TRUE(hooks.presses.back());

    // It rises straight above while the bot holds fire: the bot lets go of fire and of the target,
    // and the view keeps a sound rotation.
    bat->transform()->position({0.0f, 7.2f, 8.0f});
    bot.RotateTowardsTarget();
    EXPECT_FALSE(bot.curtargetzombie);
    EXPECT_FALSE(bot.isShot);
    EXPECT_FALSE(hooks.presses.back());
    EXPECT_TRUE(Finite(view->forward()));
    bot.UpdateAutoInBattle();
    EXPECT_FALSE(bot.curtargetzombie);
}
