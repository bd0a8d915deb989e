#pragma once

// The settings of the running timed event and of the crossbow mini-event beside it: the built-in
// defaults, replaced by the event definition ("eventConfigs" in the game-constants bundle) when
// one is read. Which event the player's stored progress belongs to is remembered across runs
// under "crtEvtForm", "crtEvtCodeNumber" and "crtEvtCodeName", and the crossbow mini-event's number
// under "crtMonkeyEvtCodeNumber"; the store key names and blob keys built from them are
// LazyEventController's.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/time/DateTime.h"
#include "game/events/MiniEventInfo.h"

namespace engine {
class IResourceProvider;
}

// A store product of the event: the catalogue slot it takes, its id, its price in US dollars and
// what it grants ("type" and "value" of its definition entry).
struct EventBundleIAPInfo
{
    int32_t index = 0;
    std::string iap;
    float price = 0.0f;
    std::string rewardType;
    int32_t rewardValue = 0;
};

// A product that replaces a catalogue slot; the slot is also the id of the pack it grants.
struct EventBundleIAPInfoLite
{
    int32_t index = 0;
    std::string iap;
};

class EventStatics
{
public:
    // --- the event definition (defaults until one is read)
    // 1 box event, 2 rank event, 4 battle pass; 1, 2 and 4 keep progress of their own.
    static inline int32_t Form = 1;
    // The event's own window on the device clock (local wall-clock time, no zone).
    static inline engine::DateTime s_mStartEventTime{
        engine::DateTime::FromCivil(2017, 5, 29, 0, 0, 0, 0, engine::DateTimeKind::Local)};
    static inline engine::DateTime s_mEndEventTime{
        engine::DateTime::FromCivil(2017, 6, 11, 0, 0, 0, 0, engine::DateTimeKind::Local)};
    // The running event shows its full interface: its item texts and token effects take the event
    // colours below and its buttons the icons of its downloaded atlas.
    static inline bool FULL_UI = false;
    // The boss challenge of the event is on.
    static inline bool EVENT_BOSS_CHALLENGE = false;
    // The running event equips, or skins, the battle's zombies.
    static inline bool EVENT_EQUIP_FOR_ZOMBIE = false;
    static inline bool EVENT_SKIN_FOR_ZOMBIE = false;
    // The event decorates the battle maps with its own objects (its decoration table).
    static inline bool EVENT_DECOR_FOR_MAP = false;
    static inline std::string currentEventCodeName = "lazyevent";
    static inline std::string currentEventLogName = "MemorialDay2017";
    static inline int32_t currentEventCodeNumer = 0;
    static inline std::vector<EventBundleIAPInfo> iapInfos;
    static inline std::vector<EventBundleIAPInfoLite> dynamicIapInfos;
    static inline std::vector<EventBundleIAPInfo> staticSellingIapInfos;
    static inline std::string eventNameForNotificaion = "Memorial Day Event";
    static inline std::string eventTokenName = "Token";
    // File names of the event's data tables (LazyEventController loads them by form).
    static inline std::string currentFileNameDataEvent_Controller = "EventForm1_Controller";
    static inline std::string currentFileNameDataEvent_PercentRewardsNormal = "EventForm1_PercentRewardsNormal";
    static inline std::string currentFileNameDataEvent_PercentRewardsEpic = "EventForm1_PercentRewardsEpic";
    static inline std::string currentFileNameDataEvent_PercentRewardsValueNormal =
        "EventForm1_PercentRewardsValueNormal";
    static inline std::string currentFileNameDataEvent_PercentRewardsValueEpic = "EventForm1_PercentRewardsValueEpic";
    static inline std::string currentFileNameDataEvent2_Rank = "EventForm2_Rank";
    static inline std::string currentFileNameDataEvent2_Rewards = "EventForm2_Rewards";
    static inline std::string currentFileNameDataEvent4_Board = "EventForm4_Board";
    static inline std::string currentFileNameDataEvent4_Packs = "EventForm4_Packs";
    static inline std::string currentFileNameDataEvent4_Gachas = "EventForm4_Gachas";
    static inline std::string currentFileNameDataEvent_ZombieEquip = "EventEquip";
    static inline std::string currentFileNameDataEvent_ZombieEquipDetail = "EventEquipDetail";
    static inline std::string currentFileNameDataEvent_ZombieSkin = "EventSkin";
    // Zombie kinds (ZOMBIE_TYPE) that may carry the event's head item.
    static inline std::vector<int32_t> zombieHaveEquip{1, 14, 16, 17};
    // Chance in percent that an eligible zombie carries the head item.
    static inline int32_t PERCENT_PUMPKIN = 80;
    // The event's zombie item is a hat (a zombie with a hat of its own gets none), else a shield.
    static inline bool eventHatEquip = false;
    // Tokens a dying boss drops; the (chance, tokens) pairs of a killed zombie's drop, not set
    // while the fixed rates apply.
    static inline int32_t KILL_BOSS_TOKEN = 20;
    static inline std::optional<std::vector<int32_t>> KILL_ZOMBIE_TOKEN_DROP_RATE;
    // The skin-shop availability value of the skins this event gives (low 16 bits of the int).
    static inline uint16_t currentEventSkinID = 307;
    // The skin earned by playing the event and the one it sells.
    static inline std::string eventFarmGun = "XM1014";
    static inline int32_t eventFarmSkinId = 4;
    static inline engine::Color eventFarmSkinColorName = engine::Color::red();
    static inline std::string eventFarmSkinName = "Camo Benelli M4";
    static inline engine::Vector3 eventFarmSkinScale{0.35f, 0.35f, 0.35f};
    static inline int32_t eventFarmSkinNameSize = 110;
    static inline int32_t eventFarmSkinNamePos = 160;
    static inline std::string eventPayGun = "Sound Breaker";
    static inline int32_t eventPaySkinId = 3;
    static inline engine::Color eventPaySkinColorName = engine::Color::red();
    static inline std::string eventPaySkinName = "Camo Sound Breaker";
    static inline engine::Vector3 eventPaySkinScale{0.3f, 0.3f, 0.3f};
    static inline int32_t eventPaySkinNameSize = 130;
    static inline int32_t eventPaySkinNamePos = 175;
    static inline std::string eventFarmGun2 = "NA1";
    static inline std::string eventPayGun2 = "NA2";
    // The glove (picture name) the event gives.
    static inline std::string eventGlove = "HandHalloween";
    static inline int32_t loginRewardMoney = 3000;
    // Compound reward ids of further skins and gloves whose pictures are fetched ahead.
    static inline std::optional<std::vector<int32_t>> extra_skin_list;
    // The event item's pick-up effect and floating text: the one copy of the event's look that the
    // battle's texts and the gift layer both read.
    static inline engine::Color eventItemEffectColor1{1.0f, 201.0f / 255.0f, 69.0f / 255.0f, 1.0f};
    static inline engine::Color eventItemEffectColor2{1.0f, 235.0f / 255.0f, 189.0f / 255.0f, 1.0f};
    static inline engine::Color eventItemEffectColor3{1.0f, 151.0f / 255.0f, 105.0f / 255.0f, 1.0f};
    static inline int32_t purchaseIdSaleOffSkinPack1 = 148;
    static inline int32_t purchaseIdSaleOffSkinPack2 = 149;

