// The central object's writers and readers of the profile's collections, one text per key, over
// the text forms of ProfileText.
#include <fmt/format.h>

#include "engine/kvstore/KeyValueStore.h"
#include "game/core/CDebug.h"
#include "game/core/KSystem.h"
#include "game/profile/KSystemSaveKeys.h"
#include "game/profile/PlayerDefaults.h"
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
    if (*type != engine::KeyValueType::String)
        throw ProfileTextError(fmt::format("\"{}\" is not stored as text", name));
    return store.GetString(name);
}

// The text of `name`, an absent key reading as an empty text.
std::string TextOrEmpty(std::string_view name)
{
    return StoredText(name).value_or(std::string());
}

// The profile flags the task writers and readers use: the current profile's.
UserData& CurrentProfile(KSystem& self)
{
    KSystem* current = KSystem::instance();
    return current ? current->userData : self.userData;
}

template <class T, class Parse> std::optional<T> MapOrNothing(std::string_view name, Parse parse)
{
    std::optional<std::string> text = StoredText(name);
    if (!text)
        return std::nullopt;
    return parse(*text);
}

} // namespace

namespace {

void Store(KSystem& k, std::string_view name, const std::string& text)
{
    if (k.profileKeyWriter)
        k.profileKeyWriter->Text(name, text);
    else
        engine::KeyValueStore::Current().SetString(name, text);
}

} // namespace

// ---- writers --------------------------------------------------------------------------------

void KSystem::SaveListInt(std::string_view name, const std::vector<int32_t>& listId)
{
    Store(*this, name, PT::ListInt(listId));
}

void KSystem::SaveListString(std::string_view name, const std::vector<std::string>& listId)
{
    Store(*this, name, PT::ListString(listId));
}

void KSystem::SaveIntArrayData(std::string_view name, const std::vector<int32_t>& inData)
{
    Store(*this, name, PT::IntArray(inData));
}

void KSystem::SaveLongArrayData(std::string_view name, const std::vector<int64_t>& inData)
{
    Store(*this, name, PT::LongArray(inData));
}

void KSystem::SaveFloatArrayData(std::string_view name, const std::vector<float>& inData)
{
    Store(*this, name, PT::FloatArray(inData));
}

void KSystem::SaveBoolArrayData(std::string_view name, const std::vector<bool>& inData)
{
    Store(*this, name, PT::BoolArray(inData));
}

void KSystem::SaveDictionaryIntInt(std::string_view name, const std::map<int32_t, int32_t>& inData)
{
    Store(*this, name, PT::MapIntInt(inData));
}

void KSystem::SaveDictionaryIntLong(std::string_view name, const std::map<int32_t, int64_t>& inData)
{
    Store(*this, name, PT::MapIntLong(inData));
}

void KSystem::SaveDictionaryIntString(std::string_view name, const std::map<int32_t, std::string>& inData)
{
    Store(*this, name, PT::MapIntString(inData));
}

void KSystem::SaveDictionaryStringInt(std::string_view name, const std::map<std::string, int32_t>& inData)
{
    Store(*this, name, PT::MapStringInt(inData));
}

void KSystem::SaveDictionaryStringString(std::string_view name, const std::map<std::string, std::string>& inData)
{
    Store(*this, name, PT::MapStringString(inData));
}

void KSystem::SaveDictionaryStringSkinData(std::string_view name, const std::map<std::string, SkinData>& gunSkinData)
{
    Store(*this, name, PT::MapSkinData(gunSkinData));
}

void KSystem::SaveDictionaryIntIntArray(std::string_view name, const std::map<int32_t, std::vector<int32_t>>& inData)
{
    Store(*this, name, PT::MapIntIntArray(inData));
}

void KSystem::SaveDictionaryIntInfoArmor(std::string_view name, const std::map<int32_t, InfoArmor>& inData)
{
    Store(*this, name, PT::MapArmor(inData));
}

void KSystem::SaveAchievementData(std::string_view name, const std::map<int32_t, int32_t>& currData)
{
    Store(*this, name, PT::AchievementData(currData));
}

void KSystem::SaveAchievementActive(std::string_view name, const std::map<int32_t, bool>& currData)
{
    Store(*this, name, PT::FlagMap(currData));
}

void KSystem::SaveQuestReceivedStatus(std::string_view name, const std::map<int32_t, bool>& questReceivedStatus)
{
    Store(*this, name, PT::FlagMap(questReceivedStatus));
}

void KSystem::SaveQuestMissionData(std::string_view name, const std::map<int32_t, QuestData>& questMissionData)
{
    Store(*this, name, PT::QuestMissionData(questMissionData));
}

void KSystem::SaveDailyQuestData(std::string_view name, const std::vector<DailyQuestData>& dailyQuestData)
{
    const UserData& profile = CurrentProfile(*this);
    Store(*this, name, PT::TaskList(dailyQuestData, profile.dailyQuestClaimedBigReward, profile.dailyQuestNewFeature));
}

void KSystem::SaveEventQuestData(std::string_view name, const std::vector<EventQuestData>& eventQuestData)
{
    const UserData& profile = CurrentProfile(*this);
    Store(*this, name,
          PT::EventTaskList(eventQuestData, profile.eventQuestClaimedBigReward, profile.eventQuestNewFeature));
}

void KSystem::SaveLootBoxData(std::string_view name, const std::vector<std::optional<LootBox>>& lootboxs)
{
    Store(*this, name, PT::LootBoxes(lootboxs));
}

void KSystem::SaveMiniEventData(std::string_view name, const std::vector<MiniEventStoreData>& minieventdata)
{
    // An empty list is written too (as the empty text): weeks stored earlier must not come back
    // at the next start.
    Store(*this, name, PT::MiniEvents(minieventdata));
}

