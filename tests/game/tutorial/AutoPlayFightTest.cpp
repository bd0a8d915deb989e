// The automatic player's fighting step against real zombies of the pool, turning the battle's
// player and pressing a real HUD's fire button: a bat hovering straight above the view is out of
// the reach of the view's look rotation, so the bot neither picks it nor keeps holding fire at it,
// and picks it again once it is back in reach; of two walkers it picks the one its score puts
// first.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/enemies/kinds/ZombieDesmodus.h"
#include "game/player/MainUIEvent.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/enemies/ZombieBattleWorld.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

// The battle HUD the bot presses: its fire button is held while `isFireBtnHovered` is set.
MainUIEvent* AddHud(engine::TestWorld& tw)
{
    return tw.world().CreateObject("MainUI")->AddComponent<MainUIEvent>();
}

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
    MainUIEvent* hud = AddHud(battle.tw);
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
    EXPECT_TRUE(hud->isFireBtnHovered);

    // It rises straight above while the bot holds fire: the bot lets go of fire and of the target,
    // and the view keeps a sound rotation.
    bat->transform()->position({0.0f, 7.2f, 8.0f});
    bot.RotateTowardsTarget();
    EXPECT_FALSE(bot.curtargetzombie);
    EXPECT_FALSE(bot.isShot);
    EXPECT_FALSE(hud->isFireBtnHovered);
    EXPECT_TRUE(Finite(view->forward()));
    bot.UpdateAutoInBattle();
    EXPECT_FALSE(bot.curtargetzombie);
}

// Two walkers in front of the view: the bot keeps the one with the lowest score, distance × 10
// plus aim error × 0.25, so nearness counts for more than being under the crosshair; between two
// at nearly the same distance the aim error decides.
TEST(AutoPlayFight, ANearZombieOffTheCrosshairIsChosenBeforeAFarOneUnderIt)
{
    ZombieBattleWorld battle(false);
    ZombieWalk* first = battle.Spawn(0);
    ZombieWalk* second = battle.Spawn(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(first));
    ASSERT_TRUE(battle.StepUntilLiving(second));
    engine::Transform* view = battle.player->transform();
    view->position({0.0f, 1.7f, 8.0f});
    view->rotation(engine::Quaternion::identity()); // looking down +z

    // On the ground at `distance` from the view's foot, `degrees` to its right.
    const auto place = [&](ZombieWalk* z, float distance, float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        z->transform()->position({distance * std::sin(radians), 0.0f, 8.0f + distance * std::cos(radians)});
        z->transform()->rotation(engine::Quaternion::LookRotation({0.0f, 0.0f, -1.0f}));
    };
    struct Case
    {
        const char* what;
        float firstDistance, firstDegrees, secondDistance, secondDegrees;
        bool firstChosen;
    };
    for (const Case& c : {Case{"near at 40 degrees, far under the crosshair", 4.0f, 40.0f, 12.0f, 0.0f, true},
                          Case{"far under the crosshair, near at 40 degrees", 12.0f, 0.0f, 4.0f, 40.0f, false},
                          Case{"half a metre apart, 60 degrees apart", 6.0f, 0.0f, 5.5f, 60.0f, true}}) {
        place(first, c.firstDistance, c.firstDegrees);
        place(second, c.secondDistance, c.secondDegrees);
        battle.Step(1); // the head capsules follow their bones
        AutoPlay bot;
        bot.FindTargetZombie();
        EXPECT_EQ(bot.curtargetzombie.Get(), c.firstChosen ? first : second) << c.what;
    }
}

// The crossbow's arrows fall along their arc: the bot looks above the target by the drop, so
// that an arrow launched along its look meets the target, near or far, above or below the
// bow; beyond the arc's reach it looks 45 degrees up, the farthest throw.
TEST(AutoPlayFight, TheCrossbowLooksAboveItsTargetByTheArrowsDrop)
{
    constexpr float kSpeed = 40.0f, kGravity = 9.81f;
    const engine::Vector3 bow{2.0f, 1.5f, -3.0f};
    struct Case
    {
        float ahead, side, rise; // the target from the bow
    };
    for (const Case c : {Case{20.0f, 0.0f, 0.0f}, Case{35.0f, 10.0f, 3.0f}, Case{60.0f, -20.0f, -1.5f},
                         Case{8.0f, 1.0f, 2.0f}}) {
        const engine::Vector3 target = bow + engine::Vector3{c.side, c.rise, c.ahead};
        const engine::Vector3 look = AutoPlay::LookForDrop(bow, target, kSpeed, kGravity);
        const engine::Vector3 toLook = look - bow;
        const float across = std::sqrt(c.ahead * c.ahead + c.side * c.side);
        // Straight above the line to the target, and higher than it.
        EXPECT_NEAR(toLook.x * c.ahead - toLook.z * c.side, 0.0f, 1e-3f) << c.ahead;
        EXPECT_GT(toLook.y, c.rise) << c.ahead;
        // An arrow launched at the look's pitch is at the target's height when it has flown as far.
        const float pitch = std::atan2(toLook.y, std::sqrt(toLook.x * toLook.x + toLook.z * toLook.z));
        const float flight = across / (kSpeed * std::cos(pitch));
        const float height = kSpeed * std::sin(pitch) * flight - 0.5f * kGravity * flight * flight;
        EXPECT_NEAR(height, c.rise, 0.01f) << c.ahead;
        EXPECT_LT(pitch, 45.0f * 0.017453292f) << "the flatter arc, " << c.ahead;
    }
    // Out of reach (the farthest throw is v²/g, 163 m): 45 degrees up toward it.
    const engine::Vector3 far = bow + engine::Vector3{0.0f, 0.0f, 200.0f};
    const engine::Vector3 toLook = AutoPlay::LookForDrop(bow, far, kSpeed, kGravity) - bow;
    EXPECT_NEAR(toLook.y, toLook.z, 1e-3f);
    EXPECT_NEAR(toLook.x, 0.0f, 1e-3f);
}
