/*
 * Saves player profiles to a key-value store and loads them back, to pin down which keys are
 * written, in what order, and what becomes of damaged, older or emptied data. MakeWorld supplies
 * an object that may save, the profile fixture fills it with known values, and SaveGameLocal and
 * LoadGameLocal carry it through the store in force at that moment. SaveGame, which adds
 * conditions and the push to the server, has a test of its own. The names of event keys depend on
 * static state, so SetUp sets it again before each test.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

#include "engine/core/Core.h"
#include "engine/device/DeviceSettings.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/kvstore/SqliteKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/profile/EventStatics.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/UserDataFields.h"
#include "game/server/KClient.h"
#include "game/services/GPGSManager.h"
#include "platform/games/GamesService.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using Values = std::map<std::string, engine::MemoryKeyValueStore::Value, std::less<>>;

// Notes every key in the order it is first written.
class RecordingStore : public engine::MemoryKeyValueStore
{
public:
    std::vector<std::string> order;

protected:
    void OnChanged(std::string_view key) override
    {
        // A second write does not move a key: writing a, b, a leaves a, b. A plain list is
        // searched because the order is the very thing recorded.
        if (std::find(order.begin(), order.end(), key) == order.end())
            order.emplace_back(key);
    }
};

// `store` is declared before `storeOverride`, so the override ends before the store it refers to
// is destroyed. Worlds made inside a test body are gone earlier still.
class KSystemSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The code name goes in front of the event's keys, as in "xmastokens".
        // ReInitAllStaticVariables must follow a change of these statics, because it sets up again
        // what depends on them.
        EventStatics::Form = 1;
        EventStatics::currentEventCodeName = "xmas";
        EventStatics::currentEventCodeNumer = 2;
        EventStatics::currentMonkeyEventCodeNumer = 3;
        LazyEventController::ReInitAllStaticVariables();
    }
    // A central object in a world of its own, past the start, allowed to save.
    std::unique_ptr<engine::World> MakeWorld(KSystem*& out)
    {
        // The returned world owns the object. `out` is a bare pointer, good for as long as the
        // caller keeps that world.
        auto world = std::make_unique<engine::World>();
        out = world->CreateObject("KSystem")->AddComponent<KSystem>();
        // Comes first, so that the values a test sets afterwards are not overwritten by the
        // defaults.
        InitDataPlayerDefaultProfile(*out);
        // SaveGame needs this flag and the state below: without the flag it refuses to write, and
        // in GAME_STATE_SPLASH it puts the save off.
        out->isDataLoadOK = true;
        out->gameCurState(GameState::GAME_STATE_MAP);
        return world;
    }
    // What the profile of `k` writes, as the store holds it.
    static Values Dump(KSystem& k)
    {
        k.userData.dicMission(); // read from the current store before switching
        // The scratch store starts empty, so the result holds exactly what this one save wrote,
        // and the store the test works on stays as it was.
        engine::MemoryKeyValueStore scratch;
        engine::ScopedKeyValueStoreOverride use(scratch);
        EXPECT_TRUE(k.SaveGameLocal());
        return scratch.values();
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedKeyValueStoreOverride storeOverride{store};
};

} // namespace

// The second object lives in a new world, so what it holds after the load came through the store.
// The delicate fields are compared with literal numbers, the plain ones through the field table,
// and the containers one by one.
TEST_F(KSystemSaveTest, ANonDefaultProfileSavedAndLoadedIntoAFreshObjectHasEveryFieldEqual)
{
    Values saved;
    {
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        profile_fixture::Fill(*k);
        ASSERT_TRUE(k->SaveGameLocal());
        // A copy, so later writes to the store cannot change the set of keys checked at the end.
        saved = store.values();
    }
    KSystem* fresh = nullptr;
    auto world = MakeWorld(fresh);
    fresh->gameCurState(GameState::GAME_STATE_SPLASH); // the load at start: the rank is only stored
    ASSERT_TRUE(fresh->LoadGameLocal());
    fresh->gameCurState(GameState::GAME_STATE_MAP);
    const UserData& u = fresh->userData;
    EXPECT_EQ(u.gameMoney, 123456);
    // A balance below zero is valid and must come back as it was.
    EXPECT_EQ(u.payMoney, -50);
    EXPECT_EQ(u.diamond, 77);
    // At this size neighbouring doubles lie 128 apart, and this number is not a multiple of 8, so
    // even a detour through a double would alter its last digits.
    EXPECT_EQ(u.piggyBank_BuyingTime, 638400123456789012); // exact: not through a float
    EXPECT_EQ(u.lastLocalTimePlaying, 638400000000003333);
    // The false in the middle shows that each flag keeps its place in the list.
    ASSERT_EQ(u.lootboxs.size(), 3u);
    EXPECT_FALSE(u.lootboxs[1]);
    EXPECT_EQ(u.crossbowminieventdata.at(0).timenextfree.at(3), 1000);
    EXPECT_EQ(fresh->userData.dicMission().at(3).battleInfoID, 3);
    EXPECT_EQ(u.questMissionData->at(11).rewardPaymentMoney, 25);
    EXPECT_EQ(u.gunSkinData.at("M4").GetPart(1), 4);
    EXPECT_EQ(fresh->playingSession, 17);
    EXPECT_EQ(fresh->trk_totalRebornCounter, 13);
    // Every other field against the value the fixture gave it (each one distinct), so that a
    // writer storing one field under another's key shows: a second save of the reloaded profile
    // would write the same wrong value again.
    KSystem* filled = nullptr;
    auto expectedWorld = MakeWorld(filled);
    // This object is filled but neither saved nor loaded, so it holds the fixture's values
    // untouched by the store.
    profile_fixture::Fill(*filled);
    const UserData& e = filled->userData;
    int compared = 0;
    for (const ProfileFields::Field<UserData>& f : ProfileFields::kUserData) {
        // A field without a key is not stored through this table, so there is nothing to compare.
        if (f.storeKey.empty())
            continue;
        ++compared;
        // The kind tells which pointer to member the entry uses. `u.*f.i32` means u.*(f.i32): the
        // field of `u` that this entry points to, read in the same way from `e`.
        switch (f.kind) {
        case ProfileFields::Kind::Int:
            EXPECT_EQ(u.*f.i32, e.*f.i32) << f.storeKey;
            break;
        case ProfileFields::Kind::Long:
            // The last playing time is written from this run's arrival on the map, checked above.
            if (f.storeKey != "lastLocalTimePlaying") {
                EXPECT_EQ(u.*f.i64, e.*f.i64) << f.storeKey;
            }
            break;
        case ProfileFields::Kind::Bool:
            EXPECT_EQ(u.*f.flag, e.*f.flag) << f.storeKey;
            break;
        case ProfileFields::Kind::Float:
            EXPECT_EQ(u.*f.real, e.*f.real) << f.storeKey;
            break;
        case ProfileFields::Kind::Text:
            EXPECT_EQ(u.*f.text, e.*f.text) << f.storeKey;
            break;
        }
    }
    // Guards against a table that has become empty or short, where the loop would pass with little
    // or nothing compared.
    EXPECT_GT(compared, 100);
    // The table's kinds are numbers, flags and text. The maps, the lists and the values kept on
    // the system object are listed by hand from here on, so a new one has to be added here or its
    // loss goes unseen.
    EXPECT_EQ(u.grenadesCount, 5);
    EXPECT_EQ(u.aidKitCount, 6);
    EXPECT_EQ(u.inventory, e.inventory);
    EXPECT_EQ(u.unlockinventory, e.unlockinventory);
    EXPECT_EQ(u.ammoInventory, e.ammoInventory);
    EXPECT_EQ(u.equipedItems, e.equipedItems);
    EXPECT_EQ(u.inventoryOverHeat, e.inventoryOverHeat);
    EXPECT_EQ(u.listBattleWaitInit, e.listBattleWaitInit);
    EXPECT_EQ(u.numOfFreeSpin, e.numOfFreeSpin);
    EXPECT_EQ(u.lastTimeFreeSpin, e.lastTimeFreeSpin);
    EXPECT_EQ(u.MissionTriggerTrial, e.MissionTriggerTrial);
    EXPECT_EQ(u.CutSceneMapPlayed, e.CutSceneMapPlayed);
    EXPECT_EQ(u.challengeMode_missions, e.challengeMode_missions);
    EXPECT_EQ(u.EndlessGunUsed_v2, e.EndlessGunUsed_v2);
    EXPECT_EQ(u.eventItems, e.eventItems);
    EXPECT_EQ(u.listAchievedId, e.listAchievedId);
    EXPECT_EQ(u.boughtPromoPack, e.boughtPromoPack);
    EXPECT_EQ(u.boughtMoneyCount, e.boughtMoneyCount);
    EXPECT_EQ(u.boughtLimitedPacks, e.boughtLimitedPacks);
    EXPECT_EQ(u.serverTimeStartDailyPacks, e.serverTimeStartDailyPacks);
    EXPECT_EQ(u.localTimeStartDailyPacks, e.localTimeStartDailyPacks);
    EXPECT_EQ(u.localTimeLastDailyPacks, e.localTimeLastDailyPacks);
    EXPECT_EQ(u.inventoryBoostItemTrialTime, e.inventoryBoostItemTrialTime);
    EXPECT_EQ(u.inventoryBoostItemTrialReason, e.inventoryBoostItemTrialReason);
    EXPECT_EQ(u.inventoryBoostItemTimeOfPlay, e.inventoryBoostItemTimeOfPlay);
    EXPECT_EQ(u.gunSkinInfo, e.gunSkinInfo);
    EXPECT_EQ(u.playFreeSpinCounter, e.playFreeSpinCounter);
    EXPECT_EQ(u.playGoldSpinCounter, e.playGoldSpinCounter);
    EXPECT_EQ(u.usedGiftCode, e.usedGiftCode);
    EXPECT_EQ(u.abTestingInfo, e.abTestingInfo);
    EXPECT_EQ(u.firebaseAbTestingInfo, e.firebaseAbTestingInfo);
    EXPECT_EQ(u.getRewardsFriendsInfo, e.getRewardsFriendsInfo);
    EXPECT_EQ(u.otherInviterList, e.otherInviterList);
    EXPECT_EQ(u.listHandSkin, e.listHandSkin);
    EXPECT_EQ(fresh->playingTimeInMin, filled->playingTimeInMin);
    EXPECT_EQ(fresh->playingTimeInDay, filled->playingTimeInDay);
    EXPECT_EQ(fresh->serverTimeStartPlayingGame, filled->serverTimeStartPlayingGame);
    EXPECT_EQ(fresh->playingFailed, filled->playingFailed);
    EXPECT_EQ(fresh->isPurchasedGold, filled->isPurchasedGold);
    EXPECT_EQ(fresh->purchasedCount, filled->purchasedCount);
    EXPECT_EQ(fresh->prevPurchased, filled->prevPurchased);
    EXPECT_EQ(fresh->enterGiftCodeFailed, filled->enterGiftCodeFailed);
    // Puts the counters in one list so that a single comparison covers them. The index in a
    // failure message tells which one differs; index 12, for instance, is trk_totalRebornCounter.
    // The braces forbid narrowing, so a counter changed to a float type would not compile.
    const auto trackers = [](const KSystem& k) {
        return std::vector<int64_t>{k.trk_totalGolds,
                                    k.trk_totalCashes,
                                    k.trk_totalGrenades,
                                    k.trk_totalAidKits,
                                    k.trk_totalEndlessPlayedCounter,
                                    k.trk_totalChallengePlayedCounter,
                                    k.trk_totalMainMissionPlayedCounter,
                                    k.trk_totalSessionPerDay,
                                    k.trk_totalGrenadesUsed,
                                    k.trk_totalAidKitUsed,
                                    k.trk_totalSkipQuest,
                                    k.trk_totalCompletedDailyQuest,
                                    k.trk_totalRebornCounter,
                                    k.trk_timeSpanToEnterGame,
                                    k.playedChallengeModeCounterPerday,
                                    k.boughtChallengeTurnCounterPerday,
                                    k.popupRequestLoginFacebookTimelifeCounter,
                                    k.timeToPlayingGameRecordOnceAtBeginning,
                                    k.sessionPlayingGamePerDay};
    };
    EXPECT_EQ(trackers(*fresh), trackers(*filled));
    EXPECT_EQ(fresh->isUsedRestoreNonConsumablePurchaseInThisDevice, true);
    // And the reloaded profile writes every key the first save wrote.
    const Values again = Dump(*fresh);
    for (const auto& [key, value] : saved)
        EXPECT_TRUE(again.contains(key)) << key;
}

// Fixes the whole list of keys and their order. A newly saved field has to be entered here at the
// place where the save writes it, because a missing, extra or moved key fails the comparison.
TEST_F(KSystemSaveTest, TheSaveWritesItsKeysInTheGoldenOrderInOneStoreSave)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    profile_fixture::Fill(*k);
    // Takes over after the profile is filled, so whatever the set-up writes goes to the fixture's
    // store and the record begins with the save.
    RecordingStore recording;
    engine::ScopedKeyValueStoreOverride use(recording);
    ASSERT_TRUE(k->SaveGameLocal());
    // The keys that start with "xmas" carry the code name from SetUp, and their endings suit Form
    // 1. Under Form 4 the tokens, for one, go under another key, so this list holds for the
    // fixture's form alone.
    const std::vector<std::string> golden = {"udid",
                                             "fbid",
                                             "twid",
                                             "ggid",
                                             "purchasedMoney",
                                             "userType_v2",
                                             "isLoginGoogle",
                                             "isSynchonized",
                                             "gameMoney",
                                             "payMoney",
                                             "diamond",
                                             "tapjoyMoney",
                                             "level",
                                             "XP",
                                             "grenadesCount",
                                             "aidKitCount",
                                             "curLevelBossMission",
                                             "curIndexMission",
                                             "countBattleInit",
                                             "sensitivity",
                                             "isEnableSoundBG",
                                             "isEnableSoundEffect",
                                             "isAutoBuyAmmo",
                                             "showDamageType",
                                             "isNotifyDaily",
                                             "isNotifyDailyQuest",
                                             "isNotifyEvent",
                                             "isNotifyGunRepaired",
                                             "isNotifyPromoPack",
                                             "isUseNotification",
                                             "DailyRecallRewardLevel",
                                             "isGet3DayOffReward",
                                             "isGet7DayOffReward",
                                             "isGet14DayOffReward",
                                             "lastLocalTimePlaying",
                                             "_tutorialStep",
                                             "_tutorialStep2",
                                             "_tutorialStep2Act",
                                             "_tutorialStep3",
                                             "_tutorialStep3Act",
                                             "dayHaveBonusMission",
                                             "idGunSale",
                                             "CurMissionSniper",
                                             "timeSaleEnd",
                                             "timePopupRemindFB",
                                             "idBoostSale",
                                             "timeSaleBoostEnd",
                                             "FirstTimeGunTrial",
                                             "TrialAK47",
                                             "HaveTrialMissionInDay",
                                             "MissionTrialId",
                                             "GunTrialSkin",
                                             "MissionTriggerTrial",
                                             "DateTriggerMission",
                                             "FirstTimeEndlessMission",
                                             "FirstTimeShowUnlockEndless",
                                             "FirstTimeShowUnlockGunTrial",
                                             "FirstTimeChallengeMission",
                                             "CurrentEndlessWave",
                                             "RemainTimeOfPlayEndless",
                                             "CurrentEndlessZombieKilled",
                                             "CurrentBonusEndlessWave",
                                             "CurrentBoxBonusEndlessWave",
                                             "TimeRefreshRewardEndless",
                                             "TimeServerRefreshRewardEndless",
                                             "TimeDetectUserViewAds",
                                             "EndlessGunUsed",
                                             "EndlessGunUsed_v2",
                                             "challengeMode_missions",
                                             "CutSceneMapPlayed",
                                             "inventory",
                                             "unlockinventory",
                                             "ammoInventory",
                                             "equipedItems",
                                             "dicMissionV2",
                                             "armor",
                                             "inventoryBoostItem",
                                             "dataEvent",
                                             "eventItems",
                                             "_curArmor",
                                             "listAchievementId",
                                             "listBattleWaitInit",
                                             "currAchievementData",
                                             "currAchievementActive",
                                             "levelQuestMission",
                                             "currSkull",
                                             "questMissionData",
                                             "questReceivedStatus",
                                             "questLoopCount",
                                             "achievementLoopCount",
                                             "numOfFreeSpin",
                                             "lastTimeFreeSpin",
                                             "remainFreeSpinTime",
                                             "lastTimeOpenPromoPack",
                                             "lastTimeWaitPromoPack",
                                             "lastTimeOpenSpecialPack",
                                             "crtIdSpecialCashPack",
                                             "playBatleTime",
                                             "isShowingPromoPack",
                                             "curPromo_v2",
                                             "curPromoRepeat",
                                             "watchedVideoCount",
                                             "boughtPromoPack",
                                             "boughtMoneyCount",
                                             "boughtRecommendPack",
                                             "ignoredRecommendPack",
                                             "boughtLimitedPacks",
                                             "serverTimeStartDailyPacks",
                                             "localTimeStartDailyPacks",
                                             "localTimeLastDailyPacks",
                                             "inventoryBoostItemTrialTime",
                                             "inventoryBoostItemTrialReason",
                                             "inventoryBoostItemTimeOfPlay",
                                             "gunSkinInfo",
                                             "gunSkinData",
                                             "xmastokens",
                                             "xmasIsPaidUser",
                                             "xmashadGetLoginReward",
                                             "xmasHaveX2Token",
                                             "xmasFirsttTimeEvent",
                                             "xmasSilverBO",
                                             "xmasGoldBO",
                                             "xmasskinPackListPurchased",
                                             "xmasfrankensteinscore",
                                             "xmasfrankensteinbattleid",
                                             "xmasclaimfrankensteinreward",
                                             "xmassegmentSuffix",
                                             "skipEventPopupToday",
                                             "isFirstPurchase",
                                             "playFreeSpinTime",
                                             "playGoldSpinTime",
                                             "totalSpinCount",
                                             "receiveCasinoMs01",
                                             "receiveCasinoMs02",
                                             "receiveCasinoMs03",
                                             "playFreeSpinCounter",
                                             "playGoldSpinCounter",
                                             "langUse2",
                                             "countryCode2",
                                             "dayFirstGetGift",
                                             "curGiftGot",
                                             "isRate5OK",
                                             "numofvisitskinshop",
                                             "isReceiveGoldLiked",
                                             "isFirstInvited",
                                             "isReceiveGoldInvited",
                                             "numPeopleInvited",
                                             "dayGetFreeFB",
                                             "usedGiftCode",
                                             "SessionId",
                                             "IsFirstIAPSession",
                                             "NumberOf100Pack",
                                             "NumberOf50Pack",
                                             "NewUserVersion",
                                             "FirstStartTime",
                                             "playingTimeInMin",
                                             "playingTimeInDay",
                                             "serverTimeStartPlayingGame",
                                             "playingSession",
                                             "playingFailed",
                                             "isPurchasedGold",
                                             "purchasedCount",
                                             "prevPurchased",
                                             "enterGiftCodeFailed",
                                             "realTimeLockGiftCode",
                                             "dataPreviewZombie",
                                             "inventoryOverHeat",
                                             "moneyGameRewardLimit",
                                             "dailyQuestData",
                                             "lootBoxData",
                                             "xmaseventQuestData",
                                             "3crossbowminieventstoredata",
                                             "crtMonkeyEvtCodeNumber",
                                             "AI_adsWorldMap",
                                             "AI_adsSpin",
                                             "AI_adsReSpawn",
                                             "AI_adsDoubReward",
                                             "AI_viewAdsCount",
                                             "AI_adsFailedBattle",
                                             "IsNewAdsWordMap",
                                             "IntersAmountOfDay",
                                             "abTesting_ddsdk_user_id",
                                             "abTestingInfo",
                                             "firebaseAbTestingInfo",
                                             "triggerInterstitialAdsStart",
                                             "FriendInvited",
                                             "IsG5FriendFb",
                                             "IsG10FriendFb",
                                             "getRewardsFriendsInfo",
                                             "numOfOtherFriend",
                                             "otherInviterList",
                                             "Is1stGetGold4LoginFB",
                                             "CMPlayableCounter",
                                             "CMTimeRChargeMarker",
                                             "CMCurBattleCounter",
                                             "CMCurGunName",
                                             "IsReqLoginFB",
                                             "CMPlayedPerDayCounter",
                                             "CMBoughtChallengeTurnCounterPerDay",
                                             "isFeedBackSniper",
                                             "listHandSkin",
                                             "curHandSkin",
                                             "trk_totalGolds",
                                             "trk_totalCashes",
                                             "trk_totalGrenades",
                                             "trk_totalAidKits",
                                             "trk_totalEndlessPlayedCounter",
                                             "trk_totalChallengePlayedCounter",
                                             "trk_totalMainMissionPlayedCounter",
                                             "trk_totalSessionPerDay",
                                             "trk_totalGrenadesUsed",
                                             "trk_totalAidKitUsed",
                                             "trk_totalSkipQuest",
                                             "trk_totalCompletedDailyQuest",
                                             "trk_totalRebornCounter",
                                             "trk_timeSpanToEnterGame",
                                             "lifeIAPCounter",
                                             "highScoreAR",
                                             "firstTimePlayAR",
                                             "countClickAR",
                                             "restoredPurchase",
                                             "requestLoginFBCounter",
                                             "timerecordToPlayingGame",
                                             "sessionPlayingGamePerDay",
                                             "crtMonkeyCode",
                                             "crtMonkeyFormIdAndSuffix",
                                             "piggyBank_PigLevel",
                                             "piggyBank_CurStep",
                                             "piggyBank_BuyingTime",
                                             "grantedTransactions"};
    EXPECT_EQ(recording.order, golden);
    // One store save covers all the keys. With several, a break between two of them would leave a
    // profile that is half old and half new.
    EXPECT_EQ(recording.saveCount(), 1);
}

// The store's save count is a running total through the stages: 0 on the splash screen, 0 in the
// first play, 1 once allowed, 5 after the synchronised saves. When a save is put off,
// isGameResourceChanged stays up, so the change is still written at a later call.
TEST_F(KSystemSaveTest, TheGuardedSaveWritesOnlyWhenAllowedAndChanged)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    engine::ScopedLogCapture log;
    // Lets debug lines reach the capture. The threshold is global, so it is set to Info again at
    // the end.
    engine::Log::SetThreshold(engine::LogLevel::Debug);

    k->isGameResourceChanged = true;
    k->gameCurState(GameState::GAME_STATE_SPLASH);
    SaveGame(*k);
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_TRUE(k->isGameResourceChanged);
    // The message depends on CDebug being switched on, so it is looked for in those builds alone.
    if (CDebug::kEnabled) {
        EXPECT_TRUE(log.Contains("Should not save this time : GAME_STATE_SPLASH"));
    }

    k->gameCurState(GameState::GAME_STATE_MAP);
    // The first play and tutorial step 0 hold the save back together. Dropping isShowFirstPlay a
    // few lines on lifts the hold although the step stays 0.
    k->isShowFirstPlay = true;
    k->userData.tutorialStep = 0;
    SaveGame(*k);
    EXPECT_EQ(store.saveCount(), 0);
    EXPECT_TRUE(k->isGameResourceChanged);

    k->isShowFirstPlay = false;
    SaveGame(*k);
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_FALSE(k->isGameResourceChanged);
    SaveGame(*k); // nothing changed since
    EXPECT_EQ(store.saveCount(), 1);

    // Synchronised but not signed in: local only; signed in: pushed as well.
    k->client = world->CreateObject("client")->AddComponent<KClient>();
    k->userData.isSynchonized = true;
    k->isGameResourceChanged = true;
    SaveGame(*k);
    EXPECT_EQ(k->client->requests, 0);
    platform::HeadlessGamesService games;
    // From here to the end of the test this service answers as the current one. It is signed in
    // under the same id as the profile's ggid.
    platform::ScopedCurrentService<platform::GamesService> gamesOverride{games};
    games.SignInNow("gg-1");
    k->userData.ggid = "gg-1";
    // Remembered because Current() gives access to shared settings, and the change would reach
    // later tests. The checks up to the restoring line are EXPECTs, so that line runs even after
    // one has failed.
    const engine::InternetReachability reachability = engine::Device::Current().internetReachability;
    engine::Device::Current().internetReachability = engine::InternetReachability::ViaLocalArea;
    k->isGameResourceChanged = true;
    SaveGame(*k);
    // The count adds up as 1 for the first allowed save, 2 for the synchronised but signed-out
    // one, 3 for the signed-in one, 4 for the profile as the copy goes and 5 for the record of
    // that copy.
    EXPECT_EQ(k->client->requests, 1);
    // The push saves the profile once more as the copy goes, then the record of that copy.
    EXPECT_EQ(store.saveCount(), 5);
    // The record starts with the account's id, which ties the copy to the account it was sent for.
    EXPECT_TRUE(store.GetString(KClient::kSentCopySetting).starts_with("gg-1|0|"));

    // After a failed start-up load nothing is written or pushed, and the flag still drops.
    k->isDataLoadOK = false;
    k->isGameResourceChanged = true;
    SaveGame(*k);
    EXPECT_EQ(store.saveCount(), 5);
    EXPECT_EQ(k->client->requests, 1);
    // Unlike the saves put off above, this refusal drops the flag, so SaveGame does not try again
    // until something else changes.
    EXPECT_FALSE(k->isGameResourceChanged);
    EXPECT_TRUE(log.Contains("Load fail, can't save."));
    engine::Device::Current().internetReachability = reachability;
    engine::Log::SetThreshold(engine::LogLevel::Info);
}

// Damage in one key costs that key alone, and LoadGameLocal still returns true. The stored values
// below each break a rule of their field, apart from payMoney and usedGiftCode, which are whole
// and must load beside them.
TEST_F(KSystemSaveTest, AKeyThatDoesNotReadKeepsItsDefaultAndTheRestLoads)
{
    store.SetString("gameMoney", "12abc");
    store.SetString("payMoney", "-50");
    // The second entry is not a number. The list is then refused as a whole and not loaded as far
    // as the 1.
    store.SetString("inventory", "1|x|");
    store.SetString("usedGiftCode", "A|B|");
    store.SetString("dicMissionV2", "4|70000|2|4|"); // battle above 65535
    // These three read as numbers but lie outside their range: the mission 0 becomes 1, the hand
    // skin -3 becomes 0, and a flag stored as 2 is not taken for true.
    store.SetInt("CurMissionSniper", 0);
    store.SetInt("curHandSkin", -3);
    store.SetInt("isRate5OK", 2);
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    // Taken before the load, since these are the values that an unreadable key must leave in
    // place.
    const auto defaultCash = k->userData.gameMoney;
    const auto defaultInventory = k->userData.inventory;
    // Opened after the set-up, so the lines found in it come from the load.
    engine::ScopedLogCapture log;
    EXPECT_TRUE(k->LoadGameLocal());
    // Cash is expected at 0 or above, while payMoney on the next line keeps its -50.
    EXPECT_EQ(k->userData.gameMoney, std::max(defaultCash, 0));
    EXPECT_EQ(k->userData.payMoney, -50);
    EXPECT_EQ(k->userData.inventory, defaultInventory);
    EXPECT_EQ(k->userData.usedGiftCode, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(k->userData.CurMissionSniper, 1);
    EXPECT_EQ(k->userData.curHandSkin, 0);
    EXPECT_FALSE(k->userData.isRate5OK);
    EXPECT_TRUE(k->userData.dicMission().empty()); // logged, no crash at map start
    EXPECT_TRUE(log.Contains("\"gameMoney\""));
    EXPECT_TRUE(log.Contains("\"inventory\""));
    EXPECT_TRUE(k->isLoadedCountry);
}

// An emptied list has to be written as empty. If the second save left it out, the entries of the
// first would still be in the store and would return with the next load.
TEST_F(KSystemSaveTest, EmptiedListsAndTheMiniEventDoNotComeBackFromAnOlderSave)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    k->userData.MissionTriggerTrial = {4, 8};
    k->userData.CutSceneMapPlayed = {1};
    k->userData.skinPackListPurchased = {2};
    k->userData.crossbowminieventdata = {MiniEventStoreData{5, 2, 0, true, {}, {}}};
    ASSERT_TRUE(k->SaveGameLocal());
    k->userData.MissionTriggerTrial.clear();
    k->userData.CutSceneMapPlayed.clear();
    k->userData.skinPackListPurchased.clear();
    k->userData.crossbowminieventdata.clear();
    ASSERT_TRUE(k->SaveGameLocal());
    // New entries in memory test the other half: an empty stored list must clear what the object
    // holds. The two lists not refilled here would show 1 and 2 if the first save came through.
    k->userData.MissionTriggerTrial = {9};
    k->userData.crossbowminieventdata = {MiniEventStoreData{}};
    ASSERT_TRUE(k->LoadGameLocal());
    EXPECT_TRUE(k->userData.MissionTriggerTrial.empty());
    EXPECT_TRUE(k->userData.CutSceneMapPlayed.empty());
    EXPECT_TRUE(k->userData.skinPackListPurchased.empty());
    EXPECT_TRUE(k->userData.crossbowminieventdata.empty());
}

// Values stored in another type or under an older key are converted as they are read, not dropped
// for the default.
TEST_F(KSystemSaveTest, OlderStoredFormsStillRead)
{
    // 1.5e9 is 5859375 * 256 and fits a float's 24-bit mantissa exactly, so the check below can
    // ask for equality.
    store.SetFloat("piggyBank_BuyingTime", 1.5e9f); // a float of earlier versions
    store.SetInt("gameMoney", 250);                 // an int instead of its text
    // Read as the pairs 3 with 7 and 5 with 2. The load moves them to EndlessGunUsed_v2, where
    // each gets a 0 as its second number, and leaves the old field empty so the same use is not
    // held twice.
    store.SetString("EndlessGunUsed", "3|7|5|2|");
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    ASSERT_TRUE(k->LoadGameLocal());
    EXPECT_EQ(k->userData.piggyBank_BuyingTime, 1500000000);
    EXPECT_EQ(k->userData.gameMoney, 250);
    EXPECT_EQ(k->userData.EndlessGunUsed_v2, (std::map<int32_t, std::vector<int32_t>>{{3, {7, 0}}, {5, {2, 0}}}));
    EXPECT_TRUE(k->userData.EndlessGunUsed.empty());
}

// In memory the end of the lock is counted in seconds since start-up, a scale that begins anew
// with each process. The save turns it into UTC ticks and the load turns it back. Both checks
// expect 600 seconds, with 5 to spare for the time that passes between the calls.
TEST_F(KSystemSaveTest, TheGiftCodeLockIsAWallClockTimeThatSurvivesARestart)
{
    {
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        k->realTimeLockGiftCode = engine::Time::realtimeSinceStartup() + 600.0f; // ten minutes left
        ASSERT_TRUE(k->SaveGameLocal());
    }
    const int64_t end = std::stoll(store.GetString("realTimeLockGiftCode"));
    // A tick is 100 nanoseconds, so dividing by 1e7 gives seconds.
    EXPECT_NEAR(static_cast<double>(end - engine::Clock::UtcNow().Ticks()) / 1e7, 600.0, 5.0);
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    ASSERT_TRUE(k->LoadGameLocal());
    EXPECT_NEAR(k->realTimeLockGiftCode - engine::Time::realtimeSinceStartup(), 600.0, 5.0);
}

// The reset has to replace or delete the profile's keys, while the settings outside the profile
// and the event's progress stay. The measure is the store itself, compared with what a save of the
// reset object writes.
TEST_F(KSystemSaveTest, TheResetLeavesNoProfileKeyFromBeforeAndKeepsTheEventKeys)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    profile_fixture::Fill(*k);
    ASSERT_TRUE(k->SaveGameLocal());
    // The save writes neither of these two keys. The first is an older profile key and must go;
    // the second does not belong to the profile and must stay.
    store.SetString("dicMission", "old");
    store.SetString("Language", "kept");
    // Confirms that the fixture's value had reached the store, so finding another one after the
    // reset means something.
    ASSERT_EQ(store.GetString("diamond"), "77");
    ClearDataLocal(*k);
    EXPECT_FALSE(store.HasKey("dicMission"));
    EXPECT_EQ(store.GetString("dicMissionV2"), "");
    EXPECT_EQ(store.GetString("Language"), "kept");
    EXPECT_EQ(store.GetString("xmastokens"), "321"); // the event's own progress stays
    // Every profile key now holds the new player's value: what the reset profile writes.
    const Values now = store.values();
    // Dump writes into a store of its own, so `now` remains what ClearDataLocal left behind.
    for (const auto& [key, value] : Dump(*k)) {
        // Event keys keep their progress and may differ from a new player's. The mini event's key
        // starts with a number, "3crossbowminieventstoredata", so its name is looked for inside
        // the key and not at the start.
        if (key.rfind("xmas", 0) == 0 || key.find("crossbowminievent") != std::string::npos)
            continue;
        auto it = now.find(key);
        ASSERT_NE(it, now.end()) << key;
        EXPECT_TRUE(it->second == value) << key;
    }
    // The loop alone would also pass if the reset had left the object as it was, for Dump would
    // then write the same old values. These two lines rule that out.
    EXPECT_NE(store.GetString("diamond"), "77");
    EXPECT_NE(store.GetString("udid"), "device-7");
}

// An event key is the code name followed by an ending that depends on the form: the tokens go
// under "xmastokens" in form 1 and under "xmasBattlePassToken" in form 4.
TEST_F(KSystemSaveTest, EventProgressUsesTheCodeNameAndTheFormsKeys)
{
    // SetUp has already prepared the statics for form 1, so they have to be initialised again
    // before the save uses them. The next test's SetUp puts the form back.
    EventStatics::Form = 4;
    LazyEventController::ReInitAllStaticVariables();
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    k->userData.lazyEventTokens = 40;
    k->userData.battlePassTier = 3;
    k->userData.claimFreePass = {1, 2};
    ASSERT_TRUE(k->SaveGameLocal());
    EXPECT_EQ(store.GetString("xmasBattlePassToken"), "40");
    EXPECT_FALSE(store.HasKey("xmastokens"));
    // A bar follows each number, the last one included.
    EXPECT_EQ(store.GetString("xmasClaimFreePass"), "1|2|");
    // A new event finds no keys: defaults, the first-time flag on, the suffix kept.
    EventStatics::currentEventCodeName = "spring";
    LazyEventController::ReInitAllStaticVariables();
    // Set in memory alone. The load finds nothing stored for the new event and resets the
    // progress, but it must leave this suffix as it is.
    k->userData.lazyEventCDNSuffix = "_keep";
    LoadEventDataInfos(*k);
    EXPECT_EQ(k->userData.lazyEventTokens, 0);
    EXPECT_EQ(k->userData.battlePassTier, 0);
    EXPECT_TRUE(k->userData.claimFreePass.empty());
    EXPECT_TRUE(k->userData.firstTimeEvent);
    EXPECT_EQ(k->userData.lazyEventCDNSuffix, "_keep");
}

// A boost's history is a text that grows in steps. The load opens it, later additions are
// appended, and the save closes and stores it once none of the boost is left.
TEST_F(KSystemSaveTest, BoostHistoriesStartAtLoadAndAreReportedWhenUsedUp)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    // Item id to number held. Item 7 has none, so no history is opened for it; item 1 stays in
    // hand through the test and item 4 is used up.
    k->userData.inventoryBoostItem = {{1, 2}, {4, 1}, {7, 0}};
    LoadBoostItemToTracker(*k, "Local");
    EXPECT_EQ(k->inventoryLoggers.at(1), "S:NeverReload;Local;IS:False;");
    EXPECT_FALSE(k->inventoryLoggers.contains(7));
    // Appends the source and the amount, "S:Shop:5;", behind the text that the load began.
    SetValueBoostItemToTracker(*k, 1, "Shop", 5);
    EXPECT_EQ(k->inventoryLoggers.at(1), "S:NeverReload;Local;IS:False;S:Shop:5;");
    k->userData.inventoryBoostItem[4] = 0;
    // The save does the reporting: it finds item 4 at 0, ends its text with "E:0", stores it under
    // a key with the item's name and drops the entry from memory, so a later save has nothing left
    // to report for it.
    ASSERT_TRUE(k->SaveGameLocal());
    EXPECT_FALSE(k->inventoryLoggers.contains(4));
    EXPECT_EQ(store.GetString("BoostProblem_DoubleGold"), "S:DoubleGold;Local;IS:False;E:0");
}

// A stored mission is four numbers, each closed by a bar, with the battle second and the icon
// third. A text that breaks this form or a range gives an empty map; an absent key gives no map at
// all.
TEST_F(KSystemSaveTest, StoredMissionsAreKeyedByTheirCheckedPosition)
{
    KSystem* k = nullptr;
    auto world = MakeWorld(k);
    // text -> (position, battle, icon) in key order; battles 2 to 4 sit at positions 2 to 4.
    using Got = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
    // In the first row the stored 7 and 9 both give way to 4, the position of battle 4. In the
    // second, both groups name battle 2, so they meet at key 2, and the later icon 5 replaces the
    // 1.
    const std::vector<std::pair<std::string, Got>> cases = {
        {"7|4|0|9|", {{4, 4, 0}}},         // the table's position wins and is the key
        {"2|2|1|2|9|2|5|2|", {{2, 2, 5}}}, // the same position twice: the later one
        {"4|3|2|", {}},                    // three numbers
        {"4|3|2|3", {}},                   // no closing bar
        {"", {}},
        {"4|3|256|3|", {}},   // an icon above 255: logged, no missions
        {"4|70000|2|3|", {}}, // a battle above 65535
        {"4|-1|2|3|", {}},
    };
    for (const auto& [text, expected] : cases) {
        store.SetString("m", text);
        const auto missions = LoadMission("m");
        // Damaged text must still yield a map. This is an ASSERT because the result is
        // dereferenced in the loop below.
        ASSERT_TRUE(missions) << text;
        Got got;
        for (const auto& [position, info] : *missions) {
            // The key and the position inside the record must agree; otherwise a mission looked up
            // by position would claim to be somewhere else.
            EXPECT_EQ(position, info.idPosition);
            got.emplace_back(position, info.battleInfoID, info.iconID);
        }
        EXPECT_EQ(got, expected) << text;
    }
    // Lets a caller tell a key that was never written from a map that was saved empty, which the
    // last check reads back as present.
    EXPECT_FALSE(LoadMission("absent"));
    EXPECT_EQ(MisssionInfo::FromBattle(3).idPosition, 3);
    EXPECT_EQ(MisssionInfo::FromBattle(3).iconID, 0);
    // An empty map writes an empty text, which reads back empty.
    SaveMission("m", {});
    EXPECT_EQ(store.GetString("m"), "");
    EXPECT_TRUE(LoadMission("m")->empty());
}

// A child process is killed inside its save, and the parent then reads the same file. The four
// values checked at the end must all be the old ones, since a single new one would mean a profile
// of mixed age.
TEST_F(KSystemSaveTest, AProcessKilledInTheMiddleOfItsSaveLeavesTheOldProfileWhole)
{
    // The process id keeps the files of test runs side by side apart. The name is made before the
    // fork, so the child uses the parent's path and not one with its own id.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("h23-killed-save-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        // Stands in a block of its own so that the database is closed before the fork, as an open
        // SQLite connection must not be carried into a child process.
        auto disk = engine::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(disk);
        engine::ScopedKeyValueStoreOverride use(*disk);
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        profile_fixture::Fill(*k);
        ASSERT_TRUE(k->SaveGameLocal());
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, which skips destructors and exit handlers, so it does not
    // run on into the other tests or report results a second time. Code 2 means that its set-up
    // failed, 3 that the save ended without the kill.
    if (child == 0) {
        auto disk = engine::SqliteKeyValueStore::Open(file);
        if (!disk)
            ::_exit(2);
        engine::ScopedKeyValueStoreOverride use(*disk);
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        if (!k->LoadGameLocal())
            ::_exit(2);
        // Each new value differs from the first profile's, so any of them found in the file later
        // gives a partly written save away.
        k->userData.gameMoney = 1;
        k->userData.diamond = 2;
        k->userData.udid = "changed";
        k->userData.piggyBank_BuyingTime = 3;
        // SIGKILL cannot be caught, so no clean-up runs and the file is left as a sudden death of
        // the process leaves it. If the save never reached a third row, the hook would not fire
        // and the child would exit with 3.
        disk->SetSaveHookForTesting([](std::size_t rowsDone) {
            if (rowsDone == 3)
                ::raise(SIGKILL);
        });
        k->SaveGameLocal();
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Only death by SIGKILL shows that the save was cut short. The exit codes 2 and 3 both fail
    // here, and the status is printed with the failure.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    {
        // Reopening matters as much as the kill: when the file is next read, SQLite uses the
        // journal left beside it to undo a transaction that was not finished.
        auto disk = engine::SqliteKeyValueStore::Open(file);
        ASSERT_TRUE(disk);
        engine::ScopedKeyValueStoreOverride use(*disk);
        KSystem* k = nullptr;
        auto world = MakeWorld(k);
        ASSERT_TRUE(k->LoadGameLocal());
        EXPECT_EQ(k->userData.gameMoney, 123456);
        EXPECT_EQ(k->userData.diamond, 77);
        EXPECT_EQ(k->userData.udid, "device-7");
        EXPECT_EQ(k->userData.piggyBank_BuyingTime, 638400123456789012);
    }
    std::filesystem::remove(file);
    // SQLite keeps its rollback journal beside the database, under the same name with this ending.
    // Removing a file that does not exist is no error, so the line also serves when no journal is
    // left.
    std::filesystem::remove(file.string() + "-journal");
}
