// The piggy bank on the results screen: filled by a won normal mission played from the map and
// bought through the store, and its steps, coins and popups over a level row of its own.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/battle/Gameplay.h"
#include "game/core/KDefine.h"
#include "game/core/MissionType.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigPiggyBankInfo.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/PiggyBankUI.h"
#include "game/player/PlayerController.h"
#include "game/results/ControlResult.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/tutorial/AutoPlay.h"
#include "tests/game/map/MapBattle.h"
#include "tests/game/map/TapsPast.h"
#include "tests/game/offers/OfferStoreBoot.h"

namespace {

int CoinsFlying(const PiggyBankUI& view)
{
    int n = 0;
    engine::Transform* icon = view.PiggyIcon->transform();
    for (int i = 0; i < icon->childCount(); ++i)
        n += icon->GetChild(i)->gameObject()->name() == "GoldIcon(Clone)" ? 1 : 0;
    return n;
}

class PiggyBank : public MapBattleOn<OfferStoreBoot>
{
protected:
    void TearDown() override
    {
        ConfigManager::instance().configPiggyBankInfo()->LoadFromAssetPath("Config/PiggyBank/ConfigPiggyBankInfo");
        MapBattleOn<OfferStoreBoot>::TearDown();
    }
    PiggyBankUI* View() { return gui->lazyScreen<PiggyBankUI>(LazyScreen::piggyBankUI); }
    // A mission of battle 5 on the map unlocks the bank.
    void Unlock() { system->userData.dicMission()[900] = MisssionInfo::FromBattle(KDefine::MISSION_UNLOCK_PIGGY_BANK); }
    std::string IconCount() { return View()->PiggyIcon_GoldNum->text(); }

    // The map's first open mission, started from its point and the panel's start button.
    void EnterBattle()
    {
        ASSERT_NO_FATAL_FAILURE(StartFirstMission());
        ASSERT_NO_FATAL_FAILURE(LoadSelectedBattle());
    }
    // Battle frames give the store's network its time.
    void BattleStep() override
    {
        Step();
        transport_.WaitForActivityForTesting(1);
    }

    // The first mission fought by the automatic player, who cannot die, up to the results'
    // grants; the automatic player then lets go.
    void WinTheFirstMission(ControlResult*& results)
    {
        ASSERT_NO_FATAL_FAILURE(EnterBattle());
        PlayerController* player = system->player.Get();
        ASSERT_NE(player, nullptr);
        player->timeImmortal = 1.0e6f;
        player->Immortal();
        system->autoPlay()->isAutoPlayBattle = true;
        ASSERT_TRUE(PlayUntil(
            [&] {
                results = engine::FindObjectOfType<ControlResult>(false);
                return results && results->rewardsGranted;
            },
            12000));
        system->autoPlay()->isAutoPlayBattle = false;
    }
};

} // namespace

