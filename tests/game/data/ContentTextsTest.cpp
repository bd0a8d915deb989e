// The shipped texts: every text id that a data row or the code shows has exactly one text, in
// every language column, so that no label ever reads "E:" and an id never means two things.

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/ConfigAchievement.h"
#include "game/data/ConfigBasicGamePack.h"
#include "game/data/ConfigBattle.h"
#include "game/data/ConfigChallengeMission.h"
#include "game/data/ConfigDailyQuest.h"
#include "game/data/ConfigDefaultIcon.h"
#include "game/data/ConfigEventQuest.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigInfoZB.h"
#include "game/data/ConfigLazyEvent4Packs.h"
#include "game/data/ConfigLevelUp.h"
#include "game/data/ConfigLocalizeStatic.h"
#include "game/data/ConfigPosition.h"
#include "game/data/ConfigQuest.h"
#include "game/data/ConfigQuestType.h"
#include "game/data/ConfigResourceString.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/data/ConfigWeaponSniper.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieEnums.h"
#include "SourcePaths.h"

namespace {

// A line of a text file must split into exactly this many cells, so adding a language means
// changing this number, the files and the column lists in the tests below.
constexpr int kColumns = 16; // id and 15 languages

// Resource paths without an extension; ReadContentFile adds ".txt". These files are also read as
// raw text, because their layout is tested as well as their rows.
const char* const kTextFiles[] = {
    "Config/ConfigResourceString",
    "DataEvents/ConfigResourceString_CDN",
    "Config/LocalizeStaticText/ConfigLocalizeStatic",
};

// The text ids the code asks for by number, with where it asks.
struct CodeText
{
    // Matched against the tables and against the ids that the data rows name.
    int id;
    // Used only in failure messages, to lead the reader to the place that shows the text. Nothing
    // is compared with it.
    const char* where;
};
// Read by two tests: one wants each id in the built-in table and named by no data row, the other
// wants a text in every language.
const CodeText kCodeTexts[] = {
    {3003, "KSystemLifecycle: exit title"},
    {3004, "KSystemLifecycle: exit question"},
    {3005, "KSystemGuns: question title"},
    {3007, "KSystemGuns: upgrade the armour?"},
    {3009, "KSystemGuns: information title"},
    {3010, "KSystemGuns: armour at its top level"},
    {3011, "KSystemGuns: armour needs no repair"},
    {3012, "KSystemGuns: not enough money for ammunition"},
    {3013, "KSystemGuns: repair the armour?"},
    {5076, "KSystemServices: page-like text"},
    {5077, "KSystemServices: page-like title"},
    {5080, "KSystemPopups: comeback reward"},
    {5099, "KSystemPopups, KSystemPrompts: forced update"},
    {5178, "notice title of every notice box"},
    {5220, "OptionController"},
    {5221, "OptionController"},
    {5222, "KSystemServices: sign-in failed"},
    {5230, "CustomerSupport"},
    {5246, "KSystemServices: games service signed out"},
    {5262, "KSystemGuns: not-enough-money title"},
    {5324, "KSystemPrompts: rating title"},
    {5327, "KSystemPrompts: feedback mail"},
    {5339, "KSystemPrompts: rating question"},
    {5340, "KMessageBox: rating thanks"},
    {5352, "KSystemServices: no internet"},
    {5415, "GuiFeedBack"},
    {5423, "NewFeaturePopup"},
    {5424, "NewFeaturePopup"},
    {5425, "NewFeaturePopup"},
    {5426, "NewFeaturePopup"},
    {5427, "NewFeaturePopup"},
    {5428, "NewFeaturePopup"},
    {5429, "NewFeaturePopup"},
    {5430, "NewFeaturePopup"},
    {5495, "GuiFeedBack"},
    {5496, "GuiFeedBack"},
    {5519, "KSystemPrompts: optional update"},
    {5576, "OptionController"},
    {5622, "KSystemConsent: data policy line 1"},
    {5623, "KSystemConsent: data policy line 2"},
    {5624, "KSystemConsent: data policy line 3"},
    {5625, "KSystemConsent: data policy line 4"},
    {5626, "KSystemConsent: data policy title"},
    {5627, "OptionController"},
    {5628, "OptionController"},
    {5629, "OptionController"},
    {5630, "OptionController"},
    {5631, "OptionController"},
    {5632, "OptionController"},
    {5657, "OptionController"},
};

// The labels the code translates through the static-text table by their English text.
const char* const kCodeLabels[] = {"Loading", "ACCEPT", "Downloading extra data", "The", "UNLOCK AT RANK {0}"};

// Returns the file's bytes unparsed. A file that cannot be opened gives an empty string, which the
// caller has to reject.
std::string ReadContentFile(const std::string& resourcePath)
{
    // Binary mode keeps any carriage return in the text; text mode on Windows would drop it and
    // hide it from the line-end check.
    std::ifstream in(std::filesystem::path(SP_CONTENT_DIR) / (resourcePath + ".txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pieces are views into the caller's text, which must outlive them. A final line end adds no
// piece: "a\nb\n" gives "a" and "b", while "a\n\n" gives "a" and an empty line.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        // The last line has no line end, so there is nothing left to cut away.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The placeholders {0}, {1} ... of a text.
std::set<std::string> Placeholders(const std::string& text)
{
    // A set, so order and repetition do not count: "{1} of {0}" equals "{0} of {1}", as a
    // translation may need another word order. An opening brace that is never closed adds nothing.
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string::npos)
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

// Every text id a shipped row names, with the tables and columns that name it.
using NamedIds = std::map<int64_t, std::set<std::string>>;

// Gathers the places under each id. They form a set, so a column that names the same id in many
// rows is noted once.
void Name(NamedIds& ids, int64_t id, const std::string& where)
{
    if (id != 0) // 0 means "no text" in every column that allows it
        ids[id].insert(where);
}

// "colour:textid" and "colour:textid:value" entries, ";"-separated.
void NameDetailIds(NamedIds& ids, const std::string& detail, const std::string& where)
{
    // For "red:5001;blue:5002:30" the loop records 5001 and 5002: in the second entry the tail is
    // "5002:30", cut again at its colon. The trailing value is ignored.
    std::string_view rest = detail;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        // The last entry has no separator. Adding 1 to npos would wrap to 0 and hand back the same
        // text for ever, so the rest is emptied explicitly.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t first = entry.find(':');
        // Empty entries, as between two semicolons, and entries without a colon name no text and
        // are skipped without a failure.
        if (entry.empty() || first == std::string_view::npos)
            continue;
        const std::string_view tail = entry.substr(first + 1);
        // In the two-part form no second colon is found, and substr with npos then takes the whole
        // tail.
        const std::string_view idText = tail.substr(0, tail.find(':'));
        int64_t id = 0;
        const auto [ptr, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
        // The number must fill the whole field: "50x" parses as 50 but stops at the x, and an
        // empty field does not parse at all. Either is reported and the next entry is still read.
        if (ec != std::errc() || ptr != idText.data() + idText.size()) {
            ADD_FAILURE() << where << ": entry '" << entry << "' has no text id";
            continue;
        }
        Name(ids, id, where);
    }
}

// Loads one table and hands each row to the callback along with the path. A failed ASSERT leaves
// only this function, so the caller still collects from the remaining tables while the test counts
// as failed.
template <class Table, class Each> void Collect(const std::string& path, Each each)
{
    // The table lives only for this call, so callbacks copy the ids they need and must not keep
    // references to rows.
    Table table;
    table.LoadFromAssetPath(path);
    ASSERT_TRUE(table.isLoaded()) << path << ": " << table.lastError();
    ASSERT_GT(table.count(), 0) << path;
    for (const typename Table::Record& row : table.Records())
        each(row, path);
}

// One call for each table class and file, all filling the same map. The id columns are picked by
// hand, so a new column holding text ids is covered only once it is added here. The expectations
// inside count against whichever test calls this.
NamedIds IdsNamedByShippedRows()
{
    NamedIds ids;
    // Captures the map by reference, so that the row callbacks need to give only the id and the
    // place.
    auto name = [&ids](int64_t id, const std::string& where) { Name(ids, id, where); };
    // Files that share a class go through one callback; the path in front of the column name tells
    // them apart in a message.
    for (const char* path : {"Config/AllItem/ConfigWeapon_4.15", "Config/NRUSpecial/ConfigWeapon"}) {
        Collect<ConfigWeapon>(path, [&](const ItemConfig& r, const std::string& p) {
            name(r.idName, p + " idName");
            name(r.idDes, p + " idDes");
        });
    }
    Collect<ConfigWeaponSniper>("Config/AllItem/ConfigWeaponSniper", [&](const ItemConfigSniper& r, const std::string& p) {
        name(r.idName, p + " idName");
        name(r.idDes, p + " idDes");
    });
    Collect<ConfigWeaponSkin>("DataEvents/ConfigWeaponSkin", [&](const WeaponSkinRecord& r, const std::string& p) {
        name(r.nameID, p + " nameID");
        name(r.hintID, p + " hintID");
        // This column is a list written as text, not a single number, so it has to be taken apart
        // first.
        NameDetailIds(ids, r.detailID, p + " detailID");
    });
    Collect<ConfigHandSkin>("DataEvents/ConfigHandSkin", [&](const HandSkinRecord& r, const std::string& p) {
        name(r.nameID, p + " nameID");
        name(r.hintID, p + " hintID");
        NameDetailIds(ids, r.detailID, p + " detailID");
    });
    // The campaign, sniper, challenge and trial battles have the same row type, and the same two
    // columns name texts in each.
    for (const char* path :
         {"Config/Map/ConfigBattleUpBurningTown_4.20", "Config/Map/ConfigBattleUpBurningTownB", "Config/Map/ConfigBattleSniper",
          "Config/Map/ConfigBattleChallengeMode", "Config/Map/ConfigBattleGunTrial",
          "Config/CroosbowMission/ConfigBattleCrossbowTrialTarget", "Config/CroosbowMission/ConfigBattleCrossbowTrialZombie",
          "Config/CroosbowMission/ConfigBattleCrossbowTrialBullseye"}) {
        Collect<ConfigBattle>(path, [&](const BattleConfig& r, const std::string& p) {
            name(r.desID, p + " desID");
            name(r.id_NameIconMap, p + " id_NameIconMap");
        });
    }
    Collect<ConfigInfoZB>("Config/ConfigInfoZB", [&](const InfoZBConfig& r, const std::string& p) { name(r.IdString, p + " IdString"); });
    Collect<ConfigPosition>("Config/Map/ConfigPosition",
                            [&](const PositionConfig& r, const std::string& p) { name(r.nameIDAtPos, p + " nameIDAtPos"); });
    Collect<ConfigDefaultIcon>("Config/Map/ConfigDefaultIcon",
                               [&](const DefaultIconConfig& r, const std::string& p) { name(r.nameMapID, p + " nameMapID"); });
    Collect<ConfigChallengeMission>("Config/Map/ConfigChallengeMission", [&](const ConfigChallengeMissionRecord& r, const std::string& p) {
        name(r.victimenameid, p + " victimenameid");
    });
    // The loop row (level 0) names a rank too: ranks past the table show it with a number.
    Collect<ConfigLevelUp>("Config/ConfigLevelUp", [&](const LevelUpConfig& r, const std::string& p) {
        // Tested here because Name drops zeros silently; a rank without a name would otherwise
        // never be noticed.
        EXPECT_NE(r.idNameRank, 0) << p << " level " << int(r.level) << " has no rank name";
        name(r.idNameRank, p + " idNameRank");
    });
    Collect<ConfigQuestType>("Config/Quest/ConfigQuestType", [&](const QuestTypeRecord& r, const std::string& p) {
        name(r.questHintIDString, p + " questHintIDString");
    });
    Collect<ConfigQuest>("Config/Quest/ConfigQuest", [&](const QuestRecord& r, const std::string& p) {
        name(r.descId, p + " descId");
        name(r.idObjectName, p + " idObjectName");
    });
    for (const char* path : {"Config/Quest/ConfigDailyQuest_0Default", "Config/Quest/ConfigDailyQuest_1Easy",
                             "Config/Quest/ConfigDailyQuest_2Normal", "Config/Quest/ConfigDailyQuest_3Hard",
                             "Config/Quest/ConfigDailyQuest_NRU"}) {
        Collect<ConfigDailyQuest>(path, [&](const DailyQuestRecord& r, const std::string& p) { name(r.descId, p + " descId"); });
    }
    Collect<ConfigEventQuest>("DataEvents/ConfigEventQuest",
                              [&](const EventQuestRecord& r, const std::string& p) { name(r.descId, p + " descId"); });
    Collect<ConfigAchievement>("Config/ConfigAchievement", [&](const AchievementRecord& r, const std::string& p) {
        name(r.nameId, p + " nameId");
        name(r.descId, p + " descId");
        name(r.IdObjectName, p + " IdObjectName");
    });
    Collect<ConfigLazyEvent4Packs>("DataEvents/Configs/Spring_Packs", [&](const ConfigLazyEvent4PacksRecord& r, const std::string& p) {
        name(r.NameId, p + " NameId");
        name(r.DesId, p + " DesId");
    });
    // Items bought with gold or cash are named by idText (the store rows carry their own names).
    Collect<ConfigBasicGamePack>("Config/Recommend/Payment/ConfigBasicGamePack", [&](const PackConfig& r, const std::string& p) {
        // The requirement depends on another column, so it is checked before Name, which would let
        // the 0 pass.
        if (r.priceType != 0) {
            EXPECT_NE(r.idText, 0) << p << " row " << int(r.index) << " sells an item without a name";
        }
        name(r.idText, p + " idText");
    });
    return ids;
}


// The text ids the code names in ways a reader of its calls cannot see: lists, settings strings
// and ids worked out from a base.
const CodeText kIndirectCodeTexts[] = {
    {5092, "GiftCodeEvent: gold received"},
    {5186, "LocalNotificationManager: daily series"},
    {5187, "LocalNotificationManager: daily series"},
    {5188, "LocalNotificationManager: daily series"},
    {5260, "LocalNotificationManager: daily series"},
    {5261, "LocalNotificationManager: daily series"},
    {5267, "LocalNotificationManager: morning reminder setting"},
    {5235, "achievement share"},
    {5236, "achievement share"},
    {5237, "boss achievement share"},
    {5238, "boss achievement share"},
    {5644, "EndBattleVideoAdsPopup: x2 offer"},
    {5645, "EndBattleVideoAdsPopup: x3 offer"},
    {5646, "EndBattleVideoAdsPopup: x4 offer"},
    {100117, "LazyEventController: mini-game names"},
    {100118, "LazyEventController: mini-game names"},
    {100119, "LazyEventController: mini-game names"},
    {100121, "LazyEventController: mini-game descriptions"},
    {100122, "LazyEventController: mini-game descriptions"},
    {100123, "LazyEventController: mini-game descriptions"},
};

// The characters of a C++ identifier, used to find where words begin and end in source text. The
// cast is needed because isalnum is undefined for negative values, which bytes above 127 have
// where char is signed.
bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whole numbers of 1000 and up in an expression, leaving out a base that has something added
// to it or taken from it ("100115 + gameplay" names no text of its own).
void NumbersIn(std::string_view expression, std::set<int64_t>& out)
{
    // "ok ? 5178 : 5179" yields both numbers, "100115 + gameplay" yields none, and the digits in
    // "x1234" are passed over one at a time.
    for (std::size_t i = 0; i < expression.size();) {
        // A digit that follows a word character or a dot lies inside a name, a longer number or a
        // fraction, so no number starts there.
        if (!std::isdigit(static_cast<unsigned char>(expression[i])) ||
            (i > 0 && (IsWordChar(expression[i - 1]) || expression[i - 1] == '.'))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < expression.size() && std::isdigit(static_cast<unsigned char>(expression[end])))
            ++end;
        // Turns away numbers that run on into something else, such as "1000u", "1000.5" or the 0
        // of "0x1F40".
        const bool partOfAWord = end < expression.size() && (IsWordChar(expression[end]) || expression[end] == '.');
        std::size_t next = end;
        while (next < expression.size() && expression[next] == ' ')
            ++next;
        // Looks past spaces to the next character, so "100115+n" and "100115 + n" are treated
        // alike.
        const bool base = next < expression.size() && (expression[next] == '+' || expression[next] == '-');
        // At most nine digits are accepted, so the value is at most 999999999 and the conversion
        // cannot overflow.
        if (!partOfAWord && !base && end - i < 10) {
            const int64_t value = std::stoll(std::string(expression.substr(i, end - i)));
            // Smaller numbers in an argument are taken for indexes, counts or flags rather than
            // text ids.
            if (value >= 1000)
                out.insert(value);
        }
        i = end;
    }
}

// The first argument of the call whose "(" ends just before `open`.
std::string_view FirstArgument(std::string_view text, std::size_t open)
{
    // Depth counts the brackets opened inside the argument, so their commas do not end it: for
    // "Pick(a, b), c)" the result is "Pick(a, b)".
    int depth = 0;
    std::size_t end = open;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}') {
            // A closing bracket at depth 0 belongs to the call itself, which therefore has a
            // single argument or none.
            if (depth == 0)
                break;
            --depth;
        } else if (c == ',' && depth == 0)
            break;
    }
    return text.substr(open, end - open);
}

// Returns a narrower view of the same characters; text made only of white space becomes empty.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The numbers every "name = ..." and "name{...}" of the file gives `name`.
void NumbersGivenTo(std::string_view text, std::string_view name, std::set<int64_t>& out)
{
    // Works on plain text and knows nothing of scopes: if two functions of a file each have a
    // variable of this name, the numbers of both are collected.
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        // The match must be a whole word, so "id" is not found inside "textId" or "id2".
        if ((at > 0 && IsWordChar(text[at - 1])) || (at + name.size() < text.size() && IsWordChar(text[at + name.size()])))
            continue;
        std::size_t i = at + name.size();
        while (i < text.size() && text[i] == ' ')
            ++i;
        // Only "=" or "{" after the name gives it a value. A second "=" makes it a comparison,
        // whose number is not assigned to anything.
        if (i >= text.size() || (text[i] != '=' && text[i] != '{') || (i + 1 < text.size() && text[i + 1] == '='))
            continue;
        // The value ends at the first semicolon or closing brace, which serves both forms: "textId
        // = 5178;" and "textId{5178}". If neither follows, the rest of the file is read.
        const std::size_t end = text.find_first_of(";}", i + 1);
        NumbersIn(text.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1), out);
    }
}

