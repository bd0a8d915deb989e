#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/device/DeviceSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/random/SystemRandom.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstance.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/Gameplay.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigCrossbowMission.h"
#include "game/data/ConfigManager.h"
#include "game/event_modes/TargetObject.h"
#include "game/events/LazyEventController.h"
#include "game/map/Missions.h"
#include "game/player/PlayerController.h"
#include "game/player/ReviveUI.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MisssionInfo.h"
#include "game/quests/progress/DailyQuestManager.h"
#include "game/quests/progress/KAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/results/ControlResult.h"
#include "game/results/ControlResult_Scroll.h"
#include "game/results/EndBattleVideoAdsPopup.h"
#include "game/server/ServerConfigManager.h"
#include "game/services/AdsManager.h"
#include "game/services/IRSShowRewardVideo.h"
#include "game/services/IronSourceManager.h"
#include "game/shop/OverHeatUIControl.h"
#include "game/ui/GuiManager.h"
#include "platform/ads/AdMediation.h"
#include "tests/game/core/KSystemTestWorld.h"

namespace {

// A finished battle on the results screen: the central object over an in-memory store, a battle
// controller holding the reward rows, and the lucky bonus drawing nothing (every roll is 99).
class ControlResultTest : public ::testing::Test
{
protected:
    // The shipped results screen, made from its template (nothing when it does not load).
    static engine::GameObject* ShippedResultsScreen()
    {
        auto source = engine::Template::Load("Prefab/UI/UIResult");
        return source ? engine::Instantiate(source) : nullptr;
    }
    void SetUp() override
    {
        ControlResult::ResetScore();
        ControlResult::dicBulShtCo.clear();
        std::vector<double> rolls(64, 99.0);
        random.Script(rolls);
        t.system->isDataLoadOK = true;
        t.system->curBoostItemUsed.fill(false);
        t.system->userData.gameMoney = 1000;
        t.system->userData.payMoney = 50;
        t.system->userData.grenadesCount = 3;
        t.system->userData.dicMission().clear();
        t.system->userData.dicMission()[0] = MisssionInfo::FromBattle(1);
        t.system->curMissionSelect = 0;
        battle = t.world.CreateObject("Gameplay")->AddComponent<Gameplay>();
    }
    void TearDown() override { ClearProgressCounts(); }

    static void ClearProgressCounts()
    {
        QuestManager::counts.clear();
        QuestManager::properties.clear();
        DailyQuestManager::counts.clear();
        KAchievementManager::properties.clear();
    }

    ControlResult* Open(MissionType kind, bool won)
    {
        t.system->missiontype = kind;
        t.system->IsWin(won);
        ControlResult* screen = t.world.CreateObject("UIResult")->AddComponent<ControlResult>();
        screen->ShowMe();
        return screen;
    }

    // The profile a fresh start of the app reads back from the store.
    UserData Reloaded()
    {
        engine::World world;
        KSystem* fresh = world.CreateObject("KSystem")->AddComponent<KSystem>();
        fresh->enabled(false);
        EXPECT_TRUE(fresh->LoadGameLocal());
        return fresh->userData;
    }

    KSystemTestWorld t;
    engine::SystemRandom random{1};
    engine::ScopedSystemRandomOverride randomOverride{random};
    Gameplay* battle = nullptr;
};

int32_t Share30(int32_t n)
{
    return static_cast<int32_t>(static_cast<float>(n) * 30.0f / 100.0f);
}

} // namespace

