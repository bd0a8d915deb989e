#pragma once

// The run-time of the one timed event ("lazy event"): whether it may be shown, its data tables
// (loaded on first use, only for its form and the sub-features its definition switches on), the
// names and numbers of the keys its progress is saved under, and the rules over its tables that
// the battle and the results ask: the boss-challenge ladder and score, the battle-pass board and
// its tiers, the zombie items and the reward ids.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/events/EventReward.h"
#include "game/events/LazyEventRewardEnum.h"
#include "game/profile/EventStatics.h"
#include "game/server/ServerConfigManager.h"

class ConfigBattle;
class ConfigEnvironmentPosition;
class ConfigLazyEvent2ItemRequired;
class ConfigLazyEvent2Reward;
class ConfigLazyEvent4BattlePass;
class ConfigLazyEvent4Gachas;
class ConfigLazyEvent4Packs;
class ConfigLazyEventBossChallengeBiasHealth;
class ConfigLazyEventBossChallengeReward;
class ConfigLazyEventCtrler;
class ConfigLazyEventFrankensteinSkin;
class ConfigLazyEventRewardTypePct;
class ConfigLazyEventRewardValuePct;
class ConfigLazyEventZombieEquip;
class ConfigLazyEventZombieEquipDetail;
class ConfigLazyEventZombieSkin;
class ConfigMission;
class ConfigZombie;
struct ConfigForm3GachaRewardRecord;
struct ConfigLazyEvent2ItemRequiredRecord;
struct ConfigLazyEvent2RewardsRecord;
struct ConfigLazyEventZombieEquipDetailRecord;
struct ConfigLazyEventZombieEquipRecord;
struct ConfigLazyEventZombieSkinRecord;
struct MiniEventStoreData;
struct ConfigLazyEvent4BattlePassRecord;
struct ConfigLazyEvent4PacksRecord;
struct ConfigLazyEventBossChallengeRewardRecord;

// What the live-operations settings say of the events (they are ServerConfigManager's own): the
// timed event's server flag and the end of its window (the server's wall clock), the crossbow
// mini-event's flag, and the one server clock.
struct EventServerWindow
{
    static inline bool& isSpecEventValid = ServerConfigManager::isSpecEventValid;
    static inline engine::DateTime& endSpecEvent = ServerConfigManager::endSpecEvent;
    static inline bool& isMonkeyEventValid = ServerConfigManager::isMonkeyEventValid;

    // The server clock now, as a file time.
    static int64_t ServerFileTime();
};

// One reward a crate opening rolled: its kind and amount (the icon stays empty when rolled).
struct LazyEventReward
{
    int32_t rewardId = 0;
    int32_t amount = 0;
    std::string icon;

    LazyEventReward() = default;
    LazyEventReward(int32_t id, int32_t value, std::string iconName)
        : rewardId(id), amount(value), icon(std::move(iconName))
    {}
    // "R:GOLD;V:20".
    std::string DebugStr() const;
};

class LazyEventController
{
public:
    enum class EventForm : int32_t
    {
        FORM1 = 1, // box event: tokens open crates
        FORM2 = 2, // rank event: tokens reach rank milestones
        FORM4 = 4, // battle pass: tokens buy tiers of a board
    };

    static constexpr int32_t maxFieldToSave = 30;
    static constexpr int32_t maxFieldToSave_Obsolete = 20;
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ROOT = 34000;
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ROOT_V2 = 1000000;
    static constexpr int32_t KX_USERDATA_KEY_MONKEY_EVENT_ROOT = 39000;
    // The zombie worth ten boss-challenge points, and the event whose boss screen a forced grant
    // refreshes.
    static constexpr int32_t FRANKENSTEIN_BIG_ZOMBIE_ID = 32609;
    static constexpr int32_t FRANKENSTEIN_REFRESH_EVENT_CODE = 17;

    // --- validity; cheap reads, asked many times a frame by the battle
    // The server's flag is set and the server clock is before the window's end. Reads as a value
    // (`if (isValidEventTime)`) as the profile save asks it.
    struct ValidEventTimeTest
    {
        bool operator()() const;
        explicit operator bool() const { return (*this)(); }
    };
    static inline const ValidEventTimeTest isValidEventTime{};
    // The event bundle is in use.
    static bool isValidEventConditionInCDNData();
    // Both: the test the screens, the battle and the quests use.
    static bool isValidEventTimeAndDownloadDone();
    // The device clock is inside the definition's window (start included, end not).
    static bool isValidLocalEventTime();
    // The crossbow mini-event: the server's flag, its bundle in use, and both.
    static bool isValidMonkeyEventTime();
    static bool isValidMonkeyEventConditionInCDNData();
    static bool isValidMonkeyEventTimeAndDownloadDone();
    // Zombies drop event tokens in battle (forms 2 and 4).
    static bool IsEventDropTokenInBattle();

