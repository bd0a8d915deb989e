/*
 * Turns the profile's numbers, lists, maps and records into text joined by "|", ":", ";" and ",",
 * and reads such text back. Writers walk a collection and end nearly every entry with a bar;
 * readers split at the same marks and pass the pieces to the number and boolean readers. Text that
 * does not fit its form mostly throws ProfileTextError, though some readers skip a bad piece or
 * give an empty optional instead. No state is kept between calls. A writer and its reader share
 * one layout, so a change to field order or separators must be made in both, and text already
 * stored must still read.
 */
#include "game/profile/ProfileText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/StringUtil.h"

namespace ProfileText {

namespace {

// The characters the layouts use as marks. StripSeparators removes them from free text before it
// is stored, so a new mark in some layout has to be added here as well.
constexpr std::string_view kSeparators = "|:;,";

using engine::Trim;

// Reads the whole trimmed text as one number or gives nothing: "12a", an empty text and a value
// too large for T all fail. No partial result gets out.
template <class T> std::optional<T> TryNumber(std::string_view text)
{
    text = Trim(text);
    // std::from_chars takes a leading minus but no plus, so "+5" has to lose its sign first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // has to be compared too: "1;2" would otherwise read as 1.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Every refusal in this code goes through here, with the offending piece quoted in the message.
// Being noreturn, it lets the Strict readers end on it without a return value.
[[noreturn]] void Fail(std::string_view what, std::string_view piece)
{
    throw ProfileTextError(fmt::format("{} \"{}\"", what, piece));
}

std::string BoolText(bool value)
{
    return value ? "True" : "False";
}

// True when `text` holds more than bars and blanks: a collection read from it that finds no
// element at all was stored in another form, and must not read as empty.
bool HasContent(std::string_view text)
{
    return text.find_first_not_of("| \t\r\n") != std::string_view::npos;
}

// The pieces of a pair map: the text split at "|", the piece after the last bar dropped, an
// odd piece left over ignored. A text with content but not one pair is not a pair map.
template <class Add> void ForEachPair(std::string_view text, Add add)
{
    const std::vector<std::string_view> pieces = Split(text, '|');
    // The count leaves out the piece after the last bar, so a text must end in a bar to keep its
    // last value. "1|5|2|7|" splits into five pieces, m is 4, and the pairs are (1,5) and (2,7).
    // The subtraction relies on Split giving at least one piece even for an empty text.
    const size_t m = pieces.size() - 1;
    if (m < 2) {
        if (HasContent(text))
            Fail("not a list of pairs", text);
        return;
    }
    // Rounds down to an even count: "1|5|2|" has m = 3, so only (1,5) is handed on and the lone 2
    // is dropped.
    const size_t usable = m - m % 2;
    for (size_t i = 0; i < usable; i += 2)
        add(pieces[i], pieces[i + 1]);
}

// Builds a map from a pair text with one reader for keys and one for values. An empty text gives
// an empty map; a piece its reader refuses, or a key seen twice, throws, so the caller never gets
// half a map.
template <class K, class V, class ReadK, class ReadV>
std::map<K, V> ParsePairs(std::string_view text, ReadK readKey, ReadV readValue)
{
    std::map<K, V> out;
    ForEachPair(text, [&](std::string_view k, std::string_view v) {
        K key = readKey(k);
        if (!out.emplace(key, readValue(v)).second)
            Fail("repeated key", k);
    });
    return out;
}

// Writes "key|value|" per entry in the map's key order, so equal maps give equal text. The key and
// value writers must not produce a bar, because ForEachPair counts pieces to tell keys from
// values.
template <class Map, class KeyText, class ValueText> std::string WritePairs(const Map& map, KeyText kt, ValueText vt)
{
    std::string text;
    for (const auto& [k, v] : map) {
        text += kt(k);
        text += '|';
        text += vt(v);
        text += '|';
    }
    return text;
}

std::string Num(int64_t v)
{
    return std::to_string(v);
}

// Gives nothing, rather than an empty vector, for a text without a single complete element, so the
// caller can tell "no array stored" from a real one. One bad element throws for the whole array.
template <class T, class Read> std::optional<std::vector<T>> ParseArray(std::string_view text, Read read)
{
    if (text.empty())
        return std::nullopt;
    std::vector<std::string_view> pieces = Split(text, '|');
    // Drops the piece after the last bar: "5|6|" gives {5, 6}, while "5" has no bar, leaves no
    // pieces and reads as no array.
    pieces.pop_back();
    if (pieces.empty())
        return std::nullopt;
    std::vector<T> out;
    out.reserve(pieces.size());
    for (std::string_view p : pieces)
        out.push_back(read(p));
    return out;
}

// Each element is followed by a bar, the last one too: {3, 4} becomes "3|4|" and an empty list
// becomes an empty text. ParseArray counts on that final bar.
template <class T, class Write> std::string WriteList(const std::vector<T>& list, Write write)
{
    std::string text;
    for (const T& v : list) {
        text += write(v);
        text += '|';
    }
    return text;
}

std::string Clean(const std::string& s)
{
    return StripSeparators(s);
}

// key + ":" + value + "|" per entry.
template <class V, class ValueText> std::string WriteColonPairs(const std::map<int32_t, V>& map, ValueText vt)
{
    std::string text;
    for (const auto& [k, v] : map)
        text += fmt::format("{}:{}|", k, vt(v));
    return text;
}

// The "|"-pieces of exactly two ":"-parts, key then value; other pieces are skipped, and a
// repeated key keeps its last value.
template <class V, class ReadV> std::map<int32_t, V> ParseColonPairs(std::string_view text, ReadV readValue)
{
    std::map<int32_t, V> out;
    for (std::string_view piece : Split(text, '|')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() == 2)
            out[StrictInt(parts[0])] = readValue(parts[1]);
    }
    // Pieces without exactly one colon were skipped above, so a text in the pair-map form, such as
    // "1|5|", ends up here with no entry and is refused instead of passing for an empty map.
    if (out.empty() && HasContent(text))
        Fail("not a list of pairs", text);
    return out;
}

// ParseTaskList passes these ten fields to createDailyQuestData by position, so the order here and
// there must stay the same. The record holds no colon or bar, which the list around it uses.
std::string TaskRecord(const DailyQuestData& q)
{
    return fmt::format("{};{};{};{};{};{};{};{};{};{}", q.questType, q.descriptionId, q.objectId, q.counterObjective,
                       q.curCounter, q.oldCounter, q.rewardMoney, q.rewardGold, q.difficulty, q.status);
}

// The two flags, then each task's record + "|" (daily and event tasks share the form).
template <class Task> std::string WriteTaskList(const std::vector<Task>& list, bool claimedBigReward, bool newFeature)
{
    // With the first flag set, the second clear and no tasks the text is "1:0:". The two colons
    // are there even for an empty list, and ParseTaskList needs them.
    std::string text = fmt::format("{}:{}:", claimedBigReward ? 1 : 0, newFeature ? 1 : 0);
    for (const Task& q : list)
        text += TaskRecord(q) + '|';
    return text;
}

} // namespace

// ---- splitting and numbers -----------------------------------------------------------------

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    return engine::Split(text, separator);
}