TEST_F(ControlResultTest, EveryKindGrantsItsRowsOnceWhenTheScreenOpensAndTheStoreHoldsThem)
{
    struct Case
    {
        MissionType kind;
        bool mainView; // the screen adds the battle record's base money
    };
    const Case cases[] = {
        {MissionType::Normal, true},
        {MissionType::Trial, true},
        {MissionType::Challenge, true},
        {MissionType::Sniper, true},
        {MissionType::Frankenstein, true},
        {MissionType::CrossbowEventTrialZombie, true},
        {MissionType::CrossbowEventTrialBullseye, true},
        {MissionType::CrossbowEventTrialTarget, false},
        {MissionType::Endless, false},
        {MissionType::AR, false},
    };
    for (const Case& c : cases) {
        for (bool won : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (won ? " won" : " lost"));
            engine::Component::DestroyImmediate(battle->gameObject());
            SetUp();
            t.system->missiontype = c.kind;
            const BattleConfig* record = GetConfigByID(*t.system, GetCurMissionSelect(*t.system).battleInfoID, c.kind);
            // Base money is the record's on a win (and always for the crossbow zombie trial); the
            // loss percentage of a lost battle's base is 0.
            const bool fullBase = won || c.kind == MissionType::CrossbowEventTrialZombie;
            const int32_t baseCash = c.mainView && record && fullBase ? record->gamemoney : 0;
            const int32_t baseGold = c.mainView && record && fullBase ? record->paymoney : 0;
            battle->totalReward = {{eTypeLuckyGift::GameMoney, 0, 75},
                                   {eTypeLuckyGift::PayMoney, 0, 20},
                                   {eTypeLuckyGift::Consumable, 0, 2}};
            // A row below 1 is never granted.
            const auto granted = [won](int32_t row) { return row < 1 ? 0 : won ? row : Share30(row); };
            const int32_t cash = granted(baseCash + 75);
            const int32_t gold = granted(baseGold + 20);

            ControlResult* screen = Open(c.kind, won);
            EXPECT_EQ(t.system->userData.gameMoney, 1000 + cash);
            EXPECT_EQ(t.system->userData.payMoney, 50 + gold);
            EXPECT_EQ(t.system->userData.grenadesCount, 5);
            EXPECT_EQ(t.system->missiontype, MissionType::Normal);

            // A second show and the whole view sequence grant nothing more.
            screen->ShowMe();
            for (int i = 0; i < 24; ++i)
                t.Frame(0.5);
            EXPECT_EQ(t.system->userData.gameMoney, 1000 + cash);
            EXPECT_EQ(t.system->userData.grenadesCount, 5);

            // The app is killed on the results screen: the next start has the rewards.
            const UserData stored = Reloaded();
            EXPECT_EQ(stored.gameMoney, 1000 + cash);
            EXPECT_EQ(stored.payMoney, 50 + gold);
            EXPECT_EQ(stored.grenadesCount, 5);
            engine::Component::DestroyImmediate(screen->gameObject());
        }
    }
}

TEST_F(ControlResultTest, ALostNormalBattleGrantsTheLossShareAndTheRowsShowIt)
{
    // 75 picked-up cash on a loss: 75 × 0.3 = 22.5, truncated.
    battle->totalReward = {{eTypeLuckyGift::GameMoney, 0, 75}};
    ControlResult* screen = Open(MissionType::Normal, false);
    EXPECT_EQ(t.system->userData.gameMoney, 1022);
    ASSERT_FALSE(screen->grantedRewards.empty());
    EXPECT_EQ(screen->grantedRewards.front().typeGift, eTypeLuckyGift::GameMoney);
    EXPECT_EQ(screen->grantedRewards.front().number, 22);
}

TEST_F(ControlResultTest, AMissingBattleRecordStillGrantsTheRowsAndBringsTheContinueButton)
{
    t.system->userData.dicMission().clear(); // the selection resolves to no battle
    engine::GameObject* quit = t.world.CreateObject("BtnQuit");
    quit->SetActive(false);
    battle->totalReward = {{eTypeLuckyGift::PayMoney, 0, 7}};
    t.system->missiontype = MissionType::Normal;
    t.system->IsWin(true);
    ControlResult* screen = t.world.CreateObject("UIResult")->AddComponent<ControlResult>();
    screen->goBtnQuit = engine::Ref<engine::GameObject>(quit);
    screen->ShowMe();
    EXPECT_EQ(t.system->userData.payMoney, 57);
    for (int i = 0; i < 20; ++i)
        t.Frame(0.5);
    EXPECT_TRUE(quit->activeSelf());
}

