/*
 * Ties each listed member of UserData to the keys it goes by in the local store, the blob and the
 * JSON form, in one table built at compile time. An entry that lacks one of these calls has no key
 * there: sessionId has a store key alone, dailyQuestNewFeature has none. Hand names the directions
 * that other code deals with in its own way. Keys stand apart from member names (countLastDayGift
 * is stored as "curGiftGot"), so a member can be renamed, but a changed string no longer finds
 * values already saved. The functions at the end cut the table into runs by member, which makes
 * the entries' order part of the contract.
 */
#pragma once

// The profile's plain saved fields, in the order the save writes them to the store. The blob
// writer takes them in runs in its own order; the readers take them all. A new field goes at the
// end with its keys: the last run of both writers reaches the end of the table, so the field is
// saved, loaded, sent in the blob and read back with no other change.

#include "game/profile/KXKeys.h"
#include "game/profile/ProfileFields.h"
#include "game/profile/UserData.h"

namespace ProfileFields {

using F = Field<UserData>;
using U = UserData;
using K = KXKeys;

// clang-format off
inline constexpr F kUserDataFields[] = {
    F(&U::udid).Store("udid").BlobKeep(K::KX_USERDATA_KEY_UDID).Json("udid"),
    F(&U::fbid).Store("fbid").BlobKeep(K::KX_USERDATA_KEY_FBID).Json("fbid"),
    F(&U::twid).Store("twid").BlobKeep(K::KX_USERDATA_KEY_TWID).Json("twid"),
    F(&U::ggid).Store("ggid").BlobKeep(K::KX_USERDATA_KEY_GGID).Json("ggid"),
    // The blob reader also notes a first purchase when the blob holds the amount.
    F(&U::purchasedmoney).Store("purchasedMoney").BlobKeep(K::KX_USERDATA_KEY_PURCHASEMONEY).Json("purchasedMoney"),
    F(&U::userType).Store("userType_v2").BlobKeep(K::KX_USERDATA_KEY_USERTYPE_V2).Json("userType_v2"),
    F(&U::isLoginGoogle).Store("isLoginGoogle"),
    F(&U::isSynchonized).Store("isSynchonized"),
    // The balances: every reader raises cash below 0 to 0.
    F(&U::gameMoney).StoreText("gameMoney").BlobKeep(K::KX_USERDATA_KEY_GAMEMONEY).JsonDecimal("gameMoney"),
    F(&U::payMoney).StoreText("payMoney").BlobKeep(K::KX_USERDATA_KEY_PAYMONEY).JsonDecimal("payMoney"),
    F(&U::diamond).StoreText("diamond").BlobKeep(K::KX_USERDATA_KEY_DIAMOND),
    F(&U::tapjoyMoney).Store("tapjoyMoney").BlobKeep(K::KX_USERDATA_KEY_TAPJOYMONEY).Json("tapjoyMoney"),
    // The rank is read as stored; the local load then hands it to the central object's setter
    // (the head-shot bonus), the blob reader after its read.
    F(&U::level).Store("level").Blob(K::KX_USERDATA_KEY_LEVEL).Json("level").Hand(kBlobRead),
    F(&U::XP).Store("XP").Blob(K::KX_USERDATA_KEY_XP, 0).Json("xp").Hand(kStoreRead),
    F(&U::grenadesCount).Store("grenadesCount").Blob(K::KX_USERDATA_KEY_GRENADESCOUNT, 0).Json("grenadesCount"),
    F(&U::aidKitCount).Store("aidKitCount").Blob(K::KX_USERDATA_KEY_AIDKITCOUNT, 0).Json("aidKitCount"),
    F(&U::curLevelBossMission).Store("curLevelBossMission").Blob(K::KX_USERDATA_KEY_CUR_LEVEL_BOSSMISSION, 0).Json("curLevelBossMission"),
    F(&U::curIndexMission).Store("curIndexMission").Blob(K::KX_USERDATA_KEY_CUR_INDEXMISSION, 0).Json("curIndexMission"),
    F(&U::countBattleInit).Store("countBattleInit").Blob(K::KX_USERDATA_KEY_COUNT_BATTLE_INIT, 0).Json("countBattleInit"),
    F(&U::sensitivity).Store("sensitivity").Blob(K::KX_USERDATA_KEY_SEENSITIVITY).Json("sensitivity"),
    F(&U::isEnableSoundBG).Store("isEnableSoundBG").Blob(K::KX_USERDATA_KEY_IS_ENABLE_SOUND_BACKGROUND, false).Json("isEnableSoundBG"),
    F(&U::isEnableSoundEffect).Store("isEnableSoundEffect").Blob(K::KX_USERDATA_KEY_IS_ENABLE_SOUND_EFFECT, false).Json("isEnableSoundEffect"),
    F(&U::isAutoBuyAmmo).Store("isAutoBuyAmmo").Blob(K::KX_USERDATA_KEY_IS_AUTO_BUY_ARMOR, false).Json("isAutoBuyAmmo"),
    F(&U::showDamageType).Store("showDamageType").Blob(K::KX_USERDATA_KEY_SHOW_DAMAGE_TYPE, -1).Json("showDamageType"),
    F(&U::isNotifyDaily).Store("isNotifyDaily").Blob(K::KX_USERDATA_KEY_IS_NOTIFY_DAILY, false).Json("isNotifyDaily"),
    F(&U::isNotifyDailyQuest).Store("isNotifyDailyQuest").Blob(K::KX_USERDATA_KEY_IS_NOTIFY_DAILY_QUEST, false).Json("isNotifyDailyQuest"),
    F(&U::isNotifyEvent).Store("isNotifyEvent").Blob(K::KX_USERDATA_KEY_IS_NOTIFY_EVENT, false).Json("isNotifyEvent"),
    F(&U::isNotifyGunRepaired).Store("isNotifyGunRepaired").Blob(K::KX_USERDATA_KEY_IS_NOTIFY_GUN_REPAIRED, false).Json("isNotifyGunRepaired"),
    F(&U::isNotifyPromoPack).Store("isNotifyPromoPack").Blob(K::KX_USERDATA_KEY_IS_NOTIFY_PROMO_PACK, false).Json("isNotifyPromoPack"),
    F(&U::isUseNotification).Store("isUseNotification").Blob(K::KX_USERDATA_KEY_IS_USE_NOTIFICATION, false).Json("isUseNotification"),
    F(&U::DailyRecallRewardLevel).Store("DailyRecallRewardLevel").Blob(K::KX_USERDATA_KEY_DAILY_RECALL_REWARD_LEVEL, -1).Json("DailyRecallRewardLevel"),
    F(&U::isGet3DayOffReward).Store("isGet3DayOffReward").Blob(K::KX_USERDATA_KEY_IS_GET_3DAYS_REWARD, false).Json("isGet3DayOffReward"),
    F(&U::isGet7DayOffReward).Store("isGet7DayOffReward").Blob(K::KX_USERDATA_KEY_IS_GET_7DAYS_REWARD, false).Json("isGet7DayOffReward"),
    F(&U::isGet14DayOffReward).Store("isGet14DayOffReward").Blob(K::KX_USERDATA_KEY_IS_GET_14DAYS_REWARD, false).Json("isGet14DayOffReward"),
    // Both writers take this run's time from the central object; the blob reader hands the time
    // read to it.
    F(&U::lastLocalTimePlaying).Store("lastLocalTimePlaying").Blob(K::KX_USERDATA_KEY_LAST_LOCAL_TIME_PLAYING).Json("lastLocalTimePlaying").Hand(kStoreWrite | kBlobWrite | kBlobRead),
    F(&U::tutorialStep).Store("_tutorialStep").Blob(K::KX_USERDATA_KEY_TUTORIAL_STEP, -1).Json("tutorialStep"),
    F(&U::tutorialStep2).Store("_tutorialStep2").Blob(K::KX_USERDATA_KEY_TUTORIAL2_STEP, 1).Json("tutorialStep2"),
    F(&U::tutorialStep2Active).Store("_tutorialStep2Act").Blob(K::KX_USERDATA_KEY_TUTORIAL2_ACTIVE_STEP, false).Json("tutorialStep2Act"),
    F(&U::tutorialStep3).Store("_tutorialStep3").Blob(K::KX_USERDATA_KEY_TUTORIAL3_STEP, 1).Json("tutorialStep3"),
    F(&U::tutorialStep3Active).Store("_tutorialStep3Act").Blob(K::KX_USERDATA_KEY_TUTORIAL3_ACTIVE_STEP, false).Json("tutorialStep3Act"),
    F(&U::dayHaveBonusMission).Store("dayHaveBonusMission").Blob(K::KX_USERDATA_KEY_HAVE_BONUS_MISSION, -1).Json("dayHaveBonusMission"),
    F(&U::idGunSale).Store("idGunSale").Blob(K::KX_USERDATA_KEY_GUN_SALE_ID, -1).Json("idGunSale"),
    // Every reader raises a sniper mission below the first to the first.
    F(&U::CurMissionSniper).Store("CurMissionSniper").Blob(K::KX_USERDATA_KEY_CUR_MISSION_SNIPER, -1).Json("CurMissionSniper"),
    F(&U::timeSaleEnd).Store("timeSaleEnd").Blob(K::KX_USERDATA_KEY_TIME_SALE_END).Json("timeSaleEnd"),
    F(&U::timePopupRemindFB).Store("timePopupRemindFB"),
    F(&U::idBoostSale).Store("idBoostSale").Blob(K::KX_USERDATA_KEY_BOOST_SALE_ID, -1).Json("idBoostSale"),
    F(&U::timeSaleBoostEnd).Store("timeSaleBoostEnd").Blob(K::KX_USERDATA_KEY_TIME_SALE_BOOST_END).Json("timeSaleBoostEnd"),
    F(&U::FirstTimeGunTrial).Store("FirstTimeGunTrial").Blob(K::KX_USERDATA_KEY_FIRST_TIME_GUN_TRIAL, false).Json("FirstTimeGunTrial"),
    F(&U::TrialAK47).Store("TrialAK47").Blob(K::KX_USERDATA_KEY_TRIAL_AK47, true).Json("TrialAK47"),
    F(&U::HaveTrialMissionInDay).Store("HaveTrialMissionInDay").Blob(K::KX_USERDATA_KEY_HAVE_TRIAL_MISSION_IN_DAY, -1).Json("HaveTrialMissionInDay"),
    F(&U::MissionTrialId).Store("MissionTrialId").Blob(K::KX_USERDATA_KEY_MISSIONTRIAL_ID, -1).Json("MissionTrialId"),
    F(&U::GunTrialSkin).Store("GunTrialSkin").Blob(K::KX_USERDATA_KEY_TRIAL_SKIN, 0).Json("GunTrialSkin"),
    F(&U::DateTriggerMission).Store("DateTriggerMission").Blob(K::KX_USERDATA_KEY_DATE_TRIGGER_MISSION).Json("DateTriggerMission"),
    F(&U::FirstTimeEndlessMission).Store("FirstTimeEndlessMission").Blob(K::KX_USERDATA_KEY_FIRST_TIME_ENDLESSMISSION, false).Json("FirstTimeEndlessMission"),
    F(&U::FirstTimeShowUnlockEndless).Store("FirstTimeShowUnlockEndless").Blob(K::KX_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_ENDLESS, false).Json("FirstTimeShowUnlockEndless"),
    F(&U::FirstTimeShowUnlockGunTrial).Store("FirstTimeShowUnlockGunTrial").Blob(K::KX_USERDATA_KEY_FIRST_TIME_SHOW_UNLOCK_GUN_TRIAL, false).Json("FirstTimeShowUnlockGunTrial"),
    F(&U::FirstTimeChallengeMission).Store("FirstTimeChallengeMission").Blob(K::KX_USERDATA_KEY_FIRST_TIME_CHALLENGEMISSION, false).Json("FirstTimeChallengeMission"),
    F(&U::CurrentEndlessWave).Store("CurrentEndlessWave").Blob(K::KX_USERDATA_KEY_CURRENT_ENDLESS_WAVE, -1).Json("CurrentEndlessWave"),
    F(&U::RemainTimeOfPlayEndless).Store("RemainTimeOfPlayEndless").Blob(K::KX_USERDATA_KEY_REMAIN_TIME_OF_PLAY_ENDLESS, -1).Json("RemainTimeOfPlayEndless"),
    F(&U::CurrentEndlessZombieKilled).Store("CurrentEndlessZombieKilled").Blob(K::KX_USERDATA_KEY_CURRENT_ENDLESS_ZOMBIE_KILLED, -1).Json("CurrentEndlessZombieKilled"),
    F(&U::CurrentBonusEndlessWave).Store("CurrentBonusEndlessWave").Blob(K::KX_USERDATA_KEY_CURRENT_BONUS_ENDLESS_WAVE, -1).Json("CurrentBonusEndlessWave"),
    F(&U::CurrentBoxBonusEndlessWave).Store("CurrentBoxBonusEndlessWave"),
    F(&U::TimeRefreshRewardEndless).Store("TimeRefreshRewardEndless").Blob(K::KX_USERDATA_KEY_TIME_REFRESH_REWARD_ENDLESS).Json("TimeRefreshRewardEndless"),
    F(&U::TimeServerRefreshRewardEndless).Store("TimeServerRefreshRewardEndless").Blob(K::KX_USERDATA_KEY_TIME_SERVER_REFRESH_REWARD_ENDLESS).Json("TimeServerRefreshRewardEndless"),
    F(&U::TimeDetectUserViewAds).Store("TimeDetectUserViewAds").Blob(K::KX_USERDATA_KEY_FIRST_TIME_USER_ENTER_THE_GAME).Json("TimeDetectUserViewAds"),
    F(&U::dataEvent).Store("dataEvent").Blob(K::KX_USERDATA_KEY_DATA_EVENT).Json("dataEvent"),
    F(&U::curArmor).Store("_curArmor").Blob(K::KX_USERDATA_KEY_CUR_ARMOR, -1).Json("curArmor"),
    // Read as stored: the quest level's setter also sets the rank, which would put the quest
    // level in place of the saved rank. The skulls go through the central object, which follows them.
    F(&U::levelQuestMission).Store("levelQuestMission").Blob(K::KX_USERDATA_KEY_LEVEL_QUEST_MISSION, -1).Json("levelQuestMission"),
    F(&U::currSkull).Store("currSkull").Blob(K::KX_USERDATA_KEY_CURRENT_SKULL, -1).Json("currSkull").Hand(kStoreRead),
    F(&U::lastTimeOpenPromoPack).Store("lastTimeOpenPromoPack").Blob(K::KX_USERDATA_KEY_LASTTIME_OPEN_PROMOPACK).Json("lastTimeOpenPromoPack"),
    F(&U::lastTimeWaitPromoPack).Store("lastTimeWaitPromoPack").Blob(K::KX_USERDATA_KEY_LASTTIME_WAIT_PROMOPACK).Json("lastTimeWaitPromoPack"),
    F(&U::lastTimeOpenSpecialCashPack).Store("lastTimeOpenSpecialPack").Blob(K::KX_USERDATA_KEY_LASTTIME_OPEN_SPECIALCASHPACK),
    F(&U::curIdSpecialCashPackByGun).Store("crtIdSpecialCashPack").Blob(K::KX_USERDATA_KEY_CURRENT_ID_SPECIAL_CASHPACK, -1),
    F(&U::playBatleTime).Store("playBatleTime").Blob(K::KX_USERDATA_KEY_PLAY_BATTLE_TIME, -1).Json("playBatleTime"),
    F(&U::isShowingPromoPack).Store("isShowingPromoPack").Blob(K::KX_USERDATA_KEY_IS_SHOWING_PROMO_PACK, false).Json("isShowingPromoPack"),
    // Written capped at the starter-offer table (curPromo()), read as stored.
    F(&U::curPromo_).Store("curPromo_v2").Blob(K::KX_USERDATA_KEY_CURRENT_PROMO_V2, 0).Json("curPromo_v2").Hand(kStoreWrite | kBlobWrite),
    // Read through curPromoRepeat(value), which starts the offers' life times again.
    F(&U::curPromoRepeat_).Store("curPromoRepeat").Blob(K::KX_USERDATA_KEY_CURRENT_PROMO_REPEAT).Hand(kStoreRead | kBlobRead),
    F(&U::watchedVideoCount).Store("watchedVideoCount").Blob(K::KX_USERDATA_KEY_WATCH_VIDEO_COUNT, -1).Json("watchedVideoCount"),
    F(&U::skipEventPopupToday).Store("skipEventPopupToday"),
    F(&U::isFirstPurchase).Store("isFirstPurchase").Blob(K::KX_USERDATA_KEY_IS_FIRST_PURCHASE, false).Json("isFirstPurchase"),
    F(&U::playFreeSpinTime).Store("playFreeSpinTime").Blob(K::KX_USERDATA_KEY_PLAY_FREE_SPIN_TIME, -1).Json("playFreeSpinTime"),
    F(&U::playGoldSpinTime).Store("playGoldSpinTime").Blob(K::KX_USERDATA_KEY_PLAY_GOLD_SPIN_TIME, -1).Json("playGoldSpinTime"),
    F(&U::totalSpinCount).Store("totalSpinCount").Blob(K::KX_USERDATA_KEY_CASINO_REWARD_CUR_SPIN, 0),
    F(&U::receiveMilestone01).Store("receiveCasinoMs01").Blob(K::KX_USERDATA_KEY_CASINO_REWARD_RECEIVE_MS_01, false),
    F(&U::receiveMilestone02).Store("receiveCasinoMs02").Blob(K::KX_USERDATA_KEY_CASINO_REWARD_RECEIVE_MS_02, false),
    F(&U::receiveMilestone03).Store("receiveCasinoMs03").Blob(K::KX_USERDATA_KEY_CASINO_REWARD_RECEIVE_MS_03, false),
    F(&U::langUse).Store("langUse2").Blob(K::KX_USERDATA_KEY_LANG_USE_2, -1).Json("langUse2"),
    F(&U::countryCode).Store("countryCode2").Blob(K::KX_USERDATA_KEY_COUNTRY_CODE_2).Json("countryCode2"),
    F(&U::dayFirstGetGift).Store("dayFirstGetGift").Blob(K::KX_USERDATA_KEY_DAY_FIRST_GET_GIFT, -1).Json("dayFirstGetGift"),
    F(&U::countLastDayGift).Store("curGiftGot").Blob(K::KX_USERDATA_KEY_CURRENT_GIFT_GOT, -1).Json("curGiftGot"),
    F(&U::isRate5OK).Store("isRate5OK").Blob(K::KX_USERDATA_KEY_IS_RATE_50K, false).Json("isRate5OK"),
    F(&U::numofvisitskinshop).Store("numofvisitskinshop"),
    F(&U::isReceiveGoldLiked).Store("isReceiveGoldLiked").Blob(K::KX_USERDATA_KEY_IS_RECEIVE_GOLD_LIKE, false).Json("isReceiveGoldLiked"),
    F(&U::isFirstInvited).Store("isFirstInvited").Blob(K::KX_USERDATA_KEY_IS_FIRST_INVITED, false).Json("isFirstInvited"),
    F(&U::isReceiveGoldInvited).Store("isReceiveGoldInvited").Blob(K::KX_USERDATA_KEY_IS_RECEIVE_GOLD_INVITE, false).Json("isReceiveGoldInvited"),
    F(&U::numPeopleInvited).Store("numPeopleInvited").Blob(K::KX_USERDATA_KEY_NUM_PEOPLE_INVITED, -1).Json("numPeopleInvited"),
    F(&U::dayGetFreeFB).Store("dayGetFreeFB").Blob(K::KX_USERDATA_KEY_DAY_GET_FREE_FB, -1).Json("dayGetFreeFB"),
    F(&U::sessionId).Store("SessionId"),
    F(&U::isFirstIAPSession).Store("IsFirstIAPSession"),
    F(&U::numberOf100Pack).Store("NumberOf100Pack"),
    F(&U::numberOf50Pack).Store("NumberOf50Pack"),
    F(&U::newUserVersion).Store("NewUserVersion").Blob(K::KX_USERDATA_KEY_NEW_USER_VERSION, -1).Json("newUserVersion"),
    // The blob holds the ticks as decimal text, and keeps the field when that text is no number.
    F(&U::firstStartTime).Store("FirstStartTime").Blob(K::KX_USERDATA_KEY_FIRST_START_TIME).JsonDecimal("firstStartTime").Hand(kBlobWrite | kBlobRead),
    F(&U::dataPreviewZombie).Store("dataPreviewZombie").Blob(K::KX_USERDATA_KEY_DATA_REVIEW_ZOMBIE).Json("dataPreviewZombie"),
    F(&U::moneyGameRewardLimit).Store("moneyGameRewardLimit").Blob(K::KX_USERDATA_KEY_MONEY_GAME_REWARD_LIMMIT, -1).Json("moneyGameRewardLimit"),
    // The store keeps these two inside the daily tasks' text.
    F(&U::dailyQuestClaimedBigReward).Blob(K::KX_USERDATA_KEY_DAILYQUEST_CLAIM_BIG_REWARD, false).Json("dailyQuestData_ClaimBigReward"),
    F(&U::dailyQuestNewFeature).Blob(K::KX_USERDATA_KEY_DAILYQUEST_NEW_FEATURE, false).Json("dailyQuestData_NewFeature"),
    F(&U::isNewAdsWordMap).Store("IsNewAdsWordMap").Blob(K::KX_USERDATA_KEY_IS_NEW_ADS_WORLDMAP, false).Json("IsNewAdsWordMap"),
    F(&U::intersAmountOfDay).Store("IntersAmountOfDay").Blob(K::KX_USERDATA_KEY_INTERSTITIAL_AMOUNT_OF_DAY, -1).Json("IntersAmountOfDay"),
    F(&U::abTesting_ddsdk_user_id).Store("abTesting_ddsdk_user_id").Blob(K::KX_USERDATA_KEY_AB_TESTING_DDSDK_USER_ID).Json("abTesting_ddsdk_user_id"),
    F(&U::isTriggerBannerAdsStart).Store("triggerInterstitialAdsStart").Blob(K::KX_USERDATA_KEY_IS_BADS_START, false).Json("IsBAdsStart"),
    F(&U::IsGetRewards5FriendsFB).Store("IsG5FriendFb").Blob(K::KX_USERDATA_KEY_IS_G5_FRIEND_FB, false).Json("IsG5FriendFb"),
    F(&U::IsGetRewards10FriendsFB).Store("IsG10FriendFb").Blob(K::KX_USERDATA_KEY_IS_G10_FRIEND_FB, false).Json("IsG10FriendFb"),
    F(&U::numOfOtherFriend).Store("numOfOtherFriend").Blob(K::KX_USERDATA_KEY_NUM_OF_OTHER_FRIENDS, -1).Json("numOfOtherFriend"),
    F(&U::IsGetGoldFor1stLoginFB).Store("Is1stGetGold4LoginFB").Blob(K::KX_USERDATA_KEY_IS_GET_GOLD_FOR_1ST_LOGIN_FB, false),
    F(&U::challengeMode_playableCounter).Store("CMPlayableCounter").Blob(K::KX_USERDATA_KEY_CM_PLAYABLE_COUNTER, -1).Json("CMPlayableCounter"),
    F(&U::challengeMode_timeRechargeMarker).Store("CMTimeRChargeMarker").Blob(K::KX_USERDATA_KEY_CM_TIME_RECHARGE_MARKER).Json("CMTimeRChargeMarker"),
    F(&U::challengeMode_curbattleCounter).Store("CMCurBattleCounter").Blob(K::KX_USERDATA_KEY_CM_CUR_BATTLE_COUNTER, -1),
    F(&U::challengeMode_curGunName).Store("CMCurGunName").Blob(K::KX_USERDATA_KEY_CM_CUR_GUN_NAME),
    F(&U::isReqLoginFacebook).Store("IsReqLoginFB").Blob(K::KX_USERDATA_KEY_IS_REQ_LOGIN_FB, false).Json("IsReqLoginFB"),
    F(&U::isFeedBackSniper).Store("isFeedBackSniper").Blob(K::KX_USERDATA_KEY_IS_FEEDBACK_SNIPER, false).Json("isFeedBackSniper"),
    // The local load raises a stored skin below 0 to 0, the blob reader any.
    F(&U::curHandSkin).Store("curHandSkin").Blob(K::KX_USERDATA_KEY_CUR_HAND_SKIN, 0).Json("curHandSkin").Hand(kStoreRead),
    F(&U::lifeIAPCounter).Store("lifeIAPCounter").Blob(K::KX_USERDATA_KEY_LIFE_IAP_COUNTER, 0),
    F(&U::highScoreAR).Store("highScoreAR").Blob(K::KX_USERDATA_KEY_HIGHSCORE_AR).Json("highScoreAR"),
    // The JSON form holds the flag as 1 or 0.
    F(&U::firstTimePlayAR).Store("firstTimePlayAR").Blob(K::KX_USERDATA_KEY_FIRSTTIME_PLAY_AR, false),
    F(&U::countClickAR).Store("countClickAR").Blob(K::KX_USERDATA_KEY_COUNT_CLICK_AR, -1).Json("countClickAR"),
    F(&U::crtMonkeyCode).Store("crtMonkeyCode").Blob(K::KX_USERDATA_KEY_MONKEY_EVENT_SAVE_POINT_CODE, -1),
    F(&U::crtMonkeyFormIdAndSuffix).Store("crtMonkeyFormIdAndSuffix").Blob(K::KX_USERDATA_KEY_MONKEY_EVENT_SAVE_POINT_SUFFIX_INFO),
    F(&U::piggyBank_PigLevel).Store("piggyBank_PigLevel").BlobKeep(K::KX_USERDATA_KEY_PIGGYBANK_PIGLEVEL),
    F(&U::piggyBank_CurStep).Store("piggyBank_CurStep").BlobKeep(K::KX_USERDATA_KEY_PIGGYBANK_CURSTEP),
    // Ticks as decimal text: a float keeps only 24 bits of them, about an hour at today's values.
    // The local load also reads the float of earlier versions.
    F(&U::piggyBank_BuyingTime).Store("piggyBank_BuyingTime").BlobKeep(K::KX_USERDATA_KEY_PIGGYBANK_BUYINGTIME).Hand(kStoreRead),
    F(&U::grantedTransactions).Store("grantedTransactions"),
};
// clang-format on

inline constexpr Fields<UserData> kUserData{kUserDataFields};

// The entries of the profile's table from `first` to `last`, both included.
template <class A, class B> consteval Fields<UserData> UserDataRun(A UserData::*first, B UserData::*last)
{
    // Naming the ends by member instead of by index means that an entry added between them joins
    // the run with no change at the caller, while one moved out of the span silently leaves it.
    // From tutorialStep to tutorialStep2Active, for example, the run holds three entries:
    // tutorialStep, tutorialStep2 and tutorialStep2Active. The two ends have a template parameter
    // each because their members may differ in type, as here, where the run starts at a number and
    // ends at a flag. The first member has to stand at or before the last in the table, whatever
    // their order in UserData.
    return Run(kUserData, first, last);
}
// A run of a single entry, picked by passing one member instead of two. It has the same Fields
// type as a longer run, so a caller can treat both alike. Unlike a run with two different ends it
// never grows: an entry added directly before or after the member stays outside, and a caller that
// should cover the newcomer has to name it or switch to a wider run. Being consteval, it is worked
// out while compiling, so the member must be a constant expression and the lookup costs nothing
// when the game runs.
template <class A> consteval Fields<UserData> UserDataRun(A UserData::*only)
{
    // Both ends are included, so the same member given twice yields exactly one entry and not an
    // empty run. Passing sessionId, for example, gives the run that holds sessionId alone, without
    // numPeopleInvited's neighbour dayGetFreeFB before it or isFirstIAPSession after it.
    return Run(kUserData, only, only);
}
// The entries from `first` to the end of the profile's table.
template <class A> consteval Fields<UserData> UserDataRunToEnd(A UserData::*first)
{
    // The end comes from the table and not from a named member, which is what lets an appended
    // entry join. Starting at piggyBank_PigLevel the run holds four entries now, the last being
    // grantedTransactions; an entry added after that one makes it five with the caller untouched.
    // An entry inserted before the starting member stays out and needs a run of its own. The run
    // is cut by position alone, not by form: grantedTransactions has only a store key, yet it lies
    // in this run for a blob writer too.
    return RunToEnd(kUserData, first);
}

} // namespace ProfileFields