    // --- data tables: each loads on first use when its form or switch holds, else stays empty
    static const ConfigLazyEventCtrler* dataEventController();
    static const ConfigLazyEventRewardTypePct* dataEventNormalCrate_DropRewardPercent();
    static const ConfigLazyEventRewardValuePct* dataEventNormalCrate_DropValuePercent();
    static const ConfigLazyEventRewardTypePct* dataEventEpicCrate_DropRewardPercent();
    static const ConfigLazyEventRewardValuePct* dataEventEpicCrate_DropValuePercent();
    static const ConfigEnvironmentPosition* configEventObjectPos();
    static const ConfigLazyEvent2ItemRequired* dataEvent2Rank();
    static const ConfigLazyEvent2Reward* dataEvent2Reward();
    static const ConfigLazyEvent4BattlePass* dataEventForm4Board();
    static const ConfigLazyEvent4Packs* dataEventForm4Packs();
    static const ConfigLazyEvent4Gachas* dataEventForm4Gachas();
    static const ConfigLazyEventZombieEquip* zombieEquip();
    static const ConfigLazyEventZombieEquipDetail* zombieEquipDetail();
    static const ConfigLazyEventZombieSkin* zombieSkin();
    static const ConfigLazyEventBossChallengeReward* bossChallengeReward();
    static ConfigBattle* configBattleFrankenstein();
    static ConfigMission* configMissionFrankenstein();
    static ConfigZombie* configZombieFrankenstein();
    static const ConfigLazyEventBossChallengeBiasHealth* configBattleFrankensteinBiasHealth();
    static const ConfigLazyEventFrankensteinSkin* configFrankensteinSkin();
    // Tables load on first use, so there is nothing to prepare.
    static void InitAllDataPackage() {}
    // Drops the crate, rank and zombie-item tables so that they reload from a new bundle; the
    // board, the zombie skins and the boss-challenge tables stay.
    static void UnLoad();
    // Drops the battle pass's board, pack and box tables: the next use reads them again under
    // the file names the event names now.
    static void UnLoadBattlePassTables();
    // Loads the boss ladder even when the boss challenge is off.
    static void InitHalloweenFrankRewards();
    // The event bundle has been taken into use: the tables loaded before it (crates, ranks,
    // zombie items, the task table) reload from it on their next use, and the saved tasks take
    // the reloaded task table.
    static void OnEventBundleInUse();

    // --- reward ids
    // Splits an id of 1000 or more: kind = id / 10000 * 100, item = id % 10000 / 100, skin =
    // id % 100; true for the kinds 100, 200, 300 and 400.
    static bool GetRewardDetail(int32_t rewardId, int32_t& kind, int32_t& item, int32_t& skin);
    // The icon sprite of a reward kind; the mini-event gun's picture for GUN_PIECE.
    static std::string GetSpriteNameByRewardId(int32_t kind);

    // True for a box event whose task table has a Destroy task of the event object (3): the
    // battle loader then places one shootable event object.
    static bool HaveQuestShotEventObject();

    // --- zombie items and skins of the event
    static int32_t GetNumberOfZombieEquip();
    // The equipment id of the row at that position; 0 outside the table.
    static uint16_t GetZombieEventEquipByIndex(int32_t index);
    static const ConfigLazyEventZombieEquipRecord* GetZombieEventEquipById(int32_t id);
    // Where that equipment sits on that zombie: its own row, else a row for zombie 1, else nothing.
    static const ConfigLazyEventZombieEquipDetailRecord* GetZombieEventEquipDetail(uint16_t equipId,
                                                                                   uint16_t zombieId);
    static int32_t GetNumberOfZombieSkin();
    // The row at that position; nothing outside the table.
    static const ConfigLazyEventZombieSkinRecord* GetZombieEventSkinByIndex(int32_t index);
    static const ConfigLazyEventZombieSkinRecord* GetZombieEventSkinById(int32_t id);

