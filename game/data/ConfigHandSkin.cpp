/*
 * Looks up gloves and their bonuses and writes out their detail text. Loading maps each glove id
 * to its first row; single-row look-ups by id and the bonus getters go through that map, while
 * look-ups by picture name and the index maps scan the rows. Returned row pointers lead into the
 * table's own storage, so they must not outlive a change of the rows. The scaling methods multiply
 * a caller's value by one bonus and narrow the result to their return type.
 */
#include "game/data/ConfigHandSkin.h"

#include "engine/log/Log.h"
#include "game/core/CDebug.h"
#include "game/core/KUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// A scaled value truncated toward zero; out-of-range results are held at the range's ends.
int64_t Scaled(float factor, int32_t value)
{
    const float product = factor * static_cast<float>(value);
    // Casting NaN to an integer is undefined; it can come from an infinite factor times 0.
    if (std::isnan(product))
        return 0;
    // The limit sits just under 2^63, about 9.223e18, so the cast below never sees a value int64_t
    // cannot hold.
    if (product >= 9.2e18f)
        return std::numeric_limits<int64_t>::max();
    if (product <= -9.2e18f)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(product);
}

} // namespace

void ConfigHandSkin::OnDataLoaded()
{
    byId_.clear();
    // try_emplace keeps the first row of a repeated id, whereas the index maps below keep the last
    // row of a repeated index.
    for (const HandSkinRecord& row : records)
        byId_.try_emplace(row.handID, &row);
    RebuildIndexField("handID");
    // A dump of the gloves for the debug log (only when debug output is on).
    if (CDebug::kEnabled && engine::Log::Enabled(engine::LogLevel::Debug))
        for (const HandSkinRecord& row : records)
            row.PrintDebug();
}

namespace {

// Floats in the shortest general form of up to 7 significant digits.
std::string Short(float value)
{
    // Seven digits hide float noise: 0.15f * 100.0f lands just above 15 and prints as 15.
    return fmt::format("{:.7g}", value);
}

// The columns use different units: the float rates are fractions (0.15 gives +15%), buffStarLevel
// and penetrateBonus are whole multiples (2 gives +200%), and headShotRate is a percentage
// already. An unknown code gives an empty string, so the detail line keeps its text without a
// value.
std::string ValueText(const HandSkinRecord& row, std::string_view code)
{
    if (code == "CR")
        return " +" + Short(row.criticalRateBonus * 100.0f) + "%";
    if (code == "FR")
        return " +" + Short(row.fireRateBonus * 100.0f) + "%";
    if (code == "AR")
        return " +" + Short(row.accuracyRateBonus * 100.0f) + "%";
    if (code == "IB")
        return " +" + Short(row.iceBulletRate * 100.0f) + "%";
    if (code == "DB")
        return " +" + Short(row.damageBonus * 100.0f) + "%";
    if (code == "BS")
        return " +" + std::to_string(row.buffStarLevel * 100) + "%";
    if (code == "PB")
        return " +" + std::to_string(row.penetrateBonus * 100) + "%";
    if (code == "HR")
        return " +" + std::to_string(row.headShotRate) + "%";
    if (code == "FT")
        return " +" + std::to_string(row.freezeTime) + "s";
    if (code == "CE")
        return " +" + std::to_string(row.clipSizeExt);
    if (code == "HC")
        return " +" + std::to_string(row.headshotCashBonus);
    return {};
}

// Keeps empty parts: "a;;b" gives three, and an empty text gives one. The parts are views, valid
// only while the source text lives.
std::vector<std::string_view> SplitOn(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

// With criticalRateBonus 0.15, the entry "FF0000:12:CR" becomes "[FF0000]", the text of id 12, "
// +15%" and "[-]".
std::string HandSkinRecord::GetDetailString() const
{
    std::string text;
    if (detailID.empty())
        return text;
    // Empty entries are dropped first, so that a trailing ';' does not count as the last entry and
    // leave a line break at the end.
    std::vector<std::string_view> entries;
    for (std::string_view entry : SplitOn(detailID, ';'))
        if (!entry.empty())
            entries.push_back(entry);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string_view> fields = SplitOn(entries[i], ':');
        if (fields.size() != 2 && fields.size() != 3)
            continue;
        // from_chars leaves id untouched when the field does not start with a number, so such an
        // entry looks up text 0.
        int32_t id = 0;
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), id);
        text.append("[").append(fields[0]).append("]").append(KUtil::GetString(id));
        if (fields.size() == 3)
            text += ValueText(*this, fields[2]);
        text += "[-]";
        if (i + 1 < entries.size())
            text += "\n";
    }
    return text;
}

