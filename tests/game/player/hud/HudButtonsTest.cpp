// Every HUD button's action through the click router, by the touched object's name.
#include "game/profile/Guns.h"
#include "tests/game/player/hud/HudWorld.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "game/battle/PauseGameUI.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/services/GetSocialManager.h"
#include "game/ui/QuadRadianAnim.h"

namespace {

// The shipped player-position table with rows of its own for the stand-point switch.
class SwitchRows : public engine::IResourceProvider
{
public:
    std::optional<std::string> Find(std::string_view fileName) override
    {
        if (fileName != "ConfigPlayerPosition")
            return std::nullopt;
        return std::string("PlayerPosId\tSceneId\tPosIndex\tPosX\tPosY\tPosZ\tRotateMinX\tRotateMaxX\tRotateMinY\t"
                           "RotateMaxY\tPlayerY\tSwitchL\tSwitchM\tSwitchR\n"
                           "1\t2\t1\t0\t0\t-2\t-360\t360\t-70\t70\t0\t20\t60\t100\n"
                           "2\t3\t1\t0\t0\t-2\t-360\t360\t-70\t70\t0\t340\t370\t400\n");
    }
};

class HudButtons : public HudWorld
{
protected:
    void SetUp() override
    {
        engine::Resources::AddProvider(rows);
        HudWorld::SetUp();
    }
    void TearDown() override
    {
        HudWorld::TearDown();
        engine::Resources::RemoveProvider(rows.get());
    }
    float Yaw() const { return player->destinationRot.eulerAngles().y; }
    void Face(float yaw) { player->transform()->localRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f)); }

    std::shared_ptr<SwitchRows> rows = std::make_shared<SwitchRows>();
};

TEST_F(HudButtons, ReloadAndBuyAmmunitionActOnTheGunInHand)
{
    StartBattle();
    ASSERT_NE(gun, nullptr);
    // A shot leaves room in the clip; the reload button reloads.
    gun->curBullet(gun->curBullet() - 1);
    hud->OnClickObject("ReloadBtn");
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    Frames(90);
    const int32_t reserve = GetCurBulletGun(*system, gun->gunID);
    system->userData.payMoney = 100000;
    system->userData.gameMoney = 100000;
    DailyQuestManager::BuyBullet = false;
    hud->OnClickObject("BtnBullet");
    EXPECT_GT(GetCurBulletGun(*system, gun->gunID), reserve);
    EXPECT_TRUE(DailyQuestManager::BuyBullet);
    // The bullseye trial sells no ammunition.
    system->missiontype = MissionType::CrossbowEventTrialBullseye;
    const int32_t after = GetCurBulletGun(*system, gun->gunID);
    hud->OnClickObject("BtnBullet");
    EXPECT_EQ(GetCurBulletGun(*system, gun->gunID), after);
}

TEST_F(HudButtons, GrenadeAndAidKitCountTheirTotalsOnlyWhenTheyActed)
{
    StartBattle();
    // An aid kit at full health does nothing and is not counted.
    const int32_t kits = system->userData.aidKitCount;
    const int32_t aidUsed = system->trk_totalAidKitUsed;
    hud->OnClickObject("BtnAidKit");
    EXPECT_EQ(system->userData.aidKitCount, kits);
    EXPECT_EQ(system->trk_totalAidKitUsed, aidUsed);
    // Hurt, the kit heals and is counted once.
    player->curHP(player->maxHP() / 2);
    hud->OnClickObject("BtnAidKit");
    EXPECT_EQ(system->userData.aidKitCount, kits - 1);
    EXPECT_EQ(player->curHP(), player->maxHP());
    EXPECT_EQ(system->trk_totalAidKitUsed, aidUsed + 1);
    // Without grenades the button throws nothing and counts nothing.
    system->userData.grenadesCount = 0;
    const int32_t grenadesUsed = system->trk_totalGrenadesUsed;
    hud->OnClickObject("BtnGrenades");
    EXPECT_EQ(system->trk_totalGrenadesUsed, grenadesUsed);
    system->userData.grenadesCount = 1;
    hud->OnClickObject("BtnGrenades");
    EXPECT_EQ(system->trk_totalGrenadesUsed, grenadesUsed + 1);
}

