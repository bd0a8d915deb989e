#include "game/data/ConfigHandSkin.h"

#include "engine/log/Log.h"
#include "game/core/CDebug.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A scaled value truncated toward zero; out-of-range results are held at the range's ends.
int64_t Scaled(float factor, int32_t value)
{
    const float product = factor * static_cast<float>(value);
    if (std::isnan(product))
        return 0;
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
    for (const HandSkinRecord& row : records)
        byId_.try_emplace(row.handID, &row);
    RebuildIndexField("handID");
    // A dump of the gloves for the debug log (only when debug output is on).
    if (CDebug::kEnabled && engine::Log::Enabled(engine::LogLevel::Debug)) {
        for (const HandSkinRecord& row : records)
            CDebug::Log(fmt::format("glove {} {} clip {} damage {} fire {} ice {} freeze {}", row.handID, row.picName,
                                    row.clipSizeExt, row.damageBonus, row.fireRateBonus, row.iceBulletRate,
                                    row.freezeTime));
    }
}

const HandSkinRecord* ConfigHandSkin::GetIDSkinRecords(int32_t handID) const
{
    auto it = byId_.find(handID);
    return it == byId_.end() ? nullptr : it->second;
}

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
    const int64_t value = Scaled(GetDamageBonus(handID), damage);
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

uint8_t ConfigHandSkin::GetCriticalRate(int32_t handID, int32_t rate) const
{
    // Kept in 8 bits: a larger rate wraps.
    return static_cast<uint8_t>(Scaled(GetCriticalBonus(handID), rate));
}

uint16_t ConfigHandSkin::GetFireRate(int32_t handID, int32_t rate) const
{
    // Kept in 16 bits: a larger rate wraps.
    return static_cast<uint16_t>(Scaled(GetFireRateBonus(handID), rate));
}

template class GConfigDataTable<HandSkinRecord>;
