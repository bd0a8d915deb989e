#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/profile/ABTestingManager.h"
#include "game/profile/DailyQuestData.h"
#include "game/profile/EventQuestData.h"
#include "game/profile/FacebookFriendList.h"
#include "game/profile/InfoArmor.h"
#include "game/profile/LootBox.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/MisssionInfo.h"
#include "game/profile/QuestData.h"
#include "game/profile/VideoAdsInfo.h"
#include "game/shop/SkinData.h"

class FBDecode;

// The player's whole saved state, one instance held in KSystem::userData. A new record holds
// the values of a player who has done nothing yet (three wheels of 2 free spins, every switch on,
// tutorials at step 1, no mission map); the new player's defaults and the local load fill it. The
// currencies gameMoney (cash), payMoney (gold) and diamond are plain 32-bit integers. 64-bit
// times are local date-times in 100 ns ticks. sessionId is 0 for a profile never registered;
// langUse holds a Country_Use_Lang value; userType is 0 for a free player, 1 for a paying one.
// Fields that may be absent (the mission map, achievement and quest maps, the friend list) are
// std::optional; absent texts and lists are empty. Fixed arrays (spin wheels, invite rewards)
// are vectors of their fixed length. The plain saved fields have their keys in one table
// (UserDataFields.h), which the save, the local load, the blob and the JSON reader walk: a new
// plain field is saved once it has a line there.
class UserData
{
public:
    std::string udid;
    std::string fbid;
    std::string twid;
    std::string ggid;
    float purchasedmoney = 0.0f;
    int32_t userType = 0;
    bool isLoginGoogle = false;
    bool isReqLoginFacebook = false;
    bool isSynchonized = false;
    int32_t gameMoney = 0;
    int32_t payMoney = 0;
    int32_t diamond = 0;
    int32_t tapjoyMoney = 0;
    int32_t level = 0;
    int32_t XP = 0;
    int32_t grenadesCount = 0;
    int32_t aidKitCount = 0;
    int32_t curLevelBossMission = 0;
    int32_t curIndexMission = 0;
    int32_t countBattleInit = 0;
    std::vector<int32_t> numOfFreeSpin = {2, 2, 2};
    std::vector<int64_t> lastTimeFreeSpin = {0, 0, 0};
    std::vector<float> remainFreeSpinTime;
    int64_t lastTimeOpenPromoPack = 0;
    int64_t lastTimeWaitPromoPack = 0;
    int64_t lastTimeOpenSpecialCashPack = 0;
    int32_t curIdSpecialCashPackByGun = -1;
    int32_t curArmor = 0;
    std::map<int32_t, InfoArmor> armor;
    std::map<int32_t, int32_t> inventory;
    std::map<int32_t, std::string> inventoryOverHeat;
    std::map<int32_t, int32_t> unlockinventory;
    std::map<int32_t, int32_t> ammoInventory;
    std::map<int32_t, int32_t> equipedItems;
    std::vector<int32_t> listBattleWaitInit;
    // Open missions by map position; null until dicMission() first reads or creates it.
    std::optional<std::map<int32_t, MisssionInfo>> _dicMission;
    float sensitivity = 1.0f;
    bool isEnableSoundBG = true;
    bool isEnableSoundEffect = true;
    bool isAutoBuyAmmo = true;
    int32_t showDamageType = 0;
    bool isUseNotification = true;
    bool isNotifyGunRepaired = true;
    bool isNotifyPromoPack = true;
    bool isNotifyDailyQuest = true;
    bool isNotifyDaily = true;
    bool isNotifyEvent = true;
    int32_t DailyRecallRewardLevel = -1;
    bool isGet3DayOffReward = false;
    bool isGet7DayOffReward = false;
    bool isGet14DayOffReward = false;
    int64_t lastLocalTimePlaying = 0;
    std::string dataEvent;
    std::map<std::string, int32_t> eventItems;
    std::map<int32_t, int32_t> inventoryBoostItem;
    std::map<int32_t, int64_t> inventoryBoostItemTrialTime;
    std::map<int32_t, int32_t> inventoryBoostItemTrialReason;
    std::map<int32_t, int32_t> inventoryBoostItemTimeOfPlay;
    std::vector<int32_t> listAchievedId;
    // Keyed by the AchievementType value; absent (null) until the achievement manager's set-up.
    std::optional<std::map<int32_t, int32_t>> currAchievementData;
    std::optional<std::map<int32_t, bool>> currAchievementActive;
    int32_t levelQuestMission = 0;
    // Null until the quest manager's set-up.
    std::optional<std::map<int32_t, QuestData>> questMissionData;
    std::vector<int32_t> skippedQuest; // this session only
    int32_t currSkull = 0;
    std::map<int32_t, bool> questReceivedStatus;
    std::map<int32_t, int32_t> questLoopCount;
    std::map<int32_t, int32_t> achievementLoopCount;
    std::vector<DailyQuestData> dailyQuestData;
    bool dailyQuestClaimedBigReward = false;
    bool dailyQuestNewFeature = true;
    std::vector<EventQuestData> eventQuestData;
    bool eventQuestClaimedBigReward = false;
    bool eventQuestNewFeature = true;
    int32_t tutorialStep = 1;
    int32_t tutorialStep2 = 1;
    int32_t tutorialStep3 = 1;
    bool tutorialStep2Active = false;
    bool tutorialStep3Active = false;
    int32_t dayHaveBonusMission = 0;
    int32_t idGunSale = 0;
    int32_t idBoostSale = -1;
    int32_t HaveTrialMissionInDay = 0;
    std::vector<int32_t> MissionTriggerTrial;
    int32_t MissionTrialId = 0;
    int32_t GunTrialSkin = 0;
    int64_t DateTriggerMission = 0;
    bool FirstTimeGunTrial = true;
    bool TrialAK47 = true;
    bool FirstTimeEndlessMission = true;
    bool FirstTimeChallengeMission = true;
    bool FirstTimeShowUnlockEndless = true;
    bool FirstTimeShowUnlockGunTrial = true;
    int32_t RemainTimeOfPlayEndless = 1;
    int32_t CurrentEndlessWave = 0;
    int32_t CurrentEndlessZombieKilled = 0;
    int32_t CurrentBonusEndlessWave = 0;
    int32_t CurrentBoxBonusEndlessWave = 0;
    int64_t TimeRefreshRewardEndless = 0;
    int64_t TimeServerRefreshRewardEndless = 0;
    int64_t TimeDetectUserViewAds = 0;
    std::map<int32_t, int32_t> EndlessGunUsed;
    std::map<int32_t, std::vector<int32_t>> EndlessGunUsed_v2;
    int32_t CurMissionSniper = 1;
    std::vector<int32_t> CutSceneMapPlayed;
    int64_t timeSaleEnd = 0;
    int64_t timeSaleBoostEnd = 0;
    int32_t playBatleTime = 0;
    int64_t timePopupRemindFB = 0;
    std::vector<int32_t> listHandSkin;
    int32_t curHandSkin = 0;
    int32_t playFreeSpinTime = 0;
    int32_t playGoldSpinTime = 0;
    std::vector<int32_t> playFreeSpinCounter = {0, 0, 0};
    std::vector<int32_t> playGoldSpinCounter = {0, 0, 0};
    int32_t totalSpinCount = 0;
    bool receiveMilestone01 = false;
    bool receiveMilestone02 = false;
    bool receiveMilestone03 = false;
    bool isShowingPromoPack = false;
    int32_t numofvisitskinshop = 0;
    int32_t curPromo_ = 0;       // read through curPromo()
    int32_t curPromoRepeat_ = 0; // read through curPromoRepeat()
    int32_t watchedVideoCount = 0;
    std::vector<int32_t> boughtPromoPack;
    std::vector<int32_t> boughtMoneyCount;
    // Offer family (RecommendPackMng::TYPE value) -> offer id -> pack ids.
    std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> boughtRecommendPack;
    std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> ignoredRecommendPack;
    std::map<int32_t, int32_t> boughtLimitedPacks;
    std::map<int32_t, int64_t> serverTimeStartDailyPacks;
    std::map<int32_t, int64_t> localTimeStartDailyPacks;
    std::map<int32_t, int64_t> localTimeLastDailyPacks;
    std::map<std::string, int32_t> gunSkinInfo;
    std::map<std::string, SkinData> gunSkinData; // by the gun's picture name
    int32_t lazyEventTokens = 0;
    int32_t SilverBoxOpened = 0;
    int32_t GoldenBoxOpened = 0;
    bool isLazyEventPaidUser = false;
    bool havex2Token = false;
    bool firstTimeEvent = true;
    std::vector<int32_t> claimRankRewardEvent2;
    int32_t battlePassTier = 0;
    int32_t claimAllRewardsCounter = 0;
    std::vector<int32_t> claimFreePass;
    std::vector<int32_t> claimBattlePass;
    std::vector<int32_t> goldenSkinClaimInEvent;
    int32_t lazyEventFrankensteinScore = 0;
    std::vector<int32_t> claimRewardFrankensteinEvent;
    int32_t frankensteinBattelId = 0;
    std::string lazyEventCDNSuffix;
    bool skipEventPopupToday = false;
    bool hadGetLoginReward = false;
    std::vector<int32_t> skinPackListPurchased;
    std::vector<MiniEventStoreData> crossbowminieventdata;
    bool isFirstPurchase = false;
    int32_t langUse = 1;
    std::string countryCode;
    int32_t dayFirstGetGift = 0;
    int32_t countLastDayGift = 0;
    bool isRate5OK = false;
    std::string dataPreviewZombie;
    std::string dataPreviewZombieTemp;
    bool isReceiveGoldLiked = false;
    bool isFirstInvited = false;
    bool isReceiveGoldInvited = false;
    int32_t numPeopleInvited = 0;
    int32_t dayGetFreeFB = 0;
    std::vector<std::string> usedGiftCode;
    int32_t sessionId = 0;
    bool isFirstIAPSession = true;
    int32_t numberOf100Pack = 0;
    int32_t numberOf50Pack = 0;
    int32_t newUserVersion = 0;
    int64_t firstStartTime = 0;
    int32_t moneyGameRewardLimit = 0;
    VideoAdsInfo dicVideoAdsInfo;
    bool isNewAdsWordMap = true;
    int32_t intersAmountOfDay = 0;
    ABTestingManager abTestingManager;
    std::string abTesting_ddsdk_user_id;
    std::map<std::string, std::string> abTestingInfo;
    std::map<std::string, std::string> firebaseAbTestingInfo;
    bool isTriggerBannerAdsStart = false;
    std::optional<FacebookFriendList> friendlist; // created by the local load when missing
    bool IsGetRewards5FriendsFB = false;
    bool IsGetRewards10FriendsFB = false;
    std::vector<int32_t> getRewardsFriendsInfo = {0, 0, 0, 0};
    int32_t numOfOtherFriend = 0;
    std::vector<std::string> otherInviterList;
    bool IsGetGoldFor1stLoginFB = false;
    int32_t challengeMode_playableCounter = -1;
    int64_t challengeMode_timeRechargeMarker = 0;
    std::map<int32_t, int32_t> challengeMode_missions;
    int32_t challengeMode_curbattleCounter = 0;
    std::string challengeMode_curGunName;
    bool isBoughtCurrentSpeicalOfferPack1 = false;
    bool isBoughtCurrentSpeicalOfferPack2 = false;
    bool isBoughtCurrentSpeicalOfferForm2Pack1 = false;
    bool isBoughtCurrentSpeicalOfferForm2Pack2 = false;
    int32_t lifeIAPCounter = 0;
    // The store transactions granted to this profile, each id followed by ";" (the newest last):
    // a transaction the store delivers again is finished without a second grant.
    std::string grantedTransactions;
    bool isFeedBackSniper = false;
    float highScoreAR = 0.0f;
    bool firstTimePlayAR = true;
    int32_t countClickAR = 0;
    std::vector<std::optional<LootBox>> lootboxs; // an empty slot is an absent element
    int32_t piggyBank_PigLevel = 1;
    int32_t piggyBank_CurStep = 0;
    int64_t piggyBank_BuyingTime = 0;
    int32_t crtMonkeyCode = -1;
    std::string crtMonkeyFormIdAndSuffix;