    // --- the crossbow mini-event
    static inline std::string currentMonkeyEventLogName;
    static inline int32_t currentMonkeyEventCodeNumer = 0;
    // The gun and skin index whose pieces the mini-event gives, and that skin's picture scale.
    static inline std::string monkeyEventGunName;
    static inline int32_t monkeyEventSkinId = 0;
    static inline engine::Vector3 monkeyEventSkinScale{0.35f, 0.35f, 0.35f};
    static inline std::vector<EventBundleIAPInfo> monkeyEvtIapInfos;
    // The first product of the event, the mini event or the static selling with that id; null when
    // none has it.
    static const EventBundleIAPInfo* GetIAPProduct(std::string_view iap)
    {
        for (const std::vector<EventBundleIAPInfo>* list : {&iapInfos, &monkeyEvtIapInfos, &staticSellingIapInfos})
            for (const EventBundleIAPInfo& record : *list)
                if (record.iap == iap)
                    return &record;
        return nullptr;
    }
    static const EventBundleIAPInfoLite* GetIAPDynamicProduct(std::string_view iap)
    {
        for (const EventBundleIAPInfoLite& record : dynamicIapInfos)
            if (record.iap == iap)
                return &record;
        return nullptr;
    }
    // The mini-events of the current event, in the order of UserData::crossbowminieventdata.
    static inline std::vector<MiniEventInfo> miniEventInfos;

    // --- fixed file names (not part of the definition)
    static inline std::string currentFileNameDataEvent_EventObjectOnMap = "ConfigEventObjectPosition";
    static inline std::string currentFileNameDataEvent_BossChallengeReward = "SubEvent_Reward";
    static inline std::string currentFileNameDataEvent_BossChallengeConfigBattle = "SubEvent_ConfigBattle";
    static inline std::string currentFileNameDataEvent_BossChallengeConfigMission = "SubEvent_ConfigMission";
    static inline std::string currentFileNameDataEvent_BossChallengeConfigZombie = "SubEvent_ConfigZombie";
    static inline std::string currentFileNameDataEvent_BossChallengeConfigBattleBiasHealth =
        "SubEvent_ConfigBattleBiasHealth";
    static inline std::string currentFileNameDataEvent_BossChallengeConfigSkin = "SubEvent_Skin";

