// The battle HUD's developer screens and endless shortcuts, in a battle entered from the real map
// of a developer build.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigEndlessRewardRandom.h"
#include "game/data/ConfigManager.h"
#include "game/dev/DeveloperScreens.h"
#include "game/dev/FastLogin.h"
#include "game/enemies/ZombiePoolManager.h"
#include "game/player/hud/MainUIController.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlMission.h"
#include "game/map/ControlPointMap2D.h"
#include "game/player/InputManager.h"
#include "game/player/MainUIEvent.h"
#include "game/player/PlayerController.h"
#include "game/ui/GuiMovingSettingController.h"
#include "tests/game/map/MapBoot.h"

// The fixture boots the map with developer options on, enters the first mission through the map's
// own controls and keeps the running HUD and player for the tests. Each test calls EnterBattle
// first, then presses HUD buttons by name and works on the screen or shortcut they reach. Opening
// a screen is expected to pause the battle, and its OK button to apply the choices and resume it.
// The developer options and the turn smoothing outlive a test, so TearDown puts them back.
class DeveloperBattle : public MapBoot
{
protected:
    // Raised here because the map boots later, inside the test body, and has to find the switch
    // already on.
    void SetUp() override { DeveloperOptions::useCheat = true; }
    void TearDown() override
    {
        DeveloperOptions::useCheat = false;
        MainUIEvent::developerBuild = -1;
        // The smoothing test leaves another kind selected, which would otherwise carry over into
        // later tests in the same process.
        InputManager::smoothType = SmoothType::SMOOTH_TYPE_NORMAL;
    }

    // The first mission of the map, started through its point and the mission panel.
    void EnterBattle()
    {
        BootToMap();
        // The mission's key is also the idMark of its point on the map, which is how the loop
        // below finds the object to tap. The mission table must not be empty here.
        const int32_t key = system->userData.dicMission().begin()->first;
        ControlPointMap2D* point = nullptr;
        for (const engine::Ref<engine::GameObject>& go : gui->bigMap->listGoIconMission)
            if (go)
                if (auto* p = go->GetComponent<ControlPointMap2D>(); p && p->idMark == key)
                    point = p;
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(engine::UICamera::Tap(point->gameObject()));
        ASSERT_TRUE(engine::UICamera::Tap(gui->bigMap->controlMission()->btnStart->gameObject()));
        // A fatal assertion inside PressFight only returns from PressFight; the macro turns it
        // into a failure that stops this method too.
        ASSERT_NO_FATAL_FAILURE(PressFight());
        // Loading takes many frames, so this steps until the action phase, at most 1200 steps. The
        // HUD and player are fetched only after that, once the battle is running.
        ASSERT_TRUE(StepUntil([&] { return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE; }, 1200));
        hud = MainUIController::RunningHud();
        ASSERT_NE(hud, nullptr);
        player = system->player.Get();
        ASSERT_NE(player, nullptr);
    }

    // Not a plain query: it advances the game one step first, so that a state change requested by
    // the last click can take effect before the state is read.
    bool Paused()
    {
        Step();
        return system->gameCurState() == GameState::GAME_STATE_IGM;
    }
    bool Resumed()
    {
        Step();
        return system->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE;
    }

    // Both stay null until EnterBattle succeeds, and the fixture does not own them.
    MainUIEvent* hud = nullptr;
    PlayerController* player = nullptr;
};