TEST_F(PiggyBank, AWonMissionFillsThePigWithCoinsAndItsPopupSellsTheSavedGoldThroughTheStore)
{
    // Level 1 of the shipped table: 5 gold a step, popups at steps 1, 3, 5 and 8, product 227.
    UserData& data = system->userData;
    Unlock();
    data.piggyBank_PigLevel = 1;
    data.piggyBank_CurStep = 1;
    data.piggyBank_BuyingTime = 0;

    ControlResult* results = nullptr;
    ASSERT_NO_FATAL_FAILURE(WinTheFirstMission(results));
    ASSERT_TRUE(system->IsWin());
    EXPECT_EQ(data.piggyBank_CurStep, 1) << "the bank waits for the title, five seconds in";

    // Step 2 shows the icon: 5 coins fly from 5 to 10.
    ASSERT_TRUE(PlayUntil([&] { return data.piggyBank_CurStep == 2; }, 300));
    // The results show the wear of the gun the player fought with.
    ASSERT_NE(results->gunWear.Get(), nullptr);
    EXPECT_TRUE(results->gunWear->gameObject()->activeInHierarchy());
    EXPECT_EQ(results->gunWear->idGunOH, data.equipedItems[0]);
    // Its picture (which carries the gun's name) is the gun's own, not the empty one.
    engine::Transform* pic = results->gunWear->transform()->Find("Pic");
    ASSERT_NE(pic, nullptr);
    const std::string picture = pic->gameObject()->GetComponent<engine::UISprite>()->spriteName();
    EXPECT_FALSE(picture.empty());
    EXPECT_NE(picture, "Empty");
    PiggyBankUI* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject()->activeInHierarchy());
    EXPECT_TRUE(view->PiggyIcon->activeSelf());
    EXPECT_FALSE(view->PiggyPopup->activeSelf());
    EXPECT_EQ(IconCount(), "5");
    EXPECT_EQ(CoinsFlying(*view), 5);
    EXPECT_TRUE(view->PiggyIcon_TransBG->activeSelf());
    // The last coin lands after (4 / 5) × 1.5 + 0.75 s.
    ASSERT_TRUE(PlayUntil([&] { return IconCount() == "10" && !view->PiggyIcon_TransBG->activeSelf(); }, 120));
    EXPECT_EQ(CoinsFlying(*view), 0);

    // The pig opens the popup with the saved gold; its buy button buys level 1's product.
    ASSERT_TRUE(engine::UICamera::Tap(view->PiggyIcon->transform()->Find("Pig")->gameObject()));
    EXPECT_TRUE(view->PiggyPopup->activeSelf());
    EXPECT_FALSE(view->PiggyIcon->activeSelf());
    EXPECT_EQ(view->PiggyPopup_GoldNum->text(), "10");
    EXPECT_EQ(view->PiggyPopup_Text->text(), "PIGGY BANK");
    data.isFirstPurchase = true; // the first purchase's own bonus is taken already
    const int32_t gold = data.payMoney;
    Step(12);
    EXPECT_EQ(TapsPast(*view->PiggyPopup), std::vector<std::string>{}) << "the results under it take none";
    ASSERT_TRUE(engine::UICamera::Tap(view->PiggyPopup->transform()->Find("Frame/BtnBuy")->gameObject()));
    ASSERT_TRUE(RunUntil([this] { return !phoneStore.Finished().empty(); }));
    EXPECT_EQ(VerifyRequests(), 1);
    ASSERT_TRUE(RunUntil([&] { return data.piggyBank_PigLevel == 2; }));
    EXPECT_EQ(data.payMoney, gold + 10) << "the pack pays the gold the pig held";
    EXPECT_EQ(data.piggyBank_CurStep, 0);
    EXPECT_GT(data.piggyBank_BuyingTime, 0);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "the purchase hides the bank";
}

