// The writers and readers of the profile's collections, one text per key, over
// the text forms of ProfileText.
#include <fmt/format.h>

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
#include "game/profile/ProfileEncodings.h"
#include "game/profile/ProfileSave.h"
#include "game/profile/ProfileText.h"

namespace PT = ProfileText;

namespace {

// The text of `name`; nothing when the store lacks the key. A key that holds an int or a float
// is no collection of this version's and does not read.
std::optional<std::string> StoredText(std::string_view name)
{
    const engine::KeyValueStore& store = engine::KeyValueStore::Current();
    const std::optional<engine::KeyValueType> type = store.TypeOf(name);
    if (!type)
        return std::nullopt;
    // A wrong kind throws instead of returning nothing, so a caller cannot mistake it for a key
    // that was never saved and fall back to defaults.
    if (*type != engine::KeyValueType::String)
        throw ProfileTextError(fmt::format("\"{}\" is not stored as text", name));
    return store.GetString(name);
}

// The text of `name`, an absent key reading as an empty text.
std::string TextOrEmpty(std::string_view name)
{
    // Absent and empty become the same here. Readers that must tell them apart use StoredText or
    // MapOrNothing instead.
    return StoredText(name).value_or(std::string());
}

// The profile flags the task writers and readers use: the current profile's.
UserData& CurrentProfile(KSystem& self)
{
    // The flags go to the running instance even when the caller passed another object; the passed
    // one is used only when there is no instance.
    KSystem* current = KSystem::instance();
    return current ? current->userData : self.userData;
}

// For an absent key the parser is not run and the result is empty, which lets the caller keep its
// own value. A stored empty text does reach the parser.
template <class T, class Parse> std::optional<T> MapOrNothing(std::string_view name, Parse parse)
{
    std::optional<std::string> text = StoredText(name);
    if (!text)
        return std::nullopt;
    return parse(*text);
}

} // namespace

namespace {

// All the writers below end here. When a profile writer is set it receives the text in place of
// the store. The readers do not consult that writer; they always ask the store.
void Store(KSystem& k, std::string_view name, const std::string& text)
{
    if (k.profileKeyWriter)
        k.profileKeyWriter->Text(name, text);
    else
        engine::KeyValueStore::Current().SetString(name, text);
}

} // namespace

// ---- writers --------------------------------------------------------------------------------

void SaveListInt(KSystem& system, std::string_view name, const std::vector<int32_t>& listId)
{
    // Uses a different text function from SaveIntArrayData although both take a vector of int, so
    // a key written here belongs with LoadListInt and not with LoadIntArrayData.
    Store(system, name, PT::ListInt(listId));
}

// The form has no escaping, so an element that contains a separator would come back split.
// AddUsedGiftCode strips separators from a code before keeping it for this reason.
void SaveListString(KSystem& system, std::string_view name, const std::vector<std::string>& listId)
{
    Store(system, name, PT::ListString(listId));
}

void SaveIntArrayData(KSystem& system, std::string_view name, const std::vector<int32_t>& inData)
{
    Store(system, name, PT::IntArray(inData));
}

void SaveLongArrayData(KSystem& system, std::string_view name, const std::vector<int64_t>& inData)
{
    Store(system, name, PT::LongArray(inData));
}

void SaveFloatArrayData(KSystem& system, std::string_view name, const std::vector<float>& inData)
{
    Store(system, name, PT::FloatArray(inData));
}

void SaveBoolArrayData(KSystem& system, std::string_view name, const std::vector<bool>& inData)
{
    Store(system, name, PT::BoolArray(inData));
}

void SaveDictionaryIntInt(KSystem& system, std::string_view name, const std::map<int32_t, int32_t>& inData)
{
    Store(system, name, PT::MapIntInt(inData));
}

void SaveDictionaryIntLong(KSystem& system, std::string_view name, const std::map<int32_t, int64_t>& inData)
{
    Store(system, name, PT::MapIntLong(inData));
}

void SaveDictionaryIntString(KSystem& system, std::string_view name, const std::map<int32_t, std::string>& inData)
{
    Store(system, name, PT::MapIntString(inData));
}

void SaveDictionaryStringInt(KSystem& system, std::string_view name, const std::map<std::string, int32_t>& inData)
{
    Store(system, name, PT::MapStringInt(inData));
}

void SaveDictionaryStringString(KSystem& system, std::string_view name,
                                const std::map<std::string, std::string>& inData)
{
    Store(system, name, PT::MapStringString(inData));
}

void SaveDictionaryStringSkinData(KSystem& system, std::string_view name,
                                  const std::map<std::string, SkinData>& gunSkinData)
{
    Store(system, name, PT::MapSkinData(gunSkinData));
}