TEST_F(HudButtons, TheSwitchButtonTurnsToTheOtherViewOfTheStand)
{
    system->curSceneID = SceneID::Hospital; // scene 2: SwitchL 20, SwitchM 60, SwitchR 100
    StartBattle();
    struct Case
    {
        float yaw;
        float to;
    };
    for (const Case& c : {Case{80.0f, 20.0f}, Case{30.0f, 100.0f}, Case{60.0f, 60.0f}}) {
        SCOPED_TRACE(c.yaw);
        Face(c.yaw);
        player->destinationRot = player->transform()->localRotation();
        hud->OnClickObject("SwitchBtn");
        EXPECT_NEAR(Yaw(), c.to, 0.01f);
    }
    // A stand whose right view lies past 360: a yaw of 10 counts as 370, the middle, and stays.
    system->curSceneID = SceneID::Bridge; // scene 3: SwitchL 340, SwitchM 370, SwitchR 400
    Face(10.0f);
    player->destinationRot = player->transform()->localRotation();
    hud->OnClickObject("SwitchBtn");
    EXPECT_NEAR(Yaw(), 10.0f, 0.01f);
    // The round map goes through its stations.
    system->curSceneID = SceneID::RailRoad;
    Face(0.0f);
    hud->OnClickObject("SwitchBtn");
    EXPECT_NEAR(Yaw(), 235.0f, 0.01f);
}

TEST_F(HudButtons, PauseOpensThePauseStateUnlessTheWonBattleHoldsIt)
{
    StartBattle();
    system->isHoldPauseButton = true;
    hud->OnClickObject("IGMBtn");
    Frames(1);
    EXPECT_NE(system->gameCurState(), GameState::GAME_STATE_IGM);
    system->isHoldPauseButton = false;
    hud->OnClickObject("IGMBtn");
    Frames(1);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_IGM);
}

TEST_F(HudButtons, TheRageButtonStartsTheRageAndHidesTheRing)
{
    StartBattle();
    hud->goPow->SetActiveRecursively(true);
    hud->OnClickObject("BtnPow");
    EXPECT_TRUE(hud->startPow);
    EXPECT_FALSE(hud->goPow->activeSelf());
    EXPECT_TRUE(hud->powFireEffect->gameObject()->activeSelf());
    // The battle controller starts the player's rage on its next frame.
    battle->zombiesState = Gameplay::eZombiesState::SlowMotion;
    player->pow = true;
    Frames(20);
    EXPECT_NEAR(hud->powBar->transform()->localScale().x, 0.0001f, 1e-5f);
    EXPECT_NEAR(hud->powPanel->transform()->localScale().x, 1.0f, 1e-5f);
    // The rage over, the countdown panel shrinks away and the fire effect ends.
    battle->zombiesState = Gameplay::eZombiesState::None;
    player->pow = false;
    hud->BeginDisableFireEffect();
    Frames(20);
    EXPECT_NEAR(hud->powPanel->transform()->localScale().x, 0.0001f, 1e-5f);
    EXPECT_FALSE(hud->powFireEffect->gameObject()->activeSelf());
}