// Typed values reach the player and the wallet only through BtnOK, and a field that holds no
// number is skipped without blocking the others.
TEST_F(DeveloperBattle, ThePlayerSettingPanelSetsThePlayerAndTheWalletMidBattle)
{
    EnterBattle();
    hud->OnClickObject("BtnPlayerSetting");
    ASSERT_TRUE(gui->uiPlayerSettingController);
    GuiPlayerSettingEvent* panel = gui->uiPlayerSettingController->guiEvent.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Paused());

    // The gun-type boxes exclude each other.
    panel->cbGunType2->value(true);
    panel->cbGunType3->value(true);
    // Types 2 and 3 were both set from code, so this one click has to clear two boxes.
    panel->OnClickObject("Gun1");
    EXPECT_FALSE(panel->cbGunType2->value());
    EXPECT_FALSE(panel->cbGunType3->value());

    panel->maxHPLbl->text("5000");
    panel->maxMPLbl->text("300");
    panel->regMPLbl->text("7");
    panel->payMoney->text("42");
    panel->gameMoney->text("cash"); // not a number: the cash stays
    const int32_t cash = system->gameMoney();
    panel->OnClickObject("BtnOK");
    EXPECT_EQ(player->maxHP(), 5000);
    // Current health and mana are raised along with their maximum, so the player leaves the panel
    // full at 5000 and 300.
    EXPECT_EQ(player->curHP(), 5000);
    EXPECT_EQ(player->maxMP(), 300);
    EXPECT_EQ(player->curMP(), 300);
    EXPECT_EQ(player->regMP(), 7);
    EXPECT_EQ(system->payMoney(), 42);
    EXPECT_EQ(system->gameMoney(), cash);
    EXPECT_TRUE(Resumed());
}

// Clicks only mark a choice, shown by the label's colour (white for on, grey for off), and OK
// carries it out. The test makes the round trip twice, off and then on again.
TEST_F(DeveloperBattle, TheShowHidePanelHidesTheWallsUntilAskedAgainAndSwitchesTheMusic)
{
    EnterBattle();
    // Looked up while the walls are still showing; the same pointer serves for the checks after
    // they are hidden.
    engine::GameObject* walls = engine::GameObject::Find("Walls");
    ASSERT_NE(walls, nullptr);
    // The music must start switched on, or the first click would not be the one that turns it off.
    ASSERT_TRUE(system->userData.isEnableSoundBG);

    hud->OnClickObject("BtnShowHideSetting");
    ASSERT_TRUE(gui->uiShowHideModelControl);
    UIShowHideModel* panel = gui->uiShowHideModelControl->guiEvent.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goScene.Get(), walls);
    EXPECT_TRUE(Paused());
    engine::UILabel* wallLabel = panel->btnwall->gameObject()->GetComponentInChildren<engine::UILabel>();
    engine::UILabel* musicLabel = panel->btnsoundbkg->gameObject()->GetComponentInChildren<engine::UILabel>();
    EXPECT_EQ(musicLabel->color(), engine::Color::white());

    // The first click of a button without an entry turns its object off.
    panel->OnClickObject("WallOKBtn");
    panel->OnClickObject("SoundBkgOKBtn");
    EXPECT_EQ(wallLabel->color(), engine::Color::grey());
    EXPECT_EQ(musicLabel->color(), engine::Color::grey());
    EXPECT_TRUE(walls->activeSelf()); // nothing changes before OK
    panel->OnClickObject("OptionOKBtn");
    EXPECT_FALSE(walls->activeSelf());
    EXPECT_FALSE(system->userData.isEnableSoundBG);
    // Effects are a separate setting and must survive switching off the music.
    EXPECT_TRUE(system->userData.isEnableSoundEffect);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Resumed());

    // A second click and OK bring them back.
    hud->OnClickObject("BtnShowHideSetting");
    // The same panel object is shown again, so the panel and label pointers taken earlier are
    // still used.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->OnClickObject("WallOKBtn");
    panel->OnClickObject("SoundBkgOKBtn");
    EXPECT_EQ(wallLabel->color(), engine::Color::white());
    panel->OnClickObject("OptionOKBtn");
    EXPECT_TRUE(walls->activeSelf());
    EXPECT_TRUE(system->userData.isEnableSoundBG);
}

