// The profile's keys in the key-value store: the one-pass writer and the reader, and the keys of
// the current timed event and mini-event.
#include <algorithm>
#include <bit>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "engine/kvstore/KeyValueStore.h"
#include "engine/kvstore/MemoryKeyValueStore.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/profile/EventStatics.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileEncodings.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/ProfileText.h"
#include "game/profile/UserDataFields.h"
#include "game/server/ServerConfigManager.h"

namespace PT = ProfileText;
using ProfileFields::UserDataRun;
using ProfileFields::UserDataRunToEnd;

namespace {

// A sentinel no stored text holds: a string read that returns it found another type.
constexpr std::string_view kNotText = "\x01\x02not-text";

// While ReadProfileKeys runs, every reader (also the event loaders' own) lists its unread keys here.
std::vector<std::string>* g_unreadKeys = nullptr;

// Gives the words that Expect puts into its error text. An empty optional stands for a key with no
// row, so it gets "nothing" rather than the text for an unreadable row.
const char* TypeName(std::optional<engine::KeyValueType> type)
{
    if (!type)
        return "nothing";
    switch (*type) {
    case engine::KeyValueType::Int:
        return "an int";
    case engine::KeyValueType::Float:
        return "a float";
    case engine::KeyValueType::String:
        return "text";
    case engine::KeyValueType::Unreadable:
        // Leaves the switch for the last return, which also answers for a value outside the four
        // named ones.
        break;
    }
    return "a row this version cannot read";
}

// Throws unless `key` holds one of the types.
void Expect(const engine::KeyValueStore& store, std::string_view key, std::initializer_list<engine::KeyValueType> types)
{
    // A key without a row gives an empty optional and fails here like a wrong type, so callers
    // that accept a missing key must test for it first, as ProfileKeyReader::Read does.
    const std::optional<engine::KeyValueType> type = store.TypeOf(key);
    if (type && std::find(types.begin(), types.end(), *type) != types.end())
        return;
    // The message names just the first type of the list, so callers put the type that is written
    // today first. A float under a key that takes text or an int reports "stored as a float, not
    // as text".
    throw ProfileTextError(fmt::format("stored as {}, not as {}", TypeName(type), TypeName(*types.begin())));
}

// Floats compare by their bits, as the store compares them.
bool SameValue(const engine::MemoryKeyValueStore::Value& a, const engine::MemoryKeyValueStore::Value& b)
{
    // Values of different types differ even when the numbers agree: int 1 is not float 1.0,
    // because writing one over the other would change the type of the row.
    if (a.index() != b.index())
        return false;
    // With == a NaN would differ from itself and look changed at each comparison, while 0.0 and
    // -0.0 would look equal although their stored bits differ.
    if (const float* real = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// The stored text of `key` when it holds one.
std::optional<std::string> StoredText(const engine::KeyValueStore& store, std::string_view key)
{
    // The sentinel is passed as the fallback, so getting it back means there was no text to read.
    // Stored empty text is a different result: it comes back as a present, empty string.
    std::string text = store.GetString(key, kNotText);
    if (text == kNotText)
        return std::nullopt;
    return text;
}

// An int kept as decimal text; an int stored by older versions reads as well.
int32_t ReadIntText(const engine::KeyValueStore& store, std::string_view key, int32_t current)
{
    // Text is tried first because IntText in the writer stores decimal text. When the row is no
    // text, the int read takes over, with the current value as its fallback.
    if (auto text = StoredText(store, key))
        return PT::StrictInt(*text);
    return store.GetInt(key, current);
}

// The 64-bit counterpart of ReadIntText, without the int fallback: a key that holds no text gives
// back the current value.
int64_t ReadLongText(const engine::KeyValueStore& store, std::string_view key, int64_t current)
{
    if (auto text = StoredText(store, key))
        return PT::StrictLong(*text);
    return current;
}

// An array read: empty text is the empty array, other text that gives no array does not read.
template <class T> std::vector<T> ArrayOrEmpty(std::optional<std::vector<T>> read, std::string_view text)
{
    // Two inputs are needed because a loader's empty optional is ambiguous. With text "" the
    // result is an empty array; with text "abc" and no array the throw reaches
    // ProfileKeyReader::Read, which leaves the field alone and lists the key.
    if (read)
        return std::move(*read);
    if (!text.empty())
        throw ProfileTextError(fmt::format("not an array \"{}\"", text));
    return {};
}

} // namespace

// ---- writer --------------------------------------------------------------------------------

ProfileKeyWriter::ProfileKeyWriter(engine::KeyValueStore& s, std::vector<std::string>* keys) : store(s), written(keys)
{}

// Adds the key to the caller's list of written keys, if one was given. Keys of the event part are
// left out, so whoever uses the list does not see them; WriteProfileKeys relies on this for rows
// named after an event or an offer.
void ProfileKeyWriter::Note(std::string_view key)
{
    if (written && !eventPart)
        written->emplace_back(key);
}

// Decides whether the stored row stays as it is. `kept` maps keys to the value a save would have
// written at an earlier moment, as WrittenNow builds it. While the pass still produces that same
// value, the field has not changed and the caller skips the store; otherwise the key goes into
// `overwritten` and the caller writes. Example: a key kept with int 0 is left alone while the pass
// writes 0, and is replaced once it writes 50.
bool ProfileKeyWriter::Keep(std::string_view key, const engine::MemoryKeyValueStore::Value& value)
{
    if (!kept)
        return false;
    auto it = kept->find(key);
    // A key that is not in the map is an ordinary one: it is written and not counted as
    // overwritten.
    if (it == kept->end())
        return false;
    // An entry without a value means the earlier pass did not write this key at all. Writing it
    // now is therefore a change, whatever the value.
    if (it->second && SameValue(*it->second, value))
        return true;
    overwritten.emplace_back(key);
    return false;
}

// Notes the key before asking Keep, so a key whose stored row is left alone still counts as part
// of this pass. Float and Text follow the same order.
void ProfileKeyWriter::Int(std::string_view key, int32_t value)
{
    Note(key);
    if (!Keep(key, value))
        store.SetInt(key, value);
}

void ProfileKeyWriter::Bool(std::string_view key, bool value)
{
    // Booleans share the int rows: true is 1 and false is 0. ProfileKeyReader::Bool takes 1 alone
    // as true, so the two must change together.
    Int(key, value ? 1 : 0);
}

void ProfileKeyWriter::Float(std::string_view key, float value)
{
    Note(key);
    if (!Keep(key, value))
        store.SetFloat(key, value);
}

void ProfileKeyWriter::Text(std::string_view key, std::string_view value)
{
    Note(key);
    // The value needs a std::string here, since a string_view does not convert to one implicitly.
    // Keep then compares the whole text.
    if (!Keep(key, std::string(value)))
        store.SetString(key, value);
}

// Stores the number as decimal text, 250 as "250". Passing through Text means the key is noted and
// compared with its kept value as text, not as an int.
void ProfileKeyWriter::IntText(std::string_view key, int32_t value)
{
    Text(key, std::to_string(value));
}

// The row types that can be read are int, float and text, and the int is 32 bits wide, so 64-bit
// values travel as decimal text. A float would lose the low digits of large tick counts.
void ProfileKeyWriter::LongText(std::string_view key, int64_t value)
{
    Text(key, std::to_string(value));
}

// ---- reader --------------------------------------------------------------------------------

ProfileKeyReader::ProfileKeyReader(const engine::KeyValueStore& s) : store(s) {}

// Runs `read` for a key that has a row and turns an exception into an entry in the failure lists.
// True means the row was there and `read` finished; false covers both a missing key and a failed
// one, so callers that must tell them apart have to look at failedKeys.
bool ProfileKeyReader::Read(std::string_view key, const std::function<void()>& read)
{
    // A missing key is normal, for example in a new profile: it is neither counted nor logged, and
    // the field keeps the value it had.
    if (!store.TypeOf(key))
        return false;
    try {
        // Thrown inside the try so that an unreadable row takes the same path as text that does
        // not parse, and `read` does not run on it.
        if (store.TypeOf(key) == engine::KeyValueType::Unreadable)
            throw ProfileTextError("a row of a type this version does not know");
        // The callbacks assign their field from a finished result. If the right-hand side throws,
        // the assignment has not happened and the default survives; a new callback should keep
        // that form and not fill a field piece by piece.
        read();
        return true;
    } catch (const std::exception& e) {
        // One unreadable key must not cost the player the rest of the profile: the field plays
        // with its default, and the saves keep the stored value until the game changes the field.
        ++failures;
        // failedKeys belongs to this reader alone. The shared list below also gathers the keys of
        // the other readers that ReadProfileKeys sets off, and it is null outside that pass.
        failedKeys.emplace_back(key);
        if (g_unreadKeys)
            g_unreadKeys->emplace_back(key);
        engine::Log::Error("saved profile: key \"{}\" does not read ({}); it plays with its default and stays "
                           "stored as it is",
                           key, e.what());
        return false;
    }
}

void ProfileKeyReader::Int(std::string_view key, int32_t& field)
{
    Read(key, [&] { field = IntOf(key); });
}

void ProfileKeyReader::Bool(std::string_view key, bool& field)
{
    // Any int other than 1 reads as false, so 0, 2 and -1 give the same result. A row of another
    // type throws in IntOf and leaves the field as it was.
    Read(key, [&] { field = IntOf(key) == 1; });
}

void ProfileKeyReader::Float(std::string_view key, float& field)
{
    Read(key, [&] {
        // An int row is refused rather than converted. Without the check, GetFloat could fall back
        // to the field's own value and the mismatch would go unnoticed.
        Expect(store, key, {engine::KeyValueType::Float});
        field = store.GetFloat(key, field);
    });
}

void ProfileKeyReader::Text(std::string_view key, std::string& field)
{
    Read(key, [&] { field = String(key); });
}

void ProfileKeyReader::IntText(std::string_view key, int32_t& field)
{
    Read(key, [&] {
        // Both forms are accepted, as ReadIntText handles both. Text stands first because it is
        // what the writer stores and what the error message should name.
        Expect(store, key, {engine::KeyValueType::String, engine::KeyValueType::Int});
        field = ReadIntText(store, key, field);
    });
}

void ProfileKeyReader::LongText(std::string_view key, int64_t& field)
{
    Read(key, [&] {
        // Unlike IntText, an int row is an error here: ReadLongText has no way to read one and
        // would quietly return the current value.
        Expect(store, key, {engine::KeyValueType::String});
        field = ReadLongText(store, key, field);
    });
}

// Reads text or throws, so it belongs inside a callback given to Read. Called outside one, a
// missing key or a row of another type would send the exception to the caller. IntOf works the
// same way for ints.
std::string ProfileKeyReader::String(std::string_view key) const
{
    Expect(store, key, {engine::KeyValueType::String});
    return store.GetString(key);
}

int32_t ProfileKeyReader::IntOf(std::string_view key) const
{
    Expect(store, key, {engine::KeyValueType::Int});
    return store.GetInt(key);
}

// ---- the event keys ------------------------------------------------------------------------
// (their names and the event identity are built in game/events/EventKeys.cpp)

namespace {

// Writes the part of the profile that belongs to the current timed event. The form decides which
// fields are stored, and LoadEventDataInfos branches on the same form with the same keys, so a
// field added to one needs its partner in the other.
void WriteEventKeys(KSystem& k, ProfileKeyWriter& w)
{
    using L = LazyEventController;
    const UserData& u = k.userData;
    const int32_t form = EventStatics::Form;
    // From here to the reset at the end, Note skips the keys. The list writers take `k` and reach
    // the writer through k.profileKeyWriter, so the flag covers them because WriteProfileKeys has
    // set that pointer to this same writer.
    w.eventPart = true;
    if (L::isValidEventTime)
        EventStatics::SaveEventStaticInfoDB();
    // One field, two keys: form 4 keeps its token count under a key of its own. The loader makes
    // the same choice, and a mismatch would read the count of another form.
    w.IntText(form == 4 ? L::crtUserDataEventBattlePassToken : L::crtUserDataEventTokenCode, u.lazyEventTokens);
    w.Bool(L::crtUserDataEventIsPaidUserCode, u.isLazyEventPaidUser);
    w.Bool(L::crtUserDataEventHadGetLoginReward, u.hadGetLoginReward);
    w.Bool(L::crtUserDataEventHaveX2TokenCode, u.havex2Token);
    w.Bool(L::crtUserDataEventFirstTimeEventCode, u.firstTimeEvent);
    // Lists are written also when empty: an emptied list must not come back from an older save.
    if (form == 1) {
        w.Int(L::crtUserDataEventSilverBoxOpenedCode, u.SilverBoxOpened);
        w.Int(L::crtUserDataEventGoldBoxOpenedCode, u.GoldenBoxOpened);
        SaveListInt(k, L::crtUserDataEventSkinPackListPurchased, u.skinPackListPurchased);
    } else if (form == 2) {
        SaveListInt(k, L::crtUserDataEventClaimedRankReward, u.claimRankRewardEvent2);
    } else if (form == 4) {
        w.Int(L::crtUserDataEventBattlePassTier, u.battlePassTier);
        SaveListInt(k, L::crtUserDataEventClaimFreePass, u.claimFreePass);
        SaveListInt(k, L::crtUserDataEventClaimBattlePass, u.claimBattlePass);
        SaveListInt(k, L::crtUserDataEventClaimGoldenSkin, u.goldenSkinClaimInEvent);
        w.Int(L::crtUserDataEventSilverBoxOpenedCode, u.SilverBoxOpened);
        w.Int(L::crtUserDataEventGoldBoxOpenedCode, u.GoldenBoxOpened);
        w.Int(L::crtUserDataEventClaimAllCounter, u.claimAllRewardsCounter);
    }
    // The keys from here on do not depend on the form and are written for each of them.
    w.Int(L::crtUserDataEventFrankensteinScore, u.lazyEventFrankensteinScore);
    w.Int(L::crtUserDataEventFrankensteinBattleId, u.frankensteinBattelId);
    SaveListInt(k, L::crtUserDataEventClaimFrankensteinReward, u.claimRewardFrankensteinEvent);
    // An empty suffix writes no row, so a row already stored under this key is left as it is.
    if (!u.lazyEventCDNSuffix.empty())
        w.Text(L::crtUserDataEventSegmentSuffix, u.lazyEventCDNSuffix);
    // Without this reset, the keys written later in the pass would be missing from the list of
    // written keys.
    w.eventPart = false;
}

// The second event block of the pass, written after the loot boxes. The quest data is stored for
// form 1 alone, matching the loader, while the mini-event data and its identity are stored
// whatever the form.
void WriteEventTasksAndMiniEvent(KSystem& k, ProfileKeyWriter& w)
{
    using L = LazyEventController;
    const UserData& u = k.userData;
    w.eventPart = true;
    if (EventStatics::Form == 1)
        SaveEventQuestData(k, L::crtUserDataEventQuestData, u.eventQuestData);
    SaveMiniEventData(k, L::crtUserDataMiniEventStoreData, u.crossbowminieventdata);
    EventStatics::SaveMiniEventIdentity();
    w.eventPart = false;
}

} // namespace

// Reads the fields of the current event from the current store. Most are first set to their
// defaults, because the UserData may still hold another event's values and a missing key would
// leave those in place. It makes its own reader, so during ReadProfileKeys its failures reach the
// caller through g_unreadKeys; called on its own, they are just logged and kept in that local
// reader.
void LoadEventDataInfos(KSystem& system)
{
    using L = LazyEventController;
    UserData& u = system.userData;
    ProfileKeyReader r(engine::KeyValueStore::Current());
    const int32_t form = EventStatics::Form;
    // Clears before reading, so a missing or unreadable key gives an empty list and not the
    // entries from before. The helper of the same name in ReadProfileKeys does not clear, since
    // there the present value is the default to keep.
    const auto list = [&](const std::string& key, std::vector<int32_t>& field) {
        field.clear();
        r.Read(key, [&] { field = LoadListInt(key); });
    };
    u.lazyEventTokens = 0;
    r.IntText(form == 4 ? L::crtUserDataEventBattlePassToken : L::crtUserDataEventTokenCode, u.lazyEventTokens);
    u.isLazyEventPaidUser = u.hadGetLoginReward = u.havex2Token = false;
    // This flag starts as true, unlike the three above: an event without a stored row counts as
    // entered for the first time.
    u.firstTimeEvent = true;
    r.Bool(L::crtUserDataEventIsPaidUserCode, u.isLazyEventPaidUser);
    r.Bool(L::crtUserDataEventHadGetLoginReward, u.hadGetLoginReward);
    r.Bool(L::crtUserDataEventHaveX2TokenCode, u.havex2Token);
    // The older key is read first so that the newer one wins when both exist. Old 0 with no new
    // row gives false; old 0 with new 1 gives true.
    r.Bool(L::crtUserDataEventFirstTimeEventCode_Obsolete, u.firstTimeEvent);
    r.Bool(L::crtUserDataEventFirstTimeEventCode, u.firstTimeEvent);
    // Just the fields of the active form are reset and read. Those of the other forms keep
    // whatever they hold in memory.
    if (form == 1) {
        u.SilverBoxOpened = u.GoldenBoxOpened = 0;
        r.Int(L::crtUserDataEventSilverBoxOpenedCode, u.SilverBoxOpened);
        r.Int(L::crtUserDataEventGoldBoxOpenedCode, u.GoldenBoxOpened);
        list(L::crtUserDataEventSkinPackListPurchased, u.skinPackListPurchased);
    } else if (form == 2) {
        list(L::crtUserDataEventClaimedRankReward, u.claimRankRewardEvent2);
    } else if (form == 4) {
        u.battlePassTier = 0;
        r.Int(L::crtUserDataEventBattlePassTier, u.battlePassTier);
        list(L::crtUserDataEventClaimFreePass, u.claimFreePass);
        list(L::crtUserDataEventClaimBattlePass, u.claimBattlePass);
        list(L::crtUserDataEventClaimGoldenSkin, u.goldenSkinClaimInEvent);
        u.SilverBoxOpened = u.GoldenBoxOpened = u.claimAllRewardsCounter = 0;
        r.Int(L::crtUserDataEventSilverBoxOpenedCode, u.SilverBoxOpened);
        r.Int(L::crtUserDataEventGoldBoxOpenedCode, u.GoldenBoxOpened);
        r.Int(L::crtUserDataEventClaimAllCounter, u.claimAllRewardsCounter);
    }
    u.lazyEventFrankensteinScore = u.frankensteinBattelId = 0;
    r.Int(L::crtUserDataEventFrankensteinScore, u.lazyEventFrankensteinScore);
    r.Int(L::crtUserDataEventFrankensteinBattleId, u.frankensteinBattelId);
    list(L::crtUserDataEventClaimFrankensteinReward, u.claimRewardFrankensteinEvent);
    // The quest data is not cleared beforehand: without a readable row the tasks already in memory
    // stay.
    if (form == 1)
        r.Read(L::crtUserDataEventQuestData,
               [&] { u.eventQuestData = LoadEventQuestData(system, L::crtUserDataEventQuestData); });
    // No reset here either, so a missing row leaves the current suffix in place.
    r.Text(L::crtUserDataEventSegmentSuffix, u.lazyEventCDNSuffix);
}

// ---- the whole profile ---------------------------------------------------------------------

// --- video-ad counters: six of the seven are kept (the battles since the world-map offer are not)
void VideoAdsInfo::SaveData(ProfileKeyWriter& w) const
{
    // The key texts are repeated in LoadData and must stay the same in both, otherwise a counter
    // is saved under one name and looked for under another.
    w.Int("AI_adsWorldMap", adsWorldMap);
    w.Int("AI_adsSpin", adsSpin);
    w.Int("AI_adsReSpawn", adsReSpawn);
    w.Int("AI_adsDoubReward", adsDoubReward);
    w.Int("AI_viewAdsCount", viewAdsCount);
    w.Int("AI_adsFailedBattle", adsFailedBattle);
}

// Each counter keeps its present value when its key is missing or does not read, as Int leaves the
// field untouched then.
void VideoAdsInfo::LoadData(ProfileKeyReader& r)
{
    r.Int("AI_adsWorldMap", adsWorldMap);
    r.Int("AI_adsSpin", adsSpin);
    r.Int("AI_adsReSpawn", adsReSpawn);
    r.Int("AI_adsDoubReward", adsDoubReward);
    r.Int("AI_viewAdsCount", viewAdsCount);
    r.Int("AI_adsFailedBattle", adsFailedBattle);
}
// --- end video-ad counters

void WriteProfileKeys(KSystem& k, ProfileKeyWriter& w)
{
    // Not const: the pass also changes the profile, since the free-spin countdowns below are moved
    // on to the present moment.
    UserData& u = k.userData;
    // The collection writers go through this pass while it runs.
    struct Route
    {
        // Puts back the writer that was set before, also when the pass ends with an exception.
        // Otherwise `k` would keep a pointer to a writer that may be gone. Restoring the earlier
        // value instead of null lets one pass run inside another.
        KSystem& k;
        ProfileKeyWriter* before;
        ~Route() { k.profileKeyWriter = before; }
    } route{k, k.profileKeyWriter};
    // Set after `route` has saved the old pointer; the other way round, the destructor would put
    // back this pass's own writer.
    k.profileKeyWriter = &w;

    // Free-spin countdowns are brought up to date before they are stored.
    const float now = engine::Time::realtimeSinceStartup();
    // New entries start at `now`, so no time has passed for them yet. Starting at 0 would take the
    // whole running time of the process off a countdown that has just been added.
    if (k.lastRealTimeFreeSpin.size() < u.remainFreeSpinTime.size())
        k.lastRealTimeFreeSpin.resize(u.remainFreeSpinTime.size(), now);
    for (size_t i = 0; i < u.remainFreeSpinTime.size(); ++i) {
        // Takes off the seconds since the last update and moves the mark to `now`, so the next
        // save does not take the same seconds off again. With 300 left, a mark of 100 and `now` at
        // 160, 240 remain; with 30 left the result stops at 0. Finished countdowns are skipped.
        if (u.remainFreeSpinTime[i] > 0.0f) {
            u.remainFreeSpinTime[i] = std::max(0.0f, u.remainFreeSpinTime[i] - (now - k.lastRealTimeFreeSpin[i]));
            k.lastRealTimeFreeSpin[i] = now;
        }
    }

    // The plain fields go in runs of the field table, between the keys written by hand.
    const auto write = [&](ProfileFields::Fields<UserData> run) { ProfileFields::Write(run, u, w); };
    write(UserDataRun(&UserData::udid, &UserData::isGet14DayOffReward));
    // This run's first arrival on the world map; before that, the time read at start, so a save
    // made earlier in the run does not lose the last playing time.
    w.LongText("lastLocalTimePlaying", k.lastplayinglocaltime != 0 ? k.lastplayinglocaltime : u.lastLocalTimePlaying);
    write(UserDataRun(&UserData::tutorialStep, &UserData::GunTrialSkin));
    SaveListInt(k, "MissionTriggerTrial", u.MissionTriggerTrial);
    write(UserDataRun(&UserData::DateTriggerMission, &UserData::TimeDetectUserViewAds));
    SaveDictionaryIntInt(k, "EndlessGunUsed", u.EndlessGunUsed);
    SaveDictionaryIntIntArray(k, "EndlessGunUsed_v2", u.EndlessGunUsed_v2);
    SaveDictionaryIntInt(k, "challengeMode_missions", u.challengeMode_missions);
    SaveListInt(k, "CutSceneMapPlayed", u.CutSceneMapPlayed);
    SaveDictionaryIntInt(k, "inventory", u.inventory);
    SaveDictionaryIntInt(k, "unlockinventory", u.unlockinventory);
    SaveDictionaryIntInt(k, "ammoInventory", u.ammoInventory);
    SaveDictionaryIntInt(k, "equipedItems", u.equipedItems);
    // SaveMission gets neither `k` nor the writer, so its key is noted by hand. Without this line
    // the key would be missing from the list of written keys.
    w.Note("dicMissionV2");
    SaveMission("dicMissionV2", u.dicMission());
    SaveDictionaryIntInfoArmor(k, "armor", u.armor);
    SaveDictionaryIntInt(k, "inventoryBoostItem", u.inventoryBoostItem);
    write(UserDataRun(&UserData::dataEvent));
    SaveDictionaryStringInt(k, "eventItems", u.eventItems);
    write(UserDataRun(&UserData::curArmor));
    SaveListInt(k, "listAchievementId", u.listAchievedId);
    SaveListInt(k, "listBattleWaitInit", u.listBattleWaitInit);
    // Absent until their managers set them up: then the stored ones are kept.
    if (u.currAchievementData)
        SaveAchievementData(k, "currAchievementData", *u.currAchievementData);
    if (u.currAchievementActive)
        SaveAchievementActive(k, "currAchievementActive", *u.currAchievementActive);
    write(UserDataRun(&UserData::levelQuestMission, &UserData::currSkull));
    if (u.questMissionData)
        SaveQuestMissionData(k, "questMissionData", *u.questMissionData);
    SaveQuestReceivedStatus(k, "questReceivedStatus", u.questReceivedStatus);
    SaveDictionaryIntInt(k, "questLoopCount", u.questLoopCount);
    SaveDictionaryIntInt(k, "achievementLoopCount", u.achievementLoopCount);
    SaveIntArrayData(k, "numOfFreeSpin", u.numOfFreeSpin);
    SaveLongArrayData(k, "lastTimeFreeSpin", u.lastTimeFreeSpin);
    SaveFloatArrayData(k, "remainFreeSpinTime", u.remainFreeSpinTime);
    write(UserDataRun(&UserData::lastTimeOpenPromoPack, &UserData::isShowingPromoPack));
    w.Int("curPromo_v2", u.curPromo());
    write(UserDataRun(&UserData::curPromoRepeat_, &UserData::watchedVideoCount));
    SaveListInt(k, "boughtPromoPack", u.boughtPromoPack);
    SaveListInt(k, "boughtMoneyCount", u.boughtMoneyCount);
    SaveDictionaryRecommendInfo(k, "boughtRecommendPack", u.boughtRecommendPack);
    SaveDictionaryRecommendInfo(k, "ignoredRecommendPack", u.ignoredRecommendPack);
    SaveDictionaryIntInt(k, "boughtLimitedPacks", u.boughtLimitedPacks);
    SaveDictionaryIntLong(k, "serverTimeStartDailyPacks", u.serverTimeStartDailyPacks);
    SaveDictionaryIntLong(k, "localTimeStartDailyPacks", u.localTimeStartDailyPacks);
    SaveDictionaryIntLong(k, "localTimeLastDailyPacks", u.localTimeLastDailyPacks);
    SaveDictionaryIntLong(k, "inventoryBoostItemTrialTime", u.inventoryBoostItemTrialTime);
    SaveDictionaryIntInt(k, "inventoryBoostItemTrialReason", u.inventoryBoostItemTrialReason);
    SaveDictionaryIntInt(k, "inventoryBoostItemTimeOfPlay", u.inventoryBoostItemTimeOfPlay);
    SaveDictionaryStringInt(k, "gunSkinInfo", u.gunSkinInfo);
    SaveDictionaryStringSkinData(k, "gunSkinData", u.gunSkinData);
    // The event block sits inside the pass, after the route is set up, because its list writers
    // depend on k.profileKeyWriter.
    WriteEventKeys(k, w);
    write(UserDataRun(&UserData::skipEventPopupToday, &UserData::receiveMilestone03));
    SaveIntArrayData(k, "playFreeSpinCounter", u.playFreeSpinCounter);
    SaveIntArrayData(k, "playGoldSpinCounter", u.playGoldSpinCounter);
    write(UserDataRun(&UserData::langUse, &UserData::dayGetFreeFB));
    SaveListString(k, "usedGiftCode", u.usedGiftCode);
    write(UserDataRun(&UserData::sessionId, &UserData::firstStartTime));
    // From here to the gift-code lock the values live in KSystem and not in UserData, so the field
    // table cannot carry them. A new one needs a line here and one in ReadProfileKeys.
    w.LongText("playingTimeInMin", k.playingTimeInMin);
    w.Int("playingTimeInDay", k.playingTimeInDay);
    w.LongText("serverTimeStartPlayingGame", k.serverTimeStartPlayingGame);
    w.Int("playingSession", k.playingSession);
    w.Int("playingFailed", k.playingFailed);
    w.Bool("isPurchasedGold", k.isPurchasedGold);
    w.Int("purchasedCount", k.purchasedCount);
    w.Text("prevPurchased", k.prevPurchased);
    w.Int("enterGiftCodeFailed", k.enterGiftCodeFailed);
    // The lock as a wall-clock time: process time starts again at 0 with every run.
    w.LongText("realTimeLockGiftCode", GiftCodeLockEndTicks(k));
    write(UserDataRun(&UserData::dataPreviewZombie));
    SaveDictionaryIntString(k, "inventoryOverHeat", u.inventoryOverHeat);
    write(UserDataRun(&UserData::moneyGameRewardLimit));
    SaveDailyQuestData(k, "dailyQuestData", u.dailyQuestData);
    SaveLootBoxData(k, "lootBoxData", u.lootboxs);
    WriteEventTasksAndMiniEvent(k, w);
    u.dicVideoAdsInfo.SaveData(w);
    write(UserDataRun(&UserData::isNewAdsWordMap, &UserData::abTesting_ddsdk_user_id));
    SaveDictionaryStringString(k, "abTestingInfo", u.abTestingInfo);
    SaveDictionaryStringString(k, "firebaseAbTestingInfo", u.firebaseAbTestingInfo);
    write(UserDataRun(&UserData::isTriggerBannerAdsStart));
    // The friend list is optional. While it is absent nothing is written and the stored row stays;
    // ReadProfileKeys creates it, so saves after a load do write the key.
    if (u.friendlist)
        w.Text("FriendInvited", u.friendlist->strInvitedList);
    write(UserDataRun(&UserData::IsGetRewards5FriendsFB, &UserData::IsGetRewards10FriendsFB));
    SaveIntArrayData(k, "getRewardsFriendsInfo", u.getRewardsFriendsInfo);
    write(UserDataRun(&UserData::numOfOtherFriend));
    SaveListString(k, "otherInviterList", u.otherInviterList);
    write(UserDataRun(&UserData::IsGetGoldFor1stLoginFB, &UserData::isReqLoginFacebook));
    w.Int("CMPlayedPerDayCounter", k.playedChallengeModeCounterPerday);
    w.Int("CMBoughtChallengeTurnCounterPerDay", k.boughtChallengeTurnCounterPerday);
    if (ServerConfigManager::hasSpecialOfferFromServer) {
        w.eventPart = true; // named after the offer: a reset leaves them, like the event keys
        // The offer's code is part of the key, so each code has its own pair of purchase flags.
        // With the code "A7" the rows are "SpOffer1A7" and "SpOffer2A7", and another code does not
        // touch them.
        w.Bool("SpOffer1" + ServerConfigManager::currentSpecialOfferCode, u.isBoughtCurrentSpeicalOfferPack1);
        w.Bool("SpOffer2" + ServerConfigManager::currentSpecialOfferCode, u.isBoughtCurrentSpeicalOfferPack2);
        w.eventPart = false;
    }
    if (ServerConfigManager::hasSpecialOfferForm2FromServer) {
        w.eventPart = true;
        // The second kind of offer has its own prefix, so the same code used for both kinds gives
        // different rows.
        w.Bool("F2Offer1" + ServerConfigManager::currentSpecialOfferForm2Code, u.isBoughtCurrentSpeicalOfferForm2Pack1);
        w.Bool("F2Offer2" + ServerConfigManager::currentSpecialOfferForm2Code, u.isBoughtCurrentSpeicalOfferForm2Pack2);
        w.eventPart = false;
    }
    write(UserDataRun(&UserData::isFeedBackSniper));
    SaveListInt(k, "listHandSkin", u.listHandSkin);
    write(UserDataRun(&UserData::curHandSkin));
    w.Int("trk_totalGolds", k.trk_totalGolds);
    w.Int("trk_totalCashes", k.trk_totalCashes);
    w.Int("trk_totalGrenades", k.trk_totalGrenades);
    w.Int("trk_totalAidKits", k.trk_totalAidKits);
    w.Int("trk_totalEndlessPlayedCounter", k.trk_totalEndlessPlayedCounter);
    w.Int("trk_totalChallengePlayedCounter", k.trk_totalChallengePlayedCounter);
    w.Int("trk_totalMainMissionPlayedCounter", k.trk_totalMainMissionPlayedCounter);
    w.Int("trk_totalSessionPerDay", k.trk_totalSessionPerDay);
    w.Int("trk_totalGrenadesUsed", k.trk_totalGrenadesUsed);
    w.Int("trk_totalAidKitUsed", k.trk_totalAidKitUsed);
    w.Int("trk_totalSkipQuest", k.trk_totalSkipQuest);
    w.Int("trk_totalCompletedDailyQuest", k.trk_totalCompletedDailyQuest);
    w.Int("trk_totalRebornCounter", k.trk_totalRebornCounter);
    w.LongText("trk_timeSpanToEnterGame", k.trk_timeSpanToEnterGame);
    write(UserDataRun(&UserData::lifeIAPCounter, &UserData::countClickAR));
    w.Bool("restoredPurchase", k.isUsedRestoreNonConsumablePurchaseInThisDevice);
    w.Int("requestLoginFBCounter", k.popupRequestLoginFacebookTimelifeCounter);
    w.LongText("timerecordToPlayingGame", k.timeToPlayingGameRecordOnceAtBeginning);
    w.Int("sessionPlayingGamePerDay", k.sessionPlayingGamePerDay);
    write(UserDataRunToEnd(&UserData::crtMonkeyCode));
}

// Loads the profile from the current store into `k` and its UserData and returns how many keys
// could not be read, handing their names to `unread` if it is given. A key that is missing or
// fails leaves the value already in memory, so the defaults must be in place before the call. The
// order matters where a later step uses an earlier result, as with the event keys and the skin
// repair.
int ReadProfileKeys(KSystem& k, std::vector<std::string>* unread)
{
    UserData& u = k.userData;
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    ProfileKeyReader r(store);
    std::vector<std::string> unreadKeys;
    // Points the shared list at a local vector for the length of this call, so the readers that
    // other functions make report here as well.
    g_unreadKeys = &unreadKeys;
    struct Stop
    {
        // Runs on an exception too, so the global pointer does not outlive the vector. It sets
        // null rather than an earlier value, which means that one read pass must not start inside
        // another.
        ~Stop() { g_unreadKeys = nullptr; }
    } stop;
    // Throws when the row is not text, so it is used inside Read callbacks, where the exception
    // turns into a listed key.
    const auto text = [&](std::string_view key) { return r.String(key); };
    const auto list = [&](std::string_view key, std::vector<int32_t>& field) {
        r.Read(key, [&] { field = LoadListInt(key); });
    };
    // The raw text goes along with the parsed array so that ArrayOrEmpty can tell a stored empty
    // array from text that is no array.
    const auto intArray = [&](std::string_view key, std::vector<int32_t>& field) {
        r.Read(key, [&] { field = ArrayOrEmpty(LoadIntArrayData(key), text(key)); });
    };
    // When the loader returns no map, value_or puts the field's own value back, so the defaults
    // are not replaced by an empty map.
    const auto intMap = [&](std::string_view key, std::map<int32_t, int32_t>& field) {
        r.Read(key, [&] { field = LoadDictionaryIntInt(key).value_or(field); });
    };
    const auto longMap = [&](std::string_view key, std::map<int32_t, int64_t>& field) {
        r.Read(key, [&] { field = LoadDictionaryIntLong(key).value_or(field); });
    };

    // These two start again with every run unless the store holds them.
    u.isNewAdsWordMap = true;
    u.isTriggerBannerAdsStart = false;
    // The rank and the rank-quest level are read as stored, whatever the order of the keys: the
    // quest level's setter would set the rank to the quest level. The rank's setter then works
    // out what the rank gives (before the map it grants nothing).
    ProfileFields::Read(ProfileFields::kUserData, u, r);
    k.level(u.level);
    // A stored negative amount becomes 0, so -50 loads as 0.
    u.gameMoney = std::max(u.gameMoney, 0);
    // Goes through the setter, and just when the row was read, so a missing key does not run the
    // setter on a default. The skull count and the promo repeat below follow the same pattern.
    int32_t value = u.XP;
    if (r.Read("XP", [&] { value = r.IntOf("XP"); }))
        k.XP(value);
    // The current sniper mission counts from 1; a stored 0 or a negative number is raised to it.
    if (u.CurMissionSniper <= 0)
        u.CurMissionSniper = 1;
    list("MissionTriggerTrial", u.MissionTriggerTrial);
    intMap("EndlessGunUsed", u.EndlessGunUsed);
    // Turns the older map of plain counts into the newer one of pairs, with the count in front:
    // gun 12 with 5 uses becomes {5, 0}. The old map is then emptied, so memory holds the counts
    // in one place.
    if (!u.EndlessGunUsed.empty()) {
        u.EndlessGunUsed_v2.clear();
        for (const auto& [gun, count] : u.EndlessGunUsed)
            u.EndlessGunUsed_v2[gun] = {count, 0};
        u.EndlessGunUsed.clear();
    }
    // Read after the conversion on purpose: a stored map in the new form replaces the converted
    // one, and the converted one stays when there is no such row.
    r.Read("EndlessGunUsed_v2",
           [&] { u.EndlessGunUsed_v2 = LoadDictionaryIntIntArray("EndlessGunUsed_v2").value_or(u.EndlessGunUsed_v2); });
    intMap("challengeMode_missions", u.challengeMode_missions);
    list("CutSceneMapPlayed", u.CutSceneMapPlayed);
    intMap("inventory", u.inventory);
    intMap("unlockinventory", u.unlockinventory);
    intMap("ammoInventory", u.ammoInventory);
    intMap("equipedItems", u.equipedItems);
    r.Read("armor", [&] { u.armor = LoadDictionaryIntInfoArmor("armor").value_or(u.armor); });
    // The defaults go in first and the stored entries are loaded over them. The work happens in a
    // local map that is moved into the profile at the end, so a failure halfway leaves the old
    // inventory whole.
    r.Read("inventoryBoostItem", [&] {
        std::map<int32_t, int32_t> boosts;
        InitDefaultBoost(k, boosts);
        LoadDictionaryBoost(boosts, "inventoryBoostItem");
        u.inventoryBoostItem = std::move(boosts);
    });
    r.Read("eventItems", [&] { u.eventItems = LoadDictionaryStringInt("eventItems").value_or(u.eventItems); });
    list("listAchievementId", u.listAchievedId);
    list("listBattleWaitInit", u.listBattleWaitInit);
    r.Read("currAchievementData", [&] { u.currAchievementData = LoadAchievementData("currAchievementData"); });
    r.Read("currAchievementActive", [&] { u.currAchievementActive = LoadAchievementActive("currAchievementActive"); });
    value = u.currSkull;
    if (r.Read("currSkull", [&] { value = r.IntOf("currSkull"); }))
        k.currSkull(value);
    r.Read("questMissionData", [&] { u.questMissionData = LoadQuestMissionData("questMissionData"); });
    r.Read("questReceivedStatus", [&] { u.questReceivedStatus = LoadQuestReceivedStatus("questReceivedStatus"); });
    intMap("questLoopCount", u.questLoopCount);
    intMap("achievementLoopCount", u.achievementLoopCount);
    intArray("numOfFreeSpin", u.numOfFreeSpin);
    r.Read("lastTimeFreeSpin",
           [&] { u.lastTimeFreeSpin = ArrayOrEmpty(LoadLongArrayData("lastTimeFreeSpin"), text("lastTimeFreeSpin")); });
    r.Read("remainFreeSpinTime", [&] {
        u.remainFreeSpinTime = ArrayOrEmpty(LoadFloatArrayData("remainFreeSpinTime"), text("remainFreeSpinTime"));
    });
    value = u.curPromoRepeat();
    if (r.Read("curPromoRepeat", [&] { value = r.IntOf("curPromoRepeat"); }))
        u.curPromoRepeat(value);
    list("boughtPromoPack", u.boughtPromoPack);
    list("boughtMoneyCount", u.boughtMoneyCount);
    r.Read("boughtRecommendPack", [&] { u.boughtRecommendPack = LoadDictionaryRecommendInfo("boughtRecommendPack"); });
    r.Read("ignoredRecommendPack",
           [&] { u.ignoredRecommendPack = LoadDictionaryRecommendInfo("ignoredRecommendPack"); });
    intMap("boughtLimitedPacks", u.boughtLimitedPacks);
    longMap("serverTimeStartDailyPacks", u.serverTimeStartDailyPacks);
    longMap("localTimeStartDailyPacks", u.localTimeStartDailyPacks);
    longMap("localTimeLastDailyPacks", u.localTimeLastDailyPacks);
    longMap("inventoryBoostItemTrialTime", u.inventoryBoostItemTrialTime);
    intMap("inventoryBoostItemTrialReason", u.inventoryBoostItemTrialReason);
    intMap("inventoryBoostItemTimeOfPlay", u.inventoryBoostItemTimeOfPlay);
    r.Read("gunSkinInfo", [&] { u.gunSkinInfo = LoadDictionaryStringInt("gunSkinInfo").value_or(u.gunSkinInfo); });
    r.Read("gunSkinData", [&] { u.gunSkinData = LoadDictionaryStringSkinData(k, "gunSkinData"); });
    // Has to follow both skin reads above, because the repair looks at the guns of the first and
    // changes the skins of the second.
    RepairFirstTrialSkin(u);

    // The event configuration and the event's static variables are set up before the event fields
    // are read: LoadEventDataInfos uses EventStatics::Form and the crtUserData keys, and old
    // values would send it to the wrong rows.
    EventStatics::LoadDefaultConfigFromDB();
    LazyEventController::ReInitAllStaticVariables();
    LoadEventDataInfos(k);
    r.Read(LazyEventController::crtUserDataMiniEventStoreData,
           [&] { LoadMiniEventData(k, LazyEventController::crtUserDataMiniEventStoreData); });

    intArray("playFreeSpinCounter", u.playFreeSpinCounter);
    intArray("playGoldSpinCounter", u.playGoldSpinCounter);
    k.isLoadedCountry = true;
    r.Read("usedGiftCode", [&] { u.usedGiftCode = LoadListString("usedGiftCode"); });
    r.LongText("playingTimeInMin", k.playingTimeInMin);
    r.Int("playingTimeInDay", k.playingTimeInDay);
    r.LongText("serverTimeStartPlayingGame", k.serverTimeStartPlayingGame);
    r.Int("playingSession", k.playingSession);
    r.Int("playingFailed", k.playingFailed);
    r.Bool("isPurchasedGold", k.isPurchasedGold);
    r.Int("purchasedCount", k.purchasedCount);
    r.Text("prevPurchased", k.prevPurchased);
    r.Int("enterGiftCodeFailed", k.enterGiftCodeFailed);
    // Two forms are accepted. Text holds the end of the lock as wall-clock ticks, which is what
    // the writer stores now, and is handed to SetGiftCodeLockEndTicks. A float is put into the
    // field directly, without that conversion.
    r.Read("realTimeLockGiftCode", [&] {
        Expect(store, "realTimeLockGiftCode", {engine::KeyValueType::String, engine::KeyValueType::Float});
        if (auto stored = StoredText(store, "realTimeLockGiftCode"))
            SetGiftCodeLockEndTicks(k, PT::StrictLong(*stored));
        else
            k.realTimeLockGiftCode = store.GetFloat("realTimeLockGiftCode", k.realTimeLockGiftCode);
    });
    r.Read("inventoryOverHeat",
           [&] { u.inventoryOverHeat = LoadDictionaryIntString("inventoryOverHeat").value_or(u.inventoryOverHeat); });
    // The listeners are called after the new data is in place, and just when it was read. The call
    // stands outside the Read callback, so an exception from a listener is not mistaken for an
    // unreadable key.
    if (r.Read("dailyQuestData", [&] { u.dailyQuestData = LoadDailyQuestData(k, "dailyQuestData"); }))
        k.DicMissionChange.Invoke();
    r.Read("lootBoxData", [&] { u.lootboxs = LoadLootBoxData("lootBoxData"); });
    u.dicVideoAdsInfo.LoadData(r);
    // Read gives false for a missing row and for one that fails, so in both cases the separate
    // older keys are used to fill the map.
    if (!r.Read("abTestingInfo",
                [&] { u.abTestingInfo = LoadDictionaryStringString("abTestingInfo").value_or(u.abTestingInfo); })) {
        // Pairs an older key with its name in the map: text "B" under "abTestingItemPriceType"
        // becomes the entry "ItemPrice" with "B". Keys without a row add no entry. The first pair
        // spells out its type and the braces after it take the same one.
        for (auto [key, name] : {std::pair{"abTestingRankingSystemType", "RankingSystem"},
                                 {"abTestingStarterPackType", "StarterPack"},
                                 {"abTestingItemPriceType", "ItemPrice"},
                                 {"abTestingChallengeStatus", "ChallengeMode"}})
            if (store.HasKey(key))
                u.abTestingInfo[name] = store.GetString(key);
    }
    r.Read("firebaseAbTestingInfo", [&] {
        u.firebaseAbTestingInfo = LoadDictionaryStringString("firebaseAbTestingInfo").value_or(u.firebaseAbTestingInfo);
    });
    // Made before the read because the callback below writes through it, and made even without a
    // stored row, so the rest of the run has a list to work with.
    if (!u.friendlist)
        u.friendlist.emplace();
    r.Read("FriendInvited", [&] {
        // The list of ids is rebuilt from the text in the same callback, so the two stay in step;
        // if the row does not read, both keep their earlier values.
        u.friendlist->strInvitedList = text("FriendInvited");
        k.listToInviteByUniqueId = KUtil::String2List(u.friendlist->strInvitedList);
    });
    intArray("getRewardsFriendsInfo", u.getRewardsFriendsInfo);
    r.Read("otherInviterList", [&] { u.otherInviterList = LoadListString("otherInviterList"); });
    r.LongText("LasttimePlayEndless", k.battleEndlessLasttime);
    r.Int("PlayEndlessPerDayCounter", k.battleEndlessPlayedPerDay);
    LoadBoostItemToTracker(k, "Local");
    r.Int("CMPlayedPerDayCounter", k.playedChallengeModeCounterPerday);
    r.Int("CMBoughtChallengeTurnCounterPerDay", k.boughtChallengeTurnCounterPerday);
    r.Int("trk_totalGolds", k.trk_totalGolds);
    r.Int("trk_totalCashes", k.trk_totalCashes);
    r.Int("trk_totalGrenades", k.trk_totalGrenades);
    r.Int("trk_totalAidKits", k.trk_totalAidKits);
    r.Int("trk_totalEndlessPlayedCounter", k.trk_totalEndlessPlayedCounter);
    r.Int("trk_totalChallengePlayedCounter", k.trk_totalChallengePlayedCounter);
    r.Int("trk_totalMainMissionPlayedCounter", k.trk_totalMainMissionPlayedCounter);
    r.Int("trk_totalSessionPerDay", k.trk_totalSessionPerDay);
    r.Int("trk_totalGrenadesUsed", k.trk_totalGrenadesUsed);
    r.Int("trk_totalAidKitUsed", k.trk_totalAidKitUsed);
    r.Int("trk_totalSkipQuest", k.trk_totalSkipQuest);
    r.Int("trk_totalCompletedDailyQuest", k.trk_totalCompletedDailyQuest);
    r.Int("trk_totalRebornCounter", k.trk_totalRebornCounter);
    r.LongText("trk_timeSpanToEnterGame", k.trk_timeSpanToEnterGame);
    list("listHandSkin", u.listHandSkin);
    // The lower bound is applied when the row was read, so a stored -1 becomes 0, while a default
    // is left as it is.
    if (r.Read("curHandSkin", [&] { u.curHandSkin = r.IntOf("curHandSkin"); }))
        u.curHandSkin = std::max(u.curHandSkin, 0);
    r.Bool("restoredPurchase", k.isUsedRestoreNonConsumablePurchaseInThisDevice);
    r.Int("requestLoginFBCounter", k.popupRequestLoginFacebookTimelifeCounter);
    r.LongText("timerecordToPlayingGame", k.timeToPlayingGameRecordOnceAtBeginning);
    r.Int("sessionPlayingGamePerDay", k.sessionPlayingGamePerDay);
    // Like the gift-code lock, this key comes as text or as a float. A row of another type throws
    // in Expect before the field is touched.
    r.Read("piggyBank_BuyingTime", [&] {
        Expect(store, "piggyBank_BuyingTime", {engine::KeyValueType::String, engine::KeyValueType::Float});
        if (auto stored = StoredText(store, "piggyBank_BuyingTime"))
            u.piggyBank_BuyingTime = PT::StrictLong(*stored);
        else // the float of earlier versions, truncated toward zero
            u.piggyBank_BuyingTime = static_cast<int64_t>(store.GetFloat("piggyBank_BuyingTime", 0.0f));
    });
    // Every reader of the pass listed its keys, the event loaders' own as well.
    const int failures = static_cast<int>(unreadKeys.size());
    if (unread)
        *unread = std::move(unreadKeys);
    return failures;
}

// Finds out what a save would write for the given keys at this moment, by running the whole writer
// against a store in memory. The result has the form that ProfileKeyWriter::Keep compares with, so
// a later save can tell whether the game has changed a field since. The run also moves the
// free-spin countdowns on, as a real save does.
KeptProfileKeys WrittenNow(KSystem& k, const std::vector<std::string>& keys)
{
    // The open missions are read from the real store first: the writer would otherwise look for
    // them in the scratch store.
    (void)k.userData.dicMission();
    engine::MemoryKeyValueStore scratch;
    {
        // The writer alone is not enough: SaveMission and the EventStatics calls are not given it,
        // so the current store is swapped as well for the length of this block. Without that, rows
        // could end up in the real store.
        engine::ScopedKeyValueStoreOverride use(scratch);
        ProfileKeyWriter writer(scratch);
        WriteProfileKeys(k, writer);
    }
    KeptProfileKeys kept;
    for (const std::string& key : keys) {
        auto it = scratch.values().find(key);
        // A key the pass did not write gets an entry without a value and is not left out. Keep
        // then still recognises it and reports it as overwritten if a later save does write it.
        kept[key] = it == scratch.values().end() ? std::nullopt : std::optional(it->second);
    }
    return kept;
}

// Changes the profile under three conditions: the gun is in gunSkinInfo, it has an entry in
// gunSkinData, and its skin 1 is not enabled. A missing entry is not created, so both maps must be
// loaded before the call.
void RepairFirstTrialSkin(UserData& u)
{
    // The first gun trial gives one piece of the AK47's first skin; a profile that lost it gets it.
    if (!u.gunSkinInfo.contains("AK47"))
        return;
    auto it = u.gunSkinData.find("AK47");
    if (it == u.gunSkinData.end() || it->second.IsEnable(1))
        return;
    it->second.AddPart(1, 1);
    // The repaired skin is also made the current one, replacing whatever index the entry held.
    it->second.CurrentIndex = 1;
}
