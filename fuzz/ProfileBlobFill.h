/*
 * Gives a UserData fixed literal values, so a blob made from it does not vary with a clock or
 * random numbers. Fill works on the caller's object in place and returns nothing. Several values
 * refer to each other, such as item 7 in the inventory, ammunition and equipment, or pack 5 in the
 * daily pack maps, so a changed key should be changed in all of them.
 */
#pragma once

// A profile with every collection of the blob filled and most fields away from a new player's
// values: the seeds' second blob, and the fuzz target's second starting record.
#include <map>
#include <optional>

#include "game/profile/UserData.h"

namespace profile_blob_fuzz {

// Fields not named here keep what the caller had, so the result is only fixed when u starts as a
// new profile. Collections are assigned whole, not added to.
inline void Fill(UserData& u)
{
    u.udid = "device-7";
    u.fbid = "fb-1";
    u.purchasedmoney = 19.5f;
    u.userType = 1;
    u.gameMoney = 123456;
    u.payMoney = 340;
    u.diamond = 77;
    u.level = 14;
    u.XP = 3456;
    u.curIndexMission = 27;
    u.numOfFreeSpin = {1, 0, 2};
    // The first value is too large for a double to hold exactly: near 638400000000000000 doubles
    // lie 128 apart, so the final 1 would be lost if the number passed through one.
    u.lastTimeFreeSpin = {638400000000000001, 2, 3};
    u.remainFreeSpinTime = {12.5f, 0.0f, 3.0f};
    u.lastTimeOpenPromoPack = 638400000000000111;
    u.curArmor = 2;
    // curArmor 2 is one of the two keys here.
    u.armor = {{2, {3, 140}}, {4, {1, 60}}};
    u.inventory = {{1, 3}, {2, 1}, {7, 5}};
    u.inventoryOverHeat = {{7, "12345"}};
    u.unlockinventory = {{7, 10}};
    u.ammoInventory = {{1, 300}, {7, 45}};
    u.equipedItems = {{0, 7}, {1, 2}};
    u.listBattleWaitInit = {31, 32};
    // The last number of each MisssionInfo repeats its map key, 3 and 5.
    u.dicMission({{3, MisssionInfo{3, 2, 3}}, {5, MisssionInfo{12, 1, 5}}});
    u.sensitivity = 2.25f;
    u.eventItems = {{"candy", 4}, {"pumpkin", 9}};
    u.inventoryBoostItem = {{1, 2}, {3, 4}};
    u.inventoryBoostItemTrialTime = {{1, 638400000000000444}};
    u.inventoryBoostItemTrialReason = {{1, 2}};
    u.inventoryBoostItemTimeOfPlay = {{1, 3}};
    u.listAchievedId = {1, 4, 9};
    u.currAchievementData = std::map<int32_t, int32_t>{{1, 10}, {2, 20}};
    u.currAchievementActive = std::map<int32_t, bool>{{1, true}, {2, false}};
    // The quest's first number, 11, is the key used in questReceivedStatus and questLoopCount
    // below.
    u.questMissionData = std::map<int32_t, QuestData>{{0, QuestData{11, 2, 30, 12, 10, 7, 50, true, 1}}};
    u.questReceivedStatus = {{11, true}};
    u.questLoopCount = {{11, 2}};
    u.achievementLoopCount = {{4, 1}};
    u.dailyQuestData = {DailyQuestData{1, 2, 3, 10, 4, 3, 100, 5, 1, 0}};
    EventQuestData eventTask;
    // Only the DailyQuestData base part is assigned; whatever EventQuestData adds keeps its
    // initial value.
    static_cast<DailyQuestData&>(eventTask) = DailyQuestData{2, 3, 4, 20, 5, 4, 200, 6, 2, 1};
    u.eventQuestData = {eventTask};
    // The empty slot stands between two filled ones, so a reader that dropped it would move the
    // third box to second place.
    u.lootboxs = {LootBox{1, 638400000000000555, 2}, std::nullopt, LootBox{3, 0, 0}};
    u.MissionTriggerTrial = {3, 6};
    u.EndlessGunUsed_v2 = {{7, {3, 1}}, {9, {1, 0}}};
    u.challengeMode_missions = {{2, 1}};
    u.listHandSkin = {0, 2};
    u.curHandSkin = 2;
    u.playFreeSpinCounter = {1, 2, 3};
    u.boughtPromoPack = {4};
    u.boughtMoneyCount = {499, 999};
    u.boughtRecommendPack = {{1, {{10, {100, 101}}, {11, {110}}}}};
    u.ignoredRecommendPack = {{2, {{20, {200}}}}};
    u.boughtLimitedPacks = {{5, 1}};
    // These three maps share key 5 but hold different times, so mixing up two of them changes the
    // result.
    u.serverTimeStartDailyPacks = {{5, 638400000000000666}};
    u.localTimeStartDailyPacks = {{5, 638400000000000777}};
    u.localTimeLastDailyPacks = {{5, 638400000000000888}};
    u.gunSkinInfo = {{"AK47", 1}};
    SkinData skin(7);
    skin.CurrentIndex = 1;
    skin.AddPart(1, 3);
    skin.AddPart(2, 1);
    // The map takes a copy, so the parts must be added to skin before this line.
    u.gunSkinData = {{"AK47", skin}};
    u.lazyEventTokens = 40;
    u.skinPackListPurchased = {2};
    u.lazyEventCDNSuffix = "_v3";
    u.crossbowminieventdata = {MiniEventStoreData{5, 2, 1, true, {1, 2}, {{1, 638400000000000999}}}};
    u.countryCode = "VN";
    u.usedGiftCode = {"ZOMBIE2024", "FREEGOLD"};
    u.firstStartTime = 638300000000000000;
    u.abTestingManager.LoadFromRawData("group=b");
    u.firebaseAbTestingInfo = {{"WMVideoAdsOffer", "off"}};
    u.friendlist = FacebookFriendList{"id1;id2;"};
    u.getRewardsFriendsInfo = {1, 0, 1, 0};
    u.otherInviterList = {"friend-a"};
    u.challengeMode_curGunName = "M4";
    u.piggyBank_PigLevel = 2;
    u.piggyBank_CurStep = 3;
    u.piggyBank_BuyingTime = 638400000000001000;
}

} // namespace profile_blob_fuzz
