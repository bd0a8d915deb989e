// The stored key names are a contract with every file a player has saved: this store is written
// row by row with the literal key names, not by the game's writer, and the game's own load must
// put each value into the field it belongs to. A key that moved to another field in the profile's
// table would otherwise go unnoticed, since the writer and the reader would move together.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/UserDataFields.h"
#include "tests/game/core/KSystemFixture.h"
#include "tests/game/profile/FieldValues.h"

namespace {

using F = ProfileFields::Field<UserData>;
using Value = profile_fixture::FieldValue;
using profile_fixture::Show;

// How a value stands in the store.
enum class Stored
{
    // The form has to match what the loader expects. The key reader counts an int key that holds
    // text as failed and keeps the field's old value, so each row states its form separately from
    // its value.
    Int,      // an int
    IntText,  // an int as decimal text (the three currencies)
    LongText, // a 64-bit number as decimal text
    Bool,     // the int 1 or 0
    Float,
    Text,
};

// One expected fact about saved files: this key, in this form, fills this member. The first test
// checks key against member in the profile's table, and the second uses form and value to fill a
// store and judge the load.
struct Row
{
    const char* name; // the profile field
    // Built from the member pointer alone, with no store key of its own, so it serves to find the
    // field and to read it, while the expected key comes from the literal beside it.
    F member;
    const char* key; // the key saved files hold it under
    Stored form;
    Value value; // what the field holds after the load (a flag's value comes from the pass)
};

// Takes the printed name and the member pointer from one token, so they cannot drift apart. The
// value must have the exact type its form needs, hence int64_t and std::string spelled out in the
// rows: Put takes it back with std::get, which throws on any other alternative.
#define ROW(member, key, form, value)                                                                                  \
    Row                                                                                                                \
    {                                                                                                                  \
#member, F(&UserData::member), key, Stored::form, Value(value)                                                 \
    }

// Every field of the profile's table that lives in the store, under the key a saved file has it.
// The numbers differ from field to field, so a value read into a neighbour's field shows.
// clang-format off
const Row kStoredProfile[] = {
    ROW(udid, "udid", Text, std::string("udid-1")),
    ROW(fbid, "fbid", Text, std::string("fbid-2")),
    ROW(twid, "twid", Text, std::string("twid-3")),
    ROW(ggid, "ggid", Text, std::string("ggid-4")),
    ROW(purchasedmoney, "purchasedMoney", Float, 1.25f),
    ROW(userType, "userType_v2", Int, 1001),
    ROW(isLoginGoogle, "isLoginGoogle", Bool, false),
    ROW(isSynchonized, "isSynchonized", Bool, false),
    ROW(gameMoney, "gameMoney", IntText, 1002),
    ROW(payMoney, "payMoney", IntText, 1003),
    ROW(diamond, "diamond", IntText, 1004),
    ROW(tapjoyMoney, "tapjoyMoney", Int, 1005),
    ROW(level, "level", Int, 1006),
    ROW(XP, "XP", Int, 1007),
    ROW(grenadesCount, "grenadesCount", Int, 1008),
    ROW(aidKitCount, "aidKitCount", Int, 1009),
    ROW(curLevelBossMission, "curLevelBossMission", Int, 1010),
    ROW(curIndexMission, "curIndexMission", Int, 1011),
    ROW(countBattleInit, "countBattleInit", Int, 1012),
    ROW(sensitivity, "sensitivity", Float, 2.25f),
    ROW(isEnableSoundBG, "isEnableSoundBG", Bool, false),
    ROW(isEnableSoundEffect, "isEnableSoundEffect", Bool, false),
    ROW(isAutoBuyAmmo, "isAutoBuyAmmo", Bool, false),
    ROW(showDamageType, "showDamageType", Int, 1013),
    ROW(isNotifyDaily, "isNotifyDaily", Bool, false),
    ROW(isNotifyDailyQuest, "isNotifyDailyQuest", Bool, false),
    ROW(isNotifyEvent, "isNotifyEvent", Bool, false),
    ROW(isNotifyGunRepaired, "isNotifyGunRepaired", Bool, false),
    ROW(isNotifyPromoPack, "isNotifyPromoPack", Bool, false),
    ROW(isUseNotification, "isUseNotification", Bool, false),
    ROW(DailyRecallRewardLevel, "DailyRecallRewardLevel", Int, 1014),
    ROW(isGet3DayOffReward, "isGet3DayOffReward", Bool, false),
    ROW(isGet7DayOffReward, "isGet7DayOffReward", Bool, false),
    ROW(isGet14DayOffReward, "isGet14DayOffReward", Bool, false),
    ROW(lastLocalTimePlaying, "lastLocalTimePlaying", LongText, int64_t{638400000000000001}),
    ROW(tutorialStep, "_tutorialStep", Int, 1015),
    ROW(tutorialStep2, "_tutorialStep2", Int, 1016),
    ROW(tutorialStep2Active, "_tutorialStep2Act", Bool, false),
    ROW(tutorialStep3, "_tutorialStep3", Int, 1017),
    ROW(tutorialStep3Active, "_tutorialStep3Act", Bool, false),
    ROW(dayHaveBonusMission, "dayHaveBonusMission", Int, 1018),
    ROW(idGunSale, "idGunSale", Int, 1019),
    ROW(CurMissionSniper, "CurMissionSniper", Int, 1020),
    ROW(timeSaleEnd, "timeSaleEnd", LongText, int64_t{638400000000000002}),
    ROW(timePopupRemindFB, "timePopupRemindFB", LongText, int64_t{638400000000000003}),
    ROW(idBoostSale, "idBoostSale", Int, 1021),
    ROW(timeSaleBoostEnd, "timeSaleBoostEnd", LongText, int64_t{638400000000000004}),
    ROW(FirstTimeGunTrial, "FirstTimeGunTrial", Bool, false),
    ROW(TrialAK47, "TrialAK47", Bool, false),
    ROW(HaveTrialMissionInDay, "HaveTrialMissionInDay", Int, 1022),
    ROW(MissionTrialId, "MissionTrialId", Int, 1023),
    ROW(GunTrialSkin, "GunTrialSkin", Int, 1024),
    ROW(DateTriggerMission, "DateTriggerMission", LongText, int64_t{638400000000000005}),
    ROW(FirstTimeEndlessMission, "FirstTimeEndlessMission", Bool, false),
    ROW(FirstTimeShowUnlockEndless, "FirstTimeShowUnlockEndless", Bool, false),
    ROW(FirstTimeShowUnlockGunTrial, "FirstTimeShowUnlockGunTrial", Bool, false),
    ROW(FirstTimeChallengeMission, "FirstTimeChallengeMission", Bool, false),
    ROW(CurrentEndlessWave, "CurrentEndlessWave", Int, 1025),
    ROW(RemainTimeOfPlayEndless, "RemainTimeOfPlayEndless", Int, 1026),
    ROW(CurrentEndlessZombieKilled, "CurrentEndlessZombieKilled", Int, 1027),
    ROW(CurrentBonusEndlessWave, "CurrentBonusEndlessWave", Int, 1028),
    ROW(CurrentBoxBonusEndlessWave, "CurrentBoxBonusEndlessWave", Int, 1029),
    ROW(TimeRefreshRewardEndless, "TimeRefreshRewardEndless", LongText, int64_t{638400000000000006}),
    ROW(TimeServerRefreshRewardEndless, "TimeServerRefreshRewardEndless", LongText, int64_t{638400000000000007}),
    ROW(TimeDetectUserViewAds, "TimeDetectUserViewAds", LongText, int64_t{638400000000000008}),
    ROW(dataEvent, "dataEvent", Text, std::string("dataev-5")),
    ROW(curArmor, "_curArmor", Int, 1030),
    ROW(levelQuestMission, "levelQuestMission", Int, 1031),
    ROW(currSkull, "currSkull", Int, 1032),
    ROW(lastTimeOpenPromoPack, "lastTimeOpenPromoPack", LongText, int64_t{638400000000000009}),
    ROW(lastTimeWaitPromoPack, "lastTimeWaitPromoPack", LongText, int64_t{638400000000000010}),
    ROW(lastTimeOpenSpecialCashPack, "lastTimeOpenSpecialPack", LongText, int64_t{638400000000000011}),
    ROW(curIdSpecialCashPackByGun, "crtIdSpecialCashPack", Int, 1033),
    ROW(playBatleTime, "playBatleTime", Int, 1034),
    ROW(isShowingPromoPack, "isShowingPromoPack", Bool, false),
    ROW(curPromo_, "curPromo_v2", Int, 1035),
    ROW(curPromoRepeat_, "curPromoRepeat", Int, 1036),
    ROW(watchedVideoCount, "watchedVideoCount", Int, 1037),
    ROW(skipEventPopupToday, "skipEventPopupToday", Bool, false),
    ROW(isFirstPurchase, "isFirstPurchase", Bool, false),
    ROW(playFreeSpinTime, "playFreeSpinTime", Int, 1038),
    ROW(playGoldSpinTime, "playGoldSpinTime", Int, 1039),
    ROW(totalSpinCount, "totalSpinCount", Int, 1040),
    ROW(receiveMilestone01, "receiveCasinoMs01", Bool, false),
    ROW(receiveMilestone02, "receiveCasinoMs02", Bool, false),
    ROW(receiveMilestone03, "receiveCasinoMs03", Bool, false),
    ROW(langUse, "langUse2", Int, 1041),
    ROW(countryCode, "countryCode2", Text, std::string("countr-6")),
    ROW(dayFirstGetGift, "dayFirstGetGift", Int, 1042),
    ROW(countLastDayGift, "curGiftGot", Int, 1043),
    ROW(isRate5OK, "isRate5OK", Bool, false),
    ROW(numofvisitskinshop, "numofvisitskinshop", Int, 1044),
    ROW(isReceiveGoldLiked, "isReceiveGoldLiked", Bool, false),
    ROW(isFirstInvited, "isFirstInvited", Bool, false),
    ROW(isReceiveGoldInvited, "isReceiveGoldInvited", Bool, false),
    ROW(numPeopleInvited, "numPeopleInvited", Int, 1045),
    ROW(dayGetFreeFB, "dayGetFreeFB", Int, 1046),
    ROW(sessionId, "SessionId", Int, 1047),
    ROW(isFirstIAPSession, "IsFirstIAPSession", Bool, false),
    ROW(numberOf100Pack, "NumberOf100Pack", Int, 1048),
    ROW(numberOf50Pack, "NumberOf50Pack", Int, 1049),
    ROW(newUserVersion, "NewUserVersion", Int, 1050),
    ROW(firstStartTime, "FirstStartTime", LongText, int64_t{638400000000000012}),
    ROW(dataPreviewZombie, "dataPreviewZombie", Text, std::string("datapr-7")),
    ROW(moneyGameRewardLimit, "moneyGameRewardLimit", Int, 1051),
    ROW(isNewAdsWordMap, "IsNewAdsWordMap", Bool, false),
    ROW(intersAmountOfDay, "IntersAmountOfDay", Int, 1052),
    ROW(abTesting_ddsdk_user_id, "abTesting_ddsdk_user_id", Text, std::string("abtest-8")),
    ROW(isTriggerBannerAdsStart, "triggerInterstitialAdsStart", Bool, false),
    ROW(IsGetRewards5FriendsFB, "IsG5FriendFb", Bool, false),
    ROW(IsGetRewards10FriendsFB, "IsG10FriendFb", Bool, false),
    ROW(numOfOtherFriend, "numOfOtherFriend", Int, 1053),
    ROW(IsGetGoldFor1stLoginFB, "Is1stGetGold4LoginFB", Bool, false),
    ROW(challengeMode_playableCounter, "CMPlayableCounter", Int, 1054),
    ROW(challengeMode_timeRechargeMarker, "CMTimeRChargeMarker", LongText, int64_t{638400000000000013}),
    ROW(challengeMode_curbattleCounter, "CMCurBattleCounter", Int, 1055),
    ROW(challengeMode_curGunName, "CMCurGunName", Text, std::string("cmcurg-9")),
    ROW(isReqLoginFacebook, "IsReqLoginFB", Bool, false),
    ROW(isFeedBackSniper, "isFeedBackSniper", Bool, false),
    ROW(curHandSkin, "curHandSkin", Int, 1056),
    ROW(lifeIAPCounter, "lifeIAPCounter", Int, 1057),
    ROW(highScoreAR, "highScoreAR", Float, 3.25f),
    ROW(firstTimePlayAR, "firstTimePlayAR", Bool, false),
    ROW(countClickAR, "countClickAR", Int, 1058),
    ROW(crtMonkeyCode, "crtMonkeyCode", Int, 1059),
    ROW(crtMonkeyFormIdAndSuffix, "crtMonkeyFormIdAndSuffix", Text, std::string("crtmon-10")),
    ROW(piggyBank_PigLevel, "piggyBank_PigLevel", Int, 1060),
    ROW(piggyBank_CurStep, "piggyBank_CurStep", Int, 1061),
    ROW(piggyBank_BuyingTime, "piggyBank_BuyingTime", LongText, int64_t{638400000000000014}),
    ROW(grantedTransactions, "grantedTransactions", Text, std::string("GPA.1;GPA.2;")),
};
// clang-format on

#undef ROW

// Tells whether two entries stand for the same member of UserData, leaving their keys out of it. A
// match by key would assume the very thing the first test checks.
bool SameMember(const F& a, const F& b)
{
    // The kind must agree first, because it decides which of the member pointers below is the one
    // to compare.
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case ProfileFields::Kind::Int:
        return a.i32 == b.i32;
    case ProfileFields::Kind::Long:
        return a.i64 == b.i64;
    case ProfileFields::Kind::Bool:
        return a.flag == b.flag;
    case ProfileFields::Kind::Float:
        return a.real == b.real;
    case ProfileFields::Kind::Text:
        return a.text == b.text;
    }
    // Reached only if the kind is none of the cases above; such an entry matches nothing, so the
    // listed count stays 0 and the first test reports it.
    return false;
}