// The battle starts the rage the frame after the button asks for it; the countdown the button
// opened stays open over that frame and counts the rage's time.
TEST_F(HudButtons, TheRageCountdownOpenedByTheButtonStaysOpenWhileTheBattleStartsTheRage)
{
    StartBattle();
    hud->goPow->SetActiveRecursively(true);
    hud->OnClickObject("BtnPow");
    ASSERT_EQ(battle->zombiesState, Gameplay::eZombiesState::BeginSlow);
    // The HUD's frame before the battle's: the rage is asked for, not yet running.
    Frames(1);
    EXPECT_EQ(hud->secondTimePow->text(), "05");
    // The battle's next frame starts it (as its step does from BeginSlow).
    battle->zombiesState = Gameplay::eZombiesState::SlowMotion;
    battle->currentTimePow = 0.5f;
    player->pow = true;
    Frames(20);
    EXPECT_NEAR(hud->powPanel->transform()->localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(hud->secondTimePow->text(), "04");
    player->pow = false;
    battle->zombiesState = Gameplay::eZombiesState::None;
}

TEST_F(HudButtons, ChangeGunPutsTheGunDownAndShowsTheRing)
{
    StartBattle();
    hud->powBar->gameObject()->SetActive(false);
    hud->OnClickObject("BtnChangeGun");
    EXPECT_EQ(gun->handStatus, TwoHandStatus::TakeGunDownChangeGun);
    EXPECT_TRUE(hud->powBar->gameObject()->activeSelf());
}

TEST_F(HudButtons, ButtonsWithoutAnActionAndUnknownNamesDoNothing)
{
    StartBattle();
    const int32_t reserve = GetCurBulletGun(*system, gun->gunID);
    for (const char* name : {"FireBtn", "ResetBtn", "BtnPlus", "BtnRepairArmor", "BtnOffBullet", "NoSuchButton"})
        hud->OnClickObject(name);
    EXPECT_EQ(GetCurBulletGun(*system, gun->gunID), reserve);
    EXPECT_NE(system->gameNextState, GameState::GAME_STATE_IGM);
}

TEST_F(HudButtons, DeveloperActionsNeedTheDeveloperSwitchAndADeveloperBuild)
{
    StartBattle();
    const bool before = system->cameraAnim;
    // Neither switch: nothing.
    MainUIEvent::developerBuild = 0;
    system->isUseCheat = false;
    hud->OnClickObject("BtnCameraAnim");
    EXPECT_EQ(system->cameraAnim, before);
    // The switch on in a release build: still nothing.
    system->isUseCheat = true;
    hud->OnClickObject("BtnCameraAnim");
    EXPECT_EQ(system->cameraAnim, before);
    // A developer build with the switch on.
    MainUIEvent::developerBuild = 1;
    hud->OnClickObject("BtnCameraAnim");
    EXPECT_EQ(system->cameraAnim, !before);
    player->powed = true;
    hud->OnClickObject("BtnCheatPow");
    EXPECT_FALSE(player->powed);
    EXPECT_EQ(player->dameTake, 100000);
    MainUIEvent::developerBuild = -1;
}

TEST_F(HudButtons, AShippedWidgetNamedLikeADeveloperButtonRunsNothing)
{
    StartBattle();
    MainUIEvent::developerBuild = 1;
    system->isUseCheat = true;
    const bool before = system->cameraAnim;
    // An object outside the developer panel that happens to carry a developer name.
    engine::GameObject* stray = world.CreateObject("BtnCameraAnim");
    stray->transform()->SetParent(hud->transform(), false);
    engine::UICamera::lastHit = engine::Ref<engine::GameObject>(stray);
    hud->OnClick();
    EXPECT_EQ(system->cameraAnim, before);
    // The panel's own button acts.
    engine::UICamera::lastHit = engine::Ref<engine::GameObject>(Find("CheatPanel/BtnCameraAnim"));
    hud->OnClick();
    EXPECT_EQ(system->cameraAnim, !before);
    engine::UICamera::lastHit = {};
    MainUIEvent::developerBuild = -1;
}

TEST_F(HudButtons, LowHealthPointsAtTheGrenadeWithManyZombiesElseAtTheAidKit)
{
    StartBattle();
    system->userData.grenadesCount = 1;
    system->userData.aidKitCount = 1;
    battle->currZombieActive = 7;
    hud->CheckActiveGrenadeAndAidEffect();
    EXPECT_TRUE(hud->btnGrenadeEffect->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnAidEffect->gameObject()->activeSelf());
    hud->DisableGrenadeAndAidEffect();
    battle->currZombieActive = 5;
    hud->CheckActiveGrenadeAndAidEffect();
    EXPECT_TRUE(hud->btnAidEffect->gameObject()->activeSelf());
    EXPECT_FALSE(hud->btnGrenadeEffect->gameObject()->activeSelf());
    // Without an aid kit the aid-kit highlight cannot be switched on.
    hud->DisableGrenadeAndAidEffect();
    system->userData.aidKitCount = 0;
    hud->SetActiveBtnAidEffect(true);
    EXPECT_FALSE(hud->btnAidEffect->gameObject()->activeSelf());
}

TEST_F(HudButtons, TheScopeViewHidesTheChangeGunButtonForGood)
{
    StartBattle();
    hud->btnChangeGun->SetActive(true);
    hud->ShowZoomSniperUI(true);
    EXPECT_FALSE(hud->btnChangeGun->activeSelf());
    EXPECT_TRUE(hud->sniperZoom->gameObject()->activeSelf());
    hud->ShowZoomSniperUI(false);
    EXPECT_FALSE(hud->btnChangeGun->activeSelf());
    EXPECT_FALSE(hud->sniperZoom->gameObject()->activeSelf());
}

TEST_F(HudButtons, TheCaptureButtonOffersAScreenshotUntilTheBattleEnds)
{
    StartBattle();
    GetSocialManager& social = GetSocialManager::Instance();
    const int32_t before = social.screenshotsShown;
    KSystem::battleState = BattleState::NONE;
    hud->OnClickObject("BtnCapture");
    EXPECT_EQ(social.screenshotsShown, before + 1);
    KSystem::battleState = BattleState::END;
    hud->OnClickObject("BtnCapture");
    EXPECT_EQ(social.screenshotsShown, before + 1);
    KSystem::battleState = BattleState::NONE;
}

TEST_F(HudButtons, ATapOnAButtonReachesTheRouterThroughTheToolkit)
{
    StartBattle();
    // The toolkit delivers the click to the button, whose message names the screen's router.
    engine::GameObject* button = Find("TopRight/IGMBtn");
    ASSERT_NE(button, nullptr);
    engine::UICamera::lastHit = engine::Ref<engine::GameObject>(button);
    button->SendMessage("OnClick", {}, false);
    engine::UICamera::lastHit = {};
    Frames(1);
    EXPECT_EQ(system->gameCurState(), GameState::GAME_STATE_IGM);
}

// The MP5 and the sniper gun carried, the given one in hand; the battle started, the gun idle.
class ZoomButton : public HudButtons
{
protected:
    engine::GameObject* StartWith(int32_t inHand)
    {
        system->userData.equipedItems = {{0, inHand}, {1, inHand == 1 ? 17 : 1}};
        system->userData.inventory = {{1, 1}, {17, 1}};
        system->userData.ammoInventory = {{1, 100}, {17, 100}};
        StartBattle();
        EXPECT_NE(gun, nullptr);
        EXPECT_EQ(gun ? gun->gunID : 0, inHand);
        EXPECT_EQ(gun ? gun->handStatus : TwoHandStatus::None, TwoHandStatus::Idle);
        return Find("UIPanelStatic/BTRightPanel/BtnZoom");
    }
};

TEST_F(ZoomButton, AGunWithoutAScopeShowsNoZoomButtonAndTakesNoZoom)
{
    engine::GameObject* button = StartWith(1);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(gun, nullptr);
    // The MP5 has no scope: the button is not shown, and a tap that reached it anyway would have
    // left the gun in a zoom that never ends, refusing grenades and swaps until it fired.
    EXPECT_FALSE(button->activeInHierarchy());
    hud->BtnZoom();
    Frames(30);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_FLOAT_EQ(hud->zoomValue, 0.0f);
}

TEST_F(ZoomButton, WithTheSniperGunTheZoomButtonShowsAndItsTapRaisesTheScope)
{
    engine::GameObject* button = StartWith(17);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(button->activeInHierarchy());
    button->SendMessage("OnClick", {}, false);
    EXPECT_FLOAT_EQ(hud->zoomValue, 0.8f);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::SniperZoomIn);
}

} // namespace

