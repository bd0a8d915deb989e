// The gun in hand over frames: a shot is resolved on the frame after it was fired, the fire
// period gates the button, an empty clip reloads from the reserve at the end of the reload clip,
// damage rolls, and clips given back at the end of a battle are given back once.

#include <algorithm>

#include "engine/anim/Animation.h"
#include "game/analytics/AnalyticsLog.h"
#include "game/analytics/FBEvent.h"
#include "game/analytics/TrackingManager.h"
#include "game/player/GunStats.h"
#include "game/profile/Guns.h"
#include "tests/game/player/GunTestWorld.h"

namespace {

using GunControllerTest = GunTestWorld;

TEST_F(GunControllerTest, BattleStartTakesSlotZeroInHandWithAFullClip)
{
    StartBattle();
    EXPECT_EQ(gun->gunID, 10);
    EXPECT_EQ(gun->clipSize, 30);
    EXPECT_EQ(gun->curBullet(), 30);
    EXPECT_EQ(GetCurBulletGun(*system, 10), 70);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_EQ(gun->gunLoaderdic.size(), 2u);
    ASSERT_NE(gun->gunLoader, nullptr);
    EXPECT_TRUE(gun->gunLoader->gunModel);
    EXPECT_FLOAT_EQ(gun->gunAnimSpeed, 1.0f); // level 1 fires as fast as level 0
}

TEST_F(GunControllerTest, AShotIsResolvedOnTheNextFrameAndTheGateOpensAfterTheFirePeriod)
{
    StartBattle();
    const Gameplay& counters = *battle;
    hud->FireBtnOnClick(true);
    EXPECT_EQ(gun->curBullet(), 29);
    EXPECT_TRUE(gun->fireEventStarted);
    EXPECT_EQ(counters.numberOfShootedAmmo, 0);
    EXPECT_EQ(hud->countFireRateState, eCountFireRate::Counting);
    Frames(1, 0.04);
    EXPECT_EQ(counters.numberOfShootedAmmo, 1);
    EXPECT_FALSE(gun->fireEventStarted);
    EXPECT_TRUE(counters.IsShoted);
    EXPECT_EQ(counters.listGunFireInBattle, std::vector<int32_t>{10});
    // 100 ms period: 0.04 s counted so far, open once 0.1 s are counted.
    Frames(1, 0.04);
    EXPECT_EQ(hud->countFireRateState, eCountFireRate::Counting);
    Frames(1, 0.04);
    EXPECT_EQ(hud->countFireRateState, eCountFireRate::End);
}

TEST_F(GunControllerTest, AnEmptyClipReloadsFromTheReserveWhenTheReloadClipEnds)
{
    StartBattle();
    gun->curBullet(1);
    hud->FireBtnOnClick(true);
    EXPECT_EQ(gun->curBullet(), 0);
    Frames(1, 0.05); // the shot resolves
    Frames(1, 0.05); // the empty clip asks for a reload
    ASSERT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    EXPECT_FALSE(gun->GunCanFire());
    const int32_t reserve = GetCurBulletGun(*system, 10);
    // The reload clip lasts 1.5 s; its end event comes at 1.3 s and the hands are idle 0.2 s later.
    Frames(24, 0.05);
    EXPECT_EQ(gun->curBullet(), 0);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Reloading);
    Frames(6, 0.05);
    EXPECT_EQ(gun->curBullet(), 30);
    EXPECT_EQ(GetCurBulletGun(*system, 10), reserve - 30);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_TRUE(gun->GunCanFire());
}

TEST_F(GunControllerTest, NoReserveLeavesTheGunEmptyWithTheEmptySound)
{
    StartBattle();
    system->userData.ammoInventory[10] = 0;
    gun->curBullet(0);
    const int before = EmptyReloadSounds();
    Frames(3);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_EQ(EmptyReloadSounds() - before, 3) << before; // one per frame's reload request
    hud->FireBtnOnClick(true);
    EXPECT_FALSE(gun->fireEventStarted);
}

TEST_F(GunControllerTest, NeverReloadRefillsAtTheEmptyingShot)
{
    StartBattle();
    system->curBoostItemUsed[1] = true; // NeverReload
    gun->curBullet(1);
    hud->FireBtnOnClick(true);
    EXPECT_EQ(gun->curBullet(), 30);
    EXPECT_EQ(GetCurBulletGun(*system, 10), 40);
    system->curBoostItemUsed[0] = true; // NoLimitBullet too: the reserve stays
    gun->curBullet(1);
    Frames(5);
    hud->FireBtnOnClick(true);
    EXPECT_EQ(gun->curBullet(), 30);
    EXPECT_EQ(GetCurBulletGun(*system, 10), 40);
}

TEST_F(GunControllerTest, ReAddBulletGivesEveryClipBackOnce)
{
    StartBattle();
    gun->dicCurBullet[1] = 4;
    ASSERT_EQ(gun->curBullet(), 30);
    const int32_t reserve10 = GetCurBulletGun(*system, 10);
    const int32_t reserve1 = GetCurBulletGun(*system, 1);
    gun->ReAddBullet();
    gun->ReAddBullet(); // the results screen and the pause screen's exit both call it
    EXPECT_EQ(GetCurBulletGun(*system, 10), reserve10 + 30);
    EXPECT_EQ(GetCurBulletGun(*system, 1), reserve1 + 4);
    EXPECT_EQ(gun->curBullet(), 0);
}

