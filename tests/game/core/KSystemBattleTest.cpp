// The central object's battle set-up: the player, the pools and screens of a battle scene, the
// player's stand position, and the screen change on narrow screens.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/battle/TargetPositionZombie.h"
#include "game/core/KSystem.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiManager.h"
#include "tests/game/ui/CountingHud.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// The player templates, served as a downloaded bundle would serve them.
class PlayerTemplates : public engine::IResourceProvider
{
public:
    // Player has a child with a Camera because Init is expected to set that camera's aspect.
    // PlayerAR is bare, and any other name is answered with nothing.
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName == "Player")
            return R"({"name": "Player", "children": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})";
        if (fileName == "PlayerAR")
            return R"({"name": "PlayerAR"})";
        return std::nullopt;
    }
};

class KSystemBattleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::AddProvider(templates);
        system = world.CreateObject("KSystem")->AddComponent<KSystem>();
        // Disabled for the tests that call its methods directly. The screen-change test enables it
        // again before starting its routine.
        system->enabled(false);
        system->curSceneID = SceneID::Hospital;
    }
    void TearDown() override
    {
        // The provider list is shared beyond this test, so the templates are taken out again or
        // later tests would find them.
        engine::Resources::RemoveProvider(templates.get());
    }
    // Selects a battle of the given kind. The number is written both to mission entry 7, which
    // curMissionSelect points at, and to CurMissionSniper, so the same call serves sniper battles
    // and the other kinds.
    void Select(MissionType kind, int32_t battle)
    {
        system->missiontype = kind;
        system->curMissionSelect = 7;
        system->userData.dicMission()[7] = MisssionInfo{battle, 0, 7};
        system->userData.CurMissionSniper = battle;
    }

    std::shared_ptr<PlayerTemplates> templates = std::make_shared<PlayerTemplates>();
    engine::MemoryKeyValueStore store;
    // Declared after the store it refers to and before the world. Members are destroyed in reverse
    // order, so the world goes first and the store last.
    engine::ScopedKeyValueStoreOverride storeOverride{store};
    engine::World world;
    KSystem* system = nullptr;
};

} // namespace

TEST_F(KSystemBattleTest, TheStandPositionComesFromTheBattleKindsTable)
{
    struct Case
    {
        MissionType kind;
        int32_t battle;
        uint16_t index;
    };
    // In the shipped main-mission table battle 1 stands at position 1 and battle 6 at 2; endless
    // and AR battles always stand at 1.
    const Case cases[] = {
        {MissionType::Normal, 1, 1}, {MissionType::Normal, 6, 2}, {MissionType::Endless, 6, 1},
        {MissionType::AR, 6, 1},     {MissionType::Sniper, 1, 1},
    };
    for (const Case& c : cases) {
        // Battle 6 gives position 2 for a normal mission but 1 for an endless or AR one, although
        // Select writes the same battle number each time.
        Select(c.kind, c.battle);
        EXPECT_EQ(system->GetPlayerPosIndex(), c.index) << static_cast<int>(c.kind) << " battle " << c.battle;
    }
}

TEST_F(KSystemBattleTest, ResetPlayerPosPutsTheTargetOnTheRowAndThePlayerAboveIt)
{
    system->player = world.CreateObject("Player")->AddComponent<PlayerController>();
    Select(MissionType::Normal, 6); // Hospital, position 2: (3, 0, 1) in the shipped rows
    system->ResetPlayerPos();
    EXPECT_EQ(TargetPositionZombie::instance()->GetPos(), engine::Vector3(3.0f, 0.0f, 1.0f));
    // The player stands 1.7 above the target: the row's height 0 becomes 1.7, while x and z are
    // taken over.
    EXPECT_EQ(system->player->transform()->position(), engine::Vector3(3.0f, 1.7f, 1.0f));

    // A scene without position rows moves nothing.
    system->curSceneID = SceneID::End;
    Select(MissionType::Endless, 0);
    system->ResetPlayerPos();
    // The values of the first call are still in place, for the target as well as for the player.
    EXPECT_EQ(TargetPositionZombie::instance()->GetPos(), engine::Vector3(3.0f, 0.0f, 1.0f));
    EXPECT_EQ(system->player->transform()->position(), engine::Vector3(3.0f, 1.7f, 1.0f));
}

TEST_F(KSystemBattleTest, InitMakesThePlayerFindsThePoolAndShowsTheBattleScreens)
{
    // The screen manager with the battle HUD, whose showing stands for the battle screens'.
    GuiManager* gui = world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    CountingHud* hud = world.CreateObject("MainUIController")->AddComponent<CountingHud>();
    gui->mainUIController = engine::Ref<MainUIController>(hud);
    // Init takes the player's place from the target, so this must be set before it runs. The
    // height becomes 2 + 1.7 = 3.7.
    TargetPositionZombie::instance()->SetPos(1.0f, 2.0f, 3.0f);
    engine::GameObject* sys = world.CreateObject("System");
    engine::GameObject* poolGO = world.CreateObject("ZombiePoolManager");
    // The pool hangs under System and is not handed to the central object, so Init has to find it
    // by itself.
    poolGO->transform()->SetParent(sys->transform(), false);
    ZombiePoolManager* pool = poolGO->AddComponent<ZombiePoolManager>();
    system->orginalAspect = 1.25f;
    Select(MissionType::Normal, 1);

    system->Init();

    ASSERT_TRUE(system->player);
    EXPECT_EQ(system->player->gameObject()->name(), "Player");
    EXPECT_EQ(system->player->transform()->position(), engine::Vector3(1.0f, 3.7f, 3.0f));
    EXPECT_EQ(system->explorerPrefab, "Prefab/Zombie/Explorer");
    EXPECT_EQ(system->zombilePool.Get(), pool);
    engine::Camera* camera = system->player->gameObject()->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.25f);
    EXPECT_EQ(hud->shows, 1);

    // An AR battle takes the AR player.
    system->missiontype = MissionType::AR;
    // A second Init replaces the player with a new one and shows the screens again, hence the
    // count of 2.
    system->Init();
    ASSERT_TRUE(system->player);
    EXPECT_EQ(system->player->gameObject()->name(), "PlayerAR");
    EXPECT_EQ(hud->shows, 2);
}

TEST_F(KSystemBattleTest, WaitForScreenChangeNarrowsTheScreenAfterTwoFrameEnds)
{
    engine::DeviceSettings settings;
    settings.screenWidth = 1000;
    settings.screenHeight = 800; // 1.25, narrower than 1.6
    engine::ScopedDeviceOverride device{settings};
    system->enabled(true);
    system->had_init_system = true;
    // The routine is started by hand. The height must still be 800 after the first step and change
    // only in the second, so one step fewer would miss it.
    system->StartRoutine_Temp(system->WaitForScreenChange(false));
    EXPECT_FALSE(system->isFullScreen);
    EXPECT_EQ(engine::Device::Current().screenHeight, 800);
    world.Step(kFrame);
    EXPECT_EQ(engine::Device::Current().screenHeight, 800);
    world.Step(kFrame);
    // The width stays and the height is cut to the 1.6 ratio: 1000 / 1.6 = 625.
    EXPECT_EQ(engine::Device::Current().screenHeight, 625);
    EXPECT_EQ(engine::Device::Current().screenWidth, 1000);
    // The scale is new height over old: 625 / 800 = 0.78125.
    EXPECT_FLOAT_EQ(system->scaleGO(), 1000.0f / 1.6f / 800.0f);
}