// The names of the functions that take a text id as their first parameter (`int32_t textId`):
// a notice or a warning shown from an id its callers give.
std::set<std::string> FunctionsTakingATextId(const std::vector<std::string>& sources)
{
    std::set<std::string> names;
    // Compared letter by letter, so a function is recognised only if its first parameter is
    // spelled exactly like this, directly after the bracket.
    constexpr std::string_view kParameter = "(int32_t textId";
    for (const std::string& content : sources) {
        const std::string_view text = content;
        for (std::size_t at = text.find(kParameter); at != std::string_view::npos; at = text.find(kParameter, at + 1)) {
            std::size_t begin = at;
            // Walks back from the bracket over the name and its scopes: "Box::Show(int32_t textId"
            // gives "Box::Show", which is then cut to "Show". Callers are searched for by that
            // last part, and the declaration and the definition yield the same entry.
            while (begin > 0 && (IsWordChar(text[begin - 1]) || text[begin - 1] == ':'))
                --begin;
            std::string_view name = text.substr(begin, at - begin);
            if (const std::size_t scope = name.rfind("::"); scope != std::string_view::npos)
                name.remove_prefix(scope + 2);
            // A lambda has "]" before its bracket and so no name to search for.
            if (!name.empty())
                names.emplace(name);
        }
    }
    return names;
}