    // Open missions by map position. The first read loads them from the store's "dicMissionV2"
    // when it holds that key, else starts an empty map; later reads return the same map.
    std::map<int32_t, MisssionInfo>& dicMission();
    void dicMission(std::map<int32_t, MisssionInfo> value) { _dicMission = std::move(value); }

    // The current starter offer, capped at the last record of the player's starter-offer table
    // (the stored index may outlive a shorter table); -1 when that table is empty.
    int32_t curPromo() const;
    void curPromo(int32_t value) { curPromo_ = value; }
    int32_t curPromoRepeat() const { return curPromoRepeat_; }
    // A new cycle of starter offers: every offer's life time starts again.
    void curPromoRepeat(int32_t value);

    // Gold gathered in the piggy bank: steps × gold per step of the pig's level, at most the
    // level's cap (a level without a row uses the last row). Read from the central profile.
    int32_t piggyBank_CurGoldAmount() const;

    // Fills the record from its JSON form of earlier versions: a member present overwrites its
    // field (a collection is replaced whole), an absent member keeps it. Cash below 0 is raised
    // to 0 and a sniper mission below 1 becomes 1 whether or not they were read.
    // Also brings the central object in line with the record read: the country counts as
    // known, the friends to invite and the boost histories follow the record.
    void ToThis(const nlohmann::json& userNode);
    // Fills `data` from the JSON form the same way, so the cloud data-compare dialog shows the
    // server copy's own values and not those of a new record. Only `data` changes: a copy shown
    // for comparison leaves the central object alone.
    static void ToUserData(const nlohmann::json& userNode, UserData& data);

    // --- profile blob: the server copy of the profile (UserDataBlob.cpp)
    // The profile as one tagged binary message keyed by KXKeys.
    std::vector<uint8_t> ToBinayData();
    // Fills the profile from a blob. A blob that does not decode whole (a damaged or truncated
    // reply, a missing or malformed element) changes nothing and gives false: the caller must
    // then not mark the profile synchronised.
    bool ToThisByBinaryData(std::span<const uint8_t> data);
    // Whether the blob's event part uses the older key numbering.
    bool NeedReadFromOldDataVersion(const FBDecode& de) const;
    void LoadDataLazyEvent(const FBDecode& de);
    // The crossbow mini-event weeks as text ("null" for none), and back; a text that does not
    // read leaves the weeks as they are.
    std::string MiniEventDataToString() const;
    void MiniEventDataFromString(std::string_view data);
    // --- end profile blob

    // The money spent in the store; 0 or less for a player who never paid.
    float purchasedMoney() const { return purchasedmoney; }
    void purchasedMoney(float value) { purchasedmoney = value; }

private:
    void ReadJson(const nlohmann::json& userNode, bool centralProfile);
};