// Gathers the row into one string and logs it in a single call. std::to_string promotes the 8-bit
// columns to int, so they print as numbers, not characters.
void HandSkinRecord::PrintDebug() const
{
    std::string text = "HandSkinRecord:\n";
    const auto line = [&text](std::string_view name, const std::string& value) {
        text += "--- " + std::string(name) + ":" + value + "\n";
    };
    line("handID", std::to_string(handID));
    line("picName", picName);
    line("matName", matName);
    line("index", std::to_string(index));
    line("indexInShop", std::to_string(indexInShop));
    line("nameID", std::to_string(nameID));
    line("hintID", std::to_string(hintID));
    line("detailID", detailID);
    line("numOfPart", std::to_string(numOfPart));
    line("inChallengeMode", std::to_string(inChallengeMode));
    line("clipSizeExt", std::to_string(clipSizeExt));
    line("criticalRateBonus", Short(criticalRateBonus));
    line("headShotRate", std::to_string(headShotRate));
    line("flashEffectColor", flashEffectColor);
    line("bulletTrailColor", bulletTrailColor);
    line("fireRateBonus", Short(fireRateBonus));
    line("accuracyRateBonus", Short(accuracyRateBonus));
    line("iceBulletRate", Short(iceBulletRate));
    line("freezeTime", std::to_string(freezeTime));
    line("headshotCashBonus", std::to_string(headshotCashBonus));
    line("buffStarLevel", std::to_string(buffStarLevel));
    line("penetrateBonus", std::to_string(penetrateBonus));
    line("damageBonus", Short(damageBonus));
    CDebug::Log(text);
}

const HandSkinRecord* ConfigHandSkin::GetIDSkinRecords(int32_t handID) const
{
    auto it = byId_.find(handID);
    return it == byId_.end() ? nullptr : it->second;
}

// Scans in table order for an exact match, so the first of several rows with one picture name
// wins.
const HandSkinRecord* ConfigHandSkin::GetConfigByName(std::string_view picName) const
{
    for (const HandSkinRecord& row : records)
        if (row.picName == picName)
            return &row;
    return nullptr;
}

std::vector<const HandSkinRecord*> ConfigHandSkin::GetHandSkinRecord() const
{
    std::vector<const HandSkinRecord*> rows;
    rows.reserve(records.size());
    for (const HandSkinRecord& row : records)
        rows.push_back(&row);
    return rows;
}

ConfigHandSkin::SkinMap ConfigHandSkin::GetSkinRecords(std::string_view picName) const
{
    SkinMap map;
    for (const HandSkinRecord& row : records)
        if (row.picName == picName)
            map[row.index] = &row;
    return map;
}

// Scans the rows rather than byId_, which holds just one row per glove.
ConfigHandSkin::SkinMap ConfigHandSkin::GetIDDicSkinRecords(int32_t handID) const
{
    SkinMap map;
    for (const HandSkinRecord& row : records)
        if (row.handID == handID)
            map[row.index] = &row;
    return map;
}

int32_t ConfigHandSkin::GetGlovesNameResourceId(int32_t handID) const
{
    const HandSkinRecord* row = GetIDSkinRecords(handID);
    return row ? row->nameID : -1;
}

const std::string* ConfigHandSkin::GetHandSkinNameById(int32_t handID) const
{
    const HandSkinRecord* row = GetIDSkinRecords(handID);
    return row ? &row->picName : nullptr;
}

// Type{} is zero for the numeric types used here, so a missing glove adds no bonus.
#define SP_GLOVE_GETTER(Name, Type, FieldName)                                                                         \
    Type ConfigHandSkin::Name(int32_t handID) const                                                                    \
    {                                                                                                                  \
        const HandSkinRecord* row = GetIDSkinRecords(handID);                                                          \
        return row ? row->FieldName : Type{};                                                                          \
    }

SP_GLOVE_GETTER(GetDamageBonus, float, damageBonus)
SP_GLOVE_GETTER(GetClipSize, uint16_t, clipSizeExt)
SP_GLOVE_GETTER(GetCriticalBonus, float, criticalRateBonus)
SP_GLOVE_GETTER(GetFireRateBonus, float, fireRateBonus)
SP_GLOVE_GETTER(GetIceBulletPercent, float, iceBulletRate)
SP_GLOVE_GETTER(GetAccuracyRateBonus, float, accuracyRateBonus)
SP_GLOVE_GETTER(GetPenetrateBonus, uint8_t, penetrateBonus)
SP_GLOVE_GETTER(GetHeadshotRateBonus, uint8_t, headShotRate)
SP_GLOVE_GETTER(GetFreezeTimeBonus, uint8_t, freezeTime)
SP_GLOVE_GETTER(GetHeadshotCashBonus, int32_t, headshotCashBonus)

#undef SP_GLOVE_GETTER

int32_t ConfigHandSkin::GetDamage(int32_t handID, int32_t damage) const
{
    // The result is the scaled share alone, without the base: 200 damage at a bonus of 0.25 gives
    // 50. Clamping keeps a huge product from wrapping.
    const int64_t value = Scaled(GetDamageBonus(handID), damage);
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A factor of 1.5 on a rate of 200 makes 300, returned as 300 - 256 = 44.
uint8_t ConfigHandSkin::GetCriticalRate(int32_t handID, int32_t rate) const
{
    // Kept in 8 bits: a larger rate wraps.
    return static_cast<uint8_t>(Scaled(GetCriticalBonus(handID), rate));
}

// A product of 70000 comes back as 70000 - 65536 = 4464.
uint16_t ConfigHandSkin::GetFireRate(int32_t handID, int32_t rate) const
{
    // Kept in 16 bits: a larger rate wraps.
    return static_cast<uint16_t>(Scaled(GetFireRateBonus(handID), rate));
}

// The header declares this instantiation extern, so the definition here is the one other units
// link against.
template class GConfigDataTable<HandSkinRecord>;
