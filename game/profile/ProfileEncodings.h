#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/DailyQuestData.h"
#include "game/profile/EventQuestData.h"
#include "game/profile/InfoArmor.h"
#include "game/profile/LootBox.h"
#include "game/profile/MiniEventStoreData.h"
#include "game/profile/QuestData.h"
#include "game/shop/SkinData.h"

class KSystem;

// The profile's collection encodings (game/profile/KSystemEncodings.cpp).
// Each collection of the profile is one text under one key: every element followed by its
// separator ("1|2|3|"), no escaping (ProfileText.h has the forms). A writer builds the whole
// text and stores it with one string write, without flushing the store. A reader builds a
// new collection from the key's text; the strict ones throw ProfileTextError on a number that
// does not read, a missing record field, a repeated key or a key stored as another type, and
// the profile load turns that into an unread key. Floats are written with 7 significant
// digits, as the stored profiles and the game server have them ("0.3333333"); the shortest
// round-trip form ("0.33333334") reads as well.
// While the profile pass writes (the system's profileKeyWriter is set), the writers go through
// it (so stored values kept as they are stay untouched); otherwise they write the store directly.
void SaveListInt(KSystem& system, std::string_view name, const std::vector<int32_t>& listId);
void SaveListString(KSystem& system, std::string_view name, const std::vector<std::string>& listId);
void SaveIntArrayData(KSystem& system, std::string_view name, const std::vector<int32_t>& inData);
void SaveLongArrayData(KSystem& system, std::string_view name, const std::vector<int64_t>& inData);
void SaveFloatArrayData(KSystem& system, std::string_view name, const std::vector<float>& inData);
void SaveBoolArrayData(KSystem& system, std::string_view name, const std::vector<bool>& inData);
void SaveDictionaryIntInt(KSystem& system, std::string_view name, const std::map<int32_t, int32_t>& inData);
void SaveDictionaryIntLong(KSystem& system, std::string_view name, const std::map<int32_t, int64_t>& inData);
void SaveDictionaryIntString(KSystem& system, std::string_view name, const std::map<int32_t, std::string>& inData);
void SaveDictionaryStringInt(KSystem& system, std::string_view name, const std::map<std::string, int32_t>& inData);
void SaveDictionaryStringString(KSystem& system, std::string_view name,
                                const std::map<std::string, std::string>& inData);
void SaveDictionaryStringSkinData(KSystem& system, std::string_view name,
                                  const std::map<std::string, SkinData>& gunSkinData);
void SaveDictionaryIntIntArray(KSystem& system, std::string_view name,
                               const std::map<int32_t, std::vector<int32_t>>& inData);
void SaveDictionaryIntInfoArmor(KSystem& system, std::string_view name, const std::map<int32_t, InfoArmor>& inData);
void SaveAchievementData(KSystem& system, std::string_view name, const std::map<int32_t, int32_t>& currData);
void SaveAchievementActive(KSystem& system, std::string_view name, const std::map<int32_t, bool>& currData);
void SaveQuestReceivedStatus(KSystem& system, std::string_view name,
                             const std::map<int32_t, bool>& questReceivedStatus);
void SaveQuestMissionData(KSystem& system, std::string_view name, const std::map<int32_t, QuestData>& questMissionData);
// The two header flags come from the current profile (KSystem::instance()'s), not from here.
void SaveDailyQuestData(KSystem& system, std::string_view name, const std::vector<DailyQuestData>& dailyQuestData);
void SaveEventQuestData(KSystem& system, std::string_view name, const std::vector<EventQuestData>& eventQuestData);
void SaveLootBoxData(KSystem& system, std::string_view name, const std::vector<std::optional<LootBox>>& lootboxs);
// An empty list is stored as the empty text, so emptied weeks never come back.
void SaveMiniEventData(KSystem& system, std::string_view name, const std::vector<MiniEventStoreData>& minieventdata);
void SaveDictionaryRecommendInfo(KSystem& system, std::string_view name,
                                 const std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>& dic);

// An absent key reads as an empty text unless said otherwise.
std::vector<int32_t> LoadListInt(std::string_view name);        // non-numbers skipped
std::vector<std::string> LoadListString(std::string_view name); // empty pieces skipped
// Nothing for an absent key, an empty text or a text without a "|"-ended element.
std::optional<std::vector<int32_t>> LoadIntArrayData(std::string_view name);
std::optional<std::vector<int64_t>> LoadLongArrayData(std::string_view name);
std::optional<std::vector<float>> LoadFloatArrayData(std::string_view name);
std::optional<std::vector<bool>> LoadBoolArrayData(std::string_view name);
// Nothing for an absent key; an empty map for an empty text.
std::optional<std::map<int32_t, int32_t>> LoadDictionaryIntInt(std::string_view name);
std::optional<std::map<int32_t, int64_t>> LoadDictionaryIntLong(std::string_view name);
std::optional<std::map<int32_t, std::string>> LoadDictionaryIntString(std::string_view name);
std::optional<std::map<std::string, int32_t>> LoadDictionaryStringInt(std::string_view name);
std::optional<std::map<std::string, std::string>> LoadDictionaryStringString(std::string_view name);
std::optional<std::map<int32_t, std::vector<int32_t>>> LoadDictionaryIntIntArray(std::string_view name);
std::optional<std::map<int32_t, InfoArmor>> LoadDictionaryIntInfoArmor(std::string_view name);
// The stored pairs overwrite their boosts in `inventoryBoost`; an absent key or a text
// without pairs leaves it as it was.
void LoadDictionaryBoost(std::map<int32_t, int32_t>& inventoryBoost, std::string_view name);
// Every gun with skin 0 (InitDefaultGunSkin), the stored guns overwriting theirs.
std::map<std::string, SkinData> LoadDictionaryStringSkinData(const KSystem& system, std::string_view name);
std::map<int32_t, int32_t> LoadAchievementData(std::string_view name);
std::map<int32_t, bool> LoadAchievementActive(std::string_view name);
std::map<int32_t, bool> LoadQuestReceivedStatus(std::string_view name);
std::map<int32_t, QuestData> LoadQuestMissionData(std::string_view name);
// Also set the two header flags on the current profile; an absent key throws.
std::vector<DailyQuestData> LoadDailyQuestData(KSystem& system, std::string_view name);
std::vector<EventQuestData> LoadEventQuestData(KSystem& system, std::string_view name);
std::vector<std::optional<LootBox>> LoadLootBoxData(std::string_view name);
std::map<int32_t, std::map<int32_t, std::vector<int32_t>>> LoadDictionaryRecommendInfo(std::string_view name);