TEST_F(ControlResultTest, TheWinVideoGrantsTheExtraOnceAndTheLoseVideoShowsWhatWasGranted)
{
    // k = 3 on a won battle with 500 base cash: the profile gets 500, then 1000 more.
    battle->totalReward.clear();
    ControlResult* won = Open(MissionType::Normal, true);
    ASSERT_EQ(t.system->userData.gameMoney, 1500);
    won->adsRewardConefficient = 3;
    won->GiveAndDisplayForWatchingVideo();
    EXPECT_EQ(t.system->userData.gameMoney, 2500);
    EXPECT_EQ(Reloaded().gameMoney, 2500);
    engine::Component::DestroyImmediate(won->gameObject());

    // A lost battle with 100 cash granted 30; a consolation of 375 makes the row 405.
    engine::Component::DestroyImmediate(battle->gameObject());
    SetUp();
    battle->totalReward = {{eTypeLuckyGift::GameMoney, 0, 100}};
    ControlResult* lost = Open(MissionType::Normal, false);
    ASSERT_EQ(t.system->userData.gameMoney, 1030);
    lost->cashbonusfailedbattlevideo = 375;
    lost->GiveAndDisplayForWatchingVideoFailedBattle();
    EXPECT_EQ(t.system->userData.gameMoney, 1405);
    ASSERT_FALSE(lost->grantedRewards.empty());
    EXPECT_EQ(lost->grantedRewards.front().number, 405);
    EXPECT_EQ(Reloaded().gameMoney, 1405);
}

TEST_F(ControlResultTest, TheBossTestReadsTheRecordOfTheBattleThatWasPlayed)
{
    // Battle 5 has a boss in the shipped table; the won mission leaves the map at the settlement.
    const BattleConfig* boss = nullptr;
    for (int32_t id = 1; id < 60 && !boss; ++id)
        if (const BattleConfig* row = GetConfigByID(*t.system, id, MissionType::Normal); row && row->bossID != 0)
            boss = row;
    ASSERT_NE(boss, nullptr);
    t.system->userData.dicMission().clear();
    t.system->userData.dicMission()[0] = MisssionInfo::FromBattle(boss->battleInfoID);
    ControlResult* screen = Open(MissionType::Normal, true);
    EXPECT_FALSE(t.system->userData.dicMission().contains(0));
    EXPECT_TRUE(screen->CheckHaveBossMission());
    // The ad manager holds a win video, which a boss battle does not offer.
    platform::HeadlessAdMediation network;
    platform::ScopedAdMediation scoped(network);
    engine::DeviceSettings& device = engine::Device::Current();
    const engine::InternetReachability reachability = device.internetReachability;
    device.internetReachability = engine::InternetReachability::ViaLocalArea;
    engine::GameObject* adsObject = t.world.CreateObject("Ads");
    AdsManager* ads = adsObject->AddComponent<AdsManager>();
    IronSourceManager* adapter = adsObject->AddComponent<IronSourceManager>();
    adapter->irsShowRewardVideo = engine::Ref<IRSShowRewardVideo>(adsObject->AddComponent<IRSShowRewardVideo>());
    ads->irsManager = engine::Ref<IronSourceManager>(adapter);
    t.system->adsManager = engine::Ref<AdsManager>(ads);
    t.system->isNetworkAvailable(true);
    t.system->userData.curIndexMission = 5;
    ads->Init();
    t.Run(1.0);
    EXPECT_TRUE(ControlResult::IsRewardedVideoReady(true));
    EXPECT_FALSE(screen->HaveVideoForDoubelReward(true));
    engine::Component::DestroyImmediate(adsObject);
    device.internetReachability = reachability;
}