// Flags have two values only: over these passes every flag takes both, and any two flags differ
// in at least one pass, so a swap of two flags' keys shows as well.
constexpr int kFlagPasses = 7;

// Gives a flag its value in one pass by using the bits of its number as a pattern. Flag 4 uses 5,
// binary 101, and is true in passes 0 and 2 and false in the others. Different numbers differ in
// some bit, which is the pass that tells two flags apart.
bool FlagInPass(int flagNumber, int pass)
{
    // The added one keeps flag 0 from being false in every pass. At the other end, seven passes
    // serve up to 126 flags; the next would use 127, all ones, and never be false.
    return (((flagNumber + 1) >> pass) & 1) != 0;
}

// Writes one row as a saved file would hold it, calling the store directly so that the game's
// writer has no part in it. The flag argument matters for Bool rows only.
void Put(engine::MemoryKeyValueStore& store, const Row& row, bool flag)
{
    switch (row.form) {
    case Stored::Int:
        store.SetInt(row.key, std::get<int32_t>(row.value));
        break;
    case Stored::IntText:
        // Text, not an int: gameMoney goes in as the string "1002", while level is set as the int
        // 1006.
        store.SetString(row.key, std::to_string(std::get<int32_t>(row.value)));
        break;
    case Stored::LongText:
        store.SetString(row.key, std::to_string(std::get<int64_t>(row.value)));
        break;
    case Stored::Bool:
        // The flag comes from the current pass; the false written in the row is only a placeholder
        // for the table's shape.
        store.SetInt(row.key, flag ? 1 : 0);
        break;
    case Stored::Float:
        store.SetFloat(row.key, std::get<float>(row.value));
        break;
    case Stored::Text:
        store.SetString(row.key, std::get<std::string>(row.value));
        break;
    }
}