// Every text id the game's sources ask the text table for by number: the first argument of
// each GetString, ParseString and Formatted call and of every function taking a text id, and,
// when that argument is a plain name, the numbers its definitions in the same file give it; and
// the number of every text constant (kText...) a file defines.
NamedIds IdsNamedByTheCode()
{
    NamedIds ids;
    // The source folders are found beside the content folder. A missing one makes the directory
    // iterator throw, which fails the test instead of shrinking the search unnoticed.
    const std::filesystem::path root = std::filesystem::path(SP_CONTENT_DIR).parent_path();
    std::vector<std::string> wheres, sources;
    for (const char* folder : {"app", "engine", "game", "peer", "platform"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream read;
            read << in.rdbuf();
            // Texts and paths are appended together, so one index serves both lists.
            sources.push_back(read.str());
            wheres.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    }
    std::set<std::string> calls = {"GetString", "ParseString", "Formatted"};
    // Every file is read before this step, because a function taking a text id may be declared in
    // one file and called in another.
    calls.merge(FunctionsTakingATextId(sources));
    // The views below point into these strings, so the list must not change during the scan.
    for (std::size_t file = 0; file < sources.size(); ++file) {
        const std::string_view text = sources[file];
        const std::string& where = wheres[file];
        for (const std::string& call : calls) {
            for (std::size_t at = text.find(call); at != std::string_view::npos; at = text.find(call, at + 1)) {
                // Together with the bracket required below, this matches whole names only:
                // "MyGetString(" is refused here, and "GetStringNameId(" because a letter follows
                // where the bracket should be.
                if (at > 0 && IsWordChar(text[at - 1]))
                    continue;
                std::size_t open = at + call.size();
                while (open < text.size() && text[open] == ' ')
                    ++open;
                if (open >= text.size() || text[open] != '(')
                    continue;
                const std::string_view argument = FirstArgument(text, open + 1);
                std::set<int64_t> numbers;
                NumbersIn(argument, numbers);
                const std::string_view name = Trimmed(argument);
                // A bare identifier such as textId is traced to its assignments in this file.
                // Member accesses and nested calls contain other characters and are not traced.
                if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
                    std::all_of(name.begin(), name.end(), IsWordChar))
                    NumbersGivenTo(text, name, numbers);
                // Stored directly rather than through Name, since NumbersIn returns nothing below
                // 1000 and so never a 0.
                for (const int64_t id : numbers)
                    ids[id].insert(where);
            }
        }
        // A text kept under a name of its own (kTextTitle = 5178), whatever passes it on.
        std::set<std::string_view> names;
        for (std::size_t at = text.find("kText"); at != std::string_view::npos; at = text.find("kText", at + 1)) {
            // Five is the length of "kText". The capital that must follow accepts kTextTitle and
            // refuses words like kTextures.
            std::size_t end = at + 5;
            if ((at > 0 && IsWordChar(text[at - 1])) || end >= text.size() ||
                !std::isupper(static_cast<unsigned char>(text[end])))
                continue;
            while (end < text.size() && IsWordChar(text[end]))
                ++end;
            names.insert(text.substr(at, end - at));
        }
        // The names were put in a set first, so a constant used many times has its definitions
        // looked up once.
        for (const std::string_view name : names) {
            std::set<int64_t> numbers;
            NumbersGivenTo(text, name, numbers);
            for (const int64_t id : numbers)
                ids[id].insert(where);
        }
    }
    return ids;
}