void KSystem::SaveDictionaryRecommendInfo(std::string_view name,
                                          const std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>& dic)
{
    Store(*this, name, PT::Recommend(dic));
}

// ---- readers --------------------------------------------------------------------------------

std::vector<int32_t> KSystem::LoadListInt(std::string_view name) const
{
    return PT::ParseListInt(TextOrEmpty(name));
}

std::vector<std::string> KSystem::LoadListString(std::string_view name) const
{
    return PT::ParseListString(TextOrEmpty(name));
}

std::optional<std::vector<int32_t>> KSystem::LoadIntArrayData(std::string_view name) const
{
    return PT::ParseIntArray(TextOrEmpty(name));
}

std::optional<std::vector<int64_t>> KSystem::LoadLongArrayData(std::string_view name) const
{
    return PT::ParseLongArray(TextOrEmpty(name));
}

std::optional<std::vector<float>> KSystem::LoadFloatArrayData(std::string_view name) const
{
    return PT::ParseFloatArray(TextOrEmpty(name));
}

std::optional<std::vector<bool>> KSystem::LoadBoolArrayData(std::string_view name) const
{
    return PT::ParseBoolArray(TextOrEmpty(name));
}

std::optional<std::map<int32_t, int32_t>> KSystem::LoadDictionaryIntInt(std::string_view name) const
{
    return MapOrNothing<std::map<int32_t, int32_t>>(name, PT::ParseMapIntInt);
}

std::optional<std::map<int32_t, int64_t>> KSystem::LoadDictionaryIntLong(std::string_view name) const
{
    return MapOrNothing<std::map<int32_t, int64_t>>(name, PT::ParseMapIntLong);
}

std::optional<std::map<int32_t, std::string>> KSystem::LoadDictionaryIntString(std::string_view name) const
{
    return MapOrNothing<std::map<int32_t, std::string>>(name, PT::ParseMapIntString);
}

std::optional<std::map<std::string, int32_t>> KSystem::LoadDictionaryStringInt(std::string_view name) const
{
    return MapOrNothing<std::map<std::string, int32_t>>(name, PT::ParseMapStringInt);
}

std::optional<std::map<std::string, std::string>> KSystem::LoadDictionaryStringString(std::string_view name) const
{
    return MapOrNothing<std::map<std::string, std::string>>(name, PT::ParseMapStringString);
}

std::optional<std::map<int32_t, std::vector<int32_t>>> KSystem::LoadDictionaryIntIntArray(std::string_view name) const
{
    return MapOrNothing<std::map<int32_t, std::vector<int32_t>>>(name, PT::ParseMapIntIntArray);
}

std::optional<std::map<int32_t, InfoArmor>> KSystem::LoadDictionaryIntInfoArmor(std::string_view name) const
{
    return MapOrNothing<std::map<int32_t, InfoArmor>>(name, PT::ParseMapArmor);
}

void KSystem::LoadDictionaryBoost(std::map<int32_t, int32_t>& inventoryBoost, std::string_view name) const
{
    if (std::optional<std::string> text = StoredText(name))
        PT::ParseBoostInto(inventoryBoost, *text);
}

std::map<std::string, SkinData> KSystem::LoadDictionaryStringSkinData(std::string_view name) const
{
    return PT::ParseMapSkinData(TextOrEmpty(name), InitDefaultGunSkin(*this));
}

std::map<int32_t, int32_t> KSystem::LoadAchievementData(std::string_view name) const
{
    return PT::ParseAchievementData(TextOrEmpty(name));
}

std::map<int32_t, bool> KSystem::LoadAchievementActive(std::string_view name) const
{
    return PT::ParseFlagMap(TextOrEmpty(name));
}

std::map<int32_t, bool> KSystem::LoadQuestReceivedStatus(std::string_view name) const
{
    return PT::ParseFlagMap(TextOrEmpty(name));
}

std::map<int32_t, QuestData> KSystem::LoadQuestMissionData(std::string_view name) const
{
    return PT::ParseQuestMissionData(TextOrEmpty(name));
}

std::vector<DailyQuestData> KSystem::LoadDailyQuestData(std::string_view name)
{
    PT::TaskListRead read = PT::ParseTaskList(TextOrEmpty(name));
    UserData& profile = CurrentProfile(*this);
    profile.dailyQuestClaimedBigReward = read.claimedBigReward;
    profile.dailyQuestNewFeature = read.newFeature;
    return std::move(read.tasks);
}

std::vector<EventQuestData> KSystem::LoadEventQuestData(std::string_view name)
{
    PT::TaskListRead read = PT::ParseTaskList(TextOrEmpty(name));
    UserData& profile = CurrentProfile(*this);
    profile.eventQuestClaimedBigReward = read.claimedBigReward;
    profile.eventQuestNewFeature = read.newFeature;
    return PT::ToEventTasks(read.tasks);
}

std::vector<std::optional<LootBox>> KSystem::LoadLootBoxData(std::string_view name) const
{
    return PT::ParseLootBoxes(TextOrEmpty(name));
}

std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>
KSystem::LoadDictionaryRecommendInfo(std::string_view name) const
{
    const PT::RecommendInfo read = PT::ParseRecommend(TextOrEmpty(name));
    for (const auto& [type, packs] : read)
        for (const auto& [pack, indexes] : packs)
            for (int32_t index : indexes)
                CDebug::Log(fmt::format("---------------packIndexs[i3]:{}", index));
    return read;
}

void KSystem::LoadMiniEventData(std::string_view name)
{
    if (std::optional<std::string> text = StoredText(name))
        userData.crossbowminieventdata = PT::ParseMiniEvents(*text);
}