    // --- the crossbow mini-event's weeks
    // The first open week, else None.
    static MiniEventWeek GetCurMainMiniGame();
    // Opens exactly the weeks whose window holds the server time now (both ends outside).
    static void ActiveNextMiniEvent();
    // The open week when exactly one is open, else None.
    static MiniEventWeek GetOnly1WeekActive();
    // Active while the week is open, else Finished (also for a value outside 1 to 4).
    static MiniEventStatus GetMiniEventStatus(MiniEventWeek week);
    // The first rule of that week; nothing when the definition has none.
    static const MiniEventInfo* GetMiniEventInfo(MiniEventWeek week);
    // The player's record of that week (entry week - 1); nothing outside the records.
    static MiniEventStoreData* GetMiniEventUserData(MiniEventWeek week);
    static std::string GetMiniEventSpriteName(int32_t gameplay);
    static std::string GetMiniGameName(int32_t gameplay);
    static std::string GetMiniGameDes(int32_t gameplay);
    static std::string GetScoreDesByForm(int32_t form);
    // Makes the week records agree with the week rules: records that are not one per rule (another
    // number of weeks) start again, one fresh record per rule in rule order; none yet stay none
    // (the mini-event screen makes them).
    static void CheckMiniEventUserData();

    // --- boss challenge
    static std::vector<ConfigLazyEventBossChallengeRewardRecord> GetFrankensteinRewardList();
    static const ConfigLazyEventBossChallengeRewardRecord* GetFrankensteinRewardById(uint16_t rankId);
    static int32_t GetIndexFrankensteinRewardId(int32_t kind);
    static int32_t GetCurRankReachedFrankensteinEvent(int32_t score);
    static int32_t GetMaxRankRewardFrankensteinReward();
    static bool IsClaimFrankensteinAtRank(int32_t rank);
    // Records a claimed boss rank once; false when it was claimed before.
    static bool SetClaimFrankensteinRewardRank(int32_t rankId);
    // Grants a boss rank's row and records the claim; a rank claimed before grants nothing.
    static void GetRewardFrankensteinEvent(int32_t rankId);
    // Grants the first ladder row of a kind outside the score rule (the developer's glove command).
    static void ForceGetRewardFromFrankEvent(int32_t kind);
    static void GiveRewardFrankenstein(const ConfigLazyEventBossChallengeRewardRecord& row);
    static int32_t GetRandomBattleFrankenstein();
    static int32_t GetNextBattleFrankenstein(int32_t battleId);
    static int32_t GetPreBattleFrankenstein(int32_t battleId);
    // The health bias of every zombie of a boss battle: that of the stronger of the two equipped
    // guns (the first slot's on a tie); 0 without a row.
    static int32_t GetZombieBiasHealthBattleFrankenstein();
    static int32_t GetFrankensteinScoreByKillZombie(int32_t zombieId);

    // --- battle-pass board
    static std::vector<ConfigLazyEvent4BattlePassRecord> GetForm4Board();
    static const ConfigLazyEvent4BattlePassRecord* GetForm4Tier(int32_t tier);
    static int32_t GetForm4UpgradeTierPrice(int32_t from, int32_t to);
    // The rewards of opening one battle-pass box (0 normal, 1 VIP): one drawn row per slot, by
    // the paid rates when the pass is held, in slot order. A trial boost the player already owns
    // as a boost comes as 80 gold (its id stays).
    static std::vector<EventReward> GetForm4Gachas(int32_t boxId, bool isPaid);
    // The board rules of game/event_modes/battlepass/LazyEventBattlePass.cpp. Both counters first turn the
    // tokens into tiers (each tier costs its own ItemRequired; a tier number the board lacks ends
    // the climb), then count the unclaimed rewards of the reached tiers; 0 outside form 4.
    static int32_t NumOfBattlePassRewardAvailable();
    static int32_t NumOfRewardNonFreePassAvailable();
    // The token climb alone; true when a tier was reached.
    static bool Form4TokensToTiers();
    static std::vector<EventReward> GetForm4Rewards(int32_t from, int32_t to, bool isPaid);
    static std::vector<EventReward> GetForm4RewardsAvailable(bool isPaid);
    static void Form4ClaimAllRewardAvailable(bool isPaid);
    // Grants one slot's reward (0 free, 1 and 2 the pass), not silently; another slot does nothing.
    static void GiveBattlePassReward(const ConfigLazyEvent4BattlePassRecord& row, int32_t slot);
    static const ConfigLazyEvent4PacksRecord* GetForm4Pack(int32_t id);

