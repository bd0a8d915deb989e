/*
 * Builds a battle around one player for the tests that derive from it. SetUp goes in order of
 * dependence: fixture tables, profile and mission, screens and ad mediation, and last the player,
 * whose Init reads that profile. Lines reported by the screen manager collect in screens for
 * ResultsOpened to count, while Frames and Kill drive the battle.
 */
#include "tests/game/player/PlayerBattleWorld.h"

#include "game/services/IRSShowInterstitial.h"
#include "game/services/IRSShowRewardVideo.h"
#include "game/services/IronSourceManager.h"

#include <algorithm>

#include "SourcePaths.h"
#include "engine/device/DeviceSettings.h"
#include "game/core/LoadingManager.h"
#include "game/data/ConfigManager.h"
#include "game/server/ServerConfigManager.h"
#include "game/tutorial/KTutorialManager.h"

void PlayerBattleWorld::SetUp()
{
    // The content root has to point at the fixtures before a table is asked for; the unload then
    // drops tables an earlier test loaded from another root.
    root = std::make_unique<engine::ScopedContentRoot>(SP_FIXTURES_DIR "/playerbattle");
    ConfigManager::instance().UnloadAllSlots();
    KTutorialManager::isTutorialPlay = false;
    ReviveUI::isNeedPauseZB = false;
    engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;

    system = world.CreateObject("KSystem")->AddComponent<KSystem>();
    system->userData = UserData{};
    system->userData.level = 10;
    system->userData.curIndexMission = 5;
    system->userData.payMoney = 1000;
    system->userData.curArmor = 1;
    system->userData.armor = {{1, InfoArmor{1, 50}}};
    system->missiontype = MissionType::Normal;
    // The fixture has a stand for scene 2, which gives the view its yaw bounds of -40 to 40 and
    // its facing yaw of 10.
    system->curSceneID = static_cast<SceneID>(2);
    system->isNetworkAvailable(true);
    LoadingManager::instance()->loadScene = SceneID::End;
    LoadingManager::instance()->endLoading = true;

    battle = world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    reviveController = world.CreateObject("ReviveUIController")->AddComponent<ReviveUIController>();
    reviveController->PrefabName = "ReviveUI";
    gui->reviveUIController = engine::Ref<ReviveUIController>(reviveController);
    results = world.CreateObject("UIResultControl")->AddComponent<UIResultControl>();
    results->PrefabName = "Result";
    gui->uiResultControl = engine::Ref<UIResultControl>(results);
    engine::GameObject* adsObject = world.CreateObject("AdsManager");
    ads = adsObject->AddComponent<AdsManager>();
    IronSourceManager* network = adsObject->AddComponent<IronSourceManager>();
    network->irsShowRewardVideo = engine::Ref<IRSShowRewardVideo>(adsObject->AddComponent<IRSShowRewardVideo>());
    network->irsShowInterstitial = engine::Ref<IRSShowInterstitial>(adsObject->AddComponent<IRSShowInterstitial>());
    ads->irsManager = engine::Ref<IronSourceManager>(network);
    system->adsManager = engine::Ref<AdsManager>(ads);
    videos.Reset();
    ads->Init();

    engine::GameObject* playerObject = world.CreateObject("Player");
    player = playerObject->AddComponent<PlayerController>();
    armor = playerObject->AddComponent<ArmorController>();
    system->player = engine::Ref<PlayerController>(player);
    reportSub = GuiManager::Report().Subscribe([this](const std::string& line) { screens.push_back(line); });
    // The revive dialog is built once, as a battle's first death would build it.
    gui->Show(reviveController);
    gui->Hide(reviveController);
    Frames(1);
    player->Init();
    // Showing and hiding the dialog can report lines too, so tests count from an empty list.
    screens.clear();
}

void PlayerBattleWorld::TearDown()
{
    // ConfigManager is a singleton: fixture tables left loaded here would reach the next test.
    ConfigManager::instance().UnloadAllSlots();
    ReviveUI::isNeedPauseZB = false;
    engine::Device::Current().internetReachability = engine::InternetReachability::NotReachable;
}

void PlayerBattleWorld::Frames(int count, double seconds)
{
    for (int i = 0; i < count; ++i)
        world.Step(seconds);
}

void PlayerBattleWorld::Kill()
{
    // Points left on the vest could absorb part of the hit. With none, 100 health meets a hit of
    // 1100. A won battle, or a tutorial at level 4 or below, would still keep the player alive.
    armor->currentArmor = 0;
    player->BeHit(player->curHP() + 1000, ZombieModel::Homeless, nullptr);
}

int PlayerBattleWorld::ResultsOpened() const
{
    return static_cast<int>(std::count(screens.begin(), screens.end(), "screen opened: UIResultControl"));
}