// Loads both string tables afresh for every test. The tests then compare them with the ids
// collected from data rows and sources, with the raw files and with the static labels.
class ContentTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Resources::Reset();
        builtIn.LoadFromAssetPath("Config/ConfigResourceString");
        downloaded.LoadFromAssetPath("DataEvents/ConfigResourceString_CDN");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // report every id as missing because a table did not load.
        ASSERT_TRUE(builtIn.isLoaded()) << builtIn.lastError();
        ASSERT_TRUE(downloaded.isLoaded()) << downloaded.lastError();
    }

    // The row KUtil::GetString shows: the built-in table first, then the downloaded one.
    const ResourceStringConfig* Find(int64_t id) const
    {
        // An id present in both tables shows the built-in row and hides the other;
        // NoIdAppearsTwice keeps that from happening. The result is null when neither table has
        // the id, and otherwise points into the fixture's table.
        if (const ResourceStringConfig* row = builtIn.GetConfigByID(static_cast<int>(id)))
            return row;
        return downloaded.GetConfigByID(static_cast<int>(id));
    }

    ConfigResourceString builtIn;
    ConfigResourceString downloaded;
};

} // namespace

// Reads the files as text, so that a missing or surplus tab is seen in the line itself.
TEST_F(ContentTexts, EveryRowHasAllColumnsAndAnEnglishText)
{
    for (const char* path : kTextFiles) {
        const std::string text = ReadContentFile(path);
        ASSERT_FALSE(text.empty()) << path;
        // Lines are split at LF alone, so a carriage return would stay attached to the last
        // language's text.
        EXPECT_EQ(text.find('\r'), std::string::npos) << path << ": line ends are LF only";
        const std::vector<std::string_view> lines = SplitLines(text);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (lines[n].empty()) {
                // Only the last piece may be empty, which is the case of one extra line end at the
                // end of the file.
                EXPECT_EQ(n + 1, lines.size()) << path << ": blank line " << n + 1;
                continue;
            }
            std::vector<std::string_view> cells;
            std::string_view rest = lines[n];
            // Every tab closes a cell, even an empty one, so a full line has 15 tabs and the
            // sixteenth cell is what remains after the last.
            for (std::size_t tab = rest.find('\t'); tab != std::string_view::npos; tab = rest.find('\t')) {
                cells.push_back(rest.substr(0, tab));
                rest.remove_prefix(tab + 1);
            }
            cells.push_back(rest);
            // Fatal because the second cell is read next; a line with the wrong count ends the
            // test, later files included.
            ASSERT_EQ(static_cast<int>(cells.size()), kColumns) << path << " line " << n + 1 << ": " << lines[n].substr(0, 60);
            // The first line holds the column titles. From the second on, cell 1, right after the
            // id, is the English text.
            if (n > 0) {
                EXPECT_FALSE(cells[1].empty()) << path << " line " << n + 1 << ": no English text";
            }
        }
    }
}