TEST_F(DeveloperBattle, TheEndlessShortcutsDoNothingInANormalMissionAndTheBoostSwitchesBack)
{
    EnterBattle();
    Gameplay* battle = Gameplay::Find();
    ASSERT_NE(battle, nullptr);
    // Lets the battle run a while before counting. No step follows between the counts and their
    // checks, so a difference could come only from the two shortcuts.
    Step(60);
    const int32_t wave = battle->GetCurrentWave();
    const int32_t living = ZombiePoolManager::Current()->NumOfActiveZombie();
    hud->OnClickObject("BtnEndlessNextWave");
    hud->OnClickObject("BtnEndlessNextReward");
    EXPECT_EQ(battle->GetCurrentWave(), wave);
    EXPECT_EQ(ZombiePoolManager::Current()->NumOfActiveZombie(), living);

    ConfigEndlessRewardRandom* table = ConfigManager::instance().configEndlessRewardRandom();
    ASSERT_NE(table, nullptr);
    // The boost rewrites the rates in the table's own records, so the originals are copied first
    // for both comparisons.
    std::vector<uint8_t> rates;
    for (const auto& row : table->Records())
        rates.push_back(row.Rate);
    engine::UILabel* label = hud->cheatPanel->transform()
                                 ->Find("BtnEndlessRewardBoostCheat/Label")
                                 ->gameObject()
                                 ->GetComponent<engine::UILabel>();
    hud->OnClickObject("BtnEndlessRewardBoostCheat");
    EXPECT_TRUE(system->isUseCheatEndlessBoostRewardRating);
    EXPECT_EQ(label->text(), "Boost ON");
    bool shifted = false;
    for (size_t i = 0; i < rates.size(); ++i) {
        const auto& row = table->Records()[i];
        // Options 1 and 2 lose 15 and option 9 gains 30: a rate of 40 becomes 25 for option 1 and
        // 70 for option 9, and other options keep 40. The sum is done in int and then cut to a
        // byte, the type the table stores.
        const int expected = row.Option == 1 || row.Option == 2 ? rates[i] - 15
                             : row.Option == 9                  ? rates[i] + 30
                                                                : rates[i];
        EXPECT_EQ(row.Rate, static_cast<uint8_t>(expected)) << i;
        shifted = shifted || row.Rate != rates[i];
    }
    // Without this, a table holding none of the three options would pass the loop with nothing
    // boosted.
    EXPECT_TRUE(shifted);
    hud->OnClickObject("BtnEndlessRewardBoostCheat");
    EXPECT_FALSE(system->isUseCheatEndlessBoostRewardRating);
    EXPECT_EQ(label->text(), "Boost OFF");
    // Each row must match its saved rate exactly, so switching off undoes the shift and leaves no
    // remainder.
    for (size_t i = 0; i < rates.size(); ++i)
        EXPECT_EQ(table->Records()[i].Rate, rates[i]) << i;
}

TEST_F(DeveloperBattle, TheMovingSettingScreenPicksOneTurnSmoothingForTheBattle)
{
    EnterBattle();
    hud->OnClickObject("BtnMovingSetting");
    ASSERT_TRUE(gui->uiMovingSettingController);
    GuiMovingSettingEvent* screen = gui->uiMovingSettingController->guiEvent.Get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Paused());

    // The kinds exclude each other; OK applies the one ticked and resumes the battle.
    auto click = [&](const char* name) {
        engine::Transform* t = screen->transform()->Find(name);
        // This assertion leaves only the lambda: a missing button is reported and not clicked, and
        // the test carries on.
        ASSERT_NE(t, nullptr) << name;
        screen->OnClick(engine::MessageArg(t->gameObject()));
    };
    screen->cbType1->value(true);
    screen->cbType3->value(true);
    click("Type2");
    EXPECT_FALSE(screen->cbType1->value());
    EXPECT_FALSE(screen->cbType3->value());
    // Boxes 1 and 3 were just cleared, so box 2 is the one ticked when OK reads them.
    screen->cbType2->value(true);
    click("BtnOK");
    EXPECT_EQ(InputManager::smoothType, SmoothType::SMOOTH_TYPE_2);
    EXPECT_TRUE(Resumed());

    // Nothing ticked leaves the choice as it was.
    hud->OnClickObject("BtnMovingSetting");
    screen->cbType2->value(false);
    click("BtnOK");
    // Still type 2 and not the normal kind, so an empty selection does not fall back to a default.
    EXPECT_EQ(InputManager::smoothType, SmoothType::SMOOTH_TYPE_2);
}
