// The keys the running event's progress is saved under, and the identity that names them: the
// event's form, code number and code name, and the crossbow mini-event's number, remembered from
// one run to the next so that the saved progress is found before any definition is read.
#include "engine/kvstore/KeyValueStore.h"
#include "engine/log/Log.h"
#include "game/core/KSystem.h"
#include "game/events/LazyEventController.h"
#include "game/profile/EventStatics.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/ProfileSave.h"

// The three key strings are repeated as literals in LoadDefaultConfigFromDB, so a change here has
// to be made there too. Each save overwrites the previous event's identity. The mini-event number
// is not part of it and is stored by SaveMiniEventIdentity.
void EventStatics::SaveEventStaticInfoDB()
{
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    store.SetInt("crtEvtForm", Form);
    store.SetInt("crtEvtCodeNumber", currentEventCodeNumer);
    store.SetString("crtEvtCodeName", currentEventCodeName);
}

// Stored apart from the event's three values, so either identity can be saved without the other.
void EventStatics::SaveMiniEventIdentity()
{
    engine::KeyValueStore::Current().SetInt(kMiniEventCodeNumberKey, currentMonkeyEventCodeNumer);
}

// Each value is guarded by its own HasKey, so on a first run, or after a partial save, a value
// that was never stored keeps what the static already holds. Only the identity changes here:
// ReInitAllStaticVariables has to run afterwards for the loaded name and numbers to reach the key
// strings.
void EventStatics::LoadDefaultConfigFromDB()
{
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (store.HasKey("crtEvtForm"))
        Form = store.GetInt("crtEvtForm", Form);
    if (store.HasKey("crtEvtCodeNumber"))
        currentEventCodeNumer = store.GetInt("crtEvtCodeNumber", currentEventCodeNumer);
    if (store.HasKey("crtEvtCodeName"))
        currentEventCodeName = store.GetString("crtEvtCodeName", currentEventCodeName);
    // The week records are saved under the mini-event's number: without it they would be looked
    // for under another mini-event's key until the next definition is read.
    if (store.HasKey(kMiniEventCodeNumberKey))
        currentMonkeyEventCodeNumer = store.GetInt(kMiniEventCodeNumberKey, currentMonkeyEventCodeNumer);
}

// Puts the default identity back in memory. The values in the store are not rewritten here, so a
// later LoadDefaultConfigFromDB would bring back whatever was saved last.
void LazyEventController::ForgetServedEvent()
{
    EventStatics::Form = 1;
    EventStatics::currentEventCodeName = "lazyevent";
    EventStatics::currentEventCodeNumer = 0;
    EventStatics::currentMonkeyEventCodeNumer = 0;
    // Has to come last, because the keys are built from the values just set: the token key becomes
    // "lazyeventtokens" and the week records' key "0crossbowminieventstoredata".
    ReInitAllStaticVariables();
}