TEST_F(ContentTexts, NoIdAppearsTwice)
{
    // One map spans both tables, so a clash between them is found as well as one within a table.
    // emplace keeps the first entry, which lets the message say where the id was seen earlier.
    std::map<int, std::string> seen;
    for (const auto* table : {&builtIn, &downloaded}) {
        for (const ResourceStringConfig& row : table->Records()) {
            const std::string where = table == &builtIn ? "built-in" : "downloaded";
            const auto [it, fresh] = seen.emplace(row.id, where);
            EXPECT_TRUE(fresh) << "text " << row.id << " is in the " << it->second << " table and again in the " << where
                               << " table";
        }
    }

    // The static labels are found by their English text: a second row with the same text
    // (in any letter case) could never be reached.
    ConfigLocalizeStatic labels;
    labels.LoadFromAssetPath("Config/LocalizeStaticText/ConfigLocalizeStatic");
    ASSERT_TRUE(labels.isLoaded()) << labels.lastError();
    std::set<int> labelIds;
    std::set<std::string> keys;
    for (const ResourceStringConfig& row : labels.Records()) {
        // insert reports false when the value was already there, which makes the set both the
        // record and the test.
        EXPECT_TRUE(labelIds.insert(row.id).second) << "static label id " << row.id << " twice";
        EXPECT_TRUE(keys.insert(row.strKey).second) << "static label \"" << row.English << "\" twice";
    }
    // These labels are looked up by their wording, so editing the English text of such a row
    // breaks the lookup even though its id stays the same.
    for (const char* label : kCodeLabels)
        EXPECT_NE(labels.GetConfigByTextE(label), nullptr) << label;
}