    // --- the box event's crates (crate 0 silver, 1 golden; -1, "" or false for another value or
    // a crate table without that row)
    static int32_t GetTokensCost(int32_t crate);
    static int32_t GetMaxTimeOpenToGetBigWin(int32_t crate);
    static std::string GetCrateName(int32_t crate);
    // Whether the counter-th opening of the crate is a big-win one (counter a whole multiple of the
    // crate's cycle; never for 0 or a cycle of 0); the ordinal of that big win, else 0.
    static bool isRoundBigWin(int32_t crate, int32_t counter);
    static int32_t isRoundBigWin_WithCounter(int32_t crate, int32_t counter);
    // The rolled rewards of one opening (counter: the openings of that crate, this one included);
    // nothing when no kind is won or the crate's tables are not loaded.
    static std::optional<std::vector<LazyEventReward>> GetRewards(int32_t crate, int32_t counter, bool isFreeUser,
                                                                  bool ownFarmSkin, bool ownPaySkin);
    static std::optional<std::vector<LazyEventReward>> GetRewardsByCrate(const ConfigLazyEventRewardTypePct* types,
                                                                         const ConfigLazyEventRewardValuePct* values,
                                                                         int32_t bigWin, bool isFreeUser,
                                                                         bool ownFarmSkin, bool ownPaySkin);

    // --- the rank event's milestones
    // Every rank row in file order (none while the rank table is not loaded).
    static std::vector<ConfigLazyEvent2ItemRequiredRecord> GetListRank();
    static std::vector<ConfigLazyEvent2RewardsRecord> GetRewardRank(int32_t rankId);
    static bool IsClaimRewardRank(int32_t rankId);
    // Records a claimed rank once; false (nothing recorded) when it was claimed before. The first
    // claim of the event reports the play; every claim raises the token-change event.
    static bool SetClaimRewardRank(int32_t rankId);
    // The three top ranks (ids 1 to 3) are open: rank 4 is claimed by a paying player.
    static bool IsUnlockTop3Rank();
    // The rank has a row, is not claimed, and the tokens reach it.
    static bool isReachButNotClaim(int32_t rankId);
    // The tokens of the first rank whose name holds no "S"; INT32_MAX without one.
    static int32_t numberTokenToUnlockSecretMode();
    // The rewards a player can claim now: the ranks of a rank event, the tiers' slots of a battle
    // pass (0 for the other forms).
    static int32_t NumOfRewardAvailable();
    // Grants one milestone's reward rows (never silently) and reports the claim.
    static void GiveRewardEvent(const std::vector<ConfigLazyEvent2RewardsRecord>& rows, int32_t level);

    // --- rolls and grants
    // Rolls the reward rows of one crossbow gacha opening: each row comes by its rate (percent);
    // cash in whole hundreds; a gun skin or glove the player owns comes as its conversion gold.
    static std::vector<EventReward> GetGachaRewardFrom3(const std::vector<const ConfigForm3GachaRewardRecord*>& rows);
    // Grants a list of event rewards through the profile operations; `invi` grants silently (no
    // change effects and no congratulation box). Saving is the caller's.
    static void GiveEventReward(const std::vector<EventReward>& rewards, bool invi);
    // The congratulation boxes a grant that is not silent shows: one for each gun skin and glove
    // of the list. For rewards granted silently before they are shown to the player.
    static void ShowEventRewardMessages(const std::vector<EventReward>& rewards);

    // --- saved keys
    // Store key names: the code name followed by the field's suffix.
    static inline std::string crtUserDataEventTokenCode, crtUserDataEventBattlePassToken,
        crtUserDataEventIsPaidUserCode, crtUserDataEventHadGetLoginReward, crtUserDataEventHaveX2TokenCode,
        crtUserDataEventFirstTimeEventCode, crtUserDataEventSilverBoxOpenedCode, crtUserDataEventGoldBoxOpenedCode,
        crtUserDataEventSkinPackListPurchased, crtUserDataEventClaimedRankReward, crtUserDataEventBattlePassTier,
        crtUserDataEventClaimFreePass, crtUserDataEventClaimBattlePass, crtUserDataEventClaimGoldenSkin,
        crtUserDataEventClaimAllCounter, crtUserDataEventFrankensteinScore, crtUserDataEventFrankensteinBattleId,
        crtUserDataEventClaimFrankensteinReward, crtUserDataEventQuestData, crtUserDataEventQuestDataClaimBigReward,
        crtUserDataEventQuestDataNewFeature, crtUserDataEventSegmentSuffix, crtUserDataMiniEventStoreData;
    // The first-time key as older builds spelled it: read when the current one is absent, never
    // written.
    static inline std::string crtUserDataEventFirstTimeEventCode_Obsolete;

