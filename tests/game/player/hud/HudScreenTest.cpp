// The battle screen's own rules: set-up by mission kind and scene, the player's bars and counts,
// the empty gun, the back key and the win slow motion.
#include "game/profile/Guns.h"
#include "tests/game/player/hud/HudWorld.h"

#include "engine/input/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/EffectPoolManager.h"
#include "game/player/ArmorController.h"
#include "game/player/TargetPanel.h"
#include "game/ui/MyProgressBar.h"
#include "game/ui/QuadRadianAnim.h"

namespace {

using HudScreen = HudWorld;

// The player's template carries the screen as its own child, so finding it under the camera after
// one battle start shows that the controller moved it. The gun's and the screen's references to
// each other and to the player must survive that move.
TEST_F(HudScreen, TheControllerTakesTheScreenThePlayerCarriesAndPutsItUnderTheUICamera)
{
    StartBattle();
    EXPECT_EQ(hud->gameObject()->transform()->parent(), camera->transform());
    EXPECT_EQ(gun->mainUIEvent.Get(), hud);
    EXPECT_EQ(hud->player.Get(), player);
    // Hidden by turning it edge-on, shown by turning it back.
    gui->Hide(controller);
    EXPECT_NEAR(hud->transform()->localEulerAngles().y, 90.0f, 0.01f);
    gui->Show(controller);
    EXPECT_NEAR(hud->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(HudScreen, LowHealthFlashesAtThirtyPercentAndPointsAtAConsumableAtTwenty)
{
    StartBattle();
    ASSERT_GT(player->maxHP(), 0);
    // Multiplying before dividing keeps the integer result at or just under 30 percent: a maximum
    // of 105 gives 315 / 10 = 31, whereas 3 / 10 taken first would give 0.
    player->curHP(player->maxHP() * 3 / 10);
    Frames(1);
    EXPECT_TRUE(battle->isPlayerLowHP);
    EXPECT_TRUE(hud->tweenLowHPTip->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnAidEffect->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnGrenadeEffect->gameObject()->activeSelf());
    player->curHP(player->maxHP() / 5);
    Frames(1);
    // Which of the two consumables is pointed at is left open; the fixture stocks two of each, and
    // either marker passes.
    EXPECT_TRUE(hud->btnAidEffect->gameObject()->activeSelf() || hud->btnGrenadeEffect->gameObject()->activeSelf());
    // Zero is also below 20 percent, yet a player with no hit points left must not be told to use
    // a consumable.
    player->curHP(0);
    Frames(1);
    EXPECT_FALSE(hud->btnAidEffect->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnGrenadeEffect->gameObject()->activeSelf());
    player->curHP(player->maxHP());
    Frames(1);
    EXPECT_FALSE(battle->isPlayerLowHP);
    EXPECT_FALSE(hud->tweenLowHPTip->gameObject()->activeSelf());
    EXPECT_NEAR(hud->HP_Bar->value(), 1.0f, 1e-5f);
}

// A ratio of 0 to 0 would be NaN, which compares unequal to everything, so the exact comparison
// with 0 catches that as well as a bar left full.
TEST_F(HudScreen, APlayerWithoutHitPointsShowsAnEmptyBar)
{
    StartBattle();
    player->maxHP(0);
    player->curHP(0);
    Frames(1);
    EXPECT_EQ(hud->HP_Bar->value(), 0.0f);
}

TEST_F(HudScreen, AnEmptyGunIsRefilledInATrialAndShowsTheNoticeElsewhere)
{
    StartBattle();
    // The notice needs all three at once: no automatic purchase, no rounds in reserve and an empty
    // clip. The flag is raised after the counts are set, so that the next frame works from the
    // final numbers.
    system->userData.isAutoBuyAmmo = false;
    system->userData.ammoInventory[gun->gunID] = 0;
    gun->curBullet(0);
    gun->isChangeBulletNum = true;
    Frames(1);
    EXPECT_TRUE(hud->noticeEmpty->activeSelf());
    EXPECT_EQ(hud->noticeEmptyLb->text(), "Auto buy : off");
    EXPECT_EQ(hud->bulletNum->text(), "0/0");
    // Only the mission kind changes here; the gun is still empty, so the flag has to be raised
    // again for the screen to look at it once more.
    system->missiontype = MissionType::Trial;
    gun->isChangeBulletNum = true;
    Frames(1);
    // The sum is checked because the refill may sit in the reserve or already be loaded; either
    // way the trial gives one clip in total.
    EXPECT_EQ(GetCurBulletGun(*system, gun->gunID) + gun->curBullet(), gun->clipSize);
}

TEST_F(HudScreen, TheArmourBarFallsSmoothlyAndJumpsUp)
{
    StartBattle();
    ArmorController* worn = player->armor.Get();
    if (!worn) {
        worn = player->gameObject()->AddComponent<ArmorController>();
        player->armor = worn;
        Frames(1); // the armour reads the profile on its first frame
    }
    // These values go in after the armour's first frame, which would otherwise overwrite them with
    // the profile's.
    worn->totalArmor = 100;
    worn->currentArmor = 100;
    Frames(1);
    EXPECT_NEAR(hud->armorBar->value(), 1.0f, 1e-5f);
    worn->currentArmor = 50;
    // The bar sinks by 0.2 of the total per second, so half a second takes it from 1.0 to 0.9
    // although the armour is already at 0.5. One frame is worth about 0.0067, so the tolerance of
    // 0.02 allows for three frames.
    Frames(15, 1.0 / 30); // half a second: one tenth of the total
    EXPECT_NEAR(hud->armorBar->value(), 0.9f, 0.02f);
    worn->currentArmor = 100;
    Frames(1);
    EXPECT_NEAR(hud->armorBar->value(), 1.0f, 1e-5f);
    // With no total there is nothing to divide by, and the bar has to read exactly 0.
    worn->totalArmor = 0;
    Frames(1);
    EXPECT_EQ(hud->armorBar->value(), 0.0f);
}

TEST_F(HudScreen, TheBackKeyInATutorialShowsTheToastAndDoesNotPause)
{
    StartBattle();
    // The back key is tried in the action phase, so that an unchanged state afterwards means the
    // tutorial held the pause back.
    system->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
    Frames(1);
    KTutorialManager::isTutorialPlay = true;
    world.inputQueue().KeyPress(engine::KeyCode::Escape);
    Frames(1);
    Frames(1);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_ACTION_PHRASE);
    // The same key is pressed again with only the flag changed, which shows that the tutorial was
    // what blocked the pause. The flag is static and outlives this test's world, so it must not be
    // left set.
    KTutorialManager::isTutorialPlay = false;
    world.inputQueue().KeyPress(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_IGM);
}

TEST_F(HudScreen, OnChinaTownTheReloadButtonMovesLeftAndTheRingAndConsumablesHide)
{
    // The scene has to be chosen before the battle starts, because the screen is arranged for it
    // during set-up.
    system->curSceneID = SceneID::ChinaTown;
    auto source = engine::Template::Load("Prefab/UI/HUD/MainUI");
    engine::GameObject* plain = engine::Instantiate(source);
    // An untouched copy gives the button's authored position, so the test follows the template if
    // the layout is edited: a button authored at 400 is expected at 220.
    const float plainX = plain->GetComponent<MainUIEvent>()->UIPanelStatic_BTRightPanel_BtnReloadGun->localPosition().x;
    engine::Component::DestroyImmediate(plain);
    StartBattle();
    EXPECT_NEAR(hud->UIPanelStatic_BTRightPanel_BtnReloadGun->localPosition().x, plainX - 180.0f, 0.01f);
    EXPECT_FALSE(hud->powBar->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnChangeGun->activeSelf());
    EXPECT_FALSE(hud->btnAidKit->activeSelf());
    EXPECT_FALSE(hud->btnGrenades->activeSelf());
    EXPECT_FALSE(hud->cheatPanel->activeSelf());
    EXPECT_EQ(hud->lenghtTest, 250.0f);
}

TEST_F(HudScreen, TheWinSlowMotionRunsFourRealSeconds)
{
    StartBattle();
    // This is already true before the slow motion is asked for, and turns false only once it has
    // run out.
    EXPECT_TRUE(hud->IsRunLastHit());
    hud->SetLastHit();
    Frames(1);
    EXPECT_NEAR(engine::Time::timeScale(), 0.2f, 1e-5f);
    // With the frame before, 111 frames make 3.7 s. Counted in slowed time that would be only 0.74
    // s, so a timer running on scaled time would still be far from its end after the next 15
    // frames, which bring the real time to 4.2 s.
    Frames(110); // 3.7 real seconds
    EXPECT_NEAR(engine::Time::timeScale(), 0.2f, 1e-5f);
    EXPECT_TRUE(hud->IsRunLastHit());
    Frames(15);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud->IsRunLastHit());
}

// The fixture's battle is a normal mission, which has an objective line and no endless panel.
TEST_F(HudScreen, TheObjectiveLineShowsForTheKindsThatHaveOne)
{
    StartBattle();
    EXPECT_TRUE(hud->ChallengeObjective->gameObject()->activeSelf());
    EXPECT_FALSE(hud->endlessProcess->gameObject()->activeSelf());
    EXPECT_EQ(hud->powPanel->transform()->localPosition(), engine::Vector3(0.0f, -140.0f, 0.0f));
}

// A poison hit splashes the screen over the crosshair: the splash is drawn with the battle screen
// (in the UI camera's tree) on the crosshair's centre, and a timed venom splash goes back to the
// pool when its time is up.
TEST_F(HudScreen, PoisonSplashesStandOnTheScreenOverTheCrosshair)
{
    // The fixture makes no effect pool, so the test adds one before the battle for the splashes to
    // come from and return to.
    world.CreateObject("EffectPoolManager")->AddComponent<EffectPoolManager>();
    StartBattle();
    TargetPanel* panel = hud->targetPanel.Get();
    ASSERT_NE(panel, nullptr);
    const engine::Vector3 centre = panel->Center->transform()->position();
    // Searches afresh on each call, so a splash that has gone back to the pool drops out of the
    // result. The name filter keeps out other particle systems under the panel; the loop's own
    // variable hides the fixture's member of the same name.
    const auto splashes = [&] {
        std::vector<engine::ParticleSystem*> found;
        for (engine::ParticleSystem* system : panel->gameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            if (system->gameObject()->name().find("EF_Behit") != std::string::npos)
                found.push_back(system);
        return found;
    };
    ASSERT_TRUE(splashes().empty());

    hud->BehitVenom(1.25f);
    hud->BehitToad();
    Frames(1);
    const std::vector<engine::ParticleSystem*> shown = splashes();
    ASSERT_EQ(shown.size(), 2u);
    for (engine::ParticleSystem* splash : shown) {
        EXPECT_EQ(splash->transform()->root(), camera->transform()->root());
        EXPECT_NEAR(engine::Vector3::Distance(splash->transform()->position(), centre), 0.0f, 1e-4f);
        EXPECT_GT(splash->particleCount(), 0u);
    }

    Frames(45); // 1.5 s: the venom splash is back in the pool, the toad's (2 s) still shows
    // Counting the frame after the hits, 46 frames or about 1.53 s have passed: beyond the venom's
    // 1.25 s and short of the toad's 2 s. The count is asserted because the next line indexes the
    // list.
    ASSERT_EQ(splashes().size(), 1u);
    EXPECT_NE(splashes()[0]->gameObject()->name().find("Toad"), std::string::npos);
}

} // namespace