void SaveDictionaryIntIntArray(KSystem& system, std::string_view name,
                               const std::map<int32_t, std::vector<int32_t>>& inData)
{
    Store(system, name, PT::MapIntIntArray(inData));
}

void SaveDictionaryIntInfoArmor(KSystem& system, std::string_view name, const std::map<int32_t, InfoArmor>& inData)
{
    Store(system, name, PT::MapArmor(inData));
}

// Takes the same map type as SaveDictionaryIntInt but has its own text form, so the key must be
// read with LoadAchievementData.
void SaveAchievementData(KSystem& system, std::string_view name, const std::map<int32_t, int32_t>& currData)
{
    Store(system, name, PT::AchievementData(currData));
}

// Shares its text form with SaveQuestReceivedStatus. A change to FlagMap or its parser therefore
// affects both kinds of key.
void SaveAchievementActive(KSystem& system, std::string_view name, const std::map<int32_t, bool>& currData)
{
    Store(system, name, PT::FlagMap(currData));
}

void SaveQuestReceivedStatus(KSystem& system, std::string_view name, const std::map<int32_t, bool>& questReceivedStatus)
{
    Store(system, name, PT::FlagMap(questReceivedStatus));
}

void SaveQuestMissionData(KSystem& system, std::string_view name, const std::map<int32_t, QuestData>& questMissionData)
{
    Store(system, name, PT::QuestMissionData(questMissionData));
}

// The text holds more than the list: two flags, the claimed big reward and the new-feature mark,
// are taken from the current profile. They must be up to date before this call, since the caller
// cannot pass them in.
void SaveDailyQuestData(KSystem& system, std::string_view name, const std::vector<DailyQuestData>& dailyQuestData)
{
    const UserData& profile = CurrentProfile(system);
    Store(system, name, PT::TaskList(dailyQuestData, profile.dailyQuestClaimedBigReward, profile.dailyQuestNewFeature));
}

// Written by its own function but read back through ParseTaskList, the parser the daily quests
// use. The two written forms must therefore both stay readable by that one parser.
void SaveEventQuestData(KSystem& system, std::string_view name, const std::vector<EventQuestData>& eventQuestData)
{
    const UserData& profile = CurrentProfile(system);
    Store(system, name,
          PT::EventTaskList(eventQuestData, profile.eventQuestClaimedBigReward, profile.eventQuestNewFeature));
}

// An element may be empty, and LoadLootBoxData returns the same optional form, so code on both
// sides has to check a slot before using it.
void SaveLootBoxData(KSystem& system, std::string_view name, const std::vector<std::optional<LootBox>>& lootboxs)
{
    Store(system, name, PT::LootBoxes(lootboxs));
}

void SaveMiniEventData(KSystem& system, std::string_view name, const std::vector<MiniEventStoreData>& minieventdata)
{
    // An empty list is written too (as the empty text): weeks stored earlier must not come back
    // at the next start.
    Store(system, name, PT::MiniEvents(minieventdata));
}

void SaveDictionaryRecommendInfo(KSystem& system, std::string_view name,
                                 const std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>& dic)
{
    Store(system, name, PT::Recommend(dic));
}

// ---- readers --------------------------------------------------------------------------------

std::vector<int32_t> LoadListInt(std::string_view name)
{
    return PT::ParseListInt(TextOrEmpty(name));
}

std::vector<std::string> LoadListString(std::string_view name)
{
    return PT::ParseListString(TextOrEmpty(name));
}

// An absent key is passed on as an empty text, so it is the parser that decides whether the caller
// gets nothing or an empty vector. The long, float and bool readers below work the same way.
std::optional<std::vector<int32_t>> LoadIntArrayData(std::string_view name)
{
    return PT::ParseIntArray(TextOrEmpty(name));
}

std::optional<std::vector<int64_t>> LoadLongArrayData(std::string_view name)
{
    return PT::ParseLongArray(TextOrEmpty(name));
}

std::optional<std::vector<float>> LoadFloatArrayData(std::string_view name)
{
    return PT::ParseFloatArray(TextOrEmpty(name));
}

std::optional<std::vector<bool>> LoadBoolArrayData(std::string_view name)
{
    return PT::ParseBoolArray(TextOrEmpty(name));
}

// Unlike the array readers, this one and the other MapOrNothing readers decide about an absent key
// before any parsing: the result is then empty.
std::optional<std::map<int32_t, int32_t>> LoadDictionaryIntInt(std::string_view name)
{
    return MapOrNothing<std::map<int32_t, int32_t>>(name, PT::ParseMapIntInt);
}

std::optional<std::map<int32_t, int64_t>> LoadDictionaryIntLong(std::string_view name)
{
    return MapOrNothing<std::map<int32_t, int64_t>>(name, PT::ParseMapIntLong);
}

