// The Venom in the test battle: shot dead, it bursts where it dies, burning the living near it,
// and leaves the fiery burst of the effect pool at its body.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/EffectPoolManager.h"
#include "game/enemies/body/ZombieVenom.h"
#include "tests/game/enemies/kinds/KindsBattleWorld.h"

namespace {

constexpr int32_t kVenomId = 2;

TEST(VenomDeath, AVenomShotDeadLeavesTheFieryBurstAtItsBody)
{
    KindsBattleWorld battle({ZombieModel::Venom});
    // The battle's effect pool, as the boot's preload leaves it.
    ASSERT_NE(EffectPoolManager::instance(), nullptr);
    auto* venom = battle.SpawnKind<ZombieVenom>(ZombieModel::Venom, kVenomId);
    ASSERT_NE(venom, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(venom));
    EXPECT_EQ(engine::GameObject::Find("Ef_ZombieBoomExplosion_orange"), nullptr) << "no burst before its death";

    venom->BeHit(venom->curBodyHP + 10, ZombiePart::BodyUpper, venom->transform()->position(), {0, 0, 1}, false,
                 false, false, false);
    // Where it stood on its last frame: the despawn parks it out of sight.
    engine::Vector3 diedAt;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            if (!venom->isDespawned)
                diedAt = venom->transform()->position();
            return venom->isDespawned;
        },
        600));
    const engine::GameObject* burst = engine::GameObject::Find("Ef_ZombieBoomExplosion_orange");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->activeInHierarchy());
    EXPECT_LT(engine::Vector3::Distance(burst->transform()->position(), diedAt), 0.01f);
    EXPECT_EQ(battle.Kills(), 1);
}

// Within its throwing distance of the player the Venom spits: its spit flies from its mouth to
// the stand and hurts the player when it lands, by the Venom's own damage.
TEST(VenomSpit, WithinItsDistanceItSpitsAndTheSpitHurtsThePlayer)
{
    KindsBattleWorld battle({ZombieModel::Venom});
    auto* venom = battle.SpawnKind<ZombieVenom>(ZombieModel::Venom, kVenomId);
    ASSERT_NE(venom, nullptr);
    ASSERT_TRUE(battle.StepUntilLiving(venom));
    ASSERT_FALSE(venom->effectVenom.empty()) << "the Venom's template names its spit";
    // Its throw starts once it is within its distance of the player.
    ASSERT_TRUE(battle.StepUntil([&] { return venom->CanThrow(); }, 30 * 60));
    ASSERT_TRUE(battle.StepUntil([&] { return battle.PlayerHits() > 0; }, 30 * 10))
        << "ten seconds of spitting within reach hurt the player no more";
    EXPECT_EQ(battle.PlayerDamage(), venom->damage);
}

} // namespace
