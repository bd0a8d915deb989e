#pragma once

// Which timed event, and which crossbow mini-event, the player's stored progress belongs to, and
// the store key names and blob keys built from it. The event controllers choose the event and
// set these; the profile save and load only read them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/events/MiniEventInfo.h"

class EventStatics
{
public:
    // The event's form: 1, 2 and 4 keep progress of their own; others only the common fields.
    static inline int32_t Form = 1;
    static inline std::string currentEventCodeName = "lazyevent";
    static inline int32_t currentEventCodeNumer = 0;
    static inline int32_t currentMonkeyEventCodeNumer = 0;
    // The boss challenge of the event is on.
    static inline bool EVENT_BOSS_CHALLENGE = false;
    // The running event equips, or skins, the battle's zombies.
    static inline bool EVENT_EQUIP_FOR_ZOMBIE = false;
    static inline bool EVENT_SKIN_FOR_ZOMBIE = false;
    // The event decorates the battle maps with its own objects (its decoration table).
    static inline bool EVENT_DECOR_FOR_MAP = false;
    // The running event shows its full interface; its item texts then take this colour.
    static inline bool FULL_UI = false;
    static inline engine::Color eventItemEffectColor1{1.0f, 1.0f, 1.0f, 1.0f};
    // The event's zombie item is a hat (else a shield), worn by PERCENT_PUMPKIN percent of them.
    static inline bool eventHatEquip = true;
    static inline int32_t PERCENT_PUMPKIN = 0;
    // The mini-events of the current event, in the order of UserData::crossbowminieventdata.
    static inline std::vector<MiniEventInfo> miniEventInfos;

    // The identity under "crtEvtForm", "crtEvtCodeNumber", "crtEvtCodeName".
    static void SaveEventStaticInfoDB();
    // Restores each of the three that the store holds.
    static void LoadDefaultConfigFromDB();
};

// The names and numbers of the current event's saved fields.
class LazyEventController
{
public:
    static constexpr int32_t maxFieldToSave = 30;
    static constexpr int32_t maxFieldToSave_Obsolete = 20;
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ROOT = 34000;
    static constexpr int32_t KX_USERDATA_KEY_EVENT_ROOT_V2 = 1000000;
    static constexpr int32_t KX_USERDATA_KEY_MONKEY_EVENT_ROOT = 39000;

    // The event is inside its valid window; only then is its identity saved.
    static inline bool isValidEventTime = false;

    // Store key names: the code name followed by the field's suffix.
    static inline std::string crtUserDataEventTokenCode, crtUserDataEventBattlePassToken,
        crtUserDataEventIsPaidUserCode, crtUserDataEventHadGetLoginReward, crtUserDataEventHaveX2TokenCode,
        crtUserDataEventFirstTimeEventCode, crtUserDataEventSilverBoxOpenedCode, crtUserDataEventGoldBoxOpenedCode,
        crtUserDataEventSkinPackListPurchased, crtUserDataEventClaimedRankReward, crtUserDataEventBattlePassTier,
        crtUserDataEventClaimFreePass, crtUserDataEventClaimBattlePass, crtUserDataEventClaimGoldenSkin,
        crtUserDataEventClaimAllCounter, crtUserDataEventFrankensteinScore, crtUserDataEventFrankensteinBattleId,
        crtUserDataEventClaimFrankensteinReward, crtUserDataEventQuestData, crtUserDataEventSegmentSuffix,
        crtUserDataMiniEventStoreData;

    // Blob keys of the current event's entries (BlobKey of their entry number), and the same in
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

    // Blob key of entry n (1 to 20) of the current event, in the current and the legacy numbering.
    static int32_t BlobKey(int32_t n)
    {
        return KX_USERDATA_KEY_EVENT_ROOT_V2 + maxFieldToSave * EventStatics::currentEventCodeNumer + n;
    }
    static int32_t BlobKeyObsolete(int32_t n)
    {
        return KX_USERDATA_KEY_EVENT_ROOT + maxFieldToSave_Obsolete * EventStatics::currentEventCodeNumer + n;
    }
    static int32_t MiniEventBlobKey()
    {
        return KX_USERDATA_KEY_MONKEY_EVENT_ROOT + EventStatics::currentMonkeyEventCodeNumer;
    }

    // Rebuilds the names from the identity held now.
    static void ReInitAllStaticVariables();
};
