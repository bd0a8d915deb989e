/*
 * Answers questions about gun skins by joining the weapon table, the skin table and the player's
 * gunSkinData, and grants skin pieces to the profile. Skin rows and skin data are keyed by picture
 * name, so calls with a gun id go through the weapon row first. Bonus queries use the skin in use,
 * some adding the worn glove, while name and sprite queries take a skin index. Missing tables or
 * rows give a neutral result such as 0, false or an empty string. GrantSkinPieces is the entry
 * point that changes the profile.
 */
#include "game/shop/GunSkinManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/StringUtil.h"
#include "game/core/KSystem.h"
#include "game/core/KUtil.h"
#include "game/data/ConfigHandSkin.h"
#include "game/data/ConfigManager.h"
#include "game/data/ConfigWeapon.h"
#include "game/data/ConfigWeaponSkin.h"
#include "game/map/Challenge.h"
#include "game/profile/EventStatics.h"
#include "game/analytics/TrackingManager.h"
#include "game/data/ConfigChallengeMode.h"
#include "game/results/ControlResult.h"
#include "game/results/ResultAmounts.h"
#include "game/shop/SkinData.h"

namespace {

const ItemConfig* GunRow(int32_t gunId)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByID(gunId) : nullptr;
}

const ItemConfig* GunRow(std::string_view picName)
{
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    return guns ? guns->GetConfigByName(picName) : nullptr;
}

const SkinData* SkinOf(const ItemConfig& gun)
{
    KSystem* system = KSystem::instance();
    if (!system)
        return nullptr;
    // A lookup only: a gun without an entry gives nullptr and the profile stays as it is, unlike
    // the SkinOf further down, which adds an entry.
    auto found = system->userData.gunSkinData.find(gun.picName);
    return found == system->userData.gunSkinData.end() ? nullptr : &found->second;
}

// The skin row the gun shows for the index (-1: the skin in use), or nothing for its own look.
const WeaponSkinRecord* ShownSkin(const ItemConfig& gun, int32_t skinIndex)
{
    const SkinData* data = SkinOf(gun);
    if (!data)
        return nullptr;
    // With no skin in use, -1 and 0 both mean the gun's own look. A positive index passes, so a
    // skin can be shown without being in use: index 3 with CurrentIndex 0 still looks up row 3.
    if (skinIndex <= 0 && data->CurrentIndex <= 0)
        return nullptr;
    // With CurrentIndex 2, an index of -1 looks up row 2.
    if (skinIndex == -1)
        skinIndex = data->CurrentIndex;
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    return skins ? skins->FindSkinRecord(gun.picName, skinIndex) : nullptr;
}

// The skin in use on the gun, or nothing.
const WeaponSkinRecord* SkinInUse(int32_t gunId)
{
    const ItemConfig* gun = GunRow(gunId);
    const SkinData* data = gun ? SkinOf(*gun) : nullptr;
    if (!data || data->CurrentIndex <= 0)
        return nullptr;
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    return skins ? skins->FindSkinRecord(gun->picName, data->CurrentIndex) : nullptr;
}

// The worn glove's row when its bonuses count: a glove is worn and the battle is no challenge.
const HandSkinRecord* GloveInUse()
{
    KSystem* system = KSystem::instance();
    // A challenge drops only the glove's bonuses; SkinInUse has no such test, so the gun skin's
    // bonuses still count there.
    if (!system || system->userData.curHandSkin < 1 || system->missiontype == MissionType::Challenge)
        return nullptr;
    const ConfigHandSkin* gloves = ConfigManager::instance().configHandSkin();
    return gloves ? gloves->GetIDSkinRecords(system->userData.curHandSkin) : nullptr;
}

} // namespace

uint8_t GunSkinManager::GetFreezeTime(int32_t gunId)
{
    int32_t seconds = 0;
    if (const WeaponSkinRecord* skin = SkinInUse(gunId))
        seconds += skin->freezeTime;
    if (const HandSkinRecord* glove = GloveInUse())
        seconds += glove->freezeTime;
    // Capped before narrowing to a byte: 200 + 100 gives 255, where a bare cast would wrap to 44.
    return static_cast<uint8_t>(std::min(seconds, 255));
}