// A translation that drops or renames a placeholder would show a raw "{1}" or lose the number.
TEST_F(ContentTexts, EveryLanguageKeepsThePlaceholdersOfTheEnglishText)
{
    ConfigLocalizeStatic labels;
    labels.LoadFromAssetPath("Config/LocalizeStaticText/ConfigLocalizeStatic");
    // Holds pointers into the three tables, which must stay loaded and unchanged until the loop
    // below is done.
    std::vector<const ResourceStringConfig*> rows;
    for (const auto* table : {&builtIn, &downloaded}) {
        for (const ResourceStringConfig& row : table->Records())
            rows.push_back(&row);
    }
    for (const ResourceStringConfig& row : labels.Records())
        rows.push_back(&row);
    for (const ResourceStringConfig* row : rows) {
        // The sets must be equal, so a lost placeholder and an invented one both fail. With "Wave
        // {0} of {1}", a translation using "{1}: {0}" passes and one with only "{0}" fails.
        const std::set<std::string> english = Placeholders(row->English);
        for (const std::string* text : {&row->German, &row->Russian, &row->French, &row->Italian, &row->Japanese,
                                        &row->TChinese, &row->SChinese, &row->Spanish, &row->Thai, &row->Korean,
                                        &row->Vietnamese, &row->Portuguese, &row->Turkish, &row->Indonesia})
            EXPECT_EQ(Placeholders(*text), english) << "text " << row->id << ": " << *text;
    }
}

