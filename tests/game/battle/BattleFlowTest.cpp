// Whole battles: a real battle scene loaded through its loader one step a frame, the touch to
// play, the waves with zombies at the scene's spawn points, and the end handed to the results.
#include "tests/game/battle/BattleFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "game/battle/cutscene/CameraAnim.h"
#include "game/player/BattlePlayer.h"
#include "game/event_modes/TargetObject.h"
#include "game/player/GunController.h"
#include "game/tutorial/AutoPlay.h"

TEST_F(BattleFixture, ANormalBattleLoadsStepByStepRunsItsWavesAndIsWonWhenEveryZombieIsKilled)
{
    Select(MissionType::Normal, 1, 1); // battle 1 plays in the hospital, mission 1: three waves
    LoadBattle(SceneID::Hospital);
    EXPECT_TRUE(sawBattleData);
    EXPECT_TRUE(sawWaves);
    EXPECT_TRUE(sawStart);
    EXPECT_EQ(system->curSceneID, SceneID::Hospital);
    ASSERT_EQ(battle->numberWaveBattle, 3);
    ASSERT_EQ(battle->zombieSpawnPoints.size(), 5u);
    EXPECT_EQ(battle->totalZombie, 30);

    std::vector<engine::Vector3> starts;
    const int killed = FightUntilResults(30 * 600, &starts);
    EXPECT_EQ(killed, 30);
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(battle->showwingame);
    EXPECT_TRUE(system->IsWin());
    EXPECT_EQ(battle->currentZombieDestroyed, 30);
    // Every zombie came out inside one of the scene's spawn areas (walkers) or on its route.
    ASSERT_FALSE(starts.empty());
    for (const engine::Vector3& p : starts) {
        bool inside = p == engine::Vector3{0.0f, 0.0f, 0.0f};
        for (const auto& area : battle->zombieSpawnPoints) {
            const engine::Vector3 c = area->transform()->position();
            const engine::Vector3 s = area->transform()->localScale();
            const float reach = std::max(s.x, s.z) * 0.75f;
            inside = inside || (std::abs(p.x - c.x) <= reach && std::abs(p.z - c.z) <= reach);
        }
        EXPECT_TRUE(inside) << p.x << " " << p.z;
    }
}

TEST_F(BattleFixture, ANormalBattleIsLostWhenThePlayerDiesAndTheLossReachesTheResults)
{
    Select(MissionType::Normal, 1, 1);
    LoadBattle(SceneID::Hospital);
    int frames = 0;
    while (battle->currZombieActive == 0 && frames++ < 30 * 60)
        Frame();
    ASSERT_GT(battle->currZombieActive, 0);
    // The player dies: the spawn points hold their zombies while the player is dead.
    ASSERT_NO_FATAL_FAILURE(PlayerDead(true));
    const int active = battle->currZombieActive;
    Frames(30 * 20);
    EXPECT_EQ(battle->currZombieActive, active);
    battle->Lose("dead");
    battle->Lose("dead"); // a second loss does nothing
    EXPECT_EQ(results(), 1);
    // The dead player's camera plays its lost-battle move.
    CameraAnim* rig = battleplayer::CameraRig();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->animation()->IsPlaying(rig->nameAnim.at("PlayerLose")));
    EXPECT_TRUE(battle->showlosegame);
    EXPECT_FALSE(system->IsWin());
}

TEST_F(BattleFixture, AnEndlessBattleRunsBlockAfterBlockAndEndsOnlyThroughTheResults)
{
    Select(MissionType::Endless, 1, 1);
    LoadBattle(SceneID::RailRoad, "Railroad");
    EXPECT_EQ(system->curSceneID, SceneID::RailRoad);
    ASSERT_EQ(battle->numberWaveBattle, 5);
    int frames = 0;
    bool sawWave6 = false;
    while (!sawWave6 && frames++ < 30 * 900) {
        Frame();
        sawWave6 = Alert() == "Wave 6";
        KillStarted();
    }
    EXPECT_EQ(battle->numberWaveBattle, 10); // the second block was loaded
    EXPECT_EQ(results(), 0);                   // no last wave ends an endless battle
    EXPECT_FALSE(battle->showwingame);
    EXPECT_TRUE(sawWave6);
    EXPECT_FALSE(battle->isLoadingEndlessWave);
}

TEST_F(BattleFixture, ACrossbowTargetBattlePlacesItsTargetsAndIsWonWhenNoneIsLeft)
{
    system->missiontype = MissionType::CrossbowEventTrialTarget;
    system->curBattleCrossbowTrial1 = 1;
    LoadBattle(SceneID::Hospital);
    ASSERT_EQ(battle->targetObjects.size(), 3u); // design 1 of the target table
    EXPECT_TRUE(battle->HaveActiveObject());     // the targets due at 0 came up after the touch
    int frames = 0;
    while (results() == 0 && frames++ < 30 * 120) {
        Frame();
        for (const auto& ref : battle->targetObjects)
            if (TargetObject* t = ref.Get(); t && t->status == TargetObject::ObjectState::Active)
                for (int hit = 0; hit < 10; ++hit)
                    t->Behit(t->transform()->position());
    }
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(system->IsWin());
    // Knocked-over targets lie as hit for a few seconds before they go.
    for (const auto& ref : battle->targetObjects)
        EXPECT_TRUE(ref->status == TargetObject::ObjectState::Hit || ref->status == TargetObject::ObjectState::Done)
            << static_cast<int>(ref->status);
}

// The automatic player with the crossbow in hand, pointed at a target that is up as the session
// points it: it raises its look by the arrows' drop, fires, and its arrows fly their arc into
// the targets and knock them over.
TEST_F(BattleFixture, TheAutomaticPlayersArrowsKnockTheCrossbowTargetsOver)
{
    system->missiontype = MissionType::CrossbowEventTrialTarget;
    system->curBattleCrossbowTrial1 = 1;
    LoadBattle(SceneID::Hospital);
    ASSERT_FALSE(battle->targetObjects.empty());
    PlayerController* player = system->player.Get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->gun.Get(), nullptr);
    // The battle's player takes up the battle's gun as the running game's start gives it.
    player->Init();
    ASSERT_EQ(player->gun->gunID, AutoPlay::kCrossbowGunId);
    AutoPlay* bot = system->autoPlay();
    bot->isAutoPlayBattle = true;
    int knocked = 0;
    for (int frame = 0; frame < 30 * 60 && results() == 0; ++frame) {
        Frame();
        if (!bot->stone)
            for (const auto& ref : battle->targetObjects)
                if (TargetObject* t = ref.Get(); t && t->status == TargetObject::ObjectState::Active) {
                    bot->stone = engine::Ref<engine::GameObject>(t->gameObject());
                    break;
                }
        knocked = 0;
        for (const auto& ref : battle->targetObjects)
            if (const TargetObject* t = ref.Get(); t && (t->status == TargetObject::ObjectState::Hit ||
                                                         t->status == TargetObject::ObjectState::Done) && t->hp <= 0)
                ++knocked;
    }
    EXPECT_GT(bot->firePresses, 0);
    EXPECT_GT(knocked, 0);
}