std::optional<std::map<int32_t, std::string>> LoadDictionaryIntString(std::string_view name)
{
    return MapOrNothing<std::map<int32_t, std::string>>(name, PT::ParseMapIntString);
}

std::optional<std::map<std::string, int32_t>> LoadDictionaryStringInt(std::string_view name)
{
    return MapOrNothing<std::map<std::string, int32_t>>(name, PT::ParseMapStringInt);
}

std::optional<std::map<std::string, std::string>> LoadDictionaryStringString(std::string_view name)
{
    return MapOrNothing<std::map<std::string, std::string>>(name, PT::ParseMapStringString);
}

std::optional<std::map<int32_t, std::vector<int32_t>>> LoadDictionaryIntIntArray(std::string_view name)
{
    return MapOrNothing<std::map<int32_t, std::vector<int32_t>>>(name, PT::ParseMapIntIntArray);
}

std::optional<std::map<int32_t, InfoArmor>> LoadDictionaryIntInfoArmor(std::string_view name)
{
    return MapOrNothing<std::map<int32_t, InfoArmor>>(name, PT::ParseMapArmor);
}

// Works on the caller's map instead of returning a new one, and leaves it untouched when the key
// is absent. Boosts filled in beforehand, as by InitDefaultBoost, therefore stay for a player with
// nothing stored.
void LoadDictionaryBoost(std::map<int32_t, int32_t>& inventoryBoost, std::string_view name)
{
    if (std::optional<std::string> text = StoredText(name))
        PT::ParseBoostInto(inventoryBoost, *text);
}

// The parser starts from the default skins of the present gun table, built anew on each call. With
// an absent key it gets those defaults and an empty text.
std::map<std::string, SkinData> LoadDictionaryStringSkinData(const KSystem& system, std::string_view name)
{
    return PT::ParseMapSkinData(TextOrEmpty(name), InitDefaultGunSkin(system));
}

std::map<int32_t, int32_t> LoadAchievementData(std::string_view name)
{
    return PT::ParseAchievementData(TextOrEmpty(name));
}

std::map<int32_t, bool> LoadAchievementActive(std::string_view name)
{
    return PT::ParseFlagMap(TextOrEmpty(name));
}

std::map<int32_t, bool> LoadQuestReceivedStatus(std::string_view name)
{
    return PT::ParseFlagMap(TextOrEmpty(name));
}

std::map<int32_t, QuestData> LoadQuestMissionData(std::string_view name)
{
    return PT::ParseQuestMissionData(TextOrEmpty(name));
}

// Loading has a side effect: the two reward flags of the current profile are overwritten along
// with reading the list. This happens for an absent key too, with whatever the parser reports for
// an empty text, so flags set before the call do not survive it.
std::vector<DailyQuestData> LoadDailyQuestData(KSystem& system, std::string_view name)
{
    PT::TaskListRead read = PT::ParseTaskList(TextOrEmpty(name));
    UserData& profile = CurrentProfile(system);
    profile.dailyQuestClaimedBigReward = read.claimedBigReward;
    profile.dailyQuestNewFeature = read.newFeature;
    // The list is a member of a local object, which a return statement would copy; the explicit
    // move avoids that.
    return std::move(read.tasks);
}

// Mirrors LoadDailyQuestData with the event pair of flags. The entries come out of the shared
// parser as daily tasks and are converted last.
std::vector<EventQuestData> LoadEventQuestData(KSystem& system, std::string_view name)
{
    PT::TaskListRead read = PT::ParseTaskList(TextOrEmpty(name));
    UserData& profile = CurrentProfile(system);
    profile.eventQuestClaimedBigReward = read.claimedBigReward;
    profile.eventQuestNewFeature = read.newFeature;
    return PT::ToEventTasks(read.tasks);
}

std::vector<std::optional<LootBox>> LoadLootBoxData(std::string_view name)
{
    return PT::ParseLootBoxes(TextOrEmpty(name));
}

std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> LoadDictionaryRecommendInfo(std::string_view name)
{
    const PT::RecommendInfo read = PT::ParseRecommend(TextOrEmpty(name));
    for (const auto& [type, packs] : read)
        for (const auto& [pack, indexes] : packs)
            for (int32_t index : indexes)
                CDebug::Log(fmt::format("---------------packIndexs[i3]:{}", index));
    return read;
}

// An absent key keeps the list already in the profile, while a stored empty text is parsed and
// replaces it, which is what makes saving an empty list effective. The assignment comes after
// parsing, so an exception on the way leaves the old list as it was.
void LoadMiniEventData(KSystem& system, std::string_view name)
{
    if (std::optional<std::string> text = StoredText(name))
        system.userData.crossbowminieventdata = PT::ParseMiniEvents(*text);
}