TEST_F(ContentTexts, EveryTextIdOfAShippedRowResolves)
{
    const NamedIds ids = IdsNamedByShippedRows();
    ASSERT_FALSE(ids.empty());
    for (const auto& [id, where] : ids) {
        // Either table will do here. Failures do not stop the loop, so one run lists all the
        // missing ids.
        const ResourceStringConfig* row = Find(id);
        EXPECT_NE(row, nullptr) << "text " << id << " named by " << *where.begin() << " is missing";
        // The expectation above does not end the test, so a missing row has to be skipped before
        // its text is read.
        if (row) {
            EXPECT_FALSE(row->English.empty()) << "text " << id;
        }
    }
}

// The code keeps its own ids; a data row that named one of them would show the code's text
// (the gun names once did: gun 3 was called "EXIT GAME").
TEST_F(ContentTexts, TheCodesIdsResolveAndNoRowBorrowsThem)
{
    const NamedIds ids = IdsNamedByShippedRows();
    for (const CodeText& text : kCodeTexts) {
        // Asks the built-in table alone, not Find, so a text held only by the downloaded table
        // counts as missing for these ids.
        const ResourceStringConfig* row = builtIn.GetConfigByID(text.id);
        ASSERT_NE(row, nullptr) << "text " << text.id << " (" << text.where << ") is missing";
        EXPECT_FALSE(row->English.empty()) << text.id;
        // The id must not be among those the data rows name. If it is, the message gives the first
        // table and column that does.
        const auto named = ids.find(text.id);
        EXPECT_EQ(named, ids.end()) << "text " << text.id << " (" << text.where << ") is also named by "
                                    << (named != ids.end() ? *named->second.begin() : "");
    }
}