int32_t GunSkinManager::GetHeadShotCashBonus(int32_t gunId)
{
    // Summed in 64 bits so that two large bonuses cannot overflow before the clamp to 0 through
    // INT32_MAX.
    int64_t cash = 0;
    if (const WeaponSkinRecord* skin = SkinInUse(gunId))
        cash += skin->headshotCashBonus;
    if (const HandSkinRecord* glove = GloveInUse())
        cash += glove->headshotCashBonus;
    return static_cast<int32_t>(std::clamp<int64_t>(cash, 0, INT32_MAX));
}

int32_t GunSkinManager::GetBuffStarLevel(int32_t gunId)
{
    // The gun skin alone counts here; the glove adds nothing to the star level.
    const WeaponSkinRecord* skin = SkinInUse(gunId);
    return skin ? skin->buffStarLevel : 0;
}

int32_t GunSkinManager::GetNameID(int32_t gunId, int32_t skinIndex)
{
    const ItemConfig* gun = GunRow(gunId);
    if (!gun)
        return 0;
    const WeaponSkinRecord* skin = ShownSkin(*gun, skinIndex);
    return skin ? skin->nameID : gun->idName;
}

bool GunSkinManager::IsSkinEnabled(int32_t gunId, int32_t skinIndex)
{
    KSystem* system = KSystem::instance();
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const std::string* picName = guns ? guns->GetPicNameFromID(gunId) : nullptr;
    if (!system || !picName)
        return false;
    auto found = system->userData.gunSkinData.find(*picName);
    return found != system->userData.gunSkinData.end() && found->second.IsEnable(skinIndex);
}

int32_t GunSkinManager::GetNameID(std::string_view picName, int32_t skinIndex)
{
    const ItemConfig* gun = GunRow(picName);
    // The id overload does the work, so both forms share its rules for -1 and for guns without a
    // skin row.
    return gun ? GetNameID(gun->idItem, skinIndex) : 0;
}

std::string GunSkinManager::GetSpriteName(int32_t gunId, int32_t skinIndex)
{
    const ItemConfig* gun = GunRow(gunId);
    if (!gun)
        return {};
    const WeaponSkinRecord* skin = ShownSkin(*gun, skinIndex);
    // The number comes from the row because skinIndex may be -1. Picture "abc" with skin 2 in use
    // gives "abc_2".
    return skin ? skin->picName + "_" + std::to_string(skin->index) : gun->picName;
}

std::string GunSkinManager::GetSpriteName(std::string_view picName, int32_t skinIndex)
{
    const ItemConfig* gun = GunRow(picName);
    // A name that is no gun in the table comes back unchanged, so the caller still has a sprite
    // name to use.
    return gun ? GetSpriteName(gun->idItem, skinIndex) : std::string(picName);
}

std::string GunSkinManager::BuildDetail(std::string_view detailID, bool lineAfterLast)
{
    std::string text;
    if (detailID.empty())
        return text;
    // Empty entries are dropped first, so a closing ';' does not count as the last entry and give
    // the real last line an unwanted break.
    std::vector<std::string_view> entries;
    for (std::string_view entry : engine::Split(detailID, ';'))
        if (!entry.empty())
            entries.push_back(entry);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string_view> fields = engine::Split(entries[i], ':');
        // An entry is a colour and a text id: "ff0000:12" becomes text 12 between [ff0000] and
        // [-]. Entries with any other number of fields are skipped.
        if (fields.size() != 2)
            continue;
        // Stays 0 when the field does not start with a number, since from_chars leaves its output
        // untouched then.
        int32_t id = 0;
        std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), id);
        text.append("[").append(fields[0]).append("]").append(KUtil::GetString(id)).append("[-]");
        if (lineAfterLast || i + 1 < entries.size())
            text += "\n";
    }
    return text;
}

std::string GunSkinManager::GetSkinDetail(std::string_view picName, int32_t skinIndex)
{
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    const WeaponSkinRecord* skin = skins ? skins->FindSkinRecord(picName, skinIndex) : nullptr;
    return skin ? BuildDetail(skin->detailID, false) : std::string();
}

