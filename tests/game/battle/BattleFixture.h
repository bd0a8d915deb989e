#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/Gameplay.h"
#include "game/battle/GameplayNeighbours.h"
#include "game/core/KSystem.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/tutorial/KTutorialManager.h"

// A zombie that stands in for the pooled zombie: it remembers how the battle started it.
struct FakeZombie : engine::Component
{
    int model = 0;
    int zombieId = 0;
    bool started = false;
    bool dead = false;
    float slow = 1.0f;
    GameplayNeighbours::ZombieStart start;
};

// The shipped zombie table with the two retired models of its rows (FatDaddy 2 and Nurse 8, which
// no battle starts) replaced by the homeless zombie, so every zombie of the shipped waves comes out.
class StartableZombies : public engine::IResourceProvider
{
public:
    StartableZombies()
    {
        text = engine::Resources::LoadText("Config/Zombie/ConfigZombie").value_or("");
        for (const char* from : {"\n2\t2\t", "\n3\t8\t"}) {
            const size_t at = text.find(from);
            if (at != std::string::npos)
                text.replace(at + 3, 1, "1");
        }
    }
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName == "ConfigZombie")
            return text;
        return std::nullopt;
    }
    std::string text;
};

// A world with the central object and the loading manager kept across loads, the real content's
// scenes and tables, and the battle's neighbours answered by small fakes: the pool hands out
// FakeZombie objects, the HUD and results record what they were asked.
class BattleFixture : public ::testing::Test
{
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override
    {
        KTutorialManager::isTutorialPlay = false;
        KTutorialManager::isSlowMotion = false;
        engine::Resources::AddProvider(zombieTable);
        ConfigManager::instance().UnloadAllSlots();
        engine::GameObject* systemGO = world.CreateObject("KSystem");
        world.KeepAcrossLoads(systemGO);
        system = systemGO->AddComponent<KSystem>();
        engine::GameObject* loadingGO = world.CreateObject("LoadingManager");
        world.KeepAcrossLoads(loadingGO);
        loading = loadingGO->AddComponent<LoadingManager>();
        touch = world.CreateObject("TouchToPlay");
        world.KeepAcrossLoads(touch);
        touch->SetActive(false);
        loading->touchToPlay = touch;
        loading->isReviewZombies = false;

        GameplayNeighbours& hooks = GameplayNeighbours::instance();
        hooks = GameplayNeighbours{};
        hooks.spawnZombieType = [this](int32_t model, int32_t id, float) {
            engine::GameObject* go = world.CreateObject("Zombie" + std::to_string(model));
            auto* zombie = go->AddComponent<FakeZombie>();
            zombie->model = model;
            zombie->zombieId = id;
            go->transform()->position(Gameplay::ZOMBIE_HIDDEN_PLACE);
            pooled.push_back(go);
            return GameplayNeighbours::PooledZombie{go, {}};
        };
        hooks.startZombie = [](const engine::Ref<engine::GameObject>& go, const GameplayNeighbours::ZombieStart& s) {
            if (FakeZombie* z = go ? go->GetComponent<FakeZombie>() : nullptr) {
                z->started = true;
                z->start = s;
                go->transform()->position(s.position);
            }
        };
        hooks.zombieInfo = [](const engine::Ref<engine::GameObject>& go) {
            GameplayNeighbours::ZombieInfo info;
            if (FakeZombie* z = go ? go->GetComponent<FakeZombie>() : nullptr) {
                info.exists = true;
                info.initialized = true;
                info.dead = z->dead;
                info.hasHead = true;
                info.model = z->model;
                info.activeInScene = go->activeInHierarchy();
                info.startedAction = z->started;
                info.headPoint = go->transform()->position();
                info.rootPosition = go->transform()->position();
                info.isBoss = info.isBossForKills = z->model == 9 || z->model == 19 || z->model == 21 || z->model == 23;
            }
            return info;
        };
        hooks.setSlowMotion = [](const engine::Ref<engine::GameObject>& go, float f) {
            if (FakeZombie* z = go ? go->GetComponent<FakeZombie>() : nullptr)
                z->slow = f;
        };
        hooks.spawnedZombies = [this] { return pooled; };
        hooks.isPlayerDead = [this] { return playerDead; };
        hooks.showResult = [this] { ++results; };
        hooks.activeAlert = [this](float, const std::string& text, int32_t, const std::string&, int32_t) {
            alerts.push_back(text);
        };
        hooks.cameraLose = [this] { ++cameraLoses; };
    }

