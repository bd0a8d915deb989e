/*
 * Turns a gun's skin state into its stored text and back, and judges from the loaded configuration
 * whether a skin can be used. ToString and Parse share one layout, so a change to the separators
 * or the field order has to be made in both. IsEnable finds the gun by GunID, then its skin by
 * that gun's picName, and compares the pieces in PartInfo with the number the skin asks for.
 */
#include "game/shop/SkinData.h"

#include "engine/core/StringUtil.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace {

bool ReadInt(std::string_view text, int32_t& out)
{
    // The end check refuses trailing text: "12" reads, while "12x" and an empty text do not.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

SkinData::SkinData(int32_t gunid, int32_t currentIndex, PartMap partInfo)
    : GunID(gunid), CurrentIndex(currentIndex), PartInfo(std::move(partInfo))
{}

void SkinData::Init(int32_t gunid, int32_t currentIndex, PartMap partInfo)
{
    GunID = gunid;
    CurrentIndex = currentIndex;
    PartInfo = std::move(partInfo);
}

bool SkinData::IsEnable(int32_t skinIndex) const
{
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeapon* guns = registry.configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByID(GunID) : nullptr;
    const ConfigWeaponSkin* skins = gun ? registry.configItemSkin() : nullptr;
    const WeaponSkinRecord* skin = skins ? skins->FindSkinRecord(gun->picName, skinIndex) : nullptr;
    auto owned = PartInfo.find(skinIndex);
    // Without a table record or an entry in PartInfo only index 0 passes. With both, the count
    // decides: if numOfPart is 10, 9 pieces give false and 10 give true.
    if (!skin || owned == PartInfo.end())
        return skinIndex == 0;
    return owned->second >= static_cast<int32_t>(skin->numOfPart);
}

void SkinData::SetPart(int32_t skinIndex, int32_t amount)
{
    // Replaces the count, where AddPart adds to it.
    PartInfo[skinIndex] = amount;
}

int32_t SkinData::GetPart(int32_t skinIndex) const
{
    auto it = PartInfo.find(skinIndex);
    return it == PartInfo.end() ? 0 : it->second;
}

std::string SkinData::ToString() const
{
    // Gun 5 showing skin 2, with 10 pieces of skin 1, gives "5;2;1:10:".
    std::string text = fmt::format("{};{};", GunID, CurrentIndex);
    for (const auto& [index, count] : PartInfo)
        fmt::format_to(std::back_inserter(text), "{}:{}:", index, count);
    return text;
}

std::optional<SkinData> SkinData::Parse(std::string_view strData)
{
    const std::vector<std::string_view> fields = engine::Split(strData, ';');
    if (fields.size() < 2)
        return std::nullopt;
    SkinData data;
    if (!ReadInt(fields[0], data.GunID) || !ReadInt(fields[1], data.CurrentIndex))
        return std::nullopt;
    if (fields.size() >= 3 && !fields[2].empty()) {
        const std::vector<std::string_view> pieces = engine::Split(fields[2], ':');
        // Whole pairs only: the empty piece after the last ":" is no pair.
        for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
            int32_t index = 0;
            int32_t count = 0;
            if (!ReadInt(pieces[i], index) || !ReadInt(pieces[i + 1], count))
                return std::nullopt;
            data.PartInfo[index] = count; // a key met twice keeps its last count
        }
    }
    return data;
}