std::vector<const WeaponSkinRecord*> GunSkinManager::GetListGunSkinCanRandomInLootBox()
{
    std::vector<const WeaponSkinRecord*> list;
    KSystem* system = KSystem::instance();
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    if (!system || !skins)
        return list;
    for (const WeaponSkinRecord& row : skins->Records()) {
        const ItemConfig* gun = GunRow(row.picName);
        // A gun counts once the player reaches its unlock level, or earlier when it is already in
        // the inventory. Rows are listed one by one, so a gun with three skins appears three
        // times.
        if (gun && (gun->levelUnlock <= system->level() || system->userData.inventory.contains(gun->idItem)))
            list.push_back(&row);
    }
    return list;
}

bool GunSkinManager::CheckGunHaveSkin(int32_t gunId)
{
    const ItemConfig* gun = GunRow(gunId);
    const ConfigWeaponSkin* skins = ConfigManager::instance().configItemSkin();
    return gun && skins && !skins->GetSkinRecords(gun->picName).empty();
}

namespace {

// The gun's skin data in the profile, made for the gun when it has none yet.
SkinData& SkinOf(UserData& u, const std::string& picName)
{
    // An existing entry is returned by reference, so changes land in the profile and the pieces
    // already collected are kept.
    auto found = u.gunSkinData.find(picName);
    if (found != u.gunSkinData.end())
        return found->second;
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const ItemConfig* gun = guns ? guns->GetConfigByName(picName) : nullptr;
    // A gun missing from the weapon table still gets an entry, with id 0.
    return u.gunSkinData.emplace(picName, SkinData(gun ? gun->idItem : 0)).first->second;
}

// The challenge gun's pieces: only when the chosen skin belongs to the challenge gun.
bool GrantChallengePieces(KSystem& system, int32_t amount)
{
    const ConfigChallengeModeRecord* challenge = GetCurChallenge(system);
    const ConfigWeapon* guns = ConfigManager::instance().configItem();
    const std::string* picName = challenge && guns ? guns->GetPicNameFromID(challenge->gunid) : nullptr;
    const WeaponSkinRecord* skin = KSystem::currentSkinRecord;
    // The checks come before the first change, so a false result means that neither the result
    // counter nor the profile was touched.
    if (!picName || !skin || skin->picName != *picName)
        return false;
    ControlResult::gunpiece = results::SaturatingAdd(ControlResult::gunpiece, amount);
    SkinData& data = SkinOf(system.userData, *picName);
    // AddPart receives what Headroom returns for the current piece count and the amount, not the
    // raw amount.
    data.AddPart(skin->index, results::Headroom(data.GetPart(skin->index), amount));
    system.isGameResourceChanged = true;
    if (data.IsEnable(1))
        TrackingManager::LogFBChallengeModeClaimGun(*picName);
    return true;
}

bool GrantCrossbowPieces(KSystem& system, int32_t amount)
{
    // Without an event gun the grant stops here; going on would make SkinOf add an entry under an
    // empty name.
    if (EventStatics::monkeyEventGunName.empty())
        return false;
    SkinData& data = SkinOf(system.userData, EventStatics::monkeyEventGunName);
    data.AddPart(EventStatics::monkeyEventSkinId,
                 results::Headroom(data.GetPart(EventStatics::monkeyEventSkinId), amount));
    system.isGameResourceChanged = true;
    return true;
}

} // namespace

bool GunSkinManager::GrantSkinPieces(eTypeLuckyGift kind, int32_t amount)
{
    KSystem* system = KSystem::instance();
    // Zero and negative amounts are refused, so a grant cannot take pieces away.
    if (!system || amount < 1)
        return false;
    if (kind == eTypeLuckyGift::Piece)
        return GrantChallengePieces(*system, amount);
    if (kind == eTypeLuckyGift::CrossbowPiece)
        return GrantCrossbowPieces(*system, amount);
    // Gift kinds other than the two piece kinds change nothing.
    return false;
}
