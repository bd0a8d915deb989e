/*
 * Populates a whole UserData in one pass, so a test can save, encode or load it and tell from the
 * values which field went astray. FillRecord writes straight into the record it is given and
 * leaves fields it does not name untouched. The assignments stand on their own with two
 * exceptions: the friend list must exist before its text is set, and the default gun skins must be
 * in place before the M4 entry goes over them. Related maps share keys, so their entries describe
 * the same item, quest or pack.
 */
#pragma once

// A deliberately non-default profile record: every stored field holds a value no new player
// has, so a field that is lost or mixed up on the way shows. It needs no central object, so the
// fuzz build starts from it as well.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/profile/UserData.h"

namespace profile_fixture {

// `defaultGunSkins`: every gun's default skin, which readers start the skins from (the weapon
// table's, or none without tables).
inline void FillRecord(UserData& u, std::map<std::string, SkinData> defaultGunSkins = {})
{
    // The four ids differ in both prefix and digit, so an id that lands in a neighbour's field is
    // recognisable from its text alone.
    u.udid = "device-7";
    u.fbid = "fb-1";
    u.twid = "tw-2";
    u.ggid = "gg-3";
    // 19.5 has an exact binary form, so it survives a trip through text or a float without a
    // tolerance in the comparison.
    u.purchasedmoney = 19.5f;
    u.userType = 1;
    u.isLoginGoogle = true;
    u.isSynchonized = true;
    // These three currencies are kept in the store as decimal text, not as ints, so the negative
    // gold also exercises the minus sign there.
    u.gameMoney = 123456;
    u.payMoney = -50; // gold has no floor
    u.diamond = 77;
    u.tapjoyMoney = 12;
    u.level = 14;
    u.XP = 3456;
    u.grenadesCount = 5;
    u.aidKitCount = 6;
    u.curLevelBossMission = 3;
    u.curIndexMission = 27;
    u.countBattleInit = 4;
    u.numOfFreeSpin = {1, 0, 2};
    // At this size neighbouring doubles are 128 apart, so the final 1 is lost if the value ever
    // passes through a double. The small 2 and 3 after it show whether the order of the slots is
    // kept.
    u.lastTimeFreeSpin = {638400000000000001, 2, 3};
    u.remainFreeSpinTime = {0.0f, 0.0f, 0.0f};
    u.lastTimeOpenPromoPack = 638400000000000111;
    u.lastTimeWaitPromoPack = 638400000000000222;
    u.lastTimeOpenSpecialCashPack = 638400000000000333;
    u.curIdSpecialCashPackByGun = 9;
    u.curArmor = 2;
    // The second number of an armour entry is its durability. Key 2 is the armour that curArmor
    // selects, so the selection points at an entry that exists.
    u.armor = {{2, {3, 140}}, {4, {1, 60}}};
    // Item 7 ties the next maps together: it is owned here and has overheat, unlock and ammo
    // entries below. The equipped values 7 and 2 are both keys of this map.
    u.inventory = {{1, 3}, {2, 1}, {7, 5}};
    u.inventoryOverHeat = {{7, "12345"}};
    u.unlockinventory = {{7, 10}};
    u.ammoInventory = {{1, 300}, {7, 45}};
    u.equipedItems = {{0, 7}, {1, 2}};
    u.listBattleWaitInit = {31, 32};
    u.dicMission({{3, MisssionInfo{3, 2, 3}}}); // battle 3 sits at map position 3
    u.sensitivity = 2.25f;
    u.isEnableSoundBG = false;
    u.isEnableSoundEffect = false;
    u.isAutoBuyAmmo = false;
    u.showDamageType = 2;
    u.isUseNotification = false;
    u.isNotifyGunRepaired = false;
    u.isNotifyPromoPack = false;
    u.isNotifyDailyQuest = false;
    u.isNotifyDaily = false;
    u.isNotifyEvent = false;
    u.DailyRecallRewardLevel = 3;
    u.isGet3DayOffReward = true;
    u.isGet7DayOffReward = true;
    u.isGet14DayOffReward = true;
    u.dataEvent = "evt-data";
    u.eventItems = {{"pumpkin", 4}, {"candy", 9}};
    // Keys 0 to 7 are all listed, zeros included. PT::ParseBoostInto overwrites only the keys its
    // text holds, so the set of keys is part of what a comparison sees, not just the non-zero
    // counts.
    u.inventoryBoostItem = {{0, 0}, {1, 2}, {2, 3}, {3, 0}, {4, 1}, {5, 0}, {6, 0}, {7, 0}};
    // The three trial maps all use key 0, whose count above is 0, so trial data has to survive for
    // a boost the player has none of.
    u.inventoryBoostItemTrialTime = {{0, 638400000000009999}};
    u.inventoryBoostItemTrialReason = {{0, 3}};
    u.inventoryBoostItemTimeOfPlay = {{0, 4}};
    u.listAchievedId = {101, 102};
    u.currAchievementData = std::map<int32_t, int32_t>{{1, 20}, {3, 40}};
    u.currAchievementActive = std::map<int32_t, bool>{{1, true}, {3, false}};
    u.levelQuestMission = 14; // the rank follows the rank-quest level
    // The first number repeats the map key 11. The 25 is the payment money reward and the true is
    // the rewarded flag; the same quest 11 also appears in the received and loop maps below.
    u.questMissionData = std::map<int32_t, QuestData>{{11, QuestData{11, 2, 10, 4, 3, 7, 25, true, 1}}};
    u.currSkull = 8;
    u.questReceivedStatus = {{11, true}, {12, false}};
    u.questLoopCount = {{11, 2}};
    u.achievementLoopCount = {{3, 1}};
    // The second of the ten numbers is the description id and the last one the status.
    // PT::TaskList packs the tasks and the two flags that follow into one text.
    u.dailyQuestData = {DailyQuestData{1, 2, 3, 4, 5, 6, 7, 8, 9, 1}};
    u.dailyQuestClaimedBigReward = true;
    u.dailyQuestNewFeature = false;
    u.tutorialStep = 40;
    u.tutorialStep2 = 5;
    u.tutorialStep3 = 6;
    u.tutorialStep2Active = true;
    u.tutorialStep3Active = true;
    u.dayHaveBonusMission = 17;
    u.idGunSale = 5;
    u.idBoostSale = 3;
    u.HaveTrialMissionInDay = 2;
    u.MissionTriggerTrial = {4, 8};
    u.MissionTrialId = 12;
    u.GunTrialSkin = 2;
    u.DateTriggerMission = 638400000000000444;
    u.FirstTimeGunTrial = false;
    u.TrialAK47 = false;
    u.FirstTimeEndlessMission = false;
    u.FirstTimeChallengeMission = false;
    u.FirstTimeShowUnlockEndless = false;
    u.FirstTimeShowUnlockGunTrial = false;
    u.RemainTimeOfPlayEndless = 3;
    u.CurrentEndlessWave = 21;
    u.CurrentEndlessZombieKilled = 210;
    u.CurrentBonusEndlessWave = 2;
    u.CurrentBoxBonusEndlessWave = 1;
    u.TimeRefreshRewardEndless = 638400000000000555;
    u.TimeServerRefreshRewardEndless = 1700000000;
    u.TimeDetectUserViewAds = 638400000000000666;
    u.EndlessGunUsed_v2 = {{7, {3, 1}}, {2, {1, 0}}};
    u.CurMissionSniper = 5;
    u.CutSceneMapPlayed = {1, 3};
    u.timeSaleEnd = 420000000;
    u.timeSaleBoostEnd = 420000001;
    u.playBatleTime = 99;
    u.timePopupRemindFB = 638400000000000777;
    u.listHandSkin = {1, 2};
    u.curHandSkin = 2;
    u.playFreeSpinTime = 8;
    u.playGoldSpinTime = 9;
    u.playFreeSpinCounter = {1, 2, 3};
    u.playGoldSpinCounter = {4, 5, 6};
    u.totalSpinCount = 15;
    u.receiveMilestone01 = true;
    u.receiveMilestone02 = true;
    u.receiveMilestone03 = true;
    u.isShowingPromoPack = true;
    u.numofvisitskinshop = 4;
    u.curPromoRepeat_ = 2;
    u.watchedVideoCount = 13;
    u.boughtPromoPack = {1};
    u.boughtMoneyCount = {0, 2};
    // Three levels deep, with two inner keys, so each separator is used. In the form PT::Recommend
    // writes, this reads 2:10,1,2,;11,4,;| and the ignored packs below read 3:7,9,;|
    u.boughtRecommendPack = {{2, {{10, {1, 2}}, {11, {4}}}}};
    u.ignoredRecommendPack = {{3, {{7, {9}}}}};
    u.boughtLimitedPacks = {{5, 1}};
    // The three daily maps share key 1, so only the values tell them apart: ten digits for the
    // server time, eighteen for the local ones, which differ in their last three digits.
    u.serverTimeStartDailyPacks = {{1, 1700000001}};
    u.localTimeStartDailyPacks = {{1, 638400000000000888}};
    u.localTimeLastDailyPacks = {{1, 638400000000000999}};
    u.gunSkinInfo = {{"M4", 3}};
    // Readers start the skins from every gun's default, so the fixture does too.
    u.gunSkinData = std::move(defaultGunSkins);
    // Has to follow the move, which replaces the whole map and would drop this entry. Without
    // default skins the index adds M4; with them it replaces M4's default.
    u.gunSkinData["M4"] = SkinData(2, 1, SkinData::PartMap{{0, 1}, {1, 4}});
    u.lazyEventTokens = 321;
    u.SilverBoxOpened = 3;
    u.GoldenBoxOpened = 1;
    u.isLazyEventPaidUser = true;
    u.havex2Token = true;
    u.firstTimeEvent = false;
    u.skinPackListPurchased = {2, 4};
    u.lazyEventFrankensteinScore = 700;
    u.claimRewardFrankensteinEvent = {1};
    u.frankensteinBattelId = 3001;
    u.lazyEventCDNSuffix = "_b";
    u.skipEventPopupToday = true;
    u.hadGetLoginReward = true;
    // Both trailing lists are filled on purpose, because the text form writes an empty one as
    // null. This week is written as 5;2;0;1;1:2:;3:1000:|
    u.crossbowminieventdata = {MiniEventStoreData{5, 2, 0, true, {1, 2}, {{3, 1000}}}};
    u.isFirstPurchase = true;
    u.langUse = 4;
    u.countryCode = "VN";
    u.dayFirstGetGift = 200;
    u.countLastDayGift = 3;
    u.isRate5OK = true;
    u.dataPreviewZombie = "1;2;3";
    u.isReceiveGoldLiked = true;
    u.isFirstInvited = true;
    u.isReceiveGoldInvited = true;
    u.numPeopleInvited = 4;
    u.dayGetFreeFB = 201;
    // Neither code holds a separator. The list writer strips those, so a code such as GIFT|2024
    // would come back changed and not compare equal.
    u.usedGiftCode = {"WELCOME", "ZOMBIE7"};
    u.sessionId = 4242;
    u.isFirstIAPSession = false;
    u.numberOf100Pack = 2;
    u.numberOf50Pack = 3;
    u.newUserVersion = 8;
    u.firstStartTime = 638300000000000000;
    u.moneyGameRewardLimit = 5000;
    u.dicVideoAdsInfo = VideoAdsInfo{6, 5, 4, 3, 2, 9, 21}; // the battles since the map offer (9) are not kept
    u.isNewAdsWordMap = false;
    u.intersAmountOfDay = 7;
    u.abTestingManager.allTestingAB = {ABTestingManager::ABTestingType::A, ABTestingManager::ABTestingType::B,
                                       ABTestingManager::ABTestingType::B};
    u.abTesting_ddsdk_user_id = "dd-1";
    u.abTestingInfo = {{"RankingSystem", "B"}};
    u.firebaseAbTestingInfo = {{"price_test", "variant_2"}};
    u.isTriggerBannerAdsStart = true;
    // The list must be assigned before the next line, which reaches into it through the arrow.
    u.friendlist = FacebookFriendList{};
    u.friendlist->strInvitedList = "f1;f2;";
    u.IsGetRewards5FriendsFB = true;
    u.IsGetRewards10FriendsFB = true;
    u.getRewardsFriendsInfo = {1, 0, 1, 0};
    u.numOfOtherFriend = 3;
    u.otherInviterList = {"inv1", "inv2"};
    u.IsGetGoldFor1stLoginFB = true;
    u.challengeMode_playableCounter = 2;
    u.challengeMode_timeRechargeMarker = 638400000000001111;
    u.challengeMode_missions = {{1, 2}};
    u.challengeMode_curbattleCounter = 3;
    u.challengeMode_curGunName = "MP5";
    u.lifeIAPCounter = 4;
    u.isFeedBackSniper = true;
    u.highScoreAR = 1234.5f;
    u.firstTimePlayAR = false;
    u.countClickAR = 8;
    // The empty slot sits in the middle because it is written as null and must hold its place; if
    // it were skipped, the third box would move to the second position.
    u.lootboxs = {LootBox{2, 638400000000002222, 1}, std::nullopt, LootBox{1, 0, 0}};
    u.piggyBank_PigLevel = 3;
    u.piggyBank_CurStep = 11;
    u.piggyBank_BuyingTime = 638400123456789012; // needs all 64 bits
    u.crtMonkeyCode = 12;
    u.crtMonkeyFormIdAndSuffix = "2_x";
}

} // namespace profile_fixture
