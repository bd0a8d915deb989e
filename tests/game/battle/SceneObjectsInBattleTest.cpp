// The scene's shootable tanks in a real battle: a burst tank sets off the player's own area
// ability (the skill tables' fire or frost) at its spot, which reaches the zombies around it.
#include "tests/game/battle/BattleFixture.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/battle/KEnvironment.h"
#include "game/player/abilities/SpAb.h"

TEST_F(BattleFixture, ABurstTankReachesTheZombiesAroundItThroughThePlayersAreaAbility)
{
    Select(MissionType::Normal, 1, 1);
    LoadBattle(SceneID::Hospital);
    KEnvironment* environment = KEnvironment::instance();
    ASSERT_NE(environment, nullptr);
    PlayerController* player = system->player.Get();
    ASSERT_NE(player, nullptr);

    struct Case
    {
        const char* what;
        eEnvironment kind;
        eTypeDynamicObject burst;
        SpAb* ability;
    };
    const Case cases[] = {
        {"fuel tank", eEnvironment::FuelTank, eTypeDynamicObject::FuelTank, player->spAbFireEnvir.get()},
        {"liquid nitrogen", eEnvironment::LiquidNitrogen, eTypeDynamicObject::LiquidNitrogen, player->spAbIce.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.ability, nullptr);
        int frames = 0;
        while (Standing().size() < 2 && frames++ < 30 * 60)
            Frame();
        std::vector<ZombieBase*> standing = Standing();
        ASSERT_GE(standing.size(), 2u);
        ZombieBase* near = standing[0];
        ZombieBase* far = standing[1];
        // The tank stands where the first zombie is; the second is taken far out of its reach.
        const engine::Vector3 at = near->transform()->position();
        far->transform()->position(at + engine::Vector3{60.0f, 0.0f, 0.0f});
        // The scene's own objects are there already: the tank is the one the pool hands out now.
        std::vector<engine::GameObject*> before;
        if (environment->environmentPool)
            before = environment->environmentPool->Spawned();
        environment->CreateEnvironment(c.kind, at);
        ASSERT_TRUE(environment->environmentPool);
        engine::GameObject* tank = nullptr;
        for (engine::GameObject* o : environment->environmentPool->Spawned())
            if (std::find(before.begin(), before.end(), o) == before.end())
                tank = o;
        ASSERT_NE(tank, nullptr);
        c.ability->GetListZombieAffected().clear();

        environment->DestroyEnvironment(tank, c.burst);
        const std::vector<ZombieSkillAffect>& reached = c.ability->GetListZombieAffected();
        const auto count = [&](ZombieBase* z) {
            return std::count_if(reached.begin(), reached.end(),
                                 [z](const ZombieSkillAffect& a) { return a.zombie.Get() == z; });
        };
        EXPECT_EQ(count(near), 1);
        EXPECT_EQ(count(far), 0);
        EXPECT_FALSE(environment->environmentPool->IsSpawned(tank));
        KillStarted();
    }
}