// Dropping empty pieces removes the one after a final bar, but also closes gaps: "1||2" gives two
// pieces. It suits lists whose entries are never empty, not layouts where a piece's position has a
// meaning.
std::vector<std::string_view> SplitNoEmpty(std::string_view text, char separator)
{
    std::vector<std::string_view> parts = Split(text, separator);
    std::erase_if(parts, [](std::string_view p) { return p.empty(); });
    return parts;
}

std::optional<int32_t> TryInt(std::string_view text)
{
    return TryNumber<int32_t>(text);
}

std::optional<int64_t> TryLong(std::string_view text)
{
    return TryNumber<int64_t>(text);
}

// For values that must be right: a bad text throws, where TryInt lets the caller decide.
// "2147483648" is refused here but reads with StrictLong.
int32_t StrictInt(std::string_view text)
{
    if (auto v = TryNumber<int32_t>(text))
        return *v;
    Fail("not an int", text);
}

int64_t StrictLong(std::string_view text)
{
    if (auto v = TryNumber<int64_t>(text))
        return *v;
    Fail("not a long", text);
}

float StrictFloat(std::string_view text)
{
    if (auto v = TryNumber<float>(text))
        return *v;
    Fail("not a float", text);
}

// Accepts true and false in any letter case, so the "True" and "False" of BoolText read back. "1"
// and "0" are refused; the layouts that store flags as digits compare the piece themselves.
bool StrictBool(std::string_view text)
{
    std::string lower(Trim(text));
    // std::tolower is undefined for a negative char value, so the lambda takes an unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    Fail("not a boolean", text);
}