    // Reads and applies the definition "eventConfigs" of a bundle; nothing changes when the bundle
    // is absent or holds none.
    static void LoadConfig(engine::IResourceProvider* bundle);
    // The same on the definition's text; false (and nothing changed) when it is not a JSON object.
    static bool LoadConfigText(std::string_view json);
    // The crossbow mini-event's keys of a parsed definition ("MONKEY_EVENT_LOG_NAME" to
    // "MINI_EVENT_INFO").
    static void LoadMonkeyEventConfig(const nlohmann::json& config);
    // The entries of a product list, a slot-replacement list and a week list (JSON arrays).
    static std::vector<EventBundleIAPInfo> ConvertStringToListEventIAPInfo(std::string_view json);
    static std::vector<EventBundleIAPInfoLite> ConvertStringToListEventIAPInfoLite(std::string_view json);
    static std::vector<MiniEventInfo> ConvertStringToListEventTicketInfo(std::string_view json);

    // --- start-up settings of the content download (seconds), not event data
    static inline int32_t preCheckingBMDataStatus = 5;
    static inline int32_t checkingStatusTimeout = 120;
    static inline int32_t checkingStatusTimeoutExtra = 0;
    static inline int32_t realDownloadingTimeout = 100;
    static inline int32_t checkingStatusTimeoutExtraRealDownloading = 0;
    // The tips the content-download screen shows in turn, three seconds each.
    static inline const std::vector<std::string> staticTextLoadings = {
        "Boosters are vital in difficult missions.", "Upgrade armor to survive longer and kill them all!",
        "Finish all daily quests to earn gold bonus from HQ.", "Do main quests to rank up and unlock new guns.",
        "Weapon skins are much cooler and more powerful than the original ones."};
    // The identity under "crtEvtForm", "crtEvtCodeNumber", "crtEvtCodeName".
    static void SaveEventStaticInfoDB();
    // The mini-event's number, written with every save of its week records.
    static constexpr const char* kMiniEventCodeNumberKey = "crtMonkeyEvtCodeNumber";
    static void SaveMiniEventIdentity();
    // Restores each of the four that the store holds.
    static void LoadDefaultConfigFromDB();
    // Fetches the pictures of the skins and gloves of extra_skin_list that are not downloaded yet.
    static void CheckDownloadExtraSkin();

    // --- gun-skin effect resources ("eventAffectResource" of the first bundle, else the built-in
    // "DataEvents/eventAffectResource"; an event bundle's copy replaces them). Keys are gun picture
    // names; a skin list names the skin indexes whose resource lies in "DataEvents", a text array
    // holds per skin index a resource text (index 0, the gun's own look, empty). The gun code reads
    // the same tables (SkinAssets).
    using SkinEffectList = std::map<std::string, std::vector<int>, std::less<>>;
    using SkinEffectTexts = std::map<std::string, std::vector<std::string>, std::less<>>;
    static SkinEffectList& MaterialPathInfo;
    static SkinEffectList& FlameBulletInfo;
    static SkinEffectTexts& SoundBreakerLightInfo;
    static SkinEffectList& TrailBulletInfo;
    static SkinEffectList& CubeBulletInfo;
    static SkinEffectList& CifiEffectInfo;
    static inline SkinEffectList RingMaterialInfo;
    static SkinEffectTexts& BodyEffectInfo;
    static SkinEffectTexts& BulletEffectInfo;
    // Resource file name -> the skin bundle it lies in (gun picture name, "_", skin index); only
    // added to, never cleared.
    static inline std::map<std::string, std::string, std::less<>> skinEffectDataInfo;
    static void LoadSomethingPrerequisites();
    static void LoadConfigResourceAffects(engine::IResourceProvider* bundle);
    static void DoLoadAffectResourceConfig(std::string_view description);
    static SkinEffectList ConvertStringToDictionaryStringListInt(std::string_view json);
    static SkinEffectTexts ConvertStringToDictionaryStringArrayString(std::string_view json);
    static std::string FilterStringByMyRule(std::string_view text);

    // The text with every double quote removed.
    static std::string StringReplace(std::string_view text);
    // "RED", "GREEN" ... exactly in capitals; any other name is white.
    static engine::Color GetColorFromName(std::string_view name);
    // Three "numerator/denominator" texts for red, green and blue; nothing when one does not read.
    static std::optional<engine::Color> GetColorFromComplexStr(std::string_view r, std::string_view g,
                                                               std::string_view b);
    // A "numerator/denominator" text as its quotient; nothing without "/" or with a zero denominator.
    static std::optional<float> GetFloat(std::string_view text);
    // "dd/MM/yyyy HH:mm:ss" on the 24-hour clock; nothing when the text does not match.
    static std::optional<engine::DateTime> ParseEventDate(std::string_view text);
};

#include "game/events/LazyEventController.h"