TEST_F(ControlResultTest, TheDailyHideHoldsForThatDateOnly)
{
    // Ticked on 5 March 2026: hidden that day, shown the next day and on 5 March of the next year.
    ControlResult* screen = t.world.CreateObject("UIResult")->AddComponent<ControlResult>();
    ControlResult::checkboxNotShowTodayActive = false;
    screen->CheckNotShowRewardClick();
    EXPECT_TRUE(ControlResult::IsHiddenToday());
    t.clock.SetUtcNow(engine::DateTime::FromCivil(2026, 3, 6, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_FALSE(ControlResult::IsHiddenToday());
    t.clock.SetUtcNow(engine::DateTime::FromCivil(2027, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_FALSE(ControlResult::IsHiddenToday());
    ControlResult::checkboxNotShowTodayActive = false;
}

TEST_F(ControlResultTest, LeavingCountsTheBattleOnceLiftsTheReviveHoldAndBuysBattlePassTiersInOrder)
{
    // A running battle pass whose three tiers cost 100 tokens each.
    struct Board : engine::IResourceProvider
    {
        std::optional<std::string> Find(std::string_view name) override
        {
            if (name != "ResultsBoard")
                return std::nullopt;
            return std::string("RandId\tItemRequired\tPassPrice\tRewardFreeId\tRewardFreeNum\tRewardPass1Id\t"
                               "RewardPass1Num\tRewardPass2Id\tRewardPass2Num\n"
                               "1\t100\t1\t0\t1\t0\t1\t0\t1\n2\t100\t1\t0\t1\t0\t1\t0\t1\n"
                               "3\t100\t1\t0\t1\t0\t1\t0\t1\n");
        }
    };
    auto board = std::make_shared<Board>();
    engine::Resources::AddProvider(board);
    EventStatics::Form = 4;
    EventStatics::currentFileNameDataEvent4_Board = "ResultsBoard";
    ServerConfigManager::isSpecEventValid = true;
    ServerConfigManager::endSpecEvent = engine::DateTime::FromCivil(2099, 1, 1);
    t.system->eventBundle = board;
    LazyEventController::UnLoadBattlePassTables();
    t.system->userData.lazyEventTokens = 250;
    t.system->userData.battlePassTier = -1;
    t.system->userData.playBatleTime = 2147483646;
    ReviveUI::isNeedPauseZB = true; // a revive declined in the battle
    ControlResult* screen = Open(MissionType::Normal, true);
    screen->Close();
    screen->Close();
    EXPECT_FALSE(ReviveUI::isNeedPauseZB);
    EXPECT_EQ(t.system->userData.playBatleTime, 2147483647);
    EXPECT_EQ(t.system->userData.battlePassTier, 2);
    EXPECT_EQ(t.system->userData.lazyEventTokens, 50);
    EXPECT_EQ(t.system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
    engine::Resources::RemoveProvider(board.get());
    LazyEventController::UnLoadBattlePassTables();
    EventStatics::Form = 0;
    ServerConfigManager::isSpecEventValid = false;
    ServerConfigManager::endSpecEvent = {};
    t.system->eventBundle.reset();
}

TEST_F(ControlResultTest, AWinAndALossFeedTheirProgressCountersOnce)
{
    ClearProgressCounts();
    // An upper-limit quest of at most 50 bullets, which a win with 40 completes.
    t.system->userData.questMissionData.emplace();
    QuestData& fewBullets = (*t.system->userData.questMissionData)[900];
    fewBullets = QuestData::createQuestData(900, static_cast<int32_t>(QuestType::WinWithXXBullet), 50, 0, 0, -1, 0,
                                            false, -1);
    // The player ends at full health.
    PlayerController* player = t.world.CreateObject("Player")->AddComponent<PlayerController>();
    player->maxHP(100);
    player->curHP(100);
    t.system->player = engine::Ref<PlayerController>(player);
    // How often the quest counters were added to, how often a daily task counted that amount.
    const auto added = [](QuestType type, int32_t value) {
        return std::count_if(QuestManager::counts.begin(), QuestManager::counts.end(),
                             [&](const QuestManager::Count& c) { return c.type == type && c.counter == value; });
    };
    const auto daily = [](DailyQuestType type, int32_t value) {
        return std::count_if(DailyQuestManager::counts.begin(), DailyQuestManager::counts.end(),
                             [&](const DailyQuestManager::Count& c) {
                                 return c.questType == static_cast<int>(type) && c.value == value;
                             });
    };
    // The measured value a quest or an achievement was raised to; -1 when none was reported.
    const auto measured = [](const std::map<int32_t, int32_t>& properties, auto type) {
        const auto it = properties.find(static_cast<int32_t>(type));
        return it == properties.end() ? -1 : it->second;
    };

    // Battle 1: 40 bullets, 30 on zombies, one body-shot kill, never attacked, never hit.
    t.system->consWin = 2;
    battle->numberOfShootedAmmo = 40;
    battle->numberOfShootedAmmoOnZombie = 30;
    battle->deadByShotBody = 1;
    battle->CountZBDeadAtOneReload = 4;
    Open(MissionType::Normal, true);
    EXPECT_EQ(added(QuestType::WinBattle, 1), 1);
    EXPECT_EQ(daily(DailyQuestType::WinBattle, 1), 1);
    EXPECT_EQ(measured(QuestManager::properties, QuestType::ConsWin), 3);
    EXPECT_EQ(daily(DailyQuestType::ContinuousWin, 3), 1);
    EXPECT_EQ(added(QuestType::WinWithoutZombieAttacked, 1), 1);
    EXPECT_EQ(added(QuestType::WinWithoutHeadShot, 1), 1); // no head-shot bonus
    EXPECT_EQ(added(QuestType::WinOnlyHeadShot, 1), 0);    // one body-shot kill
    EXPECT_EQ(fewBullets.currCounter, 50);                  // 40 bullets keep the limit of 50
    EXPECT_EQ(added(QuestType::WinOnlyUseGrenades, 1), 0);
    EXPECT_EQ(measured(QuestManager::properties, QuestType::Accuracy), 75);
    EXPECT_EQ(daily(DailyQuestType::NotBuyBullet, 1), 1);
    EXPECT_EQ(daily(DailyQuestType::NotLostHealth, 1), 1);
    EXPECT_EQ(measured(KAchievementManager::properties, AchievementType::WinSeriesFullHP), 1);
    EXPECT_EQ(measured(KAchievementManager::properties, AchievementType::KillZBSeriesNoReload), 4);
    EXPECT_EQ(battle->CountZBDeadAtOneReload, 0);
    EXPECT_EQ(added(QuestType::Rampage, 1), 0);

    // A loss: the streaks end and only the loss and common counters run.
    ClearProgressCounts();
    battle->numberOfShootedAmmo = 0;
    Open(MissionType::Normal, false);
    EXPECT_EQ(added(QuestType::Rampage, 1), 1);
    EXPECT_EQ(added(QuestType::WinBattle, 1), 0);
    EXPECT_EQ(measured(QuestManager::properties, QuestType::Accuracy), 0);
    EXPECT_EQ(t.system->consWin, 0);
    EXPECT_EQ(t.system->consWinFullHP, 0);
    for (DailyQuestType win : {DailyQuestType::WinBattle, DailyQuestType::ContinuousWin, DailyQuestType::NotBuyBullet,
                               DailyQuestType::NotLostHealth})
        EXPECT_EQ(daily(win, 1) + daily(win, 3), 0) << static_cast<int>(win);
}

TEST(ControlResultAccuracy, IsHitsInPercentOfShotsTruncated)
{
    EXPECT_EQ(ControlResult::Accuracy(0, 0), 0);
    EXPECT_EQ(ControlResult::Accuracy(3, 2), 66);
    EXPECT_EQ(ControlResult::Accuracy(40, 40), 100);
}

TEST_F(ControlResultTest, TheVideoOfferNamesItsMultiplierOrItsConsolation)
{
    engine::GameObject* screen = ShippedResultsScreen();
    ASSERT_NE(screen, nullptr);
    auto* offer = screen->GetComponentInChildren<EndBattleVideoAdsPopup>(true);
    ASSERT_NE(offer, nullptr);

    // Without gold the cash amount stands alone, at x 25; with gold the two sit at -25 and 75.
    offer->ShowLostVideoAdsPopup(0, 375);
    EXPECT_TRUE(offer->gameObject()->activeSelf());
    EXPECT_FALSE(offer->goGold->activeSelf());
    EXPECT_EQ(offer->lbCash->text(), "375");
    EXPECT_FLOAT_EQ(offer->goCash->transform()->localPosition().x, 25.0f);
    offer->ShowLostVideoAdsPopup(20, 750);
    EXPECT_TRUE(offer->goGold->activeSelf());
    EXPECT_FLOAT_EQ(offer->goGold->transform()->localPosition().x, -25.0f);
    EXPECT_FLOAT_EQ(offer->goCash->transform()->localPosition().x, 75.0f);
    offer->ShowLostVideoAdsPopup(0, 375);
    EXPECT_EQ(offer->lbButton->text(), "YEAH!");
    EXPECT_EQ(offer->lbTitle->text(), "BONUS!");

    const char* buttons[] = {"YEAH!", "WOW!", "AWESOME!"};
    for (int32_t k = 2; k <= 4; ++k) {
        offer->ShowWinVideoAdsPopup(k);
        EXPECT_EQ(offer->lbButton->text(), buttons[k - 2]);
    }
    // Over the results it takes every tap (theirs would continue to the map) and dims them: its
    // first child is a screen-wide shade with a touch area, drawn over every widget of the results
    // beside it and under the popup's own.
    {
        engine::Transform* dim = offer->transform()->childCount() > 0 ? offer->transform()->GetChild(0) : nullptr;
        ASSERT_NE(dim, nullptr);
        const auto* shade = dim->gameObject()->GetComponent<engine::UISprite>();
        const auto* touch = dim->gameObject()->GetComponent<engine::UIBoxCollider>();
        ASSERT_TRUE(shade && touch);
        EXPECT_GE(shade->width(), 4000);
        EXPECT_GE(touch->size.x, 4000.0f);
        for (const engine::UIWidget* widget : screen->GetComponentsInChildren<engine::UIWidget>(true)) {
            const bool own = widget->transform()->IsChildOf(offer->transform());
            if (widget != shade) {
                EXPECT_TRUE(own ? widget->depth() > shade->depth() : widget->depth() < shade->depth())
                    << widget->gameObject()->name() << " at depth " << widget->depth();
            }
        }
    }
    offer->OnCloseClick();
    EXPECT_FALSE(offer->gameObject()->activeSelf());

    // Its close button answers the back key as well.
    offer->ShowWinVideoAdsPopup(2);
    t.Frame();
    t.world.inputQueue().KeyDown(engine::KeyCode::Escape);
    t.Frame();
    t.world.inputQueue().KeyUp(engine::KeyCode::Escape);
    t.Frame();
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(ControlResultTest, ACrossbowBattleAsksTheMapForTheCrossbowScreenAgain)
{
    struct Case
    {
        MissionType kind;
        bool won;
        bool back; // the map opens the crossbow screen once it is back
    };
    const Case cases[] = {
        {MissionType::CrossbowEventTrialZombie, true, true},
        {MissionType::CrossbowEventTrialZombie, false, true}, // settled as a win whatever the result
        {MissionType::CrossbowEventTrialBullseye, true, true},
        {MissionType::CrossbowEventTrialBullseye, false, false},
        {MissionType::CrossbowEventTrialTarget, true, true},
        {MissionType::CrossbowEventTrialTarget, false, true},
        {MissionType::Normal, true, false},
        {MissionType::Trial, true, false},
    };
    auto* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.won ? " won" : " lost"));
        gui->autoShowMonkeyEvent = false;
        ControlResult* screen = Open(c.kind, c.won);
        EXPECT_EQ(gui->autoShowMonkeyEvent, c.back);
        EXPECT_EQ(t.system->missiontype, MissionType::Normal);
        engine::Component::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(ControlResultTest, DestroyedCrossbowTargetsAreCountedByObjectUntilTheNextBattle)
{
    ConfigCrossbowMissionRecord row;
    row.ObjectId = 3;
    row.HP = 2;
    row.Duration = 10.0f;
    auto* target = t.world.CreateObject("Target")->AddComponent<TargetObject>();
    target->SetUp(row);
    target->Active();
    target->Behit({});
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(3), 0);
    target->Behit({});
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(3), 1);
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(4), 0);
    ControlResult::ResetScore();
    EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(3), 0);
}

TEST_F(ControlResultTest, ATotalRewardLineWiderThanItsViewSweepsEndToEndAndBack)
{
    engine::GameObject* root = ShippedResultsScreen();
    ASSERT_NE(root, nullptr);
    ControlResult* screen = root->GetComponent<ControlResult>();
    auto* scroller = root->GetComponentInChildren<ControlResult_Scroll>(true);
    auto* view = root->GetComponentInChildren<engine::UIScrollView>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(scroller->result.Get(), screen);
    EXPECT_EQ(scroller->ItemList.Get(), screen->listLuckyItem.Get());
    EXPECT_TRUE(scroller->TotalResult);

    battle->totalReward = {{eTypeLuckyGift::GameMoney, 0, 75000}, {eTypeLuckyGift::PayMoney, 0, 2000},
                           {eTypeLuckyGift::Consumable, 0, 2},    {eTypeLuckyGift::Consumable, 1, 2},
                           {eTypeLuckyGift::GameMoney, 0, 12345}, {eTypeLuckyGift::PayMoney, 0, 999}};
    t.system->missiontype = MissionType::Normal;
    t.system->IsWin(true);
    screen->ShowMe();
    for (int i = 0; i < 24; ++i)
        t.Frame(0.5);
    ASSERT_GT(screen->GetTotalResultSize(), 355.0f);
    ASSERT_EQ(view->horizontalScrollBar.Get(), scroller->scrollBarH.Get());
    // The bar sweeps: it moves over the frames and turns at its ends, and the line moves with it.
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 40; ++i) {
        t.Frame(0.1);
        low = std::min(low, scroller->scrollBarH->value());
        high = std::max(high, scroller->scrollBarH->value());
    }
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
}