std::string FloatText(float value)
{
    // The phone's runtime prints a float with 7 significant digits, in the general form with an
    // upper-case exponent ("0.3333333", "12.5", "1E+10", "1E-05"); stored profiles and the game
    // server hold that text.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f)
        return "0"; // that runtime prints no sign on a zero
    // Seven digits do not restore every float: 16777216 is written as "1.677722E+07" and reads
    // back as 16777220.
    return fmt::format("{:.7G}", value);
}

// Removes the marks rather than escaping them, so "a|b" is stored as "ab" and the reader cannot
// bring the bar back.
std::string StripSeparators(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (kSeparators.find(c) == std::string_view::npos)
            out += c;
    return out;
}

// A text for which this is false passes through StripSeparators unchanged.
bool HasSeparator(std::string_view text)
{
    return text.find_first_of(kSeparators) != std::string_view::npos;
}

// ---- lists and arrays ----------------------------------------------------------------------

std::string ListInt(const std::vector<int32_t>& list)
{
    return WriteList(list, Num);
}

// More lenient than ParseIntArray: a piece that is not a number is skipped, and the last one
// counts even without a final bar, so "1|x|3" gives {1, 3}. It throws only when there is content
// and no number at all.
std::vector<int32_t> ParseListInt(std::string_view text)
{
    std::vector<int32_t> out;
    for (std::string_view p : Split(text, '|'))
        if (auto v = TryInt(p))
            out.push_back(*v);
    if (out.empty() && HasContent(text))
        Fail("not a list of numbers", text);
    return out;
}

std::string ListString(const std::vector<std::string>& list)
{
    return WriteList(list, Clean);
}

// Empty strings do not survive the round trip: {"a", "", "b"} is written as "a||b|" and reads back
// as {"a", "b"}.
std::vector<std::string> ParseListString(std::string_view text)
{
    std::vector<std::string> out;
    for (std::string_view p : SplitNoEmpty(text, '|'))
        out.emplace_back(p);
    return out;
}

std::string IntArray(const std::vector<int32_t>& values)
{
    return WriteList(values, Num);
}

std::string LongArray(const std::vector<int64_t>& values)
{
    return WriteList(values, Num);
}

std::string FloatArray(const std::vector<float>& values)
{
    return WriteList(values, FloatText);
}

std::string BoolArray(const std::vector<bool>& values)
{
    std::string text;
    for (bool v : values)
        text += BoolText(v) + '|';
    return text;
}

std::optional<std::vector<int32_t>> ParseIntArray(std::string_view text)
{
    return ParseArray<int32_t>(text, StrictInt);
}

std::optional<std::vector<int64_t>> ParseLongArray(std::string_view text)
{
    return ParseArray<int64_t>(text, StrictLong);
}

std::optional<std::vector<float>> ParseFloatArray(std::string_view text)
{
    return ParseArray<float>(text, StrictFloat);
}

std::optional<std::vector<bool>> ParseBoolArray(std::string_view text)
{
    return ParseArray<bool>(text, StrictBool);
}

// ---- pair maps -----------------------------------------------------------------------------

std::string MapIntInt(const std::map<int32_t, int32_t>& map)
{
    return WritePairs(map, Num, Num);
}

std::string MapIntLong(const std::map<int32_t, int64_t>& map)
{
    return WritePairs(map, Num, Num);
}

std::string MapIntString(const std::map<int32_t, std::string>& map)
{
    return WritePairs(map, Num, Clean);
}

// Keys have to differ after the marks are stripped as well: "a:b" and "ab" would both be written
// as "ab", which ParsePairs refuses as a repeated key.
std::string MapStringInt(const std::map<std::string, int32_t>& map)
{
    return WritePairs(map, Clean, Num);
}

std::string MapStringString(const std::map<std::string, std::string>& map)
{
    return WritePairs(map, Clean, Clean);
}

std::map<int32_t, int32_t> ParseMapIntInt(std::string_view text)
{
    return ParsePairs<int32_t, int32_t>(text, StrictInt, StrictInt);
}

std::map<int32_t, int64_t> ParseMapIntLong(std::string_view text)
{
    return ParsePairs<int32_t, int64_t>(text, StrictInt, StrictLong);
}

// An empty value keeps its place because pairs are cut with Split and not SplitNoEmpty: "1||"
// reads as key 1 with an empty string.
std::map<int32_t, std::string> ParseMapIntString(std::string_view text)
{
    return ParsePairs<int32_t, std::string>(text, StrictInt, [](std::string_view v) { return std::string(v); });
}

std::map<std::string, int32_t> ParseMapStringInt(std::string_view text)
{
    return ParsePairs<std::string, int32_t>(
        text, [](std::string_view k) { return std::string(k); }, StrictInt);
}

