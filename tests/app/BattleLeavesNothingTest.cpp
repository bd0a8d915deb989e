// What a battle makes goes with it: back on the world map after a battle, the physics world is as
// it was on the map before the battle began, and no pool has a copy out.
#include "app/Boot.h"
#include "app/Program.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsStats.h"
#include "engine/pool/SpawnPool.h"
#include "game/core/GameState.h"
#include "game/core/KSystem.h"
#include "game/core/LoadingManager.h"
#include "game/enemies/ZombieEquipment.h"
#include "game/enemies/ZombieModelData.h"
#include "tests/engine/kvstore/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr double kFrame = 0.1;

// What stands in play on one frame.
struct InPlay
{
    // Objects outside the pools' own trees: the pools keep the copies they made (as many as a
    // battle needed at once), idle and under their own object, for the battles to come.
    size_t objects = 0;
    engine::PhysicsStats physics;
    std::vector<std::string> out; // each pool with copies out: its name and how many
    size_t limbsOut = 0, limbsIdle = 0;
    size_t itemsOut = 0, itemsIdle = 0; // hats, shields and seasonal items
};

void PrintTo(const InPlay& p, std::ostream* out)
{
    *out << p.objects << " objects outside the pools, " << p.physics.bodies << " collision objects ("
         << p.physics.dynamic << " moving, " << p.physics.awake << " awake, " << p.physics.joints << " joints), limbs "
         << p.limbsOut << " out " << p.limbsIdle << " idle, items " << p.itemsOut << " out " << p.itemsIdle
         << " idle, pools with copies out:";
    for (const std::string& pool : p.out)
        *out << " " << pool;
}

size_t TreeSize(const engine::Transform& t)
{
    size_t n = 1;
    for (const engine::Transform* child : t.children())
        n += TreeSize(*child);
    return n;
}

InPlay Look(const engine::World& world)
{
    InPlay p;
    p.objects = world.objectCount();
    for (engine::SpawnPool* pool : engine::PoolManager::All()) {
        p.objects -= TreeSize(*pool->transform());
        if (const std::vector<engine::GameObject*> out = pool->Spawned(); !out.empty()) {
            std::string copies = pool->Name() + "=" + std::to_string(out.size()) + " (";
            for (const engine::GameObject* copy : out)
                copies += (copy == out.front() ? "" : ", ") + copy->name();
            p.out.push_back(copies + ")");
        }
    }
    p.physics = engine::PhysicsStatsOf(world);
    p.limbsOut = ZombiePartModelData::LimbsOut();
    p.limbsIdle = ZombiePartModelData::LimbsIdle();
    p.itemsOut = ZombieEquipment::ItemsOut();
    p.itemsIdle = ZombieEquipment::ItemsIdle();
    return p;
}

bool OnSettledMap(const KSystem& k)
{
    if (k.gameCurState() != GameState::GAME_STATE_MAP)
        return false;
    LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
    return !loading || (!loading->currentLoading && loading->IsFinished());
}

} // namespace

// A new player's session of three battles after the tutorial. Each time the world map has
// settled after a battle, what is in play is looked at: nothing is out of a pool, no limb, hat or
// shield is kept, nothing moves, and from the second battle on a battle leaves the map's collision
// objects as the one before left them.
TEST(BattleLeavesNothing, TheWorldMapAfterEachBattleHoldsNoneOfItsObjectsInPhysicsOrPools)
{
    engine::store_test::TempFolder folder;
    ProgramOptions options;
    options.battles = 3;
    options.battlesAsked = true;
    options.frameSeconds = kFrame;
    options.fixedFrameTime = true;
    options.frames = ProgramOptions::SessionFrameCap(options.battles, kFrame);
    options.sessionCapped = true;
    options.seed = 21;
    options.playerKind = "payer";
    options.serverScenario = "quiet"; // a path that does not change with the day
    options.dataDir = folder.path().string();
    options.logLevel = engine::LogLevel::Off;
    options.offline = true;

    std::vector<InPlay> mapAfterBattle; // the first settled frame of each visit of the map
    int battlesSeen = 0;
    bool onMap = false, battleSinceMap = false;
    std::FILE* out = std::tmpfile();
    Program program(std::move(options), out, out);
    program.SetBoot([&](EngineContext& context) {
        BootGame(context);
        engine::World* world = &context.world;
        context.frameEnded.push_back([&, world] {
            KSystem* k = KSystem::instance();
            if (!k)
                return;
            if (k->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && !battleSinceMap) {
                battleSinceMap = true;
                ++battlesSeen;
            }
            const bool settled = OnSettledMap(*k);
            if (settled && !onMap && battleSinceMap) {
                mapAfterBattle.push_back(Look(*world));
                battleSinceMap = false;
            }
            onMap = settled;
        });
    });
    const int status = program.Run();
    std::fclose(out);
    ASSERT_EQ(status, 0);
    // The tutorial's battle and the three asked for.
    ASSERT_GE(battlesSeen, 4);
    ASSERT_GE(mapAfterBattle.size(), 3u);
    for (const InPlay& look : mapAfterBattle) {
        SCOPED_TRACE(::testing::PrintToString(look));
        EXPECT_TRUE(look.out.empty());
        EXPECT_EQ(look.limbsOut, 0u);
        EXPECT_EQ(look.limbsIdle, 0u);
        EXPECT_EQ(look.itemsOut, 0u);
        EXPECT_EQ(look.itemsIdle, 0u);
        EXPECT_EQ(look.physics.awake, 0u);
        EXPECT_EQ(look.physics.joints, 0u);
    }
    // The tutorial's battle may leave what a first visit of the map keeps; from then on every
    // battle leaves the map's physics as it found it. (The map's own screens differ by a few
    // objects from one visit to the next, as its dialogs come and go, so the objects outside the
    // pools are shown in the traces but not compared.)
    for (size_t i = 2; i < mapAfterBattle.size(); ++i) {
        SCOPED_TRACE("after battle " + std::to_string(i));
        EXPECT_EQ(mapAfterBattle[i].physics.bodies, mapAfterBattle[i - 1].physics.bodies);
        EXPECT_EQ(mapAfterBattle[i].physics.dynamic, mapAfterBattle[i - 1].physics.dynamic);
    }
}

} // namespace app