TEST_F(PiggyBank, StepsFollowTheLevelRowAndOnlyAWonNormalMissionPastTheDayGapAddsOne)
{
    ConfigPiggyBankInfo* table = ConfigManager::instance().configPiggyBankInfo();
    table->LoadFromString("PigLevel\tGoldPerStep\tGoldMax\tShowingSteps\tShowingStepDistance\tShowingDayDistance\t"
                          "PurchaseID\tPrice\n"
                          "1\t10\t95\t1|3|5\t5\t2\t227\t0.99\n"
                          "2\t10\t95\t\t0\t2\t230\t1.99\n");
    UserData& data = system->userData;
    data.piggyBank_PigLevel = 1;
    data.piggyBank_CurStep = 0;
    data.piggyBank_BuyingTime = 0;
    PiggyBankUI* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "built hidden";

    // Locked until the map holds a mission of battle 5 or more.
    data.dicMission().clear();
    data.dicMission()[1] = MisssionInfo::FromBattle(4);
    view->Check(MissionType::Normal, true);
    Step(2);
    EXPECT_EQ(data.piggyBank_CurStep, 0);
    Unlock();
    const struct
    {
        MissionType kind;
        bool won;
        int64_t boughtAgo;
        bool adds;
    } checks[] = {
        {MissionType::Normal, false, 0, false},
        {MissionType::Trial, true, 0, false},
        {MissionType::Challenge, true, 0, false},
        {MissionType::Normal, true, 2 * engine::TimeSpan::TicksPerDay, false}, // exactly two days
        {MissionType::Normal, true, 2 * engine::TimeSpan::TicksPerDay + engine::TimeSpan::TicksPerHour, true},
        {MissionType::Normal, true, -1, true}, // never bought
    };
    // The wall clock stands still while the day gaps are checked, so two days are exactly two.
    engine::ManualClockSource frozen(engine::Clock::UtcNow());
    engine::ScopedClockSource freeze(frozen);
    for (const auto& c : checks) {
        const int32_t before = data.piggyBank_CurStep;
        data.piggyBank_BuyingTime = c.boughtAgo < 0 ? 0 : engine::Clock::Now().Ticks() - c.boughtAgo;
        view->Check(c.kind, c.won);
        Step(2);
        EXPECT_EQ(data.piggyBank_CurStep, before + (c.adds ? 1 : 0))
            << static_cast<int>(c.kind) << " won " << c.won << " bought " << c.boughtAgo;
    }

    // Level 1 pops up at steps 1, 3, 5 and every fifth from 10; the icon shows otherwise.
    for (int32_t step : {1, 2, 3, 4, 5, 6, 9, 10, 11, 15, 20}) {
        data.piggyBank_CurStep = step - 1;
        view->Show();
        Step(2);
        const bool popup = step <= 5 ? step % 2 == 1 : step % 5 == 0;
        EXPECT_EQ(view->PiggyPopup->activeSelf(), popup) << "step " << step;
        EXPECT_EQ(view->PiggyIcon->activeSelf(), !popup) << "step " << step;
        if (popup) {
            EXPECT_EQ(CoinsFlying(*view), 0) << "no coins fly behind the popup, step " << step;
        }
    }
    // Closing the popup shows the icon with the whole amount (step 20: the cap of 95).
    view->PopupPiggy_CloseButton_OnClick();
    EXPECT_TRUE(view->PiggyIcon->activeSelf());
    EXPECT_EQ(IconCount(), "95");

    // Level 2 never pops up: 10 coins count 80 to 90, then 90 stops at the cap of 95, then none.
    data.piggyBank_PigLevel = 2;
    const struct
    {
        int32_t step;
        const char* before;
        int coins;
        const char* after;
        const char* title;
    } counts[] = {
        {9, "80", 10, "90", "PIGGY BANK"},
        {10, "90", 10, "95", "PIGGY BANK IS FULL"},
        {11, "95", 0, "95", "PIGGY BANK IS FULL"},
    };
    for (const auto& c : counts) {
        data.piggyBank_CurStep = c.step - 1;
        view->Show();
        Step(2);
        EXPECT_EQ(IconCount(), c.before) << "step " << c.step;
        EXPECT_EQ(CoinsFlying(*view), c.coins) << "step " << c.step;
        EXPECT_EQ(view->PiggyPopup_Text->text(), c.title) << "step " << c.step;
        Step(90); // (9 / 10) × 1.5 + 0.75 s
        EXPECT_EQ(IconCount(), c.after) << "step " << c.step;
        EXPECT_EQ(CoinsFlying(*view), 0) << "step " << c.step;
        EXPECT_FALSE(view->PiggyIcon_TransBG->activeSelf()) << "step " << c.step;
    }

    // The pig tapped while its coins fly: they go, and the shade behind them with them (it once
    // stayed, a dark box over the results, once the popup was closed).
    data.piggyBank_CurStep = 8;
    view->Show();
    Step(2);
    ASSERT_EQ(CoinsFlying(*view), 10);
    ASSERT_TRUE(view->PiggyIcon_TransBG->activeSelf());
    view->IconPiggy_OnClick();
    EXPECT_EQ(CoinsFlying(*view), 0);
    view->PopupPiggy_CloseButton_OnClick();
    Step(90);
    EXPECT_TRUE(view->PiggyIcon->activeSelf());
    EXPECT_EQ(IconCount(), "90");
    EXPECT_FALSE(view->PiggyIcon_TransBG->activeSelf());
}

TEST_F(PiggyBank, LeavingTheResultsTakesThePopupDownWithThem)
{
    UserData& data = system->userData;
    Unlock();
    data.piggyBank_PigLevel = 1;
    data.piggyBank_CurStep = 0; // step 1 pops up
    data.piggyBank_BuyingTime = 0;
    ControlResult* results = nullptr;
    ASSERT_NO_FATAL_FAILURE(WinTheFirstMission(results));
    ASSERT_TRUE(PlayUntil([&] { return data.piggyBank_CurStep == 1; }, 300));
    PiggyBankUI* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->PiggyPopup->activeInHierarchy());
    // Left without the quit button's tap, as the automatic player leaves them.
    results->Close();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}