std::map<std::string, std::string> ParseMapStringString(std::string_view text)
{
    const auto str = [](std::string_view s) { return std::string(s); };
    return ParsePairs<std::string, std::string>(text, str, str);
}

// Merges into the given map: keys named in the text are overwritten or added, the others stay.
void ParseBoostInto(std::map<int32_t, int32_t>& into, std::string_view text)
{
    // Read whole before writing, so a bad pair leaves the map as it was.
    std::map<int32_t, int32_t> read;
    // Assignment lets a repeated key keep its last count, where ParsePairs would throw.
    ForEachPair(text, [&](std::string_view k, std::string_view v) { read[StrictInt(k)] = StrictInt(v); });
    for (const auto& [boost, count] : read)
        into[boost] = count;
}

// The value is SkinData's own text, not passed through Clean, so that text must not contain a bar.
std::string MapSkinData(const std::map<std::string, SkinData>& map)
{
    return WritePairs(map, Clean, [](const SkinData& s) { return s.ToString(); });
}

// Starts from the caller's defaults and replaces or adds the guns whose skin reads. Only a text
// that is no pair list at all throws.
std::map<std::string, SkinData> ParseMapSkinData(std::string_view text, std::map<std::string, SkinData> defaults)
{
    // A piece that does not read leaves that gun's defaults; the other guns keep their skins.
    ForEachPair(text, [&](std::string_view k, std::string_view v) {
        if (std::optional<SkinData> skin = SkinData::Parse(v))
            defaults.insert_or_assign(std::string(k), std::move(*skin));
    });
    return defaults;
}

// The key and each value end in a colon, and a bar closes the entry: key 7 with {1, 2} becomes
// "7:1:2:|".
std::string MapIntIntArray(const std::map<int32_t, std::vector<int32_t>>& map)
{
    std::string text;
    for (const auto& [k, values] : map) {
        text += Num(k) + ':';
        for (int32_t v : values)
            text += Num(v) + ':';
        text += '|';
    }
    return text;
}

// Reads a key and two values per entry, so "7:1:2:|" gives 7 with {1, 2}. A shorter entry, a bad
// number or a repeated key throws.
std::map<int32_t, std::vector<int32_t>> ParseMapIntIntArray(std::string_view text)
{
    std::map<int32_t, std::vector<int32_t>> out;
    std::vector<std::string_view> pieces = Split(text, '|');
    pieces.pop_back();
    for (std::string_view piece : pieces) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() < 3)
            Fail("short entry", piece);
        const int32_t key = StrictInt(parts[0]);
        if (!out.emplace(key, std::vector<int32_t>{StrictInt(parts[1]), StrictInt(parts[2])}).second)
            Fail("repeated key", parts[0]);
    }
    // Reached with content only when the text has no bar: its single piece was popped as the tail,
    // so "7:1:2" is refused instead of reading as empty.
    if (out.empty() && HasContent(text))
        Fail("not a list of entries", text);
    return out;
}

// Armor is flat, three pieces per entry with bars only: key 1, level 3, durability 50 is
// "1|3|50|".
std::string MapArmor(const std::map<int32_t, InfoArmor>& map)
{
    std::string text;
    for (const auto& [k, a] : map)
        text += fmt::format("{}|{}|{}|", k, a.level, a.durability);
    return text;
}

std::map<int32_t, InfoArmor> ParseMapArmor(std::string_view text)
{
    std::map<int32_t, InfoArmor> out;
    const std::vector<std::string_view> pieces = SplitNoEmpty(text, '|');
    if (pieces.size() <= 2) {
        // A short list reads as no armor; text without a bar is of another form.
        if (text.find('|') == std::string_view::npos && HasContent(text))
            Fail("not a list of armors", text);
        return out;
    }
    // Steps over whole triples and ignores one or two pieces left at the end: "1|3|50|2|4|" gives
    // armor 1 alone. A repeated key keeps its last entry.
    for (size_t i = 0; i + 2 < pieces.size(); i += 3) {
        InfoArmor a;
        a.level = StrictInt(pieces[i + 1]);
        a.durability = StrictInt(pieces[i + 2]);
        out[StrictInt(pieces[i])] = a;
    }
    return out;
}

// ---- achievements and quests ---------------------------------------------------------------

std::string AchievementData(const std::map<int32_t, int32_t>& map)
{
    // The identity lambda hands the number straight to the formatter, giving "1:10|2:20|".
    return WriteColonPairs(map, [](int32_t v) { return v; });
}

