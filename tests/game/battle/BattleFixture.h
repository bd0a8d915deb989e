#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/Gameplay.h"
#include "game/core/KSystem.h"
#include "game/battle/cutscene/CutSceneManager.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/hud/MainUIController.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/tutorial/KTutorialManager.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIResultControl.h"

// The results screen as the screen manager opens it at a battle's end, counting its showings.
struct CountedResults : UIResultControl
{
    int shown = 0;
    engine::GameObject* Init() override
    {
        guiObject = gameObject();
        return gameObject();
    }
    void Show(const GuiParams&) override { ++shown; }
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

// A world with the central object, the loading manager and the screen manager kept across loads,
// and the real content's scenes and tables: a battle scene's own pool hands out its real zombies,
// its player and HUD play along, and the screen manager's results screen counts its showings.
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

        engine::GameObject* guiGO = world.CreateObject("GuiManager");
        world.KeepAcrossLoads(guiGO);
        gui = guiGO->AddComponent<GuiManager>();
        engine::GameObject* resultsGO = world.CreateObject("UIResultControl", guiGO->transform());
        resultsScreen = resultsGO->AddComponent<CountedResults>();
        gui->uiResultControl = engine::Ref<UIResultControl>(resultsScreen);
    }

    void TearDown() override
    {
        engine::Resources::RemoveProvider(zombieTable.get());
        ConfigManager::instance().UnloadAllSlots();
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
    // it, records the loader steps' observations and passes the touch to play; `eachStep` runs
    // after each loading frame.
    void LoadBattle(SceneID scene, const std::string& name = {}, const std::function<void()>& eachStep = {})
    {
        loading->LoadToScene(scene, name);
        loading->Begin();
        ASSERT_NE(loading->currentLoading, nullptr);
        int guard = 0;
        while (loading->step < 99 && guard++ < 200) {
            Frame();
            if (eachStep)
                eachStep();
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

    // The battle's pooled zombies that came out and still stand.
    std::vector<ZombieBase*> Standing() const
    {
        std::vector<ZombieBase*> standing;
        if (ZombiePoolManager* pool = ZombiePoolManager::Current())
            for (const engine::Ref<ZombieBase>& ref : pool->zombiesSpawned)
                if (ZombieBase* z = ref.Get(); z && z->isStartedAction && !z->isDead() && !z->isDeadAlready &&
                                               !z->isDeadImmediate && !z->isDespawned)
                    standing.push_back(z);
        return standing;
    }

    // Kills every zombie that stands, blown apart and taken off at once as the Troll's call takes
    // its servants, so the zombie itself reports its death and its removal.
    int KillStarted()
    {
        int killed = 0;
        for (ZombieBase* z : Standing()) {
            z->DeadImmediate(z->transform()->position(), ZombiePart::BodyBelow);
            z->Despawn(true);
            ++killed;
        }
        return killed;
    }

    int results() const { return resultsScreen->shown; }
    // The player lies dead as its death leaves it, or stands again.
    void PlayerDead(bool dead)
    {
        PlayerController* player = system->player.Get();
        ASSERT_NE(player, nullptr);
        if (dead)
            player->PlayerDead();
        else
            player->currentPlayerState = PlayerController::ePlayerState::Nomal;
    }
    // The running HUD's alert line.
    static std::string Alert()
    {
        MainUIEvent* hud = MainUIController::RunningHud();
        engine::UILabel* label = hud ? hud->alert.Get() : nullptr;
        return label ? label->text() : std::string();
    }

    std::shared_ptr<StartableZombies> zombieTable = std::make_shared<StartableZombies>();
    // Kills whatever comes out until the results open or the frames run out; records where the
    // zombies started.
    int FightUntilResults(int maxFrames, std::vector<engine::Vector3>* starts = nullptr)
    {
        int killed = 0;
        for (int i = 0; i < maxFrames && results() == 0; ++i) {
            Frame();
            if (starts)
                for (ZombieBase* z : Standing())
                    starts->push_back(z->transform()->position());
            killed += KillStarted();
        }
        return killed;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    // Each test draws from a stream of its own, seeded as a fresh process's: what the tests before
    // it drew changes nothing.
    engine::RandomStream random{0};
    engine::ScopedRandomOverride randomOverride{random};
    engine::World world;
    engine::SceneLoader scenes{world};
    KSystem* system = nullptr;
    LoadingManager* loading = nullptr;
    engine::GameObject* touch = nullptr;
    Gameplay* battle = nullptr;
    GuiManager* gui = nullptr;
    CountedResults* resultsScreen = nullptr;
    bool sawBattleData = false;
    bool sawWaves = false;
    bool sawStart = false;
};