TEST_F(ControlResultTest, TheWearPanelShowsTheGunFiredMostByItsPictureAloneAndNotBesideTheTargetRows)
{
    struct Case
    {
        MissionType kind;
        bool won;
        bool panel;
    };
    const Case cases[] = {
        {MissionType::Normal, true, true},
        {MissionType::Normal, false, true},
        {MissionType::Endless, false, true},
        {MissionType::CrossbowEventTrialTarget, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (c.won ? " won" : " lost"));
        engine::GameObject* root = ShippedResultsScreen();
        ASSERT_NE(root, nullptr);
        ControlResult* screen = root->GetComponent<ControlResult>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->gunWear);
        // The M1911 (gun 2) fired more than the MP5 (gun 1).
        ControlResult::dicBulShtCo = {{1, 3}, {2, 9}};
        t.system->missiontype = c.kind;
        t.system->IsWin(c.won);
        screen->ShowMe();
        for (int i = 0; i < 16; ++i)
            t.Frame(0.5);
        engine::GameObject* panel = screen->gunWear->gameObject();
        EXPECT_EQ(panel->activeInHierarchy(), c.panel);
        if (c.panel) {
            engine::Transform* pic = panel->transform()->Find("Pic");
            ASSERT_NE(pic, nullptr);
            EXPECT_EQ(pic->gameObject()->GetComponent<engine::UISprite>()->spriteName(), "M1911");
            // The picture carries the gun's name: no label of the panel says it again.
            for (engine::UILabel* label : panel->GetComponentsInChildren<engine::UILabel>(true))
                EXPECT_EQ(label->text().find("M1911"), std::string::npos) << label->gameObject()->name();
        }
        ControlResult::dicBulShtCo.clear();
        engine::Component::DestroyImmediate(root);
    }
}