// Adds nothing to the base fixture, whose store and system the tests use, but gives these tests a
// suite name of their own.
class StoredKeyNames : public KSystemFixture
{};

} // namespace

// Compares the two tables in both directions. The first loop finds a stored field that has no row,
// has two, or has changed its key; the second finds a row whose field is no longer stored. A new
// stored field therefore needs a row here as well.
TEST_F(StoredKeyNames, EveryFieldOfTheTableIsListedWithTheKeySavedFilesHoldItUnder)
{
    for (const F& f : ProfileFields::kUserData) {
        // A field without a store key is not read from the store through this table, so no row is
        // expected for it.
        if (f.storeKey.empty())
            continue;
        // Counts the rows instead of stopping at the first, so that a duplicate is reported as
        // well as a missing one.
        int listed = 0;
        for (const Row& row : kStoredProfile) {
            if (!SameMember(row.member, f))
                continue;
            ++listed;
            // A difference here means the table would look for the value under a key that existing
            // saves do not use. The fix belongs in the table, unless old saves are also read under
            // their former key.
            EXPECT_EQ(f.storeKey, row.key) << row.name << " is saved under \"" << row.key << "\"";
        }
        EXPECT_EQ(listed, 1) << "the field stored under \"" << f.storeKey << "\"";
    }
    // And nothing listed here has fallen out of the table.
    for (const Row& row : kStoredProfile) {
        // Both conditions must hold for the same entry: the member is still in the table and still
        // has a store key.
        bool inTable = false;
        for (const F& f : ProfileFields::kUserData)
            inTable = inTable || (SameMember(row.member, f) && !f.storeKey.empty());
        EXPECT_TRUE(inTable) << row.name;
    }
}