// Has to run after every change of the event's name or the mini-event's number; until then the
// keys still point at the previous event's progress. The suffixes are part of the saved data's
// names, so changing one leaves existing progress unread under the old key.
void LazyEventController::ReInitAllStaticVariables()
{
    const std::string& c = EventStatics::currentEventCodeName;
    crtUserDataEventTokenCode = c + "tokens";
    crtUserDataEventBattlePassToken = c + "BattlePassToken";
    crtUserDataEventIsPaidUserCode = c + "IsPaidUser";
    crtUserDataEventHadGetLoginReward = c + "hadGetLoginReward";
    crtUserDataEventHaveX2TokenCode = c + "HaveX2Token";
    // This suffix and the next differ in spelling and so name two separate entries; both must stay
    // letter for letter.
    crtUserDataEventFirstTimeEventCode = c + "FirsttTimeEvent";
    crtUserDataEventFirstTimeEventCode_Obsolete = c + "FisrtTimeEvent";
    crtUserDataEventSilverBoxOpenedCode = c + "SilverBO";
    crtUserDataEventGoldBoxOpenedCode = c + "GoldBO";
    crtUserDataEventSkinPackListPurchased = c + "skinPackListPurchased";
    crtUserDataEventClaimedRankReward = c + "claimedrewardrank";
    crtUserDataEventBattlePassTier = c + "BattlePassTier";
    crtUserDataEventClaimFreePass = c + "ClaimFreePass";
    crtUserDataEventClaimBattlePass = c + "ClaimBattlePass";
    crtUserDataEventClaimGoldenSkin = c + "ClaimGoldenSkin";
    crtUserDataEventClaimAllCounter = c + "ClaimAllRewardsCounter";
    crtUserDataEventFrankensteinScore = c + "frankensteinscore";
    crtUserDataEventFrankensteinBattleId = c + "frankensteinbattleid";
    crtUserDataEventClaimFrankensteinReward = c + "claimfrankensteinreward";
    crtUserDataEventQuestData = c + "eventQuestData";
    crtUserDataEventQuestDataClaimBigReward = c + "eventQuestData_ClaimBigReward";
    crtUserDataEventQuestDataNewFeature = c + "eventQuestData_NewFeature";
    crtUserDataEventSegmentSuffix = c + "segmentSuffix";
    // Built from the mini-event's number, not the event's name: number 7 gives
    // "7crossbowminieventstoredata". The week records therefore stay reachable when only the
    // event's name changes.
    crtUserDataMiniEventStoreData =
        std::to_string(EventStatics::currentMonkeyEventCodeNumer) + "crossbowminieventstoredata";

    // The blob keys, by entry number (the segment suffix's, entry 15, with the others).
    int32_t* const current[] = {&crtUserDataEventTokenCodeNumber,
                                &crtUserDataEventSilverBoxOpenedCodeNumber,
                                &crtUserDataEventGoldBoxOpenedCodeNumber,
                                &crtUserDataEventIsPaidUserCodeNumber,
                                &crtUserDataEventHadGetLoginRewardCodeNumber,
                                &crtUserDataEventSkinPackListPurchasedCodeNumber,
                                &crtUserDataEventQuestDataCodeNumber,
                                &crtUserDataEventQuestDataClaimBigRewardCodeNumber,
                                &crtUserDataEventQuestDataNewFeatureCodeNumber,
                                &crtUserDataEventClaimedRankRewardCodeNumber,
                                &crtUserDataEventFrankensteinScoreCodeNumber,
                                &crtUserDataEventClaimFrankensteinEventCodeNumber,
                                &crtUserDataEventFrankensteinBattleIdCodeNumber,
                                &crtUserDataEventHaveX2TokenCodeNumber,
                                &crtUserDataEventCDNSuffix,
                                &crtUserDataEventBattlePassTierCodeNumber,
                                &crtUserDataEventClaimFreePassCodeNumber,
                                &crtUserDataEventClaimBattlePassCodeNumber,
                                &crtUserDataEventClaimGoldenSkinCodeNumber,
                                &crtUserDataEventBattlePassTokenCodeNumber};
    // Same order as the list above, because one index fills both. A new key has to go to the same
    // position in each, with the loop's bound raised to match.
    int32_t* const obsolete[] = {&crtUserDataEventTokenCodeNumber_Obsolete,
                                 &crtUserDataEventSilverBoxOpenedCodeNumber_Obsolete,
                                 &crtUserDataEventGoldBoxOpenedCodeNumber_Obsolete,
                                 &crtUserDataEventIsPaidUserCodeNumber_Obsolete,
                                 &crtUserDataEventHadGetLoginRewardCodeNumber_Obsolete,
                                 &crtUserDataEventSkinPackListPurchasedCodeNumber_Obsolete,
                                 &crtUserDataEventQuestDataCodeNumber_Obsolete,
                                 &crtUserDataEventQuestDataClaimBigRewardCodeNumber_Obsolete,
                                 &crtUserDataEventQuestDataNewFeatureCodeNumber_Obsolete,
                                 &crtUserDataEventClaimedRankRewardCodeNumber_Obsolete,
                                 &crtUserDataEventFrankensteinScoreCodeNumber_Obsolete,
                                 &crtUserDataEventClaimFrankensteinEventCodeNumber_Obsolete,
                                 &crtUserDataEventFrankensteinBattleIdCodeNumber_Obsolete,
                                 &crtUserDataEventHaveX2TokenCodeNumber_Obsolete,
                                 &crtUserDataEventCDNSuffix_Obsolete,
                                 &crtUserDataEventBattlePassTierCodeNumber_Obsolete,
                                 &crtUserDataEventClaimFreePassCodeNumber_Obsolete,
                                 &crtUserDataEventClaimBattlePassCodeNumber_Obsolete,
                                 &crtUserDataEventClaimGoldenSkinCodeNumber_Obsolete,
                                 &crtUserDataEventBattlePassTokenCodeNumber_Obsolete};
    // Entry numbers start at 1 and array slots at 0, so entry 15 is written to slot 14,
    // crtUserDataEventCDNSuffix. The bound equals the length of both arrays.
    for (int32_t n = 1; n <= 20; ++n) {
        *current[n - 1] = CodeNumber(n);
        *obsolete[n - 1] = CodeNumber_Obsolete(n);
    }
    crtUserDataMiniEventStoreDataCodeNumber = MiniEventBlobKey();
}

// Replaces the records in memory with those saved under the current mini-event's key, so
// ReInitAllStaticVariables must have built that key first. When nothing is saved the list stays
// empty, which CheckMiniEventUserData takes as not made yet.
void LazyEventController::ReloadMiniEventData()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    // Records of another mini-event number stay in the store under their own key.
    system->userData.crossbowminieventdata.clear();
    if (engine::KeyValueStore::Current().HasKey(crtUserDataMiniEventStoreData))
        LoadMiniEventData(*system, crtUserDataMiniEventStoreData);
    CheckMiniEventUserData();
}

// Keeps the records in step with the week rules, which are matched by position: week 1 uses record
// 0. With 3 records for 4 rules the positions can't be relied on, so all are dropped and four new
// ones made; the weeks' earlier progress is lost.
void LazyEventController::CheckMiniEventUserData()
{
    KSystem* system = KSystem::instance();
    if (!system)
        return;
    std::vector<MiniEventStoreData>& records = system->userData.crossbowminieventdata;
    // While no rules are loaded there is no count to compare with, so loaded records are left
    // untouched.
    const std::vector<MiniEventInfo>& rules = EventStatics::miniEventInfos;
    // None yet: the mini-event screen makes them the first time it opens.
    if (rules.empty() || records.empty() || records.size() == rules.size())
        return;
    engine::Log::Warning("crossbow mini event {}: {} week records for {} weeks; the records start again",
                         EventStatics::currentMonkeyEventCodeNumer, records.size(), rules.size());
    records.clear();
    for (const MiniEventInfo& rule : rules) {
        MiniEventStoreData data;
        // Only the tickets are set, to the week's daily amount; the other fields keep their
        // defaults.
        data.ticket = rule.ticketperday;
        records.push_back(std::move(data));
    }
    // Reached only when the records were rebuilt; the early returns leave the flag as it was.
    system->isGameResourceChanged = true;
}