std::map<int32_t, int32_t> ParseAchievementData(std::string_view text)
{
    return ParseColonPairs<int32_t>(text, StrictInt);
}

std::string FlagMap(const std::map<int32_t, bool>& map)
{
    return WriteColonPairs(map, BoolText);
}

std::map<int32_t, bool> ParseFlagMap(std::string_view text)
{
    return ParseColonPairs<bool>(text, StrictBool);
}

// One quest is its map key, a colon and nine fields. ParseQuestMissionData feeds them to
// createQuestData by position, so both lists must change together.
std::string QuestMissionData(const std::map<int32_t, QuestData>& map)
{
    std::string text;
    for (const auto& [k, q] : map)
        text +=
            fmt::format("{}:{};{};{};{};{};{};{};{};{}|", k, q.questId, q.questType, q.counterObjective, q.currCounter,
                        q.oldCounter, q.idObject, q.rewardPaymentMoney, BoolText(q.rewarded), q.oneTimeOffer);
    return text;
}

std::map<int32_t, QuestData> ParseQuestMissionData(std::string_view text)
{
    std::map<int32_t, QuestData> out;
    for (std::string_view piece : SplitNoEmpty(text, '|')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() < 2)
            Fail("short quest", piece);
        const std::vector<std::string_view> f = Split(parts[1], ';');
        // Fewer than nine fields throws, more are ignored. The seventh index is read as True or
        // False, not as a digit.
        if (f.size() < 9)
            Fail("short quest", piece);
        out[StrictInt(parts[0])] = QuestData::createQuestData(StrictInt(f[0]), StrictInt(f[1]), StrictInt(f[2]),
                                                              StrictInt(f[3]), StrictInt(f[4]), StrictInt(f[5]),
                                                              StrictInt(f[6]), StrictBool(f[7]), StrictInt(f[8]));
    }
    return out;
}

std::string TaskList(const std::vector<DailyQuestData>& list, bool claimedBigReward, bool newFeature)
{
    return WriteTaskList(list, claimedBigReward, newFeature);
}

std::string EventTaskList(const std::vector<EventQuestData>& list, bool claimedBigReward, bool newFeature)
{
    return WriteTaskList(list, claimedBigReward, newFeature);
}

// Reads the text of both TaskList and EventTaskList; for event tasks the result goes through
// ToEventTasks.
TaskListRead ParseTaskList(std::string_view text)
{
    const std::vector<std::string_view> parts = Split(text, ':');
    // "0:0:" splits into three parts, the last one empty, and is a valid list without tasks. An
    // empty text has one part and throws.
    if (parts.size() < 3)
        Fail("short task list", text);
    TaskListRead out;
    // Anything but exactly "1" counts as false here, without an error.
    out.claimedBigReward = parts[0] == "1";
    out.newFeature = parts[1] == "1";
    for (std::string_view piece : SplitNoEmpty(parts[2], '|')) {
        const std::vector<std::string_view> f = Split(piece, ';');
        if (f.size() < 10)
            Fail("short task", piece);
        out.tasks.push_back(DailyQuestData::createDailyQuestData(
            StrictInt(f[0]), StrictInt(f[1]), StrictInt(f[2]), StrictInt(f[3]), StrictInt(f[4]), StrictInt(f[5]),
            StrictInt(f[6]), StrictInt(f[7]), StrictInt(f[8]), StrictInt(f[9])));
    }
    return out;
}

// Fills only the part EventQuestData shares with its base; whatever else it holds keeps its
// default value.
std::vector<EventQuestData> ToEventTasks(const std::vector<DailyQuestData>& tasks)
{
    std::vector<EventQuestData> out;
    out.reserve(tasks.size());
    for (const DailyQuestData& q : tasks) {
        EventQuestData e;
        // The cast to a base reference makes the assignment copy just the base part of the event
        // task.
        static_cast<DailyQuestData&>(e) = q;
        out.push_back(e);
    }
    return out;
}

// ---- loot boxes, mini-event weeks, offers --------------------------------------------------

std::string LootBoxes(const std::vector<std::optional<LootBox>>& list)
{
    std::string text;
    for (const auto& box : list)
        text += box ? fmt::format("{};{};{}|", box->Type_, box->TimeOpen, box->Status) : std::string("null|");
    return text;
}