// A text the code asks for and the table lacks reads "E:<id>" on the screen, in a notification
// or in a message box; every language column must hold it, since the player may read any.
TEST_F(ContentTexts, EveryTextIdTheCodeNamesIsThereInEveryLanguage)
{
    // Starts from what the source scan finds. The lists are added only after the scan has been
    // tested on its own.
    NamedIds ids = IdsNamedByTheCode();
    // The reader of the sources sees through a ternary, a named constant and a local variable.
    for (const int64_t known : {5065, 5178, 5179, 5230, 5243, 5244, 5614, 5347})
        EXPECT_TRUE(ids.count(known)) << "the sources' reader missed text " << known;
    EXPECT_FALSE(ids.count(100115)) << "a base of worked-out ids is no text id";
    // Added by hand because the scan follows only call arguments, plain names within a file and
    // kText constants.
    for (const CodeText& text : kIndirectCodeTexts)
        ids[text.id].insert(text.where);
    for (const CodeText& text : kCodeTexts)
        ids[text.id].insert(text.where);
    // The zombie kinds' names, which the mission panel's and the HUD's kill objectives show.
    for (int32_t model = 0; model <= static_cast<int32_t>(ZombieModel::Count); ++model)
        ids[ZombieBase::GetStringNameId(model)].insert("ZombieBase::GetStringNameId: zombie names");

    // The map now joins scanned, listed and zombie-name ids. These went in without the zero filter
    // of Name, so an id of 0 would be looked up like any other.
    for (const auto& [id, where] : ids) {
        const ResourceStringConfig* row = Find(id);
        if (!row) {
            ADD_FAILURE() << "text " << id << " named by " << *where.begin() << " is missing";
            continue;
        }
        // Pairs each column's name with a pointer to the row's text, so a failure can say which
        // language is missing. A new language needs an entry here too.
        const std::pair<const char*, const std::string*> columns[] = {
            {"English", &row->English},     {"German", &row->German},         {"Russian", &row->Russian},
            {"French", &row->French},       {"Italian", &row->Italian},       {"Japanese", &row->Japanese},
            {"TChinese", &row->TChinese},   {"SChinese", &row->SChinese},     {"Spanish", &row->Spanish},
            {"Thai", &row->Thai},           {"Korean", &row->Korean},         {"Vietnamese", &row->Vietnamese},
            {"Portuguese", &row->Portuguese}, {"Turkish", &row->Turkish},     {"Indonesia", &row->Indonesia},
        };
        // Each empty column is reported separately: a text lacking three languages gives three
        // messages.
        for (const auto& [language, value] : columns)
            EXPECT_FALSE(value->empty()) << "text " << id << " (" << *where.begin() << ") has no " << language << " text";
    }
}