namespace {

// The sprite of each row's icon in a row list of the results screen, in row order.
std::vector<std::string> RowIcons(const engine::GameObject& list)
{
    std::vector<std::string> icons;
    for (engine::Transform* row : list.transform()->children()) {
        engine::Transform* icon = row->Find("icon");
        icons.push_back(icon ? icon->gameObject()->GetComponent<engine::UISprite>()->spriteName() : "");
    }
    return icons;
}

} // namespace

TEST_F(ControlResultTest, EachRewardRowShowsItsOwnIconRightAfterItsAmount)
{
    struct Case
    {
        MissionType kind;
        bool won;
    };
    for (const Case c : {Case{MissionType::Normal, true}, Case{MissionType::Endless, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The screen manager names the game's atlases, where the rows look their icons up.
        auto* gui = t.world.CreateObject("GuiManager")->AddComponent<GuiManager>();
        gui->enabled(false);
        gui->uiAtlas1 = "Atlas/UI1";
        gui->uiAtlas5 = "Atlas/UI5";
        engine::GameObject* root = ShippedResultsScreen();
        ASSERT_NE(root, nullptr);
        ControlResult* screen = root->GetComponent<ControlResult>();
        ASSERT_NE(screen, nullptr);
        t.system->userData.dicMission()[0] = MisssionInfo::FromBattle(1);
        // Grenades, aid kits and gold as well as cash: none of them may wear the cash icon.
        battle->totalReward = {{eTypeLuckyGift::Consumable, 0, 1}, {eTypeLuckyGift::Consumable, 1, 2},
                               {eTypeLuckyGift::PayMoney, 0, 3}, {eTypeLuckyGift::GameMoney, 0, 12760}};
        battle->itemDrops = {{eTypeLuckyGift::Consumable, 0, 1},
                             {eTypeLuckyGift::GameMoney, 0, 76},
                             {eTypeLuckyGift::FrankScore, 0, 14}};
        battle->waveRewards = {{eTypeLuckyGift::Boost, 3, 1}, {eTypeLuckyGift::PayMoney, 0, 3}};
        t.system->missiontype = c.kind;
        t.system->IsWin(c.won);
        screen->ShowMe();
        for (int i = 0; i < 24; ++i)
            t.Frame(0.5);

        // Highest kind first: the two consumables, gold, then cash.
        EXPECT_EQ(RowIcons(*screen->listLuckyItem),
                  (std::vector<std::string>{"ItemGra", "ItemAID", "Icon_Gold1", "Icon_Money1"}));
        EXPECT_EQ(RowIcons(*screen->listBonusItem),
                  (std::vector<std::string>{"Boss_Challenge_Icon", "ItemGra", "Icon_Money1"}));
        if (c.kind == MissionType::Endless) {
            EXPECT_EQ(RowIcons(*screen->listWaveBonusItem), (std::vector<std::string>{"NoReload", "Icon_Gold1"}));
        }

        // Each row's icon starts the row's 5 units after its amount ends: the grenade's, the aid
        // kit's and the coin's as well as the cash's (their pictures are drawn to their edges, and
        // once stood over the last digit).
        const auto& rows = screen->listLuckyItem->transform()->children();
        ASSERT_EQ(rows.size(), 4u);
        for (engine::Transform* row : rows) {
            auto* amount = row->Find("value")->gameObject()->GetComponent<engine::UILabel>();
            auto* icon = row->Find("icon")->gameObject()->GetComponent<engine::UISprite>();
            SCOPED_TRACE(icon->spriteName());
            const float amountEnd = amount->transform()->localPosition().x + amount->localRect().xMax;
            const float iconStart = icon->transform()->localPosition().x -
                                    icon->transform()->localScale().x * static_cast<float>(icon->width()) / 2.0f;
            EXPECT_NEAR(iconStart - amountEnd, 5.0f, 0.5f);
        }
        auto* cashAmount = rows.back()->Find("value")->gameObject()->GetComponent<engine::UILabel>();
        EXPECT_NE(cashAmount->text().find(','), std::string::npos); // four digits at least, on a win and a loss
        engine::Component::DestroyImmediate(root);
        engine::Component::DestroyImmediate(gui->gameObject());
    }
}

TEST_F(ControlResultTest, WithNoVideoOnOfferTheVideoButtonStaysFoldedAway)
{
    // No ad network answers here: neither a won nor a lost battle has a video to offer.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        engine::GameObject* root = ShippedResultsScreen();
        ASSERT_NE(root, nullptr);
        ControlResult* screen = root->GetComponent<ControlResult>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->btnVideoTweener);
        t.system->missiontype = MissionType::Normal;
        t.system->IsWin(won);
        screen->ShowMe();
        for (int i = 0; i < 24; ++i)
            t.Frame(0.5);
        EXPECT_TRUE(screen->goBtnQuit->activeSelf()); // the view has run to its end
        EXPECT_FLOAT_EQ(screen->btnVideoTweener->transform()->localScale().x, 0.0f);
        engine::Component::DestroyImmediate(root);
    }
}