    // Blob keys of the current event's entries (CodeNumber of their entry number), and the same in
    // the legacy numbering under the name followed by _Obsolete; set by ReInitAllStaticVariables.
    static inline int32_t crtUserDataEventTokenCodeNumber, crtUserDataEventSilverBoxOpenedCodeNumber,
        crtUserDataEventGoldBoxOpenedCodeNumber, crtUserDataEventIsPaidUserCodeNumber,
        crtUserDataEventHadGetLoginRewardCodeNumber, crtUserDataEventSkinPackListPurchasedCodeNumber,
        crtUserDataEventQuestDataCodeNumber, crtUserDataEventQuestDataClaimBigRewardCodeNumber,
        crtUserDataEventQuestDataNewFeatureCodeNumber, crtUserDataEventClaimedRankRewardCodeNumber,
        crtUserDataEventFrankensteinScoreCodeNumber, crtUserDataEventClaimFrankensteinEventCodeNumber,
        crtUserDataEventFrankensteinBattleIdCodeNumber, crtUserDataEventHaveX2TokenCodeNumber,
        crtUserDataEventCDNSuffix, crtUserDataEventBattlePassTierCodeNumber, crtUserDataEventClaimFreePassCodeNumber,
        crtUserDataEventClaimBattlePassCodeNumber, crtUserDataEventClaimGoldenSkinCodeNumber,
        crtUserDataEventBattlePassTokenCodeNumber;
    static inline int32_t crtUserDataEventTokenCodeNumber_Obsolete, crtUserDataEventSilverBoxOpenedCodeNumber_Obsolete,
        crtUserDataEventGoldBoxOpenedCodeNumber_Obsolete, crtUserDataEventIsPaidUserCodeNumber_Obsolete,
        crtUserDataEventHadGetLoginRewardCodeNumber_Obsolete, crtUserDataEventSkinPackListPurchasedCodeNumber_Obsolete,
        crtUserDataEventQuestDataCodeNumber_Obsolete, crtUserDataEventQuestDataClaimBigRewardCodeNumber_Obsolete,
        crtUserDataEventQuestDataNewFeatureCodeNumber_Obsolete, crtUserDataEventClaimedRankRewardCodeNumber_Obsolete,
        crtUserDataEventFrankensteinScoreCodeNumber_Obsolete, crtUserDataEventClaimFrankensteinEventCodeNumber_Obsolete,
        crtUserDataEventFrankensteinBattleIdCodeNumber_Obsolete, crtUserDataEventHaveX2TokenCodeNumber_Obsolete,
        crtUserDataEventCDNSuffix_Obsolete, crtUserDataEventBattlePassTierCodeNumber_Obsolete,
        crtUserDataEventClaimFreePassCodeNumber_Obsolete, crtUserDataEventClaimBattlePassCodeNumber_Obsolete,
        crtUserDataEventClaimGoldenSkinCodeNumber_Obsolete, crtUserDataEventBattlePassTokenCodeNumber_Obsolete;
    // The mini-event text's blob key (MiniEventBlobKey).
    static inline int32_t crtUserDataMiniEventStoreDataCodeNumber;

    // The integer key of datum n (1 to 20) of the current event: the one its field ending CodeNumber
    // holds, and the legacy numbering its field ending CodeNumber_Obsolete holds.
    static int32_t CodeNumber(int32_t n)
    {
        return KX_USERDATA_KEY_EVENT_ROOT_V2 + maxFieldToSave * EventStatics::currentEventCodeNumer + n;
    }
    static int32_t CodeNumber_Obsolete(int32_t n)
    {
        return KX_USERDATA_KEY_EVENT_ROOT + maxFieldToSave_Obsolete * EventStatics::currentEventCodeNumer + n;
    }
    static int32_t MiniEventBlobKey()
    {
        return KX_USERDATA_KEY_MONKEY_EVENT_ROOT + EventStatics::currentMonkeyEventCodeNumer;
    }

    // Rebuilds every name and blob key (the segment suffix's and the mini-event's included) from
    // the identity held now: the one place keys are made.
    static void ReInitAllStaticVariables();
    // Back to the identity of a game that has read no served event yet (the built-in one, form 1,
    // no mini-event), its names and keys rebuilt: the next start-up reads its own, or none.
    static void ForgetServedEvent();
    // The week records of the mini-event number held now: read under its key (none stored: none
    // kept from another number), then made to agree with the week rules.
    static void ReloadMiniEventData();
};