TEST_F(GunControllerTest, DamageRollsCriticalsWearAndRecoup)
{
    StartBattle();
    gun->damage = 15;
    gun->fatalPercent = 0;
    gun->percentOverHeat = 0.5f;
    gun->damageRecoup = 0.9f;
    bool crit = true;
    system->random.Script({50}); // a roll of 50
    EXPECT_EQ(gun->GetDamage(crit), 7);
    EXPECT_FALSE(crit);
    // A critical rate of 0 still hits critically on a roll of 0: one roll in 100.
    system->random.Script({0, 0});
    gun->percentOverHeat = 1.0f;
    gun->damageRecoup = 0;
    EXPECT_EQ(gun->GetDamage(crit), 30) << gun->percentRandom;
    EXPECT_TRUE(crit);
    gun->damageRecoup = std::numeric_limits<float>::infinity();
    EXPECT_EQ(gun->GetDamage(crit), 30); // an unbounded recoup adds nothing
}

TEST_F(GunControllerTest, SpreadOpensByThirdsAndClosesAfterAHundredMilliseconds)
{
    StartBattle();
    gun->alphaUpRadius = 255;
    gun->alphaDownRadius = 20;
    gun->DescreaseAccuracy();
    Frames(1, 0.01);
    EXPECT_GT(gun->curAccuracy, 0.0f);
    Frames(10, 0.01);
    // The opening of 34 lasts 100 / (255 x 3) s; closing starts after 0.1 s.
    EXPECT_LT(gun->curAccuracy, 34.0f);
    EXPECT_FALSE(gun->needUpdateAccuracy);
    Frames(400, 0.01);
    EXPECT_FLOAT_EQ(gun->curAccuracy, 0.0f);
    EXPECT_FLOAT_EQ(gun->curRadius, 0.0f);
    gun->alphaUpRadius = 0;
    gun->DescreaseAccuracy();
    gun->DescreaseAccuracyMoving(15);
    EXPECT_FALSE(gun->needUpdateAccuracy);
}

TEST_F(GunControllerTest, GunChangeTakesTheNextSlotAndRotatesTheProfile)
{
    StartBattle();
    gun->ChangeGun();
    EXPECT_EQ(gun->handStatus, TwoHandStatus::TakeGunDownChangeGun);
    Frames(30);
    EXPECT_EQ(gun->gunID, 1);
    EXPECT_EQ(system->userData.equipedItems[0], 1);
    EXPECT_EQ(system->userData.equipedItems[1], 10);
    EXPECT_EQ(gun->handStatus, TwoHandStatus::Idle);
    EXPECT_EQ(gun->inBattleChangeGunCounter, 1);
    EXPECT_EQ(gun->curBullet(), 5); // the first change fills the new gun's empty clip
    // MP5's level 1 fires every 150 ms against 200 ms at level 0: its shooting clips play faster.
    EXPECT_FLOAT_EQ(gun->gunAnimSpeed, 2.0f - 150.0f / 200.0f);
}

TEST_F(GunControllerTest, TheEndOfTheBattleReportsTheGunChangesMade)
{
    StartBattle();
    for (int i = 0; i < 2; ++i) {
        gun->ChangeGun();
        Frames(30);
    }
    AnalyticsLog::Clear();
    TrackingManager::EndMission(TrackingManager::BattleResult::LOST);
    const SentAnalyticsEvent* end = AnalyticsLog::Last(FBEvent::END_BATTLE_INFOS);
    ASSERT_NE(end, nullptr);
    const auto counter = std::find_if(end->params.begin(), end->params.end(),
                                      [](const auto& p) { return p.first == "InBattleChangeGunCounter"; });
    ASSERT_NE(counter, end->params.end());
    EXPECT_EQ(counter->second, AnalyticsValue(2));
}

} // namespace

namespace {

TEST_F(GunControllerTest, HoldingTheFireButtonOfAHoldFireGunFiresEveryPeriodAndReleaseStops)
{
    StartBattle();
    // AK47 fires every 100 ms but is not a hold-fire gun: a held press fires once.
    engine::GameObject* button = world.CreateObject("FireBtn");
    button->AddComponent<FireBtnEvent>()->target = engine::Ref<engine::GameObject>(hud->gameObject());
    button->SendMessage("OnPress", true);
    Frames(10, 0.05);
    EXPECT_EQ(gun->curBullet(), 29);
    button->SendMessage("OnPress", false);
    EXPECT_FALSE(hud->isFireBtnPressed);

    gun->canHoldFire = true;
    button->SendMessage("OnPress", true);
    Frames(10, 0.05); // a shot at the press, then one each time the period has been counted
    EXPECT_LE(gun->curBullet(), 29 - 5);
    const int32_t held = gun->curBullet();
    button->SendMessage("OnPress", false);
    Frames(5, 0.05);
    EXPECT_EQ(gun->curBullet(), held);
}

} // namespace