TEST_F(ControlResultTest, TheShareAndRankingButtonsStandClearOfTheContinueButton)
{
    // The picture of each button, as a box around its place on the screen.
    struct Box
    {
        float x0, y0, x1, y1;
    };
    const auto boxOf = [](const engine::GameObject* button) {
        const engine::UIWidget* picture = button->GetComponent<engine::UIWidget>();
        const engine::Vector3 at = button->transform()->localPosition();
        const float w = static_cast<float>(picture->width()) * 0.5f, h = static_cast<float>(picture->height()) * 0.5f;
        return Box{at.x - w, at.y - h, at.x + w, at.y + h};
    };
    const auto apart = [](const Box& a, const Box& b) {
        return a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
    };
    // An endless run shares its wave; an AR mission also offers its ranking.
    for (MissionType kind : {MissionType::Endless, MissionType::AR}) {
        SCOPED_TRACE(static_cast<int>(kind));
        engine::GameObject* root = ShippedResultsScreen();
        ASSERT_NE(root, nullptr);
        ControlResult* screen = root->GetComponent<ControlResult>();
        ASSERT_NE(screen, nullptr);
        t.system->missiontype = kind;
        t.system->IsWin(true);
        screen->ShowMe();
        for (int i = 0; i < 24; ++i)
            t.Frame(0.5);
        ASSERT_TRUE(screen->goBtnQuit->activeSelf());
        const Box quit = boxOf(screen->goBtnQuit.Get());
        EXPECT_FLOAT_EQ(screen->goBtnShareFacebook->transform()->localScale().x, 1.0f);
        EXPECT_TRUE(apart(boxOf(screen->goBtnShareFacebook.Get()), quit));
        if (kind == MissionType::AR) {
            EXPECT_FLOAT_EQ(screen->goBtnLeaderBoard->transform()->localScale().x, 1.0f);
            EXPECT_TRUE(apart(boxOf(screen->goBtnLeaderBoard.Get()), quit));
        }
        engine::Component::DestroyImmediate(root);
    }
}
