#pragma once

// The text forms the profile's collections take in the key-value store, one string per key.
//
// Every element or entry is followed by its separator, the last one included ("1|2|3|").
// The separators are "|", ":", ";" and ",". The forms have no escaping, so a string element
// holding a separator of its form would split when read and make the key unreadable: the
// writers drop separator characters from string elements (StripSeparators), and callers that
// take strings from outside (remote A/B names, typed gift codes, friend ids) should strip them
// where they enter the profile as well.
//
// Readers build a new collection. Strict readers throw ProfileTextError on a number that does not
// read, a missing record field or a repeated key; the profile load catches it per key.

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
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

class ProfileTextError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace ProfileText {

using IntMap = std::map<int32_t, int32_t>;
using RecommendInfo = std::map<int32_t, std::map<int32_t, std::vector<int32_t>>>;

// ---- splitting and numbers
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitNoEmpty(std::string_view text, char separator);
// A decimal number that fits the type; blanks around it and a sign allowed. Throws otherwise.
int32_t StrictInt(std::string_view text);
int64_t StrictLong(std::string_view text);
float StrictFloat(std::string_view text);
// "true" / "false" in any letter case; throws otherwise.
bool StrictBool(std::string_view text);
std::optional<int32_t> TryInt(std::string_view text);
std::optional<int64_t> TryLong(std::string_view text);
// 7 significant digits in the general form, as the phone's runtime prints a float ("12.5",
// "0.3333333", "1E+10"); StrictFloat reads that and the shortest round-trip form ("0.33333334").
std::string FloatText(float value);
// `text` without any of the four separator characters.
std::string StripSeparators(std::string_view text);
bool HasSeparator(std::string_view text);

// ---- lists and arrays: value + "|"
std::string ListInt(const std::vector<int32_t>& list);
// Non-numbers are skipped.
std::vector<int32_t> ParseListInt(std::string_view text);
std::string ListString(const std::vector<std::string>& list);
// Empty pieces are skipped.
std::vector<std::string> ParseListString(std::string_view text);
std::string IntArray(const std::vector<int32_t>& values);
std::string LongArray(const std::vector<int64_t>& values);
std::string FloatArray(const std::vector<float>& values);
std::string BoolArray(const std::vector<bool>& values);
// No array for an empty text or one without a "|"-ended element.
std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text);
std::optional<std::vector<int64_t>> ParseLongArray(std::string_view text);
std::optional<std::vector<float>> ParseFloatArray(std::string_view text);
std::optional<std::vector<bool>> ParseBoolArray(std::string_view text);

// ---- pair maps: key + "|" + value + "|"; the piece after the last "|" is ignored, a repeated
// key throws
std::string MapIntInt(const std::map<int32_t, int32_t>& map);
std::string MapIntLong(const std::map<int32_t, int64_t>& map);
std::string MapIntString(const std::map<int32_t, std::string>& map);
std::string MapStringInt(const std::map<std::string, int32_t>& map);
std::string MapStringString(const std::map<std::string, std::string>& map);
std::map<int32_t, int32_t> ParseMapIntInt(std::string_view text);
std::map<int32_t, int64_t> ParseMapIntLong(std::string_view text);
std::map<int32_t, std::string> ParseMapIntString(std::string_view text);
std::map<std::string, int32_t> ParseMapStringInt(std::string_view text);
std::map<std::string, std::string> ParseMapStringString(std::string_view text);
// The boost form: the pairs overwrite their boosts in `into`; a text without pairs changes nothing.
void ParseBoostInto(std::map<int32_t, int32_t>& into, std::string_view text);

// gun name + "|" + SkinData text + "|"; the entries overwrite those of `defaults`.
std::string MapSkinData(const std::map<std::string, SkinData>& map);
std::map<std::string, SkinData> ParseMapSkinData(std::string_view text, std::map<std::string, SkinData> defaults);

// key + ":" + e0 + ":" + e1 + ":" + "|"
std::string MapIntIntArray(const std::map<int32_t, std::vector<int32_t>>& map);
std::map<int32_t, std::vector<int32_t>> ParseMapIntIntArray(std::string_view text);

// key + "|" + level + "|" + durability + "|"
std::string MapArmor(const std::map<int32_t, InfoArmor>& map);
std::map<int32_t, InfoArmor> ParseMapArmor(std::string_view text);

// key + ":" + value + "|"; pieces without exactly two parts are skipped
std::string AchievementData(const std::map<int32_t, int32_t>& map);
std::map<int32_t, int32_t> ParseAchievementData(std::string_view text);
// key + ":" + "True"/"False" + "|" (achievement flags and quest received flags)
std::string FlagMap(const std::map<int32_t, bool>& map);
std::map<int32_t, bool> ParseFlagMap(std::string_view text);

// key + ":" + nine ";"-separated quest fields + "|"
std::string QuestMissionData(const std::map<int32_t, QuestData>& map);
std::map<int32_t, QuestData> ParseQuestMissionData(std::string_view text);

// "1:"/"0:" big reward, "1:"/"0:" new feature, then ten ";"-separated fields + "|" per task.
std::string TaskList(const std::vector<DailyQuestData>& list, bool claimedBigReward, bool newFeature);
struct TaskListRead
{
    std::vector<DailyQuestData> tasks;
    bool claimedBigReward = false;
    bool newFeature = false;
};
TaskListRead ParseTaskList(std::string_view text);
std::string EventTaskList(const std::vector<EventQuestData>& list, bool claimedBigReward, bool newFeature);
std::vector<EventQuestData> ToEventTasks(const std::vector<DailyQuestData>& tasks);

// "null|" for an empty slot, else type;time;status|
std::string LootBoxes(const std::vector<std::optional<LootBox>>& list);
std::vector<std::optional<LootBox>> ParseLootBoxes(std::string_view text);

// token;ticket;buytime;1/0;ranks;free times| with ranks "r:" each (or "null") and free times
// "box:time:" each (or "null").
std::string MiniEventRecord(const MiniEventStoreData& week);
std::string MiniEvents(const std::vector<MiniEventStoreData>& list);
std::vector<MiniEventStoreData> ParseMiniEvents(std::string_view text);

// type + ":" + (inner key + "," + each element + "," then ";") + "|"
std::string Recommend(const RecommendInfo& map);
RecommendInfo ParseRecommend(std::string_view text);

} // namespace ProfileText