// Fills the store by hand, runs the game's own load and compares field by field. The numbers are
// the same in each pass; what changes is the pattern of the flags.
TEST_F(StoredKeyNames, TheLoadReadsEachStoredValueIntoItsOwnField)
{
    for (int pass = 0; pass < kFlagPasses; ++pass) {
        // Starts each pass from an empty store, so nothing the previous pass or its load left
        // there can stand in for a missing row.
        store.DeleteAll();
        int flags = 0;
        // The counter moves on for Bool rows only, as the right side of the && is not evaluated
        // for the others. A flag's number is thus its place among the flags, not among all the
        // rows.
        for (const Row& row : kStoredProfile)
            Put(store, row, row.form == Stored::Bool && FlagInPass(flags++, pass));

        // Defaults go in before the load because the key reader leaves a field alone when its key
        // is absent, and this store holds only the listed keys.
        system->InitDataPlayerDefault();
        ASSERT_TRUE(system->LoadGameLocal());
        // Asserted before the next line goes through it, so a load that leaves no save state ends
        // the test here instead of crashing it.
        ASSERT_TRUE(system->profileSaveState);
        // A clean notice also confirms the forms: a value stored as the wrong type would be
        // counted as unreadable even where the field happened to hold the expected value.
        EXPECT_EQ(system->profileSaveState->loadNotice, ProfileSaveState::LoadNotice::None)
            << "some keys of the saved profile did not read";

        // Numbering starts again from 0 and must go over the rows in the same order and under the
        // same condition as the filling loop, or a flag would be compared with another flag's
        // value.
        flags = 0;
        for (const Row& row : kStoredProfile) {
            const Value wanted = row.form == Stored::Bool ? Value(FlagInPass(flags++, pass)) : row.value;
            // Reads the loaded value through the member pointer, so one loop serves all five kinds
            // of field.
            const Value got = profile_fixture::ValueOf(row.member, system->userData);
            // An expectation, not an assertion: when two keys are swapped, both fields are
            // reported in the same run, each with the key it should have come from.
            EXPECT_EQ(got, wanted) << row.name << " from \"" << row.key << "\" is " << Show(got) << ", saved "
                                   << Show(wanted) << " (pass " << pass << ")";
        }
        // A wrong key for a number fails the same way in each pass, so the test stops after the
        // first pass that fails instead of repeating the messages.
        if (HasFailure())
            return;
    }
}