    void TearDown() override
    {
        engine::Resources::RemoveProvider(zombieTable.get());
        ConfigManager::instance().UnloadAllSlots();
        GameplayNeighbours::instance() = GameplayNeighbours{};
        CutSceneManager::isPlayingCutScene = false;
        engine::Time::timeScale(1.0f);
        KSystem::battleState = BattleState::NONE;
    }

    void Frame() { world.Step(kFrame); }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    // Selects a battle of the main table at a map position.
    void Select(MissionType kind, int32_t battleId, int32_t position)
    {
        system->missiontype = kind;
        system->userData.dicMission()[position] = MisssionInfo::FromStored(battleId, 0, static_cast<uint8_t>(position));
        system->curMissionSelect = position;
    }

    // Loads the scene through the loading manager one step a frame, as the transition would start
    // it, records the loader steps' observations and passes the touch to play.
    void LoadBattle(SceneID scene, const std::string& name = {})
    {
        loading->LoadToScene(scene, name);
        loading->Begin();
        ASSERT_NE(loading->currentLoading, nullptr);
        int guard = 0;
        while (loading->step < 99 && guard++ < 200) {
            Frame();
            if (loading->step == 61 && !sawBattleData)
                sawBattleData = Gameplay::Find() && Gameplay::Find()->GetBattleConfig() != nullptr;
            if (loading->step == 62 && !sawWaves)
                sawWaves = Gameplay::Find() && !Gameplay::Find()->gamePlayWaves.empty();
            if (loading->step == 93 && !sawStart)
                sawStart = KSystem::battleState == BattleState::START;
        }
        ASSERT_EQ(loading->step, 99);
        Frames(3);
        ASSERT_EQ(system->gameCurState(), GameState::GAME_STATE_ACTION_PHRASE);
        ASSERT_FALSE(system->isGameStarted); // nothing moves before the touch
        EXPECT_TRUE(touch->activeSelf());
        loading->OnTouchToPlay();
        guard = 0;
        while (!loading->IsFinished() && guard++ < 10)
            Frame();
        ASSERT_TRUE(loading->IsFinished());
        loading->End();
        ASSERT_TRUE(system->isGameStarted);
        battle = Gameplay::Find();
        ASSERT_NE(battle, nullptr);
    }

    // Kills every started zombie as its death and removal would report it.
    int KillStarted()
    {
        int killed = 0;
        for (const engine::Ref<engine::GameObject>& go : std::vector<engine::Ref<engine::GameObject>>(pooled)) {
            FakeZombie* z = go ? go->GetComponent<FakeZombie>() : nullptr;
            if (!z || !z->started || z->dead)
                continue;
            z->dead = true;
            battle->ReallyDead(go.Get());
            battle->ZombieDestroyed(go.Get());
            z->started = false;
            z->dead = false; // back to the pool, ready to start again
            go->transform()->position(Gameplay::ZOMBIE_HIDDEN_PLACE);
            ++killed;
        }
        return killed;
    }

    std::shared_ptr<StartableZombies> zombieTable = std::make_shared<StartableZombies>();
    // Kills whatever comes out until the results open or the frames run out; records where the
    // zombies started.
    int FightUntilResults(int maxFrames, std::vector<engine::Vector3>* starts = nullptr)
    {
        int killed = 0;
        for (int i = 0; i < maxFrames && results == 0; ++i) {
            Frame();
            if (starts)
                for (const auto& go : pooled)
                    if (auto* z = go ? go->GetComponent<FakeZombie>() : nullptr; z && z->started && !z->dead)
                        starts->push_back(z->start.position);
            killed += KillStarted();
        }
        return killed;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    engine::SceneLoader scenes{world};
    KSystem* system = nullptr;
    LoadingManager* loading = nullptr;
    engine::GameObject* touch = nullptr;
    Gameplay* battle = nullptr;
    std::vector<engine::Ref<engine::GameObject>> pooled;
    std::vector<std::string> alerts;
    bool playerDead = false;
    int results = 0;
    int cameraLoses = 0;
    bool sawBattleData = false;
    bool sawWaves = false;
    bool sawStart = false;
};