std::vector<std::optional<LootBox>> ParseLootBoxes(std::string_view text)
{
    std::vector<std::optional<LootBox>> out;
    for (std::string_view piece : SplitNoEmpty(text, '|')) {
        if (piece == "null") {
            out.emplace_back();
            continue;
        }
        const std::vector<std::string_view> f = Split(piece, ';');
        if (f.size() < 3)
            Fail("short loot box", piece);
        out.emplace_back(LootBox(StrictInt(f[0]), StrictLong(f[1]), StrictInt(f[2])));
    }
    return out;
}

// Six fields split by ";". The last two are lists of their own, closed by colons, or "null" when
// empty: values 5, 2, 1, a set flag, ranks {1, 3} and no times give "5;2;1;1;1:3:;null".
std::string MiniEventRecord(const MiniEventStoreData& week)
{
    std::string text =
        fmt::format("{};{};{};{};", week.token, week.ticket, week.buytime, week.haveplayminievent ? 1 : 0);
    if (week.rankclaimed.empty()) {
        text += "null";
    } else {
        for (int32_t rank : week.rankclaimed)
            text += Num(rank) + ':';
    }
    text += ';';
    if (week.timenextfree.empty()) {
        text += "null";
    } else {
        for (const auto& [box, time] : week.timenextfree)
            text += Num(box) + ':' + Num(time) + ':';
    }
    return text;
}

std::string MiniEvents(const std::vector<MiniEventStoreData>& list)
{
    std::string text;
    for (const MiniEventStoreData& week : list)
        text += MiniEventRecord(week) + '|';
    return text;
}

std::vector<MiniEventStoreData> ParseMiniEvents(std::string_view text)
{
    std::vector<MiniEventStoreData> out;
    for (std::string_view piece : SplitNoEmpty(text, '|')) {
        const std::vector<std::string_view> f = Split(piece, ';');
        // Five fields are enough: a record without the sixth reads with timenextfree empty.
        if (f.size() < 5)
            Fail("short mini-event week", piece);
        MiniEventStoreData week;
        week.token = StrictInt(f[0]);
        week.ticket = StrictInt(f[1]);
        week.buytime = StrictInt(f[2]);
        week.haveplayminievent = f[3] == "1";
        if (f[4] != "null")
            for (std::string_view rank : SplitNoEmpty(f[4], ':'))
                week.rankclaimed.push_back(StrictInt(rank));
        if (f.size() > 5 && f[5] != "null") {
            const std::vector<std::string_view> pairs = Split(f[5], ':');
            // Takes key and time two at a time. "4:100:" splits into "4", "100" and an empty tail,
            // and the bound stops before that tail is taken for a key.
            for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
                if (pairs[i].empty())
                    continue;
                week.timenextfree[StrictInt(pairs[i])] = StrictLong(pairs[i + 1]);
            }
        }
        out.push_back(std::move(week));
    }
    return out;
}

// Two nested levels: a type, a colon, then entries ended by ";", each holding its key first and
// its values after it. Type 1 with key 2 and values {7, 8} becomes "1:2,7,8,;|".
std::string Recommend(const RecommendInfo& map)
{
    std::string text;
    for (const auto& [type, inner] : map) {
        text += Num(type) + ':';
        for (const auto& [key, list] : inner) {
            text += Num(key) + ',';
            for (int32_t v : list)
                text += Num(v) + ',';
            text += ';';
        }
        text += '|';
    }
    return text;
}

RecommendInfo ParseRecommend(std::string_view text)
{
    RecommendInfo out;
    for (std::string_view piece : SplitNoEmpty(text, '|')) {
        const std::vector<std::string_view> parts = SplitNoEmpty(piece, ':');
        // A type without entries is written as "1:|", leaves one part here and is skipped, so it
        // does not come back. Other pieces of the wrong shape are skipped too, but a bad number
        // further in throws.
        if (parts.size() != 2)
            continue;
        auto& inner = out[StrictInt(parts[0])];
        // A type that appears twice keeps only its last piece, since the entries read before are
        // cleared; the list of a repeated key below is treated alike.
        inner.clear();
        for (std::string_view entry : SplitNoEmpty(parts[1], ';')) {
            const std::vector<std::string_view> values = SplitNoEmpty(entry, ',');
            if (values.empty())
                continue;
            auto& list = inner[StrictInt(values[0])];
            list.clear();
            // Index 0 was the key, so values start at 1. An entry with only a key, "2,;", gives
            // that key an empty list.
            for (size_t i = 1; i < values.size(); ++i)
                list.push_back(StrictInt(values[i]));
        }
    }
    return out;
}

} // namespace ProfileText
